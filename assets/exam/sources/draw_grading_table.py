#!/usr/bin/env python3
"""Draws assets/exam/grading.svg, the picture under the grading window.

The table's rows follow the cells the window places over it (number, score,
key and answer cells of rows 1 to 23, in twips, as in form1_grading.cpp). The
cells of one row do not all stand at the same height, so the horizontal lines
are chosen together: every cell lies inside its row, every text keeps a pixel
of white from the lines, and each text can be set (by its control's own
margins) as close as its cell allows to the middle of its row. Among such
lines the most even ones are taken. Rows 24 and 25 are drawn by the window
itself, from the line under row 23 down.
Run it again after a change of the cell places, commit the result and copy
the printed lines into form1_grading.cpp.
"""
import math
import pathlib

# number top, score top, score width, score height, key top, key height, answer top
PLACES = [
    (840, 840, 495, 210, 840, 255, 840), (1080, 1200, 495, 210, 1200, 180, 1200),
    (1440, 1560, 495, 210, 1560, 180, 1560), (1800, 1920, 495, 210, 1920, 180, 1920),
    (2160, 2205, 495, 210, 2280, 180, 2280), (2520, 2565, 495, 210, 2640, 180, 2520),
    (2880, 2880, 615, 225, 2880, 180, 2880), (3240, 3240, 615, 225, 3240, 180, 3240),
    (3600, 3600, 615, 180, 3600, 180, 3600), (3960, 3960, 615, 180, 3960, 180, 3960),
    (4320, 4320, 615, 180, 4320, 180, 4320), (4560, 4680, 615, 180, 4680, 180, 4680),
    (4920, 5040, 615, 180, 5040, 180, 5040), (5280, 5400, 615, 180, 5400, 180, 5280),
    (5640, 5640, 615, 180, 5640, 180, 5640), (6000, 6000, 615, 180, 6000, 180, 6000),
    (6360, 6360, 615, 180, 6360, 180, 6360), (6720, 6720, 615, 180, 6720, 180, 6720),
    (7080, 7080, 615, 180, 7080, 180, 7080), (7320, 7440, 615, 180, 7440, 180, 7440),
    (7680, 7800, 615, 180, 7680, 180, 7800), (8040, 8160, 615, 180, 8040, 180, 8160),
    (8400, 8520, 615, 180, 8400, 180, 8400),
]
NUMBER_HEIGHT = 255
ANSWER_HEIGHT = 180
GRID = "#9fb6d3"
HEAD = 55       # the header's bottom line: row 1 starts right below it
BOTTOM = 584    # the top line of rows 24 and 25, drawn by the window
TABLE_BOTTOM = 630  # the picture's end: the window's white band goes on below
COLUMNS = [0, 64, 128, 192, 256, 320, 384]  # the pixel columns of the window's own grid of rows 24 and 25
# Ink heights in pixels of the texts set over the table: the numbers (宋体
# 10.5), the digits and letters of the result cells and the points (宋体 9
# bold), the section names.
NUMBER_INK, DIGIT_INK, LETTER_INK, NAME_INK = 10, 9, 10, 14
FONT = 'font-family="Noto Sans CJK SC"'


def px(twips):
    return twips / 15.0


def texts(k):
    """The row's texts as (top, bottom, ink height): the box each is set in."""
    nt, st, sw, sh, kt, kh, at = PLACES[k - 1]
    found = [(px(nt), px(nt + NUMBER_HEIGHT), NUMBER_INK)]
    if k <= 20:  # the only rows whose result cells are written
        found += [(px(st), px(st + sh), DIGIT_INK), (px(kt), px(kt + kh), LETTER_INK),
                  (px(at), px(at + ANSWER_HEIGHT), LETTER_INK)]
    else:  # points and name
        found += [(px(nt), px(nt + NUMBER_HEIGHT), DIGIT_INK), (px(nt), px(nt + NUMBER_HEIGHT), NAME_INK)]
    return found


def row_cost(k, upper, lower):
    """How far the row's texts must stay from its middle between the lines
    upper and lower (worst, sum of squares), or None when a cell would
    cross a line."""
    nt, st, sw, sh, kt, kh, at = PLACES[k - 1]
    for top, bottom in ((px(st), px(st + sh)), (px(kt), px(kt + kh)), (px(at), px(at + ANSWER_HEIGHT))):
        if not (upper < top and bottom - 1 < lower):
            return None
    middle = (upper + lower) / 2
    worst = squares = 0
    for top, bottom, ink in texts(k):
        first = max(top, upper + 2)  # a blank pixel between ink and line
        last = min(bottom - 1, lower - 2) - (ink - 1)
        if last < first:
            return None
        off = min(abs(y + (ink - 1) / 2 - middle) for y in range(math.ceil(first), math.floor(last) + 1))
        worst = max(worst, off)
        squares += off * off
    return worst, squares


def boundaries():
    """The line above row 1, under each of rows 1 to 23."""
    rows = len(PLACES)
    best = {HEAD: ((0, 0), [HEAD])}
    for k in range(1, rows + 1):
        found = {}
        for upper, (cost, lines) in best.items():
            for lower in [BOTTOM] if k == rows else range(upper + 12, min(upper + 40, BOTTOM)):
                c = row_cost(k, upper, lower)
                if c is None:
                    continue
                total = (max(cost[0], c[0]), cost[1] + c[1] + 0.2 * (lower - upper - 24) ** 2)
                if lower not in found or total < found[lower][0]:
                    found[lower] = (total, lines + [lower])
        best = found
    return best[BOTTOM][1]


def main():
    b = boundaries()
    print("lines:", ", ".join(map(str, b)))
    right = COLUMNS[-1] + 1
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="910" height="630" viewBox="0 0 910 630">',
           '<rect width="910" height="630" fill="#f0f4f8"/>',
           f'<rect x="0" y="0" width="{right}" height="{TABLE_BOTTOM}" fill="#ffffff"/>',
           f'<rect x="0" y="0" width="{right}" height="{HEAD}" fill="#2f66b3"/>']
    for title, x in zip(["题号", "分值", "得分", "题型", "答案", "考生答案"], range(32, 384, 64)):
        out.append(f'<text x="{x}" y="34" {FONT} font-size="13" font-weight="bold" fill="#ffffff" '
                   f'text-anchor="middle">{title}</text>')
    for row in range(20):
        middle = (b[row] + b[row + 1]) / 2
        for x, text in ((96, "1"), (224, "选择题")):
            out.append(f'<text x="{x}" y="{middle + 5:.1f}" {FONT} font-size="12" fill="#333333" '
                       f'text-anchor="middle">{text}</text>')
    for y in b[:-1]:  # the line under row 23 is the top of rows 24 and 25, drawn by the window
        out.append(f'<line x1="0" y1="{y + 0.5}" x2="{right}" y2="{y + 0.5}" stroke="{GRID}"/>')
    for x in COLUMNS:  # each on one pixel column, as the window's grid below
        out.append(f'<line x1="{x + 0.5}" y1="0" x2="{x + 0.5}" y2="{BOTTOM}" stroke="{GRID}"/>')
    out.append('<rect x="392" y="0" width="513" height="630" fill="#ffffff" stroke="#a9bfdc"/>')
    out.append('</svg>')
    target = pathlib.Path(__file__).resolve().parents[1] / "grading.svg"
    target.write_text("\n".join(out) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
