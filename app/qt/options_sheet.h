// The options property sheet: a modeless window with the five pages
// Connection, Script Extraction, BCP Transfer, PVCS and General, and OK,
// Cancel, Apply and Help. The pages edit their own copies of the settings
// (COptionsSheetLogic); OK and Apply write them back.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/commands/options_sheet_logic.h"

class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

using ServerLister = std::function<std::vector<std::string>()>;

class COptionsSheet : public QDialog {
public:
    // The pages copy from `settings`, which must outlive the sheet; the
    // Connection page's server combo lists what `servers` gives.
    COptionsSheet(AppSettings& settings, ServerLister servers);
    ~COptionsSheet() override;

    // Opens the sheet at `page`: creates it (modeless, without parent) when
    // it does not exist, else shows it or brings it to the top. The sheet
    // lives until its window is closed.
    static COptionsSheet* OpenAtPage(AppSettings& settings, ServerLister servers, int32_t page);
    // The open sheet, or null.
    static COptionsSheet* Current();

    // Applies every page; false (nothing written) when a number is refused:
    // the range message shows and its field gets the focus.
    bool ApplyAll();

    COptionsSheetLogic& Logic() { return *logic_; }
    QTabWidget* Tabs() const { return tabs_; }
    QPushButton* ApplyButton() const { return apply_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    QPushButton* HelpButton() const { return help_; }
    // A control of a page by its number ("214").
    template <typename T>
    T* Control(int32_t page, int32_t id) const;
    QWidget* Page(int32_t page) const { return pages_[static_cast<std::size_t>(page)]; }

    void reject() override;

private:
    void BuildConnectionPage(ServerLister servers);
    void BuildScriptExtractionPage();
    void BuildBcpTransferPage();
    void BuildPvcsPage();
    void BuildGeneralPage();
    void Changed(int32_t page, int32_t control);
    void RefreshConnectionPage();
    void RefreshStates();

    std::unique_ptr<COptionsSheetLogic> logic_;
    QTabWidget* tabs_;
    std::array<QWidget*, options::kPageCount> pages_{};
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* apply_;
    QPushButton* help_;
    std::vector<std::function<void()>> refreshers_;
    bool refreshing_ = false;
};

template <typename T>
T* COptionsSheet::Control(int32_t page, int32_t id) const {
    return pages_[static_cast<std::size_t>(page)]->findChild<T*>(QString::number(id));
}
