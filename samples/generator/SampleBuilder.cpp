/*
 * Turns one parsed sample into a file on disk and keeps a picture of how it looks. build() makes
 * the folder, then either saves the painted background as a JPEG or assembles a design page from
 * background, photos and texts, saves it and renders it. Both ways leave the result in m_look,
 * which can then be passed to thumbnail(). Painting goes through PaintStepOn, and its error text
 * travels back up to fail(), which adds the sample's file and script line.
 */
#include "SampleBuilder.h"

#include <cmath>

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include "Painters.h"
#include "imaging/Bitmap.h"
#include "imaging/Color.h"
#include "model/DesignImage.h"
#include "model/DesignPage.h"
#include "model/DesignText.h"
#include "model/PageRenderer.h"

namespace qvsamples {

namespace {

// The catalogue's background (0x00C6C5C7 as a Windows colour value).
const QColor kCatalogueGrey(0xC7, 0xC5, 0xC6);

// Red goes into the lowest byte and blue into the third, the reverse of QRgb: #FF8000 becomes
// 0x000080FF.
qv::COLORREF ToColorRef(const QColor& c) {
    return qv::COLORREF(c.red()) | qv::COLORREF(c.green()) << 8 | qv::COLORREF(c.blue()) << 16;
}

// A drawn scene as a photo print: the scene inside a white border.
QImage PhotoPicture(const PhotoSpec& photo, double pxPerMm, QString* error) {
    // At 7 pixels per millimetre a 60 x 40 mm photo becomes 420 x 280 pixels. The default border
    // of 2.5 mm is then 17.5 pixels, which leaves the scene an area of 2.5,2.5,55,35 in
    // millimetres.
    const QSize size(int(std::lround(photo.area.width() * pxPerMm)),
                     int(std::lround(photo.area.height() * pxPerMm)));
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    const double border = photo.params.number(QStringLiteral("border"), 2.5) * pxPerMm;
    const QRectF inner =
        QRectF(QPointF(0, 0), QSizeF(size)).adjusted(border, border, -border, -border);
    // Everything but the placement and the border goes to the scene's painter.
    QMap<QString, QString> values = photo.values;
    // Left in, these keys would be reported by PaintStepOn as unknown unless the scene's painter
    // happened to read them. "area" is put back below with the inner rectangle, since the photo's
    // own area is its place on the page. The angle is applied by buildDesign when it places the
    // picture.
    for (const char* own : {"area", "angle", "border", "frame"})
        values.remove(QString::fromLatin1(own));
    const QRectF mm(inner.left() / pxPerMm, inner.top() / pxPerMm, inner.width() / pxPerMm,
                    inner.height() / pxPerMm);
    values.insert(
        QStringLiteral("area"),
        QStringLiteral("%1,%2,%3,%4").arg(mm.x()).arg(mm.y()).arg(mm.width()).arg(mm.height()));
    const PaintStep scene{photo.scene, Params(values)};
    // A null image tells the caller that painting failed; the reason is already in error.
    if (!PaintStepOn(p, QRectF(QPointF(0, 0), QSizeF(size)), pxPerMm, scene, error)) return {};
    if (photo.params.has(QStringLiteral("frame"))) {
        // A frame value that is no valid colour still draws a frame, in light grey.
        p.setPen(QPen(photo.params.color(QStringLiteral("frame"), QColor(0xDDDDDD)), 1));
        p.setBrush(Qt::NoBrush);
        // The half-pixel inset centres the one-pixel pen on the outermost pixels, so the line is
        // not cut in half by the picture's edge.
        p.drawRect(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    p.end();
    return picture;
}

}  // namespace

// Expects 32-bit pixels, because rows are read as QRgb. The top byte is masked out of the
// comparison, and only exact matches change.
void SampleBuilder::clearKeyColor(QImage* picture) {
    const QRgb key = qv::toQRgb(qv::kObjectKeyColor);
    for (int y = 0; y < picture->height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture->scanLine(y));
        for (int x = 0; x < picture->width(); ++x)
            if ((row[x] & 0xFFFFFF) == (key & 0xFFFFFF)) row[x] = qRgb(255, 255, 255);
    }
}

// out is written only on success; after a failed step it keeps what it had.
bool SampleBuilder::paintBackground(const SampleSpec& sample, QImage* out, QString* error) {
    const QSize size(int(std::lround(sample.widthMm * sample.pxPerMm)),
                     int(std::lround(sample.heightMm * sample.pxPerMm)));
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    for (const PaintStep& step : sample.background)
        if (!PaintStepOn(p, QRectF(QPointF(0, 0), QSizeF(size)), sample.pxPerMm, step, error))
            return false;
    // Painting must be finished before clearKeyColor works on the pixels directly. Clearing comes
    // last because blending and smoothing can produce the key colour too.
    p.end();
    clearKeyColor(&picture);
    *out = picture;
    return true;
}

// The six extra pixels leave room for the shadow. A square look scales to 138 x 138 in a 144 x 144
// thumbnail; the paper ends at 139 and the furthest shadow layer, moved by 3.4, at 142.4.
QImage SampleBuilder::thumbnail(const QImage& look, bool disc) {
    const QImage scaled = look.scaled(kThumbWidth - 6, kThumbHeight - 6, Qt::KeepAspectRatio,
                                      Qt::SmoothTransformation);
    QImage thumb(scaled.width() + 6, scaled.height() + 6, QImage::Format_RGB32);
    thumb.fill(kCatalogueGrey);
    QPainter p(&thumb);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF paper(1, 1, scaled.width(), scaled.height());
    QPainterPath shape;
    if (disc) {
        shape.addEllipse(paper);
        QPainterPath hole;
        hole.addEllipse(paper.center(), paper.width() * 0.09, paper.width() * 0.09);
        shape = shape.subtracted(hole);
    } else {
        shape.addRect(paper);
    }
    // A soft shadow, offset down and right.
    for (int i = 4; i >= 1; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 18));
        p.drawPath(shape.translated(1 + i * 0.6, 1 + i * 0.6));
    }
    p.setClipPath(shape);
    p.drawImage(paper.topLeft(), scaled);
    // With the clip still on, the outer half of the outline would be lost.
    p.setClipping(false);
    p.setPen(QPen(QColor(0, 0, 0, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    p.end();
    return thumb;
}

// Returns false so that callers can set the message and leave in one statement. Success does not
// clear m_error, so it has a meaning only after a failed build.
bool SampleBuilder::fail(const SampleSpec& sample, const QString& text) {
    m_error = QStringLiteral("%1 (line %2): %3").arg(sample.file).arg(sample.line).arg(text);
    return false;
}

bool SampleBuilder::build(const SampleSpec& sample) {
    const QString path = QDir(m_templateFolder).filePath(sample.file);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return fail(sample, QStringLiteral("cannot make its folder"));
    return sample.kind == SampleSpec::Kind::Design ? buildDesign(sample, path)
                                                   : buildPicture(sample, path);
}

bool SampleBuilder::buildPicture(const SampleSpec& sample, const QString& path) {
    QImage picture;
    QString error;
    if (!paintBackground(sample, &picture, &error)) return fail(sample, error);
    // Taken before the turn, so that the thumbnail shows the picture upright while the file holds
    // the turned one.
    m_look = picture;
    if (sample.turn != 0)
        picture = picture.transformed(QTransform().rotate(sample.turn), Qt::SmoothTransformation);
    if (!picture.save(path, "JPG", 92))
        return fail(sample, QStringLiteral("cannot write %1").arg(path));
    return true;
}

bool SampleBuilder::buildDesign(const SampleSpec& sample, const QString& path) {
    qv::CDesignPage page;
    page.SetPageSize(sample.widthMm, sample.heightMm);
    QString error;
    if (!sample.background.empty()) {
        QImage background;
        if (!paintBackground(sample, &background, &error)) return fail(sample, error);
        page.AddImage(qv::Bitmap(background, 24), 0.0, 0.0, 0.0, sample.heightMm, 0, 0);
    }
    for (const PhotoSpec& photo : sample.photos) {
        // Photos are drawn with 1.4 times the background's pixel density: 5 pixels per millimetre
        // become 7.
        QImage picture = PhotoPicture(photo, sample.pxPerMm * 1.4, &error);
        if (picture.isNull()) return fail(sample, error);
        clearKeyColor(&picture);
        page.AddImage(qv::Bitmap(picture, 24), photo.area.x(), photo.area.y(), photo.angle,
                      photo.area.height(), 0, 0);
    }
    for (const TextSpec& spec : sample.texts) {
        auto text = std::make_unique<qv::CDesignText>();
        // A script text sits on one line, so a bar stands for the line break: "One|Two" gives two
        // lines.
        text->SetText(QString(spec.text).replace(u'|', QStringLiteral("\r\n")));
        text->SetFont(spec.font);
        text->SetBold(spec.bold);
        text->SetItalic(spec.italic);
        text->SetUnderline(spec.underline);
        text->SetLineSpacing(spec.lineSpacing);
        text->SetAlign(spec.anchor == u'c'   ? qv::CDesignText::kCentre
                       : spec.anchor == u'r' ? qv::CDesignText::kRight
                                             : qv::CDesignText::kLeft);
        text->SetColor(ToColorRef(spec.color));
        text->SetAngle(spec.angle);
        // The size is that of one line of type, whatever the number of lines.
        text->qv::CDesignObject::SetHeight(spec.sizeMm);
        // Measure the block at print scale to place it by its anchor.
        QImage scratch(8, 8, QImage::Format_RGB32);
        // The tiny picture only gives Draw a painter to work with; what lands on it is thrown
        // away.
        QPainter measure(&scratch);
        text->SetScale(12.0, 0, 0);
        text->SetPosition(0, 0);
        text->Draw(&measure, true);
        measure.end();
        const double width = text->GetBlockWidthMm();
        if (width <= 0)
            return fail(
                sample,
                QStringLiteral("the text '%1' draws nothing in font %2").arg(spec.text, spec.font));
        // SetPosition gets the left edge, so the anchor is converted first. With spec.x = 100 and
        // a block 40 mm wide, 'c' gives 80, 'r' gives 60 and 'l' stays at 100.
        const double x = spec.anchor == u'c'   ? spec.x - width / 2
                         : spec.anchor == u'r' ? spec.x - width
                                               : spec.x;
        text->SetPosition(x, spec.y);
        page.Add(std::move(text));
    }
    const int code = page.Save(path);
    if (code != 0)
        return fail(sample, QStringLiteral("saving failed: %1").arg(page.GetLastError()));

    // What the template looks like, at about three times the thumbnail's size.
    page.SetOutputRect(0, 0, sample.widthMm, sample.heightMm);
    const int dpi =
        int(std::ceil(kThumbHeight * 3 * 25.8 / std::max(sample.widthMm, sample.heightMm)));
    qv::OutputRequest request = qv::OutputRequest::ForPage(page, dpi);
    request.keepOutside = true;
    const qv::RenderResult rendered = qv::PageRenderer(page).RenderOutput(request);
    // The template is already on disk here; a failed rendering returns false but leaves that file
    // in place.
    if (!rendered.ok())
        return fail(sample, QStringLiteral("cannot render it: %1").arg(rendered.reason));
    m_look = rendered.picture.image().convertToFormat(QImage::Format_RGB32);
    return true;
}

}  // namespace qvsamples
