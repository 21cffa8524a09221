/*
 * Checks texture_cache with fake loaders that record what it asks of them. A lookup has the loader
 * locate the name, loads the file found if it is new and otherwise returns the stored texture; a
 * failed load raises the name asked for and stores nothing. The cache is a single object shared by
 * the whole process, so a test must not leave its own loader or textures in it. The fixture sees
 * to that through installed_texture_loader, while the tests without a fixture set the state by
 * hand.
 */
#include "textures/texture_cache.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "textures/image_open_failed.h"
#include "tests/textures/counting_texture_loader.h"

namespace brismere {

namespace {

class TextureCacheTest : public ::testing::Test {
 protected:
  installed_texture_loader installed;
  // Refers into installed, which therefore has to be declared first: members are built in the
  // order of declaration.
  counting_texture_loader& loader = installed.loader;
  texture_cache& cache = texture_cache::instance();
};

TEST_F(TextureCacheTest, SameNameLoadsOnceAndSharesTheTexture) {
  const std::uint32_t first = cache.lookup("particle_images\\particle8.rgb");
  const std::uint32_t second = cache.lookup("particle_images\\particle8.rgb");
  EXPECT_EQ(first, second);
  EXPECT_EQ(1, loader.loads_of("particle_images\\particle8.rgb"));
  // last_name counts the names handed out, so 1 shows that the second lookup did not even ask for
  // a texture name.
  EXPECT_EQ(1u, loader.last_name);
  EXPECT_EQ(1u, cache.size());
}

TEST_F(TextureCacheTest, TwoSpellingsOfOneFileAreTwoTextures) {
  const std::uint32_t lower = cache.lookup("particle_images\\particle8.rgb");
  const std::uint32_t upper = cache.lookup("particle_images\\PARTICLE8.rgb");
  EXPECT_NE(lower, upper);
  EXPECT_EQ(2u, loader.loads.size());
  EXPECT_EQ(2u, cache.size());
}

// Stands in for a loader that finds names in several folders: `where` maps a
// name to the file it is found at now.
class locating_loader : public counting_texture_loader {
 public:
  std::string locate(const std::string& name) override {
    auto found = where.find(name);
    // A name without an entry counts as its own location, so loading it is tried under the name
    // given.
    return found == where.end() ? name : found->second;
  }
  std::map<std::string, std::string> where;
};

TEST(TextureCacheLocating, OneTexturePerFileFoundAndFailuresNameTheNameGiven) {
  locating_loader loader;
  texture_cache& cache = texture_cache::instance();
  // The cache keeps the address of this local object, so it must be taken out again before the
  // test returns.
  cache.set_loader(&loader);
  loader.where["a\\spark.rgb"] = "/fx/a/spark.rgb";
  loader.where["a/spark.rgb"] = "/fx/a/spark.rgb";
  const std::uint32_t first = cache.lookup("a\\spark.rgb");
  EXPECT_EQ(cache.lookup("a/spark.rgb"), first) << "two names of one file";
  EXPECT_EQ(loader.loads, std::vector<std::string>{"/fx/a/spark.rgb"});

  // The same name found elsewhere (beside another emitter file) is another file.
  loader.where["a\\spark.rgb"] = "/other/a/spark.rgb";
  // Textures are kept by the file found, not by the name given, so the same name now leads to a
  // new load.
  EXPECT_NE(cache.lookup("a\\spark.rgb"), first);

  loader.where["gone.rgb"] = "/fx/gone.rgb";
  loader.missing.insert("/fx/gone.rgb");
  try {
    cache.lookup("gone.rgb");
    // ADD_FAILURE lets the test run on to its clean-up; FAIL would return here and leave the cache
    // pointing at a loader that is gone.
    ADD_FAILURE() << "no exception";
  } catch (const oxel::oxel_error::image_open_failed& failure) {
    EXPECT_EQ(failure, "gone.rgb");
  }
  cache.set_loader(nullptr);
  cache.release_textures();
}

TEST_F(TextureCacheTest, MissingFileRaisesItsNameAndIsTriedAgain) {
  const std::string name = "particle_images\\gone.rgb";
  loader.missing.insert(name);
  // The second attempt has to reach the loader again, which shows that a failure is not
  // remembered.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      cache.lookup(name);
      FAIL() << "lookup of a missing file returned";
    } catch (const oxel::oxel_error::image_open_failed& failure) {
      EXPECT_EQ(name, failure);
    }
  }
  EXPECT_EQ(2, loader.loads_of(name));
  EXPECT_EQ(0u, cache.size());
  EXPECT_TRUE(loader.deleted.empty());

  // Once the file is there, the name loads like any other.
  loader.missing.clear();
  const std::uint32_t texture = cache.lookup(name);
  EXPECT_EQ(loader.loaded_names.back(), texture);
  EXPECT_EQ(1u, cache.size());
}

TEST_F(TextureCacheTest, FailureIsCaughtAsAString) {
  loader.missing.insert("a.rgb");
  // EXPECT_THROW catches by the type given, so the exception has to be a std::string or have it as
  // a public base.
  EXPECT_THROW(cache.lookup("a.rgb"), std::string);
}

TEST_F(TextureCacheTest, ReleaseDeletesEachTextureInKeyOrder) {
  // The lookups give c, a and b the textures 1, 2 and 3; deletion by key gives 2, 3, 1, which
  // neither load order nor number order would.
  const std::uint32_t c = cache.lookup("c.rgb");
  const std::uint32_t a = cache.lookup("a.rgb");
  const std::uint32_t b = cache.lookup("b.rgb");
  cache.release_textures();
  EXPECT_EQ((std::vector<std::uint32_t>{a, b, c}), loader.deleted);
  EXPECT_EQ(0u, cache.size());

  // Released names are forgotten: asking again loads afresh.
  cache.lookup("a.rgb");
  EXPECT_EQ(2, loader.loads_of("a.rgb"));
}

TEST(TextureCacheWithoutLoader, LookupRaisesAndCachesNothing) {
  texture_cache& cache = texture_cache::instance();
  cache.set_loader(nullptr);
  // Emptied first, so that a texture stored earlier cannot answer the lookup.
  cache.release_textures();
  try {
    cache.lookup("particle_images\\particle8.rgb");
    FAIL() << "lookup without a loader returned";
  } catch (const oxel::oxel_error::image_open_failed& failure) {
    EXPECT_EQ("particle_images\\particle8.rgb", failure);
  }
  EXPECT_EQ(0u, cache.size());
}

}  // namespace

}  // namespace brismere
