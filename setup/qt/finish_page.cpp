/*
 * Lays out the finish dialog in its constructor, which takes the text, the visibility of the note
 * and the state of the reboot button from the FinishView. Nothing is updated later; the view is
 * read once and not kept. The widgets are children of the dialog and are deleted with it.
 */
#include "setup/qt/finish_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace setup {

CFinishPage::CFinishPage(const FinishView& view, QWidget* owner)
    : QDialog(owner),
      text_(new QLabel(QString::fromUtf8(view.text.data(), static_cast<qsizetype>(view.text.size())), this)),
      note_(new QLabel(QString::fromUtf8(kServerSideNote), this)),
      exit_(new QPushButton(QStringLiteral("&Exit"), this)),
      reboot_(new QPushButton(QStringLiteral("&Reboot now"), this)) {
    setWindowTitle(QStringLiteral("Setup"));
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    text_->setWordWrap(true);
    note_->setWordWrap(true);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(text_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(exit_);
    buttons->addWidget(reboot_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(note_);
    layout->addLayout(buttons);

    note_->setVisible(view.noteShown);
    reboot_->setEnabled(view.rebootEnabled);
    // Enter triggers Exit.
    exit_->setDefault(true);
    // Exit closes with 1, Escape with QDialog's own 0. NextState goes from the finish state to the
    // end on either.
    connect(exit_, &QPushButton::clicked, this, [this] { done(1); });
}

}  // namespace setup
