// Illustration 3.13: the broken line in which an oblique triangular prism
// ABCA1B1C1 meets a right triangular prism DEFD1E1F1.  The points where the
// edges BB1 and CC1 pierce the vertical faces are read off the horizontal
// view; those where the vertical edge EE1 pierces the faces ABB1A1 and
// ACC1A1 come from a projecting plane through EE1 parallel to the oblique
// edges.  The six points are joined face by face, then the edges are split
// and the pieces inside the other solid removed.
#include "chapters/ch03/ch03_part2.h"
#include "kit/drawing.h"

namespace {

// The plans D', E', F' of the right prism's vertical edges; the slopes of
// the oblique prism's edges in both views and of the right prism's faces
// DE and EF in the plan (all set with the figure); the front view of AC
// (step 9), on which step 13 finds N and N1.
double DPlanX, DPlanY, EPlanX, EPlanY, FPlanX, FPlanY;
double SlopeEdgeFront, SlopeEdgePlan, SlopeFaceDEPlan, SlopeFaceEFPlan, SlopeACFront;

// The height of the right prism's upper base D''E''F'' in the frontal view
// (its lower base stands on the axis at OriginY), set with the figure.
double RightPrismTopY;

constexpr Pen EdgePen = ThickPen(DarkBlue);
constexpr Pen VertexPen = ThinPen(DarkBlue);

// The oblique prism: A, B, C and A1, B1, C1; the points of the broken line
// P1 to P5, and P6 (its x is that of P5, its frontal y alone in P6); the
// auxiliary points L, N1, N, L1; BB1AtD, CC1AtD, BB1AtF and CC1AtF keep (in z
// alone) where the front views of the edges BB1 and CC1 cross the edges
// D and F of the right prism.
// clang-format off
enum : int {
    A = 1, B, C, A1, B1, C1, P1 = 7, P4 = 8, P2 = 9, P3 = 10, L = 11, N1 = 12, N = 13, L1 = 14, P5 = 15, P6 = 16,
    BB1AtD = 20, CC1AtD, BB1AtF, CC1AtF,
};
// clang-format on

// Design x of the right prism's vertical edges.
constexpr double XD = 120, XE = 220, XF = 300;

void FrontalIn(Pen pen, int i, int j) {
    Select(pen);
    FrontalSegment(i, j);
}
void HorizontalIn(Pen pen, int i, int j) {
    Select(pen);
    HorizontalSegment(i, j);
}
// A vertical edge of the right prism between two device heights.
void Vertical(double x, double y1, double y2) { DrawLine(Sx(x), y1, Sx(x), y2); }

void ViewTriangleOutline(int a, int b, int c, bool frontal) {
    const CheckedArray<double, 200>& ys = frontal ? tz : ty;  // the y column of the view drawn
    Path({{tx[a], ys[a]}, {tx[b], ys[b]}, {tx[c], ys[c]}, {tx[a], ys[a]}});
}

// Vertex marks of the oblique prism, horizontal then frontal for each point.
void PrismVertexMarks() {
    Select(VertexPen);
    for (int k = A; k <= C1; ++k) {
        Dot(tx[k], ty[k], 2);
        Dot(tx[k], tz[k], 2);
    }
}

// The six points of the broken line in the frontal view: 1, 2, 4, 3, 5, 6.
void FrontalPointMarks() {
    for (int k : {P1, P2, P4, P3}) Dot(tx[k], tz[k]);
    Dot(tx[P5], tz[P5]);
    Dot(tx[P5], tz[P6]);
}

// Vertex labels: letters in italic 19, then the subscripts "1".
void LabelsOfBothPolyhedra() {
    const double top = RightPrismTopY, bottom = OriginY;
    // clang-format off
    const OffsetLabel letters[] = {
        {tx[A], ty[A], -6, 3, "A'"},
        {tx[B], ty[B], -3, -20, "B'"},
        {tx[C], ty[C], 4, -17, "C'"},
        {tx[A], tz[A], -15, 4, "A''"},
        {tx[B], tz[B], -3, -20, "B''"},
        {tx[C], tz[C], -12, 4, "C''"},
        {Sx(XD), bottom, -15, 4, "D''"},
        {Sx(XE), bottom, -7, 4, "E''"},
        {Sx(XF), bottom, -4, 4, "F''"},
        {Sx(XD), top, -15, -20, "D''"},
        {Sx(XE), top, -7, -20, "E''"},
        {Sx(XF), top, -4, -20, "F''"},
        {DPlanX, DPlanY, -12, -20, "D'"},
        {EPlanX, EPlanY, -6, 4, "E'"},
        {FPlanX, FPlanY, -4, -21, "F'"},
        {tx[A1], ty[A1], -6, 3, "A'"},
        {tx[B1], ty[B1], -3, -20, "B'"},
        {tx[C1], ty[C1], 4, -17, "C'"},
        {tx[A1], tz[A1], -15, 3, "A''"},
        {tx[B1], tz[B1], -3, -20, "B''"},
        {tx[C1], tz[C1], -15, 4, "C''"},
    };
    // clang-format on
    LabelFont(19, Times, Italic);
    for (const OffsetLabel& l : letters) Label(l.x, l.y, l.dx, l.dy, l.text);
    ReleaseFont();
    // Each subscript stands at its letter's offset plus its own.
    const OffsetLabel subs[] = {
        {tx[A1], ty[A1], -6 + 10, 3 + 10, "1"},   {tx[B1], ty[B1], -3 + 10, -20 + 10, "1"},
        {tx[C1], ty[C1], 4 + 10, -17 + 10, "1"},  {tx[A1], tz[A1], -15 + 10, 3 + 10, "1"},
        {tx[B1], tz[B1], -3 + 10, -20 + 10, "1"}, {tx[C1], tz[C1], -15 + 10, 4 + 11, "1"},
        {Sx(XD), bottom, -15 + 12, 4 + 10, "1"},  {Sx(XE), bottom, -7 + 10, 4 + 10, "1"},
        {Sx(XF), bottom, -4 + 9, 4 + 10, "1"},
    };
    LabelFont(14, Times, Regular);
    for (const OffsetLabel& l : subs) Label(l.x, l.y, l.dx, l.dy, l.text);
    ReleaseFont();
}

// Where the line through point p of slope k1 meets the line through (qx, qy)
// of slope k2, in the horizontal view, stored as point k.
void HorizontalMeet(int k, int p, double k1, double qx, double qy, double k2) {
    const Pt kPlan = IntersectLines({tx[p], ty[p]}, k1, {qx, qy}, k2);
    tx[k] = kPlan.x;
    ty[k] = kPlan.y;
}

void StartIntersection() {
    SetCaption("    3.13  Пересечение  многогранников");
    DPlanX = Sx(XD);
    DPlanY = 340 * ScaleY;
    EPlanX = Sx(XE);
    EPlanY = 480 * ScaleY;
    FPlanX = Sx(XF);
    FPlanY = 380 * ScaleY;
    RightPrismTopY = 60 * ScaleY;
    OriginY = 270 * ScaleY;
    const double base[3][3] = {{30, 180, 462}, {70, 130, 362}, {105, 230, 422}};
    for (int k = 0; k < 3; ++k) {
        tx[A + k] = base[k][0] * ScaleX;
        tz[A + k] = base[k][1] * ScaleY;
        ty[A + k] = base[k][2] * ScaleY;
        // The shifts of the second base are all taken across the screen.
        tx[A1 + k] = tx[A + k] + 290 * ScaleX;
        tz[A1 + k] = tz[A + k] - 50 * ScaleX;
        ty[A1 + k] = ty[A + k] + 65 * ScaleX;
    }
    SlopeEdgeFront = (tz[A1] - tz[A]) / (tx[A1] - tx[A]);
    SlopeEdgePlan = (ty[A1] - ty[A]) / (tx[A1] - tx[A]);
    SlopeFaceDEPlan = Slope(DPlanX, DPlanY, EPlanX, EPlanY);
    SlopeFaceEFPlan = Slope(EPlanX, EPlanY, FPlanX, FPlanY);
}

const TextLine PageLines[] = {
    {448, 20, "Чтобы построить ломаную линию пересече-"},
    {420, 40, "ния двух многогранников, находим пересечение"},
    {420, 60, "рёбер первого многогранника с гранями второго"},
    {417, 80, "и рёбер второго с гранями первого. Далее соеди-"},
    {417, 100, "няем полученные точки, исходя из того, что со-"},
    {417, 120, "седние  точки  лежат  на одной грани."},
    {448, 140, "На рис. задача упрощается тем, что один из"},
    {420, 160, "многогранников - прямая призма."},
};
const PageDescription Page1 = {.height = BandedHeightFrom(20, 21, 20.5, 21, 19.5),
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.13", Page1);

}  // namespace

void Text3_13Page1() { PrintPage(Page1); }

namespace {

void GivenPrisms() {
    StartIntersection();
    Select(EdgePen);
    Vertical(XD, OriginY, RightPrismTopY);
    Vertical(XE, OriginY, RightPrismTopY);
    Vertical(XF, OriginY, RightPrismTopY);
    DrawLine(Sx(XD), OriginY, Sx(XF), OriginY);
    DrawLine(Sx(XD), RightPrismTopY, Sx(XF), RightPrismTopY);
    Path({{DPlanX, DPlanY}, {EPlanX, EPlanY}, {FPlanX, FPlanY}, {DPlanX, DPlanY}});
    ViewTriangleOutline(A, B, C, true);
    ViewTriangleOutline(A, B, C, false);
    ViewTriangleOutline(A1, B1, C1, true);
    ViewTriangleOutline(A1, B1, C1, false);
    for (int k = A; k <= C; ++k) FrontalSegment(k, k + 3);
    for (int k = A; k <= C; ++k) HorizontalSegment(k, k + 3);
    PrismVertexMarks();
    Dot(DPlanX, DPlanY, 2);
    Dot(EPlanX, EPlanY, 2);
    Dot(FPlanX, FPlanY, 2);
    for (double y : {OriginY, RightPrismTopY})
        for (double x : {XD, XE, XF}) Dot(Sx(x), y, 2);
    SelectTextColour(BlackText);
    LabelsOfBothPolyhedra();
    Text3_13Page1();
}

void HiddenEdgeBCInFront() {
    FrontalIn(ErasePen, B, C);
    FrontalIn(HiddenPen, B, C);
    Select(VertexPen);
    Dot(tx[B], tz[B], 2);
    Dot(tx[C], tz[C], 2);
}

void HiddenEdgeCC1InPlan() {
    HorizontalIn(ErasePen, C, C1);
    HorizontalIn(HiddenPen, C, C1);
    Select(VertexPen);
    Dot(tx[C], ty[C], 2);
    Dot(tx[C1], ty[C1], 2);
}

void HiddenBaseEdgesInPlan() {
    Select(ErasePen);
    HorizontalSegment(A, C);
    HorizontalSegment(B, C);
    Select(HiddenPen);
    HorizontalSegment(A, C);
    HorizontalSegment(B, C);
    Select(VertexPen);
    Dot(tx[C], ty[C], 2);
    Dot(tx[B], ty[B], 2);
    Dot(tx[A], ty[A], 2);
}

void EdgesBAndCPierceFacesInPlan() {
    HorizontalMeet(P1, B, SlopeEdgePlan, DPlanX, DPlanY, SlopeFaceDEPlan);
    HorizontalMeet(P2, B, SlopeEdgePlan, EPlanX, EPlanY, SlopeFaceEFPlan);
    HorizontalMeet(P3, C, SlopeEdgePlan, EPlanX, EPlanY, SlopeFaceEFPlan);
    HorizontalMeet(P4, C, SlopeEdgePlan, DPlanX, DPlanY, SlopeFaceDEPlan);
    tz[BB1AtD] = LineYAt(tx[B], tz[B], SlopeEdgeFront, Sx(XD));
    tz[CC1AtD] = LineYAt(tx[C], tz[C], SlopeEdgeFront, Sx(XD));
    tz[BB1AtF] = LineYAt(tx[B], tz[B], SlopeEdgeFront, Sx(XF));
    tz[CC1AtF] = LineYAt(tx[C], tz[C], SlopeEdgeFront, Sx(XF));
    Select(ErasePen);
    Vertical(XD, RightPrismTopY, OriginY);
    Vertical(XF, RightPrismTopY, OriginY);
    HorizontalSegment(B, B1);
    Select(EdgePen);
    Vertical(XD, RightPrismTopY, tz[BB1AtD]);
    Vertical(XD, OriginY, tz[CC1AtD]);
    Vertical(XF, RightPrismTopY, tz[BB1AtF]);
    Vertical(XF, OriginY, tz[CC1AtF]);
    HorizontalSegment(B, P1);
    HorizontalSegment(P2, B1);
    Select(HiddenPen);
    Vertical(XD, tz[CC1AtD], tz[BB1AtD]);
    Vertical(XF, tz[BB1AtF], tz[CC1AtF]);
    HorizontalSegment(P1, P2);
    Select(VertexPen);
    Dot(Sx(XD), OriginY, 2);
    Dot(Sx(XF), OriginY, 2);
    Dot(Sx(XD), RightPrismTopY, 2);
    Dot(Sx(XF), RightPrismTopY, 2);
}

void PiercingPointsInPlan() {
    Select(PointPen);
    Select(ColorBrush(Red));
    for (int k : {P1, P4, P2, P3}) Dot(tx[k], ty[k]);
    Labels(16, Times, Regular,
           {{tx[P1], ty[P1], -10, 3, "1'"},
            {tx[P2], ty[P2], -2, 4, "2'"},
            {tx[P4], ty[P4], -10, 3, "4'"},
            {tx[P3], ty[P3], -2, 4, "3'"}});
}

void PiercingPointsInFront() {
    for (int k : {P1, P2}) tz[k] = LineYAt(tx[B], tz[B], SlopeEdgeFront, tx[k]);
    for (int k : {P3, P4}) tz[k] = LineYAt(tx[C], tz[C], SlopeEdgeFront, tx[k]);
    Select(LinkPen);
    for (int k : {P1, P4, P2, P3}) DrawLine(tx[k], ty[k], tx[k], tz[k]);
    Select(PointPen);
    for (int k : {P1, P4, P2, P3}) Dot(tx[k], ty[k]);
    for (int k : {P1, P4, P2, P3}) Dot(tx[k], tz[k]);
    Labels(16, Times, Regular,
           {{tx[P1], tz[P1], -8, -20, "1''"},
            {tx[P2], tz[P2], -3, -20, "2''"},
            {tx[P4], tz[P4], -16, 4, "4''"},
            {tx[P3], tz[P3], 5, 2, "3''"}});
}

void EdgeEAsPoint() { Dot(EPlanX, EPlanY); }

void PlaneThroughEdgeEInPlan() {
    const double abPlan = Slope(tx[A], ty[A], tx[B], ty[B]);
    const double acPlan = Slope(tx[A], ty[A], tx[C], ty[C]);
    HorizontalMeet(L, A, abPlan, EPlanX, EPlanY, SlopeEdgePlan);
    HorizontalMeet(L1, A1, abPlan, EPlanX, EPlanY, SlopeEdgePlan);
    HorizontalMeet(N, A, acPlan, EPlanX, EPlanY, SlopeEdgePlan);
    HorizontalMeet(N1, A1, acPlan, EPlanX, EPlanY, SlopeEdgePlan);
    HorizontalIn(ThickPen(Teal), L, L1);
    Select(PointPen);
    Dot(EPlanX, EPlanY);
    Select(ColorBrush(White));
    Dot(tx[L], ty[L]);
    Dot(tx[L1], ty[L1]);
    Labels(19, Times, Italic, {{tx[L], ty[L], -18, -10, "L'"}, {tx[L1], ty[L1], -16, -25, "L'"}});
    Labels(14, Times, Regular, {{tx[L1], ty[L1], -6, -16, "1"}});
}

void PlaneThroughEdgeEInFront() {
    const double abFront = Slope(tx[A], tz[A], tx[B], tz[B]);
    SlopeACFront = Slope(tx[A], tz[A], tx[C], tz[C]);
    tz[L] = LineYAt(tx[A], tz[A], abFront, tx[L]);
    tz[L1] = LineYAt(tx[A1], tz[A1], abFront, tx[L1]);
    Select(LinkPen);
    DrawLine(tx[L], ty[L], tx[L], tz[L]);
    FrontalIn(ThickPen(Teal), L, L1);
    Select(PointPen);
    Dot(tx[L], ty[L]);
    Dot(tx[L], tz[L]);
    Dot(tx[L1], tz[L1]);
    Labels(19, Times, Italic, {{tx[L], tz[L], -20, -14, "L''"}, {tx[L1], tz[L1], -16, -25, "L''"}});
    Labels(14, Times, Regular, {{tx[L1], tz[L1], -6, -16, "1"}});
}

void PointFiveInFront() {
    tx[P5] = EPlanX;
    ty[P5] = EPlanY;
    tz[P5] = tz[L] + (EPlanX - tx[L]) * SlopeEdgeFront;
    Select(ColorBrush(Red));
    Dot(tx[P5], tz[P5]);
    Labels(16, Times, Regular, {{tx[P5], tz[P5], -17, -14, "5''"}});
}

void LineLL1() {
    Select(ErasePen);
    Select(ColorBrush(White));
    HorizontalSegment(L, L1);
    FrontalSegment(L, L1);
    DrawLine(tx[L], ty[L], tx[L], tz[L]);
    Dot(tx[L], tz[L]);
    Dot(tx[L], ty[L]);
    Dot(tx[L1], ty[L1]);
    Dot(tx[L1], tz[L1]);
    // The labels of L and L1 go with their marks.
    const Pt lf = {tx[L], tz[L]}, lh = {tx[L], ty[L]}, l1f = {tx[L1], tz[L1]}, l1h = {tx[L1], ty[L1]};
    WhiteRectPx(ErasePen, MovedBy(lf, -20, -14), MovedBy(lf, 0, 6));
    WhiteRectPx(ErasePen, MovedBy(l1h, -16, -25), MovedBy(l1h, 4, -5));
    WhiteRectPx(ErasePen, MovedBy(lh, -18, -10), MovedBy(lh, 2, 10));
    WhiteRectPx(ErasePen, MovedBy(l1f, -16, -25), MovedBy(l1f, 4, -5));
    Select(EdgePen);
    HorizontalSegment(A, B);
    FrontalSegment(A, B);
    HorizontalSegment(A1, B1);
    FrontalSegment(A1, B1);
    Select(PointPen);
    Select(ColorBrush(Red));
    Dot(tx[P5], ty[P5]);
    Dot(tx[P5], tz[P5]);
}

void PlanOfNN1() {
    HorizontalIn(ThickPen(Teal), N1, N);
    Select(PointPen);
    Dot(EPlanX, EPlanY);
    Select(ColorBrush(White));
    Dot(tx[N1], ty[N1]);
    Dot(tx[N], ty[N]);
    Labels(18, Times, Italic, {{tx[N], ty[N], -4, 5, "N '"}, {tx[N1], ty[N1], 1, 3, "N '"}});
    Labels(14, Times, Regular, {{tx[N1], ty[N1], 12, 12, "1"}});
}

void FrontOfNN1() {
    tz[N] = LineYAt(tx[A], tz[A], SlopeACFront, tx[N]);
    tz[N1] = LineYAt(tx[A1], tz[A1], SlopeACFront, tx[N1]);
    Select(LinkPen);
    DrawLine(tx[N], ty[N], tx[N], tz[N]);
    FrontalIn(ThickPen(Teal), N1, N);
    Select(PointPen);
    Dot(tx[N1], ty[N1]);
    Dot(tx[N], tz[N]);
    Dot(tx[N1], tz[N1]);
    Labels(18, Times, Italic, {{tx[N], tz[N], -29, 0, "N ''"}, {tx[N1], tz[N1], -18, 6, "N ''"}});
    Labels(14, Times, Regular, {{tx[N1], tz[N1], -7, 15, "1"}});
}

void PointSixInFront() {
    tz[P6] = tz[N1] + (EPlanX - tx[N1]) * SlopeEdgeFront;
    Select(ColorBrush(Red));
    Dot(tx[P5], tz[P6]);
    Labels(16, Times, Regular, {{tx[P5], tz[P6], 5, -18, "6''"}});
}

void LineNN1() {
    Select(ErasePen);
    Select(ColorBrush(White));
    HorizontalSegment(N1, N);
    FrontalSegment(N1, N);
    DrawLine(tx[N], ty[N], tx[N], tz[N]);
    Dot(tx[N1], tz[N1]);
    Dot(tx[N1], ty[N1]);
    Dot(tx[N], ty[N]);
    Dot(tx[N], tz[N]);
    // The labels of N and N1 go with their marks.
    const Pt nf = {tx[N], tz[N]}, nh = {tx[N], ty[N]}, n1f = {tx[N1], tz[N1]}, n1h = {tx[N1], ty[N1]};
    WhiteRectPx(ErasePen, MovedBy(nh, -4, 5), MovedBy(nh, 16, 25));
    WhiteRectPx(ErasePen, MovedBy(n1h, 1, 3), MovedBy(n1h, 21, 23));
    WhiteRectPx(ErasePen, MovedBy(nf, -29, 0), MovedBy(nf, -4, 20));
    WhiteRectPx(ErasePen, MovedBy(n1f, -18, 6), MovedBy(n1f, 7, 26));
    Select(EdgePen);
    FrontalSegment(A, B);
    FrontalSegment(A, C);
    HorizontalSegment(A, B);
    HorizontalSegment(A1, B1);
    HorizontalSegment(A1, C1);
    FrontalSegment(A1, B1);
    FrontalSegment(A1, C1);
    FrontalSegment(A, A1);
    HorizontalSegment(A, A1);
    FrontalIn(HiddenPen, B, C);
    PrismVertexMarks();
    Select(PointPen);
    Select(ColorBrush(Red));
    Dot(tx[P5], ty[P5]);
    Dot(tx[P5], tz[P6]);
}

void LabelOfPointFive() {
    // The label of 5''.
    const Pt p5 = {tx[P5], tz[P5]};
    WhiteRectPx(MovedBy(p5, -17, -19), MovedBy(p5, -3, 0));
    Select(EdgePen);
    DrawLine(tx[P1], tz[P1], tx[P5], tz[P5]);
    DrawLine(tx[P2], tz[P2], tx[P5], tz[P5]);
    DrawLine(tx[P4], tz[P4], tx[P5], tz[P6]);
    DrawLine(tx[P3], tz[P3], tx[P5], tz[P6]);
    Select(PointPen);
    Select(ColorBrush(Red));
    FrontalPointMarks();
    Labels(16, Times, Regular, {{tx[P5], tz[P5], -17, -21, "5''"}});
}

void BrokenLineFaceByFace() {
    Select(HiddenPen);
    FrontalSegment(P1, P4);
    FrontalSegment(P2, P3);
    Select(PointPen);
    for (int k : {P1, P2, P4, P3}) Dot(tx[k], tz[k]);
}

void EdgesSplit() {
    Select(ErasePen);
    FrontalSegment(B, B1);
    FrontalSegment(C, C1);
    Vertical(XE, OriginY, RightPrismTopY);
    Select(EdgePen);
    FrontalSegment(B, P1);
    FrontalSegment(B1, P2);
    FrontalSegment(C, P4);
    FrontalSegment(C1, P3);
    DrawLine(Sx(XE), RightPrismTopY, tx[P5], tz[P5]);
    DrawLine(Sx(XE), OriginY, tx[P5], tz[P6]);
    Select(HiddenPen);
    FrontalSegment(P2, P1);
    FrontalSegment(P3, P4);
    DrawLine(tx[P5], tz[P5], tx[P5], tz[P6]);
    Select(PointPen);
    FrontalPointMarks();
    Select(VertexPen);
    Select(ColorBrush(White));
    Dot(Sx(XE), RightPrismTopY, 2);
    Dot(Sx(XE), OriginY, 2);
}

void Answer() {
    Select(ThinErasePen);
    FrontalSegment(P2, P1);
    FrontalSegment(P3, P4);
    DrawLine(tx[P5], tz[P5], tx[P5], tz[P6]);
    HorizontalSegment(P2, P1);
    HorizontalIn(ErasePen, P4, P3);
    Select(EdgePen);
    DrawLine(Sx(XE), RightPrismTopY, tx[P5], tz[P5]);
    DrawLine(Sx(XE), OriginY, tx[P5], tz[P6]);
    Select(VertexPen);
    for (int k : {P1, P2, P4, P3}) Dot(tx[k], tz[k]);
    for (int k : {P1, P2, P4, P3}) Dot(tx[k], ty[k]);
    Dot(tx[P5], tz[P5]);
    Dot(tx[P5], tz[P6]);
    Dot(EPlanX, EPlanY);
    Dot(Sx(XE), RightPrismTopY, 2);
    Dot(Sx(XE), OriginY, 2);
}

// clang-format off
const StepRoutine Steps[] = {GivenPrisms, HiddenEdgeBCInFront, HiddenEdgeCC1InPlan, HiddenBaseEdgesInPlan, EdgesBAndCPierceFacesInPlan, PiercingPointsInPlan, PiercingPointsInFront, EdgeEAsPoint, PlaneThroughEdgeEInPlan, PlaneThroughEdgeEInFront, PointFiveInFront,
                              LineLL1, PlanOfNN1, FrontOfNN1, PointSixInFront, LineNN1, LabelOfPointFive, BrokenLineFaceByFace, EdgesSplit, Answer};
// clang-format on

}  // namespace

void Illustration3_13() { RunStep(Steps); }
