#!/usr/bin/env python3
"""Converts a construction's parallel coordinate arrays to one table of
points in space and its drawings to views (kit/space.h).

    python3 tools/point_tables.py chapters/ch02/*.cpp chapters/ch02/*.h

Then build: what the compiler reports in the converted files (a device
word of a Drawing is out of a view's reach) is the work left for hands,
each place named by file and line.

In each file:
  CheckedArray<double, N> X{}, Y{}, Z{};   ->  PointTable<N> P;
  const Drawing d(DesignUnits, X, Y);      ->  const View d(DesignUnits, P, Projection::Plan);
  X[i], Y[i], Z[i]                         ->  P[i].x, P[i].y, P[i].z
  const Drawing&                           ->  const View&
  in a header: extern CheckedArray<double, N> X, Y, Z;  ->  extern PointTable<N> P;
               class Drawing;              ->  class View;
  the free routines called on one view's device points, where the view is
  named in the call:
  PathTo(v.At(e))                          ->  v.PathTo(e)
  LabelBar(v.At(e), ...)                   ->  v.LabelBar(e, ...)
  Tick(v.At(e), ...)                       ->  v.Tick(e, ...)
  Line(v.At(a), v.At(b))                   ->  v.Line(a, b)   (also with a pen first)
  Line(v.At(i), w.At(i))                   ->  TwoViewLink(v, w, i)
  Dot(v.At(e)), RedDot(v.At(e))            ->  v.Dot(e), v.RedDot(e)
  Dots([pen, brush, ]{v.At(a), v.At(b)})   ->  v.Dots([pen, brush, ]{a, b})
  Path([pen, ]{v.At(a), v.At(b), ...})     ->  v.Path([pen, ]{a, b, ...})
  Labels(h, [face, ]style, {LabelNear(v.At(e), dx, dy, "t"), ...})
                                           ->  v.Labels(h, face, style, {{e, dx, dy, "t"}, ...})

The arrays of a declaration name x, y and (a third) z in order.  A file
with a name P of its own gets a table named Points (its header's extern
must then be renamed by hand).  A name given two coordinates by two
declarations of the file, an array with initial values or taken by
pointer, a table already there, or a declaration outside the forms above
is reported and the file left for hands (exit status 1); a file is
rewritten only when every declaration in it converted.
"""
import re
import sys

DECL = re.compile(r"^(?P<indent>[ \t]*)CheckedArray<double, (?P<n>[\w:]+)> (?P<names>\w+(?:\{\})?(?:, \w+(?:\{\})?)*);[ \t]*$",
                  re.M)
DRAWING = re.compile(r"\b(?:const )?Drawing (?P<name>\w+)\((?P<units>DesignUnits|CentredMarks), "
                     r"(?P<ns>(?:\w+::)*)(?P<a>\w+), (?P=ns)(?P<b>\w+)\)")


def matching(text, open_at):
    """The index of the parenthesis or bracket closing the one at open_at."""
    pairs = {"(": ")", "[": "]", "{": "}"}
    stack = []
    i = open_at
    while i < len(text):
        c = text[i]
        if c == '"':
            i = text.index('"', i + 1)
            while text[i - 1] == "\\":
                i = text.index('"', i + 1)
        elif c in pairs:
            stack.append(pairs[c])
        elif c in ")]}":
            if not stack or stack.pop() != c:
                return -1
            if not stack:
                return i
        i += 1
    return -1


def replace_indexing(text, name, coord, table="P"):
    out, i = [], 0
    pattern = re.compile(r"(?<![\w.>])" + re.escape(name) + r"\[")
    while True:
        m = pattern.search(text, i)
        if not m:
            out.append(text[i:])
            return "".join(out)
        close = matching(text, m.end() - 1)
        if close < 0:
            raise ValueError(f"unmatched [ after {name}")
        out.append(text[i:m.start()])
        out.append(table + "[" + text[m.end():close] + "]." + coord)
        i = close + 1


def free_calls_to_view(text):
    """PathTo(v.At(e)), LabelBar(v.At(e), ...), Tick(v.At(e), ...) and
    Line([pen, ]v.At(a), v.At(b)) as the view's own words."""
    word = re.compile(r"(?<![\w.:>])(PathTo|LabelBar|Tick|Line|Dot|RedDot|Dots|Path|Labels)\(")
    out, i = [], 0
    while True:
        m = word.search(text, i)
        if not m:
            out.append(text[i:])
            return "".join(out)
        close = matching(text, m.end() - 1)
        args = text[m.end():close] if close > 0 else ""
        new = convert_call(m.group(1), args)
        if new is None:
            out.append(text[i:m.end()])
            i = m.end()
            continue
        out.append(text[i:m.start()] + new)
        i = close + 1


def split_args(args):
    parts, depth, start = [], 0, 0
    for k, c in enumerate(args):
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "," and depth == 0:
            parts.append(args[start:k].strip())
            start = k + 1
    parts.append(args[start:].strip())
    return parts


AT = re.compile(r"^(\w+(?:::\w+)*)\.At\((.*)\)$", re.S)


def entry_of(arg):
    m = AT.match(arg)
    if not m or matching(arg, arg.index("(")) != len(arg) - 1:
        return None
    return m.group(1), m.group(2)


def entries_of(brace):
    """The view and the entries of a list {v.At(a), v.At(b), ...} of one view."""
    if not (brace.startswith("{") and brace.endswith("}")):
        return None
    items = [entry_of(a) for a in split_args(brace[1:-1])]
    if not items or None in items or len({v for v, _ in items}) != 1:
        return None
    return items[0][0], [e for _, e in items]


LABEL_NEAR = re.compile(r"^LabelNear\((.*)\)$", re.S)


def labels_of(brace):
    """The view and the table labels of {LabelNear(v.At(e), dx, dy, text), ...}."""
    if not (brace.startswith("{") and brace.endswith("}")):
        return None
    view, labels = None, []
    for item in split_args(brace[1:-1]):
        m = LABEL_NEAR.match(item)
        if not m or matching(item, item.index("(")) != len(item) - 1:
            return None
        parts = split_args(m.group(1))
        e = entry_of(parts[0])
        if not e or len(parts) != 4 or (view and e[0] != view):
            return None
        view = e[0]
        labels.append("{" + ", ".join([e[1]] + parts[1:]) + "}")
    return (view, labels) if view else None


def convert_call(word, args):
    parts = split_args(args)
    if word in ("Dot", "RedDot"):
        e = entry_of(parts[0])
        if not e or len(parts) > 2:
            return None
        return f"{e[0]}.{word}(" + ", ".join([e[1]] + parts[1:]) + ")"
    if word in ("Dots", "Path"):
        # Dots([pen, brush, ]{...}[, r]), Path([pen, ]{...}).
        at = next((k for k, a in enumerate(parts) if a.startswith("{")), None)
        if at is None or at not in ((0, 2) if word == "Dots" else (0, 1)):
            return None
        found = entries_of(parts[at])
        if not found:
            return None
        view, entries = found
        return f"{view}.{word}(" + ", ".join(parts[:at] + ["{" + ", ".join(entries) + "}"] + parts[at + 1:]) + ")"
    if word == "Labels":
        # Labels(h, [face, ]style, {LabelNear(v.At(e), dx, dy, text), ...}).
        if len(parts) not in (3, 4):
            return None
        found = labels_of(parts[-1])
        if not found:
            return None
        view, labels = found
        head = parts[:-1] if len(parts) == 4 else [parts[0], "Times", parts[1]]
        return f"{view}.Labels(" + ", ".join(head + ["{" + ", ".join(labels) + "}"]) + ")"
    if word in ("PathTo", "LabelBar", "Tick"):
        e = entry_of(parts[0])
        if not e:
            return None
        return f"{e[0]}.{word}(" + ", ".join([e[1]] + parts[1:]) + ")"
    if word == "Line" and len(parts) in (2, 3):
        a, b = entry_of(parts[-2]), entry_of(parts[-1])
        if not a or not b:
            return None
        if a[0] == b[0]:
            return f"{a[0]}.Line(" + ", ".join(parts[:-2] + [a[1], b[1]]) + ")"
        if a[1] == b[1] and re.fullmatch(r"\w+", a[1]):
            # One entry in two views: its link line.
            return "TwoViewLink(" + ", ".join(parts[:-2] + [a[0], b[0], a[1]]) + ")"
        return None
    return None


EXTERN = re.compile(r"^(?P<indent>[ \t]*)extern CheckedArray<double, (?P<n>[\w:]+)> (?P<names>\w+(?:, \w+)*);[ \t]*$", re.M)


def convert_header(path):
    """A chapter's header: its extern coordinate arrays as one table, and
    the drawings its routines take as views."""
    text = original = open(path, encoding="utf-8").read()
    text = EXTERN.sub(lambda m: f"{m.group('indent')}extern PointTable<{m.group('n')}> P;", text)
    text = text.replace("class Drawing;", "class View;").replace("const Drawing&", "const View&")
    if text != original:
        if '#include "kit/space.h"' not in text and "class View;" not in text:
            text = re.sub(r'(#include "kit/(?:kit|drawing)\.h"\n)', r'\1#include "kit/space.h"\n', text, count=1)
        open(path, "w", encoding="utf-8").write(text)
    return True


def convert(path):
    if path.endswith(".h"):
        return convert_header(path)
    text = original = open(path, encoding="utf-8").read()
    problems = []
    coords = {}
    code = re.sub(r'//[^\n]*|"(?:[^"\\\n]|\\.)*"', "", text)
    table = "P"
    if re.search(r"(?<![\w.])P\b(?!\[)", code):
        table = "Points"
    if re.search(r"\bPoints\b", code) and table == "Points" or "PointTable" in code:
        problems.append("the names P and Points, or a table, are there already")
    for m in DECL.finditer(text):
        names = [n.replace("{}", "") for n in m.group("names").split(", ")]
        if len(names) not in (2, 3):
            problems.append(f"{len(names)} arrays: {m.group(0).strip()}")
            continue
        for name, coord in zip(names, "xyz"):
            if coords.setdefault(name, coord) != coord:
                problems.append(f"{name} is {coords[name]} and {coord}")
    if re.search(r"CheckedArray<double, [\w:]+> [^;]*\{[^}]", text) or re.search(r"CheckedArray<double, [\w:]+>\*", text):
        problems.append("an array with initial values or taken by pointer")
    if len(DECL.findall(text)) != len(re.findall(r"CheckedArray<double", text)):
        problems.append("a declaration of another form")
    if problems:
        for p in problems:
            print(f"{path}: {p}", file=sys.stderr)
        return False

    text = DECL.sub(lambda m: f"{m.group('indent')}PointTable<{m.group('n')}> {table};", text)

    def view(m):
        pair = coords.get(m.group("a")) + coords.get(m.group("b"))
        seen = {"xy": "Plan", "xz": "Front", "yz": "Profile"}[pair]
        ns = m.groupdict().get("ns") or ""
        return f"const View {m.group('name')}({m.group('units')}, {ns}{table}, Projection::{seen})"

    for m in DRAWING.finditer(text):
        if m.group("a") not in coords or m.group("b") not in coords:
            print(f"{path}: a drawing over arrays declared elsewhere: {m.group(0)}", file=sys.stderr)
            return False
    text = DRAWING.sub(view, text)
    # The further drawings of one declaration: ", front(DesignUnits, X, Z)".
    more = re.compile(r"(?<=\), )(?P<name>\w+)\((?P<units>DesignUnits|CentredMarks), (?P<a>\w+), (?P<b>\w+)\)")
    text = re.sub(r"^[ \t]*const View .*$", lambda line: more.sub(lambda m: view(m)[len("const View "):], line.group(0)),
                  text, flags=re.M)
    text = re.sub(r"\b(?:const )?Drawing (\w+)\((DesignUnits|CentredMarks)\)", r"const View \1(\2)", text)
    for name, coord in coords.items():
        text = replace_indexing(text, name, coord, table)
    text = text.replace("const Drawing&", "const View&")
    text = free_calls_to_view(text)
    if text == original:
        return True
    if '#include "kit/space.h"' not in text:
        text = re.sub(r'(#include "kit/drawing.h"\n)', r'\1#include "kit/space.h"\n', text, count=1)
        if '#include "kit/space.h"' not in text:
            text = re.sub(r'(#include "kit/kit.h"\n)', r'\1#include "kit/space.h"\n', text, count=1)
    open(path, "w", encoding="utf-8").write(text)
    return True


if __name__ == "__main__":
    ok = all([convert(p) for p in sys.argv[1:]])
    sys.exit(0 if ok else 1)
