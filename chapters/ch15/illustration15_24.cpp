// Illustration 15.24: surfaces of the second order.  First a sphere as the
// envelope of the perspectives of its sections by planes parallel to
// the picture plane; their centres lie on the axis through P, found with D
// as measuring point, their radii are carried back from the picture plane;
// the outline is an ellipse fitted to the circles.  Then a segment of a
// paraboloid of revolution given in two views; its base ellipse inscribed
// in the perspective of a square, its contour the parabola where the
// projecting cone meets the picture plane, the picture redrawn twice as
// large, and four horizontal sections as ellipses.
#include "chapters/ch15/ch15_20.h"

#include <cmath>
#include <iterator>
#include <span>
#include <vector>

#include "kit/drawing.h"
#include "kit/space.h"

namespace {

using namespace SurfacesOfSecondOrder::sphere;

PointTable<SpherePointCount> Table;
const View d(CentredMarks, Table, Projection::Plan);
// The same points in design units: the section's circle and lines about
// the plan's centre.
const View scaled(DesignUnits, Table, Projection::Plan);

// ------------------------------------------------------ the sphere stage
// The sphere's points are named in SurfacesOfSecondOrder::sphere (the
// chapter's header, where the tests read them); the sections' entries by
// the section's place (see Sections).
//
// The givens: the horizon h from KLeft, the trace k of the picture plane
// to KRight; the principal point P and the measuring point D on h that far
// right of KLeft; the centre O of the section through the sphere's centre,
// in perspective, and its radius.
constexpr Pt GivenKLeft = {300, 280};
constexpr Pt GivenKRight = {790, 530};
constexpr double PrincipalPointAcross = 180;
constexpr double MeasuringPointAcross = 400;
constexpr Pt GivenO = {560, 370};
constexpr double CentreRadius = 55;
// h is drawn from this far right of KLeft.
constexpr double HorizonDrawnFrom = 100;
// The drawing sets the centre carried onto k a unit left of where D's ray
// meets k, and each pole a unit below where its plumb line meets the axis.
constexpr double CentreOnKLeft = 1;
constexpr double PoleDrop = 1;
// The marks' radii: of the given P and D, of the points constructed, of
// the sections' centres in perspective (O's too), and the smaller marks of
// the poles and centres where the sphere is redrawn at the end; the heights
// of the names and of their indices.
constexpr double SphereGivenMark = 3;
constexpr double SphereMark = 2;
constexpr double SectionCentreMark = 1.8;
constexpr double RedrawnMark = 1.5;
constexpr double SphereNameHeight = 16;
constexpr double SphereIndexHeight = 12;

// The sections at f R in front of (+) or behind (-) the centre: the point
// on k, the plan point, the centre on the axis, the point carrying the true
// radius on the vertical through K and the point of line P-T over the plan
// point.
struct Section {
    double f;
    int onK, plan, centre, carrier, over;
};
// clang-format off
constexpr Section Sections[] = {
    {-0.5, OnKBackHalf, PlanBackHalf, CentreBackHalf, CarrierHalf, OverBackHalf},
    {0.5, OnKFrontHalf, PlanFrontHalf, CentreFrontHalf, CarrierHalf, OverFrontHalf},
    {0.75, OnKFrontThreeQuarters, PlanFrontThreeQuarters, CentreFrontThreeQuarters, CarrierThreeQuarters, OverFrontThreeQuarters},
    {-0.75, OnKBackThreeQuarters, PlanBackThreeQuarters, CentreBackThreeQuarters, CarrierThreeQuarters, OverBackThreeQuarters},
    {0.25, OnKFrontQuarter, PlanFrontQuarter, CentreFrontQuarter, CarrierQuarter, OverFrontQuarter},
    {-0.25, OnKBackQuarter, PlanBackQuarter, CentreBackQuarter, CarrierQuarter, OverBackQuarter},
};
// clang-format on
// The sphere's true radius: K below TrueCentre.
double SphereRadius() { return Table[K].y - Table[TrueCentre].y; }
// The true radius of the sections at f R.
double TrueRadius(double f) { return SphereRadius() * ClampedRoot(1 - f * f); }
// The perspective radius of the section about a centre on the axis: the
// point of line P-T over its plan point above the centre.
double SectionRho(int centre) {
    for (const Section& s : Sections)
        if (s.centre == centre) return Table[s.over].y - Table[s.centre].y;
    return 0;
}

void ComputeSphere() {
    d.Set(KLeft, GivenKLeft);
    d.Set(KRight, GivenKRight);
    d.Set(P, Table[KLeft].x + PrincipalPointAcross, Table[KLeft].y);
    d.Set(D, Table[KLeft].x + MeasuringPointAcross, Table[KLeft].y);
    d.Set(O, GivenO);
    d.Set(O1, Table[O].x, Table[O].y + CentreRadius);
    const double plan = d.Slope(P, O1);
    MeetLevel(d, K, P, plan, Table[KRight].y);
    d.PointAtX(TrueCentre, P, d.Slope(P, O), Table[K].x);
    MeetLevel(d, CentreOnK, D, d.Slope(D, O1), Table[KRight].y);
    Table[CentreOnK].x -= CentreOnKLeft;
    const double R = SphereRadius();
    d.Set(RearOnK, Table[CentreOnK].x - R, Table[KRight].y);
    d.Set(FrontOnK, Table[CentreOnK].x + R, Table[KRight].y);
    d.Meet(RearPlan, P, plan, D, d.Slope(D, RearOnK));
    d.PointAtX(RearPole, P, d.Slope(P, O), Table[RearPlan].x);
    Table[RearPole].y += PoleDrop;
    d.Meet(FrontPlan, P, plan, D, d.Slope(D, FrontOnK));
    d.PointAtX(FrontPole, P, d.Slope(P, O), Table[FrontPlan].x);
    Table[FrontPole].y += PoleDrop;
    d.Set(TrueEnd, Table[TrueCentre].x + R, Table[TrueCentre].y);
    for (const Section& s : Sections) {
        d.Set(s.onK, Table[CentreOnK].x + s.f * R, Table[KRight].y);
        d.Meet(s.plan, D, d.Slope(D, s.onK), P, plan);
        d.PointAtX(s.centre, P, d.Slope(P, O), Table[s.plan].x);
        d.Set(s.carrier, Table[TrueCentre].x, Table[TrueCentre].y + TrueRadius(s.f));
        d.PointAtX(s.over, P, d.Slope(P, s.carrier), Table[s.plan].x);
    }
}

// The vertical carrying the true radius of the sections at f R, f R right
// of TrueCentre: its top on the horizontal radius from TrueCentre to
// TrueEnd, its foot that true radius below.
Pt TrueTop(double f) { return {Table[TrueCentre].x + f * SphereRadius(), Table[TrueCentre].y}; }
Pt TrueFoot(double f) { return {Table[TrueCentre].x + f * SphereRadius(), Table[TrueCentre].y + TrueRadius(f)}; }

// ------------------------------------------------------------ drawing
// Marks: given points blue (ThinPen(DarkBlue) on ColorBrush(DarkBlue)),
// constructed ones open (on ColorBrush(White)), found ones red.
//
// The section circles about their centres in perspective, outline only, in
// the pen in force.
void SectionCircles(std::initializer_list<int> centres) {
    for (int c : centres) d.Ellipse(c, SectionRho(c), SectionRho(c));
}
// The sections drawn so far: those of Sections up to the one about the
// centre `last`, in the order they are drawn.
std::span<const Section> SectionsThrough(int last) {
    std::size_t n = 0;
    while (n < std::size(Sections) && Sections[n++].centre != last) {
    }
    return {Sections, n};
}
// Where the figure draws the marks of some of the sections' points (plans,
// poles and centres): SectionMarkShift to the right of them.
constexpr double SectionMarkShift = 1;
OffsetPoint MarkPlaceOf(int i) { return OffsetPoint(i, SectionMarkShift, 0); }

void SphereHK() {
    Select(ThickPen(Black));
    d.Line(OffsetPoint(KLeft, HorizonDrawnFrom, 0), OffsetPoint(AtLevelOf(Table, KRight, KLeft), 0, 0));
    d.Line(AtLevelOf(Table, KLeft, KRight), d.Stored(KRight));
}
void SphereLabels() {
    d.Labels(SphereNameHeight, Times, Italic,
             {{d.Stored(P), -4, -20, "P"},
              {d.Stored(D), -4, -20, "D"},
              {AtLevelOf(Table, KRight, KLeft), -15, 3, "h"},
              {d.Stored(KRight), -15, -18, "k"}});
}
// The true radius turned about TrueCentre onto the horizontal: the
// diameter on k, K to TrueCentre, TrueCentre to the end given and the lower
// right quarter of the circle about TrueCentre.
void TrueSizeGroup() {
    Select(ThickPen(Red));
    d.Line(RearOnK, FrontOnK);
    d.Line(K, TrueCentre);
    d.Line(TrueCentre, TrueEnd);
    d.Arc(d.Stored(TrueCentre), SphereRadius(), SphereRadius(), d.Stored(K), d.Stored(TrueEnd));
}
void TrueRLabel() { d.Labels(SphereNameHeight, Times, Italic, {{TrueEnd, -5, 40, "R"}}); }
// The equal-length ticks of the sphere's diameter on k, in the pen in force
// (drawn, then wiped in white).
void EqualLengthTicks() {
    d.Tick(RearOnK, 38, -5, 42, 5);
    d.Tick(FrontOnK, -42, -5, -38, 5);
    d.Tick(AtLevelOf(Table, TrueCentre, KRight), -5, -58, 5, -52);
}
void RadiusTick() { d.Tick(TrueCentre, 38, -5, 42, 5); }
// The vertical carrying the true radius of the sections at f R.
void TrueVertical(double f) { d.Line(ThickPen(DarkGreen), TrueTop(f), TrueFoot(f)); }
// The picture of the sphere redrawn after a region clear, over h, k and the
// true radius: the marks of P, D, O and the poles, the lines from P and the
// circles drawn so far.
void RedrawSphere(std::span<const Section> drawn, double centreDot, double poleDot) {
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P, D}, SphereGivenMark);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {O}, centreDot);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {RearPole, FrontPole}, poleDot);
    Select(ThinPen(DarkBlue));
    d.Line(P, K);
    d.Line(P, TrueCentre);
    d.Ellipse(O, CentreRadius, CentreRadius);
    for (const Section& s : drawn) d.Ellipse(s.centre, SectionRho(s.centre), SectionRho(s.centre));
}
// The sphere redrawn after the region from `clear` to the bottom right is
// cleared, with the sections drawn so far (through the one about `last`):
// h, k, the true radius, the sphere's picture, the marks of the sections'
// centres, of their points on k and of the tops of their true radii.
void SphereRedrawnWithSections(Pt clear, int last, double poleDot) {
    const std::span<const Section> drawn = SectionsThrough(last);
    WhiteToBottomRight(clear.x, clear.y);
    SphereHK();
    TrueSizeGroup();
    RedrawSphere(drawn, SectionCentreMark, poleDot);
    for (const Section& s : drawn) d.Dots(ThinPen(DarkBlue), ColorBrush(White), {s.centre}, SectionCentreMark);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {CentreOnK}, SphereMark);
    for (const Section& s : drawn) d.Dots(ThinPen(DarkBlue), ColorBrush(White), {s.onK}, SphereMark);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {RearOnK, FrontOnK}, SphereMark);
    for (const Section& s : drawn)
        if (s.f > 0) scaled.Dots(ThinPen(DarkBlue), ColorBrush(White), {TrueTop(s.f)}, SphereMark);
    SphereLabels();
    TrueRLabel();
}

// The radius O O1 of the section through the centre, in red, drawn a unit
// left of its points as the drawing sets it.
constexpr double CentreRadiusLineLeft = 1;
void CentreRadiusLine() {
    d.Line(ThinPen(Red), OffsetPoint(O, -CentreRadiusLineLeft, 0), OffsetPoint(O1, -CentreRadiusLineLeft, 0));
}

void SphereGiven() {
    SetCaption("    15.24    Перспектива  поверхностей  второго  порядка");
    ComputeSphere();
    SphereHK();
    CentreRadiusLine();
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P, D}, SphereGivenMark);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {O}, SectionCentreMark);
    Select(ThinPen(DarkBlue));
    d.Ellipse(O, CentreRadius, CentreRadius);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {O1}, SphereMark);
    SelectTextColour(BlackText);
    SphereLabels();
    d.Labels(SphereNameHeight, Times, Italic, {{O, 2, -18, "O"}, {O1, 7, -2, "O"}});
    d.Labels(SphereIndexHeight, Times, Regular, {{O1, 17, 6, "1"}});
    Text15_24Page1();
}

void TrueRadiusAtK() {
    d.Line(ThickPen(Red), K, TrueCentre);
    d.Line(ThinPen(DarkBlue), P, K);
    d.Line(P, TrueCentre);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {O1, K}, SphereMark);
    d.Labels(SphereNameHeight, Times, Italic, {{K, 10, -50, "R"}, {K, -3, 4, "K"}});
    Text15_24Page2();
}

void CentreBroughtToK() {
    d.Line(ThinPen(DarkBlue), D, CentreOnK);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {O1, CentreOnK}, SphereMark);
    Text15_24Page3();
}

void SphereDiameterOnK() {
    d.Line(ThickPen(Red), RearOnK, FrontOnK);
    Select(ThinPen(Black));
    EqualLengthTicks();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {CentreOnK, RearOnK, FrontOnK}, SphereMark);
}

void DiameterEndsToD() {
    d.Line(ThinPen(DarkBlue), RearOnK, D);
    d.Line(FrontOnK, D);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {OffsetPoint(RearOnK, 0, 0), OffsetPoint(FrontOnK, 0, 0), MarkPlaceOf(RearPlan), MarkPlaceOf(FrontPlan)},
           SphereMark);
}

void SectionPolesOnAxis() {
    d.Line(ThinPen(DarkBlue), RearPlan, RearPole);
    d.Line(FrontPlan, FrontPole);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {MarkPlaceOf(RearPlan), MarkPlaceOf(FrontPlan)}, SphereMark);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {MarkPlaceOf(RearPole), MarkPlaceOf(FrontPole)}, SphereMark);
}

void AuxiliaryLinesWiped() {
    Select(ThinPen(White));
    d.Line(D, CentreOnK);
    d.Line(RearOnK, D);
    d.Line(RearPlan, RearPole);
    d.Line(FrontOnK, D);
    d.Line(FrontPlan, FrontPole);
    d.Line(O, O1);
    d.Dots(ThinPen(White), ColorBrush(White), {MarkPlaceOf(RearPlan), MarkPlaceOf(FrontPlan), OffsetPoint(O1, 0, 0)},
           SphereMark);
    d.WhiteBox(O1, {7, 0, 24, 16});
    CentreRadiusLine();
    d.Line(ThinPen(DarkBlue), P, K);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
           {MarkPlaceOf(RearPole), MarkPlaceOf(FrontPole), OffsetPoint(O, 0, 0)}, SphereMark);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {D}, SphereGivenMark);
    Select(ThinPen(DarkBlue));
    d.Ellipse(O, CentreRadius, CentreRadius);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {RearOnK, FrontOnK, CentreOnK}, SphereMark);
}

void TrueRadiusArc() {
    d.WhiteBox(K, {10, -50, 25, -35});
    Select(ThickPen(Red));
    d.Line(OffsetPoint(TrueCentre, 0, 0), OffsetPoint(TrueEnd, -1, 0));
    d.Arc(d.Stored(TrueCentre), SphereRadius(), SphereRadius(), d.Stored(K), d.Stored(TrueEnd));
    Select(ThinPen(Black));
    RadiusTick();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {K}, SphereMark);
    TrueRLabel();
}

void HalfSectionsToD() {
    Select(ThinPen(White));
    EqualLengthTicks();
    RadiusTick();
    d.Line(ThinPen(DarkBlue), OnKBackHalf, D);
    d.Line(OnKFrontHalf, D);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {OffsetPoint(OnKBackHalf, 0, 0), OffsetPoint(OnKFrontHalf, 0, 0), MarkPlaceOf(PlanBackHalf),
            MarkPlaceOf(PlanFrontHalf)},
           SphereMark);
}

void HalfSectionCentres() {
    d.Line(ThinPen(DarkBlue), PlanBackHalf, CentreBackHalf);
    d.Line(PlanFrontHalf, CentreFrontHalf);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {MarkPlaceOf(PlanBackHalf), MarkPlaceOf(PlanFrontHalf)}, SphereMark);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {MarkPlaceOf(CentreBackHalf), MarkPlaceOf(CentreFrontHalf)},
           SectionCentreMark);
}

void HalfSectionHeight() {
    TrueVertical(0.5);
    scaled.Dots(ThinPen(DarkBlue), ColorBrush(White), {TrueTop(0.5)}, SphereMark);
}

void HalfSectionRadii() {
    d.Line(ThickPen(DarkGreen), CentreBackHalf, OverBackHalf);
    d.Line(CentreFrontHalf, OverFrontHalf);
    Select(ThinPen(DarkBlue));
    d.Line(TrueFoot(0.5), d.Stored(CarrierHalf));
    d.Line(CarrierHalf, P);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {MarkPlaceOf(CentreBackHalf), MarkPlaceOf(CentreFrontHalf)},
           SectionCentreMark);
}

void HalfSectionCircles() {
    Select(ThickPen(DarkGreen));
    SectionCircles({CentreBackHalf, CentreFrontHalf});
}

void SphereRedrawnWithHalfSections() { SphereRedrawnWithSections({400, 260}, CentreFrontHalf, RedrawnMark); }

void ThreeQuarterSectionsToD() {
    TrueVertical(0.75);
    scaled.Dots(ThinPen(DarkBlue), ColorBrush(White), {TrueTop(0.75)}, SphereMark);
    d.Line(ThinPen(DarkBlue), OnKFrontThreeQuarters, D);
    d.Line(OnKBackThreeQuarters, D);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {OnKFrontThreeQuarters, OnKBackThreeQuarters, PlanFrontThreeQuarters, PlanBackThreeQuarters}, SphereMark);
}

void ThreeQuarterSectionCentres() {
    d.Line(ThinPen(DarkBlue), PlanFrontThreeQuarters, CentreFrontThreeQuarters);
    d.Line(PlanBackThreeQuarters, CentreBackThreeQuarters);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {PlanFrontThreeQuarters, PlanBackThreeQuarters, CentreFrontThreeQuarters, CentreBackThreeQuarters},
           SphereMark);
}

void ThreeQuarterSectionRadii() {
    d.Line(ThickPen(DarkGreen), CentreFrontThreeQuarters, OverFrontThreeQuarters);
    d.Line(CentreBackThreeQuarters, OverBackThreeQuarters);
    Select(ThinPen(DarkBlue));
    d.Line(TrueFoot(0.75), d.Stored(CarrierThreeQuarters));
    d.Line(CarrierThreeQuarters, P);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {CentreFrontThreeQuarters, CentreBackThreeQuarters},
           SectionCentreMark);
}

void ThreeQuarterSectionCircles() {
    // Circles about their centres as drawn, of radius rho, until the
    // sphere redrawn with them draws them as the design circles the others
    // are.
    Select(ThickPen(DarkGreen));
    for (int c : {CentreFrontThreeQuarters, CentreBackThreeQuarters}) d.Circle(d.Stored(c), SectionRho(c));
}

void SphereRedrawnWithThreeQuarterSections() {
    SphereRedrawnWithSections({350, 260}, CentreBackThreeQuarters, SectionCentreMark);
}

void QuarterSectionCentres() {
    TrueVertical(0.25);
    Select(ThinPen(DarkBlue));
    d.Line(OnKFrontQuarter, D);
    d.Line(OnKBackQuarter, D);
    d.Line(PlanFrontQuarter, CentreFrontQuarter);
    d.Line(PlanBackQuarter, CentreBackQuarter);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OnKFrontQuarter, OnKBackQuarter}, SphereMark);
    scaled.Dots(ThinPen(DarkBlue), ColorBrush(White), {TrueTop(0.25)}, SphereMark);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {CentreFrontQuarter, CentreBackQuarter}, SectionCentreMark);
}

void QuarterSectionRadii() {
    Select(ThinPen(DarkBlue));
    d.Line(Pt{TrueTop(0.25).x, Table[CarrierQuarter].y}, d.Stored(CarrierQuarter));
    d.Line(CarrierQuarter, P);
    d.Line(ThickPen(DarkGreen), CentreFrontQuarter, OverFrontQuarter);
    d.Line(CentreBackQuarter, OverBackQuarter);
}

void QuarterSectionCircles() {
    d.Line(Pt{TrueTop(0.25).x, Table[CarrierQuarter].y}, d.Stored(CarrierQuarter));
    SectionCircles({CentreFrontQuarter, CentreBackQuarter});
}

void SphereSections() {
    WhiteToBottomRight(350, 260);
    SphereHK();
    d.Line(ThickPen(DarkBlue), K, TrueCentre);
    RedrawSphere(Sections, SphereMark, RedrawnMark);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {CentreBackHalf, CentreFrontHalf, CentreFrontThreeQuarters, CentreBackThreeQuarters, CentreFrontQuarter,
            CentreBackQuarter},
           RedrawnMark);
    SphereLabels();
    d.Labels(SphereNameHeight, Times, Italic, {{TrueCentre, 8, 30, "R"}});
}

void SphereOutlineEllipse() {
    Select(ThickPen(DarkBlue));
    DrawPointPathScaled(SurfacesOfSecondOrder::SphereOutline());
}

}  // namespace

// The outline fitted to the section circles: its major axis on the axis
// through P from the front three-quarter circle to the back quarter one,
// its minor half the chord of the front quarter circle across it.
std::vector<POINT> SurfacesOfSecondOrder::SphereOutline() {
    const double axis = d.Slope(P, O);
    const Pt majorEnd1 = PointsAlong(d.Stored(CentreFrontThreeQuarters), axis, SectionRho(CentreFrontThreeQuarters)).b;
    const Pt majorEnd2 = PointsAlong(d.Stored(CentreBackQuarter), axis, SectionRho(CentreBackQuarter)).a;
    const Pt outlineCentre = Midpoint(majorEnd1, majorEnd2);
    const double a = Distance(majorEnd1, outlineCentre);
    const Crossings minorCrossings = LineMeetsCircle(d.Stored(CentreFrontQuarter), SectionRho(CentreFrontQuarter),
                                                     outlineCentre, -1 / axis);
    const double b = Distance(minorCrossings.a, outlineCentre);
    return EllipsePoints(outlineCentre.x, outlineCentre.y, a, b, axis, 700);
}

const View& SurfacesOfSecondOrder::SpherePoints() { return d; }

namespace {

// ------------------------------------------------------ the paraboloid
// The paraboloid's two views and its picture, its points named in
// SurfacesOfSecondOrder::paraboloid: a scene at the given scale and one
// twice as large, each a table of its own.
namespace paraboloid_stage {
using namespace SurfacesOfSecondOrder::paraboloid;

// The givens of the paraboloid: the base's radius and the segment's height
// before scaling; the ground line's level, the vertex that far right of its
// left end, the plan's centre that far below the ground line less the
// base's radius, and S2 that far above it before scaling.
constexpr double GivenBaseRadius = 55;
constexpr double GivenSegmentHeight = 140;
constexpr double GroundY = 330;
constexpr double VertexAcross = 70;
constexpr double PlanBelowGround = 50;
constexpr double S2AboveGround = 40;
// The views at each scale they are drawn at: the scale, the ground line's
// left end and its length before scaling, and S1 that far left of the
// ground line's right end; the drawing sets the picture plane's trace a
// unit inside the base's circle at the given scale and the upper tangent
// point from S1 a unit lower there (traceInset, tangentDrop).
struct ViewsGiven {
    double scale, groundLeftX, groundLength, s1Inset, traceInset, tangentDrop;
};
constexpr ViewsGiven GivenViews = {1.25, 0, 230, 0, 1, 1};      // the paraboloid and its sections
constexpr ViewsGiven EnlargedViews = {2.5, 30, 240, 10, 0, 0};  // the picture redrawn twice as large
// The picture: the left end of k, the right end of h.
constexpr Pt GivenKStart = {400, 510};
constexpr double HorizonRightX = 790;
// The drawing sets the base ellipse's centre a unit right of P and a
// quarter unit below the middle of the square's near and far sides, and
// its first red outline half a unit right of P.
constexpr Pt BaseCentreShift = {1, 0.25};
constexpr double FirstBaseOutlineShift = 0.5;
// The names h and k at the right of the picture stand at LineNamesX
// (EnlargedLineNamesX in the picture twice as large); the scale's note
// "M (2 : 1)" there, its letter at ScaleLetterX and its ratio at ScaleRatioX,
// level with the apex.
constexpr double LineNamesX = 775;
constexpr double EnlargedLineNamesX = 780;
constexpr double ScaleLetterX = 700;
constexpr double ScaleRatioX = 715;
// The D with a bar on h, and its bar from a unit right of the letter's
// place, BarLength long.
constexpr Pt DBarNamePlace = {3, -19};
constexpr double BarLength = 11;
// Each parabola sampled in this many steps a branch (ParabolaPoints: its
// two branches from the vertex, one after the other).
constexpr int ParabolaStepsPerBranch = 400;
// The marks' radii: of the given points (S1, S2, P, D), of the points
// constructed, of the points found (red), of the marks of the enlarged
// picture and of the base ellipse's ends; the heights of the names, of the
// picture plane's Π and the sections' lengths a and 2b, of the numbers of
// points, of the indices of S and of the others.
constexpr double GivenPointMark = 3;
constexpr double ConstructedMark = 2.5;
constexpr double FoundMark = 2;
constexpr double EnlargedMark = 2;
constexpr double EllipseEndMark = 1.6;
constexpr double NameHeight = 17;
constexpr double LargeNameHeight = 18;
constexpr double NumberHeight = 15;
constexpr double StandpointIndexHeight = 13;
constexpr double IndexHeight = 12;

// The paraboloid's two views and its picture at one scale, in a table of
// its own: seen through d (its marks centred on its points as drawn) and
// through scaled (in design units).
struct ParaboloidScene {
    explicit ParaboloidScene(const ViewsGiven& given) : views(given) {}
    ParaboloidScene(const ParaboloidScene&) = delete;
    const ViewsGiven& views;
    PointTable<ParaboloidPointCount> Table;
    const View d{CentredMarks, Table, Projection::Plan};
    const View scaled{DesignUnits, Table, Projection::Plan};

    // The base's radius and the segment's height at the scene's scale; the
    // x of the picture plane's trace, and a point of it.
    double BaseRadius() const { return GivenBaseRadius * views.scale; }
    double SegmentHeight() const { return GivenSegmentHeight * views.scale; }
    double TraceX() const { return Table[PlanCentre].x + BaseRadius() - views.traceInset; }
    Pt PictureTraceAt(double y) const { return {TraceX(), y}; }
    // The base ellipse's semi-axes in the picture, and the contour
    // parabola's height.
    double BaseSemiAxisA() const { return Table[PictureP].x - Table[Side3].x; }
    double BaseSemiAxisB() const { return (Table[KStart].y - Table[FarRight].y) / 2; }
    double ContourHeight() const { return Table[BaseCentre].y - Table[Apex].y; }

    void ComputeViews();
    void ComputePicture();
    void Compute() {
        ComputeViews();
        ComputePicture();
    }

    // Half (1 the upper, 2 the lower) or the whole (0) of an ellipse of
    // design semi-axes about a design point, in the pen in force.
    void EllipseAbout(double x, double y, double a, double b, ArcEnds which) const {
        scaled.Arc({x, y}, a, b, 0, 0, which);
    }
    void BaseEllipseHalf(ArcEnds which) const {
        EllipseAbout(Table[BaseCentre].x, Table[BaseCentre].y, BaseSemiAxisA(), BaseSemiAxisB(), which);
    }
    void ContourParabola(Pen pen) const;
    // The verticals from the square's side points 3 and 4 up to h, in the
    // pen in force.
    void Verticals() const {
        for (int i : {Side3, Side4}) d.Line(d.Stored(i), AtLevelOf(Table, i, HRight));
    }
};
ParaboloidScene Given(GivenViews);
ParaboloidScene Enlarged(EnlargedViews);

void ParaboloidScene::ComputeViews() {
    const double s = views.scale;
    const double x0 = views.groundLeftX;
    const double L = BaseRadius();
    const double H = SegmentHeight();
    d.Set(GroundLeft, x0, GroundY);
    d.Set(GroundRight, x0 + views.groundLength * s, Table[GroundLeft].y);
    d.Set(Vertex, x0 + VertexAcross * s, Table[GroundLeft].y - H);
    d.Set(PlanCentre, Table[Vertex].x, Table[GroundLeft].y + L + PlanBelowGround);
    d.Set(S1, Table[GroundRight].x - views.s1Inset, Table[PlanCentre].y);
    d.Set(S2, Table[S1].x, Table[GroundLeft].y - S2AboveGround * s);
    const double trace = TraceX();
    const Crossings planTangents = CircleTangentsFromPoint(d.Stored(PlanCentre), L, d.Stored(S1));
    d.Set(PlanTangent1, planTangents.a);
    Table[PlanTangent1].y += views.tangentDrop;
    d.Set(PlanTangent2, planTangents.a.x, 2 * Table[PlanCentre].y - Table[PlanTangent1].y);
    d.PointAtX(TracePoint4, S1, d.Slope(S1, PlanTangent1), trace);
    d.Set(TracePoint3, trace, 2 * Table[PlanCentre].y - Table[TracePoint4].y);
    const Crossings contourTangent = ParabolaTangentsFromPoint({Table[Vertex].x, Table[Vertex].y}, L, H,
                                                               {Table[S2].x, Table[S2].y});
    d.Set(ContourTouch, contourTangent.a);
    d.PointAtX(ContourOnTrace, S2, d.Slope(S2, ContourTouch), trace);
}

void ParaboloidScene::ComputePicture() {
    d.Set(KStart, GivenKStart);
    d.Set(HRight, HorizonRightX, Table[KStart].y - (Table[GroundLeft].y - Table[S2].y));
    d.Set(PictureP, (Table[KStart].x + Table[HRight].x) / 2.0, Table[HRight].y);
    const double dist = (Table[S1].x - Table[PlanCentre].x) - BaseRadius();
    d.Set(PictureD, Table[PictureP].x - dist, Table[HRight].y);
    d.Set(PictureDBar, Table[PictureP].x + dist, Table[HRight].y);
    d.Set(Corner1, Table[PictureP].x - BaseRadius(), Table[KStart].y);
    d.Set(Corner2, Table[PictureP].x + BaseRadius(), Table[KStart].y);
    d.Meet(FarLeft, PictureP, d.Slope(PictureP, Corner1), PictureD, d.Slope(PictureD, Corner2));
    d.Meet(FarRight, PictureP, d.Slope(PictureP, Corner2), PictureDBar, d.Slope(PictureDBar, Corner1));
    d.Meet(SquareCentre, PictureD, d.Slope(PictureD, Corner2), PictureDBar, d.Slope(PictureDBar, Corner1));
    const double w = std::fabs(Table[TracePoint4].y - Table[S1].y);
    d.Set(Side3, Table[PictureP].x - w, Table[KStart].y);
    d.Set(Side4, Table[PictureP].x + w, Table[KStart].y);
    d.Set(BaseCentre, Table[PictureP].x + BaseCentreShift.x,
          (Table[KStart].y + Table[FarRight].y) / 2 + BaseCentreShift.y);
    const double hA = Table[GroundLeft].y - Table[ContourOnTrace].y;
    d.Set(Apex, Table[SquareCentre].x, Table[SquareCentre].y - hA);
}

// A horizontal section: its level in the front view, the mean of the
// ground line's and the vertex's levels by these weights; the drawing sets
// its ellipse in the picture levelDrop units lower than constructed and its
// major axis axisShortening units shorter.
struct SectionStep {
    double groundWeight, vertexWeight;
    double levelDrop, axisShortening;
};
constexpr SectionStep FirstCut = {0.4, 0.6, 2, 1};
constexpr SectionStep SecondCut = {0.6, 0.4, 2, 2};
constexpr SectionStep ThirdCut = {0.2, 0.8, 1, 1};
constexpr SectionStep NearBaseCut = {0.85, 0.15, 0, 0};
// What a section gives the enlarged picture: its circle's radius in plan,
// its centre's level on the axis, its ellipse's centre and semi-axes.
struct SectionData {
    double rho, onAxisY, centreY, a, b;
};
// A horizontal section, a scene of its own: the given views in a table of
// the section's (its points beside theirs: the circle's ends in front, its
// tangent points from S1 and their traces in plan, the rays' points on the
// trace in front), and what it gives the enlarged picture.
struct SectionScene {
    explicit SectionScene(const SectionStep& given) : step(given) {}
    const SectionStep& step;
    ParaboloidScene views{GivenViews};
    SectionData cut{};
    void Compute();
};
SectionScene FirstSectionScene(FirstCut);
SectionScene SecondSectionScene(SecondCut);
SectionScene ThirdSectionScene(ThirdCut);
SectionScene NearBaseSectionScene(NearBaseCut);

void SectionScene::Compute() {
    views.Compute();
    const PointTable<ParaboloidPointCount>& Table = views.Table;
    const View& d = views.d;
    const double sectionY = step.groundWeight * Table[GroundLeft].y + step.vertexWeight * Table[Vertex].y;
    const double levelDrop = step.levelDrop;
    const double axisShortening = step.axisShortening;
    cut.rho = views.BaseRadius() * ClampedRoot((sectionY - Table[Vertex].y) / views.SegmentHeight());
    d.Set(SectionLeft, Table[Vertex].x - cut.rho, sectionY);
    d.Set(SectionRight, Table[Vertex].x + cut.rho, sectionY);
    const Crossings sectionTangents = CircleTangentsFromPoint({Table[PlanCentre].x, Table[PlanCentre].y}, cut.rho,
                                                              {Table[S1].x, Table[S1].y});
    d.Set(SectionTangent1, sectionTangents.a);
    d.Set(SectionTangent2, sectionTangents.b);
    d.PointAtX(SectionTraceNear, S1, d.Slope(S1, SectionTangent1), views.TraceX());
    d.Set(SectionTraceFar, Table[SectionTraceNear].x, 2 * Table[PlanCentre].y - Table[SectionTraceNear].y);
    const Pt s2 = d.Stored(S2);
    const double traceX = Table[SectionTraceNear].x;
    const double centreRayY = PointAtX(s2, Slope(s2, {Table[Vertex].x, sectionY}), traceX).y;
    const double leftRayY = PointAtX(s2, d.Slope(S2, SectionLeft), traceX).y;
    const double rightRayY = PointAtX(s2, d.Slope(S2, SectionRight), traceX).y;
    d.Set(SectionCentreOnTrace, traceX, centreRayY);
    d.Set(SectionLeftOnTrace, traceX, leftRayY);
    d.Set(SectionRightOnTrace, traceX, rightRayY);
    d.Midpoint(SectionMiddleOnTrace, SectionLeftOnTrace, SectionRightOnTrace);
    cut.onAxisY = Enlarged.Table[SquareCentre].y - 2 * (Table[GroundLeft].y - centreRayY) + levelDrop;
    cut.centreY = Enlarged.Table[SquareCentre].y - 2 * (Table[GroundLeft].y - Table[SectionMiddleOnTrace].y) +
                  levelDrop;
    cut.a = (Table[SectionTraceFar].y - Table[SectionTraceNear].y) - axisShortening;
    cut.b = leftRayY - rightRayY;
}

// The two branches of a parabola (design units), each from the vertex on.
void Branches(const std::vector<POINT>& parabola) {
    const int branch = static_cast<int>(parabola.size() / 2);
    DrawPointPathScaled(parabola.data(), branch);
    DrawPointPathScaled(parabola.data() + branch, branch);
}
void ParaboloidScene::ContourParabola(Pen pen) const {
    const std::vector<POINT> contour = ParabolaPoints(Table[Apex].x, Table[Apex].y, BaseSemiAxisA(), ContourHeight(),
                                                      ParabolaStepsPerBranch);
    Select(pen);
    Branches(contour);
}
// The steps up to the enlarged picture draw the given scene.
const PointTable<ParaboloidPointCount>& Table = Given.Table;
const View& d = Given.d;
const View& scaled = Given.scaled;
Pt PictureTraceAt(double y) { return Given.PictureTraceAt(y); }
// Where the plan's principal ray meets the picture plane's trace.
Pt PicturePrincipalRayTick() { return PictureTraceAt(Table[S1].y); }

// The given views' lines: the ground line drawn GroundLineOverhang past
// its right end; the rule under the picture plane's name, RuleDrop below
// the vertex's level from the trace, RuleLength long; the axes of the
// meridian and of the plan's circle AxisOverhang past the segment; the
// trace of the picture plane in plan from PlanTraceBelow below to
// PlanTraceAbove above the plan's centre, in front from the ground line to
// FrontTraceAbove above the vertex.
constexpr double GroundLineOverhang = 20;
constexpr double RuleDrop = 15;
constexpr double RuleLength = 25;
constexpr double AxisOverhang = 10;
constexpr double PlanTraceBelow = 100;
constexpr double PlanTraceAbove = 90;
constexpr double FrontTraceAbove = 20;

void ParaboloidGiven() {
    Given.Compute();
    Enlarged.Compute();
    for (SectionScene* section : {&FirstSectionScene, &SecondSectionScene, &ThirdSectionScene, &NearBaseSectionScene})
        section->Compute();
    const std::vector<POINT> meridian = ParabolaPoints(Table[Vertex].x, Table[Vertex].y, Given.BaseRadius(),
                                                       Given.SegmentHeight(), ParabolaStepsPerBranch);
    ClearScreen();
    Select(ThinPen(Black));
    d.Line(OffsetPoint(GroundLeft, 0, 0), OffsetPoint(GroundRight, GroundLineOverhang, 0));
    d.Line(Pt{Given.TraceX(), Table[Vertex].y + RuleDrop}, Pt{Given.TraceX() + RuleLength, Table[Vertex].y + RuleDrop});
    Select(DashDotPen(Black));
    d.Line(OffsetPoint(Vertex, 0, -AxisOverhang),
           OffsetPoint(Pt{Table[Vertex].x, Table[PlanCentre].y + Given.BaseRadius() + AxisOverhang}, 0, 0));
    d.Line(Pt{Table[PlanCentre].x - Given.BaseRadius() - AxisOverhang, Table[PlanCentre].y},
           Pt{Table[PlanCentre].x + Given.BaseRadius() + AxisOverhang, Table[PlanCentre].y});
    d.Line(ThinPen(DarkGreen), S1, S2);
    Select(ThickPen(DarkBlue));
    d.Ellipse(PlanCentre, Given.BaseRadius(), Given.BaseRadius());
    Branches(meridian);
    d.Line(Pt{Table[Vertex].x - Given.BaseRadius(), Table[GroundLeft].y},
           Pt{Table[Vertex].x + Given.BaseRadius(), Table[GroundLeft].y});
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {S1, S2}, GivenPointMark);
    Select(ThinPen(DarkBlue));
    d.Line(PictureTraceAt(Table[PlanCentre].y + PlanTraceBelow), PictureTraceAt(Table[PlanCentre].y - PlanTraceAbove));
    d.Line(PictureTraceAt(Table[GroundLeft].y), PictureTraceAt(Table[Vertex].y - FrontTraceAbove));
    SelectTextColour(BlackText);
    d.Labels(NameHeight, Times, Italic, {{d.Stored(S1), -4, 5, "S"}, {d.Stored(S2), 8, -7, "S"}});
    scaled.Labels(NameHeight, Times, Italic, {{PictureTraceAt(Table[PlanCentre].y), 8, 85, "k"}});
    scaled.Labels(LargeNameHeight, Symbol, Regular, {{PictureTraceAt(Table[Vertex].y), 8, -5, "P"}});
    d.Labels(StandpointIndexHeight, Times, Regular, {{S1, 5, 12, "1"}, {S2, 17, 0, "2"}});
    scaled.Labels(IndexHeight, Times, Regular, {{PictureTraceAt(Table[Vertex].y), 21, -5, "0"}});
    Text15_24Page4();
}

// The principal ray from S1 or S2 to the picture plane's trace.
void PrincipalRay(int s) { d.Line(d.Stored(s), PictureTraceAt(Table[s].y)); }

// The principal rays and their feet P1, P2, on the base circle's tangent
// parallel to the trace (the trace is drawn a unit inside it).
void PrincipalRays() {
    Select(ThinPen(DarkBlue));
    const double xP = Table[PlanCentre].x + Given.BaseRadius();
    PrincipalRay(S1);
    PrincipalRay(S2);
    scaled.Dots({Pt{xP, Table[S1].y}, Pt{xP, Table[S2].y}}, ConstructedMark);
    scaled.Labels(NameHeight, Times, Italic, {{Pt{xP, Table[S1].y}, 6, 5, "P"}, {Pt{xP, Table[S2].y}, 6, 5, "P"}});
    scaled.Labels(IndexHeight, Times, Regular,
                  {{Pt{xP, Table[S1].y}, 15, 13, "1"}, {Pt{xP, Table[S2].y}, 15, 13, "2"}});
    Text15_24Page5();
}

void HorizonAndDistancePoints() {
    Select(ThinPen(Black));
    d.Line(d.Stored(KStart), AtLevelOf(Table, HRight, KStart));
    d.Line(AtLevelOf(Table, KStart, HRight), d.Stored(HRight));
    d.LabelBar(PictureDBar, DBarNamePlace.x + 1, DBarNamePlace.x + 1 + BarLength, DBarNamePlace.y);
    Select(ThickPen(Black));
    d.Tick(PictureDBar, -52, -5, -48, 5);
    d.Tick(PictureD, 48, -5, 52, 5);
    scaled.Tick(PicturePrincipalRayTick(), 58, -5, 62, 5);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PictureP, PictureD, PictureDBar}, GivenPointMark);
    scaled.Labels(NameHeight, Times, Italic,
                  {{Pt{LineNamesX, Table[HRight].y}, 0, -15, "h"}, {Pt{LineNamesX, Table[KStart].y}, 0, 4, "k"}});
    d.Labels(NameHeight, Times, Italic,
             {{d.Stored(PictureP), 4, -18, "P"},
              {d.Stored(PictureD), -6, -19, "D"},
              {d.Stored(PictureDBar), DBarNamePlace.x, DBarNamePlace.y, "D"}});
}

void SquareInPlan() {
    Select(ThinPen(DarkBlue));
    const double y3 = Table[PlanCentre].y, x3 = Table[PlanCentre].x, l = Given.BaseRadius();
    scaled.Path({PictureTraceAt(y3 + l), Pt{x3 - l, y3 + l}, Pt{x3 - l, y3 - l}, PictureTraceAt(y3 - l)});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Corner1, Corner2}, ConstructedMark);
    scaled.Dots({PictureTraceAt(y3 + l), PictureTraceAt(y3 - l)}, ConstructedMark);
    scaled.Labels(NumberHeight, Times, Regular,
                  {{PictureTraceAt(y3 + l), -10, 3, "1"}, {PictureTraceAt(y3 - l), -10, -17, "2"}});
    d.Labels(NumberHeight, Times, Regular,
             {{AtLevelOf(Table, Corner1, KStart), -3, 4, "1"}, {AtLevelOf(Table, Corner2, KStart), -3, 4, "2"}});
}

void SquareSidesToP() {
    d.Line(ThinPen(DarkBlue), Corner1, PictureP);
    d.Line(Corner2, PictureP);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Corner1, Corner2}, ConstructedMark);
}

void SquareDiagonalsToD() {
    d.Line(ThinPen(DarkBlue), Corner1, PictureDBar);
    d.Line(Corner2, PictureD);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Corner1, Corner2}, ConstructedMark);
}

void SquareBackSide() { d.Line(ThinPen(DarkBlue), d.Stored(FarLeft), AtLevelOf(Table, FarRight, FarLeft)); }

void TangentsFromS1() {
    d.Line(ThinPen(DarkBlue), PlanTangent1, S1);
    d.Line(PlanTangent2, S1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {TracePoint4, TracePoint3}, ConstructedMark);
    d.Labels(NumberHeight, Times, Regular, {{TracePoint4, 5, -14, "4"}, {TracePoint3, 4, 1, "3"}});
}

void TangentPointsInPicture() {
    Select(ThinPen(DarkBlue));
    Given.Verticals();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Side3, Side4}, ConstructedMark);
    d.Labels(NumberHeight, Times, Regular, {{Side3, -4, 4, "3"}, {Side4, -4, 4, "4"}});
}

void BaseEllipse() {
    Select(ThinPen(Red));
    Given.EllipseAbout(Table[PictureP].x + FirstBaseOutlineShift, Table[BaseCentre].y, Given.BaseSemiAxisA(),
                       Given.BaseSemiAxisB(), FirstToFirst);
    d.Dots(ThinPen(Red), ColorBrush(Red),
           {AtLevelOf(Table, Side4, BaseCentre), AtLevelOf(Table, PictureP, FarLeft),
            AtLevelOf(Table, PictureP, KStart), AtLevelOf(Table, PictureP, BaseCentre)},
           EllipseEndMark);
    scaled.Dots(ThinPen(Red), ColorBrush(Red), {Pt{Table[Side3].x + FirstBaseOutlineShift, Table[BaseCentre].y}},
                EllipseEndMark);
}

void ContourTangentFromS2() {
    d.Line(ThinPen(DarkBlue), ContourTouch, S2);
    d.Dots(ThinPen(Red), ColorBrush(Red), {ContourTouch}, FoundMark);
    Text15_24Page6();
}

// The foot on the ground line of the contour's point A2 on the trace.
Pt ContourTraceFoot() { return AtLevelOf(Table, ContourOnTrace, GroundLeft); }

void ContourOnPicturePlane() {
    d.Dots(ThinPen(Red), ColorBrush(Red), {ContourOnTrace}, FoundMark);
    d.Line(ThickPen(Red), d.Stored(ContourOnTrace), ContourTraceFoot());
    scaled.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PictureTraceAt(Table[S2].y)}, GivenPointMark);
    d.Labels(NameHeight, Times, Italic, {{ContourOnTrace, 6, -16, "A"}});
    d.Labels(IndexHeight, Times, Regular, {{ContourOnTrace, 17, -9, "2"}});
}

void ApexHeight() {
    d.Line(ThickPen(Red), SquareCentre, Apex);
    d.Labels(NameHeight, Times, Italic, {{Apex, -2, -18, "A"}});
}

// The apex's height wiped and drawn again as the axis, and the contour.
void ApexHeightWipedToAxisContour() {
    d.Line(ThickPen(White), SquareCentre, Apex);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PictureP}, GivenPointMark);
    d.Line(DashDotPen(Black), SquareCentre, Apex);
    Given.ContourParabola(ThickPen(Red));
}

// The given picture's contour trace link drawn again thin, the tick of the
// plan's principal ray wiped in white.
void ContourLinkThinTickWiped() {
    d.Line(ThickPen(White), d.Stored(ContourOnTrace), ContourTraceFoot());
    scaled.Tick(PicturePrincipalRayTick(), 58, -5, 62, 5);
    d.Line(ThinPen(DarkBlue), d.Stored(ContourOnTrace), ContourTraceFoot());
    // The erased tick crossed the principal ray of the plan: the ray again,
    // so that it keeps no notch.
    PrincipalRay(S1);
    d.Dots(ThinPen(Red), ColorBrush(Red), {ContourOnTrace}, FoundMark);
}

// The picture twice as large, drawn from the enlarged scene.
void EnlargedPicture() {
    const PointTable<ParaboloidPointCount>& Table = Enlarged.Table;
    const View& d = Enlarged.d;
    const View& scaled = Enlarged.scaled;
    WhiteToBottomRight(400, 300);
    Select(ThinPen(Black));
    d.Line(Pt{Table[PictureD].x + 20, Table[KStart].y}, WindowEdge::Right);
    d.Line(Pt{Table[PictureD].x - 7, Table[HRight].y}, WindowEdge::Right);
    Select(DashedPen(Blue));
    Enlarged.BaseEllipseHalf(FirstToSecond);
    d.Line(DashDotPen(Black), SquareCentre, Apex);
    d.Dots(ThinPen(Red), ColorBrush(Red),
           {AtLevelOf(Enlarged.Table, PictureP, Apex), AtLevelOf(Enlarged.Table, PictureP, BaseCentre)}, EnlargedMark);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PictureP, PictureD}, EnlargedMark);
    Select(ThinPen(DarkBlue));
    Enlarged.Verticals();
    d.Line(Corner1, PictureP);
    d.Line(Corner2, PictureP);
    d.Line(Corner2, PictureD);
    d.Line(FarLeft, FarRight);
    Enlarged.BaseEllipseHalf(SecondToFirst);
    Enlarged.ContourParabola(ThinPen(DarkBlue));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Corner1, Corner2, Side3, Side4}, EnlargedMark);
    d.Labels(NameHeight, Times, Italic,
             {{d.Stored(PictureP), 5, -18, "P"},
              {d.Stored(PictureD), -2, -19, "D"},
              {AtLevelOf(Enlarged.Table, PictureP, Apex), -3, -20, "A"}});
    scaled.Labels(NameHeight, Times, Italic,
                  {{Pt{EnlargedLineNamesX, Table[KStart].y}, 0, 4, "k"},
                   {Pt{EnlargedLineNamesX, Table[HRight].y}, 0, -18, "h"},
                   {Pt{ScaleLetterX, Table[Apex].y}, 0, 20, "M"}});
    d.Labels(NumberHeight, Times, Regular,
             {{Corner1, -3, 4, "1"}, {Corner2, -3, 4, "2"}, {Side3, -4, 4, "3"}, {Side4, -4, 4, "4"}});
    scaled.Labels(NameHeight, Times, Regular, {{Pt{ScaleRatioX, Table[Apex].y}, 0, 20, "(2 : 1)"}});
}

void ParaboloidEnlarged() {
    ContourLinkThinTickWiped();
    EnlargedPicture();
}

void ParaboloidOutline() {
    Select(ThickPen(DarkBlue));
    Enlarged.BaseEllipseHalf(SecondToFirst);
    Enlarged.ContourParabola(ThickPen(DarkBlue));
    Enlarged.d.Dots(ThinPen(Red), ColorBrush(Red), {AtLevelOf(Enlarged.Table, PictureP, Apex)}, EnlargedMark);
}

// The section near the base lies below the horizon, so its ellipse's lower
// half is the near one; the drawing sets that ellipse NearBaseDrop units
// below its level on the axis and NearBaseLeft units left of the axis.
constexpr double NearBaseDrop = 21;
constexpr double NearBaseLeft = 1;
// The section at the horizon's level is seen edge on: a segment of h
// HorizonSectionHalf each side of P.
constexpr double HorizonSectionHalf = 85;
// The tick of a section's level on the axis, to the right of it.
constexpr double LevelTick = 5;

// The first section's construction is drawn from its own table.
const ParaboloidScene& FirstSectionViews = FirstSectionScene.views;

void SectionGiven() {
    const PointTable<ParaboloidPointCount>& Table = FirstSectionViews.Table;
    const View& scaled = FirstSectionViews.scaled;
    const SectionData& cut = FirstSectionScene.cut;
    WhiteToRightEdge(400, 0, 170);
    Select(ThickPen(DarkBlue));
    scaled.Line(SectionLeft, SectionRight);
    scaled.Ellipse(scaled.Stored(PlanCentre), cut.rho, cut.rho);
    scaled.Dots(ThinPen(Red), ColorBrush(Red), {Pt{Table[Vertex].x, Table[SectionLeft].y}}, FoundMark);
    Text15_24Page7();
}

void SectionWidthInPlan() {
    const PointTable<ParaboloidPointCount>& Table = FirstSectionViews.Table;
    const View& d = FirstSectionViews.d;
    const View& scaled = FirstSectionViews.scaled;
    Select(ThinPen(Red));
    scaled.Line(S1, SectionTangent1);
    scaled.Line(S1, SectionTangent2);
    scaled.Dots(ThinPen(Red), ColorBrush(Red), {SectionTraceNear, SectionTraceFar}, FoundMark);
    const double x = Table[SectionTraceNear].x, y = Table[SectionTraceNear].y;
    Select(ThinPen(Black));
    d.Path({Pt{x, y + 8}, Pt{x + 50, y - 12}, Pt{x + 70, y - 12}});
    scaled.Labels(LargeNameHeight, Times, Italic, {{Pt{x, y}, 56, -30, "a"}});
}

void SectionDepthInFront() {
    const PointTable<ParaboloidPointCount>& Table = FirstSectionViews.Table;
    const View& d = FirstSectionViews.d;
    const View& scaled = FirstSectionViews.scaled;
    Select(ThinPen(Red));
    scaled.Line(S2, SectionLeft);
    scaled.Line(S2, SectionRight);
    scaled.Line(scaled.Stored(S2), Pt{Table[Vertex].x, Table[SectionLeft].y});
    scaled.Dots(ThinPen(Red), ColorBrush(Red), {SectionLeftOnTrace, SectionRightOnTrace}, FoundMark);
    const double x = Table[SectionTraceNear].x, y = Table[SectionLeftOnTrace].y;
    Select(ThinPen(Black));
    d.Path({Pt{x, y - 11}, Pt{x + 55, y - 30}, Pt{x + 80, y - 30}});
    scaled.Labels(LargeNameHeight, Times, Italic, {{SectionLeftOnTrace, 60, -48, "2b"}});
}

// The sections are drawn in the enlarged picture, about its axis.
const ParaboloidScene& SectionPicture = Enlarged;
// The point of the picture's axis (plumb through P) at the level y.
Pt OnPictureAxis(double y) { return {SectionPicture.Table[PictureP].x, y}; }
// The tick of a section's level on the axis.
void LevelTickAt(double y) { SectionPicture.d.Line(OnPictureAxis(y), OnPictureAxis(y) + Pt{LevelTick, 0}); }

// A section's ellipse in the picture, its front half drawn, its back half
// dashed, its centre and its level on the axis marked.
void SectionEllipse(const SectionData& cut) {
    const Pt centre = OnPictureAxis(cut.centreY);
    SectionPicture.scaled.Dots(ThinPen(Red), ColorBrush(Red), {centre}, FoundMark);
    Select(ThickPen(DarkBlue));
    SectionPicture.EllipseAbout(centre.x, centre.y, cut.a, cut.b, FirstToSecond);
    Select(DashedPen(Blue));
    SectionPicture.EllipseAbout(centre.x, centre.y, cut.a, cut.b, SecondToFirst);
    LevelTickAt(cut.onAxisY);
}

void FirstSection() { SectionEllipse(FirstSectionScene.cut); }

void SectionOnHorizon() {
    const Pt p = SectionPicture.d.Stored(PictureP);
    SectionPicture.d.Line(ThickPen(DarkBlue), p - Pt{HorizonSectionHalf, 0}, p + Pt{HorizonSectionHalf, 0});
}

void SecondSection() { SectionEllipse(SecondSectionScene.cut); }
void ThirdSection() { SectionEllipse(ThirdSectionScene.cut); }

void SectionNearBase() {
    const SectionData& cut = NearBaseSectionScene.cut;
    const Pt centre = OnPictureAxis(cut.onAxisY + NearBaseDrop);
    const double b = std::fabs(cut.b);
    SectionPicture.scaled.Dots(ThinPen(Red), ColorBrush(Red), {centre}, FoundMark);
    Select(ThickPen(DarkBlue));
    SectionPicture.EllipseAbout(centre.x - NearBaseLeft, centre.y, cut.a, b, SecondToFirst);
    Select(DashedPen(Blue));
    SectionPicture.EllipseAbout(centre.x - NearBaseLeft, centre.y, cut.a, b, FirstToSecond);
    LevelTickAt(cut.onAxisY);
}

}  // namespace paraboloid_stage
using namespace paraboloid_stage;

// clang-format off
const StepRoutine Steps[] = {
    // The sphere.
    SphereGiven, TrueRadiusAtK, CentreBroughtToK, SphereDiameterOnK, DiameterEndsToD,
    SectionPolesOnAxis, AuxiliaryLinesWiped, TrueRadiusArc,
    HalfSectionsToD, HalfSectionCentres, HalfSectionHeight, HalfSectionRadii, HalfSectionCircles,
    SphereRedrawnWithHalfSections,
    ThreeQuarterSectionsToD, ThreeQuarterSectionCentres, ThreeQuarterSectionRadii, ThreeQuarterSectionCircles,
    SphereRedrawnWithThreeQuarterSections,
    QuarterSectionCentres, QuarterSectionRadii, QuarterSectionCircles, SphereSections, SphereOutlineEllipse,
    // The paraboloid.
    ParaboloidGiven, PrincipalRays, HorizonAndDistancePoints, SquareInPlan, SquareSidesToP,
    SquareDiagonalsToD, SquareBackSide, TangentsFromS1, TangentPointsInPicture, BaseEllipse,
    ContourTangentFromS2, ContourOnPicturePlane, ApexHeight, ApexHeightWipedToAxisContour, ParaboloidEnlarged,
    ParaboloidOutline,
    // Its horizontal sections.
    SectionGiven, SectionWidthInPlan, SectionDepthInFront, FirstSection, SectionOnHorizon,
    SecondSection, ThirdSection, SectionNearBase,
};
// clang-format on

}  // namespace

const View& SurfacesOfSecondOrder::ParaboloidPoints() { return paraboloid_stage::Given.d; }
const View& SurfacesOfSecondOrder::EnlargedParaboloidPoints() { return paraboloid_stage::Enlarged.d; }
const View& SurfacesOfSecondOrder::SectionPoints(paraboloid::Cut cut) {
    switch (cut) {
    case paraboloid::Cut::First: return paraboloid_stage::FirstSectionScene.views.d;
    case paraboloid::Cut::Second: return paraboloid_stage::SecondSectionScene.views.d;
    case paraboloid::Cut::Third: return paraboloid_stage::ThirdSectionScene.views.d;
    case paraboloid::Cut::NearBase: break;
    }
    return paraboloid_stage::NearBaseSectionScene.views.d;
}

void Illustration15_24() { RunStep(Steps); }
