// The SQL Object Selection dialog without widgets: the kind states, the
// per-kind filter that reloads a kind's list from the server, and the object
// list of the kind shown. It works on its own copy of a selection, which the
// caller reads after OK; Cancel discards every reload and change with it.
//
// The Qt form copies its controls into `fields` before each handler and
// copies `fields`, the combo entries, the control states and the button
// states back after it; the object list is filled through ObjectListControl.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "extract/logic/control_states.h"
#include "extract/logic/object_line_text.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/catalogue/object_selection.h"

class CatalogueSource;
class CDbObjectInfo;
class ConnectionStatus;
class CServerConnection;
class OwnerWindow;

// Control ids of the dialog.
namespace selection_ids {
inline constexpr int32_t kFirstKindBox = 131;  // 131..142, kinds 0..11
inline constexpr int32_t kAllKinds = 197;
inline constexpr int32_t kNoKinds = 198;
inline constexpr int32_t kTypeLabel = 180;
inline constexpr int32_t kTypeCombo = 1001;
inline constexpr int32_t kNoFilter = 1019;
inline constexpr int32_t kDateMask = 1020;
inline constexpr int32_t kBetween = 175;
inline constexpr int32_t kDateFrom = 1021;
inline constexpr int32_t kAnd = 176;
inline constexpr int32_t kDateTo = 1008;
inline constexpr int32_t kOwnerMask = 1022;
inline constexpr int32_t kOwnerLabel = 177;
inline constexpr int32_t kOwner = 1007;
inline constexpr int32_t kNameMask = 1023;
inline constexpr int32_t kNameLabel = 178;
inline constexpr int32_t kNamePattern = 1024;
inline constexpr int32_t kConsiderTables = 186;
inline constexpr int32_t kApplyToArchives = 258;
inline constexpr int32_t kShowArchives = 181;
inline constexpr int32_t kUpdate = 185;
inline constexpr int32_t kNameHeading = 179;
inline constexpr int32_t kDateHeading = 182;
inline constexpr int32_t kObjectList = 1005;
inline constexpr int32_t kCountLabel = 237;
inline constexpr int32_t kDbLabel = 238;
inline constexpr int32_t kDbCount = 241;
inline constexpr int32_t kLstLabel = 239;
inline constexpr int32_t kLstCount = 242;
inline constexpr int32_t kSelLabel = 240;
inline constexpr int32_t kSelCount = 243;
inline constexpr int32_t kAllObjects = 1025;
inline constexpr int32_t kNoObjects = 194;
inline constexpr int32_t kArchiveText = 256;
inline constexpr int32_t kOk = 1;
}  // namespace selection_ids

// The object list box as the logic fills it. Rows are counted from 0 in the
// order the lines were added.
class ObjectListControl {
public:
    virtual ~ObjectListControl() = default;
    virtual void Reset() = 0;
    // False when the list refuses the line; the object is then left out.
    virtual bool AddLine(const std::string& text) = 0;
    // Every line's selection mark at once.
    virtual void MarkAll(bool selected) = 0;
    virtual void Mark(int32_t row, bool selected) = 0;
    virtual void SuspendDrawing(bool suspended) = 0;
    virtual void ScrollToTop() = 0;
};

class CObjectSelectionLogic {
public:
    // The kind names of the object type combo (kinds 9 to 11 have none).
    static const char* KindName(int32_t kind);

    // The values the controls show.
    struct Fields {
        std::array<int32_t, kKindCount> kindBoxes{};  // 0 unchecked, 1 checked, 2 grey
        int32_t allKinds = 0;
        int32_t noKinds = 0;
        int32_t noFilter = 0;
        int32_t dateMask = 0;
        std::string dateFrom;
        std::string dateTo;
        int32_t ownerMask = 0;
        std::string owner;
        int32_t nameMask = 0;
        std::string namePattern;
        int32_t considerTables = 0;
        int32_t applyToArchives = 0;
        int32_t showArchives = 0;
        int32_t allObjects = 0;
        int32_t noObjects = 0;
        std::string archiveText;
        std::string dbCount = "0";
        std::string lstCount = "0";
        std::string selCount = "0";
    };

    // `listMode` not 0 disables kinds 9 to 11 and leaves their states alone.
    // `source` serves the list reloads (null: no reloads) under a wait box
    // that marks `status` busy; `window` is the dialog, disabled meanwhile
    // (may be null).
    CObjectSelectionLogic(CatalogueSource* source, ConnectionStatus* status,
                          const CObjectSelection& selection, int32_t listMode, ObjectListControl& list,
                          const TextMeasure* measure, OwnerWindow* window = nullptr);
    // The same on a server connection (null: no reloads).
    CObjectSelectionLogic(CServerConnection* connection, const CObjectSelection& selection, int32_t listMode,
                          ObjectListControl& list, const TextMeasure* measure, OwnerWindow* window = nullptr);

    CObjectSelection& Selection() { return *selection_; }
    // Hands the selection to the caller (after OK).
    std::unique_ptr<CObjectSelection> TakeSelection() { return std::move(selection_); }

    // Handlers. Each takes `fields` in first; false when a field was refused
    // (a message was shown and nothing changed).
    void Initialise();
    bool OnKindBox(int32_t kind);
    bool OnAllKinds();
    bool OnNoKinds();
    bool OnObjectType(int32_t comboIndex);
    bool OnMask(int32_t maskId);
    bool OnNoFilter();
    // An edit of a filter field, an owner choice, a click on Apply Filter to Archives.
    void OnFilterEdit();
    bool OnUpdate();
    // The user changed the list's selection: one mark per row; `caretRow` -1 when none.
    void OnListSelection(const std::vector<bool>& marks, int32_t caretRow);
    void OnListFocusLost() { fields.archiveText.clear(); }
    bool OnAllObjects();
    bool OnNoObjects();
    bool OnShowArchives();
    bool OnConsiderTables();
    // Takes the values in (dates checked); true when the dialog may end with OK.
    bool Ok();

    // The state a kind box takes from a click on it: unchecked becomes
    // checked, checked becomes none (never grey), grey becomes none.
    static int32_t ClickedBoxState(int32_t before) { return before == CObjectSelection::kNone ? 1 : 0; }

    Fields fields;
    // The object type combo: kinds in entry order, and the selected entry (-1 none).
    std::vector<int32_t> comboKinds;
    int32_t comboIndex = -1;
    // The owner combo's entries (empty while the owner mask is off).
    std::vector<std::string> ownerItems;
    ControlStates controls;
    bool updateEnabled = false;
    bool okEnabled = false;
    bool updateIsDefault = false;

    int32_t CurrentKind() const { return currentKind_; }
    bool FilterChanged() const { return filterChanged_; }
    // The record shown on each row of the object list.
    const std::vector<CDbObjectInfo*>& Rows() const { return rows_; }

private:
    CKindObjectList* CurrentList() const;
    bool Exchange(bool takeIn);
    void ButtonUpdate();
    void RecomputeAllNone();
    // Refills the combo, preferring `kind`; false when a pending filter could
    // not be applied to the previous kind (it then stays current).
    bool FillTypeCombo(int32_t preferredKind);
    // Makes `kind` the current kind, applying a pending filter to the
    // previous one first; false when that reload stopped early.
    bool SwitchTo(int32_t kind);
    // Reloads the list of `kind` under a wait box; true when read whole.
    bool ReloadKind(int32_t kind);
    void RefreshFilterControls();
    void FillObjectList();
    void CountLines();
    // Selected flags of Keys and Indexes from the Tables list; returns true
    // when a flag changed.
    bool ApplyTableSelection(int32_t kind);
    void ApplyTableSelectionFromTables();
    void SetKindStateFromList(int32_t kind);

    std::unique_ptr<CObjectSelection> selection_;
    CatalogueSource* source_;
    ConnectionStatus* status_;
    OwnerWindow* window_;
    ObjectListControl& list_;
    ObjectLineOptions lineOptions_;
    int32_t listMode_;
    int32_t currentKind_ = -2;
    bool filterChanged_ = false;
    std::vector<CDbObjectInfo*> rows_;
    std::vector<bool> marks_;
    // Which filter fields the controls showed at the last put-back.
    bool shownDates_ = false;
    bool shownOwner_ = false;
    bool shownName_ = false;
};
