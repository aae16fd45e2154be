"""Pages of manuals that Debian packages, in their own typefaces and sizes: libtasn1's (10-pt Computer Modern, small
code), the shared MIME database's reference (sans serif, monospaced tables), bash's manual page (Times) and its reference
manual (a two-column index with dot leaders). Rendered as a renderer or a scanner gives them, with the text the PDF
itself holds as what is printed on each; and pages made here from packaged files: a monospaced log and a page with a
heading, a sentence and two bulleted lines."""

import dataclasses
import gzip
import pathlib
import subprocess

from seeing import _pages

MANUALS = {
    "libtasn1": pathlib.Path("/usr/share/doc/libtasn1-doc/libtasn1.pdf"),
    "shared-mime-info": pathlib.Path("/usr/share/doc/shared-mime-info/shared-mime-info-spec.pdf"),
    "bash": pathlib.Path("/usr/share/doc/bash/bash.pdf"),
    "bash reference": pathlib.Path("/usr/share/doc/bash/bashref.pdf"),
}
# Pages of running text, each manual in its own typeface.
PROSE = [("libtasn1", 5), ("libtasn1", 20), ("shared-mime-info", 3), ("bash", 5), ("bash reference", 30)]
# The flat pages that "Straighten document" must keep legible: every prose page and a few more of small print.
STRAIGHTENED = PROSE + [("libtasn1", 2), ("libtasn1", 10), ("libtasn1", 30), ("shared-mime-info", 10)]
# Layouts other than running text: (kind, manual, page, dpi).
LAYOUTS = [
    ("index in two columns with dot leaders, 150 dpi", "bash reference", 192, 150),
    ("index in two columns with dot leaders, 300 dpi", "bash reference", 192, 300),
    ("contents with dot leaders, 150 dpi", "libtasn1", 3, 150),
    ("monospaced table, 100 dpi", "shared-mime-info", 12, 100),
    ("monospaced table, 150 dpi", "shared-mime-info", 11, 150),
]
NOISE = ["-seed", "3", "-attenuate", "0.6", "+noise", "Gaussian", "-colorspace", "gray"]
LOG = pathlib.Path("/usr/share/doc/tesseract-ocr/changelog.Debian.gz")


@dataclasses.dataclass
class Picture:
    kind: str
    words: list  # What is printed on it, in order.
    path: pathlib.Path


def available():
    return all(path.exists() for path in MANUALS.values())


def rendered(folder, manual, page, dpi):
    stem = folder / f"{manual.replace(' ', '-')}-{page}-{dpi}"
    picture = stem.with_suffix(".png")
    if not picture.exists():
        subprocess.run(["pdftoppm", "-r", str(dpi), "-gray", "-png", "-f", str(page), "-l", str(page), "-singlefile",
                        MANUALS[manual], stem], check=True)
    return picture


def printed(manual, page):
    return _pages.words_of(subprocess.run(["pdftotext", "-f", str(page), "-l", str(page), MANUALS[manual], "-"],
                                          check=True, capture_output=True, text=True).stdout)


def log_page(folder):
    """The first lines of a packaged change log, set in a monospaced font at 150 dpi and scanned noisily."""
    text = "\n".join(line[:90] for line in gzip.open(LOG, "rt").read().splitlines()[:60])
    picture = folder / "log-noisy.png"
    _pages.convert("-size", "1275x1650", "xc:white", "-font", _pages.font_file("JetBrains Mono"), "-pointsize", "17",
                   "-fill", "#222", "-annotate", "+75+90", text.replace("%", "%%"), *NOISE, picture)
    return Picture("monospaced log, 150 dpi, noisy", _pages.words_of(text), picture)


def bulleted_page(folder):
    """A heading, a sentence and two bulleted lines, as a word processor prints them at 12 pt, at 120 dpi."""
    picture = folder / "bullets-120.png"
    lines = [("Liberation Sans:bold", 27, 150, 160, "Quarterly Report"),
             ("Liberation Serif", 20, 150, 220, "This page lists the results of the quarter."),
             ("Liberation Serif", 20, 180, 262, "•    first item"),
             ("Liberation Serif", 20, 180, 294, "•    second item")]
    drawing = []
    for font, points, x, y, text in lines:
        drawing += ["-font", _pages.font_file(font), "-pointsize", str(points), "-annotate", f"+{x}+{y}", text]
    _pages.convert("-size", "1020x1320", "xc:white", "-fill", "black", *drawing, "-colorspace", "gray", picture)
    return Picture("bulleted page, 120 dpi", _pages.words_of(" ".join(line[-1] for line in lines)), picture)


def reading_pictures(folder):
    """Every picture that "Image to text" is measured on, beside tesseract."""
    folder.mkdir(parents=True, exist_ok=True)
    pictures = []
    for dpi in (100, 150, 300):
        for manual, page in PROSE:
            pictures.append(Picture(f"manual page, {dpi} dpi", printed(manual, page),
                                    rendered(folder, manual, page, dpi)))
    for manual, page in PROSE[:3]:
        given = rendered(folder, manual, page, 200)
        noisy, compressed = given.with_name(f"{given.stem}-noisy.png"), given.with_name(f"{given.stem}-40.jpg")
        _pages.convert(given, *NOISE, noisy)
        _pages.convert(given, "-quality", "40", compressed)
        pictures.append(Picture("manual page, 200 dpi, noisy", printed(manual, page), noisy))
        pictures.append(Picture("manual page, 200 dpi, JPEG 40", printed(manual, page), compressed))
    for kind, manual, page, dpi in LAYOUTS:
        pictures.append(Picture(kind, printed(manual, page), rendered(folder, manual, page, dpi)))
    return pictures + [log_page(folder), bulleted_page(folder)]
