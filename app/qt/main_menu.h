// The main menu bar built from the menu layout, with every action routed to
// a command router: the application's command table first, the frame's own
// commands (edit, view, window, printing) after it.
#pragma once

#include <QMenuBar>
#include <cstdint>
#include <functional>

#include "foundation/commands/command_table.h"
#include "foundation/commands/menu_layout.h"

class QAction;

class CommandRouter {
public:
    virtual ~CommandRouter() = default;
    virtual bool IsEnabled(int32_t id) = 0;
    // A command that shows a check mark, and whether it shows one now.
    virtual bool IsCheckable(int32_t id) = 0;
    virtual bool IsChecked(int32_t id) = 0;
    virtual void Execute(int32_t id) = 0;
};

// The application's command table under the current state; any other
// command goes to `frame` (disabled when there is none).
class TableCommandRouter : public CommandRouter {
public:
    TableCommandRouter(CCommandTable& table, std::function<CommandState()> state,
                       CommandRouter* frame = nullptr);

    bool IsEnabled(int32_t id) override;
    bool IsCheckable(int32_t id) override;
    bool IsChecked(int32_t id) override;
    void Execute(int32_t id) override;

    void SetFrameRouter(CommandRouter* frame) { frame_ = frame; }

private:
    CCommandTable& table_;
    std::function<CommandState()> state_;
    CommandRouter* frame_;
};

// Fills `bar` (emptied first) with menu `resource` (kMenuNoChild,
// kMenuReport or kMenuMessages). Each action carries its command id as data
// and runs `router` when triggered; a shortcut shared by two entries goes to
// the first. Each menu brings its actions up to date as it opens.
void BuildMainMenu(QMenuBar& bar, int32_t resource, CommandRouter& router);

// Brings every action of the bar up to date (enabled, checked). The frame
// calls it when the active window or its state changes, so that shortcuts
// follow the rules while no menu is open.
void UpdateMenuStates(QMenuBar& bar, CommandRouter& router);

// The first action of the bar for command `id`, or null.
QAction* FindCommandAction(QMenuBar& bar, int32_t id);
