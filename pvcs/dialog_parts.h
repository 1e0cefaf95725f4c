// Small pieces the PVCS dialogs build their controls from.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <initializer_list>

#include "app/dialogs/qt_text.h"

// A label whose mnemonic moves the focus to `buddy`.
inline QLabel* BuddyLabel(const char* text, QWidget* buddy) {
    auto* label = new QLabel(ToQt(text));
    label->setBuddy(buddy);
    return label;
}

// The dialog's buttons one under the other, from the top.
inline QVBoxLayout* ButtonColumn(std::initializer_list<QPushButton*> buttons) {
    auto* column = new QVBoxLayout;
    for (QPushButton* b : buttons) column->addWidget(b);
    column->addStretch();
    return column;
}
