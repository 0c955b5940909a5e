// Illustration 1.8, segments in particular positions: a horizontal line h,
// a frontal line f and a profile line w, each in a three-view drawing with
// its linking lines and in a spatial sketch with its level plane.  Three
// steps; points in the convention of the three-view helpers.
#include <cmath>
#include <cstring>
#include <span>

#include "chapters/ch01/ch01.h"
#include "kit/kit.h"
#include "kit/drawing.h"

namespace {

// The segment's ends in the point table: x and the frontal projection's y
// (tz) in device pixels, the depth (ty) in design units, as the three-view
// helpers of the chapter take them.
enum : int { SegmentStart = 1, SegmentEnd };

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

// Point i of the views in the spatial sketch, d the depth factor.
Pt SketchPoint(int i, double d) {
    const double s = Sx(), t = Sy();
    const double f = 1.41 * 0.25 * d * ty[i];
    return {SketchOriginX + 0.5 * (f * s - tx[i]), SketchOriginY + 0.5 * (f * t - tz[i])};
}

// The sketch's plane of level in whole pixels.
POINT LevelPlane[4];

void SetPlane(int step) {
    const double s = Sx(), t = Sy();
    double q[4][2];
    if (step == 0) {
        const double y1 = SketchOriginY - 0.5 * tz[SegmentStart], y2 = 210 * t - 0.5 * tz[SegmentStart];
        const double corners[4][2] = {
            {SketchOriginX, y1}, {550 * s, y1}, {1290 * s - SketchOriginX, y2}, {740 * s, y2}};
        for (int i = 0; i < 4; ++i) q[i][0] = corners[i][0], q[i][1] = corners[i][1];
    } else if (step == 1) {
        const double e = 0.7 * 1.41 * 0.25 * ty[SegmentStart];
        const double corners[4][2] = {{SketchOriginX + e * s, SketchOriginY + e * t},
                                      {SketchOriginX + e * s, 20 * t + e * t},
                                      {570 * s, 20 * t + e * t},
                                      {570 * s, SketchOriginY + e * t}};
        for (int i = 0; i < 4; ++i) q[i][0] = corners[i][0], q[i][1] = corners[i][1];
    } else {
        const double x1 = SketchOriginX - 0.5 * tx[SegmentStart], x2 = 740 * s - 0.5 * tx[SegmentStart];
        const double corners[4][2] = {{x1, SketchOriginY}, {x2, 210 * t}, {x2, 70 * t}, {x1, SketchOriginY - 140 * t}};
        for (int i = 0; i < 4; ++i) q[i][0] = corners[i][0], q[i][1] = corners[i][1];
    }
    for (int i = 0; i < 4; ++i) LevelPlane[i] = {Trunc(q[i][0]), Trunc(q[i][1])};
}

// The names of the line in its three views and in the sketch, each at a
// design offset from a point of its view: the frontal and horizontal views'
// at the heights of the segment's start and middle, the profile's right of
// the origin by the middle's depth.
void LineNames(int step) {
    const double ox = OriginX, oy = OriginY;
    const double mx = 0.5 * (tx[SegmentStart] + tx[SegmentEnd]), my = 0.5 * (ty[SegmentStart] + ty[SegmentEnd]),
                 mz = 0.5 * (tz[SegmentStart] + tz[SegmentEnd]);
    const double frontY = oy - tz[SegmentStart], middleY = oy - mz;
    const Pt top = MovedBy({ox, oy}, 0, my), side = MovedBy({ox, frontY}, my, 0),
             sideMiddle = MovedBy({ox, middleY}, my, 0);
    const Pt sketch{SketchOriginX, SketchOriginY};
    SelectTextColour(RedText);
    const double h = Levels[step].labelH;
    if (step == 0) {
        Labels(h, Times, Italic,
               {{ox - mx, frontY, 0, -25, "h''"},
                LabelNear(side, 0, -25, "h'''"),
                {ox - mx, top.y, 0, -27, "h'"},
                LabelNear(sketch, -50, -31, "h")});
    } else if (step == 1) {
        Labels(h, Times, Italic,
               {{ox - mx, frontY, 10, -57, "f  ' '"},
                LabelNear(side, 11, -50, "f  ' ' '"),
                {ox - mx, top.y, 0, -27, "f '"},
                LabelNear(sketch, -50, -53, "f")});
    } else {
        Labels(h, Times, Italic,
               {{ox - tx[SegmentStart], middleY, 10, -10, "w''"},
                LabelNear(sideMiddle, 10, -14, "w'''"),
                {ox - tx[SegmentStart], top.y, 10, -10, "w'"},
                LabelNear(sketch, -42, -50, "w")});
    }
}

// One step a plane of level (Levels[StepIndex]): the frame set up at the
// first, the screen cleared before the others.
void DrawLevelLine() {
    const double s = Sx(), t = Sy();
    const int step = StepIndex;
    if (step == 0) {
        SetCaption("   1.8  Отрезки  частного  положения");
        OriginX = 280 * s;
        OriginY = 260 * t;
        SketchOriginX = 680 * s;
        SketchOriginY = 150 * t;
    } else {
        ClearScreen();
    }
    const Level& lv = Levels[step];
    tx[SegmentStart] = lv.p1[0] * s;
    ty[SegmentStart] = lv.p1[1];
    tz[SegmentStart] = lv.p1[2] * t;
    tx[SegmentEnd] = lv.p2[0] * s;
    ty[SegmentEnd] = lv.p2[1];
    tz[SegmentEnd] = lv.p2[2] * t;
    SetPlane(step);

    DrawThreeViewAxes();
    DrawThreeViewLinks(SegmentStart, SegmentEnd);
    DrawPolygon(PlaneQuadPen, PlaneQuadBrush, LevelPlane);
    Select(ThickPen(Red));
    DrawThreeViewSegment(SegmentStart, SegmentEnd);
    const Pt sketchStart = SketchPoint(SegmentStart, lv.depth), sketchEnd = SketchPoint(SegmentEnd, lv.depth);
    DrawLine(sketchStart.x, sketchStart.y, sketchEnd.x, sketchEnd.y);

    // The sketch axes that the plane covers, dashed over it.
    SelectTempPen(TemporaryPen, PS_DASH, 1, 0);
    DrawThreeViewSketchAxes(step < 2);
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
    {380, 407, "параллельна оси  Y ."},
    {403, 427, "По горизонтальной проекции      можно  видеть"},
    {380, 447, "неискаженную длину  отрезка  горизонтали  и  его"},
    {380, 467, "наклон к фронтальной  и  профильной плоскостям"},
    {380, 487, "проекций."},
};
const Inline Page1Letters[4] = {
    {638, 366, "h .", 25, 7, 10, 0, 19},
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
    {340, 407, "параллельна оси  Z ."},
    {360, 427, "По фронтальной проекции          можно видеть неис-"},
    {340, 447, "каженную длину отрезка фронтали и его наклон к гори-"},
    {340, 467, "зонтальной и профильной плоскостям проекций."},
};
const Inline Page2Letters[4] = {
    {637, 367, "f .", 25, 7, 12, 0, 19},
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
    {380, 407, "параллельна оси  Y ."},
    {403, 427, "По профильной проекции          можно   видеть"},
    {380, 447, "неискаженную длину отрезка профильной прямой"},
    {380, 467, " и его наклон к фронтальной и горизонтальной"},
    {380, 487, "плоскостям проекций."},
};
const Inline Page3Letters[4] = {
    {689, 365, "w .", 25, 7, 10, 0, 18},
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
    const PageFont body = {TextFontHeight, Times, Regular}, letter = {ScaledFontHeight(labelH), Times, Italic};
    const double unit = WordSpace * Sx();
    for (int k = 0; k < 4; ++k) {
        const Inline& l = labels[k];
        const TextLine* line = &lines[0];
        for (const TextLine& candidate : lines)
            if (std::fabs(candidate.y - l.y) < std::fabs(line->y - l.y)) line = &candidate;
        const double lineX = Trunc(line->x * Sx());
        const double lineEnd = TextInk(body, lineX, line->text).right;
        if (k % 2 == 0) {
            PieceAfterInk(lineEnd, WordSpace, letter, l.text, l.y);
            continue;
        }
        double lo = lineEnd + unit, hi = 795 * Sx();
        const char* blanks = std::strstr(line->text, "   ");
        if (blanks) {
            const char* rest = blanks;
            while (*rest == ' ') ++rest;
            const InkSpan after = TextInk(body, 0, rest);
            lo = TextInkN(body, lineX, line->text, static_cast<size_t>(blanks - line->text)).right + unit;
            hi = lineEnd - (after.right - after.left) - unit;
        }
        const double x = PageX(line->x, l.x) + BandShift(l.px0, l.v115, l.v135, l.v15, l.v165);
        PrintPiece(letter, FitPieceInto(letter, l.text, x, lo, hi), l.y * Sy(), l.text);
    }
}

}  // namespace

void Text1_8Page1() { PrintLevelLinePage(Page1, 22, Page1Letters); }
void Text1_8Page2() { PrintLevelLinePage(Page2, 20, Page2Letters); }
void Text1_8Page3() { PrintLevelLinePage(Page3, 23, Page3Letters); }
