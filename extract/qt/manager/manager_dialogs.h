// The manager's small modal dialogs over their forms: "Rename Profile" and
// "Profile Building from Imports".
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
struct ProfileImportForm;
struct RenameProfileForm;

class CRenameProfileDialog : public QDialog {
public:
    CRenameProfileDialog(RenameProfileForm& form, QWidget* parent);
    void accept() override;

    QLineEdit* currentName;
    QLineEdit* newName;

private:
    RenameProfileForm& form_;
};

class CProfileImportDialog : public QDialog {
public:
    CProfileImportDialog(ProfileImportForm& form, QWidget* parent);
    void accept() override;

    QLineEdit* fileName;
    QComboBox* kind;

private:
    void Browse();

    ProfileImportForm& form_;
    std::string workingDirectory_;
};
