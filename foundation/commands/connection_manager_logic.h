// The logic of the Connection Manager: one line per root connection, the
// chosen line, and which buttons may be used. The dialog maps line numbers
// back to its connections.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the Manager shows of one root connection.
struct ConnectionLine {
    std::string userName;
    std::string serverName;
    int32_t status = 0;      // 0 unusable, 1 available, other busy
    int32_t childCount = 0;  // child copies sharing its login
};

// "user@server\t{Unusable|Available|Busy}\t(%d use%s)": the uses are the
// children plus one, with "s" when the connection has children.
std::string FormatConnectionLine(const ConnectionLine& line);

// Tab stops of the list, in dialog units.
inline constexpr int32_t kManagerTabStops[2] = {90, 140};

class ConnectionManagerLogic {
public:
    // `preselect`: the line to select; out of range selects the first line.
    ConnectionManagerLogic(std::vector<ConnectionLine> lines, int32_t preselect);

    const std::vector<ConnectionLine>& Lines() const { return lines_; }
    std::vector<std::string> Texts() const;

    // The chosen line, -1 when the list is empty.
    int32_t Selection() const { return selection_; }
    // A selection change; an index out of range chooses nothing.
    void Select(int32_t index);

    // OK and "&Delete" are enabled only while the chosen connection is available.
    bool OkEnabled() const;
    bool DeleteEnabled() const { return OkEnabled(); }
    // OK or a double click: true when the dialog may end with OK.
    bool Accept() const { return OkEnabled(); }

private:
    std::vector<ConnectionLine> lines_;
    int32_t selection_ = -1;
};
