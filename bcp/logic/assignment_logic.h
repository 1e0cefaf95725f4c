// What the two column assignment dialogs share, without widgets: the list
// of a job's columns with their assignment labels, the selection, the value
// controls (identity numbering and constants) and the buttons that set the
// assignment codes of the selected columns. The columns are the job's own
// records; the dialogs change them in place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/catalogue/bcp_column.h"

class CBcpJob;

class AssignmentLogic {
public:
    explicit AssignmentLogic(CBcpJob& job);
    virtual ~AssignmentLogic();
    AssignmentLogic(const AssignmentLogic&) = delete;
    AssignmentLogic& operator=(const AssignmentLogic&) = delete;

    CBcpJob& Job() const { return job_; }
    // "  <Id>" for an identity column, "" for another nullable one, "  <!N>"
    // for one that does not allow NULL.
    static std::string Mark(const CBcpColumn& column);
    // The line of column `index` in the column list: name, tab, type and
    // mark, the dialog's own parts, tab and the assignment label.
    virtual std::string ColumnLine(std::size_t index) const = 0;
    std::vector<std::string> ColumnLines() const;
    // The lines of the other list (file fields, or previous columns).
    virtual std::vector<std::string> NumberLines() const = 0;

    // The column list's selection changed (indexes of the selected columns).
    void SelectColumns(const std::vector<int32_t>& rows);
    const std::vector<int32_t>& SelectedColumns() const { return selected_; }
    // The other list's selection changed: `number` from 1, 0 for none.
    virtual void SelectNumber(int32_t number);
    int32_t SelectedNumber() const { return number_; }
    // A double click on the other list: exactly the columns assigned to
    // `number` become selected.
    void SelectAssignedTo(int32_t number);

    virtual bool AssignEnabled() const = 0;
    virtual bool NullEnabled() const = 0;
    virtual bool AssignValueEnabled() const = 0;
    virtual bool IdentityEnabled() const = 0;
    virtual bool ConstantEnabled() const = 0;

    // The value controls, as shown.
    int32_t identityMode = 0;  // 0 "Auto (SQL Server)", 1 "Controlled by Client"
    std::string identityOffset = "0";
    std::string identityIncrement = "1";
    int32_t constantKind = 0;  // 0 "Numeric", 1 "String"
    std::string numericConstant = "0";
    std::string stringConstant;
    // Reads the value controls; false (the message shown) when one is refused.
    bool StoreValues();

    // "&Assign": every selected column gets the selected number.
    void Assign();
    // "&Assign to Value": the only selected column, when it is an identity
    // column, gets the identity choice; every other selection the constant.
    void AssignValue();
    // "&Null": every selected column gets 0.
    void Null();

protected:
    // The number of selected columns as the enable rules count them.
    virtual int32_t SelectionCount() const { return static_cast<int32_t>(selected_.size()); }
    // The single selected column, or null.
    const CBcpColumn* SingleColumn() const;
    bool SingleIsIdentity() const;
    // Sets one code; constants and identity numbering come from the values.
    virtual void SetCode(CBcpColumn& column, int16_t code);
    static std::string Label(const CBcpColumn& column, const char* numberFormat, const char* none);

    CBcpJob& job_;

private:
    void LoadValues();

    std::vector<int32_t> selected_;
    int32_t number_ = 0;
    int32_t offset_ = 0;
    int32_t increment_ = 1;
    double numeric_ = 0.0;
    std::string string_;
};
