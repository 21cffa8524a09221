/*
 * Pairs each toolkit format name with a codec whose decode and encode functions share one
 * implementation, told apart by the bitmap type they carry, and registers it with the image layer.
 */
#include "wx_images/wx_image_codecs.h"

#include <utility>

#include <wx/bitmap.h>

#include "images/image_codecs.h"
#include "wx_images/wx_gif_animation.h"
#include "wx_images/wx_image_codec.h"

namespace brismere {

void register_wx_image_codecs() {
  static constexpr struct {
    const char* format;
    wxBitmapType type;
  } handled[] = {
      {"BMP", wxBITMAP_TYPE_BMP}, {"PNG", wxBITMAP_TYPE_PNG},   {"JPEG", wxBITMAP_TYPE_JPEG},
      {"TGA", wxBITMAP_TYPE_TGA}, {"TIFF", wxBITMAP_TYPE_TIFF}, {"GIF", wxBITMAP_TYPE_GIF},
      {"PNM", wxBITMAP_TYPE_PNM}, {"PCX", wxBITMAP_TYPE_PCX},
  };
  for (const auto& entry : handled) {
    const wxBitmapType type = entry.type;
    // The type is captured by value, since the registered codec is called after this loop's locals
    // are gone.
    image_codec codec{[type](const std::uint8_t* data, std::size_t size, const std::string& file) {
                        return decode_wx_image(data, size, type, file);
                      },
                      [type](const pixel_image& image, const std::string& file) {
                        return encode_wx_image(image, type, file);
                      },
                      nullptr};
    // Only GIF gets an animation encoder; the other seven formats keep the null set above.
    if (type == wxBITMAP_TYPE_GIF) codec.encode_animation = encode_wx_gif_animation;
    register_image_codec(entry.format, std::move(codec));
  }
}

}  // namespace brismere
