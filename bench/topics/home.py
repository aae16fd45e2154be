"""The home window, on a virtual display: starting, idling, searching and a large drop."""

import contextlib
import os
import pathlib
import subprocess
import time

from harness import PARVALO


@contextlib.contextmanager
def display(bench):
    """The environment of a display of our own, with no session bus, so that no running application is found."""
    server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1440x900x24"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        yield {**bench.environment, "DISPLAY": ":" + server.stdout.readline().strip(), "QT_QPA_PLATFORM": "xcb",
               "DBUS_SESSION_BUS_ADDRESS": f"unix:path={bench.folder}/no-bus"}
    finally:
        server.terminate()


@contextlib.contextmanager
def application(environment):
    """The running application, and the seconds until its window showed."""
    started = time.perf_counter()
    process = subprocess.Popen([PARVALO], env=environment, stderr=subprocess.DEVNULL)
    try:
        while subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)], env=environment,
                             capture_output=True).returncode != 0:
            if process.poll() is not None:
                raise RuntimeError("The application ended without a window.")
            time.sleep(0.01)
        yield process, time.perf_counter() - started
    finally:
        process.terminate()
        process.wait()


def processor_seconds(process):
    fields = pathlib.Path(f"/proc/{process.pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def resident_megabytes(process):
    pages = int(pathlib.Path(f"/proc/{process.pid}/statm").read_text().split()[1])
    return pages * os.sysconf("SC_PAGE_SIZE") / 2**20


def measure(bench):
    files = bench.folder / "files"
    files.mkdir()
    for number in range(5000):
        (files / f"{number}.{['jpg', 'pdf'][number % 2]}").write_bytes(b"x")

    with display(bench) as environment:
        inside = subprocess.run([bench.program("home"), files], env=environment, capture_output=True, check=True)
        starts = []
        for _ in range(3):
            with application(environment) as (_, seconds):
                starts.append(seconds)
        bench.report("From a warm start to the window", min(starts), "s", 0.15)

        with application(environment) as (process, _):
            time.sleep(2)
            before = processor_seconds(process)
            time.sleep(4)
            bench.report("Processor use when idle", (processor_seconds(process) - before) / 4 * 100, "%", 0)
            bench.report("Resident memory when idle", resident_megabytes(process), "MB", 150)

    median, slowest, stall = map(float, inside.stdout.split())
    bench.report("A keystroke in search, the median", median, "ms", 16)
    bench.report("A keystroke in search, the slowest", slowest, "ms", 16)
    bench.report("The longest stall while 5,000 files are taken in", stall, "ms", 100)
