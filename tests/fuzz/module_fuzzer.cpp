// libFuzzer target: any input must parse or be rejected with a message, never crash, and every
// accepted module must round-trip through writeModule, run on a runtime (ticks, frame jumps,
// pointer events) and be drawn by the launcher's renderer after each step without a fault.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "LauncherFrames.h"
#include "ModuleCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bool valid = false;
    std::string error;
    std::string fault = fuzztest::checkModuleText(
        std::string_view(reinterpret_cast<const char*>(data), size), valid, error);
    if (fault.empty() && valid) {
        static const fuzztest::DrawFrame draw = fuzztest::launcherFrames();
        fault = fuzztest::exerciseModuleText(
            std::string_view(reinterpret_cast<const char*>(data), size), draw);
    }
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
