#!/usr/bin/env python3
"""Writes the SGI test files of this folder: damaged files, each named for its
defect, and a few sound files in forms ImageMagick does not write (two
channels, 16-bit run-length data, rows sharing their data). Run it here."""
import struct


def header(storage=0, bpc=1, dimension=3, x=2, y=2, z=1, colormap=0, magic=474):
    h = struct.pack(">HBBHHHHII", magic, storage, bpc, dimension, x, y, z, 0, 255)
    h += bytes(4) + bytes(80) + struct.pack(">I", colormap)
    return h + bytes(512 - len(h))


def rle_file(x, rows, bpc=1, z=1, starts=None, lengths=None, dimension=3):
    """rows: encoded bytes of each row, channel-major (row index fastest)."""
    y = len(rows) // z
    table_end = 512 + 8 * len(rows)
    computed_starts, offset = [], table_end
    for r in rows:
        computed_starts.append(offset)
        offset += len(r)
    starts = starts or computed_starts
    lengths = lengths or [len(r) for r in rows]
    body = struct.pack(">%dI" % len(rows), *starts) + struct.pack(">%dI" % len(rows), *lengths)
    return header(1, bpc, dimension, x, y, z) + body + b"".join(rows)


def literal_row(samples, bpc=1):
    if bpc == 1:
        return bytes([0x80 | len(samples)]) + bytes(samples) + b"\0"
    return struct.pack(">H", 0x80 | len(samples)) + struct.pack(">%dH" % len(samples), *samples) + b"\0\0"


def write(name, data):
    with open(name, "wb") as f:
        f.write(data)


two_by_two = bytes([10, 20, 30, 40])
write("bad-magic.rgb", header(magic=0x1234) + two_by_two)
write("truncated-header.rgb", header()[:100])
write("zero-width.rgb", header(x=0) + two_by_two)
write("zero-height.rgb", header(y=0) + two_by_two)
write("zero-channels.rgb", header(z=0) + two_by_two)
write("too-many-channels.rgb", header(x=1, y=1, z=17) + bytes(17))
write("bad-dimension.rgb", header(dimension=4) + two_by_two)
write("bad-bytes-per-sample.rgb", header(bpc=3) + bytes(12))
write("bad-storage.rgb", header(storage=2) + two_by_two)
write("colour-map.rgb", header(colormap=3) + two_by_two)
write("huge-dimensions.rgb", header(x=65535, y=65535, z=4) + two_by_two)
write("truncated-verbatim.rgb", header(x=4, y=4, z=3) + bytes(47))
write("truncated-verbatim-16-bit.rgb", header(bpc=2) + bytes(7))
write("huge-rle-dimensions.rgb", header(storage=1, x=4000, y=4000, z=4) + bytes(8 * 16000))
write("truncated-rle-table.rgb", header(storage=1, y=4, z=3) + bytes(8 * 12 - 1))
row = literal_row([1, 2])
write("offset-past-end.rgb", rle_file(2, [row, row], starts=[528, 5000]))
write("length-past-end.rgb", rle_file(2, [row, row], lengths=[4, 400]))
write("offset-wraps-around.rgb", rle_file(2, [row, row], starts=[0xFFFFFFF0, 528], lengths=[0x20, 4]))
write("run-overflows-row.rgb", rle_file(2, [bytes([0x03, 7, 0]), row]))
write("literal-run-overflows-row.rgb", rle_file(2, [literal_row([1, 2, 3]), row]))
write("literal-run-cut-short.rgb", rle_file(2, [row, bytes([0x82, 1])]))
write("repeat-run-cut-short.rgb", rle_file(2, [row, bytes([0x02])]))
write("row-ends-early.rgb", rle_file(2, [row, bytes([0x01, 9, 0])]))
write("empty-row.rgb", rle_file(2, [row, b""], lengths=[4, 0]))

# Sound files. Two channels, grey then alpha, 2 x 2 pixels, bottom row first.
write("valid-rle-2-channels.rgb",
      rle_file(2, [literal_row([10, 20]), bytes([0x02, 30, 0]), literal_row([0, 255]), literal_row([128, 64])], z=2))
# 16-bit samples, one channel, 3 x 1 pixels: a repeat run and a literal run.
write("valid-rle-16-bit.rgb",
      rle_file(3, [struct.pack(">HHHHHH", 0x01, 0xFFFF, 0x82, 0x0101, 0x8080, 0)], bpc=2, dimension=2))
# Four rows sharing one encoded row, as some encoders store repeated rows.
shared = bytes([0x04, 99, 0])
write("valid-rle-shared-rows.rgb", rle_file(4, [shared] * 4, starts=[544] * 4, lengths=[3] * 4))
# Verbatim, two channels (grey plane then alpha plane), 2 x 2 pixels.
write("valid-verbatim-2-channels.rgb", header(z=2) + bytes([10, 20, 30, 40, 255, 0, 128, 64]))
# One row (dimension 1): the height and channel count in the header are ignored.
write("valid-verbatim-one-row.bw", header(dimension=1, x=3, y=7, z=5) + bytes([1, 2, 3]))
