// Build tool: draws the suite's icons (the two programs and the template file
// type) as scalable SVG files and as PNG files of the usual sizes, laid out in
// the hicolor theme's folders.
//
//   qvicongen <output folder>     writes <output>/hicolor/...
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include "IconShapes.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "usage: qvicongen <output folder>\n");
        return 1;
    }
    const QDir out(app.arguments()[1]);
    for (const Icon& icon : SuiteIcons()) {
        const QString context = icon.name.startsWith(QStringLiteral("application-"))
                                    ? QStringLiteral("mimetypes")
                                    : QStringLiteral("apps");
        const QString svgDir = out.filePath(QStringLiteral("hicolor/scalable/") + context);
        QFile svg(svgDir + u'/' + icon.name + QStringLiteral(".svg"));
        if (!QDir().mkpath(svgDir) || !svg.open(QIODevice::WriteOnly) ||
            svg.write(ToSvg(icon).toUtf8()) < 0) {
            std::fprintf(stderr, "qvicongen: cannot write %s\n", qPrintable(svg.fileName()));
            return 1;
        }
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QString dir = out.filePath(QStringLiteral("hicolor/%1x%1/").arg(size) + context);
            if (!QDir().mkpath(dir) ||
                !ToImage(icon, size).save(dir + u'/' + icon.name + QStringLiteral(".png"), "PNG")) {
                std::fprintf(stderr, "qvicongen: cannot write the %d-pixel %s\n", size,
                             qPrintable(icon.name));
                return 1;
            }
        }
    }
    return 0;
}
