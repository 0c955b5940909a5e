// The part "Основание" of illustration 12.17 in oblique frontal dimetry,
// with its front right quarter cut away: the model and the pictorial that
// the illustration's first step and the card both draw, each at its own
// scale and origin.
#include "chapters/ch12/ch12.h"

#include <cmath>
#include <iterator>
#include <vector>
#include "kit/space.h"

namespace {

struct ModelPoint {
    double x, y, z;
};

// The pictorial's design points, scaled when drawn.
const View d(DesignUnits);

// The design point of a model point: the front plane true size, the depth
// at 45 degrees up to the right at 0.5.
Pt Oblique(const pictured_part::Frame& f, const ModelPoint& p) {
    // Half the depth, split into equal shifts along both screen axes. At scale 1.5 a depth of 60
    // gives 0.5 * 1.5 * 60 / 1.414 = 31.8.
    const double depth = 0.5 * f.scale * p.y / std::sqrt(2.0);
    // Screen y grows downward, so height and depth are subtracted here. With scale 1.5 and the
    // origin (275, 520), the point (0, 60, 12) lands at (306.8, 470.2).
    return {f.origin.x + f.scale * p.x + depth, f.origin.y - f.scale * p.z - depth};
}

// Needs at least two points, since the first two are read unchecked. Line draws the first edge and
// PathTo goes on from where the last stroke ended.
void PolylineOf(const pictured_part::Frame& f, std::initializer_list<ModelPoint> pts) {
    const ModelPoint* p = pts.begin();
    d.Line(Oblique(f, p[0]), Oblique(f, p[1]));
    for (size_t i = 2; i < pts.size(); ++i) d.PathTo(Oblique(f, p[i]));
}
// Selects no pen or brush, so the caller's current ones apply. The fill hides strokes drawn
// earlier beneath it, which makes the order of the faces matter.
void FilledFace(const pictured_part::Frame& f, std::initializer_list<ModelPoint> pts) {
    std::vector<Pt> v;
    for (const ModelPoint& p : pts) v.push_back(Oblique(f, p));
    d.Polygon(v.data(), static_cast<int>(v.size()));
}
// For use between BeginClipPath and ClipToPath. Closing the figure here lets one path hold several
// separate faces, and the point lists need not repeat their first corner.
void FaceFigure(const pictured_part::Frame& f, std::initializer_list<ModelPoint> pts) {
    PolylineOf(f, pts);
    CloseClipFigure();
}

// The front outline, the left half of the front face.
// clang-format off
const ModelPoint Front[] = {{0, 0, 0},    {0, 0, 12},  {37.5, 0, 12}, {37.5, 0, 60}, {67.5, 0, 60},
                   {67.5, 0, 52}, {45.5, 0, 52}, {45.5, 0, 8}, {67.5, 0, 8},  {67.5, 0, 4},
                   {35.5, 0, 4}, {33.5, 0, 0},  {0, 0, 0}};
// clang-format on

// A horizontal hole rim about a design centre: 201 points as the screen
// holds them, its second half from point 100 on.
std::vector<SampledPoint> Rim(const pictured_part::Frame& f, Pt centre) {
    const double k = -std::tan(Radians(7.233333333333333));
    // In this projection a horizontal circle of radius 1 becomes an ellipse with semi-axes of
    // about 1.07 and 0.33. The radius 5 used here gives 8.0 and 2.5 at scale 1.5.
    return d.TiltedEllipseCorners(centre, 1.07 * 5 * f.scale, 0.33 * 5 * f.scale, k, 100);
}

// The cut faces on the plane Y = 30 (faces 5 and 8) and on X = 67.5
// (faces 3 and 4), as figures of a path.
void CutY30(const pictured_part::Frame& f) {
    FaceFigure(f, {{67.5, 30, 4},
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
    // The hole of radius 5 about x = 120 takes 115 to 125 out of the section, so the base is cut
    // into two figures.
    FaceFigure(f, {{135, 30, 12}, {125, 30, 12}, {125, 30, 0}, {135, 30, 0}});
}
void CutX67(const pictured_part::Frame& f) {
    FaceFigure(f, {{67.5, 0, 4}, {67.5, 0, 8}, {67.5, 30, 8}, {67.5, 30, 4}});
    FaceFigure(f, {{67.5, 0, 52}, {67.5, 0, 60}, {67.5, 22.5, 60}, {67.5, 22.5, 52}});
}

}  // namespace

void pictured_part::Silhouette(const Frame& f) {
    // The outer edge of the left rib's front triangle, met at the screen
    // height of (0, 60, 12) and at the screen x of (37.5, 0, 12).
    const ModelPoint a{37.5, 25, 60}, b{25, 25, 12};
    const Pt pa = Oblique(f, a), pb = Oblique(f, b);
    const double h = Oblique(f, {0, 60, 12}).y, w = Oblique(f, {37.5, 0, 12}).x;
    // t runs from 0 at pa to 1 at pb. At scale 1.5, h lies 53.4 below pa on an edge 72 high, so t1
    // = 0.74, and t2 = 13.3 / 18.75 = 0.71. The tests avoid a division by zero and then fall back
    // on pa.
    const double t1 = pb.y != pa.y ? (h - pa.y) / (pb.y - pa.y) : 0;
    const double t2 = pb.x != pa.x ? (w - pa.x) / (pb.x - pa.x) : 0;
    const ModelPoint up{125, 30, 0};
    // Runs clockwise on the screen and ends at its first point. Beside the cut hole it steps up by
    // 6 design units, which do not grow with f.scale as the projected points do.
    const Pt pts[] = {Oblique(f, {0, 0, 0}),
                      Oblique(f, {0, 0, 12}),
                      Oblique(f, {0, 60, 12}),
                      {pa.x + t1 * (pb.x - pa.x), h},
                      {w, pa.y + t2 * (pb.y - pa.y)},
                      Oblique(f, {37.5, 0, 60}),
                      Oblique(f, {37.5, 60, 60}),
                      Oblique(f, {97.5, 60, 60}),
                      Oblique(f, {97.5, 60, 12}),
                      Oblique(f, {135, 60, 12}),
                      Oblique(f, {135, 60, 0}),
                      Oblique(f, {135, 30, 0}),
                      Oblique(f, up),
                      Oblique(f, up) + Pt{0, -6},
                      Oblique(f, {115, 30, 0}),
                      Oblique(f, {101.5, 30, 0}),
                      Oblique(f, {99.5, 30, 4}),
                      Oblique(f, {67.5, 30, 4}),
                      Oblique(f, {67.5, 0, 4}),
                      Oblique(f, {35.5, 0, 4}),
                      Oblique(f, {33.5, 0, 0}),
                      Oblique(f, {0, 0, 0})};
    d.Polygon(pts, static_cast<int>(std::size(pts)));
}

void pictured_part::Edges(const Frame& f) {
    PolylineOf(f, {{0, 0, 12}, {0, 60, 12}, {18, 60, 12}});
    PolylineOf(f, {{45.5, 0, 8}, {45.5, 52, 8}, {89.5, 52, 8}});
    const ModelPoint corner{45.5, 52, 8};
    // The upright inner corner ends at the screen height of the front face's edge at z = 52; above
    // that the front face stands before it.
    d.Line(Oblique(f, corner), Pt{Oblique(f, corner).x, Oblique(f, {45.5, 0, 52}).y});
    PolylineOf(f, {{37.5, 0, 60}, {37.5, 60, 60}, {97.5, 60, 60}, {97.5, 30, 60}});
    // The quarter with x > 67.5 and y < 30 is cut away, so the rim of the square opening is
    // followed only from (67.5, 22.5) round to (75, 30).
    PolylineOf(f, {{67.5, 22.5, 60}, {60, 22.5, 60}, {60, 37.5, 60}, {75, 37.5, 60}, {75, 30, 60}});
    PolylineOf(f, {{75, 37.5, 52}, {60, 37.5, 52}});
    const ModelPoint s{60, 37.5, 60};
    d.Line(Pt{Oblique(f, s).x, Oblique(f, {67.5, 22.5, 60}).y}, Oblique(f, s));
    PolylineOf(f, {{97.5, 60, 60}, {97.5, 60, 12}, {135, 60, 12}, {135, 60, 0}});
    PolylineOf(f, {{135, 30, 12}, {135, 60, 12}, {135, 60, 0}, {135, 30, 0}});
    PolylineOf(f, {{33.5, 0, 0}, {33.5, 30, 0}});
}

void pictured_part::Holes(const Frame& f) {
    const ModelPoint top{120, 30, 12}, bottom{120, 30, 0}, left{15, 30, 12}, on{125, 30, 12};
    const std::vector<SampledPoint> upper = Rim(f, Oblique(f, top));
    // Points 100 to 200 are 101 points, both ends included. PathTo continues from the last one to
    // the cut corner (125, 30, 12), so it has to follow directly.
    d.Path(&upper[100], 101);
    d.PathTo(Oblique(f, on));
    const std::vector<SampledPoint> lower = Rim(f, Oblique(f, bottom) + Pt{0, -2});
    d.Path(&lower[100], 101);
    d.Path(Rim(f, Oblique(f, left)));
}

void pictured_part::Faces(const Frame& f) {
    const ModelPoint r{37.5, 25, 60};
    const Pt rib[3] = {Oblique(f, r) + Pt{1, 1}, Oblique(f, {25, 25, 12}), Oblique(f, {33, 25, 12})};
    // The rib stands behind the front plane, so it is filled before the front face, which then
    // covers the part they share on the screen.
    d.Polygon(rib, 3);
    Pt front[std::size(Front)];
    for (std::size_t i = 0; i < std::size(Front); ++i) front[i] = Oblique(f, Front[i]);
    d.Polygon(front, static_cast<int>(std::size(front)));
    FilledFace(f, {{67.5, 0, 4}, {67.5, 0, 8}, {67.5, 30, 8}, {67.5, 30, 4}});
    FilledFace(f, {{67.5, 0, 52}, {67.5, 0, 60}, {67.5, 22.5, 60}, {67.5, 22.5, 52}});
    FilledFace(f, {{67.5, 30, 4},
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
    FilledFace(f, {{97.5, 30, 60}, {97.5, 35, 60}, {110, 35, 12}, {110, 30, 12}});
    FilledFace(f, {{37.5, 0, 60},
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
    FilledFace(f, {{135, 30, 12}, {125, 30, 12}, {125, 30, 0}, {135, 30, 0}});
}

void pictured_part::BackHole(const Frame& f, Brush discBrush) {
    const ModelPoint front{67.5, 52, 30}, back{67.5, 60, 30};
    const double r = 10 * f.scale;
    BeginClipPath();
    // The hole is parallel to the front plane, so its rims stay true circles. The clip keeps the
    // far rim to what is seen through the near one; 8 units of wall shift it by 4.2 right and up
    // at scale 1.5.
    d.Circle(Oblique(f, front), r);
    ClipToPath();
    if (discBrush != NoBrush) {
        Select(discBrush);
        d.Dots({Oblique(f, back)}, r);
    } else {
        d.Circle(Oblique(f, back), r);
    }
    RemoveClip();
    // Drawn after the clip is removed, because the clip's edge runs along the middle of this
    // stroke and would cut off its outer half.
    d.Circle(Oblique(f, front), r);
}

void pictured_part::HatchY30(const Frame& f, double x0, double step, int count) {
    BeginClipPath();
    CutY30(f);
    ClipToPath();
    for (int i = 0; i < count; ++i) {
        // Both ends get the same offset, so the lines stay parallel. With x0 = 0, step = -8 and
        // 100 lines the offsets run from 0 to -792.
        d.Line(WindowPoint{{0, 0}, {x0 + step * i, 0}}, WindowPoint{{1, 1}, {x0 + step * i, 0}});
    }
    RemoveClip();
}

void pictured_part::HatchX67(const Frame& f, double step, double rise, int count) {
    BeginClipPath();
    CutX67(f);
    ClipToPath();
    for (int i = 0; i < count; ++i) {
        d.Line(WindowPoint{{0.7, 1}, {-(step * i), -(rise * i)}}, WindowPoint{{1, 0}, {-(step * i), -(rise * i)}});
    }
    RemoveClip();
}
