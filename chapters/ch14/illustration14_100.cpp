// 14.100: the point A at the distance d from the sphere Ф, and through it the
// line k tangent to the sphere and perpendicular to the frontal f.  A lies
// on the concentric sphere of radius R + d, cut by the horizontal plane
// through A in a circle that gives A'.  The plane through A perpendicular
// to f cuts the sphere in the circle m; on a plane П4 perpendicular to f it
// is seen in true size, the tangent from A to it gives K and the point 1 of
// k on the new axis, which are carried back.  Step 14 clears the screen and
// draws the answer with the given data.  The point table is in design
// units: x, the horizontal projection's y as y, the frontal one's as z; points of a single view keep their y as y.  The drawing names two
// points 1: the start of f, and the point of k on the new axis.
#include "chapters/ch14/ch14_97.h"
#include "kit/signs.h"
#include "kit/solvers.h"

#include <cmath>
#include "kit/drawing.h"
#include "kit/space.h"

namespace {


// Points of both views: the centre, the ends 1 and 2 of f, A, the point 1
// of k and the point of contact K.
// Then points of one view (L1 on).
enum {
    O,
    F1,
    F2,
    A,
    K1,
    K,
    L1,
    L2,
    H1,
    H2,
    N,
    Foot,
    U1,
    U2,
    D,
    A4,
    M1,
    M2,
    O4,
    T1,
    T2,
    C,
    K4,
    P14,
    E,
    PointCount,
};
PointTable<PointCount> P;
const View h(DesignUnits, P, Projection::Plan);   // horizontal view, and single-view points
const View v(DesignUnits, P, Projection::Front);  // frontal view

double RadiusOfSphere;
double RadiusRPlusD;          // the concentric sphere, R + d
double RadiusOfLevelCircleA;  // the horizontal circle through A
double RadiusOfM;             // the circle m
// The slopes of lines, each in the view its name says:
double FrontSlopeF;  // f''
double FrontSlopeK;  // k'', perpendicular to f''
double PlanSlopeK;   // k'


// The sphere in both views with its centre lines, and the frontal f.
void GivenSphereAndLineF() {
    Select(ThickPen(DarkBlue));
    h.Circle(O, RadiusOfSphere);
    v.Circle(O, RadiusOfSphere);
    h.Line(F1, F2);
    v.Line(F1, F2);
    Select(CentreLine);
    for (const Drawing* view : {&v, &h}) {
        const Pt o = view->Stored(O);
        h.Line(Pt{o.x - RadiusOfSphere - 5, o.y}, Pt{o.x + RadiusOfSphere + 5, o.y});
    }
    for (const Drawing* view : {&v, &h}) {
        const Pt o = view->Stored(O);
        h.Line(Pt{o.x, o.y - RadiusOfSphere - 5}, Pt{o.x, o.y + RadiusOfSphere + 5});
    }
}

void LabelsOfSphereAndF() {
    SelectTextColour(BlackText);
    v.Labels(19, Times, Italic, {{{P[O].x, P[O].z}, -24, -19, "O''"}});
    h.Labels(19, Times, Italic, {{{P[O].x, P[O].y}, -22, -19, "O'"}});
    v.Labels(19, Times, Italic, {{{P[A].x, P[A].z}, -9, -21, "A''"}, {{P[F2].x, P[F2].z}, -50, 0, "f''"}});
    h.Labels(19, Times, Italic, {{{P[F2].x - 15, P[O].y - 23}, 0, 0, "f'"}});
    v.Labels(20, Times, Regular, {{{P[O].x - RadiusOfSphere + 20, P[O].z - RadiusOfSphere - 5}, 0, 0, "Ф''"}});
    h.Labels(20, Times, Regular, {{{P[O].x - RadiusOfSphere + 5, P[O].y + RadiusOfSphere - 22}, 0, 0, "Ф'"}});
}

void Given() {
    SetCaption("    14.100  Касательная  к  сфере");
    const double u = 4.2;
    RadiusOfSphere = 20 * u;
    h.Set(O, 150, 343 + 30 * u);
    P[O].z = 343 - 30 * u;
    h.Set(F1, P[O].x + RadiusOfSphere + 5 * u, P[O].y);
    P[F1].z = 343 - 5 * u;
    h.Set(F2, P[F1].x + 2 * RadiusOfSphere, P[F1].y);
    P[F2].z = P[O].z + 5 * u;
    P[A].x = P[O].x + 5.55 * u;
    P[A].z = P[O].z - RadiusOfSphere - 6 * u;
    GivenSphereAndLineF();
    Select(LinkPen);
    TwoViewLink(h, v, F1);
    v.Line(v.Stored(A), Pt{P[A].x, P[A].z + 20});
    h.Dots(ThinPen(DarkBlue), NoBrush, {F1}, 3);
    v.Dots({F1, A}, 3);
    LabelsOfSphereAndF();
    Text14_100Page1();
}

void ConcentricSphere() {
    RadiusRPlusD = 1.6 * RadiusOfSphere;
    const double alpha = Radians(65);
    h.Set(L1, P[O].x - std::cos(alpha) * RadiusRPlusD, P[O].z - std::sin(alpha) * RadiusRPlusD);
    h.Set(L2, P[O].x - std::cos(alpha) * (RadiusRPlusD + 30), P[O].z - std::sin(alpha) * (RadiusRPlusD + 30));
    Select(ThickPen(Teal));
    v.Circle(O, RadiusRPlusD);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    h.Path({h.Stored(L1), h.Stored(L2), Pt{P[L2].x - 50, P[L2].y}});
    h.ArrowHead(h.Stored(L1), std::tan(alpha), 9, 0, 2);
    h.Labels(19, Times, Italic, {{L2, -45, -20, "R + d"}});
    Text14_100Page2();
}

void LevelPlaneOfA() {
    const Crossings levelACrossings = IntersectLineCircle({P[O].x, P[O].z}, RadiusRPlusD, {0, P[A].z}, 0);
    h.Set(H1, levelACrossings.a.x, P[A].z);
    h.Set(H2, levelACrossings.b.x, P[A].z);
    h.Line(ThickPen(Teal), H1, H2);
    Select(ColorBrush(White));
    v.Dots(ThinPen(DarkBlue), NoBrush, {A}, 3);
}

void LevelCircle() {
    RadiusOfLevelCircleA = P[H2].x - P[O].x;
    h.Line(LinkPen, h.Stored(H1), Pt{P[H1].x, P[O].y});
    Select(ThickPen(Teal));
    h.Circle(O, RadiusOfLevelCircleA);
}

void PlanOfA() {
    P[A].y = P[O].y - ClampedRoot(RadiusOfLevelCircleA * RadiusOfLevelCircleA - (P[A].x - P[O].x) * (P[A].x - P[O].x));
    LineAcross(LinkPen, v, Pt{P[A].x, P[A].z + 20}, h, h.Stored(A));
    v.Dots(ThinPen(DarkBlue), NoBrush, {A}, 3);
    h.Dots({A}, 3);
    h.Labels(19, Times, Italic, {{A, -17, 2, "A'"}});
}

void PerpendicularK() {
    FrontSlopeF = v.Slope(F1, F2);
    FrontSlopeK = -1 / FrontSlopeF;
    h.Set(N, PointAlong(v.Stored(A), FrontSlopeK, 265, LargerX));
    h.Set(Foot, IntersectLines({P[A].x, P[A].z}, FrontSlopeK, {P[F2].x, P[F2].z}, FrontSlopeF));
    h.RightAngleSign(SignOnRoots{h.Stored(Foot), FrontSlopeF, FrontSlopeK, 11, {LargerX, LargerX, LargerX}}, 2);
    LineAcross(ThickPen(DarkBlue), v, A, h, N);
    Select(ColorBrush(White));
    v.Dots(ThinPen(DarkBlue), NoBrush, {A}, 3);
    h.Labels(19, Times, Italic, {{Foot, -42, -40, "k''"}});
}

void NewAxisX1() {
    h.Set(U1, PointAlong(v.Stored(F2), FrontSlopeK, 250, SmallerX));
    h.Set(U2, PointAlong(v.Stored(F2), FrontSlopeK, 60, LargerX));
    Select(ThinPen(Black));
    h.Line(U1, U2);
    h.Line(Pt{10, P[O].y}, h.Stored(F1));
    Select(ColorBrush(White));
    h.Dots(ThinPen(DarkBlue), NoBrush, {F1}, 3);
    h.Labels(20, Times, Regular, {{{15, P[O].y + 3}, 0, 0, "X"}, {{P[U1].x, P[U1].y}, -23, -10, "X"}});
    h.Labels(15, Times, Regular, {{U1, -10, 0, "1"}});
}

void PointAOnPi4() {
    h.Set(D, IntersectLines({P[A].x, P[A].z}, FrontSlopeF, {P[F2].x, P[F2].z}, FrontSlopeK));
    h.Set(A4, PointAlong(h.Stored(D), FrontSlopeF, P[O].y - P[A].y, SmallerX));
    LineAcross(LinkPen, v, A, h, A4);
    Select(ThickPen(Green));
    h.Line(D, A4);
    h.Line(Pt{P[A].x, P[O].y}, h.Stored(A));
    v.Dots(ThinPen(DarkBlue), NoBrush, {A}, 3);
    h.Dots({A, A4}, 3);
    h.LabelBar(A4, -20, -4, -12);
    h.Labels(19, Times, Italic, {{A4, -20, -12, "A'"}});
}

void SectionMFront() {
    const Crossings pointsM1And2 = IntersectLineCircle({P[O].x, P[O].z}, RadiusOfSphere, {P[A].x, P[A].z}, FrontSlopeK);
    h.Set(M1, pointsM1And2.a);
    h.Set(M2, pointsM1And2.b);
    LineAcross(ThickPen(White), v, A, h, N);
    Select(ThickPen(DarkBlue));
    LineAcross(v, A, h, M1);
    h.Line(M2, N);
    h.Line(DashedPen(Blue), M1, M2);
    v.Dots(ThinPen(DarkBlue), NoBrush, {A}, 3);
    h.Labels(19, Times, Italic, {{M1, -12, 23, "m''"}});
}

void SectionMOnPi4() {
    h.Set(O4, IntersectLines({P[O].x, P[O].z}, FrontSlopeF, {P[F2].x, P[F2].z}, FrontSlopeK));
    RadiusOfM = 0.5 * std::hypot(P[M2].x - P[M1].x, P[M2].y - P[M1].y);
    const Crossings pointsT1And2 = PointsAlong({P[O4].x, P[O4].y}, FrontSlopeK, RadiusOfM);
    h.Set(T1, pointsT1And2.a);
    h.Set(T2, pointsT1And2.b);
    h.Set(C, IntersectLines({P[O].x, P[O].z}, FrontSlopeF, {P[A].x, P[A].z}, FrontSlopeK));
    h.RightAngleSign(SignOnRoots{h.Stored(C), FrontSlopeF, FrontSlopeK, 11, {SmallerX, SmallerX, SmallerX}}, 2);
    h.LabelBar(O4, 9, 25, -10);
    h.LabelBar(O4, 40, 56, -48);
    Select(LinkPen);
    LineAcross(v, O, h, O4);
    h.Line(M1, T1);
    h.Line(M2, T2);
    Select(ThickPen(DarkBlue));
    h.Circle(O4, RadiusOfM);
    Select(ColorBrush(White));
    h.Dots(ThinPen(DarkBlue), NoBrush, {O4}, 3);
    h.Labels(19, Times, Italic, {{O4, 9, -10, "O'"}, {O4, 40, -48, "m'"}});
}

void TangentOnPi4() {
    h.Set(K4, EllipseTangentsFromPoint(P[O4].x, P[O4].y, RadiusOfM, RadiusOfM, P[A4].x, P[A4].y).b);
    h.Set(P14, IntersectLines({P[A4].x, P[A4].y}, h.Slope(A4, K4), {P[F2].x, P[F2].z}, FrontSlopeK));
    h.Line(ThickPen(DarkBlue), A4, P14);
    h.LabelBar(K4, 10, 26, -12);
    h.LabelBar(K4, 26, 40, 50);
    h.LabelBar(P14, 8, 19, -12);
    h.Dots(ThinPen(DarkBlue), NoBrush, {A4, K4, P14}, 3);
    h.Labels(19, Times, Italic, {{K4, 10, -12, "K'"}, {K4, 26, 50, "k'"}});
    h.Labels(16, Times, Regular, {{P14, 8, -12, "1'"}});
}

void PointOne() {
    const Pt k1Front = IntersectLines({P[P14].x, P[P14].y}, FrontSlopeF, {P[A].x, P[A].z}, FrontSlopeK);
    h.Set(K1, k1Front.x, P[O].y);
    P[K1].z = k1Front.y;
    LineAcross(LinkPen, h, h.Stored(P14), v, v.Stored(K1));
    h.PathTo(K1);
    h.Dots(ThinPen(DarkBlue), NoBrush, {P14}, 3);
    v.Dots({K1}, 3);
    h.Dots({K1}, 3);
    v.Labels(16, Times, Regular, {{K1, 9, -5, "1''"}});
    h.Labels(16, Times, Regular, {{K1, 6, -18, "1'"}});
}

void LineKPlan() {
    h.Set(E, 1.5 * P[K1].x - 0.5 * P[A].x, 1.5 * P[O].y - 0.5 * P[A].y);
    h.Line(ThickPen(DarkBlue), A, E);
    h.Dots(ThinPen(DarkBlue), NoBrush, {A, K1}, 3);
    h.Labels(19, Times, Italic, {{E, 10, -12, "k'"}});
}

void PointK() {
    const Pt pointK = IntersectLines({P[K4].x, P[K4].y}, FrontSlopeF, {P[A].x, P[A].z}, FrontSlopeK);
    P[K].x = pointK.x;
    P[K].z = pointK.y;
    PlanSlopeK = (P[A].y - P[O].y) / (P[A].x - P[K1].x);
    P[K].y = (P[K].x - P[A].x) * PlanSlopeK + P[A].y;
    LineAcross(LinkPen, h, h.Stored(K4), v, v.Stored(K));
    h.PathTo(K);
    h.Dots(ThinPen(DarkBlue), NoBrush, {K4}, 3);
    v.Dots({K}, 3);
    h.Dots({K}, 3);
    v.Labels(19, Times, Italic, {{K, -25, -1, "K''"}});
    h.Labels(19, Times, Italic, {{K, 7, -14, "K'"}});
}

// The answer on a cleared screen: the given data, k and K, both pages.
void Answer() {
    ClearScreen();
    GivenSphereAndLineF();
    Select(ThickPen(DarkBlue));
    h.Line(A, E);
    v.Line(A, K1);
    Select(LinkPen);
    TwoViewLink(h, v, F1);
    TwoViewLink(v, h, A);
    TwoViewLink(h, v, K);
    h.Dots(ThinPen(DarkBlue), NoBrush, {F1}, 3);
    v.Dots({F1, A}, 3);
    h.Dots({A, K}, 3);
    v.Dots({K}, 3);
    LabelsOfSphereAndF();
    h.Labels(19, Times, Italic, {{A, -17, 2, "A'"}, {Foot, -42, -40, "k''"}, {E, 10, -12, "k'"}});
    v.Labels(19, Times, Italic, {{K, -25, -1, "K''"}});
    h.Labels(19, Times, Italic, {{K, 7, -14, "K'"}});
    Text14_100Page1();
    Text14_100Page2();
}

// clang-format off
const StepRoutine Steps[] = {Given, ConcentricSphere,  LevelPlaneOfA,  LevelCircle,  PlanOfA,  PerpendicularK,  NewAxisX1, PointAOnPi4, SectionMFront,
                             SectionMOnPi4, TangentOnPi4, PointOne, LineKPlan, PointK, Answer, nullptr, nullptr, nullptr};
// clang-format on

// clang-format off
const SetLine Page1Lines[] = {
    {460, 460, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                               {RunFont::Body, 5, "Найти точку"},
                               {RunFont::Italic, 5, "A", 0, GivenBlue},
                               {RunFont::Body, 1, ",  удалённую  на"}}},
    {470, 470, 30, BlackText, {{RunFont::Body, 0, "расстояние"},
                               {RunFont::Italic, 5, "d", 0, GivenBlue},
                               {RunFont::Body, 5, "от  сферы"},
                               {RunFont::Body, 5, "Ф", 0, GivenBlue},
                               {RunFont::Body, 1, ",  и  провести"}}},
    {470, 470, 50, BlackText, {{RunFont::Body, 0, "через  точку"},
                               {RunFont::Italic, 5, "A", 0, GivenBlue},
                               {RunFont::Body, 5, "прямую,  касательную"}}},
    {470, 470, 70, BlackText, {{RunFont::Body, 0, "к  сфере"},
                               {RunFont::Body, 5, "Ф", 0, GivenBlue},
                               {RunFont::Body, 5, "и  перпендикулярную"}}},
    {470, 470, 90, BlackText, {{RunFont::Body, 0, "фронтали"}, {RunFont::Italic, 5, "f.", 0, GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .rule = StatementRule(460, 117),
                               .setLines = Page1Lines};
MORLIN_PAGE("14.100", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {485, 485, 120, BlackText, {{RunFont::Body, 0, "Вторую проекцию точки"},
                                {RunFont::Italic, 5, "A"},
                                {RunFont::Body, 5, "найдём"}}},
    {470, 470, 140, BlackText, {{RunFont::Body, 0, "из  условия"},
                                {RunFont::Italic, 5, "A"},
                                {RunFont::Symbol, 3, "О", -2},
                                WithinBlanks(RunFont::Body, " Ф"),
                                {RunFont::Index, 1, "1", 10},
                                {RunFont::Symbol, 1, "(", -2},
                                {RunFont::Italic, 2, "O, R+d"},
                                {RunFont::Symbol, 2, ").", -2}}},
    {485, 485, 160, BlackText, {{RunFont::Body, 0, "Преобразуя  чертёж,  определим"}}},
    {470, 470, 180, BlackText, {{RunFont::Body, 0, "положение  искомой  касательной"}, {RunFont::Italic, 5, "k."}}},
    {480, 480, 205, BlackText, {{RunFont::Body, 0, "1)"},
                                {RunFont::Italic, 10, "A"},
                                {RunFont::Symbol, 3, "О", -2},
                                WithinBlanks(RunFont::Body, " Ф"),
                                {RunFont::Index, 1, "1", 10},
                                {RunFont::Italic, 5, "=>  A'"}}},
    {480, 480, 230, BlackText, {{RunFont::Body, 0, "2)"},
                                {RunFont::Italic, 10, "k"},
                                {RunFont::Symbol, 4, "^", -2},
                                {RunFont::Italic, 4, "f  =>  k'',  m''"}}},
    // Items 3 and 4: the projections on П4 carry bars over their letters.
    {480, 480, 255, BlackText, {{RunFont::Body, 0, "3)"},
                                {RunFont::Symbol, 10, "P", -2},
                                {RunFont::Index, 1, "4", 10},
                                {RunFont::Symbol, 4, "^", -2},
                                {RunFont::Italic, 4, "f  =>  A',  O',  m'"},
                                BarOverLetters(7, 2),
                                BarOverLetters(12, 2),
                                BarOverLetters(17, 2)}},
    {480, 480, 280, BlackText, {{RunFont::Body, 0, "4)"},
                                {RunFont::Italic, 10, "K',  k'  =>  k',  K'',  K'"},
                                BarOverLetters(0, 2),
                                BarOverLetters(5, 2)}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page2Lines};
MORLIN_PAGE("14.100", Page2);

}  // namespace

ill14_100::Findings ill14_100::Found() { return {RadiusOfSphere}; }

void Illustration14_100() { RunStep(Steps); }

// The statement: the point, the distance, the sphere and the frontal given.
void Text14_100Page1() { PrintPage(Page1); }

// The plan: A from the sphere of radius R + d, k from the view on П4.
void Text14_100Page2() { PrintPage(Page2); }

ProblemPoints ill14_100::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
