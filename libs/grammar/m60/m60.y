// The m60 grammar: Transact-SQL of the 6.0 server generation as the analysis
// chain reads it. Dialect values of 4 or less reject the constructs that are
// new in that generation (the gates below end the parse with 1); 5 accepts
// the whole grammar.
//
// A text is an optional meta-command block and batches separated by runs of
// `go`, or, after a parser-jump token, one expression, search condition or
// SELECT. Every production carries its rule number: the actions, gates and
// the cross-reference library refer to rules by number, so productions are
// listed in that order (a nonterminal's alternatives may be spread over the
// file) and markers are named empty rules, never mid-rule actions.
//
// Conflicts: AND binds tighter than OR (both left). The four shift/reduce
// conflicts are all resolved by shifting, as intended: the dangling ELSE;
// CREATE and GRANT after the element list of CREATE SCHEMA (the schema takes
// them as its elements); WITH after a GROUP BY list (WITH starts the GROUP BY
// option, so a view ending in GROUP BY cannot take WITH CHECK OPTION).
%code top {
#include "grammar/parser_top.h"
}

%define api.value.type {GrammarValue}

%code {
#include "grammar/parser_actions.h"

using namespace gantry::grammar;
using namespace node_kinds;

// Context words (reset by PrepareToParse).
enum : int {
    kInCursorDeclaration = 0,  // inside DECLARE CURSOR: FOR BROWSE is rejected
    kInInsertExec = 1,         // inside INSERT ... EXECUTE: EXEC needs the full dialect
    kInDerivedTable = 2,       // inside a derived table: a subquery needs the full dialect
    kDefaultDepth = 3,         // open DEFAULT constraints
    kSignDepth = 4,            // open signed operands
};
}

// Any reduce/reduce conflict is an error with %expect.
%expect 4

/* Token categories. */
%token IDENTIFIER 274 OUTER_JOIN_278 278 OUTER_JOIN_279 279 JUMP_EXPRESSION 407 JUMP_CONDITION 408
%token JUMP_SELECT 409 LABEL 412 INTEGER 413 HEX_CONSTANT 414 NUMBER_415 415
%token NUMBER_416 416 STRING 417 VARIABLE_418 418 VARIABLE_419 419

/* Keywords. */
%token BETWEEN 258 AND 259 ELSE 260 NOT 261 OR 262 THEN 264
%token UNION 265 ADD 284 ALL 285 ALTER 286 ANY 287 AS 288
%token ASC 289 AVG 290 BEGIN 291 BREAK 292 BROWSE 293 BY 295
%token CHECKPOINT 297 CLUSTERED 298 COMMIT 299 COMPUTE 300 CONFIRM 301 CONTINUE 302
%token CONVERT 304 COUNT 305 CREATE 306 DATABASE 307 DBCC 308 DECLARE 309
%token DEFAULT 310 DELETE 311 DESC 312 DISK 313 DISTINCT 314 DROP 315
%token DUMP 317 END 318 ERROREXIT 320 EXEC 322 EXECUTE 323 EXISTS 324
%token FILLFACTOR 326 FOR 327 FROM 328 GOTO 329 GRANT 330 GROUP 331
%token HAVING 332 HOLDLOCK 333 IF 334 IN 335 INDEX 336 INSERT 337
%token INTO 339 IS 340 KILL 341 LIKE 342 LOAD 344 MAX 345
%token MIN 346 MIRROREXIT 347 NONCLUSTERED 348 NULL 349 OFF 350 OFFSETS 351
%token ON 352 ORDER 354 PREPARE 359 PRINT 360 PROC 361 PROCEDURE 362
%token PROCESSEXIT 363 PUBLIC 364 RAISERROR 365 READTEXT 366 RECONFIGURE 367 RETURN 368
%token REVOKE 369 ROLLBACK 370 ROWCOUNT 371 RULE 372 SAVE 373 SELECT 374
%token SET 375 SETUSER 376 SHUTDOWN 377 STATISTICS 378 SUM 379 TABLE 381
%token TEXTSIZE 384 TO 385 TRAN 386 TRANSACTION 387 TRIGGER 388 TRUNCATE 389
%token TSEQUAL 390 UNIQUE 391 UPDATE 392 USE 393 VALUES 395 VIEW 396
%token WAITFOR 397 WHERE 398 WHILE 399 WITH 400 WRITETEXT 401 CARTOUCHE 402
%token MANDATORY 403 META_BEGIN 404 META_END 405 OPTIONAL 406 GO 410 AUTHORIZATION 422
%token CASCADE 423 CHECK 424 CLOSE 425 CONSTRAINT 426 CURRENT 427 CURSOR 428
%token DEALLOCATE 429 DOUBLE 430 ESCAPE 433 FETCH 434 FOREIGN 435 IDENTITY 436
%token IDENTITY_INSERT 437 ISOLATION 438 KEY 439 LEVEL 440 OF 445 ONLY 446
%token OPEN 447 OPTION 448 PRECISION 449 PRIMARY 450 PRIVILEGES 451 READ 452
%token REFERENCES 453 SCHEMA 457 SOME 459 USER 463 VARYING 465 CASE 471
%token COALESCE 472 CURRENT_TIMESTAMP 475 CURRENT_USER 476 FLOPPY 477 IDENTITYCOL 478 INSENSITIVE 479
%token NOCHECK 480 NULLIF 481 PIPE 482 REPEATABLE 483 REPLICATION 484 SCROLL 485
%token SERIALIZABLE 486 SESSION_USER 487 SYSTEM_USER 488 TAPE 489 UPDATETEXT 490 WHEN 491
%token CROSS 492 DISTRIBUTED 493 FULL 494 INNER 495 JOIN 496 LEFT 497
%token OUTER 498 RIGHT 500

%left OR
%left AND

%start sentence

%%

/* ------------------------------------------------------------------------
   Sentence, meta-command block, separators and batches (rules 1 to 51)
   ------------------------------------------------------------------------ */

sentence
/*   1 */  : meta_block_opt separators_opt batch_list separators_opt  { BUILD_TREE(ABSTRACT, nullptr); SET_ROOT(); }
/*   2 */  | meta_block_opt separators_opt  { BUILD_TREE(ABSTRACT, nullptr); SET_ROOT(); }
/*   3 */  | JUMP_EXPRESSION expression  { BUILD_TREE(ABSTRACT, "~1"); SET_ROOT(); }
/*   4 */  | JUMP_CONDITION search_condition  { BUILD_TREE(ABSTRACT, "~1"); SET_ROOT(); }
/*   5 */  | JUMP_SELECT select_statement  { BUILD_TREE(ABSTRACT, "~1"); SET_ROOT(); }
    ;
empty
/*   6 */  : %empty  { $$.leaf = nullptr; }
    ;
integer_constant
/*   7 */  : INTEGER
    ;
hex_constant
/*   8 */  : HEX_CONSTANT
    ;
constant_415
/*   9 */  : NUMBER_415
    ;
constant_416
/*  10 */  : NUMBER_416
    ;
string_constant
/*  11 */  : STRING
    ;
variable
/*  12 */  : VARIABLE_418
/*  13 */  | VARIABLE_419
    ;
name
/*  14 */  : IDENTIFIER
    ;
meta_block_opt
/*  15 */  : META_BEGIN meta_commands_opt META_END  { BUILD_TREE(NK_META_COMMAND_BLOCK, nullptr); }
/*  16 */  | empty
    ;
meta_commands_opt
/*  17 */  : meta_command_list
/*  18 */  | empty
    ;
meta_command_list
/*  19 */  : meta_command_list meta_command  { BUILD_LIST(ABSTRACT, nullptr); }
/*  20 */  | meta_command
    ;
meta_command
/*  21 */  : cartouche
    ;
cartouche
/*  22 */  : CARTOUCHE cartouche_body  { MetaConfirm(0); BUILD_TREE(NK_CARTOUCHE_META_BLOCK, nullptr); }
/*  23 */  | CARTOUCHE WITH CONFIRM cartouche_body  { MetaConfirm(T_CONFIRM); BUILD_TREE(NK_CARTOUCHE_WITH_CONFIRM_META_BLOCK, nullptr); }
    ;
cartouche_body
/*  24 */  : BEGIN field_description_list END  { BUILD_TREE(ABSTRACT, nullptr); }
/*  25 */  | BEGIN END  { BUILD_TREE(ABSTRACT, nullptr); }
    ;
field_description_list
/*  26 */  : field_description_list ',' field_description  { BUILD_LIST(ABSTRACT, nullptr); }
/*  27 */  | field_description
    ;
field_description
/*  28 */  : STRING VARIABLE_419 datatype MANDATORY field_default_opt  { MetaField($1.leaf, $2.leaf, $3.leaf, T_MANDATORY, $5.leaf); BUILD_TREE(ABSTRACT, nullptr); }
/*  29 */  | STRING VARIABLE_419 datatype OPTIONAL field_default_opt  { MetaField($1.leaf, $2.leaf, $3.leaf, T_OPTIONAL, $5.leaf); BUILD_TREE(ABSTRACT, nullptr); }
    ;
field_default_opt
/*  30 */  : DEFAULT '{' expression '}'  { BUILD_TREE(ABSTRACT, nullptr); }
/*  31 */  | empty
    ;
separators_opt
/*  32 */  : separators
/*  33 */  | empty
    ;
separators
/*  34 */  : separators GO  { BUILD_LIST(ABSTRACT, nullptr); }
/*  35 */  | GO
    ;
batch_list
/*  36 */  : batch_list separators batch  { BUILD_LIST(ABSTRACT, nullptr); }
/*  37 */  | batch
    ;
batch
/*  38 */  : leading_call statements_opt  { BUILD_TREE(NK_BATCH, nullptr); }
/*  39 */  | create_default_statement  { BUILD_TREE(NK_CREATE_DEFAULT_BATCH, nullptr); }
/*  40 */  | create_procedure_statement  { BUILD_TREE(NK_CREATE_PROCEDURE_BATCH, nullptr); }
/*  41 */  | create_rule_statement  { BUILD_TREE(NK_CREATE_RULE_BATCH, nullptr); }
/*  42 */  | create_trigger_statement  { BUILD_TREE(NK_CREATE_TRIGGER_BATCH, nullptr); }
/*  43 */  | create_view_statement  { BUILD_TREE(NK_CREATE_VIEW_BATCH, nullptr); }
/*  44 */  | statement_list  { BUILD_TREE(NK_BATCH, nullptr); }
    ;
leading_call
/*  45 */  : bare_procedure_call  { BUILD_TREE(NK_EXECUTE_STATEMENT_OR_LEADING_PROCEDURE_CALL, nullptr); }
    ;
bare_procedure_call
/*  46 */  : procedure_call with_option_opt  { BUILD_TREE(NK_PROCEDURE_CALL_WITHOUT_EXEC_OPENING_A_BATCH, nullptr); }
/*  47 */  | variable '=' procedure_call with_option_opt  { BUILD_TREE(NK_PROCEDURE_CALL_WITHOUT_EXEC_WITH_A_RETURN_VARIABLE, nullptr); }
    ;
statements_opt
/*  48 */  : statement_list
/*  49 */  | empty
    ;
statement_list
/*  50 */  : statement_list statement  { BUILD_LIST(NK_STATEMENT_LIST, nullptr); }
/*  51 */  | statement  { BUILD_TREE(NK_STATEMENT_LIST, nullptr); }
    ;

/* ------------------------------------------------------------------------
   Statement dispatch (rules 52 to 114)
   ------------------------------------------------------------------------ */

statement
/*  52 */  : alter_database_statement  { BUILD_TREE(NK_ALTER_DATABASE_STATEMENT, nullptr); }
/*  53 */  | alter_table_statement  { BUILD_TREE(NK_ALTER_TABLE_STATEMENT, nullptr); }
/*  54 */  | begin_transaction_statement  { BUILD_TREE(NK_BEGIN_TRANSACTION_STATEMENT, nullptr); }
/*  55 */  | block  { BUILD_TREE(NK_BLOCK, nullptr); }
/*  56 */  | break_statement  { BUILD_TREE(NK_BREAK_STATEMENT, nullptr); }
/*  57 */  | checkpoint_statement  { BUILD_TREE(NK_CHECKPOINT_STATEMENT, nullptr); }
/*  58 */  | close_statement  { BUILD_TREE(NK_CLOSE_STATEMENT, nullptr); }
/*  59 */  | commit_statement  { BUILD_TREE(NK_COMMIT_STATEMENT, nullptr); }
/*  60 */  | continue_statement  { BUILD_TREE(NK_CONTINUE_STATEMENT, nullptr); }
/*  61 */  | create_database_statement  { BUILD_TREE(NK_CREATE_DATABASE_STATEMENT, nullptr); }
/*  62 */  | create_index_statement  { BUILD_TREE(NK_CREATE_INDEX_STATEMENT, nullptr); }
/*  63 */  | create_table_statement  { BUILD_TREE(NK_CREATE_TABLE_STATEMENT, nullptr); }
/*  64 */  | create_schema_statement  { BUILD_TREE(NK_CREATE_SCHEMA_STATEMENT, nullptr); }
/*  65 */  | dbcc_statement  { BUILD_TREE(NK_DBCC_STATEMENT, nullptr); }
/*  66 */  | deallocate_statement  { BUILD_TREE(NK_DEALLOCATE_STATEMENT, nullptr); }
/*  67 */  | declare_statement  { BUILD_TREE(NK_DECLARE_STATEMENT, nullptr); }
/*  68 */  | declare_cursor_statement  { BUILD_TREE(NK_DECLARE_CURSOR_STATEMENT, nullptr); }
/*  69 */  | delete_statement  { BUILD_TREE(NK_DELETE_STATEMENT, nullptr); }
/*  70 */  | disk_statement  { BUILD_TREE(NK_DISK_STATEMENT, nullptr); }
/*  71 */  | drop_database_statement  { BUILD_TREE(NK_DROP_DATABASE_STATEMENT, nullptr); }
/*  72 */  | drop_default_statement  { BUILD_TREE(NK_DROP_DEFAULT_STATEMENT, nullptr); }
/*  73 */  | drop_index_statement  { BUILD_TREE(NK_DROP_INDEX_STATEMENT, nullptr); }
/*  74 */  | drop_procedure_statement  { BUILD_TREE(NK_DROP_PROCEDURE_STATEMENT, nullptr); }
/*  75 */  | drop_rule_statement  { BUILD_TREE(NK_DROP_RULE_STATEMENT, nullptr); }
/*  76 */  | drop_table_statement  { BUILD_TREE(NK_DROP_TABLE_STATEMENT, nullptr); }
/*  77 */  | drop_trigger_statement  { BUILD_TREE(NK_DROP_TRIGGER_STATEMENT, nullptr); }
/*  78 */  | drop_view_statement  { BUILD_TREE(NK_DROP_VIEW_STATEMENT, nullptr); }
/*  79 */  | dump_database_statement  { BUILD_TREE(NK_DUMP_DATABASE_STATEMENT, nullptr); }
/*  80 */  | dump_table_statement  { BUILD_TREE(NK_DUMP_TABLE_STATEMENT, nullptr); }
/*  81 */  | dump_transaction_statement  { BUILD_TREE(NK_DUMP_TRANSACTION_STATEMENT, nullptr); }
/*  82 */  | execute_statement  { BUILD_TREE(NK_EXECUTE_STATEMENT_OR_LEADING_PROCEDURE_CALL, nullptr); }
/*  83 */  | fetch_statement  { BUILD_TREE(NK_FETCH_STATEMENT, nullptr); }
/*  84 */  | goto_statement  { BUILD_TREE(NK_GOTO_STATEMENT, nullptr); }
/*  85 */  | grant_statement  { BUILD_TREE(NK_GRANT_STATEMENT, nullptr); }
/*  86 */  | if_statement  { BUILD_TREE(NK_IF_STATEMENT, nullptr); }
/*  87 */  | insert_statement  { BUILD_TREE(NK_INSERT_STATEMENT, nullptr); }
/*  88 */  | kill_statement  { BUILD_TREE(NK_KILL_STATEMENT, nullptr); }
/*  89 */  | label_statement  { BUILD_TREE(NK_LABEL_STATEMENT, nullptr); }
/*  90 */  | load_database_statement  { BUILD_TREE(NK_LOAD_DATABASE_STATEMENT, nullptr); }
/*  91 */  | load_table_statement  { BUILD_TREE(NK_LOAD_TABLE_STATEMENT, nullptr); }
/*  92 */  | load_transaction_statement  { BUILD_TREE(NK_LOAD_TRANSACTION_STATEMENT, nullptr); }
/*  93 */  | open_statement  { BUILD_TREE(NK_OPEN_STATEMENT, nullptr); }
/*  94 */  | prepare_statement  { BUILD_TREE(NK_PREPARE_STATEMENT, nullptr); }
/*  95 */  | print_statement  { BUILD_TREE(NK_PRINT_STATEMENT, nullptr); }
/*  96 */  | raiserror_statement  { BUILD_TREE(NK_RAISERROR_STATEMENT, nullptr); }
/*  97 */  | readtext_statement  { BUILD_TREE(NK_READTEXT_STATEMENT, nullptr); }
/*  98 */  | reconfigure_statement  { BUILD_TREE(NK_RECONFIGURE_STATEMENT, nullptr); }
/*  99 */  | return_statement  { BUILD_TREE(NK_RETURN_STATEMENT, nullptr); }
/* 100 */  | revoke_statement  { BUILD_TREE(NK_REVOKE_STATEMENT, nullptr); }
/* 101 */  | rollback_statement  { BUILD_TREE(NK_ROLLBACK_STATEMENT, nullptr); }
/* 102 */  | save_statement  { BUILD_TREE(NK_SAVE_STATEMENT, nullptr); }
/* 103 */  | set_statement  { BUILD_TREE(NK_SET_STATEMENT, nullptr); }
/* 104 */  | setuser_statement  { BUILD_TREE(NK_SETUSER_STATEMENT, nullptr); }
/* 105 */  | select_statement  { BUILD_TREE(NK_SELECT_STATEMENT, nullptr); }
/* 106 */  | shutdown_statement  { BUILD_TREE(NK_SHUTDOWN_STATEMENT, nullptr); }
/* 107 */  | truncate_statement  { BUILD_TREE(NK_TRUNCATE_STATEMENT, nullptr); }
/* 108 */  | update_statement  { BUILD_TREE(NK_UPDATE_STATEMENT, nullptr); }
/* 109 */  | updatetext_statement  { BUILD_TREE(NK_UPDATETEXT_STATEMENT, nullptr); }
/* 110 */  | update_statistics_statement  { BUILD_TREE(NK_UPDATE_STATISTICS_STATEMENT, nullptr); }
/* 111 */  | use_statement  { BUILD_TREE(NK_USE_STATEMENT, nullptr); }
/* 112 */  | waitfor_statement  { BUILD_TREE(NK_WAITFOR_STATEMENT, nullptr); }
/* 113 */  | while_statement  { BUILD_TREE(NK_WHILE_STATEMENT, nullptr); }
/* 114 */  | writetext_statement  { BUILD_TREE(NK_WRITETEXT_STATEMENT, nullptr); }
    ;

/* ------------------------------------------------------------------------
   Control flow (rules 115 to 123)
   ------------------------------------------------------------------------ */

begin_keyword
/* 115 */  : BEGIN  { BUILD_TREE(NK_BEGIN_OF_A_BLOCK, nullptr); }
    ;
end_keyword
/* 116 */  : END  { BUILD_TREE(NK_END_OF_A_BLOCK, nullptr); }
    ;
block
/* 117 */  : begin_keyword statement_list end_keyword  { BUILD_TREE(NK_BEGIN_END_BLOCK, nullptr); }
    ;
if_statement
/* 118 */  : IF search_condition statement  { BUILD_TREE(NK_IF, nullptr); }
/* 119 */  | IF search_condition statement ELSE statement  { BUILD_TREE(NK_IF_ELSE, nullptr); }
    ;
while_statement
/* 120 */  : WHILE search_condition statement  { BUILD_TREE(NK_WHILE, nullptr); }
    ;
break_statement
/* 121 */  : BREAK  { BUILD_TREE(NK_BREAK, nullptr); }
    ;
continue_statement
/* 122 */  : CONTINUE  { BUILD_TREE(NK_CONTINUE, nullptr); }
    ;
checkpoint_statement
/* 123 */  : CHECKPOINT  { BUILD_TREE(NK_CHECKPOINT, nullptr); }
    ;

/* ------------------------------------------------------------------------
   Expressions and operands (rules 124 to 167)
   ------------------------------------------------------------------------ */

expression
/* 124 */  : expression '+' operand  { BUILD_TREE(NK_ARITHMETIC_OR_BIT_EXPRESSION_OR_A_SINGLE_OPERAND, nullptr); sarg::AllConstant($$.leaf, $1.leaf, $3.leaf); }
/* 125 */  | expression '-' operand  { BUILD_TREE(NK_ARITHMETIC_OR_BIT_EXPRESSION_OR_A_SINGLE_OPERAND, nullptr); sarg::AllConstant($$.leaf, $1.leaf, $3.leaf); }
/* 126 */  | expression '&' operand  { BUILD_TREE(NK_ARITHMETIC_OR_BIT_EXPRESSION_OR_A_SINGLE_OPERAND, nullptr); sarg::AllConstant($$.leaf, $1.leaf, $3.leaf); }
/* 127 */  | expression '|' operand  { BUILD_TREE(NK_ARITHMETIC_OR_BIT_EXPRESSION_OR_A_SINGLE_OPERAND, nullptr); sarg::AllConstant($$.leaf, $1.leaf, $3.leaf); }
/* 128 */  | expression '^' operand  { BUILD_TREE(NK_ARITHMETIC_OR_BIT_EXPRESSION_OR_A_SINGLE_OPERAND, nullptr); sarg::AllConstant($$.leaf, $1.leaf, $3.leaf); }
/* 129 */  | expression '*' operand  { BUILD_TREE(NK_ARITHMETIC_OR_BIT_EXPRESSION_OR_A_SINGLE_OPERAND, nullptr); sarg::AllConstant($$.leaf, $1.leaf, $3.leaf); }
/* 130 */  | expression '/' operand  { BUILD_TREE(NK_ARITHMETIC_OR_BIT_EXPRESSION_OR_A_SINGLE_OPERAND, nullptr); sarg::AllConstant($$.leaf, $1.leaf, $3.leaf); }
/* 131 */  | expression '%' operand  { BUILD_TREE(NK_ARITHMETIC_OR_BIT_EXPRESSION_OR_A_SINGLE_OPERAND, nullptr); sarg::AllConstant($$.leaf, $1.leaf, $3.leaf); }
/* 132 */  | operand  { BUILD_TREE(NK_ARITHMETIC_OR_BIT_EXPRESSION_OR_A_SINGLE_OPERAND, nullptr); sarg::Copy($$.leaf, $1.leaf); }
    ;
operand
/* 133 */  : NULL  { BUILD_TREE(ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }
/* 134 */  | integer_constant  { BUILD_TREE(ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }
/* 135 */  | hex_constant  { BUILD_TREE(ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }
/* 136 */  | constant_415  { BUILD_TREE(ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }
/* 137 */  | constant_416  { BUILD_TREE(ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }
/* 138 */  | string_constant  { BUILD_TREE(ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }
/* 139 */  | variable  { BUILD_TREE(ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }
/* 140 */  | column_reference  { BUILD_TREE(ABSTRACT, nullptr); sarg::SetCol($$.leaf, true); }
/* 141 */  | identitycol_reference  { BUILD_TREE(ABSTRACT, nullptr); sarg::SetCol($$.leaf, true); }
/* 142 */  | in_subquery  { BUILD_TREE(ABSTRACT, nullptr); sarg::Copy($$.leaf, $1.leaf); }
/* 143 */  | function_call  { BUILD_TREE(ABSTRACT, nullptr); sarg::Copy($$.leaf, $1.leaf); }
/* 144 */  | aggregate  { BUILD_TREE(ABSTRACT, nullptr); sarg::Copy($$.leaf, $1.leaf); }
/* 145 */  | parenthesized_expression  { BUILD_TREE(ABSTRACT, nullptr); sarg::Copy($$.leaf, $1.leaf); }
/* 146 */  | searched_case  { BUILD_TREE(ABSTRACT, nullptr); sarg::Copy($$.leaf, $1.leaf); }
/* 147 */  | simple_case  { BUILD_TREE(ABSTRACT, nullptr); sarg::Copy($$.leaf, $1.leaf); }
/* 148 */  | sign NULL  { --CONTEXT(kSignDepth); BUILD_TREE(ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }
/* 149 */  | sign integer_constant  { --CONTEXT(kSignDepth); BUILD_TREE(ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }
/* 150 */  | sign hex_constant  { --CONTEXT(kSignDepth); BUILD_TREE(ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }
/* 151 */  | sign constant_415  { --CONTEXT(kSignDepth); BUILD_TREE(ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }
/* 152 */  | sign constant_416  { --CONTEXT(kSignDepth); BUILD_TREE(ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }
/* 153 */  | sign string_constant  { --CONTEXT(kSignDepth); BUILD_TREE(ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }
/* 154 */  | sign variable  { --CONTEXT(kSignDepth); BUILD_TREE(ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }
/* 155 */  | sign column_reference  { --CONTEXT(kSignDepth); BUILD_TREE(ABSTRACT, nullptr); sarg::SetCste($$.leaf, false); }
/* 156 */  | sign identitycol_reference  { --CONTEXT(kSignDepth); BUILD_TREE(ABSTRACT, nullptr); sarg::SetCste($$.leaf, false); }
/* 157 */  | sign in_subquery  { --CONTEXT(kSignDepth); BUILD_TREE(ABSTRACT, nullptr); sarg::Copy($$.leaf, $2.leaf); }
/* 158 */  | sign aggregate  { --CONTEXT(kSignDepth); BUILD_TREE(ABSTRACT, nullptr); sarg::Copy($$.leaf, $2.leaf); }
/* 159 */  | sign parenthesized_expression  { --CONTEXT(kSignDepth); BUILD_TREE(ABSTRACT, nullptr); sarg::Copy($$.leaf, $2.leaf); }
/* 160 */  | sign searched_case  { --CONTEXT(kSignDepth); BUILD_TREE(ABSTRACT, nullptr); sarg::Copy($$.leaf, $2.leaf); }
/* 161 */  | sign simple_case  { --CONTEXT(kSignDepth); BUILD_TREE(ABSTRACT, nullptr); sarg::Copy($$.leaf, $2.leaf); }
/* 162 */  | sign function_call  { --CONTEXT(kSignDepth); BUILD_TREE(ABSTRACT, nullptr); sarg::Copy($$.leaf, $2.leaf); }
    ;
parenthesized_expression
/* 163 */  : '(' expression ')'  { BUILD_TREE(NK_PARENTHESISED_EXPRESSION_OR_SEARCH_CONDITION, nullptr); sarg::Copy($$.leaf, $2.leaf); }
    ;
sign_symbol
/* 164 */  : '+'
/* 165 */  | '~'
/* 166 */  | '-'
    ;
sign
/* 167 */  : sign_symbol  { ++CONTEXT(kSignDepth); }
    ;

/* ------------------------------------------------------------------------
   CASE, argument lists, functions and aggregates (rules 168 to 203)
   ------------------------------------------------------------------------ */

simple_case
/* 168 */  : CASE expression simple_when_list case_else_opt END  { BUILD_TREE(ABSTRACT, nullptr); sarg::AllConstant($$.leaf, $2.leaf, $3.leaf, $4.leaf); }
    ;
simple_when_list
/* 169 */  : simple_when_list simple_when  { BUILD_LIST(ABSTRACT, nullptr); sarg::AllConstant($$.leaf, $1.leaf, $2.leaf); }
/* 170 */  | simple_when
    ;
simple_when
/* 171 */  : WHEN expression THEN expression  { BUILD_TREE(ABSTRACT, nullptr); sarg::AllConstant($$.leaf, $2.leaf, $4.leaf); }
    ;
searched_case
/* 172 */  : CASE searched_when_list case_else_opt END  { BUILD_TREE(ABSTRACT, nullptr); sarg::AllConstant($$.leaf, $2.leaf, $3.leaf); }
    ;
searched_when_list
/* 173 */  : searched_when_list searched_when  { BUILD_LIST(ABSTRACT, nullptr); sarg::AllConstant($$.leaf, $1.leaf, $2.leaf); }
/* 174 */  | searched_when
    ;
searched_when
/* 175 */  : WHEN search_condition THEN expression  { BUILD_TREE(ABSTRACT, nullptr); sarg::AllConstant($$.leaf, $2.leaf, $4.leaf); }
    ;
case_else_opt
/* 176 */  : ELSE expression  { BUILD_TREE(ABSTRACT, nullptr); sarg::Copy($$.leaf, $2.leaf); }
/* 177 */  | empty
    ;
arguments_opt
/* 178 */  : expression_list
/* 179 */  | empty
    ;
expression_list
/* 180 */  : expression_list ',' expression  { BUILD_LIST(ABSTRACT, nullptr); sarg::AllConstant($$.leaf, $1.leaf, $3.leaf); }
/* 181 */  | expression
    ;
function_call
/* 182 */  : name '(' arguments_opt ')'  { BUILD_TREE(NK_FUNCTION_CALL, nullptr); sarg::AllConstant($$.leaf, $3.leaf); }
/* 183 */  | RIGHT '(' arguments_opt ')'  { BUILD_TREE(NK_FUNCTION_CALL, nullptr); sarg::AllConstant($$.leaf, $3.leaf); }
/* 184 */  | name '(' ',' expression_list ')'  { BUILD_TREE(NK_FUNCTION_CALL_WITH_A_LEADING_COMMA, nullptr); sarg::AllConstant($$.leaf, $4.leaf); }
/* 185 */  | CONVERT '(' datatype ',' expression ')'  { BUILD_TREE(NK_CONVERT, nullptr); sarg::AllConstant($$.leaf, $5.leaf); }
/* 186 */  | CONVERT '(' datatype ',' expression ',' expression ')'  { BUILD_TREE(NK_CONVERT_WITH_A_STYLE, nullptr); sarg::AllConstant($$.leaf, $5.leaf, $7.leaf); }
/* 187 */  | COALESCE '(' expression ',' expression_list ')'  { BUILD_TREE(NK_COALESCE, nullptr); sarg::AllConstant($$.leaf, $3.leaf, $5.leaf); }
/* 188 */  | NULLIF '(' expression ',' expression ')'  { BUILD_TREE(NK_NULLIF, nullptr); sarg::AllConstant($$.leaf, $3.leaf, $5.leaf); }
/* 189 */  | USER  { GATE((CONTEXT(kDefaultDepth) != 0 && CONTEXT(kSignDepth) == 0) || DIALECT() > 4); BUILD_TREE(NK_NILADIC_FUNCTION, nullptr); sarg::SetCste($$.leaf, true); }
/* 190 */  | CURRENT_USER  { GATE((CONTEXT(kDefaultDepth) != 0 && CONTEXT(kSignDepth) == 0) || DIALECT() > 4); BUILD_TREE(NK_NILADIC_FUNCTION, nullptr); sarg::SetCste($$.leaf, true); }
/* 191 */  | SESSION_USER  { GATE((CONTEXT(kDefaultDepth) != 0 && CONTEXT(kSignDepth) == 0) || DIALECT() > 4); BUILD_TREE(NK_NILADIC_FUNCTION, nullptr); sarg::SetCste($$.leaf, true); }
/* 192 */  | SYSTEM_USER  { GATE((CONTEXT(kDefaultDepth) != 0 && CONTEXT(kSignDepth) == 0) || DIALECT() > 4); BUILD_TREE(NK_NILADIC_FUNCTION, nullptr); sarg::SetCste($$.leaf, true); }
/* 193 */  | CURRENT_TIMESTAMP  { GATE((CONTEXT(kDefaultDepth) != 0 && CONTEXT(kSignDepth) == 0) || DIALECT() > 4); BUILD_TREE(NK_NILADIC_FUNCTION, nullptr); sarg::SetCste($$.leaf, true); }
    ;
set_quantifier_opt
/* 194 */  : ALL
/* 195 */  | DISTINCT
/* 196 */  | empty
    ;
aggregate
/* 197 */  : aggregate_call
    ;
aggregate_call
/* 198 */  : SUM '(' set_quantifier_opt expression ')'  { BUILD_TREE(NK_SUM_AGGREGATE, nullptr); sarg::SetCste($$.leaf, false); }
/* 199 */  | AVG '(' set_quantifier_opt expression ')'  { BUILD_TREE(NK_AVG_AGGREGATE, nullptr); sarg::SetCste($$.leaf, false); }
/* 200 */  | MAX '(' set_quantifier_opt expression ')'  { BUILD_TREE(NK_MAX_AGGREGATE, nullptr); sarg::AllConstant($$.leaf, $4.leaf); }
/* 201 */  | MIN '(' set_quantifier_opt expression ')'  { BUILD_TREE(NK_MIN_AGGREGATE, nullptr); sarg::AllConstant($$.leaf, $4.leaf); }
/* 202 */  | COUNT '(' set_quantifier_opt expression ')'  { BUILD_TREE(NK_COUNT_OF_AN_EXPRESSION, nullptr); sarg::AllConstant($$.leaf, $4.leaf); }
/* 203 */  | COUNT '(' '*' ')'  { BUILD_TREE(NK_COUNT_STAR, nullptr); sarg::SetCste($$.leaf, true); }
    ;

/* ------------------------------------------------------------------------
   Search conditions and predicates (rules 204 to 246)
   ------------------------------------------------------------------------ */

search_condition
/* 204 */  : search_condition AND search_condition  { BUILD_TREE(NK_AND, nullptr); sarg::AndOr($$.leaf, $1.leaf, $3.leaf); }
/* 205 */  | search_condition OR search_condition  { BUILD_TREE(NK_OR, nullptr); sarg::AndOr($$.leaf, $1.leaf, $3.leaf); }
/* 206 */  | NOT predicate  { BUILD_TREE(NK_NOT, nullptr); sarg::Not($$.leaf, $2.leaf); }
/* 207 */  | predicate  { BUILD_TREE(NK_SEARCH_CONDITION_OF_ONE_PREDICATE, nullptr); sarg::Copy($$.leaf, $1.leaf); }
    ;
comparison_operator
/* 208 */  : '!' '='  { BUILD_TREE(ABSTRACT, nullptr); sarg::SetOpe($$.leaf, false); }
/* 209 */  | '<' '>'  { BUILD_TREE(ABSTRACT, nullptr); sarg::SetOpe($$.leaf, false); }
/* 210 */  | '>' '='  { BUILD_TREE(ABSTRACT, nullptr); sarg::SetOpe($$.leaf, true); }
/* 211 */  | '<' '='  { BUILD_TREE(ABSTRACT, nullptr); sarg::SetOpe($$.leaf, true); }
/* 212 */  | '!' '>'  { BUILD_TREE(ABSTRACT, nullptr); sarg::SetOpe($$.leaf, true); }
/* 213 */  | '!' '<'  { BUILD_TREE(ABSTRACT, nullptr); sarg::SetOpe($$.leaf, true); }
/* 214 */  | '='  { BUILD_TREE(ABSTRACT, nullptr); sarg::SetOpe($$.leaf, true); }
/* 215 */  | '<'  { BUILD_TREE(ABSTRACT, nullptr); sarg::SetOpe($$.leaf, true); }
/* 216 */  | '>'  { BUILD_TREE(ABSTRACT, nullptr); sarg::SetOpe($$.leaf, true); }
    ;
predicate
/* 217 */  : expression comparison_operator expression  { BUILD_TREE(NK_COMPARISON, nullptr); sarg::Comparison($$.leaf, $1.leaf, $2.leaf, $3.leaf); }
/* 218 */  | expression comparison_operator ANY subquery  { BUILD_TREE(NK_COMPARISON_WITH_ANY, nullptr); sarg::Quantified($$.leaf, $1.leaf, $2.leaf, $4.leaf); }
/* 219 */  | expression comparison_operator SOME subquery  { BUILD_TREE(NK_COMPARISON_WITH_SOME, nullptr); sarg::Quantified($$.leaf, $1.leaf, $2.leaf, $4.leaf); }
/* 220 */  | expression comparison_operator ALL subquery  { BUILD_TREE(NK_COMPARISON_WITH_ALL, nullptr); sarg::Quantified($$.leaf, $1.leaf, $2.leaf, $4.leaf); }
/* 221 */  | EXISTS subquery  { BUILD_TREE(NK_EXISTS, nullptr); sarg::Never($$.leaf, sarg::Cste($2.leaf)); }
/* 222 */  | TSEQUAL '(' expression ',' expression ')'  { BUILD_TREE(NK_TSEQUAL, nullptr); sarg::Never($$.leaf, sarg::Cste($3.leaf) && sarg::Cste($5.leaf)); }
/* 223 */  | update_predicate
/* 224 */  | outer_join_predicate
/* 225 */  | in_predicate
/* 226 */  | parenthesized_condition
/* 227 */  | like_predicate
/* 228 */  | between_predicate
/* 229 */  | null_predicate
    ;
parenthesized_condition
/* 230 */  : '(' search_condition ')'  { BUILD_TREE(NK_PARENTHESISED_EXPRESSION_OR_SEARCH_CONDITION, nullptr); sarg::Copy($$.leaf, $2.leaf); }
    ;
like_predicate
/* 231 */  : expression LIKE expression escape_opt  { BUILD_TREE(NK_LIKE, nullptr); sarg::Like($$.leaf, $1.leaf, $3.leaf, $4.leaf, SARG_TRUE); }
/* 232 */  | expression NOT LIKE expression escape_opt  { BUILD_TREE(NK_NOT_LIKE, nullptr); sarg::Like($$.leaf, $1.leaf, $4.leaf, $5.leaf, SARG_FALSE); }
    ;
escape_marker
/* 233 */  : %empty  { GATE(DIALECT() > 4); }
    ;
escape_opt
/* 234 */  : ESCAPE escape_marker expression  { BUILD_TREE(ABSTRACT, "~2"); }
/* 235 */  | empty
    ;
between_predicate
/* 236 */  : expression BETWEEN expression AND expression  { BUILD_TREE(NK_BETWEEN, nullptr); sarg::Between($$.leaf, $1.leaf, $3.leaf, $5.leaf, SARG_TRUE); }
/* 237 */  | expression NOT BETWEEN expression AND expression  { BUILD_TREE(NK_NOT_BETWEEN, nullptr); sarg::Between($$.leaf, $1.leaf, $4.leaf, $6.leaf, SARG_FALSE); }
    ;
null_predicate
/* 238 */  : expression IS NULL  { BUILD_TREE(NK_IS_NULL, nullptr); sarg::IsNull($$.leaf, $1.leaf, SARG_TRUE); }
/* 239 */  | expression IS NOT NULL  { BUILD_TREE(NK_IS_NOT_NULL, nullptr); sarg::IsNull($$.leaf, $1.leaf, SARG_FALSE); }
    ;
outer_join_predicate
/* 240 */  : expression OUTER_JOIN_278 expression  { BUILD_TREE(NK_OUTER_JOIN_BY_TOKEN_278, nullptr); sarg::OuterJoin($$.leaf); }
/* 241 */  | expression OUTER_JOIN_279 expression  { BUILD_TREE(NK_OUTER_JOIN_BY_TOKEN_279, nullptr); sarg::OuterJoin($$.leaf); }
    ;
in_predicate
/* 242 */  : expression IN in_subquery  { BUILD_TREE(NK_IN_SUBQUERY, nullptr); sarg::InSubquery($$.leaf, $1.leaf, $3.leaf, SARG_TRUE); }
/* 243 */  | expression NOT IN in_subquery  { BUILD_TREE(NK_NOT_IN_SUBQUERY, nullptr); sarg::InSubquery($$.leaf, $1.leaf, $4.leaf, SARG_FALSE); }
/* 244 */  | expression IN '(' expression_list ')'  { BUILD_TREE(NK_IN_LIST, nullptr); sarg::InList($$.leaf, $1.leaf, $4.leaf, SARG_TRUE); }
/* 245 */  | expression NOT IN '(' expression_list ')'  { BUILD_TREE(NK_NOT_IN_LIST, nullptr); sarg::InList($$.leaf, $1.leaf, $5.leaf, SARG_FALSE); }
    ;
update_predicate
/* 246 */  : UPDATE '(' column_name ')'  { BUILD_TREE(NK_UPDATE_COLUMN_IN_A_TRIGGER_CONDITION, nullptr); sarg::Never($$.leaf, 0); }
    ;

/* ------------------------------------------------------------------------
   Subqueries and unions (rules 247 to 268)
   ------------------------------------------------------------------------ */

in_subquery_marker
/* 247 */  : %empty  { GATE(CONTEXT(kInDerivedTable) != 1 || DIALECT() > 4); }
    ;
in_subquery
/* 248 */  : '(' in_subquery_marker in_query_union ')'  { BUILD_TREE(NK_SUBQUERY, "~2"); sarg::AllConstant($$.leaf, $3.leaf); }
/* 249 */  | parenthesized_union  { BUILD_TREE(NK_SUBQUERY, nullptr); sarg::AllConstant($$.leaf, $1.leaf); }
    ;
subquery_marker
/* 250 */  : %empty  { GATE(CONTEXT(kInDerivedTable) != 1 || DIALECT() > 4); }
    ;
subquery
/* 251 */  : '(' subquery_marker query_union ')'  { BUILD_TREE(NK_SUBQUERY, "~2"); sarg::AllConstant($$.leaf, $3.leaf); }
    ;
in_union_marker
/* 252 */  : %empty  { GATE(DIALECT() > 4); }
    ;
in_query_union
/* 253 */  : in_query_union UNION in_union_marker query_term  { BUILD_TREE(NK_UNION_OF_QUERIES, "~3"); sarg::AllConstant($$.leaf, $1.leaf, $4.leaf); }
    ;
in_union_all_marker
/* 254 */  : %empty  { GATE(DIALECT() > 4); }
    ;
in_query_union
/* 255 */  : in_query_union UNION in_union_all_marker ALL query_term  { BUILD_TREE(NK_UNION_OF_QUERIES, "~3"); sarg::AllConstant($$.leaf, $1.leaf, $5.leaf); }
/* 256 */  | subquery_select
    ;
union_marker
/* 257 */  : %empty  { GATE(DIALECT() > 4); }
    ;
query_union
/* 258 */  : query_union UNION union_marker query_term  { BUILD_TREE(NK_UNION_OF_QUERIES, "~3"); sarg::AllConstant($$.leaf, $1.leaf, $4.leaf); }
    ;
union_all_marker
/* 259 */  : %empty  { GATE(DIALECT() > 4); }
    ;
query_union
/* 260 */  : query_union UNION union_all_marker ALL query_term  { BUILD_TREE(NK_UNION_OF_QUERIES, "~3"); sarg::AllConstant($$.leaf, $1.leaf, $5.leaf); }
/* 261 */  | query_term
    ;
paren_union_marker
/* 262 */  : %empty  { GATE(DIALECT() > 4); }
    ;
parenthesized_union
/* 263 */  : '(' in_subquery UNION paren_union_marker query_union ')'  { BUILD_TREE(NK_UNION_OF_QUERIES, "~4"); sarg::AllConstant($$.leaf, $2.leaf, $5.leaf); }
    ;
paren_union_all_marker
/* 264 */  : %empty  { GATE(DIALECT() > 4); }
    ;
parenthesized_union
/* 265 */  : '(' in_subquery UNION paren_union_all_marker ALL query_union ')'  { BUILD_TREE(NK_UNION_OF_QUERIES, "~4"); sarg::AllConstant($$.leaf, $2.leaf, $6.leaf); }
    ;
query_term
/* 266 */  : subquery_select
/* 267 */  | subquery
    ;
subquery_select
/* 268 */  : SELECT set_quantifier_opt subquery_select_list from_clause_opt where_clause_opt group_by_opt having_opt  { BUILD_TREE(NK_SELECT_OF_A_SUBQUERY, nullptr); sarg::AllConstant($$.leaf, $3.leaf, $5.leaf, $7.leaf); }
    ;

/* ------------------------------------------------------------------------
   Names (rules 269 to 293)
   ------------------------------------------------------------------------ */

cursor_name
/* 269 */  : name  { BUILD_TREE(NK_CURSOR_NAME, nullptr); }
    ;
column_name
/* 270 */  : name  { MarkColumn($1.leaf); }
    ;
column_reference
/* 271 */  : '.' column_reference  { BUILD_TREE(NK_OBJECT_OR_COLUMN_NAME_DOTTED_OR_SIMPLE, nullptr); }
/* 272 */  | column_name  { BUILD_TREE(NK_OBJECT_OR_COLUMN_NAME_DOTTED_OR_SIMPLE, nullptr); }
/* 273 */  | name '.' column_reference  { BUILD_TREE(NK_OBJECT_OR_COLUMN_NAME_DOTTED_OR_SIMPLE, nullptr); }
    ;
object_name
/* 274 */  : '.' object_name  { BUILD_TREE(NK_OBJECT_OR_COLUMN_NAME_DOTTED_OR_SIMPLE, nullptr); }
/* 275 */  | name  { BUILD_TREE(NK_OBJECT_OR_COLUMN_NAME_DOTTED_OR_SIMPLE, nullptr); }
/* 276 */  | name '.' object_name  { BUILD_TREE(NK_OBJECT_OR_COLUMN_NAME_DOTTED_OR_SIMPLE, nullptr); }
    ;
star_reference
/* 277 */  : '.' star_reference  { BUILD_TREE(NK_QUALIFIED_STAR, nullptr); }
/* 278 */  | name '.' star_reference  { BUILD_TREE(NK_QUALIFIED_STAR, nullptr); }
/* 279 */  | star
    ;
star
/* 280 */  : '*'  { BUILD_TREE(NK_STAR_OF_A_SELECT_LIST, nullptr); MarkColumn($1.leaf); }
    ;
insert_table
/* 281 */  : object_name  { BUILD_TREE(NK_INSERT_TARGET_TABLE, nullptr); }
    ;
from_table
/* 282 */  : object_name  { BUILD_TREE(NK_FROM_TABLE, nullptr); }
    ;
update_table
/* 283 */  : object_name  { BUILD_TREE(NK_UPDATE_TARGET_TABLE, nullptr); }
    ;
delete_table
/* 284 */  : object_name  { BUILD_TREE(NK_DELETE_TARGET_TABLE, nullptr); }
    ;
referenced_table
/* 285 */  : object_name  { BUILD_TREE(NK_REFERENCED_TABLE, nullptr); }
    ;
created_object
/* 286 */  : object_name  { BUILD_TREE(NK_CREATED_TABLE_OR_VIEW, nullptr); }
    ;
altered_table
/* 287 */  : object_name  { BUILD_TREE(NK_ALTERED_TABLE, nullptr); }
    ;
dropped_object
/* 288 */  : object_name  { BUILD_TREE(NK_DROPPED_TABLE_OR_VIEW, nullptr); }
    ;
indexed_table
/* 289 */  : object_name  { BUILD_TREE(NK_INDEXED_TABLE, nullptr); }
    ;
object_reference
/* 290 */  : object_name  { BUILD_TREE(NK_OBJECT_OF_A_PERMISSION_STATISTICS_IDENTITY_INSERT_OR_TABLE_DUMP, nullptr); }
    ;
identitycol_reference
/* 291 */  : '.' identitycol_reference  { BUILD_TREE(ABSTRACT, nullptr); }
/* 292 */  | name '.' identitycol_reference  { BUILD_TREE(ABSTRACT, nullptr); }
/* 293 */  | IDENTITYCOL
    ;

/* ------------------------------------------------------------------------
   WHERE, GROUP BY, HAVING and the select list of a subquery (rules 294 to 317)
   ------------------------------------------------------------------------ */

where_clause_opt
/* 294 */  : WHERE search_condition  { BUILD_TREE(NK_WHERE_CLAUSE, nullptr); sarg::Copy($$.leaf, $2.leaf); }
/* 295 */  | WHERE CURRENT OF cursor_name  { BUILD_TREE(NK_WHERE_CURRENT_OF, nullptr); sarg::SetCste($$.leaf, false); }
/* 296 */  | empty
    ;
group_by_opt
/* 297 */  : GROUP BY group_by_list group_by_with_opt  { BUILD_TREE(NK_GROUP_BY, nullptr); }
/* 298 */  | GROUP BY ALL group_by_list  { BUILD_TREE(NK_GROUP_BY_ALL, nullptr); }
/* 299 */  | empty
    ;
group_by_list
/* 300 */  : group_by_list ',' group_by_item  { BUILD_LIST(ABSTRACT, nullptr); }
/* 301 */  | group_by_item
    ;
group_by_item
/* 302 */  : expression
    ;
having_opt
/* 303 */  : HAVING search_condition  { BUILD_TREE(NK_HAVING_CLAUSE, nullptr); sarg::Copy($$.leaf, $2.leaf); }
/* 304 */  | empty
    ;
subquery_select_list
/* 305 */  : star_reference  { sarg::SetCste($1.leaf, true); }
/* 306 */  | subquery_item_list
    ;
subquery_item_list
/* 307 */  : subquery_item_list ',' subquery_item  { BUILD_LIST(ABSTRACT, nullptr); sarg::AllConstant($$.leaf, $1.leaf, $3.leaf); }
/* 308 */  | subquery_item
    ;
subquery_item
/* 309 */  : expression
/* 310 */  | expression string_constant  { BUILD_TREE(ABSTRACT, nullptr); sarg::AllConstant($$.leaf, $1.leaf); }
/* 311 */  | expression name  { BUILD_TREE(ABSTRACT, nullptr); sarg::AllConstant($$.leaf, $1.leaf); }
/* 312 */  | string_constant '=' expression  { BUILD_TREE(ABSTRACT, nullptr); sarg::AllConstant($$.leaf, $3.leaf); }
/* 313 */  | name '=' expression  { BUILD_TREE(ABSTRACT, nullptr); sarg::AllConstant($$.leaf, $3.leaf); }
    ;
alias_string_marker
/* 314 */  : %empty  { GATE(DIALECT() > 4); }
    ;
subquery_item
/* 315 */  : expression AS alias_string_marker string_constant  { BUILD_TREE(ABSTRACT, "~3"); sarg::AllConstant($$.leaf, $1.leaf); }
    ;
alias_name_marker
/* 316 */  : %empty  { GATE(DIALECT() > 4); }
    ;
subquery_item
/* 317 */  : expression AS alias_name_marker name  { BUILD_TREE(ABSTRACT, "~3"); sarg::AllConstant($$.leaf, $1.leaf); }
    ;

/* ------------------------------------------------------------------------
   FROM clause, table references, joins, derived tables and hints (rules 318 to 361)
   ------------------------------------------------------------------------ */

from_clause_opt
/* 318 */  : FROM table_reference_list  { BUILD_TREE(NK_FROM_CLAUSE, nullptr); }
/* 319 */  | empty
    ;
table_reference_list
/* 320 */  : table_reference_list ',' table_reference  { BUILD_LIST(ABSTRACT, nullptr); }
/* 321 */  | table_reference_list ',' derived_table  { BUILD_LIST(ABSTRACT, nullptr); }
/* 322 */  | table_reference_list ',' joined_table  { BUILD_LIST(ABSTRACT, nullptr); }
/* 323 */  | table_reference
/* 324 */  | derived_table
/* 325 */  | joined_table
    ;
table_name
/* 326 */  : from_table  { BUILD_TREE(NK_FROM_TABLE_NAME, nullptr); }
    ;
table_reference
/* 327 */  : table_name correlation_opt table_hints_opt  { BUILD_TREE(NK_TABLE_REFERENCE, nullptr); }
    ;
derived_table_start
/* 328 */  : %empty  { CONTEXT(kInDerivedTable) = 1; }
    ;
derived_table_end
/* 329 */  : %empty  { CONTEXT(kInDerivedTable) = 0; }
    ;
derived_table
/* 330 */  : derived_table_start subquery derived_table_end correlation  { BUILD_TREE(NK_DERIVED_TABLE, "~1,~3"); }
    ;
joined_table
/* 331 */  : table_name correlation_opt join_list  { BUILD_TREE(NK_JOINED_TABLE, nullptr); }
    ;
join_list
/* 332 */  : join_list join  { BUILD_LIST(ABSTRACT, nullptr); }
/* 333 */  | join
    ;
join
/* 334 */  : CROSS JOIN table_name correlation_opt  { BUILD_TREE(NK_CROSS_JOIN, nullptr); }
/* 335 */  | join_type_opt JOIN table_name correlation_opt ON search_condition  { BUILD_TREE(NK_JOIN_ON, nullptr); }
    ;
join_type_opt
/* 336 */  : LEFT OUTER  { BUILD_TREE(ABSTRACT, nullptr); }
/* 337 */  | RIGHT OUTER  { BUILD_TREE(ABSTRACT, nullptr); }
/* 338 */  | FULL OUTER  { BUILD_TREE(ABSTRACT, nullptr); }
/* 339 */  | INNER
/* 340 */  | LEFT
/* 341 */  | RIGHT
/* 342 */  | FULL
/* 343 */  | empty
    ;
correlation_opt
/* 344 */  : correlation
/* 345 */  | empty
    ;
correlation_as_marker
/* 346 */  : %empty  { GATE(DIALECT() > 4); }
    ;
correlation
/* 347 */  : AS correlation_as_marker name  { BUILD_TREE(NK_CORRELATION_NAME_AS, "~2"); }
/* 348 */  | name  { BUILD_TREE(NK_CORRELATION_NAME, nullptr); }
    ;
table_hints_opt
/* 349 */  : '(' hint_list ')'  { BUILD_TREE(ABSTRACT, nullptr); }
/* 350 */  | '(' hint_list_opt INDEX '=' integer_constant ')'  { BUILD_TREE(ABSTRACT, nullptr); }
/* 351 */  | '(' hint_list_opt INDEX '=' name ')'  { BUILD_TREE(ABSTRACT, nullptr); }
/* 352 */  | '(' integer_constant ')'  { BUILD_TREE(ABSTRACT, nullptr); }
/* 353 */  | holdlock_hint
/* 354 */  | empty
    ;
hint_list_opt
/* 355 */  : hint_list
/* 356 */  | empty
    ;
hint_list
/* 357 */  : hint_list holdlock_hint  { BUILD_LIST(ABSTRACT, nullptr); }
/* 358 */  | hint_list name  { BUILD_LIST(ABSTRACT, nullptr); }
/* 359 */  | holdlock_hint
/* 360 */  | name
    ;
holdlock_hint
/* 361 */  : HOLDLOCK  { BUILD_TREE(NK_HOLDLOCK_HINT, nullptr); }
    ;

/* ------------------------------------------------------------------------
   SELECT statement: INTO, UNION, select list, ORDER BY, COMPUTE, FOR (rules 362 to 411)
   ------------------------------------------------------------------------ */

select_statement
/* 362 */  : SELECT set_quantifier_opt select_list into_clause_opt from_clause_opt where_clause_opt group_by_opt having_opt union_clause_opt order_by_opt compute_opt for_clause_opt empty  { BUILD_TREE(NK_SELECT_QUERY, nullptr); }
    ;
into_clause_opt
/* 363 */  : INTO insert_table  { BUILD_TREE(NK_SELECT_INTO_TARGET, nullptr); }
/* 364 */  | empty
    ;
union_clause_opt
/* 365 */  : union_clause
/* 366 */  | empty
    ;
union_clause
/* 367 */  : UNION union_query  { BUILD_TREE(ABSTRACT, nullptr); }
/* 368 */  | UNION ALL union_query  { BUILD_TREE(ABSTRACT, nullptr); }
    ;
union_query
/* 369 */  : union_query UNION union_term  { BUILD_TREE(ABSTRACT, nullptr); }
/* 370 */  | union_query UNION ALL union_term  { BUILD_TREE(ABSTRACT, nullptr); }
/* 371 */  | union_term
    ;
union_term
/* 372 */  : '(' union_query ')'  { BUILD_TREE(ABSTRACT, nullptr); }
/* 373 */  | SELECT set_quantifier_opt select_list from_clause_opt where_clause_opt group_by_opt having_opt  { BUILD_TREE(NK_SELECT_OF_A_CURSOR_OR_UNION_OPERAND, nullptr); }
    ;
select_list
/* 374 */  : select_list ',' select_item  { BUILD_LIST(ABSTRACT, nullptr); }
/* 375 */  | select_item
    ;
select_item
/* 376 */  : star_reference  { BUILD_TREE(NK_SELECT_ITEM, nullptr); }
/* 377 */  | expression  { BUILD_TREE(NK_SELECT_ITEM, nullptr); }
/* 378 */  | expression string_constant  { BUILD_TREE(NK_SELECT_ITEM_WITH_A_STRING_ALIAS, nullptr); }
/* 379 */  | expression name  { BUILD_TREE(NK_SELECT_ITEM_WITH_A_NAME_ALIAS, nullptr); }
/* 380 */  | string_constant '=' expression  { BUILD_TREE(NK_SELECT_ITEM_STRING_ALIAS_EXPRESSION, nullptr); }
/* 381 */  | name '=' expression  { BUILD_TREE(NK_SELECT_ITEM_NAME_ALIAS_EXPRESSION, nullptr); }
/* 382 */  | variable '=' expression  { BUILD_TREE(NK_SELECT_ITEM_VARIABLE_ASSIGNMENT, nullptr); }
/* 383 */  | name '=' IDENTITY '(' datatype ',' operand ',' operand ')'  { BUILD_TREE(NK_SELECT_ITEM_IDENTITY_FUNCTION_FOR_SELECT_INTO, nullptr); }
    ;
select_alias_string_marker
/* 384 */  : %empty  { GATE(DIALECT() > 4); }
    ;
select_item
/* 385 */  : expression AS select_alias_string_marker string_constant  { BUILD_TREE(NK_SELECT_ITEM_AS_STRING_ALIAS, "~3"); }
    ;
select_alias_name_marker
/* 386 */  : %empty  { GATE(DIALECT() > 4); }
    ;
select_item
/* 387 */  : expression AS select_alias_name_marker name  { BUILD_TREE(NK_SELECT_ITEM_AS_NAME_ALIAS, "~3"); }
    ;
order_by_opt
/* 388 */  : ORDER BY order_list  { BUILD_TREE(ABSTRACT, nullptr); }
/* 389 */  | empty
    ;
order_list
/* 390 */  : order_list ',' order_item  { BUILD_LIST(ABSTRACT, nullptr); }
/* 391 */  | order_item
    ;
order_direction_opt
/* 392 */  : ASC
/* 393 */  | DESC
/* 394 */  | empty
    ;
order_item
/* 395 */  : expression order_direction_opt  { BUILD_TREE(NK_ORDER_BY_ITEM, nullptr); }
    ;
compute_opt
/* 396 */  : compute_list
/* 397 */  | empty
    ;
compute_list
/* 398 */  : compute_list compute_clause  { BUILD_LIST(ABSTRACT, nullptr); }
/* 399 */  | compute_clause
    ;
compute_clause
/* 400 */  : COMPUTE aggregate_list  { BUILD_TREE(ABSTRACT, nullptr); }
/* 401 */  | COMPUTE aggregate_list BY expression_list  { BUILD_TREE(ABSTRACT, nullptr); }
    ;
aggregate_list
/* 402 */  : aggregate_list ',' aggregate  { BUILD_LIST(ABSTRACT, nullptr); }
/* 403 */  | aggregate
    ;
for_clause_opt
/* 404 */  : FOR READ ONLY browse_opt  { BUILD_TREE(NK_FOR_READ_ONLY, nullptr); }
/* 405 */  | FOR UPDATE browse_opt  { BUILD_TREE(NK_FOR_UPDATE, nullptr); }
/* 406 */  | FOR UPDATE OF column_reference_list browse_opt  { BUILD_TREE(NK_FOR_UPDATE_OF_COLUMNS, nullptr); }
/* 407 */  | FOR BROWSE  { BUILD_TREE(ABSTRACT, nullptr); }
/* 408 */  | empty
    ;
browse_marker
/* 409 */  : %empty  { GATE(CONTEXT(kInCursorDeclaration) != 1); }
    ;
browse_opt
/* 410 */  : FOR browse_marker BROWSE  { BUILD_TREE(ABSTRACT, "~2"); }
/* 411 */  | empty
    ;

/* ------------------------------------------------------------------------
   INSERT, column lists and values (rules 412 to 438)
   ------------------------------------------------------------------------ */

insert_statement
/* 412 */  : INSERT insert_table insert_columns_opt select_statement  { BUILD_TREE(NK_INSERT_SELECT, nullptr); }
/* 413 */  | INSERT insert_table '(' column_reference_list ')' '(' select_statement ')'  { BUILD_TREE(NK_INSERT_WITH_COLUMNS_AND_A_PARENTHESISED_SELECT, nullptr); }
/* 414 */  | INSERT insert_table insert_columns_opt VALUES '(' value_list ')'  { BUILD_TREE(NK_INSERT_VALUES, nullptr); }
/* 415 */  | INSERT INTO insert_table insert_columns_opt select_statement  { BUILD_TREE(NK_INSERT_INTO_SELECT, nullptr); }
/* 416 */  | INSERT INTO insert_table '(' column_reference_list ')' '(' select_statement ')'  { BUILD_TREE(NK_INSERT_INTO_WITH_COLUMNS_AND_A_PARENTHESISED_SELECT, nullptr); }
/* 417 */  | INSERT INTO insert_table insert_columns_opt VALUES '(' value_list ')'  { BUILD_TREE(NK_INSERT_INTO_VALUES, nullptr); }
/* 418 */  | INSERT INTO insert_table insert_columns_opt DEFAULT VALUES  { BUILD_TREE(NK_INSERT_INTO_DEFAULT_VALUES, nullptr); }
/* 419 */  | INSERT insert_table insert_columns_opt DEFAULT VALUES  { BUILD_TREE(NK_INSERT_DEFAULT_VALUES, nullptr); }
    ;
insert_exec_start
/* 420 */  : %empty  { CONTEXT(kInInsertExec) = 1; }
    ;
insert_statement
/* 421 */  : INSERT insert_table insert_columns_opt insert_exec_start execute_statement  { CONTEXT(kInInsertExec) = 0; BUILD_TREE(NK_INSERT_EXEC, "~4"); }
    ;
insert_into_exec_start
/* 422 */  : %empty  { CONTEXT(kInInsertExec) = 1; }
    ;
insert_statement
/* 423 */  : INSERT INTO insert_table insert_columns_opt insert_into_exec_start execute_statement  { CONTEXT(kInInsertExec) = 0; BUILD_TREE(NK_INSERT_INTO_EXEC, "~5"); }
    ;
column_list_opt
/* 424 */  : '(' column_name_list ')'  { BUILD_TREE(ABSTRACT, nullptr); }
/* 425 */  | empty
    ;
privilege_columns_marker
/* 426 */  : %empty  { GATE(DIALECT() > 4); }
    ;
privilege_columns_opt
/* 427 */  : '(' privilege_columns_marker column_name_list ')'  { BUILD_TREE(ABSTRACT, "~2"); }
/* 428 */  | empty
    ;
column_name_list
/* 429 */  : column_name_list ',' column_name  { BUILD_LIST(ABSTRACT, nullptr); }
/* 430 */  | column_name
    ;
insert_columns_opt
/* 431 */  : '(' column_reference_list ')'  { BUILD_TREE(ABSTRACT, nullptr); }
/* 432 */  | empty
    ;
column_reference_list
/* 433 */  : column_reference_list ',' column_reference  { BUILD_LIST(ABSTRACT, nullptr); }
/* 434 */  | column_reference
    ;
value_list
/* 435 */  : value_list ',' expression  { BUILD_LIST(ABSTRACT, nullptr); }
/* 436 */  | value_list ',' DEFAULT  { BUILD_LIST(ABSTRACT, nullptr); }
/* 437 */  | expression
/* 438 */  | DEFAULT
    ;

/* ------------------------------------------------------------------------
   WITH options of EXECUTE, DBCC, RECONFIGURE, SHUTDOWN, SETUSER, the text
   statements, CREATE VIEW, CREATE TRIGGER, GROUP BY and RAISERROR (rules 439 to 448)
   ------------------------------------------------------------------------ */

with_option_opt
/* 439 */  : WITH name  { BUILD_TREE(NK_WITH_OPTION_WORD, nullptr); }
/* 440 */  | empty
    ;
group_by_with_marker
/* 441 */  : %empty  { GATE(DIALECT() > 4); }
    ;
group_by_with_opt
/* 442 */  : WITH group_by_with_marker name  { BUILD_TREE(NK_WITH_OPTION_WORD, "~2"); }
/* 443 */  | empty
    ;
raiserror_with_opt
/* 444 */  : WITH raiserror_option_list  { BUILD_TREE(NK_RAISERROR_WITH_OPTIONS, nullptr); }
/* 445 */  | empty
    ;
raiserror_option_marker
/* 446 */  : %empty  { GATE(DIALECT() > 4); }
    ;
raiserror_option_list
/* 447 */  : raiserror_option_list ',' raiserror_option_marker name  { BUILD_LIST(ABSTRACT, "~3"); }
/* 448 */  | name
    ;

/* ------------------------------------------------------------------------
   EXECUTE, procedure targets and parameters (rules 449 to 486)
   ------------------------------------------------------------------------ */

execute_statement
/* 449 */  : exec_keyword procedure_target with_option_opt  { BUILD_TREE(NK_EXEC_OF_A_PROCEDURE, nullptr); }
/* 450 */  | exec_keyword variable '=' procedure_target with_option_opt  { BUILD_TREE(NK_EXEC_OF_A_PROCEDURE_WITH_A_RETURN_VARIABLE, nullptr); }
/* 451 */  | execute_keyword procedure_target with_option_opt  { BUILD_TREE(NK_EXECUTE_OF_A_PROCEDURE, nullptr); }
/* 452 */  | execute_keyword variable '=' procedure_target with_option_opt  { BUILD_TREE(NK_EXECUTE_OF_A_PROCEDURE_WITH_A_RETURN_VARIABLE, nullptr); }
/* 453 */  | execute_keyword '(' exec_string_list ')'  { BUILD_TREE(NK_EXECUTE_OF_A_STRING, nullptr); }
/* 454 */  | exec_keyword '(' exec_string_list ')'  { BUILD_TREE(NK_EXEC_OF_A_STRING, nullptr); }
    ;
execute_keyword
/* 455 */  : EXECUTE  { GATE(CONTEXT(kInInsertExec) != 1 || DIALECT() > 4); }
    ;
exec_keyword
/* 456 */  : EXEC  { GATE(CONTEXT(kInInsertExec) != 1 || DIALECT() > 4); }
    ;
exec_string_list
/* 457 */  : exec_string_list '+' string_constant  { BUILD_LIST(ABSTRACT, nullptr); }
/* 458 */  | exec_string_list '+' variable  { BUILD_LIST(ABSTRACT, nullptr); }
/* 459 */  | string_constant
/* 460 */  | variable
    ;
procedure_call
/* 461 */  : object_name parameters_opt  { BUILD_TREE(NK_PROCEDURE_NAME_AND_PARAMETERS, nullptr); }
/* 462 */  | object_name ';' integer_constant parameters_opt  { BUILD_TREE(NK_PROCEDURE_NAME_WITH_A_NUMBER_AND_PARAMETERS, nullptr); }
    ;
procedure_target
/* 463 */  : procedure_call
/* 464 */  | variable parameters_opt  { BUILD_TREE(NK_PROCEDURE_GIVEN_BY_A_VARIABLE_AND_PARAMETERS, nullptr); }
/* 465 */  | variable ';' integer_constant parameters_opt  { BUILD_TREE(NK_PROCEDURE_GIVEN_BY_A_VARIABLE_WITH_A_NUMBER_AND_PARAMETERS, nullptr); }
    ;
parameters_opt
/* 466 */  : parameter_list
/* 467 */  | empty
    ;
parameter_list
/* 468 */  : parameter_list ',' parameter  { BUILD_LIST(NK_ACTUAL_PARAMETER_LIST, nullptr); }
/* 469 */  | parameter  { BUILD_TREE(NK_ACTUAL_PARAMETER_LIST, nullptr); }
    ;
parameter_value
/* 470 */  : NULL
/* 471 */  | integer_constant
/* 472 */  | hex_constant
/* 473 */  | constant_415
/* 474 */  | constant_416
/* 475 */  | string_constant
/* 476 */  | name
/* 477 */  | variable
/* 478 */  | DEFAULT  { GATE(DIALECT() > 4); }
/* 479 */  | sign_symbol integer_constant  { BUILD_TREE(ABSTRACT, nullptr); }
/* 480 */  | sign_symbol hex_constant  { BUILD_TREE(ABSTRACT, nullptr); }
/* 481 */  | sign_symbol constant_415  { BUILD_TREE(ABSTRACT, nullptr); }
/* 482 */  | sign_symbol constant_416  { BUILD_TREE(ABSTRACT, nullptr); }
    ;
parameter
/* 483 */  : parameter_value  { BUILD_TREE(NK_ACTUAL_PARAMETER_BY_VALUE, nullptr); }
/* 484 */  | variable name  { BUILD_TREE(DirectionKind($2.leaf, NK_OUT_PARAMETER, NK_OUTPUT_PARAMETER, NK_PARAMETER_FOLLOWED_BY_ANOTHER_WORD), nullptr); }
/* 485 */  | variable '=' variable name  { BUILD_TREE(DirectionKind($4.leaf, NK_NAMED_OUT_PARAMETER, NK_NAMED_OUTPUT_PARAMETER, NK_NAMED_PARAMETER_FOLLOWED_BY_ANOTHER_WORD), nullptr); }
/* 486 */  | variable '=' parameter_value  { BUILD_TREE(NK_NAMED_PARAMETER_BY_VALUE, nullptr); }
    ;

/* ------------------------------------------------------------------------
   UPDATE and DELETE (rules 487 to 496)
   ------------------------------------------------------------------------ */

update_statement
/* 487 */  : UPDATE update_table SET assignment_list from_clause_opt where_clause_opt  { BUILD_TREE(NK_UPDATE, nullptr); }
    ;
assignment_list
/* 488 */  : assignment_list ',' assignment  { BUILD_LIST(ABSTRACT, nullptr); }
/* 489 */  | assignment
    ;
assignment
/* 490 */  : column_reference '=' expression  { BUILD_TREE(ABSTRACT, nullptr); }
/* 491 */  | column_reference '=' DEFAULT  { BUILD_TREE(ABSTRACT, nullptr); }
/* 492 */  | variable '=' expression  { BUILD_TREE(ABSTRACT, nullptr); }
/* 493 */  | variable '=' column_reference '=' expression  { BUILD_TREE(ABSTRACT, nullptr); }
/* 494 */  | variable '=' column_reference '=' DEFAULT  { BUILD_TREE(ABSTRACT, nullptr); }
    ;
delete_statement
/* 495 */  : DELETE FROM delete_table from_clause_opt where_clause_opt  { BUILD_TREE(NK_DELETE_FROM, nullptr); }
/* 496 */  | DELETE delete_table from_clause_opt where_clause_opt  { BUILD_TREE(NK_DELETE_WITHOUT_FROM, nullptr); }
    ;

/* ------------------------------------------------------------------------
   DISK and DROP statements (rules 497 to 529)
   ------------------------------------------------------------------------ */

disk_statement
/* 497 */  : DISK name  { BUILD_TREE(NK_DISK_COMMAND, nullptr); }
/* 498 */  | DISK name disk_option_list  { BUILD_TREE(NK_DISK_COMMAND_WITH_OPTIONS, nullptr); }
    ;
disk_option_list
/* 499 */  : disk_option_list ',' disk_option  { BUILD_LIST(ABSTRACT, nullptr); }
/* 500 */  | disk_option
    ;
disk_option
/* 501 */  : name
/* 502 */  | name '=' string_constant  { BUILD_TREE(ABSTRACT, nullptr); }
/* 503 */  | name '=' name  { BUILD_TREE(ABSTRACT, nullptr); }
/* 504 */  | name '=' integer_constant  { BUILD_TREE(ABSTRACT, nullptr); }
/* 505 */  | name '=' variable  { BUILD_TREE(ABSTRACT, nullptr); }
/* 506 */  | name '=' hex_constant  { BUILD_TREE(ABSTRACT, nullptr); }
/* 507 */  | name '=' NULL  { BUILD_TREE(ABSTRACT, nullptr); }
    ;
drop_default_statement
/* 508 */  : DROP DEFAULT default_name_list  { BUILD_TREE(NK_DROP_DEFAULT, nullptr); }
    ;
default_name_list
/* 509 */  : default_name_list ',' object_name  { BUILD_LIST(ABSTRACT, nullptr); }
/* 510 */  | object_name
    ;
drop_index_statement
/* 511 */  : DROP INDEX index_name_list  { BUILD_TREE(NK_DROP_INDEX, nullptr); }
    ;
index_name_list
/* 512 */  : index_name_list ',' object_name  { BUILD_LIST(ABSTRACT, nullptr); }
/* 513 */  | object_name
    ;
drop_procedure_statement
/* 514 */  : DROP PROC procedure_name_list  { BUILD_TREE(NK_DROP_PROC, nullptr); }
/* 515 */  | DROP PROCEDURE procedure_name_list  { BUILD_TREE(NK_DROP_PROCEDURE, nullptr); }
    ;
procedure_name_list
/* 516 */  : procedure_name_list ',' object_name  { BUILD_LIST(ABSTRACT, nullptr); }
/* 517 */  | object_name
    ;
drop_rule_statement
/* 518 */  : DROP RULE rule_name_list  { BUILD_TREE(NK_DROP_RULE, nullptr); }
    ;
rule_name_list
/* 519 */  : rule_name_list ',' object_name  { BUILD_LIST(ABSTRACT, nullptr); }
/* 520 */  | object_name
    ;
drop_table_statement
/* 521 */  : DROP TABLE table_name_list  { BUILD_TREE(NK_DROP_TABLE, nullptr); }
    ;
table_name_list
/* 522 */  : table_name_list ',' dropped_object  { BUILD_LIST(ABSTRACT, nullptr); }
/* 523 */  | dropped_object
    ;
drop_view_statement
/* 524 */  : DROP VIEW view_name_list  { BUILD_TREE(NK_DROP_VIEW, nullptr); }
    ;
view_name_list
/* 525 */  : view_name_list ',' dropped_object  { BUILD_LIST(ABSTRACT, nullptr); }
/* 526 */  | dropped_object
    ;
drop_trigger_statement
/* 527 */  : DROP TRIGGER trigger_name_list  { BUILD_TREE(NK_DROP_TRIGGER, nullptr); }
    ;
trigger_name_list
/* 528 */  : trigger_name_list ',' object_name  { BUILD_LIST(ABSTRACT, nullptr); }
/* 529 */  | object_name
    ;

/* ------------------------------------------------------------------------
   CREATE TRIGGER, CREATE VIEW, CREATE PROCEDURE and parameter declarations (rules 530 to 559)
   ------------------------------------------------------------------------ */

create_trigger_statement
/* 530 */  : CREATE TRIGGER object_name ON trigger_table with_option_opt FOR trigger_action_list AS statement_list  { BUILD_TREE(NK_CREATE_TRIGGER, nullptr); }
    ;
trigger_table
/* 531 */  : object_name  { BUILD_TREE(NK_TRIGGER_TABLE, nullptr); }
    ;
trigger_action_list
/* 532 */  : trigger_action_list ',' trigger_action  { BUILD_LIST(ABSTRACT, nullptr); }
/* 533 */  | trigger_action
    ;
trigger_action
/* 534 */  : INSERT  { BUILD_TREE(NK_TRIGGER_ON_INSERT, nullptr); }
/* 535 */  | UPDATE  { BUILD_TREE(NK_TRIGGER_ON_UPDATE, nullptr); }
/* 536 */  | DELETE  { BUILD_TREE(NK_TRIGGER_ON_DELETE, nullptr); }
    ;
create_view_statement
/* 537 */  : CREATE VIEW created_object column_list_opt with_option_opt AS view_query  { BUILD_TREE(NK_CREATE_VIEW, nullptr); }
/* 538 */  | CREATE VIEW created_object column_list_opt with_option_opt AS view_query WITH CHECK OPTION  { BUILD_TREE(NK_CREATE_VIEW_WITH_CHECK_OPTION, nullptr); }
    ;
view_query
/* 539 */  : select_statement  { BUILD_TREE(NK_QUERY_OF_A_VIEW, nullptr); }
    ;
create_procedure_statement
/* 540 */  : CREATE PROC object_name ';' integer_constant parameter_declarations_opt procedure_options_opt AS statement_list  { BUILD_TREE(NK_CREATE_PROC_WITH_A_NUMBER, nullptr); }
/* 541 */  | CREATE PROCEDURE object_name ';' integer_constant parameter_declarations_opt procedure_options_opt AS statement_list  { BUILD_TREE(NK_CREATE_PROCEDURE_WITH_A_NUMBER, nullptr); }
/* 542 */  | CREATE PROC object_name parameter_declarations_opt procedure_options_opt AS statement_list  { BUILD_TREE(NK_CREATE_PROC, nullptr); }
/* 543 */  | CREATE PROCEDURE object_name parameter_declarations_opt procedure_options_opt AS statement_list  { BUILD_TREE(NK_CREATE_PROCEDURE, nullptr); }
    ;
procedure_options_opt
/* 544 */  : FOR REPLICATION  { BUILD_TREE(ABSTRACT, nullptr); }
/* 545 */  | WITH procedure_option_list  { BUILD_TREE(ABSTRACT, nullptr); }
/* 546 */  | empty
    ;
procedure_option_list
/* 547 */  : procedure_option_list ',' name  { BUILD_LIST(ABSTRACT, nullptr); }
/* 548 */  | name
    ;
parameter_declarations_opt
/* 549 */  : '(' parameter_declaration_list ')'  { BUILD_TREE(NK_PARAMETER_DECLARATION_LIST, nullptr); }
/* 550 */  | parameter_declaration_list  { BUILD_TREE(NK_PARAMETER_DECLARATION_LIST, nullptr); }
/* 551 */  | empty
    ;
parameter_declaration_list
/* 552 */  : parameter_declaration_list ',' parameter_declaration  { BUILD_LIST(ABSTRACT, nullptr); }
/* 553 */  | parameter_declaration
    ;
parameter_declaration
/* 554 */  : variable datatype  { BUILD_TREE(NK_PARAMETER_DECLARATION, nullptr); }
/* 555 */  | variable datatype name  { BUILD_TREE(NK_PARAMETER_DECLARATION_WITH_OUTPUT_WORD, nullptr); }
/* 556 */  | variable datatype '=' literal_value  { BUILD_TREE(NK_PARAMETER_DECLARATION_WITH_A_DEFAULT, nullptr); }
/* 557 */  | variable datatype '=' literal_value name  { BUILD_TREE(NK_PARAMETER_DECLARATION_WITH_A_DEFAULT_AND_OUTPUT_WORD, nullptr); }
/* 558 */  | variable datatype '=' DEFAULT  { BUILD_TREE(NK_PARAMETER_DECLARATION_DEFAULT, nullptr); }
/* 559 */  | variable datatype '=' DEFAULT name  { BUILD_TREE(NK_PARAMETER_DECLARATION_DEFAULT_WITH_OUTPUT_WORD, nullptr); }
    ;

/* ------------------------------------------------------------------------
   Data types and literal values (rules 560 to 579)
   ------------------------------------------------------------------------ */

datatype
/* 560 */  : name
/* 561 */  | name '(' integer_constant ')'  { BUILD_TREE(ABSTRACT, nullptr); }
/* 562 */  | name '(' integer_constant ',' integer_constant ')'  { BUILD_TREE(ABSTRACT, nullptr); }
/* 563 */  | DOUBLE PRECISION  { BUILD_TREE(ABSTRACT, nullptr); }
/* 564 */  | DOUBLE PRECISION '(' integer_constant ')'  { BUILD_TREE(ABSTRACT, nullptr); }
/* 565 */  | DOUBLE PRECISION '(' integer_constant ',' integer_constant ')'  { BUILD_TREE(ABSTRACT, nullptr); }
/* 566 */  | name VARYING  { BUILD_TREE(ABSTRACT, nullptr); }
/* 567 */  | name VARYING '(' integer_constant ')'  { BUILD_TREE(ABSTRACT, nullptr); }
/* 568 */  | name VARYING '(' integer_constant ',' integer_constant ')'  { BUILD_TREE(ABSTRACT, nullptr); }
    ;
literal_value
/* 569 */  : NULL
/* 570 */  | integer_constant
/* 571 */  | hex_constant
/* 572 */  | constant_415
/* 573 */  | constant_416
/* 574 */  | string_constant
/* 575 */  | name
/* 576 */  | variable
/* 577 */  | '-' integer_constant  { BUILD_TREE(ABSTRACT, nullptr); }
/* 578 */  | '-' constant_415  { BUILD_TREE(ABSTRACT, nullptr); }
/* 579 */  | '-' constant_416  { BUILD_TREE(ABSTRACT, nullptr); }
    ;

/* ------------------------------------------------------------------------
   TRUNCATE TABLE, CREATE DEFAULT, CREATE RULE, CREATE INDEX and index options (rules 580 to 596)
   ------------------------------------------------------------------------ */

truncate_statement
/* 580 */  : TRUNCATE TABLE object_name  { BUILD_TREE(NK_TRUNCATE_TABLE, nullptr); }
    ;
create_default_statement
/* 581 */  : CREATE DEFAULT object_name AS expression  { BUILD_TREE(NK_CREATE_DEFAULT, nullptr); }
    ;
create_rule_statement
/* 582 */  : CREATE RULE object_name AS search_condition  { BUILD_TREE(NK_CREATE_RULE, nullptr); }
    ;
create_index_statement
/* 583 */  : CREATE index_kind INDEX name ON indexed_table '(' column_name_list ')' index_options_opt segment_opt  { BUILD_TREE(NK_CREATE_INDEX, nullptr); }
    ;
index_kind
/* 584 */  : unique_opt clustering_opt  { BUILD_TREE(ABSTRACT, nullptr); }
    ;
unique_opt
/* 585 */  : UNIQUE
/* 586 */  | empty
    ;
clustering_opt
/* 587 */  : CLUSTERED
/* 588 */  | NONCLUSTERED
/* 589 */  | empty
    ;
index_options_opt
/* 590 */  : WITH index_option_list  { BUILD_TREE(ABSTRACT, nullptr); }
/* 591 */  | empty
    ;
index_option_list
/* 592 */  : index_option_list ',' index_option  { BUILD_LIST(ABSTRACT, nullptr); }
/* 593 */  | index_option
    ;
index_option
/* 594 */  : FILLFACTOR '=' integer_constant  { BUILD_TREE(ABSTRACT, nullptr); }
/* 595 */  | FILLFACTOR '=' '-' integer_constant  { BUILD_TREE(ABSTRACT, nullptr); }
/* 596 */  | name
    ;

/* ------------------------------------------------------------------------
   DBCC, DECLARE and RETURN (rules 597 to 612)
   ------------------------------------------------------------------------ */

dbcc_statement
/* 597 */  : DBCC name with_option_opt  { BUILD_TREE(NK_DBCC, nullptr); }
/* 598 */  | DBCC name '(' dbcc_argument_list ')' with_option_opt  { BUILD_TREE(NK_DBCC_WITH_ARGUMENTS, nullptr); }
    ;
dbcc_argument_list
/* 599 */  : dbcc_argument_list ',' dbcc_argument  { BUILD_LIST(ABSTRACT, nullptr); }
/* 600 */  | dbcc_argument
    ;
dbcc_argument
/* 601 */  : name
/* 602 */  | string_constant
/* 603 */  | variable
/* 604 */  | integer_constant
/* 605 */  | '-' integer_constant  { BUILD_TREE(ABSTRACT, nullptr); }
/* 606 */  | NULL
    ;
declare_statement
/* 607 */  : DECLARE variable_declaration_list  { BUILD_TREE(NK_DECLARE_OF_VARIABLES, nullptr); }
    ;
variable_declaration_list
/* 608 */  : variable_declaration_list ',' variable_declaration  { BUILD_LIST(ABSTRACT, nullptr); }
/* 609 */  | variable_declaration
    ;
variable_declaration
/* 610 */  : variable datatype  { BUILD_TREE(NK_VARIABLE_DECLARATION, nullptr); }
    ;
return_statement
/* 611 */  : RETURN  { BUILD_TREE(NK_RETURN, nullptr); }
/* 612 */  | RETURN expression  { BUILD_TREE(NK_RETURN_OF_A_VALUE, nullptr); }
    ;

/* ------------------------------------------------------------------------
   SET and SETUSER, SHUTDOWN, KILL, labels, GOTO and PRINT (rules 613 to 657)
   ------------------------------------------------------------------------ */

set_statement
/* 613 */  : SET set_option_list on_off  { BUILD_TREE(NK_SET_OPTIONS_ON_OR_OFF, nullptr); }
/* 614 */  | SET set_value_list  { BUILD_TREE(NK_SET_OPTION_VALUES, nullptr); }
/* 615 */  | SET OFFSETS offsets_list on_off  { BUILD_TREE(NK_SET_OFFSETS, nullptr); }
/* 616 */  | SET ROWCOUNT integer_constant  { BUILD_TREE(NK_SET_ROWCOUNT, nullptr); }
/* 617 */  | SET STATISTICS statistics_list on_off  { BUILD_TREE(NK_SET_STATISTICS, nullptr); }
/* 618 */  | SET TEXTSIZE integer_constant  { BUILD_TREE(NK_SET_TEXTSIZE, nullptr); }
/* 619 */  | SET IDENTITY_INSERT object_reference on_off  { BUILD_TREE(NK_SET_IDENTITY_INSERT, nullptr); }
/* 620 */  | SET tran_keyword ISOLATION LEVEL READ name  { BUILD_TREE(NK_SET_TRANSACTION_ISOLATION_LEVEL_READ, nullptr); }
/* 621 */  | SET tran_keyword ISOLATION LEVEL REPEATABLE READ  { BUILD_TREE(NK_SET_TRANSACTION_ISOLATION_LEVEL_REPEATABLE_READ, nullptr); }
/* 622 */  | SET tran_keyword ISOLATION LEVEL SERIALIZABLE  { BUILD_TREE(NK_SET_TRANSACTION_ISOLATION_LEVEL_SERIALIZABLE, nullptr); }
/* 623 */  | SET ROWCOUNT variable  { GATE(DIALECT() > 4); BUILD_TREE(NK_SET_ROWCOUNT_OF_A_VARIABLE, nullptr); }
    ;
set_option_list
/* 624 */  : set_option_list ',' name  { BUILD_LIST(ABSTRACT, nullptr); }
/* 625 */  | name
    ;
offsets_list
/* 626 */  : offsets_list ',' offsets_item  { BUILD_LIST(ABSTRACT, nullptr); }
/* 627 */  | offsets_item
    ;
offsets_item
/* 628 */  : name
/* 629 */  | SELECT
/* 630 */  | FROM
/* 631 */  | ORDER
/* 632 */  | COMPUTE
/* 633 */  | TABLE
/* 634 */  | PROC
/* 635 */  | PROCEDURE
/* 636 */  | EXEC
/* 637 */  | EXECUTE
    ;
set_value_list
/* 638 */  : set_value_list ',' set_value  { BUILD_LIST(ABSTRACT, nullptr); }
/* 639 */  | set_value
    ;
set_value
/* 640 */  : name integer_constant  { BUILD_TREE(ABSTRACT, nullptr); }
/* 641 */  | name name  { BUILD_TREE(ABSTRACT, nullptr); }
/* 642 */  | name variable  { BUILD_TREE(ABSTRACT, nullptr); }
/* 643 */  | name string_constant  { BUILD_TREE(ABSTRACT, nullptr); }
/* 644 */  | name FULL  { GATE(DIALECT() > 4); BUILD_TREE(ABSTRACT, nullptr); }
    ;
statistics_list
/* 645 */  : statistics_list ',' name  { BUILD_LIST(ABSTRACT, nullptr); }
/* 646 */  | name
    ;
on_off
/* 647 */  : ON
/* 648 */  | OFF
    ;
setuser_statement
/* 649 */  : SETUSER  { BUILD_TREE(NK_SETUSER_WITHOUT_A_USER, nullptr); }
/* 650 */  | SETUSER string_constant with_option_opt  { BUILD_TREE(NK_SETUSER_OF_A_STRING, nullptr); }
/* 651 */  | SETUSER variable with_option_opt  { BUILD_TREE(NK_SETUSER_OF_A_VARIABLE, nullptr); }
    ;
shutdown_statement
/* 652 */  : SHUTDOWN with_option_opt  { BUILD_TREE(NK_SHUTDOWN, nullptr); }
    ;
kill_statement
/* 653 */  : KILL integer_constant  { BUILD_TREE(NK_KILL, nullptr); }
    ;
label_statement
/* 654 */  : LABEL ':'  { BUILD_TREE(NK_LABEL_DEFINITION, nullptr); }
    ;
goto_statement
/* 655 */  : GOTO name  { BUILD_TREE(NK_GOTO, nullptr); }
    ;
print_statement
/* 656 */  : PRINT string_constant  { BUILD_TREE(NK_PRINT_OF_A_STRING, nullptr); }
/* 657 */  | PRINT variable  { BUILD_TREE(NK_PRINT_OF_A_VARIABLE, nullptr); }
    ;

/* ------------------------------------------------------------------------
   RAISERROR, the text statements and RECONFIGURE (rules 658 to 683)
   ------------------------------------------------------------------------ */

raiserror_statement
/* 658 */  : RAISERROR integer_argument string_constant  { BUILD_TREE(NK_RAISERROR_OLD_FORM, nullptr); }
/* 659 */  | RAISERROR integer_argument variable  { BUILD_TREE(NK_RAISERROR_OLD_FORM, nullptr); }
/* 660 */  | RAISERROR '(' integer_argument ',' integer_argument ',' integer_argument raiserror_arguments_opt ')' raiserror_with_opt  { BUILD_TREE(NK_RAISERROR_WITH_A_MESSAGE_NUMBER, nullptr); }
/* 661 */  | RAISERROR '(' string_constant ',' integer_argument ',' integer_argument raiserror_arguments_opt ')' raiserror_with_opt  { BUILD_TREE(NK_RAISERROR_WITH_A_MESSAGE_STRING, nullptr); }
    ;
integer_argument
/* 662 */  : integer_constant
/* 663 */  | variable
/* 664 */  | '-' integer_constant  { BUILD_TREE(ABSTRACT, nullptr); }
    ;
raiserror_arguments_opt
/* 665 */  : ',' raiserror_argument_list  { BUILD_TREE(ABSTRACT, nullptr); }
/* 666 */  | empty
    ;
raiserror_argument_list
/* 667 */  : raiserror_argument_list ',' raiserror_argument  { BUILD_LIST(ABSTRACT, nullptr); }
/* 668 */  | raiserror_argument
    ;
raiserror_argument
/* 669 */  : literal_value
    ;
text_pointer
/* 670 */  : variable
/* 671 */  | hex_constant
    ;
readtext_statement
/* 672 */  : READTEXT column_reference text_pointer integer_argument integer_argument  { BUILD_TREE(NK_READTEXT, nullptr); }
/* 673 */  | READTEXT column_reference text_pointer integer_argument integer_argument HOLDLOCK  { BUILD_TREE(NK_READTEXT_HOLDLOCK, nullptr); }
    ;
writetext_statement
/* 674 */  : WRITETEXT column_reference text_pointer with_option_opt text_data  { BUILD_TREE(NK_WRITETEXT, nullptr); }
    ;
updatetext_statement
/* 675 */  : UPDATETEXT column_reference text_pointer text_offset text_offset with_option_opt text_data  { BUILD_TREE(NK_UPDATETEXT_WITH_DATA, nullptr); }
/* 676 */  | UPDATETEXT column_reference text_pointer text_offset text_offset with_option_opt column_reference text_pointer  { BUILD_TREE(NK_UPDATETEXT_FROM_ANOTHER_TEXT_COLUMN, nullptr); }
    ;
text_offset
/* 677 */  : integer_argument
/* 678 */  | NULL
    ;
text_data
/* 679 */  : string_constant
/* 680 */  | hex_constant
/* 681 */  | variable
/* 682 */  | NULL
    ;
reconfigure_statement
/* 683 */  : RECONFIGURE with_option_opt  { BUILD_TREE(NK_RECONFIGURE, nullptr); }
    ;

/* ------------------------------------------------------------------------
   GRANT and REVOKE (rules 684 to 735)
   ------------------------------------------------------------------------ */

grant_statement
/* 684 */  : GRANT ALL ON object_reference column_list_opt grantee_clause grant_option_opt  { BUILD_TREE(NK_GRANT_ALL_ON_AN_OBJECT, nullptr); }
/* 685 */  | GRANT privilege_list ON object_reference column_list_opt grantee_clause grant_option_opt  { BUILD_TREE(NK_GRANT_PRIVILEGES_ON_AN_OBJECT, nullptr); }
/* 686 */  | GRANT ALL grantee_clause grant_option_opt  { BUILD_TREE(NK_GRANT_ALL_STATEMENTS, nullptr); }
/* 687 */  | GRANT statement_privilege_list grantee_clause grant_option_opt  { BUILD_TREE(NK_GRANT_STATEMENT_PRIVILEGES, nullptr); }
/* 688 */  | GRANT ALL PRIVILEGES column_list_opt ON object_reference column_list_opt grantee_clause grant_option_opt  { BUILD_TREE(NK_GRANT_ALL_PRIVILEGES, nullptr); }
    ;
grant_columns_marker
/* 689 */  : %empty  { GATE(DIALECT() > 4); }
    ;
grant_statement
/* 690 */  : GRANT ALL '(' grant_columns_marker column_name_list ')' ON object_reference column_list_opt grantee_clause grant_option_opt  { BUILD_TREE(NK_GRANT_ALL_OF_COLUMNS, "~4"); }
    ;
grant_option_marker
/* 691 */  : %empty  { GATE(DIALECT() > 4); }
    ;
grant_option_opt
/* 692 */  : WITH grant_option_marker GRANT OPTION  { BUILD_TREE(ABSTRACT, "~2"); }
/* 693 */  | empty
    ;
revoke_statement
/* 694 */  : REVOKE revoke_grant_option_opt ALL ON object_reference column_list_opt revokee_clause cascade_opt  { BUILD_TREE(NK_REVOKE_ALL_ON_AN_OBJECT, nullptr); }
/* 695 */  | REVOKE revoke_grant_option_opt privilege_list ON object_reference column_list_opt revokee_clause cascade_opt  { BUILD_TREE(NK_REVOKE_PRIVILEGES_ON_AN_OBJECT, nullptr); }
/* 696 */  | REVOKE revoke_grant_option_opt ALL revokee_clause cascade_opt  { BUILD_TREE(NK_REVOKE_ALL_STATEMENTS, nullptr); }
/* 697 */  | REVOKE revoke_grant_option_opt statement_privilege_list revokee_clause cascade_opt  { BUILD_TREE(NK_REVOKE_STATEMENT_PRIVILEGES, nullptr); }
/* 698 */  | REVOKE revoke_grant_option_opt ALL PRIVILEGES column_list_opt ON object_reference column_list_opt revokee_clause grant_option_opt cascade_opt  { BUILD_TREE(NK_REVOKE_ALL_PRIVILEGES, nullptr); }
    ;
revoke_columns_marker
/* 699 */  : %empty  { GATE(DIALECT() > 4); }
    ;
revoke_statement
/* 700 */  : REVOKE revoke_grant_option_opt ALL '(' revoke_columns_marker column_name_list ')' ON object_reference column_list_opt revokee_clause grant_option_opt cascade_opt  { BUILD_TREE(NK_REVOKE_ALL_OF_COLUMNS, "~5"); }
    ;
revoke_grant_option_marker
/* 701 */  : %empty  { GATE(DIALECT() > 4); }
    ;
revoke_grant_option_opt
/* 702 */  : GRANT revoke_grant_option_marker OPTION FOR  { BUILD_TREE(ABSTRACT, "~2"); }
/* 703 */  | empty
    ;
cascade_opt
/* 704 */  : CASCADE
/* 705 */  | empty
    ;
privilege_list
/* 706 */  : privilege_list ',' privilege  { BUILD_LIST(ABSTRACT, nullptr); }
/* 707 */  | privilege
    ;
privilege
/* 708 */  : REFERENCES privilege_columns_opt  { BUILD_TREE(NK_REFERENCES_PRIVILEGE, nullptr); }
/* 709 */  | UPDATE privilege_columns_opt  { BUILD_TREE(NK_UPDATE_PRIVILEGE, nullptr); }
/* 710 */  | SELECT privilege_columns_opt  { BUILD_TREE(NK_SELECT_PRIVILEGE, nullptr); }
/* 711 */  | DELETE privilege_columns_opt  { BUILD_TREE(NK_DELETE_PRIVILEGE, nullptr); }
/* 712 */  | INSERT privilege_columns_opt  { BUILD_TREE(NK_INSERT_PRIVILEGE, nullptr); }
/* 713 */  | EXEC privilege_columns_opt  { BUILD_TREE(NK_EXEC_PRIVILEGE, nullptr); }
/* 714 */  | EXECUTE privilege_columns_opt  { BUILD_TREE(NK_EXECUTE_PRIVILEGE, nullptr); }
    ;
statement_privilege_list
/* 715 */  : statement_privilege_list ',' statement_privilege  { BUILD_LIST(ABSTRACT, nullptr); }
/* 716 */  | statement_privilege
    ;
statement_privilege
/* 717 */  : DUMP DATABASE  { BUILD_TREE(ABSTRACT, nullptr); }
/* 718 */  | DUMP TRAN  { BUILD_TREE(ABSTRACT, nullptr); }
/* 719 */  | DUMP TRANSACTION  { BUILD_TREE(ABSTRACT, nullptr); }
/* 720 */  | CREATE DATABASE  { BUILD_TREE(ABSTRACT, nullptr); }
/* 721 */  | CREATE DEFAULT  { BUILD_TREE(ABSTRACT, nullptr); }
/* 722 */  | CREATE PROC  { BUILD_TREE(ABSTRACT, nullptr); }
/* 723 */  | CREATE PROCEDURE  { BUILD_TREE(ABSTRACT, nullptr); }
/* 724 */  | CREATE RULE  { BUILD_TREE(ABSTRACT, nullptr); }
/* 725 */  | CREATE TABLE  { BUILD_TREE(ABSTRACT, nullptr); }
/* 726 */  | CREATE VIEW  { BUILD_TREE(ABSTRACT, nullptr); }
/* 727 */  | DUMP TABLE  { GATE(DIALECT() > 4); BUILD_TREE(ABSTRACT, nullptr); }
    ;
grantee_clause
/* 728 */  : TO user_list  { BUILD_TREE(ABSTRACT, nullptr); }
/* 729 */  | TO PUBLIC  { BUILD_TREE(ABSTRACT, nullptr); }
/* 730 */  | TO NULL  { BUILD_TREE(ABSTRACT, nullptr); }
    ;
revokee_clause
/* 731 */  : FROM user_list  { BUILD_TREE(ABSTRACT, nullptr); }
/* 732 */  | FROM PUBLIC  { BUILD_TREE(ABSTRACT, nullptr); }
/* 733 */  | FROM NULL  { BUILD_TREE(ABSTRACT, nullptr); }
    ;
user_list
/* 734 */  : user_list ',' name  { BUILD_LIST(ABSTRACT, nullptr); }
/* 735 */  | name
    ;

/* ------------------------------------------------------------------------
   UPDATE STATISTICS, database names, USE and WAITFOR (rules 736 to 745)
   ------------------------------------------------------------------------ */

update_statistics_statement
/* 736 */  : UPDATE STATISTICS object_reference  { BUILD_TREE(NK_UPDATE_STATISTICS, nullptr); }
/* 737 */  | UPDATE STATISTICS object_reference name  { BUILD_TREE(NK_UPDATE_STATISTICS_OF_AN_INDEX, nullptr); }
    ;
database_name
/* 738 */  : name
/* 739 */  | variable
    ;
use_statement
/* 740 */  : USE name  { BUILD_TREE(ABSTRACT, nullptr); }
/* 741 */  | USE variable  { BUILD_TREE(ABSTRACT, nullptr); }
    ;
waitfor_statement
/* 742 */  : WAITFOR name string_constant  { BUILD_TREE(NK_WAITFOR_DELAY_OR_TIME, nullptr); }
/* 743 */  | WAITFOR ERROREXIT  { BUILD_TREE(NK_WAITFOR_ERROREXIT, nullptr); }
/* 744 */  | WAITFOR PROCESSEXIT  { BUILD_TREE(NK_WAITFOR_PROCESSEXIT, nullptr); }
/* 745 */  | WAITFOR MIRROREXIT  { BUILD_TREE(NK_WAITFOR_MIRROREXIT, nullptr); }
    ;

/* ------------------------------------------------------------------------
   CREATE SCHEMA, CREATE TABLE and ALTER TABLE (rules 746 to 768)
   ------------------------------------------------------------------------ */

create_schema_statement
/* 746 */  : CREATE SCHEMA schema_authorization schema_element_list  { BUILD_TREE(ABSTRACT, nullptr); }
    ;
schema_authorization
/* 747 */  : AUTHORIZATION name  { BUILD_TREE(ABSTRACT, nullptr); }
/* 748 */  | name
    ;
schema_element_list
/* 749 */  : schema_element_list schema_element  { BUILD_LIST(ABSTRACT, nullptr); }
/* 750 */  | schema_element
    ;
schema_element
/* 751 */  : create_table_statement
/* 752 */  | create_view_statement
/* 753 */  | grant_statement
    ;
create_table_statement
/* 754 */  : CREATE TABLE created_object '(' table_element_list ')' segment_opt  { BUILD_TREE(NK_CREATE_TABLE, nullptr); }
/* 755 */  | CREATE TABLE created_object '(' table_element_list ',' ')' segment_opt  { BUILD_TREE(NK_CREATE_TABLE, nullptr); }
    ;
alter_table_statement
/* 756 */  : ALTER TABLE altered_table with_check_opt ADD table_element_list  { BUILD_TREE(NK_ALTER_TABLE_ADD, nullptr); }
/* 757 */  | ALTER TABLE altered_table with_check_opt DROP dropped_element_list  { BUILD_TREE(NK_ALTER_TABLE_DROP, nullptr); }
/* 758 */  | ALTER TABLE altered_table with_check_opt check_keyword CONSTRAINT constraint_name_list  { BUILD_TREE(NK_ALTER_TABLE_CHECK_CONSTRAINT_NAMES, nullptr); }
/* 759 */  | ALTER TABLE altered_table with_check_opt check_keyword CONSTRAINT ALL  { BUILD_TREE(NK_ALTER_TABLE_CHECK_CONSTRAINT_ALL, nullptr); }
/* 760 */  | ALTER TABLE altered_table with_check_opt nocheck_keyword CONSTRAINT constraint_name_list  { BUILD_TREE(NK_ALTER_TABLE_NOCHECK_CONSTRAINT_NAMES, nullptr); }
/* 761 */  | ALTER TABLE altered_table with_check_opt nocheck_keyword CONSTRAINT ALL  { BUILD_TREE(NK_ALTER_TABLE_NOCHECK_CONSTRAINT_ALL, nullptr); }
    ;
check_keyword
/* 762 */  : CHECK  { GATE(DIALECT() > 4); }
    ;
nocheck_keyword
/* 763 */  : NOCHECK  { GATE(DIALECT() > 4); }
    ;
with_check_opt
/* 764 */  : WITH NOCHECK  { BUILD_TREE(ABSTRACT, nullptr); }
/* 765 */  | WITH CHECK  { GATE(DIALECT() > 4); BUILD_TREE(ABSTRACT, nullptr); }
/* 766 */  | empty
    ;
constraint_name_list
/* 767 */  : constraint_name_list ',' name  { BUILD_LIST(ABSTRACT, nullptr); }
/* 768 */  | name
    ;

/* ------------------------------------------------------------------------
   Table elements, column definitions and constraints (rules 769 to 826)
   ------------------------------------------------------------------------ */

table_element_list
/* 769 */  : table_element_list ',' column_definition  { BUILD_LIST(ABSTRACT, nullptr); }
/* 770 */  | table_element_list ',' table_constraint  { BUILD_LIST(ABSTRACT, nullptr); }
/* 771 */  | column_definition
/* 772 */  | table_constraint
    ;
dropped_element_list
/* 773 */  : dropped_element_list ',' CONSTRAINT name  { BUILD_LIST(ABSTRACT, nullptr); }
/* 774 */  | dropped_element_list ',' name  { BUILD_LIST(ABSTRACT, nullptr); }
/* 775 */  | CONSTRAINT name  { BUILD_TREE(ABSTRACT, nullptr); }
/* 776 */  | name
    ;
column_definition
/* 777 */  : column_name datatype column_attributes_opt column_constraints_opt  { BUILD_TREE(ABSTRACT, nullptr); }
/* 778 */  | column_name column_attributes_opt column_constraints_opt  { BUILD_TREE(ABSTRACT, nullptr); }
    ;
column_attributes_opt
/* 779 */  : column_attribute_list
/* 780 */  | empty
    ;
column_attribute_list
/* 781 */  : column_attribute_list nullability  { BUILD_LIST(ABSTRACT, nullptr); }
/* 782 */  | column_attribute_list identity_attribute  { BUILD_LIST(ABSTRACT, nullptr); }
/* 783 */  | nullability  { BUILD_TREE(ABSTRACT, nullptr); }
/* 784 */  | identity_attribute  { BUILD_TREE(ABSTRACT, nullptr); }
    ;
nullability
/* 785 */  : NULL  { BUILD_TREE(ABSTRACT, nullptr); }
/* 786 */  | NOT NULL  { BUILD_TREE(ABSTRACT, nullptr); }
    ;
identity_attribute
/* 787 */  : IDENTITY
/* 788 */  | IDENTITY '(' operand ',' operand ')'  { BUILD_TREE(ABSTRACT, nullptr); }
    ;
column_constraints_opt
/* 789 */  : column_constraint_list
/* 790 */  | empty
    ;
column_constraint_list
/* 791 */  : column_constraint_list column_constraint  { BUILD_LIST(ABSTRACT, nullptr); }
/* 792 */  | column_constraint
    ;
column_constraint
/* 793 */  : CONSTRAINT name column_constraint_body  { BUILD_TREE(ABSTRACT, nullptr); }
/* 794 */  | column_constraint_body
    ;
column_constraint_body
/* 795 */  : PRIMARY KEY clustering_opt column_list_opt fillfactor_opt segment_opt  { BUILD_TREE(NK_PRIMARY_KEY_CONSTRAINT, nullptr); }
/* 796 */  | UNIQUE clustering_opt column_list_opt fillfactor_opt segment_opt  { BUILD_TREE(NK_UNIQUE_CONSTRAINT, nullptr); }
/* 797 */  | FOREIGN KEY column_list_opt references_clause fk_replication_opt  { BUILD_TREE(NK_FOREIGN_KEY_CONSTRAINT, nullptr); }
/* 798 */  | references_clause fk_replication_opt  { BUILD_TREE(NK_REFERENCES_CONSTRAINT, nullptr); }
/* 799 */  | CHECK check_replication_opt '(' search_condition ')'  { BUILD_TREE(NK_CHECK_CONSTRAINT, nullptr); }
    ;
column_default_start
/* 800 */  : %empty  { ++CONTEXT(kDefaultDepth); }
    ;
column_constraint_body
/* 801 */  : DEFAULT column_default_start expression default_for_opt  { --CONTEXT(kDefaultDepth); BUILD_TREE(NK_DEFAULT_CONSTRAINT, "~2"); }
    ;
references_clause
/* 802 */  : REFERENCES referenced_table column_list_opt  { BUILD_TREE(NK_REFERENCES_CLAUSE, nullptr); }
    ;
default_for_opt
/* 803 */  : FOR column_name  { BUILD_TREE(ABSTRACT, nullptr); }
/* 804 */  | empty
    ;
table_constraint
/* 805 */  : CONSTRAINT name table_constraint_body  { BUILD_TREE(ABSTRACT, nullptr); }
/* 806 */  | table_constraint_body
    ;
table_constraint_body
/* 807 */  : PRIMARY KEY clustering_opt column_list_opt fillfactor_opt segment_opt  { BUILD_TREE(ABSTRACT, nullptr); }
/* 808 */  | UNIQUE clustering_opt column_list_opt fillfactor_opt segment_opt  { BUILD_TREE(ABSTRACT, nullptr); }
/* 809 */  | FOREIGN KEY column_list_opt references_clause fk_replication_opt  { BUILD_TREE(ABSTRACT, nullptr); }
/* 810 */  | CHECK check_replication_opt '(' search_condition ')'  { BUILD_TREE(ABSTRACT, nullptr); }
    ;
table_default_start
/* 811 */  : %empty  { ++CONTEXT(kDefaultDepth); }
    ;
table_constraint_body
/* 812 */  : DEFAULT table_default_start expression FOR column_name  { --CONTEXT(kDefaultDepth); BUILD_TREE(ABSTRACT, "~2"); }
    ;
fillfactor_opt
/* 813 */  : WITH FILLFACTOR '=' integer_constant  { BUILD_TREE(ABSTRACT, nullptr); }
/* 814 */  | WITH FILLFACTOR '=' '-' integer_constant  { BUILD_TREE(ABSTRACT, nullptr); }
/* 815 */  | WITH FILLFACTOR '=' integer_constant name  { GATE(DIALECT() > 4); BUILD_TREE(ABSTRACT, nullptr); }
/* 816 */  | WITH FILLFACTOR '=' '-' integer_constant name  { GATE(DIALECT() > 4); BUILD_TREE(ABSTRACT, nullptr); }
/* 817 */  | empty
    ;
segment_opt
/* 818 */  : ON name  { BUILD_TREE(ABSTRACT, nullptr); }
/* 819 */  | ON variable  { BUILD_TREE(ABSTRACT, nullptr); }
/* 820 */  | ON string_constant  { BUILD_TREE(ABSTRACT, nullptr); }
/* 821 */  | empty
    ;
check_replication_opt
/* 822 */  : NOT FOR REPLICATION  { BUILD_TREE(ABSTRACT, nullptr); }
/* 823 */  | empty
    ;
fk_replication_marker
/* 824 */  : %empty  { GATE(DIALECT() > 4); }
    ;
fk_replication_opt
/* 825 */  : NOT fk_replication_marker FOR REPLICATION  { BUILD_TREE(ABSTRACT, "~2"); }
/* 826 */  | empty
    ;

/* ------------------------------------------------------------------------
   Cursor statements (rules 827 to 847)
   ------------------------------------------------------------------------ */

close_statement
/* 827 */  : CLOSE cursor_name  { BUILD_TREE(NK_CLOSE_CURSOR, nullptr); }
    ;
deallocate_statement
/* 828 */  : DEALLOCATE cursor_name  { BUILD_TREE(NK_DEALLOCATE_CURSOR, nullptr); }
    ;
cursor_query_start
/* 829 */  : %empty  { CONTEXT(kInCursorDeclaration) = 1; }
    ;
declare_cursor_statement
/* 830 */  : DECLARE cursor_name cursor_options_opt CURSOR cursor_query_start FOR union_query order_by_opt for_clause_opt  { CONTEXT(kInCursorDeclaration) = 0; BUILD_TREE(NK_DECLARE_CURSOR, "~5"); }
    ;
cursor_options_opt
/* 831 */  : INSENSITIVE
/* 832 */  | SCROLL
/* 833 */  | INSENSITIVE SCROLL  { BUILD_TREE(ABSTRACT, nullptr); }
/* 834 */  | SCROLL INSENSITIVE  { BUILD_TREE(ABSTRACT, nullptr); }
/* 835 */  | empty
    ;
fetch_statement
/* 836 */  : FETCH cursor_name  { BUILD_TREE(NK_FETCH, nullptr); }
/* 837 */  | FETCH cursor_name INTO fetch_target_list  { BUILD_TREE(NK_FETCH_INTO, nullptr); }
/* 838 */  | FETCH name fetch_offset_opt FROM cursor_name  { BUILD_TREE(NK_FETCH, nullptr); }
/* 839 */  | FETCH name fetch_offset_opt FROM cursor_name INTO fetch_target_list  { BUILD_TREE(NK_FETCH_INTO, nullptr); }
    ;
fetch_offset_opt
/* 840 */  : empty
/* 841 */  | integer_constant
/* 842 */  | '-' integer_constant  { BUILD_TREE(ABSTRACT, nullptr); }
/* 843 */  | variable  { GATE(DIALECT() > 4); }
    ;
fetch_target_list
/* 844 */  : fetch_target_list ',' fetch_target  { BUILD_LIST(ABSTRACT, nullptr); }
/* 845 */  | fetch_target
    ;
fetch_target
/* 846 */  : variable  { BUILD_TREE(NK_FETCH_TARGET_VARIABLE, nullptr); }
    ;
open_statement
/* 847 */  : OPEN cursor_name  { BUILD_TREE(NK_OPEN_CURSOR, nullptr); }
    ;

/* ------------------------------------------------------------------------
   Transactions (rules 848 to 860)
   ------------------------------------------------------------------------ */

tran_keyword
/* 848 */  : TRAN
/* 849 */  | TRANSACTION
    ;
transaction_name_opt
/* 850 */  : name
/* 851 */  | variable
/* 852 */  | empty
    ;
savepoint_name
/* 853 */  : name
/* 854 */  | variable
    ;
begin_transaction_statement
/* 855 */  : BEGIN tran_keyword transaction_name_opt  { BUILD_TREE(ABSTRACT, nullptr); }
/* 856 */  | BEGIN DISTRIBUTED tran_keyword transaction_name_opt  { BUILD_TREE(ABSTRACT, nullptr); }
    ;
commit_statement
/* 857 */  : COMMIT tran_keyword transaction_name_opt  { BUILD_TREE(ABSTRACT, nullptr); }
    ;
prepare_statement
/* 858 */  : PREPARE tran_keyword transaction_name_opt  { BUILD_TREE(ABSTRACT, nullptr); }
    ;
rollback_statement
/* 859 */  : ROLLBACK tran_keyword transaction_name_opt  { BUILD_TREE(ABSTRACT, nullptr); }
    ;
save_statement
/* 860 */  : SAVE tran_keyword savepoint_name  { BUILD_TREE(ABSTRACT, nullptr); }
    ;

/* ------------------------------------------------------------------------
   CREATE, ALTER and DROP DATABASE, with the device clauses (rules 861 to 877)
   ------------------------------------------------------------------------ */

device_clause_opt
/* 861 */  : ON device_list  { BUILD_TREE(ABSTRACT, nullptr); }
/* 862 */  | empty
    ;
log_clause_opt
/* 863 */  : name ON device_list  { BUILD_TREE(ABSTRACT, nullptr); }
/* 864 */  | empty
    ;
device_list
/* 865 */  : device_list ',' device_allocation  { BUILD_LIST(ABSTRACT, nullptr); }
/* 866 */  | device_allocation
    ;
device_allocation
/* 867 */  : DEFAULT
/* 868 */  | name
/* 869 */  | DEFAULT '=' integer_constant  { BUILD_TREE(ABSTRACT, nullptr); }
/* 870 */  | name '=' integer_constant  { BUILD_TREE(ABSTRACT, nullptr); }
    ;
for_load_opt
/* 871 */  : FOR LOAD  { BUILD_TREE(ABSTRACT, nullptr); }
/* 872 */  | empty
    ;
alter_database_statement
/* 873 */  : ALTER DATABASE database_name device_clause_opt for_load_opt  { BUILD_TREE(ABSTRACT, nullptr); }
    ;
create_database_statement
/* 874 */  : CREATE DATABASE database_name device_clause_opt log_clause_opt for_load_opt  { BUILD_TREE(ABSTRACT, nullptr); }
    ;
drop_database_statement
/* 875 */  : DROP DATABASE database_name_list  { BUILD_TREE(ABSTRACT, nullptr); }
    ;
database_name_list
/* 876 */  : database_name_list ',' name  { BUILD_LIST(ABSTRACT, nullptr); }
/* 877 */  | name
    ;

/* ------------------------------------------------------------------------
   DUMP and LOAD, with their options and devices (rules 878 to 922)
   ------------------------------------------------------------------------ */

dump_options_opt
/* 878 */  : WITH dump_option_list  { BUILD_TREE(ABSTRACT, nullptr); }
/* 879 */  | empty
    ;
dump_option_list
/* 880 */  : dump_option_list ',' dump_option  { BUILD_LIST(ABSTRACT, nullptr); }
/* 881 */  | dump_option
    ;
dump_option
/* 882 */  : name
/* 883 */  | name '=' integer_constant  { BUILD_TREE(ABSTRACT, nullptr); }
/* 884 */  | name '=' '-' integer_constant  { BUILD_TREE(ABSTRACT, nullptr); }
/* 885 */  | name '=' string_constant  { BUILD_TREE(ABSTRACT, nullptr); }
/* 886 */  | name '=' name  { BUILD_TREE(ABSTRACT, nullptr); }
/* 887 */  | name '=' variable  { BUILD_TREE(ABSTRACT, nullptr); }
    ;
dump_transaction_statement
/* 888 */  : DUMP tran_keyword database_name dump_options_opt  { BUILD_TREE(NK_DUMP_TRANSACTION, nullptr); }
/* 889 */  | DUMP tran_keyword database_name TO dump_device_list dump_options_opt  { BUILD_TREE(NK_DUMP_TRANSACTION_TO_DEVICES, nullptr); }
    ;
load_transaction_statement
/* 890 */  : LOAD tran_keyword database_name dump_options_opt  { BUILD_TREE(NK_LOAD_TRANSACTION, nullptr); }
/* 891 */  | LOAD tran_keyword database_name FROM dump_device_list dump_options_opt  { BUILD_TREE(NK_LOAD_TRANSACTION_FROM_DEVICES, nullptr); }
/* 892 */  | LOAD name FROM dump_device_list  { BUILD_TREE(NK_LOAD_OF_A_NAME_FROM_DEVICES, nullptr); }
    ;
dump_database_statement
/* 893 */  : DUMP DATABASE database_name dump_options_opt  { BUILD_TREE(NK_DUMP_DATABASE, nullptr); }
/* 894 */  | DUMP DATABASE database_name TO dump_device_list dump_options_opt  { BUILD_TREE(NK_DUMP_DATABASE_TO_DEVICES, nullptr); }
    ;
load_database_statement
/* 895 */  : LOAD DATABASE database_name dump_options_opt  { BUILD_TREE(NK_LOAD_DATABASE, nullptr); }
/* 896 */  | LOAD DATABASE database_name FROM dump_device_list dump_options_opt  { BUILD_TREE(NK_LOAD_DATABASE_FROM_DEVICES, nullptr); }
    ;
load_table_statement
/* 897 */  : LOAD TABLE database_name dump_options_opt  { BUILD_TREE(NK_LOAD_TABLE, nullptr); }
/* 898 */  | LOAD TABLE database_name FROM dump_device_list dump_options_opt  { BUILD_TREE(NK_LOAD_TABLE_FROM_DEVICES, nullptr); }
    ;
dump_table_statement
/* 899 */  : DUMP dump_table_keyword object_reference dump_options_opt  { BUILD_TREE(NK_DUMP_TABLE, nullptr); }
/* 900 */  | DUMP dump_table_keyword object_reference TO dump_device_list dump_options_opt  { BUILD_TREE(NK_DUMP_TABLE_TO_DEVICES, nullptr); }
/* 901 */  | DUMP dump_table_keyword variable dump_options_opt  { BUILD_TREE(NK_DUMP_TABLE_OF_A_VARIABLE, nullptr); }
/* 902 */  | DUMP dump_table_keyword variable TO dump_device_list dump_options_opt  { BUILD_TREE(NK_DUMP_TABLE_OF_A_VARIABLE_TO_DEVICES, nullptr); }
    ;
dump_table_keyword
/* 903 */  : TABLE  { GATE(DIALECT() > 4); }
    ;
dump_device_list
/* 904 */  : dump_device_list ',' dump_device  { BUILD_LIST(ABSTRACT, nullptr); }
/* 905 */  | dump_device
    ;
dump_device
/* 906 */  : name device_option_opt  { BUILD_TREE(ABSTRACT, nullptr); }
/* 907 */  | variable device_option_opt  { BUILD_TREE(ABSTRACT, nullptr); }
/* 908 */  | name '=' string_constant device_option_opt  { BUILD_TREE(ABSTRACT, nullptr); }
/* 909 */  | name '=' variable device_option_opt  { BUILD_TREE(ABSTRACT, nullptr); }
/* 910 */  | variable '=' string_constant device_option_opt  { BUILD_TREE(ABSTRACT, nullptr); }
/* 911 */  | variable '=' variable device_option_opt  { BUILD_TREE(ABSTRACT, nullptr); }
/* 912 */  | DISK '=' string_constant device_option_opt  { BUILD_TREE(ABSTRACT, nullptr); }
/* 913 */  | DISK '=' variable device_option_opt  { BUILD_TREE(ABSTRACT, nullptr); }
/* 914 */  | TAPE '=' string_constant device_option_opt  { BUILD_TREE(ABSTRACT, nullptr); }
/* 915 */  | TAPE '=' variable device_option_opt  { BUILD_TREE(ABSTRACT, nullptr); }
/* 916 */  | PIPE '=' string_constant device_option_opt  { BUILD_TREE(ABSTRACT, nullptr); }
/* 917 */  | PIPE '=' variable device_option_opt  { BUILD_TREE(ABSTRACT, nullptr); }
/* 918 */  | FLOPPY '=' string_constant device_option_opt  { BUILD_TREE(ABSTRACT, nullptr); }
/* 919 */  | FLOPPY '=' variable device_option_opt  { BUILD_TREE(ABSTRACT, nullptr); }
    ;
device_option_opt
/* 920 */  : name '=' string_constant  { BUILD_TREE(ABSTRACT, nullptr); }
/* 921 */  | name '=' variable  { BUILD_TREE(ABSTRACT, nullptr); }
/* 922 */  | empty
    ;

%%

// Every token of the grammar has the code of the shared token table.
GANTRY_TOKEN_CODE(IDENTIFIER, TOKEN_IDENTIFIER); GANTRY_TOKEN_CODE(OUTER_JOIN_278, TOKEN_OUTER_JOIN_278);
GANTRY_TOKEN_CODE(OUTER_JOIN_279, TOKEN_OUTER_JOIN_279);
GANTRY_TOKEN_CODE(JUMP_EXPRESSION, TOKEN_JUMP_EXPRESSION);
GANTRY_TOKEN_CODE(JUMP_CONDITION, TOKEN_JUMP_CONDITION); GANTRY_TOKEN_CODE(JUMP_SELECT, TOKEN_JUMP_SELECT);
GANTRY_TOKEN_CODE(LABEL, TOKEN_LABEL); GANTRY_TOKEN_CODE(INTEGER, TOKEN_INTEGER);
GANTRY_TOKEN_CODE(HEX_CONSTANT, TOKEN_HEX_CONSTANT); GANTRY_TOKEN_CODE(NUMBER_415, TOKEN_NUMBER_415);
GANTRY_TOKEN_CODE(NUMBER_416, TOKEN_NUMBER_416); GANTRY_TOKEN_CODE(STRING, TOKEN_STRING);
GANTRY_TOKEN_CODE(VARIABLE_418, TOKEN_VARIABLE_418); GANTRY_TOKEN_CODE(VARIABLE_419, TOKEN_VARIABLE_419);
GANTRY_KEYWORD_CODE(BETWEEN); GANTRY_KEYWORD_CODE(AND); GANTRY_KEYWORD_CODE(ELSE); GANTRY_KEYWORD_CODE(NOT);
GANTRY_KEYWORD_CODE(OR); GANTRY_KEYWORD_CODE(THEN); GANTRY_KEYWORD_CODE(UNION); GANTRY_KEYWORD_CODE(ADD);
GANTRY_KEYWORD_CODE(ALL); GANTRY_KEYWORD_CODE(ALTER); GANTRY_KEYWORD_CODE(ANY); GANTRY_KEYWORD_CODE(AS);
GANTRY_KEYWORD_CODE(ASC); GANTRY_KEYWORD_CODE(AVG); GANTRY_KEYWORD_CODE(BEGIN); GANTRY_KEYWORD_CODE(BREAK);
GANTRY_KEYWORD_CODE(BROWSE); GANTRY_KEYWORD_CODE(BY); GANTRY_KEYWORD_CODE(CHECKPOINT);
GANTRY_KEYWORD_CODE(CLUSTERED); GANTRY_KEYWORD_CODE(COMMIT); GANTRY_KEYWORD_CODE(COMPUTE);
GANTRY_KEYWORD_CODE(CONFIRM); GANTRY_KEYWORD_CODE(CONTINUE); GANTRY_KEYWORD_CODE(CONVERT);
GANTRY_KEYWORD_CODE(COUNT); GANTRY_KEYWORD_CODE(CREATE); GANTRY_KEYWORD_CODE(DATABASE);
GANTRY_KEYWORD_CODE(DBCC); GANTRY_KEYWORD_CODE(DECLARE); GANTRY_KEYWORD_CODE(DEFAULT);
GANTRY_KEYWORD_CODE(DELETE); GANTRY_KEYWORD_CODE(DESC); GANTRY_KEYWORD_CODE(DISK);
GANTRY_KEYWORD_CODE(DISTINCT); GANTRY_KEYWORD_CODE(DROP); GANTRY_KEYWORD_CODE(DUMP); GANTRY_KEYWORD_CODE(END);
GANTRY_KEYWORD_CODE(ERROREXIT); GANTRY_KEYWORD_CODE(EXEC); GANTRY_KEYWORD_CODE(EXECUTE);
GANTRY_KEYWORD_CODE(EXISTS); GANTRY_KEYWORD_CODE(FILLFACTOR); GANTRY_KEYWORD_CODE(FOR);
GANTRY_KEYWORD_CODE(FROM); GANTRY_KEYWORD_CODE(GOTO); GANTRY_KEYWORD_CODE(GRANT); GANTRY_KEYWORD_CODE(GROUP);
GANTRY_KEYWORD_CODE(HAVING); GANTRY_KEYWORD_CODE(HOLDLOCK); GANTRY_KEYWORD_CODE(IF); GANTRY_KEYWORD_CODE(IN);
GANTRY_KEYWORD_CODE(INDEX); GANTRY_KEYWORD_CODE(INSERT); GANTRY_KEYWORD_CODE(INTO); GANTRY_KEYWORD_CODE(IS);
GANTRY_KEYWORD_CODE(KILL); GANTRY_KEYWORD_CODE(LIKE); GANTRY_KEYWORD_CODE(LOAD); GANTRY_KEYWORD_CODE(MAX);
GANTRY_KEYWORD_CODE(MIN); GANTRY_KEYWORD_CODE(MIRROREXIT); GANTRY_KEYWORD_CODE(NONCLUSTERED);
GANTRY_KEYWORD_CODE(NULL); GANTRY_KEYWORD_CODE(OFF); GANTRY_KEYWORD_CODE(OFFSETS); GANTRY_KEYWORD_CODE(ON);
GANTRY_KEYWORD_CODE(ORDER); GANTRY_KEYWORD_CODE(PREPARE); GANTRY_KEYWORD_CODE(PRINT);
GANTRY_KEYWORD_CODE(PROC); GANTRY_KEYWORD_CODE(PROCEDURE); GANTRY_KEYWORD_CODE(PROCESSEXIT);
GANTRY_KEYWORD_CODE(PUBLIC); GANTRY_KEYWORD_CODE(RAISERROR); GANTRY_KEYWORD_CODE(READTEXT);
GANTRY_KEYWORD_CODE(RECONFIGURE); GANTRY_KEYWORD_CODE(RETURN); GANTRY_KEYWORD_CODE(REVOKE);
GANTRY_KEYWORD_CODE(ROLLBACK); GANTRY_KEYWORD_CODE(ROWCOUNT); GANTRY_KEYWORD_CODE(RULE);
GANTRY_KEYWORD_CODE(SAVE); GANTRY_KEYWORD_CODE(SELECT); GANTRY_KEYWORD_CODE(SET);
GANTRY_KEYWORD_CODE(SETUSER); GANTRY_KEYWORD_CODE(SHUTDOWN); GANTRY_KEYWORD_CODE(STATISTICS);
GANTRY_KEYWORD_CODE(SUM); GANTRY_KEYWORD_CODE(TABLE); GANTRY_KEYWORD_CODE(TEXTSIZE); GANTRY_KEYWORD_CODE(TO);
GANTRY_KEYWORD_CODE(TRAN); GANTRY_KEYWORD_CODE(TRANSACTION); GANTRY_KEYWORD_CODE(TRIGGER);
GANTRY_KEYWORD_CODE(TRUNCATE); GANTRY_KEYWORD_CODE(TSEQUAL); GANTRY_KEYWORD_CODE(UNIQUE);
GANTRY_KEYWORD_CODE(UPDATE); GANTRY_KEYWORD_CODE(USE); GANTRY_KEYWORD_CODE(VALUES); GANTRY_KEYWORD_CODE(VIEW);
GANTRY_KEYWORD_CODE(WAITFOR); GANTRY_KEYWORD_CODE(WHERE); GANTRY_KEYWORD_CODE(WHILE);
GANTRY_KEYWORD_CODE(WITH); GANTRY_KEYWORD_CODE(WRITETEXT); GANTRY_KEYWORD_CODE(CARTOUCHE);
GANTRY_KEYWORD_CODE(MANDATORY); GANTRY_KEYWORD_CODE(META_BEGIN); GANTRY_KEYWORD_CODE(META_END);
GANTRY_KEYWORD_CODE(OPTIONAL); GANTRY_TOKEN_CODE(GO, KW_GO); GANTRY_KEYWORD_CODE(AUTHORIZATION);
GANTRY_KEYWORD_CODE(CASCADE); GANTRY_KEYWORD_CODE(CHECK); GANTRY_KEYWORD_CODE(CLOSE);
GANTRY_KEYWORD_CODE(CONSTRAINT); GANTRY_KEYWORD_CODE(CURRENT); GANTRY_KEYWORD_CODE(CURSOR);
GANTRY_KEYWORD_CODE(DEALLOCATE); GANTRY_KEYWORD_CODE(DOUBLE); GANTRY_KEYWORD_CODE(ESCAPE);
GANTRY_KEYWORD_CODE(FETCH); GANTRY_KEYWORD_CODE(FOREIGN); GANTRY_KEYWORD_CODE(IDENTITY);
GANTRY_KEYWORD_CODE(IDENTITY_INSERT); GANTRY_KEYWORD_CODE(ISOLATION); GANTRY_KEYWORD_CODE(KEY);
GANTRY_KEYWORD_CODE(LEVEL); GANTRY_KEYWORD_CODE(OF); GANTRY_KEYWORD_CODE(ONLY); GANTRY_KEYWORD_CODE(OPEN);
GANTRY_KEYWORD_CODE(OPTION); GANTRY_KEYWORD_CODE(PRECISION); GANTRY_KEYWORD_CODE(PRIMARY);
GANTRY_KEYWORD_CODE(PRIVILEGES); GANTRY_KEYWORD_CODE(READ); GANTRY_KEYWORD_CODE(REFERENCES);
GANTRY_KEYWORD_CODE(SCHEMA); GANTRY_KEYWORD_CODE(SOME); GANTRY_KEYWORD_CODE(USER);
GANTRY_KEYWORD_CODE(VARYING); GANTRY_KEYWORD_CODE(CASE); GANTRY_KEYWORD_CODE(COALESCE);
GANTRY_KEYWORD_CODE(CURRENT_TIMESTAMP); GANTRY_KEYWORD_CODE(CURRENT_USER); GANTRY_KEYWORD_CODE(FLOPPY);
GANTRY_KEYWORD_CODE(IDENTITYCOL); GANTRY_KEYWORD_CODE(INSENSITIVE); GANTRY_KEYWORD_CODE(NOCHECK);
GANTRY_KEYWORD_CODE(NULLIF); GANTRY_KEYWORD_CODE(PIPE); GANTRY_KEYWORD_CODE(REPEATABLE);
GANTRY_KEYWORD_CODE(REPLICATION); GANTRY_KEYWORD_CODE(SCROLL); GANTRY_KEYWORD_CODE(SERIALIZABLE);
GANTRY_KEYWORD_CODE(SESSION_USER); GANTRY_KEYWORD_CODE(SYSTEM_USER); GANTRY_KEYWORD_CODE(TAPE);
GANTRY_KEYWORD_CODE(UPDATETEXT); GANTRY_KEYWORD_CODE(WHEN); GANTRY_KEYWORD_CODE(CROSS);
GANTRY_KEYWORD_CODE(DISTRIBUTED); GANTRY_KEYWORD_CODE(FULL); GANTRY_KEYWORD_CODE(INNER);
GANTRY_KEYWORD_CODE(JOIN); GANTRY_KEYWORD_CODE(LEFT); GANTRY_KEYWORD_CODE(OUTER); GANTRY_KEYWORD_CODE(RIGHT);
