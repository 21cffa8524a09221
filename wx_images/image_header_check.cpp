#include "wx_images/image_header_check.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "images/image_error.h"
#include "wx_images/tiff_directory.h"

namespace brismere {

namespace {

struct declared_size {
  std::uint64_t width;
  std::uint64_t height;
};

std::uint16_t le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint16_t be16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] << 8 | p[1]); }

std::uint32_t le32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}

std::uint32_t be32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// BMP stores signed sizes; a negative height means rows run top first.
std::uint64_t magnitude(std::uint32_t stored) {
  return static_cast<std::uint64_t>(std::llabs(static_cast<std::int32_t>(stored)));
}

// The signature, then chunks (length, type, data, checksum), the IHDR chunk
// with width and height first. libpng skips a chunk's length in bytes even
// where the data end sooner, one short read after another: a length of a few
// hundred megabytes in a 70-byte file takes it seconds. Such chunks, and a
// file that does not start with IHDR, are refused here.
std::optional<declared_size> png_size(const std::uint8_t* data, std::size_t size,
                                      const std::string& file) {
  static const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  constexpr std::size_t chunk_overhead = 12;
  if (size < sizeof signature || std::memcmp(data, signature, sizeof signature) != 0)
    return std::nullopt;
  if (size < 24 || std::memcmp(data + 12, "IHDR", 4) != 0)
    throw image_error(file, "damaged PNG file: it does not begin with its header chunk");
  for (std::size_t at = sizeof signature; size - at >= chunk_overhead;) {
    const std::uint32_t length = be32(data + at);
    if (length > size - at - chunk_overhead)
      throw image_error(file, "damaged PNG file: a chunk of " + std::to_string(length) +
                                  " bytes runs past the end of the file");
    if (std::memcmp(data + at + 4, "IEND", 4) == 0) break;
    at += chunk_overhead + length;
  }
  return declared_size{be32(data + 16), be32(data + 20)};
}

// "BM", then the size of the information header at 14: 12 for the old
// header of 16-bit sizes, more for those of signed 32-bit sizes.
std::optional<declared_size> bmp_size(const std::uint8_t* data, std::size_t size) {
  if (size < 26 || data[0] != 'B' || data[1] != 'M') return std::nullopt;
  if (le32(data + 14) == 12) return declared_size{le16(data + 18), le16(data + 20)};
  return declared_size{magnitude(le32(data + 18)), magnitude(le32(data + 22))};
}

std::optional<declared_size> tga_size(const std::uint8_t* data, std::size_t size) {
  if (size < 18) return std::nullopt;
  return declared_size{le16(data + 12), le16(data + 14)};
}

// The logical screen, or, when they are larger, all frames together: the
// toolkit decodes every frame at its own size, which its descriptor sets
// independently of the screen. The toolkit's own walk through the blocks
// differs from the format's on damaged files (it reads the graphic control
// extension as fixed bytes, passes over stray bytes looking for a frame, and
// reads on past the end), and then meets frame headers this walk never saw:
// so any file whose blocks do not follow each other exactly is refused.
std::optional<declared_size> gif_size(const std::uint8_t* data, std::size_t size,
                                      const std::string& file) {
  constexpr std::size_t screen_bytes = 13;
  constexpr std::uint8_t extension = 0x21, frame = 0x2C, trailer = 0x3B;
  constexpr std::uint8_t graphic_control = 0xF9;
  if (size < screen_bytes || std::memcmp(data, "GIF", 3) != 0) return std::nullopt;
  const declared_size screen{le16(data + 6), le16(data + 8)};
  const auto refuse = [&](const std::string& fault) {
    throw image_error(file, "damaged GIF file: " + fault);
  };
  const auto colour_table_bytes = [](std::uint8_t flags) -> std::size_t {
    return flags & 0x80 ? 3u << ((flags & 7) + 1) : 0;
  };
  // Extensions and image data are chains of sub-blocks, each led by its
  // length, ended by a zero length.
  const auto skip_sub_blocks = [&](std::size_t at) {
    while (at < size && data[at] != 0) at += 1 + data[at];
    if (at >= size) refuse("a block is cut short");
    return at + 1;
  };
  std::uint64_t frame_pixels = 0;
  std::size_t at = screen_bytes + colour_table_bytes(data[10]);
  // A file cut after a whole block ends as the toolkit's walk does.
  while (at < size && data[at] != trailer) {
    if (data[at] == extension) {
      if (size - at < 3) refuse("a block is cut short");
      const bool control = data[at + 1] == graphic_control;
      if (control && (data[at + 2] != 4 || size - at < 8 || data[at + 7] != 0))
        refuse("malformed graphic control extension");
      at = skip_sub_blocks(at + 2);
    } else if (data[at] == frame) {
      // The descriptor, its colour table, the LZW code size, the image data.
      // The toolkit sizes its code tables by the code size unchecked.
      if (size - at < 11) refuse("a frame is cut short");
      const std::size_t code_size_at = at + 10 + colour_table_bytes(data[at + 9]);
      if (code_size_at >= size) refuse("a frame is cut short");
      if (data[code_size_at] < 2 || data[code_size_at] > 8)
        refuse("LZW code size " + std::to_string(data[code_size_at]) + " is not 2 to 8");
      frame_pixels += std::uint64_t(le16(data + at + 5)) * le16(data + at + 7);
      at = skip_sub_blocks(code_size_at + 1);
    } else {
      refuse("unexpected byte " + std::to_string(data[at]) + " at offset " + std::to_string(at) +
             " where a block should begin");
    }
  }
  if (frame_pixels > screen.width * screen.height) return declared_size{frame_pixels, 1};
  return screen;
}

// The image is the window from (xmin, ymin) to (xmax, ymax), both included.
std::optional<declared_size> pcx_size(const std::uint8_t* data, std::size_t size,
                                      const std::string& file) {
  if (size < 12) return std::nullopt;
  const int xmin = le16(data + 4), ymin = le16(data + 6);
  const int xmax = le16(data + 8), ymax = le16(data + 10);
  if (xmax < xmin || ymax < ymin)
    throw image_error(file, "damaged PCX header: the image window ends before it starts");
  return declared_size{std::uint64_t(xmax - xmin) + 1, std::uint64_t(ymax - ymin) + 1};
}

// The frame header (SOF0 to SOF15, leaving out the DHT, JPG and DAC markers
// that share the range) holds the size; it comes before the first scan.
std::optional<declared_size> jpeg_size(const std::uint8_t* data, std::size_t size) {
  if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) return std::nullopt;
  std::size_t at = 2;
  while (at + 4 <= size) {
    if (data[at] != 0xFF) return std::nullopt;
    const std::uint8_t marker = data[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // no length follows
      at += 2;
      continue;
    }
    if (marker == 0xDA || marker == 0xD9) return std::nullopt;
    const std::size_t length = be16(data + at + 2);
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                       marker != 0xCC;
    if (frame) {
      if (at + 9 > size) return std::nullopt;
      return declared_size{be16(data + at + 7), be16(data + at + 5)};
    }
    at += 2 + length;
  }
  return std::nullopt;
}

std::optional<declared_size> tiff_size(const std::uint8_t* data, std::size_t size) {
  constexpr std::uint16_t width_tag = 256, height_tag = 257;
  const tiff_directory directory(data, size);
  std::size_t entry;
  std::uint32_t width, height;
  if (!directory.find(width_tag, entry) || !directory.first_number(entry, width) ||
      !directory.find(height_tag, entry) || !directory.first_number(entry, height))
    return std::nullopt;
  return declared_size{width, height};
}

// PNM headers are text: "P" and a type digit, then width, height and (but
// for the bitmaps P1 and P4) the maximum sample value. The toolkit reads
// them its own way and keeps the maximum in 16 bits (65536 becomes 0), then
// divides by it: files whose header it reads differently from the format
// (a comment before the type, numbers run into the type, a vertical tab as
// a separator) made it divide by zero. Only the plain layout is accepted,
// in which both readings agree: the type alone on the first line, comment
// lines after it and after the height, numbers separated by space, tab, CR
// and LF.
class pnm_header {
 public:
  pnm_header(const std::uint8_t* data, std::size_t size, const std::string& file)
      : data_(data), size_(size), file_(file) {}

  declared_size read() {
    if (size_ < 2 || data_[0] != 'P' || data_[1] < '1' || data_[1] > '6')
      refuse("not a PNM file: it does not begin with P1 to P6");
    const bool bitmap = data_[1] == '1' || data_[1] == '4';
    at_ = 2;
    while (at_ < size_ && (data_[at_] == ' ' || data_[at_] == '\t')) ++at_;
    if (!end_of_line()) refuse("damaged PNM header: its type is not alone on the first line");
    skip_comment_lines();
    const std::uint64_t width = number("width");
    const std::uint64_t height = number("height");
    skip_comment_lines();
    if (!bitmap) {
      const std::uint64_t maximum = number("maximum sample value");
      if (maximum == 0 || maximum > 65535)
        refuse("damaged PNM header: maximum sample value " + std::to_string(maximum) +
               " is not 1 to 65535");
    }
    // The header ends in one separator; a file that stops at the last number
    // (with CR line ends) made the toolkit divide by zero.
    if (at_ == size_) refuse("damaged PNM header: the file ends inside it");
    return declared_size{width, height};
  }

 private:
  [[noreturn]] void refuse(const std::string& fault) const { throw image_error(file_, fault); }

  // CR, LF or CR LF, as the toolkit ends lines.
  bool end_of_line() {
    if (at_ < size_ && data_[at_] == '\r') {
      ++at_;
      if (at_ < size_ && data_[at_] == '\n') ++at_;
      return true;
    }
    if (at_ < size_ && data_[at_] == '\n') {
      ++at_;
      return true;
    }
    return false;
  }

  // Only where the toolkit skips them: lines that begin with "#".
  void skip_comment_lines() {
    while (at_ < size_ && data_[at_] == '#') {
      while (at_ < size_ && data_[at_] != '\r' && data_[at_] != '\n') ++at_;
      if (!end_of_line()) refuse("damaged PNM header: a comment runs to the end of the file");
    }
  }

  std::uint64_t number(const char* what) {
    while (at_ < size_ && (data_[at_] == ' ' || data_[at_] == '\t' || data_[at_] == '\r' ||
                           data_[at_] == '\n'))
      ++at_;
    if (at_ == size_ || data_[at_] < '0' || data_[at_] > '9')
      refuse(std::string("damaged PNM header: no ") + what);
    std::uint64_t value = 0;
    for (; at_ < size_ && data_[at_] >= '0' && data_[at_] <= '9'; ++at_) {
      value = value * 10 + (data_[at_] - '0');
      if (value > 0xFFFFFFFFu) refuse(std::string("damaged PNM header: ") + what + " too large");
    }
    // A number ends at a separator, not inside a word such as "5x".
    if (at_ < size_ && data_[at_] != ' ' && data_[at_] != '\t' && data_[at_] != '\r' &&
        data_[at_] != '\n')
      refuse(std::string("damaged PNM header: ") + what + " is not a plain number");
    return value;
  }

  const std::uint8_t* data_;
  std::size_t size_;
  const std::string& file_;
  std::size_t at_ = 0;
};

std::optional<declared_size> declared_image_size(const std::uint8_t* data, std::size_t size,
                                                 wxBitmapType type, const std::string& file) {
  switch (type) {
    case wxBITMAP_TYPE_PNG: return png_size(data, size, file);
    case wxBITMAP_TYPE_BMP: return bmp_size(data, size);
    case wxBITMAP_TYPE_TGA: return tga_size(data, size);
    case wxBITMAP_TYPE_GIF: return gif_size(data, size, file);
    case wxBITMAP_TYPE_PCX: return pcx_size(data, size, file);
    case wxBITMAP_TYPE_JPEG: return jpeg_size(data, size);
    case wxBITMAP_TYPE_TIFF: return tiff_size(data, size);
    case wxBITMAP_TYPE_PNM: return pnm_header(data, size, file).read();
    default: return std::nullopt;
  }
}

// Formats with no compression but runs: a run yields at most 255 pixels
// from 2 bytes (BMP), fewer in the others, 8 pixels a byte for bitmaps. The
// toolkit fills what a file lacks, so a 24-byte TGA could otherwise become an
// image of 16 million pixels, more than half a second of work.
bool at_most_runs(wxBitmapType type) {
  return type == wxBITMAP_TYPE_BMP || type == wxBITMAP_TYPE_TGA || type == wxBITMAP_TYPE_PCX ||
         type == wxBITMAP_TYPE_PNM;
}
constexpr std::uint64_t max_run_pixels_per_byte = 128;

// The bytes of the header of the formats whose header has a fixed size. The
// toolkit's TGA reader reads on past the end of a file cut short inside its
// header and takes whatever it finds there for the image's size: a 17-byte
// file had it allocate 1.6 GB and fill it for ten seconds. A BMP or PCX file
// that cannot hold its header is no image either.
std::optional<std::size_t> fixed_header_bytes(wxBitmapType type) {
  switch (type) {
    // The file header and the smallest information header.
    case wxBITMAP_TYPE_BMP: return 26;
    case wxBITMAP_TYPE_TGA: return 18;
    case wxBITMAP_TYPE_PCX: return 128;
    default: return std::nullopt;
  }
}

}  // namespace

void check_image_header(const std::uint8_t* data, std::size_t size, wxBitmapType type,
                        const std::string& file) {
  if (const std::optional<std::size_t> header = fixed_header_bytes(type); header && size < *header)
    throw image_error(file, "the file is cut short: " + std::to_string(size) +
                                " bytes cannot hold its header of " + std::to_string(*header));
  const std::optional<declared_size> declared = declared_image_size(data, size, type, file);
  if (!declared) return;
  // Sides come from 16- or 32-bit fields (a GIF's frame total has height 1),
  // so the product cannot overflow.
  if (declared->width * declared->height > max_image_pixels)
    throw image_error(file, "image of " + std::to_string(declared->width) + "x" +
                                std::to_string(declared->height) +
                                " pixels is too large (at most " +
                                std::to_string(max_image_pixels) + " pixels)");
  if (at_most_runs(type) && declared->width * declared->height > size * max_run_pixels_per_byte)
    throw image_error(file, "image of " + std::to_string(declared->width) + "x" +
                                std::to_string(declared->height) +
                                " pixels cannot be encoded in a file of " + std::to_string(size) +
                                " bytes");
}

}  // namespace brismere
