// UTF-8 rules for the texts the setup writes into files.
#pragma once

#include <cstddef>
#include <string>

namespace setup {

// The length of the well-formed UTF-8 sequence at `at` (1 to 4), or 0 when
// the bytes there are not one.
std::size_t Utf8SequenceAt(const std::string& text, std::size_t at);

// `text` with every byte that starts no well-formed sequence replaced by
// U+FFFD.
std::string ToValidUtf8(const std::string& text);

// At most `count` characters of `text` (which is made valid first).
std::string FirstCharacters(const std::string& text, std::size_t count);

}  // namespace setup
