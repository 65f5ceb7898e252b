#pragma once

#include <cstring>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QString>

#include "model/DesignPage.h"
#include "model/PageRenderer.h"

namespace qv::testing {

inline QByteArray saveToBytes(CDesignPage& page, int* code = nullptr) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    const int c = page.SaveTo(buffer);
    if (code) *code = c;
    return out;
}

// What an output render of the page's output rectangle keeps and adds.
struct OutputOptions {
    bool trim = false;
    bool keepOutside = false;
    bool linesOnTop = false;
};

// The page's output rectangle at `dpi`, as exports render it; false with no picture.
inline bool renderOutput(const CDesignPage& page, Bitmap* out, int dpi, OutputOptions how = {}) {
    OutputRequest request = OutputRequest::ForPage(page, dpi);
    request.trim = how.trim;
    request.keepOutside = how.keepOutside;
    request.linesOnTop = how.linesOnTop;
    RenderResult result = PageRenderer(page).RenderOutput(request);
    if (!result.ok()) return false;
    *out = std::move(result.picture);
    return true;
}

inline int loadFromBytes(CDesignPage& page, const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return page.LoadFrom(buffer, QStringLiteral("memory.lqd"));
}

inline std::int32_t int32At(const QByteArray& b, qsizetype at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | std::uint8_t(b[at + i]);
    return std::int32_t(v);
}

// The bytes of a saved file after its header and preview stream.
inline QByteArray afterPreview(const QByteArray& file) {
    const std::int32_t length = int32At(file, 21 + 8);
    return file.mid(21 + 12 + length - 1);
}

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace qv::testing
