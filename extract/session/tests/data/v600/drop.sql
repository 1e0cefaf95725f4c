==> reverse.sql <==
/******************************************************************************
** ------------------------------------------------------------------------- **
** Kelm Gantry R3.6                                       (generated script) **
** ------------------------------------------------------------------------- **
*******************************************************************************
** SQL Server  : TESTSRV
** Database    : shop
** Date & Time : December 29, 2026 at 10:05 AM
*/
go


/******************************************************************************
** Generated script (drop): Permissions                                      **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
revoke select on orders from clerks
revoke insert on orders from clerks
go

revoke select on customers from clerks
go

revoke create table from clerk
go


/******************************************************************************
** Generated script (drop): User Messages                                    **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
if exists (select error
           from master..sysmessages
           where error=50001)
  exec sp_dropmessage 50001
go

if exists (select error
           from master..sysmessages
           where error=50002)
  exec sp_dropmessage 50002
go


/******************************************************************************
** Generated script (drop): Triggers                                         **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
if exists (select name
           from sysobjects
           where name='t_orders'
             and uid=user_id('dbo')
             and type='TR')
  drop trigger dbo.t_orders
go


/******************************************************************************
** Generated script (drop): Stored Procedures                                **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
if exists (select name
           from sysobjects
           where name='p_header'
             and uid=user_id('dbo')
             and type='P')
  drop procedure dbo.p_header
go

if exists (select name
           from sysobjects
           where name='p_plain'
             and uid=user_id('dbo')
             and type='P')
  drop procedure dbo.p_plain
go

if exists (select name
           from sysobjects
           where name='p_plain'
             and uid=user_id('dbo')
             and type='P')
  drop procedure dbo.p_plain
go


/******************************************************************************
** Generated script (drop): Views                                            **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
if exists (select name
           from sysobjects
           where name='v_orders'
             and type='V')
  drop view v_orders
go


/******************************************************************************
** Generated script (drop): Indexes                                          **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
if exists (select name
           from sysindexes
           where name='ix_name'
             and indid>0
             and object_name(id)='customers')
 drop index customers.ix_name
go

if exists (select name
           from sysindexes
           where name='ix_all'
             and indid>0
             and object_name(id)='orders')
 drop index orders.ix_all
go


/******************************************************************************
** Generated script (drop): Keys                                             **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
if exists (select id
           from syskeys
           where object_name(id)='customers'
             and type=1)
  exec sp_dropkey 'primary', 'customers'
go

if exists (select id
           from syskeys
           where object_name(id)='orders'
             and object_name(depid)='customers'
             and type=3)
  exec sp_dropkey 'common', 'orders', 'customers'
go

if exists (select id
           from syskeys
           where object_name(id)='orders'
             and object_name(depid)='customers'
             and type=2)
  exec sp_dropkey 'foreign', 'orders', 'customers'
go

if exists (select id
           from syskeys
           where object_name(id)='orders'
             and type=1)
  exec sp_dropkey 'primary', 'orders'
go


/******************************************************************************
** Generated script (drop): Tables                                           **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
if exists (select name
           from sysobjects
           where name='customers'
             and uid=user_id('dbo')
             and type='U')
begin
  if object_id('orders') is not null
    alter table orders
    drop constraint fk_orders_cust
  drop table dbo.customers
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
** Generated script (drop): User Data Types                                  **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
if exists (select name
           from systypes
           where name='isbn_t')
  exec sp_droptype 'isbn_t'
go

if exists (select name
           from systypes
           where name='price_t')
  exec sp_droptype 'price_t'
go

if exists (select name
           from systypes
           where name='qty_t')
  exec sp_droptype 'qty_t'
go


/******************************************************************************
** Generated script (drop): Default Values                                   **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
if exists (select name
           from systypes
           where name='qty_t')
  exec sp_unbindefault 'qty_t'
go

if exists (select name
           from sysobjects
           where name='orders'
             and type='U')
  exec sp_unbindefault 'orders.cust_id'
go

if exists (select name
           from sysobjects
           where name='orders'
             and type='U')
  exec sp_unbindefault 'orders.qty'
go

if exists (select name
           from sysobjects
           where name='d_zero'
             and type='D')
  drop default d_zero
go


/******************************************************************************
** Generated script (drop): Rules                                            **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
if exists (select name
           from systypes
           where name='qty_t')
  exec sp_unbindrule 'qty_t'
go

if exists (select name
           from sysobjects
           where name='orders'
             and type='U')
  exec sp_unbindrule 'orders.cust_id'
go

if exists (select name
           from sysobjects
           where name='orders'
             and type='U')
  exec sp_unbindrule 'orders.qty'
go

if exists (select name
           from sysobjects
           where name='r_qty'
             and type='R')
  drop rule r_qty
go


/******************************************************************************
** Generated script (drop): Users/Groups                                     **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
if exists (select *
           from sysusers
           where suid = -1)
  exec sp_dropuser guest
go

if exists (select name
           from sysusers
           where name='clerk'
             and uid > 1
             and uid != gid)
  exec sp_dropuser 'clerk'
go

if exists (select name
           from sysusers
           where name='nologin'
             and uid > 1
             and uid != gid)
  exec sp_dropuser 'nologin'
go

if exists (select name
           from sysusers
           where name='clerks'
             and uid = gid
             and gid = -suid
             and suid != -2)
  exec sp_dropgroup 'clerks'
go

