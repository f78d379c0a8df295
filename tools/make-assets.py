#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
"""Draws the program's pictures: window icons, pointers and the thank-you
picture. Writes each into the folder of the window that shows it (src/calculator/,
src/splash/, src/tips/, src/thankyou/). Needs python3-pil
for the JPEG only; the icons are written by hand below (BMP-style .ico with
a 4-bit or 8-bit palette and an AND mask), so their colour depth is exact."""

import math
import os
import struct

try:
    from PIL import Image, ImageDraw, ImageFilter
except ImportError:
    raise SystemExit("make-assets.py needs Pillow: apt-get install python3-pil")

SRC = os.path.join(os.path.dirname(__file__), "..", "src")
# Each picture's folder: the window that shows it.
FOLDER = {
    "calculator.ico": "calculator", "calculator-pointer.ico": "calculator", "field-pointer.ico": "calculator",
    "logo.ico": "splash", "tips.ico": "tips", "tipimage.ico": "tips", "thankyou-pointer.ico": "thankyou",
    "thankyou.jpg": "thankyou",
}


def path_of(name):
    return os.path.join(SRC, FOLDER[name], name)

# The 16 colours of the classic VGA palette.
VGA16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER, GREY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = range(16)
T = -1  # transparent


def palette256():
    pal = list(VGA16)
    for r in range(6):
        for g in range(6):
            for b in range(6):
                pal.append((r * 51, g * 51, b * 51))
    while len(pal) < 256:
        v = 8 + 10 * (len(pal) - 232)
        pal.append((v, v, v))
    return pal[:256]


PAL256 = palette256()


def nearest(pal, rgb):
    return min(range(len(pal)), key=lambda i: sum((a - b) ** 2 for a, b in zip(pal[i], rgb)))


def canvas(n):
    return [[T] * n for _ in range(n)]


def rect(img, x0, y0, x1, y1, c):
    for y in range(max(0, y0), min(len(img), y1)):
        for x in range(max(0, x0), min(len(img), x1)):
            img[y][x] = c


def disc(img, cx, cy, r, c):
    n = len(img)
    for y in range(n):
        for x in range(n):
            if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                img[y][x] = c


def ico_entry(img, bpp, pal):
    """One BMP icon image: header, palette, XOR bits, AND mask."""
    n = len(img)
    colours = 1 << bpp
    header = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, bpp, 0, 0, 0, 0, colours, 0)
    palette = b"".join(struct.pack("BBBB", b, g, r, 0) for (r, g, b) in (pal + [(0, 0, 0)] * colours)[:colours])
    xor = b""
    row_bytes = ((n * bpp + 31) // 32) * 4
    for y in reversed(range(n)):
        bits = 0
        nbits = 0
        row = bytearray()
        for x in range(n):
            v = img[y][x]
            v = 0 if v == T else v
            bits = (bits << bpp) | v
            nbits += bpp
            if nbits == 8:
                row.append(bits)
                bits = nbits = 0
        row += bytes(row_bytes - len(row))
        xor += bytes(row)
    mask = b""
    mrow = ((n + 31) // 32) * 4
    for y in reversed(range(n)):
        row = bytearray(mrow)
        for x in range(n):
            if img[y][x] == T:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(row)
    return header + palette + xor + mask


def write_ico(name, images, bpp, kind=1, hotspot=(0, 0)):
    pal = VGA16 if bpp == 4 else PAL256
    blobs = [ico_entry(img, bpp, pal) for img in images]
    out = struct.pack("<HHH", 0, kind, len(images))
    offset = 6 + 16 * len(images)
    for img, blob in zip(images, blobs):
        n = len(img)
        planes, bits = (1, bpp) if kind == 1 else hotspot
        out += struct.pack("<BBBBHHII", n % 256, n % 256, (1 << bpp) % 256, 0, planes, bits, len(blob), offset)
        offset += len(blob)
    with open(path_of(name), "wb") as f:
        f.write(out + b"".join(blobs))


def calculator_icon(n):
    img = canvas(n)
    s = n / 32
    rect(img, int(5 * s), int(2 * s), int(27 * s), int(30 * s), GREY)
    rect(img, int(6 * s), int(3 * s), int(26 * s), int(29 * s), SILVER)
    rect(img, int(8 * s), int(5 * s), int(24 * s), int(11 * s), LIME)
    rect(img, int(9 * s), int(7 * s), int(23 * s), int(9 * s), GREEN)
    for row in range(4):
        for col in range(3):
            x = int((8 + col * 6) * s)
            y = int((13 + row * 4) * s)
            rect(img, x, y, x + max(1, int(4 * s)), y + max(1, int(3 * s)), NAVY if col < 2 else MAROON)
    return img


def crescent_icon(n):
    img = canvas(n)
    rect(img, 0, 0, n, n, PURPLE)
    disc(img, n * 0.45, n * 0.5, n * 0.36, YELLOW)
    disc(img, n * 0.58, n * 0.44, n * 0.30, PURPLE)
    disc(img, n * 0.74, n * 0.62, n * 0.08, WHITE)
    return img


def bulb_icon(n):
    img = canvas(n)
    disc(img, n * 0.5, n * 0.4, n * 0.3, YELLOW)
    disc(img, n * 0.42, n * 0.32, n * 0.08, WHITE)
    rect(img, int(n * 0.38), int(n * 0.66), int(n * 0.62), int(n * 0.9), GREY)
    rect(img, int(n * 0.38), int(n * 0.72), int(n * 0.62), int(n * 0.75), BLACK)
    rect(img, int(n * 0.38), int(n * 0.8), int(n * 0.62), int(n * 0.83), BLACK)
    return img


def arrow_pointer(n, fill, edge):
    """An arrow with its tip at the top-left corner."""
    img = canvas(n)
    s = n / 32
    for y in range(n):
        for x in range(n):
            u, v = x / s, y / s
            inside = v >= u and v <= 20 + (u * 0.15) and u <= 14 - (v - 20) * 0 if v < 20 else False
            if v < 21 and u <= v * 0.62 + 0.5:
                inside = True
            if 14 <= v < 26 and 5 <= u - (v - 14) * 0.45 <= 8:
                inside = True
            if inside:
                img[y][x] = fill
    for y in range(n):
        for x in range(n):
            if img[y][x] == fill:
                nb = [(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))]
                if any(not (0 <= a < n and 0 <= b < n) or img[b][a] == T for a, b in nb):
                    img[y][x] = edge
    return img


def pen_pointer(n, colour):
    img = canvas(n)
    s = n / 32
    for i in range(int(24 * s)):
        for w in range(max(1, int(3 * s))):
            x, y = i + w, i
            if x < n and y < n:
                img[y][x] = colour if i > 3 * s else BLACK
    return img


def thank_you_picture():
    w, h = 234, 150
    im = Image.new("RGB", (w, h))
    px = im.load()
    for y in range(h):
        for x in range(w):
            t = y / h
            px[x, y] = (int(40 + 60 * t), int(20 + 40 * t), int(90 + 100 * (1 - t)))
    d = ImageDraw.Draw(im)
    for i in range(40):
        x = (i * 53) % w
        y = (i * 29) % (h // 2)
        d.point((x, y), fill=(255, 255, 220))
    d.ellipse((160, 14, 200, 54), fill=(250, 240, 190))
    d.ellipse((172, 10, 208, 46), fill=(60, 30, 150))
    for k in range(5):
        d.polygon([(k * 60 - 20, h), (k * 60 + 30, 95 - (k % 2) * 15), (k * 60 + 80, h)], fill=(30 + k * 8, 70, 50))
    im = im.filter(ImageFilter.SMOOTH)
    im.save(path_of("thankyou.jpg"), "JPEG", quality=90)


def main():
    write_ico("calculator.ico", [calculator_icon(32)], 4)
    write_ico("logo.ico", [crescent_icon(32), crescent_icon(16)], 4)
    write_ico("tips.ico", [bulb_icon(32), bulb_icon(16)], 4)
    write_ico("tipimage.ico", [bulb_icon(32)], 4)
    write_ico("thankyou-pointer.ico", [arrow_pointer(32, RED, BLACK), arrow_pointer(16, RED, BLACK)], 4)
    navy = nearest(PAL256, (0, 0, 160))
    write_ico("calculator-pointer.ico", [arrow_pointer(n, nearest(PAL256, (255, 204, 0)), navy) for n in (16, 32, 48)], 8)
    write_ico("field-pointer.ico", [pen_pointer(n, nearest(PAL256, (0, 153, 51))) for n in (16, 32)], 8)
    thank_you_picture()


if __name__ == "__main__":
    main()
