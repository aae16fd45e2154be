"""The launcher, on a virtual display with a window manager: from the hot key until it is drawn."""

import subprocess
import time

from topics.home import display

TARGET_MS = 100


def measure(bench):
    with display(bench) as environment:
        manager = subprocess.Popen(["openbox"], env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(0.5)
            inside = subprocess.run([bench.program("launcher")], env=environment, capture_output=True, check=True)
        finally:
            manager.terminate()
    first, median = map(float, inside.stdout.split())
    bench.report("From the hot key to the launcher, the first time", first, "ms", TARGET_MS)
    bench.report("From the hot key to the launcher, the median", median, "ms", TARGET_MS)
