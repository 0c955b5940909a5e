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
#include "kit/design_grid.h"

#include <cmath>
#include <span>
#include <vector>

namespace {

// The givens, in design units.  Each solid is drawn at a scale of its own:
// the cone and the cylinder at 1.3, the sphere at 1.6; the radius of the
// cone's base, of the cylinder and of the sphere is 60 at its scale.
constexpr double ConeScale = 1.3, SphereScale = 1.6;
constexpr double ConeRadius = 60 * ConeScale, CylinderRadius = 60 * ConeScale, SphereRadius = 60 * SphereScale;
// The base line at the height Base, from BaseStartX to BaseEndX; the light
// sign's foot on it, its two strokes s'' and s' running SignReach left and
// up and left and down from it.
constexpr double Base = 450, BaseStartX = 20, BaseEndX = 750;
constexpr double SignFootX = 60, SignReach = 30;
// Each solid's axis stands SolidGap units of its scale right of the sign's
// foot or of the solid before it; the cone's and the cylinder's heights,
// the sphere's centre above the base line.
constexpr double SolidGap = 100;
constexpr double ConeHeight = 200 * ConeScale, CylinderHeight = 200 * ConeScale, SphereHeight = 80 * SphereScale;
// The sphere's points 3 and 4 stand where the lines at 30 degrees to the
// diameter 1-2 from 1 meet the other diameter, at 2r / sqrt 3 from 1; the
// figure takes the root of three as 1.73 there.
constexpr double RootThreeAsDrawn = 1.73;
// The terminator's ellipse, sampled at 2 TerminatorHalf + 1 points from
// its end towards 1 (0 to TerminatorHalf its front half, the rest its back
// half): its semi-axis along the diameter 1-2, which the figure takes a
// unit short of the radius, and across it r / sqrt 3.
constexpr int TerminatorHalf = 200;
constexpr double TerminatorAlong = SphereRadius - 1;
const double TerminatorAcross = SphereRadius / std::sqrt(3.0);
// The axes' centre lines reach this far below the base line, the sphere's
// this far past its outline.
constexpr double CentreLineBelowBase = 10, CentreLinePastSphere = 10;
// The names l'' of the cone's and the cylinder's left contours stand
// 1.7 radii above the base line, across from the base's left end by 15
// (inside the cone) and by -25 (outside the cylinder).
constexpr double ContourNameAbove = 1.7, ConeContourNameAcross = 15, CylinderContourNameAcross = -25;

// The points, one table in the frontal view's sheet coordinates.  The base
// line's start and the light sign.  The cone: its apex K'', the base's
// ends and centre, the axis's end below the base, the semicircle's lowest
// point 1, point 2 on the base line, 3 and 5 on the semicircle and their
// feet 4 and 6.  The cylinder: the top of its axis and the axis's end
// below the base, the base's and the top's ends, the semicircle's lowest
// point, its centre 2, 3 and 5 on it, their feet 4 and 6 and the tops of
// the generators through them.  The sphere: its centre O, the ends 1 and 2
// of the diameter of slope -1 and the ends of the other diameter, 3 and 4
// on that one, and 5 to 8 where the horizontals and verticals through 1
// and 2 meet the centre lines.  The names l'' of the cone's and the
// cylinder's left contours stand at places of their own.
enum : int {
    BaseStart,
    SignFoot,
    SignFrontEnd,
    SignPlanEnd,
    ConeApex,
    ConeBaseLeft,
    ConeBaseRight,
    ConeBaseCentre,
    ConeAxisEnd,
    Cone1,
    Cone2,
    Cone3,
    Cone4,
    Cone5,
    Cone6,
    CylinderTop,
    CylinderAxisEnd,
    CylinderBaseLeft,
    CylinderBaseRight,
    CylinderTopLeft,
    CylinderTopRight,
    CylinderLowest,
    Cylinder2,
    Cylinder3,
    Cylinder4,
    Cylinder5,
    Cylinder6,
    CylinderTopOver4,
    CylinderTopOver6,
    SphereCentre,
    Sphere1,
    Sphere2,
    SphereAcrossLow,
    SphereAcrossHigh,
    Sphere3,
    Sphere4,
    Sphere5,
    Sphere6,
    Sphere7,
    Sphere8,
    ConeContourName,
    CylinderContourName,
    TerminatorFirst,
    TerminatorLast = TerminatorFirst + 2 * TerminatorHalf,
    PointCount
};
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);
// The terminator's samples on the design grid, from its end towards 1:
// the whole ellipse, its front half, the same but for its last point (the
// outline's arc closes the crescent there) and its back half.
constexpr PointFamily Terminator = {TerminatorFirst, 2 * TerminatorHalf + 1};
constexpr PointFamily TerminatorFront = {TerminatorFirst, TerminatorHalf + 1};
constexpr PointFamily TerminatorFrontOpen = {TerminatorFirst, TerminatorHalf};
constexpr PointFamily TerminatorBack = {TerminatorFirst + TerminatorHalf, TerminatorHalf + 1};

constexpr Brush OwnBrush = MidGreyBrush;
constexpr Brush MarkBrush = ColorBrush(White);

constexpr const char* Title = "    16.12   Собственные  тени  тел  вращения";

// The cone: its outline from the sign's foot on, then the semicircle's
// construction.
void ConstructCone() {
    const double r = ConeRadius;
    d.Set(BaseStart, BaseStartX, Base);
    d.Set(SignFoot, SignFootX, Base);
    d.Set(SignFrontEnd, SignFootX - SignReach, Base - SignReach);
    d.Set(SignPlanEnd, SignFootX - SignReach, Base + SignReach);
    d.Set(ConeApex, P[SignFoot].x + SolidGap * ConeScale, Base - ConeHeight);
    d.Set(ConeBaseLeft, P[ConeApex].x - r, Base);
    d.Set(ConeBaseRight, P[ConeApex].x + r, Base);
    d.Set(ConeBaseCentre, P[ConeApex].x, Base);
    d.Set(ConeAxisEnd, P[ConeApex].x, Base + CentreLineBelowBase);
    d.Set(Cone1, P[ConeApex].x, Base + r);
    // 2: the line from 1 parallel to the left contour, on the base line.
    const Pt two = Meet(d.Stored(Cone1), d.Slope(ConeBaseLeft, ConeApex), d.Stored(BaseStart), 0);
    d.Set(Cone2, two.x, Base);
    // 3 and 5: the lines from 2 at 45 degrees on the semicircle; 4 and 6
    // their feet on the base.
    d.Set(Cone3, LineMeetsCircle(d.Stored(ConeBaseCentre), r, d.Stored(Cone2), 1).b);
    d.Set(Cone5, LineMeetsCircle(d.Stored(ConeBaseCentre), r, d.Stored(Cone2), -1).a);
    d.Set(Cone4, P[Cone3].x, Base);
    d.Set(Cone6, P[Cone5].x, Base);
    d.Set(ConeContourName, P[ConeBaseLeft].x + ConeContourNameAcross, Base - ContourNameAbove * r);
}

// The cylinder, right of the cone; its point 2 is the semicircle's centre,
// so 3 and 5 are the ends of its radii at 45 degrees.
void ConstructCylinder() {
    const double r = CylinderRadius;
    d.Set(CylinderTop, P[ConeBaseRight].x + SolidGap * ConeScale, Base - CylinderHeight);
    d.Set(CylinderAxisEnd, P[CylinderTop].x, Base + CentreLineBelowBase);
    d.Set(CylinderBaseLeft, P[CylinderTop].x - r, Base);
    d.Set(CylinderBaseRight, P[CylinderTop].x + r, Base);
    d.Set(CylinderTopLeft, P[CylinderBaseLeft].x, P[CylinderTop].y);
    d.Set(CylinderTopRight, P[CylinderBaseRight].x, P[CylinderTop].y);
    d.Set(CylinderLowest, P[CylinderTop].x, Base + r);
    d.Set(Cylinder2, P[CylinderTop].x, Base);
    d.Set(Cylinder3, PointsAlong(d.Stored(Cylinder2), 1, r).b);
    d.Set(Cylinder5, PointsAlong(d.Stored(Cylinder2), -1, r).a);
    d.Set(Cylinder4, P[Cylinder3].x, Base);
    d.Set(Cylinder6, P[Cylinder5].x, Base);
    d.Set(CylinderTopOver4, P[Cylinder3].x, P[CylinderTop].y);
    d.Set(CylinderTopOver6, P[Cylinder5].x, P[CylinderTop].y);
    d.Set(CylinderContourName, P[CylinderBaseLeft].x + CylinderContourNameAcross, Base - ContourNameAbove * r);
}

// The sphere, right of the cylinder: the diameters of slope -1 (2 to 1)
// and +1, 3 and 4 at 2r / sqrt 3 from 1 on the other diameter, 5 to 8 the
// horizontals and verticals through 1 and 2 on the centre lines, and the
// terminator's ellipse.
void ConstructSphere() {
    const double r = SphereRadius;
    d.Set(SphereCentre, P[CylinderBaseRight].x + SolidGap * SphereScale, Base - SphereHeight);
    const Crossings twoAndOne = PointsAlong(d.Stored(SphereCentre), -1, r);
    d.Set(Sphere2, twoAndOne.a);
    d.Set(Sphere1, twoAndOne.b);
    const Crossings across = PointsAlong(d.Stored(SphereCentre), 1, r);
    d.Set(SphereAcrossLow, across.a);
    d.Set(SphereAcrossHigh, across.b);
    const Crossings threeAndFour = LineMeetsCircle(d.Stored(Sphere1), 2 * r / RootThreeAsDrawn,
                                                   d.Stored(SphereAcrossLow),
                                                   d.Slope(SphereAcrossLow, SphereAcrossHigh));
    d.Set(Sphere3, threeAndFour.a);
    d.Set(Sphere4, threeAndFour.b);
    d.Set(Sphere5, P[Sphere1].x, P[SphereCentre].y);
    d.Set(Sphere6, P[SphereCentre].x, P[Sphere1].y);
    d.Set(Sphere7, P[Sphere2].x, P[SphereCentre].y);
    d.Set(Sphere8, P[SphereCentre].x, P[Sphere2].y);
    const std::vector<Pt> samples = EllipseOnDesignGrid(d.Stored(SphereCentre), TerminatorAlong, TerminatorAcross, -1,
                                                        TerminatorHalf);
    for (int k = 0; k < Terminator.count; ++k) d.Set(Terminator(k), samples[k]);
}

void Construct() {
    ConstructCone();
    ConstructCylinder();
    ConstructSphere();
}

// The names of the sign and of the contours, in italic; the points'
// numbers and the angles' degrees, in upright type; each where it stands
// from its point.
constexpr double NameHeight = 18, NumberHeight = 16, AngleHeight = 15, MarkRadius = 2.5;
const TableLabel ConeNames[] = {
    {SignFrontEnd, 2, -17, "s''"},
    {SignPlanEnd, 2, -2, "s'"},
    {ConeApex, 8, -8, "K''"},
    {ConeContourName, 0, 0, "l''"},
};
const TableLabel CylinderNames[] = {{CylinderContourName, 0, 0, "l''"}};
const TableLabel PointNumbers[] = {
    {Cone1, 7, 3, "1"},         {Cone2, -2, -18, "2"},    {Cone3, 2, 3, "3"},       {Cone4, -13, -18, "4"},
    {Cone5, -8, 3, "5"},        {Cone6, -13, -18, "6"},   {Cylinder2, 7, -18, "2"}, {Cylinder3, 2, 3, "3"},
    {Cylinder4, -13, -18, "4"}, {Cylinder5, -8, 3, "5"},  {Cylinder6, 7, -18, "6"}, {Sphere1, 10, -12, "1"},
    {Sphere2, -12, 2, "2"},     {Sphere3, -1, -22, "3"},  {Sphere4, -15, -9, "4"},  {Sphere5, 0, 5, "5"},
    {Sphere6, -12, -15, "6"},   {Sphere7, -11, -16, "7"}, {Sphere8, -12, -17, "8"},
};
// An angle written at its vertex: the degrees' place and the degree
// sign's ring, each a design offset from the vertex.
struct AngleMark {
    int vertex;
    double textDx, textDy;
    const char* degrees;
    double ringDx, ringDy;
};
constexpr AngleMark ConeAngleTo3 = {Cone2, 17, 3, "45", 33, 8}, ConeAngleTo5 = {Cone2, -30, 3, "45", -14, 8};
constexpr AngleMark CylinderAngleTo3 = {Cylinder2, 18, 3, "45", 34, 8},
                    CylinderAngleTo5 = {Cylinder2, -30, 3, "45", -14, 8};
constexpr AngleMark SphereAngleTo3 = {Sphere1, -41, 13, "30", -25, 16},
                    SphereAngleTo4 = {Sphere1, -30, 31, "30", -14, 34};
// The white box that wipes the cone's axis where the angle to 5 is
// written, about point 2.
const BoxSides ConeAngleTo5Box = {-30, 3, -20, 19};

// The numbers of the points given, from the table of numbers, in black.
void Number(std::initializer_list<int> points) {
    SelectTextColour(BlackText);
    d.Labels(NumberHeight, Times, Regular, PointNumbers, points);
}
void Names(std::span<const TableLabel> names) {
    SelectTextColour(BlackText);
    d.Labels(NameHeight, Times, Italic, names);
}
// Angles with their degrees and their degree signs' rings.
void Angles(std::initializer_list<AngleMark> angles) {
    SelectTextColour(BlackText);
    for (const AngleMark& a : angles)
        d.Labels(AngleHeight, Times, Regular, {{a.vertex, a.textDx, a.textDy, a.degrees}});
    for (const AngleMark& a : angles)
        d.Dots(AxisPen, MarkBrush, {OffsetPoint(d.Stored(a.vertex), a.ringDx, a.ringDy)}, MarkRadius);
}
void Marks(std::initializer_list<int> points) { d.Dots(BuildPen, MarkBrush, points, MarkRadius); }

// The lower half of the circle of radius r about a base's centre: from
// its left end through its lowest point to its right end.
void Semicircle(int centre, double r) {
    Select(BuildPen);
    d.Arc(d.Stored(centre), r, r, 0, 0, SecondToFirst);
}

// ------------------------------------------------------------ the cone
// The cone, the base line and the light sign.
void ConeAndSign() {
    SetCaption(Title);
    Construct();
    d.Line(SignPen, SignFoot, SignFrontEnd);
    d.Line(SignPen, SignFoot, SignPlanEnd);
    d.Line(AxisPen, d.Stored(BaseStart), Pt{BaseEndX, Base});
    d.Path(OutlinePen, {ConeBaseLeft, ConeApex, ConeBaseRight, ConeBaseLeft});
    d.Line(CentrePen, ConeAxisEnd, ConeApex);
    Names(ConeNames);
    Text16_12Page1();
}

// The semicircle on the base and its lowest point 1.
void ConeSemicircle() {
    d.Line(CentrePen, Cone1, ConeApex);
    Semicircle(ConeBaseCentre, ConeRadius);
    Marks({Cone1});
    Number({Cone1});
}

// From 1 parallel to the left contour, to 2 on the base line.
void ConeTo2() {
    d.Line(BuildPen, Cone1, Cone2);
    Marks({Cone1, Cone2});
    Number({Cone2});
}

// From 2 at 45 degrees to 3 on the semicircle.
void ConeTo3() {
    d.Line(BuildPen, Cone2, Cone3);
    Marks({Cone2, Cone3});
    Number({Cone3});
    Angles({ConeAngleTo3});
}

// The perpendicular from 3 gives 4, the foot of the visible terminator.
void ConeFoot4() {
    d.Line(BuildPen, Cone3, Cone4);
    Marks({Cone4, Cone3});
    Number({Cone4});
}

// The cone's own shadow right of the generator through 4.
void ConeOwnShadow() {
    d.Polygon(AxisPen, OwnBrush, {d.Stored(ConeBaseRight), d.Stored(ConeApex), d.Stored(Cone4)});
    d.Line(OutlinePen, ConeBaseRight, ConeApex);
    Marks({Cone4});
}

// From 2 at 45 degrees the other way, to 5; the cone's axis is wiped where
// the angle is written.
void ConeTo5() {
    d.Line(BuildPen, Cone2, Cone5);
    Marks({Cone2, Cone5});
    d.WhiteBox(Cone2, ConeAngleTo5Box);
    Number({Cone5});
    Angles({ConeAngleTo5});
}

// The perpendicular from 5 gives 6.
void ConeFoot6() {
    d.Line(BuildPen, Cone5, Cone6);
    Marks({Cone6, Cone5});
    Number({Cone6});
}

// The hidden terminator through 6.
void ConeHiddenTerminator() {
    d.Line(HiddenPen, Cone6, ConeApex);
    Marks({Cone6});
}

// -------------------------------------------------------- the cylinder
// The cylinder and its axis.
void CylinderAndAxis() {
    d.Path(OutlinePen, {CylinderBaseLeft, CylinderTopLeft, CylinderTopRight, CylinderBaseRight, CylinderBaseLeft});
    d.Line(CentrePen, CylinderAxisEnd, CylinderTop);
    Names(CylinderNames);
    Text16_12Page2();
}

// The semicircle; point 2 is its centre.
void CylinderSemicircle() {
    d.Line(CentrePen, CylinderAxisEnd, CylinderLowest);
    Semicircle(Cylinder2, CylinderRadius);
    Marks({Cylinder2});
    Number({Cylinder2});
}

// Both radii at 45 degrees.
void CylinderRadiiAt45() {
    d.Line(BuildPen, Cylinder2, Cylinder3);
    d.Line(BuildPen, Cylinder2, Cylinder5);
    Marks({Cylinder2, Cylinder3, Cylinder5});
    Number({Cylinder3, Cylinder5});
    Angles({CylinderAngleTo3, CylinderAngleTo5});
}

// The feet 4 and 6.
void CylinderFeet4And6() {
    d.Line(BuildPen, Cylinder3, Cylinder4);
    d.Line(BuildPen, Cylinder5, Cylinder6);
    Marks({Cylinder6, Cylinder5, Cylinder4, Cylinder3});
    Number({Cylinder4, Cylinder6});
}

// The cylinder's own shadow right of the generator through 4.
void CylinderOwnShadow() {
    d.Polygon(
        AxisPen, OwnBrush,
        {d.Stored(CylinderBaseRight), d.Stored(CylinderTopRight), d.Stored(CylinderTopOver4), d.Stored(Cylinder4)});
    d.Line(OutlinePen, CylinderBaseRight, CylinderTopRight);
    Marks({Cylinder4});
}

// The hidden terminator through 6.
void CylinderHiddenTerminator() {
    d.Line(HiddenPen, Cylinder6, CylinderTopOver6);
    Marks({Cylinder6});
}

// ---------------------------------------------------------- the sphere
void SphereCentreLines() {
    d.CentreLines(CentrePen, d.Stored(SphereCentre), SphereRadius + CentreLinePastSphere,
                  SphereRadius + CentreLinePastSphere);
}
void SphereMarks() { Marks({Sphere1, Sphere5, Sphere6, Sphere2, Sphere7, Sphere8, Sphere3, Sphere4}); }
// The lower right half of the sphere's outline, from 2 to 1.
void LowerRightArc() {
    d.Arc(d.Stored(SphereCentre), SphereRadius, SphereRadius, d.Stored(Sphere2), d.Stored(Sphere1),
          BoxCut::AtDesignSums);
}

// The sphere; the band of the pages before is wiped; the caption shows the
// ends of the diameter 1-2.
void SphereAndAxes() {
    WhiteToRightEdge(0, 0, 135);
    // The outline, filled white.
    Select(OutlinePen);
    Select(ColorBrush(White));
    d.Circle(SphereCentre, SphereRadius);
    SphereCentreLines();
    Marks({SphereCentre});
    Text16_12Page3();
    SetCaption(FormatString("%s   %s", Title, own_shadows_of_solids_of_revolution::FormatCaption().c_str()).c_str());
}

// The diameters of slope -1 and +1.
void SphereDiameters() {
    d.Line(BuildPen, Sphere2, Sphere1);
    d.Line(BuildPen, SphereAcrossLow, SphereAcrossHigh);
    Marks({SphereCentre, Sphere2, Sphere1});
    Number({Sphere2, Sphere1});
}

// From 1 at 30 degrees to the diameter 1-2, to 3 and 4.
void SphereTo3And4() {
    d.Line(BuildPen, Sphere1, Sphere3);
    d.Line(BuildPen, Sphere1, Sphere4);
    Marks({Sphere3, Sphere4, Sphere1});
    Number({Sphere3, Sphere4});
    Angles({SphereAngleTo3, SphereAngleTo4});
}

// The horizontals and verticals through 1 and 2, to 5-8 on the centre
// lines.
void SphereTo5To8() {
    d.Line(BuildPen, Sphere1, Sphere5);
    d.Line(BuildPen, Sphere1, Sphere6);
    d.Line(BuildPen, Sphere2, Sphere7);
    d.Line(BuildPen, Sphere2, Sphere8);
    Marks({Sphere1, Sphere5, Sphere6, Sphere2, Sphere7, Sphere8});
    Number({Sphere5, Sphere6, Sphere7, Sphere8});
}

// The terminator's ellipse, from its end towards 1.
void SphereTerminator() {
    Select(BuildPen);
    d.Path(Terminator);
    SphereMarks();
}

// The crescent between the outline's lower right half and the ellipse's
// front half in the grey brush, the ellipse's back half dashed.
void SphereOwnShadow() {
    Select(OwnBrush);
    BeginClipPath();
    LowerRightArc();
    d.Path(TerminatorFrontOpen);
    ClipToPath();
    FillClipRegion();
    RemoveClip();
    Select(ErasePen);
    d.Path(TerminatorBack);
    Select(HiddenPen);
    d.Path(TerminatorBack);
    Select(BuildPen);
    d.Path(TerminatorFront);
    Select(OutlinePen);
    LowerRightArc();
    SphereCentreLines();
    d.Line(BuildPen, SphereAcrossLow, SphereAcrossHigh);
    // The diameter 1-2 again: the chords of the two figures lie side by
    // side along it, and the sliver between them was painted grey.
    d.Line(BuildPen, Sphere2, Sphere1);
    SphereMarks();
    Number({Sphere5});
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
    return FormatString("tx11=%f  ty11=%f  tx12=%f  ty12=%f", P[Sphere2].x, P[Sphere2].y, P[Sphere1].x, P[Sphere1].y);
}

void Illustration16_12() { RunStep(Steps); }
