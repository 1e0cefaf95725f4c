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


/*****************************************************
** Generated script (check): Statistics Update      **
*****************************************************/
go
update statistics dbo.customers
go
sp_recompile 'dbo.customers'
go

update statistics sales.orders
go
sp_recompile 'sales.orders'
go


/*****************************************************
** Generated script (check): Database Integrity     **
*****************************************************/
go
dbcc checkdb (shop)
go


/*****************************************************
** Generated script (check): Pages Allocation       **
*****************************************************/
go
dbcc checkalloc (shop, nofix)
go

