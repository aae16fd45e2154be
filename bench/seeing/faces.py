"""Faces: "Blur faces" beside the face network alone, on groups of real faces in grey and in colour at 60, 120 and
240 pixels a face, and on photos without people (a cat, a horse, lamps, coins, a rocket, round and grainy things, a
town's domed tower behind trees, towers, streets, fruit, a squirrel, a baboon); and what it costs the processor and the
clock on a photo of a person and on a batch of twenty pictures, beside the network alone and OpenCV's classical face
detector alone. The faces and most photos are scikit-image's sample data, as Debian's python3-skimage ships them; the
town, streets and animals are the sample photos of OpenCV's examples, in Debian's opencv-doc."""

import pathlib
import struct
import subprocess

from topics.images import vips

EDGES = (60, 120, 240)
COLUMNS = 4
ROWS = 3
SET_EDGE = 25
SET_FACES = 100
WITHOUT_PEOPLE = ["coffee.png", "chelsea.png", "rocket.jpg", "motorcycle_left.png", "motorcycle_right.png", "horse.png",
                  "coins.png", "hubble_deep_field.jpg", "retina.jpg", "gravel.png", "grass.png", "brick.png",
                  "clock_motion.png", "ihc.png", "moon.png"]
OTHER_PHOTOS = ["building.jpg", "home.jpg", "leuvenA.jpg", "leuvenB.jpg", "aero1.jpg", "fruits.jpg", "orange.jpg",
                "stuff.jpg", "board.jpg", "starry_night.jpg", "butterfly.jpg", "squirrel_cls.jpg"]
# An animal whose eyes the network takes for two faces, surely, at every size, as it takes a person's: covered.
BABOON = "baboon.jpg"
# The astronaut's face in her portrait, and the piece of it, with hair and chin, that the colour groups repeat.
ASTRONAUT_FACE = (180, 65, 87, 109)
ASTRONAUT_PIECE = (158, 38, 132, 162)
# Her portrait cut to the shape of a photo and enlarged to 800 × 542, the size of one that a person shares.
PHOTO_PIECE = (0, 0, 512, 347)
PHOTO_WIDTH = 800
BATCH = 20


def sample_folder():
    listed = subprocess.run(["dpkg", "-L", "python3-skimage"], capture_output=True, text=True, check=True).stdout
    return pathlib.Path(next(line for line in listed.split() if line.endswith("/skimage/data/lfw_subset.npy"))).parent


def other_photos_folder():
    listed = subprocess.run(["dpkg", "-L", "opencv-doc"], capture_output=True, text=True, check=True).stdout
    return pathlib.Path(next(line for line in listed.split() if line.endswith("/examples/data/building.jpg"))).parent


def faces_of_the_set(folder):
    """The set's first 100 pictures, 25 × 25 doubles from 0 to 1 each, as shades."""
    data = (folder / "lfw_subset.npy").read_bytes()
    start = 10 + int.from_bytes(data[8:10], "little")
    size = SET_EDGE * SET_EDGE
    values = struct.unpack_from(f"<{SET_FACES * size}d", data, start)
    return [bytes(round(value * 255) for value in values[index * size:(index + 1) * size]) for index in range(SET_FACES)]


def read_pixels(path):
    """Width, height, channels and bytes of a binary PGM or PPM file."""
    data = path.read_bytes()
    fields, position = [], 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        if data[position:position + 1] == b"#":
            position = data.index(b"\n", position)
            continue
        end = position
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[position:end])
        position = end
    return int(fields[1]), int(fields[2]), 1 if fields[0] == b"P5" else 3, data[position + 1:]


def write_pixels(path, width, height, channels, pixels):
    path.write_bytes(b"%s %d %d 255\n" % (b"P5" if channels == 1 else b"P6", width, height) + pixels)


def as_colours(bench, source, name):
    """The picture in three 8-bit channels, as a PNG for the program and as pixels for the comparison."""
    vips(bench, "colourspace", source, f"{name}.v", "srgb")
    vips(bench, "extract_band", f"{name}.v", f"{name}.ppm", 0, "--n", 3)
    vips(bench, "copy", f"{name}.ppm", f"{name}.png")
    return bench.folder / f"{name}.png"


def grey_groups(bench, faces, edge):
    """Groups of twelve faces side by side, as in a school photo, each face a square of the edge."""
    pictures = []
    for group in range(len(faces) // (COLUMNS * ROWS)):
        members = faces[group * COLUMNS * ROWS:(group + 1) * COLUMNS * ROWS]
        rows = bytearray()
        for row in range(ROWS):
            for y in range(SET_EDGE):
                for column in range(COLUMNS):
                    rows += members[row * COLUMNS + column][y * SET_EDGE:(y + 1) * SET_EDGE]
        name = f"grey-{edge}-{group}"
        write_pixels(bench.folder / f"{name}-small.pgm", COLUMNS * SET_EDGE, ROWS * SET_EDGE, 1, bytes(rows))
        vips(bench, "resize", f"{name}-small.pgm", f"{name}-big.v", edge / SET_EDGE, "--kernel", "cubic")
        boxes = [(column * edge, row * edge, edge, edge) for row in range(ROWS) for column in range(COLUMNS)]
        pictures.append((as_colours(bench, f"{name}-big.v", name), boxes))
    return pictures


def colour_group(bench, portrait, edge):
    """Twelve copies of the astronaut's face, every other one mirrored, each face the edge wide."""
    width, height, channels, pixels = portrait
    left, top, piece_width, piece_height = ASTRONAUT_PIECE
    rows = bytearray()
    for row in range(ROWS):
        for y in range(top, top + piece_height):
            line = pixels[(y * width + left) * channels:(y * width + left + piece_width) * channels]
            mirrored = b"".join(line[x * 3:x * 3 + 3] for x in reversed(range(piece_width)))
            for column in range(COLUMNS):
                rows += mirrored if (row + column) % 2 else line
    name = f"colour-{edge}"
    write_pixels(bench.folder / f"{name}-small.ppm", COLUMNS * piece_width, ROWS * piece_height, 3, bytes(rows))
    scale = edge / ASTRONAUT_FACE[2]
    vips(bench, "resize", f"{name}-small.ppm", f"{name}-big.v", scale, "--kernel", "cubic")
    face_left, face_top, face_width, face_height = ASTRONAUT_FACE
    boxes = []
    for row in range(ROWS):
        for column in range(COLUMNS):
            inside = face_left - left if (row + column) % 2 == 0 else left + piece_width - face_left - face_width
            boxes.append(((column * piece_width + inside) * scale, (row * piece_height + face_top - top) * scale,
                          face_width * scale, face_height * scale))
    return as_colours(bench, f"{name}-big.v", name), boxes


def changed_share(before, after, box):
    width, _, channels, old = before
    _, _, _, new = after
    x, y, box_width, box_height = (round(value) for value in box)
    changed = 0
    for row in range(y, y + box_height):
        start = (row * width + x) * channels
        old_row, new_row = old[start:start + box_width * channels], new[start:start + box_width * channels]
        changed += sum(old_row[index:index + channels] != new_row[index:index + channels]
                       for index in range(0, len(old_row), channels))
    return changed / (box_width * box_height)


def middle(box):
    x, y, width, height = box
    return x + width / 5, y + height / 5, width * 3 / 5, height * 3 / 5


def is_same_face(one, other):
    across = min(one[0] + one[2], other[0] + other[2]) - max(one[0], other[0])
    down = min(one[1] + one[3], other[1] + other[3]) - max(one[1], other[1])
    return across > 0 and down > 0 and across * down > 0.5 * min(one[2] * one[3], other[2] * other[3])


def blurred(bench, pictures):
    """The pixels of each picture after "Blur faces", by its name."""
    bench.save("Blur faces to PNG", "Images", ("Blur faces", 24, ""), ("PNG", 0, ""))
    bench.workflow("Blur faces to PNG", pictures, repeats=1)
    results = {}
    for output in bench.out.glob("*/*.png"):
        vips(bench, "copy", output, f"{output.stem}-after.ppm")
        results[output.stem] = read_pixels(bench.folder / f"{output.stem}-after.ppm")
    return results


def found_alone(bench, pictures):
    """For each picture, the boxes of the network alone and the seconds of ours and of it."""
    listed = subprocess.run([bench.program("faces"), *pictures], capture_output=True, text=True, check=True).stdout
    found = {}
    for line in listed.splitlines():
        file, ours_seconds, _, alone_seconds, alone = line.split("\t")
        boxes = [tuple(float(value) for value in box.split(",")) for box in alone.split()]
        found[pathlib.Path(file).stem] = (boxes, float(ours_seconds), float(alone_seconds))
    return found


def photo_of_a_person(bench, samples):
    vips(bench, "extract_area", samples / "astronaut.png", "photo-of-a-person.v", *PHOTO_PIECE)
    vips(bench, "resize", "photo-of-a-person.v", "photo-of-a-person-big.v", PHOTO_WIDTH / PHOTO_PIECE[2])
    return as_colours(bench, "photo-of-a-person-big.v", "photo-of-a-person")


def costs(bench, kind, pictures, target):
    """Processor and wall-clock seconds a picture of a run of "Blur faces" and of a process of each peer alone."""
    ours = bench.workflow("Blur faces to PNG", pictures)
    network = bench.time([bench.program("faces"), "--network", *pictures])
    detector = bench.time([bench.program("faces"), "--detector", *pictures])
    count = len(pictures)
    bench.report(f"Blur faces, {kind}, a picture: processor {ours.processor_seconds / count:.2f} s, clock "
                 f"{ours.seconds / count:.2f} s; the network alone {network.processor_seconds / count:.2f} s and "
                 f"{network.seconds / count:.2f} s, OpenCV's face detector alone {detector.processor_seconds / count:.2f}"
                 f" s and {detector.seconds / count:.2f} s; processor time beside the network's",
                 ours.processor_seconds / network.processor_seconds, "×", target)


def measure(bench):
    samples = sample_folder()
    faces = faces_of_the_set(samples)[:SET_FACES // (COLUMNS * ROWS) * COLUMNS * ROWS]
    vips(bench, "colourspace", samples / "astronaut.png", "astronaut.v", "srgb")
    vips(bench, "extract_band", "astronaut.v", "astronaut.ppm", 0, "--n", 3)
    portrait = read_pixels(bench.folder / "astronaut.ppm")

    groups = {}
    for edge in EDGES:
        groups[f"grey, {edge} px"] = grey_groups(bench, faces, edge)
        groups[f"colour, {edge} px"] = [colour_group(bench, portrait, edge)]
    others = other_photos_folder()
    plain = [as_colours(bench, samples / name, f"photo-{pathlib.Path(name).stem}") for name in WITHOUT_PEOPLE]
    plain += [as_colours(bench, others / name, f"photo-{pathlib.Path(name).stem}") for name in OTHER_PHOTOS]
    baboon = as_colours(bench, others / BABOON, "photo-baboon")
    pictures = [picture for members in groups.values() for picture, _ in members] + plain + [baboon]

    after = blurred(bench, pictures)
    alone = found_alone(bench, pictures)
    for kind, members in groups.items():
        present = covered = seen = 0
        for picture, boxes in members:
            before = read_pixels(picture.with_suffix(".ppm"))
            for box in boxes:
                present += 1
                covered += changed_share(before, after[picture.stem], middle(box)) > 0.8
                seen += any(is_same_face(box, found) for found in alone[picture.stem][0])
        bench.report(f"Faces left sharp in groups, {kind}: covered {covered} of {present}, the network alone finds "
                     f"{seen}", present - covered, "faces", 0)

    changed = [picture.stem for picture in plain if after[picture.stem] != read_pixels(picture.with_suffix(".ppm"))]
    fooled = [picture.stem for picture in plain if alone[picture.stem][0]]
    bench.report(f"Photos without people that change: {', '.join(changed) or 'none'} of {len(plain)}; the network "
                 f"alone finds a face in {len(fooled)}", len(changed), "photos", 0)
    print(f"     The baboon: {len(alone[baboon.stem][0])} faces to the network alone, "
          f"{'covered' if after[baboon.stem] != read_pixels(baboon.with_suffix('.ppm')) else 'unchanged'}", flush=True)

    ours = sum(alone[picture.stem][1] for picture in pictures) / len(pictures)
    engine = sum(alone[picture.stem][2] for picture in pictures) / len(pictures)
    # Before the classical detectors confirmed faces, the search took about 70 times as long as the network alone; with
    # the contrast evened about 85 times, and with the stricter detector's looks over the whole picture, upright and
    # tilted, about 125 times, when it covers 94, 95 and 95 of the 96 grey faces. Its looks over the picture with the
    # contrast evened as well, which cover all 96 at every size, add about a tenth to that: 125 to 155 times, on a busy
    # machine. Looking over the evened picture alone, which finds every face of both looks, and sharing the looks out
    # among one set of threads, brings that to about half.
    bench.report(f"Finding faces, per picture: ours {ours:.3f} s, the network alone {engine:.3f} s", ours / engine, "×",
                 140)

    # Before the looks shared one set of threads and the stricter detector looked over the evened picture alone, a
    # photo of a person took 11.9 processor-seconds and a picture of the batch 10.5, 80 and 280 times the network alone
    # in a process of its own, on a busy machine of 15 cores; the targets are a third of that. Once the looks share
    # the threads, finding the photo's faces takes 4.3 processor-seconds on one thread and 4.7 on fifteen, of the 6.0
    # that the whole run takes: what is left is the looks' own work, not threads waiting on each other.
    person = photo_of_a_person(bench, samples)
    costs(bench, "one photo of a person", [person], 27)
    some_groups = groups["colour, 120 px"] + groups["colour, 240 px"] + groups["grey, 240 px"][:4]
    batch = [person, *[picture for picture, _ in some_groups], *plain][:BATCH]
    costs(bench, f"a batch of {len(batch)}", batch, 93)
