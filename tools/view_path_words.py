#!/usr/bin/env python3
"""Writes a view's paths through arrays of design points in the one word of
a path, Path (kit/space.h), where they were written PointPath (the path
through all the points of an array or container) and PointRun (the path
through the points first..last of an array): in chapters/, tests/,
browser/ and hallor/, each call `.PointPath(` or `->PointPath(` and
`.PointRun(` or `->PointRun(` becomes `.Path(`.  The kit's own declarations
and definitions are written by hand.  Run from the repository's root;
running it again changes nothing.

    python3 tools/view_path_words.py
"""
import pathlib
import re

CALL = re.compile(r"(?<=\.|>)(?:PointPath|PointRun)\(")


def main():
    for folder in ["chapters", "tests", "browser", "hallor"]:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            text = path.read_text(encoding="utf-8")
            new = CALL.sub("Path(", text)
            if new != text:
                path.write_text(new, encoding="utf-8")


if __name__ == "__main__":
    main()
