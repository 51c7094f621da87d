// The configuration tables' reader: any bytes are read whole or refused with a TableError, never more.
#include <cstddef>
#include <cstdint>
#include <span>

#include "data/config_table_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    try {
        ConfigTable::ReadItemTable(bytes);
    } catch (const TableError&) {
    }
    try {
        ConfigTable::ReadComposeTable(bytes);
    } catch (const TableError&) {
    }
    return 0;
}
