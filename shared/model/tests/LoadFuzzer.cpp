// Any bytes given to the template reader end in a result code: never a crash,
// a read past the end or an unbounded allocation.
#include <cstddef>
#include <cstdint>

#include <QBuffer>
#include <QGuiApplication>

#include "model/DesignPage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int argc = 1;
    static char name[] = "qvmodel_load_fuzzer";
    static char* argv[] = {name, nullptr};
    static const bool platform = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return true;
    }();
    static QGuiApplication app(argc, argv);  // fonts for the texts a loaded page may draw
    (void)platform;
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data), qsizetype(size));
    buffer.open(QIODevice::ReadOnly);
    qv::CDesignPage page;
    const int code = page.LoadFrom(buffer, QStringLiteral("fuzz.lqd"));
    if (code != 0 && code != -101 && code != -102 && code != -104) __builtin_trap();
    return 0;
}
