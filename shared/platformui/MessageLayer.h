#pragma once

#include <functional>

#include <QString>

class QDialog;
class QFileDialog;
class QWidget;

namespace qv {

// Button sets, icons and modality of a message box, with the values the suite's code uses.
enum MessageBoxStyle : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_ABORTRETRYIGNORE = 0x2,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_DEFBUTTON2 = 0x100,
    MB_DEFBUTTON3 = 0x200,
    MB_APPLMODAL = 0x0,
    MB_SYSTEMMODAL = 0x1000,
    MB_TASKMODAL = 0x2000,
};

// What a message box or dialog answered.
enum DialogResult : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDABORT = 3,
    IDRETRY = 4,
    IDIGNORE = 5,
    IDYES = 6,
    IDNO = 7,
};

// One message shown to the user.
struct MessageRequest {
    QString text;
    QString caption;
    unsigned style = MB_OK;
    // The answer a person pressing Enter would give (the default button).
    int defaultAnswer() const;
};

// Every message box and modal dialog of the suite goes through this layer.
// In the program it shows a real dialog. Tests install handlers that record
// each message and give the answer, so that failure paths are testable
// without a person. Setting the environment variable QV_MESSAGE_LOG to a file
// makes a whole process answer by itself: each message is appended to that file
// as one line "caption<TAB>text" (newlines in the text written as "\n"), and
// answered with its default button; a modal dialog is logged as
// "dialog:<object name><TAB><its qvMessageText property>" and answered with its
// qvDefaultResult property (0 when unset).
class MessageLayer {
public:
    using MessageHandler = std::function<int(const MessageRequest&)>;
    using ModalHandler = std::function<int(QDialog&)>;

    // Shows a message box; returns the DialogResult of the button pressed.
    static int messageBox(QWidget* owner, const QString& text, const QString& caption,
                          unsigned style);
    // Runs a dialog modally; returns what QDialog::exec() returns (or the handler's answer).
    static int runModal(QDialog& dialog);

    // File dialogs are Qt's own QFileDialog widgets (never the platform's
    // native dialog) run through runModal, so that handlers answer them too.
    // Under QV_MESSAGE_LOG a file dialog is logged as
    // "file:<object name><TAB><caption>" and answered from the file named by
    // QV_FILE_ANSWERS: its lines are taken in turn by the file dialogs of the
    // run; an empty line, the end of the file or no such file cancels.
    struct FileDialogRequest {
        QString caption;
        QString directory;      // the folder shown first
        QString fileName;       // a file name proposed in it
        QString filter;         // "Text (*.txt);;All (*)"
        QString defaultSuffix;  // appended to a typed name without one ("lqd")
        QString objectName;     // what the log calls the dialog
    };
    // The chosen file; empty when the user cancelled.
    static QString getOpenFileName(QWidget* owner, const FileDialogRequest& request);
    // Asks before replacing an existing file; empty when the user cancelled.
    static QString getSaveFileName(QWidget* owner, const FileDialogRequest& request);
    // Prepares a file dialog whose class the caller extends (a preview, say):
    // Qt's widgets, object name, caption, folder, filter and suffix.
    static void prepareFileDialog(QFileDialog& dialog, const FileDialogRequest& request);
    // For handlers: answers a file dialog with `path` (also a path whose folder
    // does not exist) and returns what "Open" or "Save" would; QDialog::Rejected
    // for an empty path or a dialog that is no file dialog.
    static int answerFileDialog(QDialog& dialog, const QString& path);
    // The file a file dialog ended with: the handler's answer, else the
    // dialog's first selected file. Callers of runModal on their own file
    // dialogs read the result through it.
    static QString chosenFile(const QFileDialog& dialog);

    static void setMessageHandler(MessageHandler handler);
    static void setModalHandler(ModalHandler handler);
};

// Installs handlers for a scope and restores the previous ones afterwards.
class ScopedMessageHandler {
public:
    explicit ScopedMessageHandler(MessageLayer::MessageHandler messages,
                                  MessageLayer::ModalHandler modals = {});
    ~ScopedMessageHandler();
    ScopedMessageHandler(const ScopedMessageHandler&) = delete;
    ScopedMessageHandler& operator=(const ScopedMessageHandler&) = delete;

private:
    MessageLayer::MessageHandler previousMessages_;
    MessageLayer::ModalHandler previousModals_;
};

}  // namespace qv
