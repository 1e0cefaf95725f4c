// The dialog "SQL Object Selection", over CObjectSelectionLogic. The
// caller runs it modally and reads GetSelection() after OK.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <memory>

#include "extract/logic/object_selection_logic.h"
#include "extract/qt/control_binder.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QtObjectList;

class CObjectSelectionDialog : public QDialog {
public:
    // Works on a copy of `selection`; list mode 1 leaves kinds 9 to 11 alone.
    CObjectSelectionDialog(CServerConnection* connection, const CObjectSelection& selection, int32_t listMode,
                           QWidget* parent = nullptr);
    ~CObjectSelectionDialog() override;

    CObjectSelectionLogic& Logic() { return *logic_; }
    CObjectSelection& GetSelection() { return logic_->Selection(); }
    QWidget* Control(int32_t id) const { return binder_.Widget(id); }

    void accept() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::array<QCheckBox*, kKindCount> kindBoxes{};
    QComboBox* typeCombo = nullptr;
    QComboBox* owner = nullptr;
    QLineEdit* dateFrom = nullptr;
    QLineEdit* dateTo = nullptr;
    QLineEdit* namePattern = nullptr;
    QListWidget* objects = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* updateButton = nullptr;
    QPushButton* helpButton = nullptr;

private:
    void Take();
    void Show();
    // Runs a handler between taking the values in and putting them back.
    template <typename F>
    void Handle(F&& handler);

    std::unique_ptr<QtObjectList> list_;
    std::unique_ptr<CObjectSelectionLogic> logic_;
    ControlBinder binder_;
    bool syncing_ = false;
};
