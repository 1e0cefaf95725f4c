/*
 * Both dialogs edit a form that the caller owns. The constructor copies the form's values into
 * widgets, and accept() copies them back, so Cancel leaves the form as it was. The form is held by
 * reference and must outlive the dialog. A rename has to pass the form's validation before its
 * dialog closes, while the import dialog hands over its file name and kind as entered.
 */
#include "extract/qt/manager/manager_dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "extract/logic/manager/manager_dialogs_logic.h"
#include "foundation/core/app_message.h"
#include "foundation/core/file_utils.h"
#include "foundation/qt/dialog_help.h"
#include "foundation/qt/qt_text.h"
#include "ui/field_look.h"
#include "winapi/prompt.h"

CRenameProfileDialog::CRenameProfileDialog(RenameProfileForm& form, QWidget* parent)
    : QDialog(parent), form_(form) {
    setWindowTitle(QStringLiteral("Rename Profile"));
    currentName = new QLineEdit(ToQt(form.currentName));
    ShowReadOnly(currentName);
    newName = new QLineEdit(ToQt(form.newName));
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Current Name"), currentName);
    fields->addRow(QStringLiteral("New Name"), newName);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Naming QDialog::accept still reaches the override below, because a call through a pointer to
    // a virtual member dispatches on the object.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);
}

void CRenameProfileDialog::accept() {
    // Validate() reads the form's own newName, so the typed name has to go in first. On refusal
    // the earlier name is put back, and a later Cancel leaves the caller's form unchanged.
    const std::string previous = form_.newName;
    form_.newName = FromQt(newName->text());
    const std::string refusal = form_.Validate();
    if (!refusal.empty()) {
        form_.newName = previous;
        AppMessageBox(refusal, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    QDialog::accept();
}

CProfileImportDialog::CProfileImportDialog(ProfileImportForm& form, QWidget* parent)
    : QDialog(parent), form_(form), workingDirectory_(GetWorkingDirectory()) {
    setWindowTitle(QStringLiteral("Profile Building from Imports"));
    fileName = new QLineEdit(ToQt(form.fileName));
    auto* browse = new QPushButton(QStringLiteral("&Browse..."));
    auto* preview = new QPlainTextEdit(ToQt(form.Preview()));
    ShowReadOnly(preview);
    kind = new QComboBox;
    for (const std::string& name : ProfileImportForm::KindNames()) kind->addItem(ToQt(name));
    // A negative kind means none was chosen yet, and the default is shown. The index follows the
    // order of KindNames(), and accept() stores that same index.
    kind->setCurrentIndex(form.kind >= 0 ? form.kind : ProfileImportForm::kDefaultKind);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileName, 1);
    fileRow->addWidget(browse);
    auto* fields = new QFormLayout;
    auto* fileLabel = new QLabel(QStringLiteral("New/Existing &Profile"));
    fileLabel->setBuddy(fileName);
    fields->addRow(fileLabel, fileRow);
    fields->addRow(QStringLiteral("Preview of the Object List"), preview);
    fields->addRow(
        new QLabel(ToQt(form.LineCountText())),
        new QLabel(QStringLiteral("Note:\nObject with name longer than 30 characters will be truncated.")));
    fields->addRow(QStringLiteral("&Objects Imported As:"), kind);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    // The accept role makes this button raise the box's accepted signal, so it ends in accept()
    // just as an OK button would.
    auto* next = buttons->addButton(QStringLiteral("&Next >"), QDialogButtonBox::AcceptRole);
    next->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    AttachHelp(this, buttons->button(QDialogButtonBox::Help), 202);
    connect(browse, &QPushButton::clicked, this, [this] { Browse(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);
}

void CProfileImportDialog::Browse() {
    fileName->setFocus();
    winapi::FileDialogRequest request;
    // The mask is appended directly, so the working directory has to end in a separator.
    request.initialPath = workingDirectory_ + "*.rpf";
    request.defaultExtension = "rpf";
    request.filter = "Release Profiles (*.rpf)|*.rpf|All files (*.*)|*.*||";
    const std::string chosen = winapi::OpenFileDialog(request);
    // An empty result means nothing was chosen: the typed name stays. A chosen file changes only
    // the field, and the form gets it in accept().
    if (chosen.empty()) return;
    fileName->setText(ToQt(ChosenPath(chosen, workingDirectory_)));
    fileName->selectAll();
}

void CProfileImportDialog::accept() {
    form_.fileName = FromQt(fileName->text());
    form_.kind = kind->currentIndex();
    QDialog::accept();
}
