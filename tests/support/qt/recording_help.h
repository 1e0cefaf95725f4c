#pragma once

#include <vector>

#include "foundation/commands/help_service.h"

// Records the help contexts asked while it is installed.
class RecordingHelp : public HelpService {
public:
    RecordingHelp() : previous_(SetHelpService(this)) {}
    ~RecordingHelp() override { SetHelpService(previous_); }
    void ShowHelp(int32_t context) override { contexts.push_back(context); }

    std::vector<int32_t> contexts;

private:
    HelpService* previous_;
};
