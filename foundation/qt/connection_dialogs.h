// The connection dialogs: "SQL Server Connection" logs a new root
// connection in; "Connection Manager" offers the root connections that
// exist, so that a new report window can work on a child copy of one.
// "Target Database" chooses the database a script selection runs in.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/commands/connection_manager_logic.h"
#include "foundation/core/text_list.h"

class CServerConnection;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

// The server names the connectivity library lists.
std::vector<std::string> ListServers();

class CConnectionDialog : public QDialog {
public:
    static constexpr int32_t kHelpContext = 106;

    // Edits `connection` directly: server, user, password and the
    // connectivity layer's login time-out; OK logs it in.
    explicit CConnectionDialog(CServerConnection& connection, QWidget* parent = nullptr);

    QComboBox* Server() const { return server_; }
    QLineEdit* User() const { return user_; }
    QLineEdit* Password() const { return password_; }
    QLineEdit* Timeout() const { return timeout_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* HelpButton() const { return help_; }

    // OK: takes the values in and logs in; the dialog stays open when a
    // value is refused or the login fails.
    void accept() override;

private:
    CServerConnection& connection_;
    QComboBox* server_;
    QLineEdit* user_;
    QLineEdit* password_;
    QLineEdit* timeout_;
    QPushButton* ok_;
    QPushButton* help_;
};

class CConnectionManagerDialog : public QDialog {
public:
    static constexpr int32_t kHelpContext = 107;

    CConnectionManagerDialog(const std::vector<CServerConnection*>& roots, CServerConnection* preselect,
                             QWidget* parent = nullptr);

    // After OK: the chosen root connection.
    CServerConnection* GetChosen() const;

    QTreeWidget* List() const { return list_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* NewButton() const { return new_; }
    QPushButton* DeleteButton() const { return delete_; }
    const ConnectionManagerLogic& Logic() const { return logic_; }

    // OK (also a double click) ends only while the chosen connection is available.
    void accept() override;

private:
    void SelectionChanged();

    std::vector<CServerConnection*> roots_;
    ConnectionManagerLogic logic_;
    QTreeWidget* list_;
    QPushButton* ok_;
    QPushButton* new_;
    QPushButton* delete_;
};

class CTargetDatabaseDialog : public QDialog {
public:
    static constexpr int32_t kHelpContext = 203;

    CTargetDatabaseDialog(CServerConnection& connection, const std::string& proposed,
                          QWidget* parent = nullptr);

    // After OK: the database chosen.
    const std::string& GetDatabase() const { return chosen_; }
    QListWidget* List() const { return list_; }

    // OK: the login must be able to use the database; the connection goes
    // back to the database it was in.
    void accept() override;

private:
    CServerConnection& connection_;
    QListWidget* list_;
    std::string chosen_;
};

extern const char* const kUnusableDatabaseMessage;

// A combo box or list widget as the catalogue code fills it.
class QtTextList : public TextListControl {
public:
    explicit QtTextList(QComboBox* combo) : combo_(combo) {}
    explicit QtTextList(QListWidget* list) : list_(list) {}
    void ResetContent() override;
    void AddString(const std::string& text) override;

private:
    QComboBox* combo_ = nullptr;
    QListWidget* list_ = nullptr;
};
