// What the dialog "Native BCP Job Options" does, without widgets: it edits
// a copy of a native job's options; the caller assigns `options` to the
// job's native options after OK.
#pragma once

#include <cstdint>
#include <string>

#include "bcp/bcp_job_options.h"

class CBcpJob;

class NativeJobOptionsLogic {
public:
    static constexpr int32_t kMaxErrorsLimit = 1000;

    // Copies the job's native options (the job must have them).
    explicit NativeJobOptionsLogic(CBcpJob& job);

    CNativeJobOptions options;

    // The fields, as the controls show them.
    std::string firstRow;
    std::string lastRow;
    std::string errorFile;
    std::string batchSize;
    std::string maxErrors;

    void LoadFields();
    // False (the message shown) when a field is refused; the options are
    // then unchanged.
    bool StoreFields();

    std::string Caption() const;
    void ChooseErrorFile();
    // The fields stored and checked; false keeps the dialog open.
    bool Ok();

private:
    bool ReadFields(CNativeJobOptions& edited) const;

    CBcpJob& job_;
};
