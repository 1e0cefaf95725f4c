/*
 * Loads files for the pages and turns their bytes into a component mask or display text.
 * ReadSetupFile repeats ReadWholeFile and the folder chooser until one gives a final answer, and
 * changes the setup folder in the shared CSetupApp on the way. MaskFromBytes and DisplayText work
 * on bytes already read and touch no state.
 */
#include "setup/core/setup_files.h"

#include <array>

#include "winapi/regular_file.h"

namespace setup {

namespace {

// Windows-1252 0x80..0x9F; 0 where the code page leaves the byte undefined
// (shown as U+FFFD).
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes at most three bytes, which is enough for DisplayText: it passes nothing above U+FFFD.
// U+20AC comes out as E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsValidUtf8(const std::string& text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        char32_t c = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            // Leads C0 and C1 could spell only values below 0x80, so they are refused here and the
            // overlong test below needs no two-byte case.
            extra = 1;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            c = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            c = b & 0x07;
        } else {
            return false;
        }
        // i + extra is the index of the last byte of the sequence. A text that ends in E2 82 is
        // cut short and fails here, before the loop could read past the end.
        if (i + extra >= n) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(text[i + k]);
            if ((cont & 0xC0) != 0x80) return false;
            c = (c << 6) | (cont & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF.
        if ((extra == 2 && c < 0x800) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF)) ||
            (c >= 0xD800 && c <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, std::string* error) {
    return winapi::ReadRegularFile(path, kMaxReadBytes, error);
}

std::optional<std::string> ReadSetupFile(CSetupApp& app, const std::string& name, const std::string& message,
                                         FolderChooserRunner& chooser, std::size_t minBytes) {
    // The chosen folder is stored before the next read, so it is both the next place tried and the
    // next starting folder. It stays the setup folder even if the file isn't there and the user
    // then cancels.
    for (;;) {
        std::optional<std::string> bytes = ReadWholeFile(JoinPath(app.setupFolder, name));
        if (bytes && bytes->size() >= minBytes) return bytes;
        FolderChoice choice;
        choice.title = "Find file";
        choice.message = message;
        choice.startFolder = app.setupFolder;
        std::optional<std::string> folder = chooser.Choose(choice);
        if (!folder) return std::nullopt;
        app.setupFolder = *folder;
    }
}

std::optional<uint32_t> MaskFromBytes(const std::string& bytes) {
    if (bytes.size() < 4) return std::nullopt;
    uint32_t mask = 0;
    // Going from byte 3 down to byte 0 leaves byte 0 in the lowest bits on any host: 21 04 00 00
    // gives 0x421, bits 0, 5 and 10. Bytes after the fourth are ignored.
    for (int i = 3; i >= 0; --i)
        mask = (mask << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    return mask;
}

std::string DisplayText(const std::string& bytes) {
    // The choice is made for the whole text: one malformed sequence has every byte decoded as
    // Windows-1252, including those that formed good UTF-8.
    if (IsValidUtf8(bytes)) return bytes;
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // Outside 0x80..0x9F the byte value is already the code point: E9 becomes U+00E9, written
        // as C3 A9.
        char32_t c = b;
        if (b >= 0x80 && b <= 0x9F) {
            c = kHighControls[b - 0x80];
            if (c == 0) c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    return out;
}

}  // namespace setup
