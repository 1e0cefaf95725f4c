/*
 * Watches the key presses of the whole application and passes those that type a character to
 * OfferCharacter; a key it takes goes no further. The active window's handle goes along, kept as a
 * number in a dynamic property of the widget.
 */
#include "foundation/qt/key_offer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "foundation/core/message_loop.h"

namespace {

constexpr const char* kHandleProperty = "gantryWindowHandle";

class KeyOfferFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int32_t code = KeyCharacter(*static_cast<QKeyEvent*>(event));
            if (code != 0 && OfferCharacter(WidgetHandle(QApplication::activeWindow()), code)) {
                return true;  // the awaited key: not dispatched
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void SetWidgetHandle(QWidget* widget, HWND handle) {
    widget->setProperty(kHandleProperty, QVariant::fromValue(reinterpret_cast<quintptr>(handle)));
}

HWND WidgetHandle(const QWidget* widget) {
    if (widget == nullptr) return nullptr;
    // A widget that was never given a handle has no such property, and the invalid value becomes
    // null.
    const QVariant value = widget->property(kHandleProperty);
    return value.isValid() ? reinterpret_cast<HWND>(value.value<quintptr>()) : nullptr;
}

int32_t KeyCharacter(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Escape:
            return 0x1B;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 0x0D;
        default:
            break;
    }
    const QString text = event.text();
    // A key without text, such as Shift, gives 0 and is not offered.
    return text.size() == 1 ? static_cast<int32_t>(text.at(0).unicode()) : 0;
}

void InstallKeyOffer(QCoreApplication& app) {
    static QPointer<KeyOfferFilter> filter;
    // A second filter would offer keys twice. The QPointer turns null when the application deletes
    // the filter, so a later application object gets a new one.
    if (!filter.isNull()) return;
    filter = new KeyOfferFilter(&app);
    app.installEventFilter(filter);
}
