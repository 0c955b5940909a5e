// Illustration 2.13: where a horizontally projecting line m meets the plane
// of a triangle ABC.  M' is m' itself; M'' is found with the frontal f of
// the plane through m' (steps 2-6); steps 7 and 8 show the visibility of m''
// against the triangle.
#include "chapters/ch02/ch02_part2.h"
#include "kit/drawing.h"

namespace {

// The front views' slopes of the sides AB and CB (step 3), on which the
// points of the horizontal and frontal are found.
double SlopeOfABFront, SlopeOfCBFront;

constexpr Brush TriangleBrush = KhakiBrush;
constexpr Pen FrontalPen = ThickPen(5);

void TriangleFigure() {
    Select(LinePen);
    Select(TriangleBrush);
    POINT f[3], h[3];
    for (int i = 0; i < 3; ++i) {
        f[i] = {Trunc(tx[i + 1]), Trunc(tz[i + 1])};
        h[i] = {Trunc(tx[i + 1]), Trunc(ty[i + 1])};
    }
    DrawPolygon(f, 3);
    DrawPolygon(h, 3);
}

// m'' with the part between its crossing of A''B'' and M'' dashed.
void LineWithVisibility() {
    Select(LinePen);
    DrawLine(tx[0], tz[0], tx[0], tz[7]);
    DrawLine(tx[0], tz[6], tx[0], OriginY);
    Select(HiddenPen);
    DrawLine(tx[0], tz[7], tx[0], tz[6]);
}

void FrontalF() {
    Select(FrontalPen);
    DrawLine(tx[1] - 20 * Sx(), ty[0], tx[3] + 20 * Sx(), ty[0]);
}
void FrontalFF() {
    Select(FrontalPen);
    DrawLine(tx[4], tz[4], tx[5], tz[5]);
}

void LabelsABC() {
    SelectTextColour(BlackText);
    Labels(21, 3,
           {{tx[1], ty[1], -20, -12, "A'"}, {tx[2], ty[2], -2, 2, "B'"}, {tx[3], ty[3], 8, -12, "C '"},
            {tx[1], tz[1], -23, -12, "A''"}, {tx[2], tz[2], 2, -22, "B''"}, {tx[3], tz[3], 10, -10, "C ''"}});
}
void LabelsM(double mHeight) {
    Labels(mHeight, 3, {{tx[0], tz[0], -32, 0, "m''"}});
    Labels(22, 3, {{tx[0], ty[0], -5, 5, "m'"}});
}
void LabelMH() { Labels(20, 3, {{tx[0], ty[0], -5, -24, "M '"}}); }
void LabelFH() { Labels(20, 3, {{tx[3], ty[0], -5, 5, "f '"}}); }
void LabelsH12() { Labels(16, 0, {{tx[4], ty[0], -10, 5, "1'"}, {tx[5], ty[0], 4, 5, "2'"}}); }
void LabelsF12() { Labels(16, 0, {{tx[4], tz[4], -10, -21, "1''"}, {tx[5], tz[5], 2, -21, "2''"}}); }
void LabelFF() { Labels(20, 3, {{tx[4], tz[4], 25, -10, "f ''"}}); }
void LabelMF() { Labels(20, 3, {{tx[0], tz[6], 8, -2, "M ''"}}); }

const TextLine PageLines[] = {
    {470, 300, "Точку встречи проецирующей прямой"},
    {430, 323, "с плоскостью общего положения  находим,"},
    {430, 346, "используя какую-либо прямую  плоскости,"},
    {430, 369, "проходящую через искомую точку встречи"},
    {430, 392, "прямой и плоскости."},
};

const PageDescription Page1 = {.height = PageBody2,
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.13", Page1);

}  // namespace

void Text2_13Page1() { PrintPage(Page1); }

void Card2_13() {
    if (!CardShown(13)) return;
    DrawCardFrame(4, 0);
    TextAt(DevX(14), Trunc(732 * Sy() - ScrollPixels), "2.13  Проецирующая  прямая");
    Select(ColorBrush(14));
    Select(CardThinPen2(13));
    static const CardSegment Axis[] = {{17, 815, 247, 815}};
    DrawCardSegments(Axis);
    Select(CardThickPen2(13));
    static const CardPoint T1[] = {{137, 880}, {157, 830}, {107, 845}};
    static const CardPoint T2[] = {{137, 760}, {157, 795}, {107, 805}};
    DrawCardPolygon(T1);
    DrawCardPolygon(T2);
    static const CardSegment Visible[] = {{132, 750, 132, 768}, {132, 791, 132, 815}};
    DrawCardSegments(Visible);
    Select(HoverItem == 13 ? DottedPen(9) : DottedPen(12));
    static const CardSegment Hidden[] = {{132, 768, 132, 791}};
    DrawCardSegments(Hidden);
    Select(CardThinPen2(13));
    static const CardDisc Discs[] = {{132, 850, 2}, {132, 792, 2}};
    DrawCardDiscs(Discs);
}

namespace {

void Step0() {
    SetCaption("    2.13  Проецирующая  прямая");
    OriginY = 260 * Sy();
    StoreViewPoint(0, 200, 420, 25);
    StoreViewPoint(1, 80, 390, 230);
    StoreViewPoint(2, 220, 520, 50);
    StoreViewPoint(3, 320, 310, 190);
    TriangleFigure();
    Select(LinePen);
    DrawLine(tx[0], tz[0], tx[0], OriginY);
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Dot(tx[0], ty[0], 3);
    LabelsABC();
    LabelsM(21);
    Text2_13Page1();
}

void Step1() {
    Dots(ThinPen(9), ColorBrush(9), {{tx[0], ty[0]}});
    LabelMH();
}

void Step2() {
    FrontalF();
    Dots(ThinPen(9), ColorBrush(9), {{tx[0], ty[0]}});
    LabelFH();
}

void Step3() {
    const double abPlan = (ty[2] - ty[1]) / (tx[2] - tx[1]);
    const double cbPlan = (ty[2] - ty[3]) / (tx[2] - tx[3]);
    SlopeOfABFront = (tz[2] - tz[1]) / (tx[2] - tx[1]);
    SlopeOfCBFront = (tz[2] - tz[3]) / (tx[2] - tx[3]);
    tx[4] = tx[2] + (ty[0] - ty[2]) / abPlan;
    tx[5] = tx[2] + (ty[0] - ty[2]) / cbPlan;
    Dots(ThinPen(9), ColorBrush(9), {{tx[4], ty[0]}, {tx[5], ty[0]}});
    LabelsH12();
}

void Step4() {
    tz[4] = tz[2] + (tx[4] - tx[2]) * SlopeOfABFront;
    tz[5] = tz[2] + (tx[5] - tx[2]) * SlopeOfCBFront;
    Select(LinkPen);
    DrawLine(tx[4], ty[0], tx[4], tz[4]);
    DrawLine(tx[5], ty[0], tx[5], tz[5]);
    Dots(ThinPen(9), ColorBrush(9), {{tx[4], tz[4]}, {tx[5], tz[5]}, {tx[4], ty[0]}, {tx[5], ty[0]}});
    LabelsF12();
}

void Step5() {
    FrontalFF();
    Dots(ThinPen(9), ColorBrush(9), {{tx[4], tz[4]}, {tx[5], tz[5]}});
    LabelFF();
}

void Step6() {
    const double frontalFront = (tz[5] - tz[4]) / (tx[5] - tx[4]);
    tz[6] = tz[4] + (tx[0] - tx[4]) * frontalFront;
    Dots(ThinPen(9), ColorBrush(9), {{tx[0], tz[6]}});
    LabelMF();
}

void Step7() {
    tz[7] = tz[4] + (tx[0] - tx[4]) * SlopeOfABFront;
    DrawRectangle(ThinPen(14), ColorBrush(14), 0, 0, DevX(400), ScreenHeight);
    TriangleFigure();
    LineWithVisibility();
    FrontalF();
    FrontalFF();
    Select(LinkPen);
    DrawLine(tx[4], ty[0], tx[4], tz[4]);
    DrawLine(tx[5], ty[0], tx[5], tz[5]);
    Dots(ThinPen(9), ColorBrush(9), {{tx[4], ty[0]}, {tx[5], ty[0]}, {tx[0], ty[0]}, {tx[4], tz[4]}, {tx[5], tz[5]},
                   {tx[0], tz[6]}});
    LabelsABC();
    LabelsM(22);
    LabelMH();
    LabelFH();
    LabelsH12();
    LabelsF12();
    LabelFF();
    LabelMF();
}

void Step8() {
    DrawRectangle(ThinPen(14), ColorBrush(14), 0, 0, DevX(400), ScreenHeight);
    TriangleFigure();
    LineWithVisibility();
    Select(ThinPen(4));
    Select(ColorBrush(14));
    Dot(tx[0], tz[6], 3);
    Dot(tx[0], ty[0], 3);
    LabelsABC();
    LabelsM(22);
    LabelMH();
    LabelMF();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8};

}  // namespace

void Illustration2_13() { RunStep(Steps); }
