"""Checksums."""

import os


def measure(bench):
    chunk = os.urandom(1 << 20)
    small, large = bench.folder / "small.bin", bench.folder / "large.bin"
    small.write_bytes(chunk * 8)
    with large.open("wb") as file:
        for _ in range(512):
            file.write(chunk)

    ours = bench.workflow("File checksums", [large])
    bench.compare("File checksums on 512 MB", ours, "openssl dgst", bench.time(["openssl", "dgst", large]), 1.25)
    growth = ours.megabytes / bench.workflow("File checksums", [small]).megabytes
    bench.report("Peak memory for 512 MB against 8 MB", growth, "×", 1.1)
