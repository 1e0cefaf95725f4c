// A grammar written as the engine's grammars are, to derive others from.
// This head comment is the base's own and does not pass to them.
%token A 258 B 259 C 260

%%

/* ---- rules 1-3: Start (rule 3 is the last of them) ---- */

start
    : first  /* 1 */
    | second  /* 2 */
    | third  /* 3 */
    ;

/* ---- rules 4-5: First ---- */

first
    : A                                                 { Act(1); }  /* 4 */
    | A B                                               { Act(2); }  /* 5 */
    ;

/* ---- rules 6-6: Second ---- */

second
    : B  /* 6 */
    ;

/* ---- rules 7-8: Third (rules 7 and 8 end it) ---- */

third
    : C  /* 7 */
    | C C  /* 8 */
    ;

%%
