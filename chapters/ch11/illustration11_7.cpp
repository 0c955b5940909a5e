// Illustration 11.7: the development of a right circular cylinder cut by a
// frontal-projecting plane.  The whole cylinder develops into a rectangle
// 2πR long; the base circle is divided into ten equal parts, the same
// division is laid off on the development, and every dividing generator
// keeps its length from the front view.  The cut's points are kept in a
// table of points in space seen by the plan and the front, with their
// places on the development; the cylinder's outline is drawn through d.
// Every value is in design units, so that the top view stays a circle and
// the development stays true to it.  GeneratorMarks runs four times, once
// for each of the dividing generators 4, 3, 2 and 1 carried to the
// development.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>
#include <span>
#include <vector>

namespace {

const View d(DesignUnits);

// ---------------------------------------------------------------- givens
// The cylinder: its axis, its base's radius, its base and top in the front
// view, its contour generators and the plan's centre; the cut's ends 1'' and
// 2'' on the right and left generators (shares of the height), and its
// slope; the development: its left end beyond the cylinder, its length 2πR,
// its right end and middle.
constexpr double AxisX = 130, RadiusOfBase = 80, BaseFrontY = 240, TopFrontY = BaseFrontY - 200;
constexpr double LeftGeneratorX = AxisX - RadiusOfBase, RightGeneratorX = AxisX + RadiusOfBase;
constexpr double PlanCentreY = BaseFrontY + RadiusOfBase + 30;
constexpr double Point1FrontY = 0.2 * BaseFrontY + 0.8 * TopFrontY, Point2FrontY = 0.7 * BaseFrontY + 0.3 * TopFrontY;
constexpr double SlopeOfCut = (Point1FrontY - Point2FrontY) / (RightGeneratorX - LeftGeneratorX);
constexpr double DevelopmentLeftX = RightGeneratorX + 40, LengthOfDevelopment = 2 * Pi * RadiusOfBase;
constexpr double DevelopmentRightX = DevelopmentLeftX + LengthOfDevelopment;
constexpr double DevelopmentMiddleX = DevelopmentLeftX + LengthOfDevelopment / 2;
// The dividing generators 1 to 4 (of ten) after the cut's end 1, and the
// cut curve's samples on each half of the development.
constexpr int DividingPoints = 5, CutSamples = 21;
// The links of 1 and 2 run up from their plans this far; the links of the
// dividing points this far.
constexpr double PlanLinkUp = 60, DividingLinkUp = 25;

// ------------------------------------------------------------------ points
// The cut's end 2 on the left generator; the points of the cut on the
// dividing generators, in space (the plan shows x and y, the front x and
// z), the first of them the cut's end 1 on the right generator; their
// twins behind the frontal plane through the axis (the plan's mirror in
// its level diameter, the same front); and on the development each one's
// generator top, on its left half and mirrored on its right half (for the
// end 1 the development's two ends), with 2 at its middle.
enum : int { Cut2, Cut2Developed, SingleCount };
constexpr PointFamily Dividing{SingleCount, DividingPoints}, DividingBehind{Dividing.End(), DividingPoints},
    DevelopedLeft{DividingBehind.End(), DividingPoints}, DevelopedRight{DevelopedLeft.End(), DividingPoints};
constexpr int Cut1 = Dividing(0);
PointTable<DevelopedRight.End()> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
const View sheet(DesignUnits, P, Projection::Plan);

double MirroredX(double x) { return 2 * DevelopmentMiddleX - x; }

// ---------------------------------------------------------- construction
// The cut's points on the generators a tenth of a turn apart, each at the
// cut's height over its plan; on the development each generator stands a
// tenth of its length after the one before.  The development's cut curve,
// its left half and the mirrored right one.
struct Development {
    Pt cutLeft[CutSamples], cutRight[CutSamples];
};
Development Construct() {
    P[Cut2] = {LeftGeneratorX, PlanCentreY, Point2FrontY};
    sheet.Set(Cut2Developed, Pt{DevelopmentMiddleX, Point2FrontY});
    P[Cut1] = {RightGeneratorX, PlanCentreY, Point1FrontY};
    sheet.Set(DevelopedLeft(0), Pt{DevelopmentLeftX, Point1FrontY});
    sheet.Set(DevelopedRight(0), Pt{DevelopmentRightX, Point1FrontY});
    for (int i = 1; i < DividingPoints; ++i) {
        const double x = AxisX + RadiusOfBase * std::cos(i * Pi / 5);
        const double z = Point1FrontY + SlopeOfCut * (x - RightGeneratorX);
        P[Dividing(i)] = {x, PlanCentreY + RadiusOfBase * std::sin(i * Pi / 5), z};
        const double developedX = DevelopmentLeftX + i * LengthOfDevelopment / 10;
        sheet.Set(DevelopedLeft(i), Pt{developedX, z});
        sheet.Set(DevelopedRight(i), Pt{MirroredX(developedX), z});
    }
    for (int i = 0; i < DividingPoints; ++i) {
        P[DividingBehind(i)] = P[Dividing(i)];
        plan.Set(DividingBehind(i), MirrorInLevel(plan.Stored(Dividing(i)), PlanCentreY));
    }
    Development f{};
    for (int j = 0; j < CutSamples; ++j) {
        double x = DevelopmentLeftX + j * LengthOfDevelopment / 40,
               y = Point1FrontY + SlopeOfCut * (AxisX + RadiusOfBase * std::cos(j * Pi / 20) - RightGeneratorX);
        if (j == 0) y = Point1FrontY;
        if (j == CutSamples - 1) {
            x = DevelopmentMiddleX;
            y = Point2FrontY;
        }
        f.cutLeft[j] = {x, y};
        f.cutRight[j] = {j == 0 ? DevelopmentRightX : MirroredX(x), y};
    }
    return f;
}
const Development Built = Construct();
const auto &CutLeft = Built.cutLeft, &CutRight = Built.cutRight;

// The foot on the base of a point's generator, in the view v.
Pt FootOf(const View& v, int i) { return {v.Stored(i).x, BaseFrontY}; }

// The names of the cut's ends, a table per view.
const TableLabel FrontNames[] = {{Cut1, 6, -17, "1''"}, {Cut2, -20, -10, "2''"}};
const TableLabel PlanNames[] = {{Cut1, 7, 2, "1'"}, {Cut2, -15, 2, "2'"}};
const TableLabel DevelopedNames[] = {{DevelopedLeft(0), 7, -17, "1"},
                                     {DevelopedRight(0), -11, -17, "1"},
                                     {Cut2Developed, 5, 2, "2"}};

// ------------------------------------------------------------- the steps

void CylinderBody() {
    Select(ThickPen(DarkBlue));
    d.Path({{LeftGeneratorX, BaseFrontY},
            {RightGeneratorX, BaseFrontY},
            {RightGeneratorX, Point1FrontY},
            {LeftGeneratorX, Point2FrontY},
            {LeftGeneratorX, BaseFrontY}});
    d.Circle(Pt{AxisX, PlanCentreY}, RadiusOfBase);
}
void RemovedPart(Pen pen) {
    Select(pen);
    d.Path({{RightGeneratorX, Point1FrontY},
            {RightGeneratorX, TopFrontY},
            {LeftGeneratorX, TopFrontY},
            {LeftGeneratorX, Point2FrontY}});
}
void CylinderCentreLines() {
    Select(AxisPen);
    d.Line(Pt{AxisX, PlanCentreY - RadiusOfBase - 10}, Pt{AxisX, PlanCentreY + RadiusOfBase + 10});
    d.Line(Pt{AxisX - RadiusOfBase - 10, PlanCentreY}, Pt{AxisX + RadiusOfBase + 10, PlanCentreY});
    d.Line(Pt{AxisX, BaseFrontY + 10}, Pt{AxisX, TopFrontY - 10});
}
void TwoPiR() {
    const Pt at = {DevelopmentMiddleX, BaseFrontY};
    d.Labels(22, Times, Regular, {{at, -18, 8, "2"}});
    d.Labels(22, Symbol, Regular, {{at, -5, 6, "p"}});
    d.Labels(22, Times, Italic, {{at, 9, 8, "R"}});
}

// The dividing point i's plans and its generators' feet on the
// development.
void DivisionMarks(int i) {
    plan.Dots(ThinPen(Red), ColorBrush(Red), {Dividing(i), DividingBehind(i)});
    d.Dots(ThinPen(Red), ColorBrush(Red), {FootOf(sheet, DevelopedLeft(i)), FootOf(sheet, DevelopedRight(i))});
}

void Division() {
    for (int i = 1; i < DividingPoints; ++i) DivisionMarks(i);
}

void GeneratorTicks(int i) {
    Select(EmeraldPen);
    for (int p : {Dividing(i), DividingBehind(i)}) plan.Line(plan.Stored(p), plan.Stored(p) - Pt{0, DividingLinkUp});
    d.Line(front.Stored(Dividing(i)), sheet.Stored(DevelopedRight(i)));
    Select(ThickPen(DarkBlue));
    d.Line(FootOf(front, Dividing(i)), front.Stored(Dividing(i)));
    for (int p : {DevelopedLeft(i), DevelopedRight(i)}) d.Line(FootOf(sheet, p), sheet.Stored(p));
    DivisionMarks(i);
    front.Dots(ThinPen(Red), ColorBrush(White), {Dividing(i)});
    sheet.Dots(ThinPen(Red), ColorBrush(White), {DevelopedLeft(i), DevelopedRight(i)});
}

void CutCurve() {
    Select(ThickPen(DarkBlue));
    d.Path(CutLeft);
    d.Path(CutRight);
    for (int i = 1; i < DividingPoints; ++i)
        sheet.Dots(ThinPen(Red), ColorBrush(White), {DevelopedLeft(i), DevelopedRight(i)});
    sheet.Dots(ThinPen(Red), ColorBrush(White), {Cut2Developed, DevelopedLeft(0), DevelopedRight(0)});
}

void FinishedTruncatedDevelopment() {
    // The development's outline: the cut curve's left half, its right half
    // back, and the bottom edge.
    std::vector<Pt> outline(CutLeft, CutLeft + CutSamples);
    for (int j = CutSamples - 1; j >= 0; --j) outline.push_back(CutRight[j]);
    for (const Pt& p :
         {Pt{DevelopmentRightX, BaseFrontY}, Pt{DevelopmentLeftX, BaseFrontY}, Pt{DevelopmentLeftX, Point1FrontY}})
        outline.push_back(p);
    ClearScreen();
    CylinderBody();
    Select(ThickPen(DarkBlue));
    Select(BoxTopBrush);
    d.Polygon(outline, PolygonOutline::NotDrawn);
    d.Path(outline);
    RemovedPart(ThinPen(Teal));
    d.Path({{DevelopmentLeftX, Point1FrontY},
            {DevelopmentLeftX, TopFrontY},
            {DevelopmentRightX, TopFrontY},
            {DevelopmentRightX, Point1FrontY}});
    CylinderCentreLines();
    d.Line(Pt{DevelopmentMiddleX, BaseFrontY + 10}, Pt{DevelopmentMiddleX, TopFrontY - 10});
    SelectTextColour(BlackText);
    TwoPiR();
}

}  // namespace

namespace {

void Given() {
    SetCaption("    11.7  Усечённый  цилиндр");
    CylinderBody();
    RemovedPart(ThinPen(DarkBlue));
    CylinderCentreLines();
    Text11_7Page1();
}

void DevelopmentLength() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Rectangle(Pt{DevelopmentLeftX, TopFrontY}, Pt{DevelopmentRightX, BaseFrontY});
    SelectTextColour(BlackText);
    TwoPiR();
    Text11_7Page2();
}

// A cut's end carried to the development: its link across to its place
// `to` there and its link up from its plan; then its dots, with the dots
// of its places on the development.
void CutEndLinks(int end, int to) {
    Select(EmeraldPen);
    d.Line(front.Stored(end), sheet.Stored(to));
    plan.Line(plan.Stored(end), plan.Stored(end) - Pt{0, PlanLinkUp});
}
void CutEndDots(int end, std::initializer_list<int> developed) {
    front.Dots(ThinPen(Red), ColorBrush(White), {end});
    sheet.Dots(developed);
    plan.Dots({end});
}
// The names of the cut's end k (0 for 1, 1 for 2) in the front and the
// plan, and the names given of its places on the development.
void CutEndNames(int k, std::span<const TableLabel> developed) {
    front.Labels(16, Times, Regular, std::span(FrontNames).subspan(k, 1));
    plan.Labels(16, Times, Regular, std::span(PlanNames).subspan(k, 1));
    sheet.Labels(16, Times, Regular, developed);
}

void Point1OnDevelopment() {
    Select(ThickPen(DarkBlue));
    d.Path({{DevelopmentLeftX, Point1FrontY},
            {DevelopmentLeftX, BaseFrontY},
            {DevelopmentRightX, BaseFrontY},
            {DevelopmentRightX, Point1FrontY}});
    CutEndLinks(Cut1, DevelopedRight(0));
    CutEndDots(Cut1, {DevelopedLeft(0), DevelopedRight(0)});
    CutEndNames(0, std::span(DevelopedNames).first(2));
}

void Point2OnDevelopment() {
    CutEndLinks(Cut2, Cut2Developed);
    d.Line(ThickPen(DarkBlue), FootOf(sheet, Cut2Developed), sheet.Stored(Cut2Developed));
    CutEndDots(Cut2, {Cut2Developed});
    CutEndNames(1, std::span(DevelopedNames).last(1));
}

void GeneratorsDivided() {
    Division();
    Text11_7Page3();
}

// One dividing generator a press carried to the development, from the
// last to the first: the step's repeat counts them off.
void GeneratorMarks() { GeneratorTicks(DividingPoints - 1 - StepRepeat()); }

void Development() {
    FinishedTruncatedDevelopment();
    Text11_7Page1();
    Text11_7Page2();
    Text11_7Page3();
}

constexpr StepRoutine Opening[] = {Given, DevelopmentLength, Point1OnDevelopment, Point2OnDevelopment,
                                   GeneratorsDivided};
constexpr StepRoutine EachGenerator[] = {GeneratorMarks};
constexpr StepRoutine Closing[] = {CutCurve, Development};
constexpr auto Steps = StepsWithRepeatedGroup<DividingPoints - 1>(Opening, EachGenerator, Closing);

}  // namespace

void Illustration11_7() { RunStep(Steps); }

namespace {

const TextLine Page1Lines[] = {
    {440, 300, "Построим развёртку боковой поверх-"},
    {420, 320, "ности прямого кругового цилиндра, усе-"},
    {420, 340, "чённого фронтально проецирующей пл."},
};
const PageDescription Page1 = {.height = SteppedLargeBody11,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("11.7", Page1);

const TextLine Page2Number[] = {{420, 379, "1)"}};
const TextLine Page2Lines[] = {
    {445, 380, "Развёртка прямого кругового цилинд-"},
    {430, 400, "ра — прямоугольник. Отметим на ней"},
    {430, 420, "крайние точки усечённого цилиндра."},
};
const PageDescription Page2 = {.height = SteppedLargeBody11,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .heading = Page2Number,
                               .headingColour = BlueText};
MORLIN_PAGE("11.7", Page2);

const TextLine Page3Number[] = {{420, 444, "2)"}};
const TextLine Page3Lines[] = {
    {445, 445, "Разделим основание на N равных частей"},
    {430, 465, "и так же разделим развёртку основания."},
    {440, 485, "Развёртка усечённого цилиндра строится"},
    {430, 505, "по сохраняющимся длинам образующих."},
};
const PageDescription Page3 = {.height = SteppedLargeBody11,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .heading = Page3Number,
                               .headingColour = BlueText};
MORLIN_PAGE("11.7", Page3);

}  // namespace

void Text11_7Page1() { PrintPage(Page1); }

void Text11_7Page2() { PrintPage(Page2); }

void Text11_7Page3() { PrintPage(Page3); }
