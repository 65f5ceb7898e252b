#pragma once

#include <cstdint>
#include <memory>

#include <QRect>

#include "model/PixelMath.h"

class QPainter;
class QRegion;

namespace qv {

class TemplateStream;

// A layout item: part of the label stock a design is made for (sheets of
// rectangular or round labels, guides, background textures, disc outlines),
// never part of the printed design. The page owns its items.
class CLayoutItem {
public:
    enum Kind : std::int32_t {
        kDiscMark = 20,
        kSheetItem = 50,
        kSheetItemText = 55,
        kDiscSheetItem = 1000,
        kAuxLine = 1001,
        kBkTexture = 1002,
        kAuxRect = 1003,
        kDiscSheetItemText = 1100,
    };

    virtual ~CLayoutItem();

    // The whole record, kind first; 0 or -101.
    virtual int Write(TemplateStream& file) const;
    // The record after the kind, which the page has read; 0 or -102.
    virtual int Read(TemplateStream& file);
    // Draws the item at the current scale and origin.
    virtual void Draw(QPainter* dc);
    // Takes the item's label shapes out of `region` (a region on a bitmap of
    // the page at the current scale and origin) and puts holes back.
    virtual void AddToRegion(QRegion* region) const;
    void SetX(double x) { m_dX = x; }
    void SetY(double y) { m_dY = y; }
    void SetScale(double scale, int originX, int originY);
    virtual double GetCenterX() const { return 0.0; }
    virtual double GetCenterY() const { return 0.0; }
    virtual double GetWidthMm() const { return 0.0; }
    virtual double GetHeightMm() const { return 0.0; }
    // In target pixels: inside the rectangle the last draw set (sheet items:
    // the caption corner; disc mark: its icon square).
    virtual bool HitTest(int x, int y) const;

    // Kinds 50, 55, 1000 and 1100 describe a label sheet.
    bool IsAdjustmentItem() const;
    std::int32_t Kind() const { return m_nKind; }
    double GetX() const { return m_dX; }
    double GetY() const { return m_dY; }
    double GetScale() const { return m_dScale; }
    QPoint GetOrigin() const { return m_ptOrigin; }
    void SetPrintMode(bool on) { m_bPrintMode = on ? 1 : 0; }
    bool GetPrintMode() const { return m_bPrintMode != 0; }
    // Right and bottom exclusive, as the pixel rectangle of the file's platform.
    QRect GetPixelRect() const { return m_rcPixel; }

    // An item of a stored kind with its defaults; null for other kinds.
    static std::unique_ptr<CLayoutItem> Create(std::int32_t kind);

protected:
    explicit CLayoutItem(std::int32_t kind) : m_nKind(kind) {}
    // Kind, x and y.
    bool WriteCommon(TemplateStream& file) const;

    std::int32_t m_nKind;
    QRect m_rcPixel;  // (0,0,0,0) until drawn
    double m_dX = 0.0;
    double m_dY = 0.0;
    double m_dScale = 1.0;
    QPoint m_ptOrigin;
    std::int32_t m_bPrintMode = 0;
};

}  // namespace qv
