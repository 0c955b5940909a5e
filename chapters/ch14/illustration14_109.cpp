// 14.109: the contour of the cone of revolution with the vertex S2 and the
// axis i2 that has one point in common with the given cone (vertex S1, at
// the same height).  On a plane П4 perpendicular to S1S2 both vertices
// coincide and a plane through S1S2 tangent to the given cone is an edge:
// the common generator.  A sphere about a point O of i2 tangent to that
// generator is inscribed in the sought cone, whose contours are the
// tangents from the vertex to the sphere's outlines.  The point table is
// in design units: x in PointX, the horizontal projection's y in PointY, the
// frontal one's in PointZ; points of a single view keep their y in PointY.
#include "chapters/ch14/ch14_97.h"
#include "kit/solvers.h"

#include <cmath>

namespace {


// Points of both views.
enum { S1, S2, I, O };
// Points of one view.
enum { C = 10, E1, E2, S4, N1, N2, K, O4, J, T, T2, W, W2, G1, G2, G1e, G2e, Q1, Q2, Q1e, Q2e, PointCount };
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};
const Drawing h(DesignUnits, PointX, PointY);  // horizontal view, and single-view points
const Drawing v(DesignUnits, PointX, PointZ);  // frontal view

double L;
double Height;             // of O above П1
double Rho;                // the sphere
double PlanSlopeS1S2;      // S1'S2'
double NewSlopeI2;         // i2 on П4
double NewSlopeGenerator;  // the common generator on П4
constexpr double AxisY = 170;


void Given() {
    SetCaption("    14.109  Построить  очерк  конуса");
    L = 50 * 1.35;
    h.Set(S1, 180, 170 + L + 5 * 1.35);
    PointZ[S1] = 170 - 2 * L;
    h.Set(S2, PointX[S1] + 1.5 * L, PointY[S1] + 1.35 * L);
    PointZ[S2] = PointZ[S1];
    h.Set(I, PointX[S1] - 1.1 * L, PointY[S1] + 1.075 * L);
    PointZ[I] = PointZ[S1] + 0.67 * L;
    h.Line(ThinPen(Black), Pt{10, AxisY}, Pt{PointX[S2] + 20, AxisY});
    Select(ThickPen(DarkBlue));
    Path({h.At(Pt{PointX[S1] - L, AxisY}), h.At(Pt{PointX[S1] + L, AxisY}), v.At(S1), h.At(Pt{PointX[S1] - L, AxisY})});
    h.Circle(S1, L);
    Select(CentreLine);
    Line(h.At(Pt{PointX[S1], PointY[S1] + L}), v.At(S1));
    h.Line(Pt{PointX[S1] - L - 10, PointY[S1]}, Pt{PointX[S1] + L + 10, PointY[S1]});
    v.Line(S2, I);
    h.Line(S2, I);
    Select(LinkPen);
    v.Line(v.Stored(S2), Pt{PointX[S2], PointZ[S2] + 40});
    h.Line(h.Stored(S2), Pt{PointX[S2], PointY[S2] - 40});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    v.Dots({S1}, 3);
    h.Dots({S1}, 3);
    v.Dots({S2}, 3);
    h.Dots({S2}, 3);
    SelectTextColour(BlackText);
    v.Labels(19, Times, Italic, {{S1, -25, -12, "S''"}, {S2, -5, -25, "S''"}, {S2, -70, -7, "i''"}});
    h.Labels(19, Times, Italic, {{S1, 7, -22, "S'"}, {S2, 9, -13, "S'"}, {S2, -70, -4, "i'"}});
    v.Labels(14, Times, Regular, {{S1, -15, -2, "1"}, {S2, 5, -15, "2"}, {S2, -64, 2, "2"}});
    h.Labels(14, Times, Regular, {{S1, 17, -13, "1"}, {S2, 19, -3, "2"}, {S2, -65, 5, "2"}});
    h.Labels(19, Times, Regular, {{{15, 173}, 0, 0, "X"}});
    Text14_109Page1();
}

void ViewOnPi4() {
    PlanSlopeS1S2 = h.Slope(S1, S2);
    h.Set(C, PointAlong(h.Stored(S2), PlanSlopeS1S2, 40, LargerX));
    const Crossings pointsE1And2 = PointsAlong({PointX[C], PointY[C]}, -1 / PlanSlopeS1S2, 150);
    h.Set(E1, pointsE1And2.a);
    h.Set(E2, pointsE1And2.b);
    h.Set(S4, PointAlong(h.Stored(C), PlanSlopeS1S2, 2 * L, LargerX));
    const Crossings pointsN1And2 = PointsAlong({PointX[C], PointY[C]}, -1 / PlanSlopeS1S2, L);
    h.Set(N1, pointsN1And2.a);
    h.Set(N2, pointsN1And2.b);
    Select(ThinPen(Black));
    h.Line(E1, E2);
    LabelBar(h.At(S4), 7, 25, -12);
    LabelBar(h.At(S4), 42, 60, -12);
    Line(CentreLine, h.At(S1), h.At(S4));
    Select(ThickPen(DarkBlue));
    h.Path({S4, N1, N2, S4});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    h.Dots({S1, S4}, 3);
    h.Labels(19, Times, Italic, {{S4, 7, -12, "S''"}, {S4, 27, -12, "= S''"}});
    h.Labels(19, Times, Regular, {{E1, -5, 3, "X"}});
    h.Labels(15, Times, Regular, {{E1, 8, 13, "1"}});
    h.Labels(14, Times, Regular, {{S4, 16, -2, "1"}, {S4, 52, -2, "2"}});
    Text14_109Page2();
}

void PointOOnAxis() {
    h.Set(O, 0.25 * PointX[S2] + 0.75 * PointX[I], 0.25 * PointY[S2] + 0.75 * PointY[I]);
    PointZ[O] = 0.25 * PointZ[S2] + 0.75 * PointZ[I];
    Height = AxisY - PointZ[O];
    h.Meet(K, O, PlanSlopeS1S2, C, -1 / PlanSlopeS1S2);
    h.Set(O4, PointAlong(h.Stored(K), PlanSlopeS1S2, Height, LargerX));
    NewSlopeI2 = h.Slope(O4, S4);
    h.Set(J, PointAlong(h.Stored(S4), NewSlopeI2, 190, SmallerX));
    h.Path(LinkPen, {Pt{PointX[O], AxisY}, h.Stored(O), h.Stored(K)});
    Select(ThickPen(Green));
    Line(h.At(Pt{PointX[O], AxisY}), v.At(O));
    h.Line(K, O4);
    h.Line(CentreLine, S4, J);
    Select(ThinPen(DarkBlue));
    v.Dots({O}, 3);
    h.Dots({O, O4, S4}, 3);
    LabelBar(h.At(J), -20, -4, -5);
    LabelBar(h.At(O4), -6, 12, 7);
    h.Labels(19, Times, Italic, {{J, -20, -5, "i''"}, {O, -14, 3, "O'"}, {O4, -7, 7, "O''"}});
    v.Labels(19, Times, Italic, {{O, -12, -19, "O''"}});
    h.Labels(14, Times, Regular, {{J, -12, 5, "2"}});
}

void InscribedSphereOnPi4() {
    NewSlopeGenerator = h.Slope(S4, N1);
    h.Meet(T, O4, -1 / NewSlopeGenerator, S4, NewSlopeGenerator);
    Rho = std::hypot(PointX[O4] - PointX[T], PointY[O4] - PointY[T]);
    h.Set(T2, 1.4 * PointX[T] - 0.4 * PointX[O4], 1.4 * PointY[T] - 0.4 * PointY[O4]);
    RightAngleSign(CornersOnRoots(h.At(T), NewSlopeGenerator, -1 / NewSlopeGenerator, 11, {SmallerX, LargerX, LargerX}),
                   h.Length(2));
    h.Line(ThinPen(Red), O4, T2);
    Select(ThickPen(Red));
    h.Circle(O4, Rho);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {O4}, 3);
    h.Dots(ThinPen(Red), NoBrush, {T}, 2);
}

void TangentGenerator() {
    h.Set(W, EllipseTangentsFromPoint(PointX[O4], PointY[O4], Rho, Rho, PointX[S4], PointY[S4]).a);
    h.Set(W2, 1.75 * PointX[W] - 0.75 * PointX[S4], 1.75 * PointY[W] - 0.75 * PointY[S4]);
    h.Line(ThickPen(DarkBlue), S4, W2);
    h.Dots(ThinPen(Red), NoBrush, {W}, 2);
    Select(ThinPen(DarkBlue));
    const POINT m = DevicePoint(0.2 * PointX[S4] + 0.8 * PointX[J], 0.2 * PointY[S4] + 0.8 * PointY[J]);
    FreeCurve7({DevicePoint(PointX[N1], PointY[N1]), DevicePoint(PointX[N1] + 12, PointY[N1] + 30),
                DevicePoint(PointX[N1] - 10, PointY[N1] + 60), m, DeviceOffset(m, 20, 25),
                DevicePoint(PointX[W2] - 20, PointY[W2] + 5), DevicePoint(PointX[W2], PointY[W2])});
    h.Dots({S4}, 3);
}

void SphereAboutO() {
    Select(ThickPen(Red));
    h.Circle(O, Rho);
    v.Circle(O, Rho);
}

void ContourOfCone() {
    const Crossings contact = EllipseTangentsFromPoint(PointX[O], PointY[O], Rho, Rho, PointX[S2], PointY[S2]);
    h.Set(G1, contact.a);
    h.Set(G2, contact.b);
    h.Set(G1e, 1.8 * PointX[G1] - 0.8 * PointX[S2], 1.8 * PointY[G1] - 0.8 * PointY[S2]);
    h.Set(G2e, 1.7 * PointX[G2] - 0.7 * PointX[S2], 1.7 * PointY[G2] - 0.7 * PointY[S2]);
    const Crossings contact2 = EllipseTangentsFromPoint(PointX[O], PointZ[O], Rho, Rho, PointX[S2], PointZ[S2]);
    h.Set(Q1, contact2.a);
    h.Set(Q2, contact2.b);
    h.Set(Q1e, 1.6 * PointX[Q1] - 0.6 * PointX[S2], 1.6 * PointY[Q1] - 0.6 * PointZ[S2]);
    h.Set(Q2e, 1.5 * PointX[Q2] - 0.5 * PointX[S2], 1.5 * PointY[Q2] - 0.5 * PointZ[S2]);
    Select(ThickPen(DarkBlue));
    h.Line(S2, G1e);
    h.Line(S2, G2e);
    Line(v.At(S2), h.At(Q1e));
    Line(v.At(S2), h.At(Q2e));
    Select(ThinPen(DarkBlue));
    const double mx = 1.2 * PointX[I] - 0.2 * PointX[S2];
    const POINT mh = DevicePoint(mx, 1.2 * PointY[I] - 0.2 * PointY[S2] - 3),
                mf = DevicePoint(mx, 1.2 * PointZ[I] - 0.2 * PointZ[S2] + 3);
    FreeCurve7({DevicePoint(PointX[G1e], PointY[G1e]), DevicePoint(PointX[G1e] + 8, PointY[G1e] + 30),
                DevicePoint(PointX[G1e] - 10, PointY[G1e] + 50), mh, DeviceOffset(mh, 20, 30),
                DevicePoint(PointX[G2e] - 20, PointY[G2e] - 8), DevicePoint(PointX[G2e], PointY[G2e])});
    const POINT q2End = DevicePoint(PointX[Q2e], PointY[Q2e]);
    FreeCurve7({q2End, DevicePoint(PointX[Q2e] + 8, PointY[Q2e] + 30), DevicePoint(PointX[Q2e] - 10, PointY[Q2e] + 50),
                mf, DeviceOffset(mf, 20, 30), DevicePoint(PointX[Q1e] - 20, PointY[Q1e] - 8),
                DevicePoint(PointX[Q1e], PointY[Q1e])});
    h.Dots({S2}, 3);
    v.Dots({S2}, 3);
    h.Dots(ThinPen(Red), NoBrush, {G1, Q1, Q2}, 2);
    Dot(q2End.x, q2End.y, 3);
}

// clang-format off
const StepRoutine Steps[] = {Given, ViewOnPi4, PointOOnAxis, InscribedSphereOnPi4, TangentGenerator, SphereAboutO, ContourOfCone, nullptr, nullptr,
                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
// clang-format on

// The source reference over the statement, in its yellow box.
const TextLine SourceLines[] = {{729, 5, "№ 3.44"}};
const PageBlock SourceBlock[] = {{FixedHeight(14), GivenBlue, SourceLines}};

// clang-format off
const SetLine Page1Lines[] = {
    {470, 470, 25, GivenBlue, {{RunFont::Body, 0, "Задача:"}}},
    {470, 540, 25, BlackText, {{RunFont::Body, 0, "Построить  очерк  конической"}}},
    {475, 475, 45, GivenBlue, {{RunFont::Body, 0, "поверхности  вращения  с  вершиной", 0, BlackText},
                               {RunFont::Italic, 5, "S"},
                               {RunFont::Index2, 0, "2", 10}}},
    {475, 475, 65, BlackText, {{RunFont::Body, 0, "и  осью"},
                               {RunFont::Italic, 5, "i", 0, GivenBlue},
                               {RunFont::Index2, 0, "2", 10, GivenBlue},
                               {RunFont::Body, 1, ",  имеющей  одну  общую"}}},
    {475, 475, 85, BlackText, {{RunFont::Body, 0, "точку  с  заданным  конусом."}}},
    {490, 490, 105, BlackText, {{RunFont::Body, 0, "Учесть,  что  вершины  заданного"}}},
    {475, 475, 125, BlackText, {{RunFont::Body, 0, "и  искомого  конусов  одинаково"}}},
    {475, 475, 145, BlackText, {{RunFont::Body, 0, "удалены  от  горизонтальной"}}},
    {475, 475, 165, BlackText, {{RunFont::Body, 0, "плоскости  проекций."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .runs = SourceBlock,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .box = TopRightSourceBox,
                               .rule = StatementRule(470, 192),
                               .setLines = Page1Lines};
MORLIN_PAGE("14.109", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {490, 490, 200, BlackText, {{RunFont::Body, 0, "Искомый конус описан вокруг  сфе-"}}},
    {475, 475, 220, BlackText, {{RunFont::Body, 0, "ры,  касательной  к  данному  конусу."}}},
    {490, 490, 240, BlackText, {{RunFont::Body, 0, "Выбрав  плоскость  проекций,  пер-"}}},
    {475, 475, 260, BlackText, {{RunFont::Body, 0, "пендикулярную  прямой"},
                                {RunFont::Italic, 5, "S"},
                                {RunFont::Index2, 0, "1", 10},
                                {RunFont::Italic, 1, "S"},
                                {RunFont::Index2, 0, "2", 10},
                                {RunFont::Body, 1, ",  полу-"}}},
    {475, 475, 280, BlackText, {{RunFont::Body, 0, "чим  изображение  плоскости,  каса-"}}},
    {475, 475, 300, BlackText, {{RunFont::Body, 0, "тельной  к  обоим  конусам,  в  виде"}}},
    {475, 475, 320, BlackText, {{RunFont::Body, 0, "их  общей  образующей."}}},
    {490, 490, 340, BlackText, {{RunFont::Body, 0, "Дальнейшее  ясно  из  построения."}}},
    {490, 490, 360, BlackText, {{RunFont::Body, 0, "Количество  решений  –  одно."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page2Lines};
MORLIN_PAGE("14.109", Page2);

}  // namespace

void Illustration14_109() { RunStep(Steps); }

// The statement, under its source box: the vertex S2 and the axis i2
// given.
void Text14_109Page1() { PrintPage(Page1); }

// The idea: the sought cone is circumscribed about a sphere tangent to
// the given one; one solution.
void Text14_109Page2() { PrintPage(Page2); }

ProblemPoints ill14_109::Points() { return {PointX, PointY, PointZ}; }
