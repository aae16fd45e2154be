"""Pages of our own documents: README.md and ARCHITECTURE.md set in our fonts as printed pages (headings, paragraphs,
bullets), then scanned in several ways and photographed in perspective on a dark desk and on wood. Made with
ImageMagick and the fonts that the program installs, so that every page can be made again from the repository."""

import dataclasses
import math
import pathlib
import re
import subprocess
import textwrap

ROOT = pathlib.Path(__file__).resolve().parents[2]
DOCUMENTS = [ROOT / "README.md", ROOT / "ARCHITECTURE.md"]

# A page at 300 dpi: A4 with margins of 2 cm, body text at 10.5 pt.
PAGE_SIZE = (2480, 3508)
MARGIN = 240
BODY_POINTS = 44
HEADING_POINTS = 70
# Each page in another of them; the light one has the thin strokes that evening out the light must keep.
FONTS = [("Inter:light", "Inter:bold"), ("Noto Serif", "Noto Serif:bold"),
         ("Liberation Serif", "Liberation Serif:bold")]

SCANS = {
    "scan 300 dpi": [],
    "scan 150 dpi": ["-resize", "50%"],
    "scan 100 dpi": ["-resize", "33.333%"],
    "scan 200 dpi, JPEG": ["-resize", "66.667%", "-quality", "35"],
    "scan 200 dpi, noisy": ["-resize", "66.667%", "-seed", "3", "-attenuate", "0.6", "+noise", "Gaussian", "-colorspace",
                            "gray"],
    "scan 200 dpi, turned 3.5°": ["-resize", "66.667%", "-background", "white", "-rotate", "3.5"],
}

# Where the page's corners land in a photo, as shares of its width and height: a gentle angle and steep ones.
ANGLES = {
    "gentle": [(0.30, 0.08), (0.72, 0.10), (0.76, 0.93), (0.25, 0.90)],
    "steep": [(0.36, 0.10), (0.66, 0.12), (0.86, 0.95), (0.14, 0.92)],
    "steep, turned": [(0.42, 0.05), (0.78, 0.20), (0.70, 0.97), (0.10, 0.80)],
    # As a phone's usual lens sees the page tilted away by 55° and turned by 5°: the far edge half as long as the near
    # one, the page's length squeezed to under half.
    "very steep": [(0.291, 0.231), (0.67, 0.187), (0.939, 0.715), (0.095, 0.813)],
}
PHOTOS = {
    # kind: (background, width, height, angle)
    "photo 1 MP, dark desk, steep": ("dark", 1200, 900, "steep"),
    "photo 1.5 MP, wood, steep": ("wood", 1440, 1080, "steep, turned"),
    "photo 2 MP, dark desk, steep": ("dark", 1680, 1260, "steep, turned"),
    "photo 2 MP, wood, gentle": ("wood", 1680, 1260, "gentle"),
    "photo 5 MP, dark desk, gentle": ("dark", 2700, 2000, "gentle"),
}
# How soft a photo is (blur in pixels) and its JPEG quality; a phone's sensor adds this noise.
PHOTO_LOOK = (0.6, 88)
SENSOR_NOISE = ["-seed", "5", "-attenuate", "0.4", "+noise", "Gaussian"]
# Taken with a phone: soft lens, sensor noise, a hand's shadow and stronger JPEG. kind: (background, width, height,
# angle, blur in pixels, JPEG quality)
PHONE_PHOTOS = {
    "phone 1.5 MP, wood, steep": ("wood", 1440, 1080, "steep, turned", 0.8, 75),
    "phone 2 MP, wood, very steep": ("wood", 1680, 1260, "very steep", 1.0, 80),
}


@dataclasses.dataclass
class Page:
    number: int
    words: list  # The words printed on it, in order.
    flat: pathlib.Path  # At 200 dpi, straight: what a photo of it should come out as.
    kinds: dict  # kind → picture


def convert(*arguments):
    subprocess.run(["convert", *map(str, arguments)], check=True, stdout=subprocess.DEVNULL)


def font_file(name):
    return subprocess.run(["fc-match", "-f", "%{file}", name], check=True, capture_output=True, text=True).stdout


def plain(text):
    text = re.sub(r"!\[[^]]*\]\([^)]*\)", "", text)
    text = re.sub(r"\[([^]]*)\]\([^)]*\)", r"\1", text)
    return re.sub(r"[`*_]", "", text).strip()


def blocks():
    """(kind, text) for the headings, paragraphs and bullets of our documents, leaving out code and tables."""
    for document in DOCUMENTS:
        paragraph = []
        for line in document.read_text().splitlines() + [""]:
            starts = line.startswith(("#", "- ", "    ", "|", "```")) or not line.strip()
            if starts and paragraph:
                yield "paragraph", plain(" ".join(paragraph))
                paragraph = []
            if line.startswith("#"):
                yield "heading", plain(line.lstrip("#"))
            elif line.startswith("- "):
                yield "bullet", "• " + plain(line[2:])
            elif not starts:
                paragraph.append(line.strip())


def words_of(text):
    return [word for word in (re.sub(r"[^\w]", "", part).lower() for part in text.split()) if word]


def typeset(folder, number, block_list, fonts):
    """Fills one page with blocks from the front of the list and takes them off it; returns the page's text."""
    width = PAGE_SIZE[0] - 2 * MARGIN
    parts, texts, height = [], [], 0
    while block_list:
        kind, text = block_list[0]
        part = folder / f"block-{number}-{len(parts)}.png"
        bold = kind == "heading"
        indent = 60 if kind == "bullet" else 0
        points = HEADING_POINTS if bold else BODY_POINTS
        # About as many letters as fit on a line; ImageMagick's own wrapping refuses paragraphs this long.
        lines = textwrap.wrap(text, int((width - indent) * 1.9 // points))
        labels = []
        for line in lines:
            labels += ["-gravity", "south", "label:" + line.replace("%", "%%"), "-splice", f"0x{points // 3}"]
        convert("-background", "white", "-fill", "#111", "-font", font_file(fonts[bold]), "-pointsize", points,
                *labels, "-gravity", "northwest", "-append", "-gravity", "east", "-splice", f"{indent}x0",
                "-gravity", "south", "-splice", f"0x{points // 2}", part)
        tall = int(subprocess.run(["identify", "-format", "%h", part], check=True, capture_output=True,
                                  text=True).stdout)
        if height + tall > PAGE_SIZE[1] - 2 * MARGIN and parts:
            break
        parts.append(part)
        texts.append(text)
        height += tall
        block_list.pop(0)
    page = folder / f"page-{number}.png"
    convert("-background", "white", *parts, "-append", "-gravity", "northwest", "-extent",
            f"{width}x{PAGE_SIZE[1] - 2 * MARGIN}", "-bordercolor", "white", "-border", MARGIN, "-colorspace", "gray",
            page)
    return page, " ".join(texts)


def background(folder, kind, width, height):
    picture = folder / f"{kind}-{width}.png"
    if picture.exists():
        return picture
    if kind == "wood":
        # Grain: noise smeared along the boards, in the browns of oak.
        convert("-size", f"{width // 4}x{height // 4}", "xc:", "-seed", "7", "+noise", "Random", "-colorspace", "gray",
                "-motion-blur", "0x12+0", "-resize", f"{width}x{height}!", "-auto-level", "+level-colors",
                "#5a3415,#c08a55", picture)
    else:
        convert("-size", f"{width}x{height}", "xc:#2b2a2e", "-seed", "7", "-attenuate", "0.3", "+noise", "Gaussian",
                picture)
    return picture


def on_desk(folder, page, ground, width, height, angle):
    """The arguments that lay the page on a desk, seen at an angle."""
    corners = [(0, 0), (PAGE_SIZE[0], 0), PAGE_SIZE, (0, PAGE_SIZE[1])]
    placed = [(x * width, y * height) for x, y in ANGLES[angle]]
    mapping = " ".join(f"{a[0]},{a[1]} {b[0]:.0f},{b[1]:.0f}" for a, b in zip(corners, placed))
    return [background(folder, ground, width, height),
            "(", page, "-alpha", "set", "-virtual-pixel", "transparent", "-define",
            f"distort:viewport={width}x{height}+0+0", "-distort", "Perspective", mapping, ")",
            "-compose", "over", "-composite"]


def solved(rows, values):
    """The x for which rows · x = values, by elimination."""
    rows = [row + [value] for row, value in zip(rows, values)]
    for column in range(len(rows)):
        pivot = max(range(column, len(rows)), key=lambda row: abs(rows[row][column]))
        rows[column], rows[pivot] = rows[pivot], rows[column]
        for row in range(len(rows)):
            if row != column:
                factor = rows[row][column] / rows[column][column]
                rows[row] = [a - factor * b for a, b in zip(rows[row], rows[column])]
    return [row[-1] / row[index] for index, row in enumerate(rows)]


def far_type(kind):
    """How many pixels wide and high the body type's size is in a photo of that kind where the page's first line is
    seen, which is its far end: that size, not only the angle, says what a photo can hold."""
    _, width, height, angle = {**PHOTOS, **PHONE_PHOTOS}[kind][:4]
    corners = [(0, 0), (PAGE_SIZE[0], 0), PAGE_SIZE, (0, PAGE_SIZE[1])]
    rows, values = [], []
    for (x, y), (u, v) in zip(corners, ((x * width, y * height) for x, y in ANGLES[angle])):
        rows += [[x, y, 1, 0, 0, 0, -u * x, -u * y], [0, 0, 0, x, y, 1, -v * x, -v * y]]
        values += [u, v]
    a, b, c, d, e, f, g, h = solved(rows, values)

    def seen(x, y):
        depth = g * x + h * y + 1
        return (a * x + b * y + c) / depth, (d * x + e * y + f) / depth

    middle = PAGE_SIZE[0] / 2
    first = seen(middle, MARGIN)
    return math.dist(first, seen(middle + BODY_POINTS, MARGIN)), math.dist(first, seen(middle, MARGIN + BODY_POINTS))


def at_far_size(folder, number, kind):
    """The page with its type as small as the far end of a photo of that kind shows it, and as soft, enlarged again to
    200 dpi: what such a photo can hold of its far lines, seen square on."""
    (blur, quality), noise = (PHONE_PHOTOS[kind][4:], SENSOR_NOISE) if kind in PHONE_PHOTOS else (PHOTO_LOOK, [])
    small = folder / f"page-{number}-far-{re.sub(r'[^a-z0-9]+', '-', kind)}.jpg"
    across, down = (100 * size / BODY_POINTS for size in far_type(kind))
    convert(folder / f"page-{number}.png", "-resize", f"{across:.3f}%x{down:.3f}%!", "-blur", f"0x{blur}", *noise,
            "-quality", quality, small)
    enlarged = small.with_suffix(".png")
    convert(small, "-resize", f"{round(PAGE_SIZE[0] * 2 / 3)}x{round(PAGE_SIZE[1] * 2 / 3)}!", enlarged)
    return enlarged


def photograph(folder, page, name, kind):
    """The page lying on a desk, seen at an angle under light that falls off to one side, saved by a phone."""
    ground, width, height, angle = PHOTOS[kind]
    picture = folder / f"{name}.jpg"
    convert(*on_desk(folder, page, ground, width, height, angle),
            "(", "-size", f"{width}x{height}", "gradient:#fff-#999", "-rotate", "90", "-resize", f"{width}x{height}!",
            ")", "-compose", "multiply", "-composite",
            "-blur", f"0x{PHOTO_LOOK[0]}", "-quality", PHOTO_LOOK[1], picture)
    return picture


def phone_photograph(folder, page, name, kind):
    """The page seen low and close by a phone: light falling off across it, the shadow of the hand that holds the
    phone, a soft lens, noise from the sensor and the phone's JPEG."""
    ground, width, height, angle, blur, quality = PHONE_PHOTOS[kind]
    picture = folder / f"{name}.jpg"
    convert(*on_desk(folder, page, ground, width, height, angle),
            "(", "-size", f"{width}x{height}", "-define", "gradient:angle=150", "gradient:#fff-#8a8a8a", ")",
            "-compose", "multiply", "-composite",
            # A shadow this soft is as well drawn small and enlarged, and a wide blur is slow.
            "(", "-size", f"{width // 4}x{height // 4}", "xc:white", "-fill", "#9a9a9a", "-draw",
            f"ellipse {width * 0.055:.0f},{height * 0.2375:.0f} {width * 0.055:.0f},{height * 0.07:.0f} 0,360", "-blur",
            f"0x{height // 48}", "-resize", f"{width}x{height}!", ")", "-compose", "multiply", "-composite",
            "-blur", f"0x{blur}", *SENSOR_NOISE, "-quality", quality, picture)
    return picture


def make(folder, pages=3):
    """Pages of every kind, in a new folder; each page in another of our fonts."""
    folder.mkdir(parents=True, exist_ok=True)
    block_list = [(kind, text) for kind, text in blocks() if words_of(text)]
    made = []
    for number in range(pages):
        page, text = typeset(folder, number, block_list, FONTS[number % len(FONTS)])
        flat = folder / f"page-{number}-flat.png"
        convert(page, "-resize", "66.667%", flat)
        kinds = {}
        for kind, options in SCANS.items():
            name = folder / f"page-{number}-{re.sub(r'[^a-z0-9]+', '-', kind)}"
            picture = name.with_suffix(".jpg" if "JPEG" in kind else ".png")
            convert(page, *options, picture)
            kinds[kind] = picture
        for kind in PHOTOS:
            kinds[kind] = photograph(folder, page, f"page-{number}-{re.sub(r'[^a-z0-9]+', '-', kind)}", kind)
        for kind in PHONE_PHOTOS:
            kinds[kind] = phone_photograph(folder, page, f"page-{number}-{re.sub(r'[^a-z0-9]+', '-', kind)}", kind)
        made.append(Page(number, words_of(text), flat, kinds))
    return made
