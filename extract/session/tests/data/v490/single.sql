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
** Generated script (create): Rules                                          **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
create rule r_qty as @v > 0
go

sp_bindrule r_qty, 'qty_t'
go

sp_bindrule r_qty, 'orders.cust_id'
go

sp_bindrule r_qty, 'orders.qty'
go


/******************************************************************************
** Generated script (create): Default Values                                 **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
create default d_zero as 0
go

sp_bindefault d_zero, 'qty_t'
go

sp_bindefault d_zero, 'orders.cust_id'
go

sp_bindefault d_zero, 'orders.qty'
go


/******************************************************************************
** Generated script (create): User Data Types                                **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
exec sp_addtype 'isbn_t', 'varchar(13)', 'not null'
go

exec sp_addtype 'price_t', 'numeric(0,0)', 'null'
go

exec sp_addtype 'qty_t', 'int', 'not null'
go

sp_bindrule r_qty, qty_t
go

sp_bindefault d_zero, qty_t
go


/******************************************************************************
** Generated script (create): Tables                                         **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
create table dbo.customers
(
  cust_id  int not null,
  name  varchar(40) not null,
  a_rather_long_column_name_of_30  varchar(10) null
)
on 'default'
go

create table dbo.orders
(
  order_no  numeric not null,
  cust_id  int not null,
  isbn  isbn_t not null,
  qty  qty_t not null,
  price  price_t null
)
on 'default'
go

sp_bindrule r_qty,'orders.cust_id'
go

sp_bindefault d_zero,'orders.cust_id'
go


/******************************************************************************
** Generated script (create): Keys                                           **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
exec sp_primarykey 'customers',
  cust_id
go

exec sp_commonkey 'orders', customers,
  cust_id, cust_id,
  isbn, name
go

exec sp_foreignkey 'orders', customers,
  cust_id
go

exec sp_primarykey 'orders',
  order_no
go


/******************************************************************************
** Generated script (create): Indexes                                        **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
create index ix_name
  on dbo.customers( name )
  on 'default'
go

create unique clustered index ix_all
  on dbo.orders( cust_id, isbn )
  with IGNORE_DUP_KEY, IGNORE_DUP_ROW, ALLOW_DUP_ROW, max_rows_per_page = 16
  on 'default'
go


/******************************************************************************
** Generated script (create): Views                                          **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
create view v_orders as select order_no, qty from orders
go


/******************************************************************************
** Generated script (create): Stored Procedures                              **
** ------------------------------------------------------------------------- **
******************************************************************************/
go

/******************************************************************************
** PROCEDURE p_header                       ** PreCode block from TX Header  **
******************************************************************************/
print 'before'
go

/******************************************************************************
** PROCEDURE p_header                       ** Object from System Catalog    **
******************************************************************************/
go
create procedure p_header as
/*
*Procedure  Name: p_header
*Database      : shop
*Server        : TESTSRV
*CODE Before:
print 'before'
*CODE After:
print 'after'
*Author        : ann
***/
select 1
go

/******************************************************************************
** PROCEDURE p_header                       ** PostCode block from TX Header **
******************************************************************************/
print 'after'
go


/******************************************************************************
** PROCEDURE p_plain                        ** Object from System Catalog    **
******************************************************************************/
go
create procedure p_plain as select 1
go


/******************************************************************************
** PROCEDURE p_plain                        ** Archive from TXMM, VerID: 2   **
** Saved on 05/20/1997         , by ann     ** totals                        **
******************************************************************************/
go
create procedure p_plain as select 2
go


/******************************************************************************
** Generated script (create): Triggers                                       **
** ------------------------------------------------------------------------- **
******************************************************************************/
go

/******************************************************************************
** TRIGGER t_orders                         ** Object from System Catalog    **
******************************************************************************/
go
create trigger t_orders on orders for insert as return
go


/******************************************************************************
** Generated script (create): Users/Groups                                   **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
exec sp_addgroup clerks
go

exec sp_adduser guest
go

exec sp_adduser 'clerk_l','clerk','clerks'
go

exec sp_adduser 'nologin','nologin','public'
go

exec sp_changedbowner 'owner_l'

go


/******************************************************************************
** Generated script (create): Permissions                                    **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
grant select on orders to clerks
grant insert on orders to clerks
go

grant select on customers to clerks
go

revoke delete on orders from guest
go

grant create table to clerk
go


/******************************************************************************
** Generated script (create): User Messages                                  **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
sp_addmessage 50001, "Unknown ""book""", us_english
go

sp_addmessage 50002, "It's gone", us_english
go

