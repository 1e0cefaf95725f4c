// Small pieces the PVCS dialogs build their controls from.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <initializer_list>

#include "foundation/qt/qt_text.h"
#include "ui/field_look.h"

// The dialog's buttons one under the other, from the top.
inline QVBoxLayout* ButtonColumn(std::initializer_list<QPushButton*> buttons) {
    auto* column = new QVBoxLayout;
    for (QPushButton* b : buttons) column->addWidget(b);
    column->addStretch();
    return column;
}
