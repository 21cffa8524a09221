/*
 * Converts between pixel_image, whose rows run bottom first, and the toolkit's wxImage, whose rows
 * run top first, and decodes and encodes image files in memory through it. Decoding checks the
 * header, loads the data, reorders the rows and, for TIFF, restores straight alpha last. Encoding
 * checks the picture, converts it with to_wx_image and saves it to a memory stream. Both paths
 * register the handlers before using them and report failure as image_error.
 */
#include "wx_images/wx_image_codec.h"

#include <cstring>

#include <wx/image.h>
#include <wx/imagbmp.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "images/image_error.h"
#include "wx_images/image_header_check.h"
#include "wx_images/tiff_alpha.h"

namespace brismere {

namespace {

// The handlers are registered once, whether or not the application did it.
void ensure_image_handlers() {
  // The PNG handler stands for the whole set: if it is found, the others are taken as registered.
  // BMP is tested on its own. wxImage takes ownership of the handler it is given.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
  if (!wxImage::FindHandler(wxBITMAP_TYPE_BMP)) wxImage::AddHandler(new wxBMPHandler);
}

// The toolkit's TGA reader ignores the origin bit of the image descriptor
// (byte 17, bit 5) and hands over the stored rows in file order. Files with
// the usual bottom-left origin therefore arrive bottom row first already.
bool rows_arrive_bottom_first(const std::uint8_t* data, std::size_t size, wxBitmapType type) {
  constexpr std::size_t descriptor_at = 17;
  constexpr std::uint8_t top_origin = 0x20;
  // A descriptor of 0x00 gives true and the rows keep their order; 0x20 gives false and they are
  // flipped like those of other formats.
  return type == wxBITMAP_TYPE_TGA && size > descriptor_at && !(data[descriptor_at] & top_origin);
}

std::string handler_name(wxBitmapType type) {
  const wxImageHandler* handler = wxImage::FindHandler(type);
  // Without a handler for the type, the plain word still lets the error message be built.
  return handler ? handler->GetName().ToStdString() : "image";
}

}  // namespace

pixel_image decode_wx_image(const std::uint8_t* data, std::size_t size, wxBitmapType type,
                            const std::string& file) {
  check_image_header(data, size, type, file);
  ensure_image_handlers();
  wxImage decoded;
  {
    // Silences the toolkit's own log messages until the block ends, so a failure reaches the
    // caller only as the exception.
    wxLogNull quiet;
    wxMemoryInputStream stream(data, size);
    if (!decoded.LoadFile(stream, type) || !decoded.IsOk())
      throw image_error(file, "damaged or unsupported " + handler_name(type) + " data");
  }
  // Turns a mask into an alpha channel, masked pixels transparent and the rest opaque. It has to
  // come before HasAlpha is asked, or the picture would be taken as opaque.
  if (decoded.HasMask()) decoded.InitAlpha();
  const bool alpha = decoded.HasAlpha();
  pixel_image image(decoded.GetWidth(), decoded.GetHeight(), alpha ? 4 : 3);
  const bool keep_order = rows_arrive_bottom_first(data, size, type);
  const unsigned char* rgb = decoded.GetData();
  // Null when the picture has no alpha; only the branch with alpha reads it.
  const unsigned char* alphas = decoded.GetAlpha();
  for (int source_row = 0; source_row < image.height; ++source_row) {
    // In a picture 3 rows high, source row 0 goes to row 2, unless the rows already arrive bottom
    // first.
    const int row = keep_order ? source_row : image.height - 1 - source_row;
    const std::size_t row_start = static_cast<std::size_t>(source_row) * image.width;
    if (!alpha) {
      // Three channels are packed as the toolkit packs them, so a row is copied whole. Alpha lies
      // in an array of its own and has to be woven in pixel by pixel.
      std::memcpy(image.pixel(0, row), rgb + 3 * row_start, image.row_bytes());
      continue;
    }
    for (int x = 0; x < image.width; ++x) {
      const std::size_t source = row_start + x;
      std::uint8_t* out = image.pixel(x, row);
      out[0] = rgb[3 * source];
      out[1] = rgb[3 * source + 1];
      out[2] = rgb[3 * source + 2];
      out[3] = alphas[source];
    }
  }
  // Needs the file's bytes too, since only its tags tell which kind of alpha it stores.
  if (type == wxBITMAP_TYPE_TIFF) restore_tiff_straight_alpha(data, size, image);
  return image;
}

// Checks nothing itself: callers make sure beforehand that the buffer matches the size and that
// there is at least one pixel.
wxImage to_wx_image(const pixel_image& image) {
  const bool grey = image.channels < 3;
  const bool alpha = image.channels == 2 || image.channels == 4;
  // The memory is left uncleared because the loops below write every pixel.
  wxImage converted(image.width, image.height, false);
  if (alpha) converted.InitAlpha();
  unsigned char* rgb = converted.GetData();
  unsigned char* alphas = converted.GetAlpha();
  for (int row = 0; row < image.height; ++row) {
    const int target_row = image.height - 1 - row;
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* in = image.pixel(x, row);
      const std::size_t target = static_cast<std::size_t>(target_row) * image.width + x;
      for (int c = 0; c < 3; ++c) rgb[3 * target + c] = grey ? in[0] : in[c];
      // Alpha is the last channel: index 1 of two, index 3 of four.
      if (alpha) alphas[target] = in[image.channels - 1];
    }
  }
  return converted;
}

std::vector<std::uint8_t> encode_wx_image(const pixel_image& image, wxBitmapType type,
                                          const std::string& file) {
  if (!image.size_matches()) throw image_error(file, "pixel buffer does not match the image size");
  if (image.width < 1 || image.height < 1)
    throw image_error(file, "an image needs at least one pixel");
  if (image.channels < 1 || image.channels > 4)
    throw image_error(file, "cannot store an image of " + std::to_string(image.channels) +
                                " channels in this format");
  ensure_image_handlers();
  const wxImage converted = to_wx_image(image);
  wxMemoryOutputStream stream;
  {
    wxLogNull quiet;
    if (!converted.SaveFile(stream, type))
      throw image_error(file, "cannot encode as " + handler_name(type));
  }
  std::vector<std::uint8_t> bytes(stream.GetSize());
  stream.CopyTo(bytes.data(), bytes.size());
  return bytes;
}

}  // namespace brismere
