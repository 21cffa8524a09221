#pragma once

#include <cstddef>

namespace brismere {

// Both speak of the C library's allocator. Under AddressSanitizer the
// sanitizer's own allocator serves the program and these see nothing of it;
// it keeps freed blocks in a quarantine, which is left alone: drained early,
// it let GTK's file chooser read, from a callback after the dialog closed, a
// tree view whose memory was already reused.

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
