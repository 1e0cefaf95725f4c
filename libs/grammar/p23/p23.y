// The p23 grammar: one program unit of the block-structured procedural
// dialect, a block with its optional labels, declarations, statements and
// exception handlers, followed by ';'.
//
// Every node is ABSTRACT: the shape of the tree and its leaves are its whole
// content. A "tree" action is a node over all the right-hand values in
// order (null ones included), a "list" action appends to $1 (two or more
// further values under one ABSTRACT node), a production without an action
// keeps $1. No action looks at the dialect, annotates search arguments,
// reads a context word or calls the meta-command library.
//
// Groupings that follow from the productions (no precedence declarations,
// no conflicts):
//   - AND and OR are one level grouping from the left: a OR b AND c is
//     (a OR b) AND c (rules 472, 473).
//   - '+', '-', '||', '*', '/' and '**' are one level grouping from the
//     left: a + b * c is (a + b) * c (rules 414-419).
//   - a declaration list of two items is [decl1, ';', ABSTRACT(decl2, ';')]
//     (rules 149, 150); a statement list of one item is the item's node.
// There is no CREATE: a stored program unit as a server returns it does not
// parse, only an anonymous block does.
//
// Each production carries its rule number; the numbers are those of the
// generated parser's report (no mid-rule actions, %empty on every empty
// alternative).

%code top {
#include "grammar/parser_top.h"
}

%define api.value.type {GrammarValue}

%code {
#include "grammar/parser_actions.h"
}

// No conflicts: %expect 0 also makes any reduce/reduce conflict an error.
%expect 0

/* Token categories of the p23 lexer. */
%token PREFIX_263 263
%token ASSIGN_267 267
%token ASSOCIATE_268 268
%token LABEL_OPEN_269 269
%token OPERATOR_270 270
%token LABEL_CLOSE_271 271
%token OPERATOR_272 272
%token COMPARE_273 273
%token IDENTIFIER 274
%token COMPARE_275 275
%token COMPARE_276 276
%token RANGE_282 282
%token INTEGER_413 413
%token NUMBER_416 416
%token STRING 417

/* Keywords. */
%token BETWEEN 258 AND 259 ELSE 260 NOT 261 OR 262 THEN 264 UNION 265 ADD 284 ALL 285 ANY 287 AS 288
%token ASC 289 AVG 290 BEGIN 291 BY 295 COMMIT 299 COUNT 305 DATABASE 307 DECLARE 309 DEFAULT 310
%token DELETE 311 DESC 312 DISTINCT 314 END 318 EXISTS 324 EXIT 325 FOR 327 FROM 328 GOTO 329
%token GROUP 331 HAVING 332 IF 334 IN 335 INDEX 336 INSERT 337 INTERSECT 338 INTO 339 IS 340
%token LIKE 342 MAX 345 MIN 346 NULL 349 ORDER 354 PROCEDURE 362 RETURN 368 ROLLBACK 370 SELECT 374
%token SET 375 SUM 379 TABLE 381 TO 385 TRANSACTION 387 TRIGGER 388 UNIQUE 391 UPDATE 392 USE 393
%token VALUES 395 WHERE 398 WHILE 399 WITH 400 AUTHORIZATION 422 CLOSE 425 CURRENT 427 CURSOR 428
%token ESCAPE 433 FETCH 434 ISOLATION 438 LEVEL 440 OF 445 ONLY 446 OPEN 447 READ 452 ROWS 456
%token SCHEMA 457 SOME 459 USER 463 WORK 466 ONLINE 468 PARTITION 469 SERIALIZABLE 486 WHEN 491
%token CHAR 503 COLUMN 505 COMMENT 506 CONNECT 508 DATE 509 DECIMAL 510 COMMITTED 511 EXCLUSIVE 512
%token FILE 513 FLOAT 514 IMMEDIATE 516 INCREMENT 517 INITIAL 518 INTEGER 519 LOCK 520 LONG 521
%token MAXEXTENTS 522 MINUS 523 MODE 524 MODIFY 525 NOAUDIT 526 NOWAIT 528 NUMBER 529 OFFLINE 530
%token RAW 532 RENAME 533 ROW 535 ROWID 536 ROWLABEL 537 ROWNUM 538 SEGMENT 539 SESSION 540
%token SHARE 541 SMALLINT 543 START 544 SUCCESSFUL 545 SYNONYM 546 SYSDATE 547 UID 548 VALIDATE 549
%token VARCHAR 550 VARCHAR2 551 WHENEVER 552 ABORT 553 ACCEPT 554 ARRAY 555 ARRAYLEN 556 ASSERT 557
%token ASSIGN 558 BASE_TABLE 559 BINARY_INTEGER 560 BODY 561 BOOLEAN 562 CHAR_BASE 563 CONSTANT 566
%token CURRVAL 568 DATA_BASE 569 DBA 570 DEBUGOFF 571 DEBUGON 572 DEFINITION 573 DELAY 574 DELTA 575
%token DIGITS 576 DISPOSE 577 DO 578 ELSIF 579 ENTRY 580 EXCEPTION 581 EXCEPTION_INIT 582 FALSE 583
%token FUNCTION 585 GENERIC 586 INDICATOR 588 INTERFACE 589 LIMITED 590 LOOP 591 MLSLABEL 592
%token MOD 593 NATURAL 594 NATURALN 595 NEW 596 NEXTVAL 597 NUMBER_BASE 598 OTHERS 599 OUT 600
%token PACKAGE 601 PLS_INTEGER 602 POSITIVE 603 POSITIVEN 604 PRAGMA 605 PRIVATE 606 RAISE 607
%token RANGE 608 REAL 609 RECORD 610 REF 611 RELEASE 612 REMR 613 RENAMES 614 REVERSE 615
%token ROWTYPE 616 RUN 617 SAVEPOINT 618 SEPARATE 619 SPACE 620 SQL 621 SQLCODE 622 SQLERRM 623
%token STATEMENT 624 STDDEV 625 SUBTYPE 626 TABLES 628 TASK 629 TERMINATE 630 TRUE 631 TYPE 632
%token VARIANCE 633 WRITE 635 XOR 636

%start sentence

%%

/* ------ Start, the empty value and constants (rules 1-6) ------ */

sentence
    : unit                                                   /* 1 */ { BUILD_TREE(ABSTRACT, nullptr); SET_ROOT(); }
    ;

empty
    : %empty                                                 /* 2 */ { $$.leaf = nullptr; }
    ;

integer_constant
    : INTEGER_413                                            /* 3 */
    ;

number_constant
    : NUMBER_416                                             /* 4 */
    ;

string_constant
    : STRING                                                 /* 5 */
    ;

identifier
    : IDENTIFIER                                             /* 6 */
    ;

/* ------ Keywords that stand where an identifier may (rules 7-99) ------ */

identifier
    : ABORT                                                  /* 7 */
    | ACCEPT                                                 /* 8 */
    | ADD                                                    /* 9 */
    | ARRAY                                                  /* 10 */
    | ARRAYLEN                                               /* 11 */
    | ASSERT                                                 /* 12 */
    | ASSIGN                                                 /* 13 */
    | AUTHORIZATION                                          /* 14 */
    | BASE_TABLE                                             /* 15 */
    | BINARY_INTEGER                                         /* 16 */
    | BODY                                                   /* 17 */
    | BOOLEAN                                                /* 18 */
    | CHAR                                                   /* 19 */
    | COLUMN                                                 /* 20 */
    | COMMENT                                                /* 21 */
    | CHAR_BASE                                              /* 22 */
    | CONSTANT                                               /* 23 */
    | DATE                                                   /* 24 */
    | DECIMAL                                                /* 25 */
    | DATABASE                                               /* 26 */
    | DATA_BASE                                              /* 27 */
    | DBA                                                    /* 28 */
    | DEBUGOFF                                               /* 29 */
    | DEBUGON                                                /* 30 */
    | DEFINITION                                             /* 31 */
    | DELAY                                                  /* 32 */
    | DELTA                                                  /* 33 */
    | DIGITS                                                 /* 34 */
    | DISPOSE                                                /* 35 */
    | DO                                                     /* 36 */
    | ENTRY                                                  /* 37 */
    | EXCEPTION_INIT                                         /* 38 */
    | FILE                                                   /* 39 */
    | FLOAT                                                  /* 40 */
    | GENERIC                                                /* 41 */
    | INDICATOR                                              /* 42 */
    | INTEGER                                                /* 43 */
    | INTERFACE                                              /* 44 */
    | IMMEDIATE                                              /* 45 */
    | INCREMENT                                              /* 46 */
    | INITIAL                                                /* 47 */
    | LONG                                                   /* 48 */
    | LIMITED                                                /* 49 */
    | MLSLABEL                                               /* 50 */
    | MAXEXTENTS                                             /* 51 */
    | MODIFY                                                 /* 52 */
    | NOAUDIT                                                /* 53 */
    | NUMBER                                                 /* 54 */
    | NATURAL                                                /* 55 */
    | NATURALN                                               /* 56 */
    | NEW                                                    /* 57 */
    | NUMBER_BASE                                            /* 58 */
    | OTHERS                                                 /* 59 */
    | OFFLINE                                                /* 60 */
    | ONLINE                                                 /* 61 */
    | PARTITION                                              /* 62 */
    | PLS_INTEGER                                            /* 63 */
    | POSITIVE                                               /* 64 */
    | POSITIVEN                                              /* 65 */
    | PRIVATE                                                /* 66 */
    | RAW                                                    /* 67 */
    | RENAME                                                 /* 68 */
    | ROW                                                    /* 69 */
    | ROWLABEL                                               /* 70 */
    | ROWS                                                   /* 71 */
    | REAL                                                   /* 72 */
    | RECORD                                                 /* 73 */
    | REF                                                    /* 74 */
    | RELEASE                                                /* 75 */
    | REMR                                                   /* 76 */
    | ROWTYPE                                                /* 77 */
    | RUN                                                    /* 78 */
    | SCHEMA                                                 /* 79 */
    | SEPARATE                                               /* 80 */
    | SPACE                                                  /* 81 */
    | SQLCODE                                                /* 82 */
    | SQLERRM                                                /* 83 */
    | STATEMENT                                              /* 84 */
    | SESSION                                                /* 85 */
    | SMALLINT                                               /* 86 */
    | SUCCESSFUL                                             /* 87 */
    | SYNONYM                                                /* 88 */
    | TRIGGER                                                /* 89 */
    | TABLES                                                 /* 90 */
    | TASK                                                   /* 91 */
    | TERMINATE                                              /* 92 */
    | VALIDATE                                               /* 93 */
    | VARCHAR                                                /* 94 */
    | VARCHAR2                                               /* 95 */
    | WORK                                                   /* 96 */
    | WRITE                                                  /* 97 */
    | WHENEVER                                               /* 98 */
    | XOR                                                    /* 99 */
    ;

/* ------ Names and references (rules 100-143) ------ */

signed_integer
    : integer_constant                                       /* 100 */
    | '+' integer_constant                                   /* 101 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | '-' integer_constant                                   /* 102 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

package_name
    : identifier                                             /* 103 */
    ;

package_end_name_opt
    : identifier                                             /* 104 */
    | empty                                                  /* 105 */
    ;

procedure_name
    : identifier                                             /* 106 */
    ;

procedure_end_name_opt
    : identifier                                             /* 107 */
    | empty                                                  /* 108 */
    ;

function_name
    : identifier                                             /* 109 */
    ;

function_end_name_opt
    : identifier                                             /* 110 */
    | empty                                                  /* 111 */
    ;

label_name
    : identifier                                             /* 112 */
    ;

end_name_opt
    : identifier                                             /* 113 */
    | empty                                                  /* 114 */
    ;

field_name
    : identifier                                             /* 115 */
    ;

type_name
    : identifier                                             /* 116 */
    ;

exception_name
    : identifier                                             /* 117 */
    ;

variable_name
    : identifier                                             /* 118 */
    ;

cursor_name
    : identifier                                             /* 119 */
    ;

savepoint_name
    : identifier                                             /* 120 */
    ;

rollback_segment_name
    : identifier                                             /* 121 */
    ;

parameter_name
    : identifier                                             /* 122 */
    ;

alias_name
    : identifier                                             /* 123 */
    ;

alias_opt
    : alias_name                                             /* 124 */
    | empty                                                  /* 125 */
    ;

cursor_reference
    : dotted_name                                            /* 126 */
    ;

cursor_variable_reference
    : dotted_name                                            /* 127 */
    ;

label_reference
    : dotted_name                                            /* 128 */
    ;

exception_reference
    : dotted_name                                            /* 129 */
    ;

parameter_reference
    : dotted_name                                            /* 130 */
    ;

type_reference
    : dotted_name                                            /* 131 */
    ;

exit_label_opt
    : label_reference                                        /* 132 */
    | empty                                                  /* 133 */
    ;

table_reference
    : object_name                                            /* 134 */
    ;

column_reference
    : object_name                                            /* 135 */
    ;

dotted_name
    : dotted_name '.' name_component                         /* 136 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | identifier                                             /* 137 */
    ;

name_component
    : identifier                                             /* 138 */
    | pseudo_column                                          /* 139 */
    ;

object_name
    : dotted_name                                            /* 140 */
    | dotted_name database_link                              /* 141 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

database_link
    : '@' dotted_name                                        /* 142 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | '@' dotted_name '@' identifier                         /* 143 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

/* ------ The unit and its block (rules 144-148) ------ */

unit
    : block ';'                                              /* 144 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

block
    : labels_opt DECLARE declarations_opt BEGIN statement_list exception_part_opt END end_name_opt /* 145 */
                                                             { BUILD_TREE(ABSTRACT, nullptr); }
    | labels_opt BEGIN statement_list exception_part_opt END end_name_opt /* 146 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

declarations_opt
    : declaration_list                                       /* 147 */
    | empty                                                  /* 148 */
    ;

/* ------ Declaration lists (rules 149-171) ------ */

declaration_list
    : declaration_list declaration ';'                       /* 149 */ { BUILD_LIST(ABSTRACT, nullptr); }
    | declaration ';'                                        /* 150 */ { BUILD_LIST(ABSTRACT, nullptr); }
    ;

declaration
    : item_declaration                                       /* 151 */
    | procedure_specification                                /* 152 */
    | function_specification                                 /* 153 */
    | package_specification                                  /* 154 */
    | pragma                                                 /* 155 */
    | procedure_body                                         /* 156 */
    | function_body                                          /* 157 */
    | package_body                                           /* 158 */
    ;

package_declarations_opt
    : package_declaration_list                               /* 159 */
    | empty                                                  /* 160 */
    ;

package_declaration_list
    : package_declaration_list package_declaration ';'       /* 161 */ { BUILD_LIST(ABSTRACT, nullptr); }
    | package_declaration ';'                                /* 162 */ { BUILD_LIST(ABSTRACT, nullptr); }
    ;

package_declaration
    : item_declaration                                       /* 163 */
    | procedure_specification                                /* 164 */
    | function_specification                                 /* 165 */
    | package_specification                                  /* 166 */
    | pragma                                                 /* 167 */
    ;

item_declaration
    : variable_declaration                                   /* 168 */
    | type_declaration                                       /* 169 */
    | cursor_declaration                                     /* 170 */
    | exception_declaration                                  /* 171 */
    ;

/* ------ Variables, constants and datatypes (rules 172-189) ------ */

variable_declaration
    : variable_name CONSTANT datatype null_constraint_opt default_clause /* 172 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | variable_name CONSTANT datatype null_constraint_opt    /* 173 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | variable_name datatype null_constraint_opt default_clause /* 174 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | variable_name datatype null_constraint_opt             /* 175 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

datatype
    : type_attribute_reference                               /* 176 */
    | rowtype_reference                                      /* 177 */
    | type_specification                                     /* 178 */
    ;

rowtype_reference
    : dotted_name '%' ROWTYPE                                /* 179 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

type_attribute_reference
    : dotted_name '%' TYPE                                   /* 180 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

null_constraint_opt
    : NULL                                                   /* 181 */
    | NOT NULL                                               /* 182 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | empty                                                  /* 183 */
    ;

type_specification
    : type_reference                                         /* 184 */
    | type_reference '(' signed_integer ')'                  /* 185 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | type_reference '(' signed_integer ',' signed_integer ')' /* 186 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | type_reference RANGE signed_integer RANGE_282 signed_integer /* 187 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

default_clause
    : ASSIGN_267 expression                                  /* 188 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | DEFAULT expression                                     /* 189 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

/* ------ Types, exceptions and cursors (rules 190-205) ------ */

type_declaration
    : TYPE type_name IS record_type                          /* 190 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | TYPE type_name IS table_type                           /* 191 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | TYPE type_name IS ref_cursor_type                      /* 192 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | SUBTYPE type_name IS datatype null_constraint_opt      /* 193 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

record_type
    : RECORD '(' field_list ')'                              /* 194 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

field_list
    : field_list ',' field_declaration                       /* 195 */ { BUILD_LIST(ABSTRACT, nullptr); }
    | field_declaration                                      /* 196 */
    ;

field_declaration
    : field_name datatype null_constraint_opt default_clause /* 197 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | field_name datatype null_constraint_opt                /* 198 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

table_type
    : TABLE OF datatype null_constraint_opt INDEX BY datatype /* 199 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

ref_cursor_type
    : REF CURSOR RETURN type_reference                       /* 200 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | REF CURSOR RETURN rowtype_reference                    /* 201 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | REF CURSOR RETURN type_attribute_reference             /* 202 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

exception_declaration
    : exception_name EXCEPTION                               /* 203 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | exception_name EXCEPTION RENAMES exception_reference   /* 204 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

cursor_declaration
    : CURSOR cursor_name parameters_opt IS select_statement  /* 205 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

/* ------ Procedures, functions and packages (rules 206-231) ------ */

procedure_specification
    : PROCEDURE procedure_name parameters_opt                /* 206 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | PROCEDURE procedure_name parameters_opt WITH INTERFACE PROCEDURE procedure_name interface_parameters_opt /* 207 */
                                                             { BUILD_TREE(ABSTRACT, nullptr); }
    ;

procedure_body
    : procedure_specification is_or_as declarations_opt BEGIN statement_list exception_part_opt END procedure_end_name_opt /* 208 */
                                                             { BUILD_TREE(ABSTRACT, nullptr); }
    ;

is_or_as
    : IS                                                     /* 209 */
    | AS                                                     /* 210 */
    ;

function_specification
    : FUNCTION function_name parameters_opt RETURN return_type /* 211 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

return_type
    : datatype                                               /* 212 */
    ;

function_body
    : function_specification is_or_as declarations_opt BEGIN statement_list exception_part_opt END function_end_name_opt /* 213 */
                                                             { BUILD_TREE(ABSTRACT, nullptr); }
    ;

parameters_opt
    : '(' parameter_list ')'                                 /* 214 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | empty                                                  /* 215 */
    ;

parameter_list
    : parameter_list ',' parameter_declaration               /* 216 */ { BUILD_LIST(ABSTRACT, nullptr); }
    | parameter_declaration                                  /* 217 */
    ;

parameter_declaration
    : parameter_name parameter_mode_opt datatype             /* 218 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | parameter_name parameter_mode_opt datatype default_clause /* 219 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

interface_parameters_opt
    : '(' interface_parameter_list ')'                       /* 220 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | empty                                                  /* 221 */
    ;

interface_parameter_list
    : interface_parameter_list ',' interface_parameter       /* 222 */ { BUILD_LIST(ABSTRACT, nullptr); }
    | interface_parameter                                    /* 223 */
    ;

interface_parameter
    : parameter_name datatype                                /* 224 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

parameter_mode_opt
    : IN                                                     /* 225 */
    | OUT                                                    /* 226 */
    | IN OUT                                                 /* 227 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | empty                                                  /* 228 */
    ;

package_specification
    : PACKAGE package_name is_or_as package_declarations_opt END package_end_name_opt /* 229 */
                                                             { BUILD_TREE(ABSTRACT, nullptr); }
    ;

package_body
    : PACKAGE BODY package_name is_or_as declarations_opt END package_end_name_opt /* 230 */
                                                             { BUILD_TREE(ABSTRACT, nullptr); }
    | PACKAGE BODY package_name is_or_as declarations_opt BEGIN statement_list exception_part_opt END package_end_name_opt /* 231 */
                                                             { BUILD_TREE(ABSTRACT, nullptr); }
    ;

/* ------ The statement list and the statement kinds (rules 232-261) ------ */

statement_list
    : statement_list statement_item                          /* 232 */ { BUILD_LIST(ABSTRACT, nullptr); }
    | statement_item                                         /* 233 */
    ;

statement_item
    : labeled_statement ';'                                  /* 234 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | block ';'                                              /* 235 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

labeled_statement
    : labels_opt statement                                   /* 236 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

statement
    : close_statement                                        /* 237 */
    | commit_statement                                       /* 238 */
    | delete_statement                                       /* 239 */
    | fetch_statement                                        /* 240 */
    | insert_statement                                       /* 241 */
    | lock_table_statement                                   /* 242 */
    | open_statement                                         /* 243 */
    | open_for_statement                                     /* 244 */
    | rollback_statement                                     /* 245 */
    | savepoint_statement                                    /* 246 */
    | select_statement                                       /* 247 */
    | set_transaction_statement                              /* 248 */
    | update_statement                                       /* 249 */
    | assignment_statement                                   /* 250 */
    | exit_statement                                         /* 251 */
    | goto_statement                                         /* 252 */
    | if_statement                                           /* 253 */
    | loop_statement                                         /* 254 */
    | while_loop_statement                                   /* 255 */
    | for_loop_statement                                     /* 256 */
    | null_statement                                         /* 257 */
    | raise_statement                                        /* 258 */
    | return_statement                                       /* 259 */
    | procedure_call_statement                               /* 260 */
    | pragma                                                 /* 261 */
    ;

/* ------ Cursor statements: OPEN, OPEN ... FOR, FETCH, CLOSE (rules 262-267) ------ */

open_for_statement
    : OPEN cursor_variable_reference FOR select_statement    /* 262 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

open_statement
    : OPEN cursor_reference arguments_opt                    /* 263 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

fetch_statement
    : FETCH cursor_reference INTO into_list                  /* 264 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

into_list
    : into_list ',' dotted_name                              /* 265 */ { BUILD_LIST(ABSTRACT, nullptr); }
    | dotted_name                                            /* 266 */
    ;

close_statement
    : CLOSE cursor_reference                                 /* 267 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

/* ------ LOCK TABLE (rules 268-277) ------ */

lock_table_statement
    : LOCK TABLE lock_table_list IN lock_mode MODE NOWAIT    /* 268 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | LOCK TABLE lock_table_list IN lock_mode MODE           /* 269 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

lock_table_list
    : lock_table_list ',' table_reference                    /* 270 */ { BUILD_LIST(ABSTRACT, nullptr); }
    | table_reference                                        /* 271 */
    ;

lock_mode
    : ROW SHARE                                              /* 272 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | ROW EXCLUSIVE                                          /* 273 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | SHARE UPDATE                                           /* 274 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | SHARE ROW EXCLUSIVE                                    /* 275 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | SHARE                                                  /* 276 */
    | EXCLUSIVE                                              /* 277 */
    ;

/* ------ Transaction control: COMMIT, ROLLBACK, SAVEPOINT, SET TRANSACTION (rules 278-292) ------ */

commit_statement
    : COMMIT work_opt COMMENT string_constant                /* 278 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | COMMIT work_opt                                        /* 279 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

rollback_statement
    : ROLLBACK work_opt TO savepoint_keyword_opt savepoint_name /* 280 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | ROLLBACK work_opt COMMENT string_constant              /* 281 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | ROLLBACK work_opt                                      /* 282 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

work_opt
    : WORK                                                   /* 283 */
    | empty                                                  /* 284 */
    ;

savepoint_keyword_opt
    : SAVEPOINT                                              /* 285 */
    | empty                                                  /* 286 */
    ;

savepoint_statement
    : SAVEPOINT savepoint_name                               /* 287 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

set_transaction_statement
    : SET TRANSACTION READ ONLY                              /* 288 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | SET TRANSACTION READ WRITE                             /* 289 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | SET TRANSACTION ISOLATION LEVEL READ COMMITTED         /* 290 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | SET TRANSACTION ISOLATION LEVEL SERIALIZABLE           /* 291 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | SET TRANSACTION USE ROLLBACK SEGMENT rollback_segment_name /* 292 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

/* ------ DELETE, INSERT and UPDATE (rules 293-313) ------ */

delete_statement
    : DELETE FROM dml_target alias_opt where_clause_opt      /* 293 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | DELETE dml_target alias_opt where_clause_opt           /* 294 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | DELETE FROM dml_target alias_opt WHERE CURRENT OF cursor_reference /* 295 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | DELETE dml_target alias_opt WHERE CURRENT OF cursor_reference /* 296 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

dml_target
    : table_reference                                        /* 297 */
    | subquery                                               /* 298 */
    ;

where_clause_opt
    : where_clause                                           /* 299 */
    | empty                                                  /* 300 */
    ;

insert_statement
    : INSERT INTO dml_target '(' column_list ')' VALUES '(' expression_list ')' /* 301 */
                                                             { BUILD_TREE(ABSTRACT, nullptr); }
    | INSERT INTO dml_target VALUES '(' expression_list ')'  /* 302 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | INSERT INTO dml_target '(' column_list ')' subquery_body /* 303 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | INSERT INTO dml_target subquery_body                   /* 304 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

column_list
    : column_list ',' column_reference                       /* 305 */ { BUILD_LIST(ABSTRACT, nullptr); }
    | column_reference                                       /* 306 */
    ;

update_statement
    : UPDATE dml_target alias_opt SET set_list where_clause_opt /* 307 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | UPDATE dml_target alias_opt SET set_list WHERE CURRENT OF cursor_reference /* 308 */
                                                             { BUILD_TREE(ABSTRACT, nullptr); }
    ;

set_list
    : set_list ',' set_item                                  /* 309 */ { BUILD_LIST(ABSTRACT, nullptr); }
    | set_item                                               /* 310 */
    ;

set_item
    : '(' column_list ')' '=' subquery                       /* 311 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | column_reference '=' expression                        /* 312 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | column_reference '=' subquery                          /* 313 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

/* ------ SELECT (rules 314-372) ------ */

select_statement
    : select_into_specification set_operations_opt order_by_opt for_update_opt /* 314 */
                                                             { BUILD_TREE(ABSTRACT, nullptr); }
    | query_specification set_operations_opt order_by_opt for_update_opt /* 315 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

query_specification
    : SELECT set_quantifier_opt select_list from_clause query_clauses_opt /* 316 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

select_into_specification
    : SELECT set_quantifier_opt select_list into_clause from_clause query_clauses_opt /* 317 */
                                                             { BUILD_TREE(ABSTRACT, nullptr); }
    ;

select_list
    : '*'                                                    /* 318 */
    | select_item_list                                       /* 319 */
    ;

select_item_list
    : select_item_list ',' select_item                       /* 320 */ { BUILD_LIST(ABSTRACT, nullptr); }
    | select_item                                            /* 321 */
    ;

select_item
    : expression column_alias_opt                            /* 322 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | dotted_name '.' '*' column_alias_opt                   /* 323 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

column_alias_opt
    : AS alias_name                                          /* 324 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | alias_name                                             /* 325 */
    | empty                                                  /* 326 */
    ;

into_clause
    : INTO into_list                                         /* 327 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

from_clause
    : FROM from_list                                         /* 328 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

from_list
    : from_list ',' from_item                                /* 329 */ { BUILD_LIST(ABSTRACT, nullptr); }
    | from_item                                              /* 330 */
    ;

from_item
    : object_name alias_opt                                  /* 331 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | subquery alias_opt                                     /* 332 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

query_clauses_opt
    : query_clause_list                                      /* 333 */
    | empty                                                  /* 334 */
    ;

query_clause_list
    : query_clause_list query_clause                         /* 335 */ { BUILD_LIST(ABSTRACT, nullptr); }
    | query_clause                                           /* 336 */
    ;

query_clause
    : where_clause                                           /* 337 */
    | group_by_clause                                        /* 338 */
    | having_clause                                          /* 339 */
    | hierarchy_clause                                       /* 340 */
    ;

where_clause
    : WHERE condition                                        /* 341 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

group_by_clause
    : GROUP BY expression_list                               /* 342 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

having_clause
    : HAVING condition                                       /* 343 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

hierarchy_clause
    : CONNECT BY condition                                   /* 344 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

start_with_marker
    : %empty                                                 /* 345 */ { $$.leaf = nullptr; }
    ;

hierarchy_clause
    : START start_with_marker WITH condition CONNECT BY condition /* 346 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

set_operations_opt
    : set_operation_list_opt                                 /* 347 */
    ;

set_operation_list_opt
    : set_operation_list                                     /* 348 */
    | empty                                                  /* 349 */
    ;

set_operation_list
    : set_operation_list set_operator query_term             /* 350 */ { BUILD_LIST(ABSTRACT, nullptr); }
    | set_operator query_term                                /* 351 */ { BUILD_LIST(ABSTRACT, nullptr); }
    ;

set_operator
    : INTERSECT                                              /* 352 */
    | MINUS                                                  /* 353 */
    | UNION                                                  /* 354 */
    | UNION ALL                                              /* 355 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

for_update_opt
    : FOR UPDATE                                             /* 356 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | FOR UPDATE NOWAIT                                      /* 357 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | FOR UPDATE OF for_update_column_list                   /* 358 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | FOR UPDATE OF for_update_column_list NOWAIT            /* 359 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | empty                                                  /* 360 */
    ;

for_update_column_list
    : for_update_column_list ',' for_update_column           /* 361 */ { BUILD_LIST(ABSTRACT, nullptr); }
    | for_update_column                                      /* 362 */
    ;

for_update_column
    : dotted_name                                            /* 363 */
    | dotted_name database_link                              /* 364 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

order_by_opt
    : ORDER BY order_list                                    /* 365 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | empty                                                  /* 366 */
    ;

order_list
    : order_list ',' order_item                              /* 367 */ { BUILD_LIST(ABSTRACT, nullptr); }
    | order_item                                             /* 368 */
    ;

order_item
    : expression order_direction_opt                         /* 369 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

order_direction_opt
    : DESC                                                   /* 370 */
    | ASC                                                    /* 371 */
    | empty                                                  /* 372 */
    ;

/* ------ Assignments and procedure calls (rules 373-379) ------ */

assignment_statement
    : dotted_name ASSIGN_267 expression                      /* 373 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | dotted_name argument_list ASSIGN_267 expression        /* 374 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

procedure_call_statement
    : dotted_name argument_list                              /* 375 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | dotted_name database_link                              /* 376 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | dotted_name database_link argument_list                /* 377 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | dotted_name                                            /* 378 */
    | SQL '%' dotted_name                                    /* 379 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

/* ------ Control statements: EXIT, GOTO, IF, the loops, NULL, RAISE, RETURN (rules 380-399) ------ */

exit_statement
    : EXIT exit_label_opt WHEN condition                     /* 380 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | EXIT exit_label_opt                                    /* 381 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

goto_statement
    : GOTO label_reference                                   /* 382 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

if_statement
    : IF condition THEN statement_list elsif_parts_opt else_part_opt END IF /* 383 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

elsif_parts_opt
    : elsif_parts_opt ELSIF condition THEN statement_list    /* 384 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | empty                                                  /* 385 */
    ;

else_part_opt
    : ELSE statement_list                                    /* 386 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | empty                                                  /* 387 */
    ;

loop_statement
    : LOOP statement_list END LOOP end_name_opt              /* 388 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

while_loop_statement
    : WHILE condition loop_statement                         /* 389 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

for_loop_statement
    : FOR variable_name IN loop_range loop_statement         /* 390 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | FOR variable_name IN REVERSE loop_range loop_statement /* 391 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | FOR variable_name IN '(' select_statement ')' loop_statement /* 392 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

loop_range
    : expression RANGE_282 expression                        /* 393 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | expression                                             /* 394 */
    ;

null_statement
    : NULL                                                   /* 395 */
    ;

raise_statement
    : RAISE exception_reference                              /* 396 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | RAISE                                                  /* 397 */
    ;

return_statement
    : RETURN expression                                      /* 398 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | RETURN                                                 /* 399 */
    ;

/* ------ Pragmas (rules 400-401) ------ */

pragma
    : PRAGMA identifier parenthesized_expression_list        /* 400 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | PRAGMA identifier                                      /* 401 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

/* ------ The exception part and its handlers (rules 402-409) ------ */

exception_part_opt
    : exception_part                                         /* 402 */
    | empty                                                  /* 403 */
    ;

exception_part
    : EXCEPTION exception_handler_list                       /* 404 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

exception_handler_list
    : exception_handler_list exception_handler               /* 405 */ { BUILD_LIST(ABSTRACT, nullptr); }
    | exception_handler                                      /* 406 */
    ;

exception_handler
    : WHEN exception_choice_list THEN statement_list         /* 407 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

exception_choice_list
    : exception_choice_list OR exception_reference           /* 408 */ { BUILD_LIST(ABSTRACT, nullptr); }
    | exception_reference                                    /* 409 */
    ;

/* ------ Expressions (rules 410-471) ------ */

expression
    : condition                                              /* 410 */
    ;

expression_list
    : expression_list ',' expression                         /* 411 */ { BUILD_LIST(ABSTRACT, nullptr); }
    | expression                                             /* 412 */
    ;

parenthesized_expression_list
    : '(' expression_list ')'                                /* 413 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

arithmetic_expression
    : arithmetic_expression '+' signed_primary               /* 414 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | arithmetic_expression '-' signed_primary               /* 415 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | arithmetic_expression OPERATOR_270 signed_primary      /* 416 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | arithmetic_expression '*' signed_primary               /* 417 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | arithmetic_expression '/' signed_primary               /* 418 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | arithmetic_expression OPERATOR_272 primary             /* 419 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | signed_primary                                         /* 420 */
    ;

primary
    : NULL                                                   /* 421 */
    | TRUE                                                   /* 422 */
    | FALSE                                                  /* 423 */
    | integer_constant                                       /* 424 */
    | number_constant                                        /* 425 */
    | string_constant                                        /* 426 */
    | pseudo_column                                          /* 427 */
    | dotted_name '%' dotted_name                            /* 428 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | name_or_call                                           /* 429 */
    | aggregate_call                                         /* 430 */
    | parenthesized_expression_list                          /* 431 */
    ;

signed_primary
    : prefix_operator primary                                /* 432 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | primary                                                /* 433 */
    ;

prefix_operator
    : '+'                                                    /* 434 */
    | '-'                                                    /* 435 */
    | PREFIX_263                                             /* 436 */
    ;

pseudo_column
    : LEVEL                                                  /* 437 */
    | ROWNUM                                                 /* 438 */
    | ROWID                                                  /* 439 */
    | COUNT                                                  /* 440 */
    | CURRVAL                                                /* 441 */
    | NEXTVAL                                                /* 442 */
    ;

name_or_call
    : dotted_name argument_list                              /* 443 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | dotted_name database_link                              /* 444 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | dotted_name database_link argument_list                /* 445 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | dotted_name                                            /* 446 */
    | SQL '%' dotted_name                                    /* 447 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | SYSDATE                                                /* 448 */
    | UID                                                    /* 449 */
    | USER                                                   /* 450 */
    | MOD argument_list                                      /* 451 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

arguments_opt
    : argument_list                                          /* 452 */
    | empty                                                  /* 453 */
    ;

argument_list
    : '(' argument_items ')'                                 /* 454 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | '(' '+' ')'                                            /* 455 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

argument_items
    : argument_items ',' argument                            /* 456 */ { BUILD_LIST(ABSTRACT, nullptr); }
    | argument                                               /* 457 */
    ;

argument
    : expression                                             /* 458 */
    | parameter_reference ASSOCIATE_268 expression           /* 459 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

set_quantifier_opt
    : DISTINCT                                               /* 460 */
    | ALL                                                    /* 461 */
    | UNIQUE                                                 /* 462 */
    | empty                                                  /* 463 */
    ;

aggregate_call
    : SUM '(' set_quantifier_opt arithmetic_expression ')'   /* 464 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | AVG '(' set_quantifier_opt arithmetic_expression ')'   /* 465 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | MAX '(' set_quantifier_opt arithmetic_expression ')'   /* 466 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | MIN '(' set_quantifier_opt arithmetic_expression ')'   /* 467 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | STDDEV '(' set_quantifier_opt arithmetic_expression ')' /* 468 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | VARIANCE '(' set_quantifier_opt arithmetic_expression ')' /* 469 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | COUNT '(' set_quantifier_opt arithmetic_expression ')' /* 470 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | COUNT '(' '*' ')'                                      /* 471 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

/* ------ Conditions and predicates (rules 472-511) ------ */

condition
    : condition OR predicate                                 /* 472 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | condition AND predicate                                /* 473 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | predicate                                              /* 474 */
    ;

predicate
    : arithmetic_expression comparison_operator quantifier_opt arithmetic_expression /* 475 */
                                                             { BUILD_TREE(ABSTRACT, nullptr); }
    | arithmetic_expression comparison_operator quantifier_opt subquery /* 476 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | arithmetic_expression                                  /* 477 */
    | EXISTS subquery                                        /* 478 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | in_predicate                                           /* 479 */
    | between_predicate                                      /* 480 */
    | null_predicate                                         /* 481 */
    | like_predicate                                         /* 482 */
    | dotted_name '.' EXISTS '(' expression ')'              /* 483 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | NOT arithmetic_expression comparison_operator quantifier_opt arithmetic_expression /* 484 */
                                                             { BUILD_TREE(ABSTRACT, nullptr); }
    | NOT arithmetic_expression comparison_operator quantifier_opt subquery /* 485 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | NOT arithmetic_expression                              /* 486 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | NOT EXISTS subquery                                    /* 487 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | NOT in_predicate                                       /* 488 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | NOT between_predicate                                  /* 489 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | NOT null_predicate                                     /* 490 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | NOT like_predicate                                     /* 491 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | NOT dotted_name '.' EXISTS '(' expression ')'          /* 492 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

comparison_operator
    : '='                                                    /* 493 */
    | '<'                                                    /* 494 */
    | '>'                                                    /* 495 */
    | COMPARE_276                                            /* 496 */
    | COMPARE_275                                            /* 497 */
    | COMPARE_273                                            /* 498 */
    ;

quantifier_opt
    : ANY                                                    /* 499 */
    | SOME                                                   /* 500 */
    | ALL                                                    /* 501 */
    | empty                                                  /* 502 */
    ;

not_opt
    : NOT                                                    /* 503 */
    | empty                                                  /* 504 */
    ;

like_predicate
    : arithmetic_expression not_opt LIKE arithmetic_expression escape_opt /* 505 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

escape_opt
    : ESCAPE arithmetic_expression                           /* 506 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | empty                                                  /* 507 */
    ;

between_predicate
    : arithmetic_expression not_opt BETWEEN arithmetic_expression AND arithmetic_expression /* 508 */
                                                             { BUILD_TREE(ABSTRACT, nullptr); }
    ;

null_predicate
    : arithmetic_expression IS not_opt NULL                  /* 509 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

in_predicate
    : arithmetic_expression not_opt IN '(' expression_list ')' /* 510 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | arithmetic_expression not_opt IN subquery              /* 511 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

/* ------ Subqueries (rules 512-516) ------ */

subquery
    : '(' subquery_body ')'                                  /* 512 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

subquery_body
    : subquery_body set_operator query_term                  /* 513 */ { BUILD_TREE(ABSTRACT, nullptr); }
    | query_term                                             /* 514 */
    ;

query_term
    : query_specification                                    /* 515 */
    | subquery                                               /* 516 */
    ;

/* ------ Labels (rules 517-521) ------ */

labels_opt
    : label_list                                             /* 517 */
    | empty                                                  /* 518 */
    ;

label_list
    : label_list label                                       /* 519 */ { BUILD_LIST(ABSTRACT, nullptr); }
    | label                                                  /* 520 */
    ;

label
    : LABEL_OPEN_269 label_name LABEL_CLOSE_271              /* 521 */ { BUILD_TREE(ABSTRACT, nullptr); }
    ;

%%

// Every token of the grammar has the code of the shared token table.
GANTRY_TOKEN_CODE(PREFIX_263, TOKEN_PREFIX_263); GANTRY_TOKEN_CODE(ASSIGN_267, TOKEN_ASSIGN_267);
GANTRY_TOKEN_CODE(ASSOCIATE_268, TOKEN_ASSOCIATE_268);
GANTRY_TOKEN_CODE(LABEL_OPEN_269, TOKEN_LABEL_OPEN_269); GANTRY_TOKEN_CODE(OPERATOR_270, TOKEN_OPERATOR_270);
GANTRY_TOKEN_CODE(LABEL_CLOSE_271, TOKEN_LABEL_CLOSE_271);
GANTRY_TOKEN_CODE(OPERATOR_272, TOKEN_OPERATOR_272); GANTRY_TOKEN_CODE(COMPARE_273, TOKEN_COMPARE_273);
GANTRY_TOKEN_CODE(IDENTIFIER, TOKEN_IDENTIFIER); GANTRY_TOKEN_CODE(COMPARE_275, TOKEN_COMPARE_275);
GANTRY_TOKEN_CODE(COMPARE_276, TOKEN_COMPARE_276); GANTRY_TOKEN_CODE(RANGE_282, TOKEN_RANGE_282);
GANTRY_TOKEN_CODE(INTEGER_413, TOKEN_INTEGER); GANTRY_TOKEN_CODE(NUMBER_416, TOKEN_NUMBER_416);
GANTRY_TOKEN_CODE(STRING, TOKEN_STRING); GANTRY_KEYWORD_CODE(BETWEEN); GANTRY_KEYWORD_CODE(AND);
GANTRY_KEYWORD_CODE(ELSE); GANTRY_KEYWORD_CODE(NOT); GANTRY_KEYWORD_CODE(OR); GANTRY_KEYWORD_CODE(THEN);
GANTRY_KEYWORD_CODE(UNION); GANTRY_KEYWORD_CODE(ADD); GANTRY_KEYWORD_CODE(ALL); GANTRY_KEYWORD_CODE(ANY);
GANTRY_KEYWORD_CODE(AS); GANTRY_KEYWORD_CODE(ASC); GANTRY_KEYWORD_CODE(AVG); GANTRY_KEYWORD_CODE(BEGIN);
GANTRY_KEYWORD_CODE(BY); GANTRY_KEYWORD_CODE(COMMIT); GANTRY_KEYWORD_CODE(COUNT);
GANTRY_KEYWORD_CODE(DATABASE); GANTRY_KEYWORD_CODE(DECLARE); GANTRY_KEYWORD_CODE(DEFAULT);
GANTRY_KEYWORD_CODE(DELETE); GANTRY_KEYWORD_CODE(DESC); GANTRY_KEYWORD_CODE(DISTINCT);
GANTRY_KEYWORD_CODE(END); GANTRY_KEYWORD_CODE(EXISTS); GANTRY_KEYWORD_CODE(EXIT); GANTRY_KEYWORD_CODE(FOR);
GANTRY_KEYWORD_CODE(FROM); GANTRY_KEYWORD_CODE(GOTO); GANTRY_KEYWORD_CODE(GROUP);
GANTRY_KEYWORD_CODE(HAVING); GANTRY_KEYWORD_CODE(IF); GANTRY_KEYWORD_CODE(IN); GANTRY_KEYWORD_CODE(INDEX);
GANTRY_KEYWORD_CODE(INSERT); GANTRY_KEYWORD_CODE(INTERSECT); GANTRY_KEYWORD_CODE(INTO);
GANTRY_KEYWORD_CODE(IS); GANTRY_KEYWORD_CODE(LIKE); GANTRY_KEYWORD_CODE(MAX); GANTRY_KEYWORD_CODE(MIN);
GANTRY_KEYWORD_CODE(NULL); GANTRY_KEYWORD_CODE(ORDER); GANTRY_KEYWORD_CODE(PROCEDURE);
GANTRY_KEYWORD_CODE(RETURN); GANTRY_KEYWORD_CODE(ROLLBACK); GANTRY_KEYWORD_CODE(SELECT);
GANTRY_KEYWORD_CODE(SET); GANTRY_KEYWORD_CODE(SUM); GANTRY_KEYWORD_CODE(TABLE); GANTRY_KEYWORD_CODE(TO);
GANTRY_KEYWORD_CODE(TRANSACTION); GANTRY_KEYWORD_CODE(TRIGGER); GANTRY_KEYWORD_CODE(UNIQUE);
GANTRY_KEYWORD_CODE(UPDATE); GANTRY_KEYWORD_CODE(USE); GANTRY_KEYWORD_CODE(VALUES);
GANTRY_KEYWORD_CODE(WHERE); GANTRY_KEYWORD_CODE(WHILE); GANTRY_KEYWORD_CODE(WITH);
GANTRY_KEYWORD_CODE(AUTHORIZATION); GANTRY_KEYWORD_CODE(CLOSE); GANTRY_KEYWORD_CODE(CURRENT);
GANTRY_KEYWORD_CODE(CURSOR); GANTRY_KEYWORD_CODE(ESCAPE); GANTRY_KEYWORD_CODE(FETCH);
GANTRY_KEYWORD_CODE(ISOLATION); GANTRY_KEYWORD_CODE(LEVEL); GANTRY_KEYWORD_CODE(OF);
GANTRY_KEYWORD_CODE(ONLY); GANTRY_KEYWORD_CODE(OPEN); GANTRY_KEYWORD_CODE(READ); GANTRY_KEYWORD_CODE(ROWS);
GANTRY_KEYWORD_CODE(SCHEMA); GANTRY_KEYWORD_CODE(SOME); GANTRY_KEYWORD_CODE(USER); GANTRY_KEYWORD_CODE(WORK);
GANTRY_KEYWORD_CODE(ONLINE); GANTRY_KEYWORD_CODE(PARTITION); GANTRY_KEYWORD_CODE(SERIALIZABLE);
GANTRY_KEYWORD_CODE(WHEN); GANTRY_KEYWORD_CODE(CHAR); GANTRY_KEYWORD_CODE(COLUMN);
GANTRY_KEYWORD_CODE(COMMENT); GANTRY_KEYWORD_CODE(CONNECT); GANTRY_KEYWORD_CODE(DATE);
GANTRY_KEYWORD_CODE(DECIMAL); GANTRY_KEYWORD_CODE(COMMITTED); GANTRY_KEYWORD_CODE(EXCLUSIVE);
GANTRY_KEYWORD_CODE(FILE); GANTRY_KEYWORD_CODE(FLOAT); GANTRY_KEYWORD_CODE(IMMEDIATE);
GANTRY_KEYWORD_CODE(INCREMENT); GANTRY_KEYWORD_CODE(INITIAL); GANTRY_KEYWORD_CODE(INTEGER);
GANTRY_KEYWORD_CODE(LOCK); GANTRY_KEYWORD_CODE(LONG); GANTRY_KEYWORD_CODE(MAXEXTENTS);
GANTRY_KEYWORD_CODE(MINUS); GANTRY_KEYWORD_CODE(MODE); GANTRY_KEYWORD_CODE(MODIFY);
GANTRY_KEYWORD_CODE(NOAUDIT); GANTRY_KEYWORD_CODE(NOWAIT); GANTRY_KEYWORD_CODE(NUMBER);
GANTRY_KEYWORD_CODE(OFFLINE); GANTRY_KEYWORD_CODE(RAW); GANTRY_KEYWORD_CODE(RENAME);
GANTRY_KEYWORD_CODE(ROW); GANTRY_KEYWORD_CODE(ROWID); GANTRY_KEYWORD_CODE(ROWLABEL);
GANTRY_KEYWORD_CODE(ROWNUM); GANTRY_KEYWORD_CODE(SEGMENT); GANTRY_KEYWORD_CODE(SESSION);
GANTRY_KEYWORD_CODE(SHARE); GANTRY_KEYWORD_CODE(SMALLINT); GANTRY_KEYWORD_CODE(START);
GANTRY_KEYWORD_CODE(SUCCESSFUL); GANTRY_KEYWORD_CODE(SYNONYM); GANTRY_KEYWORD_CODE(SYSDATE);
GANTRY_KEYWORD_CODE(UID); GANTRY_KEYWORD_CODE(VALIDATE); GANTRY_KEYWORD_CODE(VARCHAR);
GANTRY_KEYWORD_CODE(VARCHAR2); GANTRY_KEYWORD_CODE(WHENEVER); GANTRY_KEYWORD_CODE(ABORT);
GANTRY_KEYWORD_CODE(ACCEPT); GANTRY_KEYWORD_CODE(ARRAY); GANTRY_KEYWORD_CODE(ARRAYLEN);
GANTRY_KEYWORD_CODE(ASSERT); GANTRY_KEYWORD_CODE(ASSIGN); GANTRY_KEYWORD_CODE(BASE_TABLE);
GANTRY_KEYWORD_CODE(BINARY_INTEGER); GANTRY_KEYWORD_CODE(BODY); GANTRY_KEYWORD_CODE(BOOLEAN);
GANTRY_KEYWORD_CODE(CHAR_BASE); GANTRY_KEYWORD_CODE(CONSTANT); GANTRY_KEYWORD_CODE(CURRVAL);
GANTRY_KEYWORD_CODE(DATA_BASE); GANTRY_KEYWORD_CODE(DBA); GANTRY_KEYWORD_CODE(DEBUGOFF);
GANTRY_KEYWORD_CODE(DEBUGON); GANTRY_KEYWORD_CODE(DEFINITION); GANTRY_KEYWORD_CODE(DELAY);
GANTRY_KEYWORD_CODE(DELTA); GANTRY_KEYWORD_CODE(DIGITS); GANTRY_KEYWORD_CODE(DISPOSE);
GANTRY_KEYWORD_CODE(DO); GANTRY_KEYWORD_CODE(ELSIF); GANTRY_KEYWORD_CODE(ENTRY);
GANTRY_KEYWORD_CODE(EXCEPTION); GANTRY_KEYWORD_CODE(EXCEPTION_INIT); GANTRY_KEYWORD_CODE(FALSE);
GANTRY_KEYWORD_CODE(FUNCTION); GANTRY_KEYWORD_CODE(GENERIC); GANTRY_KEYWORD_CODE(INDICATOR);
GANTRY_KEYWORD_CODE(INTERFACE); GANTRY_KEYWORD_CODE(LIMITED); GANTRY_KEYWORD_CODE(LOOP);
GANTRY_KEYWORD_CODE(MLSLABEL); GANTRY_KEYWORD_CODE(MOD); GANTRY_KEYWORD_CODE(NATURAL);
GANTRY_KEYWORD_CODE(NATURALN); GANTRY_KEYWORD_CODE(NEW); GANTRY_KEYWORD_CODE(NEXTVAL);
GANTRY_KEYWORD_CODE(NUMBER_BASE); GANTRY_KEYWORD_CODE(OTHERS); GANTRY_KEYWORD_CODE(OUT);
GANTRY_KEYWORD_CODE(PACKAGE); GANTRY_KEYWORD_CODE(PLS_INTEGER); GANTRY_KEYWORD_CODE(POSITIVE);
GANTRY_KEYWORD_CODE(POSITIVEN); GANTRY_KEYWORD_CODE(PRAGMA); GANTRY_KEYWORD_CODE(PRIVATE);
GANTRY_KEYWORD_CODE(RAISE); GANTRY_KEYWORD_CODE(RANGE); GANTRY_KEYWORD_CODE(REAL);
GANTRY_KEYWORD_CODE(RECORD); GANTRY_KEYWORD_CODE(REF); GANTRY_KEYWORD_CODE(RELEASE);
GANTRY_KEYWORD_CODE(REMR); GANTRY_KEYWORD_CODE(RENAMES); GANTRY_KEYWORD_CODE(REVERSE);
GANTRY_KEYWORD_CODE(ROWTYPE); GANTRY_KEYWORD_CODE(RUN); GANTRY_KEYWORD_CODE(SAVEPOINT);
GANTRY_KEYWORD_CODE(SEPARATE); GANTRY_KEYWORD_CODE(SPACE); GANTRY_KEYWORD_CODE(SQL);
GANTRY_KEYWORD_CODE(SQLCODE); GANTRY_KEYWORD_CODE(SQLERRM); GANTRY_KEYWORD_CODE(STATEMENT);
GANTRY_KEYWORD_CODE(STDDEV); GANTRY_KEYWORD_CODE(SUBTYPE); GANTRY_KEYWORD_CODE(TABLES);
GANTRY_KEYWORD_CODE(TASK); GANTRY_KEYWORD_CODE(TERMINATE); GANTRY_KEYWORD_CODE(TRUE);
GANTRY_KEYWORD_CODE(TYPE); GANTRY_KEYWORD_CODE(VARIANCE); GANTRY_KEYWORD_CODE(WRITE);
GANTRY_KEYWORD_CODE(XOR);
