// A toolkit library for the session tests: every entry answers from a
// script. Built once whole and once without PvcsGetUserInfo.
#include "stub_toolkit.h"

#include <cstring>

#include "pvcstoolkit/pvcstoolkit.h"

namespace {

// One script serves the whole library, so queued answers and recorded calls last from one entry
// call to the next until a test changes them.
StubScript script;

// Takes the front code off the queue, so each scripted answer is used once. With 5 and 7 queued,
// three calls give 5, 7 and then 0, since an empty queue means 0.
int Next(std::deque<int>& codes) {
    if (codes.empty()) return 0;
    const int code = codes.front();
    codes.pop_front();
    return code;
}

}  // namespace

extern "C" {

// Hands out the address of the live script, not a copy, so what a test writes through it affects
// the very next entry call. The pointer is good only while this library stays loaded.
GANTRY_EXPORT StubScript* PvcsStub_Script() {
    return &script;
}

int32_t PvcsInit(const char*) {
    // Recorded before the answer is chosen, so a call scripted to fail is listed too.
    script.calls.push_back("Init");
    return Next(script.initCodes);
}

int32_t PvcsQueryConfiguration(const char* file, void* record, int32_t size, int32_t flags) {
    script.calls.push_back("Query " + std::string(file) + " " + std::to_string(flags));
    // A nonzero queryCode returns here with the caller's record untouched.
    if (script.queryCode != 0 || size < static_cast<int32_t>(sizeof(PvcsConfiguration)))
        return script.queryCode;
    auto* out = static_cast<PvcsConfiguration*>(record);
    std::strcpy(out->text, script.archiveDirectories.c_str());
    // Both strings share one buffer, each with its own terminator. With the defaults, "/archives"
    // fills offsets 0 to 8, its terminator is at 9 and "VLOGIN" starts at 10.
    std::strcpy(out->text + script.archiveDirectories.size() + 1, script.loginSources.c_str());
    // These pointers lead into the caller's own record, so a byte copy of the record would still
    // point at the first one.
    out->archiveDirectories = out->text;
    out->loginSources = out->text + script.archiveDirectories.size() + 1;
    return 0;
}

int32_t PvcsLogin(const char* user, const char*, int32_t) {
    // Only the user name is recorded; the other two arguments are ignored.
    script.calls.push_back("Login " + std::string(user));
    return Next(script.loginCodes);
}

#ifndef STUB_LACKS_USER_INFO
// Compiled out when STUB_LACKS_USER_INFO is defined, so that a lookup of this name in that build
// finds nothing.
int32_t PvcsGetUserInfo(char* user, int32_t, char*, int32_t, int32_t*) {
    script.calls.push_back("UserInfo");
    // The name is written whatever code is returned.
    std::strcpy(user, "hostuser");
    return script.userInfoCode;
}
#endif

// Answers from superUser and leaves no trace in calls.
int32_t PvcsQueryUserAccess(const char*, const char*, int32_t* granted, int32_t) {
    *granted = script.superUser;
    return 0;
}

// From here on the entries ignore their arguments, write no output and record nothing; they exist
// so that their names can be bound.
int32_t PvcsCancelUpdate(intptr_t) {
    return 0;
}
int32_t PvcsCloseArchive(intptr_t) {
    return 0;
}
int32_t PvcsCloseAll(void) {
    return 0;
}
int32_t PvcsIsArchive(const char*) {
    return 0;
}
int32_t PvcsGetErrorMessage(int32_t, char*, int32_t) {
    return 0;
}
int32_t PvcsPutRevision(intptr_t, int32_t, int32_t, const char*, const char*, const char*, const char*,
                        const char*, int32_t, int32_t, int32_t, int32_t) {
    return 0;
}
int32_t PvcsUnLockRevision(intptr_t, const char*, const char*, int32_t) {
    return 0;
}
int32_t PvcsGetRevisionInfo(intptr_t, const char*, const char*, uint16_t*, PvcsRevisionInfo*, int32_t) {
    return 0;
}
int32_t PvcsGetRevision(intptr_t, const char*, const char*, const char*, int32_t, int32_t, int32_t, int32_t,
                        int32_t, int32_t) {
    return 0;
}
int32_t PvcsGetArchiveInfo(intptr_t, const char*, void*, int32_t) {
    return 0;
}
int32_t PvcsGetLockInfo(intptr_t, const char*, const char*, int32_t, uint16_t*, void*, int32_t) {
    return 0;
}
int32_t PvcsOpenArchive(const char*, char*, int32_t, char*, int32_t, int32_t, intptr_t*) {
    return 0;
}
int32_t PvcsLog(const char*, char*, int32_t) {
    return 0;
}
int32_t PvcsGetExtRevAttribute(intptr_t, const char*, const char*, const char*, void*, int32_t) {
    return 0;
}
int32_t PvcsPutExtRevAttribute(intptr_t, const char*, const char*, const void*, int32_t) {
    return 0;
}
// Both search entries answer 31 at once, without setting a handle or a file name.
int32_t PvcsFindFirstArchive(intptr_t*, const char*, char*, int32_t) {
    return 31;
}
int32_t PvcsFindNextArchive(intptr_t, char*, int32_t) {
    return 31;
}
int32_t PvcsEndArchiveSearch(intptr_t) {
    return 0;
}
int32_t PvcsVersionToRevision(intptr_t, const char*, const char*, uint16_t*, char*, int32_t) {
    return 0;
}
int32_t PvcsCreateArchive(const char*, const char*, const char*, int32_t, int32_t, int32_t) {
    return 0;
}
int32_t PvcsComputeArchiveName(const char*, char*, int32_t) {
    return 0;
}
int32_t PvcsLockRevisionGroup(intptr_t, const char*, const char*, int32_t, int32_t, int32_t) {
    return 0;
}

}  // extern "C"
