// 14.101: a plane that cuts the pyramid SABC in an isosceles triangle
// A1B1C1 whose base B1C1 rises at 30 degrees to П1.  In the face BSC the
// segment BL rising at 30 degrees is found by turning the point 3 of a
// 30-degree frontal through B onto a horizontal of the face; the plane
// through the midpoint 4 of BL perpendicular to BL meets the edge SA in E,
// so that EB = EL; the section through A1 is parallel to EBL.  Steps 11 and
// 19 clear the screen and keep only what the next stage needs.  The point
// table is in design units: x in PointX, the horizontal projection's y in PointY,
// the frontal one's in PointZ; points of a single view keep their y in PointY.
#include "chapters/ch14/ch14_97.h"
#include "kit/curves.h"
#include "kit/signs.h"
#include "kit/solvers.h"

#include <cmath>

namespace {


// Points of both views (H has its frontal projection on h'').
enum { A, B, C, S, A1, F, K1, K2, H, P3, L, M4, K5, K6, E, B1, C1 };
// Points of one view.
enum { P1 = 20, P2, P3bar, T1, T2, H1e, F1e, PointCount };
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};
const Drawing h(DesignUnits, PointX, PointY);  // horizontal view, and single-view points
const Drawing v(DesignUnits, PointX, PointZ);  // frontal view

double Rho;
// The slopes of lines, each in the view its name says:
double FrontSlopeF0;  // f0''
double PlanSlopeH;    // h'
double PlanSlopeB3;   // B'3̄', B'L'
double PlanSlopeCS;   // C'S'
double FrontSlopeBL;  // B''L''
double FrontSlopeSA;  // S''A''
double PlanSlopeSA;   // S'A'
double PlanSlope56;   // 5'6'

constexpr Brush LavenderBrush = ButtonBrush;

// The pyramid's outline in both views, then its hidden edges.
void DrawPyramid() {
    Select(ThickPen(DarkBlue));
    v.Path({A, C, S, A});
    h.Path({A, B, C, S, A});
    h.Line(S, B);
    Select(DashedPen(Blue));
    v.Line(B, S);
    h.Line(A, C);
}

void Given() {
    SetCaption("    14.101  Сечение  пирамиды  –  равнобедренный  треугольник");
    const double u = 3.6;
    h.Set(A, 50, 250 + 38 * u);
    PointZ[A] = 250;
    h.Set(B, PointX[A] + 23 * u, PointY[A] - 25 * u);
    PointZ[B] = 250;
    h.Set(C, PointX[B] + 30 * u, PointY[B] + 15 * u);
    PointZ[C] = 250;
    h.Set(S, PointX[C] + 25 * u, PointY[A] + 45 * u);
    PointZ[S] = 250 - 65 * u;
    PointX[A1] = 0.45 * PointX[A] + 0.55 * PointX[S];
    PointZ[A1] = 0.45 * PointZ[A] + 0.55 * PointZ[S];
    DrawPyramid();
    v.Dots(ThinPen(DarkBlue), NoBrush, {A1}, 3);
    SelectTextColour(BlackText);
    v.Labels(19, Times, Italic,
             {{S, -23, -11, "S''"}, {A, -22, -15, "A''"}, {B, -24, 3, "B''"}, {C, 6, 3, "C''"}, {A1, -23, -21, "A''"}});
    h.Labels(19, Times, Italic, {{S, 10, -10, "S'"}, {B, -21, -14, "B'"}, {A, -19, -15, "A'"}, {C, 6, -17, "C'"}});
    v.Labels(15, Times, Regular, {{A1, -13, -11, "1"}});
    Text14_101Page1();
}

void FrontalAt30() {
    const double cos30 = std::cos(Radians(30)), sin30 = std::sin(Radians(30));
    h.Set(F, PointX[B] + 330 * cos30, PointY[B]);
    PointZ[F] = 250 - 330 * sin30;
    h.Set(P1, PointX[B] + 205, PointZ[B]);
    h.Set(P2, PointX[B] + 205 * cos30, PointZ[B] - 205 * sin30);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    h.Line(Pt{PointX[C], 250}, Pt{PointX[F] + 20, 250});
    v.Arc(v.Stored(B), 205, 205, h.Stored(P1), h.Stored(P2));
    h.ArrowHead(h.Stored(P1), 200.0, 9, 0, 2);
    const double k = Slope(PointX[B], PointZ[B], PointX[P2], PointY[P2]);
    h.ArrowHead(h.Stored(P2), -1 / k, 9, 1, 2);
    DegreeSign(PointX[P2] + 50, PointY[P2] + 45, 3, ThinPen(Black));
    Select(ThickPen(Teal));
    v.Line(B, F);
    h.Line(B, F);
    v.Labels(19, Times, Italic, {{F, -60, 37, "f''"}});
    h.Labels(19, Times, Italic, {{F, -60, 3, "f'"}});
    v.Labels(15, Times, Regular, {{F, -52, 47, "0"}});
    h.Labels(15, Times, Regular, {{F, -53, 13, "0"}});
    h.Labels(19, Times, Regular, {{P2, 28, 40, "30"}});
    Text14_101Page2();
}

void HorizontalOfFaceFront() {
    h.Set(K1, 0.32 * PointX[B] + 0.68 * PointX[S], 0.32 * PointY[B] + 0.68 * PointY[S]);
    PointZ[K1] = 0.32 * PointZ[B] + 0.68 * PointZ[S];
    h.Set(K2, 0.32 * PointX[C] + 0.68 * PointX[S], 0.32 * PointY[C] + 0.68 * PointY[S]);
    PointZ[K2] = PointZ[K1];
    PointX[H] = PointX[K2] + 50;
    PointZ[H] = PointZ[K1];
    Line(ThickPen(Purple), v.At(K1), v.At(H));
    v.Dots(ThinPen(DarkBlue), ColorBrush(White), {K1, K2}, 3);
    v.Labels(19, Times, Italic, {{H, -10, -20, "h''"}});
    v.Labels(16, Times, Regular, {{K1, 6, 2, "1''"}, {K2, 6, 2, "2''"}});
}

void PointsOneTwoPlan() {
    Select(LinkPen);
    Line(v.At(K1), h.At(K1));
    Line(v.At(K2), h.At(K2));
    LeaderShelf(h.At(K2), 20, -20, 35, -20);
    Select(ThinPen(DarkBlue));
    v.Dots({K1, K2}, 3);
    h.Dots({K1, K2}, 3);
    h.Labels(16, Times, Regular, {{K1, -10, 3, "1'"}, {K2, 25, -37, "2'"}});
}

void HorizontalOfFacePlan() {
    PlanSlopeH = h.Slope(K1, K2);
    PointY[H] = PointY[K1] + PlanSlopeH * (PointX[H] - PointX[K1]);
    h.Line(ThickPen(Purple), K1, H);
    h.Dots(ThinPen(DarkBlue), NoBrush, {K1, K2}, 3);
    h.Labels(19, Times, Italic, {{H, 8, -12, "h'"}});
}

void PointThreeFront() {
    FrontSlopeF0 = v.Slope(B, F);
    PointX[P3] = PointX[F] + (PointZ[K1] - PointZ[F]) / FrontSlopeF0;
    PointZ[P3] = PointZ[K1];
    v.Line(ThickPen(Purple), H, P3);
    v.Dots(ThinPen(DarkBlue), NoBrush, {P3}, 3);
    v.Labels(16, Times, Regular, {{P3, -5, -19, "3''"}});
}

void PointThreePlan() {
    PointY[P3] = PointY[B];
    Line(LinkPen, v.At(P3), h.At(P3));
    Select(ThinPen(DarkBlue));
    v.Dots({P3}, 3);
    h.Dots({P3}, 3);
    h.Labels(16, Times, Regular, {{P3, 6, -19, "3'"}});
}

void PointThreeTurned() {
    Rho = PointX[P3] - PointX[B];
    h.Set(P3bar, IntersectLineCircle({PointX[B], PointY[B]}, Rho, {PointX[K1], PointY[K1]}, PlanSlopeH).b);
    Select(ThickPen(Teal));
    h.Arc(h.Stored(B), Rho, Rho, h.Stored(P3bar), h.Stored(P3));
    h.Dots(ThinPen(DarkBlue), NoBrush, {P3bar, P3}, 3);
    LabelBar(h.At(P3bar), 13, 24, -11);
    h.Labels(16, Times, Regular, {{P3bar, 13, -11, "3'"}});
}

void PointLPlan() {
    PlanSlopeB3 = h.Slope(B, P3bar);
    PlanSlopeCS = h.Slope(C, S);
    h.Meet(L, B, PlanSlopeB3, S, PlanSlopeCS);
    h.Line(ThickPen(Teal), B, P3bar);
    LeaderShelf(h.At(L), 20, -25, 35, -25);
    Select(ThinPen(DarkBlue));
    h.Dots({L, B}, 3);
    v.Dots({B}, 3);
    h.Dots({P3bar}, 3);
    h.Labels(19, Times, Italic, {{L, 25, -44, "L'"}});
}

void PointLFront() {
    PointZ[L] = 16 + (PointX[L] - 330.8) * -2.6;
    Line(LinkPen, h.At(L), v.At(L));
    Select(ThinPen(DarkBlue));
    h.Dots({L}, 3);
    v.Dots({L}, 3);
    v.Labels(19, Times, Italic, {{L, -21, -10, "L''"}});
}

void SegmentBL() {
    v.Line(ThickPen(Teal), B, L);
    v.Dots(ThinPen(DarkBlue), NoBrush, {B, L}, 3);
}

// What the second and third stages keep: the pyramid, BL with its marks
// and labels, A1'' and both pages.
void Restage(bool withE) {
    ClearScreen();
    DrawPyramid();
    Select(ThickPen(Teal));
    v.Line(B, L);
    h.Line(B, L);
    if (withE) {
        v.Line(E, B);
        v.Line(E, L);
        h.Line(E, B);
        h.Line(E, L);
    }
    Select(DashedPen(Blue));
    v.Line(B, S);
    h.Line(A, C);
    Select(ThinPen(DarkBlue));
    v.Dots({A1, B, L}, 3);
    h.Dots({B, L}, 3);
    if (withE) {
        h.Dots({E}, 3);
        v.Dots({E}, 3);
    }
    v.Labels(19, Times, Italic,
             {{S, -23, -11, "S''"},
              {A, -22, -15, "A''"},
              {B, -24, 3, "B''"},
              {C, 6, 3, "C''"},
              {A1, -22, -25, "A''"},
              {L, 8, -10, "L''"}});
    h.Labels(19, Times, Italic,
             {{S, 10, -10, "S'"}, {B, -21, -14, "B'"}, {A, -19, -15, "A'"}, {C, 6, -17, "C'"}, {L, 8, -10, "L'"}});
    if (withE) {
        v.Labels(19, Times, Italic, {{E, -10, -21, "E''"}});
        h.Labels(19, Times, Italic, {{E, -10, 4, "E'"}});
    }
    v.Labels(withE ? 14 : 15, Times, Regular, {{A1, -12, withE ? -16.0 : -15.0, "1"}});
    Text14_101Page1();
    Text14_101Page2();
}

void SecondStage() { Restage(false); }

void MidpointFour() {
    h.Set(M4, (PointX[B] + PointX[L]) / 2, (PointY[B] + PointY[L]) / 2);
    PointZ[M4] = (PointZ[B] + PointZ[L]) / 2;
    h.Set(T1, 0.3 * PointX[B] + 0.7 * PointX[M4], 0.3 * PointZ[B] + 0.7 * PointZ[M4]);
    h.Set(T2, (PointX[M4] + PointX[L]) / 2, (PointZ[M4] + PointZ[L]) / 2);
    Select(ThinPen(Black));
    Tick(h.At(T1), -6, -2, 6, 2);
    Tick(h.At(T2), -6, -2, 6, 2);
    Line(LinkPen, h.At(M4), v.At(M4));
    Select(ThinPen(Red));
    v.Dots({M4}, 3);
    h.Dots({M4}, 3);
    v.Labels(16, Times, Regular, {{M4, 8, -6, "4''"}});
    h.Labels(16, Times, Regular, {{M4, 8, -11, "4'"}});
}

void PlaneThroughFour() {
    FrontSlopeBL = v.Slope(B, L);
    h.Set(H1e, PointAlong(h.Stored(M4), -1 / PlanSlopeB3, 140, SmallerX));
    h.Set(F1e, PointAlong(v.Stored(M4), -1 / FrontSlopeBL, 130, SmallerX));
    RightAngleSign(CornersOnRoots(h.At(M4), PlanSlopeB3, -1 / PlanSlopeB3, 7, {LargerX, SmallerX, SmallerX}),
                   h.Length(2));
    RightAngleSign(CornersOnRoots(v.At(M4), FrontSlopeBL, -1 / FrontSlopeBL, 7, {LargerX, SmallerX, SmallerX}),
                   v.Length(2));
    Select(ThickPen(Red));
    h.Line(M4, H1e);
    v.Line(v.Stored(M4), Pt{PointX[H1e] - 20, PointZ[M4]});
    Select(ThickPen(Olive));
    Line(v.At(M4), h.At(F1e));
    h.Line(h.Stored(M4), Pt{PointX[F1e] - 18, PointY[M4]});
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    v.Dots({M4}, 3);
    h.Dots({M4}, 3);
    h.Labels(19, Times, Italic,
             {{{PointX[F1e], PointY[F1e]}, -20, -12, "f''"}, {{PointX[F1e] - 17, PointY[M4] + 3}, 0, 0, "f'"}});
    v.Labels(19, Times, Italic, {{{PointX[H1e] - 45, PointZ[M4] - 12}, 0, 0, "h''"}});
    h.Labels(19, Times, Italic, {{{PointX[H1e], PointY[H1e]}, -23, -10, "h'"}});
    h.Labels(15, Times, Regular,
             {{{PointX[F1e], PointY[F1e]}, -13, -2, "1"}, {{PointX[F1e] - 10, PointY[M4] + 13}, 0, 0, "1"}});
    v.Labels(15, Times, Regular, {{{PointX[H1e] - 35, PointZ[M4] - 2}, 0, 0, "1"}});
    h.Labels(15, Times, Regular, {{{PointX[H1e], PointY[H1e]}, -13, 0, "1"}});
}

void PointsFiveSixFront() {
    FrontSlopeSA = v.Slope(S, A);
    const Pt k5Front = IntersectLines({PointX[S], PointZ[S]}, FrontSlopeSA, {PointX[M4], PointZ[M4]},
                                      -1 / FrontSlopeBL);
    h.Set(K5, k5Front.x, PointY[M4]);
    PointZ[K5] = k5Front.y;
    PointX[K6] = PointX[S] + (PointZ[M4] - 16) / FrontSlopeSA;
    PointZ[K6] = PointZ[M4];
    PointY[K6] = PointY[M4] - (PointX[K6] - PointX[M4]) / PlanSlopeB3;
    v.Dots(ThinPen(DarkBlue), NoBrush, {K5, K6}, 3);
    v.Labels(16, Times, Regular, {{K5, -20, -8, "5''"}, {K6, -14, -16, "6''"}});
}

void PointsFiveSixPlan() {
    Select(LinkPen);
    Line(v.At(K5), h.At(K5));
    Line(v.At(K6), h.At(K6));
    Select(ThinPen(DarkBlue));
    v.Dots({K5}, 3);
    h.Dots({K5}, 3);
    v.Dots({K6}, 3);
    h.Dots({K6}, 3);
    h.Labels(16, Times, Regular, {{K5, -14, -15, "5'"}, {K6, -2, 4, "6'"}});
}

void PointEPlan() {
    PlanSlopeSA = h.Slope(S, A);
    PlanSlope56 = h.Slope(K5, K6);
    h.Meet(E, S, PlanSlopeSA, K5, PlanSlope56);
    PointZ[E] = 16 + (PointX[E] - 330.8) * FrontSlopeSA;
    LeaderShelf(h.At(E), 15, 40, 35, 40);
    h.Line(ThickPen(DarkGreen), K5, K6);
    h.Dots(ThinPen(DarkBlue), NoBrush, {E}, 3);
    h.Labels(19, Times, Italic, {{E, 20, 23, "E'"}});
}

void PointEFront() {
    Line(LinkPen, h.At(E), v.At(E));
    Select(ThinPen(DarkBlue));
    h.Dots({E}, 3);
    v.Dots({E}, 3);
    v.Labels(19, Times, Italic, {{E, -10, -22, "E''"}});
}

void TriangleEBL() {
    Select(ThickPen(Teal));
    v.Line(E, B);
    v.Line(E, L);
    h.Line(E, B);
    h.Line(E, L);
    Select(ThinPen(DarkBlue));
    h.Dots({E}, 3);
    v.Dots({E, B, L}, 3);
    h.Dots({B, L}, 3);
}

void ThirdStage() { Restage(true); }

void PointA1() {
    PointY[A1] = 548.8 + (PointX[A1] - 330.8) * PlanSlopeSA;
    Line(LinkPen, v.At(A1), h.At(A1));
    Select(ThinPen(DarkBlue));
    h.Dots({A1}, 3);
    v.Dots({A1}, 3);
    h.Labels(19, Times, Italic, {{A1, -10, 4, "A'"}});
    h.Labels(14, Times, Regular, {{A1, 0, 13, "1"}});
}

void PointsB1C1() {
    const Pt pointB1 = IntersectLines({PointX[S], PointZ[S]}, v.Slope(S, B), {PointX[A1], PointZ[A1]}, v.Slope(E, B));
    PointX[B1] = pointB1.x;
    PointZ[B1] = pointB1.y;
    PointY[B1] = PointY[S] + h.Slope(S, B) * (PointX[B1] - PointX[S]);
    const Pt pointC1 = IntersectLines({PointX[S], PointZ[S]}, v.Slope(S, C), {PointX[A1], PointZ[A1]}, v.Slope(E, L));
    PointX[C1] = pointC1.x;
    PointZ[C1] = pointC1.y;
    PointY[C1] = PointY[S] + h.Slope(S, C) * (PointX[C1] - PointX[S]);
    Line(ThinPen(White), v.At(A1), h.At(A1));
    Select(DashedPen(Blue));
    v.Line(A1, B1);
    h.Line(A1, C1);
    v.Line(B1, C1);
    Select(ThickPen(DarkBlue));
    h.Line(A1, B1);
    v.Line(A1, C1);
    h.Line(B1, C1);
    Select(ThinPen(DarkBlue));
    h.Dots({A1}, 3);
    v.Dots({A1, B1}, 3);
    h.Dots({B1}, 3);
    v.Dots({C1}, 3);
    h.Dots({C1}, 3);
    v.Labels(19, Times, Italic, {{B1, -25, -9, "B''"}, {C1, 10, -12, "C''"}});
    h.Labels(19, Times, Italic, {{B1, -23, -7, "B'"}, {C1, 10, -10, "C'"}});
    v.Labels(14, Times, Regular, {{C1, 21, -3, "1"}, {B1, -15, 0, "1"}});
    h.Labels(14, Times, Regular, {{B1, -13, 2, "1"}, {C1, 20, -1, "1"}});
}

void Section() {
    // The section's frontal view (0-2) and plan (3-5).
    POINT faces[6];
    const int corners[] = {A1, B1, C1};
    for (int k = 0; k < 3; ++k) {
        faces[k] = v.PixelPoint(v.Stored(corners[k]));
        faces[3 + k] = h.PixelPoint(h.Stored(corners[k]));
    }
    Select(ThinPen(White));
    Select(LavenderBrush);
    DrawPolygon(faces, 3);
    DrawPolygon(faces + 3, 3);
    Select(DashedPen(Blue));
    v.Line(A1, B1);
    h.Line(A1, C1);
    v.Line(B1, C1);
    v.Line(B, S);
    Select(ThickPen(DarkBlue));
    h.Line(A1, B1);
    v.Line(A1, C1);
    h.Line(B1, C1);
    h.Line(S, B);
    Select(ThickPen(Teal));
    h.Line(E, L);
    v.Line(E, L);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    h.Dots({A1}, 3);
    v.Dots({A1, B1}, 3);
    h.Dots({B1}, 3);
    v.Dots({C1}, 3);
    h.Dots({C1, B}, 3);
    v.Dots({B, L}, 3);
    h.Dots({L, E}, 3);
    v.Dots({E}, 3);
}

const StepRoutine Steps[] = {Given,
                             FrontalAt30,
                             HorizontalOfFaceFront,
                             PointsOneTwoPlan,
                             HorizontalOfFacePlan,
                             PointThreeFront,
                             PointThreePlan,
                             PointThreeTurned,
                             PointLPlan,
                             PointLFront,
                             SegmentBL,
                             SecondStage,
                             MidpointFour,
                             PlaneThroughFour,
                             PointsFiveSixFront,
                             PointsFiveSixPlan,
                             PointEPlan,
                             PointEFront,
                             TriangleEBL,
                             ThirdStage,
                             PointA1,
                             PointsB1C1,
                             Section};

// clang-format off
const SetLine Page1Lines[] = {
    {455, 455, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"}}},
    {455, 520, 10, BlackText, {{RunFont::Body, 0, "Построить плоскость,  пересека-"}}},
    {465, 465, 30, BlackText, {{RunFont::Body, 0, "ющую  пирамиду  по  равнобедрен-"}}},
    {465, 465, 50, GivenBlue, {{RunFont::Body, 0, "ному  треугольнику", 0, BlackText},
                               {RunFont::Italic, 5, "A"},
                               {RunFont::Index, 0, "1", 10},
                               {RunFont::Italic, 3, "B"},
                               {RunFont::Index, 0, "1", 10},
                               {RunFont::Italic, 3, "C"},
                               {RunFont::Index, 0, "1", 10},
                               {RunFont::Body, 1, ",  осно-", 0, BlackText}}},
    {465, 465, 70, GivenBlue, {{RunFont::Body, 0, "вание", 0, BlackText},
                               {RunFont::Italic, 5, "B"},
                               {RunFont::Index, 0, "1", 10},
                               {RunFont::Italic, 3, "C"},
                               {RunFont::Index, 0, "1", 10},
                               {RunFont::Body, 5, "которого  наклонено", 0, BlackText}}},
    {465, 465, 90, BlackText, {{RunFont::Body, 0, "к  плоскости"},
                               {RunFont::Body, 5, "П", 0, GivenBlue},
                               {RunFont::Index, 0, "1", 10, GivenBlue},
                               {RunFont::Body, 5, "под  углом"},
                               {RunFont::Body, 5, "30", 0, GivenBlue},
                               DegreeRing(5, 5),
                               CellAfter(RunFont::Body, 9, ".", 0, GivenBlue)}},
    {499, 499, 110, BlackText, {{RunFont::Body, 0, "Сколько возможно решений ?"}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(455, 137),
                               .setLines = Page1Lines};
MORLIN_PAGE("14.101", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {500, 500, 140, BlackText, {{RunFont::Body, 0, "Через  точку"},
                                {RunFont::Italic, 4, "B"},
                                {RunFont::Body, 4, "проведём в грани"},
                                {RunFont::Italic, 4, "BSC"}}},
    {470, 470, 160, BlackText, {{RunFont::Body, 0, "отрезок"},
                                {RunFont::Italic, 5, "BL"},
                                {RunFont::Body, 5, "под углом  30   к  П"},
                                DegreeRing(5, 5, 21),
                                CellAfter(RunFont::Index, 1, "1", 10)}},
    {470, 470, 180, BlackText, {{RunFont::Body, 0, "("},
                                {RunFont::Italic, 1, "L"},
                                {RunFont::Symbol, 5, "О", -2},
                                {RunFont::Italic, 5, "SC"},
                                {RunFont::Body, 1, ").  Приняв  его  за  основание"}}},
    {470, 470, 200, BlackText, {{RunFont::Body, 0, "равнобедренного  треугольника,"}}},
    {470, 470, 220, BlackText, {{RunFont::Body, 0, "проведём  через  его  середину"}}},
    {470, 470, 240, BlackText, {{RunFont::Body, 0, "плоскость"},
                                {RunFont::Symbol, 5, "G ^", -2},
                                {RunFont::Italic, 5, "BL,"},
                                {RunFont::Body, 5, "которая"}}},
    {470, 470, 260, BlackText, {{RunFont::Body, 0, "пересечёт  ребро"},
                                {RunFont::Italic, 5, "SA"},
                                {RunFont::Body, 5, "в  вершине"},
                                {RunFont::Italic, 5, "E."}}},
    {500, 500, 280, BlackText, {{RunFont::Body, 0, "Стороны  искомого  треугольника"}}},
    {470, 470, 300, BlackText, {{RunFont::Body, 0, "параллельны  сторонам"},
                                {RunFont::Symbol, 5, "D", -2},
                                {RunFont::Italic, 2, "EBL."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page2Lines};
MORLIN_PAGE("14.101", Page2);

}  // namespace

void Illustration14_101() { RunStep(Steps); }

// The statement: the section through A1, its base at 30 degrees to П1.
void Text14_101Page1() { PrintPage(Page1); }

// The idea: BL at 30 degrees in the face BSC, the apex E on SA from the
// plane through BL's midpoint perpendicular to it.
void Text14_101Page2() { PrintPage(Page2); }

ProblemPoints ill14_101::Points() { return {PointX, PointY, PointZ}; }
