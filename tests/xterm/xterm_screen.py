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
  xterm_screen.py after TYPESCRIPT
      What the program wrote after leaving its alternate screen, without
      escape sequences and line ends; fails on a byte beyond ASCII.
  xterm_screen.py glyphs REFERENCE.xwd SHOT.xwd COLS ROWS
      No character cell of the screenshot shows the glyph that the first
      cell of the reference shows (what xterm draws for a character its font
      lacks): cells are compared as the shape of their pixels that differ
      from the cell's most common colour.
  xterm_screen.py contrast SHOT.xwd COLS ROWS
      Every character cell that shows a glyph has a contrast ratio (WCAG 2)
      of at least 3:1 between its glyph's colour and its background (the
      cell's most common colour).
  xterm_screen.py same REFERENCE.xwd SHOT.xwd COLS ROWS
      The cells that the screenshot shows on black and the reference on
      another background (a shadow fallen on them) show the same glyphs in
      both: what lies under a shadow keeps its letters.
  xterm_screen.py pattern SHOT.xwd COLS ROWS FIRST LAST
      Every cell of the rows FIRST to LAST (0-based) shows one and the same
      glyph, not a blank: the desktop's pattern, whole.
  xterm_screen.py repeated TYPESCRIPT CHAR
      The program sent the character followed by a repeat (CSI n b).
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


def text_after_leaving(typescript):
    data = read_typescript(typescript)
    tail = re.sub(rb"\x1b\[[0-9;?]*[ -/]*[@-~]", b"", data[data.rindex(b"\x1b[?1049l"):])
    if any(c >= 0x80 for c in tail):
        print("FAIL: bytes beyond ASCII after leaving: %r" % tail, file=sys.stderr)
        return 1
    print(tail.decode("ascii").replace("\r", "").strip("\n"))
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


def grid(width, height, cols, rows):
    """Cell width and height, and where the first cell starts: after the
    terminal's inner border (2 pixels in xterm) and the window's own border
    that xwd takes in (1 pixel)."""
    cw, ch = (width - 4) // cols, (height - 4) // rows
    return cw, ch, (width - cols * cw) // 2, (height - rows * ch) // 2


def cells(path, cols, rows):
    width, height, pixels = read_xwd(path)
    cw, ch, bx, by = grid(width, height, cols, rows)
    out = {}
    for row in range(rows):
        for col in range(cols):
            x0, y0 = bx + col * cw, by + row * ch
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


def luminance(pixel):
    def linear(v):
        c = v / 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def cell_colours(path, cols, rows):
    """Per cell: (background, glyph colour or None)."""
    width, height, pixels = read_xwd(path)
    cw, ch, bx, by = grid(width, height, cols, rows)
    out = {}
    for row in range(rows):
        for col in range(cols):
            x0, y0 = bx + col * cw, by + row * ch
            counts = collections.Counter(p for y in range(ch) for p in pixels[y0 + y][x0:x0 + cw])
            common = counts.most_common(2)
            # A glyph of a pixel or two is no letter (a dot of the font's
            # blank); the shades and blocks have many.
            glyph = common[1][0] if len(common) > 1 and common[1][1] >= 3 else None
            out[(col, row)] = (common[0][0], glyph)
    return out


def check_contrast(shot, cols, rows):
    bad = []
    measured = 0
    lowest = None
    for where, (back, glyph) in sorted(cell_colours(shot, cols, rows).items(),
                                       key=lambda kv: (kv[0][1], kv[0][0])):
        if glyph is None:
            continue
        la, lb = luminance(back), luminance(glyph)
        ratio = (max(la, lb) + 0.05) / (min(la, lb) + 0.05)
        measured += 1
        if lowest is None or ratio < lowest[0]:
            lowest = (ratio, where, back, glyph)
        if ratio < 3.0:
            bad.append((where, ratio, back, glyph))
    if measured < 100:
        print("FAIL: only %d cells with a glyph in %s" % (measured, shot), file=sys.stderr)
        return 1
    for (col, row), ratio, back, glyph in bad[:10]:
        print("FAIL: %s column %d row %d: #%06X on #%06X is %.2f:1"
              % (shot, col, row, glyph, back, ratio), file=sys.stderr)
    if not bad:
        print("%s: %d cells, lowest %.2f:1 (#%06X on #%06X)"
              % (shot, measured, lowest[0], lowest[3], lowest[2]))
    return 1 if bad else 0


def cell_pixels(path, cols, rows):
    width, height, pixels = read_xwd(path)
    cw, ch, bx, by = grid(width, height, cols, rows)
    return {(col, row): [pixels[by + row * ch + y][bx + col * cw:bx + (col + 1) * cw]
                         for y in range(ch)]
            for row in range(rows) for col in range(cols)}


def check_same(reference, shot, cols, rows):
    # The cells a shadow fell on between the two shots are black with at
    # most one other colour now, and were in other colours before; the
    # shadow is the lowest row of them and the two columns that end it,
    # upwards. Black cells inside the window that opened (its
    # buttons' shadows) are neither.
    def colours(path):
        return {w: set(p for line in px for p in line)
                for w, px in cell_pixels(path, cols, rows).items()}
    before, after = colours(reference), colours(shot)
    darkened = {w for w in after
                if 0 in after[w] and len(after[w]) <= 2 and after[w] != before[w]}
    if not darkened:
        print("FAIL: no shadow fell between the screenshots", file=sys.stderr)
        return 1
    bottom = max(w[1] for w in darkened)
    right = max(x for x, y in darkened if y == bottom)
    left = min(x for x, y in darkened if y == bottom)
    # A block under the shadow is a blank of the shadow's text colour.
    shadow = [(x, bottom) for x in range(left, right + 1)]
    y = bottom - 1
    while (right, y) in darkened and (right - 1, y) in darkened:
        shadow += [(right - 1, y), (right, y)]
        y -= 1
    before_shapes, after_shapes = cells(reference, cols, rows), cells(shot, cols, rows)
    letters = [w for w in shadow if any(any(line) for line in before_shapes[w])]
    wrong = [w for w in shadow if before_shapes[w] != after_shapes[w]]
    for col, row in sorted(wrong, key=lambda w: (w[1], w[0]))[:10]:
        print("FAIL: under the shadow, column %d row %d shows another glyph" % (col, row),
              file=sys.stderr)
    if len(letters) < 2:
        print("FAIL: the shadow fell on %d cells with a glyph" % len(letters), file=sys.stderr)
        return 1
    if not wrong:
        print("%d cells under the shadow, %d of them with a glyph, drawn as before"
              % (len(shadow), len(letters)))
    return 1 if wrong else 0


def check_pattern(shot, cols, rows, first, last):
    shapes = cells(shot, cols, rows)
    glyph = shapes[(0, first)]
    if not any(any(line) for line in glyph):
        print("FAIL: the first cell of row %d is blank" % first, file=sys.stderr)
        return 1
    bad = [(c, r) for r in range(first, last + 1) for c in range(cols) if shapes[(c, r)] != glyph]
    if bad:
        print("FAIL: %d cells of rows %d-%d differ from the pattern, first at column %d row %d"
              % (len(bad), first, last, *min(bad, key=lambda w: (w[1], w[0]))), file=sys.stderr)
    return 1 if bad else 0


def check_repeated(typescript, char):
    data = open(typescript, "rb").read()
    if re.search(re.escape(char.encode()) + rb"\x1b\[[0-9]+b", data):
        return 0
    print("FAIL: %r never sent with a repeat" % char, file=sys.stderr)
    return 1


def main(argv):
    if len(argv) == 3 and argv[0] == "bytes":
        return check_bytes(argv[1], argv[2])
    if len(argv) == 2 and argv[0] == "after":
        return text_after_leaving(argv[1])
    if len(argv) == 3 and argv[0] == "rows":
        return rows_after_leaving(argv[1], int(argv[2]))
    if len(argv) == 5 and argv[0] == "glyphs":
        return check_glyphs(argv[1], argv[2], int(argv[3]), int(argv[4]))
    if len(argv) == 4 and argv[0] == "contrast":
        return check_contrast(argv[1], int(argv[2]), int(argv[3]))
    if len(argv) == 5 and argv[0] == "same":
        return check_same(argv[1], argv[2], int(argv[3]), int(argv[4]))
    if len(argv) == 6 and argv[0] == "pattern":
        return check_pattern(argv[1], *(int(a) for a in argv[2:]))
    if len(argv) == 3 and argv[0] == "repeated":
        return check_repeated(argv[1], argv[2])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
