// Small pieces the BCP dialogs build their controls from.
#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <string>

#include "foundation/qt/qt_text.h"
#include "ui/field_look.h"

// A field that only shows `text`: disabled, or read-only.
inline QLineEdit* ShownOnly(const std::string& text, bool disabled) {
    auto* edit = new QLineEdit(ToQt(text));
    if (disabled)
        edit->setEnabled(false);
    else
        ShowReadOnly(edit);
    return edit;
}

// The standard buttons, wired to accept and reject.
inline QDialogButtonBox* DialogButtons(QDialog* dialog, QDialogButtonBox::StandardButtons which) {
    auto* buttons = new QDialogButtonBox(which);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}
