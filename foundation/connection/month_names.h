// Month names of a server: lists of twelve comma-separated upper-case names.
#pragma once

#include <string>
#include <vector>

extern const char* const kBuiltInLongMonths;   // "JANUARY,...,DECEMBER"
extern const char* const kBuiltInShortMonths;  // "JAN,...,DEC"

// The built-in long and short lists.
std::vector<std::string> BuiltInMonthLists();

// Upper-cases the ASCII letters of text.
std::string UpperMonthText(std::string text);

// The 1-based month of `name` (compared whole, ignoring ASCII case and the
// blanks around each listed name): the first list (in order) holding it
// gives its position; 0 when no list holds it.
int MonthIndexIn(const std::vector<std::string>& lists, const std::string& name);
