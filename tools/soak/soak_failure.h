#pragma once

#include <stdexcept>

namespace brismere {

// A check of the soak run that failed: the run stops and reports it.
class soak_failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace brismere
