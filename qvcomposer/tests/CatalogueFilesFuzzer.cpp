// Any bytes as a category file or as a design template's head: the readers
// answer (values, no preview), never crash, read past the end or allocate
// without bound.
#include <cstddef>
#include <cstdint>

#include <QBuffer>
#include <QGuiApplication>

#include "catalogue/PreviewReader.h"
#include "catalogue/ProfileFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int argc = 1;
    static char name[] = "qvcomposer_catalogue_fuzzer";
    static char* argv[] = {name, nullptr};
    static const bool platform = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return true;
    }();
    static QGuiApplication app(argc, argv);
    (void)platform;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const CProfileFile profile = CProfileFile::FromBytes(bytes);
    const int count = profile.GetInt(QStringLiteral("TEMPLATECATEGORY"), QStringLiteral("Count"));
    if (profile.GetString(QStringLiteral("TEMPLATECATEGORY"), QStringLiteral("Name0")).size() >
        CProfileFile::kMaxValueLength)
        __builtin_trap();
    (void)count;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QImage preview = CPreviewReader::Read(buffer);
    if (preview.width() > CPreviewReader::kMaxSide || preview.height() > CPreviewReader::kMaxSide)
        __builtin_trap();
    return 0;
}
