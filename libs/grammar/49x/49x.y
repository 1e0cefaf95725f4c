// The 49x grammar: Transact-SQL of 4.9x servers (dialect value 1) as the
// analysis chain reads it. It is the s10 grammar without what only System 10
// servers know: the cursor statements (DECLARE CURSOR, OPEN, FETCH, CLOSE,
// DEALLOCATE), CREATE SCHEMA, ONLINE DATABASE, ROLLBACK TRIGGER and REVOKE
// GRANT OPTION FOR. The constructs the s10 grammar gates on a dialect value
// of 2 or above 3 are refused, since the value here is 1.
//
// GRANT builds 2062 (ALL ON an object), 2063 (privileges ON an object), 2064
// (ALL statements) and 2065 (statement privileges); REVOKE builds 2114 (ALL
// ON an object), 2115 (ALL statements), 2116 (privileges ON an object) and
// 2117 (statement privileges). The object is son 3 of 2062, 2063, 2114 and
// 2116 (a 9150 node over the object's name), as the cross-reference
// searches read it; every other son is placed as in the s10 forms.
//
// Every production carries its rule number as bison numbers it; every empty
// alternative is written %empty and no action sits in the middle of a
// production (markers are empty rules of their own). A text is an optional
// meta-command block, then batches separated by go; or, after a parser-jump
// token, one expression, search condition or SELECT statement.
//
// Conflicts: AND binds tighter than OR, both grouping from the left; the
// shift/reduce conflicts left are resolved by shifting: ELSE belongs to the
// nearest IF. The arithmetic and bit operators share one level and group
// from the left: a + b * c is (a + b) * c.
//
// Statement lists (3001) and EXEC parameter lists (3002) hold as their first
// element the node their one-item rule wraps around the first item.
//
// Dialect gates (they all fail with the value 1): HOLDLOCK and NOHOLDLOCK
// with a number need exactly 2; the index hint, AT ISOLATION, SET TABLE
// COUNT, SET TRANSACTION ISOLATION LEVEL READ name, SET TRANSACTION
// ISOLATION LEVEL name and SET ROWCOUNT of a variable need above 3.
%code top {
#include "grammar/parser_top.h"
}

%define api.value.type {GrammarValue}

%code {
#include "grammar/parser_actions.h"
#include "grammar/49x/alt_node_kinds.h"

using namespace gantry::grammar;
using namespace node_kinds;
}

/* Keywords, with the codes of the shared token table. */
%token BETWEEN 258 AND 259 ELSE 260 NOT 261 OR 262 UNION 265 ADD 284 ALL 285 ALTER 286 ANY 287 AS 288 ASC 289
%token AVG 290 BEGIN 291 BREAK 292 BROWSE 293 BY 295 CHAR_CONVERT 296 CHECKPOINT 297 CLUSTERED 298 COMMIT 299
%token COMPUTE 300 CONFIRM 301 CONTINUE 302 CONVERT 304 COUNT 305 CREATE 306 DATABASE 307 DBCC 308 DECLARE 309
%token DEFAULT 310 DELETE 311 DESC 312 DISK 313 DISTINCT 314 DROP 315 DUMP 317 END 318 ERROREXIT 320 EXEC 322
%token EXECUTE 323 EXISTS 324 FILLFACTOR 326 FOR 327 FROM 328 GOTO 329 GRANT 330 GROUP 331 HAVING 332
%token HOLDLOCK 333 IF 334 IN 335 INDEX 336 INSERT 337 INTO 339 IS 340 KILL 341 LIKE 342 LOAD 344 MAX 345
%token MIN 346 MIRROREXIT 347 NONCLUSTERED 348 NULL 349 OFF 350 OFFSETS 351 ON 352 ORDER 354 PREPARE 359
%token PRINT 360 PROC 361 PROCEDURE 362 PROCESSEXIT 363 PUBLIC 364 RAISERROR 365 READTEXT 366 RECONFIGURE 367
%token RETURN 368 REVOKE 369 ROLLBACK 370 ROWCOUNT 371 RULE 372 SAVE 373 SELECT 374 SET 375 SETUSER 376
%token SHUTDOWN 377 STATISTICS 378 SUM 379 TABLE 381 TEXTSIZE 384 TO 385 TRAN 386 TRANSACTION 387 TRIGGER 388
%token TRUNCATE 389 TSEQUAL 390 UNIQUE 391 UPDATE 392 USE 393 USING 394 VALUES 395 VIEW 396 WAITFOR 397
%token WHERE 398 WHILE 399 WITH 400 WRITETEXT 401 CARTOUCHE 402 MANDATORY 403 META_BEGIN 404 META_END 405
%token OPTIONAL 406 GO 410 ARITH_OVERFLOW 420 AT 421 AUTHORIZATION 422 CASCADE 423 CHECK 424 CLOSE 425
%token CONSTRAINT 426 CURRENT 427 CURSOR 428 DEALLOCATE 429 DOUBLE 430 ENDTRAN 431 ERRORDATA 432 ESCAPE 433
%token FETCH 434 FOREIGN 435 IDENTITY 436 IDENTITY_INSERT 437 ISOLATION 438 KEY 439 LEVEL 440 MIRROR 441
%token NATIONAL 442 NOHOLDLOCK 443 NUMERIC_TRUNCATION 444 OF 445 ONLY 446 OPEN 447 OPTION 448 PRECISION 449
%token PRIMARY 450 PRIVILEGES 451 READ 452 REFERENCES 453 REPLACE 454 ROLE 455 ROWS 456 SCHEMA 457 SHARED 458
%token SOME 459 STRIPE 460 SYB_IDENTITY 461 USER 463 VARYING 465 WORK 466 MAX_ROWS_PER_PAGE 467 ONLINE 468
%token PARTITION 469 UNPARTITION 470

/* Token categories. */
%token IDENTIFIER 274
%token OUTER_JOIN_278 278
%token OUTER_JOIN_279 279
%token JUMP_EXPRESSION 407
%token JUMP_CONDITION 408
%token JUMP_SELECT 409
%token LABEL 412
%token INTEGER 413
%token HEX_CONSTANT 414
%token NUMBER_415 415
%token NUMBER_416 416
%token STRING 417
%token VARIABLE_418 418
%token VARIABLE_419 419

%left OR
%left AND

%expect 1

%start sentence

%%

/* ---- rules 1-50: Sentence, meta-command block, separators and batches ---- */

sentence
    : meta_block_opt separators_opt batch_list separators_opt { BUILD_TREE(NK_ABSTRACT, nullptr); SET_ROOT(); }  /* 1 */
    | meta_block_opt separators_opt                     { BUILD_TREE(NK_ABSTRACT, nullptr); SET_ROOT(); }  /* 2 */
    | JUMP_EXPRESSION expression                        { BUILD_TREE(NK_ABSTRACT, "~1"); SET_ROOT(); }  /* 3 */
    | JUMP_CONDITION search_condition                   { BUILD_TREE(NK_ABSTRACT, "~1"); SET_ROOT(); }  /* 4 */
    | JUMP_SELECT select_statement                      { BUILD_TREE(NK_ABSTRACT, "~1"); SET_ROOT(); }  /* 5 */
    ;

empty
    : %empty                                            { $$.leaf = nullptr; }  /* 6 */
    ;

integer_constant
    : INTEGER  /* 7 */
    ;

hex_constant
    : HEX_CONSTANT  /* 8 */
    ;

constant_415
    : NUMBER_415  /* 9 */
    ;

constant_416
    : NUMBER_416  /* 10 */
    ;

string_constant
    : STRING  /* 11 */
    ;

variable
    : VARIABLE_418  /* 12 */
    | VARIABLE_419  /* 13 */
    ;

name
    : IDENTIFIER  /* 14 */
    ;

meta_block_opt
    : META_BEGIN meta_commands_opt META_END             { BUILD_TREE(NK_META_COMMAND_BLOCK, nullptr); }  /* 15 */
    | empty  /* 16 */
    ;

meta_commands_opt
    : meta_command_list  /* 17 */
    | empty  /* 18 */
    ;

meta_command_list
    : meta_command_list meta_command                    { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 19 */
    | meta_command  /* 20 */
    ;

meta_command
    : cartouche  /* 21 */
    ;

cartouche
    : CARTOUCHE cartouche_body                          { MetaConfirm(0); BUILD_TREE(NK_CARTOUCHE_META_BLOCK, nullptr); }  /* 22 */
    | CARTOUCHE WITH CONFIRM cartouche_body             { MetaConfirm(T_CONFIRM); BUILD_TREE(NK_CARTOUCHE_WITH_CONFIRM_META_BLOCK, nullptr); }  /* 23 */
    ;

cartouche_body
    : BEGIN field_description_list END                  { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 24 */
    | BEGIN END                                         { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 25 */
    ;

field_description_list
    : field_description_list ',' field_description      { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 26 */
    | field_description  /* 27 */
    ;

field_description
    : STRING VARIABLE_419 datatype MANDATORY field_default_opt { MetaField($1.leaf, $2.leaf, $3.leaf, T_MANDATORY, $5.leaf); BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 28 */
    | STRING VARIABLE_419 datatype OPTIONAL field_default_opt { MetaField($1.leaf, $2.leaf, $3.leaf, T_OPTIONAL, $5.leaf); BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 29 */
    ;

field_default_opt
    : DEFAULT '{' expression '}'                        { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 30 */
    | empty  /* 31 */
    ;

separators_opt
    : separators  /* 32 */
    | empty  /* 33 */
    ;

separators
    : separators GO                                     { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 34 */
    | GO  /* 35 */
    ;

batch_list
    : batch_list separators batch                       { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 36 */
    | batch  /* 37 */
    ;

batch
    : leading_call statements_opt                       { BUILD_TREE(NK_BATCH, nullptr); }  /* 38 */
    | create_default_statement                          { BUILD_TREE(NK_CREATE_DEFAULT_BATCH, nullptr); }  /* 39 */
    | create_procedure_statement                        { BUILD_TREE(NK_CREATE_PROCEDURE_BATCH, nullptr); }  /* 40 */
    | create_rule_statement                             { BUILD_TREE(NK_CREATE_RULE_BATCH, nullptr); }  /* 41 */
    | create_trigger_statement                          { BUILD_TREE(NK_CREATE_TRIGGER_BATCH, nullptr); }  /* 42 */
    | statement_list                                    { BUILD_TREE(NK_BATCH, nullptr); }  /* 43 */
    ;

leading_call
    : bare_procedure_call                               { BUILD_TREE(NK_EXECUTE_STATEMENT_OR_LEADING_PROCEDURE_CALL, nullptr); }  /* 44 */
    ;

bare_procedure_call
    : procedure_call with_option_opt                    { BUILD_TREE(NK_PROCEDURE_CALL_WITHOUT_EXEC_OPENING_A_BATCH, nullptr); }  /* 45 */
    | variable '=' procedure_call with_option_opt       { BUILD_TREE(NK_PROCEDURE_CALL_WITHOUT_EXEC_WITH_A_RETURN_VARIABLE, nullptr); }  /* 46 */
    ;

statements_opt
    : statement_list  /* 47 */
    | empty  /* 48 */
    ;

statement_list
    : statement_list statement                          { BUILD_LIST(NK_STATEMENT_LIST, nullptr); }  /* 49 */
    | statement                                         { BUILD_TREE(NK_STATEMENT_LIST, nullptr); }  /* 50 */
    ;

/* ---- rules 51-107: Statement dispatch ---- */

statement
    : schema_statement  /* 51 */
    | plain_statement  /* 52 */
    ;

schema_statement
    : create_table_statement                            { BUILD_TREE(NK_CREATE_TABLE_STATEMENT, nullptr); }  /* 53 */
    | create_view_statement                             { BUILD_TREE(NK_CREATE_VIEW_BATCH, nullptr); }  /* 54 */
    | grant_statement                                   { BUILD_TREE(NK_GRANT_STATEMENT, nullptr); }  /* 55 */
    | revoke_statement                                  { BUILD_TREE(NK_REVOKE_STATEMENT, nullptr); }  /* 56 */
    ;

plain_statement
    : alter_database_statement                          { BUILD_TREE(NK_ALTER_DATABASE_STATEMENT, nullptr); }  /* 57 */
    | alter_table_statement                             { BUILD_TREE(NK_ALTER_TABLE_STATEMENT, nullptr); }  /* 58 */
    | begin_transaction_statement                       { BUILD_TREE(NK_BEGIN_TRANSACTION_STATEMENT, nullptr); }  /* 59 */
    | block                                             { BUILD_TREE(NK_BLOCK, nullptr); }  /* 60 */
    | break_statement                                   { BUILD_TREE(NK_BREAK_STATEMENT, nullptr); }  /* 61 */
    | checkpoint_statement                              { BUILD_TREE(NK_CHECKPOINT_STATEMENT, nullptr); }  /* 62 */
    | commit_statement                                  { BUILD_TREE(NK_COMMIT_STATEMENT, nullptr); }  /* 63 */
    | continue_statement                                { BUILD_TREE(NK_CONTINUE_STATEMENT, nullptr); }  /* 64 */
    | create_database_statement                         { BUILD_TREE(NK_CREATE_DATABASE_STATEMENT, nullptr); }  /* 65 */
    | create_index_statement                            { BUILD_TREE(NK_CREATE_INDEX_STATEMENT, nullptr); }  /* 66 */
    | dbcc_statement                                    { BUILD_TREE(NK_DBCC_STATEMENT, nullptr); }  /* 67 */
    | declare_statement                                 { BUILD_TREE(NK_DECLARE_STATEMENT, nullptr); }  /* 68 */
    | delete_statement                                  { BUILD_TREE(NK_DELETE_STATEMENT, nullptr); }  /* 69 */
    | disk_statement                                    { BUILD_TREE(NK_DISK_STATEMENT, nullptr); }  /* 70 */
    | drop_database_statement                           { BUILD_TREE(NK_DROP_DATABASE_STATEMENT, nullptr); }  /* 71 */
    | drop_default_statement                            { BUILD_TREE(NK_DROP_DEFAULT_STATEMENT, nullptr); }  /* 72 */
    | drop_index_statement                              { BUILD_TREE(NK_DROP_INDEX_STATEMENT, nullptr); }  /* 73 */
    | drop_procedure_statement                          { BUILD_TREE(NK_DROP_PROCEDURE_STATEMENT, nullptr); }  /* 74 */
    | drop_rule_statement                               { BUILD_TREE(NK_DROP_RULE_STATEMENT, nullptr); }  /* 75 */
    | drop_table_statement                              { BUILD_TREE(NK_DROP_TABLE_STATEMENT, nullptr); }  /* 76 */
    | drop_trigger_statement                            { BUILD_TREE(NK_DROP_TRIGGER_STATEMENT, nullptr); }  /* 77 */
    | drop_view_statement                               { BUILD_TREE(NK_DROP_VIEW_STATEMENT, nullptr); }  /* 78 */
    | dump_database_statement                           { BUILD_TREE(NK_DUMP_DATABASE_STATEMENT, nullptr); }  /* 79 */
    | dump_transaction_statement                        { BUILD_TREE(NK_DUMP_TRANSACTION_STATEMENT, nullptr); }  /* 80 */
    | execute_statement                                 { BUILD_TREE(NK_EXECUTE_STATEMENT_OR_LEADING_PROCEDURE_CALL, nullptr); }  /* 81 */
    | goto_statement                                    { BUILD_TREE(NK_GOTO_STATEMENT, nullptr); }  /* 82 */
    | if_statement                                      { BUILD_TREE(NK_IF_STATEMENT, nullptr); }  /* 83 */
    | insert_statement                                  { BUILD_TREE(NK_INSERT_STATEMENT, nullptr); }  /* 84 */
    | kill_statement                                    { BUILD_TREE(NK_KILL_STATEMENT, nullptr); }  /* 85 */
    | label_statement                                   { BUILD_TREE(NK_LABEL_STATEMENT, nullptr); }  /* 86 */
    | load_database_statement                           { BUILD_TREE(NK_LOAD_DATABASE_STATEMENT, nullptr); }  /* 87 */
    | load_transaction_statement                        { BUILD_TREE(NK_LOAD_TRANSACTION_STATEMENT, nullptr); }  /* 88 */
    | prepare_statement                                 { BUILD_TREE(NK_PREPARE_STATEMENT, nullptr); }  /* 89 */
    | print_statement                                   { BUILD_TREE(NK_PRINT_STATEMENT, nullptr); }  /* 90 */
    | raiserror_statement                               { BUILD_TREE(NK_RAISERROR_STATEMENT, nullptr); }  /* 91 */
    | readtext_statement                                { BUILD_TREE(NK_READTEXT_STATEMENT, nullptr); }  /* 92 */
    | reconfigure_statement                             { BUILD_TREE(NK_RECONFIGURE_STATEMENT, nullptr); }  /* 93 */
    | return_statement                                  { BUILD_TREE(NK_RETURN_STATEMENT, nullptr); }  /* 94 */
    | rollback_statement                                { BUILD_TREE(NK_ROLLBACK_STATEMENT, nullptr); }  /* 95 */
    | save_statement                                    { BUILD_TREE(NK_SAVE_STATEMENT, nullptr); }  /* 96 */
    | set_statement                                     { BUILD_TREE(NK_SET_STATEMENT, nullptr); }  /* 97 */
    | setuser_statement                                 { BUILD_TREE(NK_SETUSER_STATEMENT, nullptr); }  /* 98 */
    | select_statement                                  { BUILD_TREE(NK_SELECT_STATEMENT, nullptr); }  /* 99 */
    | shutdown_statement                                { BUILD_TREE(NK_SHUTDOWN_STATEMENT, nullptr); }  /* 100 */
    | truncate_statement                                { BUILD_TREE(NK_TRUNCATE_STATEMENT, nullptr); }  /* 101 */
    | update_statement                                  { BUILD_TREE(NK_UPDATE_STATEMENT, nullptr); }  /* 102 */
    | update_statistics_statement                       { BUILD_TREE(NK_UPDATE_STATISTICS_STATEMENT, nullptr); }  /* 103 */
    | use_statement                                     { BUILD_TREE(NK_USE_STATEMENT, nullptr); }  /* 104 */
    | waitfor_statement                                 { BUILD_TREE(NK_WAITFOR_STATEMENT, nullptr); }  /* 105 */
    | while_statement                                   { BUILD_TREE(NK_WHILE_STATEMENT, nullptr); }  /* 106 */
    | writetext_statement                               { BUILD_TREE(NK_WRITETEXT_STATEMENT, nullptr); }  /* 107 */
    ;

/* ---- rules 108-116: Control flow ---- */

begin_keyword
    : BEGIN                                             { BUILD_TREE(NK_BEGIN_OF_A_BLOCK, nullptr); }  /* 108 */
    ;

end_keyword
    : END                                               { BUILD_TREE(NK_END_OF_A_BLOCK, nullptr); }  /* 109 */
    ;

block
    : begin_keyword statement_list end_keyword          { BUILD_TREE(NK_BEGIN_END_BLOCK, nullptr); }  /* 110 */
    ;

if_statement
    : IF search_condition statement                     { BUILD_TREE(NK_IF, nullptr); }  /* 111 */
    | IF search_condition statement ELSE statement      { BUILD_TREE(NK_IF_ELSE, nullptr); }  /* 112 */
    ;

while_statement
    : WHILE search_condition statement                  { BUILD_TREE(NK_WHILE, nullptr); }  /* 113 */
    ;

break_statement
    : BREAK                                             { BUILD_TREE(NK_BREAK, nullptr); }  /* 114 */
    ;

continue_statement
    : CONTINUE                                          { BUILD_TREE(NK_CONTINUE, nullptr); }  /* 115 */
    ;

checkpoint_statement
    : CHECKPOINT                                        { BUILD_TREE(NK_CHECKPOINT, nullptr); }  /* 116 */
    ;

/* ---- rules 117-155: Expressions and operands ---- */

expression
    : expression '+' operand                            { BUILD_TREE(NK_ARITHMETIC_OR_BIT_EXPRESSION_OR_A_SINGLE_OPERAND, nullptr); sarg::AllConstant($$.leaf, $1.leaf, $3.leaf); }  /* 117 */
    | expression '-' operand                            { BUILD_TREE(NK_ARITHMETIC_OR_BIT_EXPRESSION_OR_A_SINGLE_OPERAND, nullptr); sarg::AllConstant($$.leaf, $1.leaf, $3.leaf); }  /* 118 */
    | expression '&' operand                            { BUILD_TREE(NK_ARITHMETIC_OR_BIT_EXPRESSION_OR_A_SINGLE_OPERAND, nullptr); sarg::AllConstant($$.leaf, $1.leaf, $3.leaf); }  /* 119 */
    | expression '|' operand                            { BUILD_TREE(NK_ARITHMETIC_OR_BIT_EXPRESSION_OR_A_SINGLE_OPERAND, nullptr); sarg::AllConstant($$.leaf, $1.leaf, $3.leaf); }  /* 120 */
    | expression '^' operand                            { BUILD_TREE(NK_ARITHMETIC_OR_BIT_EXPRESSION_OR_A_SINGLE_OPERAND, nullptr); sarg::AllConstant($$.leaf, $1.leaf, $3.leaf); }  /* 121 */
    | expression '*' operand                            { BUILD_TREE(NK_ARITHMETIC_OR_BIT_EXPRESSION_OR_A_SINGLE_OPERAND, nullptr); sarg::AllConstant($$.leaf, $1.leaf, $3.leaf); }  /* 122 */
    | expression '/' operand                            { BUILD_TREE(NK_ARITHMETIC_OR_BIT_EXPRESSION_OR_A_SINGLE_OPERAND, nullptr); sarg::AllConstant($$.leaf, $1.leaf, $3.leaf); }  /* 123 */
    | expression '%' operand                            { BUILD_TREE(NK_ARITHMETIC_OR_BIT_EXPRESSION_OR_A_SINGLE_OPERAND, nullptr); sarg::AllConstant($$.leaf, $1.leaf, $3.leaf); }  /* 124 */
    | operand                                           { BUILD_TREE(NK_ARITHMETIC_OR_BIT_EXPRESSION_OR_A_SINGLE_OPERAND, nullptr); sarg::Copy($$.leaf, $1.leaf); }  /* 125 */
    ;

sign_symbol
    : '+'  /* 126 */
    | '~'  /* 127 */
    | '-'  /* 128 */
    ;

operand
    : NULL                                              { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }  /* 129 */
    | integer_constant                                  { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }  /* 130 */
    | hex_constant                                      { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }  /* 131 */
    | constant_415                                      { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }  /* 132 */
    | constant_416                                      { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }  /* 133 */
    | string_constant                                   { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }  /* 134 */
    | variable                                          { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }  /* 135 */
    | column_reference                                  { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCol($$.leaf, true); }  /* 136 */
    | syb_identity_reference                            { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCol($$.leaf, true); }  /* 137 */
    | subquery                                          { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::Copy($$.leaf, $1.leaf); }  /* 138 */
    | function_call                                     { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::Copy($$.leaf, $1.leaf); }  /* 139 */
    | aggregate                                         { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::Copy($$.leaf, $1.leaf); }  /* 140 */
    | parenthesized_expression                          { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::Copy($$.leaf, $1.leaf); }  /* 141 */
    | sign_symbol NULL                                  { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }  /* 142 */
    | sign_symbol integer_constant                      { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }  /* 143 */
    | sign_symbol hex_constant                          { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }  /* 144 */
    | sign_symbol constant_415                          { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }  /* 145 */
    | sign_symbol constant_416                          { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }  /* 146 */
    | sign_symbol string_constant                       { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }  /* 147 */
    | sign_symbol variable                              { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }  /* 148 */
    | sign_symbol column_reference                      { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, false); }  /* 149 */
    | sign_symbol syb_identity_reference                { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, false); }  /* 150 */
    | sign_symbol subquery                              { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::Copy($$.leaf, $2.leaf); }  /* 151 */
    | sign_symbol function_call                         { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::Copy($$.leaf, $2.leaf); }  /* 152 */
    | sign_symbol aggregate                             { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::Copy($$.leaf, $2.leaf); }  /* 153 */
    | sign_symbol parenthesized_expression              { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::Copy($$.leaf, $2.leaf); }  /* 154 */
    ;

parenthesized_expression
    : '(' expression ')'                                { BUILD_TREE(NK_PARENTHESISED_EXPRESSION_OR_SEARCH_CONDITION, nullptr); sarg::Copy($$.leaf, $2.leaf); }  /* 155 */
    ;

/* ---- rules 156-177: Arguments, functions and aggregates ---- */

arguments_opt
    : argument_list  /* 156 */
    | empty  /* 157 */
    ;

argument_list
    : expression_list  /* 158 */
    | expression_list ',' USING name                    { BUILD_LIST(NK_ABSTRACT, nullptr); sarg::Copy($$.leaf, $1.leaf); }  /* 159 */
    ;

expression_list
    : expression_list ',' expression                    { BUILD_LIST(NK_ABSTRACT, nullptr); sarg::AllConstant($$.leaf, $1.leaf, $3.leaf); }  /* 160 */
    | expression  /* 161 */
    ;

function_call
    : name '(' arguments_opt ')'                        { BUILD_TREE(NK_S10_FUNCTION_CALL, nullptr); sarg::SetCste($$.leaf, sarg::Cste($3.leaf) != 0); }  /* 162 */
    | name '(' ',' USING name ')'                       { BUILD_TREE(NK_S10_FUNCTION_CALL_WITH_ONLY_A_USING_ARGUMENT, nullptr); sarg::SetCste($$.leaf, true); }  /* 163 */
    | name '(' ',' argument_list ')'                    { BUILD_TREE(NK_S10_FUNCTION_CALL_WITH_A_LEADING_COMMA, nullptr); sarg::SetCste($$.leaf, sarg::Cste($4.leaf) != 0); }  /* 164 */
    | USER                                              { BUILD_TREE(NK_S10_USER_FUNCTION, nullptr); sarg::SetCste($$.leaf, true); }  /* 165 */
    | CONVERT '(' datatype ',' expression ')'           { BUILD_TREE(NK_CONVERT, nullptr); sarg::SetCste($$.leaf, sarg::Cste($5.leaf) != 0); }  /* 166 */
    | CONVERT '(' datatype ',' expression ',' expression ')' { BUILD_TREE(NK_CONVERT_WITH_A_STYLE, nullptr); sarg::AllConstant($$.leaf, $5.leaf, $7.leaf); }  /* 167 */
    ;

set_quantifier_opt
    : ALL  /* 168 */
    | DISTINCT  /* 169 */
    | empty  /* 170 */
    ;

aggregate
    : aggregate_call  /* 171 */
    ;

aggregate_call
    : SUM '(' set_quantifier_opt expression ')'         { BUILD_TREE(NK_SUM_AGGREGATE, nullptr); sarg::SetCste($$.leaf, false); }  /* 172 */
    | AVG '(' set_quantifier_opt expression ')'         { BUILD_TREE(NK_AVG_AGGREGATE, nullptr); sarg::SetCste($$.leaf, false); }  /* 173 */
    | MAX '(' set_quantifier_opt expression ')'         { BUILD_TREE(NK_MAX_AGGREGATE, nullptr); sarg::SetCste($$.leaf, sarg::Cste($4.leaf) != 0); }  /* 174 */
    | MIN '(' set_quantifier_opt expression ')'         { BUILD_TREE(NK_MIN_AGGREGATE, nullptr); sarg::SetCste($$.leaf, sarg::Cste($4.leaf) != 0); }  /* 175 */
    | COUNT '(' set_quantifier_opt expression ')'       { BUILD_TREE(NK_COUNT_OF_AN_EXPRESSION, nullptr); sarg::SetCste($$.leaf, sarg::Cste($4.leaf) != 0); }  /* 176 */
    | COUNT '(' '*' ')'                                 { BUILD_TREE(NK_COUNT_STAR, nullptr); sarg::SetCste($$.leaf, true); }  /* 177 */
    ;

/* ---- rules 178-219: Search conditions and predicates (AND binds tighter than OR, both grouping from the left) ---- */

search_condition
    : search_condition AND search_condition             { BUILD_TREE(NK_AND, nullptr); sarg::AndOr($$.leaf, $1.leaf, $3.leaf); }  /* 178 */
    | search_condition OR search_condition              { BUILD_TREE(NK_OR, nullptr); sarg::AndOr($$.leaf, $1.leaf, $3.leaf); }  /* 179 */
    | NOT predicate                                     { BUILD_TREE(NK_NOT, nullptr); sarg::Not($$.leaf, $2.leaf); }  /* 180 */
    | predicate                                         { BUILD_TREE(NK_SEARCH_CONDITION_OF_ONE_PREDICATE, nullptr); sarg::Copy($$.leaf, $1.leaf); }  /* 181 */
    ;

comparison_operator
    : '!' '='                                           { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetOpe($$.leaf, false); }  /* 182 */
    | '<' '>'                                           { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetOpe($$.leaf, false); }  /* 183 */
    | '>' '='                                           { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetOpe($$.leaf, true); }  /* 184 */
    | '<' '='                                           { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetOpe($$.leaf, true); }  /* 185 */
    | '!' '>'                                           { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetOpe($$.leaf, true); }  /* 186 */
    | '!' '<'                                           { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetOpe($$.leaf, true); }  /* 187 */
    | '='                                               { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetOpe($$.leaf, true); }  /* 188 */
    | '<'                                               { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetOpe($$.leaf, true); }  /* 189 */
    | '>'                                               { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetOpe($$.leaf, true); }  /* 190 */
    ;

predicate
    : expression comparison_operator expression         { BUILD_TREE(NK_COMPARISON, nullptr); sarg::Comparison($$.leaf, $1.leaf, $2.leaf, $3.leaf); }  /* 191 */
    | expression comparison_operator ANY subquery       { BUILD_TREE(NK_COMPARISON_WITH_ANY, nullptr); sarg::Quantified($$.leaf, $1.leaf, $2.leaf, $4.leaf); }  /* 192 */
    | expression comparison_operator SOME subquery      { BUILD_TREE(NK_COMPARISON_WITH_SOME, nullptr); sarg::Quantified($$.leaf, $1.leaf, $2.leaf, $4.leaf); }  /* 193 */
    | expression comparison_operator ALL subquery       { BUILD_TREE(NK_COMPARISON_WITH_ALL, nullptr); sarg::Quantified($$.leaf, $1.leaf, $2.leaf, $4.leaf); }  /* 194 */
    | EXISTS subquery                                   { BUILD_TREE(NK_EXISTS, nullptr); sarg::Never($$.leaf, sarg::Cste($2.leaf)); }  /* 195 */
    | TSEQUAL '(' expression ',' expression ')'         { BUILD_TREE(NK_TSEQUAL, nullptr); sarg::Never($$.leaf, sarg::Cste($3.leaf) && sarg::Cste($5.leaf)); }  /* 196 */
    | update_predicate  /* 197 */
    | outer_join_predicate  /* 198 */
    | in_predicate  /* 199 */
    | parenthesized_condition  /* 200 */
    | like_predicate  /* 201 */
    | between_predicate  /* 202 */
    | null_predicate  /* 203 */
    ;

parenthesized_condition
    : '(' search_condition ')'                          { BUILD_TREE(NK_PARENTHESISED_EXPRESSION_OR_SEARCH_CONDITION, nullptr); sarg::Copy($$.leaf, $2.leaf); }  /* 204 */
    ;

like_predicate
    : expression LIKE expression escape_opt             { BUILD_TREE(NK_LIKE, nullptr); sarg::Like($$.leaf, $1.leaf, $3.leaf, $4.leaf, SARG_TRUE); }  /* 205 */
    | expression NOT LIKE expression escape_opt         { BUILD_TREE(NK_NOT_LIKE, nullptr); sarg::Like($$.leaf, $1.leaf, $4.leaf, $5.leaf, SARG_FALSE); }  /* 206 */
    ;

escape_opt
    : ESCAPE expression                                 { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 207 */
    | empty  /* 208 */
    ;

between_predicate
    : expression BETWEEN expression AND expression      { BUILD_TREE(NK_BETWEEN, nullptr); sarg::Between($$.leaf, $1.leaf, $3.leaf, $5.leaf, SARG_TRUE); }  /* 209 */
    | expression NOT BETWEEN expression AND expression  { BUILD_TREE(NK_NOT_BETWEEN, nullptr); sarg::Between($$.leaf, $1.leaf, $4.leaf, $6.leaf, SARG_FALSE); }  /* 210 */
    ;

null_predicate
    : expression IS NULL                                { BUILD_TREE(NK_IS_NULL, nullptr); sarg::IsNull($$.leaf, $1.leaf, SARG_TRUE); }  /* 211 */
    | expression IS NOT NULL                            { BUILD_TREE(NK_IS_NOT_NULL, nullptr); sarg::IsNull($$.leaf, $1.leaf, SARG_FALSE); }  /* 212 */
    ;

outer_join_predicate
    : expression OUTER_JOIN_278 expression              { BUILD_TREE(NK_OUTER_JOIN_BY_TOKEN_278, nullptr); sarg::OuterJoin($$.leaf); }  /* 213 */
    | expression OUTER_JOIN_279 expression              { BUILD_TREE(NK_OUTER_JOIN_BY_TOKEN_279, nullptr); sarg::OuterJoin($$.leaf); }  /* 214 */
    ;

in_predicate
    : expression IN subquery                            { BUILD_TREE(NK_IN_SUBQUERY, nullptr); sarg::InSubquery($$.leaf, $1.leaf, $3.leaf, SARG_TRUE); }  /* 215 */
    | expression NOT IN subquery                        { BUILD_TREE(NK_NOT_IN_SUBQUERY, nullptr); sarg::InSubquery($$.leaf, $1.leaf, $4.leaf, SARG_FALSE); }  /* 216 */
    | expression IN '(' expression_list ')'             { BUILD_TREE(NK_IN_LIST, nullptr); sarg::InList($$.leaf, $1.leaf, $4.leaf, SARG_TRUE); }  /* 217 */
    | expression NOT IN '(' expression_list ')'         { BUILD_TREE(NK_NOT_IN_LIST, nullptr); sarg::InList($$.leaf, $1.leaf, $5.leaf, SARG_FALSE); }  /* 218 */
    ;

update_predicate
    : UPDATE '(' column_name ')'                        { BUILD_TREE(NK_UPDATE_COLUMN_IN_A_TRIGGER_CONDITION, nullptr); sarg::SetCste($$.leaf, false); sarg::SetSarg($$.leaf, SARG_NEVER); }  /* 219 */
    ;

/* ---- rules 220-221: Subqueries ---- */

subquery
    : '(' subquery_select ')'                           { BUILD_TREE(NK_S10_SUBQUERY, nullptr); sarg::SetCste($$.leaf, sarg::Cste($2.leaf) != 0); }  /* 220 */
    ;

subquery_select
    : SELECT set_quantifier_opt subquery_select_list from_clause_opt where_clause_opt group_by_opt having_opt { BUILD_TREE(NK_SELECT_OF_A_SUBQUERY, nullptr); sarg::AllConstant($$.leaf, $3.leaf, $5.leaf, $7.leaf); }  /* 221 */
    ;

/* ---- rules 222-245: FROM clause, table references and hints ---- */

from_clause_opt
    : FROM table_reference_list                         { BUILD_TREE(NK_FROM_CLAUSE, nullptr); }  /* 222 */
    | empty  /* 223 */
    ;

table_reference_list
    : table_reference_list ',' table_reference          { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 224 */
    | table_reference  /* 225 */
    ;

table_name
    : from_table                                        { BUILD_TREE(NK_FROM_TABLE_NAME, nullptr); }  /* 226 */
    ;

table_reference
    : table_name correlation_opt table_hints_opt        { BUILD_TREE(NK_S10_TABLE_REFERENCE, nullptr); }  /* 227 */
    | table_name correlation_opt SHARED table_hints_opt { BUILD_TREE(NK_S10_TABLE_REFERENCE_WITH_SHARED, nullptr); }  /* 228 */
    | table_name correlation_opt HOLDLOCK SHARED table_hints_opt { BUILD_TREE(NK_S10_TABLE_REFERENCE_WITH_HOLDLOCK, nullptr); }  /* 229 */
    | table_name correlation_opt NOHOLDLOCK SHARED table_hints_opt { BUILD_TREE(NK_S10_TABLE_REFERENCE_WITH_NOHOLDLOCK, nullptr); }  /* 230 */
    | table_name correlation_opt HOLDLOCK               { BUILD_TREE(NK_S10_TABLE_REFERENCE_WITH_HOLDLOCK, nullptr); }  /* 231 */
    | table_name correlation_opt NOHOLDLOCK             { BUILD_TREE(NK_S10_TABLE_REFERENCE_WITH_NOHOLDLOCK, nullptr); }  /* 232 */
    ;

noholdlock_argument_marker
    : %empty                                            { GATE(DIALECT() == 2); $$.leaf = nullptr; }  /* 233 */
    ;

table_reference
    : table_name correlation_opt NOHOLDLOCK '(' integer_constant noholdlock_argument_marker ')' { BUILD_TREE(NK_S10_TABLE_REFERENCE_WITH_NOHOLDLOCK, "~6"); }  /* 234 */
    ;

holdlock_argument_marker
    : %empty                                            { GATE(DIALECT() == 2); $$.leaf = nullptr; }  /* 235 */
    ;

table_reference
    : table_name correlation_opt HOLDLOCK '(' integer_constant holdlock_argument_marker ')' { BUILD_TREE(NK_S10_TABLE_REFERENCE_WITH_HOLDLOCK, "~6"); }  /* 236 */
    | table_name correlation_opt index_hint shared_opt  { BUILD_TREE(NK_S10_TABLE_REFERENCE_WITH_AN_INDEX_HINT, nullptr); }  /* 237 */
    | table_name correlation_opt index_hint HOLDLOCK shared_opt { BUILD_TREE(NK_S10_TABLE_REFERENCE_WITH_AN_INDEX_HINT_AND_HOLDLOCK, nullptr); }  /* 238 */
    | table_name correlation_opt index_hint NOHOLDLOCK shared_opt { BUILD_TREE(NK_S10_TABLE_REFERENCE_WITH_AN_INDEX_HINT_AND_NOHOLDLOCK, nullptr); }  /* 239 */
    ;

index_hint
    : '(' index_hint_keyword name ')'                   { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 240 */
    | '(' index_hint_keyword name name integer_constant ')' { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 241 */
    | '(' index_hint_keyword name name ')'              { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 242 */
    | '(' index_hint_keyword name name integer_constant name ')' { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 243 */
    ;

index_hint_marker
    : %empty                                            { GATE(DIALECT() > 3); $$.leaf = nullptr; }  /* 244 */
    ;

index_hint_keyword
    : index_hint_marker INDEX                           { $$ = $2; }  /* 245 */
    ;

/* ---- rules 246-246: Names (rule 254 stands among the query productions in the grammar's order; it is given here with the other names) ---- */

cursor_name
    : name                                              { BUILD_TREE(NK_CURSOR_NAME, nullptr); }  /* 246 */
    ;

/* ---- rules 247-265: WHERE, GROUP BY, HAVING, the select list of a subquery, correlation names and hints ---- */

where_clause_opt
    : WHERE search_condition                            { BUILD_TREE(NK_WHERE_CLAUSE, nullptr); sarg::Copy($$.leaf, $2.leaf); }  /* 247 */
    | WHERE CURRENT OF cursor_name                      { BUILD_TREE(NK_S10_WHERE_CURRENT_OF, nullptr); sarg::SetCste($$.leaf, false); }  /* 248 */
    | empty  /* 249 */
    ;

group_by_opt
    : GROUP BY group_by_list                            { BUILD_TREE(NK_GROUP_BY, nullptr); }  /* 250 */
    | GROUP BY ALL group_by_list                        { BUILD_TREE(NK_GROUP_BY_ALL, nullptr); }  /* 251 */
    | empty  /* 252 */
    ;

group_by_list
    : group_by_list ',' group_by_item                   { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 253 */
    | group_by_item  /* 254 */
    ;

group_by_item
    : expression  /* 255 */
    ;

having_opt
    : HAVING search_condition                           { BUILD_TREE(NK_HAVING_CLAUSE, nullptr); sarg::Copy($$.leaf, $2.leaf); }  /* 256 */
    | empty  /* 257 */
    ;

subquery_select_list
    : star_reference                                    { sarg::SetCste($1.leaf, true); }  /* 258 */
    | expression  /* 259 */
    ;

correlation_opt
    : name                                              { BUILD_TREE(NK_CORRELATION_NAME, nullptr); }  /* 260 */
    | empty  /* 261 */
    ;

table_hints_opt
    : '(' integer_constant ')'                          { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 262 */
    | empty  /* 263 */
    ;

shared_opt
    : SHARED  /* 264 */
    | empty  /* 265 */
    ;

/* ---- rules 266-319: SELECT statement, INTO, AT ISOLATION, UNION, select list, ORDER BY, COMPUTE and FOR clauses ---- */

select_statement
    : SELECT set_quantifier_opt select_list into_clause_opt from_clause_opt where_clause_opt group_by_opt having_opt union_clause_opt order_by_opt compute_opt for_clause_opt isolation_clause_opt { BUILD_TREE(NK_SELECT_QUERY, nullptr); }  /* 266 */
    ;

into_clause_opt
    : INTO insert_table                                 { BUILD_TREE(NK_SELECT_INTO_TARGET, nullptr); }  /* 267 */
    | empty  /* 268 */
    ;

isolation_clause_opt
    : isolation_clause                                  { BUILD_TREE(NK_S10_AT_ISOLATION_CLAUSE, nullptr); }  /* 269 */
    | empty  /* 270 */
    ;

isolation_clause
    : AT isolation_keyword READ name                    { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 271 */
    | AT isolation_keyword name                         { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 272 */
    ;

isolation_marker
    : %empty                                            { GATE(DIALECT() > 3); $$.leaf = nullptr; }  /* 273 */
    ;

isolation_keyword
    : isolation_marker ISOLATION                        { $$ = $2; }  /* 274 */
    ;

union_clause_opt
    : union_clause  /* 275 */
    | empty  /* 276 */
    ;

union_clause
    : UNION union_query                                 { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 277 */
    | UNION ALL union_query                             { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 278 */
    ;

union_query
    : union_query UNION union_term                      { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 279 */
    | union_query UNION ALL union_term                  { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 280 */
    | union_term  /* 281 */
    ;

union_term
    : '(' union_query ')'                               { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 282 */
    | SELECT set_quantifier_opt select_list from_clause_opt where_clause_opt group_by_opt having_opt { BUILD_TREE(NK_SELECT_OF_A_CURSOR_OR_UNION_OPERAND, nullptr); }  /* 283 */
    ;

select_list
    : select_list ',' select_item                       { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 284 */
    | select_item  /* 285 */
    ;

select_item
    : star_reference                                    { BUILD_TREE(NK_SELECT_ITEM, nullptr); }  /* 286 */
    | expression                                        { BUILD_TREE(NK_SELECT_ITEM, nullptr); }  /* 287 */
    | expression string_constant                        { BUILD_TREE(NK_SELECT_ITEM_WITH_A_STRING_ALIAS, nullptr); }  /* 288 */
    | expression AS string_constant                     { BUILD_TREE(NK_SELECT_ITEM_AS_STRING_ALIAS, nullptr); }  /* 289 */
    | expression name                                   { BUILD_TREE(NK_SELECT_ITEM_WITH_A_NAME_ALIAS, nullptr); }  /* 290 */
    | expression AS name                                { BUILD_TREE(NK_SELECT_ITEM_AS_NAME_ALIAS, nullptr); }  /* 291 */
    | string_constant '=' expression                    { BUILD_TREE(NK_SELECT_ITEM_STRING_ALIAS_EXPRESSION, nullptr); }  /* 292 */
    | name '=' expression                               { BUILD_TREE(NK_SELECT_ITEM_NAME_ALIAS_EXPRESSION, nullptr); }  /* 293 */
    | variable '=' expression                           { BUILD_TREE(NK_SELECT_ITEM_VARIABLE_ASSIGNMENT, nullptr); }  /* 294 */
    | name '=' IDENTITY '(' integer_constant ')'        { BUILD_TREE(NK_S10_SELECT_ITEM_NAME_IDENTITY_N, nullptr); }  /* 295 */
    ;

order_by_opt
    : ORDER BY order_list                               { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 296 */
    | empty  /* 297 */
    ;

order_list
    : order_list ',' order_item                         { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 298 */
    | order_item  /* 299 */
    ;

order_direction_opt
    : ASC  /* 300 */
    | DESC  /* 301 */
    | empty  /* 302 */
    ;

order_item
    : expression order_direction_opt                    { BUILD_TREE(NK_ORDER_BY_ITEM, nullptr); }  /* 303 */
    ;

compute_opt
    : compute_list  /* 304 */
    | empty  /* 305 */
    ;

compute_list
    : compute_list compute_clause                       { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 306 */
    | compute_clause  /* 307 */
    ;

compute_clause
    : COMPUTE aggregate_list                            { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 308 */
    | COMPUTE aggregate_list BY expression_list         { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 309 */
    ;

aggregate_list
    : aggregate_list ',' aggregate                      { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 310 */
    | aggregate  /* 311 */
    ;

for_clause_opt
    : FOR READ ONLY browse_opt                          { BUILD_TREE(NK_S10_FOR_READ_ONLY, nullptr); }  /* 312 */
    | FOR UPDATE browse_opt                             { BUILD_TREE(NK_S10_FOR_UPDATE, nullptr); }  /* 313 */
    | FOR UPDATE OF column_reference_list browse_opt    { BUILD_TREE(NK_S10_FOR_UPDATE_OF_COLUMNS, nullptr); }  /* 314 */
    | FOR BROWSE                                        { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 315 */
    | empty  /* 316 */
    ;

browse_marker
    : %empty                                            { $$.leaf = nullptr; }  /* 317 */
    ;

browse_opt
    : FOR browse_marker BROWSE                          { BUILD_TREE(NK_ABSTRACT, "~2"); }  /* 318 */
    | empty  /* 319 */
    ;

/* ---- rules 320-335: INSERT, column lists and values ---- */

values_opt
    : expression_list  /* 320 */
    | empty  /* 321 */
    ;

insert_statement
    : INSERT insert_table insert_columns_opt select_statement { BUILD_TREE(NK_INSERT_SELECT, nullptr); }  /* 322 */
    | INSERT insert_table '(' column_reference_list ')' '(' select_statement ')' { BUILD_TREE(NK_INSERT_WITH_COLUMNS_AND_A_PARENTHESISED_SELECT, nullptr); }  /* 323 */
    | INSERT insert_table insert_columns_opt VALUES '(' values_opt ')' { BUILD_TREE(NK_INSERT_VALUES, nullptr); }  /* 324 */
    | INSERT INTO insert_table insert_columns_opt select_statement { BUILD_TREE(NK_INSERT_INTO_SELECT, nullptr); }  /* 325 */
    | INSERT INTO insert_table '(' column_reference_list ')' '(' select_statement ')' { BUILD_TREE(NK_INSERT_INTO_WITH_COLUMNS_AND_A_PARENTHESISED_SELECT, nullptr); }  /* 326 */
    | INSERT INTO insert_table insert_columns_opt VALUES '(' values_opt ')' { BUILD_TREE(NK_INSERT_INTO_VALUES, nullptr); }  /* 327 */
    ;

column_list_opt
    : '(' column_name_list ')'                          { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 328 */
    | empty  /* 329 */
    ;

column_name_list
    : column_name_list ',' column_name                  { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 330 */
    | column_name  /* 331 */
    ;

insert_columns_opt
    : '(' column_reference_list ')'                     { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 332 */
    | empty  /* 333 */
    ;

column_reference_list
    : column_reference_list ',' column_reference        { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 334 */
    | column_reference  /* 335 */
    ;

/* ---- rules 336-341: UPDATE and DELETE ---- */

update_statement
    : UPDATE update_table SET assignment_list from_clause_opt where_clause_opt { BUILD_TREE(NK_UPDATE, nullptr); }  /* 336 */
    ;

assignment_list
    : assignment_list ',' assignment                    { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 337 */
    | assignment  /* 338 */
    ;

assignment
    : column_reference '=' expression                   { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 339 */
    ;

delete_statement
    : DELETE FROM delete_table from_clause_opt where_clause_opt { BUILD_TREE(NK_DELETE_FROM, nullptr); }  /* 340 */
    | DELETE delete_table from_clause_opt where_clause_opt { BUILD_TREE(NK_DELETE_WITHOUT_FROM, nullptr); }  /* 341 */
    ;

/* ---- rules 342-382: DISK and DROP statements (each DROP takes a list of names; DROP TABLE and DROP VIEW name their objects through 9154) ---- */

disk_statement
    : DISK name                                         { BUILD_TREE(NK_DISK_COMMAND, nullptr); }  /* 342 */
    | DISK name disk_option_list                        { BUILD_TREE(NK_DISK_COMMAND_WITH_OPTIONS, nullptr); }  /* 343 */
    | DISK MIRROR                                       { BUILD_TREE(NK_S10_DISK_MIRROR, nullptr); }  /* 344 */
    | DISK MIRROR disk_option_list                      { BUILD_TREE(NK_S10_DISK_MIRROR_WITH_OPTIONS, nullptr); }  /* 345 */
    ;

disk_option_list
    : disk_option_list ',' disk_option                  { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 346 */
    | disk_option  /* 347 */
    ;

disk_option
    : name  /* 348 */
    | name '=' string_constant                          { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 349 */
    | name '=' name                                     { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 350 */
    | name '=' integer_constant                         { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 351 */
    | name '=' variable                                 { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 352 */
    | name '=' hex_constant                             { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 353 */
    | name '=' NULL                                     { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 354 */
    | MIRROR '=' string_constant                        { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 355 */
    | MIRROR '=' name                                   { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 356 */
    | MIRROR '=' integer_constant                       { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 357 */
    | MIRROR '=' variable                               { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 358 */
    | MIRROR '=' hex_constant                           { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 359 */
    | MIRROR '=' NULL                                   { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 360 */
    ;

drop_default_statement
    : DROP DEFAULT default_name_list                    { BUILD_TREE(NK_DROP_DEFAULT, nullptr); }  /* 361 */
    ;

default_name_list
    : default_name_list ',' object_name                 { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 362 */
    | object_name  /* 363 */
    ;

drop_index_statement
    : DROP INDEX index_name_list                        { BUILD_TREE(NK_DROP_INDEX, nullptr); }  /* 364 */
    ;

index_name_list
    : index_name_list ',' object_name                   { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 365 */
    | object_name  /* 366 */
    ;

drop_procedure_statement
    : DROP PROC procedure_name_list                     { BUILD_TREE(NK_DROP_PROC, nullptr); }  /* 367 */
    | DROP PROCEDURE procedure_name_list                { BUILD_TREE(NK_DROP_PROCEDURE, nullptr); }  /* 368 */
    ;

procedure_name_list
    : procedure_name_list ',' object_name               { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 369 */
    | object_name  /* 370 */
    ;

drop_rule_statement
    : DROP RULE rule_name_list                          { BUILD_TREE(NK_DROP_RULE, nullptr); }  /* 371 */
    ;

rule_name_list
    : rule_name_list ',' object_name                    { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 372 */
    | object_name  /* 373 */
    ;

drop_table_statement
    : DROP TABLE table_name_list                        { BUILD_TREE(NK_DROP_TABLE, nullptr); }  /* 374 */
    ;

table_name_list
    : table_name_list ',' dropped_object                { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 375 */
    | dropped_object  /* 376 */
    ;

drop_view_statement
    : DROP VIEW view_name_list                          { BUILD_TREE(NK_DROP_VIEW, nullptr); }  /* 377 */
    ;

view_name_list
    : view_name_list ',' dropped_object                 { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 378 */
    | dropped_object  /* 379 */
    ;

drop_trigger_statement
    : DROP TRIGGER trigger_name_list                    { BUILD_TREE(NK_DROP_TRIGGER, nullptr); }  /* 380 */
    ;

trigger_name_list
    : trigger_name_list ',' object_name                 { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 381 */
    | object_name  /* 382 */
    ;

/* ---- rules 383-402: CREATE TRIGGER, CREATE PROCEDURE and parameter declarations (a parameter declaration followed by a name, rules 408 and 410, is the form with an OUTPUT word; the grammar does not look at the name's text) ---- */

create_trigger_statement
    : CREATE TRIGGER object_name ON trigger_table FOR trigger_action_list AS statement_list { BUILD_TREE(NK_S10_CREATE_TRIGGER, nullptr); }  /* 383 */
    ;

trigger_table
    : object_name                                       { BUILD_TREE(NK_TRIGGER_TABLE, nullptr); }  /* 384 */
    ;

trigger_action_list
    : trigger_action_list ',' trigger_action            { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 385 */
    | trigger_action  /* 386 */
    ;

trigger_action
    : INSERT                                            { BUILD_TREE(NK_TRIGGER_ON_INSERT, nullptr); }  /* 387 */
    | UPDATE                                            { BUILD_TREE(NK_TRIGGER_ON_UPDATE, nullptr); }  /* 388 */
    | DELETE                                            { BUILD_TREE(NK_TRIGGER_ON_DELETE, nullptr); }  /* 389 */
    ;

create_procedure_statement
    : CREATE PROC object_name ';' integer_constant parameter_declarations_opt with_option_opt AS statement_list { BUILD_TREE(NK_CREATE_PROC_WITH_A_NUMBER, nullptr); }  /* 390 */
    | CREATE PROCEDURE object_name ';' integer_constant parameter_declarations_opt with_option_opt AS statement_list { BUILD_TREE(NK_CREATE_PROCEDURE_WITH_A_NUMBER, nullptr); }  /* 391 */
    | CREATE PROC object_name parameter_declarations_opt with_option_opt AS statement_list { BUILD_TREE(NK_CREATE_PROC, nullptr); }  /* 392 */
    | CREATE PROCEDURE object_name parameter_declarations_opt with_option_opt AS statement_list { BUILD_TREE(NK_CREATE_PROCEDURE, nullptr); }  /* 393 */
    ;

parameter_declarations_opt
    : '(' parameter_declaration_list ')'                { BUILD_TREE(NK_PARAMETER_DECLARATION_LIST, nullptr); }  /* 394 */
    | parameter_declaration_list                        { BUILD_TREE(NK_PARAMETER_DECLARATION_LIST, nullptr); }  /* 395 */
    | empty  /* 396 */
    ;

parameter_declaration_list
    : parameter_declaration_list ',' parameter_declaration { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 397 */
    | parameter_declaration  /* 398 */
    ;

parameter_declaration
    : variable datatype                                 { BUILD_TREE(NK_PARAMETER_DECLARATION, nullptr); }  /* 399 */
    | variable datatype name                            { BUILD_TREE(NK_PARAMETER_DECLARATION_WITH_OUTPUT_WORD, nullptr); }  /* 400 */
    | variable datatype '=' literal_value               { BUILD_TREE(NK_PARAMETER_DECLARATION_WITH_A_DEFAULT, nullptr); }  /* 401 */
    | variable datatype '=' literal_value name          { BUILD_TREE(NK_PARAMETER_DECLARATION_WITH_A_DEFAULT_AND_OUTPUT_WORD, nullptr); }  /* 402 */
    ;

/* ---- rules 403-431: Data types, literal values and the WITH option (with_option_opt, a single name after WITH, also used by EXECUTE, RECONFIGURE, SHUTDOWN, SET CHAR_CONVERT, WRITETEXT and the database statements) ---- */

datatype
    : name  /* 403 */
    | name '(' integer_constant ')'                     { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 404 */
    | name '(' integer_constant ',' integer_constant ')' { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 405 */
    | DOUBLE PRECISION                                  { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 406 */
    | DOUBLE PRECISION '(' integer_constant ')'         { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 407 */
    | DOUBLE PRECISION '(' integer_constant ',' integer_constant ')' { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 408 */
    | name VARYING                                      { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 409 */
    | name VARYING '(' integer_constant ')'             { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 410 */
    | name VARYING '(' integer_constant ',' integer_constant ')' { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 411 */
    | NATIONAL name '(' integer_constant ')'            { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 412 */
    | NATIONAL name '(' integer_constant ',' integer_constant ')' { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 413 */
    | NATIONAL name VARYING                             { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 414 */
    | NATIONAL name VARYING '(' integer_constant ')'    { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 415 */
    | NATIONAL name VARYING '(' integer_constant ',' integer_constant ')' { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 416 */
    ;

literal_value
    : NULL  /* 417 */
    | integer_constant  /* 418 */
    | hex_constant  /* 419 */
    | constant_415  /* 420 */
    | constant_416  /* 421 */
    | string_constant  /* 422 */
    | FOREIGN  /* 423 */
    | PRIMARY  /* 424 */
    | name  /* 425 */
    | variable  /* 426 */
    | '-' integer_constant                              { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 427 */
    | '-' constant_415                                  { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 428 */
    | '-' constant_416                                  { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 429 */
    ;

with_option_opt
    : WITH name                                         { BUILD_TREE(NK_WITH_OPTION_WORD, nullptr); }  /* 430 */
    | empty  /* 431 */
    ;

/* ---- rules 432-443: CREATE VIEW, CREATE TABLE and its element list (a trailing comma before the closing parenthesis is accepted and becomes a son of the node) ---- */

create_view_statement
    : CREATE VIEW created_object column_list_opt AS view_query { BUILD_TREE(NK_S10_CREATE_VIEW, nullptr); }  /* 432 */
    | CREATE VIEW created_object column_list_opt AS view_query WITH CHECK OPTION { BUILD_TREE(NK_S10_CREATE_VIEW_WITH_CHECK_OPTION, nullptr); }  /* 433 */
    ;

view_query
    : select_statement                                  { BUILD_TREE(NK_QUERY_OF_A_VIEW, nullptr); }  /* 434 */
    ;

create_table_statement
    : CREATE TABLE created_object '(' table_element_list ')' segment_opt { BUILD_TREE(NK_S10_CREATE_TABLE, nullptr); }  /* 435 */
    | CREATE TABLE created_object '(' table_element_list ',' ')' segment_opt { BUILD_TREE(NK_S10_CREATE_TABLE, nullptr); }  /* 436 */
    | CREATE TABLE created_object '(' table_element_list ')' max_rows_option segment_opt { BUILD_TREE(NK_S10_CREATE_TABLE_WITH_MAX_ROWS_PER_PAGE, nullptr); }  /* 437 */
    | CREATE TABLE created_object '(' table_element_list ',' ')' max_rows_option segment_opt { BUILD_TREE(NK_S10_CREATE_TABLE_WITH_MAX_ROWS_PER_PAGE, nullptr); }  /* 438 */
    ;

max_rows_option
    : WITH MAX_ROWS_PER_PAGE '=' integer_constant       { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 439 */
    ;

table_element_list
    : table_element_list ',' table_element              { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 440 */
    | table_element  /* 441 */
    ;

table_element
    : column_definition  /* 442 */
    | table_constraint  /* 443 */
    ;

/* ---- rules 444-460: TRUNCATE TABLE, CREATE DEFAULT, CREATE RULE, CREATE INDEX and index options ---- */

truncate_statement
    : TRUNCATE TABLE object_name                        { BUILD_TREE(NK_TRUNCATE_TABLE, nullptr); }  /* 444 */
    ;

create_default_statement
    : CREATE DEFAULT object_name AS expression          { BUILD_TREE(NK_CREATE_DEFAULT, nullptr); }  /* 445 */
    ;

create_rule_statement
    : CREATE RULE object_name AS search_condition       { BUILD_TREE(NK_CREATE_RULE, nullptr); }  /* 446 */
    ;

create_index_statement
    : CREATE index_kind INDEX name ON indexed_table '(' column_name_list ')' index_options_opt segment_opt { BUILD_TREE(NK_CREATE_INDEX, nullptr); }  /* 447 */
    ;

index_kind
    : unique_opt clustering_opt                         { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 448 */
    ;

unique_opt
    : UNIQUE  /* 449 */
    | empty  /* 450 */
    ;

clustering_opt
    : CLUSTERED  /* 451 */
    | NONCLUSTERED  /* 452 */
    | empty  /* 453 */
    ;

index_options_opt
    : WITH index_option_list                            { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 454 */
    | empty  /* 455 */
    ;

index_option_list
    : index_option_list ',' index_option                { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 456 */
    | index_option  /* 457 */
    ;

index_option
    : FILLFACTOR '=' integer_constant                   { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 458 */
    | MAX_ROWS_PER_PAGE '=' integer_constant            { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 459 */
    | name  /* 460 */
    ;

/* ---- rules 461-474: DBCC and DECLARE ---- */

dbcc_statement
    : DBCC name                                         { BUILD_TREE(NK_S10_DBCC, nullptr); }  /* 461 */
    | DBCC name '(' dbcc_argument_list ')'              { BUILD_TREE(NK_S10_DBCC_WITH_ARGUMENTS, nullptr); }  /* 462 */
    ;

dbcc_argument_list
    : dbcc_argument_list ',' dbcc_argument              { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 463 */
    | dbcc_argument  /* 464 */
    ;

dbcc_argument
    : name  /* 465 */
    | string_constant  /* 466 */
    | variable  /* 467 */
    | integer_constant  /* 468 */
    | '-' integer_constant                              { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 469 */
    | NULL  /* 470 */
    ;

declare_statement
    : DECLARE variable_declaration_list                 { BUILD_TREE(NK_DECLARE_OF_VARIABLES, nullptr); }  /* 471 */
    ;

variable_declaration_list
    : variable_declaration_list ',' variable_declaration { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 472 */
    | variable_declaration  /* 473 */
    ;

variable_declaration
    : variable datatype                                 { BUILD_TREE(NK_VARIABLE_DECLARATION, nullptr); }  /* 474 */
    ;

/* ---- rules 475-507: EXECUTE, procedure targets and parameters ---- */

execute_statement
    : EXEC procedure_target with_option_opt             { BUILD_TREE(NK_EXEC_OF_A_PROCEDURE, nullptr); }  /* 475 */
    | EXEC variable '=' procedure_target with_option_opt { BUILD_TREE(NK_EXEC_OF_A_PROCEDURE_WITH_A_RETURN_VARIABLE, nullptr); }  /* 476 */
    | EXECUTE procedure_target with_option_opt          { BUILD_TREE(NK_EXECUTE_OF_A_PROCEDURE, nullptr); }  /* 477 */
    | EXECUTE variable '=' procedure_target with_option_opt { BUILD_TREE(NK_EXECUTE_OF_A_PROCEDURE_WITH_A_RETURN_VARIABLE, nullptr); }  /* 478 */
    ;

procedure_call
    : object_name parameters_opt                        { BUILD_TREE(NK_PROCEDURE_NAME_AND_PARAMETERS, nullptr); }  /* 479 */
    | object_name ';' integer_constant parameters_opt   { BUILD_TREE(NK_PROCEDURE_NAME_WITH_A_NUMBER_AND_PARAMETERS, nullptr); }  /* 480 */
    ;

procedure_target
    : procedure_call  /* 481 */
    | variable parameters_opt                           { BUILD_TREE(NK_PROCEDURE_GIVEN_BY_A_VARIABLE_AND_PARAMETERS, nullptr); }  /* 482 */
    | variable ';' integer_constant parameters_opt      { BUILD_TREE(NK_PROCEDURE_GIVEN_BY_A_VARIABLE_WITH_A_NUMBER_AND_PARAMETERS, nullptr); }  /* 483 */
    ;

parameters_opt
    : parameter_list  /* 484 */
    | empty  /* 485 */
    ;

parameter_list
    : parameter_list ',' parameter                      { BUILD_LIST(NK_ACTUAL_PARAMETER_LIST, nullptr); }  /* 486 */
    | parameter                                         { BUILD_TREE(NK_ACTUAL_PARAMETER_LIST, nullptr); }  /* 487 */
    ;

parameter_value
    : NULL  /* 488 */
    | integer_constant  /* 489 */
    | hex_constant  /* 490 */
    | constant_415  /* 491 */
    | constant_416  /* 492 */
    | string_constant  /* 493 */
    | name  /* 494 */
    | variable  /* 495 */
    | sign_symbol integer_constant                      { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 496 */
    | sign_symbol hex_constant                          { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 497 */
    | sign_symbol constant_415                          { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 498 */
    | sign_symbol constant_416                          { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 499 */
    ;

parameter
    : parameter_value                                   { BUILD_TREE(NK_ACTUAL_PARAMETER_BY_VALUE, nullptr); }  /* 500 */
    | variable name                                     { BUILD_TREE(DirectionKind($2.leaf, NK_OUT_PARAMETER, NK_OUTPUT_PARAMETER, NK_PARAMETER_FOLLOWED_BY_ANOTHER_WORD), nullptr); }  /* 501 */
    | variable '=' variable name                        { BUILD_TREE(DirectionKind($4.leaf, NK_NAMED_OUT_PARAMETER, NK_NAMED_OUTPUT_PARAMETER, NK_NAMED_PARAMETER_FOLLOWED_BY_ANOTHER_WORD), nullptr); }  /* 502 */
    | variable '=' parameter_value                      { BUILD_TREE(NK_NAMED_PARAMETER_BY_VALUE, nullptr); }  /* 503 */
    | FOREIGN                                           { BUILD_TREE(NK_S10_FOREIGN_OR_PRIMARY_AS_A_PARAMETER, nullptr); }  /* 504 */
    | PRIMARY                                           { BUILD_TREE(NK_S10_FOREIGN_OR_PRIMARY_AS_A_PARAMETER, nullptr); }  /* 505 */
    | variable '=' FOREIGN                              { BUILD_TREE(NK_S10_NAMED_PARAMETER_OF_FOREIGN_OR_PRIMARY, nullptr); }  /* 506 */
    | variable '=' PRIMARY                              { BUILD_TREE(NK_S10_NAMED_PARAMETER_OF_FOREIGN_OR_PRIMARY, nullptr); }  /* 507 */
    ;

/* ---- rules 508-568: RETURN, SET, SETUSER, SHUTDOWN, KILL, labels, GOTO and PRINT ---- */

return_statement
    : RETURN                                            { BUILD_TREE(NK_RETURN, nullptr); }  /* 508 */
    | RETURN expression                                 { BUILD_TREE(NK_RETURN_OF_A_VALUE, nullptr); }  /* 509 */
    ;

set_statement
    : SET set_option_list on_off                        { BUILD_TREE(NK_SET_OPTIONS_ON_OR_OFF, nullptr); }  /* 510 */
    | SET set_value_list                                { BUILD_TREE(NK_SET_OPTION_VALUES, nullptr); }  /* 511 */
    | SET CHAR_CONVERT OFF                              { BUILD_TREE(NK_S10_SET_CHAR_CONVERT_OFF, nullptr); }  /* 512 */
    | SET CHAR_CONVERT ON with_option_opt               { BUILD_TREE(NK_S10_SET_CHAR_CONVERT_ON, nullptr); }  /* 513 */
    | SET CHAR_CONVERT integer_constant with_option_opt { BUILD_TREE(NK_S10_SET_CHAR_CONVERT_TO_A_NUMBER, nullptr); }  /* 514 */
    | SET CHAR_CONVERT name with_option_opt             { BUILD_TREE(NK_S10_SET_CHAR_CONVERT_TO_A_NAME, nullptr); }  /* 515 */
    | SET OFFSETS offsets_list on_off                   { BUILD_TREE(NK_SET_OFFSETS, nullptr); }  /* 516 */
    | SET ROWCOUNT integer_constant                     { BUILD_TREE(NK_SET_ROWCOUNT, nullptr); }  /* 517 */
    | SET STATISTICS statistics_list on_off             { BUILD_TREE(NK_SET_STATISTICS, nullptr); }  /* 518 */
    | SET TEXTSIZE integer_constant                     { BUILD_TREE(NK_SET_TEXTSIZE, nullptr); }  /* 519 */
    | SET name ARITH_OVERFLOW on_off                    { BUILD_TREE(NK_S10_SET_OF_ARITH_OVERFLOW_OR_NUMERIC_TRUNCATION, nullptr); }  /* 520 */
    | SET name NUMERIC_TRUNCATION on_off                { BUILD_TREE(NK_S10_SET_OF_ARITH_OVERFLOW_OR_NUMERIC_TRUNCATION, nullptr); }  /* 521 */
    | SET CURSOR ROWS integer_constant FOR cursor_name  { BUILD_TREE(NK_S10_SET_CURSOR_ROWS, nullptr); }  /* 522 */
    | SET CURSOR ROWS variable FOR cursor_name          { BUILD_TREE(NK_S10_SET_CURSOR_ROWS, nullptr); }  /* 523 */
    | SET IDENTITY_INSERT object_reference on_off       { BUILD_TREE(NK_S10_SET_IDENTITY_INSERT, nullptr); }  /* 524 */
    | SET ROLE string_constant on_off                   { BUILD_TREE(NK_S10_SET_ROLE, nullptr); }  /* 525 */
    | SET tran_keyword ISOLATION LEVEL integer_constant { BUILD_TREE(NK_S10_SET_TRANSACTION_ISOLATION_LEVEL_NUMBER, nullptr); }  /* 526 */
    | SET CLOSE ON ENDTRAN on_off                       { BUILD_TREE(NK_S10_SET_CLOSE_ON_ENDTRAN, nullptr); }  /* 527 */
    ;

table_count_marker
    : %empty                                            { GATE(DIALECT() > 3); $$.leaf = nullptr; }  /* 528 */
    ;

set_statement
    : SET TABLE table_count_marker COUNT integer_constant { BUILD_TREE(NK_S10_SET_TABLE_COUNT, "~3"); }  /* 529 */
    ;

read_level_marker
    : %empty                                            { GATE(DIALECT() > 3); $$.leaf = nullptr; }  /* 530 */
    ;

set_statement
    : SET tran_keyword ISOLATION LEVEL READ read_level_marker name { BUILD_TREE(NK_S10_SET_TRANSACTION_ISOLATION_LEVEL_READ_NAME, "~6"); }  /* 531 */
    | SET tran_keyword ISOLATION LEVEL name             { GATE(DIALECT() > 3); BUILD_TREE(NK_S10_SET_TRANSACTION_ISOLATION_LEVEL_NAME, nullptr); }  /* 532 */
    | SET ROWCOUNT variable                             { GATE(DIALECT() > 3); BUILD_TREE(NK_S10_SET_ROWCOUNT_OF_A_VARIABLE, nullptr); }  /* 533 */
    ;

set_option_list
    : set_option_list ',' name                          { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 534 */
    | name  /* 535 */
    ;

offsets_list
    : offsets_list ',' offsets_item                     { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 536 */
    | offsets_item  /* 537 */
    ;

offsets_item
    : name  /* 538 */
    | SELECT  /* 539 */
    | FROM  /* 540 */
    | ORDER  /* 541 */
    | COMPUTE  /* 542 */
    | TABLE  /* 543 */
    | PROC  /* 544 */
    | PROCEDURE  /* 545 */
    | EXEC  /* 546 */
    | EXECUTE  /* 547 */
    ;

set_value_list
    : set_value_list ',' set_value                      { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 548 */
    | set_value  /* 549 */
    ;

set_value
    : name integer_constant                             { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 550 */
    | name name                                         { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 551 */
    | name variable                                     { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 552 */
    | name string_constant                              { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 553 */
    ;

statistics_list
    : statistics_list ',' name                          { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 554 */
    | name  /* 555 */
    ;

on_off
    : ON  /* 556 */
    | OFF  /* 557 */
    ;

setuser_statement
    : SETUSER                                           { BUILD_TREE(NK_SETUSER_WITHOUT_A_USER, nullptr); }  /* 558 */
    | SETUSER string_constant                           { BUILD_TREE(NK_S10_SETUSER_OF_A_STRING, nullptr); }  /* 559 */
    ;

shutdown_statement
    : SHUTDOWN with_option_opt                          { BUILD_TREE(NK_SHUTDOWN, nullptr); }  /* 560 */
    | SHUTDOWN name with_option_opt                     { BUILD_TREE(NK_S10_SHUTDOWN_OF_A_NAMED_SERVER, nullptr); }  /* 561 */
    ;

kill_statement
    : KILL integer_constant                             { BUILD_TREE(NK_KILL, nullptr); }  /* 562 */
    ;

label_statement
    : LABEL ':'                                         { BUILD_TREE(NK_LABEL_DEFINITION, nullptr); }  /* 563 */
    ;

goto_statement
    : GOTO name                                         { BUILD_TREE(NK_GOTO, nullptr); }  /* 564 */
    ;

print_statement
    : PRINT string_constant                             { BUILD_TREE(NK_PRINT_OF_A_STRING, nullptr); }  /* 565 */
    | PRINT variable                                    { BUILD_TREE(NK_PRINT_OF_A_VARIABLE, nullptr); }  /* 566 */
    | PRINT string_constant ',' raiserror_argument_list { BUILD_TREE(NK_S10_PRINT_OF_A_STRING_WITH_ARGUMENTS, nullptr); }  /* 567 */
    | PRINT variable ',' raiserror_argument_list        { BUILD_TREE(NK_S10_PRINT_OF_A_VARIABLE_WITH_ARGUMENTS, nullptr); }  /* 568 */
    ;

/* ---- rules 569-606: PRINT and RAISERROR arguments, RAISERROR, the text statements and RECONFIGURE ---- */

raiserror_argument_list
    : raiserror_argument_list ',' raiserror_argument    { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 569 */
    | raiserror_argument  /* 570 */
    ;

raiserror_argument
    : literal_value  /* 571 */
    ;

integer_argument
    : integer_constant  /* 572 */
    | variable  /* 573 */
    ;

raiserror_statement
    : RAISERROR integer_argument raiserror_message_opt  { BUILD_TREE(NK_S10_RAISERROR_WITH_AN_OPTIONAL_MESSAGE, nullptr); }  /* 574 */
    | RAISERROR integer_argument string_constant raiserror_pair_list { BUILD_TREE(NK_S10_RAISERROR_OF_A_STRING_WITH_PAIRS, nullptr); }  /* 575 */
    | RAISERROR integer_argument variable raiserror_pair_list { BUILD_TREE(NK_S10_RAISERROR_OF_A_VARIABLE_WITH_PAIRS, nullptr); }  /* 576 */
    | RAISERROR integer_argument NULL raiserror_pair_list { BUILD_TREE(NK_S10_RAISERROR_OF_NULL_WITH_PAIRS, nullptr); }  /* 577 */
    | RAISERROR integer_argument raiserror_message_opt ',' raiserror_argument_list { BUILD_TREE(NK_S10_RAISERROR_WITH_ARGUMENTS, nullptr); }  /* 578 */
    | RAISERROR integer_argument raiserror_message_opt ',' raiserror_argument_list raiserror_pair_list { BUILD_TREE(NK_S10_RAISERROR_WITH_ARGUMENTS_AND_PAIRS, nullptr); }  /* 579 */
    | RAISERROR integer_argument string_constant WITH ERRORDATA select_list { BUILD_TREE(NK_S10_RAISERROR_OF_A_STRING_WITH_ERRORDATA, nullptr); }  /* 580 */
    | RAISERROR integer_argument variable WITH ERRORDATA select_list { BUILD_TREE(NK_S10_RAISERROR_OF_A_VARIABLE_WITH_ERRORDATA, nullptr); }  /* 581 */
    | RAISERROR integer_argument NULL WITH ERRORDATA select_list { BUILD_TREE(NK_S10_RAISERROR_OF_NULL_WITH_ERRORDATA, nullptr); }  /* 582 */
    | RAISERROR integer_argument raiserror_message_opt ',' raiserror_argument_list WITH ERRORDATA select_list { BUILD_TREE(NK_S10_RAISERROR_WITH_ARGUMENTS_WITH_ERRORDATA, nullptr); }  /* 583 */
    ;

raiserror_message_opt
    : string_constant  /* 584 */
    | variable  /* 585 */
    | NULL  /* 586 */
    | empty  /* 587 */
    ;

raiserror_pair_list
    : raiserror_pair_list ',' raiserror_pair            { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 588 */
    | raiserror_pair  /* 589 */
    ;

raiserror_pair
    : string_constant '=' string_constant               { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 590 */
    | variable '=' string_constant                      { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 591 */
    | string_constant '=' variable                      { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 592 */
    | variable '=' variable                             { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 593 */
    ;

text_pointer
    : variable  /* 594 */
    | hex_constant  /* 595 */
    ;

readtext_statement
    : READTEXT column_reference text_pointer integer_argument integer_argument using_opt { BUILD_TREE(NK_S10_READTEXT, nullptr); }  /* 596 */
    | READTEXT column_reference text_pointer integer_argument integer_argument HOLDLOCK using_opt { BUILD_TREE(NK_S10_READTEXT_HOLDLOCK, nullptr); }  /* 597 */
    | READTEXT column_reference text_pointer integer_argument integer_argument using_opt isolation_clause { BUILD_TREE(NK_S10_READTEXT_AT_ISOLATION, nullptr); }  /* 598 */
    | READTEXT column_reference text_pointer integer_argument integer_argument HOLDLOCK using_opt isolation_clause { BUILD_TREE(NK_S10_READTEXT_HOLDLOCK_AT_ISOLATION, nullptr); }  /* 599 */
    ;

writetext_statement
    : WRITETEXT column_reference text_pointer with_option_opt text_data { BUILD_TREE(NK_WRITETEXT, nullptr); }  /* 600 */
    ;

text_data
    : string_constant  /* 601 */
    | hex_constant  /* 602 */
    | variable  /* 603 */
    ;

using_opt
    : USING name                                        { BUILD_TREE(NK_S10_USING_CLAUSE_OF_READTEXT, nullptr); }  /* 604 */
    | empty  /* 605 */
    ;

reconfigure_statement
    : RECONFIGURE with_option_opt                       { BUILD_TREE(NK_RECONFIGURE, nullptr); }  /* 606 */
    ;

/* ---- rules 607-649: GRANT and REVOKE ---- */

grant_statement
    : GRANT all_privileges ON object_reference column_list_opt grantee_clause grant_option_opt { BUILD_TREE(NK_49X_GRANT_ALL_PRIVILEGES_ON_AN_OBJECT, nullptr); }  /* 607 */
    | GRANT privilege_list ON object_reference column_list_opt grantee_clause grant_option_opt { BUILD_TREE(NK_49X_GRANT_PRIVILEGES_ON_AN_OBJECT, nullptr); }  /* 608 */
    | GRANT ALL grantee_clause                          { BUILD_TREE(NK_49X_GRANT_ALL_STATEMENTS, nullptr); }  /* 609 */
    | GRANT statement_privilege_list grantee_clause     { BUILD_TREE(NK_49X_GRANT_STATEMENT_PRIVILEGES, nullptr); }  /* 610 */
    ;

all_privileges
    : ALL PRIVILEGES                                    { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 611 */
    | ALL                                               { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 612 */
    ;

grant_option_opt
    : WITH GRANT OPTION                                 { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 613 */
    | empty  /* 614 */
    ;

revoke_statement
    : REVOKE all_privileges ON object_reference column_list_opt grantee_clause cascade_opt { BUILD_TREE(NK_49X_REVOKE_ALL_PRIVILEGES_ON_AN_OBJECT, nullptr); }  /* 615 */
    | REVOKE privilege_list ON object_reference column_list_opt grantee_clause cascade_opt { BUILD_TREE(NK_49X_REVOKE_PRIVILEGES_ON_AN_OBJECT, nullptr); }  /* 616 */
    | REVOKE ALL grantee_clause                         { BUILD_TREE(NK_49X_REVOKE_ALL_STATEMENTS, nullptr); }  /* 617 */
    | REVOKE statement_privilege_list grantee_clause    { BUILD_TREE(NK_49X_REVOKE_STATEMENT_PRIVILEGES, nullptr); }  /* 618 */
    ;

grantee_clause
    : TO user_list                                      { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 619 */
    | TO PUBLIC                                         { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 620 */
    | TO NULL                                           { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 621 */
    | FROM user_list                                    { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 622 */
    | FROM PUBLIC                                       { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 623 */
    | FROM NULL                                         { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 624 */
    ;

cascade_opt
    : CASCADE  /* 625 */
    | empty  /* 626 */
    ;

user_list
    : user_list ',' name                                { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 627 */
    | name  /* 628 */
    ;

privilege_list
    : privilege_list ',' privilege                      { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 629 */
    | privilege  /* 630 */
    ;

privilege
    : REFERENCES column_list_opt                        { BUILD_TREE(NK_S10_REFERENCES_PRIVILEGE, nullptr); }  /* 631 */
    | UPDATE column_list_opt                            { BUILD_TREE(NK_S10_UPDATE_PRIVILEGE, nullptr); }  /* 632 */
    | SELECT column_list_opt                            { BUILD_TREE(NK_S10_SELECT_PRIVILEGE, nullptr); }  /* 633 */
    | DELETE                                            { BUILD_TREE(NK_S10_DELETE_PRIVILEGE, nullptr); }  /* 634 */
    | INSERT                                            { BUILD_TREE(NK_S10_INSERT_PRIVILEGE, nullptr); }  /* 635 */
    | EXEC                                              { BUILD_TREE(NK_S10_EXEC_PRIVILEGE, nullptr); }  /* 636 */
    | EXECUTE                                           { BUILD_TREE(NK_S10_EXECUTE_PRIVILEGE, nullptr); }  /* 637 */
    ;

statement_privilege_list
    : statement_privilege_list ',' statement_privilege  { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 638 */
    | statement_privilege  /* 639 */
    ;

statement_privilege
    : DUMP DATABASE                                     { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 640 */
    | DUMP TRAN                                         { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 641 */
    | DUMP TRANSACTION                                  { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 642 */
    | CREATE DATABASE                                   { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 643 */
    | CREATE DEFAULT                                    { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 644 */
    | CREATE PROC                                       { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 645 */
    | CREATE PROCEDURE                                  { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 646 */
    | CREATE RULE                                       { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 647 */
    | CREATE TABLE                                      { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 648 */
    | CREATE VIEW                                       { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 649 */
    ;

/* ---- rules 650-658: UPDATE STATISTICS, database names, USE and WAITFOR ---- */

update_statistics_statement
    : UPDATE STATISTICS object_reference                { BUILD_TREE(NK_UPDATE_STATISTICS, nullptr); }  /* 650 */
    | UPDATE STATISTICS object_reference name           { BUILD_TREE(NK_UPDATE_STATISTICS_OF_AN_INDEX, nullptr); }  /* 651 */
    ;

database_name
    : name  /* 652 */
    | variable  /* 653 */
    ;

use_statement
    : USE database_name                                 { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 654 */
    ;

waitfor_statement
    : WAITFOR name string_constant                      { BUILD_TREE(NK_WAITFOR_DELAY_OR_TIME, nullptr); }  /* 655 */
    | WAITFOR ERROREXIT                                 { BUILD_TREE(NK_WAITFOR_ERROREXIT, nullptr); }  /* 656 */
    | WAITFOR PROCESSEXIT                               { BUILD_TREE(NK_WAITFOR_PROCESSEXIT, nullptr); }  /* 657 */
    | WAITFOR MIRROREXIT                                { BUILD_TREE(NK_WAITFOR_MIRROREXIT, nullptr); }  /* 658 */
    ;

/* ---- rules 659-682: Names (rule 254 stands among the query productions in the grammar's order; it is given here with the other names) ---- */

column_name
    : name                                              { MarkColumn($1.leaf); }  /* 659 */
    ;

column_reference
    : '.' column_reference                              { BUILD_TREE(NK_OBJECT_OR_COLUMN_NAME_DOTTED_OR_SIMPLE, nullptr); }  /* 660 */
    | column_name                                       { BUILD_TREE(NK_OBJECT_OR_COLUMN_NAME_DOTTED_OR_SIMPLE, nullptr); }  /* 661 */
    | name '.' column_reference                         { BUILD_TREE(NK_OBJECT_OR_COLUMN_NAME_DOTTED_OR_SIMPLE, nullptr); }  /* 662 */
    ;

object_name
    : '.' object_name                                   { BUILD_TREE(NK_OBJECT_OR_COLUMN_NAME_DOTTED_OR_SIMPLE, nullptr); }  /* 663 */
    | name                                              { BUILD_TREE(NK_OBJECT_OR_COLUMN_NAME_DOTTED_OR_SIMPLE, nullptr); }  /* 664 */
    | name '.' object_name                              { BUILD_TREE(NK_OBJECT_OR_COLUMN_NAME_DOTTED_OR_SIMPLE, nullptr); }  /* 665 */
    ;

star_reference
    : '.' star_reference                                { BUILD_TREE(NK_QUALIFIED_STAR, nullptr); }  /* 666 */
    | name '.' star_reference                           { BUILD_TREE(NK_QUALIFIED_STAR, nullptr); }  /* 667 */
    | star  /* 668 */
    ;

star
    : '*'                                               { BUILD_TREE(NK_STAR_OF_A_SELECT_LIST, nullptr); MarkColumn($1.leaf); }  /* 669 */
    ;

insert_table
    : object_name                                       { BUILD_TREE(NK_INSERT_TARGET_TABLE, nullptr); }  /* 670 */
    ;

from_table
    : object_name                                       { BUILD_TREE(NK_FROM_TABLE, nullptr); }  /* 671 */
    ;

update_table
    : object_name                                       { BUILD_TREE(NK_UPDATE_TARGET_TABLE, nullptr); }  /* 672 */
    ;

delete_table
    : object_name                                       { BUILD_TREE(NK_DELETE_TARGET_TABLE, nullptr); }  /* 673 */
    ;

referenced_table
    : object_name                                       { BUILD_TREE(NK_REFERENCED_TABLE, nullptr); }  /* 674 */
    ;

created_object
    : object_name                                       { BUILD_TREE(NK_CREATED_TABLE_OR_VIEW, nullptr); }  /* 675 */
    ;

altered_table
    : object_name                                       { BUILD_TREE(NK_ALTERED_TABLE, nullptr); }  /* 676 */
    ;

dropped_object
    : object_name                                       { BUILD_TREE(NK_DROPPED_TABLE_OR_VIEW, nullptr); }  /* 677 */
    ;

indexed_table
    : object_name                                       { BUILD_TREE(NK_INDEXED_TABLE, nullptr); }  /* 678 */
    ;

object_reference
    : object_name                                       { BUILD_TREE(NK_OBJECT_OF_A_PERMISSION_STATISTICS_IDENTITY_INSERT_OR_TABLE_DUMP, nullptr); }  /* 679 */
    ;

syb_identity_reference
    : '.' syb_identity_reference                        { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 680 */
    | name '.' syb_identity_reference                   { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 681 */
    | SYB_IDENTITY  /* 682 */
    ;

/* ---- rules 683-728: ALTER TABLE, column definitions and constraints ---- */

alter_table_statement
    : ALTER TABLE altered_table ADD added_element_list  { BUILD_TREE(NK_S10_ALTER_TABLE_ADD, nullptr); }  /* 683 */
    | ALTER TABLE altered_table DROP CONSTRAINT name    { BUILD_TREE(NK_S10_ALTER_TABLE_DROP_CONSTRAINT, nullptr); }  /* 684 */
    | ALTER TABLE altered_table REPLACE column_name DEFAULT expression { BUILD_TREE(NK_S10_ALTER_TABLE_REPLACE_COLUMN_DEFAULT, nullptr); }  /* 685 */
    | ALTER TABLE altered_table DROP column_name        { BUILD_TREE(NK_S10_ALTER_TABLE_DROP_OF_A_COLUMN, nullptr); }  /* 686 */
    | ALTER TABLE altered_table PARTITION integer_constant { BUILD_TREE(NK_S10_ALTER_TABLE_PARTITION, nullptr); }  /* 687 */
    | ALTER TABLE altered_table UNPARTITION             { BUILD_TREE(NK_S10_ALTER_TABLE_UNPARTITION, nullptr); }  /* 688 */
    ;

added_element_list
    : added_element_list ',' column_definition          { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 689 */
    | added_element_list ',' table_constraint           { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 690 */
    | column_definition  /* 691 */
    | table_constraint  /* 692 */
    ;

column_definition
    : column_name datatype default_opt                  { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 693 */
    | column_name datatype default_opt column_attributes { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 694 */
    | column_name default_opt                           { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 695 */
    | column_name default_opt column_attributes         { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 696 */
    ;

default_opt
    : DEFAULT expression                                { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 697 */
    | empty  /* 698 */
    ;

column_attributes
    : null_attribute  /* 699 */
    | column_constraint_list  /* 700 */
    | null_attribute column_constraint_list             { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 701 */
    ;

null_attribute
    : IDENTITY  /* 702 */
    | NULL  /* 703 */
    | NOT NULL                                          { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 704 */
    | IDENTITY NULL                                     { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 705 */
    | IDENTITY NOT NULL                                 { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 706 */
    ;

column_constraint_list
    : column_constraint_list column_constraint          { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 707 */
    | column_constraint  /* 708 */
    ;

column_constraint
    : CONSTRAINT name column_constraint_body            { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 709 */
    | column_constraint_body  /* 710 */
    ;

column_constraint_body
    : UNIQUE clustering_opt fillfactor_opt segment_opt  { BUILD_TREE(NK_S10_UNIQUE_COLUMN_CONSTRAINT, nullptr); }  /* 711 */
    | PRIMARY KEY clustering_opt fillfactor_opt segment_opt { BUILD_TREE(NK_S10_PRIMARY_KEY_COLUMN_CONSTRAINT, nullptr); }  /* 712 */
    | references_clause                                 { BUILD_TREE(NK_S10_REFERENCES_COLUMN_CONSTRAINT, nullptr); }  /* 713 */
    | CHECK '(' search_condition ')'                    { BUILD_TREE(NK_S10_CHECK_COLUMN_CONSTRAINT, nullptr); }  /* 714 */
    ;

fillfactor_opt
    : WITH FILLFACTOR '=' integer_constant              { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 715 */
    | WITH MAX_ROWS_PER_PAGE '=' integer_constant       { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 716 */
    | empty  /* 717 */
    ;

segment_opt
    : ON name                                           { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 718 */
    | ON variable                                       { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 719 */
    | ON string_constant                                { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 720 */
    | empty  /* 721 */
    ;

table_constraint
    : CONSTRAINT name table_constraint_body             { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 722 */
    | table_constraint_body  /* 723 */
    ;

table_constraint_body
    : UNIQUE clustering_opt '(' column_name_list ')' fillfactor_opt segment_opt { BUILD_TREE(NK_S10_UNIQUE_TABLE_CONSTRAINT, nullptr); }  /* 724 */
    | PRIMARY KEY clustering_opt '(' column_name_list ')' fillfactor_opt segment_opt { BUILD_TREE(NK_S10_PRIMARY_KEY_TABLE_CONSTRAINT, nullptr); }  /* 725 */
    | FOREIGN KEY '(' column_name_list ')' references_clause { BUILD_TREE(NK_S10_FOREIGN_KEY_TABLE_CONSTRAINT, nullptr); }  /* 726 */
    | CHECK '(' search_condition ')'                    { BUILD_TREE(NK_S10_CHECK_TABLE_CONSTRAINT, nullptr); }  /* 727 */
    ;

references_clause
    : REFERENCES referenced_table column_list_opt       { BUILD_TREE(NK_S10_REFERENCES_CLAUSE, nullptr); }  /* 728 */
    ;

/* ---- rules 729-771: Transactions, names, devices and the DUMP and LOAD of transactions ---- */

tran_keyword
    : TRAN  /* 729 */
    | TRANSACTION  /* 730 */
    ;

tran_work_keyword
    : TRAN  /* 731 */
    | TRANSACTION  /* 732 */
    | WORK  /* 733 */
    ;

transaction_name_opt
    : name  /* 734 */
    | variable  /* 735 */
    | empty  /* 736 */
    ;

savepoint_name
    : name  /* 737 */
    | variable  /* 738 */
    ;

database_name_list
    : database_name_list ',' database_name              { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 739 */
    | database_name  /* 740 */
    ;

device_name
    : name  /* 741 */
    | variable  /* 742 */
    | string_constant  /* 743 */
    ;

dump_device_list
    : dump_device  /* 744 */
    | dump_device stripe_list                           { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 745 */
    ;

stripe_list
    : stripe_list stripe_clause                         { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 746 */
    | stripe_clause  /* 747 */
    ;

stripe_clause
    : STRIPE ON dump_device                             { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 748 */
    ;

dump_device
    : device_name at_server_opt                         { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 749 */
    | device_name at_server_opt dump_option_list        { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 750 */
    ;

at_server_opt
    : AT string_constant                                { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 751 */
    | AT name                                           { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 752 */
    | empty  /* 753 */
    ;

dump_options_opt
    : WITH dump_option_list                             { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 754 */
    | empty  /* 755 */
    ;

dump_option_list
    : dump_option_list ',' dump_option                  { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 756 */
    | dump_option  /* 757 */
    ;

dump_option
    : name  /* 758 */
    | name '=' integer_constant                         { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 759 */
    | name '=' string_constant                          { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 760 */
    | name '=' name                                     { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 761 */
    ;

begin_transaction_statement
    : BEGIN tran_keyword transaction_name_opt           { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 762 */
    ;

commit_statement
    : COMMIT tran_work_keyword transaction_name_opt     { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 763 */
    | COMMIT transaction_name_opt                       { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 764 */
    ;

dump_transaction_statement
    : DUMP tran_keyword database_name dump_options_opt  { BUILD_TREE(NK_S10_DUMP_TRANSACTION, nullptr); }  /* 765 */
    | DUMP tran_keyword database_name TO dump_device_list dump_options_opt { BUILD_TREE(NK_S10_DUMP_TRANSACTION_TO_DEVICES, nullptr); }  /* 766 */
    ;

load_transaction_statement
    : LOAD tran_keyword database_name FROM dump_device_list dump_options_opt { BUILD_TREE(NK_S10_LOAD_TRANSACTION, nullptr); }  /* 767 */
    ;

prepare_statement
    : PREPARE tran_keyword transaction_name_opt         { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 768 */
    ;

rollback_statement
    : ROLLBACK tran_work_keyword transaction_name_opt   { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 769 */
    | ROLLBACK transaction_name_opt                     { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 770 */
    ;

save_statement
    : SAVE tran_keyword savepoint_name                  { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 771 */
    ;

/* ---- rules 772-786: CREATE, ALTER, DROP and ONLINE DATABASE, with the device clauses (LOG in the log clause is read as a name: the grammar has no LOG keyword) ---- */

device_clause_opt
    : ON device_list                                    { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 772 */
    | empty  /* 773 */
    ;

log_clause_opt
    : name ON device_list                               { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 774 */
    | empty  /* 775 */
    ;

device_list
    : device_list ',' device_allocation                 { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 776 */
    | device_allocation  /* 777 */
    ;

device_allocation
    : DEFAULT  /* 778 */
    | name  /* 779 */
    | DEFAULT '=' integer_constant                      { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 780 */
    | name '=' integer_constant                         { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 781 */
    ;

for_load_opt
    : FOR LOAD                                          { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 782 */
    | empty  /* 783 */
    ;

alter_database_statement
    : ALTER DATABASE database_name device_clause_opt log_clause_opt with_option_opt for_load_opt { BUILD_TREE(NK_S10_ALTER_DATABASE, nullptr); }  /* 784 */
    ;

create_database_statement
    : CREATE DATABASE database_name device_clause_opt log_clause_opt with_option_opt for_load_opt { BUILD_TREE(NK_S10_CREATE_DATABASE, nullptr); }  /* 785 */
    ;

drop_database_statement
    : DROP DATABASE database_name_list                  { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 786 */
    ;

/* ---- rules 787-788: DUMP and LOAD DATABASE ---- */

dump_database_statement
    : DUMP DATABASE database_name TO dump_device_list dump_options_opt { BUILD_TREE(NK_S10_DUMP_DATABASE, nullptr); }  /* 787 */
    ;

load_database_statement
    : LOAD DATABASE database_name FROM dump_device_list dump_options_opt { BUILD_TREE(NK_S10_LOAD_DATABASE, nullptr); }  /* 788 */
    ;

%%

GANTRY_KEYWORD_CODE(BETWEEN);
GANTRY_KEYWORD_CODE(AND);
GANTRY_KEYWORD_CODE(ELSE);
GANTRY_KEYWORD_CODE(NOT);
GANTRY_KEYWORD_CODE(OR);
GANTRY_KEYWORD_CODE(UNION);
GANTRY_KEYWORD_CODE(ADD);
GANTRY_KEYWORD_CODE(ALL);
GANTRY_KEYWORD_CODE(ALTER);
GANTRY_KEYWORD_CODE(ANY);
GANTRY_KEYWORD_CODE(AS);
GANTRY_KEYWORD_CODE(ASC);
GANTRY_KEYWORD_CODE(AVG);
GANTRY_KEYWORD_CODE(BEGIN);
GANTRY_KEYWORD_CODE(BREAK);
GANTRY_KEYWORD_CODE(BROWSE);
GANTRY_KEYWORD_CODE(BY);
GANTRY_KEYWORD_CODE(CHAR_CONVERT);
GANTRY_KEYWORD_CODE(CHECKPOINT);
GANTRY_KEYWORD_CODE(CLUSTERED);
GANTRY_KEYWORD_CODE(COMMIT);
GANTRY_KEYWORD_CODE(COMPUTE);
GANTRY_KEYWORD_CODE(CONFIRM);
GANTRY_KEYWORD_CODE(CONTINUE);
GANTRY_KEYWORD_CODE(CONVERT);
GANTRY_KEYWORD_CODE(COUNT);
GANTRY_KEYWORD_CODE(CREATE);
GANTRY_KEYWORD_CODE(DATABASE);
GANTRY_KEYWORD_CODE(DBCC);
GANTRY_KEYWORD_CODE(DECLARE);
GANTRY_KEYWORD_CODE(DEFAULT);
GANTRY_KEYWORD_CODE(DELETE);
GANTRY_KEYWORD_CODE(DESC);
GANTRY_KEYWORD_CODE(DISK);
GANTRY_KEYWORD_CODE(DISTINCT);
GANTRY_KEYWORD_CODE(DROP);
GANTRY_KEYWORD_CODE(DUMP);
GANTRY_KEYWORD_CODE(END);
GANTRY_KEYWORD_CODE(ERROREXIT);
GANTRY_KEYWORD_CODE(EXEC);
GANTRY_KEYWORD_CODE(EXECUTE);
GANTRY_KEYWORD_CODE(EXISTS);
GANTRY_KEYWORD_CODE(FILLFACTOR);
GANTRY_KEYWORD_CODE(FOR);
GANTRY_KEYWORD_CODE(FROM);
GANTRY_KEYWORD_CODE(GOTO);
GANTRY_KEYWORD_CODE(GRANT);
GANTRY_KEYWORD_CODE(GROUP);
GANTRY_KEYWORD_CODE(HAVING);
GANTRY_KEYWORD_CODE(HOLDLOCK);
GANTRY_KEYWORD_CODE(IF);
GANTRY_KEYWORD_CODE(IN);
GANTRY_KEYWORD_CODE(INDEX);
GANTRY_KEYWORD_CODE(INSERT);
GANTRY_KEYWORD_CODE(INTO);
GANTRY_KEYWORD_CODE(IS);
GANTRY_KEYWORD_CODE(KILL);
GANTRY_KEYWORD_CODE(LIKE);
GANTRY_KEYWORD_CODE(LOAD);
GANTRY_KEYWORD_CODE(MAX);
GANTRY_KEYWORD_CODE(MIN);
GANTRY_KEYWORD_CODE(MIRROREXIT);
GANTRY_KEYWORD_CODE(NONCLUSTERED);
GANTRY_KEYWORD_CODE(NULL);
GANTRY_KEYWORD_CODE(OFF);
GANTRY_KEYWORD_CODE(OFFSETS);
GANTRY_KEYWORD_CODE(ON);
GANTRY_KEYWORD_CODE(ORDER);
GANTRY_KEYWORD_CODE(PREPARE);
GANTRY_KEYWORD_CODE(PRINT);
GANTRY_KEYWORD_CODE(PROC);
GANTRY_KEYWORD_CODE(PROCEDURE);
GANTRY_KEYWORD_CODE(PROCESSEXIT);
GANTRY_KEYWORD_CODE(PUBLIC);
GANTRY_KEYWORD_CODE(RAISERROR);
GANTRY_KEYWORD_CODE(READTEXT);
GANTRY_KEYWORD_CODE(RECONFIGURE);
GANTRY_KEYWORD_CODE(RETURN);
GANTRY_KEYWORD_CODE(REVOKE);
GANTRY_KEYWORD_CODE(ROLLBACK);
GANTRY_KEYWORD_CODE(ROWCOUNT);
GANTRY_KEYWORD_CODE(RULE);
GANTRY_KEYWORD_CODE(SAVE);
GANTRY_KEYWORD_CODE(SELECT);
GANTRY_KEYWORD_CODE(SET);
GANTRY_KEYWORD_CODE(SETUSER);
GANTRY_KEYWORD_CODE(SHUTDOWN);
GANTRY_KEYWORD_CODE(STATISTICS);
GANTRY_KEYWORD_CODE(SUM);
GANTRY_KEYWORD_CODE(TABLE);
GANTRY_KEYWORD_CODE(TEXTSIZE);
GANTRY_KEYWORD_CODE(TO);
GANTRY_KEYWORD_CODE(TRAN);
GANTRY_KEYWORD_CODE(TRANSACTION);
GANTRY_KEYWORD_CODE(TRIGGER);
GANTRY_KEYWORD_CODE(TRUNCATE);
GANTRY_KEYWORD_CODE(TSEQUAL);
GANTRY_KEYWORD_CODE(UNIQUE);
GANTRY_KEYWORD_CODE(UPDATE);
GANTRY_KEYWORD_CODE(USE);
GANTRY_KEYWORD_CODE(USING);
GANTRY_KEYWORD_CODE(VALUES);
GANTRY_KEYWORD_CODE(VIEW);
GANTRY_KEYWORD_CODE(WAITFOR);
GANTRY_KEYWORD_CODE(WHERE);
GANTRY_KEYWORD_CODE(WHILE);
GANTRY_KEYWORD_CODE(WITH);
GANTRY_KEYWORD_CODE(WRITETEXT);
GANTRY_KEYWORD_CODE(CARTOUCHE);
GANTRY_KEYWORD_CODE(MANDATORY);
GANTRY_KEYWORD_CODE(META_BEGIN);
GANTRY_KEYWORD_CODE(META_END);
GANTRY_KEYWORD_CODE(OPTIONAL);
GANTRY_KEYWORD_CODE(GO);
GANTRY_KEYWORD_CODE(ARITH_OVERFLOW);
GANTRY_KEYWORD_CODE(AT);
GANTRY_KEYWORD_CODE(AUTHORIZATION);
GANTRY_KEYWORD_CODE(CASCADE);
GANTRY_KEYWORD_CODE(CHECK);
GANTRY_KEYWORD_CODE(CLOSE);
GANTRY_KEYWORD_CODE(CONSTRAINT);
GANTRY_KEYWORD_CODE(CURRENT);
GANTRY_KEYWORD_CODE(CURSOR);
GANTRY_KEYWORD_CODE(DEALLOCATE);
GANTRY_KEYWORD_CODE(DOUBLE);
GANTRY_KEYWORD_CODE(ENDTRAN);
GANTRY_KEYWORD_CODE(ERRORDATA);
GANTRY_KEYWORD_CODE(ESCAPE);
GANTRY_KEYWORD_CODE(FETCH);
GANTRY_KEYWORD_CODE(FOREIGN);
GANTRY_KEYWORD_CODE(IDENTITY);
GANTRY_KEYWORD_CODE(IDENTITY_INSERT);
GANTRY_KEYWORD_CODE(ISOLATION);
GANTRY_KEYWORD_CODE(KEY);
GANTRY_KEYWORD_CODE(LEVEL);
GANTRY_KEYWORD_CODE(MIRROR);
GANTRY_KEYWORD_CODE(NATIONAL);
GANTRY_KEYWORD_CODE(NOHOLDLOCK);
GANTRY_KEYWORD_CODE(NUMERIC_TRUNCATION);
GANTRY_KEYWORD_CODE(OF);
GANTRY_KEYWORD_CODE(ONLY);
GANTRY_KEYWORD_CODE(OPEN);
GANTRY_KEYWORD_CODE(OPTION);
GANTRY_KEYWORD_CODE(PRECISION);
GANTRY_KEYWORD_CODE(PRIMARY);
GANTRY_KEYWORD_CODE(PRIVILEGES);
GANTRY_KEYWORD_CODE(READ);
GANTRY_KEYWORD_CODE(REFERENCES);
GANTRY_KEYWORD_CODE(REPLACE);
GANTRY_KEYWORD_CODE(ROLE);
GANTRY_KEYWORD_CODE(ROWS);
GANTRY_KEYWORD_CODE(SCHEMA);
GANTRY_KEYWORD_CODE(SHARED);
GANTRY_KEYWORD_CODE(SOME);
GANTRY_KEYWORD_CODE(STRIPE);
GANTRY_KEYWORD_CODE(SYB_IDENTITY);
GANTRY_KEYWORD_CODE(USER);
GANTRY_KEYWORD_CODE(VARYING);
GANTRY_KEYWORD_CODE(WORK);
GANTRY_KEYWORD_CODE(MAX_ROWS_PER_PAGE);
GANTRY_KEYWORD_CODE(ONLINE);
GANTRY_KEYWORD_CODE(PARTITION);
GANTRY_KEYWORD_CODE(UNPARTITION);
GANTRY_TOKEN_CODE(IDENTIFIER, TOKEN_IDENTIFIER);
GANTRY_TOKEN_CODE(OUTER_JOIN_278, TOKEN_OUTER_JOIN_278);
GANTRY_TOKEN_CODE(OUTER_JOIN_279, TOKEN_OUTER_JOIN_279);
GANTRY_TOKEN_CODE(JUMP_EXPRESSION, TOKEN_JUMP_EXPRESSION);
GANTRY_TOKEN_CODE(JUMP_CONDITION, TOKEN_JUMP_CONDITION);
GANTRY_TOKEN_CODE(JUMP_SELECT, TOKEN_JUMP_SELECT);
GANTRY_TOKEN_CODE(LABEL, TOKEN_LABEL);
GANTRY_TOKEN_CODE(INTEGER, TOKEN_INTEGER);
GANTRY_TOKEN_CODE(HEX_CONSTANT, TOKEN_HEX_CONSTANT);
GANTRY_TOKEN_CODE(NUMBER_415, TOKEN_NUMBER_415);
GANTRY_TOKEN_CODE(NUMBER_416, TOKEN_NUMBER_416);
GANTRY_TOKEN_CODE(STRING, TOKEN_STRING);
GANTRY_TOKEN_CODE(VARIABLE_418, TOKEN_VARIABLE_418);
GANTRY_TOKEN_CODE(VARIABLE_419, TOKEN_VARIABLE_419);
