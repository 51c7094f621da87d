// The web services' answers: any text is read or refused, never more.
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/web_answers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    ReadRegionAnswer(text);
    ReadHolidays(text);
    return 0;
}
