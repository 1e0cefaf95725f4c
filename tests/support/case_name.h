// Table cases print as a short readable name, so that the test names CTest
// shows stay the same from one run to the next: every character that is not
// a letter or digit becomes '_', and an empty text is "empty".
#pragma once

#include <cctype>
#include <ostream>
#include <string>

inline std::string CaseName(std::string name) {
    if (name.empty()) {
        name = "empty";
    }
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

inline void PrintCaseName(const char* text, std::ostream* os) {
    *os << CaseName(text != nullptr ? text : "null");
}
