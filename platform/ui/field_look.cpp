/*
 * Marks text fields as read-only or editable by changing the Qt property together with the palette
 * and mouse cursor.
 */
#include "ui/field_look.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// `textArea` is the widget under the mouse: the field itself for a line edit, the viewport for a
// plain text edit. An empty palette drops the field's own colours, so it inherits them again.
void ReadOnlyLook(QWidget* field, QWidget* textArea, bool readOnly) {
    if (!readOnly) {
        field->setPalette(QPalette());
        textArea->unsetCursor();
        return;
    }
    QPalette palette = field->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
    }
    field->setPalette(palette);
    textArea->setCursor(Qt::ArrowCursor);
}

}  // namespace

QLabel* BuddyLabel(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

void ShowReadOnly(QLineEdit* field, bool readOnly) {
    field->setReadOnly(readOnly);
    ReadOnlyLook(field, field, readOnly);
}

void ShowReadOnly(QPlainTextEdit* field, bool readOnly) {
    field->setReadOnly(readOnly);
    ReadOnlyLook(field, field->viewport(), readOnly);
}

// Compares colours only and does not ask the field's readOnly property.
bool LooksReadOnly(const QWidget* field) {
    const QPalette& palette = field->palette();
    return palette.color(QPalette::Base) == palette.color(QPalette::Window);
}
