/*
 * Shows the extraction settings in a modeless dialog and starts the run, while
 * CScriptExtractionLogic makes the decisions. Build() creates the widgets, binds them to control
 * ids and connects their signals. A button, radio button or combo box event goes through Handle(),
 * which reads the widgets with Take(), calls the logic and writes the result back with Show(). The
 * flag syncing_ is set during this, so that focus events caused by the dialog itself do not call
 * the logic again. accept() starts the run and then closes the dialog, which deletes it.
 */
#include "extract/qt/script_extraction_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "extract/qt/file_options_dialog.h"
#include "extract/qt/object_selection_dialog.h"
#include "extract/qt/profile_dialogs.h"
#include "extract/session/extraction_session.h"
#include "foundation/commands/help_service.h"
#include "foundation/profiles/release_profile.h"
#include "foundation/qt/app_dialogs.h"
#include "foundation/qt/dialog_help.h"
#include "foundation/qt/qt_text.h"
#include "ui/field_look.h"

using namespace extraction_ids;

// --- the session and the sub-dialogs ---------------------------------------------

CReleaseProfile& SessionForDialog::Profile() {
    return *session_.GetProfile();
}
CServerConnection* SessionForDialog::Connection() {
    return session_.GetConnection();
}
bool SessionForDialog::WriteBanners(bool createDirectory) {
    int32_t answer = 0;
    // Only a result of exactly 1 counts as written; any other value is reported as false. The
    // answer filled in by the session is not passed on.
    return session_.WriteFileBanners(answer, createDirectory) == 1;
}
void SessionForDialog::StartRun() {
    session_.Run(true);
}

std::unique_ptr<CObjectSelection> QtExtractionSubDialogs::SelectObjects(CServerConnection* connection,
                                                                        const CObjectSelection& selection) {
    CObjectSelectionDialog dialog(connection, selection, 0, parent_);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    // The selection is handed over as an owned object, since the dialog that made it is destroyed
    // on return. Null means the user cancelled.
    return dialog.Logic().TakeSelection();
}

std::unique_ptr<CFileOptions> QtExtractionSubDialogs::EditFileOptions(const CFileOptions& options,
                                                                      const CObjectSelection& selection) {
    CFileOptionsDialog dialog(options, selection, parent_);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return std::make_unique<CFileOptions>(dialog.Options());
}

std::unique_ptr<CReleaseProfile> QtExtractionSubDialogs::SaveProfile(const CReleaseProfile& profile,
                                                                     CServerConnection* connection) {
    CReleaseProfileSaveDialog dialog(profile, connection, parent_);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    // Both "Close" and "Save" end as Accepted, so either gives the caller a copy of the edited
    // profile. After "Save" the save has already run by this point.
    return std::make_unique<CReleaseProfile>(dialog.Profile());
}

// --- the dialog --------------------------------------------------------------------

CScriptExtractionDialog::CScriptExtractionDialog(CExtractionSession& session,
                                                 std::function<void(bool)> setDialogOpen, QWidget* parent)
    : CScriptExtractionDialog(std::make_unique<SessionForDialog>(session), nullptr, std::move(setDialogOpen),
                              parent) {}

// A null `dialogs` selects the real Qt sub-dialogs with this dialog as their parent. The logic is
// given references to *session_ and *dialogs_; logic_ is declared after both members, so it is
// destroyed before them.
CScriptExtractionDialog::CScriptExtractionDialog(std::unique_ptr<ExtractionDialogSession> session,
                                                 std::unique_ptr<ExtractionSubDialogs> dialogs,
                                                 std::function<void(bool)> setDialogOpen, QWidget* parent)
    : QDialog(parent),
      session_(std::move(session)),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtExtractionSubDialogs>(this)),
      setDialogOpen_(std::move(setDialogOpen)) {
    if (setDialogOpen_) setDialogOpen_(true);
    // The dialog must be created with new, because closing it deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QStringLiteral("Database Script Extraction"));
    logic_ = std::make_unique<CScriptExtractionLogic>(*session_, *dialogs_);
    Build();
    // Focus events are ignored until the fields are filled. The Show() that follows copies the
    // fields into the widgets; it is not QWidget::show().
    syncing_ = true;
    logic_->Initialise();
    syncing_ = false;
    Show();
    AttachHelp(this, helpButton, help::kScriptExtraction);
    CentreOver(this, parent);
}

CScriptExtractionDialog::~CScriptExtractionDialog() {
    // Deletion after close() is deferred to the event loop, so this call comes later than the
    // closing. What the callback captures must live at least that long.
    if (setDialogOpen_) setDialogOpen_(false);
}

void CScriptExtractionDialog::Build() {
    // Returns the widget so that a label can be bound and placed in the grid in one expression.
    auto bind = [this](int32_t id, QWidget* widget) {
        binder_.Bind(id, widget);
        return widget;
    };
    auto fileEdit = [&](int32_t id) {
        auto* edit = new QLineEdit;
        edit->setMaxLength(CFileOptions::kNameLimit - 1);
        // eventFilter() depends on this to see the focus enter and leave the file edits.
        edit->installEventFilter(this);
        bind(id, edit);
        return edit;
    };
    database = new QComboBox;
    bind(kDatabase, database);
    fullExtraction = new QRadioButton(QStringLiteral("F&ull Extraction"));
    customSelection = new QRadioButton(QStringLiteral("&Custom Selection..."));
    bind(kFullExtraction, fullExtraction);
    bind(kCustomSelection, customSelection);
    // The radio buttons share one parent, and Qt would treat them all as one exclusive set. Two
    // groups let the user choose a selection and an output mode independently.
    auto* selectionGroup = new QButtonGroup(this);
    selectionGroup->addButton(fullExtraction);
    selectionGroup->addButton(customSelection);
    auto* objectSelection = new QPushButton(QStringLiteral("&Object Selection..."));
    auto* load = new QPushButton(QStringLiteral("&Load..."));
    auto* save = new QPushButton(QStringLiteral("Sa&ve..."));
    bind(kObjectSelection, objectSelection);
    bind(kLoad, load);
    bind(kSave, save);
    description = new QLineEdit;
    ShowReadOnly(description);
    bind(kDescription, description);
    createStatements = new QCheckBox(QStringLiteral("C&reate Statements"));
    dropStatements = new QCheckBox(QStringLiteral("&Drop Statements"));
    bind(kCreateStatements, createStatements);
    bind(kDropStatements, dropStatements);
    const char* modeTexts[3] = {"&Single File", "&Multiple Files", "Dro&p && Create Files"};
    const int32_t modeIds[3] = {kSingleFile, kMultipleFiles, kDropAndCreate};
    auto* modeGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        modes[i] = new QRadioButton(QString::fromUtf8(modeTexts[i]));
        bind(modeIds[i], modes[i]);
        // The group id equals the index in modes and the value of fields.outputMode, so idClicked
        // passes the mode directly: "Multiple Files" gives 1.
        modeGroup->addButton(modes[i], i);
    }
    outputFile = fileEdit(kOutputFile);
    createFile = fileEdit(kCreateFile);
    dropFile = fileEdit(kDropFile);
    baseDirectory = fileEdit(kBaseDirectory);
    createBaseDirectory = new QCheckBox(QStringLiteral("Create if doesn't e&xist"));
    bind(kCreateBaseDirectory, createBaseDirectory);
    auto* browse = new QPushButton(QStringLiteral("&Browse..."));
    auto* fileOptions = new QPushButton(QStringLiteral("&File Options..."));
    bind(kBrowse, browse);
    bind(kFileOptions, fileOptions);

    auto* grid = new QGridLayout;
    auto* databaseLabel = new QLabel(QStringLiteral("Database &Name"));
    databaseLabel->setBuddy(database);
    grid->addWidget(databaseLabel, 0, 0);
    grid->addWidget(database, 0, 1, 1, 2);
    grid->addWidget(fullExtraction, 1, 0);
    grid->addWidget(customSelection, 1, 1);
    grid->addWidget(objectSelection, 1, 2);
    grid->addWidget(load, 2, 1);
    grid->addWidget(save, 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("Description")), 3, 0);
    grid->addWidget(description, 3, 1, 1, 2);
    grid->addWidget(createStatements, 4, 0);
    grid->addWidget(dropStatements, 4, 1);
    for (int i = 0; i < 3; ++i) grid->addWidget(modes[i], 5, i);
    grid->addWidget(bind(kOutputLabel, new QLabel(QStringLiteral("Output File"))), 6, 0);
    grid->addWidget(outputFile, 6, 1, 1, 2);
    grid->addWidget(bind(kCreateLabel, new QLabel(QStringLiteral("Create File"))), 7, 0);
    grid->addWidget(createFile, 7, 1, 1, 2);
    grid->addWidget(bind(kDropLabel, new QLabel(QStringLiteral("Drop File"))), 8, 0);
    grid->addWidget(dropFile, 8, 1, 1, 2);
    grid->addWidget(bind(kBaseLabel, new QLabel(QStringLiteral("Base Directory"))), 9, 0);
    grid->addWidget(baseDirectory, 9, 1, 1, 2);
    grid->addWidget(createBaseDirectory, 10, 1);
    grid->addWidget(browse, 11, 1);
    grid->addWidget(fileOptions, 11, 2);

    auto* buttons = new QDialogButtonBox;
    startButton = buttons->addButton(QStringLiteral("Start &Extraction !"), QDialogButtonBox::AcceptRole);
    bind(kStart, startButton);
    closeButton = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole);
    helpButton = buttons->addButton(QDialogButtonBox::Help);
    startButton->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    // activated, clicked, idClicked and textEdited report user actions, not values set by code, so
    // Show() can refill the widgets without setting off these handlers.
    connect(database, &QComboBox::activated, this,
            [this](int) { Handle([this] { logic_->OnDatabaseChange(FromQt(database->currentText())); }); });
    connect(fullExtraction, &QRadioButton::clicked, this,
            [this] { Handle([this] { logic_->OnFullExtraction(); }); });
    connect(customSelection, &QRadioButton::clicked, this,
            [this] { Handle([this] { logic_->OnCustomSelection(); }); });
    connect(objectSelection, &QPushButton::clicked, this,
            [this] { Handle([this] { logic_->OnObjectSelection(); }); });
    connect(load, &QPushButton::clicked, this, [this] { Handle([this] { logic_->OnLoad(); }); });
    connect(save, &QPushButton::clicked, this, [this] { Handle([this] { logic_->OnSave(); }); });
    connect(modeGroup, &QButtonGroup::idClicked, this,
            [this](int mode) { Handle([this, mode] { logic_->OnOutputMode(mode); }); });
    connect(createStatements, &QCheckBox::clicked, this,
            [this] { Handle([this] { logic_->OnCreateStatements(); }); });
    connect(dropStatements, &QCheckBox::clicked, this,
            [this] { Handle([this] { logic_->OnDropStatements(); }); });
    // Bypasses Handle(), whose Show() would reset the text and move the cursor at each keystroke.
    // fields.outputFile therefore still holds the earlier text when the logic is told.
    connect(outputFile, &QLineEdit::textEdited, this, [this] {
        if (!syncing_) logic_->OnOutputFileEdited();
    });
    connect(browse, &QPushButton::clicked, this, [this] {
        bool chosen = false;
        Handle([this, &chosen] { chosen = logic_->OnBrowse(); });
        if (chosen) {
            // Has to come after Handle(), because setText() in Show() drops any selection. If the
            // control with the focus is not a line edit, the cast gives null and nothing is
            // selected.
            if (auto* target = qobject_cast<QLineEdit*>(binder_.Widget(logic_->focusId))) target->selectAll();
        }
    });
    connect(fileOptions, &QPushButton::clicked, this,
            [this] { Handle([this] { logic_->OnFileOptions(); }); });
}

// Leaving the base directory runs a full Handle(), while entering the create or drop edit only
// notifies the logic. Without the syncing_ test, a box opened by a handler could take the focus
// from the base directory and start a second Handle() inside the first, whose Take() would
// overwrite fields the handler had changed. The events still reach the edits.
bool CScriptExtractionDialog::eventFilter(QObject* watched, QEvent* event) {
    if (!syncing_ && event->type() == QEvent::FocusIn) {
        if (watched == createFile) logic_->OnFileEditFocus(kCreateFile);
        if (watched == dropFile) logic_->OnFileEditFocus(kDropFile);
    }
    if (!syncing_ && event->type() == QEvent::FocusOut && watched == baseDirectory) {
        Handle([this] { logic_->OnBaseDirectoryLeft(); });
    }
    return QDialog::eventFilter(watched, event);
}

// Runs one logic call between Take() and Show(). Calls must not be nested: the inner one would
// clear syncing_ while the outer handler is still running.
template <typename F>
void CScriptExtractionDialog::Handle(F&& handler) {
    Take();
    syncing_ = true;
    // Drops the request of an earlier handler, which Show() would otherwise pass to Focus() again.
    logic_->focusId = 0;
    handler();
    syncing_ = false;
    Show();
}

// Leaves out the database list and the description, which the user cannot edit. If no mode button
// is checked, outputMode keeps its previous value.
void CScriptExtractionDialog::Take() {
    CScriptExtractionLogic::Fields& f = logic_->fields;
    f.database = FromQt(database->currentText());
    f.selectionMode = customSelection->isChecked() ? 1 : 0;
    f.createFlag = createStatements->isChecked() ? 1 : 0;
    f.dropFlag = dropStatements->isChecked() ? 1 : 0;
    for (int i = 0; i < 3; ++i) {
        if (modes[i]->isChecked()) f.outputMode = i;
    }
    f.outputFile = FromQt(outputFile->text());
    f.createFile = FromQt(createFile->text());
    f.dropFile = FromQt(dropFile->text());
    f.baseDirectory = FromQt(baseDirectory->text());
    f.createBaseDirectory = createBaseDirectory->isChecked() ? 1 : 0;
}

void CScriptExtractionDialog::Show() {
    syncing_ = true;
    const CScriptExtractionLogic::Fields& f = logic_->fields;
    database->clear();
    for (const std::string& name : f.databases) database->addItem(ToQt(name));
    // findText() matches exactly, including case: with only "shop" in the list, "Shop" gives -1
    // and the box shows no selection.
    database->setCurrentIndex(database->findText(ToQt(f.database)));
    (f.selectionMode == 0 ? fullExtraction : customSelection)->setChecked(true);
    description->setText(ToQt(f.description));
    createStatements->setChecked(f.createFlag != 0);
    dropStatements->setChecked(f.dropFlag != 0);
    // A mode outside 0 to 2 leaves the radio buttons as they are instead of indexing past the
    // array.
    if (f.outputMode >= 0 && f.outputMode < 3) modes[f.outputMode]->setChecked(true);
    outputFile->setText(ToQt(f.outputFile));
    createFile->setText(ToQt(f.createFile));
    dropFile->setText(ToQt(f.dropFile));
    baseDirectory->setText(ToQt(f.baseDirectory));
    createBaseDirectory->setChecked(f.createBaseDirectory != 0);
    binder_.Apply(logic_->controls);
    // Comes after Apply(), since a disabled Qt widget cannot take the focus.
    binder_.Focus(logic_->focusId);
    syncing_ = false;
}

void CScriptExtractionDialog::accept() {
    bool start = false;
    Handle([this, &start] { start = logic_->OnStart(); });
    if (!start) return;
    // The dialog is out of sight during the run but still exists, so the callback has not yet been
    // told false.
    hide();
    logic_->StartRun();
    // QDialog::accept() is not called, so accepted() is not emitted; close() is what triggers the
    // deletion.
    close();
}
