// Illustration 8.17: the frontal view of a sphere with two cut-outs built
// from its horizontal view.  The cut-outs are bounded by level planes:
// profile planes, horizontal planes (concentric arcs in the horizontal view)
// and frontal planes (arcs in the frontal view).  Characteristic points 1 to
// 9 are carried up by link lines, the right half follows by symmetry, and
// the last step redraws both views clean.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// The construction's points are design values, drawn through this drawing.
const View d(DesignUnits);

// ----------------------------------------------------------------- givens
// The sphere's centre in the plan and its radius; the radii R1 and R2 of
// the cut-outs' horizontal planes' circles in the plan, as shares of the
// radius; the profile planes a quarter radius either side of the centre,
// the frontal planes FrontalPlaneShare of the radius before and behind it;
// the front's centre two radii and FrontGap above the plan's.
constexpr double CentreX = 200;
constexpr double PlanCentreY = 420;
constexpr double RadiusOfSphere = 30 * 4.4;
constexpr double R1Share = 0.68;
constexpr double FrontalPlaneShare = 0.38;
constexpr double FrontGap = 10;

// ----------------------------------------------------------- construction
// The cut-outs' radii, levels and crossings, design units, each computed
// once from the givens and those before it.  R2 lies 0.35 of the way from
// the sphere's radius to R1; the profile planes stand a quarter radius
// either side of the centre.
const double R1 = R1Share * RadiusOfSphere;
const double R2 = 0.65 * RadiusOfSphere + 0.35 * R1;
const double ProfileOffset = RadiusOfSphere / 4;
const double FrontCentreY = PlanCentreY - 2 * RadiusOfSphere - FrontGap;
const double ProfileLeftX = CentreX - ProfileOffset;
const double ProfileRightX = CentreX + ProfileOffset;
// The half chords of the outline and of the circles R1 and R2 along a
// profile plane.
const double OutlineHalfChordAtProfile = HalfChordAt(RadiusOfSphere, ProfileOffset);
const double R1HalfChordAtProfile = HalfChordAt(R1, ProfileOffset);
const double R2HalfChordAtProfile = HalfChordAt(R2, ProfileOffset);
const double OutlineAtProfileTopY = PlanCentreY - OutlineHalfChordAtProfile;
const double OutlineAtProfileBottomY = PlanCentreY + OutlineHalfChordAtProfile;
const double R1AtProfileTopY = PlanCentreY - R1HalfChordAtProfile;
const double R1AtProfileBottomY = PlanCentreY + R1HalfChordAtProfile;
const double R2AtProfileTopY = PlanCentreY - R2HalfChordAtProfile;
const double R2AtProfileBottomY = PlanCentreY + R2HalfChordAtProfile;
// The frontal planes, and the half chords of the outline and of R1 along
// them; point 6 where R2 crosses the level of R1 at the profile plane.
const double FrontalPlaneOffset = FrontalPlaneShare * RadiusOfSphere;
const double FrontalPlaneTopY = PlanCentreY - FrontalPlaneOffset;
const double FrontalPlaneBottomY = PlanCentreY + FrontalPlaneOffset;
const double OutlineHalfChordAtFrontal = HalfChordAt(RadiusOfSphere, FrontalPlaneOffset);
const double R1HalfChordAtFrontal = HalfChordAt(R1, FrontalPlaneOffset);
const double Point6Offset = HalfChordAt(R2, R1HalfChordAtProfile);
const double OutlineAtFrontalLeftX = CentreX - OutlineHalfChordAtFrontal;
const double OutlineAtFrontalRightX = CentreX + OutlineHalfChordAtFrontal;
const double R1AtFrontalLeftX = CentreX - R1HalfChordAtFrontal;
const double R1AtFrontalRightX = CentreX + R1HalfChordAtFrontal;
const double Point6LeftX = CentreX - Point6Offset;
const double Point6RightX = CentreX + Point6Offset;
// In the front: the horizontal planes of R1 their height above and below
// the centre, the frontal section's radius, the arc through 6 and the
// levels of the points 6, 7 and 8, 9.
const double HeightOfR1 = HalfChordAt(RadiusOfSphere, R1);
const double UpperPlaneOfR1Y = FrontCentreY - HeightOfR1;
const double LowerPlaneOfR1Y = FrontCentreY + HeightOfR1;
const double RadiusOfFrontalSection = CentreX - OutlineAtFrontalLeftX;
const double RadiusOfArcThrough6 = std::sqrt(HeightOfR1 * HeightOfR1 + ProfileOffset * ProfileOffset);
const double Points6And7FrontY = FrontCentreY + HalfChordAt(RadiusOfArcThrough6, Point6Offset);
const double Points8And9FrontY = FrontCentreY - OutlineHalfChordAtProfile;

// The characteristic points 1 to 9 on the cut-outs' left half (9 on the
// right profile plane), each one point in space: x across, y its place in
// the plan, z its place in the front, both on the sheet.
enum CutOutPoint : int { P1, P2, P3, P4, P5, P6, P7, P8, P9, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// Every point from the givens.
void Construct() {
    P[P1] = {CentreX - RadiusOfSphere, PlanCentreY, FrontCentreY};    // 1: the outline's left end
    P[P2] = {CentreX - R1, PlanCentreY, UpperPlaneOfR1Y};             // 2: R1's left end
    P[P3] = {R1AtFrontalLeftX, FrontalPlaneTopY, UpperPlaneOfR1Y};    // 3: R1 on the frontal plane
    P[P4] = {OutlineAtFrontalLeftX, FrontalPlaneTopY, FrontCentreY};  // 4: the outline on it
    P[P5] = {ProfileLeftX, R1AtProfileTopY, LowerPlaneOfR1Y};         // 5: R1 on the profile plane
    P[P6] = {Point6LeftX, R1AtProfileTopY, Points6And7FrontY};        // 6: R2 at R1's level there
    P[P7] = {ProfileLeftX, R2AtProfileTopY, Points6And7FrontY};       // 7: R2 on the profile plane
    P[P8] = {ProfileLeftX, PlanCentreY, Points8And9FrontY};           // 8: the left profile plane's top
    P[P9] = {ProfileRightX, PlanCentreY, Points8And9FrontY};          // 9: the right one's
}
// The points' numbers in the plan (') and the front (''), in the order the
// steps set them.
const LabelInView Numbers[] = {
    {&plan, {P1, -15, 2, "1'"}},     {&front, {P1, -17, 2, "1''"}},  {&plan, {P2, -15, 2, "2'"}},
    {&front, {P2, -17, -10, "2''"}}, {&front, {P3, 5, -10, "3''"}},  {&plan, {P3, 3, 2, "3'"}},
    {&plan, {P4, 5, 2, "4'"}},       {&front, {P4, 4, 2, "4''"}},    {&front, {P5, 6, -8, "5''"}},
    {&plan, {P5, 6, -8, "5'"}},      {&front, {P6, -4, -18, "6''"}}, {&plan, {P6, -4, 3, "6'"}},
    {&front, {P7, 6, -8, "7''"}},    {&plan, {P7, 6, -8, "7'"}},     {&front, {P8, 6, 2, "8''"}},
    {&plan, {P8, 6, 2, "8'"}},       {&front, {P9, -17, 2, "9''"}},  {&plan, {P9, 6, 2, "9'"}},
};

// The arc of the circle (CentreX, cy, r) counterclockwise from the direction
// of (x1, y1) to that of (x2, y2).
void SphereArc(double cy, double r, double x1, double y1, double x2, double y2) {
    d.Arc({CentreX, cy}, r, r, {x1, y1}, {x2, y2});
}
// A hollow point mark in ThinPen(Red) at a design point, and at a point
// in one view.
void HollowMark(double x, double y) { d.Dots(ThinPen(Red), ColorBrush(White), {Pt{x, y}}, 3); }
void HollowMark(const View& view, CutOutPoint i) { view.Dots(ThinPen(Red), ColorBrush(White), {i}, 3); }
// The numbers of points first to last in both views, upright, in black.
void CutOutNumbers(CutOutPoint first, CutOutPoint last) {
    SelectTextColour(BlackText);
    for (const LabelInView& number : Numbers)
        if (number.label.point >= first && number.label.point <= last) LabelsInViews(16, Times, Regular, {&number, 1});
}
// A number at a design offset from its point, the sum taken in design units.
FreeLabel NumberAt(double x, double y, double dx, double dy, const char* text) {
    return {{x + dx, y + dy}, 0, 0, text};
}

void OutlineArcs() {
    SphereArc(PlanCentreY, RadiusOfSphere, ProfileRightX, OutlineAtProfileTopY, ProfileLeftX, OutlineAtProfileTopY);
    SphereArc(PlanCentreY, RadiusOfSphere, ProfileLeftX, OutlineAtProfileBottomY, ProfileRightX,
              OutlineAtProfileBottomY);
    SphereArc(PlanCentreY, RadiusOfSphere, OutlineAtFrontalLeftX, FrontalPlaneTopY, OutlineAtFrontalLeftX,
              FrontalPlaneBottomY);
    SphereArc(PlanCentreY, RadiusOfSphere, OutlineAtFrontalRightX, FrontalPlaneBottomY, OutlineAtFrontalRightX,
              FrontalPlaneTopY);
}

void HorizontalView() {
    Select(ThickPen(DarkBlue));
    OutlineArcs();
    d.Line(Pt{ProfileLeftX, OutlineAtProfileTopY}, Pt{ProfileLeftX, OutlineAtProfileBottomY});
    d.Line(Pt{ProfileRightX, OutlineAtProfileTopY}, Pt{ProfileRightX, OutlineAtProfileBottomY});
    d.Line(Pt{OutlineAtFrontalLeftX, FrontalPlaneTopY}, Pt{R1AtFrontalLeftX, FrontalPlaneTopY});
    d.Line(Pt{OutlineAtFrontalRightX, FrontalPlaneTopY}, Pt{R1AtFrontalRightX, FrontalPlaneTopY});
    d.Line(Pt{OutlineAtFrontalLeftX, FrontalPlaneBottomY}, Pt{R1AtFrontalLeftX, FrontalPlaneBottomY});
    d.Line(Pt{OutlineAtFrontalRightX, FrontalPlaneBottomY}, Pt{R1AtFrontalRightX, FrontalPlaneBottomY});
    SphereArc(PlanCentreY, R1, ProfileLeftX, R1AtProfileTopY, ProfileLeftX, R1AtProfileBottomY);
    SphereArc(PlanCentreY, R1, ProfileRightX, R1AtProfileBottomY, ProfileRightX, R1AtProfileTopY);
    SphereArc(PlanCentreY, R2, ProfileLeftX, R2AtProfileTopY, Point6LeftX, R1AtProfileTopY);
    SphereArc(PlanCentreY, R2, Point6LeftX, R1AtProfileBottomY, ProfileLeftX, R2AtProfileBottomY);
    SphereArc(PlanCentreY, R2, ProfileRightX, R2AtProfileBottomY, Point6RightX, R1AtProfileBottomY);
    SphereArc(PlanCentreY, R2, Point6RightX, R1AtProfileTopY, ProfileRightX, R2AtProfileTopY);
    d.Line(Pt{ProfileLeftX, R1AtProfileTopY}, Pt{Point6LeftX, R1AtProfileTopY});
    d.Line(Pt{ProfileRightX, R1AtProfileTopY}, Pt{Point6RightX, R1AtProfileTopY});
    d.Line(Pt{ProfileLeftX, R1AtProfileBottomY}, Pt{Point6LeftX, R1AtProfileBottomY});
    d.Line(Pt{ProfileRightX, R1AtProfileBottomY}, Pt{Point6RightX, R1AtProfileBottomY});
}

void CentreLinesAt(double cy) {
    Select(CentrePen);
    d.Line(Pt{CentreX - RadiusOfSphere - 10, cy}, Pt{CentreX + RadiusOfSphere + 10, cy});
    d.Line(Pt{CentreX, cy - RadiusOfSphere - 5}, Pt{CentreX, cy + RadiusOfSphere + 5});
}

void LinkLine(double x, double y1, double y2) { d.Line(ThickPen(Green), Pt{x, y1}, Pt{x, y2}); }
// The link line of point i from its plan up to its front.
void LinkLine(CutOutPoint i) { LinkLine(P[i].x, P[i].y, P[i].z); }

}  // namespace

namespace {

void GivenHorizontalView() {
    SetCaption("    8.17  Построить фронтальную проекцию сферы с вырезами");
    Construct();
    Select(ColorBrush(White));
    HorizontalView();
    CentreLinesAt(PlanCentreY);
    Text8_17Page1();
}

void FrontalOutline() {
    Select(ThinPen(Red));
    d.Ellipse({CentreX, FrontCentreY}, RadiusOfSphere, RadiusOfSphere);
    d.Ellipse({CentreX, PlanCentreY}, RadiusOfSphere, RadiusOfSphere);
    CentreLinesAt(FrontCentreY);
    Select(ThickPen(DarkBlue));
    OutlineArcs();
    SelectTextColour(BlackText);
    d.Labels(19, Times, Italic,
             {NumberAt(CentreX, FrontCentreY, 3, 2, "O''"), NumberAt(CentreX, PlanCentreY, 3, 2, "O'")});
    Text8_17Page2();
}

void Points1And2() {
    LinkLine(P1);
    LinkLine(P2);
    Select(ThickPen(DarkBlue));
    SphereArc(FrontCentreY, RadiusOfSphere, CentreX - R1, UpperPlaneOfR1Y, CentreX - RadiusOfSphere, FrontCentreY);
    HollowMark(plan, P1);
    HollowMark(front, P1);
    HollowMark(plan, P2);
    HollowMark(front, P2);
    CutOutNumbers(P1, P2);
}

void Points3And4() {
    LinkLine(P3);
    LinkLine(P4);
    Select(ThickPen(DarkBlue));
    front.Line(P2, P3);
    SphereArc(FrontCentreY, RadiusOfFrontalSection, R1AtFrontalLeftX, UpperPlaneOfR1Y, OutlineAtFrontalLeftX,
              FrontCentreY);
    HollowMark(front, P2);
    HollowMark(plan, P3);
    HollowMark(front, P3);
    HollowMark(plan, P4);
    HollowMark(front, P4);
    CutOutNumbers(P3, P4);
}

void HorizontalPlaneArcs() {
    Select(ThickPen(DarkBlue));
    SphereArc(FrontCentreY, RadiusOfSphere, CentreX - RadiusOfSphere, FrontCentreY, CentreX - R1, LowerPlaneOfR1Y);
    SphereArc(FrontCentreY, RadiusOfFrontalSection, OutlineAtFrontalLeftX, FrontCentreY, R1AtFrontalLeftX,
              LowerPlaneOfR1Y);
    HollowMark(CentreX - RadiusOfSphere, FrontCentreY);
    HollowMark(OutlineAtFrontalLeftX, FrontCentreY);
    HollowMark(CentreX - R1, LowerPlaneOfR1Y);
    HollowMark(R1AtFrontalLeftX, LowerPlaneOfR1Y);
}

void Point5() {
    LinkLine(ProfileLeftX, OutlineAtProfileTopY, LowerPlaneOfR1Y);
    Select(ThickPen(DarkBlue));
    d.Line(Pt{R1AtFrontalLeftX, LowerPlaneOfR1Y}, Pt{ProfileLeftX, LowerPlaneOfR1Y});
    HollowMark(R1AtFrontalLeftX, LowerPlaneOfR1Y);
    HollowMark(front, P5);
    HollowMark(plan, P5);
    CutOutNumbers(P5, P5);
}

void Point6() {
    LinkLine(P6);
    Select(ThickPen(DarkBlue));
    SphereArc(FrontCentreY, RadiusOfArcThrough6, Point6LeftX, Points6And7FrontY, ProfileLeftX, LowerPlaneOfR1Y);
    HollowMark(plan, P6);
    HollowMark(front, P6);
    HollowMark(front, P5);
    CutOutNumbers(P6, P6);
}

void Point7() {
    LinkLine(ProfileLeftX, LowerPlaneOfR1Y, Points6And7FrontY);
    Select(ThickPen(DarkBlue));
    front.Line(P6, P7);
    HollowMark(plan, P7);
    HollowMark(front, P6);
    HollowMark(front, P7);
    HollowMark(front, P5);
    CutOutNumbers(P7, P7);
}

void Point8() {
    Select(ThickPen(DarkBlue));
    front.Line(P7, P8);
    HollowMark(front, P8);
    HollowMark(plan, P8);
    HollowMark(front, P7);
    CutOutNumbers(P8, P8);
}

void Point9() {
    Select(ThickPen(DarkBlue));
    SphereArc(FrontCentreY, RadiusOfSphere, ProfileRightX, Points8And9FrontY, ProfileLeftX, Points8And9FrontY);
    HollowMark(front, P9);
    HollowMark(plan, P9);
    HollowMark(front, P8);
    CutOutNumbers(P9, P9);
}

void RightHalfBySymmetry() {
    Select(ThickPen(DarkBlue));
    d.Line(Pt{ProfileRightX, Points8And9FrontY}, Pt{ProfileRightX, Points6And7FrontY});
    d.Line(Pt{ProfileRightX, Points6And7FrontY}, Pt{Point6RightX, Points6And7FrontY});
    SphereArc(FrontCentreY, RadiusOfArcThrough6, ProfileRightX, LowerPlaneOfR1Y, Point6RightX, Points6And7FrontY);
    d.Line(Pt{R1AtFrontalRightX, LowerPlaneOfR1Y}, Pt{ProfileRightX, LowerPlaneOfR1Y});
    HollowMark(ProfileRightX, Points8And9FrontY);
}

void UpperCutOutRight() {
    Select(ThickPen(DarkBlue));
    d.Line(Pt{CentreX + R1, UpperPlaneOfR1Y}, Pt{R1AtFrontalRightX, UpperPlaneOfR1Y});
    SphereArc(FrontCentreY, RadiusOfSphere, CentreX + R1, LowerPlaneOfR1Y, CentreX + R1, UpperPlaneOfR1Y);
    SphereArc(FrontCentreY, RadiusOfFrontalSection, R1AtFrontalRightX, LowerPlaneOfR1Y, R1AtFrontalRightX,
              UpperPlaneOfR1Y);
    SphereArc(FrontCentreY, RadiusOfSphere, CentreX - R1, LowerPlaneOfR1Y, CentreX + R1, LowerPlaneOfR1Y);
    HollowMark(CentreX - R1, LowerPlaneOfR1Y);
}

void CleanViews() {
    ClearScreen();
    HorizontalView();
    SphereArc(FrontCentreY, RadiusOfSphere, CentreX - R1, UpperPlaneOfR1Y, CentreX + R1, UpperPlaneOfR1Y);
    SphereArc(FrontCentreY, RadiusOfSphere, ProfileRightX, Points8And9FrontY, ProfileLeftX, Points8And9FrontY);
    d.Line(Pt{CentreX - R1, UpperPlaneOfR1Y}, Pt{R1AtFrontalLeftX, UpperPlaneOfR1Y});
    SphereArc(FrontCentreY, RadiusOfFrontalSection, R1AtFrontalLeftX, UpperPlaneOfR1Y, R1AtFrontalLeftX,
              LowerPlaneOfR1Y);
    d.Line(Pt{R1AtFrontalLeftX, LowerPlaneOfR1Y}, Pt{ProfileLeftX, LowerPlaneOfR1Y});
    SphereArc(FrontCentreY, RadiusOfArcThrough6, Point6LeftX, Points6And7FrontY, ProfileLeftX, LowerPlaneOfR1Y);
    d.Path(
        {Pt{Point6LeftX, Points6And7FrontY}, Pt{ProfileLeftX, Points6And7FrontY}, Pt{ProfileLeftX, Points8And9FrontY}});
    d.Path({Pt{ProfileRightX, Points8And9FrontY}, Pt{ProfileRightX, Points6And7FrontY},
            Pt{Point6RightX, Points6And7FrontY}});
    SphereArc(FrontCentreY, RadiusOfArcThrough6, ProfileRightX, LowerPlaneOfR1Y, Point6RightX, Points6And7FrontY);
    d.Line(Pt{ProfileRightX, LowerPlaneOfR1Y}, Pt{R1AtFrontalRightX, LowerPlaneOfR1Y});
    d.Line(Pt{CentreX + R1, UpperPlaneOfR1Y}, Pt{R1AtFrontalRightX, UpperPlaneOfR1Y});
    SphereArc(FrontCentreY, RadiusOfSphere, CentreX + R1, LowerPlaneOfR1Y, CentreX + R1, UpperPlaneOfR1Y);
    SphereArc(FrontCentreY, RadiusOfFrontalSection, R1AtFrontalRightX, LowerPlaneOfR1Y, R1AtFrontalRightX,
              UpperPlaneOfR1Y);
    SphereArc(FrontCentreY, RadiusOfSphere, CentreX - R1, LowerPlaneOfR1Y, CentreX + R1, LowerPlaneOfR1Y);
    CentreLinesAt(PlanCentreY);
    CentreLinesAt(FrontCentreY);
    Text8_17Page1();
    Text8_17Page2();
}

const StepRoutine Steps[] = {
    GivenHorizontalView,
    FrontalOutline,
    Points1And2,
    Points3And4,
    HorizontalPlaneArcs,
    Point5,
    Point6,
    Point7,
    Point8,
    Point9,
    RightHalfBySymmetry,
    UpperCutOutRight,
    CleanViews,
};

}  // namespace

void Illustration8_17() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
namespace {

// The body: 20.5 design units up to the scale 1.15, 21 above, 20 above 1.65.
constexpr Banded Body = Height15Scaled(20.5, 21, 21, 21, 20);

const TextLine Page1Title[] = {{415, 40, "Задача:"}};
const TextLine Page1Lines[] = {
    {483, 40, "по  заданной  горизонтальной  проекции"},
    {414, 60, "сферы  с  двумя  вырезами,  образованными"},
    {414, 80, "фронтально  проецирующими  поверхностя-"},
    {414, 100, "ми,  построить  её  фронтальную  проекцию."},
};
const PageDescription Page1 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Title,
                               .headingColour = NavyText};
MORLIN_PAGE("8.17", Page1);

const TextLine Page2Lines[] = {
    {428, 130, "Секущие  поверхности  –  плоскости"},
    {416, 150, "уровня."},
    {428, 170, "Построение  ведётся  по  характерным"},
    {416, 190, "точкам:  дуги  концентрических  окружно-"},
    {416, 210, "стей  и  фронтальные  отрезки  горизон-"},
    {416, 230, "тальной  проекции  изображаются  на"},
    {416, 250, "фронтальной  проекции  горизонтальными"},
    {416, 270, "отрезками  и  дугами  концентрических"},
    {416, 290, "окружностей  соответственно."},
};
const PageDescription Page2 = {.height = Body, .colour = BlackText, .lines = Page2Lines, .setsTextFontHeight = true};
MORLIN_PAGE("8.17", Page2);

}  // namespace

void Text8_17Page1() { PrintPage(Page1); }

void Text8_17Page2() {
    if (!PrintPage(Page2)) return;
    Select(ThinPen(DarkBlue));
    d.Line(Pt{424, 125}, WindowEdge::Right);
}
