#pragma once

#include <optional>
#include <vector>

#include <QColor>
#include <QMap>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace qvsamples {

// A colour as "#rgb", "#rrggbb", "#rrggbbaa" or an SVG colour name; invalid if none.
QColor ParseColor(const QString& name);

// Named values of one drawing step ("colors=#fff,#f00 seed=3").
class Params {
public:
    Params() = default;
    explicit Params(QMap<QString, QString> values) : m_values(std::move(values)) {}

    bool has(const QString& key) const { return m_values.contains(key); }
    QString text(const QString& key, const QString& fallback = {}) const;
    double number(const QString& key, double fallback) const;
    int integer(const QString& key, int fallback) const;
    QColor color(const QString& key, const QColor& fallback) const;
    QList<QColor> colors(const QString& key, const QList<QColor>& fallback) const;
    // "x,y,w,h" in millimetres.
    std::optional<QRectF> rect(const QString& key) const;
    // Keys that no reader asked for: a typing error in a source file.
    QStringList unread() const;

private:
    QMap<QString, QString> m_values;
    mutable QStringList m_read;
};

// One drawing step: a painter's name and its values.
struct PaintStep {
    QString painter;
    Params params;
};

// A text object of a template.
struct TextSpec {
    QChar anchor = u'l';  // l: x is the left edge, c: the centre, r: the right edge
    double x = 0, y = 0;  // mm, y the top of the block
    double sizeMm = 5;    // height of one line of type
    QString font;
    bool bold = false, italic = false, underline = false;
    QColor color;
    QString text;  // lines separated by "|"
    double angle = 0;
    int lineSpacing = 15;
};

// A photo placed as a picture object: a drawn scene in a white frame.
struct PhotoSpec {
    QString scene;
    QRectF area;  // mm
    double angle = 0;
    Params params;
    QMap<QString, QString> values;  // as written, for the scene's painter
};

// A template, a label picture or a category picture of the catalogue.
struct SampleSpec {
    enum class Kind { Design, Picture };
    Kind kind = Kind::Design;
    QString file;     // relative to the template folder
    QString caption;  // shown under the thumbnail
    double widthMm = 210, heightMm = 297;
    double pxPerMm = 5;
    int turn = 0;  // degrees the stored picture is turned (folder labels)
    std::vector<PaintStep> background;
    std::vector<PhotoSpec> photos;
    std::vector<TextSpec> texts;
    int line = 0;
};

struct CategorySpec {
    QString name;
    int id = 0;
    QString thumb;       // file name in the thumbnail folder
    PaintStep thumbArt;  // how the category picture is drawn ("collage": its templates)
    std::vector<SampleSpec> samples;
    int line = 0;
};

// Reads the catalogue's source: categories in catalogue order, each with its
// templates. Errors name the file and line.
class SampleScript {
public:
    // The language of the texts and captions ("de" or "en"): a text or caption
    // written in the other language names its translation with de= or en=
    // (caption-de=, caption-en=). Empty: everything as written.
    void setLanguage(const QString& language) { m_language = language; }
    bool read(const QString& path);
    const std::vector<CategorySpec>& categories() const { return m_categories; }
    QString error() const { return m_error; }

    // Splits a line into words; "double quoted" words may hold spaces.
    static std::optional<QStringList> split(const QString& line);

private:
    bool fail(int line, const QString& text);
    bool readLine(const QStringList& words, int line);

    std::vector<CategorySpec> m_categories;
    QString m_language;
    QString m_path;
    QString m_error;
};

}  // namespace qvsamples
