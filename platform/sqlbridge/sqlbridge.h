// sqlbridge: the connectivity layer through which gantry reaches database
// servers, with DB-Library conventions.
//
// Two backends stand behind these calls:
//   - FreeTDS (libsybdb) for real servers, the entries of freetds.conf;
//   - the embedded server, in-process over SQLite (see embedded/embedded.h),
//     which answers the program's own statements. A server name that names an
//     embedded server (DEMO among them) goes to it, every other name to FreeTDS.
// Everything above the wire (result cursor, dbscanf, conversions, dates, bulk
// copy with its native file codec) is shared by both.
//
// Threading: like DB-Library, the calls are made from one thread (the user
// interface thread); callbacks run inside the call that raised them.
//
// Conventions defined by this layer:
//
// Layer type. dbinitopenclient returns SQLB_LAYER_SYBASE_DBLIB (2) for both
// backends: FreeTDS's libsybdb is a Sybase-style DB-Library, and the embedded
// server answers with the same conventions. Under the program's "layer matches
// server" rule, native bulk copy is therefore offered on servers of version
// 0x1000 (real ones and embedded ones with that personality). Tests can make
// the layer report another type with sqlbridge::embedded::SetReportedLayerType.
//
// Result cursor. dbcallrequest sends one batch; its results are a sequence of
// result sets (statements without columns make none). Rows are read either
// with dbscanf, or by column with dbgetresult / dbgetnextrow / dbgetcol*; both
// move the same cursor. A new dbcallrequest, dbusedb or dbbcp_exec first drops
// whatever the previous request left unread, so a reader that stops early
// never blocks the connection (calling dbcancelquery is still the rule).
//
// Failure of a request. A request fails when it is refused (dbcallrequest
// returns 0), when the server raises a message of severity 11 or more while it
// runs, or when the connection dies. A refused request leaves nothing pending.
//
// Dates. Raw server dates are SQLB_DATE records (days since 1900-01-01,
// 1/300 s since midnight). Conversions and cracking are done here, never by
// the locale settings of FreeTDS: text to date reads "mdy" order; date to text
// writes "Mon dd yyyy hh:mi:ss:mmmAM" (English month abbreviations).
#pragma once

#include <stdint.h>

#include "gantry_export.h"

// The login handle of dbconnect: opaque, 0 on failure.
typedef struct SqlBridgeLogin* DBHANDLE;

// Layer types returned by dbinitopenclient.
enum {
    SQLB_LAYER_NONE = 0,
    SQLB_LAYER_MICROSOFT_DBLIB = 1,
    SQLB_LAYER_SYBASE_DBLIB = 2,
    SQLB_LAYER_SYBASE_CTLIB = 3,
    SQLB_LAYER_ODBC = 4
};

// Column type codes (DB-Library codes). Nullable columns report their fixed
// type (an int column that allows NULL is SQLB_INT4, never SQLB_INTN).
enum {
    SQLB_IMAGE = 34,
    SQLB_TEXT = 35,
    SQLB_VARBINARY = 37,
    SQLB_INTN = 38,
    SQLB_VARCHAR = 39,
    SQLB_BINARY = 45,
    SQLB_CHAR = 47,
    SQLB_INT1 = 48,
    SQLB_BIT = 50,
    SQLB_INT2 = 52,
    SQLB_INT4 = 56,
    SQLB_DATETIME4 = 58,
    SQLB_REAL = 59,
    SQLB_MONEY = 60,
    SQLB_DATETIME = 61,
    SQLB_FLT8 = 62,
    SQLB_DECIMAL = 106,
    SQLB_NUMERIC = 108,
    SQLB_FLTN = 109,
    SQLB_MONEYN = 110,
    SQLB_DATETIMN = 111,
    SQLB_MONEY4 = 122
};

// Message and error numbers of this layer.
enum {
    SQLB_MSG_SYNTAX = 102,            // message: statement refused ("Incorrect syntax near ...")
    SQLB_MSG_ROWS_RETRIEVED = 10049,  // message: 1000 more rows copied out by dbbcp_exec
    SQLB_MSG_ROWS_INSERTED = 10050,   // message: 1000 more rows copied in by dbbcp_exec
    SQLB_MSG_ROW_REJECTED = 10051,    // message (severity 10): dbbcp_exec rejected a row, named by its number
    SQLB_ERR_LOGIN = 20014,           // error: login refused
    SQLB_ERR_DEAD = 20047,            // error: the connection is dead
    SQLB_ERR_USAGE = 20100,           // error: a call was used wrongly (bad format, bad argument)
    SQLB_ERR_BCP = 20101,             // error: bulk copy failed (file, format, table)
    SQLB_ERR_CONVERT = 20102          // error: dbconvertdata could not convert
};

// Raw server date (SQLB_DATE): days since 1900-01-01 (may be negative) and 1/300 seconds
// since midnight (0 .. 25919999).
typedef struct {
    int32_t days;
    uint32_t ticks;
} SQLB_DATE;

// A cracked date, twelve 32-bit fields in this order.
typedef struct {
    int32_t year;         // e.g. 1997
    int32_t quarter;      // 1..4
    int32_t month;        // 1..12
    int32_t dayOfYear;    // 1..366
    int32_t day;          // 1..31
    int32_t week;         // 1..54; week 1 holds January 1st, weeks start on Sunday
    int32_t weekday;      // 1 Sunday .. 7 Saturday
    int32_t hour;         // 0..23
    int32_t minute;       // 0..59
    int32_t second;       // 0..59
    int32_t millisecond;  // 0..999 (1/300 s rounded: .000 .003 .007 ...)
    int32_t zone;         // always 0: server dates carry no zone
} SQLB_DATEREC;

// Message callback: (handle, severity, message number, text). Error callback:
// (handle, error number, operating-system error number, severity, text,
// operating-system error text or null). The handle is 0 for a login that has
// not been made yet. Return values are not used (2 by convention).
typedef int (*SQLB_MESSAGE_CALLBACK)(DBHANDLE handle, int32_t severity, int32_t number, const char* text);
typedef int (*SQLB_ERROR_CALLBACK)(DBHANDLE handle, int32_t number, int32_t osNumber, int32_t severity,
                                   const char* text, const char* osText);

// ---------------------------------------------------------------------------
// Start and stop

// Starts the layer (both arguments 0); returns the layer type. Calling it
// again is harmless.
GANTRY_C_EXPORT int16_t dbinitopenclient(int32_t reserved1, int32_t reserved2);

// Stops the layer (argument -1): every open handle is closed and must not be
// used any more; the callbacks are removed.
GANTRY_C_EXPORT void dbexitopenclient(int32_t how);

// Writes a description of the layer (at most 255 characters and the
// terminator) into text (256 bytes). When module is not null it receives the
// handle of the library beneath (libsybdb), or 0 when none is loaded; the
// handle is only good for dbgetmodulefilename. Returns 1, 0 when text is null.
GANTRY_C_EXPORT int dbgetopenclienttype(char* text, void** module, int32_t reserved1, int32_t reserved2);

// The full path of a module handle of dbgetopenclienttype, into path (size
// bytes, always terminated); returns its length, 0 when unknown.
GANTRY_C_EXPORT int dbgetmodulefilename(void* module, char* path, int32_t size);

// Installs the message and error callbacks (null removes one). The last two
// arguments are 0.
GANTRY_C_EXPORT void dbsetcallbackhandlers(SQLB_MESSAGE_CALLBACK message, SQLB_ERROR_CALLBACK error,
                                           int32_t reserved1, int32_t reserved2);

// ---------------------------------------------------------------------------
// Logins

// Logs in; returns the handle, 0 on failure (the reasons go to the callbacks:
// a refused login raises message 4002 "Login failed." and error 20014).
//   host, program: client host name and program name shown to the server.
//   timeout: login time-out in seconds; 0 or less means 60.
//   useDefaultDatabase: 1 starts in the login's default database, 0 in master.
//   reserved: 0.
GANTRY_C_EXPORT DBHANDLE dbconnect(const char* server, const char* user, const char* password,
                                   const char* host, const char* program, int32_t timeout,
                                   int32_t useDefaultDatabase, int32_t reserved);

// Closes the login; the handle must not be used afterwards. Null is ignored.
GANTRY_C_EXPORT void dbdisconnect(DBHANDLE handle);

// Makes database the current one; non-zero when it was changed. Unread results
// are dropped first. The last argument is 0.
GANTRY_C_EXPORT int dbusedb(DBHANDLE handle, const char* database, int32_t reserved);

// Non-zero when the handle is null, closed or its connection is dead.
GANTRY_C_EXPORT int dbisdead(DBHANDLE handle);

// Connection status:
//   0 not a usable handle (null or dead)
//   2 idle: ready for a request, nothing pending
//   3 a procedure call was sent, none of its results read yet
//   4 a procedure call's rows are being read
//   5 a procedure call's rows are read to the end of a result set
//   6 a batch was sent, none of its results read yet
//   7 a batch's rows are being read
//   8 a batch's rows are read to the end of a result set
// A request is a procedure call when its first word is exec, execute or the
// name of a procedure (not a statement keyword such as select or set).
GANTRY_C_EXPORT int dbgetconnectionstatus(DBHANDLE handle);

// ---------------------------------------------------------------------------
// Requests

// Sends one batch; 1 when its results can be read, 0 when it was refused or
// the connection is not usable (nothing is then pending).
GANTRY_C_EXPORT int dbcallrequest(DBHANDLE handle, const char* sql);

// Stores the next row into the pointers of format; returns 1 while a row was
// stored, 0 when none is left.
//
// Format: a sequence of conversions, blanks between them allowed:
//   %s   char*    text; the value's text form, NUL-terminated. At most 256
//                 bytes with the terminator unless a number follows ("%s30"
//                 stores at most 29 characters and the terminator). Longer
//                 values are cut. Callers with a smaller buffer must give it.
//   %d   int32_t* whole number
//   %h   int16_t* whole number, its low 16 bits
//   %c   uint8_t* whole number, its low 8 bits; for a text value its first byte
//   %dt  SQLB_DATE*  raw date (text values are read as dates)
// NULL is stored as: %s the empty text, %d %h %c 0, %dt days 0 ticks 0
// (1900-01-01 00:00:00). Conversions beyond the row's columns store NULL;
// columns beyond the format are skipped. Numbers from text read its leading
// integer (0 when none); numbers from float or money are cut toward zero.
// A malformed format reports SQLB_ERR_USAGE, drops the request and returns 0.
//
// Result-set indicator (resultSet, may be null):
//   - null: the rows of every result set are read one after the other; 0
//     comes only when the request is over.
//   - not null: after a stored row it holds the 1-based number of the result
//     set the row came from. At the end of a result set dbscanf returns 0 and
//     stores the number of the set that follows (the next call reads its
//     rows); when no set follows it stores 0 and the request is over.
//   Example, two sets of 2 and 1 rows: 1(1) 1(1) 0(2) 1(2) 0(0).
GANTRY_C_EXPORT int dbscanf(DBHANDLE handle, int32_t* resultSet, const char* format, ...);

// Drops every unread result of the current request. Returns 1 when the last
// request ran without failure (also when nothing was ever sent), 0 when it
// failed or was refused (see "Failure of a request") or the handle is not
// usable. Afterwards nothing is pending.
GANTRY_C_EXPORT int dbendrequest(DBHANDLE handle);

// Ends a procedure call: drops its unread results; when returnStatus is not
// null it receives the call's return status (0 success, -6 failure) as the
// type statusType (only SQLB_INT4, 56). Returns 1 when the handle is usable.
GANTRY_C_EXPORT int dbendproc(DBHANDLE handle, int32_t* returnStatus, int32_t statusType);

// Cancels the running request; 1 when the handle is usable (then nothing is
// pending), 0 otherwise.
GANTRY_C_EXPORT int dbcancelquery(DBHANDLE handle);

// ---------------------------------------------------------------------------
// Reading by column

// Moves to the next result set: 1 when there is one, 0 when none is left (the
// request is over) or the handle is not usable. Rows not read from the
// current set are skipped.
GANTRY_C_EXPORT int dbgetresult(DBHANDLE handle, int32_t reserved);

// Number of columns of the current result set (0 before dbgetresult).
GANTRY_C_EXPORT int dbgetnumcols(DBHANDLE handle);

// Moves to the next row of the current set: -1 for a row, -2 when the set has
// no more rows, 0 when no set is current or the handle is not usable.
GANTRY_C_EXPORT int dbgetnextrow(DBHANDLE handle, int32_t reserved);

// Length in bytes of column n (from 1) of the current row; 0 for NULL; -1 when
// there is no such column or no current row.
GANTRY_C_EXPORT int32_t dbgetcollen(DBHANDLE handle, int32_t column);

// Type code of column n (from 1) into *type; returns the column's maximum
// length, -1 when there is no such column. The third argument is 0.
GANTRY_C_EXPORT int32_t dbgetcolinfo(DBHANDLE handle, int32_t column, void* reserved, int32_t* type);

// The name of column n (from 1), "" when unnamed, null when no such column.
GANTRY_C_EXPORT const char* dbgetcolname(DBHANDLE handle, int32_t column);

// The data of column n (from 1) of the current row, null for NULL (and when
// there is no such column or row). Valid until the cursor moves. Layouts:
// integers, float, real in native little-endian form; bit one byte; money as
// int64 of 1/10000 (high 32 bits first, then low 32 bits); smallmoney int32
// of 1/10000; datetime SQLB_DATETIME; smalldatetime uint16 days + uint16
// minutes; char, text and binary the bytes; numeric and decimal their decimal
// text ("-12.50"), not terminated.
GANTRY_C_EXPORT const void* dbgetcoldata(DBHANDLE handle, int32_t column);

// Converts a value. handle may be 0. srclen -1: the source is a NUL-terminated
// text (for character types). Targets:
//   SQLB_CHAR / SQLB_VARCHAR: text, NUL-terminated; destlen is the buffer size
//     (-1: unbounded, the caller guarantees room); a text that does not fit
//     fails. Money gives four decimals, float 17 significant digits and real
//     9, so that the text reads back as the same value (dbscanf's %s shows
//     two and 15).
//   SQLB_DATETIME (8 bytes), SQLB_DATETIME4 (4 bytes), SQLB_INT1/2/4,
//     SQLB_FLT8, SQLB_BIT: binary value; destlen is the buffer size (-1: the
//     type's own size); a buffer too small fails.
// A source of a fixed-size type must have exactly that size. A number that
// does not fit the target type (NaN and the infinities included) fails with
// the server's arithmetic overflow text.
// Returns the number of bytes written (without the terminator), -1 when the
// value cannot be converted (error SQLB_ERR_CONVERT to the error callback).
GANTRY_C_EXPORT int32_t dbconvertdata(DBHANDLE handle, int32_t srctype, const void* src, int32_t srclen,
                                      int32_t desttype, void* dest, int32_t destlen);

// Cracks a raw date into its parts. handle may be 0. Returns 1, 0 when record
// or date is null or the date is outside the range of datetime (error
// SQLB_ERR_CONVERT).
GANTRY_C_EXPORT int dbcrackdate(DBHANDLE handle, SQLB_DATEREC* record, const SQLB_DATE* date);

// ---------------------------------------------------------------------------
// Servers

// The known servers, one name per call into name (320 bytes, at most 319
// characters): the embedded servers first (DEMO first of them), then the
// entries of freetds.conf ($FREETDSCONF, else ~/.freetds.conf and the system
// file), each name once. Return 1 while a name was stored, 0 when none is left.
// The last three arguments of dbgetfirstserver are 0.
GANTRY_C_EXPORT int dbgetfirstserver(char* name, int32_t reserved1, int32_t reserved2, int32_t reserved3);
GANTRY_C_EXPORT int dbgetnextserver(char* name);

// ---------------------------------------------------------------------------
// Native bulk copy
//
// Done by this layer over row calls for both backends, with one native file
// format of its own: a header naming the columns and their types, then each
// row field by field, little-endian, every length checked on reading (a
// damaged file fails with SQLB_ERR_BCP, never half-read rows). A failed copy
// tells why by message SQLB_ERR_BCP of severity 16.

enum { SQLB_BCP_IN = 1, SQLB_BCP_OUT = 2 };
enum { SQLB_BCP_MAXERRORS = 1, SQLB_BCP_FIRST = 2, SQLB_BCP_LAST = 3, SQLB_BCP_BATCH = 4 };

// Prepares a copy of table ("database..table", "owner.table" or "table") to
// or from dataFile. errorFile (or null): on import, the rows the table
// refused, as a native file with the data file's header, written only when a
// row is rejected (it loads again once the rows are mended); each rejected
// row is also told by message 10051 with its row number.
// Returns 1, 0 when an argument is wrong or the handle is not usable.
GANTRY_C_EXPORT int dbbcp_init(DBHANDLE handle, const char* table, const char* dataFile,
                               const char* errorFile, int32_t direction);

// Sets an option of the prepared copy: SQLB_BCP_MAXERRORS (rejected rows
// allowed before the copy fails; 0 means 10), SQLB_BCP_FIRST and SQLB_BCP_LAST
// (1-based rows of the table or file; 0: from the start / to the end),
// SQLB_BCP_BATCH (rows per committed batch on import; 0: one batch; the rows
// of a batch still open when the copy fails are rolled back and not counted). Returns
// 1, 0 without a prepared copy or for an unknown option or negative value.
GANTRY_C_EXPORT int dbbcp_control(DBHANDLE handle, int32_t option, int32_t value);

// Runs the prepared copy; *rows (when not null) gets the rows copied. Every
// 1000 rows the message callback gets message 10049 (out) or 10050 (in),
// severity 0. Returns 1 on success, 0 on failure (more rejected rows than
// allowed, a file or table error, a batch that could not be committed, a
// server message of severity 11 or more while the table is read, a dead
// connection). The copy is then no longer prepared.
GANTRY_C_EXPORT int dbbcp_exec(DBHANDLE handle, int32_t* rows);

// Why the last dbbcp_exec of the handle failed, as its error told it ("" when
// it succeeded or the handle is not usable); valid until the next copy.
GANTRY_C_EXPORT const char* dbbcp_failure(DBHANDLE handle);
