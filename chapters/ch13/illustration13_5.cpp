// Illustration 13.5: the plane section of a cylinder.  The frontal
// projection of the section of a vertical right circular cylinder by a
// plane given by its traces is the ellipse affine to the base circle; the
// axis of affinity runs through P and T, and the ellipse's axes lie along
// the principal directions found as in 13.4.  Points are kept in design
// units and scaled at each drawing call (Dev, Sx, Sy).
#include "chapters/ch13/ch13.h"
#include "kit/drawing.h"

#include <cmath>
#include <vector>

namespace {

const TextLine Page1Lines[] = {
    {475, 10, "Родственное соответствие позволяет  найти"},
    {455, 30, "полуоси эллипса, в который проецируется"},
    {455, 50, "сечение цилиндра пл. общего положения."},
    {475, 70, "Ось родства между проекциями точек се-"},
    {455, 90, "кущей плоскости проходит через точку"},
    {455, 110, "схода следов и точку на фронтали."},
};
const TextLine Page2Lines[] = {
    {475, 140, "После того, как найдена ось родства,  нахо-"},
    {455, 160, "дим главные направления так же, как"},
    {455, 180, "это сделано в иллюстрации 13.4."},
    {475, 200, "Оси эллипса (искомой проекции сече-"},
    {455, 220, "ния) лежат на главных направлениях."},
    {475, 240, "Остальное ясно из построения."},
};
const PageDescription Page1 = {.height = Body13C, .colour = BlackText, .lines = Page1Lines, .setsTextFontHeight = true};
MORLIN_PAGE("13.5", Page1);
const PageDescription Page2 = {.height = Body13C, .colour = BlackText, .lines = Page2Lines, .setsTextFontHeight = true};
MORLIN_PAGE("13.5", Page2);

// The cylinder: its axis x and radius; the plan C' of the base centre and
// the frontal projection C'' of the section's centre (design units).
double AxisX, Radius, BaseCentreY, SectionCentreY;
// The slopes of the frontal trace f0 and of the axis of affinity m (through
// P and T); the radius of the circle about O through the ends of the
// principal directions; the slope of the ellipse's axis through M.
double FrontalTraceSlope, AffinityAxisSlope, CircleRadius, AxisMSlope;
double FrontalY(double x) { return OriginY + (x - tx[4]) * FrontalTraceSlope; }

void Step0() {
    SetCaption("    13.5  Плоский  срез  цилиндра");
    OriginY = 300;
    OriginX = 100;
    Radius = 100;
    AxisX = 300;
    BaseCentreY = OriginY + Radius + 10;
    AnswerTop = OriginY - 250;
    tx[0] = AxisX - Radius;
    tx[1] = AxisX + Radius;
    tx[2] = tx[1] - 20;
    tz[2] = AnswerTop - 20;
    tx[3] = tx[0] + 0.6 * Radius;
    ty[3] = BaseCentreY + Radius + 50;
    Select(ThinPen(0));
    Line(Dev(0, OriginY), Dev(400, OriginY));
    Select(ThickPen(4));
    EllipseOutline(Dev(AxisX, BaseCentreY), Sx(Radius), Sy(Radius));
    Path({Dev(200, 300), Dev(200, 50), Dev(400, 50), Dev(400, 300), Dev(200, 300)});
    Path({Dev(tx[2], tz[2]), Dev(OriginX, OriginY), Dev(tx[3], ty[3])});
    Select(AxisPen);
    Line(Dev(AxisX, AnswerTop - 10), Dev(AxisX, BaseCentreY + Radius + 10));
    Line(Dev(AxisX - Radius - 10, BaseCentreY), Dev(AxisX + Radius + 10, BaseCentreY));
    SelectTextColour(BlackText);
    Labels(20, 0, 3, {{Sx(tx[2]), Sy(tz[2]), -20, -25, "f"}, {Sx(tx[3]), Sy(ty[3]), 6, -25, "h"}});
    Labels(15, 0, 0, {{Sx(tx[2]), Sy(tz[2]), -13, -15, "0"}, {Sx(tx[3]), Sy(ty[3]), 18, -15, "0"}});
    Labels(22, 1, 0, {{Sx(tx[2]), Sy(tz[2]), -3, -26, "(S)"}, {Sx(tx[3]), Sy(ty[3]), 28, -26, "(S)"}});
    Text13_5Page1();
    Text13_5Page2();
}

void Step2() {
    FrontalTraceSlope = (tz[2] - OriginY) / (tx[2] - OriginX);
    const double horizontalTraceSlope = (ty[3] - OriginY) / (tx[3] - OriginX);
    tx[4] = OriginX + (BaseCentreY - OriginY) / horizontalTraceSlope;
    SectionCentreY = FrontalY(AxisX);
    tz[0] = FrontalY(tx[0]);
    tz[1] = FrontalY(tx[1]);
    Select(ThickPen(6));
    Line(Dev(tx[1], BaseCentreY), Dev(tx[4], BaseCentreY));
    Line(Dev(tx[4], OriginY), Dev(tx[1], tz[1]));
    Select(ThickPen(10));
    Line(Dev(tx[4], BaseCentreY), Dev(tx[4], OriginY + 22));
    Line(Dev(tx[4], OriginY), Dev(tx[4], OriginY + 7));
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {Dev(AxisX, BaseCentreY), Dev(tx[4], BaseCentreY), Dev(tx[4], OriginY), Dev(AxisX, SectionCentreY), Dev(tx[1], BaseCentreY),
          Dev(tx[0], BaseCentreY), Dev(tx[1], tz[1]), Dev(tx[0], tz[0])}, FloatScaled{3});
    Labels(20, 0, 3,
           {{Sx(AxisX), Sy(BaseCentreY), 50, 4, "f '"},
            {Sx(AxisX), Sy(SectionCentreY), 50, -47, "f ''"},
            {Sx(AxisX), Sy(BaseCentreY), 8, 3, "C '"},
            {Sx(AxisX), Sy(SectionCentreY), 8, -12, "C ''"}});
    Labels(16, 0, 0,
           {{Sx(tx[4]), Sy(BaseCentreY), -10, 4, "1'"},
            {Sx(tx[4]), Sy(OriginY), -5, 6, "1''"},
            {Sx(tx[0]), Sy(BaseCentreY), -14, -17, "2'"},
            {Sx(tx[0]), Sy(tz[0]), -18, -12, "2''"},
            {Sx(tx[1]), Sy(BaseCentreY), 7, -16, "3'"},
            {Sx(tx[1]), Sy(tz[1]), 8, -10, "3''"}});
}

void Step10() {
    AxisMSlope = (SectionCentreY - ty[11]) / (AxisX - tx[11]);
    tz[13] = ty[11] + AxisMSlope * (tx[13] - tx[11]);
    tz[12] = ty[11] + AxisMSlope * (tx[12] - tx[11]);
    const double axisNSlope = (SectionCentreY - ty[10]) / (AxisX - tx[10]);
    tz[14] = ty[10] + axisNSlope * (tx[14] - tx[10]);
    tz[15] = ty[10] + axisNSlope * (tx[15] - tx[10]);
    Select(ThickPen(10));
    Line(Dev(tx[13], ty[13]), Dev(tx[13], tz[13]));
    Line(Dev(tx[14], ty[14]), Dev(tx[14], tz[14]));
    Select(ThinPen(0));
    Path({Dev(tx[13], tz[13]), Dev(tx[13] - 40, tz[13] - 10), Dev(tx[13] - 55, tz[13] - 10)});
    Path({Dev(tx[14], tz[14]), Dev(tx[14] - 20, tz[14] - 40), Dev(tx[14] - 5, tz[14] - 40)});
    Dots(ThinPen(9), NoBrush, {Dev(tx[13], ty[13]), Dev(tx[13], tz[13]), Dev(tx[14], ty[14]), Dev(tx[14], tz[14])}, FloatScaled{3});
    Labels(16, 0, 0, {{Sx(tx[13]), Sy(tz[13]), -50, -26, "4''"}, {Sx(tx[14]), Sy(tz[14]), -18, -56, "5''"}});
}

void Step11() {
    const double semiAxisM = std::hypot(tx[13] - AxisX, tz[13] - SectionCentreY);
    const double semiAxisN = std::hypot(tx[14] - AxisX, tz[14] - SectionCentreY);
    const std::vector<POINT> section = EllipsePoints(AxisX, SectionCentreY, semiAxisM, semiAxisN, AxisMSlope, 500);
    Select(ThickPen(4));
    DrawPointPathScaled(section);
    Select(ThickPen(5));
    Line(Dev(tx[14], tz[14]), Dev(tx[15], tz[15]));
    Line(Dev(tx[13], tz[13]), Dev(tx[12], tz[12]));
    Dots(ThinPen(9), NoBrush, {Dev(tx[13], ty[13]), Dev(tx[13], tz[13]), Dev(tx[14], ty[14]), Dev(tx[14], tz[14]), Dev(tx[15], tz[15]),
          Dev(tx[12], tz[12])}, FloatScaled{3});
    Dots(ThinPen(4), NoBrush, {Dev(tx[1], tz[1]), Dev(tx[0], tz[0]), Dev(AxisX, SectionCentreY)}, FloatScaled{3});
}

}  // namespace

// Neither page sets a colour: they print in the black the step has set.
void Text13_5Page1() { PrintPage(Page1); }

void Text13_5Page2() { PrintPage(Page2); }

namespace {

void Step1() {
    Select(ColorBrush(9));
    Dots(ThinPen(9), NoBrush, {Dev(OriginX, OriginY)}, FloatScaled{3});
    Labels(20, 0, 3, {{Sx(OriginX), Sy(OriginY), -20, 3, "P"}});
}

void Step3() {
    tx[5] = (BaseCentreY - SectionCentreY) / FrontalTraceSlope + AxisX;
    Select(ThickPen(6));
    Line(Dev(tx[4], OriginY), Dev(tx[5], BaseCentreY));
    Line(Dev(tx[4], BaseCentreY), Dev(tx[5], BaseCentreY));
    Dots(ThinPen(4), NoBrush, {Dev(tx[4], BaseCentreY), Dev(tx[4], OriginY)}, FloatScaled{3});
    Select(ColorBrush(9));
    Dots(ThinPen(9), NoBrush, {Dev(tx[5], BaseCentreY)}, FloatScaled{3});
    Labels(20, 0, 3, {{Sx(tx[5]), Sy(BaseCentreY), -17, -12, "T"}});
}

void Step4() {
    AffinityAxisSlope = (OriginY - BaseCentreY) / (OriginX - tx[5]);
    tx[6] = tx[5] - 50;
    ty[6] = OriginY + AffinityAxisSlope * (tx[6] - OriginX);
    tx[7] = OriginX + 120;
    ty[7] = OriginY + AffinityAxisSlope * (tx[7] - OriginX);
    Select(ThickPen(5));
    Line(Dev(tx[6], ty[6]), Dev(tx[7], ty[7]));
    Dots(ThinPen(9), NoBrush, {Dev(tx[5], BaseCentreY), Dev(OriginX, OriginY)}, FloatScaled{3});
    Labels(20, 0, 3, {{Sx(tx[7]), Sy(ty[7]), -80, 130, "m"}});
}

void Step5() {
    tz[5] = (BaseCentreY + SectionCentreY) / 2;
    tz[6] = (BaseCentreY + tz[5]) / 2;
    tz[7] = (tz[5] + SectionCentreY) / 2;
    Select(ThickPen(2));
    Line(Dev(AxisX, BaseCentreY), Dev(AxisX, SectionCentreY));
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {Dev(AxisX, BaseCentreY), Dev(AxisX, SectionCentreY)}, FloatScaled{3});
    Dots(ThinPen(9), NoBrush, {Dev(AxisX, tz[5])}, FloatScaled{3});
    Select(ThickPen(0));
    Line(Dev(AxisX - 6, tz[7] + 5), Dev(AxisX + 6, tz[7] + 9));
    Line(Dev(AxisX - 6, tz[6] - 2), Dev(AxisX + 6, tz[6] + 2));
    Labels(20, 0, 3, {{Sx(AxisX), Sy(tz[5]), 6, -12, "K"}});
}

void Step6() {
    tx[8] = (tz[5] - OriginY) / AffinityAxisSlope + OriginX;
    CircleRadius = std::hypot(AxisX - tx[8], BaseCentreY - tz[5]);
    Select(ThickPen(2));
    Line(Dev(AxisX, tz[5]), Dev(tx[8], tz[5]));
    Dots(ThinPen(9), NoBrush, {Dev(AxisX, tz[5]), Dev(tx[8], tz[5])}, FloatScaled{3});
    Labels(20, 0, 3, {{Sx(tx[8]), Sy(tz[5]), -20, -13, "O"}});
}

void Step7() {
    const Crossings hits = IntersectLineEllipse(tx[8], tz[5], CircleRadius, CircleRadius, OriginX, OriginY, AffinityAxisSlope);
    tx[10] = hits.a.x;
    ty[10] = hits.a.y;
    tx[11] = hits.b.x;
    ty[11] = hits.b.y;
    Select(ThickPen(9));
    EllipseOutline(Dev(tx[8], tz[5]), Sx(CircleRadius), Sy(CircleRadius));
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {Dev(AxisX, BaseCentreY), Dev(AxisX, SectionCentreY)}, FloatScaled{3});
    Dots(ThinPen(9), NoBrush, {Dev(tx[10], ty[10]), Dev(tx[11], ty[11])}, FloatScaled{3});
    Labels(20, 0, 3, {{Sx(tx[10]), Sy(ty[10]), -23, -2, "N"}, {Sx(tx[11]), Sy(ty[11]), 1, 6, "M"}});
}

void Step8() {
    Select(ThickPen(9));
    Path({Dev(tx[11], ty[11]), Dev(AxisX, SectionCentreY), Dev(tx[10], ty[10])});
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {Dev(AxisX, SectionCentreY)}, FloatScaled{3});
    Dots(ThinPen(9), NoBrush, {Dev(tx[10], ty[10]), Dev(tx[11], ty[11])}, FloatScaled{3});
}

void Step9() {
    const double slopeToM = (ty[11] - BaseCentreY) / (tx[11] - AxisX);
    const Crossings hits = IntersectLineEllipse(AxisX, BaseCentreY, Radius, Radius, AxisX, BaseCentreY, slopeToM);
    tx[12] = hits.a.x;
    ty[12] = hits.a.y;
    tx[13] = hits.b.x;
    ty[13] = hits.b.y;
    const double slopeToN = (ty[10] - BaseCentreY) / (tx[10] - AxisX);
    const Crossings hits2 = IntersectLineEllipse(AxisX, BaseCentreY, Radius, Radius, AxisX, BaseCentreY, slopeToN);
    tx[14] = hits2.a.x;
    ty[14] = hits2.a.y;
    tx[15] = hits2.b.x;
    ty[15] = hits2.b.y;
    Select(ThickPen(9));
    Path({Dev(tx[11], ty[11]), Dev(AxisX, BaseCentreY), Dev(tx[10], ty[10])});
    Dots(ThinPen(4), NoBrush, {Dev(AxisX, BaseCentreY)}, FloatScaled{3});
    Dots(ThinPen(9), NoBrush, {Dev(tx[13], ty[13]), Dev(tx[14], ty[14]), Dev(tx[10], ty[10]), Dev(tx[11], ty[11])}, FloatScaled{3});
    Labels(16, 0, 0, {{Sx(tx[13]), Sy(ty[13]), 9, -2, "4'"}, {Sx(tx[14]), Sy(ty[14]), -11, 6, "5'"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11};

}  // namespace

void Illustration13_5() { RunStep(Steps); }
