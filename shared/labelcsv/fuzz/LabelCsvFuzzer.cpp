// The label-product list reader and the conversion of each line into its
// label-sheet item, on arbitrary bytes, in both encodings.
#include <cstddef>
#include <cstdint>

#include <QByteArrayView>

#include "labelcsv/LabelCsvReader.h"
#include "labelcsv/LabelProduct.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // Each encoding gets its own reader, since the loop below runs the reader to its end.
    for (auto encoding : {qv::CsvEncoding::Windows1252, qv::CsvEncoding::Utf8}) {
        qv::LabelCsvReader reader(bytes);
        reader.skipHeader();
        qv::CsvLine line;
        int previous = 0;
        while (reader.next(&line)) {
            // A trap crashes the process, which the fuzzer records as a finding. Line numbers must
            // rise strictly, starting at 1 or above, and no line may carry more fields than the
            // list defines.
            if (line.lineNumber <= previous || line.fields.size() > qv::CsvLine::kFieldCount)
                __builtin_trap();
            previous = line.lineNumber;
            const qv::LabelProduct product = qv::LabelProduct::fromLine(line, encoding);
            if (product.item) {
                const auto& p = product.item->m_para;
                // However long the input field was, the last element of each text block must
                // remain zero, so that the text in it is always terminated.
                if (p.ProductCode.back() != 0 || p.ProductDescription.back() != 0 ||
                    p.ProductSizeText.back() != 0 || p.ColorText.back() != 0)
                    __builtin_trap();
                (void)p.toBytes();
            }
        }
    }
    return 0;
}
