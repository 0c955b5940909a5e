// The frame every problem of chapter 14 follows: the pages' body height,
// the colour of the given data, the pen roles of the problems, the
// right-angle sign and the degree sign.  Pages print from
// page descriptions (kit/text_page.h), whose `box` and `rule` draw the
// source box and the separator under a statement.
#pragma once

#include "browser/browser.h"
#include "kit/drawing.h"
#include "kit/kit.h"
#include "kit/space.h"
#include "kit/text_page.h"

// ------------------------------------------------------------ the pages
// Body text of every page: trunc(20.5 * TextScaleY), trunc(21.5 *
// TextScaleY) above the scale 1.15, trunc(20.5 * TextScaleY) again above 1.65.
constexpr Banded Ch14Body = Height15Scaled(20.5, 21.5, 21.5, 21.5, 20.5);
// The body of 14.3's second page, 14.4 and 14.7: trunc(21 * TextScaleY),
// 22 above the scale 1.15, 21.5 above 1.5, 20.5 above 1.65.
constexpr Banded Ch14BodyWide = Height15Scaled(21, 22, 22, 21.5, 20.5);
// Greek names and set signs in the Symbol face, and subscripts.
constexpr Banded Ch14Greek = FixedHeight(22);
constexpr Banded Ch14Index = FixedHeight(15);
// The runs of the pages: a word or name set into a line stands one blank
// of the body after the ink before it, as the words of the line do; a
// subscript, a prime or a comma a unit clear of the ink before it (half a
// unit truncates to no pixel on the 800x600 client and to none in some
// places above it, where a comma then touches an italic letter's foot).
constexpr RunStyle Ch14Runs = {.space = RunSpace::OneBlank};
// How far an index stands below the baseline of its line after Π, the
// Symbol face's capital of a plane's name ("Π₄"), by how its page sets it:
// PlaneIndexDrop a unit higher than a letter's index (IndexDrop: the Π
// stands raised in the line), PlaneIndexDropClose a unit closer still
// under the Π.
constexpr double PlaneIndexDrop = IndexDrop - 1;
constexpr double PlaneIndexDropClose = IndexDrop - 2;

// The form of most pages of the chapter: the black body at `height`, no
// text lines, its lines set by their gaps, the body height left in
// TextFontHeight for the labels of later steps; a statement's separator
// `rule`, the runs' fonts and the colour the page leaves where a page
// gives them.
struct ProblemPageForm {
    Banded height = Ch14Body;
    SeparatorRule rule = {};
    RunStyle runStyle = DefaultRunStyle;
    TableColour colourAfter = KeepColour;
};
constexpr PageDescription ProblemPage(PageItems<SetLine> lines, ProblemPageForm form = {}) {
    return {.height = form.height,
            .colour = BlackText,
            .lines = {},
            .setsTextFontHeight = true,
            .colourAfter = form.colourAfter,
            .rule = form.rule,
            .runStyle = form.runStyle,
            .setLines = lines};
}

// "Задача:" and the given names and values of a statement: blue.
constexpr COLORREF GivenBlue = BlueText;

// A page of a solution's numbered steps: its numbers ("1)", "2)") a blue
// heading before the black body at `height`, no text lines, its lines set
// by `runStyle`; it leaves the body height in TextFontHeight and black
// text selected.
constexpr PageDescription NumberedStepPage(PageItems<TextLine> numbers, PageItems<SetLine> lines, RunStyle runStyle,
                                           Banded height = Ch14Body) {
    return {.height = height,
            .colour = BlackText,
            .lines = {},
            .setsTextFontHeight = true,
            .colourAfter = BlackText,
            .heading = numbers,
            .headingColour = GivenBlue,
            .runStyle = runStyle,
            .setLines = lines};
}

// The separator under a statement: ThinPen(DarkBlue) from design
// (x0, y) to the right edge of the client, for a description's `rule`.
constexpr SeparatorRule StatementRule(double x0, double y) { return {x0, y, ThinPen(DarkBlue)}; }

// The yellow source box (ThinPen(Yellow) and ColorBrush(Yellow))
// over a statement, for a description's `box` (after it the page selects
// the white brush again, as every step of these problems expects).
constexpr PageBox SourceBox(double x1, double y1, double x2, double y2) {
    return {x1, y1, x2, y2, ThinPen(Yellow), ColorBrush(Yellow)};
}
// The box of the statements of 14.107 to 14.112, at the column's top right.
constexpr PageBox TopRightSourceBox = SourceBox(725, 5, 787, 25);

// A degree sign: a ring of radius r design units (times the scale) about the
// design point (x, y), in the palette pen (ThinPen(Black) by default)
// filled with the white brush (ColorBrush(White)); both stay selected.
void DegreeSign(double x, double y, double r = 3, Pen pen = ThinPen(Black));

// ------------------------------------- right-angle sign of table points
// A sign's corners computed in the table's units and kept in it (for a
// step that draws the sign again); a sign drawn once between two slopes is
// the view's RightAngleSign of a SignOnRoots.

// One leg of a right-angle sign: its slope, and which crossing of the line
// and the circle about the vertex its corners take (LargerX or SmallerX).
struct SignLeg {
    double slope;
    bool largerX;
};
// The corners of the right-angle sign at entry v of a view (design units):
// P1 at `side` from v along the first leg, P2 along the second, P3 from P1
// along the second, the dot midway between P3 and v.  P1, P2, P3 and the
// dot's centre go to entries into .. into + 3 (a construction names them:
// the end of the first side, of the second, the corner, the dot); the
// corners come back for the view's RightAngleSign.
RightAngleCorners CornersIntoTable(const View& view, int v, SignLeg first, SignLeg second, int into, double side);
// The same with the side along the second leg of its own length (an oblong
// sign).
RightAngleCorners CornersIntoTable(const View& view, int v, SignLeg first, SignLeg second, int into, double side1,
                                   double side2);
// The same corners of a square sign found and given back without a slot of
// the table: the sign of a step that draws it, read off the table's vertex.
RightAngleCorners SignCornersAt(const View& view, int v, SignLeg first, SignLeg second, double side);

// ------------------------------------------- dimensions with two arrowheads
// A dimension between the free points `from` and `to` of a view on a line
// of slope k: the line in ThinPen(Black) and a filled arrowhead `length`
// design units long (scaled as a length is: View::ArrowHead, full form) on
// each end, its tip on the end; side 0 or 1 says towards which result of
// the line-circle solve each head opens (1 at the end of smaller x, 0 at
// the other, for heads that point outward).  Filled with the brush in
// force; pen and brush stay selected.
void DimensionArrows(const View& view, Pt from, View::ArrowHeadSide sideFrom, Pt to, View::ArrowHeadSide sideTo,
                     double k, double length);

// ------------------------------------------------ a sphere in both views
// The centre lines of the sphere about entry c of radius r (the views'
// units) in both views, front and plan: a vertical and a horizontal
// through each view of the centre, five units past the outline, in `pen`,
// left selected.
void SphereCentreLines(const Drawing& front, const Drawing& plan, int c, double r, Pen pen);

// ------------------------------------------------- two given lines
// The given lines a (from entry aStart to aEnd) and b (bStart to bEnd) in
// both views, in ThickPen(DarkBlue) (left selected).
void GivenLinesAB(const Drawing& front, const Drawing& plan, int aStart, int aEnd, int bStart, int bEnd);


// ------------------------------------------------------------ pen roles
// The roles the problems give their pens, one pen each throughout the
// chapter; a problem whose pen of a role differs names it otherwise.
constexpr Pen ArcPen = ThinPen(Red);
constexpr Pen AuxPen = ThickPen(Teal);
constexpr Pen AxisPen = DashDotPen(Black);
constexpr Pen BisectorPen = ThickPen(Teal);
constexpr Pen CentreLine = DashDotPen(Black);
constexpr Pen CirclePen = ThickPen(Teal);
constexpr Pen ConePen = ThickPen(Teal);
constexpr Pen DepthPen = ThickPen(Green);
constexpr Pen DotPen = ThinPen(DarkBlue);
constexpr Pen EdgePen = ThickPen(DarkBlue);
constexpr Pen ErasePen = ThickPen(White);
constexpr Pen FacePen = ThickPen(Teal);
constexpr Pen FigurePen = ThickPen(DarkBlue);
constexpr Pen FrontalPen = ThickPen(Purple);
constexpr Pen GammaPen = ThickPen(Teal);
constexpr Pen GivenPen = ThickPen(DarkBlue);
constexpr Pen HeightPen = ThickPen(Green);
constexpr Pen HiddenPen = DashedPen(Blue);
constexpr Pen HorizontalPen = ThickPen(Purple);
constexpr Pen LegPen = ThickPen(DarkGreen);
constexpr Pen LevelPen = ThickPen(Teal);
constexpr Pen LinePen = ThickPen(Teal);
constexpr Pen LinkPen = EmeraldPen;
constexpr Pen MarkPen = ThinPen(DarkBlue);
constexpr Pen PlanePen = ThickPen(Purple);
constexpr Pen PointPen = ThinPen(DarkBlue);
constexpr Pen PurpleHeightPen = ThickPen(Purple);
constexpr Pen PurpleLegPen = ThickPen(Purple);
constexpr Pen PurpleLevelPen = ThickPen(Purple);
constexpr Pen RadiusPen = ThickPen(Red);
constexpr Pen RedBisectorPen = ThickPen(Red);
constexpr Pen RedSoughtPen = ThickPen(Red);
constexpr Pen SectionPen = ThickPen(Purple);
constexpr Pen SidePen = ThickPen(DarkBlue);
constexpr Pen SignPen = ThinPen(Black);
constexpr Pen SoughtPen = ThickPen(Teal);
constexpr Pen SquarePen = ThickPen(Red);
constexpr Pen TealFrontalPen = ThickPen(Teal);
constexpr Pen TealPlanePen = ThickPen(Teal);
constexpr Pen ThickLinkPen = ThickPen(Green);
constexpr Pen ThinLink = ThinPen(Green);
constexpr Pen TickPen = ThickPen(Black);

// ------------------------------------------------- g14b: a problem's own points
// The point table a problem keeps of its own: x, the y of the plan (and of
// the auxiliary views kept with it) and the y of the frontal view, each
// indexed by the problem's enum (what the tests read after its steps).
struct ProblemPoints {
    CheckedSpan<double> x, y, z;
};

// ------------------------------------------------- bars over a second view's name
// The two bars over a name of a second auxiliary view: View::LabelBar of
// entry i, dx1 to dx2, at dy1 and at dy2.
void DoubleLabelBar(const View& view, int i, double dx1, double dx2, double dy1, double dy2);
