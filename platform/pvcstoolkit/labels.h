// Version labels as RCS symbols, and revision attributes as a block ending a
// revision's log message.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pvcstk {

// "L" followed by the label with every byte but letters, digits and '-'
// written as "_" and two upper-case hex digits: always a valid RCS symbol.
std::string LabelToSymbol(const std::string& label);
// The label a symbol stands for; none for a symbol this layer did not write.
std::optional<std::string> SymbolToLabel(const std::string& symbol);

inline constexpr const char* kAttributeFence = "--- revision attributes ---";
inline constexpr const char* kAttributeEnd = "--- end of attributes ---";

struct RevisionLog {
    std::string text;  // the log message without the attribute block
    std::vector<std::pair<std::string, std::string>> attributes;  // in order, names unique
};

// Splits a log message at its last fence line; a block with a line that is
// not an escaped "name=value" is taken as part of the text. The text is
// unescaped (UnescapeLogText).
RevisionLog SplitLog(const std::string& log);
// The escaped text, then the block when there are attributes: whatever the
// text holds, SplitLog gives back exactly `log`.
std::string JoinLog(const RevisionLog& log);

// A text line that begins, after any backslashes, with a fence line gets one
// more leading backslash, so that no text can end in an attribute block;
// UnescapeLogText takes that one off again. Lines without backslashes are
// left alone, so logs written before the escape read as they were.
std::string EscapeLogText(const std::string& text);
std::string UnescapeLogText(const std::string& text);

// A valid RCS login: visible ASCII, none of " $,.:;@", not digits only.
bool IsRcsLogin(const std::string& id);

}  // namespace pvcstk
