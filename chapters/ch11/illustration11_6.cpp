// Illustration 11.6: the approximate development of an oblique cone by
// triangulation.  The base ellipse is replaced by an inscribed polygon of
// twenty sides; each generator's true length is found by the right-triangle
// method, and the development is laid out triangle by triangle about S,
// all the way round back to the first generator.  Steps 3 to 7 run once a
// generator.  The developed vertices are whole pixels, each found from the
// whole-pixel vertex before it; they are kept as S, D1, ..., D21 and S
// again.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"

#include <cmath>

std::array<POINT, 23> ConeDevelopment;

namespace {

const TextLine Page1Lines[] = {
    {38, 430, "Чтобы построить развёртку боковой"},
    {20, 450, "поверхности конуса, его основание заме-"},
    {20, 470, "няют вписанным многоугольником и при-"},
    {20, 490, "меняют способ триангуляции."},
    {38, 510, "Натуральные длины образующих (боковых рёбер пирамиды)"},
    {20, 530, "находят способом прямоугольного треугольника с учётом высоты конуса."},
};
const PageDescription Page1 = {.height = FixedHeight(21),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("11.6", Page1);

double OY, A, B, KA, KB, H2, Angle, Rho, Len;
Pt Bc, Sf, St, S, TA, TB, P[22], Cur, Prev;
int J;

Pt StoredPoint(int j) { return PixelPt(ConeDevelopment[j]); }
void SetDevelopmentCorner(int j, double x, double y) { ConeDevelopment[j] = {Trunc(x), Trunc(y)}; }

// The plan's arcs and tangents with the apex dots; the base line up to
// design x `line` (0: none) and the front view when asked.
void ConeViews(double line, bool front) {
    if (line > 0) {
        Select(ThinPen(Black));
        DrawLine(0, OY, Sx(line), OY);
    }
    Select(DashedPen(Blue));
    DrawEllipseArcBetweenSlopes(Bc.x, Bc.y, A, B, KB, KA, SecondToFirst);
    Select(ThickPen(DarkBlue));
    DrawEllipseArcBetweenSlopes(Bc.x, Bc.y, A, B, KA, KB, FirstToSecond);
    Line(TA, St);
    Line(TB, St);
    if (front) {
        Path({{Bc.x - A, OY}, {Bc.x + A, OY}, {Sf.x, Sf.y}, {Bc.x - A, OY}});
    }
    Dots(ThinPen(DarkBlue), ColorBrush(White), {St, Sf}, 2);
}
void ApexViewLabels() {
    SelectTextColour(BlackText);
    Labels(FloatScaled{21}, Italic, {{Sf.x, Sf.y, -5, -22, "S''"}, {St.x, St.y, 8, -10, "S'"}});
}
void ApexLabel() {
    SelectTextColour(BlackText);
    Labels(FloatScaled{21}, Italic, {{S.x, S.y, -15, -10, "S"}});
}

void GivenCone() {
    OY = Sy(190);
    Bc = {Sx(150), OY + Sy(100)};
    A = Sx(105);
    B = Sy(85);
    Sf = {Sx(285), OY - Sy(155)};
    St = {Sx(285), OY + Sy(210)};
    S = {static_cast<double>(Trunc(Sx(555))), static_cast<double>(Trunc(OY + Sy(150)))};
    TA = TB = St;
    const Crossings tangents = EllipseTangentsFromPoint(Bc.x, Bc.y, A, B, St.x, St.y);
    if (tangents.count > 0) {
        TA = tangents.a;
        TB = tangents.b;
    }
    KA = (TA.y - Bc.y) / (TA.x - Bc.x);
    KB = (TB.y - Bc.y) / (TB.x - Bc.x);
}

Pt FootOfApex() { return {Sf.x, OY}; }
Pt LegEnd() { return {Sf.x + Rho, OY}; }

// The next developed vertex: D1 along the slope 1 from S, then where the
// circle about S of the true length meets the circle about the vertex
// before of the plan chord.
void Develop() {
    Select(ThickPen(DarkBlue));
    if (J == 1) {
        double x = S.x + Len / std::sqrt(2.0), y = S.y + Len / std::sqrt(2.0);
        const Crossings diagonal = PointsAlong(S, 1, Len);
        if (diagonal.count == 2) {
            x = diagonal.b.x;
            y = diagonal.b.y;
        }
        SetDevelopmentCorner(0, S.x, S.y);
        SetDevelopmentCorner(1, x, y);
        Line(S, StoredPoint(1));
        ApexLabel();
    } else {
        const Pt before = StoredPoint(J - 1);
        const double chord = Distance(Prev, Cur);
        Pt next = before;
        const Crossings apexAndChord = IntersectCircles(S, Len, before, chord);
        if (apexAndChord.count > 0) {
            const Pt a = apexAndChord.a, b = apexAndChord.b;
            next = b;
            if (J >= 3) {
                const Pt far = StoredPoint(J - 2);
                const double da = std::fabs(a.x - far.x) + std::fabs(a.y - far.y);
                const double db = std::fabs(b.x - far.x) + std::fabs(b.y - far.y);
                if (da > db) next = a;
            }
        }
        SetDevelopmentCorner(J, next.x, next.y);
        Select(ThickPen(DarkBlue));
        Line(S, StoredPoint(J));
        Select(ThickPen(Magenta));
        Line(before, StoredPoint(J));
        Line(P[J - 1], P[J]);
        Select(ThinPen(Red));
        Select(ColorBrush(White));
        Dot(P[J - 1], 3);
        Dot(P[J], 3);
    }
    Dots(ThinPen(DarkBlue), ColorBrush(White), {S}, 3);
}

void CleanUp() {
    Select(ThickPen(White));
    Line(St, Cur);
    Line(Sf, LegEnd());
    Line(FootOfApex(), LegEnd());
    Line(P[J - 1], P[J]);
    ConeViews(300, false);
    for (int i = 0; i < 20; ++i) Dots(ThinPen(Red), ColorBrush(Red), {P[i]});
}

void ConeOutline(Brush brush) {
    Select(ThickPen(DarkBlue));
    Select(brush);
    FillPointPath(ConeDevelopment.data(), 22);
    DrawPointPath(ConeDevelopment);
}

}  // namespace

namespace {

void Step0() {
    SetCaption("    11.6  Приближенная  развёртка  конуса  способом  триангуляции");
    GivenCone();
    ConeViews(350, true);
    ApexViewLabels();
    Text11_6Page1();
}

void Step1() {
    H2 = (OY - Sf.y) * (OY - Sf.y);
    for (int i = 0; i < 22; ++i) P[i] = {Bc.x + A * std::cos(Pi + i * Pi / 10), Bc.y - B * std::sin(Pi + i * Pi / 10)};
    for (const Pt& p : P) Dots(ThinPen(Red), ColorBrush(Red), {p});
}

void Step2() {
    Select(ThickPen(DarkGreen));
    Line(Sf, FootOfApex());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {Sf}, 2);
    SelectTextColour(BlackText);
    Labels(FloatScaled{21}, Italic, {{Sf.x, OY, 10, -50, "h"}});
    J = 1;
    Angle = Pi;
    Cur = {Bc.x - A, Bc.y};
}

void Step3() {
    Angle += Pi / 10;
    Cur = {Bc.x + A * std::cos(Angle), Bc.y - B * std::sin(Angle)};
    Rho = Distance(St, Cur);
    Len = std::sqrt(Rho * Rho + H2);
    Select(ThickPen(Teal));
    Line(St, Cur);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {St}, 2);
    Dots(ThinPen(Red), ColorBrush(Red), {Cur});
}

void Step4() {
    Select(ThickPen(Teal));
    Line(FootOfApex(), LegEnd());
}

void Step5() {
    Select(ThickPen(DarkBlue));
    Line(Sf, LegEnd());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {Sf}, 2);
    Select(ThickPen(DarkBlue));
}

void Step7() {
    CleanUp();
    if (J < 21) {
        ++J;
        Prev = Cur;
        GoToStep(3);
    }
}

void Step8() {
    SetDevelopmentCorner(22, S.x, S.y);
    ClearScreen();
    ConeViews(0, true);
    ConeOutline(MistBrush);
    Select(ThinPen(DarkBlue));
    for (int j = 1; j <= 21; ++j) Line(S, StoredPoint(j));
    Select(MistBrush);
    Dot(S, 3);
    ApexViewLabels();
    ApexLabel();
    Text11_6Page1();
}

void Step9() {
    ConeOutline(LavenderGreyBrush);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {S}, 3);
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Develop, Step7, Step8, Step9};

}  // namespace

void Illustration11_6() { RunStep(Steps); }

void Text11_6Page1() { PrintPage(Page1); }
