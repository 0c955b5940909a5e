// Exercise 5.33: the drawing frame of the picture boxes and the small
// geometry the four drawings of a picture question take from it.
#include "chapters/ch05/quiz5_33.h"
#include "kit/page_letters.h"

#include <cmath>

namespace transformations_quiz {

BoxFrame FrameOfBox(int b) { return {AnswerLayout().board4.left[b], AnswerLayout().board4.midY[b]}; }

Pt OnCircle(Pt centre, double r, Pt p, double k, bool larger) {
    const Crossings crossings = LineMeetsCircle(centre, r, p, k);
    return larger ? crossings.b : crossings.a;
}

Pt CircleMeet(Pt c1, double r1, Pt c2, double r2, bool first) {
    const Crossings cross = CircleMeetsCircle(c1, r1, c2, r2);
    return first ? cross.a : cross.b;
}

void Question(std::initializer_list<TextLine> lines) { PrintTextLines(25, Times, Regular, BlackText, lines); }

}  // namespace transformations_quiz
