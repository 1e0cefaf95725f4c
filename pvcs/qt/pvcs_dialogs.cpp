/*
 * Puts Qt widgets over the PVCS logic objects and gives the session its user interface. A dialog
 * holds a reference to a logic object owned by its caller, copies control contents into it and
 * redraws from it, so the logic object, not the widgets, carries the result once exec() returns.
 * The revision attributes dialog passes edits on as they happen and guards its own redraws with
 * showing_. QtPvcsSessionUi runs the login and configuration dialogs modally and copies their
 * results out only after OK. PvcsProgramServices ties the session interface and the attribute
 * dialog into the program's services.
 */
#include "pvcs/qt/pvcs_dialogs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/application/main_app.h"
#include "foundation/qt/app_dialogs.h"
#include "foundation/qt/dialog_help.h"
#include "foundation/qt/qt_text.h"
#include "pvcs/logic/pvcs_commands.h"
#include "ui/field_look.h"

namespace {

// Gives the window that is active at the moment, which may itself be a dialog. It is null when no
// window of the program is active, and the new dialog then has no parent.
QWidget* MainWindow() {
    return QApplication::activeWindow();
}

}  // namespace

// --- login -------------------------------------------------------------------

CPvcsLoginDialog::CPvcsLoginDialog(CPvcsLoginLogic& logic, QWidget* parent) : QDialog(parent), logic_(logic) {
    setWindowTitle(QStringLiteral("PVCS Login"));
    auto* form = new QFormLayout;
    auto* server = new QComboBox;
    for (const std::string& s : CPvcsLoginLogic::Servers()) server->addItem(ToQt(s));
    // The server is shown for information only: the disabled combo cannot be changed and its value
    // is not read back.
    server->setEnabled(false);
    auto* serverLabel = new QLabel(QStringLiteral("Server"));
    serverLabel->setEnabled(false);
    form->addRow(serverLabel, server);
    userEdit = new QLineEdit(ToQt(logic_.userId));
    form->addRow(QStringLiteral("&User ID"), userEdit);
    passwordEdit = new QLineEdit;
    passwordEdit->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("&Password"), passwordEdit);
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    okButton = buttons->button(QDialogButtonBox::Ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // accept is virtual, so connecting to the base class's slot still runs the override below,
    // which collects the fields before closing.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // OkEnabled judges the logic object, so the typed user ID has to be stored there before the
    // question is put. The user ID therefore changes in the logic object even if the dialog is
    // cancelled later; the password is copied only in accept().
    auto enable = [this] {
        logic_.userId = FromQt(userEdit->text());
        okButton->setEnabled(logic_.OkEnabled());
    };
    connect(userEdit, &QLineEdit::textChanged, this, enable);
    // textChanged reports later changes only, and the edit was filled before the connection, so
    // the first state of OK has to be set by hand.
    enable();
    AttachHelp(this, buttons->button(QDialogButtonBox::Help), kHelpPvcsLogin);
    CentreOver(this, parent);
}

// Both fields must reach the logic object before the base class ends exec(), because the caller
// reads them from there.
void CPvcsLoginDialog::accept() {
    logic_.userId = FromQt(userEdit->text());
    logic_.password = FromQt(passwordEdit->text());
    QDialog::accept();
}

// --- configuration -----------------------------------------------------------

CPvcsConfigDialog::CPvcsConfigDialog(CPvcsConfigLogic& logic, QWidget* parent)
    : QDialog(parent), logic_(logic) {
    setWindowTitle(QStringLiteral("PVCS Configuration"));
    auto* form = new QFormLayout;
    projectList = new QComboBox;
    form->addRow(QStringLiteral("Current &Project"), projectList);
    archiveEdit = new QLineEdit;
    // Take() does not read this field back; its text comes from the logic object alone.
    ShowReadOnly(archiveEdit);
    form->addRow(QStringLiteral("&Archive Directories"), archiveEdit);
    workfileEdit = new QLineEdit;
    auto* browse = new QPushButton(QStringLiteral("..."));
    auto* row = new QHBoxLayout;
    row->addWidget(workfileEdit);
    row->addWidget(browse);
    form->addRow(BuddyLabel(QStringLiteral("&Workfile Directory"), workfileEdit), row);
    initialLogin = new QCheckBox(QStringLiteral("Initial &Login to PVCS"));
    form->addRow(initialLogin);
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Init comes first because the combo is filled from the project list and Show() then picks the
    // selected index among those items.
    logic_.Init();
    for (const std::string& p : logic_.projects) projectList->addItem(ToQt(p));
    Show();
    // activated fires for a choice by the user, not for setCurrentIndex, so the Show() here does
    // not call this slot again. The combo already shows the new project, so Take() stores the new
    // name together with whatever is still in the other controls before SelectProject runs.
    connect(projectList, &QComboBox::activated, this, [this](int index) {
        Take();
        logic_.SelectProject(index);
        Show();
    });
    connect(browse, &QPushButton::clicked, this, [this] {
        // Show() overwrites every control from the logic object, so without this Take() a typed
        // directory or a changed check box would be lost once the directory choice returns.
        Take();
        logic_.ChooseWorkfileDirectory();
        Show();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    AttachHelp(this, buttons->button(QDialogButtonBox::Help), kHelpPvcsConfiguration);
    CentreOver(this, parent);
}

void CPvcsConfigDialog::Show() {
    // An index of -1 leaves the combo without a current item.
    projectList->setCurrentIndex(logic_.selected);
    archiveEdit->setText(ToQt(logic_.archiveDirectories));
    workfileEdit->setText(ToQt(logic_.workfileDirectory));
    initialLogin->setChecked(logic_.initialLogin != 0);
}

void CPvcsConfigDialog::Take() {
    // With no current item, as when there are no projects, the project name already in the logic
    // object is kept instead of being replaced by an empty text.
    if (projectList->currentIndex() >= 0) logic_.currentProject = FromQt(projectList->currentText());
    logic_.workfileDirectory = FromQt(workfileEdit->text());
    logic_.initialLogin = initialLogin->isChecked() ? 1 : 0;
}

void CPvcsConfigDialog::accept() {
    Take();
    // When Ok() returns false the dialog stays open with the edits in place, and exec() goes on.
    if (logic_.Ok()) QDialog::accept();
}

// --- revision attributes -----------------------------------------------------

CRevisionAttributesDialog::CRevisionAttributesDialog(CRevisionAttributesLogic& logic, QWidget* parent)
    : QDialog(parent), logic_(logic) {
    setWindowTitle(QStringLiteral("PVCS Revision Attributes"));
    list = new QListWidget;
    nameEdit = new QLineEdit;
    // Matches the 64-byte buffer that definitions are loaded with, so a name typed here comes back
    // uncut.
    nameEdit->setMaxLength(static_cast<int>(kAttributeTextLimit));
    yesButton = new QRadioButton(QStringLiteral("&Yes"));
    noButton = new QRadioButton(QStringLiteral("N&o"));
    noneButton = new QRadioButton(QStringLiteral("None"));
    useButton = new QRadioButton(QStringLiteral("Use"));
    // All four radio buttons have the dialog as parent, and Qt would treat them as one exclusive
    // set. The two groups keep Mandatory and Default Value independent of each other.
    auto* mandatoryGroup = new QButtonGroup(this);
    mandatoryGroup->addButton(yesButton);
    mandatoryGroup->addButton(noButton);
    auto* defaultGroup = new QButtonGroup(this);
    defaultGroup->addButton(noneButton);
    defaultGroup->addButton(useButton);
    defaultEdit = new QLineEdit;
    defaultEdit->setMaxLength(static_cast<int>(kAttributeTextLimit));
    fromRevisionBox = new QCheckBox(QStringLiteral("From Current &Revision"));
    addButton = new QPushButton(QStringLiteral("&Add"));
    modifyButton = new QPushButton(QStringLiteral("&Modify"));
    removeButton = new QPushButton(QStringLiteral("Remo&ve"));
    clearButton = new QPushButton(QStringLiteral("&Clear"));
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel | QDialogButtonBox::Help);

    auto* grid = new QGridLayout;
    grid->addWidget(BuddyLabel(QStringLiteral("Attribute &Name"), nameEdit), 0, 0);
    grid->addWidget(nameEdit, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Mandatory")), 1, 0);
    grid->addWidget(yesButton, 1, 1);
    grid->addWidget(noButton, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Default Value")), 2, 0);
    grid->addWidget(noneButton, 2, 1);
    grid->addWidget(useButton, 2, 2);
    grid->addWidget(defaultEdit, 2, 3);
    grid->addWidget(fromRevisionBox, 3, 1, 1, 3);
    auto* actions = new QHBoxLayout;
    for (QPushButton* b : {addButton, modifyButton, removeButton, clearButton}) actions->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addLayout(grid);
    layout->addLayout(actions);
    layout->addWidget(buttons);

    // The first fill happens before the connections are made, so it triggers none of the slots
    // below.
    logic_.Init();
    Refill();
    ShowFields();

    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
        // Clearing and refilling the list also change the current row. Without the showing_ test,
        // Refill() would come back here through Select and rebuild the list while it is being
        // built; a row below 0 means there is no current item.
        if (showing_ || row < 0) return;
        logic_.Select(row);
        Refill();
        ShowFields();
    });
    // textEdited reports typing but not setText, so ShowFields() can write to this edit without
    // the text returning as user input.
    connect(nameEdit, &QLineEdit::textEdited, this, [this](const QString& t) {
        logic_.SetName(FromQt(t));
        ShowFields();
    });
    connect(defaultEdit, &QLineEdit::textEdited, this, [this](const QString& t) {
        logic_.SetDefaultValue(FromQt(t));
        ShowFields();
    });
    // clicked is not emitted by setChecked, so the setChecked calls in ShowFields() do not reach
    // the logic object through these slots.
    connect(yesButton, &QRadioButton::clicked, this, [this] { logic_.SetMandatory(true), ShowFields(); });
    connect(noButton, &QRadioButton::clicked, this, [this] { logic_.SetMandatory(false), ShowFields(); });
    connect(useButton, &QRadioButton::clicked, this, [this] {
        logic_.UseDefault();
        ShowFields();
        defaultEdit->setFocus();
    });
    connect(noneButton, &QRadioButton::clicked, this, [this] { logic_.NoDefault(), ShowFields(); });
    connect(fromRevisionBox, &QCheckBox::clicked, this,
            [this](bool on) { logic_.SetFromRevision(on), ShowFields(); });
    // Each button changes the definitions, then shows them. (A call through a
    // member function pointer here trips gcc's vptr check in the sanitizer
    // build with a read outside the frame.)
    auto act = [this](auto change) {
        // `change` is captured by value because the returned slot lives on after act() has
        // returned. The list and fields are redrawn after the change, since it may alter rows,
        // selection and fields alike.
        return [this, change] {
            change();
            Refill();
            ShowFields();
        };
    };
    connect(addButton, &QPushButton::clicked, this, act([this] { logic_.Add(); }));
    connect(modifyButton, &QPushButton::clicked, this, act([this] { logic_.Modify(); }));
    connect(removeButton, &QPushButton::clicked, this, act([this] { logic_.Remove(); }));
    connect(clearButton, &QPushButton::clicked, this, [this] {
        logic_.Clear();
        Refill();
        ShowFields();
        nameEdit->setFocus();
    });
    // Save has the accept role in a button box, so it arrives here as accepted.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    AttachHelp(this, buttons->button(QDialogButtonBox::Help), kHelpRevisionAttributes);
    CentreOver(this, parent);
}

// Rebuilds the whole list from the logic object and restores its selection. showing_ is a plain
// flag that is cleared at the end, so Refill() and ShowFields() are to be called one after the
// other, not one inside the other.
void CRevisionAttributesDialog::Refill() {
    showing_ = true;
    list->clear();
    for (const std::string& row : logic_.Rows()) list->addItem(ToQt(row));
    list->setCurrentRow(logic_.Selected());
    showing_ = false;
}

void CRevisionAttributesDialog::ShowFields() {
    showing_ = true;
    // setText moves the cursor to the end. Since this runs after each keystroke, equal text is
    // left alone so that typing in the middle of a name keeps its place.
    if (nameEdit->text() != ToQt(logic_.name)) nameEdit->setText(ToQt(logic_.name));
    if (defaultEdit->text() != ToQt(logic_.DefaultEditText()))
        defaultEdit->setText(ToQt(logic_.DefaultEditText()));
    // In an exclusive group Qt ignores setChecked(false) on the checked button; the
    // setChecked(true) on its partner moves the mark, so the order of the two calls does not
    // matter.
    yesButton->setChecked(logic_.mandatory == 1);
    noButton->setChecked(logic_.mandatory == 0);
    useButton->setChecked(logic_.defaultMode == 1);
    noneButton->setChecked(logic_.defaultMode == 0);
    fromRevisionBox->setChecked(logic_.fromRevision);
    // Without the right to edit, the fields are disabled but the list is not, so the definitions
    // can still be looked through. Modify is left out of the loop because it needs a further
    // condition.
    const bool edit = logic_.CanEdit();
    for (QWidget* w : std::initializer_list<QWidget*>{nameEdit, yesButton, noButton, noneButton, useButton,
                                                      defaultEdit, fromRevisionBox, addButton, clearButton}) {
        w->setEnabled(edit);
    }
    modifyButton->setEnabled(edit && logic_.ModifyEnabled());
    removeButton->setEnabled(logic_.RemoveEnabled());
    showing_ = false;
}

// The dialog works directly on `logic`, which keeps its changes after Cancel as well; the result
// tells the caller whether to use them.
bool RunRevisionAttributesDialog(CRevisionAttributesLogic& logic) {
    CRevisionAttributesDialog dialog(logic, MainWindow());
    return dialog.exec() == QDialog::Accepted;
}

// --- the session's user interface --------------------------------------------

bool QtPvcsSessionUi::RunLoginDialog(PvcsLoginValues& login) {
    // The dialog works on its own logic object, so Cancel leaves `login` as it was.
    CPvcsLoginLogic dialog(login.userId);
    CPvcsLoginDialog box(dialog, MainWindow());
    const bool ok = box.exec() == QDialog::Accepted;
    if (ok) login = dialog;
    // Zeroes this copy of the password in place. It has to follow the assignment above, or `login`
    // would receive the zeros.
    std::fill(dialog.password.begin(), dialog.password.end(), '\0');
    return ok;
}

bool QtPvcsSessionUi::RunConfigDialog(CPvcsSession& session, PvcsConfigChoice& chosen) {
    CPvcsConfigLogic dialog(&session);
    CPvcsConfigDialog box(dialog, MainWindow());
    // `chosen` is written only after OK, so a cancelled dialog leaves the caller's value alone.
    if (box.exec() != QDialog::Accepted) return false;
    chosen = dialog;
    return true;
}

bool QtPvcsSessionUi::ShiftHeld() {
    // Asks the window system for the keys held right now; keyboardModifiers() would give the state
    // as of the last event processed.
    return (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0;
}

void QtPvcsSessionUi::ShowMessage(const std::string& line) {
    // Without an application object the message is dropped.
    if (CMainApp* app = TheApp()) app->ShowMessage(line);
}

bool QtPvcsSessionUi::UseNames83() {
    CMainApp* app = TheApp();
    return app != nullptr && app->useNames83 != 0;
}

void QtPvcsSessionUi::BeginWait() {
    // Qt stacks override cursors, so every BeginWait needs its own EndWait. The test lets both be
    // called when no Qt application object exists.
    if (QCoreApplication::instance() != nullptr) QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtPvcsSessionUi::EndWait() {
    if (QCoreApplication::instance() != nullptr) QApplication::restoreOverrideCursor();
}

AppServices PvcsProgramServices() {
    // Static, so the object outlives this call and repeated calls hand over the same one.
    static QtPvcsSessionUi ui;
    AppServices services = ProgramServices();
    AddPvcsServices(services, ui, RunRevisionAttributesDialog);
    return services;
}
