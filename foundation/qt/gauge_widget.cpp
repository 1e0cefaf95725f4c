/*
 * Draws the gauge from one stored number: SetPercent limits and keeps it, and paintEvent rebuilds
 * the frame, both coloured parts and the text from it. CProgressGauge supplies the filled width
 * and the text.
 */
#include "foundation/qt/gauge_widget.h"

#include <QPainter>
#include <algorithm>

#include "foundation/core/progress_gauge.h"
#include "foundation/qt/qt_text.h"

CGaugeWidget::CGaugeWidget(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(16);
}

void CGaugeWidget::SetPercent(uint32_t percent) {
    percent = std::min<uint32_t>(percent, 100);
    // Repeated reports of one value cause no repaint: 250 is kept as 100, so a following 100
    // changes nothing.
    if (percent != percent_) {
        percent_ = percent;
        update();
    }
}

void CGaugeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The rectangle less one pixel at the right and bottom.
    const int left = 0;
    const int top = 0;
    // At 240 by 20, right is 238 and bottom 18, which leaves an inner area of 237 by 17.
    const int right = width() - 2;
    const int bottom = height() - 2;
    painter.setPen(Qt::black);
    painter.drawLine(left, top, right, top);
    painter.drawLine(left, top, left, bottom);
    painter.setPen(Qt::white);
    painter.drawLine(right, top, right, bottom);
    painter.drawLine(left, bottom, right, bottom);

    // Inside, from one pixel in.
    const QRect inner(left + 1, top + 1, std::max(0, right - left - 1), std::max(0, bottom - top - 1));
    const int filled = CProgressGauge::FillWidth(inner.width(), percent_);
    painter.fillRect(QRect(inner.left(), inner.top(), filled, inner.height()), QColor(0, 192, 0));
    painter.fillRect(QRect(inner.left() + filled, inner.top(), inner.width() - filled, inner.height()),
                     QColor(128, 128, 128));
    painter.setPen(Qt::white);
    painter.drawText(inner, Qt::AlignCenter, ToQt(CProgressGauge::PercentText(percent_)));
}
