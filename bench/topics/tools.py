"""The tool screens, on a virtual display: scrolling, typing and dragging while thumbnails and pages load."""

import os
import subprocess

from topics.home import display
from topics.pdf import pages_of_manual


def measure(bench):
    photos = bench.folder / "photos"
    photos.mkdir()
    subprocess.run(["convert", "-size", "1000x750", "plasma:", "-resize", "400%", photos / "0.jpg"], check=True)
    for number in range(1, 500):
        os.link(photos / "0.jpg", photos / f"{number}.jpg")
    pdf = pages_of_manual(bench, "long.pdf", ["1-30"] * 10)

    with display(bench) as environment:
        inside = subprocess.run([bench.program("tools"), photos, pdf], env=environment, capture_output=True,
                                text=True, check=True)
    for line in inside.stdout.splitlines():
        what, median, slowest = line.split("\t")
        bench.report(f"{what}, the median", float(median), "ms", 16)
        bench.report(f"{what}, the slowest", float(slowest), "ms", 100)
