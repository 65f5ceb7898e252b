/*
 * Keeps a picture of the design page and serves painting, scrolling and input from it. A change
 * reaches the screen through SetDrawMode followed by Render or Refresh: Render first settles the
 * page rectangle and scale, which margins, drawing and coordinate conversion all read, then
 * redraws all or part of the bitmap and resets the mode. Scrolling and painting only copy the
 * result. Mouse and key events go to the editor first, if one is set and editing is enabled, and
 * otherwise to the view's own handling or the base class.
 */
#include "view/DesignView.h"

#include <cmath>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QWheelEvent>

#include "ComposerDocument.h"
#include "commands/CommandIds.h"
#include "model/DesignObject.h"
#include "model/PageRenderer.h"
#include "view/DesignViewEditor.h"
#include "view/PageGeometry.h"
#include "view/RulerBar.h"

namespace {

// Cuts towards zero, so 10.9 gives 10 and -0.5 gives 0.
int Trunc(double v) {
    return static_cast<int>(std::trunc(v));
}

}  // namespace

CDesignView::CDesignView(CComposerDocument& document, QWidget* parent)
    : QAbstractScrollArea(parent), m_document(document) {
    setObjectName(QStringLiteral("designview"));
    setAccessibleName(QCoreApplication::translate("CDesignView", "page"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // Moves must arrive without a pressed button too, or the position shown would change only
    // during a drag.
    viewport()->setMouseTracking(true);
    // Qt no longer clears the viewport before painting, so paintEvent has to cover each exposed
    // pixel itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(kBackground));
    viewport()->setPalette(pal);
    AddZoomCommand(cmd::ID_ZOOM_200, 2.0);
    AddZoomCommand(cmd::ID_ZOOM_150, 1.5);
    AddZoomCommand(cmd::ID_ZOOM_100, 1.0);
    AddZoomCommand(cmd::ID_ZOOM_75, 0.75);
    AddZoomCommand(cmd::ID_ZOOM_50, 0.5);
    AddZoomCommand(cmd::ID_ZOOM_ALL, PageGeometry::kZoomAll);
}

CDesignView::~CDesignView() = default;

void CDesignView::AddZoomCommand(int id, double zoom) {
    // The handler holds a plain pointer to this view and must not be called after the view is
    // gone.
    m_commands.Add(id, [this, zoom] { SetZoom(zoom); });
}

// Only stores the values; they count from the next render. Each axis falls back to the screen's
// resolution on its own.
void CDesignView::SetScreenDpi(int dpiX, int dpiY) {
    m_nDpiX = dpiX;
    m_nDpiY = dpiY;
}

void CDesignView::SetDrawMode(qv::DrawMode mode, int index) {
    m_nDrawMode = mode;
    m_nDrawIndex = index;
}

void CDesignView::SetZoom(double zoom) {
    m_dZoom = zoom;
    setFocus(Qt::OtherFocusReason);
    // Must precede Refresh, since Render uses up the mode. RebuildAll also makes RenderAll read
    // the printer's margins again.
    SetDrawMode(qv::DrawMode::RebuildAll);
    Refresh(true);
}

void CDesignView::OnInitialUpdate() {
    Render();
}

QRect CDesignView::GetPrintableRect() const {
    const double s = m_dScale;
    // left + width is used because QRect::right() is one less. With a page 100 pixels wide at 25,
    // margins of 5 mm and a scale of 4, the corners lie at x = 45 and 125 - 20 = 105, both
    // inclusive.
    const int right = m_rcPage.left() + m_rcPage.width();
    const int bottom = m_rcPage.top() + m_rcPage.height();
    return QRect(QPoint(m_rcPage.left() + Trunc(m_dMarginLeft * s),
                        m_rcPage.top() + Trunc(m_dMarginTop * s)),
                 QPoint(right - Trunc(m_dMarginRight * s), bottom - Trunc(m_dMarginBottom * s)));
}

void CDesignView::Render() {
    qv::CDesignPage& page = m_document.Page();
    const double W = page.GetPageWidth(), H = page.GetPageHeight();
    const int dpiX = m_nDpiX > 0 ? m_nDpiX : logicalDpiX();
    const int dpiY = m_nDpiY > 0 ? m_nDpiY : logicalDpiY();
    const QSize client = viewport()->size();
    const QSize px = PageGeometry::PagePixels(W, H, m_dZoom, dpiX, dpiY, client);
    const double scale = PageGeometry::Scale(px, W, H);
    const QSize bitmap(px.width() + 2 * kMargin, px.height() + 2 * kMargin);
    // One object changed on an unchanged page geometry: only the pixels it
    // covered and covers now are drawn again.
    const qv::CDesignObject* changed =
        m_nDrawMode == qv::DrawMode::RebuildOne ? page.GetAt(m_nDrawIndex) : nullptr;
    // The old bitmap is reusable only if its pixels still mean the same. A new size or scale would
    // make the stored rectangles wrong, and they do not fit a reversed bitmap, whether reversed
    // now or at the last render. The test must come before m_dScale is overwritten below. A null
    // object leads to a full render.
    const bool inPlace = changed && m_bMarginsRead && !m_bMirror && !m_bPageMirrored &&
                         m_bmpPage.size() == bitmap && scale == m_dScale;
    // Noted before UpdateScrollBars, which can show or hide a bar and so bring on a resizeEvent
    // that compares with this size.
    m_renderedViewport = client;
    m_rcPage = QRect(kMargin, kMargin, px.width(), px.height());
    m_dScale = scale;
    // The editing geometry: objects hit-test in this view's pixels.
    page.SetScale(m_dScale, kMargin, kMargin);
    if (inPlace)
        RenderChange(*changed);
    else
        RenderAll();
    // Reset only after drawing, because RenderAll and DesignParameters read the mode and index.
    m_nDrawMode = qv::DrawMode::Cached;
    m_nDrawIndex = -1;
    UpdateScrollBars();
    // Told last, when scale, bitmap and scroll ranges are all up to date.
    if (m_pEditor) m_pEditor->PageRendered();
}

// Relies on the page rectangle and scale that Render has just set, since the clip is computed from
// them.
qv::RenderParameters CDesignView::DesignParameters() const {
    qv::RenderParameters params = qv::RenderParameters::ForPage(m_document.Page());
    params.clip = GetPrintableRect();
    params.mode = m_nDrawMode;
    params.index = m_nDrawIndex;
    params.cellContent = m_cellContent;
    return params;
}

void CDesignView::RenderAll() {
    // The printer's margins are read (without a message) for a full render
    // only, not for every paint of a drag.
    if (!m_bMarginsRead || m_nDrawMode == qv::DrawMode::RebuildAll) {
        double l = 0, t = 0, r = 0, b = 0;
        m_bPrinter = m_document.Model().ReadPrinterMargins(&l, &t, &r, &b);
        // Set even when no printer answered, so that later renders in other modes do not ask
        // again.
        m_bMarginsRead = true;
        if (m_bPrinter) {
            m_dMarginLeft = l;
            m_dMarginTop = t;
            m_dMarginRight = r;
            m_dMarginBottom = b;
        }
    }
    const QSize size(m_rcPage.width() + 2 * kMargin, m_rcPage.height() + 2 * kMargin);
    // The bitmap is kept while size and format stay the same. A new one starts with undefined
    // pixels, which PaintPage's first fill covers.
    if (m_bmpPage.size() != size || m_bmpPage.format() != QImage::Format_RGB32)
        m_bmpPage = QImage(size, QImage::Format_RGB32);
    const qv::RenderParameters params = DesignParameters();
    QPainter dc(&m_bmpPage);
    PaintPage(dc, params);
    dc.end();
    // The painter must have ended before the image is flipped. With equal margins left and right,
    // the page keeps its place in the bitmap.
    if (m_bMirror) m_bmpPage.mirror(true, false);
    // SetMirror can change m_bMirror between renders, so the state of the bitmap itself is kept
    // separately.
    m_bPageMirrored = m_bMirror;
    // What each object covers, for the next change of one of them.
    const qv::CDesignPage& page = m_document.Page();
    const qv::PageRenderer renderer(page);
    // The keys are object addresses, so entries of objects that have left the page must not stay
    // behind.
    m_painted.clear();
    for (int i = 0; i < page.GetSize(); ++i) {
        const qv::CDesignObject* object = page.GetAt(i);
        m_painted[object] = renderer.PaintedRect(*object, params);
    }
}

// Redraws the union of the object's old and new rectangles: the old one to remove it there, the
// new one to show it. PaintPage draws every layer inside that area, so neighbours and background
// come back too.
void CDesignView::RenderChange(const qv::CDesignObject& object) {
    const qv::CDesignPage& page = m_document.Page();
    const qv::PageRenderer renderer(page);
    // The changed object's picture first, to know what it covers now.
    qv::DrawnPicture unused;
    object.PictureAt(m_dScale, true, &unused);
    qv::RenderParameters params = DesignParameters();
    // The picture was already requested above, so the page is painted in Cached mode instead of
    // RebuildOne.
    params.mode = qv::DrawMode::Cached;
    const QRect now = renderer.PaintedRect(object, params);
    const auto before = m_painted.find(&object);
    // An object without an entry counts as having covered nothing. A 50-pixel-wide object moved
    // from x = 100 to 130 gives a dirty area from 100, 80 pixels wide.
    const QRect dirty =
        (now | (before != m_painted.end() ? before->second : QRect())) & m_bmpPage.rect();
    // Stored before the early return, so the next change starts from the right place even when
    // nothing visible has to be drawn.
    m_painted[&object] = now;
    if (dirty.isEmpty()) return;
    QPainter dc(&m_bmpPage);
    dc.setClipRect(dirty);
    PaintPage(dc, params);
}

// Paints from back to front and relies on the painter's clip for partial redraws. The opaque fill
// comes first because the translucent wash-out must fall on fresh pixels.
void CDesignView::PaintPage(QPainter& dc, const qv::RenderParameters& params) {
    const qv::CDesignPage& page = m_document.Page();
    dc.fillRect(m_bmpPage.rect(), QColor::fromRgb(kBackground));
    // Paper, and the printable area when a printer says where it is.
    dc.fillRect(m_rcPage, Qt::white);
    const QRect printable = GetPrintableRect();
    if (m_bPrinter) {
        dc.setPen(QPen(QColor::fromRgb(kPrintableLine), 1));
        // drawPolyline does not close a figure, so the first corner is repeated at the end.
        const QPoint edge[] = {printable.topLeft(), printable.topRight(), printable.bottomRight(),
                               printable.bottomLeft(), printable.topLeft()};
        dc.drawPolyline(edge, 5);
    }
    // Border one pixel outside the page, and the shadow.
    const int L = m_rcPage.left(), T = m_rcPage.top();
    // R and B are the first column and row past the page. A page 200 wide at 25 has R = 225, and
    // its border runs from x = 24 to 226.
    const int R = L + m_rcPage.width(), B = T + m_rcPage.height();
    dc.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const QPoint border[] = {
        {L - 1, T - 1}, {R + 1, T - 1}, {R + 1, B + 1}, {L - 1, B + 1}, {L - 1, T - 2}};
    dc.drawPolyline(border, 5);
    const QPoint shadow[] = {{L + 2, B + 3}, {R + 3, B + 3}, {R + 3, T + 1}};
    dc.drawPolyline(shadow, 3);
    // The design, cut to the printable area.
    const qv::PageRenderer renderer(page);
    renderer.Paint(dc, params);
    // A label sheet is washed out outside its labels.
    if (page.HasAdjustmentItem()) {
        // Starting from the printable area leaves the paper outside the printer's margins
        // unwashed.
        QRegion outside(printable);
        renderer.CutLabels(&outside, m_dScale, QPoint(kMargin, kMargin));
        dc.save();
        // In a partial redraw the painter already has a clip, and replacing it would wash
        // untouched pixels again: black becomes about 179 after one pass and about 232 after two.
        dc.setClipRegion(outside, dc.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        dc.setOpacity(0.7);
        dc.fillRect(m_bmpPage.rect(), Qt::white);
        dc.restore();
    }
}

void CDesignView::Refresh(bool repaint) {
    Render();
    if (repaint) viewport()->repaint();
    // Comes after Render because the ruler ranges depend on the new scale and scroll position.
    UpdateRulers();
}

void CDesignView::UpdateScrollBars() {
    const QSize vp = viewport()->size();
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    // A bitmap 1000 wide in a viewport of 800 scrolls from 0 to 200; one that fits gets the range
    // 0 to 0.
    h->setRange(0, std::max(0, m_bmpPage.width() - vp.width()));
    v->setRange(0, std::max(0, m_bmpPage.height() - vp.height()));
    // Desktop habits: a page is the visible part, a line a small fixed distance.
    h->setPageStep(std::max(1, vp.width()));
    v->setPageStep(std::max(1, vp.height()));
    h->setSingleStep(20);
    v->setSingleStep(20);
}

// A bitmap of 650 in a viewport of 800 is moved in by 75. Each axis is centred on its own, and an
// axis that has to scroll gets 0.
QPoint CDesignView::Offset() const {
    const QSize vp = viewport()->size();
    const int offX = vp.width() < m_bmpPage.width() ? 0 : (vp.width() - m_bmpPage.width()) / 2;
    const int offY = vp.height() < m_bmpPage.height() ? 0 : (vp.height() - m_bmpPage.height()) / 2;
    return {offX, offY};
}

QPoint CDesignView::Scroll() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

QRect CDesignView::GetDestRect() const {
    return QRect(Offset() - Scroll(), m_bmpPage.size());
}

// Undoes GetDestRect and takes off the margin. With an offset of 75 and no scroll, client x = 130
// is page pixel 30. Points off the page give negative or too large values, which callers have to
// check.
QPoint CDesignView::ClientToPagePixel(QPoint client) const {
    return client + Scroll() - Offset() - QPoint(kMargin, kMargin);
}

QPointF CDesignView::ClientToMillimetre(QPoint client) const {
    const QPoint p = ClientToPagePixel(client);
    // The scale is pixels per millimetre and must not be zero: page pixel 30 at scale 4 is 7.5 mm.
    return {p.x() / m_dScale, p.y() / m_dScale};
}

QPoint CDesignView::BitmapToClient(QPoint bitmap) const {
    return bitmap - Scroll() + Offset() - QPoint(1, 1);
}

QPoint CDesignView::MillimetreToClient(QPointF mm) const {
    return BitmapToClient(
        QPoint(kMargin + Trunc(mm.x() * m_dScale), kMargin + Trunc(mm.y() * m_dScale)));
}

// Either pointer may be null. The rulers get their range at the next UpdateRulers, not here.
void CDesignView::SetRulers(CRulerBar* horizontal, CRulerBar* vertical) {
    m_pRulerH = horizontal;
    m_pRulerV = vertical;
}

void CDesignView::UpdateRulers() {
    // Ranges may start below zero, since the grey margin counts too: with an offset of 75 and a
    // scale of 4, the left edge is at -25 mm.
    const QSize vp = viewport()->size();
    if (m_pRulerH)
        m_pRulerH->SetRange(ClientToMillimetre({0, 0}).x(), ClientToMillimetre({vp.width(), 0}).x(),
                            vp.width());
    if (m_pRulerV)
        m_pRulerV->SetRange(ClientToMillimetre({0, 0}).y(),
                            ClientToMillimetre({0, vp.height()}).y(), vp.height());
}

void CDesignView::paintEvent(QPaintEvent* event) {
    QPainter p(viewport());
    const QRect dest = GetDestRect();
    const QRect exposed = event->rect();
    // The bands around the bitmap, then the exposed part of the bitmap at 1:1.
    QRegion bands(exposed);
    bands -= dest;
    for (const QRect& band : bands) p.fillRect(band, QColor::fromRgb(kBackground));
    // Subtracting the bitmap's client position gives the source pixels: client x = 300 with the
    // bitmap at 75 copies from column 225.
    const QRect shown = exposed & dest;
    if (!shown.isEmpty())
        p.drawImage(shown.topLeft(), m_bmpPage, shown.translated(-dest.topLeft()));
    // Drawn with the viewport's painter on top of the copy, so the overlay leaves the page bitmap
    // unchanged.
    if (m_pEditor) m_pEditor->PaintOverlay(p);
}

void CDesignView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // "all" fits the page to the viewport: render again only when its size changed.
    if (m_dZoom == PageGeometry::kZoomAll && viewport()->size() != m_renderedViewport) {
        SetDrawMode(qv::DrawMode::RebuildAll);
        Render();
    } else {
        UpdateScrollBars();
    }
    UpdateRulers();
}

// GetDestRect reads the scroll bars at paint time, so a repaint is all that is needed to move the
// page.
void CDesignView::scrollContentsBy(int, int) {
    viewport()->update();
    UpdateRulers();
}

void CDesignView::wheelEvent(QWheelEvent* event) {
    // The wheel scrolls, never moves the selection; Ctrl turns it sideways.
    const QPoint delta = event->angleDelta();
    // Holds the raw angle, where 120 is one step of a usual wheel, not a count of steps.
    const int notches = (delta.y() != 0 ? delta.y() : delta.x());
    const bool sideways = (event->modifiers() & Qt::ControlModifier) || delta.y() == 0;
    QScrollBar* bar = sideways ? horizontalScrollBar() : verticalScrollBar();
    const int lines = QApplication::wheelScrollLines();
    // With 3 lines per step, one step towards the user (-120) adds 60. Dividing last keeps part
    // steps: an angle of 15 still moves the bar by 7.
    bar->setValue(bar->value() - notches * lines * bar->singleStep() / 120);
    event->accept();
}

void CDesignView::mousePressEvent(QMouseEvent* event) {
    // Focus is taken before the editor sees the press, so keys reach the view even when the editor
    // uses up the event.
    setFocus(Qt::MouseFocusReason);
    if (m_pEditor && m_bEditEnabled && m_pEditor->MousePress(event)) return;
    QAbstractScrollArea::mousePressEvent(event);
}

void CDesignView::mouseMoveEvent(QMouseEvent* event) {
    if (m_bEditEnabled) {
        // The position is shown before the editor gets the move, so it also follows a drag that
        // the editor handles.
        const QPointF mm = ClientToMillimetre(event->position().toPoint());
        const qv::CDesignPage& page = m_document.Page();
        // Off the page there is no position to show.
        if (mm.x() >= 0 && mm.y() >= 0 && mm.x() <= page.GetPageWidth() &&
            mm.y() <= page.GetPageHeight())
            ShowPointer(mm);
        else
            ShowPointer(std::nullopt);
        if (m_pEditor && m_pEditor->MouseMove(event)) return;
    }
    QAbstractScrollArea::mouseMoveEvent(event);
}

void CDesignView::mouseReleaseEvent(QMouseEvent* event) {
    if (m_pEditor && m_bEditEnabled && m_pEditor->MouseRelease(event)) return;
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void CDesignView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (m_pEditor && m_bEditEnabled && m_pEditor->MouseDoubleClick(event)) return;
    QAbstractScrollArea::mouseDoubleClickEvent(event);
}

void CDesignView::keyPressEvent(QKeyEvent* event) {
    // A key the editor declines falls through to the scrolling below.
    if (m_pEditor && m_bEditEnabled && m_pEditor->KeyPress(event)) return;
    // Without the editing code's use for them, the keys scroll as in any viewer.
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    switch (event->key()) {
        case Qt::Key_Left:
            h->triggerAction(QAbstractSlider::SliderSingleStepSub);
            break;
        case Qt::Key_Right:
            h->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            break;
        case Qt::Key_Up:
            v->triggerAction(QAbstractSlider::SliderSingleStepSub);
            break;
        case Qt::Key_Down:
            v->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            break;
        case Qt::Key_PageUp:
            v->triggerAction(QAbstractSlider::SliderPageStepSub);
            break;
        case Qt::Key_PageDown:
            v->triggerAction(QAbstractSlider::SliderPageStepAdd);
            break;
        case Qt::Key_Home:
            v->triggerAction(QAbstractSlider::SliderToMinimum);
            break;
        case Qt::Key_End:
            v->triggerAction(QAbstractSlider::SliderToMaximum);
            break;
        default:
            // Returns before accept(), leaving the base class to decide about keys not used here.
            QAbstractScrollArea::keyPressEvent(event);
            return;
    }
    event->accept();
}

bool CDesignView::focusNextPrevChild(bool next) {
    // Returning false makes Qt deliver Tab to keyPressEvent, where the editor gets it.
    if (m_pEditor && m_bEditEnabled && m_pEditor->HasSelection()) return false;
    return QAbstractScrollArea::focusNextPrevChild(next);
}

void CDesignView::leaveEvent(QEvent* event) {
    ShowPointer(std::nullopt);
    QAbstractScrollArea::leaveEvent(event);
}

void CDesignView::SetEditEnabled(bool enabled) {
    // The editor stays attached: it still paints its overlay and hears of renders, but gets no
    // input.
    m_bEditEnabled = enabled;
    if (!enabled) ShowPointer(std::nullopt);  // the position is no longer followed
}

void CDesignView::ShowPointer(std::optional<QPointF> mm) {
    // The status sink and both rulers are optional. An empty text clears the status display.
    if (m_status) m_status(mm ? PageGeometry::StatusText(mm->x(), mm->y()) : QString());
    if (m_pRulerH) m_pRulerH->SetMarker(mm ? std::optional<double>(mm->x()) : std::nullopt);
    if (m_pRulerV) m_pRulerV->SetMarker(mm ? std::optional<double>(mm->y()) : std::nullopt);
}
