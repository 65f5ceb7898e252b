#pragma once

#include <vector>

#include <QByteArray>
#include <QString>

#include "imaging/Bitmap.h"

namespace qv {

class CDesignObject;

// The whole state of one design object, taken with the object's own record
// writer, so that every field comes back (fonts with their flags, calendar
// colours, alignment...). Pictures are not encoded: the snapshot shares them
// with the object (Bitmap copies share pixels), so a step on a large photo
// costs a few bytes.
class ObjectSnapshot {
public:
    ObjectSnapshot() = default;

    // False (and `reason` set) when the object cannot be written, such as a
    // text holding a character that a template file cannot store.
    bool Take(const CDesignObject& object, QString* reason = nullptr);
    // Puts the recorded state back into the same kind of object.
    bool RestoreInto(CDesignObject& object) const;

    bool IsEmpty() const { return record_.isEmpty(); }
    // Bytes held besides the shared pictures.
    qsizetype RecordSize() const { return record_.size(); }
    const std::vector<Bitmap>& Pictures() const { return pictures_; }

private:
    QByteArray record_;
    std::vector<Bitmap> pictures_;
};

}  // namespace qv
