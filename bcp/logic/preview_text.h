// A data file preview as the dialogs show it: the stored bytes become UTF-8
// text; the bytes are never changed.
#pragma once

#include <string>

// Each valid UTF-8 sequence is kept; any other byte is read as Latin-1, so
// that the preview's marks 0xB7 and 0xB6 show as "·" and "¶".
std::string PreviewDisplayText(const std::string& bytes);
