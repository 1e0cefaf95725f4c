/*
 * Gives the wizard's pages their common frame and turns its buttons into results of exec. The
 * frame is placed by hand in LayOut on each resize, while the controls inside content_ are
 * arranged by a Qt layout. Derived pages fill content_ in their constructors and may disable or
 * reconnect the buttons.
 */
#include "setup/qt/setup_page.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "setup/core/wizard.h"
#include "setup/qt/pictures.h"

namespace setup {

CSetupPage::CSetupPage(CSetupApp& app, QWidget* owner, const QString& caption)
    : QDialog(owner),
      app_(app),
      next_(new QPushButton(QStringLiteral("&Next>"), this)),
      back_(new QPushButton(QStringLiteral("<&Back"), this)),
      exit_(new QPushButton(QStringLiteral("&Exit"), this)),
      separator_(new QFrame(this)),
      picture_(new QLabel(this)),
      content_(new QWidget(this)) {
    setWindowTitle(caption);
    setModal(true);
    picture_->setPixmap(SidePicture());
    picture_->setAlignment(Qt::AlignCenter);
    separator_->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // Derived pages cast this layout to QVBoxLayout, so its type must stay.
    content_->setLayout(new QVBoxLayout);
    next_->setDefault(true);
    connect(next_, &QPushButton::clicked, this, [this] { done(kResultNext); });
    connect(back_, &QPushButton::clicked, this, [this] { done(kResultBack); });
    connect(exit_, &QPushButton::clicked, this, [this] { done(kResultExit); });
    // Sets the size that PlaceOnScreen reads when it works out the position.
    resize(505, 400);
    PlaceOnScreen();
}

// QDialog's own reject() would end with 0, which is not one of the page's results.
void CSetupPage::reject() {
    done(kResultBack);
}

// The label is a child of content_ but in no layout yet; the caller has to place it.
QLabel* CSetupPage::MakeText(const QString& text, bool bold) {
    auto* label = new QLabel(text, content_);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setWeight(bold ? QFont::Bold : QFont::Light);
    label->setFont(font);
    return label;
}

QLabel* CSetupPage::AddText(const QString& text, bool bold) {
    QLabel* label = MakeText(text, bold);
    content_->layout()->addWidget(label);
    return label;
}

void CSetupPage::PlaceOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const double s = screen->logicalDotsPerInchX() / 96.0;
    // At 96 dpi the width is 505. Other resolutions scale from 532 instead: 120 dpi gives 532 *
    // 1.25 = 665, and a height of 400 * 120 / 96 = 500.
    const int width = s == 1.0 ? 505 : static_cast<int>(532 * s);
    const int height = static_cast<int>(400 * screen->logicalDotsPerInchY()) / 96;
    const QRect area = screen->geometry();
    // Uses the size before the change below. With 505 by 400 on a 1920 by 1080 screen, x is 707 +
    // 120 = 827 and y is 340.
    const int x = (area.width() - this->width()) / 2 + 120;
    const int y = (area.height() - this->height()) / 2;
    setGeometry(x, y, width, height);
}

void CSetupPage::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    LayOut();
}

void CSetupPage::LayOut() {
    const QRect client = rect();
    const int bottom = client.bottom();
    // The picture's width sets where the content starts, so the pixmap must be set before the
    // first layout.
    const int pictureWidth = picture_->pixmap().width();
    picture_->setGeometry(QRect(QPoint(client.left() + 10, client.top() + 20),
                                QPoint(client.left() + pictureWidth, bottom - 50)));
    separator_->setGeometry(
        QRect(QPoint(client.left() + 10, bottom - 48), QPoint(client.right() - 10, bottom - 46)));
    // The buttons hang on the right edge, each given by its right end. In a client 505 wide,
    // right() is 504, so the ends are 329, 409 and 494, with gaps of 10 px and 15 px between the
    // 70 px buttons.
    const int backRight = client.right() - 175;
    const int nextRight = backRight + 80;
    const int exitRight = nextRight + 85;
    for (auto [button, right] : {std::pair{back_, backRight}, {next_, nextRight}, {exit_, exitRight}}) {
        button->setGeometry(right - 70, bottom - 10 - 25, 70, 25);
    }
    // Ends 8 px above the separator's top, so the content does not touch the line.
    content_->setGeometry(QRect(QPoint(client.left() + pictureWidth + 16, client.top() + 10),
                                QPoint(client.right() - 10, bottom - 56)));
}

}  // namespace setup
