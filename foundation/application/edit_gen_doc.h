// The documents of the MDI windows: a list of text lines mirrored into the
// one edit view. CReportDoc is a report window (one connection, at most one
// session); CErrorDoc the single messages window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/application/edit_view.h"
#include "foundation/core/report_session.h"
#include "foundation/messages/messages_window.h"
#include "winapi/module.h"

class CMainApp;
class CServerConnection;

class CEditGenDoc {
public:
    explicit CEditGenDoc(CMainApp& app);
    virtual ~CEditGenDoc();
    CEditGenDoc(const CEditGenDoc&) = delete;
    CEditGenDoc& operator=(const CEditGenDoc&) = delete;

    // Adds the line and its length plus 2 (CR LF) to the count, marks the
    // document modified and inserts the line with CR LF at the end of the
    // view (clearing the view first when the document was empty).
    void AppendLine(const std::string& text);
    bool IsEmpty() const { return charCount_ == 0; }
    int64_t CharCount() const { return charCount_; }
    const std::vector<std::string>& Lines() const { return lines_; }
    void DeleteAllLines();

    EditView* GetView() const { return view_; }
    void SetView(EditView* view) { view_ = view; }

    const std::string& GetTitle() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    const std::string& GetPathName() const { return pathName_; }
    void SetPathName(const std::string& path) { pathName_ = path; }
    bool IsModified() const { return modified_; }
    void SetModified(bool modified) { modified_ = modified; }

    // The view's text rebuilt from the lines (see BuildViewText); nothing
    // while the document is empty, which keeps a welcome text.
    void UpdateView();

protected:
    CMainApp& app_;

private:
    std::vector<std::string> lines_;
    int64_t charCount_ = 0;
    EditView* view_ = nullptr;
    std::string title_;
    std::string pathName_;
    bool modified_ = false;
};

// The view text of an update: the newest lines, each followed by CR LF,
// taken from the newest back while the text is shorter than `limit`.
std::string BuildViewText(const std::vector<std::string>& lines, std::size_t limit = 16384);

class CReportDoc : public CEditGenDoc, public ReportSink {
public:
    static constexpr int32_t kKindNone = 0;
    static constexpr int32_t kKindExtraction = 1;
    static constexpr int32_t kKindBcp = 2;
    static constexpr int32_t kKindPvcs = 3;

    explicit CReportDoc(CMainApp& app);
    ~CReportDoc() override;

    // ReportSink: the report lines of the window's session.
    void AppendLine(const std::string& text) override { CEditGenDoc::AppendLine(text); }
    bool IsEmpty() const override { return CEditGenDoc::IsEmpty(); }

    // Takes the application's preset connection, sets the title, writes the
    // welcome text into the view, becomes the current report window and
    // counts itself.
    bool OnNewDocument();
    // user "@" server; false without connection.
    bool UpdateTitle();
    void SetReportKind(int32_t kind, CReportSession* session);

    CServerConnection* GetConnection() const { return connection_; }
    CReportSession* GetSession() const { return session_.get(); }
    int32_t GetReportKind() const { return reportKind_; }
    std::string GetDatabaseName() const;
    void SetScriptDatabase(const char* name) { scriptDatabase_ = name != nullptr ? name : ""; }
    const char* GetScriptDatabase() const {
        return scriptDatabase_.empty() ? nullptr : scriptDatabase_.c_str();
    }
    bool GetSelectedText(std::string& text) const;

    bool IsBusy() const { return busy_ != 0; }
    void SetBusy(bool busy) { busy_ = busy ? 1 : 0; }
    // Set while the modeless dialog of the window's session is open.
    bool IsDialogOpen() const { return dialogOpen_; }
    void SetDialogOpen(bool open) { dialogOpen_ = open; }

    // Asked before closing: false (with a message) while busy or while the
    // session's dialog is open; otherwise the save question for a modified
    // report.
    bool SaveModified();
    // Writes every line followed by CR LF; false (told to the user by the
    // checked file) when the file cannot be written.
    bool SaveReport(const std::string& path);

    static bool IsPvcsPseudoConnection(const CServerConnection* connection);

private:
    CServerConnection* connection_ = nullptr;  // owned
    bool counted_ = false;                     // OnNewDocument counted this window
    int32_t busy_ = 0;
    bool dialogOpen_ = false;
    int32_t reportKind_ = kKindNone;
    std::string scriptDatabase_;
    std::unique_ptr<CReportSession> session_;
};

class CErrorDoc : public CEditGenDoc, public gantry::MessagesWindow {
public:
    // Titled "Gantry messages"; installs itself as the messages window.
    explicit CErrorDoc(CMainApp& app);
    ~CErrorDoc() override;

    // Appends the line; with pop-up brings the messages frame forward and
    // selects the new line, else puts the caret at the end. Never modified.
    void AddLine(const std::string& text, bool popUp);
    void AppendLine(std::string_view line, bool popUp) override { AddLine(std::string(line), popUp); }
    // The same with string `id` of `module`'s string table; false, and no
    // line, when the module has no such string.
    bool AddLineFromResource(HINSTANCE module, unsigned int id, bool popUp);
};

inline constexpr const char* kMessagesTitle = "Gantry messages";
inline constexpr const char* kLowMemoryText =
    "Your available memory is low,\r\nPlease try to close some windows";
