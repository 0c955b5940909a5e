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
#include "kit/drawing.h"

double SketchOriginX = 0, SketchOriginY = 0;

double ThreeViewFrontX(int i) { return OriginX - tx[i]; }
double ThreeViewFrontY(int i) { return OriginY - tz[i]; }
double ThreeViewTopY(int i) { return OriginY + ty[i] * ScaleY; }

namespace {
double SideX(int i) { return OriginX + ty[i] * ScaleX; }

}  // namespace

void DrawThreeViewAxes() {
    // The axes run from design places on the client: along the left edge at
    // the height of an origin, along the top edge below an origin.
    const Pt origin{OriginX, OriginY}, sketch{SketchOriginX, SketchOriginY};
    const Pt originLeft{0, origin.y}, originTop{origin.x, 0};
    const Pt sketchLeft{0, sketch.y}, sketchTop{sketch.x, 0}, clientCorner{0, 0};
    Select(ThickPen(Black));
    Line(MovedBy(originLeft, 20, 0), MovedBy(originLeft, 540, 0));
    Line(MovedBy(originTop, 0, 20), MovedBy(originTop, 0, 540));
    DrawThreeViewSketchAxes(true);
    SelectTextColour(BlackText);
    Labels(20, Times, Italic,
           {LabelNear(originLeft, 19, -23, "X"), LabelNear(originTop, -19, 15, "Z"), LabelNear(originTop, 7, 525, "Y"),
            LabelNear(originLeft, 530, 3, "Y"), LabelNear(sketchLeft, 543, 3, "X"), LabelNear(sketchTop, 7, 14, "Z"),
            LabelNear(clientCorner, 726, 211, "Y")});
}

void DrawThreeViewSketchAxes(bool all) {
    const Pt sketch{SketchOriginX, SketchOriginY};
    Line(MovedBy({0, sketch.y}, 550, 0), sketch);
    if (!all) return;
    Line(sketch, MovedBy({sketch.x, 0}, 0, 20));
    Line(sketch, MovedBy({0, 0}, 740, 210));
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
