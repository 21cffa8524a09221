#pragma once

namespace brismere {

// Gives the image layer the toolkit's image handlers as the codecs of every
// format other than SGI (BMP, PNG, JPEG, TGA, TIFF, GIF, PNM, PCX; see
// images/image_format.cpp). The program calls this once at start-up, before
// anything reads or writes an image, the headless renderer included.
void register_wx_image_codecs();

}  // namespace brismere
