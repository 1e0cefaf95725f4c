/*
 * Builds the main menus as plain trees of MenuItem values, without touching a toolkit. MainMenu
 * checks the menu number, then joins the pop-ups; the helpers that take the number add or drop
 * entries for it. SplitMenuText and MenuCommands read such trees back, one for a single text, the
 * other for the command ids. Nothing is shared between calls: each one returns a fresh tree owned
 * by the caller.
 */
#include "foundation/commands/menu_layout.h"

#include "foundation/commands/command_ids.h"

namespace {

MenuItem Item(const char* text, int32_t id) {
    return MenuItem{text, id, {}};
}
// The default item has an empty text and id 0, which is what IsSeparator tests and what makes
// Collect pass over it.
MenuItem Separator() {
    return MenuItem{};
}
// `items` must not be empty: IsPopup looks at the entries alone, so a pop-up without entries would
// count as a plain item with id 0.
MenuItem Popup(const char* text, std::vector<MenuItem> items) {
    return MenuItem{text, 0, std::move(items)};
}

MenuItem FileMenu(int32_t resource) {
    std::vector<MenuItem> items = {Item("&New SQL Connection...\tCtrl+N", cmd::kFileNew),
                                   Item("&Close Process\tCtrl+F4", cmd::kFileClose)};
    if (resource == kMenuReport) {
        items.push_back(Separator());
        items.push_back(Item("&Save\tCtrl+S", cmd::kFileSave));
        items.push_back(Item("Save &As...", cmd::kFileSaveAs));
        items.push_back(Separator());
        items.push_back(Item("&Edit File...\tShift+Ctrl+E", cmd::kEditFile));
        items.push_back(Item("Send File To Querysmith", cmd::kSendFileToQueryTool));
    }
    // Closes the block above for all three menus. With no child window no print entries follow, so
    // Print Setup comes directly after this separator.
    items.push_back(Separator());
    if (resource == kMenuReport) {
        items.push_back(Item("&Print...\tCtrl+P", cmd::kFilePrint));
        items.push_back(Item("Print Pre&view", cmd::kFilePrintPreview));
    } else if (resource == kMenuMessages) {
        // The messages menu prints through the same command as the report menu, but its text
        // carries no shortcut.
        items.push_back(Item("&Print...", cmd::kFilePrint));
        items.push_back(Item("Print Pre&view", cmd::kFilePrintPreview));
    }
    items.push_back(Item("P&rint Setup...", cmd::kFilePrintSetup));
    items.push_back(Separator());
    items.push_back(Item("E&xit", cmd::kAppExit));
    return Popup("&File", std::move(items));
}

// The report menu gets the editing commands Undo, Cut and Paste. The other branch serves the
// messages window, where text can be copied, searched and cleared; MainMenu does not call this for
// kMenuNoChild.
MenuItem EditMenu(int32_t resource) {
    if (resource == kMenuReport) {
        return Popup(
            "&Edit",
            {Item("&Undo\tCtrl+Z", cmd::kEditUndo), Separator(), Item("Cu&t\tCtrl+X", cmd::kEditCut),
             Item("&Copy\tCtrl+C", cmd::kEditCopy), Item("&Paste\tCtrl+V", cmd::kEditPaste), Separator(),
             Item("&Find...\tCtrl+F", cmd::kEditFind), Item("Find &Next\tF3", cmd::kEditFindNext),
             Separator(), Item("Select &All\tCtrl+A", cmd::kEditSelectAll)});
    }
    return Popup("&Edit",
                 {Item("&Copy\tCtrl+C", cmd::kEditCopy), Separator(),
                  Item("&Find...\tCtrl+F", cmd::kEditFind), Item("Find &Next\tF3", cmd::kEditFindNext),
                  Separator(), Item("Select &All\tCtrl+A", cmd::kEditSelectAll), Separator(),
                  Item("&Clear All\tCtrl+Del", cmd::kClearAll)});
}

MenuItem ViewMenu(int32_t resource) {
    std::vector<MenuItem> items = {Item("&Toolbar", cmd::kViewToolBar),
                                   Item("&Status Bar", cmd::kViewStatusBar)};
    if (resource != kMenuNoChild) {
        static const char* const kSizes[] = {"08", "10", "12", "14", "16", "18",
                                             "20", "22", "24", "26", "28"};
        std::vector<MenuItem> sizes;
        // The size commands are consecutive ids, and an id's offset from kFontSizeFirst is its
        // index in kSizes: offset 0 is "08", offset 10 is "28". The bound is inclusive, so the id
        // range and the table must change together; a range wider than the 11 texts would read
        // past the array.
        for (int32_t i = 0; i <= cmd::kFontSizeLast - cmd::kFontSizeFirst; ++i) {
            sizes.push_back(Item(kSizes[i], cmd::kFontSizeFirst + i));
        }
        items.push_back(Separator());
        items.push_back(Popup("&Font Size", std::move(sizes)));
    }
    return Popup("&View", std::move(items));
}

MenuItem OptionsMenu(int32_t resource) {
    return Popup(
        "&Options",
        {Item("&Connection Parameters...", cmd::kOptionsConnection),
         Item("&Script Extraction...", cmd::kOptionsScriptExtraction),
         Item("&BCP Transfer...", cmd::kOptionsBcpTransfer), Item("&PVCS Preferences...", cmd::kOptionsPvcs),
         Item("&General Settings...", cmd::kOptionsGeneral), Separator(),
         Item(resource == kMenuReport ? "P&VCS Configuration..." : "&PVCS Configuration...",
              cmd::kPvcsConfiguration),
         Separator(), Item("Save Configuration &Now", cmd::kSaveConfigurationNow),
         Item("Save Configuration on &Exit", cmd::kSaveConfigurationOnExit)});
}

MenuItem WindowMenu(int32_t resource) {
    std::vector<MenuItem> items = {
        Item("&Cascade", cmd::kWindowCascade), Item("&Tile Horizontal", cmd::kWindowTileHorz),
        Item("Tile &Vertical", cmd::kWindowTileVert), Item("&Arrange Icons", cmd::kWindowArrange),
        Item("&Close\tCtrl+F4", cmd::kFileClose)};
    // The messages menu leaves out the entry that leads to its own window, and the separator with
    // it, so that the pop-up does not end in a bare line.
    if (resource != kMenuMessages) {
        items.push_back(Separator());
        items.push_back(Item("&Messages and Errors", cmd::kMessagesWindow));
    }
    return Popup("&Window", std::move(items));
}

}  // namespace

std::vector<MenuItem> MainMenu(int32_t resource) {
    // The helpers do not check the number themselves. ViewMenu, for one, would treat an unknown
    // number as a menu with a child window, so it has to be stopped here.
    if (resource != kMenuNoChild && resource != kMenuReport && resource != kMenuMessages) {
        return {};
    }
    std::vector<MenuItem> menu;
    menu.push_back(FileMenu(resource));
    // Without a child window the Edit pop-up is missing, which gives eight top-level entries
    // instead of nine and moves the later ones up by one. Code must not rely on fixed positions.
    if (resource != kMenuNoChild) {
        menu.push_back(EditMenu(resource));
    }
    menu.push_back(ViewMenu(resource));
    menu.push_back(
        Popup("&SQLServer", {Item("&New Process...\tCtrl+N", cmd::kFileNew), Separator(),
                             Item("&Script Extraction...\tCtrl+R", cmd::kScriptExtraction),
                             Item("Release Profile &Manager...\tCtrl+M", cmd::kReleaseProfileManager),
                             Item("&BCP Transfer...\tCtrl+B", cmd::kBcpTransfer)}));
    menu.push_back(Popup("&PVCS", {Item("New &Login...\tCtrl+L", cmd::kPvcsNewLogin), Separator(),
                                   Item("&Build Script from Archives...", cmd::kPvcsBuildFromArchives),
                                   Item("Build &Script from Workfiles...", cmd::kPvcsBuildFromWorkfiles),
                                   Item("Check-&In SQL Objects...", cmd::kPvcsCheckIn), Separator(),
                                   Item("Revision &Attributes...", cmd::kPvcsRevisionAttributes),
                                   Item("&Configuration...", cmd::kPvcsConfiguration)}));
    menu.push_back(
        Popup("&Maintenance", {Item("&Database Check Script...\tCtrl+D", cmd::kDatabaseCheckScript)}));
    menu.push_back(OptionsMenu(resource));
    menu.push_back(WindowMenu(resource));
    menu.push_back(Popup(
        "&Help", {Item("&Index", cmd::kHelpIndex), Item("&Using Help", cmd::kHelpUsing), Separator(),
                  Item("&What's New...", cmd::kWhatsNew), Separator(), Item("&About...", cmd::kAppAbout)}));
    return menu;
}

// Splits at the first tab. In "&Print...\tCtrl+P" the tab is at 9, so the label is characters 0 to
// 8 and the shortcut starts at 10. A tab at the very end gives an empty shortcut, since substr
// accepts a start equal to the length.
MenuText SplitMenuText(const std::string& text) {
    const std::size_t tab = text.find('\t');
    if (tab == std::string::npos) {
        return {text, {}};
    }
    return {text.substr(0, tab), text.substr(tab + 1)};
}

namespace {
// Walks depth first and appends to `ids`, so the order is that of the menu read from top to
// bottom. A pop-up adds the ids of its entries but none of its own.
void Collect(const std::vector<MenuItem>& items, std::vector<int32_t>& ids) {
    for (const MenuItem& item : items) {
        if (item.IsPopup()) {
            Collect(item.items, ids);
        } else if (item.id != 0) {
            ids.push_back(item.id);
        }
    }
}
}  // namespace

// Ids that occur twice in a menu are returned twice: kFileNew, for example, is in both the File
// and the SQLServer pop-up. Callers that need unique ids must filter them.
std::vector<int32_t> MenuCommands(const std::vector<MenuItem>& menu) {
    std::vector<int32_t> ids;
    Collect(menu, ids);
    return ids;
}
