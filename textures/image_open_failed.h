#pragma once

#include <string>

namespace brismere {

namespace oxel {
namespace oxel_error {

// Raised when an image file cannot be opened. Its value is the file name as
// the caller passed it, so a handler for std::string also catches it.
struct image_open_failed : std::string {
  using std::string::string;
  explicit image_open_failed(const std::string& file) : std::string(file) {}
};

}  // namespace oxel_error
}  // namespace oxel

}  // namespace brismere
