/*
 * Holds a text and a selection in byte offsets, under one mutex. Each change leaves selStart_ <=
 * selEnd_ <= text_.size(), the state ReplaceSelection relies on.
 */
#include "string_edit_sink.h"

#include <algorithm>

namespace winapi {

StringEditSink::StringEditSink(std::string_view text)
    : text_(text), selStart_(text.size()), selEnd_(text.size()) {}

std::string StringEditSink::GetText() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return text_;
}

void StringEditSink::SetText(std::string_view text) {
    std::lock_guard<std::mutex> lock(mutex_);
    text_ = text;
    // The old offsets could lie past the end of a shorter text, so the caret goes to the new end.
    selStart_ = selEnd_ = text_.size();
}

void StringEditSink::SetSelection(std::size_t start, std::size_t end) {
    std::lock_guard<std::mutex> lock(mutex_);
    // On "abc", a selection of (5, 1) is cut to (3, 1), then swapped to (1, 3).
    start = std::min(start, text_.size());
    end = std::min(end, text_.size());
    if (start > end) std::swap(start, end);
    selStart_ = start;
    selEnd_ = end;
}

void StringEditSink::GetSelection(std::size_t& start, std::size_t& end) const {
    std::lock_guard<std::mutex> lock(mutex_);
    start = selStart_;
    end = selEnd_;
}

void StringEditSink::ReplaceSelection(std::string_view text) {
    std::lock_guard<std::mutex> lock(mutex_);
    // string::replace throws when its start lies past the end. Replacing 1 to 3 of "abcd" with "X"
    // gives "aXd", the caret at 2.
    text_.replace(selStart_, selEnd_ - selStart_, text);
    selStart_ = selEnd_ = selStart_ + text.size();
}

void StringEditSink::ScrollCaret() {
    std::lock_guard<std::mutex> lock(mutex_);
    ++scrolls_;
}

std::size_t StringEditSink::ScrollCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return scrolls_;
}

}  // namespace winapi
