// Illustration 14.32: the horizontal projection of the frontal f that is
// equidistant from the lines a and b.  On the plane П4 ⊥ f the frontal
// projects to a point, which lies on a bisector of the angle between the
// new projections of a and b, where it meets the line of f''; its distance
// from the new axis places f'.  Points in design units, scaled when drawn;
// the new view shares X, Y.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace equidistant_frontal14_32 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace equidistant_frontal14_32
using namespace equidistant_frontal14_32;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 340, LeftX = 160;

double DepthAEnd;    // the depth of a's end below X (1' lies on X)
double DepthTwo;     // the depth of 2
double DepthBEnd;    // the depth of b's end
double DistanceF;    // f̄' from X1: the depth of f
double FrontSlopeF;  // f''
double NewSlopeA;    // a on П4
double NewSlopeB;    // b on П4
double NewSlopeK1;   // the bisector k1 on П4

// The axis X runs at the plan y of 1 (1' lies on it).

const Drawing h(DesignUnits, X, Y);  // X, Y: the horizontal view and П4
const Drawing f(DesignUnits, X, Z);  // X, Z: the frontal view


// clang-format off
const SetLine Page1Runs[] = {
    {420, 420, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                               WithinBlanks(RunFont::Body, " Фронталь  равноудалена  от  прямых", 0, BlackText)}},
    {430, 430, 30, GivenBlue, {{RunFont::Italic, 0, "a"}, WithinBlanks(RunFont::Body, " и", 0, BlackText),
                               WithinBlanks(RunFont::Italic, " b"),
                               {RunFont::Body, 1, ".  Найти  горизонтальную  проекцию", 0, BlackText}}},
    {430, 430, 50, BlackText, {{RunFont::Body, 0, "фронтали."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(420, 77),
                               .flowFonts = Ch14Runs,
                               .setLines = Page1Runs};
MORLIN_PAGE("14.32", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {450, 450, 85, BlackText, {{RunFont::Body, 0, "На  плоскости  проекций"}, WithinBlanks(RunFont::Symbol, " P", -2),
                               {RunFont::Index2, 1, "4", 10}, WithinBlanks(RunFont::Symbol, " ^", -2),
                               WithinBlanks(RunFont::Italic, " f"), WithinBlanks(RunFont::Body, " проек-")}},
    {430, 430, 105, BlackText, {{RunFont::Body, 0, "ция фронтали будет лежать  на биссектрисе"}}},
    {430, 430, 125, BlackText, {{RunFont::Body, 0, "угла между проекциями заданных прямых."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page2Runs};
MORLIN_PAGE("14.32", Page2);

// Every name under a bar is a run of its own, the bar after it.
// clang-format off
const SetLine Page3Runs[] = {
    {450, 450, 155, BlackText, {{RunFont::Body, 0, "1)  X"}, {RunFont::Index2, 1, "1", 10},
                                WithinBlanks(RunFont::Symbol, " ^", -2), WithinBlanks(RunFont::Italic, " f''  =>"),
                                WithinBlanks(RunFont::Italic, " a'"), BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","},
                                WithinBlanks(RunFont::Italic, " b'"), BarOverRuns(1, 0, 0),
                                WithinBlanks(RunFont::Italic, " =>"), WithinBlanks(RunFont::Italic, " K'"),
                                BarOverRuns(1, 0, 0)}},
    {660, 660, 180, BlackText, {{RunFont::Italic, 0, "=>"}, WithinBlanks(RunFont::Italic, " k'"), BarOverRuns(1, 0, 0),
                                {RunFont::Index2, 1, "1", 10}, {RunFont::Italic, 1, ","},
                                WithinBlanks(RunFont::Italic, " k'"), BarOverRuns(1, 0, 0),
                                {RunFont::Index2, 1, "2", 10}}},
    {450, 450, 210, BlackText, {{RunFont::Body, 0, "2)"}, WithinBlanks(RunFont::Italic, " f'"), BarOverRuns(1, 0, 0),
                                WithinBlanks(RunFont::Italic, " =>"), WithinBlanks(RunFont::Body, " 1'"),
                                BarOverRuns(1, 0, 0), {RunFont::Index2, 1, "1", 10},
                                WithinBlanks(RunFont::Body, " =>  1'"), WithinBlanks(RunFont::Italic, " =>  f'")}},
    {480, 480, 240, BlackText, {{RunFont::Body, 0, "В общем случае решений  –  два,  так"}}},
    {450, 450, 260, BlackText, {{RunFont::Body, 0, " как  биссектрисы  две."}}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page3Runs};
MORLIN_PAGE("14.32", Page3);

// A label of П4 under its bar, both at offsets from the device point p.
void BarredLabelAt(Pt p, const PointLabel& label, double b0, double b1, FontStyle style, double height) {
    LabelBar(p, b0, b1, label.dy);
    Labels(height, Times, style, {LabelNear(p, label.dx, label.dy, label.text)});
}

// The new projection of the point i: the foot on X1 of the link line from
// its frontal projection into the entry foot, the projection (its depth
// below X laid off from X1) into the entry into.
void NewProjection(int i, int foot, int into) {
    h.Set(foot, IntersectLines({X[X1Start], Y[X1Start]}, -1 / FrontSlopeF, {X[i], Z[i]}, FrontSlopeF));
    const double d = Y[i] - Y[One];
    h.Set(into, PointAlong({X[foot], Y[foot]}, FrontSlopeF, d, SmallerX));
}

void Given() {
    SetCaption("    14.32  Достроить  недостающую  проекцию  фронтали");
    const double s = 2.4;  // design units per unit of the construction
    X[One] = LeftX;
    Z[One] = GroundY - 30 * s;
    Y[One] = GroundY + 40 * s;
    X[AEnd] = X[One] + 45 * s;
    Z[AEnd] = Z[One] - 45 * s;
    Y[AEnd] = Y[One] + 10 * s;
    X[Two] = X[One] + 30 * s;
    Z[Two] = Z[One] - 15 * s;
    Y[Two] = Y[One] + 40 * s;
    X[BEnd] = X[Two] + 60 * s;
    Z[BEnd] = Z[Two] - 15 * s;
    Y[BEnd] = Y[Two] - 35 * s;
    X[FStart] = X[AEnd] - 5 * s;
    Z[FStart] = GroundY;
    FrontSlopeF = f.Slope(One, FStart);
    X[FEnd] = X[One] - 10 * s;
    PointAtX(f, FEnd, FStart, FrontSlopeF, X[FEnd]);
    Select(GivenPen);
    f.Line(One, AEnd);
    h.Line(One, AEnd);
    f.Line(Two, BEnd);
    h.Line(Two, BEnd);
    f.Line(FStart, FEnd);
    Select(ThinLink);
    Line(f.At(One), h.At(One));
    Line(f.At(Two), h.At(Two));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(One), h.At(One), f.At(Two), h.At(Two)});
    SelectTextColour(BlackText);
    f.Labels(20, Times, Italic, {{AEnd, -45, 10, "a''"}, {BEnd, -50, -12, "b''"}, {FStart, -60, -25, "f''"}});
    h.Labels(20, Times, Italic, {{AEnd, -65, -8, "a'"}, {BEnd, -50, 2, "b'"}});
    f.Labels(17, Times, Regular, {{One, -20, -2, "1''"}, {Two, -20, -2, "2''"}});
    h.Labels(17, Times, Regular, {{One, -19, 2, "1'"}, {Two, -19, -4, "2'"}});
    Text14_32Page1();
}

void GivenAxis() {
    Line(ThinPen(Black), h.At(Pt{X[FEnd] - 30, Y[One]}), h.At(Pt{X[BEnd] + 20, Y[One]}));
    Select(ThinPen(DarkBlue));
    h.Dots({One});
    h.Labels(20, Times, Regular, {{Pt{X[FEnd] - 25, Y[One] + 3}, 0, 0, "X"}});
    Text14_32Page2();
}

void NewAxisX1() {
    X[FOnX1] = X[FEnd] - 15;
    Y[FOnX1] = Z[FStart] + (X[FOnX1] - X[FStart]) * FrontSlopeF;  // Q
    h.Set(X1Start, PointAlong({X[FOnX1], Y[FOnX1]}, -1 / FrontSlopeF, 90, SmallerX));
    h.Set(X1End, PointAlong({X[FOnX1], Y[FOnX1]}, -1 / FrontSlopeF, 220, LargerX));
    h.Line(ThinPen(Black), X1Start, X1End);
    TurnedLabel(20, Times, Regular, 600, h.At(X1Start), -25, -15, "X");
    TurnedLabel(15, Times, Regular, 600, h.At(X1Start), -8, -22, "1");
    Text14_32Page3();
}

void ImageOfA() {
    NewProjection(AEnd, OneOnX1, OneNew);
    DepthAEnd = Y[AEnd] - Y[One];
    Select(ThinLink);
    Path({h.XOfYOf(AEnd, One), f.At(AEnd), h.At(OneOnX1)});
    Line(f.At(FEnd), h.At(FOnX1));
    Select(ThickLinkPen);
    h.Line(OneOnX1, OneNew);
    Line(h.At(AEnd), h.XOfYOf(AEnd, One));
    h.Line(GivenPen, FOnX1, OneNew);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(FOnX1)});
    BarredLabelAt(h.At(FOnX1), {-3, -45, "a'"}, -3, 14, Italic, 20);
    BarredLabelAt(h.At(FOnX1), {-20, 0, "1'"}, -21, -8, Regular, 17);
}

void ImagesOfB() {
    NewProjection(Two, TwoOnX1, TwoNew);
    NewProjection(BEnd, BEndOnX1, BEndNew);
    DepthTwo = Y[Two] - Y[One];
    DepthBEnd = Y[BEnd] - Y[One];
    Select(ThinLink);
    Path({h.XOfYOf(Two, One), f.At(Two), h.At(TwoOnX1)});
    Path({h.XOfYOf(BEnd, One), f.At(BEnd), h.At(BEndOnX1)});
    Select(ThickLinkPen);
    h.Line(TwoOnX1, TwoNew);
    Line(h.At(Two), h.XOfYOf(Two, One));
    h.Line(BEndOnX1, BEndNew);
    Line(h.At(BEnd), h.XOfYOf(BEnd, One));
    h.Line(GivenPen, TwoNew, BEndNew);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(Two), h.At(Two), h.At(TwoNew)});
    BarredLabelAt(h.At(TwoNew), {20, -30, "b'"}, 20, 37, Italic, 20);
    Line(ThinPen(Black), h.At(Pt{X[TwoNew] - 20, Y[TwoNew] - 4}), h.At(Pt{X[TwoNew] - 7, Y[TwoNew] - 4}));
    h.Labels(17, Times, Regular, {{TwoNew, -19, -4, "2'"}});
}

void CrossingK() {
    NewSlopeA = h.Slope(FOnX1, OneNew);
    NewSlopeB = h.Slope(TwoNew, BEndNew);
    h.Meet(K, FOnX1, NewSlopeA, TwoNew, NewSlopeB);  // K4
    h.Line(GivenPen, OneNew, K);
    Select(ThinPen(Red));
    h.Dots({K});
    BarredLabelAt(h.At(K), {-5, -28, "K'"}, -5, 13, Italic, 20);
}

void Bisectors() {
    h.Set(ArcOnA, PointAlong({X[K], Y[K]}, NewSlopeA, 30, SmallerX));          // U
    h.Set(ArcOnB, PointAlong({X[K], Y[K]}, NewSlopeB, 30, SmallerX));          // V
    h.Meet(OnBisector, ArcOnA, -1 / NewSlopeA, ArcOnB, -1 / NewSlopeB);        // W, on the bisector
    h.Set(K1End, 7 * X[OnBisector] - 6 * X[K], 7 * Y[OnBisector] - 6 * Y[K]);  // E
    h.Set(K1Start, 2 * X[K] - X[OnBisector], 2 * Y[K] - Y[OnBisector]);
    NewSlopeK1 = (Y[K1End] - Y[K1Start]) / (X[K1End] - X[K1Start]);
    h.Set(K2End, PointAlong({X[K], Y[K]}, -1 / NewSlopeK1, 100, SmallerX));  // G
    h.Set(K2Start, PointAlong({X[K], Y[K]}, -1 / NewSlopeK1, 40, LargerX));
    Select(ThinPen(Black));
    DrawArc(CurveBox::AboutDesign({X[K], Y[K]}, 30, 30), h.XOfYOf(ArcOnB, ArcOnB), h.XOfYOf(ArcOnA, ArcOnA));
    Line(h.At(Pt{X[K1End] + 5, Y[K1End] + 2}), h.At(Pt{X[K1End] + 22, Y[K1End] + 2}));
    Line(h.At(Pt{X[K2End] + 25, Y[K2End] + 4}), h.At(Pt{X[K2End] + 41, Y[K2End] + 4}));
    h.Line(ThickPen(Red), K1Start, K1End);
    h.Line(K2End, K2Start);
    Select(ThinPen(Red));
    h.Dots({K});
    h.Labels(20, Times, Italic, {{K1End, 5, 3, "k'"}, {K2End, 25, 5, "k'"}});
    h.Labels(14, Times, Regular, {{K1End, 15, 13, "1"}, {K2End, 35, 15, "2"}});
}

void FrontalOnPi4() {
    h.Meet(FNew, FOnX1, FrontSlopeF, K1End, NewSlopeK1);  // f on П4
    Line(ThinLink, f.At(FEnd), h.At(FOnX1));
    h.Line(ThickLinkPen, FOnX1, FNew);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {h.At(FNew)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(FOnX1)});
    BarredLabelAt(h.At(FNew), {-20, -12, "f'"}, -20, -3, Italic, 20);
}

void DepthOfF() {
    DistanceF = std::hypot(X[FNew] - X[FOnX1], Y[FNew] - Y[FOnX1]);
    Y[FEnd] = Y[One] + DistanceF;  // 1₁'
    const Pt p = h.XOfYOf(One, FEnd);
    Line(ThickLinkPen, h.At(One), p);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {p, h.At(One)});
    Line(ThinPen(Black), h.At(Pt{X[FNew] - 53, Y[FNew] - 11}), h.At(Pt{X[FNew] - 38, Y[FNew] - 11}));
    Labels(17, Times, Regular, {{p.x, p.y, -5, 5, "1'"}});
    h.Labels(17, Times, Regular, {{FNew, -52, -11, "1'  ="}});
    Labels(14, Times, Regular, {{p.x, p.y, 2, 14, "1"}});
    h.Labels(14, Times, Regular, {{FNew, -45, -2, "1"}});
}

void PlanOfF() {
    Line(GivenPen, h.At(Pt{X[One] - 30, Y[FEnd]}), h.At(Pt{X[BEnd] - 20, Y[FEnd]}));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.XOfYOf(One, FEnd)});
    h.Labels(20, Times, Italic, {{Pt{X[One], Y[FEnd]}, 30, 4, "f'"}});
}

const StepRoutine Steps[] = {Given,     GivenAxis, NewAxisX1,    ImageOfA, ImagesOfB,
                             CrossingK, Bisectors, FrontalOnPi4, DepthOfF, PlanOfF};

}  // namespace

equidistant_frontal14_32::Findings equidistant_frontal14_32::Found() { return {FrontSlopeF}; }

void Text14_32Page1() { PrintPage(Page1); }
void Text14_32Page2() { PrintPage(Page2); }
void Text14_32Page3() { PrintPage(Page3); }

void Illustration14_32() { RunStep(Steps); }
