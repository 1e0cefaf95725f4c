// The line and field separators as "Text BCP Job Options" offers them: the
// fixed choices of its two combos, and a custom line separator written as the
// decimal codes of its bytes ("13;10" for CR LF).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

inline constexpr const char* kLineSeparatorNames[] = {"CR/LF (DOS/Windows)", "LF (Unix/MacInctosh)", "Tab"};
inline constexpr const char* kFieldSeparatorNames[] = {"Tab", "Space", "Semicolon (;)", "Comma (,)"};
inline constexpr int32_t kLineSeparatorCount = 3;
inline constexpr int32_t kFieldSeparatorCount = 4;

// The separator of a combo index (the first choice past the end).
std::string LineSeparatorAt(int32_t index);
std::string FieldSeparatorAt(int32_t index);
// The combo index of a separator, -1 when it is none of the choices.
int32_t LineSeparatorIndex(const std::string& separator);
int32_t FieldSeparatorIndex(const std::string& separator);

// "13;10" for CR LF: each byte as its unsigned decimal value, joined by ";".
std::string AsciiCodesText(const std::string& separator);

// The bytes of a code text. A run of digits is one code and the single
// character after it is skipped; a place that does not start with a digit is
// read as a signed number after blanks and ends the reading. Nothing, when a
// code is outside 1 to 255 (a place that reads as no number counts as 0).
//   "13;10", "13,10", "13 10", "13; 10x" -> CR LF;  "13;" -> CR
//   "13;;10", "0", "256", "a", "" -> nothing
std::optional<std::string> ParseAsciiCodes(const std::string& text);
