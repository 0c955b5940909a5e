// Illustration 4.7: the true size of the angle between the traces f0'' and
// h0' of a plane.  The triangle ABC (A the vanishing point of the traces on
// the axis, B on the frontal trace, C on the horizontal one) has AB and AC
// in true length on the drawing; |BC| comes from the right-triangle method
// on B'C' with the height of B; the triangle is rebuilt from its three sides
// at the right and its angle at A is the angle sought.  Three planes in turn
// (steps 0-9, 10-19, 20-29), then a frontally projecting plane (step 30).
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"

namespace {

constexpr COLORREF PaleText = 16056565;  // (245, 255, 244): the third page faded

struct Offset {
    double dx, dy;
};
struct Stroke {
    double x1, y1, x2, y2;
};

// One of the three planes rebuilt as a triangle: its given data in design
// units (trace ends as offsets from the axis) and where its labels and
// marks stand.
struct PlaneSpec {
    double ax;                // A on the axis; below 0: where the line f h meets it
    double fx, fdy, hx, hdy;  // the free ends of f0'' and h0'
    double bx, cx;            // B and C
    double baseX, baseY;      // B* of the rebuilt triangle
    double arcR;
    Offset hName, hZero, hSigma;
    Offset aFirst, aFirstPx;  // "A" one step in, and its extra device pixels
    Offset cLabel;
    Offset bPrime, cSecond;
    bool relabelA;
    Offset aThird;
    double sign4Dx, sign4Px, sign4Dy, z4Dx, z4Dy;
    Offset sign5, z5;
    Offset bcAtBase;
    Stroke t1, t2a, t2b, m1, m2a, m2b;
    Offset ca, ba, alpha;
};

// clang-format off
const PlaneSpec Planes[3] = {
    {100, 320, -120, 270, 200, 280, 220, 500, 200, 30,
     {15, 0}, {27, 10}, {38, -3},
     {-15, 5}, {0, 0}, {-65, 2},
     {-27, 3}, {-26, -23}, false, {0, 0},
     7, 0, -45, 23, -60, {47, 15}, {63, 0},
     {65, -25},
     {-8, -2, 8, 2}, {-8, 2, 8, -2}, {-6, 8, 10, 4}, {-8, -3, 8, 3}, {-8, 3, 8, -3}, {-4, 9, 12, 3},
     {40, 60}, {-100, 60}, {-10, 25}},
    {170, 320, -120, 90, 200, 280, 100, 500, 170, 22,
     {15, 0}, {27, 10}, {38, -3},
     {5, 5}, {0, 0}, {-72, -10},
     {-24, -23}, {-20, -23}, true, {5, 5},
     10, -3, -45, 23, -60, {37, 30}, {53, 15},
     {110, 5},
     {-8, -3, 8, 3}, {-8, 3, 8, -3}, {-2, 8, 14, 2}, {-8, -3, 8, 3}, {-8, 0, 8, 0}, {-11, 6, 5, 6},
     {92, 25}, {-100, 25}, {-5, 18}},
    {-1, 335, -120, 45, 170, 285, 80, 500, 170, 22,
     {-10, 15}, {2, 25}, {13, 12},
     {5, 5}, {-3, -2}, {-67, -12},
     {-24, -23}, {-20, -23}, true, {2, 3},
     7, 0, -35, 23, -50, {27, 30}, {43, 15},
     {110, 5},
     {-8, -3, 8, 3}, {-8, 3, 8, -3}, {2, 7, 18, 1}, {-10, -3, 6, 3}, {-8, 0, 8, 0}, {-11, 6, 5, 6},
     {90, 5}, {-102, 25}, {-3, 16}},
};
// clang-format on

// The state of the plane on the drawing (device pixels).
const PlaneSpec* P = &Planes[0];
// A on the axis, the traces' far ends; B on the front trace, C on the plan
// trace and the right triangle giving |BC|; the triangle ABC in true shape
// (the T points) with the ticks on its sides and on AB'' and AC'.
double Ax, FrontTraceEndX, FrontTraceEndY, PlanTraceEndX, PlanTraceEndY, SlopeFrontTrace, SlopePlanTrace;
double Bx, BFrontY, Cx, CPlanY, TrueLengthAB, TrueLengthAC, HeightOfB, SlopeBC, HeightLegEndX, HeightLegEndY,
    TrueLengthBC, TrueBCMidX, TrueBCMidY;
double BTrueX, BTrueY, CTrueX, ATrueX, ATrueY, TickTrueBAX, TickTrueBAY, TickTrueCAX, TickTrueCAY, TickABX, TickABY,
    TickACX, TickACY;

// The Greek names (the plane's S, the angle's alpha) in the Symbol face.
void Sigma(std::initializer_list<OffsetLabel> labels) { Labels(24, Symbol, Regular, labels); }

void WipeDrawing() {
    WhiteRectPx(0, 0, Sx(400), ScreenHeight);
    WhiteRectPx(Sx(400), 0, ScreenWidth, Sy(220));
}

// The trace names f0''(S) and h0'(S) at the ends of the traces.
void NamesOfTraces(const Offset& hName, const Offset& hZero, const Offset& hSigma) {
    LabelsIn(
        BlackText, 22, Times, Italic,
        {{FrontTraceEndX, FrontTraceEndY, 20, -25, "f ''"}, {PlanTraceEndX, PlanTraceEndY, hName.dx, hName.dy, "h'"}});
    Labels(15, Times, Regular,
           {{FrontTraceEndX, FrontTraceEndY, 28, -13, "0"}, {PlanTraceEndX, PlanTraceEndY, hZero.dx, hZero.dy, "0"}});
    Sigma({{FrontTraceEndX, FrontTraceEndY, 45, -28, "(S)"},
           {PlanTraceEndX, PlanTraceEndY, hSigma.dx, hSigma.dy, "(S)"}});
}

void TickAt(double x, double y, const Stroke& s) { Tick({x, y}, s.x1, s.y1, s.x2, s.y2); }

void DeltaZ(double signX, double signY, double zX, double zY) {
    Select(ThinPen(Black));
    DrawTriangleSign(Trunc(signX), Trunc(signY), Trunc(Sy(10)));
    LabelsIn(BlackText, 22, Times, Italic, {{zX, zY, 0, 0, "z"}});
}

void ProjectionsFilled() {
    Select(ThickPen(DarkBlue));
    Select(CreamBrush);
    PolygonOf({{Ax, OriginY}, {Bx, BFrontY}, {Cx, OriginY}});
    PolygonOf({{Ax, OriginY}, {Cx, CPlanY}, {Bx, OriginY}});
}

// Steps k = 0..9 of plane n (0..2).
void PlaneStep(int n, int k) {
    P = &Planes[n];
    switch (k) {
    case 0:
        if (n > 0) WipeDrawing();
        FrontTraceEndX = P->fx * Sx(), FrontTraceEndY = OriginY + P->fdy * Sy();
        PlanTraceEndX = P->hx * Sx(), PlanTraceEndY = OriginY + P->hdy * Sy();
        if (P->ax < 0) {
            const double slopeTraces = (FrontTraceEndY - PlanTraceEndY) / (FrontTraceEndX - PlanTraceEndX);
            Ax = FrontTraceEndX + (OriginY - FrontTraceEndY) / slopeTraces;
        } else {
            Ax = P->ax * Sx();
        }
        ProjectionAxis(Sx(400));
        Select(ThickPen(DarkBlue));
        if (n == 2) {
            DrawLine(FrontTraceEndX, FrontTraceEndY, PlanTraceEndX, PlanTraceEndY);
        } else {
            DrawLine(Ax, OriginY, FrontTraceEndX, FrontTraceEndY);
            DrawLine(Ax, OriginY, PlanTraceEndX, PlanTraceEndY);
        }
        NamesOfTraces(P->hName, P->hZero, P->hSigma);
        if (n == 0) Text4_7Page1(0);
        break;
    case 1:
        SlopeFrontTrace = (FrontTraceEndY - OriginY) / (FrontTraceEndX - Ax);
        SlopePlanTrace = (PlanTraceEndY - OriginY) / (PlanTraceEndX - Ax);
        Bx = P->bx * Sx(), BFrontY = OriginY + (Bx - Ax) * SlopeFrontTrace;
        Cx = P->cx * Sx(), CPlanY = OriginY + (Cx - Ax) * SlopePlanTrace;
        TrueLengthAB = SegmentLength(Ax, OriginY, Bx, BFrontY);
        TrueLengthAC = SegmentLength(Ax, OriginY, Cx, CPlanY);
        Dots(ThinPen(Red), ColorBrush(Red), {{Bx, BFrontY}, {Cx, CPlanY}, {Ax, OriginY}});
        LabelsIn(BlackText, 22, Times, Italic,
                 {{Ax + P->aFirstPx.dx, OriginY + P->aFirstPx.dy, P->aFirst.dx, P->aFirst.dy, "A"},
                  {Bx, BFrontY, -65, -17, "B = B''"},
                  {Cx, CPlanY, P->cLabel.dx, P->cLabel.dy, "C = C '"}});
        if (n == 0) Text4_7Page2(0);
        break;
    case 2:
        Select(ThinPen(DarkGreen));
        DrawLine(Bx, BFrontY, Bx, OriginY);
        DrawLine(Cx, CPlanY, Cx, OriginY);
        Dots(ThinPen(Red), ColorBrush(Red), {{Bx, OriginY}, {Cx, OriginY}});
        LabelsIn(
            BlackText, 22, Times, Italic,
            {{Bx, OriginY, P->bPrime.dx, P->bPrime.dy, "B'"}, {Cx, OriginY, P->cSecond.dx, P->cSecond.dy, "C ''"}});
        break;
    case 3:
        ProjectionsFilled();
        if (!P->relabelA) {
            Select(ThinPen(DarkGreen));
            DrawLine(Cx, CPlanY, Cx, OriginY);
        }
        Dots(ThinPen(Red), ColorBrush(Red), {{Bx, OriginY}, {Cx, OriginY}, {Bx, BFrontY}, {Cx, CPlanY}, {Ax, OriginY}});
        if (P->relabelA) LabelsIn(BlackText, 22, Times, Italic, {{Ax, OriginY, P->aThird.dx, P->aThird.dy, "A"}});
        else
            LabelsIn(
                BlackText, 22, Times, Italic,
                {{Bx, OriginY, P->bPrime.dx, P->bPrime.dy, "B'"}, {Cx, OriginY, P->cSecond.dx, P->cSecond.dy, "C ''"}});
        break;
    case 4:
        Select(ThickPen(Magenta));
        DrawLine(Bx, BFrontY, Bx, OriginY);
        DeltaZ(Bx + P->sign4Dx * Sx() + P->sign4Px, OriginY + P->sign4Dy * Sy(), Bx + P->z4Dx * Sx(),
               OriginY + P->z4Dy * Sy());
        break;
    case 5: {
        HeightOfB = OriginY - BFrontY;
        SlopeBC = (CPlanY - OriginY) / (Cx - Bx);
        const Pt normal = SlopeVector(-1 / SlopeBC, HeightOfB);
        HeightLegEndX = Bx + normal.x;
        HeightLegEndY = OriginY + normal.y;
        Select(ThickPen(Magenta));
        DrawLine(Bx, OriginY, HeightLegEndX, HeightLegEndY);
        Select(ThinPen(Black));
        Select(ColorBrush(Black));
        DeltaZ(Bx + P->sign5.dx * Sx(), OriginY + P->sign5.dy * Sy(), Bx + P->z5.dx * Sx(), OriginY + P->z5.dy * Sy());
        RightAngleSign(CornersAlongSlopes({Bx, OriginY}, -1 / SlopeBC, SlopeBC, 1, -1, 13), Sy(2));
        break;
    }
    case 6:
        TrueBCMidX = 0.5 * (Cx + HeightLegEndX), TrueBCMidY = 0.5 * (CPlanY + HeightLegEndY);
        Select(ThickPen(Red));
        DrawLine(Cx, CPlanY, HeightLegEndX, HeightLegEndY);
        LabelsIn(BlackText, 22, Times, Italic, {{TrueBCMidX, TrueBCMidY, 10, 0, "| BC |"}});
        break;
    case 7:
        BTrueX = P->baseX * Sx(), BTrueY = P->baseY * Sy();
        TrueLengthBC = SegmentLength(Cx, CPlanY, HeightLegEndX, HeightLegEndY);
        CTrueX = BTrueX + TrueLengthBC;
        Select(ThickPen(Red));
        DrawLine(BTrueX, BTrueY, CTrueX, BTrueY);
        LabelsIn(BlackText, 22, Times, Italic, {{BTrueX, BTrueY, P->bcAtBase.dx, P->bcAtBase.dy, "| BC |"}});
        break;
    case 8: {
        const Crossings aTrueCandidates = IntersectCircles({BTrueX, BTrueY}, TrueLengthAB, {CTrueX, BTrueY},
                                                           TrueLengthAC);
        ATrueX = aTrueCandidates.b.x, ATrueY = aTrueCandidates.b.y;
        TickTrueBAX = 0.6 * BTrueX + 0.4 * ATrueX, TickTrueBAY = 0.6 * BTrueY + 0.4 * ATrueY;
        TickTrueCAX = 0.6 * CTrueX + 0.4 * ATrueX, TickTrueCAY = TickTrueBAY;
        TickABX = 0.5 * (Ax + Bx), TickABY = 0.5 * (OriginY + BFrontY);
        TickACX = 0.5 * (Ax + Cx), TickACY = 0.5 * (OriginY + CPlanY);
        Select(ThickPen(Red));
        Select(CreamBrush);
        PolygonOf({{BTrueX, BTrueY}, {CTrueX, BTrueY}, {ATrueX, ATrueY}});
        Select(ThickPen(DarkBlue));
        DrawLine(BTrueX, BTrueY, ATrueX, ATrueY);
        DrawLine(CTrueX, BTrueY, ATrueX, ATrueY);
        Select(ThinPen(DarkBlue));
        TickAt(TickTrueBAX, TickTrueBAY, P->t1);
        TickAt(TickABX, TickABY, P->m1);
        TickAt(TickTrueCAX, TickTrueCAY, P->t2a);
        TickAt(TickTrueCAX, TickTrueCAY, P->t2b);
        TickAt(TickACX, TickACY, P->m2a);
        TickAt(TickACX, TickACY, P->m2b);
        LabelsIn(BlackText, 22, Times, Italic,
                 {{ATrueX, ATrueY, P->ca.dx, P->ca.dy, "| CA |"}, {ATrueX, ATrueY, P->ba.dx, P->ba.dy, "| BA |"}});
        if (n == 0)
            LabelsIn(BlackText, 22, Times, Italic, {{BTrueX, BTrueY, P->bcAtBase.dx, P->bcAtBase.dy, "| BC |"}});
        break;
    }
    case 9: {
        const double kAB = (BTrueY - ATrueY) / (BTrueX - ATrueX);
        const double kAC = (BTrueY - ATrueY) / (CTrueX - ATrueX);
        if (n == 0) {
            Dots(ThinPen(Red), ColorBrush(Red), {{ATrueX, ATrueY}, {BTrueX, BTrueY}, {CTrueX, BTrueY}});
        }
        Select(ThinPen(Black));
        DrawCircleArcBetweenSlopes(ATrueX, ATrueY, P->arcR * Sy(), kAB, kAC, SecondToFirst);
        if (n == 0)
            LabelsIn(BlackText, 22, Times, Italic,
                     {{ATrueX, ATrueY, -2, -24, "A"}, {BTrueX, BTrueY, -18, -10, "B"}, {CTrueX, BTrueY, 8, -10, "C"}});
        Sigma({{ATrueX, ATrueY, P->alpha.dx, P->alpha.dy, "a"}});
        break;
    }
    default: break;
    }
}

// The frontally projecting plane of step 30.
void ProjectingPlane() {
    WipeDrawing();
    Ax = Sx(160);
    FrontTraceEndX = Sx(310), FrontTraceEndY = OriginY - Sy(150);
    PlanTraceEndX = Sx(160), PlanTraceEndY = OriginY + Sy(200);
    SlopeFrontTrace = (FrontTraceEndY - OriginY) / (FrontTraceEndX - Ax);
    ProjectionAxis(Sx(400));
    Select(ThickPen(DarkBlue));
    DrawLine(FrontTraceEndX, FrontTraceEndY, Ax, OriginY);
    PathTo({PlanTraceEndX, PlanTraceEndY});
    Select(ThinPen(Black));
    DrawCircleArcBetweenSlopes(Ax, OriginY, Sy(20), 200.0, SlopeFrontTrace, FirstToFirst);
    NamesOfTraces(Planes[2].hName, Planes[2].hZero, Planes[2].hSigma);
}

const TextLine Page1Lines[] = {
    {527, 280, "Определить  величину  угла"},
    {457, 303, "между  следами  плоскости."},
};
const TextLine Page2Lines[] = {
    {541, 330, "Рассмотрим  треугольник"},
    {457, 353, "ABC:  A - точка  схода  следов,  B -"},
    {457, 376, "точка  фронтального,  C - точка  гори-"},
    {457, 399, "зонтального  следа.  AB  и  AC  видны"},
    {457, 422, "без  искажения,  | BC |  находим  спо-"},
    {457, 445, "собом  прямоугольного  треугольника."},
    {480, 468, "Построив  натуральный  вид  тре-"},
    {457, 491, "угольника  по  трём  сторонам,  полу-"},
    {457, 514, "чим  искомый  угол  при  вершине  A."},
};
const TextLine Page3Lines[] = {{450, 150, "Угол  между  следами  проецирующей"}};

// The statement and the solution open with their headings in blue, the
// text in black; when the last example is shown both are printed again in
// faded colours.  The body height is the one later labels read.
const TextLine Page1Heading[] = {{452, 278, "Задача:"}};
const TextLine Page2Heading[] = {{452, 328, "Решение:"}};
constexpr COLORREF FadedHeading = 16760510, FadedText = 12500670;
const PageBlock Page1Text[] = {{TwoLevelHeight(21, 20), BlackText, Page1Lines}};
const PageBlock Page1FadedText[] = {{TwoLevelHeight(21, 20), FadedText, Page1Lines}};
const PageBlock Page2Text[] = {{TwoLevelHeight(21, 20), BlackText, Page2Lines}};
const PageBlock Page2FadedText[] = {{TwoLevelHeight(21, 20), FadedText, Page2Lines}};
const PageDescription Page1 = {.height = FixedHeight(23),
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .runs = Page1Text,
                               .colourAfter = BlackText};
MORLIN_PAGE("4.7", Page1);
const PageDescription Page1Faded = {.height = FixedHeight(23),
                                    .colour = FadedHeading,
                                    .lines = Page1Heading,
                                    .runs = Page1FadedText,
                                    .colourAfter = BlackText};
MORLIN_PAGE("4.7", Page1Faded);
const PageDescription Page2 = {.height = FixedHeight(23),
                               .colour = BlueText,
                               .lines = Page2Heading,
                               .runs = Page2Text,
                               .colourAfter = BlackText};
MORLIN_PAGE("4.7", Page2);
const PageDescription Page2Faded = {.height = FixedHeight(23),
                                    .colour = FadedHeading,
                                    .lines = Page2Heading,
                                    .runs = Page2FadedText,
                                    .colourAfter = BlackText};
MORLIN_PAGE("4.7", Page2Faded);

// The angles of the last line follow its words; their degree rings follow
// the ink of each angle's last 0, the full stop the second ring
// (Text4_7Page3).
constexpr double AngleGap = 10, AfterRingGap = 12;
// clang-format off
const SetLine Page3SetLines[] = {
    {450, 450, 173, PaleText, {{RunFont::Body, 0, "плоскости  всегда"}, {RunFont::Body, AngleGap, "90"},
                               {RunFont::Body, AfterRingGap, "или 0"}}},
};
// clang-format on
const PageDescription Page3 = {.height = TwoLevelHeight(21, 20),
                               .colour = PaleText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page3SetLines};
MORLIN_PAGE("4.7", Page3);

}  // namespace

void Text4_7Page1(int faded) {
    if (PrintPage(faded ? Page1Faded : Page1)) TextFontHeight = static_cast<short>(TwoLevelFontHeight(21, 20));
}
void Text4_7Page2(int faded) {
    if (PrintPage(faded ? Page2Faded : Page2)) TextFontHeight = static_cast<short>(TwoLevelFontHeight(21, 20));
}

void Text4_7Page3() {
    if (!PrintPage(Page3)) return;
    // The runs' places as the set line finds them.
    const PageFont body = PageBodyFont(Page3);
    const char* const angle = "90";
    const char* const rest = "или 0";
    const double words = TextInk(body, PageX(450, 450), "плоскости  всегда").right;
    const double angleX = words + Sx(AngleGap) - TextInk(body, 0, angle).left;
    const double restX = TextInk(body, angleX, angle).right + Sx(AfterRingGap) - TextInk(body, 0, rest).left;
    const double r = Sy(3);
    Select(ThinPen(Magenta));
    PageDegreeRing(body, Sy(Page3SetLines[0].y), RingAfterNumber(body, angleX, angle, r, 1), Sy(178), r);
    const double ringEnd = PageDegreeRing(body, Sy(Page3SetLines[0].y), RingAfterNumber(body, restX, rest, r, 1),
                                          Sy(178), r);
    // The full stop one unit after the second ring.
    PrintPiece(body, ringEnd + Sx() - TextInk(body, 0, ".").left, Sy(Page3SetLines[0].y), ".");
}

namespace {

void Given() {
    SetCaption("   4.7  Угол  между  следами  плоскости");
    OriginY = Sy(250);
    PlaneStep(0, 0);
}

// Steps 1-29: step k of plane n at step 10 n + k.
void NextPlaneStep() { PlaneStep(StepIndex / 10, StepIndex % 10); }

void ProjectingPlaneStep() {
    ProjectingPlane();
    Text4_7Page1(1);
    Text4_7Page2(1);
    Text4_7Page3();
}

// clang-format off
const StepRoutine Steps[] = {
    Given,         NextPlaneStep, NextPlaneStep, NextPlaneStep, NextPlaneStep, NextPlaneStep, NextPlaneStep,
    NextPlaneStep, NextPlaneStep, NextPlaneStep, NextPlaneStep, NextPlaneStep, NextPlaneStep, NextPlaneStep,
    NextPlaneStep, NextPlaneStep, NextPlaneStep, NextPlaneStep, NextPlaneStep, NextPlaneStep, NextPlaneStep,
    NextPlaneStep, NextPlaneStep, NextPlaneStep, NextPlaneStep, NextPlaneStep, NextPlaneStep, NextPlaneStep,
    NextPlaneStep, NextPlaneStep, ProjectingPlaneStep,
};
// clang-format on
static_assert(sizeof Steps / sizeof Steps[0] == 31, "three planes of ten steps, then the projecting plane");

}  // namespace

void Illustration4_7() { RunStep(Steps); }
