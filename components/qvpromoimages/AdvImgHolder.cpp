/*
 * Keeps sponsor pictures in memory for editing and also reads single pictures directly from a
 * container file. Loading, adding, saving and clearing work on the list, while GetImage goes to
 * the file named by SetAdvFileName and never looks at the list. One mutex guards the list, the
 * name and the last error; reading and decoding of files happen outside it, and the results are
 * taken over under the lock.
 */
#include "AdvImgHolder.h"

#include <QCoreApplication>

#include "imaging/ImageFile.h"

namespace qvpromoimages {

// Stores the reason for GetLastErrorText. The caller must already hold mutex_, here and in
// succeed, since neither takes it.
qv::HRESULT AdvImgHolder::fail(const QString& reason) {
    lastError_ = reason;
    return qv::E_FAIL;
}

qv::HRESULT AdvImgHolder::succeed() {
    lastError_.clear();
    return qv::S_OK;
}

// Reads into a local list first, so a file that cannot be read leaves the present pictures as they
// were.
qv::HRESULT AdvImgHolder::LoadImgFile(const QString& bstrFileName) {
    std::vector<StoredPicture> pictures;
    QString error;
    const bool ok = PromoContainer::readFile(bstrFileName, pictures, &error);
    std::lock_guard lock(mutex_);
    if (!ok) return fail(error);
    pictures_ = std::move(pictures);
    return succeed();
}

qv::HRESULT AdvImgHolder::SaveImgFile(const QString& bstrFileName) {
    std::lock_guard lock(mutex_);
    // An empty list counts as success without writing, so an existing file keeps its contents.
    if (pictures_.empty()) return succeed();
    QString error;
    if (!PromoContainer::writeFile(bstrFileName, pictures_, &error)) return fail(error);
    return succeed();
}

qv::HRESULT AdvImgHolder::GetImage(std::uint32_t dwIndex, qv::Bitmap* pdwBMP) {
    if (!pdwBMP) return qv::E_POINTER;
    QString fileName;
    {
        // The name is copied so that the lock is free during the file access and a bar's worker
        // does not hold up other callers. A name set meanwhile applies to the next call.
        std::lock_guard lock(mutex_);
        fileName = advFileName_;
    }
    qv::Bitmap picture;
    QString error;
    const bool ok = PromoContainer::readPictureFile(fileName, dwIndex, picture, &error);
    std::lock_guard lock(mutex_);
    // On failure the caller's bitmap is left untouched.
    if (!ok) return fail(error);
    *pdwBMP = std::move(picture);
    return succeed();
}

qv::HRESULT AdvImgHolder::add(const QString& fileName, bool atHead) {
    {
        std::lock_guard lock(mutex_);
        // A first check that saves loading a picture for which there is no room.
        if (pictures_.size() >= PromoContainer::kMaxPictures)
            return fail(QCoreApplication::translate(
                "AdvImgHolder", "The container already holds 100 pictures; no more can be added."));
    }
    qv::Bitmap picture;
    const qv::ImageStatus status = qv::ImageFile::load(fileName, picture);
    StoredPicture stored;
    std::lock_guard lock(mutex_);
    if (!status.ok()) return fail(status.reason);
    if (!PromoContainer::encode(picture, stored))
        return fail(
            QCoreApplication::translate("AdvImgHolder", "The picture \"%1\" cannot be stored.")
                .arg(fileName));
    // Checked again, because another thread may have added pictures while the lock was free for
    // loading. With 99 present and two calls under way, the second to arrive here is refused.
    if (pictures_.size() >= PromoContainer::kMaxPictures)
        return fail(QCoreApplication::translate(
            "AdvImgHolder", "The container already holds 100 pictures; no more can be added."));
    if (atHead)
        pictures_.insert(pictures_.begin(), std::move(stored));
    else
        pictures_.push_back(std::move(stored));
    return succeed();
}

qv::HRESULT AdvImgHolder::AddToEnd(const QString& bstrFileName) {
    return add(bstrFileName, false);
}

qv::HRESULT AdvImgHolder::AddHead(const QString& bstrFileName) {
    return add(bstrFileName, true);
}

// Empties the list in memory; the container file and the name set for GetImage stay.
qv::HRESULT AdvImgHolder::ResetContent() {
    std::lock_guard lock(mutex_);
    pictures_.clear();
    return succeed();
}

// The name is not checked here, so a wrong one first shows up as an error from GetImage.
qv::HRESULT AdvImgHolder::SetAdvFileName(const QString& bstrFileName) {
    std::lock_guard lock(mutex_);
    advFileName_ = bstrFileName;
    return qv::S_OK;
}

// Counts the list in memory, which can differ from the number of pictures in the file GetImage
// reads.
qv::HRESULT AdvImgHolder::GetImgCount(std::uint32_t* pdwCount) {
    if (!pdwCount) return qv::E_POINTER;
    std::lock_guard lock(mutex_);
    *pdwCount = std::uint32_t(pictures_.size());
    return qv::S_OK;
}

// Empty after a successful load, save, add, reset or GetImage. Null-pointer errors, SetAdvFileName
// and GetImgCount leave the text as it was.
qv::HRESULT AdvImgHolder::GetLastErrorText(QString* pbstrText) {
    if (!pbstrText) return qv::E_POINTER;
    std::lock_guard lock(mutex_);
    *pbstrText = lastError_;
    return qv::S_OK;
}

qv::HRESULT createAdvImgHolder(const qv::Guid& iid, void** object) {
    return AdvImgHolder::createInstance(iid, object);
}

}  // namespace qvpromoimages
