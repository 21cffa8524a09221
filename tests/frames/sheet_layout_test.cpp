/*
 * Checks how frames are arranged on a sheet, how the atlas text describes that arrangement, and
 * how frame file names are written and read back. The atlas tests pass a layout to
 * sprite_atlas_json and then search the text it returns, with frames_in recovering the rectangles
 * for comparison with the layout and with frame_name. The text is matched by patterns and not
 * parsed as JSON, so the order of its keys and the absence of spaces are part of what the tests
 * fix.
 */
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frames/sheet_layout.h"
#include "frames/sprite_atlas.h"

namespace brismere {

namespace {

struct atlas_frame {
  std::string name;
  sheet_rect rect;
};

// The frames an atlas text names, with their rectangles, in text order.
std::vector<atlas_frame> frames_in(const std::string& json) {
  // An entry written in another key order or with spaces is passed over silently, so callers must
  // check how many frames they get back. The "re" delimiter is needed because the pattern itself
  // contains a bracket followed by a quote, which would end a plain raw string.
  static const std::regex entry(
      R"re("([^"]+)":\{"frame":\{"x":(\d+),"y":(\d+),"w":(\d+),"h":(\d+)\})re");
  std::vector<atlas_frame> frames;
  for (auto it = std::sregex_iterator(json.begin(), json.end(), entry); it != std::sregex_iterator();
       ++it) {
    const std::smatch& m = *it;
    frames.push_back({m[1], {std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5])}});
  }
  return frames;
}

// Edges that only touch do not count: a frame 48 wide at x 0 and its neighbour at x 48 are apart,
// because 48 < 0 + 48 is false.
bool overlap(const sheet_rect& a, const sheet_rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

TEST(SheetLayout, DefaultColumnsAreTheCeilingOfTheSquareRoot) {
  struct columns_case {
    int frames, columns;
  };
  // The cases sit on and just past perfect squares, where a wrong rounding shows: 4 frames need 2
  // columns, 5 need 3. Only the first entry names its type, from which the list's element type is
  // deduced.
  for (const auto& c : {columns_case{1, 1}, {2, 2}, {4, 2}, {5, 3}, {9, 3}, {10, 4}, {32, 6},
                        {64, 8}, {65, 9}, {9999, 100}, {10000, 100}}) {
    SCOPED_TRACE(c.frames);
    EXPECT_EQ(default_columns(c.frames), c.columns);
  }
}

TEST(SheetLayout, RowsHoldEveryFrameAndColumnsNeverExceedTheFrames) {
  struct layout_case {
    int frames, asked_columns, columns, rows;
  };
  // Asking for 0 columns means the default number, and asking for more than there are frames is
  // cut down, so 3 frames in 10 columns get 3. Rows are rounded up: 32 frames in 5 columns need 7
  // rows, with 3 cells spare.
  const layout_case cases[] = {
      {32, 0, 6, 6}, {32, 5, 5, 7}, {32, 32, 32, 1}, {3, 10, 3, 1}, {1, 0, 1, 1}, {7, 1, 1, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.frames) + " frames, " + std::to_string(c.asked_columns));
    // Width and height differ so that swapping them would be noticed.
    const sheet_layout layout = lay_out_sheet(c.frames, 30, 20, c.asked_columns);
    EXPECT_EQ(layout.columns, c.columns);
    EXPECT_EQ(layout.rows, c.rows);
    EXPECT_EQ(layout.sheet_width(), c.columns * 30);
    EXPECT_EQ(layout.sheet_height(), c.rows * 20);
  }
}

// The atlas is what an engine reads: its rectangles must name every frame
// once, in order, lie on the sheet, not overlap, and fill it row by row.
TEST(SpriteAtlas, RectanglesNameEveryFrameAndTileTheSheetWithoutOverlap) {
  // These counts give a single cell, two sheets with empty cells (5 frames in 3 by 2, 32 in 6 by
  // 6) and a full one.
  for (const int frames : {1, 5, 32, 36}) {
    SCOPED_TRACE(frames);
    const sheet_layout layout = lay_out_sheet(frames, 48, 32, 0);
    const std::string json = sprite_atlas_json(layout, "fx.png", 2, particle_blend::normal);
    const std::vector<atlas_frame> found = frames_in(json);
    // Must stop the test on a mismatch, since the loop below indexes found up to this count.
    ASSERT_EQ(int(found.size()), frames);
    long long area = 0;
    for (int i = 0; i < frames; ++i) {
      const sheet_rect& r = found[i].rect;
      EXPECT_EQ(found[i].name, frame_name(i));
      EXPECT_EQ(r.w, 48);
      EXPECT_EQ(r.h, 32);
      EXPECT_GE(r.x, 0);
      EXPECT_GE(r.y, 0);
      EXPECT_LE(r.x + r.w, layout.sheet_width());
      EXPECT_LE(r.y + r.h, layout.sheet_height());
      // Comparing with the earlier frames alone covers each pair once.
      for (int j = 0; j < i; ++j) EXPECT_FALSE(overlap(r, found[j].rect)) << i << " and " << j;
      area += 1LL * r.w * r.h;
    }
    // Only the cells after the last frame, in its row, stay empty.
    const long long cells = 1LL * layout.columns * layout.rows;
    EXPECT_EQ(area, 1LL * frames * 48 * 32);
    // As many spare cells as there are columns would mean a whole row too many; 32 frames in 6 by
    // 6 leave 4, fewer than 6.
    EXPECT_LT(cells - frames, layout.columns);
    EXPECT_EQ(found.front().rect.x, 0);
    EXPECT_EQ(found.front().rect.y, 0);
  }
}

TEST(SpriteAtlas, MetaDescribesTheSheetAndDurationsFollowTheSteps) {
  // Five frames in 2 columns take 3 rows, hence the 20x60 size expected below.
  const sheet_layout layout = lay_out_sheet(5, 10, 20, 2);
  // The quotes in the file name must come out escaped, or they would end the JSON string early.
  const std::string json = sprite_atlas_json(layout, "my \"fx\".png", 3, particle_blend::normal);
  EXPECT_NE(json.find(R"("image":"my \"fx\".png")"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("size":{"w":20,"h":60})"), std::string::npos);
  EXPECT_NE(json.find(R"("format":"RGBA8888")"), std::string::npos);
  EXPECT_NE(json.find(R"("scale":"1")"), std::string::npos);
  EXPECT_NE(json.find(R"("rotated":false,"trimmed":false)"), std::string::npos);
  EXPECT_NE(json.find(R"("spriteSourceSize":{"x":0,"y":0,"w":10,"h":20},"sourceSize":{"w":10,"h":20})"),
            std::string::npos);
  // Three steps at 60 a second.
  EXPECT_NE(json.find(R"("duration":50})"), std::string::npos);
  // The same input must give the same text again, so repeated calls cannot differ.
  EXPECT_EQ(sprite_atlas_json(layout, "my \"fx\".png", 3, particle_blend::normal), json);
  // Straight alpha says nothing of a blend; an additive effect's light says
  // how a game lays it on.
  EXPECT_EQ(json.find("blend"), std::string::npos);
  const std::string added = sprite_atlas_json(layout, "fx.png", 3, particle_blend::additive);
  // The closing braces in the pattern pin the blend as the last key, straight after the scale.
  EXPECT_NE(added.find(R"("scale":"1","blend":"add"}})"), std::string::npos) << added;
}

TEST(SheetLayout, FrameNamesAreNumberedFromZeroWithFourDigits) {
  EXPECT_EQ(frame_name(0), "frame_0000.png");
  EXPECT_EQ(frame_name(42), "frame_0042.png");
  // Numbering starts at zero, so even 10000 frames end at 9999 and stay within four digits.
  EXPECT_EQ(frame_name(9999), "frame_9999.png");
}

// What a reused folder's old frames are told by: frame_name's names alone.
TEST(SheetLayout, FrameIndexReadsFrameNamesAndNothingElse) {
  for (const int index : {0, 7, 42, 9999}) EXPECT_EQ(frame_index(frame_name(index)), index);
  // Near misses: too many or too few digits, other letter case, text before or after the name, and
  // a sign that a lenient number parser would take as part of the digits.
  for (const char* other : {"frame_12345.png", "frame_123.png", "Frame_0001.png", "frame_0001.PNG",
                            "frame_0001.png~", "frame_00a1.png", "frame_-001.png", "frame_0001",
                            "xframe_0001.png", ".frame_0001.png", ""})
    EXPECT_EQ(frame_index(other), -1) << other;
}

}  // namespace brismere
