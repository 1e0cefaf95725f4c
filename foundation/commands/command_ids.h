// The command identifiers of the main menu and the tool bar. The framework's
// own commands keep their usual numbers.
#pragma once

#include <cstdint>

namespace cmd {

// File
inline constexpr int32_t kFileNew = 57600;    // New SQL Connection / New Process
inline constexpr int32_t kFileClose = 57602;  // Close Process, Window Close
inline constexpr int32_t kFileSave = 57603;
inline constexpr int32_t kFileSaveAs = 57604;
inline constexpr int32_t kFilePrintSetup = 57606;
inline constexpr int32_t kFilePrint = 57607;
inline constexpr int32_t kFilePrintPreview = 57609;
inline constexpr int32_t kAppExit = 57665;
inline constexpr int32_t kEditFile = 32770;
inline constexpr int32_t kSendFileToQueryTool = 32790;

// Edit
inline constexpr int32_t kEditCopy = 57634;
inline constexpr int32_t kEditCut = 57635;
inline constexpr int32_t kEditFind = 57636;
inline constexpr int32_t kEditPaste = 57637;
inline constexpr int32_t kEditFindNext = 57640;
inline constexpr int32_t kEditSelectAll = 57642;
inline constexpr int32_t kEditUndo = 57643;
inline constexpr int32_t kClearAll = 32792;

// View
inline constexpr int32_t kViewToolBar = 59392;
inline constexpr int32_t kViewStatusBar = 59393;
inline constexpr int32_t kFontSizeFirst = 32773;  // "08"
inline constexpr int32_t kFontSizeLast = 32783;   // "28"

// SQLServer
inline constexpr int32_t kScriptExtraction = 32791;
inline constexpr int32_t kReleaseProfileManager = 32793;
inline constexpr int32_t kBcpTransfer = 32802;

// PVCS
inline constexpr int32_t kPvcsNewLogin = 32808;
inline constexpr int32_t kPvcsBuildFromArchives = 32805;
inline constexpr int32_t kPvcsBuildFromWorkfiles = 32809;
inline constexpr int32_t kPvcsCheckIn = 32806;
inline constexpr int32_t kPvcsRevisionAttributes = 32804;
inline constexpr int32_t kPvcsConfiguration = 32807;

// Maintenance
inline constexpr int32_t kDatabaseCheckScript = 32797;

// Options
inline constexpr int32_t kOptionsConnection = 32800;
inline constexpr int32_t kOptionsScriptExtraction = 32799;
inline constexpr int32_t kOptionsBcpTransfer = 32803;
inline constexpr int32_t kOptionsPvcs = 32810;
inline constexpr int32_t kOptionsGeneral = 32785;
inline constexpr int32_t kSaveConfigurationNow = 32801;
inline constexpr int32_t kSaveConfigurationOnExit = 32798;

// Window
inline constexpr int32_t kWindowArrange = 57649;
inline constexpr int32_t kWindowCascade = 57650;
inline constexpr int32_t kWindowTileHorz = 57651;
inline constexpr int32_t kWindowTileVert = 57652;
inline constexpr int32_t kMessagesWindow = 32768;

// Help
inline constexpr int32_t kAppAbout = 57664;
inline constexpr int32_t kHelpIndex = 57666;
inline constexpr int32_t kHelpUsing = 57668;
inline constexpr int32_t kContextHelp = 57669;
inline constexpr int32_t kWhatsNew = 32974;

// The answer of the Connection Manager's "&New..." button.
inline constexpr int32_t kManagerNew = 145;

}  // namespace cmd
