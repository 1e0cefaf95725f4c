// The Qt dialog "BCP Data Transfer" over BcpTransferLogic: it shows
// the model's control states and lists (lines laid out on the model's tab
// stops), hands the user's selections and edits to the model, calls its
// handlers and opens the job, filter, mask, profile and deletion dialogs.
//
// Normal use: `new CBcpTransferDialog(...)`, then `show()`; the dialog
// deletes itself when it closes. Backup/restore use: `exec()` on the stack;
// the result is 1 after a start, 2 after Cancel.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>

#include "bcp/logic/transfer_logic.h"

struct HWND__;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QtOwnerWindow;

class CBcpTransferDialog : public QDialog, public TransferView {
public:
    // The session and the loader (may be null) must outlive the dialog.
    CBcpTransferDialog(TransferSession& session, const TransferOptions& options, bool backupRestore,
                       ReleaseTableLoader* releaseLoader, QWidget* parent = nullptr);
    // The same on a session the dialog keeps for its lifetime.
    CBcpTransferDialog(std::unique_ptr<TransferSession> session, const TransferOptions& options,
                       bool backupRestore, ReleaseTableLoader* releaseLoader, QWidget* parent = nullptr);
    ~CBcpTransferDialog() override;

    BcpTransferLogic& Logic() { return *model_; }
    // The widget of a control id (null for one the dialog does not show).
    QWidget* Control(int32_t id) const;
    QPushButton* Button(int32_t id) const;

    QComboBox* databaseCombo;
    QListWidget* tableList;
    QLineEdit* directoryField;
    QListWidget* fileList;
    QListWidget* jobList;
    QLineEdit* description;

    // Called once when the dialog ends (after a start or Close).
    std::function<void()> onClosed;

    // "&Start Job List !" and "Close"/"Cancel".
    void accept() override;
    void reject() override;

    // TransferView
    int32_t TextWidth(const std::string& text) override;
    OwnerWindow* Owner() override;
    HWND KeyWindow() override;
    void HideForRun() override;
    bool RunJobDetails(JobDetailsLogic& model) override;
    bool RunTextOptions(TextJobOptionsLogic& model) override;
    bool RunNativeOptions(NativeJobOptionsLogic& model) override;
    void RunColumnAssignments(CBcpJob& job) override;
    bool RunTableFilter(TableFilterLogic& model) override;
    bool RunFileMask(FileMaskLogic& model) override;
    bool RunProfileSave(ProfileSaveLogic& model) override;
    bool RunJobDeletion(JobDeletionLogic& model) override;
    ConfirmProfileLoad ProfileLoadConfirmation() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Build();
    QPushButton* AddButton(int32_t id);
    // Runs a handler of the model, then shows the new state.
    template <typename Handler>
    void Do(Handler handler);
    void Refresh();
    void ShowList(QListWidget* list, const BcpTransferLogic::List& lines);
    void TakeSelection(QListWidget* list, bool tables);
    void Finish(int result);

    std::unique_ptr<TransferSession> ownedSession_;
    std::unique_ptr<HWND__> handle_;
    std::unique_ptr<QtOwnerWindow> owner_;
    std::unique_ptr<BcpTransferLogic> model_;
    std::map<int32_t, QWidget*> controls_;
    bool refreshing_ = false;
    bool shown_ = false;
};
