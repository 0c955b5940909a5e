// Cards of illustrations 1.10 to 1.15, rows 3 and 4 of the chapter-1 grid.
//
// Each card is data: its grid place, its title lines and its sketch as a
// list of strokes, polygons and circles in design units; one routine draws
// them.  The sketch is drawn in red pens on the hovered card and in violet
// ones otherwise; white fills stay white.
#include "browser/browser.h"
#include "chapters/ch01/ch01_part2.h"
#include "kit/kit.h"

namespace {

// Draws six cards from constant tables: each sketch is an array of Shape, Card binds it to its
// item number and grid cell, and the Cards table gathers the results for the public functions at
// the end. DrawCard walks one array in order, turning design units into client pixels through
// CardX and CardY as it goes. Later shapes paint over earlier ones, so order within a sketch
// matters. Scale, scroll position and hovered item are read from shared state at each call, so
// nothing computed here outlives a redraw.
struct Pt {
    double x, y;
};

enum ShapeKind {
    ThinRun,       // polyline in the thin pen
    ThickRun,      // polyline in the thick pen
    WhitePolygon,  // polygon filled white, outlined in the thick pen
    WhiteCircle,   // circle of radius p[1].x (times ScaleY) about p[0], thick outline
    TitleText,     // text in the title font at p[0]
};

// Which fields count depends on kind: n is read for runs and polygons only, text for TitleText
// only. A run needs at least two points, and none may exceed the four that p holds.
struct Shape {
    ShapeKind kind;
    int n;
    Pt p[4];
    const char* text;
};

constexpr Shape Seg(ShapeKind k, Pt a, Pt b) { return {k, 2, {a, b}, nullptr}; }
constexpr Shape Run3(ShapeKind k, Pt a, Pt b, Pt c) { return {k, 3, {a, b, c}, nullptr}; }
constexpr Shape Text(Pt at, const char* text) { return {TitleText, 1, {at}, text}; }

// Keeps a pointer to the shapes, not a copy, so the array must outlive the entry; the sketches
// here are namespace constants.
struct CardData {
    int item, row, column;
    const Shape* shapes;
    int count;
};

// The left pair meets at about x 49 in both views, on one vertical line, so those segments
// intersect. Of the pair about x 140 only the lower view crosses there; the upper lines pass at y
// 609 and 623, which makes them skew.
const Shape Sketch1_10[] = {
    Text({15, 552}, "1.10  Пересекающиеся и скрещи-"),
    Text({110, 569}, "вающиеся отрезки"),
    Seg(ThinRun, {16, 640}, {249, 640}),
    Seg(ThinRun, {49, 611}, {49, 687}),
    Seg(ThinRun, {140, 668}, {140, 609}),
    Seg(ThickRun, {29, 630}, {70, 589}),   Seg(ThickRun, {24, 595}, {79, 630}),
    Seg(ThickRun, {24, 696}, {79, 675}),   Seg(ThickRun, {29, 680}, {70, 694}),
    Seg(ThickRun, {215, 630}, {215, 590}), Seg(ThickRun, {195, 600}, {245, 625}),
    Seg(ThickRun, {215, 652}, {215, 707}), Seg(ThickRun, {195, 700}, {245, 683}),
    Seg(ThickRun, {115, 619}, {175, 596}), Seg(ThickRun, {100, 630}, {170, 617}),
    Seg(ThickRun, {115, 660}, {175, 680}), Seg(ThickRun, {100, 680}, {170, 660}),
};

const Shape Sketch1_11[] = {
    Text({275, 552}, "1.11  Аксонометрия"),
    Seg(ThickRun, {323, 625}, {366, 650}), Seg(ThickRun, {323, 625}, {323, 575}),
    Seg(ThickRun, {323, 625}, {280, 650}),
    Seg(ThickRun, {473, 625}, {473, 575}), Seg(ThickRun, {473, 625}, {423, 631}),
    Seg(ThickRun, {473, 625}, {499, 648}),
    Seg(ThickRun, {408, 685}, {408, 635}), Seg(ThickRun, {408, 685}, {358, 685}),
    Seg(ThickRun, {408, 685}, {433, 710}),
};

// Both triangles use the corner x values 549, 594 and 609, one above the axis at y 640 and one
// below, so the views stay aligned; shift a corner's x in both.
const Shape Sketch1_12[] = {
    Text({534, 552}, "1.12  Плоскость на эпюре"),
    Seg(ThinRun, {538, 640}, {767, 640}),
    Run3(WhitePolygon, {549, 630}, {594, 585}, {609, 620}),
    Run3(WhitePolygon, {549, 660}, {594, 655}, {609, 700}),
    Run3(ThickRun, {670, 580}, {630, 640}, {690, 705}),
    Run3(ThickRun, {730, 705}, {749, 640}, {684, 620}),
};

const Shape Sketch1_13[] = {
    Text({14, 732}, "1.13  Плоскости частного положе-"),
    Text({210, 749}, "ния"),
    Seg(ThinRun, {18, 820}, {247, 820}),
    Run3(ThickRun, {75, 760}, {35, 820}, {35, 885}),
    Run3(ThickRun, {60, 800}, {120, 820}, {120, 880}),
    Run3(ThickRun, {90, 860}, {150, 820}, {150, 765}),
    Seg(ThickRun, {165, 860}, {240, 860}),
    Seg(ThickRun, {165, 795}, {240, 795}),
};

const Shape Sketch1_14[] = {
    Text({275, 732}, "1.14  Вопросы и упражнения"),
    Text({317, 783}, "1"), Text({317, 803}, "2"), Text({317, 823}, "3"),
    Text({317, 843}, "4"), Text({317, 863}, "5"),
    Seg(ThickRun, {310, 780}, {460, 780}), Seg(ThickRun, {310, 800}, {460, 800}),
    Seg(ThickRun, {310, 820}, {460, 820}), Seg(ThickRun, {310, 840}, {460, 840}),
    Seg(ThickRun, {310, 860}, {460, 860}),
    Seg(ThickRun, {310, 780}, {310, 880}), Seg(ThickRun, {330, 780}, {330, 880}),
};

// The ticks must follow the white polygon, whose fill would cover them. Each starts on its left
// edge, stepping (-5, 12) from (695, 772) down to (655, 868).
const Shape Sketch1_15[] = {
    Text({534, 732}, "1.15  О  пакете  программ"),
    {WhiteCircle, 2, {{600, 800}, {40, 0}}, nullptr},
    {WhitePolygon, 4, {{650, 880}, {700, 760}, {718, 768}, {668, 888}}, nullptr},
    Seg(ThickRun, {695, 772}, {702, 775}), Seg(ThickRun, {690, 784}, {697, 787}),
    Seg(ThickRun, {685, 796}, {692, 799}), Seg(ThickRun, {680, 808}, {687, 811}),
    Seg(ThickRun, {675, 820}, {682, 823}), Seg(ThickRun, {670, 832}, {677, 835}),
    Seg(ThickRun, {665, 844}, {672, 847}), Seg(ThickRun, {660, 856}, {667, 859}),
    Seg(ThickRun, {655, 868}, {662, 871}),
};

// N is deduced from the array, so the count follows when shapes are added or removed.
template <int N>
constexpr CardData Card(int item, int row, int column, const Shape (&shapes)[N]) {
    return {item, row, column, shapes, N};
}

double CardX(double x) { return x * (double)ScaleX; }
// Scroll is in pixels and comes off after scaling: design y 820 at scale 1.5 with a scroll of 300
// gives 930.
double CardY(double y) { return y * (double)ScaleY - ScrollPixels; }

void DrawCard(const CardData& card) {
    if (!CardShown(card.item)) return;
    DrawCardFrame(card.row, card.column);
    const bool hovered = card.item == HoverItem;
    HANDLE thin = ThinPen(hovered ? 9 : 15);
    HANDLE thick = ThickPen(hovered ? 9 : 15);
    for (int i = 0; i < card.count; ++i) {
        const Shape& s = card.shapes[i];
        switch (s.kind) {
            case TitleText:
                TextAt(Trunc(CardX(s.p[0].x)), Trunc(CardY(s.p[0].y)), s.text);
                break;
            case ThinRun:
            case ThickRun:
                // Selected anew for each run, since a polygon or circle before it leaves the thick
                // pen in force.
                SelectObject(ScreenDC, s.kind == ThinRun ? thin : thick);
                DrawLine(CardX(s.p[0].x), CardY(s.p[0].y), CardX(s.p[1].x), CardY(s.p[1].y));
                // LineTo continues from the device context's current position, so this relies on
                // DrawLine ending at p[1]. For a three-point run it adds one segment; for a
                // two-point one it does nothing.
                for (int j = 2; j < s.n; ++j) {
                    LineTo(ScreenDC, Trunc(CardX(s.p[j].x)), Trunc(CardY(s.p[j].y)));
                }
                break;
            case WhitePolygon: {
                SelectObject(ScreenDC, ColorBrush(14));
                SelectObject(ScreenDC, thick);
                // Sized to match Shape::p; enlarge both together.
                POINT corners[4];
                for (int j = 0; j < s.n; ++j) {
                    corners[j] = {Trunc(CardX(s.p[j].x)), Trunc(CardY(s.p[j].y))};
                }
                Polygon(ScreenDC, corners, s.n);
                break;
            }
            case WhiteCircle:
                SelectObject(ScreenDC, ColorBrush(14));
                SelectObject(ScreenDC, thick);
                // The radius is a length, so it is scaled without the scroll offset that CardY
                // would subtract.
                DrawCircle(CardX(s.p[0].x), CardY(s.p[0].y), s.p[1].x * (double)ScaleY);
                break;
        }
    }
}

// Order is fixed by the functions below, which index by item minus 10: item 12 must stay at index
// 2.
const CardData Cards[] = {
    Card(10, 3, 0, Sketch1_10), Card(11, 3, 1, Sketch1_11), Card(12, 3, 2, Sketch1_12),
    Card(13, 4, 0, Sketch1_13), Card(14, 4, 1, Sketch1_14), Card(15, 4, 2, Sketch1_15),
};

}  // namespace

void Card1_10() { DrawCard(Cards[0]); }
void Card1_11() { DrawCard(Cards[1]); }
void Card1_12() { DrawCard(Cards[2]); }
void Card1_13() { DrawCard(Cards[3]); }
void Card1_14() { DrawCard(Cards[4]); }
void Card1_15() { DrawCard(Cards[5]); }
