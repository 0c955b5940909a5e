// Lines between two views of one construction: the segments that join an
// entry or a free point of one view to an entry or a free point of another
// (a link line, a line run on past its points), the white box from a point of
// one view to a point of another, and the shade a link line is about to
// cover, noted and given back.  The views are those of kit/space.h.
#pragma once

#include <vector>

#include "kit/drawing.h"
#include "kit/point.h"

class View;

// The segment from entry i (or the free point a) of one view to entry j (or
// the free point b) of another, in the pen in force or after selecting pen:
// a link line between two entries that share their x (K'' down to L'), a
// link line from a point of one view to a free point of the other.
void LineBetweenViews(const View& fromView, int i, const View& toView, int j);
void LineBetweenViews(Pen pen, const View& fromView, int i, const View& toView, int j);
void LineBetweenViews(const View& fromView, Pt a, const View& toView, Pt b);
void LineBetweenViews(Pen pen, const View& fromView, Pt a, const View& toView, Pt b);
// A white box (as View::WhiteBox) from the free point a of one view to the
// free point b of another: a page's lines cleared from a left edge moved
// with the text pages (View::ShiftedWithTextPages) to a corner as the
// drawing scales.
void WhiteBoxBetweenViews(const View& fromView, Pt a, const View& toView, Pt b);

// The pixels of a shade that a link line of entry i between two views is
// about to cover, noted before the link is drawn and given back after it is
// painted over in white, so that the erasure leaves no white stripe across
// the shade (the lines the link crossed keep their gaps).  The link's
// column is entry i's whole device pixel across in `from`, its rows those
// from the whole pixel of one end to the other's.
class ShadeUnderLink {
public:
    // Notes the pixels of the column that show `colour` (its low 24 bits).
    void Note(const View& from, const View& to, int i, COLORREF colour);
    // Paints the noted pixels in their colour again and forgets them.
    void GiveBack();

private:
    int column_ = 0;
    COLORREF colour_ = 0;
    std::vector<int> rows_;
};
