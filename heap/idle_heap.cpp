#include "heap/idle_heap.h"

#include <malloc.h>

namespace brismere {

std::size_t idle_heap_bytes() {
  // Free chunks of every arena, the top of the main heap included.
  return mallinfo2().fordblks;
}

void give_idle_heap_back() {
  // Once a mapped block of up to 32 MB has been freed, the allocator serves
  // blocks up to that size from its heap instead of mapping them, and it
  // gives pages within the heap back only when asked: this asks, for every
  // arena.
  malloc_trim(0);
}

}  // namespace brismere
