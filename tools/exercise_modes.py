#!/usr/bin/env python3
"""Writes the exercises' modes in the kit's words (ExerciseMode of
kit/exercise.h) and leaves the hold of a pressed "готово" button to
PressDoneButton, in chapters/ and tests/.

For each exercise's mode variable (ExerciseModeC_I of the exercises that
answer clicks; the games keep modes of their own): the numbers 0, 1 and 2 it
is set to and compared with become ExerciseOff, ExerciseAnswering and
ExerciseScoreShown, the comments that name its modes by number name them by
word, and an exercise's own enum of the three is dropped for the kit's.  A
Sleep that follows a press of the "готово" button goes, since the press
holds its look itself.  Run from the repository's root; running it again
changes nothing.

    python3 tools/exercise_modes.py
"""
import pathlib
import re

EXERCISES = ["1_14", "2_18", "3_17", "4_30", "5_33", "6_18", "7_18", "8_18", "9_15", "10_24", "11_18",
             "12_18", "13_9"]
NAMES = {"0": "ExerciseOff", "1": "ExerciseAnswering", "2": "ExerciseScoreShown"}


def rewrite(text):
    for e in EXERCISES:
        v = f"ExerciseMode{e}"
        # An exercise's own enum of the three modes, and its comment.
        text = re.sub(rf"(// The exercise's mode: {v} holds one of these\.\n)?"
                      rf"enum : short \{{ Mode{e}Off, Mode{e}Answering, Mode{e}ScoreShown \}};\n", "", text)
        text = text.replace(f"Mode{e}Off", "ExerciseOff").replace(f"Mode{e}Answering", "ExerciseAnswering")
        text = text.replace(f"Mode{e}ScoreShown", "ExerciseScoreShown")
        text = re.sub(rf"\b{v} (<= 0|< 1)", f"{v} == ExerciseOff", text)
        text = re.sub(rf"\b{v} > 0\b", f"{v} != ExerciseOff", text)
        text = re.sub(rf"\b{v} (==|!=) ([012])\b", lambda m: f"{v} {m.group(1)} {NAMES[m.group(2)]}", text)
        text = re.sub(rf"\b{v} = ([012]);", lambda m: f"{v} = {NAMES[m.group(1)]};", text)
        text = re.sub(rf"EXPECT_EQ\({v}, ([012])\)", lambda m: f"EXPECT_EQ({v}, {NAMES[m.group(1)]})", text)
        text = re.sub(rf"(extern short {v};)\s*// 0 off, 1 answering, 2 score (panel )?shown", r"\1", text)
        text = re.sub(rf"\b{v} is above 0\b", f"{v} is not ExerciseOff", text)
    return text


def rewrite_comments(text):
    """The modes by number in the comments of an exercise's own files."""
    text = re.sub(r"\(mode 1\)", "(ExerciseAnswering)", text)
    text = re.sub(r"\(mode 2\)", "(ExerciseScoreShown)", text)
    text = re.sub(r"\(mode 2,", "(ExerciseScoreShown,", text)
    text = re.sub(r"\(mode 0,", "(ExerciseOff,", text)
    text = re.sub(r"\(answering: mode 1,", "(ExerciseAnswering,", text)
    text = re.sub(r"\b[Ii]n mode 1\b", lambda m: ("While" if m.group(0)[0] == "I" else "while") + " answering", text)
    text = re.sub(r"\bin mode 2\b", "with its score shown", text)
    text = re.sub(r"\bgoes to mode ([012])\b", lambda m: "goes to " + NAMES[m.group(1)], text)
    text = re.sub(r"\bto mode 2\b", "to ExerciseScoreShown", text)
    text = re.sub(r"\bmode 2, in which\b", "ExerciseScoreShown, in which", text)
    text = re.sub(r"\ba key press in mode 2\b", "a key press with its score shown", text)
    return text


def drop_sleeps(text):
    # The hold after a press: PressDoneButton holds the pressed look itself.
    text = re.sub(r"(\n\s*(?:PressDoneButton\([^;\n]*\)|PressDone\(\w+\)|PressButton\(\w+\));\n)\s*Sleep\(\w+\);\n",
                  r"\1", text)
    text = re.sub(r"(\n\s*PressDoneButton\(\);\n\s*\}\n)\s*Sleep\(100\);\n", r"\1", text)
    text = re.sub(r"// The pressed \"готово\" button shows for PressedShownMs before the click's\n// answer\.\n"
                  r"constexpr int PressedShownMs = 100;\n", "", text)
    return text


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    for path in sorted(list(root.glob("chapters/**/*.cpp")) + list(root.glob("chapters/**/*.h")) +
                       list(root.glob("tests/*.cpp")) + list(root.glob("tests/*.h"))):
        text = path.read_text(encoding="utf-8")
        new = drop_sleeps(rewrite(text))
        own = path.name == "exercise_fixture.h" or any(
            re.fullmatch(rf"(illustration|exercise){e}(_\w+)?\.(cpp|h)", path.name) for e in EXERCISES)
        if own:
            new = rewrite_comments(new)
        if new != text:
            path.write_text(new, encoding="utf-8")
            print(path.relative_to(root))


if __name__ == "__main__":
    main()
