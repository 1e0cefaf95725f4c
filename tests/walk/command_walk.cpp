/*
 * Runs the commands of the frame's menus and tool bar one by one, goes into the windows they open,
 * presses the buttons that lead further and closes everything again, noting what went wrong. A
 * modal dialog holds up the command inside Act, so Tick, called by a timer in the dialog's own
 * event loop, finds it and has it visited. Other windows are found by Act once the command
 * returns. Both ways meet in Visit, which calls Act again for each button; visiting_ is the chain
 * of windows under visit, which prevents double visits and gives the paths in the reports.
 */
#include "tests/walk/command_walk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <utility>

#include "app/frame/main_frame.h"
#include "app/qt/main_menu.h"
#include "foundation/qt/progress_windows.h"

namespace {

// Dialogs are looked into to this depth below the command's own window.
constexpr std::size_t kDepth = 3;

std::string Label(const QString& text) {
    // "&Open...\tCtrl+O" becomes "Open...": the shortcut and the mnemonic go, but the dots stay,
    // since Visit looks for them.
    QString label = text.section(QLatin1Char('\t'), 0, 0);
    label.remove(QLatin1Char('&'));
    return label.toStdString();
}

std::string Title(const QWidget& window) {
    const QString title = window.windowTitle();
    return title.isEmpty() ? std::string(window.metaObject()->className()) : title.toStdString();
}

bool Contains(const std::vector<QPointer<QWidget>>& list, const QWidget* w) {
    return std::find(list.begin(), list.end(), w) != list.end();
}

// The visible top-level windows, menus and tips left out.
std::vector<QWidget*> TopLevels() {
    std::vector<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w->isVisible() && type != Qt::Popup && type != Qt::ToolTip) windows.push_back(w);
    }
    return windows;
}

// The buttons of `window` itself (not of a window inside it).
std::vector<QPointer<QAbstractButton>> Buttons(QWidget& window) {
    std::vector<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        // findChildren also goes into dialogs that have this window as parent; their buttons
        // belong to their own visit.
        if (b->window() == &window) buttons.emplace_back(b);
    }
    return buttons;
}

bool Usable(const QAbstractButton* b) {
    return b != nullptr && b->isVisible() && b->isEnabled();
}

// A message box that Escape does not close is closed with its rejecting or
// "no" button, else its last one, as a user must.
void AnswerBox(QMessageBox& box) {
    // The roles are the outer loop, so a rejecting button is preferred to a "no" button wherever
    // each stands in the box.
    for (QMessageBox::ButtonRole role : {QMessageBox::RejectRole, QMessageBox::NoRole}) {
        for (QAbstractButton* b : box.buttons()) {
            if (box.buttonRole(b) == role) return b->click();
        }
    }
    if (!box.buttons().isEmpty()) box.buttons().back()->click();
}

}  // namespace

CommandWalk::CommandWalk(CMainFrame& frame, std::vector<Skip> skips, Answer answer,
                         std::chrono::seconds deadline)
    : frame_(frame), skips_(std::move(skips)), answer_(std::move(answer)), deadline_(deadline) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    // The timer also fires in the nested event loop of a modal dialog, which is how Tick gets its
    // turn while trigger() has not returned.
    timer_.start(10);
}

CommandWalk::~CommandWalk() {
    timer_.stop();
}

std::vector<CommandWalk::Command> CommandWalk::Commands() const {
    std::vector<Command> commands;
    auto add = [&commands](const QAction* a, const std::string& where) {
        if (a->menu() != nullptr || a->isSeparator() || !a->data().isValid()) return;
        const int32_t id = a->data().toInt();
        if (id == 0) return;
        // The first place found names the command. Menus are read before the tool bar, so a
        // command on both is listed once, under its menu path.
        for (const Command& c : commands) {
            if (c.id == id) return;
        }
        commands.push_back({id, where + " > " + Label(a->text())});
    };
    // A std::function, because the lambda has to call itself for submenus.
    std::function<void(const QMenu&, const std::string&)> walkMenu = [&](const QMenu& menu,
                                                                         const std::string& where) {
        for (QAction* a : menu.actions()) {
            if (a->menu() != nullptr)
                walkMenu(*a->menu(), where + " > " + Label(a->text()));
            else
                add(a, where);
        }
    };
    for (QAction* top : frame_.menuBar()->actions()) {
        if (top->menu() != nullptr) walkMenu(*top->menu(), Label(top->text()));
    }
    for (QAction* a : frame_.ToolBar()->actions()) add(a, "Tool bar");
    return commands;
}

QAction* CommandWalk::Action(int32_t id) const {
    if (QAction* a = FindCommandAction(*frame_.menuBar(), id)) return a;
    for (QAction* a : frame_.ToolBar()->actions()) {
        if (a->data().isValid() && a->data().toInt() == id) return a;
    }
    return nullptr;
}

void CommandWalk::Run(const std::function<void()>& restore) {
    restore();
    frame_.UpdateCommandStates();
    // The list is made once, after the first restore; the actions themselves are looked up again
    // by id at each run.
    for (const Command& command : Commands()) {
        const auto skip =
            std::find_if(skips_.begin(), skips_.end(), [&](const Skip& s) { return s.id == command.id; });
        if (skip != skips_.end()) continue;
        restore();
        // A command that is absent or disabled after the restore is passed over and does not enter
        // `ran`.
        if (!RunCommand(command.id, command.label)) continue;
        QAction* action = Action(command.id);
        if (action != nullptr && action->isCheckable()) {
            // Once more, to put its mark back.
            restore();
            RunCommand(command.id, command.label + " (again)");
        }
    }
    restore();
}

bool CommandWalk::RunCommand(int32_t id, const std::string& label) {
    frame_.UpdateCommandStates();
    QAction* action = Action(id);
    if (action == nullptr || !action->isEnabled()) return false;
    ran.push_back(label);
    command_ = label;
    // The deadline covers the whole command with all the windows it leads to, and hung_ limits it
    // to one deadline fault per run.
    started_ = std::chrono::steady_clock::now();
    hung_ = false;
    Act(label, [action] { action->trigger(); });
    return true;
}

void CommandWalk::Act(const std::string& what, const std::function<void()>& act) {
    // Windows open before the act are not its doing. These pointers are only compared, never
    // followed, as the act may delete their windows.
    const std::vector<QWidget*> before = TopLevels();
    act();
    QCoreApplication::processEvents();
    // What the command closed goes, as it would once the program's event
    // loop is back.
    if (visiting_.empty()) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A modal window still up after the act returned is a fault, unless it is under visit: the
    // dialog whose button was just pressed is normally still open here.
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && !Contains(visiting_, modal)) {
        faults.push_back(what + " left " + Title(*modal) + " open");
        Visit(*modal);
    }
    // Visiting one window may close another.
    std::vector<QPointer<QWidget>> fresh;
    for (QWidget* w : TopLevels()) {
        if (w != &frame_ && std::find(before.begin(), before.end(), w) == before.end()) fresh.emplace_back(w);
    }
    for (const QPointer<QWidget>& w : fresh) {
        if (w && !Contains(visiting_, w)) Visit(*w);
    }
}

void CommandWalk::Visit(QWidget& window) {
    // Pressing, answering and closing can each delete the window, so `self` is tested again before
    // the later steps use it.
    QPointer<QWidget> self(&window);
    if (!window.isVisible() || Contains(visiting_, &window)) return;
    // Entered before anything is pressed, so that Tick and the nested Act calls leave this window
    // alone.
    visiting_.emplace_back(&window);
    opened.push_back(Path(window));
    // The window itself is already counted: with kDepth 3 the first three windows of a chain are
    // searched, and a fourth is only answered and dismissed.
    if (visiting_.size() <= kDepth) {
        // The first row of each list, so that the buttons acting on a
        // chosen row can be pressed.
        for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
            if (view->window() != &window || !view->isVisible() || view->model() == nullptr) continue;
            // A choice the window made itself is kept.
            if (view->model()->rowCount() > 0 && view->selectionModel() != nullptr &&
                !view->selectionModel()->hasSelection()) {
                view->setCurrentIndex(view->model()->index(0, 0));
            }
        }
        // Page by page where the window has tabs.
        std::vector<std::pair<QPointer<QTabWidget>, int>> pages{{nullptr, 0}};
        // The null entry above gives one pass over the window as it opened, the only one when it
        // has no tabs. A tab widget of three pages adds three passes.
        for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
            if (tabs->window() != &window) continue;
            for (int page = 0; page < tabs->count(); ++page) pages.emplace_back(tabs, page);
        }
        std::vector<QPointer<QAbstractButton>> pressed;
        for (const auto& [tabs, page] : pages) {
            if (tabs && tabs->isTabEnabled(page)) tabs->setCurrentIndex(page);
            // Buttons are gathered anew on each pass, and `pressed` keeps one that shows on
            // several pages from being pressed twice.
            for (const QPointer<QAbstractButton>& b : Buttons(window)) {
                if (!self || !self->isVisible()) break;
                if (!Usable(b) || std::find(pressed.begin(), pressed.end(), b) != pressed.end()) continue;
                const std::string label = Label(b->text());
                // Only labels ending in "..." are pressed: "Browse..." is, "OK" is not. The size
                // test comes first because size() - 3 would wrap round on a shorter label.
                if (label.size() < 3 || label.compare(label.size() - 3, 3, "...") != 0) continue;
                pressed.push_back(b);
                Act(Path(window) + " > " + label, [b] {
                    if (b) b->click();
                });
            }
        }
    }
    // The answer comes after the buttons and before the closing, and may close the window itself.
    if (self && self->isVisible() && answer_) answer_(*self);
    // A window that resists is reported and then forced shut, since a modal one left open would
    // keep its command from returning.
    if (self && self->isVisible() && !Dismiss(*self)) {
        faults.push_back(Path(*self) + " did not close on Cancel, Close or Escape");
        if (auto* dialog = qobject_cast<QDialog*>(self.data()))
            dialog->reject();
        else
            self->close();
    }
    // If the window was deleted, `self` and its entry both read null and still match. If nothing
    // matches, the range is empty and nothing is erased.
    visiting_.erase(std::find(visiting_.begin(), visiting_.end(), self), visiting_.end());
    // Forgotten here, so that the same dialog object is visited again when it is shown another
    // time.
    handled_.erase(std::remove(handled_.begin(), handled_.end(), self), handled_.end());
}

// Tries what a user would, in order: a Cancel or Close button, Escape, then for a message box one
// of its own buttons. Each step is taken only if the window is still up, and the result tells
// whether it has gone.
bool CommandWalk::Dismiss(QWidget& window) {
    QPointer<QWidget> self(&window);
    if (qobject_cast<QDialog*>(&window) == nullptr) {
        window.close();  // a plain window closes from its title bar
        return !self || !self->isVisible();
    }
    for (const QPointer<QAbstractButton>& b : Buttons(window)) {
        const std::string label = Label(b->text());
        if (Usable(b) && (label == "Cancel" || label == "Close")) {
            b->click();
            break;
        }
    }
    if (self && self->isVisible()) QTest::keyClick(self.data(), Qt::Key_Escape);
    if (self && self->isVisible()) {
        if (auto* box = qobject_cast<QMessageBox*>(self.data())) AnswerBox(*box);
    }
    return !self || !self->isVisible();
}

void CommandWalk::Tick() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    // Tested before the handled and visiting checks, so that past the deadline those windows are
    // closed too. Each tick closes the active modal window, and the next tick meets the one
    // beneath it.
    if (std::chrono::steady_clock::now() - started_ > deadline_) {
        if (!hung_) faults.push_back(command_ + " still running at the deadline, in " + Path(*modal));
        hung_ = true;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        return;
    }
    // handled_ covers the time between this tick and the queued visit, in which further ticks
    // would queue the same window again.
    if (Contains(handled_, modal) || Contains(visiting_, modal)) return;
    handled_.emplace_back(modal);
    // The window of a running operation closes when it is done.
    if (dynamic_cast<CProgressWindow*>(modal) != nullptr) return;
    // Visited once this tick is over, so that the ticks go on for the
    // windows it opens.
    QPointer<QWidget> window(modal);
    // With `modal` as the context object, Qt drops the call if the window is deleted first.
    QTimer::singleShot(0, modal, [this, window] {
        if (window) Visit(*window);
    });
}

std::string CommandWalk::Path(const QWidget& window) const {
    std::string path = command_;
    for (const QPointer<QWidget>& w : visiting_) {
        // The window asked about is left out of the chain because it is added at the end, whether
        // or not it is under visit yet.
        if (w && w != &window) path += " > " + Title(*w);
    }
    return path + " > " + Title(window);
}
