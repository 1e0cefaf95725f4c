/*
 * Turns menu descriptions into Qt menus whose actions carry a command id, and sends each triggered
 * action through a router. The router asks the command table first and the frame for ids the table
 * does not hold. Enabled and checked states are not pushed by the commands: they are read from the
 * router when the bar is built, when a menu is about to show, and when UpdateMenuStates is called.
 * The router is held by reference in the connections, so it must outlive the menus.
 */
#include "app/qt/main_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QSet>

#include "foundation/commands/command_prompts.h"
#include "foundation/commands/menu_layout.h"
#include "foundation/qt/qt_text.h"

TableCommandRouter::TableCommandRouter(CCommandTable& table, std::function<CommandState()> state,
                                       CommandRouter* frame)
    : table_(table), state_(std::move(state)), frame_(frame) {}

bool TableCommandRouter::IsEnabled(int32_t id) {
    // An id in the table is decided there, even when the answer is no; the frame is not asked for
    // a second opinion.
    if (table_.Contains(id)) {
        return table_.IsEnabled(id, state_());
    }
    return frame_ != nullptr && frame_->IsEnabled(id);
}

bool TableCommandRouter::IsCheckable(int32_t id) {
    for (const auto& entry : table_.Entries()) {
        if (entry.id == id) {
            // The first entry with this id settles it. In the table, the command that shows the
            // save-on-exit setting is the checkable kind.
            return entry.checkedBySaveOnExit;
        }
    }
    return frame_ != nullptr && frame_->IsCheckable(id);
}

bool TableCommandRouter::IsChecked(int32_t id) {
    if (table_.Contains(id)) {
        return table_.IsChecked(id, state_());
    }
    return frame_ != nullptr && frame_->IsChecked(id);
}

void TableCommandRouter::Execute(int32_t id) {
    if (table_.Contains(id)) {
        // The table gets the state of this moment, as it may have changed since the menu was
        // drawn.
        table_.Execute(id, state_());
    } else if (frame_ != nullptr && frame_->IsEnabled(id)) {
        frame_->Execute(id);
    }
}

namespace {

// Marks the actions that stand for commands. Separators do not carry it, which is how the
// functions below tell them apart.
constexpr const char* kCommandProperty = "gantryCommand";

// Brings the states up to date in a whole tree of menus, going down into submenus. The action that
// opens a submenu is left alone itself.
void UpdateActions(const QList<QAction*>& actions, CommandRouter& router) {
    for (QAction* action : actions) {
        if (action->menu() != nullptr) {
            UpdateActions(action->menu()->actions(), router);
            continue;
        }
        const QVariant id = action->property(kCommandProperty);
        if (!id.isValid()) {
            continue;
        }
        const int32_t command = id.toInt();
        action->setEnabled(router.IsEnabled(command));
        if (action->isCheckable()) {
            // setChecked does not emit triggered, so refreshing a check mark never runs its
            // command.
            action->setChecked(router.IsChecked(command));
        }
    }
}

// Fills one menu and, by recursion, its submenus. `shortcuts` is shared by the whole bar, so a key
// is given out once across all menus.
void AddItems(QMenu* menu, const std::vector<MenuItem>& items, CommandRouter& router,
              QSet<QString>& shortcuts) {
    for (const MenuItem& item : items) {
        if (item.IsSeparator()) {
            menu->addSeparator();
            continue;
        }
        const MenuText text = SplitMenuText(item.text);
        if (item.IsPopup()) {
            QMenu* sub = menu->addMenu(ToQt(text.label));
            AddItems(sub, item.items, router, shortcuts);
            continue;
        }
        QAction* action = menu->addAction(ToQt(text.label));
        action->setProperty(kCommandProperty, item.id);
        action->setData(item.id);
        action->setStatusTip(ToQt(CommandPrompt(item.id)));
        const QString key = ToQt(text.shortcut);
        if (!key.isEmpty()) {
            const QKeySequence sequence(key);
            const QString normal = sequence.toString(QKeySequence::PortableText);
            // Qt treats a key held by two enabled actions as ambiguous and triggers neither in the
            // normal way, so the first item in menu order keeps it. Comparing the portable form
            // makes different spellings of one key equal, such as "ctrl+s" and "Ctrl+S".
            if (!shortcuts.contains(normal)) {
                shortcuts.insert(normal);
                action->setShortcut(sequence);
            }
        }
        action->setCheckable(router.IsCheckable(item.id));
        // A copy for the lambda, which runs long after the loop's `item` has gone.
        const int32_t id = item.id;
        QObject::connect(action, &QAction::triggered, action, [&router, id] { router.Execute(id); });
    }
    // Every submenu gets its own connection through the recursion, so states are also refreshed
    // when just that submenu opens.
    QObject::connect(menu, &QMenu::aboutToShow, menu,
                     [menu, &router] { UpdateActions(menu->actions(), router); });
}

// Searches depth first in menu order and returns the first action with this id, or null. An action
// that opens a submenu is searched through, never returned.
QAction* Find(const QList<QAction*>& actions, int32_t id) {
    for (QAction* action : actions) {
        if (action->menu() != nullptr) {
            if (QAction* found = Find(action->menu()->actions(), id)) {
                return found;
            }
            continue;
        }
        const QVariant value = action->property(kCommandProperty);
        if (value.isValid() && value.toInt() == id) {
            return action;
        }
    }
    return nullptr;
}

}  // namespace

void BuildMainMenu(QMenuBar& bar, int32_t resource, CommandRouter& router) {
    // The menus of the previous build go with it (clear() only takes their
    // actions off the bar). Later, because the command that asked for the
    // new menus may still be running from one of them.
    for (QAction* action : bar.actions()) {
        // Menus made by bar.addMenu(text) are children of the bar. A menu with another parent was
        // merely placed there and is left to its owner.
        if (QMenu* menu = action->menu(); menu != nullptr && menu->parent() == &bar) {
            menu->deleteLater();
        }
    }
    bar.clear();
    // Starts empty for each build, so keys used by the previous menus are free again.
    QSet<QString> shortcuts;
    for (const MenuItem& popup : MainMenu(resource)) {
        QMenu* menu = bar.addMenu(ToQt(popup.text));
        AddItems(menu, popup.items, router, shortcuts);
    }
    // Needed before any menu has been opened: shortcuts work without aboutToShow, and an action
    // that should be disabled would otherwise answer to its key.
    UpdateMenuStates(bar, router);
}

// For changes that happen while no menu is opening, so that shortcuts follow the present state as
// well.
void UpdateMenuStates(QMenuBar& bar, CommandRouter& router) {
    UpdateActions(bar.actions(), router);
}

QAction* FindCommandAction(QMenuBar& bar, int32_t id) {
    return Find(bar.actions(), id);
}
