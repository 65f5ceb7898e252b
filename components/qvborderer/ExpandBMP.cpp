/*
 * Enlarges a picture by margins on its four sides. The component keeps a pointer to the caller's
 * picture, and Expand hands it to the static expand, which checks the new size, builds a separate
 * canvas and assigns it to the picture as its last step. Any earlier failure therefore leaves the
 * picture as it was.
 */
#include "ExpandBMP.h"

#include <QCoreApplication>

namespace qvborderer {

qv::HRESULT ExpandBMP::SetData(qv::Bitmap* pBitmap) {
    // Only the address is kept, so the picture must outlive the last Expand or be replaced by
    // SetData(nullptr).
    target_ = pBitmap;
    return qv::S_OK;
}

qv::HRESULT ExpandBMP::SetProgressCallBack(std::uintptr_t) {
    return qv::S_OK;
}

qv::HRESULT ExpandBMP::Expand(std::uint32_t dwLeft, std::uint32_t dwRight, std::uint32_t dwTop,
                              std::uint32_t dwBottom, std::uint32_t dwType,
                              std::uint32_t colColor) {
    // The status is dropped: a caller sees a refusal only by the unchanged picture.
    if (target_) expand(*target_, dwLeft, dwRight, dwTop, dwBottom, dwType, colColor);
    return qv::S_OK;
}

qv::ImageStatus ExpandBMP::expand(qv::Bitmap& picture, std::uint32_t left, std::uint32_t right,
                                  std::uint32_t top, std::uint32_t bottom, std::uint32_t type,
                                  qv::COLORREF color) {
    if (!picture.isAllocated())
        return qv::ImageStatus::failure(
            qv::ImageStatus::Failure,
            QCoreApplication::translate("ExpandBMP", "the picture is empty"));
    // Margins are unsigned 32-bit numbers: the sums are taken in 64 bits, so
    // that huge margins are refused instead of wrapping round to a small size.
    const std::int64_t width = std::int64_t{left} + picture.width() + right;
    const std::int64_t height = std::int64_t{top} + picture.height() + bottom;
    if (width > qv::Bitmap::kMaxDimension || height > qv::Bitmap::kMaxDimension ||
        width * height > qv::Bitmap::kMaxPixels)
        return qv::ImageStatus::failure(
            qv::ImageStatus::TooLarge,
            QCoreApplication::translate("ExpandBMP",
                                        "a picture of %1 x %2 pixels is outside the limits")
                .arg(width)
                .arg(height));
    // The limits checked above make these casts lossless, and those of left and top below, since
    // neither exceeds its sum.
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);

    qv::Bitmap canvas;
    if (qv::ImageStatus made = canvas.create(w, h, 32, qv::ColorOrder::Bgr); !made) return made;
    if (type == IExpandBMP::kFillColor) {
        canvas.fill(color & 0xFFFFFF);
    } else {
        // The proportions are not kept: 40 x 20 with margins 10, 30, 6 and 4 is stretched to 80 x
        // 30.
        const qv::Bitmap stretched = picture.resized(w, h, qv::kSizeNormal);
        if (!stretched.isAllocated())
            return qv::ImageStatus::failure(
                qv::ImageStatus::NoMemory,
                QCoreApplication::translate("ExpandBMP",
                                            "the stretched picture could not be made"));
        canvas.combine(QRect(0, 0, w, h), stretched, QPoint(0, 0), qv::kCombineCopy);
    }
    // Pasted last, over the filled or stretched background, which covers the whole canvas.
    canvas.combine(
        QRect(static_cast<int>(left), static_cast<int>(top), picture.width(), picture.height()),
        picture, QPoint(0, 0), qv::kCombineCopy);
    // The canvas is new and has to be given the resolution before it replaces the picture it is
    // read from.
    canvas.setResolution(picture.xResolution(), picture.yResolution());
    picture = canvas;
    return qv::ImageStatus::success();
}

qv::HRESULT createExpandBMP(const qv::Guid& iid, void** object) {
    return ExpandBMP::createInstance(iid, object);
}

}  // namespace qvborderer
