// A small grammar on the engine for the tests: statements separated by ';',
// expressions and search conditions with SARG annotation, probe rules whose
// node kind and patterns the tests choose, a dialect gate, a context word,
// parameter direction and the meta-command calls.
%code top {
#include "grammar/parser_top.h"
}

%define api.value.type {GrammarValue}

%code {
#include "grammar/parser_actions.h"
#include "probe.h"

using namespace gantry::grammar;
using namespace node_kinds;
}

%token IDENTIFIER 274 INTEGER 413 STRING 417 VARIABLE 418
%token OUTER_JOIN 278
%token BETWEEN 258 AND 259 NOT 261 OR 262
%token CONFIRM 301 DECLARE 309 EXEC 322 EXISTS 324 IN 335 IS 340 LIKE 342 NULL 349 PRINT 360
%token SELECT 374 WHERE 398 WITH 400 MANDATORY 403 OPTIONAL 406 ESCAPE 433
%token JUMP_EXPRESSION 407 JUMP_CONDITION 408

%left OR
%left AND
%precedence NOT

%%

start
    : script                          { SET_ROOT(); }
    ;

script
    : %empty
    | statements
    ;

statements
    : statement                       { BUILD_TREE(NK_STATEMENT_LIST, nullptr); }
    | statements ';' statement        { BUILD_LIST(NK_STATEMENT_LIST, "~2"); }
    ;

statement
    : JUMP_EXPRESSION expression      { $$ = $2; }
    | JUMP_CONDITION condition        { $$ = $2; }
    | probe
    | list_probe                      { $$ = $1; }
    | EXEC VARIABLE IDENTIFIER        { BUILD_TREE(DirectionKind($3.leaf, NK_OUT_PARAMETER, NK_OUTPUT_PARAMETER,
                                                                NK_PARAMETER_FOLLOWED_BY_ANOTHER_WORD), "~1"); }
    | WHERE IDENTIFIER                { GATE(DIALECT() == TSQL_M60_FULL); BUILD_TREE(ABSTRACT, nullptr); }
    | WITH raise IDENTIFIER           { GATE(CONTEXT(0) == 1); BUILD_TREE(ABSTRACT, "*_*"); }
    | IDENTIFIER                      { GATE(CONTEXT(0) == 0); BUILD_TREE(ABSTRACT, nullptr); }
    | CONFIRM INTEGER                 { MetaConfirm(1); BUILD_TREE(ABSTRACT, nullptr); }
    | DECLARE STRING VARIABLE IDENTIFIER presence default_opt
                                      { MetaField($2.leaf, $3.leaf, $4.leaf, Presence($5.leaf), $6.leaf);
                                        BUILD_TREE(ABSTRACT, nullptr); }
    ;

raise
    : %empty                          { ++CONTEXT(0); }
    ;

presence
    : MANDATORY
    | OPTIONAL
    ;

default_opt
    : %empty
    | '=' INTEGER                     { BUILD_TREE(ABSTRACT, nullptr); }
    ;

/* Probe rules of lengths 1 to 5: their kind and pattern are the tests'. */
probe
    : PRINT                                              { BUILD_TREE(ProbeKind(), ProbeTreePattern()); }
    | PRINT IDENTIFIER                                   { BUILD_TREE(ProbeKind(), ProbeTreePattern()); }
    | PRINT IDENTIFIER IDENTIFIER                        { BUILD_TREE(ProbeKind(), ProbeTreePattern()); }
    | PRINT IDENTIFIER IDENTIFIER IDENTIFIER             { BUILD_TREE(ProbeKind(), ProbeTreePattern()); }
    | PRINT IDENTIFIER IDENTIFIER IDENTIFIER IDENTIFIER  { BUILD_TREE(ProbeKind(), ProbeTreePattern()); }
    ;

/* SELECT a, b, c: a list of a leaf first, then what the list pattern keeps. */
list_probe
    : SELECT items                    { $$ = $2; }
    ;

items
    : IDENTIFIER
    | items ',' IDENTIFIER            { BUILD_LIST(ProbeKind(), ProbeListPattern()); }
    | items IDENTIFIER                { BUILD_LIST(ProbeKind(), ProbeListPattern()); }
    ;

expression
    : expression '+' operand          { BUILD_TREE(NK_ARITHMETIC_OR_BIT_EXPRESSION_OR_A_SINGLE_OPERAND, nullptr);
                                        sarg::AllConstant($$.leaf, $1.leaf, $3.leaf); }
    | operand                         { BUILD_TREE(NK_ARITHMETIC_OR_BIT_EXPRESSION_OR_A_SINGLE_OPERAND, nullptr);
                                        sarg::Copy($$.leaf, $1.leaf); }
    ;

operand
    : IDENTIFIER                      { BUILD_TREE(ABSTRACT, nullptr); MarkColumn($1.leaf);
                                        sarg::SetCol($$.leaf, true); }
    | INTEGER                         { BUILD_TREE(ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }
    | STRING                          { BUILD_TREE(ABSTRACT, nullptr); sarg::SetCste($$.leaf, true); }
    | '(' expression ')'              { BUILD_TREE(NK_PARENTHESISED_EXPRESSION_OR_SEARCH_CONDITION, nullptr);
                                        sarg::Copy($$.leaf, $2.leaf); }
    | IDENTIFIER '(' expression ')'   { BUILD_TREE(NK_FUNCTION_CALL, nullptr);
                                        sarg::AllConstant($$.leaf, $3.leaf); }
    ;

/* Conditions are grouped with braces, so that they never meet the
   parentheses of expressions. */
condition
    : condition AND condition         { BUILD_TREE(NK_AND, nullptr); sarg::AndOr($$.leaf, $1.leaf, $3.leaf); }
    | condition OR condition          { BUILD_TREE(NK_OR, nullptr); sarg::AndOr($$.leaf, $1.leaf, $3.leaf); }
    | NOT condition                   { BUILD_TREE(NK_NOT, nullptr); sarg::Not($$.leaf, $2.leaf); }
    | '{' condition '}'               { BUILD_TREE(NK_PARENTHESISED_EXPRESSION_OR_SEARCH_CONDITION, nullptr);
                                        sarg::Copy($$.leaf, $2.leaf); }
    | predicate                       { BUILD_TREE(NK_SEARCH_CONDITION_OF_ONE_PREDICATE, nullptr);
                                        sarg::Copy($$.leaf, $1.leaf); }
    ;

predicate
    : expression comparison expression
                                      { BUILD_TREE(NK_COMPARISON, nullptr);
                                        sarg::Comparison($$.leaf, $1.leaf, $2.leaf, $3.leaf); }
    | expression LIKE expression escape_opt
                                      { BUILD_TREE(NK_LIKE, nullptr);
                                        sarg::Like($$.leaf, $1.leaf, $3.leaf, $4.leaf, SARG_TRUE); }
    | expression NOT LIKE expression escape_opt
                                      { BUILD_TREE(NK_NOT_LIKE, nullptr);
                                        sarg::Like($$.leaf, $1.leaf, $4.leaf, $5.leaf, SARG_FALSE); }
    | expression BETWEEN expression AND expression
                                      { BUILD_TREE(NK_BETWEEN, nullptr);
                                        sarg::Between($$.leaf, $1.leaf, $3.leaf, $5.leaf, SARG_TRUE); }
    | expression IS NULL              { BUILD_TREE(NK_IS_NULL, nullptr); sarg::IsNull($$.leaf, $1.leaf, SARG_TRUE); }
    | expression IS NOT NULL          { BUILD_TREE(NK_IS_NOT_NULL, nullptr);
                                        sarg::IsNull($$.leaf, $1.leaf, SARG_FALSE); }
    | expression IN '(' expression_list ')'
                                      { BUILD_TREE(NK_IN_LIST, nullptr);
                                        sarg::InList($$.leaf, $1.leaf, $4.leaf, SARG_TRUE); }
    | EXISTS '(' expression ')'       { BUILD_TREE(NK_EXISTS, nullptr); sarg::Never($$.leaf, sarg::Cste($3.leaf)); }
    | expression OUTER_JOIN expression
                                      { BUILD_TREE(NK_OUTER_JOIN_BY_TOKEN_278, nullptr); sarg::OuterJoin($$.leaf); }
    ;

comparison
    : '='                             { BUILD_TREE(ABSTRACT, nullptr); sarg::SetOpe($$.leaf, true); }
    | '#'                             { BUILD_TREE(ABSTRACT, nullptr); sarg::SetOpe($$.leaf, false); }
    ;

escape_opt
    : %empty
    | ESCAPE expression               { BUILD_TREE(ABSTRACT, nullptr); }
    ;

expression_list
    : expression
    | expression_list ',' expression  { BUILD_LIST(ABSTRACT, "~2");
                                        sarg::AllConstant($$.leaf, $1.leaf, $3.leaf); }
    ;

%%

// Every token of the grammar has the code of the shared token table.
GANTRY_TOKEN_CODE(IDENTIFIER, TOKEN_IDENTIFIER); GANTRY_TOKEN_CODE(INTEGER, TOKEN_INTEGER);
GANTRY_TOKEN_CODE(STRING, TOKEN_STRING); GANTRY_TOKEN_CODE(VARIABLE, TOKEN_VARIABLE_418);
GANTRY_TOKEN_CODE(OUTER_JOIN, TOKEN_OUTER_JOIN_278); GANTRY_TOKEN_CODE(JUMP_EXPRESSION, TOKEN_JUMP_EXPRESSION);
GANTRY_TOKEN_CODE(JUMP_CONDITION, TOKEN_JUMP_CONDITION);
GANTRY_KEYWORD_CODE(BETWEEN); GANTRY_KEYWORD_CODE(AND); GANTRY_KEYWORD_CODE(NOT); GANTRY_KEYWORD_CODE(OR);
GANTRY_KEYWORD_CODE(CONFIRM); GANTRY_KEYWORD_CODE(DECLARE); GANTRY_KEYWORD_CODE(EXEC); GANTRY_KEYWORD_CODE(EXISTS);
GANTRY_KEYWORD_CODE(IN); GANTRY_KEYWORD_CODE(IS); GANTRY_KEYWORD_CODE(LIKE); GANTRY_KEYWORD_CODE(NULL);
GANTRY_KEYWORD_CODE(PRINT); GANTRY_KEYWORD_CODE(SELECT); GANTRY_KEYWORD_CODE(WHERE); GANTRY_KEYWORD_CODE(WITH);
GANTRY_KEYWORD_CODE(MANDATORY); GANTRY_KEYWORD_CODE(OPTIONAL); GANTRY_KEYWORD_CODE(ESCAPE);
