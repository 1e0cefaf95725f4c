/*
 * Builds the modeless settings window and keeps its widgets in step with the page copies held by
 * COptionsSheetLogic. The constructor creates the tabs, then the Build functions fill them; an
 * edit typically stores a value in the copy and calls Changed. Changed tells the logic which
 * control moved and runs RefreshStates, which replays the closures in refreshers_ to bring widgets
 * and the Apply button in line. Numeric fields differ: ApplyAll reads and range-checks their text
 * before the logic writes the copies back.
 */
#include "app/qt/options_sheet.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "foundation/commands/help_service.h"
#include "foundation/core/app_message.h"
#include "foundation/qt/dialog_help.h"
#include "foundation/qt/qt_text.h"
#include "winapi/prompt.h"

namespace {

// Set by OpenAtPage and cleared by the destructor, so a sheet built directly through the
// constructor is not found here. The pointer does not own the sheet; WA_DeleteOnClose does the
// deleting.
COptionsSheet* g_sheet = nullptr;

// Makes the object name that Control() searches for, so both must format the number alike. Numbers
// repeat between pages (223 is on Connection and on Script Extraction), which is why lookups and
// Changed also take the page.
QString Id(int32_t id) {
    return QString::number(id);
}

}  // namespace

COptionsSheet::COptionsSheet(AppSettings& settings, ServerLister servers)
    : QDialog(nullptr), logic_(std::make_unique<COptionsSheetLogic>(settings)) {
    setWindowTitle(kApplicationTitle);
    setModal(false);
    // Without a parent the sheet would count as a main window of its own and
    // keep the program running after the main window closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    tabs_ = new QTabWidget(this);
    // Every tab shows its whole caption: the sheet grows to the tabs' width
    // rather than scrolling or eliding them.
    tabs_->setUsesScrollButtons(false);
    tabs_->setElideMode(Qt::ElideNone);
    // The pages must exist before the Build functions run, as those look theirs up in pages_. Tab
    // index and page number are the same value, so currentIndex() can go straight to
    // options::Page.
    for (int32_t i = 0; i < options::kPageCount; ++i) {
        pages_[static_cast<std::size_t>(i)] = new QWidget(tabs_);
        tabs_->addTab(pages_[static_cast<std::size_t>(i)], options::Page(i).caption);
    }
    BuildConnectionPage(std::move(servers));
    BuildScriptExtractionPage();
    BuildBcpTransferPage();
    BuildPvcsPage();
    BuildGeneralPage();

    ok_ = new QPushButton("OK", this);
    ok_->setDefault(true);
    cancel_ = new QPushButton("Cancel", this);
    apply_ = new QPushButton("&Apply", this);
    apply_->setEnabled(false);
    help_ = new QPushButton("Help", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {ok_, cancel_, apply_, help_}) {
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);

    QObject::connect(ok_, &QPushButton::clicked, this, [this] {
        if (ApplyAll()) {
            accept();
        }
    });
    QObject::connect(cancel_, &QPushButton::clicked, this, &COptionsSheet::reject);
    QObject::connect(apply_, &QPushButton::clicked, this, [this] { ApplyAll(); });
    // The Help button opens the active page's topic (the PVCS page has
    // none); F1 the topic the page itself carries.
    QObject::connect(help_, &QPushButton::clicked, this,
                     [this] { OpenHelp(options::Page(tabs_->currentIndex()).helpButtonContext); });
    AttachHelp(this, nullptr, [this] { return options::Page(tabs_->currentIndex()).helpKeyContext; });
    // Comes last because it runs the closures registered by the Build functions and sets apply_.
    // It gives the dependent controls their first enabled state.
    RefreshStates();
}

COptionsSheet::~COptionsSheet() {
    if (g_sheet == this) {
        g_sheet = nullptr;
    }
}

COptionsSheet* COptionsSheet::Current() {
    return g_sheet;
}

// The settings and servers are used only when a sheet is created; an existing one keeps those it
// was built with. A page outside 0 to kPageCount - 1, such as -1, leaves the current tab as it is.
COptionsSheet* COptionsSheet::OpenAtPage(AppSettings& settings, ServerLister servers, int32_t page) {
    if (g_sheet == nullptr) {
        g_sheet = new COptionsSheet(settings, std::move(servers));
        g_sheet->setAttribute(Qt::WA_DeleteOnClose);
        g_sheet->show();
    } else if (g_sheet->isVisible()) {
        g_sheet->raise();
        g_sheet->activateWindow();
    } else {
        g_sheet->show();
    }
    if (page >= 0 && page < options::kPageCount) {
        g_sheet->tabs_->setCurrentIndex(page);
    }
    return g_sheet;
}

void COptionsSheet::reject() {
    QDialog::reject();
}

// Handlers that store a value must do so before calling this, because the refresh at the end
// writes the copies into the widgets and would bring the old value back.
void COptionsSheet::Changed(int32_t page, int32_t control) {
    // Setting a check box or radio during a refresh emits its toggled signal at once. Without this
    // return the signal would count as an edit and start a refresh inside the running one.
    if (refreshing_) {
        return;
    }
    logic_->ControlChanged(page, control);
    RefreshStates();
}

void COptionsSheet::RefreshStates() {
    refreshing_ = true;
    for (const auto& refresh : refreshers_) {
        refresh();
    }
    refreshing_ = false;
    if (apply_ != nullptr) {
        apply_->setEnabled(logic_->AnyModified());
    }
}

// Checks the three numbers in the listed order and stops at the first refusal. If the preview size
// is refused, the tab stops have already passed SetNumber, the error threshold has not been looked
// at and logic_->Apply() has not run.
bool COptionsSheet::ApplyAll() {
    for (options::NumberField field : {options::NumberField::TabStops, options::NumberField::FilePreviewSize,
                                       options::NumberField::ErrorThreshold}) {
        const options::NumberRange range = options::Range(field);
        QLineEdit* edit = Control<QLineEdit>(range.page, range.control);
        if (edit != nullptr && !logic_->SetNumber(field, FromQt(edit->text()))) {
            // The tab is switched first so that the refused field can be seen behind the message.
            // Focus and selection follow once the box has returned, since it holds the focus while
            // open.
            tabs_->setCurrentIndex(range.page);
            AppMessageBox(COptionsSheetLogic::RangeMessage(field), MB_OK | MB_ICONEXCLAMATION);
            edit->setFocus();
            edit->selectAll();
            return false;
        }
    }
    logic_->Apply();
    RefreshStates();
    return true;
}

// --- building blocks ----------------------------------------------------------

namespace {

// Creates controls for one page and ties them to fields. It lives only as long as a Build function
// runs, so handlers copy index and changed out of it; refreshers refers to the sheet's own list.
struct PageBuilder {
    QWidget* page;
    int32_t index;
    std::function<void(int32_t, int32_t)> changed;
    std::vector<std::function<void()>>& refreshers;

    // The handler and the refresher keep a reference to the field itself, so it must lie in the
    // logic's copies and not in a local. Any nonzero value shows as checked, but a click stores 1
    // or 0: a field holding 2 appears checked, becomes 0 when cleared and 1 when checked again.
    QCheckBox* Check(int32_t id, const char* text, int32_t& field) {
        auto* box = new QCheckBox(text, page);
        box->setObjectName(Id(id));
        // Set before the signal is connected, so the starting value is not reported as an edit.
        box->setChecked(field != 0);
        QObject::connect(box, &QCheckBox::toggled, page, [&field, id, i = index, c = changed](bool on) {
            field = on ? 1 : 0;
            c(i, id);
        });
        refreshers.push_back([box, &field] { box->setChecked(field != 0); });
        return box;
    }

    // Radio buttons giving `field` the value of their position.
    QWidget* Radios(std::initializer_list<std::pair<int32_t, const char*>> buttons, int32_t& field,
                    const char* title = nullptr) {
        QWidget* holder =
            title != nullptr ? static_cast<QWidget*>(new QGroupBox(title, page)) : new QWidget(page);
        auto* layout = new QVBoxLayout(holder);
        if (title == nullptr) {
            layout->setContentsMargins(0, 0, 0, 0);
        }
        auto* group = new QButtonGroup(holder);
        int32_t position = 0;
        for (const auto& [id, text] : buttons) {
            auto* radio = new QRadioButton(text, holder);
            radio->setObjectName(Id(id));
            group->addButton(radio, position);
            layout->addWidget(radio);
            ++position;
        }
        // A value without a matching position, such as 2 in a group of two, finds no button:
        // nothing is checked and the field keeps its value until the user picks one.
        if (QAbstractButton* chosen = group->button(field)) {
            chosen->setChecked(true);
        }
        QObject::connect(group, &QButtonGroup::idToggled, holder,
                         [group, &field, i = index, c = changed](int value, bool on) {
                             // A switch emits this for the button going off and for the one going
                             // on, and only the latter counts. Moving procedureOrder from control
                             // 212 to 230 gives (0, false), which is ignored, and (1, true), which
                             // stores 1 and reports 230.
                             if (on) {
                                 field = value;
                                 c(i, group->button(value)->objectName().toInt());
                             }
                         });
        refreshers.push_back([group, &field] {
            if (QAbstractButton* chosen = group->button(field)) {
                chosen->setChecked(true);
            }
        });
        return holder;
    }

    // Binds no field and registers no refresher: typing only reports a change, and the text stays
    // as typed until ApplyAll reads it.
    QLineEdit* Number(int32_t id, int32_t value) {
        auto* edit = new QLineEdit(QString::number(value), page);
        edit->setObjectName(Id(id));
        edit->setMaximumWidth(60);
        QObject::connect(edit, &QLineEdit::textEdited, page, [i = index, id, c = changed] { c(i, id); });
        return edit;
    }
};

}  // namespace

void COptionsSheet::BuildConnectionPage(ServerLister servers) {
    AppSettings& v = logic_->Values();
    QWidget* page = pages_[options::kConnection];
    auto changed = [this](int32_t p, int32_t c) { Changed(p, c); };
    PageBuilder b{page, options::kConnection, changed, refreshers_};

    // Radios does not fit this pair, because a choice has to run ChooseLastParameters or
    // ChooseFollowingOnes instead of storing a position. A useSpecific of 1 selects the second
    // button, any other value the first.
    auto* last = new QRadioButton("Open Connection with the &Last Parameters", page);
    last->setObjectName(Id(187));
    auto* following = new QRadioButton("Open with the &Following Ones", page);
    following->setObjectName(Id(224));
    auto* radios = new QButtonGroup(page);
    radios->addButton(last, 0);
    radios->addButton(following, 1);
    (v.useSpecific == 1 ? following : last)->setChecked(true);

    auto* group = new QGroupBox(page);
    group->setObjectName(Id(226));
    auto* form = new QGridLayout(group);
    auto* serverLabel = new QLabel("&Server", group);
    serverLabel->setObjectName(Id(227));
    auto* server = new QComboBox(group);
    server->setObjectName(Id(102));
    server->setEditable(true);
    // Calling an empty ServerLister would throw. Without a list the combo is still editable, so a
    // name can be typed.
    if (servers) {
        for (const std::string& name : servers()) {
            server->addItem(ToQt(name));
        }
    }
    // Follows the filling of the list, because the first item added to an empty combo becomes the
    // current one.
    server->setCurrentText(ToQt(v.serverName));
    serverLabel->setBuddy(server);
    auto* userLabel = new QLabel("&User Name", group);
    userLabel->setObjectName(Id(228));
    auto* user = new QLineEdit(ToQt(v.userLogin), group);
    user->setObjectName(Id(103));
    userLabel->setBuddy(user);
    auto* passwordLabel = new QLabel("&Password", group);
    passwordLabel->setObjectName(Id(229));
    auto* password = new QLineEdit(ToQt(v.password), group);
    password->setObjectName(Id(104));
    password->setEchoMode(QLineEdit::Password);
    passwordLabel->setBuddy(password);
    form->addWidget(serverLabel, 0, 0);
    form->addWidget(server, 0, 1);
    form->addWidget(userLabel, 1, 0);
    form->addWidget(user, 1, 1);
    form->addWidget(passwordLabel, 2, 0);
    form->addWidget(password, 2, 1);
    QCheckBox* save = b.Check(223, "Save &Encrypted Password in Configuration", v.savePassword);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(last);
    layout->addWidget(following);
    layout->addWidget(group);
    layout->addWidget(save);
    layout->addStretch(1);

    // The logic alters the copies first and Changed follows, so its refresh shows the outcome in
    // the fields. The refreshing_ test keeps the refresher's own setChecked from running the
    // choice again.
    QObject::connect(radios, &QButtonGroup::idToggled, page, [this](int id, bool on) {
        if (!on || refreshing_) {
            return;
        }
        if (id == 0) {
            logic_->ChooseLastParameters();
        } else {
            logic_->ChooseFollowingOnes();
        }
        Changed(options::kConnection, id == 0 ? 187 : 224);
    });
    // A second handler on the same box. The one from Check was connected earlier, so it has
    // already stored savePassword and reported control 223; after SetSavePassword a refresh is
    // enough.
    QObject::connect(save, &QCheckBox::toggled, page, [this](bool on) {
        if (!refreshing_) {
            logic_->SetSavePassword(on);
            RefreshStates();
        }
    });
    // currentTextChanged also fires for changes made by code, so it needs the refreshing_ test.
    // The two line edits below use textEdited, which setText does not emit.
    QObject::connect(server, &QComboBox::currentTextChanged, page, [this](const QString& text) {
        if (!refreshing_) {
            logic_->Values().serverName = FromQt(text);
            Changed(options::kConnection, 102);
        }
    });
    QObject::connect(user, &QLineEdit::textEdited, page, [this](const QString& text) {
        logic_->Values().userLogin = FromQt(text);
        Changed(options::kConnection, 103);
    });
    QObject::connect(password, &QLineEdit::textEdited, page, [this](const QString& text) {
        logic_->Values().password = FromQt(text);
        Changed(options::kConnection, 104);
    });
    refreshers_.push_back(
        [this, last, following, group, serverLabel, server, userLabel, user, passwordLabel, password] {
            const AppSettings& values = logic_->Values();
            (values.useSpecific == 1 ? following : last)->setChecked(true);
            const bool fields = logic_->ConnectionFieldsEnabled();
            for (QWidget* w : std::initializer_list<QWidget*>{group, serverLabel, server, userLabel, user}) {
                w->setEnabled(fields);
            }
            // Being children of the group, the password widgets stay disabled while the group is,
            // whatever PasswordEnabled returns.
            passwordLabel->setEnabled(logic_->PasswordEnabled());
            password->setEnabled(logic_->PasswordEnabled());
            // Each text is rewritten only when it differs. This runs after every keystroke, and
            // setText would move the cursor to the end, so a letter typed in the middle of a name
            // would throw the cursor behind the last one.
            if (server->currentText() != ToQt(values.serverName)) {
                server->setCurrentText(ToQt(values.serverName));
            }
            if (user->text() != ToQt(values.userLogin)) {
                user->setText(ToQt(values.userLogin));
            }
            if (password->text() != ToQt(values.password)) {
                password->setText(ToQt(values.password));
            }
        });
}

void COptionsSheet::BuildScriptExtractionPage() {
    ReverseProcessSettings& r = logic_->Values().reverse;
    QWidget* page = pages_[options::kScriptExtraction];
    PageBuilder b{page, options::kScriptExtraction, [this](int32_t p, int32_t c) { Changed(p, c); },
                  refreshers_};
    auto* layout = new QVBoxLayout(page);
    // The stored value is the position in the list, not the control number: procedureOrder 0 is
    // control 212 and 1 is 230. Reordering the entries would change the meaning of stored
    // settings.
    layout->addWidget(
        b.Radios({{212, "Parse and &Reorder Objects (views/procs)"}, {230, "Output Objects &Alphabetically"}},
                 r.procedureOrder));
    layout->addWidget(b.Check(222, "Insert Pre/Post &Code Statements", r.insertPrePost));
    layout->addWidget(b.Check(231, "Prompt before &Overwriting Scripts", r.promptOverwrites));
    layout->addWidget(b.Check(216, "Warn before Cancelling Object &Selections", r.showWarnings));
    layout->addWidget(b.Check(232, "Check for &Dropped Objects on Profile Load", r.profileDropList));
    QCheckBox* reorderInfo = b.Check(215, "Display Object Reordering &Information", r.showReorderFailure);
    layout->addWidget(reorderInfo);
    layout->addWidget(b.Check(233, "Display a &Global Progress Indicator", r.globalScale));
    layout->addWidget(b.Check(223, "Script Auto-&Execution (using Querysmith)", r.executeScripts));
    layout->addWidget(b.Check(315, "Display Da&te", r.showObjectDate));
    layout->addWidget(b.Check(314, "Display Ow&ner", r.showObjectOwner));
    layout->addWidget(b.Check(357, "Recreate &FK Constraints after Table Drops", r.recreateFK));
    layout->addWidget(b.Check(358, "Generate Error-Tracking &Print Statements", r.genPrint));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(b.Radios({{234, "DOS / &Windows"}, {217, "&UNIX"}}, r.scriptFormat));
    auto* tabLabel = new QLabel("Ta&b Stops", page);
    QLineEdit* tabs = b.Number(218, r.tabStops);
    tabLabel->setBuddy(tabs);
    bottom->addWidget(tabLabel);
    bottom->addWidget(tabs);
    bottom->addStretch(1);
    layout->addLayout(bottom);
    refreshers_.push_back([this, reorderInfo] { reorderInfo->setEnabled(logic_->ReorderInfoEnabled()); });
}

void COptionsSheet::BuildBcpTransferPage() {
    BcpTransferSettings& t = logic_->Values().bcp;
    QWidget* page = pages_[options::kBcpTransfer];
    PageBuilder b{page, options::kBcpTransfer, [this](int32_t p, int32_t c) { Changed(p, c); }, refreshers_};
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(b.Radios({{360, "On-Demand (on Table Selection)"},
                                {361, "Automatic, Using Actual Value"},
                                {362, "Automatic, Using Fast Estimation"}},
                               t.calculateRowCount));
    auto* preview = new QHBoxLayout;
    auto* previewLabel = new QLabel("Size of File &Previews:", page);
    QLineEdit* size = b.Number(259, t.filePreviewSize);
    previewLabel->setBuddy(size);
    preview->addWidget(previewLabel);
    preview->addWidget(size);
    preview->addWidget(new QLabel("Line(s)", page));
    preview->addStretch(1);
    layout->addLayout(preview);
    layout->addWidget(b.Check(363, "Prompt for Export Jobs with Empty Tables", t.promptEmtyTables));
    layout->addWidget(b.Check(235, "Prompt for &Filename on New Job Creation", t.promptNewFile));
    layout->addWidget(b.Check(234, "Display &Details on New Job Creation", t.newJobDetails));
    layout->addWidget(b.Check(232, "&Truncate Tables before BCP Imports", t.promptTableDumps));
    layout->addWidget(b.Check(231, "Prompt before &Overwriting Data Files", t.promptOverwrites));
    layout->addWidget(b.Check(254, "Perform Local Data &Conversion (on Import)", t.useInternalConvert));
    layout->addWidget(b.Check(233, "Display a &Global Progress Indicator", t.globalScale));
    // A defaultFormat of 0 is native and 1 is text; the numbers 1028 and 1010 only identify the
    // buttons.
    layout->addWidget(b.Radios({{1028, "&Native Format"}, {1010, "Te&xt Format"}}, t.defaultFormat));
    layout->addStretch(1);
}

void COptionsSheet::BuildPvcsPage() {
    PvcsOptionSettings& p = logic_->Values().pvcsOptions;
    QWidget* page = pages_[options::kPvcs];
    PageBuilder b{page, options::kPvcs, [this](int32_t pg, int32_t c) { Changed(pg, c); }, refreshers_};
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(b.Radios({{344, "&Add Revision in Existing Archives"}, {345, "&Create New Archives"}},
                               p.createNewArchives));
    QCheckBox* prompt = b.Check(346, "Prompt before &Overwriting Existing Archives", p.promptArchives);
    layout->addWidget(prompt);
    layout->addWidget(b.Check(354, "&Delete Workfiles after Build from Archives", p.deleteWorkfiles));
    layout->addStretch(1);
    // Evaluated at every refresh, so after an edit on any page. Only the enabled state follows the
    // logic; promptArchives keeps its value while the box is disabled.
    refreshers_.push_back([this, prompt] { prompt->setEnabled(logic_->PromptArchivesEnabled()); });
}

void COptionsSheet::BuildGeneralPage() {
    AppSettings& v = logic_->Values();
    QWidget* page = pages_[options::kGeneral];
    PageBuilder b{page, options::kGeneral, [this](int32_t p, int32_t c) { Changed(p, c); }, refreshers_};
    auto* layout = new QVBoxLayout(page);

    auto* editorRow = new QHBoxLayout;
    auto* editorLabel = new QLabel("&External Editor", page);
    auto* editor = new QLineEdit(ToQt(v.externalEditor), page);
    editor->setObjectName(Id(235));
    editorLabel->setBuddy(editor);
    auto* browse = new QPushButton("&Browse...", page);
    browse->setObjectName(Id(197));
    editorRow->addWidget(editorLabel);
    editorRow->addWidget(editor, 1);
    editorRow->addWidget(browse);
    layout->addLayout(editorRow);
    // No refresher writes this field back, so code that changes externalEditor elsewhere must also
    // set the text, as the browse handler does.
    QObject::connect(editor, &QLineEdit::textEdited, page, [this](const QString& text) {
        logic_->Values().externalEditor = FromQt(text);
        Changed(options::kGeneral, 235);
    });
    // Browse moves the focus to the editor field and opens the file dialog
    // a moment later.
    QObject::connect(browse, &QPushButton::clicked, page, [this, editor] {
        editor->setFocus();
        QPointer<QLineEdit> target(editor);
        // With the sheet as the timer's context, destroying it within the 200 ms cancels the call;
        // target reads as null once the field is gone.
        QTimer::singleShot(200, this, [this, target] {
            if (target && logic_->BrowseExternalEditor()) {
                // setText does not emit textEdited, so Changed is not called here and
                // RefreshStates alone brings the Apply button up to date.
                target->setText(ToQt(logic_->Values().externalEditor));
                RefreshStates();
            }
        });
    });

    layout->addWidget(
        b.Radios({{211, "Displayed as &Minimized Window"}, {188, "Displayed as &Normal Window"}},
                 v.messageWindow, "Messages Window"));
    auto* thresholdRow = new QHBoxLayout;
    auto* thresholdLabel = new QLabel("&Pop-up Threshold on SQL-Server Errors", page);
    QLineEdit* threshold = b.Number(236, v.errorThreshold);
    thresholdLabel->setBuddy(threshold);
    thresholdRow->addWidget(thresholdLabel);
    thresholdRow->addWidget(threshold);
    thresholdRow->addStretch(1);
    layout->addLayout(thresholdRow);
    layout->addWidget(b.Check(213, "Display &Toolbar Tips", v.toolTips));
    // Kept in the settings for the profile files, but dialogs here are drawn
    // by the desktop's style whatever it holds.
    QCheckBox* dialog3D = b.Check(214, "Display &Dialog Boxes in 3D (using CTL3D)", v.dialog3D);
    // The box is still bound to dialog3D, so a refresh shows its value, but it takes no clicks and
    // no refresher enables it again.
    dialog3D->setEnabled(false);
    dialog3D->setToolTip(
        QStringLiteral("Has no effect on this system: dialog boxes follow the desktop's style. "
                       "The setting is kept in the settings file."));
    layout->addWidget(dialog3D);
    layout->addWidget(b.Radios(
        {{212, "Handled as Long File Names (255 characters)"}, {189, "Limited to 8.3 Naming Convention"}},
        v.useNames83, "File Names"));
    layout->addStretch(1);
}
