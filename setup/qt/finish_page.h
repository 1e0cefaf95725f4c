// The finish page: the final text, the note on the server side install
// when the installation is complete, Exit, and Reboot now, which stays
// disabled because nothing this setup does waits for a restart.
#pragma once

#include <QDialog>

#include "setup/core/group_rules.h"

class QLabel;
class QPushButton;

namespace setup {

class CFinishPage : public QDialog {
public:
    CFinishPage(const FinishView& view, QWidget* owner);

    QLabel* FinalText() const { return text_; }
    QLabel* Note() const { return note_; }
    QPushButton* RebootButton() const { return reboot_; }
    QPushButton* ExitButton() const { return exit_; }

private:
    QLabel* text_;
    QLabel* note_;
    QPushButton* exit_;
    QPushButton* reboot_;
};

}  // namespace setup
