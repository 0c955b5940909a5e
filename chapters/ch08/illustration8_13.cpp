// Illustration 8.13: the right circular cone whose axis passes through the
// point K, whose base lies in the plane Σ(m || n) and which the plane
// Ω(ABC) touches.  The cone stands in the dihedral angle of the two planes:
// its axis is the perpendicular from K to Σ, its apex S lies on Ω, its base
// centre O on Σ, and the base radius is the distance from O to the line of
// intersection 3-5 of the planes.
//
// Steps 0-4 give the data and a pictorial sketch; 5-14 find the line 3-5
// with two parallel auxiliary planes; 15-22 replace the horizontal plane
// (axis X1 parallel to 3''5''), 23-26 the frontal one (axis X2 perpendicular
// to the new 3'5'), where both planes are seen edgewise and S, O and R are
// read off; 27-30 carry S and O back; 31-39 draw the base as two ellipses,
// the minor axes taken from auxiliary views parallel to the cone axis, and
// step 40 the finished drawing.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>
#include <initializer_list>

BaseEllipsePoints FrontalBaseEllipse, HorizontalBaseEllipse;

namespace {

// Every point of the construction is a free design point, drawn through d.
const View d(DesignUnits);

// The brushes of the planes sigma and omega.
constexpr Brush PanelSigma = PaleLavenderBrush;
constexpr Brush PanelOmega = ButtonBrush;

// A label of a point of the construction, its offset in design units.
FreeLabel LabelOf(Pt p, double dx, double dy, const char* text) { return {p, dx, dy, text}; }
// The bar over the label of a point on a replaced plane: from a to b design
// units right of the point, at the label's top.
void ReplacedPlaneBar(Pt p, double a, double b, double dy) { d.LabelBar(p, a, b, dy); }

// ---------------------------------------------------------------- the data
// A point in both views: frontal (f) and horizontal (h) projection.
struct Two {
    Pt f, h;
};

double AxisY, SlopeMNPlan, SlopeMNFront, Slope12Front, Slope35Front, Slope35NewPlan, SlopeSigmaNewFront,
    SlopeOmegaNewFront, RadiusOfBase, LengthOfRadiusSegment, SlopeAxisFront, SlopeAxisPlan, MinorSemiAxisFront,
    MinorSemiAxisPlan;
Two K, M1, M2, N1, N2, A, B, C, P1, P2, P3, P4, P5, S, O;
Pt X1Start, X1End;
// The sketch.
Pt E, G, OSketch, TouchSketch, F, H, SSketch, KSketch, I, J, U1, U2, MSketchStart, MSketchEnd, NSketchStart, NSketchEnd,
    ASketch, BSketch, CSketch;
constexpr double SketchA = 78, SketchB = 38;
// The changes of plane: the feet of the projection lines on X1 and X2, and
// the points on the new planes (NewPlan replaces the horizontal plane,
// NewFront then the frontal one).
Pt Foot3OnX1, Foot5OnX1, Foot6OnX1, FootAOnX1, FootKOnX1, FootSOnX1, FootOOnX1, Foot6OnX2, FootAOnX2, FootKOnX2,
    FootSOnX2, FootOOnX2;
Pt P3NewPlan, P5NewPlan, P6NewPlan, ANewPlan, KNewPlan, P5NewFront, P6NewFront, ANewFront, KNewFront, OmegaEdgeEnd,
    SNewFront, ONewFront, FarRimNewFront, RadiusSegmentStart, SNewPlan, ONewPlan, X2Start, X2End;
// The base.
Pt MajorAxisFront1, MajorAxisFront2, MajorAxisPlan1, MajorAxisPlan2, AuxAxisStart, AuxAxisEnd, FootKOnAuxAxis,
    FootOOnAuxAxis, KAuxView, OAuxView, RimAuxView1, RimAuxView2, MinorAxisFront1, MinorAxisFront2;

Pt FootOnX(Pt p) { return {p.x, AxisY}; }

Two ViewsAt(double x, double height, double depth) { return {{x, AxisY - height}, {x, AxisY + depth}}; }

// The foot of p on X1 and on X2.
Pt FootX1(Pt p) { return Meet(X1Start, Slope35Front, p, -1 / Slope35Front); }
Pt FootX2(Pt p) { return Meet(P5NewPlan, -1 / Slope35NewPlan, p, Slope35NewPlan); }
// A distance laid off from a foot on X1 across it (greater x).
Pt OffX1(Pt foot, double d) { return PointAlong(foot, -1 / Slope35Front, d, LargerX); }

// ------------------------------------------------------- recurring parts
// The axis X at the drawing's height AxisY.
void BaseAxisX() { d.Line(ThinPen(Black), {0, AxisY}, {380, AxisY}); }
void KDots(std::initializer_list<Pt> pts) { d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), pts); }

// m'', m', n'', n' and the two triangles, in ThickPen(DarkBlue) on the given brush.
void GivenFigures(Brush brush) {
    d.Line(ThickPen(DarkBlue), M1.f, M2.f);
    d.Line(ThickPen(DarkBlue), M1.h, M2.h);
    d.Line(ThickPen(DarkBlue), N1.f, N2.f);
    d.Line(ThickPen(DarkBlue), N1.h, N2.h);
    d.Polygon(ThickPen(DarkBlue), brush, {A.h, B.h, C.h});
    d.Polygon(ThickPen(DarkBlue), brush, {A.f, B.f, C.f});
}
void TriangleDots() { d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A.h, A.f, B.h, B.f, C.h, C.f}); }

void LabelsOfPlaneAndK() {
    SelectTextColour(BlackText);
    d.Labels(19, Times, Italic,
             {LabelOf(M1.f, -12, 1, "m''"), LabelOf(M1.h, -12, 5, "m'"), LabelOf(N1.f, 30, -43, "n''"),
              LabelOf(N1.h, 30, 29, "n'"), LabelOf(A.f, -23, 3, "A''"), LabelOf(B.f, -5, -22, "B''"),
              LabelOf(C.f, -3, 3, "C''"), LabelOf(A.h, -5, 3, "A'"), LabelOf(B.h, 8, -8, "B'"),
              LabelOf(C.h, 8, -5, "C'"), LabelOf(K.f, -5, -22, "K''"), LabelOf(K.h, -7, 4, "K'")});
}
// The line of intersection 3-5 in both views with its points.
void Line35() {
    d.Line(ThickPen(Red), P5.h, P3.h);
    d.Line(ThickPen(Red), P5.f, P3.f);
    d.Dots(ThinPen(Red), ColorBrush(White), {P5.h, P5.f, P3.h, P3.f});
}
void Labels35() {
    d.Labels(16, Times, Regular,
             {LabelOf(P5.h, 8, -13, "5'"), LabelOf(P5.f, 4, -18, "5''"), LabelOf(P3.f, 12, -6, "3''"),
              LabelOf(P3.h, 9, -12, "3'")});
}

// The sketch's two panels, the edge EF and its lines.
void SketchPanels() {
    d.Polygon(ThinPen(White), PanelSigma, {E, G, H, F});
    d.Polygon(ThinPen(White), PanelOmega, {F, J, I, E});
}
void SketchLines() {
    d.Line(ThickPen(DarkBlue), MSketchStart, MSketchEnd);
    d.Line(ThickPen(DarkBlue), NSketchStart, NSketchEnd);
    d.Path(ThickPen(DarkBlue), {ASketch, BSketch, CSketch, ASketch});
}
void SketchLabel(Pt p, double dx, double dy, const char* text) {
    d.Labels(19, Times, Italic, {LabelOf(p, dx, dy, text)});
}

// The radius shown at the top right.
void RadiusSegment() {
    d.Line(ThickPen(Red), RadiusSegmentStart, RadiusSegmentStart + Pt{LengthOfRadiusSegment, 0});
    SelectTextColour(BlackText);
    d.Labels(19, Times, Italic, {LabelOf(RadiusSegmentStart, 35, 3, "R")});
}

// The ellipse of the base about its centre with the major semi-axis
// RadiusOfBase along majorAxisSlope and the given minor semi-axis, into
// `ellipse` and drawn in the pen in force; the contour generators from the
// apex to the points i and j.
void BaseEllipse(BaseEllipsePoints& ellipse, Pt centre, double minorSemiAxis, double majorAxisSlope, Pt apex, int i,
                 int j) {
    d.TiltedEllipseCorners(centre, RadiusOfBase, minorSemiAxis, majorAxisSlope, 100, ellipse.data());
    d.PointPath(ellipse);
    d.LineToCorner(apex, ellipse[i]);
    d.LineToCorner(apex, ellipse[j]);
}

// ------------------------------------------------------------- the steps
void GivenPlanesAndK() {
    // The steps that open a phase (0, 1 and 4) set the labels' colour:
    // black; the pages leave it black.
    SelectTextColour(BlackText);
    SetCaption("    8.13  Построить  конус");
    // The axis stands a little higher on small and on tall screens, where
    // the pages beside it take their lines in other bands.
    AxisY = DesignBands15(321, 325, 325, 325, 322).Value();
    K = ViewsAt(90, 140, 145);
    M1 = ViewsAt(40, 80, 20);
    M2 = ViewsAt(145, 140, 80);
    N1 = ViewsAt(70, 20, 90);
    A = ViewsAt(135, 115, 200);
    B = ViewsAt(220, 225, 10);
    C = ViewsAt(350, 0, 220);
    SlopeMNPlan = Slope(M1.h, M2.h);
    SlopeMNFront = Slope(M1.f, M2.f);
    const double x = 160;
    N2 = {PointAtX(N1.f, SlopeMNFront, x), PointAtX(N1.h, SlopeMNPlan, x)};
    BaseAxisX();
    KDots({K.h, K.f});
    GivenFigures(PanelOmega);
    TriangleDots();
    LabelsOfPlaneAndK();
    TextShiftY = 0;
    Text8_13Page1();
}

void SketchAxisThroughK() {
    SelectTextColour(BlackText);
    E = {536, 162};
    const double g = 198, angle20 = Radians(20);
    G = E + Pt{-g * std::cos(angle20), g * std::sin(angle20)};
    OSketch = E + Pt{46, 48};
    const Crossings tangents = EllipseTangentsFromPoint(OSketch.x, OSketch.y, SketchA, SketchB, E.x, E.y);
    TouchSketch = {tangents.a.x, tangents.a.y};
    F = PointAlong(E, Slope(E, TouchSketch), 258, LargerX);
    H = G + (F - E);
    SSketch = OSketch - Pt{0, 132};
    KSketch = OSketch - Pt{0, 72};
    I = PointAlong(E, Slope(TouchSketch, SSketch), Distance(TouchSketch, SSketch) + 36, SmallerX);
    J = I + (F - E);
    const Crossings tangentsFromS = EllipseTangentsFromPoint(OSketch.x, OSketch.y, SketchA, SketchB, SSketch.x,
                                                             SSketch.y);
    U1 = {tangentsFromS.a.x, tangentsFromS.a.y};
    U2 = {tangentsFromS.b.x, tangentsFromS.b.y};
    MSketchStart = G + Pt{78, 0};
    MSketchEnd = G + Pt{108, -30};
    NSketchStart = MSketchStart + Pt{24, -6};
    NSketchEnd = MSketchEnd + Pt{24, -6};
    ASketch = J + Pt{-60, 36};
    BSketch = J + Pt{-36, 24};
    CSketch = J + Pt{-12, 84};
    SketchPanels();
    d.Line(ThickPen(Red), E, F);
    SketchLines();
    KDots({KSketch});
    SelectTextColour(BlackText);
    SketchLabel(KSketch, -20, -10, "K");
    d.Labels(21, Symbol, Regular, {LabelOf(G, 70, 15, "S")});
    Text8_13Page2();
}

void SketchApexAndCentre() {
    d.Line(DashDotPen(Black), OSketch, SSketch);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OSketch, SSketch + Pt{0, 1}});
    SketchLabel(OSketch, -15, 0, "O");
    SketchLabel(SSketch, 10, -10, "S");
}

void SketchBase() {
    Select(ThickPen(DarkBlue));
    d.EllipseOutline(OSketch, SketchA, SketchB);
    d.Line(ThickPen(Red), OSketch, TouchSketch);
    d.Dots(ThinPen(Red), ColorBrush(White), {TouchSketch});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OSketch});
    SketchLabel(OSketch, 15, -20, "R");
}

void SketchCone() {
    SelectTextColour(BlackText);
    SketchPanels();
    const double slopeOU1 = Slope(OSketch, U1), slopeOU2 = Slope(OSketch, U2);
    Select(DottedPen(Blue));
    d.EllipseArc(OSketch, SketchA, SketchB, slopeOU1, slopeOU2, FirstToFirst);
    d.Path(DottedPen(Blue), {OSketch, TouchSketch, SSketch});
    d.Line(ThickPen(Red), E, F);
    d.Line(DashDotPen(Black), OSketch, SSketch);
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    d.EllipseArc(OSketch, SketchA, SketchB, slopeOU2, slopeOU1, FirstToFirst);
    d.Line(ThickPen(DarkBlue), SSketch, U1);
    d.Line(ThickPen(DarkBlue), SSketch, U2);
    SketchLines();
    d.Dots(ThinPen(Red), ColorBrush(White), {TouchSketch});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OSketch, SSketch + Pt{0, 1}});
    KDots({KSketch});
    SelectTextColour(BlackText);
    SketchLabel(OSketch, -15, 0, "O");
    SketchLabel(SSketch, 10, -10, "S");
    SketchLabel(KSketch, -20, -10, "K");
    SketchLabel(OSketch, 15, -20, "R");
}

void FirstAuxiliaryPlanePoints() {
    const double slopeABPlan = Slope(A.h, B.h), slopeBCPlan = Slope(B.h, C.h);
    P1.h = Meet(M1.h, SlopeMNPlan, B.h, slopeABPlan);
    P1.f = PointAtX(A.f, Slope(A.f, B.f), P1.h.x);
    P2.h = Meet(M1.h, SlopeMNPlan, B.h, slopeBCPlan);
    P2.f = PointAtX(B.f, Slope(B.f, C.f), P2.h.x);
    d.Line(ThickPen(Teal), M2.h, P2.h);
    d.Dots(ThinPen(Magenta), ColorBrush(Magenta), {P1.h, P2.h});
    d.Labels(16, Times, Regular, {LabelOf(P1.h, -18, -4, "1'"), LabelOf(P2.h, 9, -7, "2'")});
    Text8_13Page3();
}

void FirstAuxiliaryPlaneFront() {
    d.Line(ThinPen(DarkGreen), P1.h, P1.f);
    d.Line(ThinPen(DarkGreen), P2.h, P2.f);
    d.Line(ThickPen(Teal), P2.f, P1.f);
    d.Dots(ThinPen(Magenta), ColorBrush(Magenta), {P1.f, P2.f, P1.h, P2.h});
    d.Labels(16, Times, Regular, {LabelOf(P1.f, -10, -18, "1''"), LabelOf(P2.f, -20, -6, "2''")});
}

void Point3Front() {
    Slope12Front = Slope(P1.f, P2.f);
    P3.f = Meet(M1.f, SlopeMNFront, P1.f, Slope12Front);
    P3.h = PointAtX(M1.h, SlopeMNPlan, P3.f.x);
    d.Line(ThinPen(DarkBlue), M2.f, P3.f);
    d.Dots(ThinPen(Red), ColorBrush(White), {P3.f});
    d.Labels(16, Times, Regular, {LabelOf(P3.f, 12, -6, "3''")});
}

void Point3Plan() {
    d.Line(ThinPen(DarkGreen), P3.f, P3.h);
    d.Dots(ThinPen(Red), ColorBrush(White), {P3.h, P3.f});
    d.Labels(16, Times, Regular, {LabelOf(P3.h, 9, -12, "3'")});
}

void SecondAuxiliaryPlanePoints() {
    P4.h = Meet(N1.h, SlopeMNPlan, A.h, Slope(A.h, C.h));
    P4.f = PointAtX(A.f, Slope(A.f, C.f), P4.h.x);
    d.Line(ThickPen(Teal), N2.h, P4.h);
    d.Dots(ThinPen(Magenta), ColorBrush(Magenta), {P4.h});
    d.Labels(16, Times, Regular, {LabelOf(P4.h, -3, 5, "4'")});
}

void SecondAuxiliaryPlaneFront() {
    d.Line(ThinPen(DarkGreen), P4.h, P4.f);
    d.Dots(ThinPen(Magenta), ColorBrush(Magenta), {P4.f, P4.h});
    d.Labels(16, Times, Regular, {LabelOf(P4.f, -18, 0, "4''")});
}

void Point5Front() {
    P5.f = Meet(N1.f, SlopeMNFront, P4.f, Slope12Front);
    P5.h = PointAtX(N1.h, SlopeMNPlan, P5.f.x);
    d.Line(ThinPen(DarkBlue), P5.f, N2.f);
    d.Line(ThickPen(Teal), P5.f, P4.f);
    d.Dots(ThinPen(Magenta), ColorBrush(Magenta), {P4.f});
    d.Dots(ThinPen(Red), ColorBrush(White), {P5.f});
    d.Labels(16, Times, Regular, {LabelOf(P5.f, 4, -18, "5''")});
}

void Point5Plan() {
    d.Line(ThinPen(DarkGreen), P5.f, P5.h);
    d.Dots(ThinPen(Red), ColorBrush(White), {P5.h, P5.f});
    d.Labels(16, Times, Regular, {LabelOf(P5.h, 8, -13, "5'")});
}

void NewAxisX1() {
    Slope35Front = Slope(P3.f, P5.f);
    X1Start = {C.f.x + 20, AxisY};
    X1End = PointAlong(X1Start, Slope35Front, 280, SmallerX);
    d.Line(ThinPen(Black), X1Start, X1End);  // the new axis X1
}

// A clean picture of the given data with the line 3-5 (steps 15, 23).
void CleanPicture() {
    ClearScreen();
    Text8_13Page1();
    Text8_13Page4();
    BaseAxisX();
    d.Line(ThinPen(Black), X1Start, X1End);  // the new axis X1
}

void LineOfPlanesClean() {
    CleanPicture();
    KDots({K.h, K.f});
    GivenFigures(PanelOmega);
    TriangleDots();
    Line35();
    LabelsOfPlaneAndK();
    Labels35();
}

void Points3And5NewPlan() {
    Foot3OnX1 = FootX1(P3.f);
    Foot5OnX1 = FootX1(P5.f);
    P3NewPlan = OffX1(Foot3OnX1, P3.h.y - AxisY);
    P5NewPlan = OffX1(Foot5OnX1, P5.h.y - AxisY);
    WhiteToRightEdge(345, 0, 295);
    d.Line(ThinPen(DarkGreen), P3.f, Foot3OnX1);
    d.Line(ThinPen(DarkGreen), P5.f, Foot5OnX1);
    d.Line(ThinPen(DarkGreen), P3.f, FootOnX(P3.f));
    d.Line(ThinPen(DarkGreen), P5.f, FootOnX(P5.f));
    d.Line(ThinPen(Red), P3.h, FootOnX(P3.h));
    d.Line(ThinPen(Red), P5.h, FootOnX(P5.h));
    d.Line(ThinPen(Red), Foot3OnX1, P3NewPlan);
    d.Line(ThinPen(Red), Foot5OnX1, P5NewPlan);
    d.Line(ThickPen(Red), P3NewPlan, P5NewPlan);
    d.Dots(ThinPen(Red), ColorBrush(White), {P3.f, P5.f, P3.h, P5.h, P3NewPlan, P5NewPlan});
    ReplacedPlaneBar(P3NewPlan, -12, -2, 8);
    ReplacedPlaneBar(P5NewPlan, 10, 20, -13);
    d.Line(ThinPen(Black), X1Start, X1End);  // the new axis X1
    d.Labels(16, Times, Regular, {LabelOf(P3NewPlan, -12, 8, "3'"), LabelOf(P5NewPlan, 10, -13, "5'")});
}

void Point6NewPlan() {
    Foot6OnX1 = FootX1(N1.f);
    P6NewPlan = OffX1(Foot6OnX1, N1.h.y - AxisY);
    d.Line(ThinPen(DarkGreen), N1.f, Foot6OnX1);
    d.Line(ThinPen(DarkGreen), N1.f, FootOnX(N1.f));
    d.Line(ThinPen(Red), FootOnX(N1.h), N1.h);
    d.Line(ThinPen(Red), Foot6OnX1, P6NewPlan);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P6NewPlan, N1.h, N1.f});
    ReplacedPlaneBar(P6NewPlan, -5, 5, 8);
    d.Labels(16, Times, Regular,
             {LabelOf(N1.f, -10, -18, "6''"), LabelOf(N1.h, -10, 3, "6'"), LabelOf(P6NewPlan, -5, 8, "6'")});
}

// Σ and Ω on the first new plane.
void SigmaBar1() { d.Polygon(ThinPen(White), PanelSigma, {P3NewPlan, P5NewPlan, P6NewPlan}); }
void OmegaBar1() { d.Polygon(ThinPen(White), PanelOmega, {P3NewPlan, P5NewPlan, ANewPlan}); }

void SigmaNewPlan() {
    SigmaBar1();
    d.Line(ThickPen(Red), P3NewPlan, P5NewPlan);
    d.Line(ThickPen(DarkBlue), P6NewPlan, P5NewPlan);
    d.Line(ThickPen(DarkBlue), P6NewPlan, P3NewPlan);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P6NewPlan});
    d.Dots(ThinPen(Red), ColorBrush(White), {P3NewPlan, P5NewPlan});
}

void PointANewPlan() {
    FootAOnX1 = FootX1(A.f);
    ANewPlan = OffX1(FootAOnX1, A.h.y - AxisY);
    d.Line(ThinPen(DarkGreen), A.f, FootAOnX1);
    d.Line(ThinPen(DarkGreen), A.f, FootOnX(A.f));
    d.Line(ThinPen(Red), FootOnX(A.h), A.h);
    d.Line(ThinPen(Red), FootAOnX1, ANewPlan);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A.h, A.f, ANewPlan});
    ReplacedPlaneBar(ANewPlan, -5, 10, -20);
    SelectTextColour(BlackText);
    d.Labels(19, Times, Italic, {LabelOf(ANewPlan, -5, -20, "A'")});
}

void OmegaNewPlan() {
    OmegaBar1();
    d.Line(ThinPen(Red), FootAOnX1, ANewPlan);
    d.Line(ThickPen(Red), P3NewPlan, P5NewPlan);
    d.Line(ThickPen(DarkBlue), ANewPlan, P5NewPlan);
    d.Line(ThickPen(DarkBlue), ANewPlan, P3NewPlan);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {ANewPlan});
    d.Dots(ThinPen(Red), ColorBrush(White), {P3NewPlan, P5NewPlan});
}

void PointKNewPlan() {
    FootKOnX1 = FootX1(K.f);
    KNewPlan = OffX1(FootKOnX1, K.h.y - AxisY);
    d.Line(ThinPen(DarkGreen), K.f, FootKOnX1);
    d.Line(ThinPen(DarkGreen), K.f, FootOnX(K.f));
    d.Line(ThinPen(Red), FootOnX(K.h), K.h);
    d.Line(ThinPen(Red), FootKOnX1, KNewPlan);
    KDots({KNewPlan, K.h, K.f});
    ReplacedPlaneBar(KNewPlan, -15, 3, -19);
    SelectTextColour(BlackText);
    d.Labels(19, Times, Italic, {LabelOf(KNewPlan, -15, -19, "K'")});
}

void NewAxisX2() {
    Slope35NewPlan = Slope(P3NewPlan, P5NewPlan);
    X2Start = P5NewPlan + Pt{-50, 50 / Slope35NewPlan};
    X2End = P5NewPlan + Pt{50, -50 / Slope35NewPlan};
    d.Line(ThinPen(Black), X2Start, X2End);
    d.Dots(ThinPen(Red), ColorBrush(White), {P5NewPlan});
}

void FirstChangeClean() {
    CleanPicture();
    d.Line(ThinPen(Black), X2Start, X2End);
    ReplacedPlaneBar(KNewPlan, -15, 3, -19);
    ReplacedPlaneBar(ANewPlan, -5, 10, -20);
    ReplacedPlaneBar(P6NewPlan, -5, 5, 8);
    ReplacedPlaneBar(P3NewPlan, -12, -2, 8);
    ReplacedPlaneBar(P5NewPlan, 10, 20, -13);
    KDots({K.h, K.f, KNewPlan});
    SigmaBar1();
    OmegaBar1();
    GivenFigures(PanelOmega);
    d.Line(ThickPen(DarkBlue), ANewPlan, P5NewPlan);
    d.Line(ThickPen(DarkBlue), ANewPlan, P3NewPlan);
    d.Line(ThickPen(DarkBlue), P6NewPlan, P5NewPlan);
    d.Line(ThickPen(DarkBlue), P6NewPlan, P3NewPlan);
    d.Line(ThickPen(Red), P5.h, P3.h);
    d.Line(ThickPen(Red), P5.f, P3.f);
    d.Line(ThickPen(Red), P3NewPlan, P5NewPlan);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A.h, A.f, B.h, B.f, C.h, C.f, ANewPlan, P6NewPlan, N1.h, N1.f});
    d.Dots(ThinPen(Red), ColorBrush(White), {P5.h, P5.f, P3.h, P3.f, P3NewPlan, P5NewPlan});
    SelectTextColour(BlackText);
    d.Labels(19, Times, Italic,
             {LabelOf(M1.f, -12, 1, "m''"), LabelOf(M1.h, -12, 5, "m'"), LabelOf(N1.f, 45, -50, "n''"),
              LabelOf(N1.h, 20, -8, "n'"), LabelOf(A.f, -23, 3, "A''"), LabelOf(B.f, -5, -22, "B''"),
              LabelOf(C.f, -3, 3, "C''"), LabelOf(A.h, -5, 3, "A'"), LabelOf(B.h, 8, -8, "B'"),
              LabelOf(C.h, 8, -5, "C'"), LabelOf(K.f, -5, -24, "K''"), LabelOf(K.h, 2, 4, "K'"),
              LabelOf(KNewPlan, -15, -19, "K'"), LabelOf(ANewPlan, -5, -20, "A'")});
    Labels35();
    d.Labels(16, Times, Regular,
             {LabelOf(N1.f, -10, -18, "6''"), LabelOf(N1.h, -10, 3, "6'"), LabelOf(P6NewPlan, -5, 8, "6'"),
              LabelOf(P3NewPlan, -12, 8, "3'"), LabelOf(P5NewPlan, 10, -13, "5'")});
}

void PlanesEdgewise() {
    Foot6OnX2 = FootX2(P6NewPlan);
    FootAOnX2 = FootX2(ANewPlan);
    FootKOnX2 = FootX2(KNewPlan);
    P5NewFront = PointAlong(P5NewPlan, Slope35NewPlan, Distance(P5.f, Foot5OnX1), LargerX);
    P6NewFront = PointAlong(Foot6OnX2, Slope35NewPlan, Distance(N1.f, Foot6OnX1), LargerX);
    ANewFront = PointAlong(FootAOnX2, Slope35NewPlan, Distance(A.f, FootAOnX1), LargerX);
    KNewFront = PointAlong(FootKOnX2, Slope35NewPlan, Distance(K.f, FootKOnX1), LargerX);
    SlopeSigmaNewFront = Slope(P5NewFront, P6NewFront);
    SlopeOmegaNewFront = Slope(P5NewFront, ANewFront);
    OmegaEdgeEnd = PointAtX(P5NewFront, SlopeOmegaNewFront, ANewFront.x + 80);
    d.Line(EmeraldPen, P6NewPlan, Foot6OnX2);
    d.Line(EmeraldPen, ANewPlan, FootAOnX2);
    d.Line(EmeraldPen, KNewPlan, FootKOnX2);
    d.Line(EmeraldPen, P5NewPlan, Foot5OnX1);
    d.Line(EmeraldPen, P6NewPlan, Foot6OnX1);
    d.Line(EmeraldPen, ANewPlan, FootAOnX1);
    d.Line(EmeraldPen, KNewPlan, FootKOnX1);
    d.Line(ThinPen(Red), P5.f, Foot5OnX1);
    d.Line(ThinPen(Red), N1.f, Foot6OnX1);
    d.Line(ThinPen(Red), A.f, FootAOnX1);
    d.Line(ThinPen(Red), K.f, FootKOnX1);
    d.Line(ThinPen(Red), P5NewFront, P5NewPlan);
    d.Line(ThinPen(Red), P6NewFront, Foot6OnX2);
    d.Line(ThinPen(Red), ANewFront, FootAOnX2);
    d.Line(ThinPen(Red), KNewFront, FootKOnX2);
    d.Line(ThickPen(DarkBlue), P5NewFront, OmegaEdgeEnd);
    d.Line(ThickPen(DarkBlue), P5NewFront, P6NewFront);
    d.Dots(ThinPen(Red), ColorBrush(White), {P5NewFront, P5NewPlan, P5.h});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P6NewFront, ANewFront, P6NewPlan, ANewPlan, A.f, N1.f});
    KDots({KNewFront, KNewPlan, K.h, K.f});
    ReplacedPlaneBar(P5NewFront, -5, 5, -20);
    ReplacedPlaneBar(P6NewFront, -2, 8, -22);
    ReplacedPlaneBar(ANewFront, -10, 10, -22);
    ReplacedPlaneBar(KNewFront, 1, 18, 5);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {LabelOf(P5NewFront, -5, -20, "5''"), LabelOf(P6NewFront, -2, -22, "6''")});
    d.Labels(19, Times, Italic, {LabelOf(ANewFront, -10, -22, "A''"), LabelOf(KNewFront, -1, 5, "K''")});
}

void ApexAndCentreEdgewise() {
    SNewFront = Meet(P5NewFront, SlopeOmegaNewFront, KNewFront, -1 / SlopeSigmaNewFront);
    ONewFront = Meet(P5NewFront, SlopeSigmaNewFront, KNewFront, -1 / SlopeSigmaNewFront);
    d.Line(DashDotPen(Black), SNewFront, ONewFront);
    d.Dots(ThinPen(Red), ColorBrush(Red), {SNewFront, ONewFront});
    ReplacedPlaneBar(SNewFront, -5, 12, -22);
    ReplacedPlaneBar(ONewFront, 14, 32, -5);
    d.Labels(19, Times, Italic, {LabelOf(SNewFront, -5, -22, "S''"), LabelOf(ONewFront, 14, -5, "O''")});
}

void RadiusEdgewise() {
    FarRimNewFront = {2 * ONewFront.x - P5NewFront.x, 2 * ONewFront.y - P5NewFront.y};
    d.Path(ThickPen(Red), {P5NewFront, SNewFront, FarRimNewFront, P5NewFront});
    d.Dots(ThinPen(Red), ColorBrush(White), {P5NewFront});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {ANewFront});
    d.Labels(19, Times, Italic, {LabelOf(ONewFront, -13, -40, "R")});
}

void RadiusSegmentPage() {
    RadiusOfBase = Distance(P5NewFront, ONewFront);
    RadiusSegmentStart = {650, 30};
    LengthOfRadiusSegment = 1.1 * RadiusOfBase;
    RadiusSegment();
    Text8_13Page5();
}

void ApexAndCentreNewPlan() {
    SNewPlan = Meet(SNewFront, Slope35NewPlan, KNewPlan, -1 / Slope35NewPlan);
    ONewPlan = Meet(ONewFront, Slope35NewPlan, KNewPlan, -1 / Slope35NewPlan);
    d.Line(EmeraldPen, SNewFront, SNewPlan);
    d.Line(EmeraldPen, ONewFront, ONewPlan);
    d.Line(DashDotPen(Black), SNewPlan, ONewPlan);
    ReplacedPlaneBar(SNewPlan, -1, 13, 9);
    ReplacedPlaneBar(ONewPlan, -15, 0, 8);
    d.Dots(ThinPen(Red), ColorBrush(Red), {SNewPlan, ONewPlan, SNewFront, ONewFront});
    SelectTextColour(BlackText);
    d.Labels(19, Times, Italic, {LabelOf(SNewPlan, -2, 9, "S'"), LabelOf(ONewPlan, -16, 8, "O'")});
}

void ApexAndCentreFront() {
    FootSOnX2 = FootX2(SNewPlan);
    FootOOnX2 = FootX2(ONewPlan);
    FootSOnX1 = FootX1(SNewPlan);
    FootOOnX1 = FootX1(ONewPlan);
    S.f = PointAlong(FootSOnX1, -1 / Slope35Front, Distance(SNewFront, FootSOnX2), SmallerX);
    O.f = PointAlong(FootOOnX1, -1 / Slope35Front, Distance(ONewFront, FootOOnX2), SmallerX);
    d.Line(ThinPen(White), SNewFront, SNewPlan);
    d.Line(EmeraldPen, SNewPlan, FootSOnX2);
    d.Line(EmeraldPen, ONewPlan, FootOOnX2);
    d.Line(EmeraldPen, SNewPlan, FootSOnX1);
    d.Line(EmeraldPen, ONewPlan, O.f);
    d.Line(ThinPen(Red), SNewFront, FootSOnX2);
    d.Line(ThinPen(Red), ONewFront, FootOOnX2);
    d.Line(ThinPen(Red), S.f, FootSOnX1);
    d.Line(DashDotPen(Black), O.f, S.f);
    d.Dots(ThinPen(Red), ColorBrush(Red), {S.f, O.f, SNewPlan, ONewPlan});
    SelectTextColour(BlackText);
    d.Labels(19, Times, Italic, {LabelOf(S.f, -5, -21, "S''"), LabelOf(O.f, 2, 4, "O''")});
}

void ApexAndCentrePlan() {
    S.h = {S.f.x, AxisY + Distance(SNewPlan, FootSOnX1)};
    O.h = {O.f.x, AxisY + Distance(ONewPlan, FootOOnX1)};
    d.Line(ThinPen(White), O.f, ONewPlan);
    d.Line(EmeraldPen, S.f, S.h);
    d.Line(EmeraldPen, O.f, FootOnX(O.f));
    d.Line(EmeraldPen, O.f, FootOOnX1);
    d.Line(ThinPen(Red), O.h, FootOnX(O.h));
    d.Line(ThinPen(Red), ONewPlan, FootOOnX1);
    d.Line(DashDotPen(Black), S.h, O.h);
    d.Dots(ThinPen(Red), ColorBrush(Red), {S.h, O.h, S.f, O.f});
    SelectTextColour(BlackText);
    d.Labels(19, Times, Italic, {LabelOf(S.h, -5, 3, "S'"), LabelOf(O.h, 9, -10, "O'")});
}

void ConeAxisClean() {
    ClearScreen();
    Text8_13Page1();
    Text8_13Page6();
    BaseAxisX();
    KDots({K.h, K.f});
    GivenFigures(PanelOmega);
    d.Line(ThickPen(Red), RadiusSegmentStart, RadiusSegmentStart + Pt{LengthOfRadiusSegment, 0});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A.h, A.f, B.h, B.f, C.h, C.f, N1.h, N1.f});
    d.Line(DashDotPen(Black), S.h, O.h);
    d.Line(DashDotPen(Black), S.f, O.f);
    d.Dots(ThinPen(Red), ColorBrush(Red), {S.h, S.f, O.h, O.f});
    SelectTextColour(BlackText);
    d.Labels(
        19, Times, Italic,
        {LabelOf(M1.f, -12, 1, "m''"), LabelOf(M1.h, -12, 5, "m'"), LabelOf(N1.f, 45, -50, "n''"),
         LabelOf(N1.h, 25, -6, "n'"), LabelOf(A.f, -23, 3, "A''"), LabelOf(B.f, 7, -10, "B''"),
         LabelOf(C.f, -3, 3, "C''"), LabelOf(A.h, -5, 3, "A'"), LabelOf(B.h, 8, -8, "B'"), LabelOf(C.h, 8, -5, "C'"),
         LabelOf(K.f, -22, 2, "K''"), LabelOf(K.h, 2, 4, "K'"), LabelOf(S.h, -5, 3, "S'"), LabelOf(O.h, 9, -10, "O'"),
         LabelOf(S.f, -5, -21, "S''"), LabelOf(O.f, 2, 4, "O''"), LabelOf(RadiusSegmentStart, 35, 3, "R")});
}

void MajorAxesOfBase() {
    SlopeAxisFront = Slope(S.f, O.f);
    SlopeAxisPlan = Slope(S.h, O.h);
    MajorAxisFront1 = PointAlong(O.f, -1 / SlopeAxisFront, RadiusOfBase, SmallerX);
    MajorAxisFront2 = PointAlong(O.f, -1 / SlopeAxisFront, RadiusOfBase, LargerX);
    MajorAxisPlan1 = PointAlong(O.h, -1 / SlopeAxisPlan, RadiusOfBase, SmallerX);
    MajorAxisPlan2 = PointAlong(O.h, -1 / SlopeAxisPlan, RadiusOfBase, LargerX);
    d.Line(ThickPen(Red), MajorAxisFront1, MajorAxisFront2);
    d.Line(ThickPen(Red), MajorAxisPlan1, MajorAxisPlan2);
}

void BasePage() {
    WhiteToBottomRight(390, 0);
    WhiteToRightEdge(350, 0, AxisY - 10);
    RadiusSegment();
    // The problem statement moves up by whole device pixels, as the pages
    // take their shift.
    ShiftTextPages(-StatementRise);
    Text8_13Page1();
    Text8_13Page7();
}

void AuxiliaryAxisFront() {
    AuxAxisStart = PointAlong(MajorAxisFront2, SlopeAxisFront, 100, SmallerX);
    AuxAxisEnd = PointAlong(MajorAxisFront2, SlopeAxisFront, 100, LargerX);
    d.Line(ThinPen(Black), AuxAxisStart, AuxAxisEnd);
}

void AuxiliaryViewOfAxis() {
    FootKOnAuxAxis = Meet(MajorAxisFront2, SlopeAxisFront, K.f, -1 / SlopeAxisFront);
    FootOOnAuxAxis = Meet(MajorAxisFront2, SlopeAxisFront, O.f, -1 / SlopeAxisFront);
    KAuxView = PointAlong(FootKOnAuxAxis, -1 / SlopeAxisFront, K.h.y - AxisY, LargerX);
    OAuxView = PointAlong(FootOOnAuxAxis, -1 / SlopeAxisFront, O.h.y - AxisY, LargerX);
    d.Line(ThinPen(Red), K.h, FootOnX(K.h));
    d.Line(ThinPen(Red), O.h, FootOnX(O.h));
    d.Line(ThinPen(Red), KAuxView, FootKOnAuxAxis);
    d.Line(ThinPen(Red), OAuxView, FootOOnAuxAxis);
    d.Line(EmeraldPen, K.f, FootOnX(K.f));
    d.Line(EmeraldPen, O.f, FootOnX(O.f));
    d.Line(EmeraldPen, K.f, FootKOnAuxAxis);
    d.Line(DashDotPen(Black), KAuxView, OAuxView);
    KDots({K.h, K.f, KAuxView});
    d.Dots(ThinPen(Red), ColorBrush(Red), {O.h, O.f, OAuxView});
}

void BaseRimAuxiliaryView() {
    const double slopeAxisAuxView = Slope(KAuxView, OAuxView);
    RimAuxView1 = PointAlong(OAuxView, -1 / slopeAxisAuxView, RadiusOfBase, SmallerX);
    RimAuxView2 = PointAlong(OAuxView, -1 / slopeAxisAuxView, RadiusOfBase, LargerX);
    d.Line(ThickPen(Red), RimAuxView1, RimAuxView2);
}

void MinorAxisFront() {
    MinorAxisFront1 = Meet(RimAuxView1, -1 / SlopeAxisFront, O.f, SlopeAxisFront);
    MinorAxisFront2 = Meet(RimAuxView2, -1 / SlopeAxisFront, O.f, SlopeAxisFront);
    MinorSemiAxisFront = Distance(MinorAxisFront2, O.f);
    d.Line(EmeraldPen, MinorAxisFront1, RimAuxView1);
    d.Line(EmeraldPen, MinorAxisFront2, RimAuxView2);
    d.Line(ThickPen(Red), MinorAxisFront1, MinorAxisFront2);
}

// The frontal and the horizontal ellipse of the base with their contour
// generators, in the pen in force.
void FrontalBase() { BaseEllipse(FrontalBaseEllipse, O.f, MinorSemiAxisFront, -1 / SlopeAxisFront, S.f, 185, 115); }
void HorizontalBase() { BaseEllipse(HorizontalBaseEllipse, O.h, MinorSemiAxisPlan, -1 / SlopeAxisPlan, S.h, 10, 90); }

// The minor axis of the horizontal ellipse, from an auxiliary view on a
// plane parallel to S'O' through MajorAxisPlan2 (not drawn): its ends MinorAxisPlan1, 2.
Pt MinorAxisPlan1, MinorAxisPlan2;
void HorizontalMinorAxis() {
    const Pt footKPlan = Meet(MajorAxisPlan2, SlopeAxisPlan, K.h, -1 / SlopeAxisPlan);
    const Pt footOPlan = Meet(MajorAxisPlan2, SlopeAxisPlan, O.h, -1 / SlopeAxisPlan);
    const Pt kPlanAuxView = PointAlong(footKPlan, -1 / SlopeAxisPlan, AxisY - K.f.y, LargerX);
    const Pt oPlanAuxView = PointAlong(footOPlan, -1 / SlopeAxisPlan, AxisY - O.f.y, LargerX);
    const double slopeAxisPlanAuxView = Slope(kPlanAuxView, oPlanAuxView);
    const Pt rimPlanAuxView1 = PointAlong(oPlanAuxView, -1 / slopeAxisPlanAuxView, RadiusOfBase, SmallerX);
    const Pt rimPlanAuxView2 = PointAlong(oPlanAuxView, -1 / slopeAxisPlanAuxView, RadiusOfBase, LargerX);
    MinorAxisPlan1 = Meet(rimPlanAuxView1, -1 / SlopeAxisPlan, O.h, SlopeAxisPlan);
    MinorAxisPlan2 = Meet(rimPlanAuxView2, -1 / SlopeAxisPlan, O.h, SlopeAxisPlan);
    MinorSemiAxisPlan = Distance(MinorAxisPlan1, O.h);
}

void BaseEllipseFront() {
    Select(ThickPen(Red));
    FrontalBase();
}

void BaseEllipsePlan() {
    HorizontalMinorAxis();
    Select(ThickPen(Red));
    HorizontalBase();
    d.Line(MinorAxisPlan1, MinorAxisPlan2);
}

void FinishedDrawing() {
    ClearScreen();
    Text8_13Page1();
    Text8_13Page7();
    BaseAxisX();
    KDots({K.h, K.f});
    GivenFigures(ColorBrush(White));
    Select(ThickPen(DarkBlue));
    HorizontalBase();
    FrontalBase();
    d.Line(DashDotPen(Black), S.f, O.f);
    d.Line(DashDotPen(Black), S.h, O.h);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A.h, A.f, B.h, B.f, C.h, C.f, S.f, S.h, O.f, O.h});
    SelectTextColour(BlackText);
    d.Labels(
        19, Times, Italic,
        {LabelOf(M1.f, -12, 1, "m''"), LabelOf(M1.h, -12, 5, "m'"), LabelOf(N1.f, 36, -45, "n''"),
         LabelOf(N1.h, 65, 18, "n'"), LabelOf(A.f, 12, -13, "A''"), LabelOf(B.f, -5, -22, "B''"),
         LabelOf(C.f, -3, 3, "C''"), LabelOf(A.h, -5, 3, "A'"), LabelOf(B.h, 8, -8, "B'"), LabelOf(C.h, 8, -5, "C'"),
         LabelOf(K.f, -5, -23, "K''"), LabelOf(K.h, -7, 5, "K'"), LabelOf(S.h, -5, 3, "S'"), LabelOf(O.h, 9, -10, "O'"),
         LabelOf(S.f, -5, -21, "S''"), LabelOf(O.f, -8, 4, "O''")});
}

// clang-format off
const StepRoutine Steps[] = {
    GivenPlanesAndK,  SketchAxisThroughK,  SketchApexAndCentre,  SketchBase,  SketchCone,  FirstAuxiliaryPlanePoints,  FirstAuxiliaryPlaneFront,  Point3Front,  Point3Plan,  SecondAuxiliaryPlanePoints,  SecondAuxiliaryPlaneFront,
    Point5Front, Point5Plan, Line35, NewAxisX1, LineOfPlanesClean, Points3And5NewPlan, Point6NewPlan, SigmaNewPlan, PointANewPlan, OmegaNewPlan, PointKNewPlan,
    NewAxisX2, FirstChangeClean, PlanesEdgewise, ApexAndCentreEdgewise, RadiusEdgewise, RadiusSegmentPage, ApexAndCentreNewPlan, ApexAndCentreFront, ApexAndCentrePlan, ConeAxisClean, MajorAxesOfBase,
    BasePage, AuxiliaryAxisFront, AuxiliaryViewOfAxis, BaseRimAuxiliaryView, MinorAxisFront, BaseEllipseFront, BaseEllipsePlan, FinishedDrawing,
};
// clang-format on

}  // namespace

void Illustration8_13() { RunStep(Steps); }
