// Illustration 2.3: point and line in a plane given by its traces.
// Problem 1 (steps 0-4): m' given in the plane Σ, m'' found through the
// points where m meets the traces, with the spatial picture at step 4.
// Problem 2 (steps 5-10): m'' given in the plane Ω, m' found with the hidden
// part of the horizontal trace.  Problem 3 (steps 11-16): M'' given, M'
// found with an auxiliary line of the plane.
#include "chapters/ch02/ch02.h"
#include "kit/drawing.h"

namespace {

// The point table, problem by problem: each problem sets its entries
// afresh.  Problem 1: the ends of the traces of Σ, the points A (on the
// horizontal trace) and B (on the frontal trace) where m meets them, the
// ends and middle of m' and of m'' past A and B; for the picture in space
// (step 4) the ends of the traces, B and A on them, the foot A'' of A on
// the axis (only its x is kept) and the middle of m, where m's leader starts.
namespace SigmaScene {
// clang-format off
enum : int { FTraceEnd = 1, HTraceEnd, A, B, MPlanPastA, MPlanPastB, MPlanMiddle, MFrontPastA, MFrontPastB,
             MFrontMiddle, SpaceFTraceEnd = 20, SpaceHTraceEnd, SpaceB = 25, SpaceA, SpaceAFront, SpaceMMiddle };
// clang-format on
}  // namespace SigmaScene
// Problem 2: the ends of the traces of Ω, A on the frontal trace, the given
// m'' from MFrontPastA to MFrontEnd with its middle, the point B (B'' on
// the axis; its tz keeps the y of B') and the hidden part of the horizontal
// trace up to HTracePastB, and m' from MPlanPastA to MPlanEnd.
namespace OmegaScene {
// clang-format off
enum : int { FTraceEnd = 1, HTraceEnd, A, MFrontEnd, MFrontPastA, MFrontMiddle, B = 10, HTracePastB, MPlanPastA = 15,
             MPlanEnd };
// clang-format on
}  // namespace OmegaScene
// Problem 3: the point M, the ends of the traces and the points 1 and 2
// where the auxiliary line through M meets the frontal and horizontal traces.
namespace PointScene {
enum : int { M, FTraceEnd, HTraceEnd, AuxOnFTrace, AuxOnHTrace };
}

constexpr Brush PlanesBrush = PaleLavenderBrush;
constexpr Brush SigmaBrush = MistBrush;
constexpr Pen SpaceLinePen = ThickPen(Magenta);
constexpr Pen SpaceLinkPen = ThinPen(Green);

// A trace name of problem 1 at an absolute design position: the base, the
// subscript "0" and, if any, "(S)" in the Symbol face.
struct TraceName {
    double x, y;
    const char* base;
    double subDx;
    const char* plane;
    double planeDx;
};

// clang-format off
const TraceName Sigma[] = {
    {70, 155, "f ''", 6, "(S)", 20},  {115, 155, "= f", 24, "(S)", 33},
    {225, 495, "h'", 10, "(S)", 19},  {270, 495, "= h", 28, "(S)", 36},
    {305, 305, "h''", 10, nullptr, 0}, {329, 305, "= f '", 24, nullptr, 0},
};
// clang-format on

// Problem 3's final picture: axis, traces, M'' and M' with their labels.
void DrawPointM(bool withM1) {
    using namespace PointScene;
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[M], tz[M]}});
    if (withM1) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[M], ty[M]}});
    Labels(20, Italic, {{tx[M], tz[M], 8, -5, "M ''"}});
    if (withM1) Labels(20, Italic, {{tx[M], ty[M], 8, -8, "M '"}});
}

}  // namespace

void Card2_3() {
    if (!CardShown(3)) return;
    DrawCardFrame(0, 2);
    TextAt(DevX(535), Trunc(12 * ScaleY - ScrollPixels), "2.3  Точка и прямая в плоскости");
    static const CardSegment Thick[] = {{730, 30, 600, 95}, {600, 95, 680, 175}, {628, 123, 670, 95}};
    static const CardSegment Axis[] = {{537, 95, 767, 95}};
    static const CardDisc Points[] = {{690, 128, 2}, {671, 95, 2}, {629, 123, 2}};
    Select(ColorBrush(White));
    Select(CardThickPen2(3));
    DrawCardSegments(Thick);
    Select(CardThinPen2(3));
    DrawCardSegments(Axis);
    DrawCardDiscs(Points);
}

namespace {

// ------------------------------------------- problem 1: plane Σ
void FirstProblem() {
    using namespace SigmaScene;
    SetCaption("    2.3  Точка  и  прямая  в  плоскости");
    SelectTextColour(BlackText);
    OriginX = 50 * ScaleX;
    OriginY = 300 * ScaleY;
    tx[FTraceEnd] = 250 * ScaleX;
    tz[FTraceEnd] = OriginY - 200 * ScaleY;
    tx[HTraceEnd] = 300 * ScaleX;
    ty[HTraceEnd] = OriginY + 190 * ScaleY;
    tx[A] = 0.35 * tx[HTraceEnd] + 0.65 * OriginX;
    ty[A] = 0.35 * ty[HTraceEnd] + 0.65 * OriginY;
    tx[B] = 220 * ScaleX;
    ty[B] = OriginY;
    tx[MPlanPastA] = 1.5 * tx[A] - 0.5 * tx[B];
    ty[MPlanPastA] = 1.5 * ty[A] - 0.5 * ty[B];
    tx[MPlanPastB] = -0.4 * tx[A] + 1.4 * tx[B];
    ty[MPlanPastB] = -0.4 * ty[A] + 1.4 * ty[B];
    tx[MPlanMiddle] = 0.5 * (tx[A] + tx[B]);
    ty[MPlanMiddle] = 0.5 * (ty[A] + ty[B]);
    ProjectionAxis(Sx(380), AxisPen);
    Path(LinePen, {{tx[FTraceEnd], tz[FTraceEnd]}, {OriginX, OriginY}, {tx[HTraceEnd], ty[HTraceEnd]}});
    Line(LinePen, tx[MPlanPastA], ty[MPlanPastA], tx[MPlanPastB], ty[MPlanPastB]);
    Labels(20, Italic, {{tx[MPlanMiddle], ty[MPlanMiddle], -2, 4, "m'"}});
    for (const TraceName& t : Sigma) TraceLabel(0, 0, t.x, t.y, t.base, t.subDx, t.plane, t.planeDx, 20, 15, 20);
    Labels(20, Regular, {{10 * ScaleX, 278 * ScaleY, 0, 0, "X"}});
    Text2_3Page1();
}

void PointsOnTracesInPlan() {
    using namespace SigmaScene;
    Line(ErasePen, tx[MPlanPastA], ty[MPlanPastA], tx[MPlanPastB], ty[MPlanPastB]);
    Line(LinePen, tx[A], ty[A], tx[B], ty[B]);
    Line(HiddenPen, tx[A], ty[A], tx[MPlanPastA], ty[MPlanPastA]);
    Line(HiddenPen, tx[MPlanPastB], ty[MPlanPastB], tx[B], ty[B]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], ty[A]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[B], ty[B]}});
    Labels(20, Italic, {{tx[A], ty[A], -10, 6, "A'"}, {tx[B], ty[B], -2, 5, "B'"}});
}

void PointsOnTracesInFront() {
    using namespace SigmaScene;
    const double traceFront = (tz[FTraceEnd] - OriginY) / (tx[FTraceEnd] - OriginX);
    tz[B] = tz[FTraceEnd] + (tx[B] - tx[FTraceEnd]) * traceFront;
    tz[A] = OriginY;
    tx[MFrontPastA] = 1.4 * tx[A] - 0.4 * tx[B];
    tz[MFrontPastA] = 1.4 * tz[A] - 0.4 * tz[B];
    tx[MFrontPastB] = -0.5 * tx[A] + 1.5 * tx[B];
    tz[MFrontPastB] = -0.5 * tz[A] + 1.5 * tz[B];
    tx[MFrontMiddle] = 0.5 * (tx[A] + tx[B]);
    tz[MFrontMiddle] = 0.5 * (tz[A] + tz[B]);
    Line(ThickLinkPen, tx[A], ty[A], tx[A], tz[A]);
    Line(ThickLinkPen, tx[B], ty[B], tx[B], tz[B]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], ty[A]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[B], ty[B]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], tz[A]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[B], tz[B]}});
    Labels(20, Italic, {{tx[A], tz[A], -15, -22, "A''"}, {tx[B], tz[B], 6, 3, "B''"}});
}

void FrontOfM() {
    using namespace SigmaScene;
    Line(LinePen, tx[A], tz[A], tx[B], tz[B]);
    Line(HiddenPen, tx[A], tz[A], tx[MFrontPastA], tz[MFrontPastA]);
    Line(HiddenPen, tx[MFrontPastB], tz[MFrontPastB], tx[B], tz[B]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], tz[A]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[B], tz[B]}});
    Labels(20, Italic, {{tx[MFrontMiddle], tz[MFrontMiddle], 0, 4, "m''"}});
}

void SpatialPicture() {
    using namespace SigmaScene;
    // The same line m in space: the frontal and horizontal planes, the
    // plane Σ by its traces, and m with its two projections.
    const double axisLeft = 410 * ScaleX;
    const double axisY = 190 * ScaleY;
    const double depthSlope = ScaleY / static_cast<double>(ScaleX);
    const double sigmaX = axisLeft + 50 * ScaleX;
    tx[SpaceFTraceEnd] = sigmaX + 150 * ScaleX;
    tz[SpaceFTraceEnd] = axisY - 125 * ScaleY;
    tx[SpaceHTraceEnd] = sigmaX + 200 * ScaleX;
    ty[SpaceHTraceEnd] = axisY + 80 * ScaleY;
    tx[SpaceB] = 0.85 * tx[SpaceFTraceEnd] + 0.15 * sigmaX;
    tz[SpaceB] = 0.85 * tz[SpaceFTraceEnd] + 0.15 * axisY;
    tx[SpaceA] = 0.4 * tx[SpaceHTraceEnd] + 0.6 * sigmaX;
    ty[SpaceA] = 0.4 * ty[SpaceHTraceEnd] + 0.6 * axisY;
    const Pt spaceAFront = IntersectLines({axisLeft, axisY}, 0, {tx[SpaceA], ty[SpaceA]}, depthSlope);
    tx[SpaceAFront] = spaceAFront.x;
    tx[SpaceMMiddle] = 0.5 * (tx[SpaceB] + tx[SpaceA]);
    ty[SpaceMMiddle] = 0.5 * (tz[SpaceB] + ty[SpaceA]);
    Select(ThinPen(White));
    Select(PlanesBrush);
    DrawRectangle(DevX(410), DevY(190), DevX(690), DevY(30));
    // clang-format off
    const POINT horizontal[] = {{DevX(410), DevY(190)}, {DevX(500), DevY(280)}, {DevX(780), DevY(280)},
                                {DevX(690), DevY(190)}};
    // clang-format on
    DrawPolygon(horizontal, 4);
    // clang-format off
    const POINT sigma[] = {{Trunc(sigmaX), Trunc(axisY)}, {Trunc(tx[SpaceFTraceEnd]), Trunc(tz[SpaceFTraceEnd])},
                           {Trunc(tx[SpaceHTraceEnd]), Trunc(ty[SpaceHTraceEnd])}};
    // clang-format on
    Select(SigmaBrush);
    DrawPolygon(sigma, 3);
    Line(AxisPen, axisLeft, axisY, DevX(690), axisY);
    Path({{tx[SpaceMMiddle], ty[SpaceMMiddle]},
          {tx[SpaceMMiddle] + 70 * ScaleX, ty[SpaceMMiddle] - 40 * ScaleY},
          {tx[SpaceMMiddle] + 90 * ScaleX, ty[SpaceMMiddle] - 40 * ScaleY}});
    Path(LinePen,
         {{tx[SpaceFTraceEnd], tz[SpaceFTraceEnd]}, {sigmaX, axisY}, {tx[SpaceHTraceEnd], ty[SpaceHTraceEnd]}});
    DrawLine(tx[SpaceAFront], axisY, tx[SpaceB], tz[SpaceB]);
    DrawLine(tx[SpaceB], axisY, tx[SpaceA], ty[SpaceA]);
    Line(SpaceLinePen, tx[SpaceB], tz[SpaceB], tx[SpaceA], ty[SpaceA]);
    Line(SpaceLinkPen, tx[SpaceB], tz[SpaceB], tx[SpaceB], axisY);
    DrawLine(tx[SpaceA], ty[SpaceA], tx[SpaceAFront], axisY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[SpaceB], tz[SpaceB]}}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[SpaceA], ty[SpaceA]}}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[SpaceAFront], axisY}}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[SpaceB], axisY}}, 2);
    Labels(20, Italic,
           {{tx[SpaceMMiddle], ty[SpaceMMiddle], 75, -62, "m"},
            {tx[SpaceA], ty[SpaceA], -39, 3, "A' = A"},
            {tx[SpaceB], tz[SpaceB], -45, -22, "B'' = B"}});
    Labels(20, Symbol, Regular, {{sigmaX, axisY, 150, 25, "S"}});
}

void SecondProblem() {
    using namespace OmegaScene;
    OriginX = 170 * ScaleX;
    tx[FTraceEnd] = 50 * ScaleX;
    tz[FTraceEnd] = OriginY - 220 * ScaleY;
    tx[HTraceEnd] = 370 * ScaleX;
    ty[HTraceEnd] = OriginY + 150 * ScaleY;
    tx[A] = 0.35 * tx[FTraceEnd] + 0.65 * OriginX;
    tz[A] = 0.35 * tz[FTraceEnd] + 0.65 * OriginY;
    tx[MFrontEnd] = 320 * ScaleX;
    tz[MFrontEnd] = OriginY - 270 * ScaleY;
    const double horizontalTrace = (ty[HTraceEnd] - OriginY) / (tx[HTraceEnd] - OriginX);
    const double mFront = (tz[A] - tz[MFrontEnd]) / (tx[A] - tx[MFrontEnd]);
    tx[B] = tx[MFrontEnd] + (OriginY - tz[MFrontEnd]) / mFront;
    tz[B] = OriginY + (tx[B] - OriginX) * horizontalTrace;
    tx[MFrontPastA] = 1.6 * tx[A] - 0.6 * tx[MFrontEnd];
    tz[MFrontPastA] = 1.6 * tz[A] - 0.6 * tz[MFrontEnd];
    tx[MFrontMiddle] = 0.5 * (tx[A] + tx[MFrontEnd]);
    tz[MFrontMiddle] = 0.5 * (tz[A] + tz[MFrontEnd]);
    ClearScreen();
    ProjectionAxis(Sx(380), AxisPen);
    Path(LinePen, {{tx[FTraceEnd], tz[FTraceEnd]}, {OriginX, OriginY}, {tx[HTraceEnd], ty[HTraceEnd]}});
    Line(LinePen, tx[MFrontPastA], tz[MFrontPastA], tx[MFrontEnd], tz[MFrontEnd]);
    Labels(20, Italic, {{tx[MFrontMiddle], tz[MFrontMiddle], -15, -22, "m''"}});
    TraceLabel(tx[FTraceEnd], tz[FTraceEnd], -15, -30, "f ''", 9, "(W)", 21, 20, 15, 20);
    TraceLabel(tx[HTraceEnd], ty[HTraceEnd], -30, 5, "h'", 11, "(W)", 19, 20, 15, 20);
    Text2_3Page2();
}

void FrontOfMAcrossTheAxis() {
    using namespace OmegaScene;
    Line(ErasePen, tx[MFrontPastA], tz[MFrontPastA], tx[MFrontEnd], tz[MFrontEnd]);
    // The white line cut the axis where m'' crosses it (at B'', which is
    // not marked until step 8) and the frontal trace at A'': draw them
    // again before the two parts of m''.
    ProjectionAxis(Sx(380), AxisPen);
    Path(LinePen, {{tx[FTraceEnd], tz[FTraceEnd]}, {OriginX, OriginY}, {tx[HTraceEnd], ty[HTraceEnd]}});
    Line(LinePen, tx[A], tz[A], tx[MFrontEnd], tz[MFrontEnd]);
    Line(HiddenPen, tx[A], tz[A], tx[MFrontPastA], tz[MFrontPastA]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], tz[A]}});
    Labels(20, Italic, {{tx[A], tz[A], -2, -32, "A''"}});
}

void PlanOfA() {
    using namespace OmegaScene;
    Line(ThickLinkPen, tx[A], tz[A], tx[A], OriginY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], tz[A]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], OriginY}});
    Labels(20, Italic, {{tx[A], OriginY, -10, 5, "A'"}});
}

void FrontOfB() {
    using namespace OmegaScene;
    // Drawn with the pen and brush that step 7 left selected.
    Dot(tx[B], OriginY, 3);
    Labels(20, Italic, {{tx[B], OriginY, -5, 5, "B''"}});
}

void PlanOfB() {
    using namespace OmegaScene;
    tx[HTracePastB] = 1.2 * tx[B] - 0.2 * OriginX;
    ty[HTracePastB] = 1.2 * tz[B] - 0.2 * OriginY;
    Line(ThickLinkPen, tx[B], OriginY, tx[B], tz[B]);
    Line(HiddenPen, OriginX, OriginY, tx[HTracePastB], ty[HTracePastB]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[B], tz[B]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[B], OriginY}});
    Labels(20, Italic, {{tx[B], tz[B], -20, 2, "B'"}});
}

void PlanOfM() {
    using namespace OmegaScene;
    const double mPlan = (OriginY - tz[B]) / (tx[A] - tx[B]);
    tx[MPlanPastA] = tx[MFrontPastA];
    ty[MPlanPastA] = OriginY + (tx[MPlanPastA] - tx[A]) * mPlan;
    tx[MPlanEnd] = tx[MFrontEnd];
    ty[MPlanEnd] = OriginY + (tx[MPlanEnd] - tx[A]) * mPlan;
    Line(LinePen, tx[A], OriginY, tx[MPlanEnd], ty[MPlanEnd]);
    Line(HiddenPen, tx[A], OriginY, tx[MPlanPastA], ty[MPlanPastA]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[B], tz[B]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], OriginY}});
    Labels(20, Italic, {{tx[MFrontMiddle], ty[MPlanEnd], -5, -90, "m'"}});
}

// -------------------------------- problem 3: point of a plane
void ThirdProblem() {
    using namespace PointScene;
    OriginX = 370 * ScaleX;
    tx[FTraceEnd] = 100 * ScaleX;
    tz[FTraceEnd] = OriginY - 200 * ScaleY;
    tx[HTraceEnd] = 50 * ScaleX;
    ty[HTraceEnd] = OriginY + 220 * ScaleY;
    tx[AuxOnFTrace] = 0.5 * (tx[FTraceEnd] + OriginX);
    tz[AuxOnFTrace] = 0.5 * (tz[FTraceEnd] + OriginY);
    tx[M] = 170 * ScaleX;
    tz[M] = OriginY - 60 * ScaleY;
    const double horizontalTrace = (ty[HTraceEnd] - OriginY) / (tx[HTraceEnd] - OriginX);
    const double auxFront = (tz[AuxOnFTrace] - tz[M]) / (tx[AuxOnFTrace] - tx[M]);
    tx[AuxOnHTrace] = tx[M] + (OriginY - tz[M]) / auxFront;
    ty[AuxOnHTrace] = OriginY + (tx[AuxOnHTrace] - OriginX) * horizontalTrace;
    const double auxPlan = (OriginY - ty[AuxOnHTrace]) / (tx[AuxOnFTrace] - tx[AuxOnHTrace]);
    ty[M] = OriginY + (tx[M] - tx[AuxOnFTrace]) * auxPlan;
    ClearScreen();
    ProjectionAxis(Sx(400), AxisPen);
    Path(LinePen, {{tx[FTraceEnd], tz[FTraceEnd]}, {OriginX, OriginY}, {tx[HTraceEnd], ty[HTraceEnd]}});
    DrawPointM(false);
    Text2_3Page3();
}

void AuxiliaryLineInFront() {
    using namespace PointScene;
    Line(LinePen, tx[AuxOnFTrace], tz[AuxOnFTrace], tx[AuxOnHTrace], OriginY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[M], tz[M]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[AuxOnFTrace], tz[AuxOnFTrace]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[AuxOnHTrace], OriginY}});
    Labels(17, Regular,
           {{tx[AuxOnFTrace], tz[AuxOnFTrace], 6, -17, "1''"}, {tx[AuxOnHTrace], OriginY, -12, -20, "2''"}});
}

void AuxiliaryLineOnTraces() {
    using namespace PointScene;
    Line(ThickLinkPen, tx[AuxOnFTrace], tz[AuxOnFTrace], tx[AuxOnFTrace], OriginY);
    Line(ThickLinkPen, tx[AuxOnHTrace], OriginY, tx[AuxOnHTrace], ty[AuxOnHTrace]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[AuxOnFTrace], tz[AuxOnFTrace]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[AuxOnHTrace], OriginY}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[AuxOnFTrace], OriginY}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[AuxOnHTrace], ty[AuxOnHTrace]}});
    Labels(17, Regular, {{tx[AuxOnFTrace], OriginY, 6, -20, "1'"}, {tx[AuxOnHTrace], ty[AuxOnHTrace], -5, 5, "2'"}});
}

void AuxiliaryLineInPlan() {
    using namespace PointScene;
    Line(LinePen, tx[AuxOnFTrace], OriginY, tx[AuxOnHTrace], ty[AuxOnHTrace]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[AuxOnFTrace], OriginY}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[AuxOnHTrace], ty[AuxOnHTrace]}});
}

void PlanOfPointM() {
    using namespace PointScene;
    Line(ThickLinkPen, tx[M], tz[M], tx[M], ty[M]);
    DrawPointM(true);
}

void ThirdProblemAnswer() {
    using namespace PointScene;
    // Blank the drawing half; the text of page 3 (x 400 on) stays.
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(0, 0, DevX(400), ScreenHeight);
    ProjectionAxis(Sx(400), AxisPen);
    Path(LinePen, {{tx[FTraceEnd], tz[FTraceEnd]}, {OriginX, OriginY}, {tx[HTraceEnd], ty[HTraceEnd]}});
    DrawPointM(true);
}

// clang-format off
const StepRoutine Steps[] = {FirstProblem, PointsOnTracesInPlan, PointsOnTracesInFront, FrontOfM, SpatialPicture, SecondProblem, FrontOfMAcrossTheAxis, PlanOfA, FrontOfB, PlanOfB, PlanOfM,
                              ThirdProblem, AuxiliaryLineInFront, AuxiliaryLineOnTraces, AuxiliaryLineInPlan, PlanOfPointM, ThirdProblemAnswer};
// clang-format on

}  // namespace

void Illustration2_3() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
// No heading and no colour of their own (black from step 0); paragraphs
// start at x 425, other lines at x 400.  Page 2 begins with the first
// paragraph of page 1, higher up.

namespace {

// Page 1 at 21.5 and pages 2 and 3 at 21 times ScaleY; 22 times ScaleY
// above 1.0 and 21 times TextScaleY above 1.65.
constexpr HeightRule Page1Height = UnfittedHeight(21.5, 22, 21);
constexpr HeightRule PageHeight = UnfittedHeight(21, 22, 21);

const TextLine Page1Lines[] = {
    {425, 320, "Если известна одна проекция прямой"},
    {400, 340, "плоскости, заданной следами, то"},
    {400, 360, "вторую находят с помощью линий"},
    {400, 380, "связи, так как вторые проекции"},
    {400, 400, "следов лежат на оси X."},
    {425, 420, "Прямая плоскости, пересекая след,"},
    {400, 440, "уходит за плоскость проекций и"},
    {400, 460, "становится невидимой; эту ее часть"},
    {400, 480, "показывают штриховой линией."},
    {425, 500, "То же происходит с ее проекциями."},
};
const PageDescription Page1 = {.height = Page1Height,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.3", Page1);

const TextLine Page2Lines[] = {
    {425, 20, "Если известна одна проекция прямой"},
    {400, 40, "плоскости, заданной следами, то"},
    {400, 60, "вторую находят с помощью линий"},
    {400, 80, "связи, так как вторые проекции"},
    {400, 100, "следов лежат на оси X."},
    {425, 130, "На чертеже для построения второй"},
    {400, 150, "проекции прямой m, лежащей в"},
    {401, 170, "плоскости, использована невидимая"},
    {400, 190, "часть горизонтального следа."},
};
const PageDescription Page2 = {.height = PageHeight,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.3", Page2);

const TextLine Page3Lines[] = {
    {425, 50, "Вторую проекцию точки, лежащей"},
    {400, 70, "в плоскости, заданной следами,"},
    {400, 90, "находят с помощью любой прямой"},
    {400, 110, "этой плоскости, проходящей через"},
    {400, 130, "данную точку."},
};
const PageDescription Page3 = {.height = PageHeight,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.3", Page3);

}  // namespace

void Text2_3Page1() { PrintPage(Page1); }
void Text2_3Page2() { PrintPage(Page2); }
void Text2_3Page3() { PrintPage(Page3); }
