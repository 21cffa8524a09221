#pragma once

#include <cstddef>

namespace brismere {

// Both speak of the C library's allocator. Under AddressSanitizer the
// sanitizer's own allocator serves the program and these see nothing of it;
// it keeps freed blocks in a quarantine, which is left alone: drained early,
// it let GTK's file chooser read, from a callback after the dialog closed, a
// tree view whose memory was already reused.

// Resident memory the allocator holds that the program has freed (the
// allocator keeps it to serve later requests): the process's resident
// anonymous memory less the bytes the allocator has handed out. Memory
// mapped by other means than the allocator counts too, a few megabytes of
// thread stacks and toolkit buffers that change little. Costs a walk over the
// allocator's free lists and a read of the process's status (tens of
// microseconds).
std::size_t idle_heap_bytes();

// Gives the pages of the memory the allocator holds idle back to the system,
// as far as the allocator can (pages partly in use stay). Costs about as
// long as the system takes to free those pages: milliseconds for tens of
// megabytes.
void give_idle_heap_back();

}  // namespace brismere
