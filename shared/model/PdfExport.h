#pragma once

#include <QRectF>
#include <QString>

#include "model/PageRenderer.h"

namespace qv {

class CDesignPage;

// A page's output rectangle as a one-page PDF file of exactly that size:
// texts as text (fonts embedded, selectable and searchable), photos at their
// own pixel size, lines as lines, laid out as the picture at the request's
// dpi would be; outside the labels blanked unless kept, mirrored when asked;
// with `trim`, the page is the area less the white borders the picture export
// would cut away. The file is written whole or not at all.
class PdfExport {
public:
    // Rendered (the result holds no picture), or a status and reason.
    static RenderResult Write(const CDesignPage& page, const OutputRequest& request,
                              const QString& path);
    // The request's area less the borders a trimmed picture of it loses, in
    // millimetres; the whole area when nothing is trimmed.
    static QRectF TrimmedArea(const CDesignPage& page, const OutputRequest& request);
};

}  // namespace qv
