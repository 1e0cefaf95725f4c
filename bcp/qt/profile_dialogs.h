// The small Qt dialogs of the BCP Data Transfer dialog and the profile
// loader: "Table's Filter", "Data File's Mask", "Current BCP Profile", "BCP
// Profile Details" and "Job Deletion".
#pragma once

#include <QDialog>

#include "bcp/bcp_profile.h"

class FileMaskLogic;
class JobDeletionLogic;
class ProfileDetailsLogic;
class ProfileSaveLogic;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TableFilterLogic;

class CBcpTableFilterDialog : public QDialog {
public:
    CBcpTableFilterDialog(TableFilterLogic& model, QWidget* parent = nullptr);
    void accept() override;

    QCheckBox* noFilter;
    QCheckBox* dateMask;
    QCheckBox* ownerMask;
    QCheckBox* nameMask;
    QLineEdit* dateFrom;
    QLineEdit* dateTo;
    QComboBox* owner;
    QLineEdit* namePattern;
    QPushButton* helpButton;

private:
    // `Show` copies model to controls and `Take` copies back; a handler that changes the model
    // calls `Take` before and `Show` after.
    void Show();
    void Take();

    // Held by reference and not owned, so the model must outlive the dialog. The same goes for the
    // other `model_` members here.
    TableFilterLogic& model_;
    // Points at the labels and edits of the date line for enabling them as one; the widgets
    // themselves belong to their Qt parent.
    QList<QWidget*> dateControls_;
};

class CBcpFileMaskDialog : public QDialog {
public:
    CBcpFileMaskDialog(FileMaskLogic& model, QWidget* parent = nullptr);
    void accept() override;

    QLineEdit* mask;
    QLineEdit* dateFrom;
    QLineEdit* dateTo;
    QCheckBox* dateMask;
    QCheckBox* showHidden;
    QCheckBox* showSystem;
    QPushButton* helpButton;

private:
    // Refreshes the date line only, since the mask click changes nothing else on screen.
    void ShowDates();

    FileMaskLogic& model_;
    QList<QWidget*> dateControls_;
};

class CBcpProfileSaveDialog : public QDialog {
public:
    CBcpProfileSaveDialog(ProfileSaveLogic& model, QWidget* parent = nullptr);
    // "Close".
    void accept() override;

    QLineEdit* fileName;
    QPushButton* browseButton;
    QRadioButton* wholeList;
    QRadioButton* selectedOnly;
    QLineEdit* dateText;
    QPlainTextEdit* description;
    QPushButton* closeButton;
    // Closes the dialog as accepted only if the model reports that the save succeeded.
    QPushButton* saveButton;
    QPushButton* helpButton;

private:
    void Take();

    ProfileSaveLogic& model_;
};

// Keeps no reference to its model: everything is read in the constructor, and later changes to the
// model do not appear.
class CBcpProfileDetailsDialog : public QDialog {
public:
    CBcpProfileDetailsDialog(const ProfileDetailsLogic& model, QWidget* parent = nullptr);

    QLineEdit* jobCount;
    QLineEdit* lastUpdate;
    QPlainTextEdit* description;
    QLineEdit* fileSize;
    QListWidget* jobs;
};

// The answer has two parts: the dialog result says whether to delete, and the model says what.
class CBcpJobDeletionDialog : public QDialog {
public:
    CBcpJobDeletionDialog(JobDeletionLogic& model, QWidget* parent = nullptr);
    void accept() override;

    QRadioButton* selectedJob;
    QRadioButton* wholeList;

private:
    JobDeletionLogic& model_;
};

// The confirmation `CBcpProfile::Load` asks before it loads a .bpf file:
// "BCP Profile Details" over `parent`, true after OK.
ConfirmProfileLoad ProfileLoadConfirmation(QWidget* parent);
