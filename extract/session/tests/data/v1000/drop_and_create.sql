==> rdrop.sql <==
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

if (@@error=0) print "[GY0001] Drop of the permissions 'orders' succeeded."
else           print "[GY0001] Drop of the permissions 'orders' FAILED!"
go

revoke select on customers from clerks
go

if (@@error=0) print "[GY0002] Drop of the permissions 'customers' succeeded."
else           print "[GY0002] Drop of the permissions 'customers' FAILED!"
go

revoke create table from clerk
go

if (@@error=0) print "[GY0003] Drop of the permissions 'clerk' succeeded."
else           print "[GY0003] Drop of the permissions 'clerk' FAILED!"
go


/******************************************************************************
** Generated script (drop): User Messages                                    **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
if exists (select error
           from sysusermessages
           where error=50001)
begin
  exec sp_dropmessage 50001
  if (@@error=0) print "[GY0004] Drop of the message '50001' succeeded."
  else           print "[GY0004] Drop of the message '50001' FAILED!"
end
go

if exists (select error
           from sysusermessages
           where error=50002)
begin
  exec sp_dropmessage 50002
  if (@@error=0) print "[GY0005] Drop of the message '50002' succeeded."
  else           print "[GY0005] Drop of the message '50002' FAILED!"
end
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
begin
  drop trigger dbo.t_orders
  if (@@error=0) print "[GY0006] Drop of the trigger 't_orders' succeeded."
  else           print "[GY0006] Drop of the trigger 't_orders' FAILED!"
end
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
begin
  drop procedure dbo.p_header
  if (@@error=0) print "[GY0007] Drop of the procedure 'p_header' succeeded."
  else           print "[GY0007] Drop of the procedure 'p_header' FAILED!"
end
go

if exists (select name
           from sysobjects
           where name='p_plain'
             and uid=user_id('dbo')
             and type='P')
begin
  drop procedure dbo.p_plain
  if (@@error=0) print "[GY0008] Drop of the procedure 'p_plain' succeeded."
  else           print "[GY0008] Drop of the procedure 'p_plain' FAILED!"
end
go

if exists (select name
           from sysobjects
           where name='p_plain'
             and uid=user_id('dbo')
             and type='P')
begin
  drop procedure dbo.p_plain
  if (@@error=0) print "[GY0009] Drop of the procedure 'p_plain' succeeded."
  else           print "[GY0009] Drop of the procedure 'p_plain' FAILED!"
end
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
begin
  drop view v_orders
  if (@@error=0) print "[GY0010] Drop of the view 'v_orders' succeeded."
  else           print "[GY0010] Drop of the view 'v_orders' FAILED!"
end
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
begin
 drop index customers.ix_name
  if (@@error=0) print "[GY0011] Drop of the index 'ix_name' succeeded."
  else           print "[GY0011] Drop of the index 'ix_name' FAILED!"
end
go

if exists (select name
           from sysindexes
           where name='ix_all'
             and indid>0
             and object_name(id)='orders')
begin
 drop index orders.ix_all
  if (@@error=0) print "[GY0012] Drop of the index 'ix_all' succeeded."
  else           print "[GY0012] Drop of the index 'ix_all' FAILED!"
end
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
begin
  exec sp_dropkey 'primary', 'customers'
  if (@@error=0) print "[GY0013] Drop of the primary key 'customers' succeeded."
  else           print "[GY0013] Drop of the primary key 'customers' FAILED!"
end
go

if exists (select id
           from syskeys
           where object_name(id)='orders'
             and object_name(depid)='customers'
             and type=3)
begin
  exec sp_dropkey 'common', 'orders', 'customers'
  if (@@error=0) print "[GY0014] Drop of the common key 'orders,customers' succeeded."
  else           print "[GY0014] Drop of the common key 'orders,customers' FAILED!"
end
go

if exists (select id
           from syskeys
           where object_name(id)='orders'
             and object_name(depid)='customers'
             and type=2)
begin
  exec sp_dropkey 'foreign', 'orders', 'customers'
  if (@@error=0) print "[GY0015] Drop of the foreign key 'orders,customers' succeeded."
  else           print "[GY0015] Drop of the foreign key 'orders,customers' FAILED!"
end
go

if exists (select id
           from syskeys
           where object_name(id)='orders'
             and type=1)
begin
  exec sp_dropkey 'primary', 'orders'
  if (@@error=0) print "[GY0016] Drop of the primary key 'orders' succeeded."
  else           print "[GY0016] Drop of the primary key 'orders' FAILED!"
end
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
  if (@@error=0) print "[GY0017] Drop of the table 'customers' succeeded."
  else           print "[GY0017] Drop of the table 'customers' FAILED!"
end
go

if exists (select name
           from sysobjects
           where name='orders'
             and uid=user_id('dbo')
             and type='U')
begin
  drop table dbo.orders
  if (@@error=0) print "[GY0018] Drop of the table 'orders' succeeded."
  else           print "[GY0018] Drop of the table 'orders' FAILED!"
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
begin
  exec sp_droptype 'isbn_t'
  if (@@error=0) print "[GY0019] Drop of the udt 'isbn_t' succeeded."
  else           print "[GY0019] Drop of the udt 'isbn_t' FAILED!"
end
go

if exists (select name
           from systypes
           where name='price_t')
begin
  exec sp_droptype 'price_t'
  if (@@error=0) print "[GY0020] Drop of the udt 'price_t' succeeded."
  else           print "[GY0020] Drop of the udt 'price_t' FAILED!"
end
go

if exists (select name
           from systypes
           where name='qty_t')
begin
  exec sp_droptype 'qty_t'
  if (@@error=0) print "[GY0021] Drop of the udt 'qty_t' succeeded."
  else           print "[GY0021] Drop of the udt 'qty_t' FAILED!"
end
go


/******************************************************************************
** Generated script (drop): Default Values                                   **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
if exists (select name
           from systypes
           where name='qty_t')
begin
  exec sp_unbindefault 'qty_t'
  if (@@error=0) print "[GY0022] Unbinding of the default 'd_zero' succeeded."
  else           print "[GY0022] Unbinding of the default 'd_zero' FAILED!"
end
go

if exists (select name
           from sysobjects
           where name='orders'
             and type='U')
begin
  exec sp_unbindefault 'orders.cust_id'
  if (@@error=0) print "[GY0023] Unbinding of the default 'd_zero' succeeded."
  else           print "[GY0023] Unbinding of the default 'd_zero' FAILED!"
end
go

if exists (select name
           from sysobjects
           where name='orders'
             and type='U')
begin
  exec sp_unbindefault 'orders.qty'
  if (@@error=0) print "[GY0024] Unbinding of the default 'd_zero' succeeded."
  else           print "[GY0024] Unbinding of the default 'd_zero' FAILED!"
end
go

if exists (select name
           from sysobjects
           where name='d_zero'
             and type='D')
begin
  drop default d_zero
  if (@@error=0) print "[GY0025] Drop of the default 'd_zero' succeeded."
  else           print "[GY0025] Drop of the default 'd_zero' FAILED!"
end
go


/******************************************************************************
** Generated script (drop): Rules                                            **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
if exists (select name
           from systypes
           where name='qty_t')
begin
  exec sp_unbindrule 'qty_t'
  if (@@error=0) print "[GY0026] Unbinding of the rule 'r_qty' succeeded."
  else           print "[GY0026] Unbinding of the rule 'r_qty' FAILED!"
end
go

if exists (select name
           from sysobjects
           where name='orders'
             and type='U')
begin
  exec sp_unbindrule 'orders.cust_id'
  if (@@error=0) print "[GY0027] Unbinding of the rule 'r_qty' succeeded."
  else           print "[GY0027] Unbinding of the rule 'r_qty' FAILED!"
end
go

if exists (select name
           from sysobjects
           where name='orders'
             and type='U')
begin
  exec sp_unbindrule 'orders.qty'
  if (@@error=0) print "[GY0028] Unbinding of the rule 'r_qty' succeeded."
  else           print "[GY0028] Unbinding of the rule 'r_qty' FAILED!"
end
go

if exists (select name
           from sysobjects
           where name='r_qty'
             and type='R')
begin
  drop rule r_qty
  if (@@error=0) print "[GY0029] Drop of the rule 'r_qty' succeeded."
  else           print "[GY0029] Drop of the rule 'r_qty' FAILED!"
end
go


/******************************************************************************
** Generated script (drop): Users/Groups                                     **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
if exists (select *
           from sysusers
           where suid = -1)
begin
  exec sp_dropuser guest
  if (@@error=0) print "[GY0030] Drop of the user 'guest' succeeded."
  else           print "[GY0030] Drop of the user 'guest' FAILED!"
end
go

if exists (select name
           from sysusers
           where name='clerk'
             and uid > 1
             and uid != gid)
begin
  exec sp_dropuser 'clerk'
  if (@@error=0) print "[GY0031] Drop of the user 'clerk' succeeded."
  else           print "[GY0031] Drop of the user 'clerk' FAILED!"
end
go

if exists (select name
           from sysusers
           where name='nologin'
             and uid > 1
             and uid != gid)
begin
  exec sp_dropuser 'nologin'
  if (@@error=0) print "[GY0032] Drop of the user 'nologin' succeeded."
  else           print "[GY0032] Drop of the user 'nologin' FAILED!"
end
go

if exists (select name
           from sysusers
           where name='clerks'
             and uid = gid
             and gid = -suid
             and suid != -2)
begin
  exec sp_dropgroup 'clerks'
  if (@@error=0) print "[GY0033] Drop of the group 'clerks' succeeded."
  else           print "[GY0033] Drop of the group 'clerks' FAILED!"
end
go

==> rcreate.sql <==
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

if (@@error=0) print "[GY0001] Creation of the rule 'r_qty' succeeded."
else           print "[GY0001] Creation of the rule 'r_qty' FAILED!"
go

sp_bindrule r_qty, 'qty_t'
go

if (@@error=0) print "[GY0002] Binding of the rule 'r_qty' succeeded."
else           print "[GY0002] Binding of the rule 'r_qty' FAILED!"
go

sp_bindrule r_qty, 'orders.cust_id'
go

if (@@error=0) print "[GY0003] Binding of the rule 'r_qty' succeeded."
else           print "[GY0003] Binding of the rule 'r_qty' FAILED!"
go

sp_bindrule r_qty, 'orders.qty'
go

if (@@error=0) print "[GY0004] Binding of the rule 'r_qty' succeeded."
else           print "[GY0004] Binding of the rule 'r_qty' FAILED!"
go


/******************************************************************************
** Generated script (create): Default Values                                 **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
create default d_zero as 0
go

if (@@error=0) print "[GY0005] Creation of the default 'd_zero' succeeded."
else           print "[GY0005] Creation of the default 'd_zero' FAILED!"
go

sp_bindefault d_zero, 'qty_t'
go

if (@@error=0) print "[GY0006] Binding of the default 'd_zero' succeeded."
else           print "[GY0006] Binding of the default 'd_zero' FAILED!"
go

sp_bindefault d_zero, 'orders.cust_id'
go

if (@@error=0) print "[GY0007] Binding of the default 'd_zero' succeeded."
else           print "[GY0007] Binding of the default 'd_zero' FAILED!"
go

sp_bindefault d_zero, 'orders.qty'
go

if (@@error=0) print "[GY0008] Binding of the default 'd_zero' succeeded."
else           print "[GY0008] Binding of the default 'd_zero' FAILED!"
go


/******************************************************************************
** Generated script (create): User Data Types                                **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
exec sp_addtype 'isbn_t', 'varchar(13)', 'not null'
go

if (@@error=0) print "[GY0009] Creation of the udt 'isbn_t' succeeded."
else           print "[GY0009] Creation of the udt 'isbn_t' FAILED!"
go

exec sp_addtype 'price_t', 'numeric(10,2)', 'null'
go

if (@@error=0) print "[GY0010] Creation of the udt 'price_t' succeeded."
else           print "[GY0010] Creation of the udt 'price_t' FAILED!"
go

exec sp_addtype 'qty_t', 'int', 'not null'
go

if (@@error=0) print "[GY0011] Creation of the udt 'qty_t' succeeded."
else           print "[GY0011] Creation of the udt 'qty_t' FAILED!"
go

sp_bindrule r_qty, qty_t
go

if (@@error=0) print "[GY0012] Binding of the rule 'r_qty' succeeded."
else           print "[GY0012] Binding of the rule 'r_qty' FAILED!"
go

sp_bindefault d_zero, qty_t
go

if (@@error=0) print "[GY0013] Binding of the default 'd_zero' succeeded."
else           print "[GY0013] Binding of the default 'd_zero' FAILED!"
go


/******************************************************************************
** Generated script (create): Tables                                         **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
create table dbo.customers
(
	cust_id                   int                  not null,
	name                      varchar(40)          not null,
	a_rather_long_column_name_of_30 varchar(10)    null
)
on 'default'
go

if (@@error=0) print "[GY0014] Creation of the table 'customers' succeeded."
else           print "[GY0014] Creation of the table 'customers' FAILED!"
go

create table dbo.orders
(
	order_no                  numeric(10,0)        not null identity,
	cust_id                   int                  not null,
	isbn                      isbn_t               not null,
	qty                       qty_t                not null,
	price                     price_t              null
)
on 'default'
go

if (@@error=0) print "[GY0015] Creation of the table 'orders' succeeded."
else           print "[GY0015] Creation of the table 'orders' FAILED!"
go

sp_bindrule r_qty, 'orders.cust_id'
go

if (@@error=0) print "[GY0016] Binding of the rule 'r_qty' succeeded."
else           print "[GY0016] Binding of the rule 'r_qty' FAILED!"
go

sp_bindefault d_zero, 'orders.cust_id'
go

if (@@error=0) print "[GY0017] Binding of the default 'd_zero' succeeded."
else           print "[GY0017] Binding of the default 'd_zero' FAILED!"
go

alter table dbo.customers
	add constraint pk_customers primary key (cust_id)
go
alter table dbo.customers
	add constraint ck_long check (name <> 'a' and name <> 'value number 0' and name <> 'value number 1' and name <> 'value number 2' and name <> 'value number 3' and name <> 'value number 4' and name <> 'value number 5' and name <> 'value number 6' and name <> 'value number 7' and name <> 'value number 8' and name <> 'value number 9' and name <> 'value number 10' and name <> 'value number 11' and name <> 'value number 12' and name <> 'value number 13')
go

if (@@error=0) print "[GY0018] Alteration of the table 'customers' succeeded."
else           print "[GY0018] Alteration of the table 'customers' FAILED!"
go

alter table dbo.orders
	add constraint pk_orders primary key (order_no)
go
alter table dbo.orders
	add constraint ck_qty check (qty > 0)
go

if (@@error=0) print "[GY0019] Alteration of the table 'orders' succeeded."
else           print "[GY0019] Alteration of the table 'orders' FAILED!"
go


/******************************************************************************
** Generated script (create): Keys                                           **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
exec sp_primarykey 'customers',
  cust_id
go

if (@@error=0) print "[GY0020] Creation of the primary key 'customers' succeeded."
else           print "[GY0020] Creation of the primary key 'customers' FAILED!"
go

exec sp_commonkey 'orders', customers,
  cust_id, cust_id,
  isbn, name
go

if (@@error=0) print "[GY0021] Creation of the common key 'orders,customers' succeeded."
else           print "[GY0021] Creation of the common key 'orders,customers' FAILED!"
go

exec sp_foreignkey 'orders', customers,
  cust_id
go

if (@@error=0) print "[GY0022] Creation of the foreign key 'orders,customers' succeeded."
else           print "[GY0022] Creation of the foreign key 'orders,customers' FAILED!"
go

exec sp_primarykey 'orders',
  order_no
go

if (@@error=0) print "[GY0023] Creation of the primary key 'orders' succeeded."
else           print "[GY0023] Creation of the primary key 'orders' FAILED!"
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

if (@@error=0) print "[GY0024] Creation of the index 'ix_name' succeeded."
else           print "[GY0024] Creation of the index 'ix_name' FAILED!"
go

create unique clustered index ix_all
  on dbo.orders( cust_id, isbn )
  with IGNORE_DUP_KEY, IGNORE_DUP_ROW, ALLOW_DUP_ROW, max_rows_per_page = 16
  on 'default'
go

if (@@error=0) print "[GY0025] Creation of the index 'ix_all' succeeded."
else           print "[GY0025] Creation of the index 'ix_all' FAILED!"
go


/******************************************************************************
** Generated script (create): Foreign Keys                                   **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
alter table dbo.orders
	add constraint fk_orders_cust foreign key (cust_id)
	references customers (cust_id)
go
alter table dbo.orders
	add constraint fk_orders_book foreign key (isbn)
	references stock..books (isbn)
go

if (@@error=0) print "[GY0026] Alteration of the table 'orders' succeeded."
else           print "[GY0026] Alteration of the table 'orders' FAILED!"
go


/******************************************************************************
** Generated script (create): Views                                          **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
create view v_orders as select order_no, qty from orders
go

if (@@error=0) print "[GY0027] Creation of the view 'v_orders' succeeded."
else           print "[GY0027] Creation of the view 'v_orders' FAILED!"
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

if (@@error=0) print "[GY0028] Creation of the procedure 'p_header' succeeded."
else           print "[GY0028] Creation of the procedure 'p_header' FAILED!"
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

if (@@error=0) print "[GY0029] Creation of the procedure 'p_plain' succeeded."
else           print "[GY0029] Creation of the procedure 'p_plain' FAILED!"
go


/******************************************************************************
** PROCEDURE p_plain                        ** Archive from TXMM, VerID: 2   **
** Saved on 05/20/1997         , by ann     ** totals                        **
******************************************************************************/
go
create procedure p_plain as select 2
go

if (@@error=0) print "[GY0030] Creation of the procedure 'p_plain' succeeded."
else           print "[GY0030] Creation of the procedure 'p_plain' FAILED!"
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

if (@@error=0) print "[GY0031] Creation of the trigger 't_orders' succeeded."
else           print "[GY0031] Creation of the trigger 't_orders' FAILED!"
go


/******************************************************************************
** Generated script (create): Users/Groups                                   **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
exec sp_addgroup clerks
go

if (@@error=0) print "[GY0032] Creation of the group 'clerks' succeeded."
else           print "[GY0032] Creation of the group 'clerks' FAILED!"
go

exec sp_adduser guest
go

if (@@error=0) print "[GY0033] Creation of the user 'guest' succeeded."
else           print "[GY0033] Creation of the user 'guest' FAILED!"
go

exec sp_adduser 'clerk_l','clerk','clerks'
go

if (@@error=0) print "[GY0034] Creation of the user 'clerk' succeeded."
else           print "[GY0034] Creation of the user 'clerk' FAILED!"
go

exec sp_adduser 'nologin','nologin','public'
go

if (@@error=0) print "[GY0035] Creation of the user 'nologin' succeeded."
else           print "[GY0035] Creation of the user 'nologin' FAILED!"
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

if (@@error=0) print "[GY0036] Creation of the permissions 'orders' succeeded."
else           print "[GY0036] Creation of the permissions 'orders' FAILED!"
go

grant select on customers to clerks
go

if (@@error=0) print "[GY0037] Creation of the permissions 'customers' succeeded."
else           print "[GY0037] Creation of the permissions 'customers' FAILED!"
go

revoke delete on orders from guest
go

if (@@error=0) print "[GY0038] Creation of the permissions 'orders' succeeded."
else           print "[GY0038] Creation of the permissions 'orders' FAILED!"
go

grant create table to clerk
go

if (@@error=0) print "[GY0039] Creation of the permissions 'clerk' succeeded."
else           print "[GY0039] Creation of the permissions 'clerk' FAILED!"
go


/******************************************************************************
** Generated script (create): User Messages                                  **
** ------------------------------------------------------------------------- **
******************************************************************************/
go
sp_addmessage 50001, "Unknown ""book""", us_english
go

if (@@error=0) print "[GY0040] Creation of the message '50001' succeeded."
else           print "[GY0040] Creation of the message '50001' FAILED!"
go

sp_addmessage 50002, "It's gone", us_english
go

if (@@error=0) print "[GY0041] Creation of the message '50002' succeeded."
else           print "[GY0041] Creation of the message '50002' FAILED!"
go

