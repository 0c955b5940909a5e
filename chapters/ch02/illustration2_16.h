// Illustration 2.16, polyhedra: the helpers that its four stages share
// (illustration2_16.cpp, _prism.cpp, _profile.cpp, _cutout.cpp).
//
// Each scene keeps its points in design units, in a table of its own: an entry's
// x, its y in the picture (pictorial views) or the horizontal
// projection, its z the y of the frontal projection; its views scale them
// when they draw.  Pens and brushes are the palette's.
#pragma once

#include <initializer_list>
#include <type_traits>

#include "chapters/ch02/ch02_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace convex_and_nonconvex_polyhedra {

constexpr Pen EdgePen = ThickPen(DarkBlue);  // visible edge
constexpr Pen AuxPen = ThickPen(Magenta);    // auxiliary line of a construction
constexpr Pen MongePen = ThickPen(Black);    // the Monge line
constexpr Pen LeaderPen = ThinPen(Black);    // leader line of a label

// The levels the stages measure their heights from: the pictorial views
// and the cube; the prism and the prismatoid on the two-view drawing; the
// two rectangles of two views that do not tell a solid; the tetrahedron,
// 45 units below the prismatoid's axis.
constexpr double PictureGround = 260;
constexpr double PrismAxisY = 280;
constexpr double RectanglesAxisY = 410;
constexpr double TetrahedronAxisY = PrismAxisY + 45;

// A face through entries of a view: outlined with pen, filled with brush.
void DrawFace(Pen pen, Brush brush, const View& view, std::initializer_list<int> entries);
// Markers of entries of a view, or of free points of it (Markers<Pt>):
// thin blue outline with the white brush, radius 3.
template <typename Point = int>
void Markers(const View& view, std::type_identity_t<std::initializer_list<Point>> points);
// Labels in black at entries of a view, or at free points of it
// (BlackLabels<FreeLabel>).
template <typename Label = TableLabel>
void BlackLabels(const View& view, double h, FontStyle style,
                 std::type_identity_t<std::initializer_list<Label>> labels);
extern template void Markers<int>(const View&, std::initializer_list<int>);
extern template void Markers<Pt>(const View&, std::initializer_list<Pt>);
extern template void BlackLabels<TableLabel>(const View&, double, FontStyle, std::initializer_list<TableLabel>);
extern template void BlackLabels<FreeLabel>(const View&, double, FontStyle, std::initializer_list<FreeLabel>);

// The steps of the later stages: the prism in two views, the profile, the
// tetrahedron's cut-out.
void CubeInTwoViews(), PrismInTwoViews(), DiagonalsOfBases(), DiagonalsErased(), CompetingPointsOnA1D1(),
    VisibleEdgeInFront(), CompetingPointsInPlan();
void VisibleEdgeInPlan(), PointOnFacePage(), PlanOfN(), SegmentEFInPlan(), FrontOfEAndF(), SegmentEFInFront(),
    FrontOfN();
void TwoViewsNotEnough(), PossibleSolids(), PrismatoidInTwoViews(), MongeLine(), ProfileOfBase(), ProfileOfTop(),
    ProfileProjection();
void TetrahedronWithCutOut(), LevelLineOnSBC(), PlanOfLAndL1(), LineSKInFront(), PointTwoOnBase(), LineSKInPlan(),
    PlanOfKAndK1();
void ProfileEdgesKL(), HiddenEdgeOfCutOut(), EdgesThroughM(), EdgesParallelToBaseThroughK(),
    EdgesParallelToBaseThroughM(), FinishedDrawing();

}  // namespace convex_and_nonconvex_polyhedra
