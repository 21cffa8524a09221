#!/bin/sh
# Writes the seed files of the image fuzzer: tiny images in every format the
# image layer reads, made by ImageMagick. The fuzzer takes the first byte of
# an input as the choice of file name extension (see tools/fuzz/image_fuzzer.cpp),
# so each file is that byte followed by the image. Run it here.
set -e
source=$(mktemp --suffix=.png)
trap 'rm -f "$source" image' EXIT
convert -size 5x3 gradient:red-blue -alpha set -channel A -evaluate set 60% +channel "$source"

# seed EXTENSION_BYTE NAME CONVERT_ARGUMENTS... OUTPUT_FORMAT
seed() {
  byte=$1 name=$2
  shift 2
  convert "$source" "$@"
  printf "\\$(printf %o "$byte")" > "$name"
  cat image >> "$name"
}
seed 0 rle-4-channels.rgb -depth 8 -compress RLE -type TrueColorAlpha sgi:image
seed 1 rgb24.bmp -alpha off bmp3:image
seed 1 rgba32.bmp bmp:image
seed 1 palette.bmp -colors 4 -type Palette bmp3:image
seed 2 rgb.png -alpha off png24:image
seed 2 rgba.png png32:image
seed 2 gray.png -alpha off -colorspace Gray -type Grayscale png:image
seed 2 palette.png -colors 4 png8:image
seed 3 rgb.jpg -alpha off -quality 50 jpg:image
seed 3 gray.jpg -alpha off -colorspace Gray jpg:image
seed 3 progressive.jpg -alpha off -interlace JPEG jpg:image
seed 4 rgb.tga -alpha off -compress None tga:image
seed 4 rgba-rle.tga -compress RLE tga:image
seed 5 rgb.tif -alpha off -compress None tif:image
seed 5 rgba-lzw.tif -compress LZW tif:image
seed 6 transparent.gif gif:image
seed 7 rgb.ppm -alpha off -compress None ppm:image
seed 7 gray.pgm -alpha off -colorspace Gray pgm:image
seed 7 bits.pbm -alpha off -compress None pbm:image
seed 8 rgb.pcx -alpha off pcx:image
seed 8 palette.pcx -colors 4 -type Palette pcx:image
