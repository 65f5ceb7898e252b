#pragma once

#include <array>
#include <cstdint>

#include <QByteArray>
#include <QString>

namespace qv {

// The parameter block of every label-sheet item: the geometry of one sheet of
// labels and the texts naming the stock product. The template file stores it as
// its 242 packed little-endian bytes; the character fields are NUL-terminated
// Windows-1252 texts and are kept byte for byte, so a block read from a file is
// written back unchanged.
struct KeldorPara {
    static constexpr std::size_t kSize = 242;
    using Bytes = std::array<std::uint8_t, kSize>;

    // 1: round labels; 2: elliptical labels (in the rectangle of a rectangular kind).
    std::int32_t Shape = 0;
    std::array<char, 10> ProductCode{};
    std::array<char, 64> ProductDescription{};
    std::array<char, 32> ProductSizeText{};
    std::array<char, 32> ColorText{};
    double SheetWidth = 210.0;
    double SheetHeight = 297.0;
    std::int32_t Columns = 2;
    std::int32_t Rows = 5;
    double LabelWidth = 85.0;   // round kinds: outer diameter
    double LabelHeight = 54.0;  // round kinds: hole diameter
    double Left = 15.0;
    double Right = 30.0;
    double Top = 13.5;
    double Bottom = 13.5;
    double GapX = 10.0;
    double GapY = 0.0;
    double Extra = 0.0;            // rectangular labels: the corner radius (0: square corners)
    std::int32_t Orientation = 2;  // 1 portrait, 2 landscape

    static constexpr std::int32_t kRoundShape = 1;
    static constexpr std::int32_t kEllipseShape = 2;

    // The corner radius of rectangular labels, at most half the shorter side; 0
    // for other shapes and for what is no length.
    double cornerRadius() const;

    Bytes toBytes() const;
    static KeldorPara fromBytes(const Bytes& bytes);

    // The character fields as texts (up to the first NUL). The setters refuse a
    // text that has no Windows-1252 form or does not fit with its NUL.
    QString productCode() const;
    QString productDescription() const;
    QString productSizeText() const;
    QString colorText() const;
    bool setProductCode(const QString& text);
    bool setProductDescription(const QString& text);
    bool setProductSizeText(const QString& text);
    bool setColorText(const QString& text);
    // The four product texts as Windows-1252 bytes from a list or another
    // program, each cut to its field's room less the terminating NUL.
    void setProductBytes(const QByteArray& code, const QByteArray& description,
                         const QByteArray& sizeText, const QByteArray& colorText);
};

}  // namespace qv
