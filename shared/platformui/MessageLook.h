#pragma once

#include <QString>
#include <QStyle>

namespace qv {

// What a message tells the user, which decides the icon it shows.
enum class MessageKind { Information, Warning, Error, Question };

// The one look of the suite's messages, shared by the message layer's boxes
// and the message component's dialogs: a window title that names the program
// and an icon that matches the kind of message.
class MessageLook {
public:
    // The name the user knows the running program by: the application's
    // display name when the program set one, else the suite's name.
    static QString programName();
    // The title of a message window with `caption`. Captions that only name a
    // part of the suite (a library, a component, a program file) or are empty
    // give the program's name; other captions are followed by it.
    static QString windowTitle(const QString& caption);
    // The kind a message box style asks for; without an icon flag, a question
    // when the buttons ask (Yes/No), else information.
    static MessageKind kindOfStyle(unsigned style);
    // The style's standard picture of a kind.
    static QStyle::StandardPixmap standardPixmap(MessageKind kind);
};

}  // namespace qv
