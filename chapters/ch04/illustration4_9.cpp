// Illustration 4.9: the inclination of a plane given by its traces to the
// horizontal plane of projection, by its line of greatest slope AB (A on the
// horizontal trace, A'B' perpendicular to h0'): the true length of AB by the
// right-triangle method on A'B' gives the angle alpha at the same time.
// Three planes (steps 0-8, 9-18, 19-31) and a frontally projecting plane
// (step 32).
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"

namespace {

double TracesMeetX, FrontTraceEndX, FrontTraceEndY, PlanTraceEndX,
    PlanTraceEndY;  // the traces: their common point and ends
double SlopeH, SlopeF, SlopeHypotenuse;
double Ax, APlanY;           // A' (A'' lies on the axis)
double Bx, BPlanY, BFrontY;  // B' and B''
double OnePlanX, OnePlanY;   // the point 1' of example 3
double FEndY, HeightDifference, HeightLegEndPlanX, HeightLegEndPlanY;
// The corner of step 2, kept for erasing it at step 7.
double CornerOnNormalX, CornerOnNormalY, CornerOuterX, CornerOuterY, CornerOnHX, CornerOnHY, CornerDotX, CornerDotY;

void TraceLabelsFH() {
    LabelsIn(BlackText, 22, Times, Italic,
             {{FrontTraceEndX, FrontTraceEndY, 20, -25, "f ''"}, {PlanTraceEndX, PlanTraceEndY, 15, 0, "h'"}});
    Labels(15, Times, Regular,
           {{FrontTraceEndX, FrontTraceEndY, 28, -13, "0"}, {PlanTraceEndX, PlanTraceEndY, 27, 10, "0"}});
    Labels(24, Symbol, Regular,
           {{FrontTraceEndX, FrontTraceEndY, 45, -28, "(S)"}, {PlanTraceEndX, PlanTraceEndY, 38, -3, "(S)"}});
}

void PlaneTraces() {
    Select(ThickPen(DarkBlue));
    DrawLine(FrontTraceEndX, FrontTraceEndY, TracesMeetX, OriginY);
    PathTo({PlanTraceEndX, PlanTraceEndY});
}

// The drawing half is cleared a few units past x 400, where the hypotenuse
// of the first example ends.
void NewExample() {
    WhiteRectPx(0, 0, Sx(405), ScreenHeight);
    WhiteRectPx(Sx(400), 0, ScreenWidth, Sy(200));
    ProjectionAxis(Sx(400));
}

// The nudges of a right-angle corner's points: P1 by `first` design units
// across and down, P2 by `cornerX` design units across and `cornerPx` device
// pixels down, the dot by `dot` design units across and down.
struct CornerNudges {
    double first, cornerX, cornerPx, dot;
};

// The right-angle corner at v between the perpendicular to h0' and h0':
// P1 = V + su u + its nudge, P2 = P1 + sw w + its nudge, P3 = V + sw w, the
// dot at the midpoint of P1 and P3 plus its nudge.  Kept in Corner.. for
// the erase of step 7.
void RightAngleOnH(Pt v, int su, int sw, CornerNudges nudge = {}) {
    const double vx = v.x, vy = v.y;
    const double p1n = nudge.first, p2nx = nudge.cornerX, p2npx = nudge.cornerPx, dotn = nudge.dot;
    const Pt normal = SlopeVector(-1 / SlopeH, Sy(13));
    const double ux = normal.x, uy = normal.y;
    const Pt step = SlopeVector(SlopeH, Sy(13));
    const double wx = step.x, wy = step.y;
    CornerOnNormalX = vx + su * ux + p1n * Sx(), CornerOnNormalY = vy + su * uy + p1n * Sy();
    CornerOuterX = CornerOnNormalX + sw * wx + p2nx * Sx(), CornerOuterY = CornerOnNormalY + sw * wy + p2npx;
    CornerOnHX = vx + sw * wx, CornerOnHY = vy + sw * wy;
    CornerDotX = 0.5 * (CornerOnNormalX + CornerOnHX) + dotn * Sx(),
    CornerDotY = 0.5 * (CornerOnNormalY + CornerOnHY) + dotn * Sy();
    RightAngleSign({{CornerOnNormalX, CornerOnNormalY},
                    {CornerOuterX, CornerOuterY},
                    {CornerOnHX, CornerOnHY},
                    {CornerDotX, CornerDotY}},
                   Sy(2));
}

void DeltaZ(double gx, double gy, double zx, double zy, double h) {
    Select(ThinPen(Black));
    DrawTriangleSign(Trunc(gx), Trunc(gy), Trunc(Sy(10)));
    LabelsIn(BlackText, h, Times, Italic, {{zx, zy, 0, 0, "z"}});
}

void Alpha(double x, double y, double dx, double dy, double h) { Labels(h, Symbol, Italic, {{x, y, dx, dy, "a"}}); }

const TextLine Page1Lines[] = {
    {447, 253, "ризонтальной  плоскости  проекций."},
};
const TextLine Page2Lines[] = {
    {527, 280, "Наклон  плоскости  определяется"},      {447, 303, "с  помощью  её  линии  наибольшего"},
    {447, 326, "наклона.  Находя  натуральную  вели-"}, {447, 349, "чину  отрезка  этой  линии  способом"},
    {447, 372, "прямоугольного  треугольника,  мы"},    {447, 395, "одновременно  находим  и  угол  наклона."},
    {480, 418, "Для  этого  используем  горизон-"},     {447, 441, "тальную  проекцию  отрезка  и  раз-"},
};
const TextLine Page3Lines[] = {
    {480, 100, "Видимость  используемого  отрезка"},
    {447, 120, "линии  ската  значения  не  имеет."},
};
const TextLine Page4Lines[] = {
    {480, 100, "В  этом  примере  точка  B  линии"},
    {447, 120, "наибольшего  наклона  найдена  с"},
    {447, 140, "помощью  фронтали  плоскости."},
};
const TextLine Page5Lines[] = {
    {485, 100, "Наклон  проецирующей  плоскости  к"},
    {452, 123, "плоскостям  проекций  виден  непо-"},
    {452, 146, "средственно  на  её  следах."},
};

// The statement and the solution open with their headings in blue, the
// text in black; the notes of the later examples stand in green.  The body
// height is the one later labels read.
const TextLine Page1Heading[] = {{443, 229, "Задача:"}};
// The plane's Σ and the words after it follow the ink of the first line's
// words; the last line's triangle's sign and its z follow its words.
constexpr SetFont Words = SetFont(PageBody, Times, Regular);
constexpr double TriangleSignGap = 5, TriangleSignSize = 12;
// clang-format off
const SetLine Page1SetLines[] = {
    {513, 513, 230, BlackText, {{Words, 0, "Найти  наклон  плоскости"}, {SetFont(FixedHeight(25), Symbol, Regular), 10, "S", -3},
                                {Words, 10, "к го-"}}},
};
const SetLine Page2SetLines[] = {
    {447, 447, 464, BlackText, {{Words, 0, "ность  координат"},
                                SignRun(SignShape::Triangle, TriangleSignGap, TriangleSignSize, 15), {Words, 3, "z ."}}},
};
// clang-format on
const PageBlock Page1Text[] = {{PageBody, BlackText, Page1Lines}};
const PageDescription Page1 = {.height = FixedHeight(23),
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .runs = Page1Text,
                               .setLines = Page1SetLines};
MORLIN_PAGE("4.9", Page1);

const TextLine Page2Heading[] = {{443, 279, "Решение:"}};
const PageBlock Page2Text[] = {{PageBody, BlackText, Page2Lines}};
const PageDescription Page2 = {.height = FixedHeight(23),
                               .colour = BlueText,
                               .lines = Page2Heading,
                               .runs = Page2Text,
                               .setLines = Page2SetLines};
MORLIN_PAGE("4.9", Page2);

constexpr COLORREF NoteColour = 670920;
const PageDescription Page3 = {.height = TwoLevelHeight(22, 21),
                               .colour = NoteColour,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("4.9", Page3);
const PageDescription Page4 = {.height = TwoLevelHeight(22, 21),
                               .colour = NoteColour,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("4.9", Page4);
const PageDescription Page5 = {.height = TwoLevelHeight(22, 21),
                               .colour = NoteColour,
                               .lines = Page5Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("4.9", Page5);

}  // namespace

void Text4_9Page1() {
    if (PrintPage(Page1)) TextFontHeight = static_cast<short>(TwoLevelFontHeight(21.5, 20.5));
}

void Text4_9Page2() {
    if (!PrintPage(Page2)) return;
    TextFontHeight = static_cast<short>(TwoLevelFontHeight(21.5, 20.5));
}

void Text4_9Page3() { PrintPage(Page3); }
void Text4_9Page4() { PrintPage(Page4); }
void Text4_9Page5() { PrintPage(Page5); }

namespace {

// ----------------------------------------------------------- example 1
void Given() {
    const double sx = Sx();
    const double sy = Sy();
    SetCaption("   4.9  Наклон  плоскости");
    OriginY = 250 * sy;
    TracesMeetX = 70 * sx;
    FrontTraceEndX = 350 * sx, FrontTraceEndY = OriginY - 140 * sy;
    PlanTraceEndX = 320 * sx, PlanTraceEndY = OriginY + 280 * sy;
    ProjectionAxis(Sx(400), ThickPen(Black));
    PlaneTraces();
    SelectTextColour(BlackText);
    TraceLabelsFH();
    Text4_9Page1();
}

void PointA() {
    const double sx = Sx();
    SlopeH = (PlanTraceEndY - OriginY) / (PlanTraceEndX - TracesMeetX);
    Ax = 180 * sx, APlanY = OriginY + (Ax - TracesMeetX) * SlopeH;
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Ax, APlanY}});
    LabelsIn(BlackText, 21, Times, Italic, {{Ax, APlanY, -25, 0, "A'"}});
    Text4_9Page2();
}

void LineOfSlopeOnPlan() {
    Bx = Ax - (OriginY - APlanY) * SlopeH, BPlanY = OriginY;
    Select(ThickPen(DarkBlue));
    DrawLine(Ax, APlanY, Bx, BPlanY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Bx, BPlanY}, {Ax, APlanY}});
    RightAngleOnH({Ax, APlanY}, 1, 1);
    LabelsIn(BlackText, 21, Times, Italic, {{Bx, BPlanY, 8, -24, "B'"}});
}

void LinksOfAAndB() {
    SlopeF = (FrontTraceEndY - OriginY) / (FrontTraceEndX - TracesMeetX);
    BFrontY = OriginY + (Bx - TracesMeetX) * SlopeF;
    Select(ThinPen(Green));
    DrawLine(Ax, APlanY, Ax, OriginY);
    DrawLine(Bx, BPlanY, Bx, BFrontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Bx, BFrontY}, {Ax, OriginY}, {Bx, BPlanY}, {Ax, APlanY}});
    LabelsIn(BlackText, 21, Times, Italic, {{Ax, OriginY, -20, -24, "A''"}, {Bx, BFrontY, -10, -27, "B''"}});
}

void LineOfSlopeOnFrontal() {
    Select(ThickPen(DarkBlue));
    DrawLine(Bx, BFrontY, Ax, OriginY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Bx, BFrontY}, {Ax, OriginY}});
}

void HeightOfB() {
    const double sx = Sx();
    const double sy = Sy();
    Select(ThickPen(Magenta));
    DrawLine(Bx, BPlanY, Bx, BFrontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Bx, BFrontY}, {Bx, BPlanY}});
    DeltaZ(Bx + 9 * sx, OriginY - 55 * sy, Bx + 25 * sx, OriginY - 70 * sy, 21);
}

void HeightLeg() {
    const double sx = Sx();
    const double sy = Sy();
    HeightDifference = OriginY - BFrontY;
    const Pt step2 = SlopeVector(SlopeH, HeightDifference);
    HeightLegEndPlanX = Bx + step2.x, HeightLegEndPlanY = BPlanY + step2.y;
    Select(ThickPen(Magenta));
    DrawLine(Bx, BPlanY, HeightLegEndPlanX, HeightLegEndPlanY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Bx, BPlanY}});
    // Keep the corner at A' of step 2 for its erase.
    const double keptOnNormalX = CornerOnNormalX, keptOnNormalY = CornerOnNormalY, keptOuterX = CornerOuterX,
                 keptOuterY = CornerOuterY, keptOnHX = CornerOnHX, keptOnHY = CornerOnHY, keptDotX = CornerDotX,
                 keptDotY = CornerDotY;
    RightAngleOnH({Bx, BPlanY}, -1, 1, {1, 0, 0, 1});
    CornerOnNormalX = keptOnNormalX, CornerOnNormalY = keptOnNormalY, CornerOuterX = keptOuterX,
    CornerOuterY = keptOuterY, CornerOnHX = keptOnHX, CornerOnHY = keptOnHY, CornerDotX = keptDotX,
    CornerDotY = keptDotY;
    DeltaZ(Bx + 44 * sx, OriginY + 35 * sy, Bx + 60 * sx, OriginY + 20 * sy, 21);
}

void TrueLength() {
    const double sy = Sy();
    SlopeHypotenuse = (HeightLegEndPlanY - APlanY) / (HeightLegEndPlanX - Ax);
    RightAngleSign({{CornerOnNormalX, CornerOnNormalY},
                    {CornerOuterX, CornerOuterY},
                    {CornerOnHX, CornerOnHY},
                    {CornerDotX, CornerDotY}},
                   2 * sy, ThinPen(White), ColorBrush(White));
    // The erased corner touched A'B' and h0'.
    PlaneTraces();
    DrawLine(Ax, APlanY, Bx, BPlanY);
    Select(ThickPen(Red));
    DrawLine(Ax, APlanY, HeightLegEndPlanX, HeightLegEndPlanY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Ax, APlanY}, {Bx, BPlanY}});
}

void AngleAlpha() {
    const double sy = Sy();
    Select(ThinPen(Black));
    DrawCircleArcBetweenSlopes(Ax, APlanY, 30 * sy, SlopeHypotenuse, -1 / SlopeH, FirstToFirst);
    Alpha(Ax, APlanY, 30, -35, 22);
}

// ----------------------------------------------------------- example 2
void SecondPlane() {
    const double sx = Sx();
    const double sy = Sy();
    FrontTraceEndX = 370 * sx, FrontTraceEndY = OriginY - 180 * sy;
    PlanTraceEndX = 60 * sx, PlanTraceEndY = OriginY + 250 * sy;
    NewExample();
    Select(ThickPen(DarkBlue));
    DrawLine(FrontTraceEndX, FrontTraceEndY, PlanTraceEndX, PlanTraceEndY);
    TraceLabelsFH();
    Text4_9Page3();
}

void SecondPointA() {
    const double sx = Sx();
    SlopeH = (PlanTraceEndY - FrontTraceEndY) / (PlanTraceEndX - FrontTraceEndX);
    Ax = 190 * sx, APlanY = PlanTraceEndY + (Ax - PlanTraceEndX) * SlopeH;
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Ax, APlanY}});
    LabelsIn(BlackText, 21, Times, Italic, {{Ax, APlanY, 8, -6, "A'"}});
}

void SecondLineOfSlopeOnPlan() {
    Bx = Ax - (OriginY - APlanY) * SlopeH, BPlanY = OriginY;
    Select(ThickPen(DarkBlue));
    DrawLine(Ax, APlanY, Bx, BPlanY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Bx, BPlanY}, {Ax, APlanY}});
    RightAngleOnH({Ax, APlanY}, -1, -1);
    LabelsIn(BlackText, 21, Times, Italic, {{Bx, BPlanY, -10, -25, "B'"}});
}

void SecondLinks() {
    BFrontY = PlanTraceEndY + (Bx - PlanTraceEndX) * SlopeH;
    Select(ThinPen(DarkGreen));
    DrawLine(Ax, APlanY, Ax, OriginY);
    DrawLine(Bx, BPlanY, Bx, BFrontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Ax, OriginY}, {Bx, BFrontY}, {Bx, BPlanY}, {Ax, APlanY}});
    LabelsIn(BlackText, 21, Times, Italic, {{Ax, OriginY, 0, -25, "A''"}, {Bx, BFrontY, -2, 4, "B''"}});
}

void SecondLineOfSlopeOnFrontal() {
    Select(ThickPen(DarkBlue));
    DrawLine(Ax, OriginY, Bx, BFrontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Ax, OriginY}, {Bx, BFrontY}});
}

void SecondLineOfSlopeHidden() {
    Select(ThickPen(White));
    DrawLine(Ax, OriginY, Bx, BFrontY);
    DrawLine(Ax, APlanY, Bx, BPlanY);
    Select(DashedPen(Blue));
    DrawLine(Ax, OriginY, Bx, BFrontY);
    DrawLine(Ax, APlanY, Bx, BPlanY);
    // The corner at A' stood on the erased A'B'.
    RightAngleOnH({Ax, APlanY}, -1, -1);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Ax, OriginY}, {Bx, BFrontY}, {Bx, BPlanY}, {Ax, APlanY}});
}

void SecondHeightOfB() {
    const double sx = Sx();
    const double sy = Sy();
    Select(ThickPen(Magenta));
    DrawLine(Bx, BFrontY, Bx, OriginY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Bx, BFrontY}, {Bx, BPlanY}});
    DeltaZ(Bx - 36 * sx, OriginY + 96 * sy, Bx - 20 * sx, OriginY + 80 * sy, 22);
}

void SecondHeightLeg() {
    const double sx = Sx();
    const double sy = Sy();
    HeightDifference = BFrontY - OriginY;
    const Pt step = SlopeVector(SlopeH, HeightDifference);
    HeightLegEndPlanX = Ax + step.x, HeightLegEndPlanY = APlanY + step.y;
    Select(ThickPen(White));
    DrawLine(FrontTraceEndX, FrontTraceEndY, PlanTraceEndX, PlanTraceEndY);
    Select(ThickPen(DarkBlue));
    DrawLine(Ax, APlanY, PlanTraceEndX, PlanTraceEndY);
    DrawLine(HeightLegEndPlanX, HeightLegEndPlanY, FrontTraceEndX, FrontTraceEndY);
    Select(ThickPen(Magenta));
    DrawLine(Ax, APlanY, HeightLegEndPlanX, HeightLegEndPlanY);
    Dots(ThinPen(Magenta), ColorBrush(Magenta), {{HeightLegEndPlanX + sx, HeightLegEndPlanY}}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Bx, BFrontY}, {Ax, APlanY}});
    DeltaZ(HeightLegEndPlanX - 33 * sx, HeightLegEndPlanY + 66 * sy, HeightLegEndPlanX - 17 * sx,
           HeightLegEndPlanY + 50 * sy, 22);
}

void SecondTrueLength() {
    Select(ThickPen(Red));
    DrawLine(HeightLegEndPlanX, HeightLegEndPlanY, Bx, BPlanY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Bx, BPlanY}});
}

void SecondAngleAlpha() {
    const double sx = Sx();
    const double sy = Sy();
    SlopeHypotenuse = (HeightLegEndPlanY - BPlanY) / (HeightLegEndPlanX - Bx);
    Select(ThickPen(White));
    DrawLine(Bx, OriginY, Bx + 60 * sx, OriginY);
    // The erase took pixels of the two sides of the angle near B'.
    Select(ThickPen(Red));
    DrawLine(HeightLegEndPlanX, HeightLegEndPlanY, Bx, BPlanY);
    Select(DashedPen(Blue));
    DrawLine(Ax, APlanY, Bx, BPlanY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Bx, BPlanY}});
    Select(ThinPen(Black));
    DrawCircleArcBetweenSlopes(Bx, BPlanY, 25 * sy, -1 / SlopeH, SlopeHypotenuse, FirstToFirst);
    Alpha(Bx, BPlanY, 30, -10, 23);
}

// ----------------------------------------------------------- example 3
void ThirdPlane() {
    const double sx = Sx();
    const double sy = Sy();
    OriginY = 240 * sy;
    TracesMeetX = 170 * sx;
    FrontTraceEndX = 350 * sx, FrontTraceEndY = OriginY - 150 * sy;
    PlanTraceEndX = 50 * sx, PlanTraceEndY = OriginY + 260 * sy;
    NewExample();
    PlaneTraces();
    TraceLabelsFH();
    Text4_9Page4();
}

void ThirdPointA() {
    const double sx = Sx();
    SlopeH = (PlanTraceEndY - OriginY) / (PlanTraceEndX - TracesMeetX);
    Ax = 145 * sx, APlanY = PlanTraceEndY + (Ax - PlanTraceEndX) * SlopeH;
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Ax, APlanY}});
    LabelsIn(BlackText, 21, Times, Italic, {{Ax, APlanY, -23, -11, "A'"}});
}

void ThirdLineOfSlopeOnPlan() {
    const double sx = Sx();
    Bx = 300 * sx, BPlanY = APlanY - (Bx - Ax) / SlopeH;
    Select(ThickPen(DarkBlue));
    DrawLine(Ax, APlanY, Bx, BPlanY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Bx, BPlanY}, {Ax, APlanY}});
    RightAngleOnH({Ax, APlanY}, 1, 1, {1, 1, 1, 1});
    LabelsIn(BlackText, 21, Times, Italic, {{Bx, BPlanY, 5, 0, "B'"}});
}

void LinkOfA() {
    Select(ThinPen(DarkGreen));
    DrawLine(Ax, APlanY, Ax, OriginY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Ax, OriginY}, {Ax, APlanY}});
    LabelsIn(BlackText, 21, Times, Italic, {{Ax, OriginY, -12, -22, "A''"}});
}

void FrontalThroughBOnPlan() {
    OnePlanX = (BPlanY - OriginY) / SlopeH + TracesMeetX, OnePlanY = BPlanY;
    Select(ThickPen(Teal));
    DrawLine(Bx, BPlanY, OnePlanX, OnePlanY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{OnePlanX + 1, OnePlanY}, {Bx, BPlanY}});
    LabelsIn(BlackText, 21, Times, Italic, {{Bx, BPlanY, -100, 3, "f '"}});
    Labels(16, Times, Regular, {{OnePlanX, OnePlanY, 2, 5, "1'"}});
}

void LinkOfPointOne() {
    Select(ThinPen(DarkGreen));
    DrawLine(OnePlanX, OnePlanY, OnePlanX, OriginY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{OnePlanX + 1, OnePlanY}, {OnePlanX, OriginY}});
    Labels(16, Times, Regular, {{OnePlanX, OriginY, -10, -22, "1''"}});
}

void FrontalThroughBOnFrontal() {
    const double sx = Sx();
    SlopeF = (FrontTraceEndY - OriginY) / (FrontTraceEndX - TracesMeetX);
    FEndY = OriginY + (350 * sx - OnePlanX) * SlopeF;
    Select(ThickPen(Teal));
    DrawLine(OnePlanX, OriginY, 350 * sx, FEndY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{OnePlanX, OriginY}});
    LabelsIn(BlackText, 21, Times, Italic, {{350 * sx, FEndY, -150, 95, "f ''"}});
}

void BOnFrontal() {
    BFrontY = OriginY + (Bx - OnePlanX) * SlopeF;
    Select(ThinPen(DarkGreen));
    DrawLine(Bx, BPlanY, Bx, BFrontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Bx, BFrontY}, {Bx, BPlanY}});
    LabelsIn(BlackText, 21, Times, Italic, {{Bx, BFrontY, -20, -20, "B''"}});
}

void ThirdHeightOfB() {
    const double sx = Sx();
    const double sy = Sy();
    Select(ThickPen(Magenta));
    DrawLine(Bx, BFrontY, Bx, OriginY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Bx, BFrontY}, {Bx, OriginY}});
    DeltaZ(Bx + 10 * sx, OriginY - 59 * sy, Bx + 26 * sx, OriginY - 75 * sy, 22);
}

void ThirdHeightLeg() {
    const double sx = Sx();
    const double sy = Sy();
    HeightDifference = OriginY - BFrontY;
    const Pt step = SlopeVector(SlopeH, HeightDifference);
    HeightLegEndPlanX = Bx - step.x, HeightLegEndPlanY = BPlanY - step.y;
    Select(ThickPen(Magenta));
    DrawLine(Bx, BPlanY, HeightLegEndPlanX, HeightLegEndPlanY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Bx, BPlanY}});
    DeltaZ(Bx - 25 * sx, OriginY + 206 * sy, Bx - 9 * sx, OriginY + 190 * sy, 22);
}

void ThirdTrueLength() {
    Select(ThickPen(Red));
    DrawLine(Ax, APlanY, HeightLegEndPlanX, HeightLegEndPlanY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Ax, APlanY}});
}

void ThirdAngleAlpha() {
    const double sy = Sy();
    SlopeHypotenuse = (HeightLegEndPlanY - APlanY) / (HeightLegEndPlanX - Ax);
    Select(ThinPen(Black));
    DrawCircleArcBetweenSlopes(Ax, APlanY, 30 * sy, SlopeHypotenuse, -1 / SlopeH, FirstToFirst);
    Alpha(Ax, APlanY, 20, 15, 23);
}

// ----------------------------------------------------------- example 4
void FrontallyProjectingPlane() {
    const double sx = Sx();
    const double sy = Sy();
    TracesMeetX = 100 * sx;
    FrontTraceEndX = 330 * sx, FrontTraceEndY = OriginY - 210 * sy;
    PlanTraceEndX = 100 * sx, PlanTraceEndY = OriginY + 250 * sy;
    const double kX = (FrontTraceEndY - OriginY) / (FrontTraceEndX - TracesMeetX);
    NewExample();
    PlaneTraces();
    Select(ThinPen(Black));
    DrawCircleArcBetweenSlopes(TracesMeetX, OriginY, 32 * sy, 0, kX, FirstToFirst);
    TraceLabelsFH();
    Alpha(TracesMeetX, OriginY, 35, -28, 23);
    Text4_9Page5();
}

// clang-format off
const StepRoutine Steps[] = {Given, PointA, LineOfSlopeOnPlan, LinksOfAAndB, LineOfSlopeOnFrontal, HeightOfB, HeightLeg, TrueLength, AngleAlpha, SecondPlane, SecondPointA,
                              SecondLineOfSlopeOnPlan, SecondLinks, SecondLineOfSlopeOnFrontal, SecondLineOfSlopeHidden, SecondHeightOfB, SecondHeightLeg, SecondTrueLength, SecondAngleAlpha, ThirdPlane, ThirdPointA,
                              ThirdLineOfSlopeOnPlan, LinkOfA, FrontalThroughBOnPlan, LinkOfPointOne, FrontalThroughBOnFrontal, BOnFrontal, LineOfSlopeOnFrontal, ThirdHeightOfB, ThirdHeightLeg, ThirdTrueLength,
                              ThirdAngleAlpha, FrontallyProjectingPlane};
// clang-format on

}  // namespace

void Illustration4_9() { RunStep(Steps); }
