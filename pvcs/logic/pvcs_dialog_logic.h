// What the PVCS login and configuration dialogs do, without widgets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pvcs/pvcs_session.h"

inline constexpr int32_t kHelpPvcsLogin = 211;
inline constexpr int32_t kHelpPvcsConfiguration = 212;

// "PVCS Login".
class CPvcsLoginLogic : public PvcsLoginValues {
public:
    explicit CPvcsLoginLogic(std::string lastUserId) : PvcsLoginValues{std::move(lastUserId), {}} {}

    // OK is enabled only while the user id is not empty.
    bool OkEnabled() const { return !userId.empty(); }
    // The disabled "Server" list's one entry.
    static std::vector<std::string> Servers() { return {"PVCS Version Manager"}; }

    int32_t serverIndex = 0;
};

inline constexpr const char* kNoWorkfileDirText =
    "You must provide a Workfile Directory.\n\nNote: if one has been specified within the selected project,\n"
    "it will be automatically chosen.";
inline constexpr const char* kNoArchiveDirsText =
    "The selected project doesn't name any Archive Directory.\n\nPlease edit this project in order to "
    "have at least one directory\nfor the archive storage (VCSDIR directive).\nYou may also elect to use a "
    "different "
    "project.";
inline constexpr const char* kRegistrationFailedText =
    "Error while trying to register PVCS configuration.\nPlease make sure you entered valid parameters.";
inline constexpr const char* kSelectWorkfileDirTitle = "Select a Workfile Directory";

// "PVCS Configuration" on a session (which may be none).
class CPvcsConfigLogic : public PvcsConfigChoice {
public:
    explicit CPvcsConfigLogic(CPvcsSession* session);

    // Fills the project list and selects the entry that begins with the
    // current project (case ignored); registers the project when the
    // archive or workfile directory is empty.
    void Init();
    // The user chose project `index` of the list.
    void SelectProject(int32_t index);
    // Button "...": the directory chooser.
    void ChooseWorkfileDirectory();
    // OK: true when the dialog may close (else a message was shown).
    bool Ok();

    std::vector<std::string> projects;
    int32_t selected = -1;
    int32_t registrationResult = 0;

private:
    CPvcsSession* session_;
};
