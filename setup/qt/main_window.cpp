/*
 * Paints the whole window anew on each paint event, back to front: the bands, the title's shadow,
 * the title and last the picture. Only the picture is kept between paints.
 */
#include "setup/qt/main_window.h"

#include <QBitmap>
#include <QPainter>

#include "gantry_version.h"
#include "setup/core/main_window_rules.h"
#include "setup/qt/pictures.h"

namespace setup {

CSetupMainWindow::CSetupMainWindow() : picture_(MainPicture()) {
    setWindowTitle(QStringLiteral("Kelm Tessera setup"));
    setWindowIcon(ProgramIcon());
    // The mask takes out pixels that are exactly black, so the bands show through around the
    // boxes.
    picture_.setMask(picture_.createMaskFromColor(Qt::black));
}

void CSetupMainWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect client = rect();
    const int bands = BandCount(client.height());
    for (int i = 0; i < bands; ++i) {
        p.fillRect(QRect(client.left(), client.top() + kBandHeight * i, client.width(), kBandHeight),
                   QColor(0, 0, BandIntensity(i, bands)));
    }
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(40);
    title.setWeight(QFont::Black);
    title.setItalic(true);
    p.setFont(title);
    const QString text = QStringLiteral("Gantry " GANTRY_VERSION);
    // The black copy goes first and 4 px further right and down (20 against 16), so the white one
    // covers it except for a shadow edge.
    p.setPen(Qt::black);
    p.drawText(QRect(20, 20, client.width(), 60), Qt::AlignLeft | Qt::AlignTop, text);
    p.setPen(Qt::white);
    p.drawText(QRect(16, 16, client.width(), 60), Qt::AlignLeft | Qt::AlignTop, text);
    p.drawPixmap(50, PictureTop(client.height(), picture_.height()), picture_);
}

}  // namespace setup
