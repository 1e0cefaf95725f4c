/*
 * Connects the extraction commands with the application object. Documents are presented to them
 * through DocumentWindow, and options are copied to the dialogs just before one opens. The
 * constructor also sets static hooks on CExtractionSession and replaces the profile host; these
 * refer to the application and to a member of this host, so the destructor takes them back and the
 * application must outlive the host.
 */
#include "app/main/extraction_host.h"

#include <QApplication>
#include <new>

#include "extract/check/check_script_process.h"
#include "extract/logic/dialog_settings.h"
#include "extract/qt/check_script_dialog.h"
#include "extract/qt/script_extraction_dialog.h"
#include "extract/session/extraction_session.h"
#include "foundation/application/edit_gen_doc.h"
#include "foundation/application/main_app.h"

namespace {

// Presents a report document as an ExtractionWindow. It holds only a reference, so it must not be
// used after the document is gone.
class DocumentWindow : public ExtractionWindow {
public:
    explicit DocumentWindow(CReportDoc& doc) : doc_(doc) {}
    int32_t ReportKind() const override { return doc_.GetReportKind(); }
    // An open extraction dialog counts as busy too, although the document itself may be idle.
    bool IsBusy() const override { return doc_.IsBusy() || doc_.IsDialogOpen(); }
    CServerConnection* Connection() const override { return doc_.GetConnection(); }
    ReportSink* Report() override { return &doc_; }
    void AttachSession(std::unique_ptr<CExtractionSession> session) override {
        // release() gives up ownership: from here on the document holds the raw pointer, and this
        // adapter does not free the session.
        doc_.SetReportKind(CReportDoc::kKindExtraction, session.release());
    }
    CExtractionSession* Session() const override {
        // The cast gives null when the document has no session or one of another type, so callers
        // have to test the result.
        return dynamic_cast<CExtractionSession*>(doc_.GetSession());
    }
    void ClearScriptDatabase() override { doc_.SetScriptDatabase(nullptr); }
    void SetBusy(bool busy) override { doc_.SetBusy(busy); }
    // Compares the documents' addresses, so two separate adapters of the same document count as
    // the same window.
    bool Is(const ExtractionWindow& other) const override {
        const auto* o = dynamic_cast<const DocumentWindow*>(&other);
        return o != nullptr && &o->doc_ == &doc_;
    }

private:
    CReportDoc& doc_;
};

}  // namespace

AppExtractionHost::AppExtractionHost(CMainApp& app) : app_(app) {
    CExtractionSession::SetSessionSettings(&app.reverse);
    CExtractionSession::SetScriptHandOver(
        [&app](CExtractionSession& session) { return app.SendSessionFiles(session); });
    // The host in force before is remembered, so that the destructor can put it back.
    previousProfileHost_ = SetProfileHost(&profileHost_);
}

AppExtractionHost::~AppExtractionHost() {
    // profileHost_ is a member and still exists while this body runs, so it is replaced before it
    // is destroyed.
    SetProfileHost(previousProfileHost_);
    CExtractionSession::SetScriptHandOver(nullptr);
    CExtractionSession::SetSessionSettings(nullptr);
}

// Passes a copy of the values: a later change of the options reaches the dialogs only when this
// runs again.
void AppExtractionHost::InstallDialogSettings() {
    ExtractDialogSettings settings;
    settings.showWarnings = app_.reverse.showWarnings != 0;
    settings.showObjectOwner = app_.reverse.showObjectOwner != 0;
    settings.showObjectDate = app_.reverse.showObjectDate != 0;
    settings.profileDropList = app_.reverse.profileDropList != 0;
    settings.useNames83 = app_.useNames83 != 0;
    settings.dateOrder = app_.dateOrder;
    SetExtractDialogSettings(settings);
}

ExtractionWindow* AppExtractionHost::CurrentReportWindow() {
    CReportDoc* doc = app_.currentReportWindow;
    if (doc == nullptr) return nullptr;
    // operator[] adds an empty entry for a document seen for the first time, which the next line
    // fills. Later calls return the same adapter; the map owns it, so the caller must not delete
    // it.
    auto& window = windows_[doc];
    if (!window) window = std::make_unique<DocumentWindow>(*doc);
    return window.get();
}

void AppExtractionHost::RunFileNew() {
    app_.OnNewConnection();
}

void AppExtractionHost::RepaintCurrentFrame() {
    if (app_.Shell() != nullptr) app_.Shell()->RepaintMainWindow();
}

void AppExtractionHost::IdlePass() {
    app_.OnIdle(0);
}

bool AppExtractionHost::AskConnection() const {
    // Only the value 1 counts as yes, unlike the options tested with != 0.
    return app_.askConnection == 1;
}

bool AppExtractionHost::OpenExtractionDialog(CExtractionSession& session) {
    // The dialog's callback keeps this pointer, so the flag is cleared on the document where the
    // dialog was opened, even if another window has become current by then.
    CReportDoc* doc = app_.currentReportWindow;
    if (doc == nullptr) return false;
    // The options may have changed since the last dialog.
    InstallDialogSettings();
    // The dialog deletes itself when it closes; the document cannot close
    // while the dialog-open flag is set, so the flag's owner outlives it.
    auto* dialog = new (std::nothrow) CScriptExtractionDialog(
        session, [doc](bool open) { doc->SetDialogOpen(open); }, QApplication::activeWindow());
    if (dialog == nullptr) return false;
    // show() returns at once, so true means that the dialog is open, not that anything has been
    // extracted.
    dialog->show();
    app_.OnIdle(0);
    return true;
}

void AppExtractionHost::RunCheckScriptDialog(CCheckScriptProcess& process) {
    CCheckScriptDialog dialog(process, QApplication::activeWindow(),
                              [this](CServerConnection& connection, const std::string& file) {
                                  return app_.SendFileToQueryTool(connection, file, nullptr);
                              });
    // exec() blocks until the dialog closes, so the dialog can live on the stack and its callback
    // can use this host.
    dialog.exec();
}

bool AppExtractionHost::UseNames83() const {
    return app_.useNames83 != 0;
}
