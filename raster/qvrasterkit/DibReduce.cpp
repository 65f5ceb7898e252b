// Colour reduction of 24-bit pictures to 8-bit palettes (popularity or median
// cut on the 15-bit colour cube, optionally with error diffusion).
#include <vector>

#include "ColorCube.h"
#include "ErrorDiffusion.h"
#include "MedianCut.h"
#include "ProgressWindow.h"
#include "RasterFailure.h"
#include "SourceDib.h"
#include "platformui/WaitCursor.h"
#include "qvrasterkit.h"

using namespace qv;
using namespace qv::rasterkit;

namespace {

// Goes into the checks and failure messages as the function's name, so that the message box says
// which export refused the call.
constexpr const char* kName = "ReduceColors";

// Popularity: the most frequent cells in falling order (lowest cell first on
// ties); a chosen cell keeps a count of 1 so that it still counts as present.
std::vector<Rgb> popularPalette(const ColorCube& cube, int colours, ProgressWindow& progress) {
    // The counts themselves are the working state: each chosen cell is overwritten, so the cube no
    // longer holds true pixel counts afterwards. Present cells stay above zero and absent ones
    // stay zero.
    std::vector<Rgb> palette;
    std::uint32_t* cells = cube.cells();
    // With counts of 5, 3 and 1 and four colours, the first two passes take the 5 and the 3 and
    // set both to 1. The third finds nothing above 1 and gives entries 2 and 3 the lowest of the
    // three cells.
    for (int j = 0; j < colours; ++j) {
        progress.setPercent(unsigned(j * 100 / colours));
        int best = 0;
        for (int cell = 1; cell < ColorCube::kCells; ++cell)
            if (cells[cell] > cells[best]) best = cell;
        if (cells[best] <= 1) {
            // Nothing above 1 remains: the same cell fills every remaining entry.
            palette.resize(std::size_t(colours), ColorCube::colourOf(best));
            break;
        }
        cells[best] = 1;
        palette.push_back(ColorCube::colourOf(best));
    }
    return palette;
}

}  // namespace

extern "C" {

// Counts the pixels per cell, picks a palette from the counts, turns the cells into a look-up from
// colour to palette index and writes each pixel through it. One array holds counts, then indices,
// then (with diffusion) packed entries, so the steps cannot change places.
HDIB ReduceColors(HDIB dib, unsigned uBPP, unsigned flags) {
    if (!dib) {
        fail(kName, kNoDib);
        return nullptr;
    }
    if (uBPP > 8) {
        fail(kName, "uBPP > 8!");
        return nullptr;
    }
    SourceDib source(dib);
    if (!source.check({.function = kName,
                       .rleText = kNoRle,
                       .depth = 24,
                       .depthText = "Bitmap ist bereits reduziert!"}))
        return nullptr;
    const bool diffusion = flags & RC_DIFFUSION;
    const bool medianCut = flags & RC_MEDIANCUT;
    const DibLayout& l = source.layout();
    // At most 8 bits get this far, so this is 1 to 256. As a power of two it also halves evenly in
    // MedianCut::cut.
    const int colours = 1 << uBPP;

    // Created only after the argument checks, so a refused call opens no window.
    ProgressWindow progress;
    WaitCursor wait;
    ColorCube cube;
    if (!cube.allocate()) {
        fail(kName, kNoMemory);
        return nullptr;
    }
    progress.setStep("Schritt 1 von 4: Farbreduzierung auf 15 Bit");
    std::uint32_t* cells = cube.cells();
    for (int y = 0; y < l.height; ++y) {
        // The product is formed in 64 bits because y * 100 would overflow an int above about 21
        // million rows.
        progress.setPercent(unsigned(std::int64_t(y) * 100 / l.height));
        const std::uint8_t* p = source.row(y);
        for (int x = 0; x < l.width; ++x, p += 3) ++cells[ColorCube::cellOf(p[2], p[1], p[0])];
    }

    // The result has 8 bits per pixel and 256 table entries even when fewer colours are asked for.
    NewDib out;
    if (!out.allocate(kName, makeHeader(l.width, l.height, 8, 256, 0))) return nullptr;
    progress.setStep("Schritt 2 von 4: Farbtabelle bestimmen");
    std::vector<Rgb> palette;
    if (medianCut) {
        MedianCut cut(cube, [&progress](unsigned percent) { progress.setPercent(percent); });
        // The pixel count must equal the sum of all cells, which holds because the loop above
        // counted each pixel once.
        cut.run(colours, std::uint64_t(l.width) * std::uint64_t(l.height));
        palette = cut.palette();
    } else {
        palette = popularPalette(cube, colours, progress);
    }
    // Entries that no colour filled stay black, and still take part below.
    palette.resize(std::size_t(colours));
    for (int i = 0; i < colours; ++i) out.setTableEntry(std::uint32_t(i), palette[std::size_t(i)]);

    progress.setStep("Schritt 3 von 4: Farbzuordnung");
    // From here on the cells are read as palette indices, no longer as counts. Diffusion can
    // produce colours that no source pixel has, hence the flag. The divisor brings the last cell
    // to 100: 32767 / 327 = 100.
    cube.mapNearest(palette.data(), colours, diffusion,
                    [&progress](int cell) { progress.setPercent(unsigned(cell / 327)); });

    progress.setStep("Schritt 4 von 4: DIB anpassen");
    auto rowDone = [&progress, &l](int y) {
        progress.setPercent(unsigned(std::int64_t(y) * 100 / l.height));
    };
    if (diffusion) {
        // Index 3 with red 248, green 0 and blue 8 becomes 0xF8000803, the form diffuseRows
        // expects from its chooser.
        for (int cell = 0; cell < ColorCube::kCells; ++cell)
            cells[cell] = packEntry(cells[cell], palette[cells[cell]]);
        diffuseRows(
            source, [cells](int b, int g, int r) { return cells[ColorCube::cellOf(r, g, b)]; },
            [&out](int y) { return out.row(y); },
            [](std::uint8_t* row, int x, std::uint32_t index) { row[x] = std::uint8_t(index); },
            rowDone);
    } else {
        for (int y = 0; y < l.height; ++y) {
            const std::uint8_t* p = source.row(y);
            std::uint8_t* dst = out.row(y);
            for (int x = 0; x < l.width; ++x, p += 3)
                dst[x] = std::uint8_t(cells[ColorCube::cellOf(p[2], p[1], p[0])]);
            rowDone(y);
        }
    }
    return out.release();
}

}  // extern "C"
