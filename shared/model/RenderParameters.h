#pragma once

#include <functional>
#include <optional>

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>

namespace qv {

class CDesignObject;
class CDesignPage;

// How a render treats the objects' cached pictures (kept at each object's own
// scale, the page view's).
enum class DrawMode : int {
    Cached = 0,      // reuse (rebuilt anyway when the scale changed)
    RebuildAll = 1,  // rebuild every object's picture
    RebuildOne = 2,  // rebuild the object at the given index only
    Output = 3,      // rebuild all (outputs shift by their rectangle through `shift`)
};

// The label cells objects are repeated in: rows × columns at a pitch in
// millimetres, the cells first..last (numbered from 1, row by row).
struct LabelCells {
    int rows = 0;
    int cols = 0;
    double pitchX = 0.0;
    double pitchY = 0.0;
    int first = 0;
    int last = 0;

    // The sheet the page's first layout item describes, with the page's range.
    static LabelCells Of(const CDesignPage& page);
};

// What one label shows of an object in a render with per-label content: the
// object itself, another object standing in for it there (an address text
// filled for that label), or nothing (a label left empty).
struct CellObject {
    const CDesignObject* object = nullptr;  // null: nothing in this label
    bool fresh = false;  // its cached picture is out of date (the stand-in was just made)
};

// Per-label content of a render, for labels that differ (address labels):
// asked for each object and every label of the sheet (numbered from 1, row by
// row) — not only those of the page's range: with it, the callback alone
// decides which labels show what — and with label 0 when the page is drawn
// once, without label cells. A stand-in must live until the render ends. The
// render only reads: the page's objects are never changed by drawing.
using CellContent = std::function<CellObject(const CDesignObject& object, int label)>;

// Everything one render of a page needs besides the page; the page is only read.
struct RenderParameters {
    double scale = 1.0;         // pixels per millimetre
    QPoint origin;              // the pixel of the page's top-left corner
    QPointF shift;              // millimetres added to every object's position
    std::optional<QRect> clip;  // objects are cut to these pixels
    DrawMode mode = DrawMode::Cached;
    int index = -1;  // the object RebuildOne rebuilds
    // Objects are repeated in every chosen label cell when set and the page has items.
    std::optional<LabelCells> labels;
    CellContent cellContent;      // what each label shows (address labels)
    bool showTextures = false;    // the background textures under the objects
    bool showItems = true;        // the layout items over the objects
    bool itemsPrintMode = false;  // items without their screen captions and marks
    bool mirror = false;          // the picture reversed left to right (whole-picture renders)
    // Drawing targets (PDF): objects are laid out as a raster render at this
    // many pixels per millimetre would place them, and drawn as drawing at
    // `scale` — text as text, photos at their own pixel size, lines as lines.
    std::optional<double> layoutScale;

    // The page as its view shows it: the page's own scale and origin, its
    // textures, and its label cells when its multi-label drawing is on.
    static RenderParameters ForPage(const CDesignPage& page);
};

// One picture of a page's output rectangle (exports, prints, qvbatch).
struct OutputRequest {
    int dpi = 300;
    QRectF area;               // millimetres of the page that make the picture
    bool trim = false;         // cut away white borders
    bool keepOutside = false;  // keep what lies outside the labels of a label sheet
    bool linesOnTop = false;   // line objects drawn again over the blanked margins
    bool mirror = false;       // reversed left to right
    std::optional<LabelCells> labels;
    CellContent cellContent;  // what each label shows (address labels)

    // The page's output rectangle and, when its multi-label drawing is on, its cells.
    static OutputRequest ForPage(const CDesignPage& page, int dpi);
};

}  // namespace qv
