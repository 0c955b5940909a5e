// Illustration 1.12, the plane on the two-view drawing.
//
//   steps 0-5    figure A: a plane by three points, by a line and a point,
//                by two parallel and by two intersecting lines, and as a
//                tinted triangle;
//   steps 6-17   figure B: the plane Σ by its traces, in a spatial sketch
//                beside a three-view and then a two-view drawing, the
//                horizontal and frontal traces singled out with a point on
//                each;
//   steps 18-20  figure C: the traces of a plane Ω in another position;
//   step 21      figure D: eight pairs of traces.
//
// The point table holds device values.  Points of two-view figures keep the
// y of the horizontal projection in ty and that of the frontal projection in
// tz; sketch and trace points keep their y in ty.
#include <cmath>
#include <initializer_list>
#include <iterator>

#include "chapters/ch01/ch01.h"
#include "chapters/ch01/ch01_part2.h"
#include "chapters/ch01/frame.h"
#include "kit/kit.h"
#include "kit/drawing.h"

namespace {

const Drawing d(DevicePixels);

// The ends of the sketch's Z and Y axes (its origin and the end of its X
// axis are the chapter frame's SketchEntry).
enum : int { SketchZ = 2, SketchY };

// The point table of each figure.  Figure A: the triangle ABC, the line m through A
// and B (its ends past them and its middle for the name), n through C
// parallel to m (the ends of its plan and its front view), k through C and
// B.
namespace FigureA {
// clang-format off
enum : int { A, B, C, MPastA, MPastB, MMiddle, NPlanEnd1, NPlanEnd2, NFrontEnd1, NFrontEnd2, KPastC, KPastB,
             KMiddle };
// clang-format on
}  // namespace FigureA
// Figure B: the plane Σ, in the sketch by its points on the axes X, Z and Y
// with the dotted runs of its traces past them, on the drawing by its traces
// through the points on Y, X, Z and the folded Y (the horizontal trace
// TraceOnY-TraceOnX, the frontal TraceOnX-TraceOnZ, the profile
// TraceOnZ-TraceOnProfileY) with their dotted runs, and the points A on the
// horizontal trace and B on the frontal.
namespace FigureB {
// clang-format off
enum : int { SigmaOnX = 11, SigmaOnZ, SigmaOnY, SketchBeyondXFromZ, SketchBeyondXFromY, SketchBeyondZFromX,
             SketchBeyondZFromY, SketchBeyondYFromX, SketchBeyondYFromZ, TraceOnY = 21, TraceOnX, TraceOnZ,
             TraceOnProfileY, BeyondYFromX, BeyondXFromY, BeyondXFromZ, BeyondZFromX, BeyondZFromProfileY,
             BeyondProfileYFromZ, B, A };
// clang-format on
}  // namespace FigureB
// Figure C: the plane Ω, in the sketch by its points on X and Y, its top
// corner and a fourth corner (the four corners of its tinted quadrilateral
// run from OmegaOnX) and where its letter stands; on the drawing by its
// traces (horizontal from the point on Y to the point on X, frontal from
// there to its end, profile from the folded Y to its end) and the points M
// and N.
namespace FigureC {
// clang-format off
enum : int { OmegaOnX = 11, OmegaOnY, OmegaTop, OmegaCorner, TraceOnY = 21, TraceOnX, FTraceEnd, TraceOnProfileY,
             PTraceEnd, M = 30, N, OmegaLetter = 40 };
// clang-format on
}  // namespace FigureC

// The slopes of the line m's horizontal and frontal projections (step 2),
// which the parallel n through C takes (step 3).
double SlopeOfMPlan, SlopeOfMFront;
// The tinted plane of the spatial sketch (figures B and C), filled where
// its corners are computed and drawn by the steps after.
POINT SketchPlane[4];

// ------------------------------------------------------------- figure A
// A, B and C; their distances from the axis scale with ScaleX.
void ComputeFigureA() {
    using namespace FigureA;
    OriginY = 260 * Sy();
    const double x[3] = {80, 200, 270}, h[3] = {90, 250, 120}, f[3] = {-120, -170, -60};
    for (int k = 0; k < 3; ++k) {
        tx[k] = x[k] * Sx();
        ty[k] = OriginY + h[k] * Sx();
        tz[k] = OriginY + f[k] * Sx();
    }
}

void MarksA() {
    using namespace FigureA;
    Select(ColorBrush(DarkBlue));
    for (int k = 0; k < 3; ++k) {
        Dot(tx[k], ty[k], 3);
        Dot(tx[k], tz[k], 3);
    }
}

void LabelsOfTriangleABC() {
    using namespace FigureA;
    SelectTextColour(BlackText);
    Labels(22, Regular, {{0, OriginY, 20, -25, "X"}});
    static const PointLabel h[3] = {{-27, -5, "A'"}, {-25, 0, "B'"}, {12, -12, "C '"}};
    static const PointLabel f[3] = {{-28, -15, "A''"}, {0, -25, "B''"}, {14, -5, "C ''"}};
    LabelFont(21, Times, Italic);
    for (int k = 0; k < 3; ++k) TwoViewLabels(k, h[k].text, h[k].dx, h[k].dy, f[k].text, f[k].dx, f[k].dy);
    ReleaseFont();
}

// Entry i = a + t * (a - b) in all three coordinates.
void ExtendEntry(int i, int a, int b, double t) {
    tx[i] = tx[a] + t * (tx[a] - tx[b]);
    ty[i] = ty[a] + t * (ty[a] - ty[b]);
    tz[i] = tz[a] + t * (tz[a] - tz[b]);
}
void Middle(int i, int a, int b) {
    tx[i] = (tx[a] + tx[b]) / 2;
    ty[i] = (ty[a] + ty[b]) / 2;
    tz[i] = (tz[a] + tz[b]) / 2;
}

// Both projections of the line from entry a to entry b.
void TwoViewLine(int a, int b) {
    DrawLine(tx[a], ty[a], tx[b], ty[b]);
    DrawLine(tx[a], tz[a], tx[b], tz[b]);
}

void PlaneByThreePoints() {
    using namespace FigureA;
    SetCaption("   1.12  Плоскость  на  эпюре");
    ComputeFigureA();
    ProjectionAxis(380 * Sx());
    Select(ThinPen(Green));
    for (int k = 0; k < 3; ++k) TwoViewLink(k);
    Select(ThinPen(DarkBlue));
    MarksA();
    LabelsOfTriangleABC();
    Text1_12Page1();
}

void ThreePointsWithoutLinks() {
    using namespace FigureA;
    ClearScreen();
    ProjectionAxis(380 * Sx());
    Select(ThinPen(DarkBlue));
    MarksA();
    LabelsOfTriangleABC();
    Text1_12Page1();
    Text1_12Page2();
}

void LineMThroughAB() {
    using namespace FigureA;
    ExtendEntry(MPastA, A, B, 0.4);
    ExtendEntry(MPastB, B, A, 0.3);
    Middle(MMiddle, MPastA, MPastB);
    SlopeOfMPlan = (ty[A] - ty[B]) / (tx[A] - tx[B]);
    SlopeOfMFront = (tz[A] - tz[B]) / (tx[A] - tx[B]);
    Select(ThickPen(DarkBlue));
    TwoViewLine(MPastA, MPastB);
    Labels(21, Italic, {{tx[MMiddle], ty[MMiddle], 20, 2, "m'"}, {tx[MMiddle], tz[MMiddle], 20, -10, "m''"}});
}

// n through C parallel to m, with the pen step 2 left selected.
void ParallelNThroughC() {
    using namespace FigureA;
    const Crossings nPlanEnds = PointsAlong({tx[C], ty[C]}, SlopeOfMPlan, 100 * Sy());
    d.Set(NPlanEnd1, nPlanEnds.a.x, nPlanEnds.a.y);
    d.Set(NPlanEnd2, nPlanEnds.b.x, nPlanEnds.b.y);
    const Crossings nFrontEnds = PointsAlong({tx[C], tz[C]}, SlopeOfMFront, 100 * Sy());
    tx[NFrontEnd1] = nFrontEnds.a.x;
    tz[NFrontEnd1] = nFrontEnds.a.y;
    tx[NFrontEnd2] = nFrontEnds.b.x;
    tz[NFrontEnd2] = nFrontEnds.b.y;
    DrawLine(tx[NPlanEnd1], ty[NPlanEnd1], tx[NPlanEnd2], ty[NPlanEnd2]);
    DrawLine(tx[NFrontEnd1], tz[NFrontEnd1], tx[NFrontEnd2], tz[NFrontEnd2]);
    Labels(21, Italic, {{tx[NPlanEnd1], ty[NPlanEnd1], 20, 2, "n'"}, {tx[NFrontEnd1], tz[NFrontEnd1], 20, -10, "n''"}});
}

// k through C and B, again with the pen of step 2.
void IntersectingLineK() {
    using namespace FigureA;
    ExtendEntry(KPastC, C, B, 0.3);
    ExtendEntry(KPastB, B, C, 0.3);
    Middle(KMiddle, KPastC, KPastB);
    TwoViewLine(KPastC, KPastB);
    Labels(21, Italic, {{tx[KMiddle], ty[KMiddle], 5, 2, "k'"}, {tx[KMiddle], tz[KMiddle], 15, -10, "k''"}});
}

void TintedTriangle() {
    using namespace FigureA;
    POINT plan[3], front[3];
    for (int k = 0; k < 3; ++k) {
        plan[k] = {Trunc(tx[k]), Trunc(ty[k])};
        front[k] = {Trunc(tx[k]), Trunc(tz[k])};
    }
    ClearScreen();
    ProjectionAxis(380 * Sx());
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    DrawPolygon(plan, 3);
    DrawPolygon(front, 3);
    MarksA();
    LabelsOfTriangleABC();
    Text1_12Page1();
    Text1_12Page3();
}

// ------------------------------------------------------ figures B and C
void SetFrame() {
    SetSketchOrigin();
    OffsetEntry(SketchZ, SketchO, 0, -80);
    OffsetEntry(SketchY, SketchO, 48, 48);
    OriginX = 180 * Sx();
    OriginY = 340 * Sy();
}

double FromO(double x, double y) { return std::hypot(x - SketchOriginX, y - SketchOriginY); }

void SketchAxes() {
    Select(ThinPen(Black));
    d.Line(SketchO, SketchX);
    d.Line(SketchO, SketchZ);
    d.Line(SketchO, SketchY);
}
void DrawingAxisX(double right) {
    Select(ThinPen(Black));
    DrawLine(OriginX - 170 * Sx(), OriginY, OriginX + right * Sx(), OriginY);
}

void SketchLetters() {
    SelectTextColour(BlackText);
    LabelFont(14, Times, Regular);
    LabelAtEntry(SketchX, -10, -5, "X");
    LabelAtEntry(SketchZ, -3, -15, "Z");
    LabelAtEntry(SketchY, 2, 2, "Y");
    ReleaseFont();
}
void NumeralLabels(double h, std::initializer_list<PointLabel> labels, std::initializer_list<int> at) {
    LabelFont(h, Times, Regular);
    const int* e = at.begin();
    for (const PointLabel& l : labels) LabelAtEntry(*e++, l.dx, l.dy, l.text);
    ReleaseFont();
}
void PlaneLetterAt(int e, const char* name) {
    LabelFont(21, Symbol, Regular);
    LabelAtEntry(e, -20, -30, name);
    ReleaseFont();
}

// Pieces of a trace name: italic names, subscripts "0", the plane in the
// Symbol face, each at a point plus an offset.
struct Piece {
    double x, y;    // the point (device)
    double dx, dy;  // offset (design)
    const char* text;
};
void Pieces(double h, FontFace face, FontStyle style, std::initializer_list<Piece> pieces) {
    LabelFont(h, face, style);
    for (const Piece& p : pieces) Label(p.x, p.y, p.dx, p.dy, p.text);
    ReleaseFont();
}

void SketchTriangle() {
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    DrawPolygon(SketchPlane, 3);
}

void ComputeSigma() {
    using namespace FigureB;
    SetFrame();
    Lerp(d, SigmaOnX, SketchO, SketchX, 0.6);
    Lerp(d, SigmaOnZ, SketchO, SketchZ, 0.7);
    Lerp(d, SigmaOnY, SketchO, SketchY, 0.5);
    Lerp(d, SketchBeyondXFromZ, SigmaOnX, SigmaOnZ, -0.25);
    Lerp(d, SketchBeyondXFromY, SigmaOnX, SigmaOnY, -0.25);
    Lerp(d, SketchBeyondZFromX, SigmaOnZ, SigmaOnX, -0.25);
    Lerp(d, SketchBeyondZFromY, SigmaOnZ, SigmaOnY, -0.25);
    Lerp(d, SketchBeyondYFromX, SigmaOnY, SigmaOnX, -0.25);
    Lerp(d, SketchBeyondYFromZ, SigmaOnY, SigmaOnZ, -0.25);
    const double reachY = FromO(tx[SigmaOnY], ty[SigmaOnY]);
    for (int k = 0; k < 3; ++k) SketchPlane[k] = {Trunc(tx[SigmaOnX + k]), Trunc(ty[SigmaOnX + k])};
    d.Set(TraceOnY, OriginX, OriginY + 4 * reachY);
    d.Set(TraceOnX, OriginX + 2.5 * (tx[SigmaOnX] - SketchOriginX), OriginY);
    d.Set(TraceOnZ, OriginX, OriginY + 2.5 * (ty[SigmaOnZ] - SketchOriginY));
    d.Set(TraceOnProfileY, OriginX + 4.15 * reachY, OriginY);
    Lerp(d, BeyondYFromX, TraceOnY, TraceOnX, -0.25);
    Lerp(d, BeyondXFromY, TraceOnX, TraceOnY, -0.25);
    Lerp(d, BeyondXFromZ, TraceOnX, TraceOnZ, -0.25);
    Lerp(d, BeyondZFromX, TraceOnZ, TraceOnX, -0.25);
    Lerp(d, BeyondZFromProfileY, TraceOnZ, TraceOnProfileY, -0.25);
    Lerp(d, BeyondProfileYFromZ, TraceOnProfileY, TraceOnZ, -0.25);
}

void SigmaInSketchAndThreeViews() {
    using namespace FigureB;
    ComputeSigma();
    ClearScreen();
    SketchTriangle();
    d.Line(TraceOnY, TraceOnX);
    PathTo({tx[TraceOnZ], ty[TraceOnZ]});
    PathTo({tx[TraceOnProfileY], ty[TraceOnProfileY]});
    Select(DottedPen(Blue));
    for (auto [a, b] : {std::pair{SketchBeyondXFromZ, SigmaOnX},
                        {SketchBeyondXFromY, SigmaOnX},
                        {SketchBeyondZFromX, SigmaOnZ},
                        {SketchBeyondZFromY, SigmaOnZ},
                        {SketchBeyondYFromX, SigmaOnY},
                        {SketchBeyondYFromZ, SigmaOnY},
                        {BeyondYFromX, TraceOnY},
                        {BeyondXFromY, TraceOnX},
                        {BeyondXFromZ, TraceOnX},
                        {BeyondZFromX, TraceOnZ},
                        {BeyondZFromProfileY, TraceOnZ},
                        {BeyondProfileYFromZ, TraceOnProfileY}}) {
        d.Line(a, b);
    }
    DrawingAxes();
    SketchAxes();
    d.Dots(ThinPen(Red), ColorBrush(Red), {SigmaOnX, SigmaOnZ, SigmaOnY, TraceOnY, TraceOnX, TraceOnZ, TraceOnProfileY},
           2);
    SketchLetters();
    DrawingAxisNames(true);
    NumeralLabels(14, {{-4, -17, "1"}, {7, -15, "2"}, {8, -5, "3"}}, {SigmaOnX, SigmaOnY, SigmaOnZ});
    NumeralLabels(16, {{-13, -5, "2"}, {10, -9, "3"}, {-4, -21, "1"}, {2, -18, "2"}},
                  {TraceOnY, TraceOnZ, TraceOnX, TraceOnProfileY});
    PlaneLetterAt(SigmaOnX, "S");
    Text1_12Page4();
}

// The marks of the two vanishing points, one unit to the right.
void VanishingMarks(Pen pen, Brush brush) {
    using namespace FigureB;
    Select(pen);
    Select(brush);
    Dot(tx[TraceOnX] + Sx(), ty[TraceOnX], 2);
    Dot(tx[SigmaOnX] + Sx(), ty[SigmaOnX], 2);
}

void SigmaOnTwoViews() {
    using namespace FigureB;
    for (int e : {TraceOnY, TraceOnX, TraceOnZ, BeyondXFromY, BeyondXFromZ}) tx[e] += 30 * Sx();
    ClearScreen();
    SketchTriangle();
    d.Line(TraceOnY, TraceOnX);
    PathTo({tx[TraceOnZ], ty[TraceOnZ]});
    Select(DottedPen(Blue));
    d.Line(BeyondXFromY, TraceOnX);
    d.Line(BeyondXFromZ, TraceOnX);
    DrawingAxisX(150);
    SketchAxes();
    VanishingMarks(ThinPen(Red), ColorBrush(Red));
    SketchLetters();
    DrawingAxisNames(false);
    PlaneLetterAt(SigmaOnX, "S");
    Text1_12Page4();
}

// A trace singled out in red (steps 8 and 13), then its projection on the
// axis (steps 9 and 14), then the highlight undone (steps 10 and 15).
void SingleOut(int end, int sketchEnd, int dotted) {
    using namespace FigureB;
    Select(ThickPen(Red));
    d.Line(end, TraceOnX);
    d.Line(SigmaOnX, sketchEnd);
    Select(DottedPen(Red));
    d.Line(dotted, TraceOnX);
}
void ProjectionOnAxis(int end, int dotted) {
    using namespace FigureB;
    Select(ThickPen(Red));
    DrawLine(tx[TraceOnX], ty[TraceOnX], tx[end] + 70 * Sx(), OriginY);
    DrawLine(tx[SigmaOnX], SketchOriginY, SketchOriginX, SketchOriginY);
    Select(DottedPen(Red));
    DrawLine(tx[dotted], OriginY, tx[TraceOnX], ty[TraceOnX]);
}
// The red piece of the sketch's axis lies inside the sketch triangle, so
// refilling the triangle covers it; only the piece on the drawing's axis is
// painted white.
void UndoHighlight(int end, int dotted) {
    using namespace FigureB;
    SketchTriangle();
    d.Line(end, TraceOnX);
    Select(DottedPen(Blue));
    d.Line(dotted, TraceOnX);
    Select(ThickPen(White));
    DrawLine(tx[TraceOnX], ty[TraceOnX], tx[end] + 70 * Sx(), OriginY);
    Select(ThinPen(White));
    DrawLine(tx[dotted], OriginY, tx[TraceOnX], ty[TraceOnX]);
    DrawingAxisX(150);
    SketchAxes();
}

void HorizontalTrace() {
    using namespace FigureB;
    SingleOut(21, 13, 26);
    SelectTextColour(BlackText);
    const double x = tx[TraceOnY], y = ty[TraceOnY];
    Pieces(21, Times, Italic, {{x, y, -15, 5, "h'"}, {x, y, 30, 5, "= h"}});
    Pieces(15, Times, Regular, {{x, y, -5, 15, "0"}, {x, y, 58, 15, "0"}});
    Pieces(20, Symbol, Regular, {{x, y, 4, 5, "(S)"}, {x, y, 66, 5, "(S)"}});
    Text1_12Page5();
}

void HorizontalTraceOnTheAxis() {
    using namespace FigureB;
    ProjectionOnAxis(21, 26);
    Pieces(21, Times, Italic, {{tx[TraceOnY], OriginY, 45, 5, "h''"}});
    Pieces(15, Times, Regular, {{tx[TraceOnY], OriginY, 55, 15, "0"}});
}

void HorizontalTraceTakenBack() {
    using namespace FigureB;
    UndoHighlight(21, 26);
    VanishingMarks(ThinPen(Red), ColorBrush(Red));
}

void PointAOnHorizontalTrace() {
    using namespace FigureB;
    Lerp(d, A, TraceOnX, TraceOnY, 0.8);
    tz[A] = OriginY;
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[A], ty[A]}});
    LabelFont(21, Times, Italic);
    LabelAtEntry(A, -25, -5, "A'");
    ReleaseFont();
}

void LinkOfA() {
    using namespace FigureB;
    Select(ThinPen(Green));
    TwoViewLink(A);
    Select(ThinPen(Red));
    Dot(tx[A], tz[A], 3);
    Dot(tx[A], ty[A], 3);
    Labels(21, Italic, {{tx[A], tz[A], -12, -22, "A''"}});
}

void FrontalTrace() {
    using namespace FigureB;
    SingleOut(23, 12, 27);
    SelectTextColour(BlackText);
    const double x = tx[TraceOnZ], y = ty[TraceOnZ];
    Pieces(21, Times, Italic, {{x, y, 0, 5, "f ''"}, {x, y, 45, 5, "= f"}});
    Pieces(15, Times, Regular, {{x, y, 6, 15, "0"}, {x, y, 69, 15, "0"}});
    Pieces(20, Symbol, Regular, {{x, y, 20, 5, "(S)"}, {x, y, 78, 5, "(S)"}});
    Text1_12Page6();
}

void FrontalTraceOnTheAxis() {
    using namespace FigureB;
    ProjectionOnAxis(23, 27);
    Pieces(21, Times, Italic, {{tx[TraceOnZ], OriginY, 69, 5, "= f '"}});
    Pieces(15, Times, Regular, {{tx[TraceOnZ], OriginY, 93, 15, "0"}});
}

void FrontalTraceTakenBack() {
    using namespace FigureB;
    UndoHighlight(23, 27);
    VanishingMarks(ThinPen(DarkBlue), ColorBrush(DarkBlue));
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[A], tz[A]}});
}

void PointBOnFrontalTrace() {
    using namespace FigureB;
    tx[B] = (tx[TraceOnX] + tx[TraceOnZ]) / 2;
    tz[B] = (ty[TraceOnX] + ty[TraceOnZ]) / 2;
    ty[B] = OriginY;
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[B], tz[B]}});
    Labels(21, Italic, {{tx[B], tz[B], -28, -12, "B ''"}});
}

void LinkOfB() {
    using namespace FigureB;
    Select(ThinPen(Green));
    TwoViewLink(B);
    Select(ThinPen(Red));
    Dot(tx[B], tz[B], 3);
    Dot(tx[B], ty[B], 3);
    Labels(21, Italic, {{tx[B], ty[B], -10, 5, "B '"}});
}

// The drawing column cleared, the plane of steps 18 and 19 filled pale
// lavender (its corners in SketchPlane) and drawn with its outline from its
// fourth corner through its points on X and Y to its top, and its traces.
void PlaneAndTraces() {
    using namespace FigureC;
    WhiteRectPx(0, 0, 380 * Sx(), ScreenHeight);
    Select(PaleLavenderBrush);
    Select(ThinPen(White));
    DrawPolygon(SketchPlane, 4);
    Select(ThickPen(DarkBlue));
    d.Line(OmegaCorner, OmegaOnX);
    PathTo({tx[OmegaOnY], ty[OmegaOnY]});
    PathTo({tx[OmegaTop], ty[OmegaTop]});
    d.Line(TraceOnY, TraceOnX);
    PathTo({tx[FTraceEnd], ty[FTraceEnd]});
}

void OmegaInSketch() {
    using namespace FigureC;
    SetFrame();
    Lerp(d, OmegaOnX, SketchO, SketchX, 0.6);
    Lerp(d, OmegaOnY, SketchO, SketchY, 0.45);
    d.Set(OmegaTop, 0.25 * tx[OmegaOnY] + 0.75 * tx[SketchY], 0.25 * ty[OmegaOnY] + 0.75 * ty[SketchY]);
    const double reachZ = FromO(tx[OmegaTop], ty[OmegaTop]);
    ty[OmegaTop] -= 90 * Sy();
    OffsetEntry(OmegaCorner, OmegaOnX, -30, -60);
    Lerp(d, OmegaLetter, OmegaOnX, OmegaTop, 0.3);
    const double reachY = FromO(tx[OmegaOnY], ty[OmegaOnY]);
    d.Set(TraceOnY, OriginX, OriginY + 2 * 1.7 * reachY);
    d.Set(TraceOnX, OriginX + 1.7 * (tx[OmegaOnX] - SketchOriginX), OriginY);
    d.Set(FTraceEnd, tx[TraceOnX] - 1.7 * 30 * Sx(), OriginY + 1.7 * (ty[OmegaCorner] - SketchOriginY));
    d.Set(TraceOnProfileY, OriginX + 2 * 1.7 * reachY, OriginY);
    d.Set(PTraceEnd, OriginX + 2 * 1.7 * reachZ, OriginY - 1.7 * 80 * Sy());
    for (int k = 0; k < 4; ++k) SketchPlane[k] = {Trunc(tx[OmegaOnX + k]), Trunc(ty[OmegaOnX + k])};
    PlaneAndTraces();
    d.Line(TraceOnProfileY, PTraceEnd);
    DrawingAxes();
    SketchAxes();
    d.Dots(ThinPen(Red), ColorBrush(Red), {OmegaOnX, OmegaOnY, TraceOnY, TraceOnX, TraceOnProfileY}, 2);
    SketchLetters();
    DrawingAxisNames(true);
    NumeralLabels(14, {{-2, 5, "1"}, {-3, 5, "2"}}, {OmegaOnX, OmegaOnY});
    NumeralLabels(16, {{-2, 4, "2"}, {-3, 5, "1"}, {-15, -8, "2"}}, {TraceOnProfileY, TraceOnX, TraceOnY});
    PlaneLetterAt(OmegaLetter, "W");
    Text1_12Page7();
}

void OmegaOnTwoViews() {
    using namespace FigureC;
    for (int e : {TraceOnY, TraceOnX, FTraceEnd}) tx[e] += 60 * Sx();
    Lerp(d, TraceOnY, TraceOnX, TraceOnY, 1.3);
    Lerp(d, FTraceEnd, TraceOnX, FTraceEnd, 1.3);
    // The profile trace of step 18 reaches past the cleared column: wipe it
    // along its own line first.
    Select(ThickPen(White));
    d.Line(TraceOnProfileY, PTraceEnd);
    PlaneAndTraces();
    DrawingAxisX(160);
    SketchAxes();
    SelectTextColour(BlackText);
    const double fx = tx[FTraceEnd], fy = ty[FTraceEnd], hx = tx[TraceOnY], hy = ty[TraceOnY];
    Pieces(21, Times, Italic,
           {{fx, fy, -30, -25, "f ''"},
            {fx, fy, 18, -25, "= f"},
            {hx, hy, -25, 5, "h'"},
            {hx, hy, 23, 5, "= h"},
            {hx, OriginY, 25, 5, "h''"},
            {hx, OriginY, 49, 5, "= f '"}});
    Pieces(15, Times, Regular,
           {{fx, fy, -24, -15, "0"},
            {fx, fy, 42, -15, "0"},
            {hx, hy, -15, 15, "0"},
            {hx, hy, 51, 15, "0"},
            {hx, OriginY, 35, 15, "0"},
            {hx, OriginY, 73, 15, "0"}});
    Pieces(20, Symbol, Regular,
           {{fx, fy, -10, -25, "(W)"}, {fx, fy, 51, -25, "(W)"}, {hx, hy, -6, 5, "(W)"}, {hx, hy, 59, 5, "(W)"}});
    DrawingAxisNames(false);
    PlaneLetterAt(OmegaLetter, "W");
}

void PointsOnOmegasTraces() {
    using namespace FigureC;
    d.Set(M, (tx[TraceOnY] + tx[TraceOnX]) / 2, (ty[TraceOnY] + ty[TraceOnX]) / 2);
    tz[M] = OriginY;
    tx[N] = 0.4 * tx[TraceOnX] + 0.6 * tx[FTraceEnd];
    tz[N] = 0.4 * ty[TraceOnX] + 0.6 * ty[FTraceEnd];
    ty[N] = OriginY;
    Select(ThinPen(Green));
    TwoViewLink(M);
    TwoViewLink(N);
    for (int e : {M, N}) {
        Dots(ThinPen(Red), ColorBrush(Red), {{tx[e], ty[e]}, {tx[e], tz[e]}});
    }
    SelectTextColour(BlackText);
    Labels(20, Italic,
           {{tx[M], ty[M], -25, 2, "M '"},
            {tx[M], tz[M], -10, -22, "M ''"},
            {tx[N], ty[N], -5, 5, "N '"},
            {tx[N], tz[N], 5, -20, "N ''"}});
}

// Figure D: eight pairs of traces, each a broken line whose vertex lies on
// one of two axes.
void EightPairsOfTraces() {
    // Up to the page, which stands 10 units further left on tall screens.
    ClearUpToPage(400, -5);
    const double axes[2] = {150 * Sx(), 400 * Sx()};
    Select(ThinPen(Black));
    for (double y : axes) DrawLine(0, y, 380 * Sx(), y);
    struct Broken {
        int axis;
        double x1, dy1, vertex, x2, dy2;
    };
    // clang-format off
    static const Broken Pairs[] = {
        {0, 40, -100, 90, 20, 40},    {0, 80, -50, 170, 100, 110}, {0, 130, -95, 210, 240, 110},
        {0, 190, -100, 250, 310, 100}, {0, 260, -100, 290, 375, 90}, {1, 110, -100, 40, 120, 60},
        {1, 210, -30, 120, 230, 80},  {1, 330, -100, 290, 250, 100},
    };
    // clang-format on
    Select(ThickPen(DarkBlue));
    for (const Broken& b : Pairs) {
        const double y = axes[b.axis];
        Path({{b.x1 * Sx(), y + b.dy1 * Sy()}, {b.vertex * Sx(), y}, {b.x2 * Sx(), y + b.dy2 * Sy()}});
    }
}

// clang-format off
const StepRoutine Steps[] = {
    PlaneByThreePoints, ThreePointsWithoutLinks, LineMThroughAB, ParallelNThroughC, IntersectingLineK, TintedTriangle,
    SigmaInSketchAndThreeViews, SigmaOnTwoViews, HorizontalTrace, HorizontalTraceOnTheAxis, HorizontalTraceTakenBack,
    PointAOnHorizontalTrace, LinkOfA, FrontalTrace, FrontalTraceOnTheAxis, FrontalTraceTakenBack,
    PointBOnFrontalTrace, LinkOfB, OmegaInSketch, OmegaOnTwoViews, PointsOnOmegasTraces, EightPairsOfTraces,
};
// clang-format on

}  // namespace

void Illustration1_12() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
namespace {

const TextLine Page1Lines[] = {
    {425, 10, "Плоскость в пространстве можно определить:"},
    {405, 30, "1) тремя точками, не лежащими на одной прямой;"},
    {405, 50, "2) прямой и не лежащей на ней точкой;"},
    {405, 70, "3) двумя параллельными прямыми;"},
    {405, 90, "4) двумя пересекающимися прямыми;"},
    {405, 110, "5) следами (следы плоскости - это линии её пере-"},
    {425, 130, "сечения с плоскостями проекций)."},
    {425, 150, "На эпюре плоскость  представлена проекциями"},
    {405, 170, "определяющих  её  геометрических элементов."},
};
const TextLine Page2Lines[] = {
    {430, 220, "Вышеназванные  способы  задания плоскостей"},
    {405, 240, "эквивалентны.  От одного набора геометрических"},
    {405, 260, "элементов, определяющих плоскость легко перей-"},
    {405, 280, "ти к другому.  На рисунке"},
};
// The words after the last formula, which follow its ink (PrintFormulas).
const TextLine Page2Tail = {572, 300, "-  одна и та же плоскость."};
const TextLine Page3Lines[] = {
    {430, 340, "Набор геометрических элементов, определяю-"},
    {405, 360, "щих плоскость, не всегда обеспечивает достаточ-"},
    {405, 380, "ную наглядность, так как плоскость простирается"},
    {405, 400, "бесконечно.  Для увеличения  наглядности  часто"},
    {405, 420, "используют  ограниченные  сегменты   плоскости"},
    {405, 440, "(например,  треугольный сегмент). Применяются"},
    {405, 460, "линии  обрыва,  тонирование."},
    {430, 480, "Двух плоскостей проекций достаточно для оп-"},
    {405, 500, "ределения плоскости в пространстве, если извест-"},
    {405, 520, "ны  три  определяющие  плоскость точки."},
};
const TextLine Page4Lines[] = {
    {430, 10, "Следы плоскости - это линии её пересечения c"},
    {405, 30, "плоскостями  проекций."},
    {430, 50, "Чтобы  задать плоскость,  достаточно двух  её"},
    {405, 70, "следов,  т.к.  это две пересекающиеся прямые."},
    {430, 90, "Заметим,  что следы плоскости  пересекаются"},
    {405, 110, "на  координатных  осях.  Эти  точки  называются"},
    {405, 130, "точками  схода  следов."},
    {430, 150, "Ещё  заметим,  что  следы  -  это бесконечные"},
    {405, 170, "прямые.  Невидимые части следов можно исполь-"},
    {405, 190, "зовать для решения задач  так же,  как и видимые"},
    {405, 210, "их  части."},
};
const TextLine Page5Lines[] = {
    {430, 240, "Горизонтальный след лежит в горизонтальной"},
    {405, 260, "плоскости  проекций.  Поэтому  он совпадает со"},
    {405, 280, "своей горизонтальной проекцией."},
    {421, 300, "Его фронтальная проекция совпадает с осью X."},
};
const TextLine Page6Lines[] = {
    {416, 330, "Фронтальный след лежит во фронтальной плос-"},
    {405, 350, "кости проекций.  Поэтому он  совпадает со сво-"},
    {405, 370, "ей фронтальной проекцией.  Его  горизонтальная"},
    {405, 390, "проекция  совпадает  с  осью  X."},
};
const TextLine Page7Lines[] = {
    {430, 420, "Расположение плоскостей в пространстве мо-"},
    {405, 440, "жет быть разнообразным.  Соответственно и сле-"},
    {405, 460, "ды их могут располагаться различным образом."},
};

// The formula pieces of page 2: the plane's letter and brackets in the
// Symbol face, the point and line names in italic.  The first piece of the
// line at y 280 follows the words of that line, two blanks after their ink;
// the first of the line at y 300 stands at the line's start.  Every other
// piece follows the ink of the one before it: a name after the "(" of the
// symbol piece before it, a closing bracket after the name inside it; the
// words after the last bracket follow it a blank after.
struct FormulaPiece {
    double x, y;
    bool banded;
    const char* text;
    int after = -1;  // the piece (of the other table) whose ink it follows
};
// clang-format off
const FormulaPiece Page2Names[] = {
    {638, 280, true, "A, B, C", 0}, {738, 280, true, "m, C", 1}, {428, 300, false, "m | | n", 3},
    {521, 300, false, "m, k", 4},
};
const FormulaPiece Page2Symbols[] = {
    {615, 280, true, "S ("}, {693, 280, true, ") ,  S (", 0}, {776, 280, true, "),", 1},
    {405, 300, false, "S ("}, {478, 300, false, ") ,  S (", 2}, {557, 300, false, ")", 3},
};
// clang-format on
// Design units between the words and the first formula, between a bracket
// and the name inside it, and between the last bracket and the words after.
constexpr double WordsGap = 8, NameGap = 2, TailGap = 5;

double PieceX(const FormulaPiece& p, double shift) {
    return p.x * (double)ScaleX + (p.banded ? BandShift(0, -8, -15, -15, -3) : shift);
}

// Writes the symbol pieces, then the names, each after the ink before it,
// then the words after the formulas.
void PrintFormulas(double shift) {
    const PageFont symbol = {ScaledFontHeight(21), Symbol, Regular}, italic = {ScaledFontHeight(21), Times, Italic};
    const PageFont body = {ScaledFontHeight(20), Times, Regular};
    constexpr int Symbols = sizeof Page2Symbols / sizeof Page2Symbols[0];
    constexpr int Names = sizeof Page2Names / sizeof Page2Names[0];
    double symbolX[Symbols], nameX[Names];
    // The x at which a text's ink begins gap design units after `right`.
    auto After = [](const PageFont& font, const char* text, double right, double gap) {
        return right + gap * (double)ScaleX - TextInk(font, 0, text).left;
    };
    auto InkRight = [](const PageFont& font, double x, const char* text) { return x + TextInk(font, 0, text).right; };
    const TextLine& words = Page2Lines[std::size(Page2Lines) - 1];
    const double wordsRight = InkRight(body, Trunc(words.x * (double)ScaleX + shift), words.text);
    for (int i = 0; i < Symbols; ++i) {
        const FormulaPiece& sign = Page2Symbols[i];
        if (sign.after < 0) {
            symbolX[i] = sign.banded ? After(symbol, sign.text, wordsRight, WordsGap) : PieceX(sign, shift);
            continue;
        }
        const FormulaPiece& name = Page2Names[sign.after];
        const double opening = symbolX[name.after];
        nameX[sign.after] = After(italic, name.text, InkRight(symbol, opening, Page2Symbols[name.after].text), NameGap);
        symbolX[i] = After(symbol, sign.text, InkRight(italic, nameX[sign.after], name.text), NameGap);
    }
    for (int i = 0; i < Symbols; ++i)
        PrintPiece(symbol, symbolX[i], Page2Symbols[i].y * (double)ScaleY, Page2Symbols[i].text);
    for (int k = 0; k < Names; ++k) PrintPiece(italic, nameX[k], Page2Names[k].y * (double)ScaleY, Page2Names[k].text);
    const double closing = InkRight(symbol, symbolX[Symbols - 1], Page2Symbols[Symbols - 1].text);
    PrintPiece(body, After(body, Page2Tail.text, closing, TailGap), Page2Tail.y * (double)ScaleY, Page2Tail.text);
}

// Every page's body in one height, 10 units left on very tall screens (whole
// pixels).
constexpr HeightRule Body = FixedHeight(20);
constexpr ShiftRule Shift = WholeShift(0, 0, 0, 0, -10);

const PageDescription Page1 = {.height = Body, .colour = BlackText, .lines = Page1Lines, .shift = Shift};
MORLIN_PAGE("1.12", Page1);
// The formulas and the words after them follow the lines (PrintFormulas).
const PageDescription Page2 = {.height = Body, .colour = BlackText, .lines = Page2Lines, .shift = Shift};
MORLIN_PAGE("1.12", Page2);
const PageDescription Page3 = {.height = Body, .colour = BlackText, .lines = Page3Lines, .shift = Shift};
MORLIN_PAGE("1.12", Page3);
const PageDescription Page4 = {.height = Body, .colour = BlackText, .lines = Page4Lines, .shift = Shift};
MORLIN_PAGE("1.12", Page4);
const PageDescription Page5 = {.height = Body, .colour = BlackText, .lines = Page5Lines, .shift = Shift};
MORLIN_PAGE("1.12", Page5);
const PageDescription Page6 = {.height = Body, .colour = BlackText, .lines = Page6Lines, .shift = Shift};
MORLIN_PAGE("1.12", Page6);
const PageDescription Page7 = {.height = Body, .colour = BlackText, .lines = Page7Lines, .shift = Shift};
MORLIN_PAGE("1.12", Page7);

}  // namespace

void Text1_12Page1() { PrintPage(Page1); }
void Text1_12Page2() {
    if (!PrintPage(Page2)) return;
    PrintFormulas(Page2.shift.Pixels());
}
void Text1_12Page3() { PrintPage(Page3); }
void Text1_12Page4() { PrintPage(Page4); }
void Text1_12Page5() { PrintPage(Page5); }
void Text1_12Page6() { PrintPage(Page6); }
void Text1_12Page7() { PrintPage(Page7); }
