/*
 * Shows a small frameless window while components are registered or removed, and does that work
 * from within the window. The constructor only builds the widgets and starts a timer, so the
 * window can appear before the work begins. When the timer fires, timerEvent sets the title for
 * the mode and runs an EnlistRunner whose callbacks update the label and the bar and show
 * messages. It then closes the dialog with accept(), whatever the runner met. Until the timer
 * fires, modeTitle() and workingText() are empty.
 */
#include "EnlistDialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStyle>
#include <QTimerEvent>
#include <QVBoxLayout>

#include "platformui/DialogStrip.h"
#include "platformui/MessageLayer.h"

namespace {
// Only marked for translation here; timerEvent translates it, and its context "EnlistDialog" must
// stay the same as this one.
const char* const kRegisterTitle =
    QT_TRANSLATE_NOOP("EnlistDialog", "*** Registrieren von Komponenten ***");
const char* const kUnregisterTitle =
    QT_TRANSLATE_NOOP("EnlistDialog", "*** Entfernen/Unregistrieren von Komponenten ***");
}  // namespace

EnlistDialog::EnlistDialog(EnlistRunner::Mode mode, QStringList entries, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      mode_(mode),
      entries_(std::move(entries)) {
    setObjectName(QStringLiteral("qvenlist"));
    setWindowIcon(style()->standardIcon(QStyle::SP_DriveHDIcon));
    // 207 x 114 dialog units of an 8-point dialog font.
    setFixedSize(311, 185);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    setFont(f);

    // Without a caption the window draws its own thin frame.
    setObjectName(QStringLiteral("qvenlist"));
    // The object name in the selector keeps the border off message boxes, which inherit this style
    // sheet as children of the dialog.
    setStyleSheet(QStringLiteral("QDialog#qvenlist { border: 1px solid palette(dark); }"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(1, 1, 1, 1);
    outer->setSpacing(0);
    outer->addWidget(new qv::DialogStrip(QColor(255, 255, 0), this));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 10, 12, 10);
    auto* head = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(windowIcon().pixmap(32, 32));
    head->addWidget(icon);
    auto* product = new QLabel(QStringLiteral("lumetrion"), this);
    QFont pf = f;
    pf.setBold(true);
    pf.setPixelSize(16);
    product->setFont(pf);
    product->setAlignment(Qt::AlignCenter);
    head->addWidget(product, 1);
    body->addLayout(head);

    title_ = new QLabel(this);
    title_->setAlignment(Qt::AlignCenter);
    body->addWidget(title_);
    working_ = new QLabel(this);
    working_->setAlignment(Qt::AlignCenter);
    working_->setWordWrap(true);
    body->addWidget(working_, 1);
    progress_ = new QProgressBar(this);
    // For an empty list the maximum 0 is below the minimum, and Qt then makes 1 the only value.
    progress_->setRange(1, static_cast<int>(entries_.size()));
    progress_->setValue(1);
    progress_->setTextVisible(false);
    body->addWidget(progress_);
    outer->addLayout(body, 1);

    startTimer_.start(kStartDelayMs, this);
}

QString EnlistDialog::modeTitle() const {
    return title_->text();
}
QString EnlistDialog::workingText() const {
    return working_->text();
}

void EnlistDialog::touchUpdateProgram() {
    // The online-update program checks this file's time to see that the
    // components were registered after it last ran.
    QFile f(QStringLiteral("qvonlupd.exe"));
    // The name is relative to the current directory. A file that is absent or cannot be opened is
    // passed over silently; it must be open for its times to be set.
    if (!f.exists() || !f.open(QIODevice::ReadWrite)) return;
    const QDateTime now = QDateTime::currentDateTime();
    f.setFileTime(now, QFileDevice::FileBirthTime);
    f.setFileTime(now, QFileDevice::FileModificationTime);
}

void EnlistDialog::timerEvent(QTimerEvent* event) {
    if (event->timerId() != startTimer_.timerId()) return QDialog::timerEvent(event);
    touchUpdateProgram();
    title_->setText(QCoreApplication::translate(
        "EnlistDialog", mode_ == EnlistRunner::Mode::Register ? kRegisterTitle : kUnregisterTitle));
    // The timer repeats, so it is stopped before the run: a message box there runs its own event
    // loop, in which another tick would start a second run.
    startTimer_.stop();
    progress_->setRange(1, static_cast<int>(entries_.size()));

    EnlistRunner::Callbacks cb;
    cb.working = [this](const QString& name) {
        working_->setText(name);
        // Paints at once, because the run keeps the event loop busy and an ordinary update would
        // wait until it ends.
        working_->repaint();
    };
    cb.message = [this](const QString& text) {
        qv::MessageLayer::messageBox(this, text, QStringLiteral("qvenlist"), qv::MB_OK);
    };
    cb.progress = [this](int pos) { progress_->setValue(pos); };
    EnlistRunner(mode_, entries_, cb).run();
    accept();
}
