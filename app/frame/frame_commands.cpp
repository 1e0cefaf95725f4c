/*
 * Decides which of the frame's commands are available or checked, and carries them out. The active
 * child and its view are fetched anew on each call, so the answers follow the window that is
 * current at that moment. Execute starts with IsEnabled, and its branches rely on that: they use
 * child, view and report without testing them again. The last search text and the printer are kept
 * from one command to the next. The arranging methods collect their windows through OpenWindows
 * and place them within the MDI area's viewport.
 */
#include "app/frame/frame_commands.h"

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QStyle>
#include <QTextDocument>
#include <QToolBar>
#include <algorithm>

#include "app/frame/edit_gen_view.h"
#include "app/frame/frame_layout.h"
#include "app/frame/main_frame.h"
#include "foundation/application/edit_gen_doc.h"
#include "foundation/commands/command_ids.h"
#include "foundation/commands/help_service.h"
#include "winapi/prompt.h"

namespace {

// Label and pattern alternate between single bars, and a double bar ends the list.
constexpr const char* kReportFilter = "Text files (*.txt)|*.txt|All files (*.*)|*.*||";

bool IsFontSize(int32_t id) {
    // Both ends count, and the ids between them must stay consecutive: OnFontSize gets whatever
    // lies in this range.
    return id >= cmd::kFontSizeFirst && id <= cmd::kFontSizeLast;
}

CReportDoc* ReportOf(CChildFrame* child) {
    // No child and a child whose document is not a report both give nullptr, so callers need one
    // test for the two.
    return child != nullptr ? dynamic_cast<CReportDoc*>(&child->Document()) : nullptr;
}

// Gives either the minimised or the other windows, in the order of subWindowList, leaving out
// hidden ones. The list is a copy, so callers may show, raise and move windows while they walk it.
QList<QMdiSubWindow*> OpenWindows(QMdiArea& mdi, bool minimised) {
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* w : mdi.subWindowList()) {
        if (!w->isHidden() && w->isMinimized() == minimised) windows << w;
    }
    return windows;
}

}  // namespace

int CascadeStep(const QWidget& window) {
    // The floor of 16 pixels keeps cascaded windows visibly apart under a style that reports a
    // very low title bar.
    return std::max(window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window), 16);
}

CFrameCommands::CFrameCommands(CMainFrame& frame) : frame_(frame) {}

// Defined here because the header only declares QPrinter, and the unique_ptr needs the complete
// type to delete it.
CFrameCommands::~CFrameCommands() = default;

QPrinter& CFrameCommands::Printer() {
    // Made at the first print or setup command and kept after that, so that what Print Setup chose
    // still holds when Print opens its dialog.
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

// The view can be null even for a known id, so each condition that touches it tests it first,
// directly or through editable and hasText.
bool CFrameCommands::IsEnabled(int32_t id) {
    CChildFrame* child = frame_.ActiveChild();
    CEditGenView* view = frame_.ActiveView();
    CReportDoc* report = ReportOf(child);
    const bool editable = view != nullptr && !view->isReadOnly();
    const bool hasText = view != nullptr && !view->document()->isEmpty();
    // The font sizes are a range, not single cases, and are settled before the switch.
    if (IsFontSize(id)) return view != nullptr;
    switch (id) {
        case cmd::kFileClose:
            return child != nullptr;
        case cmd::kFileSave:
            return report != nullptr && report->IsModified();
        case cmd::kFileSaveAs:
            return report != nullptr;
        case cmd::kFilePrint:
        case cmd::kFilePrintPreview:
            return view != nullptr;
        case cmd::kFilePrintSetup:
        case cmd::kAppExit:
            return true;
        case cmd::kEditCopy:
            // Copying changes nothing and so works in a read-only view; Cut and Paste below need
            // an editable one.
            return view != nullptr && view->textCursor().hasSelection();
        case cmd::kEditCut:
            return editable && view->textCursor().hasSelection();
        case cmd::kEditPaste:
            return editable && view->canPaste();
        case cmd::kEditUndo:
            return editable && view->document()->isUndoAvailable();
        case cmd::kEditFind:
        case cmd::kEditSelectAll:
            return hasText;
        case cmd::kEditFindNext:
            // Needs a text from an earlier Find, since Find Next does not ask for one.
            return hasText && !findText_.isEmpty();
        case cmd::kClearAll:
            // A null view and a view of another type both make the cast null, so this holds for
            // the messages window alone.
            return qobject_cast<CErrorView*>(view) != nullptr;
        case cmd::kViewToolBar:
        case cmd::kViewStatusBar:
            return true;
        case cmd::kWindowArrange:
        case cmd::kWindowCascade:
        case cmd::kWindowTileHorz:
        case cmd::kWindowTileVert:
            return child != nullptr;
        case cmd::kHelpIndex:
        case cmd::kHelpUsing:
        case cmd::kContextHelp:
            return true;
        default:
            // Ids unknown here count as disabled, which also makes Execute ignore them.
            return false;
    }
}

bool CFrameCommands::IsCheckable(int32_t id) {
    return id == cmd::kViewToolBar || id == cmd::kViewStatusBar || IsFontSize(id);
}

bool CFrameCommands::IsChecked(int32_t id) {
    // isHidden tells whether the bar itself was switched off. isVisible would also be false while
    // the main window is not shown, and the check mark would be wrong.
    if (id == cmd::kViewToolBar) return !frame_.ToolBar()->isHidden();
    if (id == cmd::kViewStatusBar) return !frame_.statusBar()->isHidden();
    if (IsFontSize(id)) {
        CEditGenView* view = frame_.ActiveView();
        // Views can differ in size, so the mark follows the active one.
        return view != nullptr && view->CurrentSizeCommand() == id;
    }
    return false;
}

void CFrameCommands::Execute(int32_t id) {
    // Menu states may be out of date when a command arrives, so it is judged again here. Removing
    // this test would let the branches below dereference null pointers.
    if (!IsEnabled(id)) return;
    CChildFrame* child = frame_.ActiveChild();
    CEditGenView* view = frame_.ActiveView();
    if (IsFontSize(id)) {
        view->OnFontSize(id);
        return;
    }
    switch (id) {
        case cmd::kFileClose:
            // The frame's closeEvent may still refuse, when SaveModified returns false.
            child->close();
            break;
        case cmd::kFileSave: {
            CReportDoc* report = ReportOf(child);
            // A report that has no path yet goes through the Save As dialog; otherwise it is
            // written to its known path.
            if (report->GetPathName().empty()) {
                SaveAs();
            } else {
                report->SaveReport(report->GetPathName());
            }
            break;
        }
        case cmd::kFileSaveAs:
            SaveAs();
            break;
        case cmd::kFilePrint: {
            QPrintDialog dialog(&Printer(), &frame_);
            // The dialog works on the shared printer, and the same object then goes to the view,
            // so the choices made in the dialog reach the printout.
            if (dialog.exec() == QDialog::Accepted) view->PrintOn(Printer());
            break;
        }
        case cmd::kFilePrintPreview:
            view->PrintPreview();
            break;
        case cmd::kFilePrintSetup: {
            QPageSetupDialog dialog(&Printer(), &frame_);
            // The result is not needed: accepted settings are written into the shared printer by
            // the dialog itself.
            dialog.exec();
            break;
        }
        case cmd::kAppExit:
            // Goes through the main frame's closeEvent, where a report window can still stop the
            // exit.
            frame_.close();
            break;
        case cmd::kEditCopy:
            view->copy();
            break;
        case cmd::kEditCut:
            view->cut();
            break;
        case cmd::kEditPaste:
            view->paste();
            break;
        case cmd::kEditUndo:
            view->undo();
            break;
        case cmd::kEditSelectAll:
            view->selectAll();
            break;
        case cmd::kEditFind:
            Find(false);
            break;
        case cmd::kEditFindNext:
            Find(true);
            break;
        case cmd::kClearAll:
            // The cast cannot fail here, as IsEnabled has just made the same one.
            qobject_cast<CErrorView*>(view)->OnClearAll();
            break;
        case cmd::kViewToolBar:
            // Toggles: a hidden bar gives true and is shown, a shown one gives false and is
            // hidden.
            frame_.ToolBar()->setVisible(frame_.ToolBar()->isHidden());
            break;
        case cmd::kViewStatusBar:
            frame_.statusBar()->setVisible(frame_.statusBar()->isHidden());
            break;
        case cmd::kWindowCascade:
            Cascade();
            break;
        case cmd::kWindowTileHorz:
            TileHorizontally();
            break;
        case cmd::kWindowTileVert:
            TileVertically();
            break;
        case cmd::kWindowArrange:
            ArrangeIcons();
            break;
        case cmd::kHelpIndex:
        case cmd::kHelpUsing:
        case cmd::kContextHelp:
            OpenHelpContents();
            break;
        default:
            break;
    }
}

void CFrameCommands::SaveAs() {
    CReportDoc* report = ReportOf(frame_.ActiveChild());
    if (report == nullptr) return;
    winapi::FileDialogRequest request;
    request.title = "Save As";
    request.initialPath = report->GetPathName();
    request.filter = kReportFilter;
    request.defaultExtension = "txt";
    const std::string path = winapi::SaveFileDialog(request);
    // An empty path means there is no file to write, and the report stays as it was.
    if (!path.empty()) report->SaveReport(path);
}

void CFrameCommands::Find(bool again) {
    CEditGenView* view = frame_.ActiveView();
    if (!again) {
        bool ok = false;
        const QString text =
            QInputDialog::getText(&frame_, QStringLiteral("Find"), QStringLiteral("Fi&nd what:"),
                                  QLineEdit::Normal, findText_, &ok);
        // Cancel or an empty entry leaves the previous search text in place for Find Next.
        if (!ok || text.isEmpty()) return;
        findText_ = text;
    }
    // From the caret down, then once more from the top.
    if (view->find(findText_)) return;
    // A copy of the caret with its selection, to be put back when the second search fails too.
    // With the only match above the caret, the first search fails and this second one from the top
    // finds it.
    QTextCursor start = view->textCursor();
    QTextCursor top(view->document());
    view->setTextCursor(top);
    if (!view->find(findText_)) {
        view->setTextCursor(start);
        QApplication::beep();
    }
}

void CFrameCommands::Cascade() {
    QMdiArea& mdi = *frame_.MdiArea();
    const QList<QMdiSubWindow*> windows = OpenWindows(mdi, false);
    int index = 0;
    for (QMdiSubWindow* w : windows) {
        // A maximised window has to return to normal first, or the geometry set below would not
        // show.
        w->showNormal();
        const ChildRect r =
            CascadeRect(index++, mdi.viewport()->width(), mdi.viewport()->height(), CascadeStep(*w));
        w->setGeometry(r.x, r.y, r.width, r.height);
        w->raise();
    }
    // The last window was raised last and lies on top, so it becomes the active one.
    if (!windows.isEmpty()) mdi.setActiveSubWindow(windows.back());
}

void CFrameCommands::TileHorizontally() {
    QMdiArea& mdi = *frame_.MdiArea();
    const QList<QMdiSubWindow*> windows = OpenWindows(mdi, false);
    // Without windows the division below would be by zero.
    if (windows.isEmpty()) return;
    // Whole pixels only: 500 pixels for three windows give 166 each, at 0, 166 and 332, and two
    // rows stay free at the bottom.
    const int height = mdi.viewport()->height() / static_cast<int>(windows.size());
    int y = 0;
    for (QMdiSubWindow* w : windows) {
        w->showNormal();
        w->setGeometry(0, y, mdi.viewport()->width(), height);
        y += height;
    }
}

void CFrameCommands::TileVertically() {
    QMdiArea& mdi = *frame_.MdiArea();
    const QList<QMdiSubWindow*> windows = OpenWindows(mdi, false);
    if (windows.isEmpty()) return;
    // Divided like the heights in TileHorizontally, with the remainder left free at the right
    // edge.
    const int width = mdi.viewport()->width() / static_cast<int>(windows.size());
    int x = 0;
    for (QMdiSubWindow* w : windows) {
        w->showNormal();
        w->setGeometry(x, 0, width, mdi.viewport()->height());
        x += width;
    }
}

void CFrameCommands::ArrangeIcons() {
    QMdiArea& mdi = *frame_.MdiArea();
    int x = 0;
    for (QMdiSubWindow* w : OpenWindows(mdi, true)) {
        // Each icon's own height is used, so that the lower edges line up. The main frame also
        // runs this whenever the workspace changes size.
        w->move(x, mdi.viewport()->height() - w->height());
        x += w->width();
    }
}
