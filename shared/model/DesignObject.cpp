#include "model/DesignObject.h"

#include <cmath>

#include <QPainter>
#include <QTransform>

#include "model/DesignCalendar.h"
#include "model/DesignImage.h"
#include "model/DesignLine.h"
#include "model/DesignText.h"
#include "model/PixelMath.h"
#include "model/TemplateCodes.h"
#include "model/TemplateStream.h"

namespace qv {

CDesignObject::~CDesignObject() = default;

std::unique_ptr<CDesignObject> CDesignObject::Create(std::int32_t tag) {
    switch (tag) {
        case kText:
            return std::make_unique<CDesignText>();
        case kImage:
            return std::make_unique<CDesignImage>();
        case kCalendar:
            return std::make_unique<CDesignCalendar>();
        case kLine:
            return std::make_unique<CDesignLine>();
        default:
            return nullptr;
    }
}

bool CDesignObject::WriteCommon(TemplateStream& f) const {
    return f.writeInt32(m_nType) && f.writeDouble(m_dAngle) && f.writeDouble(m_dHeight) &&
           f.writeDouble(m_dX) && f.writeDouble(m_dY) && f.writeInt32(m_nMirror) &&
           f.writeInt32(m_nOpaque) && f.writeInt32(m_nReserved) &&
           f.writeInt32(static_cast<std::int32_t>(m_crColor)) &&
           f.writeByte(static_cast<std::uint8_t>(m_bShadow & 0xFF));
}

bool CDesignObject::ReadCommon(TemplateStream& f) {
    std::int32_t color = 0;
    std::uint8_t shadow = 0;
    if (!(f.readDouble(&m_dAngle) && f.readDouble(&m_dHeight) && f.readDouble(&m_dX) &&
          f.readDouble(&m_dY) && f.readInt32(&m_nMirror) && f.readInt32(&m_nOpaque) &&
          f.readInt32(&m_nReserved) && f.readInt32(&color) && f.readByte(&shadow)))
        return false;
    m_crColor = static_cast<ColorRef>(color);
    m_bShadow = shadow;
    return true;
}

int CDesignObject::Read(TemplateStream& file) {
    return ReadCommon(file) ? TemplateCode::kOk : TemplateCode::kWriteFailed;
}

int CDesignObject::Write(TemplateStream& file) const {
    return WriteCommon(file) ? TemplateCode::kOk : TemplateCode::kWriteFailed;
}

void CDesignObject::SetPosition(double x, double y) {
    m_dX = x;
    m_dY = y;
}

void CDesignObject::SetScale(double scale, int originX, int originY) {
    m_dScale = scale;
    m_ptOrigin = QPoint(originX, originY);
}

double CDesignObject::GetWidthMm() const {
    return m_dScale > 0 ? m_shown.width() / m_dScale : 0.0;
}
double CDesignObject::GetHeightMm() const {
    return m_dScale > 0 ? m_shown.height() / m_dScale : 0.0;
}

bool CDesignObject::HitTest(int x, int y) const {
    const QPoint p = QPoint(x, y) - m_ptPixel;
    if (m_shown.isNull() || !m_shown.rect().contains(p)) return false;
    return qAlpha(m_shown.pixel(p)) != 0;
}

void CDesignObject::ClearDrawn() {
    m_shown = QImage();
    m_unrotatedSize = QSize();
    m_shownMirror = -1;
}

void CDesignObject::BuildDrawn(const QImage& unrotated, bool resample) {
    m_unrotatedSize = unrotated.size();
    m_shownMirror = m_nMirror;
    m_shownAngle = m_dAngle;
    if (unrotated.isNull()) {
        m_shown = QImage();
        return;
    }
    // Key out first: rotation fills its new corners with the key colour too.
    QImage img = unrotated.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = RgbFromColorRef(kKeyColor);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            line[x] = (line[x] | 0xFF000000u) == key ? 0u : (line[x] | 0xFF000000u);
    }
    if (m_nMirror & 3) img = img.mirrored((m_nMirror & 1) != 0, (m_nMirror & 2) != 0);
    // The angle in whole hundredths of a degree, clockwise.
    const double hundredths = std::floor(m_dAngle * 100.0);
    const double degrees = std::fmod(hundredths, 36000.0) / 100.0;
    if (m_dAngle != 0.0 && degrees != 0.0) {
        QTransform t;
        t.rotate(degrees);
        QImage rotated =
            img.transformed(t, resample ? Qt::SmoothTransformation : Qt::FastTransformation)
                .convertToFormat(QImage::Format_ARGB32);
        // Every pixel is either painted or left out: no half-covered edges.
        for (int y = 0; y < rotated.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(rotated.scanLine(y));
            for (int x = 0; x < rotated.width(); ++x)
                line[x] = qAlpha(line[x]) < 128 ? 0u : (line[x] | 0xFF000000u);
        }
        img = std::move(rotated);
    }
    m_shown = std::move(img);
}

void CDesignObject::Place() {
    const int uw = m_unrotatedSize.width(), uh = m_unrotatedSize.height();
    const int rw = m_shown.width(), rh = m_shown.height();
    m_ptCentring = QPoint(uw / 2 - rw / 2, uh / 2 - rh / 2);
    m_ptPixel = QPoint(TruncPx(m_dX * m_dScale + m_ptOrigin.x() + m_ptCentring.x()),
                       TruncPx(m_dY * m_dScale + m_ptOrigin.y() + m_ptCentring.y()));
    m_rcPixel = QRect(m_ptPixel - m_ptCentring, QSize(uw, uh));
    m_rcDrawn = QRect(m_ptPixel, QSize(rw, rh));
}

void CDesignObject::PaintDrawn(QPainter* dc) const {
    if (m_shown.isNull()) return;
    dc->save();
    if (m_clip) dc->setClipRect(*m_clip, dc->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    dc->drawImage(m_ptPixel, m_shown);
    dc->restore();
}

QImage TrimBorders(const QImage& picture, QRgb rgb) {
    if (picture.isNull()) return {};
    const QImage img = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb want = rgb | 0xFF000000u;
    const int w = img.width(), h = img.height();
    auto rowBlank = [&](int y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if ((line[x] | 0xFF000000u) != want) return false;
        return true;
    };
    int top = 0, bottom = h - 1;
    while (top <= bottom && rowBlank(top)) ++top;
    if (top > bottom) return {};
    while (rowBlank(bottom)) --bottom;
    int left = w, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if ((line[x] | 0xFF000000u) != want) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    }
    return picture.copy(QRect(QPoint(left, top), QPoint(right, bottom)));
}

}  // namespace qv
