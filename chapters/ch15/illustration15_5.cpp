// Illustration 15.5: examples of constructing lines.  Problem 1: through
// points given by perspective and secondary projection, a horizontal line
// and a line parallel to the base, a parallel to the first, a vertical line
// and a line parallel to the picture at α to П1, a parallel to that and its
// object-plane trace; then the figure again without primes.  Problem 2: the
// parallel to an ascending line through a point.
#include "chapters/ch15/ch15_1.h"

namespace {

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

// The labels of problem 1 by the stage that adds them: the primed form and
// the form without primes of FigureWithoutPrimes, at one design place, with
// the place of the subscript "1" (none where sx is 0) and of the unprimed
// one.
struct PointName {
    Stage stage;
    double h, x, y;
    const char *primed, *plain;
    double sx, sy, plainSx;
};
const PointName Names[] = {
    {GivenStage, 19, 20, 481, "k", "k", 0, 0, 0},
    {GivenStage, 19, 20, 231, "h", "h", 0, 0, 0},
    {GivenStage, 19, 70, 408, "A'", "A", 0, 0, 0},
    {GivenStage, 19, 88, 464, "A'", "A", 98, 474, 98},
    {GivenStage, 19, 37, 176, "B'", "B", 0, 0, 0},
    {GivenStage, 19, 35, 415, "B'", "B", 45, 425, 45},
    {GivenStage, 19, 300, 434, "C' = C'", "C = C", 350, 444, 342},
    {GivenStage, 19, 407, 339, "E'", "E", 0, 0, 0},
    {GivenStage, 19, 405, 405, "E'", "E", 415, 415, 415},
    {HorizontalStage, 20, 178, 227, "L'", "L", 0, 0, 0},
    {HorizontalStage, 20, 100, 360, "a'", "a", 0, 0, 0},
    {HorizontalStage, 20, 130, 370, "a'", "a", 140, 380, 140},
    {ParallelToBaseStage, 20, 165, 395, "f'", "f", 0, 0, 0},
    {ParallelToBaseStage, 20, 165, 463, "f'", "f", 173, 473, 173},
    {ParallelToFirstStage, 20, 90, 197, "b'", "b", 0, 0, 0},
    {ParallelToFirstStage, 20, 70, 335, "b'", "b", 80, 345, 80},
    {VerticalStage, 20, 317, 200, "c'", "c", 0, 0, 0},
    {AlphaStage, 20, 250, 348, "d'", "d", 0, 0, 0},
    {AlphaStage, 20, 250, 433, "d'", "d", 260, 443, 260},
    {ParallelToAlphaStage, 20, 350, 281, "e'", "e", 0, 0, 0},
    {ParallelToAlphaStage, 20, 350, 403, "e'", "e", 360, 413, 360},
    {TraceStage, 19, 435, 404, "N' = N'", "N = N", 480, 414, 476},
};
// The name α of d's angle, set with the figure without primes too.
constexpr Pt AlphaNamePlace = {273, 405};

// One label of Names, primed or plain.
void PointNameOf(const PointName& n, bool plain) {
    d.Labels(plain ? 19 : n.h, Times, Italic, {FreeLabel{{n.x, n.y}, 0, 0, plain ? n.plain : n.primed}});
    if (n.sx != 0) d.Labels(13, Times, Regular, {FreeLabel{{plain ? n.plainSx : n.sx, n.sy}, 0, 0, "1"}});
}

// The names a stage adds, primed.
void PointNamesOf(Stage stage) {
    for (const PointName& n : Names)
        if (n.stage == stage) PointNameOf(n, false);
}

void AlphaName() { d.Labels(19, Symbol, Regular, {FreeLabel{AlphaNamePlace, 0, 0, "a"}}); }

// The lines each stage adds, once.
void LinesOf(Stage stage) {
    switch (stage) {
    case GivenStage:
        BaseLineAndHorizon(d);
        Select(EmeraldPen);
        d.Line(AImage1, AImage);
        d.Line(EImage1, EImage);
        d.Line(BImage1, LinkStubLow);
        d.Line(BImage, LinkStubHigh);
        break;
    case HorizontalStage:
        Select(ThickPen(DarkBlue));
        d.Line(AImage, LImage);
        d.Line(AImage1, LImage);
        break;
    case ParallelToBaseStage:
        Select(ThickPen(DarkBlue));
        d.Line(AImage, FImageEnd);
        d.Line(AImage1, FImage1End);
        break;
    case ParallelToFirstStage:
        Select(ThickPen(DarkBlue));
        d.Line(BImage, LImage);
        d.Line(BImage1, LImage);
        break;
    case VerticalStage: d.Line(ThickPen(DarkBlue), CImage, CImageTop); break;
    case AlphaStage:
        Select(ThinPen(Black));
        d.Arc(d.Stored(CImage), AlphaArcRadius, AlphaSlope, 0, SecondToSecond);
        Select(ThickPen(DarkBlue));
        d.Line(CImage, DImageEnd);
        d.Line(CImage, DImage1End);
        break;
    case ParallelToAlphaStage:
        Select(ThickPen(DarkBlue));
        d.Line(EImage, EImageEnd);
        d.Line(EImage1, EImage1End);
        break;
    case TraceStage:
        Select(ThickPen(DarkBlue));
        d.Line(EImage, NImage);
        d.Line(EImage1, NImage);
        break;
    default: break;
    }
}

// A stage's step after the first: its lines, its points as drawn circles,
// its names.
void StageStep(Stage stage, std::initializer_list<int> points) {
    LinesOf(stage);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), points);
    PointNamesOf(stage);
}

}  // namespace Problem1

void GivenPointsOfProblem1() {
    using namespace Problem1;
    SetCaption("    15.5  Примеры построения прямых");
    Construct();
    LinesOf(GivenStage);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {AImage1, AImage, BImage1, BImage, CImage, EImage1, EImage});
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
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {AImage1, AImage, LImage, BImage1, BImage, CImage, EImage1, EImage, NImage});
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

// The names, a free place each: h, a' and a'1, A' and A'1, L' and L'1, then
// the subscripts "1" of a'1, A'1 and L'1; those of b' and b'1 (the
// parallel through A), then b'1's subscript.
const FreeLabel GivenNames[] = {{{20, 280}, 0, 0, "h"}, {{298, 220}, 0, 0, "a"}, {{282, 405}, 0, 0, "a"},
                                {{68, 335}, 0, 0, "A"}, {{57, 414}, 0, 0, "A"},  {{400, 113}, 0, 0, "L"},
                                {{394, 304}, 0, 0, "L"}};
const FreeLabel GivenSubscripts[] = {{{292, 415}, 0, 0, "1"}, {{68, 424}, 0, 0, "1"}, {{405, 314}, 0, 0, "1"}};
const FreeLabel ParallelNames[] = {{{180, 233}, 0, 0, "b"}, {{180, 340}, 0, 0, "b"}};
const FreeLabel ParallelSubscripts[] = {{{190, 350}, 0, 0, "1"}};

// Labels at free places in one font.
template <int N>
void NamesAt(double h, FontStyle style, const FreeLabel (&labels)[N]) {
    for (const FreeLabel& l : labels) d.Labels(h, Times, style, {l});
}

}  // namespace Problem2

void GivenAscendingLine() {
    using namespace Problem2;
    Construct();
    ClearScreen();
    d.Line(ThickPen(Black), HorizonLeft, HorizonRight);
    Select(ThickPen(DarkBlue));
    d.Line(AImage1LineStart, LImage1);
    d.Line(AImageLineStart, LImage);
    Select(EmeraldPen);
    d.Line(LImage, LImage1);
    d.Line(AImage, AImage1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {AImage, AImage1});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {LImage1, LImage});
    SelectTextColour(BlackText);
    NamesAt(20, Italic, GivenNames);
    NamesAt(13, Regular, GivenSubscripts);
    Text15_5Page6();
}

void ParallelToAscendingLine() {
    using namespace Problem2;
    Select(ThickPen(DarkBlue));
    d.Line(AImage, LImage);
    d.Line(AImage1, LImage1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AImage, AImage1, LImage1, LImage});
    NamesAt(20, Italic, ParallelNames);
    NamesAt(13, Regular, ParallelSubscripts);
    Text15_5Page7();
}

const StepRoutine Steps[] = {GivenPointsOfProblem1, HorizontalLine,           LineParallelToBase,     ParallelToFirst,
                             VerticalLine,          ParallelToPictureAtAlpha, ParallelToAlphaLine,    ObjectPlaneTrace,
                             FigureWithoutPrimes,   GivenAscendingLine,       ParallelToAscendingLine};

}  // namespace

void Illustration15_5() { RunStep(Steps); }
