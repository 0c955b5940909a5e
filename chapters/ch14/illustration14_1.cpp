// Problem 14.1: complete the right triangle ABC on the hypotenuse AB whose
// right-angle vertex C lies on the line a.  C lies on the sphere on the
// diameter AB: its radius by the right-triangle method, both projections of
// the sphere, the horizontally projecting plane through a cutting it in a
// circle, a new frontal plane (axis X1 parallel to a') that shows the circle
// and the new projection of a in true size, the two solutions C1 and C2
// carried back into both views, and the two triangles.  The pages stand in
// the left column; the drawing lies right of x 425.  The points are the
// problem's own, in design units: a point's plan is (X, Y), its frontal view
// (X, Z).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>
#include <utility>

namespace right_triangle_on_hypotenuse {
PointTable<PointCount> P;
}  // namespace right_triangle_on_hypotenuse
using namespace right_triangle_on_hypotenuse;

namespace {

// ------------------------------------------------------------------ givens
// The height of the axis X, the plan below it and the frontal view above.
constexpr double AxisY = 185;
// The givens: the ends of the line a and the hypotenuse's ends A and B,
// each (x, depth below the axis X + AxisY, height above it + AxisY) as the
// views draw them.
constexpr Pt3 LineAStart0 = {543, AxisY + 5, AxisY - 100}, LineAEnd0 = {710, AxisY + 65, AxisY - 170};
constexpr Pt3 A0 = {599, AxisY + 152, AxisY - 39}, B0 = {700, AxisY + 40, AxisY - 129};
// The axis X drawn from AxisXFrom to the window's right edge; the height
// difference of A and B carried to the right at the x HeightX.
constexpr double AxisXFrom = 470, HeightX = 770;

// ------------------------------------------------------------------ pages
// Body of 22 (21 above the scale 1.65); the letters set into the lines follow
// the measured prose one blank after it.
constexpr Banded Body = HeightAbove165(22, 21);
// Names in italic at the body's height on the first page, at 22 on the
// others; a subscript or a comma half a unit clear of the ink before it.
constexpr RunStyle Page1Runs = {.space = RunSpace::OneBlank};
constexpr RunStyle Page24Runs = {.index = 16, .italic = 22, .space = RunSpace::OneBlank};

// The second line: the triangle's name, the words, the vertex on a.
// clang-format off
const SetLine Page1Lines[] = {
    {20, 20, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                         WithinBlanks(RunFont::Body, " Достроить прямоугольный треугольник")}},
    {38, 43, GivenBlue, {{RunFont::Italic, 0, "ABC"},
                         {RunFont::Body, 0.5, ", у которого вершина прямого угла", 0, BlackText},
                         WithinBlanks(RunFont::Italic, " C")}},
    {38, 66, BlackText, {{RunFont::Body, 0, "лежит на заданной прямой"},
                         WithinBlanks(RunFont::Italic, " a.", 0, GivenBlue)}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Lines,
                                          {.height = Body, .runStyle = Page1Runs, .colourAfter = BlackText});
MORLIN_PAGE("14.1", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {45, 100, BlackText, {{RunFont::Body, 0, "Искомая точка лежит на  поверхности  сферы"}}},
    {25, 120, BlackText, {{RunFont::Body, 0, "радиуса |AB| / 2 с центром в середине AB."}}},
    {45, 140, BlackText, {{RunFont::Body, 0, "Задача имеет два, одно или ни одного ре-"}}},
    {25, 160, BlackText, {{RunFont::Body, 0, "шения, смотря по тому, прямая"}, WithinBlanks(RunFont::Italic, " a"),
                          WithinBlanks(RunFont::Body, " пересекает")}},
    {25, 180, BlackText, {{RunFont::Body, 0, "сферу, касается её или проходит мимо."}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Lines, {.height = Body, .runStyle = Page24Runs});
MORLIN_PAGE("14.1", Page2);

const TextLine Page3Number[] = {{35, 210, "1)"}};
const TextLine Page3Lines[] = {
    {58, 210, "Определим радиус сферы (способом прямо-"},
    {58, 230, "угольного треугольника) и её центр O;"},
    {58, 250, "построим проекции сферы."},
};
const PageDescription Page3 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .colourAfter = BlackText,
                               .heading = Page3Number,
                               .headingColour = GivenBlue};
MORLIN_PAGE("14.1", Page3);

const TextLine Page4Number[] = {{25, 275, "2)"}};
// The fifth line ends in the formula ( X1 || a' ), the parallel sign a
// unit above the line.
// clang-format off
const SetLine Page4Lines[] = {
    {48, 275, BlackText, {{RunFont::Body, 0, "Поместим прямую в горизонтально  проеци-"}}},
    {48, 295, BlackText, {{RunFont::Body, 0, "рующую плоскость; она пересечёт сферу"}}},
    {48, 315, BlackText, {{RunFont::Body, 0, "по окружности. Выбрав новую фронтальную"}}},
    {48, 335, BlackText, {{RunFont::Body, 0, "плоскость проекций, параллельную этой"}}},
    {48, 355, BlackText, {{RunFont::Body, 0, "секущей плоскости (X"}, {RunFont::Index, 0.5, "1", 9},
                          WithinBlanks(RunFont::Italic, " ||  a'", -1), {RunFont::Body, 0.5, "),"}}},
    {48, 375, BlackText, {{RunFont::Body, 0, "найдём на ней искомые точки C."}}},
};
// clang-format on
const PageDescription Page4 = NumberedStepPage(Page4Number, Page4Lines, Page24Runs, Body);
MORLIN_PAGE("14.1", Page4);

// ---------------------------------------------------------------- drawing
// The two views of the problem's points: the plan (X, Y) and the frontal
// view (X, Z).
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// Read off the table: the slope of a', to which X1 is parallel; B*, the
// height difference of A and B laid off from B' across A'B'; the sphere on
// the diameter AB, half |A'B*|; the circle the projecting plane of a cuts.
// Each is read by many steps: kept out of line, since a copy in each step
// would only make the program larger.
[[gnu::noinline]] double PlanSlopeA() { return plan.Slope(LineAStart, LineAEnd); }
Pt BStar() { return PointAlong(plan.Stored(B), -1 / plan.Slope(A, B), P[A].z - P[B].z, LargerX); }
[[gnu::noinline]] double SphereRadius() { return Distance(BStar(), plan.Stored(A)) / 2; }
[[gnu::noinline]] double SectionRadius() { return Distance(plan, SectionEnd, SectionStart) / 2; }
// X1 from its start, parallel to a', down to the design y 480.
constexpr Pt AxisStart = {460, AxisY + 140};
[[gnu::noinline]] Pt AxisEnd() { return {(480 - AxisStart.y) / PlanSlopeA() + AxisStart.x, 480}; }

// Where the line through the point p perpendicular to X1 meets X1.
Pt FootOnX1(Pt p) { return Meet(p, -1 / PlanSlopeA(), AxisStart, PlanSlopeA()); }
// The foot of O's link line on X1.
[[gnu::noinline]] Pt FootO() { return FootOnX1(plan.Stored(O)); }
// Point into of the new view: on the link line through the foot, beyond X1
// (the side of smaller x), at the height of frontal y z above the axis X.
void NewView(int into, Pt foot, double z) { plan.Set(into, PointAlong(foot, -1 / PlanSlopeA(), AxisY - z, SmallerX)); }
// The foot on the axis X of the link line of point i.
Pt OnAxisX(int i) { return {P[i].x, AxisY}; }

// Every further point from the givens: O the midpoint of AB; O, a's ends
// in the new view; the section circle's ends where a' cuts the sphere's
// plan and their new views on the new a along X1 about O; C1 and C2 where
// the new a meets the section circle, carried back onto a' along the links
// perpendicular to X1 and up to a''.
void Construct() {
    P[LineAStart] = LineAStart0;
    P[LineAEnd] = LineAEnd0;
    P[A] = A0;
    P[B] = B0;
    plan.Midpoint(O, A, B);
    front.Midpoint(O, A, B);
    NewView(ONew, FootO(), P[O].z);
    NewView(LineAStartNew, FootOnX1(plan.Stored(LineAStart)), P[LineAStart].z);
    NewView(LineAEndNew, FootOnX1(plan.Stored(LineAEnd)), P[LineAEnd].z);
    const Crossings section = LineMeetsCircle(plan.Stored(O), SphereRadius(), plan.Stored(LineAStart), PlanSlopeA());
    plan.Set(SectionStart, section.a);
    plan.Set(SectionEnd, section.b);
    const Crossings sectionNew = PointsAlong(plan.Stored(ONew), PlanSlopeA(), SectionRadius());
    plan.Set(SectionStartNew, sectionNew.a);
    plan.Set(SectionEndNew, sectionNew.b);
    const Crossings verticesNew = LineMeetsCircle(plan.Stored(ONew), SectionRadius(), plan.Stored(LineAStartNew),
                                                  plan.Slope(LineAStartNew, LineAEndNew));
    plan.Set(C1New, verticesNew.b);
    plan.Set(C2New, verticesNew.a);
    const double frontSlopeA = front.Slope(LineAStart, LineAEnd);
    for (const auto& [vertexNew, vertex] : {std::pair{C1New, C1}, std::pair{C2New, C2}}) {
        plan.Meet(vertex, vertexNew, -1 / PlanSlopeA(), LineAStart, PlanSlopeA());
        front.PointAtX(vertex, LineAStart, frontSlopeA, P[vertex].x);
    }
}

void AxisX() { plan.Line(ThinPen(Black), Pt{AxisXFrom, AxisY}, WindowEdge::Right); }
void LineA() {
    front.Line(ThickPen(DarkBlue), LineAStart, LineAEnd);
    plan.Line(ThickPen(DarkBlue), LineAStart, LineAEnd);
}
// The labels of the points, in the order the steps set them.
const LabelInView LineANames[] = {{&plan, {LineAStart, 6, 10, "a'"}}, {&front, {LineAStart, -2, -28, "a''"}}};
const LabelInView C1C2Names[] = {{&front, {C1, -14, -26, "C''"}},
                                 {&front, {C2, -12, -27, "C''"}},
                                 {&plan, {C1, -29, -3, "C'"}},
                                 {&plan, {C2, -27, -3, "C'"}}};
const LabelInView C1C2Indices[] = {{&front, {C1, -2, -17, "1"}},
                                   {&front, {C2, 0, -18, "2"}},
                                   {&plan, {C1, -17, 6, "1"}},
                                   {&plan, {C2, -15, 6, "2"}}};
const LabelInView GivenNames[] = {{&plan, {A, 4, -2, "A'"}},
                                  {&front, {A, -7, 2, "A''"}},
                                  {&plan, {B, -19, -20, "B'"}},
                                  {&front, {B, -2, 4, "B''"}}};
const LabelInView MidpointONames[] = {{&plan, {O, 4, 0, "O'"}}, {&front, {O, 3, 0, "O''"}}};
const LabelInView LineAOnNewViewNames[] = {{&plan, {LineAStartNew, -7, 17, "a''"}}};
const LabelInView VerticesOnNewViewNames[] = {{&plan, {C1New, 6, -20, "C''"}}, {&plan, {C2New, 9, -17, "C''"}}};
const LabelInView VerticesOnNewViewIndices[] = {{&plan, {C1New, 17, -12, "1"}}, {&plan, {C2New, 21, -8, "2"}}};
const LabelInView ResultNames[] = {{&plan, {A, 4, -2, "A'"}},
                                   {&front, {A, -7, 2, "A''"}},
                                   {&plan, {B, 5, -10, "B'"}},
                                   {&front, {B, -2, 4, "B''"}}};

void LabelsOfLineA() { LabelsInViews(21, Times, Italic, LineANames); }
// The two triangles ABC1 and ABC2 in both views.
constexpr Pen TrianglePen = ThickPen(Teal);
void TrianglesAtC1C2() {
    for (const int vertex : {C1, C2}) {
        plan.Path(TrianglePen, {A, vertex, B});
        front.Path(TrianglePen, {A, vertex, B});
    }
}
void TriangleMarks() {
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {C1, C2, A, B});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {C1, C2, A, B});
}
void LabelsOfC1C2() {
    LabelsInViews(20, Times, Italic, C1C2Names);
    LabelsInViews(14, Times, Regular, C1C2Indices);
}
void MarksAB() {
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
}

void Given() {
    Construct();
    SetCaption("    14.1  Прямоугольный  треугольник  с  вершиной  на  прямой");
    AxisX();
    LineA();
    front.Line(ThickPen(DarkBlue), A, B);
    plan.Line(ThickPen(DarkBlue), A, B);
    MarksAB();
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GivenNames);
    LabelsOfLineA();
    Text14_1Page1();
}

void MidpointO() {
    front.Dots(ThinPen(Red), ColorBrush(White), {O});
    plan.Dots(ThinPen(Red), ColorBrush(White), {O});
    LabelsInViews(20, Times, Italic, MidpointONames);
    Text14_1Page2();
}

// The height difference of A and B, carried to the right at HeightX.
void HeightDifference() {
    const Pt a = {HeightX, P[A].z}, b = {HeightX, P[B].z};
    front.Line(ThinPen(DarkGreen), front.Stored(A), a);
    front.Line(ThinPen(DarkGreen), front.Stored(B), b);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    front.Line(ThickPen(Magenta), a, b);
    Text14_1Page3();
}

// The true length of AB: the height difference laid off from B' across A'B'
// gives B*, and A'B* is |AB|; the sphere's radius is half of it.
void TrueLengthAB() {
    const double k = plan.Slope(A, B);
    const Pt b = plan.Stored(B), a = plan.Stored(A);
    const Pt bStar = BStar();
    const Pt heightTick = {HeightX, (P[A].z + P[B].z) / 2};
    const Pt lengthTick = PointAt(bStar, b, 0.35);
    // The right-angle sign at B': its ends on both legs, its corner, its dot.
    const Pt signStart = PointAlong(b, -1 / k, 11, LargerX);
    const Pt signEnd = PointAlong(b, k, 13, SmallerX);
    const Pt signCorner = PointAlong(signStart, k, 13, SmallerX);
    const Pt signDot = Midpoint(signStart, signEnd) + Pt{1, 1};
    const Pt m = Midpoint(a, bStar);
    plan.Line(ThickPen(Magenta), b, bStar);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    front.Tick(heightTick, -8, -3, 8, 3);
    plan.Tick(lengthTick, -6, 2, 8, -2);
    plan.Path(ThinPen(Black), {signStart, signCorner, signEnd});
    plan.Dots({signDot}, 2);
    plan.Path({m, m + Pt{50, 50}, m + Pt{90, 50}});
    plan.Line(ThickPen(Teal), a, bStar);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    plan.Labels(20, Times, Italic, {FreeLabel{m, 55, 30, "|AB|"}});
}

// The band along the axis X under the sphere's plan: its corners.
constexpr Pt SphereBandOnAxis[] = {{590, AxisY}, {700, AxisY + 5}};
void Sphere() {
    front.Circle(ThickPen(Teal), front.Stored(O), SphereRadius());
    plan.Circle(ThickPen(Teal), plan.Stored(O), SphereRadius());
    // The band below the axis X where the sphere's outline crosses it, wiped
    // and the axis drawn again.
    plan.WhiteBox(SphereBandOnAxis[0], SphereBandOnAxis[1]);
    AxisX();
}

// The new axis X1 parallel to a', its name turned with it.
void NewAxisX1() {
    plan.Line(ThinPen(Black), AxisStart, AxisEnd());
    plan.TurnedLabel(21, Times, Regular, -20.5, AxisStart, 0, -1, "X");
    plan.TurnedLabel(15, Times, Regular, -20.5, AxisStart, 9, 13, "1");
    Text14_1Page4();
}

// The links of O to X and to X1 (the plan's in toFeet), the front's link and
// the new view's (in onward): drawn by LinksOfCentre, wiped by LinksWiped.
void LinksOfO(Pen toFeet, Pen onward) {
    plan.Line(toFeet, plan.Stored(O), OnAxisX(O));
    plan.Line(toFeet, plan.Stored(O), FootO());
    front.Line(onward, front.Stored(O), OnAxisX(O));
    plan.Line(onward, FootO(), plan.Stored(ONew));
}
void NewLabelO(const char* name) {
    plan.Labels(20, Times, Italic, {{ONew, -27, -18, name}});
    plan.LabelBar(ONew, -28, -3, -19);
}

void LinksOfCentre() {
    LinksOfO(ThinPen(Green), ThinPen(Red));
    plan.Dots({ONew});
    front.Dots({O});
    plan.Dots({O});
    NewLabelO("O''");
}

// The sphere in the new view; the band along X1 where it crosses the axis
// is wiped and X1 drawn again.
void SphereOnNewView() {
    plan.Circle(ThickPen(Teal), plan.Stored(ONew), SphereRadius());
    // The band along X1 that the sphere's circle crossed.
    plan.Polygon(ThinPen(White), ColorBrush(White),
                 {AxisStart, AxisEnd(), AxisEnd() - Pt{0, 10}, AxisStart - Pt{0, 10}});
    plan.Line(ThinPen(Green), plan.Stored(O), FootO());
    plan.Dots(ThinPen(Red), ColorBrush(White), {O});
    plan.Line(ThinPen(Black), AxisStart, AxisEnd());
}

void LinksWiped() { LinksOfO(ThinPen(White), ThinPen(White)); }

// The new projection of a from the new projections of its two ends.
void LineAOnNewView() {
    const Pt foot0 = FootOnX1(plan.Stored(LineAStart));
    const Pt foot1 = FootOnX1(plan.Stored(LineAEnd));
    plan.Line(ThinPen(Green), plan.Stored(LineAEnd), OnAxisX(LineAEnd));
    plan.Line(ThinPen(Green), plan.Stored(LineAEnd), foot1);
    plan.Line(ThinPen(Green), plan.Stored(LineAStart), OnAxisX(LineAStart));
    plan.Line(ThinPen(Green), plan.Stored(LineAStart), foot0);
    front.Line(ThinPen(Red), front.Stored(LineAEnd), OnAxisX(LineAEnd));
    plan.Line(ThinPen(Red), foot1, plan.Stored(LineAEndNew));
    front.Line(ThinPen(Red), front.Stored(LineAStart), OnAxisX(LineAStart));
    plan.Line(ThinPen(Red), foot0, plan.Stored(LineAStartNew));
    plan.Line(ThickPen(DarkBlue), LineAStartNew, LineAEndNew);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {LineAStart, LineAEnd}, 2);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {LineAStart, LineAEnd, LineAStartNew, LineAEndNew}, 2);
    LabelsInViews(21, Times, Italic, LineAOnNewViewNames);
    plan.LabelBar(LineAStartNew, -8, 9, 17);
}

// The circle cut by the projecting plane of a, in true size in the new view.
void SectionCircle() {
    plan.Line(EmeraldPen, SectionEnd, SectionEndNew);
    plan.Line(EmeraldPen, SectionStart, SectionStartNew);
    plan.Circle(ThickPen(Teal), plan.Stored(ONew), SectionRadius());
    plan.Line(ThickPen(DarkBlue), LineAEnd, SectionEnd);
    plan.Line(ThickPen(DarkBlue), LineAStartNew, LineAEndNew);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {LineAStartNew, LineAEndNew, LineAEnd}, 2);
    NewLabelO("O''");
}

void VerticesOnNewView() {
    // Each mark a unit off its point, away from the other.
    Select(ThinPen(DarkBlue));
    plan.Dots({plan.Stored(C1New) - Pt{1, 1}, plan.Stored(C2New) + Pt{1, 1}});
    LabelsInViews(20, Times, Italic, VerticesOnNewViewNames);
    LabelsInViews(14, Times, Regular, VerticesOnNewViewIndices);
    plan.LabelBar(C1New, 8, 25, -20);
    plan.LabelBar(C2New, 11, 28, -17);
}

// C1 and C2 carried back: on a' along the link perpendicular to X1, then up
// to a''.
void VerticesBack() {
    plan.Line(EmeraldPen, C1New, C1);
    front.PathTo(C1);
    plan.Line(EmeraldPen, C2New, C2);
    front.PathTo(C2);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {C1, C2});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {C1, C2});
    LabelsOfC1C2();
}

void Triangles() {
    TrianglesAtC1C2();
    TriangleMarks();
}

// The result alone: the drawing area wiped, the text column kept.
void Result() {
    WhiteToBottomRight(425, 0);
    AxisX();
    LineA();
    TrianglesAtC1C2();
    front.Line(TrianglePen, A, B);
    plan.Line(TrianglePen, A, B);
    TriangleMarks();
    LabelsInViews(20, Times, Italic, ResultNames);
    LabelsOfC1C2();
    LabelsOfLineA();
}

const StepRoutine Steps[] = {Given,         MidpointO,         HeightDifference, TrueLengthAB, Sphere,
                             NewAxisX1,     LinksOfCentre,     SphereOnNewView,  LinksWiped,   LineAOnNewView,
                             SectionCircle, VerticesOnNewView, VerticesBack,     Triangles,    Result};

}  // namespace

right_triangle_on_hypotenuse::Findings right_triangle_on_hypotenuse::Found() {
    return {SphereRadius(), SectionRadius()};
}

void Text14_1Page1() {
    if (!PrintPage(Page1)) return;
    plan.Line(ThinPen(DarkBlue), Pt{30, 93}, Pt{435, 93});
}

void Text14_1Page2() { PrintPage(Page2); }

void Text14_1Page3() { PrintPage(Page3); }

void Text14_1Page4() { PrintPage(Page4); }

void Illustration14_1() { RunStep(Steps); }
