// Dialogs of the build road over their logic: "PVCS Check-Out", "Revision
// List for Check-Out", "SQL Script Building" and "Target Database"; and the two build commands of
// the program.
#pragma once

#include <QDialog>

#include "foundation/application/main_app.h"
#include "foundation/commands/command_table.h"
#include "pvcs/logic/checkout_dialog_logic.h"
#include "pvcs/logic/script_build_dialog_logic.h"
#include "pvcs/qt/attribute_panel.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

class CCheckOutDialog : public QDialog {
public:
    explicit CCheckOutDialog(CCheckOutDialogLogic& logic, QWidget* parent = nullptr);
    void accept() override;

    QLineEdit* archiveDirectoriesEdit = nullptr;
    QComboBox* archiveMaskBox = nullptr;
    QLineEdit* workfileDirectoryEdit = nullptr;
    QComboBox* revisionBox = nullptr;
    QLineEdit* labelEdit = nullptr;
    QLineEdit* dateEdit = nullptr;
    QCheckBox* onlyIfNewerBox = nullptr;
    QCheckBox* bcpDataBox = nullptr;
    QPushButton* archiveDirectoryButton = nullptr;
    QPushButton* archiveMaskButton = nullptr;
    QPushButton* workfileDirectoryButton = nullptr;
    QPushButton* startButton = nullptr;
    QPushButton* attributesButton = nullptr;
    QGroupBox* attributePanel = nullptr;
    QLineEdit* attributeNameEdit = nullptr;
    QComboBox* clauseBox = nullptr;
    QLineEdit* valueEdit = nullptr;
    QPushButton* setButton = nullptr;
    QPushButton* resetButton = nullptr;
    QListWidget* filterList = nullptr;

private:
    CSetButtonWatch setButtonWatch_;
    void Take();
    void Show();
    void ShowFilters();
    void ShowPanel();
    void Focus(CCheckOutDialogLogic::Field field);

    CCheckOutDialogLogic& logic_;
    bool showing_ = false;
};

class CRevisionListDialog : public QDialog {
public:
    explicit CRevisionListDialog(CRevisionListDialogLogic& logic, QWidget* parent = nullptr);
    void accept() override;

    QLabel* countLabel = nullptr;
    QTreeWidget* revisionList = nullptr;
    QLineEdit* outputEdit = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* removeButton = nullptr;
    QPushButton* changeButton = nullptr;
    QPushButton* browseButton = nullptr;
    QPushButton* startButton = nullptr;
    QPushButton* backButton = nullptr;

private:
    void ShowRows();

    CRevisionListDialogLogic& logic_;
};

class CScriptBuildDialog : public QDialog {
public:
    explicit CScriptBuildDialog(CScriptBuildDialogLogic& logic, QWidget* parent = nullptr);
    void accept() override;

    QLineEdit* workfileDirectoryEdit = nullptr;
    QComboBox* workfileMaskBox = nullptr;
    QLineEdit* outputEdit = nullptr;
    QPushButton* workfileDirectoryButton = nullptr;
    QPushButton* workfileMaskButton = nullptr;
    QPushButton* browseButton = nullptr;
    QPushButton* startButton = nullptr;

private:
    void Take();
    void Show();

    CScriptBuildDialogLogic& logic_;
};

class CPvcsTargetDatabaseDialog : public QDialog {
public:
    explicit CPvcsTargetDatabaseDialog(CPvcsTargetDatabaseLogic& logic, QWidget* parent = nullptr);
    void accept() override;

    QListWidget* databaseList = nullptr;

private:
    CPvcsTargetDatabaseLogic& logic_;
};

// Runs `dialog` application-modal until it is done. Unlike QDialog::exec,
// hiding it meanwhile (the revision list dialog hides the check-out
// dialog) does not end the run. The dialog's result.
int RunModal(QDialog& dialog);

// The Target Database dialog on a connection: the database chosen (the
// connection's own when the dialog is closed otherwise).
std::string RunTargetDatabaseDialog(CServerConnection& connection, QWidget* parent);

// Sets the handlers of Build Script from Archives (32805) and Build Script
// from Workfiles (32809). `table` and `app` must outlive the table's use.
void InstallPvcsBuilds(CCommandTable& table, CMainApp& app);
