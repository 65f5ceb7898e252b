/*
 * Finds texts on a screen that were left untranslated or do not fit their widget. ChangedSources()
 * reads a language's catalogue and keeps the source texts whose translation differs. Inspect()
 * takes that set and looks for those sources among the visible texts, while measuring each text
 * against its widget. A missing catalogue gives an empty set, so nothing is then reported as
 * untranslated.
 */
#include "TranslatedTextCheck.h"

#include <QAbstractButton>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QTabBar>
#include <QToolButton>
#include <QXmlStreamReader>

#include "TestPaths.h"

namespace walk {

QSet<QString> ChangedSources(const QString& language) {
    QFile file(qv::testing::sourceDir() +
               QStringLiteral("/translations/lumetrion_%1.ts").arg(language));
    QSet<QString> changed;
    if (!file.open(QIODevice::ReadOnly)) return changed;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        // Remembered for the translation element that follows it within the same message.
        if (xml.name() == QLatin1String("source")) source = xml.readElementText();
        if (xml.name() == QLatin1String("translation")) {
            const QString translation = xml.readElementText();
            // Texts that are empty or equal in both languages are left out, as seeing them on the
            // screen proves nothing.
            if (!translation.isEmpty() && translation != source) changed.insert(source);
        }
    }
    return changed;
}

QString Plain(QString text) {
    // Removes an ampersand not followed by another: "&Open" becomes "Open", and "A && B" becomes
    // "A & B".
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

Findings Inspect(QWidget& top, const QSet<QString>& changedSources) {
    Findings found;
    auto check = [&](QWidget* widget, const QString& text, bool fits) {
        if (text.trimmed().isEmpty()) return;
        const QString where = widget->objectName() + QStringLiteral(" \"") + text + u'"';
        const bool same = widget->property("qvSameInEveryLanguage").toBool();
        if (!same && (changedSources.contains(text) || changedSources.contains(Plain(text))))
            found.untranslated << where;
        if (!fits) found.clipped << where;
    };
    for (QLabel* label : top.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->textFormat() == Qt::RichText) continue;
        // Wrapped labels can run out of height, others out of width; one pixel of shortfall is
        // tolerated.
        const bool fits = label->wordWrap()
                              ? label->height() + 1 >= label->heightForWidth(label->width())
                              : label->width() + 1 >= label->minimumSizeHint().width();
        check(label, label->text(), fits);
    }
    for (QAbstractButton* button : top.findChildren<QAbstractButton*>()) {
        if (!button->isVisible()) continue;
        // Buttons that show their picture alone keep the text for tooltips and readers.
        if (auto* tool = qobject_cast<QToolButton*>(button);
            tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            continue;
        const QFontMetrics metrics(button->font());
        bool fits = true;
        // Lines are measured singly, so the widest one decides.
        for (const QString& line : Plain(button->text()).split(u'\n'))
            fits = fits && metrics.horizontalAdvance(line) <= button->width();
        check(button, button->text(), fits);
    }
    for (QTabBar* tabs : top.findChildren<QTabBar*>()) {
        if (!tabs->isVisible()) continue;
        const QFontMetrics metrics(tabs->font());
        for (int i = 0; i < tabs->count(); ++i)
            check(tabs, tabs->tabText(i),
                  metrics.horizontalAdvance(Plain(tabs->tabText(i))) <= tabs->tabRect(i).width());
    }
    return found;
}

}  // namespace walk
