/*
 * Reads the folder from the cups-pdf configuration and falls back to /var/spool/cups-pdf/${USER}
 * when the file cannot be opened or has no "Out" line.
 */
#include "PdfQueueOutput.h"

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

namespace qv::testing {

QString PdfQueueOutputFolder() {
    const passwd* pw = getpwuid(geteuid());
    const QString home = pw ? QString::fromLocal8Bit(pw->pw_dir) : QDir::homePath();
    const QString user = pw ? QString::fromLocal8Bit(pw->pw_name) : QString();
    QString out = QStringLiteral("/var/spool/cups-pdf/${USER}");
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (conf.open(QIODevice::ReadOnly)) {
        for (const QByteArray& raw : conf.readAll().split('\n')) {
            const QString line = QString::fromLocal8Bit(raw).trimmed();
            // Both prefixes are four characters long, hence mid(4). A line commented out with "#"
            // does not match, and a later match replaces an earlier one.
            if (line.startsWith(QLatin1String("Out ")) || line.startsWith(QLatin1String("Out\t")))
                out = line.mid(4).trimmed();
        }
    }
    return out.replace(QLatin1String("${HOME}"), home).replace(QLatin1String("${USER}"), user);
}

}  // namespace qv::testing
