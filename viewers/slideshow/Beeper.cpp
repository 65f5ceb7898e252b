/*
 * Synthesises a tone in memory and lets Qt play it while the caller goes on. beep() fills a buffer
 * from toneSamples() and starts a sink that pulls from it, so the buffer has to outlive playback
 * and both are kept in Impl. A new tone cuts off one that is still sounding.
 */
#include "Beeper.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

namespace qv::slideshow {

namespace {
constexpr int kSampleRate = 22050;
}

struct Beeper::Impl {
    std::unique_ptr<QAudioSink> sink;
    std::unique_ptr<QBuffer> buffer;
};

Beeper::Beeper(QObject* parent) : QObject(parent), impl_(std::make_unique<Impl>()) {}

Beeper::~Beeper() {
    // Impl destroys buffer before sink, the reverse of their declaration, so the sink has to stop
    // reading first.
    if (impl_->sink) {
        impl_->sink->stop();
    }
}

QByteArray Beeper::toneSamples(int frequencyHz, int durationMs, int sampleRate) {
    const qsizetype count = qsizetype(sampleRate) * std::max(0, durationMs) / 1000;
    QByteArray data(count * 2, Qt::Uninitialized);
    auto* samples = reinterpret_cast<std::int16_t*>(data.data());
    const double step = 2.0 * std::numbers::pi * frequencyHz / sampleRate;
    // At 22050 Hz, 500 ms give 11025 samples and a fade of min(1102, 110) = 110, about 5 ms at
    // each end; 20 ms give 441 samples and a fade of 44.
    const qsizetype fade = std::min<qsizetype>(count / 10, sampleRate / 200);  // no clicks
    for (qsizetype i = 0; i < count; ++i) {
        double envelope = 1.0;
        if (fade > 0 && i < fade) {
            envelope = double(i) / fade;
        } else if (fade > 0 && i >= count - fade) {
            envelope = double(count - 1 - i) / fade;
        }
        samples[i] =
            static_cast<std::int16_t>(std::lround(0.4 * 32767 * envelope * std::sin(step * i)));
    }
    return data;
}

void Beeper::beep(int frequencyHz, int durationMs) {
    ++requested_;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        return;
    }
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        return;
    }
    // The old sink still reads from the old buffer, which is destroyed next.
    if (impl_->sink) {
        impl_->sink->stop();
    }
    impl_->buffer = std::make_unique<QBuffer>();
    impl_->buffer->setData(toneSamples(frequencyHz, durationMs, kSampleRate));
    impl_->buffer->open(QIODevice::ReadOnly);
    impl_->sink = std::make_unique<QAudioSink>(device, format);
    impl_->sink->start(impl_->buffer.get());
}

}  // namespace qv::slideshow
