#include "sqlbridge/backend.h"

namespace sqlbridge {

bool BufferedResults::NextSet(std::vector<ColumnInfo>& columns) {
    if (started_) ++set_;
    started_ = true;
    row_ = 0;
    if (set_ >= sets.size()) {
        set_ = sets.size();
        return false;
    }
    columns = std::move(sets[set_].columns);  // each set is read once, as its rows are
    return true;
}

bool BufferedResults::NextRow(Row& row) {
    if (!started_ || set_ >= sets.size() || row_ >= sets[set_].rows.size()) return false;
    row = std::move(sets[set_].rows[row_++]);
    return true;
}

void BufferedResults::Cancel() {
    started_ = true;
    set_ = sets.size();
}

}  // namespace sqlbridge
