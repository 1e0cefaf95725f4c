// Tests of the menu layout of each window kind.
#include "foundation/commands/menu_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/commands/command_ids.h"

namespace {

// Builds the menu of each window kind with MainMenu and checks its titles, entry texts and command
// ids. Small helpers flatten the menu tree into plain lists that can be compared whole, so an
// added, missing or reordered entry fails the test. Entry texts are compared exactly, with the
// ampersand that marks the access key and the tab before the shortcut.
std::vector<std::string> Titles(int32_t resource) {
    std::vector<std::string> titles;
    for (const MenuItem& popup : MainMenu(resource)) {
        titles.push_back(popup.text);
    }
    return titles;
}

// Returns a pointer into the caller's vector, so the menu must be kept in a named variable for as
// long as the result is used; a temporary would leave it dangling. The title must match exactly,
// ampersand included, and null means no match.
const MenuItem* FindPopup(const std::vector<MenuItem>& menu, const std::string& title) {
    for (const MenuItem& popup : menu) {
        if (popup.text == title) {
            return &popup;
        }
    }
    return nullptr;
}

// Leaves out separators, so indexes into the result count text entries only. A submenu adds just
// its own title, not its entries.
std::vector<std::string> Texts(const MenuItem& popup) {
    std::vector<std::string> texts;
    for (const MenuItem& item : popup.items) {
        if (!item.IsSeparator()) {
            texts.push_back(item.text);
        }
    }
    return texts;
}

bool Has(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

TEST(MenuLayout, TopLevelMenusPerWindowKind) {
    const std::vector<std::string> withEdit = {"&File",        "&Edit",    "&View",   "&SQLServer", "&PVCS",
                                               "&Maintenance", "&Options", "&Window", "&Help"};
    std::vector<std::string> withoutEdit = withEdit;
    // Index 1 is "&Edit"; without a child window the other eight titles stay in the same order.
    withoutEdit.erase(withoutEdit.begin() + 1);
    EXPECT_EQ(Titles(kMenuNoChild), withoutEdit);
    EXPECT_EQ(Titles(kMenuReport), withEdit);
    EXPECT_EQ(Titles(kMenuMessages), withEdit);
    // A number that belongs to no window kind gives an empty menu.
    EXPECT_TRUE(MainMenu(5).empty());
}

TEST(MenuLayout, FileMenuEntriesPerWindowKind) {
    const std::vector<MenuItem> reportMenu = MainMenu(kMenuReport);
    const std::vector<MenuItem> messagesMenu = MainMenu(kMenuMessages);
    const std::vector<MenuItem> noChildMenu = MainMenu(kMenuNoChild);
    const MenuItem* report = FindPopup(reportMenu, "&File");
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(Texts(*report),
              (std::vector<std::string>{"&New SQL Connection...\tCtrl+N", "&Close Process\tCtrl+F4",
                                        "&Save\tCtrl+S", "Save &As...", "&Edit File...\tShift+Ctrl+E",
                                        "Send File To Querysmith", "&Print...\tCtrl+P", "Print Pre&view",
                                        "P&rint Setup...", "E&xit"}));
    const MenuItem* messages = FindPopup(messagesMenu, "&File");
    ASSERT_NE(messages, nullptr);
    // "&Print..." has no Ctrl+P here, unlike in the report menu, and the save and edit entries are
    // absent.
    EXPECT_EQ(Texts(*messages),
              (std::vector<std::string>{"&New SQL Connection...\tCtrl+N", "&Close Process\tCtrl+F4",
                                        "&Print...", "Print Pre&view", "P&rint Setup...", "E&xit"}));
    const MenuItem* none = FindPopup(noChildMenu, "&File");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(Texts(*none),
              (std::vector<std::string>{"&New SQL Connection...\tCtrl+N", "&Close Process\tCtrl+F4",
                                        "P&rint Setup...", "E&xit"}));
}

TEST(MenuLayout, WindowSpecificCommands) {
    // MenuCommands also collects ids from nested popups: the font sizes sit in a submenu of View
    // and are still found below.
    const auto none = MenuCommands(MainMenu(kMenuNoChild));
    const auto report = MenuCommands(MainMenu(kMenuReport));
    const auto messages = MenuCommands(MainMenu(kMenuMessages));
    EXPECT_TRUE(Has(none, cmd::kMessagesWindow));
    EXPECT_TRUE(Has(report, cmd::kMessagesWindow));
    EXPECT_FALSE(Has(messages, cmd::kMessagesWindow));
    EXPECT_TRUE(Has(messages, cmd::kClearAll));
    EXPECT_FALSE(Has(report, cmd::kClearAll));
    EXPECT_FALSE(Has(none, cmd::kFontSizeFirst));
    EXPECT_TRUE(Has(report, cmd::kFontSizeLast));
    EXPECT_TRUE(Has(messages, cmd::kFontSizeFirst));
}

TEST(MenuLayout, FontSizesAndOptionsTexts) {
    const std::vector<MenuItem> menu = MainMenu(kMenuReport);
    const MenuItem* view = FindPopup(menu, "&View");
    ASSERT_NE(view, nullptr);
    // The submenu is reached by position, so "&Font Size" must remain the last entry of View; the
    // next check stops the test if it does not.
    const MenuItem& sizes = view->items.back();
    ASSERT_EQ(sizes.text, "&Font Size");
    ASSERT_EQ(sizes.items.size(), 11u);
    EXPECT_EQ(sizes.items.front().text, "08");
    EXPECT_EQ(sizes.items.front().id, 32773);
    EXPECT_EQ(sizes.items.back().text, "28");
    // The ids run without a gap: 32773 to 32783 are eleven values for eleven sizes.
    EXPECT_EQ(sizes.items.back().id, 32783);

    const MenuItem* options = FindPopup(menu, "&Options");
    ASSERT_NE(options, nullptr);
    // Entry 5 counted without separators. The access key differs between the window kinds: V in
    // the report menu, P in the messages menu.
    EXPECT_EQ(Texts(*options)[5], "P&VCS Configuration...");
    const std::vector<MenuItem> messagesMenu = MainMenu(kMenuMessages);
    const MenuItem* other = FindPopup(messagesMenu, "&Options");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(Texts(*other)[5], "&PVCS Configuration...");
}

TEST(MenuLayout, SplitsLabelAndShortcut) {
    // The text is cut at the tab, which ends up in neither part.
    const MenuText withShortcut = SplitMenuText("&Edit File...\tShift+Ctrl+E");
    EXPECT_EQ(withShortcut.label, "&Edit File...");
    EXPECT_EQ(withShortcut.shortcut, "Shift+Ctrl+E");
    const MenuText plain = SplitMenuText("Print Pre&view");
    EXPECT_EQ(plain.label, "Print Pre&view");
    // Without a tab the whole text is the label and the shortcut is empty.
    EXPECT_EQ(plain.shortcut, "");
}

}  // namespace
