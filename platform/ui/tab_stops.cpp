/*
 * Lines up tab-separated text in Qt widgets. Stops given in dialog units become pixels from the
 * widget's font; a plain text edit takes a single distance, while a list gets a delegate that
 * draws its lines with several stops. Fitting measures the lines present, moves the stops to suit
 * them and widens the list.
 */
#include "ui/tab_stops.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <algorithm>

namespace {

// Draws each line with the list's tab stops.
class TabStopDelegate : public QStyledItemDelegate {
public:
    // least_ is declared before stops_, so it is copied before the vector is moved from; swapping
    // the two fields would leave it empty.
    TabStopDelegate(std::vector<qreal> stops, QObject* parent)
        : QStyledItemDelegate(parent), least_(stops), stops_(std::move(stops)) {}

    // The stops fitted to `list`'s lines; returns the widest line's width.
    int Fit(const QListWidget& list) {
        const QFontMetrics metrics = list.fontMetrics();
        std::vector<int> widths;
        for (int row = 0; row < list.count(); ++row) {
            const QStringList cells = list.item(row)->text().split(QLatin1Char('\t'));
            if (widths.size() < static_cast<std::size_t>(cells.size())) widths.resize(cells.size(), 0);
            for (qsizetype i = 0; i < cells.size(); ++i) {
                widths[i] = std::max(widths[i], metrics.horizontalAdvance(cells[i]));
            }
        }
        const int gap = metrics.horizontalAdvance(QStringLiteral("MM"));
        stops_.clear();
        qreal at = 0;
        // The last column needs no stop after it, so there is one stop fewer than columns.
        for (std::size_t i = 0; i + 1 < widths.size(); ++i) {
            const qreal least = i < least_.size() ? least_[i] : 0;
            // Each stop is a position from the left edge, and the requested stop is its minimum.
            // With widths 30, 50, 40 and a gap of 20, the stops are 50 and 120 and the line is 160
            // wide; a requested first stop of 80 makes that 80, 150 and 190.
            at = std::max(least, widths[i] > 0 ? at + widths[i] + gap : at);
            stops_.push_back(at);
        }
        width_ = static_cast<int>(at) + (widths.empty() ? 0 : widths.back());
        return width_;
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Until the lines are fitted, width_ is 0 and the base hint stands. The two extra "M"
        // widths match the margin FitTabStopsToContents adds.
        if (width_ > 0) size.setWidth(width_ + 2 * option.fontMetrics.horizontalAdvance(QLatin1Char('M')));
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString text = item.text;
        // With the text removed, the style draws only the background, selection and focus;
        // otherwise the text would appear twice.
        item.text.clear();
        QStyle* style = item.widget != nullptr ? item.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
        QTextOption textOption;
        QList<qreal> stops(stops_.begin(), stops_.end());
        textOption.setTabArray(stops);
        textOption.setWrapMode(QTextOption::NoWrap);
        // The view goes on using this painter for other items, so the pen change is undone
        // afterwards.
        painter->save();
        const bool selected = (item.state & QStyle::State_Selected) != 0;
        painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
        painter->drawText(QRectF(area), text, textOption);
        painter->restore();
    }

private:
    std::vector<qreal> least_;
    std::vector<qreal> stops_;
    int width_ = 0;  // of the widest line once fitted
};

}  // namespace

int DialogUnitsToPixels(const QWidget* widget, int dialogUnits) {
    const QFontMetrics metrics = widget->fontMetrics();
    const QString sample = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Averages the 52 letters, rounded to the nearest pixel; a dialog unit is a quarter of that. A
    // sample 390 wide gives (15 + 1) / 2 = 8, so 32 units are 64 pixels.
    const int average = (metrics.horizontalAdvance(sample) / 26 + 1) / 2;
    return dialogUnits * average / 4;
}

void SetTabStops(QPlainTextEdit* edit, int dialogUnits) {
    edit->setTabStopDistance(DialogUnitsToPixels(edit, dialogUnits));
}

void SetTabStops(QListWidget* list, const std::vector<int>& dialogUnits) {
    std::vector<qreal> stops;
    for (const int units : dialogUnits) stops.push_back(DialogUnitsToPixels(list, units));
    // The view does not own its delegate; having the list as parent is what gets it deleted.
    list->setItemDelegate(new TabStopDelegate(std::move(stops), list));
}

// Measures only the lines now in the list, so call it again after they or the font change. Stops
// set earlier through SetTabStops remain as minimums.
void FitTabStopsToContents(QListWidget* list) {
    auto* delegate = dynamic_cast<TabStopDelegate*>(list->itemDelegate());
    if (delegate == nullptr) {
        delegate = new TabStopDelegate({}, list);
        list->setItemDelegate(delegate);
    }
    const int lineWidth = delegate->Fit(*list) + 2 * list->fontMetrics().horizontalAdvance(QLatin1Char('M'));
    const int wanted = lineWidth + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width();
    const QScreen* screen = list->screen();
    // The minimum width stops at two thirds of the screen, so one very long line cannot force the
    // window wider.
    const int limit = screen != nullptr ? screen->availableGeometry().width() * 2 / 3 : wanted;
    list->setMinimumWidth(std::min(wanted, limit));
    // The size hints depend on the width just fitted, so the items are laid out again before
    // repainting.
    list->doItemsLayout();
    list->viewport()->update();
}
