// The attribute panel that the check-in and check-out dialogs fold away
// under their fields: how the panel and its Attributes button show, and the
// watch that makes the panel's Set button the default while its value field
// has the focus.
#pragma once

#include <QObject>

class QDialog;
class QGroupBox;
class QLineEdit;
class QPushButton;

// Shows `panel` or folds it away as `shown` says, names `toggle` for what a
// click does next ("<< A&ttributes" folds, "A&ttributes >>" unfolds) and
// fits `dialog` to what is left.
void ShowAttributePanel(QDialog& dialog, QGroupBox& panel, QPushButton& toggle, bool shown);

// While the focus is in `valueEdit`, `setButton` is the default button of
// the dialog; anywhere else, `startButton` is. The watch is on the
// application and ends with this object, so a dialog keeps it as a member:
// it then ends before the dialog is hidden on destruction, which moves the
// focus while the dialog's widgets are going.
class CSetButtonWatch {
public:
    CSetButtonWatch() = default;
    CSetButtonWatch(const CSetButtonWatch&) = delete;
    CSetButtonWatch& operator=(const CSetButtonWatch&) = delete;
    ~CSetButtonWatch();

    void Watch(QDialog* dialog, QLineEdit* valueEdit, QPushButton* setButton, QPushButton* startButton);

private:
    QMetaObject::Connection watch_;
};
