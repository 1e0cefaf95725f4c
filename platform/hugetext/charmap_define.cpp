// Building a character map from a sort-order listing, and freeing it.
// The reading of the text is described in hugetext.h.
#include <array>
#include <cstring>
#include <new>

#include "hugetext/ascii.h"
#include "hugetext/charmap.h"

namespace {

constexpr int kNoClass = -1;

// Classes of the listed characters, numbered in the order they appear.
class ListingReader {
public:
    ListingReader() { classOf_.fill(kNoClass); }

    void Read(const unsigned char* text) {
        const unsigned char* p = text;
        while (*p) {
            while (*p && hugetext::IsBlank(*p)) ++p;
            const unsigned char* word = p;
            while (*p && !hugetext::IsBlank(*p)) ++p;
            if (p > word) ReadWord(word, static_cast<size_t>(p - word));
        }
    }

    int ClassCount() const { return classCount_; }

    void Fill(HugetextMap& map) const {
        // Unlisted bytes rank first, in byte order; then the listed classes.
        uint16_t nextRank = 0;
        for (int c = 0; c < 256; ++c) {
            if (classOf_[c] == kNoClass) {
                map.rank[c] = nextRank++;
                map.representative[c] = static_cast<unsigned char>(c);
            }
        }
        for (int c = 0; c < 256; ++c) {
            if (classOf_[c] != kNoClass) {
                map.rank[c] = static_cast<uint16_t>(nextRank + classOf_[c]);
                map.representative[c] = firstOfClass_[static_cast<size_t>(classOf_[c])];
            }
        }
    }

private:
    void ReadWord(const unsigned char* word, size_t length) {
        bool afterJoiner = false;
        for (size_t i = 0; i < length; ++i) {
            const unsigned char c = word[i];
            if (c == '=' && i > 0 && i + 1 < length && !afterJoiner) {
                afterJoiner = true;
                continue;
            }
            if (!afterJoiner) groupClass_ = kNoClass;  // a new group starts here
            afterJoiner = false;
            Add(c);
        }
    }

    // Puts c into the group being read; a character listed before stays where it was.
    void Add(unsigned char c) {
        if (classOf_[c] != kNoClass) return;
        if (groupClass_ == kNoClass) {
            groupClass_ = classCount_++;
            firstOfClass_[static_cast<size_t>(groupClass_)] = c;
        }
        classOf_[c] = groupClass_;
    }

    std::array<int, 256> classOf_{};
    std::array<unsigned char, 256> firstOfClass_{};
    int classCount_ = 0;
    int groupClass_ = kNoClass;
};

}  // namespace

GANTRY_C_EXPORT HMAP _hmapdefine(const char* text) {
    if (!text) return HMAP_NONE;
    ListingReader reader;
    reader.Read(reinterpret_cast<const unsigned char*>(text));
    if (reader.ClassCount() == 0) return HMAP_NONE;
    auto* map = new (std::nothrow) HugetextMap;
    if (!map) return HMAP_NONE;
    reader.Fill(*map);
    return map;
}

GANTRY_C_EXPORT void _hmapfree(HMAP map) {
    if (map != HMAP_NONE) delete map;
}
