// Generated from libs/grammar/49x/tests/derive/base.y with the changes of libs/grammar/49x/tests/derive/changes.txt:
// edit those, not this file. The rule numbers are this grammar's.
%token A 258 B 259 C 260

%%

/* ---- rules 1-2: Start (rule 2 is the last of them) ---- */

start
    : first  /* 1 */
    | third  /* 2 */
    ;

/* ---- rules 3-3: First ---- */

first
    : A B                                               { Act(20); }  /* 3 */
    ;

/* ---- rules 4-5: Third (rules 4 and 5 end it) ---- */

third
    : C  /* 4 */
    | C C  /* 5 */
    ;

%%
