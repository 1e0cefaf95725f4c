#include "foundation/application/edit_gen_doc.h"

#include <new>

#include "foundation/application/main_app.h"
#include "foundation/connection/server_connection.h"
#include "foundation/core/app_message.h"
#include "foundation/core/checked_file.h"
#include "winapi/prompt.h"

// --- CEditGenDoc -------------------------------------------------------------

CEditGenDoc::CEditGenDoc(CMainApp& app) : app_(app) {}

CEditGenDoc::~CEditGenDoc() {
    lines_.clear();
}

void CEditGenDoc::AppendLine(const std::string& text) {
    const bool wasEmpty = IsEmpty();
    try {
        lines_.push_back(text);
        charCount_ += static_cast<int64_t>(text.size()) + 2;
    } catch (const std::bad_alloc&) {
        AppMessageBox(kLowMemoryText, MB_OK);
    }
    modified_ = true;
    if (view_ != nullptr) {
        if (wasEmpty) view_->SetText({});
        view_->AppendText(text + "\r\n");
    }
}

void CEditGenDoc::DeleteAllLines() {
    AppShell* shell = app_.Shell();
    if (shell != nullptr) shell->BeginWaitCursor();
    lines_.clear();
    charCount_ = 0;
    if (shell != nullptr) shell->EndWaitCursor();
}

void CEditGenDoc::UpdateView() {
    if (view_ == nullptr || IsEmpty()) return;
    view_->SetText(BuildViewText(lines_));
    view_->CaretToEnd();
}

std::string BuildViewText(const std::vector<std::string>& lines, std::size_t limit) {
    std::size_t size = 0;
    std::size_t first = lines.size();
    while (first > 0 && size < limit) {
        --first;
        size += lines[first].size() + 2;
    }
    std::string text;
    text.reserve(size);
    for (std::size_t i = first; i < lines.size(); ++i) {
        text += lines[i];
        text += "\r\n";
    }
    return text;
}

// --- CReportDoc --------------------------------------------------------------

namespace {

constexpr const char* kWelcomeSql =
    "Welcome to Gantry.\r\nPlease select commands from the <SQL Server> menu;\r\nThis document will log "
    "generated "
    "reports.\r\n";
constexpr const char* kWelcomePvcs =
    "Welcome to Gantry.\r\nPlease select commands from the <PVCS> menu;\r\nThis document will log generated "
    "reports.\r\n";

}  // namespace

CReportDoc::CReportDoc(CMainApp& app) : CEditGenDoc(app) {}

CReportDoc::~CReportDoc() {
    delete connection_;
    connection_ = nullptr;
    if (reportKind_ == kKindPvcs) {
        if (app_.pvcsSession) app_.pvcsSession->ClearLogin();
    } else {
        session_.reset();
    }
    // A window that never opened (its frame could not be made) was not counted.
    if (counted_ && --app_.reportWindowCount <= 0) {
        app_.reportWindowCount = 0;
        app_.currentReportWindow = nullptr;
        app_.ShowDatabaseName("");
    }
    // Never leave the application pointing at a window that is gone.
    if (app_.currentReportWindow == this) app_.currentReportWindow = nullptr;
    if (app_.pendingBackupWindow == this) {
        app_.pendingBackupWindow = nullptr;
        app_.pendingBackupCount = 0;
    }
    if (app_.pvcsReportWindow == this) app_.pvcsReportWindow = nullptr;
}

bool CReportDoc::IsPvcsPseudoConnection(const CServerConnection* c) {
    return c != nullptr && c->GetStatus() == ConnectionStatus::kUnusable && c->GetServer() == "PVCS";
}

bool CReportDoc::OnNewDocument() {
    connection_ = app_.presetConnection;
    app_.presetConnection = nullptr;
    UpdateTitle();
    if (GetView() != nullptr) {
        GetView()->SetText(IsPvcsPseudoConnection(connection_) ? kWelcomePvcs : kWelcomeSql);
        GetView()->CaretToEnd();
    }
    app_.currentReportWindow = this;
    if (!counted_) {
        ++app_.reportWindowCount;
        counted_ = true;
    }
    return true;
}

bool CReportDoc::UpdateTitle() {
    if (connection_ == nullptr) return false;
    SetTitle(connection_->GetUser() + "@" + connection_->GetServer());
    return true;
}

void CReportDoc::SetReportKind(int32_t kind, CReportSession* session) {
    reportKind_ = kind;
    if (kind == kKindNone) {
        session_.reset();
    } else if (kind != kKindPvcs) {
        if (session_.get() != session) session_.reset(session);
    }
    static const char* const kSuffix[] = {"", " - Extraction Report", " - BCP Report", " - PVCS Report"};
    if (kind >= 1 && kind <= 3) SetTitle(GetTitle() + kSuffix[kind]);
}

std::string CReportDoc::GetDatabaseName() const {
    return connection_ != nullptr ? connection_->GetDatabase() : std::string();
}

bool CReportDoc::GetSelectedText(std::string& text) const {
    text = GetView() != nullptr ? GetView()->GetSelectedText() : std::string();
    return !text.empty();
}

bool CReportDoc::SaveModified() {
    if (IsBusy() || IsDialogOpen()) {
        const char* text =
            reportKind_ == kKindExtraction ? "This document cannot be closed now.\r\nAn Extraction Session "
                                             "associated with this Report is still "
                                             "active.\r\nPlease use Close/Cancel button instead."
            : reportKind_ == kKindBcp
                ? "This document cannot be closed now.\r\nA BCP Session associated with this Report is still "
                  "active.\r\nPlease use Close/Cancel button instead."
                : "This document cannot be closed now.\r\nA process using the associated connection is still "
                  "active.\r\nPlease use Close/Cancel button instead.";
        AppMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (!IsModified()) return true;
    const int answer =
        AppMessageBox("Save changes to " + GetTitle() + "?", MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    if (answer == IDNO) return true;
    if (answer != IDYES) return false;
    winapi::FileDialogRequest request;
    request.title = "Save As";
    request.initialPath = GetPathName();
    request.filter = "Text files (*.txt)|*.txt|All files (*.*)|*.*||";
    request.defaultExtension = "txt";
    const std::string path = winapi::SaveFileDialog(request);
    if (path.empty()) return false;
    return SaveReport(path);
}

bool CReportDoc::SaveReport(const std::string& path) {
    CCheckedFile file;
    if (file.Open(path, CCheckedFile::modeCreate | CCheckedFile::modeWrite | CCheckedFile::typeBinary) == 0) {
        return false;
    }
    for (const std::string& line : Lines()) {
        file.WriteString(line.c_str());
        file.WriteString("\r\n");
    }
    const bool ok = !file.HasError();
    file.Close();
    if (ok) {
        SetPathName(path);
        SetModified(false);
    }
    return ok;
}

// --- CErrorDoc ---------------------------------------------------------------

CErrorDoc::CErrorDoc(CMainApp& app) : CEditGenDoc(app) {
    SetTitle(kMessagesTitle);
    app_.messagesWindow = this;
    gantry::SetMessagesWindow(this);
}

CErrorDoc::~CErrorDoc() {
    if (app_.messagesWindow == this) app_.messagesWindow = nullptr;
    if (gantry::CurrentMessagesWindow() == this) gantry::SetMessagesWindow(nullptr);
}

void CErrorDoc::AddLine(const std::string& text, bool popUp) {
    CEditGenDoc::AppendLine(text);
    if (GetView() != nullptr) {
        if (popUp) {
            if (app_.Shell() != nullptr) app_.Shell()->ActivateMessagesFrame();
            GetView()->SelectLastAppended();
        } else {
            GetView()->CaretToEnd();
        }
    }
    SetModified(false);
}

bool CErrorDoc::AddLineFromResource(HINSTANCE module, unsigned int id, bool popUp) {
    char text[1024];
    if (LoadStringA(module, id, text, sizeof text) == 0) return false;
    AddLine(text, popUp);
    return true;
}
