/*
 * Builds the three delta dialogs in code and moves values between their controls and the forms.
 * The two option dialogs keep their controls in maps keyed by dialog id, and static tables tie an
 * id to its text and to a form member, so that one loop can create, read or fill many controls. In
 * both, Take() copies the controls into a working copy, Show() does the reverse and sets what is
 * enabled, and accept() writes the copy to the caller's form. The database dialog has no such copy
 * and passes the chosen name straight to its form.
 */
#include "extract/qt/manager/delta_dialogs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "extract/logic/manager/manager_dialogs_logic.h"
#include "foundation/core/app_message.h"
#include "foundation/core/file_utils.h"
#include "foundation/qt/app_dialogs.h"
#include "foundation/qt/dialog_help.h"
#include "foundation/qt/qt_text.h"
#include "winapi/prompt.h"

namespace {

// The connections name the QDialog slots, but these are virtual, so a dialog's own accept()
// override runs on OK. The box has no parent yet; the layout it is added to gives it one.
QDialogButtonBox* OkCancel(QDialog* dialog, QDialogButtonBox::StandardButtons more = {}) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | more);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

// The main window the delta dialogs are centred on (the manager window has
// gone by the time they open).
QWidget* MainWindow() {
    // Takes the first visible main window in Qt's list. Without one, the active window serves,
    // which may be null, and the dialog then has no parent.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(w) != nullptr && w->isVisible()) return w;
    }
    return QApplication::activeWindow();
}

}  // namespace

// --- Comparison Database ------------------------------------------------------

CComparisonDatabaseDialog::CComparisonDatabaseDialog(CServerConnection& connection,
                                                     ComparisonDatabaseForm& form, QWidget* parent)
    : QDialog(parent), connection_(connection), form_(form) {
    setWindowTitle(QStringLiteral("Comparison Database"));
    caption = new QLabel(ToQt(form.Caption()));
    caption->setWordWrap(true);
    auto* text = new QLabel(
        QStringLiteral("Please select the database containing the newer versions of the profile's objects."));
    text->setWordWrap(true);
    list = new QListWidget;
    const std::vector<std::string> names = ComparisonDatabaseForm::DatabaseNames(connection);
    for (const std::string& name : names) list->addItem(ToQt(name));
    // The index refers to the same vector that filled the list, so it is also the row number. A
    // negative index means that no row is set here.
    const int selected = form.InitialSelection(names);
    if (selected >= 0) list->setCurrentRow(selected);

    QDialogButtonBox* buttons = OkCancel(this);
    okButton = buttons->button(QDialogButtonBox::Ok);
    okButton->setDefault(true);
    // A double click goes through the same accept() as OK, so the form can still refuse the
    // database.
    connect(list, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(text);
    layout->addWidget(list);
    layout->addWidget(buttons);
    CentreOver(this, parent);
}

// The dialog stays open in two cases: no row is current, or the form does not accept the database.
// QDialog::accept() is reached only after the form has agreed.
void CComparisonDatabaseDialog::accept() {
    const QListWidgetItem* item = list->currentItem();
    if (item == nullptr) return;
    if (form_.Accept(connection_, FromQt(item->text()))) QDialog::accept();
}

// --- Advanced Delta Options ---------------------------------------------------

namespace {

struct OptionCheck {
    int id;
    const char* text;
    // A pointer to member, so that Take() and Show() can reach the field of any row as
    // values_.*value. A new check box needs a row here and a place in the constructor's layout.
    int32_t DeltaAdvancedValues::*value;
};

const OptionCheck kOptionChecks[] = {
    {318, "Consider Selected Objects &Only", &DeltaAdvancedValues::selectedObjectsOnly},
    {319, "Ignore Object &Filters", &DeltaAdvancedValues::ignoreObjectFilters},
    {326, "Compare Dates &Incrementally", &DeltaAdvancedValues::compareDatesIncrementally},
    {327, "Use O&wner Information to Match Object Names", &DeltaAdvancedValues::useOwnerInformation},
    {355, "S&how Column Assignment Dialog for Altered Tables", &DeltaAdvancedValues::showColumnAssignment},
};

struct OptionChoice {
    int id;
    const char* text;
};

// The position in the table is the stored value: button 329 stands at index 1, so checking it
// gives caseChoice 1. Reordering rows would change the meaning of stored values. The doubled
// ampersand shows as one, while a single one marks the shortcut key.
const OptionChoice kCaseChoices[] = {{328, "Case && Accent &Sensitive"},
                                     {329, "According to Server's &Configuration"}};
// Indexed in the same way: 320, 321 and 322 give comparisonMethod 0, 1 and 2. The loop bounds in
// Take() and the range checks in Show() repeat the table sizes and must change with them.
const OptionChoice kMethodChoices[] = {{320, "Based on Creation Date &and Structure"},
                                       {321, "Based on Creation &Date Only"},
                                       {322, "Based on Str&ucture Only"}};

}  // namespace

// target_ refers to the caller's values and values_ is the copy being edited, so closing by Cancel
// needs no undo.
CDeltaOptionsDialog::CDeltaOptionsDialog(DeltaAdvancedValues& values, bool structureFlag, QWidget* parent)
    : QDialog(parent), target_(values), values_(values), structureFlag_(structureFlag) {
    setWindowTitle(QStringLiteral("Advanced Delta Options"));
    // The check boxes must exist before the layouts below ask for them, since operator[] on the
    // map would insert a null pointer for an id not yet created.
    for (const OptionCheck& c : kOptionChecks) controls_[c.id] = new QCheckBox(ToQt(c.text));
    // Creates one radio button per row and numbers them from 0 within their group. The separate
    // QButtonGroup objects keep the case choice and the method choice independent of each other.
    auto choices = [this](const auto& table, QButtonGroup* group, QVBoxLayout* box) {
        int value = 0;
        for (const OptionChoice& c : table) {
            auto* radio = new QRadioButton(ToQt(c.text));
            controls_[c.id] = radio;
            group->addButton(radio, value++);
            box->addWidget(radio);
        }
    };
    auto* profile = new QVBoxLayout;
    profile->addWidget(controls_[318]);
    profile->addWidget(controls_[319]);
    auto* cases = new QVBoxLayout;
    auto* caseGroup = new QButtonGroup(this);
    choices(kCaseChoices, caseGroup, cases);
    auto* comparison = new QVBoxLayout;
    auto* methodGroup = new QButtonGroup(this);
    choices(kMethodChoices, methodGroup, comparison);
    for (int id : {326, 327, 355}) comparison->addWidget(controls_[id]);
    auto group = [](const char* title, QLayout* content) {
        auto* box = new QGroupBox(ToQt(title));
        box->setLayout(content);
        return box;
    };

    QDialogButtonBox* buttons = OkCancel(this, QDialogButtonBox::Help);
    helpButton = buttons->button(QDialogButtonBox::Help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group("Profile Handling", profile));
    layout->addWidget(group("Case/Accent Sensitivity", cases));
    layout->addWidget(group("Object Comparison", comparison));
    layout->addWidget(buttons);
    // The method decides which other options are enabled, so a click refreshes them. Take() has to
    // come first, or Show() would put the old values back over the user's changes. idClicked comes
    // from user clicks and not from setChecked(), so Show() does not trigger it again.
    connect(methodGroup, &QButtonGroup::idClicked, this, [this] {
        Take();
        Show();
    });
    AttachHelp(this, helpButton, kHelpContext);
    Show();
    CentreOver(this, parent);
}

QAbstractButton* CDeltaOptionsDialog::Control(int id) const {
    // Uses find() because operator[] is not available on a const map; an unknown id gives null and
    // adds no entry.
    auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

void CDeltaOptionsDialog::Take() {
    for (const OptionCheck& c : kOptionChecks) values_.*c.value = controls_[c.id]->isChecked() ? 1 : 0;
    for (int i = 0; i < 2; ++i) {
        // With no button of the group checked, the earlier value stays. A value outside the table,
        // which Show() cannot display, thus survives until the user picks a button.
        if (controls_[kCaseChoices[i].id]->isChecked()) values_.caseChoice = i;
    }
    for (int i = 0; i < 3; ++i) {
        if (controls_[kMethodChoices[i].id]->isChecked()) values_.comparisonMethod = i;
    }
}

void CDeltaOptionsDialog::Show() {
    for (const OptionCheck& c : kOptionChecks) controls_[c.id]->setChecked(values_.*c.value != 0);
    // An out-of-range value would index past the table, so it is skipped and no button is checked
    // for it.
    if (values_.caseChoice >= 0 && values_.caseChoice < 2) {
        controls_[kCaseChoices[values_.caseChoice].id]->setChecked(true);
    }
    if (values_.comparisonMethod >= 0 && values_.comparisonMethod < 3) {
        controls_[kMethodChoices[values_.comparisonMethod].id]->setChecked(true);
    }
    // Works from values_, not from the controls, so values_ must be current here. Disabling a
    // control leaves its check mark alone, and Take() still reads it.
    const DeltaOptionsEnabling e = EnabledDeltaOptions(values_, structureFlag_);
    controls_[355]->setEnabled(e.columnAssignment);
    controls_[326]->setEnabled(e.datesIncrementally);
    controls_[320]->setEnabled(e.dateAndStructure);
    controls_[322]->setEnabled(e.structureOnly);
}

void CDeltaOptionsDialog::accept() {
    Take();
    // The one place where the caller's values change.
    target_ = values_;
    QDialog::accept();
}

// --- Delta Script Generation ----------------------------------------------------

namespace {

struct ScriptCheck {
    int id;
    const char* text;
    int32_t DeltaScriptForm::*value;
};

const ScriptCheck kScriptChecks[] = {
    {297, "Generate Drop Statements for D&eleted Objects.", &DeltaScriptForm::dropDeleted},
    {298, "Generate Drop Statements for &Modified Objects.", &DeltaScriptForm::dropModified},
    {291, "Generate Drop &Profile", &DeltaScriptForm::generateDropProfile},
    {299, "Generate Create Statements for Modified &Objects.", &DeltaScriptForm::createModified},
    {300, "Generate Create Statements for &Newly Created Objects.", &DeltaScriptForm::createNew},
    {296, "Generate Create P&rofile", &DeltaScriptForm::generateCreateProfile},
    {301, "Generate Alter Statements for Modified &Tables.", &DeltaScriptForm::alterTables},
    {302, "Generate &BCP Profile", &DeltaScriptForm::generateBcpProfile},
};

// An edit of a file name and its "..." button.
struct ScriptFile {
    // `id` is the edit and `chooser` its button, both keys into controls_. The button id also
    // finds the matching DeltaFileChooser in the constructor.
    int id;
    int chooser;
    std::string DeltaScriptForm::*value;
};

const ScriptFile kScriptFiles[] = {
    {1024, 290, &DeltaScriptForm::dropScript},   {1025, 295, &DeltaScriptForm::createScript},
    {288, 289, &DeltaScriptForm::dropProfile},   {303, 304, &DeltaScriptForm::bcpProfile},
    {292, 293, &DeltaScriptForm::createProfile}, {1026, 294, &DeltaScriptForm::alterScript},
};

}  // namespace

// The working directory is read once, on opening, and both the file dialog's start path and the
// shortening of its result use that same value.
CDeltaScriptDialog::CDeltaScriptDialog(DeltaScriptForm& form, QWidget* parent)
    : QDialog(parent), target_(form), values_(form), workingDirectory_(GetWorkingDirectory()) {
    setWindowTitle(QStringLiteral("Delta Script Generation"));
    for (const ScriptCheck& c : kScriptChecks) {
        auto* box = new QCheckBox(ToQt(c.text));
        controls_[c.id] = box;
        // clicked, unlike toggled, is not sent by setChecked(). This matters while Show() fills
        // the boxes: UpdateEnabling() calls Take(), which would then overwrite file names in
        // values_ with the text of edits not yet filled.
        connect(box, &QCheckBox::clicked, this, [this] { UpdateEnabling(); });
    }
    for (const ScriptFile& f : kScriptFiles) {
        auto* edit = new QLineEdit;
        // Room for about 40 characters of average width; the layout may make the edit wider.
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 40);
        controls_[f.id] = edit;
        auto* button = new QPushButton(QStringLiteral("..."));
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
        controls_[f.chooser] = button;
        for (const DeltaFileChooser& chooser : DeltaFileChoosers()) {
            if (chooser.button == f.chooser) {
                // The chooser and the edit id are captured by value, because the loop variables
                // are gone by the time the button is clicked.
                connect(button, &QPushButton::clicked, this,
                        [this, chooser, id = f.id] { Choose(chooser, id); });
            }
        }
    }
    // This label has no table row, so it is created by hand, and before the layout code below
    // looks it up by its id.
    controls_[356] = new QLabel(QStringLiteral("(If the changes made are supported by the alter command.)"));

    // One row: a label or check box, the file's edit and its "..." button.
    auto row = [this](QGridLayout* grid, int at, QWidget* lead, int editId, int chooserId) {
        // A label gets the edit as buddy, so its shortcut key moves the focus there. For a check
        // box the cast gives null, and its shortcut toggles the box itself.
        if (auto* label = qobject_cast<QLabel*>(lead)) label->setBuddy(controls_[editId]);
        grid->addWidget(lead, at, 0);
        grid->addWidget(controls_[editId], at, 1);
        grid->addWidget(controls_[chooserId], at, 2);
    };
    auto label = [](const char* text) { return new QLabel(ToQt(text)); };
    // Covers all three columns used by row(): lead, edit and button.
    auto span = [this](QGridLayout* grid, int at, int id) { grid->addWidget(controls_[id], at, 0, 1, 3); };

    auto* drop = new QGridLayout;
    span(drop, 0, 297);
    span(drop, 1, 298);
    row(drop, 2, label("SQL Script for &Drop Statements"), 1024, 290);
    row(drop, 3, controls_[291], 288, 289);
    auto* alter = new QGridLayout;
    span(alter, 0, 301);
    span(alter, 1, 356);
    row(alter, 2, label("SQL Script for &Alter Statements"), 1026, 294);
    auto* create = new QGridLayout;
    span(create, 0, 299);
    span(create, 1, 300);
    row(create, 2, label("SQL Script for &Create Statements"), 1025, 295);
    row(create, 3, controls_[296], 292, 293);
    row(create, 4, controls_[302], 303, 304);
    auto group = [](const char* title, QLayout* content) {
        auto* box = new QGroupBox(ToQt(title));
        box->setLayout(content);
        return box;
    };

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    // AcceptRole makes the box emit accepted, which leads to this class's accept() and its
    // validation.
    startButton = buttons->addButton(QStringLiteral("Start !"), QDialogButtonBox::AcceptRole);
    startButton->setDefault(true);
    // ActionRole triggers neither accepted nor rejected, so the button needs its own connection
    // and leaves the dialog open.
    advancedButton = buttons->addButton(QStringLiteral("Ad&vanced..."), QDialogButtonBox::ActionRole);
    helpButton = buttons->button(QDialogButtonBox::Help);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(advancedButton, &QPushButton::clicked, this, [this] { Advanced(); });

    auto* layout = new QVBoxLayout(this);
    for (const char* line : {"The delta scripts (or profiles) enable you to upgrade a database of which you "
                             "have a profile according to "
                             "a newer image of this database.",
                             "The process can be customized with the following standard options and also via "
                             "the Advanced button."}) {
        auto* text = label(line);
        text->setWordWrap(true);
        layout->addWidget(text);
    }
    layout->addWidget(group("DROP", drop));
    layout->addWidget(group("ALTER", alter));
    layout->addWidget(group("CREATE", create));
    layout->addWidget(buttons);
    AttachHelp(this, helpButton, kHelpContext);
    // Runs after all controls exist, since filling and enabling look them up without a null check.
    Show();
    CentreOver(this, parent);
}

QWidget* CDeltaScriptDialog::Control(int id) const {
    auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

QLineEdit* CDeltaScriptDialog::Edit(int id) const {
    // Gives null for an unknown id and also for a control of another kind, such as Edit(297),
    // which is a check box.
    return qobject_cast<QLineEdit*>(Control(id));
}
QCheckBox* CDeltaScriptDialog::Check(int id) const {
    return qobject_cast<QCheckBox*>(Control(id));
}

// Copies without checking anything; accept() does the validation. Disabled edits are read too, so
// a name typed earlier is kept while its row is off.
void CDeltaScriptDialog::Take() {
    for (const ScriptCheck& c : kScriptChecks) values_.*c.value = Check(c.id)->isChecked() ? 1 : 0;
    for (const ScriptFile& f : kScriptFiles) values_.*f.value = FromQt(Edit(f.id)->text());
}

void CDeltaScriptDialog::Show() {
    for (const ScriptCheck& c : kScriptChecks) Check(c.id)->setChecked(values_.*c.value != 0);
    for (const ScriptFile& f : kScriptFiles) Edit(f.id)->setText(ToQt(values_.*f.value));
    // Comes last because it begins by reading the controls back, which by now hold exactly what
    // values_ holds.
    UpdateEnabling();
}

void CDeltaScriptDialog::UpdateEnabling() {
    // Enabled() judges values_, so the click that led here must first be copied into it.
    Take();
    const DeltaScriptForm::Enabling e = values_.Enabled();
    // Each row holds its two control ids by value: a braced list kept in a
    // pair or a member would end with the statement that built the row.
    struct Row {
        int ids[2];
        bool on;
    };
    // Each row switches a pair together: if e.alterScript is false, both edit 1026 and its button
    // 294 go grey. Ids 1024 and 1025 with their buttons are not listed and so stay enabled.
    const Row rows[] = {{{288, 289}, e.dropProfile},
                        {{292, 293}, e.createProfile},
                        {{301, 356}, e.alterTables},
                        {{1026, 294}, e.alterScript},
                        {{303, 304}, e.bcpProfile}};
    for (const Row& row : rows) {
        for (int id : row.ids) controls_[id]->setEnabled(row.on);
    }
}

void CDeltaScriptDialog::Choose(const DeltaFileChooser& chooser, int editId) {
    QLineEdit* edit = Edit(editId);
    edit->setFocus();
    winapi::FileDialogRequest request;
    request.title = chooser.title;
    // For an extension "sql" the path ends in "*.sql", a pattern in place of a file name.
    request.initialPath = workingDirectory_ + "*." + chooser.extension;
    request.defaultExtension = chooser.extension;
    request.filter = DeltaFileFilter(chooser.extension);
    // Choosing an existing file here only fills the edit, so no overwrite question is asked at
    // this point.
    request.promptOverwrite = false;
    const std::string chosen = winapi::SaveFileDialog(request);
    // An empty result means that no file was chosen; the edit keeps its text.
    if (chosen.empty()) return;
    edit->setText(ToQt(ChosenPath(chosen, workingDirectory_)));
    edit->selectAll();
}

void CDeltaScriptDialog::Advanced() {
    Take();
    // Edits the advanced part of this dialog's copy, not the caller's form. Options confirmed
    // there are still dropped if this dialog is cancelled. The result of exec() is not needed, as
    // the options dialog writes only on OK.
    CDeltaOptionsDialog options(values_.advanced, values_.structureFlag, this);
    options.exec();
}

// Validation runs on the copy. On refusal the message is shown and the dialog stays open with its
// entries, and the caller's form is unchanged.
void CDeltaScriptDialog::accept() {
    Take();
    const std::string refusal = values_.Validate();
    if (!refusal.empty()) {
        AppMessageBox(refusal, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    target_ = values_;
    QDialog::accept();
}

// --- entry points -------------------------------------------------------------

bool RunComparisonDatabaseDialog(CServerConnection& connection, ComparisonDatabaseForm& form) {
    CComparisonDatabaseDialog dialog(connection, form, MainWindow());
    // A refused accept() does not end exec(), so true means that the form took the database.
    return dialog.exec() == QDialog::Accepted;
}

bool RunDeltaScriptDialog(DeltaScriptForm& form) {
    CDeltaScriptDialog dialog(form, MainWindow());
    // On false the form still has the values it came with.
    return dialog.exec() == QDialog::Accepted;
}
