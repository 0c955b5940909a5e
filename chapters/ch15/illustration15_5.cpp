// Illustration 15.5: examples of constructing lines.  Problem 1: through
// points given by perspective and secondary projection, a horizontal line
// and a line parallel to the base, a parallel to the first, a vertical line
// and a line parallel to the picture at α to П1, a parallel to that and its
// object-plane trace; then the figure again without primes.  Problem 2: the
// parallel to an ascending line through a point.  Points in the file's own
// table (each problem lays its points out in it).
#include "chapters/ch15/ch15_1.h"

namespace {

// Room for the points of the larger problem.
constexpr int PointCount = 30;
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);

// Problem 1: points given by their perspectives and secondary projections
// (the table Problem1 in this order), and the ends of the lines through
// them.
namespace GivenPoints {
using namespace PictureFrame;
// clang-format off
enum : int {
    AImage1 = FramePointCount, AImage, BImage1, BImage, LImage, CImage, EImage1, EImage, NImage,   // A'1, A', B'1, B', L', C' = C'1, E'1, E', N' = N'1
    LinkStubLow, LinkStubHigh, FImageEnd, FImage1End, CImageTop, DImageEnd, DImage1End, EImageEnd, EImage1End   // the stubs of the link B'1 B', the ends of f' and f'1, the top of c', the ends of d' and d'1, the far ends of e' and e'1
};
// clang-format on
}  // namespace GivenPoints

// Problem 2: the line a given by a' and a'1 vanishing in L' and L'1, and the
// point A on it (the table Problem2 in this order).
namespace GivenLine {
// clang-format off
enum : int {
    HorizonLeft = 0, HorizonRight, AImage1LineStart, LImage1, AImageLineStart, LImage, AImage, AImage1   // h, the starts of a'1 and a', L'1, L', A', A'1
};
// clang-format on
}  // namespace GivenLine

// Problem 1: k, h, the given points and the ends of the lines drawn.
struct DesignPoint {
    double x, y;
};
// clang-format off
const DesignPoint Problem1[] = {
    {10, 500}, {470, 500},   // k
    {10, 250}, {470, 250},   // h
    {90, 460},               // 4 A'1
    {90, 420},               // 5 A'
    {40, 410},               // 6 B'1
    {40, 200},               // 7 B'
    {180, 250},              // 8 L'
    {310, 430},              // 9 C' = C'1
    {410, 400},              // 10 E'1
    {410, 365},              // 11 E'
    {0, 0},                  // 12 N' = N'1, constructed
    {40, 385}, {40, 225},    // 13, 14 the stubs of the link B'1 B'
    {220, 420}, {220, 460},  // 15, 16 the ends of f', f'1
    {310, 160},              // 17 the top of c'
    {210, 330}, {210, 430},  // 18, 19 the ends of d', d'1
    {320, 275}, {320, 400},  // 20, 21 the far ends of e', e'1
};
// clang-format on
// clang-format off
const DesignPoint Problem2[] = {
    {10, 300}, {470, 300},   // h
    {160, 520},              // 2 the start of a'1
    {390, 300},              // 3 L'1
    {160, 460},              // 4 the start of a'
    {390, 120},              // 5 L'
    {60, 340},               // 6 A'
    {60, 410},               // 7 A'1
};
// clang-format on

template <int N>
void StoreGivenPoints(const DesignPoint (&points)[N]) {
    for (int i = 0; i < N; ++i) {
        P[i].x = points[i].x;
        P[i].y = points[i].y;
    }
}

// Problem 1's points: the given ones, and N' = N'1 where e'1, level, meets
// e', at 45 degrees (the figure's α).
void ComputeProblem1() {
    using namespace GivenPoints;
    StoreGivenPoints(Problem1);
    d.Meet(NImage, EImage1, 0, EImage, 1);
}

// Problem 2's points, all given.
void ComputeProblem2() { StoreGivenPoints(Problem2); }

// Problem 1's steps that add lines and names, each once (Lines1 and
// PointNamesOfStep by their number); FigureWithoutPrimes, after them,
// draws them all again.
constexpr int Problem1Steps = 8;

// The labels of problem 1 by the step that adds them: the primed form and
// the form without primes of FigureWithoutPrimes, at one design place, with the place of
// the subscript "1" (none where sx is 0) and of the unprimed one.
struct PointName {
    int step;
    double h, x, y;
    const char *primed, *plain;
    double sx, sy, plainSx;
};
const PointName Names1[] = {
    {0, 19, 20, 481, "k", "k", 0, 0, 0},
    {0, 19, 20, 231, "h", "h", 0, 0, 0},
    {0, 19, 70, 408, "A'", "A", 0, 0, 0},
    {0, 19, 88, 464, "A'", "A", 98, 474, 98},
    {0, 19, 37, 176, "B'", "B", 0, 0, 0},
    {0, 19, 35, 415, "B'", "B", 45, 425, 45},
    {0, 19, 300, 434, "C' = C'", "C = C", 350, 444, 342},
    {0, 19, 407, 339, "E'", "E", 0, 0, 0},
    {0, 19, 405, 405, "E'", "E", 415, 415, 415},
    {1, 20, 178, 227, "L'", "L", 0, 0, 0},
    {1, 20, 100, 360, "a'", "a", 0, 0, 0},
    {1, 20, 130, 370, "a'", "a", 140, 380, 140},
    {2, 20, 165, 395, "f'", "f", 0, 0, 0},
    {2, 20, 165, 463, "f'", "f", 173, 473, 173},
    {3, 20, 90, 197, "b'", "b", 0, 0, 0},
    {3, 20, 70, 335, "b'", "b", 80, 345, 80},
    {4, 20, 317, 200, "c'", "c", 0, 0, 0},
    {5, 20, 250, 348, "d'", "d", 0, 0, 0},
    {5, 20, 250, 433, "d'", "d", 260, 443, 260},
    {6, 20, 350, 281, "e'", "e", 0, 0, 0},
    {6, 20, 350, 403, "e'", "e", 360, 413, 360},
    {7, 19, 435, 404, "N' = N'", "N = N", 480, 414, 476},
};

// The names a step adds (FigureWithoutPrimes: all of them, without primes,
// in 19).
void PointNamesOfStep(int step) {
    const bool plain = step == Problem1Steps;
    for (const PointName& n : Names1) {
        if (!plain && n.step != step) continue;
        d.Labels(plain ? 19 : n.h, Times, Italic, {FreeLabel{{n.x, n.y}, 0, 0, plain ? n.plain : n.primed}});
        if (n.sx != 0) d.Labels(13, Times, Regular, {FreeLabel{{plain ? n.plainSx : n.sx, n.sy}, 0, 0, "1"}});
    }
}

// The lines of the steps of problem 1, each once: FigureWithoutPrimes
// draws them all again.
void Lines1(int step) {
    using namespace GivenPoints;
    switch (step) {
    case 0:
        BaseLineAndHorizon(d);
        Select(EmeraldPen);
        d.Line(AImage1, AImage);
        d.Line(EImage1, EImage);
        d.Line(BImage1, LinkStubLow);
        d.Line(BImage, LinkStubHigh);
        break;
    case 1:
        Select(ThickPen(DarkBlue));
        d.Line(AImage, LImage);
        d.Line(AImage1, LImage);
        break;
    case 2:
        Select(ThickPen(DarkBlue));
        d.Line(AImage, FImageEnd);
        d.Line(AImage1, FImage1End);
        break;
    case 3:
        Select(ThickPen(DarkBlue));
        d.Line(BImage, LImage);
        d.Line(BImage1, LImage);
        break;
    case 4: d.Line(ThickPen(DarkBlue), CImage, CImageTop); break;
    case 5:
        Select(ThinPen(Black));
        d.Arc(d.Stored(CImage), 25, 1, 0, SecondToSecond);
        Select(ThickPen(DarkBlue));
        d.Line(CImage, DImageEnd);
        d.Line(CImage, DImage1End);
        break;
    case 6:
        Select(ThickPen(DarkBlue));
        d.Line(EImage, EImageEnd);
        d.Line(EImage1, EImage1End);
        break;
    case 7:
        Select(ThickPen(DarkBlue));
        d.Line(EImage, NImage);
        d.Line(EImage1, NImage);
        break;
    default: break;
    }
}

void AlphaLabel() { d.Labels(19, Symbol, Regular, {FreeLabel{{273, 405}, 0, 0, "a"}}); }

void GivenPointsOfProblem1() {
    using namespace GivenPoints;
    SetCaption("    15.5  Примеры построения прямых");
    ComputeProblem1();
    Lines1(0);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {AImage1, AImage, BImage1, BImage, CImage, EImage1, EImage});
    SelectTextColour(BlackText);
    PointNamesOfStep(0);
    Text15_5Page1();
}

void HorizontalLine() {
    using namespace GivenPoints;
    Lines1(1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AImage1, AImage, LImage});
    PointNamesOfStep(1);
    Text15_5Page2();
}

void LineParallelToBase() {
    using namespace GivenPoints;
    Lines1(2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AImage1, AImage});
    PointNamesOfStep(2);
}

void ParallelToFirst() {
    using namespace GivenPoints;
    Lines1(3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {BImage1, BImage, LImage});
    PointNamesOfStep(3);
    Text15_5Page3();
}

void VerticalLine() {
    using namespace GivenPoints;
    Lines1(4);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {CImage});
    PointNamesOfStep(4);
    Text15_5Page4();
}

void ParallelToPictureAtAlpha() {
    using namespace GivenPoints;
    Lines1(5);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {CImage});
    PointNamesOfStep(5);
    AlphaLabel();
}

void ParallelToAlphaLine() {
    using namespace GivenPoints;
    Lines1(6);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {EImage1, EImage});
    PointNamesOfStep(6);
}

void ObjectPlaneTrace() {
    using namespace GivenPoints;
    Lines1(7);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {EImage1, EImage, NImage});
    PointNamesOfStep(7);
}

// The finished figure without primes.
void FigureWithoutPrimes() {
    using namespace GivenPoints;
    ClearScreen();
    for (int step = 0; step < Problem1Steps; ++step) Lines1(step);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {AImage1, AImage, LImage, BImage1, BImage, CImage, EImage1, EImage, NImage});
    SelectTextColour(BlackText);
    PointNamesOfStep(Problem1Steps);
    AlphaLabel();
    Text15_5Page1();
    Text15_5Page2();
    Text15_5Page3();
    Text15_5Page4();
    Text15_5Page5();
}

void GivenAscendingLine() {
    using namespace GivenLine;
    ComputeProblem2();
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
    d.Labels(20, Times, Italic,
             {FreeLabel{{20, 280}, 0, 0, "h"}, FreeLabel{{298, 220}, 0, 0, "a"}, FreeLabel{{282, 405}, 0, 0, "a"},
              FreeLabel{{68, 335}, 0, 0, "A"}, FreeLabel{{57, 414}, 0, 0, "A"}, FreeLabel{{400, 113}, 0, 0, "L"},
              FreeLabel{{394, 304}, 0, 0, "L"}});
    d.Labels(13, Times, Regular,
             {FreeLabel{{292, 415}, 0, 0, "1"}, FreeLabel{{68, 424}, 0, 0, "1"}, FreeLabel{{405, 314}, 0, 0, "1"}});
    Text15_5Page6();
}

void ParallelToAscendingLine() {
    using namespace GivenLine;
    Select(ThickPen(DarkBlue));
    d.Line(AImage, LImage);
    d.Line(AImage1, LImage1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AImage, AImage1, LImage1, LImage});
    d.Labels(20, Times, Italic, {FreeLabel{{180, 233}, 0, 0, "b"}, FreeLabel{{180, 340}, 0, 0, "b"}});
    d.Labels(13, Times, Regular, {FreeLabel{{190, 350}, 0, 0, "1"}});
    Text15_5Page7();
}

const StepRoutine Steps[] = {GivenPointsOfProblem1, HorizontalLine,           LineParallelToBase,     ParallelToFirst,
                             VerticalLine,          ParallelToPictureAtAlpha, ParallelToAlphaLine,    ObjectPlaneTrace,
                             FigureWithoutPrimes,   GivenAscendingLine,       ParallelToAscendingLine};

}  // namespace

void Illustration15_5() { RunStep(Steps); }
