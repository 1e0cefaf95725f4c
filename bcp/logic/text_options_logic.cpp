/*
 * Edits a private copy of a text job's options and hands back only values that passed their
 * checks. The constructor turns the copy into control fields; the Read methods turn fields back
 * into options on a scratch copy, which replaces the real one once everything is accepted.
 * Separator changes go through RefreshPreview, which either reads the data file at once or marks
 * the preview pending while it is hidden. TogglePreview and Ok later settle a pending preview. The
 * job's own options are not assigned here, so cancelling needs no undo.
 */
#include "bcp/logic/text_options_logic.h"

#include "bcp/bcp_job.h"
#include "bcp/bpf_format.h"
#include "bcp/logic/dialog_fields.h"
#include "bcp/logic/separators.h"
#include "foundation/core/app_message.h"
#include "winapi/prompt.h"

const char* const kEmptyLineCodesMessage = "ASCII code sequence for Line Separator\ncan't be empty !";
const char* const kInvalidLineCodesMessage =
    "Invalid Character or Out of Range ASCII Code\nentered for Line Separator !";
const char* const kEmptyFieldSeparatorMessage =
    "Character string assigned to Field Separator\ncan't be empty !";

namespace {

// Returns false so that a check can show its message and fail in one return statement.
bool Refuse(const char* message) {
    AppMessageBox(message, MB_OK);
    return false;
}

bool FitsSeparator(const std::string& separator, const char* what) {
    return CheckTextLength(separator, bpf::kSeparatorLimit - 1, what);
}

}  // namespace

// A negative index means the separator is not in the list, which turns the custom box on. The
// index then falls back to 0, so the list has a valid entry once the box is cleared.
TextJobOptionsLogic::TextJobOptionsLogic(CBcpJob& job) : options(*job.GetTextOptions()), job_(job) {
    lineIndex = LineSeparatorIndex(options.lineSeparator);
    lineCustom = lineIndex < 0;
    if (lineCustom) lineIndex = 0;
    // Filled for listed separators too, so ticking the custom box starts from the codes of the
    // stored one.
    asciiCodes = AsciiCodesText(options.lineSeparator);
    fieldIndex = FieldSeparatorIndex(options.fieldSeparator);
    fieldCustom = fieldIndex < 0;
    if (fieldCustom) fieldIndex = 0;
    fieldText = fieldCustom ? options.fieldSeparator : ";";
    LoadFields();
}

// Leaves the separator fields alone; only the constructor derives those from the options.
void TextJobOptionsLogic::LoadFields() {
    firstRow = std::to_string(options.firstRow);
    lastRow = std::to_string(options.lastRow);
    errorFile = options.errorFile;
    stopOnError = options.stopOnError != 0;
    dateFormat = options.dateFormat;
    timeFormat = options.timeFormat;
    nullAsText = options.nullAsText != 0;
}

bool TextJobOptionsLogic::StoreFields() {
    CTextJobOptions edited = options;
    if (!ReadFields(edited)) return false;
    options = edited;
    return true;
}

// Reading stops at the first refusal, so the user sees one message at a time, in the order of the
// calls. By then `edited` may be partly filled, which is why callers pass a copy and drop it on
// false.
bool TextJobOptionsLogic::ReadFields(CTextJobOptions& edited) const {
    if (!ReadWholeNumber(firstRow, 0, kMaxRowNumber, edited.firstRow) ||
        !ReadWholeNumber(lastRow, 0, kMaxRowNumber, edited.lastRow) || !ReadLineSeparator(edited) ||
        !ReadFieldSeparator(edited)) {
        return false;
    }
    edited.errorFile = errorFile;
    edited.stopOnError = stopOnError ? 1 : 0;
    edited.dateFormat = dateFormat;
    edited.timeFormat = timeFormat;
    edited.nullAsText = nullAsText ? 1 : 0;
    return true;
}

bool TextJobOptionsLogic::ReadLineSeparator(CTextJobOptions& edited) const {
    if (!lineCustom) {
        edited.lineSeparator = LineSeparatorAt(lineIndex);
        return true;
    }
    // Tested before parsing so that an empty field gets its own message. The length check further
    // down applies to the parsed bytes, not to the text of the codes.
    if (asciiCodes.empty()) return Refuse(kEmptyLineCodesMessage);
    const auto bytes = ParseAsciiCodes(asciiCodes);
    if (!bytes) return Refuse(kInvalidLineCodesMessage);
    if (!FitsSeparator(*bytes, "The line separator")) return false;
    edited.lineSeparator = *bytes;
    return true;
}

bool TextJobOptionsLogic::ReadFieldSeparator(CTextJobOptions& edited) const {
    if (!fieldCustom) {
        edited.fieldSeparator = FieldSeparatorAt(fieldIndex);
        return true;
    }
    if (fieldText.empty()) return Refuse(kEmptyFieldSeparatorMessage);
    if (!FitsSeparator(fieldText, "The field separator")) return false;
    edited.fieldSeparator = fieldText;
    return true;
}

// Reads only the separators, so an unfinished row number does not hold up a preview.
bool TextJobOptionsLogic::StoreSeparators() {
    // Both are stored only when both are accepted.
    CTextJobOptions edited = options;
    if (!ReadLineSeparator(edited) || !ReadFieldSeparator(edited)) return false;
    options.lineSeparator = edited.lineSeparator;
    options.fieldSeparator = edited.fieldSeparator;
    return true;
}

std::string TextJobOptionsLogic::Caption() const {
    return JobOptionsCaption(job_);
}

bool TextJobOptionsLogic::IsTextImport() const {
    return job_.GetType() == CBcpJob::kTextImport;
}

bool TextJobOptionsLogic::SetLineCustom(bool on) {
    if (lineCustom && !on) {
        // Leaving the codes: they must read.
        if (asciiCodes.empty() || !ParseAsciiCodes(asciiCodes)) {
            Refuse(asciiCodes.empty() ? kEmptyLineCodesMessage : kInvalidLineCodesMessage);
            return false;
        }
    }
    // Set before the refresh, because ReadLineSeparator picks the list or the codes by this flag.
    lineCustom = on;
    RefreshPreview();
    return true;
}

void TextJobOptionsLogic::SetFieldCustom(bool on) {
    fieldCustom = on;
    RefreshPreview();
}

void TextJobOptionsLogic::RefreshPreview() {
    // The old separators must be copied before StoreSeparators overwrites them; the comparison
    // below depends on it.
    const std::string line = options.lineSeparator;
    const std::string field = options.fieldSeparator;
    if (!StoreSeparators()) return;
    // A pending refresh passes even when nothing changed in this call. If ";" became "," while the
    // preview was hidden, the read is still owed.
    if (!previewPending_ && line == options.lineSeparator && field == options.fieldSeparator) return;
    if (!IsTextImport()) return;  // an export never reads its data file
    if (previewShown_) {
        Preview();
    } else {
        previewPending_ = true;
    }
}

void TextJobOptionsLogic::Preview() {
    ++previewCount_;
    // A failed preview has told the user; it is not tried again until the
    // separators change or the preview is shown again.
    job_.PreviewFile(options);
    previewPending_ = false;
}

void TextJobOptionsLogic::TogglePreview() {
    if (!IsTextImport()) return;
    previewShown_ = !previewShown_;
    // StoreSeparators comes last, so its messages appear only when a read is due. If it refuses,
    // the preview is shown unread and any pending mark stays.
    if (previewShown_ && (previewPending_ || options.preview.empty()) && StoreSeparators()) Preview();
}

void TextJobOptionsLogic::ChooseErrorFile() {
    // The global qualifier is required: inside the class the plain name finds this method, which
    // takes no argument. An empty result keeps the current path.
    const std::string path = ::ChooseErrorFile(errorFile);
    if (!path.empty()) errorFile = path;
}

// Nothing is committed until both the fields and the check against the job pass. The pending mark
// is set only by RefreshPreview, so separator edits must have gone through it before OK for the
// final read to happen.
bool TextJobOptionsLogic::Ok() {
    CTextJobOptions edited = options;
    if (!ReadFields(edited) || !CheckJobOptions(edited, job_)) return false;
    options = edited;
    if (previewPending_) {
        previewShown_ = true;
        Preview();
    }
    return true;
}
