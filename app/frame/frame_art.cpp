/*
 * Paints the program's pictures with QPainter at run time. DrawCrane works in fractions of the box
 * it is given, so the logo and the four window icon sizes share one drawing, and the painter's
 * origin sets its place. The logo is kept to exact colours because SwapLogoColours compares whole
 * pixel values, while the icons are smoothed on a transparent ground. ToolBarIcon looks a command
 * up in its table and falls back on DrawnIcon for what the theme or the table lacks.
 */
#include "app/frame/frame_art.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "app/frame/logo_rules.h"
#include "foundation/commands/command_ids.h"

namespace {

// The shifts take 0xRRGGBB apart: 0x808080 gives 128, 128, 128. Building on the constants of
// logo_rules.h keeps the drawn pixels equal to the ones the swap looks for.
const QColor kLogoGrey(kDarkGrey >> 16, (kDarkGrey >> 8) & 0xFF, kDarkGrey & 0xFF);
const QColor kLogoGreen(kDarkGreen >> 16, (kDarkGreen >> 8) & 0xFF, kDarkGreen & 0xFF);

// A gantry crane: beam, two legs, trolley, cable and its load, in a box of
// `size` pixels at the painter's origin.
void DrawCrane(QPainter& p, const QSizeF& size, const QColor& steel, const QColor& load) {
    const double w = size.width();
    const double h = size.height();
    p.setPen(Qt::NoPen);
    p.setBrush(steel);
    p.drawRect(QRectF(w * 0.08, h * 0.10, w * 0.84, h * 0.10));
    QPainterPath legs;
    legs.addPolygon(QPolygonF({QPointF(w * 0.14, h * 0.20), QPointF(w * 0.22, h * 0.20),
                               QPointF(w * 0.14, h * 0.96), QPointF(w * 0.04, h * 0.96)}));
    legs.addPolygon(QPolygonF({QPointF(w * 0.78, h * 0.20), QPointF(w * 0.86, h * 0.20),
                               QPointF(w * 0.96, h * 0.96), QPointF(w * 0.86, h * 0.96)}));
    p.drawPath(legs);
    // From here on the load's colour applies, to trolley and cable too. Each part starts where the
    // one above it ends: 0.20 + 0.08 = 0.28, then 0.28 + 0.16 = 0.44.
    p.setBrush(load);
    p.drawRect(QRectF(w * 0.42, h * 0.20, w * 0.16, h * 0.08));
    p.drawRect(QRectF(w * 0.49, h * 0.28, w * 0.02, h * 0.16));
    p.drawRect(QRectF(w * 0.34, h * 0.44, w * 0.32, h * 0.30));
}

// A drawn button picture: a sheet with a glyph of `text` in `colour`.
QIcon DrawnIcon(const QString& text, const QColor& colour) {
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(250, 250, 250));
    // The half-pixel offsets put the one pixel wide outline on whole pixels, so that smoothing
    // does not blur it.
    p.drawRoundedRect(QRectF(2.5, 1.5, 19, 21), 2, 2);
    QFont font;
    // Three letters such as SQL or BCP take the smaller size to fit the sheet; RP still gets 11
    // pixels.
    font.setPixelSize(text.size() > 2 ? 8 : 11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRect(2, 2, 20, 20), Qt::AlignCenter, text);
    p.end();
    return QIcon(pixmap);
}

}  // namespace

QImage GantryLogoImage() {
    QImage image(256, 176, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    // This hint governs shapes only; the text needs the font's own style strategy further down.
    p.setRenderHint(QPainter::Antialiasing, false);
    DrawCrane(p, QSizeF(256, 128), kLogoGrey, kLogoGreen);
    QFont font;
    font.setPixelSize(34);
    font.setBold(true);
    // Plain pixels only: blended edges would darken towards the black that
    // turns transparent, and the colour swaps look for exact colours.
    font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    p.setPen(kLogoGreen);
    p.drawText(QRect(0, 130, 256, 44), Qt::AlignCenter, QStringLiteral("GANTRY"));
    p.end();
    return image;
}

QIcon GantryIcon() {
    QIcon icon;
    // Each size is painted on its own instead of being scaled from one picture, which would blur
    // the thin cable.
    for (int side : {16, 32, 48, 64}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(24, 64, 40));
        p.drawRoundedRect(QRectF(0, 0, side, side), side / 6.0, side / 6.0);
        p.translate(side * 0.1, side * 0.12);
        DrawCrane(p, QSizeF(side * 0.8, side * 0.8), QColor(200, 200, 200), QColor(0, 220, 0));
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon ToolBarIcon(int32_t id) {
    struct Picture {
        int32_t id;
        const char* theme;  // nullptr: always the drawn one
        const char* glyph;
        QRgb colour;
    };
    static const Picture pictures[] = {
        {cmd::kFileNew, "document-new", "+", 0x1565C0},
        {cmd::kFileSave, "document-save", "S", 0x1565C0},
        {cmd::kEditCut, "edit-cut", "\u2702", 0x424242},
        {cmd::kEditCopy, "edit-copy", "\u2750", 0x424242},
        {cmd::kEditPaste, "edit-paste", "\u2193", 0x424242},
        {cmd::kScriptExtraction, nullptr, "SQL", 0x2E7D32},
        {cmd::kReleaseProfileManager, nullptr, "RP", 0x6A1B9A},
        {cmd::kBcpTransfer, nullptr, "BCP", 0xC62828},
        {cmd::kDatabaseCheckScript, nullptr, "\u2714", 0x2E7D32},
        {cmd::kEditFile, "accessories-text-editor", "\u270E", 0x424242},
        {cmd::kSendFileToQueryTool, nullptr, "\u27A4", 0x1565C0},
        {cmd::kFilePrint, "document-print", "P", 0x424242},
        {cmd::kAppAbout, "help-about", "i", 0x1565C0},
        {cmd::kContextHelp, "help-contextual", "?", 0x1565C0},
    };
    for (const Picture& picture : pictures) {
        if (picture.id != id) continue;
        // The glyphs beyond ASCII are UTF-8, hence fromUtf8. The table's colours carry no alpha
        // byte; QColor ignores it and makes them opaque.
        const QIcon drawn = DrawnIcon(QString::fromUtf8(picture.glyph), QColor(picture.colour));
        return picture.theme != nullptr ? QIcon::fromTheme(QString::fromLatin1(picture.theme), drawn) : drawn;
    }
    // An id without a table row still gets a visible button.
    return DrawnIcon(QStringLiteral("?"), Qt::darkGray);
}
