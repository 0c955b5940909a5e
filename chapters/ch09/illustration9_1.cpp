// Illustration 9.1: a line meets a sphere.  The line m is enclosed in its
// horizontally projecting plane, which cuts the sphere in a circle; a new
// frontal plane parallel to it (axis X1 parallel to m') shows that circle in
// true size, where it meets the line's new projection in M and N; the points
// are carried back to m' and m'', and the visibility of the line is settled
// in each view.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace line_meets_sphere {
PointTable<PointCount> P;
}  // namespace line_meets_sphere

namespace {

using namespace line_meets_sphere;

// The horizontal view (X, Y) and the frontal view (X, Z) of the table.
const View Plan(DesignUnits, P, Projection::Plan);
const View Front(DesignUnits, P, Projection::Front);

// The height of the projection axis X and its right end; the left edge of
// the page, up to which the views are cleared.
constexpr double AxisY = 185, AxisRight = 330, PageLeft = 400;

// ---------------------------------------------------------------- givens
// The sphere's centre and radius, the ends of m.
constexpr Pt3 CentreGiven = {180, 285, 100}, End1Given = {65, 415, 105}, End2Given = {285, 295, 170};
constexpr double SphereRadius = 85;
// The new axis X1 runs parallel to m' at this share of the radius from it
// and this far past the feet of m's ends; the section's new view stands
// this share of the radius out from its chord, its centre line this share
// of the radius along m' each way; the leader of R leaves the section's
// new view at this angle.
constexpr double X1Distance = 0.7, X1RunOut = 40, NewViewReach = 1.7, SectionAxisReach = 1.2;
constexpr double RLeaderAngle = Pi / 6;
// The figure cuts the chord 1'2' from a circle a unit inside the sphere's
// outline, so that the section's radius and M and N follow from that
// chord; it sets the red marks of the plan a unit right of and below their
// points and the mark of M'' a unit below it.
constexpr double ChordInset = 1, MarkShift = 1;
// The axis's name X at the window's left; the leader of R from the section
// down to its knee and on level to its end.
constexpr Pt AxisNameAt = {10, AxisY - 22}, RLeaderKnee = {12, 45}, RLeaderEnd = {32, 45};
// The sight arrows at the left that settle each view's visibility: the
// plan's looks down from above the front, the front's up from below the
// plan; each drawn from its tail to its tip, its head along a steep slope,
// wiped by a white box about it.
struct SightArrowGiven {
    Pt tail, tip;
    double headSlope;
    Pt boxTopLeft, boxBottomRight;
};
constexpr SightArrowGiven PlanSight = {{60, 20}, {60, 50}, 200, {50, 18}, {70, 60}};
constexpr SightArrowGiven FrontSight = {{60, 500}, {60, 470}, -200, {50, 468}, {70, 502}};

// ---------------------------------------------------------- construction
// The slopes of m'' and m'; the unit normal of m' (positive x).
double MFrontSlope() { return Front.Slope(End1, End2); }
double MPlanSlope() { return Plan.Slope(End1, End2); }
Pt NormalOfMPlan() { return SlopeVector(-1 / MPlanSlope(), 1); }
// The radius of the circle the horizontally projecting plane through m
// cuts from the sphere: half the chord 1'2'.
double SectionRadius() { return Distance(Plan, Chord1, Chord2) / 2; }
// The reach along the normal from the chord 1'2' to the section's new
// view, and the half length of the section's centre line along m'.
Pt NormalReach() { return NewViewReach * SphereRadius * NormalOfMPlan(); }
Pt AxisReach() { return SlopeVector(MPlanSlope(), SectionAxisReach * SphereRadius); }

// The sphere and m given; the new axis X1 parallel to m' and the new views
// of m's ends and of the centre; the chord the plane of m' cuts from the
// sphere, whose circle meets the new view of m in M and N; M and N carried
// back to m' and m''.
void Construct() {
    P[C] = CentreGiven;
    P[End1] = End1Given;
    P[End2] = End2Given;
    const double mPlanSlope = MPlanSlope();
    const Pt normal = NormalOfMPlan();
    const double d = X1Distance * SphereRadius;
    Plan.Set(Foot1, Plan.Stored(End1) + d * normal);
    Plan.Set(Foot2, Plan.Stored(End2) + d * normal);
    const Pt along = SlopeVector(mPlanSlope, X1RunOut);
    Plan.Set(X1Left, Plan.Stored(Foot1) - along);
    Plan.Set(X1Right, Plan.Stored(Foot2) + along);
    const double hP = AxisY - P[End1].z, hQ = AxisY - P[End2].z;
    Plan.Set(NewEnd1, Plan.Stored(Foot1) + hP * normal);
    Plan.Set(NewEnd2, Plan.Stored(Foot2) + hQ * normal);
    Plan.Set(CFoot, Meet(Plan.Stored(Foot1), mPlanSlope, Plan.Stored(C), -1 / mPlanSlope));
    Plan.Set(NewC, Plan.Stored(CFoot) + SphereRadius * normal);
    const Crossings chord1And2 = LineMeetsCircle(Plan.Stored(C), SphereRadius - ChordInset, Plan.Stored(End1),
                                                 mPlanSlope);
    Plan.Set(Chord1, chord1And2.a);
    Plan.Set(Chord2, chord1And2.b);
    const double sectionRadius = SectionRadius();
    Plan.Set(RLeader, Plan.Stored(NewC) + sectionRadius * Pt{std::cos(RLeaderAngle), std::sin(RLeaderAngle)});
    const Crossings newMAndN = LineMeetsCircle(Plan.Stored(NewC), sectionRadius, Plan.Stored(NewEnd1),
                                               Plan.Slope(NewEnd1, NewEnd2));
    Plan.Set(NewM, newMAndN.a);
    Plan.Set(NewN, newMAndN.b);
    Plan.Set(M, Meet(Plan.Stored(NewM), -1 / mPlanSlope, Plan.Stored(End1), mPlanSlope));
    Plan.Set(N, Meet(Plan.Stored(NewN), -1 / mPlanSlope, Plan.Stored(End1), mPlanSlope));
    const double mFrontSlope = MFrontSlope();
    P[M].z = PointAtX(Front.Stored(End1), mFrontSlope, P[M].x).y;
    P[N].z = PointAtX(Front.Stored(End1), mFrontSlope, P[N].x).y;
}

const TextLine PageLines[] = {
    {448, 20, "Чтобы  найти  точки  пересечения"},
    {418, 40, "прямой  со  сферой,  заключим  пря-"},
    {418, 60, "мую  в  проецирующую  плоскость,"},
    {418, 80, "которая  пересечёт  сферу  по  окруж-"},
    {418, 100, "ности.  Выбрав  плоскость  проекций,"},
    {418, 120, "параллельную  этой  вспомогательной"},
    {418, 140, "секущей  плоскости,  получим  иско-"},
    {418, 160, "мые  точки  пересечения  M  и  N."},
    {448, 180, "Видимость  прямой  определяют  по"},
    {418, 200, "конкурирующим  точкам  относительно"},
    {418, 220, "линий  видимости  сферы."},
};

// The names of m and C, and of M and N, in both views.
const LabelInView GivenNames[] = {{&Front, {End1, 0, -20, "m''"}},
                                  {&Plan, {End1, 20, -40, "m'"}},
                                  {&Front, {C, 0, -22, "C''"}},
                                  {&Plan, {C, 10, -10, "C'"}}};
const LabelInView MeetingNames[] = {{&Plan, {M, -20, -23, "M'"}},
                                    {&Plan, {N, -7, -24, "N'"}},
                                    {&Front, {M, -18, -26, "M''"}},
                                    {&Front, {N, -7, -24, "N''"}}};

// The two views of the given figure: axis, both outlines with their centre
// dots, m'' and m' (pen 205, brush 75), and their labels.
void SphereAndLineViews(double xHeight) {
    Plan.ProjectionAxis(AxisY, AxisRight);
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Front.Circle(Front.Stored(C), SphereRadius);
    Plan.Circle(Plan.Stored(C), SphereRadius);
    Front.Dot(C, 2);
    Plan.Dot(C, 2);
    Front.Line(End1, End2);
    Plan.Line(End1, End2);
    SelectTextColour(BlackText);
    LabelsInViews(21, Times, Italic, GivenNames);
    Plan.Labels(xHeight, Times, Regular, {FreeLabel{AxisNameAt, 0, 0, "X"}});
}

// A red mark MarkShift right of and below a point of the horizontal view.
void ShiftedRedDot(Pt p) { Plan.Dots(ThinPen(Red), ColorBrush(Red), {p + Pt{MarkShift, MarkShift}}, 3); }

const PageDescription Page1 = {.height = Height15From(21, 22, 22, 22, 21),
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("9.1", Page1);

}  // namespace

void Text9_1Page1() { PrintPage(Page1); }

namespace {

void GivenSphereAndLine() {
    SetCaption("    9.1  Прямая  и  сфера");
    Construct();
    SphereAndLineViews(22);
    Text9_1Page1();
}

void LinePlan() { Plan.Line(ThickPen(Magenta), End1, End2); }

void NewAxisX1() {
    Plan.Line(ThinPen(Black), X1Left, X1Right);
    Plan.Labels(22, Times, Regular, {{X1Left, -15, -30, "X"}});
    Plan.Labels(16, Times, Regular, {{X1Left, 0, -21, "1"}});
}

void NewViewOfLine() {
    const Pt end1OnAxis{P[End1].x, AxisY}, end2OnAxis{P[End2].x, AxisY};
    Select(ThinPen(Green));
    Plan.Line(End1, Foot1);
    Plan.Line(End2, Foot2);
    Plan.Line(Plan.Stored(End1), end1OnAxis);
    Plan.Line(Plan.Stored(End2), end2OnAxis);
    Select(ThinPen(Red));
    Plan.Line(Foot1, NewEnd1);
    Plan.Line(Foot2, NewEnd2);
    Front.Line(end1OnAxis, Front.Stored(End1));
    Front.Line(end2OnAxis, Front.Stored(End2));
    Plan.Line(ThickPen(DarkBlue), NewEnd1, NewEnd2);
    Plan.LabelBar(21, Times, Italic, Black, Plan.Stored(NewEnd1), 3, -40, "m''");
}

void NewViewOfSphere() {
    Select(ThinPen(Green));
    Plan.Line(C, CFoot);
    Plan.Line(Plan.Stored(C), {P[C].x, AxisY});
    Select(ThinPen(Red));
    Front.Line(Front.Stored(C), {P[C].x, AxisY});
    Plan.Line(NewC, CFoot);
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Plan.Circle(Plan.Stored(NewC), SphereRadius);
    Plan.Dot(NewC, 2);
    Plan.LabelBar(21, Times, Italic, Black, Plan.Stored(NewC), 5, 5, "C''");
}

void SectionChord() {
    ShiftedRedDot(Plan.Stored(Chord1));
    ShiftedRedDot(Plan.Stored(Chord2));
    SelectTextColour(BlackText);
    Plan.Labels(21, Times, Italic, {{Chord1, 18, -37, "R"}});
    Plan.Labels(17, Times, Regular, {{Chord1, -7, 7, "1'"}, {Chord2, 8, -4, "2'"}});
}

void SectionInNewView() {
    const Pt new1 = Plan.Stored(Chord1) + NormalReach(), new2 = Plan.Stored(Chord2) + NormalReach();
    const Pt newC = Plan.Stored(NewC);
    Select(ThinPen(Green));
    Plan.Line(Plan.Stored(Chord1), new1);
    Plan.Line(Plan.Stored(Chord2), new2);
    // The section circle in its new view, filled.
    Select(ThinPen(Magenta));
    Select(BlushBrush);
    Plan.Dot(NewC, SectionRadius());
    Plan.Line(ThinPen(Red), NewC, CFoot);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Plan.Line(NewEnd1, NewEnd2);
    Plan.Dot(NewC, 3);
    Plan.Line(DashDotPen(Black), newC - AxisReach(), newC + AxisReach());
    Plan.Dots(ThinPen(Red), ColorBrush(Red), {new1 + Pt{MarkShift, MarkShift}, new2 + Pt{MarkShift, MarkShift}}, 3);
    ShiftedRedDot(Plan.Stored(Chord1));
    ShiftedRedDot(Plan.Stored(Chord2));
    const Pt leader = Plan.Stored(RLeader);
    Select(ThinPen(Black));
    Plan.Path({leader, leader + RLeaderKnee, leader + RLeaderEnd});
    SelectTextColour(BlackText);
    Plan.Labels(21, Times, Italic, {{RLeader, 17, 24, "R"}});
    Plan.LabelBar(21, Times, Italic, Black, Plan.Stored(NewC), 5, 5, "C''");
    Plan.LabelBar(17, Times, Regular, Black, new1, -8, 10, "1''");
    Plan.LabelBar(17, Times, Regular, Black, new2, 8, 0, "2''");
}

void NewMAndN() {
    Plan.Dots(ThinPen(Red), ColorBrush(Red), {Plan.Stored(NewM) + Pt{0, MarkShift}, Plan.Stored(NewN)}, 3);
    Plan.LabelBar(21, Times, Italic, Black, Plan.Stored(NewM), 5, 5, "M''");
    Plan.LabelBar(21, Times, Italic, Black, Plan.Stored(NewN), 2, 10, "N''");
}

void MAndNPlan() {
    Select(ThinPen(Green));
    Plan.Line(M, NewM);
    Plan.Line(N, NewN);
    Plan.Dots(ThinPen(Red), ColorBrush(Red), {M, N}, 3);
    SelectTextColour(BlackText);
    Plan.Labels(21, Times, Italic, {{M, -28, -23, "M'"}, {N, 4, -27, "N'"}});
}

void MAndNFront() {
    TwoViewLink(ThinPen(Green), Plan, Front, M);
    TwoViewLink(ThinPen(Green), Plan, Front, N);
    Front.Dots(ThinPen(Red), ColorBrush(Red), {M, N}, 3);
    SelectTextColour(BlackText);
    Front.Labels(21, Times, Italic, {{M, -18, -26, "M''"}, {N, -7, -24, "N''"}});
}

void CleanViews() {
    ClearUpToPage(PageLeft, 0);
    SphereAndLineViews(21);
    Plan.Dots(ThinPen(Blue), ColorBrush(White), {Plan.Stored(M), Front.Stored(M), Plan.Stored(N), Front.Stored(N)}, 3);
    SelectTextColour(BlackText);
    LabelsInViews(21, Times, Italic, MeetingNames);
}

// The line's visibility in one view: the line wiped, the outline drawn
// again, the line solid from its ends to where it enters the sphere (the
// chord's ends in the plan, M and N in the front) and dashed between; the
// other view's outline level through C that the sight arrow looks along.
void Visibility(const View& seen, const View& other, int enter1, int enter2, const SightArrowGiven& arrow) {
    seen.Line(ThickPen(White), End1, End2);
    // The white line notched the outline where m crosses it.
    Select(ThickPen(DarkBlue));
    seen.Circle(seen.Stored(C), SphereRadius);
    seen.Line(End1, enter1);
    seen.Line(End2, enter2);
    seen.Line(DashedPen(Blue), enter1, enter2);
    seen.Dots(ThinPen(Blue), ColorBrush(White), {M, N}, 3);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Plan.Line(arrow.tail, arrow.tip);
    other.Line(other.Stored(C) - Pt{SphereRadius, 0}, other.Stored(C) + Pt{SphereRadius, 0});
    Plan.ArrowHead(arrow.tip, arrow.headSlope, 11, View::BackTowardsSmallerX, View::WholeHead);
}

// The sight arrow and the other view's level line wiped, the other view's
// outline and centre drawn again.
void VisibilitySettled(const View& other, const SightArrowGiven& arrow) {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    other.Line(other.Stored(C) - Pt{SphereRadius, 0}, other.Stored(C) + Pt{SphereRadius, 0});
    Plan.Rectangle(arrow.boxTopLeft, arrow.boxBottomRight);
    Select(ThickPen(DarkBlue));
    other.Circle(other.Stored(C), SphereRadius);
}

void VisibilityInPlan() { Visibility(Plan, Front, Chord1, Chord2, PlanSight); }

void PlanVisibilitySettled() {
    VisibilitySettled(Front, PlanSight);
    Select(ColorBrush(Blue));
    Front.Dot(C, 2);
}

void VisibilityInFront() { Visibility(Front, Plan, M, N, FrontSight); }

void FrontVisibilitySettled() {
    VisibilitySettled(Plan, FrontSight);
    SelectTextColour(BlackText);
    Plan.Labels(21, Times, Italic, {{C, 10, -10, "C'"}});
    Select(ColorBrush(Blue));
    Plan.Dot(C, 2);
}

const StepRoutine Steps[] = {
    GivenSphereAndLine,
    LinePlan,
    NewAxisX1,
    NewViewOfLine,
    NewViewOfSphere,
    SectionChord,
    SectionInNewView,
    NewMAndN,
    MAndNPlan,
    MAndNFront,
    CleanViews,
    VisibilityInPlan,
    PlanVisibilitySettled,
    VisibilityInFront,
    FrontVisibilitySettled,
};

}  // namespace

void Illustration9_1() { RunStep(Steps); }
