// The three-view drawings of 1.8 and 1.9: the axes with their letters (and
// those of the spatial sketch), the linking lines of two points and a
// segment in the three views; and the points of the two-view drawings of
// 1.6, 1.7 and 1.10; all in design units.
#include "chapters/ch01/ch01.h"
#include "kit/kit.h"
#include "kit/drawing.h"
#include "kit/space.h"

void ThreeViewDrawing::Axes() const {
    const View& d = plan_;
    Select(ThickPen(Black));
    d.Line({20, Origin.y}, {540, Origin.y});
    d.Line({Origin.x, 20}, {Origin.x, 540});
    SketchAxes(true);
    SelectTextColour(BlackText);
    d.Labels(20, Times, Italic,
             {{{0, Origin.y}, 19, -23, "X"},
              {{Origin.x, 0}, -19, 15, "Z"},
              {{Origin.x, 0}, 7, 525, "Y"},
              {{0, Origin.y}, 530, 3, "Y"},
              {{0, SketchOrigin.y}, 543, 3, "X"},
              {{SketchOrigin.x, 0}, 7, 14, "Z"},
              {{0, 0}, 726, 211, "Y"}});
}

void ThreeViewDrawing::SketchAxes(bool all) const {
    const View& d = plan_;
    d.Line({550, SketchOrigin.y}, SketchOrigin);
    if (!all) return;
    d.Line(SketchOrigin, {SketchOrigin.x, 20});
    d.Line(SketchOrigin, {740, 210});
}

void ThreeViewDrawing::Links(int i, int j) const {
    const View& d = plan_;
    Select(ThickPen(Green));
    const int p[2] = {i, j};
    for (int k : p) d.Line(Front(k), Top(k));
    for (int k : p) d.Line(Front(k), Side(k));
    for (int k : p) d.Line(Side(k), {Side(k).x, Origin.y});
    for (int k : p) d.Line(Top(k), {Origin.x, Top(k).y});
    for (int k : p) d.Line({Origin.x, Top(k).y}, {Side(k).x, Origin.y});
}

void ThreeViewDrawing::Segment(int i, int j) const {
    const View& d = plan_;
    d.Line(Front(i), Front(j));
    d.Line(Top(i), Top(j));
    d.Line(Side(i), Side(j));
}

void PlaceXYZ(const TwoViews& v, int i, double x, double y, double z) {
    v.planView.Set(i, x, v.axisY + y);
    v.frontView.Set(i, x, v.axisY - z);
}

void Weighted(const TwoViews& v, int to, int a, double wa, int b, double wb) {
    const Pt planA = v.InPlan(a), planB = v.InPlan(b), frontA = v.InFront(a), frontB = v.InFront(b);
    v.planView.Set(to, wa * planA.x + wb * planB.x, wa * planA.y + wb * planB.y);
    v.frontView.Set(to, wa * frontA.x + wb * frontB.x, wa * frontA.y + wb * frontB.y);
}
