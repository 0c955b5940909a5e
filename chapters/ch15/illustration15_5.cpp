// Illustration 15.5: examples of constructing lines.  Problem 1: through
// points given by perspective and secondary projection, a horizontal line
// and a line parallel to the base, a parallel to the first, a vertical line
// and a line parallel to the picture at α to П1, a parallel to that and its
// object-plane trace; then the figure again without primes.  Problem 2: the
// parallel to an ascending line through a point.
#include "chapters/ch15/ch15_1.h"

#include <span>

namespace {

// Pens and brushes by role (LinkPen is the chapter's): the horizon, the
// lines constructed, the arc of the angle α; a given point's dot filled,
// a found point's open.
constexpr Pen HorizonPen = ThickPen(Black);
constexpr Pen OutlinePen = ThickPen(DarkBlue);
constexpr Pen ArcPen = ThinPen(Black);
constexpr Pen LinePen = ThinPen(DarkBlue);
constexpr Brush GivenDot = ColorBrush(DarkBlue);
constexpr Brush OpenDot = ColorBrush(White);

// ------------------------------------------------------------- problem 1
// The givens, in design units of the picture: the base k and the horizon h
// across it; the points A, B, C, E by their perspectives (A', B', E') and
// secondary projections (A'1, B'1, E'1; C' = C'1 on k's level of C); L' on
// h, the vanishing point of the horizontal line a through A.
namespace Problem1 {
using namespace PictureFrame;
constexpr double FrameLeft = 10, FrameRight = 470;
constexpr double BaseY = 500, HorizonY = 250;
constexpr Pt GivenA1 = {90, 460}, GivenA = {90, 420};
constexpr Pt GivenB1 = {40, 410}, GivenB = {40, 200};
constexpr Pt GivenC = {310, 430};
constexpr Pt GivenE1 = {410, 400}, GivenE = {410, 365};
constexpr double VanishingLX = 180;
// The lines drawn to the x or y their figure ends at: f' and f'1 (level,
// through A' and A'1) to FEndX, c' (upright through C') up to CTopY, d' (at
// α through C') and d'1 (level) to DEndX, e' (at α through E') and e'1
// (level) to EEndX; α = 45 degrees, a slope of 1 down to the right, its arc
// of radius AlphaArcRadius about C'.  The link B'1 B' is drawn as two stubs
// LinkStubLength long, one from each end.
constexpr double FEndX = 220, CTopY = 160, DEndX = 210, EEndX = 320;
constexpr double AlphaSlope = 1, AlphaArcRadius = 25;
constexpr double LinkStubLength = 25;

// The points: A'1, A', B'1, B', L', C' = C'1, E'1, E', N' = N'1 (where e'1
// meets e'), the stubs of the link B'1 B', the ends of f' and f'1, the top
// of c', the ends of d' and d'1, the far ends of e' and e'1.
// clang-format off
enum : int {
    AImage1 = FramePointCount, AImage, BImage1, BImage, LImage, CImage, EImage1, EImage, NImage,
    LinkStubLow, LinkStubHigh, FImageEnd, FImage1End, CImageTop, DImageEnd, DImage1End, EImageEnd, EImage1End,
    PointCount
};
// clang-format on
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);

void Construct() {
    d.Set(BaseLeft, Pt{FrameLeft, BaseY});
    d.Set(BaseRight, Pt{FrameRight, BaseY});
    d.Set(HorizonLeft, Pt{FrameLeft, HorizonY});
    d.Set(HorizonRight, Pt{FrameRight, HorizonY});
    d.Set(AImage1, GivenA1);
    d.Set(AImage, GivenA);
    d.Set(BImage1, GivenB1);
    d.Set(BImage, GivenB);
    d.Set(LImage, Pt{VanishingLX, HorizonY});
    d.Set(CImage, GivenC);
    d.Set(EImage1, GivenE1);
    d.Set(EImage, GivenE);
    d.Set(LinkStubLow, GivenB1 - Pt{0, LinkStubLength});
    d.Set(LinkStubHigh, GivenB + Pt{0, LinkStubLength});
    d.Set(FImageEnd, Pt{FEndX, GivenA.y});
    d.Set(FImage1End, Pt{FEndX, GivenA1.y});
    d.Set(CImageTop, Pt{GivenC.x, CTopY});
    d.Set(DImageEnd, PointAtX(GivenC, AlphaSlope, DEndX));
    d.Set(DImage1End, Pt{DEndX, GivenC.y});
    d.Set(EImageEnd, PointAtX(GivenE, AlphaSlope, EEndX));
    d.Set(EImage1End, Pt{EEndX, GivenE1.y});
    d.Meet(NImage, EImage1, 0, EImage, AlphaSlope);
}

// The stages of problem 1, a step each: each adds its lines and names once;
// FigureWithoutPrimes, after them, draws all of them again.
enum Stage : int {
    GivenStage,
    HorizontalStage,
    ParallelToBaseStage,
    ParallelToFirstStage,
    VerticalStage,
    AlphaStage,
    ParallelToAlphaStage,
    TraceStage,
    StageCount
};

// The labels of problem 1 by the stage that adds them, each at a design
// offset from its point (a line's name from a point of the line): the
// primed form and the form without primes of FigureWithoutPrimes at one
// place, the subscript "1" (where the name has one) at its own offset, and
// the unprimed name's subscript at its own offset across.
struct PointName {
    Stage stage;
    double h;
    int at;
    Pt name;
    const char *primed, *plain;
    bool indexed = false;
    Pt index = {0, 0};
    double plainIndexDx = 0;
};
const PointName Names[] = {
    {GivenStage, 19, BaseLeft, {10, -19}, "k", "k"},
    {GivenStage, 19, HorizonLeft, {10, -19}, "h", "h"},
    {GivenStage, 19, AImage, {-20, -12}, "A'", "A"},
    {GivenStage, 19, AImage1, {-2, 4}, "A'", "A", true, {8, 14}, 8},
    {GivenStage, 19, BImage, {-3, -24}, "B'", "B"},
    {GivenStage, 19, BImage1, {-5, 5}, "B'", "B", true, {5, 15}, 5},
    {GivenStage, 19, CImage, {-10, 4}, "C' = C'", "C = C", true, {40, 14}, 32},
    {GivenStage, 19, EImage, {-3, -26}, "E'", "E"},
    {GivenStage, 19, EImage1, {-5, 5}, "E'", "E", true, {5, 15}, 5},
    {HorizontalStage, 20, LImage, {-2, -23}, "L'", "L"},
    {HorizontalStage, 20, AImage, {10, -60}, "a'", "a"},
    {HorizontalStage, 20, AImage1, {40, -90}, "a'", "a", true, {50, -80}, 50},
    {ParallelToBaseStage, 20, FImageEnd, {-55, -25}, "f'", "f"},
    {ParallelToBaseStage, 20, FImage1End, {-55, 3}, "f'", "f", true, {-47, 13}, -47},
    {ParallelToFirstStage, 20, BImage, {50, -3}, "b'", "b"},
    {ParallelToFirstStage, 20, BImage1, {30, -75}, "b'", "b", true, {40, -65}, 40},
    {VerticalStage, 20, CImageTop, {7, 40}, "c'", "c"},
    {AlphaStage, 20, DImageEnd, {40, 18}, "d'", "d"},
    {AlphaStage, 20, DImage1End, {40, 3}, "d'", "d", true, {50, 13}, 50},
    {ParallelToAlphaStage, 20, EImageEnd, {30, 6}, "e'", "e"},
    {ParallelToAlphaStage, 20, EImage1End, {30, 3}, "e'", "e", true, {40, 13}, 40},
    {TraceStage, 19, NImage, {-10, 4}, "N' = N'", "N = N", true, {35, 14}, 31},
};
// The name α of d's angle, set with the figure without primes too.
constexpr Pt AlphaNameFromC = {-37, -25};

// One label of Names, primed or plain, each at its place of the sheet.
void PointNameOf(const PointName& n, bool plain) {
    const Pt at = d.Stored(n.at);
    d.Labels(plain ? 19 : n.h, Times, Italic, {FreeLabel{at + n.name, 0, 0, plain ? n.plain : n.primed}});
    if (!n.indexed) return;
    const Pt index = at + Pt{plain ? n.plainIndexDx : n.index.x, n.index.y};
    d.Labels(13, Times, Regular, {FreeLabel{index, 0, 0, "1"}});
}

// The names a stage adds, primed.
void PointNamesOf(Stage stage) {
    for (const PointName& n : Names)
        if (n.stage == stage) PointNameOf(n, false);
}

void AlphaName() { d.Labels(19, Symbol, Regular, {FreeLabel{d.Stored(CImage) + AlphaNameFromC, 0, 0, "a"}}); }

// The lines each stage adds, once.
void LinesOf(Stage stage) {
    switch (stage) {
    case GivenStage:
        BaseLineAndHorizon(d);
        d.Line(LinkPen, AImage1, AImage);
        d.Line(LinkPen, EImage1, EImage);
        d.Line(LinkPen, BImage1, LinkStubLow);
        d.Line(LinkPen, BImage, LinkStubHigh);
        break;
    case HorizontalStage:
        d.Line(OutlinePen, AImage, LImage);
        d.Line(OutlinePen, AImage1, LImage);
        break;
    case ParallelToBaseStage:
        d.Line(OutlinePen, AImage, FImageEnd);
        d.Line(OutlinePen, AImage1, FImage1End);
        break;
    case ParallelToFirstStage:
        d.Line(OutlinePen, BImage, LImage);
        d.Line(OutlinePen, BImage1, LImage);
        break;
    case VerticalStage: d.Line(OutlinePen, CImage, CImageTop); break;
    case AlphaStage:
        d.Arc(ArcPen, d.Stored(CImage), AlphaArcRadius, AlphaSlope, 0, SecondToSecond);
        d.Line(OutlinePen, CImage, DImageEnd);
        d.Line(OutlinePen, CImage, DImage1End);
        break;
    case ParallelToAlphaStage:
        d.Line(OutlinePen, EImage, EImageEnd);
        d.Line(OutlinePen, EImage1, EImage1End);
        break;
    case TraceStage:
        d.Line(OutlinePen, EImage, NImage);
        d.Line(OutlinePen, EImage1, NImage);
        break;
    default: break;
    }
}

// A stage's step after the first: its lines, its points as drawn circles,
// its names.
void StageStep(Stage stage, std::initializer_list<int> points) {
    LinesOf(stage);
    d.Dots(LinePen, OpenDot, points);
    PointNamesOf(stage);
}

}  // namespace Problem1

void GivenPointsOfProblem1() {
    using namespace Problem1;
    SetCaption("    15.5  Примеры построения прямых");
    Construct();
    LinesOf(GivenStage);
    d.Dots(LinePen, GivenDot, {AImage1, AImage, BImage1, BImage, CImage, EImage1, EImage});
    SelectTextColour(BlackText);
    PointNamesOf(GivenStage);
    Text15_5Page1();
}

void HorizontalLine() {
    using namespace Problem1;
    StageStep(HorizontalStage, {AImage1, AImage, LImage});
    Text15_5Page2();
}

void LineParallelToBase() {
    using namespace Problem1;
    StageStep(ParallelToBaseStage, {AImage1, AImage});
}

void ParallelToFirst() {
    using namespace Problem1;
    StageStep(ParallelToFirstStage, {BImage1, BImage, LImage});
    Text15_5Page3();
}

void VerticalLine() {
    using namespace Problem1;
    StageStep(VerticalStage, {CImage});
    Text15_5Page4();
}

void ParallelToPictureAtAlpha() {
    using namespace Problem1;
    StageStep(AlphaStage, {CImage});
    AlphaName();
}

void ParallelToAlphaLine() {
    using namespace Problem1;
    StageStep(ParallelToAlphaStage, {EImage1, EImage});
}

void ObjectPlaneTrace() {
    using namespace Problem1;
    StageStep(TraceStage, {EImage1, EImage, NImage});
}

// The finished figure without primes.
void FigureWithoutPrimes() {
    using namespace Problem1;
    ClearScreen();
    for (int stage = GivenStage; stage < StageCount; ++stage) LinesOf(static_cast<Stage>(stage));
    d.Dots(LinePen, OpenDot, {AImage1, AImage, LImage, BImage1, BImage, CImage, EImage1, EImage, NImage});
    SelectTextColour(BlackText);
    for (const PointName& n : Names) PointNameOf(n, true);
    AlphaName();
    Text15_5Page1();
    Text15_5Page2();
    Text15_5Page3();
    Text15_5Page4();
    Text15_5Page5();
}

// ------------------------------------------------------------- problem 2
// The givens: the horizon h; the ascending line a by its perspective a'
// (from AStartY down the window at x LineStartX to its vanishing point L'
// high above h) and its secondary projection a'1 (from A1StartY to L'1 on
// h, under L'); the point A' on a' and A'1 under it.
namespace Problem2 {
constexpr double FrameLeft = 10, FrameRight = 470, HorizonY = 300;
constexpr double LineStartX = 160, AStartY = 460, A1StartY = 520;
constexpr Pt GivenL = {390, 120};
constexpr Pt GivenA = {60, 340}, GivenA1 = {60, 410};

// h, the starts of a'1 and a', L'1, L', A', A'1.
enum : int {
    HorizonLeft,
    HorizonRight,
    AImage1LineStart,
    LImage1,
    AImageLineStart,
    LImage,
    AImage,
    AImage1,
    PointCount
};
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);

void Construct() {
    d.Set(HorizonLeft, Pt{FrameLeft, HorizonY});
    d.Set(HorizonRight, Pt{FrameRight, HorizonY});
    d.Set(AImage1LineStart, Pt{LineStartX, A1StartY});
    d.Set(LImage1, Pt{GivenL.x, HorizonY});
    d.Set(AImageLineStart, Pt{LineStartX, AStartY});
    d.Set(LImage, GivenL);
    d.Set(AImage, GivenA);
    d.Set(AImage1, GivenA1);
}

// The names, each at a design offset from a point (a line's name from a
// point of the line), set at its place of the sheet: h, a' and a'1, A' and
// A'1, L' and L'1, then the subscripts "1" of a'1, A'1 and L'1; those of b'
// and b'1 (the parallel through A), then b'1's subscript.
struct PlacedName {
    int at;
    Pt offset;
    const char* text;
};
constexpr PlacedName GivenNames[] = {
    {HorizonLeft, {10, -20}, "h"}, {LImage, {-92, 100}, "a"}, {LImage1, {-108, 105}, "a"}, {AImage, {8, -5}, "A"},
    {AImage1, {-3, 4}, "A"},       {LImage, {10, -7}, "L"},   {LImage1, {4, 4}, "L"}};
constexpr PlacedName GivenSubscripts[] = {{LImage1, {-98, 115}, "1"},
                                          {AImage1, {8, 14}, "1"},
                                          {LImage1, {15, 14}, "1"}};
constexpr PlacedName ParallelNames[] = {{AImage, {120, -107}, "b"}, {AImage1, {120, -70}, "b"}};
constexpr PlacedName ParallelSubscripts[] = {{AImage1, {130, -60}, "1"}};

// Names in one font.
void NamesAt(double h, FontStyle style, std::span<const PlacedName> names) {
    for (const PlacedName& n : names) d.Labels(h, Times, style, {FreeLabel{d.Stored(n.at) + n.offset, 0, 0, n.text}});
}

}  // namespace Problem2

void GivenAscendingLine() {
    using namespace Problem2;
    Construct();
    ClearScreen();
    d.Line(HorizonPen, HorizonLeft, HorizonRight);
    d.Line(OutlinePen, AImage1LineStart, LImage1);
    d.Line(OutlinePen, AImageLineStart, LImage);
    d.Line(LinkPen, LImage, LImage1);
    d.Line(LinkPen, AImage, AImage1);
    d.Dots(LinePen, GivenDot, {AImage, AImage1});
    d.Dots(LinePen, OpenDot, {LImage1, LImage});
    SelectTextColour(BlackText);
    NamesAt(20, Italic, GivenNames);
    NamesAt(13, Regular, GivenSubscripts);
    Text15_5Page6();
}

void ParallelToAscendingLine() {
    using namespace Problem2;
    d.Line(OutlinePen, AImage, LImage);
    d.Line(OutlinePen, AImage1, LImage1);
    d.Dots(LinePen, OpenDot, {AImage, AImage1, LImage1, LImage});
    NamesAt(20, Italic, ParallelNames);
    NamesAt(13, Regular, ParallelSubscripts);
    Text15_5Page7();
}

const StepRoutine Steps[] = {GivenPointsOfProblem1, HorizontalLine,           LineParallelToBase,     ParallelToFirst,
                             VerticalLine,          ParallelToPictureAtAlpha, ParallelToAlphaLine,    ObjectPlaneTrace,
                             FigureWithoutPrimes,   GivenAscendingLine,       ParallelToAscendingLine};

}  // namespace

void Illustration15_5() { RunStep(Steps); }
