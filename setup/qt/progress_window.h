// The progress window: a caption line, the bar with its percentage and,
// unless in safe mode, a cube that moves only when stepped. The copy runs on
// the UI thread, so every step repaints the bar at once.
#pragma once

#include <QDialog>
#include <QImage>

#include "setup/core/copying_page.h"
#include "setup/core/progress_model.h"

class CCubeControl;
class QLabel;

namespace setup {

// The bar: white with blue text, and blue with white text inside its
// filled part.
class CProgressBar : public QWidget {
public:
    explicit CProgressBar(QWidget* parent);
    void Show(const ProgressModel::View& view);
    // What the bar last drew (empty before the first step).
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

class CProgressWindow : public QDialog, public ProgressDisplay {
public:
    CProgressWindow(bool safeMode, QWidget* owner);

    void SetText(const std::string& text) override;
    void SetRange(int32_t total, const std::string& text) override;
    void Step() override;
    void AnimateCube() override;

    QLabel* Caption() const { return caption_; }
    CProgressBar* Bar() const { return bar_; }
    CCubeControl* Cube() const { return cube_; }
    const ProgressModel& Model() const { return model_; }

private:
    QLabel* caption_;
    CProgressBar* bar_;
    CCubeControl* cube_ = nullptr;
    ProgressModel model_;
    CubeThrottle throttle_;
};

}  // namespace setup
