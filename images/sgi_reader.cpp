/*
 * Decodes SGI images from memory into interleaved 8-bit pixels. read_header checks the header
 * against the data size and yields a layout; decode then allocates the image and fills it from
 * verbatim planes or from run-length rows. The order matters: the sample loops do no size checks
 * of their own for verbatim data, and the run-length path reads its row table unchecked, because
 * read_header has already proved that both fit. Faults leave through refuse as image_error.
 */
#include "images/sgi_reader.h"

#include <algorithm>
#include <vector>

#include "images/image_error.h"
#include "images/sgi_format.h"

namespace brismere {

namespace {

// 8192 x 8192 pixels of 4 channels: more than any texture this program draws.
constexpr std::uint64_t max_decoded_bytes = 256ull << 20;

// A run of one 8-bit value takes 2 bytes and yields at most 127 samples, and
// rows may share their encoded data; beyond this ratio of samples to file
// bytes the header is lying about the image size.
constexpr std::uint64_t max_run_length_expansion = 256;

std::uint16_t be16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] << 8 | p[1]); }

// The casts come before the shifts because a byte promotes to int, where a top byte of 0x80 or
// more would be shifted into the sign bit.
std::uint32_t be32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
         static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

// 65535 / 255 = 257 exactly. Truncating, as ImageMagick does, so that both
// readers agree sample for sample.
std::uint8_t to_8_bit(std::uint16_t sample) { return static_cast<std::uint8_t>(sample / 257u); }

// What the decoding steps need from the header, after read_header has corrected the sides for the
// dimension field and checked them.
struct sgi_layout {
  int width;
  int height;
  int channels;
  int bytes_per_sample;
  bool run_length;
};

// Borrows the data and the file name for its whole life, so both must outlive it; decode_sgi uses
// it as a temporary within one call.
class sgi_decoder {
 public:
  sgi_decoder(const std::uint8_t* data, std::size_t size, const std::string& file)
      : data_(data), size_(size), file_(file) {}

  pixel_image decode() {
    const sgi_layout layout = read_header();
    pixel_image image(layout.width, layout.height, layout.channels);
    if (layout.run_length)
      decode_run_length(layout, image);
    else
      decode_verbatim(layout, image);
    return image;
  }

 private:
  [[noreturn]] void refuse(const std::string& fault) const { throw image_error(file_, fault); }

  // For messages: both numbers count from 0, and row 0 is the bottom row.
  std::string where(int row, int channel) const {
    return "row " + std::to_string(row) + " of channel " + std::to_string(channel);
  }

  sgi_layout read_header() const {
    if (size_ < sgi::header_bytes)
      refuse("truncated SGI header: " + std::to_string(size_) + " of " +
             std::to_string(sgi::header_bytes) + " bytes");
    const std::uint16_t magic = be16(data_);
    if (magic != sgi::magic)
      refuse("not an SGI image (magic number " + std::to_string(magic) + ", expected " +
             std::to_string(sgi::magic) + ")");
    const std::uint8_t storage = data_[sgi::storage_at];
    if (storage != sgi::verbatim && storage != sgi::run_length)
      refuse("unknown SGI storage type " + std::to_string(storage));
    const std::uint8_t bpc = data_[sgi::bpc_at];
    if (bpc != 1 && bpc != 2) refuse("unsupported " + std::to_string(bpc) + " bytes per sample");
    const std::uint32_t colormap = be32(data_ + sgi::colormap_at);
    if (colormap != 0) refuse("unsupported SGI colour map type " + std::to_string(colormap));

    int width = be16(data_ + sgi::xsize_at);
    int height = be16(data_ + sgi::ysize_at);
    int channels = be16(data_ + sgi::zsize_at);
    const std::uint16_t dimension = be16(data_ + sgi::dimension_at);
    // Dimensions 1 and 2 override the stored sizes, which may hold anything. This has to come
    // before the zero checks: a one-row file with a stored height of 0 is accepted as height 1.
    switch (dimension) {
      case 1: height = 1; channels = 1; break;
      case 2: channels = 1; break;
      case 3: break;
      default: refuse("unsupported SGI dimension " + std::to_string(dimension));
    }
    if (width == 0) refuse("image width is zero");
    if (height == 0) refuse("image height is zero");
    if (channels == 0) refuse("image has no channels");
    if (channels > sgi::max_channels)
      refuse("image claims " + std::to_string(channels) + " channels, more than " +
             std::to_string(sgi::max_channels));

    // The cast makes the product 64 bits wide; 65535 x 65535 x 16 is about 69 thousand million and
    // would overflow an int.
    const std::uint64_t samples = static_cast<std::uint64_t>(width) * height * channels;
    const std::string size_text = std::to_string(width) + "x" + std::to_string(height) + "x" +
                                  std::to_string(channels);
    if (samples > max_decoded_bytes) refuse("image of " + size_text + " samples is too large");
    // Cannot wrap below zero, as the first check made sure that the data hold a whole header.
    const std::uint64_t after_header = size_ - sgi::header_bytes;
    if (storage == sgi::verbatim) {
      // For example, 100 x 50 x 3 samples of 2 bytes need 30000 bytes after the header. Surplus
      // bytes are accepted.
      if (samples * bpc > after_header)
        refuse("truncated image data: " + size_text + " samples need " +
               std::to_string(samples * bpc) + " bytes after the header, the file has " +
               std::to_string(after_header));
    } else {
      // One 4-byte offset and one 4-byte length for each row of each channel: 64 rows of 3
      // channels take 2 x 4 x 64 x 3 = 1536 bytes.
      const std::uint64_t table_bytes = 2ull * 4 * height * channels;
      if (table_bytes > after_header)
        refuse("truncated run-length offset table: needs " + std::to_string(table_bytes) +
               " bytes after the header, the file has " + std::to_string(after_header));
      // Stops a tiny file from causing a huge allocation in decode: 1000 bytes may claim at most
      // 256000 samples.
      if (samples > static_cast<std::uint64_t>(size_) * max_run_length_expansion)
        refuse("image of " + size_text + " samples cannot be encoded in a file of " +
               std::to_string(size_) + " bytes");
    }
    return {width, height, channels, bpc, storage == sgi::run_length};
  }

  // Does no bounds check; callers must have made sure that the whole sample lies within the data.
  std::uint16_t sample_at(std::size_t offset, int bytes_per_sample) const {
    return bytes_per_sample == 1 ? data_[offset] : be16(data_ + offset);
  }

  std::uint8_t stored_sample(std::size_t offset, int bytes_per_sample) const {
    const std::uint16_t sample = sample_at(offset, bytes_per_sample);
    return bytes_per_sample == 1 ? static_cast<std::uint8_t>(sample) : to_8_bit(sample);
  }

  // Verbatim files hold each channel as a plane of rows, bottom row first.
  void decode_verbatim(const sgi_layout& layout, pixel_image& image) const {
    // `offset` runs straight through the file while the writes jump between pixels, which turns
    // the separate channel planes into interleaved samples.
    std::size_t offset = sgi::header_bytes;
    for (int channel = 0; channel < layout.channels; ++channel)
      for (int row = 0; row < layout.height; ++row)
        for (int x = 0; x < layout.width; ++x, offset += layout.bytes_per_sample)
          image.pixel(x, row)[channel] = stored_sample(offset, layout.bytes_per_sample);
  }

  // Run-length files start with a table of each row's offset and length,
  // row index running fastest, then channel.
  void decode_run_length(const sgi_layout& layout, pixel_image& image) const {
    const std::size_t rows = static_cast<std::size_t>(layout.height) * layout.channels;
    const std::uint8_t* starts = data_ + sgi::header_bytes;
    // All the offsets come first and all the lengths after them, not in pairs.
    const std::uint8_t* lengths = starts + 4 * rows;
    for (int channel = 0; channel < layout.channels; ++channel) {
      for (int row = 0; row < layout.height; ++row) {
        // With 64 rows, row 2 of channel 1 has index 66, so its offset and its length each lie 264
        // bytes into their tables.
        const std::size_t index = static_cast<std::size_t>(channel) * layout.height + row;
        const std::uint32_t start = be32(starts + 4 * index);
        const std::uint32_t length = be32(lengths + 4 * index);
        // Adding start and length could wrap in 32 bits and seem to fit, so length is compared
        // with what remains after start. Testing start first keeps that subtraction from wrapping.
        if (start > size_ || length > size_ - start)
          refuse(where(row, channel) + " lies past the end of the file (offset " +
                 std::to_string(start) + ", length " + std::to_string(length) + ", file " +
                 std::to_string(size_) + " bytes)");
        decode_row(layout, start, start + length, row, channel, image);
      }
    }
  }

  // A row is a list of runs, each led by a count: high bit set, that many
  // samples follow; clear, the next sample repeats that many times; zero ends
  // the row. With 2 bytes per sample the counts are 2 bytes long as well.
  void decode_row(const sgi_layout& layout, std::size_t at, std::size_t end, int row, int channel,
                  pixel_image& image) const {
    const int step = layout.bytes_per_sample;
    int x = 0;
    // `at` never passes `end`, so the difference cannot wrap. Data that stop without a zero count
    // also end the loop; the width check below decides whether the row was complete.
    while (end - at >= static_cast<std::size_t>(step)) {
      // A 2-byte count keeps its low byte only: 0x0083 leads a run just as 0x83 does.
      const std::uint8_t lead = static_cast<std::uint8_t>(sample_at(at, step));
      at += step;
      const int count = lead & 0x7f;
      if (count == 0) break;
      // Keeps the writes below inside this row; without it a long run would spill into the next
      // row or past the buffer.
      if (count > layout.width - x)
        refuse("run of " + std::to_string(count) + " samples overflows " + where(row, channel) +
               " at column " + std::to_string(x) + " of " + std::to_string(layout.width));
      // 0x83 means that 3 separate samples follow; 0x05 followed by 0x20 means five samples of
      // 0x20.
      const bool literal = lead & 0x80;
      // With 2 bytes per sample, 3 literal samples take 6 bytes, while a repeat of any count takes
      // 2.
      const std::size_t needed = static_cast<std::size_t>(literal ? count : 1) * step;
      if (end - at < needed) refuse("run data of " + where(row, channel) + " is cut short");
      for (int i = 0; i < count; ++i, ++x)
        image.pixel(x, row)[channel] = stored_sample(literal ? at + i * step : at, step);
      at += needed;
    }
    // A short row is refused rather than left with the zeros the image was created with.
    if (x != layout.width)
      refuse(where(row, channel) + " ends after " + std::to_string(x) + " of " +
             std::to_string(layout.width) + " samples");
  }

  const std::uint8_t* data_;
  std::size_t size_;
  const std::string& file_;
};

}  // namespace

pixel_image decode_sgi(const std::uint8_t* data, std::size_t size, const std::string& file) {
  return sgi_decoder(data, size, file).decode();
}

}  // namespace brismere
