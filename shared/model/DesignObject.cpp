/*
 * Holds what the design objects share: the common file fields, the making of a picture at a scale,
 * and its placing, painting and hit testing. BuildPicture lets the subclass fill the unrotated
 * source and then mirrors and turns it; PictureAt decides whether that result goes into the
 * object's cache or into the caller's scratch. Painting, rectangles and hit tests go through
 * PixelPosition, so they agree about where the picture lies. The size, rectangle and hit-test
 * queries read the cache and build nothing, so a Draw must come first. PaintDrawing and
 * TransformForDrawing follow the pixel layout of a raster render at another output scale.
 */
#include "model/DesignObject.h"

#include <cmath>

#include <QPainter>
#include <QTransform>

#include "model/DesignCalendar.h"
#include "model/DesignImage.h"
#include "model/DesignLine.h"
#include "model/DesignText.h"
#include "model/PixelMath.h"
#include "model/TemplateCodes.h"
#include "model/TemplateStream.h"

namespace qv {

CDesignObject::~CDesignObject() = default;

std::unique_ptr<CDesignObject> CDesignObject::Create(std::int32_t tag) {
    switch (tag) {
        case kText:
            return std::make_unique<CDesignText>();
        case kImage:
            return std::make_unique<CDesignImage>();
        case kCalendar:
            return std::make_unique<CDesignCalendar>();
        case kLine:
            return std::make_unique<CDesignLine>();
        default:
            return nullptr;
    }
}

// The order of the fields is the file format. The tag goes first, while ReadCommon begins with the
// angle because the tag is consumed before the object exists. The shadow takes one byte, so just
// its low eight bits survive: 1 stays 1, 256 becomes 0.
bool CDesignObject::WriteCommon(TemplateStream& f) const {
    return f.writeInt32(m_nType) && f.writeDouble(m_dAngle) && f.writeDouble(m_dHeight) &&
           f.writeDouble(m_dX) && f.writeDouble(m_dY) && f.writeInt32(m_nMirror) &&
           f.writeInt32(m_nOpaque) && f.writeInt32(m_nReserved) &&
           f.writeInt32(static_cast<std::int32_t>(m_crColor)) &&
           f.writeByte(static_cast<std::uint8_t>(m_bShadow & 0xFF));
}

// On failure the fields read so far keep their new values; colour and shadow go through locals and
// change only after the whole block was read.
bool CDesignObject::ReadCommon(TemplateStream& f) {
    std::int32_t color = 0;
    std::uint8_t shadow = 0;
    if (!(f.readDouble(&m_dAngle) && f.readDouble(&m_dHeight) && f.readDouble(&m_dX) &&
          f.readDouble(&m_dY) && f.readInt32(&m_nMirror) && f.readInt32(&m_nOpaque) &&
          f.readInt32(&m_nReserved) && f.readInt32(&color) && f.readByte(&shadow)))
        return false;
    m_crColor = static_cast<ColorRef>(color);
    m_bShadow = shadow;
    return true;
}

int CDesignObject::Read(TemplateStream& file) {
    return ReadCommon(file) ? TemplateCode::kOk : TemplateCode::kWriteFailed;
}

int CDesignObject::Write(TemplateStream& file) const {
    return WriteCommon(file) ? TemplateCode::kOk : TemplateCode::kWriteFailed;
}

void CDesignObject::SetPosition(double x, double y) {
    m_dX = x;
    m_dY = y;
}

// Does not drop the cached picture: PictureAt sees that it was built at another scale and rebuilds
// it at the next draw.
void CDesignObject::SetScale(double scale, int originX, int originY) {
    m_dScale = scale;
    m_ptOrigin = QPoint(originX, originY);
}

// A cached picture 200 pixels wide at 4 pixels per millimetre gives 50 mm. The cache must have
// been built at the current scale; before the first draw it is null and the width is 0.
double CDesignObject::GetWidthMm() const {
    return m_dScale > 0 ? m_drawn.shown.width() / m_dScale : 0.0;
}
double CDesignObject::GetHeightMm() const {
    return m_dScale > 0 ? m_drawn.shown.height() / m_dScale : 0.0;
}

// Shift and cell stay zero, so the object lands at its own stored position.
ObjectPlacement CDesignObject::Own() const {
    ObjectPlacement at;
    at.scale = m_dScale;
    at.origin = m_ptOrigin;
    at.clip = m_clip;
    return at;
}

// A turned picture has another size than the unrotated one, so its corner moves to keep both
// centres together. A 100 × 40 picture turned by 90 degrees is 40 × 100: centring is (50 - 20, 20
// - 50) = (30, -30). At 10 mm, scale 4 and origin 25, the corner goes to (95, 35).
QPoint CDesignObject::PixelPosition(const DrawnPicture& picture, const ObjectPlacement& at) const {
    const int uw = picture.source.width(), uh = picture.source.height();
    const int rw = picture.shown.width(), rh = picture.shown.height();
    const QPoint centring(uw / 2 - rw / 2, uh / 2 - rh / 2);
    const double x = (m_dX + at.shift.x()) + at.cell.x();
    const double y = (m_dY + at.shift.y()) + at.cell.y();
    return QPoint(TruncPx(x * at.scale + at.origin.x() + centring.x()),
                  TruncPx(y * at.scale + at.origin.y() + centring.y()));
}

QPoint CDesignObject::GetPixelPosition() const {
    return PixelPosition(m_drawn, Own());
}

QRect CDesignObject::GetDrawnRect() const {
    return QRect(GetPixelPosition(), m_drawn.shown.size());
}

// Takes the centring of PixelPosition back out: in the example there, (95, 35) - (30, -30) gives a
// 100 × 40 rectangle at (65, 65).
QRect CDesignObject::GetPixelRect() const {
    const QSize unrotated = m_drawn.source.size();
    const QSize shown = m_drawn.shown.size();
    const QPoint centring(unrotated.width() / 2 - shown.width() / 2,
                          unrotated.height() / 2 - shown.height() / 2);
    return QRect(GetPixelPosition() - centring, unrotated);
}

bool CDesignObject::HitTest(int x, int y) const {
    const QImage& shown = m_drawn.shown;
    // From page pixels to pixels of the picture. The bounds test below must precede pixel(), which
    // is valid only inside the image.
    const QPoint p = QPoint(x, y) - GetPixelPosition();
    if (shown.isNull() || !shown.rect().contains(p)) return false;
    return qAlpha(shown.pixel(p)) != 0;
}

// A fresh DrawnPicture has scale -1, which matches no real scale, so the next PictureAt builds
// again.
void CDesignObject::ClearDrawn() {
    m_drawn = DrawnPicture();
}

void CDesignObject::BuildSource(DrawnPicture*) const {}

void CDesignObject::BuildPicture(double scale, DrawnPicture* out) const {
    *out = DrawnPicture();
    // Set before BuildSource, which reads the scale from `out`. Mirror and angle are kept so that
    // PictureAt can tell later whether the picture still fits.
    out->scale = scale;
    out->mirror = m_nMirror;
    out->angle = m_dAngle;
    BuildSource(out);
    // A null source gives a null result, which the painting methods skip.
    out->shown = Turn(out->source, m_nMirror, m_dAngle, SmoothTurn());
}

// The result refers to `scratch` or to the cache, so it lasts only until either is built again or
// destroyed. Of the object's properties just mirror and angle are compared; a new colour or height
// shows only after `rebuild` or ClearDrawn.
const DrawnPicture& CDesignObject::PictureAt(double scale, bool rebuild,
                                             DrawnPicture* scratch) const {
    // Other scales stay out of the cache, so an export does not displace the page view's picture
    // that hit tests read.
    if (scale != m_dScale) {
        BuildPicture(scale, scratch);
        return *scratch;
    }
    if (rebuild || m_drawn.scale != scale || m_drawn.mirror != m_nMirror ||
        m_drawn.angle != m_dAngle)
        BuildPicture(scale, &m_drawn);
    return m_drawn;
}

void CDesignObject::PaintAt(QPainter* dc, const DrawnPicture& picture,
                            const ObjectPlacement& at) const {
    if (picture.shown.isNull()) return;
    dc->save();
    // A clip already set by the caller is narrowed, not replaced, so nothing is painted outside
    // the caller's area; restore() brings it back.
    if (at.clip) dc->setClipRect(*at.clip, dc->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    dc->drawImage(PixelPosition(picture, at), picture.shown);
    dc->restore();
}

QRect CDesignObject::PaintedRect(const DrawnPicture& picture, const ObjectPlacement& at) const {
    if (picture.shown.isNull()) return {};
    const QRect painted(PixelPosition(picture, at), picture.shown.size());
    return at.clip ? painted & *at.clip : painted;
}

// Must round as Turn does, or a drawing would be turned differently from its raster picture.
// 45.678 becomes 4567 hundredths, so 45.67; 370 becomes 10; -90 stays -90, since fmod keeps the
// sign.
double CDesignObject::TurnDegrees() const {
    const double hundredths = std::floor(m_dAngle * 100.0);
    const double degrees = std::fmod(hundredths, 36000.0) / 100.0;
    return m_dAngle != 0.0 ? degrees : 0.0;
}

// Changes `dc` without saving it, so the caller has to save and restore. The painter applies the
// last call to a point first: the picture is centred on zero, mirrored, turned, moved to its place
// in layout pixels, then scaled to the output. `layoutScale` must not be zero.
void CDesignObject::TransformForDrawing(QPainter* dc, const DrawnPicture& laidOut,
                                        const ObjectPlacement& at, double layoutScale) const {
    ObjectPlacement layout = at;
    layout.scale = layoutScale;
    // The origin is in output pixels and is added by the first translate; left in here it would
    // count twice and be scaled by k.
    layout.origin = QPoint(0, 0);
    const QPoint pos = PixelPosition(laidOut, layout);
    const QSizeF turned = laidOut.shown.size(), unrotated = laidOut.source.size();
    const double k = at.scale / layoutScale;
    dc->translate(at.origin);
    dc->scale(k, k);
    dc->translate(pos.x() + turned.width() / 2, pos.y() + turned.height() / 2);
    if (const double degrees = TurnDegrees(); degrees != 0.0) dc->rotate(degrees);
    dc->scale((m_nMirror & 1) ? -1 : 1, (m_nMirror & 2) ? -1 : 1);
    dc->translate(-unrotated.width() / 2, -unrotated.height() / 2);
}

void CDesignObject::PaintDrawing(QPainter* dc, const DrawnPicture& laidOut,
                                 const ObjectPlacement& at, double layoutScale) const {
    if (laidOut.shown.isNull()) return;
    ObjectPlacement layout = at;
    layout.scale = layoutScale;
    layout.origin = QPoint(0, 0);
    const QPoint pos = PixelPosition(laidOut, layout);
    const double k = at.scale / layoutScale;
    dc->save();
    if (at.clip) dc->setClipRect(*at.clip, dc->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    // The position is rounded to a layout pixel before scaling, so the proportions of the raster
    // render are kept. A corner at 200 with k = 0.5 and origin 10 goes to 110.
    dc->drawImage(QRectF(at.origin.x() + pos.x() * k, at.origin.y() + pos.y() * k,
                         laidOut.shown.width() * k, laidOut.shown.height() * k),
                  laidOut.shown);
    dc->restore();
}

void CDesignObject::Render(QPainter* dc, const ObjectPlacement& at, bool rebuild) const {
    // Declared here because PictureAt may return a reference to it, which PaintAt still needs.
    DrawnPicture scratch;
    PaintAt(dc, PictureAt(at.scale, rebuild, &scratch), at);
}

void CDesignObject::Draw(QPainter* dc, bool rebuild) {
    Render(dc, Own(), rebuild);
}

QImage CDesignObject::Turn(const QImage& unrotated, int mirror, double angle, bool resample) {
    if (unrotated.isNull()) return {};
    QImage img;
    // A picture with its own alpha is not keyed: pixels of the key colour stay visible in it.
    if (unrotated.hasAlphaChannel()) {
        img = unrotated.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    } else {
        // Key out first: rotation fills its new corners with transparency too.
        img = unrotated.convertToFormat(QImage::Format_ARGB32);
        const QRgb key = RgbFromColorRef(kKeyColor);
        for (int y = 0; y < img.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x)
                line[x] = (line[x] | 0xFF000000u) == key ? 0u : (line[x] | 0xFF000000u);
        }
        img.convertTo(QImage::Format_ARGB32_Premultiplied);
    }
    // Bit 1 swaps left and right, bit 2 top and bottom. It comes before the turn, as in
    // TransformForDrawing; the other order would give another picture at most angles.
    if (mirror & 3) img = img.mirrored((mirror & 1) != 0, (mirror & 2) != 0);
    // The angle in whole hundredths of a degree, clockwise.
    const double hundredths = std::floor(angle * 100.0);
    const double degrees = std::fmod(hundredths, 36000.0) / 100.0;
    // Whole turns such as 360 end at 0 and skip the resampling, which leaves the pixels exact.
    if (angle != 0.0 && degrees != 0.0) {
        QTransform t;
        t.rotate(degrees);
        // The result grows to hold the turned corners, which is why PixelPosition has to centre
        // it.
        img = img.transformed(t, resample ? Qt::SmoothTransformation : Qt::FastTransformation);
        if (img.format() != QImage::Format_ARGB32_Premultiplied)
            img.convertTo(QImage::Format_ARGB32_Premultiplied);
    }
    return img;
}

QRect InkRect(const QImage& picture) {
    if (picture.isNull() || !picture.hasAlphaChannel()) return picture.rect();
    const QImage img = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = img.width(), h = img.height();
    // Start values beyond the opposite edges, so that the first inked pixel sets all four; `right`
    // still at -1 means there was none.
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (qAlpha(line[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage TrimBorders(const QImage& picture, QRgb rgb) {
    if (picture.isNull()) return {};
    const QImage img = picture.convertToFormat(QImage::Format_RGB32);
    // Alpha is forced to opaque on both sides of the comparison, so just the colour counts.
    const QRgb want = rgb | 0xFF000000u;
    const int w = img.width(), h = img.height();
    auto rowBlank = [&](int y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if ((line[x] | 0xFF000000u) != want) return false;
        return true;
    };
    int top = 0, bottom = h - 1;
    while (top <= bottom && rowBlank(top)) ++top;
    // Entirely blank. Past this point row `top` holds another colour, so the loop below stops
    // there at the latest and the column search finds at least one pixel.
    if (top > bottom) return {};
    while (rowBlank(bottom)) --bottom;
    int left = w, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if ((line[x] | 0xFF000000u) != want) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    }
    // Cut from the picture passed in, not from the RGB32 copy, so its format and alpha are kept.
    return picture.copy(QRect(QPoint(left, top), QPoint(right, bottom)));
}

}  // namespace qv
