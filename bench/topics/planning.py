"""Planning, which runs on every keystroke."""

import subprocess


def measure(bench):
    lines = subprocess.run([bench.program("planning")], check=True, capture_output=True, text=True).stdout
    for name, ours, literal in (line.split("\t") for line in lines.splitlines()):
        ours, literal = float(ours), float(literal)
        peer = f"{ours / literal:.2f} × trying every rule on every window ({literal:.1f} ms)"
        bench.report(f"200 characters, {name}, {peer}", ours, "ms", 16)
