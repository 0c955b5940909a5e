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
// The parallelogram (steps 0-10): its corners A, B, C, D; the ends of the
// axis m; A'; the points 1 and 2 where the sides through D meet m; D', C',
// the end of the image side through 2 past C', and B'.
namespace Parallelogram {
enum : int { A, B, C, D, AxisStart, AxisEnd, AImage, Point1, DImage, Point2, CImage, ImageSideEnd, BImage };
}
// The circle (steps 11-20): its points 1 to 12 (tx, ty; tz the y of their
// images); the image O' of its centre; the point of m on the chord through
// 2 (tz, at the far end's x, the y of its image n'); the points of m on the
// chords through 3, 4, 5, 1, 12 and 11.
namespace AffineCircle {
// clang-format off
enum : int {
    Circle1, Circle2, Circle3, Circle4, Circle5, Circle6, Circle7, Circle8, Circle9, Circle10, Circle11, Circle12,
    OImage = 20, NOnAxis = 40, ChordX3, ChordX4, ChordX5, ChordX1, ChordX12, ChordX11,
};
// clang-format on
}  // namespace AffineCircle

// The parallelogram: the slope of the direction of affinity (A to A'), of
// the sides through 4 and 5, and of the images of the sides found in steps
// 4 and 7.  The circle: its centre O and radius, the slope of the chords
// parallel to the diameter n and of their images.  Device pixels.
double DirectionSlope, SideSlope, ImageSideSlope, ImageOtherSideSlope;
double CircleX, CircleY, CircleRadius, ChordSlope, ImageChordSlope;

// Dots on the axis in the red pen.
void AxisDot(double x, double y) {
    Select(ThinPen(Red));
    Dot(x, y, FloatScaled{3});
}

// Point k of the circle (1 to 12) is the entry Circle1 + k - 1 (tx, ty);
// its image k' is (tx, tz) of the same entry.
double PointX(int k) {
    using namespace AffineCircle;
    return tx[Circle1 + k - 1];
}
double PointY(int k) {
    using namespace AffineCircle;
    return ty[Circle1 + k - 1];
}
double ImageY(int k) {
    using namespace AffineCircle;
    return tz[Circle1 + k - 1];
}
void PointToImage(int k) { Line(ThickPen(Green), PointX(k), PointY(k), PointX(k), ImageY(k)); }
void ImageDots(std::initializer_list<int> ks) {
    Select(ThinPen(DarkBlue));
    for (int k : ks) Dot(PointX(k), ImageY(k), FloatScaled{3});
}

// The chord points on m: X3, X4, X5, X1, X12, X11 in tx of ChordX3 to
// ChordX11.
constexpr int ChordPoint[] = {3, 4, 5, 1, 12, 11};

void ChordDots() {
    using namespace AffineCircle;
    for (int j = 0; j < 6; ++j) AxisDot(tx[ChordX3 + j], OriginY);
}
void CircleDots() {
    Select(ThinPen(DarkBlue));
    for (int k = 1; k <= 12; ++k) Dot(PointX(k), PointY(k), FloatScaled{3});
}

double FarEndX() {
    using namespace AffineCircle;
    return tx[Circle2] + 10 * ScaleX;
}

void Given() {
    using namespace Parallelogram;
    SetCaption("    13.2   Родственные  фигуры");
    OriginY = 330 * ScaleY;
    const double pts[][2] = {{50, 80}, {150, 195}, {440, 195}, {340, 80}, {25, -80}, {630, 110}, {175, -150}};
    for (int i = A; i <= AImage; ++i) {
        tx[i] = pts[i][0] * ScaleX;
        ty[i] = OriginY + pts[i][1] * ScaleY;
    }
    POINT abcd[4];
    for (int i = A; i <= D; ++i) abcd[i] = {Trunc(tx[i]), Trunc(ty[i])};
    Select(ThickPen(DarkBlue));
    Select(BoxFrontBrush);
    DrawPolygon(abcd, 4);
    Select(ColorBrush(White));
    Dots(ThinPen(DarkBlue), NoBrush,
         {{tx[A] + ScaleX, ty[A] + ScaleY}, {tx[B], ty[B]}, {tx[C], ty[C]}, {tx[D], ty[D]}, {tx[AImage], ty[AImage]}},
         FloatScaled{3});
    d.Line(ThickPen(Purple), AxisStart, AxisEnd);
    SelectTextColour(BlackText);
    Labels(22, Times, Italic, {{tx[AxisEnd], ty[AxisEnd], -40, -8, "m"}});
    Labels(21, Times, Italic,
           {{tx[A], ty[A], -20, -10, "A"},
            {tx[B], ty[B], -8, 4, "B"},
            {tx[C], ty[C], 0, 4, "C"},
            {tx[D], ty[D], -18, 3, "D"},
            {tx[AImage], ty[AImage], -23, -14, "A'"}});
    Text13_2Page1();
}

void ImageParallelogram() {
    using namespace Parallelogram;
    POINT image[4];
    for (int k = 0; k < 4; ++k) {
        static const int order[] = {AImage, DImage, CImage, BImage};
        image[k] = {Trunc(tx[order[k]]), Trunc(ty[order[k]])};
    }
    Select(ThickPen(White));
    DrawLine(tx[DImage], ty[DImage], tx[ImageSideEnd], ty[ImageSideEnd]);
    Path({{tx[DImage], ty[DImage]}, {tx[AImage], ty[AImage]}, {tx[BImage], ty[BImage]}, {tx[CImage], ty[CImage]}});
    Select(ThickPen(DarkBlue));
    Select(BoxFrontBrush);
    DrawPolygon(image, 4);
    Select(ColorBrush(White));
    d.Dots(ThinPen(DarkBlue), NoBrush, {BImage, CImage, DImage, AImage}, FloatScaled{3});
    Labels(21, Times, Italic, {{tx[DImage], ty[DImage], -2, -23, "D '"}});
}

void GivenCircle() {
    using namespace AffineCircle;
    CircleRadius = 90 * ScaleY;
    CircleX = 390 * ScaleX;
    CircleY = OriginY + 108 * ScaleY;
    tx[OImage] = CircleX;
    ty[OImage] = OriginY - 165 * ScaleY;
    tz[Circle1] = tz[Circle7] = ty[OImage];
    ClearScreen();
    Line(ThickPen(Purple), 0, OriginY, 490 * ScaleX, OriginY);
    Select(ThickPen(DarkBlue));
    Select(BoxFrontBrush);
    DrawCircle(CircleX, CircleY, CircleRadius);
    Select(ColorBrush(White));
    Dots(ThinPen(DarkBlue), NoBrush, {{tx[OImage], ty[OImage]}, {CircleX, CircleY}}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(
        21, Times, Italic,
        {{tx[OImage], ty[OImage], 5, 1, "O '"}, {CircleX, CircleY, 6, -20, "O"}, {165 * ScaleX, OriginY, 0, 0, "m"}});
    Text13_2Page4();
}

void TwelvePoints() {
    using namespace AffineCircle;
    double degrees = 0;
    for (int i = Circle1; i <= Circle12; ++i, degrees += 30) {
        tx[i] = CircleX + CircleRadius * std::cos(Pi * degrees / 180);
        ty[i] = CircleY + CircleRadius * std::sin(Pi * degrees / 180);
    }
    CircleDots();
    // clang-format off
    static const double offsets[12][2] = {{6, 0},  {6, 0}, {6, 0},   {-2, 3},  {-6, 3}, {5, -15},
                                          {-13, 1}, {2, 4}, {3, 4}, {-20, 2}, {2, -18}, {-20, 1}};
    // clang-format on
    static const char* const names[12] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
    SelectFont(0, Trunc(18 * ScaleY), Times, Regular);
    for (int k = 0; k < 12; ++k)
        TextAt(Trunc(tx[Circle1 + k] + offsets[k][0] * ScaleX), Trunc(ty[Circle1 + k] + offsets[k][1] * ScaleY),
               names[k]);
    ReleaseFont();
}

void ImagePoints() {
    using namespace AffineCircle;
    // The image y of point k by the chord point X on m of its chord.
    auto image = [](int k, int chord) {
        tz[Circle1 + k - 1] = OriginY + ImageChordSlope * (PointX(k) - tx[ChordX3 + chord]);
    };
    image(3, 0);
    image(4, 1);
    image(6, 1);
    image(5, 2);
    image(9, 3);
    image(12, 4);
    image(10, 4);
    image(11, 5);
    PointToImage(3);
    Line(ThinPen(Red), tx[ChordX3], OriginY, PointX(3), ImageY(3));
    ImageDots({3});
    PointToImage(4);
    PointToImage(6);
    Line(ThinPen(Red), tx[ChordX4], OriginY, PointX(4), ImageY(4));
    ImageDots({4, 6});
    PointToImage(5);
    Line(ThinPen(Red), tx[ChordX5], OriginY, PointX(5), ImageY(5));
    ImageDots({5});
    Line(ThinPen(Red), tx[ChordX1], OriginY, PointX(9), ImageY(9));
    ImageDots({9});
    Line(ThinPen(Red), tx[ChordX12], OriginY, PointX(12), ImageY(12));
    ImageDots({12, 10});
    Line(ThinPen(Red), tx[ChordX11], OriginY, PointX(11), ImageY(11));
    ImageDots({11});
    CircleDots();
    Dots(ThinPen(DarkBlue), NoBrush, {{tx[OImage], ty[OImage]}, {CircleX, CircleY}}, FloatScaled{3});
    ImageDots({7, 8});
    ChordDots();
    Labels(18, Times, Regular,
           {{PointX(3), ImageY(3), 7, -15, "3 '"},
            {PointX(11), ImageY(11), 5, -4, "11'"},
            {PointX(10), ImageY(10), -24, -20, "10'"},
            {PointX(4), ImageY(4), -5, -20, "4 '"},
            {PointX(5), ImageY(5), -5, -20, "5 '"},
            {PointX(6), ImageY(6), 6, -2, "6 '"},
            {PointX(9), ImageY(9), -21, -8, "9'"},
            {PointX(12), ImageY(12), -25, -9, "12'"}});
}

void Ellipse() {
    using namespace AffineCircle;
    const double semiAxisX = CircleRadius;
    const double semiAxisY = ty[OImage] - ImageY(10);
    tz[Circle1] = tz[Circle7] = ty[OImage];
    Select(ThinPen(White));
    DrawLine(PointX(8), ImageY(8), FarEndX(), tz[NOnAxis]);
    Select(ThickPen(DarkBlue));
    Select(BoxFrontBrush);
    DrawEllipse(CurveBox::AboutDevice({tx[OImage], ty[OImage]}, semiAxisX, semiAxisY));
    static const int chords[][2] = {{10, 12}, {6, 4}, {7, 3}, {8, 2}, {7, 1}, {9, 1}};
    for (const auto& c : chords) Line(ThinPen(Red), PointX(c[0]), ImageY(c[0]), PointX(c[1]), ImageY(c[1]));
    static const int verticals[][2] = {{2, 12}, {3, 11}, {4, 10}, {5, 9}, {6, 8}};
    for (const auto& c : verticals) Line(ThickPen(Green), PointX(c[0]), ImageY(c[0]), PointX(c[1]), ImageY(c[1]));
    Select(ColorBrush(White));
    ImageDots({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    d.Dots(ThinPen(DarkBlue), NoBrush, {OImage}, FloatScaled{3});
    Labels(18, Times, Regular,
           {{PointX(10), ImageY(10), -24, -22, "10'"},
            {PointX(6), ImageY(6), 6, -2, "6 '"},
            {PointX(12), ImageY(12), -25, -9, "12'"},
            {PointX(8), ImageY(8), 7, -5, "8 '"},
            {tx[OImage], ty[OImage], 5, 1, "O '"}});
}

}  // namespace

namespace {

void DirectionAA() {
    using namespace Parallelogram;
    DirectionSlope = d.Slope(A, AImage);
    d.Line(ThickPen(Green), A, AImage);
    Dots(ThinPen(DarkBlue), NoBrush, {{tx[A] + ScaleX, ty[A] + ScaleY}, {tx[AImage], ty[AImage]}}, FloatScaled{3});
    Text13_2Page2();
}

void PointOne() {
    using namespace Parallelogram;
    SideSlope = d.Slope(AxisStart, AxisEnd);
    d.Meet(Point1, A, 0, AxisStart, SideSlope);
    d.Line(ThinPen(Red), D, Point1);
    Dots(ThinPen(DarkBlue), NoBrush, {{tx[Point1] - ScaleX, ty[Point1]}, {tx[D], ty[D]}}, FloatScaled{3});
    Labels(18, Times, Regular, {{tx[Point1], ty[Point1], -3, 4, "1"}});
}

void ImageSideThroughOne() {
    using namespace Parallelogram;
    d.Line(ThinPen(Red), Point1, AImage);
    Dots(ThinPen(DarkBlue), NoBrush, {{tx[Point1] - ScaleX, ty[Point1]}, {tx[AImage], ty[AImage]}}, FloatScaled{3});
}

void ImageD() {
    using namespace Parallelogram;
    ImageSideSlope = d.Slope(Point1, AImage);
    d.Meet(DImage, D, DirectionSlope, Point1, ImageSideSlope);
    d.Line(ThickPen(Green), D, DImage);
    d.Dots(ThinPen(DarkBlue), NoBrush, {DImage, D}, FloatScaled{3});
    Labels(21, Times, Italic, {{tx[DImage], ty[DImage], -2, -23, "D '"}});
}

void SideAD() {
    using namespace Parallelogram;
    d.Line(ThickPen(DarkBlue), AImage, DImage);
    d.Dots(ThinPen(DarkBlue), NoBrush, {DImage, AImage}, FloatScaled{3});
}

void PointTwo() {
    using namespace Parallelogram;
    const double otherSideSlope = d.Slope(D, C);
    d.Meet(Point2, D, otherSideSlope, AxisStart, SideSlope);
    d.Line(ThinPen(Red), D, Point2);
    Dots(ThinPen(DarkBlue), NoBrush, {{tx[Point2] + ScaleX, ty[Point2] + ScaleY}, {tx[D], ty[D]}}, FloatScaled{3});
    Labels(18, Times, Regular, {{tx[Point2], ty[Point2], -8, 5, "2"}});
}

void ImageC() {
    using namespace Parallelogram;
    ImageOtherSideSlope = d.Slope(Point2, DImage);
    d.Meet(CImage, Point2, ImageOtherSideSlope, C, DirectionSlope);
    tx[ImageSideEnd] = tx[CImage] + 20 * ScaleX;
    ty[ImageSideEnd] = ty[CImage] + ImageOtherSideSlope * (tx[ImageSideEnd] - tx[CImage]);
    d.Line(ThinPen(Red), Point2, ImageSideEnd);
    Dots(ThinPen(DarkBlue), NoBrush, {{tx[Point2] + ScaleX, ty[Point2] + ScaleY}, {tx[DImage], ty[DImage]}},
         FloatScaled{3});
}

void SideDC() {
    using namespace Parallelogram;
    d.Line(ThickPen(Green), C, CImage);
    d.Line(ThickPen(DarkBlue), DImage, CImage);
    d.Dots(ThinPen(DarkBlue), NoBrush, {CImage, C, DImage}, FloatScaled{3});
    Labels(21, Times, Regular, {{tx[CImage], ty[CImage], 2, 3, "C '"}});
}

void ImageB() {
    using namespace Parallelogram;
    d.Meet(BImage, CImage, ImageSideSlope, AImage, ImageOtherSideSlope);
    d.Line(ThickPen(DarkBlue), CImage, BImage);
    d.Line(ThickPen(DarkBlue), AImage, BImage);
    d.Dots(ThinPen(DarkBlue), NoBrush, {BImage, CImage, AImage}, FloatScaled{3});
    Labels(21, Times, Italic, {{tx[BImage], ty[BImage], -5, -23, "B'"}});
    Text13_2Page3();
}

void ImageOfCentre() {
    using namespace AffineCircle;
    Line(ThickPen(Green), CircleX, CircleY, tx[OImage], ty[OImage]);
    Dots(ThinPen(DarkBlue), NoBrush, {{tx[OImage], ty[OImage]}, {CircleX, CircleY}}, FloatScaled{3});
    Text13_2Page5();
}

void Points1And7() {
    using namespace AffineCircle;
    PointToImage(1);
    PointToImage(7);
    Line(ThinPen(Red), PointX(1), PointY(1), PointX(7), PointY(7));
    Line(ThinPen(Red), PointX(1), ImageY(1), PointX(7), ImageY(7));
    Dots(ThinPen(DarkBlue), NoBrush,
         {{PointX(1), PointY(1)},
          {PointX(7), PointY(7)},
          {PointX(1), ImageY(1)},
          {PointX(7), ImageY(7)},
          {tx[OImage], ty[OImage]},
          {CircleX, CircleY}},
         FloatScaled{3});
    Labels(18, Times, Regular, {{PointX(1), ImageY(1), 8, -9, "1 '"}, {PointX(7), ImageY(7), -21, -9, "7 '"}});
}

void ChordThrough2() {
    using namespace AffineCircle;
    ChordSlope = d.Slope(Circle2, Circle8);
    tx[NOnAxis] = PointX(2) + (OriginY - PointY(2)) / ChordSlope;
    Line(ThinPen(Red), PointX(2), PointY(2), tx[NOnAxis], OriginY);
    AxisDot(tx[NOnAxis], OriginY);
    Dots(ThinPen(DarkBlue), NoBrush, {{PointX(2), PointY(2)}, {CircleX, CircleY}, {PointX(8), PointY(8)}},
         FloatScaled{3});
    SelectTextColour(RedText);
    Labels(21, Times, Italic, {{tx[NOnAxis], OriginY, 40, 30, "n"}});
}

void ImageChord() {
    using namespace AffineCircle;
    ImageChordSlope = (ty[OImage] - OriginY) / (tx[OImage] - tx[NOnAxis]);
    tz[Circle2] = OriginY + ImageChordSlope * (PointX(2) - tx[NOnAxis]);
    tz[Circle8] = OriginY + ImageChordSlope * (PointX(8) - tx[NOnAxis]);
    tz[NOnAxis] = OriginY + ImageChordSlope * (FarEndX() - tx[NOnAxis]);
    Line(ThinPen(Red), FarEndX(), tz[NOnAxis], tx[NOnAxis], OriginY);
    AxisDot(tx[NOnAxis], OriginY);
    d.Dots(ThinPen(DarkBlue), NoBrush, {OImage}, FloatScaled{3});
    Labels(21, Times, Italic, {{tx[NOnAxis], OriginY, 40, -65, "n'"}});
}

void Points2And8() {
    PointToImage(2);
    PointToImage(8);
    ImageDots({2, 8});
    Dots(ThinPen(DarkBlue), NoBrush, {{PointX(2), PointY(2)}, {PointX(8), PointY(8)}, {PointX(12), PointY(12)}},
         FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(18, Times, Regular, {{PointX(2), ImageY(2), 8, -7, "2 '"}, {PointX(8), ImageY(8), 7, -5, "8 '"}});
}

void ChordsOnAxis() {
    using namespace AffineCircle;
    for (int j = 0; j < 6; ++j) {
        const int k = ChordPoint[j];
        tx[ChordX3 + j] = PointX(k) + (OriginY - PointY(k)) / ChordSlope;
    }
    for (int j = 0; j < 6; ++j)
        Line(ThinPen(Red), PointX(ChordPoint[j]), PointY(ChordPoint[j]), tx[ChordX3 + j], OriginY);
    ChordDots();
    CircleDots();
}

// clang-format off
const StepRoutine Steps[] = {
    Given, DirectionAA, PointOne, ImageSideThroughOne, ImageD, SideAD, PointTwo, ImageC, SideDC, ImageB, ImageParallelogram, GivenCircle, ImageOfCentre, TwelvePoints, Points1And7,
    ChordThrough2, ImageChord, Points2And8, ChordsOnAxis, ImagePoints, Ellipse,
};
// clang-format on

}  // namespace

void Illustration13_2() { RunStep(Steps); }
