# SPDX-License-Identifier: MIT
# A browser's PNG screenshot as pixels, and the contrast between what they show (WCAG 2.x), for
# tests that judge colours by what reaches the screen.
import struct
import zlib
from collections import Counter


class Picture:
    """An 8-bit RGB or RGBA PNG, not interlaced, as Chromium's and WebKit's screenshots are."""

    def __init__(self, png):
        assert png[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
        at, data = 8, b""
        while at < len(png):
            length, kind = struct.unpack(">I4s", png[at:at + 8])
            body = png[at + 8:at + 8 + length]
            if kind == b"IHDR":
                self.width, self.height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
                assert depth == 8 and colour in (2, 6) and interlace == 0, "unexpected PNG kind"
                channels = 3 if colour == 2 else 4
            elif kind == b"IDAT":
                data += body
            at += 12 + length
        raw = zlib.decompress(data)
        stride = self.width * channels
        rows, previous = [], bytearray(stride)
        for y in range(self.height):
            start = y * (stride + 1)
            kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                up = previous[i]
                corner = previous[i - channels] if i >= channels else 0
                if kind == 1:
                    line[i] = (line[i] + left) & 0xFF
                elif kind == 2:
                    line[i] = (line[i] + up) & 0xFF
                elif kind == 3:
                    line[i] = (line[i] + (left + up) // 2) & 0xFF
                elif kind == 4:
                    p = left + up - corner
                    pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                    line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
            rows.append(bytes(line))
            previous = line
        self._pixels = [[tuple(row[x * channels:x * channels + 3]) for x in range(self.width)] for row in rows]

    def pixel(self, x, y):
        return self._pixels[y][x]

    def colours(self, left, top, right, bottom):
        """How often each colour occurs in the box [left, right) x [top, bottom)."""
        return Counter(self._pixels[y][x] for y in range(max(0, int(top)), min(self.height, int(bottom)))
                       for x in range(max(0, int(left)), min(self.width, int(right))))


def luminance(rgb):
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def ink(colours):
    """(background, text colour, contrast) of a box holding a text: the commonest colour is what
    is behind it, the colour farthest from it the text's."""
    background = colours.most_common(1)[0][0]
    text = max(colours, key=lambda colour: contrast(colour, background))
    return background, text, contrast(text, background)
