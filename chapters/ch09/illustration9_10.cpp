// Illustration 9.10: the plane through a point A that touches a surface of
// revolution, a pointed dome.  It is given by two lines that touch the
// surface: the horizontal line h through A touching the parallel at A's
// height (point of tangency K), and the line t = SK, a generator of the
// cone that envelops the surface along that parallel.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"

#include <algorithm>

namespace {

const TextLine Page1Lines[] = {
    {488, 20, "Требуется  построить  плоскость,"},
    {460, 40, "касательную  к  поверхности  вращения"},
    {460, 60, "и  проходящую  через  точку  A,  лежа-"},
    {460, 80, "щую  вне  поверхности.  Плоскость"},
    {461, 100, "зададим  двумя  пересекающимися"},
    {460, 120, "прямыми,  каждая  из  которых  каса-"},
    {460, 140, "ется  поверхности."},
};
const TextLine Page2Lines[] = {
    {485, 170, "Через  A  проводим  горизонталь  h,"},
    {460, 190, "касательную  к  параллели  поверх-"},
    {460, 210, "ности;  K  –  точка  касания."},
};
const TextLine Page3Lines[] = {
    {483, 240, "Через  K  проводим  касательную  t"},
    {460, 260, "к  меридиану.  Проекция  t'  строится"},
    {459, 280, "сразу.  Для  построения  t''  возьмём"},
    {460, 300, "конус,  соосный  с  поверхностью  и"},
    {460, 320, "касающийся  её  по  данной  параллели."},
    {460, 340, "Его  вершину  S  находим  на  главном"},
    {460, 360, "меридиане."},
    {484, 380, "Искомая  касательная  –  прямая  SK,"},
    {460, 400, "образующая  этого  конуса.  Прямые"},
    {460, 420, "h  и  t  задают  касательную  плос-"},
    {460, 440, "кость."},
};
const TextLine Page4Lines[] = {
    {485, 470, "Всего  задача  имеет  два  решения,"},
    {459, 490, "так  как  горизонталь  h  можно"},
    {460, 510, "провести  двумя  способами."},
};

constexpr HeightRule Body = BandedHeight(21.5, 21.5, 21.5, 20.5);
const PageDescription Page1 = {.height = Body, .colour = BlackText, .lines = Page1Lines, .setsTextFontHeight = true};
MORLIN_PAGE("9.10", Page1);
const PageDescription Page2 = {.height = Body, .colour = BlackText, .lines = Page2Lines, .setsTextFontHeight = true};
MORLIN_PAGE("9.10", Page2);
const PageDescription Page3 = {.height = Body, .colour = BlackText, .lines = Page3Lines, .setsTextFontHeight = true};
MORLIN_PAGE("9.10", Page3);
const PageDescription Page4 = {.height = PageBody, .colour = BlackText, .lines = Page4Lines, .setsTextFontHeight = true};
MORLIN_PAGE("9.10", Page4);

void HLines() {
    Select(ThickPen(9));
    DrawLine(WorkX19, WorkY21, WorkX1 + Length3 + 30 * ScaleX, WorkY21);
    DrawLine(WorkX21, WorkY29, WorkX16, WorkY16);
}
void TLines() {
    Select(ThickPen(9));
    DrawLine(WorkX1, WorkY1, WorkX17, WorkY18);
    DrawLine(WorkX1, WorkY17, WorkX17, WorkY20);
}
void ALabels() {
    Labels(21, 0, 3, {{WorkX21 - 15 * ScaleX, WorkY29 - 24 * ScaleY, 0, 0, "A'"},
                {WorkX21 - 5 * ScaleX, WorkY21 - 24 * ScaleY, 0, 0, "A''"}});
}
void ADots() {
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Dot(WorkX21, WorkY21, FloatScaled{3});
    Dot(WorkX21, WorkY29, FloatScaled{3});
}

}  // namespace

void Figure9_10Setup() {
    WorkX1 = 210 * ScaleX;
    WorkY1 = 414 * ScaleY;
    WorkY11 = 279 * ScaleY;
    RandomValue = WorkX1 - 186 * ScaleX;
    WorkX13 = WorkX1 + 186 * ScaleX;
    Length1 = 307 * ScaleY;
    IntersectCircles(RandomValue, WorkY11, Length1, WorkX13, WorkY11, Length1);
    tx[0] = IsectAX;
    tz[0] = IsectAY;
    Slope20 = (tz[0] - WorkY11) / (tx[0] - RandomValue);
    Length3 = IsectBX - WorkX13 + Length1;
    WorkX21 = 44 * ScaleX;
    WorkY29 = 432 * ScaleY;
    WorkY21 = 100 * ScaleY;
}

void Tangent9_10Solve() {
    IntersectLineCircle(WorkX13, WorkY11, Length1, 0, WorkY21, 0);
    WorkX19 = IsectAX;
    WorkX18 = IsectAX;
    Length4 = WorkX1 - WorkX18;
    TangentPointsFromPoint(WorkX1, WorkY1, Length4, WorkX21, WorkY29, &WorkX15, &WorkY15, &WorkX16, &WorkY16);
    Slope25 = (WorkY15 - WorkY29) / (WorkX15 - WorkX21);
    WorkX16 = WorkX1 + Length3 + 20 * ScaleX;
    WorkY16 = WorkY29 + (WorkX16 - WorkX21) * Slope25;
    if (WorkY16 < WorkY11) {
        WorkY16 = WorkY11;
        WorkX16 = WorkX21 + (WorkY16 - WorkY29) / Slope25;
    }
    Slope2 = (WorkX18 - WorkX13) / (WorkY11 - WorkY21);
    WorkY17 = WorkY21 + (WorkX1 - WorkX18) * Slope2;
    WorkX19 = std::min(WorkX21, WorkX19) - 20 * ScaleX;
}

void Figure9_10Draw() {
    Select(DashDotPen(0));
    DrawLine(WorkX1 - Length3 - 25 * ScaleX, WorkY1, WorkX1 + Length3 + 15 * ScaleX, WorkY1);
    DrawLine(WorkX1, 5 * ScaleY, WorkX1, WorkY1 + Length3 + 15 * ScaleY);
    ADots();
    Select(ThickPen(4));
    DrawLine(WorkX13 - Length1, WorkY11, RandomValue + Length1, WorkY11);
    DrawCircleArcBetweenSlopes(RandomValue, WorkY11, Length1, 0, -Slope20, 0);
    DrawCircleArcBetweenSlopes(WorkX13, WorkY11, Length1, Slope20, 0, 3);
    DrawCircleArcBetweenSlopes(WorkX1, WorkY1, Length3, 0, 0, 0);
}

void Text9_10Page1() { PrintPage(Page1); }
void Text9_10Page2() { PrintPage(Page2); }
void Text9_10Page3() { PrintPage(Page3); }
void Text9_10Page4() { PrintPage(Page4); }

namespace {

void Step0() {
    SetCaption("    9.10  Касательная  плоскость");
    Figure9_10Setup();
    Tangent9_10Solve();
    Figure9_10Draw();
    SelectTextColour(BlackText);
    ALabels();
    Text9_10Page1();
}

void Step1() {
    Line(ThickPen(9), WorkX19, WorkY21, WorkX1 + Length3 + 30 * ScaleX, WorkY21);
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Dot(WorkX21, WorkY21, FloatScaled{3});
    Labels(21, 0, 3, {{WorkX1 + Length3 + 15 * ScaleX, WorkY21 - 22 * ScaleY, 0, 0, "h''"}});
    Text9_10Page2();
}

void Step2() {
    Select(EmeraldPen);
    DrawLine(WorkX18, WorkY21, WorkX18, WorkY1);
    DrawLine(WorkX1 + Length4, WorkY21, WorkX1 + Length4, WorkY1);
    Select(ThickPen(4));
    DrawCircleArcBetweenSlopes(WorkX1, WorkY1, Length4, 0, 0, 0);
    Select(ThinPen(4));
    Select(ColorBrush(14));
    for (int side : {-1, 1}) {
        Dot(WorkX1 + side * (Length4 - ScaleX), WorkY1, FloatScaled{3});
        Dot(WorkX1 + side * (Length4 - ScaleX), WorkY21, FloatScaled{3});
    }
    Labels(16, 0, 0,
                   {{WorkX1 + Length4, WorkY21 - 20 * ScaleY, 0, 0, "1''"},
                    {WorkX1 + Length4 + 5 * ScaleX, WorkY1 - 18 * ScaleY, 0, 0, "1'"},
                    {WorkX1 - Length4 - 12 * ScaleX, WorkY21 - 20 * ScaleY, 0, 0, "2''"},
                    {WorkX1 - Length4 - 15 * ScaleX, WorkY1 - 18 * ScaleY, 0, 0, "2'"}});
}

void Step3() {
    Line(ThickPen(9), WorkX21, WorkY29, WorkX16, WorkY16);
    Select(ThinPen(9));
    Dot(WorkX15, WorkY15, FloatScaled{3});
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Dot(WorkX21, WorkY29, FloatScaled{3});
    Labels(21, 0, 3, {{WorkX16 - 15 * ScaleX, WorkY16 - 25 * ScaleY, 0, 0, "h'"}});
    Labels(20, 0, 3, {{WorkX15 - 25 * ScaleX, WorkY15, 0, 0, "K'"}});
}

void Step4() {
    Line(EmeraldPen, WorkX15, WorkY15, WorkX15, WorkY21);
    Select(ThinPen(9));
    Select(ColorBrush(14));
    Dot(WorkX15, WorkY15, FloatScaled{3});
    Dot(WorkX15, WorkY21, FloatScaled{3});
    Labels(20, 0, 3, {{WorkX15 - 23 * ScaleX, WorkY21 - 22 * ScaleY, 0, 0, "K''"}});
}

void Step5() {
    Slope25 = (WorkY1 - WorkY15) / (WorkX1 - WorkX15);
    WorkY18 = ScreenHeight - 10 * ScaleY;
    WorkX17 = WorkX1 + (WorkY18 - WorkY1) / Slope25;
    Line(ThickPen(9), WorkX1, WorkY1, WorkX17, WorkY18);
    Select(ThinPen(9));
    Dot(WorkX15, WorkY15, FloatScaled{3});
    Labels(21, 0, 3, {{WorkX17 - 20 * ScaleX, WorkY18 - 15 * ScaleY, 0, 0, "t'"}});
    Text9_10Page3();
}

void Step6() {
    Select(ThickPen(6));
    DrawLine(WorkX1 - Length4, WorkY21, WorkX1, WorkY17);
    DrawLine(WorkX1 + Length4, WorkY21, WorkX1, WorkY17);
    Select(ThinPen(9));
    Dot(WorkX1 - (Length4 - ScaleX), WorkY21, FloatScaled{3});
    Dot(WorkX1 + (Length4 - ScaleX), WorkY21, FloatScaled{3});
    Dot(WorkX1, WorkY17, FloatScaled{3});
    Labels(21, 0, 3, {{WorkX1 + 12 * ScaleX, WorkY17 - 6 * ScaleY, 0, 0, "S''"}});
}

void Step7() {
    Select(ThickPen(6));
    DrawCircleArcBetweenSlopes(WorkX1, WorkY1, Length4, 0, 0, 0);
    Select(ThinPen(9));
    Dot(WorkX1, WorkY1, FloatScaled{3});
    Dot(WorkX15, WorkY15, FloatScaled{3});
    Select(ThinPen(4));
    Dot(WorkX1 - (Length4 - ScaleX), WorkY1, FloatScaled{3});
    Dot(WorkX1 + (Length4 - ScaleX), WorkY1, FloatScaled{3});
    Labels(21, 0, 3, {{WorkX1 + 5 * ScaleX, WorkY1 - 20 * ScaleY, 0, 0, "S'"}});
}

void Step8() {
    Slope1 = (WorkY17 - WorkY21) / (WorkX1 - WorkX15);
    WorkY20 = WorkY17 + (WorkX17 - WorkX1) * Slope1;
    Line(ThickPen(9), WorkX1, WorkY17, WorkX17, WorkY20);
    Select(ThinPen(9));
    Dot(WorkX1, WorkY17, FloatScaled{3});
    Dot(WorkX15, WorkY21, FloatScaled{3});
    Labels(21, 0, 3, {{WorkX17 - 15 * ScaleX, WorkY20 - 30 * ScaleY, 0, 0, "t''"}});
}

void Step9() {
    Text9_10Page4();
}

void Step10() {
    ClearDrawing9(400 * ScaleX);
    Figure9_10Draw();
    HLines();
    TLines();
    Select(ThinPen(9));
    Select(ColorBrush(14));
    Dot(WorkX15, WorkY15, FloatScaled{3});
    Dot(WorkX15, WorkY21, FloatScaled{3});
    ADots();
    SelectTextColour(BlackText);
    ALabels();
    Labels(21, 0, 3, {{WorkX1 + Length3 + 15 * ScaleX, WorkY21 - 22 * ScaleY, 0, 0, "h''"},
                {WorkX16 - 15 * ScaleX, WorkY16 - 25 * ScaleY, 0, 0, "h'"},
                {WorkX17 - 15 * ScaleX, WorkY20 - 30 * ScaleY, 0, 0, "t''"},
                {WorkX17 - 20 * ScaleX, WorkY18 - 15 * ScaleY, 0, 0, "t'"}});
    Labels(20, 0, 3, {{WorkX15 - 25 * ScaleX, WorkY15, 0, 0, "K'"}, {WorkX15 - 23 * ScaleX, WorkY21 - 22 * ScaleY, 0, 0, "K''"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10};

}  // namespace

void Illustration9_10() { RunStep(Steps); }
