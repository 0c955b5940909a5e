// 14.108: the frontal projection of the line n through the point S of the
// frontal m, such that the angle of m and n projects onto П1 in true size.
// The lines through S at the angle ϕ to m are the generators of a cone of
// revolution about m; its base lies in the frontally projecting plane Γ
// perpendicular to m.  On a new horizontal plane perpendicular to m the
// base is seen in true size, and the horizontally projecting plane Λ
// through n cuts it in the points 5 and 6 of the two solutions.  The point
// table is in design units: x in PointX, the horizontal projection's y in PointY,
// the frontal one's in PointZ; points of a single view keep their y in PointY.
#include "chapters/ch14/ch14_97.h"
#include "kit/curves.h"
#include "kit/solvers.h"

#include <cmath>

namespace {


// Points of both views: S, the end M of m, the points 1, 3, 4 and the
// frontal projections of 5 and 6.
enum { S, M, K1, K3, K4, P5, P6 };
// Points of one view (the new plane's projections are barred: K1b ...).
// clang-format off
enum {
    N = 10, P, F1, F2, Q, B, D, K2, E, L0, N1, N2, K1b, C1, C2, K3b, T, K4b, P5b, P6b, End3, End5, End6,
    PointCount,
};
// clang-format on
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};
const Drawing h(DesignUnits, PointX, PointY);  // horizontal view, and single-view points
const Drawing v(DesignUnits, PointX, PointZ);  // frontal view

double R1;  // |S'1'|
double C;   // |1'Q|
double R;   // the cone's base
// The slopes of lines, each in the view its name says:
double PlanSlopeN;   // n'
double FrontSlopeM;  // m''
constexpr double AxisY = 365;


void Given() {
    SetCaption("    14.108  Построить  заданный  угол");
    const double u = 4.25;
    h.Set(S, 220, 365 + 10 * u);
    PointZ[S] = 365 - 50 * u;
    h.Set(M, 220 + 40 * u, PointY[S]);
    PointZ[M] = PointZ[S] + 25 * u;
    h.Set(N, PointX[M] - 5 * u, PointY[S] + 30 * u);
    PlanSlopeN = h.Slope(S, N);
    h.Set(P, PointAlong(h.Stored(S), PlanSlopeN, 40, LargerX));
    Select(ThickPen(DarkBlue));
    v.Line(S, M);
    h.Line(S, M);
    h.Line(S, N);
    Line(LinkPen, v.At(S), h.At(S));
    Select(ThinPen(Black));
    h.Line(Pt{10, AxisY}, Pt{410, AxisY});
    h.Arc(h.Stored(S), 40, 40, h.Stored(P), Pt{260, 407.5});
    Select(ThinPen(DarkBlue));
    v.Dots({S}, 3);
    h.Dots({S}, 3);
    SelectTextColour(BlackText);
    v.Labels(19, Times, Italic, {{M, 8, -8, "m''"}});
    h.Labels(19, Times, Italic, {{M, 8, -10, "m'"}, {N, 8, -8, "n'"}});
    h.Labels(20, Times, Regular, {{{18, 345}, 0, 0, "X"}});
    h.Labels(20, Symbol, Italic, {{P, 10, -22, "j"}});
    Text14_108Page1();
}

void PointOne() {
    PointX[K1] = 0.38 * PointX[S] + 0.62 * PointX[M];
    PointZ[K1] = 0.38 * PointZ[S] + 0.62 * PointZ[M];
    PointY[K1] = PointY[S];
    FrontSlopeM = v.Slope(S, M);
    Line(LinkPen, v.At(K1), h.At(K1));
    Select(ThinPen(DarkBlue));
    v.Dots({K1}, 3);
    h.Dots({K1}, 3);
    v.Labels(16, Times, Regular, {{K1, 10, -12, "1''"}});
    h.Labels(16, Times, Regular, {{K1, -4, 2, "1'"}});
    Text14_108Page2();
}

void FrontalTraceOfGamma() {
    h.Set(F1, PointAlong(v.Stored(K1), -1 / FrontSlopeM, 80 * 4.25, SmallerX));
    h.Set(F2, PointAlong(v.Stored(K1), -1 / FrontSlopeM, 35 * 4.25, LargerX));
    RightAngleSign(CornersOnRoots(v.At(K1), FrontSlopeM, -1 / FrontSlopeM, 11, {SmallerX, SmallerX, SmallerX}),
                   v.Length(2));
    h.Line(ThickPen(Teal), F1, F2);
    v.Dots(ThinPen(DarkBlue), ColorBrush(White), {K1}, 3);
    h.Labels(19, Times, Italic, {{F2, -15, -25, "f''"}});
    h.Labels(14, Times, Regular, {{F2, -7, -15, "0"}});
    h.Labels(21, Symbol, Regular, {{F2, 3, -26, "(G)"}});
}

void ConeBase() {
    R1 = PointX[K1] - PointX[S];
    h.Set(Q, PointAlong(h.Stored(S), PlanSlopeN, R1, LargerX));
    C = std::hypot(PointX[Q] - PointX[K1], PointY[Q] - PointY[K1]);
    h.Set(B, PointAlong(v.Stored(S), FrontSlopeM, R1, LargerX));
    h.Set(D, IntersectCircles({PointX[S], PointZ[S]}, R1, {PointX[B], PointY[B]}, C).b);
    const double kd = Slope(PointX[S], PointZ[S], PointX[D], PointY[D]);
    h.Set(K2, IntersectLines({PointX[S], PointZ[S]}, kd, {PointX[K1], PointZ[K1]}, -1 / FrontSlopeM));
    h.Set(E, 1.2 * PointX[K2] - 0.2 * PointX[S], 1.2 * PointY[K2] - 0.2 * PointZ[S]);
    h.Set(L0, PointX[S] + 35 * std::cos(Radians(8)), PointZ[S] + 35 * std::sin(Radians(8)));
    const Pt onM = PointAlong(v.Stored(S), FrontSlopeM, 35, LargerX), onD = PointAlong(v.Stored(S), kd, 35, LargerX);
    Select(ThinPen(Black));
    v.Arc(v.Stored(S), 35, 35, onM, onD);
    LeaderShelf(h.At(L0), 25, -30, 45, -30);
    Line(ThickPen(DarkBlue), v.At(S), h.At(E));
    h.Dots(ThinPen(DarkBlue), NoBrush, {K2}, 3);
    h.Labels(20, Symbol, Italic, {{L0, 30, -52, "j"}});
    h.Labels(16, Times, Regular, {{K2, 2, 2, "2''"}});
}

void NewAxisX1() {
    h.Set(N1, PointAlong(v.Stored(S), -1 / FrontSlopeM, 90 * 4.25, SmallerX));
    h.Set(N2, PointAlong(v.Stored(S), -1 / FrontSlopeM, 50 * 4.25, LargerX));
    h.Line(ThinPen(Black), N1, N2);
    v.Dots(ThinPen(DarkBlue), NoBrush, {S}, 3);
    h.Labels(20, Times, Regular, {{N1, 7, -5, "X"}});
    h.Labels(14, Times, Regular, {{N1, 20, 5, "1"}});
}

void PointOneOnNewView() {
    h.Set(K1b, PointAlong(v.Stored(S), FrontSlopeM, PointY[S] - AxisY, SmallerX));
    Select(ThickPen(Purple));
    h.Line(Pt{PointX[K1], AxisY}, h.Stored(K1));
    Line(h.At(K1b), v.At(S));
    Select(ThinPen(DarkBlue));
    v.Dots({S}, 3);
    h.Dots({K1, K1b}, 3);
    LabelBar(h.At(K1b), -18, -8, -8);
    h.Labels(16, Times, Regular, {{K1b, -18, -8, "1'"}});
}

void PointTwoOnNewView() {
    R = std::hypot(PointX[K2] - PointX[K1], PointY[K2] - PointZ[K1]);
    const Crossings pointsC1And2 = PointsAlong({PointX[K1b], PointY[K1b]}, -1 / FrontSlopeM, R);
    h.Set(C1, pointsC1And2.a);
    h.Set(C2, pointsC1And2.b);
    h.Line(CentreLine, Pt{1.2 * PointX[C1] - 0.2 * PointX[K1b], 1.2 * PointY[C1] - 0.2 * PointY[K1b]},
           Pt{1.2 * PointX[C2] - 0.2 * PointX[K1b], 1.2 * PointY[C2] - 0.2 * PointY[K1b]});
    h.Line(LinkPen, K2, C2);
    Select(ThickPen(Teal));
    h.Arc(h.Stored(K1b), R, R, h.Stored(C2), h.Stored(C1));
    h.Dots(ThinPen(DarkBlue), NoBrush, {K2, C2}, 3);
    LabelBar(h.At(C2), 11, 21, -10);
    h.Labels(16, Times, Regular, {{C2, 11, -10, "2'"}});
}

void PlaneLambdaPlan() {
    PointX[K3] = PointX[S] + (AxisY - PointY[S]) / PlanSlopeN;
    PointY[K3] = AxisY;
    PointZ[K3] = PointY[F2] - (PointX[K3] - PointX[F2]) / FrontSlopeM;
    Select(ThickPen(DarkBlue));
    h.Path({h.Stored(S), h.Stored(K3), Pt{PointX[K3], 345}});
    Select(ThinPen(DarkBlue));
    h.Dots({K3, S}, 3);
    h.Labels(19, Times, Italic, {{N, 26, -8, "= h'"}});
    h.Labels(14, Times, Regular, {{N, 51, 2, "0"}});
    h.Labels(21, Symbol, Regular, {{N, 60, -11, "(L)"}});
    h.Labels(16, Times, Regular, {{K3, 7, -18, "3'"}});
}

void PointFour() {
    PointX[K4] = PointX[F2] - FrontSlopeM * (AxisY - PointY[F2]);
    PointZ[K4] = AxisY;
    PointAtX(h, K4, S, PlanSlopeN, PointX[K4]);
    h.Line(ThickPen(White), F2, F1);
    Select(ThickPen(Teal));
    Line(h.At(F2), v.At(K4));
    Line(h.At(Pt{PointX[K4], PointY[K4] + 60}), v.At(K4));
    Select(DashedCyanPen);
    PathTo(h.At(F1));
    Select(ThinPen(DarkBlue));
    h.Dots({K4}, 3);
    v.Dots({K4}, 3);
    h.Dots({K2}, 3);
    v.Dots({K1}, 3);
    h.Labels(19, Times, Italic, {{K4, -8, 63, "h'"}});
    h.Labels(14, Times, Regular, {{K4, 1, 73, "0"}});
    h.Labels(21, Symbol, Regular, {{K4, 9, 62, "(G)"}});
    v.Labels(16, Times, Regular, {{K4, 7, 3, "4''"}});
    h.Labels(16, Times, Regular, {{K4, -17, -4, "4'"}});
}

void PointThree() {
    Line(DashedPen(Blue), h.At(K3), v.At(Pt{PointX[K3], PointZ[K3] + 60}));
    Select(ThinPen(DarkBlue));
    h.Dots({K3}, 3);
    v.Dots({K3}, 3);
    v.Labels(19, Times, Italic, {{K3, -8, 63, "f'"}});
    v.Labels(14, Times, Regular, {{K3, 1, 73, "0"}});
    v.Labels(21, Symbol, Regular, {{K3, 9, 62, "(L)"}});
    v.Labels(16, Times, Regular, {{K3, 7, -6, "3''"}});
}

void PointThreeOnNewView() {
    h.Set(K3b, IntersectLines({PointX[S], PointZ[S]}, -1 / FrontSlopeM, {PointX[K3], PointZ[K3]}, FrontSlopeM));
    Line(LinkPen, v.At(K3), h.At(K3b));
    Select(ThinPen(DarkBlue));
    h.Dots({K3b}, 3);
    v.Dots({K3}, 3);
    LabelBar(h.At(K3b), -17, -7, -6);
    h.Labels(16, Times, Regular, {{K3b, -17, -6, "3'"}});
}

void PointFourOnNewView() {
    h.Set(T, IntersectLines({PointX[K4], PointZ[K4]}, FrontSlopeM, {PointX[S], PointZ[S]}, -1 / FrontSlopeM));
    h.Set(K4b, PointAlong(h.Stored(T), FrontSlopeM, PointY[K4] - AxisY, SmallerX));
    Line(LinkPen, v.At(K4), h.At(T));
    Select(ThickPen(Purple));
    Line(v.At(K4), h.At(K4));
    h.Line(T, K4b);
    Select(ThinPen(DarkBlue));
    h.Dots({K4}, 3);
    v.Dots({K4}, 3);
    h.Dots({K4b}, 3);
    LabelBar(h.At(K4b), -17, -7, -6);
    h.Labels(16, Times, Regular, {{K4b, -17, -6, "4'"}});
}

void PointsFiveSixOnNewView() {
    const Crossings p5bAnd6b = IntersectLineCircle({PointX[K1b], PointY[K1b]}, R, {PointX[K4b], PointY[K4b]},
                                                   h.Slope(K3b, K4b));
    h.Set(P5b, p5bAnd6b.a);
    h.Set(P6b, p5bAnd6b.b);
    h.Set(End3, 1.1 * PointX[P6b] - 0.1 * PointX[K3b], 1.1 * PointY[P6b] - 0.1 * PointY[K3b]);
    h.Line(ThickPen(DarkBlue), K3b, End3);
    h.Dots(ThinPen(DarkBlue), NoBrush, {K3b, K4b, P5b, P6b}, 3);
    LabelBar(h.At(P5b), -17, -7, -6);
    LabelBar(h.At(P6b), -17, -7, -6);
    h.Labels(16, Times, Regular, {{P5b, -17, -6, "5'"}, {P6b, -17, -6, "6'"}});
}

void PointsFiveSixFront() {
    for (const auto& [from, into] : {std::pair{P5b, P5}, std::pair{P6b, P6}}) {
        const Pt onGammaFront = IntersectLines({PointX[from], PointY[from]}, FrontSlopeM, {PointX[K1], PointZ[K1]},
                                               -1 / FrontSlopeM);
        PointX[into] = onGammaFront.x;
        PointZ[into] = onGammaFront.y;
    }
    Select(LinkPen);
    Line(h.At(P5b), v.At(P5));
    Line(h.At(P6b), v.At(P6));
    Select(ThinPen(DarkBlue));
    h.Dots({P5b, P6b}, 3);
    v.Dots({P5, P6}, 3);
    v.Labels(16, Times, Regular, {{P5, 8, -6, "5''"}, {P6, 9, -12, "6''"}});
}

void Solutions() {
    h.Set(End5, 1.25 * PointX[P5] - 0.25 * PointX[S], 1.25 * PointZ[P5] - 0.25 * PointZ[S]);
    h.Set(End6, 1.25 * PointX[P6] - 0.25 * PointX[S], 1.25 * PointZ[P6] - 0.25 * PointZ[S]);
    Select(ThickPen(DarkBlue));
    Line(v.At(S), h.At(End5));
    Line(v.At(S), h.At(End6));
    Select(ThinPen(DarkBlue));
    v.Dots({S, P5, P6}, 3);
    h.Labels(19, Times, Italic, {{End5, 8, -10, "n''"}, {End6, 9, -10, "n''"}});
    h.Labels(14, Times, Regular, {{End6, 19, 0, "1"}});
}

const StepRoutine Steps[] = {Given,
                             PointOne,
                             FrontalTraceOfGamma,
                             ConeBase,
                             NewAxisX1,
                             PointOneOnNewView,
                             PointTwoOnNewView,
                             PlaneLambdaPlan,
                             PointFour,
                             PointThree,
                             PointThreeOnNewView,
                             PointFourOnNewView,
                             PointsFiveSixOnNewView,
                             PointsFiveSixFront,
                             Solutions};

// The source reference over the statement, in its yellow box.
const TextLine SourceLines[] = {{729, 5, "№ 3.42"}};
const PageBlock SourceBlock[] = {{FixedHeight(14), GivenBlue, SourceLines}};

// clang-format off
const SetLine Page1Lines[] = {
    {460, 460, 25, GivenBlue, {{RunFont::Body, 0, "Задача:"}}},
    {460, 525, 25, BlackText, {{RunFont::Body, 0, "Построить  фронтальную проек-"}}},
    {470, 470, 45, BlackText, {{RunFont::Body, 0, "цию  прямой"},
                               {RunFont::Italic, 5, "n", 0, GivenBlue},
                               {RunFont::Body, 1, ",  пересекающей"}}},
    {470, 470, 65, BlackText, {{RunFont::Body, 0, "прямую"},
                               {RunFont::Italic, 5, "m", 0, GivenBlue},
                               {RunFont::Body, 1, ",  при  условии,  что"}}},
    {470, 470, 85, BlackText, {{RunFont::Body, 0, "угол  между  этими  прямыми"}}},
    {470, 470, 105, BlackText, {{RunFont::Body, 0, "проецируется  на  горизонтальную"}}},
    {470, 470, 125, BlackText, {{RunFont::Body, 0, "плоскость  без  искажения."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .runs = SourceBlock,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .box = TopRightSourceBox,
                               .rule = StatementRule(460, 152),
                               .setLines = Page1Lines};
MORLIN_PAGE("14.108", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {485, 485, 160, BlackText, {{RunFont::Body, 0, "Множеством всех прямых, наклонён-"}}},
    {470, 470, 180, BlackText, {{RunFont::Body, 0, "ных  к  прямой"},
                                {RunFont::Italic, 5, "m"},
                                {RunFont::Body, 5, "под  углом"},
                                {RunFont::Symbol, 5, "j", -2},
                                {RunFont::Body, 1, ","}}},
    {470, 470, 200, BlackText, {{RunFont::Body, 0, "является  множество  образующих"}}},
    {470, 470, 220, BlackText, {{RunFont::Body, 0, "конуса  вращения  с  осью"}, {RunFont::Italic, 5, "m."}}},
    {485, 485, 240, BlackText, {{RunFont::Body, 0, "Выбрав  новую  горизонтальную"}}},
    {470, 470, 260, BlackText, {{RunFont::Body, 0, "плоскость  проекций,  перпендику-"}}},
    {470, 470, 280, BlackText, {{RunFont::Body, 0, "лярную  оси  конуса,  проведём"}}},
    {470, 470, 300, BlackText, {{RunFont::Body, 0, "горизонтально  проецирующую"}}},
    {470, 470, 320, BlackText, {{RunFont::Body, 0, "плоскость  через"},
                                {RunFont::Italic, 5, "n"},
                                {RunFont::Body, 1, ":  она  задаёт  об-"}}},
    {470, 470, 340, BlackText, {{RunFont::Body, 0, "разующие.  Решений – два."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page2Lines};
MORLIN_PAGE("14.108", Page2);

}  // namespace

ill14_108::Findings ill14_108::Found() { return {PlanSlopeN}; }

void Illustration14_108() { RunStep(Steps); }

// The statement, under its source box: the lines n and m given.  It leaves
// the white brush selected, which the marks of the next step take.
void Text14_108Page1() { PrintPage(Page1); }

// The idea: the cone of the lines at the angle ϕ to m, cut by the plane
// through n; two solutions.
void Text14_108Page2() { PrintPage(Page2); }

ProblemPoints ill14_108::Points() { return {PointX, PointY, PointZ}; }
