"""The parts of the "seeing" topic: each module has a function `measure(bench)`; names starting with _ are shared."""
