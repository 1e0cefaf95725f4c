// Identifier mapping: renaming pairs, or a referenced symbols table (names
// already in the target's spelling) and a mapped symbols table (mapped
// spellings whose values are the texts to write) under a character map.

#include "kernel/mapping.h"

#include "hugetext/hugetext.h"
#include "kernel/kernel_module.h"

namespace {

struct MappingEnv {
    const hstr_couple* pairs = nullptr;
    tbl_symb* referenced = nullptr;
    tbl_symb* mapped = nullptr;
    HMAP map = nullptr;
};

MappingEnv& Env() {
    static MappingEnv env;
    return env;
}

// The mapped copy of `name` in `buffer`; false when it does not fit, so
// that no cut name is ever looked up or written.
bool MappedCopy(const char* name, char (&buffer)[nucleus::kMappedNameSize]) {
    return _hmapstrncpy_s(Env().map, buffer, sizeof buffer, name) == 0;
}

}  // namespace

namespace nucleus {

const char* MappedName(const SglId* leaf, char (&buffer)[kMappedNameSize]) {
    const MappingEnv& env = Env();
    const char* name = SglIdText(leaf);
    if (env.pairs != nullptr) {
        for (const hstr_couple* pair = env.pairs; pair->lpszOld != nullptr; ++pair) {
            bool same =
                pair->lpszOld == name || (env.map != nullptr ? _hmapstrcmp(env.map, pair->lpszOld, name) == 0
                                                             : _hstrcmp(pair->lpszOld, name) == 0);
            if (same) {
                name = pair->lpszNew != nullptr ? pair->lpszNew : "";
                break;
            }
        }
    }
    if (env.referenced == nullptr) return name;
    if (env.map != nullptr && name[0] == '#') return MappedCopy(name, buffer) ? buffer : name;
    if (env.map != nullptr && _hmapstricmp(env.map, "inserted", name) == 0) return "inserted";
    if (env.map != nullptr && _hmapstricmp(env.map, "deleted", name) == 0) return "deleted";
    if (LexiconDLL_Symbol_Exists(name, env.referenced) != nullptr) return name;
    if (!MappedCopy(name, buffer)) return name;
    symbol_elt* element = LexiconDLL_Symbol_Exists(buffer, env.mapped);
    if (element != nullptr && element->value != 0) return reinterpret_cast<const char*>(element->value);
    return name;
}

}  // namespace nucleus

void NucleusDLL_SetMappingEnv(const hstr_couple* pairs, tbl_symb* lpRST, tbl_symb* lpMST, void* lpMap) {
    MappingEnv& env = Env();
    env.pairs = pairs;
    env.referenced = lpRST;
    env.mapped = lpMST;
    env.map = static_cast<HMAP>(lpMap);
}
