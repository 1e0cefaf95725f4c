// Checks of the dialogs' labels and fields that every module's offscreen
// tests share.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>
#include <string>

#include "ui/field_look.h"

namespace fieldcheck {

// Whether `text` holds a mnemonic: an "&" that is not one of a "&&" pair.
inline bool HasMnemonic(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (i + 1 < text.size() && text[i + 1] == '&') {
            ++i;
        } else {
            return true;
        }
    }
    return false;
}

// Every label of `window` (its pages included, shown or not) that carries a
// mnemonic has a field to move to: without one the label shows its "&".
inline void ExpectEveryMnemonicHasItsField(const QWidget& window) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->textFormat() == Qt::RichText || !HasMnemonic(label->text())) continue;
        EXPECT_NE(label->buddy(), nullptr) << window.windowTitle().toStdString() << ": \""
                                           << label->text().toStdString() << "\" shows its \"&\"";
    }
}

// A field (a line or a text edit) the dialog lets the user edit or not.
struct FieldCase {
    const char* name;
    QWidget* field;
    bool editable;
};

// A field the user may edit takes what is typed into it and looks like an
// edit; one the user may not keeps its text and looks read-only.
inline void ExpectEditableAsSaid(const FieldCase& c) {
    auto* line = qobject_cast<QLineEdit*>(c.field);
    auto* plain = qobject_cast<QPlainTextEdit*>(c.field);
    ASSERT_TRUE(line != nullptr || plain != nullptr) << c.name;
    auto text = [line, plain] { return line != nullptr ? line->text() : plain->toPlainText(); };
    const QString before = text();
    c.field->setFocus();
    QTest::keyClicks(c.field, "zq");
    EXPECT_EQ(text() != before, c.editable) << c.name;
    EXPECT_EQ(line != nullptr ? line->isReadOnly() : plain->isReadOnly(), !c.editable) << c.name;
    EXPECT_EQ(LooksReadOnly(c.field), !c.editable) << c.name;
}

}  // namespace fieldcheck
