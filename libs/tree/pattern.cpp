// Pattern search: installing a pattern with a callback bound by name,
// walking a tree for its matches, copying and restoring patterns, and the
// nested multiple-label search on the SQL tree handler.
#include <cstring>

#include "tree/arbor_internal.h"
#include "tree/walk.h"

using namespace arbor;

namespace {

// A pattern needs at least one of these bits, and Install refuses any bit outside kAllowedBits.
constexpr uint32_t kSearchBits = SEARCH_ON_NODES | SEARCH_ON_LISTS | SEARCH_ON_LEAVES;
constexpr uint32_t kAllowedBits = kSearchBits | BRK_AT_GOOD_NODE | BRK_AT_GOOD_LIST;

// Carries the labels of both sorts of search through Install. Single searches fill the two
// numbers, multiple searches the two arrays, and the unused pair stays zero or null.
struct Labels {
    int32_t nodeLabel;
    int32_t listLabel;
    // Install stores the pointer and not the labels, so the caller's array must stay alive as long
    // as the pattern, or a saved copy of it, can be used.
    const int32_t* nodeLabels;
    const int32_t* listLabels;
};

// All checks come before the first write to the handler's pattern, so a refused installation
// leaves the earlier pattern in force.
int32_t Install(int32_t handler, HINSTANCE module, const char* callbackName, uint32_t kind,
                const Labels& labels, const char* subAlphabet, int32_t mode) {
    TreeHandler* h = Handler(handler);
    if (h == nullptr) {
        File(kMsgInstallBadHandler, __LINE__);
        return 0;
    }
    if (module == nullptr) {
        File(kMsgInstallNoModule, __LINE__);
        return 0;
    }
    if (callbackName == nullptr) {
        File(kMsgInstallNoCallbackName, __LINE__);
        return 0;
    }
    // GetProcAddress finds exported functions by name, and the cast checks nothing: the function
    // must have the signature of ARBOR_PatternCallback, and the module must stay loaded while the
    // pattern is in use.
    auto callback = reinterpret_cast<ARBOR_PatternCallback>(GetProcAddress(module, callbackName));
    if (callback == nullptr) {
        File(kMsgInstallNotFound, __LINE__);
        return 0;
    }
    if ((kind & kSearchBits) == 0) {
        File(kMsgInstallNoSearchBit, __LINE__);
        return 0;
    }
    if ((kind & ~kAllowedBits) != 0) {
        File(kMsgInstallBadKind, __LINE__);
        return 0;
    }
    // A sub-alphabet is required when leaves are searched and refused when they are not, so the
    // two arguments cannot contradict each other.
    bool leaves = (kind & SEARCH_ON_LEAVES) != 0;
    if (leaves && subAlphabet == nullptr) {
        File(kMsgInstallNeedSubAlphabet, __LINE__);
        return 0;
    }
    if (!leaves && subAlphabet != nullptr) {
        File(kMsgInstallNoSubAlphabet, __LINE__);
        return 0;
    }
    // Match-all is kept as a flag with an empty letter field, so its text skips the length and
    // letter checks.
    bool matchAll = subAlphabet != nullptr && std::strcmp(subAlphabet, ARBOR_MATCH_ALL) == 0;
    if (subAlphabet != nullptr && !matchAll) {
        // A text as long as the field is refused too, because the strcpy below also writes the
        // closing zero.
        if (std::strlen(subAlphabet) >= sizeof h->pattern.subAlphabet) {
            File(kMsgInstallSubAlphabetTooLong, __LINE__);
            return 0;
        }
        for (const char* p = subAlphabet; *p != '\0'; ++p) {
            if (std::strchr(h->alphabet, *p) == nullptr) {
                File(kMsgInstallUnknownLetter, __LINE__);
                return 0;
            }
        }
    }

    ARBOR_PatternParms& p = h->pattern;
    p.callback = callback;
    p.mode = mode;
    // Cleared for every installation; the Nth variants set their own count afterwards.
    p.countdown = 0;
    p.kind = kind;
    p.nodeLabel = labels.nodeLabel;
    p.listLabel = labels.listLabel;
    p.nodeLabels = labels.nodeLabels;
    p.listLabels = labels.listLabels;
    if (subAlphabet != nullptr && !matchAll)
        std::strcpy(p.subAlphabet, subAlphabet);
    else
        p.subAlphabet[0] = '\0';
    p.matchAll = matchAll ? 1 : 0;
    h->patternInstalled = 1;
    return 1;
}

bool IsMultiple(int32_t mode) {
    return mode == ARBOR_MODE_MULTIPLE || mode == ARBOR_MODE_NTH_MULTIPLE;
}
bool IsNth(int32_t mode) {
    return mode == ARBOR_MODE_NTH_SINGLE || mode == ARBOR_MODE_NTH_MULTIPLE;
}

// Reads up to ARBOR_END_OF_LABELS, which the array must contain. List labels are scanned like this
// because ArborDLL_ExecuteSearchings loads just the node labels into the label table.
bool ScanList(int32_t label, const int32_t* labels) {
    if (label == ABSTRACT || labels == nullptr) return false;
    for (const int32_t* p = labels; *p != ARBOR_END_OF_LABELS; ++p)
        if (*p == label) return true;
    return false;
}

bool NodeLabelPasses(const ARBOR_PatternParms& p, int32_t mode, int32_t label) {
    // A single-label search compares plainly, so here ABSTRACT can be matched, by asking for it or
    // for any label.
    if (!IsMultiple(mode)) return p.nodeLabel == ARBOR_ANY_LABEL || p.nodeLabel == label;
    // An ABSTRACT element never matches a multiple-label search.
    if (label == ABSTRACT) return false;
    // The any-labels test must come first: for that value ArborDLL_ExecuteSearchings loads no
    // table to query.
    return p.nodeLabels == ARBOR_ANY_LABELS || LabelTableQuery(label, p.nodeLabels);
}

bool ListLabelPasses(const ARBOR_PatternParms& p, int32_t mode, int32_t label) {
    if (!IsMultiple(mode)) return p.listLabel == ARBOR_ANY_LABEL || p.listLabel == label;
    if (label == ABSTRACT) return false;
    return p.listLabels == ARBOR_ANY_LABELS || ScanList(label, p.listLabels);
}

// What happens at a match: the callback's answer, or the Nth countdown.
int32_t AtMatch(ARBOR_PatternParms& p, int32_t mode, void* element, SonKind kind) {
    // A callback can itself finish the pattern, which clears this pointer while the walk is still
    // under way. The next match then ends the walk as an error.
    if (p.callback == nullptr) {
        File(kind == NODE   ? kMsgMatchLostNode
             : kind == LIST ? kMsgMatchLostList
                            : kMsgMatchLostLeaf,
             __LINE__);
        return -1;
    }
    if (!IsNth(mode)) return p.callback(element, kind);
    // A countdown already at 0 (n was 0, or the n-th match was reported by
    // an earlier walk) reports nothing more.
    if (p.countdown == 0 || --p.countdown != 0) return 1;
    // After the n-th match the walk ends whatever the callback answers; -1 alone is passed on as
    // an error.
    return p.callback(element, kind) == -1 ? -1 : 0;
}

// Walks the tree with the pattern of the handler, read afresh at each
// element (a callback may run a nested search and restore the pattern).
// 1 completed, 0 stopped, -1 error, or the callback's illegal value.
int32_t PatternWalk(int32_t handler, int32_t mode, void* root) {
    int32_t result = 1;
    WalkEnd end = Walk(root, false, [&](void* element, void*, uint32_t) {
        TreeHandler* h = Handler(handler);
        if (h == nullptr) {  // freed by a callback
            File(kMsgExecBadHandler, __LINE__);
            result = -1;
            return Step::Stop;
        }
        ARBOR_PatternParms& p = h->pattern;
        SonKind kind = KindOf(element);
        bool match;
        // Unlike the leaf searches, which pass over a killed element, a pattern walk fails on it
        // as a whole.
        if (kind == KILLED) {
            File(IsMultiple(mode) ? kMsgWalkKilledMultiple : kMsgWalkKilledSingle, __LINE__);
            result = -1;
            return Step::Stop;
        }
        if (kind == NODE) {
            match = (p.kind & SEARCH_ON_NODES) != 0 &&
                    NodeLabelPasses(p, mode, static_cast<const Node*>(element)->label);
        } else if (kind == LIST) {
            match = (p.kind & SEARCH_ON_LISTS) != 0 &&
                    ListLabelPasses(p, mode, static_cast<const ListHead*>(element)->label);
        } else {
            // The kind of a leaf is its letter, so it is looked up directly in the sub-alphabet.
            match = (p.kind & SEARCH_ON_LEAVES) != 0 &&
                    (p.matchAll != 0 || std::strchr(p.subAlphabet, static_cast<char>(kind)) != nullptr);
        }
        if (!match) return Step::Descend;
        // Copied before the callback runs, because the callback may replace the pattern or free
        // the handler that `p` refers to.
        uint32_t breaks = p.kind;
        int32_t answer = AtMatch(p, mode, element, kind);
        // Just 1 lets the walk go on. Other answers are kept as they are, so an illegal one, say
        // 7, reaches ArborDLL_ExecuteSearchings and is reported there.
        if (answer != 1) {
            result = answer;
            return Step::Stop;
        }
        // The break bits keep the walk out of the sons of a matched node or list, while the
        // elements after it are still visited.
        if ((kind == NODE && (breaks & BRK_AT_GOOD_NODE) != 0) ||
            (kind == LIST && (breaks & BRK_AT_GOOD_LIST) != 0))
            return Step::Skip;
        return Step::Descend;
    });
    if (end == WalkEnd::NoMemory || end == WalkEnd::Looped) return -1;
    return result;
}

// The nesting stack of ArborDLL_GenericExecSearchingMultiple.
constexpr int kMaxLevels = 10;
// State of one running call. It saves the pattern that was installed when the call began, so that
// a callback can start a search of its own without losing the outer one.
struct Level {
    ARBOR_PatternParms saved;
    // False when no pattern was installed before; then there is nothing to put back.
    bool hasSaved;
    int32_t installed;
    int32_t walked;
};
Level g_levels[kMaxLevels];
// Index of the innermost running call, -1 when none runs. The stack is shared by the whole
// process.
int g_level = -1;

}  // namespace

int32_t ArborDLL_InstallPatternSearch(int32_t handler, HINSTANCE module, const char* callbackName,
                                      uint32_t kind, int32_t nodeLabel, int32_t listLabel,
                                      const char* subAlphabet) {
    Labels labels{nodeLabel, listLabel, nullptr, nullptr};
    return Install(handler, module, callbackName, kind, labels, subAlphabet, ARBOR_MODE_SINGLE);
}

int32_t ArborDLL_InstallMultiplePatternsSearch(int32_t handler, HINSTANCE module, const char* callbackName,
                                               uint32_t kind, const int32_t* nodeLabels,
                                               const int32_t* listLabels, const char* subAlphabet) {
    Labels labels{0, 0, nodeLabels, listLabels};
    return Install(handler, module, callbackName, kind, labels, subAlphabet, ARBOR_MODE_MULTIPLE);
}

// Installs an ordinary single search and then turns it into an Nth search by changing mode and
// countdown. With n = 0 no match is reported.
int32_t ArborDLL_InstallNthPatternSearch(int32_t handler, HINSTANCE module, const char* callbackName,
                                         uint32_t kind, int32_t nodeLabel, int32_t listLabel,
                                         const char* subAlphabet, uint32_t n) {
    if (ArborDLL_InstallPatternSearch(handler, module, callbackName, kind, nodeLabel, listLabel,
                                      subAlphabet) == 0)
        return 0;
    // Needs no null test, since the installation has just succeeded with the same handler.
    TreeHandler* h = Handler(handler);
    h->pattern.mode = ARBOR_MODE_NTH_SINGLE;
    h->pattern.countdown = n;
    return 1;
}

int32_t ArborDLL_InstallNthMultiplePatternsSearch(int32_t handler, HINSTANCE module, const char* callbackName,
                                                  uint32_t kind, const int32_t* nodeLabels,
                                                  const int32_t* listLabels, const char* subAlphabet,
                                                  uint32_t n) {
    if (ArborDLL_InstallMultiplePatternsSearch(handler, module, callbackName, kind, nodeLabels, listLabels,
                                               subAlphabet) == 0)
        return 0;
    TreeHandler* h = Handler(handler);
    h->pattern.mode = ARBOR_MODE_NTH_MULTIPLE;
    h->pattern.countdown = n;
    return 1;
}

// Runs the installed pattern over the tree and then calls the callback once more, with a null
// element and a code telling how the walk ended. Results are 1 for completed, 0 for stopped and -1
// for an error.
int32_t ArborDLL_ExecuteSearchings(int32_t handler, void* root) {
    TreeHandler* h = Handler(handler);
    if (h == nullptr) {
        File(kMsgExecBadHandler, __LINE__);
        return -1;
    }
    if (h->patternInstalled == 0) {
        File(kMsgExecNotInstalled, __LINE__);
        return -1;
    }
    // Fixed for the whole walk, although the pattern is read afresh at each element; it also
    // decides whether the label table is needed.
    int32_t mode = h->pattern.mode;
    bool tableLoaded = false;
    if (IsMultiple(mode) && h->pattern.nodeLabels != ARBOR_ANY_LABELS) {
        if (LabelTableLoad(h->pattern.nodeLabels) == 0) {
            File(kMsgExecLabelTable, __LINE__);
            return -1;
        }
        tableLoaded = true;
    }
    int32_t walk = PatternWalk(handler, mode, root);
    // Done before the results are told apart, so no outcome of the walk leaves the table loaded.
    if (tableLoaded) LabelTableRelease();

    // Looked up again because a callback may have freed the handler or finished the pattern. Then
    // there is nobody left to tell, and the result is -1 even if the walk completed.
    h = Handler(handler);
    ARBOR_PatternCallback callback = h != nullptr ? h->pattern.callback : nullptr;
    if (callback == nullptr) {
        File(kMsgExecCallbackLost, __LINE__);
        return -1;
    }
    switch (walk) {
        case 1:
            callback(nullptr, ARBOR_WALK_COMPLETED);
            return 1;
        case 0:
            callback(nullptr, ARBOR_WALK_STOPPED);
            return 0;
        case -1:
            callback(nullptr, ARBOR_WALK_FAILED);
            return -1;
        default:
            File(kMsgExecIllegalResult, __LINE__);
            callback(nullptr, ARBOR_WALK_ERROR_VALUE);
            return -1;
    }
}

// Clears just the flag and the callback, the other fields keep their values. Called from inside a
// callback, it makes the running walk fail at its next match.
int32_t ArborDLL_FinishPatternSearch(int32_t handler) {
    TreeHandler* h = Handler(handler);
    if (h == nullptr) {
        File(kMsgFinishPatternBadHandler, __LINE__);
        return 0;
    }
    h->patternInstalled = 0;
    h->pattern.callback = nullptr;
    return 1;
}

// Gives -1 for a bad handler, 0 when nothing is installed and 1 otherwise. A null block is allowed
// and simply asks whether a pattern is installed.
int32_t ArborDLL_GetCurrentPattern(int32_t handler, ARBOR_PatternParms* block) {
    TreeHandler* h = Handler(handler);
    if (h == nullptr) {
        File(kMsgGetPatternBadHandler, __LINE__);
        return -1;
    }
    if (h->patternInstalled == 0) return 0;
    if (block != nullptr) {
        *block = h->pattern;
        // Marks the copy as one that ArborDLL_ReplacePattern will accept.
        block->stamp = ARBOR_PATTERN_STAMP;
    }
    return 1;
}

int32_t ArborDLL_ReplacePattern(int32_t handler, const ARBOR_PatternParms* block) {
    TreeHandler* h = Handler(handler);
    if (h == nullptr) {
        File(kMsgReplaceBadHandler, __LINE__);
        return 0;
    }
    if (block == nullptr || block->stamp != ARBOR_PATTERN_STAMP) {
        File(kMsgReplaceBadBlock, __LINE__);
        return 0;
    }
    // The whole pattern comes back, including its countdown, so an interrupted Nth search goes on
    // counting where it was. The stamp is then cleared, as it belongs to copies outside the
    // handler.
    h->pattern = *block;
    h->pattern.stamp = 0;
    h->patternInstalled = 1;
    return 1;
}

int32_t ArborDLL_GenericExecSearchingMultiple(HINSTANCE module, const char* callbackName, void* root,
                                              uint32_t kind, const int32_t* nodeLabels,
                                              const int32_t* listLabels, const char* subAlphabet) {
    if (module == nullptr) {
        File(kMsgInstallNoModule, __LINE__);
        return 0;
    }
    if (callbackName == nullptr || *callbackName == '\0') {
        File(kMsgInstallNoCallbackName, __LINE__);
        return 0;
    }
    // An empty tree is a success: nothing is installed and the callback is not called, not even
    // with an end code.
    if (root == nullptr) return 1;
    // With ten calls running g_level is 9, and the eleventh is refused before it touches the
    // stack.
    if (g_level + 1 >= kMaxLevels) {
        File(kMsgNestingTooDeep, __LINE__);
        return 0;
    }
    // From here to the decrement at the end there must be no early return, or the level would stay
    // taken.
    Level& level = g_levels[++g_level];
    level.hasSaved = false;
    level.installed = 0;
    level.walked = 1;

    int32_t saved = ArborDLL_GetCurrentPattern(ArborDLL_GetTsqlTreeId(), &level.saved);
    if (saved == -1) {
        File(kMsgNestingNoPattern, __LINE__);
    } else {
        level.hasSaved = saved == 1;
        level.installed = ArborDLL_InstallMultiplePatternsSearch(
            ArborDLL_GetTsqlTreeId(), module, callbackName, kind, nodeLabels, listLabels, subAlphabet);
        // Finishing is tied to a successful installation: a refused one has left the outer pattern
        // in place, and it must not be cleared.
        if (level.installed != 0) {
            // A walk stopped by the callback counts as 0 here, just like a failed one.
            level.walked = ArborDLL_ExecuteSearchings(ArborDLL_GetTsqlTreeId(), root) == 1 ? 1 : 0;
            ArborDLL_FinishPatternSearch(ArborDLL_GetTsqlTreeId());
        }
    }
    // Has to follow ArborDLL_FinishPatternSearch, which would otherwise clear the callback just
    // restored.
    if (level.hasSaved) ArborDLL_ReplacePattern(ArborDLL_GetTsqlTreeId(), &level.saved);
    int32_t result = level.installed != 0 && level.walked != 0 ? 1 : 0;
    --g_level;
    return result;
}
