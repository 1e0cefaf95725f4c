/*
 * Builds the splash completely in its constructor: a raised frame with a name label and a version
 * label, first sized to its texts and then centred on the main window's screen, or on the primary
 * screen without one.
 */
#include "app/frame/splash_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "gantry_version.h"

CSplashWindow::CSplashWindow(QWidget* mainWindow)
    : QFrame(mainWindow, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("splash"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    auto* layout = new QVBoxLayout(this);
    auto* name = new QLabel(QStringLiteral("Gantry"), this);
    QFont big = name->font();
    big.setPointSize(28);
    big.setBold(true);
    name->setFont(big);
    name->setAlignment(Qt::AlignCenter);
    layout->addWidget(name);
    auto* version = new QLabel(
        QStringLiteral("Release and deployment tool for Transact-SQL servers\nVersion " GANTRY_VERSION),
        this);
    version->setAlignment(Qt::AlignCenter);
    layout->addWidget(version);
    resize(420, 180);
    // Centred on the screen: the main window is not placed yet.
    adjustSize();
    // adjustSize may have shrunk the window below the floor, so the larger of each dimension wins:
    // 300 by 210 becomes 420 by 210. The centring below needs this final size.
    resize(size().expandedTo(QSize(420, 180)));
    QScreen* screen = mainWindow != nullptr ? mainWindow->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) move(screen->availableGeometry().center() - rect().center());
}
