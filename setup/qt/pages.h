// The first four pages of the wizard. A page is built anew each time it is
// shown; Prepare runs what the page does before it shows (reading its file
// through the missing-file prompt) and gives the result the page ends with
// at once, or 0 when it is to be shown.
#pragma once

#include "setup/core/page_rules.h"
#include "setup/qt/setup_page.h"

class CCubeControl;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace setup {

class CWelcomePage : public CSetupPage {
public:
    CWelcomePage(CSetupApp& app, QWidget* owner);
    // The cube, or null in safe mode.
    CCubeControl* Cube() const { return cube_; }

private:
    CCubeControl* cube_ = nullptr;
};

// The License Agreement and Information pages: a title and a file's text.
class CTextFilePage : public CSetupPage {
public:
    CTextFilePage(CSetupApp& app, QWidget* owner, const QString& caption, const QString& title,
                  const PageTextFile& file);
    int Prepare(FolderChooserRunner& chooser);
    QPlainTextEdit* Text() const { return text_; }

private:
    PageTextFile file_;
    QLabel* title_;
    QPlainTextEdit* text_;
};

class CLicensePage : public CTextFilePage {
public:
    CLicensePage(CSetupApp& app, QWidget* owner);
};

class CInfoTextPage : public CTextFilePage {
public:
    CInfoTextPage(CSetupApp& app, QWidget* owner);
};

class CInstallMenuPage : public CSetupPage {
public:
    CInstallMenuPage(CSetupApp& app, QWidget* owner);
    int Prepare(FolderChooserRunner& chooser);

    QPushButton* FullInstallButton() const { return full_; }
    QPushButton* WorkstationButton() const { return workstation_; }
    CCubeControl* Cube() const { return cube_; }

private:
    QPushButton* full_;
    QPushButton* workstation_;
    QLabel* fullText_;
    QLabel* fullDetail_;
    QLabel* workstationText_;
    QLabel* workstationDetail_;
    CCubeControl* cube_ = nullptr;
};

}  // namespace setup
