#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>

#include "imaging/Color.h"

class QPainter;

namespace qv {

class TemplateStream;

using ColorRef = COLORREF;                              // 0x00BBGGRR
inline constexpr COLORREF kKeyColor = kObjectKeyColor;  // transparency key of every object picture
inline constexpr COLORREF kWhiteStandIn = 0xFEFFFF;     // what white text is drawn with
constexpr QRgb RgbFromColorRef(COLORREF color) {
    return toQRgb(color);
}

// Where one render puts an object: pixels per millimetre, the pixel of the
// page's corner, and the millimetres added to the object's position — first
// `shift` (an output rectangle's corner taken away), then `cell` (the label
// cell it is repeated in). Painting is cut to `clip` when set.
struct ObjectPlacement {
    double scale = 1.0;
    QPoint origin;
    QPointF shift;
    QPointF cell;
    std::optional<QRect> clip;
};

// An object's picture at one scale: the unrotated picture and the mirrored,
// rotated one that is painted, with what building them measured.
struct DrawnPicture {
    double scale = -1.0;  // never built
    int mirror = -1;
    double angle = 0.0;
    QImage source;  // before mirroring and rotation
    QImage shown;   // ARGB, alpha 0 where nothing is painted
    QSize untrimmed;
    QPoint inkOffset;  // texts: where the trimmed picture lay in the untrimmed block
    int longestLine = 0;
    int headPx = 0;
    int dayPx = 0;
};

// A design object: text, picture, calendar or line, placed in millimetres on
// the page. Texts, pictures and calendars render an unrotated picture at a
// scale, then mirror and rotate it about the centre of the unrotated
// rectangle and paint it through the pixels it covers. Drawing never changes
// the object: the picture at the object's own scale (the page view's) is kept
// in a cache for painting again and for hit tests; pictures at other scales
// (exports, prints, the stored preview) are built for the render that asks.
class CDesignObject {
public:
    enum Type : std::int32_t { kText = 1, kImage = 2, kCalendar = 3, kLine = 4 };

    virtual ~CDesignObject();

    // The record after the tag, which the page has read; 0 or a negative code.
    virtual int Read(TemplateStream& file);
    // The whole record, tag first; 0 or -101.
    virtual int Write(TemplateStream& file) const;
    // The picture at `scale`: the cached one at the object's own scale (rebuilt
    // when asked, or when it was built at another scale, mirror or angle),
    // otherwise one built into `scratch`.
    const DrawnPicture& PictureAt(double scale, bool rebuild, DrawnPicture* scratch) const;
    // Paints a picture from PictureAt at the placement (lines draw themselves).
    virtual void PaintAt(QPainter* dc, const DrawnPicture& picture,
                         const ObjectPlacement& at) const;
    // Draws the object for a drawing target (PDF) at the placement, where
    // `laidOut` is its picture at `layoutScale` (the raster render the drawing
    // follows): by default that picture, scaled; texts, photos and lines draw
    // themselves.
    virtual void PaintDrawing(QPainter* dc, const DrawnPicture& laidOut, const ObjectPlacement& at,
                              double layoutScale) const;
    // The pixels PaintAt covers with `picture` at the placement (within its clip).
    virtual QRect PaintedRect(const DrawnPicture& picture, const ObjectPlacement& at) const;
    // PictureAt and PaintAt in one.
    void Render(QPainter* dc, const ObjectPlacement& at, bool rebuild) const;
    // Render at the object's own scale, origin and clip.
    void Draw(QPainter* dc, bool rebuild);
    virtual void SetAngle(double angle) { m_dAngle = angle; }
    virtual void SetMirror(int mirror) { m_nMirror = mirror; }
    virtual void SetOpaque(int opaque) { m_nOpaque = opaque; }
    virtual void SetReserved(int reserved) { m_nReserved = reserved; }
    virtual void SetColor(ColorRef color) { m_crColor = color; }
    virtual void SetPosition(double x, double y);
    virtual void SetHeight(double height) { m_dHeight = height; }
    virtual void SetScale(double scale, int originX, int originY);
    virtual void SetShadow(int shadow) { m_bShadow = shadow; }
    // The drawn (mirrored, rotated) picture's size in millimetres; 0 for lines.
    virtual double GetWidthMm() const;
    virtual double GetHeightMm() const;
    // In render-bitmap pixels at the object's own scale and origin: inside the
    // drawn picture wherever it covers any of the pixel (glyph edges included).
    virtual bool HitTest(int x, int y) const;

    // Painting is cut to this rectangle of render-bitmap pixels when set.
    void SetClip(std::optional<QRect> clip) { m_clip = clip; }
    std::optional<QRect> GetClip() const { return m_clip; }
    std::int32_t GetType() const { return m_nType; }
    double GetAngle() const { return m_dAngle; }
    double GetScale() const { return m_dScale; }
    double GetHeight() const { return m_dHeight; }
    double GetX() const { return m_dX; }
    double GetY() const { return m_dY; }
    int GetMirror() const { return m_nMirror; }
    int GetOpaque() const { return m_nOpaque; }
    int GetReserved() const { return m_nReserved; }
    ColorRef GetColor() const { return m_crColor; }
    int GetShadow() const { return m_bShadow; }
    QPoint GetOrigin() const { return m_ptOrigin; }
    // The unrotated picture's rectangle and the drawn picture's rectangle in
    // render-bitmap pixels (what a selection frames).
    QRect GetPixelRect() const;
    QRect GetDrawnRect() const;
    QPoint GetPixelPosition() const;
    // The drawn picture: ARGB, alpha 0 on the pixels left out.
    const QImage& GetDrawnPicture() const { return m_drawn.shown; }
    // Where a picture's top-left corner goes at the placement.
    QPoint PixelPosition(const DrawnPicture& picture, const ObjectPlacement& at) const;

    // An object of a stored tag with its class defaults; null for other tags.
    static std::unique_ptr<CDesignObject> Create(std::int32_t tag);

protected:
    explicit CDesignObject(std::int32_t type) : m_nType(type) {}
    bool WriteCommon(TemplateStream& file) const;
    bool ReadCommon(TemplateStream& file);

    // Fills `out->source` (and what it measures) with the unrotated picture at
    // `out->scale`; objects without a picture leave it null.
    virtual void BuildSource(DrawnPicture* out) const;
    // Whether a turn resamples the picture (pictures, calendars) or keeps exact pixels.
    virtual bool SmoothTurn() const { return true; }
    // Builds the whole picture at `scale`: source, then mirrored and rotated.
    void BuildPicture(double scale, DrawnPicture* out) const;
    // Mirrors and rotates `unrotated` into the drawn picture, resampled
    // smoothly when `resample` is set (edges stay soft: their alpha is kept).
    // A picture without alpha is keyed: 0xFFFEFF becomes transparent.
    static QImage Turn(const QImage& unrotated, int mirror, double angle, bool resample);
    // Readies `dc` for drawing the unrotated picture of `laidOut` for a drawing
    // target: afterwards one unit is one layout pixel, (0, 0) is the unrotated
    // picture's corner, and mirror and turn are applied about its centre.
    void TransformForDrawing(QPainter* dc, const DrawnPicture& laidOut, const ObjectPlacement& at,
                             double layoutScale) const;
    // The turn's degrees, clockwise, as the drawn picture has it (0: none).
    double TurnDegrees() const;
    void ClearDrawn();

    std::int32_t m_nType;
    double m_dAngle = 0.0;
    double m_dScale = 1.0;
    double m_dHeight = 5.0;
    double m_dX = 10.0;
    double m_dY = 10.0;
    std::int32_t m_nMirror = 0;
    std::int32_t m_nOpaque = 0;
    std::int32_t m_nReserved = 0;
    ColorRef m_crColor = 0xFFFFFF;
    std::int32_t m_bShadow = 0;
    QPoint m_ptOrigin{25, 25};
    std::optional<QRect> m_clip;

    // The picture at the object's own scale; a cache, not part of the design.
    mutable DrawnPicture m_drawn;

private:
    ObjectPlacement Own() const;
};

// Trims the borders that are entirely of `rgb`; a null picture when nothing else is left.
QImage TrimBorders(const QImage& picture, QRgb rgb);
// The smallest rectangle holding every pixel that is not fully transparent; empty when none.
QRect InkRect(const QImage& picture);

}  // namespace qv
