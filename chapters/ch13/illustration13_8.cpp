// Illustration 13.8: the axis of affinity.  The triangle A'B'C' affine to a
// triangle ABC, the axis m horizontal: first with AC parallel to m, then
// with A' moved along the direction of affinity, then with that direction
// perpendicular to m, then for a triangle in general position; last, the
// segments parallel to the axis keep their length.  Points in design units,
// scaled when drawn.
#include "chapters/ch13/ch13.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <array>
#include <cmath>

namespace {

// The side of the first triangles (AC parallel to m); the slope of the
// direction of affinity A to A'; the slopes of the side whose trace on m is
// found (the first point on the axis) and of its image, and of the second
// such side and its image; the x of those points on the axis when they are
// not point 1 (PointOneX).  Design units.
double SideLength, DirectionSlope, SideSlope, ImageSideSlope, OtherSideSlope, OtherImageSlope;
double AxisPoint1X, AxisPoint2X;

// The point table, design units: the corners A, C, B (X, Z) and A', C',
// B' (X, Y) of stage 1, those of the second triangle, and the points E, F
// of the last stage's segment parallel to m (X, the height Z of E) with
// their images; the images B' and C' of the triangle in general position
// (stages 4 and 5).
// clang-format off
enum : int {
    A, C, B, AImage, CImage, BImage, SecondA, SecondC, SecondB, SecondAImage, SecondCImage, SecondBImage, E, F, EImage,
    FImage, GeneralBImage, GeneralCImage, PointCount,
};
// clang-format on
// The points' x (X), their heights (Z) and their images' y (Y), design units.
PointTable<PointCount> P;
// The construction's free points, drawn in design units.
const View d(DesignUnits, P, Projection::Plan);
// The y of the axis of affinity m and the x of point 1 on it, design units.
double AxisY, PointOneX;
// The corners of stage 1 (and of stages 4-5): A, C, B and A', C', B'; the
// second triangle's A, C, B and A', C', B'.
Pt CornerA() { return {P[A].x, P[A].z}; }
Pt CornerC() { return {P[C].x, P[C].z}; }
Pt CornerB() { return {P[B].x, P[B].z}; }
Pt A1() { return {P[AImage].x, P[AImage].y}; }
Pt CornerC1() { return {P[CImage].x, P[CImage].y}; }
Pt CornerB1() { return {P[BImage].x, P[BImage].y}; }
Pt A2() { return {P[SecondA].x, P[SecondA].z}; }
Pt CornerC2() { return {P[SecondC].x, P[SecondC].z}; }
Pt B2() { return {P[SecondB].x, P[SecondB].z}; }
Pt A2i() { return {P[SecondAImage].x, P[SecondAImage].y}; }
Pt C2i() { return {P[SecondCImage].x, P[SecondCImage].y}; }
Pt B2i() { return {P[SecondBImage].x, P[SecondBImage].y}; }
// The images B' and C' of the triangle in general position.
Pt GeneralB1() { return {P[GeneralBImage].x, P[GeneralBImage].y}; }
Pt GeneralC1() { return {P[GeneralCImage].x, P[GeneralCImage].y}; }
Pt One() { return {PointOneX, AxisY}; }
Pt OneOf2() { return {AxisPoint1X, AxisY}; }

void ItalicLetters(std::initializer_list<FreeLabel> names) { d.Labels(20, Times, Italic, names); }
void DigitLabels(std::initializer_list<FreeLabel> names) { d.Labels(16, Times, Regular, names); }

// The triangles drawn filled, each corner at its whole pixel: the given triangle ABC, its
// image A'B'C' (C' and B' in that order), the second triangle and its
// image, each as its corners were stored last.
enum : int { GivenFill, ImageFill, SecondFill, SecondImageFill, FillCount };
std::array<std::array<Pt, 3>, FillCount> Triangles;
void StoreTriangle(int triangle, Pt a, Pt b, Pt c) { Triangles[triangle] = {a, b, c}; }
// A filled triangle as stored; the white brush is then selected again for
// the dots.
void FilledTriangle(int triangle) {
    Select(ThickPen(DarkBlue));
    Select(ButtonBrush);
    d.Polygon(Triangles[triangle].data(), 3);
    Select(ColorBrush(White));
}
void AxisOfAffinity() { d.Line(ThickPen(Purple), Pt{0, AxisY}, Pt{440, AxisY}); }
void AxisLetterM() { ItalicLetters({{{20, AxisY}, 0, 3, "m"}}); }

void Given() {
    SetCaption("    13.8   Ось  родства");
    const double scale = 2.5;
    AxisY = 240;
    SideLength = 50 * scale;
    P[A].x = 30;
    P[A].z = AxisY - 100;
    P[C].x = P[A].x + SideLength;
    P[C].z = P[A].z;
    const Crossings pointsToB = IntersectCircles({P[A].x, P[A].z}, SideLength, {P[C].x, P[C].z}, SideLength);
    P[B].x = pointsToB.b.x;
    P[B].z = pointsToB.b.y + 3;
    P[AImage].x = P[A].x + 0.5 * SideLength;
    P[AImage].y = AxisY + 70;
    DirectionSlope = (P[AImage].y - P[A].z) / (P[AImage].x - P[A].x);
    StoreTriangle(GivenFill, CornerA(), CornerC(), CornerB());
    AxisOfAffinity();
    FilledTriangle(GivenFill);
    d.Line(ThickPen(Green), CornerA(), A1());
    d.Dots(ThinPen(DarkBlue), NoBrush, {CornerA(), CornerC(), CornerB(), A1()});
    SelectTextColour(BlackText);
    ItalicLetters(
        {{CornerA(), -12, -24, "A"}, {CornerC(), 4, -24, "C"}, {CornerB(), -12, -22, "B"}, {A1(), -12, 5, "A'"}});
    AxisLetterM();
    Text13_8Page1();
}

// Stage 1 drawn again complete, for the redraw of stage 3.
void StageOne() {
    FilledTriangle(GivenFill);
    FilledTriangle(ImageFill);
}

void SecondTriangleMoved() {
    for (int i = SecondA; i <= SecondB; ++i) {
        P[i].x += 25;
        P[i].z += 35;
    }
    P[SecondAImage].x = P[SecondA].x;
    P[SecondAImage].y -= 20;
    // The moved corners are stored for the fill as well.
    StoreTriangle(SecondFill, A2(), CornerC2(), B2());
    ClearScreen();
    SelectTextColour(BlackText);
    AxisOfAffinity();
    StageOne();
    FilledTriangle(SecondFill);
    d.Line(ThickPen(Green), A2(), A2i());
    d.Line(ThickPen(Green), CornerC(), CornerC1());
    d.Line(ThickPen(Green), CornerB(), CornerB1());
    d.Line(ThickPen(Green), CornerA(), A1());
    d.Path(ThinPen(Red), {CornerC(), One(), CornerC1()});
    d.Line(ThinPen(DarkGreen), CornerB(), CornerB1());
    d.Dots(ThinPen(DarkBlue), NoBrush,
           {CornerA(), CornerC(), CornerB(), A1(), CornerC1(), CornerB1(), One(), A2(), CornerC2(), B2(), A2i()});
    ItalicLetters({{CornerA(), -12, -24, "A"},
                   {CornerC(), 4, -24, "C"},
                   {CornerB(), -12, -22, "B"},
                   {A1(), -12, 5, "A'"},
                   {CornerC1(), 7, 4, "C'"},
                   {CornerB1(), 5, 2, "B'"}});
    AxisLetterM();
    DigitLabels({{One(), 0, -22, "1"}});
    ItalicLetters({{A2(), -12, -24, "A"}, {CornerC2(), 4, -24, "C"}, {B2(), -12, -22, "B"}, {A2i(), 6, -22, "A'"}});
    Text13_8Page1();
    Text13_8Page2();
    Text13_8Page3(1);
    Text13_8Page4(0);
}

void ThirdTriangle() {
    AxisOfAffinity();
    FilledTriangle(GivenFill);
}
void ThirdNames() {
    ItalicLetters(
        {{CornerA(), -16, -24, "A"}, {CornerC(), 4, -23, "C"}, {CornerB(), -12, -22, "B"}, {A1(), -12, 5, "A'"}});
    AxisLetterM();
}

void TriangleInGeneralPosition() {
    // The triangle in general position: its corners on a circle.
    const double centreX = 155;
    const double centreY = 120;
    const double radius = 95;
    const double angles[3] = {135, 15, -105};
    for (int i = A; i <= B; ++i) {
        P[i].x = centreX + std::cos(Pi * angles[i] / 180) * radius;
        P[i].z = centreY + std::sin(Pi * angles[i] / 180) * radius;
    }
    P[AImage].x = P[A].x + 60;
    P[AImage].y = AxisY + 70;
    DirectionSlope = Slope(CornerA(), A1());
    StoreTriangle(GivenFill, CornerA(), CornerC(), CornerB());
    ClearScreen();
    ThirdTriangle();
    d.Line(ThickPen(Green), CornerA(), A1());
    d.Dots(ThinPen(DarkBlue), NoBrush, {CornerA(), CornerC(), CornerB(), A1()});
    ThirdNames();
    Text13_8Page1();
    Text13_8Page2();
    Text13_8Page3(1);
    Text13_8Page4(1);
    Text13_8Page5();
}

void TriangleAgain() {
    ClearScreen();
    ThirdTriangle();
    FilledTriangle(ImageFill);
    d.Line(ThickPen(Green), CornerA(), A1());
    d.Dots(ThinPen(DarkBlue), NoBrush, {CornerA(), CornerC(), CornerB(), A1(), GeneralB1(), GeneralC1()});
    ItalicLetters({{CornerA(), -16, -24, "A"}, {CornerC(), 4, -23, "C"}, {CornerB(), -12, -22, "B"}});
    AxisLetterM();
    ItalicLetters({{A1(), -12, 5, "A'"}, {GeneralB1(), -12, 5, "B'"}, {GeneralC1(), 7, -12, "C'"}});
    Text13_8Page5();
}

}  // namespace

namespace {

void ImageOfC() {
    P[CImage].x = P[AImage].x + SideLength;
    P[CImage].y = P[AImage].y;
    d.Line(ThickPen(Green), CornerC(), CornerC1());
    d.Line(ThickPen(DarkBlue), A1(), CornerC1());
    d.Dots(ThinPen(DarkBlue), NoBrush, {CornerC1(), CornerC(), A1()});
    ItalicLetters({{CornerC1(), 7, 4, "C'"}});
    Text13_8Page2();
}

void PointOneOnAxis() {
    SideSlope = Slope(CornerB(), CornerC());
    PointOneX = (AxisY - P[B].z) / SideSlope + P[B].x;
    d.Line(ThinPen(Red), CornerC(), One());
    d.Dots(ThinPen(DarkBlue), NoBrush, {CornerC(), CornerC1(), One()});
    DigitLabels({{One(), 0, -22, "1"}});
}

void ImageOfB() {
    ImageSideSlope = Slope(One(), CornerC1());
    const Pt b = Meet(CornerB(), DirectionSlope, CornerC1(), ImageSideSlope);
    P[BImage].x = b.x;
    P[BImage].y = b.y;
    d.Line(ThinPen(Red), One(), CornerB1());
    d.Line(ThickPen(Green), CornerB(), CornerB1());
    d.Dots(ThinPen(DarkBlue), NoBrush, {CornerB(), CornerC1(), CornerB1(), One()});
    ItalicLetters({{CornerB1(), 5, 2, "B'"}});
}

void ImageTriangle() {
    StoreTriangle(ImageFill, A1(), CornerC1(), CornerB1());
    FilledTriangle(ImageFill);
    d.Line(ThinPen(DarkGreen), CornerB(), CornerB1());
    d.Dots(ThinPen(DarkBlue), NoBrush, {CornerB(), CornerC1(), CornerB1(), A1()});
}

void SecondTriangle() {
    for (int i = 0; i < 3; ++i) {
        P[SecondA + i].x = P[A + i].x + 210;
        P[SecondA + i].z = P[A + i].z;
    }
    P[SecondAImage].y = P[AImage].y + 60;
    P[SecondAImage].x = P[SecondA].x + (P[SecondAImage].y - P[SecondA].z) / DirectionSlope;
    StoreTriangle(SecondFill, A2(), CornerC2(), B2());
    FilledTriangle(SecondFill);
    d.Line(ThickPen(Green), A2(), A2i());
    d.Dots(ThinPen(DarkBlue), NoBrush, {A2(), CornerC2(), B2(), A2i()});
    ItalicLetters({{A2(), -12, -24, "A"}, {CornerC2(), 4, -24, "C"}, {B2(), -12, -22, "B"}, {A2i(), -12, 5, "A'"}});
    Text13_8Page3(0);
}

void SecondImageOfC() {
    P[SecondCImage].x = P[SecondAImage].x + SideLength;
    P[SecondCImage].y = P[SecondAImage].y;
    d.Line(ThickPen(Green), CornerC2(), C2i());
    d.Line(ThickPen(DarkBlue), A2i(), C2i());
    d.Dots(ThinPen(DarkBlue), NoBrush, {C2i(), CornerC2(), A2i()});
    ItalicLetters({{C2i(), 7, 4, "C'"}});
}

void SecondPointOne() {
    AxisPoint1X = PointOneX + 210;
    d.Line(ThinPen(Red), CornerC2(), OneOf2());
    d.Dots(ThinPen(DarkBlue), NoBrush, {CornerC2(), C2i(), OneOf2()});
    DigitLabels({{OneOf2(), 0, -22, "1"}});
}

void SecondImageOfB() {
    ImageSideSlope = Slope(OneOf2(), C2i());
    const Pt b = Meet(B2(), DirectionSlope, C2i(), ImageSideSlope);
    P[SecondBImage].x = b.x;
    P[SecondBImage].y = b.y;
    d.Line(ThinPen(Red), OneOf2(), B2i());
    d.Line(ThickPen(Green), B2(), B2i());
    d.Dots(ThinPen(DarkBlue), NoBrush, {B2(), C2i(), B2i(), OneOf2()});
    ItalicLetters({{B2i(), 5, 2, "B'"}});
}

void SecondImageTriangle() {
    StoreTriangle(SecondImageFill, A2i(), C2i(), B2i());
    FilledTriangle(SecondImageFill);
    d.Line(ThinPen(DarkGreen), B2(), B2i());
    d.Dots(ThinPen(DarkBlue), NoBrush, {B2(), C2i(), B2i(), A2i(), OneOf2()});
}

void AxisFromTwoPairs() { Text13_8Page4(0); }

void MovedImageOfC() {
    P[SecondCImage].x = P[SecondC].x;
    P[SecondCImage].y = P[SecondAImage].y;
    d.Line(ThickPen(Green), CornerC2(), C2i());
    d.Line(ThickPen(DarkBlue), A2i(), C2i());
    d.Dots(ThinPen(DarkBlue), NoBrush, {C2i(), CornerC2(), A2i()});
    ItalicLetters({{C2i(), -24, -22, "C'"}});
}

void MovedPointOne() {
    AxisPoint1X = (AxisY - P[SecondC].z) / SideSlope + P[SecondC].x;
    d.Line(ThinPen(Red), CornerC2(), OneOf2());
    d.Dots(ThinPen(DarkBlue), NoBrush, {CornerC2(), OneOf2()});
    DigitLabels({{OneOf2(), 0, -22, "1"}});
}

void MovedImageOfB() {
    ImageSideSlope = Slope(OneOf2(), C2i());
    P[SecondBImage].x = P[SecondB].x;
    P[SecondBImage].y = AxisY + ImageSideSlope * (P[SecondB].x - AxisPoint1X);
    d.Line(ThinPen(Red), OneOf2(), B2i());
    d.Line(ThickPen(Green), B2(), B2i());
    d.Dots(ThinPen(DarkBlue), NoBrush, {B2(), A2i(), B2i(), C2i(), OneOf2()});
    ItalicLetters({{B2i(), 5, 2, "B'"}});
}

void MovedImageTriangle() {
    StoreTriangle(SecondImageFill, A2i(), C2i(), B2i());
    FilledTriangle(SecondImageFill);
    d.Line(ThickPen(Green), B2(), B2i());
    d.Dots(ThinPen(DarkBlue), NoBrush, {B2(), C2i(), B2i(), A2i(), OneOf2()});
}

void SameAxis() {
    Text13_8Page4(1);
    Text13_8Page5();
}

void GeneralImageOfB() {
    SideSlope = Slope(CornerA(), CornerB());
    AxisPoint1X = (AxisY - P[A].z) / SideSlope + P[A].x;
    ImageSideSlope = Slope(OneOf2(), A1());
    const Pt b = Meet(CornerB(), DirectionSlope, OneOf2(), ImageSideSlope);
    P[GeneralBImage].x = b.x;
    P[GeneralBImage].y = b.y;
    d.Line(ThickPen(Green), CornerB(), GeneralB1());
    d.Path(ThinPen(Red), {CornerA(), OneOf2(), GeneralB1()});
    Select(ColorBrush(White));
    d.Dots(ThinPen(DarkBlue), NoBrush, {A1(), CornerA(), CornerB(), OneOf2(), GeneralB1()});
    DigitLabels({{OneOf2(), -11, -21, "1"}});
    ItalicLetters({{GeneralB1(), -12, 5, "B'"}});
}

void PointTwoOnAxis() {
    OtherSideSlope = Slope(CornerC(), CornerB());
    AxisPoint2X = (AxisY - P[C].z) / OtherSideSlope + P[C].x;
    d.Path(ThinPen(Red), {CornerC(), Pt{AxisPoint2X, AxisY}, GeneralB1()});
    d.Dots(ThinPen(DarkBlue), NoBrush, {Pt{AxisPoint2X, AxisY}, GeneralB1(), CornerC()});
    DigitLabels({{{AxisPoint2X, AxisY}, 0, -21, "2"}});
}

void GeneralImageOfC() {
    OtherImageSlope = Slope({AxisPoint2X, AxisY}, GeneralB1());
    const Pt generalCImage = Meet(CornerC(), DirectionSlope, {AxisPoint2X, AxisY}, OtherImageSlope);
    P[GeneralCImage].x = generalCImage.x;
    P[GeneralCImage].y = generalCImage.y;
    d.Line(ThickPen(Green), CornerC(), GeneralC1());
    d.Dots(ThinPen(DarkBlue), NoBrush, {GeneralC1(), CornerC()});
    ItalicLetters({{GeneralC1(), 7, -12, "C'"}});
}

void GeneralImageTriangle() {
    StoreTriangle(ImageFill, A1(), GeneralB1(), GeneralC1());
    FilledTriangle(ImageFill);
    d.Line(ThinPen(DarkGreen), CornerB(), GeneralB1());
    d.Dots(ThinPen(DarkBlue), NoBrush, {CornerB(), A1(), GeneralB1(), GeneralC1()});
}

void PointDAndImage() {
    // D: the point of AB at C's height, and its image.
    const Pt pointD = {(P[C].z - P[A].z) / SideSlope + P[A].x, P[C].z};
    const Pt pointD1 = Meet(pointD, DirectionSlope, A1(), ImageSideSlope);
    d.Line(ThickPen(Red), pointD, CornerC());
    d.Line(ThickPen(Red), GeneralC1(), pointD1);
    d.Line(ThickPen(Green), pointD, pointD1);
    d.Dots(ThinPen(DarkBlue), NoBrush, {CornerC(), GeneralC1()});
    d.Dots(ThinPen(Red), NoBrush, {pointD, pointD1}, 2);
}

void PointsEFAndImages() {
    P[E].z = 0.6 * P[C].z + 0.4 * P[B].z;
    P[E].x = (P[E].z - P[A].z) / SideSlope + P[A].x;
    P[F].x = (P[E].z - P[C].z) / OtherSideSlope + P[C].x;
    const Pt e = {P[E].x, P[E].z}, f = {P[F].x, P[E].z};
    const Pt e1 = Meet(e, DirectionSlope, GeneralB1(), ImageSideSlope);
    const Pt f1 = Meet(f, DirectionSlope, GeneralB1(), OtherImageSlope);
    P[EImage].x = e1.x;
    P[EImage].y = e1.y;
    P[FImage].x = f1.x;
    P[FImage].y = f1.y;
    d.Line(ThickPen(Red), e, f);
    d.Line(ThickPen(Red), f1, e1);
    d.Line(ThickPen(Green), e, e1);
    d.Line(ThickPen(Green), f, f1);
    d.Dots(ThinPen(Red), NoBrush, {e, f, e1, f1}, 2);
}

// clang-format off
const StepRoutine Steps[] = {
    Given, ImageOfC, PointOneOnAxis, ImageOfB, ImageTriangle, SecondTriangle, SecondImageOfC, SecondPointOne, SecondImageOfB, SecondImageTriangle, AxisFromTwoPairs, SecondTriangleMoved, MovedImageOfC, MovedPointOne, MovedImageOfB,
    MovedImageTriangle, SameAxis, TriangleInGeneralPosition, GeneralImageOfB, PointTwoOnAxis, GeneralImageOfC, GeneralImageTriangle, TriangleAgain, PointDAndImage, PointsEFAndImages,
};
// clang-format on

}  // namespace

void Illustration13_8() { RunStep(Steps); }
