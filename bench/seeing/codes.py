"""Read barcodes on codes drawn here, with and without the blank space that a printed code keeps around it: alone,
turned on grey, small and on a photograph, against zbarimg and against the ZXing library alone on the same pictures.
Counted in codes read out of codes present; two equal codes count twice."""

import collections
import shutil
import subprocess

from harness import PARVALO
from seeing._sample_photos import sample_photos


def ean_check(digits):
    total = sum(int(digit) * (3 if index % 2 else 1) for index, digit in enumerate(digits))
    return digits + str(-total % 10)


def upc_check(digits):
    total = sum(int(digit) * (1 if index % 2 else 3) for index, digit in enumerate(digits))
    return digits + str(-total % 10)


# zint's number for the kind, the text drawn, and the text that a reader gives back.
KINDS = {
    "QR": (58, "Parvalo QR code", "Parvalo QR code"),
    "Data Matrix": (71, "Parvalo Data Matrix", "Parvalo Data Matrix"),
    "Long Data Matrix": (71, "Parvalo DM", "Parvalo DM"),
    "Aztec": (92, "Parvalo Aztec", "Parvalo Aztec"),
    "PDF417": (55, "Parvalo PDF417", "Parvalo PDF417"),
    "Code 128": (20, "PARVALO-128", "PARVALO-128"),
    "Code 39": (8, "PARVALO39", "PARVALO39"),
    "EAN-13": (13, "590123412345", ean_check("590123412345")),
    "UPC-A": (34, "03600029145", upc_check("03600029145")),
    "Interleaved 2 of 5": (3, "12345678", "12345678"),
}
# The longest rectangle that Data Matrix has, four times as long as high.
SHAPES = {"Data Matrix": ["--square"], "Long Data Matrix": ["--vers=26"]}


def draw(folder, kind, quiet, scale):
    number, text, _ = KINDS[kind]
    path = folder / f"{kind}-{'quiet' if quiet else 'bare'}-{scale}.png".replace(" ", "_")
    space = ["--quietzones"] if quiet else ["--noquietzones", "--notext", "--whitesp=0", "--vwhitesp=0"]
    subprocess.run(["zint", "-b", str(number), f"--scale={scale}", *space, *SHAPES.get(kind, []), "-d", text, "-o",
                    path], check=True, capture_output=True)
    return path


def convert(*arguments):
    subprocess.run(["convert", *map(str, arguments)], check=True, capture_output=True)


def pictures(folder, photo):
    """Each picture with the texts of the codes in it."""
    made = []
    for kind, (_, _, payload) in KINDS.items():
        quiet, bare, small = draw(folder, kind, True, 2), draw(folder, kind, False, 2), draw(folder, kind, False, 1)
        turned = folder / f"{bare.stem}-turned.png"
        convert(bare, "-background", "#777777", "-rotate", 12, turned)
        for code in (quiet, bare):
            on_photo = folder / f"{code.stem}-on-photo.png"
            convert(photo, "-resize", "1200x", code, "-geometry", "+500+260", "-composite", on_photo)
            made.append((on_photo, [payload]))
        twice = folder / f"{bare.stem}-twice.png"
        convert("-size", "1400x1000", "xc:white", bare, "-geometry", "+60+60", "-composite", bare, "-geometry",
                "+700+520", "-composite", twice)
        made += [(quiet, [payload]), (bare, [payload]), (small, [payload]), (turned, [payload]), (twice, [payload] * 2)]
    return made


def normal(text):
    # Readers give UPC-A with or without the leading zero of EAN-13.
    return text.lstrip("0") if text.isdigit() else text


def read_count(found, present):
    found = collections.Counter(map(normal, found))
    return sum((collections.Counter(map(normal, present)) & found).values())


def ours(bench, picture):
    shutil.rmtree(bench.out, ignore_errors=True)
    done = subprocess.run([PARVALO, "run", "Read QR & barcodes", picture, "--out", bench.out], env=bench.environment,
                          capture_output=True, text=True)
    texts = [line for path in bench.out.rglob("*.txt") for line in path.read_text().splitlines()]
    return texts, done.stdout + done.stderr


def lines(arguments):
    done = subprocess.run(arguments, capture_output=True, text=True)
    return done.stdout.splitlines() if done.returncode == 0 else []


def measure(bench):
    photo = sample_photos().get("coffee.png")
    if not photo or not shutil.which("zint") or not shutil.which("zbarimg"):
        print("skip codes: zint, zbar-tools or python3-skimage is not installed")
        return
    folder = bench.folder / "codes"
    folder.mkdir()
    zxing = bench.program("zxing")
    present = read = by_zbar = by_zxing = behind = extra = 0
    for picture, payloads in pictures(folder, photo):
        texts, _ = ours(bench, picture)
        counts = (read_count(texts, payloads), read_count(lines(["zbarimg", "-q", "--raw", picture]), payloads),
                  read_count(lines([zxing, picture]), payloads))
        present += len(payloads)
        read, by_zbar, by_zxing = read + counts[0], by_zbar + counts[1], by_zxing + counts[2]
        behind += max(0, max(counts[1:]) - counts[0])
        extra += len(texts) - counts[0]
        if counts[0] < len(payloads):
            print(f"     missed {picture.name}: ours {counts[0]}, zbarimg {counts[1]}, ZXing {counts[2]} "
                  f"of {len(payloads)}")

    timed = folder / "QR-bare-2-on-photo.png"
    bench.report("Time for a photo with a code on it", bench.workflow("Read QR & barcodes", [timed]).seconds, "s", 0.5)

    blank = folder / "no-code.png"
    convert(photo, blank)
    texts, said = ours(bench, blank)
    nothing = "No readable barcode found."
    print(f"     a photo without codes: {nothing if nothing in said and not texts else said.strip() or texts}")
    bench.report(f"Codes missed (read {read} of {present}; zbarimg {by_zbar}, ZXing alone {by_zxing})",
                 present - read, "codes", 0)
    bench.report("Codes missed that zbarimg or ZXing alone reads on the same picture", behind, "codes", 0)
    bench.report("Texts given that are no code there, or a code once too often", extra, "texts", 0)
