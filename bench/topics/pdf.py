"""Combining, rendering and redacting PDFs."""

import pathlib
import shutil
import subprocess

MANUAL = pathlib.Path("/usr/share/doc/libtasn1-doc/libtasn1.pdf")


def pages_of_manual(bench, name, ranges):
    path = bench.folder / name
    selection = [argument for pages in ranges for argument in (MANUAL, pages)]
    subprocess.run(["qpdf", "--empty", "--pages", *selection, "--", path], check=True)
    return path


def measure(bench):
    copies = [shutil.copy(MANUAL, bench.folder / f"copy{number}.pdf") for number in range(20)]
    qpdf = bench.time(["qpdf", "--empty", "--pages", *copies, "--", bench.out / "all.pdf"])
    bench.compare("Combine PDFs on 20 files of 36 pages", bench.workflow("Combine PDFs", copies), "qpdf", qpdf, 1.5)

    short = pages_of_manual(bench, "short.pdf", ["1-18"])
    long = pages_of_manual(bench, "long.pdf", ["1-18"] * 4)
    ours = bench.workflow("PDF to PNG", [short])
    pdftoppm = bench.time(["pdftoppm", "-png", "-scale-to", "2000", short, bench.out / "page"])
    bench.compare("PDF to PNG on 18 pages", ours, "pdftoppm", pdftoppm, 1)
    growth = bench.workflow("PDF to PNG", [long], repeats=1).megabytes / ours.megabytes
    bench.report("Peak memory for 72 pages against 18", growth, "×", 1.1)

    bench.save("Redact", "PDF", ("Redact text", 1200, "structure"))
    growth = bench.workflow("Redact", [long]).seconds / bench.workflow("Redact", [short]).seconds
    bench.report("Redaction time for 72 pages against 18", growth, "×", 4.4)
