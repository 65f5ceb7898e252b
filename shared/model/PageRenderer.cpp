/*
 * Renders a design page onto a painter, into an output bitmap or into a small preview.
 * RenderOutput and RenderPreview both come down to Paint, which draws textures, then objects, then
 * the remaining items. ForEachPlacement decides where an object appears, and PaintObject and
 * PaintedRect both go through it, so the painted cells and the measured ones agree. For output,
 * the size is checked before memory is taken, and the area outside the labels is whitened after
 * the objects are drawn.
 */
#include "model/PageRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include "imaging/CanvasPool.h"
#include "model/DesignObject.h"
#include "model/DesignPage.h"
#include "model/LayoutItem.h"
#include "model/PixelMath.h"

namespace qv {

LabelCells LabelCells::Of(const CDesignPage& page) {
    LabelCells cells;
    page.GetLabelSheet(&cells.rows, &cells.cols, &cells.pitchX, &cells.pitchY, &cells.first,
                       &cells.last);
    return cells;
}

RenderParameters RenderParameters::ForPage(const CDesignPage& page) {
    RenderParameters params;
    params.scale = page.GetScale();
    params.origin = page.GetOrigin();
    params.showTextures = page.GetShowTextures();
    // Without multi-label the cells stay unset, and ForEachPlacement then visits each object once.
    if (page.GetMultiLabel()) params.labels = LabelCells::Of(page);
    return params;
}

OutputRequest OutputRequest::ForPage(const CDesignPage& page, int dpi) {
    OutputRequest request;
    request.dpi = dpi;
    request.area = page.GetOutputRect();
    if (page.GetMultiLabel()) request.labels = LabelCells::Of(page);
    return request;
}

void PageRenderer::ForEachPlacement(
    const CDesignObject& object, const RenderParameters& params,
    const std::function<void(const ObjectPlacement& at, const CellObject& shown)>& visit) const {
    ObjectPlacement at;
    at.scale = params.scale;
    at.origin = params.origin;
    at.shift = params.shift;
    at.clip = params.clip;
    // Labels that differ (address labels) are the per-label content's to fill:
    // it answers what each label shows in place of the object.
    const CellContent& content = params.cellContent;
    // Label number 0 tells the content that the object stands alone and not in a numbered label;
    // an answer without an object hides it.
    if (!params.labels || m_page.GetItemCount() == 0) {
        const CellObject shown = content ? content(object, 0) : CellObject{&object, false};
        if (shown.object) visit(at, shown);
        return;
    }
    const LabelCells& cells = *params.labels;
    int walked = 0;
    // Skipped cells count towards the limit as well, because walked rises in the loop header even
    // after a continue.
    for (int r = 0; r < cells.rows && walked < kMaxLabelsWalked; ++r)
        for (int c = 0; c < cells.cols && walked < kMaxLabelsWalked; ++c, ++walked) {
            // Labels are numbered from 1, row by row: with 3 columns, r = 1 and c = 2 give label
            // 6. The 64-bit product keeps large row and column counts from overflowing.
            const long long n = c + static_cast<long long>(r) * cells.cols + 1;
            CellObject shown{&object, false};
            // The first and last labels are not applied here; the content alone decides which
            // labels are filled.
            if (content)
                shown = content(object, int(n));
            else if (n < cells.first || n > cells.last)
                continue;
            if (!shown.object) continue;
            at.cell = QPointF(c * cells.pitchX, r * cells.pitchY);
            visit(at, shown);
        }
}

// Once, or once per label of the chosen range when label cells are given. The
// picture does not depend on the position, so it is built once for all cells;
// a stand-in's is its own.
void PageRenderer::PaintObject(QPainter& dc, const CDesignObject& object,
                               const RenderParameters& params, bool rebuild) const {
    DrawnPicture scratch;
    DrawnPicture cellScratch;
    // With layoutScale set, the picture is taken at the raster scale, so the drawing follows that
    // layout and not the painter's scale.
    const double pictureScale = params.layoutScale.value_or(params.scale);
    const DrawnPicture* own = nullptr;  // the object's picture, built at its first label
    ForEachPlacement(object, params, [&](const ObjectPlacement& at, const CellObject& shown) {
        const DrawnPicture* drawn = nullptr;
        if (shown.object == &object) {
            // However many labels show the object, its picture is asked for, and rebuilt if
            // wanted, once per call.
            if (!own) own = &object.PictureAt(pictureScale, rebuild, &scratch);
            drawn = own;
        } else {
            drawn = &shown.object->PictureAt(pictureScale, rebuild || shown.fresh, &cellScratch);
        }
        if (params.layoutScale)
            shown.object->PaintDrawing(&dc, *drawn, at, *params.layoutScale);
        else
            shown.object->PaintAt(&dc, *drawn, at);
    });
}

QRect PageRenderer::PaintedRect(const CDesignObject& object, const RenderParameters& params) const {
    DrawnPicture scratch;
    DrawnPicture cellScratch;
    const DrawnPicture* own = nullptr;
    // Uniting a null rectangle with another gives the other, so an object shown in no label yields
    // an empty result.
    QRect painted;
    ForEachPlacement(object, params, [&](const ObjectPlacement& at, const CellObject& shown) {
        if (shown.object == &object) {
            if (!own) own = &object.PictureAt(params.scale, false, &scratch);
            painted |= object.PaintedRect(*own, at);
        } else {
            // A stand-in covers what its own picture covers (a filled address
            // is not the size of its fields).
            const DrawnPicture& picture =
                shown.object->PictureAt(params.scale, shown.fresh, &cellScratch);
            painted |= shown.object->PaintedRect(picture, at);
        }
    });
    return painted;
}

void PageRenderer::PaintItems(QPainter& dc, const RenderParameters& params, bool textures) const {
    const ItemPlacement at{params.scale, params.origin, params.itemsPrintMode};
    for (int i = 0; i < m_page.GetItemCount(); ++i) {
        const CLayoutItem* item = m_page.GetItem(i);
        // Each call handles one group: textures lie under the objects, the other items above them.
        if ((item->Kind() == CLayoutItem::kBkTexture) != textures) continue;
        item->Paint(&dc, at);
        // A print-mode paint leaves the hit rectangle of the last screen paint in place.
        if (!at.printMode) item->NoteShown(at);
    }
}

void PageRenderer::Paint(QPainter& dc, const RenderParameters& params) const {
    if (params.showTextures) PaintItems(dc, params, true);
    // These two modes rebuild every object's picture; RebuildOne does so just for the object at
    // params.index.
    const bool all = params.mode == DrawMode::RebuildAll || params.mode == DrawMode::Output;
    for (int i = 0; i < m_page.GetSize(); ++i) {
        const bool rebuild = all || (params.mode == DrawMode::RebuildOne && i == params.index);
        PaintObject(dc, *m_page.GetAt(i), params, rebuild);
    }
    if (params.showItems) PaintItems(dc, params, false);
}

void PageRenderer::CutLabels(QRegion* region, double scale, QPoint origin) const {
    const ItemPlacement at{scale, origin, false};
    for (int i = 0; i < m_page.GetItemCount(); ++i) m_page.GetItem(i)->CutFrom(region, at);
}

void PageRenderer::BlankOutside(QPainter& dc, const QRect& picture, double scale,
                                QPoint origin) const {
    // The region starts as the whole picture and loses the label shapes, so the fill whitens only
    // what is left. The save and restore keep this clip from limiting later drawing.
    QRegion outside(picture);
    CutLabels(&outside, scale, origin);
    dc.save();
    dc.setClipRegion(outside);
    dc.fillRect(picture, Qt::white);
    dc.restore();
}

QSize PageRenderer::OutputSize(const OutputRequest& request, RenderResult* failure) {
    const double outW = request.area.width(), outH = request.area.height();
    // An area of 210 x 297 mm at 300 dpi gives 2441.86 x 3453.49, which the casts at the end cut
    // to 2441 x 3453 pixels.
    const double wf = request.dpi * outW / 25.8, hf = request.dpi * outH / 25.8;
    QString why;
    auto status = RenderResult::Status::Rendered;
    // Written as a negation so that NaN counts as empty. The limits are tested on the doubles
    // because casting one that is out of int range is undefined.
    if (!(wf >= 1 && hf >= 1)) {
        why = QCoreApplication::translate("PageOutput", "the area (%1 x %2 mm) is empty at %3 dpi");
        status = RenderResult::Status::Empty;
    } else if (wf * hf > double(Bitmap::kMaxPixels) || wf > Bitmap::kMaxDimension ||
               hf > Bitmap::kMaxDimension) {
        why = QCoreApplication::translate(
            "PageOutput", "the area (%1 x %2 mm) is too large for one picture at %3 dpi");
        status = RenderResult::Status::TooLarge;
    }
    if (status != RenderResult::Status::Rendered) {
        if (failure) {
            failure->status = status;
            failure->reason = why.arg(outW, 0, 'f', 1).arg(outH, 0, 'f', 1).arg(request.dpi);
        }
        return {};
    }
    return QSize(static_cast<int>(wf), static_cast<int>(hf));
}

void PageRenderer::PaintOutput(QPainter& dc, const OutputRequest& request, double scale,
                               const QRect& picture, bool drawing) const {
    const QRectF area = request.area;
    RenderParameters params;
    // Setting layoutScale is what makes PaintObject call PaintDrawing in place of PaintAt.
    if (drawing) params.layoutScale = request.dpi / 25.8;
    params.scale = scale;
    // Brings the corner of the area to the painter's origin. This shift is in millimetres, while
    // the one for the items below is in whole painter units.
    params.shift = QPointF(-area.left(), -area.top());
    params.mode = DrawMode::Output;
    params.labels = request.labels;
    params.cellContent = request.cellContent;
    params.showTextures = m_page.GetShowTextures();
    params.showItems = false;
    params.itemsPrintMode = true;
    Paint(dc, params);

    // The items cut their labels out of the whole picture, shifted as the objects were.
    const QPoint shifted(static_cast<int>(std::lround(-area.left() * scale)),
                         static_cast<int>(std::lround(-area.top() * scale)));
    // If no item cuts labels out, the region stays whole and blanking would whiten the entire
    // picture, so a label sheet is required.
    const bool blank = m_page.HasAdjustmentItem() && !request.keepOutside;
    if (blank) BlankOutside(dc, picture, scale, shifted);
    if (request.linesOnTop) {
        if (blank) BlankOutside(dc, picture, scale, shifted);
        for (int i = 0; i < m_page.GetSize(); ++i) {
            const CDesignObject& object = *m_page.GetAt(i);
            // Line objects are painted again after the blanking, so their parts outside the labels
            // show once more.
            if (object.GetType() == CDesignObject::kLine) PaintObject(dc, object, params, true);
        }
    }
}

RenderResult PageRenderer::RenderOutput(const OutputRequest& request) const {
    RenderResult result;
    const QSize size = OutputSize(request, &result);
    // OutputSize has already put the status and reason into the result.
    if (size.isEmpty()) return result;
    const int w = size.width(), h = size.height();
    // Outputs of one size follow each other (prints at one quality): the canvas reuses memory.
    QImage target = CanvasPool::take(w, h, QImage::Format_RGB32);
    if (target.isNull()) {
        result.status = RenderResult::Status::OutOfMemory;
        result.reason =
            QCoreApplication::translate(
                "PageOutput", "there is not enough memory for a picture of %1 x %2 pixels")
                .arg(w)
                .arg(h);
        return result;
    }
    target.fill(Qt::white);
    // Cutting to whole pixels makes the two ratios differ slightly, and the smaller keeps the
    // whole area inside: 2441 / 210 = 11.624 is taken over 3453 / 297 = 11.626.
    const double scale = std::min(h / request.area.height(), w / request.area.width());
    QPainter dc(&target);
    PaintOutput(dc, request, scale, QRect(0, 0, w, h));
    // The painter must let go of the image before it is turned into a Bitmap.
    dc.end();
    // The picture records the resolution that matches its size on paper.
    const int dotsPerMetre = static_cast<int>(std::lround(request.dpi / 0.0258));
    // A request at 300 dpi is recorded as 300 / 0.0258, rounded to 11628 dots per metre.
    target.setDotsPerMeterX(dotsPerMetre);
    target.setDotsPerMeterY(dotsPerMetre);
    Bitmap out(target, 24);
    if (request.trim) out.autotrim(0);
    if (request.mirror) out.reverse();
    result.picture = std::move(out);
    return result;
}

Bitmap PageRenderer::RenderPreview() const {
    const double W = m_page.GetPageWidth(), H = m_page.GetPageHeight();
    // A page whose size is zero, negative or not finite keeps this single white pixel.
    int w = 1, h = 1;
    if (std::isfinite(W) && std::isfinite(H) && W > 0 && H > 0) {
        if (H >= W) {
            // The longer side gets 150 pixels and the shorter is cut to a whole number plus one,
            // so it cannot be 0: 210 x 297 gives 107 x 150.
            w = static_cast<int>(W * 150 / H) + 1;
            h = 150;
        } else {
            w = 150;
            h = static_cast<int>(H * 150 / W) + 1;
        }
    }
    QImage preview(w, h, QImage::Format_RGB32);
    preview.fill(Qt::white);
    // A page so narrow that one side comes to a single pixel is left white as well.
    if (w > 1 && h > 1) {
        RenderParameters params = RenderParameters::ForPage(m_page);
        // The view's scale and origin from ForPage are replaced, because the preview shows the
        // whole page from its corner whatever the view's zoom.
        params.scale = std::min(150 / W, 150 / H);
        params.origin = QPoint(0, 0);
        params.mode = DrawMode::RebuildAll;
        params.itemsPrintMode = true;
        QPainter dc(&preview);
        Paint(dc, params);
    }
    return Bitmap(preview, 24);
}

}  // namespace qv
