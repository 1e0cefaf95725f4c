/*
 * Folds the attribute panel and moves the dialog's default button with the focus, through one
 * application-wide connection that the watch object owns.
 */
#include "pvcs/qt/attribute_panel.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

void ShowAttributePanel(QDialog& dialog, QGroupBox& panel, QPushButton& toggle, bool shown) {
    // Folded, the panel is hidden and the dialog shrinks to what is left.
    panel.setVisible(shown);
    toggle.setText(shown ? QStringLiteral("<< A&ttributes") : QStringLiteral("A&ttributes >>"));
    // The size is fitted after the panel's visibility changes, because a hidden panel no longer
    // counts in the layout.
    dialog.adjustSize();
}

CSetButtonWatch::~CSetButtonWatch() {
    QObject::disconnect(watch_);
}

void CSetButtonWatch::Watch(QDialog* dialog, QLineEdit* valueEdit, QPushButton* setButton,
                            QPushButton* startButton) {
    // Dropping the former connection first lets Watch be called again without two handlers
    // running.
    QObject::disconnect(watch_);
    // The dialog is the connection's context object, so Qt also drops the handler when the dialog
    // is destroyed.
    watch_ = QObject::connect(qApp, &QApplication::focusChanged, dialog,
                              [valueEdit, setButton, startButton](QWidget*, QWidget* now) {
                                  const bool editing = now == valueEdit;
                                  setButton->setDefault(editing);
                                  startButton->setDefault(!editing);
                              });
}
