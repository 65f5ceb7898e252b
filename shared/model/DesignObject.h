#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <QImage>
#include <QPoint>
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

// A design object: text, picture, calendar or line, placed in millimetres on
// the page. Texts, pictures and calendars render an unrotated picture at the
// current scale, then mirror and rotate it about the centre of the unrotated
// rectangle and paint it through the pixels that are not of the key colour.
class CDesignObject {
public:
    enum Type : std::int32_t { kText = 1, kImage = 2, kCalendar = 3, kLine = 4 };

    virtual ~CDesignObject();

    // The record after the tag, which the page has read; 0 or a negative code.
    virtual int Read(TemplateStream& file);
    // The whole record, tag first; 0 or -101.
    virtual int Write(TemplateStream& file) const;
    // Rebuilds the cached picture when asked or when there is none, then paints
    // it at the pixel position, clipped to the clip rectangle.
    virtual void Draw(QPainter* dc, bool rebuild) = 0;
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
    // In render-bitmap pixels: inside the drawn picture's non-key pixels.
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
    QRect GetPixelRect() const { return m_rcPixel; }
    QRect GetDrawnRect() const { return m_rcDrawn; }
    QPoint GetPixelPosition() const { return m_ptPixel; }
    // The drawn picture: ARGB, alpha 0 on the key-coloured pixels left out.
    const QImage& GetDrawnPicture() const { return m_shown; }

    // An object of a stored tag with its class defaults; null for other tags.
    static std::unique_ptr<CDesignObject> Create(std::int32_t tag);

protected:
    explicit CDesignObject(std::int32_t type) : m_nType(type) {}
    bool WriteCommon(TemplateStream& file) const;
    bool ReadCommon(TemplateStream& file);

    // Mirrors and rotates `unrotated` (the picture at the current scale) into
    // the drawn picture and keys out 0xFFFEFF; `resample` smooths the rotation.
    void BuildDrawn(const QImage& unrotated, bool resample);
    // Recomputes the centring offsets, pixel position and rectangles.
    void Place();
    void PaintDrawn(QPainter* dc) const;
    void ClearDrawn();
    // The cached picture was built at another scale than the current one (or
    // never): a save, print or export in between must not leave it stale.
    bool CacheStale() const { return m_dCacheScale != m_dScale; }
    void MarkCacheBuilt() { m_dCacheScale = m_dScale; }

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

    QImage m_shown;
    QSize m_unrotatedSize;
    QRect m_rcPixel;
    QRect m_rcDrawn;
    QPoint m_ptCentring;
    QPoint m_ptPixel;
    // What the drawn picture was built from, so that an unchanged object is not rebuilt.
    int m_shownMirror = -1;
    double m_dCacheScale = -1.0;
    double m_shownAngle = 0.0;
};

// Trims the borders that are entirely of `rgb`; a null picture when nothing else is left.
QImage TrimBorders(const QImage& picture, QRgb rgb);

}  // namespace qv
