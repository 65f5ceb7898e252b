/*
 * Builds AVI and WAV files in memory from nested RIFF chunks. The small helpers append
 * little-endian numbers and four-letter codes; chunk() and list() wrap finished content, so files
 * are put together from the inside out and each size is known when its header is written.
 */
#include "MediaWriters.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

namespace qvpromocontent {
namespace {

void u32(QByteArray& b, quint32 v) {
    const quint32 le = qToLittleEndian(v);
    b.append(reinterpret_cast<const char*>(&le), 4);
}

void u16(QByteArray& b, quint16 v) {
    const quint16 le = qToLittleEndian(v);
    b.append(reinterpret_cast<const char*>(&le), 2);
}

void fourcc(QByteArray& b, const char* code) {
    b.append(code, 4);
}

// The size field counts only the data, while an odd length gets a padding byte because RIFF chunks
// start at even offsets. Five bytes of data give a size of 5 and 14 bytes in all.
QByteArray chunk(const char* id, const QByteArray& data) {
    QByteArray out;
    fourcc(out, id);
    u32(out, quint32(data.size()));
    out.append(data);
    if (data.size() % 2) out.append('\0');
    return out;
}

QByteArray list(const char* type, const QByteArray& data) {
    QByteArray body(type, 4);
    body.append(data);
    return chunk("LIST", body);
}

QByteArray jpeg(const QImage& frame, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.write(frame.convertToFormat(QImage::Format_RGB888));
    return bytes;
}

}  // namespace

// The first frame sets the picture size for the whole video, so all frames should share it. The
// frame rate must not be zero, as it is used as a divisor.
QByteArray motionJpegAvi(const QList<QImage>& frames, int framesPerSecond, int quality) {
    const int w = frames.isEmpty() ? 0 : frames.first().width();
    const int h = frames.isEmpty() ? 0 : frames.first().height();
    QList<QByteArray> jpegs;
    quint32 largest = 0;
    for (const QImage& f : frames) {
        jpegs.append(jpeg(f, quality));
        largest = std::max(largest, quint32(jpegs.last().size()));
    }

    QByteArray avih;
    // Microseconds per frame: 8 frames per second give 125000.
    u32(avih, quint32(1000000 / framesPerSecond));
    // Upper bound of the data rate, as if each frame were as big as the largest.
    u32(avih, largest * quint32(framesPerSecond));
    u32(avih, 0);
    u32(avih, 0x10);  // has an index
    u32(avih, quint32(frames.size()));
    u32(avih, 0);
    u32(avih, 1);
    u32(avih, largest);
    u32(avih, quint32(w));
    u32(avih, quint32(h));
    for (int i = 0; i < 4; ++i) u32(avih, 0);

    QByteArray strh;
    fourcc(strh, "vids");
    fourcc(strh, "MJPG");
    u32(strh, 0);
    u16(strh, 0);
    u16(strh, 0);
    u32(strh, 0);
    u32(strh, 1);
    u32(strh, quint32(framesPerSecond));
    u32(strh, 0);
    u32(strh, quint32(frames.size()));
    u32(strh, largest);
    u32(strh, 0xFFFFFFFFu);
    u32(strh, 0);
    u16(strh, 0);
    u16(strh, 0);
    u16(strh, quint16(w));
    u16(strh, quint16(h));

    QByteArray strf;
    u32(strf, 40);
    u32(strf, quint32(w));
    u32(strf, quint32(h));
    u16(strf, 1);
    u16(strf, 24);
    fourcc(strf, "MJPG");
    u32(strf, quint32(w * h * 3));
    for (int i = 0; i < 4; ++i) u32(strf, 0);

    const QByteArray hdrl =
        list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));

    QByteArray movi;
    QByteArray index;
    quint32 offset = 4;  // from the "movi" type
    for (const QByteArray& j : jpegs) {
        const QByteArray c = chunk("00dc", j);
        fourcc(index, "00dc");
        u32(index, 0x10);  // key frame
        u32(index, offset);
        u32(index, quint32(j.size()));
        // Advances by the whole chunk with header and padding, unlike the size noted in the index.
        // A 101-byte first picture takes 110 bytes, so the second entry points to 114.
        offset += quint32(c.size());
        movi.append(c);
    }

    QByteArray body("AVI ", 4);
    body.append(hdrl);
    body.append(list("movi", movi));
    body.append(chunk("idx1", index));
    return chunk("RIFF", body);
}

QByteArray waveFile(const QList<qint16>& samples, int sampleRate) {
    QByteArray fmt;
    u16(fmt, 1);  // PCM
    u16(fmt, 1);  // mono
    u32(fmt, quint32(sampleRate));
    // Bytes per second: one channel of two bytes per sample.
    u32(fmt, quint32(sampleRate * 2));
    u16(fmt, 2);
    u16(fmt, 16);
    QByteArray data;
    for (qint16 s : samples) u16(data, quint16(s));
    QByteArray body("WAVE", 4);
    body.append(chunk("fmt ", fmt));
    body.append(chunk("data", data));
    return chunk("RIFF", body);
}

}  // namespace qvpromocontent
