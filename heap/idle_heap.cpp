#include "heap/idle_heap.h"

#include <malloc.h>

#include <fstream>
#include <string>

namespace brismere {

namespace {

std::size_t resident_anonymous_bytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == "RssAnon:") {
      std::size_t kb = 0;
      status >> kb;
      return kb * 1024;
    }
  }
  return 0;
}

}  // namespace

std::size_t idle_heap_bytes() {
  // The allocator's own count of free bytes does not say which are resident:
  // blocks freed again after a return, or taken into use and freed between
  // two readings, touch pages the count already held.
  const struct mallinfo2 heap = mallinfo2();
  const std::size_t in_use = heap.uordblks + heap.hblkhd;
  const std::size_t resident = resident_anonymous_bytes();
  return resident > in_use ? resident - in_use : 0;
}

void give_idle_heap_back() {
  // Once a mapped block of up to 32 MB has been freed, the allocator serves
  // blocks up to that size from its heap instead of mapping them, and it
  // gives pages within the heap back only when asked: this asks, for every
  // arena.
  malloc_trim(0);
}

}  // namespace brismere
