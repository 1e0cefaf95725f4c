// A list box or combo box as the core code fills it: the dialogs hand in
// their control behind this interface.
#pragma once

#include <string>

class TextListControl {
public:
    virtual ~TextListControl() = default;
    virtual void ResetContent() = 0;
    virtual void AddString(const std::string& text) = 0;
};
