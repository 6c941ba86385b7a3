#!/usr/bin/env python3
"""Draws one of the installer's pictures: the program icon on a background, as the 24-bit BMP
that NSIS's pages show (they take no other format).

    installer-picture.py OUTPUT.bmp WIDTH HEIGHT TOP BOTTOM ICON.png X Y

The background runs from the colour TOP (#rrggbb) in the first row to BOTTOM in the last; the
icon, a PNG drawn from app/icons/brimsel.svg by rsvg-convert (8-bit RGBA, not interlaced), is
laid over it with its top left corner at X, Y, blended by its alpha. Integer arithmetic only
and no time or name in the file: the same icon gives the same bytes.
"""
import struct
import sys
import zlib


def read_rgba_png(path):
    """The picture's width, height and rows of (r, g, b, a) bytes."""
    with open(path, "rb") as stream:
        data = stream.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG file")
    position = 8
    header = None
    compressed = bytearray()
    while position < len(data):
        (length,) = struct.unpack(">I", data[position:position + 4])
        kind = data[position + 4:position + 8]
        body = data[position + 8:position + 8 + length]
        position += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
        elif kind == b"IEND":
            break
    if header is None:
        raise SystemExit(f"{path}: no header")
    width, height, depth, colour_type, _, _, interlace = header
    if depth != 8 or colour_type != 6 or interlace != 0:
        raise SystemExit(f"{path}: not 8-bit RGBA without interlacing")
    raw = zlib.decompress(bytes(compressed))
    stride = width * 4
    rows = []
    previous = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        line = bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = line[x - 4] if x >= 4 else 0
            up = previous[x]
            up_left = previous[x - 4] if x >= 4 else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                estimate = left + up - up_left
                distances = (abs(estimate - left), abs(estimate - up), abs(estimate - up_left))
                predictor = (left, up, up_left)[distances.index(min(distances))]
                line[x] = (line[x] + predictor) & 0xFF
            elif kind != 0:
                raise SystemExit(f"{path}: unknown filter {kind}")
        rows.append(line)
        previous = line
    return width, height, rows


def colour(text):
    if len(text) != 7 or text[0] != "#":
        raise SystemExit(f"not a colour #rrggbb: {text}")
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def main(arguments):
    if len(arguments) != 8:
        raise SystemExit(__doc__)
    output = arguments[0]
    width, height = int(arguments[1]), int(arguments[2])
    top, bottom = colour(arguments[3]), colour(arguments[4])
    icon_width, icon_height, icon = read_rgba_png(arguments[5])
    left, upper = int(arguments[6]), int(arguments[7])
    if left < 0 or upper < 0 or left + icon_width > width or upper + icon_height > height:
        raise SystemExit("the icon does not fit in the picture")

    # BMP rows run from the bottom up, each padded to four bytes; pixels are blue, green, red.
    padding = (4 - width * 3 % 4) % 4
    pixels = bytearray()
    for y in reversed(range(height)):
        span = max(height - 1, 1)
        background = [(top[c] * (span - y) + bottom[c] * y + span // 2) // span for c in range(3)]
        for x in range(width):
            red, green, blue = background
            if upper <= y < upper + icon_height and left <= x < left + icon_width:
                pixel = icon[y - upper][(x - left) * 4:(x - left) * 4 + 4]
                alpha = pixel[3]
                red, green, blue = ((pixel[c] * alpha + background[c] * (255 - alpha) + 127) // 255 for c in range(3))
            pixels += bytes((blue, green, red))
        pixels += bytes(padding)
    # File header, then BITMAPINFOHEADER: 24 bits, no compression, 2835 pixels a metre (72 dpi).
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    with open(output, "wb") as stream:
        stream.write(header + info + pixels)


if __name__ == "__main__":
    main(sys.argv[1:])
