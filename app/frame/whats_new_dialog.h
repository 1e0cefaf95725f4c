// The What's New window: the release notes beside the program, with
// "Never Display Again" at start-up and printing through printkit.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;

class CWhatsNewDialog : public QDialog {
    Q_OBJECT
public:
    // Mode 0: start-up, 1: menu (where "Never Display Again" is disabled).
    CWhatsNewDialog(int mode, const QString& notesPath, QWidget* parent = nullptr);

    // Runs modally; false, without showing anything, when the notes file
    // does not open.
    bool Run();

    // Esc and the title bar's close button close the window as Close does.
    void reject() override;

private:
    void OnClose();
    void OnPrint();

    int mode_;
    bool loaded_ = false;
    QLabel* title_ = nullptr;
    QLabel* subtitle_ = nullptr;
    QPlainTextEdit* notes_ = nullptr;
    QCheckBox* never_ = nullptr;
};
