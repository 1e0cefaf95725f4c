// How fields show what the user can do with them: a label whose mnemonic
// moves to its field, and a field the user cannot edit drawn as read-only.
#pragma once

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QString;
class QWidget;

// A label whose mnemonic ("File &Name") moves the focus to `buddy`; without
// a buddy the label would show the "&".
QLabel* BuddyLabel(const QString& text, QWidget* buddy);

// Read-only, on the window's background instead of the edit background,
// with the arrow instead of the text cursor; its text can still be selected
// and copied. With `readOnly` false the field is an ordinary edit again.
void ShowReadOnly(QLineEdit* field, bool readOnly = true);
void ShowReadOnly(QPlainTextEdit* field, bool readOnly = true);
// Whether `field` has the look ShowReadOnly gives.
bool LooksReadOnly(const QWidget* field);
