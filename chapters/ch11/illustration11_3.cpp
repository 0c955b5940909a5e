// Illustration 11.3: the development of an oblique prism by its normal
// section.  The prism's lateral edges are frontal lines; a frontally
// projecting plane perpendicular to them cuts the normal section, which is
// rotated into the horizontal plane about its horizontal trace, unrolled
// along a straight line, and from its points the edge parts above and below
// the section are laid off at right angles.
#include "chapters/ch11/ch11.h"
#include "chapters/ch11/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>
#include <iterator>
#include <span>

namespace {

// ---------------------------------------------------------------- givens
// The foot O of the section plane's horizontal trace on the axis x (drawn
// to AxisRight); the base's vertices A, B, C in space (x, the plan's y, the
// front's height); the top's: A1 given in the front, B1 and C1 where the
// edges (frontal lines parallel to AA1) reach the given x; the line the
// normal section is unrolled along and its start.  The front trace of the
// section plane is drawn TraceRight across from O, its horizontal trace
// TraceBelowAxis down into the plan.
constexpr Pt OGiven = {230, 195};
constexpr double AxisRight = 390;
constexpr Pt3 BaseGiven[] = {{42, 268, 19}, {80, 230, 119}, {105, 330, 94}};
constexpr Pt TopFrontA = {292, 82};
constexpr double TopX[] = {TopFrontA.x, 330, 355};
constexpr double DevelopmentLineY = 250, DevelopmentStartX = 460;
constexpr double TraceRight = 40, TraceBelowAxis = 30;
constexpr double SlopeOfEdges = (TopFrontA.y - BaseGiven[0].z) / (TopFrontA.x - BaseGiven[0].x);
constexpr double SlopeOfSectionPlane = -1 / SlopeOfEdges;
// The bars over the names of the section's true shape run from BarFrom to
// BarTo across from the name's place.
constexpr double BarFrom = -1, BarTo = 6;

// ------------------------------------------------------------------ points
// O and the front trace's end T; the vertices of the base and of the top;
// the normal section's points on the edges (front), its true shape rotated
// into the horizontal plane (plan) and the ends on the axis of the arcs
// that carry it there; the section unrolled on its line, D1-D4, and the
// edges' ends laid off above and below them (D4 and its ends the first
// edge again).
enum : int { O, T, SingleCount };
constexpr int Vertices = 3;
constexpr PointFamily Base{SingleCount, Vertices}, Top{Base.End(), Vertices}, Section{Top.End(), Vertices},
    TrueShape{Section.End(), Vertices}, ArcOnAxis{TrueShape.End(), Vertices}, Unrolled{ArcOnAxis.End(), Vertices + 1},
    UpperEnd{Unrolled.End(), Vertices + 1}, LowerEnd{UpperEnd.End(), Vertices + 1};
PointTable<LowerEnd.End()> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
const View sheet(DesignUnits, P, Projection::Plan);

// ---------------------------------------------------------- construction
// The normal section where each edge meets the section plane; its true
// shape, each point turned about O into the horizontal plane at its edge's
// depth; the section's sides unrolled along the line from its start; and at
// each unrolled point the edge's parts above and below the section.
void Construct() {
    P[O] = {OGiven.x, OGiven.y, OGiven.y};
    front.Set(T, Pt{OGiven.x + TraceRight, OGiven.y + SlopeOfSectionPlane * TraceRight});
    for (int j = 0; j < Vertices; ++j) {
        P[Base(j)] = BaseGiven[j];
        const Pt base = front.Stored(Base(j));
        const Pt top = j == 0 ? TopFrontA : PointAtX(base, SlopeOfEdges, TopX[j]);
        P[Top(j)] = {top.x, BaseGiven[j].y, top.y};
        front.Set(Section(j), Meet(base, SlopeOfEdges, OGiven, SlopeOfSectionPlane));
        P[Section(j)].y = BaseGiven[j].y;
        const double r = Distance(OGiven, front.Stored(Section(j)));
        P[TrueShape(j)] = {OGiven.x - r, BaseGiven[j].y, OGiven.y};
        P[ArcOnAxis(j)] = {OGiven.x - r, OGiven.y, OGiven.y};
    }
    sheet.Set(Unrolled(0), Pt{DevelopmentStartX, DevelopmentLineY});
    for (int j = 0; j < Vertices; ++j) {
        const double side = Distance(plan.Stored(TrueShape(j)), plan.Stored(TrueShape((j + 1) % Vertices)));
        sheet.Set(Unrolled(j + 1), Pt{P[Unrolled(j)].x + side, DevelopmentLineY});
    }
    for (int i = 0; i <= Vertices; ++i) {
        const int j = i % Vertices;
        const double upper = Distance(front.Stored(Base(j)), front.Stored(Section(j)));
        const double lower = Distance(front.Stored(Top(j)), front.Stored(Section(j)));
        sheet.Set(UpperEnd(i), Pt{P[Unrolled(i)].x, DevelopmentLineY - upper});
        sheet.Set(LowerEnd(i), Pt{P[Unrolled(i)].x, DevelopmentLineY + lower});
    }
}

// ------------------------------------------------------------------ names
// A vertex letter in italic with the index "1" in upright Times after it.
struct Indexed {
    const View* in;
    int point;
    double dx, dy, ix, iy;
    const char* text;
};
void IndexedLabels(std::span<const Indexed> labels) {
    LabelFont(20, Times, Italic);
    for (const Indexed& l : labels) l.in->Label(l.in->Stored(l.point), l.dx, l.dy, l.text);
    ReleaseFont();
    LabelFont(14, Times, Regular);
    for (const Indexed& l : labels) l.in->Label(l.in->Stored(l.point), l.ix, l.iy, "1");
    ReleaseFont();
}
const TableLabel BaseFrontNames[] = {{Base(0), -23, -12, "A''"}, {Base(1), -6, 4, "B''"}, {Base(2), 0, -22, "C''"}};
const TableLabel BasePlanNames[] = {{Base(0), -21, -12, "A'"}, {Base(1), -5, -22, "B'"}, {Base(2), -25, -8, "C'"}};
const Indexed TopNames[] = {
    {&front, Top(0), 10, -12, 21, -2, "A''"}, {&front, Top(1), 8, -10, 19, 0, "B''"},
    {&front, Top(2), 3, -22, 14, -12, "C''"}, {&plan, Top(0), 10, -12, 21, -2, "A'"},
    {&plan, Top(1), 5, -22, 16, -12, "B'"},   {&plan, Top(2), 7, -8, 18, 2, "C'"},
};
const TableLabel SectionNames[] = {{Section(0), 8, -16, "1''"},
                                   {Section(1), 8, -16, "2''"},
                                   {Section(2), 8, -16, "3''"}};
const TableLabel TraceName[] = {{T, 8, -16, "Г''"}};
const TableLabel TrueShapeNames[] = {{TrueShape(0), -5, 5, "1"},
                                     {TrueShape(1), 6, -16, "2"},
                                     {TrueShape(2), 10, -16, "3"}};
const TableLabel UnrolledNames[] = {{Unrolled(0), 5, 4, "1"},
                                    {Unrolled(1), 5, 4, "2"},
                                    {Unrolled(2), 5, 4, "3"},
                                    {Unrolled(3), 5, 4, "1"}};
// The development's names at D_i: the upper end's letter, the lower end's
// letter with its index.
const TableLabel UpperEndNames[] = {{UpperEnd(0), -20, -12, "A"},
                                    {UpperEnd(1), -2, -23, "B"},
                                    {UpperEnd(2), -8, -23, "C"},
                                    {UpperEnd(3), 8, -12, "A"}};
const Indexed LowerEndNames[] = {{&sheet, LowerEnd(0), -23, -10, -12, 0, "A"},
                                 {&sheet, LowerEnd(1), -23, -7, -12, 3, "B"},
                                 {&sheet, LowerEnd(2), 7, -7, 19, 3, "C"},
                                 {&sheet, LowerEnd(3), -4, 3, 8, 13, "A"}};
void EndLabels(int i) {
    sheet.Labels(20, Times, Italic, std::span(UpperEndNames).subspan(i, 1));
    IndexedLabels(std::span(LowerEndNames).subspan(i, 1));
}

// ----------------------------------------------------------------- figure
void Prism() {
    front.Line(ThinPen(Black), Pt{0, OGiven.y}, Pt{AxisRight, OGiven.y});
    Select(ThickPen(DarkBlue));
    for (int j = 0; j < Vertices; ++j) front.Line(Base(j), Top(j));
    front.Path({Top(0), Top(2), Top(1)});
    front.Path({Base(0), Base(2), Base(1), Base(0)});
    for (int j = 0; j < Vertices; ++j) plan.Line(Base(j), Top(j));
    plan.Path({Top(0), Top(2), Top(1), Top(0)});
    plan.Path({Base(1), Base(0), Base(2)});
    Select(DashedPen(Blue));
    front.Line(Top(0), Top(1));
    plan.Line(Base(1), Base(2));
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {Base(0), Base(1), Base(2), Top(0), Top(1), Top(2)});
    plan.Dots({Base(0), Base(1), Base(2), Top(0), Top(1), Top(2)});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, BaseFrontNames);
    plan.Labels(20, Times, Italic, BasePlanNames);
    IndexedLabels(TopNames);
}

// -------------------------------------------------------------------- steps
void Given() {
    Construct();
    SetCaption("    11.3  Способ  нормального  сечения");
    Prism();
    Text11_3Page1();
}

void SectionOfEdges() {
    const Pt o = front.Stored(O);
    front.Path(ThickPen(Red), {front.Stored(T), o, o + Pt{0, TraceBelowAxis}});
    front.Dots(ThinPen(Red), ColorBrush(White), {Section(0), Section(1), Section(2)});
    const Pt s = front.Stored(Section(0));
    const Pt p1 = OnMarkCircle(s, SlopeOfEdges, false, MarkRadius),
             p2 = OnMarkCircle(s, SlopeOfSectionPlane, true, MarkRadius),
             p3 = OnMarkCircle(p2, SlopeOfEdges, false, MarkRadius);
    front.Path(ThinPen(Black), {p1, p3, p2});
    Select(ColorBrush(Black));
    front.Dots({Midpoint(s, p3)}, 2);
    front.Labels(16, Times, Regular, SectionNames);
    front.Labels(24, Times, Regular, TraceName);
}

void Rotation() {
    Select(EmeraldPen);
    Select(ColorBrush(Green));
    for (int j = 0; j < Vertices; ++j) {
        front.Arc(front.Stored(O), Distance(front, O, Section(j)), SlopeOfSectionPlane, 0, FirstToSecond);
        LineBetweenViews(plan, TrueShape(j), front, ArcOnAxis(j));
        front.Dots({ArcOnAxis(j)}, 2);
    }
    Select(ThinPen(Black));
    for (const TableLabel& name : TrueShapeNames) {
        const Pt l = plan.Stored(name.point) + Pt{name.dx, name.dy};
        plan.Line(l + Pt{BarFrom, 0}, l + Pt{BarTo, 0});
    }
    front.Dots(ThinPen(Red), ColorBrush(White), {Section(0), Section(1), Section(2)});
    plan.Dots({TrueShape(0), TrueShape(1), TrueShape(2)});
    plan.Labels(16, Times, Regular, TrueShapeNames);
}

void TrueShapeOfSection() {
    plan.Path(ThickPen(Red), {TrueShape(0), TrueShape(1), TrueShape(2), TrueShape(0)});
    plan.Dots(ThinPen(Red), ColorBrush(White), {TrueShape(0), TrueShape(1), TrueShape(2)});
}

// The section unrolled, with the marks of its equal sides: one stroke, two,
// three, on each side of the true shape and on its unrolled image.
void SectionUnrolled() {
    sheet.Line(ThickPen(Red), Unrolled(0), Unrolled(3));
    sheet.Dots(ThinPen(Red), ColorBrush(White), {Unrolled(0), Unrolled(1), Unrolled(2), Unrolled(3)});
    Select(ThinPen(Black));
    const auto on = [](const View& v, int a, int b, double t) { return PointAt(v.Stored(a), v.Stored(b), t); };
    StrokesAbout(plan, on(plan, TrueShape(0), TrueShape(1), 0.4), {-6, -4, 6, 4});
    StrokesAbout(sheet, on(sheet, Unrolled(0), Unrolled(1), 0.5), {-3, 6, 3, -6});
    StrokesAbout(plan, on(plan, TrueShape(1), TrueShape(2), 0.5), {-6, -4, 6, 4, -7, 1, 5, 9});
    StrokesAbout(sheet, on(sheet, Unrolled(1), Unrolled(2), 0.5), {-3, 6, 3, -6, 3, 6, 9, -6});
    StrokesAbout(plan, on(plan, TrueShape(2), TrueShape(0), 0.5), {-6, 4, 6, -4, -10, -1, 2, -9, -2, 9, 10, 1});
    StrokesAbout(sheet, on(sheet, Unrolled(2), Unrolled(3), 0.5), {-3, 6, 3, -6, 3, 6, 9, -6, -9, 6, -3, -6});
    sheet.Labels(16, Times, Regular, UnrolledNames);
}

// The edge through vertex i (0 to 2) laid off at D_i a press, then the
// first edge again at D4 (i = 3).
void NextEdgeCut() {
    const int i = StepRepeat(), j = i % Vertices;
    Select(ThickPen(Magenta));
    sheet.Line(UpperEnd(i), Unrolled(i));
    if (i < Vertices) front.Line(Section(j), Base(j));
    Select(ThickPen(DarkBlue));
    sheet.Line(LowerEnd(i), Unrolled(i));
    if (i < Vertices) {
        front.Dots(ThinPen(Red), ColorBrush(White), {Section(j)});
        sheet.Dots({Unrolled(i)});
        front.Dots(ThinPen(DarkBlue), ColorBrush(White), {Base(j)});
        sheet.Dots({LowerEnd(i), UpperEnd(i)});
    } else {
        sheet.Dots(ThinPen(Red), ColorBrush(White), {Unrolled(i)});
        sheet.Dots(ThinPen(DarkBlue), ColorBrush(White), {LowerEnd(i), UpperEnd(i)});
    }
    if (i == 0) {
        const Pt d = sheet.Stored(Unrolled(0));
        sheet.Path(ThinPen(Black), {d + Pt{0, -MarkRadius}, d + Pt{MarkRadius, -MarkRadius}, d + Pt{MarkRadius, 0}});
        Select(ColorBrush(Black));
        sheet.Dots({d + Pt{MarkRadius / 2, -MarkRadius / 2}}, 2);
    }
    EndLabels(i);
}

void Ends() {
    sheet.Path(ThickPen(Magenta), {UpperEnd(0), UpperEnd(1), UpperEnd(2), UpperEnd(3)});
    sheet.Path(ThickPen(DarkBlue), {LowerEnd(0), LowerEnd(1), LowerEnd(2), LowerEnd(3)});
    sheet.Dots(
        ThinPen(DarkBlue), ColorBrush(White),
        {UpperEnd(0), UpperEnd(1), UpperEnd(2), UpperEnd(3), LowerEnd(0), LowerEnd(1), LowerEnd(2), LowerEnd(3)});
}

void FinishedDevelopment() {
    ClearScreen();
    Prism();
    const int corners[] = {UpperEnd(0), UpperEnd(1), UpperEnd(2), UpperEnd(3),
                           LowerEnd(3), LowerEnd(2), LowerEnd(1), LowerEnd(0)};
    Pt outline[std::size(corners)];
    for (std::size_t k = 0; k < std::size(corners); ++k) outline[k] = sheet.Stored(corners[k]);
    Select(ThickPen(DarkBlue));
    Select(MistBrush);
    sheet.Polygon(outline, static_cast<int>(std::size(outline)));
    Select(DashDotDotPen(Black));
    for (int i = 1; i <= 2; ++i) sheet.Line(LowerEnd(i), UpperEnd(i));
    sheet.Dots(ThinPen(DarkBlue), ColorBrush(White),
               {corners[0], corners[1], corners[2], corners[3], corners[4], corners[5], corners[6], corners[7]});
    for (int i = 0; i <= Vertices; ++i) EndLabels(i);
    Text11_3Page1();
}

const StepRoutine Steps[] = {
    Given,       SectionOfEdges, Rotation, TrueShapeOfSection,  SectionUnrolled, NextEdgeCut, NextEdgeCut,
    NextEdgeCut, NextEdgeCut,    Ends,     FinishedDevelopment,
};

}  // namespace

void Illustration11_3() { RunStep(Steps); }

namespace {

// The heading in its own height, then the item numbers in blue and the items
// in black in the body height.
const TextLine Page1Heading[] = {
    {75, 352, "Развёртка  призмы  способом"},
    {108, 372, "нормального  сечения"},
};
const TextLine Page1Numbers[] = {{10, 395, "1)"}, {10, 457, "2)"}, {415, 395, "3)"}, {415, 437, "4)"}};
const TextLine Page1Items[] = {
    {33, 395, "Сначала призму располагают так, чтобы"},
    {30, 415, "её боковые рёбра стали линиями уровня"},
    {30, 435, "(здесь — фронталями)."},
    {33, 457, "Сечение призмы плоскостью, перпенди-"},
    {30, 477, "кулярной боковым рёбрам, называют"},
    {30, 497, "нормальным. Его натуральную величину"},
    {30, 517, "находят, например, вращением вокруг"},
    {30, 537, "следа секущей плоскости."},
    {438, 395, "Многоугольник нормального сечения"},
    {435, 415, "развёртывают в прямую линию."},
    {438, 437, "От вершин развёрнутого многоуголь-"},
    {435, 457, "ника по перпендикулярам к прямой"},
    {435, 477, "откладывают натуральные длины частей"},
    {435, 497, "боковых рёбер, как их делит плоскость."},
    {455, 517, "У неусечённой призмы боковые грани"},
    {435, 537, "на развёртке — параллелограммы."},
};
// clang-format off
const PageBlock Page1Body[] = {{FixedHeight(21.5), BlueText, Page1Numbers},
                               {FixedHeight(21.5), BlackText, Page1Items}};
// clang-format on
const PageDescription Page1 = {.height = LargeBody11, .colour = BlueText, .lines = Page1Heading, .blocks = Page1Body};
MORLIN_PAGE("11.3", Page1);

}  // namespace

void Text11_3Page1() {
    if (!PrintPage(Page1)) return;
    // The labels of later steps take the body height.
    TextFontHeight = static_cast<short>(FixedHeight(21.5).Height());
}
