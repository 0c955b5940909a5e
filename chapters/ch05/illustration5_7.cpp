// Illustration 5.7: the true shape of a triangle ABC of a plane given by its
// traces, by coincidence.  Level lines give the frontal projection; the
// plane is then turned about its horizontal trace: one point of the frontal
// trace gives the turned trace, the level lines through its points are laid
// down parallel to h0', and each vertex comes onto its level line along the
// perpendicular to h0'.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

constexpr Pen LevelPen = ThickPen(3);
constexpr Brush FaceBrush = CreamBrush;

// The slopes of the plane's horizontal trace h0', its frontal trace f0''
// and the turned frontal trace.
double SlopeH0, SlopeF0, SlopeF0Turned;

void VertexDot(double x, double y) {
    Dots(ThinPen(4), ColorBrush(14), {{x, y}}, FloatScaled{3});
}
void AuxDot(double x, double y) {
    Dots(ThinPen(9), ColorBrush(9), {{x, y}}, 2);
}
void FaceTriangle(int a, int b, int c, bool frontal) {
    const int ids[3] = {a, b, c};
    POINT corners[3];
    for (int k = 0; k < 3; ++k) corners[k] = {Trunc(tx[ids[k]]), Trunc(frontal ? tz[ids[k]] : ty[ids[k]])};
    Select(ThickPen(4));
    Select(FaceBrush);
    DrawPolygon(corners, 3);
}
// A label of a turned element: its text in the font h (italic letters,
// upright digits) at (x, y) + (dx, dy) and a bar `bar` units long along its
// top edge.
void BarLabel(double x, double y, double dx, double dy, const char* text, bool digit, double bar) {
    Labels(digit ? 16 : 19, 0, digit ? 0 : 3, {{x, y, dx, dy, text}});
    LabelBar({x, y}, dx, dx + bar, dy);
}
// The x of the end of a turned level line through point p.
void LevelEnd(int end, int p, double dx) {
    tx[end] = tx[0] + dx * ScaleX;
    ty[end] = ty[p] + (tx[end] - tx[p]) * SlopeH0;
}
// The perpendiculars to h0' and the turned level lines of the final picture.
const int Perpendiculars[][2] = {{3, 23}, {4, 22}, {5, 21}};

const TextLine PageLines[] = {
    {450, 40, "Для  определения  натуральной  вели-"},
    {422, 63, "чины  плоской  фигуры  способом  со-"},
    {422, 86, "вмещения  находят  совмещённое  поло-"},
    {421, 109, "жение  следа  (с  помощью  любой  его"},
    {421, 132, "точки)  и  линии  уровня  плоскости,  про-"},
    {421, 155, "ходящие  через  её  характерные  точки."},
};
const PageDescription Page1 = {
    .height = PageBody, .colour = BlackText, .lines = PageLines, .setsTextFontHeight = true};
MORLIN_PAGE("5.7", Page1);

}  // namespace

void Text5_7Page1() { PrintPage(Page1); }

namespace {

void Step0() {
    SetCaption("   5.7  Способ  совмещения");
    OriginY = 210 * ScaleY;
    tx[0] = 320 * ScaleX;
    StoreAxisPoint(1, 60, 195, 0);
    StoreAxisPoint(2, 115, 0, 285);
    StoreAxisPoint(3, 45, 0, 95);
    StoreAxisPoint(4, 80, 0, 175);
    StoreAxisPoint(5, 230, 0, 45);
    ProjectionAxis(400 * ScaleX);
    Select(ThickPen(4));
    DrawLine(tx[1], tz[1], tx[0], OriginY);
    PathTo({tx[2], ty[2]});
    FaceTriangle(3, 4, 5, false);
    for (int i = 3; i <= 5; ++i) VertexDot(tx[i], ty[i]);
    SelectTextColour(BlackText);
    plan.Labels(19, 0, 3, {{3, -20, -4, "A'"}, {4, -20, 0, "B'"}, {5, 5, 2, "C '"}});
    Labels(20, 0, 3, {{tx[1], tz[1], -30, -8, "f ''"}, {tx[2], ty[2], -28, -18, "h'"}});
    Labels(15, 0, 0, {{tx[1], tz[1], -22, 2, "0"}, {tx[2], ty[2], -20, -8, "0"}});
    Text5_7Page1();
}

void Step1() {
    SlopeH0 = (ty[2] - OriginY) / (tx[2] - tx[0]);
    SlopeF0 = (tz[1] - OriginY) / (tx[1] - tx[0]);
    for (int v = 3; v <= 5; ++v) {
        tx[v + 3] = tx[v] + (OriginY - ty[v]) / SlopeH0;
        tz[v] = OriginY + (tx[v + 3] - tx[0]) * SlopeF0;
    }
    FaceTriangle(3, 4, 5, true);
    Select(LevelPen);
    for (int v = 3; v <= 5; ++v) {
        DrawLine(tx[v], ty[v], tx[v + 3], OriginY);
        DrawLine(tx[v], tz[v], tx[v + 3], tz[v]);
    }
    Select(LinkPen);
    for (int v = 3; v <= 5; ++v) DrawLine(tx[v + 3], tz[v], tx[v + 3], OriginY);
    for (int v = 3; v <= 5; ++v) AuxDot(tx[v + 3], OriginY);
    for (int v = 3; v <= 5; ++v) AuxDot(tx[v + 3], tz[v]);
    for (int v = 3; v <= 5; ++v) VertexDot(tx[v], tz[v]);
    for (int v = 3; v <= 5; ++v) VertexDot(tx[v], ty[v]);
    front.Labels(19, 0, 3, {{3, -22, -14, "A''"}, {4, -22, -12, "B''"}, {5, -12, 3, "C ''"}});
    Labels(16, 0, 0, {{tx[6], OriginY, 3, -18, "1'"}, {tx[7], OriginY, 3, -18, "2'"},
                      {tx[8], OriginY, 3, -18, "3'"}, {tx[6], tz[3], 5, -18, "1''"},
                      {tx[7], tz[4], 5, -18, "2''"}, {tx[8], tz[5], 5, -18, "3''"}});
}

void Step2() {
    const double radius = std::hypot(tx[8] - tx[0], OriginY - tz[5]);
    const Crossings cut = IntersectLineCircle(tx[0], OriginY, radius, tx[8], OriginY, -1 / SlopeH0);
    plan.Set(10, cut.b);
    SlopeF0Turned = (ty[10] - OriginY) / (tx[10] - tx[0]);
    Line(LinkPen, tx[8], OriginY, tx[10], ty[10]);
    Select(ThinPen(13));
    DrawCircleArcBetweenSlopes(tx[0], OriginY, radius, SlopeF0Turned, SlopeF0, FirstToSecond);
    AuxDot(tx[10], ty[10]);
    AuxDot(tx[8], OriginY);
    BarLabel(tx[10], ty[10], 6, -4, "3", true, 7);
}

void Step3() {
    tx[11] = tx[0] + 140 * ScaleX;
    ty[11] = OriginY + (tx[11] - tx[0]) * SlopeF0Turned;
    Line(ThickPen(6), tx[0], OriginY, tx[11], ty[11]);
    AuxDot(tx[10], ty[10]);
    BarLabel(tx[11], ty[11], -18, 2, "f", false, 12);
    plan.Labels(15, 0, 0, {{11, -9, 12, "0"}});
}

void Step4() {
    LevelEnd(12, 10, -130);
    plan.Line(LevelPen, 10, 12);
    AuxDot(tx[10], ty[10]);
}

void Step5() {
    plan.Meet(21, 10, SlopeH0, 5, -1 / SlopeH0);
    plan.Line(LinkPen, 5, 21);
    VertexDot(tx[21], ty[21]);
    VertexDot(tx[5], ty[5]);
    BarLabel(tx[21], ty[21], 6, 2, "C", false, 13);
}

void Step6() {
    plan.Set(13, Meet({tx[0], OriginY}, SlopeF0Turned, {tx[7], OriginY}, -1 / SlopeH0));
    Line(LinkPen, tx[7], OriginY, tx[13], ty[13]);
    AuxDot(tx[13], ty[13]);
    AuxDot(tx[7], OriginY);
    BarLabel(tx[13], ty[13], 6, -4, "2", true, 7);
}

void Step7() {
    LevelEnd(14, 13, -80);
    plan.Line(LevelPen, 13, 14);
    AuxDot(tx[13], ty[13]);
}

void Step8() {
    plan.Meet(22, 13, SlopeH0, 4, -1 / SlopeH0);
    plan.Line(LinkPen, 4, 22);
    VertexDot(tx[22], ty[22]);
    VertexDot(tx[4], ty[4]);
    BarLabel(tx[22], ty[22], -6, 4, "B", false, 13);
}

void Step9() {
    plan.Set(15, Meet({tx[0], OriginY}, SlopeF0Turned, {tx[6], OriginY}, -1 / SlopeH0));
    Line(LinkPen, tx[6], OriginY, tx[15], ty[15]);
    AuxDot(tx[15], ty[15]);
    AuxDot(tx[6], OriginY);
    BarLabel(tx[15], ty[15], 6, -4, "1", true, 7);
}

void Step10() {
    LevelEnd(16, 15, 40);
    plan.Line(LevelPen, 15, 16);
    AuxDot(tx[15], ty[15]);
}

void Step11() {
    plan.Meet(23, 15, SlopeH0, 3, -1 / SlopeH0);
    plan.Line(LinkPen, 3, 23);
    VertexDot(tx[23], ty[23]);
    VertexDot(tx[3], ty[3]);
    BarLabel(tx[23], ty[23], 6, 2, "A", false, 13);
}

void Step12() {
    FaceTriangle(21, 22, 23, false);
    Select(LinkPen);
    for (const auto& p : Perpendiculars) DrawLine(tx[p[0]], ty[p[0]], tx[p[1]], ty[p[1]]);
    DrawLine(tx[6], OriginY, tx[15], ty[15]);
    Select(LevelPen);
    plan.Line(10, 12);
    plan.Line(13, 14);
    plan.Line(15, 16);
    for (const auto& p : Perpendiculars) {
        VertexDot(tx[p[1]], ty[p[1]]);
        VertexDot(tx[p[0]], ty[p[0]]);
    }
    AuxDot(tx[15], ty[15]);
    AuxDot(tx[6], OriginY);
    AuxDot(tx[13], ty[13]);
    AuxDot(tx[7], OriginY);
    AuxDot(tx[10], ty[10]);
    AuxDot(tx[8], OriginY);
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10,
                              Step11, Step12};

}  // namespace

void Illustration5_7() { RunStep(Steps); }
