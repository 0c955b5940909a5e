// 14.90: the centres of the spheres of radius R that touch the plane Γ(h, f)
// and two spheres lying on the plane Σ about A and B.  They are where the
// common circle of the spheres of radii R_A + R and R_B + R meets the planes
// Γ1, Γ2 parallel to Γ at the distance R.  A view on a plane parallel to AB
// (axis X1) shows Γ and the circle's plane edge-on, a view on X2 the circle
// in true size with C1-C4, which are carried back to the plan and the front.
//
// Each point of the table P: its x, y (the y of its plan) and z (that of its
// frontal view), in design units; points of the two new views use x and y.
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

using namespace points_at_distances;

// ------------------------------------------------------------- givens
// The x the drawing starts from, Σ'' (the axis X along it), the axis X2 and
// the common circle's centre on it; the design units of a unit of the
// construction and the radius R of the spheres sought, 10 units.  The given
// points lie at shares of R from A and from Σ; R is drawn three quarters long
// where it is laid off.
constexpr double LeftX = 80, SigmaY = 130, X2Y = 530, OX = 650, X2StartX = 500;
constexpr double Unit = 7.0, R = 10 * Unit, DrawnR = 0.75 * R;
constexpr double X1Back = 220, X1Ahead = 150;  // X1 drawn from h's end, back and ahead
// The givens, in multiples of R: the spheres' centres A and B, the points 1
// and 2 of the plane Γ (x, depth below Σ's line, height above it); h of Γ
// drawn HReach along x past 1, the level line of Σ HFReach past 2; the
// dimension of R drawn at DimensionShare of 1̄2̄ and of Γ̄2.
constexpr Pt3 A0 = {LeftX, SigmaY + 2.6 * R, SigmaY - 1.25 * R};
constexpr Pt3 B0 = {A0.x + 0.9 * R, A0.y - 0.5 * R, SigmaY - 0.75 * R};
constexpr Pt3 One0 = {A0.x + 1.6 * R, SigmaY + 0.5 * R, SigmaY - 0.9 * R};
constexpr Pt3 Two0 = {One0.x + 2 * R, One0.y, One0.z - 0.5 * R};
constexpr double HReach = 1.5 * R, HFReach = 10 * Unit, DimensionShare = 0.6;

PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

constexpr Pen DarkGreenHeightPen = ThickPen(DarkGreen);  // radii and heights carried between views
constexpr Pen RadiusRPen = ThickPen(Red);                // R added below Σ''
constexpr Pen GrownSpherePen = ThickPen(Red);            // the spheres of radii R_A + R and R_B + R
constexpr Pen CommonCirclePen = ThickPen(Purple);        // their common circle, edge-on and in true size
constexpr Pen ParallelPlanePen = ThickPen(Purple);       // Γ1 and Γ2, at R from Γ

// Measures the steps read off the table.
double PlanSlopeAB() { return plan.Slope(A, B); }                          // A'B', h' across it
double RadiusA() { return SigmaY - P[A].z + DrawnR; }                      // the sphere about A, R_A + R
double RadiusB() { return SigmaY - P[B].z + DrawnR; }                      // the sphere about B, R_B + R
double GammaNew() { return plan.Slope(OneNew, TwoNew); }                   // Γ̄, Γ̄1 and Γ̄2
double HalfChord() { return Distance(plan, CircleStart, CircleEnd) / 2; }  // the common circle's radius

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    P[A] = A0;
    P[B] = B0;
    P[One] = One0;
    const double planSlopeAB = PlanSlopeAB();
    P[HEnd].x = P[One].x + HReach;
    P[HEnd].y = P[One].y - HReach / planSlopeAB;
    P[Two] = Two0;
    P[HFEnd].x = P[Two].x + HFReach;
    P[HFEnd].z = SigmaY;

    // The axis X1 parallel to A'B'; Ā and B̄ at the heights of A and B above it.
    plan.Meet(RightAngle, A, planSlopeAB, One, -1 / planSlopeAB);
    plan.Set(X1Start, PointAlong(plan.Stored(HEnd), planSlopeAB, X1Back, SmallerX));
    plan.Set(X1End, PointAlong(plan.Stored(HEnd), planSlopeAB, X1Ahead, LargerX));
    plan.Set(AFoot, Meet(plan.Stored(A), -1 / planSlopeAB, plan.Stored(X1Start), planSlopeAB));
    plan.Set(BFoot, Meet(plan.Stored(B), -1 / planSlopeAB, plan.Stored(X1Start), planSlopeAB));
    plan.Set(ANew, PointAlong(plan.Stored(AFoot), -1 / planSlopeAB, SigmaY - P[A].z, LargerX));
    plan.Set(BNew, PointAlong(plan.Stored(BFoot), -1 / planSlopeAB, SigmaY - P[B].z, LargerX));

    // The spheres of radii R_A + R and R_B + R meet in a circle seen edge-on.
    const Crossings common = CircleMeetsCircle({P[ANew].x, P[ANew].y}, RadiusA(), {P[BNew].x, P[BNew].y}, RadiusB());
    plan.Set(CircleStart, common.a);
    plan.Set(CircleEnd, common.b);

    // Γ̄ = 1̄2̄ edge-on, Γ̄1 and Γ̄2 at the distance R from it; the circle's plane meets them in 3̄ and 4̄.
    plan.Set(TwoFoot, Meet({P[Two].x, P[One].y}, -1 / planSlopeAB, plan.Stored(X1Start), planSlopeAB));
    plan.Set(OneNew, PointAlong(plan.Stored(HEnd), -1 / planSlopeAB, SigmaY - P[One].z, LargerX));
    plan.Set(TwoNew, PointAlong(plan.Stored(TwoFoot), -1 / planSlopeAB, SigmaY - P[Two].z, LargerX));
    const double gammaNew = GammaNew();
    plan.Set(Gamma1Start, PointAlong(plan.Stored(OneNew), -1 / gammaNew, DrawnR, SmallerX));
    plan.Set(Gamma2Start, PointAlong(plan.Stored(OneNew), -1 / gammaNew, DrawnR, LargerX));
    plan.Set(Gamma1End, PointAlong(plan.Stored(TwoNew), -1 / gammaNew, DrawnR, SmallerX));
    plan.Set(Gamma2End, PointAlong(plan.Stored(TwoNew), -1 / gammaNew, DrawnR, LargerX));
    plan.PointAt(DimStart, OneNew, TwoNew, DimensionShare);
    plan.PointAt(DimEnd, Gamma2Start, Gamma2End, DimensionShare);
    plan.Midpoint(CircleCentre, CircleStart, CircleEnd);
    const double circlePlane = plan.Slope(CircleStart, CircleEnd);
    plan.Meet(ThreeNew, CircleStart, circlePlane, Gamma1Start, gammaNew);
    plan.Meet(FourNew, CircleStart, circlePlane, Gamma2Start, gammaNew);

    // The common circle in true size on X2, its centre O at A's depth from X1:
    // C1-C4 on the chords at 3̄'s and 4̄'s distances from the centre.
    plan.Set(X2Start, X2StartX, X2Y);
    plan.Set(O, OX, X2Y - Distance(plan, A, AFoot));
    const double halfChord = HalfChord();
    const double threeFromCentre = Distance(plan, CircleCentre, ThreeNew);
    const double fourFromCentre = Distance(plan, CircleCentre, FourNew);
    const double s1 = HalfChordAt(halfChord, threeFromCentre), s3 = HalfChordAt(halfChord, fourFromCentre);
    P[C1True].x = P[C2True].x = OX - threeFromCentre;
    P[C1True].y = P[O].y - s1;
    P[C2True].y = P[O].y + s1;
    P[C3True].x = P[C4True].x = OX + fourFromCentre;
    P[C3True].y = P[O].y - s3;
    P[C4True].y = P[O].y + s3;

    // The centres in the plan as far from X1 as they lie from X2, and in
    // front as far from Σ as 3̄ and 4̄ lie from X1.
    plan.Set(ThreeFoot, Meet(plan.Stored(ThreeNew), -1 / planSlopeAB, plan.Stored(X1Start), planSlopeAB));
    plan.Set(C1, PointAlong(plan.Stored(ThreeFoot), -1 / planSlopeAB, X2Y - P[C1True].y, SmallerX));
    plan.Set(C2, PointAlong(plan.Stored(ThreeFoot), -1 / planSlopeAB, X2Y - P[C2True].y, SmallerX));
    plan.Set(FourFoot, Meet(plan.Stored(FourNew), -1 / planSlopeAB, plan.Stored(X1Start), planSlopeAB));
    plan.Set(C3, PointAlong(plan.Stored(FourFoot), -1 / planSlopeAB, X2Y - P[C3True].y, SmallerX));
    plan.Set(C4, PointAlong(plan.Stored(FourFoot), -1 / planSlopeAB, X2Y - P[C4True].y, SmallerX));
    P[C2].z = P[C1].z = SigmaY + Distance(plan, ThreeFoot, ThreeNew);
    P[C3].z = P[C4].z = SigmaY - Distance(plan, FourFoot, FourNew);
}

// --------------------------------------------------------------- pages
// clang-format off
const SetLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Найти центры сфер радиуса", 0, BlackText),
                          WithinBlanks(RunFont::Italic, " R"), {RunFont::Body, 1, ",", 0, BlackText}}},
    {470, 30, BlackText, {{RunFont::Body, 0, "касающихся  плоскости"},
                          WithinBlanks(RunFont::Symbol, " G (", -2, GivenBlue),
                          {RunFont::Italic, 1, "h,  f", 0, GivenBlue}, {RunFont::Symbol, 1, ")", -2, GivenBlue},
                          WithinBlanks(RunFont::Body, " и")}},
    {470, 50, BlackText, {{RunFont::Body, 0, "двух сфер,  лежащих на плоскости"},
                          WithinBlanks(RunFont::Symbol, " S", -2, GivenBlue),
                          {RunFont::Italic, 1, "''", 0, GivenBlue}}},
    {470, 70, BlackText, {{RunFont::Body, 0, "и имеющих центры в точках"},
                          WithinBlanks(RunFont::Italic, " A", 0, GivenBlue), WithinBlanks(RunFont::Body, " и"),
                          WithinBlanks(RunFont::Italic, " B.", 0, GivenBlue)}},
    {490, 90, BlackText, {{RunFont::Body, 0, "Сколько возможно решений?"}}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(460, 117)});
MORLIN_PAGE("14.90", Page1);

// Γ, Σ and ± in the Symbol face; the radii with their indices, italic
// letters of 15.
// clang-format off
const SetLine Page2Runs[] = {
    {495, 125, BlackText, {{RunFont::Body, 0, "Искомые центры определяются как"}}},
    {470, 145, BlackText, {{RunFont::Body, 0, "точки пересечения общей окружности"}}},
    {470, 165, BlackText, {{RunFont::Body, 0, "двух сфер радиусами"}, WithinBlanks(RunFont::Italic, " R"),
                           {RunFont::SmallItalic, 1, "A", 10}, WithinBlanks(RunFont::Italic, " + R,  R"),
                           {RunFont::SmallItalic, 1, "B", 10}, WithinBlanks(RunFont::Italic, " + R")}},
    {470, 185, BlackText, {{RunFont::Body, 0, "c плоскостями"}, WithinBlanks(RunFont::Symbol, " G", -2),
                           {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Body, " и"),
                           WithinBlanks(RunFont::Symbol, " G", -2), {RunFont::Index, 1, "2", 10},
                           {RunFont::Body, 1, ",  удалёнными"}}},
    {470, 205, BlackText, {{RunFont::Body, 0, "от плоскости"}, WithinBlanks(RunFont::Symbol, " S", -2),
                           WithinBlanks(RunFont::Body, " на расстояние"), WithinBlanks(RunFont::Symbol, " ±", -2),
                           WithinBlanks(RunFont::Italic, " R.")}},
    {495, 225, BlackText, {{RunFont::Body, 0, "В  общем  случае  задача  имеет  че-"}}},
    {470, 245, BlackText, {{RunFont::Body, 0, "тыре  решения."}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs);
MORLIN_PAGE("14.90", Page2);

// ------------------------------------------------------------- figures
Pt OnSigma(double x) { return {x, SigmaY}; }
Pt OnX2(double x) { return {x, X2Y}; }
// The names of 3 and 4 on X2, their bars' left ends, from their points there.
constexpr Pt ThreeNameOnX2 = {-10, 7}, FourNameOnX2 = {-5, 7};

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenFrontNames[] = {{A, -25, -12, "A''"}, {B, 8, -12, "B''"}, {Two, 10, -12, "f''"}};
constexpr TableLabel GivenPlanNames[] = {{A, -23, -10, "A'"}, {B, -20, -15, "B'"}};
constexpr TableLabel GivenPlanNames2[] = {{HEnd, -15, -60, "h'"}};
constexpr TableLabel RadiiOfGivenSpheresNames[] = {{A, -25, 30, "R"}, {B, 8, 12, "R"}};
constexpr TableLabel RadiiOfGivenSpheresNames2[] = {{A, -13, 40, "A"}, {B, 20, 22, "B"}};
constexpr TableLabel NewAxisX1Names[] = {{X1Start, -26, -10, "X"}};
constexpr TableLabel NewAxisX1Indices[] = {{X1Start, -12, 0, "1"}};
constexpr TableLabel ImagesOfABNames[] = {{ANew, -5, 5, "A''"}, {BNew, 3, 5, "B''"}};
constexpr TableLabel PlaneGammaEdgeOnFrontNumbers[] = {{One, -5, -20, "1''"}, {Two, -8, -20, "2''"}};
constexpr TableLabel PlaneGammaEdgeOnPlanSigns[] = {{OneNew, 60, -36, "G"}};
constexpr TableLabel PlaneGammaEdgeOnPlanNames[] = {{OneNew, 70, -36, "''"}};
constexpr TableLabel ParallelPlanesSigns[] = {{Gamma1End, -50, -15, "G"}, {Gamma2End, -50, 18, "G"}};
constexpr TableLabel ParallelPlanesNames[] = {{Gamma1End, -40, -15, "''"}, {Gamma2End, -40, 18, "''"}};
constexpr TableLabel ParallelPlanesNames2[] = {{DimStart, 15, 14, "R"}};
constexpr TableLabel ParallelPlanesIndices[] = {{Gamma1End, -41, -5, "1"}, {Gamma2End, -41, 28, "2"}};
constexpr TableLabel PointsThreeFourNumbers[] = {{ThreeNew, -8, 7, "3''"}, {FourNew, -8, 7, "4''"}};
constexpr TableLabel CommonCircleInTrueSizeNames[] = {{X2Start, 5, 3, "X"}};
constexpr TableLabel CommonCircleInTrueSizeIndices[] = {{X2Start, 19, 13, "2"}};
constexpr TableLabel CentresOnX2Indices[] = {{C1True, 19, 5, "1"},
                                             {C2True, 19, -2, "2"},
                                             {C3True, 19, -5, "3"},
                                             {C4True, 19, 6, "4"}};
constexpr TableLabel CentresOnX2Names[] = {{C1True, 8, -4, "C'"},
                                           {C2True, 8, -12, "C'"},
                                           {C3True, 8, -15, "C'"},
                                           {C4True, 8, -4, "C'"}};
constexpr TableLabel CentresPlanNames[] = {{C2, -25, -8, "C'"},
                                           {C1, 8, -12, "C'"},
                                           {C3, -23, -2, "C'"},
                                           {C4, 8, -15, "C'"}};
constexpr TableLabel CentresPlanIndices[] = {{C1, 19, -2, "1"},
                                             {C2, -14, 2, "2"},
                                             {C3, -12, 8, "3"},
                                             {C4, 19, -5, "4"}};
constexpr TableLabel CentresFrontNames[] = {{C1, 8, -6, "C''"},
                                            {C2, 7, -6, "C''"},
                                            {C3, 8, -12, "C''"},
                                            {C4, 8, -12, "C''"}};
constexpr TableLabel CentresFrontIndices[] = {{C1, 19, 4, "1"}, {C2, 18, 4, "2"}, {C3, 19, -2, "3"}, {C4, 19, -2, "4"}};

void Given() {
    SetCaption("    14.90  Касательные  сферы");
    Construct();
    for (int i : {One, A, B}) TwoViewLink(LinkPen, front, plan, i);
    plan.Line(EdgePen, Pt{10, SigmaY}, Pt{P[HFEnd].x + 20, SigmaY});
    front.Line(EdgePen, front.Stored(One), Pt{P[HFEnd].x, P[One].z});
    plan.Line(EdgePen, plan.Stored(One), Pt{P[HFEnd].x, P[One].y});
    front.Line(EdgePen, One, Two);
    plan.Line(EdgePen, One, HEnd);
    front.Dots(MarkPen, ColorBrush(White), {A});
    plan.Dots(MarkPen, ColorBrush(White), {A});
    front.Dots(MarkPen, ColorBrush(White), {B});
    plan.Dots(MarkPen, ColorBrush(White), {B});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, GivenFrontNames);
    front.Labels(20, Times, Italic, {{Pt{P[HFEnd].x, P[One].z}, 10, -12, "h''"}});
    plan.Labels(20, Times, Italic, GivenPlanNames);
    plan.Labels(20, Times, Italic, {{Pt{P[HFEnd].x, P[One].y}, -5, 4, "f'"}});
    plan.Labels(20, Times, Italic, GivenPlanNames2);
    plan.Labels(20, Times, Italic, {{OnSigma(P[HFEnd].x), 23, 4, "''"}});
    plan.Labels(20, Symbol, Regular, {{OnSigma(P[HFEnd].x), 10, 4, "S"}});
    Text14_90Page1();
}

// The radii of the given spheres: their heights above Σ.
void RadiiOfGivenSpheres() {
    LineBetweenViews(DarkGreenHeightPen, front, front.Stored(A), plan, OnSigma(P[A].x));
    LineBetweenViews(DarkGreenHeightPen, front, front.Stored(B), plan, OnSigma(P[B].x));
    front.Dots(MarkPen, ColorBrush(White), {A, B});
    front.Labels(19, Times, Italic, RadiiOfGivenSpheresNames);
    front.Labels(14, Times, Italic, RadiiOfGivenSpheresNames2);
    Text14_90Page2();
}

// The radius R added below Σ''.
void RadiusBelowSigma() {
    for (int i : {A, B}) plan.Line(RadiusRPen, Pt{P[i].x, SigmaY + DrawnR}, OnSigma(P[i].x));
    plan.Labels(19, Times, Italic, {{OnSigma(P[A].x), -19, 10, "R"}});
}

// A'B' perpendicular to h'.
void SegmentABPlan() {
    plan.RightAngleSign(
        SignOnRoots{plan.Stored(RightAngle), -1 / PlanSlopeAB(), PlanSlopeAB(), 11, {LargerX, SmallerX, SmallerX}}, 2);
    plan.Line(EdgePen, A, B);
    Select(MarkPen);
    Select(ColorBrush(White));
    plan.Line(MarkPen, B, RightAngle);
    plan.Dots(MarkPen, ColorBrush(White), {A, B});
}

// The axis X1 parallel to A'B'.
void NewAxisX1() {
    plan.Line(SignPen, X1Start, X1End);
    plan.Labels(20, Times, Regular, {{OnSigma(15), 0, 3, "X"}});
    plan.Labels(20, Times, Regular, NewAxisX1Names);
    plan.Labels(15, Times, Regular, NewAxisX1Indices);
}

// Ā and B̄ at the heights of A and B above X1.
void ImagesOfAB() {
    plan.Line(LinkPen, A, AFoot);
    plan.Line(LinkPen, B, BFoot);
    plan.Line(DarkGreenHeightPen, ANew, AFoot);
    plan.Line(DarkGreenHeightPen, BNew, BFoot);
    plan.Line(EdgePen, ANew, BNew);
    plan.Dots(MarkPen, ColorBrush(White), {ANew, BNew});
    plan.LabelBar(ANew, -5, 14, 6);
    plan.LabelBar(BNew, 3, 22, 5);
    plan.Labels(20, Times, Italic, ImagesOfABNames);
}

// The spheres of radii R_A + R and R_B + R meet in a circle seen edge-on.
void CommonCircleEdgeOn() {
    plan.Circle(GrownSpherePen, plan.Stored(ANew), RadiusA());
    plan.Circle(GrownSpherePen, plan.Stored(BNew), RadiusB());
    plan.Line(CommonCirclePen, CircleStart, CircleEnd);
    plan.Dots(MarkPen, ColorBrush(White), {CircleStart, CircleEnd});
}

// Γ seen edge-on: 1̄2̄.
void PlaneGammaEdgeOn() {
    const Pt two = Pt{P[Two].x, P[One].y};
    plan.Path(LinkPen, {OnSigma(P[Two].x), two, plan.Stored(TwoFoot)});
    LineBetweenViews(DarkGreenHeightPen, front, front.Stored(Two), plan, OnSigma(P[Two].x));
    plan.Line(DarkGreenHeightPen, TwoFoot, TwoNew);
    plan.Line(DarkGreenHeightPen, HEnd, OneNew);
    LineBetweenViews(DarkGreenHeightPen, front, front.Stored(One), plan, OnSigma(P[One].x));
    plan.Line(EdgePen, OneNew, TwoNew);
    plan.LabelBar(OneNew, -6, 6, 7);
    plan.LabelBar(TwoNew, -5, 8, 7);
    plan.LabelBar(OneNew, 59, 78, -35);
    front.Dots(MarkPen, ColorBrush(White), {Two});
    plan.Dots(MarkPen, ColorBrush(White), {two, plan.Stored(OneNew), plan.Stored(TwoNew)});
    front.Dots(MarkPen, ColorBrush(White), {One});
    plan.Dots(MarkPen, ColorBrush(White), {One});
    front.Labels(16, Times, Regular, PlaneGammaEdgeOnFrontNumbers);
    plan.Labels(16, Times, Regular,
                {{plan.Stored(One), 7, -17, "1'"},
                 {two, 7, -17, "2'"},
                 {plan.Stored(OneNew), -6, 7, "1''"},
                 {plan.Stored(TwoNew), -5, 7, "2''"}});
    plan.Labels(20, Symbol, Regular, PlaneGammaEdgeOnPlanSigns);
    plan.Labels(20, Times, Italic, PlaneGammaEdgeOnPlanNames);
}

// Γ̄1 and Γ̄2 at the distance R from Γ̄.
void ParallelPlanes() {
    plan.Line(ParallelPlanePen, Gamma1Start, Gamma1End);
    plan.Line(ParallelPlanePen, Gamma2Start, Gamma2End);
    Select(ColorBrush(Black));
    plan.LabelBar(Gamma1End, -51, -32, -15);
    plan.LabelBar(Gamma2End, -51, -32, 18);
    plan.Line(DimEnd, DimStart);
    plan.ArrowHead(plan.Stored(DimStart), -1 / GammaNew(), 8, View::BackTowardsLargerX, View::WholeHead);
    plan.ArrowHead(plan.Stored(DimEnd), -1 / GammaNew(), 8, View::BackTowardsSmallerX, View::WholeHead);
    plan.Labels(20, Symbol, Regular, ParallelPlanesSigns);
    plan.Labels(20, Times, Italic, ParallelPlanesNames);
    plan.Labels(19, Times, Italic, ParallelPlanesNames2);
    plan.Labels(14, Times, Regular, ParallelPlanesIndices);
}

// 3̄ and 4̄: the circle's plane meets Γ̄1 and Γ̄2.
void PointsThreeFour() {
    plan.Line(ParallelPlanePen, Gamma1Start, ThreeNew);
    plan.Line(ParallelPlanePen, Gamma2Start, FourNew);
    Select(MarkPen);
    Select(ColorBrush(White));
    plan.Line(MarkPen, BNew, CircleCentre);
    plan.Dots(MarkPen, ColorBrush(White), {ThreeNew, FourNew, BNew});
    plan.Dots(MarkPen, ColorBrush(White), {CircleCentre}, 2);
    plan.LabelBar(ThreeNew, -8, 4, 7);
    plan.LabelBar(FourNew, -8, 4, 7);
    plan.Labels(16, Times, Regular, PointsThreeFourNumbers);
}

// The common circle in true size on X2.
void CommonCircleInTrueSize() {
    plan.Line(SignPen, plan.Stored(X2Start), WindowEdge::Right);
    plan.Line(CommonCirclePen, OnX2(OX - HalfChord()), OnX2(OX + HalfChord()));
    plan.Dots(MarkPen, ColorBrush(White), {OnX2(OX)}, 2);
    plan.Dots(MarkPen, ColorBrush(White), {OnX2(P[C1True].x), OnX2(P[C3True].x)});
    const Pt threeName = OnX2(P[C1True].x) + ThreeNameOnX2, fourName = OnX2(P[C3True].x) + FourNameOnX2;
    plan.LabelBar(threeName, 0, 12, 0);
    plan.LabelBar(fourName, 0, 12, 0);
    plan.Labels(20, Times, Regular, CommonCircleInTrueSizeNames);
    plan.Labels(14, Times, Regular, CommonCircleInTrueSizeIndices);
    plan.Labels(16, Times, Regular, {{threeName, 0, 0, "3''"}, {fourName, 0, 0, "4''"}});
}

void CircleOnX2() {
    plan.Line(ThickLinkPen, OnX2(OX), plan.Stored(O));
    plan.Circle(CommonCirclePen, plan.Stored(O), HalfChord());
    plan.Dots(MarkPen, ColorBrush(White), {O});
    plan.Dots(MarkPen, ColorBrush(White), {OnX2(OX)}, 2);
}

// C1-C4 where Γ1 and Γ2 cross the circle.
void CentresOnX2() {
    plan.Line(ParallelPlanePen, OnX2(P[C1True].x), plan.Stored(C1True));
    plan.Line(ParallelPlanePen, OnX2(P[C3True].x), plan.Stored(C3True));
    plan.Dots(MarkPen, ColorBrush(White),
              {plan.Stored(C1True), plan.Stored(C2True), plan.Stored(C3True), plan.Stored(C4True), OnX2(P[C1True].x),
               OnX2(P[C3True].x)});
    const double c1y = P[C1True].y;
    plan.LabelBar(Pt{P[C1True].x + 7, c1y + 50}, 0, 17, 0);
    plan.LabelBar(Pt{P[C3True].x + 7, c1y + 50}, 0, 17, 0);
    plan.LabelBar(C1True, 9, 24, -4);
    plan.LabelBar(C2True, 8, 24, -12);
    plan.LabelBar(C3True, 8, 24, -15);
    plan.LabelBar(C4True, 8, 24, -4);
    plan.Labels(20, Symbol, Regular,
                {{{P[C1True].x + 8, c1y + 50}, 0, 0, "G"}, {{P[C3True].x + 8, c1y + 50}, 0, 0, "G"}});
    plan.Labels(14, Times, Regular,
                {{{P[C1True].x + 17, c1y + 60}, 0, 0, "1"}, {{P[C3True].x + 17, c1y + 60}, 0, 0, "2"}});
    plan.Labels(14, Times, Regular, CentresOnX2Indices);
    plan.Labels(20, Times, Italic,
                {{{P[C1True].x + 18, c1y + 50}, 0, 0, "'"}, {{P[C3True].x + 18, c1y + 50}, 0, 0, "'"}});
    plan.Labels(20, Times, Italic, CentresOnX2Names);
}

// The centres in the plan: as far from X1 as they lie from X2.
void CentresPlan() {
    plan.Line(LinkPen, FourNew, FourFoot);
    plan.Line(ThickLinkPen, ThreeFoot, C1);
    plan.Line(ThickLinkPen, FourFoot, C3);
    plan.Dots(MarkPen, ColorBrush(White), {ThreeNew, C2, C1, FourNew, C3, C4});
    plan.Labels(20, Times, Italic, CentresPlanNames);
    plan.Labels(14, Times, Regular, CentresPlanIndices);
}

// The centres in the frontal view: C1, C2 below Σ, C3, C4 above it.
void CentresFront() {
    TwoViewLink(LinkPen, plan, front, C2);
    TwoViewLink(LinkPen, plan, front, C1);
    plan.Line(LinkPen, plan.Stored(C3), OnSigma(P[C3].x));
    plan.Line(LinkPen, plan.Stored(C4), OnSigma(P[C4].x));
    LineBetweenViews(DarkGreenHeightPen, front, front.Stored(C2), plan, OnSigma(P[C2].x));
    LineBetweenViews(DarkGreenHeightPen, front, front.Stored(C1), plan, OnSigma(P[C1].x));
    plan.Line(DarkGreenHeightPen, ThreeNew, ThreeFoot);
    plan.Line(DarkGreenHeightPen, FourNew, FourFoot);
    LineBetweenViews(DarkGreenHeightPen, plan, OnSigma(P[C3].x), front, front.Stored(C3));
    LineBetweenViews(DarkGreenHeightPen, plan, OnSigma(P[C4].x), front, front.Stored(C4));
    plan.Dots(MarkPen, ColorBrush(White), {ThreeNew, C2, C1});
    front.Dots(MarkPen, ColorBrush(White), {C2, C1});
    plan.Dots(MarkPen, ColorBrush(White), {FourNew, C3, C4});
    front.Dots(MarkPen, ColorBrush(White), {C3, C4});
    front.Labels(20, Times, Italic, CentresFrontNames);
    front.Labels(14, Times, Regular, CentresFrontIndices);
}

// clang-format off
constexpr StepRoutine Drawn[] = {Given, RadiiOfGivenSpheres,  RadiusBelowSigma,  SegmentABPlan,  NewAxisX1,  ImagesOfAB,  CommonCircleEdgeOn, PlaneGammaEdgeOn,
                             ParallelPlanes, PointsThreeFour, CommonCircleInTrueSize, CircleOnX2, CentresOnX2, CentresPlan, CentresFront,
};
// clang-format on
// The drawing stands for one press more.
constexpr auto Steps = StepsThenIdlePresses<1>(Drawn);

}  // namespace

void Text14_90Page1() { PrintPage(Page1); }
void Text14_90Page2() { PrintPage(Page2); }

void Illustration14_90() { RunStep(Steps); }

ProblemPoints points_at_distances::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
