// Help: every Help button and the F1 key open one help context number
// through the installed help service. Without a help file the default
// service says so in a message box.
#pragma once

#include <cstdint>

class HelpService {
public:
    virtual ~HelpService() = default;
    // Shows the help topic `context`.
    virtual void ShowHelp(int32_t context) = 0;
    // Shows the contents of the help (Help Index, Using Help). The default
    // says that no help is installed.
    virtual void ShowContents();
};

// Installs `service` (not owned; null: the default service) and returns
// the one installed before.
HelpService* SetHelpService(HelpService* service);
HelpService& CurrentHelpService();

// Opens help context `context` through the installed service; 0 or a
// negative number opens nothing.
void OpenHelp(int32_t context);
// Opens the contents of the help through the installed service.
void OpenHelpContents();

// The default service: a message box telling that no help is installed.
class NoHelpInstalled : public HelpService {
public:
    void ShowHelp(int32_t context) override;
};

extern const char* const kNoHelpMessage;          // "No help is installed for this topic (%d)."
extern const char* const kNoHelpContentsMessage;  // "No help is installed."

// Help contexts of the dialogs.
namespace help {
inline constexpr int32_t kAbout = 104;
inline constexpr int32_t kClientId = 105;
inline constexpr int32_t kConnection = 106;
inline constexpr int32_t kConnectionManager = 107;
inline constexpr int32_t kOptionsConnection = 110;
inline constexpr int32_t kOptionsScriptExtraction = 111;
inline constexpr int32_t kOptionsGeneral = 112;
inline constexpr int32_t kOptionsBcpTransfer = 113;
inline constexpr int32_t kProgress = 114;
inline constexpr int32_t kScriptExtraction = 115;
inline constexpr int32_t kObjectSelection = 116;
inline constexpr int32_t kFileOptions = 117;
inline constexpr int32_t kProfileSave = 118;
inline constexpr int32_t kProfileDetails = 119;
inline constexpr int32_t kDroppedObjects = 120;
inline constexpr int32_t kBcpTransfer = 121;
inline constexpr int32_t kBcpTableFilter = 122;
inline constexpr int32_t kBcpFileMask = 123;
inline constexpr int32_t kBcpJobDetails = 124;
inline constexpr int32_t kBcpTextJobOptions = 125;
inline constexpr int32_t kBcpNativeJobOptions = 126;
inline constexpr int32_t kBcpColumnAssignment = 127;
inline constexpr int32_t kBcpProfileSave = 128;
inline constexpr int32_t kFileOverwrite = 130;
inline constexpr int32_t kOptionsPvcs = 130;
inline constexpr int32_t kBcpProfileDetails = 130;
inline constexpr int32_t kBcpJobDeletion = 130;
inline constexpr int32_t kTargetDatabase = 203;
inline constexpr int32_t kPvcsCheckOut = 214;
inline constexpr int32_t kPvcsRevisionList = 215;
inline constexpr int32_t kPvcsScriptBuild = 216;
inline constexpr int32_t kPvcsTargetDatabase = 130;
inline constexpr int32_t kPvcsCheckIn = 217;
inline constexpr int32_t kChangeIdentification = 219;
}  // namespace help
