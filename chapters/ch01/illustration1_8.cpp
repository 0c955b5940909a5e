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

namespace {

// The segment's ends: x, depth y and height z in design units.
enum : int { SegmentStart, SegmentEnd, PointCount };
CheckedArray<double, PointCount> X{}, Y{}, Z{};
const ThreeViewDrawing Views(X, Y, Z);
const Drawing& d = Views.Design();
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
    const double f = 1.41 * 0.25 * depth * Y[i];
    return {SketchOrigin.x + 0.5 * (f - X[i]), SketchOrigin.y + 0.5 * (f - Z[i])};
}

// The sketch's plane of level of the step, its corners in whole pixels.
std::array<POINT, 4> LevelPlane(int step) {
    const double ox = SketchOrigin.x, oy = SketchOrigin.y;
    std::array<Pt, 4> q;
    if (step == 0) {
        const double y1 = oy - 0.5 * Z[SegmentStart], y2 = 210 - 0.5 * Z[SegmentStart];
        q = {{{ox, y1}, {550, y1}, {1290 - ox, y2}, {740, y2}}};
    } else if (step == 1) {
        const double e = 0.7 * 1.41 * 0.25 * Y[SegmentStart];
        q = {{{ox + e, oy + e}, {ox + e, 20 + e}, {570, 20 + e}, {570, oy + e}}};
    } else {
        const double x1 = ox - 0.5 * X[SegmentStart], x2 = 740 - 0.5 * X[SegmentStart];
        q = {{{x1, oy}, {x2, 210}, {x2, 70}, {x1, oy - 140}}};
    }
    std::array<POINT, 4> corners;
    for (int i = 0; i < 4; ++i) corners[i] = d.PixelPoint(q[i]);
    return corners;
}

// The names of the line in its three views and in the sketch, each at a
// design offset from a point of its view: the frontal and horizontal views'
// at the heights of the segment's start and middle, the profile's right of
// the origin by the middle's depth.
void LineNames(int step) {
    const double mx = 0.5 * (X[SegmentStart] + X[SegmentEnd]), my = 0.5 * (Y[SegmentStart] + Y[SegmentEnd]),
                 mz = 0.5 * (Z[SegmentStart] + Z[SegmentEnd]);
    const double frontY = Origin.y - Z[SegmentStart], middleY = Origin.y - mz, topY = Origin.y + my;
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
        const double x = Origin.x - X[SegmentStart];
        d.Labels(h, Times, Italic,
                 {{{x, middleY}, 10, -10, "w''"},
                  {sideMiddle, 10, -14, "w'''"},
                  {{x, topY}, 10, -10, "w'"},
                  {SketchOrigin, -42, -50, "w"}});
    }
}

// One step a plane of level (Levels[StepIndex]): the caption at the first,
// the screen cleared before the others.
void DrawLevelLine() {
    const int step = StepIndex;
    if (step == 0) SetCaption("   1.8  Отрезки  частного  положения");
    else ClearScreen();
    const Level& lv = Levels[step];
    for (int i : {SegmentStart, SegmentEnd}) {
        const double* p = i == SegmentStart ? lv.p1 : lv.p2;
        X[i] = p[0];
        Y[i] = p[1];
        Z[i] = p[2];
    }

    Views.Axes();
    Views.Links(SegmentStart, SegmentEnd);
    DrawPolygon(PlaneQuadPen, PlaneQuadBrush, LevelPlane(step));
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

// A letter set into a line: its place in the original layout and its
// offset by band (the first and third of a page follow the line's end and
// use only their y).
struct Inline {
    double x, y;
    const char* text;
    double px0, v115, v135, v15, v165;  // the offset by band
};
// The room between a line's end and the letter after it (design units):
// one blank of these single-spaced pages.
constexpr double WordSpace = 5;

const TextLine Page1Lines[] = {
    {403, 347, "Прямая,  лежащая в горизонтальной  плоскости"},
    {380, 367, "уровня, называется горизонталью"},
    {403, 387, "Проекция       параллельна оси  X, проекция"},
    {380, 407, "параллельна оси  Y."},
    {403, 427, "По горизонтальной проекции      можно  видеть"},
    {380, 447, "неискаженную длину  отрезка  горизонтали  и  его"},
    {380, 467, "наклон к фронтальной  и  профильной плоскостям"},
    {380, 487, "проекций."},
};
const Inline Page1Letters[4] = {
    {638, 366, "h.", 25, 7, 10, 0, 19},
    {480, 386, "h''", 10, 6, 8, 0, 9},
    {735, 386, "h'''", 28, 8, 17, 0, 27},
    {628, 426, "h'", 22, 7, 10, 0, 20},
};
const PageDescription Page1 = {.height = TwoLevelHeight(21, 20),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .title = {520, 320, "Горизонталь", 25, BlackText},
                               .setsTextFontHeight = true};
MORLIN_PAGE("1.8", Page1);

const TextLine Page2Lines[] = {
    {360, 347, "Прямая, лежащая во фронтальной плоскости уровня,"},
    {340, 367, "называется фронталью и обозначается"},
    {360, 387, "Проекция        параллельна оси  X,  проекция"},
    {340, 407, "параллельна оси  Z."},
    {360, 427, "По фронтальной проекции          можно видеть неис-"},
    {340, 447, "каженную длину отрезка фронтали и его наклон к гори-"},
    {340, 467, "зонтальной и профильной плоскостям проекций."},
};
const Inline Page2Letters[4] = {
    {637, 367, "f.", 25, 7, 12, 0, 19},
    {442, 387, "f'", 10, 6, 8, 0, 9},
    {707, 387, "f'''", 28, 8, 20, 0, 27},
    {570, 427, "f''", 22, 7, 10, 0, 19},
};
const PageDescription Page2 = {.height = TwoLevelHeight(21, 20),
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .title = {520, 320, "Фронталь", 25, BlackText},
                               .setsTextFontHeight = true};
MORLIN_PAGE("1.8", Page2);

const TextLine Page3Lines[] = {
    {403, 347, "Прямая, лежащая в профильной плоскости"},
    {380, 367, "уровня, называется профильной прямой"},
    {403, 387, "Проекция        параллельна оси  Z, проекция"},
    {380, 407, "параллельна оси  Y."},
    {403, 427, "По профильной проекции          можно   видеть"},
    {380, 447, "неискаженную длину отрезка профильной прямой"},
    {380, 467, " и его наклон к фронтальной и горизонтальной"},
    {380, 487, "плоскостям проекций."},
};
const Inline Page3Letters[4] = {
    {689, 365, "w.", 25, 7, 10, 0, 18},
    {485, 385, "w''", 6, 3, 4, -2, 9},
    {740, 385, "w'", 28, 8, 17, 0, 27},
    {605, 425, "w'''", 20, 7, 10, 0, 20},
};
const PageDescription Page3 = {.height = TwoLevelHeight(21, 20),
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .title = {490, 320, "Профильная прямая", 25, BlackText},
                               .setsTextFontHeight = true};
MORLIN_PAGE("1.8", Page3);

// A page of a line of level: its description, then the four letters of
// height labelH set into its lines.
void PrintLevelLinePage(const PageDescription& page, double labelH, const Inline (&labels)[4]) {
    if (!PrintPage(page)) return;
    const std::span<const TextLine> lines(page.lines.items, page.lines.count);
    // Each letter goes into the line it stands in (the one whose top is
    // nearest to its own): the first and third a word space after the ink
    // of the line's end, the second and fourth into the line's first run of
    // three or more blanks, where it stays at its place as long as that
    // keeps three units clear of the words, otherwise it moves the least way
    // into that room.
    const PageFont body = {TextFontHeight, Times, Regular}, letter = {FixedHeight(labelH).Height(), Times, Italic};
    const double unit = d.Length(WordSpace);
    for (int k = 0; k < 4; ++k) {
        const Inline& l = labels[k];
        const TextLine* line = &lines[0];
        for (const TextLine& candidate : lines)
            if (std::fabs(candidate.y - l.y) < std::fabs(line->y - l.y)) line = &candidate;
        const double lineX = Trunc(PageX(line->x, line->x));
        const double lineEnd = TextInk(body, lineX, line->text).right;
        if (k % 2 == 0) {
            PieceAfterInk(lineEnd, WordSpace, letter, l.text, l.y);
            continue;
        }
        double lo = lineEnd + unit, hi = d.At(Pt{795, l.y}).x;
        const char* blanks = std::strstr(line->text, "   ");
        if (blanks) {
            const char* rest = blanks;
            while (*rest == ' ') ++rest;
            const InkSpan after = TextInk(body, 0, rest);
            lo = TextInkN(body, lineX, line->text, static_cast<size_t>(blanks - line->text)).right + unit;
            hi = lineEnd - (after.right - after.left) - unit;
        }
        const double x = PageX(line->x, l.x) + ShiftBy(l.px0, l.v115, l.v135, l.v15, l.v165).Pixels();
        PrintPiece(letter, FitPieceInto(letter, l.text, x, lo, hi), d.At(Pt{l.x, l.y}).y, l.text);
    }
}

}  // namespace

void Text1_8Page1() { PrintLevelLinePage(Page1, 22, Page1Letters); }
void Text1_8Page2() { PrintLevelLinePage(Page2, 20, Page2Letters); }
void Text1_8Page3() { PrintLevelLinePage(Page3, 23, Page3Letters); }
