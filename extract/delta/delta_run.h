// The delta comparison of a release profile's stored image (the obsolete
// database) with the live database of a connection (the reference database):
// kind by kind, the stored records are read one at a time from the profile
// file and matched among the live records; the results go into the
// dropped-objects and created-objects selections, the marks of the records
// and the reload jobs of a BCP profile.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CatalogueSource;
class CBcpColumn;
class CBcpJob;
class CBcpProfile;
class CCheckedFile;
class CDbObjectInfo;
class CKindObjectList;
class CObjectSelection;
class CProgressDialog;
class CServerConnection;

// Shows the change identification dialog on the reload job of a table whose
// columns changed, with the table's previous columns; the user edits which
// previous column feeds each new one. False when the user cancels the
// comparison there.
using AssignmentPrompt = std::function<bool(CBcpJob& job, const std::vector<CBcpColumn>& previous)>;

// One comparison: what it is asked to do and its own state.
struct DeltaComparison {
    uint16_t options = 0;
    // The name comparison of the server (given with the option that asks
    // for it); null compares names byte for byte.
    const CatalogueSource* names = nullptr;
    // The database of the reload jobs: the BCP profile's, else the
    // connection's current one.
    std::string jobDatabase;
    CBcpProfile* bcp = nullptr;           // receives the reload jobs; may be null
    CProgressDialog* progress = nullptr;  // may be null
    AssignmentPrompt askAssignments;      // used with the assignment dialog option
    // Set by Cancel in the progress dialog (when it was made on this flag)
    // or in the change identification dialog; the comparison stops after
    // the current object.
    int32_t cancel = 0;
    // Why the comparison stopped on the file: a stored record or count that
    // cannot be read. Empty otherwise.
    std::string failure;

    bool Stopped() const { return cancel != 0 || !failure.empty(); }
};

// The message of a profile file whose stored image cannot be read.
std::string UnreadableProfileText(const std::string& path);

// Compares one kind: `live` is the reloaded live list, `file` stands at the
// stored object count of the same kind. Every stored object is looked up
// among the live records not yet matched (by name, or by name and owner with
// the owner option); the live records left unmatched at the end are new, in
// list order. `dropped` and `created` are the lists of the same kind in the
// generated selections (null: nothing is added there). 1 unless cancelled or
// a stored record could not be read.
int CompareWithStored(CKindObjectList& live, CCheckedFile& file, int version, DeltaComparison& delta,
                      CKindObjectList* dropped, CKindObjectList* created);

// Compares the stored selection section of `file` (positioned after the
// header) with the live database of `connection`; `live` is the opened
// profile's selection, whose lists are reloaded from the server. With every
// kind compared, completes the created-objects selection and returns 1; 0
// when a kind's details were not loaded, the user cancelled or the stored
// image could not be read (`delta.failure`).
int RunDelta(CObjectSelection& live, CCheckedFile& file, int version, CServerConnection& connection,
             DeltaComparison& delta, CObjectSelection* dropped, CObjectSelection* created);

// After every kind was compared: bindings to created user types and tables
// are pruned from the created rules and defaults, and each re-created table
// pulls its triggers, keys and indexes from the live side (reloaded first
// for a kind the profile did not include) into the created selection.
void CompleteCreatedSelection(CObjectSelection& created, CObjectSelection& live,
                              CServerConnection* connection);
