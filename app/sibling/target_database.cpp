/*
 * Gathers the connection's database names and tries out the one picked. Load must run before Ok,
 * whose index points into the names Load has stored; the chosen name stays empty until an Ok
 * succeeds.
 */
#include "app/sibling/target_database.h"

#include <algorithm>

#include "app/connection/server_connection.h"
#include "app/core/app_message.h"
#include "app/core/text_list.h"
#include "winapi/prompt.h"

namespace {

// Lets FillDatabaseList, which fills a list control, write into a vector that this class only
// borrows.
class Collect : public TextListControl {
public:
    explicit Collect(std::vector<std::string>& names) : names_(names) {}
    void ResetContent() override { names_.clear(); }
    void AddString(const std::string& text) override { names_.push_back(text); }

private:
    std::vector<std::string>& names_;
};

}  // namespace

CTargetDatabaseLogic::CTargetDatabaseLogic(CServerConnection& connection, std::string proposed)
    : connection_(connection), proposed_(std::move(proposed)) {}

int32_t CTargetDatabaseLogic::Load() {
    Collect list(databases_);
    connection_.FillDatabaseList(list);
    if (databases_.empty()) return -1;
    for (const std::string& wanted : {proposed_, connection_.GetDatabase()}) {
        const auto it = std::find(databases_.begin(), databases_.end(), wanted);
        // An empty wanted name is skipped, and the proposal is tried before the current database.
        if (!wanted.empty() && it != databases_.end()) return static_cast<int32_t>(it - databases_.begin());
    }
    return 0;
}

bool CTargetDatabaseLogic::Ok(int32_t index) {
    // An index outside the list, such as the -1 of an empty one, becomes an empty name and ends in
    // the box.
    const std::string name =
        index >= 0 && index < static_cast<int32_t>(databases_.size()) ? databases_[static_cast<std::size_t>(index)] : "";
    const std::string current = connection_.GetDatabase();
    if (!name.empty() && connection_.UseDatabase(name.c_str()) != 0) {
        connection_.UseDatabase(current.c_str());
        chosen_ = name;
        return true;
    }
    AppMessageBox(kDatabaseUnusableText, MB_OK | MB_ICONEXCLAMATION);
    return false;
}
