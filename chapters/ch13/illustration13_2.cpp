// Illustration 13.2: affine figures.  The image of a parallelogram under an
// affinity given by its axis m and the pair A, A'; then, after a clear, the
// ellipse affine to a circle, point by point along chords parallel to the
// diameter n.
#include "chapters/ch13/ch13.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>
#include <iterator>
#include <utility>

namespace {

// ------------------------------------------------------------------ givens
// The design height of the axis of affinity m in both figures.
constexpr double AxisY = 330;
// The parallelogram ABCD, the ends of m and A', each as (x, height below m).
constexpr Pt GivenA = {50, 80}, GivenB = {150, 195}, GivenC = {440, 195}, GivenD = {340, 80};
constexpr Pt GivenAxisStart = {25, -80}, GivenAxisEnd = {630, 110}, GivenAImage = {175, -150};
// The image side through 2 runs this far past C' in x.
constexpr double ImageSidePastC = 20;
// The circle: its centre O below m, and the height of O' above m; its
// twelve points 30 degrees apart from point 1 on the right; the image n'
// runs 10 units past point 2 in x.
constexpr Pt GivenO = {390, 108};
constexpr double OImageAboveAxis = 165, DegreesBetweenPoints = 30, NImagePastPoint2 = 10;

// The parallelogram, in design units: its corners A, B, C, D;
// the ends of the axis m; A'; the points 1 and 2 where the sides through D
// meet m; D', C', the end of the image side through 2 past C', and B'.
namespace Parallelogram {
// clang-format off
enum : int { A, B, C, D, AxisStart, AxisEnd, AImage, Point1, DImage, Point2, CImage, ImageSideEnd, BImage,
             PointCount };
// clang-format on
PointTable<PointCount> Points;
const View d(DesignUnits, Points, Projection::Plan);
}  // namespace Parallelogram

// The circle, in design units: its centre O and its points 1
// to 12, each with the y of its image in Z (the image O' of the centre, the
// images 1' to 12'), so that the circle and its image are two views of one
// table; the point N of m on the chord through 2 (the diameter n) and the
// end NImageEnd of the image n' at the far end's x; the points of m on the
// chords through 3, 4, 5, 1, 12 and 11.
namespace AffineCircle {
// clang-format off
enum : int {
    O, Circle1, Circle2, Circle3, Circle4, Circle5, Circle6, Circle7, Circle8, Circle9, Circle10, Circle11, Circle12,
    N, NImageEnd, ChordX3, ChordX4, ChordX5, ChordX1, ChordX12, ChordX11, PointCount
};
// clang-format on
PointTable<PointCount> Points;
const View circle(DesignUnits, Points, Projection::Plan), image(DesignUnits, Points, Projection::Front);
constexpr double Radius = 90;
// Point k of the circle (1 to 12).
constexpr int CirclePoint[] = {Circle1, Circle2, Circle3, Circle4,  Circle5,  Circle6,
                               Circle7, Circle8, Circle9, Circle10, Circle11, Circle12};
constexpr int CirclePointCount = int(std::size(CirclePoint));
int P(int k) { return CirclePoint[k - 1]; }
// The chord points on m, X3, X4, X5, X1, X12, X11, and the circle's points
// whose chords give them.
constexpr int ChordOnAxis[] = {ChordX3, ChordX4, ChordX5, ChordX1, ChordX12, ChordX11};
constexpr int ChordPoint[] = {3, 4, 5, 1, 12, 11};
// Each image point found on the image of a chord: the point (1 to 12) and
// the chord's point on m.
struct ImageOnChord {
    int point, chordOnAxis;
};
constexpr ImageOnChord ImagesOnChords[] = {{3, ChordX3}, {4, ChordX4},   {6, ChordX4},   {5, ChordX5},
                                           {9, ChordX1}, {12, ChordX12}, {10, ChordX12}, {11, ChordX11}};
}  // namespace AffineCircle

// The slopes of the parallelogram's construction: the direction of
// affinity (A to A'), the axis m, and the images A'D' (through 1) and D'C'
// (through 2) of the sides through D.
namespace Parallelogram {
double DirectionSlope() { return d.Slope(A, AImage); }
double AxisSlope() { return d.Slope(AxisStart, AxisEnd); }
double ImageOfADSlope() { return d.Slope(Point1, AImage); }
double ImageOfDCSlope() { return d.Slope(Point2, DImage); }
}  // namespace Parallelogram

// The slopes of the chords parallel to the diameter n (through 2 and 8)
// and of their images (through N and O').
namespace AffineCircle {
double ChordSlope() { return circle.Slope(Circle2, Circle8); }
double ImageChordSlope() { return image.Slope(N, O); }
}  // namespace AffineCircle

// -------------------------------------------------------------- construction
// The parallelogram: 1 where AD meets m, D' where the line through D along
// the direction meets 1A'; 2 where DC meets m, C' where the line through C
// along the direction meets 2D'; B' where the parallels to A'D' and D'C'
// through C' and A' meet.
void ConstructParallelogram() {
    using namespace Parallelogram;
    const std::pair<int, Pt> givens[] = {{A, GivenA},
                                         {B, GivenB},
                                         {C, GivenC},
                                         {D, GivenD},
                                         {AxisStart, GivenAxisStart},
                                         {AxisEnd, GivenAxisEnd},
                                         {AImage, GivenAImage}};
    for (const auto& [i, at] : givens) d.Set(i, at.x, AxisY + at.y);
    d.Meet(Point1, A, d.Slope(A, D), AxisStart, AxisSlope());
    d.Meet(DImage, D, DirectionSlope(), Point1, ImageOfADSlope());
    d.Meet(Point2, D, d.Slope(D, C), AxisStart, AxisSlope());
    d.Meet(CImage, Point2, ImageOfDCSlope(), C, DirectionSlope());
    d.PointAtX(ImageSideEnd, CImage, ImageOfDCSlope(), Points[CImage].x + ImageSidePastC);
    d.Meet(BImage, CImage, ImageOfADSlope(), AImage, ImageOfDCSlope());
}

// The circle and its image: O and O', the twelve points; 1' and 7' on the
// level of O'; N where the chord through 2 meets m, and 2', 8' on the
// image chord NO'; the points of m on the chords parallel to it, and the
// other images on the image chords through them.
void ConstructAffineCircle() {
    using namespace AffineCircle;
    circle.Set(O, GivenO.x, AxisY + GivenO.y);
    Points[O].z = AxisY - OImageAboveAxis;
    for (int k = 1; k <= CirclePointCount; ++k)
        circle.Set(P(k), PointOnEllipse(circle.Stored(O), Radius, Radius, DegreesBetweenPoints * (k - 1)));
    Points[Circle1].z = Points[Circle7].z = Points[O].z;
    const Pt n = PointAtY(circle.Stored(Circle2), ChordSlope(), AxisY);
    Points[N] = {n.x, AxisY, AxisY};
    const double imageSlope = ImageChordSlope();
    image.PointAtX(Circle2, N, imageSlope, Points[Circle2].x);
    image.PointAtX(Circle8, N, imageSlope, Points[Circle8].x);
    image.PointAtX(NImageEnd, N, imageSlope, Points[Circle2].x + NImagePastPoint2);
    for (std::size_t j = 0; j < std::size(ChordOnAxis); ++j) {
        const Pt onAxis = PointAtY(circle.Stored(P(ChordPoint[j])), ChordSlope(), AxisY);
        Points[ChordOnAxis[j]] = {onAxis.x, AxisY, AxisY};
    }
    for (const ImageOnChord& c : ImagesOnChords)
        image.PointAtX(P(c.point), c.chordOnAxis, imageSlope, Points[P(c.point)].x);
}

// ------------------------------------------------------------------- steps
// The points' rings: dark blue on white, red on the axis m; the pens that
// paint a line out.
constexpr Pen RingPen = ThinPen(DarkBlue), AxisRingPen = ThinPen(Red);
constexpr Brush RingBrush = ColorBrush(White);
constexpr Pen ErasePen = ThinPen(White), ThickErasePen = ThickPen(White);
// The marks of A and 2 stand one unit right of and below their points, the
// mark of 1 one unit left of it, clear of the lines through them; m's
// drawn line in the circle's figure ends at CircleAxisRight.
constexpr Pt AMarkOffset = {1, 1}, TwoMarkOffset = {1, 1}, OneMarkOffset = {-1, 0};
constexpr double CircleAxisRight = 490;
// The name m of the axis in the circle's figure.
constexpr Pt AxisNameAt = {165, AxisY};

// ----------------------------------------------------------------- labels
// The parallelogram's names: m, the corners and A', the points 1 and 2 on
// m, the images D', C' and B'.
namespace Parallelogram {
const TableLabel AxisName[] = {{AxisEnd, -40, -8, "m"}};
const TableLabel CornerNames[] = {{A, -20, -10, "A"},
                                  {B, -8, 4, "B"},
                                  {C, 0, 4, "C"},
                                  {D, -18, 3, "D"},
                                  {AImage, -23, -14, "A'"}};
const TableLabel OneName[] = {{Point1, -3, 4, "1"}}, TwoName[] = {{Point2, -8, 5, "2"}};
const TableLabel DImageName[] = {{DImage, -2, -23, "D'"}}, CImageName[] = {{CImage, 2, 3, "C'"}},
                 BImageName[] = {{BImage, -5, -23, "B'"}};
}  // namespace Parallelogram
// The circle's names: O and O', the twelve points, the images as their
// chords give them (in the finished ellipse a few set anew clear of its
// outline), the diameter n and its image n'.
namespace AffineCircle {
const TableLabel CentreName[] = {{O, 6, -20, "O"}}, ImageCentreName[] = {{O, 5, 1, "O'"}};
// clang-format off
const TableLabel CircleNames[] = {
    {Circle1, 6, 0, "1"},    {Circle2, 6, 0, "2"}, {Circle3, 6, 0, "3"},   {Circle4, -2, 3, "4"},
    {Circle5, -6, 3, "5"},   {Circle6, 5, -15, "6"}, {Circle7, -13, 1, "7"}, {Circle8, 2, 4, "8"},
    {Circle9, 3, 4, "9"},    {Circle10, -20, 2, "10"}, {Circle11, 2, -18, "11"}, {Circle12, -20, 1, "12"}};
// clang-format on
const TableLabel Images1And7[] = {{Circle1, 8, -9, "1'"}, {Circle7, -21, -9, "7'"}};
const TableLabel Images2And8[] = {{Circle2, 8, -7, "2'"}, {Circle8, 7, -5, "8'"}};
const TableLabel ImagesOnChordNames[] = {
    {Circle3, 7, -15, "3'"},  {Circle11, 5, -4, "11'"}, {Circle10, -24, -20, "10'"}, {Circle4, -5, -20, "4'"},
    {Circle5, -5, -20, "5'"}, {Circle6, 6, -2, "6'"},   {Circle9, -21, -8, "9'"},    {Circle12, -25, -9, "12'"}};
const TableLabel EllipseNames[] = {{Circle10, -24, -22, "10'"},
                                   {Circle6, 6, -2, "6'"},
                                   {Circle12, -25, -9, "12'"},
                                   {Circle8, 7, -5, "8'"},
                                   {O, 5, 1, "O'"}};
const TableLabel DiameterName[] = {{N, 40, 30, "n"}}, ImageDiameterName[] = {{N, 40, -65, "n'"}};
}  // namespace AffineCircle

// A ring on the axis.
void AxisDot(int i) { AffineCircle::circle.Dots(AxisRingPen, RingBrush, {i}); }

void PointToImage(int k) {
    using namespace AffineCircle;
    TwoViewLink(ThickPen(Green), circle, image, P(k));
}
void ImageDots(std::initializer_list<int> ks) {
    using namespace AffineCircle;
    for (int k : ks) image.Dots(RingPen, RingBrush, {P(k)});
}

void ChordDots() {
    for (int i : AffineCircle::ChordOnAxis) AxisDot(i);
}
void CircleDots() {
    using namespace AffineCircle;
    for (int k = 1; k <= CirclePointCount; ++k) circle.Dots(RingPen, RingBrush, {P(k)});
}
// The marks of O' and O.
void CentreDots() {
    using namespace AffineCircle;
    image.Dots(RingPen, RingBrush, {O});
    circle.Dots(RingPen, RingBrush, {O});
}

void Given() {
    using namespace Parallelogram;
    SetCaption("    13.2   Родственные  фигуры");
    ConstructParallelogram();
    ConstructAffineCircle();
    Select(ThickPen(DarkBlue));
    Select(BoxFrontBrush);
    d.Polygon({A, B, C, D});
    d.Dots(RingPen, RingBrush, {d.Stored(A) + AMarkOffset, d.Stored(B), d.Stored(C), d.Stored(D), d.Stored(AImage)});
    d.Line(ThickPen(Purple), AxisStart, AxisEnd);
    SelectTextColour(BlackText);
    d.Labels(22, Times, Italic, AxisName);
    d.Labels(21, Times, Italic, CornerNames);
    Text13_2Page1();
}

void ImageParallelogram() {
    using namespace Parallelogram;
    Select(ThickErasePen);
    d.Line(DImage, ImageSideEnd);
    d.Path({DImage, AImage, BImage, CImage});
    Select(ThickPen(DarkBlue));
    Select(BoxFrontBrush);
    d.Polygon({AImage, DImage, CImage, BImage});
    d.Dots(RingPen, RingBrush, {BImage, CImage, DImage, AImage});
    d.Labels(21, Times, Italic, DImageName);
}

void GivenCircle() {
    using namespace AffineCircle;
    ClearScreen();
    circle.Line(ThickPen(Purple), Pt{0, AxisY}, Pt{CircleAxisRight, AxisY});
    Select(ThickPen(DarkBlue));
    Select(BoxFrontBrush);
    circle.FilledEllipse(circle.Stored(O), Radius, Radius);
    CentreDots();
    SelectTextColour(BlackText);
    image.Labels(21, Times, Italic, ImageCentreName);
    circle.Labels(21, Times, Italic, CentreName);
    circle.Labels(21, Times, Italic, {{AxisNameAt, 0, 0, "m"}});
    Text13_2Page4();
}

void TwelvePoints() {
    using namespace AffineCircle;
    CircleDots();
    circle.Labels(18, Times, Regular, CircleNames);
}

void ImagePoints() {
    using namespace AffineCircle;
    // The image chord from the point of m to the image of point k.
    auto imageChord = [](int chord, int k) { image.Line(ThinPen(Red), circle.Stored(chord), image.Stored(P(k))); };
    PointToImage(3);
    imageChord(ChordX3, 3);
    ImageDots({3});
    PointToImage(4);
    PointToImage(6);
    imageChord(ChordX4, 4);
    ImageDots({4, 6});
    PointToImage(5);
    imageChord(ChordX5, 5);
    ImageDots({5});
    imageChord(ChordX1, 9);
    ImageDots({9});
    imageChord(ChordX12, 12);
    ImageDots({12, 10});
    imageChord(ChordX11, 11);
    ImageDots({11});
    CircleDots();
    CentreDots();
    ImageDots({7, 8});
    ChordDots();
    image.Labels(18, Times, Regular, ImagesOnChordNames);
}

void Ellipse() {
    using namespace AffineCircle;
    const double semiAxisY = Points[O].z - Points[P(10)].z;
    image.Line(ErasePen, Circle8, NImageEnd);
    Select(ThickPen(DarkBlue));
    Select(BoxFrontBrush);
    image.FilledEllipse(image.Stored(O), Radius, semiAxisY);
    static const int chords[][2] = {{10, 12}, {6, 4}, {7, 3}, {8, 2}, {7, 1}, {9, 1}};
    for (const auto& c : chords) image.Line(ThinPen(Red), P(c[0]), P(c[1]));
    static const int verticals[][2] = {{2, 12}, {3, 11}, {4, 10}, {5, 9}, {6, 8}};
    for (const auto& c : verticals) image.Line(ThickPen(Green), P(c[0]), P(c[1]));
    ImageDots({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    image.Dots(RingPen, RingBrush, {O});
    image.Labels(18, Times, Regular, EllipseNames);
}

void DirectionAA() {
    using namespace Parallelogram;
    d.Line(ThickPen(Green), A, AImage);
    d.Dots(RingPen, RingBrush, {d.Stored(A) + AMarkOffset, d.Stored(AImage)});
    Text13_2Page2();
}

void PointOne() {
    using namespace Parallelogram;
    d.Line(ThinPen(Red), D, Point1);
    d.Dots(RingPen, RingBrush, {d.Stored(Point1) + OneMarkOffset, d.Stored(D)});
    d.Labels(18, Times, Regular, OneName);
}

void ImageSideThroughOne() {
    using namespace Parallelogram;
    d.Line(ThinPen(Red), Point1, AImage);
    d.Dots(RingPen, RingBrush, {d.Stored(Point1) + OneMarkOffset, d.Stored(AImage)});
}

void ImageD() {
    using namespace Parallelogram;
    d.Line(ThickPen(Green), D, DImage);
    d.Dots(RingPen, RingBrush, {DImage, D});
    d.Labels(21, Times, Italic, DImageName);
}

void SideAD() {
    using namespace Parallelogram;
    d.Line(ThickPen(DarkBlue), AImage, DImage);
    d.Dots(RingPen, RingBrush, {DImage, AImage});
}

void PointTwo() {
    using namespace Parallelogram;
    d.Line(ThinPen(Red), D, Point2);
    // 2's mark stands one unit right of and below 2.
    d.Dots(RingPen, RingBrush, {d.Stored(Point2) + TwoMarkOffset, d.Stored(D)});
    d.Labels(18, Times, Regular, TwoName);
}

void ImageC() {
    using namespace Parallelogram;
    d.Line(ThinPen(Red), Point2, ImageSideEnd);
    d.Dots(RingPen, RingBrush, {d.Stored(Point2) + TwoMarkOffset, d.Stored(DImage)});
}

void SideDC() {
    using namespace Parallelogram;
    d.Line(ThickPen(Green), C, CImage);
    d.Line(ThickPen(DarkBlue), DImage, CImage);
    d.Dots(RingPen, RingBrush, {CImage, C, DImage});
    d.Labels(21, Times, Regular, CImageName);
}

void ImageB() {
    using namespace Parallelogram;
    d.Line(ThickPen(DarkBlue), CImage, BImage);
    d.Line(ThickPen(DarkBlue), AImage, BImage);
    d.Dots(RingPen, RingBrush, {BImage, CImage, AImage});
    d.Labels(21, Times, Italic, BImageName);
    Text13_2Page3();
}

void ImageOfCentre() {
    using namespace AffineCircle;
    TwoViewLink(ThickPen(Green), circle, image, O);
    CentreDots();
    Text13_2Page5();
}

void Points1And7() {
    using namespace AffineCircle;
    PointToImage(1);
    PointToImage(7);
    circle.Line(ThinPen(Red), Circle1, Circle7);
    image.Line(ThinPen(Red), Circle1, Circle7);
    circle.Dots(RingPen, RingBrush, {Circle1, Circle7});
    image.Dots(RingPen, RingBrush, {Circle1, Circle7, O});
    circle.Dots(RingPen, RingBrush, {O});
    image.Labels(18, Times, Regular, Images1And7);
}

void ChordThrough2() {
    using namespace AffineCircle;
    circle.Line(ThinPen(Red), Circle2, N);
    AxisDot(N);
    circle.Dots(RingPen, RingBrush, {Circle2, O, Circle8});
    SelectTextColour(RedText);
    circle.Labels(21, Times, Italic, DiameterName);
}

void ImageChord() {
    using namespace AffineCircle;
    image.Line(ThinPen(Red), NImageEnd, N);
    AxisDot(N);
    image.Dots(RingPen, RingBrush, {O});
    image.Labels(21, Times, Italic, ImageDiameterName);
}

void Points2And8() {
    using namespace AffineCircle;
    PointToImage(2);
    PointToImage(8);
    ImageDots({2, 8});
    circle.Dots(RingPen, RingBrush, {Circle2, Circle8, Circle12});
    SelectTextColour(BlackText);
    image.Labels(18, Times, Regular, Images2And8);
}

void ChordsOnAxis() {
    using namespace AffineCircle;
    for (std::size_t j = 0; j < std::size(ChordOnAxis); ++j)
        circle.Line(ThinPen(Red), P(ChordPoint[j]), ChordOnAxis[j]);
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
