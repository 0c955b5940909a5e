// What the illustrations of chapter 16, shadows, share.
#pragma once

#include <initializer_list>
#include <span>

#include "browser/browser.h"
#include "kit/drawing.h"
#include "kit/kit.h"
#include "kit/space.h"
#include "kit/text_page.h"

// ===================================== shadows of points, figures, 16.1-16.5
// The grey of a shadow area and the planes' tints (the pens are the
// chapter's, with 16.6-16.10 below).
constexpr Brush PenumbraBrush = PaleGreyBrush;
constexpr Brush UmbraBrush = SilverBrush;
constexpr Brush HorizontalPlaneBrush = TanBrush;
constexpr Brush FrontalPlaneBrush = PaleGreenBrush;

// The running text of the pages is the chapter's ShadowPageBody (below).
// The letters set into the lines are italic of trunc(19 * TextScaleY) in
// every band (a pixel above the body's 18 * TextScaleY over the scale 1.65);
// the Π of a plane and the ∩ sign the Symbol face of 19 on the line;
// indices Times of 13, ten units lower; degree rings of radius 2.8.
constexpr RunStyle ShadowRunFonts =
    {.sign = 19, .index = 13, .small = 13, .ring = 2.8, .rulePen = ThinPen(DarkBlue), .italic = 19};

// A vertical separator of a page: ThinPen(DarkBlue) (left selected) from design
// (x, y0) down to (x, y1), x moved by `nudge` steps of the screen.
void PageSeparator(double x, double y0, double y1, double nudge = 0);

// The runs of a page printed a design distance (dx, dy) away from where
// they stand (a page that moves an earlier page's text into its own band),
// in the page's body and fonts, the lines' starts shifted by the rule of
// the page that moves them; false while the text is hidden.
bool PrintRunsMoved(const PageDescription& page, double dx, double dy, const Banded& shift);

// ------------------------------- shadows of points in two views, 16.1-16.3
// The light falls at 45 degrees in both views: its rays go one unit down
// (toward the axis X) for each unit to the right in the front view, and one
// unit up (toward the axis) in the plan.  A point in space keeps its plan in
// (x, y) and its frontal projection in (x, z), both in the sheet's design
// coordinates, the axis at the height axisY of both.
//
// A point's shadow on П1: its ray goes as far right as the point is above
// П1, its frontal projection reaching the axis there.  Its shadow on П2:
// the ray goes as far right as the point is in front of П2, its plan
// reaching the axis there.
constexpr Pt3 ShadowOnHorizontal(Pt3 p, double axisY) {
    const double height = axisY - p.z;
    return {p.x + height, p.y - height, axisY};
}
constexpr Pt3 ShadowOnFrontal(Pt3 p, double axisY) {
    const double depth = p.y - axisY;
    return {p.x + depth, axisY, p.z + depth};
}
// The ray from entry `from` to entry `to` in both views (ThinPen(Red)),
// then the link line between the two projections of the shadow `shadow`
// (ThinPen(DarkGreen)) and the shadow's marks (ThinPen(DarkBlue), white).
void RayToShadow(const View& plan, const View& front, int from, int to, int shadow);

// ----------------------------- the patch and the segment of 16.2 and 16.3
// The given data of both illustrations: the axis X, the light sign about
// its start (drawn in the sheet, as the plan is), the triangle ABC and the
// segment DE in two views, the first entries of each illustration's table,
// which the routines below set and draw through its plan and front views.
// (In a namespace of their own: their names are short and common.)
namespace patch {
enum PatchPoint : int { AxisStart, AxisEnd, SignTip, SignUpper, SignLower, A, B, C, D, E, PatchGiven };
// The given points (design units, a unit of the figure Scale of them): the
// axis at AxisY from AxisStartX to AxisEndX; E'' lies eLift units above
// D''.
constexpr double Scale = 1.16, AxisY = 320, AxisStartX = 10, AxisEndX = 500;
void BuildPatchGiven(const View& plan, const View& front, double eLift);
// The light sign (ThickPen(Red)), the triangle's two views filled white and
// the segment's (ThickPen(DarkBlue)), then, when `marks`, the marks of the
// given points (ThinPen(DarkBlue), white).
void DrawPatchGiven(const View& plan, const View& front, bool marks);
// The names of the given points (italic 17), "s''", "s'" (italic 18) and
// "X" (16): C' at C' + cp, C'' at C'' + cpp, s' at the lower stroke's end
// + (2, sy); the text colour black.
void PatchGivenLabels(const View& plan, const View& front, Pt cp, Pt cpp, double sy);

// The shadows both illustrations find first, the next entries of their
// tables: A* and C* on П1, B* on П2 and B's imaginary shadow on П1, the
// breaks K1 and K2 where the patch's shadow on П1 reaches the axis along
// its sides to (B*), D* and E's imaginary shadow on П1.
enum PatchShadow : int { AStar = PatchGiven, BStar, BImaginary, CStar, K1, K2, DStar, EImaginary, PatchShadows };
template <std::size_t N>
void BuildPatchShadows(PointTable<N>& P, const View& plan) {
    P[AStar] = ShadowOnHorizontal(P[A], AxisY);
    P[BStar] = ShadowOnFrontal(P[B], AxisY);
    P[BImaginary] = ShadowOnHorizontal(P[B], AxisY);
    P[CStar] = ShadowOnHorizontal(P[C], AxisY);
    plan.Meet(K1, AStar, plan.Slope(AStar, BImaginary), AxisStart, 0);
    plan.Meet(K2, CStar, plan.Slope(CStar, BImaginary), AxisStart, 0);
    P[DStar] = ShadowOnHorizontal(P[D], AxisY);
    P[EImaginary] = ShadowOnHorizontal(P[E], AxisY);
}

}  // namespace patch

// ============================================ illustration 16.14
// Shadows in building practice: niches and half-columns in plan and front
// view.  Every scene computes its points in design units in a table of its
// own (ch16_14.h).
namespace practice {

// The pens and brushes are the chapter's by role (below, with 16.6-16.10);
// only the dark brush of a finished drawing's cast shadows is the scenes'
// own.
constexpr Brush DarkBrush = ColorBrush(Grey);


// The ray pen and the red brush, selected for the rays and dots that follow.
void UseRays();

// The names of a scene's points in two of its views, a table each, the
// first view's before the second's, in Times of height h in the style
// given.
void LabelsInTwoViews(const View& first, std::span<const TableLabel> inFirst, const View& second,
                      std::span<const TableLabel> inSecond, double h, FontStyle style);

// A ray a scene traces: the plan x of the point it starts from, the point
// it ends in (the shadow's plan, or its point on the wall) and the front y
// of the shadow (design units).
struct TracedRay {
    double fromX;
    Pt shadow;
    double shadowFrontY;
};

// Section hatching: the outline that `trace` draws into a path becomes the
// clip, and the blue pen draws the lines from design x 10 i on the window's
// top edge to design x 10 i - 300 on its bottom edge, i = 0 ... 99, seen
// only inside it.
void Hatch(void (*trace)());


}  // namespace practice

// The pages of 16.14 print in ShadowPageBody with ShadowRuns12 (below).

// ============================================ illustrations 16.6 to 16.10
// Each scene computes its points in design units in a table of its own,
// its marks centred on its points as drawn (CentredMarks).

// Pens and brushes of the palette by the role they play in the shadow
// constructions.
constexpr Pen AxisPen = ThinPen(Black);              // axis X, outlines of cast shadows
constexpr Pen LinkPen = ThinPen(DarkGreen);          // link lines between projections
constexpr Pen BuildPen = ThinPen(DarkBlue);          // construction lines, mark outlines
constexpr Pen SectionPen = ThinPen(Teal);            // shadow contours in section planes
constexpr Pen RayPen = ThinPen(Red);                 // light rays and reverse rays
constexpr Pen ErasePen = ThinPen(White);             // erasing in white
constexpr Pen OutlinePen = ThickPen(DarkBlue);       // given outlines
constexpr Pen SectionCirclePen = ThickPen(Teal);     // section planes and circles
constexpr Pen SignPen = ThickPen(Red);               // the light-direction sign
constexpr Pen OwnEdgePen = MidGreyPen;               // 1 px grey: the edge of an own shadow
constexpr Pen CentrePen = DashDotPen(Black);         // dash-dot black: centre lines
constexpr Pen HiddenPen = DashedPen(Blue);           // dashed: hidden lines
constexpr Pen ShadowLinePen = WidePen(Black);        // 2 px black: the outlines of cast shadows
constexpr Pen OwnPen = ThinPen(LightGrey);           // outlines of own shadows
constexpr Brush FilledBrush = ColorBrush(DarkBlue);  // a point whose projections coincide

// The text pages: running text 19 pixels high up to the scale 1.2, then
// trunc(19 * TextScaleY), and trunc(18 * TextScaleY) above 1.65; names in
// italic and Greek capitals in the Symbol face at trunc(19 * TextScaleY)
// whatever the band, indices upright 12 or 13, nine units below the line.
constexpr Banded ShadowPageBody = Height12From(19, 19, 19, 18);
// The body of the pages of 16.18 and 16.20: 20 * TextScaleY in the third band.
constexpr Banded ShadowWidePageBody = Height12From(19, 19, 20, 18);
constexpr RunStyle ShadowRuns13 =
    {.sign = 19, .index = 13, .small = 12, .ring = 3, .rulePen = ThinPen(DarkBlue), .italic = 19};
constexpr RunStyle ShadowRuns12 =
    {.sign = 19, .index = 12, .small = 13, .ring = 3, .rulePen = ThinPen(DarkBlue), .italic = 19};
// The pages of 16.11-16.14: as ShadowRuns12, but the names in italic of
// the body's height in every band (18 * TextScaleY above the scale 1.65).
constexpr RunStyle ShadowRuns12BodyNames =
    {.sign = 19, .index = 12, .small = 13, .ring = 3, .rulePen = ThinPen(DarkBlue), .italic = 0};

// ========================================== illustrations 16.11 to 16.13
constexpr Pen EdgeShadowPen = ThickPen(Teal);  // shadows of the edges of a solid

// ========================================== illustrations 16.21 to 16.23
// Shadows in linear perspective: every scene keeps its points in design
// units in a table of its own.

// A segment between two entries.
struct SceneSegment {
    int from, to;
};
// Segments between entries of a drawing in the palette pen given, a
// polyline through its entries, and a vertical tick of 15 units from an
// entry up (dir -1) or down (dir 1) in the green ThinPen(DarkGreen).
void SceneLines(const View& d, Pen pen, std::initializer_list<SceneSegment> segments);
void ScenePath(const View& d, Pen pen, std::initializer_list<int> points);
void LinkTick(const View& d, int i, int dir);
// The shadow of a point on the object plane: entry into := where the line
// from the light's perspective `light` through the point `a` meets the line
// from the light's secondary projection `light1` through the point's
// secondary projection `a1`.
void PointShadow(const View& d, int into, int light, int a, int light1, int a1);
