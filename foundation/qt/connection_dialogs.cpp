#include "foundation/qt/connection_dialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "foundation/commands/command_ids.h"
#include "foundation/commands/connection_dialog_logic.h"
#include "foundation/connection/connectivity_layer.h"
#include "foundation/connection/server_connection.h"
#include "foundation/core/app_message.h"
#include "foundation/qt/app_dialogs.h"
#include "foundation/qt/dialog_help.h"
#include "foundation/qt/qt_text.h"
#include "winapi/prompt.h"

const char* const kUnusableDatabaseMessage =
    "The selected database is unusable.\n\nPlease check your selection and ensure you have\nproper access "
    "rights on the "
    "database.";

namespace {

constexpr int32_t kDefaultLoginTimeout = 30;

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* b : buttons) {
        row->addWidget(b);
    }
    return row;
}

}  // namespace

void QtTextList::ResetContent() {
    if (combo_ != nullptr) combo_->clear();
    if (list_ != nullptr) list_->clear();
}

void QtTextList::AddString(const std::string& text) {
    if (combo_ != nullptr) combo_->addItem(ToQt(text));
    if (list_ != nullptr) list_->addItem(ToQt(text));
}

std::vector<std::string> ListServers() {
    std::vector<std::string> names;
    VectorTextList list(names);
    FillServerCombo(list);
    return names;
}

// --- CConnectionDialog ------------------------------------------------------

CConnectionDialog::CConnectionDialog(CServerConnection& connection, QWidget* parent)
    : QDialog(parent), connection_(connection) {
    setWindowTitle("SQL Server Connection");
    server_ = new QComboBox(this);
    server_->setObjectName("102");
    server_->setEditable(true);
    user_ = new QLineEdit(ToQt(connection.GetUser()), this);
    user_->setObjectName("103");
    password_ = new QLineEdit(ToQt(connection.GetPassword()), this);
    password_->setObjectName("104");
    password_->setEchoMode(QLineEdit::Password);
    const CConnectivityLayer* layer = TheConnectivityLayer();
    timeout_ =
        new QLineEdit(QString::number(layer != nullptr ? layer->loginTimeout : kDefaultLoginTimeout), this);
    timeout_->setObjectName("105");
    timeout_->setMaximumWidth(60);

    auto* form = new QGridLayout;
    const auto row = [&](int r, const char* text, QWidget* field, QWidget* after = nullptr) {
        auto* label = new QLabel(text, this);
        label->setBuddy(field);
        form->addWidget(label, r, 0);
        form->addWidget(field, r, 1);
        if (after != nullptr) {
            form->addWidget(after, r, 2);
        }
    };
    row(0, "&Server", server_);
    row(1, "&User Name", user_);
    row(2, "&Password", password_);
    row(3, "&Login time-out", timeout_, new QLabel("sec.", this));

    ok_ = new QPushButton("OK", this);
    ok_->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    help_ = new QPushButton("&Help", this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(ButtonRow({ok_, cancel, help_}));

    // The servers the library lists; the connection's own when listed,
    // else the first. With none listed the combo stays empty.
    const std::vector<std::string> servers = ListServers();
    for (const std::string& name : servers) {
        server_->addItem(ToQt(name));
    }
    const int32_t initial = InitialServerIndex(servers, connection.GetServer());
    if (initial >= 0) {
        server_->setCurrentIndex(initial);
    } else {
        server_->setEditText(ToQt(connection.GetServer()));
    }
    ok_->setEnabled(ConnectionOkEnabled(FromQt(user_->text())));

    QObject::connect(user_, &QLineEdit::textChanged, this,
                     [this](const QString& text) { ok_->setEnabled(ConnectionOkEnabled(FromQt(text))); });
    QObject::connect(ok_, &QPushButton::clicked, this, &CConnectionDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    AttachHelp(this, help_, kHelpContext);
    CentreOver(this, parent);
}

void CConnectionDialog::accept() {
    if (!ok_->isEnabled()) {
        return;
    }
    const std::optional<int32_t> timeout =
        ParseIntInRange(FromQt(timeout_->text()), kLoginTimeoutMin, kLoginTimeoutMax);
    if (!timeout) {
        AppMessageBox(IntRangeMessage(kLoginTimeoutMin, kLoginTimeoutMax), MB_OK | MB_ICONEXCLAMATION);
        timeout_->setFocus();
        timeout_->selectAll();
        return;
    }
    connection_.SetServer(FromQt(server_->currentText().trimmed()));
    connection_.SetUser(FromQt(user_->text()));
    connection_.SetPassword(FromQt(password_->text()));
    if (CConnectivityLayer* layer = TheConnectivityLayer()) {
        layer->loginTimeout = *timeout;
    }
    // A failed login has told the user why; the dialog stays for another try.
    if (connection_.Connect() == 1) {
        QDialog::accept();
    }
}

// --- CConnectionManagerDialog ------------------------------------------------

namespace {

std::vector<ConnectionLine> LinesOf(const std::vector<CServerConnection*>& roots) {
    std::vector<ConnectionLine> lines;
    for (const CServerConnection* c : roots) {
        lines.push_back({c->GetUser(), c->GetServer(), c->GetStatus(), c->GetChildCount()});
    }
    return lines;
}

int32_t IndexOf(const std::vector<CServerConnection*>& roots, const CServerConnection* connection) {
    for (std::size_t i = 0; i < roots.size(); ++i) {
        if (roots[i] == connection) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

}  // namespace

CConnectionManagerDialog::CConnectionManagerDialog(const std::vector<CServerConnection*>& roots,
                                                   CServerConnection* preselect, QWidget* parent)
    : QDialog(parent), roots_(roots), logic_(LinesOf(roots), IndexOf(roots, preselect)) {
    setWindowTitle("Connection Manager");
    auto* caption = new QLabel("Existing &Connections", this);
    list_ = new QTreeWidget(this);
    list_->setObjectName("150");
    caption->setBuddy(list_);
    // One line per root connection; its tab-separated parts are the columns
    // (tab stops at 90 and 140 dialog units).
    list_->setColumnCount(3);
    list_->setHeaderHidden(true);
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    const int charWidth = fontMetrics().averageCharWidth();  // four horizontal dialog units
    list_->setColumnWidth(0, kManagerTabStops[0] * charWidth / 4);
    list_->setColumnWidth(1, (kManagerTabStops[1] - kManagerTabStops[0]) * charWidth / 4);
    for (const std::string& text : logic_.Texts()) {
        auto* item = new QTreeWidgetItem(list_, ToQt(text).split('\t'));
        item->setData(0, Qt::UserRole, ToQt(text));
    }

    ok_ = new QPushButton("OK", this);
    ok_->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    new_ = new QPushButton("&New...", this);
    delete_ = new QPushButton("&Delete", this);
    auto* help = new QPushButton("&Help", this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(list_);
    layout->addLayout(ButtonRow({ok_, cancel, new_, delete_, help}));

    if (logic_.Selection() >= 0) {
        list_->setCurrentItem(list_->topLevelItem(logic_.Selection()));
    }
    SelectionChanged();

    QObject::connect(list_, &QTreeWidget::currentItemChanged, this, [this] {
        logic_.Select(list_->indexOfTopLevelItem(list_->currentItem()));
        SelectionChanged();
    });
    QObject::connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });
    QObject::connect(ok_, &QPushButton::clicked, this, &CConnectionManagerDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    QObject::connect(new_, &QPushButton::clicked, this, [this] { done(cmd::kManagerNew); });
    // "&Delete" does nothing.
    AttachHelp(this, help, kHelpContext);
    CentreOver(this, parent);
}

void CConnectionManagerDialog::SelectionChanged() {
    ok_->setEnabled(logic_.OkEnabled());
    delete_->setEnabled(logic_.DeleteEnabled());
}

void CConnectionManagerDialog::accept() {
    if (logic_.Accept()) {
        QDialog::accept();
    }
}

CServerConnection* CConnectionManagerDialog::GetChosen() const {
    const int32_t index = logic_.Selection();
    return index >= 0 ? roots_[static_cast<std::size_t>(index)] : nullptr;
}

// --- CTargetDatabaseDialog ---------------------------------------------------

CTargetDatabaseDialog::CTargetDatabaseDialog(CServerConnection& connection, const std::string& proposed,
                                             QWidget* parent)
    : QDialog(parent), connection_(connection) {
    setWindowTitle("Target Database");
    auto* text =
        new QLabel("Please select a target database for the execution of the script selection.", this);
    text->setWordWrap(true);
    list_ = new QListWidget(this);
    list_->setObjectName("316");
    auto* ok = new QPushButton("OK", this);
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(list_);
    layout->addLayout(ButtonRow({ok, cancel}));

    QtTextList fill(list_);
    connection.FillDatabaseList(fill);
    QList<QListWidgetItem*> found;
    for (const std::string& name : {proposed, connection.GetDatabase()}) {
        if (!name.empty() && found.isEmpty()) {
            found = list_->findItems(ToQt(name), Qt::MatchExactly);
        }
    }
    if (!found.isEmpty()) {
        list_->setCurrentItem(found.first());
    } else if (list_->count() > 0) {
        list_->setCurrentRow(0);
    }

    QObject::connect(ok, &QPushButton::clicked, this, &CTargetDatabaseDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    QObject::connect(list_, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    AttachHelp(this, nullptr, kHelpContext);
    CentreOver(this, parent);
}

void CTargetDatabaseDialog::accept() {
    QListWidgetItem* item = list_->currentItem();
    if (item == nullptr) {
        return;
    }
    const std::string selected = FromQt(item->text());
    const std::string previous = connection_.GetDatabase();
    if (connection_.UseDatabase(selected.c_str()) == 1) {
        if (!previous.empty()) {
            connection_.UseDatabase(previous.c_str());
        }
        chosen_ = selected;
        QDialog::accept();
        return;
    }
    AppMessageBox(kUnusableDatabaseMessage, MB_OK | MB_ICONEXCLAMATION);
}
