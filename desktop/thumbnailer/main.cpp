// qvthumbnailer: the file managers' thumbnailer for design templates
// (freedesktop thumbnailer convention, see lumetrion.thumbnailer):
//   qvthumbnailer [-s SIZE] TEMPLATE.lqd OUTPUT.png
// writes the preview stored in the template as a PNG picture of at most SIZE
// pixels a side (default 128). Exit status 0 on success, 1 otherwise.
#include <cstdio>

#include <QGuiApplication>

#include "TemplatePreview.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: qvthumbnailer [-s SIZE] TEMPLATE.lqd OUTPUT.png\n");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int size = 128;
    if (args.size() == 4 && args[0] == u"-s") {
        bool ok = false;
        size = args[1].toInt(&ok);
        if (!ok || size < 1 || size > 4096) return Usage();
        args = args.mid(2);
    }
    if (args.size() != 2) return Usage();
    QString error;
    const QImage preview = TemplatePreview::read(args[0], &error);
    if (preview.isNull()) {
        std::fprintf(stderr, "qvthumbnailer: %s\n", qPrintable(error));
        return 1;
    }
    if (!TemplatePreview::fit(preview, size).save(args[1], "PNG")) {
        std::fprintf(stderr, "qvthumbnailer: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
