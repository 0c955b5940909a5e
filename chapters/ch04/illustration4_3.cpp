// Illustration 4.3: an isosceles triangle ABC with apex A whose base of a
// given length lies on a frontal f.  The altitude is drawn on the frontal
// projection perpendicular to f'' (the right angle keeps its size there),
// the base is laid off along f'' half on each side of the foot D, and the
// horizontal projection follows by lines of connection.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"

namespace {

// Device points: ends of f'' and f', the apex, the foot D'', the base ends
// (x, frontal y) and the midpoints of the two halves.
double FStartX, FFrontStartY, FEndX, FFrontEndY, FPlanY;
double Ax, AFrontY, APlanY;
double SlopeF, DFrontX, DFrontY;
double Bx, BFrontY, Cx, CFrontY;
double MidBDX, MidBDY, MidDCX, MidDCY;

void RightAngleAtD() {
    RightAngleSign(CornersAlongSlopes({DFrontX, DFrontY}, SlopeF, -1 / SlopeF, 1, 1, 13, 0, 1, 1), Sy(2));
}

void HalvesTicks() {
    Select(ThickPen(Red));
    Tick({MidBDX, MidBDY}, -9, -3, 9, 3);
    Tick({MidDCX, MidDCY}, -9, -3, 9, 3);
}

// Each page opens with its heading in blue; the text follows in black, the
// names and the triangle's sign after the ink of the words before them.
constexpr SetFont Symbols = SetFont(FixedHeight(22), Times, Regular);
constexpr SetFont Name = SetFont(FixedHeight(21), Times, Italic);
const TextLine Page1Lines[] = {{515, 302, "Построить  равнобедренный  тре-"}};
// clang-format off
const SetLine Page1SetLines[] = {
    {445, 445, 325, BlackText, {{RunFont::Body, 0, "угольник"}, {Symbols, 5, "ABC", -1},
                                {RunFont::Body, 1, ", основание которого имеет"}}},
    {445, 445, 348, BlackText, {{RunFont::Body, 0, "длину"}, {Symbols, 5, "| BC |", -2},
                                {RunFont::Body, 5, "и  лежит на фронтали"}, {Name, 5, "f ."}}},
};
// clang-format on

// The triangle's sign is a run of the first line, between its word and its
// name.
constexpr double TriangleSignGap = 5, TriangleSignSize = 10;
const TextLine Page2Lines[] = {
    {445, 403, "лярна  основанию BC  и  проецируется"},
    {445, 426, "на  фронтальную плоскость без искаже-"},
    {445, 449, "ния  прямого  угла.  А  так  как  BC  || f,"},
    {445, 472, "то  | B''C'' | = | BC | ."},
};
const SetLine Page2SetLines[] = {
    {530,
     530,
     380,
     BlackText,
     {{RunFont::Body, 0, "Высота"},
      SignRun(SignShape::Triangle, TriangleSignGap, TriangleSignSize, 16),
      {RunFont::Body, 4, "ABC  перпендику-"}}},
};

const TextLine Page1Heading[] = {{445, 302, "Задача:"}};
const PageBlock Page1Text[] = {{FixedHeight(21), BlackText, Page1Lines}};
const PageDescription Page1 = {.height = FixedHeight(21),
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .runs = Page1Text,
                               .setLines = Page1SetLines};
MORLIN_PAGE("4.3", Page1);

const TextLine Page2Heading[] = {{445, 380, "Решение:"}};
const PageDescription Page2 = {.height = FixedHeight(21),
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .heading = Page2Heading,
                               .headingColour = BlueText,
                               .setLines = Page2SetLines};
MORLIN_PAGE("4.3", Page2);

}  // namespace

void Text4_3Page1() { PrintPage(Page1); }

void Text4_3Page2() { PrintPage(Page2); }

namespace {

void Given() {
    SetCaption("   4.3  Равнобедренный  треугольник");
    OriginY = Sy(280);
    FStartX = Sx(60), FFrontStartY = OriginY - Sy(40);
    FEndX = Sx(330), FFrontEndY = OriginY - Sy(250);
    FPlanY = OriginY + Sy(55);
    Ax = Sx(275), AFrontY = OriginY - Sy(40), APlanY = OriginY + Sy(230);
    ProjectionAxis(Sx(400));
    Select(ThickPen(DarkBlue));
    DrawLine(FStartX, FPlanY, FEndX, FPlanY);
    DrawLine(FStartX, FFrontStartY, FEndX, FFrontEndY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Ax, AFrontY}, {Ax, APlanY}});
    // The given length |BC| in the text column.
    Select(ThickPen(Red));
    DrawLine(Sx(510), Sy(60), Sx(770), Sy(60));
    Select(ThinPen(Red));
    DrawLine(Sx(510), Sy(57), Sx(510), Sy(63));
    DrawLine(Sx(770), Sy(57), Sx(770), Sy(63));
    SelectTextColour(BlackText);
    Labels(21, Times, Regular, {{0, 0, 615, 35, "| BC |"}});
    LabelsIn(BlackText, 21, Times, Italic,
             {{Ax, AFrontY, -10, 5, "A''"},
              {Ax, APlanY, -10, 5, "A'"},
              {FStartX, FPlanY, -10, 5, "f '"},
              {FStartX, FFrontStartY, -10, 5, "f ''"}});
    Text4_3Page1();
}

void AltitudeOnFrontal() {
    SlopeF = (FFrontEndY - FFrontStartY) / (FEndX - FStartX);
    const Pt dPoint = IntersectLines({FStartX, FFrontStartY}, SlopeF, {Ax, AFrontY}, -1 / SlopeF);
    DFrontX = dPoint.x;
    DFrontY = dPoint.y;
    Select(ThickPen(Teal));
    DrawLine(Ax, AFrontY, DFrontX, DFrontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Ax, AFrontY}, {DFrontX, DFrontY}});
    RightAngleAtD();
    Text4_3Page2();
}

void BaseAlongFrontal() {
    // Half the base along f'', 130 design units as a device vector
    // scaled once more by the factors.
    const Pt step = SlopeVector(SlopeF, 130);
    Bx = DFrontX - step.x * Sx(), BFrontY = DFrontY - step.y * Sy();
    Cx = DFrontX + step.x * Sx(), CFrontY = DFrontY + step.y * Sy();
    MidBDX = 0.5 * (DFrontX + Bx), MidBDY = 0.5 * (DFrontY + BFrontY);
    MidDCX = 0.5 * (DFrontX + Cx), MidDCY = 0.5 * (DFrontY + CFrontY);
    Select(ThickPen(White));
    DrawLine(FStartX, FFrontStartY, FEndX, FFrontEndY);
    Select(ThickPen(DarkBlue));
    DrawLine(FStartX, FFrontStartY, Bx, BFrontY);
    DrawLine(FEndX, FFrontEndY, Cx, CFrontY);
    Select(ThickPen(Red));
    DrawLine(Bx, BFrontY, Cx, CFrontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Bx, BFrontY}, {Cx, CFrontY}, {DFrontX, DFrontY}});
    HalvesTicks();
    LabelsIn(BlackText, 21, Times, Italic,
             {{Bx, BFrontY, -20, -20, "B''"}, {Cx, CFrontY, -20, -20, "C ''"}, {DFrontX, DFrontY, -50, -25, "| BC |"}});
}

void FrontalTriangle() {
    Select(ThickPen(DarkBlue));
    DrawLine(Bx, BFrontY, Ax, AFrontY);
    PathTo({Cx, CFrontY});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Bx, BFrontY}, {Cx, CFrontY}, {DFrontX, DFrontY}, {Ax, AFrontY}});
}

void BaseOnPlan() {
    Select(ThinPen(Green));
    DrawLine(Bx, BFrontY, Bx, FPlanY);
    DrawLine(Cx, CFrontY, Cx, FPlanY);
    Select(ThickPen(White));
    DrawLine(FStartX, FPlanY, FEndX, FPlanY);
    Select(ThickPen(Red));
    DrawLine(Bx, FPlanY, Cx, FPlanY);
    Select(ThickPen(DarkBlue));
    DrawLine(FStartX, FPlanY, Bx, FPlanY);
    DrawLine(FEndX, FPlanY, Cx, FPlanY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Bx, BFrontY}, {Cx, CFrontY}, {Bx, FPlanY}, {Cx, FPlanY}});
    LabelsIn(BlackText, 21, Times, Italic, {{Bx, FPlanY, 5, -22, "B'"}, {Cx, FPlanY, -25, -22, "C '"}});
}

void PlanTriangle() {
    Select(ThickPen(DarkBlue));
    DrawLine(Bx, FPlanY, Ax, APlanY);
    PathTo({Cx, FPlanY});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Bx, FPlanY}, {Cx, FPlanY}, {Ax, APlanY}});
}

void FilledTriangle() {
    Select(ThickPen(White));
    DrawLine(Bx, BFrontY, Bx, FPlanY);
    DrawLine(Cx, CFrontY, Cx, FPlanY);
    // The erased lines of connection crossed the axis.
    ProjectionAxis(Sx(400));
    Select(ThickPen(DarkBlue));
    Select(PlaneQuadBrush);
    PolygonOf({{Ax, AFrontY}, {Bx, BFrontY}, {Cx, CFrontY}});
    PolygonOf({{Ax, APlanY}, {Bx, FPlanY}, {Cx, FPlanY}});
    Select(ThickPen(Teal));
    DrawLine(Ax, AFrontY, DFrontX, DFrontY);
    RightAngleAtD();
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {{Bx, FPlanY}, {Cx, FPlanY}, {Ax, APlanY}, {Bx, BFrontY}, {Cx, CFrontY}, {Ax, AFrontY}, {DFrontX, DFrontY}});
    HalvesTicks();
}

const StepRoutine Steps[] = {Given,      AltitudeOnFrontal, BaseAlongFrontal, FrontalTriangle,
                             BaseOnPlan, PlanTriangle,      FilledTriangle};

}  // namespace

void Illustration4_3() { RunStep(Steps); }
