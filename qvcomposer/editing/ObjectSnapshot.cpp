/*
 * Records a design object into memory through its own Write and brings it back through Read, with
 * the pictures kept beside the record in a list. Both directions must give the stream such a list.
 */
#include "editing/ObjectSnapshot.h"

#include <QBuffer>
#include <QCoreApplication>

#include "model/DesignObject.h"
#include "model/TemplateCodes.h"
#include "model/TemplateStream.h"

namespace qv {

bool ObjectSnapshot::Take(const CDesignObject& object, QString* reason) {
    QByteArray record;
    std::vector<Bitmap> pictures;
    QBuffer buffer(&record);
    buffer.open(QIODevice::WriteOnly);
    TemplateStream stream(&buffer);
    stream.setSharedPictures(&pictures);
    if (object.Write(stream) != TemplateCode::kOk) {
        if (reason)
            *reason = stream.refusal().isEmpty()
                          ? QCoreApplication::translate("ObjectSnapshot",
                                                        "The object could not be recorded.")
                          : stream.refusal();
        return false;
    }
    // The members change only after a successful write, so a failed Take leaves the earlier
    // snapshot as it was.
    record_ = std::move(record);
    pictures_ = std::move(pictures);
    return true;
}

bool ObjectSnapshot::RestoreInto(CDesignObject& object) const {
    if (record_.isEmpty()) return false;
    QByteArray copy = record_;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    TemplateStream stream(&buffer);
    // The record as the file has it: the tag, then what the object reads.
    std::int32_t tag = 0;
    // A different kind of object is refused before Read touches it.
    if (!stream.readInt32(&tag) || tag != object.GetType()) return false;
    // The stream wants a list it may change; working on copies lets one snapshot be restored
    // repeatedly.
    auto pictures = pictures_;
    stream.setSharedPictures(&pictures);
    return object.Read(stream) == TemplateCode::kOk;
}

}  // namespace qv
