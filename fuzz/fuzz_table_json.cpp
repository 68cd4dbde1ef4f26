// libFuzzer program: every input goes to fuzz::TableJson (see FuzzEntries.h).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ramparion::fuzz::TableJson(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
