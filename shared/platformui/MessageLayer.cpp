/*
 * Routes message boxes and modal dialogs to whoever should answer them. An installed handler comes
 * first, then the log named by QV_MESSAGE_LOG, and only then a real window; message boxes also
 * have a standard error path for processes without a QApplication. The file dialog functions
 * prepare a QFileDialog, send it through runModal and read the result with chosenFile, which lets
 * handlers and the answer file stand in for a person. The handlers are shared by the whole process
 * and guarded by one mutex.
 */
#include "platformui/MessageLayer.h"

#include <cstdio>
#include <mutex>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "platformui/SuiteMessageBox.h"

namespace qv {
namespace {

// The mutex guards both functions; code here holds it just long enough to copy or swap them.
struct Handlers {
    std::mutex mutex;
    MessageLayer::MessageHandler messages;
    MessageLayer::ModalHandler modals;
};

// A function-local static is built on first use, so handlers can be installed even while other
// static objects are being initialised.
Handlers& handlers() {
    static Handlers h;
    return h;
}

// Backslashes must be doubled first; otherwise the ones added for line breaks and tabs would be
// doubled too. A line break becomes the two characters \n, while a backslash followed by n in the
// text becomes \\n, so the two stay distinct and each message fits on one log line.
QString escaped(QString text) {
    return text.replace('\\', QStringLiteral("\\\\"))
        .replace('\n', QStringLiteral("\\n"))
        .replace('\r', QStringLiteral("\\r"))
        .replace('\t', QStringLiteral("\\t"));
}

// Appends one line to the QV_MESSAGE_LOG file; false when no log is set.
bool logLine(const QString& line) {
    const QByteArray path = qgetenv("QV_MESSAGE_LOG");
    if (path.isEmpty()) return false;
    QFile f(QString::fromLocal8Bit(path));
    if (f.open(QIODevice::WriteOnly | QIODevice::Append)) f.write((line + '\n').toUtf8());
    // Still true when the file could not be opened: a set variable alone decides that the process
    // answers by itself, so no window appears and waits for a person.
    return true;
}

struct ButtonSpec {
    QMessageBox::StandardButton button;
    int result;
};

// The order of each list matters, because MB_DEFBUTTON2 and MB_DEFBUTTON3 select by position. The
// low four bits choose the set: 0x124 (Yes/No, question icon, second button) gives 4, thus Yes and
// No. Unknown values get a lone OK, so the list is never empty.
std::vector<ButtonSpec> buttonsFor(unsigned style) {
    switch (style & 0xF) {
        case MB_OKCANCEL:
            return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
        case MB_ABORTRETRYIGNORE:
            return {{QMessageBox::Abort, IDABORT},
                    {QMessageBox::Retry, IDRETRY},
                    {QMessageBox::Ignore, IDIGNORE}};
        case MB_YESNOCANCEL:
            return {{QMessageBox::Yes, IDYES},
                    {QMessageBox::No, IDNO},
                    {QMessageBox::Cancel, IDCANCEL}};
        case MB_YESNO:
            return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
        case MB_RETRYCANCEL:
            return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
        default:
            return {{QMessageBox::Ok, IDOK}};
    }
}

// The next answer of QV_FILE_ANSWERS; empty (cancel) when there is none.
QString nextFileAnswer() {
    // Counts the answers used up in this process. The file is read afresh for each dialog, and the
    // count moves on only when it could be opened; an index past the last line cancels.
    static int taken = 0;
    const QByteArray path = qgetenv("QV_FILE_ANSWERS");
    if (path.isEmpty()) return {};
    QFile f(QString::fromLocal8Bit(path));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    const QList<QByteArray> lines = f.readAll().split('\n');
    const int index = taken++;
    return index < lines.size() ? QString::fromUtf8(lines[index]).trimmed() : QString();
}

QString runFileDialog(QWidget* owner, const MessageLayer::FileDialogRequest& request,
                      QFileDialog::AcceptMode mode) {
    QFileDialog dialog(owner);
    MessageLayer::prepareFileDialog(dialog, request);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    if (MessageLayer::runModal(dialog) != QDialog::Accepted) return {};
    return MessageLayer::chosenFile(dialog);
}

}  // namespace

// An index beyond the button set falls back to the first button: MB_OK with MB_DEFBUTTON2 answers
// IDOK. With both default flags set, the third button wins.
int MessageRequest::defaultAnswer() const {
    const auto buttons = buttonsFor(style);
    std::size_t index = (style & MB_DEFBUTTON3) ? 2 : (style & MB_DEFBUTTON2) ? 1 : 0;
    if (index >= buttons.size()) index = 0;
    return buttons[index].result;
}

int MessageLayer::messageBox(QWidget* owner, const QString& text, const QString& caption,
                             unsigned style) {
    const MessageRequest request{text, caption, style};
    {
        // The handler is copied under the lock and called after its release. The mutex is not
        // recursive, so a handler that shows another message or installs a handler would otherwise
        // block itself.
        MessageHandler handler;
        {
            std::lock_guard guard(handlers().mutex);
            handler = handlers().messages;
        }
        if (handler) return handler(request);
    }
    if (logLine(caption + '\t' + escaped(text))) return request.defaultAnswer();

    // Without a widget application (a command-line host) the message goes to
    // standard error and the default button answers.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s: %s\n", caption.toLocal8Bit().constData(),
                     text.toLocal8Bit().constData());
        return request.defaultAnswer();
    }

    SuiteMessageBox box(MessageLook::kindOfStyle(style), caption, text, owner);
    const auto buttons = buttonsFor(style);
    for (const ButtonSpec& b : buttons) box.addButton(b.button);
    std::size_t def = (style & MB_DEFBUTTON3) ? 2 : (style & MB_DEFBUTTON2) ? 1 : 0;
    // An index beyond the set leaves the choice of default button to the box.
    if (def < buttons.size()) box.setDefaultButton(buttons[def].button);
    if (style & (MB_TASKMODAL | MB_SYSTEMMODAL)) box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const ButtonSpec& b : buttons)
        if (b.button == clicked) return b.result;
    // Closed by Escape or the window's close button: Cancel where there is one.
    for (const ButtonSpec& b : buttons)
        if (b.result == IDCANCEL) return IDCANCEL;
    // A lone OK button counts as pressed when the box is closed. Sets without Cancel, such as
    // Yes/No, return IDCANCEL here, so callers must expect that value although no button carries
    // it.
    return buttons.size() == 1 ? buttons[0].result : IDCANCEL;
}

int MessageLayer::runModal(QDialog& dialog) {
    ModalHandler handler;
    {
        std::lock_guard guard(handlers().mutex);
        handler = handlers().modals;
    }
    if (handler) return handler(dialog);
    // File dialogs must be tested before the general case, which would log them as "dialog:" and
    // answer from qvDefaultResult instead of the answer file.
    if (qobject_cast<QFileDialog*>(&dialog) &&
        logLine(QStringLiteral("file:") + dialog.objectName() + '\t' +
                escaped(dialog.windowTitle())))
        return answerFileDialog(dialog, nextFileAnswer());
    if (logLine(QStringLiteral("dialog:") + dialog.objectName() + '\t' +
                escaped(dialog.property("qvMessageText").toString())))
        return dialog.property("qvDefaultResult").toInt();
    return dialog.exec();
}

// The folder is set before the proposed name, so that the name is selected in that folder. Empty
// fields leave Qt's defaults in place, except for the object name, which the log needs.
void MessageLayer::prepareFileDialog(QFileDialog& dialog, const FileDialogRequest& request) {
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setObjectName(request.objectName.isEmpty() ? QStringLiteral("qvFileDialog")
                                                      : request.objectName);
    dialog.setWindowTitle(request.caption);
    if (!request.directory.isEmpty()) dialog.setDirectory(request.directory);
    if (!request.filter.isEmpty()) dialog.setNameFilter(request.filter);
    if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
}

QString MessageLayer::getOpenFileName(QWidget* owner, const FileDialogRequest& request) {
    return runFileDialog(owner, request, QFileDialog::AcceptOpen);
}

QString MessageLayer::getSaveFileName(QWidget* owner, const FileDialogRequest& request) {
    return runFileDialog(owner, request, QFileDialog::AcceptSave);
}

int MessageLayer::answerFileDialog(QDialog& dialog, const QString& path) {
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    if (!files || path.isEmpty()) return QDialog::Rejected;
    const QFileInfo info(path);
    // The property carries the full path on its own, because the dialog can only be moved to a
    // folder that exists. chosenFile prefers it over the dialog's selection.
    files->setProperty("qvChosenFile", info.absoluteFilePath());
    if (info.dir().exists()) {
        files->setDirectory(info.absolutePath());
        files->selectFile(info.fileName());
    }
    return QDialog::Accepted;
}

QString MessageLayer::chosenFile(const QFileDialog& dialog) {
    const QString answered = dialog.property("qvChosenFile").toString();
    // value(0) yields an empty string when nothing is selected, where indexing an empty list would
    // be invalid.
    return answered.isEmpty() ? dialog.selectedFiles().value(0) : answered;
}

void MessageLayer::setMessageHandler(MessageHandler handler) {
    std::lock_guard guard(handlers().mutex);
    handlers().messages = std::move(handler);
}

void MessageLayer::setModalHandler(ModalHandler handler) {
    std::lock_guard guard(handlers().mutex);
    handlers().modals = std::move(handler);
}

// Both handlers are swapped under one lock, so no other thread sees a mixed pair. Leaving out
// modals removes an outer modal handler for the scope rather than keeping it. Nested scopes must
// end in reverse order, as local objects do, for the right handlers to return.
ScopedMessageHandler::ScopedMessageHandler(MessageLayer::MessageHandler messages,
                                           MessageLayer::ModalHandler modals) {
    std::lock_guard guard(handlers().mutex);
    previousMessages_ = std::exchange(handlers().messages, std::move(messages));
    previousModals_ = std::exchange(handlers().modals, std::move(modals));
}

ScopedMessageHandler::~ScopedMessageHandler() {
    std::lock_guard guard(handlers().mutex);
    handlers().messages = std::move(previousMessages_);
    handlers().modals = std::move(previousModals_);
}

}  // namespace qv
