// What the illustrations of chapter 15, linear perspective, share: the
// bands of the window's height their pages are laid out by, the fonts and
// shifts of their pages, and the scene's device points, which every
// step draws from and which stay in QuadPts (and QuadPts2) from one step to
// the next.
#pragma once

#include <initializer_list>

#include "kit/drawing.h"
#include "kit/kit.h"

// ------------------------------------------------------------------ bands
// The pages are banded by the kit's ScaleBand12 (1 up to ScaleY 1.2, 2
// above 1.2, 3 above 1.5, 4 above 1.65; a client of 720 pixels, ScaleY
// 1.2f, lies above 1.2).

// A device value of one band: a whole number of pixels, or k * ScaleX.
struct BandPx {
    double v;
    bool perScaleX;
};
constexpr BandPx Px(double v) { return {v, false}; }
constexpr BandPx T(double k) { return {k, true}; }

// ------------------------------------------------------- pages as runs
// The fonts of the chapter's pages written as runs (PageDescription.flow):
// Face1 the letters of points, lines and formulas (Times italic of the
// page's letter height), Face2 Times italic of 20, Face3 an exponent (Times
// italic of 16), Face4 index digits in the Symbol face (13); Index index
// digits (Times of 13) and Index2 the П of a plane in a formula (Times of
// 20), both on their run's own y; SymbolOn a sign in the Symbol face (the
// page's sign height); Degree a ring of radius 3 after the run before.  A
// run after a blank stands a word space after the ink before it.
constexpr RunFonts Fonts15(double letters = 21, double signs = 25) {
    RunFonts f;
    f.space = RunSpace::WordSpace;
    f.sign = signs;
    f.signRaise = 0;
    f.index = 13;
    f.index2 = 20;
    f.indexDrop = 0;
    f.faces[0] = {letters, 0, 3};
    f.faces[1] = {20, 0, 3};
    f.faces[2] = {16, 0, 3};
    f.faces[3] = {13, 1, 0};
    return f;
}
// The shift of a page's runs by band (ScaleBand12 1 to 4), each value in
// pixels (Px) or times ScaleX (T).
constexpr RunShift Shift15(BandPx b1, BandPx b2, BandPx b3, BandPx b4) {
    return {b1.v, b2.v, b3.v, b4.v,
            static_cast<unsigned char>(b1.perScaleX | b2.perScaleX << 1 | b3.perScaleX << 2 | b4.perScaleX << 3),
            false};
}

// The fonts of the pages of the later illustrations: letters in Times
// italic of 19 (Face1) and 20 (Face2), Greek letters in the Symbol face
// of 20 (SymbolOn) and 19 (Face4), index digits in Times of 13 (Index).
constexpr RunFonts LaterFonts15Of() {
    RunFonts f = Fonts15(19, 20);
    f.faces[3] = {19, 1, 0};
    return f;
}
constexpr RunFonts LaterFonts15 = LaterFonts15Of();
// Their shift by band: b1 in device pixels (none on a client smaller than
// 800x600), b2 to b4 times ScaleX (b2 in pixels when b2InPixels).
constexpr RunShift LaterShift15(double b1, double b2, double b3, double b4, bool b2InPixels = false) {
    return {b1, b2, b3, b4, static_cast<unsigned char>(b2InPixels ? 0b1100 : 0b1110), true};
}
// Prints the page, and leaves its shift in TextShiftX and its body height
// in WorkD1 for the rules, bullets and erasures drawn after it; prints
// nothing and returns false while the text is hidden.
bool PrintShiftedPage(const PageDescription& page);

// ------------------------------------------------------------ band values
// A value by the band of ScaleBand12: b1 in device pixels (none on a
// client smaller than 800x600), b2 to b4 in design units, times ScaleX (the
// corrections of the rules and marks drawn after some pages).
struct BandValues {
    double b1 = 0, b2 = 0, b3 = 0, b4 = 0;
    bool b2InPixels = false;   // b2 too is device pixels
    double Pixels() const;
};

// ---------------------------------------------------------- scene points
// The device copy of the point table: entry i of tx, ty (design units)
// becomes the device point trunc(tx[i] * ScaleX), trunc(ty[i] * ScaleY)
// under the same number, entries 0-99 in QuadPts, entries 100-199 in
// QuadPts2 (entry n at QuadPts2[n - 100]), for i from first to last (the
// loop runs in ScratchI).  The conversion saturates, so that an entry left
// by another illustration never makes an undefined value.
void ToDevice15(int first, int last);

// The device copy seen as the points of a drawing: every point a later step
// draws, label anchors included, is the truncated position of its entry.
// Offsets are design units (dx times ScaleX, dy times ScaleY).
class Slots {
public:
    // Entry i on the device (QuadPts2 for entries from 100 on).
    Pt P(int i) const;
    // Entry i plus a design offset.
    Pt Off(int i, double dx, double dy) const;
    // The x of entry i with the y of entry j.
    Pt XY(int i, int j) const { return {P(i).x, P(j).y}; }

    // Segments and polylines between entries, in pen or in the pen in force.
    void Line(int pen, int i, int j) const;
    void Line(int i, int j) const;
    void Path(int pen, std::initializer_list<int> points) const;
    // The polygon of the entries in the pen and brush in force.
    void Polygon(std::initializer_list<int> corners) const;
    // Marks of radius r * ScaleY at the entries, in pen and brush (palette
    // slots; a brush of 0 keeps the one in force).
    void Dots(int pen, int brush, std::initializer_list<int> points, double r = 3) const;
    void Dots(std::initializer_list<int> points, double r = 3) const;
    // Labels at entries plus design offsets in one font (height h design
    // units, face, style), released after the group.
    void Labels(double h, int face, int style, std::initializer_list<TableLabel> labels) const;
};

// The device point kept for entry i.
inline Pt Q(int i) { return Slots().P(i); }
// The device point of design (x, y) moved from it: trunc(p + d * scale).
inline Pt At(Pt p, double dx, double dy) {
    return {static_cast<double>(Trunc(p.x + Sx(dx))), static_cast<double>(Trunc(p.y + Sy(dy)))};
}
// A device point taking x from one point and y from another.
inline Pt XY(Pt forX, Pt forY) { return {forX.x, forY.y}; }
// The point of the line through p of slope k at the abscissa x.
inline Pt AtX(Pt p, double k, double x) { return {x, p.y + k * (x - p.x)}; }

// A polygon through device points in the current pen and brush.
void Polygon15(std::initializer_list<Pt> corners);

// Palette slots by role.
constexpr int Thin(int k) { return 181 + k; }     // ThinPen k
constexpr int Thick(int k) { return 201 + k; }    // ThickPen k
constexpr int PlaneBrush = 18;                    // the object plane and the picture
constexpr int RayPlaneBrush = 20;                 // planes of visual rays
constexpr int LinkGreen = 131;                    // the green 1-pixel pen

// A label at the device point kept in QuadPts[i] (or at a device point),
// its text's top-left corner (dx, dy) design units from it: an entry of
// the kit's Labels.
inline OffsetLabel L(int i, double dx, double dy, const char* text) {
    return {static_cast<double>(QuadPts[i].x), static_cast<double>(QuadPts[i].y), dx, dy, text};
}
inline OffsetLabel L(Pt p, double dx, double dy, const char* text) { return {p.x, p.y, dx, dy, text}; }

// ------------------------------------------------- the apparatus sketch
// The oblique sketch of the perspective apparatus into entries 0-13 of the
// point table (design units): the object plane 0-3 from the origin along
// the depth edge and the side edge (1 = 0 + depth, 2 = 1 + side,
// 3 = 2 - depth); the base k from 4 (the fraction f along 0-1) to 5 (the
// same along 3-2); the picture 4-7 of the given height; the standing point
// S1 (8) at the offset from the origin, the viewpoint S (9) the eye height
// above it; P1 (10), where k meets the line through S1 along the depth
// edge, and P (11) above it; the horizon from 12 to 13, the eye height
// above k.
struct Apparatus {
    Pt origin, depth, side;
    double f, height;
    Pt stand;
    double eye;
};
void BuildApparatus(const Apparatus& a);
// The point of the line through entries i and j at design x.
double YOnLine(int i, int j, double x);
// Entry into := the point of the line through i and j at design x.
void OnLineAtX(int into, int i, int j, double x);

// -------------------------------------------- the chapter's construction words
// Points between entries, at a distance along a slope and the distances
// between entries are the kit's Lerp, PointAlong and Distance on the
// design-unit view of each illustration.
// Entry into := where the line through entry i of slope k meets the
// horizontal line at design y.
void MeetLevel(int into, int i, double k, double y);

// Letters of points and lines (Times italic of height h) and upright
// digits (Times, 13 for subscripts), at device points plus design offsets.
void Letters(double h, std::initializer_list<OffsetLabel> labels);
void Upright(double h, std::initializer_list<OffsetLabel> labels);
inline void Subscripts(std::initializer_list<OffsetLabel> labels) { Upright(13, labels); }
// A label at a design place of the window.
inline OffsetLabel DesignLabel(double x, double y, const char* text) { return {0, 0, x, y, text}; }

// Point marks of radius r in ThinPen 4: a given point filled dark blue
// (ColorBrush 4), a constructed one white (ColorBrush 14).
inline void GivenDots(std::initializer_list<Pt> points, double r = 3) { Dots(Thin(4), ColorBrush(4), points, r); }
inline void OpenDots(std::initializer_list<Pt> points, double r = 3) { Dots(Thin(4), ColorBrush(14), points, r); }

// The marks of the constructions at entries of the device copy: a red dot
// (a given point or a result), a blue dot (the viewpoint, the principal
// point and their feet), a ring (a point the construction finds on the way).
void RedDots(const Slots& q, std::initializer_list<int> points, double r = 3);
void BlueDots(const Slots& q, std::initializer_list<int> points, double r = 3);
void Rings(const Slots& q, std::initializer_list<int> points, double r = 3);

// The name of a plane, П in the Symbol face (25) at p + (dx, dy) with its
// index (Times, 14) at p + (idx, idy).
void PlaneName(Pt p, double dx, double dy, const char* index, double idx, double idy);

// ------------------------------------- erasing boxes (15.27, 15.28)
// Paints the device rectangle from (x1, y1) to (x2, y2) white (right and
// bottom edges exclusive) in ThinPen 14 and ColorBrush 14, which stay
// selected: the part of the text band a new page goes into, a part of the
// drawing the next construction replaces.
void WhiteBox(int x1, int y1, int x2, int y2);

// ------------------------- arcs, planes and labels of items 32 and 33
// The arc of the circle of radius r design units about a device point (its
// box centre +- r * ScaleX across and r * ScaleY down, truncated), drawn
// counterclockwise in the current pen from the ray through the device
// point `from` to the ray through `to` (the whole circle when they
// coincide).
void ArcAbout(Pt centre, double r, Pt from, Pt to);
// A plane of a figure: the polygon of device corners filled with the
// palette brush, outlined in ThinPen 14 (white); both stay selected.
void PlaneFill(int brush, std::initializer_list<Pt> corners);
// A label (height h design units, face, style) at p + (dx, dy) and its
// index (Times, height ih) at p + (ix, iy), the index moved right where
// the label's ink would reach into it, so that its ink begins a design unit
// after the label's (the "1" of a Π, whose width differs from face to
// face).  Each font is released after its text.
void LabelWithIndex(Pt p, double dx, double dy, const char* text, double h, int face, int style, double ix,
                    double iy, const char* index, double ih);
// The device point of a design position of the window, truncated as the
// device copy's entries are.
inline Pt DesignPt(double x, double y) { return At({0, 0}, x, y); }
