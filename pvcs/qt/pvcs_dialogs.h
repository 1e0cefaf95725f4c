// The Qt dialogs of the PVCS integration over their logic classes, and the
// session's user interface in the program.
#pragma once

#include <QDialog>

#include "foundation/application/main_app.h"
#include "pvcs/logic/attributes_dialog_logic.h"
#include "pvcs/logic/pvcs_dialog_logic.h"
#include "pvcs/pvcs_session.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// "PVCS Login": the password edit is masked.
class CPvcsLoginDialog : public QDialog {
public:
    CPvcsLoginDialog(CPvcsLoginLogic& logic, QWidget* parent = nullptr);
    void accept() override;

    QLineEdit* userEdit = nullptr;
    QLineEdit* passwordEdit = nullptr;
    QPushButton* okButton = nullptr;

private:
    CPvcsLoginLogic& logic_;
};

// "PVCS Configuration".
class CPvcsConfigDialog : public QDialog {
public:
    CPvcsConfigDialog(CPvcsConfigLogic& logic, QWidget* parent = nullptr);
    void accept() override;

    QComboBox* projectList = nullptr;
    QLineEdit* archiveEdit = nullptr;
    QLineEdit* workfileEdit = nullptr;
    QCheckBox* initialLogin = nullptr;

private:
    void Show();
    void Take();

    CPvcsConfigLogic& logic_;
};

// The dialog "PVCS Revision Attributes".
class CRevisionAttributesDialog : public QDialog {
public:
    CRevisionAttributesDialog(CRevisionAttributesLogic& logic, QWidget* parent = nullptr);

    QListWidget* list = nullptr;
    QLineEdit* nameEdit = nullptr;
    QRadioButton* yesButton = nullptr;
    QRadioButton* noButton = nullptr;
    QRadioButton* noneButton = nullptr;
    QRadioButton* useButton = nullptr;
    QLineEdit* defaultEdit = nullptr;
    QCheckBox* fromRevisionBox = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* modifyButton = nullptr;
    QPushButton* removeButton = nullptr;
    QPushButton* clearButton = nullptr;

private:
    void Refill();
    void ShowFields();

    CRevisionAttributesLogic& logic_;
    bool showing_ = false;
};

// The session's user interface in the program: the Qt dialogs, the Shift
// key, the messages window and the "UseNames8.3" setting of the application.
class QtPvcsSessionUi : public PvcsSessionUi {
public:
    bool RunLoginDialog(PvcsLoginValues& login) override;
    bool RunConfigDialog(CPvcsSession& session, PvcsConfigChoice& chosen) override;
    bool ShiftHeld() override;
    void ShowMessage(const std::string& line) override;
    bool UseNames83() override;
    void BeginWait() override;
    void EndWait() override;
};

// Runs the attribute dialog modally.
bool RunRevisionAttributesDialog(CRevisionAttributesLogic& logic);

// The program's services with the PVCS integration.
AppServices PvcsProgramServices();
