// The dialogs of Build Delta Scripts over their forms: "Comparison
// Database", "Delta Script Generation" and "Advanced Delta Options". Each
// edits a copy and writes it back only when it closes with OK.
#pragma once

#include <QDialog>
#include <map>
#include <string>

#include "extract/logic/manager/delta_dialogs_logic.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class CComparisonDatabaseDialog : public QDialog {
public:
    // Fills the list from the connection at once.
    CComparisonDatabaseDialog(CServerConnection& connection, ComparisonDatabaseForm& form, QWidget* parent);
    // Switches the connection to the selected database; stays open when the
    // database is unusable.
    void accept() override;

    QLabel* caption;
    QListWidget* list;
    QPushButton* okButton;

private:
    CServerConnection& connection_;
    ComparisonDatabaseForm& form_;
};

class CDeltaOptionsDialog : public QDialog {
public:
    static constexpr int32_t kHelpContext = 205;

    CDeltaOptionsDialog(DeltaAdvancedValues& values, bool structureFlag, QWidget* parent);
    void accept() override;

    // The control of a dialog id (318, 319, 328, 329, 320, 321, 322, 326, 327, 355).
    QAbstractButton* Control(int id) const;
    QPushButton* helpButton;

private:
    void Take();
    void Show();

    DeltaAdvancedValues& target_;
    DeltaAdvancedValues values_;
    bool structureFlag_;
    std::map<int, QAbstractButton*> controls_;
};

class CDeltaScriptDialog : public QDialog {
public:
    static constexpr int32_t kHelpContext = 204;

    CDeltaScriptDialog(DeltaScriptForm& form, QWidget* parent);
    // "Start !": refuses a missing or repeated file name, else writes back.
    void accept() override;

    // The control of a dialog id: check boxes, edits, "..." buttons, 356.
    QWidget* Control(int id) const;
    QLineEdit* Edit(int id) const;
    QCheckBox* Check(int id) const;
    QPushButton* advancedButton;
    QPushButton* startButton;
    QPushButton* helpButton;

private:
    void Take();
    void Show();
    void UpdateEnabling();
    void Choose(const DeltaFileChooser& chooser, int editId);
    void Advanced();

    DeltaScriptForm& target_;
    DeltaScriptForm values_;
    std::string workingDirectory_;
    std::map<int, QWidget*> controls_;
};

// The dialogs run modally over their forms, centred on the main window (the
// manager window has closed by then): true for OK, as the manager's host
// reports them.
bool RunComparisonDatabaseDialog(CServerConnection& connection, ComparisonDatabaseForm& form);
bool RunDeltaScriptDialog(DeltaScriptForm& form);
