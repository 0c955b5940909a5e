// Illustration 1.5, the two-view drawing: a segment AB on the frontal and
// horizontal views, a profile view through a freely chosen Monge's line,
// the axis X moved up and down, the views moved apart (with two spatial
// sketches of the shift) and finally the drawing without an axis.
// Ten steps; tx the x of A (1) and B (2), ty the y of their horizontal and
// tz of their frontal projections, device pixels.
#include "chapters/ch01/ch01.h"
#include "kit/kit.h"
#include "kit/drawing.h"

namespace {

// The spatial sketches of steps 7 and 8: the origin of the trihedral in
// device pixels and its axes' length in design units; step 8 draws its
// sketch beside the earlier one, whose origin it keeps.
double SketchX, SketchY, SketchAxisLength;

void SetPoints(double xa, double xb, double ha, double fa, double hb, double fb) {
    tx[1] = xa;
    tx[2] = xb;
    ty[1] = OriginY + ha;
    tz[1] = OriginY + fa;
    ty[2] = OriginY + hb;
    tz[2] = OriginY + fb;
}

void LabelledAxis() {
    ProjectionAxis(390 * Sx());
    LabelFont(18, 0, 0);
    TextAt(Trunc(10 * Sx()), Trunc(OriginY - 20 * Sy()), "X");
    ReleaseFont();
}

void Segments() {
    Select(ThickPen(4));
    DrawLine(tx[1], ty[1], tx[2], ty[2]);
    DrawLine(tx[1], tz[1], tx[2], tz[2]);
}

// Hollow point circles: ThinPen 4 with the brush in force (white).
void HollowMarksAB() {
    Select(ThinPen(4));
    TwoViewMarks(1, 3);
    TwoViewMarks(2, 3);
}

void LinksAB() {
    Select(ThinPen(10));
    TwoViewLink(1);
    TwoViewLink(2);
}

void LabelsAB() {
    LabelFont(20, 0, 3);
    TwoViewLabels(1, "A'", -5, 4, "A''", -10, -24);
    TwoViewLabels(2, "B'", -5, 4, "B''", -10, -24);
    ReleaseFont();
}

void AxisRightAngle() { RightAngleSign(CornersOnAxes({tx[1], OriginY}, -1, -1, 12, -6, -6), Sy(2), NoPen, NoBrush); }

// Erases the axis and its label (and the right-angle sign when asked),
// moves the axis by dy and draws it again in black with its sign.
void MoveAxis(double dy, bool eraseSign) {
    const double t = Sy();
    ProjectionAxis(390 * Sx(), ThinPen(14));
    WhiteRectPx(0, OriginY, 50 * t, OriginY - 50 * t);
    if (eraseSign) AxisRightAngle();
    OriginY += dy;
    SelectTextColour(BlackText);
    Select(ColorBrush(0));
    ProjectionAxis(390 * Sx());
    AxisRightAngle();
    LabelFont(18, 0, 0);
    TextAt(Trunc(10 * Sx()), Trunc(OriginY - 20 * t), "X");
    ReleaseFont();
}

// A spatial sketch of the trihedral about (SketchX, SketchY).
void Sketch(bool withSegment) {
    const double s = Sx(), t = Sy();
    const double wx = SketchX, wy = SketchY, L = SketchAxisLength;
    tx[11] = wx - L * s;
    ty[11] = wy;
    tx[12] = wx + 0.6 * L * s;
    ty[12] = wy + 0.6 * L * t;
    tx[13] = wx;
    ty[13] = wy - L * t;
    // The frontal plane (X-Z) and the horizontal one (X-Y) of the trihedral.
    POINT frontal[4] = {{Trunc(wx), Trunc(wy)},
                        {Trunc(tx[11]), Trunc(ty[11])},
                        {Trunc(wx - L * s), Trunc(wy - L * t)},
                        {Trunc(tx[13]), Trunc(ty[13])}};
    POINT horizontal[4] = {{Trunc(wx), Trunc(wy)},
                           {Trunc(tx[11]), Trunc(ty[11])},
                           {Trunc(wx - L * s + 0.6 * L * s), Trunc(wy + 0.6 * L * t)},
                           {Trunc(tx[12]), Trunc(ty[12])}};
    Select(ThinPen(14));
    Select(PaleLavenderBrush);
    DrawPolygon(frontal, 4);
    Select(BoxSideBrush);
    DrawPolygon(horizontal, 4);
    Select(ThinPen(0));
    for (int i = 11; i <= 13; ++i) DrawLine(wx, wy, tx[i], ty[i]);
    if (withSegment) {
        tx[21] = wx - 40 * s;
        ty[21] = wy - 20 * t;
        tx[22] = wx + 20 * s;
        ty[22] = wy - 55 * t;
        Select(ThickPen(4));
        DrawLine(tx[21], ty[21], tx[22], ty[22]);
    }
    Dots(ThinPen(9), ColorBrush(9), {{wx, wy}}, 2);
}

}  // namespace

namespace {

void Step0() {
    const double s = Sx();
    const double t = Sy();
    SetCaption("   1.5  Эпюр  Монжа ");
    OriginY = 300 * t;
    SetPoints(60 * s, 160 * s, 50 * t, -70 * t, 80 * t, -140 * t);
    Select(ColorBrush(14));
    SelectTextColour(BlackText);
    LabelledAxis();
    Segments();
    HollowMarksAB();
    LabelsAB();
    Text1_5Page1();
}

void Step1() {
    const double s = Sx();
    const double t = Sy();
    tx[0] = 200 * s;
    tx[3] = 320 * s;
    ty[3] = OriginY + 120 * t;
    const double mongeSlope = 120 * t / (120 * s);
    tx[11] = tx[0] + (ty[1] - OriginY) / mongeSlope;
    tx[12] = tx[0] + (ty[2] - OriginY) / mongeSlope;
    Select(ThinPen(0));
    DrawLine(tx[0], OriginY, tx[3], ty[3]);
}

void Step2() {
    Select(ThinPen(10));
    DrawLine(tx[1], ty[1], tx[11], ty[1]);
    DrawLine(tx[2], ty[2], tx[12], ty[2]);
    DrawLine(tx[1], tz[1], tx[11], tz[1]);
    DrawLine(tx[2], tz[2], tx[12], tz[2]);
    DrawLine(tx[11], tz[1], tx[11], ty[1]);
    DrawLine(tx[12], tz[2], tx[12], ty[2]);
    Select(ThickPen(4));
    DrawLine(tx[11], tz[1], tx[12], tz[2]);
    HollowMarksAB();
    Dot(tx[11], tz[1], 3);
    Dot(tx[12], tz[2], 3);
    Labels(20, 3, {{tx[11], tz[1], -25, -24, "A'''"}, {tx[12], tz[2], -10, -24, "B'''"}});
}

void Step3() {
    const double s = Sx();
    tx[1] += 70 * s;
    tx[2] += 70 * s;
    ClearScreen();
    LabelledAxis();
    LinksAB();
    Segments();
    HollowMarksAB();
    LabelsAB();
    Text1_5Page2();
}

void Step4() {
    const double t = Sy();
    MoveAxis(-30 * t, false);
}

void Step5() {
    const double t = Sy();
    MoveAxis(50 * t, true);
}

void Step6() {
    const double s = Sx();
    const double t = Sy();
    tz[1] -= 100 * t;
    tz[2] -= 100 * t;
    // The drawing area, up to the page (which stands 10 units
    // further left on tall screens).
    WhiteRectPx(0, 0, 400 * s + TallScreenShift(-5), ScreenHeight);
    LabelledAxis();
    LinksAB();
    Segments();
    HollowMarksAB();
    LabelsAB();
    Text1_5Page3();
}

void Step7() {
    const double s = Sx();
    const double t = Sy();
    SketchX = 510 * s;
    SketchY = 445 * t;
    SketchAxisLength = 90;
    Sketch(true);
    Labels(14, 0, {{tx[11], ty[11], -12, -5, "X"}, {tx[12], ty[12], -3, 4, "Y"},
                   {tx[13], ty[13], 4, 2, "Z"}});
    Labels(14, 3, {{tx[21], ty[21], -15, -5, "A"}, {tx[22], ty[22], 5, -5, "B"}});
}

void Step8() {
    const double s = Sx();
    const double t = Sy();
    const double firstX = SketchX;
    const double firstY = SketchY;
    SketchX = 675 * s;
    SketchY = 505 * t;
    Sketch(false);
    DrawLine(SketchX, SketchY, firstX, firstY);
    const double shiftSlope = (SketchY - firstY) / (SketchX - firstX);
    DrawArrowHead(SketchX, SketchY, shiftSlope, 16, 0, 1);
}

void Step9() {
    const double s = Sx();
    const double t = Sy();
    OriginY = 320 * t;
    SetPoints(160 * s, 260 * s, 70 * t, -80 * t, 100 * t, -150 * t);
    ClearScreen();
    LinksAB();
    Segments();
    HollowMarksAB();
    LabelsAB();
    Text1_5Page4();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9};

}  // namespace

void Illustration1_5() { RunStep(Steps); }

// ------------------------------------------------------------- text pages

namespace {

// The pages in black at 20.5, 10 units further left on tall screens.
const TextLine Page1Lines[] = {
    {430, 10, "Рассмотрим изображение отрезка на двухплос-"},
    {405, 30, "костном эпюре. Положение профильной плоскос-"},
    {405, 50, "ти проекций неопределённо, так как на оси  X не"},
    {405, 70, "указаны ни начало, ни направление отсчёта."},
    {430, 90, "Однако это не мешает в случае необходимости"},
    {405, 110, "построить и третью проекцию. Она определится,"},
    {405, 130, "если  профильную  плоскость проекций выбрать"},
    {405, 150, "произвольно,  задав  её  прямой Монжа."},
    {430, 170, "Произвол выбора  соответствует  параллельно-"},
    {405, 190, "му сдвигу профильной плоскости проекций вдоль"},
    {405, 210, "оси  X, что не влияет на вид проекций и,  тем  бо-"},
    {405, 230, "лее,  на  форму  отрезка."},
};
const PageDescription Page1 = {.height = FixedHeight(20.5),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .shift = TallShift(-10)};
MORLIN_PAGE("1.5", Page1);

const TextLine Page2Lines[] = {
    {430, 10, "Рассмотрим изображение отрезка на двухплос-"},
    {405, 30, "костном эпюре. Положение профильной плоскос-"},
    {405, 50, "ти проекций неопределённо, так как на оси  X не"},
    {405, 70, "указаны  ни начало,  ни направление отсчёта."},
    {435, 90, "Можно обойтись без изображения оси X."},
    {435, 110, "Действительно,  если  произвольно сдвинуть"},
    {410, 130, "ось  X,  сохраняя её перпендикулярность линиям"},
    {410, 150, "связи,  это соответствует  параллельному смеще-"},
    {410, 170, "нию  фронтальной - горизонтальной  плоскостей"},
    {410, 190, "проекций, что не влияет ни на вид проекций,  ни"},
    {410, 210, "на  форму  отрезка  в  пространстве."},
};
const PageDescription Page2 = {.height = FixedHeight(20.5),
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .shift = TallShift(-10)};
MORLIN_PAGE("1.5", Page2);

const TextLine Page3Lines[] = {
    {435, 230, "Можно произвольно перемещать и проекции"},
    {410, 250, "отрезка  (сохраняя их параллельность себе).  Это"},
    {410, 270, "соответствует  параллельному сдвигу декартова"},
    {410, 290, "координатного трёхгранника в пространстве. Ни"},
    {410, 310, "вид проекций, ни форма отрезка при этом не ме-"},
    {410, 330, "няются."},
};
const PageDescription Page3 = {.height = FixedHeight(20.5),
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .shift = TallShift(-10)};
MORLIN_PAGE("1.5", Page3);

const TextLine Page4Lines[] = {
    {430, 10, "На чертеже  проекции объектов могут приво-"},
    {405, 30, "диться  без указания осей  проекций."},
    {430, 50, "В случае необходимости ось  Х  можно выби-"},
    {405, 70, "рать произвольно, исходя из соображений целесо-"},
    {405, 90, "образности (но перпендикулярно линиям связи)."},
    {430, 110, "Можно произвольно смещать и проекции,  со-"},
    {405, 130, "храняя  их  параллельность  себе."},
};
const PageDescription Page4 = {.height = FixedHeight(20.5),
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .shift = TallShift(-10)};
MORLIN_PAGE("1.5", Page4);

}  // namespace

void Text1_5Page1() { PrintPage(Page1); }
void Text1_5Page2() { PrintPage(Page2); }
void Text1_5Page3() { PrintPage(Page3); }
void Text1_5Page4() { PrintPage(Page4); }
