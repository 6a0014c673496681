#include "app/memory_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace app {

void makePagesPresent(void* start, std::size_t bytes) {
    if (start == nullptr || bytes == 0) {
        return;
    }
    const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
#if defined(MADV_POPULATE_WRITE)
    // All the pages in one call (Linux 5.14 and later).
    const auto begin = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t firstPage = begin & ~(std::uintptr_t{pageSize} - 1);
    if (madvise(reinterpret_cast<void*>(firstPage), bytes + (begin - firstPage),
                MADV_POPULATE_WRITE) == 0) {
        return;
    }
#endif
    // Else a write to each page, of what it holds.
    auto* memory = static_cast<volatile unsigned char*>(start);
    for (std::size_t offset = 0; offset < bytes; offset += pageSize) {
        memory[offset] = memory[offset];
    }
    memory[bytes - 1] = memory[bytes - 1];
}

}  // namespace app
