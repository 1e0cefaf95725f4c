// The Create a group page: the program folder (the menu group's name) and
// the existing groups of the desktop's menus. Next creates the group and
// its items; when nothing could be written the page stays.
#pragma once

#include <QDialog>

#include "setup/core/menu_writer.h"
#include "setup/qt/setup_page.h"

class QLineEdit;
class QListWidget;

namespace setup {

// The short box shown while the existing groups are read.
class CWaitDialog : public QDialog {
public:
    explicit CWaitDialog(QWidget* owner);
};

class CGroupPage : public CSetupPage {
public:
    CGroupPage(CSetupApp& app, QWidget* owner, MenuPlaces places);

    QLineEdit* FolderField() const { return field_; }
    QListWidget* ExistingGroups() const { return list_; }

    // Next: the group and its items; the page ends with Next when written.
    void OnNext();

private:
    MenuPlaces places_;
    QLineEdit* field_;
    QListWidget* list_;
};

}  // namespace setup
