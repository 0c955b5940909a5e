// Illustration 14.26: the square ABCD on the diagonal AC with the vertex B
// in the plane Σ(A, h) below A.  B and D lie on the circle of radius |AO|
// in the plane Γ through the midpoint O perpendicular to AC, and B on the
// line m = Γ ∩ Σ.  A new frontal plane parallel to AC makes Γ projecting
// (m from 2 = h ∩ Γ and 3 = h1 ∩ Γ); a new horizontal plane perpendicular
// to AC shows the circle in true shape, where m meets it in B.  Points in
// design units, scaled when drawn; the new views share X, Y.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace square_by_changes {
PointTable<PointCount> P;
}  // namespace square_by_changes
using namespace square_by_changes;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 93, LeftX = 100;

// The axis X runs at the height of 1 (h'' lies on it).

const View h(DesignUnits, P, Projection::Plan);   // the horizontal view and the new views
const View f(DesignUnits, P, Projection::Front);  // the frontal view

constexpr double Unit = 1.25;
// The given points in units: A'' on the ground at LeftX, A' below A'';
// C right of A, higher, and deeper in the plan; 1 left of C, below the
// ground, its plan below its front; h'' to right of C.
constexpr double ADepth = 100, CRight = 100, CRise = 50, CDepth = 30, OneLeftOfC = 20, OneDrop = 20, OneDepth = 20,
                 HPastC = 40;
// The direction of R's leader from O on the second new plane.
const double LeaderAngle = Radians(70);
// How far lines are drawn, in design units: X1 from left of A' and below
// C', to right of C; h̄'' from 1̄ (in units); X2 from its point past C̄''
// and either side of it; R's leader bent past the circle; the level line
// either side of O on the second new plane.  As shares of the way: Γ past
// Ō from 2̄; m's leader on 2̿3̿ from 2̿.
constexpr Pt X1StartFromA = {-50, 28};
constexpr double X1PastC = 20, HNewDrawn = 60, X2PastC = 30, X2Half = 100, RLeaderPast = 30, LevelHalf = 80;
constexpr double GammaPast = 2.5, MLeaderOnM = 0.7;

// R, the circle's radius: half the diagonal AC on the first new plane.
double Radius() { return std::hypot(P[CNew].x - P[ANew].x, P[CNew].y - P[ANew].y) / 2; }

constexpr Pen SecondLink = ThinPen(DarkGreen);
constexpr Pen H1Pen = ThickPen(Olive);
constexpr Pen MPen = ThickPen(Purple);
constexpr Pen LevelLine = DashDotPen(Black);
constexpr Pen ThinRedCirclePen = ThinPen(Red);

// clang-format off
const SetLine Page1Runs[] = {
    {455, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Построить квадрат", 0, BlackText),
                          WithinBlanks(RunFont::Italic, " ABCD"),
                          WithinBlanks(RunFont::Body, " с  диа-", 0, BlackText)}},
    {460, 30, BlackText, {{RunFont::Body, 0, "гональю"}, WithinBlanks(RunFont::Italic, " AC", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " и вершиной"),
                          WithinBlanks(RunFont::Italic, " B", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " в плоскости")}},
    {460, 50, GivenBlue, {{RunFont::Symbol, 0, "S (", -2}, {RunFont::Italic, 1, "A, h"},
                          {RunFont::Symbol, 1, ")", -2}, WithinBlanks(RunFont::Body, " ниже точки", 0, BlackText),
                          WithinBlanks(RunFont::Italic, " A"), {RunFont::Body, 1, ", если", 0, BlackText},
                          WithinBlanks(RunFont::Italic, " h' || A'C'.")}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(460, 75), .runStyle = Ch14Runs});
MORLIN_PAGE("14.26", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {470, 85, BlackText, {{RunFont::Body, 0, "Искомые точки"}, WithinBlanks(RunFont::Italic, " B"),
                          WithinBlanks(RunFont::Body, " и"), WithinBlanks(RunFont::Italic, " D"),
                          WithinBlanks(RunFont::Body, " квадрата"), WithinBlanks(RunFont::Italic, " ABCD")}},
    {460, 105, BlackText, {{RunFont::Body, 0, "лежат на окружности  радиуса"},
                           WithinBlanks(RunFont::Italic, " R = AO"), WithinBlanks(RunFont::Body, " в")}},
    {460, 125, BlackText, {{RunFont::Body, 0, "плоскости"}, WithinBlanks(RunFont::Symbol, " G", -2),
                           {RunFont::Body, 1, ",  перпендикулярной диаго-"}}},
    {460, 145, BlackText, {{RunFont::Body, 0, "нали"}, WithinBlanks(RunFont::Italic, " AC."),
                           WithinBlanks(RunFont::Body, " Плоскость"), WithinBlanks(RunFont::Symbol, " G", -2),
                           WithinBlanks(RunFont::Body, " проходит  через")}},
    {460, 165, BlackText, {{RunFont::Body, 0, "середину  диагонали"}, WithinBlanks(RunFont::Italic, " AC."),
                           WithinBlanks(RunFont::Body, " Так  как  вер-")}},
    {460, 185, BlackText, {{RunFont::Body, 0, "шина"}, WithinBlanks(RunFont::Italic, " B"),
                           WithinBlanks(RunFont::Body, " лежит в плоскости"),
                           WithinBlanks(RunFont::Symbol, " S (", -2), {RunFont::Italic, 1, "A, h"},
                           {RunFont::Symbol, 1, ")", -2}, {RunFont::Body, 1, ", то"}}},
    {460, 205, BlackText, {{RunFont::Body, 0, "она  определится  как  пересечение  пря-"}}},
    {460, 225, BlackText, {{RunFont::Body, 0, "мой"}, WithinBlanks(RunFont::Italic, " m ="),
                           WithinBlanks(RunFont::Symbol, " G З S", -2),
                           WithinBlanks(RunFont::Body, " с  вышеупомянутой  ок-")}},
    {460, 245, BlackText, {{RunFont::Body, 0, "ружностью  радиуса"}, WithinBlanks(RunFont::Italic, " R.")}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.26", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {460, 275, BlackText, {{RunFont::Body, 0, "1)  в новой  фронтальной плоскости,  па-"}}},
    {460, 295, BlackText, {{RunFont::Body, 0, "раллельной"}, WithinBlanks(RunFont::Italic, " AC"),
                           {RunFont::Body, 1, ",  длина"}, WithinBlanks(RunFont::Italic, " |AO| = R"),
                           WithinBlanks(RunFont::Body, " видна")}},
    {460, 315, BlackText, {{RunFont::Body, 0, "без искажения,  а  плоскость"},
                           WithinBlanks(RunFont::Symbol, " G", -2), WithinBlanks(RunFont::Body, " является")}},
    {460, 335, BlackText, {{RunFont::Body, 0, "проецирующей.  Находим"}}},
    {460, 360, BlackText, {{RunFont::Body, 0, "2 ="}, WithinBlanks(RunFont::Italic, " h"),
                           WithinBlanks(RunFont::Symbol, " З G", -2), {RunFont::Body, 1, ",  3 ="},
                           WithinBlanks(RunFont::Italic, " h"), {RunFont::Small, 1, "1", 10},
                           WithinBlanks(RunFont::Symbol, " З G", -2), WithinBlanks(RunFont::Body, " =>"),
                           WithinBlanks(RunFont::Italic, " m ="), WithinBlanks(RunFont::Symbol, " S З G", -2)}},
};
// clang-format on
const PageDescription Page3 = ProblemPage(Page3Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.26", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {460, 390, BlackText, {{RunFont::Body, 0, "2)  заменив  горизонтальную   плоскость"}}},
    {460, 410, BlackText, {{RunFont::Body, 0, "проекций, переводим"}, WithinBlanks(RunFont::Italic, " AC"),
                           WithinBlanks(RunFont::Body, " в проецирую-")}},
    {460, 430, BlackText, {{RunFont::Body, 0, "щее положение, а плоскость"},
                           WithinBlanks(RunFont::Symbol, " G", -2), WithinBlanks(RunFont::Body, " –  в поло-")}},
    {460, 450, BlackText, {{RunFont::Body, 0, "жение  уровня.  Воспроизведя  здесь  вы-"}}},
    {460, 470, BlackText, {{RunFont::Body, 0, "шеуказанную  окружность  радиуса"},
                           WithinBlanks(RunFont::Italic, " |AO|")}},
    {460, 490, BlackText, {{RunFont::Body, 0, "и прямую"}, WithinBlanks(RunFont::Italic, " m"),
                           {RunFont::Body, 1, ",  находим  вершину"}, WithinBlanks(RunFont::Italic, " B"),
                           {RunFont::Body, 1, ",  от-"}}},
    {460, 510, BlackText, {{RunFont::Body, 0, "вечающую условиям задачи."}}},
    {480, 530, BlackText, {{RunFont::Body, 0, "Дальнейшее ясно из построения."}}},
};
// clang-format on
const PageDescription Page4 = ProblemPage(Page4Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.26", Page4);

// A label at a design place in Times (italic 3 or normal 0), with a bar
// from its x + bar0 to x + bar1 at its own y when bar1 > 0; the turn
// in degrees anticlockwise.
void TextAtDesign(double height, FontStyle style, Pt at, const char* text, double degrees = 0) {
    SelectTextColour(BlackText);
    h.TurnedLabel(height, Times, style, degrees, at, 0, 0, text);
}
// The same with a bar over it from design x at.x + bar0 to at.x + bar1.
void BarredTextAtDesign(double height, FontStyle style, Pt at, const char* text, double bar0, double bar1) {
    TextAtDesign(height, style, at, text);
    h.Line(ThinPen(Black), Pt{at.x + bar0, at.y}, Pt{at.x + bar1, at.y});
}

Pt AxisAt(int i) { return {P[i].x, P[One].z}; }   // the foot on the axis X
Pt ThreeFront() { return {P[Three].x, P[A].z}; }  // 3'', at the height of A

void GivenLinesACH() {
    f.Line(GivenPen, A, C);
    h.Line(GivenPen, A, C);
    f.Line(GivenPen, f.Stored(One), Pt{P[HEnd].x, P[One].z});
    h.Line(GivenPen, One, HEnd);
}

void TicksOnFrontAB() {
    Select(TickPen);
    f.Tick(TickAO, 0, -6, 0, 6);
    f.Tick(TickOC, 0, -6, 0, 6);
}

void AxesX12() {
    f.Line(ThinPen(Black), Pt{P[A].x - 60, P[One].z}, Pt{P[HEnd].x + 30, P[One].z});
    h.Line(ThinPen(Black), X1Start, X1End);
}

void NamesOfX12() {
    TextAtDesign(19, Regular, {P[A].x - 60, P[One].z + 3}, "X");
    TextAtDesign(19, Regular, {P[X1Start].x - 18, P[X1Start].y - 15}, "X", -20.0);
    TextAtDesign(15, Regular, {P[X1Start].x - 9, P[X1Start].y - 3}, "1", -20.0);
}

void LabelsOfACH() {
    TextAtDesign(20, Italic, {P[A].x - 22, P[A].y - 12}, "A'");
    TextAtDesign(20, Italic, {P[C].x + 10, P[C].y - 8}, "C'");
    TextAtDesign(20, Italic, {P[A].x - 22, P[A].z - 12}, "A''");
    TextAtDesign(20, Italic, {P[C].x + 8, P[C].z - 10}, "C''");
    TextAtDesign(20, Italic, {P[HEnd].x + 5, P[HEnd].y - 10}, "h'");
    TextAtDesign(20, Italic, {P[HEnd].x + 5, P[HEnd].z - 20}, "h''");
}

void LabelsOfO() {
    TextAtDesign(19, Italic, {P[O].x - 3, P[O].z - 23}, "O''");
    TextAtDesign(19, Italic, {P[O].x - 8, P[O].y - 22}, "O'");
}

// The labels of the first new plane with their bars.
void NewPlaneLabels() {
    BarredTextAtDesign(20, Italic, {P[ANew].x - 25, P[ANew].y - 12}, "A''", 0, 18);
    BarredTextAtDesign(20, Italic, {P[CNew].x - 15, P[CNew].y + 8}, "C''", 0, 18);
    BarredTextAtDesign(20, Italic, {P[HNewEnd].x + 5, P[HNewEnd].y - 20}, "h''", 0, 18);
    BarredTextAtDesign(19, Italic, {P[ONew].x - 30, P[ONew].y - 2}, "O''", 0, 18);
}

void NewPlaneLines() {
    h.Line(GivenPen, ANew, CNew);
    h.Line(GivenPen, OneNew, HNewEnd);
}

// -------------------------------------------------------------- construction
// The given diagonal AC and the horizontal h of Σ through 1; O halfway on
// AC; X1 ∥ A'C' and the first new view, where the plane Γ through O
// perpendicular to AC is an edge line: it meets h (on X1, h lying in the
// horizontal plane) in 2 and h1, Σ's horizontal through A, in 3, so
// m = Γ ∩ Σ runs through 2 and 3; X2
// ⊥ Ā''C̄'' and the second new view, where Γ is in true shape: m meets the
// circle of radius |OA| about O in B, carried back; D opposite B about O.
void Construct() {
    P[A].x = LeftX;
    P[A].z = GroundY;
    P[A].y = P[A].z + ADepth * Unit;
    P[C].x = P[A].x + CRight * Unit;
    P[C].z = P[A].z - CRise * Unit;
    P[C].y = P[A].y + CDepth * Unit;
    const double planSlopeAC = (P[A].y - P[C].y) / (P[A].x - P[C].x);
    P[One].x = P[C].x - OneLeftOfC * Unit;
    P[One].z = P[A].z + OneDrop * Unit;
    P[One].y = P[One].z + OneDepth * Unit;
    P[HEnd].x = P[C].x + HPastC * Unit;
    P[HEnd].z = P[One].z;
    h.PointAtX(HEnd, One, planSlopeAC, P[HEnd].x);
    f.Midpoint(O, A, C);
    h.Midpoint(O, A, C);
    f.Midpoint(TickAO, A, O);
    f.Midpoint(TickOC, O, C);
    h.Set(X1Start, P[A].x + X1StartFromA.x, P[C].y + X1StartFromA.y);
    P[X1End].x = P[C].x + X1PastC;
    h.PointAtX(X1End, X1Start, planSlopeAC, P[X1End].x);
    h.Meet(OneNew, One, -1 / planSlopeAC, X1Start, planSlopeAC);  // 1 on the new plane
    P[HNewEnd].x = P[OneNew].x + HNewDrawn * Unit;
    h.PointAtX(HNewEnd, OneNew, planSlopeAC, P[HNewEnd].x);
    h.Meet(AOnX1, A, -1 / planSlopeAC, X1Start, planSlopeAC);
    h.Meet(COnX1, C, -1 / planSlopeAC, X1Start, planSlopeAC);
    h.PointAlong(ANew, AOnX1, -1 / planSlopeAC, P[One].z - P[A].z, SmallerX);
    h.PointAlong(CNew, COnX1, -1 / planSlopeAC, P[One].z - P[C].z, SmallerX);
    h.Midpoint(ONew, ANew, CNew);
    const double newSlopeAC = h.Slope(ANew, CNew);
    h.Meet(TwoNew, ONew, -1 / newSlopeAC, AOnX1, planSlopeAC);  // 2 on the new plane
    h.PointAt(GammaEnd, TwoNew, ONew, GammaPast);
    h.Meet(ThreeNew, ANew, planSlopeAC, ONew, -1 / newSlopeAC);  // 3 on the new plane
    h.Midpoint(HOneLeader, ANew, ThreeNew);
    h.Meet(Two, TwoNew, -1 / planSlopeAC, One, planSlopeAC);    // 2'
    h.Meet(Three, ThreeNew, -1 / planSlopeAC, A, planSlopeAC);  // 3'
    h.PointAlong(COnX2, CNew, newSlopeAC, X2PastC, LargerX);
    h.PointAlong(X2Start, COnX2, -1 / newSlopeAC, X2Half, SmallerX);
    h.PointAlong(X2End, COnX2, -1 / newSlopeAC, X2Half, LargerX);
    const double spanAToX1 = std::hypot(P[AOnX1].x - P[A].x, P[AOnX1].y - P[A].y);
    h.PointAlong(OSecond, COnX2, newSlopeAC, spanAToX1, LargerX);  // O on the second new plane
    const double r = Radius();
    const double a = LeaderAngle;
    h.Set(RArrowTip, P[OSecond].x + r * std::cos(a), P[OSecond].y - r * std::sin(a));
    h.Set(RLeaderBend, P[OSecond].x + (r + RLeaderPast) * std::cos(a), P[OSecond].y - (r + RLeaderPast) * std::sin(a));
    const double spanTwoToX2 = std::hypot(P[TwoNew].x - P[Two].x, P[TwoNew].y - P[Two].y);
    h.Meet(TwoOnX2, TwoNew, newSlopeAC, X2End, -1 / newSlopeAC);
    h.PointAlong(TwoSecond, TwoOnX2, newSlopeAC, spanTwoToX2, LargerX);  // 2 on the second new plane
    h.PointAlong(LevelStart, OSecond, -1 / newSlopeAC, LevelHalf, SmallerX);
    h.PointAlong(LevelEnd, OSecond, -1 / newSlopeAC, LevelHalf, LargerX);
    h.Meet(ThreeOnX2, ThreeNew, newSlopeAC, X2End, -1 / newSlopeAC);
    h.Meet(ThreeSecond, ThreeNew, newSlopeAC, LevelEnd, -1 / newSlopeAC);  // 3 on the second new plane
    const double secondSlopeM = h.Slope(TwoSecond, ThreeSecond);
    h.Meet(MEnd, TwoSecond, secondSlopeM, ThreeOnX2, -1 / newSlopeAC);
    h.PointAt(MLeader, TwoSecond, ThreeSecond, MLeaderOnM);
    h.Set(BSecond, LineMeetsCircle({P[OSecond].x, P[OSecond].y}, r, {P[TwoSecond].x, P[TwoSecond].y}, secondSlopeM)
                       .b);  // B on the second new plane: the vertex below A
    h.Meet(BOnX2, BSecond, newSlopeAC, ONew, -1 / newSlopeAC);
    const double planSlopeM = (P[Two].y - P[Three].y) / (P[Two].x - P[Three].x);
    const double frontSlopeM = (P[One].z - P[A].z) / (P[Two].x - P[Three].x);
    h.Meet(B, BOnX2, -1 / planSlopeAC, Three, planSlopeM);  // B'
    P[B].z = P[A].z + (P[B].x - P[Three].x) * frontSlopeM;  // B''
    P[D].x = 2 * P[O].x - P[B].x;
    P[D].z = 2 * P[O].z - P[B].z;
    P[D].y = 2 * P[O].y - P[B].y;
}

// ------------------------------------------------------------------ steps
void Given() {
    Construct();
    SetCaption("    14.26  Построить  квадрат");
    GivenLinesACH();
    TwoViewLink(LinkPen, h, f, One);
    f.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {f.Stored(A), f.Stored(C), h.Stored(A), h.Stored(C), f.Stored(One), h.Stored(One)}, 3);
    LabelsOfACH();
    TextAtDesign(15, Regular, {P[One].x + 5, P[One].y - 15}, "1'");
    TextAtDesign(15, Regular, {P[One].x + 5, P[One].z - 20}, "1''");
    Text14_26Page1();
}

void MidpointOOfAC() {
    TicksOnFrontAB();
    f.Line(ThickLinkPen, f.Stored(O), Pt{P[O].x, P[O].y - 25});
    f.Dots(ThinPen(Red), ColorBrush(Red), {f.Stored(O), h.Stored(O)});
    LabelsOfO();
    Text14_26Page2();
}

void NewFrontalAxis() {
    AxesX12();
    f.Line(GivenPen, f.Stored(One), Pt{P[HEnd].x, P[One].z});
    f.Dots(ThinPen(DarkBlue), ColorBrush(White), {One});
    NamesOfX12();
    Text14_26Page3();
}

void NewFrontalView() {
    f.Line(ThickLinkPen, f.Stored(A), AxisAt(A));
    h.Line(ThickLinkPen, AOnX1, ANew);
    f.Line(ThickLinkPen, f.Stored(C), AxisAt(C));
    h.Line(ThickLinkPen, COnX1, CNew);
    h.Line(ThickLinkPen, O, ONew);
    h.Path(LinkPen, {AxisAt(A), h.Stored(A), h.Stored(AOnX1)});
    h.Path(LinkPen, {AxisAt(C), h.Stored(C), h.Stored(COnX1)});
    h.Line(LinkPen, One, OneNew);
    NewPlaneLines();
    f.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {f.Stored(A), f.Stored(C), h.Stored(A), h.Stored(C), f.Stored(One), h.Stored(One), h.Stored(OneNew),
            h.Stored(ANew), h.Stored(CNew)},
           3);
    h.Dots(ThinPen(Red), ColorBrush(Red), {O, ONew});
    NewPlaneLabels();
    BarredTextAtDesign(15, Regular, {P[OneNew].x + 9, P[OneNew].y - 15}, "1''", 0, 10);
}

void GivenWithNewView() {
    ClearScreen();
    AxesX12();
    NewPlaneLabels();
    f.Path(LinkPen, {f.Stored(One), h.Stored(One), h.Stored(OneNew)});
    NewPlaneLines();
    GivenLinesACH();
    NewPlaneLines();
    TicksOnFrontAB();
    TwoViewLink(LinkPen, h, f, One);
    f.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {f.Stored(A), f.Stored(C), h.Stored(A), h.Stored(C), h.Stored(ANew), h.Stored(CNew)}, 3);
    f.Dots(ThinPen(Red), ColorBrush(Red), {f.Stored(O), h.Stored(O), h.Stored(ONew)});
    LabelsOfACH();
    LabelsOfO();
    NamesOfX12();
    Text14_26Page1();
    Text14_26Page2();
    Text14_26Page3();
}

void PlaneGammaAsEdge() {
    const double newSlopeAC = h.Slope(ANew, CNew);
    h.RightAngleSign(CornersIntoTable(h, ONew, {-1 / newSlopeAC, SmallerX}, {newSlopeAC, LargerX}, SignAtONew, 13), 2);
    BarredTextAtDesign(16, Regular, {P[TwoNew].x + 10, P[TwoNew].y - 15}, "2''", 0, 15);
    h.Line(GammaPen, TwoNew, GammaEnd);
    h.Dot(ONew, Red);
    h.Dots(ThinPen(Red), ColorBrush(White), {TwoNew});
    SelectTextColour(BlackText);
    h.Labels(19, Symbol, Regular, {{Pt{P[GammaEnd].x - 18, P[GammaEnd].y - 5}, 0, 0, "G"}});
}

void HorizontalH1ToPoint3() {
    h.Path(ThinPen(Black), {h.Stored(HOneLeader), Pt{P[HOneLeader].x - 40, P[HOneLeader].y + 50},
                            Pt{P[HOneLeader].x - 67, P[HOneLeader].y + 50}});
    BarredTextAtDesign(20, Italic, {P[HOneLeader].x - 60, P[HOneLeader].y + 25}, "h''", 0, 18);
    TextAtDesign(15, Regular, {P[HOneLeader].x - 50, P[HOneLeader].y + 35}, "1");
    BarredTextAtDesign(16, Regular, {P[ThreeNew].x - 3, P[ThreeNew].y + 12}, "3''", 0, 13);
    h.Line(H1Pen, ANew, ThreeNew);
    h.Dots(ThinPen(Red), ColorBrush(White), {ThreeNew});
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {ANew});
}

void PointTwoInPlan() {
    h.Path(ThickLinkPen, {h.Stored(TwoNew), h.Stored(Two), Pt{P[Two].x, P[One].z}});
    h.Dots(ThinPen(Red), ColorBrush(White), {h.Stored(TwoNew), h.Stored(Two), Pt{P[Two].x, P[One].z}});
    TextAtDesign(16, Regular, {P[Two].x + 3, P[Two].y + 5}, "2'");
    TextAtDesign(16, Regular, {P[Two].x + 6, P[One].z - 19}, "2''");
}

void PointThreeInPlan() {
    h.Path(ThinPen(Black),
           {h.Stored(Three), Pt{P[Three].x + 50, P[Three].y - 40}, Pt{P[Three].x + 68, P[Three].y - 40}});
    h.Line(ThickLinkPen, ThreeNew, Three);
    h.Dots(ThinPen(Red), ColorBrush(White), {ThreeNew, Three});
    TextAtDesign(16, Regular, {P[Three].x + 55, P[Three].y - 57}, "3'");
}

void FrontalOfH1() {
    f.Path(ThinPen(Black), {ThreeFront(), Pt{P[Three].x + 50, P[A].z - 25}, Pt{P[Three].x + 68, P[A].z - 25}});
    h.Line(ThickLinkPen, h.Stored(Three), ThreeFront());
    f.Line(H1Pen, f.Stored(A), ThreeFront());
    f.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    h.Dots(ThinPen(Red), ColorBrush(White), {ThreeFront(), h.Stored(Three)});
    TextAtDesign(16, Regular, {P[Three].x + 55, P[A].z - 42}, "3''");
}

void LineMOfGammaAndSigma() {
    h.Line(MPen, Two, Three);
    f.Line(MPen, Pt{P[Two].x, P[One].z}, ThreeFront());
    h.Dots(ThinPen(Red), ColorBrush(White), {h.Stored(Two), h.Stored(Three), Pt{P[Two].x, P[One].z}, ThreeFront()}, 3);
}

void SecondNewAxis() {
    h.Line(ThinPen(Black), X2Start, X2End);
    BarredTextAtDesign(19, Italic, {P[OSecond].x - 5, P[OSecond].y + 8}, "O'", 2, 18);
    h.Line(ThickLinkPen, COnX2, OSecond);
    h.Dot(OSecond, Red);
    TextAtDesign(19, Regular, {P[X2Start].x - 20, P[X2Start].y + 5}, "X", 41.0);
    TextAtDesign(14, Regular, {P[X2Start].x - 2, P[X2Start].y + 5}, "2", 41.0);
    Text14_26Page4();
}

void CircleOfRadiusOA() {
    const double a = LeaderAngle;
    h.Path(ThinPen(Black), {h.Stored(RArrowTip), h.Stored(RLeaderBend), Pt{P[RLeaderBend].x + 136, P[RLeaderBend].y}});
    Select(ColorBrush(Black));
    h.ArrowHead(h.Stored(RArrowTip), -std::tan(a), 12, View::BackTowardsLargerX, View::WholeHead);
    const double y = P[RLeaderBend].y - 22;
    h.Line(Pt{P[RLeaderBend].x + 88, y}, Pt{P[RLeaderBend].x + 105, y});
    h.Line(Pt{P[RLeaderBend].x + 110, y}, Pt{P[RLeaderBend].x + 127, y});
    Select(ThinRedCirclePen);
    h.Circle(h.Stored(OSecond), Radius());
    TextAtDesign(19, Italic, {P[RLeaderBend].x + 3, y}, "R = |OA| = |O''A''|");
}

void PointTwoOnSecondPlane() {
    h.Line(SecondLink, TwoNew, TwoOnX2);
    h.Line(ThickLinkPen, TwoOnX2, TwoSecond);
    h.Dots(ThinPen(Red), ColorBrush(White), {TwoSecond, TwoNew});
    BarredTextAtDesign(16, Regular, {P[TwoSecond].x + 9, P[TwoSecond].y - 8}, "2'", 0, 11);
}

void PointThreeOnSecondPlane() {
    h.Line(LevelLine, LevelStart, LevelEnd);
    h.Line(SecondLink, ThreeNew, ThreeOnX2);
    h.Line(ThickLinkPen, ThreeOnX2, ThreeSecond);
    h.Dots(ThinPen(Red), ColorBrush(White), {ThreeSecond, ThreeNew});
    h.Dot(OSecond, Red);
    BarredTextAtDesign(16, Regular, {P[ThreeSecond].x - 5, P[ThreeSecond].y + 10}, "3'", 0, 11);
}

void LineMOnSecondPlane() {
    h.Line(MPen, TwoSecond, MEnd);
    h.Dots(ThinPen(Red), ColorBrush(White), {ThreeSecond, TwoSecond});
    h.Path(ThinPen(Black),
           {h.Stored(MLeader), Pt{P[MLeader].x + 20, P[MLeader].y - 30}, Pt{P[MLeader].x + 40, P[MLeader].y - 30}});
    BarredTextAtDesign(20, Italic, {P[MLeader].x + 25, P[MLeader].y - 51}, "m'", 0, 16);
}

void VertexBOnCircle() {
    h.Dot(BSecond, Red);
    BarredTextAtDesign(20, Italic, {P[BSecond].x - 25, P[BSecond].y}, "B'", 0, 17);
}

void VertexBOnFirstNewPlane() {
    h.Line(ThickLinkPen, BSecond, BOnX2);
    h.Dots(ThinPen(Red), ColorBrush(Red), {BSecond, BOnX2});
}

void PlanOfB() {
    h.Line(ThickLinkPen, BOnX2, B);
    h.Dots(ThinPen(Red), ColorBrush(Red), {B, BOnX2});
    TextAtDesign(20, Italic, {P[B].x + 8, P[B].y - 10}, "B'");
}

void FrontalOfB() {
    TwoViewLink(ThickLinkPen, h, f, B);
    h.Dots(ThinPen(Red), ColorBrush(Red), {h.Stored(B), f.Stored(B)});
    TextAtDesign(20, Italic, {P[B].x + 8, P[B].z - 19}, "B''");
}

void FrontalOfDiagonalBD() {
    f.Line(GivenPen, B, D);
    f.Dots(ThinPen(Red), ColorBrush(Red), {B, D, O});
    TextAtDesign(20, Italic, {P[D].x - 25, P[D].z - 12}, "D''");
}

void PlanOfDiagonalBD() {
    Select(ThickLinkPen);
    f.Tick(D, 0, 0, 0, 30);
    h.Tick(D, 0, -30, 0, 0);
    h.Line(GivenPen, B, D);
    f.Dots(ThinPen(Red), ColorBrush(Red), {f.Stored(D), h.Stored(B), h.Stored(D), h.Stored(O)});
    TextAtDesign(20, Italic, {P[D].x - 25, P[D].y - 5}, "D'");
}

void SquareABCD() {
    f.Path(SquarePen, {B, C, D, A, B});
    h.Path(SquarePen, {B, C, D, A, B});
    f.Dots(ThinPen(DarkBlue), ColorBrush(White), {f.Stored(A), f.Stored(C), h.Stored(A), h.Stored(C)});
}

const StepRoutine Steps[] = {Given,
                             MidpointOOfAC,
                             NewFrontalAxis,
                             NewFrontalView,
                             GivenWithNewView,
                             PlaneGammaAsEdge,
                             HorizontalH1ToPoint3,
                             PointTwoInPlan,
                             PointThreeInPlan,
                             FrontalOfH1,
                             LineMOfGammaAndSigma,
                             SecondNewAxis,
                             CircleOfRadiusOA,
                             PointTwoOnSecondPlane,
                             PointThreeOnSecondPlane,
                             LineMOnSecondPlane,
                             VertexBOnCircle,
                             VertexBOnFirstNewPlane,
                             PlanOfB,
                             FrontalOfB,
                             FrontalOfDiagonalBD,
                             PlanOfDiagonalBD,
                             SquareABCD};

}  // namespace

void Text14_26Page1() { PrintPage(Page1); }
void Text14_26Page2() { PrintPage(Page2); }
void Text14_26Page3() { PrintPage(Page3); }
void Text14_26Page4() { PrintPage(Page4); }

void Illustration14_26() { RunStep(Steps); }
