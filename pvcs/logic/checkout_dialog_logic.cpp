/*
 * Runs the check-out dialog and the revision list dialog it opens, keeping their state apart from
 * the controls. Edits land in `fields`; attribute clauses move from there into the per-row vectors
 * only through Register, and come back through Load. OnStart drives the main path: Validate,
 * Register if the user agrees, Filter, the host's list building, the list dialog, then the build.
 * Both dialogs work on the one revision list owned by OnStart, so rows added or removed in the
 * second are what gets built. The free functions at the top read dates, split directory lists and
 * name the output script.
 */
#include "pvcs/logic/checkout_dialog_logic.h"

#include <strings.h>

#include <cctype>
#include <cstdio>

#include "foundation/core/app_message.h"
#include "foundation/core/date_text.h"
#include "foundation/core/file_utils.h"
#include "pvcs/checkin_item.h"
#include "winapi/prompt.h"

namespace {

// Local calendar date of `now`. tm counts years from 1900 and months from 0, hence the two
// offsets.
CivilDate Today(std::time_t now) {
    std::tm t{};
    localtime_r(&now, &t);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday};
}

// Leading blanks skipped, reading stops at the first non-digit.
int32_t ReadNumber(const std::string& text) {
    // Text without a leading digit gives 0, which ReadDate then refuses as a day or month.
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    int64_t n = 0;
    // The bound on n is tested before each digit is added, so at most 999999 comes out and the
    // cast to int32_t cannot overflow.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && n < 100000; ++i)
        n = n * 10 + (text[i] - '0');
    return static_cast<int32_t>(n);
}

// Case is ignored, so two paths that differ only in case count as the same directory or archive.
bool SameText(const std::string& a, const std::string& b) {
    return strcasecmp(a.c_str(), b.c_str()) == 0;
}

// First non-empty entry of a directory list, or an empty string. The loop relies on NextListPiece
// taking each piece off `rest`; working on a copy leaves the caller's list whole.
std::string FirstPiece(const std::string& list) {
    std::string rest = list;
    while (!rest.empty()) {
        std::string piece = NextListPiece(rest);
        if (!piece.empty()) return piece;
    }
    return {};
}

}  // namespace

const char* DateOrderFormat(int32_t dateOrder) {
    return dateOrder == 1 ? "%d/%m/%Y" : dateOrder == 2 ? "%Y/%m/%d" : "%m/%d/%Y";
}

std::optional<CivilDate> ReadDate(const std::string& text, int32_t dateOrder, const CivilDate& today) {
    // Starting from today is what fills in the parts the user left out. The pointers below lead
    // into this copy, in the order in which the parts are typed.
    CivilDate date = today;
    int32_t* order[3] = {&date.month, &date.day, &date.year};
    if (dateOrder == 1) {
        order[0] = &date.day;
        order[1] = &date.month;
    } else if (dateOrder == 2) {
        order[0] = &date.year;
        order[1] = &date.month;
        order[2] = &date.day;
    }
    bool yearTyped = false;
    std::string rest = text;
    for (int i = 0; i < 3; ++i) {
        // The last part takes all remaining text, and ReadNumber stops at the first non-digit in
        // it.
        const size_t slash = i < 2 ? rest.find('/') : std::string::npos;
        *order[i] = ReadNumber(rest.substr(0, slash));
        yearTyped = yearTyped || order[i] == &date.year;
        rest = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
        // Ends early when nothing follows. In month/day/year order "3/15" sets month 3 and day 15
        // and keeps today's year. Empty text still passes through once, sets the first part to 0
        // and is refused below.
        if (rest.empty()) break;
    }
    // Only a typed year is widened: 69 becomes 2069, 70 becomes 1970.
    if (yearTyped && date.year < 100) date.year += date.year < 70 ? 2000 : 1900;
    // The order matters: the month is known to be 1 to 12 before DaysInMonth is asked about it.
    if (date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > DaysInMonth(date.year, date.month))
        return std::nullopt;
    return date;
}

std::string DefaultBuildScript(const std::string& directory) {
    const std::string folder = !directory.empty() && directory.back() == '/' ? directory : directory + "/";
    char name[32];
    for (int n = 1; n <= 999; ++n) {
        std::snprintf(name, sizeof name, "build%03d.sql", n);
        // The last number is returned even if its file exists, so the caller gets a name in every
        // case. Nothing is created here, so the name is not reserved.
        if (!FileExists(folder + name) || n == 999) return folder + name;
    }
    return folder + name;
}

std::string TrimDirectory(std::string directory) {
    if (directory.size() > 1 && directory.back() == '/') directory.pop_back();
    return directory;
}

std::string ChooseOutputScript(const std::string& current) {
    // The dialog starts in the script's folder with its name, or with
    // "*.SQL" when the text names no folder.
    const size_t slash = current.rfind('/');
    winapi::FileDialogRequest request;
    request.title = "Select an Output File";
    request.filter = kSqlScriptFilter;
    request.defaultExtension = "SQL";
    request.initialPath = slash == std::string::npos ? "*.SQL" : current;
    const std::string path = winapi::SaveFileDialog(request);
    return path.empty() ? current : path;
}

// --- check-out dialog -------------------------------------------------------

CCheckOutDialogLogic::CCheckOutDialogLogic(CheckOutSetup setup, CheckOutHost& host)
    : setup_(std::move(setup)), host_(host) {
    fields.archiveDirectories = setup_.archiveDirectories;
    fields.workfileDirectory = setup_.workfileDirectory;
    // The date field starts one day after `now`, written in the same order that ReadDate uses to
    // read it back.
    const std::time_t tomorrow = setup_.now + 86400;
    std::tm t{};
    localtime_r(&tomorrow, &t);
    char text[32];
    std::strftime(text, sizeof text, DateOrderFormat(setup_.dateOrder), &t);
    fields.revisionDate = text;
    const size_t n = setup_.attributeNames.size();
    // Both vectors run parallel to attributeNames: one index means the same attribute in all
    // three, and their sizes never change afterwards.
    clauses_.assign(n, kClauseNotSet);
    values_.assign(n, std::string());
    if (n > 0)
        Load(0);
    else
        panelShown_ = false;
}

std::optional<CivilDate> CCheckOutDialogLogic::GetDate() const {
    return ReadDate(fields.revisionDate, setup_.dateOrder, Today(setup_.now));
}

bool CCheckOutDialogLogic::HasAttributeFilter() const {
    for (uint8_t c : clauses_)
        if (c != kClauseNotSet) return true;
    return false;
}

CRevisionFilter CCheckOutDialogLogic::Filter() const {
    CRevisionFilter f;
    f.archiveDirectories = fields.archiveDirectories;
    f.archiveMask = fields.archiveMask;
    f.revisionMode = fields.revisionMode;
    f.revisionText = fields.revisionText;
    f.versionLabel = fields.versionLabel;
    // An unreadable date falls back to today. OnStart lets that through only when neither the date
    // mode nor Only if Newer is chosen, since Validate stops the others.
    f.revisionDate = GetDate().value_or(Today(setup_.now));
    f.onlyIfNewer = fields.onlyIfNewer;
    f.clauses = clauses_;
    f.filterValues = values_;
    return f;
}

void CCheckOutDialogLogic::ChooseRevisionMode(int32_t index) {
    if (index < 0 || index > kRevisionLatestBeforeDate) return;
    // The mode doubles as the index into kRevisionModeItems, which is why the index is checked
    // first.
    fields.revisionMode = index;
    fields.revisionText = kRevisionModeItems[index];
}

void CCheckOutDialogLogic::TypeRevision(const std::string& text) {
    // Text equal to a list item selects that mode; the match is exact, including case and
    // brackets. Anything else, even empty text, is kept as a typed revision.
    for (int32_t i = 0; i <= kRevisionLatestBeforeDate; ++i) {
        if (text == kRevisionModeItems[i]) {
            ChooseRevisionMode(i);
            return;
        }
    }
    fields.revisionMode = kRevisionTyped;
    fields.revisionText = text;
}

void CCheckOutDialogLogic::LabelEdited() {
    // Typing a label switches only the tip mode over. The other modes stay, so an explicit choice
    // is not overridden, and clearing the label does not switch back.
    if (!fields.versionLabel.empty() && fields.revisionMode == kRevisionTip)
        ChooseRevisionMode(kRevisionByLabel);
}

std::string CCheckOutDialogLogic::RevisionComboText() const {
    return fields.revisionMode >= 0 ? kRevisionModeItems[fields.revisionMode] : fields.revisionText;
}

std::vector<std::string> CCheckOutDialogLogic::FilterRows() const {
    std::vector<std::string> rows;
    // Tabs separate the three columns. The remainder keeps the clause inside the five texts.
    for (size_t i = 0; i < setup_.attributeNames.size(); ++i)
        rows.push_back(setup_.attributeNames[i] + "\t" + kClauseItems[clauses_[i] % 5] + "\t\"" + values_[i] +
                       "\"");
    return rows;
}

std::string CCheckOutDialogLogic::SelectedName() const {
    return selected_ >= 0 ? setup_.attributeNames[selected_] : std::string();
}

void CCheckOutDialogLogic::Load(int32_t row) {
    // Overwrites the edit fields and clears the modified mark, so edits worth keeping must go
    // through Register first. The row must be a valid index.
    selected_ = row;
    fields.clause = clauses_[row];
    fields.filterValue = values_[row];
    modified_ = false;
}

void CCheckOutDialogLogic::Register() {
    if (selected_ < 0) return;
    modified_ = false;
    // Writes to the row still selected, so it has to run before Load moves on. A clause outside 0
    // to 4 is stored as 0.
    clauses_[selected_] = static_cast<uint8_t>(fields.clause < 0 || fields.clause > 4 ? 0 : fields.clause);
    values_[selected_] = fields.filterValue;
}

void CCheckOutDialogLogic::SelectRow(int32_t row) {
    if (row < 0 || row >= AttributeCount()) return;
    if (modified_) {
        // Answering No drops the edits: Load replaces the fields either way.
        if (AppMessageBox(kPreviousFilterModifiedText, MB_YESNO | MB_ICONQUESTION) == IDYES) Register();
        modified_ = false;
    }
    Load(row);
}

void CCheckOutDialogLogic::ValueEdited() {
    modified_ = true;
    // A value typed while the clause is "not set" turns it into "is", as HasAttributeFilter looks
    // at clauses alone.
    if (!fields.filterValue.empty() && fields.clause == kClauseNotSet) fields.clause = kClauseIs;
}

void CCheckOutDialogLogic::Set() {
    if (selected_ < 0) return;
    Register();
    // Wraps around: with three attributes, row 2 is followed by (2 + 1) % 3 = 0. A selected row
    // implies at least one attribute, so the divisor is not zero.
    Load((selected_ + 1) % AttributeCount());
}

void CCheckOutDialogLogic::Reset() {
    if (AppMessageBox(kResetFiltersText, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    clauses_.assign(clauses_.size(), kClauseNotSet);
    values_.assign(values_.size(), std::string());
    // Reloading shows the cleared values and drops any pending edit of the current row.
    if (selected_ >= 0) Load(selected_);
}

bool CCheckOutDialogLogic::AddArchiveDirectory(const std::string& chosen) {
    const std::string directory = TrimDirectory(chosen);
    // An empty string is what a cancelled chooser leaves, and it adds nothing.
    if (directory.empty()) return false;
    std::string rest = fields.archiveDirectories;
    while (!rest.empty())
        if (SameText(NextListPiece(rest), directory)) return false;
    fields.archiveDirectories += (fields.archiveDirectories.empty() ? "" : ";") + directory;
    return true;
}

void CCheckOutDialogLogic::BrowseArchiveDirectory() {
    AddArchiveDirectory(winapi::ChooseDirectory(nullptr, "Select an Archive Directory",
                                                FirstPiece(fields.archiveDirectories)));
}

void CCheckOutDialogLogic::BrowseArchiveMask() {
    winapi::FileDialogRequest request;
    request.title = "Select Archive Mask/File";
    request.filter = kArchiveFilter;
    const std::string first = FirstPiece(fields.archiveDirectories);
    request.initialPath = first.empty() ? fields.archiveMask : first + "/" + fields.archiveMask;
    const std::string path = winapi::OpenFileDialog(request);
    if (path.empty()) return;
    // Only the file name is taken over; the archive directories stay as they were.
    fields.archiveMask = PathFileName(path);
    if (fields.archiveMask.empty()) fields.archiveMask = "*.*";
    // A name without wildcards is accepted; the box only warns.
    if (fields.archiveMask.find_first_of("*?") == std::string::npos)
        AppMessageBox(kSingleFileMaskText, MB_OK | MB_ICONEXCLAMATION);
}

void CCheckOutDialogLogic::BrowseWorkfileDirectory() {
    const std::string chosen =
        winapi::ChooseDirectory(nullptr, "Select a Workfile Directory", fields.workfileDirectory);
    if (!chosen.empty()) fields.workfileDirectory = TrimDirectory(chosen);
}

CCheckOutDialogLogic::Field CCheckOutDialogLogic::Validate() const {
    Field blank = Field::None;
    if (fields.archiveDirectories.empty())
        blank = Field::ArchiveDirectories;
    else if (fields.archiveMask.empty())
        blank = Field::ArchiveMask;
    else if (fields.workfileDirectory.empty())
        blank = Field::WorkfileDirectory;
    else if (fields.revisionMode == kRevisionTyped && fields.revisionText.empty())
        blank = Field::Revision;
    else if (fields.revisionMode >= kRevisionByLabel && fields.revisionMode <= kRevisionTipAboveLabel &&
             fields.versionLabel.empty())
        blank = Field::Label;
    else if (fields.revisionMode == kRevisionLatestBeforeDate && fields.revisionDate.empty())
        blank = Field::Date;
    // The chain above stops at the first blank field, so the user gets one box and the field to
    // return to. Label and date count only in the modes that use them.
    if (blank != Field::None) {
        AppMessageBox(kMandatoryBlankText, MB_OK | MB_ICONSTOP);
        return blank;
    }
    if (fields.revisionMode == kRevisionLatestBeforeDate && fields.onlyIfNewer) {
        AppMessageBox(kOnlyIfNewerText, MB_OK | MB_ICONSTOP);
        return Field::Revision;
    }
    // Only if Newer and the date mode read the date.
    if ((fields.revisionMode == kRevisionLatestBeforeDate || fields.onlyIfNewer) && !GetDate()) {
        AppMessageBox(kBadDateText, MB_OK | MB_ICONSTOP);
        return Field::Date;
    }
    return Field::None;
}

bool CCheckOutDialogLogic::OnStart() {
    invalid_ = Validate();
    // The result is remembered because the question about the modified filter comes next even when
    // validation failed.
    const bool valid = invalid_ == Field::None;
    // Must come before Filter(), which copies the stored clauses and not the edit fields. After
    // No, the stored values are used.
    if (modified_ && AppMessageBox(kCurrentFilterModifiedText, MB_YESNO | MB_ICONQUESTION) == IDYES)
        Register();
    if (!valid) return false;
    CRevisionList list;
    bool started = false;
    if (host_.BuildRevisionList(Filter(), list) && !list.empty()) {
        // The dialog holds a reference to `list`, so it must not outlive it, and its changes reach
        // BuildFromArchives directly.
        CRevisionListDialogLogic dialog(list, fields.workfileDirectory, fields.archiveDirectories, host_);
        if (host_.RunRevisionList(dialog)) {
            host_.BuildFromArchives(list, fields.workfileDirectory, dialog.outputScript, fields.buildBcpData);
            started = true;
        }
    }
    // Reached on each path once the list exists: empty, cancelled or built.
    CRevisionLister::FreeRevisionList(list);
    return started;
}

// --- revision list dialog ---------------------------------------------------

CRevisionListDialogLogic::CRevisionListDialogLogic(CRevisionList& list, const std::string& workfileDirectory,
                                                   std::string archiveDirectories, CheckOutHost& host)
    : outputScript(DefaultBuildScript(workfileDirectory)),
      list_(list),
      archiveDirectories_(std::move(archiveDirectories)),
      host_(host),
      selected_(list.empty() ? -1 : 0) {}

std::string CRevisionListDialogLogic::CountText() const {
    char text[96];
    // The plural starts at two: "1 revision", "2 revisions".
    std::snprintf(text, sizeof text, "(%d revision%s matching the criteria)", static_cast<int>(list_.size()),
                  list_.size() >= 2 ? "s" : "");
    return text;
}

std::vector<std::string> CRevisionListDialogLogic::Rows() const {
    std::vector<std::string> rows;
    // An entry without a locker shows "-".
    for (const auto& e : list_)
        rows.push_back(e->archive + "\t" + e->revision + "\t" + (e->locker.empty() ? "-" : e->locker));
    return rows;
}

void CRevisionListDialogLogic::Add() {
    winapi::FileDialogRequest request;
    request.title = "Select an Archive";
    request.filter = kArchiveFilter;
    request.initialPath = FirstPiece(archiveDirectories_);
    const std::string path = winapi::OpenFileDialog(request);
    if (path.empty()) return;
    for (const auto& e : list_) {
        if (!SameText(e->archive, path)) continue;
        if (AppMessageBox(kArchiveTwiceText, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
        // One question is enough, however many entries share the archive.
        break;
    }
    std::unique_ptr<CRevisionEntry> entry = host_.ReadArchiveTip(path);
    // An archive whose tip cannot be read leaves list and selection unchanged.
    if (!entry) return;
    list_.push_back(std::move(entry));
    selected_ = static_cast<int32_t>(list_.size()) - 1;
}

void CRevisionListDialogLogic::Remove() {
    if (selected_ < 0 || selected_ >= static_cast<int32_t>(list_.size())) return;
    if (AppMessageBox(kConfirmDeletionText, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    list_.erase(list_.begin() + selected_);
    // The selection stays at the same index and so falls on the next entry. Removing row 2 of
    // three leaves size 2 and selects row 1; removing the only entry gives -1.
    if (selected_ >= static_cast<int32_t>(list_.size())) selected_ = static_cast<int32_t>(list_.size()) - 1;
}

void CRevisionListDialogLogic::Browse() {
    outputScript = ChooseOutputScript(outputScript);
}
