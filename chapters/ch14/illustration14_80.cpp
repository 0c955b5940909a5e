// 14.80: through the line a, a plane Σ that cuts the regular triangular
// pyramid in an isosceles triangle.  The plane meets one lateral face in
// the line b through point 1 parallel to a base edge; Σ(a, b) then meets the
// edge to the right vertex in 5, found with the vertical plane through that
// edge (points 3 and 4).  One of the three solutions is built and shaded.
//
// Point j: tx[j] its x, ty[j] the y of its plan, tz[j] that of its frontal
// view, in design units.
//   0, 1, 3 the left, right and front base vertices   2 the apex
//   4 point 1 on the edge 0-2   5 the second point of a   6, 7 the ends of
//   a'' and a'   8 the end of b'   9 point 2   11 point 3   12 point 4
//   15 point 5
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>

namespace {

double Circumradius;  // the base triangle's circumradius, its side over √3
double FrontA;      // a''
double PlanA;       // a'
double PlanB;       // b' through 1, parallel to the base edge 0-3
double PlanEdge12;  // the edge 2-1 in the plan
double FrontEdge12; // the edge 2-1 in the frontal view
double FrontLine34; // 3''4''

const Drawing plan(DesignUnits);
const Drawing front(DesignUnits, tx, tz);

constexpr Pen AuxMarkPen = ThinPen(9);    // points 3 and 4
constexpr Brush SectionBrush = PaleLavenderBrush;

// --------------------------------------------------------------- pages
const RunLine Page1Runs[] = {
    {450, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Через прямую", BlackText},
                          {RunFont::Italic, " a"}, {RunFont::Body, " провести плос-", BlackText}}},
    {460, 30, BlackText, {{RunFont::Body, "кость"}, {RunFont::Symbol, " S", GivenBlue},
                          {RunFont::Body, ",  пересекающую  пирамиду  по"}}},
    {460, 50, BlackText, {{RunFont::Body, "равнобедренному треугольнику."}}},
    {490, 70, BlackText, {{RunFont::Body, "Сколько  возможно  решений ?"}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(450, 95),
                               .flow = Page1Runs};
MORLIN_PAGE("14.80", Page1);

// Σ and its parentheses in the Symbol face, two units higher.
const RunLine Page2Runs[] = {
    {478, 100, BlackText, {{RunFont::Body, "Так как основание пирамиды - равно-"}}},
    {460, 120, BlackText, {{RunFont::Body, "сторонний  треугольник ,  а  пирамида -"}}},
    {460, 140, BlackText, {{RunFont::Body, "прямая,  то для получения сечения в ви-"}}},
    {460, 160, BlackText, {{RunFont::Body, "де  равнобедренного треугольника  дос-"}}},
    {460, 180, BlackText, {{RunFont::Body, "таточно,  чтобы одна из боковых сторон"}}},
    {460, 200, BlackText, {{RunFont::Body, "пирамиды пересекалась по прямой,  па-"}}},
    {460, 220, BlackText, {{RunFont::Body, "раллельной ребру основания.  Следова-"}}},
    {460, 240, BlackText, {{RunFont::Body, "тельно, секущую плоскость"}, {RunFont::Symbol, " S ("},
                           {RunFont::Italic, "a, b"}, {RunFont::Symbol, ")"}, {RunFont::Body, " мо-"}}},
    {460, 260, BlackText, {{RunFont::Body, "жно  задать  пересечением  прямой"}, {RunFont::Italic, " a"},
                           {RunFont::Body, " с"}}},
    {460, 280, BlackText, {{RunFont::Body, "прямой"}, {RunFont::Italic, " b"},
                           {RunFont::Body, ",  параллельной  любому  реб-"}}},
    {460, 300, BlackText, {{RunFont::Body, "ру  основания  пирамиды."}}},
    {480, 320, BlackText, {{RunFont::Body, "Задача  имеет  три  решения."}}},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs};
MORLIN_PAGE("14.80", Page2);

// ------------------------------------------------------------- figures
// The foot of the edge from the apex to the front vertex, on the base line.
Pt FrontFoot() { return Dev(tx[2], 265); }

void Step0() {
    SetCaption("    14.80  Пересечь пирамиду по равнобедренному треугольнику");
    OriginX = 150;
    OriginY = 265;
    const double k = 3.1;    // design units per unit of the construction
    plan.Set(0, OriginX, OriginY + 30 * k);
    tz[0] = OriginY;
    plan.Set(1, tx[0] + 70 * k, ty[0]);
    tz[1] = tz[0];
    Circumradius = (tx[1] - tx[0]) / std::sqrt(3.0);
    plan.Set(2, tx[0] + 35 * k, ty[0] + Circumradius / 2);
    tz[2] = tz[0] - 2 * Circumradius;
    plan.Set(3, tx[2], ty[2] + Circumradius);
    tz[3] = OriginY;
    tx[4] = 0.6 * tx[0] + 0.4 * tx[2];
    ty[4] = 0.6 * ty[0] + 0.4 * ty[2];
    tz[4] = 0.6 * tz[0] + 0.4 * tz[2];
    tx[5] = tx[4] - 20 * k;
    ty[5] = ty[4] + 25 * k;
    tz[5] = tz[4] - 15 * k;
    FrontA = (tz[5] - tz[4]) / (tx[5] - tx[4]);
    PlanA = (ty[5] - ty[4]) / (tx[5] - tx[4]);
    tx[6] = tx[2] - 5 * k;
    tz[6] = tz[4] + (tx[6] - tx[4]) * FrontA;
    tx[7] = tx[2] + 5 * k;
    ty[7] = ty[4] + (tx[7] - tx[4]) * PlanA;
    front.Path(EdgePen, {0, 1, 2, 0});
    Line(front.At(2), FrontFoot());
    plan.Path({0, 1, 3, 0});
    for (int i : {0, 1, 3}) plan.Line(2, i);
    front.Line(5, 6);
    plan.Line(5, 7);
    Line(LinkPen, plan.At(4), front.At(4));
    front.Dots(MarkPen, NoBrush, {4});
    plan.Dots(MarkPen, NoBrush, {4});
    SelectTextColour(BlackText);
    front.Labels(20, 0, 3, {{5, -25, -2, "a''"}});
    plan.Labels(20, 0, 3, {{5, -20, -12, "a'"}});
    front.Labels(16, 0, 0, {{4, -22, 2, "1''"}});
    plan.Labels(16, 0, 0, {{4, -11, -22, "1'"}});
    Text14_80Page1();
}

// b through point 1 parallel to the base edge 0-3.
void Step1() {
    PlanB = (ty[0] - ty[3]) / (tx[0] - tx[3]);
    tx[8] = tx[3] + 30;
    ty[8] = ty[4] + (tx[8] - tx[4]) * PlanB;
    Line(EdgePen, Dev(tx[5], tz[4]), Dev(tx[8], tz[4]));
    plan.Line(4, 8);
    front.Dots(MarkPen, NoBrush, {4});
    plan.Dots(MarkPen, NoBrush, {4});
    Labels(20, 3, {{Sx(tx[5] - 23), Sy(tz[4] - 12), 0, 0, "b''"}, {plan.X(8), plan.Y(8), 5, -18, "b'"}});
    Text14_80Page2();
}

// Point 2: b meets the edge from the apex to the front vertex.
void Step2() {
    tx[9] = tx[2];
    ty[9] = ty[4] + (tx[3] - tx[4]) * PlanB;
    tz[9] = tz[4];
    front.Dots(MarkPen, NoBrush, {9});
    plan.Dots(MarkPen, NoBrush, {9});
    front.Labels(16, 0, 0, {{9, 6, -18, "2''"}});
    plan.Labels(16, 0, 0, {{9, -17, -5, "2'"}});
}

// The vertical plane through the edge 2-1 meets b in 3 and a in 4.
void Step3() {
    PlanEdge12 = (ty[1] - ty[2]) / (tx[1] - tx[2]);
    plan.Meet(11, 1, PlanEdge12, 4, PlanB);
    plan.Meet(12, 1, PlanEdge12, 4, PlanA);
    tz[11] = tz[4];
    tz[12] = tz[4] + (tx[12] - tx[4]) * FrontA;
    plan.Line(EdgePen, 2, 12);
    plan.Line(5, 12);
    plan.Dots(AuxMarkPen, NoBrush, {11, 12});
    plan.Labels(16, 0, 0, {{11, -7, 6, "3'"}, {12, -17, -5, "4'"}});
}

void Step4() {
    Line(LinkPen, plan.At(11), front.At(11));
    Line(LinkPen, plan.At(12), front.At(12));
    front.Line(EdgePen, 5, 12);
    plan.Dots(AuxMarkPen, NoBrush, {11, 12});
    front.Dots(AuxMarkPen, NoBrush, {11, 12});
    front.Labels(16, 0, 0, {{11, -4, -20, "3''"}, {12, -7, -20, "4''"}});
}

// Point 5'': the line 3''4'' meets the frontal view of the edge 2-1.
void Step5() {
    FrontEdge12 = (tz[1] - tz[2]) / (tx[1] - tx[2]);
    FrontLine34 = (tz[11] - tz[12]) / (tx[11] - tx[12]);
    front.Meet(15, 11, FrontLine34, 1, FrontEdge12);
    front.Line(AuxPen, 12, 15);
    front.Dots(AuxMarkPen, NoBrush, {11, 12});
    front.Dots(MarkPen, NoBrush, {15});
    front.Labels(16, 0, 0, {{15, 7, -10, "5''"}});
}

void Step6() {
    ty[15] = ty[1] + (tx[15] - tx[1]) * PlanEdge12;
    Line(LinkPen, plan.At(15), front.At(15));
    front.Dots(MarkPen, NoBrush, {15});
    plan.Dots(MarkPen, NoBrush, {15});
    plan.Labels(16, 0, 0, {{15, 9, -2, "5'"}});
}

void SectionMarks() {
    for (int i : {15, 9, 4}) {
        front.Dots(MarkPen, NoBrush, {i});
        plan.Dots(MarkPen, NoBrush, {i});
    }
}

void Step7() {
    front.Path(EdgePen, {4, 15, 9});
    plan.Path({4, 15, 9});
    SectionMarks();
}

// The section shaded; its side 1''5'' lies in the rear face and is dashed.
void Step8() {
    // The section's plan (0-2) and frontal view (3-5).
    POINT faces[6];
    const int corners[] = {4, 9, 15};
    for (int j = 0; j < 3; ++j) {
        faces[j] = {Trunc(plan.X(corners[j])), Trunc(plan.Y(corners[j]))};
        faces[3 + j] = {Trunc(front.X(corners[j])), Trunc(front.Y(corners[j]))};
    }
    Select(EdgePen);
    Select(SectionBrush);
    DrawPolygon(&faces[0], 3);
    DrawPolygon(&faces[3], 3);
    front.Line(ThickPen(14), 4, 15);
    front.Line(DashedPen(12), 4, 15);
    // What the shading covered.
    Line(EdgePen, front.At(2), FrontFoot());
    plan.Line(15, 11);
    plan.Line(4, 2);
    plan.Line(9, 2);
    front.Line(AuxPen, 15, 11);
    Line(LinkPen, plan.At(11), front.At(11));
    Select(ColorBrush(14));
    SectionMarks();
    plan.Dots(AuxMarkPen, NoBrush, {11});
    front.Dots(AuxMarkPen, NoBrush, {11});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8};

}  // namespace

void Text14_80Page1() { PrintPage(Page1); }

void Text14_80Page2() { PrintPage(Page2); }

void Illustration14_80() { RunStep(Steps); }
