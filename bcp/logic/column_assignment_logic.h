// What the dialog "Column Assignment - Text BCP Job" does, without
// widgets: which file field feeds each column of a text import (or which
// constant, identity value or NULL), and which columns an export writes as
// which fields. Cancel puts back everything the dialog changed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bcp/logic/assignment_logic.h"

class ColumnAssignmentLogic : public AssignmentLogic {
public:
    // Tab stops of the column list, in dialog units.
    static constexpr int32_t kTabStops[] = {120, 202, 204, 206, 208, 210, 212};

    // Remembers the columns and the numbering of the job (a text job) for
    // Cancel, then selects the first column.
    explicit ColumnAssignmentLogic(CBcpJob& job);

    bool IsExport() const;
    bool IsTextImport() const;
    // "Table : db..table" and "File : directory/file".
    std::string TableCaption() const;
    std::string FileCaption() const;
    // "&Remove" for an export, "&Null" for an import.
    std::string NullButtonText() const { return IsExport() ? "&Remove" : "&Null"; }

    std::string ColumnLine(std::size_t index) const override;
    // "Field #1" to "Field #n", n the job's field count.
    std::vector<std::string> NumberLines() const override;
    // Also previews the field for a text import.
    void SelectNumber(int32_t number) override;
    const std::string& FieldPreview() const { return fieldPreview_; }

    bool AssignEnabled() const override;
    bool NullEnabled() const override;
    bool AssignValueEnabled() const override;
    bool IdentityEnabled() const override;
    bool ConstantEnabled() const override;

    // "&Remove" of an export: the selected field goes, the fields after it
    // move down by one; the last field stays.
    void RemoveField();
    // "Restore &Defaults": the job's default assignment again.
    void RestoreDefaults();
    // Button 1043: "&Remove" or "&Null".
    void NullOrRemove();

    // OK: the value controls are read; false keeps the dialog open.
    bool Ok() { return StoreValues(); }
    // Cancel: the columns, the field count and the identity numbering as
    // they were when the dialog opened.
    void Cancel();

protected:
    void SetCode(CBcpColumn& column, int16_t code) override;

private:
    // A text import whose single selected column is a timestamp.
    bool TimestampCase() const;

    std::vector<CBcpColumn> savedColumns_;
    int16_t savedFieldCount_;
    int32_t savedOffset_;
    int32_t savedIncrement_;
    std::string fieldPreview_;
};
