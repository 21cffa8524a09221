#include "heap/idle_heap.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define BRISMERE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRISMERE_ADDRESS_SANITIZER 1
#endif
#endif

// Under AddressSanitizer its own allocator serves every request, and it holds
// freed blocks in a quarantine before it reuses them: the C library's figures
// and trim would miss all of it. Its interface is declared here because not
// every compiler ships the header.
#if defined(BRISMERE_ADDRESS_SANITIZER)
extern "C" {
std::size_t __sanitizer_get_heap_size();
std::size_t __sanitizer_get_current_allocated_bytes();
void __sanitizer_purge_allocator();
}
#endif

namespace brismere {

#if defined(BRISMERE_ADDRESS_SANITIZER)

std::size_t idle_heap_bytes() {
  const std::size_t mapped = __sanitizer_get_heap_size();
  const std::size_t allocated = __sanitizer_get_current_allocated_bytes();
  return mapped > allocated ? mapped - allocated : 0;
}

void give_idle_heap_back() { __sanitizer_purge_allocator(); }

#else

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

#endif

}  // namespace brismere
