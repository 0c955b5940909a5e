// The part "Основание" of illustration 12.17 in oblique frontal dimetry,
// with its front right quarter cut away: the model and the pictorial that
// the illustration's first step and the card both draw, each at its own
// scale and origin.
#include "chapters/ch12/ch12.h"

#include <cmath>
#include <vector>
#include "kit/space.h"

namespace {

// Scale and origin (design units) of the pictorial in force.
double PictorialScale = 1.5, PictorialOriginX = 275, PictorialOriginY = 520;

struct ModelPoint {
    double x, y, z;
};

// The pictorial's design points, scaled when drawn.
const View d(DesignUnits);

// The design point of a model point: the front plane true size, the depth
// at 45 degrees up to the right at 0.5.
Pt Oblique(const ModelPoint& p) {
    const double depth = 0.5 * PictorialScale * p.y / std::sqrt(2.0);
    return {PictorialOriginX + PictorialScale * p.x + depth, PictorialOriginY - PictorialScale * p.z - depth};
}

void PolylineOf(std::initializer_list<ModelPoint> pts) {
    const ModelPoint* p = pts.begin();
    d.Line(Oblique(p[0]), Oblique(p[1]));
    for (size_t i = 2; i < pts.size(); ++i) d.PathTo(Oblique(p[i]));
}
void FilledFace(std::initializer_list<ModelPoint> pts) {
    std::vector<Pt> v;
    for (const ModelPoint& p : pts) v.push_back(Oblique(p));
    d.Polygon(v.data(), static_cast<int>(v.size()));
}
void FaceFigure(std::initializer_list<ModelPoint> pts) {
    PolylineOf(pts);
    CloseClipFigure();
}

// The front outline, the left half of the front face.
// clang-format off
const ModelPoint Front[] = {{0, 0, 0},    {0, 0, 12},  {37.5, 0, 12}, {37.5, 0, 60}, {67.5, 0, 60},
                   {67.5, 0, 52}, {45.5, 0, 52}, {45.5, 0, 8}, {67.5, 0, 8},  {67.5, 0, 4},
                   {35.5, 0, 4}, {33.5, 0, 0},  {0, 0, 0}};
// clang-format on

// A horizontal hole rim about a design centre: 201 points in whole device
// pixels, its second half from point 100 on.
std::vector<SampledPoint> Rim(Pt centre) {
    const double k = -std::tan(Radians(7.233333333333333));
    return d.TiltedEllipseCorners(centre, 1.07 * 5 * PictorialScale, 0.33 * 5 * PictorialScale, k, 100);
}

// The cut faces on the plane Y = 30 (faces 5 and 8) and on X = 67.5
// (faces 3 and 4), as figures of a path.
void CutY30() {
    FaceFigure({{67.5, 30, 4},
                {67.5, 30, 8},
                {89.5, 30, 8},
                {89.5, 30, 52},
                {75, 30, 52},
                {75, 30, 60},
                {97.5, 30, 60},
                {110, 30, 12},
                {115, 30, 12},
                {115, 30, 0},
                {101.5, 30, 0},
                {99.5, 30, 4}});
    FaceFigure({{135, 30, 12}, {125, 30, 12}, {125, 30, 0}, {135, 30, 0}});
}
void CutX67() {
    FaceFigure({{67.5, 0, 4}, {67.5, 0, 8}, {67.5, 30, 8}, {67.5, 30, 4}});
    FaceFigure({{67.5, 0, 52}, {67.5, 0, 60}, {67.5, 22.5, 60}, {67.5, 22.5, 52}});
}

}  // namespace

void pictured_part::Frame(double k, double ox, double oy) {
    PictorialScale = k;
    PictorialOriginX = ox;
    PictorialOriginY = oy;
}

void pictured_part::Silhouette() {
    // The outer edge of the left rib's front triangle, met at the screen
    // height of (0, 60, 12) and at the screen x of (37.5, 0, 12).
    const ModelPoint a{37.5, 25, 60}, b{25, 25, 12};
    const Pt pa = Oblique(a), pb = Oblique(b);
    const double h = Oblique({0, 60, 12}).y, w = Oblique({37.5, 0, 12}).x;
    const double t1 = pb.y != pa.y ? (h - pa.y) / (pb.y - pa.y) : 0;
    const double t2 = pb.x != pa.x ? (w - pa.x) / (pb.x - pa.x) : 0;
    const ModelPoint up{125, 30, 0};
    const Pt pts[22] = {Oblique({0, 0, 0}),
                        Oblique({0, 0, 12}),
                        Oblique({0, 60, 12}),
                        {pa.x + t1 * (pb.x - pa.x), h},
                        {w, pa.y + t2 * (pb.y - pa.y)},
                        Oblique({37.5, 0, 60}),
                        Oblique({37.5, 60, 60}),
                        Oblique({97.5, 60, 60}),
                        Oblique({97.5, 60, 12}),
                        Oblique({135, 60, 12}),
                        Oblique({135, 60, 0}),
                        Oblique({135, 30, 0}),
                        Oblique(up),
                        Oblique(up) + Pt{0, -6},
                        Oblique({115, 30, 0}),
                        Oblique({101.5, 30, 0}),
                        Oblique({99.5, 30, 4}),
                        Oblique({67.5, 30, 4}),
                        Oblique({67.5, 0, 4}),
                        Oblique({35.5, 0, 4}),
                        Oblique({33.5, 0, 0}),
                        Oblique({0, 0, 0})};
    d.Polygon(pts, 22);
}

void pictured_part::Edges() {
    PolylineOf({{0, 0, 12}, {0, 60, 12}, {18, 60, 12}});
    PolylineOf({{45.5, 0, 8}, {45.5, 52, 8}, {89.5, 52, 8}});
    const ModelPoint corner{45.5, 52, 8};
    d.Line(Oblique(corner), Pt{Oblique(corner).x, Oblique({45.5, 0, 52}).y});
    PolylineOf({{37.5, 0, 60}, {37.5, 60, 60}, {97.5, 60, 60}, {97.5, 30, 60}});
    PolylineOf({{67.5, 22.5, 60}, {60, 22.5, 60}, {60, 37.5, 60}, {75, 37.5, 60}, {75, 30, 60}});
    PolylineOf({{75, 37.5, 52}, {60, 37.5, 52}});
    const ModelPoint s{60, 37.5, 60};
    d.Line(Pt{Oblique(s).x, Oblique({67.5, 22.5, 60}).y}, Oblique(s));
    PolylineOf({{97.5, 60, 60}, {97.5, 60, 12}, {135, 60, 12}, {135, 60, 0}});
    PolylineOf({{135, 30, 12}, {135, 60, 12}, {135, 60, 0}, {135, 30, 0}});
    PolylineOf({{33.5, 0, 0}, {33.5, 30, 0}});
}

void pictured_part::Holes() {
    const ModelPoint top{120, 30, 12}, bottom{120, 30, 0}, left{15, 30, 12}, on{125, 30, 12};
    const std::vector<SampledPoint> upper = Rim(Oblique(top));
    d.PointPath(&upper[100], 101);
    d.PathTo(Oblique(on));
    const std::vector<SampledPoint> lower = Rim(Oblique(bottom) + Pt{0, -2});
    d.PointPath(&lower[100], 101);
    d.PointPath(Rim(Oblique(left)));
}

void pictured_part::Faces() {
    const ModelPoint r{37.5, 25, 60};
    const Pt rib[3] = {Oblique(r) + Pt{1, 1}, Oblique({25, 25, 12}), Oblique({33, 25, 12})};
    d.Polygon(rib, 3);
    Pt front[13];
    for (int i = 0; i < 13; ++i) front[i] = Oblique(Front[i]);
    d.Polygon(front, 13);
    FilledFace({{67.5, 0, 4}, {67.5, 0, 8}, {67.5, 30, 8}, {67.5, 30, 4}});
    FilledFace({{67.5, 0, 52}, {67.5, 0, 60}, {67.5, 22.5, 60}, {67.5, 22.5, 52}});
    FilledFace({{67.5, 30, 4},
                {67.5, 30, 8},
                {89.5, 30, 8},
                {89.5, 30, 52},
                {75, 30, 52},
                {75, 30, 60},
                {97.5, 30, 60},
                {110, 30, 12},
                {115, 30, 12},
                {115, 30, 0},
                {101.5, 30, 0},
                {99.5, 30, 4},
                {67.5, 30, 4}});
    FilledFace({{97.5, 30, 60}, {97.5, 35, 60}, {110, 35, 12}, {110, 30, 12}});
    FilledFace({{37.5, 0, 60},
                {37.5, 60, 60},
                {97.5, 60, 60},
                {97.5, 30, 60},
                {75, 30, 60},
                {75, 37.5, 60},
                {60, 37.5, 60},
                {60, 22.5, 60},
                {67.5, 22.5, 60},
                {67.5, 0, 60},
                {37.5, 0, 60}});
    FilledFace({{135, 30, 12}, {125, 30, 12}, {125, 30, 0}, {135, 30, 0}});
}

void pictured_part::BackHole(Brush discBrush) {
    const ModelPoint front{67.5, 52, 30}, back{67.5, 60, 30};
    const double r = 10 * PictorialScale;
    BeginClipPath();
    d.EllipseOutline(Oblique(front), r);
    ClipToPath();
    if (discBrush != NoBrush) {
        Select(discBrush);
        d.Dots({Oblique(back)}, r);
    } else {
        d.EllipseOutline(Oblique(back), r);
    }
    RemoveClip();
    d.EllipseOutline(Oblique(front), r);
}

void pictured_part::HatchY30(double x0, double step, int count) {
    BeginClipPath();
    CutY30();
    ClipToPath();
    for (int i = 0; i < count; ++i) {
        d.WindowLine({{0, 0}, {x0 + step * i, 0}}, {{1, 1}, {x0 + step * i, 0}});
    }
    RemoveClip();
}

void pictured_part::HatchX67(double step, double rise, int count) {
    BeginClipPath();
    CutX67();
    ClipToPath();
    for (int i = 0; i < count; ++i) {
        d.WindowLine({{0.7, 1}, {-(step * i), -(rise * i)}}, {{1, 0}, {-(step * i), -(rise * i)}});
    }
    RemoveClip();
}
