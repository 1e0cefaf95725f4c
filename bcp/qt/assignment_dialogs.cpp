/*
 * Puts the column assignment models on screen and feeds the user's choices back into them. The
 * base constructor makes the shared controls; a derived constructor adds its own and calls Build,
 * which lays them out, fills both lists, connects the signals and shows the model for the first
 * time. From then on a handler changes the model and calls ShowState, which rewrites the controls
 * from it, so the model decides what is shown. The flag filling_ keeps those rewrites from being
 * taken for user input. Typed values reach the model only through TakeValues.
 */
#include "bcp/qt/assignment_dialogs.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "bcp/bcp_job.h"
#include "bcp/logic/change_identification_logic.h"
#include "bcp/logic/column_assignment_logic.h"
#include "bcp/logic/preview_text.h"
#include "foundation/commands/help_service.h"
#include "foundation/qt/app_dialogs.h"
#include "foundation/qt/connection_dialogs.h"
#include "foundation/qt/dialog_help.h"
#include "foundation/qt/qt_text.h"
#include "ui/field_look.h"
#include "ui/item_list.h"
#include "ui/tab_stops.h"

namespace {

// The array reference fixes the length at seven, so a table of another size does not compile. The
// copy turns its int32_t values into the int vector that Build takes.
std::vector<int> Stops(const int32_t (&stops)[7]) {
    return std::vector<int>(std::begin(stops), std::end(stops));
}

}  // namespace

// --- shared -------------------------------------------------------------------

AssignmentDialogBase::AssignmentDialogBase(AssignmentLogic& model, const char* title, QWidget* parent)
    : QDialog(parent), model_(model) {
    setWindowTitle(QString::fromUtf8(title));
    tableCaption = new QLabel;
    columnList = new QListWidget;
    columnList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    columns_ = std::make_unique<QtItemList>(columnList);
    numberList = new QListWidget;
    assignButton = new QPushButton(QStringLiteral("&Assign"));
    nullButton = new QPushButton(QStringLiteral("&Null"));
    assignValueButton = new QPushButton(QStringLiteral("&Assign to Value"));
    defaultsButton = new QPushButton(QStringLiteral("Restore &Defaults"));
    identityGroup = new QGroupBox(QStringLiteral("Identity Column"));
    identityAuto = new QRadioButton(QStringLiteral("Auto (SQL Server)"));
    identityClient = new QRadioButton(QStringLiteral("Controlled by Client"));
    identityOffset = new QLineEdit;
    identityIncrement = new QLineEdit;
    constantGroup = new QGroupBox(QStringLiteral("Constant Value"));
    numericKind = new QRadioButton(QStringLiteral("Numeric"));
    stringKind = new QRadioButton(QStringLiteral("String"));
    numericConstant = new QLineEdit;
    stringConstant = new QLineEdit;
    // The groups keep each pair exclusive wherever its buttons sit in the layout. ShowState relies
    // on this: it only checks the wanted button, and the other one of the pair goes off by itself.
    auto* identityButtons = new QButtonGroup(this);
    identityButtons->addButton(identityAuto);
    identityButtons->addButton(identityClient);
    auto* kindButtons = new QButtonGroup(this);
    kindButtons->addButton(numericKind);
    kindButtons->addButton(stringKind);
}

// Defined here and not in the header, because the header only declares QtItemList and the
// unique_ptr needs the complete type to delete it.
AssignmentDialogBase::~AssignmentDialogBase() = default;

// Must be called once, from the body of the derived constructor. The ShowState at its end then
// reaches the derived override, so what that override writes, such as fieldPreview, has to exist
// before the call. okButton and helpButton are first set in here and cannot be used earlier.
void AssignmentDialogBase::Build(const QString& numberListTitle, QWidget* extra,
                                 const std::vector<int>& tabStops) {
    SetTabStops(columnList, tabStops);
    auto* identity = new QGridLayout(identityGroup);
    identity->addWidget(identityAuto, 0, 0, 1, 2);
    identity->addWidget(identityClient, 1, 0, 1, 2);
    identity->addWidget(new QLabel(QStringLiteral("Offset")), 2, 0);
    identity->addWidget(identityOffset, 2, 1);
    identity->addWidget(new QLabel(QStringLiteral("Increment")), 3, 0);
    identity->addWidget(identityIncrement, 3, 1);
    auto* constant = new QGridLayout(constantGroup);
    constant->addWidget(numericKind, 0, 0);
    constant->addWidget(numericConstant, 0, 1);
    constant->addWidget(stringKind, 1, 0);
    constant->addWidget(stringConstant, 1, 1);

    auto* actions = new QVBoxLayout;
    for (QPushButton* button : {assignButton, nullButton, assignValueButton, defaultsButton})
        actions->addWidget(button);
    actions->addStretch();
    auto* numbers = new QVBoxLayout;
    numbers->addWidget(new QLabel(numberListTitle));
    numbers->addWidget(numberList);
    if (extra != nullptr) numbers->addWidget(extra);
    auto* lists = new QHBoxLayout;
    lists->addWidget(columnList, 3);
    lists->addLayout(actions);
    lists->addLayout(numbers, 1);
    auto* values = new QHBoxLayout;
    values->addWidget(identityGroup);
    values->addWidget(constantGroup);
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    okButton = buttons->button(QDialogButtonBox::Ok);
    helpButton = buttons->button(QDialogButtonBox::Help);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A derived constructor may have installed a layout with rows of its own; the shared rows then
    // go below them. The cast is right only while such a layout is a QVBoxLayout.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    if (layout == nullptr) layout = new QVBoxLayout(this);
    layout->addWidget(tableCaption);
    layout->addLayout(lists);
    layout->addLayout(values);
    layout->addWidget(buttons);

    FillColumns();
    FillNumbers();
    // Without the filling_ test, the selection that ShowState sets would come back as
    // ColumnsChanged, which calls ShowState again. The number list below has the same loop to
    // avoid.
    connect(columnList, &QListWidget::itemSelectionChanged, this, [this] {
        if (!filling_) ColumnsChanged();
    });
    connect(numberList, &QListWidget::currentRowChanged, this, [this] {
        if (!filling_) NumberChanged();
    });
    connect(columnList, &QListWidget::itemDoubleClicked, this, [this] {
        model_.Assign();
        ShowState();
    });
    connect(numberList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // List rows count from 0 and the model's numbers from 1: a double click on row 2 passes
        // number 3. ShowState then marks the columns that the model reports as selected.
        model_.SelectNumber(numberList->row(item) + 1);
        model_.SelectAssignedTo(model_.SelectedNumber());
        ShowState();
    });
    connect(assignButton, &QPushButton::clicked, this, [this] {
        model_.Assign();
        ShowState();
    });
    connect(assignValueButton, &QPushButton::clicked, this, [this] {
        // The typed values go to the model first, because AssignValue works on the model and
        // ShowState then overwrites the edits with what the model holds.
        TakeValues();
        model_.AssignValue();
        ShowState();
    });
    ShowState();
}

// Each item carries its line's index in the model as item data. ShowState and ColumnsChanged
// identify columns by that index and not by the row.
void AssignmentDialogBase::FillColumns() {
    filling_ = true;
    columns_->Clear();
    const std::vector<std::string> lines = model_.ColumnLines();
    for (std::size_t i = 0; i < lines.size(); ++i) columns_->AddItem(lines[i], static_cast<int64_t>(i));
    filling_ = false;
}

// The number lines are read from the model only here; ShowState just moves the current row. A
// handler whose action can change these lines has to call this before ShowState.
void AssignmentDialogBase::FillNumbers() {
    filling_ = true;
    QtTextList list(numberList);
    list.ResetContent();
    for (const std::string& line : model_.NumberLines()) list.AddString(line);
    filling_ = false;
}

void AssignmentDialogBase::ShowState() {
    filling_ = true;
    // Each line shows the column its item data names.
    const std::vector<std::string> lines = model_.ColumnLines();
    for (int row = 0; row < columnList->count(); ++row) {
        const auto index = static_cast<std::size_t>(columns_->ItemData(row));
        // An item whose index lies past the model's lines keeps its old text. With five items and
        // three lines, the items with data 3 and 4 are left alone; a changed number of columns
        // needs FillColumns.
        if (index < lines.size()) columnList->item(row)->setText(ToQt(lines[index]));
    }
    FitTabStopsToContents(columnList);
    const std::vector<int32_t>& selected = model_.SelectedColumns();
    columns_->SelectData(std::vector<int64_t>(selected.begin(), selected.end()));
    // The reverse of the row + 1 used on input: number 1 becomes row 0, and number 0 becomes row
    // -1, which leaves the list without a current row.
    numberList->setCurrentRow(model_.SelectedNumber() - 1);
    // Lowered only once selection and current row are set, since both emit signals. It is a plain
    // flag and no counter, so a Fill function called inside this block would lower it too early.
    filling_ = false;
    assignButton->setEnabled(model_.AssignEnabled());
    nullButton->setEnabled(model_.NullEnabled());
    assignValueButton->setEnabled(model_.AssignValueEnabled());
    identityGroup->setEnabled(model_.IdentityEnabled());
    constantGroup->setEnabled(model_.ConstantEnabled());
    (model_.identityMode == 1 ? identityClient : identityAuto)->setChecked(true);
    identityOffset->setText(ToQt(model_.identityOffset));
    identityIncrement->setText(ToQt(model_.identityIncrement));
    (model_.constantKind == 1 ? stringKind : numericKind)->setChecked(true);
    numericConstant->setText(ToQt(model_.numericConstant));
    stringConstant->setText(ToQt(model_.stringConstant));
}

// Copies the texts as typed, without parsing them; judging them is left to the model. The modes
// use the same coding as in ShowState: 1 for client and for string, 0 for the other button of the
// pair.
void AssignmentDialogBase::TakeValues() {
    model_.identityMode = identityClient->isChecked() ? 1 : 0;
    model_.identityOffset = FromQt(identityOffset->text());
    model_.identityIncrement = FromQt(identityIncrement->text());
    model_.constantKind = stringKind->isChecked() ? 1 : 0;
    model_.numericConstant = FromQt(numericConstant->text());
    model_.stringConstant = FromQt(stringConstant->text());
}

// Passes the whole selection and not just the change. The 64-bit item data narrows without loss
// because FillColumns stored small line indexes there. ShowState follows, as the enabled buttons
// depend on what is selected.
void AssignmentDialogBase::ColumnsChanged() {
    const std::vector<int64_t> selected = columns_->SelectedData();
    model_.SelectColumns(std::vector<int32_t>(selected.begin(), selected.end()));
    ShowState();
}

void AssignmentDialogBase::NumberChanged() {
    // With no current row, currentRow gives -1 and the model gets number 0.
    model_.SelectNumber(numberList->currentRow() + 1);
    ShowState();
}

// --- Column Assignment - Text BCP Job -----------------------------------------

CColumnAssignmentDialog::CColumnAssignmentDialog(ColumnAssignmentLogic& model, QWidget* parent)
    : AssignmentDialogBase(model, "Column Assignment - Text BCP Job", parent), assignment_(model) {
    fileCaption = new QLabel(ToQt(model.FileCaption()));
    directionIcon = new QLabel;
    const QStyle::StandardPixmap icon = model.IsExport() ? QStyle::SP_ArrowRight : QStyle::SP_ArrowLeft;
    directionIcon->setPixmap(style()->standardIcon(icon).pixmap(16, 16));
    tableCaption->setText(ToQt(model.TableCaption()));
    nullButton->setText(ToQt(model.NullButtonText()));
    auto* previewBox = new QGroupBox(QStringLiteral("Field &Preview"));
    fieldPreview = new QPlainTextEdit;
    ShowReadOnly(fieldPreview);
    (new QVBoxLayout(previewBox))->addWidget(fieldPreview);
    previewBox->setEnabled(model.IsTextImport());
    // Made before Build so that the icon and the file caption head the dialog; Build finds this
    // layout and appends the shared rows.
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(directionIcon);
    head->addWidget(fileCaption, 1);
    layout->addLayout(head);
    Build(QStringLiteral("Data File Fields"), previewBox, Stops(ColumnAssignmentLogic::kTabStops));
    connect(nullButton, &QPushButton::clicked, this, [this] {
        assignment_.NullOrRemove();
        FillNumbers();
        ShowState();
    });
    connect(defaultsButton, &QPushButton::clicked, this, [this] {
        // Both lists are refilled before ShowState, which can only select items that are already
        // there.
        assignment_.RestoreDefaults();
        FillColumns();
        FillNumbers();
        ShowState();
    });
    AttachHelp(this, helpButton, help::kBcpColumnAssignment);
    CentreOver(this, parent);
}

// Extends each refresh of the shared controls with the preview, so the preview follows every
// change of selection without a connection of its own.
void CColumnAssignmentDialog::ShowState() {
    AssignmentDialogBase::ShowState();
    QString text = ToQt(PreviewDisplayText(assignment_.FieldPreview()));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    fieldPreview->setPlainText(text);
}

void CColumnAssignmentDialog::accept() {
    // Values typed since the last button click are still only in the edits, so they are taken
    // before the model decides. When Ok returns false the dialog stays open for correction.
    TakeValues();
    if (assignment_.Ok()) QDialog::accept();
}

void CColumnAssignmentDialog::reject() {
    // The model is told before the dialog closes and has no say in it, unlike in the change
    // identification dialog.
    assignment_.Cancel();
    QDialog::reject();
}

// --- Column Assignment - Change Identification --------------------------------

CChangeIdentificationDialog::CChangeIdentificationDialog(ChangeIdentificationLogic& model, QWidget* parent)
    : AssignmentDialogBase(model, "Column Assignment - Change Identification", parent), change_(model) {
    tableCaption->setText(ToQt(model.TableCaption()));
    legend = new QLabel(ToQt(kChangeLegend));
    // Restoring the defaults has no meaning during a delta comparison.
    defaultsButton->setEnabled(false);
    Build(QStringLiteral("Previous Table Structure"), legend, Stops(ChangeIdentificationLogic::kTabStops));
    // Possible only after Build, which creates the button box and sets okButton.
    okButton->setText(QStringLiteral("Resume the Delta Process!"));
    connect(nullButton, &QPushButton::clicked, this, [this] {
        change_.Null();
        ShowState();
    });
    AttachHelp(this, helpButton, help::kChangeIdentification);
    CentreOver(this, parent);
}

void CChangeIdentificationDialog::accept() {
    TakeValues();
    if (change_.Ok()) QDialog::accept();
}

void CChangeIdentificationDialog::reject() {
    // A false result from the model keeps the dialog open. Escape and the window's close button
    // also arrive here through QDialog, so they cannot bypass the model's answer.
    if (change_.Cancel()) QDialog::reject();
}
