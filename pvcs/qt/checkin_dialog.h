// The dialog "SQL Object Check-In" over CCheckInDialogLogic, and the
// Check-In SQL Objects command of the program.
#pragma once

#include <QDialog>
#include <memory>

#include "foundation/application/main_app.h"
#include "foundation/commands/command_table.h"
#include "pvcs/logic/checkin_dialog_logic.h"
#include "pvcs/qt/attribute_panel.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class CCheckInDialog : public QDialog {
public:
    CCheckInDialog(CCheckInDialogLogic& logic, CServerConnection& connection, bool canChooseObjects,
                   QWidget* parent = nullptr);
    void accept() override;

    QComboBox* databaseList = nullptr;
    QComboBox* typeList = nullptr;
    QListWidget* objectList = nullptr;
    QLabel* selectedLabel = nullptr;
    QLineEdit* workfileEdit = nullptr;
    QPushButton* workfileButton = nullptr;
    QLineEdit* archiveDescriptionEdit = nullptr;
    QLineEdit* revisionDescriptionEdit = nullptr;
    QLineEdit* labelEdit = nullptr;
    QComboBox* archiveDirectoryBox = nullptr;
    QPushButton* archiveDirectoryButton = nullptr;
    QCheckBox* tableDataBox = nullptr;
    QPushButton* assignButton = nullptr;
    QPushButton* removeButton = nullptr;
    QPushButton* selectionButton = nullptr;
    QPushButton* startButton = nullptr;
    QPushButton* attributesButton = nullptr;
    QGroupBox* attributePanel = nullptr;
    QLineEdit* valueEdit = nullptr;
    QPushButton* setButton = nullptr;
    QPushButton* defaultButton = nullptr;
    QListWidget* attributeList = nullptr;

private:
    CSetButtonWatch setButtonWatch_;
    void Take();
    void ShowRows();
    void ShowFields();
    void ShowAttributes();
    void ShowPanel();

    CCheckInDialogLogic& logic_;
    bool showing_ = false;
};

// Object Selection of the check-in dialog: the SQL Object Selection dialog
// in list mode 1 on a copy of `current`, over the active modal window. The
// user's choice after OK; null after Cancel.
std::unique_ptr<CObjectSelection> ChooseCheckInObjects(CServerConnection& connection,
                                                       const CObjectSelection& current);

// Sets the handler of Check-In SQL Objects (32806). `table` and `app` must
// outlive the table's use.
void InstallPvcsCheckIn(CCommandTable& table, CMainApp& app);
