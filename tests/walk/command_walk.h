// A walk through every command of the main frame's menus and tool bar as the
// program is wired: each command enabled in the frame's state is run, and
// whatever it opens is looked into and closed again as a user would, with
// Cancel, Close or Escape. In every dialog that comes up, each button that
// opens a further dialog (its text ends in "...") is pressed in turn, to a
// few levels down; lists with rows get their first row chosen first, so that
// the buttons acting on a choice are reached too.
//
// The walk notes what it ran and what came up, and its faults: a command
// that left a modal window open, a window that would not close on Cancel,
// Close or Escape, or one still up after the deadline. A crash ends the
// test's process, which fails it too.
#pragma once

#include <QPointer>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CMainFrame;
class QAction;

class CommandWalk {
public:
    // Commands left out, each with the reason, by command id.
    struct Skip {
        int32_t id;
        const char* reason;
    };

    // Offered each window after its buttons were pressed; it may close the
    // window itself (a login that lets the road go on). A window it leaves
    // open is closed as any other.
    using Answer = std::function<void(QWidget& window)>;

    CommandWalk(CMainFrame& frame, std::vector<Skip> skips, Answer answer, std::chrono::seconds deadline);
    ~CommandWalk();

    // Runs every enabled command once (a command that shows a check mark
    // twice, so that its state comes back); `restore` is called after each
    // to bring the frame back to the state of the walk.
    void Run(const std::function<void()>& restore);
    // Runs one command when it is enabled; true when it ran.
    bool RunCommand(int32_t id, const std::string& label);

    // The label of each command found enabled and run, in order.
    std::vector<std::string> ran;
    // Each window that came up, as "command > window > sub-window".
    std::vector<std::string> opened;
    std::vector<std::string> faults;

private:
    struct Command {
        int32_t id;
        std::string label;
    };
    std::vector<Command> Commands() const;
    QAction* Action(int32_t id) const;

    // Runs `act`; a modal window left open afterwards is a fault, and every
    // new top-level window is looked into and closed.
    void Act(const std::string& what, const std::function<void()>& act);
    // Presses the window's dialog buttons, then closes it.
    void Visit(QWidget& window);
    bool Dismiss(QWidget& window);
    void Tick();
    std::string Path(const QWidget& window) const;

    CMainFrame& frame_;
    std::vector<Skip> skips_;
    Answer answer_;
    std::chrono::seconds deadline_;
    std::chrono::steady_clock::time_point started_;
    QTimer timer_;
    std::vector<QPointer<QWidget>> handled_;   // modal windows seen by the timer
    std::vector<QPointer<QWidget>> visiting_;  // the windows being visited, outermost first
    std::string command_;
    bool hung_ = false;
};
