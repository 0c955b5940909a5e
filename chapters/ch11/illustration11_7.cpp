// Illustration 11.7: the development of a right circular cylinder cut by a
// frontal-projecting plane.  The whole cylinder develops into a rectangle
// 2πR long; the base circle is divided into ten equal parts, the same
// division is laid off on the development, and every dividing generator
// keeps its length from the front view.  The radius and every length
// derived from it are scaled by ScaleY, so that the top view stays a circle
// and the development stays true to it.  Step 5 runs four times, once for
// each of the dividing generators 4, 3, 2 and 1 carried to the development.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"

#include <cmath>
#include <vector>

namespace {

double AxisX, RadiusOfBase, BaseFrontY, TopFrontY, LeftGeneratorX, RightGeneratorX, PlanCentreY, Point1FrontY,
    Point2FrontY, SlopeOfCut, DevelopmentLeftX, LengthOfDevelopment, DevelopmentRightX, DevelopmentMiddleX;
double DivisionPlanX[5], DivisionPlanY[5], DivisionCutFrontY[5],
    DevelopedGeneratorX[5];  // the dividing points 1 to 4 and their generators
int NextGenerator;

double MirroredX(double x) { return 2 * DevelopmentMiddleX - x; }

void GivenTruncatedCylinder() {
    AxisX = Sx(130);
    RadiusOfBase = 80 * ScaleY;
    BaseFrontY = Sy(240);
    TopFrontY = BaseFrontY - Sy(200);
    LeftGeneratorX = AxisX - RadiusOfBase;
    RightGeneratorX = AxisX + RadiusOfBase;
    PlanCentreY = BaseFrontY + RadiusOfBase + Sy(30);
    Point1FrontY = 0.2 * BaseFrontY + 0.8 * TopFrontY;
    Point2FrontY = 0.7 * BaseFrontY + 0.3 * TopFrontY;
    SlopeOfCut = (Point1FrontY - Point2FrontY) / (RightGeneratorX - LeftGeneratorX);
}

void CylinderBody() {
    Select(ThickPen(DarkBlue));
    Path({{LeftGeneratorX, BaseFrontY},
          {RightGeneratorX, BaseFrontY},
          {RightGeneratorX, Point1FrontY},
          {LeftGeneratorX, Point2FrontY},
          {LeftGeneratorX, BaseFrontY}});
    EllipseOutline({AxisX, PlanCentreY}, RadiusOfBase);
}
void RemovedPart(Pen pen) {
    Select(pen);
    Path({{RightGeneratorX, Point1FrontY},
          {RightGeneratorX, TopFrontY},
          {LeftGeneratorX, TopFrontY},
          {LeftGeneratorX, Point2FrontY}});
}
void CylinderCentreLines() {
    Select(AxisPen);
    DrawLine(AxisX, PlanCentreY - RadiusOfBase - Sy(10), AxisX, PlanCentreY + RadiusOfBase + Sy(10));
    DrawLine(AxisX - RadiusOfBase - Sx(10), PlanCentreY, AxisX + RadiusOfBase + Sx(10), PlanCentreY);
    DrawLine(AxisX, BaseFrontY + Sy(10), AxisX, TopFrontY - Sy(10));
}
void TwoPiR() {
    const int h = Trunc(22 * ScaleY);
    SelectFont(0, h, Times, Regular);
    TextAt(Trunc(DevelopmentMiddleX - Sx(18)), Trunc(BaseFrontY + Sy(8)), "2");
    ReleaseFont();
    SelectFont(0, h, Symbol, Regular);
    TextAt(Trunc(DevelopmentMiddleX - Sx(5)), Trunc(BaseFrontY + Sy(6)), "p");
    ReleaseFont();
    SelectFont(0, h, Times, Italic);
    TextAt(Trunc(DevelopmentMiddleX + Sx(9)), Trunc(BaseFrontY + Sy(8)), "R");
    ReleaseFont();
}

void Division() {
    for (int i = 1; i <= 4; ++i) {
        DivisionPlanX[i] = AxisX + RadiusOfBase * std::cos(i * Pi / 5);
        DivisionPlanY[i] = PlanCentreY + RadiusOfBase * std::sin(i * Pi / 5);
        DivisionCutFrontY[i] = Point1FrontY + SlopeOfCut * (DivisionPlanX[i] - RightGeneratorX);
        DevelopedGeneratorX[i] = DevelopmentLeftX + i * LengthOfDevelopment / 10;
    }
    for (int i = 1; i <= 4; ++i) {
        Dots(ThinPen(Red), ColorBrush(Red),
             {{DivisionPlanX[i], DivisionPlanY[i]}, {DivisionPlanX[i], 2 * PlanCentreY - DivisionPlanY[i]}},
             FloatScaled{3});
        Dots(ThinPen(Red), ColorBrush(Red),
             {{DevelopedGeneratorX[i], BaseFrontY}, {MirroredX(DevelopedGeneratorX[i]), BaseFrontY}}, FloatScaled{3});
    }
    NextGenerator = 4;
}

void GeneratorTicks(int i) {
    Select(EmeraldPen);
    DrawLine(DivisionPlanX[i], DivisionPlanY[i], DivisionPlanX[i], DivisionPlanY[i] - Sy(25));
    DrawLine(DivisionPlanX[i], 2 * PlanCentreY - DivisionPlanY[i], DivisionPlanX[i],
             2 * PlanCentreY - DivisionPlanY[i] - Sy(25));
    DrawLine(DivisionPlanX[i], DivisionCutFrontY[i], MirroredX(DevelopedGeneratorX[i]), DivisionCutFrontY[i]);
    Select(ThickPen(DarkBlue));
    for (double x : {DivisionPlanX[i], DevelopedGeneratorX[i], MirroredX(DevelopedGeneratorX[i])})
        DrawLine(x, BaseFrontY, x, DivisionCutFrontY[i]);
    Dots(ThinPen(Red), ColorBrush(Red),
         {{DivisionPlanX[i], DivisionPlanY[i]},
          {DivisionPlanX[i], 2 * PlanCentreY - DivisionPlanY[i]},
          {DevelopedGeneratorX[i], BaseFrontY},
          {MirroredX(DevelopedGeneratorX[i]), BaseFrontY}},
         FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(White),
         {{DivisionPlanX[i], DivisionCutFrontY[i]},
          {DevelopedGeneratorX[i], DivisionCutFrontY[i]},
          {MirroredX(DevelopedGeneratorX[i]), DivisionCutFrontY[i]}},
         FloatScaled{3});
}

// The development's cut curve, its left half and the mirrored right one,
// whole device pixels.
POINT CutLeft[21], CutRight[21];

void CutCurve() {
    for (int j = 0; j <= 20; ++j) {
        double x = DevelopmentLeftX + j * LengthOfDevelopment / 40,
               y = Point1FrontY + SlopeOfCut * (AxisX + RadiusOfBase * std::cos(j * Pi / 20) - RightGeneratorX);
        if (j == 0) y = Point1FrontY;
        if (j == 20) {
            x = DevelopmentMiddleX;
            y = Point2FrontY;
        }
        CutLeft[j] = {Trunc(x), Trunc(y)};
        CutRight[j] = {Trunc(j == 0 ? DevelopmentRightX : MirroredX(x)), Trunc(y)};
    }
    Select(ThickPen(DarkBlue));
    DrawPointPath(CutLeft);
    DrawPointPath(CutRight);
    for (int i = 1; i <= 4; ++i)
        Dots(
            ThinPen(Red), ColorBrush(White),
            {{DevelopedGeneratorX[i], DivisionCutFrontY[i]}, {MirroredX(DevelopedGeneratorX[i]), DivisionCutFrontY[i]}},
            FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(White),
         {{DevelopmentMiddleX, Point2FrontY}, {DevelopmentLeftX, Point1FrontY}, {DevelopmentRightX, Point1FrontY}},
         FloatScaled{3});
}

void FinishedTruncatedDevelopment() {
    // The development's outline: the cut curve's left half, its right half
    // back, and the bottom edge.
    std::vector<POINT> outline(CutLeft, CutLeft + 21);
    for (int j = 0; j <= 20; ++j) outline.push_back(CutRight[20 - j]);
    for (const Pt& p :
         {Pt{DevelopmentRightX, BaseFrontY}, Pt{DevelopmentLeftX, BaseFrontY}, Pt{DevelopmentLeftX, Point1FrontY}})
        outline.push_back({Trunc(p.x), Trunc(p.y)});
    ClearScreen();
    CylinderBody();
    Select(ThickPen(DarkBlue));
    Select(BoxTopBrush);
    FillPointPath(outline);
    DrawPointPath(outline);
    RemovedPart(ThinPen(Teal));
    Path({{DevelopmentLeftX, Point1FrontY},
          {DevelopmentLeftX, TopFrontY},
          {DevelopmentRightX, TopFrontY},
          {DevelopmentRightX, Point1FrontY}});
    CylinderCentreLines();
    DrawLine(DevelopmentMiddleX, BaseFrontY + Sy(10), DevelopmentMiddleX, TopFrontY - Sy(10));
    SelectTextColour(BlackText);
    TwoPiR();
}

}  // namespace

namespace {

void Given() {
    SetCaption("    11.7  Усечённый  цилиндр");
    GivenTruncatedCylinder();
    CylinderBody();
    RemovedPart(ThinPen(DarkBlue));
    CylinderCentreLines();
    Text11_7Page1();
}

void DevelopmentLength() {
    DevelopmentLeftX = RightGeneratorX + Sx(40);
    LengthOfDevelopment = 2 * Pi * RadiusOfBase;
    DevelopmentRightX = DevelopmentLeftX + LengthOfDevelopment;
    DevelopmentMiddleX = DevelopmentLeftX + LengthOfDevelopment / 2;
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    DrawRectangle(Trunc(DevelopmentLeftX), Trunc(TopFrontY), Trunc(DevelopmentRightX), Trunc(BaseFrontY));
    SelectTextColour(BlackText);
    TwoPiR();
    Text11_7Page2();
}

void Point1OnDevelopment() {
    Select(ThickPen(DarkBlue));
    Path({{DevelopmentLeftX, Point1FrontY},
          {DevelopmentLeftX, BaseFrontY},
          {DevelopmentRightX, BaseFrontY},
          {DevelopmentRightX, Point1FrontY}});
    Select(EmeraldPen);
    DrawLine(RightGeneratorX, Point1FrontY, DevelopmentRightX, Point1FrontY);
    DrawLine(RightGeneratorX, PlanCentreY, RightGeneratorX, PlanCentreY - Sy(60));
    Dots(ThinPen(Red), ColorBrush(White),
         {{RightGeneratorX, Point1FrontY},
          {DevelopmentLeftX, Point1FrontY},
          {DevelopmentRightX, Point1FrontY},
          {RightGeneratorX, PlanCentreY}},
         FloatScaled{3});
    Labels(FloatScaled{16}, Regular,
           {{RightGeneratorX, Point1FrontY, 6, -17, "1''"},
            {RightGeneratorX, PlanCentreY, 7, 2, "1'"},
            {DevelopmentLeftX, Point1FrontY, 7, -17, "1"},
            {DevelopmentRightX, Point1FrontY, -11, -17, "1"}});
}

void Point2OnDevelopment() {
    Select(EmeraldPen);
    DrawLine(LeftGeneratorX, Point2FrontY, DevelopmentMiddleX, Point2FrontY);
    DrawLine(LeftGeneratorX, PlanCentreY, LeftGeneratorX, PlanCentreY - Sy(60));
    Select(ThickPen(DarkBlue));
    DrawLine(DevelopmentMiddleX, BaseFrontY, DevelopmentMiddleX, Point2FrontY);
    Dots(ThinPen(Red), ColorBrush(White),
         {{LeftGeneratorX, Point2FrontY}, {LeftGeneratorX, PlanCentreY}, {DevelopmentMiddleX, Point2FrontY}},
         FloatScaled{3});
    Labels(FloatScaled{16}, Regular,
           {{LeftGeneratorX, Point2FrontY, -20, -10, "2''"},
            {LeftGeneratorX, PlanCentreY, -15, 2, "2'"},
            {DevelopmentMiddleX, Point2FrontY, 5, 2, "2"}});
}

void GeneratorsDivided() {
    Division();
    Text11_7Page3();
}

void GeneratorMarks() {
    GeneratorTicks(NextGenerator);
    if (NextGenerator > 1) {
        --NextGenerator;
        GoToStep(5);
    }
}

void Development() {
    FinishedTruncatedDevelopment();
    Text11_7Page1();
    Text11_7Page2();
    Text11_7Page3();
}

const StepRoutine Steps[] = {
    Given,          DevelopmentLength, Point1OnDevelopment, Point2OnDevelopment, GeneratorsDivided,
    GeneratorMarks, CutCurve,          Development};

}  // namespace

void Illustration11_7() { RunStep(Steps); }

namespace {

const TextLine Page1Lines[] = {
    {440, 300, "Построим развёртку боковой поверх-"},
    {420, 320, "ности прямого кругового цилиндра, усе-"},
    {420, 340, "чённого фронтально-проецирующей пл."},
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
