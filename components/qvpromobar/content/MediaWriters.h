#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace qvpromocontent {

// A Motion-JPEG video in an AVI file: what every player reads.
QByteArray motionJpegAvi(const QList<QImage>& frames, int framesPerSecond, int quality);

// 16-bit mono PCM samples as a WAVE file.
QByteArray waveFile(const QList<qint16>& samples, int sampleRate);

}  // namespace qvpromocontent
