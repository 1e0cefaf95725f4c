// The QApplication of a GUI test program; qt_test_main.cpp makes it.
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

inline QApplication& TestApp() {
    return *static_cast<QApplication*>(QCoreApplication::instance());
}

// Runs `step` on the next modal dialog of type T once it is up.
template <typename T>
void OnNextDialog(std::function<void(T&)> step) {
    QTimer::singleShot(0, [step] {
        auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            // Not up yet: look again.
            OnNextDialog<T>(step);
            return;
        }
        step(*dialog);
    });
}
