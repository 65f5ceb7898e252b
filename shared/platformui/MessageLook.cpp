/*
 * Derives the window title, message kind and standard icon of a message from its caption and style
 * bits. windowTitle builds on programName, and the result of kindOfStyle can be passed to
 * standardPixmap.
 */
#include "platformui/MessageLook.h"

#include <QGuiApplication>
#include <QRegularExpression>

#include "platformui/MessageLayer.h"

namespace qv {
namespace {

const QString kSuiteName = QStringLiteral("lumetrion");

// "qvcomposer", "qvnotices", "QVRASTERKIT.DLL", "QVLZWCODEC_DLL", "qvsealer.so":
// names of the suite's files, which tell a user nothing.
bool namesAPart(const QString& caption) {
    // The anchors make the whole caption count: "qvnotices" matches, "Error in qvnotices" does
    // not. Names without the qv prefix need a file ending.
    static const QRegularExpression part(
        QStringLiteral("^(qv[a-z0-9_]*(\\.(dll|so|exe))?|[a-z0-9_]+(\\.(dll|so|exe)|_dll))$"),
        QRegularExpression::CaseInsensitiveOption);
    return part.match(caption).hasMatch() ||
           caption.compare(QCoreApplication::applicationName(), Qt::CaseInsensitive) == 0;
}

}  // namespace

QString MessageLook::programName() {
    const QString display = QGuiApplication::applicationDisplayName();
    // Qt returns the application name when no display name was set, so equality counts as unset.
    if (display.isEmpty() || display == QCoreApplication::applicationName()) return kSuiteName;
    return display;
}

// In a program called "Viewer", the caption "Print" becomes "Print – Viewer", while "Viewer
// options" stays as it is because it already names the program.
QString MessageLook::windowTitle(const QString& caption) {
    const QString program = programName();
    const QString shown = caption.simplified();
    if (shown.isEmpty() || namesAPart(shown)) return program;
    if (shown.contains(program, Qt::CaseInsensitive) ||
        shown.contains(kSuiteName, Qt::CaseInsensitive))
        return shown;
    return shown + QStringLiteral(" – ") + program;
}

// An icon flag outranks the buttons: 0x34 (Yes/No with the warning icon) is a warning, plain 0x4 a
// question.
MessageKind MessageLook::kindOfStyle(unsigned style) {
    switch (style & 0xF0) {
        case MB_ICONERROR:
            return MessageKind::Error;
        case MB_ICONWARNING:
            return MessageKind::Warning;
        case MB_ICONQUESTION:
            return MessageKind::Question;
        case MB_ICONINFORMATION:
            return MessageKind::Information;
        default:
            break;
    }
    const unsigned buttons = style & 0xF;
    return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? MessageKind::Question
                                                            : MessageKind::Information;
}

QStyle::StandardPixmap MessageLook::standardPixmap(MessageKind kind) {
    switch (kind) {
        case MessageKind::Error:
            return QStyle::SP_MessageBoxCritical;
        case MessageKind::Warning:
            return QStyle::SP_MessageBoxWarning;
        case MessageKind::Question:
            return QStyle::SP_MessageBoxQuestion;
        case MessageKind::Information:
            break;
    }
    return QStyle::SP_MessageBoxInformation;
}

}  // namespace qv
