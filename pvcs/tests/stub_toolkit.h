// The script of the stub toolkit libraries the session tests load.
#pragma once

#include <deque>
#include <string>
#include <vector>

struct StubScript {
    std::deque<int> initCodes;  // PvcsInit answers, then 0
    int queryCode = 0;          // PvcsQueryConfiguration's answer
    std::string loginSources = "VLOGIN";
    std::string archiveDirectories = "/archives";
    std::deque<int> loginCodes;  // PvcsLogin answers, then 0
    int userInfoCode = 0;        // PvcsGetUserInfo's answer
    int superUser = 0;
    std::vector<std::string> calls;  // "Init", "Query <file> <flags>", "Login <user>", "UserInfo"
};

using StubScriptFunction = StubScript* (*)();
