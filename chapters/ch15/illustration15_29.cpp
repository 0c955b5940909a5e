// Illustration 15.29: a point of a plane carried back from the picture.  A
// rectangle BCEG of an inclined plane is given in front view and plan
// beside the picture plane's trace k, the viewpoint S1 and the principal
// point P1; its perspective is built with the vanishing points L and F and
// the reference points 1-4 (steps 0-15), and the vanishing point F-bar of
// its rising sides.  Then a point A of the picture, known to lie in that
// plane, is reconstructed through the reference points 5, 6 and 7 and its
// true height: its plan A' and front view A'' (steps 16-26).  Every point
// is computed at step 0; the steps draw from its device copy.
#include "chapters/ch15/ch15_29.h"

namespace {

constexpr int StepCount = 27;
constexpr double Dot25 = 2.5;

const Drawing d(DesignUnits);
const Slots q;

#define I18 18
#define I17 17

// The Monge drawing's unit.
constexpr double Unit = 1.3;
constexpr double PictureP = 590, BaseY = 520, HorizonY = 400;

// The x of a point of k carried onto the base line: its distance from P1
// laid off from P to the left or right.
double Carried(int i) { return tx[i] < tx[9] ? PictureP - Distance(d, 9, i) : PictureP + Distance(d, 9, i); }

void Compute() {
    Slope25 = Unit;
    d.Set(0, 50, 290);
    d.Set(1, 50 + 90 * Unit, 290 + 60 * Unit);
    d.Set(2, 50, 290 - 30 * Unit);
    d.Set(3, tx[1], 290 - 90 * Unit);
    d.Set(6, tx[1] + 20 * Unit, ty[1] + 20 * Unit);
    // The trial plan and level of A.
    d.Set(4, tx[1] - 12 * Unit, ty[0] + 20 * Unit);
    d.Set(5, tx[4], ty[3] + 8 * Unit);
    // The trace k of the picture plane.
    const double k = -1;
    PointAlong(d, 7, 6, k, 170 * Unit, SmallerX);
    PointAlong(d, 8, 6, k, 170 * Unit, LargerX);
    d.Set(10, AtX(d.Stored(6), k, tx[4]));
    d.Meet(11, 6, k, 4, 0);
    tx[11] += 1;
    // P1, S1 and the right-angle sign at P1.
    PointAlong(d, 9, 6, k, 25 * Unit, LargerX);
    Slope1 = d.Slope(7, 8);
    const double n = -1 / Slope1;
    PointAlong(d, 12, 9, n, 130 * Unit, LargerX);
    PointAlong(d, 13, 9, Slope1, 13, LargerX);
    PointAlong(d, 14, 9, n, 13, LargerX);
    PointAlong(d, 15, 14, Slope1, 13, LargerX);
    d.Set(16, (tx[13] + tx[14]) / 2 + 0.5, (ty[13] + ty[14]) / 2 + 0.5);
    // L1, F1, the reference points 1-4 of the plan, the sign at 4.
    d.Meet(17, 6, Slope1, 12, 0);
    tx[17] += 1;
    d.Set(18, AtX(d.Stored(6), Slope1, tx[12]));
    d.Set(23, AtX(d.Stored(6), Slope1, tx[1]));
    d.Meet(24, 6, Slope1, 1, d.Slope(1, 12));
    d.Meet(28, 6, Slope1, 0, 0);
    d.Set(30, Meet(d.Stored(6), Slope1, {tx[0], ty[1]}, n));
    PointAlong(d, 32, 30, Slope1, 13, SmallerX);
    PointAlong(d, 33, 30, n, 13, SmallerX);
    PointAlong(d, 34, 33, Slope1, 13, SmallerX);
    d.Set(35, (tx[32] + tx[33]) / 2, (ty[32] + ty[33]) / 2 + 0.5);
    // The picture: base line, horizon, P and the carried points.
    d.Set(19, 380, BaseY);
    d.Set(25, 380, HorizonY);
    tx[20] = PictureP;
    tx[21] = Carried(17);
    tx[22] = Carried(18);
    tx[26] = Carried(23);
    tx[27] = Carried(24);
    d.Set(29, Carried(28), BaseY - (ty[2] - ty[3]));
    tx[31] = Carried(30);
    const Pt l = {tx[21], HorizonY}, f = {tx[22], HorizonY}, p = {PictureP, HorizonY};
    const Pt one = {tx[26], BaseY}, three = {tx[29], BaseY}, four = {tx[31], BaseY};
    const double k1F = Slope(one, f), k3L = Slope(three, l);
    d.Set(40, AtX(one, k1F, tx[27]));
    d.Set(41, Meet(one, k1F, three, k3L));
    d.Set(43, Meet(d.Stored(40), Slope(d.Stored(40), l), four, Slope(four, p)));
    d.Set(42, Meet(d.Stored(43), Slope(d.Stored(43), f), three, k3L));
    const double kBC = Slope(l, d.Stored(29));
    d.Set(44, AtX(l, kBC, tx[41]));
    d.Set(45, AtX(l, kBC, tx[42]));
    d.Meet(50, 40, d.Slope(40, 44), 43, d.Slope(43, 45));
    // A: its perspective from the trial position, then reconstructed.
    tx[51] = Carried(10);
    tx[52] = Carried(11);
    const Pt t51 = {tx[51], BaseY}, t52 = {tx[52], BaseY};
    d.Set(53, Meet(l, Slope(l, t52), f, Slope(f, t51)));
    d.Set(54, tx[52], BaseY - (ty[2] - ty[5]));
    d.Set(55, AtX(l, Slope(l, d.Stored(54)), tx[53]));
    d.Set(56, Meet(d.Stored(40), Slope(d.Stored(40), l), d.Stored(50), d.Slope(50, 55)));
    tx[51] = Meet(f, Slope(f, d.Stored(56)), {0, BaseY}, 0).x;
    const Pt six = {tx[51], BaseY};
    d.Set(53, AtX(six, Slope(six, f), tx[55]));
    tx[52] = Meet(l, Slope(l, d.Stored(53)), {0, BaseY}, 0).x;
    d.Set(54, AtX(l, Slope(l, d.Stored(55)), tx[52]));
    PointAlong(d, 10, 9, Slope1, PictureP - tx[51], SmallerX);
    PointAlong(d, 11, 9, Slope1, tx[52] - PictureP, LargerX);
    ty[5] = ty[2] - (BaseY - ty[54]);
    ToDevice15(0, 99);
}

// ------------------------------------------------------------ figures
Pt OnBase(int i) { return q.XY(i, 19); }
Pt OnHorizon(int i) { return q.XY(i, 25); }
Pt Lh() { return OnHorizon(21); }
Pt Fh() { return OnHorizon(22); }
Pt Ph() { return OnHorizon(20); }
Pt P1() { return OnBase(20); }
// The front view's top of HA, 40 units right of E''.
Pt HeightFoot() { return {q.P(1).x + Sx(40), q.P(2).y}; }
Pt HeightTop() { return {q.P(1).x + Sx(40), q.P(5).y}; }
Pt PlanA() { return q.XY(10, 11); }
Pt FrontA() { return q.XY(10, 5); }

void Open(std::initializer_list<Pt> points) { OpenDots(points, Dot25); }
void OpenAt(std::initializer_list<int> points) { q.Dots(Thin(4), ColorBrush(14), points, Dot25); }

// A rectangle between two device corners, whichever way round they come.
void RectBetween(Pt a, Pt b) {
    Rectangle(ScreenDC, Trunc(a.x < b.x ? a.x : b.x), Trunc(a.y < b.y ? a.y : b.y), Trunc(a.x < b.x ? b.x : a.x),
              Trunc(a.y < b.y ? b.y : a.y));
}

void RightAngleSign(int first, int corner, int second, int dot) {
    q.Path(Thin(0), {first, corner, second});
    q.Dots(Thin(0), ColorBrush(0), {dot}, 2);
}

// Trace k, axis X, base line, horizon and the sign at P1 (ThinPen 0, black
// brush).
void Frame() {
    SelectSlot(Thin(0));
    SelectSlot(ColorBrush(0));
    q.Line(7, 8);
    const double axisY = q.P(2).y - Sy(1);
    Line({Sx(5), axisY}, {q.P(2).x, axisY});
    Line({q.P(3).x, axisY}, {q.P(3).x + Sx(70), axisY});
    Line(q.P(19), {static_cast<double>(ScreenWidth), q.P(19).y});
    Line(q.P(25), {static_cast<double>(ScreenWidth), q.P(25).y});
    RightAngleSign(13, 15, 14, 16);
}

// The plan B'C'E'G' and the front view (ThickPen 4 on white).
void GivenViews() {
    SelectSlot(Thick(4));
    SelectSlot(ColorBrush(14));
    RectBetween(q.P(0), q.P(1));
    RectBetween(q.P(2), q.P(3));
}

void GivenCorners() {
    Open({q.P(0), q.XY(0, 1), q.P(1), q.XY(1, 0), q.P(2), q.XY(2, 3), q.P(3), q.XY(3, 2)});
}

void FBarBar() { Line(Thin(0), q.Off(50, 9, -5), q.Off(50, 21, -5)); }

// The labels of the data, at step 0 and again at step 16.
void DataLabels(bool again) {
    Upright(18, {L(q.XY(3, 2), 60, -20, "X")});
    Letters(I18, {L(q.XY(2, 3), -24, -8, "B''"), L(0, -21, -10, "B'"), L(3, 6, -8, "C''"),
                  L(q.XY(1, 0), 6, again ? -10 : 3, "C'"), L(q.XY(3, 2), 6, -20, "E''"), L(1, 7, -15, "E'"),
                  L(2, -24, -20, "G''"), L(q.XY(0, 1), -22, -10, "G'"), L(7, -10, -20, "k"), L(12, -4, 5, "S"),
                  L(9, -5, 7, "P"), L(19, 5, 3, "k"), L(q.XY(19, 25), 5, 3, "h"),
                  L(Ph(), again ? -7 : -5, again ? 5 : 6, "P"), L(P1(), -5, 6, "P")});
    if (again) Letters(I18, {L(Lh(), -5, -20, "L"), L(Fh(), 7, -20, "F"), L(50, 8, -5, "F")});
    Subscripts({L(12, 6, 15, "1"), L(9, 4, 17, "1"), L(P1(), 5, 16, "1")});
    if (again) Letters(I17, {L(45, -15, -10, "B"), L(44, 7, -6, "C"), L(40, 2, 2, "E"), L(43, -11, 4, "G")});
}

// The green connectors of L1 and F1 between base line and horizon.
void Connectors() {
    for (int i : {21, 22}) {
        Line(OnBase(i), At(OnBase(i), 0, -15));
        Line(OnHorizon(i), At(OnHorizon(i), 0, 15));
    }
}

// ------------------------------------------------------------- the steps
void Step0() {
    SetCaption("    15.29  Реконструкция  положения  точки");
    Compute();
    Frame();
    GivenViews();
    q.Line(Thin(4), 12, 9);
    Open({q.P(9), q.P(12), P1(), Ph()});
    GivenCorners();
    SetTextColor(ScreenDC, 0);
    DataLabels(false);
    Text15_29Page1();
}

void Step1() {
    SelectSlot(Thin(2));
    Connectors();
    q.Line(Thin(4), 12, 17);
    q.Line(12, 18);
    Open({q.P(12), q.P(17), q.P(18), OnBase(21), OnBase(22), Lh(), Fh()});
    Letters(I18, {L(17, -4, 7, "L"), L(18, -23, -15, "F"), L(OnBase(21), -5, 6, "L"), L(OnBase(22), -5, 6, "F"),
                  L(Lh(), -5, -20, "L"), L(Fh(), 7, -20, "F")});
    Subscripts({L(17, 7, 16, "1"), L(18, -13, -5, "1"), L(OnBase(21), 6, 15, "1"), L(OnBase(22), 5, 16, "1")});
    Text15_29Page2();
}

void Step2() {
    q.Line(Thin(4), 1, 23);
    q.Line(1, 12);
    Open({q.P(1), q.P(23), q.P(24), OnBase(26), OnBase(27)});
    Upright(16, {L(23, -2, 5, "1"), L(OnBase(26), -2, 5, "1"), L(24, -2, 5, "2"), L(OnBase(27), -2, 5, "2")});
}

void Step3() {
    Line(Thin(4), q.XY(1, 0), q.XY(28, 0));
    Open({q.XY(1, 0), q.P(28), OnBase(29)});
    Upright(16, {L(q.XY(28, 0), -2, 5, "3"), L(OnBase(29), -2, 5, "3")});
}

void Step4() {
    RightAngleSign(32, 34, 33, 35);
    Line(Thin(4), q.XY(0, 1), q.P(30));
    Open({q.XY(0, 1), q.P(30), OnBase(31)});
    Upright(16, {L(30, -2, 5, "4"), L(OnBase(31), -2, 5, "4")});
}

// L1 and F1 leave the base line with their labels and connectors; the base
// line is drawn again.
void Step5() {
    SelectSlot(Thin(14));
    SelectSlot(ColorBrush(14));
    Dots({OnBase(21), OnBase(22)}, Dot25);
    Connectors();
    for (int i : {21, 22}) RectBetween(At(OnBase(i), -5, 6), At(OnBase(i), 12, 27));
    Line(Thin(0), q.P(19), {static_cast<double>(ScreenWidth), q.P(19).y});
    Open({Lh(), Fh(), P1(), OnBase(26), OnBase(27), OnBase(29), OnBase(31)});
}

void Step6() {
    Line(Thin(4), OnBase(26), Fh());
    Line(OnBase(27), q.P(40));
    Open({OnBase(26), OnBase(27), Fh(), q.P(40)});
}

void Step7() {
    Line(Thin(4), OnBase(29), Lh());
    Open({OnBase(29), Lh(), q.P(41)});
}

void Step8() {
    Line(Thin(4), OnBase(31), Ph());
    Line(q.P(40), Lh());
    Open({OnBase(31), Ph(), Lh(), q.P(40), q.P(43)});
}

void Step9() {
    Line(Thin(4), q.P(43), Fh());
    Open({q.P(42), q.P(43), Fh()});
}

void Step10() {
    q.Path(Thick(4), {40, 41, 42, 43});
    q.Line(43, 40);
    OpenAt({40, 41, 42, 43});
}

void Step11() {
    Line(Thick(5), OnBase(29), q.P(29));
    Open({OnBase(29), q.P(29)});
}

void Step12() {
    q.Line(Thin(5), 41, 44);
    q.Line(42, 45);
    Line(Thin(4), q.P(29), Lh());
    Open({q.P(29), Lh(), q.P(41), q.P(42), q.P(44), q.P(45)});
}

void Step13() {
    q.Path(Thick(4), {40, 44, 45, 43});
    OpenAt({40, 43, 44, 45});
}

void Step14() {
    q.Path(Thin(4), {44, 50, 45});
    OpenAt({44, 45, 50});
}

void Step15() {
    Line(Thin(2), q.P(50), Fh());
    Open({q.P(50), Fh()});
    FBarBar();
    Letters(I18, {L(50, 8, -5, "F")});
}

// The data again with the finished perspective of the rectangle.
void Step16() {
    ClearScreen();
    Frame();
    FBarBar();
    GivenViews();
    q.Path(Thick(4), {40, 44, 45, 43, 40});
    SelectSlot(Thin(2));
    Line(q.P(50), At(q.P(50), 0, 15));
    Line(Fh(), At(Fh(), 0, -15));
    q.Line(Thin(4), 12, 9);
    Line(q.P(43), Lh());
    q.Line(45, 50);
    Open({q.P(50), q.P(9), q.P(12), P1(), Ph(), Lh(), Fh()});
    GivenCorners();
    DataLabels(true);
    Text15_29Page1();
}

void Step17() {
    Dots(Thin(4), ColorBrush(4), {q.Off(55, 1, 0)}, Dot25);
    Letters(I18, {L(55, -18, -3, "A")});
    Text15_29Page3();
}

// Steps 18 and 19 draw in the pen that step 17 left: black after its page,
// blue when the text is hidden.
void Step18() {
    q.Line(50, 56);
    SelectSlot(ColorBrush(14));
    q.Dots({56, 50}, Dot25);
    Upright(16, {L(56, -2, 4, "5")});
}

void Step19() {
    Line(OnBase(51), Fh());
    SelectSlot(ColorBrush(14));
    Dots({q.P(56), OnBase(51), Fh()}, Dot25);
    Upright(16, {L(OnBase(51), -2, 4, "6")});
}

void Step20() {
    q.Line(Thin(2), 55, 53);
    q.Dots(Thin(4), ColorBrush(4), {55, 53}, Dot25);
    Letters(I18, {L(53, -5, 3, "A")});
    Subscripts({L(53, 5, 13, "1")});
}

void Step21() {
    Line(Lh(), OnBase(52));
    SelectSlot(ColorBrush(14));
    Dots({OnBase(52), Lh()}, Dot25);
    Upright(16, {L(OnBase(52), -2, 4, "7")});
}

void Step22() {
    Line(Thick(5), OnBase(52), q.P(54));
    Line(Thin(4), Lh(), q.P(54));
    Open({Lh(), OnBase(52)});
    Letters(I18, {L(54, 8, 15, "H")});
    Letters(13, {L(54, 19, 25, "A")});
}

void Step23() {
    OpenAt({10, 11});
    Upright(16, {L(10, 2, 4, "6"), L(11, 2, 4, "7")});
}

void Step24() {
    Line(Thin(4), q.P(10), PlanA());
    Line(q.P(11), PlanA());
    OpenAt({10, 11});
    SelectSlot(ColorBrush(4));
    Dot(PlanA(), Dot25);
    Letters(I18, {L(PlanA(), -20, -10, "A'")});
}

void Step25() {
    Line(Thick(5), HeightFoot(), HeightTop());
    const Pt e = q.XY(1, 5);
    Letters(I18, {L(e, 48, 10, "H")});
    Letters(13, {L(e, 59, 20, "A")});
}

void Step26() {
    Line(Thin(2), PlanA(), FrontA());
    Line(Thin(4), HeightTop(), FrontA());
    Dot(FrontA(), Dot25);
    Letters(I18, {L(FrontA(), -25, -10, "A''")});
}

const StepRoutine Steps[StepCount] = {
    Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,  Step10, Step11, Step12, Step13,
    Step14, Step15, Step16, Step17, Step18, Step19, Step20, Step21, Step22, Step23, Step24, Step25, Step26,
};

}  // namespace

void Illustration15_29() { RunStep(Steps); }
