// The MDI workspace with the program's logo painted at its centre, black
// showing the workspace colour.
#pragma once

#include <QImage>
#include <QMdiArea>
#include <functional>

class CMdiClientLogo : public QMdiArea {
    Q_OBJECT
public:
    explicit CMdiClientLogo(QWidget* parent = nullptr);

    // The logo as painted: its colours adapted to the workspace colour.
    const QImage& Logo() const { return logo_; }
    QColor WorkspaceColour() const;

    // Called after every change of the workspace's size (the frame arranges
    // the minimised windows' icons).
    std::function<void()> onResized;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage logo_;
    QSize lastSize_;
};
