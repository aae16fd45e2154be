"""The editor, on a virtual display: opening it, and moving a slider while a 12-megapixel photo is previewed."""

import subprocess

from topics.home import display
from topics.images import photos


def measure(bench):
    with display(bench) as environment:
        inside = subprocess.run([bench.program("editor"), *photos(bench, 1)], env=environment, capture_output=True,
                                check=True)
    opened, median, slowest, wait, stall = map(float, inside.stdout.split())
    bench.report("Opening the editor", opened, "ms", 100)
    bench.report("A move of a slider, the median", median, "ms", 16)
    bench.report("A move of a slider, the slowest", slowest, "ms", 16)
    bench.report("From the last move to its preview, with the 500 ms pause", wait, "ms", 1000)
    bench.report("The longest stall while the preview is made", stall, "ms", 50)
