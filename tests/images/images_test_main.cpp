// The image layer reads the formats beyond SGI through the toolkit's
// handlers, as the program registers them; they need the toolkit initialised
// but no display: these tests run anywhere.
#include <gtest/gtest.h>
#include <wx/init.h>

#include "wx_images/wx_image_codecs.h"

using namespace brismere;

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  wxInitializer toolkit;
  if (!toolkit.IsOk()) return 2;
  register_wx_image_codecs();
  return RUN_ALL_TESTS();
}
