/*
 * Shows a reduced picture of a chosen file without blocking the window. Request() draws a ticket
 * from a counter and hands the decoding to a worker thread; the result is queued back to the
 * application's thread, where Deliver() stores it for paintEvent(). Each new request, Clear() and
 * the destructor raise the counter, which makes older work worthless.
 */
#include "PreviewBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QThreadPool>

#include "imaging/Bitmap.h"
#include "imaging/ImageFile.h"

namespace {

// One decoding thread for every preview box: only the newest request counts.
QThreadPool& DecodePool() {
    // The pool belongs to the application object, so that object must exist before the first
    // request.
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool(QCoreApplication::instance());
        p->setMaxThreadCount(1);
        return p;
    }();
    return *pool;
}

// a × b ÷ c rounded, as MulDiv does; 0 for c = 0.
int MulDiv(int a, int b, int c) {
    if (c == 0) return 0;
    // The product is formed in 64 bits so it cannot overflow. Half the divisor is added away from
    // zero: 7 × 1 ÷ 2 gives (7 + 1) / 2 = 4.
    const long long p = (long long)a * b;
    const long long half = (c > 0 ? c : -c) / 2;
    return int(((p < 0) != (c < 0) ? p - half : p + half) / c);
}

}  // namespace

CPreviewBox::CPreviewBox(QWidget* parent)
    : QFrame(parent), m_pLatest(std::make_shared<std::atomic<quint64>>(0)) {
    setObjectName(QStringLiteral("control1022"));
    setAccessibleName(QCoreApplication::translate("CPreviewBox", "preview"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setMinimumSize(120, 120);
}

CPreviewBox::~CPreviewBox() {
    ++*m_pLatest;  // pending tasks skip their work
}

// Fits the picture into the box with a margin of about one pixel, enlarging small ones. A 200 ×
// 100 picture in a 120 × 120 box takes the first branch: left 1, right 119, top (120 - 59) / 2 =
// 30, bottom 90.
QRect CPreviewBox::FitRect(QSize box, QSize picture) {
    const int bw = box.width(), bh = box.height(), w = picture.width(), h = picture.height();
    if (w <= 0 || h <= 0 || bw <= 2 || bh <= 2) return {};
    int left, top, right, bottom;
    if (MulDiv(bw - 1, h, w) < bh) {
        left = 1;
        right = bw - 1;
        top = (bh - MulDiv(bw - 2, h, w)) / 2;
        bottom = bh - top;
    } else {
        top = 1;
        bottom = bh - 1;
        left = (bw - MulDiv(bh - 2, w, h) - 2) / 2;
        right = bw - left - 2;
    }
    // QRect's second corner is inclusive, hence the - 1 on both edges.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QImage CPreviewBox::Decode(const QString& path, QSize box) {
    if (box.isEmpty()) return {};
    QImageReader reader(path);
    if (reader.format() == "jpeg") {
        // JPEG decodes straight at a reduced size.
        const QSize full = reader.size();
        if (full.isValid() && full.width() > 0 && full.height() > 0) {
            QSize scaled = full.scaled(box, Qt::KeepAspectRatio);
            // Very flat pictures would round to nothing: 5000 × 10 in a box 118 wide scales to
            // height 0.
            scaled = scaled.expandedTo(QSize(1, 1));
            if (scaled.width() < full.width()) reader.setScaledSize(scaled);
            QImage image = reader.read();
            // A JPEG that fails here gets a second try with the general loader below.
            if (!image.isNull()) return image.convertToFormat(QImage::Format_RGB32);
        }
    }
    qv::Bitmap picture;
    qv::LoadOptions options;
    options.bitsPerPixel = 32;
    options.wmfResolution = 75;
    options.pcdResolution = 1;
    if (!qv::ImageFile::load(path, picture, options).ok() || !picture.isAllocated()) return {};
    const QImage& image = picture.image();
    if (image.width() <= box.width() && image.height() <= box.height())
        return image.convertToFormat(QImage::Format_RGB32);
    return image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

void CPreviewBox::Request(const QString& path, const QString& logoPath) {
    const bool encrypted =
        QFileInfo(path).suffix().compare(QLatin1String("pei"), Qt::CaseInsensitive) == 0;
    const QString file = encrypted ? logoPath : path;
    const quint64 ticket = ++*m_pLatest;
    // The size is read now, as the worker must not touch the widget. The shared counter outlives
    // the box, and `self` is followed only back on the application's thread.
    const QSize box = contentsRect().size();
    m_bPending = true;
    QPointer<CPreviewBox> self(this);
    std::shared_ptr<std::atomic<quint64>> latest = m_pLatest;
    DecodePool().start([self, latest, ticket, path, file, box] {
        if (latest->load() != ticket) return;  // a newer request came
        QImage picture = Decode(file, box);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, ticket, path, picture = std::move(picture)] {
                if (self) self->Deliver(ticket, path, picture);
            },
            Qt::QueuedConnection);
    });
}

void CPreviewBox::Clear() {
    ++*m_pLatest;
    m_bPending = false;
    m_picture = QImage();
    m_strShown.clear();
    update();
}

void CPreviewBox::Deliver(quint64 ticket, const QString& path, const QImage& picture) {
    // Checked again because a newer request may have come during decoding.
    if (ticket != m_pLatest->load()) return;
    m_bPending = false;
    m_picture = picture;  // null when the file did not load: the box is cleared
    m_strShown = picture.isNull() ? QString() : path;
    update();
}

void CPreviewBox::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        const QRect inner = contentsRect();
        painter.fillRect(inner,
                         isEnabled() && !m_picture.isNull() ? Qt::white : palette().window());
        if (!m_picture.isNull()) {
            const QRect fit = FitRect(inner.size(), m_picture.size()).translated(inner.topLeft());
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(fit, m_picture);
        } else {
            painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
            painter.drawText(inner, Qt::AlignCenter | Qt::TextWordWrap,
                             m_bPending ? QCoreApplication::translate("CPreviewBox", "loading…")
                                        : QCoreApplication::translate("CPreviewBox", "no preview"));
        }
    }
    QFrame::paintEvent(event);
}
