// 14.100: the point A at the distance d from the sphere Ф, and through it the
// line k tangent to the sphere and perpendicular to the frontal f.  A lies
// on the concentric sphere of radius R + d, cut by the horizontal plane
// through A in a circle that gives A'.  The plane through A perpendicular
// to f cuts the sphere in the circle m; on a plane П4 perpendicular to f it
// is seen in true size, the tangent from A to it gives K and the point 1 of
// k on the new axis, which are carried back.  Step 14 clears the screen and
// draws the answer with the given data.  The point table is in design
// units: x in PointX, the horizontal projection's y in PointY, the frontal one's in
// PointZ; points of a single view keep their y in PointY.  The drawing names two
// points 1: the start of f, and the point of k on the new axis.
#include "chapters/ch14/ch14_97.h"
#include "kit/signs.h"
#include "kit/solvers.h"

#include <cmath>
#include "kit/drawing.h"

namespace {


// Points of both views: the centre, the ends 1 and 2 of f, A, the point 1
// of k and the point of contact K.
enum { O, F1, F2, A, K1, K };
// Points of one view.
enum { L1 = 10, L2, H1, H2, N, Foot, U1, U2, D, A4, M1, M2, O4, T1, T2, C, K4, P14, E, PointCount };
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};
const Drawing h(DesignUnits, PointX, PointY);  // horizontal view, and single-view points
const Drawing v(DesignUnits, PointX, PointZ);  // frontal view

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
    v.Labels(19, Times, Italic, {{{PointX[O], PointZ[O]}, -24, -19, "O''"}});
    h.Labels(19, Times, Italic, {{{PointX[O], PointY[O]}, -22, -19, "O'"}});
    v.Labels(19, Times, Italic, {{{PointX[A], PointZ[A]}, -9, -21, "A''"}, {{PointX[F2], PointZ[F2]}, -50, 0, "f''"}});
    h.Labels(19, Times, Italic, {{{PointX[F2] - 15, PointY[O] - 23}, 0, 0, "f'"}});
    v.Labels(20, Times, Regular, {{{PointX[O] - RadiusOfSphere + 20, PointZ[O] - RadiusOfSphere - 5}, 0, 0, "Ф''"}});
    h.Labels(20, Times, Regular, {{{PointX[O] - RadiusOfSphere + 5, PointY[O] + RadiusOfSphere - 22}, 0, 0, "Ф'"}});
}

void Given() {
    SetCaption("    14.100  Касательная  к  сфере");
    const double u = 4.2;
    RadiusOfSphere = 20 * u;
    h.Set(O, 150, 343 + 30 * u);
    PointZ[O] = 343 - 30 * u;
    h.Set(F1, PointX[O] + RadiusOfSphere + 5 * u, PointY[O]);
    PointZ[F1] = 343 - 5 * u;
    h.Set(F2, PointX[F1] + 2 * RadiusOfSphere, PointY[F1]);
    PointZ[F2] = PointZ[O] + 5 * u;
    PointX[A] = PointX[O] + 5.55 * u;
    PointZ[A] = PointZ[O] - RadiusOfSphere - 6 * u;
    GivenSphereAndLineF();
    Select(LinkPen);
    Line(h.At(F1), v.At(F1));
    v.Line(v.Stored(A), Pt{PointX[A], PointZ[A] + 20});
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(F1), v.At(F1), v.At(A)}, 3);
    LabelsOfSphereAndF();
    Text14_100Page1();
}

void ConcentricSphere() {
    RadiusRPlusD = 1.6 * RadiusOfSphere;
    const double alpha = Radians(65);
    h.Set(L1, PointX[O] - std::cos(alpha) * RadiusRPlusD, PointZ[O] - std::sin(alpha) * RadiusRPlusD);
    h.Set(L2, PointX[O] - std::cos(alpha) * (RadiusRPlusD + 30), PointZ[O] - std::sin(alpha) * (RadiusRPlusD + 30));
    Select(ThickPen(Teal));
    v.Circle(O, RadiusRPlusD);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    h.Path({h.Stored(L1), h.Stored(L2), Pt{PointX[L2] - 50, PointY[L2]}});
    h.ArrowHead(h.Stored(L1), std::tan(alpha), 9, 0, 2);
    h.Labels(19, Times, Italic, {{L2, -45, -20, "R + d"}});
    Text14_100Page2();
}

void LevelPlaneOfA() {
    const Crossings levelACrossings = IntersectLineCircle({PointX[O], PointZ[O]}, RadiusRPlusD, {0, PointZ[A]}, 0);
    h.Set(H1, levelACrossings.a.x, PointZ[A]);
    h.Set(H2, levelACrossings.b.x, PointZ[A]);
    h.Line(ThickPen(Teal), H1, H2);
    Select(ColorBrush(White));
    v.Dots(ThinPen(DarkBlue), NoBrush, {A}, 3);
}

void LevelCircle() {
    RadiusOfLevelCircleA = PointX[H2] - PointX[O];
    h.Line(LinkPen, h.Stored(H1), Pt{PointX[H1], PointY[O]});
    Select(ThickPen(Teal));
    h.Circle(O, RadiusOfLevelCircleA);
}

void PlanOfA() {
    PointY[A] = PointY[O] - ClampedRoot(RadiusOfLevelCircleA * RadiusOfLevelCircleA -
                                        (PointX[A] - PointX[O]) * (PointX[A] - PointX[O]));
    Line(LinkPen, v.At(Pt{PointX[A], PointZ[A] + 20}), h.At(A));
    Dots(ThinPen(DarkBlue), NoBrush, {v.At(A), h.At(A)}, 3);
    h.Labels(19, Times, Italic, {{A, -17, 2, "A'"}});
}

void PerpendicularK() {
    FrontSlopeF = v.Slope(F1, F2);
    FrontSlopeK = -1 / FrontSlopeF;
    h.Set(N, PointAlong(v.Stored(A), FrontSlopeK, 265, LargerX));
    h.Set(Foot, IntersectLines({PointX[A], PointZ[A]}, FrontSlopeK, {PointX[F2], PointZ[F2]}, FrontSlopeF));
    RightAngleSign(CornersOnRoots(h.At(Foot), FrontSlopeF, FrontSlopeK, 11, {LargerX, LargerX, LargerX}), h.Length(2));
    Line(ThickPen(DarkBlue), v.At(A), h.At(N));
    Select(ColorBrush(White));
    v.Dots(ThinPen(DarkBlue), NoBrush, {A}, 3);
    h.Labels(19, Times, Italic, {{Foot, -42, -40, "k''"}});
}

void NewAxisX1() {
    h.Set(U1, PointAlong(v.Stored(F2), FrontSlopeK, 250, SmallerX));
    h.Set(U2, PointAlong(v.Stored(F2), FrontSlopeK, 60, LargerX));
    Select(ThinPen(Black));
    h.Line(U1, U2);
    h.Line(Pt{10, PointY[O]}, h.Stored(F1));
    Select(ColorBrush(White));
    h.Dots(ThinPen(DarkBlue), NoBrush, {F1}, 3);
    h.Labels(20, Times, Regular, {{{15, PointY[O] + 3}, 0, 0, "X"}, {{PointX[U1], PointY[U1]}, -23, -10, "X"}});
    h.Labels(15, Times, Regular, {{U1, -10, 0, "1"}});
}

void PointAOnPi4() {
    h.Set(D, IntersectLines({PointX[A], PointZ[A]}, FrontSlopeF, {PointX[F2], PointZ[F2]}, FrontSlopeK));
    h.Set(A4, PointAlong(h.Stored(D), FrontSlopeF, PointY[O] - PointY[A], SmallerX));
    Line(LinkPen, v.At(A), h.At(A4));
    Select(ThickPen(Green));
    h.Line(D, A4);
    h.Line(Pt{PointX[A], PointY[O]}, h.Stored(A));
    Dots(ThinPen(DarkBlue), NoBrush, {v.At(A), h.At(A), h.At(A4)}, 3);
    LabelBar(h.At(A4), -20, -4, -12);
    h.Labels(19, Times, Italic, {{A4, -20, -12, "A'"}});
}

void SectionMFront() {
    const Crossings pointsM1And2 = IntersectLineCircle({PointX[O], PointZ[O]}, RadiusOfSphere, {PointX[A], PointZ[A]},
                                                       FrontSlopeK);
    h.Set(M1, pointsM1And2.a);
    h.Set(M2, pointsM1And2.b);
    Line(ThickPen(White), v.At(A), h.At(N));
    Select(ThickPen(DarkBlue));
    Line(v.At(A), h.At(M1));
    h.Line(M2, N);
    h.Line(DashedPen(Blue), M1, M2);
    v.Dots(ThinPen(DarkBlue), NoBrush, {A}, 3);
    h.Labels(19, Times, Italic, {{M1, -12, 23, "m''"}});
}

void SectionMOnPi4() {
    h.Set(O4, IntersectLines({PointX[O], PointZ[O]}, FrontSlopeF, {PointX[F2], PointZ[F2]}, FrontSlopeK));
    RadiusOfM = 0.5 * std::hypot(PointX[M2] - PointX[M1], PointY[M2] - PointY[M1]);
    const Crossings pointsT1And2 = PointsAlong({PointX[O4], PointY[O4]}, FrontSlopeK, RadiusOfM);
    h.Set(T1, pointsT1And2.a);
    h.Set(T2, pointsT1And2.b);
    h.Set(C, IntersectLines({PointX[O], PointZ[O]}, FrontSlopeF, {PointX[A], PointZ[A]}, FrontSlopeK));
    RightAngleSign(CornersOnRoots(h.At(C), FrontSlopeF, FrontSlopeK, 11, {SmallerX, SmallerX, SmallerX}), h.Length(2));
    LabelBar(h.At(O4), 9, 25, -10);
    LabelBar(h.At(O4), 40, 56, -48);
    Select(LinkPen);
    Line(v.At(O), h.At(O4));
    h.Line(M1, T1);
    h.Line(M2, T2);
    Select(ThickPen(DarkBlue));
    h.Circle(O4, RadiusOfM);
    Select(ColorBrush(White));
    h.Dots(ThinPen(DarkBlue), NoBrush, {O4}, 3);
    h.Labels(19, Times, Italic, {{O4, 9, -10, "O'"}, {O4, 40, -48, "m'"}});
}

void TangentOnPi4() {
    h.Set(K4, EllipseTangentsFromPoint(PointX[O4], PointY[O4], RadiusOfM, RadiusOfM, PointX[A4], PointY[A4]).b);
    h.Set(P14, IntersectLines({PointX[A4], PointY[A4]}, h.Slope(A4, K4), {PointX[F2], PointZ[F2]}, FrontSlopeK));
    h.Line(ThickPen(DarkBlue), A4, P14);
    LabelBar(h.At(K4), 10, 26, -12);
    LabelBar(h.At(K4), 26, 40, 50);
    LabelBar(h.At(P14), 8, 19, -12);
    h.Dots(ThinPen(DarkBlue), NoBrush, {A4, K4, P14}, 3);
    h.Labels(19, Times, Italic, {{K4, 10, -12, "K'"}, {K4, 26, 50, "k'"}});
    h.Labels(16, Times, Regular, {{P14, 8, -12, "1'"}});
}

void PointOne() {
    const Pt k1Front = IntersectLines({PointX[P14], PointY[P14]}, FrontSlopeF, {PointX[A], PointZ[A]}, FrontSlopeK);
    h.Set(K1, k1Front.x, PointY[O]);
    PointZ[K1] = k1Front.y;
    Path(LinkPen, {h.At(P14), v.At(K1), h.At(K1)});
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(P14), v.At(K1), h.At(K1)}, 3);
    v.Labels(16, Times, Regular, {{K1, 9, -5, "1''"}});
    h.Labels(16, Times, Regular, {{K1, 6, -18, "1'"}});
}

void LineKPlan() {
    h.Set(E, 1.5 * PointX[K1] - 0.5 * PointX[A], 1.5 * PointY[O] - 0.5 * PointY[A]);
    h.Line(ThickPen(DarkBlue), A, E);
    h.Dots(ThinPen(DarkBlue), NoBrush, {A, K1}, 3);
    h.Labels(19, Times, Italic, {{E, 10, -12, "k'"}});
}

void PointK() {
    const Pt pointK = IntersectLines({PointX[K4], PointY[K4]}, FrontSlopeF, {PointX[A], PointZ[A]}, FrontSlopeK);
    PointX[K] = pointK.x;
    PointZ[K] = pointK.y;
    PlanSlopeK = (PointY[A] - PointY[O]) / (PointX[A] - PointX[K1]);
    PointY[K] = (PointX[K] - PointX[A]) * PlanSlopeK + PointY[A];
    Path(LinkPen, {h.At(K4), v.At(K), h.At(K)});
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(K4), v.At(K), h.At(K)}, 3);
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
    Line(h.At(F1), v.At(F1));
    Line(v.At(A), h.At(A));
    Line(h.At(K), v.At(K));
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(F1), v.At(F1), v.At(A), h.At(A), h.At(K), v.At(K)}, 3);
    LabelsOfSphereAndF();
    Labels(19, Times, Italic,
           {{h.X(A), h.Y(A), -17, 2, "A'"},
            {h.X(Foot), h.Y(Foot), -42, -40, "k''"},
            {h.X(E), h.Y(E), 10, -12, "k'"},
            {v.X(K), v.Y(K), -25, -1, "K''"},
            {h.X(K), h.Y(K), 7, -14, "K'"}});
    Text14_100Page1();
    Text14_100Page2();
}

// clang-format off
const StepRoutine Steps[] = {Given, ConcentricSphere,  LevelPlaneOfA,  LevelCircle,  PlanOfA,  PerpendicularK,  NewAxisX1, PointAOnPi4, SectionMFront,
                             SectionMOnPi4, TangentOnPi4, PointOne, LineKPlan, PointK, Answer, nullptr, nullptr, nullptr};
// clang-format on

// clang-format off
const SetLine Page1Lines[] = {
    {460, 460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"}}},
    {460, 527, 10, BlackText, {{RunFont::Body, 0, "Найти точку"},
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

ProblemPoints ill14_100::Points() { return {PointX, PointY, PointZ}; }
