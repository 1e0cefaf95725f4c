// Token codes shared by the lexers, the token kernel and the grammars: the
// code of every token a lexer returns, the class the kernel files it under
// (which leaf it becomes), and the keyword table that gives each keyword code
// its text.
//
// Keyword texts are upper case except "go" (410), the batch separator. A
// lexer returns a keyword code only for a word spelled like its text here
// (letter case aside); the restitution writes the keyword back from this
// table in the letter case it was typed in.
//
// Code 263 is the prefix operator PRIOR of the p23 dialect (PREFIX_263 of
// that grammar); it has a text so that restitution writes it back.
#pragma once

#include <cstdint>

// ---------------------------------------------------------------------------
// Codes without keyword text

inline constexpr int32_t TOKEN_END = 0;           // end of the text (also -1)
// TokenClassOf files 0 and -1 alike as EndOfText. Code that can receive tokens from a lexer as
// well as from the kernel has to test the class, or both values; comparing with one of them misses
// the other.
inline constexpr int32_t TOKEN_END_OF_TEXT = -1;  // what the kernel returns at the end

// Lexer errors, returned as codes.
inline constexpr int32_t LEXERR_NUL_BYTE = 32000;          // a NUL byte inside the text
// In the tests "a \x01 b" gives the name a and then this code for the 49x lexer. The scan helper
// ends there, so the b behind the byte is not read.
inline constexpr int32_t LEXERR_BAD_CHARACTER = 32001;     // a byte that starts no token
inline constexpr int32_t LEXERR_PREMATURE_END = 32002;     // the text ends inside a string, name or comment
// Not next to the other lexer errors, since 32003 and 32004 belong to the kernel; a range test
// over 32000-32002 misses it, so TokenClassOf names it by itself. The token's end counts as well:
// a one-byte token standing at column INT32_MAX is refused because the position after it is past
// the limit.
inline constexpr int32_t LEXERR_POSITION_TOO_FAR = 32005;  // a token at a row or column past INT32_MAX

// Failures of the token kernel's fetch.
inline constexpr int32_t NUCLEUS_PARSER_FETCH_FAILED = 32003;
// Both fetch failures lie between lexer errors but have a class of their own, KernelFailure. A
// lexer must not return them; the test EveryCodeIsOneTheKernelAllows fails if one does.
inline constexpr int32_t NUCLEUS_LIST_FETCH_FAILED = 32004;

// Token categories of the T-SQL dialects.
inline constexpr int32_t TOKEN_IDENTIFIER = 274;
// One token, unlike the T-SQL comparisons: the m60 test reads "a>=b" as '>' and '=' separately,
// while "a.x *= b.x" in s10 has this single code between the names. A grammar for these dialects
// has to join the two halves of a comparison itself.
inline constexpr int32_t TOKEN_OUTER_JOIN_278 = 278;  // *=
// The '=' must be looked at together with the byte after it: "b.y=*c.y" gives 279 even without
// blanks, not '=' followed by '*'.
inline constexpr int32_t TOKEN_OUTER_JOIN_279 = 279;  // =*
// Comments are returned as tokens, not skipped, so a caller that feeds a parser has to take them
// out of the stream. The text of a line comment stops before the line break: "-- c" is four bytes
// long.
inline constexpr int32_t TOKEN_COMMENT = 411;
// The token covers the name alone; the colon follows as its own token, so "retry :" gives 412 and
// then 58. A keyword keeps its code before a colon ("BEGIN:" gives 291, 58), and a colon on a
// later row leaves the name a plain 274. The class is Identifier, the same as for other names.
inline constexpr int32_t TOKEN_LABEL = 412;  // a name followed by ':'
// Digits without a fraction or exponent, in the T-SQL dialects and in p23 alike. In p23 "1..10"
// gives 413, 282, 413: a number must not take the first of two dots.
inline constexpr int32_t TOKEN_INTEGER = 413;
// The digits may be absent: "0x 12" gives this code for "0x" and then 413 for 12.
inline constexpr int32_t TOKEN_HEX_CONSTANT = 414;  // 0x1F
// The m60 test gives this code for 1.5, .5 and 2e3.
inline constexpr int32_t TOKEN_NUMBER_415 = 415;    // decimal or floating-point number
// The code depends on the dialect: m60 gives it for $12.50 and $3, p23 for 1.5 and 2E3. Code that
// needs the kind of number must therefore know which lexer made the token. Both uses have class
// Constant, whose leaf keeps the token's text.
inline constexpr int32_t TOKEN_NUMBER_416 = 416;    // money constant ($12.50)
// The quotes and any doubled quotes inside stay in the token's text, so 'it''s' is reported as
// typed. In s10 a text in double quotes is a string too, but in p23 "Mixed Name" is a name with
// code 274. The class is QuotedString, not Constant.
inline constexpr int32_t TOKEN_STRING = 417;        // quoted string
// Needs a name directly after the sign. In "@ x" the sign stands alone and comes back as its own
// character, 64, followed by the name; p23 reads "t@remote" as name, 64, name.
inline constexpr int32_t TOKEN_VARIABLE_418 = 418;  // @local
// Filed as Identifier together with 418. Because the kinds share a class, a caller that must tell
// a local variable from a global one needs the code or the text.
inline constexpr int32_t TOKEN_VARIABLE_419 = 419;  // @@global

// Parser jumps: queued by callers, never returned by a lexer.
inline constexpr int32_t TOKEN_JUMP_EXPRESSION = 407;
// The three jump codes fall inside the keyword range 258-636 but have no keyword text, so
// KeywordText gives nullptr for them. A range test alone would take them for keywords;
// TokenClassOf files them as ParserJump.
inline constexpr int32_t TOKEN_JUMP_CONDITION = 408;
inline constexpr int32_t TOKEN_JUMP_SELECT = 409;

// Token categories of the p23 dialect (multi-character operators).
inline constexpr int32_t TOKEN_PREFIX_263 = 263;       // PRIOR (a keyword leaf)
// Two characters, one token. In the T-SQL dialects, by contrast, a colon after a name on its row
// makes that name a label.
inline constexpr int32_t TOKEN_ASSIGN_267 = 267;       // :=
inline constexpr int32_t TOKEN_ASSOCIATE_268 = 268;    // =>
// Opens a p23 label: "<<lbl>>" gives 269, 274, 271. The name between the marks is a plain
// identifier, since 412 belongs to the T-SQL form with a colon.
inline constexpr int32_t TOKEN_LABEL_OPEN_269 = 269;   // <<
inline constexpr int32_t TOKEN_OPERATOR_270 = 270;     // ||
inline constexpr int32_t TOKEN_LABEL_CLOSE_271 = 271;  // >>
// The pair must be tried before the single '*', or "2 ** 3" would come out as two tokens of code
// 42.
inline constexpr int32_t TOKEN_OPERATOR_272 = 272;     // **
// Four spellings share this code, so the code alone cannot say which one was typed. The class is
// Constant, whose leaf holds the token text, and that text is what keeps "^=" from turning into
// "<>".
inline constexpr int32_t TOKEN_COMPARE_273 = 273;      // != <> ^= ~=
inline constexpr int32_t TOKEN_COMPARE_275 = 275;      // <=
// The comparison codes are not contiguous: 274 between 273 and 275 is TOKEN_IDENTIFIER. A range
// test over 273-276 would take names for operators. A single '<' or '>' has no code here and comes
// back as its character.
inline constexpr int32_t TOKEN_COMPARE_276 = 276;      // >=
inline constexpr int32_t TOKEN_RANGE_282 = 282;        // ..

// ---------------------------------------------------------------------------
// Keyword codes

inline constexpr int32_t KW_BETWEEN = 258;
inline constexpr int32_t KW_AND = 259;
inline constexpr int32_t KW_ELSE = 260;
inline constexpr int32_t KW_NOT = 261;
inline constexpr int32_t KW_OR = 262;
// The same value as TOKEN_PREFIX_263, so a switch cannot have a case for both names. TokenClassOf
// files it as Keyword with the rest of 258-265.
inline constexpr int32_t KW_PRIOR = 263;
// Not returned by s10: the test text "case when a then b" gives five names there. A code in this
// list therefore does not mean that each dialect reserves the word.
inline constexpr int32_t KW_THEN = 264;
// Last code of the first keyword run, 258-265. The next run starts at 284; the codes between hold
// operators, names and outer joins, and 266, 280, 281 and 283 are refused.
inline constexpr int32_t KW_UNION = 265;
// First code of the longest unbroken run before the jumps, 284 to 406, which holds 123 keywords.
inline constexpr int32_t KW_ADD = 284;
inline constexpr int32_t KW_ALL = 285;
inline constexpr int32_t KW_ALTER = 286;
inline constexpr int32_t KW_ANY = 287;
inline constexpr int32_t KW_AS = 288;
inline constexpr int32_t KW_ASC = 289;
inline constexpr int32_t KW_AVG = 290;
inline constexpr int32_t KW_BEGIN = 291;
inline constexpr int32_t KW_BREAK = 292;
inline constexpr int32_t KW_BROWSE = 293;
inline constexpr int32_t KW_BULK = 294;
inline constexpr int32_t KW_BY = 295;
inline constexpr int32_t KW_CHAR_CONVERT = 296;
inline constexpr int32_t KW_CHECKPOINT = 297;
inline constexpr int32_t KW_CLUSTERED = 298;
inline constexpr int32_t KW_COMMIT = 299;
inline constexpr int32_t KW_COMPUTE = 300;
inline constexpr int32_t KW_CONFIRM = 301;
inline constexpr int32_t KW_CONTINUE = 302;
inline constexpr int32_t KW_CONTROLROW = 303;
inline constexpr int32_t KW_CONVERT = 304;
inline constexpr int32_t KW_COUNT = 305;
inline constexpr int32_t KW_CREATE = 306;
inline constexpr int32_t KW_DATABASE = 307;
inline constexpr int32_t KW_DBCC = 308;
inline constexpr int32_t KW_DECLARE = 309;
inline constexpr int32_t KW_DEFAULT = 310;
inline constexpr int32_t KW_DELETE = 311;
inline constexpr int32_t KW_DESC = 312;
inline constexpr int32_t KW_DISK = 313;
inline constexpr int32_t KW_DISTINCT = 314;
inline constexpr int32_t KW_DROP = 315;
inline constexpr int32_t KW_DUMMY = 316;
inline constexpr int32_t KW_DUMP = 317;
// The word END in the source, not the end of the text, which is TOKEN_END (0).
inline constexpr int32_t KW_END = 318;
inline constexpr int32_t KW_ERRLVL = 319;
inline constexpr int32_t KW_ERROREXIT = 320;
inline constexpr int32_t KW_EXCEPT = 321;
inline constexpr int32_t KW_EXEC = 322;
// EXEC and EXECUTE have codes of their own, as have PROC and PROCEDURE, or TRAN and TRANSACTION.
// The restitution writes the table's text back, so one shared code would turn the short form into
// the long one or the reverse. A grammar that treats the two forms alike has to accept both codes.
inline constexpr int32_t KW_EXECUTE = 323;
inline constexpr int32_t KW_EXISTS = 324;
inline constexpr int32_t KW_EXIT = 325;
inline constexpr int32_t KW_FILLFACTOR = 326;
inline constexpr int32_t KW_FOR = 327;
inline constexpr int32_t KW_FROM = 328;
inline constexpr int32_t KW_GOTO = 329;
inline constexpr int32_t KW_GRANT = 330;
inline constexpr int32_t KW_GROUP = 331;
inline constexpr int32_t KW_HAVING = 332;
inline constexpr int32_t KW_HOLDLOCK = 333;
inline constexpr int32_t KW_IF = 334;
inline constexpr int32_t KW_IN = 335;
inline constexpr int32_t KW_INDEX = 336;
inline constexpr int32_t KW_INSERT = 337;
inline constexpr int32_t KW_INTERSECT = 338;
inline constexpr int32_t KW_INTO = 339;
inline constexpr int32_t KW_IS = 340;
inline constexpr int32_t KW_KILL = 341;
inline constexpr int32_t KW_LIKE = 342;
inline constexpr int32_t KW_LINENO = 343;
inline constexpr int32_t KW_LOAD = 344;
inline constexpr int32_t KW_MAX = 345;
inline constexpr int32_t KW_MIN = 346;
inline constexpr int32_t KW_MIRROREXIT = 347;
inline constexpr int32_t KW_NONCLUSTERED = 348;
inline constexpr int32_t KW_NULL = 349;
inline constexpr int32_t KW_OFF = 350;
inline constexpr int32_t KW_OFFSETS = 351;
inline constexpr int32_t KW_ON = 352;
inline constexpr int32_t KW_ONCE = 353;
inline constexpr int32_t KW_ORDER = 354;
inline constexpr int32_t KW_OVER = 355;
inline constexpr int32_t KW_PERM = 356;
inline constexpr int32_t KW_PERMANENT = 357;
// The tests expect a plain name for the word plan from m60, s10 and p23, although the code and its
// text exist. Which words a lexer reserves is decided by its keyword set, not by this list.
inline constexpr int32_t KW_PLAN = 358;
inline constexpr int32_t KW_PREPARE = 359;
inline constexpr int32_t KW_PRINT = 360;
inline constexpr int32_t KW_PROC = 361;
inline constexpr int32_t KW_PROCEDURE = 362;
inline constexpr int32_t KW_PROCESSEXIT = 363;
inline constexpr int32_t KW_PUBLIC = 364;
inline constexpr int32_t KW_RAISERROR = 365;
inline constexpr int32_t KW_READTEXT = 366;
inline constexpr int32_t KW_RECONFIGURE = 367;
inline constexpr int32_t KW_RETURN = 368;
inline constexpr int32_t KW_REVOKE = 369;
inline constexpr int32_t KW_ROLLBACK = 370;
// The bare word only. "@@rowcount" is taken as a whole and comes back as 419.
inline constexpr int32_t KW_ROWCOUNT = 371;
inline constexpr int32_t KW_RULE = 372;
inline constexpr int32_t KW_SAVE = 373;
inline constexpr int32_t KW_SELECT = 374;
inline constexpr int32_t KW_SET = 375;
inline constexpr int32_t KW_SETUSER = 376;
inline constexpr int32_t KW_SHUTDOWN = 377;
inline constexpr int32_t KW_STATISTICS = 378;
inline constexpr int32_t KW_SUM = 379;
inline constexpr int32_t KW_SYB_TERMINATE = 380;
inline constexpr int32_t KW_TABLE = 381;
inline constexpr int32_t KW_TEMP = 382;
inline constexpr int32_t KW_TEMPORARY = 383;
inline constexpr int32_t KW_TEXTSIZE = 384;
inline constexpr int32_t KW_TO = 385;
inline constexpr int32_t KW_TRAN = 386;
inline constexpr int32_t KW_TRANSACTION = 387;
inline constexpr int32_t KW_TRIGGER = 388;
// Words are matched whole: TRUNCATE_ONLY in the s10 test is a name and does not give this code
// followed by a rest.
inline constexpr int32_t KW_TRUNCATE = 389;
inline constexpr int32_t KW_TSEQUAL = 390;
inline constexpr int32_t KW_UNIQUE = 391;
inline constexpr int32_t KW_UPDATE = 392;
inline constexpr int32_t KW_USE = 393;
inline constexpr int32_t KW_USING = 394;
inline constexpr int32_t KW_VALUES = 395;
inline constexpr int32_t KW_VIEW = 396;
inline constexpr int32_t KW_WAITFOR = 397;
inline constexpr int32_t KW_WHERE = 398;
inline constexpr int32_t KW_WHILE = 399;
inline constexpr int32_t KW_WITH = 400;
inline constexpr int32_t KW_WRITETEXT = 401;
inline constexpr int32_t KW_CARTOUCHE = 402;
inline constexpr int32_t KW_MANDATORY = 403;
// The META words, like CARTOUCHE and CONFIRM, are ordinary words to the lexer: s10 returns their
// codes by spelling alone, with no special mode to switch on.
inline constexpr int32_t KW_META_BEGIN = 404;
inline constexpr int32_t KW_META_END = 405;
// Last code before the parser jumps. A new keyword cannot be added at 407, which is already
// TOKEN_JUMP_EXPRESSION.
inline constexpr int32_t KW_OPTIONAL = 406;
// Returned only when matching is switched on and the word stands alone on its row, blanks aside.
// With matching on, "exec go" and "go x" both give names, and "go :" gives a label; with it off, a
// lone go is a name as well. Its text is the one in lower case, so comparisons with the table must
// ignore case. It stands by itself between the jumps and the token categories.
inline constexpr int32_t KW_GO = 410;
// First code of the last keyword run, 420 to 636, after the token categories 411-419.
inline constexpr int32_t KW_ARITH_OVERFLOW = 420;
inline constexpr int32_t KW_AT = 421;
inline constexpr int32_t KW_AUTHORIZATION = 422;
inline constexpr int32_t KW_CASCADE = 423;
inline constexpr int32_t KW_CHECK = 424;
// 49x returns this word but gives names for open, fetch and deallocate, so the cursor words cannot
// be treated as one group across dialects.
inline constexpr int32_t KW_CLOSE = 425;
inline constexpr int32_t KW_CONSTRAINT = 426;
inline constexpr int32_t KW_CURRENT = 427;
inline constexpr int32_t KW_CURSOR = 428;
inline constexpr int32_t KW_DEALLOCATE = 429;
inline constexpr int32_t KW_DOUBLE = 430;
inline constexpr int32_t KW_ENDTRAN = 431;
inline constexpr int32_t KW_ERRORDATA = 432;
inline constexpr int32_t KW_ESCAPE = 433;
inline constexpr int32_t KW_FETCH = 434;
inline constexpr int32_t KW_FOREIGN = 435;
inline constexpr int32_t KW_IDENTITY = 436;
inline constexpr int32_t KW_IDENTITY_INSERT = 437;
inline constexpr int32_t KW_ISOLATION = 438;
inline constexpr int32_t KW_KEY = 439;
inline constexpr int32_t KW_LEVEL = 440;
inline constexpr int32_t KW_MIRROR = 441;
inline constexpr int32_t KW_NATIONAL = 442;
inline constexpr int32_t KW_NOHOLDLOCK = 443;
inline constexpr int32_t KW_NUMERIC_TRUNCATION = 444;
inline constexpr int32_t KW_OF = 445;
inline constexpr int32_t KW_ONLY = 446;
inline constexpr int32_t KW_OPEN = 447;
inline constexpr int32_t KW_OPTION = 448;
inline constexpr int32_t KW_PRECISION = 449;
inline constexpr int32_t KW_PRIMARY = 450;
inline constexpr int32_t KW_PRIVILEGES = 451;
inline constexpr int32_t KW_READ = 452;
inline constexpr int32_t KW_REFERENCES = 453;
inline constexpr int32_t KW_REPLACE = 454;
inline constexpr int32_t KW_ROLE = 455;
inline constexpr int32_t KW_ROWS = 456;
inline constexpr int32_t KW_SCHEMA = 457;
inline constexpr int32_t KW_SHARED = 458;
inline constexpr int32_t KW_SOME = 459;
inline constexpr int32_t KW_STRIPE = 460;
inline constexpr int32_t KW_SYB_IDENTITY = 461;
inline constexpr int32_t KW_SYB_RESTREE = 462;
inline constexpr int32_t KW_USER = 463;
inline constexpr int32_t KW_USER_OPTION = 464;
inline constexpr int32_t KW_VARYING = 465;
inline constexpr int32_t KW_WORK = 466;
inline constexpr int32_t KW_MAX_ROWS_PER_PAGE = 467;
inline constexpr int32_t KW_ONLINE = 468;
// A keyword for s10 and 49x, a name for m60.
inline constexpr int32_t KW_PARTITION = 469;
// The highest code the s10 grammar has a terminal for. Words with codes above it, such as NULLIF
// (481) or CURRENT_USER (476), come back as names from s10, while m60 returns those codes. The
// limit is not the whole rule: THEN, at 264, is a name in s10 too.
inline constexpr int32_t KW_UNPARTITION = 470;
inline constexpr int32_t KW_CASE = 471;
inline constexpr int32_t KW_COALESCE = 472;
inline constexpr int32_t KW_CURRENT_DATE = 473;
inline constexpr int32_t KW_CURRENT_TIME = 474;
inline constexpr int32_t KW_CURRENT_TIMESTAMP = 475;
inline constexpr int32_t KW_CURRENT_USER = 476;
inline constexpr int32_t KW_FLOPPY = 477;
inline constexpr int32_t KW_IDENTITYCOL = 478;
inline constexpr int32_t KW_INSENSITIVE = 479;
inline constexpr int32_t KW_NOCHECK = 480;
inline constexpr int32_t KW_NULLIF = 481;
inline constexpr int32_t KW_PIPE = 482;
inline constexpr int32_t KW_REPEATABLE = 483;
inline constexpr int32_t KW_REPLICATION = 484;
inline constexpr int32_t KW_SCROLL = 485;
inline constexpr int32_t KW_SERIALIZABLE = 486;
inline constexpr int32_t KW_SESSION_USER = 487;
inline constexpr int32_t KW_SYSTEM_USER = 488;
inline constexpr int32_t KW_TAPE = 489;
inline constexpr int32_t KW_UPDATETEXT = 490;
inline constexpr int32_t KW_WHEN = 491;
inline constexpr int32_t KW_CROSS = 492;
inline constexpr int32_t KW_DISTRIBUTED = 493;
inline constexpr int32_t KW_FULL = 494;
inline constexpr int32_t KW_INNER = 495;
inline constexpr int32_t KW_JOIN = 496;
inline constexpr int32_t KW_LEFT = 497;
inline constexpr int32_t KW_OUTER = 498;
inline constexpr int32_t KW_RESTRICT = 499;
// "select plan, right from t" shows the difference between dialects: m60 gives this code for
// right, s10 gives 274, and 49x follows s10.
inline constexpr int32_t KW_RIGHT = 500;
inline constexpr int32_t KW_ACCESS = 501;
inline constexpr int32_t KW_AUDIT = 502;
inline constexpr int32_t KW_CHAR = 503;
inline constexpr int32_t KW_CLUSTER = 504;
inline constexpr int32_t KW_COLUMN = 505;
// The word COMMENT in the source. The text of a comment is TOKEN_COMMENT (411), which has another
// class.
inline constexpr int32_t KW_COMMENT = 506;
inline constexpr int32_t KW_COMPRESS = 507;
// Clauses of several words stay separate tokens: "connect by prior" in p23 gives 508, 295, 263.
// The grammar puts them together.
inline constexpr int32_t KW_CONNECT = 508;
inline constexpr int32_t KW_DATE = 509;
inline constexpr int32_t KW_DECIMAL = 510;
// Out of alphabetical order between DECIMAL and EXCLUSIVE. The table is ordered by code, so a
// binary search by text over it would miss words.
inline constexpr int32_t KW_COMMITTED = 511;
inline constexpr int32_t KW_EXCLUSIVE = 512;
inline constexpr int32_t KW_FILE = 513;
inline constexpr int32_t KW_FLOAT = 514;
inline constexpr int32_t KW_IDENTIFIED = 515;
inline constexpr int32_t KW_IMMEDIATE = 516;
inline constexpr int32_t KW_INCREMENT = 517;
inline constexpr int32_t KW_INITIAL = 518;
// The type name INTEGER; a number made of digits is TOKEN_INTEGER (413).
inline constexpr int32_t KW_INTEGER = 519;
inline constexpr int32_t KW_LOCK = 520;
inline constexpr int32_t KW_LONG = 521;
inline constexpr int32_t KW_MAXEXTENTS = 522;
inline constexpr int32_t KW_MINUS = 523;
inline constexpr int32_t KW_MODE = 524;
inline constexpr int32_t KW_MODIFY = 525;
inline constexpr int32_t KW_NOAUDIT = 526;
inline constexpr int32_t KW_NOCOMPRESS = 527;
inline constexpr int32_t KW_NOWAIT = 528;
inline constexpr int32_t KW_NUMBER = 529;
inline constexpr int32_t KW_OFFLINE = 530;
inline constexpr int32_t KW_PCTFREE = 531;
inline constexpr int32_t KW_RAW = 532;
inline constexpr int32_t KW_RENAME = 533;
inline constexpr int32_t KW_RESOURCE = 534;
inline constexpr int32_t KW_ROW = 535;
inline constexpr int32_t KW_ROWID = 536;
inline constexpr int32_t KW_ROWLABEL = 537;
inline constexpr int32_t KW_ROWNUM = 538;
inline constexpr int32_t KW_SEGMENT = 539;
inline constexpr int32_t KW_SESSION = 540;
inline constexpr int32_t KW_SHARE = 541;
inline constexpr int32_t KW_SIZE = 542;
inline constexpr int32_t KW_SMALLINT = 543;
inline constexpr int32_t KW_START = 544;
inline constexpr int32_t KW_SUCCESSFUL = 545;
inline constexpr int32_t KW_SYNONYM = 546;
inline constexpr int32_t KW_SYSDATE = 547;
inline constexpr int32_t KW_UID = 548;
inline constexpr int32_t KW_VALIDATE = 549;
inline constexpr int32_t KW_VARCHAR = 550;
inline constexpr int32_t KW_VARCHAR2 = 551;
inline constexpr int32_t KW_WHENEVER = 552;
inline constexpr int32_t KW_ABORT = 553;
inline constexpr int32_t KW_ACCEPT = 554;
inline constexpr int32_t KW_ARRAY = 555;
inline constexpr int32_t KW_ARRAYLEN = 556;
inline constexpr int32_t KW_ASSERT = 557;
inline constexpr int32_t KW_ASSIGN = 558;
inline constexpr int32_t KW_BASE_TABLE = 559;
inline constexpr int32_t KW_BINARY_INTEGER = 560;
inline constexpr int32_t KW_BODY = 561;
inline constexpr int32_t KW_BOOLEAN = 562;
inline constexpr int32_t KW_CHAR_BASE = 563;
inline constexpr int32_t KW_CLUSTERS = 564;
inline constexpr int32_t KW_COLAUTH = 565;
inline constexpr int32_t KW_CONSTANT = 566;
inline constexpr int32_t KW_CRASH = 567;
inline constexpr int32_t KW_CURRVAL = 568;
// Spelled with the underscore, and distinct from DATABASE (307). The spelling decides the code, so
// neither word may be mapped to the other.
inline constexpr int32_t KW_DATA_BASE = 569;
inline constexpr int32_t KW_DBA = 570;
inline constexpr int32_t KW_DEBUGOFF = 571;
inline constexpr int32_t KW_DEBUGON = 572;
inline constexpr int32_t KW_DEFINITION = 573;
inline constexpr int32_t KW_DELAY = 574;
inline constexpr int32_t KW_DELTA = 575;
inline constexpr int32_t KW_DIGITS = 576;
inline constexpr int32_t KW_DISPOSE = 577;
inline constexpr int32_t KW_DO = 578;
inline constexpr int32_t KW_ELSIF = 579;
inline constexpr int32_t KW_ENTRY = 580;
inline constexpr int32_t KW_EXCEPTION = 581;
inline constexpr int32_t KW_EXCEPTION_INIT = 582;
inline constexpr int32_t KW_FALSE = 583;
inline constexpr int32_t KW_FORM = 584;
inline constexpr int32_t KW_FUNCTION = 585;
inline constexpr int32_t KW_GENERIC = 586;
inline constexpr int32_t KW_INDEXES = 587;
inline constexpr int32_t KW_INDICATOR = 588;
inline constexpr int32_t KW_INTERFACE = 589;
inline constexpr int32_t KW_LIMITED = 590;
inline constexpr int32_t KW_LOOP = 591;
inline constexpr int32_t KW_MLSLABEL = 592;
inline constexpr int32_t KW_MOD = 593;
inline constexpr int32_t KW_NATURAL = 594;
inline constexpr int32_t KW_NATURALN = 595;
inline constexpr int32_t KW_NEW = 596;
inline constexpr int32_t KW_NEXTVAL = 597;
inline constexpr int32_t KW_NUMBER_BASE = 598;
inline constexpr int32_t KW_OTHERS = 599;
inline constexpr int32_t KW_OUT = 600;
inline constexpr int32_t KW_PACKAGE = 601;
inline constexpr int32_t KW_PLS_INTEGER = 602;
inline constexpr int32_t KW_POSITIVE = 603;
inline constexpr int32_t KW_POSITIVEN = 604;
inline constexpr int32_t KW_PRAGMA = 605;
inline constexpr int32_t KW_PRIVATE = 606;
inline constexpr int32_t KW_RAISE = 607;
inline constexpr int32_t KW_RANGE = 608;
inline constexpr int32_t KW_REAL = 609;
inline constexpr int32_t KW_RECORD = 610;
inline constexpr int32_t KW_REF = 611;
inline constexpr int32_t KW_RELEASE = 612;
inline constexpr int32_t KW_REMR = 613;
inline constexpr int32_t KW_RENAMES = 614;
inline constexpr int32_t KW_REVERSE = 615;
inline constexpr int32_t KW_ROWTYPE = 616;
inline constexpr int32_t KW_RUN = 617;
inline constexpr int32_t KW_SAVEPOINT = 618;
inline constexpr int32_t KW_SEPARATE = 619;
inline constexpr int32_t KW_SPACE = 620;
inline constexpr int32_t KW_SQL = 621;
inline constexpr int32_t KW_SQLCODE = 622;
inline constexpr int32_t KW_SQLERRM = 623;
inline constexpr int32_t KW_STATEMENT = 624;
inline constexpr int32_t KW_STDDEV = 625;
inline constexpr int32_t KW_SUBTYPE = 626;
inline constexpr int32_t KW_TABAUTH = 627;
inline constexpr int32_t KW_TABLES = 628;
inline constexpr int32_t KW_TASK = 629;
inline constexpr int32_t KW_TERMINATE = 630;
inline constexpr int32_t KW_TRUE = 631;
inline constexpr int32_t KW_TYPE = 632;
inline constexpr int32_t KW_VARIANCE = 633;
inline constexpr int32_t KW_VIEWS = 634;
inline constexpr int32_t KW_WRITE = 635;
// The highest keyword code. A keyword added after it needs a row at the end of kKeywordTexts, a
// higher KEYWORD_LAST_CODE and KEYWORD_COUNT, and a higher bound in TokenClassOf, which has 636
// written out. Without the last change the new code would be classed as Refused although it had a
// text.
inline constexpr int32_t KW_XOR = 636;

// The base of the table's index: code 374 is found at 374 - 258 = 116, which holds "SELECT".
inline constexpr int32_t KEYWORD_FIRST_CODE = 258;
// Inclusive, so a loop over the codes runs with <=, and the table needs 636 - 258 + 1 = 379
// entries.
inline constexpr int32_t KEYWORD_LAST_CODE = 636;
// The four keyword runs hold 8 + 123 + 1 + 217 = 349 codes. The other 30 of the 379 entries are
// nullptr: 18 for 266-283, 3 for 407-409 and 9 for 411-419. This count is no loop bound for the
// table.
inline constexpr int32_t KEYWORD_COUNT = 349;  // codes that have a text

// Text of keyword code KEYWORD_FIRST_CODE + i, or nullptr for a code without text.
inline constexpr const char* const kKeywordTexts[KEYWORD_LAST_CODE - KEYWORD_FIRST_CODE + 1] = {
    "BETWEEN",             // 258
    "AND",                 // 259
    "ELSE",                // 260
    "NOT",                 // 261
    "OR",                  // 262
    "PRIOR",               // 263
    "THEN",                // 264
    "UNION",               // 265
    nullptr,               // 266
    nullptr,               // 267
    nullptr,               // 268
    nullptr,               // 269
    nullptr,               // 270
    nullptr,               // 271
    nullptr,               // 272
    nullptr,               // 273
    nullptr,               // 274
    nullptr,               // 275
    nullptr,               // 276
    nullptr,               // 277
    nullptr,               // 278
    nullptr,               // 279
    nullptr,               // 280
    nullptr,               // 281
    nullptr,               // 282
    nullptr,               // 283
    "ADD",                 // 284
    "ALL",                 // 285
    "ALTER",               // 286
    "ANY",                 // 287
    "AS",                  // 288
    "ASC",                 // 289
    "AVG",                 // 290
    "BEGIN",               // 291
    "BREAK",               // 292
    "BROWSE",              // 293
    "BULK",                // 294
    "BY",                  // 295
    "CHAR_CONVERT",        // 296
    "CHECKPOINT",          // 297
    "CLUSTERED",           // 298
    "COMMIT",              // 299
    "COMPUTE",             // 300
    "CONFIRM",             // 301
    "CONTINUE",            // 302
    "CONTROLROW",          // 303
    "CONVERT",             // 304
    "COUNT",               // 305
    "CREATE",              // 306
    "DATABASE",            // 307
    "DBCC",                // 308
    "DECLARE",             // 309
    "DEFAULT",             // 310
    "DELETE",              // 311
    "DESC",                // 312
    "DISK",                // 313
    "DISTINCT",            // 314
    "DROP",                // 315
    "DUMMY",               // 316
    "DUMP",                // 317
    "END",                 // 318
    "ERRLVL",              // 319
    "ERROREXIT",           // 320
    "EXCEPT",              // 321
    "EXEC",                // 322
    "EXECUTE",             // 323
    "EXISTS",              // 324
    "EXIT",                // 325
    "FILLFACTOR",          // 326
    "FOR",                 // 327
    "FROM",                // 328
    "GOTO",                // 329
    "GRANT",               // 330
    "GROUP",               // 331
    "HAVING",              // 332
    "HOLDLOCK",            // 333
    "IF",                  // 334
    "IN",                  // 335
    "INDEX",               // 336
    "INSERT",              // 337
    "INTERSECT",           // 338
    "INTO",                // 339
    "IS",                  // 340
    "KILL",                // 341
    "LIKE",                // 342
    "LINENO",              // 343
    "LOAD",                // 344
    "MAX",                 // 345
    "MIN",                 // 346
    "MIRROREXIT",          // 347
    "NONCLUSTERED",        // 348
    "NULL",                // 349
    "OFF",                 // 350
    "OFFSETS",             // 351
    "ON",                  // 352
    "ONCE",                // 353
    "ORDER",               // 354
    "OVER",                // 355
    "PERM",                // 356
    "PERMANENT",           // 357
    "PLAN",                // 358
    "PREPARE",             // 359
    "PRINT",               // 360
    "PROC",                // 361
    "PROCEDURE",           // 362
    "PROCESSEXIT",         // 363
    "PUBLIC",              // 364
    "RAISERROR",           // 365
    "READTEXT",            // 366
    "RECONFIGURE",         // 367
    "RETURN",              // 368
    "REVOKE",              // 369
    "ROLLBACK",            // 370
    "ROWCOUNT",            // 371
    "RULE",                // 372
    "SAVE",                // 373
    "SELECT",              // 374
    "SET",                 // 375
    "SETUSER",             // 376
    "SHUTDOWN",            // 377
    "STATISTICS",          // 378
    "SUM",                 // 379
    "SYB_TERMINATE",       // 380
    "TABLE",               // 381
    "TEMP",                // 382
    "TEMPORARY",           // 383
    "TEXTSIZE",            // 384
    "TO",                  // 385
    "TRAN",                // 386
    "TRANSACTION",         // 387
    "TRIGGER",             // 388
    "TRUNCATE",            // 389
    "TSEQUAL",             // 390
    "UNIQUE",              // 391
    "UPDATE",              // 392
    "USE",                 // 393
    "USING",               // 394
    "VALUES",              // 395
    "VIEW",                // 396
    "WAITFOR",             // 397
    "WHERE",               // 398
    "WHILE",               // 399
    "WITH",                // 400
    "WRITETEXT",           // 401
    "CARTOUCHE",           // 402
    "MANDATORY",           // 403
    "META_BEGIN",          // 404
    "META_END",            // 405
    "OPTIONAL",            // 406
    nullptr,               // 407
    nullptr,               // 408
    nullptr,               // 409
    "go",                  // 410
    nullptr,               // 411
    nullptr,               // 412
    nullptr,               // 413
    nullptr,               // 414
    nullptr,               // 415
    nullptr,               // 416
    nullptr,               // 417
    nullptr,               // 418
    nullptr,               // 419
    "ARITH_OVERFLOW",      // 420
    "AT",                  // 421
    "AUTHORIZATION",       // 422
    "CASCADE",             // 423
    "CHECK",               // 424
    "CLOSE",               // 425
    "CONSTRAINT",          // 426
    "CURRENT",             // 427
    "CURSOR",              // 428
    "DEALLOCATE",          // 429
    "DOUBLE",              // 430
    "ENDTRAN",             // 431
    "ERRORDATA",           // 432
    "ESCAPE",              // 433
    "FETCH",               // 434
    "FOREIGN",             // 435
    "IDENTITY",            // 436
    "IDENTITY_INSERT",     // 437
    "ISOLATION",           // 438
    "KEY",                 // 439
    "LEVEL",               // 440
    "MIRROR",              // 441
    "NATIONAL",            // 442
    "NOHOLDLOCK",          // 443
    "NUMERIC_TRUNCATION",  // 444
    "OF",                  // 445
    "ONLY",                // 446
    "OPEN",                // 447
    "OPTION",              // 448
    "PRECISION",           // 449
    "PRIMARY",             // 450
    "PRIVILEGES",          // 451
    "READ",                // 452
    "REFERENCES",          // 453
    "REPLACE",             // 454
    "ROLE",                // 455
    "ROWS",                // 456
    "SCHEMA",              // 457
    "SHARED",              // 458
    "SOME",                // 459
    "STRIPE",              // 460
    "SYB_IDENTITY",        // 461
    "SYB_RESTREE",         // 462
    "USER",                // 463
    "USER_OPTION",         // 464
    "VARYING",             // 465
    "WORK",                // 466
    "MAX_ROWS_PER_PAGE",   // 467
    "ONLINE",              // 468
    "PARTITION",           // 469
    "UNPARTITION",         // 470
    "CASE",                // 471
    "COALESCE",            // 472
    "CURRENT_DATE",        // 473
    "CURRENT_TIME",        // 474
    "CURRENT_TIMESTAMP",   // 475
    "CURRENT_USER",        // 476
    "FLOPPY",              // 477
    "IDENTITYCOL",         // 478
    "INSENSITIVE",         // 479
    "NOCHECK",             // 480
    "NULLIF",              // 481
    "PIPE",                // 482
    "REPEATABLE",          // 483
    "REPLICATION",         // 484
    "SCROLL",              // 485
    "SERIALIZABLE",        // 486
    "SESSION_USER",        // 487
    "SYSTEM_USER",         // 488
    "TAPE",                // 489
    "UPDATETEXT",          // 490
    "WHEN",                // 491
    "CROSS",               // 492
    "DISTRIBUTED",         // 493
    "FULL",                // 494
    "INNER",               // 495
    "JOIN",                // 496
    "LEFT",                // 497
    "OUTER",               // 498
    "RESTRICT",            // 499
    "RIGHT",               // 500
    "ACCESS",              // 501
    "AUDIT",               // 502
    "CHAR",                // 503
    "CLUSTER",             // 504
    "COLUMN",              // 505
    "COMMENT",             // 506
    "COMPRESS",            // 507
    "CONNECT",             // 508
    "DATE",                // 509
    "DECIMAL",             // 510
    "COMMITTED",           // 511
    "EXCLUSIVE",           // 512
    "FILE",                // 513
    "FLOAT",               // 514
    "IDENTIFIED",          // 515
    "IMMEDIATE",           // 516
    "INCREMENT",           // 517
    "INITIAL",             // 518
    "INTEGER",             // 519
    "LOCK",                // 520
    "LONG",                // 521
    "MAXEXTENTS",          // 522
    "MINUS",               // 523
    "MODE",                // 524
    "MODIFY",              // 525
    "NOAUDIT",             // 526
    "NOCOMPRESS",          // 527
    "NOWAIT",              // 528
    "NUMBER",              // 529
    "OFFLINE",             // 530
    "PCTFREE",             // 531
    "RAW",                 // 532
    "RENAME",              // 533
    "RESOURCE",            // 534
    "ROW",                 // 535
    "ROWID",               // 536
    "ROWLABEL",            // 537
    "ROWNUM",              // 538
    "SEGMENT",             // 539
    "SESSION",             // 540
    "SHARE",               // 541
    "SIZE",                // 542
    "SMALLINT",            // 543
    "START",               // 544
    "SUCCESSFUL",          // 545
    "SYNONYM",             // 546
    "SYSDATE",             // 547
    "UID",                 // 548
    "VALIDATE",            // 549
    "VARCHAR",             // 550
    "VARCHAR2",            // 551
    "WHENEVER",            // 552
    "ABORT",               // 553
    "ACCEPT",              // 554
    "ARRAY",               // 555
    "ARRAYLEN",            // 556
    "ASSERT",              // 557
    "ASSIGN",              // 558
    "BASE_TABLE",          // 559
    "BINARY_INTEGER",      // 560
    "BODY",                // 561
    "BOOLEAN",             // 562
    "CHAR_BASE",           // 563
    "CLUSTERS",            // 564
    "COLAUTH",             // 565
    "CONSTANT",            // 566
    "CRASH",               // 567
    "CURRVAL",             // 568
    "DATA_BASE",           // 569
    "DBA",                 // 570
    "DEBUGOFF",            // 571
    "DEBUGON",             // 572
    "DEFINITION",          // 573
    "DELAY",               // 574
    "DELTA",               // 575
    "DIGITS",              // 576
    "DISPOSE",             // 577
    "DO",                  // 578
    "ELSIF",               // 579
    "ENTRY",               // 580
    "EXCEPTION",           // 581
    "EXCEPTION_INIT",      // 582
    "FALSE",               // 583
    "FORM",                // 584
    "FUNCTION",            // 585
    "GENERIC",             // 586
    "INDEXES",             // 587
    "INDICATOR",           // 588
    "INTERFACE",           // 589
    "LIMITED",             // 590
    "LOOP",                // 591
    "MLSLABEL",            // 592
    "MOD",                 // 593
    "NATURAL",             // 594
    "NATURALN",            // 595
    "NEW",                 // 596
    "NEXTVAL",             // 597
    "NUMBER_BASE",         // 598
    "OTHERS",              // 599
    "OUT",                 // 600
    "PACKAGE",             // 601
    "PLS_INTEGER",         // 602
    "POSITIVE",            // 603
    "POSITIVEN",           // 604
    "PRAGMA",              // 605
    "PRIVATE",             // 606
    "RAISE",               // 607
    "RANGE",               // 608
    "REAL",                // 609
    "RECORD",              // 610
    "REF",                 // 611
    "RELEASE",             // 612
    "REMR",                // 613
    "RENAMES",             // 614
    "REVERSE",             // 615
    "ROWTYPE",             // 616
    "RUN",                 // 617
    "SAVEPOINT",           // 618
    "SEPARATE",            // 619
    "SPACE",               // 620
    "SQL",                 // 621
    "SQLCODE",             // 622
    "SQLERRM",             // 623
    "STATEMENT",           // 624
    "STDDEV",              // 625
    "SUBTYPE",             // 626
    "TABAUTH",             // 627
    "TABLES",              // 628
    "TASK",                // 629
    "TERMINATE",           // 630
    "TRUE",                // 631
    "TYPE",                // 632
    "VARIANCE",            // 633
    "VIEWS",               // 634
    "WRITE",               // 635
    "XOR",                 // 636
};

// The keyword's text, or nullptr when the code has none.
constexpr const char* KeywordText(int32_t code) {
    // The range is tested before the index is formed, so a negative code or an error such as 32000
    // reads nothing outside the table. There are two ways to get nullptr: 257 fails the range
    // test, while 270 passes it and finds an empty entry. Callers that walk the whole range, as
    // the grammar check does, must skip those before building a string.
    return code >= KEYWORD_FIRST_CODE && code <= KEYWORD_LAST_CODE ? kKeywordTexts[code - KEYWORD_FIRST_CODE]
                                                                   : nullptr;
}

// ---------------------------------------------------------------------------
// Code classes: what the token kernel makes of a code.

enum class TokenClass {
    EndOfText,      // 0 and -1: no leaf
    // The codes reach 255, so a byte above 127 has to be read as unsigned; as a negative char it
    // would land in NoLeaf, or in EndOfText for -1. The cursor's Peek returns unsigned char for
    // this reason or to the same effect.
    SingleChar,     // 1-255: the code is the character (SglCh leaf)
    NoLeaf,         // 256, 257, negative codes other than -1: returned as they are
    // The gaps matter: 407-409 and 411-419 lie inside the keyword table's range but belong to
    // other classes.
    Keyword,        // 258-265, 284-406, 410, 420-636 (Keyword leaf)
    Constant,       // 267-273, 275-279, 282, 413-416 (Cst leaf of the token text)
    // Labels and both kinds of variable are filed here with plain names, so the class does not
    // tell them apart.
    Identifier,     // 274, 412, 418, 419 (SglId leaf)
    QuotedString,   // 417 (Cst leaf of the quoted string)
    Comment,        // 411 (Comment record)
    ParserJump,     // 407-409: only from the parser-jump queue
    LexerError,     // 32000-32002, 32005: returned as they are
    KernelFailure,  // 32003, 32004: the kernel's own failures
    // Also the answer for anything no test names, such as 1000 or 32006, so a code added above
    // without a matching test in TokenClassOf is refused.
    Refused,        // 266, 280, 281, 283, 637 and above: never a leaf
};

// The tests run from low codes to high, and several rely on the earlier ones having returned;
// moving one can change the class of a code. As a constexpr function it can also be used in
// constant expressions.
constexpr TokenClass TokenClassOf(int32_t code) {
    // Must come before the test for negative codes, which would otherwise make -1 a NoLeaf.
    if (code == 0 || code == -1) return TokenClass::EndOfText;
    if (code < 0) return TokenClass::NoLeaf;
    if (code <= 255) return TokenClass::SingleChar;
    if (code <= 257) return TokenClass::NoLeaf;
    // Needs no lower bound: 257 and below have already returned, so this covers 258-265.
    if (code <= 265) return TokenClass::Keyword;
    // Must come before the Constant test, whose range 267-279 contains 274. In the other order
    // plain names would be classed as constants.
    if (code == 274 || code == 412 || code == 418 || code == 419) return TokenClass::Identifier;
    if ((code >= 267 && code <= 279) || code == 282 || (code >= 413 && code <= 416))
        return TokenClass::Constant;
    // The next three tests split 284-636 around the jumps and the token categories. For example,
    // 406 is a keyword, 407 a jump, 410 a keyword again, and 411 falls through to the comment
    // test.
    if (code >= 284 && code <= 406) return TokenClass::Keyword;
    if (code >= 407 && code <= 409) return TokenClass::ParserJump;
    if (code == 410 || (code >= 420 && code <= 636)) return TokenClass::Keyword;
    if (code == 411) return TokenClass::Comment;
    if (code == 417) return TokenClass::QuotedString;
    // 32005 is compared by name because 32003 and 32004, tested next, separate it from the range.
    if ((code >= 32000 && code <= 32002) || code == LEXERR_POSITION_TOO_FAR) return TokenClass::LexerError;
    if (code == 32003 || code == 32004) return TokenClass::KernelFailure;
    // Codes that reach this point include 266, 280, 281 and 283, which slip between the ranges
    // above: 266 is over 265 and under 267, and 280 is past 279 without being 282.
    return TokenClass::Refused;
}
