#pragma once

#include <QString>
#include <QStringList>

// What qvcomposer makes of its command line. As on the original platform the
// program ignores its arguments, with the exceptions a Linux desktop expects:
// "--help" and "--version" print and end the program, and a file name (what
// the desktop passes when a template is double-clicked) opens that template in
// the page view. Everything else, Qt's own options included, is ignored.
class CCommandLine {
public:
    enum class Action { Run, Help, Version };

    // `arguments` without the program's name.
    static CCommandLine Parse(const QStringList& arguments, const QString& currentDir);

    Action GetAction() const { return m_action; }
    // The template to open, as an absolute path; empty when none was named.
    QString GetTemplate() const { return m_strTemplate; }
    // The arguments that play no part, in their order.
    const QStringList& GetIgnored() const { return m_ignored; }

    static QString HelpText();
    static QString VersionText();

private:
    Action m_action = Action::Run;
    QString m_strTemplate;
    QStringList m_ignored;
};
