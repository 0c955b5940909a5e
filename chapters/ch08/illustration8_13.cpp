// Illustration 8.13: the right circular cone whose axis passes through the
// point K, whose base lies in the plane Σ(m || n) and which the plane
// Ω(ABC) touches.  The cone stands in the dihedral angle of the two planes:
// its axis is the perpendicular from K to Σ, its apex S lies on Ω, its base
// centre O on Σ, and the base radius is the distance from O to the line of
// intersection 3-5 of the planes.
//
// The steps give the data and a pictorial sketch; find the line 3-5 with
// two parallel auxiliary planes; replace the horizontal plane (axis X1
// parallel to 3''5''), then the frontal one (axis X2 perpendicular to the
// new 3'5'), where both planes are seen edgewise and S, O and R are read
// off; carry S and O back; draw the base as two ellipses, the minor axes
// taken from auxiliary views parallel to the cone axis; and end with the
// finished drawing.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

// ----------------------------------------------------------------- givens
// The axis x stands a little higher on small and on tall screens, where the
// pages beside it take their lines in other bands; it runs AxisXLength
// from the left edge.
constexpr BandedDesign AxisHeight = DesignBands15(321, 325, 325, 325, 322);
constexpr double AxisXLength = 380;
// The given points in space, measured from the axis: x along it, y the
// depth in front of the frontal plane, z the height above the horizontal
// one.  K, the line m through M1 and M2, the line n through N1 parallel to
// m (N2 its point at NEndX), the triangle ABC of the plane Ω.
constexpr Pt3 GivenK = {90, 145, 140};
constexpr Pt3 GivenM1 = {40, 20, 80};
constexpr Pt3 GivenM2 = {145, 80, 140};
constexpr Pt3 GivenN1 = {70, 90, 20};
constexpr double NEndX = 160;
constexpr Pt3 GivenA = {135, 200, 115};
constexpr Pt3 GivenB = {220, 10, 225};
constexpr Pt3 GivenC = {350, 220, 0};
// The axis X1 starts X1Overhang right of C'' on x and runs X1Length; X2
// runs X2Half across x either side of 5' on the first new plan.
constexpr double X1Overhang = 20;
constexpr double X1Length = 280;
constexpr double X2Half = 50;
// The edge of Ω on the second new front runs OmegaEdgeOverhang past A.
constexpr double OmegaEdgeOverhang = 80;
// The radius R shown at the top right, RadiusSegmentScale times as long.
constexpr Pt RadiusSegmentStart = {650, 30};
constexpr double RadiusSegmentScale = 1.1;
// The auxiliary axis of the front runs AuxAxisHalf either side of the end
// of the major axis.
constexpr double AuxAxisHalf = 100;
// The base's ellipses are sampled in BaseOutlineSteps steps a half turn;
// the contour generators from the apex end at the samples where they touch
// the ellipses in this drawing.
constexpr int BaseOutlineSteps = 100;
constexpr int FrontContourNear = 185;
constexpr int FrontContourFar = 115;
constexpr int PlanContourNear = 10;
constexpr int PlanContourFar = 90;

// The pictorial sketch, a scene of its own at the top right: the edge of the
// planes from its end SketchEdgeStart, Σ's near edge SketchSigmaEdge long
// at SketchSigmaAngle below the level; the base, an ellipse of semi-axes
// SketchA and SketchB, its centre SketchCentreOffset from the edge's start,
// the apex and K above the centre; Ω's side edge past the apex by
// SketchOmegaOverhang; the lines m and n and the triangle at their offsets.
constexpr Pt SketchEdgeStart = {536, 162};
constexpr double SketchSigmaEdge = 198;
constexpr double SketchSigmaAngle = 20;
constexpr double SketchEdgeLength = 258;
constexpr double SketchA = 78;
constexpr double SketchB = 38;
constexpr Pt SketchCentreOffset = {46, 48};
constexpr double SketchApexHeight = 132;
constexpr double SketchKHeight = 72;
constexpr double SketchOmegaOverhang = 36;
constexpr Pt SketchMStart = {78, 0};
constexpr Pt SketchMEnd = {108, -30};
constexpr Pt SketchNFromM = {24, -6};
constexpr Pt SketchA1 = {-60, 36};
constexpr Pt SketchB1 = {-36, 24};
constexpr Pt SketchC1 = {-12, 84};
// The apex's dot in the sketch stands a unit under its point.
constexpr Pt SketchApexDot = {0, 1};

// ------------------------------------------------------------------ points
// Points in space, seen in the plan (x, y) and the front (x, z): K, m
// through M1 and M2, n through N1 (the point 6) and N2, the triangle A, B,
// C, the points 1 and 2 of the first auxiliary plane, 4 of the second, the
// line 3-5 of the two planes, and the cone's apex S and base centre O.
// Then the points of the sheet, drawn through the plan's view: the axes x,
// X1 and X2, the ends of the base's axes, the auxiliary view of the axis,
// and the sketch; and two points of the second new front alone, kept in its
// table: the end of Ω's edge and the far end of the base's diameter
// through 5.
enum : int {
    K,
    M1,
    M2,
    N1,
    N2,
    A,
    B,
    C,
    P1,
    P2,
    P3,
    P4,
    P5,
    S,
    O,
    AxisXStart,
    AxisXEnd,
    X1Start,
    X1End,
    X2Start,
    X2End,
    OmegaEdgeEnd,
    FarRim,
    MajorAxisFront1,
    MajorAxisFront2,
    MajorAxisPlan1,
    MajorAxisPlan2,
    AuxAxisStart,
    AuxAxisEnd,
    FootKOnAuxAxis,
    FootOOnAuxAxis,
    KAuxView,
    OAuxView,
    RimAuxView1,
    RimAuxView2,
    MinorAxisFront1,
    MinorAxisFront2,
    MinorAxisPlan1,
    MinorAxisPlan2,
    E,
    G,
    F,
    H,
    I,
    J,
    OSketch,
    TouchSketch,
    SSketch,
    KSketch,
    U1,
    U2,
    MSketchStart,
    MSketchEnd,
    NSketchStart,
    NSketchEnd,
    ASketch,
    BSketch,
    CSketch,
    PointCount
};
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The sheet's points are the plan view's entries.
const View& d = plan;
// The two changes of planes: the first new plans of 3, 5, 6, A, K, S and O
// with the feet of their links on X1, and the second new fronts of 5, 6, A,
// K, S and O with their feet on X2 (5's foot is 5' itself, X2 passing
// through it).
NewSystem<PointCount> X1System, X2System;
const View &newPlan = X1System.view, &footOnX1 = X1System.foot;
const View &newFront = X2System.view, &footOnX2 = X2System.foot;

Pt PlanOf(int i) { return plan.Stored(i); }
Pt FrontOf(int i) { return front.Stored(i); }
Pt Sheet(int i) { return d.Stored(i); }
double AxisY() { return Sheet(AxisXStart).y; }
// The foot on x of the link line through a point of the sheet.
Pt FootOnX(Pt p) { return {p.x, AxisY()}; }
// The link line from entry i of a view to the axis x.
void LinkToX(Pen pen, const View& v, int i) { d.Line(pen, v.Stored(i), FootOnX(v.Stored(i))); }

// The slopes of the construction's lines: m and n in both views, 1-2 in the
// front, 3-5 in the front and on the first new plan, Σ and Ω edgewise on
// the second new front, the cone's axis in both views.
double SlopeMNPlan() { return plan.Slope(M1, M2); }
double SlopeMNFront() { return front.Slope(M1, M2); }
double Slope12Front() { return front.Slope(P1, P2); }
double Slope35Front() { return front.Slope(P3, P5); }
double Slope35NewPlan() { return newPlan.Slope(P3, P5); }
double SlopeSigmaNewFront() { return newFront.Slope(P5, N1); }
double SlopeOmegaNewFront() { return newFront.Slope(P5, A); }
double SlopeAxisFront() { return front.Slope(S, O); }
double SlopeAxisPlan() { return plan.Slope(S, O); }
// The base's radius, read off edgewise, and its segment's length.
double RadiusOfBase() { return Distance(newFront, P5, O); }
double LengthOfRadiusSegment() { return RadiusSegmentScale * RadiusOfBase(); }
// The semi-minor axes of the base's ellipses.
double MinorSemiAxisFront() { return Distance(Sheet(MinorAxisFront2), FrontOf(O)); }
double MinorSemiAxisPlan() { return Distance(Sheet(MinorAxisPlan1), PlanOf(O)); }

// The foot of p on X1 and on X2.
Pt FootX1(Pt p) { return Meet(Sheet(X1Start), Slope35Front(), p, -1 / Slope35Front()); }
Pt FootX2(Pt p) { return Meet(newPlan.Stored(P5), -1 / Slope35NewPlan(), p, Slope35NewPlan()); }
// A distance laid off from a foot on X1 across it (greater x).
Pt OffX1(Pt foot, double d) { return PointAlong(foot, -1 / Slope35Front(), d, LargerX); }
// The first new plan of a point: the foot of its front on X1, and its
// depth set off from there.
void NewPlanOf(int i) {
    footOnX1.Set(i, FootX1(FrontOf(i)));
    newPlan.Set(i, OffX1(footOnX1.Stored(i), PlanOf(i).y - AxisY()));
}
// The second new front of a point from its first new plan: the foot on
// X2, and the distance of its front from X1 set off from there.
void NewFrontOf(int i) {
    footOnX2.Set(i, FootX2(newPlan.Stored(i)));
    newFront.Set(i,
                 PointAlong(footOnX2.Stored(i), Slope35NewPlan(), Distance(FrontOf(i), footOnX1.Stored(i)), LargerX));
}

// A given point on the sheet: its plan the depth below x, its front the
// height above it.
Pt3 OnSheet(Pt3 given, double axisY) { return {given.x, axisY + given.y, axisY - given.z}; }
// An entry from its plan and its front (one x).
void SetViews(int i, Pt inPlan, Pt inFront) { P[i] = Pt3{inPlan.x, inPlan.y, inFront.y}; }

// The sketch: the two planes' panels about their edge EF, the base about O
// touching EF at TouchSketch, the contour generators from S to U1 and U2.
void ConstructSketch() {
    d.Set(E, SketchEdgeStart);
    const double angle = Radians(SketchSigmaAngle);
    d.Set(G, Sheet(E) + Pt{-SketchSigmaEdge * std::cos(angle), SketchSigmaEdge * std::sin(angle)});
    d.Set(OSketch, Sheet(E) + SketchCentreOffset);
    const Pt o = Sheet(OSketch);
    const Crossings tangents = EllipseTangentsFromPoint({o.x, o.y}, SketchA, SketchB, {Sheet(E).x, Sheet(E).y});
    d.Set(TouchSketch, {tangents.a.x, tangents.a.y});
    d.Set(F, PointAlong(Sheet(E), d.Slope(E, TouchSketch), SketchEdgeLength, LargerX));
    d.Set(H, Sheet(G) + (Sheet(F) - Sheet(E)));
    d.Set(SSketch, o - Pt{0, SketchApexHeight});
    d.Set(KSketch, o - Pt{0, SketchKHeight});
    d.Set(I, PointAlong(Sheet(E), d.Slope(TouchSketch, SSketch),
                        Distance(d, TouchSketch, SSketch) + SketchOmegaOverhang, SmallerX));
    d.Set(J, Sheet(I) + (Sheet(F) - Sheet(E)));
    const Crossings tangentsFromS = EllipseTangentsFromPoint({o.x, o.y}, SketchA, SketchB,
                                                             {Sheet(SSketch).x, Sheet(SSketch).y});
    d.Set(U1, {tangentsFromS.a.x, tangentsFromS.a.y});
    d.Set(U2, {tangentsFromS.b.x, tangentsFromS.b.y});
    d.Set(MSketchStart, Sheet(G) + SketchMStart);
    d.Set(MSketchEnd, Sheet(G) + SketchMEnd);
    d.Set(NSketchStart, Sheet(MSketchStart) + SketchNFromM);
    d.Set(NSketchEnd, Sheet(MSketchEnd) + SketchNFromM);
    d.Set(ASketch, Sheet(J) + SketchA1);
    d.Set(BSketch, Sheet(J) + SketchB1);
    d.Set(CSketch, Sheet(J) + SketchC1);
}

// The construction from the givens, in the order the steps show it.
void Construct() {
    const double axisY = AxisHeight.Value();
    d.Set(AxisXStart, {0, axisY});
    d.Set(AxisXEnd, {AxisXLength, axisY});
    for (const auto& [i, given] :
         {std::pair{K, GivenK}, {M1, GivenM1}, {M2, GivenM2}, {N1, GivenN1}, {A, GivenA}, {B, GivenB}, {C, GivenC}})
        P[i] = OnSheet(given, axisY);
    SetViews(N2, PointAtX(PlanOf(N1), SlopeMNPlan(), NEndX), PointAtX(FrontOf(N1), SlopeMNFront(), NEndX));
    ConstructSketch();
    // The first auxiliary plane, horizontal through m, meets AB and BC at 1
    // and 2; the second, through n, meets AC at 4; 3 and 5 lie on m and n
    // where 1-2 and its parallel through 4 cross them in the front.
    const Pt p1 = Meet(PlanOf(M1), SlopeMNPlan(), PlanOf(B), plan.Slope(A, B));
    SetViews(P1, p1, PointAtX(FrontOf(A), front.Slope(A, B), p1.x));
    const Pt p2 = Meet(PlanOf(M1), SlopeMNPlan(), PlanOf(B), plan.Slope(B, C));
    SetViews(P2, p2, PointAtX(FrontOf(B), front.Slope(B, C), p2.x));
    const Pt p3 = Meet(FrontOf(M1), SlopeMNFront(), FrontOf(P1), Slope12Front());
    SetViews(P3, PointAtX(PlanOf(M1), SlopeMNPlan(), p3.x), p3);
    const Pt p4 = Meet(PlanOf(N1), SlopeMNPlan(), PlanOf(A), plan.Slope(A, C));
    SetViews(P4, p4, PointAtX(FrontOf(A), front.Slope(A, C), p4.x));
    const Pt p5 = Meet(FrontOf(N1), SlopeMNFront(), FrontOf(P4), Slope12Front());
    SetViews(P5, PointAtX(PlanOf(N1), SlopeMNPlan(), p5.x), p5);
    // X1 parallel to 3''5'', and the first new plans of 3, 5, 6, A and K.
    d.Set(X1Start, {FrontOf(C).x + X1Overhang, axisY});
    d.Set(X1End, PointAlong(Sheet(X1Start), Slope35Front(), X1Length, SmallerX));
    for (int i : {P3, P5, N1, A, K}) NewPlanOf(i);
    // X2 square to 3'5' through 5', and the second new fronts of 5, 6, A and
    // K: Σ and Ω are seen edgewise.
    const double k35 = Slope35NewPlan();
    const Pt fiveOnX2 = newPlan.Stored(P5);
    d.Set(X2Start, fiveOnX2 + Pt{-X2Half, X2Half / k35});
    d.Set(X2End, fiveOnX2 + Pt{X2Half, -X2Half / k35});
    footOnX2.Set(P5, fiveOnX2);
    newFront.Set(P5, PointAlong(fiveOnX2, k35, Distance(FrontOf(P5), footOnX1.Stored(P5)), LargerX));
    for (int i : {N1, A, K}) NewFrontOf(i);
    newFront.Set(OmegaEdgeEnd,
                 PointAtX(newFront.Stored(P5), SlopeOmegaNewFront(), newFront.Stored(A).x + OmegaEdgeOverhang));
    // Edgewise, the perpendicular from K to Σ meets Ω at the apex and Σ at
    // the centre; the far rim mirrors 5 in the centre.
    const double kSigma = SlopeSigmaNewFront();
    newFront.Set(S, Meet(newFront.Stored(P5), SlopeOmegaNewFront(), newFront.Stored(K), -1 / kSigma));
    newFront.Set(O, Meet(newFront.Stored(P5), kSigma, newFront.Stored(K), -1 / kSigma));
    const Pt o = newFront.Stored(O), p = newFront.Stored(P5);
    newFront.Set(FarRim, MirrorInPoint(p, o));
    // S and O carried back: to the first new plan, then to the front and the
    // plan.
    for (int i : {S, O}) {
        newPlan.Set(i, Meet(newFront.Stored(i), k35, newPlan.Stored(K), -1 / k35));
        footOnX2.Set(i, FootX2(newPlan.Stored(i)));
        footOnX1.Set(i, FootX1(newPlan.Stored(i)));
    }
    for (int i : {S, O}) {
        const Pt inFront = PointAlong(footOnX1.Stored(i), -1 / Slope35Front(),
                                      Distance(newFront.Stored(i), footOnX2.Stored(i)), SmallerX);
        SetViews(i, {inFront.x, axisY + Distance(newPlan.Stored(i), footOnX1.Stored(i))}, inFront);
    }
    // The base's major axes, square to the cone's axis through O.
    const double r = RadiusOfBase(), kFront = SlopeAxisFront(), kPlan = SlopeAxisPlan();
    d.Set(MajorAxisFront1, PointAlong(FrontOf(O), -1 / kFront, r, SmallerX));
    d.Set(MajorAxisFront2, PointAlong(FrontOf(O), -1 / kFront, r, LargerX));
    d.Set(MajorAxisPlan1, PointAlong(PlanOf(O), -1 / kPlan, r, SmallerX));
    d.Set(MajorAxisPlan2, PointAlong(PlanOf(O), -1 / kPlan, r, LargerX));
    // The front's minor axis from an auxiliary view on a plane parallel to
    // S''O'' through the major axis's end: the axis there, the rim square to
    // it, carried back.
    d.Set(AuxAxisStart, PointAlong(Sheet(MajorAxisFront2), kFront, AuxAxisHalf, SmallerX));
    d.Set(AuxAxisEnd, PointAlong(Sheet(MajorAxisFront2), kFront, AuxAxisHalf, LargerX));
    d.Set(FootKOnAuxAxis, Meet(Sheet(MajorAxisFront2), kFront, FrontOf(K), -1 / kFront));
    d.Set(FootOOnAuxAxis, Meet(Sheet(MajorAxisFront2), kFront, FrontOf(O), -1 / kFront));
    d.Set(KAuxView, PointAlong(Sheet(FootKOnAuxAxis), -1 / kFront, PlanOf(K).y - axisY, LargerX));
    d.Set(OAuxView, PointAlong(Sheet(FootOOnAuxAxis), -1 / kFront, PlanOf(O).y - axisY, LargerX));
    const double kAux = d.Slope(KAuxView, OAuxView);
    d.Set(RimAuxView1, PointAlong(Sheet(OAuxView), -1 / kAux, r, SmallerX));
    d.Set(RimAuxView2, PointAlong(Sheet(OAuxView), -1 / kAux, r, LargerX));
    d.Set(MinorAxisFront1, Meet(Sheet(RimAuxView1), -1 / kFront, FrontOf(O), kFront));
    d.Set(MinorAxisFront2, Meet(Sheet(RimAuxView2), -1 / kFront, FrontOf(O), kFront));
    // The plan's minor axis the same way, from an auxiliary view on a plane
    // parallel to S'O' through MajorAxisPlan2 (not drawn).
    const Pt footKPlan = Meet(Sheet(MajorAxisPlan2), kPlan, PlanOf(K), -1 / kPlan);
    const Pt footOPlan = Meet(Sheet(MajorAxisPlan2), kPlan, PlanOf(O), -1 / kPlan);
    const Pt kPlanAuxView = PointAlong(footKPlan, -1 / kPlan, axisY - FrontOf(K).y, LargerX);
    const Pt oPlanAuxView = PointAlong(footOPlan, -1 / kPlan, axisY - FrontOf(O).y, LargerX);
    const double kPlanAux = Slope(kPlanAuxView, oPlanAuxView);
    const Pt rimPlanAuxView1 = PointAlong(oPlanAuxView, -1 / kPlanAux, r, SmallerX);
    const Pt rimPlanAuxView2 = PointAlong(oPlanAuxView, -1 / kPlanAux, r, LargerX);
    d.Set(MinorAxisPlan1, Meet(rimPlanAuxView1, -1 / kPlan, PlanOf(O), kPlan));
    d.Set(MinorAxisPlan2, Meet(rimPlanAuxView2, -1 / kPlan, PlanOf(O), kPlan));
}

// ---------------------------------------------------------- drawing words
// The brushes of the planes sigma and omega.
constexpr Brush PanelSigma = PaleLavenderBrush;
constexpr Brush PanelOmega = ButtonBrush;

// A label of entry i of one of the given views, its offset in design
// units, and labels of points of both views in one font, in their order.
struct ViewLabel {
    Projection seen;
    TableLabel label;
};
using enum Projection;
void LabelsInViews(double h, FontFace face, FontStyle style, std::initializer_list<ViewLabel> labels) {
    for (const ViewLabel& l : labels) (l.seen == Projection::Front ? front : plan).Labels(h, face, style, {l.label});
}
// A panel of a plane on its brush, edged in white, over entries of a view.
void Panel(Brush brush, const View& v, std::initializer_list<int> corners) {
    Select(ThinPen(White));
    Select(brush);
    v.Polygon(corners);
}
// The names of the points on the new plans (through newPlan) and fronts
// (through newFront), and the bar over such a name in its view at its top:
// `length` design units long, from its left or `shift` units right of it.
constexpr TableLabel P3NewPlanName = {P3, -12, 8, "3'"};
constexpr TableLabel P5NewPlanName = {P5, 10, -13, "5'"};
constexpr TableLabel P6NewPlanName = {N1, -5, 8, "6'"};
constexpr TableLabel ANewPlanName = {A, -5, -20, "A'"};
constexpr TableLabel KNewPlanName = {K, -15, -19, "K'"};
constexpr TableLabel P5NewFrontName = {P5, -5, -20, "5''"};
constexpr TableLabel P6NewFrontName = {N1, -2, -22, "6''"};
constexpr TableLabel ANewFrontName = {A, -10, -22, "A''"};
constexpr TableLabel KNewFrontName = {K, -1, 5, "K''"};
constexpr TableLabel SNewFrontName = {S, -5, -22, "S''"};
constexpr TableLabel ONewFrontName = {O, 14, -5, "O''"};
constexpr TableLabel SNewPlanName = {S, -2, 9, "S'"};
constexpr TableLabel ONewPlanName = {O, -16, 8, "O'"};
void BarOver(const View& v, const TableLabel& name, double length, double shift = 0) {
    v.LabelBar(name.point, name.dx + shift, name.dx + shift + length, name.dy);
}
// A link line drawn before wiped in white: from entry i of one view to
// entry j of another.
void WipeLink(const View& from, int i, const View& to, int j) { LineBetweenViews(ThinPen(White), from, i, to, j); }

// The axis x, and the new axis X1.
void BaseAxisX() { d.Line(ThinPen(Black), AxisXStart, AxisXEnd); }
void AxisX1() { d.Line(ThinPen(Black), X1Start, X1End); }
// K's dots, filled: at entries of a view, and in both given views.
constexpr Pen KPen = ThinPen(DarkBlue);
constexpr Brush KBrush = ColorBrush(DarkBlue);
void KDots(const View& v, std::initializer_list<int> points) { v.Dots(KPen, KBrush, points); }
// Dots at the plan, then at the front, of each of the points.
void DotsInBothViews(Pen pen, Brush brush, std::initializer_list<int> points) {
    plan.Dots(pen, brush, points);
    front.Dots(pen, brush, points);
}
void KDotsInBothViews() { DotsInBothViews(KPen, KBrush, {K}); }

// m'', m', n'', n' and the two triangles, in ThickPen(DarkBlue) on the given brush.
void GivenFigures(Brush brush) {
    front.Line(ThickPen(DarkBlue), M1, M2);
    plan.Line(ThickPen(DarkBlue), M1, M2);
    front.Line(ThickPen(DarkBlue), N1, N2);
    plan.Line(ThickPen(DarkBlue), N1, N2);
    for (const View* v : {&plan, &front}) {
        Select(ThickPen(DarkBlue));
        Select(brush);
        v->Polygon({A, B, C});
    }
}
void TriangleDots() { DotsInBothViews(ThinPen(DarkBlue), ColorBrush(White), {A, B, C}); }

void LabelsOfPlaneAndK() {
    SelectTextColour(BlackText);
    LabelsInViews(19, Times, Italic,
                  {{Front, M1, -12, 1, "m''"},
                   {Plan, M1, -12, 5, "m'"},
                   {Front, N1, 30, -43, "n''"},
                   {Plan, N1, 30, 29, "n'"},
                   {Front, A, -23, 3, "A''"},
                   {Front, B, -5, -22, "B''"},
                   {Front, C, -3, 3, "C''"},
                   {Plan, A, -5, 3, "A'"},
                   {Plan, B, 8, -8, "B'"},
                   {Plan, C, 8, -5, "C'"},
                   {Front, K, -5, -22, "K''"},
                   {Plan, K, -7, 4, "K'"}});
}
// The line of intersection 3-5 in both views with its points.
void Line35() {
    plan.Line(ThickPen(Red), P5, P3);
    front.Line(ThickPen(Red), P5, P3);
    DotsInBothViews(ThinPen(Red), ColorBrush(White), {P5, P3});
}
void Labels35() {
    LabelsInViews(
        16, Times, Regular,
        {{Plan, P5, 8, -13, "5'"}, {Front, P5, 4, -18, "5''"}, {Front, P3, 12, -6, "3''"}, {Plan, P3, 9, -12, "3'"}});
}

// The sketch's two panels, the edge EF and its lines.
void SketchPanels() {
    Panel(PanelSigma, d, {E, G, H, F});
    Panel(PanelOmega, d, {F, J, I, E});
}
void SketchLines() {
    d.Line(ThickPen(DarkBlue), MSketchStart, MSketchEnd);
    d.Line(ThickPen(DarkBlue), NSketchStart, NSketchEnd);
    d.Path(ThickPen(DarkBlue), {ASketch, BSketch, CSketch, ASketch});
}
void SketchLabel(int i, double dx, double dy, const char* text) {
    d.Labels(19, Times, Italic, {TableLabel{i, dx, dy, text}});
}
// The names O, S, K and R of the sketch.
void SketchLabelO() { SketchLabel(OSketch, -15, 0, "O"); }
void SketchLabelS() { SketchLabel(SSketch, 10, -10, "S"); }
void SketchLabelK() { SketchLabel(KSketch, -20, -10, "K"); }
void SketchLabelR() { SketchLabel(OSketch, 15, -20, "R"); }
void SketchApexAndCentreDots() {
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Sheet(OSketch), Sheet(SSketch) + SketchApexDot});
}

// The radius segment shown at the top right.
Pt RadiusSegmentEnd() { return RadiusSegmentStart + Pt{LengthOfRadiusSegment(), 0}; }
constexpr FreeLabel RadiusSegmentLabel = {RadiusSegmentStart, 35, 3, "R"};
void RadiusSegment() {
    d.Line(ThickPen(Red), RadiusSegmentStart, RadiusSegmentEnd());
    SelectTextColour(BlackText);
    d.Labels(19, Times, Italic, {RadiusSegmentLabel});
}

}  // namespace

std::vector<SampledPoint> ConeBaseOutline(Projection seen) {
    const bool inFront = seen == Projection::Front;
    const Pt centre = inFront ? FrontOf(O) : PlanOf(O);
    const double minorSemiAxis = inFront ? MinorSemiAxisFront() : MinorSemiAxisPlan();
    const double majorAxisSlope = -1 / (inFront ? SlopeAxisFront() : SlopeAxisPlan());
    return d.TiltedEllipseCorners(centre, RadiusOfBase(), minorSemiAxis, majorAxisSlope, BaseOutlineSteps);
}

namespace {

// The ellipse of the base in the front or the plan in pen, and the contour
// generators from the apex to the samples where they touch it.
void BaseOutline(Pen pen, Projection seen) {
    const std::vector<SampledPoint> outline = ConeBaseOutline(seen);
    const bool inFront = seen == Projection::Front;
    const Pt apex = inFront ? FrontOf(S) : PlanOf(S);
    Select(pen);
    d.Path(outline);
    d.Line(apex, outline[inFront ? FrontContourNear : PlanContourNear]);
    d.Line(apex, outline[inFront ? FrontContourFar : PlanContourFar]);
}

// ------------------------------------------------------------- the steps
void GivenPlanesAndK() {
    // The steps that open a phase set the labels' colour: black; the pages
    // leave it black.
    SelectTextColour(BlackText);
    SetCaption("    8.13  Построить  конус");
    Construct();
    BaseAxisX();
    KDotsInBothViews();
    GivenFigures(PanelOmega);
    TriangleDots();
    LabelsOfPlaneAndK();
    Text8_13Page1();
}

void SketchAxisThroughK() {
    SelectTextColour(BlackText);
    SketchPanels();
    d.Line(ThickPen(Red), E, F);
    SketchLines();
    KDots(d, {KSketch});
    SelectTextColour(BlackText);
    SketchLabelK();
    d.Labels(21, Symbol, Regular, {TableLabel{G, 70, 15, "S"}});
    Text8_13Page2();
}

void SketchApexAndCentre() {
    d.Line(DashDotPen(Black), OSketch, SSketch);
    SketchApexAndCentreDots();
    SketchLabelO();
    SketchLabelS();
}

void SketchBase() {
    Select(ThickPen(DarkBlue));
    d.Ellipse(Sheet(OSketch), SketchA, SketchB);
    d.Line(ThickPen(Red), OSketch, TouchSketch);
    d.Dots(ThinPen(Red), ColorBrush(White), {TouchSketch});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OSketch});
    SketchLabelR();
}

void SketchCone() {
    SelectTextColour(BlackText);
    SketchPanels();
    const Pt o = Sheet(OSketch);
    const double slopeOU1 = d.Slope(OSketch, U1), slopeOU2 = d.Slope(OSketch, U2);
    Select(DottedPen(Blue));
    d.Arc(o, SketchA, SketchB, slopeOU1, slopeOU2, FirstToFirst);
    d.Path(DottedPen(Blue), {OSketch, TouchSketch, SSketch});
    d.Line(ThickPen(Red), E, F);
    d.Line(DashDotPen(Black), OSketch, SSketch);
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    d.Arc(o, SketchA, SketchB, slopeOU2, slopeOU1, FirstToFirst);
    d.Line(ThickPen(DarkBlue), SSketch, U1);
    d.Line(ThickPen(DarkBlue), SSketch, U2);
    SketchLines();
    d.Dots(ThinPen(Red), ColorBrush(White), {TouchSketch});
    SketchApexAndCentreDots();
    KDots(d, {KSketch});
    SelectTextColour(BlackText);
    SketchLabelO();
    SketchLabelS();
    SketchLabelK();
    SketchLabelR();
}

const TableLabel FirstAuxiliaryPlanePointsLabels[] = {{P1, -18, -4, "1'"}, {P2, 9, -7, "2'"}};
void FirstAuxiliaryPlanePoints() {
    plan.Line(ThickPen(Teal), M2, P2);
    plan.Dots(ThinPen(Magenta), ColorBrush(Magenta), {P1, P2});
    plan.Labels(16, Times, Regular, FirstAuxiliaryPlanePointsLabels);
    Text8_13Page3();
}

const TableLabel FirstAuxiliaryPlaneFrontLabels[] = {{P1, -10, -18, "1''"}, {P2, -20, -6, "2''"}};
void FirstAuxiliaryPlaneFront() {
    TwoViewLink(ThinPen(DarkGreen), plan, front, P1);
    TwoViewLink(plan, front, P2);
    front.Line(ThickPen(Teal), P2, P1);
    front.Dots(ThinPen(Magenta), ColorBrush(Magenta), {P1, P2});
    plan.Dots(ThinPen(Magenta), ColorBrush(Magenta), {P1, P2});
    front.Labels(16, Times, Regular, FirstAuxiliaryPlaneFrontLabels);
}

const TableLabel Point3FrontLabels[] = {{P3, 12, -6, "3''"}};
void Point3Front() {
    front.Line(ThinPen(DarkBlue), M2, P3);
    front.Dots(ThinPen(Red), ColorBrush(White), {P3});
    front.Labels(16, Times, Regular, Point3FrontLabels);
}

const TableLabel Point3PlanLabels[] = {{P3, 9, -12, "3'"}};
void Point3Plan() {
    TwoViewLink(ThinPen(DarkGreen), front, plan, P3);
    DotsInBothViews(ThinPen(Red), ColorBrush(White), {P3});
    plan.Labels(16, Times, Regular, Point3PlanLabels);
}

const TableLabel SecondAuxiliaryPlanePointsLabels[] = {{P4, -3, 5, "4'"}};
void SecondAuxiliaryPlanePoints() {
    plan.Line(ThickPen(Teal), N2, P4);
    plan.Dot(P4, Magenta);
    plan.Labels(16, Times, Regular, SecondAuxiliaryPlanePointsLabels);
}

const TableLabel SecondAuxiliaryPlaneFrontLabels[] = {{P4, -18, 0, "4''"}};
void SecondAuxiliaryPlaneFront() {
    TwoViewLink(ThinPen(DarkGreen), plan, front, P4);
    front.Dot(P4, Magenta);
    plan.Dot(P4, Magenta);
    front.Labels(16, Times, Regular, SecondAuxiliaryPlaneFrontLabels);
}

const TableLabel Point5FrontLabels[] = {{P5, 4, -18, "5''"}};
void Point5Front() {
    front.Line(ThinPen(DarkBlue), P5, N2);
    front.Line(ThickPen(Teal), P5, P4);
    front.Dot(P4, Magenta);
    front.Dots(ThinPen(Red), ColorBrush(White), {P5});
    front.Labels(16, Times, Regular, Point5FrontLabels);
}

const TableLabel Point5PlanLabels[] = {{P5, 8, -13, "5'"}};
void Point5Plan() {
    TwoViewLink(ThinPen(DarkGreen), front, plan, P5);
    DotsInBothViews(ThinPen(Red), ColorBrush(White), {P5});
    plan.Labels(16, Times, Regular, Point5PlanLabels);
}

void NewAxisX1() { AxisX1(); }

// A clean picture of the given data with the axis X1.
void CleanPicture() {
    ClearScreen();
    Text8_13Page1();
    Text8_13Page4();
    BaseAxisX();
    AxisX1();
}

void LineOfPlanesClean() {
    CleanPicture();
    KDotsInBothViews();
    GivenFigures(PanelOmega);
    TriangleDots();
    Line35();
    LabelsOfPlaneAndK();
    Labels35();
}

// The link lines of a point to its first new plan: from its front to X1
// and to x in green, from x to its plan and from X1 to the new plan in red.
void LinksToNewPlan(int i) {
    TwoViewLink(ThinPen(DarkGreen), front, footOnX1, i);
    LinkToX(ThinPen(DarkGreen), front, i);
    d.Line(ThinPen(Red), FootOnX(PlanOf(i)), PlanOf(i));
    TwoViewLink(ThinPen(Red), footOnX1, newPlan, i);
}

void Points3And5NewPlan() {
    WhiteToRightEdge(345, 0, 295);
    Select(ThinPen(DarkGreen));
    for (int i : {P3, P5}) TwoViewLink(front, footOnX1, i);
    for (int i : {P3, P5}) LinkToX(ThinPen(DarkGreen), front, i);
    for (int i : {P3, P5}) LinkToX(ThinPen(Red), plan, i);
    for (int i : {P3, P5}) TwoViewLink(footOnX1, newPlan, i);
    newPlan.Line(ThickPen(Red), P3, P5);
    front.Dots(ThinPen(Red), ColorBrush(White), {P3, P5});
    d.Dots(ThinPen(Red), ColorBrush(White), {P3, P5});
    newPlan.Dots(ThinPen(Red), ColorBrush(White), {P3, P5});
    BarOver(newPlan, P3NewPlanName, 10);
    BarOver(newPlan, P5NewPlanName, 10);
    AxisX1();
    newPlan.Labels(16, Times, Regular, {P3NewPlanName, P5NewPlanName});
}

void Point6NewPlan() {
    LinksToNewPlan(N1);
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(White), {N1});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {N1});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {N1});
    BarOver(newPlan, P6NewPlanName, 10);
    LabelsInViews(16, Times, Regular, {{Front, N1, -10, -18, "6''"}, {Plan, N1, -10, 3, "6'"}});
    newPlan.Labels(16, Times, Regular, {P6NewPlanName});
}

// Σ and Ω on the first new plane.
void SigmaBar1() { Panel(PanelSigma, newPlan, {P3, P5, N1}); }
void OmegaBar1() { Panel(PanelOmega, newPlan, {P3, P5, A}); }

void SigmaNewPlan() {
    SigmaBar1();
    newPlan.Line(ThickPen(Red), P3, P5);
    newPlan.Line(ThickPen(DarkBlue), N1, P5);
    newPlan.Line(ThickPen(DarkBlue), N1, P3);
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(White), {N1});
    newPlan.Dots(ThinPen(Red), ColorBrush(White), {P3, P5});
}

void PointANewPlan() {
    LinksToNewPlan(A);
    DotsInBothViews(ThinPen(DarkBlue), ColorBrush(White), {A});
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    BarOver(newPlan, ANewPlanName, 15);
    SelectTextColour(BlackText);
    newPlan.Labels(19, Times, Italic, {ANewPlanName});
}

void OmegaNewPlan() {
    OmegaBar1();
    TwoViewLink(ThinPen(Red), footOnX1, newPlan, A);
    newPlan.Line(ThickPen(Red), P3, P5);
    newPlan.Line(ThickPen(DarkBlue), A, P5);
    newPlan.Line(ThickPen(DarkBlue), A, P3);
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    newPlan.Dots(ThinPen(Red), ColorBrush(White), {P3, P5});
}

void PointKNewPlan() {
    LinksToNewPlan(K);
    KDots(newPlan, {K});
    KDotsInBothViews();
    BarOver(newPlan, KNewPlanName, 18);
    SelectTextColour(BlackText);
    newPlan.Labels(19, Times, Italic, {KNewPlanName});
}

void NewAxisX2() {
    d.Line(ThinPen(Black), X2Start, X2End);
    newPlan.Dots(ThinPen(Red), ColorBrush(White), {P5});
}

void FirstChangeClean() {
    CleanPicture();
    d.Line(ThinPen(Black), X2Start, X2End);
    BarOver(newPlan, KNewPlanName, 18);
    BarOver(newPlan, ANewPlanName, 15);
    BarOver(newPlan, P6NewPlanName, 10);
    BarOver(newPlan, P3NewPlanName, 10);
    BarOver(newPlan, P5NewPlanName, 10);
    KDotsInBothViews();
    KDots(newPlan, {K});
    SigmaBar1();
    OmegaBar1();
    GivenFigures(PanelOmega);
    newPlan.Line(ThickPen(DarkBlue), A, P5);
    newPlan.Line(ThickPen(DarkBlue), A, P3);
    newPlan.Line(ThickPen(DarkBlue), N1, P5);
    newPlan.Line(ThickPen(DarkBlue), N1, P3);
    plan.Line(ThickPen(Red), P5, P3);
    front.Line(ThickPen(Red), P5, P3);
    newPlan.Line(ThickPen(Red), P3, P5);
    DotsInBothViews(ThinPen(DarkBlue), ColorBrush(White), {A, B, C});
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, N1});
    DotsInBothViews(ThinPen(DarkBlue), ColorBrush(White), {N1});
    DotsInBothViews(ThinPen(Red), ColorBrush(White), {P5, P3});
    newPlan.Dots(ThinPen(Red), ColorBrush(White), {P3, P5});
    SelectTextColour(BlackText);
    LabelsInViews(19, Times, Italic,
                  {{Front, M1, -12, 1, "m''"},
                   {Plan, M1, -12, 5, "m'"},
                   {Front, N1, 45, -50, "n''"},
                   {Plan, N1, 20, -8, "n'"},
                   {Front, A, -23, 3, "A''"},
                   {Front, B, -5, -22, "B''"},
                   {Front, C, -3, 3, "C''"},
                   {Plan, A, -5, 3, "A'"},
                   {Plan, B, 8, -8, "B'"},
                   {Plan, C, 8, -5, "C'"},
                   {Front, K, -5, -24, "K''"},
                   {Plan, K, 2, 4, "K'"}});
    newPlan.Labels(19, Times, Italic, {KNewPlanName, ANewPlanName});
    Labels35();
    LabelsInViews(16, Times, Regular, {{Front, N1, -10, -18, "6''"}, {Plan, N1, -10, 3, "6'"}});
    newPlan.Labels(16, Times, Regular, {P6NewPlanName, P3NewPlanName, P5NewPlanName});
}

void PlanesEdgewise() {
    Select(EmeraldPen);
    for (int i : {N1, A, K}) TwoViewLink(newPlan, footOnX2, i);
    for (int i : {P5, N1, A, K}) TwoViewLink(newPlan, footOnX1, i);
    Select(ThinPen(Red));
    for (int i : {P5, N1, A, K}) TwoViewLink(front, footOnX1, i);
    TwoViewLink(newFront, newPlan, P5);
    for (int i : {N1, A, K}) TwoViewLink(newFront, footOnX2, i);
    newFront.Line(ThickPen(DarkBlue), P5, OmegaEdgeEnd);
    newFront.Line(ThickPen(DarkBlue), P5, N1);
    newFront.Dots(ThinPen(Red), ColorBrush(White), {P5});
    newPlan.Dots(ThinPen(Red), ColorBrush(White), {P5});
    d.Dots(ThinPen(Red), ColorBrush(White), {P5});
    newFront.Dots(ThinPen(DarkBlue), ColorBrush(White), {N1, A});
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(White), {N1, A});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, N1});
    KDots(newFront, {K});
    KDots(newPlan, {K});
    KDotsInBothViews();
    BarOver(newFront, P5NewFrontName, 10);
    BarOver(newFront, P6NewFrontName, 10);
    BarOver(newFront, ANewFrontName, 20);
    BarOver(newFront, KNewFrontName, 17, 2);
    SelectTextColour(BlackText);
    newFront.Labels(16, Times, Regular, {P5NewFrontName, P6NewFrontName});
    newFront.Labels(19, Times, Italic, {ANewFrontName, KNewFrontName});
}

void ApexAndCentreEdgewise() {
    newFront.Line(DashDotPen(Black), S, O);
    newFront.Dots(ThinPen(Red), ColorBrush(Red), {S, O});
    BarOver(newFront, SNewFrontName, 17);
    BarOver(newFront, ONewFrontName, 18);
    newFront.Labels(19, Times, Italic, {SNewFrontName, ONewFrontName});
}

void RadiusEdgewise() {
    newFront.Path(ThickPen(Red), {P5, S, FarRim, P5});
    newFront.Dots(ThinPen(Red), ColorBrush(White), {P5});
    newFront.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    newFront.Labels(19, Times, Italic, {TableLabel{O, -13, -40, "R"}});
}

void RadiusSegmentPage() {
    RadiusSegment();
    Text8_13Page5();
}

void ApexAndCentreNewPlan() {
    Select(EmeraldPen);
    for (int i : {S, O}) TwoViewLink(newFront, newPlan, i);
    newPlan.Line(DashDotPen(Black), S, O);
    BarOver(newPlan, SNewPlanName, 14, 1);
    BarOver(newPlan, ONewPlanName, 15, 1);
    newPlan.Dots(ThinPen(Red), ColorBrush(Red), {S, O});
    newFront.Dots(ThinPen(Red), ColorBrush(Red), {S, O});
    SelectTextColour(BlackText);
    newPlan.Labels(19, Times, Italic, {SNewPlanName, ONewPlanName});
}

const TableLabel ApexAndCentreFrontNames[] = {{S, -5, -21, "S''"}, {O, 2, 4, "O''"}};
// Wipes the link line from S'' to S' on the new planes and carries S and O
// to the front.
void ApexAndCentreFront() {
    WipeLink(newFront, S, newPlan, S);
    Select(EmeraldPen);
    for (int i : {S, O}) TwoViewLink(newPlan, footOnX2, i);
    TwoViewLink(newPlan, footOnX1, S);
    TwoViewLink(newPlan, front, O);
    Select(ThinPen(Red));
    for (int i : {S, O}) TwoViewLink(newFront, footOnX2, i);
    TwoViewLink(front, footOnX1, S);
    front.Line(DashDotPen(Black), O, S);
    front.Dots(ThinPen(Red), ColorBrush(Red), {S, O});
    newPlan.Dots(ThinPen(Red), ColorBrush(Red), {S, O});
    SelectTextColour(BlackText);
    front.Labels(19, Times, Italic, ApexAndCentreFrontNames);
}

const TableLabel ApexAndCentrePlanNames[] = {{S, -5, 3, "S'"}, {O, 9, -10, "O'"}};
// Wipes the link line from O'' to O' on the new plan and carries S and O
// to the plan.
void ApexAndCentrePlan() {
    WipeLink(front, O, newPlan, O);
    Select(EmeraldPen);
    TwoViewLink(front, plan, S);
    LinkToX(EmeraldPen, front, O);
    Select(EmeraldPen);
    TwoViewLink(front, footOnX1, O);
    LinkToX(ThinPen(Red), plan, O);
    TwoViewLink(ThinPen(Red), newPlan, footOnX1, O);
    plan.Line(DashDotPen(Black), S, O);
    DotsInBothViews(ThinPen(Red), ColorBrush(Red), {S, O});
    SelectTextColour(BlackText);
    plan.Labels(19, Times, Italic, ApexAndCentrePlanNames);
}

void ConeAxisClean() {
    ClearScreen();
    Text8_13Page1();
    Text8_13Page6();
    BaseAxisX();
    KDotsInBothViews();
    GivenFigures(PanelOmega);
    d.Line(ThickPen(Red), RadiusSegmentStart, RadiusSegmentEnd());
    DotsInBothViews(ThinPen(DarkBlue), ColorBrush(White), {A, B, C, N1});
    plan.Line(DashDotPen(Black), S, O);
    front.Line(DashDotPen(Black), S, O);
    DotsInBothViews(ThinPen(Red), ColorBrush(Red), {S, O});
    SelectTextColour(BlackText);
    LabelsInViews(19, Times, Italic,
                  {{Front, M1, -12, 1, "m''"},
                   {Plan, M1, -12, 5, "m'"},
                   {Front, N1, 45, -50, "n''"},
                   {Plan, N1, 25, -6, "n'"},
                   {Front, A, -23, 3, "A''"},
                   {Front, B, 7, -10, "B''"},
                   {Front, C, -3, 3, "C''"},
                   {Plan, A, -5, 3, "A'"},
                   {Plan, B, 8, -8, "B'"},
                   {Plan, C, 8, -5, "C'"},
                   {Front, K, -22, 2, "K''"},
                   {Plan, K, 2, 4, "K'"},
                   {Plan, S, -5, 3, "S'"},
                   {Plan, O, 9, -10, "O'"},
                   {Front, S, -5, -21, "S''"},
                   {Front, O, 2, 4, "O''"}});
    d.Labels(19, Times, Italic, {RadiusSegmentLabel});
}

void MajorAxesOfBase() {
    d.Line(ThickPen(Red), MajorAxisFront1, MajorAxisFront2);
    d.Line(ThickPen(Red), MajorAxisPlan1, MajorAxisPlan2);
}

void BasePage() {
    WhiteToBottomRight(390, 0);
    WhiteToRightEdge(350, 0, AxisY() - 10);
    RadiusSegment();
    Text8_13Page7();
}

void AuxiliaryAxisFront() { d.Line(ThinPen(Black), AuxAxisStart, AuxAxisEnd); }

void AuxiliaryViewOfAxis() {
    LinkToX(ThinPen(Red), plan, K);
    LinkToX(ThinPen(Red), plan, O);
    d.Line(ThinPen(Red), KAuxView, FootKOnAuxAxis);
    d.Line(ThinPen(Red), OAuxView, FootOOnAuxAxis);
    LinkToX(EmeraldPen, front, K);
    LinkToX(EmeraldPen, front, O);
    LineBetweenViews(EmeraldPen, front, K, d, FootKOnAuxAxis);
    d.Line(DashDotPen(Black), KAuxView, OAuxView);
    KDotsInBothViews();
    KDots(d, {KAuxView});
    DotsInBothViews(ThinPen(Red), ColorBrush(Red), {O});
    d.Dot(OAuxView, Red);
}

void BaseRimAuxiliaryView() { d.Line(ThickPen(Red), RimAuxView1, RimAuxView2); }

void MinorAxisFront() {
    d.Line(EmeraldPen, MinorAxisFront1, RimAuxView1);
    d.Line(EmeraldPen, MinorAxisFront2, RimAuxView2);
    d.Line(ThickPen(Red), MinorAxisFront1, MinorAxisFront2);
}

void BaseEllipseFront() { BaseOutline(ThickPen(Red), Projection::Front); }

void BaseEllipsePlan() {
    BaseOutline(ThickPen(Red), Projection::Plan);
    d.Line(ThickPen(Red), MinorAxisPlan1, MinorAxisPlan2);
}

void FinishedDrawing() {
    ClearScreen();
    Text8_13Page7();
    BaseAxisX();
    KDotsInBothViews();
    GivenFigures(ColorBrush(White));
    BaseOutline(ThickPen(DarkBlue), Projection::Plan);
    BaseOutline(ThickPen(DarkBlue), Projection::Front);
    front.Line(DashDotPen(Black), S, O);
    plan.Line(DashDotPen(Black), S, O);
    DotsInBothViews(ThinPen(DarkBlue), ColorBrush(White), {A, B, C, S, O});
    SelectTextColour(BlackText);
    LabelsInViews(19, Times, Italic,
                  {{Front, M1, -12, 1, "m''"},
                   {Plan, M1, -12, 5, "m'"},
                   {Front, N1, 36, -45, "n''"},
                   {Plan, N1, 65, 18, "n'"},
                   {Front, A, 12, -13, "A''"},
                   {Front, B, -5, -22, "B''"},
                   {Front, C, -3, 3, "C''"},
                   {Plan, A, -5, 3, "A'"},
                   {Plan, B, 8, -8, "B'"},
                   {Plan, C, 8, -5, "C'"},
                   {Front, K, -5, -23, "K''"},
                   {Plan, K, -7, 5, "K'"},
                   {Plan, S, -5, 3, "S'"},
                   {Plan, O, 9, -10, "O'"},
                   {Front, S, -5, -21, "S''"},
                   {Front, O, -8, 4, "O''"}});
}

const StepRoutine Steps[] = {
    GivenPlanesAndK,
    SketchAxisThroughK,
    SketchApexAndCentre,
    SketchBase,
    SketchCone,
    FirstAuxiliaryPlanePoints,
    FirstAuxiliaryPlaneFront,
    Point3Front,
    Point3Plan,
    SecondAuxiliaryPlanePoints,
    SecondAuxiliaryPlaneFront,
    Point5Front,
    Point5Plan,
    Line35,
    NewAxisX1,
    LineOfPlanesClean,
    Points3And5NewPlan,
    Point6NewPlan,
    SigmaNewPlan,
    PointANewPlan,
    OmegaNewPlan,
    PointKNewPlan,
    NewAxisX2,
    FirstChangeClean,
    PlanesEdgewise,
    ApexAndCentreEdgewise,
    RadiusEdgewise,
    RadiusSegmentPage,
    ApexAndCentreNewPlan,
    ApexAndCentreFront,
    ApexAndCentrePlan,
    ConeAxisClean,
    MajorAxesOfBase,
    BasePage,
    AuxiliaryAxisFront,
    AuxiliaryViewOfAxis,
    BaseRimAuxiliaryView,
    MinorAxisFront,
    BaseEllipseFront,
    BaseEllipsePlan,
    FinishedDrawing,
};

}  // namespace

void Illustration8_13() { RunStep(Steps); }
