// Tests of hugetext's character maps.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "hugetext/hugetext.h"

namespace {

// Checks the character maps through the exported functions. Fixed tables cover comparing, copying
// and searching under a case-insensitive and a case-sensitive listing, and further cases pin down
// how joiners, blanks and repeats in a listing are read. Comparison results are reduced to a sign
// where a table states one, since the size of the value is not part of the interface. Two seeded
// random tests then check general properties: that a map gives a consistent order, and that the
// searches find the same place as a plain scan.
int Sign(int v) {
    return (v > 0) - (v < 0);
}

// A map owned by the test.
class Map {
public:
    explicit Map(const char* text) : map_(_hmapdefine(text)) {}
    // Holds even when the listing gave no map, because _hmapfree ignores HMAP_NONE.
    ~Map() { _hmapfree(map_); }
    // A copy would hold the same handle, and the map would be freed twice.
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;
    HMAP get() const { return map_; }

private:
    HMAP map_;
};

// A case-insensitive order in the form of a server's sort-order listing.
constexpr const char* kNoCase =
    "! \" # $ % & ' ( ) * + , - . / 0 1 2 3 4 5 6 7 8 9 : ; < = > ? @ "
    "A=a B=b C=c D=d E=e F=f G=g H=h I=i J=j K=k L=l M=m N=n O=o P=p Q=q R=r S=s T=t "
    "U=u V=v W=w X=x Y=y Z=z [ \\ ] ^ _ ` { | } ~";
// A case-sensitive dictionary order: each capital just before its small letter.
constexpr const char* kDictionary = "0 1 2 A a B b C c D d E e I i N n R r S s T t _";

struct CompareCase {
    const char* a;
    const char* b;
    int sign;
};

void ExpectComparisons(HMAP map, const std::vector<CompareCase>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(Sign(_hmapstrcmp(map, c.a, c.b)), c.sign) << c.a << " / " << c.b;
        // Swapping the arguments must flip the sign, so each table row also checks the opposite
        // direction.
        EXPECT_EQ(Sign(_hmapstrcmp(map, c.b, c.a)), -c.sign) << c.b << " / " << c.a;
    }
}

TEST(CharMap, CaseInsensitiveOrderEquatesLetterCases) {
    Map map(kNoCase);
    ASSERT_NE(map.get(), HMAP_NONE);
    // "Z" against "a" gives 1 although 'Z' (0x5A) is the lower byte, because the class of Z is
    // listed after that of A. "1a" comes before "A1" because the digits are listed before the
    // letters.
    ExpectComparisons(map.get(), {
                                     {"abc", "ABC", 0},
                                     {"sysObjects", "SYSOBJECTS", 0},
                                     {"a", "B", -1},
                                     {"Z", "a", 1},
                                     {"ab", "abc", -1},
                                     {"", "", 0},
                                     {"", "a", -1},
                                     {"a_b", "A_B", 0},
                                     {"1a", "A1", -1},
                                 });
}

TEST(CharMap, OrderFollowsTheListingNotTheBytes) {
    Map map(kDictionary);
    ASSERT_NE(map.get(), HMAP_NONE);
    // The listing lacks 'l' and 'b', but the first character already decides each unequal pair
    // here.
    ExpectComparisons(map.get(),
                      {
                          {"A", "a", -1},
                          {"a", "B", -1},  // 'a' is 0x61 and 'B' 0x42: bytes would say the opposite
                          {"Sales", "sales", -1},
                          {"sales", "Table", -1},
                          {"Rate", "Rate", 0},
                      });
}

TEST(CharMap, NoMapMeansPlainBytes) {
    // Null and HMAP_NONE are different handle values that must behave alike.
    for (HMAP none : {HMAP(nullptr), HMAP_NONE}) {
        // The byte 0xE9 must sort above 'z'; compared as a signed char it would be negative and
        // sort below.
        ExpectComparisons(none, {{"A", "a", -1}, {"a", "B", 1}, {"abc", "abc", 0}, {"\xe9", "z", 1}});
        EXPECT_EQ(_hmapstricmp(none, "INSERTED", "inserted"), 0);
        EXPECT_LT(_hmapstricmp(none, "deleted", "INSERTED"), 0);
        // The texts first differ at index 3, which n = 3 leaves out and n = 4 includes.
        EXPECT_EQ(_hmapstrncmp(none, "abcX", "abcY", 3), 0);
        EXPECT_NE(_hmapstrncmp(none, "abcX", "abcY", 4), 0);
    }
}

TEST(CharMap, CaseInsensitiveCompareIgnoresCaseEvenUnderACaseSensitiveMap) {
    Map map(kDictionary);
    EXPECT_NE(_hmapstrcmp(map.get(), "inserted", "INSERTED"), 0);
    EXPECT_EQ(_hmapstricmp(map.get(), "inserted", "INSERTED"), 0);
    EXPECT_EQ(_hmapstricmp(map.get(), "deleted", "Deleted"), 0);
    EXPECT_NE(_hmapstricmp(map.get(), "deleted", "inserted"), 0);
}

TEST(CharMap, BoundedCompareStopsAfterN) {
    Map map(kNoCase);
    // A bound of 10 on two-character texts ends at their common NUL. In "ab" against "ABC" the
    // third step compares NUL with 'C', and NUL ranks lowest. A bound of 0 compares nothing, so
    // "x" equals "y".
    const struct {
        const char* a;
        const char* b;
        size_t n;
        int sign;
    } cases[] = {
        {"ABCx", "abcy", 3, 0}, {"ABCx", "abcy", 4, -1}, {"ab", "AB", 10, 0},
        {"ab", "ABC", 3, -1},   {"x", "y", 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sign(_hmapstrncmp(map.get(), c.a, c.b, c.n)), c.sign)
            << c.a << " / " << c.b << " / " << c.n;
}

TEST(CharMap, CopyWritesTheMappedForm) {
    Map map(kNoCase);
    char first[32];
    char second[32];
    EXPECT_EQ(_hmapstrcpy(map.get(), first, "Sales_Db"), first);
    EXPECT_STREQ(first, "SALES_DB");  // each class is written as its first listed character
    _hmapstrcpy(map.get(), second, "sALES_dB");
    EXPECT_STREQ(first, second);

    // Characters the listing lacks are copied as they are.
    _hmapstrcpy(map.get(), first, "#t\xe9mp");
    // '#' is listed alone and represents itself, 0xE9 is unlisted and stays, and the letters
    // become capitals.
    EXPECT_STREQ(first, "#T\xe9MP");

    _hmapstrcpy(nullptr, first, "Sales_Db");
    EXPECT_STREQ(first, "Sales_Db");
    // A null source reads as the empty text, so the earlier content of the buffer must be gone.
    _hmapstrcpy(map.get(), first, nullptr);
    EXPECT_STREQ(first, "");
    EXPECT_EQ(_hmapstrcpy(map.get(), nullptr, "x"), nullptr);
}

TEST(CharMap, BoundedCopyTruncatesAndTerminates) {
    Map map(kNoCase);
    // The source has 6 characters and needs 7 bytes with its terminator, so 7 is the smallest
    // capacity that returns 0. With capacity 1 there is room for the terminator only.
    const struct {
        size_t cap;
        int result;
        const char* expected;
    } cases[] = {
        {1, 1, ""}, {4, 1, "ABC"}, {6, 1, "ABCDE"}, {7, 0, "ABCDEF"}, {20, 0, "ABCDEF"},
    };
    for (const auto& c : cases) {
        char buffer[32];
        // The '?' filling makes buffer[c.cap] a sentinel: the last byte the copy may write is at
        // c.cap - 1. The largest capacity, 20, still leaves that index inside the 32 bytes.
        std::memset(buffer, '?', sizeof buffer);
        EXPECT_EQ(_hmapstrncpy_s(map.get(), buffer, c.cap, "abcdef"), c.result) << c.cap;
        EXPECT_STREQ(buffer, c.expected) << c.cap;
        EXPECT_EQ(buffer[c.cap], '?') << "wrote past the capacity " << c.cap;
    }
    char untouched[4] = "xyz";
    EXPECT_EQ(_hmapstrncpy_s(map.get(), untouched, 0, "abc"), -1);
    EXPECT_STREQ(untouched, "xyz");
    EXPECT_EQ(_hmapstrncpy_s(map.get(), nullptr, 10, "abc"), -1);
    // Capacity 3 leaves room for two characters and the terminator, also on the path without a
    // map.
    EXPECT_EQ(_hmapstrncpy_s(HMAP_NONE, untouched, 3, "abc"), 1);
    EXPECT_STREQ(untouched, "ab");
}

TEST(CharMap, CharacterSearchGoesByClass) {
    Map map(kNoCase);
    const char* text = "dbo.Titles";
    // 't' finds the capital T at index 4 because both are in one class; the plain search in the
    // last check passes over it to the small t at index 6.
    EXPECT_EQ(_hmapstrchr(map.get(), text, 't'), text + 4);
    EXPECT_EQ(_hmapstrchr(map.get(), text, 'S'), text + 9);
    EXPECT_EQ(_hmapstrchr(map.get(), text, '.'), text + 3);
    EXPECT_EQ(_hmapstrchr(map.get(), text, 'z'), nullptr);
    // The text is 10 characters long, so index 10 is its terminator.
    EXPECT_EQ(_hmapstrchr(map.get(), text, 0), text + 10);
    EXPECT_EQ(_hmapstrchr(map.get(), nullptr, 'a'), nullptr);
    EXPECT_EQ(_hmapstrchr(nullptr, text, 't'), text + 6);  // plain bytes
}

TEST(CharMap, TextSearchGoesByClass) {
    Map map(kNoCase);
    // An offset of -1 means no match. In "aaab" the pattern fails at offset 0, where 'a' meets
    // 'B', and the shift of 1 stored for the class of A leads to the match at offset 1. With two
    // matches, as in "x.Name y.name", the first one counts.
    const struct {
        const char* text;
        const char* pattern;
        int offset;
    } cases[] = {
        {"select * FROM Tab", "from", 9},
        {"aaab", "AAB", 1},
        {"x.Name y.name", "NAME", 2},
        {"abc", "", 0},
        {"abc", "abcd", -1},
        {"abc", "abd", -1},
        {"", "a", -1},
    };
    for (const auto& c : cases) {
        const char* found = _hmapstrstr(map.get(), c.text, c.pattern);
        if (c.offset < 0)
            EXPECT_EQ(found, nullptr) << c.text << " / " << c.pattern;
        else
            EXPECT_EQ(found, c.text + c.offset) << c.text << " / " << c.pattern;
    }
    EXPECT_EQ(_hmapstrstr(map.get(), nullptr, "a"), nullptr);
    const char* text = "FROM from";
    // Without a map, letter case matters, so the capital FROM at offset 0 is passed over.
    EXPECT_EQ(_hmapstrstr(HMAP_NONE, text, "from"), text + 5);
}

// Each case lists a text and pairs of characters with the sign their
// comparison must give under the map that text makes.
struct ListingCase {
    const char* text;
    std::vector<CompareCase> expected;
};

TEST(CharMapListing, JoinersBlanksAndRepeats) {
    // In "A==a" the first '=' joins and the second, standing right after a joiner, is the
    // character '=' itself. It therefore shares the class of A, and 'a' starts a new one. In the
    // "z" row, "z" sorts before "z#" because NUL ranks below the unlisted '#'.
    const std::vector<ListingCase> cases = {
        {"A=a", {{"A", "a", 0}}},
        {"Aa", {{"A", "a", -1}}},
        {"A a", {{"A", "a", -1}}},
        {"A=a=b", {{"A", "b", 0}, {"a", "b", 0}}},
        {"< = >", {{"<", "=", -1}, {"=", ">", -1}}},
        {"=A", {{"=", "A", -1}}},
        {"A=", {{"A", "=", -1}}},
        {"A==a", {{"A", "=", 0}, {"=", "a", -1}}},
        {"===", {{"=", "A", 1}}},                      // '=' listed, 'A' not: unlisted ranks first
        {"b a b=a", {{"b", "a", -1}}},                 // the repeated group adds nothing
        {"a=A A=B", {{"a", "A", 0}, {"A", "B", -1}}},  // B joins nothing already listed
        {"z", {{"#", "z", -1}, {"a", "z", -1}, {"a", "b", -1}, {"z", "z#", -1}}},
    };
    for (const auto& c : cases) {
        Map map(c.text);
        ASSERT_NE(map.get(), HMAP_NONE) << c.text;
        for (const auto& e : c.expected)
            EXPECT_EQ(Sign(_hmapstrcmp(map.get(), e.a, e.b)), e.sign)
                << "[" << c.text << "] " << e.a << " / " << e.b;
    }
}

TEST(CharMapListing, TextWithNothingListedGivesNoMap) {
    // Blanks are never listed, so the reader ends with no class at all and there is no map to
    // free.
    for (const char* text : {static_cast<const char*>(nullptr), "", "    ", " \t\r\n\v\f "})
        EXPECT_EQ(_hmapdefine(text), HMAP_NONE) << (text ? text : "(null)");
    // Neither value is an allocated map, and both must be accepted without effect.
    _hmapfree(HMAP_NONE);
    _hmapfree(nullptr);
}

TEST(CharMapListing, PiecesCutAnywhereReadTheSame) {
    // The server hands the listing over in pieces of at most 16 characters,
    // each padded back with the blanks it ended with; a group may be split.
    std::string joined;
    // The first piece ends in "C=" and the next begins with "c", so the group is whole only after
    // joining. Read alone, the first piece would end a word with '=' and list it as a character.
    // The blanks at the end of the second piece keep E=e and F=f apart.
    for (const char* piece : {"0 1 2 A=a B=b C=", "c D=d E=e       ", "F=f"}) joined += piece;
    Map pieces(joined.c_str());
    Map whole("0 1 2 A=a B=b C=c D=d E=e F=f");
    for (const char* name : {"abc", "CAFE", "fed", "b2", "0a", "dEaD"}) {
        char fromPieces[16];
        char fromWhole[16];
        _hmapstrcpy(pieces.get(), fromPieces, name);
        _hmapstrcpy(whole.get(), fromWhole, name);
        EXPECT_STREQ(fromPieces, fromWhole) << name;
    }
    // Equality here shows that the split group C=c came out as one class.
    EXPECT_EQ(_hmapstrcmp(pieces.get(), "c", "C"), 0);
}

// Whatever the text, a map is a consistent order: antisymmetric, equal
// exactly when the mapped copies are equal, and transitive on samples.
TEST(CharMapListing, AnyTextGivesAConsistentMap) {
    // The fixed seed makes a failing round repeatable with the same standard library.
    std::mt19937 random(20240611);
    // Starts at 1, since a zero byte would end the listing early.
    std::uniform_int_distribution<int> byte(1, 255);
    std::uniform_int_distribution<int> length(0, 300);
    // So few characters, with '=' and the blank among them, make joiners, repeats and split words
    // frequent.
    const std::string alphabet = "aAbB=_ 1#";
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);

    for (int round = 0; round < 200; ++round) {
        std::string text(static_cast<size_t>(length(random)), ' ');
        // Odd rounds draw from all non-zero bytes, even rounds from the small alphabet.
        for (auto& c : text) c = static_cast<char>(round % 2 ? byte(random) : alphabet[pick(random)]);
        HMAP map = _hmapdefine(text.c_str());
        // An empty or all-blank listing gives no map, so the round has nothing to check or free.
        if (map == HMAP_NONE) continue;
        std::vector<std::string> names(12);
        for (auto& name : names) {
            // Names have 0 to 4 characters, which fits the 8-byte copies below with their
            // terminator.
            name.resize(static_cast<size_t>(length(random) % 5));
            for (auto& c : name) c = alphabet[pick(random)];
        }
        for (const auto& a : names) {
            for (const auto& b : names) {
                const int ab = Sign(_hmapstrcmp(map, a.c_str(), b.c_str()));
                ASSERT_EQ(ab, -Sign(_hmapstrcmp(map, b.c_str(), a.c_str())));
                char ca[8];
                char cb[8];
                _hmapstrcpy(map, ca, a.c_str());
                _hmapstrcpy(map, cb, b.c_str());
                // Classes must mean the same to both functions: characters rank equal exactly when
                // they share a representative.
                ASSERT_EQ(ab == 0, std::strcmp(ca, cb) == 0) << "[" << text << "] " << a << " / " << b;
                for (const auto& c : names) {
                    // ab is reused from above; only the pairs b, c and a, c are compared for each
                    // of the 12 choices of c.
                    if (ab <= 0 && Sign(_hmapstrcmp(map, b.c_str(), c.c_str())) <= 0) {
                        ASSERT_LE(_hmapstrcmp(map, a.c_str(), c.c_str()), 0);
                    }
                }
            }
        }
        _hmapfree(map);
    }
}

}  // namespace

namespace {

// The first place where pattern matches, found the slow way with the
// bounded comparison.
template <class Compare>
const char* NaiveFind(const char* text, const char* pattern, Compare compare) {
    const size_t m = std::strlen(pattern);
    // Measuring the rest of the text at each step keeps the comparison to places where the whole
    // pattern still fits.
    for (const char* p = text; std::strlen(p) >= m; ++p) {
        if (compare(p, pattern, m) == 0) return p;
        // With an empty pattern the loop condition holds even at the terminator, so this stops p
        // from stepping past it.
        if (!*p) break;
    }
    return nullptr;
}

TEST(CharMapSearch, AgreesWithAPlainScanOnRandomTexts) {
    Map map(kNoCase);
    std::mt19937 random(7);
    // Two letters in both cases and two signs give many partial matches, which exercise the shifts
    // of the fast search.
    const std::string alphabet = "aAbB_.";
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    // The bounded comparisons serve as reference: one equates characters by class, the other by
    // lower-cased byte.
    const auto mapped = [&](const char* a, const char* b, size_t n) {
        return _hmapstrncmp(map.get(), a, b, n);
    };
    const auto folded = [](const char* a, const char* b, size_t n) { return _hstrnicmp(a, b, n); };
    for (int round = 0; round < 2000; ++round) {
        std::string text(static_cast<size_t>(length(random)), ' ');
        // Pattern lengths run from 0 to 5, so empty patterns and patterns longer than the text
        // occur too.
        std::string pattern(static_cast<size_t>(length(random) % 6), ' ');
        for (auto& c : text) c = alphabet[pick(random)];
        for (auto& c : pattern) c = alphabet[pick(random)];
        // Pointers are compared, so both searches must report the same first place and not merely
        // agree that a match exists.
        ASSERT_EQ(_hmapstrstr(map.get(), text.c_str(), pattern.c_str()),
                  NaiveFind(text.c_str(), pattern.c_str(), mapped))
            << text << " / " << pattern;
        // The same texts run through the search keyed by ToLower, which needs no map.
        ASSERT_EQ(_hstristr(text.c_str(), pattern.c_str()), NaiveFind(text.c_str(), pattern.c_str(), folded))
            << text << " / " << pattern;
    }
}

}  // namespace
