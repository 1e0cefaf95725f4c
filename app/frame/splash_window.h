// The splash window shown at start: the program's name and version over
// the main window.
#pragma once

#include <QFrame>

class CSplashWindow : public QFrame {
    Q_OBJECT
public:
    explicit CSplashWindow(QWidget* mainWindow);
};
