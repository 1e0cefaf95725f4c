// The Qt column assignment dialogs, "Column Assignment - Text BCP Job"
// and "Column Assignment - Change Identification", over their models.
// Both change the job's columns in place; the first puts everything back on
// Cancel, the second asks before it cancels.
#pragma once

#include <QDialog>
#include <memory>

class AssignmentLogic;
class ChangeIdentificationLogic;
class ColumnAssignmentLogic;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QtItemList;

// The controls both dialogs have, and their wiring to the shared model.
class AssignmentDialogBase : public QDialog {
public:
    ~AssignmentDialogBase() override;

    QLabel* tableCaption;
    QListWidget* columnList;
    QListWidget* numberList;
    QPushButton* assignButton;
    QPushButton* nullButton;
    QPushButton* assignValueButton;
    QPushButton* defaultsButton;
    QGroupBox* identityGroup;
    QRadioButton* identityAuto;
    QRadioButton* identityClient;
    QLineEdit* identityOffset;
    QLineEdit* identityIncrement;
    QGroupBox* constantGroup;
    QRadioButton* numericKind;
    QRadioButton* stringKind;
    QLineEdit* numericConstant;
    QLineEdit* stringConstant;
    QPushButton* okButton;
    QPushButton* helpButton;

protected:
    AssignmentDialogBase(AssignmentLogic& model, const char* title, QWidget* parent);
    // Lays the controls out, with `extra` (or null) under the other list.
    void Build(const QString& numberListTitle, QWidget* extra, const std::vector<int>& tabStops);
    void FillColumns();
    void FillNumbers();
    // The model's state into the controls.
    virtual void ShowState();
    void TakeValues();
    void ColumnsChanged();
    void NumberChanged();

    AssignmentLogic& model_;
    std::unique_ptr<QtItemList> columns_;
    bool filling_ = false;
};

class CColumnAssignmentDialog : public AssignmentDialogBase {
public:
    CColumnAssignmentDialog(ColumnAssignmentLogic& model, QWidget* parent = nullptr);
    void accept() override;
    void reject() override;

    QLabel* fileCaption;
    QLabel* directionIcon;
    QPlainTextEdit* fieldPreview;

protected:
    void ShowState() override;

private:
    ColumnAssignmentLogic& assignment_;
};

class CChangeIdentificationDialog : public AssignmentDialogBase {
public:
    CChangeIdentificationDialog(ChangeIdentificationLogic& model, QWidget* parent = nullptr);
    void accept() override;
    void reject() override;

    QLabel* legend;

private:
    ChangeIdentificationLogic& change_;
};
