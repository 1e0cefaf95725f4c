#include "ui/field_look.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

void ReadOnlyLook(QWidget* field, QWidget* textArea) {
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

void ShowReadOnly(QLineEdit* field) {
    field->setReadOnly(true);
    ReadOnlyLook(field, field);
}

void ShowReadOnly(QPlainTextEdit* field) {
    field->setReadOnly(true);
    ReadOnlyLook(field, field->viewport());
}

bool LooksReadOnly(const QWidget* field) {
    const QPalette& palette = field->palette();
    return palette.color(QPalette::Base) == palette.color(QPalette::Window);
}
