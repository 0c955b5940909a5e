// Illustration 5.12: the distance between two parallel lines a and b.  A new
// frontal plane parallel to them (X1 parallel to a') shows them in true
// length; a new horizontal plane perpendicular to them (X2 perpendicular to
// a''1) shows them as the points a'2 and b'2, whose distance is rho(a, b).
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);



// Point k of b at device x, on b'' and b'.
void OnB(int k, double x) {
    tx[k] = x;
    tz[k] = tz[3] + (x - tx[3]) * Slope3;
    ty[k] = ty[3] + (x - tx[3]) * Slope2;
}

// The points carried to the first new view: (point, its foot, its new view).
const int Carried[6][3] = {{1, 7, 11}, {2, 8, 12}, {3, 9, 13}, {4, 10, 14}, {30, 32, 34}, {31, 33, 35}};
// The points of the construction drawn with link lines and dots: 1, 2, 3.
const int Shown[3][3] = {{1, 7, 11}, {2, 8, 12}, {30, 32, 34}};

const TextLine PageLines[] = {
    {410, 30, "Для  определения  расстояния  между"},
    {380, 53, "параллельными  прямыми  достаточно  пере-"},
    {380, 76, "вести  их  в  проецирующее  положение  двумя"},
    {380, 99, "заменами  плоскостей  проекций."},
};
const PageDescription Page1 = {
    .height = TwoLevelHeight(22, 21.5), .colour = BlackText, .lines = PageLines, .setsTextFontHeight = true};
MORLIN_PAGE("5.12", Page1);

}  // namespace

void Text5_12Page1() { PrintPage(Page1); }

namespace {

void Step0() {
    SetCaption("   5.12  Расстояние  между  параллельными  прямыми");
    OriginY = 200 * ScaleY;
    tx[1] = 60 * ScaleX;
    tz[1] = 175 * ScaleY;
    ty[1] = 375 * ScaleY;
    tx[2] = 210 * ScaleX;
    tz[2] = 100 * ScaleY;
    ty[2] = 250 * ScaleY;
    Slope2 = plan.Slope(1, 2);
    Slope3 = front.Slope(1, 2);
    tx[3] = 90 * ScaleX;
    tz[3] = 100 * ScaleY;
    ty[3] = 425 * ScaleY;
    OnB(4, 240 * ScaleX);
    Select(ThickPen(0));
    DrawLine(10 * ScaleX, OriginY, 330 * ScaleX, OriginY);
    Select(LinePen);
    front.Line(1, 2);
    plan.Line(1, 2);
    front.Line(3, 4);
    plan.Line(3, 4);
    SelectTextColour(BlackText);
    Labels(22, 0, 3, {{140 * ScaleX, 135 * ScaleY, 0, 0, "a''"}, {150 * ScaleX, 45 * ScaleY, 0, 0, "b''"},
                      {125 * ScaleX, 285 * ScaleY, 0, 0, "a'"}, {160 * ScaleX, 335 * ScaleY, 0, 0, "b'"}});
    Labels(21, 0, 0, {{15 * ScaleX, 205 * ScaleY, 0, 0, "X"}});
    Text5_12Page1();
}

void Step1() {
    const double px = tx[3] + 10 * ScaleX, py = ty[3] + 40 * ScaleY;
    SlopeVector(Slope2, 270);
    tx[6] = px + ScaleX * LineIsectX;
    ty[6] = py + ScaleY * LineIsectY;
    SlopeVector(Slope2, 20);
    tx[5] = px - ScaleX * LineIsectX;
    ty[5] = py - ScaleY * LineIsectY;
    Select(AxisPen);
    plan.Line(5, 6);
    plan.Labels(21, 0, 0, {{5, -14, 0, "X"}});
    plan.Labels(15, 0, 0, {{5, 0, 10, "1"}});
}

void Step2() {
    OnB(30, tx[3] + 20 * ScaleX);
    OnB(31, tx[4] - 12 * ScaleX);
    for (const auto& c : Carried) {
        TableFoot5(c[1], tx[c[0]], ty[c[0]], tx[5], ty[5], Slope2);
        SlopeVector(-1 / Slope2, OriginY - tz[c[0]]);
        tx[c[2]] = tx[c[1]] + LineIsectX;
        ty[c[2]] = ty[c[1]] + LineIsectY;
    }
    Select(LinkPen);
    for (const auto& c : Shown) {
        DrawLine(tx[c[0]], tz[c[0]], tx[c[0]], ty[c[0]]);
        PathTo({tx[c[1]], ty[c[1]]});
    }
    Select(LinePen);
    plan.Line(11, 12);
    plan.Line(13, 14);
    Select(ThickPen(2));
    for (const auto& c : Shown) {
        DrawLine(tx[c[1]], ty[c[1]], tx[c[2]], ty[c[2]]);
        DrawLine(tx[c[0]], tz[c[0]], tx[c[0]], OriginY);
    }
    for (const auto& c : Shown) Dots(ThinPen(9), ColorBrush(9), {{tx[c[2]], ty[c[2]]}}, 2);
    for (const auto& c : Shown) Dots(ThinPen(9), ColorBrush(9), {{tx[c[0]], tz[c[0]]}}, 2);
    for (const auto& c : Shown) Dots(ThinPen(9), ColorBrush(9), {{tx[c[0]], ty[c[0]]}}, 2);
    Labels(22, 0, 3, {{tx[12] - 100 * ScaleX, ty[12], 0, 0, "a''"},
                      {tx[35] - 70 * ScaleX, ty[35] + 27 * ScaleY, 0, 0, "b''"}});
    Labels(14, 0, 0, {{tx[12] - 100 * ScaleX, ty[12], 15, 10, "1"},
                      {tx[35] - 70 * ScaleX, ty[35] + 27 * ScaleY, 15, 10, "1"}});
    const char* names[3][2] = {{"1''", "1'"}, {"2''", "2'"}, {"3''", "3'"}};
    for (int i = 0; i < 3; ++i) {
        const int p = Shown[i][0], n = Shown[i][2];
        Labels(16, 0, 0, {{tx[p], tz[p], -5, -22, names[i][0]}, {tx[p], ty[p], -15, -20, names[i][1]},
                          {tx[n], ty[n], -4, 4, names[i][0]}});
        plan.Labels(14, 0, 0, {{n, 7, 13, "1"}});
    }
}

void Step4() {
    Slope4 = plan.Slope(11, 12);
    SlopeVector(Slope4, 100);
    tx[15] = tx[12] + LineIsectX;
    ty[15] = ty[12] + LineIsectY;
    SlopeVector(-1 / Slope4, 80);
    tx[17] = tx[15] - LineIsectX;
    ty[17] = ty[15] - LineIsectY;
    SlopeVector(-1 / Slope4, 140);
    tx[16] = tx[15] + LineIsectX;
    ty[16] = ty[15] + LineIsectY;
    Select(AxisPen);
    plan.Line(17, 16);
    plan.Labels(21, 0, 0, {{17, -20, -10, "X"}});
    plan.Labels(15, 0, 1, {{17, -6, 0, "2"}});
}

void Step5() {
    plan.Meet(20, 14, Slope4, 15, -1 / Slope4);
    Length3 = TableDistance5(1, 7);
    Length4 = TableDistance5(3, 9);
    SlopeVector(Slope4, Length3);
    tx[21] = tx[15] + LineIsectX;
    ty[21] = ty[15] + LineIsectY;
    SlopeVector(Slope4, Length4);
    tx[22] = tx[20] + LineIsectX;
    ty[22] = ty[20] + LineIsectY;
    Select(ThinPen(10));
    plan.Line(12, 15);
    plan.Line(14, 20);
    Select(ThickPen(6));
    for (const auto& c : Shown) DrawLine(tx[c[0]], ty[c[0]], tx[c[1]], ty[c[1]]);
    plan.Line(15, 21);
    plan.Line(20, 22);
    PointMark5(tx[21], ty[21], ColorBrush(4));
    PointMark5(tx[22], ty[22], ColorBrush(4));
    for (const auto& c : Shown) Dots(ThinPen(9), ColorBrush(9), {{tx[c[2]], ty[c[2]]}}, 2);
    for (const auto& c : Shown) Dots(ThinPen(9), ColorBrush(9), {{tx[c[0]], ty[c[0]]}}, 2);
    plan.Labels(22, 0, 3, {{21, -4, -28, "a'"}, {22, -4, 3, "b'"}});
    plan.Labels(14, 0, 0, {{21, 7, -18, "2"}, {22, 7, 13, "2"}});
}

void Step6() {
    Select(ThickPen(9));
    plan.Line(21, 22);
    PointMark5(tx[21], ty[21], ColorBrush(4));
    PointMark5(tx[22], ty[22], ColorBrush(4));
    plan.Labels(27, 1, 3, {{21, 8, 2, "r"}});
    plan.Labels(22, 0, 3, {{21, 23, 6, "(a, b)"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, nullptr, Step4, Step5, Step6};

}  // namespace

void Illustration5_12() { RunStep(Steps); }
