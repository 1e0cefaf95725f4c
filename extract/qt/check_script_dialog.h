// The dialog "Database Check Script Generation": the database, the output
// file with Browse, the five checks, the mode and the fix choice. Every
// change goes to the toolkit-free logic (extract/logic/check_script_logic).
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "extract/logic/check_script_logic.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class CCheckScriptDialog : public QDialog {
public:
    // "&Send File to Querysmith" is offered when `sendFile` is given.
    CCheckScriptDialog(CCheckScriptProcess& process, QWidget* parent = nullptr,
                       CCheckScriptLogic::SendFile sendFile = {});

    // For the tests and the Browse button: the save-as dialog's answer
    // (empty: cancelled). The default opens the standard dialog.
    std::function<std::string(const std::string& start)> chooseFile;

    QPushButton* OkButton() const { return ok_; }
    QCheckBox* SendBox() const { return send_; }
    QComboBox* DatabaseBox() const { return database_; }
    QLineEdit* PathEdit() const { return path_; }
    QCheckBox* Check(int index) const { return checks_[index]; }
    QPushButton* BrowseButton() const { return browse_; }

private:
    CheckScriptValues Read() const;
    void Show(const CheckScriptValues& values);
    void ChecksChanged();
    void DatabaseChanged();
    void Browse();
    void Accept();

    CCheckScriptLogic logic_;
    QComboBox* database_;
    QLineEdit* path_;
    QPushButton* browse_;
    QCheckBox* send_;
    QCheckBox* checks_[5];
    QButtonGroup* mode_;
    QButtonGroup* fix_;
    QPushButton* ok_;
    bool loading_ = false;
};
