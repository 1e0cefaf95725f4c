// A list box or combo box as the core code fills it: the dialogs hand in
// their control behind this interface.
#pragma once

#include <string>
#include <vector>

class TextListControl {
public:
    virtual ~TextListControl() = default;
    virtual void ResetContent() = 0;
    virtual void AddString(const std::string& text) = 0;
};

// A list that fills a vector of texts, for core code that wants the rows.
class VectorTextList : public TextListControl {
public:
    explicit VectorTextList(std::vector<std::string>& rows) : rows_(rows) {}
    void ResetContent() override { rows_.clear(); }
    void AddString(const std::string& text) override { rows_.push_back(text); }

private:
    std::vector<std::string>& rows_;
};
