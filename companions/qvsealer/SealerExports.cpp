/*
 * Exported C functions that decrypt a bitmap in place through applyCipher. The setters only store
 * values in one state object shared by the whole process, and QVSealer_Decrypt does the work with
 * what it finds there. Bitmap and callback stay set between calls, but the password is wiped by
 * each decryption and has to be set again before the next.
 */
#include <cstring>

#include <QByteArray>

#include <sodium.h>

#include "SealerCipher.h"
#include "imaging/Bitmap.h"
#include "interfaces/qvsealer.h"
#include "platform/OrdinalExport.h"

namespace {

constexpr std::size_t kPasswordBuffer = 20;

struct SealerState {
    qv::Bitmap* bitmap = nullptr;
    // The extra byte stays zero, so strlen finds an end even when strncpy fills all 20 bytes
    // without a terminator; a password of 25 bytes counts by its first 20.
    char password[kPasswordBuffer + 1] = {};
    QVSealerProgress progress = nullptr;
};

SealerState& state() {
    static SealerState s;
    return s;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) std::int32_t QVSealer_SetBitmap(void* bitmap) {
    state().bitmap = static_cast<qv::Bitmap*>(bitmap);
    return 1;
}

__attribute__((visibility("default"))) std::int32_t QVSealer_SetPassword(const char* password) {
    SealerState& s = state();
    sodium_memzero(s.password, sizeof s.password);
    if (password) {
        std::strncpy(s.password, password, kPasswordBuffer);
    }
    return 1;
}

__attribute__((visibility("default"))) std::int32_t QVSealer_SetProgress(
    QVSealerProgress callback) {
    state().progress = callback;
    return 1;
}

__attribute__((visibility("default"))) std::int32_t QVSealer_Decrypt() {
    SealerState& s = state();
    std::int32_t result = 0;
    if (s.bitmap && s.bitmap->isAllocated()) {
        QByteArray password(s.password, static_cast<qsizetype>(std::strlen(s.password)));
        // The cipher works on this picture, so when applyCipher returns false the bitmap keeps its
        // old pixels and the result stays 0.
        QImage picture = s.bitmap->image().convertToFormat(QImage::Format_RGB32);
        const QVSealerProgress callback = s.progress;
        if (qv::sealer::applyCipher(picture, password, [callback](double percent) {
                if (callback) callback(percent);
            })) {
            s.bitmap->setImage(picture, 24);
            result = 1;
        }
        sodium_memzero(password.data(), static_cast<std::size_t>(password.size()));
    }
    // Reached without a bitmap too, so a call that did nothing also uses up the password.
    sodium_memzero(s.password, sizeof s.password);
    return result;
}

}  // extern "C"

QV_ORDINAL_TABLE({1, "QVSealer_SetBitmap", QV_EXPORT_FN(QVSealer_SetBitmap)},
                 {2, "QVSealer_SetPassword", QV_EXPORT_FN(QVSealer_SetPassword)},
                 {3, "QVSealer_Decrypt", QV_EXPORT_FN(QVSealer_Decrypt)},
                 {6, "QVSealer_SetProgress", QV_EXPORT_FN(QVSealer_SetProgress)})
