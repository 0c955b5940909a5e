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

// The views' axes and centres, in design units: the profile's axis x, the
// frontal view's and the plan's axis x, the sphere's centre O at y 56.8 in
// the profile and frontal views, the cut-out circle's centre K at y 97.6 in
// the profile, the plan's centre at y 437.
constexpr double ProfileAxisX = 385, AxisX = 120, CentreY = 56.8, CutOutCentreY = 97.6, PlanCentreY = 437;
// The base circle's radius: the frontal contour reaches x 0 at the base.
constexpr double BaseRadius = AxisX;
// The arc of the frontal view's top from O'' to the top plane (y 16), a unit
// longer than that distance.
constexpr double TopArcRadius = (CentreY - 16) + 1;

// The figure's centres, the entries of its drawing: the sphere's centre O
// in the profile, frontal and plan views and the cut-out circle's centre K
// in the profile; every other point is a free design point of the drawing.
enum : int { OProfile, KProfile, OFront, OPlan, PointCount };
PointTable<PointCount> P{{ProfileAxisX, CentreY},
                         {ProfileAxisX, CutOutCentreY},
                         {AxisX, CentreY},
                         {AxisX, PlanCentreY}};
const View drawing(DesignUnits, P, Projection::Plan);

// Erasing a part of a 2-pixel line or arc that was drawn whole: the part's
// own raster need not hit every pixel of the whole, so the whole is drawn
// again in ThickPen(White), clipped to the device box of the design corners
// (x1, y1) and (x2, y2), the rows and columns of both corners included (the
// far corner a pixel further across and down).
template <class Whole>
void EraseWithin(double x1, double y1, double x2, double y2, Whole whole) {
    ClipToPolygonMovedOnScreen(drawing,
                               {{{x1, y1}, {0, 0}}, {{x2, y1}, {1, 0}}, {{x2, y2}, {1, 1}}, {{x1, y2}, {0, 1}}});
    Select(ThickPen(White));
    whole();
    RemoveClip();
}

// R the sphere's radius, s the half-diagonal of the square cut-out, h the
// depth of the parabola; the sphere's centre O and the cut-out circle's
// centre K in their views.
constexpr double R = 48, S = 47, H = 292 - 157.6;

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
    double x2;                       // 2' on the joining circle
};
Figure SolveFigure() {
    Figure f;
    const Crossings contact = EllipseTangentsFromPoint({ProfileAxisX, CentreY}, R, R, {265, 292});
    f.leftJunction = {contact.b.x, contact.b.y};
    f.rightJunction = {770 - contact.b.x, contact.b.y};
    f.halfChord = ProfileAxisX - LineMeetsCircle({ProfileAxisX, CentreY}, R, {0, 16}, 0).a.x;
    f.k = H / ((281.8 - ProfileAxisX) * (281.8 - ProfileAxisX));
    f.contourSlope = (292 - f.leftJunction.y) / (0 - (f.leftJunction.x - 265));
    const double joiningRadius = PlanCentreY - (292 + f.leftJunction.x - 240);
    f.x2 = LineMeetsCircle({AxisX, PlanCentreY}, joiningRadius, {0, PlanCentreY + f.halfChord}, 0).a.x;
    return f;
}
const Figure F = SolveFigure();

double LeftContourX(double y) { return (y - 292) / F.contourSlope; }
double Radius(double y) { return AxisX - LeftContourX(y); }

// The curves' points: the profile curve P in two branches (200
// points each), the cut-outs C1 (49 points in the frontal view and on
// either side of the plan's centre line, above and below it), C2 (two
// halves of 41 points, each in the same three runs) and C3 (47 on either
// side of the plan's centre line).
using C2Half = std::array<Pt, 41>;
struct CutOutCurves {
    std::array<Pt, 200> pLeft, pRight;
    std::array<Pt, 49> c1Front, c1PlanAbove, c1PlanBelow;
    C2Half c2Front[2], c2PlanAbove[2], c2PlanBelow[2];
    std::array<Pt, 47> c3PlanAbove, c3PlanBelow;
};

// One entry of a curve: the design point (x, y).  (A template
// over the curves' array types had identical bodies that the compiler
// folded into one, then warned that a 200-point store reached into the
// 47-point arrays; each store is of one point.)
void StoreCurvePoint(Pt& entry, double x, double y) { entry = {x, y}; }

void BuildP(CutOutCurves& c) {
    StoreCurvePoint(c.pLeft[0], ProfileAxisX, 157.6);
    StoreCurvePoint(c.pRight[0], ProfileAxisX, 157.6);
    double d = 0;
    for (std::size_t j = 1; j < c.pLeft.size(); ++j) {
        d += 0.005 * H;
        StoreCurvePoint(c.pLeft[j], ProfileAxisX - std::sqrt(d / F.k), 157.6 + d);
        StoreCurvePoint(c.pRight[j], ProfileAxisX + std::sqrt(d / F.k), 157.6 + d);
    }
}

void BuildC1(CutOutCurves& c) {
    StoreCurvePoint(c.c1Front[0], LeftContourX(50.6), 50.6);
    StoreCurvePoint(c.c1PlanAbove[0], LeftContourX(50.6), PlanCentreY);
    StoreCurvePoint(c.c1PlanBelow[0], LeftContourX(50.6), PlanCentreY);
    double y = 50.6;
    // Every point but the two ends, which lie on the contour.
    for (std::size_t j = 1; j + 1 < c.c1Front.size(); ++j) {
        y += (144.6 - 50.6) / 48;
        const double depth = ClampedRoot(S * S - (y - CutOutCentreY) * (y - CutOutCentreY));
        const double x = AxisX - ClampedRoot(Radius(y) * Radius(y) - depth * depth);
        StoreCurvePoint(c.c1Front[j], x, y);
        StoreCurvePoint(c.c1PlanAbove[j], x, PlanCentreY - depth);
        StoreCurvePoint(c.c1PlanBelow[j], x, PlanCentreY + depth);
    }
    StoreCurvePoint(c.c1Front[48], LeftContourX(144.6), 144.6);
    StoreCurvePoint(c.c1PlanAbove[48], LeftContourX(144.6), PlanCentreY);
    StoreCurvePoint(c.c1PlanBelow[48], LeftContourX(144.6), PlanCentreY);
}

void BuildC2(CutOutCurves& c) {
    const double coneRightXAtK = AxisX + ClampedRoot(Radius(CutOutCentreY) * Radius(CutOutCentreY) - S * S);
    for (int half = 0; half < 2; ++half) {
        C2Half& f = c.c2Front[half];
        C2Half& u = c.c2PlanAbove[half];
        C2Half& l = c.c2PlanBelow[half];
        const double y0 = half == 0 ? 50.6 : CutOutCentreY;
        const double x0 = half == 0 ? 240 - LeftContourX(50.6) : coneRightXAtK, d0 = half == 0 ? 0 : S;
        StoreCurvePoint(f[0], x0, y0);
        StoreCurvePoint(u[0], x0, PlanCentreY - d0);
        StoreCurvePoint(l[0], x0, PlanCentreY + d0);
        double y = y0;
        for (std::size_t j = 1; j + 1 < f.size(); ++j) {
            y += S / 40;
            const double depth = half == 0 ? y - 50.6 : S - (y - CutOutCentreY);
            const double x = AxisX + ClampedRoot(Radius(y) * Radius(y) - depth * depth);
            StoreCurvePoint(f[j], x, y);
            StoreCurvePoint(u[j], x, PlanCentreY - depth);
            StoreCurvePoint(l[j], x, PlanCentreY + depth);
        }
        const double x1 = half == 0 ? coneRightXAtK : 240 - LeftContourX(144.6), y1 = half == 0 ? CutOutCentreY : 144.6,
                     d1 = half == 0 ? S : 0;
        StoreCurvePoint(f[40], x1, y1);
        StoreCurvePoint(u[40], x1, PlanCentreY - d1);
        StoreCurvePoint(l[40], x1, PlanCentreY + d1);
    }
}

// The cutting plane of the lower part: its frontal x at the height y.
double CutX(double y) { return LeftContourX(157.6) + (y - 157.6) / -F.contourSlope; }
double CutDepth(double y) { return ClampedRoot(Radius(y) * Radius(y) - (AxisX - CutX(y)) * (AxisX - CutX(y))); }

void BuildC3(CutOutCurves& c) {
    StoreCurvePoint(c.c3PlanAbove[0], LeftContourX(157.6), PlanCentreY);
    StoreCurvePoint(c.c3PlanBelow[0], LeftContourX(157.6), PlanCentreY);
    double y = 157.6;
    for (int j = 1; j <= 44; ++j) {
        y += (224.8 - 157.6) / 45;
        StoreCurvePoint(c.c3PlanAbove[j], CutX(y), PlanCentreY - CutDepth(y));
        StoreCurvePoint(c.c3PlanBelow[j], CutX(y), PlanCentreY + CutDepth(y));
    }
    for (const auto& [j, level] : {std::pair{45, 258.4}, std::pair{46, 292.0}}) {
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
    Select(ThickPen(DarkBlue));
    if (withP) {
        drawing.PointPath(Curves.pLeft);
        drawing.PointPath(Curves.pRight);
    }
    drawing.Arc(drawing.Stored(OProfile), R, R, F.rightJunction, F.leftJunction);
    drawing.Arc(drawing.Stored(KProfile), R, R, Pt{ProfileAxisX, CutOutCentreY - R},
                Pt{ProfileAxisX, CutOutCentreY - R});
    drawing.Path(ThickPen(DarkBlue), {F.leftJunction, Pt{265, 292}, Pt{281.8, 292}});
    drawing.Path(ThickPen(DarkBlue), {F.rightJunction, Pt{505, 292}, Pt{488.2, 292}});
    drawing.Path(ThickPen(DarkBlue), {Pt{ProfileAxisX, 50.6}, Pt{338, CutOutCentreY}, Pt{ProfileAxisX, 144.6},
                                      Pt{432, CutOutCentreY}, Pt{ProfileAxisX, 50.6}});
    drawing.Path(ThickPen(DarkBlue),
                 {Pt{ProfileAxisX - F.halfChord, 16}, Pt{ProfileAxisX - F.halfChord, 43.122}, F.leftJunction});
    drawing.Path(ThickPen(DarkBlue),
                 {Pt{ProfileAxisX + F.halfChord, 16}, Pt{ProfileAxisX + F.halfChord, 43.122}, F.rightJunction});
    for (double y : {191.2, 224.8, 258.4}) {
        const double half = std::sqrt((y - 157.6) / F.k);
        drawing.Line(ThickPen(DarkBlue), Pt{ProfileAxisX - half, y}, Pt{ProfileAxisX + half, y});
    }
}

void ProfileCentreLines() {
    drawing.Line(CentreLine, Pt{ProfileAxisX, 3.8}, Pt{ProfileAxisX, 307});
    drawing.Line(CentreLine, Pt{F.leftJunction.x - 10, CentreY}, Pt{F.rightJunction.x + 10, CentreY});
    drawing.Line(CentreLine, Pt{F.leftJunction.x - 20, CutOutCentreY}, Pt{F.rightJunction.x + 20, CutOutCentreY});
}

Pt FrontLeftJunction() { return {F.leftJunction.x - 265, F.leftJunction.y}; }
Pt FrontRightJunction() { return {F.rightJunction.x - 265, F.rightJunction.y}; }
double JoiningRadius() { return PlanCentreY - (292 + F.leftJunction.x - 240); }

void GivenProfile() {
    SetCaption("    14.105  Поверхность  вращения  с  вырезами");
    // The labels of PointOneOfTopCutOut and SlotArcInFront are black even while the text is hidden
    // (the pages, which leave black, then print nothing).
    SelectTextColour(BlackText);
    DrawProfile(true);
    drawing.Line(DottedPen(Blue), Pt{ProfileAxisX - F.halfChord, 16}, Pt{ProfileAxisX + F.halfChord, 16});
    ProfileCentreLines();
    Text14_105Page1();
}

void OutlineInFrontAndPlan() {
    Select(ThinPen(Black));
    drawing.Line(ThinPen(Black), Pt{240, 292}, Pt{515, 567});
    drawing.Line(ThinPen(Black), Pt{265, 292}, Pt{10, 292});
    drawing.Path(LinkPen, {Pt{265, 292}, Pt{265, 317}, Pt{AxisX, 317}});
    drawing.Path(LinkPen, {Pt{505, 292}, Pt{505, 557}, Pt{AxisX, 557}});
    Select(ThickPen(DarkBlue));
    drawing.Arc(drawing.Stored(OPlan), BaseRadius, BaseRadius, Pt{P[OPlan].x, P[OPlan].y - BaseRadius},
                Pt{P[OPlan].x, P[OPlan].y - BaseRadius});
    drawing.Arc(drawing.Stored(OFront), R, R, FrontRightJunction(), FrontLeftJunction());
    drawing.Path(ThickPen(DarkBlue), {FrontRightJunction(), Pt{240, 292}, Pt{0, 292}, FrontLeftJunction()});
    drawing.Line(CentreLine, Pt{AxisX, 3.8}, Pt{AxisX, 572});
    drawing.Line(CentreLine, Pt{255, PlanCentreY}, Pt{-15, PlanCentreY});
    drawing.Line(CentreLine, Pt{181.010, CentreY}, Pt{58.990, CentreY});
    drawing.Dots(ThinPen(Red), ColorBrush(White), {Pt{0, 292}, FrontLeftJunction()}, 3);
    Text14_105Page2();
}

void PointOneOfTopCutOut() {
    Select(ThinPen(White));
    drawing.Dots({Pt{0, 292}, FrontLeftJunction()}, 3);
    drawing.Path(ThinPen(White), {Pt{265, 292}, Pt{265, 317}, Pt{AxisX, 317}});
    drawing.Path(ThinPen(White), {Pt{505, 292}, Pt{505, 557}, Pt{AxisX, 557}});
    const double halfChord = F.halfChord;
    drawing.Path(LinkPen,
                 {Pt{ProfileAxisX - halfChord, 16}, Pt{AxisX + halfChord, 16}, Pt{AxisX + halfChord, PlanCentreY}});
    drawing.Path(LinkPen, {Pt{ProfileAxisX + halfChord, 43.122}, Pt{ProfileAxisX + halfChord, PlanCentreY + halfChord},
                           Pt{AxisX, PlanCentreY + halfChord}});
    drawing.Line(ThickPen(DarkBlue), Pt{AxisX + halfChord, 16}, Pt{AxisX, 16});
    Select(ThickPen(DarkBlue));
    drawing.Arc(drawing.Stored(OFront), R, R, FrontRightJunction(), FrontLeftJunction());
    drawing.Path(ThickPen(DarkBlue), {FrontRightJunction(), Pt{240, 292}, Pt{0, 292}, FrontLeftJunction()});
    Select(ThickPen(DarkBlue));
    drawing.Arc(drawing.Stored(OPlan), BaseRadius, BaseRadius, Pt{P[OPlan].x, P[OPlan].y - BaseRadius},
                Pt{P[OPlan].x, P[OPlan].y - BaseRadius});
    drawing.Dots(ThinPen(Red), ColorBrush(Red),
                 {Pt{ProfileAxisX + halfChord, 16}, Pt{AxisX, 16}, Pt{AxisX, PlanCentreY + halfChord}}, 3);
    drawing.Labels(16, Times, Regular,
                   {{{ProfileAxisX + halfChord, 16}, 6, -14, "1'''"},
                    {{AxisX, 16}, 5, 2, "1''"},
                    {{AxisX, PlanCentreY + halfChord}, 5, 1, "1'"}});
    Text14_105Page3();
}

void TopCutOutOnSphere() {
    const double halfChord = F.halfChord;
    WhiteRect(AxisX, 8.8, AxisX + halfChord, 16);
    drawing.Line(ThickPen(DarkBlue), Pt{AxisX, 8.8}, Pt{AxisX, 16});
    drawing.Line(ThickPen(DarkBlue), Pt{AxisX + halfChord, 16}, Pt{AxisX, 16});
    Select(ThickPen(DarkBlue));
    drawing.Arc(drawing.Stored(OPlan), halfChord, halfChord, Pt{AxisX, PlanCentreY + halfChord},
                Pt{AxisX, PlanCentreY - halfChord});
    drawing.Line(ThickPen(DarkBlue), Pt{AxisX, PlanCentreY - halfChord}, Pt{AxisX, PlanCentreY + halfChord});
    drawing.Dots(ThinPen(Red), NoBrush, {Pt{AxisX, 16}, Pt{AxisX, PlanCentreY + halfChord}}, 2);
}

void JoiningCircleInPlan() {
    const double halfChord = F.halfChord;
    drawing.Path(ThinPen(White),
                 {Pt{ProfileAxisX - halfChord, 16}, Pt{AxisX + halfChord, 16}, Pt{AxisX + halfChord, PlanCentreY}});
    drawing.Path(ThinPen(White),
                 {Pt{ProfileAxisX + halfChord, 43.122}, Pt{ProfileAxisX + halfChord, PlanCentreY + halfChord},
                  Pt{AxisX, PlanCentreY + halfChord}});
    drawing.Path(LinkPen, {F.leftJunction, Pt{F.leftJunction.x, PlanCentreY - JoiningRadius()},
                           Pt{AxisX, PlanCentreY - JoiningRadius()}});
    Select(ThickPen(DarkBlue));
    drawing.Arc(drawing.Stored(OPlan), JoiningRadius(), JoiningRadius(), Pt{AxisX, PlanCentreY - JoiningRadius()},
                Pt{AxisX, PlanCentreY + JoiningRadius()});
}

void SlotEdgesInPlan() {
    const double halfChord = F.halfChord;
    WhiteRect(FrontLeftJunction().x, PlanCentreY + halfChord, AxisX, PlanCentreY - halfChord);
    drawing.Line(CentreLine, Pt{255, PlanCentreY}, Pt{-15, PlanCentreY});
    drawing.Line(ThickPen(DarkBlue), Pt{AxisX, PlanCentreY + halfChord}, Pt{F.x2, PlanCentreY + halfChord});
    drawing.Line(ThickPen(DarkBlue), Pt{AxisX, PlanCentreY - halfChord}, Pt{F.x2, PlanCentreY - halfChord});
    drawing.Line(ThickPen(DarkBlue), Pt{AxisX, PlanCentreY - halfChord}, Pt{AxisX, PlanCentreY + halfChord});
    drawing.Dots(ThinPen(Red), NoBrush, {Pt{AxisX, PlanCentreY + halfChord}}, 2);
}

void SlotBackEdgeInPlan() {
    const double halfChord = F.halfChord;
    drawing.Line(ThickPen(DarkBlue), Pt{AxisX, PlanCentreY + halfChord}, Pt{AxisX, PlanCentreY - JoiningRadius()});
    drawing.Line(ThickPen(DarkBlue), Pt{AxisX, PlanCentreY + halfChord}, Pt{AxisX, PlanCentreY + JoiningRadius()});
    drawing.Dots(ThinPen(Red), NoBrush, {Pt{AxisX, PlanCentreY + halfChord}}, 2);
}

void SlotArcInFront() {
    const double halfChord = F.halfChord;
    drawing.Line(LinkPen, F.leftJunction, Pt{F.x2, 43.122});
    drawing.Line(LinkPen, Pt{F.x2, PlanCentreY - halfChord}, Pt{F.x2, 43.122});
    Select(ThickPen(DarkBlue));
    drawing.Arc(drawing.Stored(OFront), TopArcRadius, TopArcRadius, Pt{AxisX, 15}, Pt{F.x2, 43.122});
    drawing.Dots(ThinPen(Red), NoBrush,
                 {Pt{F.x2, 43.122}, F.rightJunction, Pt{F.x2 + 1, PlanCentreY + halfChord}, Pt{AxisX, 16}}, 2);
    drawing.Labels(16, Times, Regular,
                   {{{F.rightJunction.x, F.rightJunction.y}, 7, -10, "2'''"},
                    {{F.x2, 43.122}, -22, -10, "2''"},
                    {{F.x2, PlanCentreY + halfChord}, -14, -10, "2'"}});
}

void SlotEdgesInFront() {
    drawing.Path(ThickPen(DarkBlue), {Pt{F.x2, 43.122}, Pt{AxisX, 43.122}, Pt{AxisX, 16}});
    drawing.Dots(ThinPen(Red), NoBrush, {Pt{F.x2, 43.122}, Pt{AxisX, 16}}, 2);
}

// The horizontal view and the frontal sphere as stage 1 leaves them.
void DrawStage1() {
    const double halfChord = F.halfChord;
    Select(ThickPen(DarkBlue));
    drawing.Arc(drawing.Stored(OPlan), BaseRadius, BaseRadius, Pt{P[OPlan].x, P[OPlan].y - BaseRadius},
                Pt{P[OPlan].x, P[OPlan].y - BaseRadius});
    drawing.Arc(drawing.Stored(OFront), R, R, Pt{AxisX, 8.8}, FrontLeftJunction());
    Select(ThickPen(DarkBlue));
    drawing.Arc(drawing.Stored(OFront), R, R, FrontRightJunction(), Pt{AxisX + halfChord, 16});
    drawing.Path(ThickPen(DarkBlue), {FrontRightJunction(), Pt{240, 292}, Pt{0, 292}, FrontLeftJunction()});
    drawing.Line(ThickPen(DarkBlue), Pt{AxisX + halfChord, 16}, Pt{AxisX, 16});
    Select(ThickPen(DarkBlue));
    drawing.Arc(drawing.Stored(OPlan), halfChord, halfChord, Pt{AxisX, PlanCentreY + halfChord},
                Pt{AxisX, PlanCentreY - halfChord});
    drawing.Arc(drawing.Stored(OPlan), JoiningRadius(), JoiningRadius(), Pt{AxisX, PlanCentreY - JoiningRadius()},
                Pt{F.x2, PlanCentreY + halfChord});
    Select(ThickPen(DarkBlue));
    drawing.Arc(drawing.Stored(OPlan), JoiningRadius(), JoiningRadius(), Pt{F.x2, PlanCentreY - halfChord},
                Pt{AxisX, PlanCentreY + JoiningRadius()});
    drawing.Arc(drawing.Stored(OFront), TopArcRadius, TopArcRadius, Pt{AxisX, 15}, Pt{F.x2, 43.122});
    drawing.Path(ThickPen(DarkBlue), {Pt{F.x2, 43.122}, Pt{AxisX, 43.122}, Pt{AxisX, 8.8}});
    WhiteRect(FrontLeftJunction().x, PlanCentreY + halfChord, AxisX, PlanCentreY - halfChord);
    drawing.Line(ThickPen(DarkBlue), Pt{AxisX, PlanCentreY - JoiningRadius()},
                 Pt{AxisX, PlanCentreY + JoiningRadius()});
    drawing.Line(ThickPen(DarkBlue), Pt{AxisX, PlanCentreY + halfChord}, Pt{F.x2, PlanCentreY + halfChord});
    drawing.Line(ThickPen(DarkBlue), Pt{AxisX, PlanCentreY - halfChord}, Pt{F.x2, PlanCentreY - halfChord});
}

void StageOneFigure() {
    ClearScreen();
    DrawProfile(true);
    DrawStage1();
    drawing.Line(DottedPen(Blue), Pt{ProfileAxisX - F.halfChord, 16}, Pt{ProfileAxisX + F.halfChord, 16});
    ProfileCentreLines();
    drawing.Line(CentreLine, Pt{AxisX, 3.8}, Pt{AxisX, 572});
    drawing.Line(CentreLine, Pt{255, PlanCentreY}, Pt{-15, PlanCentreY});
    drawing.Line(CentreLine, Pt{181.010, CentreY}, Pt{58.990, CentreY});
    drawing.Line(ThinPen(Black), Pt{240, 292}, Pt{515, 567});
    Text14_105Page1();
    Text14_105Page2();
    Text14_105Page3();
    Text14_105Page4();
}

// Points of the conical part at the heights of the square's corners.
double ConeLeftXAtK() { return AxisX - ClampedRoot(Radius(CutOutCentreY) * Radius(CutOutCentreY) - S * S); }
double ConeRightXAtK() { return 240 - ConeLeftXAtK(); }

void Stage2Links(Pen pen) {
    drawing.Path(pen, {Pt{ProfileAxisX, 50.6}, Pt{LeftContourX(50.6), 50.6}, Pt{LeftContourX(50.6), PlanCentreY}});
    drawing.Line(pen, Pt{240 - LeftContourX(50.6), 50.6}, Pt{240 - LeftContourX(50.6), PlanCentreY});
    drawing.Path(pen, {Pt{ProfileAxisX, 144.6}, Pt{LeftContourX(144.6), 144.6}, Pt{LeftContourX(144.6), PlanCentreY}});
    drawing.Line(pen, Pt{240 - LeftContourX(144.6), 144.6}, Pt{240 - LeftContourX(144.6), PlanCentreY});
}

void LinksOfSquareHeights() {
    Stage2Links(LinkPen);
    Select(ColorBrush(Red));
    drawing.Dots(
        ThinPen(Red), NoBrush,
        {Pt{ProfileAxisX, 50.6}, Pt{ProfileAxisX, 144.6}, Pt{LeftContourX(50.6), 50.6}, Pt{LeftContourX(144.6), 144.6},
         Pt{240 - LeftContourX(50.6), 50.6}, Pt{240 - LeftContourX(144.6), 144.6}, Pt{LeftContourX(50.6), PlanCentreY},
         Pt{LeftContourX(144.6), PlanCentreY}, Pt{240 - LeftContourX(50.6), PlanCentreY},
         Pt{240 - LeftContourX(144.6), PlanCentreY}},
        2);
}

void ParallelOfKInPlan() {
    const double r = Radius(CutOutCentreY);
    drawing.Path(LinkPen, {Pt{ProfileAxisX + r, CutOutCentreY}, Pt{ProfileAxisX + r, PlanCentreY + r},
                           Pt{AxisX, PlanCentreY + r}});
    Select(ThickPen(Teal));
    drawing.Arc(drawing.Stored(OPlan), r, r, Pt{P[OPlan].x, P[OPlan].y - r}, Pt{P[OPlan].x, P[OPlan].y - r});
}

void PointsAtKInPlan() {
    drawing.Path(LinkPen, {Pt{338, CutOutCentreY}, Pt{338, 390}, Pt{ConeLeftXAtK(), 390}});
    drawing.Dots(ThinPen(Red), NoBrush,
                 {Pt{338, CutOutCentreY}, Pt{432, CutOutCentreY}, Pt{ConeLeftXAtK(), 390}, Pt{ConeRightXAtK(), 390},
                  Pt{ConeLeftXAtK(), 484}, Pt{ConeRightXAtK(), 484}},
                 2);
}

void ParallelOfKInFront() {
    drawing.Line(LinkPen, Pt{ConeLeftXAtK(), 390}, Pt{ConeLeftXAtK(), CutOutCentreY});
    drawing.Line(LinkPen, Pt{ConeRightXAtK(), 390}, Pt{ConeRightXAtK(), CutOutCentreY});
    drawing.Line(ThickPen(Teal), Pt{AxisX + Radius(CutOutCentreY), CutOutCentreY},
                 Pt{AxisX - Radius(CutOutCentreY), CutOutCentreY});
    drawing.Dots(ThinPen(Red), NoBrush,
                 {Pt{ConeLeftXAtK(), 390}, Pt{ConeRightXAtK(), 390}, Pt{ConeLeftXAtK(), CutOutCentreY},
                  Pt{ConeRightXAtK(), CutOutCentreY}},
                 2);
}

void LinksOfKErased() {
    const double r = Radius(CutOutCentreY);
    Stage2Links(ThinPen(White));
    drawing.Path(ThinPen(White), {Pt{ProfileAxisX + r, CutOutCentreY}, Pt{ProfileAxisX + r, PlanCentreY + r},
                                  Pt{AxisX, PlanCentreY + r}});
    drawing.Path(ThinPen(White), {Pt{338, CutOutCentreY}, Pt{338, 390}, Pt{ConeLeftXAtK(), 390}});
    drawing.Line(ThinPen(White), Pt{ConeLeftXAtK(), 390}, Pt{ConeLeftXAtK(), CutOutCentreY});
    drawing.Line(ThinPen(White), Pt{ConeRightXAtK(), 390}, Pt{ConeRightXAtK(), CutOutCentreY});
    drawing.Line(ThickPen(White), Pt{AxisX + r, CutOutCentreY}, Pt{AxisX - r, CutOutCentreY});
    Select(ThickPen(White));
    drawing.Arc(drawing.Stored(OPlan), r, r, Pt{P[OPlan].x, P[OPlan].y - r}, Pt{P[OPlan].x, P[OPlan].y - r});
    drawing.Dots(
        ThinPen(Red), NoBrush,
        {Pt{ConeLeftXAtK(), 390}, Pt{ConeRightXAtK(), 390}, Pt{ConeLeftXAtK(), CutOutCentreY},
         Pt{ConeRightXAtK(), CutOutCentreY}, Pt{338, CutOutCentreY}, Pt{432, CutOutCentreY}, Pt{ConeLeftXAtK(), 484},
         Pt{ConeRightXAtK(), 484}, Pt{ProfileAxisX, 50.6}, Pt{ProfileAxisX, 144.6}, Pt{LeftContourX(50.6), 50.6},
         Pt{LeftContourX(144.6), 144.6}, Pt{240 - LeftContourX(50.6), 50.6}, Pt{240 - LeftContourX(144.6), 144.6},
         Pt{LeftContourX(50.6), PlanCentreY}, Pt{LeftContourX(144.6), PlanCentreY},
         Pt{240 - LeftContourX(50.6), PlanCentreY}, Pt{240 - LeftContourX(144.6), PlanCentreY}},
        2);
}

// One of the heights CutOutCentreY -+ s/2: its parallels and the four profile points.
constexpr double HalfS = S / 2;
double CircleHalf() { return ClampedRoot(S * S - HalfS * HalfS); }
double LeftX(double y) { return AxisX - ClampedRoot(Radius(y) * Radius(y) - CircleHalf() * CircleHalf()); }
double RightX(double y) { return AxisX + ClampedRoot(Radius(y) * Radius(y) - HalfS * HalfS); }

void ParallelCircles(Pen thick, double y) {
    const double r = Radius(y);
    drawing.Line(thick, Pt{ProfileAxisX - r, y}, Pt{ProfileAxisX + r, y});
    drawing.Line(thick, Pt{AxisX - r, y}, Pt{AxisX + r, y});
    Select(thick);
    drawing.Arc(drawing.Stored(OPlan), r, r, Pt{P[OPlan].x, P[OPlan].y - r}, Pt{P[OPlan].x, P[OPlan].y - r});
}

void ProfileMarks(double y) {
    drawing.Dots(ThinPen(Red), NoBrush,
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
    ParallelCircles(ThickPen(Teal), 74.1);
    ProfileMarks(74.1);
}

void UpperSquarePoints() {
    SquareChain(LinkPen, 74.1);
    drawing.Dots(ThinPen(Red), NoBrush,
                 {Pt{ProfileAxisX - HalfS, 74.1}, Pt{RightX(74.1), PlanCentreY - HalfS},
                  Pt{RightX(74.1), PlanCentreY + HalfS}, Pt{RightX(74.1), 74.1}},
                 2);
}

void UpperCirclePoints() {
    CircleChain(LinkPen, 74.1);
    drawing.Dots(ThinPen(Red), NoBrush,
                 {Pt{ProfileAxisX - CircleHalf(), 74.1}, Pt{LeftX(74.1), PlanCentreY - CircleHalf()},
                  Pt{LeftX(74.1), PlanCentreY + CircleHalf()}, Pt{LeftX(74.1), 74.1}},
                 2);
}

void LowerParallel() {
    SquareChain(ThinPen(White), 74.1);
    CircleChain(ThinPen(White), 74.1);
    ParallelCircles(ThickPen(White), 74.1);
    ParallelCircles(ThickPen(Teal), 121.1);
    drawing.Dots(ThinPen(Red), NoBrush,
                 {Pt{RightX(74.1), PlanCentreY - HalfS}, Pt{RightX(74.1), PlanCentreY + HalfS}, Pt{RightX(74.1), 74.1},
                  Pt{LeftX(74.1), PlanCentreY - CircleHalf()}, Pt{LeftX(74.1), PlanCentreY + CircleHalf()},
                  Pt{LeftX(74.1), 74.1}},
                 2);
    ProfileMarks(74.1);
    ProfileMarks(121.1);
}

void LowerSquarePoints() {
    SquareChain(LinkPen, 121.1);
    drawing.Dots(ThinPen(Red), NoBrush,
                 {Pt{ProfileAxisX - HalfS, 121.1}, Pt{RightX(121.1), PlanCentreY - HalfS},
                  Pt{RightX(121.1), PlanCentreY + HalfS}, Pt{RightX(121.1), 121.1}},
                 2);
}

void LowerCirclePoints() {
    CircleChain(LinkPen, 121.1);
    drawing.Dots(ThinPen(Red), NoBrush,
                 {Pt{ProfileAxisX - CircleHalf(), 121.1}, Pt{LeftX(121.1), PlanCentreY - CircleHalf()},
                  Pt{LeftX(121.1), PlanCentreY + CircleHalf()}, Pt{LeftX(121.1), 121.1}},
                 2);
}

void LowerParallelErased() {
    SquareChain(ThinPen(White), 121.1);
    CircleChain(ThinPen(White), 121.1);
    ParallelCircles(ThickPen(White), 121.1);
    drawing.Dots(
        ThinPen(Red), NoBrush,
        {Pt{ProfileAxisX - HalfS, 121.1}, Pt{RightX(121.1), PlanCentreY - HalfS}, Pt{ProfileAxisX + HalfS, 121.1},
         Pt{ProfileAxisX + CircleHalf(), 121.1}, Pt{RightX(121.1), PlanCentreY + HalfS}, Pt{RightX(121.1), 121.1},
         Pt{ProfileAxisX - CircleHalf(), 121.1}, Pt{LeftX(121.1), PlanCentreY - CircleHalf()},
         Pt{LeftX(121.1), PlanCentreY + CircleHalf()}, Pt{LeftX(121.1), 121.1},
         Pt{LeftX(74.1), PlanCentreY - CircleHalf()}},
        2);
}

void DrawC1() {
    Select(ThickPen(DarkBlue));
    drawing.PointPath(Curves.c1Front);
    drawing.PointPath(Curves.c1PlanAbove);
    drawing.PointPath(Curves.c1PlanBelow);
}

void DrawC2() {
    Select(ThickPen(DarkBlue));
    for (int half = 0; half < 2; ++half)
        for (const C2Half* run : {&Curves.c2Front[half], &Curves.c2PlanAbove[half], &Curves.c2PlanBelow[half]})
            drawing.PointPath(*run);
}

// The whole outline chain of the frontal view and the whole base circle of
// the plan, in the pen in force: what the erases below draw again in white.
void OutlineChain() { drawing.Path({FrontRightJunction(), Pt{240, 292}, Pt{0, 292}, FrontLeftJunction()}); }
void BaseCircleArc() {
    drawing.Arc(drawing.Stored(OPlan), BaseRadius, BaseRadius, Pt{P[OPlan].x, P[OPlan].y - BaseRadius},
                Pt{P[OPlan].x, P[OPlan].y - BaseRadius});
}

void CircularCutOutCurve() {
    EraseWithin(LeftContourX(144.6) - 5, 50.6, LeftContourX(50.6) + 5, 144.6, OutlineChain);
    DrawC1();
    Select(ColorBrush(Red));
    drawing.Dots(ThinPen(Red), NoBrush,
                 {Pt{LeftContourX(50.6), 50.6}, Pt{LeftX(74.1), 74.1}, Pt{ConeLeftXAtK(), CutOutCentreY},
                  Pt{LeftX(121.1), 121.1}, Pt{LeftContourX(144.6), 144.6}, Pt{LeftX(121.1), PlanCentreY - CircleHalf()},
                  Pt{LeftX(121.1), PlanCentreY + CircleHalf()}, Pt{LeftX(74.1), PlanCentreY - CircleHalf()},
                  Pt{LeftX(74.1), PlanCentreY + CircleHalf()}, Pt{LeftContourX(144.6), PlanCentreY},
                  Pt{LeftContourX(50.6), PlanCentreY}, Pt{ConeLeftXAtK(), 390}, Pt{ConeLeftXAtK(), 484}},
                 2);
}

void SquareCutOutCurve() {
    EraseWithin(240 - LeftContourX(50.6) - 5, 50.6, 240 - LeftContourX(144.6) + 5, 144.6, OutlineChain);
    DrawC2();
    Select(ColorBrush(Red));
    drawing.Dots(
        ThinPen(Red), NoBrush,
        {Pt{240 - LeftContourX(50.6), 50.6}, Pt{RightX(74.1), 74.1}, Pt{ConeRightXAtK(), CutOutCentreY},
         Pt{RightX(121.1), 121.1}, Pt{240 - LeftContourX(144.6), 144.6}, Pt{240 - LeftContourX(50.6), PlanCentreY},
         Pt{240 - LeftContourX(144.6), PlanCentreY}, Pt{RightX(74.1), PlanCentreY - HalfS},
         Pt{RightX(74.1), PlanCentreY + HalfS}, Pt{ConeRightXAtK(), 484}, Pt{ConeRightXAtK(), 390},
         Pt{RightX(121.1), PlanCentreY - HalfS}, Pt{RightX(121.1), PlanCentreY + HalfS}},
        2);
}

void TopOfLowerCutOuts() {
    drawing.Line(LinkPen, Pt{ProfileAxisX, 157.6}, Pt{LeftContourX(157.6), 157.6});
    drawing.Dots(ThinPen(Red), NoBrush, {Pt{ProfileAxisX, 157.6}, Pt{LeftContourX(157.6), 157.6}}, 2);
    Text14_105Page5();
}

void LeftCutOutEdge() {
    const double vertexX = LeftContourX(157.6), foot = CutX(292), d = CutDepth(292);
    EraseWithin(-5, 157.6, vertexX + 5, 295, OutlineChain);
    EraseWithin(-5, 289, foot, 295, OutlineChain);
    drawing.Line(ThickPen(DarkBlue), Pt{vertexX, 157.6}, Pt{foot, 292});
    drawing.Line(LinkPen, Pt{vertexX, 157.6}, Pt{vertexX, PlanCentreY});
    drawing.Line(LinkPen, Pt{foot, 292}, Pt{foot, PlanCentreY - d});
    drawing.Line(LinkPen, Pt{2 * AxisX - foot, PlanCentreY - d}, Pt{2 * AxisX - foot, 292});
    drawing.Dots(ThinPen(Red), NoBrush,
                 {Pt{foot, 292}, Pt{vertexX, 157.6}, Pt{foot, PlanCentreY - d}, Pt{foot, PlanCentreY + d},
                  Pt{vertexX, PlanCentreY}, Pt{2 * AxisX - foot, PlanCentreY - d},
                  Pt{2 * AxisX - foot, PlanCentreY + d}, Pt{2 * AxisX - foot, 292}},
                 2);
}

// One band level of the lower part: its links, its parallel and marks.
void BandAt(double y, double endX, double circle) {
    const double x = CutX(y), d = CutDepth(y);
    drawing.Line(LinkPen, Pt{endX, y}, Pt{x, y});
    drawing.Line(LinkPen, Pt{240 - LeftContourX(y), y}, Pt{240 - LeftContourX(y), PlanCentreY});
    drawing.Line(LinkPen, Pt{x, y}, Pt{x, PlanCentreY - d});
    drawing.Line(LinkPen, Pt{240 - x, PlanCentreY - d}, Pt{240 - x, y});
    Select(ThickPen(Teal));
    drawing.Arc(drawing.Stored(OPlan), circle, circle, Pt{P[OPlan].x, P[OPlan].y - circle},
                Pt{P[OPlan].x, P[OPlan].y - circle});
    drawing.Dots(ThinPen(Red), NoBrush,
                 {Pt{x, y}, Pt{x, PlanCentreY - d}, Pt{x, PlanCentreY + d}, Pt{240 - x, PlanCentreY - d},
                  Pt{240 - x, PlanCentreY + d}, Pt{240 - x, y}},
                 2);
}

double BandEnd(double y) { return ProfileAxisX - std::sqrt((y - 157.6) / F.k); }

void FirstBand() { BandAt(191.2, BandEnd(191.2), Radius(191.2) + 1); }
void SecondBand() { BandAt(224.8, BandEnd(224.8), Radius(224.8) + 1); }
void ThirdBand() { BandAt(258.4, BandEnd(258.4), Radius(258.4)); }

void BandEdgesInFront() {
    for (double y : {191.2, 224.8, 258.4})
        drawing.Line(ThickPen(DarkBlue), Pt{240 - CutX(y), y}, Pt{240 - LeftContourX(y), y});
    drawing.Dots(ThinPen(Red), NoBrush,
                 {Pt{240 - CutX(191.2), 191.2}, Pt{240 - CutX(224.8), 224.8}, Pt{240 - CutX(258.4), 258.4},
                  Pt{240 - CutX(292), 292}},
                 2);
}

void OutlineErasedAtBands() {
    EraseWithin(240 - CutX(292), 289, 245, 295, OutlineChain);
    EraseWithin(240 - LeftContourX(258.4) - 5, 258.4, 245, 295, OutlineChain);
    EraseWithin(240 - LeftContourX(191.2) - 5, 191.2, 240 - LeftContourX(224.8) + 5, 224.8, OutlineChain);
}

void RightCutOutEdges() {
    drawing.Line(ThickPen(DarkBlue), Pt{240 - CutX(292), 292}, Pt{240 - CutX(258.4), 258.4});
    drawing.Line(ThickPen(DarkBlue), Pt{240 - CutX(224.8), 224.8}, Pt{240 - CutX(191.2), 191.2});
    drawing.Dots(ThinPen(Red), NoBrush,
                 {Pt{240 - CutX(191.2), 191.2}, Pt{240 - CutX(224.8), 224.8}, Pt{240 - CutX(258.4), 258.4},
                  Pt{240 - CutX(292), 292}},
                 2);
}

// The right part of the lower cut-outs in the plan.
void LowerPlanRight() {
    const auto at = [](double y, double sign) { return Pt{240 - CutX(y), PlanCentreY + sign * CutDepth(y)}; };
    drawing.Line(ThickPen(DarkBlue), at(292, -1), at(258.4, -1));
    drawing.Line(ThickPen(DarkBlue), at(292, 1), at(258.4, 1));
    Select(ThickPen(DarkBlue));
    drawing.Arc(drawing.Stored(OPlan), Radius(258.4), Radius(258.4), at(258.4, 1), at(258.4, -1));
    drawing.Arc(drawing.Stored(OPlan), Radius(224.8) + 1, Radius(224.8) + 1, at(224.8, 1), at(224.8, -1));
    Select(ThickPen(DarkBlue));
    drawing.Arc(drawing.Stored(OPlan), Radius(191.2) + 1, Radius(191.2) + 1, at(191.2, 1), at(191.2, -1));
    drawing.Line(ThickPen(DarkBlue), at(191.2, 1), at(224.8, 1));
    drawing.Line(ThickPen(DarkBlue), at(191.2, -1), at(224.8, -1));
}

void RightCutOutsInPlan() {
    const auto at = [](double y, double sign) { return Pt{240 - CutX(y), PlanCentreY + sign * CutDepth(y)}; };
    EraseWithin(at(292, 1).x, PlanCentreY - 125, 245, PlanCentreY + 125, BaseCircleArc);
    LowerPlanRight();
    // The marks at the ends of the erased arc too, as ParabolaInPlan marks
    // those of the left one.
    drawing.Dots(ThinPen(Red), NoBrush,
                 {at(292, -1), at(292, 1), at(191.2, -1), at(191.2, 1), at(224.8, -1), at(224.8, 1), at(258.4, -1),
                  at(258.4, 1)},
                 2);
}

void ParabolaInPlan() {
    const double foot = CutX(292), d = CutDepth(292);
    EraseWithin(-5, PlanCentreY - 125, foot, PlanCentreY + 125, BaseCircleArc);
    Select(ThickPen(DarkBlue));
    drawing.PointPath(Curves.c3PlanAbove);
    drawing.PointPath(Curves.c3PlanBelow);
    drawing.Dots(ThinPen(Red), NoBrush,
                 {Pt{foot, PlanCentreY - d}, Pt{foot, PlanCentreY + d}, Pt{LeftContourX(157.6), PlanCentreY},
                  Pt{CutX(191.2), PlanCentreY - CutDepth(191.2)}, Pt{CutX(191.2), PlanCentreY + CutDepth(191.2)},
                  Pt{CutX(224.8), PlanCentreY - CutDepth(224.8)}, Pt{CutX(224.8), PlanCentreY + CutDepth(224.8)},
                  Pt{CutX(258.4), PlanCentreY - CutDepth(258.4)}, Pt{CutX(258.4), PlanCentreY + CutDepth(258.4)}},
                 2);
}

// The final picture on a cleared screen.
void FinalFigure() {
    ClearScreen();
    ProfileCentreLines();
    drawing.Line(CentreLine, Pt{AxisX, 3.8}, Pt{AxisX, 572});
    drawing.Line(CentreLine, Pt{245, PlanCentreY}, Pt{15, PlanCentreY});
    drawing.Line(CentreLine, Pt{181.010, CentreY}, Pt{58.990, CentreY});
    Select(ThickPen(DarkBlue));
    drawing.PointPath(Curves.pLeft);
    drawing.PointPath(Curves.pRight);
    DrawC1();
    DrawC2();
    Select(ThickPen(DarkBlue));
    drawing.PointPath(Curves.c3PlanAbove);
    drawing.PointPath(Curves.c3PlanBelow);
    DrawProfile(false);
    const double foot = CutX(292), d = CutDepth(292);
    Select(ThickPen(DarkBlue));
    drawing.Arc(drawing.Stored(OPlan), BaseRadius, BaseRadius, Pt{2 * AxisX - foot, PlanCentreY - d},
                Pt{foot, PlanCentreY - d});
    drawing.Arc(drawing.Stored(OPlan), BaseRadius, BaseRadius, Pt{foot, PlanCentreY + d},
                Pt{2 * AxisX - foot, PlanCentreY + d});
    LowerPlanRight();
    for (double y : {191.2, 224.8, 258.4})
        drawing.Line(ThickPen(DarkBlue), Pt{240 - CutX(y), y}, Pt{240 - LeftContourX(y), y});
    drawing.Line(ThickPen(DarkBlue), Pt{240 - CutX(292), 292}, Pt{240 - CutX(258.4), 258.4});
    drawing.Line(ThickPen(DarkBlue), Pt{240 - CutX(224.8), 224.8}, Pt{240 - CutX(191.2), 191.2});
    drawing.Line(ThickPen(DarkBlue), Pt{240 - LeftContourX(258.4), 258.4}, Pt{240 - LeftContourX(224.8), 224.8});
    drawing.Line(ThickPen(DarkBlue), Pt{240 - LeftContourX(191.2), 191.2}, Pt{240 - LeftContourX(144.6), 144.6});
    drawing.Path(ThickPen(DarkBlue), {Pt{2 * AxisX - foot, 292}, Pt{foot, 292}, Pt{LeftContourX(157.6), 157.6},
                                      Pt{LeftContourX(144.6), 144.6}});
    const double halfChord = F.halfChord;
    Select(ThickPen(DarkBlue));
    drawing.Arc(drawing.Stored(OFront), R, R, Pt{AxisX, 8.8}, FrontLeftJunction());
    drawing.Arc(drawing.Stored(OFront), R, R, FrontRightJunction(), Pt{AxisX + halfChord, 16});
    drawing.Line(ThickPen(DarkBlue), FrontRightJunction(), Pt{240 - LeftContourX(50.6), 50.6});
    drawing.Line(ThickPen(DarkBlue), FrontLeftJunction(), Pt{LeftContourX(50.6), 50.6});
    drawing.Line(ThickPen(DarkBlue), Pt{AxisX + halfChord, 16}, Pt{AxisX, 16});
    Select(ThickPen(DarkBlue));
    drawing.Arc(drawing.Stored(OFront), TopArcRadius, TopArcRadius, Pt{AxisX, 15}, Pt{F.x2, 43.122});
    drawing.Path(ThickPen(DarkBlue), {Pt{F.x2, 43.122}, Pt{AxisX, 43.122}, Pt{AxisX, 8.8}});
    Select(ThickPen(DarkBlue));
    drawing.Arc(drawing.Stored(OPlan), halfChord, halfChord, Pt{AxisX, PlanCentreY + halfChord},
                Pt{AxisX, PlanCentreY - halfChord});
    drawing.Line(ThickPen(DarkBlue), Pt{AxisX, PlanCentreY - JoiningRadius()},
                 Pt{AxisX, PlanCentreY + JoiningRadius()});
    drawing.Line(ThickPen(DarkBlue), Pt{AxisX, PlanCentreY + halfChord}, Pt{F.x2, PlanCentreY + halfChord});
    drawing.Line(ThickPen(DarkBlue), Pt{AxisX, PlanCentreY - halfChord}, Pt{F.x2, PlanCentreY - halfChord});
    Select(ThickPen(DarkBlue));
    drawing.Arc(drawing.Stored(OPlan), JoiningRadius(), JoiningRadius(), Pt{AxisX, PlanCentreY - JoiningRadius()},
                Pt{F.x2, PlanCentreY - halfChord});
    drawing.Arc(drawing.Stored(OPlan), JoiningRadius(), JoiningRadius(), Pt{F.x2, PlanCentreY + halfChord},
                Pt{AxisX, PlanCentreY + JoiningRadius()});
    drawing.Line(DottedPen(Blue), Pt{ProfileAxisX - halfChord, 16}, Pt{ProfileAxisX + halfChord, 16});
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
