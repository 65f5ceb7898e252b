#pragma once

#include <cstdint>
#include <functional>

#include <QByteArray>
#include <QImage>

namespace qv::sealer {

// The pixel cipher of sealed pictures: the red, green and blue bytes of every
// pixel, row by row, combined with a ChaCha20 key stream whose key is derived
// from the password (BLAKE2b). The same call seals and unseals. Reports the
// share done (0 … 100) after each block; returns false when libsodium cannot
// start.
bool applyCipher(QImage& picture, const QByteArray& password,
                 const std::function<void(double percent)>& progress = {});

}  // namespace qv::sealer
