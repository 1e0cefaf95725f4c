/*
 * Shows the settings of a BCP job in three dialogs, each over a model that judges the input. The
 * constructors build the controls and fill them from the model. The two option dialogs move values
 * with a pair of functions, Show towards the controls and Take towards the model, and call Take
 * before the model acts, so that it sees what was typed last. The text options dialog also keeps a
 * file preview in step with the separators chosen. On OK the option dialogs close only if the
 * model agrees.
 */
#include "bcp/qt/job_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>

#include "bcp/logic/job_details_logic.h"
#include "bcp/logic/native_options_logic.h"
#include "bcp/logic/preview_text.h"
#include "bcp/logic/separators.h"
#include "bcp/logic/text_options_logic.h"
#include "bcp/qt/dialog_parts.h"
#include "foundation/commands/help_service.h"
#include "foundation/qt/app_dialogs.h"
#include "foundation/qt/dialog_help.h"
#include "foundation/qt/qt_text.h"
#include "ui/field_look.h"
#include "ui/tab_stops.h"

namespace {

// The Help button is not connected here; a dialog passes it to AttachHelp itself.
QDialogButtonBox* OkCancelHelp(QDialog* dialog) {
    return DialogButtons(dialog, QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
}

// The error file button of both option dialogs: the fields are taken, the
// Save As box asked, and the path chosen shown.
template <typename Model>
void WireErrorFileButton(QDialog* dialog, QPushButton* button, QLineEdit* field, Model& model,
                         std::function<void()> take) {
    // The model is captured by reference and must outlive the dialog, while the take function is
    // copied. Using the dialog as context ends the connection with it.
    QObject::connect(button, &QPushButton::clicked, dialog, [field, &model, take] {
        field->setFocus();
        // Taken before the model asks for a file, so that a path just typed is what the model
        // holds at that moment. Afterwards only this one field is written back; the others still
        // show what was taken.
        take();
        model.ChooseErrorFile();
        field->setText(ToQt(model.errorFile));
    });
}

// The error file row: the label, the field and its "..." button.
void AddErrorFileRow(QFormLayout* form, QLineEdit*& edit, QPushButton*& button) {
    // The pointers are passed by reference, so this sets the dialog's own members. It must run
    // before Show writes to the field and before WireErrorFileButton connects the button.
    edit = new QLineEdit;
    button = new QPushButton(QStringLiteral("..."));
    auto* row = new QHBoxLayout;
    row->addWidget(edit);
    row->addWidget(button);
    form->addRow(BuddyLabel(QStringLiteral("&Error File"), edit), row);
}

// An entry's position in the array becomes its combo index, and the models store that index. The
// order of the names therefore has to match the meaning the model gives each number.
template <std::size_t N>
QComboBox* Combo(const char* const (&names)[N]) {
    auto* combo = new QComboBox;
    for (const char* name : names) combo->addItem(ToQt(name));
    return combo;
}

}  // namespace

// --- BCP Job Details ----------------------------------------------------------

CBcpJobDetailsDialog::CBcpJobDetailsDialog(JobDetailsLogic& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setWindowTitle(QStringLiteral("BCP Job Details"));
    exportButton = new QRadioButton(QStringLiteral("&Export"));
    importButton = new QRadioButton(QStringLiteral("&Import"));
    nativeButton = new QRadioButton(QStringLiteral("N&ative Format"));
    textButton = new QRadioButton(QStringLiteral("Te&xt Format"));
    // All four radio buttons have the dialog as their parent, and Qt would otherwise treat them as
    // a single exclusive set. The two groups allow one direction and one format to be checked
    // together.
    auto* directions = new QButtonGroup(this);
    directions->addButton(exportButton);
    directions->addButton(importButton);
    auto* formats = new QButtonGroup(this);
    formats->addButton(nativeButton);
    formats->addButton(textButton);
    (model.direction != 0 ? importButton : exportButton)->setChecked(true);
    (model.format != 0 ? textButton : nativeButton)->setChecked(true);
    exportButton->setEnabled(model.ExportEnabled());
    importButton->setEnabled(model.ImportEnabled());
    nativeButton->setEnabled(model.NativeEnabled());

    // These job fields are shown once, as disabled edits, and are never read back. The dialog
    // changes nothing but direction and format.
    const CBcpJob& copy = model.Copy();
    firstGroup = new QGroupBox(ToQt(model.FirstCaption()));
    auto* table = new QFormLayout(firstGroup);
    table->addRow(QStringLiteral("Database"), ShownOnly(copy.GetDatabase(), true));
    table->addRow(QStringLiteral("Table"), ShownOnly(copy.GetQualifiedTable(), true));
    secondGroup = new QGroupBox(ToQt(model.SecondCaption()));
    auto* file = new QFormLayout(secondGroup);
    file->addRow(QStringLiteral("Directory"), ShownOnly(copy.GetDirectory(), true));
    file->addRow(QStringLiteral("Data File"), ShownOnly(copy.GetFile(), true));

    auto* choices = new QGridLayout;
    choices->addWidget(exportButton, 0, 0);
    choices->addWidget(importButton, 1, 0);
    choices->addWidget(nativeButton, 0, 1);
    choices->addWidget(textButton, 1, 1);
    auto* buttons = OkCancelHelp(this);
    helpButton = buttons->button(QDialogButtonBox::Help);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(firstGroup);
    layout->addWidget(secondGroup);
    layout->addWidget(buttons);
    AttachHelp(this, helpButton, help::kBcpJobDetails);
    CentreOver(this, parent);
}

void CBcpJobDetailsDialog::accept() {
    // Direction and format are written to the model only here, so Cancel leaves both as they were.
    // 1 stands for import and for text, as in the constructor. The dialog closes whatever Ok does.
    model_.direction = importButton->isChecked() ? 1 : 0;
    model_.format = textButton->isChecked() ? 1 : 0;
    model_.Ok();
    QDialog::accept();
}

// --- Text BCP Job Options -----------------------------------------------------

CTextJobOptionsDialog::CTextJobOptionsDialog(TextJobOptionsLogic& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setWindowTitle(QStringLiteral("Text BCP Job Options"));
    caption = new QLabel(ToQt(model.Caption()));
    firstRow = new QLineEdit;
    lastRow = new QLineEdit;
    stopOnError = new QCheckBox(QStringLiteral("Stop on E&rror"));
    dateFormat = Combo(kDateFormatNames);
    timeFormat = Combo(kTimeFormatNames);
    nullAsText = new QCheckBox(QStringLiteral("Handle &Null Values as 'NULL'"));
    lineCombo = Combo(kLineSeparatorNames);
    codesLabel = new QLabel(QStringLiteral("ASCII Code(s)"));
    codes = new QLineEdit;
    lineCustom = new QCheckBox(QStringLiteral("C&ustom"));
    fieldCombo = Combo(kFieldSeparatorNames);
    fieldLabel = new QLabel(QStringLiteral("Text String"));
    fieldText = new QLineEdit;
    fieldCustom = new QCheckBox(QStringLiteral("Cus&tom"));
    previewButton = new QPushButton;
    preview = new QPlainTextEdit;
    ShowReadOnly(preview);
    preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    SetTabStops(preview, TextJobOptionsLogic::kPreviewTabStop);
    previewFrame = new QGroupBox(QStringLiteral("File Preview"));
    (new QVBoxLayout(previewFrame))->addWidget(preview);

    auto* rows = new QFormLayout;
    rows->addRow(QStringLiteral("Fir&st Row"), firstRow);
    rows->addRow(QStringLiteral("L&ast Row"), lastRow);
    AddErrorFileRow(rows, errorFile, errorFileButton);
    rows->addRow(stopOnError);
    auto* formats = new QFormLayout;
    formats->addRow(QStringLiteral("Date"), dateFormat);
    formats->addRow(QStringLiteral("Time"), timeFormat);
    formats->addRow(nullAsText);
    auto* separators = new QGridLayout;
    separators->addWidget(BuddyLabel(QStringLiteral("&Line Separator"), lineCombo), 0, 0);
    separators->addWidget(lineCombo, 0, 1);
    separators->addWidget(codesLabel, 0, 2);
    separators->addWidget(codes, 0, 3);
    separators->addWidget(lineCustom, 0, 4);
    separators->addWidget(BuddyLabel(QStringLiteral("&Field Separator"), fieldCombo), 1, 0);
    separators->addWidget(fieldCombo, 1, 1);
    separators->addWidget(fieldLabel, 1, 2);
    separators->addWidget(fieldText, 1, 3);
    separators->addWidget(fieldCustom, 1, 4);
    auto* buttons = OkCancelHelp(this);
    // The action role triggers neither accept nor reject, so the dialog stays open when this
    // button is clicked.
    buttons->addButton(previewButton, QDialogButtonBox::ActionRole);
    helpButton = buttons->button(QDialogButtonBox::Help);
    auto* top = new QHBoxLayout;
    top->addLayout(rows);
    top->addLayout(formats);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addLayout(top);
    layout->addLayout(separators);
    layout->addWidget(buttons);
    layout->addWidget(previewFrame);

    // The date and time formats and the preview can be used only when text is imported; the
    // remaining controls stay enabled for other jobs.
    const bool textImport = model.IsTextImport();
    dateFormat->setEnabled(textImport);
    timeFormat->setEnabled(textImport);
    previewButton->setEnabled(textImport);
    // The edits and combos are filled first, then one editor per separator is hidden. The frame
    // starts out hidden, and the button handler below changes that only when PreviewShown changes,
    // so the model has to start with its preview closed too.
    Show();
    ShowCustom();
    previewFrame->hide();
    ShowPreview();

    // The signals activated, clicked and editingFinished come from user action and not from
    // setCurrentIndex, setChecked or setText. Show and ShowCustom can therefore write the controls
    // without setting off these handlers, and no guard flag is needed.
    connect(lineCombo, &QComboBox::activated, this, [this] { Refresh(); });
    connect(fieldCombo, &QComboBox::activated, this, [this] { Refresh(); });
    // A field left with a refused text is told at OK, not twice on the way.
    connect(codes, &QLineEdit::editingFinished, this, [this] {
        if (ParseAsciiCodes(FromQt(codes->text()))) Refresh();
    });
    connect(fieldText, &QLineEdit::editingFinished, this, [this] {
        // An empty separator text leaves the preview as it stands; the model still receives the
        // text with the next Take.
        if (!fieldText->text().isEmpty()) Refresh();
    });
    connect(lineCustom, &QCheckBox::clicked, this, [this](bool on) {
        // Take comes first so that the model switches with the current codes and combo choice. If
        // the switch is refused the box is checked again, and ShowCustom then sets box and editors
        // from the model's own flag.
        Take();
        if (!model_.SetLineCustom(on)) lineCustom->setChecked(true);
        ShowCustom();
        ShowPreview();
    });
    connect(fieldCustom, &QCheckBox::clicked, this, [this](bool on) {
        Take();
        model_.SetFieldCustom(on);
        ShowCustom();
        ShowPreview();
    });
    connect(previewButton, &QPushButton::clicked, this, [this] {
        Take();
        // The model may decline to toggle. Comparing before and after makes the frame and the
        // dialog's height change only when the state really did.
        const bool wasShown = model_.PreviewShown();
        model_.TogglePreview();
        if (model_.PreviewShown() != wasShown) {
            // Only the height changes, by the preview frame and its margin.
            const int step = (wasShown ? previewFrame->height() : previewFrame->sizeHint().height()) + 6;
            // The step was measured before this line: closing uses the frame's real height,
            // opening its size hint, as a hidden frame has no current layout. With a hint of 200 a
            // dialog 300 high grows by 206 to 506, and closing the frame at height 200 brings it
            // back to 300.
            previewFrame->setVisible(model_.PreviewShown());
            // Makes the layout work out its new minimum size at once. Otherwise the resize after
            // closing would still be held to the minimum that includes the frame.
            this->layout()->activate();
            resize(width(), height() + (wasShown ? -step : step));
        }
        ShowPreview();
    });
    WireErrorFileButton(this, errorFileButton, errorFile, model_, [this] { Take(); });
    AttachHelp(this, helpButton, help::kBcpTextJobOptions);
    CentreOver(this, parent);
}

// Leaves out the two Custom flags, which ShowCustom shows, and the preview, which belongs to
// ShowPreview.
void CTextJobOptionsDialog::Show() {
    firstRow->setText(ToQt(model_.firstRow));
    lastRow->setText(ToQt(model_.lastRow));
    errorFile->setText(ToQt(model_.errorFile));
    stopOnError->setChecked(model_.stopOnError);
    dateFormat->setCurrentIndex(model_.dateFormat);
    timeFormat->setCurrentIndex(model_.timeFormat);
    nullAsText->setChecked(model_.nullAsText);
    lineCombo->setCurrentIndex(model_.lineIndex);
    codes->setText(ToQt(model_.asciiCodes));
    fieldCombo->setCurrentIndex(model_.fieldIndex);
    fieldText->setText(ToQt(model_.fieldText));
}

// The counterpart of Show; an option added to one belongs in the other as well. The Custom boxes
// are missing on purpose: they reach the model through SetLineCustom and SetFieldCustom. Rows and
// codes are passed as unparsed text.
void CTextJobOptionsDialog::Take() {
    model_.firstRow = FromQt(firstRow->text());
    model_.lastRow = FromQt(lastRow->text());
    model_.errorFile = FromQt(errorFile->text());
    model_.stopOnError = stopOnError->isChecked();
    model_.dateFormat = dateFormat->currentIndex();
    model_.timeFormat = timeFormat->currentIndex();
    model_.nullAsText = nullAsText->isChecked();
    model_.lineIndex = lineCombo->currentIndex();
    model_.asciiCodes = FromQt(codes->text());
    model_.fieldIndex = fieldCombo->currentIndex();
    model_.fieldText = FromQt(fieldText->text());
}

// For each separator either the combo or the free entry is visible, never both. A custom line
// separator is entered as ASCII codes, a custom field separator as text.
void CTextJobOptionsDialog::ShowCustom() {
    lineCustom->setChecked(model_.lineCustom);
    lineCombo->setVisible(!model_.lineCustom);
    codesLabel->setVisible(model_.lineCustom);
    codes->setVisible(model_.lineCustom);
    fieldCustom->setChecked(model_.fieldCustom);
    fieldCombo->setVisible(!model_.fieldCustom);
    fieldLabel->setVisible(model_.fieldCustom);
    fieldText->setVisible(model_.fieldCustom);
}

void CTextJobOptionsDialog::ShowPreview() {
    previewButton->setText(ToQt(model_.PreviewButtonText()));
    QString text = ToQt(PreviewDisplayText(model_.options.preview));
    // The edit returns its text with plain LF line ends. Without this replacement a text with CR
    // LF would never compare equal below.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Setting the text again would throw the scroll position and the cursor back to the start, so
    // an unchanged preview is left alone.
    if (preview->toPlainText() != text) preview->setPlainText(text);
}

// The order matters: the model builds the preview from the separators it holds, so they are taken
// before it is rebuilt and shown.
void CTextJobOptionsDialog::Refresh() {
    Take();
    model_.RefreshPreview();
    ShowPreview();
}

void CTextJobOptionsDialog::accept() {
    Take();
    // A refusal leaves the dialog open with the user's entries still in the controls.
    if (!model_.Ok()) return;
    ShowPreview();
    QDialog::accept();
}

// --- Native BCP Job Options ---------------------------------------------------

CNativeJobOptionsDialog::CNativeJobOptionsDialog(NativeJobOptionsLogic& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setWindowTitle(QStringLiteral("Native BCP Job Options"));
    caption = new QLabel(ToQt(model.Caption()));
    firstRow = new QLineEdit;
    lastRow = new QLineEdit;
    batchSize = new QLineEdit;
    maxErrors = new QLineEdit;
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Fir&st Row"), firstRow);
    form->addRow(QStringLiteral("L&ast Row"), lastRow);
    form->addRow(QStringLiteral("&Batch Size"), batchSize);
    form->addRow(QStringLiteral("&Max. Error"), maxErrors);
    // Has to come before Show, which writes to the errorFile edit created in this call.
    AddErrorFileRow(form, errorFile, errorFileButton);
    auto* buttons = OkCancelHelp(this);
    helpButton = buttons->button(QDialogButtonBox::Help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addLayout(form);
    layout->addWidget(buttons);
    Show();
    WireErrorFileButton(this, errorFileButton, errorFile, model_, [this] { Take(); });
    AttachHelp(this, helpButton, help::kBcpNativeJobOptions);
    CentreOver(this, parent);
}

void CNativeJobOptionsDialog::Show() {
    firstRow->setText(ToQt(model_.firstRow));
    lastRow->setText(ToQt(model_.lastRow));
    batchSize->setText(ToQt(model_.batchSize));
    maxErrors->setText(ToQt(model_.maxErrors));
    errorFile->setText(ToQt(model_.errorFile));
}

// Moves the numbers as text, exactly as typed, so an invalid entry reaches the model unchanged and
// is judged there. A field added here needs its line in Show too.
void CNativeJobOptionsDialog::Take() {
    model_.firstRow = FromQt(firstRow->text());
    model_.lastRow = FromQt(lastRow->text());
    model_.batchSize = FromQt(batchSize->text());
    model_.maxErrors = FromQt(maxErrors->text());
    model_.errorFile = FromQt(errorFile->text());
}

void CNativeJobOptionsDialog::accept() {
    Take();
    // On a false result the dialog stays open. The values taken above remain in the model, and the
    // next OK or error file click overwrites them.
    if (model_.Ok()) QDialog::accept();
}
