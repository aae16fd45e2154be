#pragma once

#include <cstddef>

namespace parvalo {

/// Asks the system to back the memory with large pages where it can. Filling tens of megabytes 4 KB at a time costs
/// more than most of what is done with them.
void preferLargePages(const void* start, size_t bytes);

/// Reserves room in a string, list or vector that is about to be filled, and may be large.
template <class Container>
void reserveLarge(Container& container, std::ptrdiff_t count)
{
    container.reserve(count);
    preferLargePages(container.data(), count * sizeof(*container.data()));
}

} // namespace parvalo
