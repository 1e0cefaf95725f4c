/*
 * Keeps a 64-bit number with each line of a QListWidget and works in those numbers rather than in
 * rows. Looking up a number scans the list from the top, so the first match wins when several
 * lines carry the same one.
 */
#include "ui/item_list.h"

#include <QSignalBlocker>
#include <algorithm>

namespace {

constexpr int kDataRole = Qt::UserRole;

QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

}  // namespace

void QtItemList::AddItem(const std::string& text, int64_t data) {
    auto* item = new QListWidgetItem(Text(text));
    item->setData(kDataRole, QVariant::fromValue<qlonglong>(data));
    list_->addItem(item);
}

int64_t QtItemList::ItemData(int32_t row) const {
    const QListWidgetItem* item = list_->item(row);
    // A row outside the list gives -1, the same as a line whose data is -1.
    return item != nullptr ? item->data(kDataRole).toLongLong() : -1;
}

int32_t QtItemList::RowOf(int64_t data) const {
    for (int row = 0; row < list_->count(); ++row) {
        if (ItemData(row) == data) return row;
    }
    return -1;
}

std::vector<int64_t> QtItemList::SelectedData() const {
    std::vector<int64_t> data;
    for (int row = 0; row < list_->count(); ++row) {
        if (list_->item(row)->isSelected()) data.push_back(ItemData(row));
    }
    return data;
}

void QtItemList::SelectData(const std::vector<int64_t>& data) {
    // Handlers connected to the list's own signals do not run for each line changed here.
    const QSignalBlocker blocker(list_);
    int current = -1;
    for (int row = 0; row < list_->count(); ++row) {
        const bool on = std::find(data.begin(), data.end(), ItemData(row)) != data.end();
        list_->item(row)->setSelected(on);
        if (on && current < 0) current = row;
    }
    // NoUpdate moves the current line to the first match without disturbing the selection just
    // made.
    if (current >= 0) list_->setCurrentRow(current, QItemSelectionModel::NoUpdate);
}
