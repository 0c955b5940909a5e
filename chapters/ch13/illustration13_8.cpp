// Illustration 13.8: the axis of affinity.  The triangle A'B'C' affine to a
// triangle ABC, the axis m horizontal: first with AC parallel to m, then
// with A' moved along the direction of affinity, then with that direction
// perpendicular to m, then for a triangle in general position; last, the
// segments parallel to the axis keep their length.  Points in design units,
// scaled when drawn.
#include "chapters/ch13/ch13.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>
#include <utility>

namespace {

// ------------------------------------------------------------------ givens
// The scale of the first triangles' side, the y of the axis of affinity m
// and the side of the first triangles: equilateral, AC parallel to m.
constexpr double Scale = 2.5, AxisY = 240, SideLength = 50 * Scale;
// The first triangle: A above m; B on the side's far corner from AC, drawn
// 3 units lower; A' half a side right of A, below m.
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
    for (const auto& [i, degrees] : corners) {
        t.Set(i, GeneralCentre.x + std::cos(Pi * degrees / 180) * GeneralRadius,
              GeneralCentre.y + std::sin(Pi * degrees / 180) * GeneralRadius);
    }
    t.Set(AImage, t.Stored(A).x + GeneralAImageRightOfA, AxisY + AImageBelowAxis);
    const double direction = t.Slope(A, AImage), sideAB = t.Slope(A, B), sideCB = t.Slope(C, B);
    t.Set(One, OnAxis(t.Stored(A), sideAB));
    t.Set(BImage, Meet(t.Stored(B), direction, t.Stored(One), t.Slope(One, AImage)));
    t.Set(Two, OnAxis(t.Stored(C), sideCB));
    t.Set(CImage, Meet(t.Stored(C), direction, t.Stored(Two), t.Slope(Two, BImage)));
    t.Set(D, PointAtY(t.Stored(A), sideAB, t.Stored(C).y));
    t.Set(DImage, Meet(t.Stored(D), direction, t.Stored(AImage), t.Slope(One, AImage)));
    const double efHeight = (1 - EFShareTowardsB) * t.Stored(C).y + EFShareTowardsB * t.Stored(B).y;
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

// ------------------------------------------------------------------- steps
void ItalicLetters(const View& t, std::initializer_list<FreeLabel> names) { t.Labels(20, Times, Italic, names); }
void DigitLabels(const View& t, std::initializer_list<FreeLabel> names) { t.Labels(16, Times, Regular, names); }

// The points' rings, dark blue (red for the points D, E, F found last) on
// white.
constexpr Pen RingPen = ThinPen(DarkBlue), FoundPen = ThinPen(Red);
constexpr Brush RingBrush = ColorBrush(White);

// A triangle of a stage, filled.
void FilledTriangle(const View& t, int a, int b, int c) {
    Select(ThickPen(DarkBlue));
    Select(ButtonBrush);
    const Pt corners[] = {t.Stored(a), t.Stored(b), t.Stored(c)};
    t.Polygon(corners, 3);
}
void GivenTriangle(const View& t) { FilledTriangle(t, A, C, B); }
void ImageTriangleOf(const View& t) { FilledTriangle(t, AImage, CImage, BImage); }
void AxisOfAffinity() { first.Line(ThickPen(Purple), Pt{0, AxisY}, Pt{440, AxisY}); }
void AxisLetterM() { ItalicLetters(first, {{{20, AxisY}, 0, 3, "m"}}); }
// The names of a triangle's corners and of A'.
void CornerNames(const View& t, Pt aImageOffset) {
    ItalicLetters(t, {{t.Stored(A), -12, -24, "A"},
                      {t.Stored(C), 4, -24, "C"},
                      {t.Stored(B), -12, -22, "B"},
                      {t.Stored(AImage), aImageOffset.x, aImageOffset.y, "A'"}});
}

void Given() {
    SetCaption("    13.8   Ось  родства");
    Construct();
    const View& t = first;
    AxisOfAffinity();
    GivenTriangle(t);
    t.Line(ThickPen(Green), A, AImage);
    t.Dots(RingPen, RingBrush, {A, C, B, AImage});
    SelectTextColour(BlackText);
    CornerNames(t, {-12, 5});
    AxisLetterM();
    Text13_8Page1();
}

void ImageOfC() {
    const View& t = first;
    t.Line(ThickPen(Green), C, CImage);
    t.Line(ThickPen(DarkBlue), AImage, CImage);
    t.Dots(RingPen, RingBrush, {CImage, C, AImage});
    ItalicLetters(t, {{t.Stored(CImage), 7, 4, "C'"}});
    Text13_8Page2();
}

void PointOneOnAxis() {
    const View& t = first;
    t.Line(ThinPen(Red), C, One);
    t.Dots(RingPen, RingBrush, {C, CImage, One});
    DigitLabels(t, {{t.Stored(One), 0, -22, "1"}});
}

void ImageOfB() {
    const View& t = first;
    t.Line(ThinPen(Red), One, BImage);
    t.Line(ThickPen(Green), B, BImage);
    t.Dots(RingPen, RingBrush, {B, CImage, BImage, One});
    ItalicLetters(t, {{t.Stored(BImage), 5, 2, "B'"}});
}

void ImageTriangle() {
    const View& t = first;
    ImageTriangleOf(t);
    t.Line(ThinPen(DarkGreen), B, BImage);
    t.Dots(RingPen, RingBrush, {B, CImage, BImage, AImage});
}

void SecondTriangle() {
    const View& t = second;
    GivenTriangle(t);
    t.Line(ThickPen(Green), A, AImage);
    t.Dots(RingPen, RingBrush, {A, C, B, AImage});
    CornerNames(t, {-12, 5});
    Text13_8Page3(0);
}

void SecondImageOfC() {
    const View& t = second;
    t.Line(ThickPen(Green), C, CImage);
    t.Line(ThickPen(DarkBlue), AImage, CImage);
    t.Dots(RingPen, RingBrush, {CImage, C, AImage});
    ItalicLetters(t, {{t.Stored(CImage), 7, 4, "C'"}});
}

void SecondPointOne() {
    const View& t = second;
    t.Line(ThinPen(Red), C, One);
    t.Dots(RingPen, RingBrush, {C, CImage, One});
    DigitLabels(t, {{t.Stored(One), 0, -22, "1"}});
}

void SecondImageOfB() {
    const View& t = second;
    t.Line(ThinPen(Red), One, BImage);
    t.Line(ThickPen(Green), B, BImage);
    t.Dots(RingPen, RingBrush, {B, CImage, BImage, One});
    ItalicLetters(t, {{t.Stored(BImage), 5, 2, "B'"}});
}

void SecondImageTriangle() {
    const View& t = second;
    ImageTriangleOf(t);
    t.Line(ThinPen(DarkGreen), B, BImage);
    t.Dots(RingPen, RingBrush, {B, CImage, BImage, AImage, One});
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
    moved.Line(ThickPen(Green), A, AImage);
    t.Line(ThickPen(Green), C, CImage);
    t.Line(ThickPen(Green), B, BImage);
    t.Line(ThickPen(Green), A, AImage);
    t.Path(ThinPen(Red), {t.Stored(C), t.Stored(One), t.Stored(CImage)});
    t.Line(ThinPen(DarkGreen), B, BImage);
    t.Dots(RingPen, RingBrush, {A, C, B, AImage, CImage, BImage, One});
    moved.Dots(RingPen, RingBrush, {A, C, B, AImage});
    CornerNames(t, {-12, 5});
    ItalicLetters(t, {{t.Stored(CImage), 7, 4, "C'"}, {t.Stored(BImage), 5, 2, "B'"}});
    AxisLetterM();
    DigitLabels(t, {{t.Stored(One), 0, -22, "1"}});
    CornerNames(moved, {6, -22});
    Text13_8Page1();
    Text13_8Page2();
    Text13_8Page3(1);
    Text13_8Page4(0);
}

void MovedImageOfC() {
    const View& t = moved;
    t.Line(ThickPen(Green), C, CImage);
    t.Line(ThickPen(DarkBlue), AImage, CImage);
    t.Dots(RingPen, RingBrush, {CImage, C, AImage});
    ItalicLetters(t, {{t.Stored(CImage), -24, -22, "C'"}});
}

void MovedPointOne() {
    const View& t = moved;
    t.Line(ThinPen(Red), C, One);
    t.Dots(RingPen, RingBrush, {C, One});
    DigitLabels(t, {{t.Stored(One), 0, -22, "1"}});
}

void MovedImageOfB() {
    const View& t = moved;
    t.Line(ThinPen(Red), One, BImage);
    t.Line(ThickPen(Green), B, BImage);
    t.Dots(RingPen, RingBrush, {B, AImage, BImage, CImage, One});
    ItalicLetters(t, {{t.Stored(BImage), 5, 2, "B'"}});
}

void MovedImageTriangle() {
    const View& t = moved;
    ImageTriangleOf(t);
    t.Line(ThickPen(Green), B, BImage);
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
void GeneralNames() {
    const View& t = general;
    ItalicLetters(t, {{t.Stored(A), -16, -24, "A"},
                      {t.Stored(C), 4, -23, "C"},
                      {t.Stored(B), -12, -22, "B"},
                      {t.Stored(AImage), -12, 5, "A'"}});
    AxisLetterM();
}

void TriangleInGeneralPosition() {
    const View& t = general;
    ClearScreen();
    GeneralTriangle();
    t.Line(ThickPen(Green), A, AImage);
    t.Dots(RingPen, RingBrush, {A, C, B, AImage});
    GeneralNames();
    Text13_8Page1();
    Text13_8Page2();
    Text13_8Page3(1);
    Text13_8Page4(1);
    Text13_8Page5();
}

void GeneralImageOfB() {
    const View& t = general;
    t.Line(ThickPen(Green), B, BImage);
    t.Path(ThinPen(Red), {t.Stored(A), t.Stored(One), t.Stored(BImage)});
    t.Dots(RingPen, RingBrush, {AImage, A, B, One, BImage});
    DigitLabels(t, {{t.Stored(One), -11, -21, "1"}});
    ItalicLetters(t, {{t.Stored(BImage), -12, 5, "B'"}});
}

void PointTwoOnAxis() {
    const View& t = general;
    t.Path(ThinPen(Red), {t.Stored(C), t.Stored(Two), t.Stored(BImage)});
    t.Dots(RingPen, RingBrush, {Two, BImage, C});
    DigitLabels(t, {{t.Stored(Two), 0, -21, "2"}});
}

void GeneralImageOfC() {
    const View& t = general;
    t.Line(ThickPen(Green), C, CImage);
    t.Dots(RingPen, RingBrush, {CImage, C});
    ItalicLetters(t, {{t.Stored(CImage), 7, -12, "C'"}});
}

void GeneralImageTriangle() {
    const View& t = general;
    FilledTriangle(t, AImage, BImage, CImage);
    t.Line(ThinPen(DarkGreen), B, BImage);
    t.Dots(RingPen, RingBrush, {B, AImage, BImage, CImage});
}

void TriangleAgain() {
    const View& t = general;
    ClearScreen();
    GeneralTriangle();
    FilledTriangle(t, AImage, BImage, CImage);
    t.Line(ThickPen(Green), A, AImage);
    t.Dots(RingPen, RingBrush, {A, C, B, AImage, BImage, CImage});
    ItalicLetters(t, {{t.Stored(A), -16, -24, "A"}, {t.Stored(C), 4, -23, "C"}, {t.Stored(B), -12, -22, "B"}});
    AxisLetterM();
    ItalicLetters(
        t, {{t.Stored(AImage), -12, 5, "A'"}, {t.Stored(BImage), -12, 5, "B'"}, {t.Stored(CImage), 7, -12, "C'"}});
    Text13_8Page5();
}

void PointDAndImage() {
    const View& t = general;
    t.Line(ThickPen(Red), D, C);
    t.Line(ThickPen(Red), CImage, DImage);
    t.Line(ThickPen(Green), D, DImage);
    t.Dots(RingPen, RingBrush, {C, CImage});
    t.Dots(FoundPen, RingBrush, {t.Stored(D), t.Stored(DImage)}, 2);
}

void PointsEFAndImages() {
    const View& t = general;
    t.Line(ThickPen(Red), E, F);
    t.Line(ThickPen(Red), FImage, EImage);
    t.Line(ThickPen(Green), E, EImage);
    t.Line(ThickPen(Green), F, FImage);
    t.Dots(FoundPen, RingBrush, {t.Stored(E), t.Stored(F), t.Stored(EImage), t.Stored(FImage)}, 2);
}

// clang-format off
const StepRoutine Steps[] = {
    Given, ImageOfC, PointOneOnAxis, ImageOfB, ImageTriangle, SecondTriangle, SecondImageOfC, SecondPointOne, SecondImageOfB, SecondImageTriangle, AxisFromTwoPairs, SecondTriangleMoved, MovedImageOfC, MovedPointOne, MovedImageOfB,
    MovedImageTriangle, SameAxis, TriangleInGeneralPosition, GeneralImageOfB, PointTwoOnAxis, GeneralImageOfC, GeneralImageTriangle, TriangleAgain, PointDAndImage, PointsEFAndImages,
};
// clang-format on

}  // namespace

void Illustration13_8() { RunStep(Steps); }
