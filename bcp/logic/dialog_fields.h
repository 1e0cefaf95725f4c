// What the job dialogs share when they take their fields in: numbers read
// from their text with the framework's message on a refusal, the checks of
// the row range and error file every job's options need, the error file
// chooser and the caption naming the job.
#pragma once

#include <cstdint>
#include <string>

class CBcpJob;
class CBcpJobOptions;

// The largest row number, batch size or identity number a field takes.
inline constexpr int32_t kMaxRowNumber = 2147483646;

// A whole number of `text` within [low, high] into `value`; otherwise the
// message "Please enter an integer between low and high." and false, with
// `value` unchanged.
bool ReadWholeNumber(const std::string& text, int32_t low, int32_t high, int32_t& value);
// A decimal number (blanks around it allowed); otherwise "Please enter a
// number." and false.
bool ReadDecimal(const std::string& text, double& value);
// At most `limit` bytes; otherwise a message naming `what` and false.
bool CheckTextLength(const std::string& text, std::size_t limit, const char* what);

// The row range and error file as they must be at OK: the first row not
// beyond a last row other than 0, an error file that is not the job's data
// file, fits the profile file and, under "UseNames8.3", keeps its 8.3 name.
// The first failing check shows its message.
bool CheckJobOptions(const CBcpJobOptions& options, const CBcpJob& job);

// A Save As box that starts in the folder of `current` with the name
// `pattern` ("*.err"); the path chosen, or empty.
std::string AskSavePath(const std::string& title, const std::string& current, const std::string& pattern,
                        const std::string& filter, const std::string& extension, bool promptOverwrite);
// The Save As box of the error file.
std::string ChooseErrorFile(const std::string& current);

// "Export from table: %s" with the table, or "Import from file: %s" with
// the data file's name.
std::string JobOptionsCaption(const CBcpJob& job);
