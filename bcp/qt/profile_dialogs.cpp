/*
 * Builds five dialogs over model objects that hold the values and make the decisions. A
 * constructor creates the controls, fills them from its model, connects the clicks, and attaches
 * help. Where input can be changed, the controls are copied back into the model before it is asked
 * to act, and a refusal keeps the dialog open with the typed text in place. The details dialog
 * only shows its model, and the function after it wraps that dialog as a yes/no question for the
 * profile loader.
 */
#include "bcp/qt/profile_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "bcp/logic/file_mask_logic.h"
#include "bcp/logic/profile_details_logic.h"
#include "bcp/logic/profile_save_logic.h"
#include "bcp/logic/table_filter_logic.h"
#include "bcp/qt/dialog_parts.h"
#include "foundation/commands/help_service.h"
#include "foundation/qt/app_dialogs.h"
#include "foundation/qt/connection_dialogs.h"
#include "foundation/qt/dialog_help.h"
#include "foundation/qt/qt_text.h"
#include "ui/field_look.h"
#include "ui/item_list.h"
#include "ui/tab_stops.h"

// --- Table's Filter -----------------------------------------------------------

CBcpTableFilterDialog::CBcpTableFilterDialog(TableFilterLogic& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setWindowTitle(QStringLiteral("Table's Filter"));
    noFilter = new QCheckBox(QStringLiteral("No &Filter"));
    dateMask = new QCheckBox(QStringLiteral("C&reation Date Mask"));
    ownerMask = new QCheckBox(QStringLiteral("O&wner Mask"));
    nameMask = new QCheckBox(QStringLiteral("Na&me Mask"));
    dateFrom = new QLineEdit;
    dateTo = new QLineEdit;
    owner = new QComboBox;
    namePattern = new QLineEdit;
    // The list is filled in the order of `Owners()`, and later only a position in it travels
    // between the combo box and the model, so sorting or filtering the entries here would make the
    // indexes point at other owners.
    QtTextList owners(owner);
    owners.ResetContent();
    for (const std::string& name : model.Owners()) owners.AddString(name);
    auto* between = new QLabel(QStringLiteral("between "));
    auto* andLabel = new QLabel(QStringLiteral("and"));
    // The two labels belong to the date line as much as the edits do, so all four are enabled and
    // disabled together.
    dateControls_ = {between, dateFrom, andLabel, dateTo};

    auto* grid = new QGridLayout;
    grid->addWidget(noFilter, 0, 0, 1, 5);
    grid->addWidget(dateMask, 1, 0);
    grid->addWidget(between, 1, 1);
    grid->addWidget(dateFrom, 1, 2);
    grid->addWidget(andLabel, 1, 3);
    grid->addWidget(dateTo, 1, 4);
    grid->addWidget(ownerMask, 2, 0);
    grid->addWidget(owner, 2, 1, 1, 4);
    grid->addWidget(nameMask, 3, 0);
    grid->addWidget(new QLabel(QStringLiteral("select objects where name like")), 3, 1, 1, 2);
    grid->addWidget(namePattern, 3, 3, 1, 2);
    auto* buttons =
        DialogButtons(this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    helpButton = buttons->button(QDialogButtonBox::Help);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    Show();

    // `clicked` comes from a user's click or `click()`, not from `setChecked`, so the `Show`
    // inside these handlers can set the boxes without starting the handlers again.
    connect(noFilter, &QCheckBox::clicked, this, [this] {
        // `Show` overwrites every field from the model, so the typed text has to reach the model
        // first or it would be lost.
        Take();
        // No state is passed, so a click that clears the box runs this too; `Show` then sets the
        // box to whatever the model holds.
        model_.SetNoFilter();
        Show();
    });
    const struct {
        QCheckBox* box;
        TableFilterLogic::Mask mask;
        QWidget* field;
    } masks[] = {{dateMask, TableFilterLogic::kDateMask, dateFrom},
                 {ownerMask, TableFilterLogic::kOwnerMask, owner},
                 {nameMask, TableFilterLogic::kNameMask, namePattern}};
    // The table is local to the constructor, so each handler captures its row by value; a
    // reference would dangle by the time of the first click.
    for (const auto& m : masks) {
        connect(m.box, &QCheckBox::clicked, this, [this, m](bool on) {
            Take();
            model_.SetMask(m.mask, on);
            Show();
            // This must follow `Show`, which enables the field: Qt gives no focus to a disabled
            // widget.
            if (on) m.field->setFocus();
        });
    }
    AttachHelp(this, helpButton, help::kBcpTableFilter);
    CentreOver(this, parent);
}

// The one place where model state becomes control state. The enabled state of the date line, owner
// and name pattern comes from the model's flags and not from the boxes, so a change the model
// makes to several masks at once shows up everywhere.
void CBcpTableFilterDialog::Show() {
    noFilter->setChecked(model_.noFilter);
    dateMask->setChecked(model_.dateMask);
    ownerMask->setChecked(model_.ownerMask);
    nameMask->setChecked(model_.nameMask);
    dateFrom->setText(ToQt(model_.ShownDateFrom()));
    dateTo->setText(ToQt(model_.ShownDateTo()));
    owner->setCurrentIndex(model_.OwnerIndex());
    namePattern->setText(ToQt(model_.ShownNamePattern()));
    for (QWidget* control : dateControls_) control->setEnabled(model_.dateMask);
    owner->setEnabled(model_.ownerMask);
    namePattern->setEnabled(model_.nameMask);
}

// Passes on the texts and the owner position but no check box, because the click handlers have
// already told the model about those. A box changed with `setChecked` alone therefore never
// reaches the model.
void CBcpTableFilterDialog::Take() {
    model_.TakeFields(FromQt(dateFrom->text()), FromQt(dateTo->text()), owner->currentIndex(),
                      FromQt(namePattern->text()));
}

// The fields are taken first so that `Ok` judges what is on screen. When it returns false the base
// `accept` is not called, and the dialog stays open.
void CBcpTableFilterDialog::accept() {
    Take();
    if (model_.Ok()) QDialog::accept();
}

// --- Data File's Mask ---------------------------------------------------------

CBcpFileMaskDialog::CBcpFileMaskDialog(FileMaskLogic& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setWindowTitle(QStringLiteral("Data File's Mask"));
    mask = new QLineEdit(ToQt(model.mask));
    dateMask = new QCheckBox(QStringLiteral("Last Save &Date Mask"));
    dateFrom = new QLineEdit;
    dateTo = new QLineEdit;
    showHidden = new QCheckBox(QStringLiteral("Show &Hidden Files"));
    showSystem = new QCheckBox(QStringLiteral("Show &System Files"));
    dateMask->setChecked(model.dateMask);
    showHidden->setChecked(model.showHidden);
    showSystem->setChecked(model.showSystem);
    auto* between = new QLabel(QStringLiteral("between "));
    auto* andLabel = new QLabel(QStringLiteral("and"));
    dateControls_ = {between, dateFrom, andLabel, dateTo};

    auto* grid = new QGridLayout;
    grid->addWidget(BuddyLabel(QStringLiteral("&Name Mask"), mask), 0, 0);
    grid->addWidget(mask, 0, 1, 1, 4);
    grid->addWidget(dateMask, 1, 0);
    grid->addWidget(between, 1, 1);
    grid->addWidget(dateFrom, 1, 2);
    grid->addWidget(andLabel, 1, 3);
    grid->addWidget(dateTo, 1, 4);
    grid->addWidget(showHidden, 2, 0, 1, 2);
    grid->addWidget(showSystem, 2, 2, 1, 3);
    auto* buttons =
        DialogButtons(this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    helpButton = buttons->button(QDialogButtonBox::Help);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    // Runs after the mask flag has been read from the model, and gives the date line its first
    // texts and enabled state.
    ShowDates();

    connect(dateMask, &QCheckBox::clicked, this, [this](bool on) {
        // The dates typed so far are kept when they read.
        model_.TakeDates(FromQt(dateFrom->text()), FromQt(dateTo->text()));
        model_.SetDateMask(on);
        // Both edits are rewritten from the model, so after a click they show the model's form of
        // the dates and not necessarily the text as typed.
        ShowDates();
        if (on) dateFrom->setFocus();
    });
    AttachHelp(this, helpButton, help::kBcpFileMask);
    CentreOver(this, parent);
}

void CBcpFileMaskDialog::ShowDates() {
    dateFrom->setText(ToQt(model_.ShownDateFrom()));
    dateTo->setText(ToQt(model_.ShownDateTo()));
    for (QWidget* control : dateControls_) control->setEnabled(model_.dateMask);
}

// The name mask and the flags are stored before the dates are checked, so the model holds them
// even when `Ok` refuses. In that case the dialog stays open with the focus sent to the first
// date.
void CBcpFileMaskDialog::accept() {
    model_.mask = FromQt(mask->text());
    model_.showHidden = showHidden->isChecked();
    model_.showSystem = showSystem->isChecked();
    // The click handler does this as well; repeating it here makes a box that was set from code
    // count too.
    model_.SetDateMask(dateMask->isChecked());
    if (model_.Ok(FromQt(dateFrom->text()), FromQt(dateTo->text()))) {
        QDialog::accept();
    } else {
        dateFrom->setFocus();
    }
}

// --- Current BCP Profile ------------------------------------------------------

CBcpProfileSaveDialog::CBcpProfileSaveDialog(ProfileSaveLogic& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setWindowTitle(QStringLiteral("Current BCP Profile"));
    fileName = new QLineEdit(ToQt(model.fileName));
    browseButton = new QPushButton(QStringLiteral("&Browse..."));
    wholeList = new QRadioButton(QStringLiteral("Save the &whole BCP Job list into Profile"));
    selectedOnly = new QRadioButton(QStringLiteral("Save the currently &Selected Jobs only"));
    auto* scope = new QButtonGroup(this);
    scope->addButton(wholeList);
    scope->addButton(selectedOnly);
    (model.saveSelectedOnly != 0 ? selectedOnly : wholeList)->setChecked(true);
    dateText = new QLineEdit(ToQt(model.dateText));
    // A disabled field cannot be edited by the user, so `Take` hands the model back the date text
    // that was put in here.
    dateText->setEnabled(false);
    description = new QPlainTextEdit(ToQt(model.description));

    auto* file = new QHBoxLayout;
    file->addWidget(fileName);
    file->addWidget(browseButton);
    auto* form = new QFormLayout;
    form->addRow(BuddyLabel(QStringLiteral("File &Name"), fileName), file);
    form->addRow(wholeList);
    form->addRow(selectedOnly);
    form->addRow(QStringLiteral("Profile date (from Server)"), dateText);
    form->addRow(QStringLiteral("&Description"), description);
    // The button box is assembled by hand because "Close" has to accept while "Save" must not do
    // so by itself. A button with the action role emits neither `accepted` nor `rejected`, which
    // is why Save gets its own click handler.
    auto* buttons = new QDialogButtonBox;
    closeButton = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::AcceptRole);
    saveButton = buttons->addButton(QStringLiteral("&Save"), QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    helpButton = buttons->addButton(QDialogButtonBox::Help);
    // `accept` is virtual, so although the base class is named here, "Close" ends up in this
    // dialog's own `accept` and asks the model first.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // `Browse` runs on the model, so the typed values go in beforehand. Only the file name is
    // copied back afterwards; the other controls keep what they show.
    connect(browseButton, &QPushButton::clicked, this, [this] {
        Take();
        model_.Browse();
        fileName->setText(ToQt(model_.fileName));
    });
    connect(saveButton, &QPushButton::clicked, this, [this] {
        Take();
        // The qualified call skips this class's override. A plain `accept()` would run the model's
        // `Close` step after a successful save.
        if (model_.Save()) QDialog::accept();
    });
    AttachHelp(this, helpButton, help::kBcpProfileSave);
    CentreOver(this, parent);
}

// Reads every editable control, and stores the choice of jobs as 1 for the selected ones and 0 for
// the whole list, the same coding the constructor tests with `!= 0`.
void CBcpProfileSaveDialog::Take() {
    model_.fileName = FromQt(fileName->text());
    model_.saveSelectedOnly = selectedOnly->isChecked() ? 1 : 0;
    model_.dateText = FromQt(dateText->text());
    model_.description = FromQt(description->toPlainText());
}

// Reached through "Close". The model can refuse by returning false, and the dialog then stays
// open.
void CBcpProfileSaveDialog::accept() {
    Take();
    if (model_.Close()) QDialog::accept();
}

// --- BCP Profile Details ------------------------------------------------------

CBcpProfileDetailsDialog::CBcpProfileDetailsDialog(const ProfileDetailsLogic& model, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("BCP Profile Details"));
    jobCount = ShownOnly(model.JobCount(), false);
    lastUpdate = ShownOnly(model.DateText(), false);
    description = new QPlainTextEdit(ToQt(model.Description()));
    ShowReadOnly(description);
    fileSize = ShownOnly(model.SizeText(), false);
    jobs = new QListWidget;
    // The lines are there to be read; nothing in this dialog acts on a chosen job.
    jobs->setSelectionMode(QAbstractItemView::NoSelection);
    // The tab stops come from the same class that produces the lines, so the columns and their
    // positions are kept in one place.
    SetTabStops(jobs, std::vector<int>(std::begin(ProfileDetailsLogic::kTabStops),
                                       std::end(ProfileDetailsLogic::kTabStops)));
    QtItemList lines(jobs);
    const std::vector<std::string> texts = model.JobLines();
    for (std::size_t i = 0; i < texts.size(); ++i) lines.AddItem(texts[i], static_cast<int64_t>(i));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("BCP Job Count"), jobCount);
    form->addRow(QStringLiteral("Last Update"), lastUpdate);
    form->addRow(QStringLiteral("Description"), description);
    form->addRow(QStringLiteral("File Size on Disk"), fileSize);
    form->addRow(QStringLiteral("Jobs"), jobs);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(DialogButtons(this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
    // There is no Help button here, so a null pointer takes its place while the dialog still gets
    // its help topic.
    AttachHelp(this, nullptr, help::kBcpProfileDetails);
    CentreOver(this, parent);
}

ConfirmProfileLoad ProfileLoadConfirmation(QWidget* parent) {
    // The returned function may be called long after this one returns. A `QPointer` turns null
    // when its widget is destroyed, so a late call opens the dialog without a parent instead of
    // using a dead pointer.
    QPointer<QWidget> owner(parent);
    return [owner](const BcpProfileDetails& details) {
        const ProfileDetailsLogic model(details);
        CBcpProfileDetailsDialog dialog(model, owner.data());
        // `exec` blocks until the dialog closes, so the model and the dialog can live on the
        // stack. Cancel, Escape and closing the window all give false.
        return dialog.exec() == QDialog::Accepted;
    };
}

// --- Job Deletion -------------------------------------------------------------

CBcpJobDeletionDialog::CBcpJobDeletionDialog(JobDeletionLogic& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setWindowTitle(QStringLiteral("Job Deletion"));
    selectedJob = new QRadioButton(QStringLiteral("Remove the selected job only"));
    wholeList = new QRadioButton(QStringLiteral("Empty the whole BCP Job List"));
    auto* choice = new QButtonGroup(this);
    choice->addButton(selectedJob);
    choice->addButton(wholeList);
    // The narrower choice is the default, so emptying the list takes a deliberate click, and that
    // choice is greyed when the model does not offer it.
    selectedJob->setChecked(true);
    wholeList->setEnabled(model.WholeListEnabled());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selectedJob);
    layout->addWidget(wholeList);
    layout->addWidget(DialogButtons(this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
    AttachHelp(this, nullptr, help::kBcpJobDeletion);
    CentreOver(this, parent);
}

// Nothing is checked here, so OK closes the dialog every time. Cancel never reaches `Choose`,
// which leaves the model's choice untouched.
void CBcpJobDeletionDialog::accept() {
    model_.Choose(wholeList->isChecked() ? JobDeletionLogic::kWholeList : JobDeletionLogic::kSelectedJob);
    QDialog::accept();
}
