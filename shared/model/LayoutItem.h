#pragma once

#include <cstdint>
#include <memory>

#include <QRect>

#include "model/PixelMath.h"

class QPainter;
class QRegion;

namespace qv {

class TemplateStream;

// Where one render draws the layout items: pixels per millimetre, the pixel of
// the page's corner, and whether captions and marks meant for the screen are
// left out (print mode).
struct ItemPlacement {
    double scale = 1.0;
    QPoint origin;
    bool printMode = false;
};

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
    // Draws the item at the placement; the item is not changed.
    virtual void Paint(QPainter* dc, const ItemPlacement& at) const;
    // Takes the item's label shapes out of `region` (a region on a bitmap of
    // the page at the placement's scale and origin) and puts holes back.
    virtual void CutFrom(QRegion* region, const ItemPlacement& at) const;
    // The rectangle HitTest takes after a paint at the placement (sheet items:
    // the caption corner; disc mark: its icon square); empty for the others.
    virtual QRect HitRectAt(const ItemPlacement& at) const;
    // Remembers the hit rectangle of a paint the user sees (not a print-mode one).
    void NoteShown(const ItemPlacement& at) const { m_rcPixel = HitRectAt(at); }
    // Paints at the item's own scale, origin and print mode, and remembers its hit rectangle.
    void Draw(QPainter* dc);
    // CutFrom at the item's own scale and origin.
    void AddToRegion(QRegion* region) const { CutFrom(region, Own()); }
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
    ItemPlacement Own() const { return {m_dScale, m_ptOrigin, m_bPrintMode != 0}; }

    std::int32_t m_nKind;
    mutable QRect m_rcPixel;  // (0,0,0,0) until drawn
    double m_dX = 0.0;
    double m_dY = 0.0;
    double m_dScale = 1.0;
    QPoint m_ptOrigin;
    std::int32_t m_bPrintMode = 0;
};

}  // namespace qv
