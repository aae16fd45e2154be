"""Text and tables: how the cost of a byte changes from 1 MB to 16 MB. It would be 16 × for a quadratic operation."""

import subprocess

from topics.text import MEGABYTE, listing, table

LARGE = 16
AT_MOST = 3  # Sorting, and falling out of the processor's caches, cost this much.
TOO_QUICK_TO_TELL = 0.1  # Seconds on the large input.


def repeated(piece, start="", end=""):
    return lambda size: start + piece * (size // len(piece.encode())) + end


# What is in the file, how to make it, the job, and the operations. None means all that accept it.
INPUTS = [
    ("lines", listing, "Text", None),
    ("one line of markup", repeated('<b>colour</b> &amp;, “é” https://a.org/?utm_x=1&b a@b.org '), "Text", None),
    ("a table", table, "CSV", None),
    ("JSON", repeated('{"b":1.5,"a":"some text"},', "[", "{}]"), "Text",
     ["Format JSON", "Minify JSON", "Validate JSON", "JSON to CSV", "JSON to YAML"]),
    ("XML", repeated('<item id="1"><name>text</name></item>', "<all>", "</all>"), "Text", ["Pretty XML"]),
    ("URLs", repeated("https://example.org:8080/a%20b?q=1#top\n"), "Text", ["Parse URL"]),
    ("hex digits", repeated("4869"), "Text", ["Hex to text", "Find emails", "Decimal to hex"]),
    ("Base64", repeated("YWJj\n"), "Text", ["Base64 decode"]),
    ("escapes", repeated("%20&#65;"), "Text", ["URL decode", "Unescape HTML"]),
    ("unclosed tags", repeated("<script <!-- <style "), "Text", ["Strip HTML tags"]),
    ("one link", repeated("si=1&a=2&", "https://a.org/?"), "Text", ["Clean links", "Find links", "Parse URL"]),
    ("ASCII matches", repeated("colour\r\n"), "Text", ["Replace text", "Trim lines", "Join lines"]),
    ("one cell", repeated('""|\n', 'head\n"', '"'), "CSV", ["Trim cells", "Markdown table", "HTML table"]),
]


def timings(command):
    """Rows of a title, its seconds and its failure, if any."""
    printed = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    return [line.split("\t") for line in printed.splitlines()]


def seconds_by_operation(command, titles):
    """Each in a process of its own, so that none is handed memory that another has paid for."""
    return {title: float(timings([*command, title])[0][1]) for title in titles}


def measure(bench):
    program = bench.program("text")
    file = bench.folder / "input"
    for name, make, job, titles in INPUTS:
        command = [program, file, job]
        file.write_text(make(MEGABYTE))
        titles = titles or [title for title, _, failure in timings(command) if not failure]
        small = seconds_by_operation(command, titles)
        file.write_text(make(LARGE * MEGABYTE))
        large = seconds_by_operation(command, titles)

        growth = {title: large[title] / small[title] / LARGE for title in large}
        telling = [title for title in large if large[title] > TOO_QUICK_TO_TELL] or large
        worst, slowest = max(telling, key=growth.get), max(large, key=large.get)
        what = f"{name.capitalize()[0]}{name[1:]}: slowest of {len(large)} is “{slowest}”, {large[slowest]:.2f} s; steepest “{worst}”"
        bench.report(what, growth[worst], "×", AT_MOST)
