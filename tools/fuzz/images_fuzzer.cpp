// The image layer's read path as a file takes it: the first byte of the input
// picks the file name's extension, the rest is the file. Every format the
// layer reads is reached, our SGI codec and the toolkit's handlers alike, and
// an unknown extension too. Decoding needs the toolkit initialised but no
// display.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>

#include <wx/image.h>
#include <wx/init.h>

#include "images/image_error.h"
#include "images/image_file.h"
#include "wx_images/wx_image_codecs.h"

using namespace brismere;

namespace {

const char* const names[] = {"fuzz.rgb", "fuzz.bmp", "fuzz.png", "fuzz.jpg", "fuzz.tga",
                             "fuzz.tif", "fuzz.gif", "fuzz.pnm", "fuzz.pcx", "fuzz.xyz"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static std::unique_ptr<wxInitializer> toolkit(new wxInitializer);
  if (!toolkit->IsOk()) std::abort();
  wxInitAllImageHandlers();
  register_wx_image_codecs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char* name = names[data[0] % std::size(names)];
  try {
    const pixel_image image = decode_image(data + 1, size - 1, name);
    if (!image.size_matches() || image.width < 1 || image.height < 1 || image.channels < 1)
      std::abort();
  } catch (const image_error&) {
  }
  return 0;
}
