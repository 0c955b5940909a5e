// Illustration 16.12: the own shadows of three solids of revolution with
// vertical axes on one base line, in the frontal view alone, for light in
// the standard direction.  A cone (ConeAndSign to ConeHiddenTerminator): a
// semicircle on the base diameter, the line from its lowest point 1
// parallel to the left contour gives 2, the lines at 45 degrees from 2 give
// 3 and 5 on the semicircle and their feet 4 and 6 the visible and the
// hidden terminator.  A cylinder (CylinderAndAxis to
// CylinderHiddenTerminator): the same with 2 at the centre.  A sphere
// (SphereAndAxes to SphereOwnShadow): two diameters at 45 degrees, lines at
// 30 degrees from 1, the horizontals and verticals through 1 and 2, and the
// ellipse of the terminator with the crescent of own shadow beyond it.  The
// screen is never cleared.
#include "chapters/ch16/ch16_11.h"

#include <array>
#include <cmath>

namespace {

// Each solid is drawn at a scale of its own: the cone and the cylinder at
// 1.3, the sphere at 1.6; the radius of the cone's base and of the
// cylinder is 60 at their scale, the sphere's too (design units).
constexpr double ConeScale = 1.3, SphereScale = 1.6;
constexpr double ConeRadius = 60 * ConeScale, CylinderRadius = 60 * ConeScale, SphereRadius = 60 * SphereScale;
// The base line's start and the light's sign; each solid's axis stands
// this many units of its scale right of the sign's tip or of the solid
// before it; the cone's and the cylinder's heights, the sphere's centre
// above the base line.  The figure takes the root of three as 1.73 where
// it finds the sphere's points 3 and 4.
constexpr double BaseStartX = 20, BaseEndX = 750;
constexpr Pt SignHigh = {60, 420}, SignLow = {30, 480};
constexpr double SolidGap = 100;
constexpr double ConeHeight = 200 * ConeScale, CylinderHeight = 200 * ConeScale, SphereHeight = 80 * SphereScale;
constexpr double RootThreeAsDrawn = 1.73;

constexpr Brush OwnBrush = MidGreyBrush;
// The drawing's measures: the axes' centre lines reach this far below the
// base line; the marks' radius; the points' numbers and the angles' degrees.
constexpr double CentreLineBelowBase = 10, MarkRadius = 2.5, NumberHeight = 16, AngleHeight = 15;

// Entries of the point table; each solid fills them afresh.  On the cone
// and the cylinder: Start the left end of the base line, Top the apex or
// the top of the axis, Left and Right the base's ends, Lowest the
// semicircle's lowest point 1, Two the point 2 on the base line, Three and
// Five the points 3 and 5.  On the sphere: Top the centre O, Left and
// Right the points 2 and 1, Two and Three the ends of the other diameter,
// Five and Four the points 3 and 4.
enum : int { Start, Sign1, Sign2, Top, Left, Right, Lowest, Two, Three, Five, Four, PointCount };
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);

constexpr const char* Title = "    16.12   Собственные  тени  тел  вращения";
constexpr double Base = 450;

// The point at the x of entry i and the y of entry j.
Pt Plumb(int i, int j) { return {P[i].x, P[j].y}; }
// The points of the cone's and the cylinder's constructions.
Pt BaseAt(int k) { return Plumb(k, Start); }
Pt Point1() { return d.Stored(Lowest); }
Pt Point2() { return BaseAt(Two); }
Pt Point3() { return d.Stored(Three); }
Pt Point4() { return BaseAt(Three); }
Pt Point5() { return d.Stored(Five); }
Pt Point6() { return BaseAt(Five); }
// Numbers and angles by the points, in black Times of height h.
void Numbers(double h, std::initializer_list<FreeLabel> labels) {
    SelectTextColour(BlackText);
    d.Labels(h, Times, Regular, labels);
}

// Degree signs: small rings in the axis pen, in the brush in force.

// The lower half of the circle of radius r about (Top.x, base): from its
// left end through its lowest point to its right end.
void Semicircle(double r) {
    Select(BuildPen);
    d.Arc(Pt{P[Top].x, P[Start].y}, r, r, 0, 0, SecondToFirst);
}

// ------------------------------------------------------------ the cone
void ComputeConeOfRevolution() {
    const double s = ConeScale, r = ConeRadius;
    d.Set(Start, BaseStartX, Base);
    d.Set(Sign1, SignHigh);
    d.Set(Sign2, SignLow);
    d.Set(Top, P[Sign1].x + SolidGap * s, Base - ConeHeight);
    d.Set(Left, P[Top].x - r, Base);
    d.Set(Right, P[Top].x + r, Base);
    d.Set(Lowest, P[Top].x, Base + r);
    const double k = (P[Top].y - Base) / (P[Top].x - P[Left].x);
    const Pt two = Meet(d.Stored(Lowest), k, {P[Start].x, Base}, 0);
    d.Set(Two, two.x, Base);
    const Crossings threeCrossings = LineMeetsCircle({P[Top].x, Base}, r, {P[Two].x, Base}, 1);
    d.Set(Three, threeCrossings.b);
    const Crossings fiveCrossings = LineMeetsCircle({P[Top].x, Base}, r, {P[Two].x, Base}, -1);
    d.Set(Five, fiveCrossings.a);
}

// The cone, the base line and the light sign.
void ConeAndSign() {
    SetCaption(Title);
    ComputeConeOfRevolution();
    d.Line(ThickPen(Red), BaseAt(Sign1), Plumb(Sign2, Sign1));
    d.Line(BaseAt(Sign1), d.Stored(Sign2));
    d.Line(AxisPen, d.Stored(Start), Pt{BaseEndX, Base});
    Select(ColorBrush(White));
    d.Path(OutlinePen, {BaseAt(Left), d.Stored(Top), BaseAt(Right), BaseAt(Left)});
    d.Line(CentrePen, Pt{P[Top].x, Base + CentreLineBelowBase}, d.Stored(Top));
    SelectTextColour(BlackText);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic,
             {{Plumb(Sign2, Sign1), 2, -17, "s''"},
              {d.Stored(Sign2), 2, -2, "s'"},
              {d.Stored(Top), 8, -8, "K''"},
              {Pt{P[Top].x - ConeRadius + 15, Base - 1.7 * ConeRadius}, 0, 0, "l''"}});
    Text16_12Page1();
}

// The semicircle on the base and its lowest point 1.
void ConeSemicircle() {
    d.Line(CentrePen, Point1(), d.Stored(Top));
    Semicircle(ConeRadius);
    d.Dots(BuildPen, ColorBrush(White), {Point1()}, MarkRadius);
    Numbers(NumberHeight, {{Point1(), 7, 3, "1"}});
}

// From 1 parallel to the left contour, to 2 on the base line.
void ConeTo2() {
    d.Line(BuildPen, Point1(), Point2());
    d.Dots(BuildPen, ColorBrush(White), {Point1(), Point2()}, MarkRadius);
    Numbers(NumberHeight, {{Point2(), -2, -18, "2"}});
}

// From 2 at 45 degrees to 3 on the semicircle.
void ConeTo3() {
    d.Line(BuildPen, Point2(), Point3());
    d.Dots(BuildPen, ColorBrush(White), {Point2(), Point3()}, MarkRadius);
    Numbers(NumberHeight, {{Point3(), 2, 3, "3"}});
    Numbers(AngleHeight, {{Point2(), 17, 3, "45"}});
    Select(AxisPen);
    d.Dot({Point2(), 33, 8}, MarkRadius);
}

// The perpendicular from 3 gives 4, the foot of the visible
// terminator.
void ConeFoot4() {
    d.Line(BuildPen, Point3(), Point4());
    d.Dots(BuildPen, ColorBrush(White), {Point4(), Point3()}, MarkRadius);
    Numbers(NumberHeight, {{Point4(), -13, -18, "4"}});
}

// The cone's own shadow right of the generator through 4.
void ConeOwnShadow() {
    Select(AxisPen);
    Select(OwnBrush);
    d.Polygon({BaseAt(Right), d.Stored(Top), Point4()});
    d.Line(OutlinePen, BaseAt(Right), d.Stored(Top));
    d.Dots(BuildPen, ColorBrush(White), {Point4()}, MarkRadius);
}

// From 2 at 45 degrees the other way, to 5; the cone's axis is
// wiped where the angle is written.
void ConeTo5() {
    d.Line(BuildPen, Point2(), Point5());
    d.Dots(BuildPen, ColorBrush(White), {Point2(), Point5()}, MarkRadius);
    d.WhiteBox(Point2(), {-30, 3, -20, 19});
    Numbers(NumberHeight, {{Point5(), -8, 3, "5"}});
    Numbers(AngleHeight, {{Point2(), -30, 3, "45"}});
    Select(AxisPen);
    d.Dot({Point2(), -14, 8}, MarkRadius);
}

// The perpendicular from 5 gives 6.
void ConeFoot6() {
    d.Line(BuildPen, Point5(), Point6());
    d.Dots(BuildPen, ColorBrush(White), {Point6(), Point5()}, MarkRadius);
    Numbers(NumberHeight, {{Point6(), -13, -18, "6"}});
}

// The hidden terminator through 6.
void ConeHiddenTerminator() {
    d.Line(HiddenPen, Point6(), d.Stored(Top));
    d.Dots(BuildPen, ColorBrush(White), {Point6()}, MarkRadius);
}

// -------------------------------------------------------- the cylinder
void ComputeCylinderOfRevolution() {
    const double s = ConeScale, r = CylinderRadius;
    d.Set(Top, P[Right].x + SolidGap * s, Base - CylinderHeight);
    d.Set(Left, P[Top].x - r, Base);
    d.Set(Right, P[Top].x + r, Base);
    d.Set(Lowest, P[Top].x, Base + r);
    d.Set(Two, P[Top].x, Base);
    const Crossings threeCrossings = PointsAlong({P[Top].x, Base}, 1, r);
    d.Set(Three, threeCrossings.b);
    const Crossings fiveCrossings = PointsAlong({P[Top].x, Base}, -1, r);
    d.Set(Five, fiveCrossings.a);
}

// The cylinder and its axis.
void CylinderAndAxis() {
    ComputeCylinderOfRevolution();
    d.Path(OutlinePen, {BaseAt(Left), Plumb(Left, Top), Plumb(Right, Top), BaseAt(Right), BaseAt(Left)});
    d.Line(CentrePen, Pt{P[Top].x, Base + CentreLineBelowBase}, d.Stored(Top));
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic,
             {FreeLabel{Pt{P[Top].x - CylinderRadius - 25, Base - 1.7 * CylinderRadius}, 0, 0, "l''"}});
    Text16_12Page2();
}

// The semicircle; point 2 is its centre.
void CylinderSemicircle() {
    d.Line(Pt{P[Top].x, Base + CentreLineBelowBase}, d.Stored(Lowest));
    Semicircle(CylinderRadius);
    d.Dots(BuildPen, ColorBrush(White), {Point2()}, MarkRadius);
    Numbers(NumberHeight, {{Point2(), 7, -18, "2"}});
}

// Both radii at 45 degrees.
void CylinderRadiiAt45() {
    d.Line(BuildPen, Point2(), Point3());
    d.Line(Point2(), Point5());
    d.Dots(BuildPen, ColorBrush(White), {Point2(), Point3(), Point5()}, MarkRadius);
    Numbers(NumberHeight, {{Point3(), 2, 3, "3"}, {Point5(), -8, 3, "5"}});
    Numbers(AngleHeight, {{Point2(), 18, 3, "45"}, {Point2(), -30, 3, "45"}});
    Select(AxisPen);
    d.Dot({Point2(), 34, 8}, MarkRadius);
    d.Dot({Point2(), -14, 8}, MarkRadius);
}

// The feet 4 and 6.
void CylinderFeet4And6() {
    d.Line(BuildPen, Point3(), Point4());
    d.Line(Point5(), Point6());
    d.Dots(BuildPen, ColorBrush(White), {Point6(), Point5(), Point4(), Point3()}, MarkRadius);
    Numbers(NumberHeight, {{Point4(), -13, -18, "4"}, {Point6(), 7, -18, "6"}});
}

// The cylinder's own shadow right of the generator through 4.
void CylinderOwnShadow() {
    Select(AxisPen);
    Select(OwnBrush);
    d.Polygon({BaseAt(Right), Plumb(Right, Top), Plumb(Three, Top), Point4()});
    d.Line(OutlinePen, BaseAt(Right), Plumb(Right, Top));
    d.Dots(BuildPen, ColorBrush(White), {Point4()}, MarkRadius);
}

// The hidden terminator through 6.
void CylinderHiddenTerminator() {
    d.Line(HiddenPen, Point6(), Plumb(Five, Top));
    d.Dots(BuildPen, ColorBrush(White), {Point6()}, MarkRadius);
}

// ---------------------------------------------------------- the sphere
// Point numbers of the sphere: 1 and 2 the ends of the diameter of slope
// -1, 3 and 4 the lines at 30 degrees from 1 across the other diameter,
// 5-8 the horizontals and verticals through 1 and 2 on the centre lines.
Pt SpherePoint1() { return d.Stored(Right); }
Pt SpherePoint2() { return d.Stored(Left); }
Pt SpherePoint3() { return d.Stored(Five); }
Pt SpherePoint4() { return d.Stored(Four); }
Pt SpherePoint5() { return Plumb(Right, Top); }
Pt SpherePoint6() { return Plumb(Top, Right); }
Pt SpherePoint7() { return Plumb(Left, Top); }
Pt SpherePoint8() { return Plumb(Top, Left); }

void ComputeSphere() {
    const double s = SphereScale, r = SphereRadius;
    d.Set(Top, P[Right].x + SolidGap * s, Base - SphereHeight);
    const Crossings lowAndRight = PointsAlong({P[Top].x, P[Top].y}, -1, r);
    d.Set(Left, lowAndRight.a);
    d.Set(Right, lowAndRight.b);
    const Crossings twoAndThree = PointsAlong({P[Top].x, P[Top].y}, 1, r);
    d.Set(Two, twoAndThree.a);
    d.Set(Three, twoAndThree.b);
    const Crossings fiveAndFour = LineMeetsCircle({P[Right].x, P[Right].y}, 2 * r / RootThreeAsDrawn,
                                                  {P[Two].x, P[Two].y}, d.Slope(Two, Three));
    d.Set(Five, fiveAndFour.a);
    d.Set(Four, fiveAndFour.b);
}

void SphereAxes() {
    const double r = SphereRadius;
    d.CentreLines(CentrePen, d.Stored(Top), r + 10, r + 10);
}

void SpherePoints() {
    d.Dots(BuildPen, ColorBrush(White),
           {SpherePoint1(), SpherePoint5(), SpherePoint6(), SpherePoint2(), SpherePoint7(), SpherePoint8(),
            SpherePoint3(), SpherePoint4()},
           2.5);
}

// The lower right half of the sphere's outline, from 2 to 1.
void LowerRightArc() {
    d.Arc(d.Stored(Top), SphereRadius, SphereRadius, SpherePoint2(), SpherePoint1(), BoxCut::AtDesignSums);
}

// The sphere; the band of the pages before is wiped; the caption
// shows the ends of the diameter 1-2.
void SphereAndAxes() {
    ComputeSphere();
    WhiteToRightEdge(0, 0, 135);
    Select(OutlinePen);
    d.Circle(Top, SphereRadius);
    SphereAxes();
    d.Dots(BuildPen, ColorBrush(White), {Top}, MarkRadius);
    Text16_12Page3();
    SetCaption(FormatString("%s   %s", Title, own_shadows_of_solids_of_revolution::FormatCaption().c_str()).c_str());
}

// The diameters of slope -1 and +1.
void SphereDiameters() {
    d.Line(BuildPen, SpherePoint2(), SpherePoint1());
    d.Line(Two, Three);
    d.Dots(BuildPen, ColorBrush(White), {d.Stored(Top), SpherePoint2(), SpherePoint1()}, MarkRadius);
    Numbers(NumberHeight, {{SpherePoint2(), -12, 2, "2"}, {SpherePoint1(), 10, -12, "1"}});
}

// From 1 at 30 degrees to the diameter 1-2, to 3 and 4.
void SphereTo3And4() {
    d.Line(BuildPen, SpherePoint1(), SpherePoint3());
    d.Line(SpherePoint1(), SpherePoint4());
    d.Dots(BuildPen, ColorBrush(White), {SpherePoint3(), SpherePoint4(), SpherePoint1()}, MarkRadius);
    Numbers(NumberHeight, {{SpherePoint3(), -1, -22, "3"}, {SpherePoint4(), -15, -9, "4"}});
    Numbers(AngleHeight, {{SpherePoint1(), -41, 13, "30"}, {SpherePoint1(), -30, 31, "30"}});
    Select(AxisPen);
    d.Dot({SpherePoint1(), -25, 16}, MarkRadius);
    d.Dot({SpherePoint1(), -14, 34}, MarkRadius);
}

// The horizontals and verticals through 1 and 2, to 5-8 on the
// centre lines.
void SphereTo5To8() {
    d.Line(BuildPen, SpherePoint1(), SpherePoint5());
    d.Line(SpherePoint1(), SpherePoint6());
    d.Line(SpherePoint2(), SpherePoint7());
    d.Line(SpherePoint2(), SpherePoint8());
    d.Dots(BuildPen, ColorBrush(White),
           {SpherePoint1(), SpherePoint5(), SpherePoint6(), SpherePoint2(), SpherePoint7(), SpherePoint8()},
           MarkRadius);
    Numbers(NumberHeight, {{SpherePoint5(), 0, 5, "5"},
                           {SpherePoint6(), -12, -15, "6"},
                           {SpherePoint7(), -11, -16, "7"},
                           {SpherePoint8(), -12, -17, "8"}});
}

// The terminator's ellipse in whole design units, 401 points from the end
// towards 1: points 0 to 200 its front half, 200 to 400 its back half;
// semi-axis r - 1 along the diameter 1-2 and r / sqrt 3 across it.
constexpr int TerminatorHalf = 200;
using TerminatorPoints = std::array<Pt, 2 * TerminatorHalf + 1>;
TerminatorPoints Terminator() {
    TerminatorPoints t;
    EllipsePoints(P[Top].x, P[Top].y, SphereRadius - 1, SphereRadius / std::sqrt(3.0), -1, TerminatorHalf, t.data());
    for (Pt& p : t) p = WholeDesignUnits(p);
    return t;
}

// The terminator's ellipse, from the end towards 1.
void SphereTerminator() {
    d.Path(Terminator());
    SpherePoints();
}

// The crescent between the outline's lower right half and the
// ellipse's front half in the grey brush, the ellipse's back half dashed.
void SphereOwnShadow() {
    const TerminatorPoints terminator = Terminator();
    Select(OwnBrush);
    BeginClipPath();
    LowerRightArc();
    d.Path(terminator.data(), TerminatorHalf);
    ClipToPath();
    FillClipRegion();
    RemoveClip();
    Select(ErasePen);
    d.Path(terminator.data() + TerminatorHalf, TerminatorHalf + 1);
    Select(HiddenPen);
    d.Path(terminator.data() + TerminatorHalf, TerminatorHalf + 1);
    Select(BuildPen);
    d.Path(terminator.data(), TerminatorHalf + 1);
    Select(OutlinePen);
    LowerRightArc();
    SphereAxes();
    Select(ColorBrush(White));
    d.Line(BuildPen, Two, Three);
    // The diameter 1-2 again: the chords of the two figures lie side by
    // side along it, and the sliver between them was painted grey.
    d.Line(SpherePoint2(), SpherePoint1());
    SpherePoints();
    Numbers(NumberHeight, {{SpherePoint5(), 0, 5, "5"}});
}

// clang-format off
const StepRoutine Steps[] = {
    ConeAndSign,      ConeSemicircle,      ConeTo2,      ConeTo3,      ConeFoot4,      ConeOwnShadow,    ConeTo5,    ConeFoot6,    ConeHiddenTerminator,    CylinderAndAxis,
    CylinderSemicircle, CylinderRadiiAt45, CylinderFeet4And6, CylinderOwnShadow, CylinderHiddenTerminator, SphereAndAxes, SphereDiameters, SphereTo3And4, SphereTo5To8, SphereTerminator,
    SphereOwnShadow,
};
// clang-format on

}  // namespace

std::string own_shadows_of_solids_of_revolution::FormatCaption() {
    return FormatString("tx11=%f  ty11=%f  tx12=%f  ty12=%f", P[Left].x, P[Left].y, P[Right].x, P[Right].y);
}

void Illustration16_12() { RunStep(Steps); }
