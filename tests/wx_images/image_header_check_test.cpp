/*
 * Builds small image files byte by byte and checks that their headers are refused with the right
 * fault. The helpers at the top write text and integers in either byte order and join them with +,
 * so that each case reads as the layout of its format. The first test sends its cases through
 * decode_image, which shows that the refusal reaches callers of the decoder; the second calls
 * check_image_header directly to find the exact size limit.
 */
#include "wx_images/image_header_check.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "images/image_error.h"
#include "images/image_file.h"

namespace brismere {

namespace {

using bytes = std::vector<std::uint8_t>;

bytes text(const std::string& s) { return bytes(s.begin(), s.end()); }

// Takes the left side by value, so a chain of + extends temporaries and leaves named operands
// unchanged. Since bytes is only another name for a std::vector, the operator is found by scope
// and not through its operands' type: it must stay visible where it is used.
bytes operator+(bytes left, const bytes& right) {
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

// The casts keep the low eight bits, so each helper writes a fixed width whatever the value. For
// example, le32(100000), which is 0x186A0, gives A0 86 01 00, while be32(13) gives 00 00 00 0D.
bytes le16(unsigned v) { return {std::uint8_t(v), std::uint8_t(v >> 8)}; }
bytes le32(std::uint32_t v) { return le16(v & 0xFFFF) + le16(v >> 16); }
bytes be16(unsigned v) { return {std::uint8_t(v >> 8), std::uint8_t(v)}; }
bytes be32(std::uint32_t v) { return be16(v >> 16) + be16(v & 0xFFFF); }

// The signature and the header chunk alone: 8 bytes, then length, type, 13 bytes of data and a
// checksum, 33 in all. The data ends with 8 bits a sample and colour type 2, plain RGB. The
// checksum is left at zero, which the header check accepts, as the limit test below relies on.
bytes png(std::uint32_t width, std::uint32_t height) {
  return bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'} + be32(13) + text("IHDR") +
         be32(width) + be32(height) + bytes{8, 2, 0, 0, 0} + be32(0);
}

// Headers that ask the toolkit for gigabytes or for a division by zero, in
// files of a few dozen bytes: each is refused before the toolkit reads it.
TEST(ImageHeaderCheck, RefusesHostileHeadersBeforeTheToolkitSeesThem) {
  // `fault` is a part of the expected message, so the wording around it may change without
  // breaking a case.
  struct hostile {
    const char* name;
    bytes data;
    const char* fault;
  };
  // The sizes in the messages are worked out and not always the raw fields. A BMP height of
  // -100000 counts as 100000; a PCX window from 0 to 65534 includes both ends and so is 65535
  // wide; the frames of a GIF are added up. There the first frame's 2048 x 2048 = 4194304 pixels
  // would just fit, and the 1 x 1 frame after it makes 4194305, reported as a single row. Runs
  // such as bytes(12) are zeros that bring the next field to its offset.
  const hostile cases[] = {
      {"huge.png", png(100000, 100000), "100000x100000 pixels is too large"},
      {"chunk-past-end.png", png(5, 5) + be32(0x0A565656) + text("VVVV") + bytes(8),
       "chunk of 173430358 bytes runs past the end"},
      {"no-header-chunk.png", bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'} + be32(1) +
                                  text("VVVV") + bytes(9),
       "does not begin with its header chunk"},
      {"huge.bmp", text("BM") + bytes(12) + le32(40) + le32(100000) + le32(-100000) + bytes(28),
       "100000x100000 pixels is too large"},
      {"huge-old-header.bmp", text("BM") + bytes(12) + le32(12) + le16(65535) + le16(65535) +
                                  bytes(8),
       "65535x65535 pixels is too large"},
      {"huge.tga", bytes{0, 0, 2} + bytes(9) + le16(65535) + le16(65535) + bytes{24, 0},
       "65535x65535 pixels is too large"},
      // Within the size limit, but far more pixels than the bytes can hold.
      {"sparse.tga", bytes{0, 0, 2} + bytes(9) + le16(1000) + le16(1000) + bytes{24, 0} +
                         bytes(1000),
       "1000x1000 pixels cannot be encoded in a file of 1018 bytes"},
      // The fuzzer's file: a header one byte short, where the toolkit read on
      // past the end and asked for 534 million pixels.
      {"header-cut-short.tga",
       bytes{0, 0, 0xFC, 0, 0, 0, 0, 0xFE, 0x17, 0, 1, 0, 0xFF, 0xFE, 0, 0x20, 8},
       "17 bytes cannot hold its header of 18"},
      {"header-cut-short.bmp", text("BM") + bytes(12) + le32(40) + le32(100), "cut short"},
      {"header-cut-short.pcx", bytes{10, 5, 1, 8} + le16(0) + le16(0) + le16(4) + le16(4) +
                                   bytes(100),
       "112 bytes cannot hold its header of 128"},
      {"huge.gif", text("GIF89a") + le16(65535) + le16(65535) + bytes{0, 0, 0} + text(";"),
       "65535x65535 pixels is too large"},
      // A small screen, but frames that the toolkit decodes at their own size.
      {"huge-frames.gif", text("GIF89a") + le16(5) + le16(5) + bytes{0, 0, 0} + text(",") +
                              le16(0) + le16(0) + le16(2048) + le16(2048) + bytes{0, 2, 1, 0, 0} +
                              text(",") + le16(0) + le16(0) + le16(1) + le16(1) +
                              bytes{0, 2, 1, 0, 0} + text(";"),
       "4194305x1 pixels is too large"},
      {"lzw-code-size-132.gif", text("GIF89a") + le16(5) + le16(5) + bytes{0, 0, 0} + text(",") +
                                    le16(0) + le16(0) + le16(5) + le16(5) + bytes{0, 132, 1, 0, 0} +
                                    text(";"),
       "LZW code size 132"},
      {"frame-without-code-size.gif", text("GIF89a") + le16(5) + le16(5) + bytes{0, 0, 0} +
                                          text(",") + le16(0) + le16(0) + le16(5) + le16(5) +
                                          bytes{0},
       "frame is cut short"},
      {"huge.pcx", bytes{10, 5, 1, 8} + le16(0) + le16(0) + le16(65534) + le16(65534) + bytes(116),
       "65535x65535 pixels is too large"},
      {"inverted-window.pcx", bytes{10, 5, 1, 8} + le16(10) + le16(0) + le16(5) + le16(5) +
                                  bytes(116),
       "window ends before it starts"},
      {"huge.jpg", bytes{0xFF, 0xD8, 0xFF, 0xE0} + be16(16) + text("JFIF") + bytes(10) +
                       bytes{0xFF, 0xC0} + be16(17) + bytes{8} + be16(65500) + be16(65500) +
                       bytes(12),
       "65500x65500 pixels is too large"},
      {"huge.tif", text("II*") + bytes{0} + le32(8) + le16(2) + le16(256) + le16(4) + le32(1) +
                       le32(100000) + le16(257) + le16(4) + le32(1) + le32(100000) + le32(0),
       "100000x100000 pixels is too large"},
      {"huge.ppm", text("P6\n100000 100000 255\n"), "100000x100000 pixels is too large"},
      {"maximum-zero.pgm", text("P5\n5 1 0\n12345"), "maximum sample value 0"},
      {"maximum-65536.pgm", text("P5\n5 1 65536\n12345"), "maximum sample value 65536"},
      // Layouts where the toolkit's reading of the numbers may differ.
      {"numbers-on-type-line.ppm", text("P6 5 1 255\n"), "not alone on the first line"},
      {"comment-before-maximum.pgm", text("P5\n5 1\n# made by hand\n255\n12345"),
       "no maximum sample value"},
      // The two files the fuzzer found dividing by zero in the toolkit.
      {"maximum-not-a-number.pgm", text("P5\n5 3\001\0\0\0\0\0\0\0"),
       "height is not a plain number"},
      {"numbers-run-into-type.pgm", text("P5365 1\n\n535\n6p6p"), "not alone on the first line"},
      {"ends-after-maximum.ppm", text("P6\r2\r2\r2"), "the file ends inside it"},
      {"comment-before-type.pgm", text("#P21\a\rP5\n5 1 0\n12345"), "does not begin with P1"},
      {"vertical-tab-before-maximum.pgm", text("P5\n4 \n5699\v\v\v999\n"),
       "height is not a plain number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      decode_image(c.data.data(), c.data.size(), c.name);
      // Reached only when nothing was thrown. An exception of another type is not caught here and
      // fails the test as well, ending the loop early.
      ADD_FAILURE() << "accepted";
    } catch (const image_error& error) {
      EXPECT_EQ(error.file(), c.name);
      EXPECT_NE(error.fault().find(c.fault), std::string::npos) << error.fault();
    }
  }
}

// 2048 x 2048 is 4194304 pixels and still passes; one more column adds 2048 pixels and is refused.
// The check is called directly because these files hold a header and no pixel data, so decoding
// them could not succeed.
TEST(ImageHeaderCheck, TheLimitIsTwoThousandPixelsSquare) {
  const bytes largest = png(2048, 2048);
  EXPECT_NO_THROW(check_image_header(largest.data(), largest.size(), wxBITMAP_TYPE_PNG, "a.png"));
  const bytes wider = png(2049, 2048);
  EXPECT_THROW(check_image_header(wider.data(), wider.size(), wxBITMAP_TYPE_PNG, "a.png"),
               image_error);
}

}  // namespace

}  // namespace brismere
