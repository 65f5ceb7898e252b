#pragma once

#include <cstdint>

namespace qv {

// Result of every component call. Success codes are >= 0, failures negative,
// with the numeric values the suite's callers test for.
using HRESULT = std::int32_t;

constexpr HRESULT hresult(std::uint32_t bits) {
    return static_cast<HRESULT>(bits);
}

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = hresult(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = hresult(0x80004002u);
inline constexpr HRESULT E_POINTER = hresult(0x80004003u);
inline constexpr HRESULT E_FAIL = hresult(0x80004005u);
inline constexpr HRESULT E_OUTOFMEMORY = hresult(0x8007000Eu);
inline constexpr HRESULT E_INVALIDARG = hresult(0x80070057u);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = hresult(0x80040110u);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = hresult(0x80040111u);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = hresult(0x80040154u);
inline constexpr HRESULT REGDB_E_WRITEREGDB = hresult(0x80040151u);
inline constexpr HRESULT CO_E_CLASSSTRING = hresult(0x800401F3u);  // unknown ProgID
inline constexpr HRESULT CO_E_DLLNOTFOUND = hresult(0x800401F8u);  // library cannot be loaded
inline constexpr HRESULT CO_E_ERRORINDLL = hresult(0x800401F9u);   // library lacks its entry points
inline constexpr HRESULT SELFREG_E_CLASS = hresult(0x80040201u);

constexpr bool succeeded(HRESULT hr) {
    return hr >= 0;
}
constexpr bool failed(HRESULT hr) {
    return hr < 0;
}

}  // namespace qv
