/*
 * Moves images between files, bytes and pixels by finding the format from the name's extension,
 * then that format's codec. Loading reads the bytes and passes them to decode_image; saving passes
 * the result of encode_image to write_file_bytes.
 */
#include "images/image_file.h"

#include "images/file_bytes.h"
#include "images/image_codecs.h"
#include "images/image_error.h"
#include "images/image_format.h"

namespace brismere {

namespace {

// The codec of `name`'s format; throws image_error when the program has none.
const image_codec& codec_of(const image_format& format, const std::string& name) {
  const image_codec* codec = image_codec_for(format.name);
  if (!codec) throw image_error(name, format.name + " files cannot be read or written here");
  return *codec;
}

}  // namespace

pixel_image decode_image(const std::uint8_t* data, std::size_t size, const std::string& name) {
  const image_format format = image_format_for(name);
  return codec_of(format, name).decode(data, size, name);
}

std::vector<std::uint8_t> encode_image(const pixel_image& image, const std::string& name) {
  const image_format format = image_format_for(name);
  // Tested per extension, not per codec: .pgm is refused although .ppm shares its format name and
  // may be written.
  if (!format.writable)
    throw image_error(name, "writing " + format.name + " files is not supported");
  return codec_of(format, name).encode(image, name);
}

std::vector<std::uint8_t> encode_animation(const std::vector<pixel_image>& frames,
                                           int frame_milliseconds, const std::string& name) {
  const image_format format = image_format_for(name);
  const image_codec& codec = codec_of(format, name);
  // The writable flag is not consulted here: GIF is marked read only for single pictures, yet its
  // codec may offer animation.
  if (!codec.encode_animation)
    throw image_error(name, format.name + " files hold no animation");
  return codec.encode_animation(frames, frame_milliseconds, name);
}

pixel_image load_image(const std::string& name) {
  image_format_for(name);  // an unknown format is refused before the file is read
  const std::vector<std::uint8_t> bytes = read_file_bytes(name);
  return decode_image(bytes.data(), bytes.size(), name);
}

void save_image(const std::string& name, const pixel_image& image) {
  // Encoding finishes before the file is touched, so a refused image leaves it alone.
  write_file_bytes(name, encode_image(image, name));
}

}  // namespace brismere
