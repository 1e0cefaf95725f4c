/*
 * Draws the pictures in code, so no image files are loaded. DrawBox is the shared motif: the side
 * picture, the main picture, the icon and the full install button all use it at different sizes
 * and colours. Each call draws a new picture and nothing is cached, so a caller that needs one
 * often should keep it.
 */
#include "setup/qt/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace setup {

namespace {

// A box drawn in perspective: the suite's mark.
void DrawBox(QPainter& p, const QRectF& r, const QColor& front) {
    // The top and right faces lean out by a quarter of the width, beyond r. A box 24 wide at (12,
    // 18) reaches up to y 12 and right to x 42, so callers must leave that room.
    const double d = r.width() / 4;
    const QPointF a = r.topLeft(), b = r.topRight(), c = r.bottomRight(), e = r.bottomLeft();
    const QPointF off(d, -d);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(front);
    p.drawRect(r);
    p.setBrush(front.lighter(140));
    p.drawPolygon(QPolygonF({a, a + off, b + off, b}));
    p.setBrush(front.darker(140));
    p.drawPolygon(QPolygonF({b, b + off, c + off, c}));
    Q_UNUSED(e);
}

QPixmap ButtonPicture(bool workstation, bool down) {
    QPixmap pixmap(52, 52);
    pixmap.fill(QColor(192, 192, 192));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect frame = pixmap.rect().adjusted(0, 0, -1, -1);
    // Light on the top and left edges makes the button look raised; swapping the two colours makes
    // it look pressed. The content also moves 1 px right and down when pressed.
    p.setPen(down ? QColor(80, 80, 80) : Qt::white);
    p.drawLine(frame.topLeft(), frame.topRight());
    p.drawLine(frame.topLeft(), frame.bottomLeft());
    p.setPen(down ? Qt::white : QColor(80, 80, 80));
    p.drawLine(frame.bottomLeft(), frame.bottomRight());
    p.drawLine(frame.topRight(), frame.bottomRight());
    const int shift = down ? 1 : 0;
    if (workstation) {
        p.setPen(Qt::black);
        p.setBrush(QColor(0, 128, 128));
        p.drawRect(12 + shift, 10 + shift, 28, 20);
        p.setBrush(QColor(128, 128, 128));
        p.drawRect(8 + shift, 34 + shift, 36, 8);
    } else {
        DrawBox(p, QRectF(12 + shift, 18 + shift, 24, 24), QColor(0, 0, 160));
    }
    return pixmap;
}

}  // namespace

QPixmap SidePicture() {
    QPixmap pixmap(110, 260);
    QPainter p(&pixmap);
    QLinearGradient sky(0, 0, 0, pixmap.height());
    sky.setColorAt(0, QColor(0, 0, 255));
    sky.setColorAt(1, QColor(0, 0, 64));
    p.fillRect(pixmap.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    // The boxes climb to the right at (20, 170), (32, 120) and (44, 70), with green rising from 90
    // to 140 and 190. The last one reaches x 99 with its side face, inside the 110 px width.
    for (int i = 0; i < 3; ++i)
        DrawBox(p, QRectF(20 + 12 * i, 170 - 50 * i, 44, 44), QColor(0, 90 + 50 * i, 200));
    return pixmap;
}

QPixmap MainPicture() {
    QPixmap pixmap(220, 220);
    pixmap.fill(Qt::black);
    QPainter p(&pixmap);
    // Smoothed edges would blend with the black ground into dark shades that are not exactly
    // black. The main window's mask would keep those as a fringe around the boxes.
    p.setRenderHint(QPainter::Antialiasing, false);
    DrawBox(p, QRectF(30, 80, 110, 110), QColor(0, 160, 255));
    DrawBox(p, QRectF(95, 120, 60, 60), QColor(255, 200, 0));
    return pixmap;
}

QIcon ProgramIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    DrawBox(p, QRectF(4, 10, 18, 18), QColor(0, 0, 200));
    return QIcon(pixmap);
}

QPixmap FullInstallPicture(bool down) {
    return ButtonPicture(false, down);
}

QPixmap WorkstationPicture(bool down) {
    return ButtonPicture(true, down);
}

}  // namespace setup
