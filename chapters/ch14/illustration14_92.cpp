// 14.92: the sphere with its centre O on the line a that touches the front
// face of a rectangular parallelepiped and the plane Σ it stands on.  O lies
// on the bisector plane Λ of the angle between Σ and the face's plane Γ,
// given by their common edge l and the line b through point 1 of l that
// shares its plan with a and makes with l'' the angle α that a' makes with l'.
//
// Point j: tx[j] its x, ty[j] the y of its plan, tz[j] that of its frontal
// view, in design units.
//   0 point 1 (the left end of l)   1, 2 the points of a   5 the end of the
//   angle α in plan   6 the point of b'' above 3   7 the end of the angle α
//   in front   10 O
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

namespace {

double R;     // R, the height of O above Σ
double PlanA; // a'
double FrontA;  // a''
double FrontB;  // b'' at the angle α to l''

const Drawing plan(DesignUnits);
const Drawing front(DesignUnits, tx, tz);


// The box: its sides, bottom and top in front, back and front in plan.
constexpr double Left = 125, Right = 299, Bottom = 235, Top = 17.5, Back = 269.8, Face = 414.8;

// --------------------------------------------------------------- pages
const RunLine Page1Runs[] = {
    {440, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Построить сферу с центром", BlackText},
                          {RunFont::Italic, " O"}, {RunFont::Symbol, " О"}, {RunFont::Italic, " a ,"}}},
    {450, 30, BlackText, {{RunFont::Body, "если она касается передней грани  парал-"}}},
    {450, 50, BlackText, {{RunFont::Body, "лелепипеда и плоскости"}, {RunFont::Symbol, " S (S", GivenBlue},
                          {RunFont::Italic, "''", GivenBlue}, {RunFont::Symbol, ") .", GivenBlue}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(440, 75),
                               .flow = Page1Runs};
MORLIN_PAGE("14.92", Page1);

// Σ, Γ, Λ and ∩ in the Symbol face.
const RunLine Page2Runs[] = {
    {480, 80, BlackText, {{RunFont::Body, "Центр"}, {RunFont::Italic, " O"},
                          {RunFont::Body, " искомой  сферы  принадле-"}}},
    {450, 100, BlackText, {{RunFont::Body, "жит биссекторной плоскости угла  между"}}},
    {450, 120, BlackText, {{RunFont::Body, "плоскостью"}, {RunFont::Symbol, " S"},
                           {RunFont::Body, " и передней гранью парал-"}}},
    {450, 140, BlackText, {{RunFont::Body, "лелепипеда"}, {RunFont::Symbol, " G"}, {RunFont::Body, ",  то  есть"},
                           {RunFont::Italic, " O = a"}, {RunFont::Symbol, " З L."}}},
    {480, 160, BlackText, {{RunFont::Body, "Плоскость"}, {RunFont::Symbol, " L"},
                           {RunFont::Body, " зададим  линией  пере-"}}},
    {450, 180, BlackText, {{RunFont::Body, "сечения плоскостей"}, {RunFont::Italic, " l ="},
                           {RunFont::Symbol, " S З L"}, {RunFont::Body, " и прямой"}}},
    {450, 200, BlackText, {{RunFont::Italic, "b"}, {RunFont::Body, ",  пересекающей"}, {RunFont::Italic, " l"},
                           {RunFont::Body, ",  конкурирующей  с"}}},
    {450, 220, BlackText, {{RunFont::Italic, "a"}, {RunFont::Body, " и равнонаклонённой к плоскостям про-"}}},
    {450, 240, BlackText, {{RunFont::Body, "екций."}}},
};
const PageDescription Page2 = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2Runs};
MORLIN_PAGE("14.92", Page2);

// ------------------------------------------------------------- figures
void Step0() {
    SetCaption("    14.92  Построить  сферу");
    const double m = 2.9;
    OriginX = -20;
    OriginY = Bottom;
    const double e = 50 * m;
    tx[0] = Left;
    tz[0] = Bottom;
    ty[0] = Face;
    tx[1] = Left - 15 * m;
    tz[1] = Bottom - e - 15 * m;
    ty[1] = Face - 7 * m;
    PlanA = (ty[0] - ty[1]) / (tx[0] - tx[1]);
    tx[2] = Right + 20 * m;
    tz[2] = Bottom - 5 * m;
    ty[2] = ty[1] + (tx[2] - tx[1]) * PlanA;
    Select(EdgePen);
    DrawRectangle(Trunc(Sx(Left)), Trunc(Sy(Bottom)), Trunc(Sx(Right)), Trunc(Sy(Top)));
    DrawRectangle(Trunc(Sx(Left)), Trunc(Sy(Back)), Trunc(Sx(Right)), Trunc(Sy(Face)));
    front.Line(1, 2);
    plan.Line(1, 2);
    Line(Dev(tx[1] - 50, 234), Dev(Left, 234));
    Line(Dev(Right, 234), Dev(tx[2] + 30, 234));
    SelectTextColour(BlackText);
    front.Labels(20, 0, 3, {{1, -20, -12, "a''"}});
    plan.Labels(20, 0, 3, {{1, -20, -12, "a'"}});
    Labels(20, 1, 0, {{Sx(tx[1] - 50), Sy(Bottom - 22), 0, 0, "S"}});
    Labels(20, 3, {{Sx(tx[1] - 40), Sy(Bottom - 22), 0, 0, "''"}});
    Text14_92Page1();
}

// Γ' = l' in plan, Σ'' = l'' in front.
void Step1() {
    Select(EdgePen);
    Line(Dev(tx[1] - 50, Face - 1), Dev(Left, Face - 1));
    Line(Dev(Right, Face - 1), Dev(tx[2] + 30, Face - 1));
    Labels(20, 1, 0, {{Sx(tx[1] - 50), Sy(Face + 3), 0, 0, "G"}});
    Labels(20, 3,
           {{Sx(tx[1] - 40), Sy(Face + 3), 0, 0, "'"},
            {Sx(tx[1] - 30), Sy(Bottom - 22), 0, 0, "= l''"},
            {Sx(tx[1] - 29), Sy(Face + 3), 0, 0, "= l'"}});
    Text14_92Page2();
}

// Point 1 of l, and b' = a'.
void Step2() {
    Dots(MarkPen, NoBrush, {front.At(0), plan.At(0)});
    front.Labels(16, 0, 0, {{0, -5, 4, "1''"}});
    plan.Labels(16, 0, 0, {{0, -6, 4, "1'"}});
    plan.Labels(20, 0, 3, {{1, -53, -11, "b' ="}});
}

// The angle α between a' and l'.
void Step3() {
    plan.Set(5, PointAlong(plan.Stored(0), PlanA, 55, LargerX));
    Select(SignPen);
    DrawArc(CurveBox::AboutDevice(Dev(plan.Stored(0)), Sx(55), Sy(55)), Dev(plan.Stored(5)), Dev({180, Face}));
    Labels(20, 1, 0, {{Sx(Left + 55 + 4), Sy(Face + 3), 0, 0, "a"}});
}

// b'' at the angle α to l'': O'' where it meets a''.
void Step4() {
    tx[6] = tx[2];
    tz[6] = Bottom - (ty[2] - Face);
    FrontA = front.Slope(1, 2);
    FrontB = (Bottom - tz[6]) / (Left - tx[6]);
    front.Meet(10, 0, FrontB, 1, FrontA);
    front.Set(7, PointAlong(front.Stored(0), FrontB, 55, LargerX));
    Select(SignPen);
    DrawArc(CurveBox::AboutDevice(Dev(front.Stored(0)), Sx(55), Sy(55)), Dev({180, Bottom}), Dev(front.Stored(7)));
    front.Line(LinePen, 0, 10);
    Dots(MarkPen, NoBrush, {front.At(0), front.At(10)});
    Labels(20, 1, 0, {{Sx(Left + 59), Sy(tz[7] - 3), 0, 0, "a"}});
    front.Labels(20, 0, 3, {{7, 15, -30, "b''"}, {10, -5, -24, "O''"}});
}

// O' on a' below O''.
void Step5() {
    ty[10] = ty[1] + (tx[10] - tx[1]) * PlanA;
    Line(LinkPen, front.At(10), plan.At(10));
    Dots(MarkPen, NoBrush, {front.At(10), plan.At(10)});
    plan.Labels(20, 0, 3, {{10, -9, 5, "O'"}});
}

// The sphere of radius R, the height of O above Σ.
void Step6() {
    R = Bottom - tz[10];
    Select(EdgePen);
    front.Circle(10, R);
    plan.Circle(10, R);
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6};

}  // namespace

const double& SphereRadius14_92 = R;

void Text14_92Page1() { PrintPage(Page1); }
void Text14_92Page2() { PrintPage(Page2); }

void Illustration14_92() { RunStep(Steps); }
