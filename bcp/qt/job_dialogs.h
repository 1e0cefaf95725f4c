// The Qt dialogs that edit one BCP job: "BCP Job Details", "Text BCP Job
// Options" and "Native BCP Job Options", each over its model.
// The caller makes the model, runs the dialog and, after OK, assigns the
// model's options to the job (the details dialog writes the job itself).
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class JobDetailsLogic;
class NativeJobOptionsLogic;
class TextJobOptionsLogic;

class CBcpJobDetailsDialog : public QDialog {
public:
    CBcpJobDetailsDialog(JobDetailsLogic& model, QWidget* parent = nullptr);
    void accept() override;

    QRadioButton* exportButton;
    QRadioButton* importButton;
    QRadioButton* nativeButton;
    QRadioButton* textButton;
    QGroupBox* firstGroup;
    QGroupBox* secondGroup;
    QPushButton* helpButton;

private:
    JobDetailsLogic& model_;
};

class CTextJobOptionsDialog : public QDialog {
public:
    CTextJobOptionsDialog(TextJobOptionsLogic& model, QWidget* parent = nullptr);
    void accept() override;

    QLabel* caption;
    QLineEdit* firstRow;
    QLineEdit* lastRow;
    QLineEdit* errorFile;
    QPushButton* errorFileButton;
    QCheckBox* stopOnError;
    QComboBox* dateFormat;
    QComboBox* timeFormat;
    QCheckBox* nullAsText;
    QComboBox* lineCombo;
    QLabel* codesLabel;
    QLineEdit* codes;
    QCheckBox* lineCustom;
    QComboBox* fieldCombo;
    QLabel* fieldLabel;
    QLineEdit* fieldText;
    QCheckBox* fieldCustom;
    QPushButton* previewButton;
    QGroupBox* previewFrame;
    QPlainTextEdit* preview;
    QPushButton* helpButton;

private:
    // Model to controls, and back (the custom boxes go through the model).
    void Show();
    void Take();
    void ShowCustom();
    void ShowPreview();
    void Refresh();

    TextJobOptionsLogic& model_;
};

class CNativeJobOptionsDialog : public QDialog {
public:
    CNativeJobOptionsDialog(NativeJobOptionsLogic& model, QWidget* parent = nullptr);
    void accept() override;

    QLabel* caption;
    QLineEdit* firstRow;
    QLineEdit* lastRow;
    QLineEdit* batchSize;
    QLineEdit* maxErrors;
    QLineEdit* errorFile;
    QPushButton* errorFileButton;
    QPushButton* helpButton;

private:
    void Show();
    void Take();

    NativeJobOptionsLogic& model_;
};
