// Illustration 13.1: the notion of affinity.  Two intersecting planes, the
// parallel projection of one onto the other and its axis m; then the same
// affinity inside one plane; then the construction of the point B' that
// corresponds to a point B, given the axis and one pair A, A'.
#include "chapters/ch13/ch13.h"
#include "kit/drawing.h"

#include <array>
#include <cmath>

namespace {

// The slope of the direction s of the parallel projection (from A to A'),
// and of the axis of affinity m; device pixels.
double DirectionSlope, AxisSlope;

// Figure 1 in whole pixels, kept for its thumbnail beside figure 2: the
// plane P (corners 0-3) and the plane S (4-7), the arrow of s from 8 to 9
// with its barbs 11 and 12 about 10.
std::array<POINT, 13> Figure1;

// A corner derived from the already truncated corner `from`.
POINT CornerOffset(const POINT& from, double dx, double dy) {
    return {Trunc(from.x + dx * ScaleX), Trunc(from.y + dy * ScaleY)};
}

// The head of an arrow on a segment of slope k, its tip at (tipX, tipY):
// the base centre 5 units back towards the smaller x, the barbs across it;
// the tip, base and barbs are kept in tx/ty from index `at`.
void ArrowHeadAt(double tipX, double tipY, double k, int at) {
    tx[at] = tipX;
    ty[at] = tipY;
    tx[at + 1] = tipX - 5 * ScaleX;
    ty[at + 1] = tipY - 5 * ScaleX * k;
    const Crossings hits = IntersectLineCircle(tx[at + 1], ty[at + 1], 5 * ScaleY, tx[at + 1], ty[at + 1], -1 / k);
    tx[at + 2] = hits.a.x;
    ty[at + 2] = hits.a.y;
    tx[at + 3] = hits.b.x;
    ty[at + 3] = hits.b.y;
    Path({{tx[at + 3], ty[at + 3]}, {tipX, tipY}, {tx[at + 2], ty[at + 2]}});
}

// The points in device pixels.
const Drawing d(DevicePixels);

// The plane rectangle of figures 2 and 3, from the x of figure 2's axis.
void PlaneRectangle() {
    Select(ThinPen(0));
    Select(BoxFrontBrush);
    DrawRectangle(Trunc(tx[20]), Trunc(160 * ScaleY), Trunc(tx[21]), Trunc(ScreenHeight - 20 * ScaleY));
}

void WhiteFrom(double designY) {
    Select(ThinPen(14));
    Select(ColorBrush(14));
    DrawRectangle(0, Trunc(designY * ScaleY), ScreenWidth, ScreenHeight);
}

void Step0() {
    SetCaption("    13.1   Понятие  родства");
    Figure1[0] = {Trunc(25 * ScaleX), Trunc(400 * ScaleY)};
    Figure1[1] = CornerOffset(Figure1[0], 350 * std::cos(Radians(10)), -350 * std::sin(Radians(10)));
    Figure1[2] = CornerOffset(Figure1[1], 250 * std::cos(Radians(30)), 250 * std::sin(Radians(30)));
    Figure1[3] = CornerOffset(Figure1[2], -375 * std::cos(Radians(12)), 375 * std::sin(Radians(12)));
    Figure1[4] = CornerOffset(Figure1[0], 220 * std::cos(Radians(50)), -220 * std::sin(Radians(50)));
    Figure1[5] = CornerOffset(Figure1[4], 350 * std::cos(Radians(10)), -350 * std::sin(Radians(10)));
    Figure1[6] = Figure1[1];
    Figure1[7] = Figure1[0];
    tx[0] = 25 * ScaleX;
    ty[0] = 400 * ScaleY;
    tx[1] = 400 * ScaleX;
    tz[1] = 230 * ScaleY;
    tx[2] = 490 * ScaleX;
    ty[2] = 450 * ScaleY;
    tx[3] = 300 * ScaleX;
    tz[3] = 290 * ScaleY;
    DirectionSlope = (ty[2] - tz[1]) / (tx[2] - tx[1]);
    AxisSlope = (Figure1[1].y - ty[0]) / (Figure1[1].x - tx[0]);
    const double lineSlope = (tz[3] - tz[1]) / (tx[3] - tx[1]);
    d.Set(5, Meet({tx[1], tz[1]}, lineSlope, {tx[0], ty[0]}, AxisSlope));
    const double imageSlope = (ty[5] - ty[2]) / (tx[5] - tx[2]);
    d.Set(4, Meet({tx[3], tz[3]}, DirectionSlope, {tx[5], ty[5]}, imageSlope));
    // The arrow of the direction s.
    Figure1[8] = {Trunc(tx[1] - 335 * ScaleX), Trunc(tz[1] - 30 * ScaleY)};
    Figure1[9].x = Trunc(Figure1[8].x + 30 * ScaleX);
    Figure1[9].y = Trunc(Figure1[8].y + (Figure1[9].x - Figure1[8].x) * DirectionSlope);
    Figure1[10] = {Trunc(0.2 * Figure1[8].x + 0.8 * Figure1[9].x), Trunc(0.2 * Figure1[8].y + 0.8 * Figure1[9].y)};
    const Crossings hits = IntersectLineCircle(Figure1[10].x, Figure1[10].y, 6 * ScaleY, Figure1[10].x, Figure1[10].y, -1 / DirectionSlope);
    Figure1[11] = {Trunc(hits.a.x), Trunc(hits.a.y)};
    Figure1[12] = {Trunc(hits.b.x), Trunc(hits.b.y)};

    Select(ThinPen(0));
    Select(BoxFrontBrush);
    DrawPolygon(&Figure1[0], 4);
    Select(DoneButtonBrush);
    DrawPolygon(&Figure1[4], 4);
    Select(ThickPen(2));
    DrawLine(Figure1[8].x, Figure1[8].y, Figure1[9].x, Figure1[9].y);
    Path({PixelPt(Figure1[11].x, Figure1[11].y), PixelPt(Figure1[9].x, Figure1[9].y),
          PixelPt(Figure1[12].x, Figure1[12].y)});
    Line(ThickPen(9), Figure1[0].x, Figure1[0].y, Figure1[1].x, Figure1[1].y);

    SelectTextColour(RedText);
    Labels(21, 0, 3, {{double(Figure1[0].x), double(Figure1[0].y), 35, -8, "m"}});
    SelectTextColour(BlackText);
    const double qx = Figure1[8].x, qy = Figure1[8].y;
    Labels(24, 0, 3, {{qx, qy, -13, 20, "s"}});
    Line(ThinPen(0), Trunc(qx - 14 * ScaleX), Trunc(qy + 23 * ScaleY), Trunc(qx - 2 * ScaleX), Trunc(qy + 23 * ScaleY));
    Labels(28, 1, 0,
           {{double(Figure1[4].x), double(Figure1[4].y), 30, -36, "S"},
            {double(Figure1[3].x), double(Figure1[3].y), 80, -17, "P"}});
    Text13_1Page1();
}

// Figure 2: the affinity inside one plane, then the thumbnail of figure 1.
void Step9() {
    WhiteFrom(160);
    tx[20] = Figure1[0].x;
    ty[20] = Figure1[0].y - 20 * ScaleY;
    tx[21] = Figure1[1].x + 120 * ScaleX;
    ty[21] = ty[20] + AxisSlope * (tx[21] - tx[20]);
    tx[22] = tx[20] + 115 * ScaleX;
    ty[22] = ty[20] + AxisSlope * (tx[22] - tx[20]);
    const double lx = tx[22], ly = ty[22];
    tx[23] = lx + 260 * ScaleX;
    ty[23] = ly + 140 * ScaleY;
    tx[24] = lx + 320 * ScaleX;
    ty[24] = ly - 175 * ScaleY;
    tx[25] = 0.4 * lx + 0.6 * tx[23];
    ty[25] = 0.4 * ly + 0.6 * ty[23];
    tx[26] = 0.4 * lx + 0.6 * tx[24];
    ty[26] = 0.4 * ly + 0.6 * ty[24];
    tx[27] = 1.2 * lx - 0.2 * tx[23];
    ty[27] = 1.2 * ly - 0.2 * ty[23];
    tx[28] = 1.2 * lx - 0.2 * tx[24];
    ty[28] = 1.2 * ly - 0.2 * ty[24];
    PlaneRectangle();
    Line(ThickPen(9), tx[20], ty[20], tx[21], ty[21]);
    Line(ThickPen(4), tx[27], ty[27], tx[23], ty[23]);
    DrawLine(tx[28], ty[28], tx[24], ty[24]);
    Line(ThickPen(2), tx[23], ty[23], tx[24], ty[24]);
    DrawLine(tx[25], ty[25], tx[26], ty[26]);
    DrawLine(tx[27], ty[27], tx[28], ty[28]);
    Select(ThinPen(9));
    d.Dots({22, 23, 24, 25, 26, 27, 28}, FloatScaled{3});
    SelectTextColour(RedText);
    Labels(21, 0, 3, {{tx[20], ty[20], 10, -25, "m"}});
    SelectTextColour(BlackText);
    Labels(21, 0, 3,
           {{tx[24], ty[24], 5, 5, "A"},
            {tx[23], ty[23], -15, 5, "A'"},
            {tx[26], ty[26], 5, 5, "B"},
            {tx[25], ty[25], -15, 5, "B'"},
            {tx[28], ty[28], 5, 5, "C"},
            {tx[27], ty[27], -10, -24, "C '"},
            {lx, ly, -5, 6, "L"}});
    SelectFont(0, Trunc(26 * ScaleY), 1, 0);
    TextAt(Trunc(tx[20] + 20 * ScaleX), Trunc(174 * ScaleY), "S(P)");
    ReleaseFont();

    // The thumbnail: figure 1 mapped by p -> 0.4 p + (545, 290).
    const double thumbScale = 0.4;
    const double thumbX = 545 * ScaleX;
    const double thumbY = 290 * ScaleY;
    for (int i = 0; i <= 12; ++i) {
        Figure1[i].x = Trunc(thumbScale * Figure1[i].x + thumbX);
        Figure1[i].y = Trunc(thumbScale * Figure1[i].y + thumbY);
    }
    auto map = [&](double& x, double& y) {
        x = thumbScale * x + thumbX;
        y = thumbScale * y + thumbY;
    };
    map(tx[1], tz[1]);
    map(tx[2], ty[2]);
    map(tx[3], tz[3]);
    map(tx[4], ty[4]);
    map(tx[5], ty[5]);
    Select(ThinPen(0));
    Select(BoxFrontBrush);
    DrawPolygon(&Figure1[0], 4);
    Select(DoneButtonBrush);
    DrawPolygon(&Figure1[4], 4);
    Line(ThickPen(9), Figure1[0].x, Figure1[0].y, Figure1[1].x, Figure1[1].y);
    Line(ThickPen(4), tx[1], tz[1], tx[5], ty[5]);
    DrawLine(tx[2], ty[2], tx[5], ty[5]);
    Line(ThickPen(2), tx[1], tz[1], tx[2], ty[2]);
    DrawLine(tx[3], tz[3], tx[4], ty[4]);
    Dots(ThinPen(9), NoBrush, {{tx[1], tz[1]}, {tx[2], ty[2]}, {tx[3], tz[3]}, {tx[4], ty[4]}, {tx[5] + 2 * ScaleX, ty[5]}}, FloatScaled{3});
    SelectTextColour(RedText);
    Labels(17, 0, 3,
           {{double(Figure1[0].x), double(Figure1[0].y), 20, -21, "m"}, {tx[5], ty[5], -2, 4, "L"}});
    SelectTextColour(BlackText);
    Labels(17, 0, 3,
           {{tx[1], tz[1], 7, -15, "A"},
            {tx[2], ty[2], -18, -1, "A'"},
            {tx[3], tz[3], -8, -20, "B"},
            {tx[4], ty[4], -8, 4, "B'"}});
    Labels(21, 1, 0,
           {{double(Figure1[4].x), double(Figure1[4].y), 10, -26, "S"},
            {double(Figure1[3].x), double(Figure1[3].y), 20, -5, "P"}});
}

// Figure 3: the axis moved up, the pair A, A' and the point B.
void Step11() {
    WhiteFrom(155);
    ty[20] -= 40 * ScaleY;
    ty[21] += 10 * ScaleY;
    AxisSlope = (ty[21] - ty[20]) / (tx[21] - tx[20]);
    tx[30] = tx[20] + 240 * ScaleX;
    ty[30] = ty[20] + 80 * ScaleY;
    tx[31] = tx[30] - 40 * ScaleX;
    ty[31] = ty[30] - 50 * ScaleY;
    tx[32] = tx[30] - 120 * ScaleX;
    ty[32] = ty[30] + 85 * ScaleY;
    PlaneRectangle();
    Line(ThickPen(0), tx[20], ty[20], tx[21], ty[21]);
    Select(ColorBrush(9));
    d.Dots(ThinPen(9), NoBrush, {31, 30, 32}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(21, 0, 3,
           {{tx[20], ty[20], 15, -27, "m"},
            {tx[30], ty[30], 5, 5, "A"},
            {tx[31], ty[31], -15, 5, "A'"},
            {tx[32], ty[32], 5, 5, "B"}});
    SelectFont(0, Trunc(26 * ScaleY), 1, 0);
    TextAt(Trunc(tx[20] + 20 * ScaleX), Trunc(160 * ScaleY), "S(P)");
    ReleaseFont();
    Text13_1Page7();
}

}  // namespace

namespace {

void Step1() {
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(tx[1], tz[1], FloatScaled{3});
    // The label font stays selected for the labels of steps 2 to 4.
    SelectFont(0, Trunc(21 * ScaleY), 0, 3);
    TextAt(Trunc(tx[1] - 6 * ScaleX), Trunc(tz[1] - 26 * ScaleY), "A");
}

void Step2() {
    Select(ThickPen(2));
    DrawLine(tx[1], tz[1], tx[2], ty[2]);
    ArrowHeadAt((tx[1] + tx[2]) / 2, (tz[1] + ty[2]) / 2, DirectionSlope, 6);
    Dots(ThinPen(9), NoBrush, {{tx[2], ty[2]}, {tx[1], tz[1]}}, FloatScaled{3});
    TextAt(Trunc(tx[2] - 5 * ScaleX), Trunc(ty[2] + 6 * ScaleY), "A'");
}

void Step3() {
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(tx[3], tz[3], FloatScaled{3});
    TextAt(Trunc(tx[3] - 7 * ScaleX), Trunc(tz[3] - 27 * ScaleY), "B");
}

void Step4() {
    Select(ThickPen(2));
    DrawLine(tx[3], tz[3], tx[4], ty[4]);
    ArrowHeadAt(0.4 * tx[3] + 0.6 * tx[4], 0.4 * tz[3] + 0.6 * ty[4], DirectionSlope, 10);
    Dots(ThinPen(9), NoBrush, {{tx[4], ty[4]}, {tx[3], tz[3]}}, FloatScaled{3});
    TextAt(Trunc(tx[4] - 7 * ScaleX), Trunc(ty[4] + 6 * ScaleY), "B'");
    ReleaseFont();
}

void Step5() {
    Line(ThickPen(4), tx[3], tz[3], tx[1], tz[1]);
    DrawLine(tx[2], ty[2], tx[4], ty[4]);
    Dots(ThinPen(9), NoBrush, {{tx[1], tz[1]}, {tx[2], ty[2]}, {tx[3], tz[3]}, {tx[4], ty[4]}}, FloatScaled{3});
    Text13_1Page2();
}

void Step6() {
    Line(ThickPen(4), tx[1], tz[1], tx[5], ty[5]);
    DrawLine(tx[2], ty[2], tx[5], ty[5]);
    Dots(ThinPen(9), NoBrush, {{tx[1], tz[1]}, {tx[2], ty[2]}, {tx[3], tz[3]}, {tx[4], ty[4]}, {tx[5] + 2 * ScaleX, ty[5]}}, FloatScaled{3});
    SelectTextColour(RedText);
    Labels(21, 0, 3, {{tx[5], ty[5], -25, 10, "L = L'"}});
    Text13_1Page3();
}

void Step7() {
    Text13_1Page4();
}

void Step8() {
    Text13_1Page5();
}

void Step10() {
    Text13_1Page6();
}

void Step12() {
    const double lineSlope = (ty[32] - ty[30]) / (tx[32] - tx[30]);
    d.Meet(33, 32, lineSlope, 20, AxisSlope);
    Line(ThickPen(4), tx[32], ty[32], tx[33], ty[33]);
    Select(ColorBrush(9));
    d.Dots(ThinPen(9), NoBrush, {33, 30, 32}, FloatScaled{3});
    Labels(20, 0, 3, {{tx[33], ty[33], -20, -23, "M = M '"}});
}

void Step13() {
    const double imageSlope = (ty[31] - ty[33]) / (tx[31] - tx[33]);
    DirectionSlope = (ty[31] - ty[30]) / (tx[31] - tx[30]);
    d.Meet(34, 32, DirectionSlope, 33, imageSlope);
    tx[35] = tx[34] - 20 * ScaleX;
    ty[35] = ty[33] + imageSlope * (tx[35] - tx[33]);
    Line(ThickPen(4), tx[35], ty[35], tx[33], ty[33]);
    d.Dots(ThinPen(9), NoBrush, {31, 33}, FloatScaled{3});
}

void Step14() {
    Line(ThickPen(10), tx[30], ty[30], tx[31], ty[31]);
    d.Dots(ThinPen(9), NoBrush, {30, 31}, FloatScaled{3});
}

void Step15() {
    Line(ThickPen(10), tx[32], ty[32], tx[34], ty[34]);
    d.Dots(ThinPen(9), NoBrush, {34, 32}, FloatScaled{3});
    Labels(21, 0, 3, {{tx[34], ty[34], -15, 5, "B'"}});
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13, Step14,
    Step15,
};

}  // namespace

void Illustration13_1() { RunStep(Steps); }
