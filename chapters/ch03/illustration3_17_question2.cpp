// Illustration 3.17, question 2: is A the point where the line a meets the
// given plane?  Six drawings, drawing k in box k of the six-box layout;
// drawings 2, 3 and 4 are right, 1, 5 and 6 wrong.  Drawings 1 to 3 select
// no brush: their marks take the brush the done button left (DoneButtonBrush).
#include "chapters/ch03/illustration3_17_drawing.h"

namespace positional_quiz {
namespace {

// Wrong: a is a horizontal line parallel to h0, so it is parallel to the
// plane; A'' is merely where a'' crosses f0.
void Q2Drawing1() {
    UseBox6(1);
    const Pt f = BoxPt(165, -65), x = BoxPt(110, 0), h = BoxPt(25, 60);
    const Sp p = S3(170, -25, 7);
    const double slopePlan = Slope(x, h);
    const Pt q = PointAtY(p.h, slopePlan, BoxPt(0, 70).y);
    const Pt aF = OnLineAtY(x, f, BoxPt(0, -25).y);
    const Pt aH = OnLineAtX(p.h, q, aF.x);

    Select(ThickPen(Black));
    box.Path({f, x, h});
    box.Line(p.h, q);
    box.Line(p.f, BoxPt(25, -25));
    Select(ThinPen(Black));
    BoxAxis(15, 190);
    box.Line(aF, aH);
    box.Dots({aF, aH}, 3);
    box.Labels(20, Times, Italic,
               {BoxLabel(f, 8, -4, "f"), BoxLabel(h, 15, -10, "h"), BoxLabel(p.h, -10, 5, "a'"),
                BoxLabel(BoxOrigin(), 55, -47, "a''"), BoxLabel(aF, -10, -23, "A''"), BoxLabel(aH, -6, 5, "A'")});
    box.Labels(14, Times, Regular, {BoxLabel(f, 15, 6, "0"), BoxLabel(h, 25, 0, "0")});
}

// Right: the plane is frontally projecting, so A'' lies where a'' crosses f0.
void Q2Drawing2() {
    UseBox6(2);
    const Pt f = BoxPt(15, -50), x = BoxPt(120, 0), h = BoxPt(120, 70);
    const Sp p = S3(25, -15, 15), q = S3(180, -60, 45);
    const Pt aF = Meet(x, f, p.f, q.f);
    const Pt aH = OnLineAtX(p.h, q.h, aF.x);

    Select(ThickPen(Black));
    box.Path({f, x, h});
    box.Line(p.h, q.h);
    box.Line(p.f, q.f);
    Select(ThinPen(Black));
    BoxAxis(10, 195);
    box.Line(aF, aH);
    box.Dots({aF, aH}, 3);
    box.Labels(20, Times, Italic,
               {BoxLabel(f, 18, -19, "f"), BoxLabel(h, -23, -20, "h"), BoxLabel(q.h, -30, -28, "a'"),
                BoxLabel(q.f, -40, 10, "a''"), BoxLabel(aH, -6, 5, "A'"), BoxLabel(aF, -6, -25, "A''")});
    box.Labels(14, Times, Regular, {BoxLabel(f, 24, -7, "0"), BoxLabel(h, -13, -10, "0")});
}

// Right: a is a horizontal line; the horizontal of the plane at its height
// gives A'.
void Q2Drawing3() {
    UseBox6(3);
    const Pt f = BoxPt(50, -70), x = BoxPt(150, 0), h = BoxPt(80, 70);
    const Sp p = S3(15, -30, 15), q = S3(185, -30, 65);
    const Pt nF = OnLineAtY(x, f, BoxPt(0, -30).y);
    const Pt nH = AxisFoot(nF);
    const Pt aH = Meet(nH, Slope(x, h), p.h, Slope(p.h, q.h));
    const Pt aF = {aH.x, BoxPt(0, -30).y};

    Select(ThickPen(Black));
    box.Path({f, x, h});
    box.Line(p.f, q.f);
    box.Line(p.h, q.h);
    Select(ThinPen(Black));
    BoxAxis(10, 195);
    box.Path({nF, nH, aH, aF});
    box.Dots({aF, aH}, 3);
    box.Labels(20, Times, Italic,
               {BoxLabel(f, -14, -2, "f"), BoxLabel(h, 18, -18, "h"), BoxLabel(AxisFoot(q.f), -20, -53, "a''"),
                BoxLabel(q.h, -30, -30, "a'"), BoxLabel(aF, -23, 4, "A''"), BoxLabel(aH, -12, 4, "A'")});
    box.Labels(14, Times, Regular, {BoxLabel(f, -7, 8, "0"), BoxLabel(h, 28, -8, "0")});
}

// The triangle SPQ filled in both views and the line a = UV, in ThickPen(Black);
// then ThinPen(Black) and ColorBrush(White) for the construction and the points.
void TriangleAndLine(const Sp& s, const Sp& p, const Sp& q, const Sp& u, const Sp& v) {
    Select(ThickPen(Black));
    Select(Figure);
    box.Polygon({s.f, p.f, q.f});
    box.Polygon({s.h, p.h, q.h});
    box.Line(u.f, v.f);
    box.Line(u.h, v.h);
    Select(ThinPen(Black));
    Select(ColorBrush(White));
}

// Right: the frontally projecting plane through a cuts the triangle along
// 1-2, and A' = a' x 1'2'.
void Q2Drawing4() {
    UseBox6(4);
    const Sp s = S3(40, -45, 15), p = S3(80, -10, 65), q = S3(170, -60, 8);
    const Sp u = S3(25, -65, 45), v = S3(175, -10, 20);
    const Pt oneF = Meet(s.f, q.f, u.f, v.f);
    const Pt oneH = OnLineAtX(s.h, q.h, oneF.x);
    const Pt twoF = Meet(p.f, q.f, u.f, v.f);
    const Pt twoH = OnLineAtX(p.h, q.h, twoF.x);
    const Pt aH = Meet(oneH, twoH, u.h, v.h);
    const Pt aF = OnLineAtX(u.f, v.f, aH.x);

    TriangleAndLine(s, p, q, u, v);
    box.Path({oneF, oneH, twoH, twoF});
    box.Line(aF, aH);
    box.Dots({aH, aF}, 3);
    box.Dots({s.h, s.f, p.h, p.f, q.h, q.f}, 2);
    box.Labels(18, Times, Italic,
               {BoxLabel(s.f, -20, -10, "S''"), BoxLabel(p.f, -3, 2, "P''"), BoxLabel(q.f, -5, 4, "Q''"),
                BoxLabel(s.h, -17, -10, "S'"), BoxLabel(p.h, 12, -7, "P'"), BoxLabel(q.h, 5, -10, "Q'"),
                BoxLabel(aF, -23, 0, "A''"), BoxLabel(aH, -17, 3, "A'")});
    box.Labels(20, Times, Italic, {BoxLabel(u.f, 25, -10, "a''"), BoxLabel(u.h, 10, -2, "a'")});
}

// Wrong: a is a frontal line; its frontal plane cuts the triangle along
// 1-2, but 2'' is taken on S''Q'' while 2' lies on P'Q'.
void Q2Drawing5() {
    UseBox6(5);
    const Sp s = S3(45, -57, 15), p = S3(115, -9, 65), q = S3(165, -44, 15);
    const Sp u = S3(15, -41, 35), v = S3(185, -16, 35);
    const double y35 = BoxPt(0, 35).y;
    const Pt oneH = OnLineAtY(s.h, p.h, y35);
    const Pt oneF = OnLineAtX(s.f, p.f, oneH.x);
    const Pt twoH = OnLineAtY(q.h, p.h, y35);
    const Pt twoF = OnLineAtX(s.f, q.f, twoH.x);
    const Pt aF = Meet(oneF, twoF, u.f, v.f);
    const Pt aH = {aF.x, y35};

    TriangleAndLine(s, p, q, u, v);
    box.Path({oneH, oneF, twoF, twoH});
    box.Path({oneF, aF, aH});
    box.Dots({aF, aH}, 3);
    box.Dots({s.h, s.f, p.h, p.f, q.h, q.f}, 2);
    box.Labels(18, Times, Italic,
               {BoxLabel(s.f, -23, -10, "S''"), BoxLabel(p.f, -3, 2, "P''"), BoxLabel(q.f, 6, -18, "Q''"),
                BoxLabel(s.h, -19, -10, "S'"), BoxLabel(p.h, 10, -10, "P'"), BoxLabel(q.h, 6, -10, "Q'"),
                BoxLabel(aF, -24, 1, "A''"), BoxLabel(aH, -13, 3, "A'")});
    box.Labels(20, Times, Italic, {BoxLabel(BoxOrigin(), 175, -37, "a''"), BoxLabel(BoxOrigin(), 170, 37, "a'")});
}

// Wrong: the triangle is frontally projecting (P'' is the midpoint of
// S''Q''), but A is just a point of a and does not lie on S''Q''.
void Q2Drawing6() {
    UseBox6(6);
    const Sp s = S3(40, -65, 10), p = S3(105, -45, 60), q = S3(170, -25, 10);
    const Sp u = S3(20, -20, 45), v = S3(185, -50, 25);
    const Sp a = {WeightedSum(0.6, u.f, 0.4, v.f), WeightedSum(0.6, u.h, 0.4, v.h)};

    Select(ThickPen(Black));
    Select(Figure);
    box.Polygon({s.h, p.h, q.h});
    box.Line(s.f, q.f);
    box.Line(u.h, v.h);
    box.Line(u.f, v.f);
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    box.Line(a.f, a.h);
    box.Dots({s.f, p.f, q.f, s.h, p.h, q.h}, 2);
    box.Dots({a.h, a.f}, 3);
    box.Labels(18, Times, Italic,
               {BoxLabel(s.f, -23, -3, "S''"), BoxLabel(p.f, -5, -20, "P''"), BoxLabel(q.f, -20, 3, "Q''"),
                BoxLabel(s.h, -19, -10, "S'"), BoxLabel(p.h, 12, -8, "P'"), BoxLabel(q.h, 6, -10, "Q'"),
                BoxLabel(a.f, -23, 5, "A''"), BoxLabel(a.h, 8, -21, "A'")});
    box.Labels(20, Times, Italic, {BoxLabel(u.f, 10, -23, "a''"), BoxLabel(u.h, 10, 0, "a'")});
}

// The heading's two lines, each a label of runs in Times of HeadingHeight:
// upright words, the italic letter at its own x kept a blank (a fifth of
// the height) clear of the words before it, and the words after it at their
// own x kept a blank clear of the letter.
constexpr double HeadingHeight = 25, HeadingBlank = 0.2 * HeadingHeight;
constexpr SetFont HeadingWords = LabelRunFont(HeadingHeight, Times, Regular),
                  HeadingLetter = LabelRunFont(HeadingHeight, Times, Italic);

void WriteHeading() {
    box.SetLabelAbout({40, 9}, 0, 0,
                      {{HeadingWords, 0, "2. Укажите рисунки,  где точка"},
                       OwnX(335, HeadingLetter, HeadingBlank, "A"),
                       OwnX(360, HeadingWords, HeadingBlank, "является")});
    box.SetLabelAbout({200, 34}, 0, 0,
                      {{HeadingWords, 0, "точкой встречи прямой"},
                       OwnX(420, HeadingLetter, HeadingBlank, "a"),
                       OwnX(440, HeadingWords, HeadingBlank, "с заданной плоскостью")});
}

}  // namespace
}  // namespace positional_quiz

void positional_quiz::DrawQuestion2() {
    using namespace positional_quiz;
    Q2Drawing1();
    Q2Drawing2();
    Q2Drawing3();
    Q2Drawing4();
    Q2Drawing5();
    Q2Drawing6();
    DrawDoneButton(DoneButtonCorner::BottomRight);
    SelectTextColour(BlackText);
    WriteHeading();
}
