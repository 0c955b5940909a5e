// 14.101: a plane that cuts the pyramid SABC in an isosceles triangle
// A1B1C1 whose base B1C1 rises at 30 degrees to П1.  In the face BSC the
// segment BL rising at 30 degrees is found by turning the point 3 of a
// 30-degree frontal through B onto a horizontal of the face; the plane
// through the midpoint 4 of BL perpendicular to BL meets the edge SA in E,
// so that EB = EL; the section through A1 is parallel to EBL.  Steps 11 and
// 19 clear the screen and keep only what the next stage needs.  The point
// table is in design units: x, the horizontal projection's y as y, the frontal one's as z; points of a single view keep their y as y.
#include "chapters/ch14/ch14_97.h"
#include "kit/curves.h"
#include "kit/signs.h"
#include "kit/solvers.h"

#include <cmath>

namespace {


// Points of both views (H has its frontal projection on h''), then points
// of one view (P1 on).
enum {
    A,
    B,
    C,
    S,
    A1,
    F,
    K1,
    K2,
    H,
    P3,
    L,
    M4,
    K5,
    K6,
    E,
    B1,
    C1,
    P1,
    P2,
    P3bar,
    T1,
    T2,
    H1e,
    F1e,
    PointCount,
};
PointTable<PointCount> P;
const View h(DesignUnits, P, Projection::Plan);   // horizontal view, and single-view points
const View v(DesignUnits, P, Projection::Front);  // frontal view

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
    P[A].z = 250;
    h.Set(B, P[A].x + 23 * u, P[A].y - 25 * u);
    P[B].z = 250;
    h.Set(C, P[B].x + 30 * u, P[B].y + 15 * u);
    P[C].z = 250;
    h.Set(S, P[C].x + 25 * u, P[A].y + 45 * u);
    P[S].z = 250 - 65 * u;
    P[A1].x = 0.45 * P[A].x + 0.55 * P[S].x;
    P[A1].z = 0.45 * P[A].z + 0.55 * P[S].z;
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
    h.Set(F, P[B].x + 330 * cos30, P[B].y);
    P[F].z = 250 - 330 * sin30;
    h.Set(P1, P[B].x + 205, P[B].z);
    h.Set(P2, P[B].x + 205 * cos30, P[B].z - 205 * sin30);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    h.Line(Pt{P[C].x, 250}, Pt{P[F].x + 20, 250});
    v.Arc(v.Stored(B), 205, 205, h.Stored(P1), h.Stored(P2));
    h.ArrowHead(h.Stored(P1), 200.0, 9, 0, 2);
    const double k = Slope(P[B].x, P[B].z, P[P2].x, P[P2].y);
    h.ArrowHead(h.Stored(P2), -1 / k, 9, 1, 2);
    DegreeSign(P[P2].x + 50, P[P2].y + 45, 3, ThinPen(Black));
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
    h.Set(K1, 0.32 * P[B].x + 0.68 * P[S].x, 0.32 * P[B].y + 0.68 * P[S].y);
    P[K1].z = 0.32 * P[B].z + 0.68 * P[S].z;
    h.Set(K2, 0.32 * P[C].x + 0.68 * P[S].x, 0.32 * P[C].y + 0.68 * P[S].y);
    P[K2].z = P[K1].z;
    P[H].x = P[K2].x + 50;
    P[H].z = P[K1].z;
    v.Line(ThickPen(Purple), K1, H);
    v.Dots(ThinPen(DarkBlue), ColorBrush(White), {K1, K2}, 3);
    v.Labels(19, Times, Italic, {{H, -10, -20, "h''"}});
    v.Labels(16, Times, Regular, {{K1, 6, 2, "1''"}, {K2, 6, 2, "2''"}});
}

void PointsOneTwoPlan() {
    Select(LinkPen);
    TwoViewLink(v, h, K1);
    TwoViewLink(v, h, K2);
    Select(ThinPen(Black));
    h.PathAbout(h.Stored(K2), {{0, 0}, {20, -20}, {35, -20}});
    Select(ThinPen(DarkBlue));
    v.Dots({K1, K2}, 3);
    h.Dots({K1, K2}, 3);
    h.Labels(16, Times, Regular, {{K1, -10, 3, "1'"}, {K2, 25, -37, "2'"}});
}

void HorizontalOfFacePlan() {
    PlanSlopeH = h.Slope(K1, K2);
    P[H].y = P[K1].y + PlanSlopeH * (P[H].x - P[K1].x);
    h.Line(ThickPen(Purple), K1, H);
    h.Dots(ThinPen(DarkBlue), NoBrush, {K1, K2}, 3);
    h.Labels(19, Times, Italic, {{H, 8, -12, "h'"}});
}

void PointThreeFront() {
    FrontSlopeF0 = v.Slope(B, F);
    P[P3].x = P[F].x + (P[K1].z - P[F].z) / FrontSlopeF0;
    P[P3].z = P[K1].z;
    v.Line(ThickPen(Purple), H, P3);
    v.Dots(ThinPen(DarkBlue), NoBrush, {P3}, 3);
    v.Labels(16, Times, Regular, {{P3, -5, -19, "3''"}});
}

void PointThreePlan() {
    P[P3].y = P[B].y;
    TwoViewLink(LinkPen, v, h, P3);
    Select(ThinPen(DarkBlue));
    v.Dots({P3}, 3);
    h.Dots({P3}, 3);
    h.Labels(16, Times, Regular, {{P3, 6, -19, "3'"}});
}

void PointThreeTurned() {
    Rho = P[P3].x - P[B].x;
    h.Set(P3bar, IntersectLineCircle({P[B].x, P[B].y}, Rho, {P[K1].x, P[K1].y}, PlanSlopeH).b);
    Select(ThickPen(Teal));
    h.Arc(h.Stored(B), Rho, Rho, h.Stored(P3bar), h.Stored(P3));
    h.Dots(ThinPen(DarkBlue), NoBrush, {P3bar, P3}, 3);
    h.LabelBar(P3bar, 13, 24, -11);
    h.Labels(16, Times, Regular, {{P3bar, 13, -11, "3'"}});
}

void PointLPlan() {
    PlanSlopeB3 = h.Slope(B, P3bar);
    PlanSlopeCS = h.Slope(C, S);
    h.Meet(L, B, PlanSlopeB3, S, PlanSlopeCS);
    h.Line(ThickPen(Teal), B, P3bar);
    Select(ThinPen(Black));
    h.PathAbout(h.Stored(L), {{0, 0}, {20, -25}, {35, -25}});
    Select(ThinPen(DarkBlue));
    h.Dots({L, B}, 3);
    v.Dots({B}, 3);
    h.Dots({P3bar}, 3);
    h.Labels(19, Times, Italic, {{L, 25, -44, "L'"}});
}

void PointLFront() {
    P[L].z = 16 + (P[L].x - 330.8) * -2.6;
    TwoViewLink(LinkPen, h, v, L);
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
    h.Set(M4, (P[B].x + P[L].x) / 2, (P[B].y + P[L].y) / 2);
    P[M4].z = (P[B].z + P[L].z) / 2;
    h.Set(T1, 0.3 * P[B].x + 0.7 * P[M4].x, 0.3 * P[B].z + 0.7 * P[M4].z);
    h.Set(T2, (P[M4].x + P[L].x) / 2, (P[M4].z + P[L].z) / 2);
    Select(ThinPen(Black));
    h.Tick(T1, -6, -2, 6, 2);
    h.Tick(T2, -6, -2, 6, 2);
    TwoViewLink(LinkPen, h, v, M4);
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
    h.RightAngleSign(SignOnRoots{h.Stored(M4), PlanSlopeB3, -1 / PlanSlopeB3, 7, {LargerX, SmallerX, SmallerX}}, 2);
    v.RightAngleSign(SignOnRoots{v.Stored(M4), FrontSlopeBL, -1 / FrontSlopeBL, 7, {LargerX, SmallerX, SmallerX}}, 2);
    Select(ThickPen(Red));
    h.Line(M4, H1e);
    v.Line(v.Stored(M4), Pt{P[H1e].x - 20, P[M4].z});
    Select(ThickPen(Olive));
    LineAcross(v, M4, h, F1e);
    h.Line(h.Stored(M4), Pt{P[F1e].x - 18, P[M4].y});
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    v.Dots({M4}, 3);
    h.Dots({M4}, 3);
    h.Labels(19, Times, Italic, {{{P[F1e].x, P[F1e].y}, -20, -12, "f''"}, {{P[F1e].x - 17, P[M4].y + 3}, 0, 0, "f'"}});
    v.Labels(19, Times, Italic, {{{P[H1e].x - 45, P[M4].z - 12}, 0, 0, "h''"}});
    h.Labels(19, Times, Italic, {{{P[H1e].x, P[H1e].y}, -23, -10, "h'"}});
    h.Labels(15, Times, Regular, {{{P[F1e].x, P[F1e].y}, -13, -2, "1"}, {{P[F1e].x - 10, P[M4].y + 13}, 0, 0, "1"}});
    v.Labels(15, Times, Regular, {{{P[H1e].x - 35, P[M4].z - 2}, 0, 0, "1"}});
    h.Labels(15, Times, Regular, {{{P[H1e].x, P[H1e].y}, -13, 0, "1"}});
}

void PointsFiveSixFront() {
    FrontSlopeSA = v.Slope(S, A);
    const Pt k5Front = IntersectLines({P[S].x, P[S].z}, FrontSlopeSA, {P[M4].x, P[M4].z}, -1 / FrontSlopeBL);
    h.Set(K5, k5Front.x, P[M4].y);
    P[K5].z = k5Front.y;
    P[K6].x = P[S].x + (P[M4].z - 16) / FrontSlopeSA;
    P[K6].z = P[M4].z;
    P[K6].y = P[M4].y - (P[K6].x - P[M4].x) / PlanSlopeB3;
    v.Dots(ThinPen(DarkBlue), NoBrush, {K5, K6}, 3);
    v.Labels(16, Times, Regular, {{K5, -20, -8, "5''"}, {K6, -14, -16, "6''"}});
}

void PointsFiveSixPlan() {
    Select(LinkPen);
    TwoViewLink(v, h, K5);
    TwoViewLink(v, h, K6);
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
    P[E].z = 16 + (P[E].x - 330.8) * FrontSlopeSA;
    Select(ThinPen(Black));
    h.PathAbout(h.Stored(E), {{0, 0}, {15, 40}, {35, 40}});
    h.Line(ThickPen(DarkGreen), K5, K6);
    h.Dots(ThinPen(DarkBlue), NoBrush, {E}, 3);
    h.Labels(19, Times, Italic, {{E, 20, 23, "E'"}});
}

void PointEFront() {
    TwoViewLink(LinkPen, h, v, E);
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
    P[A1].y = 548.8 + (P[A1].x - 330.8) * PlanSlopeSA;
    TwoViewLink(LinkPen, v, h, A1);
    Select(ThinPen(DarkBlue));
    h.Dots({A1}, 3);
    v.Dots({A1}, 3);
    h.Labels(19, Times, Italic, {{A1, -10, 4, "A'"}});
    h.Labels(14, Times, Regular, {{A1, 0, 13, "1"}});
}

void PointsB1C1() {
    const Pt pointB1 = IntersectLines({P[S].x, P[S].z}, v.Slope(S, B), {P[A1].x, P[A1].z}, v.Slope(E, B));
    P[B1].x = pointB1.x;
    P[B1].z = pointB1.y;
    P[B1].y = P[S].y + h.Slope(S, B) * (P[B1].x - P[S].x);
    const Pt pointC1 = IntersectLines({P[S].x, P[S].z}, v.Slope(S, C), {P[A1].x, P[A1].z}, v.Slope(E, L));
    P[C1].x = pointC1.x;
    P[C1].z = pointC1.y;
    P[C1].y = P[S].y + h.Slope(S, C) * (P[C1].x - P[S].x);
    TwoViewLink(ThinPen(White), v, h, A1);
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
    // The section's frontal view, then its plan.
    Select(ThinPen(White));
    Select(LavenderBrush);
    v.Polygon({A1, B1, C1});
    h.Polygon({A1, B1, C1});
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
    {455, 455, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                               {RunFont::Body, 5, "Построить плоскость,  пересека-"}}},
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
    {499, 499, 110, BlackText, {{RunFont::Body, 0, "Сколько возможно решений?"}}},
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

ProblemPoints ill14_101::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
