/*
 * Advises the kernel to use large pages for the whole 2 MB blocks inside a buffer.
 */
#include "platform/base/LargeBuffers.h"

#include <cstdint>

#include <sys/mman.h>

namespace parvalo {

void preferLargePages(const void* start, size_t bytes)
{
    constexpr size_t largePage = 2 * 1024 * 1024;
    // Unsigned negation gives the way up to the next boundary: 1 MB from 3 MB, 0 on a boundary.
    const size_t toBoundary = -reinterpret_cast<uintptr_t>(start) % largePage;
    if (bytes < toBoundary + largePage)
        return;
    char* firstPage = static_cast<char*>(const_cast<void*>(start)) + toBoundary;
    ::madvise(firstPage, (bytes - toBoundary) / largePage * largePage, MADV_HUGEPAGE); // Only a hint: it may fail.
}

} // namespace parvalo
