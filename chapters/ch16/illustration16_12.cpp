// Illustration 16.12: the own shadows of three solids of revolution with
// vertical axes on one base line, in the frontal view alone, for light in
// the standard direction.  A cone (steps 0-8): a semicircle on the base
// diameter, the line from its lowest point 1 parallel to the left contour
// gives 2, the lines at 45 degrees from 2 give 3 and 5 on the semicircle and
// their feet 4 and 6 the visible and the hidden terminator.  A cylinder
// (steps 9-14): the same with 2 at the centre.  A sphere (steps 15-20): two
// diameters at 45 degrees, lines at 30 degrees from 1, the horizontals and
// verticals through 1 and 2, and the ellipse of the terminator with the
// crescent of own shadow beyond it.  The screen is never cleared.
#include "chapters/ch16/ch16_11.h"

#include <array>
#include <cmath>

namespace {

// The radius of the cone's base, of the cylinder and of the sphere, set by
// the scene that computes each (design units).
double Radius;

constexpr Brush OwnBrush = MidGreyBrush;

// Entries of the point table; each solid fills them afresh.  On the cone
// and the cylinder: Start the left end of the base line (y 450), Top the
// apex or the top of the axis, Low (x: left end of the base, y: the
// semicircle's lowest point), Right (x: right end of the base), Two (x:
// point 2), Three and Five (points 3 and 5).  On the sphere: Top the centre
// O, Low and Right the points 2 and 1, Two and Three the ends of the other
// diameter, Five and Four the points 3 and 4.
enum : int { Start, Sign1, Sign2, Top, Low, Right, Two, Three, Five, Four, PointCount };
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);

constexpr const char* Title = "    16.12   Собственные  тени  тел  вращения";
constexpr double Base = 450;

// The points of the cone's and the cylinder's constructions, on the device.
Pt BaseAt(int k) { return d.XOfYOf(k, Start); }
Pt Point1() { return d.XOfYOf(Top, Low); }
Pt Point2() { return BaseAt(Two); }
Pt Point3() { return d.At(Three); }
Pt ConePoint4() { return BaseAt(Three); }
Pt ConePoint5() { return d.At(Five); }
Pt Point6() { return BaseAt(Five); }

// Degree signs: small rings in the axis pen, in the brush in force.

// The lower half of the circle of radius r about (Top.x, base): from its
// left end through its lowest point to its right end.
void Semicircle() {
    Select(BuildPen);
    d.EllipseArc(Pt{X[Top], Y[Start]}, Radius, Radius, 0, 0, SecondToFirst);
}

// ------------------------------------------------------------ the cone
void ComputeConeOfRevolution() {
    const double s = 1.3;
    d.Set(Start, 20, Base);
    d.Set(Sign1, 60, 420);
    d.Set(Sign2, 30, 480);
    Radius = 60 * s;
    const double r = Radius;
    d.Set(Top, X[Sign1] + 100 * s, Base - 200 * s);
    d.Set(Low, X[Top] - r, Base + r);
    d.Set(Right, X[Top] + r, Base);
    const double k = (Y[Top] - Base) / (X[Top] - X[Low]);
    const Pt two = Meet({X[Top], Y[Low]}, k, {X[Start], Base}, 0);
    d.Set(Two, two.x, Base);
    const Crossings threeCrossings = IntersectLineCircle({X[Top], Base}, r, {X[Two], Base}, 1);
    d.Set(Three, threeCrossings.b);
    const Crossings fiveCrossings = IntersectLineCircle({X[Top], Base}, r, {X[Two], Base}, -1);
    d.Set(Five, fiveCrossings.a);
}

// Step 0: the cone, the base line and the light sign.
void Cone0() {
    SetCaption(Title);
    ComputeConeOfRevolution();
    Line(ThickPen(Red), BaseAt(Sign1), d.XOfYOf(Sign2, Sign1));
    Line(BaseAt(Sign1), d.At(Sign2));
    d.Line(AxisPen, d.Stored(Start), Pt{750, Base});
    Select(ColorBrush(White));
    Path(OutlinePen, {BaseAt(Low), d.At(Top), BaseAt(Right), BaseAt(Low)});
    d.Line(CentrePen, Pt{X[Top], Base + 10}, d.Stored(Top));
    SelectTextColour(BlackText);
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(d.XOfYOf(Sign2, Sign1), 2, -17, "s''"), LabelNear(d.At(Sign2), 2, -2, "s'"),
              LabelNear(d.At(Top), 8, -8, "K''"),
              LabelNear(d.At(Pt{X[Top] - Radius + 15, Base - 1.7 * Radius}), 0, 0, "l''")});
    Text16_12Page1();
}

// Step 1: the semicircle on the base and its lowest point 1.
void Cone1() {
    Line(CentrePen, Point1(), d.At(Top));
    Semicircle();
    Dots(BuildPen, ColorBrush(White), {Point1()}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular, {LabelNear(Point1(), 7, 3, "1")});
}

// Step 2: from 1 parallel to the left contour, to 2 on the base line.
void Cone2() {
    Line(BuildPen, Point1(), Point2());
    Dots(BuildPen, ColorBrush(White), {Point1(), Point2()}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular, {LabelNear(Point2(), -2, -18, "2")});
}

// Step 3: from 2 at 45 degrees to 3 on the semicircle.
void Cone3() {
    Line(BuildPen, Point2(), Point3());
    Dots(BuildPen, ColorBrush(White), {Point2(), Point3()}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular, {LabelNear(Point3(), 2, 3, "3")});
    LabelsIn(BlackText, 15, Times, Regular, {LabelNear(Point2(), 17, 3, "45")});
    Dots(AxisPen, NoBrush, {MovedBy(Point2(), 33, 8)}, 2.5);
}

// Step 4: the perpendicular from 3 gives 4, the foot of the visible
// terminator.
void Cone4() {
    Line(BuildPen, Point3(), ConePoint4());
    Dots(BuildPen, ColorBrush(White), {ConePoint4(), Point3()}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular, {LabelNear(ConePoint4(), -13, -18, "4")});
}

// Step 5: the cone's own shadow right of the generator through 4.
void Cone5() {
    PolygonOf(AxisPen, OwnBrush, {BaseAt(Right), d.At(Top), ConePoint4()});
    Line(OutlinePen, BaseAt(Right), d.At(Top));
    Dots(BuildPen, ColorBrush(White), {ConePoint4()}, 2.5);
}

// Step 6: from 2 at 45 degrees the other way, to 5; the cone's axis is
// wiped where the angle is written.
void Cone6() {
    Line(BuildPen, Point2(), ConePoint5());
    Dots(BuildPen, ColorBrush(White), {Point2(), ConePoint5()}, 2.5);
    WhiteRectPx(MovedBy(Point2(), -30, 3), MovedBy(Point2(), -20, 19));
    LabelsIn(BlackText, 16, Times, Regular, {LabelNear(ConePoint5(), -8, 3, "5")});
    LabelsIn(BlackText, 15, Times, Regular, {LabelNear(Point2(), -30, 3, "45")});
    Dots(AxisPen, NoBrush, {MovedBy(Point2(), -14, 8)}, 2.5);
}

// Step 7: the perpendicular from 5 gives 6.
void Cone7() {
    Line(BuildPen, ConePoint5(), Point6());
    Dots(BuildPen, ColorBrush(White), {Point6(), ConePoint5()}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular, {LabelNear(Point6(), -13, -18, "6")});
}

// Step 8: the hidden terminator through 6.
void Cone8() {
    Line(HiddenPen, Point6(), d.At(Top));
    Dots(BuildPen, ColorBrush(White), {Point6()}, 2.5);
}

// -------------------------------------------------------- the cylinder
void ComputeCylinderOfRevolution() {
    const double s = 1.3;
    Radius = 60 * s;
    const double r = Radius;
    d.Set(Top, X[Right] + 100 * s, Base - 200 * s);
    d.Set(Low, X[Top] - r, Base + r);
    d.Set(Right, X[Top] + r, Base);
    d.Set(Two, X[Top], Base);
    const Crossings threeCrossings = PointsAlong({X[Top], Base}, 1, r);
    d.Set(Three, threeCrossings.b);
    const Crossings fiveCrossings = PointsAlong({X[Top], Base}, -1, r);
    d.Set(Five, fiveCrossings.a);
}

// Step 9: the cylinder and its axis.
void Cylinder9() {
    ComputeCylinderOfRevolution();
    Path(OutlinePen, {BaseAt(Low), d.XOfYOf(Low, Top), d.XOfYOf(Right, Top), BaseAt(Right), BaseAt(Low)});
    d.Line(CentrePen, Pt{X[Top], Base + 10}, d.Stored(Top));
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(d.At(Pt{X[Top] - Radius - 25, Base - 1.7 * Radius}), 0, 0, "l''")});
    Text16_12Page2();
}

// Step 10: the semicircle; point 2 is its centre.
void Cylinder10() {
    Line(d.At(Pt{X[Top], Base + 10}), d.XOfYOf(Top, Low));
    Semicircle();
    Dots(BuildPen, ColorBrush(White), {Point2()}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular, {LabelNear(Point2(), 7, -18, "2")});
}

// Step 11: both radii at 45 degrees.
void Cylinder11() {
    Line(BuildPen, Point2(), Point3());
    Line(Point2(), ConePoint5());
    Dots(BuildPen, ColorBrush(White), {Point2(), Point3(), ConePoint5()}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular, {LabelNear(Point3(), 2, 3, "3"), LabelNear(ConePoint5(), -8, 3, "5")});
    LabelsIn(BlackText, 15, Times, Regular, {LabelNear(Point2(), 18, 3, "45"), LabelNear(Point2(), -30, 3, "45")});
    Dots(AxisPen, NoBrush, {MovedBy(Point2(), 34, 8), MovedBy(Point2(), -14, 8)}, 2.5);
}

// Step 12: the feet 4 and 6.
void Cylinder12() {
    Line(BuildPen, Point3(), ConePoint4());
    Line(ConePoint5(), Point6());
    Dots(BuildPen, ColorBrush(White), {Point6(), ConePoint5(), ConePoint4(), Point3()}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular, {LabelNear(ConePoint4(), -13, -18, "4"), LabelNear(Point6(), 7, -18, "6")});
}

// Step 13: the cylinder's own shadow right of the generator through 4.
void Cylinder13() {
    PolygonOf(AxisPen, OwnBrush, {BaseAt(Right), d.XOfYOf(Right, Top), d.XOfYOf(Three, Top), ConePoint4()});
    Line(OutlinePen, BaseAt(Right), d.XOfYOf(Right, Top));
    Dots(BuildPen, ColorBrush(White), {ConePoint4()}, 2.5);
}

// Step 14: the hidden terminator through 6.
void Cylinder14() {
    Line(HiddenPen, Point6(), d.XOfYOf(Five, Top));
    Dots(BuildPen, ColorBrush(White), {Point6()}, 2.5);
}

// ---------------------------------------------------------- the sphere
// Point numbers of the sphere: 1 and 2 the ends of the diameter of slope
// -1, 3 and 4 the lines at 30 degrees from 1 across the other diameter,
// 5-8 the horizontals and verticals through 1 and 2 on the centre lines.
Pt SpherePoint1() { return d.At(Right); }
Pt SpherePoint2() { return d.At(Low); }
Pt SpherePoint3() { return d.At(Five); }
Pt SpherePoint4() { return d.At(Four); }
Pt SpherePoint5() { return d.XOfYOf(Right, Top); }
Pt SpherePoint6() { return d.XOfYOf(Top, Right); }
Pt SpherePoint7() { return d.XOfYOf(Low, Top); }
Pt SpherePoint8() { return d.XOfYOf(Top, Low); }

void ComputeSphere() {
    const double s = 1.6;
    Radius = 60 * s;
    const double r = Radius;
    d.Set(Top, X[Right] + 100 * s, Base - 80 * s);
    const Crossings lowAndRight = PointsAlong({X[Top], Y[Top]}, -1, r);
    d.Set(Low, lowAndRight.a);
    d.Set(Right, lowAndRight.b);
    const Crossings twoAndThree = PointsAlong({X[Top], Y[Top]}, 1, r);
    d.Set(Two, twoAndThree.a);
    d.Set(Three, twoAndThree.b);
    const Crossings fiveAndFour = IntersectLineCircle({X[Right], Y[Right]}, 2 * r / 1.73, {X[Two], Y[Two]},
                                                      d.Slope(Two, Three));
    d.Set(Five, fiveAndFour.a);
    d.Set(Four, fiveAndFour.b);
}

void SphereAxes() {
    const double r = Radius;
    d.Line(CentrePen, Pt{X[Top], Y[Top] - r - 10}, Pt{X[Top], Y[Top] + r + 10});
    d.Line(Pt{X[Top] - r - 10, Y[Top]}, Pt{X[Top] + r + 10, Y[Top]});
}

void SpherePoints() {
    Dots(BuildPen, ColorBrush(White),
         {SpherePoint1(), SpherePoint5(), SpherePoint6(), SpherePoint2(), SpherePoint7(), SpherePoint8(),
          SpherePoint3(), SpherePoint4()},
         2.5);
}

// The lower right half of the sphere's outline, from 2 to 1.
void LowerRightArc() {
    DrawArc(CurveBox::AboutDesign({X[Top], Y[Top]}, Radius, Radius), SpherePoint2(), SpherePoint1());
}

// Step 15: the sphere; the band of the pages before is wiped; the caption
// shows the ends of the diameter 1-2.
void Sphere15() {
    ComputeSphere();
    WhiteToRightEdge(0, 0, 135);
    Select(OutlinePen);
    d.Circle(Top, Radius);
    SphereAxes();
    d.Dots(BuildPen, ColorBrush(White), {Top}, 2.5);
    Text16_12Page3();
    SetCaption(FormatString("%s   %s", Title, ill16_12::FormatCaption().c_str()).c_str());
}

// Step 16: the diameters of slope -1 and +1.
void Sphere16() {
    Line(BuildPen, SpherePoint2(), SpherePoint1());
    d.Line(Two, Three);
    Dots(BuildPen, ColorBrush(White), {d.At(Top), SpherePoint2(), SpherePoint1()}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular,
             {LabelNear(SpherePoint2(), -12, 2, "2"), LabelNear(SpherePoint1(), 10, -12, "1")});
}

// Step 17: from 1 at 30 degrees to the diameter 1-2, to 3 and 4.
void Sphere17() {
    Line(BuildPen, SpherePoint1(), SpherePoint3());
    Line(SpherePoint1(), SpherePoint4());
    Dots(BuildPen, ColorBrush(White), {SpherePoint3(), SpherePoint4(), SpherePoint1()}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular,
             {LabelNear(SpherePoint3(), -1, -22, "3"), LabelNear(SpherePoint4(), -15, -9, "4")});
    LabelsIn(BlackText, 15, Times, Regular,
             {LabelNear(SpherePoint1(), -41, 13, "30"), LabelNear(SpherePoint1(), -30, 31, "30")});
    Dots(AxisPen, NoBrush, {MovedBy(SpherePoint1(), -25, 16), MovedBy(SpherePoint1(), -14, 34)}, 2.5);
}

// Step 18: the horizontals and verticals through 1 and 2, to 5-8 on the
// centre lines.
void Sphere18() {
    Line(BuildPen, SpherePoint1(), SpherePoint5());
    Line(SpherePoint1(), SpherePoint6());
    Line(SpherePoint2(), SpherePoint7());
    Line(SpherePoint2(), SpherePoint8());
    Dots(BuildPen, ColorBrush(White),
         {SpherePoint1(), SpherePoint5(), SpherePoint6(), SpherePoint2(), SpherePoint7(), SpherePoint8()}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular,
             {LabelNear(SpherePoint5(), 0, 5, "5"), LabelNear(SpherePoint6(), -12, -15, "6"),
              LabelNear(SpherePoint7(), -11, -16, "7"), LabelNear(SpherePoint8(), -12, -17, "8")});
}

// The terminator's ellipse in design units (truncated), 401 points from the
// end towards 1: points 0 to 200 its front half, 200 to 400 its back half.
std::array<POINT, 401> Terminator;

// Step 19: the terminator's ellipse, semi-axis r - 1 along the diameter
// 1-2 and r / sqrt 3 across it, from the end towards 1.
void Sphere19() {
    EllipseToPoints(X[Top], Y[Top], Radius - 1, Radius / std::sqrt(3.0), -1, 200, Terminator.data());
    DrawPointPathScaled(Terminator);
    SpherePoints();
}

// Step 20: the crescent between the outline's lower right half and the
// ellipse's front half in the grey brush, the ellipse's back half dashed.
void Sphere20() {
    Select(OwnBrush);
    BeginClipPath();
    LowerRightArc();
    DrawPointPathScaled(Terminator.data(), 200);
    ClipToPath();
    DrawRectangle(0, 0, ScreenWidth, ScreenHeight);
    RemoveClip();
    Select(ErasePen);
    DrawPointPathScaled(Terminator.data() + 200, 201);
    Select(HiddenPen);
    DrawPointPathScaled(Terminator.data() + 200, 201);
    Select(BuildPen);
    DrawPointPathScaled(Terminator.data(), 201);
    Select(OutlinePen);
    LowerRightArc();
    SphereAxes();
    Select(ColorBrush(White));
    d.Line(BuildPen, Two, Three);
    // The diameter 1-2 again: the chords of the two figures lie a pixel
    // apart along it, and the sliver between them was painted grey.
    Line(SpherePoint2(), SpherePoint1());
    SpherePoints();
    LabelsIn(BlackText, 16, Times, Regular, {LabelNear(SpherePoint5(), 0, 5, "5")});
}

// clang-format off
const StepRoutine Steps[] = {
    Cone0,      Cone1,      Cone2,      Cone3,      Cone4,      Cone5,    Cone6,    Cone7,    Cone8,    Cylinder9,
    Cylinder10, Cylinder11, Cylinder12, Cylinder13, Cylinder14, Sphere15, Sphere16, Sphere17, Sphere18, Sphere19,
    Sphere20,
};
// clang-format on

}  // namespace

std::string ill16_12::FormatCaption() {
    return FormatString("tx11=%f  ty11=%f  tx12=%f  ty12=%f", X[Low], Y[Low], X[Right], Y[Right]);
}

void Illustration16_12() { RunStep(Steps); }
