// The readers of the checked file over any bytes, the column record among
// them: every read ends in a value or the error flag, never past the file.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "foundation/catalogue/bcp_column.h"
#include "foundation/core/checked_file.h"
#include "fuzz_check.h"
#include "tests/support/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Made once, on the first input, and kept for the whole process. Later inputs overwrite the
    // same file. It must stand before path, whose initialiser uses it.
    static const testsupport::ScratchFolder folder("fuzz-checked");
    static const std::string path = [] {
        FUZZ_CHECK(folder.Made());
        return folder.Path("input");
    }();
    if (size < 1 || size > (1u << 16)) return 0;
    const uint8_t program = data[0];
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        FUZZ_CHECK(f != nullptr);
        // The first byte chooses the readers and is left out, so a one-byte input gives an empty
        // file.
        std::fwrite(data + 1, 1, size - 1, f);
        std::fclose(f);
    }
    CCheckedFile file;
    FUZZ_CHECK(file.Open(path, CCheckedFile::modeRead, false) == 1);
    // The first byte picks the order of the readers; columns of each layout follow.
    for (int step = 0; step < 4096 && !file.HasError(); ++step) {
        switch ((program + step) % 7) {
            case 0: {
                int32_t v = 1;
                // v starts at 1 so that a failed read is seen to set it to 0.
                if (!file.ReadShort(v)) FUZZ_CHECK(v == 0);
                FUZZ_CHECK(v >= -32768 && v <= 32767);
                break;
            }
            case 1: {
                int32_t v = 1;
                if (!file.ReadInt32(v)) FUZZ_CHECK(v == 0);
                break;
            }
            case 2: {
                double v = 1;
                file.ReadFloat64(v);
                break;
            }
            case 3: {
                std::string text;
                bool cut = false;
                // Limits run from 1 to 300, and the length must stay below the limit: with a limit
                // of 4, at most 3 characters.
                const int32_t limit = 1 + (program + step) % 300;
                const int32_t n = file.ReadString(text, limit, &cut);
                if (n >= 0) FUZZ_CHECK(text.size() == static_cast<size_t>(n) && n < limit);
                break;
            }
            case 4: {
                unsigned char bytes[17];
                file.ReadBytes(bytes, (program + step) % sizeof bytes);
                break;
            }
            default: {
                // Remainders 5 and 6 both come here. The name limits must hold even when the read
                // fails halfway.
                CBcpColumn column;
                column.Read(file, (program + step) % 4);
                FUZZ_CHECK(column.name.size() < CBcpColumn::kNameLimit);
                FUZZ_CHECK(column.typeName.size() < CBcpColumn::kTypeNameLimit);
                break;
            }
        }
    }
    file.Close();
    return 0;
}
