#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks on what the program showed in xterm.

  xterm_screen.py bytes TYPESCRIPT LETTERS
      The bytes the program sent (a typescript of script(1)) hold no byte
      beyond ASCII, and in the line-drawing set (ESC ( 0, or SO after
      ESC ) 0) only the letters that the terminfo acsc declares.
  xterm_screen.py rows TYPESCRIPT COLS
      How many rows of a COLS wide terminal what the program wrote after
      leaving its alternate screen (CSI ? 1049 l) takes.
  xterm_screen.py glyphs REFERENCE.xwd SHOT.xwd COLS ROWS
      No character cell of the screenshot shows the glyph that the first
      cell of the reference shows (what xterm draws for a character its font
      lacks): cells are compared as the shape of their pixels that differ
      from the cell's most common colour.
"""
import collections
import re
import struct
import sys


def read_typescript(typescript):
    data = open(typescript, "rb").read()
    # script(1) starts and ends its file with a line of its own.
    if data.startswith(b"Script started"):
        data = data[data.index(b"\n") + 1:]
    end = data.rfind(b"\nScript done")
    return data[:end] if end >= 0 else data


def rows_after_leaving(typescript, cols):
    data = read_typescript(typescript)
    tail = re.sub(rb"\x1b\[[0-9;?]*[ -/]*[@-~]", b"", data[data.rindex(b"\x1b[?1049l"):])
    lines = tail.decode("utf-8").replace("\r", "").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    print(sum(max(1, -(-len(line) // cols)) for line in lines))
    return 0


def check_bytes(typescript, letters):
    data = read_typescript(typescript)
    g = {"(": "B", ")": "B"}
    shifted = False
    problems = collections.Counter()
    i = 0
    while i < len(data):
        c = data[i]
        if c == 0x1B and i + 1 < len(data):
            kind = chr(data[i + 1])
            if kind in "()" and i + 2 < len(data):
                g[kind] = chr(data[i + 2])
                i += 3
                continue
            if kind == "[":
                i += 2
                while i < len(data) and not 0x40 <= data[i] <= 0x7E:
                    i += 1
                i += 1
                continue
            if kind == "]":
                i += 2
                while i < len(data) and data[i] != 0x07 and data[i:i + 2] != b"\x1b\\":
                    i += 1
                i += 1 if i < len(data) and data[i] == 0x07 else 2
                continue
            i += 2
            continue
        if c == 0x0E:
            shifted = True
        elif c == 0x0F:
            shifted = False
        elif c >= 0x80:
            problems["byte 0x%02X" % c] += 1
        elif 0x20 <= c < 0x7F:
            graphics = g[")" if shifted else "("] == "0"
            if graphics and chr(c) not in letters:
                problems["line-drawing %r" % chr(c)] += 1
        i += 1
    for what, count in sorted(problems.items()):
        print("FAIL: sent %s %d times" % (what, count), file=sys.stderr)
    return 1 if problems else 0


def read_xwd(path):
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header_size, version = fields[0], fields[1]
    if version != 7:
        raise SystemExit("%s: not an XWD file" % path)
    width, height = fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    ncolors = fields[19]
    offset = header_size + 12 * ncolors
    if bits_per_pixel != 32:
        raise SystemExit("%s: %d bits per pixel, not 32" % (path, bits_per_pixel))
    fmt = "<I" if byte_order == 0 else ">I"
    pixels = []
    for y in range(height):
        row = data[offset + y * bytes_per_line:offset + y * bytes_per_line + 4 * width]
        pixels.append([struct.unpack_from(fmt, row, 4 * x)[0] & 0xFFFFFF for x in range(width)])
    return width, height, pixels


def cells(path, cols, rows):
    width, height, pixels = read_xwd(path)
    # xterm's default inner border is 2 pixels on each side.
    border = 2
    cw, ch = (width - 2 * border) // cols, (height - 2 * border) // rows
    out = {}
    for row in range(rows):
        for col in range(cols):
            x0, y0 = border + col * cw, border + row * ch
            cell = [pixels[y0 + y][x0:x0 + cw] for y in range(ch)]
            back = collections.Counter(p for line in cell for p in line).most_common(1)[0][0]
            out[(col, row)] = tuple(tuple(p != back for p in line) for line in cell)
    return out


def check_glyphs(reference, shot, cols, rows):
    missing = cells(reference, cols, rows)[(0, 0)]
    if not any(any(line) for line in missing):
        print("FAIL: the reference cell is blank", file=sys.stderr)
        return 1
    bad = [where for where, shape in cells(shot, cols, rows).items() if shape == missing]
    if bad:
        print("FAIL: %d cells show the missing-glyph box, first at column %d row %d"
              % (len(bad), *min(bad, key=lambda w: (w[1], w[0]))), file=sys.stderr)
    return 1 if bad else 0


def main(argv):
    if len(argv) == 3 and argv[0] == "bytes":
        return check_bytes(argv[1], argv[2])
    if len(argv) == 3 and argv[0] == "rows":
        return rows_after_leaving(argv[1], int(argv[2]))
    if len(argv) == 5 and argv[0] == "glyphs":
        return check_glyphs(argv[1], argv[2], int(argv[3]), int(argv[4]))
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
