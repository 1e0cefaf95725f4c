/*
 * Shows the copy's progress without relying on the event loop. Step asks the model for the next
 * view, the bar draws it into an image and repaints at once, and then the cube may move. SetRange
 * must come before the steps, since it gives the model the total and the bar's width.
 */
#include "setup/qt/progress_window.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "cubeanim/cubeanim.h"

namespace setup {

CProgressBar::CProgressBar(QWidget* parent) : QWidget(parent) {
    setFixedSize(312, 24);
}

void CProgressBar::Show(const ProgressModel::View& view) {
    const QRect bar = rect();
    // A QRect built from two points includes both, hence the minus 1: a filledRight of 156 covers
    // columns 0 to 155.
    const QRect filled(bar.topLeft(), QPoint(view.filledRight - 1, bar.bottom()));
    QImage image(bar.size(), QImage::Format_RGB32);
    QPainter p(&image);
    const QString text = QString::fromStdString(view.text);
    const QRect textArea = bar.adjusted(0, 4, 0, 0);
    p.fillRect(bar, Qt::white);
    p.setPen(Qt::blue);
    p.drawText(textArea, Qt::AlignHCenter | Qt::AlignTop, text);
    // Inside the filled part the colours swap.
    if (view.filledRight > bar.left()) {
        // The same text is drawn again at the same place, clipped to the filled part. A letter
        // that straddles the edge is thus blue on one side and white on the other.
        p.setClipRect(filled);
        p.fillRect(filled, Qt::blue);
        p.setPen(Qt::white);
        p.drawText(textArea, Qt::AlignHCenter | Qt::AlignTop, text);
        p.setClipping(false);
    }
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(bar.adjusted(0, 0, -1, -1));
    // Painting has to end before the image is handed to picture_.
    p.end();
    picture_ = image;
    // repaint() runs paintEvent before it returns, whereas update() would wait for the event loop.
    repaint();
}

void CProgressBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (picture_.isNull()) {
        p.fillRect(rect(), palette().window());
        return;
    }
    p.drawImage(0, 0, picture_);
}

CProgressWindow::CProgressWindow(bool safeMode, QWidget* owner)
    : QDialog(owner),
      caption_(new QLabel(QStringLiteral("Initializing..."), this)),
      bar_(new CProgressBar(this)),
      throttle_(safeMode) {
    setWindowTitle(QStringLiteral("Installation"));
    auto* layout = new QGridLayout(this);
    if (!safeMode) {
        cube_ = CreateCubeControl(this);
        if (cube_ != nullptr) {
            cube_->SetTimerText(QStringLiteral("NOTIMER"));
            cube_->setFixedSize(72, 72);
            layout->addWidget(cube_, 0, 0, 2, 1);
        }
    }
    layout->addWidget(caption_, 0, 1);
    layout->addWidget(bar_, 1, 1);
    // Gives the window its final size before it is shown, because the centring below uses width()
    // and height().
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move((area.width() - width()) / 2 + 120, (area.height() - height()) / 2);
    }
    throttle_.Start();
}

void CProgressWindow::SetText(const std::string& text) {
    caption_->setText(QString::fromStdString(text));
}

void CProgressWindow::SetRange(int32_t total, const std::string& text) {
    // An empty text leaves the caption as it is.
    if (!text.empty()) SetText(text);
    // The bar's width goes in so that filledRight comes back in the bar's own pixels, 0 to 312.
    model_.SetRange(total, 0, bar_->width());
}

void CProgressWindow::Step() {
    bar_->Show(model_.Step());
    AnimateCube();
}

void CProgressWindow::AnimateCube() {
    // The throttle is asked only when there is a cube to move.
    if (cube_ != nullptr && throttle_.Due()) cube_->Advance(1);
}

}  // namespace setup
