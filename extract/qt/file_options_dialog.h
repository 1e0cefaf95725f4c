// The dialog "Advanced File Options", over CFileOptionsLogic. The caller
// runs it modally and takes Options() after OK.
#pragma once

#include <QDialog>
#include <memory>

#include "extract/logic/file_options_logic.h"
#include "extract/qt/control_binder.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

class CFileOptionsDialog : public QDialog {
public:
    // The dialog works on a CFileOptionsLogic member that it owns, so what the user changes is
    // read back through Options() and not through the argument.
    CFileOptionsDialog(const CFileOptions& options, const CObjectSelection& selection,
                       QWidget* parent = nullptr);

    CFileOptionsLogic& Logic() { return logic_; }
    const CFileOptions& Options() const { return logic_.Options(); }
    QLineEdit* Edit(int32_t id) const;
    QWidget* Control(int32_t id) const { return binder_.Widget(id); }

    void accept() override;
    // Qt passes events here only for objects on which this dialog was installed as a filter;
    // returning true stops the event there.
    bool eventFilter(QObject* watched, QEvent* event) override;

    QRadioButton* dropOptions[3] = {};
    QPushButton* browseButton = nullptr;
    QPushButton* resetButton = nullptr;
    QPushButton* helpButton = nullptr;

private:
    void Take();
    void Show();

    // Declared before binder_, so it is built first and destroyed last.
    CFileOptionsLogic logic_;
    ControlBinder binder_;
};
