#include "heap/idle_heap.h"

#include <cstddef>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace brismere {

namespace {

constexpr std::size_t mb = std::size_t(1) << 20;

std::size_t resident_bytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == "VmRSS:") {
      std::size_t kb = 0;
      status >> kb;
      return kb * 1024;
    }
  }
  return 0;
}

// Blocks small enough that the allocator serves them from its heap, not
// from mappings of their own that are unmapped as they are freed; the
// last one stays, so that the freed ones are not at the heap's end, which the
// C library's allocator would give back by itself.
TEST(IdleHeap, ResidentMemoryFreedWithinTheHeapIsCountedAndGivenBack) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator serves this build (see heap/idle_heap.h)";
#endif
  constexpr std::size_t block = 64 * 1024;
  constexpr std::size_t freed = 64 * mb;
  std::vector<std::unique_ptr<char[]>> blocks(freed / block + 1);
  for (auto& b : blocks) {
    b.reset(new char[block]);
    std::memset(b.get(), 1, block);
  }
  const std::size_t idle_in_use = idle_heap_bytes();
  const std::size_t resident_in_use = resident_bytes();
  for (std::size_t n = 0; n + 1 < blocks.size(); ++n) blocks[n].reset();

  EXPECT_GE(idle_heap_bytes(), idle_in_use + freed - mb);
  // Freed but still resident: what the editor would keep without a return.
  EXPECT_GE(resident_bytes(), resident_in_use - 4 * mb);
  give_idle_heap_back();
  EXPECT_LE(resident_bytes(), resident_in_use - freed * 3 / 4);
  EXPECT_LE(idle_heap_bytes(), idle_in_use + freed / 4);

  // Taken into use again and freed once more between two readings, as a
  // frame's scratch memory is: the pages are resident again, and counted.
  const std::size_t idle_returned = idle_heap_bytes();
  for (std::size_t n = 0; n + 1 < blocks.size(); ++n) {
    blocks[n].reset(new char[block]);
    std::memset(blocks[n].get(), 2, block);
  }
  for (std::size_t n = 0; n + 1 < blocks.size(); ++n) blocks[n].reset();
  EXPECT_GE(idle_heap_bytes(), idle_returned + freed * 3 / 4);
  EXPECT_NE(blocks.back()[block - 1], 0);
}

}  // namespace

}  // namespace brismere
