// Helpers of the BCP tests: a temporary folder per test, small files, and
// the scripted prompt and fake clock every test runs under.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bcp/bcp_settings.h"
#include "foundation/core/report_session.h"
#include "tests/support/fake_clock.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_prompt.h"

namespace bcptest {

// The 40 bytes every .bpf file starts with.
inline const std::string kBpfHeader = std::string("TX-Stager: BCP Profile, (c) KELM S.A.\r\n\x1A", 40);

// The report lines of a session, as its window would get them.
class RecordingLines : public ReportSink {
public:
    bool IsEmpty() const override { return lines.empty(); }
    void AppendLine(const std::string& text) override { lines.push_back(text); }
    std::vector<std::string> lines;
    bool Has(const std::string& part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
};

// The test's scratch folder, named as the BCP jobs name folders: with a
// trailing "/".
class TempFolder {
public:
    // The folder with its trailing "/".
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + name; }

private:
    testsupport::ScratchFolder scratch_{"gantry-bcp"};
    std::string path_ = scratch_.Made() ? scratch_.root() + "/" : "";
};

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A scripted prompt, a fake clock and the default BCP settings.
class BcpTest : public ::testing::Test {
protected:
    BcpTest() { SetBcpSettings(BcpSettings{}); }
    ~BcpTest() override { SetBcpSettings(BcpSettings{}); }

    TempFolder folder;
    winapi::ScriptedPrompt prompt;
    winapi::FakeClock clock;

private:
    winapi::PromptScope promptScope_{prompt};
    winapi::ClockScope clockScope_{clock};
};

}  // namespace bcptest
