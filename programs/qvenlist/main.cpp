// qvenlist: registers the suite's component libraries, or removes their
// registration when the command line starts with "0".
#include <QApplication>

#include "EnlistDialog.h"
#include "LibraryLists.h"
#include "platform/Language.h"
#include "platform/Registry.h"

namespace {

// An installation without its values gets "1" for both, as the installer's
// marker that the program folder still has to be set.
void ensureInstallKey() {
    const QString key = QStringLiteral("software\\tirvan_ag\\lumetrion");
    qv::Registry& reg = qv::Registry::machine();
    if (reg.keyExists(key) && reg.value(key, QStringLiteral("ProgramDir")) &&
        reg.value(key, QStringLiteral("CfgFileName")))
        return;
    qv::Registry::Batch batch;
    batch.set(key, QStringLiteral("ProgramDir"), QStringLiteral("1"));
    batch.set(key, QStringLiteral("CfgFileName"), QStringLiteral("1"));
    reg.apply(batch);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    qv::Language::install();
    QStringList args = app.arguments();
    args.removeFirst();
    const EnlistRunner::Mode mode = EnlistRunner::modeFromCommandLine(args.join(' '));

    ensureInstallKey();
    EnlistDialog dialog(mode, mode == EnlistRunner::Mode::Register ? LibraryLists::registration()
                                                                   : LibraryLists::removal());
    dialog.show();
    dialog.exec();
    return 0;
}
