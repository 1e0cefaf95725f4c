/*
 * Shows and edits the state of a CCheckInDialogLogic in a Qt dialog, and hooks that dialog to the
 * check-in command. The handlers share one round: Take copies the typed fields into the logic, a
 * logic call changes its state, and a Show method redraws from it. Redrawing cascades from
 * ShowRows to ShowFields to ShowAttributes, so a handler calls the widest one its change needs.
 * While a Show method writes to the widgets, showing_ is true and the handlers that would mistake
 * this for user input return at once. Taking before the logic call matters, since the redraw
 * overwrites the edits with what the logic holds.
 */
#include "pvcs/qt/checkin_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "extract/qt/object_selection_dialog.h"
#include "foundation/commands/command_ids.h"
#include "foundation/commands/help_service.h"
#include "foundation/connection/server_connection.h"
#include "foundation/qt/app_dialogs.h"
#include "foundation/qt/connection_dialogs.h"
#include "foundation/qt/dialog_help.h"
#include "foundation/qt/file_new_host.h"
#include "foundation/qt/qt_text.h"
#include "pvcs/logic/pvcs_commands.h"
#include "pvcs/qt/dialog_parts.h"
#include "winapi/prompt.h"

namespace {

// Label and pattern alternate between single bars, and a double bar ends the list. The compiler
// joins the literals, so "Rule Files " and "(*.RUL)" form one label that goes with the pattern
// *.rul.
const char* const kWorkfileFilter =
    "All Files (*.*)|*.*|Procedure Files (*.PRO)|*.pro|Trigger Files (*.TRG)|*.trg|Rule Files "
    "(*.RUL)|*.rul|Default "
    "Files (*.DEF)|*.def|UDT Files (*.UDT)|*.udt|Table Files (*.TAB)|*.tab|View Files (*.VW)|*.vw||";

}  // namespace

// Builds the widgets, fills the lists, connects the signals and only then draws the logic's state.
// The logic is held by reference and must outlive the dialog; the connection is used here just to
// fill the database list.
CCheckInDialog::CCheckInDialog(CCheckInDialogLogic& logic, CServerConnection& connection,
                               bool canChooseObjects, QWidget* parent)
    : QDialog(parent), logic_(logic) {
    setWindowTitle(QStringLiteral("SQL Object Check-In"));
    auto* grid = new QGridLayout;
    databaseList = new QComboBox;
    QtTextList databases(databaseList);
    connection.FillDatabaseCombo(databases);
    // The match is by prefix, so an item may carry more text after the database name. When nothing
    // matches, findText gives -1 and the first item is taken.
    const int current = databaseList->findText(ToQt(logic_.GetDatabase()), Qt::MatchStartsWith);
    databaseList->setCurrentIndex(current >= 0 ? current : 0);
    typeList = new QComboBox;
    // The position in this list is what SetObjectType receives, so the items must stay in the
    // order of kCheckInObjectTypes and must not be sorted.
    for (const char* type : kCheckInObjectTypes) typeList->addItem(ToQt(type));
    grid->addWidget(BuddyLabel("&Database", databaseList), 0, 0);
    grid->addWidget(databaseList, 0, 1);
    grid->addWidget(BuddyLabel("&Object Type", typeList), 1, 0);
    grid->addWidget(typeList, 1, 1);
    selectedLabel = new QLabel;
    objectList = new QListWidget;
    objectList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    selectedLabel->setBuddy(objectList);
    grid->addWidget(selectedLabel, 2, 0, 1, 2);
    grid->addWidget(objectList, 3, 0, 1, 2);

    auto* fieldsGrid = new QGridLayout;
    workfileEdit = new QLineEdit;
    workfileButton = new QPushButton(QStringLiteral("..."));
    archiveDescriptionEdit = new QLineEdit;
    revisionDescriptionEdit = new QLineEdit;
    labelEdit = new QLineEdit;
    archiveDirectoryBox = new QComboBox;
    archiveDirectoryBox->setEditable(true);
    for (const std::string& d : logic_.ArchiveDirectoryChoices()) archiveDirectoryBox->addItem(ToQt(d));
    archiveDirectoryBox->model()->sort(0);
    archiveDirectoryButton = new QPushButton(QStringLiteral("..."));
    fieldsGrid->addWidget(BuddyLabel("&Workfile Path", workfileEdit), 0, 0);
    fieldsGrid->addWidget(workfileEdit, 0, 1);
    fieldsGrid->addWidget(workfileButton, 0, 2);
    fieldsGrid->addWidget(BuddyLabel("&Archive Description", archiveDescriptionEdit), 1, 0);
    fieldsGrid->addWidget(archiveDescriptionEdit, 1, 1, 1, 2);
    fieldsGrid->addWidget(BuddyLabel("&Revision Description", revisionDescriptionEdit), 2, 0);
    fieldsGrid->addWidget(revisionDescriptionEdit, 2, 1, 1, 2);
    fieldsGrid->addWidget(BuddyLabel("Version &Label", labelEdit), 3, 0);
    fieldsGrid->addWidget(labelEdit, 3, 1, 1, 2);
    fieldsGrid->addWidget(new QLabel(QStringLiteral("Archive Directory")), 4, 0);
    fieldsGrid->addWidget(archiveDirectoryBox, 4, 1);
    fieldsGrid->addWidget(archiveDirectoryButton, 4, 2);
    tableDataBox = new QCheckBox(QStringLiteral("Check In Table Data"));
    fieldsGrid->addWidget(tableDataBox, 5, 1);

    assignButton = new QPushButton(QStringLiteral("A&ssign"));
    removeButton = new QPushButton(QStringLiteral("Remo&ve..."));
    selectionButton = new QPushButton(QStringLiteral("O&bject Selection..."));
    // Set once: the Show methods leave this button alone, so the caller's answer holds for the
    // life of the dialog.
    selectionButton->setEnabled(canChooseObjects);
    startButton = new QPushButton(QStringLiteral("Start Check-In!"));
    startButton->setDefault(true);
    attributesButton = new QPushButton(QStringLiteral("<< A&ttributes"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    auto* help = new QPushButton(QStringLiteral("&Help"));

    attributePanel = new QGroupBox;
    auto* panel = new QGridLayout(attributePanel);
    valueEdit = new QLineEdit;
    setButton = new QPushButton(QStringLiteral("Set"));
    defaultButton = new QPushButton(QStringLiteral("D&efault"));
    attributeList = new QListWidget;
    panel->addWidget(BuddyLabel("Enter &Value:", valueEdit), 0, 0);
    panel->addWidget(valueEdit, 0, 1);
    panel->addWidget(setButton, 0, 2);
    panel->addWidget(defaultButton, 0, 3);
    panel->addWidget(attributeList, 1, 0, 1, 4);

    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addLayout(grid);
    left->addLayout(fieldsGrid);
    top->addLayout(left);
    top->addLayout(ButtonColumn(
        {startButton, cancel, assignButton, removeButton, selectionButton, attributesButton, help}));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(attributePanel);

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(startButton, &QPushButton::clicked, this, &CCheckInDialog::accept);
    // The fields are stored before the type changes, while the logic still stands on the old type.
    connect(typeList, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (showing_) return;
        Take();
        logic_.SetObjectType(index);
        ShowRows();
    });
    // Passes the whole selection in ascending order, not the change: with rows 1 and 3 selected
    // the logic gets {1, 3}, and with none an empty list. Only the fields are redrawn, because
    // ShowRows would clear and refill the list the user is selecting in.
    connect(objectList, &QListWidget::itemSelectionChanged, this, [this] {
        if (showing_) return;
        Take();
        std::vector<int32_t> rows;
        for (int i = 0; i < objectList->count(); ++i) {
            if (objectList->item(i)->isSelected()) rows.push_back(i);
        }
        logic_.SelectRows(rows);
        ShowFields();
    });
    // Selecting all rows emits itemSelectionChanged, so the logic learns of it through the handler
    // above.
    connect(objectList, &QListWidget::itemDoubleClicked, this, [this] { objectList->selectAll(); });
    // QLineEdit emits textEdited for user edits but not for setText, so this handler needs no
    // showing_ test.
    for (QLineEdit* edit : {workfileEdit, archiveDescriptionEdit, revisionDescriptionEdit, labelEdit}) {
        connect(edit, &QLineEdit::textEdited, this, [this] {
            logic_.FieldEdited();
            assignButton->setEnabled(true);
        });
    }
    // Unlike textEdited, editTextChanged also fires when ShowFields sets the text; without the
    // test, a mere redraw would count as an edit and enable Assign.
    connect(archiveDirectoryBox, &QComboBox::editTextChanged, this, [this] {
        if (showing_) return;
        logic_.FieldEdited();
        assignButton->setEnabled(true);
    });
    connect(assignButton, &QPushButton::clicked, this, [this] {
        Take();
        logic_.Assign();
        ShowRows();
    });
    // When Remove returns false the view is left as it stands, with the list, its selection and
    // the typed text untouched.
    connect(removeButton, &QPushButton::clicked, this, [this] {
        Take();
        if (logic_.Remove()) ShowRows();
    });
    connect(selectionButton, &QPushButton::clicked, this, [this] {
        Take();
        logic_.ChooseObjects();
        ShowRows();
    });
    connect(databaseList, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        if (showing_) return;
        Take();
        logic_.ChangeDatabase(FromQt(name));
        // The logic has the last word on the database, which may differ from the name just picked.
        // The box is set back to match it under showing_, since the change would otherwise run
        // this handler again.
        showing_ = true;
        const int index = databaseList->findText(ToQt(logic_.GetDatabase()), Qt::MatchStartsWith);
        if (index >= 0) databaseList->setCurrentIndex(index);
        showing_ = false;
        ShowRows();
    });
    connect(workfileButton, &QPushButton::clicked, this, [this] {
        winapi::FileDialogRequest request;
        request.title = "Select a Workfile";
        request.filter = kWorkfileFilter;
        request.initialPath = PathDirectory(logic_.fields.workfile);
        // ShowFields below rewrites all the fields, not just the workfile, so text typed into the
        // others has to reach the logic first.
        Take();
        logic_.ChooseWorkfile(winapi::SaveFileDialog(request));
        ShowFields();
        assignButton->setEnabled(logic_.IsAssignEnabled());
    });
    connect(archiveDirectoryButton, &QPushButton::clicked, this, [this] {
        // Stored first so that the directory chooser starts from the text now in the box.
        Take();
        logic_.ChooseArchiveDirectory(
            winapi::ChooseDirectory(nullptr, "Select an Archive Directory", logic_.fields.archiveDirectory));
        ShowFields();
        assignButton->setEnabled(logic_.IsAssignEnabled());
    });
    // A row of -1 means that no row is current, as after the list is cleared, and there is no
    // attribute to select then.
    connect(attributeList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (showing_ || row < 0) return;
        logic_.SelectAttribute(row);
        attributePanel->setTitle(ToQt(logic_.AttributeName()));
        valueEdit->setText(ToQt(logic_.AttributeValue()));
        valueEdit->setFocus();
    });
    // A mouse click gives the list the focus after its current row has
    // changed, so the value takes it back once the click is over; this also
    // covers a click on the row that is already current.
    connect(attributeList, &QListWidget::itemClicked, this, [this] { valueEdit->setFocus(); });
    // Redraws the attributes alone, so text typed in the fields above stays in place without a
    // Take.
    connect(setButton, &QPushButton::clicked, this, [this] {
        logic_.SetAttribute(FromQt(valueEdit->text()));
        ShowAttributes();
        assignButton->setEnabled(logic_.IsAssignEnabled());
    });
    // Puts the default into the edit only; SetAttribute is called when the user then presses Set.
    connect(defaultButton, &QPushButton::clicked, this, [this] {
        valueEdit->setText(ToQt(logic_.DefaultAttribute()));
        valueEdit->setFocus();
    });
    connect(attributesButton, &QPushButton::clicked, this, [this] {
        logic_.TogglePanel();
        ShowPanel();
    });
    setButtonWatch_.Watch(this, valueEdit, setButton, startButton);

    AttachHelp(this, help, help::kPvcsCheckIn);
    attributesButton->setEnabled(logic_.IsPanelToggleEnabled());
    ShowPanel();
    ShowRows();
    CentreOver(this, parent);
}

// Copies the field edits and the table data box into the logic. The attribute value is left out on
// purpose of the flow: it reaches the logic through the Set button alone.
void CCheckInDialog::Take() {
    logic_.fields.workfile = FromQt(workfileEdit->text());
    logic_.fields.archiveDescription = FromQt(archiveDescriptionEdit->text());
    logic_.fields.revisionDescription = FromQt(revisionDescriptionEdit->text());
    logic_.fields.versionLabel = FromQt(labelEdit->text());
    logic_.fields.archiveDirectory = FromQt(archiveDirectoryBox->currentText());
    logic_.checkInTableData = tableDataBox->isChecked();
}

// Rebuilds the object list from the logic, restores its selection and then redraws the fields and
// attributes.
void CCheckInDialog::ShowRows() {
    showing_ = true;
    typeList->setCurrentIndex(typeList->currentIndex());
    objectList->clear();
    for (const std::string& row : logic_.Rows()) objectList->addItem(ToQt(row));
    objectList->setEnabled(logic_.IsListEnabled());
    // Each setSelected can emit itemSelectionChanged. Restoring rows 0 and 2 unguarded would
    // report {0} to the logic after the first step and so replace the selection being read. The
    // rows must be valid positions in Rows(), because item() returns null for others.
    for (int32_t row : logic_.SelectedRows()) objectList->item(row)->setSelected(true);
    selectedLabel->setText(ToQt(logic_.SelectedLabel()));
    startButton->setEnabled(logic_.IsStartEnabled());
    // Cleared before the call, as showing_ is a plain flag and not a counter: ShowFields raises it
    // itself and leaves it false on return.
    showing_ = false;
    ShowFields();
}

void CCheckInDialog::ShowFields() {
    showing_ = true;
    const CheckInFields& f = logic_.fields;
    // An edit is enabled only if its value is not empty, so an empty archive description shows as
    // a blank, disabled edit. The test runs at redraw, so an edit the user has just emptied stays
    // enabled until the next one.
    auto show = [](QLineEdit* edit, const std::string& text) {
        edit->setText(ToQt(text));
        edit->setEnabled(!text.empty());
    };
    show(workfileEdit, f.workfile);
    workfileButton->setEnabled(!f.workfile.empty());
    show(archiveDescriptionEdit, f.archiveDescription);
    show(revisionDescriptionEdit, f.revisionDescription);
    show(labelEdit, f.versionLabel);
    archiveDirectoryBox->setEditText(ToQt(f.archiveDirectory));
    archiveDirectoryBox->setEnabled(!f.archiveDirectory.empty());
    archiveDirectoryButton->setEnabled(!f.archiveDirectory.empty());
    removeButton->setEnabled(logic_.IsRemoveEnabled());
    assignButton->setEnabled(logic_.IsAssignEnabled());
    showing_ = false;
    ShowAttributes();
}

// Refills the attribute list and shows the current attribute's name and value. Text typed into the
// value edit but not yet set is replaced, also when the call comes from ShowFields.
void CCheckInDialog::ShowAttributes() {
    showing_ = true;
    attributeList->clear();
    for (const std::string& row : logic_.AttributeRows()) attributeList->addItem(ToQt(row));
    // With three rows only 0 to 2 pass; for any other index no row is made current.
    if (logic_.CurrentAttribute() >= 0 && logic_.CurrentAttribute() < attributeList->count()) {
        attributeList->setCurrentRow(logic_.CurrentAttribute());
    }
    attributePanel->setTitle(ToQt(logic_.AttributeName()));
    valueEdit->setText(ToQt(logic_.AttributeValue()));
    showing_ = false;
}

void CCheckInDialog::ShowPanel() {
    ShowAttributePanel(*this, *attributePanel, *attributesButton, logic_.IsPanelShown());
}

// Closes the dialog only when OnOK returns true; otherwise it stays open with the input as typed.
void CCheckInDialog::accept() {
    Take();
    if (logic_.OnOK()) QDialog::accept();
}

std::unique_ptr<CObjectSelection> ChooseCheckInObjects(CServerConnection& connection,
                                                       const CObjectSelection& current) {
    // While the check-in dialog runs it is the active modal widget, so the selection dialog opens
    // over it. The active window is the fallback, and it may be null too, which leaves the dialog
    // without a parent.
    QWidget* parent = QApplication::activeModalWidget();
    if (parent == nullptr) parent = QApplication::activeWindow();
    CObjectSelectionDialog dialog(&connection, current, 1, parent);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return std::make_unique<CObjectSelection>(dialog.GetSelection());
}

void InstallPvcsCheckIn(CCommandTable& table, CMainApp& app) {
    table.SetHandler(cmd::kPvcsCheckIn, [&app] {
        // The connections and the host live on the stack for one run of the command.
        AppFileNewHost connections(app, ActiveWindowHooks());
        CProgramCheckInHost host(app, ChooseCheckInObjects);
        // The callback captures these locals by reference, so it may be called only while
        // RunPvcsCheckIn is running. It builds a dialog on the logic it is handed.
        RunPvcsCheckIn(app, connections, host, [&](CCheckInDialogLogic& logic) {
            CCheckInDialog dialog(logic, logic.Connection(), host.CanChooseObjects(),
                                  QApplication::activeWindow());
            // The result code is not used here; what the user did is left in the logic.
            dialog.exec();
        });
    });
}
