/*
 * Reads a whole SGI image file into memory and turns it into RGBA pixels. The header gives the
 * size and channel count, then every row of every channel is unpacked into one planar buffer, and
 * a last pass interleaves the planes and flips them upright. Reads are checked against the file's
 * length first, and a fault ends the reading with an exception that names the file.
 */
#include "sgi_image.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

constexpr std::size_t header_size = 512;

struct image_bytes {
  std::vector<std::uint8_t> data;
  std::string path;

  [[noreturn]] void fail(const std::string& fault) const {
    throw std::runtime_error("\"" + path + "\": " + fault);
  }
  // `end` is one past the last byte wanted, so a read that stops exactly at the end of the file
  // passes.
  void need(std::size_t end) const {
    if (end > data.size()) fail("the file is cut short");
  }
  unsigned be16(std::size_t at) const {
    need(at + 2);
    return unsigned(data[at]) << 8 | data[at + 1];
  }
  std::size_t be32(std::size_t at) const {
    need(at + 4);
    return std::size_t(data[at]) << 24 | std::size_t(data[at + 1]) << 16 |
           std::size_t(data[at + 2]) << 8 | data[at + 3];
  }
};

// One row of one channel, run-length encoded: a count byte whose high bit
// says whether `count` bytes follow literally or one byte repeats.
void decode_row(const image_bytes& file, std::size_t at, std::uint8_t* row, int width) {
  int x = 0;
  for (;;) {
    file.need(at + 1);
    const std::uint8_t code = file.data[at++];
    const int count = code & 0x7f;
    // A zero count closes the row, whatever its high bit. A full row still needs it, and one
    // closed early leaves its remaining samples at the buffer's initial zero.
    if (count == 0) break;
    if (x + count > width) file.fail("a run goes past the end of its row");
    // 0x83 copies the next three bytes; 0x05 repeats the next byte five times.
    if (code & 0x80) {
      file.need(at + count);
      for (int i = 0; i < count; ++i) row[x++] = file.data[at++];
    } else {
      file.need(at + 1);
      for (int i = 0; i < count; ++i) row[x++] = file.data[at];
      ++at;
    }
  }
}

}  // namespace

rgba_image read_sgi_image(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("\"" + path + "\": cannot open the file");
  const image_bytes file{{std::istreambuf_iterator<char>(in), {}}, path};
  if (file.be16(0) != 474) file.fail("not an SGI image");
  file.need(header_size);
  const bool run_length = file.data[2] == 1;
  if (file.data[3] != 1) file.fail("only one byte a sample is supported");
  const int width = static_cast<int>(file.be16(6));
  const int height = file.be16(4) == 1 ? 1 : static_cast<int>(file.be16(8));
  // Only a three-dimensional image takes its channel count from the header; the others have a
  // single channel.
  const int channels = file.be16(4) == 3 ? static_cast<int>(file.be16(10)) : 1;
  if (width < 1 || height < 1 || channels < 1 || channels > 4)
    file.fail("unsupported size or channel count");

  // Planes of rows, bottom row first, one plane a channel.
  std::vector<std::uint8_t> planes(std::size_t(width) * height * channels);
  // `row` runs through all channels in turn: with a height of 10, row 23 is row 3 of channel 2.
  for (int row = 0; row < height * channels; ++row) {
    std::uint8_t* out = planes.data() + std::size_t(row) * width;
    if (run_length) {
      // After the header, run-length files hold a table of four-byte offsets, one a row, saying
      // where in the file each row's data starts.
      decode_row(file, file.be32(header_size + 4 * std::size_t(row)), out, width);
    } else {
      const std::size_t at = header_size + std::size_t(row) * width;
      file.need(at + width);
      std::copy_n(file.data.begin() + static_cast<std::ptrdiff_t>(at), width, out);
    }
  }

  rgba_image image{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto sample = [&](int channel) {
        return planes[(std::size_t(channel) * height + y) * width + x];
      };
      // The planes start with the bottom row, so y = 0 of a three-row image lands in output row 2.
      std::uint8_t* pixel = &image.pixels[(std::size_t(height - 1 - y) * width + x) * 4];
      const bool grey = channels < 3;
      pixel[0] = sample(0);
      pixel[1] = grey ? sample(0) : sample(1);
      pixel[2] = grey ? sample(0) : sample(2);
      pixel[3] = channels == 2 ? sample(1) : channels == 4 ? sample(3) : 255;
    }
  }
  return image;
}
