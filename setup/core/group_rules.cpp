/*
 * Turns the setup state into menu items and the finish page's text. GroupItems walks two fixed
 * tables and keeps the rows whose files are present; CreateGroupAndItems passes the result to a
 * MenuWriter once the group exists. FinishViewOf only reads the state that earlier steps left in
 * the app object. WaitAtLeast stands apart and keeps something in place for a minimum time.
 */
#include "setup/core/group_rules.h"

#include "setup/core/file_ops.h"
#include "setup/core/install_passes.h"
#include "setup/core/receipt.h"
#include "setup/core/utf8.h"
#include "winapi/clock.h"

namespace setup {

namespace {

struct ProgramRow {
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    bool (*selected)(const ComponentFlags&);
    const char* file;
    const char* title;
    const char* icon = nullptr;  // beside the program folder
};

// Row order is menu order. The podsetup row accepts any of three components, so selecting both
// Querysmith and Gantry still gives one "Server Side Install" item.
const ProgramRow kPrograms[] = {
    {[](const ComponentFlags& f) { return f.schemasmith; }, "schemasmith", "Schemasmith"},
    {[](const ComponentFlags& f) { return f.querysmith; }, "querysmith", "Querysmith"},
    {[](const ComponentFlags& f) { return f.vaultkeeper; }, "vaultkeeper", "Vaultkeeper"},
    {[](const ComponentFlags& f) { return f.tracelens; }, "tracelens", "Tracelens"},
    {[](const ComponentFlags& f) { return f.glimpse; }, "glimpse", "Glimpse"},
    {[](const ComponentFlags& f) { return f.gantry; }, "gantry", "Gantry",
     "share/icons/hicolor/scalable/apps/gantry.svg"},
    {[](const ComponentFlags& f) { return f.querysmith || f.vaultkeeper || f.gantry; }, "podsetup",
     "Server Side Install"},
    {[](const ComponentFlags& f) { return f.formwright; }, "formwright", "Formwright"},
};

struct DocumentRow {
    const char* file;
    const char* title;
};

const DocumentRow kDocuments[] = {
    {"overview/gy/gantry-overview.html", "Overview Gantry"},
    {"doc/formwright/formwrightover.htm", "Formwright documentation"},
    {"doc/vaultkeeper/Vaultkeeper.pdf", "Vaultkeeper documentation"},
    {"doc/tracelens/tracelens.pdf", "Tracelens documentation"},
    {"doc/schemasmith/schemasmith.pdf", "Schemasmith documentation"},
    {"doc/eval/evalguide.pdf", "Evaluation Guide documentation"},
    {"doc/gantry/gantrydoc.pdf", "Gantry documentation"},
    {"doc/querysmith/querysmith.pdf", "Querysmith documentation"},
};

}  // namespace

std::vector<MenuItem> GroupItems(const CSetupApp& app) {
    std::vector<MenuItem> items;
    const std::string programs = ProgramFolder(app);
    for (const ProgramRow& row : kPrograms) {
        // A selected component is not enough: its program must also be found, so the menu gets no
        // entry for a file that was not installed.
        if (!row.selected(app.components) || !FindFileInFolder(row.file, programs)) continue;
        MenuItem item{JoinPath(programs, row.file), row.title, false, ""};
        // Icon paths start one level above the programs: with programs in "/opt/k/bin", the icon
        // is looked for under "/opt/k/share". If it isn't found, the item stays and its icon is
        // empty.
        if (row.icon != nullptr && FindFileInFolder(row.icon, ParentOf(programs)))
            item.icon = JoinPath(ParentOf(programs), row.icon);
        items.push_back(std::move(item));
    }
    // Documents are not tied to the component flags; being present in the target folder is what
    // counts.
    for (const DocumentRow& row : kDocuments)
        if (FindFileInFolder(row.file, app.targetFolder))
            items.push_back({JoinPath(app.targetFolder, row.file), row.title, true, ""});
    return items;
}

bool CreateGroupAndItems(CSetupApp& app, const std::string& field, MenuWriter& writer) {
    app.groupName = FirstCharacters(field, kGroupNameLimit);
    // The group must exist before items are added. On failure no item is written, but the
    // shortened name stays in the app object.
    if (!writer.CreateGroup(app.groupName)) return false;
    for (const MenuItem& item : GroupItems(app)) {
        // A failed item is left out.
        if (item.document)
            writer.AddDocument(item.path, item.title);
        else
            writer.AddProgram(item.path, item.title, item.icon);
    }
    return true;
}

FinishView FinishViewOf(const CSetupApp& app) {
    FinishView view;
    // Nothing this setup does waits for a restart, so Reboot now stays off.
    if (!app.installationComplete)
        view.text = kNotCompleteText;
    else
        view.text = app.restartNeeded ? kRestartText : kCompleteText;
    // The server-side note goes with a completed install only, whether or not a restart is needed.
    view.noteShown = app.installationComplete;
    return view;
}

void WaitAtLeast(uint32_t startTick, uint32_t minimumMs) {
    // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms, so a minimum of 100 sleeps 68 more. The test below keeps the second subtraction from
    // going under zero.
    const uint32_t passed = GetTickCount() - startTick;
    if (passed < minimumMs) Sleep(minimumMs - passed);
}

}  // namespace setup
