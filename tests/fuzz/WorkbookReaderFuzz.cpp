// Feeds the workbook reader any bytes: it must refuse them with a message or read them, and never
// crash, hang or read past a bound.

#include "data/WorkbookReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    ReadOptions options;
    options.unpackLimit.floor = 16 << 20; // a bomb is refused sooner, and the fuzzer keeps its pace
    const ReadResult<WorkbookReader> reader = WorkbookReader::fromBytes(bytes, "fuzz.xlsx", options);
    if (!reader)
        return 0;
    for (const QString &name : reader.value->sheetNames())
        reader.value->readSheet(name, SheetPart::Records);
    return 0;
}
