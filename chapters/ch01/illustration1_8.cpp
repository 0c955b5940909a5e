// Illustration 1.8, segments in particular positions: a horizontal line h,
// a frontal line f and a profile line w, each in a three-view drawing with
// its linking lines and in a spatial sketch with its level plane.  Three
// steps; the segment's ends in design units.
#include <array>
#include <cmath>
#include <cstring>
#include <span>

#include "chapters/ch01/ch01.h"
#include "kit/kit.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The segment's ends: x, depth y and height z in design units.
enum : int { SegmentStart, SegmentEnd, PointCount };
PointTable<PointCount> P;
const ThreeViewDrawing Views(P);
const View& d = Views.Design();
constexpr Pt Origin = ThreeViewDrawing::Origin, SketchOrigin = ThreeViewDrawing::SketchOrigin;

struct Level {
    double p1[3], p2[3];  // the two points (x, y, z), design units
    double depth;         // depth factor of the sketch
    double labelH;        // label height
};
const Level Levels[3] = {
    {{70, 100, 66}, {200, 170, 66}, 1.0, 22},
    {{80, 100, 50}, {210, 100, 120}, 0.7, 20},
    {{140, 70, 160}, {140, 140, 80}, 1.1, 22},
};

// Point i in the spatial sketch, `depth` the depth factor.
Pt SketchPoint(int i, double depth) {
    const double f = 1.41 * 0.25 * depth * P[i].y;
    return {SketchOrigin.x + 0.5 * (f - P[i].x), SketchOrigin.y + 0.5 * (f - P[i].z)};
}

// The sketch's plane of level of the step, its corners in design units.
std::array<Pt, 4> LevelPlane(int step) {
    const double ox = SketchOrigin.x, oy = SketchOrigin.y;
    std::array<Pt, 4> q;
    if (step == 0) {
        const double y1 = oy - 0.5 * P[SegmentStart].z, y2 = 210 - 0.5 * P[SegmentStart].z;
        q = {{{ox, y1}, {550, y1}, {1290 - ox, y2}, {740, y2}}};
    } else if (step == 1) {
        const double e = 0.7 * 1.41 * 0.25 * P[SegmentStart].y;
        q = {{{ox + e, oy + e}, {ox + e, 20 + e}, {570, 20 + e}, {570, oy + e}}};
    } else {
        const double x1 = ox - 0.5 * P[SegmentStart].x, x2 = 740 - 0.5 * P[SegmentStart].x;
        q = {{{x1, oy}, {x2, 210}, {x2, 70}, {x1, oy - 140}}};
    }
    return q;
}

// The names of the line in its three views and in the sketch, each at a
// design offset from a point of its view: the frontal and horizontal views'
// at the heights of the segment's start and middle, the profile's right of
// the origin by the middle's depth.
void LineNames(int step) {
    const double mx = 0.5 * (P[SegmentStart].x + P[SegmentEnd].x), my = 0.5 * (P[SegmentStart].y + P[SegmentEnd].y),
                 mz = 0.5 * (P[SegmentStart].z + P[SegmentEnd].z);
    const double frontY = Origin.y - P[SegmentStart].z, middleY = Origin.y - mz, topY = Origin.y + my;
    const Pt side{Origin.x + my, frontY}, sideMiddle{Origin.x + my, middleY};
    SelectTextColour(RedText);
    const double h = Levels[step].labelH;
    if (step == 0) {
        d.Labels(h, Times, Italic,
                 {{{Origin.x - mx, frontY}, 0, -25, "h''"},
                  {side, 0, -25, "h'''"},
                  {{Origin.x - mx, topY}, 0, -27, "h'"},
                  {SketchOrigin, -50, -31, "h"}});
    } else if (step == 1) {
        d.Labels(h, Times, Italic,
                 {{{Origin.x - mx, frontY}, 10, -57, "f''"},
                  {side, 11, -50, "f'''"},
                  {{Origin.x - mx, topY}, 0, -27, "f'"},
                  {SketchOrigin, -50, -53, "f"}});
    } else {
        const double x = Origin.x - P[SegmentStart].x;
        d.Labels(h, Times, Italic,
                 {{{x, middleY}, 10, -10, "w''"},
                  {sideMiddle, 10, -14, "w'''"},
                  {{x, topY}, 10, -10, "w'"},
                  {SketchOrigin, -42, -50, "w"}});
    }
}

// One step a plane of level (Levels[step], step the repeat of this step):
// the caption at the first, the screen cleared before the others.
void DrawLevelLine() {
    const int step = StepRepeat();
    if (step == 0) SetCaption("   1.8  Отрезки  частного  положения");
    else ClearScreen();
    const Level& lv = Levels[step];
    for (int i : {SegmentStart, SegmentEnd}) {
        const double* p = i == SegmentStart ? lv.p1 : lv.p2;
        P[i].x = p[0];
        P[i].y = p[1];
        P[i].z = p[2];
    }

    Views.Axes();
    Views.Links(SegmentStart, SegmentEnd);
    const std::array<Pt, 4> plane = LevelPlane(step);
    d.Polygon(PlaneQuadPen, PlaneQuadBrush, {plane[0], plane[1], plane[2], plane[3]});
    Select(ThickPen(Red));
    Views.Segment(SegmentStart, SegmentEnd);
    d.Line(SketchPoint(SegmentStart, lv.depth), SketchPoint(SegmentEnd, lv.depth));

    // The sketch axes that the plane covers, dashed over it.
    SelectTempPen(TemporaryPen, PS_DASH, 1, 0);
    Views.SketchAxes(step < 2);
    ReleaseTempPen(TemporaryPen, ThickPen(Red));

    LineNames(step);
    if (step == 0) Text1_8Page1();
    if (step == 1) Text1_8Page2();
    if (step == 2) Text1_8Page3();
}

const StepRoutine Steps[] = {DrawLevelLine, DrawLevelLine, DrawLevelLine};

}  // namespace

void Illustration1_8() { RunStep(Steps); }

// ------------------------------------------------------------- text pages

namespace {

// The pages of the lines of level: the letter of each line's name and
// projections in italic, a run of the line it stands in, a word space after
// the ink of the words before it and the words after it a word space after
// its own ink.
constexpr Banded Body = HeightAbove165(21, 20);
constexpr SetFont Letter22 = SetFont(FixedHeight(22), Times, Italic);
constexpr SetFont Letter20 = SetFont(FixedHeight(20), Times, Italic);
constexpr SetFont Letter23 = SetFont(FixedHeight(23), Times, Italic);
// The word space of these single-spaced pages (design units).
constexpr double WordSpace = 5;

const TextLine Page1Lines[] = {
    {403, 347, "Прямая,  лежащая в горизонтальной  плоскости"},
    {380, 407, "параллельна оси  Y."},
    {380, 447, "неискаженную длину  отрезка  горизонтали  и  его"},
    {380, 467, "наклон к фронтальной  и  профильной плоскостям"},
    {380, 487, "проекций."},
};
// clang-format off
const SetLine Page1Letters[] = {
    {380, 367, BlackText, {{RunFont::Body, 0, "уровня, называется горизонталью"},
                           {Letter22, WordSpace, "h.", -1}}},
    {403, 387, BlackText, {{RunFont::Body, 0, "Проекция"}, {Letter22, WordSpace, "h''", -1},
                           {RunFont::Body, WordSpace, "параллельна оси  X, проекция"},
                           {Letter22, WordSpace, "h'''", -1}}},
    {403, 427, BlackText, {{RunFont::Body, 0, "По горизонтальной проекции"}, {Letter22, WordSpace, "h'", -1},
                           {RunFont::Body, WordSpace, "можно  видеть"}}},
};
// clang-format on
const PageDescription Page1 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .title = {520, 320, "Горизонталь", 25, BlackText},
                               .setsTextFontHeight = true,
                               .setLines = Page1Letters};
MORLIN_PAGE("1.8", Page1);

const TextLine Page2Lines[] = {
    {360, 347, "Прямая, лежащая во фронтальной плоскости уровня,"},
    {340, 407, "параллельна оси  Z."},
    {340, 447, "каженную длину отрезка фронтали и его наклон к гори-"},
    {340, 467, "зонтальной и профильной плоскостям проекций."},
};
// clang-format off
const SetLine Page2Letters[] = {
    {340, 367, BlackText, {{RunFont::Body, 0, "называется фронталью и обозначается"},
                           {Letter20, WordSpace, "f."}}},
    {360, 387, BlackText, {{RunFont::Body, 0, "Проекция"}, {Letter20, WordSpace, "f'"},
                           {RunFont::Body, WordSpace, "параллельна оси  X,  проекция"},
                           {Letter20, WordSpace, "f'''"}}},
    {360, 427, BlackText, {{RunFont::Body, 0, "По фронтальной проекции"}, {Letter20, WordSpace, "f''"},
                           {RunFont::Body, WordSpace, "можно видеть неис-"}}},
};
// clang-format on
const PageDescription Page2 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .title = {520, 320, "Фронталь", 25, BlackText},
                               .setsTextFontHeight = true,
                               .setLines = Page2Letters};
MORLIN_PAGE("1.8", Page2);

const TextLine Page3Lines[] = {
    {403, 347, "Прямая, лежащая в профильной плоскости"},
    {380, 407, "параллельна оси  Y."},
    {380, 447, "неискаженную длину отрезка профильной прямой"},
    {380, 467, "и его наклон к фронтальной и горизонтальной"},
    {380, 487, "плоскостям проекций."},
};
// clang-format off
const SetLine Page3Letters[] = {
    {380, 367, BlackText, {{RunFont::Body, 0, "уровня, называется профильной прямой"},
                           {Letter23, WordSpace, "w.", -2}}},
    {403, 387, BlackText, {{RunFont::Body, 0, "Проекция"}, {Letter23, WordSpace, "w''", -2},
                           {RunFont::Body, WordSpace, "параллельна оси  Z, проекция"},
                           {Letter23, WordSpace, "w'", -2}}},
    {403, 427, BlackText, {{RunFont::Body, 0, "По профильной проекции"}, {Letter23, WordSpace, "w'''", -2},
                           {RunFont::Body, WordSpace, "можно   видеть"}}},
};
// clang-format on
const PageDescription Page3 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .title = {490, 320, "Профильная прямая", 25, BlackText},
                               .setsTextFontHeight = true,
                               .setLines = Page3Letters};
MORLIN_PAGE("1.8", Page3);

}  // namespace

void Text1_8Page1() { PrintPage(Page1); }
void Text1_8Page2() { PrintPage(Page2); }
void Text1_8Page3() { PrintPage(Page3); }
