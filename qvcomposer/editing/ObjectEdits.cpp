/*
 * Holds the arithmetic and text rules for edits as free functions without state. The size
 * functions build on each other: ResizeByRatio sends a text through SetTextFontHeight, which turns
 * a font height into a block height. The others convert or check what was typed and report failure
 * by an empty optional or a message.
 */
#include "editing/ObjectEdits.h"

#include <QCoreApplication>

#include <cmath>

#include "model/DesignCalendar.h"
#include "model/DesignImage.h"
#include "model/DesignText.h"
#include "platform/WinText.h"

namespace qv::edits {

// The gap between lines is a share of the font height. Three lines of 10 mm at distance 0 give 30
// + 2 * 70 * 1.5 * 10 / 100 = 51 mm; at distance -70 the gap is zero. Fewer than one line counts
// as one.
double TextBlockHeight(int lines, double fontMm, int lineDistance) {
    const int n = std::max(1, lines);
    return n * fontMm + (n - 1) * (lineDistance + 70) * 1.5 * fontMm / 100.0;
}

void SetTextFontHeight(CDesignText& text, double fontMm) {
    text.SetHeight(TextBlockHeight(text.GetLineCount(), fontMm, text.GetLineSpacing()));
}

void ResizeByRatio(CDesignObject& object, double heightRatio, double widthRatio) {
    // Written as a negated comparison so that NaN is turned away together with zero and negative
    // ratios.
    if (!(heightRatio > 0) || !std::isfinite(heightRatio)) return;
    switch (object.GetType()) {
        case CDesignObject::kText: {
            auto& text = static_cast<CDesignText&>(object);
            // For a text, GetHeight is taken as the font height, while SetHeight expects the whole
            // block.
            SetTextFontHeight(text, text.GetHeight() * heightRatio);
            break;
        }
        case CDesignObject::kCalendar: {
            auto& calendar = static_cast<CDesignCalendar&>(object);
            calendar.SetHeight(calendar.GetHeight() * heightRatio);
            if (widthRatio > 0 && std::isfinite(widthRatio))
                calendar.SetWidth(calendar.GetWidth() * widthRatio);
            break;
        }
        default:
            object.SetHeight(object.GetHeight() * heightRatio);
            break;
    }
}

QString ToFileLineBreaks(const QString& text) {
    QString plain = text;
    // Pairs must become single breaks first; otherwise the "\r" and "\n" of one pair would count
    // as two breaks.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    plain.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return plain;
}

QString ToEditLineBreaks(const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return plain;
}

QString TextRefusal(const QString& fileText) {
    const auto bytes = WinText::encode(fileText);
    if (!bytes)
        return QCoreApplication::translate(
                   "ObjectEdits",
                   "The text holds the character \"%1\", which a design file cannot store. "
                   "Please remove it or use another character.")
            .arg(WinText::firstUnencodable(fileText));
    if (bytes->size() > CDesignText::kMaxTextBytes)
        return QCoreApplication::translate(
                   "ObjectEdits",
                   "The text is %1 characters long; a design file can store at most %2 "
                   "characters (line breaks count as two).")
            .arg(bytes->size())
            .arg(CDesignText::kMaxTextBytes);
    return {};
}

std::optional<double> ParseNumber(const QString& typed) {
    QString t = typed.trimmed();
    // "1,5" reads as 1.5, but "1,234.5" becomes "1.234.5" and is refused.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

QString FormatNumber(double value) {
    return QString::asprintf("%.2f", value);
}

double FloorHundredths(double value) {
    // The small addend makes up for binary rounding: 0.29 * 100 comes out just under 29 and would
    // otherwise be floored to 0.28.
    return std::floor(value * 100.0 + 1e-7) / 100.0;
}

}  // namespace qv::edits
