// What the illustrations of chapter 15, linear perspective, share: the
// bands of the window's height their pages are laid out by, the fonts and
// shifts of their pages, and the words the scenes build and draw their
// points with, each scene's points in a table of its own.
#pragma once

#include <initializer_list>
#include <vector>

#include "kit/drawing.h"
#include "kit/kit.h"
#include "kit/space.h"

// ------------------------------------------------------------------ bands
// The pages are banded by the kit's ScaleBand12 (1 up to a scale of 1.2, 2
// above 1.2, 3 above 1.5, 4 above 1.65).


// ------------------------------------------------------------- page bodies
// The running text of the pages by band of ScaleBand12 (19 in band 1, then
// the band's height times TextScaleY): most pages of 15.10-15.26 (20 in
// band 3), some of 15.10-15.12 and those of 15.20 and 15.21 (20 in bands 2
// and 3), those of 15.27-15.33 (18 in band 4).
constexpr Banded PageBody15 = Height12From(19, 19, 20, 19);
constexpr Banded PageBody15_20 = Height12From(19, 20, 20, 19);
constexpr Banded PageBody15_32 = Height12From(19, 19, 19, 18);

// ------------------------------------------------------- pages as runs
// The fonts of the runs of the chapter's set lines (PageDescription.runStyle):
// Letter the letters of points, lines and formulas (Times italic of the
// page's letter height), NameItalic names of points, lines and planes set
// at their own size (Times italic of 20), SymbolLetter index digits in the
// Symbol face (13); Index index digits (Times of 13) and Small the П of a
// plane in a formula (Times of 20), both on their run's own y; Symbol a
// sign in the Symbol face (the page's sign height); Degree a ring of radius
// 3 after the run before.  A run after a blank stands a word space after
// the ink before it.
constexpr RunStyle Fonts15(double letters = 21, double signs = 25) {
    RunStyle f;
    f.space = RunSpace::WordSpace;
    f.sign = signs;
    f.index = 13;
    f.small = 20;
    f.letter = {letters, Times, Italic};
    f.names = 20;
    f.symbolLetter = {13, Symbol, Regular};
    return f;
}
// The fonts of the pages of the later illustrations: letters in Times
// italic of 19 (Letter) and 20 (NameItalic), Greek letters in the Symbol face
// of 20 (Symbol) and 19 (SymbolLetter), index digits in Times of 13 (Index).
constexpr RunStyle LaterFonts15Of() {
    RunStyle f = Fonts15(19, 20);
    f.symbolLetter = {19, Symbol, Regular};
    return f;
}
constexpr RunStyle LaterFonts15 = LaterFonts15Of();
// Their shift by band: b1 as it stands (none on a client smaller than
// 800x600), b2 to b4 times the scale (b2 as it stands when b2InPixels).
constexpr Banded LaterShift15(double b1, double b2, double b3, double b4, bool b2InPixels = false) {
    return Bands12(InPixelsFrom800(b1), b2InPixels ? InPixels(b2) : TimesScaleX(b2), TimesScaleX(b3), TimesScaleX(b4))
        .Truncated();
}
// A page of the later illustrations: its set lines in LaterFonts15, black,
// the running text `height` high (the text font's height set to it), the
// page moved across by `shift` (a LaterShift15).
constexpr PageDescription LaterPage15(Banded shift, PageItems<SetLine> lines, Banded height = PageBody15) {
    return {.height = height,
            .colour = BlackText,
            .lines = {},
            .shift = shift,
            .setsTextFontHeight = true,
            .runStyle = LaterFonts15,
            .setLines = lines};
}
// Prints the page, and leaves its shift in TextShiftX for the rules,
// bullets and erasures drawn after it; prints nothing and returns false
// while the text is hidden.
bool PrintShiftedPage(const PageDescription& page);
// An upright rule of a text page in the pen in force, from the window's top
// down to design y `bottom`, at design x moved with the text pages
// (View::ShiftedWithTextPages), and by a band's correction; or at design x
// of `page`, a design view moved with its page (View::ShiftedWithPage).
void ShiftedPageRule(double x, double bottom);
void ShiftedPageRule(double x, const Banded& correction, double bottom);
void ShiftedPageRule(const View& page, double x, double bottom);
// The white rectangle (as WhiteRectPx) from the window's top at design x
// moved with the text pages (View::ShiftedWithTextPages, WhiteBoxBetweenViews) to the design
// corner (right, bottom): a page's lines taken back before the next are
// printed.
void ClearShiftedPage(double x, double right, double bottom);

// ---------------------------------------------------------- scene points
// The scenes compute their points in design units into tables of their own
// and draw them with their marks centred on them as drawn (a Drawing of
// CentredMarks).  The n entries of a drawing from entry first on, as design
// points for the polygons, paths and curves a view draws through them (each
// placed as the view places its entries).
std::vector<Pt> EntryRun(const Drawing& d, int first, int n);

// ------------------------------------------- pens, brushes, text colours
// Pens by the role they play in the constructions that use them.
constexpr Pen LinkPen = EmeraldPen;         // link lines between the plan and the picture
constexpr Pen HiddenPen = DashedPen(Blue);  // dashed: hidden lines

// The planes of visual rays.
constexpr Brush RayPlaneBrush = PaleGreenBrush;

// The closing remarks of 15.10 and 15.11 are in the kit's MaroonText.

// ------------------------------------------------- the apparatus sketch
// The oblique sketch of the perspective apparatus into entries 0-13 of a
// drawing's table (design units; named in ApparatusPoints): the object plane 0-3 from the origin along
// the depth edge and the side edge (1 = 0 + depth, 2 = 1 + side,
// 3 = 2 - depth); the base k from 4 (the fraction f along 0-1) to 5 (the
// same along 3-2); the picture 4-7 of the given height; the standing point
// S1 (8) at the offset from the origin, the viewpoint S (9) the eye height
// above it; P1 (10), where k meets the line through S1 along the depth
// edge, and P (11) above it; the horizon from 12 to 13, the eye height
// above k.
namespace ApparatusPoints {
// clang-format off
enum : int {
    PlaneOrigin, PlaneDepthEnd, PlaneFarCorner, PlaneSideEnd,   // the object plane's corners
    BaseStart, BaseEnd,                                         // the base k, the picture's foot
    PictureTopEnd, PictureTopStart,                             // the picture's top, above BaseEnd and BaseStart
    S1, S,                                                      // the standing point and the viewpoint
    P1, P,                                                      // P1 on k, the principal point P above it
    HorizonStart, HorizonEnd                                    // the horizon h
};
// clang-format on
}  // namespace ApparatusPoints
struct Apparatus {
    Pt origin, depth, side;
    double f, height;
    Pt stand;
    double eye;
};
void BuildApparatus(const Drawing& d, const Apparatus& a);

// -------------------------------------------- the chapter's construction words
// Points between entries, at a distance along a slope and the distances
// between entries are the kit's PointAt, PointAlong and Distance on the
// design-unit view of each illustration.
// Entry into := where the line through entry i of slope k meets the
// horizontal line at design y.
void MeetLevel(const Drawing& d, int into, int i, double k, double y);

// The name of a plane, П in the Symbol face (25) at the design point p of
// the drawing plus (dx, dy) with its index (Times, 14) at p plus (idx, idy),
// moved right where the letter's ink would reach past it to just after that ink.
void PlaneName(const View& d, Pt p, double dx, double dy, const char* index, double idx, double idy);

// The names П0 of the picture (at PictureTopStart) and П1 of the object
// plane (at PlaneFarCorner): the object plane's letter at (dx1, dy1), its index at (idx1,
// idy1) from its entry.
void PictureAndObjectPlaneNames(const View& d, double dx1, double dy1, double idx1, double idy1);

// A rule of a page in ThinPen(DarkBlue) (left selected) between design points.
void PageRule(double x1, double y1, double x2, double y2);

// The base line k (entries 0-1) and the horizon h (2-3) of the
// picture (PictureFrame), in ThickPen(Black) (left selected); a picture that keeps
// h in 0-1 and k in 2-3 is drawn the same.
namespace PictureFrame {
enum : int { BaseLeft, BaseRight, HorizonLeft, HorizonRight, FramePointCount };
}
void BaseLineAndHorizon(const Drawing& d);

// ------------------------------------------------- scenes of the apparatus
// How many entries the apparatus sketch takes (ApparatusPoints): a scene
// that builds it numbers its own points on from there.
constexpr int ApparatusPointCount = ApparatusPoints::HorizonEnd + 1;
// The point of the upright through entry i of a drawing at the level of
// its entry j (design units): a point carried along a link line; or of a
// table's entries, read from the table itself.
Pt AtLevelOf(const Drawing& d, int i, int j);
template <std::size_t N>
Pt AtLevelOf(const PointTable<N>& table, int i, int j) {
    return {table[i].x, table[j].y};
}
