// Revision attribute definitions: which named values a checked-in revision
// gets, kept in "tx.ini" section "Multiple Labels", and the exchange of one
// revision's values with the toolkit.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/application/pvcs_services.h"
#include "pvcs/toolkit_entries.h"

inline constexpr const char* kSectionMultipleLabels = "Multiple Labels";
// Names and default values are read with a 64-byte buffer.
inline constexpr std::size_t kAttributeTextLimit = 63;
// What GetValues puts in for an attribute the revision does not carry.
inline constexpr const char* kAttributeAbsent = "\x01";

// One attribute for the toolkit: name NUL value NUL and their length.
class PvcsAttributeBuffer {
public:
    PvcsAttributeBuffer() { Clear(); }
    void Clear();
    // False (the buffer emptied) when name and value with their two NULs
    // exceed the 254 bytes of text, or the name is empty.
    bool Set(const std::string& name, const std::string& value);
    std::string GetValue() const;
    std::string GetName() const;

    PvcsAttributeRecord& Record() { return record_; }
    const PvcsAttributeRecord& Record() const { return record_; }

private:
    PvcsAttributeRecord record_{};
};

class CRevisionAttributeSet : public RevisionAttributeSetApi {
public:
    // Runs the attribute dialog on `current` (editable only by a super
    // user); true for Save, with the definitions to keep in `edited`.
    using DialogRunner = std::function<bool(const CRevisionAttributeSet& current, bool superUser,
                                            CRevisionAttributeSet& edited)>;

    CRevisionAttributeSet() = default;
    explicit CRevisionAttributeSet(DialogRunner runner) : runner_(std::move(runner)) {}
    void CopyFrom(const CRevisionAttributeSet& other) { Assign(other); }

    void Assign(const CRevisionAttributeSet& other);
    // The index of the new definition, -1 after a memory failure.
    int32_t Add(const std::string& name, bool mandatory, bool fromRevision, const std::string& defaultValue);
    void RemoveAt(int32_t index);
    // Appends the definitions of "tx.ini"; true when all were added.
    bool LoadDefinitions();
    void Load() override { LoadDefinitions(); }
    // True when every write succeeded; keys above the count stay in the file.
    bool Save() const;
    // The dialog on a copy; after Save the copy is taken and saved.
    bool Edit(bool superUser) override;

    // One value per definition onto `revision` (null: the tip) of an open
    // archive. On failure `failedCode` (when given) receives the toolkit's
    // code, or kPvcsErrBufferTooSmall for a value too long for its record.
    bool PutValues(const PvcsToolkitEntries& toolkit, intptr_t archive, const char* revision,
                   const std::vector<std::string>& values, int32_t* failedCode = nullptr) const;
    // The values of `revision`; `values` must hold one slot per definition.
    bool GetValues(const PvcsToolkitEntries& toolkit, const std::string& archivePath, const char* revision,
                   std::vector<std::string>& values) const;

    int32_t Count() const { return static_cast<int32_t>(names_.size()); }
    const std::string& Name(int32_t i) const { return names_[static_cast<size_t>(i)]; }
    bool Mandatory(int32_t i) const { return mandatory_[static_cast<size_t>(i)] != 0; }
    bool FromRevision(int32_t i) const { return fromRevision_[static_cast<size_t>(i)] != 0; }
    const std::string& DefaultValue(int32_t i) const { return defaults_[static_cast<size_t>(i)]; }
    void Set(int32_t i, const std::string& name, bool mandatory, bool fromRevision,
             const std::string& defaultValue);

private:
    void EqualLengths();

    std::vector<std::string> names_;
    std::vector<uint8_t> mandatory_;
    std::vector<uint8_t> fromRevision_;
    std::vector<std::string> defaults_;
    DialogRunner runner_;
};
