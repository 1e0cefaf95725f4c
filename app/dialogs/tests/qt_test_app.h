// The QApplication of a GUI test program; qt_test_main.cpp makes it.
#pragma once

#include <QApplication>

inline QApplication& TestApp() { return *static_cast<QApplication*>(QCoreApplication::instance()); }
