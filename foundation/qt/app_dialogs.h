// The small dialogs of the application: Client Identification, File
// Overwrite, and the big icon of the splash, About and What's New windows.
#pragma once

#include <QDialog>
#include <QWidget>
#include <cstdint>
#include <string>

#include "foundation/core/confirm_overwrite.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Centres `dialog` over `over` (the screen when null).
void CentreOver(QWidget* dialog, QWidget* over);

// The application icon at twice its size, in a black outline with a dark
// grey shadow at the right and bottom.
class CBigIcon : public QWidget {
public:
    explicit CBigIcon(QWidget* parent = nullptr);
    // Twice the icon size plus 8 pixels each way.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// "Client Identification": up to 10 characters naming the workstation.
class CClientIdDialog : public QDialog {
public:
    static constexpr int32_t kMaxLength = 10;

    explicit CClientIdDialog(QWidget* parent = nullptr);

    // The text entered (after OK).
    std::string GetText() const;

    QLineEdit* Edit() const { return edit_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* HelpButton() const { return help_; }

private:
    QLineEdit* edit_;
    QPushButton* ok_;
    QPushButton* help_;
};

extern const char* const kClientIdText;

// "File Overwrite": the message, OK (1), Cancel (2) and "Overwrite &All" (3),
// the last enabled only when offered.
class CFileOverwriteDialog : public QDialog {
public:
    CFileOverwriteDialog(const std::string& message, bool allowOverwriteAll, QWidget* parent = nullptr);

    QLabel* Message() const { return message_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    QPushButton* OverwriteAllButton() const { return all_; }

    void reject() override { done(kOverwriteCancel); }

private:
    QLabel* message_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* all_;
};

// The File Overwrite dialog behind ConfirmOverwrite.
class QtOverwriteDialog : public OverwriteDialog {
public:
    int32_t Ask(const std::string& text, bool offerAll) override;
};
