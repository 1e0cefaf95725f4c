#include "foundation/commands/connection_manager_logic.h"

std::string FormatConnectionLine(const ConnectionLine& line) {
    const char* state = line.status == 0 ? "Unusable" : line.status == 1 ? "Available" : "Busy";
    const int32_t uses = line.childCount + 1;
    return line.userName + "@" + line.serverName + "\t" + state + "\t(" + std::to_string(uses) + " use" +
           (line.childCount > 0 ? "s" : "") + ")";
}

ConnectionManagerLogic::ConnectionManagerLogic(std::vector<ConnectionLine> lines, int32_t preselect)
    : lines_(std::move(lines)) {
    const auto count = static_cast<int32_t>(lines_.size());
    if (count > 0) {
        selection_ = preselect >= 0 && preselect < count ? preselect : 0;
    }
}

std::vector<std::string> ConnectionManagerLogic::Texts() const {
    std::vector<std::string> texts;
    texts.reserve(lines_.size());
    for (const ConnectionLine& line : lines_) {
        texts.push_back(FormatConnectionLine(line));
    }
    return texts;
}

void ConnectionManagerLogic::Select(int32_t index) {
    selection_ = index >= 0 && index < static_cast<int32_t>(lines_.size()) ? index : -1;
}

bool ConnectionManagerLogic::OkEnabled() const {
    return selection_ >= 0 && lines_[static_cast<std::size_t>(selection_)].status == 1;
}
