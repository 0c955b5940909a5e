// 14.48: the line b of the plane Sigma(h, f) that crosses the line a at a
// right angle.  K = a x Sigma is found with the plane through a that
// projects horizontally (points 1 and 2); the plane Gamma through K
// perpendicular to a (its horizontal h1 and frontal f1) meets Sigma in b,
// whose second point 5 is found with the frontally projecting plane
// through f.
#include "chapters/ch14/ch14_38.h"

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace right_crossing14_48 {
PointTable<PointCount> P;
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

const View H(DesignUnits, P, Projection::Plan);
const View F(DesignUnits, P, Projection::Front);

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
    F.Line(F.Stored(i), Pt{P[i].x, P[i].z + 20});
    H.Line(H.Stored(i), Pt{P[i].x, P[i].y - 20});
}

void GivenLinesAFH() {
    Select(ThickPen(DarkBlue));
    F.Line(F.Stored(HMeetsF), Pt{P[HEnd].x, P[HMeetsF].z});
    F.Line(HMeetsF, FEnd);
    H.Line(HMeetsF, HEnd);
    H.Line(H.Stored(HMeetsF), Pt{P[FEnd].x, P[HMeetsF].y});
    F.Line(LineAStart, LineAEnd);
    H.Line(LineAStart, LineAEnd);
    EmeraldStubs(HMeetsF);
    EmeraldStubs(LineAStart);
}

void GivenDotsA(bool whiteBrush) {
    if (whiteBrush) Select(ColorBrush(White));
    F.Dots(ThinPen(DarkBlue), NoBrush, {HMeetsF, LineAStart}, 3);
    H.Dots({HMeetsF, LineAStart}, 3);
}

void LabelsOfLinesAFH() {
    // f' and h'' lie along the ends of the other line, at its level.
    F.Labels(20, Times, Italic,
             {{F.Stored(LineAStart), 50, 0, "a''"},
              {H.Stored(LineAStart), 50, -55, "a'"},
              {F.Stored(FEnd), -15, 15, "f''"},
              {Pt{P[FEnd].x, P[HMeetsF].y}, -15, -25, "f'"},
              {Pt{P[HEnd].x, P[HMeetsF].z}, 9, -12, "h''"},
              {H.Stored(HEnd), -13, -40, "h'"}});
}

void Given() {
    SetCaption("    14.48  Перпендикулярная  заданной  прямой  прямая  плоскости");
    const double s = 2.15;  // design units per unit of the construction
    F.Set(HMeetsF, HMeetsFX, GroundY);
    P[HMeetsF].y = GroundY + 50 * s;
    F.Set(HEnd, P[HMeetsF].x + 95 * s, P[HMeetsF].z);
    P[HEnd].y = P[HMeetsF].y + 115 * s;
    F.Set(FEnd, P[HMeetsF].x + 105 * s, P[HMeetsF].z - 85 * s);
    P[FEnd].y = P[HMeetsF].y;
    F.Set(LineAStart, HMeetsFX - 20 * s, GroundY - 50 * s);
    P[LineAStart].y = GroundY + 160 * s;
    F.Set(LineAEnd, P[LineAStart].x + 100 * s, P[LineAStart].z + 45 * s);
    P[LineAEnd].y = P[LineAStart].y - 120 * s;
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
    P[One].z = P[HMeetsF].z;
    P[Two].y = P[HMeetsF].y;
    P[Two].x = P[LineAStart].x + (P[Two].y - P[LineAStart].y) / PlanSlopeA;
    PointAtX(F, Two, HMeetsF, FrontSlopeF, P[Two].x);
    H.Dots(ThinPen(Red), NoBrush, {One, Two});
    H.Labels(16, Times, Regular, {{One, -18, -5, "1'"}, {Two, 3, 4, "2'"}});
    Text14_48Page2();
}

void PointsOneTwoFront() {
    TwoViewLink(EmeraldPen, F, H, One);
    TwoViewLink(EmeraldPen, F, H, Two);
    H.Dots(ThinPen(Red), NoBrush, {One, Two});
    F.Dots({One, Two});
    F.Labels(16, Times, Regular, {{One, -18, 3, "1''"}, {Two, 6, 0, "2''"}});
}

void CrossingKFront() {
    FrontSlopeOneTwo = F.Slope(Two, One);
    F.Meet(K, One, FrontSlopeOneTwo, LineAStart, FrontSlopeA);
    PointAtX(H, K, LineAStart, PlanSlopeA, P[K].x);
    F.Line(ThickPen(Olive), One, Two);
    F.Dots(ThinPen(Red), NoBrush, {One, Two, K});
    F.Labels(20, Times, Italic, {{K, 7, -18, "K''"}});
}

void CrossingKPlan() {
    TwoViewLink(EmeraldPen, F, H, K);
    F.Dots(ThinPen(Red), NoBrush, {K});
    H.Dots({K});
    H.Labels(20, Times, Italic, {{K, -6, 7, "K'"}});
}

void CrossingK() {
    ClearScreen();
    GivenLinesAFH();
    GivenDotsA(true);
    F.Dots(ThinPen(Red), NoBrush, {K});
    H.Dots({K});
    LabelsOfLinesAFH();
    F.Labels(20, Times, Italic, {{K, 7, -20, "K''"}});
    H.Labels(20, Times, Italic, {{K, -6, 7, "K'"}});
    Text14_48Page1();
    Text14_48Page2();
}

void PlaneThroughK() {
    const Crossings h1StartAndEnd = PointsAlong({P[K].x, P[K].y}, -1 / PlanSlopeA, 110);
    H.Set(H1Start, h1StartAndEnd.a);
    H.Set(H1End, h1StartAndEnd.b);
    const Crossings f1StartAndEnd = PointsAlong({P[K].x, P[K].z}, -1 / FrontSlopeA, 110);
    F.Set(F1Start, f1StartAndEnd.a);
    F.Set(F1End, f1StartAndEnd.b);
    H.RightAngleSign(SignOnRoots{H.Stored(K), -1 / PlanSlopeA, PlanSlopeA, 13, {SmallerX, LargerX, LargerX}}, 2);
    F.RightAngleSign(SignOnRoots{F.Stored(K), -1 / FrontSlopeA, FrontSlopeA, 13, {SmallerX, LargerX, LargerX}}, 2);
    Select(ThickPen(Purple));
    H.Line(H1Start, H1End);
    F.Line(Pt{P[H1Start].x, P[K].z}, Pt{P[H1End].x + 10, P[K].z});
    Select(ThickPen(Olive));
    F.Line(F1Start, F1End);
    H.Line(Pt{P[F1Start].x - 30, P[K].y}, Pt{P[F1End].x + 30, P[K].y});
    Select(ColorBrush(White));
    F.Dots(ThinPen(Red), NoBrush, {K});
    H.Dots({K});
    F.Labels(20, Times, Italic, {{F1End, -8, -27, "f''"}});
    H.Labels(20, Times, Italic, {{Pt{P[F1End].x, P[K].y}, 38, -12, "f'"}});
    F.Labels(20, Times, Italic, {{Pt{P[H1End].x, P[K].z}, 19, -12, "h''"}});
    H.Labels(20, Times, Italic, {{H1End, -13, 4, "h'"}});
    F.Labels(15, Times, Regular, {{F1End, 0, -17, "1"}});
    H.Labels(15, Times, Regular, {{Pt{P[F1End].x, P[K].y}, 46, -2, "1"}});
    F.Labels(15, Times, Regular, {{Pt{P[H1End].x, P[K].z}, 28, -2, "1"}});
    H.Labels(15, Times, Regular, {{H1End, -3, 14, "1"}});
}

void PointsThreeFourFront() {
    F.Set(Three, IntersectLines({P[HMeetsF].x, P[HMeetsF].z}, FrontSlopeF, {P[K].x, P[K].z}, -1 / FrontSlopeA));
    P[Four].z = P[K].z;
    P[Four].x = P[HMeetsF].x + (P[Four].z - P[HMeetsF].z) / FrontSlopeF;
    F.Dots(ThinPen(Red), NoBrush, {Three, Four});
    F.Labels(16, Times, Regular, {{Three, -14, -15, "3''"}, {Four, -8, -18, "4''"}});
}

void PointsThreeFourPlan() {
    P[Three].y = P[K].y;
    P[Four].y = P[K].y - (P[Four].x - P[K].x) / PlanSlopeA;
    TwoViewLink(EmeraldPen, F, H, Three);
    TwoViewLink(EmeraldPen, F, H, Four);
    F.Dots(ThinPen(Red), NoBrush, {Three, Four});
    H.Dots({Three, Four});
    H.Labels(16, Times, Regular, {{Three, 7, -18, "3'"}, {Four, 7, -15, "4'"}});
}

void PointFivePlan() {
    PlanSlopeThreeFour = H.Slope(Three, Four);
    P[Five].y = P[HMeetsF].y;
    P[Five].x = P[Three].x + (P[HMeetsF].y - P[Three].y) / PlanSlopeThreeFour;
    PointAtX(F, Five, HMeetsF, FrontSlopeF, P[Five].x);
    H.Line(ThickPen(DarkGreen), Three, Five);
    H.Path(ThinPen(Black),
           {H.Stored(Five), Pt{P[Five].x - 20, P[HMeetsF].y + 30}, Pt{P[Five].x - 40, P[HMeetsF].y + 30}});
    H.Dots(ThinPen(Red), NoBrush, {Three, Four, Five});
    H.Labels(16, Times, Regular, {{Pt{P[Five].x, P[HMeetsF].y}, -33, 13, "5'"}});
}

void LineBPlan() {
    P[BEnd] = 2.5 * Pt3(P[K]) - 1.5 * Pt3(P[Five]);
    H.Line(ThickPen(Red), BEnd, Five);
    H.Dots(ThinPen(Red), NoBrush, {K, Five});
    H.Labels(20, Times, Italic, {{BEnd, 8, -12, "b'"}});
}

void PointFiveFront() {
    TwoViewLink(EmeraldPen, F, H, Five);
    H.Dots(ThinPen(Red), NoBrush, {Five});
    F.Dots({Five});
    F.Labels(16, Times, Regular, {{Five, -18, -13, "5''"}});
}

void LineBFront() {
    F.Line(ThickPen(Red), BEnd, Five);
    H.Dots(ThinPen(Red), NoBrush, {Five});
    F.Dots({Five, K});
    F.Labels(20, Times, Italic, {{BEnd, 8, -12, "b''"}});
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
    H.Dots(ThinPen(Red), NoBrush, {Five, K});
    F.Dots({Five, K});
    LabelsOfLinesAFH();
    F.Labels(20, Times, Italic, {{K, -2, -23, "K''"}});
    H.Labels(20, Times, Italic, {{K, -6, 7, "K'"}});
    F.Labels(20, Times, Italic, {{BEnd, 8, -12, "b''"}});
    H.Labels(20, Times, Italic, {{BEnd, 8, -12, "b'"}});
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
