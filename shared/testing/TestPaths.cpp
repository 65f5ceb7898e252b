/*
 * Hands out folders compiled in as string macros; those derived from the bin folder keep their
 * "/.." part unresolved.
 */
#include "TestPaths.h"

namespace qv::testing {

QString binDir() {
    return QStringLiteral(QV_BIN_DIR);
}

QString buildDir() {
    return QStringLiteral(QV_BIN_DIR "/..");
}

QString testlibDir() {
    return QStringLiteral(QV_BIN_DIR "/../testlibs");
}

QString sourceDir() {
    return QStringLiteral(QV_SOURCE_DIR);
}

QString testdataDir() {
    return QStringLiteral(QV_TESTDATA_DIR);
}

}  // namespace qv::testing
