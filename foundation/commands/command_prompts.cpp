#include "foundation/commands/command_prompts.h"

#include "foundation/commands/command_ids.h"

namespace {

struct Prompt {
    int32_t id;
    const char* text;
};

constexpr Prompt kPrompts[] = {
    {cmd::kFileNew, "Opens a new report window on a server connection"},
    {cmd::kFileClose, "Closes the active window"},
    {cmd::kFileSave, "Saves the active report"},
    {cmd::kFileSaveAs, "Saves the active report under a new name"},
    {cmd::kFilePrintSetup, "Changes the printer and the printing options"},
    {cmd::kFilePrint, "Prints the active window"},
    {cmd::kFilePrintPreview, "Shows the pages of the active window as they will print"},
    {cmd::kAppExit, "Quits Gantry"},
    {cmd::kEditFile, "Opens a file in the external editor"},
    {cmd::kSendFileToQueryTool, "Sends a script file to Querysmith"},
    {cmd::kEditCopy, "Copies the selection to the clipboard"},
    {cmd::kEditCut, "Cuts the selection to the clipboard"},
    {cmd::kEditFind, "Finds a text in the active window"},
    {cmd::kEditPaste, "Inserts the clipboard's text"},
    {cmd::kEditFindNext, "Finds the next occurrence of the text"},
    {cmd::kEditSelectAll, "Selects the whole text of the active window"},
    {cmd::kEditUndo, "Undoes the last change"},
    {cmd::kClearAll, "Erases every message of the messages window"},
    {cmd::kViewToolBar, "Shows or hides the tool bar"},
    {cmd::kViewStatusBar, "Shows or hides the status bar"},
    {cmd::kScriptExtraction, "Extracts the scripts of database objects"},
    {cmd::kReleaseProfileManager, "Manages the release profiles"},
    {cmd::kBcpTransfer, "Copies table data to or from files"},
    {cmd::kPvcsNewLogin, "Logs in to PVCS again"},
    {cmd::kPvcsBuildFromArchives, "Builds scripts from the PVCS archives"},
    {cmd::kPvcsBuildFromWorkfiles, "Builds scripts from the PVCS work files"},
    {cmd::kPvcsCheckIn, "Checks scripts in to the PVCS archives"},
    {cmd::kPvcsRevisionAttributes, "Edits the attributes of the PVCS revisions"},
    {cmd::kPvcsConfiguration, "Shows the PVCS configuration"},
    {cmd::kDatabaseCheckScript, "Runs the database check script"},
    {cmd::kOptionsConnection, "Changes the connection options"},
    {cmd::kOptionsScriptExtraction, "Changes the script extraction options"},
    {cmd::kOptionsBcpTransfer, "Changes the BCP transfer options"},
    {cmd::kOptionsPvcs, "Changes the PVCS options"},
    {cmd::kOptionsGeneral, "Changes the general options"},
    {cmd::kSaveConfigurationNow, "Saves the settings now"},
    {cmd::kSaveConfigurationOnExit, "Saves the settings when Gantry quits"},
    {cmd::kWindowArrange, "Arranges the icons of the minimised windows"},
    {cmd::kWindowCascade, "Arranges the windows so that they overlap"},
    {cmd::kWindowTileHorz, "Arranges the windows one above the other"},
    {cmd::kWindowTileVert, "Arranges the windows side by side"},
    {cmd::kMessagesWindow, "Shows the messages window"},
    {cmd::kAppAbout, "Shows the version of Gantry"},
    {cmd::kHelpIndex, "Opens the help contents"},
    {cmd::kHelpUsing, "Tells how to use the help"},
    {cmd::kContextHelp, "Shows the help of the item clicked next"},
    {cmd::kWhatsNew, "Shows what is new in this version"},
};

}  // namespace

std::string CommandPrompt(int32_t id) {
    if (id >= cmd::kFontSizeFirst && id <= cmd::kFontSizeLast) {
        return "Shows the text at " + std::to_string(2 * (id - cmd::kFontSizeFirst) + 8) + " points";
    }
    for (const Prompt& p : kPrompts) {
        if (p.id == id) return p.text;
    }
    return {};
}
