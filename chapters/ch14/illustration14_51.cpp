// 14.51: the line of intersection of the plane through a and the plane
// through b, both through the point A.  The level plane Gamma1 through A
// gives the horizontals A1 and A2 of the two planes; a second level plane
// Gamma2 gives their parallels h3 and h4, which meet in the second point B.
#include "chapters/ch14/ch14_38.h"

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace two_planes14_51 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace two_planes14_51
using namespace two_planes14_51;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 290, LeftX = 50;

const Drawing H(DesignUnits, X, Y);
const Drawing F(DesignUnits, X, Z);

// A slope is that of its line in the plan (Plan) or the frontal view (Front).
double FrontSlopeA;
double FrontSlopeB;
double PlanSlopeA;
double PlanSlopeB;
double PlanSlopeH1;
double PlanSlopeH2;

constexpr int StepCount = 10;


// clang-format off
const SetLine Page1[] = {
    {420, 420, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                               WithinBlanks(RunFont::Body, " Найти  линию  пересечения  плоско-")}},
    {430, 430, 30, BlackText, {{RunFont::Body, 0, "стей,  заданных  прямыми  "},
                               WithinBlanks(RunFont::Italic, "a", 0, GivenBlue), WithinBlanks(RunFont::Body, "  и  "),
                               WithinBlanks(RunFont::Italic, "b,", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, "  если")}},
    {430, 430, 50, BlackText, {{RunFont::Body, 0, "известно,  что  ей  принадлежит  точка  "},
                               WithinBlanks(RunFont::Italic, "A", 0, GivenBlue), {RunFont::Body, 1, "."}}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {461, 461, 80, BlackText, {{RunFont::Body, 0, "Вторую  точку  линии  пересечения"}}},
    {430, 430, 100, BlackText, {{RunFont::Body, 0, "находим  с  помощью  любой  пары  гори-"}}},
    {430, 430, 120, BlackText, {{RunFont::Body, 0, "зонталей  обеих  плоскостей  с  общей"}}},
    {430, 430, 140, BlackText, {{RunFont::Body, 0, "фронтальной  проекцией:  все  они  парал-"}}},
    {430, 430, 160, BlackText, {{RunFont::Body, 0, "лельны  горизонталям  через  точку  "},
                                WithinBlanks(RunFont::Italic, "A.")}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .rule = StatementRule(420, 77),
                                   .setLines = Page1};
MORLIN_PAGE("14.51", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page2};
MORLIN_PAGE("14.51", Page2Text);

// The trace of a level plane at frontal y, its name Gamma''k at (x, y).
void LevelTrace(double y, double from, double to, double nameX, const char* index) {
    Line(ThickPen(Teal), H.At(Pt{from, y}), H.At(Pt{to, y}));
    const Pt p = H.At(Pt{nameX, y});
    Labels(22, Symbol, Regular, {{p.x, p.y, 0, -27, "G"}});
    Labels(15, Times, Regular, {{p.x, p.y, 12, -17, index}});
    Labels(20, Times, Italic, {{p.x, p.y, 12, -27, "''"}});
}

// Entries into on a and b (frontal y of the level plane), both projections.
void OnLevel(int onA, int onB, double y) {
    Z[onA] = Z[onB] = y;
    X[onA] = X[LineAStart] + (y - Z[LineAStart]) / FrontSlopeA;
    PointAtX(H, onA, LineAStart, PlanSlopeA, X[onA]);
    X[onB] = X[LineBStart] + (y - Z[LineBStart]) / FrontSlopeB;
    PointAtX(H, onB, LineBStart, PlanSlopeB, X[onB]);
}

void Given() {
    SetCaption("    14.51  Пересечение  плоскостей");
    const double u = 2.25;  // design units per unit of the construction
    const double xs[] = {LeftX, LeftX + 50 * u, LeftX + 65 * u, LeftX + 100 * u, LeftX + 150 * u};
    // clang-format off
    const double ys[] = {GroundY + 100 * u, GroundY + 30 * u, GroundY + 45 * u, GroundY + 110 * u,
                         GroundY + 50 * u};
    // clang-format on
    // clang-format off
    const double zs[] = {GroundY - 50 * u, GroundY - 120 * u, GroundY - 95 * u, GroundY - 105 * u,
                         GroundY - 40 * u};
    // clang-format on
    for (int i = 0; i < 5; ++i) {
        X[LineAStart + i] = xs[i];
        Y[LineAStart + i] = ys[i];
        Z[LineAStart + i] = zs[i];
    }
    Select(ThickPen(DarkBlue));
    H.Line(LineAStart, LineAEnd);
    F.Line(LineAStart, LineAEnd);
    H.Line(LineBStart, LineBEnd);
    F.Line(LineBStart, LineBEnd);
    Select(EmeraldPen);
    for (int i : {LineAStart, LineBEnd}) {
        Line(H.At(i), H.At(Pt{X[i], Y[i] - 30}));
        Line(F.At(i), F.At(Pt{X[i], Z[i] + 30}));
    }
    Line(F.At(A), H.At(A));
    Dots(ThinPen(DarkBlue), NoBrush,
         {H.At(LineAStart), F.At(LineAStart), H.At(LineBEnd), F.At(LineBEnd), H.At(A), F.At(A)});
    SelectTextColour(BlackText);
    Labels(20, Times, Italic,
           {{F.X(LineAEnd), F.Y(LineAEnd), -32, 0, "a''"},
            {H.X(LineAStart), H.Y(LineAStart), 20, -25, "a'"},
            {F.X(LineBStart), F.Y(LineBStart), 7, -20, "b''"},
            {H.X(LineBEnd), H.Y(LineBEnd), -12, 20, "b'"},
            {F.X(A), F.Y(A), -3, -25, "A''"},
            {H.X(A), H.Y(A), -13, 5, "A'"}});
    Text14_51Page1();
}

void FirstLevelPlane() {
    LevelTrace(Z[A], X[LineAStart] - 10, X[LineBEnd] - 10, X[LineAStart] - 5, "1");
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(A)});
    Text14_51Page2();
}

void PointsOneTwoFront() {
    FrontSlopeA = F.Slope(LineAStart, LineAEnd);
    FrontSlopeB = F.Slope(LineBStart, LineBEnd);
    PlanSlopeA = H.Slope(LineAStart, LineAEnd);
    PlanSlopeB = H.Slope(LineBStart, LineBEnd);
    OnLevel(OneOnA, TwoOnB, Z[A]);
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(OneOnA), F.At(TwoOnB)});
    F.Labels(17, Times, Regular, {{OneOnA, -10, -18, "1''"}, {TwoOnB, 5, -18, "2''"}});
}

void PointsOneTwoPlan() {
    Select(EmeraldPen);
    Line(F.At(OneOnA), H.At(OneOnA));
    Line(F.At(TwoOnB), H.At(TwoOnB));
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(OneOnA), F.At(TwoOnB), H.At(OneOnA), H.At(TwoOnB)});
    H.Labels(17, Times, Regular, {{OneOnA, -16, -15, "1'"}, {TwoOnB, 8, -4, "2'"}});
}

void FirstHorizontals() {
    Lerp(H, H1End, OneOnA, A, 1.6);
    Lerp(H, H2End, TwoOnB, A, 1.1);
    Select(ThickPen(Teal));
    H.Line(OneOnA, H1End);
    H.Line(TwoOnB, H2End);
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(OneOnA), H.At(TwoOnB), H.At(A)});
    H.Labels(20, Times, Italic, {{H1End, -16, -24, "h'"}, {A, 40, 73, "h'"}});
    H.Labels(14, Times, Regular, {{H1End, -6, -14, "1"}, {A, 50, 83, "2"}});
}

void PointsThreeFourFront() {
    Z[Gamma2Level] = Z[A] + 50;
    OnLevel(ThreeOnA, FourOnB, Z[Gamma2Level]);
    LevelTrace(Z[Gamma2Level], X[LineAStart] - 15, X[LineBEnd] - 10, X[LineAStart] - 10, "2");
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(ThreeOnA), F.At(FourOnB)});
    F.Labels(17, Times, Regular, {{ThreeOnA, -11, -18, "3''"}, {FourOnB, 3, -18, "4''"}});
}

void PointsThreeFourPlan() {
    Select(EmeraldPen);
    Line(F.At(ThreeOnA), H.At(ThreeOnA));
    Line(F.At(FourOnB), H.At(FourOnB));
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(ThreeOnA), F.At(FourOnB), H.At(ThreeOnA), H.At(FourOnB)});
    H.Labels(17, Times, Regular, {{ThreeOnA, -16, -15, "3'"}, {FourOnB, 8, -4, "4'"}});
}

void SecondHorizontals() {
    PlanSlopeH1 = H.Slope(OneOnA, A);
    PlanSlopeH2 = H.Slope(TwoOnB, A);
    H.Meet(B, ThreeOnA, PlanSlopeH1, FourOnB, PlanSlopeH2);
    Z[B] = Z[Gamma2Level];
    Lerp(H, H3End, ThreeOnA, B, 1.1);
    Lerp(H, H4End, FourOnB, B, 1.1);
    Select(ThickPen(Teal));
    H.Line(ThreeOnA, H3End);
    H.Line(FourOnB, H4End);
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(B), H.At(ThreeOnA), H.At(FourOnB)});
    H.Labels(20, Times, Italic, {{ThreeOnA, 60, -18, "h'"}, {FourOnB, -30, -20, "h'"}, {B, -13, 5, "B'"}});
    H.Labels(14, Times, Regular, {{ThreeOnA, 70, -8, "3"}, {FourOnB, -20, -10, "4"}});
}

void FrontOfB() {
    Line(EmeraldPen, H.At(B), F.At(B));
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(B), F.At(B)});
    F.Labels(20, Times, Italic, {{B, -25, 3, "B''"}});
}

void LineAB() {
    for (auto* v : {&X, &Y, &Z}) {
        (*v)[LineABStart] = 1.5 * (*v)[A] - 0.5 * (*v)[B];
        (*v)[LineABEnd] = 1.5 * (*v)[B] - 0.5 * (*v)[A];
    }
    Select(ThickPen(Red));
    H.Line(LineABStart, LineABEnd);
    F.Line(LineABStart, LineABEnd);
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(B), F.At(B), H.At(A), F.At(A)});
}

const StepRoutine Steps[] = {Given,
                             FirstLevelPlane,
                             PointsOneTwoFront,
                             PointsOneTwoPlan,
                             FirstHorizontals,
                             PointsThreeFourFront,
                             PointsThreeFourPlan,
                             SecondHorizontals,
                             FrontOfB,
                             LineAB};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_51Page1() { PrintPage(Page1Text); }
void Text14_51Page2() { PrintPage(Page2Text); }

void Illustration14_51() { RunStep(Steps); }
