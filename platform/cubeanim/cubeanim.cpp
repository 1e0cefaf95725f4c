/*
 * Draws a shaded cube that turns by itself, using plain QPainter polygons and no 3D library. Each
 * timer tick calls Advance, which changes the two angles and asks for a repaint; paintEvent then
 * works out the whole picture from those angles, so nothing is kept between frames. The period set
 * by the control's text and its visibility together decide whether the timer runs.
 * CreateCubeControl gives a control only after InitKelm3DCubeLibrary has set the process-wide
 * flag.
 */
#include "cubeanim/cubeanim.h"

#include <QPainter>
#include <QPolygonF>
#include <QTimer>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

std::atomic<bool> g_registered{false};

struct Vec {
    double x, y, z;
};

// The cube spans -1 to 1 on each axis, so its centre is the origin and Rotate needs no offset.
// kFaces refers to these corners by position, so their order must not change alone.
constexpr std::array<Vec, 8> kCorners = {
    {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}};

// Each face lists its corners counter-clockwise seen from outside.
constexpr std::array<std::array<int, 4>, 6> kFaces = {
    {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {2, 3, 7, 6}, {1, 2, 6, 5}, {0, 4, 7, 3}}};

const std::array<QColor, 6> kFaceColours = {QColor(200, 40, 40),  QColor(40, 160, 40),  QColor(40, 60, 200),
                                            QColor(220, 200, 40), QColor(200, 90, 200), QColor(40, 190, 200)};

// fmod keeps the sign of its input, so negative results are shifted up: -30 gives 330, and 3033
// gives 153.
double Wrap(double degrees) {
    double d = std::fmod(degrees, 360.0);
    return d < 0 ? d + 360.0 : d;
}

// Turns about the vertical y axis first and then tilts about the horizontal x axis; swapping the
// two would give another picture. A yaw of 90 takes the point (1, 0, 0) to z = -1, towards the
// viewer.
Vec Rotate(const Vec& v, double yawDeg, double pitchDeg) {
    const double yaw = yawDeg * std::numbers::pi / 180.0;
    const double pitch = pitchDeg * std::numbers::pi / 180.0;
    const Vec a{v.x * std::cos(yaw) + v.z * std::sin(yaw), v.y, -v.x * std::sin(yaw) + v.z * std::cos(yaw)};
    return {a.x, a.y * std::cos(pitch) - a.z * std::sin(pitch),
            a.y * std::sin(pitch) + a.z * std::cos(pitch)};
}

}  // namespace

int InitKelm3DCubeLibrary() {
    g_registered = true;
    return 1;
}

bool IsCubeClassRegistered() {
    return g_registered;
}

// The timer is a child of the control and is deleted with it. It is only prepared here; showEvent
// starts it.
CCubeControl::CCubeControl(QWidget* parent) : QWidget(parent), timer_(new QTimer(this)) {
    setObjectName(kCubeClassName);
    // Leaves Qt to prepare the background before each paint, because the cube doesn't cover the
    // whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    timer_->setInterval(kFrameMs);
    QObject::connect(timer_, &QTimer::timeout, this, [this] { Advance(1); });
}

CCubeControl::~CCubeControl() = default;

// Pitch moves at half the speed of yaw. At 3 degrees a frame yaw comes round after 120 frames and
// pitch after 240, so the motion repeats every 240 frames, or 9.6 seconds at 40 ms.
void CCubeControl::Advance(int frames) {
    yaw_ = Wrap(yaw_ + kDegreesPerFrame * frames);
    pitch_ = Wrap(pitch_ + kDegreesPerFrame * 0.5 * frames);
    update();
}

// NOTIMER is matched in capitals and before quotes are stripped, so the quoted word falls back to
// kFrameMs. So do zero, negative numbers and numbers too large for an int.
int CCubeControl::TimerPeriodFromText(const QString& text) {
    QString t = text.trimmed();
    if (t == QLatin1String("NOTIMER")) return 0;
    // The size test keeps a single quote character from counting as both the opening and the
    // closing one.
    if (t.size() >= 2 && t.startsWith('"') && t.endsWith('"')) t = t.mid(1, t.size() - 2).trimmed();
    bool ok = false;
    const int period = t.toInt(&ok);
    return ok && period > 0 ? period : kFrameMs;
}

void CCubeControl::SetTimerText(const QString& text) {
    periodMs_ = TimerPeriodFromText(text);
    // Stopping first covers the period 0, where the timer must stay off. A hidden control only
    // stores its period, and showEvent starts the timer later.
    timer_->stop();
    if (periodMs_ > 0) {
        timer_->setInterval(periodMs_);
        if (isVisible()) timer_->start();
    }
}

bool CCubeControl::IsAnimating() const {
    return timer_->isActive();
}

QSize CCubeControl::sizeHint() const {
    return {64, 64};
}

void CCubeControl::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (periodMs_ > 0) timer_->start();
}

void CCubeControl::hideEvent(QHideEvent* event) {
    timer_->stop();
    QWidget::hideEvent(event);
}

void CCubeControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // One cube unit in pixels: a 64 by 64 control gives 64 / 3.6, about 17.8.
    const double scale = std::min(width(), height()) / 3.6;
    const QPointF centre(width() / 2.0, height() / 2.0);

    std::array<Vec, 8> turned{};
    std::array<QPointF, 8> projected{};
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        turned[i] = Rotate(kCorners[i], yaw_, pitch_);
        // Nearer corners are enlarged: z = -1 gives 4/3 and z = 1 gives 0.8. A turned corner stays
        // within the square root of 3 of the centre, so the divisor can't reach zero. Screen y
        // grows downwards, hence the minus sign below.
        const double perspective = 4.0 / (4.0 + turned[i].z);
        projected[i] = centre + QPointF(turned[i].x, -turned[i].y) * scale * perspective;
    }

    // Faces turned towards the viewer (negative z is nearer), drawn far to near.
    struct Face {
        std::size_t index;
        double depth;
        double light;
    };
    std::vector<Face> visible;
    for (std::size_t f = 0; f < kFaces.size(); ++f) {
        const auto& c = kFaces[f];
        const Vec& a = turned[static_cast<std::size_t>(c[0])];
        const Vec& b = turned[static_cast<std::size_t>(c[1])];
        const Vec& d = turned[static_cast<std::size_t>(c[3])];
        const Vec u{b.x - a.x, b.y - a.y, b.z - a.z};
        const Vec v{d.x - a.x, d.y - a.y, d.z - a.z};
        // The z part of the cross product of two edges. With the corner order of kFaces the normal
        // points outwards, so a negative value means the face looks at the viewer.
        const double nz = u.x * v.y - u.y * v.x;
        const double nlen =
            std::sqrt(std::pow(u.y * v.z - u.z * v.y, 2) + std::pow(u.z * v.x - u.x * v.z, 2) + nz * nz);
        if (nz >= 0 || nlen == 0) {
            continue;
        }
        // The sum of the four z values sorts just as their mean would, since each face has four
        // corners.
        double depth = 0;
        for (int k : c) {
            depth += turned[static_cast<std::size_t>(k)].z;
        }
        visible.push_back({f, depth, -nz / nlen});
    }
    std::sort(visible.begin(), visible.end(), [](const Face& l, const Face& r) { return l.depth > r.depth; });
    painter.setPen(QPen(Qt::black, 1));
    for (const Face& face : visible) {
        QPolygonF polygon;
        for (int k : kFaces[face.index]) {
            polygon << projected[static_cast<std::size_t>(k)];
        }
        // Light runs from just above 0 for a face seen edge-on to 1 for one seen straight on, so
        // shade runs from 100, the plain colour, to 200, twice as bright.
        const int shade = 60 + static_cast<int>(40 + 100 * face.light);
        painter.setBrush(kFaceColours[face.index].lighter(shade));
        painter.drawPolygon(polygon);
    }
}

// With a null parent the caller owns the control and must delete it; otherwise the parent does.
CCubeControl* CreateCubeControl(QWidget* parent) {
    if (!IsCubeClassRegistered()) {
        return nullptr;
    }
    return new CCubeControl(parent);
}
