// What the illustrations of chapter 16 share.
#pragma once

#include <initializer_list>

#include "browser/browser.h"
#include "kit/drawing.h"
#include "kit/kit.h"
#include "kit/text_page.h"

// ========================================== illustrations 16.21 to 16.23
// Shadows in linear perspective: every scene is computed in design units
// into the point table (tx, ty) and drawn from its device copy in QuadPts,
// entry i becoming (trunc(tx[i] * ScaleX), trunc(ty[i] * ScaleY)).

// Copies entries first .. last of the point table into QuadPts (the loop
// runs in ScratchI); the conversion saturates, so that an entry another
// illustration left never makes an undefined value.
void CopyScene(int first, int last);
// Entry i of the device copy, the same plus a design offset (dx times
// ScaleX, dy times ScaleY, truncated), and the x of entry i with the y of
// entry j.
Pt Sp(int i);
Pt Sp(int i, double dx, double dy);
inline Pt SpXY(int i, int j) { return {Sp(i).x, Sp(j).y}; }

// Segments between entries of the device copy in the palette pen given.
struct SceneSegment {
    int from, to;
};
void SceneLines(int pen, std::initializer_list<SceneSegment> segments);
// A polyline through entries of the device copy in the palette pen given.
void ScenePath(int pen, std::initializer_list<int> points);
// The polygon of entries of the device copy in the pen and brush given
// (palette slots), filled and outlined.
void ScenePolygon(int pen, int brush, std::initializer_list<int> corners);
// Marks of radius r * ScaleY at entries of the device copy in the pen and
// brush given (a brush of 0 keeps the one in force).
void SceneMarks(int pen, int brush, std::initializer_list<int> points, double r);
// Labels at entries of the device copy plus design offsets, in Times of
// height h design units (style 0 normal, 3 italic), released after the
// group; the text colour stays as it is.
void SceneLabels(double h, int style, std::initializer_list<TableLabel> labels);
// The shadow of a point on the object plane: entry into := where the line
// from the light's perspective `light` through the point `a` meets the line
// from the light's secondary projection `light1` through the point's
// secondary projection `a1` (design units).
void PointShadow(int into, int light, int a, int light1, int a1);
// A vertical tick of length 15 * ScaleY from entry i up (dir -1) or down
// (dir 1), in the green ThinPen 2.
void LinkTick(int i, int dir);
// Palette slots by role.
constexpr int ThinPenSlot(int k) { return 181 + k; }
constexpr int ThickPenSlot(int k) { return 201 + k; }
constexpr int BrushSlot(int k) { return 71 + k; }
// The arc (kind 0) or the chord (kind 1, in the brush in force) of the
// axis-parallel ellipse about a device centre with radii rx, ry in pixels
// (their magnitudes: a negative radius gives the same box), counter-clockwise
// on the screen from the ray through `from` to the ray through `to`.
void SceneEllipseArc(int kind, Pt centre, double rx, double ry, Pt from, Pt to);
