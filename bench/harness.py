"""Times the built program beside its peers. Started by bench/run."""

import dataclasses
import importlib
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time
import uuid

ROOT = pathlib.Path(__file__).resolve().parent.parent
PARVALO = ROOT / "build/bin/parvalo"


@dataclasses.dataclass
class Usage:
    seconds: float
    megabytes: float
    processor_seconds: float = 0  # User and system time of all its threads.

    def __str__(self):
        return f"{self.seconds:.3f} s, {self.megabytes:.0f} MB"


class Bench:
    """What a topic works with. Inputs go in `folder`; `out` is emptied before every timed run."""

    def __init__(self, folder):
        self.folder = folder
        self.out = folder / "out"
        self.environment = {**os.environ, "XDG_CONFIG_HOME": str(folder / "config"), "LC_ALL": "C.UTF-8"}

    def time(self, command, repeats=3, given=None):
        """The best of several runs of an argument list, or of a shell line, with `given` text on standard input."""
        arguments = ["bash", "-c", command] if isinstance(command, str) else command
        return min((self._time_once(arguments, given) for _ in range(repeats)), key=lambda usage: usage.seconds)

    def workflow(self, title, files, repeats=3):
        """Times a ready-made workflow, or one that `save` has stored."""
        return self.time([PARVALO, "run", title, *files, "--out", self.out], repeats)

    def save(self, title, job, *steps):
        """Stores one workflow in place of those stored before. A step is (operation, number, text)."""
        pipeline = [{"id": str(uuid.uuid4()), "op": op, "number": number, "value": text} for op, number, text in steps]
        recipe = {"version": 2, "id": str(uuid.uuid4()), "title": title, "job": job, "pipeline": pipeline}
        settings = self.folder / "config/parvalo/settings.json"
        settings.parent.mkdir(parents=True, exist_ok=True)
        settings.write_text(json.dumps({"recipes.v2": {"data": json.dumps([recipe])}}))

    def program(self, name):
        """Builds programs/<name>.cpp and returns its path."""
        subprocess.run([ROOT / "scripts/build", f"bench_{name}"], check=True, stdout=subprocess.DEVNULL)
        return ROOT / f"build/bin/bench_{name}"

    def compare(self, what, ours, peer_name, peer, at_most):
        ratio = ours.seconds / peer.seconds
        self.report(f"{what}: {ours} against {peer_name}: {peer}", ratio, "×", at_most)

    def report(self, what, value, unit, at_most):
        verdict = "ok  " if value <= at_most else "MISS"
        print(f"{verdict} {what}: {value:.2f} {unit} (target {at_most} {unit})", flush=True)

    def _time_once(self, arguments, given=None):
        shutil.rmtree(self.out, ignore_errors=True)
        self.out.mkdir()
        peak = self.folder / "peak"
        started = time.perf_counter()
        done = subprocess.run(["/usr/bin/time", "-f", "%M %U %S", "-o", peak, *arguments], cwd=self.folder,
                              env=self.environment, input=given, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                              text=True)
        seconds = time.perf_counter() - started
        if done.returncode != 0:
            raise RuntimeError(f"{arguments[:3]} failed: {done.stderr}")
        kilobytes, user, system = peak.read_text().split()[-3:]
        return Usage(seconds, int(kilobytes) / 1024, float(user) + float(system))


def main():
    for topic in sys.argv[1:] or sorted(path.stem for path in (ROOT / "bench/topics").glob("*.py")):
        print(f"\n{topic}", flush=True)
        with tempfile.TemporaryDirectory(prefix="parvalo-bench-") as folder:
            importlib.import_module(f"topics.{topic}").measure(Bench(pathlib.Path(folder)))


if __name__ == "__main__":
    main()
