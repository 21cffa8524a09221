#include "wx_images/wx_gif_animation.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>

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

std::uint32_t rgb_at(const unsigned char* pixel) {
  return std::uint32_t(pixel[0]) << 16 | std::uint32_t(pixel[1]) << 8 | pixel[2];
}

// The colour most pixels have: in a frame of an effect, its background.
std::uint32_t commonest_colour(const wxImage& image) {
  std::unordered_map<std::uint32_t, std::size_t> counts;
  const std::size_t pixels = std::size_t(image.GetWidth()) * image.GetHeight();
  const unsigned char* data = image.GetData();
  std::uint32_t commonest = rgb_at(data);
  std::size_t most = 0;
  for (std::size_t i = 0; i < pixels; ++i) {
    const std::uint32_t rgb = rgb_at(data + 3 * i);
    const std::size_t count = ++counts[rgb];
    if (count > most) {
      most = count;
      commonest = rgb;
    }
  }
  return commonest;
}

// GIF's 256 colours: `rgb` first, then the quantiser's 255. (The
// quantiser's palette always has 256 entries, those beyond the colours it
// was asked for unused.) First, because the toolkit's GIF writer looks each
// pixel's colour up from the first entry on, and stops at an exact match:
// most pixels have this colour.
wxPalette with_colour(const wxPalette& quantised, std::uint32_t rgb) {
  constexpr int colours = 256;
  unsigned char red[colours] = {std::uint8_t(rgb >> 16)};
  unsigned char green[colours] = {std::uint8_t(rgb >> 8)};
  unsigned char blue[colours] = {std::uint8_t(rgb)};
  const int chosen = std::min(quantised.GetColoursCount(), colours - 1);
  for (int i = 0; i < chosen; ++i) quantised.GetRGB(i, &red[i + 1], &green[i + 1], &blue[i + 1]);
  return wxPalette(colours, red, green, blue);
}

// The quantiser averages the commonest colour with its neighbours, which
// tints a whole background: its pixels get it back exactly.
void keep_colour(const wxImage& source, std::uint32_t rgb, wxImage& reduced) {
  const std::size_t pixels = std::size_t(source.GetWidth()) * source.GetHeight();
  const unsigned char* in = source.GetData();
  unsigned char* out = reduced.GetData();
  for (std::size_t i = 0; i < pixels; ++i) {
    if (rgb_at(in + 3 * i) != rgb) continue;
    std::memcpy(out + 3 * i, in + 3 * i, 3);
  }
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
  const std::uint32_t commonest = commonest_colour(all);
  wxImage reduced;
  wxPalette* chosen = nullptr;
  // No reserved system colours: all but one go to the frames' own colours,
  // and the last to the commonest colour exactly.
  if (!wxQuantize::Quantize(all, reduced, &chosen, 256 - 1, nullptr,
                            wxQUANTIZE_FILL_DESTINATION_IMAGE))
    throw image_error(file, "cannot reduce the frames to 256 colours");
  const std::unique_ptr<wxPalette> quantised(chosen);
  const wxPalette palette = with_colour(*quantised, commonest);
  keep_colour(all, commonest, reduced);

  wxImageArray pictures;
  const int height = first.height;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    wxImage picture = reduced.GetSubImage(wxRect(0, int(i) * height, first.width, height));
    picture.SetPalette(palette);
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
