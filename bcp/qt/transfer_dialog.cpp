#include "bcp/qt/transfer_dialog.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelection>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "bcp/logic/column_assignment_logic.h"
#include "bcp/logic/file_mask_logic.h"
#include "bcp/logic/job_details_logic.h"
#include "bcp/logic/native_options_logic.h"
#include "bcp/logic/profile_details_logic.h"
#include "bcp/logic/profile_save_logic.h"
#include "bcp/logic/table_filter_logic.h"
#include "bcp/logic/text_options_logic.h"
#include "bcp/qt/assignment_dialogs.h"
#include "bcp/qt/job_dialogs.h"
#include "bcp/qt/profile_dialogs.h"
#include "foundation/commands/help_service.h"
#include "foundation/qt/app_dialogs.h"
#include "foundation/qt/dialog_help.h"
#include "foundation/qt/key_offer.h"
#include "foundation/qt/progress_windows.h"
#include "foundation/qt/qt_text.h"
#include "ui/tab_stops.h"

using namespace transfer;

namespace {

QFrame* Rule() {
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    return rule;
}

QLabel* Wrapped() {
    auto* label = new QLabel;
    label->setWordWrap(true);
    return label;
}

}  // namespace

CBcpTransferDialog::CBcpTransferDialog(TransferSession& session, const TransferOptions& options,
                                       bool backupRestore, ReleaseTableLoader* releaseLoader, QWidget* parent)
    : QDialog(parent), handle_(std::make_unique<HWND__>()), owner_(std::make_unique<QtOwnerWindow>(this)) {
    setWindowTitle(QStringLiteral("BCP Data Transfer"));
    SetWidgetHandle(this, handle_.get());
    Build();
    model_ = std::make_unique<BcpTransferLogic>(session, *this, options, backupRestore, releaseLoader);
    SetTabStops(tableList, model_->TableStops());
    SetTabStops(fileList, model_->FileStops());
    SetTabStops(jobList, JobTabStops());
    model_->OnInitDialog();
    for (const std::string& name : model_->Databases()) databaseCombo->addItem(ToQt(name));
    Refresh();
    AttachHelp(this, Button(kHelp), help::kBcpTransfer);
    CentreOver(this, parent);
}

CBcpTransferDialog::CBcpTransferDialog(std::unique_ptr<TransferSession> session,
                                       const TransferOptions& options, bool backupRestore,
                                       ReleaseTableLoader* releaseLoader, QWidget* parent)
    : CBcpTransferDialog(*session, options, backupRestore, releaseLoader, parent) {
    ownedSession_ = std::move(session);
}

CBcpTransferDialog::~CBcpTransferDialog() = default;

QWidget* CBcpTransferDialog::Control(int32_t id) const {
    const auto found = controls_.find(id);
    return found != controls_.end() ? found->second : nullptr;
}

QPushButton* CBcpTransferDialog::Button(int32_t id) const {
    return qobject_cast<QPushButton*>(Control(id));
}

QPushButton* CBcpTransferDialog::AddButton(int32_t id) {
    auto* button = new QPushButton;
    button->setAutoDefault(false);
    controls_[id] = button;
    return button;
}

void CBcpTransferDialog::Build() {
    auto add = [this](int32_t id, QWidget* widget) {
        controls_[id] = widget;
        return widget;
    };
    // One side: its box, the field on top, two buttons, a rule, the list
    // under its label. The lines end at the last tab stop.
    struct Side {
        int32_t box, field, first, second, rule, label, list;
    };
    auto side = [this, &add](const Side& ids, QWidget* field, QListWidget*& list) {
        auto* box = static_cast<QGroupBox*>(add(ids.box, new QGroupBox));
        add(ids.field, field);
        list = static_cast<QListWidget*>(add(ids.list, new QListWidget));
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* label = static_cast<QLabel*>(add(ids.label, new QLabel));
        label->setBuddy(list);
        auto* row = new QHBoxLayout;
        row->addWidget(AddButton(ids.first));
        row->addWidget(AddButton(ids.second));
        auto* layout = new QVBoxLayout(box);
        layout->addWidget(field);
        layout->addLayout(row);
        layout->addWidget(add(ids.rule, Rule()));
        layout->addWidget(label);
        layout->addWidget(list);
        return box;
    };
    databaseCombo = new QComboBox;
    QGroupBox* databaseBox = side({kDatabaseBox, kDatabaseCombo, kLoadReleaseProfile, kTableFilter,
                                   kDatabaseRule, kTablesLabel, kTableList},
                                  databaseCombo, tableList);
    directoryField = new QLineEdit;
    QGroupBox* directoryBox =
        side({kDirectoryBox, kDirectoryField, kBrowse, kFileMask, kDirectoryRule, kFilesLabel, kFileList},
             directoryField, fileList);

    // Making jobs, between the two sides.
    auto* making = new QVBoxLayout;
    making->addStretch();
    making->addWidget(add(kExportIcon, new QLabel(QStringLiteral(">>>"))), 0, Qt::AlignHCenter);
    making->addWidget(AddButton(kNewExport));
    making->addWidget(AddButton(kNewImport));
    making->addWidget(add(kImportIcon, new QLabel(QStringLiteral("<<<"))), 0, Qt::AlignHCenter);
    making->addStretch();
    auto* sides = new QHBoxLayout;
    sides->addWidget(databaseBox, 1);
    sides->addLayout(making);
    sides->addWidget(directoryBox, 1);

    // The backup/restore panel.
    auto* panel = static_cast<QGroupBox*>(add(kPanelFrame, new QGroupBox));
    auto* panelLayout = new QVBoxLayout(panel);
    auto* panelTitle = static_cast<QLabel*>(add(kPanelTitle, new QLabel));
    QFont bold = panelTitle->font();
    bold.setBold(true);
    panelTitle->setFont(bold);
    panelLayout->addWidget(panelTitle);
    panelLayout->addWidget(add(kPanelRule, Rule()));
    for (int32_t id : {kPanelText, kPanelButtons, kPanelStart}) panelLayout->addWidget(add(id, Wrapped()));

    // The job list.
    auto* jobBox = static_cast<QGroupBox*>(add(kJobListBox, new QGroupBox));
    jobList = static_cast<QListWidget*>(add(kJobList, new QListWidget));
    jobList->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* order = new QVBoxLayout;
    for (int32_t id : {kUp, kDown, kToggle, kRemove}) order->addWidget(AddButton(id));
    order->addStretch();
    auto* jobRow = new QHBoxLayout;
    jobRow->addWidget(jobList, 1);
    jobRow->addLayout(order);
    auto* edits = new QHBoxLayout;
    for (int32_t id : {kJobOptions, kColumns, kDetails}) edits->addWidget(AddButton(id));
    auto* jobLayout = new QVBoxLayout(jobBox);
    jobLayout->addLayout(jobRow);
    jobLayout->addLayout(edits);

    // The profile box.
    auto* profileBox = new QGroupBox(QStringLiteral("BCP Profile"));
    description = static_cast<QLineEdit*>(add(kDescription, new QLineEdit));
    auto* profileLayout = new QHBoxLayout(profileBox);
    profileLayout->addWidget(AddButton(kLoadProfile));
    profileLayout->addWidget(AddButton(kSaveProfile));
    profileLayout->addWidget(description, 1);

    auto* buttons = new QHBoxLayout;
    QPushButton* start = AddButton(kStart);
    start->setDefault(true);
    buttons->addWidget(start);
    buttons->addStretch();
    buttons->addWidget(AddButton(kClose));
    buttons->addWidget(AddButton(kHelp));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sides, 1);
    layout->addWidget(panel);
    layout->addWidget(jobBox, 1);
    layout->addWidget(profileBox);
    layout->addLayout(buttons);

    auto click = [this](int32_t id, auto handler) {
        connect(Button(id), &QPushButton::clicked, this,
                [this, handler] { Do([this, handler] { (model_.get()->*handler)(); }); });
    };
    click(kLoadReleaseProfile, &BcpTransferLogic::OnLoadReleaseProfile);
    click(kTableFilter, &BcpTransferLogic::OnTableFilter);
    click(kBrowse, &BcpTransferLogic::OnBrowseDirectory);
    click(kFileMask, &BcpTransferLogic::OnFileMask);
    click(kNewExport, &BcpTransferLogic::OnNewExportJob);
    click(kNewImport, &BcpTransferLogic::OnNewImportJob);
    click(kUp, &BcpTransferLogic::OnJobUp);
    click(kDown, &BcpTransferLogic::OnJobDown);
    click(kToggle, &BcpTransferLogic::OnToggleJob);
    click(kRemove, &BcpTransferLogic::OnRemoveJob);
    click(kJobOptions, &BcpTransferLogic::OnJobOptions);
    click(kColumns, &BcpTransferLogic::OnColumnAssignments);
    click(kDetails, &BcpTransferLogic::OnJobDetails);
    click(kLoadProfile, &BcpTransferLogic::OnLoadProfile);
    click(kSaveProfile, &BcpTransferLogic::OnSaveProfile);
    connect(start, &QPushButton::clicked, this, &CBcpTransferDialog::accept);
    connect(Button(kClose), &QPushButton::clicked, this, &CBcpTransferDialog::reject);

    connect(tableList, &QListWidget::itemSelectionChanged, this, [this] {
        if (refreshing_) return;
        Do([this] {
            TakeSelection(tableList, true);
            model_->OnSelchangeTables();
        });
    });
    connect(tableList, &QListWidget::itemDoubleClicked, this,
            [this] { Do([this] { model_->OnDblclkTables(); }); });
    connect(fileList, &QListWidget::itemSelectionChanged, this, [this] {
        if (refreshing_) return;
        Do([this] {
            TakeSelection(fileList, false);
            model_->OnSelchangeFiles();
        });
    });
    connect(jobList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (refreshing_) return;
        Do([this, row] { model_->OnSelchangeJobList(row); });
    });
    connect(jobList, &QListWidget::itemDoubleClicked, this,
            [this] { Do([this] { model_->OnJobDetails(); }); });
    connect(databaseCombo, &QComboBox::activated, this, [this](int index) {
        const std::string name = FromQt(databaseCombo->itemText(index));
        Do([this, name] { model_->OnSelchangeDatabase(name); });
    });
    connect(directoryField, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_->SetText(kDirectoryField, FromQt(text)); });
    description->setEnabled(false);
}

template <typename Handler>
void CBcpTransferDialog::Do(Handler handler) {
    if (!model_) return;
    handler();
    Refresh();
}

void CBcpTransferDialog::ShowList(QListWidget* list, const BcpTransferLogic::List& lines) {
    if (list->count() != static_cast<int>(lines.lines.size())) {
        list->clear();
        for (const auto& line : lines.lines) list->addItem(ToQt(line.text));
    } else {
        for (int i = 0; i < list->count(); ++i) {
            const QString text = ToQt(lines.lines[static_cast<std::size_t>(i)].text);
            if (list->item(i)->text() != text) list->item(i)->setText(text);
        }
    }
    QItemSelection selection;
    for (int i = 0; i < list->count(); ++i) {
        if (lines.lines[static_cast<std::size_t>(i)].selected) {
            const QModelIndex index = list->model()->index(i, 0);
            selection.select(index, index);
        }
    }
    list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (lines.caret >= 0 && lines.caret < list->count()) {
        list->selectionModel()->setCurrentIndex(list->model()->index(lines.caret, 0),
                                                QItemSelectionModel::NoUpdate);
    }
}

void CBcpTransferDialog::TakeSelection(QListWidget* list, bool tables) {
    std::vector<int32_t> rows;
    for (const QModelIndex& index : list->selectionModel()->selectedRows()) rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    if (tables)
        model_->SelectTables(rows, list->currentRow());
    else
        model_->SelectFiles(rows, list->currentRow());
}

void CBcpTransferDialog::Refresh() {
    refreshing_ = true;
    for (const auto& [id, widget] : controls_) {
        const BcpTransferLogic::Control& control = model_->GetControl(id);
        widget->setEnabled(control.enabled);
        widget->setHidden(!control.visible);
        if (auto* button = qobject_cast<QPushButton*>(widget))
            button->setText(ToQt(control.text));
        else if (auto* box = qobject_cast<QGroupBox*>(widget))
            box->setTitle(ToQt(control.text));
        else if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && !control.text.empty())
            label->setText(ToQt(control.text));
    }
    description->setEnabled(false);
    const QString directory = ToQt(model_->Text(kDirectoryField));
    if (directoryField->text() != directory) directoryField->setText(directory);
    description->setText(ToQt(model_->Text(kDescription)));
    const QString database = ToQt(model_->Text(kDatabaseCombo));
    const int index = databaseCombo->findText(database, Qt::MatchExactly);
    if (index >= 0) databaseCombo->setCurrentIndex(index);
    ShowList(tableList, model_->Tables());
    ShowList(fileList, model_->Files());
    ShowList(jobList, model_->Jobs());
    const std::vector<int32_t> job = model_->Jobs().Selected();
    if (!job.empty()) jobList->setCurrentRow(job.front(), QItemSelectionModel::NoUpdate);
    refreshing_ = false;
}

void CBcpTransferDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_) return;
    shown_ = true;
    if (model_->Result() != 0) {
        // A backup/restore request without jobs: nothing to show.
        QTimer::singleShot(0, this, [this] { Finish(model_->Result()); });
    } else if (model_->TakePostedColumnAssignments()) {
        QTimer::singleShot(0, this, [this] { Button(kColumns)->click(); });
    }
}

void CBcpTransferDialog::accept() {
    if (!model_->IsEnabled(kStart)) return;
    bool started = false;
    Do([this, &started] { started = model_->OnOK(); });
    if (started) Finish(1);
}

void CBcpTransferDialog::reject() {
    model_->OnCancel();
    Finish(2);
}

void CBcpTransferDialog::Finish(int result) {
    QDialog::done(result);
    if (onClosed) {
        const std::function<void()> closed = std::move(onClosed);
        onClosed = nullptr;
        closed();
    }
    if (!model_->IsBackupRestore()) deleteLater();
}

// --- TransferView -------------------------------------------------------------

int32_t CBcpTransferDialog::TextWidth(const std::string& text) {
    const int hundredChars = DialogUnitsToPixels(tableList, 400);
    if (hundredChars <= 0) return static_cast<int32_t>(text.size()) * 4;
    return tableList->fontMetrics().horizontalAdvance(ToQt(text)) * 400 / hundredChars;
}

OwnerWindow* CBcpTransferDialog::Owner() {
    return owner_.get();
}
HWND CBcpTransferDialog::KeyWindow() {
    return handle_.get();
}
void CBcpTransferDialog::HideForRun() {
    hide();
}

bool CBcpTransferDialog::RunJobDetails(JobDetailsLogic& model) {
    CBcpJobDetailsDialog dialog(model, this);
    return dialog.exec() == QDialog::Accepted;
}

bool CBcpTransferDialog::RunTextOptions(TextJobOptionsLogic& model) {
    CTextJobOptionsDialog dialog(model, this);
    return dialog.exec() == QDialog::Accepted;
}

bool CBcpTransferDialog::RunNativeOptions(NativeJobOptionsLogic& model) {
    CNativeJobOptionsDialog dialog(model, this);
    return dialog.exec() == QDialog::Accepted;
}

void CBcpTransferDialog::RunColumnAssignments(CBcpJob& job) {
    ColumnAssignmentLogic model(job);
    CColumnAssignmentDialog dialog(model, this);
    dialog.exec();
}

bool CBcpTransferDialog::RunTableFilter(TableFilterLogic& model) {
    CBcpTableFilterDialog dialog(model, this);
    return dialog.exec() == QDialog::Accepted;
}

bool CBcpTransferDialog::RunFileMask(FileMaskLogic& model) {
    CBcpFileMaskDialog dialog(model, this);
    return dialog.exec() == QDialog::Accepted;
}

bool CBcpTransferDialog::RunProfileSave(ProfileSaveLogic& model) {
    CBcpProfileSaveDialog dialog(model, this);
    return dialog.exec() == QDialog::Accepted;
}

bool CBcpTransferDialog::RunJobDeletion(JobDeletionLogic& model) {
    CBcpJobDeletionDialog dialog(model, this);
    return dialog.exec() == QDialog::Accepted;
}

ConfirmProfileLoad CBcpTransferDialog::ProfileLoadConfirmation() {
    return ::ProfileLoadConfirmation(this);
}
