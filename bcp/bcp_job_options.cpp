/*
 * Derives a job's error file name and stores or loads the options of native and text jobs as a
 * fixed sequence of fields. Both option classes begin with the shared base part and then add their
 * own fields. Nothing in the record names a field, so each Read must take the fields in the order
 * and widths its Write puts out. A cut text does not stop a read; it is remembered and fails the
 * result at the end.
 */
#include "bcp/bcp_job_options.h"

#include <strings.h>

#include "bcp/bcp_job.h"
#include "bcp/bpf_format.h"
#include "foundation/core/checked_file.h"

namespace {

constexpr const char kMoreMark[] = " [...]";

bool EndsWithErr(const std::string& name) {
    return name.size() >= 4 && strcasecmp(name.c_str() + name.size() - 4, ".err") == 0;
}

}  // namespace

CBcpJobOptions::CBcpJobOptions(const CBcpJob* job)
    : errorFile(job != nullptr ? ErrorFileFor(job->GetFilePath()) : "bcp_data.err") {}

CBcpJobOptions::~CBcpJobOptions() = default;

std::string CBcpJobOptions::ErrorFileFor(const std::string& dataPath) {
    const std::size_t slash = dataPath.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = dataPath.find_last_of('.');
    // A point at or before the start of the name is no extension: "/d.x/a" gives "/d.x/a.err" and
    // ".dat" gives ".dat.err", while "/d/a.dat" gives "/d/a.err".
    if (dot == std::string::npos || dot <= nameStart || EndsWithErr(dataPath)) {
        return dataPath + ".err";
    }
    return dataPath.substr(0, dot) + ".err";
}

void CBcpJobOptions::WriteBase(CCheckedFile& file) const {
    file.WriteInt32(firstRow);
    file.WriteInt32(lastRow);
    file.WriteStringZ(errorFile);
}

bool CBcpJobOptions::ReadBase(CCheckedFile& file) {
    file.ReadInt32(firstRow);
    file.ReadInt32(lastRow);
    return bpf::ReadPath(file, errorFile, bpf::kErrorFileLimit);
}

int CNativeJobOptions::Write(CCheckedFile& file) const {
    WriteBase(file);
    file.WriteInt32(batchSize);
    file.WriteInt16(static_cast<int16_t>(maxErrors));
    return file.HasError() ? 0 : 1;
}

int CNativeJobOptions::Read(CCheckedFile& file, int /*version*/) {
    const bool whole = ReadBase(file);
    file.ReadInt32(batchSize);
    file.ReadShort(maxErrors);
    return whole && !file.HasError() ? 1 : 0;
}

std::string CTextJobOptions::StoredPreview() const {
    std::string text = preview;
    for (char& c : text) {
        if (c == '\0') c = ' ';  // the preview is shown, never parsed: a NUL shows as a blank
    }
    const std::size_t room = static_cast<std::size_t>(bpf::kPreviewLimit) - 1;
    if (text.size() <= room) {
        return text;
    }
    // Cut after the last whole line that leaves room for the mark.
    const std::size_t keep = room - (sizeof kMoreMark - 1);
    // The search starts two characters early because the line end itself must fit. With a limit of
    // 100, room is 99 and keep 93; a "\r\n" found at 91 ends at 93, and the 6-character mark fills
    // the 99. Without a line end only the mark is stored.
    std::size_t end = text.rfind("\r\n", keep >= 2 ? keep - 2 : 0);
    end = end == std::string::npos ? 0 : end + 2;
    return text.substr(0, end) + kMoreMark;
}

int CTextJobOptions::Write(CCheckedFile& file) const {
    WriteBase(file);
    file.WriteStringZ(lineSeparator);
    file.WriteStringZ(fieldSeparator);
    bpf::WriteFlag(file, dateFormat);
    bpf::WriteFlag(file, timeFormat);
    bpf::WriteFlag(file, nullAsText);
    file.WriteInt32(identityOffset);
    file.WriteInt32(identityIncrement);
    bpf::WriteFlag(file, stopOnError);
    file.WriteInt16(fieldCount);
    file.WriteInt32(rowsFound);
    file.WriteStringZ(StoredPreview());
    return file.HasError() ? 0 : 1;
}

int CTextJobOptions::Read(CCheckedFile& file, int version) {
    bool whole = ReadBase(file);
    // The read stands before "&& whole" on purpose: the other way round, an earlier cut text would
    // skip this read and shift the fields after it.
    whole = bpf::ReadText(file, lineSeparator, bpf::kSeparatorLimit) && whole;
    whole = bpf::ReadText(file, fieldSeparator, bpf::kSeparatorLimit) && whole;
    bpf::ReadFlag(file, version, dateFormat);
    bpf::ReadFlag(file, version, timeFormat);
    bpf::ReadFlag(file, version, nullAsText);
    file.ReadInt32(identityOffset);
    if (bpf::HasIdentityIncrement(version)) {
        file.ReadInt32(identityIncrement);
    } else {
        identityIncrement = 1;
    }
    bpf::ReadFlag(file, version, stopOnError);
    file.ReadInt16(fieldCount);
    file.ReadInt32(rowsFound);
    whole = bpf::ReadText(file, preview, bpf::kPreviewLimit) && whole;
    return whole && !file.HasError() ? 1 : 0;
}
