/******************************************************************************
** ------------------------------------------------------------------------- **
** Kelm Gantry R3.6                                       (generated script) **
** ------------------------------------------------------------------------- **
*******************************************************************************
** SQL Server  : TESTSRV
** Database    : ref
** Date & Time : December 29, 2026 at 10:05 AM
*/
go


/******************************************************************************
** Generated script (drop): Stored Procedures                                **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
if exists (select name
           from sysobjects
           where name='p_total'
             and uid=user_id('dbo')
             and type='P')
  drop procedure dbo.p_total
go


/******************************************************************************
** Generated script (drop): Tables                                           **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
if exists (select name
           from sysobjects
           where name='items'
             and uid=user_id('dbo')
             and type='U')
begin
  drop table dbo.items
end
go

if exists (select name
           from sysobjects
           where name='orders'
             and uid=user_id('dbo')
             and type='U')
begin
  drop table dbo.orders
end
go


/******************************************************************************
** Generated script (drop): Rules                                            **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
if exists (select name
           from sysobjects
           where name='r_gone'
             and type='R')
  drop rule r_gone
go

