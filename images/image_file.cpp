#include "images/image_file.h"

#include "images/file_bytes.h"
#include "images/image_error.h"
#include "images/image_format.h"
#include "images/sgi_reader.h"
#include "images/sgi_writer.h"
#include "images/wx_image_codec.h"

namespace brismere {

pixel_image decode_image(const std::uint8_t* data, std::size_t size, const std::string& name) {
  const image_format format = image_format_for(name);
  return format.sgi ? decode_sgi(data, size, name)
                    : decode_wx_image(data, size, format.wx_type, name);
}

std::vector<std::uint8_t> encode_image(const pixel_image& image, const std::string& name) {
  const image_format format = image_format_for(name);
  if (!format.writable)
    throw image_error(name, "writing " + format.name + " files is not supported");
  return format.sgi ? encode_sgi(image, name) : encode_wx_image(image, format.wx_type, name);
}

pixel_image load_image(const std::string& name) {
  image_format_for(name);  // an unknown format is refused before the file is read
  const std::vector<std::uint8_t> bytes = read_file_bytes(name);
  return decode_image(bytes.data(), bytes.size(), name);
}

void save_image(const std::string& name, const pixel_image& image) {
  write_file_bytes(name, encode_image(image, name));
}

}  // namespace brismere
