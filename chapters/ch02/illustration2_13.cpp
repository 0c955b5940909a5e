// Illustration 2.13: where a horizontally projecting line m meets the plane
// of a triangle ABC.  M' is m' itself; M'' is found with the frontal f of
// the plane through m' (steps 2-6); steps 7 and 8 show the visibility of m''
// against the triangle.
#include "chapters/ch02/ch02_part2.h"
#include "kit/drawing.h"

namespace {

// The point table: the projecting line m (M' its plan, its frontal end in
// tz), the triangle ABC, the points 1 and 2 of the auxiliary lines, and in
// tz alone the front views M'' and where m'' meets A''B''.
enum : int { M = 0, A = 1, B = 2, C = 3, P1 = 4, P2 = 5, MFront = 6, MOnAB = 7 };

// The front views' slopes of the sides AB and CB (step 3), on which the
// points of the horizontal and frontal are found.
double SlopeOfABFront, SlopeOfCBFront;

constexpr Brush TriangleBrush = KhakiBrush;
constexpr Pen FrontalPen = ThickPen(Purple);

void TriangleFigure() {
    Select(LinePen);
    Select(TriangleBrush);
    POINT f[3], h[3];
    for (int i = 0; i < 3; ++i) {
        f[i] = {Trunc(tx[A + i]), Trunc(tz[A + i])};
        h[i] = {Trunc(tx[A + i]), Trunc(ty[A + i])};
    }
    DrawPolygon(f, 3);
    DrawPolygon(h, 3);
}

// m'' with the part between its crossing of A''B'' and M'' dashed.
void LineWithVisibility() {
    Select(LinePen);
    DrawLine(tx[M], tz[M], tx[M], tz[MOnAB]);
    DrawLine(tx[M], tz[MFront], tx[M], OriginY);
    Select(HiddenPen);
    DrawLine(tx[M], tz[MOnAB], tx[M], tz[MFront]);
}

void FrontalF() {
    Select(FrontalPen);
    DrawLine(tx[A] - 20 * Sx(), ty[M], tx[C] + 20 * Sx(), ty[M]);
}
void FrontalFF() {
    Select(FrontalPen);
    DrawLine(tx[P1], tz[P1], tx[P2], tz[P2]);
}

void LabelsABC() {
    SelectTextColour(BlackText);
    Labels(21, Italic,
           {{tx[A], ty[A], -20, -12, "A'"},
            {tx[B], ty[B], -2, 2, "B'"},
            {tx[C], ty[C], 8, -12, "C '"},
            {tx[A], tz[A], -23, -12, "A''"},
            {tx[B], tz[B], 2, -22, "B''"},
            {tx[C], tz[C], 10, -10, "C ''"}});
}
void LabelsM(double mHeight) {
    Labels(mHeight, Italic, {{tx[M], tz[M], -32, 0, "m''"}});
    Labels(22, Italic, {{tx[M], ty[M], -5, 5, "m'"}});
}
void LabelMH() { Labels(20, Italic, {{tx[M], ty[M], -5, -24, "M '"}}); }
void LabelFH() { Labels(20, Italic, {{tx[C], ty[M], -5, 5, "f '"}}); }
void LabelsH12() { Labels(16, Regular, {{tx[P1], ty[M], -10, 5, "1'"}, {tx[P2], ty[M], 4, 5, "2'"}}); }
void LabelsF12() { Labels(16, Regular, {{tx[P1], tz[P1], -10, -21, "1''"}, {tx[P2], tz[P2], 2, -21, "2''"}}); }
void LabelFF() { Labels(20, Italic, {{tx[P1], tz[P1], 25, -10, "f ''"}}); }
void LabelMF() { Labels(20, Italic, {{tx[M], tz[MFront], 8, -2, "M ''"}}); }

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
    Select(ColorBrush(White));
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
    Select(HoverItem == 13 ? DottedPen(Red) : DottedPen(Blue));
    static const CardSegment Hidden[] = {{132, 768, 132, 791}};
    DrawCardSegments(Hidden);
    Select(CardThinPen2(13));
    static const CardDisc Discs[] = {{132, 850, 2}, {132, 792, 2}};
    DrawCardDiscs(Discs);
}

namespace {

void Given() {
    SetCaption("    2.13  Проецирующая  прямая");
    OriginY = 260 * Sy();
    StoreViewPoint(M, 200, 420, 25);
    StoreViewPoint(A, 80, 390, 230);
    StoreViewPoint(B, 220, 520, 50);
    StoreViewPoint(C, 320, 310, 190);
    TriangleFigure();
    Select(LinePen);
    DrawLine(tx[M], tz[M], tx[M], OriginY);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Dot(tx[M], ty[M], 3);
    LabelsABC();
    LabelsM(21);
    Text2_13Page1();
}

void PlanOfM() {
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[M], ty[M]}});
    LabelMH();
}

void FrontalInPlan() {
    FrontalF();
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[M], ty[M]}});
    LabelFH();
}

void FrontalMeetsEdgesInPlan() {
    const double abPlan = (ty[B] - ty[A]) / (tx[B] - tx[A]);
    const double cbPlan = (ty[B] - ty[C]) / (tx[B] - tx[C]);
    SlopeOfABFront = (tz[B] - tz[A]) / (tx[B] - tx[A]);
    SlopeOfCBFront = (tz[B] - tz[C]) / (tx[B] - tx[C]);
    tx[P1] = tx[B] + (ty[M] - ty[B]) / abPlan;
    tx[P2] = tx[B] + (ty[M] - ty[B]) / cbPlan;
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[P1], ty[M]}, {tx[P2], ty[M]}});
    LabelsH12();
}

void LinksToEdges() {
    tz[P1] = tz[B] + (tx[P1] - tx[B]) * SlopeOfABFront;
    tz[P2] = tz[B] + (tx[P2] - tx[B]) * SlopeOfCBFront;
    Select(LinkPen);
    DrawLine(tx[P1], ty[M], tx[P1], tz[P1]);
    DrawLine(tx[P2], ty[M], tx[P2], tz[P2]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[P1], tz[P1]}, {tx[P2], tz[P2]}, {tx[P1], ty[M]}, {tx[P2], ty[M]}});
    LabelsF12();
}

void FrontalInFront() {
    FrontalFF();
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[P1], tz[P1]}, {tx[P2], tz[P2]}});
    LabelFF();
}

void FrontOfM() {
    const double frontalFront = (tz[P2] - tz[P1]) / (tx[P2] - tx[P1]);
    tz[MFront] = tz[P1] + (tx[M] - tx[P1]) * frontalFront;
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[M], tz[MFront]}});
    LabelMF();
}

void VisibilityOfM() {
    tz[MOnAB] = tz[P1] + (tx[M] - tx[P1]) * SlopeOfABFront;
    DrawRectangle(ThinPen(White), ColorBrush(White), 0, 0, DevX(400), ScreenHeight);
    TriangleFigure();
    LineWithVisibility();
    FrontalF();
    FrontalFF();
    Select(LinkPen);
    DrawLine(tx[P1], ty[M], tx[P1], tz[P1]);
    DrawLine(tx[P2], ty[M], tx[P2], tz[P2]);
    Dots(ThinPen(Red), ColorBrush(Red),
         {{tx[P1], ty[M]}, {tx[P2], ty[M]}, {tx[M], ty[M]}, {tx[P1], tz[P1]}, {tx[P2], tz[P2]}, {tx[M], tz[MFront]}});
    LabelsABC();
    LabelsM(22);
    LabelMH();
    LabelFH();
    LabelsH12();
    LabelsF12();
    LabelFF();
    LabelMF();
}

void Answer() {
    DrawRectangle(ThinPen(White), ColorBrush(White), 0, 0, DevX(400), ScreenHeight);
    TriangleFigure();
    LineWithVisibility();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Dot(tx[M], tz[MFront], 3);
    Dot(tx[M], ty[M], 3);
    LabelsABC();
    LabelsM(22);
    LabelMH();
    LabelMF();
}

const StepRoutine Steps[] = {Given,        PlanOfM,        FrontalInPlan, FrontalMeetsEdgesInPlan,
                             LinksToEdges, FrontalInFront, FrontOfM,      VisibilityOfM,
                             Answer};

}  // namespace

void Illustration2_13() { RunStep(Steps); }
