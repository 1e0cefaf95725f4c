// The test double of an edit control: an edit sink over a string that
// counts the scrolls of its caret. Only tests use it (no product code does).
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

#include "winapi/editsink.h"

namespace winapi {

// A sink over a string. Thread-safe.
class StringEditSink : public EditSink {
public:
    StringEditSink() = default;
    explicit StringEditSink(std::string_view text);

    std::string GetText() const override;
    void SetText(std::string_view text) override;
    void SetSelection(std::size_t start, std::size_t end) override;
    void GetSelection(std::size_t& start, std::size_t& end) const override;
    void ReplaceSelection(std::string_view text) override;
    void ScrollCaret() override;

    // How many times the caret was scrolled into view.
    std::size_t ScrollCount() const;

private:
    mutable std::mutex mutex_;
    std::string text_;
    std::size_t selStart_ = 0;
    std::size_t selEnd_ = 0;
    std::size_t scrolls_ = 0;
};

}  // namespace winapi
