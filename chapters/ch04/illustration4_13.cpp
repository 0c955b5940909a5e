// Illustration 4.13: the distance from a point M to the plane of a triangle
// ABC.  A horizontal h and a frontal f of the plane give the directions of
// the perpendicular n from M; its foot N is found by a frontally projecting
// plane through n, and |MN| by the right-triangle method.  HorizontalOnPlan
// and FrontalOnFrontal show a line of connection for half a second and take
// it away again.
#include "chapters/ch04/ch04.h"
#include "chapters/ch04/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The construction's points in design units: points in space, (x, y) in the
// plan and (x, z) in the front view.  HEnd and FEnd are the right end of h and
// the left end of f, OnAC1 and OnAC2 the points of AC on the links of 1 and 2;
// FrontEnd and PlanEnd the far ends of n'' and n', HeightLegEnd the end of the
// leg of the height difference set off from M'; FFoot and HFoot the feet of
// n'' on f'' and of n' on h', where the right-angle signs stand.
enum : int {
    A,
    B,
    C,
    M,
    One,
    Two,
    OnAC1,
    OnAC2,
    P3,
    P4,
    N,
    HEnd,
    FEnd,
    FrontEnd,
    PlanEnd,
    HeightLegEnd,
    FFoot,
    HFoot,
    PointCount
};
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// ------------------------------------------------------------------ givens
// The axis; the triangle ABC and the point M, each by its x and its
// distances above and below the axis; h ends at a given x on the right, f
// on the left; n'' and n' run these lengths from M.  The axis ends, and
// the last steps clear the drawing, at DrawingRight; the leg of the height
// difference of M and N stands HeightLegRightOfM to the right of M''.
constexpr double AxisY = 280, DrawingRight = 400, HeightLegRightOfM = 35;
struct AxisGiven {
    int point;
    double x, above, below;
};
constexpr AxisGiven Givens[] = {{A, 75, 120, 60}, {B, 195, 210, 225}, {C, 305, 35, 188}, {M, 315, 240, 40}};
constexpr double HEndX = 305, FEndX = 105, NFrontLength = 240, NPlanLength = 230;

// The slopes of BC, h', f'', AC and M'N'.
double SlopeBCFront() { return front.Slope(C, B); }
double SlopeBCPlan() { return plan.Slope(C, B); }
double SlopeH() { return plan.Slope(A, One); }
double SlopeF() { return front.Slope(C, Two); }
double SlopeACFront() { return front.Slope(C, A); }
double SlopeACPlan() { return plan.Slope(C, A); }
double SlopeMN() { return plan.Slope(M, N); }

// -------------------------------------------------------------- construction
// The plane's horizontal h through A (1 on BC at A's height) and frontal f
// through C (2 on AB); the perpendicular n from M, n'' square to f'' and n'
// square to h'; the frontally projecting plane through n cuts ABC in 3 (on
// BC) and 4 (on AC), and 3'4' meets n' at the foot N; the height
// difference of M and N laid off square to M'N' gives MN's true length.
void Construct() {
    for (const AxisGiven& g : Givens) P[g.point] = {g.x, AxisY + g.below, AxisY - g.above};
    front.Set(One, PointAtY(front.Stored(B), SlopeBCFront(), P[A].z));
    plan.PointAtX(One, B, SlopeBCPlan(), P[One].x);
    const double h = SlopeH();
    plan.PointAtX(HEnd, A, h, HEndX);
    P[HEnd].z = P[A].z;
    PointOfLineAt(plan, front, OnAC1, A, C, P[One].x);
    FrontalPointOnAB(plan, front, Two, A, B, C);
    const double f = SlopeF();
    front.PointAtX(FEnd, C, f, FEndX);
    P[FEnd].y = P[C].y;
    PointOfLineAt(plan, front, OnAC2, A, C, P[Two].x);
    front.Set(FrontEnd, front.Stored(M) - SlopeVector(-1 / f, NFrontLength));
    front.Meet(FFoot, C, f, M, -1 / f);
    plan.Meet(HFoot, A, h, M, -1 / h);
    plan.Set(PlanEnd, plan.Stored(M) - SlopeVector(-1 / h, NPlanLength));
    front.Meet(P4, M, -1 / f, A, SlopeACFront());
    plan.PointAtX(P4, A, SlopeACPlan(), P[P4].x);
    front.Meet(P3, M, -1 / f, B, SlopeBCFront());
    plan.PointAtX(P3, B, SlopeBCPlan(), P[P3].x);
    plan.Meet(N, M, -1 / h, P4, plan.Slope(P4, P3));
    front.PointAtX(N, M, -1 / f, P[N].x);
    plan.Set(HeightLegEnd, plan.Stored(M) + SlopeVector(-1 / SlopeMN(), P[N].z - P[M].z));
}

// ------------------------------------------------------------------- steps
// The pens by their roles: the triangle and the perpendicular n, the rims
// of the points, the horizontal h, the frontal f, the height difference
// and the true length |MN|.
constexpr Pen PlanePen = ThickPen(DarkBlue), PointPen = ThinPen(DarkBlue), HorizontalPen = ThickPen(Teal),
              FrontalPen = ThickPen(Olive), HeightPen = ThickPen(Magenta), TrueLengthPen = ThickPen(DarkRed);

void TriangleViews() {
    Select(PlanePen);
    Select(PlaneQuadBrush);
    front.Polygon({A, B, C});
    plan.Polygon({A, B, C});
}

// Both marks of the entries, white, in the order given.
void HollowMarks(std::initializer_list<int> points) {
    Select(PointPen);
    Select(ColorBrush(White));
    for (int i : points) {
        front.Dots({i});
        plan.Dots({i});
    }
}

// Takes a link line away: white, then the pieces inside the two triangles
// in their fill colour.  The white track crossed the axis, the edges AC and
// the level lines (the frontal once it is drawn), which are drawn again.
void RemoveLink(int p, int onAC, bool frontalDrawn) {
    WipeLink(plan, front, p, onAC, AxisY);
    front.Line(PlanePen, A, C);
    plan.Line(PlanePen, A, C);
    front.Line(HorizontalPen, A, HEnd);
    plan.Line(HorizontalPen, A, HEnd);
    Select(FrontalPen);
    if (frontalDrawn) {
        plan.Line(FrontalPen, C, FEnd);
        front.Line(FrontalPen, C, FEnd);
    }
    HollowMarks({A, C});
}

// The marks of 1, one unit off the point where they would cover the lines
// through it.
void MarksOf1() {
    plan.Dots(PointPen, ColorBrush(White), {Pt{P[One].x, P[One].y + 1}, Pt{P[One].x + 1, P[One].z + 1}});
}

void LabelsOfABCAndM(double h) {
    SelectTextColour(BlackText);
    plan.Labels(h, Times, Italic, {{A, -18, -15, "A'"}, {B, -8, 3, "B'"}, {C, 3, 0, "C'"}, {M, -15, -24, "M'"}});
    front.Labels(h, Times, Italic,
                 {{A, -25, -13, "A''"}, {B, -5, -21, "B''"}, {C, 6, -5, "C''"}, {M, -15, -24, "M''"}});
}

void GivenMarks() { HollowMarks({M, A, B, C}); }

// clang-format off
const TextLine PageLines[] = {
    {470, 30, "Чтобы  найти  расстояние  от  точки"},
    {435, 53, "до  плоскости,  опускаем  из  точки  пер-"},
    {435, 76, "пендикуляр  на  плоскость,  находим  его"},
    {435, 99, "точку  встречи  с  плоскостью,  а  затем"},
    {435, 122, "длину  отрезка  перпендикуляра  спосо-"},
    {435, 145, "бом  прямоугольного  треугольника."},
};
// clang-format on
const PageDescription Page1 = {.height = PageBody, .colour = BlackText, .lines = PageLines, .setsTextFontHeight = true};
MORLIN_PAGE("4.13", Page1);

}  // namespace

void Text4_13Page1() { PrintPage(Page1); }

namespace {

void Given() {
    SetCaption("   4.13  Расстояние  от  точки  до  плоскости");
    Construct();
    front.ProjectionAxis(AxisY, DrawingRight);
    TriangleViews();
    GivenMarks();
    LabelsOfABCAndM(21);
    Text4_13Page1();
}

const LabelInView HorizontalOnFrontalNames[] = {{&front, {HEnd, 0, 0, "h''"}}};

void HorizontalOnFrontal() {
    front.Line(HorizontalPen, A, HEnd);
    SelectTextColour(BlackText);
    LabelsInViews(21, Times, Italic, HorizontalOnFrontalNames);
}

const LabelInView LinkOfPointOneNumbers[] = {{&front, {One, 2, -20, "1''"}}, {&plan, {One, -7, 6, "1'"}}};

void LinkOfPointOne() {
    TwoViewLink(LinkPen, front, plan, One);
    MarksOf1();
    front.Dots(PointPen, ColorBrush(White), {A});
    LabelsInViews(16, Times, Regular, LinkOfPointOneNumbers);
}

const LabelInView HorizontalOnPlanNames[] = {{&plan, {HEnd, 0, 0, "h'"}}};

void HorizontalOnPlan() {
    plan.Line(HorizontalPen, A, HEnd);
    plan.Dots(PointPen, ColorBrush(White), {Pt{P[One].x, P[One].y + 1}, plan.Stored(A)});
    LabelsInViews(21, Times, Italic, HorizontalOnPlanNames);
    Sleep(500);
    RemoveLink(One, OnAC1, false);
    MarksOf1();
    HollowMarks({A});
}

const LabelInView FrontalOnPlanNames[] = {{&plan, {FEnd, -20, -10, "f'"}}};

void FrontalOnPlan() {
    plan.Line(FrontalPen, C, FEnd);
    plan.Dots(PointPen, ColorBrush(White), {C});
    LabelsInViews(19, Times, Italic, FrontalOnPlanNames);
}

const LabelInView LinkOfPointTwoNumbers[] = {{&front, {Two, -3, -23, "2''"}}, {&plan, {Two, -10, 4, "2'"}}};

void LinkOfPointTwo() {
    TwoViewLink(LinkPen, plan, front, Two);
    HollowMarks({Two});
    LabelsInViews(16, Times, Regular, LinkOfPointTwoNumbers);
}

const LabelInView FrontalOnFrontalNames[] = {{&front, {FEnd, -20, -10, "f''"}}};

void FrontalOnFrontal() {
    front.Line(FrontalPen, C, FEnd);
    front.Dots(PointPen, ColorBrush(White), {Two, C});
    LabelsInViews(19, Times, Italic, FrontalOnFrontalNames);
    Sleep(500);
    RemoveLink(Two, OnAC2, true);
    MarksOf1();
    HollowMarks({Two});
}

void PerpendicularOnFrontal() {
    const double f = SlopeF();
    front.Line(PlanePen, M, FrontEnd);
    front.Dots(PointPen, ColorBrush(White), {M});
    front.RightAngleSign(SignAlongSlopes{front.Stored(FFoot), -1 / f, f, 1, 1, 11}, 2);
}

void PerpendicularOnPlan() {
    const double h = SlopeH();
    plan.Line(PlanePen, M, PlanEnd);
    plan.Dots(PointPen, ColorBrush(White), {M});
    plan.RightAngleSign(SignAlongSlopes{plan.Stored(HFoot), -1 / h, h, 1, 1, 11}, 2);
    Select(ColorBrush(White));
}

void FrontallyProjectingPlane() {
    const Pt onAxis = PointAtY(front.Stored(M), -1 / SlopeF(), AxisY);
    front.Line(ThickPen(Red), front.Stored(FrontEnd), onAxis);
    front.PathTo(onAxis + Pt{0, 30});
}

const LabelInView PointsThreeFourOnFrontalNumbers[] = {{&front, {P3, 10, -7, "3''"}}, {&front, {P4, -9, -21, "4''"}}};

void PointsThreeFourOnFrontal() {
    front.Dots(ThinPen(Red), ColorBrush(Red), {Pt{P[P3].x + 1, P[P3].z + 1}, front.Stored(P4)});
    LabelsInViews(16, Times, Regular, PointsThreeFourOnFrontalNumbers);
}

const LabelInView PointsThreeFourOnPlanNumbers[] = {{&plan, {P3, -6, 4, "3'"}}, {&plan, {P4, 5, -17, "4'"}}};

void PointsThreeFourOnPlan() {
    TwoViewLink(LinkPen, front, plan, P3);
    TwoViewLink(LinkPen, front, plan, P4);
    plan.Dots(ThinPen(Red), ColorBrush(Red),
              {Pt{P[P3].x, P[P3].y + 1}, plan.Stored(P4), Pt{P[P3].x + 1, P[P3].z + 1}, front.Stored(P4)});
    LabelsInViews(16, Times, Regular, PointsThreeFourOnPlanNumbers);
}

void LineThreeFour() { plan.Line(ThickPen(Red), P4, P3); }

const LabelInView FootOnPlanNames[] = {{&plan, {N, -25, -8, "N'"}}};

void FootOnPlan() {
    plan.Dots(PointPen, ColorBrush(White), {Pt{P[N].x + 1, P[N].y + 1}});
    LabelsInViews(19, Times, Italic, FootOnPlanNames);
}

const LabelInView FootOnFrontalNames[] = {{&front, {N, -25, -15, "N''"}}};

void FootOnFrontal() {
    front.Line(LinkPen, Pt{P[N].x + 1, P[N].y}, Pt{P[N].x + 1, P[N].z});
    front.Dots(PointPen, ColorBrush(White), {Pt{P[N].x + 1, P[N].z + 1}});
    LabelsInViews(19, Times, Italic, FootOnFrontalNames);
}

const LabelInView SegmentMNNames[] = {{&plan, {N, -25, -15, "N'"}}, {&front, {N, -25, -15, "N''"}}};

void SegmentMN() {
    WhiteToBottomEdge(0, 0, DrawingRight);
    front.ProjectionAxis(AxisY, DrawingRight);
    TriangleViews();
    front.Line(PlanePen, M, N);
    plan.Line(PlanePen, M, N);
    HollowMarks({N});
    GivenMarks();
    LabelsOfABCAndM(20);
    LabelsInViews(20, Times, Italic, SegmentMNNames);
}

void HeightDifference() {
    const double legX = P[M].x + HeightLegRightOfM;
    front.Line(EmeraldPen, front.Stored(M), Pt{legX, P[M].z});
    front.Line(EmeraldPen, front.Stored(N), Pt{legX, P[N].z});
    front.Line(HeightPen, Pt{legX, P[N].z}, Pt{legX, P[M].z});
    front.Dots(PointPen, ColorBrush(White), {M, N});
    Select(ThinPen(Black));
    front.TriangleSign(Pt{P[M].x - 2, P[N].z - 45}, 10);
    front.Labels(22, Times, Italic, {{Pt{P[M].x, P[N].z}, 13, -60, "z"}});
}

const LabelInView HeightLegNames[] = {{&plan, {M, 53, 5, "z"}}};

void HeightLeg() {
    const double mn = SlopeMN();
    plan.Line(HeightPen, M, HeightLegEnd);
    plan.Dots(PointPen, ColorBrush(White), {M});
    plan.RightAngleSign(SignAlongSlopes{plan.Stored(M), -1 / mn, mn, 1, -1, 11, 0, 1, 1}, 2);
    Select(ThinPen(Black));
    plan.TriangleSign(plan.Stored(M) + Pt{38, 20}, 10);
    LabelsInViews(22, Times, Italic, HeightLegNames);
}

const LabelInView TrueLengthMNNames[] = {{&plan, {N, 100, -35, "|MN|"}}};

void TrueLengthMN() {
    plan.Line(TrueLengthPen, N, HeightLegEnd);
    plan.Dots(PointPen, ColorBrush(White), {N});
    LabelsInViews(22, Times, Italic, TrueLengthMNNames);
}

// clang-format off
constexpr StepRoutine Drawn[] = {Given, HorizontalOnFrontal, LinkOfPointOne, HorizontalOnPlan, FrontalOnPlan, LinkOfPointTwo, FrontalOnFrontal, PerpendicularOnFrontal, PerpendicularOnPlan, FrontallyProjectingPlane, PointsThreeFourOnFrontal,
                              PointsThreeFourOnPlan, LineThreeFour, FootOnPlan, FootOnFrontal, SegmentMN, HeightDifference, HeightLeg, TrueLengthMN,
};
// clang-format on
// The drawing stands for 11 presses more.
constexpr auto Steps = StepsThenIdlePresses<11>(Drawn);

}  // namespace

void Illustration4_13() { RunStep(Steps); }
