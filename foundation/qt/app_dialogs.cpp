#include "foundation/qt/app_dialogs.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "foundation/commands/help_service.h"
#include "foundation/qt/dialog_help.h"
#include "foundation/qt/qt_text.h"

const char* const kClientIdText =
    "Kelm Tessera needs a Client Identification.\n\nPlease, enter up to 10 characters to identify your "
    "client "
    "workstation:";

void CentreOver(QWidget* dialog, QWidget* over) {
    dialog->adjustSize();
    QRect area;
    if (over != nullptr) {
        area = QRect(over->mapToGlobal(QPoint(0, 0)), over->size());
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    if (area.isValid()) {
        dialog->move(area.center() - dialog->rect().center());
    }
}

// --- CBigIcon ---------------------------------------------------------------

namespace {
int IconSize() {
    return QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
}

QIcon ApplicationIcon() {
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull()) {
        icon = QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
    }
    return icon;
}
}  // namespace

CBigIcon::CBigIcon(QWidget* parent) : QWidget(parent) {
    setObjectName("bigIcon");
    setFixedSize(sizeHint());
}

QSize CBigIcon::sizeHint() const {
    return {2 * IconSize() + 8, 2 * IconSize() + 8};
}

void CBigIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int w = width();
    const int h = height();
    // The icon stretched into the area inside the outline.
    const QRect inside(2, 2, w - 8, h - 8);
    painter.drawPixmap(inside, ApplicationIcon().pixmap(IconSize(), IconSize()));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, w - 4, h - 4);
    painter.fillRect(QRect(QPoint(w - 4, 4), QPoint(w - 1, h - 1)), Qt::darkGray);
    painter.fillRect(QRect(QPoint(4, h - 4), QPoint(w - 1, h - 1)), Qt::darkGray);
}

// --- CClientIdDialog --------------------------------------------------------

CClientIdDialog::CClientIdDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Client Identification");
    auto* text = new QLabel(kClientIdText, this);
    text->setWordWrap(true);
    edit_ = new QLineEdit(this);
    edit_->setMaxLength(kMaxLength);
    ok_ = new QPushButton("OK", this);
    ok_->setDefault(true);
    ok_->setEnabled(false);
    auto* cancel = new QPushButton("Cancel", this);
    help_ = new QPushButton("&Help", this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    buttons->addWidget(help_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(edit_);
    layout->addLayout(buttons);

    QObject::connect(edit_, &QLineEdit::textChanged, this,
                     [this](const QString& value) { ok_->setEnabled(!value.isEmpty()); });
    QObject::connect(ok_, &QPushButton::clicked, this, [this] {
        if (ok_->isEnabled()) {
            accept();
        }
    });
    QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    AttachHelp(this, help_, help::kClientId);
    CentreOver(this, parent);
}

std::string CClientIdDialog::GetText() const {
    return FromQt(edit_->text());
}

// --- CFileOverwriteDialog ---------------------------------------------------

CFileOverwriteDialog::CFileOverwriteDialog(const std::string& message, bool allowOverwriteAll,
                                           QWidget* parent)
    : QDialog(parent) {
    setWindowTitle("File Overwrite");
    message_ = new QLabel(ToQt(message), this);
    ok_ = new QPushButton("OK", this);
    ok_->setDefault(true);
    cancel_ = new QPushButton("Cancel", this);
    all_ = new QPushButton("Overwrite &All", this);
    all_->setEnabled(allowOverwriteAll);
    auto* help = new QPushButton("&Help", this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addWidget(all_);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message_);
    layout->addLayout(buttons);

    QObject::connect(ok_, &QPushButton::clicked, this, [this] { done(kOverwriteYes); });
    QObject::connect(cancel_, &QPushButton::clicked, this, [this] { done(kOverwriteCancel); });
    QObject::connect(all_, &QPushButton::clicked, this, [this] {
        if (all_->isEnabled()) {
            done(kOverwriteAll);
        }
    });
    AttachHelp(this, help, help::kFileOverwrite);
    CentreOver(this, parent);
}

int32_t QtOverwriteDialog::Ask(const std::string& text, bool offerAll) {
    CFileOverwriteDialog dialog(text, offerAll, QApplication::activeWindow());
    const int result = dialog.exec();
    if (result == kOverwriteYes || (result == kOverwriteAll && offerAll)) {
        return result;
    }
    return kOverwriteCancel;
}
