#pragma once

#include <cstdint>

#include <QString>

#include "platform/Unknown.h"

// A second interface on the printing engine's object for the suite's own tests
// and diagnostics: what the last job became in the printing system, and the
// offsets and scale the engine maps with.
class IQVPressDiagnostics : public qv::IUnknown {
public:
    static constexpr qv::Guid kIid{"{9A3F27C5-0E6B-4D18-8C4A-51B7D2E9F063}"};

    // The printing system's number of the last job handed over (0 when none)
    // and the queue it went to.
    virtual qv::HRESULT GetLastJob(std::uint32_t* jobId, QString* queue) = 0;
    // The calibration offsets (mm) in force.
    virtual qv::HRESULT GetCalibration(double* x, double* y) = 0;
    // Device pixels per millimetre of the running job and the printer's resolution.
    virtual qv::HRESULT GetScale(double* pxPerMmX, double* pxPerMmY, std::uint32_t* dpi) = 0;

protected:
    ~IQVPressDiagnostics() = default;
};
