#include "extract/logic/profile_dialogs_logic.h"

#include <cstring>

#include "extract/logic/dialog_settings.h"
#include "foundation/core/validators.h"
#include "foundation/core/wait_cursor.h"
#include "winapi/globalmem.h"
#include "winapi/prompt.h"

const char* const kClipboardMemoryMessage = "Insufficient memory to copy\nthe object list to the clipboard !";

std::string ClipText(const std::string& text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t end = limit;
    // Step back over continuation bytes to the start of the cut character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

// --- Current Release Profile --------------------------------------------------

CReleaseProfileSaveLogic::CReleaseProfileSaveLogic(const CReleaseProfile& profile,
                                                   CServerConnection* connection)
    : copy_(profile), connection_(connection) {
    PutBack();
}

void CReleaseProfileSaveLogic::PutBack() {
    fields.path = copy_.path;
    fields.includeSelections = copy_.includeSelections;
    fields.includeFileOptions = copy_.includeFileOptions;
    fields.date = copy_.date;
    fields.description = copy_.description;
}

bool CReleaseProfileSaveLogic::OnBrowse() {
    winapi::FileDialogRequest request;
    request.title = "Save Profile as...";
    request.initialPath = "*.RPF";
    request.defaultExtension = "RPF";
    request.filter = "Release Profile (*.rpf)|*.rpf|All files (*.*)|*.*||";
    const std::string path = winapi::SaveFileDialog(request);
    if (path.empty()) return false;
    // A chosen path keeps its case (paths are case-sensitive here).
    fields.path = ClipText(path, kPathEditLimit);
    copy_.path = fields.path;
    copy_.pathEdited = 1;
    return true;
}

bool CReleaseProfileSaveLogic::TakeIn() {
    const std::string path = ClipText(fields.path, kPathEditLimit);
    if (!DDV_FileName83(path, CurrentExtractDialogSettings().useNames83)) {
        return false;
    }
    copy_.path = path;
    copy_.includeSelections = fields.includeSelections != 0 ? 1 : 0;
    copy_.includeFileOptions = fields.includeFileOptions != 0 ? 1 : 0;
    copy_.description = ClipText(fields.description, kDescriptionEditLimit);
    return true;
}

int CReleaseProfileSaveLogic::SaveAfterClose() {
    CWaitCursor wait;
    if (connection_ == nullptr || copy_.BuildDatabaseImage(*connection_, false) != 1) {
        return 0;
    }
    if (copy_.Save("") != 1) {
        return 0;
    }
    const std::string text = "Profile successfully saved in the file:\n" + copy_.path;
    MessageBoxA(nullptr, text.c_str(), "Current Release Profile", MB_OK | MB_ICONINFORMATION);
    return 1;
}

// --- Release Profile Details --------------------------------------------------

CReleaseProfileDetailsLogic::CReleaseProfileDetailsLogic(const ProfileDetails& shown, bool readOnly)
    : details(shown), readOnly_(readOnly) {}

std::string CReleaseProfileDetailsLogic::Heading() const {
    return readOnly_ ? "Load the following Profile ?" : "Profile Information";
}

std::string CReleaseProfileDetailsLogic::SizeText() const {
    return details.fileSize == 0 ? "<new file>" : std::to_string(details.fileSize) + " bytes";
}

void CReleaseProfileDetailsLogic::TakeIn(const std::string& database, const std::string& description) {
    if (readOnly_) return;
    details.database = ClipText(database, kDatabaseEditLimit);
    details.description = ClipText(description, kDescriptionEditLimit);
}

// --- WARNING ------------------------------------------------------------------

std::string DroppedObjectsText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

bool CopyDroppedObjects(const std::vector<std::string>& lines, ClipboardSink& clipboard) {
    const std::string text = DroppedObjectsText(lines);
    HGLOBAL block = GlobalAlloc(GHND, text.size() + 1);
    char* bytes = block != nullptr ? static_cast<char*>(GlobalLock(block)) : nullptr;
    if (bytes == nullptr) {
        if (block != nullptr) GlobalFree(block);
        MessageBoxA(nullptr, kClipboardMemoryMessage, "WARNING", MB_OK | MB_ICONSTOP);
        return false;
    }
    std::memcpy(bytes, text.data(), text.size());
    clipboard.SetText(std::string(bytes));
    GlobalUnlock(block);
    GlobalFree(block);
    return true;
}
