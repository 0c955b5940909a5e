// Illustration 2.9: constructing the traces of a plane given by a triangle
// ABC, three ways.  Example 1 (steps 0-5): from one trace point, a frontal
// and a horizontal; example 2 (steps 6-16): from two trace points and a
// frontal; example 3 (steps 17-26): from three points of the two traces.
// The text column lists the way's stages and shows the current one in black.
#include "chapters/ch02/ch02.h"
#include "kit/drawing.h"

namespace {

// The slope of B''C'' (example 1, step 1), which step 5 takes again for
// the frontal trace; the front view of the frontal through C (example 2,
// step 13), to which the frontal trace drawn by step 16 is parallel.
double SlopeOfBCFront, FrontalSlope;

constexpr Pen FrontalPen = ThickPen(5);
constexpr Pen ProlongPen = ThickPen(13);

// The given triangles: x, offsets of the horizontal and frontal projections
// from the axis, and the label offsets A'', B'', C'', A', B', C'.
struct Example {
    double v[3][3];
    double labels[6][2];
    Brush brush;
    double axisEnd;
    double labelHeight;
};
const Example Examples[3] = {
    {{{30, 260, 40}, {110, 50, 180}, {320, 50, 40}},
     {{-5, 4}, {-12, -22}, {8, -14}, {-5, 4}, {-12, -22}, {-5, -22}}, PlaneQuadBrush, 470, 20},
    {{{60, 70, 160}, {160, 200, 190}, {260, 110, 70}},
     {{-23, -13}, {-8, -22}, {5, -18}, {-5, -22}, {-12, 4}, {-2, 5}}, CreamBrush, 470, 20},
    {{{90, 130, 40}, {175, 190, 200}, {275, 65, 110}},
     {{-23, -13}, {-8, -22}, {-2, -25}, {-20, 2}, {-10, 3}, {0, 2}}, PaleGreenBrush, 480, 22},
};

void DrawExample(int e) {
    const Example& ex = Examples[e];
    POINT plan[3], front[3];
    for (int k = 1; k <= 3; k++) {
        tx[k] = ex.v[k - 1][0] * ScaleX;
        ty[k] = OriginY + ex.v[k - 1][1] * ScaleY;
        tz[k] = OriginY - ex.v[k - 1][2] * ScaleY;
        plan[k - 1] = {Trunc(tx[k]), Trunc(ty[k])};
        front[k - 1] = {Trunc(tx[k]), Trunc(tz[k])};
    }
    ProjectionAxis(ex.axisEnd * ScaleX, AxisPen);
    Select(OutlinePen);
    Select(ex.brush);
    DrawPolygon(plan, 3);
    DrawPolygon(front, 3);
    for (int k = 1; k <= 3; k++) Dots(ThinPen(4), ColorBrush(14), {{tx[k], ty[k]}});
    for (int k = 1; k <= 3; k++) Dots(ThinPen(4), ColorBrush(14), {{tx[k], tz[k]}});
    if (e == 0) SelectTextColour(BlackText);
    const auto& o = ex.labels;
    Labels(ex.labelHeight, 3,
           {{tx[1], tz[1], o[0][0], o[0][1], "A''"},
            {tx[2], tz[2], o[1][0], o[1][1], "B''"},
            {tx[3], tz[3], o[2][0], o[2][1], "C ''"},
            {tx[1], ty[1], o[3][0], o[3][1], "A'"},
            {tx[2], ty[2], o[4][0], o[4][1], "B'"},
            {tx[3], ty[3], o[5][0], o[5][1], "C '"}});
}

// Two short strokes beside each of two parallel lines: the stroke vector
// Q - P of the first line, drawn at P and at M of the second, each shifted
// by its design offset.
void ParallelMarks(double px, double py, double qx, double qy, double mx, double my, const double (&o)[4][2]) {
    const double vx = qx - px, vy = qy - py;
    Select(ThickPen(0));
    for (int i = 0; i < 4; i++) {
        const double sx = (i < 2 ? px : mx) + o[i][0] * ScaleX;
        const double sy = (i < 2 ? py : my) + o[i][1] * ScaleY;
        DrawLine(sx, sy, sx + vx, sy + vy);
    }
}

}  // namespace

void Card2_9() {
    if (!CardShown(9)) return;
    DrawCardFrame(2, 2);
    TextAt(DevX(535), Trunc(372 * ScaleY - ScrollPixels), "2.9  Построение следа плоскости");
    static const CardPoint Lower[] = {{570, 525}, {680, 475}, {600, 475}};
    static const CardPoint Upper[] = {{570, 440}, {680, 440}, {600, 395}};
    static const CardSegment Traces[] = {{585, 530, 751, 455}, {751, 455, 640, 393}};
    static const CardSegment Thin[] = {{535, 455, 767, 455}, {680, 440, 707, 455}, {680, 475, 707, 475}, {707, 455, 707, 475}};
    static const CardDisc Points[] = {{707, 475, 2}, {707, 455, 2}};
    Select(ColorBrush(14));
    Select(CardThickPen2(9));
    DrawCardPolygon(Lower);
    DrawCardPolygon(Upper);
    DrawCardSegments(Traces);
    Select(CardThinPen2(9));
    DrawCardSegments(Thin);
    DrawCardDiscs(Points);
}

namespace {

// ------------------------- example 1: a trace point and level lines
void Step0() {
    SetCaption("    2.9  Построение  следа  плоскости");
    OriginY = 235 * ScaleY;
    DrawExample(0);
    Text2_9Page1();
}

void Step1() {
    SlopeOfBCFront = (tz[3] - tz[2]) / (tx[3] - tx[2]);
    tx[4] = tx[3] + (OriginY - tz[3]) / SlopeOfBCFront;
    tz[4] = OriginY;
    Line(ProlongPen, tx[3], tz[3], tx[4], tz[4]);
    RedDot({tx[4], tz[4]});
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], tz[3]}});
    Labels(16, 0, {{tx[4], tz[4], -3, -22, "1''"}});
    Text2_9Page2(1);
}

void Step2() {
    ty[4] = ty[3];
    Line(ProlongPen, tx[3], ty[3], tx[4], ty[4]);
    Line(LinkPen, tx[4], tz[4], tx[4], ty[4]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], ty[3]}});
    RedDot({tx[4], ty[4]});
    RedDot({tx[4], tz[4]});
    Labels(16, 0, {{tx[4], ty[4], -3, 5, "1'"}});
}

void Step3() {
    const double acPlan = (ty[3] - ty[1]) / (tx[3] - tx[1]);
    tx[5] = tx[4] + (OriginY - ty[4]) / acPlan;
    tx[6] = 70 * ScaleX;
    ty[6] = ty[4] + (tx[6] - tx[4]) * acPlan;
    Line(OutlinePen, tx[6], ty[6], tx[5], OriginY);
    static const double Offsets[4][2] = {{-11, 0}, {-3, 10}, {-11, -1}, {-3, 9}};
    ParallelMarks(0.7 * tx[6] + 0.3 * tx[5], 0.7 * ty[6] + 0.3 * OriginY, 0.74 * tx[6] + 0.26 * tx[5],
                  0.74 * ty[6] + 0.26 * OriginY, 0.5 * (tx[1] + tx[3]), 0.5 * (ty[1] + ty[3]), Offsets);
    RedDot({tx[5], OriginY});
    RedDot({tx[4], ty[4]});
    TraceLabel(tx[6], ty[6], 30, -17, "h'", 12, nullptr, 0, 22, 15, 0);
    Text2_9Page1();
    Text2_9Page2(2);
}

void Step4() {
    Labels(20, 3, {{tx[5], OriginY, -3, -22, "K"}});
    Text2_9Page1();
    Text2_9Page2(3);
}

void Step5() {
    tx[7] = 160 * ScaleX;
    tz[7] = OriginY + (tx[7] - tx[5]) * SlopeOfBCFront;
    Line(OutlinePen, tx[5], OriginY, tx[7], tz[7]);
    static const double Offsets[4][2] = {{-11, 0}, {-3, -9}, {-11, -1}, {-4, -9}};
    ParallelMarks(0.6 * tx[5] + 0.4 * tx[7], 0.6 * OriginY + 0.4 * tz[7], 0.55 * tx[5] + 0.45 * tx[7],
                  0.55 * OriginY + 0.45 * tz[7], 0.5 * (tx[2] + tx[3]), 0.5 * (tz[2] + tz[3]), Offsets);
    RedDot({tx[5], OriginY});
    TraceLabel(tx[7], tz[7], 48, 0, "f ''", 7, nullptr, 0, 22, 15, 0);
    Text2_9Page1();
    Text2_9Page2(4);
}

void Step6() {
    ClearScreen();
    DrawExample(1);
    Text2_9Page3();
}

void Step7() {
    const double acFront = (tz[3] - tz[1]) / (tx[3] - tx[1]);
    const double acPlan = (ty[3] - ty[1]) / (tx[3] - tx[1]);
    tx[4] = tx[3] + (OriginY - tz[3]) / acFront;
    tz[4] = OriginY;
    ty[4] = ty[3] + (tx[4] - tx[3]) * acPlan;
    Line(ProlongPen, tx[3], tz[3], tx[4], tz[4]);
    RedDot({tx[4], tz[4]});
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], tz[3]}});
    Labels(16, 0, {{tx[4], tz[4], -5, -21, "1''"}});
    Text2_9Page4(1);
}

void Step8() {
    Line(ProlongPen, tx[3], ty[3], tx[4], ty[4]);
    Line(LinkPen, tx[4], tz[4], tx[4], ty[4]);
    RedDot({tx[4], ty[4]});
    RedDot({tx[4], tz[4]});
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], ty[3]}});
    Labels(16, 0, {{tx[4], ty[4], 8, -15, "1'"}});
}

void Step9() {
    const double bcFront = (tz[3] - tz[2]) / (tx[3] - tx[2]);
    const double bcPlan = (ty[3] - ty[2]) / (tx[3] - tx[2]);
    tx[5] = tx[3] + (OriginY - tz[3]) / bcFront;
    tz[5] = OriginY;
    ty[5] = ty[3] + (tx[5] - tx[3]) * bcPlan;
    Line(ProlongPen, tx[3], tz[3], tx[5], tz[5]);
    RedDot({tx[5], tz[5]});
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], tz[3]}});
    Labels(16, 0, {{tx[5], tz[5], 2, -21, "2''"}});
}

void Step10() {
    Line(ProlongPen, tx[3], ty[3], tx[5], ty[5]);
    Line(LinkPen, tx[5], tz[5], tx[5], ty[5]);
    RedDot({tx[5], ty[5]});
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], ty[3]}});
    Labels(16, 0, {{tx[5], ty[5], 8, -15, "2'"}});
}

void Step11() {
    const double tracePlan = (ty[5] - ty[4]) / (tx[5] - tx[4]);
    tx[6] = tx[4] + (OriginY - ty[4]) / tracePlan;
    const Pt step = SlopeVector(tracePlan, 40 * ScaleY);
    tx[9] = tx[4] + step.x;
    ty[9] = ty[4] + step.y;
    tx[0] = 0.95 * tx[9] + 0.05 * tx[6];
    ty[0] = 0.95 * ty[9] + 0.05 * OriginY;
    Line(OutlinePen, tx[9], ty[9], tx[6], OriginY);
    RedDot({tx[6], OriginY});
    RedDot({tx[5], ty[5]});
    RedDot({tx[4], ty[4]});
    Path(AxisPen, {{tx[0], ty[0]},
                   {tx[0] - 50 * ScaleX, ty[0] + 40 * ScaleY},
                   {tx[0] - 80 * ScaleX, ty[0] + 40 * ScaleY}});
    TraceLabel(tx[0], ty[0], -75, 15, "h'", 12, nullptr, 0, 22, 15, 0);
    Text2_9Page3();
    Text2_9Page4(2);
}

void Step12() {
    Labels(20, 3, {{tx[6], OriginY, -12, 4, "K"}});
}

void Step13() {
    const double abPlan = (ty[2] - ty[1]) / (tx[2] - tx[1]);
    const double abFront = (tz[2] - tz[1]) / (tx[2] - tx[1]);
    tx[7] = tx[1] + (ty[3] - ty[1]) / abPlan;
    ty[7] = ty[3];
    tz[7] = tz[1] + (tx[7] - tx[1]) * abFront;
    FrontalSlope = (tz[7] - tz[3]) / (tx[7] - tx[3]);
    tz[10] = tz[3] + (tx[1] - 20 * ScaleX - tx[3]) * FrontalSlope;
    Line(FrontalPen, tx[3], ty[3], tx[1] - 20 * ScaleX, ty[3]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], ty[3]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[7], ty[7]}});
    Labels(19, 3, {{tx[1], ty[3], 75, 4, "f '"}});
    Labels(16, 0, {{tx[7], ty[7], -10, 4, "3'"}});
    Text2_9Page3();
    Text2_9Page4(3);
}

void Step14() {
    Line(LinkPen, tx[7], ty[7], tx[7], tz[7]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[7], tz[7]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[7], ty[7]}});
    Labels(16, 0, {{tx[7], tz[7], -2, -20, "3''"}});
}

void Step15() {
    Line(FrontalPen, tx[3], tz[3], tx[1] - 20 * ScaleX, tz[10]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[7], tz[7]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], tz[3]}});
    Labels(19, 3, {{tx[7], tz[7], 60, 10, "f ''"}});
}

void Step16() {
    const Crossings cut = IntersectLineCircle(tx[6], OriginY, 260 * ScaleY, tx[6], OriginY, FrontalSlope);
    tx[8] = cut.a.x;
    tz[8] = cut.a.y;
    const double gx = tx[1] - 20 * ScaleX, gz = tz[10];
    static const double Offsets[4][2] = {{-11, 0}, {-3, -9}, {-11, -1}, {-4, -9}};
    ParallelMarks(0.5 * tx[6] + 0.5 * tx[8], 0.5 * OriginY + 0.5 * tz[8], 0.42 * tx[6] + 0.58 * tx[8],
                  0.42 * OriginY + 0.58 * tz[8], 0.45 * tx[3] + 0.55 * gx, 0.45 * tz[3] + 0.55 * gz, Offsets);
    Line(OutlinePen, tx[6], OriginY, tx[8], tz[8]);
    RedDot({tx[6], OriginY});
    TraceLabel(tx[8], tz[8], 18, 25, "f ''", 7, nullptr, 0, 22, 15, 0);
}

void Step17() {
    ClearScreen();
    DrawExample(2);
    Text2_9Page5();
}

void Step18() {
    const double acPlan = (ty[3] - ty[1]) / (tx[3] - tx[1]);
    const double acFront = (tz[3] - tz[1]) / (tx[3] - tx[1]);
    tx[4] = tx[3] + (OriginY - ty[3]) / acPlan;
    ty[4] = OriginY;
    tz[4] = tz[3] + (tx[4] - tx[3]) * acFront;
    Line(ProlongPen, tx[3], ty[3], tx[4], ty[4]);
    RedDot({tx[4], ty[4]});
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], ty[3]}});
    Labels(16, 0, {{tx[4], ty[4], -5, 5, "1'"}});
    Text2_9Page6(1);
}

void Step19() {
    Line(ProlongPen, tx[3], tz[3], tx[4], tz[4]);
    Line(LinkPen, tx[4], ty[4], tx[4], tz[4]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], tz[3]}});
    RedDot({tx[4], tz[4]});
    RedDot({tx[4], ty[4]});
    Labels(16, 0, {{tx[4], tz[4], 9, -5, "1''"}});
}

void Step20() {
    const double bcPlan = (ty[3] - ty[2]) / (tx[3] - tx[2]);
    const double bcFront = (tz[3] - tz[2]) / (tx[3] - tx[2]);
    tx[5] = tx[3] + (OriginY - ty[3]) / bcPlan;
    ty[5] = OriginY;
    tz[5] = tz[3] + (tx[5] - tx[3]) * bcFront;
    Line(ProlongPen, tx[3], ty[3], tx[5], ty[5]);
    RedDot({tx[5], ty[5]});
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], ty[3]}});
    Labels(16, 0, {{tx[5], ty[5], 2, 4, "2'"}});
}

void Step21() {
    Line(ProlongPen, tx[3], tz[3], tx[5], tz[5]);
    Line(LinkPen, tx[5], ty[5], tx[5], tz[5]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], tz[3]}});
    RedDot({tx[5], tz[5]});
    Labels(16, 0, {{tx[5], tz[5], 9, -4, "2''"}});
}

void Step22() {
    const double abFront = (tz[2] - tz[1]) / (tx[2] - tx[1]);
    const double abPlan = (ty[2] - ty[1]) / (tx[2] - tx[1]);
    tx[7] = tx[1] + (OriginY - tz[1]) / abFront;
    tz[7] = OriginY;
    ty[7] = ty[1] + (tx[7] - tx[1]) * abPlan;
    Line(ProlongPen, tx[1], tz[1], tx[7], tz[7]);
    RedDot({tx[7], tz[7]});
    Dots(ThinPen(4), ColorBrush(14), {{tx[1], tz[1]}});
    Labels(16, 0, {{tx[7], tz[7], 12, -18, "3''"}});
}

void Step23() {
    Line(ProlongPen, tx[1], ty[1], tx[7], ty[7]);
    Line(LinkPen, tx[7], tz[7], tx[7], ty[7]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[1], ty[1]}});
    RedDot({tx[7], tz[7]});
    RedDot({tx[7], ty[7]});
    Labels(16, 0, {{tx[7], ty[7], -20, -12, "3'"}});
}

void Step24() {
    const double traceFront = (tz[5] - tz[4]) / (tx[5] - tx[4]);
    tx[6] = tx[4] + (OriginY - tz[4]) / traceFront;
    const Pt step = SlopeVector(traceFront, 75 * ScaleY);
    tx[9] = tx[4] + step.x;
    tz[9] = tz[4] + step.y;
    Line(OutlinePen, tx[9], tz[9], tx[6], OriginY);
    RedDot({tx[6], OriginY});
    RedDot({tx[5], tz[5]});
    RedDot({tx[4], tz[4]});
    TraceLabel(tx[9], tz[9], -2, 5, "f ''", 7, nullptr, 0, 22, 15, 0);
    Text2_9Page5();
    Text2_9Page6(2);
}

void Step25() {
    Labels(20, 3, {{tx[6], OriginY, -8, 4, "K"}});
}

void Step26() {
    const double tracePlan = (ty[7] - OriginY) / (tx[7] - tx[6]);
    tx[10] = tx[7] - 50 * ScaleX;
    ty[10] = OriginY + (tx[10] - tx[6]) * tracePlan;
    Line(OutlinePen, tx[6], OriginY, tx[10], ty[10]);
    RedDot({tx[7], ty[7]});
    RedDot({tx[6], OriginY});
    TraceLabel(tx[10], ty[10], 3, 3, "h'", 12, nullptr, 0, 22, 15, 0);
    Text2_9Page5();
    Text2_9Page6(3);
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10,
                              Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19, Step20,
                              Step21, Step22, Step23, Step24, Step25, Step26};

}  // namespace

void Illustration2_9() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
// An odd page prints every stage of its way in grey and the introduction in
// black; its even page prints one stage again in black over the grey, from
// the same table.

namespace {

// 21 * ScaleY; 23 * ScaleY above 1 and 22 * TextScaleY above 1.65.
constexpr HeightRule PageHeight = UnfittedHeight(21, 23, 22);

// The stages of the three ways, up to three lines each.
const TextLine Way1Stage1[] = {{463, 335, "- с помощью прямой плоскости"}, {475, 355, "находим точку следа;"}};
const TextLine Way1Stage2[] = {{463, 375, "- через нее проводим след"}, {475, 395, "параллельно прямой уровня;"}};
const TextLine Way1Stage3[] = {{463, 415, "- на оси X получаем точку"}, {475, 435, "схода следов;"}};
const TextLine Way1Stage4[] = {{463, 455, "- через точку схода проводим"},
                               {475, 475, "второй след параллельно второй"},
                               {475, 495, "прямой уровня плоскости."}};
const TextLine Way2Stage1[] = {{463, 380, "- с помощью двух прямых"},
                               {475, 400, "плоскости находим две точки"},
                               {475, 420, "одного следа (или двух следов);"}};
const TextLine Way2Stage2[] = {{463, 440, "- через них проводим след и на"}, {475, 460, "оси получаем точку схода;"}};
const TextLine Way2Stage3[] = {{463, 480, "- через точку схода проводим"},
                               {475, 500, "второй след параллельно прямой"},
                               {475, 520, "уровня плоскости."}};
const TextLine Way3Stage1[] = {{463, 405, "- с помощью трех прямых"},
                               {475, 425, "находим две точки одного следа"},
                               {475, 445, "и одну точку другого;"}};
const TextLine Way3Stage2[] = {{463, 465, "- через две точки проводим след"},
                               {475, 485, "и на оси получаем точку схода;"}};
const TextLine Way3Stage3[] = {{463, 505, "- через точку схода и третью"}, {475, 525, "точку проводим второй след."}};

// The introduction, up to the way of its page.
const TextLine Way1Intro[] = {
    {500, 250, "Построить следы плоскости"},
    {475, 270, "можно следующими способами:"},
    {463, 295, "1) по точке следа, фронтали и"},
    {490, 315, "горизонтали плоскости"},
};
const TextLine Way2Intro[] = {
    {500, 250, "Построить следы плоскости"},
    {470, 270, "можно следующими способами:"},
    {463, 295, "1) по точке следа, фронтали и"},
    {490, 315, "горизонтали плоскости;"},
    {463, 340, "2) по двум точкам следов и"},
    {490, 360, "фронтали или горизонтали"},
};
const TextLine Way3Intro[] = {
    {500, 250, "Построить следы плоскости"},
    {470, 270, "можно следующими способами:"},
    {463, 295, "1) по точке следа, фронтали и"},
    {490, 315, "горизонтали плоскости;"},
    {463, 340, "2) по двум точкам следов и"},
    {490, 360, "фронтали или горизонтали;"},
    {463, 385, "3) по трем точкам двух следов."},
};

constexpr PageBlock ColourBlock(const PageItems<TextLine>& lines, COLORREF colour) {
    return {.height = PageHeight, .colour = colour, .lines = lines};
}
// The odd page of a way: its first stage, then the blocks (the further
// stages in grey, the introduction in black).
constexpr PageDescription WayPage(const PageItems<TextLine>& first, const PageItems<PageBlock>& blocks) {
    return {.height = PageHeight, .colour = GreyText, .lines = first, .runs = blocks, .setsTextFontHeight = true};
}
// The even page: one stage in black.
constexpr PageDescription StagePage(const PageItems<TextLine>& stage) {
    return {.height = PageHeight, .colour = BlackText, .lines = stage, .setsTextFontHeight = true};
}

const PageBlock Way1Blocks[] = {ColourBlock(Way1Stage2, GreyText), ColourBlock(Way1Stage3, GreyText),
                                ColourBlock(Way1Stage4, GreyText), ColourBlock(Way1Intro, BlackText)};
const PageDescription Page1 = WayPage(Way1Stage1, Way1Blocks);
MORLIN_PAGE("2.9", Page1);
const PageDescription Page2Stages[] = {StagePage(Way1Stage1), StagePage(Way1Stage2), StagePage(Way1Stage3),
                                       StagePage(Way1Stage4)};
MORLIN_PAGE("2.9", Page2Stages[0]);
MORLIN_PAGE("2.9", Page2Stages[1]);
MORLIN_PAGE("2.9", Page2Stages[2]);
MORLIN_PAGE("2.9", Page2Stages[3]);

const PageBlock Way2Blocks[] = {ColourBlock(Way2Stage2, GreyText), ColourBlock(Way2Stage3, GreyText),
                                ColourBlock(Way2Intro, BlackText)};
const PageDescription Page3 = WayPage(Way2Stage1, Way2Blocks);
MORLIN_PAGE("2.9", Page3);
const PageDescription Page4Stages[] = {StagePage(Way2Stage1), StagePage(Way2Stage2), StagePage(Way2Stage3)};
MORLIN_PAGE("2.9", Page4Stages[0]);
MORLIN_PAGE("2.9", Page4Stages[1]);
MORLIN_PAGE("2.9", Page4Stages[2]);

const PageBlock Way3Blocks[] = {ColourBlock(Way3Stage2, GreyText), ColourBlock(Way3Stage3, GreyText),
                                ColourBlock(Way3Intro, BlackText)};
const PageDescription Page5 = WayPage(Way3Stage1, Way3Blocks);
MORLIN_PAGE("2.9", Page5);
const PageDescription Page6Stages[] = {StagePage(Way3Stage1), StagePage(Way3Stage2), StagePage(Way3Stage3)};
MORLIN_PAGE("2.9", Page6Stages[0]);
MORLIN_PAGE("2.9", Page6Stages[1]);
MORLIN_PAGE("2.9", Page6Stages[2]);

}  // namespace

// The odd pages print their way; the even ones stage n (from 1) of it,
// nothing for any other n.
void Text2_9Page1() { PrintPage(Page1); }
void Text2_9Page2(int n) {
    if (n >= 1 && n <= 4) PrintPage(Page2Stages[n - 1]);
}
void Text2_9Page3() { PrintPage(Page3); }
void Text2_9Page4(int n) {
    if (n >= 1 && n <= 3) PrintPage(Page4Stages[n - 1]);
}
void Text2_9Page5() { PrintPage(Page5); }
void Text2_9Page6(int n) {
    if (n >= 1 && n <= 3) PrintPage(Page6Stages[n - 1]);
}
