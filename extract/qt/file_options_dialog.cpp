/*
 * Builds the grid of script file names and the drop choices, and keeps them in step with logic_,
 * which holds texts, control states and the focus under control ids. binder_ maps those ids to
 * widgets. The button handlers keep one order: Take copies the edits into logic_, the logic acts,
 * and Show writes the result back. Without Take first, Show would overwrite what the user had just
 * typed.
 */
#include "extract/qt/file_options_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/commands/help_service.h"
#include "foundation/qt/app_dialogs.h"
#include "foundation/qt/dialog_help.h"
#include "foundation/qt/qt_text.h"
#include "ui/field_look.h"

using namespace file_option_ids;

namespace {

// Indexed by kind, so the order has to match the kinds that KindLabelId, CreateEdit and DropEdit
// are called with. A kind added without a label would leave a null pointer here.
const char* const kKindLabels[kKindCount] = {
    "&Rules", "&Defaults",          "User Data Typ&es", "T&ables",         "&Keys",        "Inde&xes",
    "&Views", "Stored &Procedures", "&Triggers",        "Users / &Groups", "Perm&issions", "User &Messages"};

}  // namespace

CFileOptionsDialog::CFileOptionsDialog(const CFileOptions& options, const CObjectSelection& selection,
                                       QWidget* parent)
    : QDialog(parent), logic_(options, selection) {
    setWindowTitle(QStringLiteral("Advanced File Options"));
    auto edit = [this](int32_t id) {
        // Created without a parent: the widgets pass to the dialog when their layouts are added to
        // its main layout. The controlId property tells eventFilter which edit got the focus.
        auto* e = new QLineEdit;
        e->setMaxLength(CFileOptions::kNameLimit - 1);
        e->setProperty("controlId", id);
        e->installEventFilter(this);
        binder_.Bind(id, e);
        return e;
    };
    auto* base = new QLineEdit;
    ShowReadOnly(base);
    binder_.Bind(kBaseDirectory, base);
    resetButton = new QPushButton(QStringLiteral("Reset &Names..."));
    binder_.Bind(kResetNames, resetButton);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Base Directory")), 0, 0);
    grid->addWidget(base, 0, 1);
    grid->addWidget(resetButton, 0, 2);
    auto* createHeading = new QLabel(QStringLiteral("Create Scripts"));
    auto* dropHeading = new QLabel(QStringLiteral("Drop Scripts"));
    binder_.Bind(kCreateHeading, createHeading);
    binder_.Bind(kDropHeading, dropHeading);
    grid->addWidget(createHeading, 1, 1);
    grid->addWidget(dropHeading, 1, 2);
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        auto* label = new QLabel(QString::fromUtf8(kKindLabels[kind]));
        binder_.Bind(KindLabelId(kind), label);
        // Rows 0 and 1 hold the base directory and the headings, so kind 3, "T&ables", stands in
        // row 5.
        grid->addWidget(label, 2 + kind, 0);
        QLineEdit* createEdit = edit(CreateEdit(kind));
        label->setBuddy(createEdit);
        grid->addWidget(createEdit, 2 + kind, 1);
        grid->addWidget(edit(DropEdit(kind)), 2 + kind, 2);
    }
    auto* dropBox = new QLabel(QStringLiteral("Drop Options"));
    binder_.Bind(kDropOptions, dropBox);
    const char* optionTexts[3] = {"Drop Statements int&o Separate Files",
                                  "Drop Statements inside &Creation Scripts",
                                  "Drop Statements into Single &File"};
    const int32_t optionIds[3] = {kSeparateDrops, kDropsInCreate, kSingleDropFile};
    auto* group = new QButtonGroup(this);
    auto* optionBox = new QVBoxLayout;
    optionBox->addWidget(dropBox);
    for (int i = 0; i < 3; ++i) {
        dropOptions[i] = new QRadioButton(QString::fromUtf8(optionTexts[i]));
        binder_.Bind(optionIds[i], dropOptions[i]);
        // The group id 0 to 2 is what OnDropOption receives and what Show uses as index. The
        // values in optionIds serve the binder alone.
        group->addButton(dropOptions[i], i);
        optionBox->addWidget(dropOptions[i]);
    }
    optionBox->addWidget(edit(kSingleDropEdit));
    browseButton = new QPushButton(QStringLiteral("&Browse..."));
    binder_.Bind(kBrowse, browseButton);
    optionBox->addWidget(browseButton);

    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    helpButton = buttons->button(QDialogButtonBox::Help);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(optionBox);
    layout->addWidget(buttons);

    // idClicked comes from a click and not from setChecked, so the Show in this handler does not
    // call it again.
    connect(group, &QButtonGroup::idClicked, this, [this](int option) {
        Take();
        logic_.OnDropOption(option);
        Show();
    });
    connect(browseButton, &QPushButton::clicked, this, [this] {
        Take();
        if (logic_.OnBrowse()) {
            Show();
            if (QLineEdit* target = Edit(logic_.lastEdit)) target->selectAll();
        }
    });
    connect(resetButton, &QPushButton::clicked, this, [this] {
        Take();
        logic_.OnResetNames();
        Show();
    });
    // Comes after the last Bind, because Show and Apply reach just the widgets bound by then.
    logic_.Initialise();
    Show();
    AttachHelp(this, helpButton, help::kFileOptions);
    CentreOver(this, parent);
}

// Null when the id is unbound or stands for another kind of widget, such as a label; callers test
// for it.
QLineEdit* CFileOptionsDialog::Edit(int32_t id) const {
    return qobject_cast<QLineEdit*>(binder_.Widget(id));
}

// Entering an edit can change which controls are enabled or shown, so just the states are applied.
// A full Show would replace typed text that has not been taken yet and could move the focus away.
// The event then goes on to the edit as usual.
bool CFileOptionsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const QVariant id = watched->property("controlId");
        if (id.isValid()) {
            logic_.OnEditFocus(id.toInt());
            binder_.Apply(logic_.controls);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CFileOptionsDialog::Take() {
    for (auto& [id, text] : logic_.texts) {
        // The base directory is read-only in the dialog, so its text is left as the logic has it.
        if (QLineEdit* e = Edit(id); e != nullptr && id != kBaseDirectory) text = FromQt(e->text());
    }
}

void CFileOptionsDialog::Show() {
    for (const auto& [id, text] : logic_.texts) {
        if (QLineEdit* e = Edit(id)) e->setText(ToQt(text));
    }
    if (logic_.dropOption >= 0 && logic_.dropOption < 3) dropOptions[logic_.dropOption]->setChecked(true);
    binder_.Apply(logic_.controls);
    // Comes after Apply, because Qt gives no focus to a disabled widget. In an active window the
    // focus change runs eventFilter, and so OnEditFocus, before Show returns.
    binder_.Focus(logic_.focusId);
}

// Virtual in QDialog, so the OK button's connection to QDialog::accept ends up here. When Ok()
// refuses, the dialog stays open with the typed texts untouched and the focus on the control the
// logic names.
void CFileOptionsDialog::accept() {
    Take();
    if (logic_.Ok()) {
        QDialog::accept();
    } else {
        binder_.Focus(logic_.focusId);
    }
}
