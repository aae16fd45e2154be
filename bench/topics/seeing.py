"""What the program sees, beside each engine alone on the same pictures: the text of pages, photographed pages
straightened, faces covered, subjects cut out and codes read. Every picture is made here, from our own material and
from the pages of manuals and the photographs that Debian's packages ship."""

import importlib
import pkgutil

import seeing


def measure(bench):
    for part in sorted(module.name for module in pkgutil.iter_modules(seeing.__path__)):
        if not part.startswith("_"):
            importlib.import_module(f"seeing.{part}").measure(bench)
