#pragma once

#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

namespace brismere {

// A path in the temporary folder that is this process's alone: CTest runs
// each test in a process of its own, several at once, and the test runs of
// other builds on the same machine share the folder.
inline std::string process_temp_file(const std::string& name) {
  return ::testing::TempDir() + "brismere_" + std::to_string(::getpid()) + "_" + name;
}

}  // namespace brismere
