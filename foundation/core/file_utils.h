// Small file and name utilities shared by the dialogs and the writers.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "foundation/core/text_list.h"

// The current directory with a trailing "/". The path is returned as the
// system gives it: paths are case-sensitive, so it is never lower-cased.
std::string GetWorkingDirectory();

// True when the file's status can be read.
bool FileExists(const std::string& path);
// The last-modification time, -1 when the status cannot be read.
std::time_t GetFileModifiedTime(const std::string& path);

// Adds the name (without directory) of every file, not directory, that
// matches the shell pattern, in the order the system finds them; returns the count.
int32_t FillListWithFiles(TextListControl& list, const std::string& pattern);

// Removes trailing white space in place and returns the text.
char* TrimTrailingBlanks(char* text);
std::string& TrimTrailingBlanks(std::string& text);

// Under "UseNames8.3" the names the program makes up itself (from table or
// database names) follow the 8.3 convention in lower case. A path the user
// chose, or one found on disk, is never changed.
//   GeneratedStem("Order_Details", true) -> "order_de"
//   GeneratedName("Orders.TXT", true)    -> "orders.txt"
std::string GeneratedStem(const std::string& stem, bool useNames83);
std::string GeneratedName(const std::string& name, bool useNames83);
