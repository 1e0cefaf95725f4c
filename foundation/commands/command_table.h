// The commands of the application object, the rule that enables each, and
// the handler that runs it. A command of the table whose handler is not set
// (its subsystem is not part of this build) stays in the menus, disabled.
//
// The menus ask IsEnabled / IsChecked when they open and the tool bar on
// idle; a command is run only through Execute, which tests the rule again.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// Where the user is, as the enable rules see it.
enum class CurrentWindow {
    None,      // no child window open
    Report,    // a report window is the current report window
    Messages,  // the messages window is active (no current report window)
};

struct CommandState {
    CurrentWindow window = CurrentWindow::None;
    // Of the current report window:
    bool busy = false;               // a session dialog or a process runs
    bool sessionDialogOpen = false;  // its BCP or extraction dialog is open
    int32_t connectionStatus = 0;    // 0 unusable, 1 available, 14 busy
    bool pvcsConnection = false;     // its connection is the PVCS pseudo-connection
    bool hasSelection = false;       // its view has a non-empty selection
    // Of the application:
    bool saveOnExit = false;
};

// The PVCS pseudo-connection: status 0 and server name "PVCS".
bool IsPvcsPseudoConnection(int32_t status, const std::string& serverName);

enum class EnableRule {
    Always,
    // current report window, not busy, its view has a non-empty selection
    ReportWithSelection,
    // current report window, not busy, no session dialog open, connection status 1
    ReportAvailableConnection,
    // current report window, not busy, its connection is the PVCS pseudo-connection
    ReportPvcsConnection,
};

bool RuleAllows(EnableRule rule, const CommandState& state);

class CCommandTable {
public:
    struct Entry {
        int32_t id;
        EnableRule rule;
        bool checkedBySaveOnExit;  // shows a check mark while "SaveOnExit" is set
    };

    // The application's commands, each without handler.
    CCommandTable();

    // Every command of the table, in table order.
    const std::vector<Entry>& Entries() const { return entries_; }
    // True when `id` is one of the table's commands.
    bool Contains(int32_t id) const;

    // Sets (or with an empty function removes) the handler of a command of
    // the table; false for an id that is not in the table.
    bool SetHandler(int32_t id, std::function<void()> handler);
    bool HasHandler(int32_t id) const;

    // Enabled: in the table, with a handler, and the rule allows it.
    bool IsEnabled(int32_t id, const CommandState& state) const;
    bool IsChecked(int32_t id, const CommandState& state) const;

    // Runs the command when it is enabled; true when it ran.
    bool Execute(int32_t id, const CommandState& state) const;

private:
    const Entry* Find(int32_t id) const;

    std::vector<Entry> entries_;
    std::map<int32_t, std::function<void()>> handlers_;
};
