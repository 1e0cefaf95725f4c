// Searching a pattern in the text written for a subtree: never inside a
// quoted string, forwards or backwards, rejecting matches that follow or
// precede given texts, one match at a time or all through a callback.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "errorhub/errorhub.h"
#include "hugetext/hugetext.h"
#include "tree/text_internal.h"

namespace arbor {

void BlankQuotedStrings(char* text, char blank) {
    if (text == nullptr) return;
    char quote = '\0';
    for (char* p = text; *p != '\0'; ++p) {
        if (quote == '\0') {
            if (*p == '\'' || *p == '"') quote = *p;
        } else if (*p == quote) {
            quote = '\0';
        } else {
            *p = blank;
        }
    }
}

void ResetTextSearch(TreeHandler* h) {
    TextSearchState& s = h->search;
    s.lastKind = kNone;
    s.lastDirection = kNone;
    s.lastRoot = nullptr;
    s.position = nullptr;
    s.workLength = 0;
    s.patternLength = 0;
    s.findAll = nullptr;
    s.workReversed = 0;
    s.pattern[0] = '\0';
    std::free(s.workText);
    s.workText = nullptr;
    s.workCapacity = 0;
}

namespace {

constexpr size_t kMaxPattern = 255;
constexpr size_t kMaxItem = 127;

// One list of aborting items (headers or footers), items separated by '\n'.
struct Items {
    const char* text;  // nullptr: no items

    size_t Count() const {
        if (text == nullptr) return 0;
        size_t n = 1;
        for (const char* p = text; *p != '\0'; ++p)
            if (*p == '\n') ++n;
        return n;
    }
    // Item i, cut to kMaxItem characters and reversed when asked; false when
    // there is no item i.
    bool Get(size_t i, bool reversed, char* item) const {
        if (text == nullptr) return false;
        const char* p = text;
        for (size_t k = 0; k < i; ++k) {
            p = std::strchr(p, '\n');
            if (p == nullptr) return false;
            ++p;
        }
        const char* end = std::strchr(p, '\n');
        size_t length = end != nullptr ? static_cast<size_t>(end - p) : std::strlen(p);
        if (length > kMaxItem) length = kMaxItem;
        std::memcpy(item, p, length);
        item[length] = '\0';
        if (reversed) _hstrrev(item);
        return true;
    }
};

// The aborting test of one candidate in the work text.
struct Aborting {
    HMAP map;
    const char* work;
    size_t patternLength;
    Items before;  // compared with the text that ends just before the candidate
    Items after;   // compared with the text that begins just after it
    bool reversed;
    bool paired;

    bool BeforeMatches(const char* candidate, const char* item) const {
        size_t length = std::strlen(item);
        if (length == 0 || static_cast<size_t>(candidate - work) < length) return false;
        return _hmapstrncmp(map, candidate - length, item, length) == 0;
    }
    bool AfterMatches(const char* candidate, const char* item) const {
        size_t length = std::strlen(item);
        if (length == 0) return false;
        return _hmapstrncmp(map, candidate + patternLength, item, length) == 0;
    }
    bool Rejects(const char* candidate) const {
        char item[kMaxItem + 1];
        if (!paired) {
            for (size_t i = 0; before.Get(i, reversed, item); ++i)
                if (BeforeMatches(candidate, item)) return true;
            for (size_t i = 0; after.Get(i, reversed, item); ++i)
                if (AfterMatches(candidate, item)) return true;
            return false;
        }
        for (size_t i = 0;; ++i) {
            if (!before.Get(i, reversed, item)) return false;
            if (BeforeMatches(candidate, item)) return true;
            if (!after.Get(i, reversed, item)) return false;
            if (AfterMatches(candidate, item)) return true;
        }
    }
};

// The next accepted match from `from` on, or nullptr.
const char* NextMatch(const Aborting& test, const char* from, const char* pattern) {
    const char* candidate = _hmapstrstr(test.map, from, pattern);
    while (candidate != nullptr && test.Rejects(candidate)) {
        if (candidate[1] == '\0') return nullptr;
        candidate = _hmapstrstr(test.map, candidate + 1, pattern);
    }
    return candidate;
}

// A refusal whose message has already been filed.
constexpr int kFiled = -1;

// Writes the subtree into the work area and gives the caller's copy.
// Returns 0, the number of the message that refuses the search, or kFiled.
int BuildTexts(TreeHandler* h, void* root, bool backwards) {
    TextSearchState& s = h->search;
    s.lastRoot = root;
    s.position = nullptr;
    Area work{s.workText, s.workCapacity};
    int errorsBefore = FaultlogDLL_GetErrorsCount(nullptr, ERRHUB_SEV_ALL);
    WalkEnd written = WriteMeasured(
        h, work, root, kMsgWriteKilledRoot, [] {}, [](void*, size_t, size_t) {});
    s.workText = work.text;
    s.workCapacity = work.capacity;
    if (written == WalkEnd::Looped) return kFiled;
    if (written != WalkEnd::Completed) return kMsgFindWorkArea;
    size_t length = std::strlen(s.workText);
    if (FaultlogDLL_GetErrorsCount(nullptr, ERRHUB_SEV_ALL) != errorsBefore) {
        s.workText[0] = '\0';
        length = 0;
        File(kMsgFindErrorsWhileWriting, __LINE__);
    }
    if (length > INT32_MAX - 1) return kMsgFindWorkArea;
    Area user{s.userText, s.userCapacity};
    bool reserved = Reserve(user, length + 1);
    s.userText = user.text;
    s.userCapacity = user.capacity;
    if (!reserved) return kMsgFindUserArea;
    std::memcpy(s.userText, s.workText, length + 1);

    // No pattern may match inside a string: their insides become newlines,
    // which no pattern holds.
    BlankQuotedStrings(s.workText, '\n');
    if (std::strstr(s.workText, "/*") != nullptr || std::strstr(s.workText, "*/") != nullptr)
        return kMsgFindComment;
    s.workLength = static_cast<int32_t>(length);
    if (backwards) _hstrrev(s.workText);
    s.workReversed = backwards ? 1 : 0;
    return 0;
}

}  // namespace
}  // namespace arbor

using namespace arbor;

char* ArborDLL_FindTsqlString(int32_t handler, void* root, int32_t textLength, char** userText, HMAP map,
                              const char* pattern, const char* headers, const char* footers,
                              int32_t abortingPaired, int32_t kind, HINSTANCE module,
                              const char* callbackName) {
    auto refuse = [&](int message) -> char* {
        if (message != kFiled) File(message, __LINE__);
        if (userText != nullptr) *userText = nullptr;
        ArborDLL_FinishTsqlStringSearch(handler);
        return nullptr;
    };
    TreeHandler* h = Handler(handler);
    if (h == nullptr) return refuse(kMsgFindBadHandler);
    HMAP hmap = map;
    if (hmap == HMAP_NONE) return refuse(kMsgFindBadMap);
    if (root == nullptr || userText == nullptr) return refuse(kMsgFindNullArgument);
    *userText = nullptr;
    bool backwards = kind < 0;
    // The most negative value has no positive twin: it stands for no kind.
    if (backwards) kind = kind == INT32_MIN ? 0 : -kind;
    if (kind != FIND_FIRST && kind != FIND_NEXT && kind != FIND_ALL) return refuse(kMsgFindBadKind);
    if (abortingPaired != 0 && (headers == nullptr || footers == nullptr)) return refuse(kMsgFindPairedLists);
    if (kind == FIND_ALL && (module == nullptr || callbackName == nullptr))
        return refuse(kMsgFindAllNeedsCallback);
    if (kind != FIND_ALL && (module != nullptr || callbackName != nullptr))
        return refuse(kMsgFindNoCallbackAllowed);

    TextSearchState& s = h->search;
    if (kind == FIND_NEXT && s.lastKind != FIND_FIRST && s.lastKind != FIND_NEXT)
        return refuse(kMsgFindNextFirst);
    s.lastKind = kind;
    if (kind == FIND_NEXT && root != s.lastRoot) return refuse(kMsgFindRootChanged);
    if (kind == FIND_ALL) {
        s.findAll = reinterpret_cast<ARBOR_FindAllCallback>(GetProcAddress(module, callbackName));
        if (s.findAll == nullptr) return refuse(kMsgFindCallbackNotFound);
    } else {
        s.findAll = nullptr;
    }
    int32_t direction = backwards ? 1 : 0;
    if (kind == FIND_NEXT && direction != s.lastDirection) return refuse(kMsgFindDirectionChanged);
    if (kind == FIND_FIRST) s.lastDirection = direction;
    if (pattern == nullptr || *pattern == '\0') return refuse(kMsgFindEmptyPattern);
    size_t patternLength = std::strlen(pattern);
    if (patternLength > kMaxPattern) return refuse(kMsgFindPatternTooLong);
    if (std::strchr(pattern, '\n') != nullptr) return refuse(kMsgFindNewlineInPattern);
    s.patternLength = static_cast<int32_t>(patternLength);

    // The text is written afresh for every first search (the tree may have
    // changed since, and the direction decides its layout); the following
    // searches of a FIND_FIRST reuse it.
    if (kind != FIND_NEXT || s.workText == nullptr) {
        if (textLength < 0) return refuse(kMsgFindBadLength);
        int message = BuildTexts(h, root, backwards);
        if (message != 0) return refuse(message);
    }
    *userText = s.userText;
    if (s.workLength == 0 && kind != FIND_ALL) return nullptr;

    std::memcpy(s.pattern, pattern, patternLength + 1);
    if (backwards) _hstrrev(s.pattern);

    Aborting test{hmap,
                  s.workText,
                  patternLength,
                  Items{backwards ? footers : headers},
                  Items{backwards ? headers : footers},
                  backwards,
                  abortingPaired != 0};
    if (test.paired && test.before.Count() != test.after.Count()) return refuse(kMsgFindPairedCounts);

    // Address in the user text of a match in the work text.
    auto inUser = [&](const char* match) {
        size_t offset = static_cast<size_t>(match - s.workText);
        return backwards ? s.userText + (static_cast<size_t>(s.workLength) - patternLength - offset)
                         : s.userText + offset;
    };

    if (kind == FIND_ALL) {
        ARBOR_FindAllCallback callback = s.findAll;
        const char* match = s.workLength > 0 ? NextMatch(test, s.workText, s.pattern) : nullptr;
        while (match != nullptr) {
            if (callback(inUser(match), s.userText) != 1) break;
            match = match[1] != '\0' ? NextMatch(test, match + 1, s.pattern) : nullptr;
        }
        int32_t last = callback(nullptr, s.userText);
        *userText = s.userText;
        return last == -1 ? nullptr : s.userText;
    }

    const char* from = s.workText;
    if (kind == FIND_NEXT) {
        if (s.position == nullptr) return nullptr;
        from = s.position + 1;
        if (*from == '\0') {
            s.position = nullptr;
            return nullptr;
        }
    }
    const char* match = NextMatch(test, from, s.pattern);
    s.position = const_cast<char*>(match);
    return match != nullptr ? inUser(match) : nullptr;
}

int32_t ArborDLL_FinishTsqlStringSearch(int32_t handler) {
    TreeHandler* h = Handler(handler);
    if (h == nullptr) {
        File(kMsgFinishSearchBadHandler, __LINE__);
        return 0;
    }
    ResetTextSearch(h);
    return 1;
}
