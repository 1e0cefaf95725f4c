#include "app/frame/mdi_client_logo.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <span>

#include "app/frame/frame_art.h"
#include "app/frame/logo_rules.h"

CMdiClientLogo::CMdiClientLogo(QWidget* parent) : QMdiArea(parent) {
    QImage logo = GantryLogoImage().convertToFormat(QImage::Format_ARGB32);
    const auto pixels =
        std::span(reinterpret_cast<uint32_t*>(logo.bits()), logo.sizeInBytes() / sizeof(uint32_t));
    SwapLogoColours(WorkspaceColour().rgb(), pixels);
    // Black is transparent: the workspace shows through.
    for (uint32_t& pixel : pixels) {
        if ((pixel & 0xFFFFFF) == 0) pixel = 0;
    }
    logo_ = logo;
}

QColor CMdiClientLogo::WorkspaceColour() const {
    return background().color();
}

void CMdiClientLogo::paintEvent(QPaintEvent* event) {
    QMdiArea::paintEvent(event);
    QPainter painter(viewport());
    const LogoOrigin at =
        CentredLogoOrigin(viewport()->width(), viewport()->height(), logo_.width(), logo_.height());
    painter.drawImage(at.left, at.top, logo_);
}

void CMdiClientLogo::resizeEvent(QResizeEvent* event) {
    QMdiArea::resizeEvent(event);
    // The first size is only remembered; after a change the whole area is
    // painted again, so that the logo stays centred.
    const QSize size = viewport()->size();
    if (lastSize_.isValid() && size != lastSize_) viewport()->update();
    lastSize_ = size;
    if (onResized) onResized();
}
