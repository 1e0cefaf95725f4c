// The percentage gauge of the progress dialog: a sunken frame, a green part
// for the percentage done, grey for the rest, and the percentage in white.
#pragma once

#include <QWidget>
#include <cstdint>

class CGaugeWidget : public QWidget {
public:
    explicit CGaugeWidget(QWidget* parent = nullptr);

    void SetPercent(uint32_t percent);
    uint32_t Percent() const { return percent_; }

    QSize sizeHint() const override { return {240, 20}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    uint32_t percent_ = 0;
};
