#pragma once

#include <functional>

#include <QString>

class QDialog;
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
