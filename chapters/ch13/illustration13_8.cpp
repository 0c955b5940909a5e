// Illustration 13.8: the axis of affinity.  The triangle A'B'C' affine to a
// triangle ABC, the axis m horizontal: first with AC parallel to m, then
// with A' moved along the direction of affinity, then with that direction
// perpendicular to m, then for a triangle in general position; last, the
// segments parallel to the axis keep their length.  Points in design units,
// scaled when drawn.
#include "chapters/ch13/ch13.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <span>
#include <utility>

namespace {

// ------------------------------------------------------------------ givens
// The scale of the first triangles' side, the y of the axis of affinity m
// and the side of the first triangles: equilateral, AC parallel to m.
constexpr double Scale = 2.5, AxisY = 240, SideLength = 50 * Scale;
// The axis m is drawn from the left edge to AxisRightX, its name m at
// AxisNameAt.
constexpr double AxisRightX = 440;
constexpr Pt AxisNameAt = {20, AxisY};
// The first triangle: A above m; B the third corner of the equilateral
// triangle on AC, the figure placing it BBelowApex lower; A' half a side
// right of A, below m.
constexpr Pt FirstA = {30, AxisY - 100};
constexpr double BBelowApex = 3;
constexpr double AImageRightOfA = 0.5 * SideLength, AImageBelowAxis = 70;
// The second triangle: the first moved along m; its A' lower on the
// direction of affinity.
constexpr double SecondRightOfFirst = 210, SecondAImageLower = 60;
// The second triangle moved by (25, 35), its A' plumb under A (the
// direction then perpendicular to m) and higher.
constexpr Pt MovedFromSecond = {25, 35};
constexpr double MovedAImageHigher = 20;
// The triangle in general position: its corners A, C, B on a circle at
// these angles; A' right of A, below m.
constexpr Pt GeneralCentre = {155, 120};
constexpr double GeneralRadius = 95, GeneralADegrees = 135, GeneralCDegrees = 15, GeneralBDegrees = -105;
constexpr double GeneralAImageRightOfA = 60;
// The segment EF parallel to m, at this share of the way from C's height to B's.
constexpr double EFShareTowardsB = 0.4;

// One triangle's construction in the plane of the drawing (x, y), design
// units: its corners A, C, B and their images A', C', B'; the points 1 and
// 2 where a side and its image meet m; for the triangle in general position
// the point D of AB at C's height and its image, and the segment EF
// parallel to m with its image.
enum : int { A, C, B, AImage, CImage, BImage, One, Two, D, DImage, E, F, EImage, FImage, PointCount };
// The four triangles of the stages: the first, the second
// (5-10), the second moved (11-16) and the one in general position.
PointTable<PointCount> FirstPoints, SecondPoints, MovedPoints, GeneralPoints;
const View first(DesignUnits, FirstPoints, Projection::Plan), second(DesignUnits, SecondPoints, Projection::Plan),
    moved(DesignUnits, MovedPoints, Projection::Plan), general(DesignUnits, GeneralPoints, Projection::Plan);

// The point of the line through `through` of slope k on the axis m.
Pt OnAxis(Pt through, double k) { return PointAtY(through, k, AxisY); }

// -------------------------------------------------------------- construction
// The first triangle: C a side from A, B where the circles of a side about A
// and C meet; C' a side from A' (A'C' parallel to m, as AC); 1 where BC
// meets m; B' where the line through B along the direction AA' meets 1C'.
void ConstructFirst() {
    const View& t = first;
    t.Set(A, FirstA);
    t.Set(C, t.Stored(A) + Pt{SideLength, 0});
    t.Set(B, CircleMeetsCircle(t.Stored(A), SideLength, t.Stored(C), SideLength).b + Pt{0, BBelowApex});
    t.Set(AImage, t.Stored(A).x + AImageRightOfA, AxisY + AImageBelowAxis);
    t.Set(CImage, t.Stored(AImage) + Pt{SideLength, 0});
    t.Set(One, OnAxis(t.Stored(B), t.Slope(B, C)));
    t.Set(BImage, Meet(t.Stored(B), t.Slope(A, AImage), t.Stored(CImage), t.Slope(One, CImage)));
}

// The second triangle: the first moved along m, and so its 1; A' on the
// same direction from A, lower; C' and B' as in the first.
void ConstructSecond() {
    const View& t = second;
    const double direction = first.Slope(A, AImage);
    for (int i : {A, C, B}) t.Set(i, first.Stored(i) + Pt{SecondRightOfFirst, 0});
    t.Set(AImage, PointAtY(t.Stored(A), direction, first.Stored(AImage).y + SecondAImageLower));
    t.Set(CImage, t.Stored(AImage) + Pt{SideLength, 0});
    t.Set(One, first.Stored(One) + Pt{SecondRightOfFirst, 0});
    t.Set(BImage, Meet(t.Stored(B), direction, t.Stored(CImage), t.Slope(One, CImage)));
}

// The second triangle moved, its A' plumb under A: C' plumb under C, 1
// where BC meets m, B' plumb under B on 1C'.
void ConstructMoved() {
    const View& t = moved;
    for (int i : {A, C, B}) t.Set(i, second.Stored(i) + MovedFromSecond);
    t.Set(AImage, t.Stored(A).x, second.Stored(AImage).y - MovedAImageHigher);
    t.Set(CImage, t.Stored(C).x, t.Stored(AImage).y);
    t.Set(One, OnAxis(t.Stored(C), first.Slope(B, C)));
    t.Set(BImage, PointAtX(t.Stored(One), t.Slope(One, CImage), t.Stored(B).x));
}

// The triangle in general position: 1 where AB meets m, B' where the line
// through B along AA' meets 1A'; 2 where CB meets m, C' where the line
// through C along AA' meets 2B'.  D on AB at C's height and D' on 1A';
// E on AB and F on CB at one height, E' on 1B' and F' on 2B'.
void ConstructGeneral() {
    const View& t = general;
    const std::pair<int, double> corners[] = {{A, GeneralADegrees}, {C, GeneralCDegrees}, {B, GeneralBDegrees}};
    for (const auto& [i, degrees] : corners)
        t.Set(i, PointOnEllipse(GeneralCentre, GeneralRadius, GeneralRadius, degrees));
    t.Set(AImage, t.Stored(A).x + GeneralAImageRightOfA, AxisY + AImageBelowAxis);
    const double direction = t.Slope(A, AImage), sideAB = t.Slope(A, B), sideCB = t.Slope(C, B);
    t.Set(One, OnAxis(t.Stored(A), sideAB));
    t.Set(BImage, Meet(t.Stored(B), direction, t.Stored(One), t.Slope(One, AImage)));
    t.Set(Two, OnAxis(t.Stored(C), sideCB));
    t.Set(CImage, Meet(t.Stored(C), direction, t.Stored(Two), t.Slope(Two, BImage)));
    t.Set(D, PointAtY(t.Stored(A), sideAB, t.Stored(C).y));
    t.Set(DImage, Meet(t.Stored(D), direction, t.Stored(AImage), t.Slope(One, AImage)));
    const double efHeight = PointAt(t.Stored(C), t.Stored(B), EFShareTowardsB).y;
    t.Set(E, PointAtY(t.Stored(A), sideAB, efHeight));
    t.Set(F, PointAtY(t.Stored(C), sideCB, efHeight));
    t.Set(EImage, Meet(t.Stored(E), direction, t.Stored(BImage), t.Slope(One, AImage)));
    t.Set(FImage, Meet(t.Stored(F), direction, t.Stored(BImage), t.Slope(Two, BImage)));
}

void Construct() {
    ConstructFirst();
    ConstructSecond();
    ConstructMoved();
    ConstructGeneral();
}

// ------------------------------------------------------------------ labels
// The names of a stage's corners and of A' (the moved triangle's A' right
// of it), of the images C' (the moved triangle's left of it) and B', and of
// the point 1 where BC meets m; the names of the triangle in general
// position, its point 1 where AB meets m and its point 2.
const TableLabel CornerNames[] = {{A, -12, -24, "A"}, {C, 4, -24, "C"}, {B, -12, -22, "B"}, {AImage, -12, 5, "A'"}};
const TableLabel MovedCornerNames[] = {{A, -12, -24, "A"},
                                       {C, 4, -24, "C"},
                                       {B, -12, -22, "B"},
                                       {AImage, 6, -22, "A'"}};
const TableLabel CImageName[] = {{CImage, 7, 4, "C'"}}, MovedCImageName[] = {{CImage, -24, -22, "C'"}};
const TableLabel BImageName[] = {{BImage, 5, 2, "B'"}};
const TableLabel OneName[] = {{One, 0, -22, "1"}};
const TableLabel GeneralCornerNames[] = {{A, -16, -24, "A"}, {C, 4, -23, "C"}, {B, -12, -22, "B"}};
const TableLabel GeneralAImageName[] = {{AImage, -12, 5, "A'"}}, GeneralBImageName[] = {{BImage, -12, 5, "B'"}},
                 GeneralCImageName[] = {{CImage, 7, -12, "C'"}};
const TableLabel GeneralOneName[] = {{One, -11, -21, "1"}}, TwoName[] = {{Two, 0, -21, "2"}};

void ItalicLetters(const View& t, std::span<const TableLabel> names) { t.Labels(20, Times, Italic, names); }
void DigitLabels(const View& t, std::span<const TableLabel> names) { t.Labels(16, Times, Regular, names); }

// ------------------------------------------------------------------- steps
// The points' rings, dark blue (red for the points D, E, F found last) on
// white; the triangles, the directions of affinity (thin once the image is
// drawn), the sides' lines to 1 and 2 on m, the lines of D, E, F, the axis m.
constexpr Pen RingPen = ThinPen(DarkBlue), FoundPen = ThinPen(Red);
constexpr Brush RingBrush = ColorBrush(White);
constexpr Pen TrianglePen = ThickPen(DarkBlue), DirectionPen = ThickPen(Green), DoneDirectionPen = ThinPen(DarkGreen);
constexpr Pen SideLinePen = ThinPen(Red), FoundLinePen = ThickPen(Red), AxisMPen = ThickPen(Purple);

// A triangle of a stage, filled.
void FilledTriangle(const View& t, int a, int b, int c) {
    Select(TrianglePen);
    Select(ButtonBrush);
    const Pt corners[] = {t.Stored(a), t.Stored(b), t.Stored(c)};
    t.Polygon(corners, 3);
}
void GivenTriangle(const View& t) { FilledTriangle(t, A, C, B); }
void ImageTriangleOf(const View& t) { FilledTriangle(t, AImage, CImage, BImage); }
void AxisOfAffinity() { first.Line(AxisMPen, Pt{0, AxisY}, Pt{AxisRightX, AxisY}); }
void AxisLetterM() { first.Labels(20, Times, Italic, {{AxisNameAt, 0, 3, "m"}}); }
// A stage's triangle with A' on its direction of affinity, named.
void TriangleWithAImage(const View& t, std::span<const TableLabel> names) {
    GivenTriangle(t);
    t.Line(DirectionPen, A, AImage);
    t.Dots(RingPen, RingBrush, {A, C, B, AImage});
    ItalicLetters(t, names);
}

// The first two stages draw the same steps, each in its own triangle: the
// first at a step's first entry in the table, the second at its repeat.
const View& Stage() { return StepRepeat() == 0 ? first : second; }

void Given() {
    SetCaption("    13.8   Ось  родства");
    Construct();
    AxisOfAffinity();
    SelectTextColour(BlackText);
    TriangleWithAImage(first, CornerNames);
    AxisLetterM();
    Text13_8Page1();
}

void ImageOfC() {
    const View& t = Stage();
    t.Line(DirectionPen, C, CImage);
    t.Line(TrianglePen, AImage, CImage);
    t.Dots(RingPen, RingBrush, {CImage, C, AImage});
    ItalicLetters(t, CImageName);
    if (StepRepeat() == 0) Text13_8Page2();
}

void PointOneOnAxis() {
    const View& t = Stage();
    t.Line(SideLinePen, C, One);
    t.Dots(RingPen, RingBrush, {C, CImage, One});
    DigitLabels(t, OneName);
}

void ImageOfB() {
    const View& t = Stage();
    t.Line(SideLinePen, One, BImage);
    t.Line(DirectionPen, B, BImage);
    t.Dots(RingPen, RingBrush, {B, CImage, BImage, One});
    ItalicLetters(t, BImageName);
}

void ImageTriangle() {
    const View& t = Stage();
    ImageTriangleOf(t);
    t.Line(DoneDirectionPen, B, BImage);
    t.Dots(RingPen, RingBrush, {B, CImage, BImage, AImage, One});
}

void SecondTriangle() {
    TriangleWithAImage(second, CornerNames);
    Text13_8Page3(0);
}

void AxisFromTwoPairs() { Text13_8Page4(0); }

// The first stage drawn again complete beside the second triangle moved.
void SecondTriangleMoved() {
    const View& t = first;
    ClearScreen();
    SelectTextColour(BlackText);
    AxisOfAffinity();
    GivenTriangle(t);
    ImageTriangleOf(t);
    GivenTriangle(moved);
    moved.Line(DirectionPen, A, AImage);
    t.Line(DirectionPen, C, CImage);
    t.Line(DirectionPen, B, BImage);
    t.Line(DirectionPen, A, AImage);
    t.Path(SideLinePen, {t.Stored(C), t.Stored(One), t.Stored(CImage)});
    t.Line(DoneDirectionPen, B, BImage);
    t.Dots(RingPen, RingBrush, {A, C, B, AImage, CImage, BImage, One});
    moved.Dots(RingPen, RingBrush, {A, C, B, AImage});
    ItalicLetters(t, CornerNames);
    ItalicLetters(t, CImageName);
    ItalicLetters(t, BImageName);
    AxisLetterM();
    DigitLabels(t, OneName);
    ItalicLetters(moved, MovedCornerNames);
    Text13_8Page1();
    Text13_8Page2();
    Text13_8Page3(1);
    Text13_8Page4(0);
}

void MovedImageOfC() {
    const View& t = moved;
    t.Line(DirectionPen, C, CImage);
    t.Line(TrianglePen, AImage, CImage);
    t.Dots(RingPen, RingBrush, {CImage, C, AImage});
    ItalicLetters(t, MovedCImageName);
}

void MovedPointOne() {
    const View& t = moved;
    t.Line(SideLinePen, C, One);
    t.Dots(RingPen, RingBrush, {C, One});
    DigitLabels(t, OneName);
}

void MovedImageOfB() {
    const View& t = moved;
    t.Line(SideLinePen, One, BImage);
    t.Line(DirectionPen, B, BImage);
    t.Dots(RingPen, RingBrush, {B, AImage, BImage, CImage, One});
    ItalicLetters(t, BImageName);
}

void MovedImageTriangle() {
    const View& t = moved;
    ImageTriangleOf(t);
    t.Line(DirectionPen, B, BImage);
    t.Dots(RingPen, RingBrush, {B, CImage, BImage, AImage, One});
}

void SameAxis() {
    Text13_8Page4(1);
    Text13_8Page5();
}

// The triangle in general position: the axis, the triangle and its names.
void GeneralTriangle() {
    AxisOfAffinity();
    GivenTriangle(general);
}

void TriangleInGeneralPosition() {
    const View& t = general;
    ClearScreen();
    GeneralTriangle();
    t.Line(DirectionPen, A, AImage);
    t.Dots(RingPen, RingBrush, {A, C, B, AImage});
    ItalicLetters(t, GeneralCornerNames);
    ItalicLetters(t, GeneralAImageName);
    AxisLetterM();
    Text13_8Page1();
    Text13_8Page2();
    Text13_8Page3(1);
    Text13_8Page4(1);
    Text13_8Page5();
}

void GeneralImageOfB() {
    const View& t = general;
    t.Line(DirectionPen, B, BImage);
    t.Path(SideLinePen, {t.Stored(A), t.Stored(One), t.Stored(BImage)});
    t.Dots(RingPen, RingBrush, {AImage, A, B, One, BImage});
    DigitLabels(t, GeneralOneName);
    ItalicLetters(t, GeneralBImageName);
}

void PointTwoOnAxis() {
    const View& t = general;
    t.Path(SideLinePen, {t.Stored(C), t.Stored(Two), t.Stored(BImage)});
    t.Dots(RingPen, RingBrush, {Two, BImage, C});
    DigitLabels(t, TwoName);
}

void GeneralImageOfC() {
    const View& t = general;
    t.Line(DirectionPen, C, CImage);
    t.Dots(RingPen, RingBrush, {CImage, C});
    ItalicLetters(t, GeneralCImageName);
}

void GeneralImageTriangle() {
    const View& t = general;
    FilledTriangle(t, AImage, BImage, CImage);
    t.Line(DoneDirectionPen, B, BImage);
    t.Dots(RingPen, RingBrush, {B, AImage, BImage, CImage});
}

void TriangleAgain() {
    const View& t = general;
    ClearScreen();
    GeneralTriangle();
    FilledTriangle(t, AImage, BImage, CImage);
    t.Line(DirectionPen, A, AImage);
    t.Dots(RingPen, RingBrush, {A, C, B, AImage, BImage, CImage});
    ItalicLetters(t, GeneralCornerNames);
    AxisLetterM();
    ItalicLetters(t, GeneralAImageName);
    ItalicLetters(t, GeneralBImageName);
    ItalicLetters(t, GeneralCImageName);
    Text13_8Page5();
}

void PointDAndImage() {
    const View& t = general;
    t.Line(FoundLinePen, D, C);
    t.Line(FoundLinePen, CImage, DImage);
    t.Line(DirectionPen, D, DImage);
    t.Dots(RingPen, RingBrush, {C, CImage});
    t.Dots(FoundPen, RingBrush, {D, DImage}, 2);
}

void PointsEFAndImages() {
    const View& t = general;
    t.Line(FoundLinePen, E, F);
    t.Line(FoundLinePen, FImage, EImage);
    t.Line(DirectionPen, E, EImage);
    t.Line(DirectionPen, F, FImage);
    t.Dots(FoundPen, RingBrush, {E, F, EImage, FImage}, 2);
}

// clang-format off
const StepRoutine Steps[] = {
    Given, ImageOfC, PointOneOnAxis, ImageOfB, ImageTriangle, SecondTriangle, ImageOfC, PointOneOnAxis, ImageOfB, ImageTriangle, AxisFromTwoPairs, SecondTriangleMoved, MovedImageOfC, MovedPointOne, MovedImageOfB,
    MovedImageTriangle, SameAxis, TriangleInGeneralPosition, GeneralImageOfB, PointTwoOnAxis, GeneralImageOfC, GeneralImageTriangle, TriangleAgain, PointDAndImage, PointsEFAndImages,
};
// clang-format on

}  // namespace

void Illustration13_8() { RunStep(Steps); }
