"""Other people's pages: those of Debian's packaged manuals, read by "Image to text" beside the tesseract command line
on the same picture, and made legible, flat and photographed, by "Scan photos of documents" (Straighten document, then
JPEG), beside that JPEG alone."""

import collections
import re
import subprocess
import time

from seeing import _manuals, _pages
from seeing.pages import image_to_text, ours, recall, tesseract

# Seen from above, and at the angles and on the desks of our own photographed pages.
PHOTO_KINDS = ["photo 2 MP, dark desk, steep", "photo 2 MP, wood, gentle", "photo 5 MP, dark desk, gentle"]


def measure(bench):
    if not _manuals.available():
        bench.report("Manuals' pages: the packages libtasn1-doc, shared-mime-info and bash-doc are missing", 1, "", 0)
        return
    folder = bench.folder / "manuals"
    folder.mkdir(parents=True, exist_ok=True)
    reading(bench, folder)
    straightening(bench, folder)


def reading(bench, folder):
    recalls = collections.defaultdict(list)
    seconds = [0.0, 0.0]
    for picture in _manuals.reading_pictures(folder):
        read, our_time = image_to_text(bench, picture.path)
        peer, peer_time = tesseract(picture.path)
        recalls[picture.kind].append((recall(picture.words, read), recall(picture.words, peer)))
        seconds[0] += our_time
        seconds[1] += peer_time
    for kind, pairs in recalls.items():
        # The page that falls furthest below the recogniser alone tells, not the mean.
        worst = max(pairs, key=lambda pair: pair[1] - pair[0])
        mine, peer = (sum(values) / len(pairs) for values in zip(*pairs))
        bench.report(f"Image to text, manuals, {kind}: word recall {mine:.3f} against tesseract's {peer:.3f}, the "
                     f"furthest page {worst[0]:.3f} against {worst[1]:.3f}, points below it",
                     (worst[1] - worst[0]) * 100, "points", 1)
    bench.report(f"Image to text, manuals, {seconds[0] / sum(map(len, recalls.values())):.2f} s a page, against "
                 f"tesseract's {seconds[1] / sum(map(len, recalls.values())):.2f} s", seconds[0] / seconds[1], "×", 3)


def grey(picture):
    return float(subprocess.run(["convert", picture, "-colorspace", "gray", "-format", "%[fx:mean]", "info:"],
                                       check=True, capture_output=True, text=True).stdout)


def scanned(bench, picture, title="Scan photos of documents"):
    """What tesseract reads on the result of the workflow, the result's mean grey and the time."""
    started = time.perf_counter()
    results, _ = ours(bench, title, picture)
    seconds = time.perf_counter() - started
    return tesseract(results[0])[0], grey(results[0]), seconds


def straightening(bench, folder):
    # The straightening alone, without the JPEG that the ready-made workflow ends in and that costs small type too.
    bench.save("Straighten to PNG", "Images", ("Straighten document", 0, ""), ("PNG", 0, ""))
    shares, lighter, seconds = collections.defaultdict(list), 0, 0.0
    legible = []  # (kind, page, share of the flat page's words after, share that the photo itself reads)
    for manual, page in _manuals.STRAIGHTENED:
        for dpi in (100, 150, 300):
            given = _manuals.rendered(folder, manual, page, dpi)
            flat = tesseract(given)[0]
            after, shade, took = scanned(bench, given)
            compressed = folder / f"{given.stem}-85.jpg"
            _pages.convert(given, "-quality", "85", compressed)
            alone = scanned(bench, given, "Straighten to PNG")[0]
            shares[dpi].append((recall(flat, alone), recall(flat, after), len(after) / len(flat),
                                recall(flat, tesseract(compressed)[0])))
            lighter += shade > grey(given) + 0.002
            seconds += took
        if (manual, page) not in _manuals.PROSE:
            continue
        # As photographed: the page at 300 dpi laid on a desk, beside what tesseract reads of it flat at 200 dpi.
        upright = folder / f"{manual.replace(' ', '-')}-{page}-a4.png"
        _pages.convert(_manuals.rendered(folder, manual, page, 300), "-resize",
                       f"{_pages.PAGE_SIZE[0]}x{_pages.PAGE_SIZE[1]}!", upright)
        flat = tesseract(_manuals.rendered(folder, manual, page, 200))[0]
        for kind in PHOTO_KINDS:
            photo = _pages.photograph(folder, upright, f"{upright.stem}-{re.sub(r'[^a-z0-9]+', '-', kind)}", kind)
            after, _, took = scanned(bench, photo)
            legible.append((kind, page, recall(flat, after), recall(flat, tesseract(photo)[0])))
            seconds += took
    for dpi, rows in shares.items():
        straightened, kept, counted, compressed = (min(values) for values in zip(*rows))
        below = max(row[3] - row[1] for row in rows)
        bench.report(f"Straighten document, manuals' flat pages at {dpi} dpi, the page that keeps least: tesseract "
                     f"reads on the result as PNG {straightened:.1%} of the words it reads on the page given; points "
                     f"below 97 %", max(0.0, 97 - straightened * 100), "points", 0)
        bench.report(f"Scan photos of documents, manuals' flat pages at {dpi} dpi, the page that keeps least: "
                     f"{kept:.1%} of the words, {counted:.1%} as many (the page given as JPEG 85 alone: "
                     f"{compressed:.1%}); points below that JPEG alone at most", below * 100, "points", 3)
    bench.report("Straighten document, manuals' pages whose result is lighter overall than the page given", lighter,
                 "pages", 0)
    missed = [f"{kind}, page {page}: {after:.0%} where the photo reads {photo:.0%}"
              for kind, page, after, photo in legible if after < 0.9 and photo >= 0.9]
    least = min(row[2] for row in legible)
    bench.report(f"Straighten document, manuals' photographed pages below 90 % of their flat words where the photo "
                 f"itself reads that well ({'; '.join(missed) or 'none'}; every page {least:.0%} at least)", len(missed),
                 "pages", 0)
    count = sum(map(len, shares.values())) + len(legible)
    bench.report(f"Scan photos of documents, manuals' pages, {seconds / count:.2f} s a page", seconds / count, "s", 3)
