/*
 * Keeps the program's one table of codecs by format name, built on first use with SGI already in
 * it.
 */
#include "images/image_codecs.h"

#include <map>
#include <utility>

#include "images/image_format.h"
#include "images/sgi_reader.h"
#include "images/sgi_writer.h"

namespace brismere {

namespace {

std::map<std::string, image_codec>& codecs() {
  static std::map<std::string, image_codec> registered{
      {sgi_format_name, image_codec{decode_sgi, encode_sgi}}};
  return registered;
}

}  // namespace

void register_image_codec(const std::string& format, image_codec codec) {
  codecs()[format] = std::move(codec);
}

const image_codec* image_codec_for(const std::string& format) {
  // Map entries stay put, so the pointer outlives later registrations; registering the same format
  // again changes the codec behind it.
  const auto found = codecs().find(format);
  return found == codecs().end() ? nullptr : &found->second;
}

}  // namespace brismere
