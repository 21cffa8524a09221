// The image layer needs the toolkit initialised (for its image handlers) but
// no display: these tests run anywhere.
#include <gtest/gtest.h>
#include <wx/init.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  wxInitializer toolkit;
  if (!toolkit.IsOk()) return 2;
  return RUN_ALL_TESTS();
}
