// Illustration 13.6: the plane section of a cone.  The plane is given by two
// parallel lines a and b; the axis of affinity of its two projections runs
// through the points where a' meets a'' and b' meets b''.  The point K
// corresponds to the apex's frontal projection S''; each generator's image
// through K meets the generator's horizontal projection in a point of the
// section.  Twelve generators, eleven of them in cycles that repaint the
// figure; points in design units, scaled when drawn.
#include "chapters/ch13/ch13.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// The drawing's scale; the cone's base, an ellipse in the front view (centre
// and semi-axes) and in the plan; the slopes of a'' and a', of the axis of
// affinity m and of the generator whose section point is being found (in the
// front view); design units.
double Scale;
double FrontBaseX, FrontBaseY, FrontBaseA, FrontBaseB;
double PlanBaseX, PlanBaseY, PlanBaseA, PlanBaseB;
double LineAFrontSlope, LineAPlanSlope, AffinityAxisSlope, GeneratorFrontSlope;
// Set by the last step, which draws the base again without the apex's marks.
bool BaseRedrawn;

// The given cone, its base and lines a and b; the section point of entry k
// on the generator through entry 21; the axis of affinity with its rays and
// the construction of K; the construction's names.
void DrawConeBase();
void FindSectionPoint(int k);
void DrawAffinity();
void DrawConstructionLabels();

const TextLine Page1Lines[] = {
    {535, 10, "Найдём сечение конуса плоскостью,"},
    {528, 30, "используя родство проекций."},
    {535, 50, "Ось родства строим по прямым"},
    {528, 70, "плоскости"},
};
const TextLine Page1Italic[] = {
    {633, 70, "a',  a'',   b',  b'' ."},
};
const PageBlock Page1Runs[] = {
    {Body13C, BlackText, Page1Italic, 0, 3},
};
const PageDescription Page1 = {.height = Body13C,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .runs = Page1Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("13.6", Page1);

const TextLine Page2Lines[] = {
    {540, 100, "Определим точку"},
    {690, 100, ", родственную"},
    {535, 120, "фронтальной проекции"},
    {731, 120, "вер-"},
    {535, 140, "шины конуса, относительно"},
    {535, 160, "построенной оси родства."},
};
const TextLine Page2Italic[] = {
    {674, 100, "K"},
    {710, 120, "S''"},
};
const PageBlock Page2Runs[] = {
    {Body13C, BlackText, Page2Italic, 0, 3},
};
const PageDescription Page2 = {.height = Body13C,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .runs = Page2Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("13.6", Page2);

const TextLine Page3Lines[] = {
    {540, 190, "Каждой образуюшей  конуса  отве-"},
    {535, 210, "чает родственная ей прямая,"},
    {535, 230, "через"},
    {635, 230, "Точка пересе-"},
    {535, 250, "чения этой прямой с горизон-"},
    {535, 270, "тальной проекцией образующей"},
    {535, 290, "принадлежит сечению."},
    {540, 310, "Остальное ясно из построения."},
};
const TextLine Page3Italic[] = {
    {612, 230, "K."},
};
const PageBlock Page3Runs[] = {
    {Body13C, BlackText, Page3Italic, 0, 3},
};
const PageDescription Page3 = {.height = Body13C,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .runs = Page3Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("13.6", Page3);

// The horizontal and the frontal projection of a table point, in device
// pixels; K is (tx[0], ty[15]).
const Drawing plan(DesignUnits), front(DesignUnits, tx, tz);
Pt Kp() { return Dev(tx[0], ty[15]); }

struct Name {
    Pt at;
    double dx, dy;
    const char* text;
};
void LabelGroup(double h, int style, std::initializer_list<Name> names) {
    LabelFont(h, 0, style);
    for (const Name& n : names) Label(n.at.x, n.at.y, n.dx, n.dy, n.text);
    ReleaseFont();
}
// The labels of the given figure, at step 0 (21) and at the end (20).
void GivenNames(double h) {
    LabelGroup(h, 3,
          {{front.At(0), -27, -14, "S''"}, {plan.At(0), 10, -10, "S '"}, {front.At(4), -30, 0, "a''"}, {front.At(6), -30, 0, "b''"},
           {plan.At(4), -30, -15, "a'"}, {plan.At(6), -30, -15, "b'"}});
}
// The y of the upper half of the horizontal base ellipse at x.
double UpperBaseY(double x) {
    const double d = PlanBaseA * PlanBaseA - (x - PlanBaseX) * (x - PlanBaseX);
    return PlanBaseY - (PlanBaseB / PlanBaseA) * std::sqrt(d > 0 ? d : 0);
}
void AllPages() {
    Text13_6Page1();
    Text13_6Page2();
    Text13_6Page3();
}
void LeaderOfS() {
    Select(ThinPen(0));
    Path({plan.At(0), Dev(tx[0] + 40, ty[0] + 35), Dev(tx[0] + 65, ty[0] + 35)});
}
void SectionPolylines() {
    Select(ThickPen(4));
    Line(plan.At(20), plan.At(23));
    for (int k = 24; k <= 33; ++k) PathTo(plan.At(k));
    Line(front.At(20), front.At(23));
    for (int k = 24; k <= 33; ++k) PathTo(front.At(k));
}

void Step0() {
    SetCaption("    13.6  Плоский  срез  конуса");
    Scale = 1.2;
    OriginY = 258;
    FrontBaseX = 140;
    FrontBaseY = OriginY - 150 * Scale;
    FrontBaseA = 110 * Scale;
    FrontBaseB = 120 * Scale;
    PlanBaseX = FrontBaseX + 10 * Scale;
    PlanBaseY = OriginY + 175 * Scale;
    PlanBaseA = 120 * Scale;
    PlanBaseB = 90 * Scale;
    tx[0] = FrontBaseX + 115 * Scale;
    tz[0] = OriginY - 200 * Scale;
    ty[0] = OriginY + 190 * Scale;
    double angle = Radians(150);
    tx[1] = FrontBaseX + FrontBaseA * std::cos(angle);
    tz[1] = FrontBaseY + FrontBaseB * std::sin(angle);
    angle = Radians(310);
    tx[2] = FrontBaseX + FrontBaseA * std::cos(angle);
    tz[2] = FrontBaseY - FrontBaseB * std::sin(angle);
    ty[1] = UpperBaseY(tx[1]);
    ty[2] = UpperBaseY(tx[2]);
    tx[3] = tx[0] + 90 * Scale;
    tz[3] = OriginY - 70 * Scale;
    ty[3] = OriginY + 50 * Scale;
    tx[4] = tx[3] + 60 * Scale;
    tz[4] = tz[3] - 70 * Scale;
    ty[4] = ty[3] + 70 * Scale;
    for (int k : {5, 6}) {
        tx[k] = tx[k - 2] + 40 * Scale;
        tz[k] = tz[k - 2] + 10 * Scale;
        ty[k] = ty[k - 2] - 25 * Scale;
    }
    BaseRedrawn = false;
    DrawConeBase();
    SelectTextColour(BlackText);
    GivenNames(21);
    Text13_6Page1();
}

// The first step of a generator cycle: the section point of entry k on the
// generator through the chord point at w of the way from front.At(2) to front.At(1).
void CycleStart(double w, double rest, int k, bool markEntry20) {
    tx[21] = w * tx[1] + rest * tx[2];
    tz[21] = w * tz[1] + rest * tz[2];
    FindSectionPoint(k);
    ClearScreen();
    DrawConstructionLabels();
    DrawConeBase();
    DrawAffinity();
    if (markEntry20) {
        Dot(plan.At(20));
        Dot(front.At(20));
    }
    for (int j = 23; j < k; ++j) {
        Dot(plan.At(j));
        Dot(front.At(j));
    }
    AllPages();
}

// Steps s + 1 to s + 4 of a cycle.
void CycleStep(int offset, int k) {
    switch (offset) {
    case 1:
        Select(ThickPen(5));
        Path({front.At(0), front.At(22), Kp()});
        Dots(ThinPen(4), NoBrush, {front.At(0)});
        Dots(ThinPen(9), NoBrush, {Kp()});
        break;
    case 2:
        Line(ThickPen(10), front.At(21), plan.At(21));
        Line(ThickPen(4), plan.At(0), plan.At(21));
        Select(ThinPen(4));
        Dot(front.At(21), 2.5);
        Dot(plan.At(21), 2.5);
        Dot(plan.At(0));
        break;
    case 3: Dot(plan.At(k)); break;
    case 4:
        Line(ThickPen(10), front.At(k), plan.At(k));
        Dots(ThinPen(4), NoBrush, {plan.At(k), front.At(k)});
        break;
    default: break;
    }
}

void Step62() {
    BaseRedrawn = true;
    ClearScreen();
    DrawConeBase();
    SectionPolylines();
    GivenNames(20);
    AllPages();
}

void DrawConeBase() {
    Line(ThinPen(0), Dev(0, OriginY), Dev(500, OriginY));
    Select(ThickPen(4));
    DrawArc(CurveBox::AboutDesign({FrontBaseX, FrontBaseY}, FrontBaseA, FrontBaseB), Dev(tx[1], tz[1]), Dev(tx[2], tz[2]));
    DrawArc(CurveBox::AboutDesign({PlanBaseX, PlanBaseY}, PlanBaseA, PlanBaseB), Dev(tx[2], ty[2]), Dev(tx[1], ty[1]));
    Line(front.At(0), front.At(1));
    Line(front.At(0), front.At(2));
    Line(plan.At(0), plan.At(1));
    Line(plan.At(0), plan.At(2));
    Line(plan.At(3), plan.At(4));
    Line(front.At(3), front.At(4));
    Line(plan.At(5), plan.At(6));
    Line(front.At(5), front.At(6));
    Select(ThinPen(4));
    Select(ColorBrush(14));
    if (!BaseRedrawn) {
        Dot(front.At(0));
        Dot(plan.At(0));
    }
}

void FindSectionPoint(int k) {
    GeneratorFrontSlope = (tz[0] - tz[21]) / (tx[0] - tx[21]);
    const Crossings hits = IntersectLineEllipse(FrontBaseX, FrontBaseY, FrontBaseA, FrontBaseB, tx[0], tz[0], GeneratorFrontSlope);
    tx[21] = hits.b.x;
    tz[21] = hits.b.y;
    ty[21] = UpperBaseY(tx[21]);
    const Pt meet = IntersectLines(tx[0], tz[0], GeneratorFrontSlope, tx[7], ty[7], AffinityAxisSlope);
    tx[22] = meet.x;
    tz[22] = meet.y;
    const double imageRaySlope = (ty[15] - tz[22]) / (tx[0] - tx[22]);
    const double generatorPlanSlope = (ty[0] - ty[21]) / (tx[0] - tx[21]);
    const Pt meet2 = IntersectLines(tx[0], ty[0], generatorPlanSlope, tx[0], ty[15], imageRaySlope);
    tx[k] = meet2.x;
    ty[k] = meet2.y;
    tz[k] = tz[0] + (tx[k] - tx[0]) * GeneratorFrontSlope;
}

// The rays of the affinity through 3 and 5 to their images 7 and 8 and on
// to the plans 3' and 5', with 7 and 8 marked (ThinPen 9, left selected).
void AffinityRays() {
    Select(ThinPen(9));
    Path({front.At(3), plan.At(7), plan.At(3)});
    Path({front.At(5), plan.At(8), plan.At(5)});
    Dot(plan.At(7));
    Dot(plan.At(8));
}

void DrawAffinity() {
    Line(ThickPen(5), plan.At(9), plan.At(10));
    AffinityRays();
    Select(ThinPen(4));
    Path({front.At(0), plan.At(11), Kp()});
    Select(ThinPen(2));
    Line(front.At(12), plan.At(12));
    Line(front.At(0), Kp());
    Dots(ThinPen(9), NoBrush, {front.At(12), plan.At(12), Kp()});
    Dots(ThinPen(4), NoBrush, {plan.At(0), front.At(0)});
}

void DrawConstructionLabels() {
    LeaderOfS();
    LabelGroup(20, 3,
          {{front.At(0), -27, -14, "S''"}, {front.At(4), -30, 0, "a''"}, {front.At(6), -30, 0, "b''"}, {plan.At(4), -30, -15, "a'"},
           {plan.At(6), -30, -15, "b'"}, {plan.At(8), 45, -28, "m"}, {Kp(), 10, -10, "K"}, {plan.At(0), 48, 15, "S '"}});
    LabelGroup(16, 0,
          {{plan.At(7), -12, -16, "1"}, {plan.At(8), -12, -16, "2"}, {front.At(12), -20, -8, "3''"}, {plan.At(12), -18, -5, "3'"}});
}

}  // namespace

void Text13_6Page1() { PrintPage(Page1); }

void Text13_6Page2() { PrintPage(Page2); }

void Text13_6Page3() { PrintPage(Page3); }

namespace {

void Step1() {
    LineAFrontSlope = (tz[4] - tz[3]) / (tx[4] - tx[3]);
    LineAPlanSlope = (ty[4] - ty[3]) / (tx[4] - tx[3]);
    const Pt meet = IntersectLines(tx[3], tz[3], LineAFrontSlope, tx[3], ty[3], LineAPlanSlope);
    tx[7] = meet.x;
    ty[7] = meet.y;
    const Pt meet2 = IntersectLines(tx[5], tz[5], LineAFrontSlope, tx[5], ty[5], LineAPlanSlope);
    tx[8] = meet2.x;
    ty[8] = meet2.y;
    AffinityAxisSlope = (ty[8] - ty[7]) / (tx[8] - tx[7]);
    tx[9] = 0;
    tx[10] = tx[6] - 10 * Scale;
    ty[9] = ty[8] + (tx[9] - tx[8]) * AffinityAxisSlope;
    ty[10] = ty[8] + (tx[10] - tx[8]) * AffinityAxisSlope;
    AffinityRays();
    LabelGroup(16, 0, {{plan.At(7), -12, -16, "1"}, {plan.At(8), -12, -16, "2"}});
}

void Step2() {
    Line(ThickPen(5), plan.At(9), plan.At(10));
    Dots(ThinPen(9), NoBrush, {plan.At(7), plan.At(8)});
    LabelGroup(21, 3, {{plan.At(8), 45, -28, "m"}});
}

void Step3() {
    tx[11] = 0.5 * tx[7] + 0.5 * tx[8];
    ty[11] = 0.5 * ty[7] + 0.5 * ty[8];
    const double apexToMidSlope = (tz[0] - ty[11]) / (tx[0] - tx[11]);
    const Pt meet = IntersectLines(tx[0], tz[0], apexToMidSlope, tx[7], ty[7], LineAFrontSlope);
    tx[12] = meet.x;
    tz[12] = meet.y;
    ty[12] = ty[7] + (tx[12] - tx[7]) * LineAPlanSlope;
    Line(ThickPen(6), front.At(0), plan.At(11));
    Dots(ThinPen(9), NoBrush, {front.At(12)});
    LabelGroup(16, 0, {{front.At(12), -20, -8, "3''"}});
    Text13_6Page2();
}

void Step4() {
    Line(ThickPen(10), front.At(12), plan.At(12));
    Dots(ThinPen(9), NoBrush, {front.At(12), plan.At(12)});
    LabelGroup(16, 0, {{plan.At(12), -18, -5, "3'"}});
}

void Step5() {
    const double kSlope = (ty[12] - ty[11]) / (tx[12] - tx[11]);
    ty[15] = ty[11] + (tx[0] - tx[11]) * kSlope;
    Select(ThinPen(14));
    Select(ColorBrush(14));
    DrawRectangle(Trunc(Sx(tx[0]) + 9 * ScaleX), Trunc(Sy(ty[0]) - 11 * ScaleY), Trunc(Sx(tx[0]) + 30 * ScaleX), Trunc(Sy(ty[0]) + 10 * ScaleY));
    Line(ThickPen(10), front.At(0), Kp());
    Line(ThickPen(6), plan.At(11), Kp());
    LeaderOfS();
    Dots(ThinPen(4), NoBrush, {plan.At(0), front.At(0)});
    Dots(ThinPen(9), NoBrush, {Kp(), plan.At(12)});
    LabelGroup(20, 3, {{Kp(), 10, -10, "K"}, {plan.At(0), 48, 15, "S '"}});
    Text13_6Page3();
}

void Step6() {
    GeneratorFrontSlope = (tz[0] - tz[2]) / (tx[0] - tx[2]);
    const Pt meet = IntersectLines(tx[0], tz[0], GeneratorFrontSlope, tx[7], ty[7], AffinityAxisSlope);
    tx[16] = meet.x;
    ty[16] = meet.y;
    Select(ThickPen(5));
    Path({front.At(2), plan.At(16), Kp()});
    Dots(ThinPen(9), NoBrush, {Kp()});
}

void Step7() {
    const double generatorPlanSlope = (ty[0] - ty[2]) / (tx[0] - tx[2]);
    const double imageRaySlope = (ty[15] - ty[16]) / (tx[0] - tx[16]);
    const Pt meet = IntersectLines(tx[0], ty[0], generatorPlanSlope, tx[0], ty[15], imageRaySlope);
    tx[20] = meet.x;
    ty[20] = meet.y;
    tz[20] = tz[0] + (tx[20] - tx[0]) * GeneratorFrontSlope;
    Dots(ThinPen(4), NoBrush, {plan.At(20)});
}

void Step8() {
    Line(ThickPen(10), plan.At(20), front.At(20));
    Dots(ThinPen(4), NoBrush, {plan.At(20), front.At(20)});
}

void Step59() {
    CycleStart(0.55, 0.45, 33, false);
}

void Step60() {
    Line(ThickPen(10), front.At(33), plan.At(33));
    Select(ThickPen(5));
    Path({front.At(0), front.At(22), Kp()});
    Line(ThickPen(4), plan.At(0), plan.At(21));
    Dots(ThinPen(4), NoBrush, {plan.At(0), front.At(0), plan.At(33), front.At(33)});
    Dots(ThinPen(9), NoBrush, {Kp()});
}

void Step61() {
    SectionPolylines();
    Select(ThinPen(4));
    Dot(plan.At(20));
    Dot(front.At(20));
    for (int k = 23; k <= 33; ++k) {
        Dot(plan.At(k));
        Dot(front.At(k));
    }
}

void AffinityCycleStep() {
    const int s = StepIndex;
    const int c = (s - 9) / 5, offset = (s - 9) % 5;
    static const double weights[10][2] = {{0.07, 0.93}, {0.12, 0.88}, {0.17, 0.83}, {0.22, 0.78},
                                          {0.27, 0.73}, {0.32, 0.68}, {0.37, 0.63}, {0.42, 0.58},
                                          {0.47, 0.53}, {0.52, 0.48}};
    if (offset == 0)
        CycleStart(weights[c][0], weights[c][1], 23 + c, true);
    else
        CycleStep(offset, 23 + c);
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5,
    Step6, Step7, Step8, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep,
    AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep,
    AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep,
    AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep,
    AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep,
    AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep,
    AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep,
    AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep,
    AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, AffinityCycleStep, Step59,
    Step60, Step61, Step62
};

}  // namespace

void Illustration13_6() { RunStep(Steps); }
