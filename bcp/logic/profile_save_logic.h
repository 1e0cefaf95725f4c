// What the dialog "Current BCP Profile" does, without widgets: the file
// name, scope, date and description of a profile's job list, applied with
// "Close" and saved as a .bpf file with "&Save".
#pragma once

#include <cstdint>
#include <string>

class CBcpProfile;

extern const char* const kProfileSavedMessage;  // "BCP Profile successfully saved in the file:\n"

class ProfileSaveLogic {
public:
    explicit ProfileSaveLogic(CBcpProfile& profile);

    // "&Browse...": the path chosen replaces the file name.
    void Browse();
    // "Close": the values are checked and written into the profile; false
    // (the message shown) keeps the dialog open with the profile unchanged.
    bool Close();
    // "&Save": Close, then the profile is saved to its file; the success
    // message follows only a save that was written. False when the values
    // were refused (the dialog stays open); after a failed save the dialog
    // ends all the same with the values applied.
    bool Save();

    std::string fileName;
    int32_t saveSelectedOnly;  // 0 the whole job list, 1 the selected jobs only
    std::string dateText;
    std::string description;

private:
    CBcpProfile& profile_;
};
