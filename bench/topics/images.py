"""Shrinking photos."""

import os
import pathlib
import subprocess

PHOTO = pathlib.Path(__file__).resolve().parents[2] / "tests/support/photos/coffee.jpg"


def vips(bench, *arguments):
    subprocess.run(["vips", *map(str, arguments)], cwd=bench.folder, check=True)


def photos(bench, count):
    """12 megapixels each, with as much fine detail as a camera gives."""
    vips(bench, "replicate", PHOTO, "tiled.v", 7, 8)
    vips(bench, "crop", "tiled.v", "photo.jpg[Q=92]", 3, 3, 4000, 3000)
    files = [bench.folder / f"photo-{index}.jpg" for index in range(count)]
    for file in files:
        os.link(bench.folder / "photo.jpg", file)
    return files


def measure(bench):
    files = photos(bench, 200)
    ours = bench.workflow("Web images", files[:10])
    peer = bench.time(["vipsthumbnail", *files[:10], "--size", "1600", "-o", f"{bench.out}/%s.jpg[Q=85,strip]"])
    bench.compare("Web images on ten 12-megapixel JPEGs", ours, "vipsthumbnail", peer, 1.15)
    bench.report("Peak memory for ten", ours.megabytes, "MB", 300)
    growth = bench.workflow("Web images", files, repeats=1).megabytes / ours.megabytes
    bench.report("Peak memory for 200 against ten", growth, "×", 1.1)

    vips(bench, "embed", PHOTO, "enormous.jpg", 0, 0, 40000, 30000, "--extend", "repeat")
    bench.save("Shrink", "Images", ("Resize", 4000, ""), ("JPEG", 85, ""))
    enormous = bench.workflow("Shrink", [bench.folder / "enormous.jpg"], repeats=1)
    bench.report("Peak memory for 40000 × 30000 behind Resize 4000", enormous.megabytes, "MB", 500)

    # PNG beside the library's own writer with its defaults, and its file beside the smallest that the library makes.
    vips(bench, "replicate", PHOTO, "square.v", 7, 11)
    vips(bench, "crop", "square.v", "square.webp[Q=90]", 0, 0, 4096, 4096)
    peer = bench.time(["vips", "copy", "square.webp", bench.out / "square.png"])
    ours = bench.workflow("Convert to PNG", [bench.folder / "square.webp"], repeats=3)
    bench.compare("Convert to PNG of a 4096 × 4096 WebP", ours, "vips copy", peer, 1.2)
    vips(bench, "copy", "square.webp", "smallest.png[filter=all]")
    written = next(bench.out.rglob("square.png")).stat().st_size
    bench.report("Its size against every filter tried", written / (bench.folder / "smallest.png").stat().st_size, "×", 1.05)
