"""Pages read by "Image to text" beside the tesseract command line on the same picture, and photographed pages made
legible by "Scan photos of documents" (Straighten document, then JPEG)."""

import collections
import subprocess
import time

from seeing import _pages


def recall(truth, read):
    """The share of the printed words that were read, each as often as it is printed."""
    found = collections.Counter(read)
    return sum(min(count, found[word]) for word, count in collections.Counter(truth).items()) / len(truth)


def tesseract(picture):
    started = time.perf_counter()
    text = subprocess.run(["tesseract", picture, "stdout"], check=True, capture_output=True, text=True).stdout
    return _pages.words_of(text), time.perf_counter() - started


def ours(bench, title, picture):
    """The results of a ready-made workflow on one picture, and how long it took."""
    usage = bench.workflow(title, [picture], repeats=1)
    return sorted(bench.out.rglob("*.*")), usage.seconds


def image_to_text(bench, picture):
    results, seconds = ours(bench, "Image to text", picture)
    return _pages.words_of(" ".join(result.read_text() for result in results)), seconds


def measure(bench):
    pages = _pages.make(bench.folder / "pages")
    recalls = collections.defaultdict(lambda: [0.0, 0.0])
    seconds = [0.0, 0.0]
    # kind → for each page hard to read, the share that Tesseract reads of it seen square on, as small as its far end
    missed = collections.defaultdict(list)
    for page in pages:
        for kind, picture in page.kinds.items():
            read, our_time = image_to_text(bench, picture)
            peer, peer_time = tesseract(picture)
            recalls[kind][0] += recall(page.words, read) / len(pages)
            recalls[kind][1] += recall(page.words, peer) / len(pages)
            seconds[0] += our_time
            seconds[1] += peer_time
            if kind.startswith(("photo", "phone")):
                results, _ = ours(bench, "Scan photos of documents", picture)
                straightened = recall(page.words, tesseract(results[0])[0])
                flat = recall(page.words, tesseract(page.flat)[0])
                if straightened < 0.9 * flat:
                    small = _pages.at_far_size(bench.folder / "pages", page.number, kind)
                    missed[kind].append(recall(page.words, tesseract(small)[0]) / flat)

    for kind, (mine, peer) in recalls.items():
        bench.report(f"Image to text, {kind}: word recall {mine:.3f} against tesseract's {peer:.3f}, points below it",
                     (peer - mine) * 100, "points", 2)
    mine, peer = (sum(values) / len(recalls) for values in zip(*recalls.values()))
    bench.report(f"Image to text, every kind: word recall {mine:.3f} against tesseract's {peer:.3f}, points below it",
                 (peer - mine) * 100, "points", 0)
    kinds = [f"{kind}: {len(shares)}, far type {'×'.join(f'{size:.1f}' for size in _pages.far_type(kind))} px, "
             f"at which square on {' '.join(f'{share:.0%}' for share in shares)}" for kind, shares in missed.items()]
    bench.report(f"Photos of pages of which Tesseract reads less than 90 % of what it reads flat, after Straighten "
                 f"document ({'; '.join(kinds) or 'none'})", sum(map(len, missed.values())), "pages", 0)
    count = sum(len(page.kinds) for page in pages)
    # Reading in several ways, and a photographed page straightened as well, costs more than one plain reading.
    bench.report(f"Image to text, {seconds[0] / count:.2f} s a page, against tesseract's {seconds[1] / count:.2f} s",
                 seconds[0] / seconds[1], "×", 3)
