// Illustration 2.16, polyhedra: the helpers that its four stages share
// (illustration2_16.cpp, _prism.cpp, _profile.cpp, _cutout.cpp).
//
// Points are entries of the point table in device pixels: tx the x, ty the
// y of the picture (pictorial views) or of the horizontal projection, tz the
// y of the frontal projection.  Pens and brushes are the palette's.
#pragma once

#include <initializer_list>

#include "chapters/ch02/ch02_part2.h"
#include "kit/drawing.h"

namespace ill2_16 {

constexpr Pen EdgePen = ThickPen(DarkBlue);  // visible edge
constexpr Pen AuxPen = ThickPen(Magenta);    // auxiliary line of a construction
constexpr Pen MongePen = ThickPen(Black);    // the Monge line
constexpr Pen LeaderPen = ThinPen(Black);    // leader line of a label

// Which y of the point table a polyline or figure uses.
enum View { Picture, Horizontal = Picture, Frontal };

inline double YOf(int k, View v) { return v == Frontal ? tz[k] : ty[k]; }

// The point table in device pixels: plan is the horizontal projection (and
// the picture of the pictorial views), front the frontal projection.
inline const Drawing plan(DevicePixels, tx, ty);
inline const Drawing front(DevicePixels, tx, tz);
inline const Drawing& InView(View v) { return v == Frontal ? front : plan; }
// A polyline through device points (x, y pairs).
void PathXY(Pen pen, std::initializer_list<double> xy);
// A face through entries: outlined with pen, filled with brush.
void DrawFace(Pen pen, Brush brush, View v, std::initializer_list<int> entries);
// A face in a brush made from the base colour (r, g, b) times k, kept in
// TemporaryBrush for the faces painted with it and deleted after them.
void ShadeBrush(int r, int g, int b, double k);
void DropShadeBrush();
// Markers of entries: thin blue outline with the white brush, radius 3.
void Markers(View v, std::initializer_list<int> entries);
// White area between two design corners (full height: y2 < 0).
void WhiteArea(double x2, double y2);

// The steps of the later stages: the prism 8-21, the profile 22-28, the
// cut-out 29-41.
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

}  // namespace ill2_16
