// Illustration 3.17, question 5: are the two planes parallel?  Four
// drawings, drawing k in box k of the four-box layout; drawings 1 and 3 are
// right, 2 and 4 wrong.
#include "chapters/ch03/illustration3_17_drawing.h"

namespace positional_quiz {
namespace {

// Right: the traces of Ω are those of Σ moved 60 to the left.
void Q5Drawing1() {
    UseBox4(1);
    const Pt fS = BoxPt(177, -85), xS = BoxPt(77, 0), hS = BoxPt(227, 75);
    const Pt fW = BoxPt(117, -85), xW = BoxPt(17, 0), hW = BoxPt(167, 75);
    Select(ThickPen(Black));
    box.Path({fS, xS, hS});
    box.Path({fW, xW, hW});
    Select(ThinPen(Black));
    BoxAxis(10, 230);
    TraceNameLabels(19, 14, 21,
                    {{fS, "f", -2, 5, 5, 15, "(S)", 12, 2},
                     {hS, "h", -36, -40, -26, -30, "(S)", -19, -42},
                     {fS, "f", -114, -5, -107, 5, "(W)", -100, -8},
                     {hS, "h", -126, -10, -116, 0, "(W)", -109, -12}});
}

// Wrong: both planes have traces parallel to the axis, at other heights and
// depths, so they are not parallel.
void Q5Drawing2() {
    UseBox4(2);
    Select(ThickPen(Black));
    box.Line(BoxPt(20, -30), BoxPt(220, -30));
    box.Line(BoxPt(20, 80), BoxPt(220, 80));
    box.Line(BoxPt(30, -80), BoxPt(230, -80));
    box.Line(BoxPt(30, 20), BoxPt(230, 20));
    Select(ThinPen(Black));
    BoxAxis(10, 230);
    const Pt o = BoxOrigin();
    TraceNameLabels(19, 14, 21,
                    {{o, "f", 25, -55, 32, -45, "(S)", 39, -58},
                     {o, "h", 25, 56, 35, 66, "(S)", 42, 54},
                     {o, "f", 185, -77, 191, -67, "(W)", 199, -80},
                     {o, "h", 185, 24, 195, 34, "(W)", 202, 22}});
}

// Right: the triangle ABC holds the horizontal line AB parallel to h0 and
// the frontal line AC parallel to f0, so it is parallel to Σ.
void Q5Drawing3() {
    UseBox4(3);
    const Pt f = BoxPt(230, -70), x = BoxPt(120, 0), h = BoxPt(20, 85);
    const Sp a = S3(75, -30, 75);
    const Sp b = {BoxPt(130, -30), PointAtX(a.h, Slope(x, h), BoxPt(130, 0).x)};
    const Sp c = {PointAtX(a.f, Slope(x, f), BoxPt(160, 0).x), BoxPt(160, 75)};
    Select(ThickPen(Black));
    Select(Figure);
    box.Path({f, x, h});
    box.Polygon({a.h, b.h, c.h});
    box.Polygon({a.f, b.f, c.f});
    Select(ThinPen(Black));
    BoxAxis(10, 230);
    box.Labels(19, Times, Italic,
               {BoxLabel(f, -30, 20, "f"), BoxLabel(h, -10, -44, "h"), BoxLabel(a.f, -20, -12, "A''"),
                BoxLabel(a.h, -18, -12, "A'"), BoxLabel(b.f, 8, -11, "B''"), BoxLabel(b.h, -4, -18, "B'"),
                BoxLabel(c.f, 5, -8, "C''"), BoxLabel(c.h, 5, -12, "C'")});
    box.Labels(14, Times, Regular, {BoxLabel(f, -23, 30, "0"), BoxLabel(h, 0, -34, "0")});
    box.Labels(21, Symbol, Regular, {BoxLabel(f, -16, 17, "(S)"), BoxLabel(h, 7, -46, "(S)")});
}

// Wrong: DE is parallel to AB in both views, but EF is parallel to AC in
// the frontal view and to BC in the horizontal one, so it is parallel to no
// line of ABC.
void Q5Drawing4() {
    UseBox4(4);
    const Sp a = S3(30, -30, 10), b = S3(75, -80, 85), c = S3(140, -15, 50);
    const Sp d = S3(85, -30, 0), e = S3(130, -80, 75);
    // F'' is 80 design units from E'' along A''C'', on the side of greater x.
    const Crossings alongAC = PointsAlong(e.f, Slope(a.f, c.f), 80);
    const Pt fF = {alongAC.b.x, alongAC.b.y};
    const Pt fH = PointAtX(e.h, Slope(b.h, c.h), fF.x);
    // The brush of plane figures is still selected from drawing 3.
    Select(ThickPen(Black));
    Select(Figure);
    box.Polygon({d.f, e.f, fF});
    box.Polygon({a.f, b.f, c.f});
    box.Polygon({a.h, b.h, c.h});
    box.Polygon({d.h, e.h, fH});
    Select(DashedPen(Black));
    box.Line(a.h, c.h);
    box.Line(b.h, c.h);
    box.Line(e.f, d.f);
    box.Line(fF, d.f);
    box.Labels(19, Times, Italic,
               {BoxLabel(a.f, -20, -10, "A''"), BoxLabel(a.h, -16, -10, "A'"), BoxLabel(b.f, -19, -13, "B''"),
                BoxLabel(b.h, -21, -6, "B'"), BoxLabel(c.f, 5, -7, "C''"), BoxLabel(c.h, 5, -9, "C'"),
                BoxLabel(d.f, -20, -15, "D''"), BoxLabel(d.h, -19, -10, "D'"), BoxLabel(e.f, -21, -10, "E''"),
                BoxLabel(e.h, -5, 2, "E'"), BoxLabel(fF, 4, -10, "F''"), BoxLabel(fH, -5, 3, "F'")});
}

}  // namespace
}  // namespace positional_quiz

void positional_quiz::DrawQuestion5() {
    using namespace positional_quiz;
    SelectTextColour(BlackText);
    Q5Drawing1();
    Q5Drawing2();
    Q5Drawing3();
    Q5Drawing4();
    HeadingText(40, 10, "5. Укажите чертежи,  где плоскости параллельны между собой");
}
