// 14.105: the frontal projection of a hollow surface of revolution with
// cut-outs, from its given profile projection, using the horizontal one: a
// cone with a vertical axis whose top joins a sphere smoothly.  Stage 1
// finds the cut-outs of the spherical part (circular arcs and lines),
// stage 2 the circular and the square cut-out of the conical part point by
// point through the cone's parallels, stage 3 the cut-outs of the lower
// part (a parabola and circular arcs).  StageOneFigure and FinalFigure
// clear the screen and draw the figure reached so far.  Design units;
// the figure's values and its curves are built once from the givens as
// design points.
// The profile view stands at the right (axis x 385), the frontal
// view at the top left (axis x 120), the plan below it (centre (120, 437)).
#include "chapters/ch14/ch14_97.h"
#include "kit/curves.h"
#include "kit/solvers.h"
#include "kit/fixed_on_screen.h"

#include <array>
#include <cmath>

namespace {

// The pens' roles beside the chapter's (ErasePen, LinkPen, CentreLine): the
// surface's outlines and cut-outs, the parallels that carry points, the
// marks of found points, the base and mitre lines, and the white pen that
// erases links.
constexpr Pen OutlinePen = ThickPen(DarkBlue), ParallelPen = ThickPen(Teal), FoundPointPen = ThinPen(Red),
              DraftLinePen = ThinPen(Black), LinkErasePen = ThinPen(White);

// The views' axes and centres, in design units: the profile's axis x, the
// frontal view's and the plan's axis x, the sphere's centre O at y 56.8 in
// the profile and frontal views, the cut-out circle's centre K at y 97.6 in
// the profile, the plan's centre at y 437.
constexpr double ProfileAxisX = 385, AxisX = 120, CentreY = 56.8, CutOutCentreY = 97.6, PlanCentreY = 437;
// The base circle's radius: the frontal contour reaches x 0 at the base.
constexpr double BaseRadius = AxisX;
// The levels of the profile: the top plane that cuts the sphere, the floor
// of the slot below it, the top of the lower cut-outs (the parabola's
// vertex) and the base.
constexpr double TopPlaneY = 16, SlotFloorY = 43.122, LowerTopY = 157.6, BaseY = 292;
// The arc of the frontal view's top from O'' to the top plane, a unit
// longer than that distance.
constexpr double TopArcRadius = (CentreY - TopPlaneY) + 1;
// The profile base's corners, the feet of the parabola on the base, half
// the base of the parabola.
constexpr double ParabolaHalfBase = 103.2;
constexpr double BaseLeftX = ProfileAxisX - BaseRadius, BaseRightX = ProfileAxisX + BaseRadius;

// The sphere's centre O and the cut-out circle's centre K, points in space
// (x, depth as the plan shows it, height as the front and the profile show
// it); the profile lays off depths from its axis as the plan does from its
// centre.  Every other point is a free design point of the drawing.
enum : int { O, K, PointCount };
PointTable<PointCount> P{{AxisX, PlanCentreY, CentreY}, {AxisX, PlanCentreY, CutOutCentreY}};
const View drawing(DesignUnits, P, Projection::Plan);
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);
constexpr double ProfileAcross = ProfileAxisX - PlanCentreY;
Pt InProfile(int i) { return ProjectionOf(P[i], Projection::Profile) + Pt{ProfileAcross, 0}; }

// Erasing a part of a 2-pixel line or arc that was drawn whole: the part's
// own raster need not hit every pixel of the whole, so the whole is drawn
// again in ErasePen, clipped to the device box of the design corners
// (x1, y1) and (x2, y2), the rows and columns of both corners included (the
// far corner a pixel further across and down).
template <class Whole>
void EraseWithin(double x1, double y1, double x2, double y2, Whole whole) {
    ClipToPolygonMovedOnScreen(drawing,
                               {{{x1, y1}, {0, 0}}, {{x2, y1}, {1, 0}}, {{x2, y2}, {1, 1}}, {{x1, y2}, {0, 1}}});
    whole(ErasePen);
    RemoveClip();
}

// R the sphere's radius, s the half-diagonal of the square cut-out, h the
// depth of the parabola; the sphere's centre O and the cut-out circle's
// centre K in their views.
constexpr double R = 48, S = 47, H = BaseY - LowerTopY;
// The heights of the square's top and bottom corners (K's height -+ S),
// of the two parallels between them (-+ S / 2), and of the three bands
// that divide the lower part's height in four; the sphere's top.
constexpr double HalfS = S / 2;
constexpr double SquareTopY = CutOutCentreY - S, SquareBottomY = CutOutCentreY + S;
constexpr double UpperParallelY = CutOutCentreY - HalfS, LowerParallelY = CutOutCentreY + HalfS;
constexpr double BandStep = H / 4;
constexpr double FirstBandY = LowerTopY + BandStep, SecondBandY = LowerTopY + 2 * BandStep,
                 ThirdBandY = LowerTopY + 3 * BandStep;
constexpr double SphereTopY = CentreY - R;
// The link from the profile's base corner drops this far below the base to
// the front; the 45-degree line that carries depths from the profile to
// the plan starts at the front's right base corner and runs this far.
constexpr double LinkDrop = 25, MitreRun = 275;
// The figure draws the first two bands' circles in the plan a unit outside
// the cone's parallels at their heights.
constexpr double BandCircleWidening = 1;
// The front's base corners: the contour meets the base at x 0 and across
// the axis.
constexpr Pt FrontBaseLeft = {0, BaseY}, FrontBaseRight = {2 * AxisX, BaseY};

// The values every step draws from, computed once from the givens: the
// tangent from the base's corner (265, 292) touches the sphere at the
// profile's left junction, the right one its mirror image about the axis;
// the top plane (y 16) cuts the sphere's profile in a chord; the parabola
// through (281.8, 292) with its vertex at depth H above it; the frontal
// contour generator from the junction to the base corner; the joining
// circle of the plan (the junction's circle) meets the slot's edge at 2'.
struct Figure {
    Pt leftJunction, rightJunction;  // the profile's junction points
    double halfChord;                // half the top plane's chord
    double k;                        // the parabola's coefficient
    double contourSlope;             // slope of the frontal left contour generator
    double joiningRadius;            // the junction's circle in the plan
    double x2;                       // 2' on the joining circle
};
Figure SolveFigure() {
    Figure f;
    const Crossings contact = EllipseTangentsFromPoint({ProfileAxisX, CentreY}, R, R, {BaseLeftX, BaseY});
    f.leftJunction = {contact.b.x, contact.b.y};
    f.rightJunction = {2 * ProfileAxisX - contact.b.x, contact.b.y};
    f.halfChord = ProfileAxisX - LineMeetsCircle({ProfileAxisX, CentreY}, R, {0, TopPlaneY}, 0).a.x;
    f.k = H / ((ProfileAxisX - ParabolaHalfBase - ProfileAxisX) * (ProfileAxisX - ParabolaHalfBase - ProfileAxisX));
    f.contourSlope = (BaseY - f.leftJunction.y) / (0 - (f.leftJunction.x - BaseLeftX));
    f.joiningRadius = ProfileAxisX - f.leftJunction.x;
    f.x2 = LineMeetsCircle({AxisX, PlanCentreY}, f.joiningRadius, {0, PlanCentreY + f.halfChord}, 0).a.x;
    return f;
}
const Figure F = SolveFigure();

double LeftContourX(double y) { return (y - BaseY) / F.contourSlope; }
// The x across the front's axis from x, and the right contour's x.
double AcrossAxis(double x) { return 2 * AxisX - x; }
double RightContourX(double y) { return AcrossAxis(LeftContourX(y)); }
double Radius(double y) { return AxisX - LeftContourX(y); }

// The curves' points: the profile curve P in two branches (200
// points each), the cut-outs C1 (49 points in the frontal view and on
// either side of the plan's centre line, above and below it), C2 (two
// halves of 41 points, each in the same three runs) and C3 (47 on either
// side of the plan's centre line).
// P's samples lie PStep apart in height; C1 and each half of C2 run in
// C1Steps and C2Steps equal steps of height from end to end; C3 runs in
// C3Steps from the lower part's top towards the second band, then takes
// the third band's and the base's points.
constexpr std::size_t PSamples = 200;
constexpr std::size_t C1Steps = 48;
constexpr std::size_t C2Steps = 40;
constexpr std::size_t C3Steps = 45;
constexpr double PStep = H / PSamples;
using C2Half = std::array<Pt, C2Steps + 1>;
struct CutOutCurves {
    std::array<Pt, PSamples> pLeft, pRight;
    std::array<Pt, C1Steps + 1> c1Front, c1PlanAbove, c1PlanBelow;
    C2Half c2Front[2], c2PlanAbove[2], c2PlanBelow[2];
    std::array<Pt, C3Steps + 2> c3PlanAbove, c3PlanBelow;
};

// One entry of a curve: the design point (x, y).  (A template
// over the curves' array types had identical bodies that the compiler
// folded into one, then warned that a 200-point store reached into the
// 47-point arrays; each store is of one point.)
void StoreCurvePoint(Pt& entry, double x, double y) { entry = {x, y}; }

void BuildP(CutOutCurves& c) {
    StoreCurvePoint(c.pLeft[0], ProfileAxisX, LowerTopY);
    StoreCurvePoint(c.pRight[0], ProfileAxisX, LowerTopY);
    double d = 0;
    for (std::size_t j = 1; j < c.pLeft.size(); ++j) {
        d += PStep;
        StoreCurvePoint(c.pLeft[j], ProfileAxisX - std::sqrt(d / F.k), LowerTopY + d);
        StoreCurvePoint(c.pRight[j], ProfileAxisX + std::sqrt(d / F.k), LowerTopY + d);
    }
}

void BuildC1(CutOutCurves& c) {
    StoreCurvePoint(c.c1Front[0], LeftContourX(SquareTopY), SquareTopY);
    StoreCurvePoint(c.c1PlanAbove[0], LeftContourX(SquareTopY), PlanCentreY);
    StoreCurvePoint(c.c1PlanBelow[0], LeftContourX(SquareTopY), PlanCentreY);
    double y = SquareTopY;
    // Every point but the two ends, which lie on the contour.
    for (std::size_t j = 1; j + 1 < c.c1Front.size(); ++j) {
        y += (SquareBottomY - SquareTopY) / C1Steps;
        const double depth = ClampedRoot(S * S - (y - CutOutCentreY) * (y - CutOutCentreY));
        const double x = AxisX - ClampedRoot(Radius(y) * Radius(y) - depth * depth);
        StoreCurvePoint(c.c1Front[j], x, y);
        StoreCurvePoint(c.c1PlanAbove[j], x, PlanCentreY - depth);
        StoreCurvePoint(c.c1PlanBelow[j], x, PlanCentreY + depth);
    }
    StoreCurvePoint(c.c1Front[C1Steps], LeftContourX(SquareBottomY), SquareBottomY);
    StoreCurvePoint(c.c1PlanAbove[C1Steps], LeftContourX(SquareBottomY), PlanCentreY);
    StoreCurvePoint(c.c1PlanBelow[C1Steps], LeftContourX(SquareBottomY), PlanCentreY);
}

void BuildC2(CutOutCurves& c) {
    const double coneRightXAtK = AxisX + ClampedRoot(Radius(CutOutCentreY) * Radius(CutOutCentreY) - S * S);
    for (int half = 0; half < 2; ++half) {
        C2Half& f = c.c2Front[half];
        C2Half& u = c.c2PlanAbove[half];
        C2Half& l = c.c2PlanBelow[half];
        const double y0 = half == 0 ? SquareTopY : CutOutCentreY;
        const double x0 = half == 0 ? RightContourX(SquareTopY) : coneRightXAtK, d0 = half == 0 ? 0 : S;
        StoreCurvePoint(f[0], x0, y0);
        StoreCurvePoint(u[0], x0, PlanCentreY - d0);
        StoreCurvePoint(l[0], x0, PlanCentreY + d0);
        double y = y0;
        for (std::size_t j = 1; j + 1 < f.size(); ++j) {
            y += S / C2Steps;
            const double depth = half == 0 ? y - SquareTopY : S - (y - CutOutCentreY);
            const double x = AxisX + ClampedRoot(Radius(y) * Radius(y) - depth * depth);
            StoreCurvePoint(f[j], x, y);
            StoreCurvePoint(u[j], x, PlanCentreY - depth);
            StoreCurvePoint(l[j], x, PlanCentreY + depth);
        }
        const double x1 = half == 0 ? coneRightXAtK : RightContourX(SquareBottomY),
                     y1 = half == 0 ? CutOutCentreY : SquareBottomY, d1 = half == 0 ? S : 0;
        StoreCurvePoint(f[C2Steps], x1, y1);
        StoreCurvePoint(u[C2Steps], x1, PlanCentreY - d1);
        StoreCurvePoint(l[C2Steps], x1, PlanCentreY + d1);
    }
}

// The cutting plane of the lower part: its frontal x at the height y.
double CutX(double y) { return LeftContourX(LowerTopY) + (y - LowerTopY) / -F.contourSlope; }
double CutDepth(double y) { return ClampedRoot(Radius(y) * Radius(y) - (AxisX - CutX(y)) * (AxisX - CutX(y))); }

void BuildC3(CutOutCurves& c) {
    StoreCurvePoint(c.c3PlanAbove[0], LeftContourX(LowerTopY), PlanCentreY);
    StoreCurvePoint(c.c3PlanBelow[0], LeftContourX(LowerTopY), PlanCentreY);
    double y = LowerTopY;
    for (std::size_t j = 1; j < C3Steps; ++j) {
        y += (SecondBandY - LowerTopY) / C3Steps;
        StoreCurvePoint(c.c3PlanAbove[j], CutX(y), PlanCentreY - CutDepth(y));
        StoreCurvePoint(c.c3PlanBelow[j], CutX(y), PlanCentreY + CutDepth(y));
    }
    for (const auto& [j, level] : {std::pair{C3Steps, ThirdBandY}, std::pair{C3Steps + 1, BaseY}}) {
        StoreCurvePoint(c.c3PlanAbove[j], CutX(level), PlanCentreY - CutDepth(level));
        StoreCurvePoint(c.c3PlanBelow[j], CutX(level), PlanCentreY + CutDepth(level));
    }
}

CutOutCurves BuildCurves() {
    CutOutCurves c;
    BuildP(c);
    BuildC1(c);
    BuildC2(c);
    BuildC3(c);
    return c;
}
const CutOutCurves Curves = BuildCurves();

// The profile view, curve P first; with the dotted chord and the centre
// lines in GivenProfile only.
void DrawProfile(bool withP) {
    Select(OutlinePen);
    if (withP) {
        drawing.Path(Curves.pLeft);
        drawing.Path(Curves.pRight);
    }
    drawing.Arc(OutlinePen, InProfile(O), R, R, F.rightJunction, F.leftJunction);
    drawing.Arc(OutlinePen, InProfile(K), R, R, Pt{ProfileAxisX, CutOutCentreY - R},
                Pt{ProfileAxisX, CutOutCentreY - R});
    drawing.Path(OutlinePen, {F.leftJunction, Pt{BaseLeftX, BaseY}, Pt{ProfileAxisX - ParabolaHalfBase, BaseY}});
    drawing.Path(OutlinePen, {F.rightJunction, Pt{BaseRightX, BaseY}, Pt{ProfileAxisX + ParabolaHalfBase, BaseY}});
    drawing.Path(OutlinePen,
                 {Pt{ProfileAxisX, SquareTopY}, Pt{ProfileAxisX - S, CutOutCentreY}, Pt{ProfileAxisX, SquareBottomY},
                  Pt{ProfileAxisX + S, CutOutCentreY}, Pt{ProfileAxisX, SquareTopY}});
    drawing.Path(OutlinePen, {Pt{ProfileAxisX - F.halfChord, TopPlaneY}, Pt{ProfileAxisX - F.halfChord, SlotFloorY},
                              F.leftJunction});
    drawing.Path(OutlinePen, {Pt{ProfileAxisX + F.halfChord, TopPlaneY}, Pt{ProfileAxisX + F.halfChord, SlotFloorY},
                              F.rightJunction});
    for (double y : {FirstBandY, SecondBandY, ThirdBandY}) {
        const double half = std::sqrt((y - LowerTopY) / F.k);
        drawing.Line(OutlinePen, Pt{ProfileAxisX - half, y}, Pt{ProfileAxisX + half, y});
    }
}

void ProfileCentreLines() {
    drawing.Line(CentreLine, Pt{ProfileAxisX, 3.8}, Pt{ProfileAxisX, 307});
    drawing.Line(CentreLine, Pt{F.leftJunction.x - 10, CentreY}, Pt{F.rightJunction.x + 10, CentreY});
    drawing.Line(CentreLine, Pt{F.leftJunction.x - 20, CutOutCentreY}, Pt{F.rightJunction.x + 20, CutOutCentreY});
}

// The junctions in the front, which stands ProfileRightOfFront left of
// the profile.
constexpr double ProfileRightOfFront = ProfileAxisX - AxisX;
Pt FrontLeftJunction() { return {F.leftJunction.x - ProfileRightOfFront, F.leftJunction.y}; }
Pt FrontRightJunction() { return {F.rightJunction.x - ProfileRightOfFront, F.rightJunction.y}; }
double JoiningRadius() { return F.joiningRadius; }

// A whole circle of the plan about O: the base circle and the cone's
// parallels.
void PlanCircle(Pen pen, double r) {
    drawing.Arc(pen, plan.Stored(O), r, r, Pt{P[O].x, P[O].y - r}, Pt{P[O].x, P[O].y - r});
}
// The whole outline chain of the frontal view and the whole base circle of
// the plan, in the pen in force: what the erases below draw again in white.
void OutlineChain(Pen pen) {
    drawing.Path(pen, {FrontRightJunction(), FrontBaseRight, FrontBaseLeft, FrontLeftJunction()});
}
void BaseCircleArc(Pen pen) { PlanCircle(pen, BaseRadius); }

void GivenProfile() {
    SetCaption("    14.105  Поверхность  вращения  с  вырезами");
    // The labels of PointOneOfTopCutOut and SlotArcInFront are black even while the text is hidden
    // (the pages, which leave black, then print nothing).
    SelectTextColour(BlackText);
    DrawProfile(true);
    drawing.Line(DottedPen(Blue), Pt{ProfileAxisX - F.halfChord, TopPlaneY}, Pt{ProfileAxisX + F.halfChord, TopPlaneY});
    ProfileCentreLines();
    Text14_105Page1();
}

void OutlineInFrontAndPlan() {
    drawing.Line(DraftLinePen, FrontBaseRight, FrontBaseRight + Pt{MitreRun, MitreRun});
    drawing.Line(DraftLinePen, Pt{BaseLeftX, BaseY}, Pt{10, BaseY});
    drawing.Path(LinkPen, {Pt{BaseLeftX, BaseY}, Pt{BaseLeftX, BaseY + LinkDrop}, Pt{AxisX, BaseY + LinkDrop}});
    drawing.Path(LinkPen, {Pt{BaseRightX, BaseY}, Pt{BaseRightX, PlanCentreY + BaseRadius},
                           Pt{AxisX, PlanCentreY + BaseRadius}});
    PlanCircle(OutlinePen, BaseRadius);
    drawing.Arc(OutlinePen, front.Stored(O), R, R, FrontRightJunction(), FrontLeftJunction());
    OutlineChain(OutlinePen);
    drawing.Line(CentreLine, Pt{AxisX, 3.8}, Pt{AxisX, 572});
    drawing.Line(CentreLine, Pt{255, PlanCentreY}, Pt{-15, PlanCentreY});
    drawing.Line(CentreLine, Pt{181.010, CentreY}, Pt{58.990, CentreY});
    drawing.Dots(ThinPen(Red), ColorBrush(White), {Pt{0, BaseY}, FrontLeftJunction()}, 3);
    Text14_105Page2();
}

void PointOneOfTopCutOut() {
    Select(LinkErasePen);
    drawing.Dots(LinkErasePen, NoBrush, {Pt{0, BaseY}, FrontLeftJunction()}, 3);
    drawing.Path(LinkErasePen, {Pt{BaseLeftX, BaseY}, Pt{BaseLeftX, BaseY + LinkDrop}, Pt{AxisX, BaseY + LinkDrop}});
    drawing.Path(LinkErasePen, {Pt{BaseRightX, BaseY}, Pt{BaseRightX, PlanCentreY + BaseRadius},
                                Pt{AxisX, PlanCentreY + BaseRadius}});
    const double halfChord = F.halfChord;
    drawing.Path(LinkPen, {Pt{ProfileAxisX - halfChord, TopPlaneY}, Pt{AxisX + halfChord, TopPlaneY},
                           Pt{AxisX + halfChord, PlanCentreY}});
    drawing.Path(LinkPen, {Pt{ProfileAxisX + halfChord, SlotFloorY},
                           Pt{ProfileAxisX + halfChord, PlanCentreY + halfChord}, Pt{AxisX, PlanCentreY + halfChord}});
    drawing.Line(OutlinePen, Pt{AxisX + halfChord, TopPlaneY}, Pt{AxisX, TopPlaneY});
    drawing.Arc(OutlinePen, front.Stored(O), R, R, FrontRightJunction(), FrontLeftJunction());
    OutlineChain(OutlinePen);
    PlanCircle(OutlinePen, BaseRadius);
    drawing.Dots(ThinPen(Red), ColorBrush(Red),
                 {Pt{ProfileAxisX + halfChord, TopPlaneY}, Pt{AxisX, TopPlaneY}, Pt{AxisX, PlanCentreY + halfChord}},
                 3);
    drawing.Labels(16, Times, Regular,
                   {{{ProfileAxisX + halfChord, TopPlaneY}, 6, -14, "1'''"},
                    {{AxisX, TopPlaneY}, 5, 2, "1''"},
                    {{AxisX, PlanCentreY + halfChord}, 5, 1, "1'"}});
    Text14_105Page3();
}

void TopCutOutOnSphere() {
    const double halfChord = F.halfChord;
    WhiteRect(AxisX, SphereTopY, AxisX + halfChord, TopPlaneY);
    drawing.Line(OutlinePen, Pt{AxisX, SphereTopY}, Pt{AxisX, TopPlaneY});
    drawing.Line(OutlinePen, Pt{AxisX + halfChord, TopPlaneY}, Pt{AxisX, TopPlaneY});
    drawing.Arc(OutlinePen, plan.Stored(O), halfChord, halfChord, Pt{AxisX, PlanCentreY + halfChord},
                Pt{AxisX, PlanCentreY - halfChord});
    drawing.Line(OutlinePen, Pt{AxisX, PlanCentreY - halfChord}, Pt{AxisX, PlanCentreY + halfChord});
    drawing.Dots(FoundPointPen, NoBrush, {Pt{AxisX, TopPlaneY}, Pt{AxisX, PlanCentreY + halfChord}}, 2);
}

void JoiningCircleInPlan() {
    const double halfChord = F.halfChord;
    drawing.Path(LinkErasePen, {Pt{ProfileAxisX - halfChord, TopPlaneY}, Pt{AxisX + halfChord, TopPlaneY},
                                Pt{AxisX + halfChord, PlanCentreY}});
    drawing.Path(LinkErasePen,
                 {Pt{ProfileAxisX + halfChord, SlotFloorY}, Pt{ProfileAxisX + halfChord, PlanCentreY + halfChord},
                  Pt{AxisX, PlanCentreY + halfChord}});
    drawing.Path(LinkPen, {F.leftJunction, Pt{F.leftJunction.x, PlanCentreY - JoiningRadius()},
                           Pt{AxisX, PlanCentreY - JoiningRadius()}});
    drawing.Arc(OutlinePen, plan.Stored(O), JoiningRadius(), JoiningRadius(), Pt{AxisX, PlanCentreY - JoiningRadius()},
                Pt{AxisX, PlanCentreY + JoiningRadius()});
}

void SlotEdgesInPlan() {
    const double halfChord = F.halfChord;
    WhiteRect(FrontLeftJunction().x, PlanCentreY + halfChord, AxisX, PlanCentreY - halfChord);
    drawing.Line(CentreLine, Pt{255, PlanCentreY}, Pt{-15, PlanCentreY});
    drawing.Line(OutlinePen, Pt{AxisX, PlanCentreY + halfChord}, Pt{F.x2, PlanCentreY + halfChord});
    drawing.Line(OutlinePen, Pt{AxisX, PlanCentreY - halfChord}, Pt{F.x2, PlanCentreY - halfChord});
    drawing.Line(OutlinePen, Pt{AxisX, PlanCentreY - halfChord}, Pt{AxisX, PlanCentreY + halfChord});
    drawing.Dots(FoundPointPen, NoBrush, {Pt{AxisX, PlanCentreY + halfChord}}, 2);
}

void SlotBackEdgeInPlan() {
    const double halfChord = F.halfChord;
    drawing.Line(OutlinePen, Pt{AxisX, PlanCentreY + halfChord}, Pt{AxisX, PlanCentreY - JoiningRadius()});
    drawing.Line(OutlinePen, Pt{AxisX, PlanCentreY + halfChord}, Pt{AxisX, PlanCentreY + JoiningRadius()});
    drawing.Dots(FoundPointPen, NoBrush, {Pt{AxisX, PlanCentreY + halfChord}}, 2);
}

void SlotArcInFront() {
    const double halfChord = F.halfChord;
    drawing.Line(LinkPen, F.leftJunction, Pt{F.x2, SlotFloorY});
    drawing.Line(LinkPen, Pt{F.x2, PlanCentreY - halfChord}, Pt{F.x2, SlotFloorY});
    drawing.Arc(OutlinePen, front.Stored(O), TopArcRadius, TopArcRadius, Pt{AxisX, TopPlaneY - 1},
                Pt{F.x2, SlotFloorY});
    drawing.Dots(FoundPointPen, NoBrush,
                 {Pt{F.x2, SlotFloorY}, F.rightJunction, Pt{F.x2 + 1, PlanCentreY + halfChord}, Pt{AxisX, TopPlaneY}},
                 2);
    drawing.Labels(16, Times, Regular,
                   {{{F.rightJunction.x, F.rightJunction.y}, 7, -10, "2'''"},
                    {{F.x2, SlotFloorY}, -22, -10, "2''"},
                    {{F.x2, PlanCentreY + halfChord}, -14, -10, "2'"}});
}

void SlotEdgesInFront() {
    drawing.Path(OutlinePen, {Pt{F.x2, SlotFloorY}, Pt{AxisX, SlotFloorY}, Pt{AxisX, TopPlaneY}});
    drawing.Dots(FoundPointPen, NoBrush, {Pt{F.x2, SlotFloorY}, Pt{AxisX, TopPlaneY}}, 2);
}

// The horizontal view and the frontal sphere as stage 1 leaves them.
void DrawStage1() {
    const double halfChord = F.halfChord;
    PlanCircle(OutlinePen, BaseRadius);
    drawing.Arc(OutlinePen, front.Stored(O), R, R, Pt{AxisX, SphereTopY}, FrontLeftJunction());
    drawing.Arc(OutlinePen, front.Stored(O), R, R, FrontRightJunction(), Pt{AxisX + halfChord, TopPlaneY});
    OutlineChain(OutlinePen);
    drawing.Line(OutlinePen, Pt{AxisX + halfChord, TopPlaneY}, Pt{AxisX, TopPlaneY});
    drawing.Arc(OutlinePen, plan.Stored(O), halfChord, halfChord, Pt{AxisX, PlanCentreY + halfChord},
                Pt{AxisX, PlanCentreY - halfChord});
    drawing.Arc(OutlinePen, plan.Stored(O), JoiningRadius(), JoiningRadius(), Pt{AxisX, PlanCentreY - JoiningRadius()},
                Pt{F.x2, PlanCentreY + halfChord});
    drawing.Arc(OutlinePen, plan.Stored(O), JoiningRadius(), JoiningRadius(), Pt{F.x2, PlanCentreY - halfChord},
                Pt{AxisX, PlanCentreY + JoiningRadius()});
    drawing.Arc(OutlinePen, front.Stored(O), TopArcRadius, TopArcRadius, Pt{AxisX, TopPlaneY - 1},
                Pt{F.x2, SlotFloorY});
    drawing.Path(OutlinePen, {Pt{F.x2, SlotFloorY}, Pt{AxisX, SlotFloorY}, Pt{AxisX, SphereTopY}});
    WhiteRect(FrontLeftJunction().x, PlanCentreY + halfChord, AxisX, PlanCentreY - halfChord);
    drawing.Line(OutlinePen, Pt{AxisX, PlanCentreY - JoiningRadius()}, Pt{AxisX, PlanCentreY + JoiningRadius()});
    drawing.Line(OutlinePen, Pt{AxisX, PlanCentreY + halfChord}, Pt{F.x2, PlanCentreY + halfChord});
    drawing.Line(OutlinePen, Pt{AxisX, PlanCentreY - halfChord}, Pt{F.x2, PlanCentreY - halfChord});
}

void StageOneFigure() {
    ClearScreen();
    DrawProfile(true);
    DrawStage1();
    drawing.Line(DottedPen(Blue), Pt{ProfileAxisX - F.halfChord, TopPlaneY}, Pt{ProfileAxisX + F.halfChord, TopPlaneY});
    ProfileCentreLines();
    drawing.Line(CentreLine, Pt{AxisX, 3.8}, Pt{AxisX, 572});
    drawing.Line(CentreLine, Pt{255, PlanCentreY}, Pt{-15, PlanCentreY});
    drawing.Line(CentreLine, Pt{181.010, CentreY}, Pt{58.990, CentreY});
    drawing.Line(DraftLinePen, FrontBaseRight, FrontBaseRight + Pt{MitreRun, MitreRun});
    Text14_105Page1();
    Text14_105Page2();
    Text14_105Page3();
    Text14_105Page4();
}

// Points of the conical part at the heights of the square's corners.
double ConeLeftXAtK() { return AxisX - ClampedRoot(Radius(CutOutCentreY) * Radius(CutOutCentreY) - S * S); }
double ConeRightXAtK() { return AcrossAxis(ConeLeftXAtK()); }

void Stage2Links(Pen pen) {
    drawing.Path(pen, {Pt{ProfileAxisX, SquareTopY}, Pt{LeftContourX(SquareTopY), SquareTopY},
                       Pt{LeftContourX(SquareTopY), PlanCentreY}});
    drawing.Line(pen, Pt{RightContourX(SquareTopY), SquareTopY}, Pt{RightContourX(SquareTopY), PlanCentreY});
    drawing.Path(pen, {Pt{ProfileAxisX, SquareBottomY}, Pt{LeftContourX(SquareBottomY), SquareBottomY},
                       Pt{LeftContourX(SquareBottomY), PlanCentreY}});
    drawing.Line(pen, Pt{RightContourX(SquareBottomY), SquareBottomY}, Pt{RightContourX(SquareBottomY), PlanCentreY});
}

void LinksOfSquareHeights() {
    Stage2Links(LinkPen);
    drawing.Dots(FoundPointPen, ColorBrush(Red),
                 {Pt{ProfileAxisX, SquareTopY}, Pt{ProfileAxisX, SquareBottomY},
                  Pt{LeftContourX(SquareTopY), SquareTopY}, Pt{LeftContourX(SquareBottomY), SquareBottomY},
                  Pt{RightContourX(SquareTopY), SquareTopY}, Pt{RightContourX(SquareBottomY), SquareBottomY},
                  Pt{LeftContourX(SquareTopY), PlanCentreY}, Pt{LeftContourX(SquareBottomY), PlanCentreY},
                  Pt{RightContourX(SquareTopY), PlanCentreY}, Pt{RightContourX(SquareBottomY), PlanCentreY}},
                 2);
}

void ParallelOfKInPlan() {
    const double r = Radius(CutOutCentreY);
    drawing.Path(LinkPen, {Pt{ProfileAxisX + r, CutOutCentreY}, Pt{ProfileAxisX + r, PlanCentreY + r},
                           Pt{AxisX, PlanCentreY + r}});
    PlanCircle(ParallelPen, r);
}

void PointsAtKInPlan() {
    drawing.Path(LinkPen, {Pt{ProfileAxisX - S, CutOutCentreY}, Pt{ProfileAxisX - S, PlanCentreY - S},
                           Pt{ConeLeftXAtK(), PlanCentreY - S}});
    drawing.Dots(FoundPointPen, NoBrush,
                 {Pt{ProfileAxisX - S, CutOutCentreY}, Pt{ProfileAxisX + S, CutOutCentreY},
                  Pt{ConeLeftXAtK(), PlanCentreY - S}, Pt{ConeRightXAtK(), PlanCentreY - S},
                  Pt{ConeLeftXAtK(), PlanCentreY + S}, Pt{ConeRightXAtK(), PlanCentreY + S}},
                 2);
}

void ParallelOfKInFront() {
    drawing.Line(LinkPen, Pt{ConeLeftXAtK(), PlanCentreY - S}, Pt{ConeLeftXAtK(), CutOutCentreY});
    drawing.Line(LinkPen, Pt{ConeRightXAtK(), PlanCentreY - S}, Pt{ConeRightXAtK(), CutOutCentreY});
    drawing.Line(ParallelPen, Pt{AxisX + Radius(CutOutCentreY), CutOutCentreY},
                 Pt{AxisX - Radius(CutOutCentreY), CutOutCentreY});
    drawing.Dots(FoundPointPen, NoBrush,
                 {Pt{ConeLeftXAtK(), PlanCentreY - S}, Pt{ConeRightXAtK(), PlanCentreY - S},
                  Pt{ConeLeftXAtK(), CutOutCentreY}, Pt{ConeRightXAtK(), CutOutCentreY}},
                 2);
}

void LinksOfKErased() {
    const double r = Radius(CutOutCentreY);
    Stage2Links(LinkErasePen);
    drawing.Path(LinkErasePen, {Pt{ProfileAxisX + r, CutOutCentreY}, Pt{ProfileAxisX + r, PlanCentreY + r},
                                Pt{AxisX, PlanCentreY + r}});
    drawing.Path(LinkErasePen, {Pt{ProfileAxisX - S, CutOutCentreY}, Pt{ProfileAxisX - S, PlanCentreY - S},
                                Pt{ConeLeftXAtK(), PlanCentreY - S}});
    drawing.Line(LinkErasePen, Pt{ConeLeftXAtK(), PlanCentreY - S}, Pt{ConeLeftXAtK(), CutOutCentreY});
    drawing.Line(LinkErasePen, Pt{ConeRightXAtK(), PlanCentreY - S}, Pt{ConeRightXAtK(), CutOutCentreY});
    drawing.Line(ErasePen, Pt{AxisX + r, CutOutCentreY}, Pt{AxisX - r, CutOutCentreY});
    PlanCircle(ErasePen, r);
    drawing.Dots(
        FoundPointPen, NoBrush,
        {Pt{ConeLeftXAtK(), PlanCentreY - S}, Pt{ConeRightXAtK(), PlanCentreY - S}, Pt{ConeLeftXAtK(), CutOutCentreY},
         Pt{ConeRightXAtK(), CutOutCentreY}, Pt{ProfileAxisX - S, CutOutCentreY}, Pt{ProfileAxisX + S, CutOutCentreY},
         Pt{ConeLeftXAtK(), PlanCentreY + S}, Pt{ConeRightXAtK(), PlanCentreY + S}, Pt{ProfileAxisX, SquareTopY},
         Pt{ProfileAxisX, SquareBottomY}, Pt{LeftContourX(SquareTopY), SquareTopY},
         Pt{LeftContourX(SquareBottomY), SquareBottomY}, Pt{RightContourX(SquareTopY), SquareTopY},
         Pt{RightContourX(SquareBottomY), SquareBottomY}, Pt{LeftContourX(SquareTopY), PlanCentreY},
         Pt{LeftContourX(SquareBottomY), PlanCentreY}, Pt{RightContourX(SquareTopY), PlanCentreY},
         Pt{RightContourX(SquareBottomY), PlanCentreY}},
        2);
}

// One of the heights CutOutCentreY -+ s/2: its parallels and the four profile points.
double CircleHalf() { return ClampedRoot(S * S - HalfS * HalfS); }
double LeftX(double y) { return AxisX - ClampedRoot(Radius(y) * Radius(y) - CircleHalf() * CircleHalf()); }
double RightX(double y) { return AxisX + ClampedRoot(Radius(y) * Radius(y) - HalfS * HalfS); }

void ParallelCircles(Pen thick, double y) {
    const double r = Radius(y);
    drawing.Line(thick, Pt{ProfileAxisX - r, y}, Pt{ProfileAxisX + r, y});
    drawing.Line(thick, Pt{AxisX - r, y}, Pt{AxisX + r, y});
    PlanCircle(thick, r);
}

void ProfileMarks(double y) {
    drawing.Dots(FoundPointPen, NoBrush,
                 {Pt{ProfileAxisX - HalfS, y}, Pt{ProfileAxisX + HalfS, y}, Pt{ProfileAxisX - CircleHalf(), y},
                  Pt{ProfileAxisX + CircleHalf(), y}},
                 2);
}

void SquareChain(Pen pen, double y) {
    drawing.Path(pen, {Pt{ProfileAxisX - HalfS, y}, Pt{ProfileAxisX - HalfS, PlanCentreY - HalfS},
                       Pt{RightX(y), PlanCentreY - HalfS}, Pt{RightX(y), y}});
}
void CircleChain(Pen pen, double y) {
    drawing.Path(pen, {Pt{ProfileAxisX - CircleHalf(), y}, Pt{ProfileAxisX - CircleHalf(), PlanCentreY - CircleHalf()},
                       Pt{LeftX(y), PlanCentreY - CircleHalf()}, Pt{LeftX(y), y}});
}

void UpperParallel() {
    ParallelCircles(ParallelPen, UpperParallelY);
    ProfileMarks(UpperParallelY);
}

void UpperSquarePoints() {
    SquareChain(LinkPen, UpperParallelY);
    drawing.Dots(FoundPointPen, NoBrush,
                 {Pt{ProfileAxisX - HalfS, UpperParallelY}, Pt{RightX(UpperParallelY), PlanCentreY - HalfS},
                  Pt{RightX(UpperParallelY), PlanCentreY + HalfS}, Pt{RightX(UpperParallelY), UpperParallelY}},
                 2);
}

void UpperCirclePoints() {
    CircleChain(LinkPen, UpperParallelY);
    drawing.Dots(
        FoundPointPen, NoBrush,
        {Pt{ProfileAxisX - CircleHalf(), UpperParallelY}, Pt{LeftX(UpperParallelY), PlanCentreY - CircleHalf()},
         Pt{LeftX(UpperParallelY), PlanCentreY + CircleHalf()}, Pt{LeftX(UpperParallelY), UpperParallelY}},
        2);
}

void LowerParallel() {
    SquareChain(LinkErasePen, UpperParallelY);
    CircleChain(LinkErasePen, UpperParallelY);
    ParallelCircles(ErasePen, UpperParallelY);
    ParallelCircles(ParallelPen, LowerParallelY);
    drawing.Dots(FoundPointPen, NoBrush,
                 {Pt{RightX(UpperParallelY), PlanCentreY - HalfS}, Pt{RightX(UpperParallelY), PlanCentreY + HalfS},
                  Pt{RightX(UpperParallelY), UpperParallelY}, Pt{LeftX(UpperParallelY), PlanCentreY - CircleHalf()},
                  Pt{LeftX(UpperParallelY), PlanCentreY + CircleHalf()}, Pt{LeftX(UpperParallelY), UpperParallelY}},
                 2);
    ProfileMarks(UpperParallelY);
    ProfileMarks(LowerParallelY);
}

void LowerSquarePoints() {
    SquareChain(LinkPen, LowerParallelY);
    drawing.Dots(FoundPointPen, NoBrush,
                 {Pt{ProfileAxisX - HalfS, LowerParallelY}, Pt{RightX(LowerParallelY), PlanCentreY - HalfS},
                  Pt{RightX(LowerParallelY), PlanCentreY + HalfS}, Pt{RightX(LowerParallelY), LowerParallelY}},
                 2);
}

void LowerCirclePoints() {
    CircleChain(LinkPen, LowerParallelY);
    drawing.Dots(
        FoundPointPen, NoBrush,
        {Pt{ProfileAxisX - CircleHalf(), LowerParallelY}, Pt{LeftX(LowerParallelY), PlanCentreY - CircleHalf()},
         Pt{LeftX(LowerParallelY), PlanCentreY + CircleHalf()}, Pt{LeftX(LowerParallelY), LowerParallelY}},
        2);
}

void LowerParallelErased() {
    SquareChain(LinkErasePen, LowerParallelY);
    CircleChain(LinkErasePen, LowerParallelY);
    ParallelCircles(ErasePen, LowerParallelY);
    drawing.Dots(
        FoundPointPen, NoBrush,
        {Pt{ProfileAxisX - HalfS, LowerParallelY}, Pt{RightX(LowerParallelY), PlanCentreY - HalfS},
         Pt{ProfileAxisX + HalfS, LowerParallelY}, Pt{ProfileAxisX + CircleHalf(), LowerParallelY},
         Pt{RightX(LowerParallelY), PlanCentreY + HalfS}, Pt{RightX(LowerParallelY), LowerParallelY},
         Pt{ProfileAxisX - CircleHalf(), LowerParallelY}, Pt{LeftX(LowerParallelY), PlanCentreY - CircleHalf()},
         Pt{LeftX(LowerParallelY), PlanCentreY + CircleHalf()}, Pt{LeftX(LowerParallelY), LowerParallelY},
         Pt{LeftX(UpperParallelY), PlanCentreY - CircleHalf()}},
        2);
}

void DrawC1() {
    Select(OutlinePen);
    drawing.Path(Curves.c1Front);
    drawing.Path(Curves.c1PlanAbove);
    drawing.Path(Curves.c1PlanBelow);
}

void DrawC2() {
    Select(OutlinePen);
    for (int half = 0; half < 2; ++half)
        for (const C2Half* run : {&Curves.c2Front[half], &Curves.c2PlanAbove[half], &Curves.c2PlanBelow[half]})
            drawing.Path(*run);
}


void CircularCutOutCurve() {
    EraseWithin(LeftContourX(SquareBottomY) - 5, SquareTopY, LeftContourX(SquareTopY) + 5, SquareBottomY, OutlineChain);
    DrawC1();
    drawing.Dots(
        FoundPointPen, ColorBrush(Red),
        {Pt{LeftContourX(SquareTopY), SquareTopY}, Pt{LeftX(UpperParallelY), UpperParallelY},
         Pt{ConeLeftXAtK(), CutOutCentreY}, Pt{LeftX(LowerParallelY), LowerParallelY},
         Pt{LeftContourX(SquareBottomY), SquareBottomY}, Pt{LeftX(LowerParallelY), PlanCentreY - CircleHalf()},
         Pt{LeftX(LowerParallelY), PlanCentreY + CircleHalf()}, Pt{LeftX(UpperParallelY), PlanCentreY - CircleHalf()},
         Pt{LeftX(UpperParallelY), PlanCentreY + CircleHalf()}, Pt{LeftContourX(SquareBottomY), PlanCentreY},
         Pt{LeftContourX(SquareTopY), PlanCentreY}, Pt{ConeLeftXAtK(), PlanCentreY - S},
         Pt{ConeLeftXAtK(), PlanCentreY + S}},
        2);
}

void SquareCutOutCurve() {
    EraseWithin(RightContourX(SquareTopY) - 5, SquareTopY, RightContourX(SquareBottomY) + 5, SquareBottomY,
                OutlineChain);
    DrawC2();
    drawing.Dots(FoundPointPen, ColorBrush(Red),
                 {Pt{RightContourX(SquareTopY), SquareTopY}, Pt{RightX(UpperParallelY), UpperParallelY},
                  Pt{ConeRightXAtK(), CutOutCentreY}, Pt{RightX(LowerParallelY), LowerParallelY},
                  Pt{RightContourX(SquareBottomY), SquareBottomY}, Pt{RightContourX(SquareTopY), PlanCentreY},
                  Pt{RightContourX(SquareBottomY), PlanCentreY}, Pt{RightX(UpperParallelY), PlanCentreY - HalfS},
                  Pt{RightX(UpperParallelY), PlanCentreY + HalfS}, Pt{ConeRightXAtK(), PlanCentreY + S},
                  Pt{ConeRightXAtK(), PlanCentreY - S}, Pt{RightX(LowerParallelY), PlanCentreY - HalfS},
                  Pt{RightX(LowerParallelY), PlanCentreY + HalfS}},
                 2);
}

void TopOfLowerCutOuts() {
    drawing.Line(LinkPen, Pt{ProfileAxisX, LowerTopY}, Pt{LeftContourX(LowerTopY), LowerTopY});
    drawing.Dots(FoundPointPen, NoBrush, {Pt{ProfileAxisX, LowerTopY}, Pt{LeftContourX(LowerTopY), LowerTopY}}, 2);
    Text14_105Page5();
}

void LeftCutOutEdge() {
    const double vertexX = LeftContourX(LowerTopY), foot = CutX(BaseY), d = CutDepth(BaseY);
    EraseWithin(-5, LowerTopY, vertexX + 5, 295, OutlineChain);
    EraseWithin(-5, 289, foot, 295, OutlineChain);
    drawing.Line(OutlinePen, Pt{vertexX, LowerTopY}, Pt{foot, BaseY});
    drawing.Line(LinkPen, Pt{vertexX, LowerTopY}, Pt{vertexX, PlanCentreY});
    drawing.Line(LinkPen, Pt{foot, BaseY}, Pt{foot, PlanCentreY - d});
    drawing.Line(LinkPen, Pt{AcrossAxis(foot), PlanCentreY - d}, Pt{AcrossAxis(foot), BaseY});
    drawing.Dots(FoundPointPen, NoBrush,
                 {Pt{foot, BaseY}, Pt{vertexX, LowerTopY}, Pt{foot, PlanCentreY - d}, Pt{foot, PlanCentreY + d},
                  Pt{vertexX, PlanCentreY}, Pt{AcrossAxis(foot), PlanCentreY - d},
                  Pt{AcrossAxis(foot), PlanCentreY + d}, Pt{AcrossAxis(foot), BaseY}},
                 2);
}

// One band level of the lower part: its links, its parallel and marks.
void BandAt(double y, double endX, double circle) {
    const double x = CutX(y), d = CutDepth(y);
    drawing.Line(LinkPen, Pt{endX, y}, Pt{x, y});
    drawing.Line(LinkPen, Pt{RightContourX(y), y}, Pt{RightContourX(y), PlanCentreY});
    drawing.Line(LinkPen, Pt{x, y}, Pt{x, PlanCentreY - d});
    drawing.Line(LinkPen, Pt{AcrossAxis(x), PlanCentreY - d}, Pt{AcrossAxis(x), y});
    PlanCircle(ParallelPen, circle);
    drawing.Dots(FoundPointPen, NoBrush,
                 {Pt{x, y}, Pt{x, PlanCentreY - d}, Pt{x, PlanCentreY + d}, Pt{AcrossAxis(x), PlanCentreY - d},
                  Pt{AcrossAxis(x), PlanCentreY + d}, Pt{AcrossAxis(x), y}},
                 2);
}

double BandEnd(double y) { return ProfileAxisX - std::sqrt((y - LowerTopY) / F.k); }

void FirstBand() { BandAt(FirstBandY, BandEnd(FirstBandY), Radius(FirstBandY) + BandCircleWidening); }
void SecondBand() { BandAt(SecondBandY, BandEnd(SecondBandY), Radius(SecondBandY) + BandCircleWidening); }
void ThirdBand() { BandAt(ThirdBandY, BandEnd(ThirdBandY), Radius(ThirdBandY)); }

void BandEdgesInFront() {
    for (double y : {FirstBandY, SecondBandY, ThirdBandY})
        drawing.Line(OutlinePen, Pt{AcrossAxis(CutX(y)), y}, Pt{RightContourX(y), y});
    drawing.Dots(FoundPointPen, NoBrush,
                 {Pt{AcrossAxis(CutX(FirstBandY)), FirstBandY}, Pt{AcrossAxis(CutX(SecondBandY)), SecondBandY},
                  Pt{AcrossAxis(CutX(ThirdBandY)), ThirdBandY}, Pt{AcrossAxis(CutX(BaseY)), BaseY}},
                 2);
}

void OutlineErasedAtBands() {
    EraseWithin(AcrossAxis(CutX(BaseY)), 289, 245, 295, OutlineChain);
    EraseWithin(RightContourX(ThirdBandY) - 5, ThirdBandY, 245, 295, OutlineChain);
    EraseWithin(RightContourX(FirstBandY) - 5, FirstBandY, RightContourX(SecondBandY) + 5, SecondBandY, OutlineChain);
}

void RightCutOutEdges() {
    drawing.Line(OutlinePen, Pt{AcrossAxis(CutX(BaseY)), BaseY}, Pt{AcrossAxis(CutX(ThirdBandY)), ThirdBandY});
    drawing.Line(OutlinePen, Pt{AcrossAxis(CutX(SecondBandY)), SecondBandY},
                 Pt{AcrossAxis(CutX(FirstBandY)), FirstBandY});
    drawing.Dots(FoundPointPen, NoBrush,
                 {Pt{AcrossAxis(CutX(FirstBandY)), FirstBandY}, Pt{AcrossAxis(CutX(SecondBandY)), SecondBandY},
                  Pt{AcrossAxis(CutX(ThirdBandY)), ThirdBandY}, Pt{AcrossAxis(CutX(BaseY)), BaseY}},
                 2);
}

// The right part of the lower cut-outs in the plan.
void LowerPlanRight() {
    const auto at = [](double y, double sign) { return Pt{AcrossAxis(CutX(y)), PlanCentreY + sign * CutDepth(y)}; };
    drawing.Line(OutlinePen, at(BaseY, -1), at(ThirdBandY, -1));
    drawing.Line(OutlinePen, at(BaseY, 1), at(ThirdBandY, 1));
    drawing.Arc(OutlinePen, plan.Stored(O), Radius(ThirdBandY), Radius(ThirdBandY), at(ThirdBandY, 1),
                at(ThirdBandY, -1));
    drawing.Arc(OutlinePen, plan.Stored(O), Radius(SecondBandY) + BandCircleWidening,
                Radius(SecondBandY) + BandCircleWidening, at(SecondBandY, 1), at(SecondBandY, -1));
    drawing.Arc(OutlinePen, plan.Stored(O), Radius(FirstBandY) + BandCircleWidening,
                Radius(FirstBandY) + BandCircleWidening, at(FirstBandY, 1), at(FirstBandY, -1));
    drawing.Line(OutlinePen, at(FirstBandY, 1), at(SecondBandY, 1));
    drawing.Line(OutlinePen, at(FirstBandY, -1), at(SecondBandY, -1));
}

void RightCutOutsInPlan() {
    const auto at = [](double y, double sign) { return Pt{AcrossAxis(CutX(y)), PlanCentreY + sign * CutDepth(y)}; };
    EraseWithin(at(BaseY, 1).x, PlanCentreY - 125, 245, PlanCentreY + 125, BaseCircleArc);
    LowerPlanRight();
    // The marks at the ends of the erased arc too, as ParabolaInPlan marks
    // those of the left one.
    drawing.Dots(FoundPointPen, NoBrush,
                 {at(BaseY, -1), at(BaseY, 1), at(FirstBandY, -1), at(FirstBandY, 1), at(SecondBandY, -1),
                  at(SecondBandY, 1), at(ThirdBandY, -1), at(ThirdBandY, 1)},
                 2);
}

void ParabolaInPlan() {
    const double foot = CutX(BaseY), d = CutDepth(BaseY);
    EraseWithin(-5, PlanCentreY - 125, foot, PlanCentreY + 125, BaseCircleArc);
    Select(OutlinePen);
    drawing.Path(Curves.c3PlanAbove);
    drawing.Path(Curves.c3PlanBelow);
    drawing.Dots(FoundPointPen, NoBrush,
                 {Pt{foot, PlanCentreY - d}, Pt{foot, PlanCentreY + d}, Pt{LeftContourX(LowerTopY), PlanCentreY},
                  Pt{CutX(FirstBandY), PlanCentreY - CutDepth(FirstBandY)},
                  Pt{CutX(FirstBandY), PlanCentreY + CutDepth(FirstBandY)},
                  Pt{CutX(SecondBandY), PlanCentreY - CutDepth(SecondBandY)},
                  Pt{CutX(SecondBandY), PlanCentreY + CutDepth(SecondBandY)},
                  Pt{CutX(ThirdBandY), PlanCentreY - CutDepth(ThirdBandY)},
                  Pt{CutX(ThirdBandY), PlanCentreY + CutDepth(ThirdBandY)}},
                 2);
}

// The final picture on a cleared screen.
void FinalFigure() {
    ClearScreen();
    ProfileCentreLines();
    drawing.Line(CentreLine, Pt{AxisX, 3.8}, Pt{AxisX, 572});
    drawing.Line(CentreLine, Pt{245, PlanCentreY}, Pt{15, PlanCentreY});
    drawing.Line(CentreLine, Pt{181.010, CentreY}, Pt{58.990, CentreY});
    Select(OutlinePen);
    drawing.Path(Curves.pLeft);
    drawing.Path(Curves.pRight);
    DrawC1();
    DrawC2();
    Select(OutlinePen);
    drawing.Path(Curves.c3PlanAbove);
    drawing.Path(Curves.c3PlanBelow);
    DrawProfile(false);
    const double foot = CutX(BaseY), d = CutDepth(BaseY);
    drawing.Arc(OutlinePen, plan.Stored(O), BaseRadius, BaseRadius, Pt{AcrossAxis(foot), PlanCentreY - d},
                Pt{foot, PlanCentreY - d});
    drawing.Arc(OutlinePen, plan.Stored(O), BaseRadius, BaseRadius, Pt{foot, PlanCentreY + d},
                Pt{AcrossAxis(foot), PlanCentreY + d});
    LowerPlanRight();
    for (double y : {FirstBandY, SecondBandY, ThirdBandY})
        drawing.Line(OutlinePen, Pt{AcrossAxis(CutX(y)), y}, Pt{RightContourX(y), y});
    drawing.Line(OutlinePen, Pt{AcrossAxis(CutX(BaseY)), BaseY}, Pt{AcrossAxis(CutX(ThirdBandY)), ThirdBandY});
    drawing.Line(OutlinePen, Pt{AcrossAxis(CutX(SecondBandY)), SecondBandY},
                 Pt{AcrossAxis(CutX(FirstBandY)), FirstBandY});
    drawing.Line(OutlinePen, Pt{RightContourX(ThirdBandY), ThirdBandY}, Pt{RightContourX(SecondBandY), SecondBandY});
    drawing.Line(OutlinePen, Pt{RightContourX(FirstBandY), FirstBandY},
                 Pt{RightContourX(SquareBottomY), SquareBottomY});
    drawing.Path(OutlinePen, {Pt{AcrossAxis(foot), BaseY}, Pt{foot, BaseY}, Pt{LeftContourX(LowerTopY), LowerTopY},
                              Pt{LeftContourX(SquareBottomY), SquareBottomY}});
    const double halfChord = F.halfChord;
    drawing.Arc(OutlinePen, front.Stored(O), R, R, Pt{AxisX, SphereTopY}, FrontLeftJunction());
    drawing.Arc(OutlinePen, front.Stored(O), R, R, FrontRightJunction(), Pt{AxisX + halfChord, TopPlaneY});
    drawing.Line(OutlinePen, FrontRightJunction(), Pt{RightContourX(SquareTopY), SquareTopY});
    drawing.Line(OutlinePen, FrontLeftJunction(), Pt{LeftContourX(SquareTopY), SquareTopY});
    drawing.Line(OutlinePen, Pt{AxisX + halfChord, TopPlaneY}, Pt{AxisX, TopPlaneY});
    drawing.Arc(OutlinePen, front.Stored(O), TopArcRadius, TopArcRadius, Pt{AxisX, TopPlaneY - 1},
                Pt{F.x2, SlotFloorY});
    drawing.Path(OutlinePen, {Pt{F.x2, SlotFloorY}, Pt{AxisX, SlotFloorY}, Pt{AxisX, SphereTopY}});
    drawing.Arc(OutlinePen, plan.Stored(O), halfChord, halfChord, Pt{AxisX, PlanCentreY + halfChord},
                Pt{AxisX, PlanCentreY - halfChord});
    drawing.Line(OutlinePen, Pt{AxisX, PlanCentreY - JoiningRadius()}, Pt{AxisX, PlanCentreY + JoiningRadius()});
    drawing.Line(OutlinePen, Pt{AxisX, PlanCentreY + halfChord}, Pt{F.x2, PlanCentreY + halfChord});
    drawing.Line(OutlinePen, Pt{AxisX, PlanCentreY - halfChord}, Pt{F.x2, PlanCentreY - halfChord});
    drawing.Arc(OutlinePen, plan.Stored(O), JoiningRadius(), JoiningRadius(), Pt{AxisX, PlanCentreY - JoiningRadius()},
                Pt{F.x2, PlanCentreY - halfChord});
    drawing.Arc(OutlinePen, plan.Stored(O), JoiningRadius(), JoiningRadius(), Pt{F.x2, PlanCentreY + halfChord},
                Pt{AxisX, PlanCentreY + JoiningRadius()});
    drawing.Line(DottedPen(Blue), Pt{ProfileAxisX - halfChord, TopPlaneY}, Pt{ProfileAxisX + halfChord, TopPlaneY});
    Text14_105Page1();
    Text14_105Page2();
    Text14_105Page3();
    Text14_105Page4();
    Text14_105Page5();
}

const StepRoutine Steps[] = {GivenProfile,
                             OutlineInFrontAndPlan,
                             PointOneOfTopCutOut,
                             TopCutOutOnSphere,
                             JoiningCircleInPlan,
                             SlotEdgesInPlan,
                             SlotBackEdgeInPlan,
                             SlotArcInFront,
                             SlotEdgesInFront,
                             StageOneFigure,
                             LinksOfSquareHeights,
                             ParallelOfKInPlan,
                             PointsAtKInPlan,
                             ParallelOfKInFront,
                             LinksOfKErased,
                             UpperParallel,
                             UpperSquarePoints,
                             UpperCirclePoints,
                             LowerParallel,
                             LowerSquarePoints,
                             LowerCirclePoints,
                             LowerParallelErased,
                             CircularCutOutCurve,
                             SquareCutOutCurve,
                             TopOfLowerCutOuts,
                             LeftCutOutEdge,
                             FirstBand,
                             SecondBand,
                             ThirdBand,
                             BandEdgesInFront,
                             OutlineErasedAtBands,
                             RightCutOutEdges,
                             RightCutOutsInPlan,
                             ParabolaInPlan,
                             FinalFigure};

// The pages: the statement, the idea and the three stages' notes.
const TextLine Page1Head[] = {{500, 10, "Задача:"}};
const TextLine Page1Lines[] = {
    {570, 10, "По  заданной  профильной"},
    {507, 30, "проекции  построить  фронтальную"},
    {507, 50, "проекцию  поверхности  вращения"},
    {507, 70, "с  вырезами."},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Head,
                               .headingColour = GivenBlue};
MORLIN_PAGE("14.105", Page1);

// clang-format off
const TextLine Page2Lines[] = {
    {532, 100, "В построении используем и го-"},
    {515, 120, "ризонтальную  проекцию."},
    {515, 140, "Заметим,  что  поверхность"},
    {515, 160, "не имеет толщины (пуста внутри)"},
    {515, 180, "и  представляет  собой  конус,"},
    {515, 200, "сопряжённый  со  сферой."},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("14.105", Page2);

const TextLine Page3Head[] = {{515, 225, "1)"}};
const TextLine Page3Lines[] = {
    {540, 225, "строим  проекции вырезов  на"},
    {530, 245, "сферической  части  поверхности"},
    {530, 265, "(дуги  окружностей);"},
};
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page3Head,
                               .headingColour = GivenBlue};
MORLIN_PAGE("14.105", Page3);

const TextLine Page4Head[] = {{515, 290, "2)"}};
const TextLine Page4Lines[] = {
    {540, 290, "строим проекции кругового и"},
    {530, 310, "квадратного  вырезов  кониче-"},
    {530, 330, "ской  части  поверхности  с  по-"},
    {530, 350, "мощью  промежуточных  точек;"},
};
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page4Head,
                               .headingColour = GivenBlue};
MORLIN_PAGE("14.105", Page4);

const TextLine Page5Head[] = {{515, 375, "3)"}};
const TextLine Page5Lines[] = {
    {540, 375, "воспроизводим проекции  вы-"},
    {530, 395, "резов  в  нижней  части  конуса"},
    {530, 415, "(парабола  и  дуги  окружностей)."},
};
const PageDescription Page5 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page5Head,
                               .headingColour = GivenBlue};
MORLIN_PAGE("14.105", Page5);

}  // namespace

void Illustration14_105() { RunStep(Steps); }

// The statement and its separator, which runs to the window's right edge.
void Text14_105Page1() {
    if (!PrintPage(Page1)) return;
    drawing.Line(ThinPen(DarkBlue), Pt{500, 97}, WindowEdge::Right);
}
void Text14_105Page2() { PrintPage(Page2); }
void Text14_105Page3() { PrintPage(Page3); }
void Text14_105Page4() { PrintPage(Page4); }
void Text14_105Page5() { PrintPage(Page5); }
