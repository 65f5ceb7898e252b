/*
 * Enciphers the red, green and blue bytes of a picture in place by XOR with a ChaCha20 key stream
 * derived from the password. Pixels are taken row by row and handled in runs: gathered as bytes,
 * combined with the stream and written back to the same places. XOR undoes itself, so a second
 * pass with the same password over the same picture size restores the colours.
 */
#include "SealerCipher.h"

#include <algorithm>
#include <array>
#include <vector>

#include <sodium.h>

namespace qv::sealer {

namespace {

constexpr std::size_t kBlockBytes = 64 * 1024;  // a multiple of ChaCha20's 64-byte block
// Part of the key derivation: changing it gives every password a different key, and pictures
// sealed earlier no longer open.
const char kContext[] = "lumetrion-sealed-picture-v1";

}  // namespace

bool applyCipher(QImage& picture, const QByteArray& password,
                 const std::function<void(double)>& progress) {
    // Returns 1 if the library is already initialised, so only negative values are errors; the
    // picture is still untouched then.
    if (sodium_init() < 0) {
        return false;
    }
    // The loops below read pixels as QRgb and need four bytes for each.
    if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32) {
        picture = picture.convertToFormat(QImage::Format_RGB32);
    }
    std::array<unsigned char, crypto_stream_chacha20_ietf_KEYBYTES> key{};
    // The context serves as the hash key, without its terminating null, and the output length is
    // exactly what the cipher needs.
    crypto_generichash(key.data(), key.size(),
                       reinterpret_cast<const unsigned char*>(password.constData()),
                       static_cast<unsigned long long>(password.size()),
                       reinterpret_cast<const unsigned char*>(kContext), sizeof kContext - 1);
    const std::array<unsigned char, crypto_stream_chacha20_ietf_NONCEBYTES> nonce{};

    const std::size_t width = static_cast<std::size_t>(picture.width());
    const std::size_t rows = static_cast<std::size_t>(picture.height());
    const std::size_t total = width * rows * 3;
    std::vector<unsigned char> block;
    block.reserve(kBlockBytes);
    std::size_t done = 0;
    std::uint32_t counter = 0;
    // Pixels are gathered into whole key-stream blocks, enciphered, and put back.
    std::size_t row = 0;
    std::size_t column = 0;
    while (done < total) {
        const std::size_t want = std::min(kBlockBytes, total - done);
        block.clear();
        // r and c read ahead while row and column stay at the start of the run for the write-back;
        // both pairs end at the same pixel.
        std::size_t r = row;
        std::size_t c = column;
        while (block.size() < want) {
            const QRgb p = reinterpret_cast<const QRgb*>(picture.constScanLine(int(r)))[c];
            block.push_back(static_cast<unsigned char>(qRed(p)));
            block.push_back(static_cast<unsigned char>(qGreen(p)));
            block.push_back(static_cast<unsigned char>(qBlue(p)));
            if (++c == width) {
                c = 0;
                ++r;
            }
        }
        crypto_stream_chacha20_ietf_xor_ic(block.data(), block.data(), block.size(), nonce.data(),
                                           counter, key.data());
        counter += static_cast<std::uint32_t>(kBlockBytes / 64);
        for (std::size_t i = 0; i < block.size(); i += 3) {
            QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(int(row)));
            // Alpha is not enciphered and is taken over from the pixel being replaced.
            line[column] = qRgba(block[i], block[i + 1], block[i + 2], qAlpha(line[column]));
            if (++column == width) {
                column = 0;
                ++row;
            }
        }
        done += block.size();
        // Reports percent after each run, ending at 100; an empty picture reports nothing.
        if (progress) {
            progress(100.0 * double(done) / double(total));
        }
    }
    // Wipes the key from the stack in a way the optimiser does not remove.
    sodium_memzero(key.data(), key.size());
    return true;
}

}  // namespace qv::sealer
