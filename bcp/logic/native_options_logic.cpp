/*
 * Holds a native job's options as text while they are edited and converts them back to numbers.
 * ReadFields fills a scratch copy, which replaces `options` only after success. StoreFields stops
 * at the conversion, while Ok also checks the row range and error file.
 */
#include "bcp/logic/native_options_logic.h"

#include "bcp/bcp_job.h"
#include "bcp/logic/dialog_fields.h"

NativeJobOptionsLogic::NativeJobOptionsLogic(CBcpJob& job) : options(*job.GetNativeOptions()), job_(job) {
    LoadFields();
}

void NativeJobOptionsLogic::LoadFields() {
    firstRow = std::to_string(options.firstRow);
    lastRow = std::to_string(options.lastRow);
    errorFile = options.errorFile;
    batchSize = std::to_string(options.batchSize);
    maxErrors = std::to_string(options.maxErrors);
}

bool NativeJobOptionsLogic::StoreFields() {
    // Starting from the current options carries over whatever ReadFields does not set.
    CNativeJobOptions edited = options;
    if (!ReadFields(edited)) return false;
    options = edited;
    return true;
}

bool NativeJobOptionsLogic::ReadFields(CNativeJobOptions& edited) const {
    // The chain stops at the first refusal, leaving `edited` partly filled, so callers must then
    // discard it.
    if (!ReadWholeNumber(firstRow, 0, kMaxRowNumber, edited.firstRow) ||
        !ReadWholeNumber(lastRow, 0, kMaxRowNumber, edited.lastRow) ||
        !ReadWholeNumber(batchSize, 0, kMaxRowNumber, edited.batchSize) ||
        !ReadWholeNumber(maxErrors, 0, kMaxErrorsLimit, edited.maxErrors)) {
        return false;
    }
    edited.errorFile = errorFile;
    return true;
}

std::string NativeJobOptionsLogic::Caption() const {
    return JobOptionsCaption(job_);
}

void NativeJobOptionsLogic::ChooseErrorFile() {
    // Without the leading :: the name would find this method, which takes no argument.
    const std::string path = ::ChooseErrorFile(errorFile);
    if (!path.empty()) errorFile = path;
}

bool NativeJobOptionsLogic::Ok() {
    CNativeJobOptions edited = options;
    if (!ReadFields(edited) || !CheckJobOptions(edited, job_)) return false;
    options = edited;
    return true;
}
