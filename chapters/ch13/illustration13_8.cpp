// Illustration 13.8: the axis of affinity.  The triangle A'B'C' affine to a
// triangle ABC, the axis m horizontal: first with AC parallel to m, then
// with A' moved along the direction of affinity, then with that direction
// perpendicular to m, then for a triangle in general position; last, the
// segments parallel to the axis keep their length.  Points in design units,
// scaled when drawn (Dev).
#include "chapters/ch13/ch13.h"
#include "kit/drawing.h"

#include <array>
#include <cmath>

namespace {

// The side of the first triangles (AC parallel to m); the slope of the
// direction of affinity A to A'; the slopes of the side whose trace on m is
// found (the first point on the axis) and of its image, and of the second
// such side and its image; the x of those points on the axis when they are
// not point 1 (OriginX).  Design units.
double SideLength, DirectionSlope, SideSlope, ImageSideSlope, OtherSideSlope, OtherImageSlope;
double AxisPoint1X, AxisPoint2X;

// The point table, design units: the corners A, C, B (tx, tz) and A', C',
// B' (tx, ty) of stage 1, those of the second triangle, and the points E, F
// of the last stage's segment parallel to m (tx, the height tz of E) with
// their images.  In stages 4 and 5 the entries of C' and B' hold B' and C';
// in the last stage those of the second triangle's C' and B' hold the
// point D of AB at C's height (tx) and its image.
// clang-format off
enum : int {
    A, C, B, AImage, CImage, BImage, SecondA, SecondC, SecondB, SecondAImage, SecondCImage, SecondBImage, E, F, EImage,
    FImage,
    GeneralBImage = CImage, GeneralCImage = BImage, D = SecondCImage, DImage = SecondBImage,
};
// clang-format on
// The corners of stage 1 (and of stages 4-5): A, C, B and A', C', B'; the
// second triangle's A, C, B and A', C', B'.
Pt CornerA() { return {tx[A], tz[A]}; }
Pt CornerC() { return {tx[C], tz[C]}; }
Pt CornerB() { return {tx[B], tz[B]}; }
Pt A1() { return {tx[AImage], ty[AImage]}; }
Pt CornerC1() { return {tx[CImage], ty[CImage]}; }
Pt CornerB1() { return {tx[BImage], ty[BImage]}; }
Pt A2() { return {tx[SecondA], tz[SecondA]}; }
Pt CornerC2() { return {tx[SecondC], tz[SecondC]}; }
Pt B2() { return {tx[SecondB], tz[SecondB]}; }
Pt A2i() { return {tx[SecondAImage], ty[SecondAImage]}; }
Pt C2i() { return {tx[SecondCImage], ty[SecondCImage]}; }
Pt B2i() { return {tx[SecondBImage], ty[SecondBImage]}; }
Pt One() { return {OriginX, OriginY}; }
Pt OneOf2() { return {AxisPoint1X, OriginY}; }

struct Name {
    Pt at;
    double dx, dy;
    const char* text;
};
void DesignLabelGroup(double h, FontStyle style, std::initializer_list<Name> names) {
    LabelFont(h, Times, style);
    for (const Name& n : names) Label(Sx(n.at.x), Sy(n.at.y), n.dx, n.dy, n.text);
    ReleaseFont();
}
void ItalicLetters(std::initializer_list<Name> names) { DesignLabelGroup(20, Italic, names); }
void DigitLabels(std::initializer_list<Name> names) { DesignLabelGroup(16, Regular, names); }

// The triangles drawn filled, in whole pixels: ABC from corner 0, A'B'C'
// from 3, and those of the later stages after them.
std::array<POINT, 12> Triangles;
void StoreCorner(int k, Pt p) { Triangles[k] = {Trunc(Sx(p.x)), Trunc(Sy(p.y))}; }
// A filled triangle from Triangles[first..first + 2]; the white brush is then
// selected again for the dots.
void FilledTriangle(int first) {
    Select(ThickPen(DarkBlue));
    Select(ButtonBrush);
    DrawPolygon(&Triangles[first], 3);
    Select(ColorBrush(White));
}
void AxisOfAffinity() { Line(ThickPen(Purple), Dev(0, OriginY), Dev(440, OriginY)); }
void AxisLetterM() { ItalicLetters({{{20, OriginY}, 0, 3, "m"}}); }

void Given() {
    SetCaption("    13.8   Ось  родства");
    const double scale = 2.5;
    OriginY = 240;
    SideLength = 50 * scale;
    tx[A] = 30;
    tz[A] = OriginY - 100;
    tx[C] = tx[A] + SideLength;
    tz[C] = tz[A];
    const Crossings pointsToB = IntersectCircles({tx[A], tz[A]}, SideLength, {tx[C], tz[C]}, SideLength);
    tx[B] = pointsToB.b.x;
    tz[B] = pointsToB.b.y + 3;
    tx[AImage] = tx[A] + 0.5 * SideLength;
    ty[AImage] = OriginY + 70;
    DirectionSlope = (ty[AImage] - tz[A]) / (tx[AImage] - tx[A]);
    StoreCorner(0, CornerA());
    StoreCorner(1, CornerC());
    StoreCorner(2, CornerB());
    AxisOfAffinity();
    FilledTriangle(0);
    Line(ThickPen(Green), Dev(CornerA()), Dev(A1()));
    Dots(ThinPen(DarkBlue), NoBrush, {Dev(CornerA()), Dev(CornerC()), Dev(CornerB()), Dev(A1())}, FloatScaled{3});
    SelectTextColour(BlackText);
    ItalicLetters(
        {{CornerA(), -12, -24, "A"}, {CornerC(), 4, -24, "C"}, {CornerB(), -12, -22, "B"}, {A1(), -12, 5, "A'"}});
    AxisLetterM();
    Text13_8Page1();
}

// Stage 1 drawn again complete, for the redraw of stage 3.
void StageOne() {
    FilledTriangle(0);
    FilledTriangle(3);
}

void SecondTriangleMoved() {
    for (int i = SecondA; i <= SecondB; ++i) {
        tx[i] += 25;
        tz[i] += 35;
    }
    tx[SecondAImage] = tx[SecondA];
    ty[SecondAImage] -= 20;
    // The moved corners are stored for the fill as well.
    StoreCorner(6, A2());
    StoreCorner(7, CornerC2());
    StoreCorner(8, B2());
    ClearScreen();
    SelectTextColour(BlackText);
    AxisOfAffinity();
    StageOne();
    FilledTriangle(6);
    Line(ThickPen(Green), Dev(A2()), Dev(A2i()));
    Line(ThickPen(Green), Dev(CornerC()), Dev(CornerC1()));
    Line(ThickPen(Green), Dev(CornerB()), Dev(CornerB1()));
    Line(ThickPen(Green), Dev(CornerA()), Dev(A1()));
    Path(ThinPen(Red), {Dev(CornerC()), Dev(One()), Dev(CornerC1())});
    Line(ThinPen(DarkGreen), Dev(CornerB()), Dev(CornerB1()));
    Dots(ThinPen(DarkBlue), NoBrush,
         {Dev(CornerA()), Dev(CornerC()), Dev(CornerB()), Dev(A1()), Dev(CornerC1()), Dev(CornerB1()), Dev(One()),
          Dev(A2()), Dev(CornerC2()), Dev(B2()), Dev(A2i())},
         FloatScaled{3});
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
    FilledTriangle(0);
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
        tx[i] = centreX + std::cos(Pi * angles[i] / 180) * radius;
        tz[i] = centreY + std::sin(Pi * angles[i] / 180) * radius;
    }
    tx[AImage] = tx[A] + 60;
    ty[AImage] = OriginY + 70;
    DirectionSlope = Slope(CornerA(), A1());
    StoreCorner(0, CornerA());
    StoreCorner(1, CornerC());
    StoreCorner(2, CornerB());
    ClearScreen();
    ThirdTriangle();
    Line(ThickPen(Green), Dev(CornerA()), Dev(A1()));
    Dots(ThinPen(DarkBlue), NoBrush, {Dev(CornerA()), Dev(CornerC()), Dev(CornerB()), Dev(A1())}, FloatScaled{3});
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
    FilledTriangle(3);
    Line(ThickPen(Green), Dev(CornerA()), Dev(A1()));
    Dots(ThinPen(DarkBlue), NoBrush,
         {Dev(CornerA()), Dev(CornerC()), Dev(CornerB()), Dev(A1()), Dev(CornerC1()), Dev(CornerB1())}, FloatScaled{3});
    ItalicLetters({{CornerA(), -16, -24, "A"}, {CornerC(), 4, -23, "C"}, {CornerB(), -12, -22, "B"}});
    AxisLetterM();
    // In stages 4 and 5, B' is the entry GeneralBImage and C' GeneralCImage.
    ItalicLetters({{A1(), -12, 5, "A'"}, {CornerC1(), -12, 5, "B'"}, {CornerB1(), 7, -12, "C'"}});
    Text13_8Page5();
}

}  // namespace

namespace {

void ImageOfC() {
    tx[CImage] = tx[AImage] + SideLength;
    ty[CImage] = ty[AImage];
    Line(ThickPen(Green), Dev(CornerC()), Dev(CornerC1()));
    Line(ThickPen(DarkBlue), Dev(A1()), Dev(CornerC1()));
    Dots(ThinPen(DarkBlue), NoBrush, {Dev(CornerC1()), Dev(CornerC()), Dev(A1())}, FloatScaled{3});
    ItalicLetters({{CornerC1(), 7, 4, "C'"}});
    Text13_8Page2();
}

void PointOneOnAxis() {
    SideSlope = Slope(CornerB(), CornerC());
    OriginX = (OriginY - tz[B]) / SideSlope + tx[B];
    Line(ThinPen(Red), Dev(CornerC()), Dev(One()));
    Dots(ThinPen(DarkBlue), NoBrush, {Dev(CornerC()), Dev(CornerC1()), Dev(One())}, FloatScaled{3});
    DigitLabels({{One(), 0, -22, "1"}});
}

void ImageOfB() {
    ImageSideSlope = Slope(One(), CornerC1());
    const Pt b = Meet(CornerB(), DirectionSlope, CornerC1(), ImageSideSlope);
    tx[BImage] = b.x;
    ty[BImage] = b.y;
    Line(ThinPen(Red), Dev(One()), Dev(CornerB1()));
    Line(ThickPen(Green), Dev(CornerB()), Dev(CornerB1()));
    Dots(ThinPen(DarkBlue), NoBrush, {Dev(CornerB()), Dev(CornerC1()), Dev(CornerB1()), Dev(One())}, FloatScaled{3});
    ItalicLetters({{CornerB1(), 5, 2, "B'"}});
}

void ImageTriangle() {
    StoreCorner(3, A1());
    StoreCorner(4, CornerC1());
    StoreCorner(5, CornerB1());
    FilledTriangle(3);
    Line(ThinPen(DarkGreen), Dev(CornerB()), Dev(CornerB1()));
    Dots(ThinPen(DarkBlue), NoBrush, {Dev(CornerB()), Dev(CornerC1()), Dev(CornerB1()), Dev(A1())}, FloatScaled{3});
}

void SecondTriangle() {
    for (int i = 0; i < 3; ++i) {
        tx[SecondA + i] = tx[A + i] + 210;
        tz[SecondA + i] = tz[A + i];
    }
    ty[SecondAImage] = ty[AImage] + 60;
    tx[SecondAImage] = tx[SecondA] + (ty[SecondAImage] - tz[SecondA]) / DirectionSlope;
    StoreCorner(6, A2());
    StoreCorner(7, CornerC2());
    StoreCorner(8, B2());
    FilledTriangle(6);
    Line(ThickPen(Green), Dev(A2()), Dev(A2i()));
    Dots(ThinPen(DarkBlue), NoBrush, {Dev(A2()), Dev(CornerC2()), Dev(B2()), Dev(A2i())}, FloatScaled{3});
    ItalicLetters({{A2(), -12, -24, "A"}, {CornerC2(), 4, -24, "C"}, {B2(), -12, -22, "B"}, {A2i(), -12, 5, "A'"}});
    Text13_8Page3(0);
}

void SecondImageOfC() {
    tx[SecondCImage] = tx[SecondAImage] + SideLength;
    ty[SecondCImage] = ty[SecondAImage];
    Line(ThickPen(Green), Dev(CornerC2()), Dev(C2i()));
    Line(ThickPen(DarkBlue), Dev(A2i()), Dev(C2i()));
    Dots(ThinPen(DarkBlue), NoBrush, {Dev(C2i()), Dev(CornerC2()), Dev(A2i())}, FloatScaled{3});
    ItalicLetters({{C2i(), 7, 4, "C'"}});
}

void SecondPointOne() {
    AxisPoint1X = OriginX + 210;
    Line(ThinPen(Red), Dev(CornerC2()), Dev(OneOf2()));
    Dots(ThinPen(DarkBlue), NoBrush, {Dev(CornerC2()), Dev(C2i()), Dev(OneOf2())}, FloatScaled{3});
    DigitLabels({{OneOf2(), 0, -22, "1"}});
}

void SecondImageOfB() {
    ImageSideSlope = Slope(OneOf2(), C2i());
    const Pt b = Meet(B2(), DirectionSlope, C2i(), ImageSideSlope);
    tx[SecondBImage] = b.x;
    ty[SecondBImage] = b.y;
    Line(ThinPen(Red), Dev(OneOf2()), Dev(B2i()));
    Line(ThickPen(Green), Dev(B2()), Dev(B2i()));
    Dots(ThinPen(DarkBlue), NoBrush, {Dev(B2()), Dev(C2i()), Dev(B2i()), Dev(OneOf2())}, FloatScaled{3});
    ItalicLetters({{B2i(), 5, 2, "B'"}});
}

void SecondImageTriangle() {
    StoreCorner(9, A2i());
    StoreCorner(10, C2i());
    StoreCorner(11, B2i());
    FilledTriangle(9);
    Line(ThinPen(DarkGreen), Dev(B2()), Dev(B2i()));
    Dots(ThinPen(DarkBlue), NoBrush, {Dev(B2()), Dev(C2i()), Dev(B2i()), Dev(A2i()), Dev(OneOf2())}, FloatScaled{3});
}

void AxisFromTwoPairs() { Text13_8Page4(0); }

void MovedImageOfC() {
    tx[SecondCImage] = tx[SecondC];
    ty[SecondCImage] = ty[SecondAImage];
    Line(ThickPen(Green), Dev(CornerC2()), Dev(C2i()));
    Line(ThickPen(DarkBlue), Dev(A2i()), Dev(C2i()));
    Dots(ThinPen(DarkBlue), NoBrush, {Dev(C2i()), Dev(CornerC2()), Dev(A2i())}, FloatScaled{3});
    ItalicLetters({{C2i(), -24, -22, "C'"}});
}

void MovedPointOne() {
    AxisPoint1X = (OriginY - tz[SecondC]) / SideSlope + tx[SecondC];
    Line(ThinPen(Red), Dev(CornerC2()), Dev(OneOf2()));
    Dots(ThinPen(DarkBlue), NoBrush, {Dev(CornerC2()), Dev(OneOf2())}, FloatScaled{3});
    DigitLabels({{OneOf2(), 0, -22, "1"}});
}

void MovedImageOfB() {
    ImageSideSlope = Slope(OneOf2(), C2i());
    tx[SecondBImage] = tx[SecondB];
    ty[SecondBImage] = OriginY + ImageSideSlope * (tx[SecondB] - AxisPoint1X);
    Line(ThinPen(Red), Dev(OneOf2()), Dev(B2i()));
    Line(ThickPen(Green), Dev(B2()), Dev(B2i()));
    Dots(ThinPen(DarkBlue), NoBrush, {Dev(B2()), Dev(A2i()), Dev(B2i()), Dev(C2i()), Dev(OneOf2())}, FloatScaled{3});
    ItalicLetters({{B2i(), 5, 2, "B'"}});
}

void MovedImageTriangle() {
    StoreCorner(9, A2i());
    StoreCorner(10, C2i());
    StoreCorner(11, B2i());
    FilledTriangle(9);
    Line(ThickPen(Green), Dev(B2()), Dev(B2i()));
    Dots(ThinPen(DarkBlue), NoBrush, {Dev(B2()), Dev(C2i()), Dev(B2i()), Dev(A2i()), Dev(OneOf2())}, FloatScaled{3});
}

void SameAxis() {
    Text13_8Page4(1);
    Text13_8Page5();
}

void GeneralImageOfB() {
    SideSlope = Slope(CornerA(), CornerB());
    AxisPoint1X = (OriginY - tz[A]) / SideSlope + tx[A];
    ImageSideSlope = Slope(OneOf2(), A1());
    const Pt b = Meet(CornerB(), DirectionSlope, OneOf2(), ImageSideSlope);
    tx[GeneralBImage] = b.x;
    ty[GeneralBImage] = b.y;
    Line(ThickPen(Green), Dev(CornerB()), Dev(CornerC1()));
    Path(ThinPen(Red), {Dev(CornerA()), Dev(OneOf2()), Dev(CornerC1())});
    Select(ColorBrush(White));
    Dots(ThinPen(DarkBlue), NoBrush, {Dev(A1()), Dev(CornerA()), Dev(CornerB()), Dev(OneOf2()), Dev(CornerC1())},
         FloatScaled{3});
    DigitLabels({{OneOf2(), -11, -21, "1"}});
    ItalicLetters({{CornerC1(), -12, 5, "B'"}});
}

void PointTwoOnAxis() {
    OtherSideSlope = Slope(CornerC(), CornerB());
    AxisPoint2X = (OriginY - tz[C]) / OtherSideSlope + tx[C];
    Path(ThinPen(Red), {Dev(CornerC()), Dev(AxisPoint2X, OriginY), Dev(CornerC1())});
    Dots(ThinPen(DarkBlue), NoBrush, {Dev(AxisPoint2X, OriginY), Dev(CornerC1()), Dev(CornerC())}, FloatScaled{3});
    DigitLabels({{{AxisPoint2X, OriginY}, 0, -21, "2"}});
}

void GeneralImageOfC() {
    OtherImageSlope = Slope({AxisPoint2X, OriginY}, CornerC1());
    const Pt generalCImage = Meet(CornerC(), DirectionSlope, {AxisPoint2X, OriginY}, OtherImageSlope);
    tx[GeneralCImage] = generalCImage.x;
    ty[GeneralCImage] = generalCImage.y;
    Line(ThickPen(Green), Dev(CornerC()), Dev(CornerB1()));
    Dots(ThinPen(DarkBlue), NoBrush, {Dev(CornerB1()), Dev(CornerC())}, FloatScaled{3});
    ItalicLetters({{CornerB1(), 7, -12, "C'"}});
}

void GeneralImageTriangle() {
    StoreCorner(3, A1());
    StoreCorner(4, CornerC1());
    StoreCorner(5, CornerB1());
    FilledTriangle(3);
    Line(ThinPen(DarkGreen), Dev(CornerB()), Dev(CornerC1()));
    Dots(ThinPen(DarkBlue), NoBrush, {Dev(CornerB()), Dev(A1()), Dev(CornerC1()), Dev(CornerB1())}, FloatScaled{3});
}

void PointDAndImage() {
    tx[D] = (tz[C] - tz[A]) / SideSlope + tx[A];
    const Pt d = {tx[D], tz[C]};
    const Pt d1 = Meet(d, DirectionSlope, A1(), ImageSideSlope);
    tx[DImage] = d1.x;
    ty[DImage] = d1.y;
    Line(ThickPen(Red), Dev(d), Dev(CornerC()));
    Line(ThickPen(Red), Dev(CornerB1()), Dev(d1));
    Line(ThickPen(Green), Dev(d), Dev(d1));
    Dots(ThinPen(DarkBlue), NoBrush, {Dev(CornerC()), Dev(CornerB1())}, FloatScaled{3});
    Dots(ThinPen(Red), NoBrush, {Dev(d), Dev(d1)}, FloatScaled{2});
}

void PointsEFAndImages() {
    tz[E] = 0.6 * tz[C] + 0.4 * tz[B];
    tx[E] = (tz[E] - tz[A]) / SideSlope + tx[A];
    tx[F] = (tz[E] - tz[C]) / OtherSideSlope + tx[C];
    const Pt e = {tx[E], tz[E]}, f = {tx[F], tz[E]};
    const Pt e1 = Meet(e, DirectionSlope, CornerC1(), ImageSideSlope);
    const Pt f1 = Meet(f, DirectionSlope, CornerC1(), OtherImageSlope);
    tx[EImage] = e1.x;
    ty[EImage] = e1.y;
    tx[FImage] = f1.x;
    ty[FImage] = f1.y;
    Line(ThickPen(Red), Dev(e), Dev(f));
    Line(ThickPen(Red), Dev(f1), Dev(e1));
    Line(ThickPen(Green), Dev(e), Dev(e1));
    Line(ThickPen(Green), Dev(f), Dev(f1));
    Dots(ThinPen(Red), NoBrush, {Dev(e), Dev(f), Dev(e1), Dev(f1)}, FloatScaled{2});
}

// clang-format off
const StepRoutine Steps[] = {
    Given, ImageOfC, PointOneOnAxis, ImageOfB, ImageTriangle, SecondTriangle, SecondImageOfC, SecondPointOne, SecondImageOfB, SecondImageTriangle, AxisFromTwoPairs, SecondTriangleMoved, MovedImageOfC, MovedPointOne, MovedImageOfB,
    MovedImageTriangle, SameAxis, TriangleInGeneralPosition, GeneralImageOfB, PointTwoOnAxis, GeneralImageOfC, GeneralImageTriangle, TriangleAgain, PointDAndImage, PointsEFAndImages,
};
// clang-format on

}  // namespace

void Illustration13_8() { RunStep(Steps); }
