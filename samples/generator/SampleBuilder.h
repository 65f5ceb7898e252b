#pragma once

#include <QImage>
#include <QString>

#include "SampleScript.h"

namespace qvsamples {

// Makes the files of one sample: a design template (".lqd") with its
// background picture, sample photos and texts, or a plain picture for the
// label groups; and the picture the catalogue shows for it.
class SampleBuilder {
public:
    // The largest thumbnail: it sits in a 180 x 150 pixel cell of the catalogue.
    static constexpr int kThumbWidth = 164;
    static constexpr int kThumbHeight = 144;

    explicit SampleBuilder(QString templateFolder) : m_templateFolder(std::move(templateFolder)) {}

    // Writes the sample's file below the template folder; false with error().
    bool build(const SampleSpec& sample);
    // What the last sample looks like, for its thumbnail (full size, unturned).
    const QImage& look() const { return m_look; }
    QString error() const { return m_error; }

    // Paints every step on a fresh picture of the sample's size.
    static bool paintBackground(const SampleSpec& sample, QImage* out, QString* error);
    // A thumbnail: the picture scaled to fit, with a soft shadow on the catalogue's grey.
    static QImage thumbnail(const QImage& look, bool disc);
    // Pixels of the key colour would become holes in a placed picture: nudge them to white.
    static void clearKeyColor(QImage* picture);

private:
    bool buildDesign(const SampleSpec& sample, const QString& path);
    bool buildPicture(const SampleSpec& sample, const QString& path);
    bool fail(const SampleSpec& sample, const QString& text);

    QString m_templateFolder;
    QImage m_look;
    QString m_error;
};

}  // namespace qvsamples
