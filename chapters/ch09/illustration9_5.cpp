// Illustration 9.5: a curve k meets a cylindroid given by two directing
// curves m and n and a horizontal plane of parallelism, so that its
// generators are horizontal lines.  k is enclosed in its frontal-projecting
// cylinder, whose line of intersection with the cylindroid is built point
// by point on the generators; its crossings with k' give A' and B'.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// ------------------------------------------------------------ the pages
const TextLine Page1Lines[] = {
    {530, 20, "Найти  точки  встречи  кривой"},
    {513, 40, "с  цилиндроидом,  заданным"},
    {513, 60, "направляющими  кривыми  ли-"},
    {513, 80, "ниями"},
    {588, 80, "и"},
    {628, 80, "и плоскостью парал-"},
    {513, 100, "лелизма"},
    {630, 100, ".  Его  образую-"},
    {513, 120, "щие  –  горизонтальные  прямые."},
};
const TextLine Page2Lines[] = {
    {550, 145, "заключим  кривую"},
    {719, 145, "в  про-"},
    {546, 165, "ецирующий  цилиндр.  Линию"},
    {546, 185, "его  пересечения  с  цилиндро-"},
    {546, 205, "идом  строят  по  образующим"},
    {546, 225, "цилиндроида."},
};
const TextLine Page3Lines[] = {
    {550, 247, "Точки,  в  которых  эта  линия"},
    {546, 267, "сечёт  кривую"},
    {693, 267, ",  и  есть"},
    {546, 287, "точки  встречи  кривой"},
    {756, 287, "с"},
    {546, 307, "цилиндроидом."},
};
const TextLine Page4Lines[] = {
    {550, 329, "видимость  кривой"},
    {725, 329, "на"},
    {546, 349, "плоскостях  проекций  нахо-"},
    {546, 369, "дят  по  конкурирующим  точ-"},
    {546, 389, "кам  в  местах  пересечения."},
};

// Each page's body; the blue numbers and letters of the curves are set
// around it at the float product of the scale and by the truncated band
// correction TextShiftX.
const PageDescription Page1 = {.height = PageBody, .colour = BlackText, .lines = Page1Lines, .setsTextFontHeight = true};
MORLIN_PAGE("9.5", Page1);
const PageDescription Page2 = {.height = PageBody, .colour = BlackText, .lines = Page2Lines, .setsTextFontHeight = true};
MORLIN_PAGE("9.5", Page2);
const PageDescription Page3 = {.height = PageBody, .colour = BlackText, .lines = Page3Lines, .setsTextFontHeight = true};
MORLIN_PAGE("9.5", Page3);
const PageDescription Page4 = {.height = PageBody, .colour = BlackText, .lines = Page4Lines, .setsTextFontHeight = true};
MORLIN_PAGE("9.5", Page4);

// The blue letter of the curve k at design x (followed by TextShiftX) and y.
void CurveLetter(double x, double y, const char* text) {
    SelectFont(0, ScaledFontHeight(23), 0, 3);
    TextAt(Trunc(x * ScaleX + TextShiftX), Trunc(y * ScaleY), text);
    ReleaseFont();
}

void ItemNumber(double y, const char* text) {
    SelectTextColour(BlueText);
    PrintPiece({PageBody.Pixels(), 0, 0}, 528 * ScaleX, y * ScaleY, text);
}

// --------------------------------------------------------------- curves
void ArcN2() { DrawEllipseArcBetweenSlopes(WorkX11, WorkY11, EllipseA, EllipseB, -100, 0.12, 0); }
void ArcN1() { DrawEllipseArcBetweenSlopes(WorkX11, WorkY12, Length5, Length6, -0.45, -19, 3); }
void ArcM2() { DrawEllipseArcBetweenSlopes(WorkX13 - 20 * ScaleX, WorkY11 + 20 * ScaleY, Length7, Length4, -0.38, -7.5, 0); }
void ArcM1() { DrawEllipseArcBetweenSlopes(WorkX13, WorkY12, Length3, Length8, 20, 0.5, 3); }
void ArcK2(double k1, double k2, int which) {
    DrawEllipseArcBetweenSlopes(WorkX16, WorkY16, EllipseA2, EllipseB2, k1, k2, which);
}
void ArcK1(double k1, double k2, int which) {
    DrawEllipseArcBetweenSlopes(WorkX17, WorkY17, Length1, 93 * ScaleY, k1, k2, which);
}
void DirectingCurves(Pen pen) {
    Select(pen);
    ArcN2();
    ArcN1();
    ArcM2();
    ArcM1();
}

// A half-chord, nought where rounding leaves the radicand below zero.
// k'' above its centre at x.
double K2At(double x) { return WorkY16 - (EllipseB2 / EllipseA2) * HalfChordAt(EllipseA2, x - WorkX16); }

// The eleven generators in both views (pen 185), optionally with dots at
// their ends in the pen 185.
void CylindroidGenerators(bool frontal, bool horizontal, bool dots) {
    Select(ThinPen(4));
    for (int i = 0; i <= 10; ++i) {
        if (frontal) DrawLine(tx[i], tz[i], tx[i + 11], tz[i + 11]);
        if (horizontal) DrawLine(tx[i], ty[i], tx[i + 11], ty[i + 11]);
    }
    if (!dots) return;
    Select(ColorBrush(14));
    for (int i = 0; i <= 21; ++i) {
        Dot(tx[i], tz[i], FloatScaled{3});
        Dot(tx[i], ty[i], FloatScaled{3});
    }
}

// The given figure after a white line crossed it: axis, curves, generators.
void RedrawBase(Pen kPen2, Pen kPen1) {
    ProjectionAxis(OriginX);
    DirectingCurves(ThickPen(4));
    CylindroidGenerators(true, true, false);
    Select(kPen1);
    ArcK1(10, 0, 0);
    Select(kPen2);
    ArcK2(6.75, 0, 1);
}

void LabelsOfCurves() {
    SelectTextColour(BlackText);
    Labels(24, 0, 3,
                   {{0, 0, 85, 40, "n''"}, {0, 0, 75, 460, "n'"}, {0, 0, 428, 40, "m''"}, {0, 0, 430, 500, "m'"}});
}
void LabelsOfCurveK() {
    SelectTextColour(BlackText);
    Labels(24, 0, 3, {{0, 0, 310, 0, "k''"}, {0, 0, 223, 285, "k'"}});
}
void MeetingLabels() {
    LabelsIn(BlackText, 21, 0, 3, {{tx[40], ty[40], -15, 3, "A'"},
                   {tx[41], ty[41], 7, -10, "B'"},
                   {tx[40], tz[40], 5, -3, "A''"},
                   {tx[41], tz[41], 7, -6, "B''"}});
}
// The meeting points, A'' one unit lower when shifted.
void MeetingDots(bool shifted) {
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(tx[40], ty[40], FloatScaled{3});
    Dot(tx[41], ty[41], FloatScaled{3});
    Dot(tx[40], tz[40] + (shifted ? ScaleY : 0), FloatScaled{3});
    Dot(tx[41], tz[41], FloatScaled{3});
}

// The visible and hidden parts of k'' and of k' once visibility is found.
void KFrontalParts() {
    Select(ThickPen(4));
    ArcK2(Slope2, Slope3, 0);
    Select(DashedPen(12));
    ArcK2(Slope3, 0, 1);
    ArcK2(6.75, Slope2, 0);
}
void KHorizontalParts() {
    Select(ThickPen(4));
    ArcK1(Slope5, 0, 2);
    ArcK1(10, Slope6, 0);
    Select(DashedPen(12));
    ArcK1(Slope6, Slope5, 1);
}

}  // namespace

void Text9_5Page1() {
    if (TextHidden) return;
    TextShiftX = Trunc(BandShift(0, 0, -8, 0, 0));
    PrintPage(Page1);
    SelectTextColour(BlueText);
    CurveLetter(783, 18, "k");
    CurveLetter(565, 78, "m");
    CurveLetter(608, 78, "n");
    PrintPiece({ScaledFontHeight(24), 1, 0}, 590 * ScaleX, 96 * ScaleY, "P");
    PrintPiece({ScaledFontHeight(18), 0, 0}, 606 * ScaleX, 107 * ScaleY, "1");
}

// The blue number at the float product of the scale, the body, the
// letter.
void Text9_5Page2() {
    if (TextHidden) return;
    ItemNumber(145, "1)");
    PrintPage(Page2);
    SelectTextColour(BlueText);
    TextShiftX = 0;
    CurveLetter(701, 143, "k");
}

void Text9_5Page3() {
    if (TextHidden) return;
    TextShiftX = Trunc(BandShift(0, 0, -3, 0, 0));
    ItemNumber(247, "2)");
    PrintPage(Page3);
    SelectTextColour(BlueText);
    CurveLetter(673, 265, "k");
    CurveLetter(737, 285, "k");
}

void Text9_5Page4() {
    if (TextHidden) return;
    TextShiftX = Trunc(BandShift(0, 0, -3, 0, 0));
    ItemNumber(329, "3)");
    PrintPage(Page4);
    SelectTextColour(BlueText);
    CurveLetter(708, 327, "k");
}

namespace {

void Step0() {
    SetCaption("    9.5  Кривая  и  цилиндроид");
    const double deg = Pi / 180;
    OriginY = 275 * ScaleY;
    OriginX = 480 * ScaleX;
    WorkX11 = 201 * ScaleX;
    WorkY11 = 298 * ScaleY;
    EllipseA = 175 * ScaleY;
    EllipseB = 275 * ScaleY;
    WorkY12 = 221 * ScaleY;
    Length5 = 185 * ScaleY;
    Length6 = 285 * ScaleY;
    WorkX13 = 352 * ScaleX;
    Length7 = 145 * ScaleY;
    Length4 = 312 * ScaleY;
    Length3 = 125 * ScaleY;
    Length8 = 332 * ScaleY;
    WorkX16 = 390 * ScaleX;
    WorkY16 = 270 * ScaleY;
    EllipseA2 = 270 * ScaleY;
    EllipseB2 = 258 * ScaleY;
    WorkY17 = 401 * ScaleY;
    WorkX18 = WorkX16 - EllipseA2;
    Length1 = 0.5 * (WorkX16 + std::cos(102 * deg) * EllipseA2 - WorkX18) + 15 * ScaleY;
    WorkX17 = WorkX18 + Length1;
    WorkY14 = WorkY11 - std::sin(96 * deg) * EllipseB;
    WorkY15 = WorkY11 - std::sin(170 * deg) * EllipseB;
    WorkY8 = 0.1 * (WorkY15 - WorkY14);
    for (ScratchI = 0; ScratchI <= 10; ++ScratchI) {
        const int i = ScratchI;
        WorkY13 = WorkY14 + i * WorkY8;
        IntersectLineEllipse(WorkX11, WorkY11, EllipseA, EllipseB, 0, WorkY13, 0);
        tx[i] = IsectBX;
        tz[i] = WorkY13;
        IntersectLineEllipse(WorkX13 - 20 * ScaleX, WorkY11 + 20 * ScaleY, Length7, Length4, 0, WorkY13, 0);
        tx[i + 11] = IsectAX;
        tz[i + 11] = WorkY13;
        ty[i] = WorkY12 + (Length6 / Length5) * HalfChordAt(Length5, tx[i] - WorkX11);
        ty[i + 11] = WorkY12 + (Length8 / Length3) * HalfChordAt(Length3, tx[i + 11] - WorkX13);
    }
    ProjectionAxis(OriginX);
    DirectingCurves(ThickPen(4));
    Select(ColorBrush(14));
    CylindroidGenerators(true, true, false);
    Select(ThinPen(2));
    for (int i = 0; i <= 21; ++i) DrawLine(tx[i], tz[i], tx[i], ty[i]);
    for (int i = 0; i <= 21; ++i) {
        Dot(tx[i], tz[i], FloatScaled{3});
        Dot(tx[i], ty[i], FloatScaled{3});
    }
    LabelsOfCurves();
    Text9_5Page1();
}

void Step1() {
    Select(ThinPen(14));
    for (int i = 0; i <= 21; ++i) DrawLine(tx[i], tz[i], tx[i], ty[i]);
    for (int i = 0; i <= 21; ++i) {
        Dot(tx[i], tz[i], FloatScaled{3});
        Dot(tx[i], ty[i], FloatScaled{3});
    }
    // The white lines cut the axis and the generators: both are drawn again.
    ProjectionAxis(OriginX);
    DirectingCurves(ThickPen(4));
    CylindroidGenerators(true, true, false);
    Select(ThinPen(2));
    for (int i = 0; i <= 21; ++i) {
        Dot(tx[i], tz[i], FloatScaled{3});
        Dot(tx[i], ty[i], FloatScaled{3});
    }
    LabelsOfCurves();
}

void Step2() {
    Select(ThickPen(15));
    ArcK2(6.75, 0, 1);
    ArcK1(10, 0, 0);
    LabelsOfCurveK();
}

void Step3() {
    Select(ThickPen(1));
    ArcK2(6.75, 0, 1);
    Text9_5Page2();
}

void Step4() {
    for (ScratchI = 0, ScratchK = 0; ScratchI <= 10; ++ScratchI, ScratchK += 2) {
        const int i = ScratchI;
        ScratchJ = 25 + i;
        const int j = ScratchJ;
        IntersectLineEllipse(WorkX16, WorkY16, EllipseA2, EllipseB2, 0, tz[i], 0);
        tx[j] = IsectBX + ScaleX;
        tz[j] = IsectBY;
        Slope25 = (ty[i] - ty[i + 11]) / (tx[i] - tx[i + 11]);
        ty[j] = ty[i] + Slope25 * (tx[j] - tx[i]);
        PolyBuf[ScratchK] = Trunc(tx[j]);
        PolyBuf[ScratchK + 1] = Trunc(ty[j]);
    }
    Select(ThinPen(9));
    for (int j = 25; j <= 35; ++j) Dot(tx[j], tz[j], FloatScaled{3});
}

void Step5() {
    for (int j = 25; j <= 35; ++j) {
        Line(ThinPen(2), tx[j], tz[j], tx[j], ty[j]);
        Select(ThinPen(9));
        Dot(tx[j], tz[j], FloatScaled{3});
        Dot(tx[j], ty[j], FloatScaled{3});
    }
}

void Step6() {
    Select(ThickPen(1));
    DrawPolyBuf(10, 0);
    Select(ThinPen(9));
    for (int j = 25; j <= 35; ++j) Dot(tx[j], ty[j], FloatScaled{3});
}

// What a wiped link crossed, drawn again: the base, the curve of PolyBuf
// (ThickPen 1) and the points 25 to 35 in both views (ThinPen 9).
void RedrawAfterWipe() {
    RedrawBase(ThickPen(1), ThickPen(15));
    Select(ThickPen(1));
    DrawPolyBuf(10, 0);
    Select(ThinPen(9));
    for (int j = 25; j <= 35; ++j) {
        Dot(tx[j], tz[j], FloatScaled{3});
        Dot(tx[j], ty[j], FloatScaled{3});
    }
}

void Step7() {
    Select(ThinPen(14));
    for (int j = 25; j <= 35; ++j) DrawLine(tx[j], tz[j], tx[j], ty[j]);
    RedrawAfterWipe();
    Text9_5Page3();
}

void Step8() {
    Slope2 = (ty[27] - ty[26]) / (tx[27] - tx[26]);
    Slope3 = (ty[32] - ty[33]) / (tx[32] - tx[33]);
    IntersectLineEllipse(WorkX17, WorkY17, Length1, 93 * ScaleY, tx[27], ty[27], Slope2);
    tx[40] = IsectBX;
    ty[40] = IsectBY;
    IntersectLineEllipse(WorkX17, WorkY17, Length1, 93 * ScaleY, tx[32], ty[32], Slope3);
    tx[41] = IsectAX;
    ty[41] = IsectAY;
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(tx[40], ty[40], FloatScaled{3});
    Dot(tx[41], ty[41], FloatScaled{3});
    LabelsIn(BlackText, 21, 0, 3, {{tx[40], ty[40], -15, 3, "A'"}, {tx[41], ty[41], 7, -10, "B'"}});
}

void Step9() {
    tz[40] = K2At(tx[40]);
    tz[41] = K2At(tx[41]);
    Select(ThinPen(2));
    TwoViewLink(40);
    TwoViewLink(41);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(tx[40], tz[40] + ScaleY, FloatScaled{3});
    Dot(tx[41], tz[41], FloatScaled{3});
    LabelsIn(BlackText, 21, 0, 3, {{tx[40], tz[40], 5, -3, "A''"}, {tx[41], tz[41], 7, -6, "B''"}});
}

void Step10() {
    Select(ThinPen(14));
    TwoViewLink(40);
    TwoViewLink(41);
    RedrawAfterWipe();
    MeetingDots(false);
    MeetingLabels();
    Text9_5Page4();
}

void Step11() {
    ClearDrawing9(500 * ScaleX);
    ProjectionAxis(OriginX);
    DirectingCurves(ThickPen(15));
    ArcK2(6.75, 0, 1);
    ArcK1(10, 0, 0);
    CylindroidGenerators(true, true, true);
    MeetingDots(true);
    MeetingLabels();
    LabelsOfCurves();
    LabelsOfCurveK();
}

void Step12() {
    ty[42] = WorkY17 + (93 * ScaleY / Length1) * HalfChordAt(Length1, tx[25] - WorkX17);
    Line(ThinPen(10), tx[25], tz[25], tx[25], ty[25]);
    Select(ThinPen(9));
    Select(ColorBrush(14));
    Dot(tx[25], tz[25], FloatScaled{3});
    Dot(tx[25], ty[25], FloatScaled{3});
    Dot(tx[25], ty[42], FloatScaled{3});
}

void Step13() {
    Slope2 = (tz[40] - WorkY16) / (tx[40] - WorkX16);
    Slope3 = (tz[41] - WorkY16) / (tx[41] - WorkX16);
    Select(ThickPen(14));
    ArcK2(6.75, 0, 1);
    // The white arc cut the frontal generators and the directing curves.
    CylindroidGenerators(true, false, false);
    Select(ThickPen(15));
    ArcN2();
    ArcM2();
    KFrontalParts();
    Select(ThinPen(9));
    Select(ColorBrush(14));
    Dot(tx[25], tz[25], FloatScaled{3});
    Select(ColorBrush(9));
    Dot(tx[40], tz[40], FloatScaled{3});
    Dot(tx[41], tz[41], FloatScaled{3});
    MeetingLabels();
}

// The axis and the directing curves n and m in both views (ThickPen 15),
// drawn again where a wipe crossed them.
void AxisAndDirectingCurves() {
    ProjectionAxis(OriginX);
    Select(ThickPen(15));
    ArcN2();
    ArcN1();
    ArcM2();
    ArcM1();
}

void Step14() {
    Select(ThinPen(14));
    Select(ColorBrush(14));
    Dot(tx[25], tz[25], FloatScaled{3});
    Dot(tx[25], ty[25], FloatScaled{3});
    Dot(tx[25], ty[42], FloatScaled{3});
    DrawLine(tx[25], tz[25], tx[25], ty[25]);
    AxisAndDirectingCurves();
    KFrontalParts();
    Select(ThickPen(4));
    ArcK1(10, 0, 0);
    CylindroidGenerators(true, true, false);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(tx[40], ty[40], FloatScaled{3});
    Dot(tx[41], ty[41], FloatScaled{3});
    Dot(tx[40], tz[40], FloatScaled{3});
    Dot(tx[41], tz[41], FloatScaled{3});
}

void Step15() {
    Slope4 = (ty[4] - ty[15]) / (tx[4] - tx[15]);
    IntersectLineEllipse(WorkX17, WorkY17, Length1, 93 * ScaleY, tx[4], ty[4], Slope4);
    tx[43] = IsectBX;
    ty[43] = IsectBY;
    tz[43] = K2At(tx[43]);
    Line(ThinPen(10), tx[43], tz[43], tx[43], ty[43]);
    Select(ThinPen(9));
    Select(ColorBrush(14));
    Dot(tx[43], tz[43], FloatScaled{3});
    Dot(tx[43], ty[43], FloatScaled{3});
    Dot(tx[43], tz[4], FloatScaled{3});
}

void Step16() {
    Slope5 = (ty[40] - WorkY17) / (tx[40] - WorkX17);
    Slope6 = (ty[41] - WorkY17) / (tx[41] - WorkX17);
    Select(ThickPen(14));
    ArcK1(10, 0, 0);
    // The white arc cut the horizontal generators and the directing curves.
    CylindroidGenerators(false, true, false);
    Select(ThickPen(15));
    ArcN1();
    ArcM1();
    KHorizontalParts();
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(tx[40], ty[40], FloatScaled{3});
    Dot(tx[41], ty[41], FloatScaled{3});
    Select(ColorBrush(14));
    Dot(tx[43], ty[43], FloatScaled{3});
    MeetingLabels();
}

void Step17() {
    Select(ThinPen(14));
    Select(ColorBrush(14));
    Dot(tx[43], tz[43], FloatScaled{3});
    Dot(tx[43], ty[43], FloatScaled{3});
    Dot(tx[43], tz[4], FloatScaled{3});
    DrawLine(tx[43], tz[43], tx[43], ty[43]);
    AxisAndDirectingCurves();
    CylindroidGenerators(true, true, false);
    KFrontalParts();
    KHorizontalParts();
    MeetingDots(true);
    MeetingLabels();
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13, Step14,
    Step15, Step16, Step17,
};

}  // namespace

void Illustration9_5() { RunStep(Steps); }
