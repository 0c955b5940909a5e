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
// The point table holds device values.  Sketch points keep their x in tx and
// their y in ty; points of two-view figures keep the y of the horizontal
// projection in ty and that of the frontal projection in tz.  The sketch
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

const Drawing d(DevicePixels);

// The distance of the sketch's point 12 from its origin, which sets how far
// the traces of Σ reach on the drawing.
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
    Select(ThinPen(4));
    Select(ColorBrush(14));
    Dot(x, y, 3);
}

// ---------------------------------------------------------- the frame
void SetFrame() {
    SetSketchOrigin();
    OffsetEntry(2, 0, 48, 48);
    OffsetEntry(3, 0, 0, -80);
    OriginX = 180 * Sx();
    OriginY = 340 * Sy();
}

void ClearColumn() { WhiteRectPx(0, 0, 385 * Sx(), ScreenHeight); }

void SketchAxes() {
    Select(ThinPen(0));
    d.Line(0, 1);
    d.Line(0, 2);
    d.Line(0, 3);
}
void SketchLetters(bool yBeside = false) {
    SelectTextColour(BlackText);
    LabelFont(14, 0, 0);
    LabelAtEntry(1, -12, -5, "X");
    if (yBeside) {
        LabelAtEntry(2, 3, 3, "Y");
    } else {
        LabelAtEntry(2, -3, 4, "Y");
    }
    LabelAtEntry(3, 4, 2, "Z");
    ReleaseFont();
}

void DrawingLetters(bool all) {
    SelectTextColour(BlackText);
    DrawingAxisNames(all);
}

// ------------------------------------------------------ the sketch of a plane
struct Sketch {
    int quad[4];                 // the corners of the tinted plane, in order
    int edges[4];                // the trace edges as one polyline (-1 ends it)
    int dotted[4][2];            // dotted continuations (pairs of entries)
    int dottedCount;
};

void FillQuad(const Sketch& s) {
    POINT plane[4];
    for (int k = 0; k < 4; ++k) plane[k] = {Trunc(tx[s.quad[k]]), Trunc(ty[s.quad[k]])};
    Select(PaleLavenderBrush);
    Select(ThinPen(14));
    DrawPolygon(plane, 4);
}
void SketchEdges(const Sketch& s) {
    Select(ThickPen(4));
    d.Line(s.edges[0], s.edges[1]);
    for (int k = 2; k < 4 && s.edges[k] >= 0; ++k) {
        PathTo({tx[s.edges[k]], ty[s.edges[k]]});
    }
}
void Dotted(const Sketch& s) {
    Select(DottedPen(12));
    for (int k = 0; k < s.dottedCount; ++k) d.Line(s.dotted[k][0], s.dotted[k][1]);
}
void DrawSketch(const Sketch& s) {
    FillQuad(s);
    SketchEdges(s);
    Dotted(s);
    SketchAxes();
}

const Sketch SigmaSketch = {{11, 12, 13, 14}, {14, 11, 12, 13}, {{15, 11}, {11, 17}, {16, 12}, {12, 18}}, 4};
const Sketch OmegaSketch = {{11, 12, 13, 14}, {14, 11, 12, 13}, {{11, 15}, {12, 16}, {11, 17}, {12, 18}}, 4};
const Sketch ThetaSketch = {{14, 11, 12, 13}, {14, 11, 12, 13}, {{11, 17}, {12, 18}, {11, 16}, {12, 15}}, 4};
const Sketch LambdaSketch = {{11, 12, 13, 14}, {11, 12, 13, -1}, {{12, 15}, {12, 16}}, 2};
const Sketch GammaSketch = {{11, 12, 13, 14}, {14, 11, 12, -1}, {{11, 15}, {11, 16}}, 2};
const Sketch PhiSketch = {{11, 12, 13, 14}, {14, 11, 12, -1}, {{11, 15}, {11, 16}}, 2};

// The correction of the subscript of П on very tall screens.
void SetSubscriptShift(double tall) { SubscriptShift = (ScaleY > 1.65 ? tall : 2) * Sx(); }

// A relation such as "S ^ P" in the Symbol face with the subscript of П.
void Relation(double h, int e, double dx, double dy, const char* text) {
    LabelFont(h, 1, 0);
    LabelAtEntry(e, dx, dy, text);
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
        TextInk({Trunc(h * Sy()), 1, 0}, Trunc(tx[e] + relation.at.x * Sx()), relation.text).right + 1 * Sx();
    const PageFont sub = {Trunc(subscript.height * Sy()), 0, 0};
    const InkSpan ink = TextInk(sub, 0, subscript.text);
    const double reach = clear + (ink.right - ink.left) + 3 * std::min(Sx(), Sy());
    PrintPiece(sub, FitPieceInto(sub, subscript.text, subscript.at.x, clear, reach), subscript.at.y, subscript.text);
}
void SmallLabel(double h, int e, double dx, double dy, const char* text) {
    LabelFont(h, 0, 0);
    LabelAtEntry(e, dx, dy, text);
    ReleaseFont();
}
void SmallPx(double x, double y, const char* text) {
    LabelFont(14, 0, 0);
    TextAt(Trunc(x), Trunc(y), text);
    ReleaseFont();
}

// A trace name: italic base, upright "0", the plane in the Symbol face.
void TraceName(int e, Pt baseOffset, const char* base, Pt zeroOffset, Pt planeOffset, const char* plane) {
    LabelFont(20, 0, 3);
    LabelAtEntry(e, baseOffset.x, baseOffset.y, base);
    ReleaseFont();
    SmallLabel(14, e, zeroOffset.x, zeroOffset.y, "0");
    Relation(19, e, planeOffset.x, planeOffset.y, plane);
}

// ----------------------------------------------------------------- Σ
void ComputeSigma(double f, double shift) {
    Lerp(d, 11, 0, 1, 0.6);
    Lerp(d, 12, 0, 2, 0.6);
    OffsetEntry(13, 12, 0, -80);
    OffsetEntry(14, 11, 0, -80);
    Lerp(d, 15, 11, 12, -0.25);
    Lerp(d, 16, 12, 11, -0.25);
    OffsetEntry(17, 11, 0, 20);
    OffsetEntry(18, 12, 0, 20);
    SketchReach = std::hypot(tx[12] - SketchOriginX, ty[12] - SketchOriginY);
    d.Set(21, OriginX + shift * Sx(), OriginY + 1.8 * f * SketchReach);
    d.Set(22, OriginX + f * (tx[11] - SketchOriginX) + shift * Sx(), OriginY);
    d.Set(23, tx[22], OriginY - 150 * Sy());
}

void SigmaRelation(double subDx) {
    IndexedRelation(11, {19, {-62, -50}, "S ^ P"}, {13, {tx[11] + subDx * Sx(), ty[11] - 40 * Sy()}, "1"});
}

void SigmaRightAngle() {
    RightAngleSign({{tx[30], OriginY}, {tx[30], ty[30]}, {tx[22], ty[30]}, {tx[31], ty[31]}}, Sy(2));
}

void SigmaTraceNames() {
    TraceName(21, {-5, 5}, "h'", {5, 15}, {13, 5}, "(S)");
    TraceName(23, {-50, 5}, "f ''", {-41, 15}, {-30, 5}, "(S)");
}

void Step0() {
    SetCaption("   1.13  Плоскости частного положения");
    SetFrame();
    ComputeSigma(1.75, 0);
    d.Set(24, OriginX + 2 * 1.75 * SketchReach, OriginY);
    d.Set(25, tx[24], ty[23]);
    Sketch s = SigmaSketch;
    FillQuad(s);
    SketchEdges(s);
    Dotted(s);
    SketchAxes();
    Select(ThickPen(4));
    d.Path({21, 22, 23});
    d.Line(24, 25);
    DrawingAxes();
    d.Dots(ThinPen(9), ColorBrush(9), {11, 12, 21, 22, 24}, 2);
    SelectTextColour(BlackText);
    SketchLetters();
    DrawingLetters(true);
    SmallLabel(14, 11, -9, -18, "1");
    SmallLabel(14, 12, 5, -14, "2");
    SmallLabel(16, 21, -15, -5, "2");
    SmallLabel(16, 22, -12, -21, "1");
    SmallLabel(16, 24, -12, -18, "2");
    SigmaRelation(-19);
    Text1_13Page1();
}

void Step1() {
    ComputeSigma(2.2, 50);
    d.Set(30, tx[22] - 12 * Sx(), OriginY - 12 * Sy());
    d.Set(31, tx[22] - 6 * Sx(), OriginY - 6 * Sy());
    const double leaderX = 0.6 * tx[21] + 0.4 * tx[22];
    const double leaderY = 0.6 * ty[21] + 0.4 * ty[22];
    ClearColumn();
    DrawSketch(SigmaSketch);
    Select(ThickPen(4));
    d.Path({21, 22, 23});
    SketchAxes();
    ProjectionAxis(380 * Sx());
    SigmaRightAngle();
    Path({{leaderX, leaderY},
          {leaderX - 50 * Sx(), leaderY + 40 * Sy()},
          {leaderX - 70 * Sx(), leaderY + 40 * Sy()}});
    SketchLetters();
    DrawingLetters(false);
    SigmaRelation(-19);
    SigmaTraceNames();
    Labels(20, 3, {{leaderX, leaderY, -56, 20, "'"}});
    Labels(19, 1, 0, {{leaderX, leaderY, -67, 20, "S"}});
    Text1_13Page2();
}

void Step2() {
    const double traceSlope = (ty[21] - ty[22]) / (tx[21] - tx[22]);
    const double dx[3] = {20, 40, 60}, f[3] = {-60, -40, -70};
    for (int k = 0; k < 3; ++k) {
        tx[40 + k] = tx[22] + dx[k] * Sx();
        tz[40 + k] = OriginY + f[k] * Sy();
        ty[40 + k] = ty[22] + (tx[40 + k] - tx[22]) * traceSlope;
    }
    Select(ThinPen(10));
    TwoViewLink(40);
    TwoViewLink(42);
    Path(ThickPen(9), {{tx[40], tz[40]}, {tx[41], tz[41]}, {tx[42], tz[42]}, {tx[40], tz[40]}});
    DrawLine(tx[40], ty[40], tx[42], ty[42]);
}

void Step3() {
    tx[21] += 50 * Sx();
    const double traceSlope = (ty[21] - ty[22]) / (tx[21] - tx[22]);
    ClearColumn();
    FillQuad(SigmaSketch);
    Select(PaleLavenderBrush);
    Select(ThinPen(14));
    DrawRectangle(Trunc(tx[21]), Trunc(OriginY), Trunc(tx[22]), Trunc(ty[23]));
    SketchEdges(SigmaSketch);
    Select(ThickPen(4));
    d.Path({21, 22, 23});
    for (double x = tx[22] + 11 * Sx(); x < tx[21] - 12 * Sx(); x += 12 * Sx()) {
        const double onTrace = ty[22] + (x - tx[22]) * traceSlope;
        Select(ThinPen(4));
        DrawLine(x, ty[23], x, OriginY);
        Dots(ThinPen(9), ColorBrush(9), {{x, OriginY}, {x, onTrace}}, 2);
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

// A triangle ABC in entries 11-13 with both projections; filled is the view
// drawn as a tinted triangle, the other view is the segment A-C.
struct TriangleLabels {
    PointLabel h[3], f[3];
};
void DrawTriangleABC(bool frontalFilled, const TriangleLabels& labels) {
    ClearColumn();
    ProjectionAxis(380 * Sx());
    Select(ThickPen(4));
    Select(PaleLavenderBrush);
    POINT corners[3];
    for (int k = 0; k < 3; ++k) {
        corners[k] = {Trunc(tx[11 + k]), Trunc(frontalFilled ? tz[11 + k] : ty[11 + k])};
    }
    DrawPolygon(corners, 3);
    if (frontalFilled) {
        DrawLine(tx[11], ty[11], tx[13], ty[13]);
    } else {
        DrawLine(tx[11], tz[11], tx[13], tz[13]);
    }
    for (int k = 0; k < 3; ++k) {
        HollowMark(tx[11 + k], ty[11 + k]);
        HollowMark(tx[11 + k], tz[11 + k]);
    }
    SelectTextColour(BlackText);
    LabelFont(20, 0, 3);
    for (int k = 0; k < 3; ++k) {
        TwoViewLabels(11 + k, labels.h[k].text, labels.h[k].dx, labels.h[k].dy, labels.f[k].text,
                      labels.f[k].dx, labels.f[k].dy);
    }
    ReleaseFont();
}

void SetABC(const double x[3], const double h[3], const double f[3]) {
    for (int k = 0; k < 3; ++k) {
        tx[11 + k] = x[k] * Sx();
        ty[11 + k] = OriginY + h[k] * Sy();
        tz[11 + k] = OriginY + f[k] * Sy();
    }
}

void Step4() {
    const double x[3] = {70, 180, 250}, h[3] = {90, 140, 0}, f[3] = {-100, -170, -50};
    SetABC(x, h, f);
    const double abSlope = (ty[12] - ty[11]) / (tx[12] - tx[11]);
    ty[13] = ty[11] + (tx[13] - tx[11]) * abSlope;
    const TriangleLabels labels = {{{-6, 6, "A'"}, {-7, 7, "B '"}, {-5, 6, "C '"}},
                                   {{-5, 5, "A''"}, {-5, -23, "B ''"}, {-5, 5, "C ''"}}};
    DrawTriangleABC(true, labels);
}

// ----------------------------------------------------------------- Ω
void OmegaLabels(bool leader) {
    SketchLetters();
    DrawingLetters(!leader);
    SetSubscriptShift(5);
    Relation(21, 11, 20, 35, "W");
    IndexedRelation(11, {21, {-100, -30}, "W ^ P"},
                    {14, {tx[11] - 55 * Sx() + SubscriptShift, ty[11] - 20 * Sy()}, "2"});
}

void Step5() {
    d.Set(11, SketchOriginX, 0.45 * SketchOriginY + 0.55 * ty[3]);
    Lerp(d, 12, 0, 1, 0.7);
    OffsetEntry(13, 12, 55, 55);
    OffsetEntry(14, 11, 55, 55);
    Lerp(d, 15, 11, 12, -0.35);
    Lerp(d, 16, 12, 11, -0.35);
    Lerp(d, 17, 11, 14, -0.35);
    Lerp(d, 18, 12, 13, -0.35);
    d.Set(21, OriginX + 2 * (tx[12] - SketchOriginX) - 10 * Sx(), OriginY + 150 * Sy());
    d.Set(22, tx[21], OriginY);
    d.Set(23, OriginX, OriginY + 2 * (ty[11] - SketchOriginY));
    d.Set(24, OriginX + 150 * Sx(), ty[23]);
    ClearScreen();
    DrawSketch(OmegaSketch);
    Select(ThickPen(4));
    d.Path({21, 22, 23, 24});
    DrawingAxes();
    Dots(ThinPen(9), ColorBrush(9), {{tx[11], ty[11]}, {tx[12], ty[12]}, {tx[23], ty[23]}, {tx[22], ty[22] + Sy()}}, 2);
    OmegaLabels(false);
    SmallLabel(14, 11, -15, -7, "2");
    SmallLabel(14, 12, -2, -17, "1");
    SmallLabel(14, 23, 5, 2, "2");
    SmallLabel(14, 22, 5, 4, "1");
    Text1_13Page4();
}

void Step6() {
    OffsetEntry(21, 21, 50, 20);
    OffsetEntry(22, 22, 50, 0);
    OffsetEntry(23, 23, 100, -35);
    const double leaderX = (tx[22] + tx[23]) / 2;
    const double leaderY = (ty[22] + ty[23]) / 2;
    OmegaTraceSlope = (ty[23] - ty[22]) / (tx[23] - tx[22]);
    ClearColumn();
    DrawSketch(OmegaSketch);
    Select(ThickPen(4));
    d.Path({21, 22, 23});
    SketchAxes();
    ProjectionAxis(380 * Sx());
    Select(ThinPen(0));
    Select(ColorBrush(0));
    Path({{tx[21] - 12 * Sx(), OriginY},
          {tx[21] - 12 * Sx(), OriginY + 12 * Sy()},
          {tx[21], OriginY + 12 * Sy()}});
    Dot(tx[21] - 6 * Sx(), OriginY + 6 * Sy(), 2);
    Path({{leaderX, leaderY},
          {leaderX - 50 * Sx(), leaderY - 30 * Sy()},
          {leaderX - 70 * Sx(), leaderY - 30 * Sy()}});
    OmegaLabels(true);
    Labels(21, 1, 0, {{leaderX, leaderY, -67, -50, "W"}});
    Labels(20, 3, {{leaderX, leaderY, -53, -50, "''"}});
    TraceName(21, {-5, 5}, "h'", {5, 15}, {13, 5}, "(W)");
    TraceName(23, {-80, 5}, "f ''", {-71, 15}, {-60, 5}, "(W)");
}

void Step7() {
    const double circleX = tx[22] + 50 * Sx();
    const double circleY = OriginY + 100 * Sy();
    const double radius = 30 * Sy();
    for (int k = 0; k < 2; ++k) {
        tx[31 + k] = circleX + (k == 0 ? -radius : radius);
        tz[31 + k] = ty[22] + (tx[31 + k] - tx[22]) * OmegaTraceSlope;
    }
    Select(PaleLavenderBrush);
    Select(ThinPen(14));
    DrawRectangle(Trunc(tx[22]), Trunc(OriginY), Trunc(tx[23]), Trunc(ty[21]));
    // The tint starts on the horizontal trace and would cover it: draw the
    // trace again over its edge.
    Select(ThickPen(4));
    d.Line(21, 22);
    Select(ThinPen(10));
    DrawLine(tx[31], circleY, tx[31], tz[31]);
    DrawLine(tx[32], circleY, tx[32], tz[32]);
    ProjectionAxis(380 * Sx());
    Select(ThickPen(9));
    Select(ColorBrush(14));
    DrawCircle(circleX, circleY, radius);
    DrawLine(tx[31], tz[31], tx[32], tz[32]);
    Text1_13Page5();
}

void Step8() {
    const double x[3] = {70, 180, 250}, h[3] = {100, 170, 50}, f[3] = {-90, -140, 0};
    SetABC(x, h, f);
    const double abSlope = (tz[12] - tz[11]) / (tx[12] - tx[11]);
    tz[13] = tz[11] + (tx[13] - tx[11]) * abSlope;
    const TriangleLabels labels = {{{-10, 3, "A'"}, {-7, 7, "B '"}, {7, -5, "C '"}},
                                   {{-5, 5, "A''"}, {-5, -23, "B ''"}, {-5, 5, "C ''"}}};
    DrawTriangleABC(false, labels);
    Text1_13Page6();
}

// ----------------------------------------------------------------- Θ
void ThetaLabels(bool all) {
    SketchLetters(true);
    DrawingLetters(all);
    Relation(21, 11, -40, 10, "Q");
    SetSubscriptShift(4);
    IndexedRelation(11, {21, {-120, -40}, "Q ^ P"},
                    {14, {tx[11] - 75 * Sx() + SubscriptShift, ty[11] - 30 * Sy()}, "3"});
}

void Step9() {
    d.Set(11, SketchOriginX, 0.45 * SketchOriginY + 0.55 * ty[3]);
    OffsetEntry(14, 11, -90, 0);
    OffsetEntry(12, 0, 35, 35);
    OffsetEntry(13, 12, -90, 0);
    Lerp(d, 15, 12, 11, -0.3);
    Lerp(d, 16, 11, 12, -0.3);
    OffsetEntry(17, 11, 20, 0);
    OffsetEntry(18, 12, 20, 0);
    const double f = 1.4;
    d.Set(21, OriginX - 140 * Sx(), OriginY + f * (ty[11] - SketchOriginY));
    d.Set(22, OriginX, ty[21]);
    d.Set(23, OriginX + 2 * 1.41 * f * (tx[12] - SketchOriginX), OriginY);
    d.Set(24, tx[21], OriginY + (tx[23] - OriginX) * Sy() / Sx() - 15 * Sy());
    d.Set(25, OriginX, ty[24]);
    ClearScreen();
    DrawSketch(ThetaSketch);
    Select(ThickPen(4));
    d.Path({21, 22, 23});
    d.Line(24, 25);
    DrawingAxes();
    d.Dots(ThinPen(9), ColorBrush(9), {11, 12, 22, 23, 25}, 2);
    ThetaLabels(true);
    SmallLabel(14, 12, 4, -17, "1");
    SmallLabel(14, 11, 10, 3, "2");
    SmallLabel(14, 22, -10, -17, "2");
    SmallLabel(14, 23, -2, 4, "1");
    SmallLabel(14, 25, 5, -6, "1");
    Text1_13Page7();
}

void Step10() {
    OffsetEntry(21, 21, 20, 0);
    OffsetEntry(24, 24, 20, 0);
    OffsetEntry(22, 22, 150, 0);
    OffsetEntry(25, 25, 150, 0);
    ClearColumn();
    DrawSketch(ThetaSketch);
    Select(ThickPen(4));
    d.Line(21, 22);
    d.Line(24, 25);
    SketchAxes();
    ProjectionAxis(380 * Sx());
    ThetaLabels(false);
    TraceName(24, {5, 5}, "h'", {15, 15}, {23, 5}, "(Q)");
    TraceName(21, {10, -25}, "f ''", {19, -15}, {30, -25}, "(Q)");
    Labels(20, 3, {{tx[21], OriginY, 10, 5, "f '"}, {tx[21], OriginY, 53, 5, "= h''"}});
    Labels(14, 0, {{tx[21], OriginY, 18, 15, "0"}, {tx[21], OriginY, 80, 15, "0"}});
    Labels(19, 1, 0, {{tx[21], OriginY, 28, 5, "(Q)"}, {tx[21], OriginY, 90, 5, "(Q)"}});
    Text1_13Page8();
}

// A point of Θ with its linking line and hollow marks.
void ThetaPoint(int e, const char* frontal, const char* horizontal) {
    Select(ThinPen(10));
    TwoViewLink(e);
    HollowMark(tx[e], tz[e]);
    HollowMark(tx[e], ty[e]);
    SelectTextColour(BlackText);
    Labels(20, 3, {{tx[e], tz[e], -5, -22, frontal}, {tx[e], ty[e], -5, 5, horizontal}});
}

void Step11() {
    tx[26] = 220 * Sx();
    ty[26] = OriginY;
    tz[26] = ty[21];
    tx[27] = 280 * Sx();
    ty[27] = ty[24];
    tz[27] = OriginY;
    ThetaPoint(26, "A''", "A'");
}
void Step12() { ThetaPoint(27, "B''", "B'"); }

void Step13() {
    tx[21] = 80 * Sx();
    ty[21] = OriginY + 120 * Sy();
    tz[21] = OriginY - 65 * Sy();
    tx[22] = 220 * Sx();
    ty[22] = OriginY + 190 * Sy();
    tz[22] = OriginY - 180 * Sy();
    tx[23] = 320 * Sx();
    tz[23] = OriginY - 30 * Sy();
    const double frontSlope = (tz[22] - tz[23]) / (tx[22] - tx[23]);
    PointNX = tx[22] + (tz[21] - tz[22]) / frontSlope;
    const double planSlope = (ty[21] - ty[22]) / (PointNX - tx[22]);
    ty[23] = ty[22] + (tx[23] - tx[22]) * planSlope;
    ClearColumn();
    Select(ThinPen(0));
    DrawLine(OriginX - 170 * Sx(), OriginY, OriginX + 180 * Sx(), OriginY);
    Select(ThickPen(4));
    Select(PaleLavenderBrush);
    POINT plan[3], front[3];
    for (int k = 0; k < 3; ++k) {
        plan[k] = {Trunc(tx[21 + k]), Trunc(ty[21 + k])};
        front[k] = {Trunc(tx[21 + k]), Trunc(tz[21 + k])};
    }
    DrawPolygon(plan, 3);
    DrawPolygon(front, 3);
    for (int k = 0; k < 3; ++k) {
        double shift = k == 0 ? Sx() : 0;
        HollowMark(tx[21 + k] + shift, ty[21 + k]);
        HollowMark(tx[21 + k] + shift, tz[21 + k]);
    }
    SelectTextColour(BlackText);
    LabelFont(20, 0, 3);
    Label(tx[21], ty[21], -20, -12, "A'");
    TextAt(Trunc(tx[22] - 2 * Sx()), Trunc(ty[22] + 4 * Sx()), "B'");
    Label(tx[23], ty[23], 7, -3, "C '");
    Label(tx[21], tz[21], -26, -12, "A''");
    Label(tx[22], tz[22], -4, -25, "B''");
    Label(tx[23], tz[23], 7, -3, "C ''");
    ReleaseFont();
    DrawingLetters(false);
    Text1_13Page9();
}

void Step14() {
    Select(ThickPen(9));
    DrawLine(tx[21], tz[21], tx[23] + 30 * Sx(), tz[21]);
    DrawLine(tx[21], ty[21], tx[23] + 30 * Sx(), ty[21]);
    HollowMark(tx[21] + Sx(), ty[21]);
    HollowMark(tx[21] + Sx(), tz[21]);
}

void Step15() {
    Select(ThinPen(10));
    DrawLine(PointNX, tz[21], PointNX, ty[21]);
}

void Step16() {
    Select(ThinPen(9));
    Dot(PointNX, ty[21], 3);
    Dot(PointNX, tz[21], 3);
    SelectTextColour(BlackText);
    LabelFont(20, 0, 3);
    TextAt(Trunc(PointNX + 3 * Sx()), Trunc(tz[21] - 22 * Sy()), "N ''");
    TextAt(Trunc(PointNX - 2 * Sx()), Trunc(ty[21] + 4 * Sx()), "N '");
    ReleaseFont();
}

// ----------------------------------------------------------------- Λ
void LambdaRelation() {
    SetSubscriptShift(4);
    IndexedRelation(11, {21, {-40, -35}, "L | | P"},
                    {14, {tx[11] + 2 * Sx() + SubscriptShift, ty[11] - 25 * Sy()}, "1"});
}

void Step17() {
    OffsetEntry(11, 0, -90, -25);
    d.Set(12, SketchOriginX, ty[11]);
    OffsetEntry(13, 12, 50, 50);
    OffsetEntry(14, 13, -90, 0);
    Lerp(d, 15, 12, 13, -0.3);
    OffsetEntry(16, 12, 20, 0);
    d.Set(21, OriginX - 155 * Sx(), OriginY + 1.75 * (ty[11] - SketchOriginY));
    d.Set(22, OriginX + 155 * Sx(), ty[21]);
    ClearScreen();
    DrawSketch(LambdaSketch);
    Select(ThickPen(4));
    d.Line(21, 22);
    DrawingAxes();
    Dots(ThinPen(9), ColorBrush(9), {{tx[12], ty[12]}, {OriginX, ty[21]}}, 2);
    DrawingLetters(true);
    SketchLetters();
    LambdaRelation();
    SmallLabel(14, 12, 7, -15, "1");
    SmallPx(OriginX + 5 * Sx(), ty[21] - 18 * Sy(), "1");
    Text1_13Page10();
}

void Step18() {
    OffsetEntry(21, 21, 15, 0);
    ClearColumn();
    FillQuad(LambdaSketch);
    Select(PaleLavenderBrush);
    Select(ThinPen(14));
    DrawRectangle(Trunc(tx[21]), Trunc(OriginY), Trunc(tx[22]), Trunc(ScreenHeight - 10 * Sy()));
    SketchEdges(LambdaSketch);
    Select(ThickPen(4));
    d.Line(21, 22);
    DrawLine(100 * Sx(), OriginY + 70 * Sy(), 220 * Sx(), OriginY + 20 * Sy());
    DrawLine(50 * Sx(), OriginY + 60 * Sy(), 280 * Sx(), OriginY + 150 * Sy());
    Dotted(LambdaSketch);
    SketchAxes();
    ProjectionAxis(OriginX + 180 * Sx());
    SketchLetters();
    LambdaRelation();
    Labels(18, 0, {{0, OriginY, 10, -20, "X"}});
    TraceName(21, {10, -25}, "f ''", {19, -15}, {30, -25}, "(L)");
    Labels(20, 3, {{tx[22], ty[21], -30, -25, "''"}});
    Labels(19, 1, 0, {{tx[22], ty[21], -40, -25, "L"}});
    Text1_13Page11();
}

// ----------------------------------------------------------------- Γ
void GammaRelation() {
    SetSubscriptShift(5);
    IndexedRelation(11, {21, {-160, -80}, "G | | P"},
                    {14, {tx[11] - 119 * Sx() + SubscriptShift, ty[11] - 70 * Sy()}, "2"});
}

void Step19() {
    OffsetEntry(11, 0, 30, 30);
    OffsetEntry(12, 11, -100, 0);
    OffsetEntry(13, 12, 0, -90);
    d.Set(14, tx[11], ty[13]);
    OffsetEntry(15, 11, 20, 0);
    OffsetEntry(16, 11, 0, 20);
    const double f = 1.3;
    d.Set(21, OriginX, OriginY + 2 * 30 * f * 1.41 * Sy());
    d.Set(22, OriginX - 155 * Sx(), ty[21]);
    d.Set(23, OriginX + 2 * 32 * f * 1.41 * Sx(), OriginY);
    d.Set(24, tx[23], OriginY - 155 * Sy());
    ClearColumn();
    DrawSketch(GammaSketch);
    Select(ThickPen(4));
    d.Line(21, 22);
    d.Line(23, 24);
    DrawingAxes();
    d.Dots(ThinPen(9), ColorBrush(9), {11, 21, 23}, 2);
    DrawingLetters(true);
    SketchLetters();
    SmallLabel(14, 11, 5, -18, "1");
    SmallLabel(14, 21, 5, -6, "1");
    SmallLabel(14, 23, -2, 4, "1");
    GammaRelation();
    Text1_13Page12();
}

void Step20() {
    OffsetEntry(21, 21, 170, 0);
    OffsetEntry(22, 22, 20, 0);
    ClearColumn();
    FillQuad(GammaSketch);
    Select(PaleLavenderBrush);
    Select(ThinPen(14));
    DrawRectangle(Trunc(tx[22]), Trunc(OriginY), Trunc(tx[21]), Trunc(OriginY - 150 * Sy()));
    SketchEdges(GammaSketch);
    Select(ThickPen(4));
    d.Line(21, 22);
    DrawLine(120 * Sx(), OriginY - 70 * Sy(), 220 * Sx(), OriginY - 10 * Sy());
    Path({{60 * Sx(), OriginY - 60 * Sy()},
          {280 * Sx(), OriginY - 120 * Sy()},
          {220 * Sx(), OriginY - 80 * Sy()}});
    Dotted(GammaSketch);
    SketchAxes();
    ProjectionAxis(OriginX + 180 * Sx());
    SketchLetters();
    GammaRelation();
    Labels(18, 0, {{0, OriginY, 10, -22, "X"}});
    TraceName(22, {10, 4}, "h'", {18, 14}, {29, 4}, "(G)");
    LabelFont(20, 0, 3);
    LabelAtEntry(21, -30, 4, "'");
    ReleaseFont();
    Relation(19, 21, -40, 4, "G");
}

// ----------------------------------------------------------------- Φ
void Step21() {
    OffsetEntry(11, 0, -25, 0);
    OffsetEntry(12, 11, 60, 60);
    OffsetEntry(13, 12, 0, -90);
    OffsetEntry(14, 11, 0, -90);
    OffsetEntry(15, 11, 0, 20);
    OffsetEntry(16, 11, -20, -20);
    d.Set(21, OriginX - 55 * Sx(), OriginY - 166 * Sy());
    d.Set(22, tx[21], OriginY + 160 * Sy());
    ClearColumn();
    DrawSketch(PhiSketch);
    Select(ThickPen(4));
    d.Line(21, 22);
    DrawingAxes();
    Dots(ThinPen(9), ColorBrush(9), {{tx[11], ty[11]}, {tx[21], OriginY}}, 2);
    DrawingLetters(true);
    SketchLetters();
    SetSubscriptShift(5);
    IndexedRelation(11, {21, {-140, -60}, "F | | P"},
                    {14, {tx[11] - 96 * Sx() + SubscriptShift, ty[11] - 50 * Sy()}, "3"});
    Text1_13Page13();
}

const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,
                             Step8,  Step9,  Step10, Step11, Step12, Step13, Step14, Step15,
                             Step16, Step17, Step18, Step19, Step20, Step21};

}  // namespace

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
const TextLine Page2[] = {
    {430, 180, "Горизонтальный  след такой плоскости  может"},
    {405, 200, "быть  направлен  произвольно.   Фронтальный же"},
    {405, 220, "след  перпендикулярен  оси  X."},
    {430, 240, "В горизонтальной  своей  проекции  плоскость"},
    {405, 260, "видна ''с ребра'', так что любая фигура,  в ней рас-"},
    {405, 280, "положенная, отобразится  на  П"},
    {405, 300, "её  горизонтального  следа."},
};
const TextLine Page3[] = {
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
const TextLine Page5[] = {
    {430, 220, "Во фронтальной  своей  проекции  такая плос-"},
    {405, 240, "кость  видна  ''с ребра'',  так что любая  фигура,  в"},
    {405, 260, "ней  расположенная,  отобразится  на  П"},
    {405, 280, "отрезка  её  фронтального  следа."},
    {430, 300, "Можно считать,  что  фронтально  проецирую-"},
    {405, 320, "щая плоскость составлена несчётным множеством"},
    {405, 340, "фронтально  проецирующих  прямых."},
};
const TextLine Page6[] = {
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
const TextLine Page8[] = {
    {430, 220, "Без специального указания  невозможно отли-"},
    {405, 240, "чить  профильно  проецирующую  плоскость,  за-"},
    {405, 260, "данную фронтальным и горизонтальным следами"},
    {405, 280, "от профильно проецирующей прямой."},
};
const TextLine Page9[] = {
    {430, 310, "Проверим,  является ли,  изображённая на рис."},
    {405, 330, "пл. ABC,  профильно  проецирующей."},
    {429, 350, "Для этого проведём через произвольную точку"},
    {405, 370, "плоскости профильно проецирующую прямую."},
    {430, 390, "Убеждаемся, что эта прямая лежит в пл. ABC."},
    {430, 410, "Значит, пл. ABC перпендикулярна П  ."},
};
const TextLine Page10[] = {
    {425, 10, "Плоскость, параллельную плоскости проекций,"},
    {405, 30, "называют плоскостью уровня."},
    {430, 50, "Если плоскость параллельна одной координат-"},
    {405, 70, "ной  плоскости,  то  она  перпендикулярна  двум"},
    {405, 90, "другим координатным плоскостям, то есть плос-"},
    {405, 110, "кость уровня  является  дважды проецирующей."},
    {425, 130, "Плоскость уровня имеет только два следа."},
    {425, 160, "Любая  прямая  в  горизонтальной  плоскости"},
    {405, 180, "уровня параллельна П  ."},
};
const TextLine Page11[] = {
    {430, 200, "Все прямые, лежащие в одной горизонтальной"},
    {405, 220, "плоскости уровня имеют одну и ту же фронталь-"},
    {405, 240, "ную  проекцию."},
};
const TextLine Page12[] = {
    {430, 270, "Любая прямая фронтальной плоскости уровня"},
    {405, 290, "параллельна П  ."},
    {430, 310, "Все  прямые,  лежащие  в  одной фронтальной"},
    {405, 330, "плоскости  уровня  имеют  одну и ту же горизон-"},
    {405, 350, "тальную  проекцию."},
};
const TextLine Page13[] = {
    {430, 380, "Любая  прямая,  лежащая в профильной  плос-"},
    {405, 400, "кости уровня параллельна П  ."},
};

// A piece placed by the band of ScaleY instead of the page's shift; a
// subscript digit also names the body line whose П it follows.
struct BandPiece {
    double x, y;
    double b0, b1, b2, b3, b4;
    const char* text;
    const TextLine* line = nullptr;
};

double PieceX(const BandPiece& p) { return p.x * (double)ScaleX + BandShift(p.b0, p.b1, p.b2, p.b3, p.b4); }

void PrintBandPiece(const BandPiece& p, int height) {
    SelectFont(0, height, 0, 0);
    TextAt(Trunc(PieceX(p)), Trunc(p.y * (double)ScaleY), p.text);
    ReleaseFont();
}

// The gap a subscript digit must keep to (device x, a design unit clear of
// the ink on either side): from the П that ends the head of its line to the
// sign that follows in the line ("." or nothing) or, where the line ends
// with the П, to the piece printed after it.
void DigitGap(const BandPiece& digit, const BandPiece* after, double shift, double* lo, double* hi) {
    const double sx = (double)ScaleX;
    const std::string text = digit.line->text;
    const size_t end = text.rfind("П") + std::string("П").size();
    const std::string rest = text.substr(text.find_first_not_of(' ', end) == std::string::npos
                                             ? text.size()
                                             : text.find_first_not_of(' ', end));
    const double lineX = Trunc(digit.line->x * sx + shift);
    const PageFont body = {ScaledFontHeight(20), 0, 0};
    *lo = TextInkN(body, lineX, digit.line->text, end).right + sx;
    *hi = 1e9;
    if (!rest.empty()) {
        const InkSpan sign = TextInk(body, 0, rest.c_str());
        *hi = TextInk(body, lineX, digit.line->text).right - (sign.right - sign.left) - sx;
    } else if (after) {
        *hi = TextInk(body, Trunc(PieceX(*after)), after->text).left - sx;
    }
}

// The subscript digit, at its place where it falls between its П and what
// follows, otherwise moved the least way into that gap.
void PrintDigit(const BandPiece& digit, const BandPiece* after, double shift) {
    double lo = 0, hi = 1e9;
    if (digit.line) DigitGap(digit, after, shift, &lo, &hi);
    const PageFont font = {ScaledFontHeight(16), 0, 0};
    double x = PieceX(digit);
    if (digit.line) x = FitPieceInto(font, digit.text, x, lo, hi);
    PrintPiece(font, x, digit.y * (double)ScaleY, digit.text);
}

// Body lines, then an optional piece of body text after the subscript and
// the subscript digit itself.
template <int N>
void PrintBodyWithPieces(const TextLine (&lines)[N], const BandPiece* after, const BandPiece* digit) {
    if (TextHidden == 1) return;
    const double shift = TallScreenTextShift(10);
    PrintLines(lines, ScaledFontHeight(20), 0, 0, shift);
    if (after) PrintBandPiece(*after, ScaledFontHeight(20));
    if (digit) PrintDigit(*digit, after, shift);
}

// Pages 1, 4 and 7: the grey lines, then the rest in black.
template <int N>
void PrintProjectingPage(const TextLine (&rest)[N]) {
    if (TextHidden == 1) return;
    const double shift = TallScreenTextShift(10);
    constexpr COLORREF GeneralPositionGrey = 9216160;   // (160, 160, 140)
    SelectTextColour(GeneralPositionGrey);
    PrintLines(GeneralPosition, ScaledFontHeight(20), 0, 0, shift);
    SelectTextColour(BlackText);
    PrintLines(rest, ScaledFontHeight(20), 0, 0, shift);
}

// Pages 3 and 6 are never shifted.
const PageDescription Page3Description = {.height = FixedHeight(20), .colour = BlackText, .lines = Page3};
MORLIN_PAGE("1.13", Page3Description);
const PageDescription Page6Description = {.height = FixedHeight(20), .colour = BlackText, .lines = Page6};
MORLIN_PAGE("1.13", Page6Description);

const BandPiece Page2After = {665, 280, 3, -9, -14, -12, -2, "в  виде  отрезка"};
const BandPiece Page2Digit = {650, 288, 3, -8, -17, -14, 0, "1", &Page2[5]};
const BandPiece Page5After = {732, 260, 5, -8, -17, -17, 7, "в  виде"};
const BandPiece Page5Digit = {716, 268, 5, -8, -20, -17, 5, "2", &Page5[2]};
const BandPiece Page9Digit = {711, 417, 8, -6, -16, -15, 6, "3", &Page9[5]};
const BandPiece Page10Digit = {575, 187, 5, -4, -9, -10, -1, "1", &Page10[8]};
const BandPiece Page12Digit = {518, 297, 3, -2, -6, -7, -4, "2", &Page12[1]};
const BandPiece Page13Digit = {623, 407, 6, -5, -13, -12, 1, "3", &Page13[1]};

}  // namespace

void Text1_13Page1() { PrintProjectingPage(Page1Rest); }
void Text1_13Page2() { PrintBodyWithPieces(Page2, &Page2After, &Page2Digit); }
void Text1_13Page3() { PrintPage(Page3Description); }
void Text1_13Page4() { PrintProjectingPage(Page4Rest); }
void Text1_13Page5() { PrintBodyWithPieces(Page5, &Page5After, &Page5Digit); }
void Text1_13Page6() { PrintPage(Page6Description); }
void Text1_13Page7() { PrintProjectingPage(Page7Rest); }
void Text1_13Page8() { PrintBodyWithPieces(Page8, nullptr, nullptr); }
void Text1_13Page9() { PrintBodyWithPieces(Page9, nullptr, &Page9Digit); }
void Text1_13Page10() { PrintBodyWithPieces(Page10, nullptr, &Page10Digit); }
void Text1_13Page11() { PrintBodyWithPieces(Page11, nullptr, nullptr); }
void Text1_13Page12() { PrintBodyWithPieces(Page12, nullptr, &Page12Digit); }
void Text1_13Page13() { PrintBodyWithPieces(Page13, nullptr, &Page13Digit); }
