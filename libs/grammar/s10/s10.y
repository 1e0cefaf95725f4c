// The s10 grammar: Transact-SQL of System 10 servers (dialect values 2 and
// 4) as the analysis chain reads it. A text is an optional meta-command
// block, then batches separated by go; or, after a parser-jump token, one
// expression, search condition or SELECT statement.
//
// Every production carries its rule number: the gates, the context word and
// the node-kind comments refer to the rules by number, so the rules stay in
// this order, every empty alternative is written %empty and no action sits
// in the middle of a production (markers are empty rules of their own).
//
// Conflicts: AND binds tighter than OR, both grouping from the left; the
// four shift/reduce conflicts left are resolved by shifting: ELSE belongs to
// the nearest IF, and after an element of CREATE SCHEMA a CREATE, GRANT or
// REVOKE starts a further element. So a GRANT or REVOKE that follows CREATE
// SCHEMA is one of its elements (no 30041/30057 statement node above it),
// and a CREATE there that is not CREATE TABLE or CREATE VIEW is a syntax
// error. The arithmetic and bit operators share one level and group from the
// left: a + b * c is (a + b) * c.
//
// Statement lists (3001) and EXEC parameter lists (3002) hold as their first
// element the node their one-item rule wraps around the first item (the
// tree manager's list rule), as in the m60 grammar.
//
// Context word kInCursorDeclaration: set by rule 741 (after DECLARE name
// CURSOR), cleared by rule 742 (the end of DECLARE CURSOR), read by rule 325
// (FOR BROWSE after FOR READ ONLY or FOR UPDATE is refused inside a cursor).
// Dialect gates: rules 241 and 243 (HOLDLOCK and NOHOLDLOCK with a number)
// need exactly 2; rules 252 (index hint), 281 (AT ISOLATION), 536 (SET TABLE
// COUNT) and 538 (SET TRANSACTION ISOLATION LEVEL READ name) are markers
// whose gate needs above 3 when they are reduced; rules 540 and 541 test
// above 3 when the SET statement is reduced. Gates and the context word
// work with the build flag off too.
%code top {
#include "grammar/parser_top.h"
}

%define api.value.type {GrammarValue}

%code {
#include "grammar/parser_actions.h"
#include "grammar/s10/s10_node_kinds.h"

using namespace gantry::grammar;
using namespace node_kinds;

namespace {
// The grammar's one context word.
constexpr int kInCursorDeclaration = 0;
}  // namespace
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

%expect 4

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

/* ---- rules 51-115: Statement dispatch ---- */

statement
    : schema_statement  /* 51 */
    | plain_statement  /* 52 */
    | create_schema_statement                           { BUILD_TREE(NK_CREATE_SCHEMA_STATEMENT, nullptr); }  /* 53 */
    ;

schema_statement
    : create_table_statement                            { BUILD_TREE(NK_CREATE_TABLE_STATEMENT, nullptr); }  /* 54 */
    | create_view_statement                             { BUILD_TREE(NK_CREATE_VIEW_BATCH, nullptr); }  /* 55 */
    | grant_statement                                   { BUILD_TREE(NK_GRANT_STATEMENT, nullptr); }  /* 56 */
    | revoke_statement                                  { BUILD_TREE(NK_REVOKE_STATEMENT, nullptr); }  /* 57 */
    ;

plain_statement
    : alter_database_statement                          { BUILD_TREE(NK_ALTER_DATABASE_STATEMENT, nullptr); }  /* 58 */
    | alter_table_statement                             { BUILD_TREE(NK_ALTER_TABLE_STATEMENT, nullptr); }  /* 59 */
    | begin_transaction_statement                       { BUILD_TREE(NK_BEGIN_TRANSACTION_STATEMENT, nullptr); }  /* 60 */
    | block                                             { BUILD_TREE(NK_BLOCK, nullptr); }  /* 61 */
    | break_statement                                   { BUILD_TREE(NK_BREAK_STATEMENT, nullptr); }  /* 62 */
    | checkpoint_statement                              { BUILD_TREE(NK_CHECKPOINT_STATEMENT, nullptr); }  /* 63 */
    | close_statement                                   { BUILD_TREE(NK_CLOSE_STATEMENT, nullptr); }  /* 64 */
    | commit_statement                                  { BUILD_TREE(NK_COMMIT_STATEMENT, nullptr); }  /* 65 */
    | continue_statement                                { BUILD_TREE(NK_CONTINUE_STATEMENT, nullptr); }  /* 66 */
    | create_database_statement                         { BUILD_TREE(NK_CREATE_DATABASE_STATEMENT, nullptr); }  /* 67 */
    | create_index_statement                            { BUILD_TREE(NK_CREATE_INDEX_STATEMENT, nullptr); }  /* 68 */
    | dbcc_statement                                    { BUILD_TREE(NK_DBCC_STATEMENT, nullptr); }  /* 69 */
    | deallocate_statement                              { BUILD_TREE(NK_DEALLOCATE_STATEMENT, nullptr); }  /* 70 */
    | declare_statement                                 { BUILD_TREE(NK_DECLARE_STATEMENT, nullptr); }  /* 71 */
    | declare_cursor_statement                          { BUILD_TREE(NK_DECLARE_CURSOR_STATEMENT, nullptr); }  /* 72 */
    | delete_statement                                  { BUILD_TREE(NK_DELETE_STATEMENT, nullptr); }  /* 73 */
    | disk_statement                                    { BUILD_TREE(NK_DISK_STATEMENT, nullptr); }  /* 74 */
    | drop_database_statement                           { BUILD_TREE(NK_DROP_DATABASE_STATEMENT, nullptr); }  /* 75 */
    | drop_default_statement                            { BUILD_TREE(NK_DROP_DEFAULT_STATEMENT, nullptr); }  /* 76 */
    | drop_index_statement                              { BUILD_TREE(NK_DROP_INDEX_STATEMENT, nullptr); }  /* 77 */
    | drop_procedure_statement                          { BUILD_TREE(NK_DROP_PROCEDURE_STATEMENT, nullptr); }  /* 78 */
    | drop_rule_statement                               { BUILD_TREE(NK_DROP_RULE_STATEMENT, nullptr); }  /* 79 */
    | drop_table_statement                              { BUILD_TREE(NK_DROP_TABLE_STATEMENT, nullptr); }  /* 80 */
    | drop_trigger_statement                            { BUILD_TREE(NK_DROP_TRIGGER_STATEMENT, nullptr); }  /* 81 */
    | drop_view_statement                               { BUILD_TREE(NK_DROP_VIEW_STATEMENT, nullptr); }  /* 82 */
    | dump_database_statement                           { BUILD_TREE(NK_DUMP_DATABASE_STATEMENT, nullptr); }  /* 83 */
    | dump_transaction_statement                        { BUILD_TREE(NK_DUMP_TRANSACTION_STATEMENT, nullptr); }  /* 84 */
    | execute_statement                                 { BUILD_TREE(NK_EXECUTE_STATEMENT_OR_LEADING_PROCEDURE_CALL, nullptr); }  /* 85 */
    | fetch_statement                                   { BUILD_TREE(NK_FETCH_STATEMENT, nullptr); }  /* 86 */
    | goto_statement                                    { BUILD_TREE(NK_GOTO_STATEMENT, nullptr); }  /* 87 */
    | if_statement                                      { BUILD_TREE(NK_IF_STATEMENT, nullptr); }  /* 88 */
    | insert_statement                                  { BUILD_TREE(NK_INSERT_STATEMENT, nullptr); }  /* 89 */
    | kill_statement                                    { BUILD_TREE(NK_KILL_STATEMENT, nullptr); }  /* 90 */
    | label_statement                                   { BUILD_TREE(NK_LABEL_STATEMENT, nullptr); }  /* 91 */
    | load_database_statement                           { BUILD_TREE(NK_LOAD_DATABASE_STATEMENT, nullptr); }  /* 92 */
    | load_transaction_statement                        { BUILD_TREE(NK_LOAD_TRANSACTION_STATEMENT, nullptr); }  /* 93 */
    | online_database_statement                         { BUILD_TREE(NK_S10_ONLINE_DATABASE_STATEMENT, nullptr); }  /* 94 */
    | open_statement                                    { BUILD_TREE(NK_OPEN_STATEMENT, nullptr); }  /* 95 */
    | prepare_statement                                 { BUILD_TREE(NK_PREPARE_STATEMENT, nullptr); }  /* 96 */
    | print_statement                                   { BUILD_TREE(NK_PRINT_STATEMENT, nullptr); }  /* 97 */
    | raiserror_statement                               { BUILD_TREE(NK_RAISERROR_STATEMENT, nullptr); }  /* 98 */
    | readtext_statement                                { BUILD_TREE(NK_READTEXT_STATEMENT, nullptr); }  /* 99 */
    | reconfigure_statement                             { BUILD_TREE(NK_RECONFIGURE_STATEMENT, nullptr); }  /* 100 */
    | return_statement                                  { BUILD_TREE(NK_RETURN_STATEMENT, nullptr); }  /* 101 */
    | rollback_statement                                { BUILD_TREE(NK_ROLLBACK_STATEMENT, nullptr); }  /* 102 */
    | rollback_trigger_statement                        { BUILD_TREE(NK_S10_ROLLBACK_TRIGGER_STATEMENT, nullptr); }  /* 103 */
    | save_statement                                    { BUILD_TREE(NK_SAVE_STATEMENT, nullptr); }  /* 104 */
    | set_statement                                     { BUILD_TREE(NK_SET_STATEMENT, nullptr); }  /* 105 */
    | setuser_statement                                 { BUILD_TREE(NK_SETUSER_STATEMENT, nullptr); }  /* 106 */
    | select_statement                                  { BUILD_TREE(NK_SELECT_STATEMENT, nullptr); }  /* 107 */
    | shutdown_statement                                { BUILD_TREE(NK_SHUTDOWN_STATEMENT, nullptr); }  /* 108 */
    | truncate_statement                                { BUILD_TREE(NK_TRUNCATE_STATEMENT, nullptr); }  /* 109 */
    | update_statement                                  { BUILD_TREE(NK_UPDATE_STATEMENT, nullptr); }  /* 110 */
    | update_statistics_statement                       { BUILD_TREE(NK_UPDATE_STATISTICS_STATEMENT, nullptr); }  /* 111 */
    | use_statement                                     { BUILD_TREE(NK_USE_STATEMENT, nullptr); }  /* 112 */
    | waitfor_statement                                 { BUILD_TREE(NK_WAITFOR_STATEMENT, nullptr); }  /* 113 */
    | while_statement                                   { BUILD_TREE(NK_WHILE_STATEMENT, nullptr); }  /* 114 */
    | writetext_statement                               { BUILD_TREE(NK_WRITETEXT_STATEMENT, nullptr); }  /* 115 */
    ;

/* ---- rules 116-124: Control flow ---- */

begin_keyword
    : BEGIN                                             { BUILD_TREE(NK_BEGIN_OF_A_BLOCK, nullptr); }  /* 116 */
    ;

end_keyword
    : END                                               { BUILD_TREE(NK_END_OF_A_BLOCK, nullptr); }  /* 117 */
    ;

block
    : begin_keyword statement_list end_keyword          { BUILD_TREE(NK_BEGIN_END_BLOCK, nullptr); }  /* 118 */
    ;

if_statement
    : IF search_condition statement                     { BUILD_TREE(NK_IF, nullptr); }  /* 119 */
    | IF search_condition statement ELSE statement      { BUILD_TREE(NK_IF_ELSE, nullptr); }  /* 120 */
    ;

while_statement
    : WHILE search_condition statement                  { BUILD_TREE(NK_WHILE, nullptr); }  /* 121 */
    ;

break_statement
    : BREAK                                             { BUILD_TREE(NK_BREAK, nullptr); }  /* 122 */
    ;

continue_statement
    : CONTINUE                                          { BUILD_TREE(NK_CONTINUE, nullptr); }  /* 123 */
    ;

checkpoint_statement
    : CHECKPOINT                                        { BUILD_TREE(NK_CHECKPOINT, nullptr); }  /* 124 */
    ;

/* ---- rules 125-163: Expressions and operands ---- */

expression
    : expression '+' operand                            { BUILD_TREE(NK_ARITHMETIC_OR_BIT_EXPRESSION_OR_A_SINGLE_OPERAND, nullptr); sarg::AllConstant($$.leaf, $1.leaf, $3.leaf); }  /* 125 */
    | expression '-' operand                            { BUILD_TREE(NK_ARITHMETIC_OR_BIT_EXPRESSION_OR_A_SINGLE_OPERAND, nullptr); sarg::AllConstant($$.leaf, $1.leaf, $3.leaf); }  /* 126 */
    | expression '&' operand                            { BUILD_TREE(NK_ARITHMETIC_OR_BIT_EXPRESSION_OR_A_SINGLE_OPERAND, nullptr); sarg::AllConstant($$.leaf, $1.leaf, $3.leaf); }  /* 127 */
    | expression '|' operand                            { BUILD_TREE(NK_ARITHMETIC_OR_BIT_EXPRESSION_OR_A_SINGLE_OPERAND, nullptr); sarg::AllConstant($$.leaf, $1.leaf, $3.leaf); }  /* 128 */
    | expression '^' operand                            { BUILD_TREE(NK_ARITHMETIC_OR_BIT_EXPRESSION_OR_A_SINGLE_OPERAND, nullptr); sarg::AllConstant($$.leaf, $1.leaf, $3.leaf); }  /* 129 */
    | expression '*' operand                            { BUILD_TREE(NK_ARITHMETIC_OR_BIT_EXPRESSION_OR_A_SINGLE_OPERAND, nullptr); sarg::AllConstant($$.leaf, $1.leaf, $3.leaf); }  /* 130 */
    | expression '/' operand                            { BUILD_TREE(NK_ARITHMETIC_OR_BIT_EXPRESSION_OR_A_SINGLE_OPERAND, nullptr); sarg::AllConstant($$.leaf, $1.leaf, $3.leaf); }  /* 131 */
    | expression '%' operand                            { BUILD_TREE(NK_ARITHMETIC_OR_BIT_EXPRESSION_OR_A_SINGLE_OPERAND, nullptr); sarg::AllConstant($$.leaf, $1.leaf, $3.leaf); }  /* 132 */
    | operand                                           { BUILD_TREE(NK_ARITHMETIC_OR_BIT_EXPRESSION_OR_A_SINGLE_OPERAND, nullptr); sarg::Copy($$.leaf, $1.leaf); }  /* 133 */
    ;

sign_symbol
    : '+'  /* 134 */
    | '~'  /* 135 */
    | '-'  /* 136 */
    ;

operand
    : NULL                                              { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }  /* 137 */
    | integer_constant                                  { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }  /* 138 */
    | hex_constant                                      { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }  /* 139 */
    | constant_415                                      { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }  /* 140 */
    | constant_416                                      { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }  /* 141 */
    | string_constant                                   { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }  /* 142 */
    | variable                                          { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }  /* 143 */
    | column_reference                                  { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCol($$.leaf, true); }  /* 144 */
    | syb_identity_reference                            { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCol($$.leaf, true); }  /* 145 */
    | subquery                                          { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::Copy($$.leaf, $1.leaf); }  /* 146 */
    | function_call                                     { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::Copy($$.leaf, $1.leaf); }  /* 147 */
    | aggregate                                         { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::Copy($$.leaf, $1.leaf); }  /* 148 */
    | parenthesized_expression                          { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::Copy($$.leaf, $1.leaf); }  /* 149 */
    | sign_symbol NULL                                  { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }  /* 150 */
    | sign_symbol integer_constant                      { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }  /* 151 */
    | sign_symbol hex_constant                          { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }  /* 152 */
    | sign_symbol constant_415                          { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }  /* 153 */
    | sign_symbol constant_416                          { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }  /* 154 */
    | sign_symbol string_constant                       { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }  /* 155 */
    | sign_symbol variable                              { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }  /* 156 */
    | sign_symbol column_reference                      { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, false); }  /* 157 */
    | sign_symbol syb_identity_reference                { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetCste($$.leaf, false); }  /* 158 */
    | sign_symbol subquery                              { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::Copy($$.leaf, $2.leaf); }  /* 159 */
    | sign_symbol function_call                         { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::Copy($$.leaf, $2.leaf); }  /* 160 */
    | sign_symbol aggregate                             { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::Copy($$.leaf, $2.leaf); }  /* 161 */
    | sign_symbol parenthesized_expression              { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::Copy($$.leaf, $2.leaf); }  /* 162 */
    ;

parenthesized_expression
    : '(' expression ')'                                { BUILD_TREE(NK_PARENTHESISED_EXPRESSION_OR_SEARCH_CONDITION, nullptr); sarg::Copy($$.leaf, $2.leaf); }  /* 163 */
    ;

/* ---- rules 164-185: Arguments, functions and aggregates ---- */

arguments_opt
    : argument_list  /* 164 */
    | empty  /* 165 */
    ;

argument_list
    : expression_list  /* 166 */
    | expression_list ',' USING name                    { BUILD_LIST(NK_ABSTRACT, nullptr); sarg::Copy($$.leaf, $1.leaf); }  /* 167 */
    ;

expression_list
    : expression_list ',' expression                    { BUILD_LIST(NK_ABSTRACT, nullptr); sarg::AllConstant($$.leaf, $1.leaf, $3.leaf); }  /* 168 */
    | expression  /* 169 */
    ;

function_call
    : name '(' arguments_opt ')'                        { BUILD_TREE(NK_S10_FUNCTION_CALL, nullptr); sarg::SetCste($$.leaf, sarg::Cste($3.leaf) != 0); }  /* 170 */
    | name '(' ',' USING name ')'                       { BUILD_TREE(NK_S10_FUNCTION_CALL_WITH_ONLY_A_USING_ARGUMENT, nullptr); sarg::SetCste($$.leaf, true); }  /* 171 */
    | name '(' ',' argument_list ')'                    { BUILD_TREE(NK_S10_FUNCTION_CALL_WITH_A_LEADING_COMMA, nullptr); sarg::SetCste($$.leaf, sarg::Cste($4.leaf) != 0); }  /* 172 */
    | USER                                              { BUILD_TREE(NK_S10_USER_FUNCTION, nullptr); sarg::SetCste($$.leaf, true); }  /* 173 */
    | CONVERT '(' datatype ',' expression ')'           { BUILD_TREE(NK_CONVERT, nullptr); sarg::SetCste($$.leaf, sarg::Cste($5.leaf) != 0); }  /* 174 */
    | CONVERT '(' datatype ',' expression ',' expression ')' { BUILD_TREE(NK_CONVERT_WITH_A_STYLE, nullptr); sarg::AllConstant($$.leaf, $5.leaf, $7.leaf); }  /* 175 */
    ;

set_quantifier_opt
    : ALL  /* 176 */
    | DISTINCT  /* 177 */
    | empty  /* 178 */
    ;

aggregate
    : aggregate_call  /* 179 */
    ;

aggregate_call
    : SUM '(' set_quantifier_opt expression ')'         { BUILD_TREE(NK_SUM_AGGREGATE, nullptr); sarg::SetCste($$.leaf, false); }  /* 180 */
    | AVG '(' set_quantifier_opt expression ')'         { BUILD_TREE(NK_AVG_AGGREGATE, nullptr); sarg::SetCste($$.leaf, false); }  /* 181 */
    | MAX '(' set_quantifier_opt expression ')'         { BUILD_TREE(NK_MAX_AGGREGATE, nullptr); sarg::SetCste($$.leaf, sarg::Cste($4.leaf) != 0); }  /* 182 */
    | MIN '(' set_quantifier_opt expression ')'         { BUILD_TREE(NK_MIN_AGGREGATE, nullptr); sarg::SetCste($$.leaf, sarg::Cste($4.leaf) != 0); }  /* 183 */
    | COUNT '(' set_quantifier_opt expression ')'       { BUILD_TREE(NK_COUNT_OF_AN_EXPRESSION, nullptr); sarg::SetCste($$.leaf, sarg::Cste($4.leaf) != 0); }  /* 184 */
    | COUNT '(' '*' ')'                                 { BUILD_TREE(NK_COUNT_STAR, nullptr); sarg::SetCste($$.leaf, true); }  /* 185 */
    ;

/* ---- rules 186-227: Search conditions and predicates (AND binds tighter than OR, both grouping from the left) ---- */

search_condition
    : search_condition AND search_condition             { BUILD_TREE(NK_AND, nullptr); sarg::AndOr($$.leaf, $1.leaf, $3.leaf); }  /* 186 */
    | search_condition OR search_condition              { BUILD_TREE(NK_OR, nullptr); sarg::AndOr($$.leaf, $1.leaf, $3.leaf); }  /* 187 */
    | NOT predicate                                     { BUILD_TREE(NK_NOT, nullptr); sarg::Not($$.leaf, $2.leaf); }  /* 188 */
    | predicate                                         { BUILD_TREE(NK_SEARCH_CONDITION_OF_ONE_PREDICATE, nullptr); sarg::Copy($$.leaf, $1.leaf); }  /* 189 */
    ;

comparison_operator
    : '!' '='                                           { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetOpe($$.leaf, false); }  /* 190 */
    | '<' '>'                                           { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetOpe($$.leaf, false); }  /* 191 */
    | '>' '='                                           { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetOpe($$.leaf, true); }  /* 192 */
    | '<' '='                                           { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetOpe($$.leaf, true); }  /* 193 */
    | '!' '>'                                           { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetOpe($$.leaf, true); }  /* 194 */
    | '!' '<'                                           { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetOpe($$.leaf, true); }  /* 195 */
    | '='                                               { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetOpe($$.leaf, true); }  /* 196 */
    | '<'                                               { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetOpe($$.leaf, true); }  /* 197 */
    | '>'                                               { BUILD_TREE(NK_ABSTRACT, nullptr); sarg::SetOpe($$.leaf, true); }  /* 198 */
    ;

predicate
    : expression comparison_operator expression         { BUILD_TREE(NK_COMPARISON, nullptr); sarg::Comparison($$.leaf, $1.leaf, $2.leaf, $3.leaf); }  /* 199 */
    | expression comparison_operator ANY subquery       { BUILD_TREE(NK_COMPARISON_WITH_ANY, nullptr); sarg::Quantified($$.leaf, $1.leaf, $2.leaf, $4.leaf); }  /* 200 */
    | expression comparison_operator SOME subquery      { BUILD_TREE(NK_COMPARISON_WITH_SOME, nullptr); sarg::Quantified($$.leaf, $1.leaf, $2.leaf, $4.leaf); }  /* 201 */
    | expression comparison_operator ALL subquery       { BUILD_TREE(NK_COMPARISON_WITH_ALL, nullptr); sarg::Quantified($$.leaf, $1.leaf, $2.leaf, $4.leaf); }  /* 202 */
    | EXISTS subquery                                   { BUILD_TREE(NK_EXISTS, nullptr); sarg::Never($$.leaf, sarg::Cste($2.leaf)); }  /* 203 */
    | TSEQUAL '(' expression ',' expression ')'         { BUILD_TREE(NK_TSEQUAL, nullptr); sarg::Never($$.leaf, sarg::Cste($3.leaf) && sarg::Cste($5.leaf)); }  /* 204 */
    | update_predicate  /* 205 */
    | outer_join_predicate  /* 206 */
    | in_predicate  /* 207 */
    | parenthesized_condition  /* 208 */
    | like_predicate  /* 209 */
    | between_predicate  /* 210 */
    | null_predicate  /* 211 */
    ;

parenthesized_condition
    : '(' search_condition ')'                          { BUILD_TREE(NK_PARENTHESISED_EXPRESSION_OR_SEARCH_CONDITION, nullptr); sarg::Copy($$.leaf, $2.leaf); }  /* 212 */
    ;

like_predicate
    : expression LIKE expression escape_opt             { BUILD_TREE(NK_LIKE, nullptr); sarg::Like($$.leaf, $1.leaf, $3.leaf, $4.leaf, SARG_TRUE); }  /* 213 */
    | expression NOT LIKE expression escape_opt         { BUILD_TREE(NK_NOT_LIKE, nullptr); sarg::Like($$.leaf, $1.leaf, $4.leaf, $5.leaf, SARG_FALSE); }  /* 214 */
    ;

escape_opt
    : ESCAPE expression                                 { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 215 */
    | empty  /* 216 */
    ;

between_predicate
    : expression BETWEEN expression AND expression      { BUILD_TREE(NK_BETWEEN, nullptr); sarg::Between($$.leaf, $1.leaf, $3.leaf, $5.leaf, SARG_TRUE); }  /* 217 */
    | expression NOT BETWEEN expression AND expression  { BUILD_TREE(NK_NOT_BETWEEN, nullptr); sarg::Between($$.leaf, $1.leaf, $4.leaf, $6.leaf, SARG_FALSE); }  /* 218 */
    ;

null_predicate
    : expression IS NULL                                { BUILD_TREE(NK_IS_NULL, nullptr); sarg::IsNull($$.leaf, $1.leaf, SARG_TRUE); }  /* 219 */
    | expression IS NOT NULL                            { BUILD_TREE(NK_IS_NOT_NULL, nullptr); sarg::IsNull($$.leaf, $1.leaf, SARG_FALSE); }  /* 220 */
    ;

outer_join_predicate
    : expression OUTER_JOIN_278 expression              { BUILD_TREE(NK_OUTER_JOIN_BY_TOKEN_278, nullptr); sarg::OuterJoin($$.leaf); }  /* 221 */
    | expression OUTER_JOIN_279 expression              { BUILD_TREE(NK_OUTER_JOIN_BY_TOKEN_279, nullptr); sarg::OuterJoin($$.leaf); }  /* 222 */
    ;

in_predicate
    : expression IN subquery                            { BUILD_TREE(NK_IN_SUBQUERY, nullptr); sarg::InSubquery($$.leaf, $1.leaf, $3.leaf, SARG_TRUE); }  /* 223 */
    | expression NOT IN subquery                        { BUILD_TREE(NK_NOT_IN_SUBQUERY, nullptr); sarg::InSubquery($$.leaf, $1.leaf, $4.leaf, SARG_FALSE); }  /* 224 */
    | expression IN '(' expression_list ')'             { BUILD_TREE(NK_IN_LIST, nullptr); sarg::InList($$.leaf, $1.leaf, $4.leaf, SARG_TRUE); }  /* 225 */
    | expression NOT IN '(' expression_list ')'         { BUILD_TREE(NK_NOT_IN_LIST, nullptr); sarg::InList($$.leaf, $1.leaf, $5.leaf, SARG_FALSE); }  /* 226 */
    ;

update_predicate
    : UPDATE '(' column_name ')'                        { BUILD_TREE(NK_UPDATE_COLUMN_IN_A_TRIGGER_CONDITION, nullptr); sarg::SetCste($$.leaf, false); sarg::SetSarg($$.leaf, SARG_NEVER); }  /* 227 */
    ;

/* ---- rules 228-229: Subqueries ---- */

subquery
    : '(' subquery_select ')'                           { BUILD_TREE(NK_S10_SUBQUERY, nullptr); sarg::SetCste($$.leaf, sarg::Cste($2.leaf) != 0); }  /* 228 */
    ;

subquery_select
    : SELECT set_quantifier_opt subquery_select_list from_clause_opt where_clause_opt group_by_opt having_opt { BUILD_TREE(NK_SELECT_OF_A_SUBQUERY, nullptr); sarg::AllConstant($$.leaf, $3.leaf, $5.leaf, $7.leaf); }  /* 229 */
    ;

/* ---- rules 230-253: FROM clause, table references and hints ---- */

from_clause_opt
    : FROM table_reference_list                         { BUILD_TREE(NK_FROM_CLAUSE, nullptr); }  /* 230 */
    | empty  /* 231 */
    ;

table_reference_list
    : table_reference_list ',' table_reference          { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 232 */
    | table_reference  /* 233 */
    ;

table_name
    : from_table                                        { BUILD_TREE(NK_FROM_TABLE_NAME, nullptr); }  /* 234 */
    ;

table_reference
    : table_name correlation_opt table_hints_opt        { BUILD_TREE(NK_S10_TABLE_REFERENCE, nullptr); }  /* 235 */
    | table_name correlation_opt SHARED table_hints_opt { BUILD_TREE(NK_S10_TABLE_REFERENCE_WITH_SHARED, nullptr); }  /* 236 */
    | table_name correlation_opt HOLDLOCK SHARED table_hints_opt { BUILD_TREE(NK_S10_TABLE_REFERENCE_WITH_HOLDLOCK, nullptr); }  /* 237 */
    | table_name correlation_opt NOHOLDLOCK SHARED table_hints_opt { BUILD_TREE(NK_S10_TABLE_REFERENCE_WITH_NOHOLDLOCK, nullptr); }  /* 238 */
    | table_name correlation_opt HOLDLOCK               { BUILD_TREE(NK_S10_TABLE_REFERENCE_WITH_HOLDLOCK, nullptr); }  /* 239 */
    | table_name correlation_opt NOHOLDLOCK             { BUILD_TREE(NK_S10_TABLE_REFERENCE_WITH_NOHOLDLOCK, nullptr); }  /* 240 */
    ;

noholdlock_argument_marker
    : %empty                                            { GATE(DIALECT() == 2); $$.leaf = nullptr; }  /* 241 */
    ;

table_reference
    : table_name correlation_opt NOHOLDLOCK '(' integer_constant noholdlock_argument_marker ')' { BUILD_TREE(NK_S10_TABLE_REFERENCE_WITH_NOHOLDLOCK, "~6"); }  /* 242 */
    ;

holdlock_argument_marker
    : %empty                                            { GATE(DIALECT() == 2); $$.leaf = nullptr; }  /* 243 */
    ;

table_reference
    : table_name correlation_opt HOLDLOCK '(' integer_constant holdlock_argument_marker ')' { BUILD_TREE(NK_S10_TABLE_REFERENCE_WITH_HOLDLOCK, "~6"); }  /* 244 */
    | table_name correlation_opt index_hint shared_opt  { BUILD_TREE(NK_S10_TABLE_REFERENCE_WITH_AN_INDEX_HINT, nullptr); }  /* 245 */
    | table_name correlation_opt index_hint HOLDLOCK shared_opt { BUILD_TREE(NK_S10_TABLE_REFERENCE_WITH_AN_INDEX_HINT_AND_HOLDLOCK, nullptr); }  /* 246 */
    | table_name correlation_opt index_hint NOHOLDLOCK shared_opt { BUILD_TREE(NK_S10_TABLE_REFERENCE_WITH_AN_INDEX_HINT_AND_NOHOLDLOCK, nullptr); }  /* 247 */
    ;

index_hint
    : '(' index_hint_keyword name ')'                   { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 248 */
    | '(' index_hint_keyword name name integer_constant ')' { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 249 */
    | '(' index_hint_keyword name name ')'              { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 250 */
    | '(' index_hint_keyword name name integer_constant name ')' { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 251 */
    ;

index_hint_marker
    : %empty                                            { GATE(DIALECT() > 3); $$.leaf = nullptr; }  /* 252 */
    ;

index_hint_keyword
    : index_hint_marker INDEX                           { $$ = $2; }  /* 253 */
    ;

/* ---- rules 254-254: Names (rule 254 stands among the query productions in the grammar's order; it is given here with the other names) ---- */

cursor_name
    : name                                              { BUILD_TREE(NK_CURSOR_NAME, nullptr); }  /* 254 */
    ;

/* ---- rules 255-273: WHERE, GROUP BY, HAVING, the select list of a subquery, correlation names and hints ---- */

where_clause_opt
    : WHERE search_condition                            { BUILD_TREE(NK_WHERE_CLAUSE, nullptr); sarg::Copy($$.leaf, $2.leaf); }  /* 255 */
    | WHERE CURRENT OF cursor_name                      { BUILD_TREE(NK_S10_WHERE_CURRENT_OF, nullptr); sarg::SetCste($$.leaf, false); }  /* 256 */
    | empty  /* 257 */
    ;

group_by_opt
    : GROUP BY group_by_list                            { BUILD_TREE(NK_GROUP_BY, nullptr); }  /* 258 */
    | GROUP BY ALL group_by_list                        { BUILD_TREE(NK_GROUP_BY_ALL, nullptr); }  /* 259 */
    | empty  /* 260 */
    ;

group_by_list
    : group_by_list ',' group_by_item                   { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 261 */
    | group_by_item  /* 262 */
    ;

group_by_item
    : expression  /* 263 */
    ;

having_opt
    : HAVING search_condition                           { BUILD_TREE(NK_HAVING_CLAUSE, nullptr); sarg::Copy($$.leaf, $2.leaf); }  /* 264 */
    | empty  /* 265 */
    ;

subquery_select_list
    : star_reference                                    { sarg::SetCste($1.leaf, true); }  /* 266 */
    | expression  /* 267 */
    ;

correlation_opt
    : name                                              { BUILD_TREE(NK_CORRELATION_NAME, nullptr); }  /* 268 */
    | empty  /* 269 */
    ;

table_hints_opt
    : '(' integer_constant ')'                          { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 270 */
    | empty  /* 271 */
    ;

shared_opt
    : SHARED  /* 272 */
    | empty  /* 273 */
    ;

/* ---- rules 274-327: SELECT statement, INTO, AT ISOLATION, UNION, select list, ORDER BY, COMPUTE and FOR clauses ---- */

select_statement
    : SELECT set_quantifier_opt select_list into_clause_opt from_clause_opt where_clause_opt group_by_opt having_opt union_clause_opt order_by_opt compute_opt for_clause_opt isolation_clause_opt { BUILD_TREE(NK_SELECT_QUERY, nullptr); }  /* 274 */
    ;

into_clause_opt
    : INTO insert_table                                 { BUILD_TREE(NK_SELECT_INTO_TARGET, nullptr); }  /* 275 */
    | empty  /* 276 */
    ;

isolation_clause_opt
    : isolation_clause                                  { BUILD_TREE(NK_S10_AT_ISOLATION_CLAUSE, nullptr); }  /* 277 */
    | empty  /* 278 */
    ;

isolation_clause
    : AT isolation_keyword READ name                    { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 279 */
    | AT isolation_keyword name                         { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 280 */
    ;

isolation_marker
    : %empty                                            { GATE(DIALECT() > 3); $$.leaf = nullptr; }  /* 281 */
    ;

isolation_keyword
    : isolation_marker ISOLATION                        { $$ = $2; }  /* 282 */
    ;

union_clause_opt
    : union_clause  /* 283 */
    | empty  /* 284 */
    ;

union_clause
    : UNION union_query                                 { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 285 */
    | UNION ALL union_query                             { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 286 */
    ;

union_query
    : union_query UNION union_term                      { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 287 */
    | union_query UNION ALL union_term                  { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 288 */
    | union_term  /* 289 */
    ;

union_term
    : '(' union_query ')'                               { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 290 */
    | SELECT set_quantifier_opt select_list from_clause_opt where_clause_opt group_by_opt having_opt { BUILD_TREE(NK_SELECT_OF_A_CURSOR_OR_UNION_OPERAND, nullptr); }  /* 291 */
    ;

select_list
    : select_list ',' select_item                       { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 292 */
    | select_item  /* 293 */
    ;

select_item
    : star_reference                                    { BUILD_TREE(NK_SELECT_ITEM, nullptr); }  /* 294 */
    | expression                                        { BUILD_TREE(NK_SELECT_ITEM, nullptr); }  /* 295 */
    | expression string_constant                        { BUILD_TREE(NK_SELECT_ITEM_WITH_A_STRING_ALIAS, nullptr); }  /* 296 */
    | expression AS string_constant                     { BUILD_TREE(NK_SELECT_ITEM_AS_STRING_ALIAS, nullptr); }  /* 297 */
    | expression name                                   { BUILD_TREE(NK_SELECT_ITEM_WITH_A_NAME_ALIAS, nullptr); }  /* 298 */
    | expression AS name                                { BUILD_TREE(NK_SELECT_ITEM_AS_NAME_ALIAS, nullptr); }  /* 299 */
    | string_constant '=' expression                    { BUILD_TREE(NK_SELECT_ITEM_STRING_ALIAS_EXPRESSION, nullptr); }  /* 300 */
    | name '=' expression                               { BUILD_TREE(NK_SELECT_ITEM_NAME_ALIAS_EXPRESSION, nullptr); }  /* 301 */
    | variable '=' expression                           { BUILD_TREE(NK_SELECT_ITEM_VARIABLE_ASSIGNMENT, nullptr); }  /* 302 */
    | name '=' IDENTITY '(' integer_constant ')'        { BUILD_TREE(NK_S10_SELECT_ITEM_NAME_IDENTITY_N, nullptr); }  /* 303 */
    ;

order_by_opt
    : ORDER BY order_list                               { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 304 */
    | empty  /* 305 */
    ;

order_list
    : order_list ',' order_item                         { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 306 */
    | order_item  /* 307 */
    ;

order_direction_opt
    : ASC  /* 308 */
    | DESC  /* 309 */
    | empty  /* 310 */
    ;

order_item
    : expression order_direction_opt                    { BUILD_TREE(NK_ORDER_BY_ITEM, nullptr); }  /* 311 */
    ;

compute_opt
    : compute_list  /* 312 */
    | empty  /* 313 */
    ;

compute_list
    : compute_list compute_clause                       { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 314 */
    | compute_clause  /* 315 */
    ;

compute_clause
    : COMPUTE aggregate_list                            { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 316 */
    | COMPUTE aggregate_list BY expression_list         { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 317 */
    ;

aggregate_list
    : aggregate_list ',' aggregate                      { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 318 */
    | aggregate  /* 319 */
    ;

for_clause_opt
    : FOR READ ONLY browse_opt                          { BUILD_TREE(NK_S10_FOR_READ_ONLY, nullptr); }  /* 320 */
    | FOR UPDATE browse_opt                             { BUILD_TREE(NK_S10_FOR_UPDATE, nullptr); }  /* 321 */
    | FOR UPDATE OF column_reference_list browse_opt    { BUILD_TREE(NK_S10_FOR_UPDATE_OF_COLUMNS, nullptr); }  /* 322 */
    | FOR BROWSE                                        { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 323 */
    | empty  /* 324 */
    ;

browse_marker
    : %empty                                            { GATE(CONTEXT(kInCursorDeclaration) != 1); $$.leaf = nullptr; }  /* 325 */
    ;

browse_opt
    : FOR browse_marker BROWSE                          { BUILD_TREE(NK_ABSTRACT, "~2"); }  /* 326 */
    | empty  /* 327 */
    ;

/* ---- rules 328-343: INSERT, column lists and values ---- */

values_opt
    : expression_list  /* 328 */
    | empty  /* 329 */
    ;

insert_statement
    : INSERT insert_table insert_columns_opt select_statement { BUILD_TREE(NK_INSERT_SELECT, nullptr); }  /* 330 */
    | INSERT insert_table '(' column_reference_list ')' '(' select_statement ')' { BUILD_TREE(NK_INSERT_WITH_COLUMNS_AND_A_PARENTHESISED_SELECT, nullptr); }  /* 331 */
    | INSERT insert_table insert_columns_opt VALUES '(' values_opt ')' { BUILD_TREE(NK_INSERT_VALUES, nullptr); }  /* 332 */
    | INSERT INTO insert_table insert_columns_opt select_statement { BUILD_TREE(NK_INSERT_INTO_SELECT, nullptr); }  /* 333 */
    | INSERT INTO insert_table '(' column_reference_list ')' '(' select_statement ')' { BUILD_TREE(NK_INSERT_INTO_WITH_COLUMNS_AND_A_PARENTHESISED_SELECT, nullptr); }  /* 334 */
    | INSERT INTO insert_table insert_columns_opt VALUES '(' values_opt ')' { BUILD_TREE(NK_INSERT_INTO_VALUES, nullptr); }  /* 335 */
    ;

column_list_opt
    : '(' column_name_list ')'                          { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 336 */
    | empty  /* 337 */
    ;

column_name_list
    : column_name_list ',' column_name                  { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 338 */
    | column_name  /* 339 */
    ;

insert_columns_opt
    : '(' column_reference_list ')'                     { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 340 */
    | empty  /* 341 */
    ;

column_reference_list
    : column_reference_list ',' column_reference        { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 342 */
    | column_reference  /* 343 */
    ;

/* ---- rules 344-349: UPDATE and DELETE ---- */

update_statement
    : UPDATE update_table SET assignment_list from_clause_opt where_clause_opt { BUILD_TREE(NK_UPDATE, nullptr); }  /* 344 */
    ;

assignment_list
    : assignment_list ',' assignment                    { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 345 */
    | assignment  /* 346 */
    ;

assignment
    : column_reference '=' expression                   { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 347 */
    ;

delete_statement
    : DELETE FROM delete_table from_clause_opt where_clause_opt { BUILD_TREE(NK_DELETE_FROM, nullptr); }  /* 348 */
    | DELETE delete_table from_clause_opt where_clause_opt { BUILD_TREE(NK_DELETE_WITHOUT_FROM, nullptr); }  /* 349 */
    ;

/* ---- rules 350-390: DISK and DROP statements (each DROP takes a list of names; DROP TABLE and DROP VIEW name their objects through 9154) ---- */

disk_statement
    : DISK name                                         { BUILD_TREE(NK_DISK_COMMAND, nullptr); }  /* 350 */
    | DISK name disk_option_list                        { BUILD_TREE(NK_DISK_COMMAND_WITH_OPTIONS, nullptr); }  /* 351 */
    | DISK MIRROR                                       { BUILD_TREE(NK_S10_DISK_MIRROR, nullptr); }  /* 352 */
    | DISK MIRROR disk_option_list                      { BUILD_TREE(NK_S10_DISK_MIRROR_WITH_OPTIONS, nullptr); }  /* 353 */
    ;

disk_option_list
    : disk_option_list ',' disk_option                  { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 354 */
    | disk_option  /* 355 */
    ;

disk_option
    : name  /* 356 */
    | name '=' string_constant                          { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 357 */
    | name '=' name                                     { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 358 */
    | name '=' integer_constant                         { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 359 */
    | name '=' variable                                 { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 360 */
    | name '=' hex_constant                             { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 361 */
    | name '=' NULL                                     { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 362 */
    | MIRROR '=' string_constant                        { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 363 */
    | MIRROR '=' name                                   { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 364 */
    | MIRROR '=' integer_constant                       { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 365 */
    | MIRROR '=' variable                               { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 366 */
    | MIRROR '=' hex_constant                           { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 367 */
    | MIRROR '=' NULL                                   { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 368 */
    ;

drop_default_statement
    : DROP DEFAULT default_name_list                    { BUILD_TREE(NK_DROP_DEFAULT, nullptr); }  /* 369 */
    ;

default_name_list
    : default_name_list ',' object_name                 { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 370 */
    | object_name  /* 371 */
    ;

drop_index_statement
    : DROP INDEX index_name_list                        { BUILD_TREE(NK_DROP_INDEX, nullptr); }  /* 372 */
    ;

index_name_list
    : index_name_list ',' object_name                   { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 373 */
    | object_name  /* 374 */
    ;

drop_procedure_statement
    : DROP PROC procedure_name_list                     { BUILD_TREE(NK_DROP_PROC, nullptr); }  /* 375 */
    | DROP PROCEDURE procedure_name_list                { BUILD_TREE(NK_DROP_PROCEDURE, nullptr); }  /* 376 */
    ;

procedure_name_list
    : procedure_name_list ',' object_name               { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 377 */
    | object_name  /* 378 */
    ;

drop_rule_statement
    : DROP RULE rule_name_list                          { BUILD_TREE(NK_DROP_RULE, nullptr); }  /* 379 */
    ;

rule_name_list
    : rule_name_list ',' object_name                    { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 380 */
    | object_name  /* 381 */
    ;

drop_table_statement
    : DROP TABLE table_name_list                        { BUILD_TREE(NK_DROP_TABLE, nullptr); }  /* 382 */
    ;

table_name_list
    : table_name_list ',' dropped_object                { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 383 */
    | dropped_object  /* 384 */
    ;

drop_view_statement
    : DROP VIEW view_name_list                          { BUILD_TREE(NK_DROP_VIEW, nullptr); }  /* 385 */
    ;

view_name_list
    : view_name_list ',' dropped_object                 { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 386 */
    | dropped_object  /* 387 */
    ;

drop_trigger_statement
    : DROP TRIGGER trigger_name_list                    { BUILD_TREE(NK_DROP_TRIGGER, nullptr); }  /* 388 */
    ;

trigger_name_list
    : trigger_name_list ',' object_name                 { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 389 */
    | object_name  /* 390 */
    ;

/* ---- rules 391-410: CREATE TRIGGER, CREATE PROCEDURE and parameter declarations (a parameter declaration followed by a name, rules 408 and 410, is the form with an OUTPUT word; the grammar does not look at the name's text) ---- */

create_trigger_statement
    : CREATE TRIGGER object_name ON trigger_table FOR trigger_action_list AS statement_list { BUILD_TREE(NK_S10_CREATE_TRIGGER, nullptr); }  /* 391 */
    ;

trigger_table
    : object_name                                       { BUILD_TREE(NK_TRIGGER_TABLE, nullptr); }  /* 392 */
    ;

trigger_action_list
    : trigger_action_list ',' trigger_action            { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 393 */
    | trigger_action  /* 394 */
    ;

trigger_action
    : INSERT                                            { BUILD_TREE(NK_TRIGGER_ON_INSERT, nullptr); }  /* 395 */
    | UPDATE                                            { BUILD_TREE(NK_TRIGGER_ON_UPDATE, nullptr); }  /* 396 */
    | DELETE                                            { BUILD_TREE(NK_TRIGGER_ON_DELETE, nullptr); }  /* 397 */
    ;

create_procedure_statement
    : CREATE PROC object_name ';' integer_constant parameter_declarations_opt with_option_opt AS statement_list { BUILD_TREE(NK_CREATE_PROC_WITH_A_NUMBER, nullptr); }  /* 398 */
    | CREATE PROCEDURE object_name ';' integer_constant parameter_declarations_opt with_option_opt AS statement_list { BUILD_TREE(NK_CREATE_PROCEDURE_WITH_A_NUMBER, nullptr); }  /* 399 */
    | CREATE PROC object_name parameter_declarations_opt with_option_opt AS statement_list { BUILD_TREE(NK_CREATE_PROC, nullptr); }  /* 400 */
    | CREATE PROCEDURE object_name parameter_declarations_opt with_option_opt AS statement_list { BUILD_TREE(NK_CREATE_PROCEDURE, nullptr); }  /* 401 */
    ;

parameter_declarations_opt
    : '(' parameter_declaration_list ')'                { BUILD_TREE(NK_PARAMETER_DECLARATION_LIST, nullptr); }  /* 402 */
    | parameter_declaration_list                        { BUILD_TREE(NK_PARAMETER_DECLARATION_LIST, nullptr); }  /* 403 */
    | empty  /* 404 */
    ;

parameter_declaration_list
    : parameter_declaration_list ',' parameter_declaration { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 405 */
    | parameter_declaration  /* 406 */
    ;

parameter_declaration
    : variable datatype                                 { BUILD_TREE(NK_PARAMETER_DECLARATION, nullptr); }  /* 407 */
    | variable datatype name                            { BUILD_TREE(NK_PARAMETER_DECLARATION_WITH_OUTPUT_WORD, nullptr); }  /* 408 */
    | variable datatype '=' literal_value               { BUILD_TREE(NK_PARAMETER_DECLARATION_WITH_A_DEFAULT, nullptr); }  /* 409 */
    | variable datatype '=' literal_value name          { BUILD_TREE(NK_PARAMETER_DECLARATION_WITH_A_DEFAULT_AND_OUTPUT_WORD, nullptr); }  /* 410 */
    ;

/* ---- rules 411-439: Data types, literal values and the WITH option (with_option_opt, a single name after WITH, also used by EXECUTE, RECONFIGURE, SHUTDOWN, SET CHAR_CONVERT, WRITETEXT and the database statements) ---- */

datatype
    : name  /* 411 */
    | name '(' integer_constant ')'                     { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 412 */
    | name '(' integer_constant ',' integer_constant ')' { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 413 */
    | DOUBLE PRECISION                                  { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 414 */
    | DOUBLE PRECISION '(' integer_constant ')'         { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 415 */
    | DOUBLE PRECISION '(' integer_constant ',' integer_constant ')' { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 416 */
    | name VARYING                                      { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 417 */
    | name VARYING '(' integer_constant ')'             { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 418 */
    | name VARYING '(' integer_constant ',' integer_constant ')' { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 419 */
    | NATIONAL name '(' integer_constant ')'            { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 420 */
    | NATIONAL name '(' integer_constant ',' integer_constant ')' { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 421 */
    | NATIONAL name VARYING                             { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 422 */
    | NATIONAL name VARYING '(' integer_constant ')'    { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 423 */
    | NATIONAL name VARYING '(' integer_constant ',' integer_constant ')' { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 424 */
    ;

literal_value
    : NULL  /* 425 */
    | integer_constant  /* 426 */
    | hex_constant  /* 427 */
    | constant_415  /* 428 */
    | constant_416  /* 429 */
    | string_constant  /* 430 */
    | FOREIGN  /* 431 */
    | PRIMARY  /* 432 */
    | name  /* 433 */
    | variable  /* 434 */
    | '-' integer_constant                              { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 435 */
    | '-' constant_415                                  { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 436 */
    | '-' constant_416                                  { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 437 */
    ;

with_option_opt
    : WITH name                                         { BUILD_TREE(NK_WITH_OPTION_WORD, nullptr); }  /* 438 */
    | empty  /* 439 */
    ;

/* ---- rules 440-451: CREATE VIEW, CREATE TABLE and its element list (a trailing comma before the closing parenthesis is accepted and becomes a son of the node) ---- */

create_view_statement
    : CREATE VIEW created_object column_list_opt AS view_query { BUILD_TREE(NK_S10_CREATE_VIEW, nullptr); }  /* 440 */
    | CREATE VIEW created_object column_list_opt AS view_query WITH CHECK OPTION { BUILD_TREE(NK_S10_CREATE_VIEW_WITH_CHECK_OPTION, nullptr); }  /* 441 */
    ;

view_query
    : select_statement                                  { BUILD_TREE(NK_QUERY_OF_A_VIEW, nullptr); }  /* 442 */
    ;

create_table_statement
    : CREATE TABLE created_object '(' table_element_list ')' segment_opt { BUILD_TREE(NK_S10_CREATE_TABLE, nullptr); }  /* 443 */
    | CREATE TABLE created_object '(' table_element_list ',' ')' segment_opt { BUILD_TREE(NK_S10_CREATE_TABLE, nullptr); }  /* 444 */
    | CREATE TABLE created_object '(' table_element_list ')' max_rows_option segment_opt { BUILD_TREE(NK_S10_CREATE_TABLE_WITH_MAX_ROWS_PER_PAGE, nullptr); }  /* 445 */
    | CREATE TABLE created_object '(' table_element_list ',' ')' max_rows_option segment_opt { BUILD_TREE(NK_S10_CREATE_TABLE_WITH_MAX_ROWS_PER_PAGE, nullptr); }  /* 446 */
    ;

max_rows_option
    : WITH MAX_ROWS_PER_PAGE '=' integer_constant       { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 447 */
    ;

table_element_list
    : table_element_list ',' table_element              { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 448 */
    | table_element  /* 449 */
    ;

table_element
    : column_definition  /* 450 */
    | table_constraint  /* 451 */
    ;

/* ---- rules 452-468: TRUNCATE TABLE, CREATE DEFAULT, CREATE RULE, CREATE INDEX and index options ---- */

truncate_statement
    : TRUNCATE TABLE object_name                        { BUILD_TREE(NK_TRUNCATE_TABLE, nullptr); }  /* 452 */
    ;

create_default_statement
    : CREATE DEFAULT object_name AS expression          { BUILD_TREE(NK_CREATE_DEFAULT, nullptr); }  /* 453 */
    ;

create_rule_statement
    : CREATE RULE object_name AS search_condition       { BUILD_TREE(NK_CREATE_RULE, nullptr); }  /* 454 */
    ;

create_index_statement
    : CREATE index_kind INDEX name ON indexed_table '(' column_name_list ')' index_options_opt segment_opt { BUILD_TREE(NK_CREATE_INDEX, nullptr); }  /* 455 */
    ;

index_kind
    : unique_opt clustering_opt                         { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 456 */
    ;

unique_opt
    : UNIQUE  /* 457 */
    | empty  /* 458 */
    ;

clustering_opt
    : CLUSTERED  /* 459 */
    | NONCLUSTERED  /* 460 */
    | empty  /* 461 */
    ;

index_options_opt
    : WITH index_option_list                            { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 462 */
    | empty  /* 463 */
    ;

index_option_list
    : index_option_list ',' index_option                { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 464 */
    | index_option  /* 465 */
    ;

index_option
    : FILLFACTOR '=' integer_constant                   { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 466 */
    | MAX_ROWS_PER_PAGE '=' integer_constant            { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 467 */
    | name  /* 468 */
    ;

/* ---- rules 469-482: DBCC and DECLARE ---- */

dbcc_statement
    : DBCC name                                         { BUILD_TREE(NK_S10_DBCC, nullptr); }  /* 469 */
    | DBCC name '(' dbcc_argument_list ')'              { BUILD_TREE(NK_S10_DBCC_WITH_ARGUMENTS, nullptr); }  /* 470 */
    ;

dbcc_argument_list
    : dbcc_argument_list ',' dbcc_argument              { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 471 */
    | dbcc_argument  /* 472 */
    ;

dbcc_argument
    : name  /* 473 */
    | string_constant  /* 474 */
    | variable  /* 475 */
    | integer_constant  /* 476 */
    | '-' integer_constant                              { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 477 */
    | NULL  /* 478 */
    ;

declare_statement
    : DECLARE variable_declaration_list                 { BUILD_TREE(NK_DECLARE_OF_VARIABLES, nullptr); }  /* 479 */
    ;

variable_declaration_list
    : variable_declaration_list ',' variable_declaration { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 480 */
    | variable_declaration  /* 481 */
    ;

variable_declaration
    : variable datatype                                 { BUILD_TREE(NK_VARIABLE_DECLARATION, nullptr); }  /* 482 */
    ;

/* ---- rules 483-515: EXECUTE, procedure targets and parameters ---- */

execute_statement
    : EXEC procedure_target with_option_opt             { BUILD_TREE(NK_EXEC_OF_A_PROCEDURE, nullptr); }  /* 483 */
    | EXEC variable '=' procedure_target with_option_opt { BUILD_TREE(NK_EXEC_OF_A_PROCEDURE_WITH_A_RETURN_VARIABLE, nullptr); }  /* 484 */
    | EXECUTE procedure_target with_option_opt          { BUILD_TREE(NK_EXECUTE_OF_A_PROCEDURE, nullptr); }  /* 485 */
    | EXECUTE variable '=' procedure_target with_option_opt { BUILD_TREE(NK_EXECUTE_OF_A_PROCEDURE_WITH_A_RETURN_VARIABLE, nullptr); }  /* 486 */
    ;

procedure_call
    : object_name parameters_opt                        { BUILD_TREE(NK_PROCEDURE_NAME_AND_PARAMETERS, nullptr); }  /* 487 */
    | object_name ';' integer_constant parameters_opt   { BUILD_TREE(NK_PROCEDURE_NAME_WITH_A_NUMBER_AND_PARAMETERS, nullptr); }  /* 488 */
    ;

procedure_target
    : procedure_call  /* 489 */
    | variable parameters_opt                           { BUILD_TREE(NK_PROCEDURE_GIVEN_BY_A_VARIABLE_AND_PARAMETERS, nullptr); }  /* 490 */
    | variable ';' integer_constant parameters_opt      { BUILD_TREE(NK_PROCEDURE_GIVEN_BY_A_VARIABLE_WITH_A_NUMBER_AND_PARAMETERS, nullptr); }  /* 491 */
    ;

parameters_opt
    : parameter_list  /* 492 */
    | empty  /* 493 */
    ;

parameter_list
    : parameter_list ',' parameter                      { BUILD_LIST(NK_ACTUAL_PARAMETER_LIST, nullptr); }  /* 494 */
    | parameter                                         { BUILD_TREE(NK_ACTUAL_PARAMETER_LIST, nullptr); }  /* 495 */
    ;

parameter_value
    : NULL  /* 496 */
    | integer_constant  /* 497 */
    | hex_constant  /* 498 */
    | constant_415  /* 499 */
    | constant_416  /* 500 */
    | string_constant  /* 501 */
    | name  /* 502 */
    | variable  /* 503 */
    | sign_symbol integer_constant                      { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 504 */
    | sign_symbol hex_constant                          { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 505 */
    | sign_symbol constant_415                          { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 506 */
    | sign_symbol constant_416                          { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 507 */
    ;

parameter
    : parameter_value                                   { BUILD_TREE(NK_ACTUAL_PARAMETER_BY_VALUE, nullptr); }  /* 508 */
    | variable name                                     { BUILD_TREE(DirectionKind($2.leaf, NK_OUT_PARAMETER, NK_OUTPUT_PARAMETER, NK_PARAMETER_FOLLOWED_BY_ANOTHER_WORD), nullptr); }  /* 509 */
    | variable '=' variable name                        { BUILD_TREE(DirectionKind($4.leaf, NK_NAMED_OUT_PARAMETER, NK_NAMED_OUTPUT_PARAMETER, NK_NAMED_PARAMETER_FOLLOWED_BY_ANOTHER_WORD), nullptr); }  /* 510 */
    | variable '=' parameter_value                      { BUILD_TREE(NK_NAMED_PARAMETER_BY_VALUE, nullptr); }  /* 511 */
    | FOREIGN                                           { BUILD_TREE(NK_S10_FOREIGN_OR_PRIMARY_AS_A_PARAMETER, nullptr); }  /* 512 */
    | PRIMARY                                           { BUILD_TREE(NK_S10_FOREIGN_OR_PRIMARY_AS_A_PARAMETER, nullptr); }  /* 513 */
    | variable '=' FOREIGN                              { BUILD_TREE(NK_S10_NAMED_PARAMETER_OF_FOREIGN_OR_PRIMARY, nullptr); }  /* 514 */
    | variable '=' PRIMARY                              { BUILD_TREE(NK_S10_NAMED_PARAMETER_OF_FOREIGN_OR_PRIMARY, nullptr); }  /* 515 */
    ;

/* ---- rules 516-576: RETURN, SET, SETUSER, SHUTDOWN, KILL, labels, GOTO and PRINT ---- */

return_statement
    : RETURN                                            { BUILD_TREE(NK_RETURN, nullptr); }  /* 516 */
    | RETURN expression                                 { BUILD_TREE(NK_RETURN_OF_A_VALUE, nullptr); }  /* 517 */
    ;

set_statement
    : SET set_option_list on_off                        { BUILD_TREE(NK_SET_OPTIONS_ON_OR_OFF, nullptr); }  /* 518 */
    | SET set_value_list                                { BUILD_TREE(NK_SET_OPTION_VALUES, nullptr); }  /* 519 */
    | SET CHAR_CONVERT OFF                              { BUILD_TREE(NK_S10_SET_CHAR_CONVERT_OFF, nullptr); }  /* 520 */
    | SET CHAR_CONVERT ON with_option_opt               { BUILD_TREE(NK_S10_SET_CHAR_CONVERT_ON, nullptr); }  /* 521 */
    | SET CHAR_CONVERT integer_constant with_option_opt { BUILD_TREE(NK_S10_SET_CHAR_CONVERT_TO_A_NUMBER, nullptr); }  /* 522 */
    | SET CHAR_CONVERT name with_option_opt             { BUILD_TREE(NK_S10_SET_CHAR_CONVERT_TO_A_NAME, nullptr); }  /* 523 */
    | SET OFFSETS offsets_list on_off                   { BUILD_TREE(NK_SET_OFFSETS, nullptr); }  /* 524 */
    | SET ROWCOUNT integer_constant                     { BUILD_TREE(NK_SET_ROWCOUNT, nullptr); }  /* 525 */
    | SET STATISTICS statistics_list on_off             { BUILD_TREE(NK_SET_STATISTICS, nullptr); }  /* 526 */
    | SET TEXTSIZE integer_constant                     { BUILD_TREE(NK_SET_TEXTSIZE, nullptr); }  /* 527 */
    | SET name ARITH_OVERFLOW on_off                    { BUILD_TREE(NK_S10_SET_OF_ARITH_OVERFLOW_OR_NUMERIC_TRUNCATION, nullptr); }  /* 528 */
    | SET name NUMERIC_TRUNCATION on_off                { BUILD_TREE(NK_S10_SET_OF_ARITH_OVERFLOW_OR_NUMERIC_TRUNCATION, nullptr); }  /* 529 */
    | SET CURSOR ROWS integer_constant FOR cursor_name  { BUILD_TREE(NK_S10_SET_CURSOR_ROWS, nullptr); }  /* 530 */
    | SET CURSOR ROWS variable FOR cursor_name          { BUILD_TREE(NK_S10_SET_CURSOR_ROWS, nullptr); }  /* 531 */
    | SET IDENTITY_INSERT object_reference on_off       { BUILD_TREE(NK_S10_SET_IDENTITY_INSERT, nullptr); }  /* 532 */
    | SET ROLE string_constant on_off                   { BUILD_TREE(NK_S10_SET_ROLE, nullptr); }  /* 533 */
    | SET tran_keyword ISOLATION LEVEL integer_constant { BUILD_TREE(NK_S10_SET_TRANSACTION_ISOLATION_LEVEL_NUMBER, nullptr); }  /* 534 */
    | SET CLOSE ON ENDTRAN on_off                       { BUILD_TREE(NK_S10_SET_CLOSE_ON_ENDTRAN, nullptr); }  /* 535 */
    ;

table_count_marker
    : %empty                                            { GATE(DIALECT() > 3); $$.leaf = nullptr; }  /* 536 */
    ;

set_statement
    : SET TABLE table_count_marker COUNT integer_constant { BUILD_TREE(NK_S10_SET_TABLE_COUNT, "~3"); }  /* 537 */
    ;

read_level_marker
    : %empty                                            { GATE(DIALECT() > 3); $$.leaf = nullptr; }  /* 538 */
    ;

set_statement
    : SET tran_keyword ISOLATION LEVEL READ read_level_marker name { BUILD_TREE(NK_S10_SET_TRANSACTION_ISOLATION_LEVEL_READ_NAME, "~6"); }  /* 539 */
    | SET tran_keyword ISOLATION LEVEL name             { GATE(DIALECT() > 3); BUILD_TREE(NK_S10_SET_TRANSACTION_ISOLATION_LEVEL_NAME, nullptr); }  /* 540 */
    | SET ROWCOUNT variable                             { GATE(DIALECT() > 3); BUILD_TREE(NK_S10_SET_ROWCOUNT_OF_A_VARIABLE, nullptr); }  /* 541 */
    ;

set_option_list
    : set_option_list ',' name                          { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 542 */
    | name  /* 543 */
    ;

offsets_list
    : offsets_list ',' offsets_item                     { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 544 */
    | offsets_item  /* 545 */
    ;

offsets_item
    : name  /* 546 */
    | SELECT  /* 547 */
    | FROM  /* 548 */
    | ORDER  /* 549 */
    | COMPUTE  /* 550 */
    | TABLE  /* 551 */
    | PROC  /* 552 */
    | PROCEDURE  /* 553 */
    | EXEC  /* 554 */
    | EXECUTE  /* 555 */
    ;

set_value_list
    : set_value_list ',' set_value                      { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 556 */
    | set_value  /* 557 */
    ;

set_value
    : name integer_constant                             { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 558 */
    | name name                                         { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 559 */
    | name variable                                     { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 560 */
    | name string_constant                              { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 561 */
    ;

statistics_list
    : statistics_list ',' name                          { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 562 */
    | name  /* 563 */
    ;

on_off
    : ON  /* 564 */
    | OFF  /* 565 */
    ;

setuser_statement
    : SETUSER                                           { BUILD_TREE(NK_SETUSER_WITHOUT_A_USER, nullptr); }  /* 566 */
    | SETUSER string_constant                           { BUILD_TREE(NK_S10_SETUSER_OF_A_STRING, nullptr); }  /* 567 */
    ;

shutdown_statement
    : SHUTDOWN with_option_opt                          { BUILD_TREE(NK_SHUTDOWN, nullptr); }  /* 568 */
    | SHUTDOWN name with_option_opt                     { BUILD_TREE(NK_S10_SHUTDOWN_OF_A_NAMED_SERVER, nullptr); }  /* 569 */
    ;

kill_statement
    : KILL integer_constant                             { BUILD_TREE(NK_KILL, nullptr); }  /* 570 */
    ;

label_statement
    : LABEL ':'                                         { BUILD_TREE(NK_LABEL_DEFINITION, nullptr); }  /* 571 */
    ;

goto_statement
    : GOTO name                                         { BUILD_TREE(NK_GOTO, nullptr); }  /* 572 */
    ;

print_statement
    : PRINT string_constant                             { BUILD_TREE(NK_PRINT_OF_A_STRING, nullptr); }  /* 573 */
    | PRINT variable                                    { BUILD_TREE(NK_PRINT_OF_A_VARIABLE, nullptr); }  /* 574 */
    | PRINT string_constant ',' raiserror_argument_list { BUILD_TREE(NK_S10_PRINT_OF_A_STRING_WITH_ARGUMENTS, nullptr); }  /* 575 */
    | PRINT variable ',' raiserror_argument_list        { BUILD_TREE(NK_S10_PRINT_OF_A_VARIABLE_WITH_ARGUMENTS, nullptr); }  /* 576 */
    ;

/* ---- rules 577-614: PRINT and RAISERROR arguments, RAISERROR, the text statements and RECONFIGURE ---- */

raiserror_argument_list
    : raiserror_argument_list ',' raiserror_argument    { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 577 */
    | raiserror_argument  /* 578 */
    ;

raiserror_argument
    : literal_value  /* 579 */
    ;

integer_argument
    : integer_constant  /* 580 */
    | variable  /* 581 */
    ;

raiserror_statement
    : RAISERROR integer_argument raiserror_message_opt  { BUILD_TREE(NK_S10_RAISERROR_WITH_AN_OPTIONAL_MESSAGE, nullptr); }  /* 582 */
    | RAISERROR integer_argument string_constant raiserror_pair_list { BUILD_TREE(NK_S10_RAISERROR_OF_A_STRING_WITH_PAIRS, nullptr); }  /* 583 */
    | RAISERROR integer_argument variable raiserror_pair_list { BUILD_TREE(NK_S10_RAISERROR_OF_A_VARIABLE_WITH_PAIRS, nullptr); }  /* 584 */
    | RAISERROR integer_argument NULL raiserror_pair_list { BUILD_TREE(NK_S10_RAISERROR_OF_NULL_WITH_PAIRS, nullptr); }  /* 585 */
    | RAISERROR integer_argument raiserror_message_opt ',' raiserror_argument_list { BUILD_TREE(NK_S10_RAISERROR_WITH_ARGUMENTS, nullptr); }  /* 586 */
    | RAISERROR integer_argument raiserror_message_opt ',' raiserror_argument_list raiserror_pair_list { BUILD_TREE(NK_S10_RAISERROR_WITH_ARGUMENTS_AND_PAIRS, nullptr); }  /* 587 */
    | RAISERROR integer_argument string_constant WITH ERRORDATA select_list { BUILD_TREE(NK_S10_RAISERROR_OF_A_STRING_WITH_ERRORDATA, nullptr); }  /* 588 */
    | RAISERROR integer_argument variable WITH ERRORDATA select_list { BUILD_TREE(NK_S10_RAISERROR_OF_A_VARIABLE_WITH_ERRORDATA, nullptr); }  /* 589 */
    | RAISERROR integer_argument NULL WITH ERRORDATA select_list { BUILD_TREE(NK_S10_RAISERROR_OF_NULL_WITH_ERRORDATA, nullptr); }  /* 590 */
    | RAISERROR integer_argument raiserror_message_opt ',' raiserror_argument_list WITH ERRORDATA select_list { BUILD_TREE(NK_S10_RAISERROR_WITH_ARGUMENTS_WITH_ERRORDATA, nullptr); }  /* 591 */
    ;

raiserror_message_opt
    : string_constant  /* 592 */
    | variable  /* 593 */
    | NULL  /* 594 */
    | empty  /* 595 */
    ;

raiserror_pair_list
    : raiserror_pair_list ',' raiserror_pair            { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 596 */
    | raiserror_pair  /* 597 */
    ;

raiserror_pair
    : string_constant '=' string_constant               { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 598 */
    | variable '=' string_constant                      { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 599 */
    | string_constant '=' variable                      { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 600 */
    | variable '=' variable                             { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 601 */
    ;

text_pointer
    : variable  /* 602 */
    | hex_constant  /* 603 */
    ;

readtext_statement
    : READTEXT column_reference text_pointer integer_argument integer_argument using_opt { BUILD_TREE(NK_S10_READTEXT, nullptr); }  /* 604 */
    | READTEXT column_reference text_pointer integer_argument integer_argument HOLDLOCK using_opt { BUILD_TREE(NK_S10_READTEXT_HOLDLOCK, nullptr); }  /* 605 */
    | READTEXT column_reference text_pointer integer_argument integer_argument using_opt isolation_clause { BUILD_TREE(NK_S10_READTEXT_AT_ISOLATION, nullptr); }  /* 606 */
    | READTEXT column_reference text_pointer integer_argument integer_argument HOLDLOCK using_opt isolation_clause { BUILD_TREE(NK_S10_READTEXT_HOLDLOCK_AT_ISOLATION, nullptr); }  /* 607 */
    ;

writetext_statement
    : WRITETEXT column_reference text_pointer with_option_opt text_data { BUILD_TREE(NK_WRITETEXT, nullptr); }  /* 608 */
    ;

text_data
    : string_constant  /* 609 */
    | hex_constant  /* 610 */
    | variable  /* 611 */
    ;

using_opt
    : USING name                                        { BUILD_TREE(NK_S10_USING_CLAUSE_OF_READTEXT, nullptr); }  /* 612 */
    | empty  /* 613 */
    ;

reconfigure_statement
    : RECONFIGURE with_option_opt                       { BUILD_TREE(NK_RECONFIGURE, nullptr); }  /* 614 */
    ;

/* ---- rules 615-659: GRANT and REVOKE ---- */

grant_statement
    : GRANT all_privileges ON object_reference column_list_opt grantee_clause grant_option_opt { BUILD_TREE(NK_S10_GRANT_ALL_PRIVILEGES_ON_AN_OBJECT, nullptr); }  /* 615 */
    | GRANT privilege_list ON object_reference column_list_opt grantee_clause grant_option_opt { BUILD_TREE(NK_S10_GRANT_PRIVILEGES_ON_AN_OBJECT, nullptr); }  /* 616 */
    | GRANT ALL grantee_clause                          { BUILD_TREE(NK_S10_GRANT_ALL_STATEMENTS, nullptr); }  /* 617 */
    | GRANT statement_privilege_list grantee_clause     { BUILD_TREE(NK_S10_GRANT_STATEMENT_PRIVILEGES, nullptr); }  /* 618 */
    ;

all_privileges
    : ALL PRIVILEGES                                    { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 619 */
    | ALL                                               { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 620 */
    ;

grant_option_opt
    : WITH GRANT OPTION                                 { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 621 */
    | empty  /* 622 */
    ;

revoke_statement
    : REVOKE GRANT OPTION FOR all_privileges ON object_reference column_list_opt grantee_clause cascade_opt { BUILD_TREE(NK_S10_REVOKE_GRANT_OPTION_FOR_ALL_PRIVILEGES_ON_AN_OBJECT, nullptr); }  /* 623 */
    | REVOKE all_privileges ON object_reference column_list_opt grantee_clause cascade_opt { BUILD_TREE(NK_S10_REVOKE_ALL_PRIVILEGES_ON_AN_OBJECT, nullptr); }  /* 624 */
    | REVOKE GRANT OPTION FOR privilege_list ON object_reference column_list_opt grantee_clause cascade_opt { BUILD_TREE(NK_S10_REVOKE_GRANT_OPTION_FOR_PRIVILEGES_ON_AN_OBJECT, nullptr); }  /* 625 */
    | REVOKE privilege_list ON object_reference column_list_opt grantee_clause cascade_opt { BUILD_TREE(NK_S10_REVOKE_PRIVILEGES_ON_AN_OBJECT, nullptr); }  /* 626 */
    | REVOKE ALL grantee_clause                         { BUILD_TREE(NK_S10_REVOKE_ALL_STATEMENTS, nullptr); }  /* 627 */
    | REVOKE statement_privilege_list grantee_clause    { BUILD_TREE(NK_S10_REVOKE_STATEMENT_PRIVILEGES, nullptr); }  /* 628 */
    ;

grantee_clause
    : TO user_list                                      { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 629 */
    | TO PUBLIC                                         { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 630 */
    | TO NULL                                           { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 631 */
    | FROM user_list                                    { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 632 */
    | FROM PUBLIC                                       { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 633 */
    | FROM NULL                                         { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 634 */
    ;

cascade_opt
    : CASCADE  /* 635 */
    | empty  /* 636 */
    ;

user_list
    : user_list ',' name                                { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 637 */
    | name  /* 638 */
    ;

privilege_list
    : privilege_list ',' privilege                      { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 639 */
    | privilege  /* 640 */
    ;

privilege
    : REFERENCES column_list_opt                        { BUILD_TREE(NK_S10_REFERENCES_PRIVILEGE, nullptr); }  /* 641 */
    | UPDATE column_list_opt                            { BUILD_TREE(NK_S10_UPDATE_PRIVILEGE, nullptr); }  /* 642 */
    | SELECT column_list_opt                            { BUILD_TREE(NK_S10_SELECT_PRIVILEGE, nullptr); }  /* 643 */
    | DELETE                                            { BUILD_TREE(NK_S10_DELETE_PRIVILEGE, nullptr); }  /* 644 */
    | INSERT                                            { BUILD_TREE(NK_S10_INSERT_PRIVILEGE, nullptr); }  /* 645 */
    | EXEC                                              { BUILD_TREE(NK_S10_EXEC_PRIVILEGE, nullptr); }  /* 646 */
    | EXECUTE                                           { BUILD_TREE(NK_S10_EXECUTE_PRIVILEGE, nullptr); }  /* 647 */
    ;

statement_privilege_list
    : statement_privilege_list ',' statement_privilege  { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 648 */
    | statement_privilege  /* 649 */
    ;

statement_privilege
    : DUMP DATABASE                                     { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 650 */
    | DUMP TRAN                                         { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 651 */
    | DUMP TRANSACTION                                  { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 652 */
    | CREATE DATABASE                                   { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 653 */
    | CREATE DEFAULT                                    { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 654 */
    | CREATE PROC                                       { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 655 */
    | CREATE PROCEDURE                                  { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 656 */
    | CREATE RULE                                       { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 657 */
    | CREATE TABLE                                      { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 658 */
    | CREATE VIEW                                       { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 659 */
    ;

/* ---- rules 660-668: UPDATE STATISTICS, database names, USE and WAITFOR ---- */

update_statistics_statement
    : UPDATE STATISTICS object_reference                { BUILD_TREE(NK_UPDATE_STATISTICS, nullptr); }  /* 660 */
    | UPDATE STATISTICS object_reference name           { BUILD_TREE(NK_UPDATE_STATISTICS_OF_AN_INDEX, nullptr); }  /* 661 */
    ;

database_name
    : name  /* 662 */
    | variable  /* 663 */
    ;

use_statement
    : USE database_name                                 { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 664 */
    ;

waitfor_statement
    : WAITFOR name string_constant                      { BUILD_TREE(NK_WAITFOR_DELAY_OR_TIME, nullptr); }  /* 665 */
    | WAITFOR ERROREXIT                                 { BUILD_TREE(NK_WAITFOR_ERROREXIT, nullptr); }  /* 666 */
    | WAITFOR PROCESSEXIT                               { BUILD_TREE(NK_WAITFOR_PROCESSEXIT, nullptr); }  /* 667 */
    | WAITFOR MIRROREXIT                                { BUILD_TREE(NK_WAITFOR_MIRROREXIT, nullptr); }  /* 668 */
    ;

/* ---- rules 669-692: Names (rule 254 stands among the query productions in the grammar's order; it is given here with the other names) ---- */

column_name
    : name                                              { MarkColumn($1.leaf); }  /* 669 */
    ;

column_reference
    : '.' column_reference                              { BUILD_TREE(NK_OBJECT_OR_COLUMN_NAME_DOTTED_OR_SIMPLE, nullptr); }  /* 670 */
    | column_name                                       { BUILD_TREE(NK_OBJECT_OR_COLUMN_NAME_DOTTED_OR_SIMPLE, nullptr); }  /* 671 */
    | name '.' column_reference                         { BUILD_TREE(NK_OBJECT_OR_COLUMN_NAME_DOTTED_OR_SIMPLE, nullptr); }  /* 672 */
    ;

object_name
    : '.' object_name                                   { BUILD_TREE(NK_OBJECT_OR_COLUMN_NAME_DOTTED_OR_SIMPLE, nullptr); }  /* 673 */
    | name                                              { BUILD_TREE(NK_OBJECT_OR_COLUMN_NAME_DOTTED_OR_SIMPLE, nullptr); }  /* 674 */
    | name '.' object_name                              { BUILD_TREE(NK_OBJECT_OR_COLUMN_NAME_DOTTED_OR_SIMPLE, nullptr); }  /* 675 */
    ;

star_reference
    : '.' star_reference                                { BUILD_TREE(NK_QUALIFIED_STAR, nullptr); }  /* 676 */
    | name '.' star_reference                           { BUILD_TREE(NK_QUALIFIED_STAR, nullptr); }  /* 677 */
    | star  /* 678 */
    ;

star
    : '*'                                               { BUILD_TREE(NK_STAR_OF_A_SELECT_LIST, nullptr); MarkColumn($1.leaf); }  /* 679 */
    ;

insert_table
    : object_name                                       { BUILD_TREE(NK_INSERT_TARGET_TABLE, nullptr); }  /* 680 */
    ;

from_table
    : object_name                                       { BUILD_TREE(NK_FROM_TABLE, nullptr); }  /* 681 */
    ;

update_table
    : object_name                                       { BUILD_TREE(NK_UPDATE_TARGET_TABLE, nullptr); }  /* 682 */
    ;

delete_table
    : object_name                                       { BUILD_TREE(NK_DELETE_TARGET_TABLE, nullptr); }  /* 683 */
    ;

referenced_table
    : object_name                                       { BUILD_TREE(NK_REFERENCED_TABLE, nullptr); }  /* 684 */
    ;

created_object
    : object_name                                       { BUILD_TREE(NK_CREATED_TABLE_OR_VIEW, nullptr); }  /* 685 */
    ;

altered_table
    : object_name                                       { BUILD_TREE(NK_ALTERED_TABLE, nullptr); }  /* 686 */
    ;

dropped_object
    : object_name                                       { BUILD_TREE(NK_DROPPED_TABLE_OR_VIEW, nullptr); }  /* 687 */
    ;

indexed_table
    : object_name                                       { BUILD_TREE(NK_INDEXED_TABLE, nullptr); }  /* 688 */
    ;

object_reference
    : object_name                                       { BUILD_TREE(NK_OBJECT_OF_A_PERMISSION_STATISTICS_IDENTITY_INSERT_OR_TABLE_DUMP, nullptr); }  /* 689 */
    ;

syb_identity_reference
    : '.' syb_identity_reference                        { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 690 */
    | name '.' syb_identity_reference                   { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 691 */
    | SYB_IDENTITY  /* 692 */
    ;

/* ---- rules 693-738: ALTER TABLE, column definitions and constraints ---- */

alter_table_statement
    : ALTER TABLE altered_table ADD added_element_list  { BUILD_TREE(NK_S10_ALTER_TABLE_ADD, nullptr); }  /* 693 */
    | ALTER TABLE altered_table DROP CONSTRAINT name    { BUILD_TREE(NK_S10_ALTER_TABLE_DROP_CONSTRAINT, nullptr); }  /* 694 */
    | ALTER TABLE altered_table REPLACE column_name DEFAULT expression { BUILD_TREE(NK_S10_ALTER_TABLE_REPLACE_COLUMN_DEFAULT, nullptr); }  /* 695 */
    | ALTER TABLE altered_table DROP column_name        { BUILD_TREE(NK_S10_ALTER_TABLE_DROP_OF_A_COLUMN, nullptr); }  /* 696 */
    | ALTER TABLE altered_table PARTITION integer_constant { BUILD_TREE(NK_S10_ALTER_TABLE_PARTITION, nullptr); }  /* 697 */
    | ALTER TABLE altered_table UNPARTITION             { BUILD_TREE(NK_S10_ALTER_TABLE_UNPARTITION, nullptr); }  /* 698 */
    ;

added_element_list
    : added_element_list ',' column_definition          { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 699 */
    | added_element_list ',' table_constraint           { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 700 */
    | column_definition  /* 701 */
    | table_constraint  /* 702 */
    ;

column_definition
    : column_name datatype default_opt                  { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 703 */
    | column_name datatype default_opt column_attributes { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 704 */
    | column_name default_opt                           { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 705 */
    | column_name default_opt column_attributes         { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 706 */
    ;

default_opt
    : DEFAULT expression                                { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 707 */
    | empty  /* 708 */
    ;

column_attributes
    : null_attribute  /* 709 */
    | column_constraint_list  /* 710 */
    | null_attribute column_constraint_list             { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 711 */
    ;

null_attribute
    : IDENTITY  /* 712 */
    | NULL  /* 713 */
    | NOT NULL                                          { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 714 */
    | IDENTITY NULL                                     { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 715 */
    | IDENTITY NOT NULL                                 { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 716 */
    ;

column_constraint_list
    : column_constraint_list column_constraint          { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 717 */
    | column_constraint  /* 718 */
    ;

column_constraint
    : CONSTRAINT name column_constraint_body            { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 719 */
    | column_constraint_body  /* 720 */
    ;

column_constraint_body
    : UNIQUE clustering_opt fillfactor_opt segment_opt  { BUILD_TREE(NK_S10_UNIQUE_COLUMN_CONSTRAINT, nullptr); }  /* 721 */
    | PRIMARY KEY clustering_opt fillfactor_opt segment_opt { BUILD_TREE(NK_S10_PRIMARY_KEY_COLUMN_CONSTRAINT, nullptr); }  /* 722 */
    | references_clause                                 { BUILD_TREE(NK_S10_REFERENCES_COLUMN_CONSTRAINT, nullptr); }  /* 723 */
    | CHECK '(' search_condition ')'                    { BUILD_TREE(NK_S10_CHECK_COLUMN_CONSTRAINT, nullptr); }  /* 724 */
    ;

fillfactor_opt
    : WITH FILLFACTOR '=' integer_constant              { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 725 */
    | WITH MAX_ROWS_PER_PAGE '=' integer_constant       { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 726 */
    | empty  /* 727 */
    ;

segment_opt
    : ON name                                           { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 728 */
    | ON variable                                       { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 729 */
    | ON string_constant                                { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 730 */
    | empty  /* 731 */
    ;

table_constraint
    : CONSTRAINT name table_constraint_body             { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 732 */
    | table_constraint_body  /* 733 */
    ;

table_constraint_body
    : UNIQUE clustering_opt '(' column_name_list ')' fillfactor_opt segment_opt { BUILD_TREE(NK_S10_UNIQUE_TABLE_CONSTRAINT, nullptr); }  /* 734 */
    | PRIMARY KEY clustering_opt '(' column_name_list ')' fillfactor_opt segment_opt { BUILD_TREE(NK_S10_PRIMARY_KEY_TABLE_CONSTRAINT, nullptr); }  /* 735 */
    | FOREIGN KEY '(' column_name_list ')' references_clause { BUILD_TREE(NK_S10_FOREIGN_KEY_TABLE_CONSTRAINT, nullptr); }  /* 736 */
    | CHECK '(' search_condition ')'                    { BUILD_TREE(NK_S10_CHECK_TABLE_CONSTRAINT, nullptr); }  /* 737 */
    ;

references_clause
    : REFERENCES referenced_table column_list_opt       { BUILD_TREE(NK_S10_REFERENCES_CLAUSE, nullptr); }  /* 738 */
    ;

/* ---- rules 739-742: Cursor statements (rule numbers in the grammar's order; DECLARE CURSOR sets the cursor-declaration context word between its cursor marker and its end) ---- */

close_statement
    : CLOSE cursor_name                                 { BUILD_TREE(NK_S10_CLOSE_CURSOR, nullptr); }  /* 739 */
    ;

deallocate_statement
    : DEALLOCATE CURSOR cursor_name                     { BUILD_TREE(NK_S10_DEALLOCATE_CURSOR, nullptr); }  /* 740 */
    ;

cursor_query_start
    : %empty                                            { CONTEXT(kInCursorDeclaration) = 1; $$.leaf = nullptr; }  /* 741 */
    ;

declare_cursor_statement
    : DECLARE cursor_name CURSOR cursor_query_start FOR union_query order_by_opt for_clause_opt { CONTEXT(kInCursorDeclaration) = 0; BUILD_TREE(NK_S10_DECLARE_CURSOR, "~4"); }  /* 742 */
    ;

/* ---- rules 743-749: CREATE SCHEMA (its elements are taken as long as a CREATE, GRANT or REVOKE follows) ---- */

create_schema_statement
    : CREATE SCHEMA AUTHORIZATION name schema_element_list { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 743 */
    ;

schema_element_list
    : schema_element_list schema_element                { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 744 */
    | schema_element  /* 745 */
    ;

schema_element
    : create_table_statement  /* 746 */
    | create_view_statement  /* 747 */
    | grant_statement  /* 748 */
    | revoke_statement  /* 749 */
    ;

/* ---- rules 750-755: Cursor statements (rule numbers in the grammar's order; DECLARE CURSOR sets the cursor-declaration context word between its cursor marker and its end) ---- */

fetch_statement
    : FETCH cursor_name                                 { BUILD_TREE(NK_S10_FETCH, nullptr); }  /* 750 */
    | FETCH cursor_name INTO fetch_target_list          { BUILD_TREE(NK_S10_FETCH_INTO, nullptr); }  /* 751 */
    ;

fetch_target_list
    : fetch_target_list ',' fetch_target                { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 752 */
    | fetch_target  /* 753 */
    ;

fetch_target
    : variable                                          { BUILD_TREE(NK_S10_FETCH_TARGET_VARIABLE, nullptr); }  /* 754 */
    ;

open_statement
    : OPEN cursor_name                                  { BUILD_TREE(NK_S10_OPEN_CURSOR, nullptr); }  /* 755 */
    ;

/* ---- rules 756-800: Transactions, names, devices and the DUMP and LOAD of transactions ---- */

tran_keyword
    : TRAN  /* 756 */
    | TRANSACTION  /* 757 */
    ;

tran_work_keyword
    : TRAN  /* 758 */
    | TRANSACTION  /* 759 */
    | WORK  /* 760 */
    ;

transaction_name_opt
    : name  /* 761 */
    | variable  /* 762 */
    | empty  /* 763 */
    ;

savepoint_name
    : name  /* 764 */
    | variable  /* 765 */
    ;

database_name_list
    : database_name_list ',' database_name              { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 766 */
    | database_name  /* 767 */
    ;

device_name
    : name  /* 768 */
    | variable  /* 769 */
    | string_constant  /* 770 */
    ;

dump_device_list
    : dump_device  /* 771 */
    | dump_device stripe_list                           { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 772 */
    ;

stripe_list
    : stripe_list stripe_clause                         { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 773 */
    | stripe_clause  /* 774 */
    ;

stripe_clause
    : STRIPE ON dump_device                             { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 775 */
    ;

dump_device
    : device_name at_server_opt                         { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 776 */
    | device_name at_server_opt dump_option_list        { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 777 */
    ;

at_server_opt
    : AT string_constant                                { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 778 */
    | AT name                                           { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 779 */
    | empty  /* 780 */
    ;

dump_options_opt
    : WITH dump_option_list                             { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 781 */
    | empty  /* 782 */
    ;

dump_option_list
    : dump_option_list ',' dump_option                  { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 783 */
    | dump_option  /* 784 */
    ;

dump_option
    : name  /* 785 */
    | name '=' integer_constant                         { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 786 */
    | name '=' string_constant                          { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 787 */
    | name '=' name                                     { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 788 */
    ;

begin_transaction_statement
    : BEGIN tran_keyword transaction_name_opt           { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 789 */
    ;

commit_statement
    : COMMIT tran_work_keyword transaction_name_opt     { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 790 */
    | COMMIT transaction_name_opt                       { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 791 */
    ;

dump_transaction_statement
    : DUMP tran_keyword database_name dump_options_opt  { BUILD_TREE(NK_S10_DUMP_TRANSACTION, nullptr); }  /* 792 */
    | DUMP tran_keyword database_name TO dump_device_list dump_options_opt { BUILD_TREE(NK_S10_DUMP_TRANSACTION_TO_DEVICES, nullptr); }  /* 793 */
    ;

load_transaction_statement
    : LOAD tran_keyword database_name FROM dump_device_list dump_options_opt { BUILD_TREE(NK_S10_LOAD_TRANSACTION, nullptr); }  /* 794 */
    ;

prepare_statement
    : PREPARE tran_keyword transaction_name_opt         { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 795 */
    ;

rollback_statement
    : ROLLBACK tran_work_keyword transaction_name_opt   { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 796 */
    | ROLLBACK transaction_name_opt                     { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 797 */
    ;

rollback_trigger_statement
    : ROLLBACK TRIGGER                                  { BUILD_TREE(NK_S10_ROLLBACK_TRIGGER, nullptr); }  /* 798 */
    | ROLLBACK TRIGGER WITH raiserror_statement         { BUILD_TREE(NK_S10_ROLLBACK_TRIGGER_WITH_RAISERROR, nullptr); }  /* 799 */
    ;

save_statement
    : SAVE tran_keyword savepoint_name                  { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 800 */
    ;

/* ---- rules 801-817: CREATE, ALTER, DROP and ONLINE DATABASE, with the device clauses (LOG in the log clause is read as a name: the grammar has no LOG keyword) ---- */

device_clause_opt
    : ON device_list                                    { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 801 */
    | empty  /* 802 */
    ;

log_clause_opt
    : name ON device_list                               { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 803 */
    | empty  /* 804 */
    ;

device_list
    : device_list ',' device_allocation                 { BUILD_LIST(NK_ABSTRACT, nullptr); }  /* 805 */
    | device_allocation  /* 806 */
    ;

device_allocation
    : DEFAULT  /* 807 */
    | name  /* 808 */
    | DEFAULT '=' integer_constant                      { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 809 */
    | name '=' integer_constant                         { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 810 */
    ;

for_load_opt
    : FOR LOAD                                          { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 811 */
    | empty  /* 812 */
    ;

alter_database_statement
    : ALTER DATABASE database_name device_clause_opt log_clause_opt with_option_opt for_load_opt { BUILD_TREE(NK_S10_ALTER_DATABASE, nullptr); }  /* 813 */
    ;

create_database_statement
    : CREATE DATABASE database_name device_clause_opt log_clause_opt with_option_opt for_load_opt { BUILD_TREE(NK_S10_CREATE_DATABASE, nullptr); }  /* 814 */
    ;

online_database_statement
    : ONLINE DATABASE database_name                     { BUILD_TREE(NK_S10_ONLINE_DATABASE, nullptr); }  /* 815 */
    | ONLINE DATABASE string_constant                   { BUILD_TREE(NK_S10_ONLINE_DATABASE, nullptr); }  /* 816 */
    ;

drop_database_statement
    : DROP DATABASE database_name_list                  { BUILD_TREE(NK_ABSTRACT, nullptr); }  /* 817 */
    ;

/* ---- rules 818-819: DUMP and LOAD DATABASE ---- */

dump_database_statement
    : DUMP DATABASE database_name TO dump_device_list dump_options_opt { BUILD_TREE(NK_S10_DUMP_DATABASE, nullptr); }  /* 818 */
    ;

load_database_statement
    : LOAD DATABASE database_name FROM dump_device_list dump_options_opt { BUILD_TREE(NK_S10_LOAD_DATABASE, nullptr); }  /* 819 */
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
