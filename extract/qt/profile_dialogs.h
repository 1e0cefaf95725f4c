// The dialogs "Current Release Profile", "Release Profile Details" and
// "WARNING" (objects a load no longer found), over their logic in
// extract/logic, and the profile host that shows the last two for
// CReleaseProfile::Load.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "extract/logic/profile_dialogs_logic.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class CReleaseProfileSaveDialog : public QDialog {
public:
    // Works on a copy of `profile`; the caller takes the copy's header with
    // CopyHeader after OK ("Close" or "&Save").
    CReleaseProfileSaveDialog(const CReleaseProfile& profile, CServerConnection* connection,
                              QWidget* parent = nullptr);

    CReleaseProfile& Profile() { return logic_.Profile(); }
    // "Close": the values taken in, OK.
    void accept() override;
    // "&Save": ends as "Close" does, then builds the image and saves.
    void Save();

    QLineEdit* fileName = nullptr;
    QPushButton* browseButton = nullptr;
    QCheckBox* includeSelections = nullptr;
    QCheckBox* includeFileOptions = nullptr;
    QLineEdit* date = nullptr;
    QPlainTextEdit* description = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* closeButton = nullptr;
    QPushButton* helpButton = nullptr;

private:
    bool Take();
    void Show();

    CReleaseProfileSaveLogic logic_;
};

class CReleaseProfileDetailsDialog : public QDialog {
public:
    CReleaseProfileDetailsDialog(const ProfileDetails& details, bool readOnly, QWidget* parent = nullptr);

    const ProfileDetails& Details() const { return logic_.details; }
    void accept() override;

    QLabel* heading = nullptr;
    QLineEdit* database = nullptr;
    QPlainTextEdit* description = nullptr;
    QLineEdit* date = nullptr;
    QLineEdit* size = nullptr;
    QPushButton* okButton = nullptr;

private:
    CReleaseProfileDetailsLogic logic_;
};

class CDroppedObjectsDialog : public QDialog {
public:
    CDroppedObjectsDialog(const std::vector<std::string>& texts, QWidget* parent = nullptr);

    QListWidget* objects = nullptr;
    QPushButton* copyButton = nullptr;
};

// The profile host of the program: the Qt dialogs and the "ProfileDropList"
// setting of the extraction dialogs.
class QtProfileHost : public ProfileHost {
public:
    bool ShowDetails(ProfileDetails& details, bool readOnly) override;
    bool CheckDroppedObjects() const override;
    void ShowDroppedObjects(const std::vector<std::string>& texts) override;
};

// A multi-line edit that takes at most `limit` bytes of UTF-8.
void LimitPlainText(QPlainTextEdit* edit, std::size_t limit);
