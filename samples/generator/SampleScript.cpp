/*
 * Reads the sample script into a list of categories with their samples, and gives typed access to
 * key=value settings. read() goes through a file line by line, split() cuts a line into words, and
 * readLine() acts on the first word. Lines attach to what came last: a design or picture to the
 * latest category, and paint, photo and text to that category's latest sample, so their order in
 * the script matters. The first error stops reading, and fail() records it with file name and line
 * number.
 */
#include "SampleScript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace qvsamples {

// The other getters here fetch their value through this one, so asking for a key in whatever form
// marks it as read. unread() relies on that. A key that is absent is marked as well, which does no
// harm there.
QString Params::text(const QString& key, const QString& fallback) const {
    m_read << key;
    return m_values.value(key, fallback);
}

// Missing and malformed values both give the fallback.
double Params::number(const QString& key, double fallback) const {
    bool ok = false;
    const double v = text(key).toDouble(&ok);
    return ok ? v : fallback;
}

// Whole numbers only: "3.5" does not convert and gives the fallback.
int Params::integer(const QString& key, int fallback) const {
    bool ok = false;
    const int v = text(key).toInt(&ok);
    return ok ? v : fallback;
}

QColor ParseColor(const QString& name) {
    // "#rrggbbaa" as on the web; Qt alone would read "#aarrggbb".
    if (name.size() == 9 && name.startsWith(u'#')) {
        // "#ff000080" splits into "#ff0000" and "80", which is red with alpha 128. A bad part
        // gives an invalid colour, which callers test with isValid().
        QColor c = QColor::fromString(name.left(7));
        bool ok = false;
        const int alpha = name.mid(7).toInt(&ok, 16);
        if (!c.isValid() || !ok) return {};
        c.setAlpha(alpha);
        return c;
    }
    return QColor::fromString(name);
}

QColor Params::color(const QString& key, const QColor& fallback) const {
    const QColor c = ParseColor(text(key));
    return c.isValid() ? c : fallback;
}

// Entries that are no colour are skipped, and the fallback is used only when none is left:
// "red,,nope" gives a list with just red.
QList<QColor> Params::colors(const QString& key, const QList<QColor>& fallback) const {
    QList<QColor> out;
    for (const QString& name : text(key).split(u',', Qt::SkipEmptyParts)) {
        const QColor c = ParseColor(name);
        if (c.isValid()) out << c;
    }
    return out.isEmpty() ? fallback : out;
}

// Needs exactly four numbers, so a missing key gives no rectangle. Zero or negative sizes pass; a
// caller that cannot use them has to check, as the photo line does.
std::optional<QRectF> Params::rect(const QString& key) const {
    const QStringList parts = text(key).split(u',');
    if (parts.size() != 4) return std::nullopt;
    double v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].toDouble(&ok);
        if (!ok) return std::nullopt;
    }
    return QRectF(v[0], v[1], v[2], v[3]);
}

// Meaningful only after the user of these values has run, since before that nearly everything
// counts as unread.
QStringList Params::unread() const {
    QStringList out;
    for (auto it = m_values.keyBegin(); it != m_values.keyEnd(); ++it)
        if (!m_read.contains(*it)) out << *it;
    return out;
}

// Quotation marks are dropped and may open in the middle of a word, so caption="Two words" becomes
// the single word caption=Two words. There is no escape, so a text cannot hold a quotation mark
// itself.
std::optional<QStringList> SampleScript::split(const QString& line) {
    QStringList words;
    QString word;
    bool quoted = false, inWord = false;
    for (const QChar c : line) {
        if (quoted) {
            if (c == u'"')
                quoted = false;
            else
                word += c;
        } else if (c == u'"') {
            // Setting inWord here lets an empty pair of quotes count as a word, which a text or
            // file name in a fixed position needs.
            quoted = inWord = true;
        } else if (c.isSpace()) {
            if (inWord) words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) return std::nullopt;
    if (inWord) words << word;
    // Whole-line and trailing comments: a word that is exactly "#".
    const qsizetype hash = words.indexOf(QStringLiteral("#"));
    // A colour such as #ff0000 is longer than the bare sign and is kept.
    if (hash >= 0) words = words.mid(0, hash);
    return words;
}

bool SampleScript::fail(int line, const QString& text) {
    m_error = QStringLiteral("%1:%2: %3").arg(m_path).arg(line).arg(text);
    return false;
}

namespace {

// "key=value" words after the fixed ones.
std::optional<QMap<QString, QString>> KeyValues(const QStringList& words, qsizetype from) {
    QMap<QString, QString> values;
    for (qsizetype i = from; i < words.size(); ++i) {
        // Only the first equals sign divides, so a=b=c gives key a with value b=c. A word without
        // one, or with nothing before it, is refused. An empty value is fine, and a repeated key
        // keeps its last value.
        const qsizetype eq = words[i].indexOf(u'=');
        if (eq <= 0) return std::nullopt;
        values.insert(words[i].left(eq), words[i].mid(eq + 1));
    }
    return values;
}

// "210x297" gives 210 and 297. The pattern admits no sign, and something like "1.2.3" converts to
// 0, which the last test refuses.
bool ParseSize(const QString& text, double* w, double* h) {
    static const QRegularExpression form(QStringLiteral("^([0-9.]+)x([0-9.]+)$"));
    const auto m = form.match(text);
    if (!m.hasMatch()) return false;
    *w = m.captured(1).toDouble();
    *h = m.captured(2).toDouble();
    return *w > 0 && *h > 0;
}

}  // namespace

bool SampleScript::readLine(const QStringList& words, int line) {
    const QString& verb = words[0];
    // Looks only in the latest category, so after a new category line a paint, photo or text needs
    // a new design or picture first. The pointer is meant for this one call, as a later push_back
    // may move the samples.
    auto currentSample = [&]() -> SampleSpec* {
        if (m_categories.empty() || m_categories.back().samples.empty()) return nullptr;
        return &m_categories.back().samples.back();
    };

    if (verb == u"category") {
        if (words.size() < 2) return fail(line, QStringLiteral("category without a name"));
        const auto kv = KeyValues(words, 2);
        if (!kv) return fail(line, QStringLiteral("expected key=value after the name"));
        CategorySpec c;
        c.name = words[1];
        c.id = kv->value(QStringLiteral("id")).toInt();
        c.thumb = kv->value(QStringLiteral("thumb"));
        c.line = line;
        // A missing or unreadable id converts to 0 and is caught here too.
        if (c.id <= 0 || c.thumb.isEmpty())
            return fail(line, QStringLiteral("a category needs id= and thumb="));
        m_categories.push_back(c);
        return true;
    }
    if (m_categories.empty())
        return fail(line, QStringLiteral("'%1' before the first category").arg(verb));
    CategorySpec& category = m_categories.back();

    if (verb == u"art") {
        if (words.size() < 2) return fail(line, QStringLiteral("art without a painter"));
        const auto kv = KeyValues(words, 2);
        if (!kv) return fail(line, QStringLiteral("expected key=value after the painter"));
        // A second art line in the same category replaces the first.
        category.thumbArt = {words[1], Params(*kv)};
        return true;
    }
    if (verb == u"design" || verb == u"picture") {
        if (words.size() < 2) return fail(line, QStringLiteral("%1 without a file name").arg(verb));
        const auto kv = KeyValues(words, 2);
        if (!kv) return fail(line, QStringLiteral("expected key=value after the file name"));
        SampleSpec s;
        s.kind = verb == u"design" ? SampleSpec::Kind::Design : SampleSpec::Kind::Picture;
        s.file = words[1];
        s.caption = kv->value(QStringLiteral("caption"));
        // With language "de" the key caption-de wins, and the plain caption stays when there is
        // none.
        if (!m_language.isEmpty())
            s.caption = kv->value(QStringLiteral("caption-") + m_language, s.caption);
        s.line = line;
        if (!ParseSize(kv->value(QStringLiteral("size")), &s.widthMm, &s.heightMm))
            return fail(line, QStringLiteral("size= must be WIDTHxHEIGHT in millimetres"));
        s.pxPerMm = kv->value(QStringLiteral("px-per-mm"), QStringLiteral("5")).toDouble();
        s.turn = kv->value(QStringLiteral("turn"), QStringLiteral("0")).toInt();
        // An unreadable px-per-mm converts to 0 and so ends here, while an unreadable turn simply
        // means no turn.
        if (s.pxPerMm <= 0 || s.pxPerMm > 20)
            return fail(line, QStringLiteral("px-per-mm out of range"));
        category.samples.push_back(s);
        return true;
    }

    SampleSpec* sample = currentSample();
    if (!sample) return fail(line, QStringLiteral("'%1' outside a design or picture").arg(verb));
    if (verb == u"paint") {
        if (words.size() < 2) return fail(line, QStringLiteral("paint without a painter"));
        const auto kv = KeyValues(words, 2);
        if (!kv) return fail(line, QStringLiteral("expected key=value after the painter"));
        // A painted text in the other language: text-de=, text-en=.
        QMap<QString, QString> values;
        // With language "de", text=Hello text-de=Hallo is stored as text=Hallo. The suffixed keys
        // are left out because the painter does not ask for them and PaintStepOn would report them
        // as unknown.
        for (auto it = kv->cbegin(); it != kv->cend(); ++it)
            if (!it.key().endsWith(QStringLiteral("-de")) &&
                !it.key().endsWith(QStringLiteral("-en")))
                values.insert(it.key(), kv->value(it.key() + u'-' + m_language, it.value()));
        sample->background.push_back({words[1], Params(values)});
        return true;
    }
    if (verb == u"photo") {
        if (words.size() < 2) return fail(line, QStringLiteral("photo without a scene"));
        const auto kv = KeyValues(words, 2);
        if (!kv) return fail(line, QStringLiteral("expected key=value after the scene"));
        PhotoSpec p;
        p.scene = words[1];
        // The settings are kept twice: params for the placement, border and frame, and values as
        // the plain map from which the scene's own step is built later.
        p.params = Params(*kv);
        p.values = *kv;
        const auto area = p.params.rect(QStringLiteral("area"));
        // The picture's pixel size is computed from this area, so it must not be empty.
        if (!area || area->width() <= 0 || area->height() <= 0)
            return fail(line, QStringLiteral("photo needs area=x,y,w,h"));
        p.area = *area;
        p.angle = p.params.number(QStringLiteral("angle"), 0);
        sample->photos.push_back(p);
        return true;
    }
    if (verb == u"text") {
        // text ANCHOR X Y SIZE FONT STYLE COLOUR "TEXT" [angle=] [spacing=]
        if (words.size() < 9)
            return fail(
                line,
                QStringLiteral("text needs anchor, x, y, size, font, style, colour and the text"));
        TextSpec t;
        // One letter, which later decides whether x means the left edge, the centre or the right
        // edge of the block.
        if (words[1].size() != 1 || !QStringLiteral("lcr").contains(words[1][0]))
            return fail(line, QStringLiteral("anchor must be l, c or r"));
        t.anchor = words[1][0];
        bool okX = false, okY = false, okS = false;
        t.x = words[2].toDouble(&okX);
        t.y = words[3].toDouble(&okY);
        t.sizeMm = words[4].toDouble(&okS);
        if (!okX || !okY || !okS || t.sizeMm <= 0) return fail(line, QStringLiteral("bad number"));
        t.font = words[5];
        const QString style = words[6];
        // The letters may come in any order. A style with none of the three, such as "-", gives
        // plain type.
        t.bold = style.contains(u'b');
        t.italic = style.contains(u'i');
        t.underline = style.contains(u'u');
        t.color = ParseColor(words[7]);
        if (!t.color.isValid()) return fail(line, QStringLiteral("bad colour %1").arg(words[7]));
        t.text = words[8];
        const auto kv = KeyValues(words, 9);
        if (!kv) return fail(line, QStringLiteral("expected key=value after the text"));
        t.angle = kv->value(QStringLiteral("angle"), QStringLiteral("0")).toDouble();
        t.lineSpacing = kv->value(QStringLiteral("spacing"), QStringLiteral("15")).toInt();
        // Here the key is the bare language, as in de="Hallo", unlike the suffixed keys of paint
        // and caption.
        if (!m_language.isEmpty()) t.text = kv->value(m_language, t.text);
        sample->texts.push_back(t);
        return true;
    }
    return fail(line, QStringLiteral("unknown word '%1'").arg(verb));
}

// Calls itself for include lines. Included lines go into the same list, so an included file can
// continue the current category, and whatever it adds last stays current afterwards.
bool SampleScript::read(const QString& path) {
    QFile file(path);
    // Set before opening, so that a failure to open names this file; its line number is then 0.
    m_path = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(0, QStringLiteral("cannot open: %1").arg(file.errorString()));
    const QString base = QFileInfo(path).absolutePath();
    int number = 0;
    while (!file.atEnd()) {
        ++number;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Comment lines are dropped before split(), so a lone quotation mark in a comment does no
        // harm.
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const auto words = split(line);
        if (!words) return fail(number, QStringLiteral("unclosed quotation mark"));
        // readLine takes the first word without checking that there is one.
        if (words->isEmpty()) continue;
        if (words->at(0) == u"include") {
            if (words->size() != 2) return fail(number, QStringLiteral("include needs one file"));
            const QString outer = m_path;
            // The name is resolved against the folder of the file that holds the include. read()
            // overwrites m_path, so it is put back afterwards; otherwise later errors in this file
            // would carry the included file's name.
            if (!read(QDir(base).filePath(words->at(1)))) return false;
            m_path = outer;
            continue;
        }
        if (!readLine(*words, number)) return false;
    }
    return true;
}

}  // namespace qvsamples
