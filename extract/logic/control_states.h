// Enabled and shown states of a dialog's controls, kept by control id, so
// that a dialog's logic sets them without widgets and its Qt form copies
// them onto its controls. A control never set is enabled and shown.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>

class ControlStates {
public:
    void Enable(int32_t id, bool on) { states_[id].enabled = on; }
    void Show(int32_t id, bool on) { states_[id].shown = on; }
    void Enable(std::initializer_list<int32_t> ids, bool on) {
        for (int32_t id : ids) Enable(id, on);
    }
    void Show(std::initializer_list<int32_t> ids, bool on) {
        for (int32_t id : ids) Show(id, on);
    }
    bool IsEnabled(int32_t id) const {
        auto it = states_.find(id);
        return it == states_.end() || it->second.enabled;
    }
    bool IsShown(int32_t id) const {
        auto it = states_.find(id);
        return it == states_.end() || it->second.shown;
    }

private:
    struct State {
        bool enabled = true;
        bool shown = true;
    };
    std::map<int32_t, State> states_;
};
