// Illustration 10.4: the line of intersection of a triangular pyramid and a
// vertical cylinder inscribed in its base, by horizontal level planes.  The
// points where the edges pierce the cylinder, where its circle touches the
// base edges and where its contour generatrices meet the faces come first;
// eleven level planes follow, six presses each; then the three arcs of
// ellipses from a fine pass, visible and hidden.
#include "chapters/ch10/ch10.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// The radius of the cylinder inscribed in the base; the slopes of the base's
// sides (12, 13, 23), of the lateral edges from the apex to the base's
// corners 1, 2, 3 in the plan and in the front view; the spacing of the
// level planes.
double CylinderRadius = 0;
double BaseSlope12 = 0, BaseSlope13 = 0, BaseSlope23 = 0;
double PlanEdgeSlope1 = 0, PlanEdgeSlope2 = 0, PlanEdgeSlope3 = 0;
double FrontEdgeSlope1 = 0, FrontEdgeSlope2 = 0, FrontEdgeSlope3 = 0;
double PlaneSpacing = 0;

constexpr int CyclePlanes = 11;
// The fine pass runs 94 levels above the axis, counted so that no level
// falls on the axis by rounding.
constexpr int FineLevels = 94;

// One stretch of the line: its first PolyBuf index, the slot of its level
// point and the point of touching it ends at.
struct Stretch {
    int first, slot, end;
};
const Stretch Stretches[6] = {{0, 14, 5}, {200, 15, 5}, {400, 16, 6}, {600, 17, 6}, {800, 18, 7}, {1000, 19, 7}};

int StretchIndex10_4[6] = {2, 2, 2, 2, 2, 2};
int PlaneCount10_4 = 0;
bool FoundNow[6] = {};

double CircleLeft() { return tx[4] - CylinderRadius; }
double CircleRight() { return tx[4] + CylinderRadius; }

// The foot of the perpendicular from the centre to the line through
// (px, py) of slope k.
void FootFromCentre(int slot, double px, double py, double k) {
    IntersectLines(tx[4], ty[4], -1 / k, px, py, k);
    tx[slot] = LineIsectX;
    ty[slot] = LineIsectY;
}

void Pierce(int slot, int vertex, double slope) {
    IntersectLineCircle(tx[4], ty[4], CylinderRadius, tx[0], ty[0], slope);
    if (PointWithinSegmentBox(tx[vertex], ty[vertex], tx[0], ty[0], IsectAX, IsectAY)) {
        tx[slot] = IsectAX;
        ty[slot] = IsectAY;
    } else {
        tx[slot] = IsectBX;
        ty[slot] = IsectBY;
    }
}

void ResetStretches() {
    for (int& i : StretchIndex10_4) i = 2;
}

// The section triangle of the level w.
void SectionTriangle(double w) {
    tx[11] = (w - OriginY) / FrontEdgeSlope1 + tx[1];
    tx[12] = (w - OriginY) / FrontEdgeSlope2 + tx[2];
    tx[13] = (w - OriginY) / FrontEdgeSlope3 + tx[3];
    ty[11] = (tx[11] - tx[1]) * PlanEdgeSlope1 + ty[1];
    ty[12] = (tx[12] - tx[2]) * PlanEdgeSlope2 + ty[2];
    ty[13] = (tx[13] - tx[3]) * PlanEdgeSlope3 + ty[3];
}

void StoreStretchPoint(int s, double x, double y, double w) {
    FoundNow[s] = true;
    tx[Stretches[s].slot] = x;
    ty[Stretches[s].slot] = y;
    const int i = Stretches[s].first + StretchIndex10_4[s];
    PolyBuf[i] = Trunc(x);
    PolyBuf[i + 1] = Trunc(w);
    StretchIndex10_4[s] += 2;
}

// The points of the level w on the three sides of its section triangle.
void LevelCirclePoints(double w) {
    struct Side {
        int a, b;
        double k;
    };
    const Side sides[3] = {{11, 12, BaseSlope12}, {11, 13, BaseSlope13}, {12, 13, BaseSlope23}};
    for (bool& f : FoundNow) f = false;
    for (int s = 0; s < 3; ++s) {
        const Side& side = sides[s];
        if (IntersectLineCircle(tx[4], ty[4], CylinderRadius, tx[side.a], ty[side.a], side.k) == 0) continue;
        const double ax = IsectAX, ay = IsectAY, bx = IsectBX, by = IsectBY;
        if (PointWithinSegmentBox(tx[side.a], ty[side.a], tx[side.b], ty[side.b], ax, ay)) StoreStretchPoint(2 * s, ax, ay, w);
        if (PointWithinSegmentBox(tx[side.a], ty[side.a], tx[side.b], ty[side.b], bx, by))
            StoreStretchPoint(2 * s + 1, bx, by, w);
    }
}

void DrawStretch(int s) { DrawPolyBuf(StretchIndex10_4[s] / 2, Stretches[s].first); }

double FirstLevel() { return std::fmin(tz[8], std::fmin(tz[9], tz[10])); }

void IncircleCentreLines() {
    Select(AxisPen);
    Line({CircleLeft() - 10 * ScaleX, ty[4]}, {CircleRight() + 10 * ScaleX, ty[4]});
    Line({tx[4], ty[4] - CylinderRadius - 10 * ScaleY}, {tx[4], ty[4] + CylinderRadius + 10 * ScaleY});
}

void PyramidLabels() {
    LabelFont(20, 0, 3);
    Label(tx[3], ty[3], -17, -10, "A'");
    Label(tx[1], ty[1], -17, 0, "B'");
    Label(tx[2], ty[2], 5, -10, "C'");
    Label(tx[0], ty[0], 8, -5, "S'");
    Label(tx[3], OriginY, -20, -10, "A''");
    Label(tx[1], OriginY, -8, 2, "B''");
    Label(tx[2], OriginY, 5, -10, "C''");
    Label(tx[0], tz[0], -18, -10, "S''");
    ReleaseFont();
}

// The frontal points 1'' to 8'' with their labels.
void FrontPoints() {
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(tx[10], tz[10], 3);
    Dot(tx[8], tz[8], 3);
    Dot(tx[9], tz[9], 3);
    Dot(tx[6], OriginY, 3);
    Dot(tx[5], OriginY, 3);
    Dot(tx[7], OriginY, 3);
    Dot(tx[102], tz[102], 3);
    Dot(tx[103], tz[103], 3);
    LabelFont(16, 0, 0);
    Label(tx[10], tz[10], -5, -22, "1''");
    Label(tx[8], tz[8], 5, -15, "2''");
    Label(tx[9], tz[9], -2, -20, "3''");
    Label(tx[6], OriginY, -16, 3, "4''");
    Label(tx[5], OriginY, -16, 3, "5''");
    Label(tx[7], OriginY, -16, 3, "6''");
    Label(tx[102], tz[102], -18, -8, "7''");
    Label(tx[103], tz[103], 5, -8, "8''");
    ReleaseFont();
}

void PiercingDots() {
    for (int k = 8; k <= 10; ++k) {
        Dot(tx[k], ty[k], 3);
        Dot(tx[k], tz[k], 3);
    }
}
void TouchingDots() {
    for (int k = 5; k <= 7; ++k) Dot(tx[k], ty[k], 3);
}
void TouchingFrontDots() {
    for (int k = 5; k <= 7; ++k) Dot(tx[k], OriginY, 3);
}
void TouchingLinks() {
    for (int k = 5; k <= 7; ++k) Line({tx[k], ty[k]}, {tx[k], OriginY});
}

const TextLine PageLines[] = {
    {510, 20, "Линия пересечения цилиндра и пи-"},
    {495, 40, "рамиды  -  кривая,  составленная"},
    {495, 60, "из  дуг  эллипсов."},
    {510, 80, "Здесь  цилиндр  -  горизонтально"},
    {495, 100, "проецирующий,  поэтому  вспомо-"},
    {495, 120, "гательными  плоскостями  для  по-"},
    {495, 140, "строения  линии  удобно  взять"},
    {495, 160, "горизонтальные  плоскости"},
    {495, 180, "уровня."},
};

}  // namespace

// Prints in the colour in force (the black the figure set).
void Text10_4Page1() {
    if (TextHidden == 1) return;
    TextFontHeight = static_cast<short>(TwoLevelFontHeight(21.5, 20.5));
    PrintLines(PageLines, TextFontHeight, 0, 0, 0);
}

void SolveIncircle10_4() {
    BaseSlope12 = Slope(tx[1], ty[1], tx[2], ty[2]);
    BaseSlope13 = Slope(tx[1], ty[1], tx[3], ty[3]);
    BaseSlope23 = Slope(tx[2], ty[2], tx[3], ty[3]);
    IntersectLineCircle(tx[1], ty[1], 100, tx[1], ty[1], BaseSlope12);
    double mx = IsectBX, my = IsectBY;
    IntersectLineCircle(tx[1], ty[1], 100, tx[1], ty[1], BaseSlope13);
    mx = (mx + IsectAX) / 2;
    my = (my + IsectAY) / 2;
    const double bisectorSlope1 = Slope(tx[1], ty[1], mx, my);
    IntersectLineCircle(tx[2], ty[2], 100, tx[2], ty[2], BaseSlope12);
    mx = IsectAX;
    my = IsectAY;
    IntersectLineCircle(tx[2], ty[2], 100, tx[2], ty[2], BaseSlope23);
    mx = (mx + IsectAX) / 2;
    my = (my + IsectAY) / 2;
    const double bisectorSlope2 = Slope(tx[2], ty[2], mx, my);
    IntersectLines(tx[1], ty[1], bisectorSlope1, tx[2], ty[2], bisectorSlope2);
    tx[4] = LineIsectX;
    ty[4] = LineIsectY;
    FootFromCentre(5, tx[1], ty[1], BaseSlope12);
    CylinderRadius = std::hypot(tx[5] - tx[4], ty[5] - ty[4]);
    FootFromCentre(6, tx[1], ty[1], BaseSlope13);
    FootFromCentre(7, tx[2], ty[2], BaseSlope23);
    tz[4] = tz[0] - 10 * ScaleY;
}

void DrawFigure10_4() {
    IncircleCentreLines();
    Select(ThickPen(4));
    Path({{tx[1], ty[1]}, {tx[2], ty[2]}, {tx[3], ty[3]}, {tx[1], ty[1]}});
    for (int k = 1; k <= 3; ++k) Line({tx[0], ty[0]}, {tx[k], ty[k]});
    for (int k = 1; k <= 3; ++k) Line({tx[0], tz[0]}, {tx[k], OriginY});
    Line({tx[2], OriginY}, {tx[3], OriginY});
    EllipseOutline({tx[4], ty[4]}, CylinderRadius);
    Path({{CircleLeft(), OriginY}, {CircleLeft(), tz[4]}, {CircleRight(), tz[4]}, {CircleRight(), OriginY}});
    SelectTextColour(BlackText);
    PyramidLabels();
}

namespace {

void Step0() {
    SetCaption("10.4  Пирамида  и  цилиндр");
    OriginY = 273 * ScaleY;
    OriginX = 470 * ScaleX;
    tx[0] = 295 * ScaleX;
    ty[0] = OriginY + 120 * ScaleY;
    tz[0] = OriginY - 250 * ScaleY;
    tx[1] = 335 * ScaleX;
    ty[1] = OriginY + 270 * ScaleY;
    tx[2] = 420 * ScaleX;
    ty[2] = OriginY + 50 * ScaleY;
    tx[3] = 45 * ScaleX;
    ty[3] = OriginY + 85 * ScaleY;
    PlaneCount10_4 = 0;
    ResetStretches();
    SolveIncircle10_4();
    DrawFigure10_4();
    Text10_4Page1();
}

void Step1() {
    PlanEdgeSlope1 = Slope(tx[0], ty[0], tx[1], ty[1]);
    PlanEdgeSlope2 = Slope(tx[0], ty[0], tx[2], ty[2]);
    PlanEdgeSlope3 = Slope(tx[0], ty[0], tx[3], ty[3]);
    Pierce(8, 1, PlanEdgeSlope1);
    Pierce(9, 2, PlanEdgeSlope2);
    Pierce(10, 3, PlanEdgeSlope3);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(tx[8], ty[8], 3);
    Dot(tx[9], ty[9], 3);
    Dot(tx[10], ty[10], 3);
    LabelFont(16, 0, 0);
    Label(tx[8], ty[8], 7, -2, "2'");
    Label(tx[9], ty[9], 10, -5, "3'");
    Label(tx[10], ty[10], -12, -19, "1'");
    ReleaseFont();
}

void Step2() {
    FrontEdgeSlope1 = (OriginY - tz[0]) / (tx[1] - tx[0]);
    FrontEdgeSlope2 = (OriginY - tz[0]) / (tx[2] - tx[0]);
    FrontEdgeSlope3 = (OriginY - tz[0]) / (tx[3] - tx[0]);
    tz[8] = tz[0] + (tx[8] - tx[0]) * FrontEdgeSlope1;
    tz[9] = tz[0] + (tx[9] - tx[0]) * FrontEdgeSlope2;
    tz[10] = tz[0] + (tx[10] - tx[0]) * FrontEdgeSlope3;
    Select(ThinPen(2));
    for (int k = 8; k <= 10; ++k) Line({tx[k], ty[k]}, {tx[k], tz[k]});
    Select(ThinPen(9));
    PiercingDots();
    LabelFont(16, 0, 0);
    Label(tx[8], tz[8], 5, -15, "2''");
    Label(tx[9], tz[9], -2, -20, "3''");
    Label(tx[10], tz[10], -5, -22, "1''");
    ReleaseFont();
}

void Step3() {
    Select(ThinPen(14));
    for (int k = 8; k <= 10; ++k) Line({tx[k], ty[k]}, {tx[k], tz[k]});
    Select(ThinPen(9));
    for (int k = 8; k <= 10; ++k) {
        Dot(tx[k], ty[k], 3);
        Dot(tx[k], tz[k] + (k == 10 ? ScaleY : 0), 3);
    }
}

void Step4() {
    TouchingDots();
    LabelFont(16, 0, 0);
    Label(tx[5], ty[5], 5, -2, "5'");
    Label(tx[6], ty[6], -10, 3, "4'");
    Label(tx[7], ty[7], -14, -16, "6'");
    ReleaseFont();
}

void Step5() {
    Select(ThinPen(2));
    TouchingLinks();
    Select(ThinPen(9));
    TouchingDots();
    TouchingFrontDots();
    LabelFont(16, 0, 0);
    Label(tx[5], OriginY, -16, 3, "5''");
    Label(tx[6], OriginY, -16, 3, "4''");
    Label(tx[7], OriginY, -16, 3, "6''");
    Label(tx[9], ty[9], 10, -5, "3'");
    ReleaseFont();
}

void Step6() {
    AnswerTop = FirstLevel();
    PlaneSpacing = (OriginY - AnswerTop) / 12;
    ResetStretches();
    const int starts[6] = {8, 9, 10, 8, 10, 9};
    for (int s = 0; s < 6; ++s) {
        PolyBuf[Stretches[s].first] = Trunc(tx[starts[s]]);
        PolyBuf[Stretches[s].first + 1] = Trunc(tz[starts[s]]);
    }
    Select(ThinPen(14));
    TouchingLinks();
    Select(ThinPen(9));
    TouchingDots();
    TouchingFrontDots();
}

void Step7() {
    Select(ThinPen(0));
    Path({{CircleRight(), ty[4]}, {CircleRight() + 30 * ScaleX, ty[4] + 20 * ScaleY},
          {CircleRight() + 50 * ScaleX, ty[4] + 20 * ScaleY}});
    Select(ThinPen(9));
    Dot(CircleLeft(), ty[4], 3);
    Dot(CircleRight(), ty[4], 3);
    LabelFont(16, 0, 0);
    Label(CircleLeft(), ty[4], -14, -17, "7'");
    Label(CircleRight(), ty[4], 35, 3, "8'");
    ReleaseFont();
}

void Step8() {
    const double tangentSlopeRight = (ty[0] - ty[4]) / ((tx[0] - tx[4]) + CylinderRadius);
    const double tangentSlopeLeft = (ty[0] - ty[4]) / ((tx[0] - tx[4]) - CylinderRadius);
    IntersectLines(tx[0], ty[0], tangentSlopeRight, tx[1], ty[1], BaseSlope13);
    tx[100] = LineIsectX;
    ty[100] = LineIsectY;
    IntersectLines(tx[0], ty[0], tangentSlopeLeft, tx[1], ty[1], BaseSlope12);
    tx[101] = LineIsectX;
    ty[101] = LineIsectY;
    Select(ThinPen(9));
    Line({tx[0], ty[0]}, {tx[100], ty[100]});
    Line({tx[0], ty[0]}, {tx[101], ty[101]});
    Select(ColorBrush(14));
    Dot(tx[100], ty[100], 2);
    Dot(tx[101], ty[101], 2);
}

void Step9() {
    Select(ThinPen(2));
    Line({tx[100], OriginY}, {tx[100], ty[100]});
    Line({tx[101], OriginY}, {tx[101], ty[101]});
    Select(ThinPen(9));
    Line({tx[100], OriginY}, {tx[0], tz[0]});
    Line({tx[101], OriginY}, {tx[0], tz[0]});
    Dot(tx[100], ty[100], 2);
    Dot(tx[101], ty[101], 2);
    Dot(tx[100], OriginY, 2);
    Dot(tx[101], OriginY, 2);
}

void Step10() {
    const double contourSlopeLeft = (tz[0] - OriginY) / (tx[0] - tx[100]);
    const double contourSlopeRight = (tz[0] - OriginY) / (tx[0] - tx[101]);
    tx[102] = tx[0] - CylinderRadius - ScaleX;
    tz[102] = tz[0] - CylinderRadius * contourSlopeLeft + ScaleY;
    tx[103] = tx[0] + CylinderRadius - ScaleX;
    tz[103] = tz[0] + CylinderRadius * contourSlopeRight - 2 * ScaleY;
    Select(ColorBrush(9));
    Dot(tx[102], tz[102], 3);
    Dot(tx[103], tz[103], 3);
    LabelFont(16, 0, 0);
    Label(tx[102], tz[102], -18, -8, "7''");
    Label(tx[103], tz[103], 5, -8, "8''");
    ReleaseFont();
    PlaneCount10_4 = 0;
    ResetStretches();
}

void Step11() {
    WhiteRectPx(0, 0, OriginX, ScreenHeight);
    DrawFigure10_4();
    FrontPoints();
}

void Step12() {
    AnswerTop = FirstLevel() + (PlaneCount10_4 + 1) * PlaneSpacing;
    SectionTriangle(AnswerTop);
    Select(ThickPen(6));
    Line({5 * ScaleX, AnswerTop}, {OriginX - 5 * ScaleX, AnswerTop});
}

void Step13() {
    Select(ThinPen(9));
    Select(ColorBrush(14));
    for (int k = 11; k <= 13; ++k) Dot(tx[k], AnswerTop, 2);
}

void Step14() {
    Select(ThinPen(2));
    Line({tx[12], AnswerTop}, {tx[12], ty[12]});
    Line({tx[13], AnswerTop}, {tx[13], ty[13]});
    Select(ThickPen(6));
    Path({{tx[11], ty[11]}, {tx[12], ty[12]}, {tx[13], ty[13]}, {tx[11], ty[11]}});
    Select(ThinPen(9));
    Dot(tx[12], AnswerTop, 2);
    Dot(tx[13], AnswerTop, 2);
    for (int k = 11; k <= 13; ++k) Dot(tx[k], ty[k], 2);
}

void Step15() {
    LevelCirclePoints(AnswerTop);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    for (int s = 0; s < 6; ++s)
        if (FoundNow[s]) Dot(tx[Stretches[s].slot], ty[Stretches[s].slot], 3);
}

void Step16() {
    Select(ThinPen(2));
    for (int s = 0; s < 6; ++s)
        if (FoundNow[s]) Line({tx[Stretches[s].slot], ty[Stretches[s].slot]}, {tx[Stretches[s].slot], AnswerTop});
    Select(ThinPen(9));
    for (int s = 0; s < 6; ++s)
        if (FoundNow[s]) {
            Dot(tx[Stretches[s].slot], ty[Stretches[s].slot], 3);
            Dot(tx[Stretches[s].slot], AnswerTop, 3);
        }
}

void Step17() {
    WhiteRectPx(0, 0, OriginX, ScreenHeight);
    DrawFigure10_4();
    Select(ThinPen(9));
    Select(ColorBrush(9));
    for (int s = 0; s < 6; ++s) {
        if (StretchIndex10_4[s] <= 2) continue;
        for (int i = 0; i < StretchIndex10_4[s]; i += 2)
            Dot(PolyBuf[Stretches[s].first + i], PolyBuf[Stretches[s].first + i + 1], 2);
    }
    FrontPoints();
    if (PlaneCount10_4 < CyclePlanes - 1) {
        ++PlaneCount10_4;
        StepIndex = 11;
    }
}

void Step18() {
    PlaneSpacing = (OriginY - FirstLevel()) / 95;
    ResetStretches();
    for (int k = 1; k <= FineLevels; ++k) {
        const double w = FirstLevel() + k * PlaneSpacing;
        SectionTriangle(w);
        LevelCirclePoints(w);
    }
    for (int s = 0; s < 6; ++s) {
        const int i = Stretches[s].first + StretchIndex10_4[s];
        PolyBuf[i] = Trunc(tx[Stretches[s].end]);
        PolyBuf[i + 1] = Trunc(OriginY);
    }
    Select(ThickPen(4));
    DrawStretch(0);
    DrawStretch(3);
    DrawStretch(1);
    DrawStretch(2);
    Select(ThinPen(4));
    DrawStretch(4);
    DrawStretch(5);
}

void Step19() {
    const double edgeSlope2 = (tz[0] - OriginY) / (tx[0] - tx[2]);
    const double edgeSlope3 = (tz[0] - OriginY) / (tx[0] - tx[3]);
    tz[100] = (CircleRight() - tx[2]) * edgeSlope2 + OriginY;
    tz[101] = (CircleLeft() - tx[3]) * edgeSlope3 + OriginY;
    WhiteRectPx(0, 0, OriginX, ScreenHeight);
    Select(ThickPen(4));
    Line({tx[2], OriginY}, {CircleRight(), tz[100]});
    Line({CircleRight(), tz[4]}, {CircleRight(), OriginY - 30 * ScaleY});
    Line({tx[3], OriginY}, {CircleLeft(), tz[101]});
    Line({CircleLeft(), tz[4]}, {CircleLeft(), OriginY - 90 * ScaleY});
    DrawLine(tx[1], OriginY, PolyBuf[0], PolyBuf[1]);
    Line({CircleLeft(), tz[4]}, {CircleRight(), tz[4]});
    Line({tx[2], OriginY}, {tx[3], OriginY});
    for (int k = 1; k <= 3; ++k) Line({tx[0], ty[0]}, {tx[k], ty[k]});
    EllipseOutline({tx[4], ty[4]}, CylinderRadius);
    Path({{tx[1], ty[1]}, {tx[2], ty[2]}, {tx[3], ty[3]}, {tx[1], ty[1]}});
    DrawStretch(0);
    DrawStretch(3);
    DrawStretch(1);
    DrawStretch(2);
    Select(DashedPen(12));
    DrawStretch(4);
    DrawStretch(5);
    Line({tx[0], tz[0]}, {CircleRight(), tz[100]});
    Line({CircleRight(), OriginY}, {CircleRight(), OriginY - 30 * ScaleY});
    Line({tx[0], tz[0]}, {CircleLeft(), tz[101]});
    Line({CircleLeft(), OriginY}, {CircleLeft(), OriginY - 90 * ScaleY});
    DrawLine(tx[0], tz[0], PolyBuf[0], PolyBuf[1]);
    IncircleCentreLines();
    PyramidLabels();
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13, Step14,
    Step15, Step16, Step17, Step18, Step19,
};

}  // namespace

void Illustration10_4() { RunStep(Steps); }
