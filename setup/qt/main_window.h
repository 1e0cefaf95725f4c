// The full-screen main window: blue bands from bright at the top to black
// at the bottom, the title with its shadow, and the picture.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace setup {

class CSetupMainWindow : public QWidget {
public:
    CSetupMainWindow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;  // black pixels masked out
};

}  // namespace setup
