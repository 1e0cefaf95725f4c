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
** Generated script (check): Pages Allocation       **
*****************************************************/
go
use master
go
/* CAUTION: This command turns the database into single user mode */
/* -------- which is required by the error fix parameter          */
sp_dboption shop, "single user", true
go
use shop
go
checkpoint
go

dbcc checkalloc (shop, fix)
go

use master
go
/* This command restores the database into multiple user mode */
/* (single user mode was required by the error fix parameter) */
sp_dboption shop, "single user", false
go
use shop
go
checkpoint
go

