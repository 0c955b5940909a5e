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

#include "chapters/ch01/ch01.h"
#include "chapters/ch01/ch01_part2.h"
#include "chapters/ch01/frame.h"
#include "kit/kit.h"
#include "kit/drawing.h"

namespace {

const Drawing d(DevicePixels);

// The slopes of the line m's horizontal and frontal projections (step 2),
// which the parallel n through C takes (step 3).
double SlopeOfMPlan, SlopeOfMFront;
// The tinted plane of the spatial sketch (figures B and C), filled where
// its corners are computed and drawn by the steps after.
POINT SketchPlane[4];

// ------------------------------------------------------------- figure A
// A, B, C at entries 0-2; their distances from the axis scale with ScaleX.
void ComputeFigureA() {
    OriginY = 260 * Sy();
    const double x[3] = {80, 200, 270}, h[3] = {90, 250, 120}, f[3] = {-120, -170, -60};
    for (int k = 0; k < 3; ++k) {
        tx[k] = x[k] * Sx();
        ty[k] = OriginY + h[k] * Sx();
        tz[k] = OriginY + f[k] * Sx();
    }
}

void MarksA() {
    Select(ColorBrush(4));
    for (int k = 0; k < 3; ++k) {
        Dot(tx[k], ty[k], 3);
        Dot(tx[k], tz[k], 3);
    }
}

void LabelsOfTriangleABC() {
    SelectTextColour(BlackText);
    Labels(22, 0, {{0, OriginY, 20, -25, "X"}});
    static const PointLabel h[3] = {{-27, -5, "A'"}, {-25, 0, "B'"}, {12, -12, "C '"}};
    static const PointLabel f[3] = {{-28, -15, "A''"}, {0, -25, "B''"}, {14, -5, "C ''"}};
    LabelFont(21, 0, 3);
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

void Step0() {
    SetCaption("   1.12  Плоскость  на  эпюре");
    ComputeFigureA();
    ProjectionAxis(380 * Sx());
    Select(ThinPen(10));
    for (int k = 0; k < 3; ++k) TwoViewLink(k);
    Select(ThinPen(4));
    MarksA();
    LabelsOfTriangleABC();
    Text1_12Page1();
}

void Step1() {
    ClearScreen();
    ProjectionAxis(380 * Sx());
    Select(ThinPen(4));
    MarksA();
    LabelsOfTriangleABC();
    Text1_12Page1();
    Text1_12Page2();
}

void Step2() {
    ExtendEntry(3, 0, 1, 0.4);
    ExtendEntry(4, 1, 0, 0.3);
    Middle(5, 3, 4);
    SlopeOfMPlan = (ty[0] - ty[1]) / (tx[0] - tx[1]);
    SlopeOfMFront = (tz[0] - tz[1]) / (tx[0] - tx[1]);
    Select(ThickPen(4));
    TwoViewLine(3, 4);
    Labels(21, 3, {{tx[5], ty[5], 20, 2, "m'"}, {tx[5], tz[5], 20, -10, "m''"}});
}

// n through C parallel to m, with the pen step 2 left selected.
void Step3() {
    const Crossings cut = IntersectLineCircle(tx[2], ty[2], 100 * Sy(), tx[2], ty[2], SlopeOfMPlan);
    d.Set(6, cut.a.x, cut.a.y);
    d.Set(7, cut.b.x, cut.b.y);
    const Crossings cut2 = IntersectLineCircle(tx[2], tz[2], 100 * Sy(), tx[2], tz[2], SlopeOfMFront);
    tx[8] = cut2.a.x;
    tz[8] = cut2.a.y;
    tx[9] = cut2.b.x;
    tz[9] = cut2.b.y;
    DrawLine(tx[6], ty[6], tx[7], ty[7]);
    DrawLine(tx[8], tz[8], tx[9], tz[9]);
    Labels(21, 3, {{tx[6], ty[6], 20, 2, "n'"}, {tx[8], tz[8], 20, -10, "n''"}});
}

// k through C and B, again with the pen of step 2.
void Step4() {
    ExtendEntry(10, 2, 1, 0.3);
    ExtendEntry(11, 1, 2, 0.3);
    Middle(12, 10, 11);
    TwoViewLine(10, 11);
    Labels(21, 3, {{tx[12], ty[12], 5, 2, "k'"}, {tx[12], tz[12], 15, -10, "k''"}});
}

void Step5() {
    POINT plan[3], front[3];
    for (int k = 0; k < 3; ++k) {
        plan[k] = {Trunc(tx[k]), Trunc(ty[k])};
        front[k] = {Trunc(tx[k]), Trunc(tz[k])};
    }
    ClearScreen();
    ProjectionAxis(380 * Sx());
    Select(ThickPen(4));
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
    OffsetEntry(2, 0, 0, -80);
    OffsetEntry(3, 0, 48, 48);
    OriginX = 180 * Sx();
    OriginY = 340 * Sy();
}

double FromO(double x, double y) { return std::hypot(x - SketchOriginX, y - SketchOriginY); }

void SketchAxes() {
    Select(ThinPen(0));
    d.Line(0, 1);
    d.Line(0, 2);
    d.Line(0, 3);
}
void DrawingAxisX(double right) {
    Select(ThinPen(0));
    DrawLine(OriginX - 170 * Sx(), OriginY, OriginX + right * Sx(), OriginY);
}

void SketchLetters() {
    SelectTextColour(BlackText);
    LabelFont(14, 0, 0);
    LabelAtEntry(1, -10, -5, "X");
    LabelAtEntry(2, -3, -15, "Z");
    LabelAtEntry(3, 2, 2, "Y");
    ReleaseFont();
}
void NumeralLabels(double h, std::initializer_list<PointLabel> labels, std::initializer_list<int> at) {
    LabelFont(h, 0, 0);
    const int* e = at.begin();
    for (const PointLabel& l : labels) LabelAtEntry(*e++, l.dx, l.dy, l.text);
    ReleaseFont();
}
void PlaneLetterAt(int e, const char* name) {
    LabelFont(21, 1, 0);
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
void Pieces(double h, int face, int style, std::initializer_list<Piece> pieces) {
    LabelFont(h, face, style);
    for (const Piece& p : pieces) Label(p.x, p.y, p.dx, p.dy, p.text);
    ReleaseFont();
}

void SketchTriangle() {
    Select(ThickPen(4));
    Select(PaleLavenderBrush);
    DrawPolygon(SketchPlane, 3);
}

void ComputeSigma() {
    SetFrame();
    Lerp(d, 11, 0, 1, 0.6);
    Lerp(d, 12, 0, 2, 0.7);
    Lerp(d, 13, 0, 3, 0.5);
    Lerp(d, 14, 11, 12, -0.25);
    Lerp(d, 15, 11, 13, -0.25);
    Lerp(d, 16, 12, 11, -0.25);
    Lerp(d, 17, 12, 13, -0.25);
    Lerp(d, 18, 13, 11, -0.25);
    Lerp(d, 19, 13, 12, -0.25);
    const double reachY = FromO(tx[13], ty[13]);
    for (int k = 0; k < 3; ++k) SketchPlane[k] = {Trunc(tx[11 + k]), Trunc(ty[11 + k])};
    d.Set(21, OriginX, OriginY + 4 * reachY);
    d.Set(22, OriginX + 2.5 * (tx[11] - SketchOriginX), OriginY);
    d.Set(23, OriginX, OriginY + 2.5 * (ty[12] - SketchOriginY));
    d.Set(24, OriginX + 4.15 * reachY, OriginY);
    Lerp(d, 25, 21, 22, -0.25);
    Lerp(d, 26, 22, 21, -0.25);
    Lerp(d, 27, 22, 23, -0.25);
    Lerp(d, 28, 23, 22, -0.25);
    Lerp(d, 29, 23, 24, -0.25);
    Lerp(d, 30, 24, 23, -0.25);
}

void Step6() {
    ComputeSigma();
    ClearScreen();
    SketchTriangle();
    d.Line(21, 22);
    PathTo({tx[23], ty[23]});
    PathTo({tx[24], ty[24]});
    Select(DottedPen(12));
    for (auto [a, b] : {std::pair{14, 11}, {15, 11}, {16, 12}, {17, 12}, {18, 13}, {19, 13},
                        {25, 21}, {26, 22}, {27, 22}, {28, 23}, {29, 23}, {30, 24}}) {
        d.Line(a, b);
    }
    DrawingAxes();
    SketchAxes();
    d.Dots(ThinPen(9), ColorBrush(9), {11, 12, 13, 21, 22, 23, 24}, 2);
    SketchLetters();
    DrawingAxisNames(true);
    NumeralLabels(14, {{-4, -17, "1"}, {7, -15, "2"}, {8, -5, "3"}}, {11, 13, 12});
    NumeralLabels(16, {{-13, -5, "2"}, {10, -9, "3"}, {-4, -21, "1"}, {2, -18, "2"}}, {21, 23, 22, 24});
    PlaneLetterAt(11, "S");
    Text1_12Page4();
}

// The marks of the two vanishing points, one unit to the right.
void VanishingMarks(Pen pen, Brush brush) {
    Select(pen);
    Select(brush);
    Dot(tx[22] + Sx(), ty[22], 2);
    Dot(tx[11] + Sx(), ty[11], 2);
}

void Step7() {
    for (int e : {21, 22, 23, 26, 27}) tx[e] += 30 * Sx();
    ClearScreen();
    SketchTriangle();
    d.Line(21, 22);
    PathTo({tx[23], ty[23]});
    Select(DottedPen(12));
    d.Line(26, 22);
    d.Line(27, 22);
    DrawingAxisX(150);
    SketchAxes();
    VanishingMarks(ThinPen(9), ColorBrush(9));
    SketchLetters();
    DrawingAxisNames(false);
    PlaneLetterAt(11, "S");
    Text1_12Page4();
}

// A trace singled out in red (steps 8 and 13), then its projection on the
// axis (steps 9 and 14), then the highlight undone (steps 10 and 15).
void SingleOut(int end, int sketchEnd, int dotted) {
    Select(ThickPen(9));
    d.Line(end, 22);
    d.Line(11, sketchEnd);
    Select(DottedPen(9));
    d.Line(dotted, 22);
}
void ProjectionOnAxis(int end, int dotted) {
    Select(ThickPen(9));
    DrawLine(tx[22], ty[22], tx[end] + 70 * Sx(), OriginY);
    DrawLine(tx[11], SketchOriginY, SketchOriginX, SketchOriginY);
    Select(DottedPen(9));
    DrawLine(tx[dotted], OriginY, tx[22], ty[22]);
}
// The red piece of the sketch's axis lies inside the sketch triangle, so
// refilling the triangle covers it; only the piece on the drawing's axis is
// painted white.
void UndoHighlight(int end, int dotted) {
    SketchTriangle();
    d.Line(end, 22);
    Select(DottedPen(12));
    d.Line(dotted, 22);
    Select(ThickPen(14));
    DrawLine(tx[22], ty[22], tx[end] + 70 * Sx(), OriginY);
    Select(ThinPen(14));
    DrawLine(tx[dotted], OriginY, tx[22], ty[22]);
    DrawingAxisX(150);
    SketchAxes();
}

void Step8() {
    SingleOut(21, 13, 26);
    SelectTextColour(BlackText);
    const double x = tx[21], y = ty[21];
    Pieces(21, 0, 3, {{x, y, -15, 5, "h'"}, {x, y, 30, 5, "= h"}});
    Pieces(15, 0, 0, {{x, y, -5, 15, "0"}, {x, y, 58, 15, "0"}});
    Pieces(20, 1, 0, {{x, y, 4, 5, "(S)"}, {x, y, 66, 5, "(S)"}});
    Text1_12Page5();
}

void Step9() {
    ProjectionOnAxis(21, 26);
    Pieces(21, 0, 3, {{tx[21], OriginY, 45, 5, "h''"}});
    Pieces(15, 0, 0, {{tx[21], OriginY, 55, 15, "0"}});
}

void Step10() {
    UndoHighlight(21, 26);
    VanishingMarks(ThinPen(9), ColorBrush(9));
}

void Step11() {
    Lerp(d, 32, 22, 21, 0.8);
    tz[32] = OriginY;
    Dots(ThinPen(9), ColorBrush(9), {{tx[32], ty[32]}});
    LabelFont(21, 0, 3);
    LabelAtEntry(32, -25, -5, "A'");
    ReleaseFont();
}

void Step12() {
    Select(ThinPen(10));
    TwoViewLink(32);
    Select(ThinPen(9));
    Dot(tx[32], tz[32], 3);
    Dot(tx[32], ty[32], 3);
    Labels(21, 3, {{tx[32], tz[32], -12, -22, "A''"}});
}

void Step13() {
    SingleOut(23, 12, 27);
    SelectTextColour(BlackText);
    const double x = tx[23], y = ty[23];
    Pieces(21, 0, 3, {{x, y, 0, 5, "f ''"}, {x, y, 45, 5, "= f"}});
    Pieces(15, 0, 0, {{x, y, 6, 15, "0"}, {x, y, 69, 15, "0"}});
    Pieces(20, 1, 0, {{x, y, 20, 5, "(S)"}, {x, y, 78, 5, "(S)"}});
    Text1_12Page6();
}

void Step14() {
    ProjectionOnAxis(23, 27);
    Pieces(21, 0, 3, {{tx[23], OriginY, 69, 5, "= f '"}});
    Pieces(15, 0, 0, {{tx[23], OriginY, 93, 15, "0"}});
}

void Step15() {
    UndoHighlight(23, 27);
    VanishingMarks(ThinPen(4), ColorBrush(4));
    Dots(ThinPen(9), ColorBrush(9), {{tx[32], tz[32]}});
}

void Step16() {
    tx[31] = (tx[22] + tx[23]) / 2;
    tz[31] = (ty[22] + ty[23]) / 2;
    ty[31] = OriginY;
    Dots(ThinPen(9), ColorBrush(9), {{tx[31], tz[31]}});
    Labels(21, 3, {{tx[31], tz[31], -28, -12, "B ''"}});
}

void Step17() {
    Select(ThinPen(10));
    TwoViewLink(31);
    Select(ThinPen(9));
    Dot(tx[31], tz[31], 3);
    Dot(tx[31], ty[31], 3);
    Labels(21, 3, {{tx[31], ty[31], -10, 5, "B '"}});
}

// The drawing column cleared, the plane of steps 18 and 19 filled pale
// lavender (its corners in SketchPlane) and drawn with its outline 14-11-12-13,
// and its traces 21-22-23.
void PlaneAndTraces() {
    WhiteRectPx(0, 0, 380 * Sx(), ScreenHeight);
    Select(PaleLavenderBrush);
    Select(ThinPen(14));
    DrawPolygon(SketchPlane, 4);
    Select(ThickPen(4));
    d.Line(14, 11);
    PathTo({tx[12], ty[12]});
    PathTo({tx[13], ty[13]});
    d.Line(21, 22);
    PathTo({tx[23], ty[23]});
}

void Step18() {
    SetFrame();
    Lerp(d, 11, 0, 1, 0.6);
    Lerp(d, 12, 0, 3, 0.45);
    d.Set(13, 0.25 * tx[12] + 0.75 * tx[3], 0.25 * ty[12] + 0.75 * ty[3]);
    const double reachZ = FromO(tx[13], ty[13]);
    ty[13] -= 90 * Sy();
    OffsetEntry(14, 11, -30, -60);
    Lerp(d, 40, 11, 13, 0.3);
    const double reachY = FromO(tx[12], ty[12]);
    d.Set(21, OriginX, OriginY + 2 * 1.7 * reachY);
    d.Set(22, OriginX + 1.7 * (tx[11] - SketchOriginX), OriginY);
    d.Set(23, tx[22] - 1.7 * 30 * Sx(), OriginY + 1.7 * (ty[14] - SketchOriginY));
    d.Set(24, OriginX + 2 * 1.7 * reachY, OriginY);
    d.Set(25, OriginX + 2 * 1.7 * reachZ, OriginY - 1.7 * 80 * Sy());
    for (int k = 0; k < 4; ++k) SketchPlane[k] = {Trunc(tx[11 + k]), Trunc(ty[11 + k])};
    PlaneAndTraces();
    d.Line(24, 25);
    DrawingAxes();
    SketchAxes();
    d.Dots(ThinPen(9), ColorBrush(9), {11, 12, 21, 22, 24}, 2);
    SketchLetters();
    DrawingAxisNames(true);
    NumeralLabels(14, {{-2, 5, "1"}, {-3, 5, "2"}}, {11, 12});
    NumeralLabels(16, {{-2, 4, "2"}, {-3, 5, "1"}, {-15, -8, "2"}}, {24, 22, 21});
    PlaneLetterAt(40, "W");
    Text1_12Page7();
}

void Step19() {
    for (int e : {21, 22, 23}) tx[e] += 60 * Sx();
    Lerp(d, 21, 22, 21, 1.3);
    Lerp(d, 23, 22, 23, 1.3);
    // The profile trace of step 18 reaches past the cleared column: wipe it
    // along its own line first.
    Select(ThickPen(14));
    d.Line(24, 25);
    PlaneAndTraces();
    DrawingAxisX(160);
    SketchAxes();
    SelectTextColour(BlackText);
    const double fx = tx[23], fy = ty[23], hx = tx[21], hy = ty[21];
    Pieces(21, 0, 3,
           {{fx, fy, -30, -25, "f ''"}, {fx, fy, 15, -25, "= f"}, {hx, hy, -25, 5, "h'"},
            {hx, hy, 20, 5, "= h"}, {hx, OriginY, 25, 5, "h''"}, {hx, OriginY, 49, 5, "= f '"}});
    Pieces(15, 0, 0,
           {{fx, fy, -24, -15, "0"}, {fx, fy, 39, -15, "0"}, {hx, hy, -15, 15, "0"},
            {hx, hy, 48, 15, "0"}, {hx, OriginY, 35, 15, "0"}, {hx, OriginY, 73, 15, "0"}});
    Pieces(20, 1, 0,
           {{fx, fy, -10, -25, "(W)"}, {fx, fy, 48, -25, "(W)"}, {hx, hy, -6, 5, "(W)"},
            {hx, hy, 56, 5, "(W)"}});
    DrawingAxisNames(false);
    PlaneLetterAt(40, "W");
}

void Step20() {
    d.Set(30, (tx[21] + tx[22]) / 2, (ty[21] + ty[22]) / 2);
    tz[30] = OriginY;
    tx[31] = 0.4 * tx[22] + 0.6 * tx[23];
    tz[31] = 0.4 * ty[22] + 0.6 * ty[23];
    ty[31] = OriginY;
    Select(ThinPen(10));
    TwoViewLink(30);
    TwoViewLink(31);
    for (int e : {30, 31}) {
        Dots(ThinPen(9), ColorBrush(9), {{tx[e], ty[e]}, {tx[e], tz[e]}});
    }
    SelectTextColour(BlackText);
    Labels(20, 3, {{tx[30], ty[30], -25, 2, "M '"}, {tx[30], tz[30], -10, -22, "M ''"},
                   {tx[31], ty[31], -5, 5, "N '"}, {tx[31], tz[31], 5, -20, "N ''"}});
}

// Figure D: eight pairs of traces, each a broken line whose vertex lies on
// one of two axes.
void Step21() {
    // Up to the page, which stands 10 units further left on tall screens.
    WhiteRectPx(0, 0, 400 * Sx() + TallScreenShift(-5), ScreenHeight);
    const double axes[2] = {150 * Sx(), 400 * Sx()};
    Select(ThinPen(0));
    for (double y : axes) DrawLine(0, y, 380 * Sx(), y);
    struct Broken {
        int axis;
        double x1, dy1, vertex, x2, dy2;
    };
    static const Broken Pairs[] = {
        {0, 40, -100, 90, 20, 40},    {0, 80, -50, 170, 100, 110}, {0, 130, -95, 210, 240, 110},
        {0, 190, -100, 250, 310, 100}, {0, 260, -100, 290, 375, 90}, {1, 110, -100, 40, 120, 60},
        {1, 210, -30, 120, 230, 80},  {1, 330, -100, 290, 250, 100},
    };
    Select(ThickPen(4));
    for (const Broken& b : Pairs) {
        const double y = axes[b.axis];
        Path({{b.x1 * Sx(), y + b.dy1 * Sy()}, {b.vertex * Sx(), y}, {b.x2 * Sx(), y + b.dy2 * Sy()}});
    }
}

const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,
                             Step8,  Step9,  Step10, Step11, Step12, Step13, Step14, Step15,
                             Step16, Step17, Step18, Step19, Step20, Step21};

}  // namespace

void Illustration1_12() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
namespace {

const TextLine Page1[] = {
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
const TextLine Page2[] = {
    {430, 220, "Вышеназванные  способы  задания плоскостей"},
    {405, 240, "эквивалентны.  От одного набора геометрических"},
    {405, 260, "элементов, определяющих плоскость легко перей-"},
    {405, 280, "ти к другому.  На рисунке"},
    {572, 300, "-  одна и та же плоскость."},
};
const TextLine Page3[] = {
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
const TextLine Page4[] = {
    {430, 10, "Cледы плоскости - это линии её пересечения c"},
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
const TextLine Page5[] = {
    {430, 240, "Горизонтальный след лежит в горизонтальной"},
    {405, 260, "плоскости  проекций.  Поэтому  он совпадает со"},
    {405, 280, "своей горизонтальной проекцией."},
    {421, 300, "Его фронтальная проекция совпадает с осью X."},
};
const TextLine Page6[] = {
    {416, 330, "Фронтальный след лежит во фронтальной плос-"},
    {405, 350, "кости проекций.  Поэтому он  совпадает со сво-"},
    {405, 370, "ей фронтальной проекцией.  Его  горизонтальная"},
    {405, 390, "проекция  совпадает  с  осью  X."},
};
const TextLine Page7[] = {
    {430, 420, "Расположение плоскостей в пространстве мо-"},
    {405, 440, "жет быть разнообразным.  Соответственно и сле-"},
    {405, 460, "ды их могут располагаться различным образом."},
};

// The formula pieces of page 2: the plane's letter and brackets in the
// Symbol face, the point and line names in italic.  Pieces of the line at
// y 280 take the band offset instead of the page's shift.
struct FormulaPiece {
    double x, y;
    bool banded;
    const char* text;
    int after = -1;   // a name: the symbol piece whose "(" it follows
};
const FormulaPiece Page2Symbols[] = {
    {615, 280, true, "S ("}, {693, 280, true, ") ,  S ("}, {776, 280, true, "),"},
    {405, 300, false, "S ("}, {478, 300, false, ") ,  S ("}, {557, 300, false, ")"},
};
const FormulaPiece Page2Names[] = {
    {638, 280, true, "A, B, C", 0}, {738, 280, true, "m, C", 1}, {428, 300, false, "m | | n", 3},
    {521, 300, false, "m, k", 4},
};

double PieceX(const FormulaPiece& p, double shift) {
    return p.x * (double)ScaleX + (p.banded ? BandShift(0, -8, -15, -15, -3) : shift);
}

// The device x right of which a name must start: a design unit clear of the
// ink of the symbol piece before it, whose signs in the Symbol face in use
// can be wider than those the fixed places were set for.
double ClearOfSymbols(const FormulaPiece& name, double shift) {
    if (name.after < 0) return -1e9;
    const FormulaPiece& sign = Page2Symbols[name.after];
    return TextInk({ScaledFontHeight(21), 1, 0}, Trunc(PieceX(sign, shift)), sign.text).right + (double)ScaleX;
}

template <int N>
void PrintPieces(const FormulaPiece (&pieces)[N], int face, int style, double shift) {
    for (const FormulaPiece& p : pieces) {
        const PageFont font = {ScaledFontHeight(21), face, style};
        double x = PieceX(p, shift);
        if (p.after >= 0) x = FitPieceInto(font, p.text, x, ClearOfSymbols(p, shift), 1e9);
        PrintPiece(font, x, p.y * (double)ScaleY, p.text);
    }
}

template <int N>
void PrintBody(const TextLine (&lines)[N]) {
    if (TextHidden == 1) return;
    PrintLines(lines, ScaledFontHeight(20), 0, 0, TallScreenTextShift(10));
}

}  // namespace

void Text1_12Page1() { PrintBody(Page1); }
void Text1_12Page2() {
    if (TextHidden == 1) return;
    const double shift = TallScreenTextShift(10);
    PrintLines(Page2, ScaledFontHeight(20), 0, 0, shift);
    PrintPieces(Page2Symbols, 1, 0, shift);
    PrintPieces(Page2Names, 0, 3, shift);
}
void Text1_12Page3() { PrintBody(Page3); }
void Text1_12Page4() { PrintBody(Page4); }
void Text1_12Page5() { PrintBody(Page5); }
void Text1_12Page6() { PrintBody(Page6); }
void Text1_12Page7() { PrintBody(Page7); }
