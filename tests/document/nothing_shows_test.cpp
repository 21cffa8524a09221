/*
 * Applies one change at a time to a default emitter and compares the sentence that
 * why_nothing_shows returns with the expected one. A case is a label, a function that edits the
 * settings in place, and the expected text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "document/nothing_shows.h"
#include "engine/default_emitter.h"

namespace brismere {

TEST(NothingShows, NamesTheSettingThatLeavesTheViewEmpty) {
  struct effect_case {
    const char* name;
    std::function<void(emitter_settings&)> change;
    std::string reason;
  };
  const effect_case cases[] = {
      {"default effect", [](emitter_settings&) {}, ""},
      {"lifespan 0", [](emitter_settings& s) { s.lifespan = 0; },
       "Nothing shows: Lifespan is 0 or less"},
      {"lifespan -5", [](emitter_settings& s) { s.lifespan = -5; },
       "Nothing shows: Lifespan is 0 or less"},
      {"lifespan -5 up to 10", [](emitter_settings& s) {
         s.lifespan = -5;
         s.lifespan_max = 10;
       }, ""},
      {"emit rate 0", [](emitter_settings& s) { s.emit_rate = 0; },
       "Nothing shows: Emit Rate is 0 or less"},
      {"emit rate -5", [](emitter_settings& s) { s.emit_rate = -5; },
       "Nothing shows: Emit Rate is 0 or less"},
      {"emit rate 0 beside a rate", [](emitter_settings& s) {
         s.emit_rate = 0;
         s.rate = 30.0f;
       }, ""},
      {"rate 0", [](emitter_settings& s) { s.rate = 0.0f; }, "Nothing shows: Rate is 0 or less"},
      {"both", [](emitter_settings& s) {
         // Each of these settings has a reason of its own in the cases above; with both at 0 a
         // single sentence comes back, and lifespan takes precedence.
         s.lifespan = 0;
         s.emit_rate = 0;
       }, "Nothing shows: Lifespan is 0 or less"},
  };
  for (const effect_case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case: a lifespan of 0 left from an earlier case would hide the emit
    // rate's reason.
    emitter_settings settings = make_default_emitter();
    c.change(settings);
    EXPECT_EQ(why_nothing_shows(settings), c.reason);
  }
}

}  // namespace brismere
