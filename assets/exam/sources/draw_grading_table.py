#!/usr/bin/env python3
"""Draws assets/exam/grading.svg, the picture under the grading window.

The table's rows follow the cells the window places over it (number, score,
key and answer cells of rows 1 to 23, in twips, as in form1_grading.cpp):
each horizontal line runs through the gap between two rows' cells, so no cell
stands on a line. Rows 24 and 25 are drawn by the window itself.
Run it again after a change of the cell places and commit the result.
"""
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
HEAD = 55.5     # header bottom: row 1 starts right below it
BOTTOM = 584.0  # rows 24 and 25 start here
COLUMNS = [0, 64, 128, 192, 256, 320, 384]
FONT = 'font-family="Noto Sans CJK SC"'


def px(twips):
    return twips / 15.0


def row_extent(place):
    nt, st, sw, sh, kt, kh, at = place
    # The number's digits sit in the upper middle of its 17-pixel label.
    top = min(px(nt) + 3, px(st), px(kt), px(at))
    bottom = max(px(nt) + 14, px(st + sh), px(kt + kh), px(at + ANSWER_HEIGHT))
    return top, bottom


def boundaries():
    lines = [HEAD]
    extents = [row_extent(p) for p in PLACES]
    for (_, lower), (upper, _) in zip(extents, extents[1:]):
        assert lower < upper, (lower, upper)
        lines.append(int((lower + upper) / 2) + 0.5)
    lines.append(BOTTOM)
    return lines


def main():
    b = boundaries()
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="910" height="630" viewBox="0 0 910 630">',
           '<rect width="910" height="630" fill="#f0f4f8"/>',
           '<rect x="0" y="0" width="384" height="584" fill="#ffffff"/>',
           '<rect x="0" y="0" width="384" height="55" fill="#2f66b3"/>']
    for title, x in zip(["题号", "分值", "得分", "题型", "答案", "考生答案"], range(32, 384, 64)):
        out.append(f'<text x="{x}" y="34" {FONT} font-size="13" font-weight="bold" fill="#ffffff" '
                   f'text-anchor="middle">{title}</text>')
    for row in range(20):
        middle = (b[row] + b[row + 1]) / 2
        for x, text in ((96, "1"), (224, "选择题")):
            out.append(f'<text x="{x}" y="{middle + 4.5:.1f}" {FONT} font-size="12" fill="#333333" '
                       f'text-anchor="middle">{text}</text>')
    for y in b[:-1]:  # the line under row 23 is the top of rows 24 and 25, drawn by the window
        out.append(f'<line x1="0" y1="{y}" x2="384" y2="{y}" stroke="{GRID}"/>')
    for x in COLUMNS:
        x = x - 0.5 if x == 384 else x + 0.5 if x == 0 else x
        out.append(f'<line x1="{x}" y1="0" x2="{x}" y2="{BOTTOM}" stroke="{GRID}"/>')
    out.append('<rect x="392" y="0" width="513" height="630" fill="#ffffff" stroke="#a9bfdc"/>')
    out.append('</svg>')
    target = pathlib.Path(__file__).resolve().parents[1] / "grading.svg"
    target.write_text("\n".join(out) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
