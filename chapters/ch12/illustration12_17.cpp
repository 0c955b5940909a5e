// Illustration 12.17: from the oblique frontal dimetry of the base, its
// front right quarter cut away, the working drawing is built at the left:
// the front view as half view and half section, the top view, the side
// view as a full section.  The views are at the pictorial's scale 2.4 and
// in design units, scaled when drawn.
#include "chapters/ch12/ch12.h"
#include "kit/space.h"

namespace {

constexpr double ViewScale = 2.4;

const TextLine PageLines[] = {
    {50, 420, "По косоугольной фронтальной диметрии"},
    {31, 440, "детали   ''Основание''  подготовим  для  неё"},
    {30, 460, "рабочий чертёж,  снабдив его необходимы-"},
    {29, 480, "ми  разрезами."},
};
const PageDescription Page = {FixedHeight(21), BlackText, PageLines};
MORLIN_PAGE("12.17", Page);

// The views' design points, scaled when drawn.
const View d(DesignUnits);

// Front view: model (X, Z); top view: X and the depth off the mid-depth
// line (design units); side view: model (Y, Z), the back at its left.
double FrontViewX(double x) { return 80 + ViewScale * x; }
double FrontViewY(double z) { return 190 - ViewScale * z; }
double TopViewY(double off) { return 322 + off; }
double SideViewX(double y) { return 484 + ViewScale * (60 - y); }
constexpr double TopViewUpperY = 250, TopViewLowerY = 394;

void FrontViewLine(double x1, double z1, double x2, double z2) {
    d.Line(Pt{FrontViewX(x1), FrontViewY(z1)}, Pt{FrontViewX(x2), FrontViewY(z2)});
}

// The base's length along X and its plane of symmetry, half way along.
constexpr double Length = 135, MidX = Length / 2;

// The left half of the front outline and its mirror about X = MidX.
// clang-format off
constexpr int OutlineCorners = 12;
const double Outline[OutlineCorners][2] = {{0, 0},  {0, 12},  {37.5, 12}, {37.5, 60}, {MidX, 60}, {MidX, 52},
                               {45.5, 52}, {45.5, 8}, {MidX, 8}, {MidX, 4}, {35.5, 4}, {33.5, 0}};
// clang-format on
void HalfOutlineOfBase(bool right, Pt* pts) {
    for (int i = 0; i < OutlineCorners; ++i) {
        const double x = right ? Length - Outline[i][0] : Outline[i][0];
        pts[i] = {FrontViewX(x), FrontViewY(Outline[i][1])};
    }
}

// Hatching at 45 degrees falling to the right, in the thin dark blue pen, clipped to the
// path the figure function builds.
void Hatch(void (*figures)()) {
    BeginClipPath();
    figures();
    ClipToPath();
    Select(ThinPen(DarkBlue));
    for (int i = 0; i < 100; ++i)
        d.Line(WindowPoint{{0, 0}, {10.0 * i - 100, 0}}, WindowPoint{{1, 1}, {10.0 * i - 100, 0}});
    RemoveClip();
}
void OutlineThrough(std::initializer_list<double> xy) {
    const double* p = xy.begin();
    d.PathFrom({p[0], p[1]});
    for (size_t i = 2; i + 1 < xy.size(); i += 2) d.PathTo({p[i], p[i + 1]});
    CloseClipFigure();
}

void FrontAxis() {
    d.Line(AxisPen, Pt{FrontViewX(MidX), FrontViewY(60) - 15}, Pt{FrontViewX(MidX), FrontViewY(0) + 15});
}

void Given() {
    SetCaption("    12.17  Основание");
    const pictured_part::Frame f = {2.4, {390, 530}};
    Select(ThickPen(DarkBlue));
    pictured_part::BackHole(f, NoBrush);
    pictured_part::Edges(f);
    pictured_part::Holes(f);
    pictured_part::Faces(f);
    Select(ThinPen(DarkBlue));
    pictured_part::HatchY30(f, -150, 10, 100);
    pictured_part::HatchX67(f, 3, 3, 50);
    Text12_17Page1();
}

void FrontView() {
    Pt pts[OutlineCorners];
    Select(ThickPen(DarkBlue));
    HalfOutlineOfBase(false, pts);
    d.Polygon(pts, OutlineCorners);
    HalfOutlineOfBase(true, pts);
    d.Polygon(pts, OutlineCorners);
    Select(ThickPen(White));
    FrontViewLine(MidX, 60, MidX, 0);
    Select(ThickPen(DarkBlue));
    FrontViewLine(37.5, 60, 97.5, 60);
    FrontViewLine(45.5, 52, 89.5, 52);
    FrontViewLine(45.5, 8, 89.5, 8);
    FrontViewLine(35.5, 4, 99.5, 4);
    d.Circle({FrontViewX(MidX), FrontViewY(30)}, 10 * ViewScale);
    FrontAxis();
    const double w = 10 * ViewScale + 15;
    d.Line(Pt{FrontViewX(MidX) - w, FrontViewY(30)}, Pt{FrontViewX(MidX) + w, FrontViewY(30)});
}

void TopView() {
    Select(ThickPen(DarkBlue));
    d.Rectangle({FrontViewX(0), TopViewUpperY}, {FrontViewX(Length), TopViewLowerY});
    d.Line(Pt{FrontViewX(37.5), TopViewUpperY}, Pt{FrontViewX(37.5), TopViewLowerY});
    d.Line(Pt{FrontViewX(97.5), TopViewUpperY}, Pt{FrontViewX(97.5), TopViewLowerY});
    Select(AxisPen);
    d.Line(Pt{FrontViewX(MidX), TopViewUpperY - 10}, Pt{FrontViewX(MidX), TopViewLowerY + 10});
    d.Line(Pt{FrontViewX(0) - 10, TopViewY(0)}, Pt{FrontViewX(Length) + 10, TopViewY(0)});
}

// The slot square's right x (one unit beyond its half width), kept for the
// front half section (FrontHalfSection).
double SlotRight() { return FrontViewX(MidX) + 7.5 * ViewScale + 1; }

void SlotAndHolesInTop() {
    Select(ThickPen(DarkBlue));
    const double x0 = FrontViewX(MidX) - 7.5 * ViewScale, x1 = SlotRight();
    const double y0 = TopViewY(-7.5 * ViewScale), y1 = TopViewY(7.5 * ViewScale);
    d.Line(Pt{x0, y0}, Pt{x1, y0});
    d.Line(Pt{x1, y0}, Pt{x1, y1});
    d.Line(Pt{x1, y1}, Pt{x0, y1});
    d.Line(Pt{x0, y1}, Pt{x0, y0});
    d.Dots({{FrontViewX(120), TopViewY(0)}, {FrontViewX(15), TopViewY(0)}}, 5 * ViewScale);
    Select(AxisPen);
    const double h = 5 * ViewScale + 10;
    d.Line(Pt{FrontViewX(120), TopViewY(0) - h}, Pt{FrontViewX(120), TopViewY(0) + h});
    d.Line(Pt{FrontViewX(15), TopViewY(0) - h}, Pt{FrontViewX(15), TopViewY(0) + h});
}

void LugsInTop() {
    Select(ThickPen(DarkBlue));
    const double up = TopViewY(-5 * ViewScale), down = TopViewY(5 * ViewScale);
    d.Path({{FrontViewX(97.5), up}, {FrontViewX(110), up}, {FrontViewX(110), down}, {FrontViewX(97.5), down}});
    d.Path({{FrontViewX(37.5), up}, {FrontViewX(25), up}, {FrontViewX(25), down}, {FrontViewX(37.5), down}});
    FrontViewLine(37.5, 60, 25, 12);
    FrontViewLine(97.5, 60, 110, 12);
}

void RightHalfOfBase() {
    Pt pts[OutlineCorners];
    HalfOutlineOfBase(true, pts);
    d.Polygon(pts, OutlineCorners);
}

void FrontHalfSection() {
    Hatch(RightHalfOfBase);
    Select(ThinPen(White));
    d.Rectangle({FrontViewX(MidX), FrontViewY(60)}, {SlotRight(), FrontViewY(52)});
    Select(ThickPen(DarkBlue));
    d.Rectangle({FrontViewX(120) - 5 * ViewScale, FrontViewY(0) + 1},
                {FrontViewX(120) + 5 * ViewScale + 1, FrontViewY(12)});
    FrontViewLine(37.5, 60, 97.5, 60);
    FrontViewLine(45.5, 52, 89.5, 52);
    d.Line(Pt{SlotRight(), FrontViewY(60)}, Pt{SlotRight(), FrontViewY(52)});
    FrontAxis();
    for (double x : {120.0, 15.0})
        d.Line(Pt{FrontViewX(x), FrontViewY(0) + 10}, Pt{FrontViewX(x), FrontViewY(12) - 15});
}

void SideViewOutline() {
    Select(ThickPen(DarkBlue));
    d.Rectangle({SideViewX(60), FrontViewY(60)}, {SideViewX(0), FrontViewY(0)});
}

void SideViewInside() {
    Select(ThickPen(DarkBlue));
    d.Path({{SideViewX(0), FrontViewY(52)},
            {SideViewX(52), FrontViewY(52)},
            {SideViewX(52), FrontViewY(8)},
            {SideViewX(0), FrontViewY(8)}});
    d.Line(Pt{SideViewX(60), FrontViewY(4)}, Pt{SideViewX(0), FrontViewY(4)});
}

double SlotX(int side) { return 556 + side * 7.5 * ViewScale; }

void SideViewSlot() {
    Select(ThickPen(DarkBlue));
    d.Line(Pt{SideViewX(60), FrontViewY(20)}, Pt{SideViewX(52), FrontViewY(20)});
    d.Line(Pt{SideViewX(60), FrontViewY(40)}, Pt{SideViewX(52), FrontViewY(40)});
    d.Line(Pt{SlotX(-1), FrontViewY(60)}, Pt{SlotX(-1), FrontViewY(52)});
    d.Line(Pt{SlotX(1), FrontViewY(60)}, Pt{SlotX(1), FrontViewY(52)});
    d.Line(AxisPen, Pt{SideViewX(60) - 10, FrontViewY(30)}, Pt{SideViewX(52) + 15, FrontViewY(30)});
}

void SideSection() {
    OutlineThrough({SideViewX(0), FrontViewY(60), SlotX(1), FrontViewY(60), SlotX(1), FrontViewY(52), SideViewX(0),
                    FrontViewY(52)});
    OutlineThrough({SlotX(-1), FrontViewY(60), SideViewX(60), FrontViewY(60), SideViewX(60), FrontViewY(40),
                    SideViewX(52), FrontViewY(40), SideViewX(52), FrontViewY(52), SlotX(-1), FrontViewY(52)});
    OutlineThrough({SideViewX(60), FrontViewY(20), SideViewX(60), FrontViewY(4), SideViewX(0), FrontViewY(4),
                    SideViewX(0), FrontViewY(8), SideViewX(52), FrontViewY(8), SideViewX(52), FrontViewY(20)});
}

void SideSectionHatched() { Hatch(SideSection); }

const StepRoutine Steps[] = {Given,        FrontView,         TopView,         SlotAndHolesInTop,
                             LugsInTop,    FrontHalfSection,  SideViewOutline, SideViewInside,
                             SideViewSlot, SideSectionHatched};

}  // namespace

void Text12_17Page1() { PrintPage(Page); }

void Illustration12_17() { RunStep(Steps); }
