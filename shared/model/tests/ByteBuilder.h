#pragma once

// Builds template-file bytes field by field, independently of the writer
// under test.
#include <cstdint>
#include <cstring>

#include <QByteArray>

namespace qv::testing {

class ByteBuilder {
public:
    ByteBuilder& i32(std::int32_t v) {
        for (int i = 0; i < 4; ++i) bytes_.append(char((std::uint32_t(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    ByteBuilder& f64(double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, 8);
        for (int i = 0; i < 8; ++i) bytes_.append(char((bits >> (8 * i)) & 0xFF));
        return *this;
    }
    ByteBuilder& u8(std::uint8_t v) {
        bytes_.append(char(v));
        return *this;
    }
    ByteBuilder& raw(const QByteArray& b) {
        bytes_.append(b);
        return *this;
    }
    ByteBuilder& zeros(int n) {
        bytes_.append(QByteArray(n, '\0'));
        return *this;
    }
    // int32 count, then the bytes.
    ByteBuilder& str(const QByteArray& s) { return i32(std::int32_t(s.size())).raw(s); }
    // width, height, length = bytes + 1, bytes.
    ByteBuilder& picture(std::int32_t w, std::int32_t h, const QByteArray& stream) {
        return i32(w).i32(h).i32(std::int32_t(stream.size()) + 1).raw(stream);
    }
    // The 21-byte header of a template file.
    ByteBuilder& header(std::uint8_t version = 2, std::uint8_t b10 = 1, std::uint8_t b11 = 0x78,
                        std::uint8_t b12 = 0x31) {
        raw("tirvan AG").u8(version).u8(b10).u8(b11).u8(b12);
        return i32(0xFFFF).i32(0);
    }
    // Common part of an object record: tag, angle, height, x, y, mirror,
    // opaque, reserved, colour, shadow byte.
    ByteBuilder& objectCommon(std::int32_t tag, double angle, double height, double x, double y,
                              std::int32_t mirror, std::int32_t opaque, std::int32_t reserved,
                              std::int32_t color, std::uint8_t shadow) {
        return i32(tag)
            .f64(angle)
            .f64(height)
            .f64(x)
            .f64(y)
            .i32(mirror)
            .i32(opaque)
            .i32(reserved)
            .i32(color)
            .u8(shadow);
    }
    // A KeldorPara block with the given leading shape and the defaults after it.
    ByteBuilder& keldor(std::int32_t shape = 0, const QByteArray& code = {},
                        const QByteArray& description = {}, std::int32_t columns = 2,
                        std::int32_t rows = 5, double labelW = 85, double labelH = 54,
                        double left = 15, double top = 13.5, double gapX = 10, double gapY = 0) {
        auto fixed = [this](const QByteArray& s, int n) {
            QByteArray b = s.left(n);
            b.append(QByteArray(n - b.size(), '\0'));
            raw(b);
        };
        i32(shape);
        fixed(code, 10);
        fixed(description, 64);
        fixed({}, 32);
        fixed({}, 32);
        f64(210)
            .f64(297)
            .i32(columns)
            .i32(rows)
            .f64(labelW)
            .f64(labelH)
            .f64(left)
            .f64(30)
            .f64(top)
            .f64(13.5)
            .f64(gapX)
            .f64(gapY)
            .f64(0);
        return i32(2);
    }
    const QByteArray& bytes() const { return bytes_; }
    int size() const { return int(bytes_.size()); }

private:
    QByteArray bytes_;
};

}  // namespace qv::testing
