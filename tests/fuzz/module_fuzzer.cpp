// libFuzzer target: any input must parse or be rejected with a message, never crash, and every
// accepted module must round-trip through writeModule and run on a runtime (ticks, frame jumps,
// pointer events) without a fault.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ModuleCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bool valid = false;
    std::string error;
    std::string fault = fuzztest::checkModuleText(
        std::string_view(reinterpret_cast<const char*>(data), size), valid, error);
    if (fault.empty() && valid) {
        fault = fuzztest::exerciseModuleText(
            std::string_view(reinterpret_cast<const char*>(data), size));
    }
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
