// Shared pieces of the extraction dialog tests.
#pragma once

#include <string>
#include <vector>

#include "extract/logic/object_selection_logic.h"

namespace dialogtest {

// An object list that records every call ("reset", "add <text>", "all 1",
// "mark <row> <0|1>").
class RecordingList : public ObjectListControl {
public:
    void Reset() override {
        calls.push_back("reset");
        lines.clear();
    }
    bool AddLine(const std::string& text) override {
        if (refuse == text) return false;
        calls.push_back("add " + text);
        lines.push_back(text);
        return true;
    }
    void MarkAll(bool selected) override { calls.push_back(std::string("all ") + (selected ? "1" : "0")); }
    void Mark(int32_t row, bool selected) override {
        calls.push_back("mark " + std::to_string(row) + (selected ? " 1" : " 0"));
    }
    void SuspendDrawing(bool) override {}
    void ScrollToTop() override {}

    std::vector<std::string> calls;
    std::vector<std::string> lines;
    std::string refuse;  // a line the list refuses
};

}  // namespace dialogtest
