#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

// What the wizard's walks look for on a screen in one language.
namespace walk {

// What one screen shows wrongly: texts in the program's own words, texts cut off.
struct Findings {
    QStringList untranslated;
    QStringList clipped;
};

// The source texts the language's catalogue shows differently: seen on the
// screen, such a text was never translated.
QSet<QString> ChangedSources(const QString& language);

// The text without its mnemonic ampersands.
QString Plain(QString text);

// The visible labels, buttons and tabs of `top` and its children.
Findings Inspect(QWidget& top, const QSet<QString>& changedSources);

}  // namespace walk
