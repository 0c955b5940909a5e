// Illustration 1.8, segments in particular positions: a horizontal line h,
// a frontal line f and a profile line w, each in a three-view drawing with
// its linking lines and in a spatial sketch with its level plane.  Three
// steps; the segment's ends in design units.
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <span>

#include "chapters/ch01/ch01.h"
#include "kit/kit.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The segment's ends and its middle, where the line's names stand: x, depth
// y and height z in design units.
enum : int { SegmentStart, SegmentEnd, SegmentMiddle, PointCount };
PointTable<PointCount> P;
const ThreeViewDrawing Views(P);
const View& d = Views.Design();
constexpr Pt SketchOrigin = ThreeViewDrawing::SketchOrigin;

// Where a name of the line stands: at the segment's middle in one of the
// three views or at the sketch's origin, plus a design offset.
enum class NameAt { Front, Top, Side, Sketch };
struct LineName {
    NameAt at;
    Pt offset;
    const char* text;
};

// One press: the segment's ends, the sketch's depth factor, the height of
// the names; the plane of level in the sketch, its corners where the plane
// stands through the origin and the coordinate of the start that lifts it
// from there (the frontal plane, as the figure draws it, twice the start's
// depth, its right edge kept at FrontalPlaneRightX); the names of the line;
// whether all the sketch's axes are dashed over the plane or only X (the
// profile plane covers Y and Z nowhere); the level's page.
struct Level {
    Pt3 start, end;
    double depth;
    double labelH;
    Pt planeCorners[4];
    Pt3 planeLift;
    bool keepsRightEdge;
    LineName names[4];
    bool allSketchAxesCovered;
    void (*page)();
};
constexpr double ox = SketchOrigin.x, oy = SketchOrigin.y;
constexpr double FrontalPlaneRightX = 570;
// clang-format off
const Level Levels[] = {
    {{70, 100, 66}, {200, 170, 66}, 1.0, 22, {{ox, oy}, {550, oy}, {1290 - ox, 210}, {740, 210}}, {0, 0, 1}, false,
     {{NameAt::Front, {0, -25}, "h''"}, {NameAt::Side, {0, -25}, "h'''"}, {NameAt::Top, {0, -27}, "h'"},
      {NameAt::Sketch, {-50, -31}, "h"}}, true, Text1_8Page1},
    {{80, 100, 50}, {210, 100, 120}, 0.7, 20, {{ox, oy}, {ox, 20}, {FrontalPlaneRightX, 20}, {FrontalPlaneRightX, oy}}, {0, 2, 0}, true,
     {{NameAt::Front, {10, -22}, "f''"}, {NameAt::Side, {11, -15}, "f'''"}, {NameAt::Top, {0, -27}, "f'"},
      {NameAt::Sketch, {-50, -53}, "f"}}, true, Text1_8Page2},
    {{140, 70, 160}, {140, 140, 80}, 1.1, 22, {{ox, oy}, {740, 210}, {740, 70}, {ox, oy - 140}}, {1, 0, 0}, false,
     {{NameAt::Front, {10, -10}, "w''"}, {NameAt::Side, {10, -14}, "w'''"}, {NameAt::Top, {10, -10}, "w'"},
      {NameAt::Sketch, {-42, -50}, "w"}}, false, Text1_8Page3},
};
// clang-format on

// A point in space in the spatial sketch, `depth` the depth factor: the
// sketch at SketchScale of the drawing, a depth laid off SketchRecede of
// itself (times the factor) across to the right and as far down.
constexpr double SketchScale = 0.5, SketchRecede = 1.41 * 0.25;
Pt SketchOf(Pt3 p, double depth) {
    const double f = SketchRecede * depth * p.y;
    return {SketchOrigin.x + SketchScale * (f - p.x), SketchOrigin.y + SketchScale * (f - p.z)};
}

// The level's segment and its middle.
void ConstructLevel(const Level& level) {
    P[SegmentStart] = level.start;
    P[SegmentEnd] = level.end;
    P[SegmentMiddle] = PointAt(level.start, level.end, 0.5);
}

// The sketch's plane of level: its corners through the origin, lifted by
// the sketch's image of the start's coordinate across the plane (the
// frontal plane's right edge where it stays).
void DrawLevelPlane(const Level& level) {
    const Pt3 across = {level.planeLift.x * level.start.x, level.planeLift.y * level.start.y,
                        level.planeLift.z * level.start.z};
    const Pt lift = SketchOf(across, level.depth) - SketchOrigin;
    Pt c[4];
    for (int i = 0; i < 4; ++i) c[i] = level.planeCorners[i] + lift;
    if (level.keepsRightEdge) c[2].x = c[3].x = FrontalPlaneRightX;
    d.Polygon(PlaneQuadPen, PlaneQuadBrush, {c[0], c[1], c[2], c[3]});
}

// The names of the line in its three views and in the sketch.
void DrawLineNames(const Level& level) {
    SelectTextColour(RedText);
    LabelFont(level.labelH, Times, Italic);
    for (const LineName& name : level.names) {
        const Pt at = name.at == NameAt::Front  ? Views.Front(SegmentMiddle)
                      : name.at == NameAt::Top  ? Views.Top(SegmentMiddle)
                      : name.at == NameAt::Side ? Views.Side(SegmentMiddle)
                                                : SketchOrigin;
        d.Label(at, name.offset.x, name.offset.y, name.text);
    }
    ReleaseFont();
}

// One press a plane of level (the step's repeat picks it): the caption at
// the first, the screen cleared before the others; the level's page.
void DrawLevelLine() {
    const int step = StepRepeat();
    const Level& level = Levels[step];
    ConstructLevel(level);
    if (step == 0) SetCaption("   1.8  Отрезки  частного  положения");
    else ClearScreen();

    Views.Axes();
    Views.Links(SegmentStart, SegmentEnd);
    DrawLevelPlane(level);
    Select(ThickPen(Red));
    Views.Segment(SegmentStart, SegmentEnd);
    d.Line(ThickPen(Red), SketchOf(level.start, level.depth), SketchOf(level.end, level.depth));

    // The sketch axes that the plane covers, dashed over it.
    Select(DashedPen(Black));
    Views.SketchAxes(level.allSketchAxesCovered);
    Select(ThickPen(Red));

    DrawLineNames(level);
    level.page();
}

const StepRoutine Steps[] = {DrawLevelLine, DrawLevelLine, DrawLevelLine};
static_assert(std::size(Steps) == std::size(Levels));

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
