/*
 * Builds three dialogs in code and moves values between their widgets and the logic objects that
 * hold the data. The save dialog works both ways: Take() reads the widgets into the logic's fields
 * and Show() writes the fields back, so typed text survives a Show() only if Take() ran first. The
 * details dialog fills its widgets once, in the constructor, and takes the two editable texts back
 * on OK. QtProfileHost runs the details and dropped-objects dialogs with exec(), so those calls
 * return only after the user has closed the window.
 */
#include "extract/qt/profile_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "extract/logic/dialog_settings.h"
#include "foundation/commands/help_service.h"
#include "foundation/qt/app_dialogs.h"
#include "foundation/qt/dialog_help.h"
#include "foundation/qt/qt_text.h"
#include "ui/field_look.h"

// The limit counts UTF-8 bytes while the edit counts characters, so the check runs on the
// converted text: with a limit of 3, "éé" is two characters but four bytes and is clipped. A text
// already in the edit when this is called stays as it is until the next change.
void LimitPlainText(QPlainTextEdit* edit, std::size_t limit) {
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, limit] {
        const std::string text = FromQt(edit->toPlainText());
        if (text.size() <= limit) return;
        // setPlainText() emits textChanged again; the blocker keeps that from re-entering this
        // handler.
        const QSignalBlocker block(edit);
        edit->setPlainText(ToQt(ClipText(text, limit)));
        // setPlainText() puts the cursor at the start, so without this the user would go on typing
        // in front of the text.
        edit->moveCursor(QTextCursor::End);
    });
}

// --- Current Release Profile --------------------------------------------------

CReleaseProfileSaveDialog::CReleaseProfileSaveDialog(const CReleaseProfile& profile,
                                                     CServerConnection* connection, QWidget* parent)
    : QDialog(parent), logic_(profile, connection) {
    setWindowTitle(QStringLiteral("Current Release Profile"));
    fileName = new QLineEdit;
    fileName->setMaxLength(static_cast<int>(kPathEditLimit));
    browseButton = new QPushButton(QStringLiteral("&Browse..."));
    includeSelections = new QCheckBox(QStringLiteral("Include &Object Selections"));
    includeFileOptions = new QCheckBox(QStringLiteral("Include &File and Directory names"));
    date = new QLineEdit;
    ShowReadOnly(date);
    description = new QPlainTextEdit;
    LimitPlainText(description, kDescriptionEditLimit);
    auto* file = new QHBoxLayout;
    file->addWidget(fileName);
    file->addWidget(browseButton);
    auto* form = new QFormLayout;
    // QFormLayout sets a label's buddy by itself only when the field is a widget. This field is a
    // layout, so the label is tied to fileName by hand to make Alt+N work.
    form->addRow(BuddyLabel(QStringLiteral("File &Name"), fileName), file);
    form->addRow(includeSelections);
    form->addRow(includeFileOptions);
    form->addRow(QStringLiteral("Profile Date (from Server)"), date);
    form->addRow(QStringLiteral("&Description"), description);
    auto* buttons = new QDialogButtonBox;
    // With the action role the box emits neither accepted() nor rejected(), so Save() alone
    // decides whether the dialog closes. "Close" has the accept role and goes through accept().
    saveButton = buttons->addButton(QStringLiteral("&Save"), QDialogButtonBox::ActionRole);
    closeButton = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    helpButton = buttons->addButton(QDialogButtonBox::Help);
    saveButton->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(saveButton, &QPushButton::clicked, this, &CReleaseProfileSaveDialog::Save);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    Show();
    // textEdited is emitted for typing but not for setText(), so Show() does not reach
    // OnPathEdited().
    connect(fileName, &QLineEdit::textEdited, this, [this] { logic_.OnPathEdited(); });
    connect(browseButton, &QPushButton::clicked, this, [this] {
        // Show() overwrites every field widget, so what the user has typed must be in the logic
        // first. The result is not needed here: a refused path does not stop the user from
        // browsing for another.
        Take();
        if (logic_.OnBrowse()) Show();
    });
    AttachHelp(this, helpButton, help::kProfileSave);
    CentreOver(this, parent);
}

// Copies all the editable widgets into the fields before TakeIn() judges them, so the fields hold
// the typed values even after a refusal. On false the focus goes to the file name and the callers
// leave the dialog open.
bool CReleaseProfileSaveDialog::Take() {
    logic_.fields.path = FromQt(fileName->text());
    logic_.fields.includeSelections = includeSelections->isChecked() ? 1 : 0;
    logic_.fields.includeFileOptions = includeFileOptions->isChecked() ? 1 : 0;
    logic_.fields.description = FromQt(description->toPlainText());
    if (logic_.TakeIn()) return true;
    fileName->setFocus();
    return false;
}

void CReleaseProfileSaveDialog::Show() {
    fileName->setText(ToQt(logic_.fields.path));
    includeSelections->setChecked(logic_.fields.includeSelections != 0);
    includeFileOptions->setChecked(logic_.fields.includeFileOptions != 0);
    date->setText(ToQt(logic_.fields.date));
    description->setPlainText(ToQt(logic_.fields.description));
}

void CReleaseProfileSaveDialog::accept() {
    if (Take()) QDialog::accept();
}

void CReleaseProfileSaveDialog::Save() {
    // A name the 8.3 rule refuses keeps the dialog open and saves nothing.
    if (!Take()) return;
    // The base accept() is called because this class's own would run Take() a second time. It ends
    // the exec() loop, but exec() returns only once this slot has finished, so the save is done
    // before the caller reads Profile().
    QDialog::accept();
    logic_.SaveAfterClose();
}

// --- Release Profile Details --------------------------------------------------

CReleaseProfileDetailsDialog::CReleaseProfileDetailsDialog(const ProfileDetails& details, bool readOnly,
                                                           QWidget* parent)
    : QDialog(parent), logic_(details, readOnly) {
    setWindowTitle(QStringLiteral("Release Profile Details"));
    heading = new QLabel(ToQt(logic_.Heading()));
    database = new QLineEdit(ToQt(details.database));
    ShowReadOnly(database, readOnly);
    // setMaxLength() also cuts a longer text that is already in the edit.
    database->setMaxLength(static_cast<int>(kDatabaseEditLimit));
    description = new QPlainTextEdit(ToQt(details.description));
    ShowReadOnly(description, readOnly);
    LimitPlainText(description, kDescriptionEditLimit);
    date = new QLineEdit(ToQt(details.date));
    ShowReadOnly(date);
    auto* selections = new QCheckBox(QStringLiteral("Object Selections"));
    selections->setChecked(details.includeSelections != 0);
    selections->setEnabled(false);
    auto* files = new QCheckBox(QStringLiteral("Files and Directories"));
    files->setChecked(details.includeFileOptions != 0);
    files->setEnabled(false);
    size = new QLineEdit(ToQt(logic_.SizeText()));
    size->setEnabled(false);
    auto* form = new QFormLayout;
    form->addRow(heading);
    form->addRow(QStringLiteral("Database &Name"), database);
    form->addRow(QStringLiteral("&Description"), description);
    form->addRow(QStringLiteral("&Creation Date"), date);
    form->addRow(selections);
    form->addRow(files);
    form->addRow(QStringLiteral("File Size on Disk"), size);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    okButton = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    if (readOnly) okButton->setFocus();
    AttachHelp(this, nullptr, help::kProfileDetails);
    CentreOver(this, parent);
}

// Both texts go into the logic before the dialog ends, because ShowDetails() reads Details() as
// soon as exec() returns. Cancel skips this and leaves the logic's details as they were.
void CReleaseProfileDetailsDialog::accept() {
    logic_.TakeIn(FromQt(database->text()), FromQt(description->toPlainText()));
    QDialog::accept();
}

// --- WARNING ------------------------------------------------------------------

namespace {

class QtClipboard : public ClipboardSink {
public:
    void SetText(const std::string& text) override { QApplication::clipboard()->setText(ToQt(text)); }
};

}  // namespace

CDroppedObjectsDialog::CDroppedObjectsDialog(const std::vector<std::string>& texts, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("WARNING"));
    auto* text = new QLabel(QStringLiteral(
        "The following object(s) has been dropped from the database since the last update of the profile."));
    text->setWordWrap(true);
    objects = new QListWidget;
    for (const std::string& line : texts) objects->addItem(ToQt(line));
    copyButton = new QPushButton(QStringLiteral("Copy to Clipboard"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->addButton(copyButton, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(copyButton, &QPushButton::clicked, this, [this] {
        std::vector<std::string> lines;
        // Reads the rows back from the list, so the copy has the same lines in the same order as
        // the user sees them, duplicates included.
        for (int row = 0; row < objects->count(); ++row) lines.push_back(FromQt(objects->item(row)->text()));
        QtClipboard clipboard;
        CopyDroppedObjects(lines, clipboard);
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(new QLabel(QStringLiteral("Object List")));
    layout->addWidget(objects);
    layout->addWidget(buttons);
    AttachHelp(this, nullptr, help::kDroppedObjects);
    CentreOver(this, parent);
}

// --- the profile host -----------------------------------------------------------

bool QtProfileHost::ShowDetails(ProfileDetails& details, bool readOnly) {
    // activeWindow() is null when no window of the program has the focus; the dialog then has no
    // parent.
    CReleaseProfileDetailsDialog dialog(details, readOnly, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) return false;
    // Written on OK only, so after Cancel the caller's details are unchanged.
    details = dialog.Details();
    return true;
}

bool QtProfileHost::CheckDroppedObjects() const {
    return CurrentExtractDialogSettings().profileDropList;
}

void QtProfileHost::ShowDroppedObjects(const std::vector<std::string>& texts) {
    CDroppedObjectsDialog dialog(texts, QApplication::activeWindow());
    dialog.exec();
}
