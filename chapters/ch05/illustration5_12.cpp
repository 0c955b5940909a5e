// Illustration 5.12: the distance between two parallel lines a and b.  A new
// frontal plane parallel to them (X1 parallel to a') shows them in true
// length; a new horizontal plane perpendicular to them (X2 perpendicular to
// a''1) shows them as the points a'2 and b'2, whose distance is rho(a, b).
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The point table: a by A1, A2 and b by B1, B2 (B3, B4 between them); the
// axis X1, the points' feet on it and their first new views; the axis X2 and
// the foot on it of NewB2's line; the point views of a and b.
// clang-format off
enum : int {
    A1 = 1, A2, B1, B2, X1Start, X1End, FootA1, FootA2, FootB1, FootB2, NewA1, NewA2, NewB1, NewB2,
    X2Mid, X2End, X2Start, FootX2 = 20, PointA, PointB, B3 = 30, B4, FootB3, FootB4, NewB3, NewB4,
};
// clang-format on

// The slopes of a' (the axis X1 runs parallel to it) and a'', and of a''1
// (the axis X2 runs perpendicular to it); b is parallel to a.
double SlopeAPlan, SlopeAFront, SlopeA1;

// Point k of b at device x, on b'' and b'.
void OnB(int k, double x) {
    tx[k] = x;
    tz[k] = tz[B1] + (x - tx[B1]) * SlopeAFront;
    ty[k] = ty[B1] + (x - tx[B1]) * SlopeAPlan;
}

// The points carried to the first new view: (point, its foot, its new view).
const int Carried[6][3] = {{A1, FootA1, NewA1}, {A2, FootA2, NewA2}, {B1, FootB1, NewB1},
                           {B2, FootB2, NewB2}, {B3, FootB3, NewB3}, {B4, FootB4, NewB4}};
// The points of the construction drawn with link lines and dots: 1, 2, 3.
const int Shown[3][3] = {{A1, FootA1, NewA1}, {A2, FootA2, NewA2}, {B3, FootB3, NewB3}};

const TextLine PageLines[] = {
    {410, 30, "Для  определения  расстояния  между"},
    {380, 53, "параллельными  прямыми  достаточно  пере-"},
    {380, 76, "вести  их  в  проецирующее  положение  двумя"},
    {380, 99, "заменами  плоскостей  проекций."},
};
const PageDescription Page1 = {.height = TwoLevelHeight(22, 21.5),
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.12", Page1);

}  // namespace

void Text5_12Page1() { PrintPage(Page1); }

namespace {

void Given() {
    SetCaption("   5.12  Расстояние  между  параллельными  прямыми");
    OriginY = 200 * ScaleY;
    tx[A1] = 60 * ScaleX;
    tz[A1] = 175 * ScaleY;
    ty[A1] = 375 * ScaleY;
    tx[A2] = 210 * ScaleX;
    tz[A2] = 100 * ScaleY;
    ty[A2] = 250 * ScaleY;
    SlopeAPlan = plan.Slope(A1, A2);
    SlopeAFront = front.Slope(A1, A2);
    tx[B1] = 90 * ScaleX;
    tz[B1] = 100 * ScaleY;
    ty[B1] = 425 * ScaleY;
    OnB(B2, 240 * ScaleX);
    Select(ThickPen(Black));
    DrawLine(10 * ScaleX, OriginY, 330 * ScaleX, OriginY);
    Select(LinePen);
    front.Line(A1, A2);
    plan.Line(A1, A2);
    front.Line(B1, B2);
    plan.Line(B1, B2);
    SelectTextColour(BlackText);
    Labels(22, Times, Italic,
           {{140 * ScaleX, 135 * ScaleY, 0, 0, "a''"},
            {150 * ScaleX, 45 * ScaleY, 0, 0, "b''"},
            {125 * ScaleX, 285 * ScaleY, 0, 0, "a'"},
            {160 * ScaleX, 335 * ScaleY, 0, 0, "b'"}});
    Labels(21, Times, Regular, {{15 * ScaleX, 205 * ScaleY, 0, 0, "X"}});
    Text5_12Page1();
}

void FirstNewAxis() {
    const double px = tx[B1] + 10 * ScaleX, py = ty[B1] + 40 * ScaleY;
    const Pt step = SlopeVector(SlopeAPlan, 270);
    tx[X1End] = px + ScaleX * step.x;
    ty[X1End] = py + ScaleY * step.y;
    const Pt step2 = SlopeVector(SlopeAPlan, 20);
    tx[X1Start] = px - ScaleX * step2.x;
    ty[X1Start] = py - ScaleY * step2.y;
    Select(AxisPen);
    plan.Line(X1Start, X1End);
    plan.Labels(21, Times, Regular, {{X1Start, -14, 0, "X"}});
    plan.Labels(15, Times, Regular, {{X1Start, 0, 10, "1"}});
}

void NewFrontalView() {
    OnB(B3, tx[B1] + 20 * ScaleX);
    OnB(B4, tx[B2] - 12 * ScaleX);
    for (const auto& carried : Carried) {
        plan.Meet(carried[1], carried[0], -1 / SlopeAPlan, X1Start, SlopeAPlan);
        const Pt normal = SlopeVector(-1 / SlopeAPlan, OriginY - tz[carried[0]]);
        tx[carried[2]] = tx[carried[1]] + normal.x;
        ty[carried[2]] = ty[carried[1]] + normal.y;
    }
    Select(LinkPen);
    for (const auto& point : Shown) {
        DrawLine(tx[point[0]], tz[point[0]], tx[point[0]], ty[point[0]]);
        PathTo({tx[point[1]], ty[point[1]]});
    }
    Select(LinePen);
    plan.Line(NewA1, NewA2);
    plan.Line(NewB1, NewB2);
    Select(ThickPen(DarkGreen));
    for (const auto& point : Shown) {
        DrawLine(tx[point[1]], ty[point[1]], tx[point[2]], ty[point[2]]);
        DrawLine(tx[point[0]], tz[point[0]], tx[point[0]], OriginY);
    }
    for (const auto& point : Shown) Dots(ThinPen(Red), ColorBrush(Red), {{tx[point[2]], ty[point[2]]}}, 2);
    for (const auto& point : Shown) Dots(ThinPen(Red), ColorBrush(Red), {{tx[point[0]], tz[point[0]]}}, 2);
    for (const auto& point : Shown) Dots(ThinPen(Red), ColorBrush(Red), {{tx[point[0]], ty[point[0]]}}, 2);
    Labels(22, Times, Italic,
           {{tx[NewA2] - 100 * ScaleX, ty[NewA2], 0, 0, "a''"},
            {tx[NewB4] - 70 * ScaleX, ty[NewB4] + 27 * ScaleY, 0, 0, "b''"}});
    Labels(14, Times, Regular,
           {{tx[NewA2] - 100 * ScaleX, ty[NewA2], 15, 10, "1"},
            {tx[NewB4] - 70 * ScaleX, ty[NewB4] + 27 * ScaleY, 15, 10, "1"}});
    const char* names[3][2] = {{"1''", "1'"}, {"2''", "2'"}, {"3''", "3'"}};
    for (int i = 0; i < 3; ++i) {
        const int p = Shown[i][0], n = Shown[i][2];
        Labels(16, Times, Regular,
               {{tx[p], tz[p], -5, -22, names[i][0]},
                {tx[p], ty[p], -15, -20, names[i][1]},
                {tx[n], ty[n], -4, 4, names[i][0]}});
        plan.Labels(14, Times, Regular, {{n, 7, 13, "1"}});
    }
}

void SecondNewAxis() {
    SlopeA1 = plan.Slope(NewA1, NewA2);
    const Pt step = SlopeVector(SlopeA1, 100);
    tx[X2Mid] = tx[NewA2] + step.x;
    ty[X2Mid] = ty[NewA2] + step.y;
    const Pt normal = SlopeVector(-1 / SlopeA1, 80);
    tx[X2Start] = tx[X2Mid] - normal.x;
    ty[X2Start] = ty[X2Mid] - normal.y;
    const Pt normal2 = SlopeVector(-1 / SlopeA1, 140);
    tx[X2End] = tx[X2Mid] + normal2.x;
    ty[X2End] = ty[X2Mid] + normal2.y;
    Select(AxisPen);
    plan.Line(X2Start, X2End);
    plan.Labels(21, Times, Regular, {{X2Start, -20, -10, "X"}});
    plan.Labels(15, Times, Bold, {{X2Start, -6, 0, "2"}});
}

void PointViews() {
    plan.Meet(FootX2, NewB2, SlopeA1, X2Mid, -1 / SlopeA1);
    const double depthA = Distance(plan, A1, FootA1);
    const double depthB = Distance(plan, B1, FootB1);
    const Pt step = SlopeVector(SlopeA1, depthA);
    tx[PointA] = tx[X2Mid] + step.x;
    ty[PointA] = ty[X2Mid] + step.y;
    const Pt step2 = SlopeVector(SlopeA1, depthB);
    tx[PointB] = tx[FootX2] + step2.x;
    ty[PointB] = ty[FootX2] + step2.y;
    Select(ThinPen(Green));
    plan.Line(NewA2, X2Mid);
    plan.Line(NewB2, FootX2);
    Select(ThickPen(Teal));
    for (const auto& point : Shown) DrawLine(tx[point[0]], ty[point[0]], tx[point[1]], ty[point[1]]);
    plan.Line(X2Mid, PointA);
    plan.Line(FootX2, PointB);
    MarkPoint(tx[PointA], ty[PointA], ColorBrush(DarkBlue));
    MarkPoint(tx[PointB], ty[PointB], ColorBrush(DarkBlue));
    for (const auto& point : Shown) Dots(ThinPen(Red), ColorBrush(Red), {{tx[point[2]], ty[point[2]]}}, 2);
    for (const auto& point : Shown) Dots(ThinPen(Red), ColorBrush(Red), {{tx[point[0]], ty[point[0]]}}, 2);
    plan.Labels(22, Times, Italic, {{PointA, -4, -28, "a'"}, {PointB, -4, 3, "b'"}});
    plan.Labels(14, Times, Regular, {{PointA, 7, -18, "2"}, {PointB, 7, 13, "2"}});
}

void TrueDistance() {
    Select(ThickPen(Red));
    plan.Line(PointA, PointB);
    MarkPoint(tx[PointA], ty[PointA], ColorBrush(DarkBlue));
    MarkPoint(tx[PointB], ty[PointB], ColorBrush(DarkBlue));
    plan.Labels(27, Symbol, Italic, {{PointA, 8, 2, "r"}});
    plan.Labels(22, Times, Italic, {{PointA, 23, 6, "(a, b)"}});
}

const StepRoutine Steps[] = {Given, FirstNewAxis, NewFrontalView, nullptr, SecondNewAxis, PointViews, TrueDistance};

}  // namespace

void Illustration5_12() { RunStep(Steps); }
