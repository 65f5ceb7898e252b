#pragma once

// The export table of a plain library. ELF knows no export ordinals, so each
// plain library (raster libraries, slideshow player, viewer) exports one table
// that maps its fixed ordinals to its functions:
//
//   QV_ORDINAL_TABLE(
//       {18, "DIBNumColors", QV_EXPORT_FN(DIBNumColors)},
//       {25, "ReadDIB", QV_EXPORT_FN(ReadDIB)})
//
// PlainLibrary looks functions up by ordinal or by name through that table.

namespace qv {

struct OrdinalExport {
    int ordinal;
    const char* name;
    void* address;
};

}  // namespace qv

#define QV_ORDINAL_TABLE_SYMBOL "QvOrdinalTable"
#define QV_EXPORT_FN(fn) reinterpret_cast<void*>(&fn)
#define QV_ORDINAL_TABLE(...)                                                                  \
    extern "C" __attribute__((visibility("default"))) const qv::OrdinalExport* QvOrdinalTable( \
        int* count) {                                                                          \
        static const qv::OrdinalExport table[] = {__VA_ARGS__};                                \
        *count = static_cast<int>(sizeof(table) / sizeof(table[0]));                           \
        return table;                                                                          \
    }
