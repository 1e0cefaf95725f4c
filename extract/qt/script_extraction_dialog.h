// The dialog "Database Script Extraction", modeless, over
// CScriptExtractionLogic. It deletes itself when its window closes; the
// dialog-open flag of its report window is set while it exists.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "extract/logic/script_extraction_logic.h"
#include "extract/qt/control_binder.h"

class CExtractionSession;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The session's calls as the dialog makes them.
class SessionForDialog : public ExtractionDialogSession {
public:
    explicit SessionForDialog(CExtractionSession& session) : session_(session) {}
    CReleaseProfile& Profile() override;
    CServerConnection* Connection() override;
    bool WriteBanners(bool createDirectory) override;
    void StartRun() override;

private:
    CExtractionSession& session_;
};

// The Qt forms of the dialogs the Script Extraction dialog opens.
class QtExtractionSubDialogs : public ExtractionSubDialogs {
public:
    explicit QtExtractionSubDialogs(QWidget* parent) : parent_(parent) {}
    std::unique_ptr<CObjectSelection> SelectObjects(CServerConnection* connection,
                                                    const CObjectSelection& selection) override;
    std::unique_ptr<CFileOptions> EditFileOptions(const CFileOptions& options,
                                                  const CObjectSelection& selection) override;
    std::unique_ptr<CReleaseProfile> SaveProfile(const CReleaseProfile& profile,
                                                 CServerConnection* connection) override;

private:
    QWidget* parent_;
};

class CScriptExtractionDialog : public QDialog {
public:
    // `setDialogOpen` is called with true now and with false when the
    // dialog goes, on every path.
    CScriptExtractionDialog(CExtractionSession& session, std::function<void(bool)> setDialogOpen,
                            QWidget* parent = nullptr);
    // For tests: any session and sub-dialogs.
    CScriptExtractionDialog(std::unique_ptr<ExtractionDialogSession> session,
                            std::unique_ptr<ExtractionSubDialogs> dialogs,
                            std::function<void(bool)> setDialogOpen, QWidget* parent = nullptr);
    ~CScriptExtractionDialog() override;

    CScriptExtractionLogic& Logic() { return *logic_; }
    QWidget* Control(int32_t id) const { return binder_.Widget(id); }

    // "Start &Extraction !": the banners, then the run; the dialog stays
    // open when the banners were refused or failed.
    void accept() override;

    QComboBox* database = nullptr;
    QRadioButton* fullExtraction = nullptr;
    QRadioButton* customSelection = nullptr;
    QCheckBox* createStatements = nullptr;
    QCheckBox* dropStatements = nullptr;
    QRadioButton* modes[3] = {};
    QLineEdit* outputFile = nullptr;
    QLineEdit* createFile = nullptr;
    QLineEdit* dropFile = nullptr;
    QLineEdit* baseDirectory = nullptr;
    QLineEdit* description = nullptr;
    QCheckBox* createBaseDirectory = nullptr;
    QPushButton* startButton = nullptr;
    QPushButton* closeButton = nullptr;
    QPushButton* helpButton = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void Take();
    void Show();
    template <typename F>
    void Handle(F&& handler);

    std::unique_ptr<ExtractionDialogSession> session_;
    std::unique_ptr<ExtractionSubDialogs> dialogs_;
    std::unique_ptr<CScriptExtractionLogic> logic_;
    std::function<void(bool)> setDialogOpen_;
    ControlBinder binder_;
    bool syncing_ = false;
};
