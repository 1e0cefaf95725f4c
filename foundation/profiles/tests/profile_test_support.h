// Shared pieces of the release profile tests: a scripted prompt, a recording
// profile host, a scratch folder, and a fingerprint of everything a profile
// holds, to tell that a failed load changed nothing.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/catalogue/tests/stored_bytes.h"
#include "foundation/core/checked_file.h"
#include "foundation/profiles/profile_host.h"
#include "foundation/profiles/release_profile.h"
#include "tests/support/scripted_prompt.h"

namespace profiletest {

class RecordingHost : public ProfileHost {
public:
    bool ShowDetails(ProfileDetails& details, bool readOnly) override {
        shownDetails.push_back(details);
        detailsReadOnly = readOnly;
        return confirmDetails;
    }
    bool CheckDroppedObjects() const override { return checkDropped; }
    void ShowDroppedObjects(const std::vector<std::string>& texts) override { droppedShown.push_back(texts); }

    bool confirmDetails = true;
    bool detailsReadOnly = false;
    bool checkDropped = true;
    std::vector<ProfileDetails> shownDetails;
    std::vector<std::vector<std::string>> droppedShown;
};

// Every field of the profile, its selection and file options as bytes.
inline std::string Fingerprint(const CReleaseProfile& p, const ScratchFolder& folder) {
    const std::string name = folder.Path("fingerprint");
    CCheckedFile file;
    if (file.Open(name, CCheckedFile::modeCreate | CCheckedFile::modeWrite) != 1) return "unwritable";
    file.WriteStringZ(p.path).WriteStringZ(p.database).WriteStringZ(p.date).WriteStringZ(p.description);
    file.WriteInt32(p.includeSelections).WriteInt32(p.includeFileOptions).WriteInt32(p.builtFromDatabase);
    file.WriteInt32(p.pathEdited);
    p.GetSelection().Write(file);
    p.GetFileOptions().Write(file);
    file.Close();
    return folder.Read("fingerprint");
}

// The .rpf header of `version` with its fields ("int"s by version).
inline Bytes Header(int version, const std::string& database, int32_t selections, int32_t fileOptions,
                    const std::string& date = "Dec 29, 2026", const std::string& description = "<none>") {
    Bytes b;
    b.Raw(std::string(kReleaseProfileHeader, CReleaseProfile::kHeaderSize));
    b.I16(static_cast<int16_t>(version)).Str(database).Int(version, selections).Int(version, fileOptions);
    b.Str(date).Str(description);
    return b;
}

class ProfileTest : public ::testing::Test {
protected:
    ProfileTest() { previousHost_ = SetProfileHost(&host); }
    ~ProfileTest() override { SetProfileHost(previousHost_); }

    // The message boxes shown, as "caption|text".
    std::vector<std::string> Boxes() const { return prompt.Messages(); }

    winapi::ScriptedPrompt prompt;
    RecordingHost host;
    ScratchFolder folder;

private:
    winapi::PromptScope promptScope_{prompt};
    ProfileHost* previousHost_ = nullptr;
};

}  // namespace profiletest
