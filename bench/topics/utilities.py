"""The developer utilities with large inputs."""

import subprocess


def measure(bench):
    program = bench.program("utilities")
    large = bench.folder / "large"
    with large.open("wb") as file:
        file.truncate(2 * 2**30)
    bench.compare("Four digests of 2 GB", bench.time([program, large], 1),
                  "md5sum alone", bench.time(["md5sum", large], 1), 2)

    environment = {**bench.environment, "QT_QPA_PLATFORM": "offscreen"}
    lines = subprocess.run([program], env=environment, check=True, capture_output=True, text=True).stdout
    for what, stall in (line.split("\t") for line in lines.splitlines()):
        bench.report(f"{what}, the longest stall", float(stall), "ms", 100)
