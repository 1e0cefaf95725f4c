// Node kinds only the s10 grammar writes (included by the shared
// grammar/node_kinds.h): its own ranges 4001-4072 and 5001-5014, two
// statement codes and the codes of the shared ranges that the m60 grammar
// never writes. Each code lists the productions that build
// it (nonterminal and rule number of the s10 grammar) and its sons,
// numbered from 0.
//
// Two shared codes have other sons in s10 trees than in m60 trees: the
// GROUP BY clause (2073) has three (GROUP, BY, group_by_list: no WITH part),
// and son 12 of the SELECT statement (2118) is the AT ISOLATION clause (a
// 5003 node) or null.
#pragma once

#include <cstdint>

namespace node_kinds {

using Kind = int32_t;

// table reference
//   table_reference (235): 0 table_name, 1 correlation_opt, 2 table_hints_opt
inline constexpr Kind NK_S10_TABLE_REFERENCE = 2007;
// ALTER TABLE DROP of a column
//   alter_table_statement (696): 0 ALTER, 1 TABLE, 2 altered_table, 3 DROP, 4 column_name
inline constexpr Kind NK_S10_ALTER_TABLE_DROP_OF_A_COLUMN = 2009;
// CREATE TRIGGER
//   create_trigger_statement (391): 0 CREATE, 1 TRIGGER, 2 object_name, 3 ON, 4 trigger_table, 5 FOR, 6
//       trigger_action_list, 7 AS, 8 statement_list
inline constexpr Kind NK_S10_CREATE_TRIGGER = 2024;
// CREATE VIEW
//   create_view_statement (440): 0 CREATE, 1 VIEW, 2 created_object, 3 column_list_opt, 4 AS, 5 view_query
inline constexpr Kind NK_S10_CREATE_VIEW = 2025;
// DBCC
//   dbcc_statement (469): 0 DBCC, 1 name
inline constexpr Kind NK_S10_DBCC = 2028;
// DBCC with arguments
//   dbcc_statement (470): 0 DBCC, 1 name, 2 '(', 3 dbcc_argument_list, 4 ')'
inline constexpr Kind NK_S10_DBCC_WITH_ARGUMENTS = 2029;
// function call
//   function_call (170): 0 name, 1 '(', 2 arguments_opt, 3 ')'
inline constexpr Kind NK_S10_FUNCTION_CALL = 2057;
// function call with only a USING argument
//   function_call (171): 0 name, 1 '(', 2 ',', 3 USING, 4 name, 5 ')'
inline constexpr Kind NK_S10_FUNCTION_CALL_WITH_ONLY_A_USING_ARGUMENT = 2058;
// function call with a leading comma
//   function_call (172): 0 name, 1 '(', 2 ',', 3 argument_list, 4 ')'
inline constexpr Kind NK_S10_FUNCTION_CALL_WITH_A_LEADING_COMMA = 2059;
// DELETE privilege
//   privilege (644): 0 DELETE
inline constexpr Kind NK_S10_DELETE_PRIVILEGE = 2066;
// EXEC privilege
//   privilege (646): 0 EXEC
inline constexpr Kind NK_S10_EXEC_PRIVILEGE = 2067;
// EXECUTE privilege
//   privilege (647): 0 EXECUTE
inline constexpr Kind NK_S10_EXECUTE_PRIVILEGE = 2068;
// INSERT privilege
//   privilege (645): 0 INSERT
inline constexpr Kind NK_S10_INSERT_PRIVILEGE = 2069;
// PRINT of a string with arguments
//   print_statement (575): 0 PRINT, 1 string_constant, 2 ',', 3 raiserror_argument_list
inline constexpr Kind NK_S10_PRINT_OF_A_STRING_WITH_ARGUMENTS = 2094;
// PRINT of a variable with arguments
//   print_statement (576): 0 PRINT, 1 variable, 2 ',', 3 raiserror_argument_list
inline constexpr Kind NK_S10_PRINT_OF_A_VARIABLE_WITH_ARGUMENTS = 2095;
// READTEXT
//   readtext_statement (604): 0 READTEXT, 1 column_reference, 2 text_pointer, 3 integer_argument, 4
//       integer_argument, 5 using_opt
inline constexpr Kind NK_S10_READTEXT = 2109;
// READTEXT HOLDLOCK
//   readtext_statement (605): 0 READTEXT, 1 column_reference, 2 text_pointer, 3 integer_argument, 4
//       integer_argument, 5 HOLDLOCK, 6 using_opt
inline constexpr Kind NK_S10_READTEXT_HOLDLOCK = 2110;
// select item name = IDENTITY ( n )
//   select_item (303): 0 name, 1 '=', 2 IDENTITY, 3 '(', 4 integer_constant, 5 ')'
inline constexpr Kind NK_S10_SELECT_ITEM_NAME_IDENTITY_N = 2127;
// SET CHAR_CONVERT OFF
//   set_statement (520): 0 SET, 1 CHAR_CONVERT, 2 OFF
inline constexpr Kind NK_S10_SET_CHAR_CONVERT_OFF = 2132;
// SET CHAR_CONVERT ON
//   set_statement (521): 0 SET, 1 CHAR_CONVERT, 2 ON, 3 with_option_opt
inline constexpr Kind NK_S10_SET_CHAR_CONVERT_ON = 2133;
// SET CHAR_CONVERT to a number
//   set_statement (522): 0 SET, 1 CHAR_CONVERT, 2 integer_constant, 3 with_option_opt
inline constexpr Kind NK_S10_SET_CHAR_CONVERT_TO_A_NUMBER = 2134;
// SET CHAR_CONVERT to a name
//   set_statement (523): 0 SET, 1 CHAR_CONVERT, 2 name, 3 with_option_opt
inline constexpr Kind NK_S10_SET_CHAR_CONVERT_TO_A_NAME = 2135;
// SETUSER of a string
//   setuser_statement (567): 0 SETUSER, 1 string_constant
inline constexpr Kind NK_S10_SETUSER_OF_A_STRING = 2140;
// subquery
//   subquery (228): 0 '(', 1 subquery_select, 2 ')'
inline constexpr Kind NK_S10_SUBQUERY = 2142;
// USING clause of READTEXT
//   using_opt (612): 0 USING, 1 name
inline constexpr Kind NK_S10_USING_CLAUSE_OF_READTEXT = 2156;
// table reference with SHARED
//   table_reference (236): 0 table_name, 1 correlation_opt, 2 SHARED, 3 table_hints_opt
inline constexpr Kind NK_S10_TABLE_REFERENCE_WITH_SHARED = 4001;
// ALTER DATABASE
//   alter_database_statement (813): 0 ALTER, 1 DATABASE, 2 database_name, 3 device_clause_opt, 4
//   log_clause_opt, 5
//       with_option_opt, 6 for_load_opt
inline constexpr Kind NK_S10_ALTER_DATABASE = 4002;
// ALTER TABLE ADD
//   alter_table_statement (693): 0 ALTER, 1 TABLE, 2 altered_table, 3 ADD, 4 added_element_list
inline constexpr Kind NK_S10_ALTER_TABLE_ADD = 4003;
// ALTER TABLE DROP CONSTRAINT
//   alter_table_statement (694): 0 ALTER, 1 TABLE, 2 altered_table, 3 DROP, 4 CONSTRAINT, 5 name
inline constexpr Kind NK_S10_ALTER_TABLE_DROP_CONSTRAINT = 4004;
// ALTER TABLE REPLACE column DEFAULT
//   alter_table_statement (695): 0 ALTER, 1 TABLE, 2 altered_table, 3 REPLACE, 4 column_name, 5 DEFAULT, 6
//   expression
inline constexpr Kind NK_S10_ALTER_TABLE_REPLACE_COLUMN_DEFAULT = 4005;
// CLOSE cursor
//   close_statement (739): 0 CLOSE, 1 cursor_name
inline constexpr Kind NK_S10_CLOSE_CURSOR = 4006;
// UNIQUE column constraint
//   column_constraint_body (721): 0 UNIQUE, 1 clustering_opt, 2 fillfactor_opt, 3 segment_opt
inline constexpr Kind NK_S10_UNIQUE_COLUMN_CONSTRAINT = 4007;
// PRIMARY KEY column constraint
//   column_constraint_body (722): 0 PRIMARY, 1 KEY, 2 clustering_opt, 3 fillfactor_opt, 4 segment_opt
inline constexpr Kind NK_S10_PRIMARY_KEY_COLUMN_CONSTRAINT = 4008;
// REFERENCES column constraint
//   column_constraint_body (723): 0 references_clause
inline constexpr Kind NK_S10_REFERENCES_COLUMN_CONSTRAINT = 4009;
// CHECK column constraint
//   column_constraint_body (724): 0 CHECK, 1 '(', 2 search_condition, 3 ')'
inline constexpr Kind NK_S10_CHECK_COLUMN_CONSTRAINT = 4010;
// UNIQUE table constraint
//   table_constraint_body (734): 0 UNIQUE, 1 clustering_opt, 2 '(', 3 column_name_list, 4 ')', 5
//   fillfactor_opt, 6
//       segment_opt
inline constexpr Kind NK_S10_UNIQUE_TABLE_CONSTRAINT = 4011;
// PRIMARY KEY table constraint
//   table_constraint_body (735): 0 PRIMARY, 1 KEY, 2 clustering_opt, 3 '(', 4 column_name_list, 5 ')', 6
//       fillfactor_opt, 7 segment_opt
inline constexpr Kind NK_S10_PRIMARY_KEY_TABLE_CONSTRAINT = 4012;
// FOREIGN KEY table constraint
//   table_constraint_body (736): 0 FOREIGN, 1 KEY, 2 '(', 3 column_name_list, 4 ')', 5 references_clause
inline constexpr Kind NK_S10_FOREIGN_KEY_TABLE_CONSTRAINT = 4013;
// CHECK table constraint
//   table_constraint_body (737): 0 CHECK, 1 '(', 2 search_condition, 3 ')'
inline constexpr Kind NK_S10_CHECK_TABLE_CONSTRAINT = 4014;
// REFERENCES clause
//   references_clause (738): 0 REFERENCES, 1 referenced_table, 2 column_list_opt
inline constexpr Kind NK_S10_REFERENCES_CLAUSE = 4015;
// CREATE DATABASE
//   create_database_statement (814): 0 CREATE, 1 DATABASE, 2 database_name, 3 device_clause_opt, 4
//   log_clause_opt, 5
//       with_option_opt, 6 for_load_opt
inline constexpr Kind NK_S10_CREATE_DATABASE = 4016;
// CREATE TABLE
//   create_table_statement (443): 0 CREATE, 1 TABLE, 2 created_object, 3 '(', 4 table_element_list, 5 ')', 6
//       segment_opt
//   create_table_statement (444): 0 CREATE, 1 TABLE, 2 created_object, 3 '(', 4 table_element_list, 5 ',', 6
//   ')', 7
//       segment_opt
inline constexpr Kind NK_S10_CREATE_TABLE = 4017;
// CREATE VIEW WITH CHECK OPTION
//   create_view_statement (441): 0 CREATE, 1 VIEW, 2 created_object, 3 column_list_opt, 4 AS, 5 view_query, 6
//   WITH,
//       7 CHECK, 8 OPTION
inline constexpr Kind NK_S10_CREATE_VIEW_WITH_CHECK_OPTION = 4018;
// DEALLOCATE CURSOR
//   deallocate_statement (740): 0 DEALLOCATE, 1 CURSOR, 2 cursor_name
inline constexpr Kind NK_S10_DEALLOCATE_CURSOR = 4019;
// DECLARE CURSOR
//   declare_cursor_statement (742): 0 DECLARE, 1 cursor_name, 2 CURSOR, 3 FOR, 4 union_query, 5 order_by_opt,
//   6
//       for_clause_opt
inline constexpr Kind NK_S10_DECLARE_CURSOR = 4020;
// DISK MIRROR
//   disk_statement (352): 0 DISK, 1 MIRROR
inline constexpr Kind NK_S10_DISK_MIRROR = 4021;
// DISK MIRROR with options
//   disk_statement (353): 0 DISK, 1 MIRROR, 2 disk_option_list
inline constexpr Kind NK_S10_DISK_MIRROR_WITH_OPTIONS = 4022;
// DUMP DATABASE
//   dump_database_statement (818): 0 DUMP, 1 DATABASE, 2 database_name, 3 TO, 4 dump_device_list, 5
//   dump_options_opt
inline constexpr Kind NK_S10_DUMP_DATABASE = 4023;
// DUMP TRANSACTION
//   dump_transaction_statement (792): 0 DUMP, 1 tran_keyword, 2 database_name, 3 dump_options_opt
inline constexpr Kind NK_S10_DUMP_TRANSACTION = 4024;
// DUMP TRANSACTION TO devices
//   dump_transaction_statement (793): 0 DUMP, 1 tran_keyword, 2 database_name, 3 TO, 4 dump_device_list, 5
//       dump_options_opt
inline constexpr Kind NK_S10_DUMP_TRANSACTION_TO_DEVICES = 4025;
// FOREIGN or PRIMARY as a parameter
//   parameter (512): 0 FOREIGN
//   parameter (513): 0 PRIMARY
inline constexpr Kind NK_S10_FOREIGN_OR_PRIMARY_AS_A_PARAMETER = 4026;
// named parameter of FOREIGN or PRIMARY
//   parameter (514): 0 variable, 1 '=', 2 FOREIGN
//   parameter (515): 0 variable, 1 '=', 2 PRIMARY
inline constexpr Kind NK_S10_NAMED_PARAMETER_OF_FOREIGN_OR_PRIMARY = 4027;
// USER function
//   function_call (173): 0 USER
inline constexpr Kind NK_S10_USER_FUNCTION = 4028;
// FETCH
//   fetch_statement (750): 0 FETCH, 1 cursor_name
inline constexpr Kind NK_S10_FETCH = 4029;
// FETCH INTO
//   fetch_statement (751): 0 FETCH, 1 cursor_name, 2 INTO, 3 fetch_target_list
inline constexpr Kind NK_S10_FETCH_INTO = 4030;
// FETCH target variable
//   fetch_target (754): 0 variable
inline constexpr Kind NK_S10_FETCH_TARGET_VARIABLE = 4031;
// GRANT ALL [PRIVILEGES] ON an object
//   grant_statement (615): 0 GRANT, 1 all_privileges, 2 ON, 3 object_reference, 4 column_list_opt, 5
//   grantee_clause,
//       6 grant_option_opt
inline constexpr Kind NK_S10_GRANT_ALL_PRIVILEGES_ON_AN_OBJECT = 4032;
// GRANT privileges ON an object
//   grant_statement (616): 0 GRANT, 1 privilege_list, 2 ON, 3 object_reference, 4 column_list_opt, 5
//   grantee_clause,
//       6 grant_option_opt
inline constexpr Kind NK_S10_GRANT_PRIVILEGES_ON_AN_OBJECT = 4033;
// GRANT ALL (statements)
//   grant_statement (617): 0 GRANT, 1 ALL, 2 grantee_clause
inline constexpr Kind NK_S10_GRANT_ALL_STATEMENTS = 4034;
// GRANT statement privileges
//   grant_statement (618): 0 GRANT, 1 statement_privilege_list, 2 grantee_clause
inline constexpr Kind NK_S10_GRANT_STATEMENT_PRIVILEGES = 4035;
// REFERENCES privilege
//   privilege (641): 0 REFERENCES, 1 column_list_opt
inline constexpr Kind NK_S10_REFERENCES_PRIVILEGE = 4036;
// SELECT privilege
//   privilege (643): 0 SELECT, 1 column_list_opt
inline constexpr Kind NK_S10_SELECT_PRIVILEGE = 4037;
// UPDATE privilege
//   privilege (642): 0 UPDATE, 1 column_list_opt
inline constexpr Kind NK_S10_UPDATE_PRIVILEGE = 4038;
// table reference with HOLDLOCK
//   table_reference (237): 0 table_name, 1 correlation_opt, 2 HOLDLOCK, 3 SHARED, 4 table_hints_opt
//   table_reference (239): 0 table_name, 1 correlation_opt, 2 HOLDLOCK
//   table_reference (244): 0 table_name, 1 correlation_opt, 2 HOLDLOCK, 3 '(', 4 integer_constant, 5 ')'
inline constexpr Kind NK_S10_TABLE_REFERENCE_WITH_HOLDLOCK = 4039;
// LOAD DATABASE
//   load_database_statement (819): 0 LOAD, 1 DATABASE, 2 database_name, 3 FROM, 4 dump_device_list, 5
//       dump_options_opt
inline constexpr Kind NK_S10_LOAD_DATABASE = 4040;
// LOAD TRANSACTION
//   load_transaction_statement (794): 0 LOAD, 1 tran_keyword, 2 database_name, 3 FROM, 4 dump_device_list, 5
//       dump_options_opt
inline constexpr Kind NK_S10_LOAD_TRANSACTION = 4041;
// table reference with NOHOLDLOCK
//   table_reference (238): 0 table_name, 1 correlation_opt, 2 NOHOLDLOCK, 3 SHARED, 4 table_hints_opt
//   table_reference (240): 0 table_name, 1 correlation_opt, 2 NOHOLDLOCK
//   table_reference (242): 0 table_name, 1 correlation_opt, 2 NOHOLDLOCK, 3 '(', 4 integer_constant, 5 ')'
inline constexpr Kind NK_S10_TABLE_REFERENCE_WITH_NOHOLDLOCK = 4042;
// OPEN cursor
//   open_statement (755): 0 OPEN, 1 cursor_name
inline constexpr Kind NK_S10_OPEN_CURSOR = 4043;
// FOR READ ONLY
//   for_clause_opt (320): 0 FOR, 1 READ, 2 ONLY, 3 browse_opt
inline constexpr Kind NK_S10_FOR_READ_ONLY = 4044;
// FOR UPDATE
//   for_clause_opt (321): 0 FOR, 1 UPDATE, 2 browse_opt
inline constexpr Kind NK_S10_FOR_UPDATE = 4045;
// FOR UPDATE OF columns
//   for_clause_opt (322): 0 FOR, 1 UPDATE, 2 OF, 3 column_reference_list, 4 browse_opt
inline constexpr Kind NK_S10_FOR_UPDATE_OF_COLUMNS = 4046;
// RAISERROR with an optional message
//   raiserror_statement (582): 0 RAISERROR, 1 integer_argument, 2 raiserror_message_opt
inline constexpr Kind NK_S10_RAISERROR_WITH_AN_OPTIONAL_MESSAGE = 4047;
// RAISERROR of a string with pairs
//   raiserror_statement (583): 0 RAISERROR, 1 integer_argument, 2 string_constant, 3 raiserror_pair_list
inline constexpr Kind NK_S10_RAISERROR_OF_A_STRING_WITH_PAIRS = 4048;
// RAISERROR of a variable with pairs
//   raiserror_statement (584): 0 RAISERROR, 1 integer_argument, 2 variable, 3 raiserror_pair_list
inline constexpr Kind NK_S10_RAISERROR_OF_A_VARIABLE_WITH_PAIRS = 4049;
// RAISERROR with arguments
//   raiserror_statement (586): 0 RAISERROR, 1 integer_argument, 2 raiserror_message_opt, 3 ',', 4
//       raiserror_argument_list
inline constexpr Kind NK_S10_RAISERROR_WITH_ARGUMENTS = 4050;
// RAISERROR with arguments and pairs
//   raiserror_statement (587): 0 RAISERROR, 1 integer_argument, 2 raiserror_message_opt, 3 ',', 4
//       raiserror_argument_list, 5 raiserror_pair_list
inline constexpr Kind NK_S10_RAISERROR_WITH_ARGUMENTS_AND_PAIRS = 4051;
// RAISERROR of a string WITH ERRORDATA
//   raiserror_statement (588): 0 RAISERROR, 1 integer_argument, 2 string_constant, 3 WITH, 4 ERRORDATA, 5
//   select_list
inline constexpr Kind NK_S10_RAISERROR_OF_A_STRING_WITH_ERRORDATA = 4052;
// RAISERROR of a variable WITH ERRORDATA
//   raiserror_statement (589): 0 RAISERROR, 1 integer_argument, 2 variable, 3 WITH, 4 ERRORDATA, 5
//   select_list
inline constexpr Kind NK_S10_RAISERROR_OF_A_VARIABLE_WITH_ERRORDATA = 4053;
// RAISERROR with arguments WITH ERRORDATA
//   raiserror_statement (591): 0 RAISERROR, 1 integer_argument, 2 raiserror_message_opt, 3 ',', 4
//       raiserror_argument_list, 5 WITH, 6 ERRORDATA, 7 select_list
inline constexpr Kind NK_S10_RAISERROR_WITH_ARGUMENTS_WITH_ERRORDATA = 4054;
// RAISERROR of NULL with pairs
//   raiserror_statement (585): 0 RAISERROR, 1 integer_argument, 2 NULL, 3 raiserror_pair_list
inline constexpr Kind NK_S10_RAISERROR_OF_NULL_WITH_PAIRS = 4055;
// RAISERROR of NULL WITH ERRORDATA
//   raiserror_statement (590): 0 RAISERROR, 1 integer_argument, 2 NULL, 3 WITH, 4 ERRORDATA, 5 select_list
inline constexpr Kind NK_S10_RAISERROR_OF_NULL_WITH_ERRORDATA = 4056;
// REVOKE GRANT OPTION FOR ALL [PRIVILEGES] ON an object
//   revoke_statement (623): 0 REVOKE, 1 GRANT, 2 OPTION, 3 FOR, 4 all_privileges, 5 ON, 6 object_reference, 7
//       column_list_opt, 8 grantee_clause, 9 cascade_opt
inline constexpr Kind NK_S10_REVOKE_GRANT_OPTION_FOR_ALL_PRIVILEGES_ON_AN_OBJECT = 4057;
// REVOKE ALL [PRIVILEGES] ON an object
//   revoke_statement (624): 0 REVOKE, 1 all_privileges, 2 ON, 3 object_reference, 4 column_list_opt, 5
//       grantee_clause, 6 cascade_opt
inline constexpr Kind NK_S10_REVOKE_ALL_PRIVILEGES_ON_AN_OBJECT = 4058;
// REVOKE GRANT OPTION FOR privileges ON an object
//   revoke_statement (625): 0 REVOKE, 1 GRANT, 2 OPTION, 3 FOR, 4 privilege_list, 5 ON, 6 object_reference, 7
//       column_list_opt, 8 grantee_clause, 9 cascade_opt
inline constexpr Kind NK_S10_REVOKE_GRANT_OPTION_FOR_PRIVILEGES_ON_AN_OBJECT = 4059;
// REVOKE privileges ON an object
//   revoke_statement (626): 0 REVOKE, 1 privilege_list, 2 ON, 3 object_reference, 4 column_list_opt, 5
//       grantee_clause, 6 cascade_opt
inline constexpr Kind NK_S10_REVOKE_PRIVILEGES_ON_AN_OBJECT = 4060;
// REVOKE ALL (statements)
//   revoke_statement (627): 0 REVOKE, 1 ALL, 2 grantee_clause
inline constexpr Kind NK_S10_REVOKE_ALL_STATEMENTS = 4061;
// REVOKE statement privileges
//   revoke_statement (628): 0 REVOKE, 1 statement_privilege_list, 2 grantee_clause
inline constexpr Kind NK_S10_REVOKE_STATEMENT_PRIVILEGES = 4062;
// ROLLBACK TRIGGER
//   rollback_trigger_statement (798): 0 ROLLBACK, 1 TRIGGER
inline constexpr Kind NK_S10_ROLLBACK_TRIGGER = 4063;
// ROLLBACK TRIGGER WITH RAISERROR
//   rollback_trigger_statement (799): 0 ROLLBACK, 1 TRIGGER, 2 WITH, 3 raiserror_statement
inline constexpr Kind NK_S10_ROLLBACK_TRIGGER_WITH_RAISERROR = 4064;
// SET of ARITH_OVERFLOW or NUMERIC_TRUNCATION
//   set_statement (528): 0 SET, 1 name, 2 ARITH_OVERFLOW, 3 on_off
//   set_statement (529): 0 SET, 1 name, 2 NUMERIC_TRUNCATION, 3 on_off
inline constexpr Kind NK_S10_SET_OF_ARITH_OVERFLOW_OR_NUMERIC_TRUNCATION = 4065;
// SET CURSOR ROWS
//   set_statement (530): 0 SET, 1 CURSOR, 2 ROWS, 3 integer_constant, 4 FOR, 5 cursor_name
//   set_statement (531): 0 SET, 1 CURSOR, 2 ROWS, 3 variable, 4 FOR, 5 cursor_name
inline constexpr Kind NK_S10_SET_CURSOR_ROWS = 4066;
// SET IDENTITY_INSERT
//   set_statement (532): 0 SET, 1 IDENTITY_INSERT, 2 object_reference, 3 on_off
inline constexpr Kind NK_S10_SET_IDENTITY_INSERT = 4067;
// SET ROLE
//   set_statement (533): 0 SET, 1 ROLE, 2 string_constant, 3 on_off
inline constexpr Kind NK_S10_SET_ROLE = 4068;
// SET TRANSACTION ISOLATION LEVEL number
//   set_statement (534): 0 SET, 1 tran_keyword, 2 ISOLATION, 3 LEVEL, 4 integer_constant
inline constexpr Kind NK_S10_SET_TRANSACTION_ISOLATION_LEVEL_NUMBER = 4069;
// SET CLOSE ON ENDTRAN
//   set_statement (535): 0 SET, 1 CLOSE, 2 ON, 3 ENDTRAN, 4 on_off
inline constexpr Kind NK_S10_SET_CLOSE_ON_ENDTRAN = 4070;
// SHUTDOWN of a named server
//   shutdown_statement (569): 0 SHUTDOWN, 1 name, 2 with_option_opt
inline constexpr Kind NK_S10_SHUTDOWN_OF_A_NAMED_SERVER = 4071;
// WHERE CURRENT OF
//   where_clause_opt (256): 0 WHERE, 1 CURRENT, 2 OF, 3 cursor_name
inline constexpr Kind NK_S10_WHERE_CURRENT_OF = 4072;
// ALTER TABLE PARTITION
//   alter_table_statement (697): 0 ALTER, 1 TABLE, 2 altered_table, 3 PARTITION, 4 integer_constant
inline constexpr Kind NK_S10_ALTER_TABLE_PARTITION = 5001;
// ALTER TABLE UNPARTITION
//   alter_table_statement (698): 0 ALTER, 1 TABLE, 2 altered_table, 3 UNPARTITION
inline constexpr Kind NK_S10_ALTER_TABLE_UNPARTITION = 5002;
// AT ISOLATION clause
//   isolation_clause_opt (277): 0 isolation_clause
inline constexpr Kind NK_S10_AT_ISOLATION_CLAUSE = 5003;
// CREATE TABLE WITH MAX_ROWS_PER_PAGE
//   create_table_statement (445): 0 CREATE, 1 TABLE, 2 created_object, 3 '(', 4 table_element_list, 5 ')', 6
//       max_rows_option, 7 segment_opt
//   create_table_statement (446): 0 CREATE, 1 TABLE, 2 created_object, 3 '(', 4 table_element_list, 5 ',', 6
//   ')', 7
//       max_rows_option, 8 segment_opt
inline constexpr Kind NK_S10_CREATE_TABLE_WITH_MAX_ROWS_PER_PAGE = 5004;
// table reference with an index hint
//   table_reference (245): 0 table_name, 1 correlation_opt, 2 index_hint, 3 shared_opt
inline constexpr Kind NK_S10_TABLE_REFERENCE_WITH_AN_INDEX_HINT = 5005;
// table reference with an index hint and HOLDLOCK
//   table_reference (246): 0 table_name, 1 correlation_opt, 2 index_hint, 3 HOLDLOCK, 4 shared_opt
inline constexpr Kind NK_S10_TABLE_REFERENCE_WITH_AN_INDEX_HINT_AND_HOLDLOCK = 5006;
// table reference with an index hint and NOHOLDLOCK
//   table_reference (247): 0 table_name, 1 correlation_opt, 2 index_hint, 3 NOHOLDLOCK, 4 shared_opt
inline constexpr Kind NK_S10_TABLE_REFERENCE_WITH_AN_INDEX_HINT_AND_NOHOLDLOCK = 5007;
// ONLINE DATABASE
//   online_database_statement (815): 0 ONLINE, 1 DATABASE, 2 database_name
//   online_database_statement (816): 0 ONLINE, 1 DATABASE, 2 string_constant
inline constexpr Kind NK_S10_ONLINE_DATABASE = 5008;
// READTEXT AT ISOLATION
//   readtext_statement (606): 0 READTEXT, 1 column_reference, 2 text_pointer, 3 integer_argument, 4
//       integer_argument, 5 using_opt, 6 isolation_clause
inline constexpr Kind NK_S10_READTEXT_AT_ISOLATION = 5009;
// READTEXT HOLDLOCK AT ISOLATION
//   readtext_statement (607): 0 READTEXT, 1 column_reference, 2 text_pointer, 3 integer_argument, 4
//       integer_argument, 5 HOLDLOCK, 6 using_opt, 7 isolation_clause
inline constexpr Kind NK_S10_READTEXT_HOLDLOCK_AT_ISOLATION = 5010;
// SET TABLE COUNT
//   set_statement (537): 0 SET, 1 TABLE, 2 COUNT, 3 integer_constant
inline constexpr Kind NK_S10_SET_TABLE_COUNT = 5011;
// SET TRANSACTION ISOLATION LEVEL READ name
//   set_statement (539): 0 SET, 1 tran_keyword, 2 ISOLATION, 3 LEVEL, 4 READ, 5 name
inline constexpr Kind NK_S10_SET_TRANSACTION_ISOLATION_LEVEL_READ_NAME = 5012;
// SET TRANSACTION ISOLATION LEVEL name
//   set_statement (540): 0 SET, 1 tran_keyword, 2 ISOLATION, 3 LEVEL, 4 name
inline constexpr Kind NK_S10_SET_TRANSACTION_ISOLATION_LEVEL_NAME = 5013;
// SET ROWCOUNT of a variable
//   set_statement (541): 0 SET, 1 ROWCOUNT, 2 variable
inline constexpr Kind NK_S10_SET_ROWCOUNT_OF_A_VARIABLE = 5014;
// ONLINE DATABASE statement
//   plain_statement (94): 0 online_database_statement
inline constexpr Kind NK_S10_ONLINE_DATABASE_STATEMENT = 30049;
// ROLLBACK TRIGGER statement
//   plain_statement (103): 0 rollback_trigger_statement
inline constexpr Kind NK_S10_ROLLBACK_TRIGGER_STATEMENT = 30059;

}  // namespace node_kinds
