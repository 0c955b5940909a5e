// Illustration 3.16, "Пересечение  поверхностей": surfaces that meet along
// lines found without auxiliary surfaces, in four scenes on a two-view
// drawing (frontal view above, horizontal view below, no axis drawn):
//   steps 0-8    two spheres meet in a circle;
//   steps 9-12   a cone of revolution and a sphere centred on its axis meet
//                in two circles;
//   steps 13-15  two cylinders with parallel generators meet in generators;
//   steps 16-21  two cones with a common apex meet in generators.
// Scenes 2 to 4 open on a cleared screen, and each scene prints one page.
//
// Everything is computed in device pixels and kept in the shared working
// words from step to step.  Circle radii follow ScaleY in scenes 1 to 3 and
// ScaleX in scene 4, so circles stay round.  Outlines are drawn unfilled;
// visibility is shown by erasing a whole outline in white and drawing it
// again in visible and hidden arcs.
#include <cmath>

#include "chapters/ch03/ch03_part3.h"
#include "kit/drawing.h"

namespace {

// Pens of the illustration.
constexpr Pen Link = EmeraldPen;          // linking lines between the views
constexpr Pen Leader = ThinPen(0);        // label leaders
constexpr Pen Common = ThickPen(9);       // visible common generators
constexpr Pen CommonHidden = DashedPen(9);

// CentrePen lines through (x, y): a horizontal one `across` design units to
// either side and a vertical one `along` design units up and down (0 leaves
// it out).
void CrossLines(double x, double y, double across, double along) {
    if (across > 0) DrawLine(x - across * Sx(), y, x + across * Sx(), y);
    if (along > 0) DrawLine(x, y - along * Sy(), x, y + along * Sy());
}

// An arc of the ellipse of centre (cx, cy): from its point on the line of
// slope k1 through the centre (the upper one when upper1) to its point on
// the line of slope k2 (the upper one when upper2), counterclockwise.
void EllipseArc(double cx, double cy, double a, double b, double k1, bool upper1, double k2, bool upper2) {
    DrawEllipseArcBetweenSlopes(cx, cy, a, b, k1, k2, (upper1 ? 0 : 2) + (upper2 ? 0 : 1));
}

// ---------------------------------------------------------------- scene 1
// Sphere 1: frontal centre (WorkX1, WorkY2), horizontal centre (WorkX1,
// WorkY1), radius Length1.  Sphere 2: (WorkX2, WorkY3) and (WorkX2, WorkY1),
// radius Length3.  1'' and 2'' in tx/tz 1 and 2, the horizontal crossings A
// (lower) and B in tx/ty 10 and 11, C at WorkX3 with C'' at tz[3], 3' and
// 4' at ty 1 and 2, the semi-axes in EllipseA and EllipseB.
double R1() { return Length1 * Sy(); }
double R2() { return Length3 * Sy(); }

// The visible half of the ellipse (the half of smaller x, between the ends
// beside 4' and 3').
void VisibleEllipseHalf() {
    Select(OutlinePen);
    EllipseArc(WorkX3, WorkY1, EllipseA, EllipseB, -200, true, 200, false);
}

void Scene1Step0() {
    SetCaption("    3.16  Пересечение  поверхностей");
    Length1 = 130;
    Length3 = 100;
    OriginY = 300 * Sy();
    WorkX1 = 160 * Sx();
    WorkY2 = 150 * Sy();
    WorkY1 = 420 * Sy();
    WorkX2 = 225 * Sx();
    WorkY3 = 118 * Sy();
    Select(OutlinePen);
    EllipseOutline({WorkX1, WorkY2}, R1());
    EllipseOutline({WorkX1, WorkY1}, R1());
    EllipseOutline({WorkX2, WorkY3}, R2());
    EllipseOutline({WorkX2, WorkY1}, R2());
    Select(CentrePen);
    DrawLine(WorkX1 - 140 * Sx(), WorkY2, WorkX1 + 140 * Sx(), WorkY2);
    DrawLine(WorkX1 - 140 * Sx(), WorkY1, WorkX1 + 140 * Sx(), WorkY1);
    DrawLine(WorkX2 - 110 * Sx(), WorkY3, WorkX2 + 110 * Sx(), WorkY3);
    DrawLine(WorkX2 - 110 * Sx(), WorkY1, WorkX2 + 110 * Sx(), WorkY1);
    DrawLine(WorkX1, 560 * Sy(), WorkX1, 10 * Sy());
    CrossLines(WorkX2, WorkY3, 0, 110);
    CrossLines(WorkX2, WorkY1, 0, 110);
    SelectTextColour(BlackText);
    Text3_16Page1();
}

void Scene1Step1() {
    IntersectCircles(WorkX1, WorkY2, R1(), WorkX2, WorkY3, R2());
    tx[1] = IsectAX;
    tz[1] = IsectAY;
    tx[2] = IsectBX;
    tz[2] = IsectBY;
    Select(OutlinePen);
    DrawLine(tx[1], tz[1], tx[2], tz[2]);
    Dots(ThinPen(9), ColorBrush(14), {{tx[1], tz[1]}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[2], tz[2]}});
    Labels(16, 0, {{tx[1], tz[1], -3, -18, "1''"}, {tx[2], tz[2], 7, -3, "2''"}});
}

void Scene1Step2() {
    IntersectCircles(WorkX1, WorkY1, R1(), WorkX2, WorkY1, R2());
    tx[10] = IsectAX;
    ty[10] = IsectAY;
    tx[11] = IsectBX;
    ty[11] = IsectBY;
    Select(ErasePen);
    EllipseOutline({WorkX1, WorkY2}, R1());
    EllipseOutline({WorkX2, WorkY3}, R2());
    EllipseOutline({WorkX1, WorkY1}, R1());
    Select(OutlinePen);
    CircleArcFromTo(WorkX1, WorkY2, R1(), tx[1], tz[1], tx[2], tz[2]);
    CircleArcFromTo(WorkX2, WorkY3, R2(), tx[2], tz[2], tx[1], tz[1]);
    CircleArcFromTo(WorkX1, WorkY1, R1(), tx[11], ty[11], tx[10], ty[10]);
    Select(HiddenPen);
    CircleArcFromTo(WorkX1, WorkY2, R1(), tx[2], tz[2], tx[1], tz[1]);
    CircleArcFromTo(WorkX2, WorkY3, R2(), tx[1], tz[1], tx[2], tz[2]);
    CircleArcFromTo(WorkX1, WorkY1, R1(), tx[10], ty[10], tx[11], ty[11]);
    Dots(ThinPen(9), ColorBrush(14), {{tx[1], tz[1]}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[2], tz[2]}});
}

void Scene1Step3() {
    EllipseA = (tx[2] - tx[1]) / 2;
    WorkX3 = (tx[1] + tx[2]) / 2;
    Select(Link);
    DrawLine(tx[1], tz[1], tx[1], WorkY1);
    DrawLine(tx[2], tz[2], tx[2], WorkY1);
    Select(PointPen);
    DrawLine(tx[1], WorkY1, tx[2], WorkY1);
    Dots(ThinPen(9), ColorBrush(14), {{tx[1], tz[1]}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[2], tz[2]}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[1], WorkY1}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[2], WorkY1}});
    Labels(16, 0, {{tx[1], WorkY1, 4, 3, "1'"}, {tx[2], WorkY1, -14, 3, "2'"}});
}

void Scene1Step4() {
    const double dx = tx[2] - tx[1], dy = tz[2] - tz[1];
    EllipseB = std::sqrt(dx * dx + dy * dy) / 2;
    tz[3] = (tz[1] + tz[2]) / 2;
    ty[1] = WorkY1 + EllipseB;
    ty[2] = WorkY1 - EllipseB;
    Select(Link);
    DrawLine(WorkX3, tz[3], WorkX3, WorkY1);
    Dots(ThinPen(9), ColorBrush(14), {{WorkX3, tz[3]}});
    Dots(ThinPen(9), ColorBrush(14), {{WorkX3, WorkY1}});
    Labels(18, 0, 3, {{WorkX3, tz[3], 4, -17, "C''"}, {WorkX3, WorkY1, 5, -18, "C'"}});
}

void Scene1Step5() {
    Select(Leader);
    Path({{WorkX3, ty[2]}, {WorkX3 + 20 * Sx(), ty[2] - 30 * Sy()}, {WorkX3 + 40 * Sx(), ty[2] - 30 * Sy()}});
    Path({{WorkX3, ty[1]}, {WorkX3 + 20 * Sx(), ty[1] + 30 * Sy()}, {WorkX3 + 40 * Sx(), ty[1] + 30 * Sy()}});
    Select(OutlinePen);
    EllipseArc(WorkX3, WorkY1, EllipseA, EllipseB, 0, true, 0, true);
    Select(PointPen);
    DrawLine(WorkX3, ty[1], WorkX3, ty[2]);
    Dots(ThinPen(9), ColorBrush(14), {{tx[1], WorkY1}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[2], WorkY1}});
    Dots(ThinPen(9), ColorBrush(14), {{WorkX3, ty[1]}});
    Dots(ThinPen(9), ColorBrush(14), {{WorkX3, ty[2]}});
    Dots(ThinPen(9), ColorBrush(14), {{WorkX3, WorkY1}});
    Labels(16, 0, {{WorkX3, ty[1], 25, 12, "3'"}, {WorkX3, ty[2], 25, -48, "4'"}});
}

void Scene1Step6() {
    Select(ErasePen);
    EllipseArc(WorkX3, WorkY1, EllipseA, EllipseB, 0, true, 0, true);
    VisibleEllipseHalf();
    Select(HiddenPen);
    EllipseArc(WorkX3, WorkY1, EllipseA, EllipseB, -200, false, 200, true);
    Dots(ThinPen(9), ColorBrush(14), {{WorkX3, ty[1]}});
    Dots(ThinPen(9), ColorBrush(14), {{WorkX3, ty[2]}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[1], WorkY1}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[2], WorkY1}});
}

void Scene1Step7() {
    Select(ErasePen);
    EllipseOutline({WorkX2, WorkY1}, R2());
    Select(OutlinePen);
    CircleArcFromTo(WorkX2, WorkY1, R2(), WorkX3, ty[1], WorkX3, ty[2]);
    VisibleEllipseHalf();
    Select(HiddenPen);
    CircleArcFromTo(WorkX2, WorkY1, R2(), WorkX3, ty[2], WorkX3, ty[1]);
    Dots(ThinPen(9), ColorBrush(14), {{WorkX3, ty[1]}});
    Dots(ThinPen(9), ColorBrush(14), {{WorkX3, ty[2]}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[1], WorkY1}});
}

void Scene1Step8() {
    tx[12] = tx[1] + Quotient(WorkY2 - tz[1], Slope(tx[1], tz[1], tx[2], tz[2]));
    const double dx = tx[12] - WorkX1;
    Length4 = std::sqrt(R1() * R1() - dx * dx);
    const double upper = WorkY1 - Length4, lower = WorkY1 + Length4;
    Select(Link);
    DrawLine(tx[12], WorkY2, tx[12], WorkY2 + 25 * Sy());
    DrawLine(tx[12], upper, tx[12], upper - 25 * Sy());
    DrawLine(tx[12], lower, tx[12], lower - 25 * Sy());
    Dots(ThinPen(9), ColorBrush(14), {{tx[12], WorkY2}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[12], upper}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[12], lower}});
}

// ---------------------------------------------------------------- scene 2
// The axis at WorkX1, the sphere's frontal centre at WorkY2 and its
// horizontal centre at WorkY1; the cone's apex at AnswerTop, its base line
// at OriginY and its base corners at tx 1 and 2.  The left contour
// generator meets the sphere's outline in tx/tz 3 (lower) and 4 (upper);
// their mirror images in the axis are tx 5 and 6.
double ConeR() { return Length1 * Sy(); }
double SphereR() { return Length3 * Sy(); }

void Scene2Step9() {
    WorkX1 += 40 * Sx();
    WorkY2 += 30 * Sy();
    Length1 = 120;
    Length3 = 90;
    AnswerTop = 25 * Sy();
    OriginY = 280 * Sy();
    tx[1] = WorkX1 - 120 * Sx();
    tx[2] = WorkX1 + 120 * Sx();
    ClearScreen();
    Select(OutlinePen);
    EllipseOutline({WorkX1, WorkY1}, ConeR());
    Path({{tx[1], OriginY}, {WorkX1, AnswerTop}, {tx[2], OriginY}, {tx[1], OriginY}});
    EllipseOutline({WorkX1, WorkY2}, SphereR());
    EllipseOutline({WorkX1, WorkY1}, SphereR());
    Select(CentrePen);
    DrawLine(WorkX1, 15 * Sy(), WorkX1, 290 * Sy());
    CrossLines(WorkX1, WorkY1, 130, 130);
    CrossLines(WorkX1, WorkY2, 100, 0);
    Text3_16Page2();
}

void Scene2Step10() {
    Slope2 = (AnswerTop - OriginY) / (WorkX1 - tx[1]);
    IntersectLineCircle(WorkX1, WorkY2, SphereR(), WorkX1, AnswerTop, Slope2);
    tx[3] = IsectAX;
    tz[3] = IsectAY;
    tx[4] = IsectBX;
    tz[4] = IsectBY;
    tx[5] = 2 * WorkX1 - tx[3];
    tx[6] = 2 * WorkX1 - tx[4];
    Select(OutlinePen);
    DrawLine(tx[3], tz[3], tx[5], tz[3]);
    DrawLine(tx[4], tz[4], tx[6], tz[4]);
}

void Scene2Step11() {
    Select(ErasePen);
    DrawLine(tx[1], OriginY, WorkX1, AnswerTop);
    DrawLine(tx[2], OriginY, WorkX1, AnswerTop);
    EllipseOutline({WorkX1, WorkY2}, SphereR());
    Select(OutlinePen);
    DrawLine(tx[1], OriginY, tx[3], tz[3]);
    DrawLine(WorkX1, AnswerTop, tx[4], tz[4]);
    DrawLine(tx[2], OriginY, tx[5], tz[3]);
    DrawLine(WorkX1, AnswerTop, tx[6], tz[4]);
    CircleArcFromTo(WorkX1, WorkY2, SphereR(), tx[4], tz[4], tx[3], tz[3]);
    CircleArcFromTo(WorkX1, WorkY2, SphereR(), tx[5], tz[3], tx[6], tz[4]);
    Select(HiddenPen);
    DrawLine(tx[3], tz[3], tx[4], tz[4]);
    DrawLine(tx[5], tz[3], tx[6], tz[4]);
    CircleArcFromTo(WorkX1, WorkY2, SphereR(), tx[6], tz[4], tx[4], tz[4]);
    CircleArcFromTo(WorkX1, WorkY2, SphereR(), tx[3], tz[3], tx[5], tz[3]);
    // The white lines above also took pixels of the axis, the sphere's centre
    // line and the ends of the two circles where the lines now drawn dashed
    // cross them: draw those again, in the order of steps 9 and 10.
    Select(CentrePen);
    DrawLine(WorkX1, 15 * Sy(), WorkX1, 290 * Sy());
    CrossLines(WorkX1, WorkY2, 100, 0);
    Select(OutlinePen);
    DrawLine(tx[3], tz[3], tx[5], tz[3]);
    DrawLine(tx[4], tz[4], tx[6], tz[4]);
}

void Scene2Step12() {
    Length4 = WorkX1 - tx[4];
    Length5 = WorkX1 - tx[3];
    Select(OutlinePen);
    EllipseOutline({WorkX1, WorkY1}, Length4);
    Select(HiddenPen);
    EllipseOutline({WorkX1, WorkY1}, Length5);
    Select(Link);
    DrawLine(tx[6], tz[4], tx[6], WorkY1);
    DrawLine(tx[5], tz[3], tx[5], WorkY1);
    Dots(ThinPen(9), ColorBrush(14), {{tx[6], tz[4]}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[5], tz[3]}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[6], WorkY1}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[5], WorkY1}});
    Labels(16, 0,
           {{tx[6], tz[4], 5, -16, "1''"},
            {tx[5], tz[3], 7, -10, "2''"},
            {tx[6], WorkY1, 4, 2, "1'"},
            {tx[5], WorkY1, -15, 2, "2'"}});
}

// ---------------------------------------------------------------- scene 3
// Cylinder 1: base circle centre (WorkX1, WorkY1), radius Length3;
// cylinder 2: (WorkX2, WorkY2), radius Length4.  The frontal view runs from
// OriginY (bottom) to AnswerTop (top); its contour generators stand at
// RandomValue and WorkX13 (cylinder 1) and WorkX14 and WorkX15 (cylinder 2).
// The base circles cross in 1' and 2' (tx/ty 1 and 2).
void Scene3Step13() {
    OriginY = 250 * Sy();
    AnswerTop = 20 * Sy();
    WorkX1 = 200 * Sx();
    WorkY1 = 400 * Sy();
    WorkX2 = 280 * Sx();
    WorkY2 = 440 * Sy();
    Length3 = 130;
    Length4 = 110;
    RandomValue = 70 * Sx();
    WorkX13 = 330 * Sx();
    WorkX14 = 170 * Sx();
    WorkX15 = 390 * Sx();
    ClearScreen();
    Select(OutlinePen);
    EllipseOutline({WorkX1, WorkY1}, Length3 * Sy());
    EllipseOutline({WorkX2, WorkY2}, Length4 * Sy());
    DrawRectangle(Trunc(RandomValue), Trunc(OriginY), Trunc(WorkX15), Trunc(AnswerTop));
    Select(HiddenPen);
    DrawLine(WorkX13, OriginY, WorkX13, AnswerTop);
    DrawLine(WorkX14, OriginY, WorkX14, AnswerTop);
    Select(CentrePen);
    DrawLine(WorkX1, 260 * Sy(), WorkX1, 10 * Sy());
    DrawLine(WorkX2, 260 * Sy(), WorkX2, 10 * Sy());
    CrossLines(WorkX1, WorkY1, 140, 140);
    CrossLines(WorkX2, WorkY2, 120, 120);
    Text3_16Page3();
}

void Scene3Step14() {
    IntersectCircles(WorkX1, WorkY1, Length3 * Sy(), WorkX2, WorkY2, Length4 * Sy());
    tx[1] = IsectAX;
    ty[1] = IsectAY;
    tx[2] = IsectBX;
    ty[2] = IsectBY;
    Dots(ThinPen(9), ColorBrush(14), {{tx[1], ty[1]}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[2], ty[2]}});
    Labels(16, 0, {{tx[1], ty[1], -4, 3, "1'"}, {tx[2], ty[2], 6, -15, "2'"}});
}

void Scene3Step15() {
    Select(Link);
    DrawLine(tx[1], ty[1], tx[1], OriginY);
    DrawLine(tx[2], ty[2], tx[2], OriginY);
    Select(Common);
    DrawLine(tx[1], OriginY, tx[1], AnswerTop);
    Select(CommonHidden);
    DrawLine(tx[2], OriginY, tx[2], AnswerTop);
    Dots(ThinPen(9), ColorBrush(14), {{tx[1], ty[1]}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[2], ty[2]}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[1], OriginY}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[2], OriginY}});
    Labels(16, 0, {{tx[1], OriginY, 6, 3, "1''"}, {tx[2], OriginY, 6, 3, "2''"}});
}

// ---------------------------------------------------------------- scene 4
// The apex S at WorkX1, frontal y AnswerTop, horizontal y WorkY1 (kept from
// scene 3); the base line at OriginY.  Cone 1: base circle centre S',
// radius Length1; cone 2: centre (WorkX2, WorkY2), radius EllipseA (both
// design units times ScaleX).  Frontal base ends: RandomValue and WorkX13
// (cone 1), WorkX14 and WorkX15 (cone 2).  The contour generators of cone 2
// touch its base circle in T1, T2 (tx/ty 10 and 11); the base circles
// cross in 1' (tx/ty 3, the lower point) and 2' (tx/ty 4).
double Cone1R() { return Length1 * Sx(); }
double Cone2R() { return EllipseA * Sx(); }

void Scene4Step16() {
    WorkX1 = 290 * Sx();
    AnswerTop = 20 * Sy();
    OriginY = 250 * Sy();
    Length1 = 130;
    EllipseA = 120;
    WorkX2 = 150 * Sx();
    WorkY2 = 435 * Sy();
    RandomValue = WorkX1 - Cone1R();
    WorkX13 = WorkX1 + Cone1R();
    WorkX14 = WorkX2 - Cone2R();
    WorkX15 = WorkX2 + Cone2R();
    EllipseTangentsFromPoint(WorkX2, WorkY2, Cone2R(), Cone2R(), WorkX1, WorkY1);
    tx[10] = IsectAX;
    ty[10] = IsectAY;
    tx[11] = IsectBX;
    ty[11] = IsectBY;
    ClearScreen();
    Select(OutlinePen);
    EllipseOutline({WorkX1, WorkY1}, Cone1R());
    EllipseOutline({WorkX2, WorkY2}, Cone2R());
    Path({{RandomValue, OriginY}, {WorkX1, AnswerTop}, {WorkX13, OriginY}});
    Path({{WorkX14, OriginY}, {WorkX1, AnswerTop}, {WorkX15, OriginY}});
    DrawLine(WorkX14, OriginY, WorkX13, OriginY);
    DrawLine(WorkX1, WorkY1, tx[10], ty[10]);
    DrawLine(WorkX1, WorkY1, tx[11], ty[11]);
    Labels(19, 0, 3, {{WorkX1, AnswerTop, 8, -12, "S''"}, {WorkX1, WorkY1, 8, -10, "S'"}});
    Text3_16Page4();
}

void Scene4Step17() {
    IntersectCircles(WorkX1, WorkY1, Cone1R(), WorkX2, WorkY2, Cone2R());
    tx[4] = IsectAX;
    ty[4] = IsectAY;
    tx[3] = IsectBX;
    ty[3] = IsectBY;
    Dots(ThinPen(9), ColorBrush(14), {{tx[3], ty[3]}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[4], ty[4]}});
    Labels(16, 0, {{tx[4], ty[4], -4, 6, "2'"}, {tx[3], ty[3], -3, 4, "1'"}});
}

void Scene4Step18() {
    Select(Link);
    DrawLine(tx[3], ty[3], tx[3], OriginY);
    DrawLine(tx[4], ty[4], tx[4], OriginY);
    Dots(ThinPen(9), ColorBrush(14), {{tx[3], OriginY}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[4], OriginY}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[3], ty[3]}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[4], ty[4]}});
    Labels(16, 0, {{tx[3], OriginY, 6, 3, "1''"}, {tx[4], OriginY, 6, 3, "2''"}});
}

void CommonGenerators() {
    DrawLine(WorkX1, AnswerTop, tx[3], OriginY);
    DrawLine(WorkX1, AnswerTop, tx[4], OriginY);
    DrawLine(WorkX1, WorkY1, tx[3], ty[3]);
    DrawLine(WorkX1, WorkY1, tx[4], ty[4]);
}

void Scene4Step19() {
    Select(Common);
    CommonGenerators();
    Dots(ThinPen(9), ColorBrush(14), {{tx[3], OriginY}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[4], OriginY}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[3], ty[3]}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[4], ty[4]}});
}

void Scene4Step20() {
    Select(ErasePen);
    EllipseOutline({WorkX1, WorkY1}, Cone1R());
    EllipseOutline({WorkX2, WorkY2}, Cone2R());
    DrawLine(WorkX1, WorkY1, tx[10], ty[10]);
    DrawLine(WorkX1, WorkY1, tx[11], ty[11]);
    Select(OutlinePen);
    CircleArcFromTo(WorkX2, WorkY2, Cone2R(), tx[4], ty[4], tx[3], ty[3]);
    CircleArcFromTo(WorkX1, WorkY1, Cone1R(), tx[3], ty[3], tx[4], ty[4]);
    Select(HiddenPen);
    CircleArcFromTo(WorkX1, WorkY1, Cone1R(), tx[4], ty[4], tx[3], ty[3]);
    CircleArcFromTo(WorkX2, WorkY2, Cone2R(), tx[3], ty[3], tx[4], ty[4]);
    DrawLine(WorkX1, WorkY1, tx[10], ty[10]);
    DrawLine(WorkX1, WorkY1, tx[11], ty[11]);
    // The white lines also took pixels of the linking lines where they
    // cross them: draw those again, as step 18 did, under the generators.
    Select(Link);
    DrawLine(tx[3], ty[3], tx[3], OriginY);
    DrawLine(tx[4], ty[4], tx[4], OriginY);
    Select(Common);
    DrawLine(WorkX1, WorkY1, tx[3], ty[3]);
    DrawLine(WorkX1, WorkY1, tx[4], ty[4]);
    Dots(ThinPen(9), ColorBrush(14), {{tx[3], ty[3]}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[4], ty[4]}});
}

void Scene4Step21() {
    Select(ErasePen);
    DrawLine(WorkX1, AnswerTop, tx[4], OriginY);
    DrawLine(RandomValue, OriginY, WorkX1, AnswerTop);
    DrawLine(WorkX15, OriginY, WorkX1, AnswerTop);
    Select(CommonHidden);
    DrawLine(WorkX1, AnswerTop, tx[4], OriginY);
    Select(HiddenPen);
    DrawLine(RandomValue, OriginY, WorkX1, AnswerTop);
    DrawLine(WorkX15, OriginY, WorkX1, AnswerTop);
    // The white lines above also took pixels of the base line at their feet
    // and of the visible contours and S''1'' near the apex: draw those again.
    Select(OutlinePen);
    DrawLine(WorkX14, OriginY, WorkX1, AnswerTop);
    DrawLine(WorkX1, AnswerTop, WorkX13, OriginY);
    DrawLine(WorkX14, OriginY, WorkX13, OriginY);
    Select(Common);
    DrawLine(WorkX1, AnswerTop, tx[3], OriginY);
    Dots(ThinPen(9), ColorBrush(14), {{tx[4], OriginY}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[3], OriginY}});
}

const StepRoutine Steps[] = {
    Scene1Step0, Scene1Step1, Scene1Step2, Scene1Step3, Scene1Step4, Scene1Step5, Scene1Step6,
    Scene1Step7, Scene1Step8, Scene2Step9, Scene2Step10, Scene2Step11, Scene2Step12, Scene3Step13,
    Scene3Step14, Scene3Step15, Scene4Step16, Scene4Step17, Scene4Step18, Scene4Step19, Scene4Step20,
    Scene4Step21,
};

// ------------------------------------------------------------- text pages
// The four pages: the small body (20, 21 * TextScaleY above a ScaleY of
// 1.15, 20 * TextScaleY above 1.65), shifted by -10 * ScaleX (truncated)
// above 1.65.
constexpr ShiftRule PageShift = {.v165 = -10, .whole = true};
constexpr PageDescription PageOf(const PageItems<TextLine>& lines) {
    return {.height = SmallPageBody3Tall20,
            .colour = BlackText,
            .lines = lines,
            .shift = PageShift,
            .setsTextFontHeight = true};
}

constexpr TextLine Page1Lines[] = {
    {440, 20, "Поверхности вращения, имеющие общую ось"},
    {420, 40, "вращения, пересекаются по одной или несколь-"},
    {420, 60, "ким  окружностям."},
    {437, 80, "В частности, две сферы пересекаются всегда"},
    {420, 100, "по  окружности."},
    {440, 120, "На  рис.  фронтальная проекция пересечения"},
    {420, 140, "сфер определяется сразу  -  это отрезок, длина"},
    {421, 160, "которого равна диаметру окружности пересече-"},
    {420, 180, "ния,   а   горизонтальная проекция пересечения"},
    {420, 200, "сфер  суть  эллипс."},
};
constexpr TextLine Page2Lines[] = {
    {438, 20, "Поверхности вращения, имеющие общую ось"},
    {420, 40, "вращения, пересекаются по одной или несколь-"},
    {420, 60, "ким  окружностям."},
    {439, 80, "В частности,  сфера,  центр которой лежит на"},
    {421, 100, "оси конуса вращения, пересекают конус по  од-"},
    {420, 120, "ной  или  двум  окружностям."},
    {440, 140, "На рис.  фронтальная  проекция пересечения"},
    {420, 160, "конуса и сферы определяется сразу - это отрез-"},
    {421, 180, "ки, длины которых равны диаметрам окружнос-"},
    {420, 200, "тей пересечения, а горизонтальная проекция ли-"},
    {420, 220, "нии  пересечения  -  две окружности."},
};
constexpr TextLine Page3Lines[] = {
    {455, 20, "Если образующие цилиндров параллельны,"},
    {442, 40, "эти цилиндры пересекаются по прямолиней-"},
    {444, 60, "ным образующим."},
};
constexpr TextLine Page4Lines[] = {
    {452, 20, "Конусы с общей вершиной пересекаются по"},
    {435, 40, "прямолинейным  образующим."},
};

const PageDescription Page1 = PageOf(Page1Lines);
MORLIN_PAGE("3.16", Page1);
const PageDescription Page2 = PageOf(Page2Lines);
MORLIN_PAGE("3.16", Page2);
const PageDescription Page3 = PageOf(Page3Lines);
MORLIN_PAGE("3.16", Page3);
const PageDescription Page4 = PageOf(Page4Lines);
MORLIN_PAGE("3.16", Page4);

}  // namespace

void Text3_16Page1() { PrintPage(Page1); }
void Text3_16Page2() { PrintPage(Page2); }
void Text3_16Page3() { PrintPage(Page3); }
void Text3_16Page4() { PrintPage(Page4); }

void Illustration3_16() { RunStep(Steps); }
