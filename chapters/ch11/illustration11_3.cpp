// Illustration 11.3: the development of an oblique prism by its normal
// section.  The prism's lateral edges are frontal lines; a frontally
// projecting plane perpendicular to them cuts the normal section, which is
// rotated into the horizontal plane about its horizontal trace, unrolled
// along a straight line, and from its points the edge parts above and below
// the section are laid off at right angles.  Everything is in design units,
// drawn through d.
#include "chapters/ch11/ch11.h"
#include "chapters/ch11/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

const View d(DesignUnits);

// ---------------------------------------------------------------- givens
// The foot O of the section plane's horizontal trace on the axis; the
// base's vertices A, B, C in both views; the top's vertices: A1'' given,
// B1'' and C1'' where the edges (frontal lines parallel to AA1) reach the
// given x; the line the normal section is unrolled along and its start.
constexpr Pt O = {230, 195};
constexpr Pt BaseFront[3] = {{42, 19}, {80, 119}, {105, 94}}, BasePlan[3] = {{42, 268}, {80, 230}, {105, 330}};
constexpr Pt TopFrontA = {292, 82};
constexpr double SlopeOfEdges = (TopFrontA.y - BaseFront[0].y) / (TopFrontA.x - BaseFront[0].x);
constexpr double TopX[3] = {TopFrontA.x, 330, 355};
constexpr Pt TopFront[3] = {TopFrontA,
                            {TopX[1], BaseFront[1].y + SlopeOfEdges*(TopX[1] - BaseFront[1].x)},
                            {TopX[2], BaseFront[2].y + SlopeOfEdges*(TopX[2] - BaseFront[2].x)}};
constexpr Pt TopPlan[3] = {{TopX[0], BasePlan[0].y}, {TopX[1], BasePlan[1].y}, {TopX[2], BasePlan[2].y}};
constexpr double DevelopmentLineY = 250, DevelopmentStartX = 460;
constexpr double SlopeOfSectionPlane = -1 / SlopeOfEdges;

// ---------------------------------------------------------- construction
// The normal section 1''-3'' and the end T of the plane's front trace; the
// section's true shape 1̄-3̄ rotated into the horizontal plane; its sides
// unrolled, D1-D4; the edges' parts above and below the section.
struct Development {
    Pt t, sectionFront[3], sectionTrueShape[3], d[4];
    double upperPartLength[3], lowerPartLength[3];
};
Development Develop() {
    Development f{};
    for (int j = 0; j < 3; ++j) {
        f.sectionFront[j] = Meet(BaseFront[j], SlopeOfEdges, O, SlopeOfSectionPlane);
        f.sectionTrueShape[j] = {O.x - Distance(O, f.sectionFront[j]), BasePlan[j].y};
        f.upperPartLength[j] = Distance(BaseFront[j], f.sectionFront[j]);
        f.lowerPartLength[j] = Distance(TopFront[j], f.sectionFront[j]);
    }
    f.t = {O.x + 40, O.y + SlopeOfSectionPlane * 40};
    f.d[0] = {DevelopmentStartX, DevelopmentLineY};
    for (int j = 0; j < 3; ++j)
        f.d[j + 1] = {f.d[j].x + Distance(f.sectionTrueShape[j], f.sectionTrueShape[(j + 1) % 3]), DevelopmentLineY};
    return f;
}
const Development Built = Develop();
const Pt& T = Built.t;
const auto &SectionFront = Built.sectionFront, &SectionTrueShape = Built.sectionTrueShape;
const auto& D = Built.d;
const auto &UpperPartLength = Built.upperPartLength, &LowerPartLength = Built.lowerPartLength;

// A vertex letter in italic with the index "1" in upright Times after it.
struct Indexed {
    Pt at;
    double dx, dy, ix, iy;
    const char* text;
};
void IndexedLabels(std::initializer_list<Indexed> labels) {
    LabelFont(20, Times, Italic);
    for (const Indexed& l : labels) d.Label(l.at, l.dx, l.dy, l.text);
    ReleaseFont();
    LabelFont(14, Times, Regular);
    for (const Indexed& l : labels) d.Label(l.at, l.ix, l.iy, "1");
    ReleaseFont();
}

void Prism() {
    d.Line(ThinPen(Black), Pt{0, O.y}, Pt{390, O.y});
    Select(ThickPen(DarkBlue));
    for (int j = 0; j < 3; ++j) d.Line(BaseFront[j], TopFront[j]);
    d.Path({TopFront[0], TopFront[2], TopFront[1]});
    d.Path({BaseFront[0], BaseFront[2], BaseFront[1], BaseFront[0]});
    for (int j = 0; j < 3; ++j) d.Line(BasePlan[j], TopPlan[j]);
    d.Path({TopPlan[0], TopPlan[2], TopPlan[1], TopPlan[0]});
    d.Path({BasePlan[1], BasePlan[0], BasePlan[2]});
    Select(DashedPen(Blue));
    d.Line(TopFront[0], TopFront[1]);
    d.Line(BasePlan[1], BasePlan[2]);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {BaseFront[0], BaseFront[1], BaseFront[2], TopFront[0], TopFront[1], TopFront[2], BasePlan[0], BasePlan[1],
            BasePlan[2], TopPlan[0], TopPlan[1], TopPlan[2]});
    SelectTextColour(BlackText);
    d.Labels(20, Times, Italic,
             {{BaseFront[0], -23, -12, "A''"},
              {BaseFront[1], -6, 4, "B''"},
              {BaseFront[2], 0, -22, "C''"},
              {BasePlan[0], -21, -12, "A'"},
              {BasePlan[1], -5, -22, "B'"},
              {BasePlan[2], -25, -8, "C'"}});
    IndexedLabels({{TopFront[0], 10, -12, 21, -2, "A''"},
                   {TopFront[1], 8, -10, 19, 0, "B''"},
                   {TopFront[2], 3, -22, 14, -12, "C''"},
                   {TopPlan[0], 10, -12, 21, -2, "A'"},
                   {TopPlan[1], 5, -22, 16, -12, "B'"},
                   {TopPlan[2], 7, -8, 18, 2, "C'"}});
}

void Section() {
    d.Path(ThickPen(Red), {T, O, O + Pt{0, 30}});
    d.Dots(ThinPen(Red), ColorBrush(White), {SectionFront[0], SectionFront[1], SectionFront[2]});
    const Pt p1 = OnMarkCircle(SectionFront[0], SlopeOfEdges, false, MarkRadius),
             p2 = OnMarkCircle(SectionFront[0], SlopeOfSectionPlane, true, MarkRadius),
             p3 = OnMarkCircle(p2, SlopeOfEdges, false, MarkRadius);
    d.Path(ThinPen(Black), {p1, p3, p2});
    Select(ColorBrush(Black));
    const Pt markDot = PointAt(SectionFront[0], p3, 0.5);
    d.Dots({markDot}, 2);
    d.Labels(16, Times, Regular,
             {{SectionFront[0], 8, -16, "1''"}, {SectionFront[1], 8, -16, "2''"}, {SectionFront[2], 8, -16, "3''"}});
    d.Labels(24, Times, Regular, {{T, 8, -16, "Г''"}});
}

void Rotation() {
    static const double lx[] = {-5, 6, 10}, ly[] = {5, -16, -16};
    static const char* const names[] = {"1", "2", "3"};
    Select(EmeraldPen);
    Select(ColorBrush(Green));
    for (int j = 0; j < 3; ++j) {
        const double r = Distance(O, SectionFront[j]);
        const Pt axis = {O.x - r, O.y};
        d.Arc(O, r, SlopeOfSectionPlane, 0, FirstToSecond);
        d.Line(SectionTrueShape[j], axis);
        d.Dots({axis}, 2);
    }
    Select(ThinPen(Black));
    for (int j = 0; j < 3; ++j) {
        const Pt l = SectionTrueShape[j] + Pt{lx[j], ly[j]};
        d.Line(l - Pt{1, 0}, l + Pt{6, 0});
    }
    d.Dots(ThinPen(Red), ColorBrush(White),
           {SectionFront[0], SectionFront[1], SectionFront[2], SectionTrueShape[0], SectionTrueShape[1],
            SectionTrueShape[2]});
    d.Labels(16, Times, Regular,
             {{SectionTrueShape[0], lx[0], ly[0], names[0]},
              {SectionTrueShape[1], lx[1], ly[1], names[1]},
              {SectionTrueShape[2], lx[2], ly[2], names[2]}});
}

void TrueShape() {
    d.Path(ThickPen(Red), {SectionTrueShape[0], SectionTrueShape[1], SectionTrueShape[2], SectionTrueShape[0]});
    d.Dots(ThinPen(Red), ColorBrush(White), {SectionTrueShape[0], SectionTrueShape[1], SectionTrueShape[2]});
}

void Unrolled() {
    d.Line(ThickPen(Red), D[0], D[3]);
    d.Dots(ThinPen(Red), ColorBrush(White), {D[0], D[1], D[2], D[3]});
    Select(ThinPen(Black));
    StrokesAbout(d, PointAt(SectionTrueShape[0], SectionTrueShape[1], 0.4), {-6, -4, 6, 4});
    StrokesAbout(d, PointAt(D[0], D[1], 0.5), {-3, 6, 3, -6});
    StrokesAbout(d, PointAt(SectionTrueShape[1], SectionTrueShape[2], 0.5), {-6, -4, 6, 4, -7, 1, 5, 9});
    StrokesAbout(d, PointAt(D[1], D[2], 0.5), {-3, 6, 3, -6, 3, 6, 9, -6});
    StrokesAbout(d, PointAt(SectionTrueShape[2], SectionTrueShape[0], 0.5),
                 {-6, 4, 6, -4, -10, -1, 2, -9, -2, 9, 10, 1});
    StrokesAbout(d, PointAt(D[2], D[3], 0.5), {-3, 6, 3, -6, 3, 6, 9, -6, -9, 6, -3, -6});
    d.Labels(16, Times, Regular, {{D[0], 5, 4, "1"}, {D[1], 5, 4, "2"}, {D[2], 5, 4, "3"}, {D[3], 5, 4, "1"}});
}

Pt UpperEnd(int i) { return {D[i].x, DevelopmentLineY - UpperPartLength[i % 3]}; }
Pt LowerEnd(int i) { return {D[i].x, DevelopmentLineY + LowerPartLength[i % 3]}; }

// The development's labels at D_i: the upper end's letter and the lower
// end's letter with its index.
void EndLabels(int i) {
    static const char* const names[] = {"A", "B", "C", "A"};
    static const double ux[] = {-20, -2, -8, 8}, uy[] = {-12, -23, -23, -12};
    static const double lx[] = {-23, -23, 7, -4}, ly[] = {-10, -7, -7, 3};
    static const double ix[] = {-12, -12, 19, 8}, iy[] = {0, 3, 3, 13};
    d.Labels(20, Times, Italic, {{UpperEnd(i), ux[i], uy[i], names[i]}});
    IndexedLabels({{LowerEnd(i), lx[i], ly[i], ix[i], iy[i], names[i]}});
}

// The edge through vertex i (0 to 2) laid off at D_i, or the first edge
// again at D4 (i = 3).
void CutEdge(int i) {
    const int j = i % 3;
    Select(ThickPen(Magenta));
    d.Line(UpperEnd(i), D[i]);
    if (i < 3) d.Line(SectionFront[j], BaseFront[j]);
    Select(ThickPen(DarkBlue));
    d.Line(LowerEnd(i), D[i]);
    if (i < 3) {
        d.Dots(ThinPen(Red), ColorBrush(White), {SectionFront[j], D[i]});
        d.Dots(ThinPen(DarkBlue), ColorBrush(White), {BaseFront[j], LowerEnd(i), UpperEnd(i)});
    } else {
        d.Dots(ThinPen(Red), ColorBrush(White), {D[i]});
        d.Dots(ThinPen(DarkBlue), ColorBrush(White), {LowerEnd(i), UpperEnd(i)});
    }
    if (i == 0) {
        d.Path(ThinPen(Black), {D[0] + Pt{0, -13}, D[0] + Pt{13, -13}, D[0] + Pt{13, 0}});
        Select(ColorBrush(Black));
        const Pt markDot = D[0] + Pt{6.5, -6.5};
        d.Dots({markDot}, 2);
    }
    EndLabels(i);
}

void Ends() {
    d.Path(ThickPen(Magenta), {UpperEnd(0), UpperEnd(1), UpperEnd(2), UpperEnd(3)});
    d.Path(ThickPen(DarkBlue), {LowerEnd(0), LowerEnd(1), LowerEnd(2), LowerEnd(3)});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {UpperEnd(0), UpperEnd(1), UpperEnd(2), UpperEnd(3), LowerEnd(0), LowerEnd(1), LowerEnd(2), LowerEnd(3)});
}

void FinishedPrismDevelopment() {
    ClearScreen();
    Prism();
    const Pt corners[] = {UpperEnd(0), UpperEnd(1), UpperEnd(2), UpperEnd(3),
                          LowerEnd(3), LowerEnd(2), LowerEnd(1), LowerEnd(0)};
    Select(ThickPen(DarkBlue));
    Select(MistBrush);
    d.Polygon(corners, 8);
    Select(DashDotDotPen(Black));
    for (int i = 1; i <= 2; ++i) d.Line(LowerEnd(i), UpperEnd(i));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {corners[0], corners[1], corners[2], corners[3], corners[4], corners[5], corners[6], corners[7]});
    for (int i = 0; i < 4; ++i) EndLabels(i);
}

}  // namespace

namespace {

void Given() {
    SetCaption("    11.3  Способ  нормального  сечения");
    Prism();
    Text11_3Page1();
}

void NextEdgeCut() { CutEdge(StepRepeat()); }

void FinishedDevelopment() {
    FinishedPrismDevelopment();
    Text11_3Page1();
}

const StepRoutine Steps[] = {
    Given,       Section,     Rotation, TrueShape,           Unrolled, NextEdgeCut, NextEdgeCut,
    NextEdgeCut, NextEdgeCut, Ends,     FinishedDevelopment,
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
