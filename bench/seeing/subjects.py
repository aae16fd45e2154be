"""Remove background on photographs that Debian's scikit-image package ships (public domain or CC0, as the package notes
for each), against the subject network's own likelihoods: the share of background left opaque or faint, the share
of the network's solid subject kept, and the time per photo."""

import json
import shutil
import subprocess

from harness import ROOT
from seeing._sample_photos import sample_photos

NAMES = ["astronaut.png", "coffee.png", "chelsea.png", "motorcycle_left.png", "motorcycle_right.png", "rocket.jpg",
         "horse.png", "camera.png", "ihc.png", "coins.png"]
MODEL = ROOT / "build/share/parvalo/models/u2netp.onnx"
# Debian's own interpreter, with Debian's NumPy and OpenCV, whatever interpreter runs the harness.
DEBIAN_PYTHON = "/usr/bin/python3"
# A photo is clean when no more than this share of its background still shows.
CLEAN = 0.005


def measure(bench):
    known = sample_photos()
    if not all(name in known for name in NAMES):
        print("skip subjects: python3-skimage is not installed")
        return
    photos = [known[name] for name in NAMES]
    inputs = bench.folder / "photos"
    inputs.mkdir()
    for photo in photos:
        shutil.copy(photo, inputs / photo.name)
    files = [inputs / name for name in NAMES]
    usage = bench.workflow("Isolate subject", files)

    cutouts = {path.stem: path for path in bench.out.rglob("*.png")}
    arguments = [DEBIAN_PYTHON, ROOT / "bench/seeing/_subject_pixels.py", MODEL]
    for photo in files:
        arguments += [photo, cutouts.get(photo.stem, bench.folder / "missing.png")]
    done = subprocess.run(arguments, capture_output=True, text=True)
    if done.returncode != 0:
        last = (done.stderr.strip().splitlines() or ["no message"])[-1]
        print(f"skip subjects: the network alone could not be run: {last}")
        return
    lines = done.stdout.splitlines()

    clean, left, kept = 0, [], []
    for name, line in zip(NAMES, lines):
        figures = json.loads(line)
        shows = figures["background opaque"] + figures["background faint"]
        clean += shows <= CLEAN
        left.append(shows)
        kept.append(figures["subject kept"])
        print(f"     {name}: background opaque {figures['background opaque']:.2%}, faint "
              f"{figures['background faint']:.2%}, subject kept {figures['subject kept']:.2%}")
    bench.report(f"Photos with background left over (clean {clean} of {len(NAMES)})", len(NAMES) - clean, "photos", 0)
    bench.report("Background left opaque or faint, on average", 100 * sum(left) / len(left), "%", 0.5)
    bench.report("Solid subject lost, at most", 100 * (1 - min(kept)), "%", 1)
    bench.report("Time per photo", usage.seconds / len(NAMES), "s", 0.5)
