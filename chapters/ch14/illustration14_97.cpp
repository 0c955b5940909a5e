// 14.97: a plane tangent to the sphere Ф that cuts the angle BAC along its
// bisector b.  The bisector is found from |AD| = |AB|; a first change of
// plane (П4 parallel to b) shows b in true length, a second (П5 perpendicular
// to b) shows it as a point, from which the tangent to the sphere's circle
// gives the point of contact L, carried back to both views.  The point table
// P is in design units: x, the horizontal projection's y as y, the frontal
// one's as z; points of a single view (the new planes, the ticks) keep their
// y as y.
#include "chapters/ch14/ch14_97.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {


using namespace ill14_97;
PointTable<PointCount> P;
const View h(DesignUnits, P, Projection::Plan);   // horizontal view, and single-view points
const View v(DesignUnits, P, Projection::Front);  // frontal view

double RadiusOfSphere;
// The slopes of lines, each in the view its name says:
double PlanSlopeAC;  // A'C'
double FrontSlopeB;  // b''
double PlanSlopeB;   // b'
double NewSlopeB;    // b on П4
constexpr double AxisY = 140;


void Given() {
    SetCaption("    14.97  Касательная  плоскость");
    const double s = 2.2;
    h.Set(A, 90, 140 + 40 * s);
    P[A].z = 140;
    h.Set(B, P[A].x + 45 * s, P[A].y);
    P[B].z = P[A].z - 50 * s;
    h.Set(C, P[A].x + 100 * s, P[A].y + 50 * s);
    P[C].z = P[A].z;
    h.Set(O, P[C].x + 18 * s, P[A].y + 20 * s);
    P[O].z = P[A].z;
    RadiusOfSphere = 27 * s;
    Select(ThickPen(DarkBlue));
    v.Path({B, A, C});
    h.Path({B, A, C});
    v.Circle(O, RadiusOfSphere);
    h.Circle(O, RadiusOfSphere);
    Select(CentreLine);
    for (const Drawing* view : {&v, &h}) {
        const Pt o = view->Stored(O);
        h.Line(Pt{o.x, o.y - RadiusOfSphere - 5}, Pt{o.x, o.y + RadiusOfSphere + 5});
    }
    for (const Drawing* view : {&v, &h}) {
        const Pt o = view->Stored(O);
        h.Line(Pt{o.x - RadiusOfSphere - 5, o.y}, Pt{o.x + RadiusOfSphere + 5, o.y});
    }
    Select(LinkPen);
    for (int i : {B, C, A}) TwoViewLink(v, h, i);
    Select(ThinPen(DarkBlue));
    for (int i : {A, B, C}) {
        v.Dots({i}, 3);
        h.Dots({i}, 3);
    }
    SelectTextColour(BlackText);
    v.Labels(19, Times, Italic, {{O, 8, 3, "O''"}, {A, -20, -22, "A''"}, {B, -5, -22, "B''"}, {C, -10, -20, "C''"}});
    h.Labels(19, Times, Italic, {{O, 8, 3, "O'"}, {A, -18, -12, "A'"}, {B, -18, -20, "B'"}, {C, -18, 3, "C'"}});
    LabelFont(20, Times, Regular);
    v.Label(v.Stored(O), RadiusOfSphere - 2, -RadiusOfSphere + 12, "Ф''");
    h.Label(h.Stored(O), RadiusOfSphere - 2, -RadiusOfSphere + 12, "Ф'");
    ReleaseFont();
    Text14_97Page1();
}

void PointDPlan() {
    PlanSlopeAC = h.Slope(A, C);
    h.Set(D, PointAlong({P[A].x, P[A].y}, PlanSlopeAC, std::hypot(P[A].x - P[B].x, P[A].z - P[B].z), LargerX));
    P[D].z = AxisY;
    h.Set(T1, (P[A].x + P[B].x) / 2, (P[A].z + P[B].z) / 2);
    h.Set(T2, (P[A].x + P[D].x) / 2, (P[A].y + P[D].y) / 2);
    Select(ThinPen(Black));
    h.Tick(T1, -7, -2, 7, 2);
    h.Tick(T2, -6, 4, 6, -4);
    h.Dots(ThinPen(DarkBlue), NoBrush, {D}, 3);
    h.Labels(19, Times, Italic, {{D, 6, -19, "D'"}});
    Text14_97Page2();
}

void PointDFront() {
    TwoViewLink(LinkPen, v, h, D);
    Select(ThinPen(DarkBlue));
    h.Dots({D}, 3);
    v.Dots({D}, 3);
    v.Labels(19, Times, Italic, {{D, 7, -20, "D''"}});
}

void SegmentBD() {
    Select(ThickPen(DarkBlue));
    v.Line(B, D);
    h.Line(B, D);
    Select(ThinPen(DarkBlue));
    v.Dots({B}, 3);
    h.Dots({B}, 3);
    h.Dots({D}, 3);
    v.Dots({D}, 3);
}

void PointOneFront() {
    h.Set(K1, (P[B].x + P[D].x) / 2, (P[B].y + P[D].y) / 2);
    P[K1].z = (P[B].z + P[D].z) / 2;
    h.Set(T3, 0.6 * P[K1].x + 0.4 * P[B].x, 0.6 * P[K1].z + 0.4 * P[B].z);
    h.Set(T4, 0.4 * P[K1].x + 0.6 * P[D].x, 0.4 * P[K1].z + 0.6 * P[D].z);
    Select(ThinPen(Black));
    for (int t : {T3, T4}) {
        h.Tick(t, -5, 2, 5, -2);
        h.Tick(t, -4, 6, 6, 2);
    }
    v.Dots(ThinPen(Red), NoBrush, {K1}, 3);
    v.Labels(16, Times, Regular, {{K1, 8, -2, "1''"}});
}

void PointOnePlan() {
    TwoViewLink(LinkPen, v, h, K1);
    Select(ThinPen(Red));
    v.Dots({K1}, 3);
    h.Dots({K1}, 3);
    h.Labels(16, Times, Regular, {{K1, 4, -18, "1'"}});
}

void BisectorB() {
    FrontSlopeB = v.Slope(A, K1);
    PlanSlopeB = h.Slope(A, K1);
    h.Set(E1, PointAlong({P[A].x, P[A].z}, FrontSlopeB, 290, LargerX));
    h.Set(E2, 2.9 * P[K1].x - 1.9 * P[A].x, 2.9 * P[K1].y - 1.9 * P[A].y);
    Select(ThickPen(Red));
    LineAcross(v, v.Stored(A), h, h.Stored(E1));
    h.Line(A, E2);
    Select(ThinPen(Red));
    v.Dots({K1}, 3);
    h.Dots({K1}, 3);
    Select(ThinPen(DarkBlue));
    v.Dots({A}, 3);
    h.Dots({A}, 3);
    v.Labels(20, Times, Italic, {{K1, 40, -43, "b''"}});
    h.Labels(20, Times, Italic, {{E2, -20, 0, "b'"}});
}

void NewAxisX1() {
    h.Set(Abar, PointAlong({P[A].x, P[A].y}, -1 / PlanSlopeB, 125, SmallerX));
    h.Set(S1, PointAlong({P[Abar].x, P[Abar].y}, PlanSlopeB, 30, SmallerX));
    h.Set(S2, PointAlong({P[Abar].x, P[Abar].y}, PlanSlopeB, 335, LargerX));
    Select(ThinPen(Black));
    h.Line(S1, S2);
    LineAcross(h, Pt{10, AxisY}, v, v.Stored(A));
    h.LabelBar(Abar, -15, 2, 7);
    h.Line(LinkPen, A, Abar);
    Select(ThinPen(DarkBlue));
    h.Dots({A}, 3);
    v.Dots({A}, 3);
    h.Dots({Abar}, 3);
    h.Labels(20, Times, Regular, {{{15, AxisY - 21}, 0, 0, "X"}, {{P[S1].x, P[S1].y}, -5, -25, "X"}});
    h.Labels(15, Times, Regular, {{S1, 9, -15, "1"}});
    h.Labels(19, Times, Italic, {{Abar, -15, 7, "A''"}});
}

void BisectorOnPi4() {
    h.Meet(F1, K1, -1 / PlanSlopeB, Abar, PlanSlopeB);
    h.Set(K1bar, PointAlong({P[F1].x, P[F1].y}, -1 / PlanSlopeB, P[K1].z - AxisY, SmallerX));
    h.Set(E3, 1.3 * P[K1bar].x - 0.3 * P[Abar].x, 1.3 * P[K1bar].y - 0.3 * P[Abar].y);
    h.Meet(Obar2, O, -1 / PlanSlopeB, Abar, PlanSlopeB);
    Select(LinkPen);
    h.Line(K1, F1);
    h.Line(O, Obar2);
    Select(ThickPen(Green));
    h.Line(F1, K1bar);
    LineAcross(h, Pt{P[K1].x, AxisY}, v, v.Stored(K1));
    h.Line(ThickPen(Red), Abar, E3);
    Select(ThickPen(DarkBlue));
    h.Circle(Obar2, RadiusOfSphere);
    Select(ThinPen(Red));
    v.Dots({K1}, 3);
    h.Dots({K1, K1bar}, 3);
    h.Dots(ThinPen(DarkBlue), NoBrush, {Abar}, 3);
    h.LabelBar(K1bar, 8, 23, -13);
    h.LabelBar(K1bar, -60, -42, -27);
    h.LabelBar(Obar2, 14, 32, -13);
    h.LabelBar(Obar2, -RadiusOfSphere - 25, -RadiusOfSphere - 7, 5);
    h.Labels(16, Times, Regular, {{K1bar, 8, -13, "1''"}});
    h.Labels(20, Times, Italic, {{K1bar, -60, -27, "b''"}});
    h.Labels(19, Times, Italic, {{Obar2, 13, -13, "O''"}});
    h.Labels(20, Times, Regular, {{Obar2, -RadiusOfSphere - 25, 5, "Ф''"}});
}

void NewAxisX2() {
    NewSlopeB = h.Slope(Abar, K1bar);
    h.Set(P3, PointAlong({P[Obar2].x, P[Obar2].y}, NewSlopeB, 70, LargerX));
    const Crossings pointsS3And4 = PointsAlong({P[P3].x, P[P3].y}, -1 / NewSlopeB, 125);
    h.Set(S3, pointsS3And4.a);
    h.Set(S4, pointsS3And4.b);
    h.Meet(P2, K1bar, NewSlopeB, P3, -1 / NewSlopeB);
    Select(LinkPen);
    h.Line(E3, P2);
    h.Line(Obar2, P3);
    h.Line(ThinPen(Black), S3, S4);
    h.Dots(ThinPen(Red), ColorBrush(Red), {P2, P3}, 2);
    h.Labels(20, Times, Regular, {{S4, 0, 5, "X"}});
    h.Labels(15, Times, Regular, {{S4, 14, 15, "2"}});
    h.Labels(16, Times, Regular, {{P2, 10, -8, "2"}, {P3, 10, -8, "3"}});
}

void PointsTwoThreeOnCopy() {
    h.Set(V2, 570, 530);
    h.Set(V3, 570 + std::hypot(P[P3].x - P[P2].x, P[P3].y - P[P2].y), 530);
    h.LineToRightEdge(ThinPen(Black), Pt{470, 530}, 20);
    h.Dots(ThinPen(Red), NoBrush, {V2, V3}, 2);
    h.Labels(16, Times, Regular, {{V2, -3, 4, "2"}, {V3, -3, 4, "3"}});
    // The axis's name x2 at the right edge, above the axis.
    h.LabelsByRightEdge(20, Times, Regular, {{{40, 530 - 25}, 0, 0, "X"}});
    h.LabelsByRightEdge(15, Times, Regular, {{{26, 530 - 15}, 0, 0, "2"}});
}

void SphereOnPi5() {
    h.Set(Bbar, 570, 530 - std::hypot(P[K1].x - P[F1].x, P[K1].y - P[F1].y));
    h.Set(Obar1, P[V3].x, 530 - std::hypot(P[O].x - P[Obar2].x, P[O].y - P[Obar2].y));
    Select(ThickPen(Purple));
    h.Line(V2, Bbar);
    h.Line(V3, Obar1);
    h.Line(K1, F1);
    h.Line(O, Obar2);
    Select(ThickPen(DarkBlue));
    h.Circle(Obar1, RadiusOfSphere);
    Select(CentreLine);
    const Pt o = h.Stored(Obar1);
    h.Line(Pt{o.x - RadiusOfSphere - 5, o.y}, Pt{o.x + RadiusOfSphere + 5, o.y});
    h.Line(o, Pt{o.x, o.y - RadiusOfSphere});
    h.Dots(ThinPen(Red), NoBrush, {V2, V3}, 2);
    Select(ColorBrush(White));
    h.Dots({Bbar, K1}, 3);
    h.LabelBar(Bbar, -22, -6, -12);
    h.LabelBar(Obar1, 8, 24, -20);
    h.LabelBar(Obar1, RadiusOfSphere - 2, RadiusOfSphere + 14, -RadiusOfSphere + 15);
    h.Labels(20, Times, Italic, {{Bbar, -22, -12, "b'"}});
    h.Labels(19, Times, Italic, {{Obar1, 8, -20, "O'"}});
    h.Labels(20, Times, Regular, {{Obar1, RadiusOfSphere - 2, -RadiusOfSphere + 15, "Ф'"}});
}

void ContactOnPi5() {
    h.Set(Lbar1,
          EllipseTangentsFromPoint(P[Obar1].x, P[Obar1].y, RadiusOfSphere, RadiusOfSphere, P[Bbar].x, P[Bbar].y).b);
    h.Line(ThickPen(DarkBlue), Bbar, Lbar1);
    h.Dots(ThinPen(Red), NoBrush, {Bbar}, 3);
    Select(ColorBrush(Red));
    h.Dots({Lbar1}, 3);
    h.LabelBar(Lbar1, 9, 26, -3);
    h.Labels(19, Times, Italic, {{Lbar1, 9, -3, "L'"}});
}

void PointFourOnCopy() {
    h.Set(V4, P[Lbar1].x, 530);
    h.Line(LinkPen, Lbar1, V4);
    h.Dots(ThinPen(Red), NoBrush, {Lbar1}, 3);
    h.Dots({V4}, 2);
    h.Labels(16, Times, Regular, {{V4, -3, 4, "4"}});
}

void PointFourOnPi4() {
    h.Set(P4, PointAlong({P[P2].x, P[P2].y}, -1 / NewSlopeB, P[Lbar1].x - 570, LargerX));
    h.Dots(ThinPen(Red), NoBrush, {P4}, 2);
    h.Labels(16, Times, Regular, {{P4, 10, -8, "4"}});
}

void ContactOnPi4() {
    const Crossings pointsQ1And2 = PointsAlong({P[Obar2].x, P[Obar2].y}, -1 / NewSlopeB, RadiusOfSphere + 10);
    h.Set(Q1, pointsQ1And2.a);
    h.Set(Q2, pointsQ1And2.b);
    h.Meet(Lbar2, Q1, -1 / NewSlopeB, P4, NewSlopeB);
    h.Line(CentreLine, Q1, Q2);
    h.Line(LinkPen, P4, Lbar2);
    h.Dots(ThinPen(Red), NoBrush, {P4}, 2);
    h.Dots({Lbar2}, 3);
    h.LabelBar(Lbar2, 14, 31, -10);
    h.Labels(19, Times, Italic, {{Lbar2, 13, -10, "L''"}});
}

void ContactPlan() {
    h.Meet(F2, Abar, PlanSlopeB, Lbar2, -1 / PlanSlopeB);
    const Crossings pointsToL = PointsAlong({P[F2].x, P[F2].y}, -1 / PlanSlopeB, 530 - P[Lbar1].y);
    P[L].x = pointsToL.b.x;
    P[L].y = pointsToL.b.y;
    h.Line(LinkPen, Lbar2, F2);
    Select(ThickPen(Purple));
    h.Line(F2, L);
    h.Line(Lbar1, V4);
    Select(ThinPen(Red));
    h.Dots({Lbar1}, 3);
    h.Dots({V4}, 2);
    h.Dots({Lbar2, L}, 3);
    h.Labels(19, Times, Italic, {{L, -21, -8, "L'"}});
}

void ContactFront() {
    P[L].z = AxisY - std::hypot(P[Lbar2].x - P[F2].x, P[Lbar2].y - P[F2].y);
    Select(ThickPen(DarkGreen));
    h.Line(Lbar2, F2);
    LineAcross(h, Pt{P[L].x, AxisY}, v, v.Stored(L));
    h.Line(LinkPen, h.Stored(L), Pt{P[L].x, AxisY});
    Select(ThinPen(Red));
    h.Dots({Lbar2, L}, 3);
    v.Dots({L}, 3);
    v.Labels(19, Times, Italic, {{L, -25, -9, "L''"}});
}

// clang-format off
const StepRoutine Steps[] = {Given,  PointDPlan,  PointDFront,  SegmentBD,  PointOneFront,  PointOnePlan,  BisectorB,  NewAxisX1,  BisectorOnPi4,
                             NewAxisX2,  PointsTwoThreeOnCopy, SphereOnPi5, ContactOnPi5, PointFourOnCopy, PointFourOnPi4, ContactOnPi4, ContactPlan, ContactFront};
// clang-format on

// clang-format off
const SetLine Page1Lines[] = {
    {460, 460, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                               {RunFont::Body, 5, "Провести  плоскость,  касатель-"}}},
    {470, 470, 30, BlackText, {{RunFont::Body, 0, "ную  к  сфере"},
                               {RunFont::Body, 5, "Ф", 0, GivenBlue},
                               {RunFont::Body, 5, "и  пересекающую  угол"}}},
    {470, 470, 50, GivenBlue, {{RunFont::Italic, 0, "ABC"},
                               {RunFont::Body, 5, "по  его  биссектрисе.", 0, BlackText}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(460, 77),
                               .setLines = Page1Lines};
MORLIN_PAGE("14.97", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {490, 490, 80, BlackText, {{RunFont::Body, 0, "На плоскость  проекций,  перпенди-"}}},
    {470, 470, 100, BlackText, {{RunFont::Body, 0, "кулярную  биссектрисе  угла"},
                                {RunFont::Italic, 5, "ABC"},
                                {RunFont::Body, 1, ",  ис-"}}},
    {470, 470, 120, BlackText, {{RunFont::Body, 0, "комая  плоскость  проецируется  в  пря-"}}},
    {470, 470, 140, BlackText, {{RunFont::Body, 0, "мую,  касательную  к  очерку  сферы  Ф."}}},
    {470, 470, 165, BlackText, {{RunFont::Body, 0, "1)"},
                                {RunFont::Italic, 10, "|AB| = |AD|  =>  b"},
                                {RunFont::Body, 6, "– биссектриса"}}},
    {470, 470, 190, BlackText, {{RunFont::Body, 0, "2) П"},
                                {RunFont::Face1, 1, "4", 10},
                                {RunFont::Italic, 4, "|| b"},
                                {RunFont::Body, 1, ",  П"},
                                {RunFont::Face1, 1, "5", 10},
                                {RunFont::Symbol, 5, "^", -2},
                                {RunFont::Italic, 5, "b  =>  L"}}},
    {470, 470, 220, BlackText, {{RunFont::Symbol, 0, "S (", -2},
                                {RunFont::Italic, 2, "b, L"},
                                {RunFont::Symbol, 2, ")", -2},
                                {RunFont::Body, 6, "– искомая плоскость"}}},
    {620, 620, 240, BlackText, {{RunFont::Body, 0, "(два варианта)"}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = {.faces = {{14, Symbol, Regular}}},
                               .setLines = Page2Lines};
MORLIN_PAGE("14.97", Page2);

}  // namespace

ill14_97::Findings ill14_97::Found() { return {RadiusOfSphere}; }

void Illustration14_97() { RunStep(Steps); }

namespace {}  // namespace

// The statement: the sphere and the angle given, in blue.
void Text14_97Page1() { PrintPage(Page1); }

// The outline: on a plane perpendicular to the bisector the plane sought is
// a line tangent to the sphere's outline.
void Text14_97Page2() { PrintPage(Page2); }

ProblemPoints ill14_97::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
