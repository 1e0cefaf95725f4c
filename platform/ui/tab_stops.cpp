#include "ui/tab_stops.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QTextOption>

namespace {

// Draws each line with the list's tab stops.
class TabStopDelegate : public QStyledItemDelegate {
public:
    TabStopDelegate(std::vector<qreal> stops, QObject* parent) : QStyledItemDelegate(parent), stops_(std::move(stops)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString text = item.text;
        item.text.clear();
        QStyle* style = item.widget != nullptr ? item.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
        QTextOption textOption;
        QList<qreal> stops(stops_.begin(), stops_.end());
        textOption.setTabArray(stops);
        textOption.setWrapMode(QTextOption::NoWrap);
        painter->save();
        const bool selected = (item.state & QStyle::State_Selected) != 0;
        painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
        painter->drawText(QRectF(area), text, textOption);
        painter->restore();
    }

private:
    std::vector<qreal> stops_;
};

}  // namespace

int DialogUnitsToPixels(const QWidget* widget, int dialogUnits) {
    const QFontMetrics metrics = widget->fontMetrics();
    const QString sample = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int average = (metrics.horizontalAdvance(sample) / 26 + 1) / 2;
    return dialogUnits * average / 4;
}

void SetTabStops(QPlainTextEdit* edit, int dialogUnits) {
    edit->setTabStopDistance(DialogUnitsToPixels(edit, dialogUnits));
}

void SetTabStops(QListWidget* list, const std::vector<int>& dialogUnits) {
    std::vector<qreal> stops;
    for (const int units : dialogUnits) stops.push_back(DialogUnitsToPixels(list, units));
    list->setItemDelegate(new TabStopDelegate(std::move(stops), list));
}
