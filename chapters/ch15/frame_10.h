// What the illustrations 15.10 to 15.19 share: the device copy of the
// point table that their later steps draw from, and their text pages,
// printed from tables of fragments at design positions with band shifts,
// the pieces set into a line placed after the measured text before them.
#pragma once

#include <initializer_list>

#include "kit/drawing.h"
#include "kit/kit.h"

// ------------------------------------------------------ the device copy
// Converts the slots first..last of tx, ty (design units) into device
// positions (trunc(x * ScaleX), trunc(y * ScaleY)) under the same slot
// number: slots 0-99 in QuadPts, slots 100-199 in QuadPts2 (slot n at
// QuadPts2[n - 100]).
void StoreDeviceCopy(int first, int last);

// The device copy seen as the points of a drawing: every point a later step
// draws, label anchors included, is the truncated position of its slot.
// Offsets are design units (dx times ScaleX, dy times ScaleY).
class Slots {
public:
    // Slot i on the device (QuadPts2 for slots from 100 on).
    Pt P(int i) const;
    // Slot i plus a design offset.
    Pt Off(int i, double dx, double dy) const;
    // The x of slot i with the y of slot j.
    Pt XY(int i, int j) const { return {P(i).x, P(j).y}; }

    // Segments and polylines between slots, in pen or in the pen in force.
    void Line(int pen, int i, int j) const;
    void Line(int i, int j) const;
    void Path(int pen, std::initializer_list<int> points) const;
    // The polygon of the slots in the pen and brush in force.
    void Polygon(std::initializer_list<int> corners) const;
    // Marks of radius r * ScaleY at the slots, in pen and brush (palette
    // slots; a brush of 0 keeps the one in force).
    void Dots(int pen, int brush, std::initializer_list<int> points, double r = 3) const;
    void Dots(std::initializer_list<int> points, double r = 3) const;
    // Labels at slots plus design offsets in one font (height h design
    // units, face, style), released after the group.
    void Labels(double h, int face, int style, std::initializer_list<TableLabel> labels) const;
};

// The marks of the constructions: a red dot (a given point or a result), a
// blue dot (the viewpoint, the principal point and their feet), a ring (a
// point the construction finds on the way).
void RedDots(const Slots& q, std::initializer_list<int> points, double r = 3);
void BlueDots(const Slots& q, std::initializer_list<int> points, double r = 3);
void Rings(const Slots& q, std::initializer_list<int> points, double r = 3);

// Slot into of tx, ty := the point at distance dist from slot from along
// the slope k, on the side of the larger x or of the smaller
// (IntersectLineCircle about the point itself: two points always result).
constexpr bool LargerX = true, SmallerX = false;
void PointAlong(int into, int from, double k, double dist, bool side);
// The point of the line through p of slope k at the abscissa x.
inline Pt AtX(Pt p, double k, double x) { return {x, p.y + k * (x - p.x)}; }
// Slot into := the midpoint of slots a and b.
void Midpoint(int into, int a, int b);
// The distance between slots a and b.
double SlotDistance(int a, int b);

// ------------------------------------------------------------ text pages
// A value by the band of ScaleBand12: b1 in device pixels (none on a
// client smaller than 800x600), b2 to b4 in design units, times ScaleX.
struct BandValues {
    double b1 = 0, b2 = 0, b3 = 0, b4 = 0;
    bool b2InPixels = false;   // b2 too is device pixels
    double Pixels() const;
};

// One fragment of a page.  font: 'T' the body, 'N' the body in blue (a
// step's number), 'R' the body in dark red (the name of a method), 'I' Times italic 19, 'J' Times italic 20, 'G' Symbol 20, 'g' Symbol 19, 's'
// Times 13 (a subscript).  A fragment set into a line follows the fragment
// `after` of the same line, by its measured ink: rule 'b' one to two blanks
// of the body after it (a letter between words), rule 'a' gap design units
// after the ink of its first `head` bytes (all of it when 0: a subscript, a
// comma after a letter).  Without a rule it stands at its own design x.
struct PageFragment {
    double x, y;
    char font;
    const char* text;
    short after = -1;
    char rule = 0;
    double gap = 0;
    short head = 0;
};

struct FragmentPage {
    int base;             // body height in band 1, pixels
    double b2, b3, b4;    // body height factors of bands 2 to 4 (of TextScaleY)
    BandValues shift;     // the page's x shift (TextShiftX)
    COLORREF colour;      // of the body
    PageItems<PageFragment> fragments;
};

// Prints the page and returns true; prints nothing and returns false while
// the text is hidden.  The device x of every fragment goes to placed (when
// given; one entry per fragment).  Sets WorkD1 (the body height) and
// TextShiftX; leaves the text colour black.
bool PrintFragmentPage(const FragmentPage& page, double* placed = nullptr);
// The body font of a page at the present scale.
PageFont FragmentBodyFont(const FragmentPage& page);
// The font of a fragment of the page.
PageFont FragmentFont(const FragmentPage& page, char font);
