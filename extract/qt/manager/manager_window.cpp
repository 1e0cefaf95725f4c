/*
 * A window shows the profile lines held by a toolkit-free model and passes button clicks to that
 * model's handlers. Before a handler runs, the list's selection and caret are copied into the
 * model; afterwards the list is rebuilt from it. The model calls back through the host interface
 * to run dialogs, open an extraction run or close the window. While a handler or a browse is under
 * way, running_ holds off the refresh that otherwise follows each activation. The closed callback
 * tells the owner that the window is going.
 */
#include "extract/qt/manager/manager_window.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "extract/logic/manager/manager_dialogs_logic.h"
#include "extract/logic/manager/profile_files.h"
#include "extract/qt/manager/delta_dialogs.h"
#include "extract/qt/manager/manager_dialogs.h"
#include "foundation/core/file_utils.h"
#include "foundation/qt/dialog_help.h"
#include "foundation/qt/qt_text.h"
#include "foundation/settings/settings_store.h"
#include "ui/field_look.h"
#include "ui/tab_stops.h"
#include "winapi/profile.h"

namespace {

// The path mask last browsed to, kept for the next opening of the window.
constexpr const char* kProfileMaskKey = "ProfileManagerMask";

// The buffer holds 1023 characters and the terminator, so a longer stored mask comes back cut to
// that length.
std::string SavedProfileMask() {
    char buffer[1024];
    GetPrivateProfileStringA(kSectionReverse, kProfileMaskKey, "", buffer, sizeof buffer, kAppProfile);
    return buffer;
}

void SaveProfileMask(const std::string& mask) {
    WritePrivateProfileStringA(kSectionReverse, kProfileMaskKey, mask.c_str(), kAppProfile);
}

}  // namespace

// The model receives this window as its host, while the two callbacks connect it to the
// application. Widgets and connections are set up before the first fill, because filling also
// updates the buttons.
CProfileManagerDialog::CProfileManagerDialog(std::function<ProfileExtractionRun*()> openRun,
                                             std::function<void()> closed, QWidget* parent)
    : QDialog(parent),
      model_(std::make_unique<ProfileManager>(*this, GetWorkingDirectory())),
      openRun_(std::move(openRun)),
      closed_(std::move(closed)) {
    setWindowTitle(QStringLiteral("Release Profile Manager"));
    // Closing destroys the window, so it has to be allocated with new and the owner must drop its
    // pointer when closed_ is called.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    pathMask = new QLineEdit;
    ShowReadOnly(pathMask);
    browse = new QPushButton(QStringLiteral("Bro&wse..."));
    list = new QListWidget;
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const std::vector<int> stops = {100, 166, 220};
    SetTabStops(list, stops);
    // Wide enough for the name, database and date columns and a description.
    list->setMinimumWidth(DialogUnitsToPixels(list, stops.back() + 120));
    edit = new QPushButton(QStringLiteral("&Edit..."));
    rename = new QPushButton(QStringLiteral("&Rename..."));
    remove = new QPushButton(QStringLiteral("De&lete..."));
    import = new QPushButton(QStringLiteral("&Import from File..."));
    delta = new QPushButton(QStringLiteral("Build &Delta Scripts..."));
    start = new QPushButton(QStringLiteral("&Start Extraction(s)..."));
    closeButton = new QPushButton(QStringLiteral("Close"));
    auto* help = new QPushButton(QStringLiteral("Help"));

    auto* top = new QHBoxLayout;
    top->addWidget(pathMask, 1);
    top->addWidget(browse);
    // The headings stand over the columns the list's tab stops make; the
    // first one carries its mnemonic to the list.
    auto* headings = new QHBoxLayout;
    headings->setSpacing(0);
    const char* const titles[] = {"&File Name", "Database", "Date", "Description"};
    int at = 0;
    for (std::size_t i = 0; i < std::size(titles); ++i) {
        auto* heading = new QLabel(ToQt(titles[i]));
        if (i == 0) heading->setBuddy(list);
        if (i < stops.size()) {
            // Each width is the distance between two converted stops, so rounding does not add up
            // across columns. With stops 100, 166 and 220 the headings span 100, 66 and 54 dialog
            // units, and the last one stretches over the rest.
            const int next = DialogUnitsToPixels(list, stops[i]);
            heading->setFixedWidth(next - at);
            at = next;
        }
        headings->addWidget(heading, i < stops.size() ? 0 : 1);
    }
    auto* side = new QVBoxLayout;
    for (QPushButton* b : {edit, rename, remove, import, delta, start}) side->addWidget(b);
    side->addStretch();
    side->addWidget(closeButton);
    side->addWidget(help);
    auto* grid = new QGridLayout(this);
    grid->addLayout(top, 0, 0);
    grid->addLayout(headings, 1, 0);
    grid->addWidget(list, 2, 0);
    grid->addLayout(side, 0, 1, 3, 1);

    AttachHelp(this, help, 201);
    connect(browse, &QPushButton::clicked, this, [this] {
        // The file dialog takes the activation away and gives it back. Without the flag, its
        // closing would refresh the list in the middle of the browse.
        running_ = true;
        const bool chosen = model_->Browse();
        running_ = false;
        if (chosen) {
            SaveProfileMask(model_->PathMask());
            pathMask->setText(ToQt(model_->PathMask()));
            ShowLines();
            list->setFocus();
        }
    });
    connect(edit, &QPushButton::clicked, this, [this] { Run(&ProfileManager::OnEdit); });
    connect(list, &QListWidget::itemDoubleClicked, this, [this] {
        // A double click does not pass through the button, so the button's enabled state is
        // checked here to apply the same rule.
        if (edit->isEnabled()) Run(&ProfileManager::OnEdit);
    });
    connect(rename, &QPushButton::clicked, this, [this] { Run(&ProfileManager::OnRename); });
    connect(remove, &QPushButton::clicked, this, [this] { Run(&ProfileManager::OnDelete); });
    connect(import, &QPushButton::clicked, this, [this] { Run(&ProfileManager::OnImportFromFile); });
    connect(start, &QPushButton::clicked, this, [this] { Run(&ProfileManager::OnStartExtractions); });
    connect(delta, &QPushButton::clicked, this, [this] { Run(&ProfileManager::OnBuildDeltaScripts); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(list, &QListWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    // The application's signal reports focus changes in other windows too; the destructor has to
    // cut this connection early.
    connect(qApp, &QApplication::focusChanged, this, [this] { UpdateDefaultButton(); });

    const std::string saved = SavedProfileMask();
    // A saved mask is used only while its folder still exists. Otherwise the model keeps the mask
    // it was constructed with. This comes before the fill, which reads the model's mask.
    if (!saved.empty() && std::filesystem::is_directory(MaskFolder(saved))) model_->SetPathMask(saved);
    pathMask->setText(ToQt(model_->PathMask()));
    FillProfileList();
}

CProfileManagerDialog::~CProfileManagerDialog() {
    // A visible window is hidden by the base class's destructor, which moves
    // the focus: the focus watch must not reach this half-destroyed window.
    disconnect(qApp, nullptr, this, nullptr);
    // CloseManager() clears closed_ after calling it, so the owner is told once whichever way the
    // window goes.
    if (closed_) closed_();
}

void CProfileManagerDialog::FillProfileList() {
    model_->FillProfileList();
    ShowLines();
}

void CProfileManagerDialog::RefreshProfileList() {
    TakeSelection();
    std::set<std::string> selected;
    for (const ProfileLine& line : model_->Lines()) {
        if (line.selected) selected.insert(line.fileName);
    }
    const int caret = model_->Caret();
    const std::string caretName = caret >= 0 && caret < static_cast<int>(model_->Lines().size())
                                      ? model_->Lines()[caret].fileName
                                      : std::string();
    model_->FillProfileList();
    int caretIndex = -1;
    for (int i = 0; i < static_cast<int>(model_->Lines().size()); ++i) {
        const std::string& name = model_->Lines()[i].fileName;
        if (selected.count(name) != 0) model_->SetSelected(i, true);
        if (name == caretName) caretIndex = i;
    }
    model_->SetCaret(caretIndex);
    ShowLines();
}

void CProfileManagerDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // This event arrives on losing activation as well, hence the isActiveWindow() test. The
    // running_ test keeps the model's lines from being reread under a handler whose dialog has
    // just closed.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !running_) RefreshProfileList();
}

void CProfileManagerDialog::ShowLines() {
    // Clearing and selecting would otherwise signal a selection change, and UpdateButtons() would
    // copy the half-filled list back over the model's selection while the loop is reading it.
    const QSignalBlocker blocker(list);
    list->clear();
    for (const ProfileLine& line : model_->Lines()) {
        auto* item = new QListWidgetItem(ToQt(line.text), list);
        item->setData(Qt::UserRole, line.version);
        item->setSelected(line.selected);
    }
    // NoUpdate moves the caret without touching the selection just restored.
    if (model_->Caret() >= 0) list->setCurrentRow(model_->Caret(), QItemSelectionModel::NoUpdate);
    UpdateButtons();
}

// Row i of the list stands for line i of the model, so this may run only while the two match,
// before the model is refilled or after the list is rebuilt.
void CProfileManagerDialog::TakeSelection() {
    for (int i = 0; i < list->count(); ++i) model_->SetSelected(i, list->item(i)->isSelected());
    model_->SetCaret(list->currentRow());
}

void CProfileManagerDialog::UpdateButtons() {
    // The model decides from its own copy of the selection, so that copy must be current first.
    TakeSelection();
    const ManagerButtons b = model_->Buttons();
    edit->setEnabled(b.edit);
    rename->setEnabled(b.rename);
    remove->setEnabled(b.remove);
    delta->setEnabled(b.delta);
    start->setEnabled(b.start);
}

void CProfileManagerDialog::UpdateDefaultButton() {
    const QWidget* focus = QApplication::focusWidget();
    const ManagerFocus where = focus == pathMask ? ManagerFocus::PathEdit
                               : focus == list   ? ManagerFocus::List
                                                 : ManagerFocus::Other;
    // The model maps the focus to one button id, and at most one of the three comparisons below
    // can be true. Focus in another window counts as Other.
    const int id = ProfileManager::DefaultButton(where);
    browse->setDefault(id == ProfileManager::kBrowseButton);
    edit->setDefault(id == ProfileManager::kEditButton);
    closeButton->setDefault(id == ProfileManager::kCloseButton);
}

void CProfileManagerDialog::Run(void (ProfileManager::*handler)()) {
    TakeSelection();
    // The handler may close the window, and its dialogs run event loops in which the window can be
    // destroyed. The guarded pointer turns null then, and no member may be touched afterwards.
    QPointer<CProfileManagerDialog> self(this);
    running_ = true;
    ((*model_).*handler)();
    if (!self) return;
    running_ = false;
    // After CloseManager() the window is hidden but still exists until its deferred deletion, so
    // there is no list left worth rebuilding.
    if (isVisible()) ShowLines();
}

bool CProfileManagerDialog::RunRename(RenameProfileForm& form) {
    CRenameProfileDialog dialog(form, this);
    return dialog.exec() == QDialog::Accepted;
}

bool CProfileManagerDialog::RunImport(ProfileImportForm& form) {
    CProfileImportDialog dialog(form, this);
    return dialog.exec() == QDialog::Accepted;
}

ProfileExtractionRun* CProfileManagerDialog::OpenExtractionRun() {
    return openRun_ ? openRun_() : nullptr;
}

// The handler that asked for this is still on the stack inside Run(), so deletion is deferred. The
// owner hears of it at once and can open a new window before this one is destroyed.
void CProfileManagerDialog::CloseManager() {
    if (closed_) closed_();
    closed_ = nullptr;
    hide();
    deleteLater();
}
