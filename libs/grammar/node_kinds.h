// Node kinds: the labels the reduce actions of the T-SQL grammars (m60 and
// s10) give to the nodes they build. A construct both grammars know has the
// same code in both; nodes without a kind of their own are ABSTRACT (the
// tree manager's 0x80000001), and the p23 grammar labels every node
// ABSTRACT. The codes only the s10 grammar writes live with that grammar.
//
// Each code lists the productions that build it (nonterminal and rule
// number) and the order of its sons, numbered from 0. A son is a leaf, a
// node, a list, or null where an optional part is absent; a mid-rule marker
// never takes a son position. Every statement node has exactly one son, the
// statement's own tree.
#pragma once

#include <cstdint>

#include "tree/arbor.h"

namespace node_kinds {

using Kind = int32_t;

inline constexpr Kind NK_ABSTRACT = ABSTRACT;

// ---------------------------------------------------------------------------
// Clauses and statement bodies (both T-SQL grammars)

// AVG aggregate
//   aggregate_call (199): 0 AVG, 1 '(', 2 set_quantifier_opt, 3 expression, 4 ')'
inline constexpr Kind NK_AVG_AGGREGATE = 2001;
// COUNT of an expression
//   aggregate_call (202): 0 COUNT, 1 '(', 2 set_quantifier_opt, 3 expression, 4 ')'
inline constexpr Kind NK_COUNT_OF_AN_EXPRESSION = 2002;
// COUNT(*)
//   aggregate_call (203): 0 COUNT, 1 '(', 2 '*', 3 ')'
inline constexpr Kind NK_COUNT_STAR = 2003;
// MAX aggregate
//   aggregate_call (200): 0 MAX, 1 '(', 2 set_quantifier_opt, 3 expression, 4 ')'
inline constexpr Kind NK_MAX_AGGREGATE = 2004;
// MIN aggregate
//   aggregate_call (201): 0 MIN, 1 '(', 2 set_quantifier_opt, 3 expression, 4 ')'
inline constexpr Kind NK_MIN_AGGREGATE = 2005;
// SUM aggregate
//   aggregate_call (198): 0 SUM, 1 '(', 2 set_quantifier_opt, 3 expression, 4 ')'
inline constexpr Kind NK_SUM_AGGREGATE = 2006;
// BEGIN ... END block
//   block (117): 0 begin_keyword, 1 statement_list, 2 end_keyword
inline constexpr Kind NK_BEGIN_END_BLOCK = 2010;
// BEGIN of a block
//   begin_keyword (115): 0 BEGIN
inline constexpr Kind NK_BEGIN_OF_A_BLOCK = 2011;
// END of a block
//   end_keyword (116): 0 END
inline constexpr Kind NK_END_OF_A_BLOCK = 2012;
// BREAK
//   break_statement (121): 0 BREAK
inline constexpr Kind NK_BREAK = 2013;
// CHECKPOINT
//   checkpoint_statement (123): 0 CHECKPOINT
inline constexpr Kind NK_CHECKPOINT = 2014;
// CONTINUE
//   continue_statement (122): 0 CONTINUE
inline constexpr Kind NK_CONTINUE = 2015;
// CREATE DEFAULT
//   create_default_statement (581): 0 CREATE, 1 DEFAULT, 2 object_name, 3 AS, 4 expression
inline constexpr Kind NK_CREATE_DEFAULT = 2016;
// CREATE INDEX
//   create_index_statement (583): 0 CREATE, 1 index_kind, 2 INDEX, 3 name, 4 ON, 5 indexed_table, 6 '(', 7
//   column_name_list, 8 ')', 9 index_options_opt, 10 segment_opt
inline constexpr Kind NK_CREATE_INDEX = 2017;
// CREATE PROC with a number
//   create_procedure_statement (540): 0 CREATE, 1 PROC, 2 object_name, 3 ';', 4 integer_constant, 5
//   parameter_declarations_opt, 6 procedure_options_opt, 7 AS, 8 statement_list
inline constexpr Kind NK_CREATE_PROC_WITH_A_NUMBER = 2018;
// CREATE PROC
//   create_procedure_statement (542): 0 CREATE, 1 PROC, 2 object_name, 3 parameter_declarations_opt, 4
//   procedure_options_opt, 5 AS, 6 statement_list
inline constexpr Kind NK_CREATE_PROC = 2019;
// CREATE PROCEDURE with a number
//   create_procedure_statement (541): 0 CREATE, 1 PROCEDURE, 2 object_name, 3 ';', 4 integer_constant, 5
//   parameter_declarations_opt, 6 procedure_options_opt, 7 AS, 8 statement_list
inline constexpr Kind NK_CREATE_PROCEDURE_WITH_A_NUMBER = 2020;
// CREATE PROCEDURE
//   create_procedure_statement (543): 0 CREATE, 1 PROCEDURE, 2 object_name, 3 parameter_declarations_opt, 4
//   procedure_options_opt, 5 AS, 6 statement_list
inline constexpr Kind NK_CREATE_PROCEDURE = 2021;
// CREATE RULE
//   create_rule_statement (582): 0 CREATE, 1 RULE, 2 object_name, 3 AS, 4 search_condition
inline constexpr Kind NK_CREATE_RULE = 2022;
// CONVERT
//   function_call (185): 0 CONVERT, 1 '(', 2 datatype, 3 ',', 4 expression, 5 ')'
inline constexpr Kind NK_CONVERT = 2026;
// CONVERT with a style
//   function_call (186): 0 CONVERT, 1 '(', 2 datatype, 3 ',', 4 expression, 5 ',', 6 expression, 7 ')'
inline constexpr Kind NK_CONVERT_WITH_A_STYLE = 2027;
// DECLARE of variables
//   declare_statement (607): 0 DECLARE, 1 variable_declaration_list
inline constexpr Kind NK_DECLARE_OF_VARIABLES = 2030;
// DELETE without FROM
//   delete_statement (496): 0 DELETE, 1 delete_table, 2 from_clause_opt, 3 where_clause_opt
inline constexpr Kind NK_DELETE_WITHOUT_FROM = 2031;
// DELETE FROM
//   delete_statement (495): 0 DELETE, 1 FROM, 2 delete_table, 3 from_clause_opt, 4 where_clause_opt
inline constexpr Kind NK_DELETE_FROM = 2032;
// DISK command
//   disk_statement (497): 0 DISK, 1 name
inline constexpr Kind NK_DISK_COMMAND = 2033;
// DISK command with options
//   disk_statement (498): 0 DISK, 1 name, 2 disk_option_list
inline constexpr Kind NK_DISK_COMMAND_WITH_OPTIONS = 2034;
// DROP DEFAULT
//   drop_default_statement (508): 0 DROP, 1 DEFAULT, 2 default_name_list
inline constexpr Kind NK_DROP_DEFAULT = 2035;
// DROP INDEX
//   drop_index_statement (511): 0 DROP, 1 INDEX, 2 index_name_list
inline constexpr Kind NK_DROP_INDEX = 2036;
// DROP PROC
//   drop_procedure_statement (514): 0 DROP, 1 PROC, 2 procedure_name_list
inline constexpr Kind NK_DROP_PROC = 2037;
// DROP PROCEDURE
//   drop_procedure_statement (515): 0 DROP, 1 PROCEDURE, 2 procedure_name_list
inline constexpr Kind NK_DROP_PROCEDURE = 2038;
// DROP RULE
//   drop_rule_statement (518): 0 DROP, 1 RULE, 2 rule_name_list
inline constexpr Kind NK_DROP_RULE = 2039;
// DROP TABLE
//   drop_table_statement (521): 0 DROP, 1 TABLE, 2 table_name_list
inline constexpr Kind NK_DROP_TABLE = 2040;
// DROP TRIGGER
//   drop_trigger_statement (527): 0 DROP, 1 TRIGGER, 2 trigger_name_list
inline constexpr Kind NK_DROP_TRIGGER = 2041;
// DROP VIEW
//   drop_view_statement (524): 0 DROP, 1 VIEW, 2 view_name_list
inline constexpr Kind NK_DROP_VIEW = 2042;
// EXEC of a procedure
//   execute_statement (449): 0 exec_keyword, 1 procedure_target, 2 with_option_opt
inline constexpr Kind NK_EXEC_OF_A_PROCEDURE = 2045;
// EXEC of a procedure with a return variable
//   execute_statement (450): 0 exec_keyword, 1 variable, 2 '=', 3 procedure_target, 4 with_option_opt
inline constexpr Kind NK_EXEC_OF_A_PROCEDURE_WITH_A_RETURN_VARIABLE = 2046;
// actual parameter by value
//   parameter (483): 0 parameter_value
inline constexpr Kind NK_ACTUAL_PARAMETER_BY_VALUE = 2047;
// OUT parameter
//   parameter (484): 0 variable, 1 name
inline constexpr Kind NK_OUT_PARAMETER = 2048;
// OUTPUT parameter
//   parameter (484): 0 variable, 1 name
inline constexpr Kind NK_OUTPUT_PARAMETER = 2049;
// named parameter by value
//   parameter (486): 0 variable, 1 '=', 2 parameter_value
inline constexpr Kind NK_NAMED_PARAMETER_BY_VALUE = 2050;
// named OUT parameter
//   parameter (485): 0 variable, 1 '=', 2 variable, 3 name
inline constexpr Kind NK_NAMED_OUT_PARAMETER = 2051;
// named OUTPUT parameter
//   parameter (485): 0 variable, 1 '=', 2 variable, 3 name
inline constexpr Kind NK_NAMED_OUTPUT_PARAMETER = 2052;
// parameter followed by another word
//   parameter (484): 0 variable, 1 name
inline constexpr Kind NK_PARAMETER_FOLLOWED_BY_ANOTHER_WORD = 2053;
// named parameter followed by another word
//   parameter (485): 0 variable, 1 '=', 2 variable, 3 name
inline constexpr Kind NK_NAMED_PARAMETER_FOLLOWED_BY_ANOTHER_WORD = 2054;
// EXECUTE of a procedure
//   execute_statement (451): 0 execute_keyword, 1 procedure_target, 2 with_option_opt
inline constexpr Kind NK_EXECUTE_OF_A_PROCEDURE = 2055;
// EXECUTE of a procedure with a return variable
//   execute_statement (452): 0 execute_keyword, 1 variable, 2 '=', 3 procedure_target, 4 with_option_opt
inline constexpr Kind NK_EXECUTE_OF_A_PROCEDURE_WITH_A_RETURN_VARIABLE = 2056;
// FROM clause
//   from_clause_opt (318): 0 FROM, 1 table_reference_list
inline constexpr Kind NK_FROM_CLAUSE = 2060;
// GOTO
//   goto_statement (655): 0 GOTO, 1 name
inline constexpr Kind NK_GOTO = 2061;
// GROUP BY
//   group_by_opt (297): 0 GROUP, 1 BY, 2 group_by_list, 3 group_by_with_opt
inline constexpr Kind NK_GROUP_BY = 2073;
// GROUP BY ALL
//   group_by_opt (298): 0 GROUP, 1 BY, 2 ALL, 3 group_by_list
inline constexpr Kind NK_GROUP_BY_ALL = 2074;
// HAVING clause
//   having_opt (303): 0 HAVING, 1 search_condition
inline constexpr Kind NK_HAVING_CLAUSE = 2075;
// IF
//   if_statement (118): 0 IF, 1 search_condition, 2 statement
inline constexpr Kind NK_IF = 2077;
// IF ... ELSE
//   if_statement (119): 0 IF, 1 search_condition, 2 statement, 3 ELSE, 4 statement
inline constexpr Kind NK_IF_ELSE = 2078;
// INSERT ... SELECT
//   insert_statement (412): 0 INSERT, 1 insert_table, 2 insert_columns_opt, 3 select_statement
inline constexpr Kind NK_INSERT_SELECT = 2079;
// INSERT with columns and a parenthesised SELECT
//   insert_statement (413): 0 INSERT, 1 insert_table, 2 '(', 3 column_reference_list, 4 ')', 5 '(', 6
//   select_statement, 7 ')'
inline constexpr Kind NK_INSERT_WITH_COLUMNS_AND_A_PARENTHESISED_SELECT = 2080;
// INSERT INTO ... SELECT
//   insert_statement (415): 0 INSERT, 1 INTO, 2 insert_table, 3 insert_columns_opt, 4 select_statement
inline constexpr Kind NK_INSERT_INTO_SELECT = 2081;
// INSERT INTO with columns and a parenthesised SELECT
//   insert_statement (416): 0 INSERT, 1 INTO, 2 insert_table, 3 '(', 4 column_reference_list, 5 ')', 6 '(', 7
//   select_statement, 8 ')'
inline constexpr Kind NK_INSERT_INTO_WITH_COLUMNS_AND_A_PARENTHESISED_SELECT = 2082;
// INSERT INTO ... VALUES
//   insert_statement (417): 0 INSERT, 1 INTO, 2 insert_table, 3 insert_columns_opt, 4 VALUES, 5 '(', 6
//   value_list, 7 ')'
inline constexpr Kind NK_INSERT_INTO_VALUES = 2083;
// INSERT ... VALUES
//   insert_statement (414): 0 INSERT, 1 insert_table, 2 insert_columns_opt, 3 VALUES, 4 '(', 5 value_list, 6
//   ')'
inline constexpr Kind NK_INSERT_VALUES = 2084;
// SELECT INTO target
//   into_clause_opt (363): 0 INTO, 1 insert_table
inline constexpr Kind NK_SELECT_INTO_TARGET = 2085;
// KILL
//   kill_statement (653): 0 KILL, 1 integer_constant
inline constexpr Kind NK_KILL = 2086;
// label definition
//   label_statement (654): 0 LABEL, 1 ':'
inline constexpr Kind NK_LABEL_DEFINITION = 2087;
// procedure call without EXEC opening a batch
//   bare_procedure_call (46): 0 procedure_call, 1 with_option_opt
inline constexpr Kind NK_PROCEDURE_CALL_WITHOUT_EXEC_OPENING_A_BATCH = 2088;
// procedure call without EXEC with a return variable
//   bare_procedure_call (47): 0 variable, 1 '=', 2 procedure_call, 3 with_option_opt
inline constexpr Kind NK_PROCEDURE_CALL_WITHOUT_EXEC_WITH_A_RETURN_VARIABLE = 2089;
// ORDER BY item
//   order_item (395): 0 expression, 1 order_direction_opt
inline constexpr Kind NK_ORDER_BY_ITEM = 2090;
// parenthesised expression or search condition
//   parenthesized_expression (163): 0 '(', 1 expression, 2 ')'
//   parenthesized_condition (230): 0 '(', 1 search_condition, 2 ')'
inline constexpr Kind NK_PARENTHESISED_EXPRESSION_OR_SEARCH_CONDITION = 2091;
// PRINT of a string
//   print_statement (656): 0 PRINT, 1 string_constant
inline constexpr Kind NK_PRINT_OF_A_STRING = 2092;
// PRINT of a variable
//   print_statement (657): 0 PRINT, 1 variable
inline constexpr Kind NK_PRINT_OF_A_VARIABLE = 2093;
// parameter declaration
//   parameter_declaration (554): 0 variable, 1 datatype
inline constexpr Kind NK_PARAMETER_DECLARATION = 2096;
// parameter declaration with OUTPUT word
//   parameter_declaration (555): 0 variable, 1 datatype, 2 name
inline constexpr Kind NK_PARAMETER_DECLARATION_WITH_OUTPUT_WORD = 2097;
// parameter declaration with a default
//   parameter_declaration (556): 0 variable, 1 datatype, 2 '=', 3 literal_value
inline constexpr Kind NK_PARAMETER_DECLARATION_WITH_A_DEFAULT = 2098;
// parameter declaration with a default and OUTPUT word
//   parameter_declaration (557): 0 variable, 1 datatype, 2 '=', 3 literal_value, 4 name
inline constexpr Kind NK_PARAMETER_DECLARATION_WITH_A_DEFAULT_AND_OUTPUT_WORD = 2099;
// parameter declaration list
//   parameter_declarations_opt (549): 0 '(', 1 parameter_declaration_list, 2 ')'
//   parameter_declarations_opt (550): 0 parameter_declaration_list
inline constexpr Kind NK_PARAMETER_DECLARATION_LIST = 2100;
// procedure name and parameters
//   procedure_call (461): 0 object_name, 1 parameters_opt
inline constexpr Kind NK_PROCEDURE_NAME_AND_PARAMETERS = 2101;
// procedure name with a number and parameters
//   procedure_call (462): 0 object_name, 1 ';', 2 integer_constant, 3 parameters_opt
inline constexpr Kind NK_PROCEDURE_NAME_WITH_A_NUMBER_AND_PARAMETERS = 2102;
// procedure given by a variable, and parameters
//   procedure_target (464): 0 variable, 1 parameters_opt
inline constexpr Kind NK_PROCEDURE_GIVEN_BY_A_VARIABLE_AND_PARAMETERS = 2103;
// procedure given by a variable with a number, and parameters
//   procedure_target (465): 0 variable, 1 ';', 2 integer_constant, 3 parameters_opt
inline constexpr Kind NK_PROCEDURE_GIVEN_BY_A_VARIABLE_WITH_A_NUMBER_AND_PARAMETERS = 2104;
// star of a select list
//   star (280): 0 '*'
inline constexpr Kind NK_STAR_OF_A_SELECT_LIST = 2105;
// qualified star
//   star_reference (277): 0 '.', 1 star_reference
//   star_reference (278): 0 name, 1 '.', 2 star_reference
inline constexpr Kind NK_QUALIFIED_STAR = 2106;
// RAISERROR, old form
//   raiserror_statement (658): 0 RAISERROR, 1 integer_argument, 2 string_constant
//   raiserror_statement (659): 0 RAISERROR, 1 integer_argument, 2 variable
inline constexpr Kind NK_RAISERROR_OLD_FORM = 2107;
// RECONFIGURE
//   reconfigure_statement (683): 0 RECONFIGURE, 1 with_option_opt
inline constexpr Kind NK_RECONFIGURE = 2111;
// RETURN
//   return_statement (611): 0 RETURN
inline constexpr Kind NK_RETURN = 2112;
// RETURN of a value
//   return_statement (612): 0 RETURN, 1 expression
inline constexpr Kind NK_RETURN_OF_A_VALUE = 2113;
// SELECT query
//   select_statement (362): 0 SELECT, 1 set_quantifier_opt, 2 select_list, 3 into_clause_opt, 4
//   from_clause_opt, 5 where_clause_opt, 6 group_by_opt, 7 having_opt, 8 union_clause_opt, 9 order_by_opt, 10
//   compute_opt, 11 for_clause_opt, 12 empty
inline constexpr Kind NK_SELECT_QUERY = 2118;
// select item
//   select_item (376): 0 star_reference
//   select_item (377): 0 expression
inline constexpr Kind NK_SELECT_ITEM = 2119;
// select item with a string alias
//   select_item (378): 0 expression, 1 string_constant
inline constexpr Kind NK_SELECT_ITEM_WITH_A_STRING_ALIAS = 2120;
// select item with a name alias
//   select_item (379): 0 expression, 1 name
inline constexpr Kind NK_SELECT_ITEM_WITH_A_NAME_ALIAS = 2121;
// select item string alias = expression
//   select_item (380): 0 string_constant, 1 '=', 2 expression
inline constexpr Kind NK_SELECT_ITEM_STRING_ALIAS_EXPRESSION = 2122;
// select item name alias = expression
//   select_item (381): 0 name, 1 '=', 2 expression
inline constexpr Kind NK_SELECT_ITEM_NAME_ALIAS_EXPRESSION = 2123;
// select item AS string alias
//   select_item (385): 0 expression, 1 AS, 2 string_constant
inline constexpr Kind NK_SELECT_ITEM_AS_STRING_ALIAS = 2124;
// select item AS name alias
//   select_item (387): 0 expression, 1 AS, 2 name
inline constexpr Kind NK_SELECT_ITEM_AS_NAME_ALIAS = 2125;
// select item variable assignment
//   select_item (382): 0 variable, 1 '=', 2 expression
inline constexpr Kind NK_SELECT_ITEM_VARIABLE_ASSIGNMENT = 2126;
// select item IDENTITY function for SELECT INTO
//   select_item (383): 0 name, 1 '=', 2 IDENTITY, 3 '(', 4 datatype, 5 ',', 6 operand, 7 ',', 8 operand, 9
//   ')'
inline constexpr Kind NK_SELECT_ITEM_IDENTITY_FUNCTION_FOR_SELECT_INTO = 2128;
// SET options ON or OFF
//   set_statement (613): 0 SET, 1 set_option_list, 2 on_off
inline constexpr Kind NK_SET_OPTIONS_ON_OR_OFF = 2129;
// SET TEXTSIZE
//   set_statement (618): 0 SET, 1 TEXTSIZE, 2 integer_constant
inline constexpr Kind NK_SET_TEXTSIZE = 2130;
// SET option values
//   set_statement (614): 0 SET, 1 set_value_list
inline constexpr Kind NK_SET_OPTION_VALUES = 2131;
// SET OFFSETS
//   set_statement (615): 0 SET, 1 OFFSETS, 2 offsets_list, 3 on_off
inline constexpr Kind NK_SET_OFFSETS = 2136;
// SET ROWCOUNT
//   set_statement (616): 0 SET, 1 ROWCOUNT, 2 integer_constant
inline constexpr Kind NK_SET_ROWCOUNT = 2137;
// SET STATISTICS
//   set_statement (617): 0 SET, 1 STATISTICS, 2 statistics_list, 3 on_off
inline constexpr Kind NK_SET_STATISTICS = 2138;
// SETUSER without a user
//   setuser_statement (649): 0 SETUSER
inline constexpr Kind NK_SETUSER_WITHOUT_A_USER = 2139;
// SHUTDOWN
//   shutdown_statement (652): 0 SHUTDOWN, 1 with_option_opt
inline constexpr Kind NK_SHUTDOWN = 2141;
// SELECT of a subquery
//   subquery_select (268): 0 SELECT, 1 set_quantifier_opt, 2 subquery_select_list, 3 from_clause_opt, 4
//   where_clause_opt, 5 group_by_opt, 6 having_opt
inline constexpr Kind NK_SELECT_OF_A_SUBQUERY = 2143;
// correlation name
//   correlation (348): 0 name
inline constexpr Kind NK_CORRELATION_NAME = 2144;
// FROM table name
//   table_name (326): 0 from_table
inline constexpr Kind NK_FROM_TABLE_NAME = 2145;
// UPDATE(column) in a trigger condition
//   update_predicate (246): 0 UPDATE, 1 '(', 2 column_name, 3 ')'
inline constexpr Kind NK_UPDATE_COLUMN_IN_A_TRIGGER_CONDITION = 2146;
// trigger on DELETE
//   trigger_action (536): 0 DELETE
inline constexpr Kind NK_TRIGGER_ON_DELETE = 2147;
// trigger on INSERT
//   trigger_action (534): 0 INSERT
inline constexpr Kind NK_TRIGGER_ON_INSERT = 2148;
// trigger on UPDATE
//   trigger_action (535): 0 UPDATE
inline constexpr Kind NK_TRIGGER_ON_UPDATE = 2149;
// trigger table
//   trigger_table (531): 0 object_name
inline constexpr Kind NK_TRIGGER_TABLE = 2150;
// TRUNCATE TABLE
//   truncate_statement (580): 0 TRUNCATE, 1 TABLE, 2 object_name
inline constexpr Kind NK_TRUNCATE_TABLE = 2151;
// SELECT of a cursor or UNION operand
//   union_term (373): 0 SELECT, 1 set_quantifier_opt, 2 select_list, 3 from_clause_opt, 4 where_clause_opt, 5
//   group_by_opt, 6 having_opt
inline constexpr Kind NK_SELECT_OF_A_CURSOR_OR_UNION_OPERAND = 2152;
// UPDATE
//   update_statement (487): 0 UPDATE, 1 update_table, 2 SET, 3 assignment_list, 4 from_clause_opt, 5
//   where_clause_opt
inline constexpr Kind NK_UPDATE = 2153;
// UPDATE STATISTICS
//   update_statistics_statement (736): 0 UPDATE, 1 STATISTICS, 2 object_reference
inline constexpr Kind NK_UPDATE_STATISTICS = 2154;
// UPDATE STATISTICS of an index
//   update_statistics_statement (737): 0 UPDATE, 1 STATISTICS, 2 object_reference, 3 name
inline constexpr Kind NK_UPDATE_STATISTICS_OF_AN_INDEX = 2155;
// variable declaration
//   variable_declaration (610): 0 variable, 1 datatype
inline constexpr Kind NK_VARIABLE_DECLARATION = 2157;
// query of a view
//   view_query (539): 0 select_statement
inline constexpr Kind NK_QUERY_OF_A_VIEW = 2158;
// WAITFOR DELAY or TIME
//   waitfor_statement (742): 0 WAITFOR, 1 name, 2 string_constant
inline constexpr Kind NK_WAITFOR_DELAY_OR_TIME = 2159;
// WAITFOR ERROREXIT
//   waitfor_statement (743): 0 WAITFOR, 1 ERROREXIT
inline constexpr Kind NK_WAITFOR_ERROREXIT = 2160;
// WAITFOR MIRROREXIT
//   waitfor_statement (745): 0 WAITFOR, 1 MIRROREXIT
inline constexpr Kind NK_WAITFOR_MIRROREXIT = 2161;
// WAITFOR PROCESSEXIT
//   waitfor_statement (744): 0 WAITFOR, 1 PROCESSEXIT
inline constexpr Kind NK_WAITFOR_PROCESSEXIT = 2162;
// WHERE clause
//   where_clause_opt (294): 0 WHERE, 1 search_condition
inline constexpr Kind NK_WHERE_CLAUSE = 2163;
// WHILE
//   while_statement (120): 0 WHILE, 1 search_condition, 2 statement
inline constexpr Kind NK_WHILE = 2164;
// WITH option word
//   with_option_opt (439): 0 WITH, 1 name
//   group_by_with_opt (442): 0 WITH, 1 name
inline constexpr Kind NK_WITH_OPTION_WORD = 2165;
// WRITETEXT
//   writetext_statement (674): 0 WRITETEXT, 1 column_reference, 2 text_pointer, 3 with_option_opt, 4
//   text_data
inline constexpr Kind NK_WRITETEXT = 2166;

// ---------------------------------------------------------------------------
// Lists that carry a kind

// statement list
//   statement_list (50): list: each item statement
//   statement_list (51): 0 statement
inline constexpr Kind NK_STATEMENT_LIST = 3001;
// actual parameter list
//   parameter_list (468): list: the first item, then per item an `ABSTRACT` node of ',', parameter
//   parameter_list (469): 0 parameter
inline constexpr Kind NK_ACTUAL_PARAMETER_LIST = 3002;

// ---------------------------------------------------------------------------
// Constructs of the m60 grammar only

// ALTER TABLE ADD
//   alter_table_statement (756): 0 ALTER, 1 TABLE, 2 altered_table, 3 with_check_opt, 4 ADD, 5
//   table_element_list
inline constexpr Kind NK_ALTER_TABLE_ADD = 4501;
// ALTER TABLE DROP
//   alter_table_statement (757): 0 ALTER, 1 TABLE, 2 altered_table, 3 with_check_opt, 4 DROP, 5
//   dropped_element_list
inline constexpr Kind NK_ALTER_TABLE_DROP = 4502;
// CLOSE cursor
//   close_statement (827): 0 CLOSE, 1 cursor_name
inline constexpr Kind NK_CLOSE_CURSOR = 4503;
// PRIMARY KEY constraint
//   column_constraint_body (795): 0 PRIMARY, 1 KEY, 2 clustering_opt, 3 column_list_opt, 4 fillfactor_opt, 5
//   segment_opt
inline constexpr Kind NK_PRIMARY_KEY_CONSTRAINT = 4504;
// UNIQUE constraint
//   column_constraint_body (796): 0 UNIQUE, 1 clustering_opt, 2 column_list_opt, 3 fillfactor_opt, 4
//   segment_opt
inline constexpr Kind NK_UNIQUE_CONSTRAINT = 4505;
// FOREIGN KEY constraint
//   column_constraint_body (797): 0 FOREIGN, 1 KEY, 2 column_list_opt, 3 references_clause, 4
//   fk_replication_opt
inline constexpr Kind NK_FOREIGN_KEY_CONSTRAINT = 4506;
// REFERENCES constraint
//   column_constraint_body (798): 0 references_clause, 1 fk_replication_opt
inline constexpr Kind NK_REFERENCES_CONSTRAINT = 4507;
// CHECK constraint
//   column_constraint_body (799): 0 CHECK, 1 check_replication_opt, 2 '(', 3 search_condition, 4 ')'
inline constexpr Kind NK_CHECK_CONSTRAINT = 4508;
// DEFAULT constraint
//   column_constraint_body (801): 0 DEFAULT, 1 expression, 2 default_for_opt
inline constexpr Kind NK_DEFAULT_CONSTRAINT = 4509;
// REFERENCES clause
//   references_clause (802): 0 REFERENCES, 1 referenced_table, 2 column_list_opt
inline constexpr Kind NK_REFERENCES_CLAUSE = 4510;
// CREATE TABLE
//   create_table_statement (754): 0 CREATE, 1 TABLE, 2 created_object, 3 '(', 4 table_element_list, 5 ')', 6
//   segment_opt create_table_statement (755): 0 CREATE, 1 TABLE, 2 created_object, 3 '(', 4
//   table_element_list, 5 ',', 6 ')', 7 segment_opt
inline constexpr Kind NK_CREATE_TABLE = 4511;
// CREATE TRIGGER
//   create_trigger_statement (530): 0 CREATE, 1 TRIGGER, 2 object_name, 3 ON, 4 trigger_table, 5
//   with_option_opt, 6 FOR, 7 trigger_action_list, 8 AS, 9 statement_list
inline constexpr Kind NK_CREATE_TRIGGER = 4512;
// CREATE VIEW
//   create_view_statement (537): 0 CREATE, 1 VIEW, 2 created_object, 3 column_list_opt, 4 with_option_opt, 5
//   AS, 6 view_query
inline constexpr Kind NK_CREATE_VIEW = 4513;
// CREATE VIEW WITH CHECK OPTION
//   create_view_statement (538): 0 CREATE, 1 VIEW, 2 created_object, 3 column_list_opt, 4 with_option_opt, 5
//   AS, 6 view_query, 7 WITH, 8 CHECK, 9 OPTION
inline constexpr Kind NK_CREATE_VIEW_WITH_CHECK_OPTION = 4514;
// DBCC
//   dbcc_statement (597): 0 DBCC, 1 name, 2 with_option_opt
inline constexpr Kind NK_DBCC = 4515;
// DBCC with arguments
//   dbcc_statement (598): 0 DBCC, 1 name, 2 '(', 3 dbcc_argument_list, 4 ')', 5 with_option_opt
inline constexpr Kind NK_DBCC_WITH_ARGUMENTS = 4516;
// DEALLOCATE cursor
//   deallocate_statement (828): 0 DEALLOCATE, 1 cursor_name
inline constexpr Kind NK_DEALLOCATE_CURSOR = 4517;
// DECLARE CURSOR
//   declare_cursor_statement (830): 0 DECLARE, 1 cursor_name, 2 cursor_options_opt, 3 CURSOR, 4 FOR, 5
//   union_query, 6 order_by_opt, 7 for_clause_opt
inline constexpr Kind NK_DECLARE_CURSOR = 4518;
// DUMP DATABASE
//   dump_database_statement (893): 0 DUMP, 1 DATABASE, 2 database_name, 3 dump_options_opt
inline constexpr Kind NK_DUMP_DATABASE = 4519;
// DUMP DATABASE TO devices
//   dump_database_statement (894): 0 DUMP, 1 DATABASE, 2 database_name, 3 TO, 4 dump_device_list, 5
//   dump_options_opt
inline constexpr Kind NK_DUMP_DATABASE_TO_DEVICES = 4520;
// DUMP TRANSACTION
//   dump_transaction_statement (888): 0 DUMP, 1 tran_keyword, 2 database_name, 3 dump_options_opt
inline constexpr Kind NK_DUMP_TRANSACTION = 4521;
// DUMP TRANSACTION TO devices
//   dump_transaction_statement (889): 0 DUMP, 1 tran_keyword, 2 database_name, 3 TO, 4 dump_device_list, 5
//   dump_options_opt
inline constexpr Kind NK_DUMP_TRANSACTION_TO_DEVICES = 4522;
// EXEC of a string
//   execute_statement (454): 0 exec_keyword, 1 '(', 2 exec_string_list, 3 ')'
inline constexpr Kind NK_EXEC_OF_A_STRING = 4523;
// EXECUTE of a string
//   execute_statement (453): 0 execute_keyword, 1 '(', 2 exec_string_list, 3 ')'
inline constexpr Kind NK_EXECUTE_OF_A_STRING = 4524;
// function call
//   function_call (182): 0 name, 1 '(', 2 arguments_opt, 3 ')'
//   function_call (183): 0 RIGHT, 1 '(', 2 arguments_opt, 3 ')'
inline constexpr Kind NK_FUNCTION_CALL = 4525;
// function call with a leading comma
//   function_call (184): 0 name, 1 '(', 2 ',', 3 expression_list, 4 ')'
inline constexpr Kind NK_FUNCTION_CALL_WITH_A_LEADING_COMMA = 4526;
// COALESCE
//   function_call (187): 0 COALESCE, 1 '(', 2 expression, 3 ',', 4 expression_list, 5 ')'
inline constexpr Kind NK_COALESCE = 4527;
// NULLIF
//   function_call (188): 0 NULLIF, 1 '(', 2 expression, 3 ',', 4 expression, 5 ')'
inline constexpr Kind NK_NULLIF = 4528;
// niladic function
//   function_call (189): 0 USER
//   function_call (190): 0 CURRENT_USER
//   function_call (191): 0 SESSION_USER
//   function_call (192): 0 SYSTEM_USER
//   function_call (193): 0 CURRENT_TIMESTAMP
inline constexpr Kind NK_NILADIC_FUNCTION = 4529;
// FETCH
//   fetch_statement (836): 0 FETCH, 1 cursor_name
//   fetch_statement (838): 0 FETCH, 1 name, 2 fetch_offset_opt, 3 FROM, 4 cursor_name
inline constexpr Kind NK_FETCH = 4530;
// FETCH INTO
//   fetch_statement (837): 0 FETCH, 1 cursor_name, 2 INTO, 3 fetch_target_list
//   fetch_statement (839): 0 FETCH, 1 name, 2 fetch_offset_opt, 3 FROM, 4 cursor_name, 5 INTO, 6
//   fetch_target_list
inline constexpr Kind NK_FETCH_INTO = 4531;
// FETCH target variable
//   fetch_target (846): 0 variable
inline constexpr Kind NK_FETCH_TARGET_VARIABLE = 4532;
// GRANT ALL ON an object
//   grant_statement (684): 0 GRANT, 1 ALL, 2 ON, 3 object_reference, 4 column_list_opt, 5 grantee_clause, 6
//   grant_option_opt
inline constexpr Kind NK_GRANT_ALL_ON_AN_OBJECT = 4533;
// GRANT privileges ON an object
//   grant_statement (685): 0 GRANT, 1 privilege_list, 2 ON, 3 object_reference, 4 column_list_opt, 5
//   grantee_clause, 6 grant_option_opt
inline constexpr Kind NK_GRANT_PRIVILEGES_ON_AN_OBJECT = 4534;
// GRANT ALL (statements)
//   grant_statement (686): 0 GRANT, 1 ALL, 2 grantee_clause, 3 grant_option_opt
inline constexpr Kind NK_GRANT_ALL_STATEMENTS = 4535;
// GRANT statement privileges
//   grant_statement (687): 0 GRANT, 1 statement_privilege_list, 2 grantee_clause, 3 grant_option_opt
inline constexpr Kind NK_GRANT_STATEMENT_PRIVILEGES = 4536;
// DELETE privilege
//   privilege (711): 0 DELETE, 1 privilege_columns_opt
inline constexpr Kind NK_DELETE_PRIVILEGE = 4537;
// EXEC privilege
//   privilege (713): 0 EXEC, 1 privilege_columns_opt
inline constexpr Kind NK_EXEC_PRIVILEGE = 4538;
// EXECUTE privilege
//   privilege (714): 0 EXECUTE, 1 privilege_columns_opt
inline constexpr Kind NK_EXECUTE_PRIVILEGE = 4539;
// INSERT privilege
//   privilege (712): 0 INSERT, 1 privilege_columns_opt
inline constexpr Kind NK_INSERT_PRIVILEGE = 4540;
// REFERENCES privilege
//   privilege (708): 0 REFERENCES, 1 privilege_columns_opt
inline constexpr Kind NK_REFERENCES_PRIVILEGE = 4541;
// SELECT privilege
//   privilege (710): 0 SELECT, 1 privilege_columns_opt
inline constexpr Kind NK_SELECT_PRIVILEGE = 4542;
// UPDATE privilege
//   privilege (709): 0 UPDATE, 1 privilege_columns_opt
inline constexpr Kind NK_UPDATE_PRIVILEGE = 4543;
// HOLDLOCK hint
//   holdlock_hint (361): 0 HOLDLOCK
inline constexpr Kind NK_HOLDLOCK_HINT = 4544;
// INSERT DEFAULT VALUES
//   insert_statement (419): 0 INSERT, 1 insert_table, 2 insert_columns_opt, 3 DEFAULT, 4 VALUES
inline constexpr Kind NK_INSERT_DEFAULT_VALUES = 4545;
// INSERT INTO DEFAULT VALUES
//   insert_statement (418): 0 INSERT, 1 INTO, 2 insert_table, 3 insert_columns_opt, 4 DEFAULT, 5 VALUES
inline constexpr Kind NK_INSERT_INTO_DEFAULT_VALUES = 4546;
// LOAD DATABASE
//   load_database_statement (895): 0 LOAD, 1 DATABASE, 2 database_name, 3 dump_options_opt
inline constexpr Kind NK_LOAD_DATABASE = 4547;
// LOAD DATABASE FROM devices
//   load_database_statement (896): 0 LOAD, 1 DATABASE, 2 database_name, 3 FROM, 4 dump_device_list, 5
//   dump_options_opt
inline constexpr Kind NK_LOAD_DATABASE_FROM_DEVICES = 4548;
// LOAD of a name FROM devices
//   load_transaction_statement (892): 0 LOAD, 1 name, 2 FROM, 3 dump_device_list
inline constexpr Kind NK_LOAD_OF_A_NAME_FROM_DEVICES = 4549;
// LOAD TRANSACTION
//   load_transaction_statement (890): 0 LOAD, 1 tran_keyword, 2 database_name, 3 dump_options_opt
inline constexpr Kind NK_LOAD_TRANSACTION = 4550;
// LOAD TRANSACTION FROM devices
//   load_transaction_statement (891): 0 LOAD, 1 tran_keyword, 2 database_name, 3 FROM, 4 dump_device_list, 5
//   dump_options_opt
inline constexpr Kind NK_LOAD_TRANSACTION_FROM_DEVICES = 4551;
// OPEN cursor
//   open_statement (847): 0 OPEN, 1 cursor_name
inline constexpr Kind NK_OPEN_CURSOR = 4552;
// FOR READ ONLY
//   for_clause_opt (404): 0 FOR, 1 READ, 2 ONLY, 3 browse_opt
inline constexpr Kind NK_FOR_READ_ONLY = 4553;
// FOR UPDATE
//   for_clause_opt (405): 0 FOR, 1 UPDATE, 2 browse_opt
inline constexpr Kind NK_FOR_UPDATE = 4554;
// FOR UPDATE OF columns
//   for_clause_opt (406): 0 FOR, 1 UPDATE, 2 OF, 3 column_reference_list, 4 browse_opt
inline constexpr Kind NK_FOR_UPDATE_OF_COLUMNS = 4555;
// RAISERROR with a message number
//   raiserror_statement (660): 0 RAISERROR, 1 '(', 2 integer_argument, 3 ',', 4 integer_argument, 5 ',', 6
//   integer_argument, 7 raiserror_arguments_opt, 8 ')', 9 raiserror_with_opt
inline constexpr Kind NK_RAISERROR_WITH_A_MESSAGE_NUMBER = 4556;
// RAISERROR with a message string
//   raiserror_statement (661): 0 RAISERROR, 1 '(', 2 string_constant, 3 ',', 4 integer_argument, 5 ',', 6
//   integer_argument, 7 raiserror_arguments_opt, 8 ')', 9 raiserror_with_opt
inline constexpr Kind NK_RAISERROR_WITH_A_MESSAGE_STRING = 4557;
// READTEXT
//   readtext_statement (672): 0 READTEXT, 1 column_reference, 2 text_pointer, 3 integer_argument, 4
//   integer_argument
inline constexpr Kind NK_READTEXT = 4558;
// READTEXT HOLDLOCK
//   readtext_statement (673): 0 READTEXT, 1 column_reference, 2 text_pointer, 3 integer_argument, 4
//   integer_argument, 5 HOLDLOCK
inline constexpr Kind NK_READTEXT_HOLDLOCK = 4559;
// REVOKE ALL ON an object
//   revoke_statement (694): 0 REVOKE, 1 revoke_grant_option_opt, 2 ALL, 3 ON, 4 object_reference, 5
//   column_list_opt, 6 revokee_clause, 7 cascade_opt
inline constexpr Kind NK_REVOKE_ALL_ON_AN_OBJECT = 4560;
// REVOKE privileges ON an object
//   revoke_statement (695): 0 REVOKE, 1 revoke_grant_option_opt, 2 privilege_list, 3 ON, 4 object_reference,
//   5 column_list_opt, 6 revokee_clause, 7 cascade_opt
inline constexpr Kind NK_REVOKE_PRIVILEGES_ON_AN_OBJECT = 4561;
// REVOKE ALL (statements)
//   revoke_statement (696): 0 REVOKE, 1 revoke_grant_option_opt, 2 ALL, 3 revokee_clause, 4 cascade_opt
inline constexpr Kind NK_REVOKE_ALL_STATEMENTS = 4562;
// REVOKE statement privileges
//   revoke_statement (697): 0 REVOKE, 1 revoke_grant_option_opt, 2 statement_privilege_list, 3
//   revokee_clause, 4 cascade_opt
inline constexpr Kind NK_REVOKE_STATEMENT_PRIVILEGES = 4563;
// SET IDENTITY_INSERT
//   set_statement (619): 0 SET, 1 IDENTITY_INSERT, 2 object_reference, 3 on_off
inline constexpr Kind NK_SET_IDENTITY_INSERT = 4564;
// SET TRANSACTION ISOLATION LEVEL READ ...
//   set_statement (620): 0 SET, 1 tran_keyword, 2 ISOLATION, 3 LEVEL, 4 READ, 5 name
inline constexpr Kind NK_SET_TRANSACTION_ISOLATION_LEVEL_READ = 4565;
// SET TRANSACTION ISOLATION LEVEL REPEATABLE READ
//   set_statement (621): 0 SET, 1 tran_keyword, 2 ISOLATION, 3 LEVEL, 4 REPEATABLE, 5 READ
inline constexpr Kind NK_SET_TRANSACTION_ISOLATION_LEVEL_REPEATABLE_READ = 4566;
// SET TRANSACTION ISOLATION LEVEL SERIALIZABLE
//   set_statement (622): 0 SET, 1 tran_keyword, 2 ISOLATION, 3 LEVEL, 4 SERIALIZABLE
inline constexpr Kind NK_SET_TRANSACTION_ISOLATION_LEVEL_SERIALIZABLE = 4567;
// SETUSER of a string
//   setuser_statement (650): 0 SETUSER, 1 string_constant, 2 with_option_opt
inline constexpr Kind NK_SETUSER_OF_A_STRING = 4568;
// SETUSER of a variable
//   setuser_statement (651): 0 SETUSER, 1 variable, 2 with_option_opt
inline constexpr Kind NK_SETUSER_OF_A_VARIABLE = 4569;
// table reference
//   table_reference (327): 0 table_name, 1 correlation_opt, 2 table_hints_opt
inline constexpr Kind NK_TABLE_REFERENCE = 4570;
// UPDATETEXT with data
//   updatetext_statement (675): 0 UPDATETEXT, 1 column_reference, 2 text_pointer, 3 text_offset, 4
//   text_offset, 5 with_option_opt, 6 text_data
inline constexpr Kind NK_UPDATETEXT_WITH_DATA = 4571;
// UPDATETEXT from another text column
//   updatetext_statement (676): 0 UPDATETEXT, 1 column_reference, 2 text_pointer, 3 text_offset, 4
//   text_offset, 5 with_option_opt, 6 column_reference, 7 text_pointer
inline constexpr Kind NK_UPDATETEXT_FROM_ANOTHER_TEXT_COLUMN = 4572;
// WHERE CURRENT OF
//   where_clause_opt (295): 0 WHERE, 1 CURRENT, 2 OF, 3 cursor_name
inline constexpr Kind NK_WHERE_CURRENT_OF = 4573;
// ALTER TABLE CHECK CONSTRAINT names
//   alter_table_statement (758): 0 ALTER, 1 TABLE, 2 altered_table, 3 with_check_opt, 4 check_keyword, 5
//   CONSTRAINT, 6 constraint_name_list
inline constexpr Kind NK_ALTER_TABLE_CHECK_CONSTRAINT_NAMES = 5501;
// ALTER TABLE CHECK CONSTRAINT ALL
//   alter_table_statement (759): 0 ALTER, 1 TABLE, 2 altered_table, 3 with_check_opt, 4 check_keyword, 5
//   CONSTRAINT, 6 ALL
inline constexpr Kind NK_ALTER_TABLE_CHECK_CONSTRAINT_ALL = 5502;
// ALTER TABLE NOCHECK CONSTRAINT names
//   alter_table_statement (760): 0 ALTER, 1 TABLE, 2 altered_table, 3 with_check_opt, 4 nocheck_keyword, 5
//   CONSTRAINT, 6 constraint_name_list
inline constexpr Kind NK_ALTER_TABLE_NOCHECK_CONSTRAINT_NAMES = 5503;
// ALTER TABLE NOCHECK CONSTRAINT ALL
//   alter_table_statement (761): 0 ALTER, 1 TABLE, 2 altered_table, 3 with_check_opt, 4 nocheck_keyword, 5
//   CONSTRAINT, 6 ALL
inline constexpr Kind NK_ALTER_TABLE_NOCHECK_CONSTRAINT_ALL = 5504;
// CROSS JOIN
//   join (334): 0 CROSS, 1 JOIN, 2 table_name, 3 correlation_opt
inline constexpr Kind NK_CROSS_JOIN = 5505;
// JOIN ... ON
//   join (335): 0 join_type_opt, 1 JOIN, 2 table_name, 3 correlation_opt, 4 ON, 5 search_condition
inline constexpr Kind NK_JOIN_ON = 5506;
// derived table
//   derived_table (330): 0 subquery, 1 correlation
inline constexpr Kind NK_DERIVED_TABLE = 5507;
// DUMP TABLE
//   dump_table_statement (899): 0 DUMP, 1 dump_table_keyword, 2 object_reference, 3 dump_options_opt
inline constexpr Kind NK_DUMP_TABLE = 5508;
// DUMP TABLE TO devices
//   dump_table_statement (900): 0 DUMP, 1 dump_table_keyword, 2 object_reference, 3 TO, 4 dump_device_list, 5
//   dump_options_opt
inline constexpr Kind NK_DUMP_TABLE_TO_DEVICES = 5509;
// DUMP TABLE of a variable
//   dump_table_statement (901): 0 DUMP, 1 dump_table_keyword, 2 variable, 3 dump_options_opt
inline constexpr Kind NK_DUMP_TABLE_OF_A_VARIABLE = 5510;
// DUMP TABLE of a variable TO devices
//   dump_table_statement (902): 0 DUMP, 1 dump_table_keyword, 2 variable, 3 TO, 4 dump_device_list, 5
//   dump_options_opt
inline constexpr Kind NK_DUMP_TABLE_OF_A_VARIABLE_TO_DEVICES = 5511;
// GRANT ALL PRIVILEGES
//   grant_statement (688): 0 GRANT, 1 ALL, 2 PRIVILEGES, 3 column_list_opt, 4 ON, 5 object_reference, 6
//   column_list_opt, 7 grantee_clause, 8 grant_option_opt
inline constexpr Kind NK_GRANT_ALL_PRIVILEGES = 5512;
// GRANT ALL of columns
//   grant_statement (690): 0 GRANT, 1 ALL, 2 '(', 3 column_name_list, 4 ')', 5 ON, 6 object_reference, 7
//   column_list_opt, 8 grantee_clause, 9 grant_option_opt
inline constexpr Kind NK_GRANT_ALL_OF_COLUMNS = 5513;
// INSERT ... EXEC
//   insert_statement (421): 0 INSERT, 1 insert_table, 2 insert_columns_opt, 3 execute_statement
inline constexpr Kind NK_INSERT_EXEC = 5514;
// INSERT INTO ... EXEC
//   insert_statement (423): 0 INSERT, 1 INTO, 2 insert_table, 3 insert_columns_opt, 4 execute_statement
inline constexpr Kind NK_INSERT_INTO_EXEC = 5515;
// LOAD TABLE
//   load_table_statement (897): 0 LOAD, 1 TABLE, 2 database_name, 3 dump_options_opt
inline constexpr Kind NK_LOAD_TABLE = 5516;
// LOAD TABLE FROM devices
//   load_table_statement (898): 0 LOAD, 1 TABLE, 2 database_name, 3 FROM, 4 dump_device_list, 5
//   dump_options_opt
inline constexpr Kind NK_LOAD_TABLE_FROM_DEVICES = 5517;
// parameter declaration = DEFAULT
//   parameter_declaration (558): 0 variable, 1 datatype, 2 '=', 3 DEFAULT
inline constexpr Kind NK_PARAMETER_DECLARATION_DEFAULT = 5518;
// parameter declaration = DEFAULT with OUTPUT word
//   parameter_declaration (559): 0 variable, 1 datatype, 2 '=', 3 DEFAULT, 4 name
inline constexpr Kind NK_PARAMETER_DECLARATION_DEFAULT_WITH_OUTPUT_WORD = 5519;
// REVOKE ALL PRIVILEGES
//   revoke_statement (698): 0 REVOKE, 1 revoke_grant_option_opt, 2 ALL, 3 PRIVILEGES, 4 column_list_opt, 5
//   ON, 6 object_reference, 7 column_list_opt, 8 revokee_clause, 9 grant_option_opt, 10 cascade_opt
inline constexpr Kind NK_REVOKE_ALL_PRIVILEGES = 5520;
// REVOKE ALL of columns
//   revoke_statement (700): 0 REVOKE, 1 revoke_grant_option_opt, 2 ALL, 3 '(', 4 column_name_list, 5 ')', 6
//   ON, 7 object_reference, 8 column_list_opt, 9 revokee_clause, 10 grant_option_opt, 11 cascade_opt
inline constexpr Kind NK_REVOKE_ALL_OF_COLUMNS = 5521;
// SET ROWCOUNT of a variable
//   set_statement (623): 0 SET, 1 ROWCOUNT, 2 variable
inline constexpr Kind NK_SET_ROWCOUNT_OF_A_VARIABLE = 5522;
// subquery
//   in_subquery (248): 0 '(', 1 in_query_union, 2 ')'
//   in_subquery (249): 0 parenthesized_union
//   subquery (251): 0 '(', 1 query_union, 2 ')'
inline constexpr Kind NK_SUBQUERY = 5523;
// UNION of queries
//   in_query_union (253): 0 in_query_union, 1 UNION, 2 query_term
//   in_query_union (255): 0 in_query_union, 1 UNION, 2 ALL, 3 query_term
//   query_union (258): 0 query_union, 1 UNION, 2 query_term
//   query_union (260): 0 query_union, 1 UNION, 2 ALL, 3 query_term
//   parenthesized_union (263): 0 '(', 1 in_subquery, 2 UNION, 3 query_union, 4 ')'
//   parenthesized_union (265): 0 '(', 1 in_subquery, 2 UNION, 3 ALL, 4 query_union, 5 ')'
inline constexpr Kind NK_UNION_OF_QUERIES = 5524;
// correlation name AS
//   correlation (347): 0 AS, 1 name
inline constexpr Kind NK_CORRELATION_NAME_AS = 5525;
// joined table
//   joined_table (331): 0 table_name, 1 correlation_opt, 2 join_list
inline constexpr Kind NK_JOINED_TABLE = 5526;
// RAISERROR WITH options
//   raiserror_with_opt (444): 0 WITH, 1 raiserror_option_list
inline constexpr Kind NK_RAISERROR_WITH_OPTIONS = 5527;

// ---------------------------------------------------------------------------
// Meta-command blocks

// CARTOUCHE meta block
//   cartouche (22): 0 CARTOUCHE, 1 cartouche_body
inline constexpr Kind NK_CARTOUCHE_META_BLOCK = 8001;
// CARTOUCHE WITH CONFIRM meta block
//   cartouche (23): 0 CARTOUCHE, 1 WITH, 2 CONFIRM, 3 cartouche_body
inline constexpr Kind NK_CARTOUCHE_WITH_CONFIRM_META_BLOCK = 8002;

// ---------------------------------------------------------------------------
// Expressions, names and predicates

// arithmetic or bit expression, or a single operand
//   expression (124): 0 expression, 1 '+', 2 operand
//   expression (125): 0 expression, 1 '-', 2 operand
//   expression (126): 0 expression, 1 '&', 2 operand
//   expression (127): 0 expression, 1 '|', 2 operand
//   expression (128): 0 expression, 1 '^', 2 operand
//   expression (129): 0 expression, 1 '*', 2 operand
//   expression (130): 0 expression, 1 '/', 2 operand
//   expression (131): 0 expression, 1 '%', 2 operand
//   expression (132): 0 operand
inline constexpr Kind NK_ARITHMETIC_OR_BIT_EXPRESSION_OR_A_SINGLE_OPERAND = 9001;
// object or column name, dotted or simple
//   column_reference (271): 0 '.', 1 column_reference
//   column_reference (272): 0 column_name
//   column_reference (273): 0 name, 1 '.', 2 column_reference
//   object_name (274): 0 '.', 1 object_name
//   object_name (275): 0 name
//   object_name (276): 0 name, 1 '.', 2 object_name
inline constexpr Kind NK_OBJECT_OR_COLUMN_NAME_DOTTED_OR_SIMPLE = 9100;
// INSERT target table
//   insert_table (281): 0 object_name
inline constexpr Kind NK_INSERT_TARGET_TABLE = 9101;
// FROM table
//   from_table (282): 0 object_name
inline constexpr Kind NK_FROM_TABLE = 9102;
// UPDATE target table
//   update_table (283): 0 object_name
inline constexpr Kind NK_UPDATE_TARGET_TABLE = 9103;
// DELETE target table
//   delete_table (284): 0 object_name
inline constexpr Kind NK_DELETE_TARGET_TABLE = 9104;
// cursor name
//   cursor_name (269): 0 name
inline constexpr Kind NK_CURSOR_NAME = 9105;
// AND
//   search_condition (204): 0 search_condition, 1 AND, 2 search_condition
inline constexpr Kind NK_AND = 9110;
// OR
//   search_condition (205): 0 search_condition, 1 OR, 2 search_condition
inline constexpr Kind NK_OR = 9111;
// NOT
//   search_condition (206): 0 NOT, 1 predicate
inline constexpr Kind NK_NOT = 9112;
// search condition of one predicate
//   search_condition (207): 0 predicate
inline constexpr Kind NK_SEARCH_CONDITION_OF_ONE_PREDICATE = 9113;
// comparison
//   predicate (217): 0 expression, 1 comparison_operator, 2 expression
inline constexpr Kind NK_COMPARISON = 9120;
// comparison with ANY
//   predicate (218): 0 expression, 1 comparison_operator, 2 ANY, 3 subquery
inline constexpr Kind NK_COMPARISON_WITH_ANY = 9121;
// comparison with SOME
//   predicate (219): 0 expression, 1 comparison_operator, 2 SOME, 3 subquery
inline constexpr Kind NK_COMPARISON_WITH_SOME = 9122;
// comparison with ALL
//   predicate (220): 0 expression, 1 comparison_operator, 2 ALL, 3 subquery
inline constexpr Kind NK_COMPARISON_WITH_ALL = 9123;
// EXISTS
//   predicate (221): 0 EXISTS, 1 subquery
inline constexpr Kind NK_EXISTS = 9124;
// TSEQUAL
//   predicate (222): 0 TSEQUAL, 1 '(', 2 expression, 3 ',', 4 expression, 5 ')'
inline constexpr Kind NK_TSEQUAL = 9125;
// outer join by token 278
//   outer_join_predicate (240): 0 expression, 1 OUTER_JOIN_278, 2 expression
inline constexpr Kind NK_OUTER_JOIN_BY_TOKEN_278 = 9126;
// outer join by token 279
//   outer_join_predicate (241): 0 expression, 1 OUTER_JOIN_279, 2 expression
inline constexpr Kind NK_OUTER_JOIN_BY_TOKEN_279 = 9127;
// IN subquery
//   in_predicate (242): 0 expression, 1 IN, 2 in_subquery
inline constexpr Kind NK_IN_SUBQUERY = 9128;
// NOT IN subquery
//   in_predicate (243): 0 expression, 1 NOT, 2 IN, 3 in_subquery
inline constexpr Kind NK_NOT_IN_SUBQUERY = 9129;
// IN list
//   in_predicate (244): 0 expression, 1 IN, 2 '(', 3 expression_list, 4 ')'
inline constexpr Kind NK_IN_LIST = 9130;
// NOT IN list
//   in_predicate (245): 0 expression, 1 NOT, 2 IN, 3 '(', 4 expression_list, 5 ')'
inline constexpr Kind NK_NOT_IN_LIST = 9131;
// LIKE
//   like_predicate (231): 0 expression, 1 LIKE, 2 expression, 3 escape_opt
inline constexpr Kind NK_LIKE = 9134;
// NOT LIKE
//   like_predicate (232): 0 expression, 1 NOT, 2 LIKE, 3 expression, 4 escape_opt
inline constexpr Kind NK_NOT_LIKE = 9135;
// BETWEEN
//   between_predicate (236): 0 expression, 1 BETWEEN, 2 expression, 3 AND, 4 expression
inline constexpr Kind NK_BETWEEN = 9136;
// NOT BETWEEN
//   between_predicate (237): 0 expression, 1 NOT, 2 BETWEEN, 3 expression, 4 AND, 5 expression
inline constexpr Kind NK_NOT_BETWEEN = 9137;
// IS NULL
//   null_predicate (238): 0 expression, 1 IS, 2 NULL
inline constexpr Kind NK_IS_NULL = 9138;
// IS NOT NULL
//   null_predicate (239): 0 expression, 1 IS, 2 NOT, 3 NULL
inline constexpr Kind NK_IS_NOT_NULL = 9139;
// object of a permission, statistics, IDENTITY_INSERT or table dump
//   object_reference (290): 0 object_name
inline constexpr Kind NK_OBJECT_OF_A_PERMISSION_STATISTICS_IDENTITY_INSERT_OR_TABLE_DUMP = 9150;
// referenced table
//   referenced_table (285): 0 object_name
inline constexpr Kind NK_REFERENCED_TABLE = 9151;
// created table or view
//   created_object (286): 0 object_name
inline constexpr Kind NK_CREATED_TABLE_OR_VIEW = 9152;
// altered table
//   altered_table (287): 0 object_name
inline constexpr Kind NK_ALTERED_TABLE = 9153;
// dropped table or view
//   dropped_object (288): 0 object_name
inline constexpr Kind NK_DROPPED_TABLE_OR_VIEW = 9154;
// indexed table
//   indexed_table (289): 0 object_name
inline constexpr Kind NK_INDEXED_TABLE = 9155;

// ---------------------------------------------------------------------------
// Statements and batches, in the alphabetical order of their keywords

// meta-command block
//   meta_block_opt (15): 0 META_BEGIN, 1 meta_commands_opt, 2 META_END
inline constexpr Kind NK_META_COMMAND_BLOCK = 30001;
// batch
//   batch (38): 0 leading_call, 1 statements_opt
//   batch (44): 0 statement_list
inline constexpr Kind NK_BATCH = 30002;
// alter database statement
//   statement (52): 0 alter_database_statement
inline constexpr Kind NK_ALTER_DATABASE_STATEMENT = 30003;
// alter table statement
//   statement (53): 0 alter_table_statement
inline constexpr Kind NK_ALTER_TABLE_STATEMENT = 30004;
// begin transaction statement
//   statement (54): 0 begin_transaction_statement
inline constexpr Kind NK_BEGIN_TRANSACTION_STATEMENT = 30005;
// block
//   statement (55): 0 block
inline constexpr Kind NK_BLOCK = 30006;
// break statement
//   statement (56): 0 break_statement
inline constexpr Kind NK_BREAK_STATEMENT = 30007;
// checkpoint statement
//   statement (57): 0 checkpoint_statement
inline constexpr Kind NK_CHECKPOINT_STATEMENT = 30008;
// close statement
//   statement (58): 0 close_statement
inline constexpr Kind NK_CLOSE_STATEMENT = 30009;
// commit statement
//   statement (59): 0 commit_statement
inline constexpr Kind NK_COMMIT_STATEMENT = 30010;
// continue statement
//   statement (60): 0 continue_statement
inline constexpr Kind NK_CONTINUE_STATEMENT = 30011;
// create database statement
//   statement (61): 0 create_database_statement
inline constexpr Kind NK_CREATE_DATABASE_STATEMENT = 30012;
// CREATE DEFAULT batch
//   batch (39): 0 create_default_statement
inline constexpr Kind NK_CREATE_DEFAULT_BATCH = 30013;
// create index statement
//   statement (62): 0 create_index_statement
inline constexpr Kind NK_CREATE_INDEX_STATEMENT = 30014;
// CREATE PROCEDURE batch
//   batch (40): 0 create_procedure_statement
inline constexpr Kind NK_CREATE_PROCEDURE_BATCH = 30015;
// CREATE RULE batch
//   batch (41): 0 create_rule_statement
inline constexpr Kind NK_CREATE_RULE_BATCH = 30016;
// create schema statement
//   statement (64): 0 create_schema_statement
inline constexpr Kind NK_CREATE_SCHEMA_STATEMENT = 30017;
// create table statement
//   statement (63): 0 create_table_statement
inline constexpr Kind NK_CREATE_TABLE_STATEMENT = 30018;
// CREATE TRIGGER batch
//   batch (42): 0 create_trigger_statement
inline constexpr Kind NK_CREATE_TRIGGER_BATCH = 30019;
// CREATE VIEW batch
//   batch (43): 0 create_view_statement
inline constexpr Kind NK_CREATE_VIEW_BATCH = 30020;
// dbcc statement
//   statement (65): 0 dbcc_statement
inline constexpr Kind NK_DBCC_STATEMENT = 30021;
// deallocate statement
//   statement (66): 0 deallocate_statement
inline constexpr Kind NK_DEALLOCATE_STATEMENT = 30022;
// declare statement
//   statement (67): 0 declare_statement
inline constexpr Kind NK_DECLARE_STATEMENT = 30023;
// declare cursor statement
//   statement (68): 0 declare_cursor_statement
inline constexpr Kind NK_DECLARE_CURSOR_STATEMENT = 30024;
// delete statement
//   statement (69): 0 delete_statement
inline constexpr Kind NK_DELETE_STATEMENT = 30025;
// disk statement
//   statement (70): 0 disk_statement
inline constexpr Kind NK_DISK_STATEMENT = 30026;
// drop database statement
//   statement (71): 0 drop_database_statement
inline constexpr Kind NK_DROP_DATABASE_STATEMENT = 30027;
// drop default statement
//   statement (72): 0 drop_default_statement
inline constexpr Kind NK_DROP_DEFAULT_STATEMENT = 30028;
// drop index statement
//   statement (73): 0 drop_index_statement
inline constexpr Kind NK_DROP_INDEX_STATEMENT = 30029;
// drop procedure statement
//   statement (74): 0 drop_procedure_statement
inline constexpr Kind NK_DROP_PROCEDURE_STATEMENT = 30030;
// drop rule statement
//   statement (75): 0 drop_rule_statement
inline constexpr Kind NK_DROP_RULE_STATEMENT = 30031;
// drop table statement
//   statement (76): 0 drop_table_statement
inline constexpr Kind NK_DROP_TABLE_STATEMENT = 30032;
// drop trigger statement
//   statement (77): 0 drop_trigger_statement
inline constexpr Kind NK_DROP_TRIGGER_STATEMENT = 30033;
// drop view statement
//   statement (78): 0 drop_view_statement
inline constexpr Kind NK_DROP_VIEW_STATEMENT = 30034;
// dump database statement
//   statement (79): 0 dump_database_statement
inline constexpr Kind NK_DUMP_DATABASE_STATEMENT = 30035;
// dump table statement
//   statement (80): 0 dump_table_statement
inline constexpr Kind NK_DUMP_TABLE_STATEMENT = 30036;
// dump transaction statement
//   statement (81): 0 dump_transaction_statement
inline constexpr Kind NK_DUMP_TRANSACTION_STATEMENT = 30037;
// EXECUTE statement or leading procedure call
//   leading_call (45): 0 bare_procedure_call
//   statement (82): 0 execute_statement
inline constexpr Kind NK_EXECUTE_STATEMENT_OR_LEADING_PROCEDURE_CALL = 30038;
// fetch statement
//   statement (83): 0 fetch_statement
inline constexpr Kind NK_FETCH_STATEMENT = 30039;
// goto statement
//   statement (84): 0 goto_statement
inline constexpr Kind NK_GOTO_STATEMENT = 30040;
// grant statement
//   statement (85): 0 grant_statement
inline constexpr Kind NK_GRANT_STATEMENT = 30041;
// if statement
//   statement (86): 0 if_statement
inline constexpr Kind NK_IF_STATEMENT = 30042;
// insert statement
//   statement (87): 0 insert_statement
inline constexpr Kind NK_INSERT_STATEMENT = 30043;
// kill statement
//   statement (88): 0 kill_statement
inline constexpr Kind NK_KILL_STATEMENT = 30044;
// label statement
//   statement (89): 0 label_statement
inline constexpr Kind NK_LABEL_STATEMENT = 30045;
// load database statement
//   statement (90): 0 load_database_statement
inline constexpr Kind NK_LOAD_DATABASE_STATEMENT = 30046;
// load table statement
//   statement (91): 0 load_table_statement
inline constexpr Kind NK_LOAD_TABLE_STATEMENT = 30047;
// load transaction statement
//   statement (92): 0 load_transaction_statement
inline constexpr Kind NK_LOAD_TRANSACTION_STATEMENT = 30048;
// open statement
//   statement (93): 0 open_statement
inline constexpr Kind NK_OPEN_STATEMENT = 30050;
// prepare statement
//   statement (94): 0 prepare_statement
inline constexpr Kind NK_PREPARE_STATEMENT = 30051;
// print statement
//   statement (95): 0 print_statement
inline constexpr Kind NK_PRINT_STATEMENT = 30052;
// raiserror statement
//   statement (96): 0 raiserror_statement
inline constexpr Kind NK_RAISERROR_STATEMENT = 30053;
// readtext statement
//   statement (97): 0 readtext_statement
inline constexpr Kind NK_READTEXT_STATEMENT = 30054;
// reconfigure statement
//   statement (98): 0 reconfigure_statement
inline constexpr Kind NK_RECONFIGURE_STATEMENT = 30055;
// return statement
//   statement (99): 0 return_statement
inline constexpr Kind NK_RETURN_STATEMENT = 30056;
// revoke statement
//   statement (100): 0 revoke_statement
inline constexpr Kind NK_REVOKE_STATEMENT = 30057;
// rollback statement
//   statement (101): 0 rollback_statement
inline constexpr Kind NK_ROLLBACK_STATEMENT = 30058;
// save statement
//   statement (102): 0 save_statement
inline constexpr Kind NK_SAVE_STATEMENT = 30060;
// set statement
//   statement (103): 0 set_statement
inline constexpr Kind NK_SET_STATEMENT = 30061;
// setuser statement
//   statement (104): 0 setuser_statement
inline constexpr Kind NK_SETUSER_STATEMENT = 30062;
// select statement
//   statement (105): 0 select_statement
inline constexpr Kind NK_SELECT_STATEMENT = 30063;
// shutdown statement
//   statement (106): 0 shutdown_statement
inline constexpr Kind NK_SHUTDOWN_STATEMENT = 30064;
// truncate statement
//   statement (107): 0 truncate_statement
inline constexpr Kind NK_TRUNCATE_STATEMENT = 30065;
// update statement
//   statement (108): 0 update_statement
inline constexpr Kind NK_UPDATE_STATEMENT = 30066;
// updatetext statement
//   statement (109): 0 updatetext_statement
inline constexpr Kind NK_UPDATETEXT_STATEMENT = 30067;
// update statistics statement
//   statement (110): 0 update_statistics_statement
inline constexpr Kind NK_UPDATE_STATISTICS_STATEMENT = 30068;
// use statement
//   statement (111): 0 use_statement
inline constexpr Kind NK_USE_STATEMENT = 30069;
// waitfor statement
//   statement (112): 0 waitfor_statement
inline constexpr Kind NK_WAITFOR_STATEMENT = 30070;
// while statement
//   statement (113): 0 while_statement
inline constexpr Kind NK_WHILE_STATEMENT = 30071;
// writetext statement
//   statement (114): 0 writetext_statement
inline constexpr Kind NK_WRITETEXT_STATEMENT = 30072;

}  // namespace node_kinds

// The codes only the s10 grammar writes.
#include "grammar/s10/s10_node_kinds.h"
