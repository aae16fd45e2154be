"""Text and tables: two everyday workflows beside their peers."""

import random

from harness import PARVALO

MEGABYTE = 1_000_000
WORDS = "the colour of Paris café naïve report 2024 invoice order blue widget north lamp Zürich delta".split()


def phrase(chance, words):
    return " ".join(chance.choices(WORDS, k=words))


def untidy_lines(size, line, blank):
    """About `size` bytes of lines, of which some are repeats, some padded and some blank."""
    chance = random.Random(1)
    lines = []
    while size > 0:
        kind = chance.random()
        if kind < 0.15 and lines:
            text = chance.choice(lines)
        elif kind < 0.2:
            text = blank
        else:
            text = line(chance) + chance.choice(["\n", "\n", "  \n"])
        lines.append(text)
        size -= len(text.encode())
    return "".join(lines)


def table(size):
    def row(chance):
        number = chance.randrange(10**7)
        return f'{chance.choice(WORDS)},{number}, {phrase(chance, 2)} ,u{number}@example.org,"{phrase(chance, 2)}, ltd",9.5'

    return "Kind,Id,Name,Email,Company,Price\n" + untidy_lines(size, row, ",,,,,\n")


def listing(size):
    return untidy_lines(size, lambda chance: f"{phrase(chance, 4)} {chance.randrange(10**6)}", " \n")


def measure(bench):
    csv, text = bench.folder / "table.csv", bench.folder / "list.txt"
    csv.write_text(table(14 * MEGABYTE))
    text.write_text(listing(14 * MEGABYTE))
    contests = [
        ("Clean a CSV", csv, "Miller", 1.0,
         "mlr --csv clean-whitespace then skip-trivial-records then uniq -a table.csv > out/table.csv"),
        ("Tidy a list", text, "sed | sort -u", 1.5,
         r"sed -E 's/^[ \t]+//; s/[ \t]+$//; /^$/d' list.txt | sort -u > out/list.txt"),
    ]
    for title, file, peer, at_most, command in contests:
        ours = bench.workflow(title, [file])
        bench.compare(f"{title} on 14 MB", ours, peer, bench.time(command), at_most)
        bench.report(f"{title}, peak memory", ours.megabytes, "MB", 400)

    # A step's expression that backtracks without end fails the run once a line takes the tester's second.
    runaway = bench.folder / "runaway.txt"
    runaway.write_text("a" * 40 + "!\n")
    bench.save("Runaway filter", "Text", ("Regex filter", 0, "(a+)+$"))
    failing = bench.time(f"! '{PARVALO}' run 'Runaway filter' runaway.txt --out out 2> /dev/null", repeats=1)
    bench.report("A runaway expression fails its run after", failing.seconds, "s", 1.5)

    # Lines that each stay under the tester's second fail the run once the step's matching on the file takes 30.
    lines = bench.folder / "runaway-lines.txt"
    lines.write_text(("a" * 21 + "!\n") * 3000)
    failing = bench.time(f"! '{PARVALO}' run 'Runaway filter' runaway-lines.txt --out out 2> /dev/null", repeats=1)
    bench.report("3,000 slow lines under a runaway expression fail their run after", failing.seconds, "s", 31)

    # Splitting reads the file as it writes the parts, so its memory follows one part rather than the file.
    large = bench.folder / "large.csv"
    header, body = csv.read_text().split("\n", 1)
    large.write_text(header + "\n" + body * 16)
    split = "Split CSV into parts"
    growth = bench.workflow(split, [large], 1).megabytes / bench.workflow(split, [csv]).megabytes
    bench.report("Split CSV into parts, peak memory for 224 MB against 14 MB", growth, "×", 1.1)

    # Splitting by a column writes the rows as they are read: memory follows what waits to be written, not the file.
    by_column = "Split CSV by column"
    ours = bench.workflow(by_column, [large], 1)
    bench.report("Split CSV by column, peak memory for 224 MB against 14 MB",
                 ours.megabytes / bench.workflow(by_column, [csv]).megabytes, "×", 1.5)
    awk = bench.time("mkdir -p out/awk && awk -F, '{ print > (\"out/awk/\" $1 \".csv\") }' large.csv", 1)
    bench.compare("Split CSV by column on 224 MB", ours, "awk", awk, 6)
