#pragma once

#include <stdexcept>
#include <string>

namespace brismere {

// An image file that cannot be read or written. what() reads "<file>: <fault>",
// ready to show; the two parts stay available for callers that word their own.
class image_error : public std::runtime_error {
 public:
  image_error(const std::string& file, const std::string& fault)
      : std::runtime_error(file + ": " + fault), file_(file), fault_(fault) {}

  const std::string& file() const { return file_; }
  const std::string& fault() const { return fault_; }

 private:
  std::string file_;
  std::string fault_;
};

}  // namespace brismere
