// The eighteen cards of chapter 3 in the chapter grid.  Every card is a
// title of one or two lines and a sketch given as a table of strokes in
// design units of the unscrolled grid, drawn by one routine; the answer sheet
// of 3.17 and the "15" of the game 3.18 add a few texts of their own.
#include "chapters/ch03/ch03.h"

namespace {

// One stroke of a sketch.  pen: 't' thin, 'T' thick, 'd' dotted (hidden
// lines), 'w' the white pen, 0 the pen in force.  kind:
//   'L' polyline through n points;
//   'G' polygon of n corners, filled with the white brush;
//   'M' point marks of radius 2 at n points;
//   'C' circle about (p0, p1) of radius p2, filled with the white brush;
//   'E' ellipse in the box (p0, p1)-(p2, p3), filled with the white brush;
//   'R' rectangle (p0, p1)-(p2, p3), filled with the white brush;
//   'A' ellipse arc about (p0, p1) of semi-axes p2, p3 between the slopes
//       p4 and p5, choice p6;
//   'O' full circle outline about (p0, p1) of radius p2;
//   'Z' the trapezoid of 3.14: bottom corners (p0, p1), (p2, p3), top
//       corners at x p4 and p6, 50 units above the bottom's pixel row.
struct CardStroke {
    // Because 0 keeps the pen in force, the order of a table's rows matters: a row moved or
    // inserted between a lettered row and its zeros changes the pen of all the zeros after it.
    char pen;
    char kind;
    // Read by kinds L, G and M alone. The other kinds take a fixed set of parameters, so the 2 in
    // the R row of Sketch9 has no effect.
    int n;
    // Room for 13 x, y pairs, which the outline in Sketch13 fills completely. Values a row leaves
    // out are zero.
    double p[26];
};

// Title and stroke coordinates are absolute in the whole grid, not relative to the card. In these
// tables cards lie about 260 units apart across and 180 down, so item 14 in row 4 has its title at
// y 4 * 180 + 12 = 732. Changing the item number moves the frame but neither the title nor the
// sketch.
struct CardSpec {
    int item;
    double titleX, titleY;
    const char* title;
    double title2X, title2Y;
    const char* title2;     // nullptr: a title of one line
    const CardStroke* strokes;
    int count;
};

double CardX(double x) { return x * ScaleX; }
// The scroll is already in pixels, so it is subtracted after scaling: y 912 at ScaleY 1.5 and a
// scroll of 300 gives 1368 - 300 = 1068. Use this for positions; radii, semi-axes and heights are
// multiplied by the scale alone, or scrolling would change their size.
double CardY(double y) { return y * ScaleY - ScrollPixels; }

// Slots 190, 210 and 218 are the hovered counterparts of 196, 216 and 217. The white pen has no
// hovered form, as it serves to blank out an area.
void UseCardPen(char pen, bool hovered) {
    switch (pen) {
    case 't': SelectSlot(hovered ? 190 : 196); break;
    case 'T': SelectSlot(hovered ? 210 : 216); break;
    case 'd': SelectSlot(hovered ? 218 : 217); break;
    case 'w': SelectSlot(195); break;
    // Pen 0 lands here and leaves the selection alone. The first row of a sketch therefore has to
    // name a pen, or it would be drawn with whatever the frame and title left selected.
    default: break;
    }
}

void DrawStroke(const CardStroke& s) {
    POINT pts[13];
    switch (s.kind) {
    case 'L':
        DrawLine(CardX(s.p[0]), CardY(s.p[1]), CardX(s.p[2]), CardY(s.p[3]));
        // LineTo continues from the current position, so this relies on DrawLine leaving it at the
        // second point. With n = 2 the loop does not run; with n = 3, as in the bent line of
        // Sketch3, it adds one segment.
        for (int k = 2; k < s.n; ++k) LineTo(ScreenDC, Trunc(CardX(s.p[2 * k])), Trunc(CardY(s.p[2 * k + 1])));
        break;
    case 'G':
        // The corners go through the shared QuadPts, overwriting its contents, so it must hold at
        // least the 13 corners of Sketch13. Polygon joins the last corner to the first itself, and
        // a row does not repeat its starting point.
        for (int k = 0; k < s.n; ++k) {
            QuadPts[k].x = Trunc(CardX(s.p[2 * k]));
            QuadPts[k].y = Trunc(CardY(s.p[2 * k + 1]));
        }
        Polygon(ScreenDC, QuadPts.data(), s.n);
        break;
    case 'M':
        for (int k = 0; k < s.n; ++k) DrawCircle(CardX(s.p[2 * k]), CardY(s.p[2 * k + 1]), 2 * ScaleY);
        break;
    // The radius follows ScaleY in both directions, so a circle stays round when the two scales
    // differ, while its centre moves with ScaleX and ScaleY separately.
    case 'C': DrawCircle(CardX(s.p[0]), CardY(s.p[1]), s.p[2] * ScaleY); break;
    case 'E':
        Ellipse(ScreenDC, Trunc(CardX(s.p[0])), Trunc(CardY(s.p[1])), Trunc(CardX(s.p[2])),
                Trunc(CardY(s.p[3])));
        break;
    case 'R':
        Rectangle(ScreenDC, Trunc(CardX(s.p[0])), Trunc(CardY(s.p[1])), Trunc(CardX(s.p[2])),
                  Trunc(CardY(s.p[3])));
        break;
    case 'A':
        DrawEllipseArcBetweenSlopes(CardX(s.p[0]), CardY(s.p[1]), s.p[2] * ScaleX, s.p[3] * ScaleY, s.p[4],
                                    s.p[5], static_cast<int>(s.p[6]));
        break;
    case 'O': DrawCircleArcBetweenSlopes(CardX(s.p[0]), CardY(s.p[1]), s.p[2] * ScaleY, 0, 0, 0); break;
    case 'Z': {
        // Both bottom corners take their height from p1; p3 is not read. The top is measured from
        // the truncated bottom row, so the height does not vary by a pixel with the scroll. For
        // Sketch14 at scale 1 and no scroll, bottom is 817 and top 767.
        const int bottom = Trunc(CardY(s.p[1]));
        const int top = Trunc(bottom - 50 * ScaleY);
        pts[0] = {Trunc(CardX(s.p[0])), bottom};
        pts[1] = {Trunc(CardX(s.p[2])), bottom};
        // Top corners follow in the order right, left, continuing round from the bottom right one;
        // swapping them would make the polygon cross itself.
        pts[2] = {Trunc(CardX(s.p[4])), top};
        pts[3] = {Trunc(CardX(s.p[6])), top};
        for (int k = 0; k < 4; ++k) QuadPts[k] = pts[k];
        Polygon(ScreenDC, QuadPts.data(), 4);
        break;
    }
    default: break;
    }
}

// The routine of every card: visibility by scroll and hover, frame, title,
// then the sketch on the white brush.
bool DrawCard(const CardSpec& card) {
    // Items run from 1, three to a row: item 17 gives row 16 / 3 = 5 and column 16 % 3 = 1.
    const int r = (card.item - 1) / 3;
    const int c = (card.item - 1) % 3;
    // Nothing is drawn for a card that is not shown. The false result tells Card3_17 and Card3_18
    // to leave out their extra texts too.
    if (!CardShown(card.item)) return false;
    DrawCardFrame(static_cast<short>(r), static_cast<short>(c));
    TextAt(Trunc(CardX(card.titleX)), Trunc(CardY(card.titleY)), card.title);
    if (card.title2) TextAt(Trunc(CardX(card.title2X)), Trunc(CardY(card.title2Y)), card.title2);
    const bool hovered = HoverItem == card.item;
    // Chosen once for the whole sketch, since UseCardPen changes just the pen. Filled strokes
    // cover what was drawn before them, so the order of a table is also its order of depth.
    SelectSlot(85);
    for (int i = 0; i < card.count; ++i) {
        UseCardPen(card.strokes[i].pen, hovered);
        DrawStroke(card.strokes[i]);
    }
    return true;
}

// N is deduced from the table itself, so rows can be added or removed without keeping a count. The
// one-argument call inside picks the plain DrawCard, not this template.
template <int N>
bool DrawCard(int item, double x, double y, const char* title, double x2, double y2, const char* title2,
              const CardStroke (&strokes)[N]) {
    const CardSpec spec = {item, x, y, title, x2, y2, title2, strokes, N};
    return DrawCard(spec);
}

// The piercing point has the same x, 135, in both views. The line is split there and at the
// triangle's edge, so that the part behind the triangle can be dotted.
const CardStroke Sketch1[] = {
    {'T', 'G', 3, {75, 88, 145, 35, 175, 78}},
    {0, 'G', 3, {75, 120, 145, 170, 175, 107}},
    {'t', 'L', 2, {20, 100, 250, 100}},
    {'T', 'L', 2, {60, 40, 113, 61}},
    {0, 'L', 2, {135, 70, 200, 95}},
    {0, 'L', 2, {60, 140, 135, 130}},
    {0, 'L', 2, {200, 120, 167, 125}},
    {'d', 'L', 2, {113, 61, 135, 70}},
    {0, 'L', 2, {167, 125, 135, 130}},
    {'t', 'M', 2, {135, 70, 135, 130}},
};

const CardStroke Sketch2[] = {
    {'T', 'L', 2, {343, 100, 443, 50}},
    {0, 'L', 2, {343, 100, 423, 165}},
    {'t', 'L', 2, {277, 100, 507, 100}},
    {'T', 'L', 2, {318, 40, 417, 83}},
    {0, 'L', 2, {318, 120, 417, 133}},
    {'d', 'L', 2, {417, 83, 445, 95}},
    {0, 'L', 2, {417, 133, 445, 137}},
    {'t', 'M', 2, {417, 84, 417, 134}},
};

const CardStroke Sketch3[] = {
    {'T', 'L', 3, {560, 40, 620, 100, 725, 165}},
    {'t', 'L', 2, {536, 100, 766, 100}},
    {'T', 'L', 2, {550, 70, 647, 70}},
    {0, 'L', 2, {550, 160, 647, 135}},
    {'d', 'L', 2, {647, 70, 745, 70}},
    {0, 'L', 2, {647, 135, 745, 110}},
    {'t', 'M', 2, {647, 70, 647, 135}},
};

// There are no dotted rows here: hidden parts vanish because later polygons are filled over
// earlier ones. Reordering the rows changes which plane appears in front.
const CardStroke Sketch4[] = {
    {'t', 'L', 2, {16, 280, 246, 280}},
    {'T', 'G', 3, {140, 212, 60, 240, 220, 275}},
    {0, 'G', 4, {158, 226, 190, 215, 230, 265, 207, 265}},
    {0, 'G', 3, {50, 265, 116, 241, 197, 265}},
    {0, 'G', 3, {220, 345, 140, 345, 60, 285}},
    {0, 'G', 4, {116, 313, 190, 300, 230, 343, 197, 340}},
    {0, 'G', 3, {50, 325, 101, 316, 123, 332}},
};

const CardStroke Sketch5[] = {
    {'T', 'L', 3, {290, 270, 330, 220, 380, 265}},
    {0, 'L', 3, {290, 290, 330, 320, 380, 310}},
    {0, 'L', 2, {450, 210, 505, 270}},
    {0, 'L', 2, {450, 310, 505, 290}},
    {0, 'L', 2, {430, 215, 485, 275}},
    {0, 'L', 2, {430, 340, 485, 320}},
    {0, 'L', 2, {285, 235, 505, 235}},
    {0, 'L', 2, {285, 255, 505, 255}},
    {'t', 'L', 2, {280, 280, 510, 280}},
    {0, 'M', 2, {330, 220, 330, 320}},
};

// The two white polygons blank the area under both triangles, and their outlines are then laid on
// top piece by piece, visible parts thick and hidden parts dotted. Placed later, they would wipe
// out the outlines.
const CardStroke Sketch6[] = {
    {'w', 'G', 3, {609, 350, 609, 230, 723, 287}},
    {0, 'G', 3, {577, 319, 641, 255, 736, 350}},
    {'T', 'L', 3, {577, 319, 736, 350, 674, 289}},
    {0, 'L', 2, {577, 319, 609, 287}},
    {0, 'L', 3, {609, 230, 723, 287, 691, 305}},
    {0, 'L', 2, {609, 350, 609, 325}},
    {0, 'L', 2, {674, 289, 609, 301}},
    {0, 'L', 2, {609, 230, 609, 301}},
    {0, 'L', 2, {609, 350, 643, 332}},
    {'d', 'L', 3, {609, 287, 641, 255, 674, 289}},
    {0, 'L', 2, {691, 305, 643, 332}},
    {0, 'L', 2, {609, 325, 609, 287}},
};

// The marks off the axis are computed crossings and must move with the lines. From (205, 415) to
// (70, 460), x 164 gives 415 + 41 / 135 * 45, about 429; the other line gives the same height
// there.
const CardStroke Sketch7[] = {
    {'T', 'L', 3, {205, 415, 70, 460, 130, 525}},
    {0, 'L', 3, {140, 400, 190, 460, 75, 530}},
    {0, 'L', 2, {164, 429, 113, 460}},
    {0, 'L', 2, {113, 506, 165, 460}},
    {'t', 'L', 2, {17, 460, 247, 460}},
    {0, 'M', 4, {164, 429, 113, 460, 113, 506, 165, 460}},
};

// The dotted lines continue the thick ones through the marks: from (408, 490) towards (304, 397)
// the axis at y 460 is reached near x 375, which fixes the marks at (375, 460) and (375, 475).
const CardStroke Sketch8[] = {
    {'T', 'L', 3, {300, 400, 360, 460, 465, 525}},
    {0, 'L', 3, {440, 410, 390, 460, 430, 525}},
    {0, 'L', 2, {408, 490, 457, 533}},
    {0, 'L', 2, {408, 460, 477, 429}},
    {'d', 'L', 2, {408, 490, 304, 397}},
    {0, 'L', 2, {408, 460, 299, 509}},
    {'t', 'L', 2, {276, 460, 506, 460}},
    {0, 'M', 4, {375, 475, 408, 490, 375, 460, 408, 460}},
};

// The upright edges stand at the x of the pentagon's corners: 610, 630, 642, 657 and 666. The
// corner at 642 lies nearest the axis, so its edge is the dotted one. The rectangle is filled and
// covers the axis, hence the base line drawn again after it.
const CardStroke Sketch9[] = {
    {'t', 'L', 2, {536, 460, 766, 460}},
    {'T', 'G', 5, {610, 496, 630, 522, 657, 506, 666, 483, 642, 470}},
    {0, 'R', 2, {610, 460, 666, 396}},
    {0, 'L', 2, {630, 460, 630, 396}},
    {0, 'L', 2, {657, 460, 657, 396}},
    {0, 'L', 2, {657, 396, 610, 396}},
    {0, 'L', 2, {666, 460, 610, 460}},
    {0, 'L', 2, {600, 400, 610, 406}},
    {0, 'L', 3, {666, 439, 701, 460, 653, 532}},
    {'d', 'L', 2, {642, 460, 642, 396}},
    {0, 'L', 2, {666, 439, 610, 406}},
};

// Base corners share their x between the views, so a change to one needs the same change in the
// other. The last row is still dotted: it is the rib to the corner at x 147.
const CardStroke Sketch10[] = {
    {'t', 'L', 2, {20, 640, 250, 640}},
    {'T', 'G', 5, {108, 678, 131, 710, 168, 697, 183, 669, 147, 648}},
    {0, 'G', 3, {108, 640, 142, 575, 183, 640}},
    {0, 'L', 2, {142, 686, 108, 678}},
    {0, 'L', 2, {142, 686, 131, 710}},
    {0, 'L', 2, {142, 686, 168, 697}},
    {0, 'L', 2, {142, 686, 183, 669}},
    {0, 'L', 2, {142, 686, 147, 648}},
    {0, 'L', 2, {142, 575, 131, 640}},
    {0, 'L', 2, {142, 575, 168, 640}},
    {0, 'L', 2, {185, 580, 157, 599}},
    {0, 'L', 3, {116, 625, 93, 640, 93, 710}},
    {'d', 'L', 2, {116, 625, 157, 599}},
    {0, 'L', 2, {142, 575, 147, 640}},
};

const CardStroke Sketch11[] = {
    {'T', 'G', 3, {389, 578, 350, 640, 431, 640}},
    {0, 'G', 3, {350, 665, 403, 713, 431, 651}},
    {0, 'L', 2, {389, 578, 403, 640}},
    {0, 'L', 2, {389, 679, 350, 665}},
    {0, 'L', 2, {389, 679, 403, 713}},
    {0, 'L', 2, {389, 679, 431, 651}},
    {0, 'L', 2, {352, 704, 386, 690}},
    {0, 'L', 2, {352, 590, 386, 606}},
    {0, 'L', 2, {436, 668, 406, 681}},
    {0, 'L', 2, {436, 632, 406, 616}},
    {'d', 'L', 2, {386, 690, 406, 681}},
    {0, 'L', 2, {386, 606, 406, 616}},
    {'t', 'L', 2, {280, 640, 510, 640}},
    {0, 'M', 4, {406, 616, 406, 681, 386, 690, 386, 606}},
};

const CardStroke Sketch12[] = {
    {'t', 'L', 2, {536, 640, 766, 640}},
    {'T', 'G', 3, {659, 575, 620, 640, 698, 640}},
    {0, 'G', 3, {620, 662, 671, 712, 698, 648}},
    {0, 'L', 2, {659, 575, 671, 640}},
    {0, 'L', 2, {659, 678, 620, 662}},
    {0, 'L', 2, {659, 678, 671, 712}},
    {0, 'L', 2, {659, 678, 698, 648}},
    {0, 'L', 3, {641, 713, 598, 640, 632, 619}},
    {0, 'L', 2, {671, 595, 695, 581}},
    {'d', 'L', 2, {671, 595, 632, 619}},
};

// The first row draws the common silhouette of both bodies as one filled polygon; the inner edges
// must follow it, or its fill would cover them.
const CardStroke Sketch13[] = {
    {'T', 'G', 13, {32, 829, 54, 802, 81, 797, 81, 763, 180, 763, 180, 781, 213, 774, 232, 829, 180, 838,
                    180, 878, 81, 878, 81, 855, 73, 856}},
    {0, 'L', 2, {136, 763, 136, 806}},
    {0, 'L', 2, {136, 878, 136, 826}},
    {0, 'L', 5, {81, 797, 96, 795, 136, 806, 167, 783, 180, 781}},
    {0, 'L', 5, {81, 855, 121, 848, 136, 826, 148, 843, 180, 838}},
    {0, 'L', 3, {32, 829, 191, 802, 213, 774}},
    {0, 'L', 2, {191, 802, 232, 829}},
    {'d', 'L', 2, {81, 855, 81, 797}},
    {0, 'L', 2, {180, 781, 180, 838}},
    {0, 'L', 2, {96, 795, 121, 848}},
    {0, 'L', 2, {167, 783, 148, 843}},
    {0, 'L', 2, {54, 802, 73, 856}},
};

// The trapezoid's corners match the circles: 395 - 35 = 360 and 395 + 35 = 430 below, 395 + 12 =
// 407 and 395 - 12 = 383 above. The 0 between 407 and 383 fills the unread p5.
const CardStroke Sketch14[] = {
    {'T', 'C', 0, {395, 860, 35}},
    {0, 'C', 0, {395, 860, 12}},
    {0, 'Z', 0, {360, 817, 430, 817, 407, 0, 383}},
    {0, 'L', 2, {345, 805, 371, 805}},
    {0, 'L', 2, {424, 805, 440, 805}},
    {0, 'L', 2, {345, 895, 371, 876}},
    {0, 'L', 2, {417, 842, 440, 825}},
    {'d', 'L', 2, {417, 842, 371, 876}},
    {0, 'L', 2, {424, 805, 371, 805}},
    {'t', 'M', 4, {371, 876, 417, 842, 371, 805, 417, 805}},
};

const CardStroke Sketch15[] = {
    {'T', 'O', 0, {650, 830, 65}},
    {0, 'E', 0, {594, 789, 669, 871}},
};

// The bodies are drawn from back to front, and the white fills of the cylinder and then the sphere
// cover what they overlap. The cone's sides end near slope 8 / 38, about 0.21, from its base
// centre, which is why its arcs stop at 0.2052; the two smaller arcs reuse the slopes because they
// are nearly the same ellipse reduced.
const CardStroke Sketch16[] = {
    // the cone
    {'w', 'E', 0, {155, 992, 235, 1038}},
    {0, 'G', 3, {233, 1007, 157, 1007, 195, 945}},
    {'T', 'A', 0, {195, 1015, 40, 23, 0.2052, -0.2052, 0}},
    {0, 'L', 2, {195, 945, 233, 1007}},
    {0, 'L', 2, {195, 945, 157, 1007}},
    {'t', 'L', 2, {195, 945, 228, 1028}},
    {0, 'L', 2, {195, 945, 169, 1033}},
    {0, 'L', 2, {195, 945, 205, 1037}},
    {0, 'A', 0, {195, 998, 30, 17, 0.2052, -0.2052, 0}},
    {0, 'A', 0, {195, 976, 18, 10, 0.2052, -0.2052, 0}},
    // the cylinder
    {'w', 'E', 0, {80, 1007, 160, 1053}},
    {0, 'E', 0, {80, 947, 160, 993}},
    {0, 'R', 0, {80, 970, 160, 1030}},
    {'T', 'A', 0, {120, 1030, 40, 23, 0, 0, 2}},
    {0, 'A', 0, {120, 970, 40, 23, 0, 0, 0}},
    {0, 'L', 2, {80, 1030, 80, 970}},
    {0, 'L', 2, {160, 1030, 160, 970}},
    {'t', 'L', 2, {151, 1045, 151, 985}},
    {0, 'L', 2, {127, 1053, 127, 993}},
    {0, 'L', 2, {100, 1050, 100, 990}},
    {0, 'A', 0, {120, 990, 40, 23, 0, 0, 2}},
    {0, 'A', 0, {120, 1010, 40, 23, 0, 0, 2}},
    // the sphere
    {'T', 'C', 0, {55, 1030, 40}},
    {'t', 'C', 0, {55, 997, 1}},
    {0, 'A', 0, {55, 1030, 40, 23, 0, 0, 2}},
    {0, 'A', 0, {55, 1005, 31, 18, 0, 0, 2}},
};

const CardStroke Sketch17[] = {
    {'T', 'L', 2, {310, 960, 460, 960}},
    {0, 'L', 2, {310, 980, 460, 980}},
    {0, 'L', 2, {310, 1000, 460, 1000}},
    {0, 'L', 2, {310, 1020, 460, 1020}},
    {0, 'L', 2, {310, 1040, 460, 1040}},
    {0, 'L', 2, {310, 960, 310, 1060}},
    {0, 'L', 2, {330, 960, 330, 1060}},
};

// An array cannot have zero length, so an empty sketch is one row whose pen and kind both fall to
// the default cases and draw nothing.
const CardStroke NoSketch[] = {{0, 0, 0, {}}};

}  // namespace

void Card3_1() { DrawCard(1, 17, 12, "3.1  Прямая  и  плоскость", 0, 0, nullptr, Sketch1); }

void Card3_2() {
    DrawCard(2, 275, 12, "3.2  Прямая и плоскость, заданная", 440, 29, "следами", Sketch2);
}

void Card3_3() {
    DrawCard(3, 535, 12, "3.3  Прямая и плоскость, заданная", 610, 29, "следами  II", Sketch3);
}

void Card3_4() { DrawCard(4, 14, 192, "3.4  Две  плоскости,  алгоритм  I", 0, 0, nullptr, Sketch4); }

void Card3_5() { DrawCard(5, 277, 192, "3.5  Две  плоскости,  алгоритм  II", 0, 0, nullptr, Sketch5); }

void Card3_6() {
    DrawCard(6, 535, 192, "3.6  Пересечение плоскостей,", 580, 209, "комбинированный  способ", Sketch6);
}

void Card3_7() { DrawCard(7, 15, 372, "3.7  Две  плоскости, заданные", 180, 388, "следами", Sketch7); }

void Card3_8() {
    DrawCard(8, 275, 372, "3.8  Пересечение плоскостей,", 370, 388, "заданных  следами", Sketch8);
}

void Card3_9() { DrawCard(9, 534, 372, "3.9  Прямая  призма  и  плоскость", 0, 0, nullptr, Sketch9); }

void Card3_10() { DrawCard(10, 15, 552, "3.10  Срез  проецирующей", 160, 566, "плоскостью", Sketch10); }

void Card3_11() { DrawCard(11, 275, 552, "3.11  Многогранник  и  прямая", 0, 0, nullptr, Sketch11); }

void Card3_12() { DrawCard(12, 534, 552, "3.12  Многогранник  и  плоскость", 0, 0, nullptr, Sketch12); }

void Card3_13() { DrawCard(13, 14, 732, "3.13  Пересечение многогранников", 0, 0, nullptr, Sketch13); }

void Card3_14() {
    DrawCard(14, 274, 732, "3.14  Пересечение  прямой  с", 300, 749, " цилиндром, конусом, сферой", Sketch14);
}

void Card3_15() {
    DrawCard(15, 534, 732, "3.15  Сечение плоскостью сферы,", 640, 748, "цилиндра, конуса", Sketch15);
}

void Card3_16() { DrawCard(16, 15, 912, "3.16  Пересечение  поверхностей", 0, 0, nullptr, Sketch16); }

void Card3_17() {
    if (!DrawCard(17, 275, 912, "3.17  Вопросы и упражнения", 0, 0, nullptr, Sketch17)) return;
    // The numbers of the answer sheet, in the title font and colour.
    static const char* const Digits[] = {"1", "2", "3", "4", "5"};
    // Each digit sits 3 units below its ruled line, in the column between x 310 and 330 of
    // Sketch17: k = 2 gives y 1003 under the line at 1000.
    for (int k = 0; k < 5; ++k) TextAt(Trunc(CardX(317)), Trunc(CardY(963 + 20 * k)), Digits[k]);
}

void Card3_18() {
    // Returning here also skips the font selection, so SelectFont and ReleaseFont stay paired on
    // both paths.
    if (!DrawCard(18, 534, 912, "3.18  Игра", 0, 0, nullptr, NoSketch)) return;
    // "15" in a large Arial, in the title colour; releasing it selects the
    // grid's title font again for whatever the grid prints next.
    SelectFont(0, Trunc(80 * ScaleY), 2, 0);
    TextAt(Trunc(CardX(612)), Trunc(CardY(952)), "15");
    ReleaseFont();
}
