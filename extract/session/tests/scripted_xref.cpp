/*
 * Answers the program's reference-library calls from a table in memory, through four exports in
 * the module registry. Register binds the program's list; a parse then refills that list or leaves
 * held error records, which a drain hands out, and both calls go into one journal. The state is
 * file-wide: Register resets the answers and the excess, so a test sets those after it, while
 * loaded texts stay until Unregister.
 */
#include "scripted_xref.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "foundation/core/objxref_services.h"
#include "winapi/module.h"

namespace scripted_xref {
namespace {

std::map<std::string, std::vector<std::string>> gTexts;
std::vector<std::string> gJournal;
st_ObjXref_List* gList = nullptr;
HINSTANCE gModule = nullptr;
int gFailAnswer = 0;
int gErrorRecords = 1;
int gHeld = 0;
int gExcess = 0;

// Frees the nodes only; the list structure was passed in through Init and belongs to the program.
void FreeList() {
    if (gList == nullptr) return;
    while (gList->first != nullptr) {
        st_ObjXref_Node* next = gList->first->next;
        delete gList->first;
        gList->first = next;
    }
    gList->count = 0;
}

int Init(st_ObjXref_List* list) {
    gList = list;
    return list != nullptr ? 1 : 0;
}

int Reinit() {
    FreeList();
    return 1;
}

int LoadAndParse(void* connection, int dialect, unsigned char kind, const char* name) {
    // Journalled before the input checks, so a refused call with a null name still shows, as
    // "<null>".
    gJournal.push_back("parse " + std::to_string(dialect) + " " + static_cast<char>(kind) + " " +
                       (name != nullptr ? name : "<null>"));
    if (connection == nullptr || name == nullptr || *name == '\0') return 0;
    // The old list goes before the lookup, so a name missing from the table leaves an empty list,
    // not the previous object's references.
    FreeList();
    const auto text = gTexts.find(name);
    if (text == gTexts.end()) {
        gHeld = gErrorRecords;
        return gFailAnswer;
    }
    for (const std::string& ref : text->second) {
        auto* node = new st_ObjXref_Node{};
        // The library copies at most 124 bytes: a longer name has no NUL.
        std::memcpy(node->name, ref.data(), std::min(ref.size(), sizeof node->name));
        node->next = gList->first;
        gList->first = node;
        ++gList->count;
    }
    // With two references and an excess of 3 the count says 5 while the chain ends after two
    // nodes.
    gList->count += gExcess;
    return 1;
}

// One drain empties any positive number of records: after a failure that left 2, the answers are
// 1, then 0. A negative number is not used up.
int SendErrors(ObjXrefMessageCallback) {
    int answer = 0;
    if (gHeld < 0) {
        answer = 1;
    } else if (gHeld > 0) {
        gHeld = 0;
        answer = 1;
    }
    gJournal.push_back("drain " + std::to_string(answer));
    return answer;
}

const winapi::ExportEntry kExports[] = {
    {"ObjXref_InitObjDictMngr", winapi::AsProc(Init)},
    {"ObjXref_ReinitObjDictMngr", winapi::AsProc(Reinit)},
    {"ObjXref_LoadAndParseOneObj", winapi::AsProc(LoadAndParse)},
    {"ObjXref_SendErrorMessages", winapi::AsProc(SendErrors)},
};

}  // namespace

void Register() {
    gModule = winapi::RegisterModule(kObjXrefModule, nullptr, 0, kExports, std::size(kExports));
    // Must follow the registration, because the call is meant to reach Init in the module just
    // registered.
    ObjXrefServices().InitObjDictMngr(&ProgramReferenceList());
    gFailAnswer = 0;
    gErrorRecords = 1;
    gHeld = 0;
    gExcess = 0;
    gJournal.clear();
}

void Unregister() {
    if (gList != nullptr) {
        // The excess is not nodes: only what the chain holds is freed.
        gList->count = 0;
        st_ObjXref_Node* node = gList->first;
        while (node != nullptr) {
            st_ObjXref_Node* next = node->next;
            delete node;
            node = next;
        }
        gList->first = nullptr;
    }
    gList = nullptr;
    if (gModule != nullptr) winapi::UnregisterModule(gModule);
    gModule = nullptr;
    gTexts.clear();
}

void Load(std::map<std::string, std::vector<std::string>> texts) {
    gTexts = std::move(texts);
}
void SetFailAnswer(int answer) {
    gFailAnswer = answer;
}
void SetErrorRecords(int records) {
    gErrorRecords = records;
}
void SetCountExcess(int excess) {
    gExcess = excess;
}
const std::vector<std::string>& Journal() {
    return gJournal;
}
void ClearJournal() {
    gJournal.clear();
}

}  // namespace scripted_xref
