// Illustration 15.24: surfaces of the second order.  Steps 0-23: a sphere
// as the envelope of the perspectives of its sections by planes parallel to
// the picture plane; their centres lie on the axis through P, found with D
// as measuring point, their radii are carried back from the picture plane;
// the outline is an ellipse fitted to the circles.  Steps 24-47: a segment
// of a paraboloid of revolution given in two views; its base ellipse
// inscribed in the perspective of a square, its contour the parabola where
// the projecting cone meets the picture plane, redrawn twice as large at
// step 38, and four horizontal sections as ellipses.
#include "chapters/ch15/ch15_20.h"

#include <cmath>
#include <vector>

#include "kit/drawing.h"

namespace sphere15_24 {
std::vector<POINT> SphereOutline;
}  // namespace sphere15_24

namespace {

using sphere15_24::SphereOutline;

// The construction's points in design units; each is drawn at its whole
// device pixel, its marks and labels about that pixel.
// Room for the points of the largest of its constructions.
constexpr int PointCount = 100;
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);
// The same points scaled, not cut to their pixels: the section's circle and
// lines about the plan's centre.
const Drawing scaled(DesignUnits, X, Y);

// ------------------------------------------------------ the sphere stage
constexpr int KLeft = 0, KRight = 1, P = 2, D = 3, O = 4, O1 = 5, K = 6, TrueCentre = 7, CentreOnK = 8, RearOnK = 9,
              FrontOnK = 10, RearPlan = 11, RearPole = 12, FrontPlan = 13, FrontPole = 14, TrueEnd = 80;
// The sections' entries (see Sections), by the section's place: half, three
// quarters or a quarter of the radius in front of or behind the centre.
// The sections at plus and minus the same fraction share their carrier.
// clang-format off
enum : int {
    OnKBackHalf = 15, OnKFrontHalf, PlanBackHalf, CentreBackHalf, PlanFrontHalf, CentreFrontHalf, CarrierHalf,
    OverBackHalf, OverFrontHalf, OnKFrontThreeQuarters, OnKBackThreeQuarters, PlanFrontThreeQuarters = 27,
    CentreFrontThreeQuarters, PlanBackThreeQuarters, CentreBackThreeQuarters, CarrierThreeQuarters,
    OverFrontThreeQuarters, OverBackThreeQuarters, OnKFrontQuarter, OnKBackQuarter, PlanFrontQuarter = 37,
    CentreFrontQuarter, PlanBackQuarter, CentreBackQuarter, CarrierQuarter, OverFrontQuarter, OverBackQuarter,
};
// clang-format on
constexpr double CentreRadius = 55;  // the section through the centre, in perspective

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
double R = 0;                          // the sphere's true radius
double Rho[OverBackQuarter + 1] = {};  // the perspective radius of the section about each centre

// The true radius of the sections at f R.
double TrueRadius(double f) { return R * ClampedRoot(1 - f * f); }

void ComputeSphere() {
    d.Set(KLeft, 300, 280);
    d.Set(KRight, 790, 530);
    d.Set(P, X[KLeft] + 180, Y[KLeft]);
    d.Set(D, X[KLeft] + 400, Y[KLeft]);
    d.Set(O, 560, 370);
    d.Set(O1, X[O], Y[O] + CentreRadius);
    const double plan = d.Slope(P, O1);
    MeetLevel(d, K, P, plan, Y[KRight]);
    PointAtX(d, TrueCentre, P, d.Slope(P, O), X[K]);
    MeetLevel(d, CentreOnK, D, d.Slope(D, O1), Y[KRight]);
    X[CentreOnK] -= 1;
    R = Y[K] - Y[TrueCentre];
    d.Set(RearOnK, X[CentreOnK] - R, Y[KRight]);
    d.Set(FrontOnK, X[CentreOnK] + R, Y[KRight]);
    d.Meet(RearPlan, P, plan, D, d.Slope(D, RearOnK));
    PointAtX(d, RearPole, P, d.Slope(P, O), X[RearPlan]);
    Y[RearPole] += 1;
    d.Meet(FrontPlan, P, plan, D, d.Slope(D, FrontOnK));
    PointAtX(d, FrontPole, P, d.Slope(P, O), X[FrontPlan]);
    Y[FrontPole] += 1;
    d.Set(TrueEnd, X[TrueCentre] + R, Y[TrueCentre]);
    for (const Section& s : Sections) {
        d.Set(s.onK, X[CentreOnK] + s.f * R, Y[KRight]);
        d.Meet(s.plan, D, d.Slope(D, s.onK), P, plan);
        PointAtX(d, s.centre, P, d.Slope(P, O), X[s.plan]);
        d.Set(s.carrier, X[TrueCentre], Y[TrueCentre] + TrueRadius(s.f));
        PointAtX(d, s.over, P, d.Slope(P, s.carrier), X[s.plan]);
        Rho[s.centre] = Y[s.over] - Y[s.centre];
    }
}

// The lower end of the vertical carrying the true radius of the sections
// at f R (f R right of TrueCentre), and its upper end on the horizontal
// radius from TrueCentre to TrueEnd.
Pt TrueTop(double f) { return scaled.At(Pt{X[TrueCentre] + f * R, Y[TrueCentre]}); }
Pt TrueFoot(double f) { return scaled.At(Pt{X[TrueCentre] + f * R, Y[TrueCentre] + TrueRadius(f)}); }

// ------------------------------------------------------------ drawing
// Marks: given points blue (ThinPen(DarkBlue) on ColorBrush(DarkBlue)), constructed ones
// open (on ColorBrush(White)), found ones red, erasing ones white.
// A circle of design radius about a device point, outline only.
void SectionCircles(std::initializer_list<int> centres) {
    for (int c : centres) d.Ellipse(c, Rho[c], Rho[c]);
}
Pt MarkPlaceOf(int i) { return MovedBy(d.At(i), 1, 0); }  // a mark one unit right of its point

void SphereHK() {
    Select(ThickPen(Black));
    Line(MovedBy(d.At(KLeft), 100, 0), d.XOfYOf(KRight, KLeft));
    Line(d.XOfYOf(KLeft, KRight), d.At(KRight));
}
void SphereLabels() {
    Labels(16, Italic,
           {LabelNear(d.At(P), -4, -20, "P"), LabelNear(d.At(D), -4, -20, "D"),
            LabelNear(d.XOfYOf(KRight, KLeft), -15, 3, "h"), LabelNear(d.At(KRight), -15, -18, "k")});
}
// The true radius turned about TrueCentre onto the horizontal: the
// diameter on k, K to TrueCentre, TrueCentre to the end given and the lower
// right quarter of the circle about TrueCentre.
void TrueSizeGroup() {
    Select(ThickPen(Red));
    d.Line(RearOnK, FrontOnK);
    d.Line(K, TrueCentre);
    d.Line(TrueCentre, TrueEnd);
    const Pt trueCentre = d.At(TrueCentre);
    DrawArc(CurveBox::AboutDevice(trueCentre, d.Length(R), d.Length(R)), d.At(K), d.At(TrueEnd));
}
void TrueRLabel() { d.Labels(16, Times, Italic, {{TrueEnd, -5, 40, "R"}}); }
// The equal-length ticks of steps 3 and 7, in the pen in force.
void EqualLengthTicks() {
    Tick(d.At(RearOnK), 38, -5, 42, 5);
    Tick(d.At(FrontOnK), -42, -5, -38, 5);
    Tick(d.XOfYOf(TrueCentre, KRight), -5, -58, 5, -52);
}
void RadiusTick() { Tick(d.At(TrueCentre), 38, -5, 42, 5); }
// The vertical carrying the true radius of the sections at f R.
void TrueVertical(double f) { Line(ThickPen(DarkGreen), TrueTop(f), TrueFoot(f)); }
// The picture of the sphere redrawn after a region clear, over h, k and the
// true radius: the marks of P, D, O and the poles, the lines from P and the
// circles drawn so far.
void RedrawSphere(std::initializer_list<int> centres, double centreDot, double poleDot) {
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P, D}, 3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {O}, centreDot);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {RearPole, FrontPole}, poleDot);
    Select(ThinPen(DarkBlue));
    d.Line(P, K);
    d.Line(P, TrueCentre);
    d.Ellipse(O, CentreRadius, CentreRadius);
    SectionCircles(centres);
}

void SphereGiven() {
    SetCaption("    15.24    Перспектива  поверхностей  второго  порядка");
    ComputeSphere();
    SphereHK();
    Line(ThinPen(Red), MovedBy(d.At(O), -1, 0), MovedBy(d.At(O1), -1, 0));
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P, D}, 3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {O}, 1.8);
    Select(ThinPen(DarkBlue));
    d.Ellipse(O, CentreRadius, CentreRadius);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {O1}, 2);
    SelectTextColour(BlackText);
    SphereLabels();
    d.Labels(16, Times, Italic, {{O, 2, -18, "O"}, {O1, 7, -2, "O"}});
    d.Labels(12, Times, Regular, {{O1, 17, 6, "1"}});
    Text15_24Page1();
}

void TrueRadiusAtK() {
    d.Line(ThickPen(Red), K, TrueCentre);
    d.Line(ThinPen(DarkBlue), P, K);
    d.Line(P, TrueCentre);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {O1, K}, 2);
    d.Labels(16, Times, Italic, {{K, 10, -50, "R"}, {K, -3, 4, "K"}});
    Text15_24Page2();
}

void CentreBroughtToK() {
    d.Line(ThinPen(DarkBlue), D, CentreOnK);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {O1, CentreOnK}, 2);
    Text15_24Page3();
}

void SphereDiameterOnK() {
    d.Line(ThickPen(Red), RearOnK, FrontOnK);
    Select(ThinPen(Black));
    EqualLengthTicks();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {CentreOnK, RearOnK, FrontOnK}, 2);
}

void DiameterEndsToD() {
    d.Line(ThinPen(DarkBlue), RearOnK, D);
    d.Line(FrontOnK, D);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {d.At(RearOnK), d.At(FrontOnK), MarkPlaceOf(RearPlan), MarkPlaceOf(FrontPlan)}, 2);
}

void SectionPolesOnAxis() {
    d.Line(ThinPen(DarkBlue), RearPlan, RearPole);
    d.Line(FrontPlan, FrontPole);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {MarkPlaceOf(RearPlan), MarkPlaceOf(FrontPlan)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {MarkPlaceOf(RearPole), MarkPlaceOf(FrontPole)}, 2);
}

void AuxiliaryLinesWiped() {
    Select(ThinPen(White));
    d.Line(D, CentreOnK);
    d.Line(RearOnK, D);
    d.Line(RearPlan, RearPole);
    d.Line(FrontOnK, D);
    d.Line(FrontPlan, FrontPole);
    d.Line(O, O1);
    Dots(ThinPen(White), ColorBrush(White), {MarkPlaceOf(RearPlan), MarkPlaceOf(FrontPlan), d.At(O1)}, 2);
    WhiteRectPx(MovedBy(d.At(O1), 7, 0).x, MovedBy(d.At(O1), 7, 0).y, MovedBy(d.At(O1), 24, 16).x,
                MovedBy(d.At(O1), 24, 16).y);
    Line(ThinPen(Red), MovedBy(d.At(O), -1, 0), MovedBy(d.At(O1), -1, 0));
    d.Line(ThinPen(DarkBlue), P, K);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {MarkPlaceOf(RearPole), MarkPlaceOf(FrontPole), d.At(O)}, 2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {D}, 3);
    Select(ThinPen(DarkBlue));
    d.Ellipse(O, CentreRadius, CentreRadius);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {RearOnK, FrontOnK, CentreOnK}, 2);
}

void TrueRadiusArc() {
    WhiteRectPx(MovedBy(d.At(K), 10, -50).x, MovedBy(d.At(K), 10, -50).y, MovedBy(d.At(K), 25, -35).x,
                MovedBy(d.At(K), 25, -35).y);
    Select(ThickPen(Red));
    Line(d.At(TrueCentre), MovedBy(d.At(TrueEnd), -1, 0));
    const Pt trueCentre = d.At(TrueCentre);
    DrawArc(CurveBox::AboutDevice(trueCentre, d.Length(R), d.Length(R)), d.At(K), d.At(TrueEnd));
    Select(ThinPen(Black));
    RadiusTick();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {K}, 2);
    TrueRLabel();
}

void HalfSectionsToD() {
    Select(ThinPen(White));
    EqualLengthTicks();
    RadiusTick();
    d.Line(ThinPen(DarkBlue), OnKBackHalf, D);
    d.Line(OnKFrontHalf, D);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {d.At(OnKBackHalf), d.At(OnKFrontHalf), MarkPlaceOf(PlanBackHalf), MarkPlaceOf(PlanFrontHalf)}, 2);
}

void HalfSectionCentres() {
    d.Line(ThinPen(DarkBlue), PlanBackHalf, CentreBackHalf);
    d.Line(PlanFrontHalf, CentreFrontHalf);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {MarkPlaceOf(PlanBackHalf), MarkPlaceOf(PlanFrontHalf)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {MarkPlaceOf(CentreBackHalf), MarkPlaceOf(CentreFrontHalf)}, 1.8);
}

void HalfSectionHeight() {
    TrueVertical(0.5);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {TrueTop(0.5)}, 2);
}

void HalfSectionRadii() {
    d.Line(ThickPen(DarkGreen), CentreBackHalf, OverBackHalf);
    d.Line(CentreFrontHalf, OverFrontHalf);
    Select(ThinPen(DarkBlue));
    Line(TrueFoot(0.5), d.At(CarrierHalf));
    d.Line(CarrierHalf, P);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {MarkPlaceOf(CentreBackHalf), MarkPlaceOf(CentreFrontHalf)}, 1.8);
}

void HalfSectionCircles() {
    Select(ThickPen(DarkGreen));
    SectionCircles({CentreBackHalf, CentreFrontHalf});
}

void SphereRedrawnWithHalfSections() {
    WhiteToBottomRight(400, 260);
    SphereHK();
    TrueSizeGroup();
    RedrawSphere({CentreBackHalf, CentreFrontHalf}, 1.8, 1.5);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {CentreBackHalf, CentreFrontHalf}, 1.8);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {d.At(CentreOnK), d.At(OnKBackHalf), d.At(OnKFrontHalf), d.At(RearOnK), d.At(FrontOnK), TrueTop(0.5)}, 2);
    SphereLabels();
    TrueRLabel();
}

void ThreeQuarterSectionsToD() {
    TrueVertical(0.75);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {TrueTop(0.75)}, 2);
    d.Line(ThinPen(DarkBlue), OnKFrontThreeQuarters, D);
    d.Line(OnKBackThreeQuarters, D);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {OnKFrontThreeQuarters, OnKBackThreeQuarters, PlanFrontThreeQuarters, PlanBackThreeQuarters}, 2);
}

void ThreeQuarterSectionCentres() {
    d.Line(ThinPen(DarkBlue), PlanFrontThreeQuarters, CentreFrontThreeQuarters);
    d.Line(PlanBackThreeQuarters, CentreBackThreeQuarters);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {PlanFrontThreeQuarters, PlanBackThreeQuarters, CentreFrontThreeQuarters, CentreBackThreeQuarters}, 2);
}

void ThreeQuarterSectionRadii() {
    d.Line(ThickPen(DarkGreen), CentreFrontThreeQuarters, OverFrontThreeQuarters);
    d.Line(CentreBackThreeQuarters, OverBackThreeQuarters);
    Select(ThinPen(DarkBlue));
    Line(TrueFoot(0.75), d.At(CarrierThreeQuarters));
    d.Line(CarrierThreeQuarters, P);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {CentreFrontThreeQuarters, CentreBackThreeQuarters}, 1.8);
}

void ThreeQuarterSectionCircles() {
    // Circles about their centres' pixels, radius rho scaled, until step 18
    // redraws them as the design circles the others are.
    Select(ThickPen(DarkGreen));
    for (int c : {CentreFrontThreeQuarters, CentreBackThreeQuarters}) EllipseOutline(d.XOfYOf(c, c), d.Length(Rho[c]));
}

void SphereRedrawnWithThreeQuarterSections() {
    WhiteToBottomRight(350, 260);
    SphereHK();
    TrueSizeGroup();
    RedrawSphere({CentreBackHalf, CentreFrontHalf, CentreFrontThreeQuarters, CentreBackThreeQuarters}, 1.8, 1.8);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {CentreBackHalf, CentreFrontHalf, CentreFrontThreeQuarters, CentreBackThreeQuarters}, 1.8);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {d.At(CentreOnK), d.At(OnKBackHalf), d.At(OnKFrontHalf), d.At(OnKFrontThreeQuarters),
          d.At(OnKBackThreeQuarters), d.At(RearOnK), d.At(FrontOnK), TrueTop(0.5), TrueTop(0.75)},
         2);
    SphereLabels();
    TrueRLabel();
}

void QuarterSectionCentres() {
    TrueVertical(0.25);
    Select(ThinPen(DarkBlue));
    d.Line(OnKFrontQuarter, D);
    d.Line(OnKBackQuarter, D);
    d.Line(PlanFrontQuarter, CentreFrontQuarter);
    d.Line(PlanBackQuarter, CentreBackQuarter);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(OnKFrontQuarter), d.At(OnKBackQuarter), TrueTop(0.25)}, 2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {CentreFrontQuarter, CentreBackQuarter}, 1.8);
}

void QuarterSectionRadii() {
    Select(ThinPen(DarkBlue));
    Line(XOfYOf(TrueTop(0.25), d.At(CarrierQuarter)), d.At(CarrierQuarter));
    d.Line(CarrierQuarter, P);
    d.Line(ThickPen(DarkGreen), CentreFrontQuarter, OverFrontQuarter);
    d.Line(CentreBackQuarter, OverBackQuarter);
}

void QuarterSectionCircles() {
    Line(XOfYOf(TrueTop(0.25), d.At(CarrierQuarter)), d.At(CarrierQuarter));
    SectionCircles({CentreFrontQuarter, CentreBackQuarter});
}

void SphereSections() {
    WhiteToBottomRight(350, 260);
    SphereHK();
    d.Line(ThickPen(DarkBlue), K, TrueCentre);
    RedrawSphere({CentreBackHalf, CentreFrontHalf, CentreFrontThreeQuarters, CentreBackThreeQuarters,
                  CentreFrontQuarter, CentreBackQuarter},
                 2, 1.5);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {CentreBackHalf, CentreFrontHalf, CentreFrontThreeQuarters, CentreBackThreeQuarters, CentreFrontQuarter,
            CentreBackQuarter},
           1.5);
    SphereLabels();
    d.Labels(16, Times, Italic, {{TrueCentre, 8, 30, "R"}});
}

void SphereOutlineEllipse() {
    const double axis = d.Slope(P, O);
    const Crossings frontQuarterOnAxis = PointsAlong({X[CentreFrontThreeQuarters], Y[CentreFrontThreeQuarters]}, axis,
                                                     Rho[CentreFrontThreeQuarters]);
    const Pt majorEnd1 = frontQuarterOnAxis.b;
    const Crossings backQuarterOnAxis = PointsAlong({X[CentreBackQuarter], Y[CentreBackQuarter]}, axis,
                                                    Rho[CentreBackQuarter]);
    const Pt majorEnd2 = backQuarterOnAxis.a;
    const Pt outlineCentre = {(majorEnd1.x + majorEnd2.x) / 2, (majorEnd1.y + majorEnd2.y) / 2};
    const double a = std::hypot(majorEnd1.x - outlineCentre.x, majorEnd1.y - outlineCentre.y);
    const Crossings minorCrossings = IntersectLineCircle({X[CentreFrontQuarter], Y[CentreFrontQuarter]},
                                                         Rho[CentreFrontQuarter], outlineCentre, -1 / axis);
    const double b = std::hypot(minorCrossings.a.x - outlineCentre.x, minorCrossings.a.y - outlineCentre.y);
    SphereOutline = EllipsePoints(outlineCentre.x, outlineCentre.y, a, b, axis, 700);
    Select(ThickPen(DarkBlue));
    DrawPointPathScaled(SphereOutline);
}

// ------------------------------------------------------ the paraboloid
// The two views (entries 0-17 and the lengths below) at the scale s, and
// the picture (entries 50-63).
constexpr int GroundLeft = 0, GroundRight = 1, Vertex = 2, PlanCentre = 3, S1 = 4, S2 = 5, PlanTangent1 = 6,
              PlanTangent2 = 7, TracePoint4 = 8, TracePoint3 = 9, ContourTouch = 10, ContourOnTrace = 11,
              SectionLeft = 12, SectionRight = 13, SectionTangent1 = 14, SectionTangent2 = 15, SectionTraceNear = 16,
              SectionTraceFar = 17;
// A horizontal section's points on the picture plane's trace in the front
// view: the ray to its centre, to its ends and their middle.
constexpr int SectionCentreOnTrace = 18, SectionLeftOnTrace = 19, SectionRightOnTrace = 20, SectionMiddleOnTrace = 21;
constexpr int KStart = 50, HRight = 51, PictureP = 52, PictureD = 53, PictureDBar = 54, Corner1 = 55, Corner2 = 56,
              FarLeft = 57, FarRight = 58, Side3 = 59, Side4 = 60, BaseCentre = 61, SquareCentre = 62, Apex = 63;

struct Views {
    double L, H;   // the base's radius and the segment's height
    double trace;  // the x of the picture plane's trace
};
Views V = {};
struct Picture {
    double a, b;           // the base ellipse's semi-axes
    double contourHeight;  // the contour parabola's height
};
Picture Pic = {};

void ComputeViews(double s) {
    const bool enlarged = s > 2;
    const double x0 = enlarged ? 30 : 0;
    V.L = 55 * s;
    V.H = 140 * s;
    d.Set(GroundLeft, x0, 330);
    d.Set(GroundRight, x0 + (enlarged ? 240 : 230) * s, Y[GroundLeft]);
    d.Set(Vertex, x0 + 70 * s, Y[GroundLeft] - V.H);
    d.Set(PlanCentre, X[Vertex], Y[GroundLeft] + V.L + 50);
    d.Set(S1, X[GroundRight] - (enlarged ? 10 : 0), Y[PlanCentre]);
    d.Set(S2, X[S1], Y[GroundLeft] - 40 * s);
    V.trace = X[PlanCentre] + V.L - (enlarged ? 0 : 1);
    const Crossings planTangents = TangentPointsFromPoint({X[PlanCentre], Y[PlanCentre]}, V.L, {X[S1], Y[S1]});
    d.Set(PlanTangent1, planTangents.a);
    if (!enlarged) Y[PlanTangent1] += 1;
    d.Set(PlanTangent2, planTangents.a.x, 2 * Y[PlanCentre] - Y[PlanTangent1]);
    PointAtX(d, TracePoint4, S1, d.Slope(S1, PlanTangent1), V.trace);
    d.Set(TracePoint3, V.trace, 2 * Y[PlanCentre] - Y[TracePoint4]);
    const Crossings contourTangent = ParabolaTangentsFromPoint(X[Vertex], Y[Vertex], V.L, V.H, X[S2], Y[S2]);
    d.Set(ContourTouch, contourTangent.a);
    d.Set(ContourOnTrace, contourTangent.b);
    PointAtX(d, ContourOnTrace, S2, d.Slope(S2, ContourTouch), V.trace);
}

void ComputePicture() {
    d.Set(KStart, 400, 510);
    d.Set(HRight, 790, Y[KStart] - (Y[GroundLeft] - Y[S2]));
    d.Set(PictureP, (400 + 790) / 2.0, Y[HRight]);
    const double dist = (X[S1] - X[PlanCentre]) - V.L;
    d.Set(PictureD, X[PictureP] - dist, Y[HRight]);
    d.Set(PictureDBar, X[PictureP] + dist, Y[HRight]);
    d.Set(Corner1, X[PictureP] - V.L, 510);
    d.Set(Corner2, X[PictureP] + V.L, 510);
    d.Meet(FarLeft, PictureP, d.Slope(PictureP, Corner1), PictureD, d.Slope(PictureD, Corner2));
    d.Meet(FarRight, PictureP, d.Slope(PictureP, Corner2), PictureDBar, d.Slope(PictureDBar, Corner1));
    d.Meet(SquareCentre, PictureD, d.Slope(PictureD, Corner2), PictureDBar, d.Slope(PictureDBar, Corner1));
    const double w = std::fabs(Y[TracePoint4] - Y[S1]);
    d.Set(Side3, X[PictureP] - w, Y[KStart]);
    d.Set(Side4, X[PictureP] + w, Y[KStart]);
    d.Set(BaseCentre, X[PictureP] + 1, (Y[KStart] + Y[FarRight]) / 2 + 0.25);
    Pic.a = X[PictureP] - X[Side3];
    Pic.b = (Y[KStart] - Y[FarRight]) / 2;
    const double hA = Y[GroundLeft] - Y[ContourOnTrace];
    d.Set(Apex, X[SquareCentre], Y[SquareCentre] - hA);
    Pic.contourHeight = Y[BaseCentre] - Y[Apex];
}

void ComputeParaboloid(double s) {
    ComputeViews(s);
    ComputePicture();
}

// A horizontal section at the front-view height sectionY (the views at s 1.25,
// the picture kept as it is): its circle in plan, its trace points on the
// picture plane and the centre, the centre on the axis and the semi-axes of
// its ellipse in the picture, twice enlarged.
struct SectionData {
    double rho, onAxisY, centreY, a, b;  // onAxisY: the section's level on the axis
};
SectionData Cut = {};

void ComputeSection(double sectionY, double e1, double e2) {
    Cut.rho = V.L * ClampedRoot((sectionY - Y[Vertex]) / V.H);
    d.Set(SectionLeft, X[Vertex] - Cut.rho, sectionY);
    d.Set(SectionRight, X[Vertex] + Cut.rho, sectionY);
    const Crossings sectionTangents = TangentPointsFromPoint({X[PlanCentre], Y[PlanCentre]}, Cut.rho, {X[S1], Y[S1]});
    d.Set(SectionTangent1, sectionTangents.a);
    d.Set(SectionTangent2, sectionTangents.b);
    PointAtX(d, SectionTraceNear, S1, d.Slope(S1, SectionTangent1), X[PlanCentre] + V.L - 1);
    d.Set(SectionTraceFar, X[SectionTraceNear], 2 * Y[PlanCentre] - Y[SectionTraceNear]);
    const Pt s2 = d.Stored(S2);
    const double traceX = X[SectionTraceNear];
    const double centreRayY = PointAtX(s2, Slope(s2, {X[Vertex], sectionY}), traceX).y;
    const double leftRayY = PointAtX(s2, d.Slope(S2, SectionLeft), traceX).y;
    const double rightRayY = PointAtX(s2, d.Slope(S2, SectionRight), traceX).y;
    d.Set(SectionCentreOnTrace, traceX, centreRayY);
    d.Set(SectionLeftOnTrace, traceX, leftRayY);
    d.Set(SectionRightOnTrace, traceX, rightRayY);
    d.Set(SectionMiddleOnTrace, traceX, (leftRayY + rightRayY) / 2);
    Cut.onAxisY = Y[SquareCentre] - 2 * (Y[GroundLeft] - centreRayY) + e1;
    Cut.centreY = Y[SquareCentre] - 2 * (Y[GroundLeft] - Y[SectionMiddleOnTrace]) + e1;
    Cut.a = (Y[SectionTraceFar] - Y[SectionTraceNear]) - e2;
    Cut.b = leftRayY - rightRayY;
}

// A point of the picture plane's trace.
Pt PictureTraceAt(double y) { return scaled.At(Pt{V.trace, y}); }

// The two branches of a parabola of 802 points (design units), each from
// the vertex on.
void Branches(const std::vector<POINT>& parabola) {
    DrawPointPathScaled(parabola.data(), 401);
    DrawPointPathScaled(parabola.data() + 401, 401);
}
void ContourParabola(Pen pen) {
    const std::vector<POINT> contour = ParabolaPoints(X[Apex], Y[Apex], Pic.a, Pic.contourHeight, 400);
    Select(pen);
    Branches(contour);
}
// Half (1 the upper, 2 the lower) or the whole (0) of an ellipse of design
// semi-axes about a design point.
void EllipseAbout(double x, double y, double a, double b, int which) { scaled.EllipseArc({x, y}, a, b, 0, 0, which); }
void BaseEllipseHalf(int which) { EllipseAbout(X[BaseCentre], Y[BaseCentre], Pic.a, Pic.b, which); }
// The italic labels of the stage (17 high unless given).
// Where the plan's principal ray meets the picture plane's trace.
Pt PicturePrincipalRayTick() { return PictureTraceAt(Y[S1]); }

void ParaboloidGiven() {
    ComputeParaboloid(1.25);
    const std::vector<POINT> meridian = ParabolaPoints(X[Vertex], Y[Vertex], V.L, V.H, 400);
    ClearScreen();
    Select(ThinPen(Black));
    Line(d.At(GroundLeft), MovedBy(d.At(GroundRight), 20, 0));
    d.Line(Pt{V.trace, Y[Vertex] + 15}, Pt{V.trace + 25, Y[Vertex] + 15});
    Select(DashDotPen(Black));
    Line(MovedBy(d.At(Vertex), 0, -10), scaled.At(Pt{X[Vertex], Y[PlanCentre] + V.L + 10}));
    d.Line(Pt{X[PlanCentre] - V.L - 10, Y[PlanCentre]}, Pt{X[PlanCentre] + V.L + 10, Y[PlanCentre]});
    d.Line(ThinPen(DarkGreen), S1, S2);
    Select(ThickPen(DarkBlue));
    d.Ellipse(PlanCentre, V.L, V.L);
    Branches(meridian);
    d.Line(Pt{X[Vertex] - V.L, Y[GroundLeft]}, Pt{X[Vertex] + V.L, Y[GroundLeft]});
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {S1, S2}, 3);
    Select(ThinPen(DarkBlue));
    Line(PictureTraceAt(Y[PlanCentre] + 100), PictureTraceAt(Y[PlanCentre] - 90));
    Line(PictureTraceAt(Y[GroundLeft]), PictureTraceAt(Y[Vertex] - 20));
    SelectTextColour(BlackText);
    Labels(17, Italic,
           {LabelNear(d.At(S1), -4, 5, "S"), LabelNear(d.At(S2), 8, -7, "S"),
            LabelNear(PictureTraceAt(Y[PlanCentre]), 8, 85, "k")});
    Labels(18, Symbol, Regular, {LabelNear(PictureTraceAt(Y[Vertex]), 8, -5, "P")});
    d.Labels(13, Times, Regular, {{S1, 5, 12, "1"}, {S2, 17, 0, "2"}});
    Labels(12, Regular, {LabelNear(PictureTraceAt(Y[Vertex]), 21, -5, "0")});
    Text15_24Page4();
}

// The principal ray from S1 or S2 to the picture plane's trace.
void PrincipalRay(int s) { d.Line(d.Stored(s), Pt{X[PlanCentre] + V.L - 1, Y[s]}); }

void PrincipalRays() {
    Select(ThinPen(DarkBlue));
    const double xP = X[PlanCentre] + V.L;
    PrincipalRay(S1);
    PrincipalRay(S2);
    scaled.Dots({Pt{xP, Y[S1]}, Pt{xP, Y[S2]}}, 2.5);
    scaled.Labels(17, Times, Italic, {{Pt{xP, Y[S1]}, 6, 5, "P"}, {Pt{xP, Y[S2]}, 6, 5, "P"}});
    scaled.Labels(12, Times, Regular, {{Pt{xP, Y[S1]}, 15, 13, "1"}, {Pt{xP, Y[S2]}, 15, 13, "2"}});
    Text15_24Page5();
}

void HorizonAndDistancePoints() {
    Select(ThinPen(Black));
    d.Line(d.Stored(KStart), Pt{790, Y[KStart]});
    d.Line(Pt{400, Y[HRight]}, d.Stored(HRight));
    LabelBar(d.At(PictureDBar), 4, 15, -19);
    Select(ThickPen(Black));
    Tick(d.At(PictureDBar), -52, -5, -48, 5);
    Tick(d.At(PictureD), 48, -5, 52, 5);
    Tick(PicturePrincipalRayTick(), 58, -5, 62, 5);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PictureP, PictureD, PictureDBar}, 3);
    Labels(17, Italic,
           {LabelNear(scaled.At(Pt{775, Y[HRight]}), 0, -15, "h"), LabelNear(scaled.At(Pt{775, Y[KStart]}), 0, 4, "k"),
            LabelNear(d.At(PictureP), 4, -18, "P"), LabelNear(d.At(PictureD), -6, -19, "D"),
            LabelNear(d.At(PictureDBar), 3, -19, "D")});
}

void SquareInPlan() {
    Select(ThinPen(DarkBlue));
    const double y3 = Y[PlanCentre], x3 = X[PlanCentre], l = V.L;
    Path(
        {PictureTraceAt(y3 + l), scaled.At(Pt{x3 - l, y3 + l}), scaled.At(Pt{x3 - l, y3 - l}), PictureTraceAt(y3 - l)});
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {d.At(Corner1), d.At(Corner2), PictureTraceAt(y3 + l), PictureTraceAt(y3 - l)}, 2.5);
    Labels(15, Regular,
           {LabelNear(PictureTraceAt(y3 + l), -10, 3, "1"), LabelNear(PictureTraceAt(y3 - l), -10, -17, "2"),
            LabelNear(d.XOfYOf(Corner1, KStart), -3, 4, "1"), LabelNear(d.XOfYOf(Corner2, KStart), -3, 4, "2")});
}

void SquareSidesToP() {
    d.Line(ThinPen(DarkBlue), Corner1, PictureP);
    d.Line(Corner2, PictureP);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Corner1, Corner2}, 2.5);
}

void SquareDiagonalsToD() {
    d.Line(ThinPen(DarkBlue), Corner1, PictureDBar);
    d.Line(Corner2, PictureD);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Corner1, Corner2}, 2.5);
}

void SquareBackSide() { Line(ThinPen(DarkBlue), d.At(FarLeft), d.XOfYOf(FarRight, FarLeft)); }

void TangentsFromS1() {
    d.Line(ThinPen(DarkBlue), PlanTangent1, S1);
    d.Line(PlanTangent2, S1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {TracePoint4, TracePoint3}, 2.5);
    d.Labels(15, Times, Regular, {{TracePoint4, 5, -14, "4"}, {TracePoint3, 4, 1, "3"}});
}

void Verticals() {
    for (int i : {Side3, Side4}) Line(d.At(i), d.XOfYOf(i, HRight));
}

void TangentPointsInPicture() {
    Select(ThinPen(DarkBlue));
    Verticals();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Side3, Side4}, 2.5);
    d.Labels(15, Times, Regular, {{Side3, -4, 4, "3"}, {Side4, -4, 4, "4"}});
}

void BaseEllipse() {
    Select(ThinPen(Red));
    EllipseAbout(X[PictureP] + 0.5, Y[BaseCentre], Pic.a, Pic.b, 0);
    Dots(ThinPen(Red), ColorBrush(Red),
         {d.XOfYOf(Side4, BaseCentre), scaled.At(Pt{X[Side3] + 0.5, Y[BaseCentre]}), d.XOfYOf(PictureP, FarLeft),
          d.XOfYOf(PictureP, KStart), d.XOfYOf(PictureP, BaseCentre)},
         1.6);
}

void ContourTangentFromS2() {
    d.Line(ThinPen(DarkBlue), ContourTouch, S2);
    d.Dots(ThinPen(Red), ColorBrush(Red), {ContourTouch}, 2);
    Text15_24Page6();
}

Pt Contour11Foot() { return d.XOfYOf(ContourOnTrace, GroundLeft); }

void ContourOnPicturePlane() {
    d.Dots(ThinPen(Red), ColorBrush(Red), {ContourOnTrace}, 2);
    Line(ThickPen(Red), d.At(ContourOnTrace), Contour11Foot());
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PictureTraceAt(Y[S2])}, 3);
    d.Labels(17, Times, Italic, {{ContourOnTrace, 6, -16, "A"}});
    d.Labels(12, Times, Regular, {{ContourOnTrace, 17, -9, "2"}});
}

void ApexHeight() {
    d.Line(ThickPen(Red), SquareCentre, Apex);
    d.Labels(17, Times, Italic, {{Apex, -2, -18, "A"}});
}

void ContourInPicture() {
    d.Line(ThickPen(White), SquareCentre, Apex);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PictureP}, 3);
    d.Line(DashDotPen(Black), SquareCentre, Apex);
    ContourParabola(ThickPen(Red));
}

void ParaboloidEnlarged() {
    Line(ThickPen(White), d.At(ContourOnTrace), Contour11Foot());
    Tick(PicturePrincipalRayTick(), 58, -5, 62, 5);
    Line(ThinPen(DarkBlue), d.At(ContourOnTrace), Contour11Foot());
    // The erased tick crossed the principal ray of the plan: the ray again,
    // so that it keeps no notch.
    PrincipalRay(S1);
    d.Dots(ThinPen(Red), ColorBrush(Red), {ContourOnTrace}, 2);
    ComputeParaboloid(2.5);
    WhiteToBottomRight(400, 300);
    Select(ThinPen(Black));
    Line(scaled.At(Pt{X[PictureD] + 20, Y[KStart]}), {static_cast<double>(ScreenWidth), d.At(KStart).y});
    Line(scaled.At(Pt{X[PictureD] - 7, Y[HRight]}), {static_cast<double>(ScreenWidth), d.At(HRight).y});
    Select(DashedPen(Blue));
    BaseEllipseHalf(1);
    d.Line(DashDotPen(Black), SquareCentre, Apex);
    Dots(ThinPen(Red), ColorBrush(Red), {d.XOfYOf(PictureP, Apex), d.XOfYOf(PictureP, BaseCentre)}, 2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PictureP, PictureD}, 2);
    Select(ThinPen(DarkBlue));
    Verticals();
    d.Line(Corner1, PictureP);
    d.Line(Corner2, PictureP);
    d.Line(Corner2, PictureD);
    d.Line(FarLeft, FarRight);
    BaseEllipseHalf(2);
    ContourParabola(ThinPen(DarkBlue));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Corner1, Corner2, Side3, Side4}, 2);
    Labels(17, Italic,
           {LabelNear(d.At(PictureP), 5, -18, "P"), LabelNear(d.At(PictureD), -2, -19, "D"),
            LabelNear(d.XOfYOf(PictureP, Apex), -3, -20, "A"), LabelNear(scaled.At(Pt{780, Y[KStart]}), 0, 4, "k"),
            LabelNear(scaled.At(Pt{780, Y[HRight]}), 0, -18, "h"), LabelNear(scaled.At(Pt{700, Y[Apex]}), 0, 20, "M")});
    d.Labels(15, Times, Regular,
             {{Corner1, -3, 4, "1"}, {Corner2, -3, 4, "2"}, {Side3, -4, 4, "3"}, {Side4, -4, 4, "4"}});
    scaled.Labels(17, Times, Regular, {{Pt{715, Y[Apex]}, 0, 20, "(2 : 1)"}});
}

void ParaboloidOutline() {
    Select(ThickPen(DarkBlue));
    BaseEllipseHalf(2);
    ContourParabola(ThickPen(DarkBlue));
    Dots(ThinPen(Red), ColorBrush(Red), {d.XOfYOf(PictureP, Apex)}, 2);
}

// The section of the step: its height in the front view and its two
// corrections.
struct SectionStep {
    double ground, vertex;  // sectionY = ground * y0 + vertex * y2
    double e1, e2;
};
constexpr SectionStep FirstCut = {0.4, 0.6, 2, 1}, SecondCut = {0.6, 0.4, 2, 2}, ThirdCut = {0.2, 0.8, 1, 1},
                      FourthCut = {0.85, 0.15, 0, 0};
void Recompute(const SectionStep& s) {
    ComputeViews(1.25);
    ComputeSection(s.ground * Y[GroundLeft] + s.vertex * Y[Vertex], s.e1, s.e2);
}

void SectionGiven() {
    Recompute(FirstCut);
    WhiteToRightEdge(400, 0, 170);
    Select(ThickPen(DarkBlue));
    scaled.Line(SectionLeft, SectionRight);
    EllipseOutline(scaled.At(PlanCentre), d.Length(Cut.rho), d.Length(Cut.rho));
    scaled.Dots(ThinPen(Red), ColorBrush(Red), {Pt{X[Vertex], Y[SectionLeft]}}, 2);
    Text15_24Page7();
}

void SectionWidthInPlan() {
    Select(ThinPen(Red));
    scaled.Line(S1, SectionTangent1);
    scaled.Line(S1, SectionTangent2);
    Dots(ThinPen(Red), ColorBrush(Red), {scaled.At(SectionTraceNear), scaled.At(SectionTraceFar)}, 2);
    const double x = X[SectionTraceNear], y = Y[SectionTraceNear];
    Select(ThinPen(Black));
    d.Path({Pt{x, y + 8}, Pt{x + 50, y - 12}, Pt{x + 70, y - 12}});
    scaled.Labels(18, Times, Italic, {{Pt{x, y}, 56, -30, "a"}});
}

void SectionDepthInFront() {
    Select(ThinPen(Red));
    scaled.Line(S2, SectionLeft);
    scaled.Line(S2, SectionRight);
    Line(scaled.At(S2), scaled.At(Pt{X[Vertex], Y[SectionLeft]}));
    Dots(ThinPen(Red), ColorBrush(Red), {scaled.At(SectionLeftOnTrace), scaled.At(SectionRightOnTrace)}, 2);
    const double x = X[SectionTraceNear], y = Y[SectionLeftOnTrace];
    Select(ThinPen(Black));
    d.Path({Pt{x, y - 11}, Pt{x + 55, y - 30}, Pt{x + 80, y - 30}});
    Labels(18, Italic, {LabelNear(scaled.At(SectionLeftOnTrace), 60, -48, "2b")});
}

void SectionEllipse() {
    scaled.Dots(ThinPen(Red), ColorBrush(Red), {Pt{X[PictureP], Cut.centreY}}, 2);
    Select(ThickPen(DarkBlue));
    EllipseAbout(X[PictureP], Cut.centreY, Cut.a, Cut.b, 1);
    Select(DashedPen(Blue));
    EllipseAbout(X[PictureP], Cut.centreY, Cut.a, Cut.b, 2);
    d.Line(Pt{X[PictureP], Cut.onAxisY}, Pt{X[PictureP] + 5, Cut.onAxisY});
}

void SectionOnHorizon() {
    d.Line(ThickPen(DarkBlue), Pt{X[PictureP] - 85, Y[HRight]}, Pt{X[PictureP] + 85, Y[HRight]});
}

void SecondSection() {
    Recompute(SecondCut);
    SectionEllipse();
}

void ThirdSection() {
    Recompute(ThirdCut);
    SectionEllipse();
}

void FourthSection() {
    Recompute(FourthCut);
    const double y = Cut.onAxisY + 21, b = std::fabs(Cut.b);
    scaled.Dots(ThinPen(Red), ColorBrush(Red), {Pt{X[PictureP], y}}, 2);
    Select(ThickPen(DarkBlue));
    EllipseAbout(X[PictureP] - 1, y, Cut.a, b, 2);
    Select(DashedPen(Blue));
    EllipseAbout(X[PictureP] - 1, y, Cut.a, b, 1);
    d.Line(Pt{X[PictureP], Cut.onAxisY}, Pt{X[PictureP] + 5, Cut.onAxisY});
}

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
    ContourTangentFromS2, ContourOnPicturePlane, ApexHeight, ContourInPicture, ParaboloidEnlarged,
    ParaboloidOutline,
    // Its horizontal sections.
    SectionGiven, SectionWidthInPlan, SectionDepthInFront, SectionEllipse, SectionOnHorizon,
    SecondSection, ThirdSection, FourthSection,
};
// clang-format on

}  // namespace

const Drawing& sphere15_24::Points() { return d; }

void Illustration15_24() { RunStep(Steps); }
