// qvreg: reads and writes the installation's machine registry from scripts.
//   qvreg get KEY NAME          prints the value (status 1 when it is missing)
//   qvreg set KEY NAME VALUE
//   qvreg delete KEY [NAME]     removes a value, or the key with everything below it
//   qvreg path                  prints the registry file in use
//   qvreg --help                this help, on standard output
#include <cstdio>

#include <QCoreApplication>
#include <QTextStream>

#include "platform/Registry.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments().mid(1);
    QTextStream out(stdout), err(stderr);
    qv::Registry& reg = qv::Registry::machine();
    const QString cmd = a.value(0);
    constexpr const char* kUsage =
        "usage: qvreg get KEY NAME | set KEY NAME VALUE | delete KEY [NAME] | path\n";
    if ((cmd == "--help" || cmd == "-h" || cmd == "help") && a.size() == 1) {
        out << kUsage << "Reads and writes the installation's machine registry ("
            << qv::Registry::machinePath()
            << ").\n"
               "  get KEY NAME          prints the value (status 1 when it is missing)\n"
               "  set KEY NAME VALUE    sets a value, making the key when needed\n"
               "  delete KEY [NAME]     removes a value, or the key with everything below it\n"
               "  path                  prints the registry file in use\n"
               "Keys are written with backslashes, e.g. \"Software\\tirvan_ag\\lumetrion\".\n"
               "QV_MACHINE_REGISTRY names another registry file.\n";
        return 0;
    }
    if (cmd == "path" && a.size() == 1) {
        out << qv::Registry::machinePath() << '\n';
        return 0;
    }
    if (cmd == "get" && a.size() == 3) {
        const auto v = reg.value(a[1], a[2]);
        if (!v) {
            err << "qvreg: no value " << a[2] << " under " << a[1] << '\n';
            return 1;
        }
        out << *v << '\n';
        return 0;
    }
    bool ok = false;
    if (cmd == "set" && a.size() == 4) {
        ok = reg.setValue(a[1], a[2], a[3]);
    } else if (cmd == "delete" && (a.size() == 2 || a.size() == 3)) {
        ok = a.size() == 2 ? reg.removeKey(a[1]) : reg.removeValue(a[1], a[2]);
    } else {
        err << kUsage << "qvreg --help tells more.\n";
        return 1;
    }
    if (!ok) err << "qvreg: " << reg.lastError() << '\n';
    return ok ? 0 : 1;
}
