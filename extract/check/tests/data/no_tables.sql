/******************************************************************************
** ------------------------------------------------------------------------- **
** Kelm Gantry R3.6                                       (generated script) **
** ------------------------------------------------------------------------- **
*******************************************************************************
** SQL Server  : TESTSRV
** Database    : empty
** Date & Time : December 29, 2026 at 10:05 AM
*/
go


/*****************************************************
** Generated script (check): Database Integrity     **
*****************************************************/
go
dbcc checkdb (empty)
go


/*****************************************************
** Generated script (check): Pages Allocation       **
*****************************************************/
go
use master
go
/* CAUTION: This command turns the database into single user mode */
/* -------- which is required by the error fix parameter          */
sp_dboption empty, "single user", true
go
use empty
go
checkpoint
go

dbcc checkalloc (empty, fix)
go

use master
go
/* This command restores the database into multiple user mode */
/* (single user mode was required by the error fix parameter) */
sp_dboption empty, "single user", false
go
use empty
go
checkpoint
go

