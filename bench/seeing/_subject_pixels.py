"""Compares cut-out photos with the subject network's own likelihoods. Run by Debian's interpreter, which has Debian's
NumPy and OpenCV: python3 _subject_pixels.py MODEL PHOTO CUTOUT [PHOTO CUTOUT …]. Prints one JSON object a photo."""

import json
import sys

import cv2
import numpy

SIDE = 320
SOLID = 0.85
OPAQUE = 128
FAINT = 26
# The subject's soft rim lies within this share of the longer side from its solid part; past it is background.
MARGIN = 0.03


def likelihoods(network, photo):
    colours = cv2.resize(photo, (SIDE, SIDE), interpolation=cv2.INTER_AREA)[:, :, ::-1].astype(numpy.float32) / 255
    mean = numpy.array([0.485, 0.456, 0.406], numpy.float32)
    deviation = numpy.array([0.229, 0.224, 0.225], numpy.float32)
    network.setInput(cv2.dnn.blobFromImage((colours - mean) / deviation))
    return network.forward("1959").reshape(SIDE, SIDE)


def figures(network, photo_path, cutout_path):
    photo = cv2.imread(photo_path, cv2.IMREAD_COLOR)
    cutout = cv2.imread(cutout_path, cv2.IMREAD_UNCHANGED)
    height, width = photo.shape[:2]
    has_alpha = cutout is not None and cutout.shape[2] == 4
    alpha = cutout[:, :, 3] if has_alpha else numpy.zeros((height, width), numpy.uint8)
    solid = cv2.resize((likelihoods(network, photo) > SOLID).astype(numpy.uint8), (width, height),
                       interpolation=cv2.INTER_NEAREST)
    distance = cv2.distanceTransform((1 - solid).astype(numpy.uint8), cv2.DIST_L2, 5)
    background = distance > MARGIN * max(width, height)
    return {
        "subject kept": float((alpha[solid == 1] >= OPAQUE).mean()),
        "background opaque": float((alpha[background] >= OPAQUE).mean()),
        "background faint": float(((alpha[background] >= FAINT) & (alpha[background] < OPAQUE)).mean()),
    }


def main():
    network = cv2.dnn.readNet(sys.argv[1])
    pairs = sys.argv[2:]
    for photo, cutout in zip(pairs[::2], pairs[1::2]):
        print(json.dumps(figures(network, photo, cutout)))


if __name__ == "__main__":
    main()
