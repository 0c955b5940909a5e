// Illustration 15.1: the perspective apparatus.  An oblique sketch of the
// object plane П1 and the picture plane П0 with the base k, the viewpoint S
// over its foot S1, the principal point P, the horizon h and a point A with
// its perspective A', its plan A1 and its secondary projection A'1; then the
// sketch beside the plan and the perspective view, the distance point D, and
// at last the perspective alone.  Points in the file's own table.
#include "chapters/ch15/ch15_1.h"

namespace {

// Pens and brushes by role: the planes and their edges, the marks; k and
// h; the lines that link a point to its plan (and to S1); the rays from S.
constexpr Brush PlaneBrush = TanBrush, MarkFill = ColorBrush(DarkBlue);
constexpr Pen EdgePen = ThinPen(DarkBlue), TracePen = ThickPen(DarkBlue), LinkPen = ThinPen(Green),
              RayPen = ThinPen(Red);

// The apparatus sketch with the point A and its projections, and from step
// 10 the plan and the perspective view beside it, with the distance point D
// and the ticks of the equal lengths it is found by.
namespace ApparatusAndViews {
using namespace ApparatusPoints;
// clang-format off
enum : int {
    A = ApparatusPointCount, AImage, AImageBar, A1, AImage1,   // A, A', A' with a bar (on k), A1, A'1
    PlanBaseLeft, PlanBaseRight, ViewBaseLeft, ViewBaseRight, ViewTopRight, ViewTopLeft, PlanNearLeft, PlanNearRight, PlanFarRight, PlanFarLeft,   // the plan's k, the perspective view's corners (its bottom on k), the plan's corners
    PlanS1, PlanAImageBar, PlanP1, PlanA1,   // S1, A' with a bar, P1 and A1 of the plan
    ViewP1, ViewHorizonLeft, ViewAImageBar, ViewAImage1, ViewAImage,   // P1, the horizon's left end (its y), A' with a bar, A'1, A' of the view
    ViewD, ViewTick, PlanTick, TickOnS1P1, TickOnSP, D, TickOnPD,   // D of the view, the ticks of the view and the plan and on S1P1 and SP, D of the sketch, the tick on PD
    PointCount
};
// clang-format on
}  // namespace ApparatusAndViews

PointTable<ApparatusAndViews::PointCount> Points;
const View d(CentredMarks, Points, Projection::Plan);

// The sketch's origin and unit: alone in scene 1, smaller above the plan
// and the view of scene 2, which share its unit.
constexpr Pt SketchOrigin = {20, 450}, SketchBesideViewsOrigin = {20, 290};
constexpr double SketchUnit = 3.2, SketchBesideViewsUnit = 2.3;

// The apparatus in units of the sketch: the object plane's depth edge
// DepthEdge and side edge SideEdge from the origin, k BaseShare of the way
// along the depth edges, the picture PictureHeight high, S1 StandFromOrigin
// from the origin and the eye EyeHeight above it.  A stands AFromDepthEnd
// (design units) from the depth edge's end, its perspective A'
// AImageShare of the way from A to S.
constexpr Pt DepthEdge = {110, -50}, SideEdge = {50, 30}, StandFromOrigin = {40, 10};
constexpr double BaseShare = 0.4, PictureHeight = 100, EyeHeight = 80;
constexpr Pt AFromDepthEnd = {-3, 40};
constexpr double AImageShare = 0.4;

// The sketch from the origin O and the unit u: the apparatus, A and its
// projections.
void BuildSketch(double ox, double oy, double u) {
    using namespace ApparatusAndViews;
    BuildApparatus(d, {{ox, oy},
                       {DepthEdge.x * u, DepthEdge.y * u},
                       {SideEdge.x * u, SideEdge.y * u},
                       BaseShare,
                       PictureHeight * u,
                       {StandFromOrigin.x * u, StandFromOrigin.y * u},
                       EyeHeight * u});
    d.Set(A, d.Stored(PlaneDepthEnd) + AFromDepthEnd);                                // A
    d.PointAt(AImage, A, S, AImageShare);                                             // A'
    d.PointAtX(AImageBar, BaseStart, d.Slope(BaseStart, BaseEnd), Points[AImage].x);  // A' with a bar, on k
    d.PointAtX(A1, S1, d.Slope(S1, AImageBar), Points[A].x);                          // A1
    d.PointAtX(AImage1, S, d.Slope(S, A1), Points[AImage].x);                         // A'1
}

// The plan and the perspective view beside the sketch, in design units: k
// at ViewsBaseY, the plan from PlanPanelLeft PlanWiderThanSide wider than
// the sketch's side edge and as deep beyond k as the sketch's k is from its
// origin, the perspective view ViewGap right of it; in the plan S1
// S1Share of the way along the near edge and S1AboveNearEdge above it, A'
// with a bar ABarShare of the way from S1 to the near edge's right end
// (carried onto k), A1 on the ray from S1 A1BeyondK times S1's distance
// beyond k.  The figure places D DShortOfDistance short of the principal
// distance from P.  The ticks of equal lengths
// halve P D, S P and P1 S1 in the views, and mark S1 P1 TickOnS1P1Share of
// the way and P D in the sketch, D DShare of the way along h.
constexpr double ViewsBaseY = 400, PlanWiderThanSide = 25, ViewGap = 20;
constexpr double S1Share = 0.47, S1AboveNearEdge = 30, ABarShare = 0.42, A1BeyondK = 0.78;
constexpr double DShortOfDistance = 12, TickOnS1P1Share = 0.55, DShare = 0.07;

// The plan and the perspective view beside the sketch of scene 2, in the
// sketch's unit u.
void BuildViews(double u) {
    using namespace ApparatusAndViews;
    const double w = Distance(d, PlaneDepthEnd, PlaneFarCorner) + PlanWiderThanSide;  // the plan's width
    const double e = Distance(d, PlaneOrigin, BaseStart);                             // its depth beyond k
    const double y = ViewsBaseY;
    d.Set(PlanBaseLeft, PlanPanelLeft, y);
    d.Set(PlanBaseRight, Points[PlanBaseLeft].x + w, y);
    d.Set(ViewBaseLeft, Points[PlanBaseRight].x + ViewGap, y);
    d.Set(ViewBaseRight, Points[ViewBaseLeft].x + w, y);
    d.Set(ViewTopRight, Points[ViewBaseRight].x, Points[ViewBaseRight].y - PictureHeight * u);
    d.Set(ViewTopLeft, Points[ViewBaseLeft].x, Points[ViewTopRight].y);  // the perspective view
    d.Set(PlanNearLeft, Points[PlanBaseLeft].x, y + e);
    d.Set(PlanNearRight, Points[PlanBaseRight].x, Points[PlanNearLeft].y);
    d.Set(PlanFarRight, Points[PlanBaseRight].x, Points[ViewTopRight].y);
    d.Set(PlanFarLeft, Points[PlanBaseLeft].x, Points[ViewTopRight].y);  // the plan
    d.Set(PlanS1, PointAt(d.Stored(PlanNearLeft), d.Stored(PlanNearRight), S1Share).x,
          Points[PlanNearLeft].y - S1AboveNearEdge);                                           // S1 in the plan
    d.Set(PlanAImageBar, PointAt(d.Stored(PlanS1), d.Stored(PlanNearRight), ABarShare).x, y);  // A' with a bar
    d.Set(PlanP1, Points[PlanS1].x, y);                                                        // P1
    const double a1Y = y - A1BeyondK * (Points[PlanS1].y - y);                                 // the y of A1
    d.Set(PlanA1, PointAtY(d.Stored(PlanS1), d.Slope(PlanS1, PlanAImageBar), a1Y));            // A1
    d.Set(ViewP1, Points[PlanS1].x - Points[PlanBaseLeft].x + Points[ViewBaseLeft].x, y);      // P1 in the perspective
    d.Set(ViewHorizonLeft, Points[ViewBaseLeft].x,
          Points[ViewTopRight].y + (Points[HorizonStart].y - Points[PictureTopStart].y));  // the horizon's left end
    d.Set(ViewAImageBar, Points[PlanAImageBar].x - Points[PlanBaseLeft].x + Points[ViewBaseLeft].x,
          y);                                                                                    // A' with a bar
    d.Set(ViewAImage1, Points[ViewAImageBar].x, y + (Points[AImage1].y - Points[AImageBar].y));  // A'1
    d.Set(ViewAImage, Points[ViewAImageBar].x, y + (Points[AImage].y - Points[AImageBar].y));    // A'
    d.Set(ViewD, Points[ViewP1].x + (Points[PlanS1].y - Points[PlanP1].y) - DShortOfDistance,
          Points[ViewHorizonLeft].y);
    d.Set(ViewTick, Midpoint(d.Stored(ViewP1), d.Stored(ViewD)).x, Points[ViewHorizonLeft].y);
    d.Set(PlanTick, Points[PlanS1].x, Midpoint(d.Stored(PlanP1), d.Stored(PlanS1)).y);
    d.PointAt(TickOnS1P1, S1, P1, TickOnS1P1Share);
    d.Midpoint(TickOnSP, S, P);
    d.PointAt(D, HorizonStart, HorizonEnd, DShare);  // D in the sketch
    d.Midpoint(TickOnPD, D, P);
}

// The two planes of the sketch, the edge PlaneOrigin-PlaneDepthEnd again over
// the picture.
void SketchPlanes() {
    using namespace ApparatusAndViews;
    Select(EdgePen);
    Select(PlaneBrush);
    d.Polygon(EntryRun(d, PlaneOrigin, 4).data(), 4);
    d.Polygon(EntryRun(d, BaseStart, 4).data(), 4);
}

void SketchPlaneNames() {
    using namespace ApparatusAndViews;
    PlaneName(d, d.Stored(PictureTopStart), -30, 0, "0", -12, 2);
    PlaneName(d, d.Stored(PlaneFarCorner), -25, 12, "1", -8, 26);
}

// The steps from PrincipalDistance to BarredPerspectiveOfA on the sketch of
// either scene: P1, A, its projections.
void PrincipalFoot(double indexDx) {
    using namespace ApparatusAndViews;
    d.Dots(EdgePen, NoBrush, {P1});
    d.Line(EdgePen, S1, P1);
    Select(LinkPen);
    d.PathTo(P);
    d.Labels(21, Times, Italic, {{P1, 5, -25, "P"}});
    d.Labels(14, Times, Regular, {{P1, indexDx, -14, "1"}});
}

void MarkPointA() {
    using namespace ApparatusAndViews;
    d.Dots(ThinPen(DarkBlue), NoBrush, {A});
    d.Labels(21, Times, Italic, {{A, 5, -25, "A"}});
}

void RaysOfA() {
    using namespace ApparatusAndViews;
    d.Line(RayPen, S, A);
    d.Line(LinkPen, A, A1);
    d.Dots(EdgePen, NoBrush, {A1, AImage});
    d.Labels(21, Times, Italic, {{A1, 7, -22, "A"}, {AImage, 5, -25, "A'"}});
    d.Labels(14, Times, Regular, {{A1, 18, -11, "1"}});
}

void SecondaryOfA() {
    using namespace ApparatusAndViews;
    d.Line(RayPen, A1, S);
    d.Dots(EdgePen, NoBrush, {AImage1});
    d.Labels(21, Times, Italic, {{AImage1, 7, -20, "A'"}});
    d.Labels(14, Times, Regular, {{AImage1, 20, -9, "1"}});
}

void BarredA() {
    using namespace ApparatusAndViews;
    d.LabelBar(AImageBar, 8, 19, -24);
    d.Labels(21, Times, Italic, {{AImageBar, 7, -24, "A'"}});
}

void PlanesAndViewpoint() {
    using namespace ApparatusAndViews;
    SetCaption("    15.1  Первичные  понятия");
    BuildSketch(SketchOrigin.x, SketchOrigin.y, SketchUnit);
    SketchPlanes();
    d.Line(EdgePen, PlaneOrigin, PlaneDepthEnd);
    d.Dot(S, DarkBlue);
    d.Line(TracePen, BaseStart, BaseEnd);
    SelectTextColour(BlackText);
    SketchPlaneNames();
    d.Labels(21, Times, Italic, {{S, -20, -10, "S"}, {BaseEnd, 5, 3, "k"}});
    Text15_1Page1();
}

// The steps from FootAndPrincipalPoint to BarredPerspectiveOfA on the
// sketch of either scene (each labels them): S1 under S, the principal point P, the horizon,
// the link A'-A'1, A' with a bar carried onto k.
void FootAndP() {
    using namespace ApparatusAndViews;
    d.Line(LinkPen, S1, S);
    Select(EdgePen);
    d.PathTo(P);
    d.Dots(EdgePen, NoBrush, {S1, P});
}

void Horizon() {
    using namespace ApparatusAndViews;
    d.Line(TracePen, HorizonStart, HorizonEnd);
    d.Labels(21, Times, Italic, {{HorizonEnd, 8, -6, "h"}});
}

void LinkOfA() {
    using namespace ApparatusAndViews;
    d.Line(LinkPen, AImage, AImage1);
}

void BarredPerspective() {
    using namespace ApparatusAndViews;
    d.Line(LinkPen, AImage1, AImageBar);
    d.Line(EdgePen, S1, A1);
    d.Dots(EdgePen, NoBrush, {AImageBar});
}

void FootAndPrincipalPoint() {
    using namespace ApparatusAndViews;
    FootAndP();
    d.Labels(21, Times, Italic, {{S1, -22, -10, "S"}, {P, 0, -25, "P"}});
    d.Labels(14, Times, Regular, {{S1, -13, 0, "1"}});
    Text15_1Page2();
}

void PrincipalDistance() {
    using namespace ApparatusAndViews;
    PrincipalFoot(11);
    Text15_1Page3();
}

void PointA() {
    using namespace ApparatusAndViews;
    MarkPointA();
    Text15_1Page4();
}

void SecondaryProjectionOfA() {
    using namespace ApparatusAndViews;
    SecondaryOfA();
    Text15_1Page5();
}

void BarredPerspectiveOfA() {
    BarredPerspective();
    BarredA();
    Text15_1Page6();
}

void PagesCleared() {
    using namespace ApparatusAndViews;
    // The pages of SecondaryProjectionOfA and BarredPerspectiveOfA, below
    // and right of the sketch.
    d.WhiteBox({d.Stored(PlaneFarCorner), 5, 7}, AtWindowEdge(WindowEdge::Right, WindowEdge::Bottom));
    d.WhiteBox({d.Stored(PlaneFarCorner), -100, 50}, AtWindowEdge(WindowEdge::Right, WindowEdge::Bottom));
    Text15_1Page7();
}

void SketchBesidePlanAndView() {
    using namespace ApparatusAndViews;
    BuildSketch(SketchBesideViewsOrigin.x, SketchBesideViewsOrigin.y, SketchBesideViewsUnit);
    BuildViews(SketchBesideViewsUnit);
    ClearScreen();
    SketchPlanes();
    d.Polygon(EntryRun(d, ViewBaseLeft, 4).data(), 4);
    d.Polygon(EntryRun(d, PlanNearLeft, 4).data(), 4);
    d.Line(TracePen, PlanBaseLeft, PlanBaseRight);
    d.Line(TracePen, ViewBaseLeft, ViewBaseRight);
    d.Line(EdgePen, PlaneOrigin, PlaneDepthEnd);
    d.Line(EdgePen, PlanS1, PlanA1);
    d.Line(EdgePen, PlanS1, PlanP1);
    const Pt p{Points[ViewP1].x, Points[ViewHorizonLeft].y};  // P of the perspective view
    d.Dots(EdgePen, MarkFill,
           {d.Stored(S), d.Stored(PlanS1), d.Stored(PlanAImageBar), d.Stored(PlanP1), d.Stored(PlanA1),
            d.Stored(ViewP1), p, d.Stored(ViewAImageBar), d.Stored(ViewAImage1), d.Stored(ViewAImage)});
    d.Line(TracePen, BaseStart, BaseEnd);
    d.Line(TracePen, Pt{Points[ViewBaseLeft].x, Points[ViewHorizonLeft].y},
           Pt{Points[ViewBaseRight].x, Points[ViewHorizonLeft].y});
    SelectTextColour(BlackText);
    d.Labels(25, Symbol, Regular,
             {FreeLabel{d.Stored(PictureTopStart), -30, 0, "P"}, FreeLabel{d.Stored(PlaneFarCorner), -25, 12, "P"},
              FreeLabel{Pt{Points[PlanBaseLeft].x, Points[PlanFarLeft].y}, 8, 2, "P"},
              FreeLabel{Pt{Points[ViewBaseLeft].x, Points[PlanFarLeft].y}, 8, 2, "P"}});
    d.Labels(14, Times, Regular,
             {FreeLabel{d.Stored(PictureTopStart), -12, 2, "0"}, FreeLabel{d.Stored(PlaneFarCorner), -8, 26, "1"},
              FreeLabel{Pt{Points[ViewBaseLeft].x, Points[PlanFarLeft].y}, 25, 4, "0"},
              FreeLabel{Pt{Points[PlanBaseLeft].x, Points[PlanFarLeft].y}, 25, 16, "1"}});
    d.Labels(21, Times, Italic,
             {FreeLabel{d.Stored(S), -20, -10, "S"}, FreeLabel{d.Stored(BaseEnd), 5, 3, "k"},
              FreeLabel{d.Stored(PlanBaseLeft), 10, -20, "k"}, FreeLabel{d.Stored(ViewBaseLeft), 10, -20, "k"},
              FreeLabel{Pt{Points[ViewBaseLeft].x, Points[ViewHorizonLeft].y}, 10, 3, "h"}});
    d.Line(LinkPen, ViewAImageBar, ViewAImage);
    d.Line(LinkPen, d.Stored(ViewP1), p);
    FootAndP();
    d.Labels(21, Times, Italic,
             {FreeLabel{d.Stored(S1), -22, -10, "S"}, FreeLabel{d.Stored(PlanS1), -22, -10, "S"},
              FreeLabel{d.Stored(P), 0, -25, "P"}, FreeLabel{d.Stored(PlanP1), -7, -28, "P"},
              FreeLabel{d.Stored(ViewP1), -18, -28, "P"}, FreeLabel{p, -5, -25, "P"}});
    d.Labels(14, Times, Regular,
             {{S1, -13, 0, "1"}, {PlanS1, -12, 0, "1"}, {PlanP1, 2, -18, "1"}, {ViewP1, -9, -18, "1"}});
    Horizon();
    PrincipalFoot(12);
    MarkPointA();
    RaysOfA();
    SecondaryOfA();
    d.Labels(21, Times, Italic,
             {FreeLabel{d.Stored(PlanAImageBar), 12, -25, "A'"}, FreeLabel{d.Stored(PlanA1), -10, -27, "A"},
              FreeLabel{Pt{Points[ViewAImageBar].x, Points[ViewP1].y}, 8, -24, "A'"},
              FreeLabel{d.Stored(ViewAImage1), 10, -10, "A'"},
              FreeLabel{Pt{Points[ViewAImage1].x, Points[ViewAImage].y}, 10, -10, "A'"}});
    d.Labels(14, Times, Regular, {{PlanA1, 1, -17, "1"}, {ViewAImage1, 22, 0, "1"}});
    LinkOfA();
    BarredPerspective();
    d.LabelBar(Pt{Points[ViewAImageBar].x, Points[ViewP1].y}, 8, 19, -23);
    d.LabelBar(PlanAImageBar, 14, 25, -25);
    BarredA();
    d.Labels(20, Times, Italic, {{PlanBaseLeft, 20, 110, "план"}, {ViewBaseLeft, 20, 0, "перспектива"}});
    d.Labels(16, Times, Regular,
             {FreeLabel{Pt{Points[PlanBaseLeft].x, Points[PlanFarLeft].y}, 5, -20, "предметная плоскость"},
              FreeLabel{Pt{Points[ViewBaseLeft].x, Points[PlanFarLeft].y}, 5, -20, "картинная  плоскость"}});
    Text15_1Page8();
}

void DistancePoint() {
    using namespace ApparatusAndViews;
    d.Dots(EdgePen, MarkFill, {ViewD, D});
    Select(ThickPen(Black));
    d.Tick(ViewTick, -3, -5, 3, 5);
    d.Tick(PlanTick, -5, -3, 5, 3);
    d.Tick(TickOnS1P1, -3, -5, 3, 5);
    d.Tick(TickOnSP, -3, -5, 3, 5);
    d.Tick(TickOnPD, 3, -5, -3, 5);
    d.Labels(19, Times, Italic, {{ViewD, -5, -25, "D"}, {D, 5, -20, "D"}});
    Text15_1Page9();
}

void PerspectiveAlone() {
    using namespace ApparatusAndViews;
    // The plan, the perspective view and the pages of
    // SketchBesidePlanAndView and DistancePoint; the
    // last rectangle ends above the sketch's П1 and its "h".
    WhiteToBottomRight(390, 0);
    WhiteToBottomEdge(0, 370, 499);
    WhiteRect(250, 0, 499, 122);
    // k and h of the perspective alone, from 50 units left of P1 to 20
    // right of A' with a bar.
    Select(ThickPen(Black));
    d.Line({d.Stored(PlanP1), -50, 0}, {Pt{Points[ViewAImageBar].x, Points[PlanP1].y}, 20, 0});
    d.Line({Pt{Points[PlanP1].x, Points[ViewTick].y}, -50, 0},
           {Pt{Points[ViewAImageBar].x, Points[ViewTick].y}, 20, 0});
    // A'1 and A' carried 155 units left.
    const Pt a1 = d.Stored(ViewAImage1), a{Points[ViewAImage1].x, Points[ViewAImage].y};
    d.Line(EmeraldPen, {a1, -155, 0}, {a, -155, 0});
    Select(EdgePen);
    Select(MarkFill);
    d.Dot(LabelPlace(d.Stored(ViewD), -135, 0), 3);
    d.Dot(LabelPlace(Pt{Points[ViewP1].x, Points[ViewD].y}, -150, 0), 3);
    d.Dot(LabelPlace(a1, -155, 0), 3);
    d.Dot(LabelPlace(a, -155, 0), 3);
    d.Labels(21, Times, Italic,
             {FreeLabel{Pt{Points[ViewP1].x, Points[ViewD].y}, -153, 3, "P"}, FreeLabel{d.Stored(ViewD), -138, 3, "D"},
              FreeLabel{Pt{Points[ViewAImageBar].x, Points[ViewD].y}, 0, 3, "h"},
              FreeLabel{Pt{Points[ViewAImageBar].x, Points[PlanP1].y}, 0, -20, "k"},
              FreeLabel{d.Stored(ViewAImage1), -145, -10, "A'"},
              FreeLabel{Pt{Points[ViewAImage1].x, Points[ViewAImage].y}, -145, -10, "A'"}});
    d.Labels(13, Times, Regular, {{ViewAImage1, -134, 0, "1"}});
    Text15_1Page10();
}

const StepRoutine Steps[] = {PlanesAndViewpoint,
                             FootAndPrincipalPoint,
                             Horizon,
                             PrincipalDistance,
                             PointA,
                             RaysOfA,
                             SecondaryProjectionOfA,
                             LinkOfA,
                             BarredPerspectiveOfA,
                             PagesCleared,
                             SketchBesidePlanAndView,
                             DistancePoint,
                             PerspectiveAlone};

}  // namespace

void Illustration15_1() { RunStep(Steps); }
