// Illustration 5.20: the inclination of a line to a plane by rotation about
// a horizontal.  From M of the line a perpendicular m to the plane ABC is
// dropped (by the plane's horizontal and frontal); N on m at the height of
// L makes LN a horizontal, and the triangle LMN turned about LN into a
// level position shows the angle between a and m, whose complement is the
// angle sought.
#include "chapters/ch05/ch05_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace line_to_plane_inclination {
PointTable<PointCount> P;
}  // namespace line_to_plane_inclination

using namespace line_to_plane_inclination;

namespace {

const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The corners of the right-angle sign at the foot of a perpendicular to a
// base line of slope k in the view, for RightAngleSign (a sign without a dot
// takes the radius 0): the end of its first side across the line, 13 units
// from the foot, the end of its second side along the line, and its corner,
// the first end moved along the line; `picks` names the crossings each takes.
// The dot lies between the foot and the corner, or one unit below that.
enum DotPlace { NoDot, DotAtMiddle, DotLower };
RightAngleCorners SignAtFoot(Pt foot, double k, SignCornerPicks picks, DotPlace dot) {
    constexpr double side = 13;
    const Pt from = PointAlong(foot, -1 / k, side, picks.from);
    const Pt to = PointAlong(foot, k, side, picks.to);
    const Pt corner = PointAlong(from, k, side, picks.corner);
    RightAngleCorners sign = {from, corner, to, {}};
    if (dot != NoDot) sign.dot = Midpoint(foot, corner) + Pt{0, dot == DotLower ? 1.0 : 0.0};
    return sign;
}
// The radius of the signs' dots.
constexpr double SignDotR = 2;
// The givens: the plane ABC and the line a through M and L, each point by
// its x, the plan's y and the front's z.  The perpendicular m is drawn to
// lengths of its own in each view (m' MPlanLength, m'' MFrontLength), f to
// FPastTwo right of 2; the angle's side at the turned M is AngleSide long.
constexpr Pt3 GivenA = {45, 345, 220}, GivenB = {200, 285, 30}, GivenC = {310, 485, 170};
constexpr Pt3 GivenM = {350, 270, 180}, GivenL = {515, 430, 85};
constexpr double MPlanLength = 260, MFrontLength = 185, FPastTwo = 60, AngleSide = 67;
// h'' is drawn HFrontBeforeOne left of 1'', f' FPlanPastTwo right of 2';
// the arc of the angle at the turned M has the radius AngleArcRadius.
constexpr double HFrontBeforeOne = 50, FPlanPastTwo = 40, AngleArcRadius = 50;
// The height difference z of M and L stands beside L'': its leg ZLegLeftOfL
// left of L'', the link from M'' ZLinkLeftOfL left of it; its triangle sign
// and its name at these offsets from the point of L''s x at M''s height.
constexpr double ZLegLeftOfL = 35, ZLinkLeftOfL = 30;
constexpr Pt ZSignOffset = {-27, -40};
// The pens by role: the plane ABC and the line a; the perpendicular m and
// the triangle LMN; the horizontal h; the frontal f; the horizontal LN; the
// link lines; the leg z and the radius R; the turn's radius and arc.
constexpr Pen GivenPen = ThickPen(DarkBlue), PerpendicularPen = ThickPen(Red), HorizontalPen = ThickPen(Teal);
constexpr Pen FrontalPen = ThickPen(Olive), AxisOfTurnPen = DashDotPen(Red), LinkLinePen = ThinPen(Green);
constexpr Pen LegPen = ThickPen(Magenta), TurnPen = ThinPen(Red);

// The slopes of the plane's horizontal h' and frontal f'' and of the
// horizontal L'N' (the axis of the turn).
double SlopeH() { return plan.Slope(C, One); }
double SlopeF() { return front.Slope(A, Two); }
double SlopeLN() { return plan.Slope(L, N); }


// The plane ABC and the line a through M and L; the horizontal h through C
// (1 on AB) and the frontal f through A (2 on BC); the perpendicular m from
// M to the plane, square to h' and to f''; N on m at L's height; O, the
// foot of M on L'N', the right triangle of the radius R on O'M' and the
// height difference z, and M turned about LN by R; the drawn ends of h''
// and f', and the feet of m on h' and on f'' for their signs.
void Construct() {
    P[A] = GivenA;
    P[B] = GivenB;
    P[C] = GivenC;
    P[M] = GivenM;
    P[L] = GivenL;
    front.Set(One, PointAtY(front.Stored(A), front.Slope(A, B), P[C].z));
    plan.PointAtX(One, A, plan.Slope(A, B), P[One].x);
    const double slopeH = SlopeH();
    plan.PointAlong(PerpPlanEnd, M, -1 / slopeH, MPlanLength, SmallerX);
    plan.Set(Two, PointAtY(plan.Stored(B), plan.Slope(C, B), P[A].y));
    front.PointAtX(Two, B, front.Slope(C, B), P[Two].x);
    const double slopeF = SlopeF();
    P[FEnd].x = P[Two].x + FPastTwo;
    front.PointAtX(FEnd, A, slopeF, P[FEnd].x);
    front.PointAlong(PerpFrontEnd, M, -1 / slopeF, MFrontLength, SmallerX);
    front.Set(N, PointAtY(front.Stored(M), -1 / slopeF, P[L].z));
    plan.PointAtX(N, M, -1 / slopeH, P[N].x);
    const double slopeLN = SlopeLN();
    plan.Meet(O, M, -1 / slopeLN, L, slopeLN);
    P[O].z = P[L].z;
    plan.PointAlong(ZLegEnd, M, slopeLN, P[M].z - P[O].z, LargerX);
    plan.PointAlong(MTurned, O, -1 / slopeLN, TurnRadiusOfM(), SmallerX);
    plan.PointAlong(AngleSideEnd, MTurned, -1 / plan.Slope(MTurned, L), AngleSide, SmallerX);
    front.Set(HFrontEnd, Pt{P[One].x - HFrontBeforeOne, P[C].z});
    plan.Set(FPlanEnd, Pt{P[Two].x + FPlanPastTwo, P[A].y});
    plan.Set(FootOnHorizontal, Meet(plan.Stored(C), slopeH, plan.Stored(M), -1 / slopeH));
    front.Set(FootOnFrontal, Meet(front.Stored(A), slopeF, front.Stored(M), -1 / slopeF));
}

void BoxTriangles() {
    Select(GivenPen);
    Select(BoxFrontBrush);
    plan.Polygon({A, B, C});
    front.Polygon({A, B, C});
}
void GivenLine() {
    front.Line(GivenPen, M, L);
    plan.Line(GivenPen, M, L);
}
void TriangleCircles() {
    for (int i : {A, B, C}) {
        OpenPoint(plan, i);
        OpenPoint(front, i);
    }
}
// The labels of the triangle's vertices; cDy and cDx move those of C.
void TriangleLabels(double cDy, double cDx) {
    front.Labels(21, Times, Italic, {{A, -24, -10, "A''"}, {B, -8, -21, "B''"}, {C, -20, cDy, "C''"}});
    plan.Labels(21, Times, Italic, {{A, -10, -22, "A'"}, {B, -8, -21, "B'"}, {C, cDx, -4, "C'"}});
}
void Perpendiculars() {
    front.Line(PerpendicularPen, M, PerpFrontEnd);
    plan.Line(PerpendicularPen, M, PerpPlanEnd);
}
// The labels of the perpendicular m and of M in both views.
// The names of the perpendicular m by its far ends and of M, per view.
constexpr double NameHeight = 21;
constexpr TableLabel NameOfPerpendicularInPlan[] = {{PerpPlanEnd, -22, -17, "m'"}};
constexpr TableLabel NameOfMInPlan[] = {{M, -5, -22, "M'"}};
constexpr TableLabel NameOfPerpendicularInFront[] = {{PerpFrontEnd, 3, -20, "m''"}};
constexpr TableLabel NameOfMInFront[] = {{M, -5, 3, "M''"}};
void PerpendicularLabels() {
    plan.Labels(NameHeight, Times, Italic, NameOfPerpendicularInPlan);
    front.Labels(NameHeight, Times, Italic, NameOfPerpendicularInFront);
    plan.Labels(NameHeight, Times, Italic, NameOfMInPlan);
    front.Labels(NameHeight, Times, Italic, NameOfMInFront);
}

// ------------------------------------------------------------- text pages
const TextLine Page1Heading[] = {{545, 30, "Задача:"}};
const TextLine Page1Lines[] = {
    {612, 30, "вращением  вокруг"},
    {545, 53, "горизонтали  найти  угол"},
};
// The names in italic and the words after them follow the words before
// them.
constexpr SetFont Name = SetFont(FixedHeight(21), Times, Italic);
// clang-format off
const SetLine Page1SetLines[] = {
    {545, 76, BlackText, {{RunFont::Body, 0, "прямой"}, {Name, 10, "a"}, {RunFont::Body, 10, "с  плоскостью"},
                          {Name, 10, "ABC."}}},
};
// clang-format on

const TextLine Page2Lines[] = {
    {560, 110, "Из  любой  точки  пря-"},
    {545, 170, "по  фронтали  и  горизонтали"},
    {545, 210, "Угол  между  перпендикуляром"},
};
constexpr SetFont AngleSign = SetFont(FixedHeight(24), Symbol, Regular);
// clang-format off
const SetLine Page2SetLines[] = {
    {545, 130, BlackText, {{RunFont::Body, 0, "мой"}, {Name, 10, "a"}, {RunFont::Body, 10, "на  плоскость"}}},
    {545, 150, BlackText, {{Name, 0, "ABC"}, {RunFont::Body, 10, "опущен  перпендикуляр"}}},
    {545, 190, BlackText, {{RunFont::Body, 0, "плоскости"}, {Name, 10, "ABC"}, {RunFont::Body, 1, "."}}},
    {545, 230, BlackText, {{RunFont::Body, 0, "и"}, {Name, 10, "a"}, {RunFont::Body, 10, "дополняет  угол"}}},
    {545, 250, BlackText, {{RunFont::Body, 0, "наклона  данной  прямой"}, {Name, 10, "a"}}},
    {545, 270, BlackText, {{RunFont::Body, 0, "к  плоскости"}, {Name, 10, "ABC"}, {RunFont::Body, 1, ":"}}},
    // The angle as the complement of the angle with the perpendicular: each
    // term after the ink before it, the degree ring after "90".
    {545, 295, BlackText, {{AngleSign, 0, "Р", -2}, {Name, 2, "(a, ABC) = 90"}, RingAfterInk(RingFill::Open, 1, 7),
                           {Name, 6, "−"}, {AngleSign, 6, "Р", -2}, {Name, 2, "(a, m)."}}},
};
// clang-format on

const TextLine Page3Lines[] = {
    {560, 325, "Для  определения  угла"},   {545, 345, "между  прямой  и  перпенди-"},
    {545, 405, "–  горизонталь,  вращают"}, {545, 425, "до  положения  уровня"},
    {563, 467, "Дальнейшее  ясно  из"},     {545, 487, "построения."},
};
// The triangle's sign is a run of its line, between its word and its name.
constexpr double TriangleSignGap = 5, TriangleSignSize = 12;
// clang-format off
const SetLine Page3SetLines[] = {
    {545, 365, BlackText, {{RunFont::Body, 0, "куляром  к  плоскости"}, {Name, 10, "ABC,"}}},
    {545, 385, BlackText, {{RunFont::Body, 0, "треугольник"},
                           SignRun(SignShape::Triangle, TriangleSignGap, TriangleSignSize, 15), {Name, 4, "LMN"},
                           {RunFont::Body, 10, "где"}, {Name, 10, "LN"}}},
    {545, 445, BlackText, {{RunFont::Body, 0, "вокруг"}, {Name, 10, "LN."}}},
};
// clang-format on

// The task: the heading in blue, the lines in black, a rule under them.
// clang-format off
const PageBlock Page1Rows[] = {{PageBody, BlackText, Page1Lines}};
// clang-format on
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .blocks = Page1Rows,
                               .setLines = Page1SetLines};
MORLIN_PAGE("5.20", Page1);

// The formula's degree ring in black, as its words.
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .runStyle = {.rulePen = ThinPen(Black)},
                               .setLines = Page2SetLines};
MORLIN_PAGE("5.20", Page2);

const PageDescription Page3 = {.height = PageBody, .colour = BlackText, .lines = Page3Lines, .setLines = Page3SetLines};
MORLIN_PAGE("5.20", Page3);

}  // namespace

void Text5_20Page1() {
    if (!PrintPage(Page1)) return;
    plan.Line(ThinPen(DarkBlue), Pt{545, 105}, WindowEdge::Right);
}

void Text5_20Page2() { PrintPage(Page2); }

void Text5_20Page3() { PrintPage(Page3); }

namespace {

const LabelInView GivenNames[] = {{&front, {M, 80, -45, "a''"}}, {&plan, {M, 80, 52, "a'"}}};

void Given() {
    SetCaption("   5.20  Найти  наклон  прямой  к  плоскости");
    Construct();
    BoxTriangles();
    GivenLine();
    TriangleCircles();
    SelectTextColour(BlackText);
    TriangleLabels(7, 6);
    LabelsInViews(21, Times, Italic, GivenNames);
    Text5_20Page1();
}

const LabelInView HorizontalOfABCNames[] = {{&front, {One, -44, -22, "h''"}}, {&plan, {One, 100, 47, "h'"}}};
const LabelInView HorizontalOfABCNumbers[] = {{&front, {One, -13, -18, "1''"}}, {&plan, {One, -13, -16, "1'"}}};

void HorizontalOfABC() {
    front.Line(HorizontalPen, C, HFrontEnd);
    plan.Line(HorizontalPen, C, One);
    TwoViewLink(LinkLinePen, plan, front, One);
    front.Dots(ThinPen(Red), ColorBrush(Red), {One}, 2);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {One}, 2);
    OpenPoint(front, C);
    OpenPoint(plan, C);
    LabelsInViews(21, Times, Italic, HorizontalOfABCNames);
    LabelsInViews(16, Times, Regular, HorizontalOfABCNumbers);
    Text5_20Page2();
}

void PerpendicularInPlan() {
    plan.Line(PerpendicularPen, M, PerpPlanEnd);
    OpenPoint(plan, M);
    OpenPoint(front, M);
    plan.RightAngleSign(SignAtFoot(plan.Stored(FootOnHorizontal), SlopeH(), {LargerX, SmallerX, SmallerX}, DotLower),
                        SignDotR);
    plan.Labels(NameHeight, Times, Italic, NameOfPerpendicularInPlan);
    plan.Labels(NameHeight, Times, Italic, NameOfMInPlan);
    front.Labels(NameHeight, Times, Italic, NameOfMInFront);
}

const LabelInView FrontalOfABCNames[] = {{&front, {Two, -60, 48, "f''"}}, {&plan, {Two, -60, -25, "f'"}}};
const LabelInView FrontalOfABCNumbers[] = {{&front, {Two, -3, -20, "2''"}}, {&plan, {Two, 4, -18, "2'"}}};

void FrontalOfABC() {
    front.Line(FrontalPen, A, FEnd);
    plan.Line(FrontalPen, A, FPlanEnd);
    TwoViewLink(LinkLinePen, plan, front, Two);
    front.Dots(ThinPen(Red), ColorBrush(Red), {Two}, 2);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {Two}, 2);
    OpenPoint(front, A);
    OpenPoint(plan, A);
    LabelsInViews(20, Times, Italic, FrontalOfABCNames);
    LabelsInViews(16, Times, Regular, FrontalOfABCNumbers);
}

void PerpendicularInFront() {
    front.Line(PerpendicularPen, M, PerpFrontEnd);
    OpenPoint(front, M);
    front.RightAngleSign(SignAtFoot(front.Stored(FootOnFrontal), SlopeF(), {LargerX, LargerX, LargerX}, DotAtMiddle),
                         SignDotR);
    front.Labels(NameHeight, Times, Italic, NameOfPerpendicularInFront);
}

void PerpendicularM() {
    ClearUpToPage(P[M].x - 5, 0);
    BoxTriangles();
    GivenLine();
    Perpendiculars();
    TriangleCircles();
    OpenPoint(plan, M);
    OpenPoint(front, M);
    SelectTextColour(BlackText);
    TriangleLabels(5, 4);
    PerpendicularLabels();
}

const LabelInView HorizontalLNNames[] = {{&front, {L, -16, -22, "L''"}},
                                         {&front, {N, 3, -22, "N''"}},
                                         {&plan, {L, -3, -25, "L'"}},
                                         {&plan, {N, -24, -22, "N'"}}};

void HorizontalLN() {
    front.Line(AxisOfTurnPen, L, N);
    plan.Line(AxisOfTurnPen, L, N);
    TwoViewLink(LinkLinePen, plan, front, N);
    OpenPoint(plan, M);
    OpenPoint(front, M);
    OpenPoint(plan, L);
    OpenPoint(front, L);
    OpenPoint(plan, N, ThinPen(Red));
    OpenPoint(front, N, ThinPen(Red));
    LabelsInViews(20, Times, Italic, HorizontalLNNames);
    Text5_20Page3();
}

void TriangleLMN() {
    front.Line(ThickPen(White), M, PerpFrontEnd);
    plan.Line(ThickPen(White), M, PerpPlanEnd);
    Select(ThinPen(White));
    Select(ColorBrush(White));
    plan.RectangleAbout(plan.Stored(PerpPlanEnd), -22, -17, 8, 13);
    front.RectangleAbout(front.Stored(PerpFrontEnd), 3, -20, 33, 10);
    TwoViewLink(ThinPen(White), plan, front, N);
    // The erased perpendiculars and link crossed the triangles ABC:
    // they are drawn again, the triangle LMN over them.
    BoxTriangles();
    TriangleCircles();
    Select(ThinPen(White));
    Select(MistBrush);
    plan.Polygon({M, L, N});
    front.Polygon({M, L, N});
    front.Line(AxisOfTurnPen, L, N);
    plan.Line(AxisOfTurnPen, L, N);
    front.Line(PerpendicularPen, M, N);
    plan.Line(PerpendicularPen, M, N);
    GivenLine();
    OpenPoint(plan, N, ThinPen(Red));
    OpenPoint(front, N, ThinPen(Red));
    OpenPoint(plan, M);
    OpenPoint(front, M);
    OpenPoint(plan, L);
    OpenPoint(front, L);
    SelectTextColour(BlackText);
    TriangleLabels(5, 4);
}

const LabelInView TurnCentreInPlanNames[] = {{&plan, {O, 2, 5, "O'"}}};

void TurnCentreInPlan() {
    plan.RightAngleSign(SignAtFoot(plan.Stored(O), SlopeLN(), {LargerX, SmallerX, SmallerX}, DotLower), SignDotR);
    plan.Line(TurnPen, M, O);
    plan.Dot(O, Red);
    OpenPoint(plan, M);
    SelectTextColour(BlackText);
    LabelsInViews(19, Times, Italic, TurnCentreInPlanNames);
}

const LabelInView TurnCentreInFrontNames[] = {{&front, {O, -2, -20, "O''"}}};

void TurnCentreInFront() {
    TwoViewLink(LinkLinePen, front, plan, O);
    front.Dot(O, Red);
    plan.Dot(O, Red);
    LabelsInViews(19, Times, Italic, TurnCentreInFrontNames);
}

void TurnRadiusInFront() {
    front.Line(TurnPen, M, O);
    OpenPoint(front, M);
}

void HeightDifferenceZ() {
    // The difference z of the heights of M and L, beside L''.
    const Pt lAtHeightOfM = {P[L].x, P[M].z};
    const Pt levelOfM = {P[L].x - ZLegLeftOfL, P[M].z}, levelOfL = {P[L].x - ZLegLeftOfL, P[L].z};
    front.Line(LinkLinePen, front.Stored(M), Pt{P[L].x - ZLinkLeftOfL, P[M].z});
    OpenPoint(front, M);
    front.Line(LegPen, levelOfM, levelOfL);
    Select(ThinPen(Black));
    front.TriangleSign(lAtHeightOfM + ZSignOffset, 11);
    front.Labels(21, Times, Italic, {FreeLabel{lAtHeightOfM, -9, -55, "z"}});
}

const LabelInView TurnRadiusRNames[] = {{&plan, {ZLegEnd, -70, 58, "R"}}};

void TurnRadiusR() {
    plan.Line(LegPen, ZLegEnd, M);
    plan.Line(TurnPen, O, ZLegEnd);
    plan.Dot(O, Red);
    OpenPoint(plan, M);
    LabelsInViews(21, Times, Italic, TurnRadiusRNames);
}

const LabelInView TurnedMNames[] = {{&plan, {MTurned, -27, 3, "M'"}}};

void TurnedM() {
    const double slopeTurned = plan.Slope(O, ZLegEnd);
    // The equal-length ticks on the radius before and after the turn.
    const Pt midR = Midpoint(plan.Stored(O), plan.Stored(ZLegEnd));
    const Pt midRTurned = PointAt(plan.Stored(O), plan.Stored(MTurned), 0.4);
    plan.Line(TurnPen, O, MTurned);
    plan.Arc(TurnPen, plan.Stored(O), TurnRadiusOfM(), -1 / SlopeLN(), slopeTurned, SecondToFirst);
    plan.Dot(O, Red);
    OpenPoint(plan, MTurned);
    for (Pt p : {midR, midRTurned}) plan.Line(ThinPen(Black), p - Pt{8, 4}, p + Pt{8, 4});
    const Pt mTurned = plan.Stored(MTurned);
    // The bar over the turned M's name.
    plan.Line(ThinPen(Black), mTurned + Pt{-27, 3}, mTurned + Pt{-7, 3});
    LabelsInViews(20, Times, Italic, TurnedMNames);
}

void TurnedTriangle() {
    plan.Line(PerpendicularPen, N, MTurned);
    Select(GivenPen);
    plan.PathTo(L);
    OpenPoint(plan, MTurned);
    OpenPoint(plan, L);
    OpenPoint(plan, N);
}

const LabelInView AngleAlphaSigns[] = {{&plan, {AngleSideEnd, 7, -9, "a"}}};

void AngleAlpha() {
    const double slopeToL = plan.Slope(MTurned, L);
    const double slopeToN = plan.Slope(MTurned, N);
    plan.Line(ThinPen(Black), MTurned, AngleSideEnd);
    plan.Arc(ThinPen(Black), plan.Stored(MTurned), AngleArcRadius, slopeToN, -1 / slopeToL, SecondToSecond);
    plan.RightAngleSign(SignAtFoot(plan.Stored(MTurned), slopeToL, {SmallerX, LargerX, LargerX}, NoDot), 0);
    Select(ThinPen(DarkBlue));
    plan.Dot(MTurned, 2);
    LabelsInViews(20, Symbol, Regular, AngleAlphaSigns);
}

// clang-format off
const StepRoutine Steps[] = {Given, HorizontalOfABC, PerpendicularInPlan, FrontalOfABC, PerpendicularInFront, PerpendicularM, HorizontalLN, TriangleLMN, TurnCentreInPlan, TurnCentreInFront, TurnRadiusInFront,
                              HeightDifferenceZ, TurnRadiusR, TurnedM, TurnedTriangle, AngleAlpha};
// clang-format on

}  // namespace

void Illustration5_20() { RunStep(Steps); }
