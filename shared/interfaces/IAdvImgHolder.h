#pragma once

#include <cstdint>

#include <QString>

#include "platform/Unknown.h"

namespace qv {
class Bitmap;
}

// The sponsor-picture container (component qvpromoimages, class AdvImgHolder):
// up to 100 pictures in one file ("qvdata/advimg.dat" below the program folder).
//
// File layout, little-endian: the suite's 21-byte header ("tirvan AG", 1, 1,
// '2', '4', 0xFFFF, 0, 0, int32 0); int32 number of pictures (0 ... 100); a
// directory of 100 entries of int32 offset and int32 size (0, 0 for no
// picture); the pictures at offset 825 on, each a picture record (int32 width,
// int32 height, int32 length = byte count + 1, PNG bytes) as in template files.
//
// Members return S_OK on success and E_FAIL when the file or picture could not
// be read or written (the list is then unchanged); GetLastErrorText tells why.
class IAdvImgHolder : public qv::IUnknown {
public:
    static constexpr qv::Guid kIid{"{6810995C-DB0E-46CC-B268-9067E676570D}"};
    // The class AdvImgHolder that implements this interface.
    static constexpr qv::Guid kClsid{"{48C46538-3762-4A2A-BF10-AF7584BA45EA}"};
    static constexpr const char* kProgId = "Qvpromoimages.AdvImgHolder.1";
    static constexpr const char* kIndependentProgId = "Qvpromoimages.AdvImgHolder";
    // Type library QVPROMOIMAGESLib.
    static constexpr qv::Guid kLibId{"{AFDD25AC-076E-48E2-B1C8-196177C2F2A7}"};

    static constexpr std::uint32_t kMaxPictures = 100;

    // Members in dispatch-id order (1 to 8), then our own (9).

    // 1: reads a container into the list (replacing it).
    virtual qv::HRESULT LoadImgFile(const QString& bstrFileName) = 0;
    // 2: writes the list as a container, replacing the file only when the whole
    // file was written; nothing is written for an empty list.
    virtual qv::HRESULT SaveImgFile(const QString& bstrFileName) = 0;
    // 3: reads picture dwIndex of the container named by SetAdvFileName into
    // *pdwBMP (the caller's bitmap). A number beyond the container, or an entry
    // without a picture, gives the first picture. Safe to call from a worker
    // thread on an object of that thread.
    virtual qv::HRESULT GetImage(std::uint32_t dwIndex, qv::Bitmap* pdwBMP) = 0;
    // 4, 5: loads a picture file and appends it / puts it first (E_FAIL when the
    // list already holds 100 pictures).
    virtual qv::HRESULT AddToEnd(const QString& bstrFileName) = 0;
    virtual qv::HRESULT AddHead(const QString& bstrFileName) = 0;
    // 6: empties the list.
    virtual qv::HRESULT ResetContent() = 0;
    // 7: the container GetImage reads.
    virtual qv::HRESULT SetAdvFileName(const QString& bstrFileName) = 0;
    // 8: number of pictures in the list.
    virtual qv::HRESULT GetImgCount(std::uint32_t* pdwCount) = 0;
    // 9: why the last member that returned E_FAIL failed (empty after success).
    virtual qv::HRESULT GetLastErrorText(QString* pbstrText) = 0;

protected:
    ~IAdvImgHolder() = default;
};
