// The profile dialogs without widgets: "Current Release Profile" (save the
// header of a copy of the profile), "Release Profile Details" (a stored
// profile's header before it is loaded, or its database name and
// description to edit) and the list of objects a load no longer found.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/profiles/profile_host.h"
#include "foundation/profiles/release_profile.h"

class CServerConnection;

// The longest texts the edits take: what the .rpf reader keeps, so that a
// saved profile always reads back whole.
inline constexpr std::size_t kDatabaseEditLimit = CReleaseProfile::kDatabaseLimit - 1;        // 31
inline constexpr std::size_t kDescriptionEditLimit = CReleaseProfile::kDescriptionLimit - 1;  // 511
inline constexpr std::size_t kPathEditLimit = CFileOptions::kNameLimit - 1;                   // 259

// `text` cut to at most `limit` bytes, never inside a UTF-8 character.
std::string ClipText(const std::string& text, std::size_t limit);

// "Current Release Profile". The caller copies the header of Profile() back
// into its own profile when the dialog ends with OK ("Close" or "&Save").
class CReleaseProfileSaveLogic {
public:
    CReleaseProfileSaveLogic(const CReleaseProfile& profile, CServerConnection* connection);

    CReleaseProfile& Profile() { return copy_; }

    // The values the edits show.
    struct Fields {
        std::string path;
        int32_t includeSelections = 1;
        int32_t includeFileOptions = 1;
        std::string date;
        std::string description;
    };
    Fields fields;

    // The user changed the file name.
    void OnPathEdited() { copy_.pathEdited = 1; }
    // "&Browse...": the save dialog; the path chosen becomes the copy's.
    bool OnBrowse();
    // Takes the values in; false when the file name is refused by the 8.3
    // rule (the message was shown: the dialog stays open).
    bool TakeIn();
    // What "&Save" does once the dialog has ended: the database image of the
    // copy, then the save, and the success message only after a save.
    // Returns 1 when saved.
    int SaveAfterClose();

private:
    void PutBack();

    CReleaseProfile copy_;
    CServerConnection* connection_;
};

// "Release Profile Details".
class CReleaseProfileDetailsLogic {
public:
    CReleaseProfileDetailsLogic(const ProfileDetails& details, bool readOnly);

    bool ReadOnly() const { return readOnly_; }
    // "Load the following Profile ?" read only, else "Profile Information".
    std::string Heading() const;
    // "%lu bytes", or "<new file>" for a size of 0.
    std::string SizeText() const;
    // Takes the edited database name and description (within the reader's
    // limits) into `details`; nothing when read only.
    void TakeIn(const std::string& database, const std::string& description);

    ProfileDetails details;

private:
    bool readOnly_;
};

// "WARNING" (objects a load no longer found): where "Copy to Clipboard" leaves its text.
class ClipboardSink {
public:
    virtual ~ClipboardSink() = default;
    virtual void SetText(const std::string& text) = 0;
};

// The lines, each followed by CR LF.
std::string DroppedObjectsText(const std::vector<std::string>& lines);
// Joins the lines into a movable global block (zero-filled, one byte more
// than the text) and hands the block's text to the clipboard. When the
// block cannot be had, the message "Insufficient memory to copy\nthe object
// list to the clipboard !" and false.
bool CopyDroppedObjects(const std::vector<std::string>& lines, ClipboardSink& clipboard);
extern const char* const kClipboardMemoryMessage;
