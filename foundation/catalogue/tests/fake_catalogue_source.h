// A catalogue source that serves object lists from memory and compares names
// case-insensitively, as a case-insensitive server does.
#pragma once

#include <strings.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/catalogue/catalogue_source.h"
#include "foundation/catalogue/kind_object_list.h"

// Serves object and version lists out of maps keyed by kind and keeps a log of what was asked for.
// A test fills the maps first; a list reload then calls LoadObjectList and may follow with
// LoadRepositoryVersions, which matches versions against the records already in the list, so the
// order matters. The filter texts are logged but not applied, so a test that wants a shorter list
// changes the map itself.
struct FakeObject {
    std::string name;
    std::string owner;
    std::time_t date = 0;
};

struct FakeVersion {
    int32_t repositoryId = 0;
    std::string name;
    int32_t version = 0;
    std::string text;
};

struct ListRequest {
    int32_t kind;
    std::string dateFrom, dateTo, owner, namePattern;
};

class FakeCatalogueSource : public CatalogueSource {
public:
    int CompareNames(const char* a, const char* b) const override { return strcasecmp(a, b); }
    bool HasRepository() const override { return repository; }

    int LoadObjectList(int32_t kind, CKindObjectList& list, const std::string& dateFrom,
                       const std::string& dateTo, const std::string& owner,
                       const std::string& namePattern) override {
        requests.push_back({kind, dateFrom, dateTo, owner, namePattern});
        int32_t served = 0;
        for (const FakeObject& object : objects[kind]) {
            // Checked before the next object is added, so a stop is reported just when objects
            // remain: with three objects, a limit of 1 serves one and returns 0, while a limit of
            // 3 serves them all and returns 1.
            if (stopAfter >= 0 && served == stopAfter) {
                return 0;
            }
            list.AddObject(object.name, object.owner, object.date, 1);
            ++served;
        }
        return 1;
    }

    int LoadRepositoryVersions(int32_t kind, CKindObjectList& list, int32_t archiveOnly) override {
        versionRequests.push_back(kind);
        for (const FakeVersion& v : versions[kind]) {
            // Archive records share names with live ones, so a match that is itself archived
            // counts as no live object.
            if (CDbObjectInfo* live = list.FindByName(v.name.c_str());
                live != nullptr && !live->IsArchived()) {
                list.AddArchiveOf(*live, v.repositoryId, v.version, v.text, 0);
            } else if (archiveOnly != 0) {
                list.AddArchiveOnly(v.name, v.repositoryId, v.version, v.text, 0);
            }
        }
        return versions[kind].empty() ? 0 : 1;
    }

    bool repository = false;
    int32_t stopAfter = -1;  // serve only that many objects, then report an early stop
    std::map<int32_t, std::vector<FakeObject>> objects;
    std::map<int32_t, std::vector<FakeVersion>> versions;
    std::vector<ListRequest> requests;
    std::vector<int32_t> versionRequests;
};
