// What the catalogue model needs of a server connection. The server
// connection implements it; tests implement it with a fake.
#pragma once

#include <cstdint>
#include <string>

class CKindObjectList;

class CatalogueSource {
public:
    virtual ~CatalogueSource() = default;

    // strcmp-like comparison of two object, owner or database names, the way
    // the server compares them (its case map, else its case sensitivity).
    virtual int CompareNames(const char* a, const char* b) const = 0;

    // The server holds the repository database.
    virtual bool HasRepository() const = 0;

    // Appends the objects of `kind` (0..8) that pass the filter to `list`
    // (CKindObjectList::AddObject, selected); an empty filter text is not
    // applied. Returns 1 when the whole list was read, 0 when reading stopped
    // early (the reason has been shown to the user).
    virtual int LoadObjectList(int32_t kind, CKindObjectList& list, const std::string& dateFrom,
                               const std::string& dateTo, const std::string& owner,
                               const std::string& namePattern) = 0;

    // Adds the repository archive versions of `kind` (7 or 8) to `list`:
    // after their live object, or, with `archiveOnly`, as archive-only records
    // when the list's filter lets them pass. Returns 1 when a version came.
    virtual int LoadRepositoryVersions(int32_t kind, CKindObjectList& list, int32_t archiveOnly) = 0;
};

// Names count as equal when they are byte-for-byte equal or when the source's
// name comparison finds them equal (no source: bytes only).
bool NamesEqual(const std::string& a, const std::string& b, const CatalogueSource* source);
