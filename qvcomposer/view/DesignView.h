#pragma once

#include <functional>
#include <optional>
#include <unordered_map>

#include <QAbstractScrollArea>
#include <QImage>

#include "commands/CommandMap.h"
#include "model/DesignPage.h"
#include "model/RenderParameters.h"

class CComposerDocument;
class QPainter;
class CDesignViewEditor;
class CRulerBar;

// The page view of wizard steps 3-6. It renders the document's design page
// once into the page bitmap (paper, printable-area line, border and shadow,
// the design, the sheet washed out outside the labels) with a 25-pixel grey
// margin, and paints by copying that bitmap; it re-renders only when asked
// (Refresh) or, at zoom "all", when the viewport changes size. When one object
// changed (DrawMode::RebuildOne) at the same geometry, only the pixels that
// object covered and covers now are drawn again.
//
// Client coordinates are the viewport's pixels; bitmap pixels count from the
// page bitmap's corner (the page starts at 25, 25); a design position x mm
// lies at bitmap pixel 25 + x * GetScale().
class CDesignView final : public QAbstractScrollArea {
public:
    static constexpr int kMargin = 25;
    static constexpr QRgb kBackground = 0xFFC7C5C6;  // 0xC6C5C7 as 0x00BBGGRR
    static constexpr QRgb kPrintableLine = 0xFFC0C0C0;

    explicit CDesignView(CComposerDocument& document, QWidget* parent = nullptr);
    ~CDesignView() override;

    CComposerDocument& GetDocument() const { return m_document; }
    // The view's stop on the command route (zoom commands and the editing commands).
    CCommandMap& Commands() { return m_commands; }

    // Rebuilds the page bitmap (and reverses it when mirrored), or only the
    // changed object's part of it.
    void Render();
    // Render; then repaints at once when asked and updates the rulers.
    void Refresh(bool repaint = true);
    // The view's first render: nothing selected, then Render.
    void OnInitialUpdate();

    // How the next render draws the objects; back to Cached after it.
    void SetDrawMode(qv::DrawMode mode, int index = -1);
    qv::DrawMode GetDrawMode() const { return m_nDrawMode; }
    // 2.0, 1.5, 1.0, 0.75, 0.5 or -1 ("all"); renders afresh with the keyboard focus.
    void SetZoom(double zoom);
    double GetZoom() const { return m_dZoom; }
    double GetScale() const { return m_dScale; }
    void SetMirror(bool mirror) { m_bMirror = mirror; }
    bool GetMirror() const { return m_bMirror; }
    // Editing off also clears the pointer position shown.
    void SetEditEnabled(bool enabled);
    bool IsEditEnabled() const { return m_bEditEnabled; }
    // The screen resolution the page is measured with; 0: the screen's own.
    void SetScreenDpi(int dpiX, int dpiY);

    const QImage& GetPageBitmap() const { return m_bmpPage; }
    // The page inside the page bitmap.
    QRect GetPageRect() const { return m_rcPage; }
    // Where the page bitmap lies in the client area (scrolled).
    QRect GetDestRect() const;
    // The printable area inside the page bitmap (the whole page without a printer).
    QRect GetPrintableRect() const;

    // --- coordinates
    // Client point to pixels from the page's top-left corner.
    QPoint ClientToPagePixel(QPoint client) const;
    QPointF ClientToMillimetre(QPoint client) const;
    // Bitmap pixel to client point, one pixel up and left of the plain sum.
    QPoint BitmapToClient(QPoint bitmap) const;
    // Millimetres on the page to the client point of their bitmap pixel (the
    // inverse of ClientToMillimetre, up to the pixel).
    QPoint MillimetreToClient(QPointF mm) const;

    // --- what the frame and the editing code hang on the view
    void SetRulers(CRulerBar* horizontal, CRulerBar* vertical);
    void SetStatusSink(std::function<void(const QString&)> sink) { m_status = std::move(sink); }
    void SetEditor(CDesignViewEditor* editor) { m_pEditor = editor; }
    // What each label shows while address labels are on (empty: the page as
    // it is); takes effect at the next render.
    void SetCellContent(qv::CellContent content) { m_cellContent = std::move(content); }
    const qv::CellContent& GetCellContent() const { return m_cellContent; }
    CDesignViewEditor* GetEditor() const { return m_pEditor; }
    // Both rulers show the millimetres of the client area's edges.
    void UpdateRulers();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // With an object selected, Tab and Shift+Tab go to the editing code (next
    // object) instead of moving the keyboard focus.
    bool focusNextPrevChild(bool next) override;

private:
    // The whole page bitmap, and what each object covers in it.
    void RenderAll();
    // The pixels `object` covered at the last render and covers now.
    void RenderChange(const qv::CDesignObject& object);
    // Background, paper, printable line, border, design and wash-out, within
    // the painter's clip.
    void PaintPage(QPainter& dc, const qv::RenderParameters& params);
    qv::RenderParameters DesignParameters() const;
    QPoint Offset() const;  // centring offset of the bitmap in the client area
    QPoint Scroll() const;
    void UpdateScrollBars();
    void AddZoomCommand(int id, double zoom);
    // The pointer's position in millimetres in the zoom bar and on the rulers;
    // nullopt clears them.
    void ShowPointer(std::optional<QPointF> mm);

    CComposerDocument& m_document;
    CCommandMap m_commands;
    QImage m_bmpPage;
    double m_dZoom = 1.0;
    double m_dScale = 1.0;
    QRect m_rcPage;
    qv::DrawMode m_nDrawMode = qv::DrawMode::Cached;
    int m_nDrawIndex = -1;
    bool m_bMirror = false;
    bool m_bPageMirrored = false;  // the page bitmap was reversed when rendered
    // What each object covered at the last render, in page-bitmap pixels.
    std::unordered_map<const qv::CDesignObject*, QRect> m_painted;
    qv::CellContent m_cellContent;
    bool m_bEditEnabled = true;
    double m_dMarginLeft = 0, m_dMarginTop = 0, m_dMarginRight = 0, m_dMarginBottom = 0;
    bool m_bPrinter = false;      // the margins are a printer's
    bool m_bMarginsRead = false;  // read at least once
    int m_nDpiX = 0, m_nDpiY = 0;
    QSize m_renderedViewport;                // the viewport size of the last "all" render
    CRulerBar* m_pRulerH = nullptr;          // not owned
    CRulerBar* m_pRulerV = nullptr;          // not owned
    CDesignViewEditor* m_pEditor = nullptr;  // not owned
    std::function<void(const QString&)> m_status;
};
