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

// The point table: A and B (x in tx, the horizontal projection's y in ty,
// the frontal one's in tz); the Monge line from its foot on the axis to its
// end (step 1); the profile projections of A and B (x in tx); the ends of a
// sketch's axes X, Y, Z and the sketch's A and B.
// clang-format off
enum : int {
    MongeFoot = 0, A = 1, B = 2, MongeEnd = 3, AProfile = 11, BProfile = 12,
    SketchXEnd = 11, SketchYEnd = 12, SketchZEnd = 13, SketchA = 21, SketchB = 22,
};
// clang-format on

// The spatial sketches of steps 7 and 8: the origin of the trihedral in
// device pixels and its axes' length in design units; step 8 draws its
// sketch beside the earlier one, whose origin it keeps.
double SketchX, SketchY, SketchAxisLength;

void SetPoints(double xa, double xb, double ha, double fa, double hb, double fb) {
    tx[A] = xa;
    tx[B] = xb;
    ty[A] = OriginY + ha;
    tz[A] = OriginY + fa;
    ty[B] = OriginY + hb;
    tz[B] = OriginY + fb;
}

void LabelledAxis() {
    ProjectionAxis(390 * Sx());
    LabelFont(18, Times, Regular);
    TextAt(Trunc(10 * Sx()), Trunc(OriginY - 20 * Sy()), "X");
    ReleaseFont();
}

void Segments() {
    Select(ThickPen(DarkBlue));
    DrawLine(tx[A], ty[A], tx[B], ty[B]);
    DrawLine(tx[A], tz[A], tx[B], tz[B]);
}

// Hollow point circles: ThinPen(DarkBlue) with the brush in force (white).
void HollowMarksAB() {
    Select(ThinPen(DarkBlue));
    TwoViewMarks(A, 3);
    TwoViewMarks(B, 3);
}

void LinksAB() {
    Select(ThinPen(Green));
    TwoViewLink(A);
    TwoViewLink(B);
}

void LabelsAB() {
    LabelFont(20, Times, Italic);
    TwoViewLabels(A, "A'", -5, 4, "A''", -10, -24);
    TwoViewLabels(B, "B'", -5, 4, "B''", -10, -24);
    ReleaseFont();
}

void AxisRightAngle() { RightAngleSign(CornersOnAxes({tx[A], OriginY}, -1, -1, 12, -6, -6), Sy(2), NoPen, NoBrush); }

// Erases the axis and its label (and the right-angle sign when asked),
// moves the axis by dy and draws it again in black with its sign.
void MoveAxis(double dy, bool eraseSign) {
    const double t = Sy();
    ProjectionAxis(390 * Sx(), ThinPen(White));
    WhiteRectPx(0, OriginY, 50 * t, OriginY - 50 * t);
    if (eraseSign) AxisRightAngle();
    OriginY += dy;
    SelectTextColour(BlackText);
    Select(ColorBrush(Black));
    ProjectionAxis(390 * Sx());
    AxisRightAngle();
    LabelFont(18, Times, Regular);
    TextAt(Trunc(10 * Sx()), Trunc(OriginY - 20 * t), "X");
    ReleaseFont();
}

// A spatial sketch of the trihedral about (SketchX, SketchY).
void Sketch(bool withSegment) {
    const double s = Sx(), t = Sy();
    const double wx = SketchX, wy = SketchY, L = SketchAxisLength;
    tx[SketchXEnd] = wx - L * s;
    ty[SketchXEnd] = wy;
    tx[SketchYEnd] = wx + 0.6 * L * s;
    ty[SketchYEnd] = wy + 0.6 * L * t;
    tx[SketchZEnd] = wx;
    ty[SketchZEnd] = wy - L * t;
    // The frontal plane (X-Z) and the horizontal one (X-Y) of the trihedral.
    POINT frontal[4] = {{Trunc(wx), Trunc(wy)},
                        {Trunc(tx[SketchXEnd]), Trunc(ty[SketchXEnd])},
                        {Trunc(wx - L * s), Trunc(wy - L * t)},
                        {Trunc(tx[SketchZEnd]), Trunc(ty[SketchZEnd])}};
    POINT horizontal[4] = {{Trunc(wx), Trunc(wy)},
                           {Trunc(tx[SketchXEnd]), Trunc(ty[SketchXEnd])},
                           {Trunc(wx - L * s + 0.6 * L * s), Trunc(wy + 0.6 * L * t)},
                           {Trunc(tx[SketchYEnd]), Trunc(ty[SketchYEnd])}};
    Select(ThinPen(White));
    Select(PaleLavenderBrush);
    DrawPolygon(frontal, 4);
    Select(BoxSideBrush);
    DrawPolygon(horizontal, 4);
    Select(ThinPen(Black));
    for (int i = SketchXEnd; i <= SketchZEnd; ++i) DrawLine(wx, wy, tx[i], ty[i]);
    if (withSegment) {
        tx[SketchA] = wx - 40 * s;
        ty[SketchA] = wy - 20 * t;
        tx[SketchB] = wx + 20 * s;
        ty[SketchB] = wy - 55 * t;
        Select(ThickPen(DarkBlue));
        DrawLine(tx[SketchA], ty[SketchA], tx[SketchB], ty[SketchB]);
    }
    Dots(ThinPen(Red), ColorBrush(Red), {{wx, wy}}, 2);
}

}  // namespace

namespace {

void TwoViewsOfAB() {
    const double s = Sx();
    const double t = Sy();
    SetCaption("   1.5  Эпюр  Монжа ");
    OriginY = 300 * t;
    SetPoints(60 * s, 160 * s, 50 * t, -70 * t, 80 * t, -140 * t);
    Select(ColorBrush(White));
    SelectTextColour(BlackText);
    LabelledAxis();
    Segments();
    HollowMarksAB();
    LabelsAB();
    Text1_5Page1();
}

void MongeLine() {
    const double s = Sx();
    const double t = Sy();
    tx[MongeFoot] = 200 * s;
    tx[MongeEnd] = 320 * s;
    ty[MongeEnd] = OriginY + 120 * t;
    const double mongeSlope = 120 * t / (120 * s);
    tx[AProfile] = tx[MongeFoot] + (ty[A] - OriginY) / mongeSlope;
    tx[BProfile] = tx[MongeFoot] + (ty[B] - OriginY) / mongeSlope;
    Select(ThinPen(Black));
    DrawLine(tx[MongeFoot], OriginY, tx[MongeEnd], ty[MongeEnd]);
}

void ProfileView() {
    Select(ThinPen(Green));
    DrawLine(tx[A], ty[A], tx[AProfile], ty[A]);
    DrawLine(tx[B], ty[B], tx[BProfile], ty[B]);
    DrawLine(tx[A], tz[A], tx[AProfile], tz[A]);
    DrawLine(tx[B], tz[B], tx[BProfile], tz[B]);
    DrawLine(tx[AProfile], tz[A], tx[AProfile], ty[A]);
    DrawLine(tx[BProfile], tz[B], tx[BProfile], ty[B]);
    Select(ThickPen(DarkBlue));
    DrawLine(tx[AProfile], tz[A], tx[BProfile], tz[B]);
    HollowMarksAB();
    Dot(tx[AProfile], tz[A], 3);
    Dot(tx[BProfile], tz[B], 3);
    Labels(20, Italic, {{tx[AProfile], tz[A], -25, -24, "A'''"}, {tx[BProfile], tz[B], -10, -24, "B'''"}});
}

void ViewsWithLinks() {
    const double s = Sx();
    tx[A] += 70 * s;
    tx[B] += 70 * s;
    ClearScreen();
    LabelledAxis();
    LinksAB();
    Segments();
    HollowMarksAB();
    LabelsAB();
    Text1_5Page2();
}

void AxisRaised() {
    const double t = Sy();
    MoveAxis(-30 * t, false);
}

void AxisLowered() {
    const double t = Sy();
    MoveAxis(50 * t, true);
}

void ViewsMovedApart() {
    const double s = Sx();
    const double t = Sy();
    tz[A] -= 100 * t;
    tz[B] -= 100 * t;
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

void SketchOfTheViews() {
    const double s = Sx();
    const double t = Sy();
    SketchX = 510 * s;
    SketchY = 445 * t;
    SketchAxisLength = 90;
    Sketch(true);
    Labels(14, Regular,
           {{tx[SketchXEnd], ty[SketchXEnd], -12, -5, "X"},
            {tx[SketchYEnd], ty[SketchYEnd], -3, 4, "Y"},
            {tx[SketchZEnd], ty[SketchZEnd], 4, 2, "Z"}});
    Labels(14, Italic, {{tx[SketchA], ty[SketchA], -15, -5, "A"}, {tx[SketchB], ty[SketchB], 5, -5, "B"}});
}

void SketchOfTheShift() {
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

void DrawingWithoutAxis() {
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

const StepRoutine Steps[] = {TwoViewsOfAB, MongeLine,       ProfileView,      ViewsWithLinks,   AxisRaised,
                             AxisLowered,  ViewsMovedApart, SketchOfTheViews, SketchOfTheShift, DrawingWithoutAxis};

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
    {430, 50, "В случае необходимости ось  X  можно выби-"},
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
