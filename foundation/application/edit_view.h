// The edit view of a document as the toolkit-free code drives it. The Qt
// view implements it over a QPlainTextEdit; tests use a string.
#pragma once

#include <string>

class EditView {
public:
    virtual ~EditView() = default;
    virtual std::string GetText() const = 0;
    // Replaces the whole text; the caret goes to its end.
    virtual void SetText(const std::string& text) = 0;
    // Puts the caret at the end and inserts `text` there (CR LF ends lines).
    virtual void AppendText(const std::string& text) = 0;
    // Selects the text of the last AppendText.
    virtual void SelectLastAppended() = 0;
    virtual void CaretToEnd() = 0;
    virtual std::string GetSelectedText() const = 0;
};
