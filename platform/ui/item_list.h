// A list box whose lines carry item data (a number the caller gives each
// line, such as the index of the record it shows), so that selections are
// read back as records whatever the list's order.
#pragma once

#include <QListWidget>
#include <cstdint>
#include <string>
#include <vector>

class QtItemList {
public:
    explicit QtItemList(QListWidget* list) : list_(list) {}

    QListWidget* Widget() const { return list_; }
    void Clear() { list_->clear(); }
    // Appends a line (UTF-8) carrying `data`.
    void AddItem(const std::string& text, int64_t data);
    int64_t ItemData(int32_t row) const;
    // The row of the line carrying `data`, -1 when none does.
    int32_t RowOf(int64_t data) const;
    // The item data of the selected lines, in list order.
    std::vector<int64_t> SelectedData() const;
    // Selects exactly the lines carrying one of `data`.
    void SelectData(const std::vector<int64_t>& data);

private:
    QListWidget* list_;
};
