"""The photographs that Debian's python3-skimage package ships, public domain or CC0 as the package notes for each."""

import pathlib
import subprocess


def sample_photos():
    """Each photograph's path by file name; empty without the package."""
    listed = subprocess.run(["dpkg", "-L", "python3-skimage"], capture_output=True, text=True).stdout.splitlines()
    paths = [pathlib.Path(line) for line in listed if "/skimage/data/" in line and line.endswith((".png", ".jpg"))]
    return {path.name: path for path in paths if path.parent.name == "data"}
