/*
 * Puts an event filter on the dialog and connects the optional button's click, so that F1 and the
 * click both end in OpenHelp with a context asked for at that moment. The overload with a fixed
 * number wraps it in a lambda and goes through the callable one.
 */
#include "foundation/qt/dialog_help.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include "foundation/commands/help_service.h"

namespace {

// Catches F1 sent to the dialog or passed up to it by a child that did not
// use it.
class HelpKeyFilter : public QObject {
public:
    HelpKeyFilter(QObject* parent, std::function<int32_t()> context)
        : QObject(parent), context_(std::move(context)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            OpenHelp(context_());
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<int32_t()> context_;
};

}  // namespace

void AttachHelp(QWidget* dialog, QAbstractButton* helpButton, int32_t context) {
    AttachHelp(dialog, helpButton, [context] { return context; });
}

void AttachHelp(QWidget* dialog, QAbstractButton* helpButton, std::function<int32_t()> context) {
    // The dialog is the filter's parent, so Qt deletes the filter with it.
    dialog->installEventFilter(new HelpKeyFilter(dialog, context));
    if (helpButton != nullptr) {
        QObject::connect(helpButton, &QAbstractButton::clicked, dialog, [context] { OpenHelp(context()); });
    }
}
