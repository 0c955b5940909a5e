// 14.102: through the line k a plane Σ that cuts the cone Ф in an ellipse
// with axes in the ratio 1 : 2.  Planes equally inclined to П1 cut the cone
// in ellipses of one shape, so the inclination α is found once: four
// frontal-projecting sections with one major axis a, the minor semi-axes
// from the cone's circles at the chords' midpoints, and the section whose
// minor axis is a/2.  A cone with its apex K on k and base angle α then
// gives the horizontal h through k's point T tangent to its base; Σ(k, h)
// is the plane sought.  The point table is in design units: x in PointX, the
// horizontal projection's y in PointY, the frontal one's in PointZ; points of a
// single view keep their y in PointY.
#include "chapters/ch14/ch14_97.h"
#include "kit/curves.h"
#include "kit/signs.h"
#include "kit/solvers.h"

#include <cmath>
#include "kit/drawing.h"

namespace {


// Points of both views.
enum { T, J, O, S, K, Z, H };
// Points of the frontal view.
enum { D1 = 10, D2, P, Lead, L1, L2, L3, U1, U2, U3, M0, M1, M2, M3, Tk1, Tk2, G0, G1, G2, G3, W, Q, Q1, Q2, N, N1 };
// Points of the horizontal view.
enum { Kend = 40, B0, B1, B2, B3, E80, E30, Hend, PointCount };
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};
const Drawing h(DesignUnits, PointX, PointY);  // horizontal view, and single-view points
const Drawing v(DesignUnits, PointX, PointZ);  // frontal view

double R;
double A;                    // the major axis of every section
double AuxiliaryBaseRadius;  // the auxiliary cone's base
double MajorAxisSlope;       // the sought ellipse's major axis
constexpr double Base = 255, AxisX = 277.8, CentreY = 394.2;


// The radii of the auxiliary cone's circles through the four sections' chords.
double SectionRadius[4];
double& Radius(int i) { return SectionRadius[i]; }

void Given() {
    SetCaption("    14.102  Построить  секущую  конус  плоскость");
    const double u = 5.8;
    R = 21 * u;
    h.Set(T, 40, 255 + 2.4 * R);
    PointZ[T] = 255;
    h.Set(J, 40 + 25 * u, PointY[T] - 20 * u);
    PointZ[J] = 255 - 22 * u;
    h.Set(Kend, 0.75 * PointX[J] + 0.25 * PointX[T], 0.75 * PointY[J] + 0.25 * PointY[T]);
    h.Set(O, 40 + 20 * u + R, 255 + R + 3 * u);
    PointZ[O] = 255;
    PointX[S] = PointX[O];
    PointZ[S] = 255 - 2 * R;
    h.Set(D1, PointX[O] - R, 255);
    h.Set(D2, PointX[O] + R, 255);
    Select(ThickPen(DarkBlue));
    v.Line(T, J);
    h.Line(T, Kend);
    Path({h.At(D1), h.At(D2), v.At(S), h.At(D1)});
    h.Circle(O, R);
    Select(CentreLine);
    Line(v.At(Pt{AxisX, PointZ[S] - 5}), h.At(Pt{AxisX, CentreY + R + 5}));
    h.Line(Pt{151, CentreY}, Pt{404.6, CentreY});
    Line(LinkPen, v.At(T), h.At(T));
    Select(ThinPen(DarkBlue));
    v.Dots({T}, 3);
    h.Dots({T}, 3);
    SelectTextColour(BlackText);
    v.Labels(19, Times, Italic, {{J, -23, -10, "k''"}});
    h.Labels(19, Times, Italic, {{{PointX[Kend] - 10, PointY[J] + 12}, 0, 0, "k'"}});
    v.Labels(20, Times, Regular, {{{PointX[S], PointZ[S]}, -55, 40, "Ф''"}});
    h.Labels(20, Times, Regular, {{{PointX[O] + R - 27, CentreY + 80}, 0, 0, "Ф'"}});
    Text14_102Page1();
}

void FirstSectionAxisA() {
    h.Set(P, IntersectLines({PointX[D1], PointY[D1]}, -0.5, {PointX[S], PointZ[S]}, 2));
    A = std::hypot(PointX[P] - PointX[D1], PointY[P] - PointY[D1]);
    h.Set(Lead, 0.28 * PointX[D1] + 0.72 * PointX[P], 0.28 * PointY[D1] + 0.72 * PointY[P]);
    Select(ThinPen(Black));
    h.Path({h.Stored(Lead), Pt{PointX[P] + 50, PointY[Lead] + 23}, Pt{PointX[P] + 67, PointY[Lead] + 23}});
    h.Line(ThickPen(DarkBlue), D1, P);
    h.Dots(ThinPen(DarkBlue), NoBrush, {P, D1}, 2);
    h.Labels(19, Times, Italic, {{{PointX[P] + 53, PointY[Lead] + 4}, 0, 0, "a"}});
    Text14_102Page2();
}

void ParallelSectionsOfAxisA() {
    const double t[] = {0.025, 0.025 * 2.4, 0.025 * 5};
    for (int i = 0; i < 3; ++i) {
        h.Set(L1 + i, PointX[D1] + t[i] * (PointX[S] - PointX[D1]), PointY[D1] + t[i] * (PointZ[S] - PointY[D1]));
        h.Set(U1 + i, IntersectLineCircle({PointX[L1 + i], PointY[L1 + i]}, A, {PointX[S], PointZ[S]}, 2).a);
    }
    Select(ThickPen(DarkBlue));
    for (int i = 0; i < 3; ++i) h.Line(L1 + i, U1 + i);
    h.Dots(ThinPen(DarkBlue), NoBrush, {U1, L1, U2, L2, U3, L3}, 2);
}

void ChordMidpoints() {
    h.Set(M0, (PointX[D1] + PointX[P]) / 2, (PointY[D1] + PointY[P]) / 2);
    for (int i = 0; i < 3; ++i)
        h.Set(M1 + i, (PointX[L1 + i] + PointX[U1 + i]) / 2, (PointY[L1 + i] + PointY[U1 + i]) / 2);
    h.Set(Tk1, (PointX[D1] + PointX[M0]) / 2, (PointY[D1] + PointY[M0]) / 2);
    h.Set(Tk2, 0.65 * PointX[P] + 0.35 * PointX[M0], 0.65 * PointY[P] + 0.35 * PointY[M0]);
    Select(ThinPen(Black));
    Tick(h.At(Tk1), -5, -3, 5, 3);
    Tick(h.At(Tk2), -5, -3, 5, 3);
    h.Dots(ThinPen(Red), NoBrush, {M0, M1, M2, M3}, 2);
}

void HalfAxisBand() {
    const double top = CentreY - A / 4, bottom = CentreY + A / 4;
    Select(ThickPen(Teal));
    h.Line(Pt{161, top}, Pt{449.6, top});
    h.Line(Pt{161, bottom}, Pt{449.6, bottom});
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    h.Line(Pt{444.6, top}, Pt{444.6, bottom});
    const Pt topTip = h.At(Pt{444.6, top}), bottomTip = h.At(Pt{444.6, bottom});
    DrawArrowHead(topTip.x, topTip.y, 200.0, h.Length(8), 1, 2);
    DrawArrowHead(bottomTip.x, bottomTip.y, 200.0, h.Length(8), 0, 2);
    TurnedLabel(19, Times, Italic, 900, h.At(Pt{449.6 - 25, bottom - 20}), 0, 0, "b = a / 2");
}

void RadiiAtMidpoints() {
    for (int i = 0; i < 4; ++i) {
        h.Set(G0 + i, PointX[S] + (PointY[M0 + i] - PointZ[S]) / 2, PointY[M0 + i]);
        Radius(i) = PointX[G0 + i] - PointX[S];
    }
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    for (int i = 0; i < 4; ++i) h.Line(M0 + i, G0 + i);
    h.Dots({M0, M1, M2, M3}, 2);
}

// One section's minor axis: its rear end B' on the cone's circle at the
// level of the chord's midpoint.
void MinorAxis(int i) {
    const double dx = PointX[M0 + i] - AxisX;
    h.Set(B0 + i, PointX[M0 + i], CentreY - ClampedRoot(Radius(i) * Radius(i) - dx * dx));
    Select(LinkPen);
    h.Line(M0 + i, B0 + i);
    h.Line(h.Stored(G0 + i), Pt{PointX[G0 + i], CentreY});
    Select(ThinPen(Red));
    h.Circle(O, Radius(i));
    h.Dots({B0 + i, M0 + i}, 2);
}

void FirstMinorAxis() { MinorAxis(0); }
void SecondMinorAxis() { MinorAxis(1); }
void ThirdMinorAxis() { MinorAxis(2); }
void FourthMinorAxis() { MinorAxis(3); }

void CurvesOfAxisEnds() {
    Select(ThickPen(Red));
    h.Path({M0, M1, M2, M3});
    h.Path({B0, B1, B2, B3});
    h.Dots(ThinPen(Red), NoBrush, {M0, M1, M2, M3, B0, B1, B2, B3}, 2);
}

void SectionPointZ() {
    PointY[Z] = CentreY - A / 4;
    PointX[Z] = PointX[B2] + (PointY[Z] - PointY[B2]) / h.Slope(B2, B3);
    PointZ[Z] = PointY[M2] + h.Slope(M2, M3) * (PointX[Z] - PointX[M2]);
    Line(LinkPen, v.At(Z), h.At(Z));
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    v.Dots({Z}, 2);
    h.Dots({Z}, 2);
}

void SectionWithMinorAxisHalfA() {
    h.Set(W, IntersectLineCircle({PointX[Z], PointZ[Z]}, A / 2, {PointX[S], PointZ[S]}, 2).a);
    Line(ThickPen(Teal), v.At(Z), h.At(W));
    v.Dots(ThinPen(Red), NoBrush, {Z}, 2);
}

void SectionTraceOnBase() {
    MajorAxisSlope = Slope(PointX[Z], PointZ[Z], PointX[W], PointY[W]);
    h.Set(Q, IntersectLines({PointX[Z], PointZ[Z]}, MajorAxisSlope, {0, Base}, 0));
    h.Set(Q1, 1.4 * PointX[W] - 0.4 * PointX[Z], 1.4 * PointY[W] - 0.4 * PointZ[Z]);
    h.Set(Q2, 1.45 * PointX[W] - 0.45 * PointX[Z], 1.45 * PointY[W] - 0.45 * PointZ[Z]);
    Line(ThickPen(Teal), v.At(Z), h.At(Q));
    v.Dots(ThinPen(Red), NoBrush, {Z}, 2);
    Select(ThinPen(Black));
    h.Line(Pt{136, Base}, Pt{156, Base});
    h.Line(Pt{399.6, Base}, Pt{449.6, Base});
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {D1}, 2);
}

void InclinationAlpha() {
    const double r = std::hypot(PointX[Q1] - PointX[Q], PointY[Q1] - PointY[Q]);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    h.Arc(h.Stored(Q), r, r, Pt{PointX[Q] + r, Base}, h.Stored(Q1));
    h.Line(W, Q2);
    h.ArrowHead(Pt{PointX[Q] + r - 1, Base}, 200.0, 8, 0, 2);
    h.ArrowHead(Pt{PointX[Q1] - 1, PointY[Q1] + 1}, -1 / MajorAxisSlope, 8, 1, 2);
    v.Labels(20, Symbol, Italic, {{{PointX[Q1] + 60, PointZ[S] + 61}, 0, 0, "a"}});
}

void ApexKOnLineK() {
    PointX[K] = 0.4 * PointX[T] + 0.6 * PointX[J];
    PointZ[K] = 0.4 * PointZ[T] + 0.6 * PointZ[J];
    PointY[K] = PointY[T] + h.Slope(T, J) * (PointX[K] - PointX[T]);
    Line(LinkPen, v.At(K), h.At(K));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    v.Dots({K}, 3);
    h.Dots({K}, 3);
    v.Labels(19, Times, Italic, {{K, -10, -22, "K''"}});
    h.Labels(19, Times, Italic, {{K, 6, 4, "K'"}});
    Text14_102Page3();
}

void GeneratorAtAlpha() {
    h.Set(N, PointX[K] + (Base - PointZ[K]) / MajorAxisSlope, Base);
    h.Set(N1, PointAlong(h.Stored(N), MajorAxisSlope, 20, LargerX));
    Select(ThinPen(Black));
    h.Arc(h.Stored(N), 20, 20, Pt{PointX[N] + 20, Base}, h.Stored(N1));
    Line(v.At(T), h.At(Pt{PointX[K] + 5, Base}));
    Line(ThickPen(Teal), v.At(K), h.At(N));
    Select(ThinPen(DarkBlue));
    v.Dots({K, T}, 3);
    Labels(20, Symbol, Italic, {{h.X(N1), h.Y(N1), 9, -6, "a"}});
}

void AuxiliaryConeBase() {
    AuxiliaryBaseRadius = PointX[K] - PointX[N];
    const double cos80 = std::cos(Radians(80)), sin80 = std::sin(Radians(80));
    const double cos30 = std::cos(Radians(30)), sin30 = std::sin(Radians(30));
    h.Set(E80, PointX[K] + AuxiliaryBaseRadius * cos80, PointY[K] - AuxiliaryBaseRadius * sin80);
    h.Set(E30, PointX[K] + AuxiliaryBaseRadius * cos30, PointY[K] + AuxiliaryBaseRadius * sin30);
    h.Line(LinkPen, h.Stored(N), Pt{PointX[N], PointY[K]});
    Select(CentreLine);
    h.Line(Pt{PointX[K] + 10, PointY[K]}, Pt{PointX[N] - 5, PointY[K]});
    h.Line(h.Stored(K), Pt{PointX[K], PointY[K] + AuxiliaryBaseRadius + 8});
    Select(ThickPen(Teal));
    h.Arc(h.Stored(K), AuxiliaryBaseRadius, AuxiliaryBaseRadius, h.Stored(E80), h.Stored(E30));
    h.Dots(ThinPen(DarkBlue), NoBrush, {K}, 3);
}

void HorizontalTangentFromT() {
    const Crossings contact = EllipseTangentsFromPoint(PointX[K], PointY[K], AuxiliaryBaseRadius, AuxiliaryBaseRadius,
                                                       PointX[T], PointY[T]);
    PointX[H] = contact.a.x;
    PointY[H] = contact.a.y;
    PointZ[H] = Base;
    h.Set(Hend, 1.7 * PointX[H] - 0.7 * PointX[T], 1.7 * PointY[H] - 0.7 * PointY[T]);
    Select(ThickPen(DarkBlue));
    h.Line(T, Hend);
    Line(v.At(T), h.At(Pt{PointX[H] + 6, Base}));
    Select(ThinPen(DarkBlue));
    v.Dots({T}, 3);
    h.Dots({T, H}, 3);
    v.Labels(19, Times, Italic, {{T, 60, 3, "h''"}});
    h.Labels(19, Times, Italic, {{Hend, -15, 5, "h'"}});
}

const StepRoutine Steps[] = {Given,
                             FirstSectionAxisA,
                             ParallelSectionsOfAxisA,
                             ChordMidpoints,
                             HalfAxisBand,
                             RadiiAtMidpoints,
                             FirstMinorAxis,
                             SecondMinorAxis,
                             ThirdMinorAxis,
                             FourthMinorAxis,
                             CurvesOfAxisEnds,
                             SectionPointZ,
                             SectionWithMinorAxisHalfA,
                             SectionTraceOnBase,
                             InclinationAlpha,
                             ApexKOnLineK,
                             GeneratorAtAlpha,
                             AuxiliaryConeBase,
                             HorizontalTangentFromT};

// clang-format off
const SetLine Page1Lines[] = {
    {460, 460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"}}},
    {460, 524, 10, BlackText, {{RunFont::Body, 0, "Через прямую"},
                               {RunFont::Italic, 5, "k", 0, GivenBlue},
                               {RunFont::Body, 5, "провести"}}},
    {470, 470, 30, BlackText, {{RunFont::Body, 0, "плоскость"},
                               {RunFont::Symbol, 5, "S", -2, GivenBlue},
                               {RunFont::Body, 1, ", пересекающую конус"},
                               {RunFont::Symbol, 5, "F", -2, GivenBlue},
                               {RunFont::Body, 5, "по"}}},
    {470, 470, 50, BlackText, {{RunFont::Body, 0, "эллипсу  с  отношением  осей"},
                               {RunFont::Body, 5, "1 : 2.", 0, GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .rule = StatementRule(460, 77),
                               .setLines = Page1Lines};
MORLIN_PAGE("14.102", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {493, 493, 80, BlackText, {{RunFont::Body, 0, "Для построения искомой плоскости"}}},
    {470, 470, 100, BlackText, {{RunFont::Body, 0, "построим  на  поверхности  конуса"},
                                {RunFont::Symbol, 5, "F", -2}}},
    {470, 470, 120, BlackText, {{RunFont::Body, 0, "любой из эллипсов с заданным от-"}}},
    {470, 470, 140, BlackText, {{RunFont::Body, 0, "ношением осей: он определит на-"}}},
    {470, 470, 160, BlackText, {{RunFont::Body, 0, "клон секущей плоскости к плоско-"}}},
    {470, 470, 180, BlackText, {{RunFont::Body, 0, "сти  основания  конуса."}}},
    {475, 475, 205, BlackText, {{RunFont::Body, 0, "1)  построим  фронтальные  проекции"}}},
    {486, 486, 225, BlackText, {{RunFont::Body, 0, "эллипсов с равными большими полу-"}}},
    {486, 486, 245, BlackText, {{RunFont::Body, 0, "осями, плоскости которых перпенди-"}}},
    {486, 486, 265, BlackText, {{RunFont::Body, 0, "кулярны  П"},
                                {RunFont::Index, 0, "2", 10},
                                {RunFont::Body, 1, ";"}}},
    {475, 475, 285, BlackText, {{RunFont::Body, 0, "2)  найдём фронтальные проекции ма-"}}},
    {486, 486, 305, BlackText, {{RunFont::Body, 0, "лых осей и проведём линию через"}}},
    {486, 486, 325, BlackText, {{RunFont::Body, 0, "их  концы;"}}},
    {475, 475, 345, BlackText, {{RunFont::Body, 0, "3)  определим  положение  эллипса   с"}}},
    {486, 486, 365, BlackText, {{RunFont::Body, 0, "отношением  осей  1 : 2,  угол"}, {RunFont::Symbol, 5, "a", -2}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page2Lines};
MORLIN_PAGE("14.102", Page2);

// clang-format off
const SetLine Page3Lines[] = {
    {475, 475, 390, BlackText, {{RunFont::Body, 0, "4)"},
                                {RunFont::Italic, 8, "K"},
                                {RunFont::Symbol, 5, "О", -2},
                                {RunFont::Italic, 5, "k"},
                                {RunFont::Body, 1, ", вершина конуса с углом"}}},
    {486, 486, 410, BlackText, {{RunFont::Body, 0, "при  основании"},
                                {RunFont::Symbol, 5, "a", -2},
                                {RunFont::Italic, 1, ",  h"},
                                {RunFont::Body, 4, "- горизонталь,"}}},
    {486, 486, 430, BlackText, {{RunFont::Body, 0, "касательная к данному конусу  =>"}}},
    {507, 507, 450, BlackText, {{RunFont::Symbol, 0, "S (", -2},
                                {RunFont::Italic, 2, "k ,  h"},
                                {RunFont::Symbol, 2, ")", -2},
                                {RunFont::Body, 6, "-  искомая  плоскость."}}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page3Lines};
MORLIN_PAGE("14.102", Page3);

}  // namespace

const double& MajorAxisSlope14_102 = MajorAxisSlope;
const double& AuxiliaryBase14_102 = AuxiliaryBaseRadius;

void Illustration14_102() { RunStep(Steps); }

// The statement: the line, the plane, the cone and the ratio given.
void Text14_102Page1() { PrintPage(Page1); }

// The solution, items 1 to 3: the inclination from one ellipse of the
// given shape.
void Text14_102Page2() { PrintPage(Page2); }

// Item 4: the cone with its apex on k and the horizontal tangent to it.
void Text14_102Page3() { PrintPage(Page3); }

ProblemPoints Points14_102() { return {PointX, PointY, PointZ}; }
