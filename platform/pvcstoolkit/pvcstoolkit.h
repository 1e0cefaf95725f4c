// The version-control toolkit: archives are GNU RCS files ("<workfile>,v"),
// changed only by running ci, co, rcs and rlog with argument vectors (no
// shell, stdin /dev/null, LC_ALL=C, a time limit), and read by a small
// read-only parser of the RCS file format.
//
// Every entry returns 0 for success or one of the codes below. A first
// argument of -1 (kPvcsNoHandle) means "no open archive": the archive path
// follows. Counts passed by address are 16-bit; buffer sizes follow their
// buffers and are checked (kPvcsErrBufferTooSmall), records are the structs
// below and their sizes are checked too.
//
// The toolkit keeps one registered configuration and one logged-in user per
// process; archives are changed only under that user (RCS login), and every
// change is refused while nobody is logged in (kPvcsErrNotLoggedIn).
//
// Project configuration files are text of our own, one "KEY = value" per
// line, '#' starts a comment line:
//   VCSDIR    = /path/one;/path/two     archive folders (';'-list)
// (relative folders and USERFILE are taken from the file's own folder)
//   LOGIN     = VLOGIN,HOST             login sources: VLOGIN (user id and
//                                       password checked against USERFILE),
//                                       HOST (the host user, as the system
//                                       logged it in)
//   USERFILE  = users                   the user file, relative to the
//                                       configuration file's folder
//   SUPERUSER = alice;bob               user ids holding the SUPERUSER right
// The user file holds "userid:hash" lines (libsodium crypto_pwhash_str); the
// command pvcsuser is the only way to add or change a user.
//
// Revision attributes live in a block that ends the revision's log message:
// a fence line "--- revision attributes ---", one "name=value" per line
// (with '\\', '=', CR and LF of name and value escaped as \\ \= \r \n), and
// the line "--- end of attributes ---".
// Text lines of the log that look like a fence line are written with one
// more leading backslash (labels.h), so that no revision description can
// make attributes.
//
// Version labels are RCS symbols: a label is escaped reversibly so that any
// text (blanks, leading digits, "$,.:;@") is a valid symbol. A label
// argument beginning with '\' names the label that follows it; any other
// text is a revision number when the archive has that revision, else a
// label. A label already in use moves to the new revision.
//
// Dates: RCS keeps UTC; records carry the packed local date (bits 0-6 year
// - 1980, 7-10 month, 11-15 day, 16-20 hour, 21-26 minute, 27-31 seconds/2).
#pragma once

#include <stdint.h>

#include "gantry_export.h"

#define kPvcsNoHandle ((intptr_t)-1)

// Codes.
enum {
    kPvcsOk = 0,
    kPvcsErrBadArgument = 1,       // a null or malformed argument, an unknown handle
    kPvcsErrNotArchive = 2,        // not an archive: missing, unreadable or damaged ,v file
    kPvcsErrArchiveExists = 3,     // PvcsCreateArchive in keep mode on an existing archive
    kPvcsErrBufferTooSmall = 4,    // a buffer or record smaller than its contents
    kPvcsErrNoFile = 5,            // a workfile, configuration or folder cannot be read
    kPvcsErrToolFailed = 6,        // ci, co, rcs or rlog failed or ran out of time
    kPvcsErrLabelUndefined = 11,   // the version label is not defined in the archive
    kPvcsErrLocked = 14,           // the revision is locked by another user
    kPvcsErrNotLocked = 15,        // a revision of an existing archive put without a lock
    kPvcsErrNoRevision = 18,       // the archive does not hold the revision
    kPvcsErrNoAttribute = 28,      // the revision does not carry the attribute
    kPvcsErrNoMoreArchives = 31,   // the search has no (more) archives
    kPvcsErrNoConfiguration = 80,  // no configuration registered
    kPvcsErrNotLoggedIn = 81,      // a change while nobody is logged in
    kPvcsErrBadUserId = 82,        // a user id that is not a valid RCS login
    kPvcsErrUnknownUser = 83,      // the user is not enrolled (or the login source is not allowed)
    kPvcsErrBadPassword = 84,      // the password does not match
    kPvcsErrNoAccess = 85,         // the user lacks the right the change needs
    kPvcsErrInUse = 90,            // the toolkit is in use elsewhere (never returned here)
};

// PvcsQueryConfiguration flags.
enum {
    kPvcsConfigMaster = 2,             // the master configuration
    kPvcsConfigProject = 8,            // a project's configuration alone
    kPvcsConfigProjectOverMaster = 9,  // a project's keys laid over the master's
};

// PvcsCreateArchive modes.
enum { kPvcsCreateReplace = 2, kPvcsCreateKeep = 4 };

// What PvcsQueryConfiguration fills in. The pointers point into `text`.
struct PvcsConfiguration {
    const char* archiveDirectories;  // ';'-list
    const char* loginSources;        // e.g. "VLOGIN" or "VLOGIN,HOST"
    const char* userFile;            // absolute path, empty when none
    const char* superUsers;          // ';'-list
    char text[4096];
};

// One revision, as PvcsGetRevisionInfo fills it.
struct PvcsRevisionInfo {
    uint32_t date;      // packed local date
    char revision[32];  // "1.3"
    char author[64];
};

// The locks of an archive, as PvcsGetLockInfo fills it. The pointers point
// into `text`; both are empty texts (never null) when nothing is locked.
struct PvcsLockInfo {
    const char* revision;  // the locked revision
    const char* locker;    // who holds the lock
    char text[128];
};

// Archive facts, as PvcsGetArchiveInfo fills it.
struct PvcsArchiveInfo {
    uint16_t revisionCount;
    char workfileName[256];  // the archive's name without ",v"
    char headRevision[32];   // empty for an archive without revisions
};

// One attribute: name NUL value NUL in `text`, `length` = both lengths + 2
// (0 when empty).
struct PvcsAttributeRecord {
    uint16_t length;
    char text[254];
};

#ifdef __cplusplus
extern "C" {
#endif

// Readies the toolkit for `title`'s use. 0.
GANTRY_EXPORT int32_t PvcsInit(const char* title);
// Reads configuration `file` into `record` (`size` >= sizeof(PvcsConfiguration))
// and registers it. With flag 9 the project's keys replace the master's that
// were registered before and the others stay; 2 and 8 start afresh. Codes
// 5 (file cannot be read), 4, 1.
GANTRY_EXPORT int32_t PvcsQueryConfiguration(const char* file, void* record, int32_t size, int32_t flags);
// Logs `user` in with `password` (VLOGIN must be a login source).
// 83 unknown user, 84 wrong password, 82 not a valid RCS login, 80.
GANTRY_EXPORT int32_t PvcsLogin(const char* user, const char* password, int32_t flags);
// The host user's id into `user` (and "HOST" into `source`); with HOST among
// the login sources that user becomes the logged-in user (`*loggedIn` 1).
// 83 when HOST is not a login source, 82 when the id is not a valid RCS login.
GANTRY_EXPORT int32_t PvcsGetUserInfo(char* user, int32_t userSize, char* source, int32_t sourceSize,
                                      int32_t* loggedIn);
// `*granted` 1 when `user` holds `right` ("SUPERUSER") in the registered configuration.
GANTRY_EXPORT int32_t PvcsQueryUserAccess(const char* user, const char* right, int32_t* granted,
                                          int32_t flags);

// Regular files of one folder whose names match the mask ("*.*" matches
// all; names beginning with '.' only a mask that begins with '.'), in name order; `buffer` receives folder +
// "/" + name. 31 at the end (also at once when nothing matches; the search is then already ended).
GANTRY_EXPORT int32_t PvcsFindFirstArchive(intptr_t* search, const char* folderAndMask, char* buffer,
                                           int32_t size);
GANTRY_EXPORT int32_t PvcsFindNextArchive(intptr_t search, char* buffer, int32_t size);
GANTRY_EXPORT int32_t PvcsEndArchiveSearch(intptr_t search);

GANTRY_EXPORT int32_t PvcsGetArchiveInfo(intptr_t archive, const char* path, void* record, int32_t size);
// Up to *count revisions from `revision` (null: the tip) down the trunk;
// *count becomes the number filled.
GANTRY_EXPORT int32_t PvcsGetRevisionInfo(intptr_t archive, const char* path, const char* revision,
                                          uint16_t* count, PvcsRevisionInfo* records, int32_t flags);
// The lock on `revision` (null: any) into `record` (`size` >=
// sizeof(PvcsLockInfo)); *count becomes 1 when there is one, else 0.
GANTRY_EXPORT int32_t PvcsGetLockInfo(intptr_t archive, const char* path, const char* revision, int32_t flags,
                                      uint16_t* count, void* record, int32_t size);
// `buffer` receives the revision, NUL, the label (as named, without a
// leading '\'), NUL. 11 when the label is not defined.
GANTRY_EXPORT int32_t PvcsVersionToRevision(intptr_t archive, const char* path, const char* label,
                                            uint16_t* count, char* buffer, int32_t size);
// Writes `revision` (null: the tip; a label as above) into `workfile`,
// byte for byte (no keyword expansion).
GANTRY_EXPORT int32_t PvcsGetRevision(intptr_t archive, const char* path, const char* workfile,
                                      const char* revision, int32_t a, int32_t b, int32_t c, int32_t d,
                                      int32_t e, int32_t flags);
// `workfile`'s name after its last '/', followed by ",v".
GANTRY_EXPORT int32_t PvcsComputeArchiveName(const char* workfile, char* buffer, int32_t size);
// An archive without revisions for `workfile` in `folder`, binary (-ko),
// with `description`. Mode 4 keeps an existing archive (code 3), 2 replaces it.
GANTRY_EXPORT int32_t PvcsCreateArchive(const char* folder, const char* workfile, const char* description,
                                        int32_t a, int32_t b, int32_t mode);
// Opens the archive at `path`: `workfile` receives its workfile name,
// `archivePath` its path, `*handle` the handle.
GANTRY_EXPORT int32_t PvcsOpenArchive(const char* path, char* workfile, int32_t workfileSize,
                                      char* archivePath, int32_t archiveSize, int32_t flags,
                                      intptr_t* handle);
// Locks `revision` for the logged-in user; 0 also when that user holds it, 14
// when another does.
GANTRY_EXPORT int32_t PvcsLockRevisionGroup(intptr_t archive, const char* path, const char* revision,
                                            int32_t a, int32_t b, int32_t flags);
// Checks `workfile` in as a new revision (1.0 in an archive without
// revisions; after `lockedRevision` otherwise, which the logged-in user must
// have locked: 15 without one). The caller's workfile is never changed: ci
// runs on a private copy. `label` (may be null or empty) moves to the new
// revision.
GANTRY_EXPORT int32_t PvcsPutRevision(intptr_t archive, int32_t a, int32_t b, const char* workfile,
                                      const char* lockedRevision, const char* revisionDescription,
                                      const char* archiveDescription, const char* label, int32_t c, int32_t d,
                                      int32_t e, int32_t flags);
// Releases the logged-in user's lock on `revision`; nothing when there is none.
GANTRY_EXPORT int32_t PvcsUnLockRevision(intptr_t archive, const char* path, const char* revision,
                                         int32_t flags);
// Sets the attribute of `record` (a PvcsAttributeRecord) on `revision`
// (null: the tip): on a revision of the logged-in user, or of anyone for a
// user holding the SUPERUSER right (else 85).
GANTRY_EXPORT int32_t PvcsPutExtRevAttribute(intptr_t archive, const char* path, const char* revision,
                                             const void* record, int32_t flags);
// Reads attribute `name` of `revision` (null: the tip) into `record`; 28
// when the revision does not carry it.
GANTRY_EXPORT int32_t PvcsGetExtRevAttribute(intptr_t archive, const char* path, const char* revision,
                                             const char* name, void* record, int32_t size);
GANTRY_EXPORT int32_t PvcsCloseArchive(intptr_t archive);

// Entries no part of the program calls.
// Ends what `archive` has started: releases the logged-in user's locks on it.
GANTRY_EXPORT int32_t PvcsCancelUpdate(intptr_t archive);
// Closes every open archive and search.
GANTRY_EXPORT int32_t PvcsCloseAll(void);
// 0 when `path` is an archive, 2 otherwise.
GANTRY_EXPORT int32_t PvcsIsArchive(const char* path);
// The text of `code` into `buffer`.
GANTRY_EXPORT int32_t PvcsGetErrorMessage(int32_t code, char* buffer, int32_t size);
// What rlog says of the archive at `path` into `buffer` (cut to fit).
GANTRY_EXPORT int32_t PvcsLog(const char* path, char* buffer, int32_t size);

#ifdef __cplusplus
}
#endif
