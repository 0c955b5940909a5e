// Drafting helpers of the three-view drawings of 1.8 and 1.9: the axes with
// their letters (and those of the spatial sketch), the linking lines of two
// points and a segment in the three views.
//
// Frame: OriginX, OriginY, the drawing's origin, and SketchOriginX, SketchOriginY, the
// sketch's origin, in device pixels.  Point i: tx[i] its x in pixels, ty[i]
// its y in design units (scaled here), tz[i] its z in pixels.  The frontal
// view lies at (O.x - x, O.y - z), the horizontal at (O.x - x, O.y + y), the
// profile at (O.x + y, O.y - z).
#include "chapters/ch01/ch01.h"
#include "kit/kit.h"

double SketchOriginX = 0, SketchOriginY = 0;

double ThreeViewFrontX(int i) { return OriginX - tx[i]; }
double ThreeViewFrontY(int i) { return OriginY - tz[i]; }
double ThreeViewTopY(int i) { return OriginY + ty[i] * ScaleY; }

namespace {
double SideX(int i) { return OriginX + ty[i] * ScaleX; }

}  // namespace

void DrawThreeViewAxes() {
    const double s = ScaleX, t = ScaleY;
    Select(ThickPen(Black));
    DrawLine(20 * s, OriginY, 540 * s, OriginY);
    DrawLine(OriginX, 20 * t, OriginX, 540 * t);
    DrawLine(550 * s, SketchOriginY, SketchOriginX, SketchOriginY);
    DrawLine(SketchOriginX, SketchOriginY, SketchOriginX, 20 * t);
    DrawLine(SketchOriginX, SketchOriginY, 740 * s, 210 * t);
    SelectFont(0, Trunc(20 * t), Times, Italic);
    SelectTextColour(BlackText);
    TextAt(Trunc(19 * s), Trunc(OriginY - 23 * t), "X");
    TextAt(Trunc(OriginX - 19 * s), Trunc(15 * t), "Z");
    TextAt(Trunc(OriginX + 7 * s), Trunc(525 * t), "Y");
    TextAt(Trunc(530 * s), Trunc(OriginY + 3 * t), "Y");
    TextAt(Trunc(543 * s), Trunc(SketchOriginY + 3 * t), "X");
    TextAt(Trunc(SketchOriginX + 7 * s), Trunc(14 * t), "Z");
    TextAt(Trunc(726 * s), Trunc(211 * t), "Y");
    ReleaseFont();
}

void DrawThreeViewLinks(int i, int j) {
    Select(ThickPen(Green));
    const int p[2] = {i, j};
    for (int k : p) DrawLine(ThreeViewFrontX(k), ThreeViewFrontY(k), ThreeViewFrontX(k), ThreeViewTopY(k));
    for (int k : p) DrawLine(ThreeViewFrontX(k), ThreeViewFrontY(k), SideX(k), ThreeViewFrontY(k));
    for (int k : p) DrawLine(SideX(k), ThreeViewFrontY(k), SideX(k), OriginY);
    for (int k : p) DrawLine(ThreeViewFrontX(k), ThreeViewTopY(k), OriginX, ThreeViewTopY(k));
    for (int k : p) DrawLine(OriginX, ThreeViewTopY(k), SideX(k), OriginY);
}

void DrawThreeViewSegment(int i, int j) {
    DrawLine(ThreeViewFrontX(i), ThreeViewFrontY(i), ThreeViewFrontX(j), ThreeViewFrontY(j));
    DrawLine(ThreeViewFrontX(i), ThreeViewTopY(i), ThreeViewFrontX(j), ThreeViewTopY(j));
    DrawLine(SideX(i), ThreeViewFrontY(i), SideX(j), ThreeViewFrontY(j));
}
