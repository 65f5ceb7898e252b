#pragma once

#include <functional>

#include <QString>

#include "imaging/Bitmap.h"
#include "model/RenderParameters.h"

class QPainter;
class QRegion;

namespace qv {

class CDesignObject;
struct ObjectPlacement;

// What a render gave: a picture, or why there is none (for the user).
struct RenderResult {
    enum class Status { Rendered, Empty, TooLarge, OutOfMemory, WriteFailed };
    Status status = Status::Rendered;
    Bitmap picture;
    QString reason;

    bool ok() const { return status == Status::Rendered; }
};

// Draws a design page for every output — the page view, the stored preview,
// exports, prints and qvbatch — from one parameter block. The page is only
// read: scale, origin, clip, label cells and shifts live in the parameters,
// never on the page. The only thing a render keeps is each object's picture at
// the object's own scale (the view's), for painting again and for hit tests.
// Nothing shows a message: a failure is a result with a reason.
class PageRenderer {
public:
    explicit PageRenderer(const CDesignPage& page) : m_page(page) {}

    // Textures when asked, the objects in array order (repeated over the label
    // cells when given), the layout items unless hidden, onto any painter.
    void Paint(QPainter& dc, const RenderParameters& params) const;
    // The output rectangle at `dpi` (25.8 mm to the inch) into a 24-bit
    // picture, without layout items; outside the labels of a label sheet
    // blanked unless kept. The picture records dpi × 25.4 / 25.8 dots per inch,
    // its true size on paper.
    RenderResult RenderOutput(const OutputRequest& request) const;
    // The same onto any painter at `scale` units per millimetre, the output
    // rectangle filling `picture`. With `drawing` (a PDF), objects are drawn as
    // drawing laid out as the raster picture at the request's dpi has them.
    void PaintOutput(QPainter& dc, const OutputRequest& request, double scale, const QRect& picture,
                     bool drawing = false) const;
    // The 150-pixel preview stored in the template file; items without captions.
    Bitmap RenderPreview() const;
    // The pixels `object` covers when painted with `params` from its picture at
    // `params.scale` (the cached one at the object's own scale), over all its
    // label cells (where per-label content shows a stand-in, the stand-in's);
    // what the page view re-renders when the object changes.
    QRect PaintedRect(const CDesignObject& object, const RenderParameters& params) const;
    // Takes the labels of every layout item at the scale and origin out of
    // `region`: what is left is the sheet outside the labels.
    void CutLabels(QRegion* region, double scale, QPoint origin) const;
    // The pixel size of `request`; empty when it is empty or too large, and
    // then the failure's status and reason go to `failure`.
    static QSize OutputSize(const OutputRequest& request, RenderResult* failure = nullptr);

private:
    // Where `params` puts `object` and what shows there: once, or once per
    // label of the chosen range; with per-label content, in every label of the
    // sheet the content fills, with what it answers.
    void ForEachPlacement(
        const CDesignObject& object, const RenderParameters& params,
        const std::function<void(const ObjectPlacement& at, const CellObject& shown)>& visit) const;
    void PaintObject(QPainter& dc, const CDesignObject& object, const RenderParameters& params,
                     bool rebuild) const;
    void PaintItems(QPainter& dc, const RenderParameters& params, bool textures) const;
    void BlankOutside(QPainter& dc, const QRect& picture, double scale, QPoint origin) const;

    const CDesignPage& m_page;
};

}  // namespace qv
