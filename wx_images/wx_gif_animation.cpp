#include "wx_images/wx_gif_animation.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <wx/anidecod.h>
#include <wx/imaggif.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/palette.h>
#include <wx/quantize.h>

#include "images/image_error.h"
#include "wx_images/wx_image_codec.h"

namespace brismere {

namespace {

// The frames one above the other in one picture, so that one palette is
// chosen for all of them.
wxImage stacked(const std::vector<pixel_image>& frames) {
  const int width = frames.front().width;
  const int height = frames.front().height;
  wxImage all(width, height * int(frames.size()), false);
  const std::size_t frame_bytes = std::size_t(width) * height * 3;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    wxImage frame = to_wx_image(frames[i]);
    std::memcpy(all.GetData() + i * frame_bytes, frame.GetData(), frame_bytes);
  }
  return all;
}

}  // namespace

std::vector<std::uint8_t> encode_wx_gif_animation(const std::vector<pixel_image>& frames,
                                                  int frame_milliseconds,
                                                  const std::string& file) {
  if (frames.empty()) throw image_error(file, "an animation needs at least one frame");
  const pixel_image& first = frames.front();
  if (first.width < 1 || first.height < 1)
    throw image_error(file, "an animation's frames need at least one pixel");
  for (const pixel_image& frame : frames) {
    if (!frame.size_matches() || frame.width != first.width || frame.height != first.height)
      throw image_error(file, "an animation's frames must all be the same size");
    if (frame.channels < 3 || frame.channels > 4)
      throw image_error(file, "an animation's frames are colour pictures");
  }
  if (std::size_t(first.width) * first.height * frames.size() > std::size_t(1) << 28)
    throw image_error(file, "the animation is too large to choose its colours");

  const wxImage all = stacked(frames);
  wxImage reduced;
  wxPalette* chosen = nullptr;
  // No reserved system colours: all 256 go to the frames' own colours.
  if (!wxQuantize::Quantize(all, reduced, &chosen, 256, nullptr,
                            wxQUANTIZE_FILL_DESTINATION_IMAGE))
    throw image_error(file, "cannot reduce the frames to 256 colours");
  const std::unique_ptr<wxPalette> palette(chosen);

  wxImageArray pictures;
  const int height = first.height;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    wxImage picture = reduced.GetSubImage(wxRect(0, int(i) * height, first.width, height));
    picture.SetPalette(*palette);
    pictures.Add(picture);
  }
  const int hundredths = std::max(2, (frame_milliseconds + 5) / 10);
  wxMemoryOutputStream stream;
  {
    wxLogNull quiet;
    wxGIFHandler handler;
    if (!handler.SaveAnimation(pictures, &stream, false, hundredths * 10))
      throw image_error(file, "cannot encode the animation as GIF");
  }
  std::vector<std::uint8_t> bytes(stream.GetSize());
  stream.CopyTo(bytes.data(), bytes.size());
  return bytes;
}

}  // namespace brismere
