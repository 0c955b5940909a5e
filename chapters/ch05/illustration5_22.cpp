// Illustration 5.22: the angle between two planes given by traces, by
// perpendiculars from a point and rotation about a frontal.  From L the
// perpendiculars n and m to the planes are dropped; the frontal MN closes
// the triangle LMN, which turned about MN into a frontal position shows the
// angle between the perpendiculars, whose supplement (or itself) is the
// angle between the planes.
#include "chapters/ch05/ch05_part2.h"
#include "kit/drawing.h"

#include <algorithm>
#include <cmath>

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The point table: plans in tx/ty, front views in tx/tz.  For each plane,
// S then W: the top of its frontal trace (only x and z), the point of X
// where its traces meet, the end of its horizontal trace.  The point L and
// the far ends of the perpendiculars n (to S) and m (to W) in each view;
// N on m and M on n, whose plans share N's y (M' is at N's y), and the foot
// O on MN of the perpendicular from L'' (O' at N's y); the end of the leg y
// laid off from L'' along M''N'', L turned into the frontal through MN, the
// end of a side of the angle at it.  Then the marks: the foot of each
// perpendicular on a trace, in the front view and in the plan, for its
// right-angle sign; the middle of the leg y (step 10); the middles of the
// radius of the turn before and after it.
// clang-format off
enum : int {
    SFTraceTop, SOnX, SHTraceEnd, WFTraceTop, WOnX, WHTraceEnd, L, PerpNFront, PerpNPlan, PerpMFront, PerpMPlan, N, M,
    O, YLegEnd, LTurned, AngleSideEnd, Foot = 30, MidRadius, MidTurnedRadius, PlanFoot = 35, MidY = Foot,
};
// clang-format on

// The slopes of the traces of the planes S and W, of the frontal M''N'' (the
// axis of the turn) and of the line from the foot on it to L''; the radius
// of L's turn.
double SlopeF0S, SlopeH0S, SlopeF0W, SlopeH0W, SlopeMN, SlopeLTurn, RadiusL;

// The corners of the right-angle sign at the foot (fx, fy) on a line of
// slope k, for RightAngleSign: a across
// the line, b along it, c = a moved along it (each point's side chosen),
// c nudged by (cdx, cdy) design units, the dot at the middle of F and c
// moved by (ddx, ddy).
struct MarkSides {
    bool a, b, c;
    double cdx, cdy, ddx, ddy;
};
RightAngleCorners CornersOfSides(double fx, double fy, double k, const MarkSides& s) {
    const double r = 13 * ScaleY;
    const Pt a = PointAlong({fx, fy}, -1 / k, r, s.a), b = PointAlong({fx, fy}, k, r, s.b);
    Pt farCorner = PointAlong(a, k, r, s.c);
    farCorner.x += s.cdx * ScaleX;
    farCorner.y += s.cdy * ScaleY;
    return {a, farCorner, b, {(fx + farCorner.x) / 2 + s.ddx * ScaleX, (fy + farCorner.y) / 2 + s.ddy * ScaleY}};
}
// The foot of the perpendicular from (px, py) on the line through (qx, qy)
// of slope k.
Pt FootOf(Pt p, Pt q, double k) { return IntersectLines(q, k, p, -1 / k); }

void TracesOfTwoPlanes() {
    Select(ThickPen(DarkBlue));
    DrawLine(tx[SFTraceTop], tz[SFTraceTop], tx[SOnX], ty[SOnX]);
    PathTo({tx[SHTraceEnd], ty[SHTraceEnd]});
    DrawLine(tx[WFTraceTop], tz[WFTraceTop], tx[WOnX], ty[WOnX]);
    PathTo({tx[WHTraceEnd], ty[WHTraceEnd]});
}
void TraceLabelsOfTwo() {
    Labels(21, Times, Italic,
           {{tx[SFTraceTop], tz[SFTraceTop], -40, -27, "f"},
            {tx[SHTraceEnd], ty[SHTraceEnd], -30, 4, "h"},
            {tx[WFTraceTop], tz[WFTraceTop], 0, -27, "f"},
            {tx[WHTraceEnd], ty[WHTraceEnd], 15, -21, "h"}});
    Labels(15, Times, Regular,
           {{tx[SFTraceTop], tz[SFTraceTop], -32, -17, "0"},
            {tx[SHTraceEnd], ty[SHTraceEnd], -18, 15, "0"},
            {tx[WFTraceTop], tz[WFTraceTop], 8, -17, "0"},
            {tx[WHTraceEnd], ty[WHTraceEnd], 27, -10, "0"}});
    Labels(24, Symbol, Regular,
           {{tx[SFTraceTop], tz[SFTraceTop], -22, -30, "(S)"},
            {tx[SHTraceEnd], ty[SHTraceEnd], -9, 1, "(S)"},
            {tx[WFTraceTop], tz[WFTraceTop], 18, -30, "(W)"},
            {tx[WHTraceEnd], ty[WHTraceEnd], 36, -24, "(W)"}});
}
void LLabels() { Labels(21, Times, Italic, {{tx[L], tz[L], -8, 5, "L''"}, {tx[L], ty[L], -8, -24, "L'"}}); }
void NMLabels(bool frontal) {
    if (!frontal) Labels(21, Times, Italic, {{tx[N], ty[N], -20, 4, "N '"}, {tx[M], ty[N], -3, 4, "M '"}});
    else front.Labels(21, Times, Italic, {{N, 6, -3, "N ''"}, {M, -19, 5, "M ''"}});
}
void StoreTriangleLMN(POINT* corners, double ly, double ny, double my) {
    corners[0] = {Trunc(tx[L]), Trunc(ly)};
    corners[1] = {Trunc(tx[M]), Trunc(my)};
    corners[2] = {Trunc(tx[N]), Trunc(ny)};
}

// ------------------------------------------------------------- text pages
const TextLine Page1Heading[] = {{508, 30, "Задача:"}};
const TextLine Page1Lines[] = {{573, 30, "найти угол между плоско-"}, {508, 53, "стями"}, {581, 53, "и"}};
const TextPiece Page1Signs[] = {{508, 557, 49, "S"}, {508, 603, 49, "W ."}};

const TextLine Page2Lines[] = {
    {507, 105, "и  опустим  из  неё  перпендику-"},  {507, 125, "ляры  на  обе  плоскости."},
    {530, 145, "Если  угол  между  перпенди-"},      {507, 185, "угол  между  плоскостями"},
    {530, 230, "Чтобы  найти  угол  между"},         {507, 250, "перпендикулярами  в  истинную"},
    {507, 310, "вращением  переводим  его  в  по-"}, {529, 350, "Остальное  ясно  из  чертежа."},
};

// The task: the heading in blue, the lines in black, a rule under them.
// clang-format off
const PageBlock Page1Rows[] = {
    {PageBody, BlackText, Page1Lines},
    {.height = FixedHeight(24), .colour = BlackText, .face = Symbol, .pieces = Page1Signs}};
// clang-format on
const PageDescription Page1 = {.height = PageBody, .colour = BlueText, .lines = Page1Heading, .runs = Page1Rows};
// The names in italic, the angle in the Symbol face, the triangle's sign
// and the words after them follow the words before them; the L of the first
// line a blank after its word, which ends near the right margin.
constexpr SetFont Name = SetFont(FixedHeight(21), Times, Italic);
constexpr SetFont Sign = SetFont(FixedHeight(21), Symbol, Regular);
// clang-format off
const SetLine Page2SetLines[] = {
    {530, 530, 85, BlackText, {{RunFont::Body, 0, "Выберем  произвольную  точку"}, {Name, 5, "L,"}}},
    {507, 507, 165, BlackText, {{RunFont::Body, 0, "кулярами  равен"}, {Sign, 10, "b"},
                                {RunFont::Body, 1, ",  то"}}},
    {507, 507, 270, BlackText, {{RunFont::Body, 0, "величину,  берём"}, SignRun(SignShape::Triangle, 10, 12, 15),
                                {Name, 3, "LMN"}, {RunFont::Body, 1, ","}}},
    {507, 507, 290, BlackText, {{RunFont::Body, 0, "где"}, {Name, 10, "MN"},
                                {RunFont::Body, 10, "-  фронталь,  и"}}},
    {507, 507, 330, BlackText, {{RunFont::Body, 0, "ложение  уровня  вокруг"}, {Name, 10, "MN."}}},
    // The angle as the least of β and its supplement: each term follows
    // the ink before it, the degree ring after "180" and the minus sign
    // a blank clear of the ring.
    {507, 565, 206, BlackText, {{Sign, 0, "a  ="}, {Name, 8, "min", 1}, {RunFont::Body, 1, "(", 1},
                                {Sign, 1, "b", 1}, {RunFont::Body, 1, ", 180", 1}, DegreeRing(4, 7),
                                {Sign, 13, "- b", 1}, {RunFont::Body, 1, ") .", 1}}},
};
// clang-format on
const PageDescription Page2 = {.height = PageBody, .colour = BlackText, .lines = Page2Lines, .setLines = Page2SetLines};
MORLIN_PAGE("5.22", Page1);
MORLIN_PAGE("5.22", Page2);

}  // namespace

void Text5_22Page1() {
    if (!PrintPage(Page1)) return;
    Select(ThinPen(DarkBlue));
    DrawLine(Sx(508), Sy(78), ScreenWidth, Sy(78));
}

void Text5_22Page2() { PrintPage(Page2); }

namespace {

void Given() {
    SetCaption("   5.22  Определить  угол  между  плоскостями");
    OriginY = Sy(295);
    tx[SFTraceTop] = Sx(150);
    tz[SFTraceTop] = OriginY - Sy(260);
    tx[SOnX] = Sx(50);
    ty[SOnX] = OriginY;
    tx[SHTraceEnd] = Sx(210);
    ty[SHTraceEnd] = OriginY + Sy(220);
    tx[WFTraceTop] = Sx(290);
    tz[WFTraceTop] = OriginY - Sy(240);
    tx[WOnX] = Sx(480);
    ty[WOnX] = OriginY;
    tx[WHTraceEnd] = Sx(380);
    ty[WHTraceEnd] = OriginY + Sy(250);
    StoreViewPoint(L, 220, 375, 255);
    SlopeF0S = (tz[SFTraceTop] - ty[SOnX]) / (tx[SFTraceTop] - tx[SOnX]);
    SlopeH0S = plan.Slope(SOnX, SHTraceEnd);
    SlopeF0W = (tz[WFTraceTop] - ty[WOnX]) / (tx[WFTraceTop] - tx[WOnX]);
    SlopeH0W = plan.Slope(WOnX, WHTraceEnd);
    ProjectionAxis(Sx(492));
    TracesOfTwoPlanes();
    SelectTextColour(BlackText);
    TraceLabelsOfTwo();
    Text5_22Page1();
}

void PointL() {
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(L)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(L)}, FloatScaled{3});
    LLabels();
    Text5_22Page2();
}

void PerpendicularN() {
    PointAlong(front, PerpNFront, L, -1 / SlopeF0S, 200 * ScaleY, SmallerX);
    PointAlong(plan, PerpNPlan, L, -1 / SlopeH0S, 180 * ScaleY, SmallerX);
    Select(ThickPen(Red));
    front.Line(L, PerpNFront);
    plan.Line(L, PerpNPlan);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(L)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(L)}, FloatScaled{3});
    front.Set(Foot, FootOf(front.Stored(L), plan.Stored(SOnX), SlopeF0S));
    RightAngleSign(CornersOfSides(tx[Foot], tz[Foot], SlopeF0S, {false, true, true, 0, -1, 0, 0}), Sy(2));
    plan.Set(PlanFoot, FootOf(plan.Stored(L), plan.Stored(SOnX), SlopeH0S));
    RightAngleSign(CornersOfSides(tx[PlanFoot], ty[PlanFoot], SlopeH0S, {false, true, true, 0, 0, 1, 1}), Sy(2));
    Labels(21, Times, Italic,
           {{tx[PerpNFront], tz[PerpNFront], 5, -19, "n''"}, {tx[PerpNPlan], ty[PerpNPlan], 5, -3, "n'"}});
}

void PerpendicularM() {
    PointAlong(front, PerpMFront, L, -1 / SlopeF0W, 295 * ScaleY, LargerX);
    PointAlong(plan, PerpMPlan, L, -1 / SlopeH0W, 290 * ScaleY, LargerX);
    Select(ThickPen(Red));
    front.Line(L, PerpMFront);
    plan.Line(L, PerpMPlan);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(L)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(L)}, FloatScaled{3});
    front.Set(Foot, FootOf(front.Stored(L), plan.Stored(WOnX), SlopeF0W));
    RightAngleSign(CornersOfSides(tx[Foot], tz[Foot], SlopeF0W, {true, true, true, 1, 0, 0, 0}), Sy(2));
    plan.Set(PlanFoot, FootOf(plan.Stored(L), plan.Stored(WOnX), SlopeH0W));
    RightAngleSign(CornersOfSides(tx[PlanFoot], ty[PlanFoot], SlopeH0W, {true, false, false, 0, 1, 1, 0}), Sy(2));
    Labels(21, Times, Italic,
           {{tx[PerpMFront], tz[PerpMFront], -20, -18, "m''"}, {tx[PerpMPlan], ty[PerpMPlan], -20, 2, "m'"}});
}

void FrontalMNInPlan() {
    tx[N] = 0.3 * tx[L] + 0.7 * tx[PerpMPlan];
    ty[N] = 0.3 * ty[L] + 0.7 * ty[PerpMPlan];
    tx[M] = tx[L] - (ty[N] - ty[L]) * SlopeH0S;
    Line(DashDotPen(Red), tx[N], ty[N], tx[M], ty[N]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(N)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[M], ty[N]}}, FloatScaled{3});
    NMLabels(false);
}

void FrontalMNInFront() {
    tz[N] = tz[L] - (tx[N] - tx[L]) / SlopeF0W;
    tz[M] = tz[L] - (tx[M] - tx[L]) / SlopeF0S;
    Select(EmeraldPen);
    DrawLine(tx[N], ty[N], tx[N], tz[N]);
    DrawLine(tx[M], ty[N], tx[M], tz[M]);
    front.Line(DashDotPen(Red), N, M);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(N), front.At(M)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(N)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[M], ty[N]}}, FloatScaled{3});
    NMLabels(true);
}

void TriangleLMN() {
    ClearScreen();
    ProjectionAxis(Sx(492));
    POINT lmnPlan[3], lmnFront[3];
    StoreTriangleLMN(lmnPlan, ty[L], ty[N], ty[N]);
    StoreTriangleLMN(lmnFront, tz[L], tz[N], tz[M]);
    Select(ThinPen(White));
    Select(MistBrush);
    DrawPolygon(lmnPlan, 3);
    DrawPolygon(lmnFront, 3);
    TracesOfTwoPlanes();
    Select(DashDotPen(Red));
    DrawLine(tx[N], ty[N], tx[M], ty[N]);
    front.Line(N, M);
    Select(ThickPen(Red));
    DrawLine(tx[L], ty[L], tx[M], ty[N]);
    plan.Line(N, L);
    front.Line(L, M);
    front.Line(N, L);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(N), front.At(M)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(N)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[M], ty[N]}}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(L)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(L)}, FloatScaled{3});
    SelectTextColour(BlackText);
    TraceLabelsOfTwo();
    LLabels();
    NMLabels(true);
    NMLabels(false);
    Text5_22Page1();
    Text5_22Page2();
}

void TurnCentreInFront() {
    SlopeMN = front.Slope(N, M);
    front.Meet(O, L, -1 / SlopeMN, N, SlopeMN);
    front.Line(ThinPen(Red), L, O);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[O], tz[O]}}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(L)}, FloatScaled{3});
    RightAngleSign(CornersOfSides(tx[O], tz[O], SlopeMN, {true, false, false, 0, 0, 0, 0}), Sy(2));
    front.Labels(20, Times, Italic, {{O, 2, -24, "O ''"}});
}

void TurnCentreInPlan() {
    Line(EmeraldPen, tx[O], tz[O] + Sy(20), tx[O], ty[N]);
    Line(ThinPen(Red), tx[L], ty[L], tx[O], ty[N]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[O], ty[N]}}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(L)}, FloatScaled{3});
    Labels(20, Times, Italic, {{tx[O], ty[N], -2, 3, "O '"}});
}

void DifferenceOfY() {
    Select(ThinPen(DarkGreen));
    DrawLine(tx[L], ty[L], tx[N] + Sx(70), ty[L]);
    DrawLine(tx[N], ty[N], tx[N] + Sx(70), ty[N]);
    Line(ThickPen(Magenta), tx[N] + Sx(65), ty[N], tx[N] + Sx(65), ty[L]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(L), plan.At(N)}, FloatScaled{3});
    Select(ThinPen(Black));
    DrawTriangleSign(Trunc(tx[N] + Sx(75)), Trunc(ty[N] - Sy(35)), Trunc(11 * ScaleY));
    plan.Labels(22, Times, Italic, {{N, 92, -50, "y"}});
}

void RightTriangleOfRadius() {
    PointAlong(front, YLegEnd, L, SlopeMN, ty[N] - ty[L], LargerX);
    tx[MidY] = (tx[L] + tx[YLegEnd]) / 2;
    tz[MidY] = (tz[L] + tz[YLegEnd]) / 2;
    front.Line(ThickPen(Magenta), L, YLegEnd);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(L)}, FloatScaled{3});
    Select(ThinPen(Black));
    DrawLine(tx[MidY], tz[MidY], tx[MidY] + Sx(30), tz[MidY] + Sy(30));
    PathTo({tx[MidY] + Sx(60), tz[MidY] + Sy(30)});
    DrawTriangleSign(Trunc(tx[MidY] + Sx(35)), Trunc(tz[MidY] + Sy(23)), Trunc(11 * ScaleY));
    front.Labels(22, Times, Italic, {{MidY, 52, 8, "y"}});
}

void TurnRadiusR() {
    RadiusL = std::hypot(tx[O] - tx[YLegEnd], tz[O] - tz[YLegEnd]);
    SlopeLTurn = front.Slope(O, YLegEnd);
    front.Line(ThinPen(Red), O, YLegEnd);
    front.Labels(21, Times, Italic, {{YLegEnd, -40, -40, "R"}});
}

void TurnedL() {
    PointAlong(front, LTurned, O, -1 / SlopeMN, RadiusL, SmallerX);
    tx[MidRadius] = 0.55 * tx[O] + 0.45 * tx[YLegEnd];
    tz[MidRadius] = 0.55 * tz[O] + 0.45 * tz[YLegEnd];
    tx[MidTurnedRadius] = (tx[O] + tx[LTurned]) / 2;
    tz[MidTurnedRadius] = (tz[O] + tz[LTurned]) / 2;
    Select(ThinPen(Red));
    DrawCircleArcBetweenSlopes(tx[O], tz[O], RadiusL, SlopeLTurn, -1 / SlopeMN, FirstToSecond);
    front.Line(O, LTurned);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(LTurned)}, FloatScaled{3});
    Select(ThinPen(Black));
    DrawLine(tx[LTurned] - Sx(3), tz[LTurned] - Sy(23), tx[LTurned] + Sx(9), tz[LTurned] - Sy(23));
    DrawLine(tx[MidRadius] + Sx(3), tz[MidRadius] - Sy(6), tx[MidRadius] - Sx(3), tz[MidRadius] + Sy(6));
    DrawLine(tx[MidTurnedRadius] - Sx(6), tz[MidTurnedRadius] + Sy(3), tx[MidTurnedRadius] + Sx(6),
             tz[MidTurnedRadius] - Sy(3));
    front.Labels(21, Times, Italic, {{LTurned, -3, -23, "L"}});
}

void TurnedTriangle() {
    Select(ThickPen(Red));
    front.Path({M, LTurned, N});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(LTurned), front.At(N), front.At(M)}, FloatScaled{3});
}

void AngleBetweenPerpendiculars() {
    const double slopeToN = front.Slope(LTurned, N);
    PointAlong(front, AngleSideEnd, LTurned, slopeToN, 80 * ScaleY, SmallerX);
    const double slopeToM = front.Slope(LTurned, M);
    Select(ThinPen(Black));
    front.Line(LTurned, AngleSideEnd);
    DrawCircleArcBetweenSlopes(tx[LTurned], tz[LTurned], 60 * ScaleY, slopeToN, slopeToM, SecondToSecond);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(LTurned)}, FloatScaled{3});
    front.Labels(21, Symbol, Regular, {{LTurned, -70, 15, "a"}});
}

// clang-format off
const StepRoutine Steps[] = {Given, PointL, PerpendicularN, PerpendicularM, FrontalMNInPlan, FrontalMNInFront, TriangleLMN, TurnCentreInFront, TurnCentreInPlan, DifferenceOfY, RightTriangleOfRadius,
                              TurnRadiusR, TurnedL, TurnedTriangle, AngleBetweenPerpendiculars, nullptr};
// clang-format on

}  // namespace

void Illustration5_22() { RunStep(Steps); }
