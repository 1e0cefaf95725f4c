/*
 * Builds the check script dialog and carries its values between the widgets and logic_, which
 * loads the databases and acts on the choices. Read gathers the widgets into one
 * CheckScriptValues, and Show writes such a set back and updates the OK button. The handlers pass
 * what Read returns to logic_, and Browse shows the logic's values again afterwards. While
 * loading_ is set, toggles caused by Show are not reported as the user's changes.
 */
#include "extract/qt/check_script_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/qt/dialog_help.h"
#include "foundation/qt/qt_text.h"

namespace {

// Qt keeps override cursors on a stack, so each set needs its restore. The destructor does that on
// every way out of the handler, exceptions included.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

CCheckScriptDialog::CCheckScriptDialog(CCheckScriptProcess& process, QWidget* parent,
                                       CCheckScriptLogic::SendFile sendFile)
    : QDialog(parent), logic_(process, sendFile) {
    setWindowTitle("Database Check Script Generation");
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* label = new QLabel("&Database", this);
    database_ = new QComboBox(this);
    label->setBuddy(database_);
    top->addWidget(label);
    top->addWidget(database_, 1);
    layout->addLayout(top);

    auto* fileGroup = new QGroupBox("Output &File", this);
    auto* fileRow = new QHBoxLayout(fileGroup);
    path_ = new QLineEdit(fileGroup);
    // Wide enough for a whole path, and so for the dialog's title.
    path_->setMinimumWidth(path_->fontMetrics().averageCharWidth() * 40);
    browse_ = new QPushButton("&Browse...", fileGroup);
    fileRow->addWidget(path_, 1);
    fileRow->addWidget(browse_);
    layout->addWidget(fileGroup);

    send_ = new QCheckBox("&Send File to Querysmith", this);
    // logic_ was given a copy, so the parameter still tells whether a function was passed. An
    // empty one leaves the box disabled.
    send_->setEnabled(static_cast<bool>(sendFile));
    layout->addWidget(send_);

    auto* checkGroup = new QGroupBox(this);
    auto* checkGrid = new QGridLayout(checkGroup);
    // The index is the link between widget and value: the arrays in Read and Show list their
    // fields in this same order, from updateStatistics at 0 to indexAlloc at 4. A change here has
    // to be made there too.
    const char* checkTexts[5] = {"&Update Statistics", "Database &Integrity", "&Pages Allocation",
                                 "&Tables Allocation", "Inde&xes Allocation"};
    for (int i = 0; i < 5; ++i) {
        checks_[i] = new QCheckBox(checkTexts[i], checkGroup);
        checkGrid->addWidget(checks_[i], i, 0);
        connect(checks_[i], &QCheckBox::toggled, this, [this] { ChecksChanged(); });
    }
    // The radio buttons share one parent, and without separate groups Qt would let just one of the
    // five be checked. The id given in addButton is the value stored: "Opti&mized" is mode 1,
    // "&Errors Fixed" is fix 1.
    mode_ = new QButtonGroup(this);
    fix_ = new QButtonGroup(this);
    const char* modeTexts[3] = {"Fu&ll", "Opti&mized", "F&ast"};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(modeTexts[i], checkGroup);
        mode_->addButton(radio, i);
        checkGrid->addWidget(radio, i, 1);
    }
    const char* fixTexts[2] = {"Errors &Not Fixed", "&Errors Fixed"};
    for (int i = 0; i < 2; ++i) {
        auto* radio = new QRadioButton(fixTexts[i], checkGroup);
        fix_->addButton(radio, i);
        checkGrid->addWidget(radio, 3 + i, 1);
    }
    layout->addWidget(checkGroup);

    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton("Help", QDialogButtonBox::HelpRole);
    layout->addWidget(buttons);
    ok_->setDefault(true);
    AttachHelp(this, help, CCheckScriptLogic::kHelpContext);
    connect(ok_, &QPushButton::clicked, this, [this] { Accept(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(browse_, &QPushButton::clicked, this, [this] { Browse(); });

    chooseFile = [this](const std::string& start) {
        QFileDialog box(this, "Save As", ToQt(start), "SQL files (*.sql);;All files (*.*)");
        box.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without an extension gets this one, so "check" comes back as "check.SQL".
        box.setDefaultSuffix("SQL");
        box.selectFile("*.SQL");
        return box.exec() == QDialog::Accepted && !box.selectedFiles().isEmpty()
                   ? FromQt(box.selectedFiles().first())
                   : std::string();
    };

    // The check boxes are already connected, so Show would fire ChecksChanged with the widgets
    // half filled. The database box is connected after it has been filled, so that the first
    // selection does not call ChangeDatabase.
    loading_ = true;
    const int32_t selected = logic_.LoadDatabases();
    for (const std::string& name : logic_.Databases()) database_->addItem(ToQt(name));
    if (selected >= 0) database_->setCurrentIndex(selected);
    Show(logic_.Values());
    loading_ = false;
    connect(database_, &QComboBox::currentIndexChanged, this, [this] { DatabaseChanged(); });
}

CheckScriptValues CCheckScriptDialog::Read() const {
    CheckScriptValues v;
    v.database = FromQt(database_->currentText());
    v.outputPath = FromQt(path_->text());
    v.sendFile = send_->isChecked() ? 1 : 0;
    int32_t* fields[5] = {&v.updateStatistics, &v.checkDb, &v.checkAlloc, &v.tableAlloc, &v.indexAlloc};
    for (int i = 0; i < 5; ++i) *fields[i] = checks_[i]->isChecked() ? 1 : 0;
    // checkedId is -1 when no button of the group is checked; the values then fall back to mode 1
    // and fix 0.
    v.mode = mode_->checkedId() < 0 ? 1 : mode_->checkedId();
    v.fix = fix_->checkedId() < 0 ? 0 : fix_->checkedId();
    return v;
}

// Leaves the database box and the send box as they are. A mode or fix without a button of that id
// leaves its group unchanged.
void CCheckScriptDialog::Show(const CheckScriptValues& v) {
    path_->setText(ToQt(v.outputPath));
    const int32_t fields[5] = {v.updateStatistics, v.checkDb, v.checkAlloc, v.tableAlloc, v.indexAlloc};
    for (int i = 0; i < 5; ++i) checks_[i]->setChecked(fields[i] != 0);
    if (QAbstractButton* b = mode_->button(v.mode)) b->setChecked(true);
    if (QAbstractButton* b = fix_->button(v.fix)) b->setChecked(true);
    ok_->setEnabled(CCheckScriptLogic::OkEnabled(v));
}

// Runs for the five check boxes. The path, the mode and the fix have no handler of their own and
// reach the logic with the next Read.
void CCheckScriptDialog::ChecksChanged() {
    if (loading_) return;
    const CheckScriptValues v = Read();
    logic_.Take(v);
    ok_->setEnabled(CCheckScriptLogic::OkEnabled(v));
}

void CCheckScriptDialog::DatabaseChanged() {
    WaitCursor wait;
    logic_.ChangeDatabase(Read());
}

void CCheckScriptDialog::Browse() {
    const CheckScriptValues v = Read();
    logic_.Take(v);
    path_->setFocus();
    path_->selectAll();
    const std::string chosen = chooseFile ? chooseFile(v.outputPath) : std::string();
    // An empty answer means cancelled: the path stays, though the logic has already taken the
    // other values.
    if (chosen.empty()) return;
    logic_.Browsed(v, chosen);
    loading_ = true;
    Show(logic_.Values());
    loading_ = false;
    path_->selectAll();
}

void CCheckScriptDialog::Accept() {
    WaitCursor wait;
    logic_.Ok(Read());  // the dialog stays open; Cancel closes it
}
