// Illustration 13.8: the axis of affinity.  The triangle A'B'C' affine to a
// triangle ABC, the axis m horizontal: first with AC parallel to m, then
// with A' moved along the direction of affinity, then with that direction
// perpendicular to m, then for a triangle in general position; last, the
// segments parallel to the axis keep their length.  Points in design units,
// scaled when drawn.
#include "chapters/ch13/ch13.h"
#include "kit/drawing.h"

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
CheckedArray<double, PointCount> X, Y, Z;
// The construction's free points, drawn in design units.
const Drawing d(DesignUnits, X, Y);
// The y of the axis of affinity m and the x of point 1 on it, design units.
double AxisY, PointOneX;
// The corners of stage 1 (and of stages 4-5): A, C, B and A', C', B'; the
// second triangle's A, C, B and A', C', B'.
Pt CornerA() { return {X[A], Z[A]}; }
Pt CornerC() { return {X[C], Z[C]}; }
Pt CornerB() { return {X[B], Z[B]}; }
Pt A1() { return {X[AImage], Y[AImage]}; }
Pt CornerC1() { return {X[CImage], Y[CImage]}; }
Pt CornerB1() { return {X[BImage], Y[BImage]}; }
Pt A2() { return {X[SecondA], Z[SecondA]}; }
Pt CornerC2() { return {X[SecondC], Z[SecondC]}; }
Pt B2() { return {X[SecondB], Z[SecondB]}; }
Pt A2i() { return {X[SecondAImage], Y[SecondAImage]}; }
Pt C2i() { return {X[SecondCImage], Y[SecondCImage]}; }
Pt B2i() { return {X[SecondBImage], Y[SecondBImage]}; }
// The images B' and C' of the triangle in general position.
Pt GeneralB1() { return {X[GeneralBImage], Y[GeneralBImage]}; }
Pt GeneralC1() { return {X[GeneralCImage], Y[GeneralCImage]}; }
Pt One() { return {PointOneX, AxisY}; }
Pt OneOf2() { return {AxisPoint1X, AxisY}; }

void ItalicLetters(std::initializer_list<FreeLabel> names) { d.Labels(20, Times, Italic, names); }
void DigitLabels(std::initializer_list<FreeLabel> names) { d.Labels(16, Times, Regular, names); }

// The triangles drawn filled, in whole pixels: the given triangle ABC, its
// image A'B'C' (C' and B' in that order), the second triangle and its
// image, each as its corners were stored last.
enum : int { GivenFill, ImageFill, SecondFill, SecondImageFill, FillCount };
std::array<std::array<POINT, 3>, FillCount> Triangles;
void StoreTriangle(int triangle, Pt a, Pt b, Pt c) {
    Triangles[triangle] = {d.PixelPoint(a), d.PixelPoint(b), d.PixelPoint(c)};
}
// A filled triangle as stored; the white brush is then selected again for
// the dots.
void FilledTriangle(int triangle) {
    Select(ThickPen(DarkBlue));
    Select(ButtonBrush);
    DrawPolygon(Triangles[triangle].data(), 3);
    Select(ColorBrush(White));
}
void AxisOfAffinity() { d.Line(ThickPen(Purple), Pt{0, AxisY}, Pt{440, AxisY}); }
void AxisLetterM() { ItalicLetters({{{20, AxisY}, 0, 3, "m"}}); }

void Given() {
    SetCaption("    13.8   Ось  родства");
    const double scale = 2.5;
    AxisY = 240;
    SideLength = 50 * scale;
    X[A] = 30;
    Z[A] = AxisY - 100;
    X[C] = X[A] + SideLength;
    Z[C] = Z[A];
    const Crossings pointsToB = IntersectCircles({X[A], Z[A]}, SideLength, {X[C], Z[C]}, SideLength);
    X[B] = pointsToB.b.x;
    Z[B] = pointsToB.b.y + 3;
    X[AImage] = X[A] + 0.5 * SideLength;
    Y[AImage] = AxisY + 70;
    DirectionSlope = (Y[AImage] - Z[A]) / (X[AImage] - X[A]);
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
        X[i] += 25;
        Z[i] += 35;
    }
    X[SecondAImage] = X[SecondA];
    Y[SecondAImage] -= 20;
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
        X[i] = centreX + std::cos(Pi * angles[i] / 180) * radius;
        Z[i] = centreY + std::sin(Pi * angles[i] / 180) * radius;
    }
    X[AImage] = X[A] + 60;
    Y[AImage] = AxisY + 70;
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
    X[CImage] = X[AImage] + SideLength;
    Y[CImage] = Y[AImage];
    d.Line(ThickPen(Green), CornerC(), CornerC1());
    d.Line(ThickPen(DarkBlue), A1(), CornerC1());
    d.Dots(ThinPen(DarkBlue), NoBrush, {CornerC1(), CornerC(), A1()});
    ItalicLetters({{CornerC1(), 7, 4, "C'"}});
    Text13_8Page2();
}

void PointOneOnAxis() {
    SideSlope = Slope(CornerB(), CornerC());
    PointOneX = (AxisY - Z[B]) / SideSlope + X[B];
    d.Line(ThinPen(Red), CornerC(), One());
    d.Dots(ThinPen(DarkBlue), NoBrush, {CornerC(), CornerC1(), One()});
    DigitLabels({{One(), 0, -22, "1"}});
}

void ImageOfB() {
    ImageSideSlope = Slope(One(), CornerC1());
    const Pt b = Meet(CornerB(), DirectionSlope, CornerC1(), ImageSideSlope);
    X[BImage] = b.x;
    Y[BImage] = b.y;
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
        X[SecondA + i] = X[A + i] + 210;
        Z[SecondA + i] = Z[A + i];
    }
    Y[SecondAImage] = Y[AImage] + 60;
    X[SecondAImage] = X[SecondA] + (Y[SecondAImage] - Z[SecondA]) / DirectionSlope;
    StoreTriangle(SecondFill, A2(), CornerC2(), B2());
    FilledTriangle(SecondFill);
    d.Line(ThickPen(Green), A2(), A2i());
    d.Dots(ThinPen(DarkBlue), NoBrush, {A2(), CornerC2(), B2(), A2i()});
    ItalicLetters({{A2(), -12, -24, "A"}, {CornerC2(), 4, -24, "C"}, {B2(), -12, -22, "B"}, {A2i(), -12, 5, "A'"}});
    Text13_8Page3(0);
}

void SecondImageOfC() {
    X[SecondCImage] = X[SecondAImage] + SideLength;
    Y[SecondCImage] = Y[SecondAImage];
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
    X[SecondBImage] = b.x;
    Y[SecondBImage] = b.y;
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
    X[SecondCImage] = X[SecondC];
    Y[SecondCImage] = Y[SecondAImage];
    d.Line(ThickPen(Green), CornerC2(), C2i());
    d.Line(ThickPen(DarkBlue), A2i(), C2i());
    d.Dots(ThinPen(DarkBlue), NoBrush, {C2i(), CornerC2(), A2i()});
    ItalicLetters({{C2i(), -24, -22, "C'"}});
}

void MovedPointOne() {
    AxisPoint1X = (AxisY - Z[SecondC]) / SideSlope + X[SecondC];
    d.Line(ThinPen(Red), CornerC2(), OneOf2());
    d.Dots(ThinPen(DarkBlue), NoBrush, {CornerC2(), OneOf2()});
    DigitLabels({{OneOf2(), 0, -22, "1"}});
}

void MovedImageOfB() {
    ImageSideSlope = Slope(OneOf2(), C2i());
    X[SecondBImage] = X[SecondB];
    Y[SecondBImage] = AxisY + ImageSideSlope * (X[SecondB] - AxisPoint1X);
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
    AxisPoint1X = (AxisY - Z[A]) / SideSlope + X[A];
    ImageSideSlope = Slope(OneOf2(), A1());
    const Pt b = Meet(CornerB(), DirectionSlope, OneOf2(), ImageSideSlope);
    X[GeneralBImage] = b.x;
    Y[GeneralBImage] = b.y;
    d.Line(ThickPen(Green), CornerB(), GeneralB1());
    d.Path(ThinPen(Red), {CornerA(), OneOf2(), GeneralB1()});
    Select(ColorBrush(White));
    d.Dots(ThinPen(DarkBlue), NoBrush, {A1(), CornerA(), CornerB(), OneOf2(), GeneralB1()});
    DigitLabels({{OneOf2(), -11, -21, "1"}});
    ItalicLetters({{GeneralB1(), -12, 5, "B'"}});
}

void PointTwoOnAxis() {
    OtherSideSlope = Slope(CornerC(), CornerB());
    AxisPoint2X = (AxisY - Z[C]) / OtherSideSlope + X[C];
    d.Path(ThinPen(Red), {CornerC(), Pt{AxisPoint2X, AxisY}, GeneralB1()});
    d.Dots(ThinPen(DarkBlue), NoBrush, {Pt{AxisPoint2X, AxisY}, GeneralB1(), CornerC()});
    DigitLabels({{{AxisPoint2X, AxisY}, 0, -21, "2"}});
}

void GeneralImageOfC() {
    OtherImageSlope = Slope({AxisPoint2X, AxisY}, GeneralB1());
    const Pt generalCImage = Meet(CornerC(), DirectionSlope, {AxisPoint2X, AxisY}, OtherImageSlope);
    X[GeneralCImage] = generalCImage.x;
    Y[GeneralCImage] = generalCImage.y;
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
    const Pt pointD = {(Z[C] - Z[A]) / SideSlope + X[A], Z[C]};
    const Pt pointD1 = Meet(pointD, DirectionSlope, A1(), ImageSideSlope);
    d.Line(ThickPen(Red), pointD, CornerC());
    d.Line(ThickPen(Red), GeneralC1(), pointD1);
    d.Line(ThickPen(Green), pointD, pointD1);
    d.Dots(ThinPen(DarkBlue), NoBrush, {CornerC(), GeneralC1()});
    d.Dots(ThinPen(Red), NoBrush, {pointD, pointD1}, 2);
}

void PointsEFAndImages() {
    Z[E] = 0.6 * Z[C] + 0.4 * Z[B];
    X[E] = (Z[E] - Z[A]) / SideSlope + X[A];
    X[F] = (Z[E] - Z[C]) / OtherSideSlope + X[C];
    const Pt e = {X[E], Z[E]}, f = {X[F], Z[E]};
    const Pt e1 = Meet(e, DirectionSlope, GeneralB1(), ImageSideSlope);
    const Pt f1 = Meet(f, DirectionSlope, GeneralB1(), OtherImageSlope);
    X[EImage] = e1.x;
    Y[EImage] = e1.y;
    X[FImage] = f1.x;
    Y[FImage] = f1.y;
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
