#pragma once

#include <cstddef>

namespace brismere {

// Bytes the process's allocator holds that the program has freed, resident
// or not: the allocator keeps them to serve later requests. Costs a walk over
// the allocator's free lists (microseconds).
std::size_t idle_heap_bytes();

// Gives the pages of the memory the allocator holds idle back to the system,
// as far as the allocator can (pages partly in use stay). Costs about as
// long as the system takes to free those pages: milliseconds for tens of
// megabytes.
void give_idle_heap_back();

}  // namespace brismere
