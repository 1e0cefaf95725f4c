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
** Generated script (check): Tables Allocation      **
*****************************************************/
go
dbcc tablealloc ('dbo.customers', fast, nofix)
go

dbcc tablealloc ('sales.orders', fast, nofix)
go


/*****************************************************
** Generated script (check): Indexes Allocation     **
*****************************************************/
go
dbcc indexalloc ('sales.orders', 1, fast, nofix)
go

dbcc indexalloc ('sales.orders', 2, fast, nofix)
go

dbcc indexalloc ('sales.orders', 3, fast, nofix)
go

