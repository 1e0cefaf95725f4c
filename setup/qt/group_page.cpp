/*
 * Lets the user name the menu group and hands that name to CreateGroupAndItems. The list only
 * copies its current entry into the field; the field decides whether Next is enabled and which
 * name is used. The existing groups are read in the constructor, so the list is filled before the
 * page runs.
 */
#include "setup/qt/group_page.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "setup/core/group_rules.h"
#include "setup/core/wizard.h"
#include "winapi/clock.h"

namespace setup {

CWaitDialog::CWaitDialog(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    auto* layout = new QHBoxLayout(this);
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    layout->addWidget(icon);
    layout->addWidget(new QLabel(QString::fromUtf8(kWaitText), this));
}

CGroupPage::CGroupPage(CSetupApp& app, QWidget* owner, MenuPlaces places)
    : CSetupPage(app, owner, QStringLiteral("Create a group")), places_(std::move(places)) {
    const uint32_t start = GetTickCount();
    AddText(QString::fromUtf8(kGroupPageText))->setWordWrap(true);
    QLabel* fieldLabel = AddText(QStringLiteral("&Program Folder:"));
    field_ = new QLineEdit(Content());
    field_->setObjectName(QStringLiteral("ProgramFolder"));
    fieldLabel->setBuddy(field_);
    Content()->layout()->addWidget(field_);
    QLabel* listLabel = AddText(QStringLiteral("E&xisting Folders:"));
    list_ = new QListWidget(Content());
    listLabel->setBuddy(list_);
    list_->setObjectName(QStringLiteral("ExistingFolders"));
    list_->setSortingEnabled(true);
    Content()->layout()->addWidget(list_);

    connect(list_, &QListWidget::currentTextChanged, this, [this](const QString& text) {
        // When the list loses its current item the text is empty, and that must not wipe a name
        // already typed.
        if (!text.isEmpty()) field_->setText(text);
    });
    connect(field_, &QLineEdit::textChanged, this,
            [this](const QString& text) { NextButton()->setEnabled(!text.isEmpty()); });
    // The base constructor tied Next to done(kResultNext). If that connection stayed, the page
    // would close even when OnNext could write nothing.
    disconnect(NextButton(), &QPushButton::clicked, this, nullptr);
    connect(NextButton(), &QPushButton::clicked, this, [this] { OnNext(); });

    CWaitDialog wait(this);
    wait.show();
    // Reading the groups does not return to the event loop, so the wait box gets its chance to
    // paint here.
    QCoreApplication::processEvents();
    for (const std::string& name : ListExistingGroups(places_))
        list_->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    // Set after the signals are connected and the list is filled, so Next follows this text and no
    // list change replaces it.
    field_->setText(QString::fromUtf8(kDefaultGroupName));
    WaitAtLeast(start, 100);
}

void CGroupPage::OnNext() {
    MenuWriter writer(places_, App().written);
    if (CreateGroupAndItems(App(), field_->text().toStdString(), writer)) done(kResultNext);
}

}  // namespace setup
