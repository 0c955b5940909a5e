// The cards of the chapter grids.  A card is a title of one or two lines
// and a sketch given as a table of strokes in design units of the
// unscrolled grid (plus an optional origin), drawn by one routine for every
// chapter.  The card's pens turn red while it is the hovered card.
#pragma once

#include "browser/browser.h"
#include "kit/drawing.h"
#include "kit/palette.h"

// The pens and brush of a card, hovered and not: slots of the palette.
struct CardPens {
    Pen thinH, thinN, thickH, thickN;
    Brush brushH, brushN;
};
// Red when hovered, violet otherwise, on the white brush.
constexpr CardPens RedViolet = {ThinPen(Red),     ThinPen(Violet),   ThickPen(Red),
                                ThickPen(Violet), ColorBrush(White), ColorBrush(White)};
// The same pens on a red (hovered) or blue brush.
constexpr CardPens RedVioletFilled = {ThinPen(Red),     ThinPen(Violet), ThickPen(Red),
                                      ThickPen(Violet), ColorBrush(Red), ColorBrush(DarkBlue)};

// One stroke of a sketch.  x values are scaled by ScaleX, y values by
// ScaleY and moved by the grid's scroll.
//
// pen, selected before the stroke is drawn:
//   't' the card's thin pen, 'T' its thick pen, 'd' the dotted pen (red or
//   blue), 'w' the white thin pen, 'W' the white thick pen, 'f' the white
//   brush (the pen stays), 'b' the card's brush, 'u' the thin pen with the
//   white brush, 0 the pen and brush in force.
// kind:
//   'L' polyline through n points;
//   'G' polygon of n corners, filled with the white brush;
//   'Q' polygon of n corners, in the brush in force;
//   'M' point marks of radius 2 (x ScaleY) at n points, in the pen and
//       brush in force;
//   'P' point marks of radius 2 at n points in the thin pen, filled red
//       (hovered) or blue;
//   'K' point marks of radius p0 (x ScaleY) at the n points that follow
//       p0, in the pen and brush in force;
//   'C' circle about (p0, p1) of radius p2 (x ScaleY), filled white;
//   'D' circle about (p0, p1) of radius p2 (x ScaleY), in the brush in force;
//   'O' circle outline about (p0, p1) of radius p2 (x ScaleY);
//   'B' ellipse in the box (p0, p1)-(p2, p3), in the brush in force;
//   'r' arc of the ellipse in the box (p0, p1)-(p2, p3), counter-clockwise
//       from the ray through (p4, p5) to the ray through (p6, p7) (the whole
//       ellipse when the two points coincide); 'c' the chord of the same,
//       in the brush in force;
//   'R' rectangle (p0, p1)-(p2, p3), in the brush in force;
//   'A' ellipse arc about (p0, p1) of semi-axes p2 (x ScaleX) and p3
//       (x ScaleY) between the slopes p4 and p5, choice p6;
//   'a' circle arc about (p0, p1) of radius p2 (x ScaleY, or x ScaleX when
//       p6 is not 0) between the slopes p3 and p4, choice p5;
//   'E' ellipse arc about (p0, p1) of radii p2 (x ScaleX) and p3 (x ScaleY)
//       from the direction of the point (p4, p5) to that of (p6, p7);
//       'e' the same with both radii x ScaleX;
//   'Z' trapezoid: bottom corners (p0, p1) and (p2, p3), top corners at x p4
//       and p6, 50 units (x ScaleY) above the bottom's pixel row, filled in
//       the brush in force;
//   'S' selects the pen or brush of code p0 (p1 when the card is hovered,
//       unless p1 is 0): written SelectStroke(plain[, hovered]).
//   (Added for the longer outlines of chapter 15's cards:)
//   'H' holds n corners for the next 'G' or 'Q' polygon, whose own corners
//       follow them (a polygon of more corners than one stroke carries);
//       draws nothing;
//   'p' pie of the ellipse in the box (p0, p1)-(p2, p3), counter-clockwise
//       from the ray through (p4, p5) to the ray through (p6, p7), in the
//       pen and brush in force;
//   'X' the tilted ellipse about (p0, p1) of semi-axes p2 (x ScaleX) and p3
//       (x ScaleY), its first axis of slope p4, as the 2 p5 + 1 points of
//       EllipsePoints (p5 = n): filled in the brush in force, then
//       outlined in the pen in force (the sketch's stored points are
//       overwritten).
//   (Added for the shadow curves of chapter 16's cards:)
//   'x' the same tilted ellipse stored as the sketch's points (entry 2j
//       point j) in client pixels, drawing nothing: centre (p0, p1),
//       semi-axes p2 (x ScaleX) plus p3 pixels and p4 (x ScaleY), first
//       axis of slope p5, n = n;
//   'y' polyline through the n + 1 stored points from entry p0;
//   'Y' the polygon of those points filled in the brush in force
//       (FillPointPath, no outline);
//   'V' the region inside exactly one of two figures, the arc of the
//       ellipse in the box (p0, p1)-(p2, p3) counter-clockwise from the ray
//       through (p4, p5) to the ray through (p6, p7) closed by its chord,
//       and the n + 1 stored points from entry p8 closed: filled in the
//       brush in force through the clip (a crescent of own shadow).
struct CardStroke {
    char pen;
    char kind;
    int n;
    double p[26];
};

// A stroke that selects a pen or brush: `plain` on a card, `hovered` (if
// given) on the card under the pointer; with a pen letter, that pen first.
constexpr CardStroke SelectStroke(Pen plain) { return {0, 'S', 0, {double(plain.Code())}}; }
constexpr CardStroke SelectStroke(Pen plain, Pen hovered) {
    return {0, 'S', 0, {double(plain.Code()), double(hovered.Code())}};
}
constexpr CardStroke SelectStroke(Brush plain) { return {0, 'S', 0, {double(plain.Code())}}; }
constexpr CardStroke SelectStroke(Brush plain, Brush hovered) {
    return {0, 'S', 0, {double(plain.Code()), double(hovered.Code())}};
}
constexpr CardStroke SelectStroke(char pen, Pen plain, Pen hovered) {
    return {pen, 'S', 0, {double(plain.Code()), double(hovered.Code())}};
}
constexpr CardStroke SelectStroke(char pen, Brush plain) { return {pen, 'S', 0, {double(plain.Code())}}; }
constexpr CardStroke SelectStroke(char pen, Brush plain, Brush hovered) {
    return {pen, 'S', 0, {double(plain.Code()), double(hovered.Code())}};
}

struct CardSpec {
    int item;
    double titleX, titleY;
    const char* title;
    double title2X, title2Y;
    const char* title2;  // nullptr: a title of one line
    const CardStroke* strokes;
    int count;
    double ox = 0, oy = 0;  // added to every coordinate of the card, titles too
    CardPens pens = RedViolet;
};

// A design position of the unscrolled grid in client pixels, for the few
// cards that draw a part of their sketch by hand.
inline double CardX(double x) { return x * ScaleX; }
inline double CardY(double y) { return y * ScaleY - ScrollPixels; }
// A length of such a part (a radius, a semi-axis) in client pixels.
inline double CardLength(double r) { return r * ScaleY; }
// A design position of the unscrolled grid as the whole client pixel that a
// hand-drawn part of a card (a polygon's corner, a path's point, a text's
// place) is drawn at: CardX and CardY truncated.
POINT CardPixel(double x, double y);
inline POINT CardPixel(Pt p) { return CardPixel(p.x, p.y); }
// The same with CardX moved by dx client pixels before it is truncated: a
// corner of a hand-drawn part that a band correction moves across.
POINT CardPixel(double x, double y, double dx);
// The arc, chord and pie of the ellipse in the box between the design
// corners topLeft and bottomRight (each corner at its CardPixel),
// counter-clockwise from the ray through the design point `from` to the ray
// through `to` (the whole curve when they coincide), in the pen and brush in
// force.
void DrawCardArc(Pt topLeft, Pt bottomRight, Pt from, Pt to);
void DrawCardChord(Pt topLeft, Pt bottomRight, Pt from, Pt to);
void DrawCardPie(Pt topLeft, Pt bottomRight, Pt from, Pt to);
// The rectangle between the design corners topLeft and bottomRight (each at
// its CardPixel), in the pen and brush in force.
void DrawCardRectangle(Pt topLeft, Pt bottomRight);
// The segment between two design points of the grid (CardX and CardY of
// each, truncated when drawn), in the pen in force.
void DrawCardLine(Pt from, Pt to);
// The polygon through design corners of the grid, each at its CardPixel,
// in the pen and brush in force.
void DrawCardPolygon(const Pt* corners, int n);
template <int N>
inline void DrawCardPolygon(const Pt (&corners)[N]) {
    DrawCardPolygon(corners, N);
}
// The clip region narrowed to the closed polygon through design corners of
// the grid, each at its CardPixel (a clip path, BeginClipPath ...
// ClipToPath of kit/device_words.h); it stays until RemoveClip: a card's
// figure hatched inside its outline.
void ClipToCardPolygon(const Pt* corners, int n);
template <int N>
inline void ClipToCardPolygon(const Pt (&corners)[N]) {
    ClipToCardPolygon(corners, N);
}
// The arc of the circle of radius r (design units, CardLength) about a
// design point of the grid between two slopes from its centre
// (DrawCircleArcBetweenSlopes of CardX and CardY of the centre), in the pen
// in force.
void DrawCardCircleArc(Pt centre, double r, double k1, double k2, int which);
// The ellipse of semi-axes a and b (design units, a along slope k) about a
// design point of the grid, sampled as EllipsePoints samples it about
// CardX and CardY of the centre and CardLength of the semi-axes: 2n + 1
// corners at their whole pixels, into `into`; a curve a card keeps at whole
// pixels to move and draw it later.
void CardTiltedEllipseCorners(Pt centre, double a, double b, double k, int n, POINT* into);
// A whole-pixel corner of such a curve turned by the angle theta (radians)
// about the upright axis at design x axisX of the grid, as the card's
// pictorial view shows a turn (the corner's level w its y less 0.577 of
// its distance left of the axis; its distance d from the axis point at
// that level; then d times 1.22 cos theta left of the axis and d times
// 0.71 sin theta above w), lowered by `drop` whole pixels, at its whole
// pixel: a generating curve carried round a screw surface.
POINT TurnedCardCorner(POINT corner, double axisX, double theta, double drop);
// Text at a design position of the unscrolled grid, in the font and colour
// in force (a card's title or a word of its sketch).
void CardTextAt(double x, double y, const char* text);
// The nudge of a hand-drawn stroke of a card on tall screens: the whole
// pixels of the scale (the scale truncated) above the scale 1.65, none
// below; a stroke's end moved a pixel per unit of scale where the pixels
// of the circles it meets fall apart.
int CardTallNudge();

// Selects a stroke's pen letter (see CardStroke) in the card's pens.
void UseCardPen(char pen, bool hovered, const CardPens& pens = RedViolet);

// Unless the card is hidden (CardShown), draws its frame and title; true
// when it was drawn.
bool CardTitleFrame(int item, double x, double y, const char* title, double x2, double y2, const char* title2);

// The sketch of the card of a chapter's questions and exercises: a
// numbered form, five rules and two columns in the thin pen.
extern const CardStroke QuestionsFormSketch[7];

// The strokes of a card's sketch, starting on the card's brush.
void DrawCardStrokes(int item, const CardStroke* strokes, int count, double ox = 0, double oy = 0,
                     const CardPens& pens = RedViolet);

// The whole card: frame, title and sketch; true when it was drawn.
bool DrawCard(const CardSpec& card);

// The three forms of a card below each take its sketch as its strokes'
// array; each hands the array and its count to its form out of line.
bool DrawCard(int item, double x, double y, const char* title, double x2, double y2, const char* title2,
              const CardStroke* strokes, int count);
template <int N>
bool DrawCard(int item, double x, double y, const char* title, double x2, double y2, const char* title2,
              const CardStroke (&strokes)[N]) {
    return DrawCard(item, x, y, title, x2, y2, title2, strokes, N);
}

// Where a card's title stands by the grid's rule, in design units of the
// unscrolled grid: card I in column c = (I - 1) % 3 and row r = (I - 1) / 3,
// its title's first line at x 15, 275 or 534 and y 180 r + 12 (its face
// from (258 c + 10, 180 r + 10) to (258 c + 258, 180 r + 180)).
constexpr Pt CardTitlePlace(int item) {
    constexpr double TitleX[] = {15, 275, 534};
    return {TitleX[(item - 1) % 3], 180.0 * ((item - 1) / 3) + 12};
}

// A card whose coordinates, titles included, are taken from the origin
// (ox, oy), in pens of its own.
bool DrawCard(int item, double ox, double oy, double x, double y, const char* title, double x2, double y2,
              const char* title2, const CardPens& pens, const CardStroke* strokes, int count);
template <int N>
bool DrawCard(int item, double ox, double oy, double x, double y, const char* title, double x2, double y2,
              const char* title2, const CardPens& pens, const CardStroke (&strokes)[N]) {
    return DrawCard(item, ox, oy, x, y, title, x2, y2, title2, pens, strokes, N);
}
