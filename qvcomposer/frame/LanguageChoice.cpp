/*
 * Adds the language command to the main frame: its action with a globe icon, its handler, which
 * opens the language dialog, and its button on the first step's bar. The step bars must exist
 * before this runs, because the button is put on one of them.
 */
#include "frame/LanguageChoice.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include "commands/CommandIds.h"
#include "frame/MainFrame.h"
#include "frame/StepBar.h"
#include "platformui/LanguageDialog.h"

namespace {

// A globe: the usual sign of a language choice.
QIcon GlobeIcon() {
    QPixmap picture(64, 64);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(224, 238, 250));
    p.setPen(QPen(QColor(31, 73, 125), 3.5));
    const QRectF globe(6, 6, 52, 52);
    p.drawEllipse(globe);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(21, 6, 22, 52));
    p.drawLine(QPointF(32, 6), QPointF(32, 58));
    p.drawLine(QPointF(6, 32), QPointF(58, 32));
    // The circle's radius is 26 and this line lies 13 above its centre, so the half chord is about
    // 22.5; from 11 to 53 the line stays inside the outline.
    p.drawLine(QPointF(11, 19), QPointF(53, 19));
    p.drawLine(QPointF(11, 45), QPointF(53, 45));
    return QIcon(picture);
}

}  // namespace

void InstallLanguageChoice(CMainFrame& frame) {
    frame.AddCommand({cmd::ID_LANGUAGE,
                      QStringLiteral(QT_TRANSLATE_NOOP("Commands", "Language")),
                      QStringLiteral(QT_TRANSLATE_NOOP(
                          "Commands", "choose the language of the programs (from the next start)")),
                      {},
                      GlobeIcon()});
    frame.Commands().Add(cmd::ID_LANGUAGE, [&frame] { qv::LanguageDialog::run(&frame); });
    if (CStepBar* bar = frame.GetStepBar(1)) bar->AddCommandButton(cmd::ID_LANGUAGE);
}
