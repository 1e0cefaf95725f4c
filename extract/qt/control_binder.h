// Copies a dialog logic's control states onto the Qt controls that stand
// for its control ids.
#pragma once

#include <QWidget>
#include <cstdint>
#include <map>

#include "extract/logic/control_states.h"

class ControlBinder {
public:
    void Bind(int32_t id, QWidget* widget) { widgets_[id] = widget; }
    QWidget* Widget(int32_t id) const {
        auto it = widgets_.find(id);
        return it == widgets_.end() ? nullptr : it->second;
    }
    // Enables and shows every bound control as the states say. A control
    // hidden while its dialog is not shown yet stays hidden when it shows.
    void Apply(const ControlStates& states) const {
        for (const auto& [id, widget] : widgets_) {
            widget->setEnabled(states.IsEnabled(id));
            widget->setVisible(states.IsShown(id));
        }
    }
    // Gives the focus to the control `id` (0 or unbound: nothing).
    void Focus(int32_t id) const {
        if (QWidget* widget = Widget(id)) widget->setFocus();
    }

private:
    std::map<int32_t, QWidget*> widgets_;
};
