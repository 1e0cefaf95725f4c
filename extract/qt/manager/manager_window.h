// The Release Profile Manager window: modeless, one at a time, over the
// toolkit-free ProfileManager. The window deletes itself when it closes and
// clears the application's pointer to it.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "extract/logic/manager/profile_manager.h"

class QLineEdit;
class QListWidget;
class QPushButton;

class CProfileManagerDialog : public QDialog, public ProfileManagerHost {
public:
    // `openRun` opens the extraction run of Start Extraction(s); `closed` is
    // called when the window goes.
    CProfileManagerDialog(std::function<ProfileExtractionRun*()> openRun, std::function<void()> closed,
                          QWidget* parent);
    ~CProfileManagerDialog() override;

    void FillProfileList();
    // Reads the folder again, keeping the lines selected and the caret:
    // profiles saved elsewhere while the window was open are listed.
    void RefreshProfileList();
    ProfileManager& Model() { return *model_; }

    bool RunRename(RenameProfileForm& form) override;
    bool RunImport(ProfileImportForm& form) override;
    ProfileExtractionRun* OpenExtractionRun() override;
    void CloseManager() override;

    QLineEdit* pathMask;
    QListWidget* list;
    QPushButton* browse;
    QPushButton* edit;
    QPushButton* rename;
    QPushButton* remove;
    QPushButton* import;
    QPushButton* delta;
    QPushButton* start;
    QPushButton* closeButton;

protected:
    void changeEvent(QEvent* event) override;

private:
    void TakeSelection();
    void ShowLines();
    void UpdateButtons();
    void UpdateDefaultButton();
    void Run(void (ProfileManager::*handler)());

    std::unique_ptr<ProfileManager> model_;
    std::function<ProfileExtractionRun*()> openRun_;
    std::function<void()> closed_;
    bool running_ = false;  // a button's work is under way: the list stays as it is
};
