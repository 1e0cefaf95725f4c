// Table cases print as a short readable name, so that the test names CTest
// shows stay the same from one run to the next.
#pragma once

#include <cctype>
#include <ostream>
#include <string>

inline void PrintCaseName(const char* text, std::ostream* os) {
    std::string name = text != nullptr ? text : "null";
    if (name.empty()) {
        name = "empty";
    }
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    *os << name;
}
