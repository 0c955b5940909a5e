// Illustration 12.17: from the oblique frontal dimetry of the base, its
// front right quarter cut away, the working drawing is built at the left:
// the front view as half view and half section, the top view, the side
// view as a full section.  The views are at the pictorial's scale 2.4 and
// in design units, scaled when drawn.
#include "chapters/ch12/ch12.h"
#include "kit/drawing.h"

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

// Front view: model (X, Z); top view: X and the depth off the mid-depth
// line (design units); side view: model (Y, Z), the back at its left.
double FrontViewX(double x) { return (80 + ViewScale * x) * ScaleX; }
double FrontViewY(double z) { return (190 - ViewScale * z) * ScaleY; }
double TopViewY(double off) { return (322 + off) * ScaleY; }
double SideViewX(double y) { return (484 + ViewScale * (60 - y)) * ScaleX; }
constexpr double TopViewUpperY = 250, TopViewLowerY = 394;

void FrontViewLine(double x1, double z1, double x2, double z2) {
    Line({FrontViewX(x1), FrontViewY(z1)}, {FrontViewX(x2), FrontViewY(z2)});
}

// The left half of the front outline and its mirror about X = 67.5.
// clang-format off
const double Outline[12][2] = {{0, 0},  {0, 12},  {37.5, 12}, {37.5, 60}, {67.5, 60}, {67.5, 52},
                               {45.5, 52}, {45.5, 8}, {67.5, 8}, {67.5, 4}, {35.5, 4}, {33.5, 0}};
// clang-format on
void HalfOutlineOfBase(bool right, POINT* pts) {
    for (int i = 0; i < 12; ++i) {
        const double x = right ? 135 - Outline[i][0] : Outline[i][0];
        pts[i] = {Trunc(FrontViewX(x)), Trunc(FrontViewY(Outline[i][1]))};
    }
}

// Hatching at 45 degrees falling to the right, in pen 185, clipped to the
// path the figure function builds.
void Hatch(void (*figures)()) {
    BeginClipPath();
    figures();
    ClipToPath();
    Select(ThinPen(DarkBlue));
    for (int i = 0; i < 100; ++i) {
        const double x = (10 * i - 100) * ScaleX;
        PathFrom(PixelPt(Trunc(x), 0));
        PathTo(PixelPt(Trunc(ScreenWidth + x), ScreenHeight));
    }
    RemoveClip();
}
void OutlineThrough(std::initializer_list<double> xy) {
    const double* p = xy.begin();
    PathFrom({p[0], p[1]});
    for (size_t i = 2; i + 1 < xy.size(); i += 2) PathTo({p[i], p[i + 1]});
    CloseClipFigure();
}

void FrontAxis() {
    Select(AxisPen);
    Line({FrontViewX(67.5), FrontViewY(60) - 15 * ScaleY}, {FrontViewX(67.5), FrontViewY(0) + 15 * ScaleY});
}

void Given() {
    SetCaption("    12.17  Основание");
    Base12_17Frame(2.4, 390, 530);
    Select(ThickPen(DarkBlue));
    Base12_17BackHole(NoBrush);
    Base12_17Edges();
    Base12_17Holes();
    Base12_17Faces();
    Select(ThinPen(DarkBlue));
    Base12_17HatchY30(-150, 10, 100);
    Base12_17HatchX67(3, 3, 50);
    Text12_17Page1();
}

void FrontView() {
    POINT pts[12];
    Select(ThickPen(DarkBlue));
    HalfOutlineOfBase(false, pts);
    DrawPolygon(pts, 12);
    HalfOutlineOfBase(true, pts);
    DrawPolygon(pts, 12);
    Select(ThickPen(White));
    FrontViewLine(67.5, 60, 67.5, 0);
    Select(ThickPen(DarkBlue));
    FrontViewLine(37.5, 60, 97.5, 60);
    FrontViewLine(45.5, 52, 89.5, 52);
    FrontViewLine(45.5, 8, 89.5, 8);
    FrontViewLine(35.5, 4, 99.5, 4);
    EllipseOutline({FrontViewX(67.5), FrontViewY(30)}, 10 * ViewScale * ScaleY);
    FrontAxis();
    const double w = (10 * ViewScale + 15) * ScaleX;
    Line({FrontViewX(67.5) - w, FrontViewY(30)}, {FrontViewX(67.5) + w, FrontViewY(30)});
}

void TopView() {
    Select(ThickPen(DarkBlue));
    DrawRectangle(Trunc(FrontViewX(0)), Trunc(TopViewUpperY * ScaleY), Trunc(FrontViewX(135)),
                  Trunc(TopViewLowerY * ScaleY));
    Line({FrontViewX(37.5), TopViewUpperY * ScaleY}, {FrontViewX(37.5), TopViewLowerY * ScaleY});
    Line({FrontViewX(97.5), TopViewUpperY * ScaleY}, {FrontViewX(97.5), TopViewLowerY * ScaleY});
    Select(AxisPen);
    Line({FrontViewX(67.5), (TopViewUpperY - 10) * ScaleY}, {FrontViewX(67.5), (TopViewLowerY + 10) * ScaleY});
    Line({FrontViewX(0) - 10 * ScaleX, TopViewY(0)}, {FrontViewX(135) + 10 * ScaleX, TopViewY(0)});
}

// The slot square's x, kept for the section of step 5.
double SlotRight() { return FrontViewX(67.5) + 7.5 * ViewScale * ScaleX + ScaleX; }

void SlotAndHolesInTop() {
    Select(ThickPen(DarkBlue));
    const double x0 = FrontViewX(67.5) - 7.5 * ViewScale * ScaleX, x1 = SlotRight();
    const double y0 = TopViewY(-7.5 * ViewScale), y1 = TopViewY(7.5 * ViewScale);
    Line({x0, y0}, {x1, y0});
    Line({x1, y0}, {x1, y1});
    Line({x1, y1}, {x0, y1});
    Line({x0, y1}, {x0, y0});
    DrawCircle(FrontViewX(120), TopViewY(0), 5 * ViewScale * ScaleY);
    DrawCircle(FrontViewX(15), TopViewY(0), 5 * ViewScale * ScaleY);
    Select(AxisPen);
    const double h = (5 * ViewScale + 10) * ScaleY;
    Line({FrontViewX(120), TopViewY(0) - h}, {FrontViewX(120), TopViewY(0) + h});
    Line({FrontViewX(15), TopViewY(0) - h}, {FrontViewX(15), TopViewY(0) + h});
}

void LugsInTop() {
    Select(ThickPen(DarkBlue));
    const double up = TopViewY(-5 * ViewScale), down = TopViewY(5 * ViewScale);
    Path({{FrontViewX(97.5), up}, {FrontViewX(110), up}, {FrontViewX(110), down}, {FrontViewX(97.5), down}});
    Path({{FrontViewX(37.5), up}, {FrontViewX(25), up}, {FrontViewX(25), down}, {FrontViewX(37.5), down}});
    FrontViewLine(37.5, 60, 25, 12);
    FrontViewLine(97.5, 60, 110, 12);
}

void RightHalfOfBase() {
    POINT pts[12];
    HalfOutlineOfBase(true, pts);
    DrawPolygon(pts, 12);
}

void FrontHalfSection() {
    Hatch(RightHalfOfBase);
    Select(ThinPen(White));
    DrawRectangle(Trunc(FrontViewX(67.5)), Trunc(FrontViewY(60)), Trunc(SlotRight()), Trunc(FrontViewY(52)));
    Select(ThickPen(DarkBlue));
    DrawRectangle(Trunc(FrontViewX(120) - 5 * ViewScale * ScaleX), Trunc(FrontViewY(0) + ScaleY),
                  Trunc(FrontViewX(120) + 5 * ViewScale * ScaleX + ScaleX), Trunc(FrontViewY(12)));
    FrontViewLine(37.5, 60, 97.5, 60);
    FrontViewLine(45.5, 52, 89.5, 52);
    Line({SlotRight(), FrontViewY(60)}, {SlotRight(), FrontViewY(52)});
    FrontAxis();
    for (double x : {120.0, 15.0})
        Line({FrontViewX(x), FrontViewY(0) + 10 * ScaleY}, {FrontViewX(x), FrontViewY(12) - 15 * ScaleY});
}

void SideViewOutline() {
    Select(ThickPen(DarkBlue));
    DrawRectangle(Trunc(SideViewX(60)), Trunc(FrontViewY(60)), Trunc(SideViewX(0)), Trunc(FrontViewY(0)));
}

void SideViewInside() {
    Select(ThickPen(DarkBlue));
    Path({{SideViewX(0), FrontViewY(52)},
          {SideViewX(52), FrontViewY(52)},
          {SideViewX(52), FrontViewY(8)},
          {SideViewX(0), FrontViewY(8)}});
    Line({SideViewX(60), FrontViewY(4)}, {SideViewX(0), FrontViewY(4)});
}

double SlotX(int side) { return (556 + side * 7.5 * ViewScale) * ScaleX; }

void SideViewSlot() {
    Select(ThickPen(DarkBlue));
    Line({SideViewX(60), FrontViewY(20)}, {SideViewX(52), FrontViewY(20)});
    Line({SideViewX(60), FrontViewY(40)}, {SideViewX(52), FrontViewY(40)});
    Line({SlotX(-1), FrontViewY(60)}, {SlotX(-1), FrontViewY(52)});
    Line({SlotX(1), FrontViewY(60)}, {SlotX(1), FrontViewY(52)});
    Select(AxisPen);
    Line({SideViewX(60) - 10 * ScaleX, FrontViewY(30)}, {SideViewX(52) + 15 * ScaleX, FrontViewY(30)});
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
