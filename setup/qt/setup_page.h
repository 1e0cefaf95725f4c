// The page base of the wizard: the side picture, the separator line and the
// buttons Back, Next and Exit, ending the page with 2, 1 and 100. Escape and
// the close box give Back. Subclasses put their controls into Content().
#pragma once

#include <QDialog>

#include "setup/core/setup_app.h"

class QFrame;
class QLabel;
class QPushButton;

namespace setup {

class CSetupPage : public QDialog {
public:
    CSetupPage(CSetupApp& app, QWidget* owner, const QString& caption);

    QPushButton* NextButton() const { return next_; }
    QPushButton* BackButton() const { return back_; }
    QPushButton* ExitButton() const { return exit_; }
    // The area right of the side picture and above the separator.
    QWidget* Content() const { return content_; }

    // The page's size by the screen's resolution, 120 px right of centre.
    void PlaceOnScreen();

    // Back.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    CSetupApp& App() const { return app_; }
    // A text control of the page in the light font (or the bold one),
    // added to the content's column, or left for the caller to place.
    QLabel* AddText(const QString& text, bool bold = false);
    QLabel* MakeText(const QString& text, bool bold = false);

private:
    void LayOut();

    CSetupApp& app_;
    QPushButton* next_;
    QPushButton* back_;
    QPushButton* exit_;
    QFrame* separator_;
    QLabel* picture_;
    QWidget* content_;
};

}  // namespace setup
