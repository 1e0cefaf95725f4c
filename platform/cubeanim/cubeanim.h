// The animated cube control shown in the About box and the setup program.
//
// InitKelm3DCubeLibrary registers the control's window class "KELM_3D_CUBE";
// a dialog then makes the control with CreateCubeControl. The control turns
// by itself while it is visible (a timer drives the frames) and stops while
// hidden. Its text sets the timer: "NOTIMER" makes it move only when
// stepped (Advance), a number is the timer's period in milliseconds.
#pragma once

#include <QWidget>

#include "gantry_export.h"

class QTimer;

inline constexpr const char* kCubeClassName = "KELM_3D_CUBE";

// Registers the window class; returns 1 (a second call changes nothing).
GANTRY_C_EXPORT int InitKelm3DCubeLibrary();
// True once InitKelm3DCubeLibrary ran.
GANTRY_EXPORT bool IsCubeClassRegistered();

class GANTRY_EXPORT CCubeControl : public QWidget {
public:
    // Milliseconds between two frames, and the turn of one frame in degrees.
    static constexpr int kFrameMs = 40;
    static constexpr double kDegreesPerFrame = 3.0;

    explicit CCubeControl(QWidget* parent = nullptr);
    ~CCubeControl() override;

    // Moves the animation on by `frames` frames (the timer calls it with 1).
    void Advance(int frames);
    // The control's text: "NOTIMER", or the timer's period in milliseconds
    // (quotes around the number are allowed). Any other text keeps kFrameMs.
    void SetTimerText(const QString& text);
    // The period of the control's own timer; 0 when it moves only when stepped.
    int TimerPeriod() const { return periodMs_; }
    static int TimerPeriodFromText(const QString& text);
    // The turn about the vertical and the horizontal axis, in degrees 0..360.
    double Yaw() const { return yaw_; }
    double Pitch() const { return pitch_; }
    bool IsAnimating() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer* timer_;
    int periodMs_ = kFrameMs;
    double yaw_ = 30.0;
    double pitch_ = 20.0;
};

// A new cube control in `parent`, or null when the class is not registered.
GANTRY_EXPORT CCubeControl* CreateCubeControl(QWidget* parent);
