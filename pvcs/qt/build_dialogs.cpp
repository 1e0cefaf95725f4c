/*
 * Builds the Qt dialogs for script building and installs the two menu commands that run them.
 * Decisions lie in the logic objects: a dialog copies its widgets into the logic with Take, calls
 * a step there, and copies the result back with Show. Start goes through an overridden accept,
 * which in the check-out and script building dialogs closes only when the logic agrees. The
 * revision list opens while the check-out dialog is still inside its own accept and hides it, so
 * that dialog runs in a separate event loop.
 */
#include "pvcs/qt/build_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "foundation/commands/command_ids.h"
#include "foundation/commands/help_service.h"
#include "foundation/qt/app_dialogs.h"
#include "foundation/qt/dialog_help.h"
#include "foundation/qt/file_new_host.h"
#include "foundation/qt/qt_text.h"
#include "pvcs/logic/build_commands.h"
#include "pvcs/qt/dialog_parts.h"

namespace {

// The button starts without a parent; it gets its owner when a layout holding it is installed on a
// widget.
QPushButton* Button(const char* text) {
    return new QPushButton(ToQt(text));
}

}  // namespace

// --- PVCS Check-Out ---------------------------------------------------------

CCheckOutDialog::CCheckOutDialog(CCheckOutDialogLogic& logic, QWidget* parent)
    : QDialog(parent), logic_(logic) {
    // The widgets are made empty, then connected, and filled from the logic at the very end. No
    // Take may run before that first Show, or the empty widgets would overwrite the logic's preset
    // values.
    setWindowTitle(QStringLiteral("PVCS Check-Out"));
    archiveDirectoriesEdit = new QLineEdit;
    archiveMaskBox = new QComboBox;
    archiveMaskBox->setEditable(true);
    for (const char* mask : kArchiveMaskItems) archiveMaskBox->addItem(ToQt(mask));
    workfileDirectoryEdit = new QLineEdit;
    revisionBox = new QComboBox;
    revisionBox->setEditable(true);
    // By default an editable combo box adds typed text to its list on Enter. That would create
    // rows beyond the revision modes, whose index is passed to the logic.
    revisionBox->setInsertPolicy(QComboBox::NoInsert);
    for (const char* item : kRevisionModeItems) revisionBox->addItem(ToQt(item));
    labelEdit = new QLineEdit;
    dateEdit = new QLineEdit;
    onlyIfNewerBox = new QCheckBox(QStringLiteral("&Only if Newer"));
    bcpDataBox = new QCheckBox(QStringLiteral("Build BCP Data"));
    archiveDirectoryButton = Button("...");
    archiveMaskButton = Button("...");
    workfileDirectoryButton = Button("...");

    auto* grid = new QGridLayout;
    grid->addWidget(BuddyLabel("&Archive Directories", archiveDirectoriesEdit), 0, 0);
    grid->addWidget(archiveDirectoriesEdit, 0, 1);
    grid->addWidget(archiveDirectoryButton, 0, 2);
    grid->addWidget(BuddyLabel("Archive &Selection", archiveMaskBox), 1, 0);
    grid->addWidget(archiveMaskBox, 1, 1);
    grid->addWidget(archiveMaskButton, 1, 2);
    grid->addWidget(BuddyLabel("&Workfile Directory", workfileDirectoryEdit), 2, 0);
    grid->addWidget(workfileDirectoryEdit, 2, 1);
    grid->addWidget(workfileDirectoryButton, 2, 2);
    grid->addWidget(BuddyLabel("Revision &Number", revisionBox), 3, 0);
    grid->addWidget(revisionBox, 3, 1);
    grid->addWidget(BuddyLabel("Version &Label", labelEdit), 4, 0);
    grid->addWidget(labelEdit, 4, 1);
    grid->addWidget(BuddyLabel("Revision &Date", dateEdit), 5, 0);
    grid->addWidget(dateEdit, 5, 1);
    grid->addWidget(onlyIfNewerBox, 6, 1);
    grid->addWidget(bcpDataBox, 7, 1);

    startButton = Button("Build Revision List...");
    startButton->setDefault(true);
    auto* cancel = Button("Cancel");
    attributesButton = Button("<< A&ttributes");
    auto* help = Button("&Help");
    auto* top = new QHBoxLayout;
    top->addLayout(grid);
    top->addLayout(ButtonColumn({startButton, cancel, attributesButton, help}));

    attributePanel = new QGroupBox(QStringLiteral("Attribute Filters"));
    attributeNameEdit = new QLineEdit;
    attributeNameEdit->setEnabled(false);
    clauseBox = new QComboBox;
    for (const char* clause : kClauseItems) clauseBox->addItem(ToQt(clause));
    valueEdit = new QLineEdit;
    setButton = Button("Set");
    resetButton = Button("&Reset...");
    filterList = new QListWidget;
    // Constructed on the group box, this layout makes the filter widgets its children, so hiding
    // the panel hides them all.
    auto* panel = new QGridLayout(attributePanel);
    panel->addWidget(attributeNameEdit, 0, 0);
    panel->addWidget(clauseBox, 0, 1);
    panel->addWidget(valueEdit, 0, 2);
    panel->addWidget(setButton, 0, 3);
    panel->addWidget(resetButton, 0, 4);
    // The list spans one row and five columns, 0 to 4, under the name, clause, value and two
    // buttons.
    panel->addWidget(filterList, 1, 0, 1, 5);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(attributePanel);
    for (QWidget* field :
         {static_cast<QWidget*>(archiveDirectoriesEdit), static_cast<QWidget*>(archiveMaskBox),
          static_cast<QWidget*>(workfileDirectoryEdit)})
        field->setMinimumWidth(360);

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // This is the override below, not the plain QDialog slot: the logic must run before the dialog
    // may close.
    connect(startButton, &QPushButton::clicked, this, &CCheckOutDialog::accept);
    // The signal comes only from a choice by the user, not from setCurrentIndex. The other fields
    // are taken first, so the logic decides on what is on the screen.
    connect(revisionBox, &QComboBox::activated, this, [this](int index) {
        if (showing_) return;
        Take();
        logic_.ChooseRevisionMode(index);
    });
    // textEdited is sent for typing only, so the text that Show puts into the box does not come
    // back here as if the user had entered it.
    connect(revisionBox->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { logic_.TypeRevision(FromQt(text)); });
    // The whole set of fields is taken and shown again, so whatever LabelEdited changes in the
    // others reaches the screen at once.
    connect(labelEdit, &QLineEdit::textEdited, this, [this] {
        Take();
        logic_.LabelEdited();
        Show();
    });
    // Take must come before the step. If the user has typed a new mask and then browses for a
    // directory, Show would otherwise put the old mask back from the logic. The other browse
    // buttons keep the same order.
    connect(archiveDirectoryButton, &QPushButton::clicked, this, [this] {
        Take();
        logic_.BrowseArchiveDirectory();
        Show();
        archiveDirectoriesEdit->setFocus();
    });
    connect(archiveMaskButton, &QPushButton::clicked, this, [this] {
        Take();
        logic_.BrowseArchiveMask();
        Show();
    });
    connect(workfileDirectoryButton, &QPushButton::clicked, this, [this] {
        Take();
        logic_.BrowseWorkfileDirectory();
        Show();
    });
    connect(clauseBox, &QComboBox::activated, this, [this](int index) {
        logic_.fields.clause = index;
        logic_.ClauseChanged();
    });
    // The clause goes in together with the value because ValueEdited may change it. Putting it
    // back in the box sends no activated signal, so ClauseChanged does not run in turn.
    connect(valueEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        logic_.fields.filterValue = FromQt(text);
        logic_.fields.clause = clauseBox->currentIndex();
        logic_.ValueEdited();
        clauseBox->setCurrentIndex(logic_.fields.clause);
    });
    // Returning the focus to the value field makes the watch choose Set as the default button
    // again, so Enter sets the next value instead of starting the build.
    connect(setButton, &QPushButton::clicked, this, [this] {
        Take();
        logic_.Set();
        ShowFilters();
        valueEdit->setFocus();
    });
    connect(resetButton, &QPushButton::clicked, this, [this] {
        Take();
        logic_.Reset();
        ShowFilters();
    });
    // ShowFilters also changes the current row when it clears and refills the list. The flag keeps
    // those signals from calling it again, and a row of -1 means that nothing is current.
    connect(filterList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (showing_ || row < 0) return;
        Take();
        logic_.SelectRow(row);
        ShowFilters();
        valueEdit->setFocus();
    });
    connect(attributesButton, &QPushButton::clicked, this, [this] {
        logic_.TogglePanel();
        ShowPanel();
    });
    // The handler keeps these three pointers, so the watch is set up only after the widgets exist.
    setButtonWatch_.Watch(this, valueEdit, setButton, startButton);

    AttachHelp(this, help, help::kPvcsCheckOut);
    attributesButton->setEnabled(logic_.IsPanelToggleEnabled());
    Show();
    ShowFilters();
    ShowPanel();
    CentreOver(this, parent);
}

// The revision mode and its text are left out on purpose: they reach the logic through the
// revision box's own signals, as a list index or as typed text.
void CCheckOutDialog::Take() {
    CheckOutFields& f = logic_.fields;
    f.archiveDirectories = FromQt(archiveDirectoriesEdit->text());
    f.archiveMask = FromQt(archiveMaskBox->currentText());
    f.workfileDirectory = FromQt(workfileDirectoryEdit->text());
    f.versionLabel = FromQt(labelEdit->text());
    f.revisionDate = FromQt(dateEdit->text());
    f.onlyIfNewer = onlyIfNewerBox->isChecked();
    f.buildBcpData = bcpDataBox->isChecked();
    f.clause = clauseBox->currentIndex();
    f.filterValue = FromQt(valueEdit->text());
}

void CCheckOutDialog::Show() {
    // While the flag is set, handlers that test it ignore signals caused by the refill rather than
    // by the user.
    showing_ = true;
    const CheckOutFields& f = logic_.fields;
    archiveDirectoriesEdit->setText(ToQt(f.archiveDirectories));
    archiveMaskBox->setEditText(ToQt(f.archiveMask));
    workfileDirectoryEdit->setText(ToQt(f.workfileDirectory));
    // The order matters: choosing an index writes that item's text into the edit line, and the
    // next call replaces it with the logic's text. With a mode of -1 the index is left alone and
    // only the text is set.
    if (f.revisionMode >= 0) revisionBox->setCurrentIndex(f.revisionMode);
    revisionBox->setEditText(ToQt(logic_.RevisionComboText()));
    labelEdit->setText(ToQt(f.versionLabel));
    dateEdit->setText(ToQt(f.revisionDate));
    onlyIfNewerBox->setChecked(f.onlyIfNewer);
    bcpDataBox->setChecked(f.buildBcpData);
    showing_ = false;
}

// Rebuilds the list from the logic and then the editing fields above it, so the name, clause and
// value match the selected row. A negative selected row leaves the new list without a selection
// made here.
void CCheckOutDialog::ShowFilters() {
    showing_ = true;
    filterList->clear();
    for (const std::string& row : logic_.FilterRows()) filterList->addItem(ToQt(row));
    if (logic_.SelectedRow() >= 0) filterList->setCurrentRow(logic_.SelectedRow());
    attributeNameEdit->setText(ToQt(logic_.SelectedName()));
    clauseBox->setCurrentIndex(logic_.fields.clause);
    valueEdit->setText(ToQt(logic_.fields.filterValue));
    resetButton->setEnabled(logic_.IsResetEnabled());
    showing_ = false;
}

void CCheckOutDialog::ShowPanel() {
    ShowAttributePanel(*this, *attributePanel, *attributesButton, logic_.IsPanelShown());
}

void CCheckOutDialog::Focus(CCheckOutDialogLogic::Field field) {
    using F = CCheckOutDialogLogic::Field;
    const std::pair<F, QWidget*> widgets[] = {
        {F::ArchiveDirectories, archiveDirectoriesEdit},
        {F::ArchiveMask, archiveMaskBox},
        {F::WorkfileDirectory, workfileDirectoryEdit},
        {F::Revision, revisionBox},
        {F::Label, labelEdit},
        {F::Date, dateEdit},
    };
    // A field with no row in the table leaves this null, and the focus stays where it is.
    QWidget* widget = nullptr;
    for (const auto& [f, w] : widgets)
        if (f == field) widget = w;
    if (widget != nullptr) widget->setFocus();
}

// Runs the logic's whole start step, in which the revision list may open and close, before
// deciding whether to close this dialog.
void CCheckOutDialog::accept() {
    Take();
    // Revision List for Check-Out hides this dialog while it is shown.
    if (logic_.OnStart()) {
        QDialog::accept();
        return;
    }
    // After a refused start the dialog may still be hidden by the revision list, so it is made
    // visible before the fields are shown and the faulty one gets the focus.
    setVisible(true);
    Show();
    ShowFilters();
    Focus(logic_.InvalidField());
}

// --- Revision List for Check-Out --------------------------------------------

CRevisionListDialog::CRevisionListDialog(CRevisionListDialogLogic& logic, QWidget* parent)
    : QDialog(parent), logic_(logic) {
    setWindowTitle(QStringLiteral("Revision List for Check-Out"));
    countLabel = new QLabel;
    // Rows are "archive<TAB>revision<TAB>locker", shown in three columns.
    revisionList = new QTreeWidget;
    revisionList->setColumnCount(3);
    revisionList->setHeaderHidden(true);
    revisionList->setRootIsDecorated(false);
    // Text typed here reaches the logic only at Browse or Start; going Back leaves the logic's
    // last value.
    outputEdit = new QLineEdit(ToQt(logic_.outputScript));
    addButton = Button("A&dd...");
    removeButton = Button("Remo&ve...");
    changeButton = Button("&Change...");
    changeButton->setEnabled(false);
    browseButton = Button("Bro&wse...");
    startButton = Button("Start Build Process!");
    startButton->setDefault(true);
    backButton = Button("< &Back");
    auto* help = Button("&Help");

    auto* left = new QVBoxLayout;
    left->addWidget(countLabel);
    left->addWidget(revisionList);
    auto* output = new QHBoxLayout;
    output->addWidget(BuddyLabel("Output &Script", outputEdit));
    output->addWidget(outputEdit);
    output->addWidget(browseButton);
    left->addLayout(output);
    revisionList->setMinimumSize(640, 320);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(ButtonColumn({startButton, backButton, addButton, removeButton, changeButton, help}));

    connect(backButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(startButton, &QPushButton::clicked, this, &CRevisionListDialog::accept);
    // The logic knows rows by number, so the item is turned into its index; no current item
    // becomes -1.
    connect(revisionList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        logic_.SelectRow(item != nullptr ? revisionList->indexOfTopLevelItem(item) : -1);
    });
    connect(addButton, &QPushButton::clicked, this, [this] {
        logic_.Add();
        ShowRows();
    });
    connect(removeButton, &QPushButton::clicked, this, [this] {
        logic_.Remove();
        ShowRows();
    });
    connect(browseButton, &QPushButton::clicked, this, [this] {
        logic_.outputScript = FromQt(outputEdit->text());
        logic_.Browse();
        outputEdit->setText(ToQt(logic_.outputScript));
    });
    AttachHelp(this, help, help::kPvcsRevisionList);
    ShowRows();
    CentreOver(this, parent);
    // The parent is hidden last, after this dialog has been centred over it. The check-out dialog
    // makes itself visible again if its start is refused.
    if (parent != nullptr) parent->hide();
}

void CRevisionListDialog::ShowRows() {
    // The selection is read first and signals are blocked during the refill. Otherwise clearing
    // the tree would report no current item, and SelectRow(-1) would wipe the selection kept in
    // the logic.
    const int32_t selected = logic_.SelectedRow();
    revisionList->blockSignals(true);
    revisionList->clear();
    // Empty parts are kept by the split: "a.sqv", tab, "1.4", tab gives the columns "a.sqv", "1.4"
    // and an empty locker.
    for (const std::string& row : logic_.Rows())
        revisionList->addTopLevelItem(new QTreeWidgetItem(ToQt(row).split('\t')));
    // topLevelItem gives null for -1 or a row past the end, for instance after the last row was
    // removed, and then nothing is selected.
    if (QTreeWidgetItem* item = revisionList->topLevelItem(selected)) revisionList->setCurrentItem(item);
    for (int column = 0; column < 3; ++column) revisionList->resizeColumnToContents(column);
    revisionList->blockSignals(false);
    countLabel->setText(ToQt(logic_.CountText()));
    // Removing and starting need the same condition, so one question to the logic serves both
    // buttons.
    startButton->setEnabled(logic_.IsStartEnabled());
    removeButton->setEnabled(logic_.IsStartEnabled());
}

// Stores the script name before closing, since the caller gets only accepted or not and finds the
// name in the logic.
void CRevisionListDialog::accept() {
    logic_.outputScript = FromQt(outputEdit->text());
    QDialog::accept();
}

// --- SQL Script Building ----------------------------------------------------

CScriptBuildDialog::CScriptBuildDialog(CScriptBuildDialogLogic& logic, QWidget* parent)
    : QDialog(parent), logic_(logic) {
    setWindowTitle(QStringLiteral("SQL Script Building"));
    workfileDirectoryEdit = new QLineEdit;
    workfileMaskBox = new QComboBox;
    workfileMaskBox->setEditable(true);
    for (const char* mask : kWorkfileMaskItems) workfileMaskBox->addItem(ToQt(mask));
    outputEdit = new QLineEdit;
    workfileDirectoryButton = Button("...");
    workfileMaskButton = Button("...");
    browseButton = Button("Bro&wse...");
    startButton = Button("Start Build Process!");
    startButton->setDefault(true);
    auto* cancel = Button("Cancel");
    auto* help = Button("&Help");

    auto* grid = new QGridLayout;
    grid->addWidget(BuddyLabel("&Workfile Directory", workfileDirectoryEdit), 0, 0);
    grid->addWidget(workfileDirectoryEdit, 0, 1);
    grid->addWidget(workfileDirectoryButton, 0, 2);
    grid->addWidget(BuddyLabel("Workfile &Selection", workfileMaskBox), 1, 0);
    grid->addWidget(workfileMaskBox, 1, 1);
    grid->addWidget(workfileMaskButton, 1, 2);
    grid->addWidget(BuddyLabel("Output &Script", outputEdit), 2, 0);
    grid->addWidget(outputEdit, 2, 1);
    grid->addWidget(browseButton, 2, 2);
    for (QWidget* field : {static_cast<QWidget*>(workfileDirectoryEdit), static_cast<QWidget*>(outputEdit)})
        field->setMinimumWidth(360);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(ButtonColumn({startButton, cancel, help}));

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(startButton, &QPushButton::clicked, this, &CScriptBuildDialog::accept);
    // (A call through a member function pointer here trips gcc's vptr check
    // in the sanitizer build with a read outside the frame.)
    auto browse = [this](auto step) {
        // The step is copied into the returned handler, because browse's own parameter is gone by
        // the time a click arrives.
        return [this, step] {
            Take();
            step();
            Show();
        };
    };
    connect(workfileDirectoryButton, &QPushButton::clicked, this,
            browse([this] { logic_.BrowseWorkfileDirectory(); }));
    connect(workfileMaskButton, &QPushButton::clicked, this, browse([this] { logic_.BrowseWorkfileMask(); }));
    connect(browseButton, &QPushButton::clicked, this, browse([this] { logic_.BrowseOutputScript(); }));
    AttachHelp(this, help, help::kPvcsScriptBuild);
    Show();
    CentreOver(this, parent);
}

void CScriptBuildDialog::Take() {
    logic_.fields.workfileDirectory = FromQt(workfileDirectoryEdit->text());
    logic_.fields.workfileMask = FromQt(workfileMaskBox->currentText());
    logic_.fields.outputScript = FromQt(outputEdit->text());
}

// No guard flag is needed here: the dialog listens only to button clicks, so setting texts starts
// none of its handlers.
void CScriptBuildDialog::Show() {
    workfileDirectoryEdit->setText(ToQt(logic_.fields.workfileDirectory));
    workfileMaskBox->setEditText(ToQt(logic_.fields.workfileMask));
    outputEdit->setText(ToQt(logic_.fields.outputScript));
}

// When the logic refuses, the dialog stays open with the user's entries untouched.
void CScriptBuildDialog::accept() {
    Take();
    if (logic_.OnStart()) QDialog::accept();
}

// --- Target Database --------------------------------------------------------

CPvcsTargetDatabaseDialog::CPvcsTargetDatabaseDialog(CPvcsTargetDatabaseLogic& logic, QWidget* parent)
    : QDialog(parent), logic_(logic) {
    setWindowTitle(QStringLiteral("Target Database"));
    databaseList = new QListWidget;
    for (const std::string& row : logic_.Rows()) databaseList->addItem(ToQt(row));
    databaseList->setCurrentRow(logic_.InitialRow());
    auto* ok = Button("OK");
    ok->setDefault(true);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(databaseList);
    layout->addLayout(ButtonColumn({ok}));
    connect(ok, &QPushButton::clicked, this, &CPvcsTargetDatabaseDialog::accept);
    // A double click takes the same path as OK; the clicked item is dropped, as accept reads the
    // current row itself.
    connect(databaseList, &QListWidget::itemDoubleClicked, this, &CPvcsTargetDatabaseDialog::accept);
    // This dialog has no Help button, hence the null.
    AttachHelp(this, nullptr, help::kPvcsTargetDatabase);
    CentreOver(this, parent);
}

// With nothing selected the row is -1, and it is for the logic to accept or refuse it.
void CPvcsTargetDatabaseDialog::accept() {
    if (logic_.OnOK(databaseList->currentRow())) QDialog::accept();
}

// The answer is read from the logic whether the dialog was accepted or dismissed. Source, logic
// and dialog are declared in this order because each refers to the one before and must be
// destroyed first.
std::string RunTargetDatabaseDialog(CServerConnection& connection, QWidget* parent) {
    ConnectionDatabaseSource source(connection);
    CPvcsTargetDatabaseLogic logic(source);
    CPvcsTargetDatabaseDialog dialog(logic, parent);
    dialog.exec();
    return logic.Database();
}

// --- commands ---------------------------------------------------------------

int RunModal(QDialog& dialog) {
    // QDialog::exec would return as soon as the dialog is hidden, which the revision list does to
    // the check-out dialog in mid-step. This loop ends only on finished, which is sent on accept
    // or reject and not on a mere hide.
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    // The modality must be set before show, as changing it on a visible window has no effect until
    // it is shown again.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    loop.exec();
    return dialog.result();
}

// The handlers hold the application by reference, so it must outlive the table's use of them.
void InstallPvcsBuilds(CCommandTable& table, CMainApp& app) {
    table.SetHandler(cmd::kPvcsBuildFromArchives, [&app] {
        AppFileNewHost connections(app, ActiveWindowHooks());
        // Asked before any dialog opens, so this is the window the command was started from; it
        // may be null.
        QWidget* main = QApplication::activeWindow();
        CheckOutDialogs dialogs;
        // Carries the open check-out dialog to the revision list callback, which runs inside its
        // accept and needs it as the parent to hide. It is reset once the dialog is done, so that
        // no later callback gets a pointer to a destroyed dialog.
        QWidget* checkOut = nullptr;
        dialogs.checkOut = [&](CCheckOutDialogLogic& logic) {
            CCheckOutDialog dialog(logic, main);
            checkOut = &dialog;
            RunModal(dialog);
            checkOut = nullptr;
        };
        dialogs.revisionList = [&](CRevisionListDialogLogic& logic) {
            CRevisionListDialog dialog(logic, checkOut);
            return dialog.exec() == QDialog::Accepted;
        };
        // The parent is the command's starting window, not the check-out dialog, which may be
        // hidden or gone when the database is asked for.
        dialogs.targetDatabase = [main](CServerConnection& connection) {
            return RunTargetDatabaseDialog(connection, main);
        };
        RunPvcsBuildFromArchives(app, connections, dialogs);
    });
    table.SetHandler(cmd::kPvcsBuildFromWorkfiles, [&app] {
        // The result of exec is not passed on; what the user settled is left in the logic object
        // for the command to read.
        RunPvcsBuildFromWorkfiles(app, [](CScriptBuildDialogLogic& logic) {
            CScriptBuildDialog dialog(logic, QApplication::activeWindow());
            dialog.exec();
        });
    });
}
