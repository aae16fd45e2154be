"""The fixed cost of every command: small jobs and start-up beside single-purpose tools."""

import shutil
import subprocess

from harness import PARVALO
from topics.images import photos
from topics.media import OPTIONS
from topics.pdf import MANUAL

# Small jobs take a few milliseconds, so each is the best of more runs than usual.
REPEATS = 15
# What the window loads only when a kind of work first comes: the interface brings pictures, PDFs and documents.
LATER_MODULES = ["vision", "pdfreader", "pdfdrawing", "speech", "digests", "formats"]


def measure(bench):
    qpdf = bench.time(["qpdf", "--version"], REPEATS)
    initialize = '{"jsonrpc":"2.0","id":1,"method":"initialize","params":{}}\n'
    for what, command, given in (
        ("help", [PARVALO, "help"], None),
        ("list", [PARVALO, "list"], None),
        ("The assistant server's answer to initialize", [PARVALO, "--mcp"], initialize),
    ):
        ours = bench.time(command, REPEATS, given)
        bench.compare(what, ours, "qpdf --version", qpdf, 2)
        bench.report(f"{what}, peak memory", ours.megabytes, "MB", 20)

    page = bench.folder / "page.pdf"
    subprocess.run(["qpdf", "--empty", "--pages", MANUAL, "1", "--", page], check=True)
    peer = bench.time(["qpdf", page, "--pages", page, "z-1", "--", bench.out / "page.pdf"], REPEATS)
    bench.compare("Reverse PDF on one page", bench.workflow("Reverse PDF", [page], REPEATS), "qpdf", peer, 2.5)

    lines = bench.folder / "five.txt"
    lines.write_text("  pear\napple\n\npear  \n fig\n")
    peer = bench.time(r"sed -E 's/^[ \t]+//; s/[ \t]+$//; /^$/d' five.txt | sort -u > out/five.txt", REPEATS)
    tidy = bench.workflow("Tidy a list", [lines], REPEATS)
    bench.compare("Tidy a list on five lines", tidy, "sed | sort -u", peer, 4)

    # Each in a fresh process, after the interface's own modules.
    program = bench.program("modules")
    for module in LATER_MODULES:
        lines = subprocess.run([program, "interface", module], check=True, capture_output=True, text=True).stdout
        milliseconds = float(lines.splitlines()[-1].split()[1])
        bench.report(f"The window's first use of the {module} module", milliseconds, "ms", 50)

    photo = photos(bench, 1)
    peer = bench.time(["vipsthumbnail", *photo, "--size", "1600", "-o", f"{bench.out}/%s.jpg[Q=85,strip]"], REPEATS)
    bench.compare("Web images on one photo", bench.workflow("Web images", photo, REPEATS), "vipsthumbnail", peer, 1.0)

    copies = [shutil.copy(MANUAL, bench.folder / f"copy{number}.pdf") for number in range(20)]
    peer = bench.time(["qpdf", "--empty", "--pages", *copies, "--", bench.out / "all.pdf"])
    bench.compare("Combine PDFs on 20 files of 36 pages", bench.workflow("Combine PDFs", copies), "qpdf", peer, 1.0)

    clip = bench.folder / "clip.mp4"
    subprocess.run(["ffmpeg", "-v", "error", "-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=30", "-f", "lavfi",
                    "-i", "sine", "-t", "4", "-preset", "ultrafast", clip], check=True)
    peer = bench.time(["ffmpeg", "-v", "error", "-nostdin", "-i", clip, *OPTIONS, bench.out / "clip.mp4"])
    bench.compare("Compress video, 4 s of 1080p", bench.workflow("Compress video", [clip]), "FFmpeg", peer, 1.05)
