// Illustration 11.7: the development of a right circular cylinder cut by a
// frontal-projecting plane.  The whole cylinder develops into a rectangle
// 2πR long; the base circle is divided into ten equal parts, the same
// division is laid off on the development, and every dividing generator
// keeps its length from the front view.  Every value is in design units,
// drawn through d, so that the top view stays a circle and the development
// stays true to it.  GeneratorMarks runs four times, once for
// each of the dividing generators 4, 3, 2 and 1 carried to the development.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>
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
// The dividing generators 1 to 4 (of ten), and the cut curve's samples on
// each half of the development.
constexpr int DividingPoints = 5, CutSamples = 21;
// The links of 1 and 2 run up from their plans this far.
constexpr double PlanLinkUp = 60;

double MirroredX(double x) { return 2 * DevelopmentMiddleX - x; }

// ---------------------------------------------------------- construction
// The dividing points 1 to 4 on the cut, in space: the plan shows (x, y),
// the front (x, z); the x of their generators on the development; the
// development's cut curve, its left half and the mirrored right one.
struct Development {
    Pt3 dividingPoint[DividingPoints];
    double developedGeneratorX[DividingPoints];
    Pt cutLeft[CutSamples], cutRight[CutSamples];
};
Development Develop() {
    Development f{};
    for (int i = 1; i < DividingPoints; ++i) {
        f.dividingPoint[i].x = AxisX + RadiusOfBase * std::cos(i * Pi / 5);
        f.dividingPoint[i].y = PlanCentreY + RadiusOfBase * std::sin(i * Pi / 5);
        f.dividingPoint[i].z = Point1FrontY + SlopeOfCut * (f.dividingPoint[i].x - RightGeneratorX);
        f.developedGeneratorX[i] = DevelopmentLeftX + i * LengthOfDevelopment / 10;
    }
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
const Development Built = Develop();
const auto& DividingPoint = Built.dividingPoint;
const auto& DevelopedGeneratorX = Built.developedGeneratorX;
const auto &CutLeft = Built.cutLeft, &CutRight = Built.cutRight;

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

void Division() {
    for (int i = 1; i < DividingPoints; ++i) {
        d.Dots(ThinPen(Red), ColorBrush(Red),
               {{DividingPoint[i].x, DividingPoint[i].y}, {DividingPoint[i].x, 2 * PlanCentreY - DividingPoint[i].y}});
        d.Dots(ThinPen(Red), ColorBrush(Red),
               {{DevelopedGeneratorX[i], BaseFrontY}, {MirroredX(DevelopedGeneratorX[i]), BaseFrontY}});
    }
}

void GeneratorTicks(int i) {
    Select(EmeraldPen);
    d.Line(Pt{DividingPoint[i].x, DividingPoint[i].y}, Pt{DividingPoint[i].x, DividingPoint[i].y - 25});
    d.Line(Pt{DividingPoint[i].x, 2 * PlanCentreY - DividingPoint[i].y},
           Pt{DividingPoint[i].x, 2 * PlanCentreY - DividingPoint[i].y - 25});
    d.Line(Pt{DividingPoint[i].x, DividingPoint[i].z}, Pt{MirroredX(DevelopedGeneratorX[i]), DividingPoint[i].z});
    Select(ThickPen(DarkBlue));
    for (double x : {DividingPoint[i].x, DevelopedGeneratorX[i], MirroredX(DevelopedGeneratorX[i])})
        d.Line(Pt{x, BaseFrontY}, Pt{x, DividingPoint[i].z});
    d.Dots(ThinPen(Red), ColorBrush(Red),
           {{DividingPoint[i].x, DividingPoint[i].y},
            {DividingPoint[i].x, 2 * PlanCentreY - DividingPoint[i].y},
            {DevelopedGeneratorX[i], BaseFrontY},
            {MirroredX(DevelopedGeneratorX[i]), BaseFrontY}});
    d.Dots(ThinPen(Red), ColorBrush(White),
           {{DividingPoint[i].x, DividingPoint[i].z},
            {DevelopedGeneratorX[i], DividingPoint[i].z},
            {MirroredX(DevelopedGeneratorX[i]), DividingPoint[i].z}});
}

void CutCurve() {
    Select(ThickPen(DarkBlue));
    d.PointPath(CutLeft);
    d.PointPath(CutRight);
    for (int i = 1; i < DividingPoints; ++i)
        d.Dots(ThinPen(Red), ColorBrush(White),
               {{DevelopedGeneratorX[i], DividingPoint[i].z}, {MirroredX(DevelopedGeneratorX[i]), DividingPoint[i].z}});
    d.Dots(ThinPen(Red), ColorBrush(White),
           {{DevelopmentMiddleX, Point2FrontY}, {DevelopmentLeftX, Point1FrontY}, {DevelopmentRightX, Point1FrontY}});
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
    d.PointPath(outline);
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

void Point1OnDevelopment() {
    Select(ThickPen(DarkBlue));
    d.Path({{DevelopmentLeftX, Point1FrontY},
            {DevelopmentLeftX, BaseFrontY},
            {DevelopmentRightX, BaseFrontY},
            {DevelopmentRightX, Point1FrontY}});
    Select(EmeraldPen);
    d.Line(Pt{RightGeneratorX, Point1FrontY}, Pt{DevelopmentRightX, Point1FrontY});
    d.Line(Pt{RightGeneratorX, PlanCentreY}, Pt{RightGeneratorX, PlanCentreY - PlanLinkUp});
    d.Dots(ThinPen(Red), ColorBrush(White),
           {{RightGeneratorX, Point1FrontY},
            {DevelopmentLeftX, Point1FrontY},
            {DevelopmentRightX, Point1FrontY},
            {RightGeneratorX, PlanCentreY}});
    d.Labels(16, Times, Regular,
             {{Pt{RightGeneratorX, Point1FrontY}, 6, -17, "1''"},
              {Pt{RightGeneratorX, PlanCentreY}, 7, 2, "1'"},
              {Pt{DevelopmentLeftX, Point1FrontY}, 7, -17, "1"},
              {Pt{DevelopmentRightX, Point1FrontY}, -11, -17, "1"}});
}

void Point2OnDevelopment() {
    Select(EmeraldPen);
    d.Line(Pt{LeftGeneratorX, Point2FrontY}, Pt{DevelopmentMiddleX, Point2FrontY});
    d.Line(Pt{LeftGeneratorX, PlanCentreY}, Pt{LeftGeneratorX, PlanCentreY - PlanLinkUp});
    d.Line(ThickPen(DarkBlue), Pt{DevelopmentMiddleX, BaseFrontY}, Pt{DevelopmentMiddleX, Point2FrontY});
    d.Dots(ThinPen(Red), ColorBrush(White),
           {{LeftGeneratorX, Point2FrontY}, {LeftGeneratorX, PlanCentreY}, {DevelopmentMiddleX, Point2FrontY}});
    d.Labels(16, Times, Regular,
             {{Pt{LeftGeneratorX, Point2FrontY}, -20, -10, "2''"},
              {Pt{LeftGeneratorX, PlanCentreY}, -15, 2, "2'"},
              {Pt{DevelopmentMiddleX, Point2FrontY}, 5, 2, "2"}});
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
