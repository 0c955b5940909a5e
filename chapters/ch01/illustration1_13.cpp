// Illustration 1.13, planes in particular positions.
//
// Each plane is shown first in a small spatial sketch of the coordinate axes
// beside a three-view drawing of its traces, then on the two-view drawing
// with its named traces:
//   steps 0-4    the horizontally projecting plane Σ ⊥ П1;
//   steps 5-8    the frontally projecting plane Ω ⊥ П2;
//   steps 9-16   the profile-projecting plane Θ ⊥ П3 and a test of a plane ABC;
//   steps 17-21  the level planes Λ ∥ П1, Γ ∥ П2 and Φ ∥ П3.
//
// The illustration's own point table holds device values.  Sketch points
// keep their x in X and their y in Y; points of two-view figures keep the y
// of the horizontal projection in Y and that of the frontal projection in Z.
// The sketch
// origin is (SketchOriginX, SketchOriginY), the drawing origin (OriginX,
// OriginY).
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "chapters/ch01/ch01.h"
#include "chapters/ch01/ch01_part2.h"
#include "chapters/ch01/frame.h"
#include "kit/kit.h"
#include "kit/drawing.h"

namespace {

// The ends of the sketch's Y and Z axes (its origin and the end of its X
// axis are the chapter frame's SketchEntry).
enum : int { SketchY = 2, SketchZ };

// The point table, plane by plane.  Each plane's sketch tints it through
// four corners and continues its traces past them in dotted runs; its
// drawing shows its traces through their ends and their points on the axes.
// Σ ⊥ П1 (steps 0-3): its sketch from its points on X and Y up to its top,
// its traces h' (to the Y axis), f'' and the profile trace, the corner and
// dot of the right-angle sign, and three points on it (step 2).
namespace SigmaScene {
// clang-format off
enum : int { SigmaOnX = 11, SigmaOnY, SigmaTopY, SigmaTopX, BeyondXFromY, BeyondYFromX, BelowX, BelowY,
             HTraceEnd = 21, TraceOnX, FTraceTop, TraceOnProfileY, PTraceTop, SignCorner = 30, SignDot,
             FirstOnSigma = 40, SecondOnSigma, ThirdOnSigma };
// clang-format on
}  // namespace SigmaScene
// The plane ABC of steps 4 and 8 (one of its views a line).
namespace TriangleScene {
enum : int { A = 11, B, C };
}
// Ω ⊥ П2 (steps 5-7): its sketch from its points on Z and X back along Y,
// its traces (h' below the axis, f'' to the Z axis, the profile trace), and
// the ends of the circle's diameter on f''.
namespace OmegaScene {
// clang-format off
enum : int { OmegaOnZ = 11, OmegaOnX, OmegaFarX, OmegaFarZ, BeyondZFromX, BeyondXFromZ, BeyondZAlongY, BeyondXAlongY,
             HTraceEnd = 21, TraceOnX, TraceOnZ, PTraceEnd, DiameterLeft = 31, DiameterRight };
// clang-format on
}  // namespace OmegaScene
// Θ ⊥ П3 (steps 9-12): its sketch from its points on Z and Y along X, its
// traces (f'' to the Z axis, the profile trace to the folded Y axis, h' to
// the Y axis), and the points A and B on it.
namespace ThetaScene {
// clang-format off
enum : int { ThetaOnZ = 11, ThetaOnY, ThetaFarY, ThetaFarZ, BeyondYFromZ, BeyondZFromY, BesideZ, BesideY,
             FTraceEnd = 21, TraceOnZ, TraceOnProfileY, HTraceEnd, TraceOnY, A, B };
// clang-format on
}  // namespace ThetaScene
// The plane ABC tested against Θ (steps 13-16).
namespace TestScene {
enum : int { A = 21, B, C };
}
// Λ ∥ П1 (steps 17 and 18): its sketch at the height of its point on Z, and
// its frontal trace.
namespace LambdaScene {
enum : int { LambdaFarX = 11, LambdaOnZ, LambdaFarZ, LambdaCorner, BeyondZ, BesideZ, FTraceLeft = 21, FTraceRight };
}
// Γ ∥ П2 (steps 19 and 20): its sketch at the depth of its point on Y, its
// horizontal trace and its profile trace.
namespace GammaScene {
// clang-format off
enum : int { GammaOnY = 11, GammaFarX, GammaTopX, GammaTopY, BesideY, BelowY, HTraceRight = 21, HTraceLeft,
             TraceOnProfileY, PTraceTop };
// clang-format on
}  // namespace GammaScene
// Φ ∥ П3 (step 21): its sketch through its point on X, and its two traces,
// one line across the axis.
namespace PhiScene {
enum : int { PhiOnX = 11, PhiNearY, PhiTopY, PhiTopX, BelowX, BeyondXAlongY, TracesTop = 21, TracesBottom };
}

// The table the scenes share the entries of (their sketch's axes), room for
// the largest scene, and its two views: the plan (X, Y) and the front view
// (X, Z).
constexpr int TableRoom = SigmaScene::ThirdOnSigma + 1;
CheckedArray<double, TableRoom> X{}, Y{}, Z{};
const Drawing d(DevicePixels, X, Y);
const Drawing front(DevicePixels, X, Z);

// Entry i := entry `from` plus a design offset.
void OffsetEntry(int i, int from, double dx, double dy) { d.Set(i, MovedBy(d.Stored(from), dx, dy)); }

// The distance of Σ's point on the sketch's Y axis from its origin, which
// sets how far the traces of Σ reach on the drawing.
double SketchReach;
// The slope of Ω's horizontal trace (step 6), on which step 7 puts the
// plan of the circle's diameter.
double OmegaTraceSlope;
// The x of N, where the frontal of ABC meets the frontal trace (step 13),
// linked and marked by steps 15 and 16.
double PointNX;
// The x correction of the subscript of П, set before the plane's relation
// is named.
double SubscriptShift;

void HollowMark(double x, double y) {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Dot(x, y, 3);
}

// ---------------------------------------------------------- the frame
void SetFrame() {
    SketchOriginX = 310 * Sx();
    SketchOriginY = 100 * Sy();
    d.Set(SketchO, SketchOriginX, SketchOriginY);
    OffsetEntry(SketchX, SketchO, -80, 0);
    OffsetEntry(SketchY, SketchO, 48, 48);
    OffsetEntry(SketchZ, SketchO, 0, -80);
    OriginX = 180 * Sx();
    OriginY = 340 * Sy();
}

void ClearColumn() { WhiteRectPx(0, 0, 385 * Sx(), ScreenHeight); }

void SketchAxes() {
    Select(ThinPen(Black));
    d.Line(SketchO, SketchX);
    d.Line(SketchO, SketchY);
    d.Line(SketchO, SketchZ);
}
void SketchLetters(bool yBeside = false) {
    SelectTextColour(BlackText);
    LabelFont(14, Times, Regular);
    LabelAtEntry(d, SketchX, -12, -5, "X");
    if (yBeside) {
        LabelAtEntry(d, SketchY, 3, 3, "Y");
    } else {
        LabelAtEntry(d, SketchY, -3, 4, "Y");
    }
    LabelAtEntry(d, SketchZ, 4, 2, "Z");
    ReleaseFont();
}

void DrawingLetters(bool all) {
    SelectTextColour(BlackText);
    DrawingAxisNames(all);
}

// ------------------------------------------------------ the sketch of a plane
struct Sketch {
    int quad[4];       // the corners of the tinted plane, in order
    int edges[4];      // the trace edges as one polyline (-1 ends it)
    int dotted[4][2];  // dotted continuations (pairs of entries)
    int dottedCount;
};

void FillQuad(const Sketch& s) {
    POINT plane[4];
    for (int k = 0; k < 4; ++k) plane[k] = {Trunc(X[s.quad[k]]), Trunc(Y[s.quad[k]])};
    Select(PaleLavenderBrush);
    Select(ThinPen(White));
    DrawPolygon(plane, 4);
}
void SketchEdges(const Sketch& s) {
    Select(ThickPen(DarkBlue));
    d.Line(s.edges[0], s.edges[1]);
    for (int k = 2; k < 4 && s.edges[k] >= 0; ++k) {
        PathTo({X[s.edges[k]], Y[s.edges[k]]});
    }
}
void Dotted(const Sketch& s) {
    Select(DottedPen(Blue));
    for (int k = 0; k < s.dottedCount; ++k) d.Line(s.dotted[k][0], s.dotted[k][1]);
}
void DrawSketch(const Sketch& s) {
    FillQuad(s);
    SketchEdges(s);
    Dotted(s);
    SketchAxes();
}

namespace SigmaTable {
using namespace SigmaScene;
const Sketch Table = {{SigmaOnX, SigmaOnY, SigmaTopY, SigmaTopX},
                      {SigmaTopX, SigmaOnX, SigmaOnY, SigmaTopY},
                      {{BeyondXFromY, SigmaOnX}, {SigmaOnX, BelowX}, {BeyondYFromX, SigmaOnY}, {SigmaOnY, BelowY}},
                      4};
}  // namespace SigmaTable
namespace OmegaTable {
using namespace OmegaScene;
const Sketch Table = {
    {OmegaOnZ, OmegaOnX, OmegaFarX, OmegaFarZ},
    {OmegaFarZ, OmegaOnZ, OmegaOnX, OmegaFarX},
    {{OmegaOnZ, BeyondZFromX}, {OmegaOnX, BeyondXFromZ}, {OmegaOnZ, BeyondZAlongY}, {OmegaOnX, BeyondXAlongY}},
    4};
}  // namespace OmegaTable
namespace ThetaTable {
using namespace ThetaScene;
const Sketch Table = {{ThetaFarZ, ThetaOnZ, ThetaOnY, ThetaFarY},
                      {ThetaFarZ, ThetaOnZ, ThetaOnY, ThetaFarY},
                      {{ThetaOnZ, BesideZ}, {ThetaOnY, BesideY}, {ThetaOnZ, BeyondZFromY}, {ThetaOnY, BeyondYFromZ}},
                      4};
}  // namespace ThetaTable
namespace LambdaTable {
using namespace LambdaScene;
const Sketch Table = {{LambdaFarX, LambdaOnZ, LambdaFarZ, LambdaCorner},
                      {LambdaFarX, LambdaOnZ, LambdaFarZ, -1},
                      {{LambdaOnZ, BeyondZ}, {LambdaOnZ, BesideZ}},
                      2};
}  // namespace LambdaTable
namespace GammaTable {
using namespace GammaScene;
const Sketch Table = {{GammaOnY, GammaFarX, GammaTopX, GammaTopY},
                      {GammaTopY, GammaOnY, GammaFarX, -1},
                      {{GammaOnY, BesideY}, {GammaOnY, BelowY}},
                      2};
}  // namespace GammaTable
namespace PhiTable {
using namespace PhiScene;
const Sketch Table = {{PhiOnX, PhiNearY, PhiTopY, PhiTopX},
                      {PhiTopX, PhiOnX, PhiNearY, -1},
                      {{PhiOnX, BelowX}, {PhiOnX, BeyondXAlongY}},
                      2};
}  // namespace PhiTable
const Sketch& SigmaSketch = SigmaTable::Table;
const Sketch& OmegaSketch = OmegaTable::Table;
const Sketch& ThetaSketch = ThetaTable::Table;
const Sketch& LambdaSketch = LambdaTable::Table;
const Sketch& GammaSketch = GammaTable::Table;
const Sketch& PhiSketch = PhiTable::Table;

// The correction of the subscript of П on very tall screens.
void SetSubscriptShift(double tall) { SubscriptShift = (ScaleY > 1.65 ? tall : 2) * Sx(); }

// A relation such as "S ^ P" in the Symbol face with the subscript of П.
void Relation(double h, int e, double dx, double dy, const char* text) {
    LabelFont(h, Symbol, Regular);
    LabelAtEntry(d, e, dx, dy, text);
    ReleaseFont();
}
// A text of a given height (design units) at a point.
struct SizedText {
    double height;
    Pt at;
    const char* text;
};
// The relation (at an offset from entry e) followed by the subscript of its
// П (Times) at a device point, moved right only as far as it takes to clear
// the ink of the Π by a design unit (the signs of the Symbol face in use
// can be wider than those the fixed offsets were set for), and kept within
// three units of it where the offsets, which follow ScaleX, run away from
// the text, which follows the smaller scale, on windows wider than 4:3.
void IndexedRelation(int e, SizedText relation, SizedText subscript) {
    const double h = relation.height;
    Relation(h, e, relation.at.x, relation.at.y, relation.text);
    const double clear =
        TextInk({Trunc(h * Sy()), Symbol, Regular}, Trunc(X[e] + relation.at.x * Sx()), relation.text).right + 1 * Sx();
    const PageFont sub = {Trunc(subscript.height * Sy()), Times, Regular};
    const InkSpan ink = TextInk(sub, 0, subscript.text);
    const double reach = clear + (ink.right - ink.left) + 3 * std::min(Sx(), Sy());
    PrintPiece(sub, FitPieceInto(sub, subscript.text, subscript.at.x, clear, reach), subscript.at.y, subscript.text);
}
void SmallLabel(double h, int e, double dx, double dy, const char* text) {
    LabelFont(h, Times, Regular);
    LabelAtEntry(d, e, dx, dy, text);
    ReleaseFont();
}
void SmallPx(double x, double y, const char* text) {
    LabelFont(14, Times, Regular);
    TextAt(Trunc(x), Trunc(y), text);
    ReleaseFont();
}

// A trace name: italic base, upright "0", the plane in the Symbol face.
void TraceName(int e, Pt baseOffset, const char* base, Pt zeroOffset, Pt planeOffset, const char* plane) {
    LabelFont(20, Times, Italic);
    LabelAtEntry(d, e, baseOffset.x, baseOffset.y, base);
    ReleaseFont();
    SmallLabel(14, e, zeroOffset.x, zeroOffset.y, "0");
    Relation(19, e, planeOffset.x, planeOffset.y, plane);
}

// ----------------------------------------------------------------- Σ
void ComputeSigma(double f, double shift) {
    using namespace SigmaScene;
    Lerp(d, SigmaOnX, SketchO, SketchX, 0.6);
    Lerp(d, SigmaOnY, SketchO, SketchY, 0.6);
    OffsetEntry(SigmaTopY, SigmaOnY, 0, -80);
    OffsetEntry(SigmaTopX, SigmaOnX, 0, -80);
    Lerp(d, BeyondXFromY, SigmaOnX, SigmaOnY, -0.25);
    Lerp(d, BeyondYFromX, SigmaOnY, SigmaOnX, -0.25);
    OffsetEntry(BelowX, SigmaOnX, 0, 20);
    OffsetEntry(BelowY, SigmaOnY, 0, 20);
    SketchReach = std::hypot(X[SigmaOnY] - SketchOriginX, Y[SigmaOnY] - SketchOriginY);
    d.Set(HTraceEnd, OriginX + shift * Sx(), OriginY + 1.8 * f * SketchReach);
    d.Set(TraceOnX, OriginX + f * (X[SigmaOnX] - SketchOriginX) + shift * Sx(), OriginY);
    d.Set(FTraceTop, X[TraceOnX], OriginY - 150 * Sy());
}

void SigmaRelation(double subDx) {
    using namespace SigmaScene;
    IndexedRelation(SigmaOnX, {19, {-62, -50}, "S ^ P"},
                    {13, {X[SigmaOnX] + subDx * Sx(), Y[SigmaOnX] - 40 * Sy()}, "1"});
}

void SigmaRightAngle() {
    using namespace SigmaScene;
    RightAngleSign({{X[SignCorner], OriginY},
                    {X[SignCorner], Y[SignCorner]},
                    {X[TraceOnX], Y[SignCorner]},
                    {X[SignDot], Y[SignDot]}},
                   Sy(2));
}

void SigmaTraceNames() {
    using namespace SigmaScene;
    TraceName(HTraceEnd, {-5, 5}, "h'", {5, 15}, {13, 5}, "(S)");
    TraceName(FTraceTop, {-50, 5}, "f ''", {-41, 15}, {-30, 5}, "(S)");
}

void SigmaInSketch() {
    using namespace SigmaScene;
    SetCaption("   1.13  Плоскости частного положения");
    SetFrame();
    ComputeSigma(1.75, 0);
    d.Set(TraceOnProfileY, OriginX + 2 * 1.75 * SketchReach, OriginY);
    d.Set(PTraceTop, X[TraceOnProfileY], Y[FTraceTop]);
    Sketch s = SigmaSketch;
    FillQuad(s);
    SketchEdges(s);
    Dotted(s);
    SketchAxes();
    Select(ThickPen(DarkBlue));
    d.Path({HTraceEnd, TraceOnX, FTraceTop});
    d.Line(TraceOnProfileY, PTraceTop);
    DrawingAxes();
    d.Dots(ThinPen(Red), ColorBrush(Red), {SigmaOnX, SigmaOnY, HTraceEnd, TraceOnX, TraceOnProfileY}, 2);
    SelectTextColour(BlackText);
    SketchLetters();
    DrawingLetters(true);
    SmallLabel(14, SigmaOnX, -9, -18, "1");
    SmallLabel(14, SigmaOnY, 5, -14, "2");
    SmallLabel(16, HTraceEnd, -15, -5, "2");
    SmallLabel(16, TraceOnX, -12, -21, "1");
    SmallLabel(16, TraceOnProfileY, -12, -18, "2");
    SigmaRelation(-19);
    Text1_13Page1();
}

void SigmaOnTwoViews() {
    using namespace SigmaScene;
    ComputeSigma(2.2, 50);
    d.Set(SignCorner, X[TraceOnX] - 12 * Sx(), OriginY - 12 * Sy());
    d.Set(SignDot, X[TraceOnX] - 6 * Sx(), OriginY - 6 * Sy());
    const double leaderX = 0.6 * X[HTraceEnd] + 0.4 * X[TraceOnX];
    const double leaderY = 0.6 * Y[HTraceEnd] + 0.4 * Y[TraceOnX];
    ClearColumn();
    DrawSketch(SigmaSketch);
    Select(ThickPen(DarkBlue));
    d.Path({HTraceEnd, TraceOnX, FTraceTop});
    SketchAxes();
    ProjectionAxis(380 * Sx());
    SigmaRightAngle();
    Path({{leaderX, leaderY}, {leaderX - 50 * Sx(), leaderY + 40 * Sy()}, {leaderX - 70 * Sx(), leaderY + 40 * Sy()}});
    SketchLetters();
    DrawingLetters(false);
    SigmaRelation(-19);
    SigmaTraceNames();
    Labels(20, Italic, {{leaderX, leaderY, -56, 20, "'"}});
    Labels(19, Symbol, Regular, {{leaderX, leaderY, -67, 20, "S"}});
    Text1_13Page2();
}

void PointsOnSigma() {
    using namespace SigmaScene;
    const double traceSlope = (Y[HTraceEnd] - Y[TraceOnX]) / (X[HTraceEnd] - X[TraceOnX]);
    const double dx[3] = {20, 40, 60}, f[3] = {-60, -40, -70};
    for (int k = 0; k < 3; ++k) {
        X[FirstOnSigma + k] = X[TraceOnX] + dx[k] * Sx();
        Z[FirstOnSigma + k] = OriginY + f[k] * Sy();
        Y[FirstOnSigma + k] = Y[TraceOnX] + (X[FirstOnSigma + k] - X[TraceOnX]) * traceSlope;
    }
    Select(ThinPen(Green));
    TwoViewLink(front, d, FirstOnSigma);
    TwoViewLink(front, d, ThirdOnSigma);
    Path(ThickPen(Red), {{X[FirstOnSigma], Z[FirstOnSigma]},
                         {X[SecondOnSigma], Z[SecondOnSigma]},
                         {X[ThirdOnSigma], Z[ThirdOnSigma]},
                         {X[FirstOnSigma], Z[FirstOnSigma]}});
    DrawLine(X[FirstOnSigma], Y[FirstOnSigma], X[ThirdOnSigma], Y[ThirdOnSigma]);
}

void SigmaHatched() {
    using namespace SigmaScene;
    X[HTraceEnd] += 50 * Sx();
    const double traceSlope = (Y[HTraceEnd] - Y[TraceOnX]) / (X[HTraceEnd] - X[TraceOnX]);
    ClearColumn();
    FillQuad(SigmaSketch);
    Select(PaleLavenderBrush);
    Select(ThinPen(White));
    DrawRectangle(Trunc(X[HTraceEnd]), Trunc(OriginY), Trunc(X[TraceOnX]), Trunc(Y[FTraceTop]));
    SketchEdges(SigmaSketch);
    Select(ThickPen(DarkBlue));
    d.Path({HTraceEnd, TraceOnX, FTraceTop});
    for (double x = X[TraceOnX] + 11 * Sx(); x < X[HTraceEnd] - 12 * Sx(); x += 12 * Sx()) {
        const double onTrace = Y[TraceOnX] + (x - X[TraceOnX]) * traceSlope;
        Select(ThinPen(DarkBlue));
        DrawLine(x, Y[FTraceTop], x, OriginY);
        Dots(ThinPen(Red), ColorBrush(Red), {{x, OriginY}, {x, onTrace}}, 2);
    }
    Dotted(SigmaSketch);
    SketchAxes();
    ProjectionAxis(380 * Sx());
    SigmaRightAngle();
    SketchLetters();
    DrawingLetters(false);
    SigmaRelation(-20);
    SigmaTraceNames();
    Text1_13Page3();
}

// The triangle ABC with both projections; filled is the view
// drawn as a tinted triangle, the other view is the segment A-C.
struct TriangleLabels {
    PointLabel h[3], f[3];
};
void DrawTriangleABC(bool frontalFilled, const TriangleLabels& labels) {
    using namespace TriangleScene;
    ClearColumn();
    ProjectionAxis(380 * Sx());
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    POINT corners[3];
    for (int k = 0; k < 3; ++k) {
        corners[k] = {Trunc(X[A + k]), Trunc(frontalFilled ? Z[A + k] : Y[A + k])};
    }
    DrawPolygon(corners, 3);
    if (frontalFilled) {
        DrawLine(X[A], Y[A], X[C], Y[C]);
    } else {
        DrawLine(X[A], Z[A], X[C], Z[C]);
    }
    for (int k = 0; k < 3; ++k) {
        HollowMark(X[A + k], Y[A + k]);
        HollowMark(X[A + k], Z[A + k]);
    }
    SelectTextColour(BlackText);
    LabelFont(20, Times, Italic);
    for (int k = 0; k < 3; ++k) {
        if (labels.h[k].text) LabelAtEntry(d, A + k, labels.h[k].dx, labels.h[k].dy, labels.h[k].text);
        if (labels.f[k].text) LabelAtEntry(front, A + k, labels.f[k].dx, labels.f[k].dy, labels.f[k].text);
    }
    ReleaseFont();
}

void SetABC(const double x[3], const double h[3], const double f[3]) {
    using namespace TriangleScene;
    for (int k = 0; k < 3; ++k) {
        X[A + k] = x[k] * Sx();
        Y[A + k] = OriginY + h[k] * Sy();
        Z[A + k] = OriginY + f[k] * Sy();
    }
}

void TriangleInSigma() {
    using namespace TriangleScene;
    const double x[3] = {70, 180, 250}, h[3] = {90, 140, 0}, f[3] = {-100, -170, -50};
    SetABC(x, h, f);
    const double abSlope = (Y[B] - Y[A]) / (X[B] - X[A]);
    PointAtX(d, C, A, abSlope, X[C]);
    const TriangleLabels labels = {{{-6, 6, "A'"}, {-7, 7, "B '"}, {-5, 6, "C '"}},
                                   {{-5, 5, "A''"}, {-5, -23, "B ''"}, {-5, 5, "C ''"}}};
    DrawTriangleABC(true, labels);
}

// ----------------------------------------------------------------- Ω
void OmegaLabels(bool leader) {
    using namespace OmegaScene;
    SketchLetters();
    DrawingLetters(!leader);
    SetSubscriptShift(5);
    Relation(21, OmegaOnZ, 20, 35, "W");
    IndexedRelation(OmegaOnZ, {21, {-100, -30}, "W ^ P"},
                    {14, {X[OmegaOnZ] - 55 * Sx() + SubscriptShift, Y[OmegaOnZ] - 20 * Sy()}, "2"});
}

void OmegaInSketch() {
    using namespace OmegaScene;
    d.Set(OmegaOnZ, SketchOriginX, 0.45 * SketchOriginY + 0.55 * Y[SketchZ]);
    Lerp(d, OmegaOnX, SketchO, SketchX, 0.7);
    OffsetEntry(OmegaFarX, OmegaOnX, 55, 55);
    OffsetEntry(OmegaFarZ, OmegaOnZ, 55, 55);
    Lerp(d, BeyondZFromX, OmegaOnZ, OmegaOnX, -0.35);
    Lerp(d, BeyondXFromZ, OmegaOnX, OmegaOnZ, -0.35);
    Lerp(d, BeyondZAlongY, OmegaOnZ, OmegaFarZ, -0.35);
    Lerp(d, BeyondXAlongY, OmegaOnX, OmegaFarX, -0.35);
    d.Set(HTraceEnd, OriginX + 2 * (X[OmegaOnX] - SketchOriginX) - 10 * Sx(), OriginY + 150 * Sy());
    d.Set(TraceOnX, X[HTraceEnd], OriginY);
    d.Set(TraceOnZ, OriginX, OriginY + 2 * (Y[OmegaOnZ] - SketchOriginY));
    d.Set(PTraceEnd, OriginX + 150 * Sx(), Y[TraceOnZ]);
    ClearScreen();
    DrawSketch(OmegaSketch);
    Select(ThickPen(DarkBlue));
    d.Path({HTraceEnd, TraceOnX, TraceOnZ, PTraceEnd});
    DrawingAxes();
    Dots(ThinPen(Red), ColorBrush(Red),
         {{X[OmegaOnZ], Y[OmegaOnZ]},
          {X[OmegaOnX], Y[OmegaOnX]},
          {X[TraceOnZ], Y[TraceOnZ]},
          {X[TraceOnX], Y[TraceOnX] + Sy()}},
         2);
    OmegaLabels(false);
    SmallLabel(14, OmegaOnZ, -15, -7, "2");
    SmallLabel(14, OmegaOnX, -2, -17, "1");
    SmallLabel(14, TraceOnZ, 5, 2, "2");
    SmallLabel(14, TraceOnX, 5, 4, "1");
    Text1_13Page4();
}

void OmegaOnTwoViews() {
    using namespace OmegaScene;
    OffsetEntry(HTraceEnd, HTraceEnd, 50, 20);
    OffsetEntry(TraceOnX, TraceOnX, 50, 0);
    OffsetEntry(TraceOnZ, TraceOnZ, 100, -35);
    const double leaderX = (X[TraceOnX] + X[TraceOnZ]) / 2;
    const double leaderY = (Y[TraceOnX] + Y[TraceOnZ]) / 2;
    OmegaTraceSlope = (Y[TraceOnZ] - Y[TraceOnX]) / (X[TraceOnZ] - X[TraceOnX]);
    ClearColumn();
    DrawSketch(OmegaSketch);
    Select(ThickPen(DarkBlue));
    d.Path({HTraceEnd, TraceOnX, TraceOnZ});
    SketchAxes();
    ProjectionAxis(380 * Sx());
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    Path({{X[HTraceEnd] - 12 * Sx(), OriginY},
          {X[HTraceEnd] - 12 * Sx(), OriginY + 12 * Sy()},
          {X[HTraceEnd], OriginY + 12 * Sy()}});
    Dot(X[HTraceEnd] - 6 * Sx(), OriginY + 6 * Sy(), 2);
    Path({{leaderX, leaderY}, {leaderX - 50 * Sx(), leaderY - 30 * Sy()}, {leaderX - 70 * Sx(), leaderY - 30 * Sy()}});
    OmegaLabels(true);
    Labels(21, Symbol, Regular, {{leaderX, leaderY, -67, -50, "W"}});
    Labels(20, Italic, {{leaderX, leaderY, -53, -50, "''"}});
    TraceName(HTraceEnd, {-5, 5}, "h'", {5, 15}, {13, 5}, "(W)");
    TraceName(TraceOnZ, {-80, 5}, "f ''", {-71, 15}, {-60, 5}, "(W)");
}

void CircleInOmega() {
    using namespace OmegaScene;
    const double circleX = X[TraceOnX] + 50 * Sx();
    const double circleY = OriginY + 100 * Sy();
    const double radius = 30 * Sy();
    for (int k = 0; k < 2; ++k) {
        X[DiameterLeft + k] = circleX + (k == 0 ? -radius : radius);
        Z[DiameterLeft + k] = Y[TraceOnX] + (X[DiameterLeft + k] - X[TraceOnX]) * OmegaTraceSlope;
    }
    Select(PaleLavenderBrush);
    Select(ThinPen(White));
    DrawRectangle(Trunc(X[TraceOnX]), Trunc(OriginY), Trunc(X[TraceOnZ]), Trunc(Y[HTraceEnd]));
    // The tint starts on the horizontal trace and would cover it: draw the
    // trace again over its edge.
    Select(ThickPen(DarkBlue));
    d.Line(HTraceEnd, TraceOnX);
    Select(ThinPen(Green));
    DrawLine(X[DiameterLeft], circleY, X[DiameterLeft], Z[DiameterLeft]);
    DrawLine(X[DiameterRight], circleY, X[DiameterRight], Z[DiameterRight]);
    ProjectionAxis(380 * Sx());
    Select(ThickPen(Red));
    Select(ColorBrush(White));
    DrawCircle(circleX, circleY, radius);
    DrawLine(X[DiameterLeft], Z[DiameterLeft], X[DiameterRight], Z[DiameterRight]);
    Text1_13Page5();
}

void TriangleInOmega() {
    using namespace TriangleScene;
    const double x[3] = {70, 180, 250}, h[3] = {100, 170, 50}, f[3] = {-90, -140, 0};
    SetABC(x, h, f);
    const double abSlope = (Z[B] - Z[A]) / (X[B] - X[A]);
    Z[C] = Z[A] + (X[C] - X[A]) * abSlope;
    const TriangleLabels labels = {{{-10, 3, "A'"}, {-7, 7, "B '"}, {7, -5, "C '"}},
                                   {{-5, 5, "A''"}, {-5, -23, "B ''"}, {-5, 5, "C ''"}}};
    DrawTriangleABC(false, labels);
    Text1_13Page6();
}

// ----------------------------------------------------------------- Θ
void ThetaLabels(bool all) {
    using namespace ThetaScene;
    SketchLetters(true);
    DrawingLetters(all);
    Relation(21, ThetaOnZ, -40, 10, "Q");
    SetSubscriptShift(4);
    IndexedRelation(ThetaOnZ, {21, {-120, -40}, "Q ^ P"},
                    {14, {X[ThetaOnZ] - 75 * Sx() + SubscriptShift, Y[ThetaOnZ] - 30 * Sy()}, "3"});
}

void ThetaInSketch() {
    using namespace ThetaScene;
    d.Set(ThetaOnZ, SketchOriginX, 0.45 * SketchOriginY + 0.55 * Y[SketchZ]);
    OffsetEntry(ThetaFarZ, ThetaOnZ, -90, 0);
    OffsetEntry(ThetaOnY, SketchO, 35, 35);
    OffsetEntry(ThetaFarY, ThetaOnY, -90, 0);
    Lerp(d, BeyondYFromZ, ThetaOnY, ThetaOnZ, -0.3);
    Lerp(d, BeyondZFromY, ThetaOnZ, ThetaOnY, -0.3);
    OffsetEntry(BesideZ, ThetaOnZ, 20, 0);
    OffsetEntry(BesideY, ThetaOnY, 20, 0);
    const double f = 1.4;
    d.Set(FTraceEnd, OriginX - 140 * Sx(), OriginY + f * (Y[ThetaOnZ] - SketchOriginY));
    d.Set(TraceOnZ, OriginX, Y[FTraceEnd]);
    d.Set(TraceOnProfileY, OriginX + 2 * 1.41 * f * (X[ThetaOnY] - SketchOriginX), OriginY);
    d.Set(HTraceEnd, X[FTraceEnd], OriginY + (X[TraceOnProfileY] - OriginX) * Sy() / Sx() - 15 * Sy());
    d.Set(TraceOnY, OriginX, Y[HTraceEnd]);
    ClearScreen();
    DrawSketch(ThetaSketch);
    Select(ThickPen(DarkBlue));
    d.Path({FTraceEnd, TraceOnZ, TraceOnProfileY});
    d.Line(HTraceEnd, TraceOnY);
    DrawingAxes();
    d.Dots(ThinPen(Red), ColorBrush(Red), {ThetaOnZ, ThetaOnY, TraceOnZ, TraceOnProfileY, TraceOnY}, 2);
    ThetaLabels(true);
    SmallLabel(14, ThetaOnY, 4, -17, "1");
    SmallLabel(14, ThetaOnZ, 10, 3, "2");
    SmallLabel(14, TraceOnZ, -10, -17, "2");
    SmallLabel(14, TraceOnProfileY, -2, 4, "1");
    SmallLabel(14, TraceOnY, 5, -6, "1");
    Text1_13Page7();
}

void ThetaOnTwoViews() {
    using namespace ThetaScene;
    OffsetEntry(FTraceEnd, FTraceEnd, 20, 0);
    OffsetEntry(HTraceEnd, HTraceEnd, 20, 0);
    OffsetEntry(TraceOnZ, TraceOnZ, 150, 0);
    OffsetEntry(TraceOnY, TraceOnY, 150, 0);
    ClearColumn();
    DrawSketch(ThetaSketch);
    Select(ThickPen(DarkBlue));
    d.Line(FTraceEnd, TraceOnZ);
    d.Line(HTraceEnd, TraceOnY);
    SketchAxes();
    ProjectionAxis(380 * Sx());
    ThetaLabels(false);
    TraceName(HTraceEnd, {5, 5}, "h'", {15, 15}, {23, 5}, "(Q)");
    TraceName(FTraceEnd, {10, -25}, "f ''", {19, -15}, {30, -25}, "(Q)");
    Labels(20, Italic, {{X[FTraceEnd], OriginY, 10, 5, "f '"}, {X[FTraceEnd], OriginY, 56, 5, "= h''"}});
    Labels(14, Regular, {{X[FTraceEnd], OriginY, 18, 15, "0"}, {X[FTraceEnd], OriginY, 83, 15, "0"}});
    Labels(19, Symbol, Regular, {{X[FTraceEnd], OriginY, 28, 5, "(Q)"}, {X[FTraceEnd], OriginY, 93, 5, "(Q)"}});
    Text1_13Page8();
}

// A point of Θ with its linking line and hollow marks.
void ThetaPoint(int e, const char* frontal, const char* horizontal) {
    Select(ThinPen(Green));
    TwoViewLink(front, d, e);
    HollowMark(X[e], Z[e]);
    HollowMark(X[e], Y[e]);
    SelectTextColour(BlackText);
    Labels(20, Italic, {{X[e], Z[e], -5, -22, frontal}, {X[e], Y[e], -5, 5, horizontal}});
}

void PointAOnTheta() {
    using namespace ThetaScene;
    X[A] = 220 * Sx();
    Y[A] = OriginY;
    Z[A] = Y[FTraceEnd];
    X[B] = 280 * Sx();
    Y[B] = Y[HTraceEnd];
    Z[B] = OriginY;
    ThetaPoint(A, "A''", "A'");
}
void PointBOnTheta() { ThetaPoint(ThetaScene::B, "B''", "B'"); }

void PlaneABC() {
    using namespace TestScene;
    X[A] = 80 * Sx();
    Y[A] = OriginY + 120 * Sy();
    Z[A] = OriginY - 65 * Sy();
    X[B] = 220 * Sx();
    Y[B] = OriginY + 190 * Sy();
    Z[B] = OriginY - 180 * Sy();
    X[C] = 320 * Sx();
    Z[C] = OriginY - 30 * Sy();
    const double frontSlope = (Z[B] - Z[C]) / (X[B] - X[C]);
    PointNX = X[B] + (Z[A] - Z[B]) / frontSlope;
    const double planSlope = (Y[A] - Y[B]) / (PointNX - X[B]);
    PointAtX(d, C, B, planSlope, X[C]);
    ClearColumn();
    Select(ThinPen(Black));
    DrawLine(OriginX - 170 * Sx(), OriginY, OriginX + 180 * Sx(), OriginY);
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    POINT plan[3], front[3];
    for (int k = 0; k < 3; ++k) {
        plan[k] = {Trunc(X[A + k]), Trunc(Y[A + k])};
        front[k] = {Trunc(X[A + k]), Trunc(Z[A + k])};
    }
    DrawPolygon(plan, 3);
    DrawPolygon(front, 3);
    for (int k = 0; k < 3; ++k) {
        double shift = k == 0 ? Sx() : 0;
        HollowMark(X[A + k] + shift, Y[A + k]);
        HollowMark(X[A + k] + shift, Z[A + k]);
    }
    SelectTextColour(BlackText);
    LabelFont(20, Times, Italic);
    Label(X[A], Y[A], -20, -12, "A'");
    TextAt(Trunc(X[B] - 2 * Sx()), Trunc(Y[B] + 4 * Sx()), "B'");
    Label(X[C], Y[C], 7, -3, "C '");
    Label(X[A], Z[A], -26, -12, "A''");
    Label(X[B], Z[B], -4, -25, "B''");
    Label(X[C], Z[C], 7, -3, "C ''");
    ReleaseFont();
    DrawingLetters(false);
    Text1_13Page9();
}

void ProfileLineThroughA() {
    using namespace TestScene;
    Select(ThickPen(Red));
    DrawLine(X[A], Z[A], X[C] + 30 * Sx(), Z[A]);
    DrawLine(X[A], Y[A], X[C] + 30 * Sx(), Y[A]);
    HollowMark(X[A] + Sx(), Y[A]);
    HollowMark(X[A] + Sx(), Z[A]);
}

void LinkOfN() {
    using namespace TestScene;
    Select(ThinPen(Green));
    DrawLine(PointNX, Z[A], PointNX, Y[A]);
}

void PointNOfABC() {
    using namespace TestScene;
    Select(ThinPen(Red));
    Dot(PointNX, Y[A], 3);
    Dot(PointNX, Z[A], 3);
    SelectTextColour(BlackText);
    LabelFont(20, Times, Italic);
    TextAt(Trunc(PointNX + 3 * Sx()), Trunc(Z[A] - 22 * Sy()), "N ''");
    TextAt(Trunc(PointNX - 2 * Sx()), Trunc(Y[A] + 4 * Sx()), "N '");
    ReleaseFont();
}

// ----------------------------------------------------------------- Λ
void LambdaRelation() {
    using namespace LambdaScene;
    SetSubscriptShift(4);
    IndexedRelation(LambdaFarX, {21, {-40, -35}, "L | | P"},
                    {14, {X[LambdaFarX] + 2 * Sx() + SubscriptShift, Y[LambdaFarX] - 25 * Sy()}, "1"});
}

void LambdaInSketch() {
    using namespace LambdaScene;
    OffsetEntry(LambdaFarX, SketchO, -90, -25);
    d.Set(LambdaOnZ, SketchOriginX, Y[LambdaFarX]);
    OffsetEntry(LambdaFarZ, LambdaOnZ, 50, 50);
    OffsetEntry(LambdaCorner, LambdaFarZ, -90, 0);
    Lerp(d, BeyondZ, LambdaOnZ, LambdaFarZ, -0.3);
    OffsetEntry(BesideZ, LambdaOnZ, 20, 0);
    d.Set(FTraceLeft, OriginX - 155 * Sx(), OriginY + 1.75 * (Y[LambdaFarX] - SketchOriginY));
    d.Set(FTraceRight, OriginX + 155 * Sx(), Y[FTraceLeft]);
    ClearScreen();
    DrawSketch(LambdaSketch);
    Select(ThickPen(DarkBlue));
    d.Line(FTraceLeft, FTraceRight);
    DrawingAxes();
    Dots(ThinPen(Red), ColorBrush(Red), {{X[LambdaOnZ], Y[LambdaOnZ]}, {OriginX, Y[FTraceLeft]}}, 2);
    DrawingLetters(true);
    SketchLetters();
    LambdaRelation();
    SmallLabel(14, LambdaOnZ, 7, -15, "1");
    SmallPx(OriginX + 5 * Sx(), Y[FTraceLeft] - 18 * Sy(), "1");
    Text1_13Page10();
}

void LambdaOnTwoViews() {
    using namespace LambdaScene;
    OffsetEntry(FTraceLeft, FTraceLeft, 15, 0);
    ClearColumn();
    FillQuad(LambdaSketch);
    Select(PaleLavenderBrush);
    Select(ThinPen(White));
    DrawRectangle(Trunc(X[FTraceLeft]), Trunc(OriginY), Trunc(X[FTraceRight]), Trunc(ScreenHeight - 10 * Sy()));
    SketchEdges(LambdaSketch);
    Select(ThickPen(DarkBlue));
    d.Line(FTraceLeft, FTraceRight);
    DrawLine(100 * Sx(), OriginY + 70 * Sy(), 220 * Sx(), OriginY + 20 * Sy());
    DrawLine(50 * Sx(), OriginY + 60 * Sy(), 280 * Sx(), OriginY + 150 * Sy());
    Dotted(LambdaSketch);
    SketchAxes();
    ProjectionAxis(OriginX + 180 * Sx());
    SketchLetters();
    LambdaRelation();
    Labels(18, Regular, {{0, OriginY, 10, -20, "X"}});
    TraceName(FTraceLeft, {10, -25}, "f ''", {19, -15}, {30, -25}, "(L)");
    Labels(20, Italic, {{X[FTraceRight], Y[FTraceLeft], -30, -25, "''"}});
    Labels(19, Symbol, Regular, {{X[FTraceRight], Y[FTraceLeft], -40, -25, "L"}});
    Text1_13Page11();
}

// ----------------------------------------------------------------- Γ
void GammaRelation() {
    using namespace GammaScene;
    SetSubscriptShift(5);
    IndexedRelation(GammaOnY, {21, {-160, -80}, "G | | P"},
                    {14, {X[GammaOnY] - 119 * Sx() + SubscriptShift, Y[GammaOnY] - 70 * Sy()}, "2"});
}

void GammaInSketch() {
    using namespace GammaScene;
    OffsetEntry(GammaOnY, SketchO, 30, 30);
    OffsetEntry(GammaFarX, GammaOnY, -100, 0);
    OffsetEntry(GammaTopX, GammaFarX, 0, -90);
    d.Set(GammaTopY, X[GammaOnY], Y[GammaTopX]);
    OffsetEntry(BesideY, GammaOnY, 20, 0);
    OffsetEntry(BelowY, GammaOnY, 0, 20);
    const double f = 1.3;
    d.Set(HTraceRight, OriginX, OriginY + 2 * 30 * f * 1.41 * Sy());
    d.Set(HTraceLeft, OriginX - 155 * Sx(), Y[HTraceRight]);
    d.Set(TraceOnProfileY, OriginX + 2 * 32 * f * 1.41 * Sx(), OriginY);
    d.Set(PTraceTop, X[TraceOnProfileY], OriginY - 155 * Sy());
    ClearColumn();
    DrawSketch(GammaSketch);
    Select(ThickPen(DarkBlue));
    d.Line(HTraceRight, HTraceLeft);
    d.Line(TraceOnProfileY, PTraceTop);
    DrawingAxes();
    d.Dots(ThinPen(Red), ColorBrush(Red), {GammaOnY, HTraceRight, TraceOnProfileY}, 2);
    DrawingLetters(true);
    SketchLetters();
    SmallLabel(14, GammaOnY, 5, -18, "1");
    SmallLabel(14, HTraceRight, 5, -6, "1");
    SmallLabel(14, TraceOnProfileY, -2, 4, "1");
    GammaRelation();
    Text1_13Page12();
}

void GammaOnTwoViews() {
    using namespace GammaScene;
    OffsetEntry(HTraceRight, HTraceRight, 170, 0);
    OffsetEntry(HTraceLeft, HTraceLeft, 20, 0);
    ClearColumn();
    FillQuad(GammaSketch);
    Select(PaleLavenderBrush);
    Select(ThinPen(White));
    DrawRectangle(Trunc(X[HTraceLeft]), Trunc(OriginY), Trunc(X[HTraceRight]), Trunc(OriginY - 150 * Sy()));
    SketchEdges(GammaSketch);
    Select(ThickPen(DarkBlue));
    d.Line(HTraceRight, HTraceLeft);
    DrawLine(120 * Sx(), OriginY - 70 * Sy(), 220 * Sx(), OriginY - 10 * Sy());
    Path({{60 * Sx(), OriginY - 60 * Sy()}, {280 * Sx(), OriginY - 120 * Sy()}, {220 * Sx(), OriginY - 80 * Sy()}});
    Dotted(GammaSketch);
    SketchAxes();
    ProjectionAxis(OriginX + 180 * Sx());
    SketchLetters();
    GammaRelation();
    Labels(18, Regular, {{0, OriginY, 10, -22, "X"}});
    TraceName(HTraceLeft, {10, 4}, "h'", {18, 14}, {29, 4}, "(G)");
    LabelFont(20, Times, Italic);
    LabelAtEntry(d, HTraceRight, -30, 4, "'");
    ReleaseFont();
    Relation(19, HTraceRight, -40, 4, "G");
}

// ----------------------------------------------------------------- Φ
void PhiLevelPlane() {
    using namespace PhiScene;
    OffsetEntry(PhiOnX, SketchO, -25, 0);
    OffsetEntry(PhiNearY, PhiOnX, 60, 60);
    OffsetEntry(PhiTopY, PhiNearY, 0, -90);
    OffsetEntry(PhiTopX, PhiOnX, 0, -90);
    OffsetEntry(BelowX, PhiOnX, 0, 20);
    OffsetEntry(BeyondXAlongY, PhiOnX, -20, -20);
    d.Set(TracesTop, OriginX - 55 * Sx(), OriginY - 166 * Sy());
    d.Set(TracesBottom, X[TracesTop], OriginY + 160 * Sy());
    ClearColumn();
    DrawSketch(PhiSketch);
    Select(ThickPen(DarkBlue));
    d.Line(TracesTop, TracesBottom);
    DrawingAxes();
    Dots(ThinPen(Red), ColorBrush(Red), {{X[PhiOnX], Y[PhiOnX]}, {X[TracesTop], OriginY}}, 2);
    DrawingLetters(true);
    SketchLetters();
    SetSubscriptShift(5);
    IndexedRelation(PhiOnX, {21, {-140, -60}, "F | | P"},
                    {14, {X[PhiOnX] - 96 * Sx() + SubscriptShift, Y[PhiOnX] - 50 * Sy()}, "3"});
    Text1_13Page13();
}

// clang-format off
const StepRoutine Steps[] = {
    SigmaInSketch, SigmaOnTwoViews, PointsOnSigma, SigmaHatched, TriangleInSigma, OmegaInSketch, OmegaOnTwoViews,
    CircleInOmega, TriangleInOmega, ThetaInSketch, ThetaOnTwoViews, PointAOnTheta, PointBOnTheta, PlaneABC,
    ProfileLineThroughA, LinkOfN, PointNOfABC, LambdaInSketch, LambdaOnTwoViews, GammaInSketch, GammaOnTwoViews,
    PhiLevelPlane,
};
// clang-format on

}  // namespace

Pt OmegaHorizontalTraceEnd1_13() { return d.Stored(OmegaScene::HTraceEnd); }

Pt RelationPoint1_13(char plane) {
    switch (plane) {
    case 'S': return d.Stored(SigmaScene::SigmaOnX);
    case 'W': return d.Stored(OmegaScene::OmegaOnZ);
    case 'Q': return d.Stored(ThetaScene::ThetaOnZ);
    case 'L': return d.Stored(LambdaScene::LambdaFarX);
    case 'G': return d.Stored(GammaScene::GammaOnY);
    default: return d.Stored(PhiScene::PhiOnX);
    }
}

void Illustration1_13() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
namespace {

// The three grey lines on the plane in general position, printed by pages
// 1, 4 and 7 alike.
const TextLine GeneralPosition[] = {
    {430, 10, "Плоскость общего положения  не  перпендику-"},
    {405, 30, "лярна  ни одной  из  трёх  координатных плоскос-"},
    {405, 50, "тей  проекций."},
};
const TextLine Page1Rest[] = {
    {430, 70, "Плоскость,  перпендикулярную плоскости про-"},
    {405, 90, "екций  называют  проецирующей."},
    {430, 120, "Если плоскость перпендикулярна горизонталь-"},
    {405, 140, "ной плоскости проекций, она называется горизон-"},
    {405, 160, "тально  проецирующей."},
};
const TextLine Page2Lines[] = {
    {430, 180, "Горизонтальный  след такой плоскости  может"},
    {405, 200, "быть  направлен  произвольно.   Фронтальный же"},
    {405, 220, "след  перпендикулярен  оси  X."},
    {430, 240, "В горизонтальной  своей  проекции  плоскость"},
    {405, 260, "видна ''с ребра'', так что любая фигура,  в ней рас-"},
    {405, 280, "положенная, отобразится  на  П"},
    {405, 300, "её  горизонтального  следа."},
};
const TextLine Page3Lines[] = {
    {430, 320, "Горизонтально проецирующая  плоскость со-"},
    {405, 340, "ставлена  несчётным множеством горизонтально"},
    {405, 360, "проецирующих  прямых."},
    {430, 380, "По виду горизонтальной  проекции  легко уз-"},
    {405, 400, "нать  горизонтально  проецирующую плоскость."},
};
const TextLine Page4Rest[] = {
    {430, 70, "Плоскость, перпендикулярную плоскости про-"},
    {405, 90, "екций  называют  проецирующей."},
    {430, 120, "Если плоскость перпендикулярна фронтальной"},
    {405, 140, "плоскости проекций,  она называется  фронтально"},
    {405, 160, "проецирующей.  Фронтальный  след  такой  плос-"},
    {405, 180, "кости может быть направлен  произвольно. Гори-"},
    {405, 200, "зонтальный  же  след  перпендикулярен оси  X."},
};
const TextLine Page5Lines[] = {
    {430, 220, "Во фронтальной  своей  проекции  такая плос-"},
    {405, 240, "кость  видна  ''с ребра'',  так что любая  фигура,  в"},
    {405, 260, "ней  расположенная,  отобразится  на  П"},
    {405, 280, "отрезка  её  фронтального  следа."},
    {430, 300, "Можно считать,  что  фронтально  проецирую-"},
    {405, 320, "щая плоскость составлена несчётным множеством"},
    {405, 340, "фронтально  проецирующих  прямых."},
};
const TextLine Page6Lines[] = {
    {430, 360, "По виду фронтальной  проекции легко узнать"},
    {405, 380, "фронтально  проецирующую  плоскость."},
};
const TextLine Page7Rest[] = {
    {430, 70, "Плоскость, перпендикулярную плоскости про-"},
    {405, 90, "екций  называют  проецирующей."},
    {430, 120, "Если плоскость  перпендикулярна профильной"},
    {405, 140, "плоскости  проекций,  она  называется профильно"},
    {405, 160, "проецирующей. Профильный след такой плоскос-"},
    {405, 180, "ти может быть произволен. Горизонтальный же и"},
    {405, 200, "фронтальный  её  следы  параллельны оси  X."},
};
const TextLine Page8Lines[] = {
    {430, 220, "Без специального указания  невозможно отли-"},
    {405, 240, "чить  профильно  проецирующую  плоскость,  за-"},
    {405, 260, "данную фронтальным и горизонтальным следами"},
    {405, 280, "от профильно проецирующей прямой."},
};
// clang-format off
const TextLine Page9Lines[] = {
    {430, 310, "Проверим,  является ли,  изображённая на рис."},
    {405, 330, "пл. ABC,  профильно  проецирующей."},
    {429, 350, "Для этого проведём через произвольную точку"},
    {405, 370, "плоскости профильно проецирующую прямую."},
    {430, 390, "Убеждаемся, что эта прямая лежит в пл. ABC."},
};
// clang-format on
const TextLine Page10Lines[] = {
    {425, 10, "Плоскость, параллельную плоскости проекций,"},
    {405, 30, "называют плоскостью уровня."},
    {430, 50, "Если плоскость параллельна одной координат-"},
    {405, 70, "ной  плоскости,  то  она  перпендикулярна  двум"},
    {405, 90, "другим координатным плоскостям, то есть плос-"},
    {405, 110, "кость уровня  является  дважды проецирующей."},
    {425, 130, "Плоскость уровня имеет только два следа."},
    {425, 160, "Любая  прямая  в  горизонтальной  плоскости"},
};
const TextLine Page11Lines[] = {
    {430, 200, "Все прямые, лежащие в одной горизонтальной"},
    {405, 220, "плоскости уровня имеют одну и ту же фронталь-"},
    {405, 240, "ную  проекцию."},
};
const TextLine Page12Lines[] = {
    {430, 270, "Любая прямая фронтальной плоскости уровня"},
    {430, 310, "Все  прямые,  лежащие  в  одной фронтальной"},
    {405, 330, "плоскости  уровня  имеют  одну и ту же горизон-"},
    {405, 350, "тальную  проекцию."},
};
const TextLine Page13Lines[] = {
    {430, 380, "Любая  прямая,  лежащая в профильной  плос-"},
};
// The lines that end on a plane of projection: its index a unit after the
// П's ink, the full stop a unit after the index's.
constexpr SetFont PlaneIndex = {FixedHeight(16), Times, Regular};
// clang-format off
const SetLine Page9Plane[] = {{405, 430, 410, BlackText, {{RunFont::Body, 0, "Значит, пл. ABC перпендикулярна П"},
                                                          {PlaneIndex, 1, "3", 7}, {RunFont::Body, 1, "."}}}};
const SetLine Page10Plane[] = {{405, 405, 180, BlackText, {{RunFont::Body, 0, "уровня параллельна П"},
                                                           {PlaneIndex, 1, "1", 7}, {RunFont::Body, 1, "."}}}};
const SetLine Page12Plane[] = {{405, 405, 290, BlackText, {{RunFont::Body, 0, "параллельна П"},
                                                           {PlaneIndex, 1, "2", 7}, {RunFont::Body, 1, "."}}}};
const SetLine Page13Plane[] = {{405, 405, 400, BlackText, {{RunFont::Body, 0, "кости уровня параллельна П"},
                                                           {PlaneIndex, 1, "3", 7}, {RunFont::Body, 1, "."}}}};
// clang-format on

// A subscript digit, which names the body line whose П it follows, or the
// words after it; the design place with the band's offsets is where a
// digit without a line stands (the pieces here follow the ink before).
struct BandPiece {
    double x, y;
    double b0, b1, b2, b3, b4;
    const char* text;
    const TextLine* line = nullptr;
};

double PieceX(const BandPiece& p) { return p.x * (double)ScaleX + BandShift(p.b0, p.b1, p.b2, p.b3, p.b4); }

// The room of a subscript digit (device x, a design unit clear of the ink
// on either side): from the П that ends the head of its line to the sign
// that follows in the line ("." or nothing).
struct DigitRoom {
    double lo, hi;
};
DigitRoom DigitGap(const BandPiece& digit, double shift) {
    const double sx = (double)ScaleX;
    const std::string text = digit.line->text;
    const size_t end = text.rfind("П") + std::string("П").size();
    const std::string rest = text.substr(
        text.find_first_not_of(' ', end) == std::string::npos ? text.size() : text.find_first_not_of(' ', end));
    const double lineX = Trunc(digit.line->x * sx + shift);
    const PageFont body = {ScaledFontHeight(20), Times, Regular};
    DigitRoom room = {TextInkN(body, lineX, digit.line->text, end).right + sx, 1e9};
    if (!rest.empty()) {
        const InkSpan sign = TextInk(body, 0, rest.c_str());
        room.hi = TextInk(body, lineX, digit.line->text).right - (sign.right - sign.left) - sx;
    }
    return room;
}

// The subscript digit, its ink a design unit after its П (kept left of the
// sign that follows in the line); returns the right edge of its ink.
double PrintDigit(const BandPiece& digit, double shift) {
    const PageFont font = {ScaledFontHeight(16), Times, Regular};
    const InkSpan ink = TextInk(font, 0, digit.text);
    double x = PieceX(digit);
    if (digit.line) {
        const DigitRoom room = DigitGap(digit, shift);
        x = FitPieceInto(font, digit.text, room.lo - ink.left, room.lo, room.hi);
    }
    PrintPiece(font, x, digit.y * (double)ScaleY, digit.text);
    return x + ink.right;
}

// Every page's body in one height, 10 units left on very tall screens
// (whole pixels), but pages 3 and 6, which are never shifted.
constexpr HeightRule Body = FixedHeight(20);
constexpr ShiftRule Shift = WholeShift(0, 0, 0, 0, -10);

// Pages 1, 4 and 7: the grey lines, then the rest in black.
constexpr COLORREF GeneralPositionGrey = 9216160;  // (160, 160, 140)
const PageBlock Page1Runs[] = {{.height = Body, .colour = BlackText, .lines = Page1Rest, .shift = Shift}};
const PageDescription Page1 = {.height = Body,
                               .colour = GeneralPositionGrey,
                               .lines = GeneralPosition,
                               .shift = Shift,
                               .runs = Page1Runs};
MORLIN_PAGE("1.13", Page1);
const PageBlock Page4Runs[] = {{.height = Body, .colour = BlackText, .lines = Page4Rest, .shift = Shift}};
const PageDescription Page4 = {.height = Body,
                               .colour = GeneralPositionGrey,
                               .lines = GeneralPosition,
                               .shift = Shift,
                               .runs = Page4Runs};
MORLIN_PAGE("1.13", Page4);
const PageBlock Page7Runs[] = {{.height = Body, .colour = BlackText, .lines = Page7Rest, .shift = Shift}};
const PageDescription Page7 = {.height = Body,
                               .colour = GeneralPositionGrey,
                               .lines = GeneralPosition,
                               .shift = Shift,
                               .runs = Page7Runs};
MORLIN_PAGE("1.13", Page7);

const PageDescription Page2 = {.height = Body, .colour = BlackText, .lines = Page2Lines, .shift = Shift};
MORLIN_PAGE("1.13", Page2);
const PageDescription Page3 = {.height = Body, .colour = BlackText, .lines = Page3Lines};
MORLIN_PAGE("1.13", Page3);
const PageDescription Page5 = {.height = Body, .colour = BlackText, .lines = Page5Lines, .shift = Shift};
MORLIN_PAGE("1.13", Page5);
const PageDescription Page6 = {.height = Body, .colour = BlackText, .lines = Page6Lines};
MORLIN_PAGE("1.13", Page6);
const PageDescription Page8 = {.height = Body, .colour = BlackText, .lines = Page8Lines, .shift = Shift};
MORLIN_PAGE("1.13", Page8);
const PageDescription Page9 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page9Lines,
                               .shift = Shift,
                               .setLines = Page9Plane};
MORLIN_PAGE("1.13", Page9);
const PageDescription Page10 = {.height = Body,
                                .colour = BlackText,
                                .lines = Page10Lines,
                                .shift = Shift,
                                .setLines = Page10Plane};
MORLIN_PAGE("1.13", Page10);
const PageDescription Page11 = {.height = Body, .colour = BlackText, .lines = Page11Lines, .shift = Shift};
MORLIN_PAGE("1.13", Page11);
const PageDescription Page12 = {.height = Body,
                                .colour = BlackText,
                                .lines = Page12Lines,
                                .shift = Shift,
                                .setLines = Page12Plane};
MORLIN_PAGE("1.13", Page12);
const PageDescription Page13 = {.height = Body,
                                .colour = BlackText,
                                .lines = Page13Lines,
                                .shift = Shift,
                                .setLines = Page13Plane};
MORLIN_PAGE("1.13", Page13);

const BandPiece Page2After = {665, 280, 3, -9, -14, -12, -2, "в  виде  отрезка"};
const BandPiece Page2Digit = {650, 288, 3, -8, -17, -14, 0, "1", &Page2Lines[5]};
const BandPiece Page5After = {732, 260, 5, -8, -17, -17, 7, "в  виде"};
const BandPiece Page5Digit = {716, 268, 5, -8, -20, -17, 5, "2", &Page5Lines[2]};

// After a page's lines: the subscript digit of its П, and where the line
// goes on after it, the words that follow it two blanks after its ink.
constexpr double WordsAfterDigit = 8;
void PrintDigitAndWords(const PageDescription& page, const BandPiece& digit, const BandPiece& after) {
    const double right = PrintDigit(digit, page.shift.Pixels());
    const PageFont body = PageBodyFont(page);
    PieceAfterInk(right, WordsAfterDigit, body, after.text, after.y);
}

}  // namespace

void Text1_13Page1() { PrintPage(Page1); }
void Text1_13Page2() {
    if (!PrintPage(Page2)) return;
    PrintDigitAndWords(Page2, Page2Digit, Page2After);
}
void Text1_13Page3() { PrintPage(Page3); }
void Text1_13Page4() { PrintPage(Page4); }
void Text1_13Page5() {
    if (!PrintPage(Page5)) return;
    PrintDigitAndWords(Page5, Page5Digit, Page5After);
}
void Text1_13Page6() { PrintPage(Page6); }
void Text1_13Page7() { PrintPage(Page7); }
void Text1_13Page8() { PrintPage(Page8); }
void Text1_13Page9() { PrintPage(Page9); }
void Text1_13Page10() { PrintPage(Page10); }
void Text1_13Page11() { PrintPage(Page11); }
void Text1_13Page12() { PrintPage(Page12); }
void Text1_13Page13() { PrintPage(Page13); }
