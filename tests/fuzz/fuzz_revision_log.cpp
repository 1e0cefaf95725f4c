// Revision log messages of any bytes: splitting off the attribute block,
// joining and splitting again gives the same text and attributes, and what
// a join writes splits back into exactly what was joined.
#include "fuzz_check.h"
#include "pvcstoolkit/labels.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    const std::string log(reinterpret_cast<const char*>(data), size);
    const pvcstk::RevisionLog once = pvcstk::SplitLog(log);
    const pvcstk::RevisionLog twice = pvcstk::SplitLog(pvcstk::JoinLog(once));
    FUZZ_CHECK(twice.text == once.text);
    FUZZ_CHECK(twice.attributes == once.attributes);
    // Any text with an attribute of its own: the text never adds one.
    pvcstk::RevisionLog mine{log, {{"Release", log}}};
    const pvcstk::RevisionLog back = pvcstk::SplitLog(pvcstk::JoinLog(mine));
    FUZZ_CHECK(back.text == mine.text);
    FUZZ_CHECK(back.attributes == mine.attributes);
    return 0;
}
