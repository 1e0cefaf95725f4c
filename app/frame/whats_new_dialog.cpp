/*
 * Builds the window in code and fills it with the notes while it is being constructed, so the
 * caller learns from Run whether there was anything to show. Both ways of closing pass the check
 * box to CloseWhatsNew, and printing takes its text back from the widgets.
 */
#include "app/frame/whats_new_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/frame/whats_new.h"
#include "foundation/core/app_message.h"
#include "winapi/prompt.h"

CWhatsNewDialog::CWhatsNewDialog(int mode, const QString& notesPath, QWidget* parent)
    : QDialog(parent), mode_(mode) {
    setObjectName(QStringLiteral("whatsNew"));
    setWindowTitle(QStringLiteral("What's New"));
    auto* layout = new QVBoxLayout(this);
    title_ = new QLabel(QStringLiteral("What's New?"), this);
    QFont titleFont(QStringLiteral("Serif"));
    titleFont.setBold(true);
    titleFont.setPixelSize(30);
    title_->setFont(titleFont);
    subtitle_ = new QLabel(QStringLiteral(" in Gantry..."), this);
    QFont subtitleFont(QStringLiteral("Serif"));
    subtitleFont.setBold(true);
    subtitleFont.setPixelSize(20);
    subtitle_->setFont(subtitleFont);
    auto* heading = new QHBoxLayout;
    heading->addWidget(title_);
    heading->addWidget(subtitle_);
    heading->addStretch();
    layout->addLayout(heading);
    notes_ = new QPlainTextEdit(this);
    notes_->setReadOnly(true);
    layout->addWidget(notes_);
    auto* buttons = new QHBoxLayout;
    never_ = new QCheckBox(QStringLiteral("Never Display Again"), this);
    buttons->addWidget(never_);
    buttons->addStretch();
    auto* print = new QPushButton(QStringLiteral("&Print"), this);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setDefault(true);
    buttons->addWidget(print);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(print, &QPushButton::clicked, this, &CWhatsNewDialog::OnPrint);
    connect(close, &QPushButton::clicked, this, &CWhatsNewDialog::OnClose);
    resize(560, 420);

    // The editor works with plain LF line ends, so the CRs that ReadNotes adds are dropped here
    // and OnPrint puts them back. When the file does not open, loaded_ stays false and Run refuses
    // to show the window.
    if (auto text = ReadNotes(notesPath.toStdString())) {
        notes_->setPlainText(QString::fromStdString(*text).remove('\r'));
        QTextCursor start = notes_->textCursor();
        start.movePosition(QTextCursor::Start);
        notes_->setTextCursor(start);
        notes_->setFocus();
        // In mode 1 the box is disabled, and the closing methods test the mode as well, so the
        // menu's window does not write the setting.
        never_->setEnabled(mode_ == 0);
        loaded_ = true;
    }
}

bool CWhatsNewDialog::Run() {
    // Without this test an empty window would appear when the notes are missing.
    if (!loaded_) return false;
    exec();
    return true;
}

void CWhatsNewDialog::OnClose() {
    CloseWhatsNew(mode_ == 0 && never_->isChecked());
    // accept() does not pass through reject(), so the setting is handled once for each way of
    // closing.
    accept();
}

// QDialog sends both Esc and the title bar's close button here, which is why the check box has to
// be read in this method too.
void CWhatsNewDialog::reject() {
    CloseWhatsNew(mode_ == 0 && never_->isChecked());
    QDialog::reject();
}

void CWhatsNewDialog::OnPrint() {
    // Its address is handed over as the devMode block, so the object must live until PrintWhatsNew
    // returns.
    QPrinter settings;
    QString notes = notes_->toPlainText();
    notes.replace('\n', "\r\n");
    if (!PrintWhatsNew(notes.toStdString(), title_->text().toStdString(), subtitle_->text().toStdString(),
                       &settings, QPrinterInfo::defaultPrinterName().toStdString())) {
        AppMessageBox(kNoPrinterText, MB_OK | MB_ICONEXCLAMATION);
    }
}
