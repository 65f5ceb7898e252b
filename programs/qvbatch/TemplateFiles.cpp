/*
 * Helpers that load a whole template or read only the start of its file. LoadTemplate goes through
 * the page and words its failure code, while ReadFormatVersion and ReadPreview open the file
 * themselves and build no page.
 */
#include "TemplateFiles.h"

#include <cstdint>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "imaging/ImageFile.h"
#include "model/DesignPage.h"
#include "model/TemplateCodes.h"
#include "model/TemplateStream.h"
#include "platform/SuiteFileHeader.h"

namespace qvbatch {

QString TemplateCodeMeaning(int code) {
    return qv::TemplateCode::phrase(code);
}

int LoadTemplate(qv::CDesignPage& page, const QString& path, QString* error,
                 qv::PictureLoad pictures) {
    const int code = page.Load(path, pictures);
    // The text behind error is written only on failure, and the pointer must not be null then.
    if (code != qv::TemplateCode::kOk)
        *error = QCoreApplication::translate("qvbatch", "cannot load the template '%1': %2 (%3)")
                     .arg(path)
                     .arg(code)
                     .arg(TemplateCodeMeaning(code));
    return code;
}

int ReadFormatVersion(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    // A short file yields fewer bytes, so parse is given the count really read.
    const QByteArray head = file.read(qint64(qv::SuiteFileHeader::kSize));
    qv::SuiteFileHeader header;
    if (!qv::SuiteFileHeader::parse(reinterpret_cast<const std::uint8_t*>(head.constData()),
                                    std::size_t(head.size()), &header))
        return 0;
    return header.version;
}

bool ReadPreview(const QString& path, qv::Bitmap* picture) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    qv::TemplateStream stream(&file);
    // The header is stepped over without being checked, and the picture is read only if that skip
    // succeeds.
    return stream.skip(qint64(qv::SuiteFileHeader::kSize)) && stream.readPicture(picture, 24);
}

}  // namespace qvbatch
