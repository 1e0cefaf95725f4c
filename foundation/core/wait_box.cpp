/*
 * Holds three things for a scope: the constructor takes the cursor, the connection status and the
 * window, and the destructor gives them back. Create only adds the visible box, so an instance
 * never created still blocks the window.
 */
#include "foundation/core/wait_box.h"

CWaitBox::CWaitBox(ConnectionStatus* connection, OwnerWindow* window)
    : connection_(connection), window_(window) {
    if (ProgressUi* ui = CurrentProgressUi()) {
        view_ = ui->CreateWaitBoxView();
    }
    if (view_) {
        view_->BeginWaitCursor();
    }
    if (connection_ != nullptr) {
        savedStatus_ = connection_->GetStatus();
        connection_->SetStatus(ConnectionStatus::kBusy, true);
    }
    if (window_ != nullptr) {
        window_->EnableWindow(false);
    }
}

CWaitBox::~CWaitBox() {
    // Destroy is paired with Show through shown_; a box never shown is not destroyed.
    if (view_ && shown_) {
        view_->Destroy();
    }
    if (connection_ != nullptr) {
        connection_->SetStatus(savedStatus_, true);
    }
    if (window_ != nullptr) {
        window_->EnableWindow(true);
        window_->BringToTop();
    }
    if (view_) {
        view_->EndWaitCursor();
    }
}

void CWaitBox::Create() {
    if (view_ && !shown_) {
        view_->Show(window_);
        shown_ = true;
    }
}
