// 14.48: the line b of the plane Sigma(h, f) that crosses the line a at a
// right angle.  K = a x Sigma is found with the plane through a that
// projects horizontally (points 1 and 2); the plane Gamma through K
// perpendicular to a (its horizontal h1 and frontal f1) meets Sigma in b,
// whose second point 5 is found with the frontally projecting plane
// through f.
#include "chapters/ch14/ch14_38.h"

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace right_crossing14_48 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace right_crossing14_48
using namespace right_crossing14_48;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x where the plane's h and f meet.
constexpr double GroundY = 200, HMeetsFX = 120;

// Slopes in design units, (y difference)/(x difference) of the lines drawn.
double FrontSlopeF;         // f''
double PlanSlopeH;          // h'
double FrontSlopeA;         // a'', to which f1'' is perpendicular
double PlanSlopeA;          // a', to which h1' is perpendicular
double FrontSlopeOneTwo;    // 1''2'', the plane through a that projects horizontally
double PlanSlopeThreeFour;  // 3'4', the line of Gamma in the plane through f

constexpr int StepCount = 14;

// The table in design units: X, Y the plan, X, Z the frontal view.

const Drawing H(DesignUnits, X, Y);
const Drawing F(DesignUnits, X, Z);

// clang-format off
const SetLine Page1[] = {
    {440, 440, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                               WithinBlanks(RunFont::Body, " В  плоскости  "),
                               WithinBlanks(RunFont::Symbol, "S (", -2, GivenBlue),
                               {RunFont::Italic, 1, "h", 0, GivenBlue},
                               WithinBlanks(RunFont::Symbol, " З ", -2, GivenBlue),
                               WithinBlanks(RunFont::Italic, " f", 0, GivenBlue),
                               {RunFont::Symbol, 1, ")", -2, GivenBlue}, WithinBlanks(RunFont::Body, "  провести")}},
    {450, 450, 30, BlackText, {{RunFont::Body, 0, "прямую  "}, WithinBlanks(RunFont::Italic, "b", 0, GivenBlue),
                               {RunFont::Body, 1, ",  пересекающую  прямую  "},
                               WithinBlanks(RunFont::Italic, "a", 0, GivenBlue)}},
    {450, 450, 50, BlackText, {{RunFont::Body, 0, "под  прямым  углом."}}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {482, 482, 80, BlackText, {{RunFont::Body, 0, "Прямая  "}, WithinBlanks(RunFont::Italic, "b"),
                               WithinBlanks(RunFont::Body, "  –  линия  пересечения")}},
    {450, 450, 100, BlackText, {{RunFont::Body, 0, "плоскости  "}, WithinBlanks(RunFont::Symbol, "G", -2),
                                {RunFont::Body, 1, ",  проходящей  через  точку"}}},
    {450, 450, 120, BlackText, {{RunFont::Italic, 0, "K = a"}, WithinBlanks(RunFont::Symbol, " З S", -2),
                                WithinBlanks(RunFont::Body, "  перпендикулярно  прямой")}},
    {450, 450, 140, BlackText, {{RunFont::Italic, 0, "a"}, {RunFont::Body, 1, ",  с  плоскостью  "},
                                WithinBlanks(RunFont::Symbol, "S.", -2)}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .rule = StatementRule(440, 75),
                                   .setLines = Page1};
MORLIN_PAGE("14.48", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page2};
MORLIN_PAGE("14.48", Page2Text);

// Stubs 20 long from both projections of point i toward the axis.
void EmeraldStubs(int i) {
    Select(EmeraldPen);
    Line(F.At(i), F.At(Pt{X[i], Z[i] + 20}));
    Line(H.At(i), H.At(Pt{X[i], Y[i] - 20}));
}

void GivenLinesAFH() {
    Select(ThickPen(DarkBlue));
    Line(F.At(HMeetsF), F.XOfYOf(HEnd, HMeetsF));
    F.Line(HMeetsF, FEnd);
    H.Line(HMeetsF, HEnd);
    Line(H.At(HMeetsF), H.XOfYOf(FEnd, HMeetsF));
    F.Line(LineAStart, LineAEnd);
    H.Line(LineAStart, LineAEnd);
    EmeraldStubs(HMeetsF);
    EmeraldStubs(LineAStart);
}

void GivenDotsA(bool whiteBrush) {
    if (whiteBrush) Select(ColorBrush(White));
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(HMeetsF), H.At(HMeetsF), F.At(LineAStart), H.At(LineAStart)}, 3);
}

void LabelsOfLinesAFH() {
    Labels(20, Times, Italic,
           {{F.X(LineAStart), F.Y(LineAStart), 50, 0, "a''"},
            {H.X(LineAStart), H.Y(LineAStart), 50, -55, "a'"},
            {F.X(FEnd), F.Y(FEnd), -15, 15, "f''"},
            {H.X(FEnd), H.Y(HMeetsF), -15, -25, "f'"},
            {H.X(HEnd), F.Y(HMeetsF), 9, -12, "h''"},
            {H.X(HEnd), H.Y(HEnd), -13, -40, "h'"}});
}

void Given() {
    SetCaption("    14.48  Перпендикулярная  заданной  прямой  прямая  плоскости");
    const double s = 2.15;  // design units per unit of the construction
    F.Set(HMeetsF, HMeetsFX, GroundY);
    Y[HMeetsF] = GroundY + 50 * s;
    F.Set(HEnd, X[HMeetsF] + 95 * s, Z[HMeetsF]);
    Y[HEnd] = Y[HMeetsF] + 115 * s;
    F.Set(FEnd, X[HMeetsF] + 105 * s, Z[HMeetsF] - 85 * s);
    Y[FEnd] = Y[HMeetsF];
    F.Set(LineAStart, HMeetsFX - 20 * s, GroundY - 50 * s);
    Y[LineAStart] = GroundY + 160 * s;
    F.Set(LineAEnd, X[LineAStart] + 100 * s, Z[LineAStart] + 45 * s);
    Y[LineAEnd] = Y[LineAStart] - 120 * s;
    GivenLinesAFH();
    GivenDotsA(true);
    SelectTextColour(BlackText);
    LabelsOfLinesAFH();
    Text14_48Page1();
}

void ProjectingPlaneThroughA() {
    FrontSlopeF = F.Slope(HMeetsF, FEnd);
    PlanSlopeH = H.Slope(HMeetsF, HEnd);
    FrontSlopeA = F.Slope(LineAEnd, LineAStart);
    PlanSlopeA = H.Slope(LineAEnd, LineAStart);
    H.Meet(One, HMeetsF, PlanSlopeH, LineAStart, PlanSlopeA);
    Z[One] = Z[HMeetsF];
    Y[Two] = Y[HMeetsF];
    X[Two] = X[LineAStart] + (Y[Two] - Y[LineAStart]) / PlanSlopeA;
    PointAtX(F, Two, HMeetsF, FrontSlopeF, X[Two]);
    Dots(ThinPen(Red), NoBrush, {H.At(One), H.At(Two)});
    Labels(16, Times, Regular, {{H.X(One), H.Y(One), -18, -5, "1'"}, {H.X(Two), H.Y(Two), 3, 4, "2'"}});
    Text14_48Page2();
}

void PointsOneTwoFront() {
    Line(EmeraldPen, F.At(One), H.At(One));
    Line(EmeraldPen, F.At(Two), H.At(Two));
    Dots(ThinPen(Red), NoBrush, {H.At(One), H.At(Two), F.At(One), F.At(Two)});
    Labels(16, Times, Regular, {{F.X(One), F.Y(One), -18, 3, "1''"}, {F.X(Two), F.Y(Two), 6, 0, "2''"}});
}

void CrossingKFront() {
    FrontSlopeOneTwo = F.Slope(Two, One);
    F.Meet(K, One, FrontSlopeOneTwo, LineAStart, FrontSlopeA);
    PointAtX(H, K, LineAStart, PlanSlopeA, X[K]);
    F.Line(ThickPen(Olive), One, Two);
    Dots(ThinPen(Red), NoBrush, {F.At(One), F.At(Two), F.At(K)});
    Labels(20, Times, Italic, {{F.X(K), F.Y(K), 7, -18, "K''"}});
}

void CrossingKPlan() {
    Line(EmeraldPen, F.At(K), H.At(K));
    Dots(ThinPen(Red), NoBrush, {F.At(K), H.At(K)});
    H.Labels(20, Times, Italic, {{K, -6, 7, "K'"}});
}

void CrossingK() {
    ClearScreen();
    GivenLinesAFH();
    GivenDotsA(true);
    Dots(ThinPen(Red), NoBrush, {F.At(K), H.At(K)});
    LabelsOfLinesAFH();
    Labels(20, Times, Italic, {{F.X(K), F.Y(K), 7, -20, "K''"}, {H.X(K), H.Y(K), -6, 7, "K'"}});
    Text14_48Page1();
    Text14_48Page2();
}

void PlaneThroughK() {
    const Crossings h1StartAndEnd = PointsAlong({X[K], Y[K]}, -1 / PlanSlopeA, 110);
    H.Set(H1Start, h1StartAndEnd.a);
    H.Set(H1End, h1StartAndEnd.b);
    const Crossings f1StartAndEnd = PointsAlong({X[K], Z[K]}, -1 / FrontSlopeA, 110);
    F.Set(F1Start, f1StartAndEnd.a);
    F.Set(F1End, f1StartAndEnd.b);
    RightAngleSign(CornersOnRoots(H.At(K), -1 / PlanSlopeA, PlanSlopeA, 13, {SmallerX, LargerX, LargerX}), H.Length(2));
    RightAngleSign(CornersOnRoots(F.At(K), -1 / FrontSlopeA, FrontSlopeA, 13, {SmallerX, LargerX, LargerX}),
                   H.Length(2));
    Select(ThickPen(Purple));
    H.Line(H1Start, H1End);
    Line(F.XOfYOf(H1Start, K), F.At(Pt{X[H1End] + 10, Z[K]}));
    Select(ThickPen(Olive));
    F.Line(F1Start, F1End);
    Line(H.At(Pt{X[F1Start] - 30, Y[K]}), H.At(Pt{X[F1End] + 30, Y[K]}));
    Select(ColorBrush(White));
    Dots(ThinPen(Red), NoBrush, {F.At(K), H.At(K)});
    F.Labels(20, Times, Italic, {{F1End, -8, -27, "f''"}});
    H.Labels(20, Times, Italic, {{Pt{X[F1End], Y[K]}, 38, -12, "f'"}});
    F.Labels(20, Times, Italic, {{Pt{X[H1End], Z[K]}, 19, -12, "h''"}});
    H.Labels(20, Times, Italic, {{H1End, -13, 4, "h'"}});
    F.Labels(15, Times, Regular, {{F1End, 0, -17, "1"}});
    H.Labels(15, Times, Regular, {{Pt{X[F1End], Y[K]}, 46, -2, "1"}});
    F.Labels(15, Times, Regular, {{Pt{X[H1End], Z[K]}, 28, -2, "1"}});
    H.Labels(15, Times, Regular, {{H1End, -3, 14, "1"}});
}

void PointsThreeFourFront() {
    F.Set(Three, IntersectLines({X[HMeetsF], Z[HMeetsF]}, FrontSlopeF, {X[K], Z[K]}, -1 / FrontSlopeA));
    Z[Four] = Z[K];
    X[Four] = X[HMeetsF] + (Z[Four] - Z[HMeetsF]) / FrontSlopeF;
    Dots(ThinPen(Red), NoBrush, {F.At(Three), F.At(Four)});
    Labels(16, Times, Regular, {{F.X(Three), F.Y(Three), -14, -15, "3''"}, {F.X(Four), F.Y(Four), -8, -18, "4''"}});
}

void PointsThreeFourPlan() {
    Y[Three] = Y[K];
    Y[Four] = Y[K] - (X[Four] - X[K]) / PlanSlopeA;
    Line(EmeraldPen, F.At(Three), H.At(Three));
    Line(EmeraldPen, F.At(Four), H.At(Four));
    Dots(ThinPen(Red), NoBrush, {F.At(Three), F.At(Four), H.At(Three), H.At(Four)});
    Labels(16, Times, Regular, {{H.X(Three), H.Y(Three), 7, -18, "3'"}, {H.X(Four), H.Y(Four), 7, -15, "4'"}});
}

void PointFivePlan() {
    PlanSlopeThreeFour = H.Slope(Three, Four);
    Y[Five] = Y[HMeetsF];
    X[Five] = X[Three] + (Y[HMeetsF] - Y[Three]) / PlanSlopeThreeFour;
    PointAtX(F, Five, HMeetsF, FrontSlopeF, X[Five]);
    H.Line(ThickPen(DarkGreen), Three, Five);
    Path(ThinPen(Black),
         {H.At(Five), H.At(Pt{X[Five] - 20, Y[HMeetsF] + 30}), H.At(Pt{X[Five] - 40, Y[HMeetsF] + 30})});
    Dots(ThinPen(Red), NoBrush, {H.At(Three), H.At(Four), H.At(Five)});
    H.Labels(16, Times, Regular, {{Pt{X[Five], Y[HMeetsF]}, -33, 13, "5'"}});
}

void LineBPlan() {
    for (auto* v : {&X, &Y, &Z}) (*v)[BEnd] = 2.5 * (*v)[K] - 1.5 * (*v)[Five];
    H.Line(ThickPen(Red), BEnd, Five);
    Dots(ThinPen(Red), NoBrush, {H.At(K), H.At(Five)});
    H.Labels(20, Times, Italic, {{BEnd, 8, -12, "b'"}});
}

void PointFiveFront() {
    Line(EmeraldPen, F.At(Five), H.At(Five));
    Dots(ThinPen(Red), NoBrush, {H.At(Five), F.At(Five)});
    Labels(16, Times, Regular, {{F.X(Five), F.Y(Five), -18, -13, "5''"}});
}

void LineBFront() {
    F.Line(ThickPen(Red), BEnd, Five);
    Dots(ThinPen(Red), NoBrush, {H.At(Five), F.At(Five), F.At(K)});
    Labels(20, Times, Italic, {{F.X(BEnd), F.Y(BEnd), 8, -12, "b''"}});
}

void Result() {
    ClearScreen();
    GivenLinesAFH();
    EmeraldStubs(Five);
    EmeraldStubs(K);
    GivenDotsA(false);
    Select(ThickPen(Red));
    F.Line(BEnd, Five);
    H.Line(BEnd, Five);
    Dots(ThinPen(Red), NoBrush, {H.At(Five), F.At(Five), F.At(K), H.At(K)});
    LabelsOfLinesAFH();
    Labels(20, Times, Italic,
           {{F.X(K), F.Y(K), -2, -23, "K''"},
            {H.X(K), H.Y(K), -6, 7, "K'"},
            {F.X(BEnd), F.Y(BEnd), 8, -12, "b''"},
            {H.X(BEnd), H.Y(BEnd), 8, -12, "b'"}});
    Text14_48Page1();
    Text14_48Page2();
}

const StepRoutine Steps[] = {Given,
                             ProjectingPlaneThroughA,
                             PointsOneTwoFront,
                             CrossingKFront,
                             CrossingKPlan,
                             CrossingK,
                             PlaneThroughK,
                             PointsThreeFourFront,
                             PointsThreeFourPlan,
                             PointFivePlan,
                             LineBPlan,
                             PointFiveFront,
                             LineBFront,
                             Result};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_48Page1() { PrintPage(Page1Text); }
void Text14_48Page2() { PrintPage(Page2Text); }

void Illustration14_48() { RunStep(Steps); }
