/*
 * Modal choice of a database on a connection, with the widgets kept apart from the rules: logic_
 * loads the names, proposes a row and decides whether the chosen one is accepted. The dialog
 * closes with OK only when the logic agrees.
 */
#include "app/sibling/qt/target_database_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CTargetDatabaseDialog::CTargetDatabaseDialog(CServerConnection& connection, const std::string& proposed,
                                             QWidget* parent)
    : QDialog(parent), logic_(connection, proposed) {
    setWindowTitle(kTargetDatabaseTitle);
    auto* text = new QLabel(kTargetDatabasePrompt, this);
    text->setWordWrap(true);
    list_ = new QListWidget(this);
    ok_ = new QPushButton("OK", this);
    ok_->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);

    // Load comes before Databases() is read; a negative result leaves no row preselected.
    const int32_t selected = logic_.Load();
    for (const std::string& name : logic_.Databases()) list_->addItem(QString::fromStdString(name));
    if (selected >= 0) list_->setCurrentRow(selected);

    connect(ok_, &QPushButton::clicked, this, [this] {
        // currentRow() is -1 when no row is current, and a refusal keeps the dialog open.
        if (logic_.Ok(list_->currentRow())) accept();
    });
    // Goes through the OK button, so a double click meets the same check.
    connect(list_, &QListWidget::itemDoubleClicked, ok_, &QPushButton::click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}
