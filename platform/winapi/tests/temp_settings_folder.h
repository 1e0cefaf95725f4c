// A settings folder of its own for a test: XDG_CONFIG_HOME points to a fresh
// temporary folder while the object lives, so that bare profile names land in
// <root>/gantry/. The previous value is restored and the folder removed at
// the end.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <string>

#include "tests/support/scratch_folder.h"

class TempSettingsFolder {
public:
    explicit TempSettingsFolder(const std::string& prefix) : scratch_(prefix) {
        if (!scratch_.Made()) return;
        root = scratch_.root();
        folder = root + "/gantry/";
        const char* old = std::getenv("XDG_CONFIG_HOME");
        hadXdg_ = old != nullptr;
        if (hadXdg_) oldXdg_ = old;
        setenv("XDG_CONFIG_HOME", root.c_str(), 1);
    }

    ~TempSettingsFolder() {
        if (root.empty()) return;
        if (hadXdg_)
            setenv("XDG_CONFIG_HOME", oldXdg_.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }

    TempSettingsFolder(const TempSettingsFolder&) = delete;
    TempSettingsFolder& operator=(const TempSettingsFolder&) = delete;

    bool Ok() const { return !root.empty(); }

private:
    testsupport::ScratchFolder scratch_;

public:
    std::string root;    // the temporary folder (empty when it could not be made)
    std::string folder;  // root + "/gantry/"

private:
    bool hadXdg_ = false;
    std::string oldXdg_;
};
