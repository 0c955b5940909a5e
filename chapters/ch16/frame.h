// What the illustrations of chapter 16 share.
#pragma once

#include <initializer_list>

#include "browser/browser.h"
#include "kit/drawing.h"
#include "kit/kit.h"
#include "kit/text_page.h"

// ============================================ illustrations 16.6 to 16.10
// The scenes compute their points in design units into tx, ty and draw
// every later step from the truncated device copy in QuadPts
// (CopyTableToDevice); Q(i) is entry i of that copy, Q(i, dx, dy) the same
// plus a design offset, the anchor of a label or a mark.
inline Pt Q(int i) { return DevicePt(i); }
inline Pt Q(int i, double dx, double dy) { return DevicePt(i, dx, dy); }

// Pens and brushes of the palette by the role they play in the shadow
// constructions.
constexpr int AxisPen = 181;          // ThinPen 0: axis X, outlines of cast shadows
constexpr int LinkPen = 183;          // ThinPen 2: link lines between projections
constexpr int BuildPen = 185;         // ThinPen 4: construction lines, mark outlines
constexpr int SectionPen = 187;       // ThinPen 6: shadow contours in section planes
constexpr int Thin7Pen = 188;         // ThinPen 7: own-shadow outlines of a final picture
constexpr int Thin8Pen = 189;         // ThinPen 8: cast-shadow outlines of a final picture
constexpr int RayPen = 190;           // ThinPen 9: light rays and reverse rays
constexpr int ErasePen = 195;         // ThinPen 14: erasing in white
constexpr int BlackThickPen = 201;    // ThickPen 0
constexpr int OutlinePen = 205;       // ThickPen 4: given outlines
constexpr int SectionCirclePen = 207; // ThickPen 6: section planes and circles
constexpr int SignPen = 210;          // ThickPen 9: the light-direction sign
constexpr int ShadowLinePen = 162;    // 3 px black: the shadow of a segment
constexpr int OwnEdgePen = 166;       // 1 px grey: the edge of an own shadow
constexpr int DottedPen = 217;        // dotted: hidden parts of shadow contours
constexpr int CentrePen = 219;        // dash-dot black: centre lines
constexpr int HiddenPen = 220;        // dashed: hidden lines
constexpr int CastBrush = 79;         // ColorBrush 8: cast shadows
constexpr int OwnBrush = 54;          // 0xb4b4b4: own shadows
constexpr int WhiteBrush = 85;        // ColorBrush 14
constexpr int FilledBrush = 75;       // ColorBrush 4: a point whose projections coincide
constexpr int RedBrush = 80;          // ColorBrush 9: points being found

// Point marks: discs of radius r design units (times ScaleY) in BuildPen
// and the brush given (0 keeps the brush in force).
void ShadowMarks(int brush, std::initializer_list<Pt> points, double r = 2.5);

// Label fonts of the constructions: point names in Times italic 18, point
// numbers in Times upright 16, the projection index after a star in Times
// upright 13, each released after its group; black text.
void NameLabels(std::initializer_list<OffsetLabel> labels);
void NumberLabels(std::initializer_list<OffsetLabel> labels);
void IndexLabels(std::initializer_list<OffsetLabel> labels);

// The text pages: running text 19 pixels high up to ScaleY 1.2, then
// trunc(19 * TextScaleY), and trunc(18 * TextScaleY) above 1.65; names in
// italic and Greek capitals in the Symbol face at trunc(19 * TextScaleY)
// whatever the band, indices upright 12 or 13, nine units below the line.
constexpr HeightRule ShadowPageBody = Banded12Height(19, 19, 19, 18);
constexpr RunFonts ShadowRuns13 = {19, 0, 13, 12, 9, 3, 185, 19};
constexpr RunFonts ShadowRuns12 = {19, 0, 12, 13, 9, 3, 185, 19};
