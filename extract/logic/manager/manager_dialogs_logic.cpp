#include "extract/logic/manager/manager_dialogs_logic.h"

#include "extract/session/extraction_session.h"

std::string RenameProfileForm::Validate() const {
    if (newName.empty() || newName.find('/') != std::string::npos) return kInvalidFileName;
    const std::size_t point = newName.find('.');
    if (point == std::string::npos) return {};
    if (point > 8 || newName.size() - point - 1 > 3) return kInvalidFileName;
    return {};
}

std::string ProfileImportForm::Preview() const {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

std::string ProfileImportForm::LineCountText() const {
    return "Line Count:\n" + std::to_string(lines.size());
}

std::vector<std::string> ProfileImportForm::KindNames() {
    std::vector<std::string> names;
    for (int32_t kind = 0; kind <= 8; ++kind)
        names.emplace_back(CExtractionSession::GetKindDisplayName(kind));
    return names;
}

std::string ChosenPath(const std::string& chosen, const std::string& workingDirectory) {
    if (chosen.empty() || chosen.find('/') != std::string::npos) return chosen;
    return workingDirectory + chosen;
}
