#pragma once

#include <memory>

#include <QObject>

namespace qv::slideshow {

// Short tones without blocking: a sine of the given pitch for the given time
// on the default audio output. Without an audio device it stays silent.
class Beeper : public QObject {
public:
    explicit Beeper(QObject* parent = nullptr);
    ~Beeper() override;

    void beep(int frequencyHz, int durationMs);
    // How many tones were asked for (played or not): for tests.
    int requested() const { return requested_; }

    // 16-bit mono PCM samples of a tone at the given sample rate.
    static QByteArray toneSamples(int frequencyHz, int durationMs, int sampleRate);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int requested_ = 0;
};

}  // namespace qv::slideshow
