// Whole-process peak memory of decoding one GIF file (run under
// /usr/bin/time -v), ours against giflib:
//   qvlzwcodec_peak write FILE.gif   a 20-megapixel 8-bit picture (giflib's encoder)
//   qvlzwcodec_peak ours FILE.gif    our reader, from the file into a DIB
//   qvlzwcodec_peak giflib FILE.gif  DGifOpenFileName and DGifSlurp
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include <gif_lib.h>

#include "GifReader.h"
#include "platform/GlobalMemory.h"

namespace {

constexpr int kWidth = 5000, kHeight = 4000;

class SilentSink final : public qv::gif::GifMessageSink {
public:
    void warn(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
    bool askContinue(const std::string&) override { return true; }
};

int write(const char* path) {
    int error = 0;
    GifFileType* gif = EGifOpenFileName(path, false, &error);
    if (!gif) return 1;
    GifColorType colours[256];
    for (int i = 0; i < 256; ++i)
        colours[i] = {static_cast<GifByteType>(i), static_cast<GifByteType>(255 - i),
                      static_cast<GifByteType>(i / 2)};
    ColorMapObject* map = GifMakeMapObject(256, colours);
    EGifPutScreenDesc(gif, kWidth, kHeight, 8, 0, map);
    EGifPutImageDesc(gif, 0, 0, kWidth, kHeight, false, nullptr);
    // The benchmark's picture: smooth shapes and a little noise.
    std::vector<GifByteType> row(kWidth);
    std::mt19937 rng(1);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double s = 128 + 60 * std::sin(x / 37.0) + 50 * std::cos(y / 53.0) +
                             20 * std::sin((x + y) / 11.0);
            row[x] = static_cast<GifByteType>(
                std::clamp<int>(static_cast<int>(s) + static_cast<int>(rng() % 7) - 3, 0, 255));
        }
        EGifPutLine(gif, row.data(), kWidth);
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: qvlzwcodec_peak write|ours|giflib FILE.gif\n");
        return 2;
    }
    if (std::strcmp(argv[1], "write") == 0) return write(argv[2]);
    if (std::strcmp(argv[1], "giflib") == 0) {
        int error = 0;
        GifFileType* gif = DGifOpenFileName(argv[2], &error);
        if (!gif || DGifSlurp(gif) != GIF_OK) return 1;
        std::printf("%d x %d\n", gif->SWidth, gif->SHeight);
        DGifCloseFile(gif, &error);
        return 0;
    }
    std::FILE* file = std::fopen(argv[2], "rb");
    if (!file) return 1;
    SilentSink sink;
    qv::gif::GifReader reader(sink);
    qv::GlobalMemory dib(reader.read(file));
    std::fclose(file);
    if (!dib.get()) return 1;
    std::printf("%zu bytes\n", qv::GlobalSize(dib.get()));
    return 0;
}
