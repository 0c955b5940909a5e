// Illustration 13.2: affine figures.  The image of a parallelogram under an
// affinity given by its axis m and the pair A, A'; then, after a clear, the
// ellipse affine to a circle, point by point along chords parallel to the
// diameter n.
#include "chapters/ch13/ch13.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// The points in device pixels.
const Drawing d(DevicePixels);

// The parallelogram: the slope of the direction of affinity (A to A'), of
// the sides through 4 and 5, and of the images of the sides found in steps
// 4 and 7.  The circle: its centre O and radius, the slope of the chords
// parallel to the diameter n and of their images.  Device pixels.
double DirectionSlope, SideSlope, ImageSideSlope, ImageOtherSideSlope;
double CircleX, CircleY, CircleRadius, ChordSlope, ImageChordSlope;

// Dots on the axis in the red pen.
void AxisDot(double x, double y) {
    Select(ThinPen(9));
    Dot(x, y, FloatScaled{3});
}

// Point k of the circle (1 to 12) is tx/ty[k - 1]; its image k' is
// (tx[k - 1], tz[k - 1]).
double PointX(int k) { return tx[k - 1]; }
double Py(int k) { return ty[k - 1]; }
double Iy(int k) { return tz[k - 1]; }
void PointToImage(int k) { Line(ThickPen(10), PointX(k), Py(k), PointX(k), Iy(k)); }
void ImageDots(std::initializer_list<int> ks) {
    Select(ThinPen(4));
    for (int k : ks) Dot(PointX(k), Iy(k), FloatScaled{3});
}

// The chord points on m: X3, X4, X5, X1, X12, X11 in tx[41..46].
constexpr int ChordPoint[] = {3, 4, 5, 1, 12, 11};

void ChordDots() {
    for (int j = 0; j < 6; ++j) AxisDot(tx[41 + j], OriginY);
}
void CircleDots() {
    Select(ThinPen(4));
    for (int k = 1; k <= 12; ++k) Dot(PointX(k), Py(k), FloatScaled{3});
}

double FarEndX() { return tx[1] + 10 * ScaleX; }

void Step0() {
    SetCaption("    13.2   Родственные  фигуры");
    OriginY = 330 * ScaleY;
    const double pts[][2] = {{50, 80}, {150, 195}, {440, 195}, {340, 80}, {25, -80}, {630, 110}, {175, -150}};
    for (int i = 0; i < 7; ++i) {
        tx[i] = pts[i][0] * ScaleX;
        ty[i] = OriginY + pts[i][1] * ScaleY;
    }
    POINT abcd[4];
    for (int i = 0; i < 4; ++i) abcd[i] = {Trunc(tx[i]), Trunc(ty[i])};
    Select(ThickPen(4));
    Select(BoxFrontBrush);
    DrawPolygon(abcd, 4);
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {{tx[0] + ScaleX, ty[0] + ScaleY}, {tx[1], ty[1]}, {tx[2], ty[2]}, {tx[3], ty[3]}, {tx[6], ty[6]}}, FloatScaled{3});
    d.Line(ThickPen(5), 4, 5);
    SelectTextColour(BlackText);
    Labels(22, 0, 3, {{tx[5], ty[5], -40, -8, "m"}});
    Labels(21, 0, 3,
           {{tx[0], ty[0], -20, -10, "A"},
            {tx[1], ty[1], -8, 4, "B"},
            {tx[2], ty[2], 0, 4, "C"},
            {tx[3], ty[3], -18, 3, "D"},
            {tx[6], ty[6], -23, -14, "A'"}});
    Text13_2Page1();
}

void Step10() {
    POINT image[4];
    for (int k = 0; k < 4; ++k) {
        static const int order[] = {6, 8, 10, 12};   // A', D', C', B'
        image[k] = {Trunc(tx[order[k]]), Trunc(ty[order[k]])};
    }
    Select(ThickPen(14));
    DrawLine(tx[8], ty[8], tx[11], ty[11]);
    Path({{tx[8], ty[8]}, {tx[6], ty[6]}, {tx[12], ty[12]}, {tx[10], ty[10]}});
    Select(ThickPen(4));
    Select(BoxFrontBrush);
    DrawPolygon(image, 4);
    Select(ColorBrush(14));
    d.Dots(ThinPen(4), NoBrush, {12, 10, 8, 6}, FloatScaled{3});
    Labels(21, 0, 3, {{tx[8], ty[8], -2, -23, "D '"}});
}

void Step11() {
    CircleRadius = 90 * ScaleY;
    CircleX = 390 * ScaleX;
    CircleY = OriginY + 108 * ScaleY;
    tx[20] = CircleX;
    ty[20] = OriginY - 165 * ScaleY;
    tz[0] = tz[6] = ty[20];
    ClearScreen();
    Line(ThickPen(5), 0, OriginY, 490 * ScaleX, OriginY);
    Select(ThickPen(4));
    Select(BoxFrontBrush);
    DrawCircle(CircleX, CircleY, CircleRadius);
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {{tx[20], ty[20]}, {CircleX, CircleY}}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(21, 0, 3,
           {{tx[20], ty[20], 5, 1, "O '"}, {CircleX, CircleY, 6, -20, "O"}, {165 * ScaleX, OriginY, 0, 0, "m"}});
    Text13_2Page4();
}

void Step13() {
    double degrees = 0;
    for (int i = 0; i < 12; ++i, degrees += 30) {
        tx[i] = CircleX + CircleRadius * std::cos(Pi * degrees / 180);
        ty[i] = CircleY + CircleRadius * std::sin(Pi * degrees / 180);
    }
    CircleDots();
    static const double offsets[12][2] = {{6, 0},  {6, 0}, {6, 0},   {-2, 3},  {-6, 3}, {5, -15},
                                          {-13, 1}, {2, 4}, {3, 4}, {-20, 2}, {2, -18}, {-20, 1}};
    static const char* const names[12] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
    SelectFont(0, Trunc(18 * ScaleY), 0, 0);
    for (int k = 0; k < 12; ++k)
        TextAt(Trunc(tx[k] + offsets[k][0] * ScaleX), Trunc(ty[k] + offsets[k][1] * ScaleY), names[k]);
    ReleaseFont();
}

void Step19() {
    // The image y of point k by the chord point X on m of its chord.
    auto image = [](int k, int chord) { tz[k - 1] = OriginY + ImageChordSlope * (PointX(k) - tx[41 + chord]); };
    image(3, 0);
    image(4, 1);
    image(6, 1);
    image(5, 2);
    image(9, 3);
    image(12, 4);
    image(10, 4);
    image(11, 5);
    PointToImage(3);
    Line(ThinPen(9), tx[41], OriginY, PointX(3), Iy(3));
    ImageDots({3});
    PointToImage(4);
    PointToImage(6);
    Line(ThinPen(9), tx[42], OriginY, PointX(4), Iy(4));
    ImageDots({4, 6});
    PointToImage(5);
    Line(ThinPen(9), tx[43], OriginY, PointX(5), Iy(5));
    ImageDots({5});
    Line(ThinPen(9), tx[44], OriginY, PointX(9), Iy(9));
    ImageDots({9});
    Line(ThinPen(9), tx[45], OriginY, PointX(12), Iy(12));
    ImageDots({12, 10});
    Line(ThinPen(9), tx[46], OriginY, PointX(11), Iy(11));
    ImageDots({11});
    CircleDots();
    Dots(ThinPen(4), NoBrush, {{tx[20], ty[20]}, {CircleX, CircleY}}, FloatScaled{3});
    ImageDots({7, 8});
    ChordDots();
    Labels(18, 0, 0,
           {{PointX(3), Iy(3), 7, -15, "3 '"},
            {PointX(11), Iy(11), 5, -4, "11'"},
            {PointX(10), Iy(10), -24, -20, "10'"},
            {PointX(4), Iy(4), -5, -20, "4 '"},
            {PointX(5), Iy(5), -5, -20, "5 '"},
            {PointX(6), Iy(6), 6, -2, "6 '"},
            {PointX(9), Iy(9), -21, -8, "9'"},
            {PointX(12), Iy(12), -25, -9, "12'"}});
}

void Step20() {
    const double semiAxisX = CircleRadius;
    const double semiAxisY = ty[20] - Iy(10);
    tz[0] = tz[6] = ty[20];
    Select(ThinPen(14));
    DrawLine(PointX(8), Iy(8), FarEndX(), tz[40]);
    Select(ThickPen(4));
    Select(BoxFrontBrush);
    DrawEllipse(CurveBox::AboutDevice({tx[20], ty[20]}, semiAxisX, semiAxisY));
    static const int chords[][2] = {{10, 12}, {6, 4}, {7, 3}, {8, 2}, {7, 1}, {9, 1}};
    for (const auto& c : chords) Line(ThinPen(9), PointX(c[0]), Iy(c[0]), PointX(c[1]), Iy(c[1]));
    static const int verticals[][2] = {{2, 12}, {3, 11}, {4, 10}, {5, 9}, {6, 8}};
    for (const auto& c : verticals) Line(ThickPen(10), PointX(c[0]), Iy(c[0]), PointX(c[1]), Iy(c[1]));
    Select(ColorBrush(14));
    ImageDots({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    d.Dots(ThinPen(4), NoBrush, {20}, FloatScaled{3});
    Labels(18, 0, 0,
           {{PointX(10), Iy(10), -24, -22, "10'"},
            {PointX(6), Iy(6), 6, -2, "6 '"},
            {PointX(12), Iy(12), -25, -9, "12'"},
            {PointX(8), Iy(8), 7, -5, "8 '"},
            {tx[20], ty[20], 5, 1, "O '"}});
}

}  // namespace

namespace {

void Step1() {
    DirectionSlope = d.Slope(0, 6);
    d.Line(ThickPen(10), 0, 6);
    Dots(ThinPen(4), NoBrush, {{tx[0] + ScaleX, ty[0] + ScaleY}, {tx[6], ty[6]}}, FloatScaled{3});
    Text13_2Page2();
}

void Step2() {
    SideSlope = d.Slope(4, 5);
    d.Meet(7, 0, 0, 4, SideSlope);
    d.Line(ThinPen(9), 3, 7);
    Dots(ThinPen(4), NoBrush, {{tx[7] - ScaleX, ty[7]}, {tx[3], ty[3]}}, FloatScaled{3});
    Labels(18, 0, 0, {{tx[7], ty[7], -3, 4, "1"}});
}

void Step3() {
    d.Line(ThinPen(9), 7, 6);
    Dots(ThinPen(4), NoBrush, {{tx[7] - ScaleX, ty[7]}, {tx[6], ty[6]}}, FloatScaled{3});
}

void Step4() {
    ImageSideSlope = d.Slope(7, 6);
    d.Meet(8, 3, DirectionSlope, 7, ImageSideSlope);
    d.Line(ThickPen(10), 3, 8);
    d.Dots(ThinPen(4), NoBrush, {8, 3}, FloatScaled{3});
    Labels(21, 0, 3, {{tx[8], ty[8], -2, -23, "D '"}});
}

void Step5() {
    d.Line(ThickPen(4), 6, 8);
    d.Dots(ThinPen(4), NoBrush, {8, 6}, FloatScaled{3});
}

void Step6() {
    const double otherSideSlope = d.Slope(3, 2);
    d.Meet(9, 3, otherSideSlope, 4, SideSlope);
    d.Line(ThinPen(9), 3, 9);
    Dots(ThinPen(4), NoBrush, {{tx[9] + ScaleX, ty[9] + ScaleY}, {tx[3], ty[3]}}, FloatScaled{3});
    Labels(18, 0, 0, {{tx[9], ty[9], -8, 5, "2"}});
}

void Step7() {
    ImageOtherSideSlope = d.Slope(9, 8);
    d.Meet(10, 9, ImageOtherSideSlope, 2, DirectionSlope);
    tx[11] = tx[10] + 20 * ScaleX;
    ty[11] = ty[10] + ImageOtherSideSlope * (tx[11] - tx[10]);
    d.Line(ThinPen(9), 9, 11);
    Dots(ThinPen(4), NoBrush, {{tx[9] + ScaleX, ty[9] + ScaleY}, {tx[8], ty[8]}}, FloatScaled{3});
}

void Step8() {
    d.Line(ThickPen(10), 2, 10);
    d.Line(ThickPen(4), 8, 10);
    d.Dots(ThinPen(4), NoBrush, {10, 2, 8}, FloatScaled{3});
    Labels(21, 0, 0, {{tx[10], ty[10], 2, 3, "C '"}});
}

void Step9() {
    d.Meet(12, 10, ImageSideSlope, 6, ImageOtherSideSlope);
    d.Line(ThickPen(4), 10, 12);
    d.Line(ThickPen(4), 6, 12);
    d.Dots(ThinPen(4), NoBrush, {12, 10, 6}, FloatScaled{3});
    Labels(21, 0, 3, {{tx[12], ty[12], -5, -23, "B'"}});
    Text13_2Page3();
}

void Step12() {
    Line(ThickPen(10), CircleX, CircleY, tx[20], ty[20]);
    Dots(ThinPen(4), NoBrush, {{tx[20], ty[20]}, {CircleX, CircleY}}, FloatScaled{3});
    Text13_2Page5();
}

void Step14() {
    PointToImage(1);
    PointToImage(7);
    Line(ThinPen(9), PointX(1), Py(1), PointX(7), Py(7));
    Line(ThinPen(9), PointX(1), Iy(1), PointX(7), Iy(7));
    Dots(ThinPen(4), NoBrush, {{PointX(1), Py(1)}, {PointX(7), Py(7)}, {PointX(1), Iy(1)}, {PointX(7), Iy(7)}, {tx[20], ty[20]}, {CircleX, CircleY}}, FloatScaled{3});
    Labels(18, 0, 0, {{PointX(1), Iy(1), 8, -9, "1 '"}, {PointX(7), Iy(7), -21, -9, "7 '"}});
}

void Step15() {
    ChordSlope = d.Slope(1, 7);
    tx[40] = PointX(2) + (OriginY - Py(2)) / ChordSlope;
    Line(ThinPen(9), PointX(2), Py(2), tx[40], OriginY);
    AxisDot(tx[40], OriginY);
    Dots(ThinPen(4), NoBrush, {{PointX(2), Py(2)}, {CircleX, CircleY}, {PointX(8), Py(8)}}, FloatScaled{3});
    SelectTextColour(RedText);
    Labels(21, 0, 3, {{tx[40], OriginY, 40, 30, "n"}});
}

void Step16() {
    ImageChordSlope = (ty[20] - OriginY) / (tx[20] - tx[40]);
    tz[1] = OriginY + ImageChordSlope * (PointX(2) - tx[40]);
    tz[7] = OriginY + ImageChordSlope * (PointX(8) - tx[40]);
    tz[40] = OriginY + ImageChordSlope * (FarEndX() - tx[40]);
    Line(ThinPen(9), FarEndX(), tz[40], tx[40], OriginY);
    AxisDot(tx[40], OriginY);
    d.Dots(ThinPen(4), NoBrush, {20}, FloatScaled{3});
    Labels(21, 0, 3, {{tx[40], OriginY, 40, -65, "n'"}});
}

void Step17() {
    PointToImage(2);
    PointToImage(8);
    ImageDots({2, 8});
    Dots(ThinPen(4), NoBrush, {{PointX(2), Py(2)}, {PointX(8), Py(8)}, {PointX(12), Py(12)}}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(18, 0, 0, {{PointX(2), Iy(2), 8, -7, "2 '"}, {PointX(8), Iy(8), 7, -5, "8 '"}});
}

void Step18() {
    for (int j = 0; j < 6; ++j) {
        const int k = ChordPoint[j];
        tx[41 + j] = PointX(k) + (OriginY - Py(k)) / ChordSlope;
    }
    for (int j = 0; j < 6; ++j) Line(ThinPen(9), PointX(ChordPoint[j]), Py(ChordPoint[j]), tx[41 + j], OriginY);
    ChordDots();
    CircleDots();
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13, Step14,
    Step15, Step16, Step17, Step18, Step19, Step20,
};

}  // namespace

void Illustration13_2() { RunStep(Steps); }
