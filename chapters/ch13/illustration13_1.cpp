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
// the tip, base and barbs are kept in tx/ty from entry `at`.
void ArrowHeadAt(double tipX, double tipY, double k, int at) {
    tx[at] = tipX;
    ty[at] = tipY;
    tx[at + 1] = tipX - 5 * ScaleX;
    ty[at + 1] = tipY - 5 * ScaleX * k;
    const Crossings barbs = PointsAlong({tx[at + 1], ty[at + 1]}, -1 / k, 5 * ScaleY);
    tx[at + 2] = barbs.a.x;
    ty[at + 2] = barbs.a.y;
    tx[at + 3] = barbs.b.x;
    ty[at + 3] = barbs.b.y;
    Path({{tx[at + 3], ty[at + 3]}, {tipX, tipY}, {tx[at + 2], ty[at + 2]}});
}

// The points in device pixels.
const Drawing d(DevicePixels);

// Figure 1 (steps 0-8): the start of the axis m, the point A of the plane P
// and its projection A' on S, the point B and B', and the point L where
// the line AB meets m (A and B keep their y in tz, A', B' and L in ty); the
// arrows of s on AA' and on BB', four entries each (tip, base, barbs).
namespace Planes {
enum : int { MStart, A, AImage, B, BImage, L, ArrowOnAA, ArrowOnBB = 10 };
}
// The ends of the axis m in figures 2 and 3.
enum : int { AxisStart = 20, AxisEnd };
// Figure 2 (step 9): the affinity inside one plane, the point L of m and
// the pairs A, A'; B, B'; C, C' on lines through it.
namespace OnePlane {
enum : int { L = 22, AImage, A, BImage, B, CImage, C };
}
// Figure 3 (steps 11-15): the pair A, A', the point B, the point M where
// the line AB meets m, the point B' and the end of the line MA' past it.
namespace Construction {
enum : int { A = 30, AImage, B, M, BImage, ImageLineEnd };
}

// The plane rectangle of figures 2 and 3, from the x of figure 2's axis.
void PlaneRectangle() {
    Select(ThinPen(Black));
    Select(BoxFrontBrush);
    DrawRectangle(Trunc(tx[AxisStart]), Trunc(160 * ScaleY), Trunc(tx[AxisEnd]), Trunc(ScreenHeight - 20 * ScaleY));
}

void WhiteFrom(double designY) {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(0, Trunc(designY * ScaleY), ScreenWidth, ScreenHeight);
}

void Given() {
    using namespace Planes;
    SetCaption("    13.1   Понятие  родства");
    Figure1[0] = {Trunc(25 * ScaleX), Trunc(400 * ScaleY)};
    Figure1[1] = CornerOffset(Figure1[0], 350 * std::cos(Radians(10)), -350 * std::sin(Radians(10)));
    Figure1[2] = CornerOffset(Figure1[1], 250 * std::cos(Radians(30)), 250 * std::sin(Radians(30)));
    Figure1[3] = CornerOffset(Figure1[2], -375 * std::cos(Radians(12)), 375 * std::sin(Radians(12)));
    Figure1[4] = CornerOffset(Figure1[0], 220 * std::cos(Radians(50)), -220 * std::sin(Radians(50)));
    Figure1[5] = CornerOffset(Figure1[4], 350 * std::cos(Radians(10)), -350 * std::sin(Radians(10)));
    Figure1[6] = Figure1[1];
    Figure1[7] = Figure1[0];
    tx[MStart] = 25 * ScaleX;
    ty[MStart] = 400 * ScaleY;
    tx[A] = 400 * ScaleX;
    tz[A] = 230 * ScaleY;
    tx[AImage] = 490 * ScaleX;
    ty[AImage] = 450 * ScaleY;
    tx[B] = 300 * ScaleX;
    tz[B] = 290 * ScaleY;
    DirectionSlope = (ty[AImage] - tz[A]) / (tx[AImage] - tx[A]);
    AxisSlope = (Figure1[1].y - ty[MStart]) / (Figure1[1].x - tx[MStart]);
    const double lineSlope = (tz[B] - tz[A]) / (tx[B] - tx[A]);
    d.Set(L, Meet({tx[A], tz[A]}, lineSlope, {tx[MStart], ty[MStart]}, AxisSlope));
    const double imageSlope = (ty[L] - ty[AImage]) / (tx[L] - tx[AImage]);
    d.Set(BImage, Meet({tx[B], tz[B]}, DirectionSlope, {tx[L], ty[L]}, imageSlope));
    // The arrow of the direction s.
    Figure1[8] = {Trunc(tx[A] - 335 * ScaleX), Trunc(tz[A] - 30 * ScaleY)};
    Figure1[9].x = Trunc(Figure1[8].x + 30 * ScaleX);
    Figure1[9].y = Trunc(Figure1[8].y + (Figure1[9].x - Figure1[8].x) * DirectionSlope);
    Figure1[10] = {Trunc(0.2 * Figure1[8].x + 0.8 * Figure1[9].x), Trunc(0.2 * Figure1[8].y + 0.8 * Figure1[9].y)};
    const Crossings barbs = PointsAlong(PixelPt(Figure1[10]), -1 / DirectionSlope, 6 * ScaleY);
    Figure1[11] = {Trunc(barbs.a.x), Trunc(barbs.a.y)};
    Figure1[12] = {Trunc(barbs.b.x), Trunc(barbs.b.y)};

    Select(ThinPen(Black));
    Select(BoxFrontBrush);
    DrawPolygon(&Figure1[0], 4);
    Select(DoneButtonBrush);
    DrawPolygon(&Figure1[4], 4);
    Select(ThickPen(DarkGreen));
    DrawLine(Figure1[8].x, Figure1[8].y, Figure1[9].x, Figure1[9].y);
    Path({PixelPt(Figure1[11].x, Figure1[11].y), PixelPt(Figure1[9].x, Figure1[9].y),
          PixelPt(Figure1[12].x, Figure1[12].y)});
    Line(ThickPen(Red), Figure1[0].x, Figure1[0].y, Figure1[1].x, Figure1[1].y);

    SelectTextColour(RedText);
    Labels(21, Times, Italic, {{double(Figure1[0].x), double(Figure1[0].y), 35, -8, "m"}});
    SelectTextColour(BlackText);
    const double qx = Figure1[8].x, qy = Figure1[8].y;
    Labels(24, Times, Italic, {{qx, qy, -13, 20, "s"}});
    Line(ThinPen(Black), Trunc(qx - 14 * ScaleX), Trunc(qy + 23 * ScaleY), Trunc(qx - 2 * ScaleX),
         Trunc(qy + 23 * ScaleY));
    Labels(28, Symbol, Regular,
           {{double(Figure1[4].x), double(Figure1[4].y), 30, -36, "S"},
            {double(Figure1[3].x), double(Figure1[3].y), 80, -17, "P"}});
    Text13_1Page1();
}

// Figure 2: the affinity inside one plane, then the thumbnail of figure 1.
void AffinityInOnePlane() {
    using namespace OnePlane;
    WhiteFrom(160);
    tx[AxisStart] = Figure1[0].x;
    ty[AxisStart] = Figure1[0].y - 20 * ScaleY;
    tx[AxisEnd] = Figure1[1].x + 120 * ScaleX;
    ty[AxisEnd] = ty[AxisStart] + AxisSlope * (tx[AxisEnd] - tx[AxisStart]);
    tx[L] = tx[AxisStart] + 115 * ScaleX;
    ty[L] = ty[AxisStart] + AxisSlope * (tx[L] - tx[AxisStart]);
    const double lx = tx[L], ly = ty[L];
    tx[AImage] = lx + 260 * ScaleX;
    ty[AImage] = ly + 140 * ScaleY;
    tx[A] = lx + 320 * ScaleX;
    ty[A] = ly - 175 * ScaleY;
    tx[BImage] = 0.4 * lx + 0.6 * tx[AImage];
    ty[BImage] = 0.4 * ly + 0.6 * ty[AImage];
    tx[B] = 0.4 * lx + 0.6 * tx[A];
    ty[B] = 0.4 * ly + 0.6 * ty[A];
    tx[CImage] = 1.2 * lx - 0.2 * tx[AImage];
    ty[CImage] = 1.2 * ly - 0.2 * ty[AImage];
    tx[C] = 1.2 * lx - 0.2 * tx[A];
    ty[C] = 1.2 * ly - 0.2 * ty[A];
    PlaneRectangle();
    Line(ThickPen(Red), tx[AxisStart], ty[AxisStart], tx[AxisEnd], ty[AxisEnd]);
    Line(ThickPen(DarkBlue), tx[CImage], ty[CImage], tx[AImage], ty[AImage]);
    DrawLine(tx[C], ty[C], tx[A], ty[A]);
    Line(ThickPen(DarkGreen), tx[AImage], ty[AImage], tx[A], ty[A]);
    DrawLine(tx[BImage], ty[BImage], tx[B], ty[B]);
    DrawLine(tx[CImage], ty[CImage], tx[C], ty[C]);
    Select(ThinPen(Red));
    d.Dots({L, AImage, A, BImage, B, CImage, C}, FloatScaled{3});
    SelectTextColour(RedText);
    Labels(21, Times, Italic, {{tx[AxisStart], ty[AxisStart], 10, -25, "m"}});
    SelectTextColour(BlackText);
    Labels(21, Times, Italic,
           {{tx[A], ty[A], 5, 5, "A"},
            {tx[AImage], ty[AImage], -15, 5, "A'"},
            {tx[B], ty[B], 5, 5, "B"},
            {tx[BImage], ty[BImage], -15, 5, "B'"},
            {tx[C], ty[C], 5, 5, "C"},
            {tx[CImage], ty[CImage], -10, -24, "C '"},
            {lx, ly, -5, 6, "L"}});
    SelectFont(0, Trunc(26 * ScaleY), Symbol, Regular);
    TextAt(Trunc(tx[AxisStart] + 20 * ScaleX), Trunc(174 * ScaleY), "S(P)");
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
    map(tx[Planes::A], tz[Planes::A]);
    map(tx[Planes::AImage], ty[Planes::AImage]);
    map(tx[Planes::B], tz[Planes::B]);
    map(tx[Planes::BImage], ty[Planes::BImage]);
    map(tx[Planes::L], ty[Planes::L]);
    Select(ThinPen(Black));
    Select(BoxFrontBrush);
    DrawPolygon(&Figure1[0], 4);
    Select(DoneButtonBrush);
    DrawPolygon(&Figure1[4], 4);
    Line(ThickPen(Red), Figure1[0].x, Figure1[0].y, Figure1[1].x, Figure1[1].y);
    Line(ThickPen(DarkBlue), tx[Planes::A], tz[Planes::A], tx[Planes::L], ty[Planes::L]);
    DrawLine(tx[Planes::AImage], ty[Planes::AImage], tx[Planes::L], ty[Planes::L]);
    Line(ThickPen(DarkGreen), tx[Planes::A], tz[Planes::A], tx[Planes::AImage], ty[Planes::AImage]);
    DrawLine(tx[Planes::B], tz[Planes::B], tx[Planes::BImage], ty[Planes::BImage]);
    Dots(ThinPen(Red), NoBrush,
         {{tx[Planes::A], tz[Planes::A]},
          {tx[Planes::AImage], ty[Planes::AImage]},
          {tx[Planes::B], tz[Planes::B]},
          {tx[Planes::BImage], ty[Planes::BImage]},
          {tx[Planes::L] + 2 * ScaleX, ty[Planes::L]}},
         FloatScaled{3});
    SelectTextColour(RedText);
    Labels(17, Times, Italic,
           {{double(Figure1[0].x), double(Figure1[0].y), 20, -21, "m"}, {tx[Planes::L], ty[Planes::L], -2, 4, "L"}});
    SelectTextColour(BlackText);
    Labels(17, Times, Italic,
           {{tx[Planes::A], tz[Planes::A], 7, -15, "A"},
            {tx[Planes::AImage], ty[Planes::AImage], -18, -1, "A'"},
            {tx[Planes::B], tz[Planes::B], -8, -20, "B"},
            {tx[Planes::BImage], ty[Planes::BImage], -8, 4, "B'"}});
    Labels(21, Symbol, Regular,
           {{double(Figure1[4].x), double(Figure1[4].y), 10, -26, "S"},
            {double(Figure1[3].x), double(Figure1[3].y), 20, -5, "P"}});
}

// Figure 3: the axis moved up, the pair A, A' and the point B.
void ConstructionGiven() {
    using namespace Construction;
    WhiteFrom(155);
    ty[AxisStart] -= 40 * ScaleY;
    ty[AxisEnd] += 10 * ScaleY;
    AxisSlope = (ty[AxisEnd] - ty[AxisStart]) / (tx[AxisEnd] - tx[AxisStart]);
    tx[A] = tx[AxisStart] + 240 * ScaleX;
    ty[A] = ty[AxisStart] + 80 * ScaleY;
    tx[AImage] = tx[A] - 40 * ScaleX;
    ty[AImage] = ty[A] - 50 * ScaleY;
    tx[B] = tx[A] - 120 * ScaleX;
    ty[B] = ty[A] + 85 * ScaleY;
    PlaneRectangle();
    Line(ThickPen(Black), tx[AxisStart], ty[AxisStart], tx[AxisEnd], ty[AxisEnd]);
    Select(ColorBrush(Red));
    d.Dots(ThinPen(Red), NoBrush, {AImage, A, B}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(21, Times, Italic,
           {{tx[AxisStart], ty[AxisStart], 15, -27, "m"},
            {tx[A], ty[A], 5, 5, "A"},
            {tx[AImage], ty[AImage], -15, 5, "A'"},
            {tx[B], ty[B], 5, 5, "B"}});
    SelectFont(0, Trunc(26 * ScaleY), Symbol, Regular);
    TextAt(Trunc(tx[AxisStart] + 20 * ScaleX), Trunc(160 * ScaleY), "S(P)");
    ReleaseFont();
    Text13_1Page7();
}

}  // namespace

namespace {

void PointA() {
    using namespace Planes;
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(tx[A], tz[A], FloatScaled{3});
    // The label font stays selected for the labels of steps 2 to 4.
    SelectFont(0, Trunc(21 * ScaleY), Times, Italic);
    TextAt(Trunc(tx[A] - 6 * ScaleX), Trunc(tz[A] - 26 * ScaleY), "A");
}

void ImageOfA() {
    using namespace Planes;
    Select(ThickPen(DarkGreen));
    DrawLine(tx[A], tz[A], tx[AImage], ty[AImage]);
    ArrowHeadAt((tx[A] + tx[AImage]) / 2, (tz[A] + ty[AImage]) / 2, DirectionSlope, ArrowOnAA);
    Dots(ThinPen(Red), NoBrush, {{tx[AImage], ty[AImage]}, {tx[A], tz[A]}}, FloatScaled{3});
    TextAt(Trunc(tx[AImage] - 5 * ScaleX), Trunc(ty[AImage] + 6 * ScaleY), "A'");
}

void PointB() {
    using namespace Planes;
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(tx[B], tz[B], FloatScaled{3});
    TextAt(Trunc(tx[B] - 7 * ScaleX), Trunc(tz[B] - 27 * ScaleY), "B");
}

void ImageOfB() {
    using namespace Planes;
    Select(ThickPen(DarkGreen));
    DrawLine(tx[B], tz[B], tx[BImage], ty[BImage]);
    ArrowHeadAt(0.4 * tx[B] + 0.6 * tx[BImage], 0.4 * tz[B] + 0.6 * ty[BImage], DirectionSlope, ArrowOnBB);
    Dots(ThinPen(Red), NoBrush, {{tx[BImage], ty[BImage]}, {tx[B], tz[B]}}, FloatScaled{3});
    TextAt(Trunc(tx[BImage] - 7 * ScaleX), Trunc(ty[BImage] + 6 * ScaleY), "B'");
    ReleaseFont();
}

void SegmentAB() {
    using namespace Planes;
    Line(ThickPen(DarkBlue), tx[B], tz[B], tx[A], tz[A]);
    DrawLine(tx[AImage], ty[AImage], tx[BImage], ty[BImage]);
    Dots(ThinPen(Red), NoBrush, {{tx[A], tz[A]}, {tx[AImage], ty[AImage]}, {tx[B], tz[B]}, {tx[BImage], ty[BImage]}},
         FloatScaled{3});
    Text13_1Page2();
}

void LinesMeetOnAxis() {
    using namespace Planes;
    Line(ThickPen(DarkBlue), tx[A], tz[A], tx[L], ty[L]);
    DrawLine(tx[AImage], ty[AImage], tx[L], ty[L]);
    Dots(ThinPen(Red), NoBrush,
         {{tx[A], tz[A]},
          {tx[AImage], ty[AImage]},
          {tx[B], tz[B]},
          {tx[BImage], ty[BImage]},
          {tx[L] + 2 * ScaleX, ty[L]}},
         FloatScaled{3});
    SelectTextColour(RedText);
    Labels(21, Times, Italic, {{tx[L], ty[L], -25, 10, "L = L'"}});
    Text13_1Page3();
}

void ParallelismKept() { Text13_1Page4(); }

void PlaneTurned() { Text13_1Page5(); }

void AxisAndPairGiven() { Text13_1Page6(); }

void PointM() {
    using namespace Construction;
    const double lineSlope = (ty[B] - ty[A]) / (tx[B] - tx[A]);
    d.Meet(M, B, lineSlope, AxisStart, AxisSlope);
    Line(ThickPen(DarkBlue), tx[B], ty[B], tx[M], ty[M]);
    Select(ColorBrush(Red));
    d.Dots(ThinPen(Red), NoBrush, {M, A, B}, FloatScaled{3});
    Labels(20, Times, Italic, {{tx[M], ty[M], -20, -23, "M = M '"}});
}

void ImageOfBFound() {
    using namespace Construction;
    const double imageSlope = (ty[AImage] - ty[M]) / (tx[AImage] - tx[M]);
    DirectionSlope = (ty[AImage] - ty[A]) / (tx[AImage] - tx[A]);
    d.Meet(BImage, B, DirectionSlope, M, imageSlope);
    tx[ImageLineEnd] = tx[BImage] - 20 * ScaleX;
    ty[ImageLineEnd] = ty[M] + imageSlope * (tx[ImageLineEnd] - tx[M]);
    Line(ThickPen(DarkBlue), tx[ImageLineEnd], ty[ImageLineEnd], tx[M], ty[M]);
    d.Dots(ThinPen(Red), NoBrush, {AImage, M}, FloatScaled{3});
}

void DirectionAA() {
    using namespace Construction;
    Line(ThickPen(Green), tx[A], ty[A], tx[AImage], ty[AImage]);
    d.Dots(ThinPen(Red), NoBrush, {A, AImage}, FloatScaled{3});
}

void DirectionBB() {
    using namespace Construction;
    Line(ThickPen(Green), tx[B], ty[B], tx[BImage], ty[BImage]);
    d.Dots(ThinPen(Red), NoBrush, {BImage, B}, FloatScaled{3});
    Labels(21, Times, Italic, {{tx[BImage], ty[BImage], -15, 5, "B'"}});
}

// clang-format off
const StepRoutine Steps[] = {
    Given, PointA, ImageOfA, PointB, ImageOfB, SegmentAB, LinesMeetOnAxis, ParallelismKept, PlaneTurned, AffinityInOnePlane, AxisAndPairGiven, ConstructionGiven, PointM, ImageOfBFound, DirectionAA,
    DirectionBB,
};
// clang-format on

}  // namespace

void Illustration13_1() { RunStep(Steps); }
