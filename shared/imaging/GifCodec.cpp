/*
 * Decodes the first picture of a GIF held in memory, using giflib with a read callback over the
 * byte array. Records are walked up to the first image descriptor, noting a transparent index on
 * the way; then the canvas and colour table are set up and the rows are decoded in file order into
 * their places. An error before the first row fails the read, while a later one keeps the rows
 * already decoded.
 */
#include "imaging/GifCodec.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include <gif_lib.h>

#include "imaging/Bitmap.h"
#include "platform/CheckedArithmetic.h"

namespace qv::detail {
namespace {

// Read position over bytes that it does not own; both the array and this struct must outlive the
// giflib handle.
struct MemoryInput {
    const QByteArray* data = nullptr;
    qsizetype pos = 0;
};

// The callback giflib reads through. At the end of the data it returns fewer bytes than asked for,
// or 0, which giflib takes as a read error.
int readInput(GifFileType* gif, GifByteType* to, int n) {
    auto* in = static_cast<MemoryInput*>(gif->UserData);
    if (n <= 0) return 0;
    const qsizetype take = std::min<qsizetype>(n, in->data->size() - in->pos);
    if (take <= 0) return 0;
    std::memcpy(to, in->data->constData() + in->pos, static_cast<std::size_t>(take));
    in->pos += take;
    return static_cast<int>(take);
}

// Closes the handle on every way out of gifRead. The close error is dropped, as the result has
// been settled by then.
struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifPtr = std::unique_ptr<GifFileType, GifCloser>;

QString gifError(int code) {
    // giflib returns null for codes it does not know, so the number is shown instead.
    const char* text = GifErrorString(code);
    return text ? QString::fromLatin1(text) : QStringLiteral("error %1").arg(code);
}

}  // namespace

ImageStatus gifRead(const QByteArray& data, QImage& out) {
    out = QImage();
    MemoryInput input{&data, 0};
    int error = 0;
    // input is declared before gif and so is destroyed after it; giflib keeps the pointer to it as
    // UserData.
    GifPtr gif(DGifOpen(&input, readInput, &error));
    if (!gif)
        return ImageStatus::failure(
            ImageStatus::InvalidFormat,
            QStringLiteral("the GIF header cannot be read: %1").arg(gifError(error)));

    int transparent = -1;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR || record == TERMINATE_RECORD_TYPE)
            return ImageStatus::failure(ImageStatus::ReadFailed,
                                        QStringLiteral("the GIF file holds no picture"));
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR)
                return ImageStatus::failure(ImageStatus::ReadFailed,
                                            QStringLiteral("a GIF extension is damaged"));
            // Graphic control: flags, delay (2 bytes), transparent index.
            if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4 && (block[1] & 1))
                transparent = block[4];
            // The remaining sub-blocks have to be read as well, or the next record would be looked
            // for in the middle of the extension. A null block marks the end.
            while (block) {
                if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR)
                    return ImageStatus::failure(ImageStatus::ReadFailed,
                                                QStringLiteral("a GIF extension is damaged"));
            }
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE) continue;
        if (DGifGetImageDesc(gif.get()) == GIF_ERROR)
            return ImageStatus::failure(ImageStatus::ReadFailed,
                                        QStringLiteral("the GIF picture header is damaged"));
        break;
    }

    const GifImageDesc& frame = gif->Image;
    int width = gif->SWidth;
    int height = gif->SHeight;
    // A logical screen of no size (or one smaller than its picture) takes the picture's size.
    if (width <= 0 || height <= 0) {
        // The size must reach the picture's far edges: a picture 10 wide at left 2 needs 12
        // columns.
        width = frame.Left + frame.Width;
        height = frame.Top + frame.Height;
    }
    if (frame.Width <= 0 || frame.Height <= 0 || width <= 0 || height <= 0)
        return ImageStatus::failure(ImageStatus::InvalidFormat,
                                    QStringLiteral("the GIF picture has no pixels"));
    // Checked before any pixel memory is requested, since the sizes come from the file and a few
    // header bytes can ask for a huge picture.
    const auto pixels = checkedMul<std::int64_t>(width, height);
    if (width > Bitmap::kMaxDimension || height > Bitmap::kMaxDimension || !pixels ||
        *pixels > Bitmap::kMaxPixels)
        return ImageStatus::failure(
            ImageStatus::TooLarge,
            QStringLiteral("a picture of %1 x %2 pixels is outside the limits")
                .arg(width)
                .arg(height));

    // The picture's own colour table takes precedence over the file's global one.
    const ColorMapObject* map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    QVector<QRgb> table;
    if (map && map->ColorCount > 0) {
        for (int i = 0; i < map->ColorCount && i < 256; ++i)
            table.push_back(qRgb(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue));
    } else {
        for (int i = 0; i < 256; ++i)
            table.push_back(qRgb(i, i, i));  // no colour table: grey levels
    }
    const int colours = static_cast<int>(table.size());
    // An index beyond the table is dropped, which keeps the table access on the next line and the
    // background index in range.
    if (transparent >= colours) transparent = -1;
    // Clearing the alpha byte makes the entry transparent and keeps its colour.
    if (transparent >= 0) table[transparent] &= 0x00FFFFFFu;
    const int background = transparent >= 0
                               ? transparent
                               : (gif->SBackGroundColor < colours ? gif->SBackGroundColor : 0);

    QImage image(width, height, QImage::Format_Indexed8);
    if (image.isNull())
        return ImageStatus::failure(ImageStatus::NoMemory,
                                    QStringLiteral("no memory for the picture"));
    image.setColorTable(table);
    // The fill value is a table index, not a colour. It remains wherever the picture does not
    // cover the screen or its rows are missing.
    image.fill(static_cast<uint>(background));

    // Rows in file order; interlaced pictures come in four passes.
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(frame.Height));
    // For a height of 10 the passes give rows 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9, so each
    // row comes up once.
    if (frame.Interlace) {
        static constexpr int kStart[] = {0, 4, 2, 1};
        static constexpr int kStep[] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int y = kStart[pass]; y < frame.Height; y += kStep[pass]) rows.push_back(y);
    } else {
        for (int y = 0; y < frame.Height; ++y) rows.push_back(y);
    }
    std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
    int decoded = 0;
    for (const int y : rows) {
        std::fill(line.begin(), line.end(), static_cast<GifPixelType>(background));
        if (DGifGetLine(gif.get(), line.data(), frame.Width) == GIF_ERROR)
            break;  // keep the rows read so far
        ++decoded;
        const int row = frame.Top + y;
        // Rows below the screen are skipped only after decoding, because the compressed stream can
        // only be read in sequence. Columns past the right edge are cut off in the loop below.
        if (row >= height) continue;
        uchar* to = image.scanLine(row);
        for (int x = 0; x < frame.Width && frame.Left + x < width; ++x) {
            const int v = line[static_cast<std::size_t>(x)];
            // A code may exceed a short colour table; such pixels take the background, so the
            // image holds no index without a colour.
            to[frame.Left + x] = static_cast<uchar>(v < colours ? v : background);
        }
    }
    if (decoded == 0)
        return ImageStatus::failure(ImageStatus::ReadFailed,
                                    QStringLiteral("the GIF picture data cannot be decoded"));
    out = image;
    return ImageStatus::success();
}

}  // namespace qv::detail
