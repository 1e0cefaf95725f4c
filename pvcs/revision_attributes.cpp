/*
 * Holds attribute definitions in four parallel vectors, keeps them in the profile under numbered
 * keys, and exchanges one revision's values with the toolkit. Index i stands for the same
 * definition in all four vectors and in the `values` arguments, and for number i + 1 in the
 * profile keys. Methods that change the vectors therefore have to leave them equally long, with
 * EqualLengths as the repair after a memory failure. PvcsAttributeBuffer packs and unpacks the
 * record that PutValues and GetValues pass to the toolkit.
 */
#include "pvcs/revision_attributes.h"

#include <cstring>
#include <new>

#include "foundation/settings/settings_store.h"
#include "winapi/profile.h"

// Only the length and the first byte are reset, which is enough for GetName and GetValue to return
// empty strings; later bytes keep their old content.
void PvcsAttributeBuffer::Clear() {
    record_.length = 0;
    record_.text[0] = '\0';
}

bool PvcsAttributeBuffer::Set(const std::string& name, const std::string& value) {
    Clear();
    // The 2 counts the terminating NULs: "Bug" with "12" needs 3 + 2 + 2 = 7 bytes, with the value
    // starting at offset 4. An empty value is allowed, an empty name is not.
    if (name.empty() || name.size() + value.size() + 2 > sizeof record_.text) return false;
    std::memcpy(record_.text, name.data(), name.size());
    record_.text[name.size()] = '\0';
    std::memcpy(record_.text + name.size() + 1, value.data(), value.size());
    record_.text[name.size() + 1 + value.size()] = '\0';
    record_.length = static_cast<uint16_t>(name.size() + value.size() + 2);
    return true;
}

std::string PvcsAttributeBuffer::GetName() const {
    return std::string(record_.text, strnlen(record_.text, sizeof record_.text));
}

std::string PvcsAttributeBuffer::GetValue() const {
    // The toolkit may have filled the record, so both searches for a NUL stop at the end of the
    // text. A name that leaves no room for a value gives an empty value.
    const size_t name = strnlen(record_.text, sizeof record_.text);
    if (record_.length == 0 || name + 1 >= sizeof record_.text) return {};
    return std::string(record_.text + name + 1,
                       strnlen(record_.text + name + 1, sizeof record_.text - name - 1));
}

// Brings the flags and default values to the length of names_. If growing fails, everything is cut
// to the shortest vector: lengths 3, 3, 2 and 2 all become 2.
void CRevisionAttributeSet::EqualLengths() {
    const size_t n = names_.size();
    try {
        mandatory_.resize(n, 0);
        fromRevision_.resize(n, 0);
        defaults_.resize(n);
    } catch (const std::bad_alloc&) {
        // Shrinking never allocates.
        names_.resize(std::min({n, mandatory_.size(), fromRevision_.size(), defaults_.size()}));
        mandatory_.resize(names_.size());
        fromRevision_.resize(names_.size());
        defaults_.resize(names_.size());
    }
}

void CRevisionAttributeSet::Assign(const CRevisionAttributeSet& other) {
    if (&other == this) return;
    try {
        names_ = other.names_;
        mandatory_ = other.mandatory_;
        fromRevision_ = other.fromRevision_;
        defaults_ = other.defaults_;
    } catch (const std::bad_alloc&) {
        // A copy that broke off leaves vectors of different lengths, which the index accessors
        // could not cope with.
        EqualLengths();
    }
}

int32_t CRevisionAttributeSet::Add(const std::string& name, bool mandatory, bool fromRevision,
                                   const std::string& defaultValue) {
    try {
        names_.push_back(name);
        mandatory_.push_back(mandatory ? 1 : 0);
        fromRevision_.push_back(fromRevision ? 1 : 0);
        defaults_.push_back(defaultValue);
    } catch (const std::bad_alloc&) {
        // A name without a default value belongs to a half-added definition. With two definitions
        // and a failure in the last push, names_ drops from 3 back to 2 and EqualLengths cuts the
        // flags to match.
        if (!names_.empty() && names_.size() > defaults_.size()) names_.pop_back();
        EqualLengths();
        return -1;
    }
    return Count() - 1;
}

void CRevisionAttributeSet::RemoveAt(int32_t index) {
    if (index < 0 || index >= Count()) return;
    const auto i = static_cast<std::ptrdiff_t>(index);
    // The four erases belong together; leaving one out would shift the later definitions against
    // each other.
    names_.erase(names_.begin() + i);
    mandatory_.erase(mandatory_.begin() + i);
    fromRevision_.erase(fromRevision_.begin() + i);
    defaults_.erase(defaults_.begin() + i);
}

void CRevisionAttributeSet::Set(int32_t i, const std::string& name, bool mandatory, bool fromRevision,
                                const std::string& defaultValue) {
    if (i < 0 || i >= Count()) return;
    const auto k = static_cast<size_t>(i);
    names_[k] = name;
    mandatory_[k] = mandatory ? 1 : 0;
    fromRevision_[k] = fromRevision ? 1 : 0;
    defaults_[k] = defaultValue;
}

bool CRevisionAttributeSet::LoadDefinitions() {
    const int32_t count = GetPrivateProfileIntA(kSectionMultipleLabels, "LabelCount", 0, kSuiteProfile);
    // Profile keys count from 1. A missing key gives an empty text or 0, and texts beyond 63
    // characters are cut to fit the buffers.
    for (int32_t i = 1; i <= count; ++i) {
        const std::string n = std::to_string(i);
        char name[kAttributeTextLimit + 1];
        char value[kAttributeTextLimit + 1];
        GetPrivateProfileStringA(kSectionMultipleLabels, ("Label" + n).c_str(), "", name, sizeof name,
                                 kSuiteProfile);
        GetPrivateProfileStringA(kSectionMultipleLabels, ("DefaultValue" + n).c_str(), "", value,
                                 sizeof value, kSuiteProfile);
        const bool mandatory =
            GetPrivateProfileIntA(kSectionMultipleLabels, ("Mandatory" + n).c_str(), 0, kSuiteProfile) != 0;
        const bool from = GetPrivateProfileIntA(kSectionMultipleLabels, ("FromRevision" + n).c_str(), 0,
                                                kSuiteProfile) != 0;
        // Definitions added before the failure stay in the set.
        if (Add(name, mandatory, from, value) < 0) return false;
    }
    return true;
}

bool CRevisionAttributeSet::Save() const {
    auto write = [](const std::string& key, const std::string& value) {
        return WritePrivateProfileStringA(kSectionMultipleLabels, key.c_str(), value.c_str(),
                                          kSuiteProfile) != 0;
    };
    // The count is written first and the first failed write ends the saving, so after false the
    // profile may hold a mixture of new and old keys.
    if (!write("LabelCount", std::to_string(Count()))) return false;
    for (int32_t i = 0; i < Count(); ++i) {
        const std::string n = std::to_string(i + 1);
        const auto k = static_cast<size_t>(i);
        if (!write("Label" + n, names_[k]) || !write("Mandatory" + n, std::to_string(mandatory_[k])) ||
            !write("FromRevision" + n, std::to_string(fromRevision_[k])) ||
            !write("DefaultValue" + n, defaults_[k])) {
            return false;
        }
    }
    return true;
}

bool CRevisionAttributeSet::Edit(bool superUser) {
    // The dialog fills a separate set, so this one stays unchanged on Cancel or when there is no
    // runner.
    CRevisionAttributeSet edited;
    if (!runner_ || !runner_(*this, superUser, edited)) return false;
    Assign(edited);
    // If saving fails, the result is false although the set in memory already holds the new
    // definitions.
    return Save();
}

bool CRevisionAttributeSet::PutValues(const PvcsToolkitEntries& toolkit, intptr_t archive,
                                      const char* revision, const std::vector<std::string>& values,
                                      int32_t* failedCode) const {
    auto fail = [failedCode](int32_t code) {
        if (failedCode != nullptr) *failedCode = code;
        return false;
    };
    if (toolkit.PvcsPutExtRevAttribute == nullptr) return fail(kPvcsErrBadArgument);
    PvcsAttributeBuffer buffer;
    for (int32_t i = 0; i < Count(); ++i) {
        const auto k = static_cast<size_t>(i);
        // Missing values are written as empty texts, so `values` may be shorter than the set. An
        // empty name is reported with the same code as a record that is too long.
        if (!buffer.Set(names_[k], k < values.size() ? values[k] : std::string()))
            return fail(kPvcsErrBufferTooSmall);
        const int32_t code = toolkit.PvcsPutExtRevAttribute(archive, nullptr, revision, &buffer.Record(), 1);
        // Attributes stored before the failing one are not taken back.
        if (code != 0) return fail(code);
    }
    return true;
}

bool CRevisionAttributeSet::GetValues(const PvcsToolkitEntries& toolkit, const std::string& archivePath,
                                      const char* revision, std::vector<std::string>& values) const {
    if (toolkit.PvcsGetExtRevAttribute == nullptr || values.size() < names_.size()) return false;
    PvcsAttributeBuffer buffer;
    for (int32_t i = 0; i < Count(); ++i) {
        const auto k = static_cast<size_t>(i);
        buffer.Clear();
        const int32_t code =
            toolkit.PvcsGetExtRevAttribute(kPvcsNoHandle, archivePath.c_str(), revision, names_[k].c_str(),
                                           &buffer.Record(), sizeof(PvcsAttributeRecord));
        // A revision without the attribute is a normal outcome and gets the kAttributeAbsent mark,
        // which keeps it distinct from an empty value. After another error, slots already filled
        // keep their new values.
        if (code != 0 && code != kPvcsErrNoAttribute) return false;
        // A string, not the literal: assigning that trips a false -Wrestrict of GCC 12 at -O2.
        values[k] = code == 0 ? buffer.GetValue() : std::string(kAttributeAbsent);
    }
    return true;
}
