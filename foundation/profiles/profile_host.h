// What a release profile needs of the program around it: the profile details
// dialog, the dropped-objects dialog and the setting that asks for the
// latter. The extraction dialogs install the Qt forms; without a host the
// details are confirmed and no dropped list is shown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The fields the details dialog shows; database and description may be edited.
struct ProfileDetails {
    std::string database;
    std::string date;
    std::string description;
    int64_t fileSize = 0;
    int32_t includeSelections = 1;
    int32_t includeFileOptions = 1;
};

class ProfileHost {
public:
    virtual ~ProfileHost() = default;
    // The profile details dialog; true for OK. Read only, nothing may be edited.
    virtual bool ShowDetails(ProfileDetails& details, bool readOnly) = 0;
    // The "ProfileDropList" setting: show the objects a load could not find.
    virtual bool CheckDroppedObjects() const = 0;
    // The dropped-objects dialog, modal, with one text per object.
    virtual void ShowDroppedObjects(const std::vector<std::string>& texts) = 0;
};

// Installs `host` (not owned; null: none) and returns the one installed before.
ProfileHost* SetProfileHost(ProfileHost* host);
ProfileHost* CurrentProfileHost();
