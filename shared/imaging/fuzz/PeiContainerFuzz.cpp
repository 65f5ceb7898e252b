// Sealed picture containers from outside: the reader and the password check.
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QString>

#include "imaging/PeiContainer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    qv::PeiContainer container;
    if (qv::PeiContainer::parse(bytes, &container) == qv::PeiContainer::Match) {
        container.check(QStringLiteral("secret"));
        container.check(QString());
    }
    return 0;
}
