/*
 * Converts the label-sheet parameter block to and from its packed byte form and gives its fixed
 * character fields as text. toBytes and fromBytes walk the same field order through a Writer and a
 * Reader, each advancing its own offset, so the two lists must change together. The text setters
 * store a whole text or leave the field as it was, while setProductBytes cuts what is too long.
 */
#include "model/KeldorPara.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <QtEndian>

#include "platform/WinText.h"

namespace qv {
namespace {

// Appends at a running offset with no bounds check, so the fields written must not exceed the size
// of Bytes.
struct Writer {
    KeldorPara::Bytes& out;
    std::size_t at = 0;
    void i32(std::int32_t v) {
        qToLittleEndian(v, out.data() + at);
        at += 4;
    }
    void f64(double v) {
        std::uint64_t bits;
        // Copying the bits into an integer lets the byte order be changed without breaking the
        // aliasing rules.
        std::memcpy(&bits, &v, 8);
        qToLittleEndian(bits, out.data() + at);
        at += 8;
    }
    template <std::size_t N>
    void chars(const std::array<char, N>& a) {
        std::memcpy(out.data() + at, a.data(), N);
        at += N;
    }
};

struct Reader {
    const KeldorPara::Bytes& in;
    std::size_t at = 0;
    std::int32_t i32() {
        const auto v = qFromLittleEndian<std::int32_t>(in.data() + at);
        at += 4;
        return v;
    }
    double f64() {
        const auto bits = qFromLittleEndian<std::uint64_t>(in.data() + at);
        at += 8;
        double v;
        std::memcpy(&v, &bits, 8);
        return v;
    }
    template <std::size_t N>
    void chars(std::array<char, N>& a) {
        std::memcpy(a.data(), in.data() + at, N);
        at += N;
    }
};

template <std::size_t N>
QString text(const std::array<char, N>& a) {
    const void* nul = std::memchr(a.data(), 0, N);
    // A field used to its last byte has no NUL; its whole length is then the text.
    const qsizetype n = nul ? static_cast<const char*>(nul) - a.data() : qsizetype(N);
    return WinText::decode(a.data(), n);
}

template <std::size_t N>
bool setText(std::array<char, N>& a, const QString& value) {
    const auto bytes = WinText::encode(value);
    // The >= keeps a byte for the NUL: ProductCode has 10 bytes, so 9 fit and 10 are refused. An
    // embedded NUL would cut the text short when read back.
    if (!bytes || bytes->size() >= qsizetype(N) || bytes->contains('\0')) return false;
    // Clears the rest of a longer earlier text and supplies the NUL.
    a.fill(0);
    std::memcpy(a.data(), bytes->constData(), bytes->size());
    return true;
}

}  // namespace

// Shape takes 4 bytes, the texts 138, the eleven doubles 88 and the other three integers 12, which
// makes the 242 of Bytes.
KeldorPara::Bytes KeldorPara::toBytes() const {
    Bytes out{};
    Writer w{out};
    w.i32(Shape);
    w.chars(ProductCode);
    w.chars(ProductDescription);
    w.chars(ProductSizeText);
    w.chars(ColorText);
    w.f64(SheetWidth);
    w.f64(SheetHeight);
    w.i32(Columns);
    w.i32(Rows);
    w.f64(LabelWidth);
    w.f64(LabelHeight);
    w.f64(Left);
    w.f64(Right);
    w.f64(Top);
    w.f64(Bottom);
    w.f64(GapX);
    w.f64(GapY);
    w.f64(Extra);
    w.i32(Orientation);
    return out;
}

// No value is checked, so counts and sizes can be whatever the bytes hold, NaN included.
KeldorPara KeldorPara::fromBytes(const Bytes& bytes) {
    KeldorPara p;
    Reader r{bytes};
    p.Shape = r.i32();
    r.chars(p.ProductCode);
    r.chars(p.ProductDescription);
    r.chars(p.ProductSizeText);
    r.chars(p.ColorText);
    p.SheetWidth = r.f64();
    p.SheetHeight = r.f64();
    p.Columns = r.i32();
    p.Rows = r.i32();
    p.LabelWidth = r.f64();
    p.LabelHeight = r.f64();
    p.Left = r.f64();
    p.Right = r.f64();
    p.Top = r.f64();
    p.Bottom = r.f64();
    p.GapX = r.f64();
    p.GapY = r.f64();
    p.Extra = r.f64();
    p.Orientation = r.i32();
    return p;
}

QString KeldorPara::productCode() const {
    return text(ProductCode);
}
QString KeldorPara::productDescription() const {
    return text(ProductDescription);
}
QString KeldorPara::productSizeText() const {
    return text(ProductSizeText);
}
QString KeldorPara::colorText() const {
    return text(ColorText);
}
bool KeldorPara::setProductCode(const QString& v) {
    return setText(ProductCode, v);
}
bool KeldorPara::setProductDescription(const QString& v) {
    return setText(ProductDescription, v);
}
bool KeldorPara::setProductSizeText(const QString& v) {
    return setText(ProductSizeText, v);
}
bool KeldorPara::setColorText(const QString& v) {
    return setText(ColorText, v);
}

namespace {
template <std::size_t N>
void setCut(std::array<char, N>& field, const QByteArray& bytes) {
    // At most N - 1 bytes are copied over the zeros, so the last byte stays NUL.
    field.fill(0);
    std::memcpy(field.data(), bytes.constData(),
                std::min<std::size_t>(static_cast<std::size_t>(bytes.size()), N - 1));
}
}  // namespace

void KeldorPara::setProductBytes(const QByteArray& code, const QByteArray& description,
                                 const QByteArray& sizeText, const QByteArray& colorText) {
    setCut(ProductCode, code);
    setCut(ProductDescription, description);
    setCut(ProductSizeText, sizeText);
    setCut(ColorText, colorText);
}

double KeldorPara::cornerRadius() const {
    if (Shape != 0 || !(Extra > 0) || !std::isfinite(Extra)) return 0.0;
    // The magnitudes are compared, so a negative size still gives a usable limit. On an 85 x 54
    // label an Extra of 30 is cut to 27.
    const double shorter = std::min(std::fabs(LabelWidth), std::fabs(LabelHeight));
    return std::isfinite(shorter) ? std::min(Extra, shorter / 2) : 0.0;
}

}  // namespace qv
