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

const Drawing d(DesignUnits);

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
    d.Set(P, tx[KLeft] + 180, ty[KLeft]);
    d.Set(D, tx[KLeft] + 400, ty[KLeft]);
    d.Set(O, 560, 370);
    d.Set(O1, tx[O], ty[O] + CentreRadius);
    const double plan = d.Slope(P, O1);
    MeetLevel(K, P, plan, ty[KRight]);
    PointAtX(d, TrueCentre, P, d.Slope(P, O), tx[K]);
    MeetLevel(CentreOnK, D, d.Slope(D, O1), ty[KRight]);
    tx[CentreOnK] -= 1;
    R = ty[K] - ty[TrueCentre];
    d.Set(RearOnK, tx[CentreOnK] - R, ty[KRight]);
    d.Set(FrontOnK, tx[CentreOnK] + R, ty[KRight]);
    d.Meet(RearPlan, P, plan, D, d.Slope(D, RearOnK));
    PointAtX(d, RearPole, P, d.Slope(P, O), tx[RearPlan]);
    ty[RearPole] += 1;
    d.Meet(FrontPlan, P, plan, D, d.Slope(D, FrontOnK));
    PointAtX(d, FrontPole, P, d.Slope(P, O), tx[FrontPlan]);
    ty[FrontPole] += 1;
    d.Set(TrueEnd, tx[TrueCentre] + R, ty[TrueCentre]);
    for (const Section& s : Sections) {
        d.Set(s.onK, tx[CentreOnK] + s.f * R, ty[KRight]);
        d.Meet(s.plan, D, d.Slope(D, s.onK), P, plan);
        PointAtX(d, s.centre, P, d.Slope(P, O), tx[s.plan]);
        d.Set(s.carrier, tx[TrueCentre], ty[TrueCentre] + TrueRadius(s.f));
        PointAtX(d, s.over, P, d.Slope(P, s.carrier), tx[s.plan]);
        Rho[s.centre] = ty[s.over] - ty[s.centre];
    }
    CopyTableToDevice(0, 99);
}

// The lower end of the vertical carrying the true radius of the sections
// at f R (f R right of TrueCentre), and its upper end on the horizontal
// radius from TrueCentre to TrueEnd.
Pt TrueTop(double f) { return Dev(tx[TrueCentre] + f * R, ty[TrueCentre]); }
Pt TrueFoot(double f) { return Dev(tx[TrueCentre] + f * R, ty[TrueCentre] + TrueRadius(f)); }

// ------------------------------------------------------------ drawing
// Marks: given points blue (ThinPen(DarkBlue) on ColorBrush(DarkBlue)), constructed ones
// open (on ColorBrush(White)), found ones red, erasing ones white.
// A circle of design radius about a device point, outline only.
void SectionCircles(std::initializer_list<int> centres) {
    for (int c : centres) EllipseOutline(DevicePt(c), Sx(Rho[c]), Sy(Rho[c]));
}
Pt MarkPlaceOf(int i) { return DevicePt(i, 1, 0); }  // a mark one unit right of its point

void SphereHK() {
    Select(ThickPen(Black));
    Line(DevicePt(KLeft, 100, 0), DeviceXY(KRight, KLeft));
    Line(DeviceXY(KLeft, KRight), DevicePt(KRight));
}
void SphereLabels() {
    Labels(16, Italic,
           {LabelNear(DevicePt(P), -4, -20, "P"), LabelNear(DevicePt(D), -4, -20, "D"),
            LabelNear(DeviceXY(KRight, KLeft), -15, 3, "h"), LabelNear(DevicePt(KRight), -15, -18, "k")});
}
// The true radius turned about TrueCentre onto the horizontal: the
// diameter on k, K to TrueCentre, TrueCentre to the end given and the lower
// right quarter of the circle about TrueCentre.
void TrueSizeGroup() {
    Select(ThickPen(Red));
    Line(DevicePt(RearOnK), DevicePt(FrontOnK));
    Line(DevicePt(K), DevicePt(TrueCentre));
    Line(DevicePt(TrueCentre), DevicePt(TrueEnd));
    const Pt trueCentre = DevicePt(TrueCentre);
    DrawArc(CurveBox::AboutDevice(trueCentre, Sx(R), Sy(R)), DevicePt(K), DevicePt(TrueEnd));
}
void TrueRLabel() { Labels(16, Italic, {LabelNear(DevicePt(TrueEnd), -5, 40, "R")}); }
// The equal-length ticks of steps 3 and 7, in the pen in force.
void EqualLengthTicks() {
    Tick(DevicePt(RearOnK), 38, -5, 42, 5);
    Tick(DevicePt(FrontOnK), -42, -5, -38, 5);
    Tick(DeviceXY(TrueCentre, KRight), -5, -58, 5, -52);
}
void RadiusTick() { Tick(DevicePt(TrueCentre), 38, -5, 42, 5); }
// The vertical carrying the true radius of the sections at f R.
void TrueVertical(double f) { Line(ThickPen(DarkGreen), TrueTop(f), TrueFoot(f)); }
// The picture of the sphere redrawn after a region clear, over h, k and the
// true radius: the marks of P, D, O and the poles, the lines from P and the
// circles drawn so far.
void RedrawSphere(std::initializer_list<int> centres, double centreDot, double poleDot) {
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(P), DevicePt(D)}, 3);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(O)}, centreDot);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(RearPole), DevicePt(FrontPole)}, poleDot);
    Select(ThinPen(DarkBlue));
    Line(DevicePt(P), DevicePt(K));
    Line(DevicePt(P), DevicePt(TrueCentre));
    EllipseOutline(DevicePt(O), Sx(CentreRadius), Sy(CentreRadius));
    SectionCircles(centres);
}

void SphereGiven() {
    SetCaption("    15.24    Перспектива  поверхностей  второго  порядка");
    ComputeSphere();
    SphereHK();
    Line(ThinPen(Red), DevicePt(O, -1, 0), DevicePt(O1, -1, 0));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(P), DevicePt(D)}, 3);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(O)}, 1.8);
    Select(ThinPen(DarkBlue));
    EllipseOutline(DevicePt(O), Sx(CentreRadius), Sy(CentreRadius));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(O1)}, 2);
    SelectTextColour(BlackText);
    SphereLabels();
    Labels(16, Italic, {LabelNear(DevicePt(O), 2, -18, "O"), LabelNear(DevicePt(O1), 7, -2, "O")});
    Labels(12, Regular, {LabelNear(DevicePt(O1), 17, 6, "1")});
    Text15_24Page1();
}

void TrueRadiusAtK() {
    Line(ThickPen(Red), DevicePt(K), DevicePt(TrueCentre));
    Line(ThinPen(DarkBlue), DevicePt(P), DevicePt(K));
    Line(DevicePt(P), DevicePt(TrueCentre));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(O1), DevicePt(K)}, 2);
    Labels(16, Italic, {LabelNear(DevicePt(K), 10, -50, "R"), LabelNear(DevicePt(K), -3, 4, "K")});
    Text15_24Page2();
}

void CentreBroughtToK() {
    Line(ThinPen(DarkBlue), DevicePt(D), DevicePt(CentreOnK));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(O1), DevicePt(CentreOnK)}, 2);
    Text15_24Page3();
}

void SphereDiameterOnK() {
    Line(ThickPen(Red), DevicePt(RearOnK), DevicePt(FrontOnK));
    Select(ThinPen(Black));
    EqualLengthTicks();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(CentreOnK), DevicePt(RearOnK), DevicePt(FrontOnK)}, 2);
}

void DiameterEndsToD() {
    Line(ThinPen(DarkBlue), DevicePt(RearOnK), DevicePt(D));
    Line(DevicePt(FrontOnK), DevicePt(D));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(RearOnK), DevicePt(FrontOnK), MarkPlaceOf(RearPlan), MarkPlaceOf(FrontPlan)}, 2);
}

void SectionPolesOnAxis() {
    Line(ThinPen(DarkBlue), DevicePt(RearPlan), DevicePt(RearPole));
    Line(DevicePt(FrontPlan), DevicePt(FrontPole));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {MarkPlaceOf(RearPlan), MarkPlaceOf(FrontPlan)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {MarkPlaceOf(RearPole), MarkPlaceOf(FrontPole)}, 2);
}

void AuxiliaryLinesWiped() {
    Select(ThinPen(White));
    Line(DevicePt(D), DevicePt(CentreOnK));
    Line(DevicePt(RearOnK), DevicePt(D));
    Line(DevicePt(RearPlan), DevicePt(RearPole));
    Line(DevicePt(FrontOnK), DevicePt(D));
    Line(DevicePt(FrontPlan), DevicePt(FrontPole));
    Line(DevicePt(O), DevicePt(O1));
    Dots(ThinPen(White), ColorBrush(White), {MarkPlaceOf(RearPlan), MarkPlaceOf(FrontPlan), DevicePt(O1)}, 2);
    WhiteRectPx(DevicePt(O1, 7, 0).x, DevicePt(O1, 7, 0).y, DevicePt(O1, 24, 16).x, DevicePt(O1, 24, 16).y);
    Line(ThinPen(Red), DevicePt(O, -1, 0), DevicePt(O1, -1, 0));
    Line(ThinPen(DarkBlue), DevicePt(P), DevicePt(K));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {MarkPlaceOf(RearPole), MarkPlaceOf(FrontPole), DevicePt(O)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(D)}, 3);
    Select(ThinPen(DarkBlue));
    EllipseOutline(DevicePt(O), Sx(CentreRadius), Sy(CentreRadius));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(RearOnK), DevicePt(FrontOnK), DevicePt(CentreOnK)}, 2);
}

void TrueRadiusArc() {
    WhiteRectPx(DevicePt(K, 10, -50).x, DevicePt(K, 10, -50).y, DevicePt(K, 25, -35).x, DevicePt(K, 25, -35).y);
    Select(ThickPen(Red));
    Line(DevicePt(TrueCentre), DevicePt(TrueEnd, -1, 0));
    const Pt trueCentre = DevicePt(TrueCentre);
    DrawArc(CurveBox::AboutDevice(trueCentre, Sx(R), Sy(R)), DevicePt(K), DevicePt(TrueEnd));
    Select(ThinPen(Black));
    RadiusTick();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(K)}, 2);
    TrueRLabel();
}

void HalfSectionsToD() {
    Select(ThinPen(White));
    EqualLengthTicks();
    RadiusTick();
    Line(ThinPen(DarkBlue), DevicePt(OnKBackHalf), DevicePt(D));
    Line(DevicePt(OnKFrontHalf), DevicePt(D));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(OnKBackHalf), DevicePt(OnKFrontHalf), MarkPlaceOf(PlanBackHalf), MarkPlaceOf(PlanFrontHalf)}, 2);
}

void HalfSectionCentres() {
    Line(ThinPen(DarkBlue), DevicePt(PlanBackHalf), DevicePt(CentreBackHalf));
    Line(DevicePt(PlanFrontHalf), DevicePt(CentreFrontHalf));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {MarkPlaceOf(PlanBackHalf), MarkPlaceOf(PlanFrontHalf)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {MarkPlaceOf(CentreBackHalf), MarkPlaceOf(CentreFrontHalf)}, 1.8);
}

void HalfSectionHeight() {
    TrueVertical(0.5);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {TrueTop(0.5)}, 2);
}

void HalfSectionRadii() {
    Line(ThickPen(DarkGreen), DevicePt(CentreBackHalf), DevicePt(OverBackHalf));
    Line(DevicePt(CentreFrontHalf), DevicePt(OverFrontHalf));
    Select(ThinPen(DarkBlue));
    Line(TrueFoot(0.5), DevicePt(CarrierHalf));
    Line(DevicePt(CarrierHalf), DevicePt(P));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {MarkPlaceOf(CentreBackHalf), MarkPlaceOf(CentreFrontHalf)}, 1.8);
}

void HalfSectionCircles() {
    Select(ThickPen(DarkGreen));
    SectionCircles({CentreBackHalf, CentreFrontHalf});
}

void SphereRedrawnWithHalfSections() {
    WhiteRectPx(Sx(400), Sy(260), ScreenWidth, ScreenHeight);
    SphereHK();
    TrueSizeGroup();
    RedrawSphere({CentreBackHalf, CentreFrontHalf}, 1.8, 1.5);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(CentreBackHalf), DevicePt(CentreFrontHalf)}, 1.8);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(CentreOnK), DevicePt(OnKBackHalf), DevicePt(OnKFrontHalf), DevicePt(RearOnK), DevicePt(FrontOnK),
          TrueTop(0.5)},
         2);
    SphereLabels();
    TrueRLabel();
}

void ThreeQuarterSectionsToD() {
    TrueVertical(0.75);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {TrueTop(0.75)}, 2);
    Line(ThinPen(DarkBlue), DevicePt(OnKFrontThreeQuarters), DevicePt(D));
    Line(DevicePt(OnKBackThreeQuarters), DevicePt(D));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(OnKFrontThreeQuarters), DevicePt(OnKBackThreeQuarters), DevicePt(PlanFrontThreeQuarters),
          DevicePt(PlanBackThreeQuarters)},
         2);
}

void ThreeQuarterSectionCentres() {
    Line(ThinPen(DarkBlue), DevicePt(PlanFrontThreeQuarters), DevicePt(CentreFrontThreeQuarters));
    Line(DevicePt(PlanBackThreeQuarters), DevicePt(CentreBackThreeQuarters));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(PlanFrontThreeQuarters), DevicePt(PlanBackThreeQuarters), DevicePt(CentreFrontThreeQuarters),
          DevicePt(CentreBackThreeQuarters)},
         2);
}

void ThreeQuarterSectionRadii() {
    Line(ThickPen(DarkGreen), DevicePt(CentreFrontThreeQuarters), DevicePt(OverFrontThreeQuarters));
    Line(DevicePt(CentreBackThreeQuarters), DevicePt(OverBackThreeQuarters));
    Select(ThinPen(DarkBlue));
    Line(TrueFoot(0.75), DevicePt(CarrierThreeQuarters));
    Line(DevicePt(CarrierThreeQuarters), DevicePt(P));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(CentreFrontThreeQuarters), DevicePt(CentreBackThreeQuarters)},
         1.8);
}

void ThreeQuarterSectionCircles() {
    // Circles in device pixels, radius rho times ScaleY, until step 18
    // redraws them as the design circles the others are.
    Select(ThickPen(DarkGreen));
    for (int c : {CentreFrontThreeQuarters, CentreBackThreeQuarters})
        EllipseOutline({DevicePt(c).x, DevicePt(c).y}, Sy(Rho[c]));
}

void SphereRedrawnWithThreeQuarterSections() {
    WhiteRectPx(Sx(350), Sy(260), ScreenWidth, ScreenHeight);
    SphereHK();
    TrueSizeGroup();
    RedrawSphere({CentreBackHalf, CentreFrontHalf, CentreFrontThreeQuarters, CentreBackThreeQuarters}, 1.8, 1.8);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(CentreBackHalf), DevicePt(CentreFrontHalf), DevicePt(CentreFrontThreeQuarters),
          DevicePt(CentreBackThreeQuarters)},
         1.8);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(CentreOnK), DevicePt(OnKBackHalf), DevicePt(OnKFrontHalf), DevicePt(OnKFrontThreeQuarters),
          DevicePt(OnKBackThreeQuarters), DevicePt(RearOnK), DevicePt(FrontOnK), TrueTop(0.5), TrueTop(0.75)},
         2);
    SphereLabels();
    TrueRLabel();
}

void QuarterSectionCentres() {
    TrueVertical(0.25);
    Select(ThinPen(DarkBlue));
    Line(DevicePt(OnKFrontQuarter), DevicePt(D));
    Line(DevicePt(OnKBackQuarter), DevicePt(D));
    Line(DevicePt(PlanFrontQuarter), DevicePt(CentreFrontQuarter));
    Line(DevicePt(PlanBackQuarter), DevicePt(CentreBackQuarter));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(OnKFrontQuarter), DevicePt(OnKBackQuarter), TrueTop(0.25)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(CentreFrontQuarter), DevicePt(CentreBackQuarter)}, 1.8);
}

void QuarterSectionRadii() {
    Select(ThinPen(DarkBlue));
    Line(XOfYOf(TrueTop(0.25), DevicePt(CarrierQuarter)), DevicePt(CarrierQuarter));
    Line(DevicePt(CarrierQuarter), DevicePt(P));
    Line(ThickPen(DarkGreen), DevicePt(CentreFrontQuarter), DevicePt(OverFrontQuarter));
    Line(DevicePt(CentreBackQuarter), DevicePt(OverBackQuarter));
}

void QuarterSectionCircles() {
    Line(XOfYOf(TrueTop(0.25), DevicePt(CarrierQuarter)), DevicePt(CarrierQuarter));
    SectionCircles({CentreFrontQuarter, CentreBackQuarter});
}

void SphereSections() {
    WhiteRectPx(Sx(350), Sy(260), ScreenWidth, ScreenHeight);
    SphereHK();
    Line(ThickPen(DarkBlue), DevicePt(K), DevicePt(TrueCentre));
    RedrawSphere({CentreBackHalf, CentreFrontHalf, CentreFrontThreeQuarters, CentreBackThreeQuarters,
                  CentreFrontQuarter, CentreBackQuarter},
                 2, 1.5);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(CentreBackHalf), DevicePt(CentreFrontHalf), DevicePt(CentreFrontThreeQuarters),
          DevicePt(CentreBackThreeQuarters), DevicePt(CentreFrontQuarter), DevicePt(CentreBackQuarter)},
         1.5);
    SphereLabels();
    Labels(16, Italic, {LabelNear(DevicePt(TrueCentre), 8, 30, "R")});
}

void SphereOutlineEllipse() {
    const double axis = d.Slope(P, O);
    const Crossings frontQuarterOnAxis = PointsAlong({tx[CentreFrontThreeQuarters], ty[CentreFrontThreeQuarters]}, axis,
                                                     Rho[CentreFrontThreeQuarters]);
    const Pt majorEnd1 = frontQuarterOnAxis.b;
    const Crossings backQuarterOnAxis = PointsAlong({tx[CentreBackQuarter], ty[CentreBackQuarter]}, axis,
                                                    Rho[CentreBackQuarter]);
    const Pt majorEnd2 = backQuarterOnAxis.a;
    const Pt outlineCentre = {(majorEnd1.x + majorEnd2.x) / 2, (majorEnd1.y + majorEnd2.y) / 2};
    const double a = std::hypot(majorEnd1.x - outlineCentre.x, majorEnd1.y - outlineCentre.y);
    const Crossings minorCrossings = IntersectLineCircle({tx[CentreFrontQuarter], ty[CentreFrontQuarter]},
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
    d.Set(GroundRight, x0 + (enlarged ? 240 : 230) * s, ty[GroundLeft]);
    d.Set(Vertex, x0 + 70 * s, ty[GroundLeft] - V.H);
    d.Set(PlanCentre, tx[Vertex], ty[GroundLeft] + V.L + 50);
    d.Set(S1, tx[GroundRight] - (enlarged ? 10 : 0), ty[PlanCentre]);
    d.Set(S2, tx[S1], ty[GroundLeft] - 40 * s);
    V.trace = tx[PlanCentre] + V.L - (enlarged ? 0 : 1);
    const Crossings planTangents = TangentPointsFromPoint({tx[PlanCentre], ty[PlanCentre]}, V.L, {tx[S1], ty[S1]});
    d.Set(PlanTangent1, planTangents.a);
    if (!enlarged) ty[PlanTangent1] += 1;
    d.Set(PlanTangent2, planTangents.a.x, 2 * ty[PlanCentre] - ty[PlanTangent1]);
    PointAtX(d, TracePoint4, S1, d.Slope(S1, PlanTangent1), V.trace);
    d.Set(TracePoint3, V.trace, 2 * ty[PlanCentre] - ty[TracePoint4]);
    const Crossings contourTangent = ParabolaTangentsFromPoint(tx[Vertex], ty[Vertex], V.L, V.H, tx[S2], ty[S2]);
    d.Set(ContourTouch, contourTangent.a);
    d.Set(ContourOnTrace, contourTangent.b);
    PointAtX(d, ContourOnTrace, S2, d.Slope(S2, ContourTouch), V.trace);
}

void ComputePicture() {
    d.Set(KStart, 400, 510);
    d.Set(HRight, 790, ty[KStart] - (ty[GroundLeft] - ty[S2]));
    d.Set(PictureP, (400 + 790) / 2.0, ty[HRight]);
    const double dist = (tx[S1] - tx[PlanCentre]) - V.L;
    d.Set(PictureD, tx[PictureP] - dist, ty[HRight]);
    d.Set(PictureDBar, tx[PictureP] + dist, ty[HRight]);
    d.Set(Corner1, tx[PictureP] - V.L, 510);
    d.Set(Corner2, tx[PictureP] + V.L, 510);
    d.Meet(FarLeft, PictureP, d.Slope(PictureP, Corner1), PictureD, d.Slope(PictureD, Corner2));
    d.Meet(FarRight, PictureP, d.Slope(PictureP, Corner2), PictureDBar, d.Slope(PictureDBar, Corner1));
    d.Meet(SquareCentre, PictureD, d.Slope(PictureD, Corner2), PictureDBar, d.Slope(PictureDBar, Corner1));
    const double w = std::fabs(ty[TracePoint4] - ty[S1]);
    d.Set(Side3, tx[PictureP] - w, ty[KStart]);
    d.Set(Side4, tx[PictureP] + w, ty[KStart]);
    d.Set(BaseCentre, tx[PictureP] + 1, (ty[KStart] + ty[FarRight]) / 2 + 0.25);
    Pic.a = tx[PictureP] - tx[Side3];
    Pic.b = (ty[KStart] - ty[FarRight]) / 2;
    const double hA = ty[GroundLeft] - ty[ContourOnTrace];
    d.Set(Apex, tx[SquareCentre], ty[SquareCentre] - hA);
    Pic.contourHeight = ty[BaseCentre] - ty[Apex];
}

void ComputeParaboloid(double s) {
    ComputeViews(s);
    ComputePicture();
    CopyTableToDevice(0, 99);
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
    Cut.rho = V.L * ClampedRoot((sectionY - ty[Vertex]) / V.H);
    d.Set(SectionLeft, tx[Vertex] - Cut.rho, sectionY);
    d.Set(SectionRight, tx[Vertex] + Cut.rho, sectionY);
    const Crossings sectionTangents = TangentPointsFromPoint({tx[PlanCentre], ty[PlanCentre]}, Cut.rho,
                                                             {tx[S1], ty[S1]});
    d.Set(SectionTangent1, sectionTangents.a);
    d.Set(SectionTangent2, sectionTangents.b);
    PointAtX(d, SectionTraceNear, S1, d.Slope(S1, SectionTangent1), tx[PlanCentre] + V.L - 1);
    d.Set(SectionTraceFar, tx[SectionTraceNear], 2 * ty[PlanCentre] - ty[SectionTraceNear]);
    const Pt s2 = d.Stored(S2);
    const double traceX = tx[SectionTraceNear];
    const double centreRayY = PointAtX(s2, Slope(s2, {tx[Vertex], sectionY}), traceX).y;
    const double leftRayY = PointAtX(s2, d.Slope(S2, SectionLeft), traceX).y;
    const double rightRayY = PointAtX(s2, d.Slope(S2, SectionRight), traceX).y;
    d.Set(SectionCentreOnTrace, traceX, centreRayY);
    d.Set(SectionLeftOnTrace, traceX, leftRayY);
    d.Set(SectionRightOnTrace, traceX, rightRayY);
    d.Set(SectionMiddleOnTrace, traceX, (leftRayY + rightRayY) / 2);
    Cut.onAxisY = ty[SquareCentre] - 2 * (ty[GroundLeft] - centreRayY) + e1;
    Cut.centreY = ty[SquareCentre] - 2 * (ty[GroundLeft] - ty[SectionMiddleOnTrace]) + e1;
    Cut.a = (ty[SectionTraceFar] - ty[SectionTraceNear]) - e2;
    Cut.b = leftRayY - rightRayY;
}

// A point of the picture plane's trace.
Pt PictureTraceAt(double y) { return Dev(V.trace, y); }

// The two branches of a parabola of 802 points (design units), each from
// the vertex on.
void Branches(const std::vector<POINT>& parabola) {
    DrawPointPathScaled(parabola.data(), 401);
    DrawPointPathScaled(parabola.data() + 401, 401);
}
void ContourParabola(Pen pen) {
    const std::vector<POINT> contour = ParabolaPoints(tx[Apex], ty[Apex], Pic.a, Pic.contourHeight, 400);
    Select(pen);
    Branches(contour);
}
// Half (1 the upper, 2 the lower) or the whole (0) of an ellipse of design
// semi-axes about a design point.
void EllipseAbout(double x, double y, double a, double b, int which) {
    DrawEllipseArcBetweenSlopes(Sx(x), Sy(y), Sx(a), Sy(b), 0, 0, which);
}
void BaseEllipseHalf(int which) { EllipseAbout(tx[BaseCentre], ty[BaseCentre], Pic.a, Pic.b, which); }
// The italic labels of the stage (17 high unless given).
// Where the plan's principal ray meets the picture plane's trace.
Pt PicturePrincipalRayTick() { return PictureTraceAt(ty[S1]); }

void ParaboloidGiven() {
    ComputeParaboloid(1.25);
    const std::vector<POINT> meridian = ParabolaPoints(tx[Vertex], ty[Vertex], V.L, V.H, 400);
    ClearScreen();
    Select(ThinPen(Black));
    Line(DevicePt(GroundLeft), DevicePt(GroundRight, 20, 0));
    Line(Dev(V.trace, ty[Vertex] + 15), Dev(V.trace + 25, ty[Vertex] + 15));
    Select(DashDotPen(Black));
    Line(DevicePt(Vertex, 0, -10), Dev(tx[Vertex], ty[PlanCentre] + V.L + 10));
    Line(Dev(tx[PlanCentre] - V.L - 10, ty[PlanCentre]), Dev(tx[PlanCentre] + V.L + 10, ty[PlanCentre]));
    Line(ThinPen(DarkGreen), DevicePt(S1), DevicePt(S2));
    Select(ThickPen(DarkBlue));
    EllipseOutline(DevicePt(PlanCentre), Sx(V.L), Sy(V.L));
    Branches(meridian);
    Line(Dev(tx[Vertex] - V.L, ty[GroundLeft]), Dev(tx[Vertex] + V.L, ty[GroundLeft]));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(S1), DevicePt(S2)}, 3);
    Select(ThinPen(DarkBlue));
    Line(PictureTraceAt(ty[PlanCentre] + 100), PictureTraceAt(ty[PlanCentre] - 90));
    Line(PictureTraceAt(ty[GroundLeft]), PictureTraceAt(ty[Vertex] - 20));
    SelectTextColour(BlackText);
    Labels(17, Italic,
           {LabelNear(DevicePt(S1), -4, 5, "S"), LabelNear(DevicePt(S2), 8, -7, "S"),
            LabelNear(PictureTraceAt(ty[PlanCentre]), 8, 85, "k")});
    Labels(18, Symbol, Regular, {LabelNear(PictureTraceAt(ty[Vertex]), 8, -5, "P")});
    Labels(13, Regular, {LabelNear(DevicePt(S1), 5, 12, "1"), LabelNear(DevicePt(S2), 17, 0, "2")});
    Labels(12, Regular, {LabelNear(PictureTraceAt(ty[Vertex]), 21, -5, "0")});
    Text15_24Page4();
}

// The principal ray from S1 or S2 to the picture plane's trace.
void PrincipalRay(int s) { Line(DevicePt(s), Dev(tx[PlanCentre] + V.L - 1, ty[s])); }

void PrincipalRays() {
    Select(ThinPen(DarkBlue));
    const double xP = tx[PlanCentre] + V.L;
    PrincipalRay(S1);
    PrincipalRay(S2);
    Dots({Dev(xP, ty[S1]), Dev(xP, ty[S2])}, 2.5);
    Labels(17, Italic, {LabelNear(Dev(xP, ty[S1]), 6, 5, "P"), LabelNear(Dev(xP, ty[S2]), 6, 5, "P")});
    Labels(12, Regular, {LabelNear(Dev(xP, ty[S1]), 15, 13, "1"), LabelNear(Dev(xP, ty[S2]), 15, 13, "2")});
    Text15_24Page5();
}

void HorizonAndDistancePoints() {
    Select(ThinPen(Black));
    Line(DevicePt(KStart), Dev(790, ty[KStart]));
    Line(Dev(400, ty[HRight]), DevicePt(HRight));
    LabelBar(DevicePt(PictureDBar), 4, 15, -19);
    Select(ThickPen(Black));
    Tick(DevicePt(PictureDBar), -52, -5, -48, 5);
    Tick(DevicePt(PictureD), 48, -5, 52, 5);
    Tick(PicturePrincipalRayTick(), 58, -5, 62, 5);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(PictureP), DevicePt(PictureD), DevicePt(PictureDBar)}, 3);
    Labels(17, Italic,
           {LabelNear(Dev(775, ty[HRight]), 0, -15, "h"), LabelNear(Dev(775, ty[KStart]), 0, 4, "k"),
            LabelNear(DevicePt(PictureP), 4, -18, "P"), LabelNear(DevicePt(PictureD), -6, -19, "D"),
            LabelNear(DevicePt(PictureDBar), 3, -19, "D")});
}

void SquareInPlan() {
    Select(ThinPen(DarkBlue));
    const double y3 = ty[PlanCentre], x3 = tx[PlanCentre], l = V.L;
    Path({PictureTraceAt(y3 + l), Dev(x3 - l, y3 + l), Dev(x3 - l, y3 - l), PictureTraceAt(y3 - l)});
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(Corner1), DevicePt(Corner2), PictureTraceAt(y3 + l), PictureTraceAt(y3 - l)}, 2.5);
    Labels(15, Regular,
           {LabelNear(PictureTraceAt(y3 + l), -10, 3, "1"), LabelNear(PictureTraceAt(y3 - l), -10, -17, "2"),
            LabelNear(DeviceXY(Corner1, KStart), -3, 4, "1"), LabelNear(DeviceXY(Corner2, KStart), -3, 4, "2")});
}

void SquareSidesToP() {
    Line(ThinPen(DarkBlue), DevicePt(Corner1), DevicePt(PictureP));
    Line(DevicePt(Corner2), DevicePt(PictureP));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Corner1), DevicePt(Corner2)}, 2.5);
}

void SquareDiagonalsToD() {
    Line(ThinPen(DarkBlue), DevicePt(Corner1), DevicePt(PictureDBar));
    Line(DevicePt(Corner2), DevicePt(PictureD));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Corner1), DevicePt(Corner2)}, 2.5);
}

void SquareBackSide() { Line(ThinPen(DarkBlue), DevicePt(FarLeft), DeviceXY(FarRight, FarLeft)); }

void TangentsFromS1() {
    Line(ThinPen(DarkBlue), DevicePt(PlanTangent1), DevicePt(S1));
    Line(DevicePt(PlanTangent2), DevicePt(S1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(TracePoint4), DevicePt(TracePoint3)}, 2.5);
    Labels(15, Regular, {LabelNear(DevicePt(TracePoint4), 5, -14, "4"), LabelNear(DevicePt(TracePoint3), 4, 1, "3")});
}

void Verticals() {
    for (int i : {Side3, Side4}) Line(DevicePt(i), DeviceXY(i, HRight));
}

void TangentPointsInPicture() {
    Select(ThinPen(DarkBlue));
    Verticals();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Side3), DevicePt(Side4)}, 2.5);
    Labels(15, Regular, {LabelNear(DevicePt(Side3), -4, 4, "3"), LabelNear(DevicePt(Side4), -4, 4, "4")});
}

void BaseEllipse() {
    Select(ThinPen(Red));
    EllipseAbout(tx[PictureP] + 0.5, ty[BaseCentre], Pic.a, Pic.b, 0);
    Dots(ThinPen(Red), ColorBrush(Red),
         {DeviceXY(Side4, BaseCentre), Dev(tx[Side3] + 0.5, ty[BaseCentre]), DeviceXY(PictureP, FarLeft),
          DeviceXY(PictureP, KStart), DeviceXY(PictureP, BaseCentre)},
         1.6);
}

void ContourTangentFromS2() {
    Line(ThinPen(DarkBlue), DevicePt(ContourTouch), DevicePt(S2));
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(ContourTouch)}, 2);
    Text15_24Page6();
}

Pt Contour11Foot() { return DeviceXY(ContourOnTrace, GroundLeft); }

void ContourOnPicturePlane() {
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(ContourOnTrace)}, 2);
    Line(ThickPen(Red), DevicePt(ContourOnTrace), Contour11Foot());
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PictureTraceAt(ty[S2])}, 3);
    Labels(17, Italic, {LabelNear(DevicePt(ContourOnTrace), 6, -16, "A")});
    Labels(12, Regular, {LabelNear(DevicePt(ContourOnTrace), 17, -9, "2")});
}

void ApexHeight() {
    Line(ThickPen(Red), DevicePt(SquareCentre), DevicePt(Apex));
    Labels(17, Italic, {LabelNear(DevicePt(Apex), -2, -18, "A")});
}

void ContourInPicture() {
    Line(ThickPen(White), DevicePt(SquareCentre), DevicePt(Apex));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(PictureP)}, 3);
    Line(DashDotPen(Black), DevicePt(SquareCentre), DevicePt(Apex));
    ContourParabola(ThickPen(Red));
}

void ParaboloidEnlarged() {
    Line(ThickPen(White), DevicePt(ContourOnTrace), Contour11Foot());
    Tick(PicturePrincipalRayTick(), 58, -5, 62, 5);
    Line(ThinPen(DarkBlue), DevicePt(ContourOnTrace), Contour11Foot());
    // The erased tick crossed the principal ray of the plan: the ray again,
    // so that it keeps no notch.
    PrincipalRay(S1);
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(ContourOnTrace)}, 2);
    ComputeParaboloid(2.5);
    WhiteRectPx(Sx(400), Sy(300), ScreenWidth, ScreenHeight);
    Select(ThinPen(Black));
    Line(Dev(tx[PictureD] + 20, ty[KStart]), {static_cast<double>(ScreenWidth), DevicePt(KStart).y});
    Line(Dev(tx[PictureD] - 7, ty[HRight]), {static_cast<double>(ScreenWidth), DevicePt(HRight).y});
    Select(DashedPen(Blue));
    BaseEllipseHalf(1);
    Line(DashDotPen(Black), DevicePt(SquareCentre), DevicePt(Apex));
    Dots(ThinPen(Red), ColorBrush(Red), {DeviceXY(PictureP, Apex), DeviceXY(PictureP, BaseCentre)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(PictureP), DevicePt(PictureD)}, 2);
    Select(ThinPen(DarkBlue));
    Verticals();
    Line(DevicePt(Corner1), DevicePt(PictureP));
    Line(DevicePt(Corner2), DevicePt(PictureP));
    Line(DevicePt(Corner2), DevicePt(PictureD));
    Line(DevicePt(FarLeft), DevicePt(FarRight));
    BaseEllipseHalf(2);
    ContourParabola(ThinPen(DarkBlue));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Corner1), DevicePt(Corner2), DevicePt(Side3), DevicePt(Side4)},
         2);
    Labels(17, Italic,
           {LabelNear(DevicePt(PictureP), 5, -18, "P"), LabelNear(DevicePt(PictureD), -2, -19, "D"),
            LabelNear(DeviceXY(PictureP, Apex), -3, -20, "A"), LabelNear(Dev(780, ty[KStart]), 0, 4, "k"),
            LabelNear(Dev(780, ty[HRight]), 0, -18, "h"), LabelNear(Dev(700, ty[Apex]), 0, 20, "M")});
    Labels(15, Regular,
           {LabelNear(DevicePt(Corner1), -3, 4, "1"), LabelNear(DevicePt(Corner2), -3, 4, "2"),
            LabelNear(DevicePt(Side3), -4, 4, "3"), LabelNear(DevicePt(Side4), -4, 4, "4")});
    Labels(17, Regular, {LabelNear(Dev(715, ty[Apex]), 0, 20, "( 2 : 1 )")});
}

void ParaboloidOutline() {
    Select(ThickPen(DarkBlue));
    BaseEllipseHalf(2);
    ContourParabola(ThickPen(DarkBlue));
    Dots(ThinPen(Red), ColorBrush(Red), {DeviceXY(PictureP, Apex)}, 2);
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
    ComputeSection(s.ground * ty[GroundLeft] + s.vertex * ty[Vertex], s.e1, s.e2);
}

void SectionGiven() {
    Recompute(FirstCut);
    WhiteRectPx(Sx(400), 0, ScreenWidth, Sy(170));
    Select(ThickPen(DarkBlue));
    d.Line(SectionLeft, SectionRight);
    EllipseOutline(d.At(PlanCentre), Sx(Cut.rho), Sy(Cut.rho));
    Dots(ThinPen(Red), ColorBrush(Red), {Dev(tx[Vertex], ty[SectionLeft])}, 2);
    Text15_24Page7();
}

void SectionWidthInPlan() {
    Select(ThinPen(Red));
    d.Line(S1, SectionTangent1);
    d.Line(S1, SectionTangent2);
    Dots(ThinPen(Red), ColorBrush(Red), {d.At(SectionTraceNear), d.At(SectionTraceFar)}, 2);
    const double x = tx[SectionTraceNear], y = ty[SectionTraceNear];
    Select(ThinPen(Black));
    Path({Dev(x, y + 8), Dev(x + 50, y - 12), Dev(x + 70, y - 12)});
    Labels(18, Italic, {LabelNear(Dev(x, y), 56, -30, "a")});
}

void SectionDepthInFront() {
    Select(ThinPen(Red));
    d.Line(S2, SectionLeft);
    d.Line(S2, SectionRight);
    Line(d.At(S2), Dev(tx[Vertex], ty[SectionLeft]));
    Dots(ThinPen(Red), ColorBrush(Red), {d.At(SectionLeftOnTrace), d.At(SectionRightOnTrace)}, 2);
    const double x = tx[SectionTraceNear], y = ty[SectionLeftOnTrace];
    Select(ThinPen(Black));
    Path({Dev(x, y - 11), Dev(x + 55, y - 30), Dev(x + 80, y - 30)});
    Labels(18, Italic, {LabelNear(d.At(SectionLeftOnTrace), 60, -48, "2b")});
}

void SectionEllipse() {
    Dots(ThinPen(Red), ColorBrush(Red), {Dev(tx[PictureP], Cut.centreY)}, 2);
    Select(ThickPen(DarkBlue));
    EllipseAbout(tx[PictureP], Cut.centreY, Cut.a, Cut.b, 1);
    Select(DashedPen(Blue));
    EllipseAbout(tx[PictureP], Cut.centreY, Cut.a, Cut.b, 2);
    Line(Dev(tx[PictureP], Cut.onAxisY), Dev(tx[PictureP] + 5, Cut.onAxisY));
}

void SectionOnHorizon() {
    Line(ThickPen(DarkBlue), Dev(tx[PictureP] - 85, ty[HRight]), Dev(tx[PictureP] + 85, ty[HRight]));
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
    Dots(ThinPen(Red), ColorBrush(Red), {Dev(tx[PictureP], y)}, 2);
    Select(ThickPen(DarkBlue));
    EllipseAbout(tx[PictureP] - 1, y, Cut.a, b, 2);
    Select(DashedPen(Blue));
    EllipseAbout(tx[PictureP] - 1, y, Cut.a, b, 1);
    Line(Dev(tx[PictureP], Cut.onAxisY), Dev(tx[PictureP] + 5, Cut.onAxisY));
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

void Illustration15_24() { RunStep(Steps); }
