// Illustration 7.13: the cissoid.  On each ray from the pole O the point of
// the curve lies as far from O as the circle q lies from the line p along
// the ray.  Rays one a press until the points leave the top of the screen,
// then the two branches, one ray's two equal segments, the clean picture
// and the asymptote p.  Device pixels throughout.
#include "chapters/ch07/ch07_part2.h"
#include "kit/drawing.h"

#include <cmath>
#include <vector>

short CissoidRay = 0;
std::vector<POINT> CissoidUpperBranch, CissoidLowerBranch, CissoidMirroredCircle;

namespace {


double OX, OY;      // the pole
double RadiusOfQ;   // radius of q, which passes through O
double LinePX;      // the line p, the tangent of q opposite O
double RaySpacing;  // spacing of the rays on p


void CircleAndLine() {
    Select(ThickPen(Teal));
    EllipseOutline({OX + RadiusOfQ, OY}, RadiusOfQ);
    DrawLine(LinePX, 0, LinePX, ScreenHeight);
}

void CissoidLabels(bool withQ) {
    SelectTextColour(BlackText);
    LabelFont(20, Times, Italic);
    Label(OX, OY, -19, 2, "O");
    Label(LinePX, 0, 8, 48, "p");
    if (withQ) Label(LinePX, 0, -50, 152, "q");
    ReleaseFont();
}

const TextLine PageLines[] = {
    {472, 40, "Циссоида - множество точек, ле-"},
    {450, 63, "жащих на лучах пучка с центром в"},
    {450, 86, "полюсе  O;  каждая точка удалена от"},
    {450, 109, "полюса на расстояние, равное отрезку"},
    {450, 132, "луча между образующей окружно-"},
    {450, 155, "стью  q  и прямой  p."},
    {472, 178, "Уравнение циссоиды"},
    {472, 228, "Прямая  p  является асимптотой."},
};

// The blue title and the formula, set as a line: each phi just clear of the
// word before it, the words after it a blank on and the closing bracket
// touching it; then the text in black, whose height the labels of later
// steps take.
const TextLine Title[] = {{590, 15, "Циссоида"}};
constexpr SetFont FormulaFont = SetFont(FixedHeight(23), Times, Italic), Phi = SetFont(FixedHeight(24), Symbol, Italic);
// clang-format off
const SetLine Formula[] = {
    {520, 520, 203, BlueText, {{FormulaFont, 0, "r   =  d ( cosec"}, {Phi, 4, "j", -3},
                               {FormulaFont, 10, "-  cos"}, {Phi, 4, "j", -3},
                               {FormulaFont, 1, ") ."}}},
};
// clang-format on
const PageDescription Page1Head = {.height = FixedHeight(24), .colour = BlueText, .lines = Title, .setLines = Formula};
const PageDescription Page1Text = {.height = TwoLevelHeight(22, 21.5),
                                   .colour = BlackText,
                                   .lines = PageLines,
                                   .setsTextFontHeight = true};
MORLIN_PAGE("7.13", Page1Head);
MORLIN_PAGE("7.13", Page1Text);

}  // namespace

// The equation first, then the definition; leaves the text colour black.
void Text7_13Page1() {
    if (!PrintPage(Page1Head)) return;
    PrintPage(Page1Text);
}

namespace {

void GivenCircleAndLine() {
    SetCaption("    7.13  Циссоида");
    OX = 70 * Sx();
    OY = 275 * Sy();
    RadiusOfQ = 120 * Sx();
    LinePX = OX + 2 * RadiusOfQ;
    RaySpacing = 29 * Sy();
    CissoidUpperBranch = {PixelPoint({OX, OY})};
    CissoidLowerBranch = {PixelPoint({OX, OY})};
    CissoidMirroredCircle = {POINT{}};
    Select(ThickPen(Black));
    DrawLine(OX, 0, OX, ScreenHeight);
    DrawLine(0, OY, 400 * Sy(), OY);
    CircleAndLine();
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Dot(OX, OY, 3);
    CissoidLabels(false);
    CissoidRay = 1;
    Text7_13Page1();
}

void RaysAndTheirPoints() {
    const int n = CissoidRay;
    const double ty_ = OY - n * RaySpacing, ty2 = OY + n * RaySpacing;
    const double m = (ty_ - OY) / (LinePX - OX);
    const Crossings mCrossings = IntersectLineCircle({OX + RadiusOfQ, OY}, RadiusOfQ, {LinePX, ty_}, m);
    const double mx = mCrossings.b.x, my = mCrossings.b.y;
    const double len = std::hypot(LinePX - mx, ty_ - my);
    const Crossings pCrossings = PointsAlong({OX, OY}, m, len);
    const double px = pCrossings.b.x, py = pCrossings.b.y;
    for (std::vector<POINT>* points : {&CissoidUpperBranch, &CissoidLowerBranch, &CissoidMirroredCircle})
        points->resize(n + 1);
    CissoidUpperBranch[n] = PixelPoint({px, py});
    CissoidLowerBranch[n] = PixelPoint({px, 2 * OY - py});
    CissoidMirroredCircle[n] = PixelPoint({mx, 2 * OY - my});
    Select(ThinPen(DarkBlue));
    DrawLine(OX, OY, LinePX, ty_);
    DrawLine(OX, OY, LinePX, ty2);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Dot(LinePX, ty_ + 1, 2);
    Dot(mx + 1, my + 1, 2);
    Dot(LinePX, ty2, 2);
    Dot(mx, 2 * OY - my, 2);
    Dot(OX, OY, 3);
    Select(ColorBrush(Red));
    Dot(px, py + 1, 2);
    Dot(px, 2 * OY - py, 2);
    if (py > 0) {
        CissoidRay++;
        HoldStep();
    }
}

void CissoidBranches() {
    Select(ThinPen(Red));
    DrawPointPath(CissoidUpperBranch);
    DrawPointPath(CissoidLowerBranch);
}

void EqualSegmentsOnARay() {
    // The seventh ray below the axis: |OP'| = |T'M'|.
    Select(ThickPen(Red));
    DrawLine(OX, OY, CissoidLowerBranch[7].x, CissoidLowerBranch[7].y);
    DrawLine(LinePX, OY + 7 * RaySpacing, CissoidMirroredCircle[7].x, CissoidMirroredCircle[7].y);
}

void FinishedCissoid() {
    WhiteRectPx(0, 0, 400 * Sx(), ScreenHeight);
    Select(ThinPen(Black));
    DrawLine(OX, 0, OX, ScreenHeight);
    DrawLine(0, OY, 400 * Sy(), OY);
    CircleAndLine();
    Select(ThickPen(DarkBlue));
    DrawPointPath(CissoidUpperBranch);
    DrawPointPath(CissoidLowerBranch);
    CissoidLabels(true);
}

void Asymptote() {
    Select(ThickPen(Red));
    DrawLine(LinePX, 0, LinePX, ScreenHeight);
}

const StepRoutine Steps[] = {GivenCircleAndLine,  RaysAndTheirPoints, CissoidBranches,
                             EqualSegmentsOnARay, FinishedCissoid,    Asymptote};

}  // namespace

void Illustration7_13() { RunStep(Steps); }
