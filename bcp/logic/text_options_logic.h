// What the dialog "Text BCP Job Options" does, without widgets: it edits a
// copy of a text job's options (row range, error file, separators, formats)
// and previews the data file as the separators change. The caller assigns
// `options` to the job's text options after OK.
#pragma once

#include <cstdint>
#include <string>

#include "bcp/bcp_job_options.h"

class CBcpJob;

extern const char* const
    kEmptyLineCodesMessage;  // "ASCII code sequence for Line Separator\ncan't be empty !"
extern const char* const kInvalidLineCodesMessage;  // "Invalid Character or Out of Range ASCII Code\n..."
extern const char* const kEmptyFieldSeparatorMessage;

inline constexpr const char* kDateFormatNames[] = {"Auto", "mm/dd/yy", "dd/mm/yy", "yy/mm/dd"};
inline constexpr const char* kTimeFormatNames[] = {"Auto", "hh:mm", "hh:mm:ss", "hh:mm:ss:mmmm"};

class TextJobOptionsLogic {
public:
    // The preview's tab stops, in dialog units.
    static constexpr int32_t kPreviewTabStop = 64;

    // Copies the job's text options (the job must have them).
    explicit TextJobOptionsLogic(CBcpJob& job);

    CTextJobOptions options;

    // The fields, as the controls show them.
    std::string firstRow;
    std::string lastRow;
    std::string errorFile;
    bool stopOnError = false;
    int32_t dateFormat = 0;
    int32_t timeFormat = 0;
    bool nullAsText = false;
    bool lineCustom = false;
    int32_t lineIndex = 0;
    std::string asciiCodes;
    bool fieldCustom = false;
    int32_t fieldIndex = 0;
    std::string fieldText;

    // The options into the fields.
    void LoadFields();
    // The fields into the options; false (the message shown) when a field
    // is refused, the options then unchanged.
    bool StoreFields();

    std::string Caption() const;
    // Date, time and preview are offered for a text import only.
    bool IsTextImport() const;

    // The custom boxes were clicked to `on`. The line box stays checked
    // (false returned) when its codes are refused.
    bool SetLineCustom(bool on);
    void SetFieldCustom(bool on);

    // A separator control changed or lost the focus: the separators are
    // stored; when they changed, the shown preview of an import is read
    // again, and a hidden one is marked pending.
    void RefreshPreview();
    // "File &Preview >>": shows or hides the preview, and reads the file
    // when it is shown with a refresh pending or no preview yet.
    void TogglePreview();
    bool PreviewShown() const { return previewShown_; }
    bool PreviewPending() const { return previewPending_; }
    std::string PreviewButtonText() const { return previewShown_ ? "<< File &Preview" : "File &Preview >>"; }
    // How often the data file was previewed.
    int32_t PreviewCount() const { return previewCount_; }

    // The error file button: the path chosen replaces the error file field.
    void ChooseErrorFile();

    // OK: the fields are stored and checked; a pending preview is read with
    // the final separators. False keeps the dialog open.
    bool Ok();

private:
    // The fields into `edited`; false (the message shown) on a refusal.
    bool ReadFields(CTextJobOptions& edited) const;
    bool ReadLineSeparator(CTextJobOptions& edited) const;
    bool ReadFieldSeparator(CTextJobOptions& edited) const;
    bool StoreSeparators();
    void Preview();

    CBcpJob& job_;
    bool previewShown_ = false;
    bool previewPending_ = false;
    int32_t previewCount_ = 0;
};
