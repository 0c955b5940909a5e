// Illustration 1.7, lines on the drawing: a line given by two points, a
// profile line and its profile projection, a line given by its projections,
// an undetermined profile line, the horizontal and frontal traces of two
// lines with their invisible parts, the three traces of a line, and the
// traces of a profile line found through its profile projection.
// 36 steps in eight sections; tx device x, ty the device y of the
// horizontal and tz of the frontal projection.
#include <initializer_list>

#include "chapters/ch01/frame.h"
#include "chapters/ch01/ch01.h"
#include "kit/kit.h"
#include "kit/drawing.h"

namespace {

// The text colours of this illustration's pages that no other uses.
constexpr COLORREF OrchidText = 13762770;  // (210, 0, 210)

// The point table, section by section (each section sets its entries
// afresh; the names say what an entry holds in that section).
// Sections I, II and VIII: the ends of the line's views, its points A and B
// and the x of their profile projections A''' and B''' (the heights those of
// the front views).
namespace LineAB {
enum : int { LineStart = 1, LineEnd, A = 11, B, AProfile = 21, BProfile };
}
// Section II: the profile line AB, Monge's line from a point beside it (its
// end is the entry A''' takes once it is found) and the profile projection's
// ends.
namespace ProfileLineScene {
using namespace LineAB;
enum : int { MongeStart = 20, MongeEnd = 21, ProfileStart = 23, ProfileEnd };
}  // namespace ProfileLineScene
// Section III: the line a by its plan (its front view drawn between design
// x 80 and 300 at the heights of the same entries) and its points A and B.
namespace PointsOnLineScene {
enum : int { PlanStart = 1, PlanEnd, A, B };
}
// Section IV: the undetermined profile line and the point A.
namespace ProfilePointScene {
enum : int { A, LineStart, LineEnd };
}
// Sections V and VI: the line's plan and front view, its traces G (G'' on
// the axis) and F (F' on the axis), and the ends of the dashed runs past
// them (section V: past G in each view; section VI: past G and past F, both
// views).
namespace TracesScene {
enum : int { PlanStart = 1, PlanEnd, FrontStart, FrontEnd, G, FrontPastG, PlanPastG, F = 10 };
}
namespace HiddenPartsScene {
enum : int { PlanStart = 1, PlanEnd, FrontStart, FrontEnd, G, PastG, PastF, F = 10 };
}
// Section VII: the line's ends and middle (for its name), its traces F, P
// (on the profile axis) and G, Monge's line, the x of the profile
// projections of P and G, the profile projection's ends and where its name
// stands.
namespace ThreeTracesScene {
// clang-format off
enum : int { LineStart = 1, LineEnd, F = 11, P, G, PProfile, GProfile, MongeEnd = 20, LineMiddle = 30, ProfileStart,
             ProfileEnd, ProfileLabel = 35 };
// clang-format on
}  // namespace ThreeTracesScene
// Section VIII: the profile line AB, the constant line of the drawing in
// place of Monge's line, and the profile projections of its traces (G''' on
// the axis, F''' on the line through the constant line's start).
namespace ConstantLineScene {
using namespace LineAB;
enum : int { ConstantStart = 5, ConstantEnd, GProfile = 25, FProfile };
}  // namespace ConstantLineScene

// Point i at design x with the horizontal projection h and the frontal
// projection f below the axis (design offsets from it, negative above).
void PlaceFromAxis(int i, double x, double h, double f) {
    tx[i] = x * Sx();
    ty[i] = OriginY + h * Sy();
    tz[i] = OriginY + f * Sy();
}

// The drawing area, up to the page (whose lines from x 400 stand 15 units
// further left on tall screens).
void ClearArea() { WhiteRectPx(0, 0, Trunc(390 * Sx() + TallScreenShift(-5)), ScreenHeight); }

void RolePen(int role) {
    switch (role) {
    case 'p': Select(ThickPen(DarkBlue)); break;  // projections
    case 'l': Select(ThickPen(Green)); break;     // linking lines
    case 'k': Select(ThinPen(Green)); break;      // thin linking lines
    case 'm': Select(ThickPen(Magenta)); break;   // extensions being built
    case 'w': Select(ThickPen(White)); break;     // erasing
    case 'd': Select(DashedPen(Blue)); break;     // invisible parts
    case 'u': Select(DashedPen(Purple)); break;   // invisible parts being built
    default: Select(ThinPen(Black)); break;       // axes and Monge's lines
    }
}

// Point marks are Dots: hollow in the point pen on white (ThinPen(DarkBlue), ColorBrush(White)), given
// and found points in red, filled (190, 80) or on white (190, 85).

// Names of points in a colour (black unless given); black is left selected.
void PointNames(double h, FontStyle style, std::initializer_list<OffsetLabel> labels, COLORREF colour = BlackText) {
    SelectTextColour(colour);
    Labels(h, style, labels);
    if (colour != 0) SelectTextColour(BlackText);
}
// A line name at a design position relative to the axis (y from O).
void LineName(double h, double x, double yFromAxis, const char* text) {
    LabelFont(h, Times, Italic);
    TextAt(Trunc(x * Sx()), Trunc(OriginY + yFromAxis * Sy()), text);
    ReleaseFont();
}

// Sections I, II and VIII: the two points A and B of the line.
void PointsAB() {
    using namespace LineAB;
    WeightedEntry(A, LineStart, 0.9, LineEnd, 0.1);
    WeightedEntry(B, LineStart, 0.15, LineEnd, 0.85);
}

void ProfileLineAB() {
    using namespace LineAB;
    RolePen('p');
    DrawLine(tx[LineStart], ty[LineStart], tx[LineEnd], ty[LineEnd]);
    DrawLine(tx[LineStart], tz[LineStart], tx[LineEnd], tz[LineEnd]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], ty[A]}, {tx[B], ty[B]}, {tx[A], tz[A]}, {tx[B], tz[B]}});
    PointNames(20, Italic,
               {{tx[A], ty[A], -20, -12, "A'"},
                {tx[A], tz[A], -25, -12, "A''"},
                {tx[B], ty[B], -20, -12, "B'"},
                {tx[B], tz[B], -25, -12, "B''"}});
}

// The profile projections A''' and B''' with their linking polylines and
// marks.
void ProfileProjectionsAB() {
    using namespace LineAB;
    RolePen('l');
    MongeLink(A, tx[AProfile]);
    MongeLink(B, tx[BProfile]);
}

// The slopes of the line's front view and plan, set where the line is
// drawn and read by the steps that find its traces on it.
double FrontSlope, PlanSlope;
// The Monge line through the origin (step 25), which carries the profile
// points to the plan (step 26).
double MongeLineSlope;
// The constant line of the drawing that replaces the Monge line (step 30).
double ConstantLineSlope;

// x where the line through (x0, y0) of slope k meets the level y.
double XAt(double x0, double y0, double k, double y) { return x0 + (y - y0) / k; }

// The black labels of section VII at the places their steps gave them.
void SectionVII_Labels() {
    using namespace ThreeTracesScene;
    const double s = Sx(), t = Sy();
    PointNames(20, Italic,
               {{tx[ProfileLabel] + 5 * s, tz[ProfileLabel] - 16 * t, 0, 0, "a'''"},
                {tx[LineMiddle], tz[LineMiddle], 0, -23, "a''"},
                {tx[LineMiddle], ty[LineMiddle], -15, 4, "a'"},
                {tx[F], OriginY, -8, 5, "F'"},
                {OriginX, tz[P], -26, 0, "P''"},
                {OriginX, ty[P], -21, 0, "P'"},
                {tx[G], OriginY, -27, 2, "G''"},
                {tx[GProfile], OriginY, 2, -22, "G'''"},
                {OriginX, tz[F], 5, -24, "F'''"}});
}

}  // namespace

namespace {

// ------------------------------------------------------------ I
void LineByTwoPoints() {
    using namespace LineAB;
    const double t = Sy();
    SetCaption("   1.7  Прямые  на  эпюре");
    OriginY = 300 * t;
    PlaceFromAxis(LineStart, 40, 40, -90);
    PlaceFromAxis(LineEnd, 300, 170, -140);
    PointsAB();
    RolePen('l');
    TwoViewLink(A);
    TwoViewLink(B);
    RolePen('p');
    DrawLine(tx[LineStart], ty[LineStart], tx[LineEnd], ty[LineEnd]);
    DrawLine(tx[LineStart], tz[LineStart], tx[LineEnd], tz[LineEnd]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], ty[A]}, {tx[B], ty[B]}, {tx[A], tz[A]}, {tx[B], tz[B]}});
    PointNames(20, Italic,
               {{tx[A], ty[A], -10, 6, "A'"},
                {tx[A], tz[A], -10, -24, "A''"},
                {tx[B], ty[B], -6, 5, "B'"},
                {tx[B], tz[B], -10, -24, "B''"}});
    Text1_7Page1();
}

// ----------------------------------------------------------- II
void ProfileSegmentAB() {
    using namespace ProfileLineScene;
    ClearArea();
    PlaceFromAxis(LineStart, 140, 40, -30);
    PlaceFromAxis(LineEnd, 140, 170, -220);
    PointsAB();
    ProfileLineAB();
}

void MongeLineOfAB() {
    using namespace ProfileLineScene;
    const double s = Sx();
    const double t = Sy();
    tx[MongeStart] = tx[LineStart] + 30 * s;
    ty[MongeStart] = ty[LineStart] - 20 * t;
    const Crossings mongeEnds = PointsAlong({tx[MongeStart], ty[MongeStart]}, t / s, 200 * t);
    tx[MongeEnd] = mongeEnds.b.x;
    ty[MongeEnd] = mongeEnds.b.y;
    RolePen(0);
    DrawLine(tx[MongeStart], ty[MongeStart], tx[MongeEnd], ty[MongeEnd]);
}

void ProfileProjectionOfAB() {
    using namespace ProfileLineScene;
    const double s = Sx();
    const double t = Sy();
    tx[AProfile] = tx[MongeStart] + (ty[A] - ty[MongeStart]) * s / t;
    tx[BProfile] = tx[MongeStart] + (ty[B] - ty[MongeStart]) * s / t;
    tx[ProfileStart] = tx[AProfile] + 0.1 * (tx[AProfile] - tx[BProfile]);
    tz[ProfileStart] = tz[A] + 0.1 * (tz[A] - tz[B]);
    tx[ProfileEnd] = tx[BProfile] + 0.1 * (tx[BProfile] - tx[AProfile]);
    tz[ProfileEnd] = tz[B] + 0.1 * (tz[B] - tz[A]);
    ProfileProjectionsAB();
    RolePen('p');
    DrawLine(tx[ProfileStart], tz[ProfileStart], tx[ProfileEnd], tz[ProfileEnd]);
    Dots(
        ThinPen(DarkBlue), ColorBrush(White),
        {{tx[AProfile], tz[A]}, {tx[BProfile], tz[B]}, {tx[A], ty[A]}, {tx[A], tz[A]}, {tx[B], ty[B]}, {tx[B], tz[B]}});
    PointNames(20, Italic, {{tx[AProfile], tz[A], 10, -12, "A'''"}, {tx[BProfile], tz[B], 10, -12, "B'''"}});
}

// ---------------------------------------------------------- III
void LineByItsProjections() {
    using namespace PointsOnLineScene;
    const double s = Sx();
    ClearArea();
    PlaceFromAxis(PlanStart, 50, 70, -170);
    PlaceFromAxis(PlanEnd, 320, 150, -40);
    RolePen('p');
    DrawLine(tx[PlanStart], ty[PlanStart], tx[PlanEnd], ty[PlanEnd]);
    DrawLine(80 * s, tz[PlanStart], 300 * s, tz[PlanEnd]);
    LineName(22, 125, -165, "a''");
    LineName(22, 90, 90, "a'");
    Text1_7Page2();
}

void FrontalProjectionsOfAB() {
    using namespace PointsOnLineScene;
    const double s = Sx();
    const double frontSlope = (tz[PlanEnd] - tz[PlanStart]) / (300 * s - 80 * s);
    const double planSlope = (ty[PlanEnd] - ty[PlanStart]) / (tx[PlanEnd] - tx[PlanStart]);
    for (int i = A; i <= B; ++i) {
        tx[i] = tx[PlanStart] + (i == A ? 120 : 200) * s;
        ty[i] = LineYAt(tx[PlanStart], ty[PlanStart], planSlope, tx[i]);
        tz[i] = LineYAt(80 * s, tz[PlanStart], frontSlope, tx[i]);
    }
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], tz[A]}, {tx[B], tz[B]}});
    PointNames(20, Italic, {{tx[A], tz[A], -2, -25, "A''"}, {tx[B], tz[B], -2, -25, "B''"}});
}

void HorizontalProjectionsOfAB() {
    using namespace PointsOnLineScene;
    RolePen('l');
    TwoViewLink(A);
    TwoViewLink(B);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], tz[A]}, {tx[B], tz[B]}, {tx[A], ty[A]}, {tx[B], ty[B]}});
    PointNames(20, Italic, {{tx[A], ty[A], -6, 4, "A'"}, {tx[B], ty[B], -6, 4, "B'"}});
}

// ----------------------------------------------------------- IV
void UndeterminedProfileLine() {
    using namespace ProfilePointScene;
    ClearArea();
    PlaceFromAxis(LineStart, 150, 70, -170);
    PlaceFromAxis(LineEnd, 150, 170, -40);
    ProjectionAxis(Sx(380));
    RolePen('p');
    DrawLine(tx[LineStart], ty[LineStart], tx[LineEnd], ty[LineEnd]);
    DrawLine(tx[LineStart], tz[LineStart], tx[LineEnd], tz[LineEnd]);
    LineName(22, 155, -150, "a''");
    LineName(22, 155, 90, "a'");
    Text1_7Page3();
}

void PointAOfProfileLine() {
    using namespace ProfilePointScene;
    PlaceFromAxis(A, 150, 140, -70);
    Select(ThinPen(Black));
    Dot(tx[A], ty[A], 3);
    Dot(tx[A], tz[A], 3);
    PointNames(20, Italic, {{tx[A], ty[A], -22, -12, "A'"}, {tx[A], tz[A], -27, -12, "A''"}});
}

// The line of parts V and VI, its plan and its front view set before: the slopes of both views (FrontSlope, PlanSlope), the X axis and
// the two views in the line's pen.
void DrawLineOfViews() {
    using namespace TracesScene;
    FrontSlope = (tz[FrontEnd] - tz[FrontStart]) / (tx[FrontEnd] - tx[FrontStart]);
    PlanSlope = (ty[PlanEnd] - ty[PlanStart]) / (tx[PlanEnd] - tx[PlanStart]);
    ProjectionAxis(Sx(390));
    RolePen('p');
    DrawLine(tx[PlanStart], ty[PlanStart], tx[PlanEnd], ty[PlanEnd]);
    DrawLine(tx[FrontStart], tz[FrontStart], tx[FrontEnd], tz[FrontEnd]);
}

// ------------------------------------------------------------ V
void LineForTraces() {
    using namespace TracesScene;
    const double s = Sx();
    const double t = Sy();
    ClearScreen();
    PlaceFromAxis(PlanStart, 20, 150, 0);
    PlaceFromAxis(PlanEnd, 210, 70, 0);
    PlaceFromAxis(FrontStart, 40, 0, -100);
    PlaceFromAxis(FrontEnd, 180, 0, -40);
    DrawLineOfViews();
    LineName(22, 70, -112, "a''");
    LineName(22, 50, 138, "a'");
    LabelFont(20, Times, Regular);
    TextAt(Trunc(15 * s), Trunc(OriginY - 22 * t), "X");
    ReleaseFont();
    Text1_7Page4();
}

void TraceGOnFrontalView() {
    using namespace TracesScene;
    tx[G] = XAt(tx[FrontStart], tz[FrontStart], FrontSlope, OriginY);
    ty[G] = LineYAt(tx[PlanStart], ty[PlanStart], PlanSlope, tx[G]);
    RolePen('m');
    DrawLine(tx[FrontEnd], tz[FrontEnd], tx[G], OriginY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[G], OriginY}});
    PointNames(20, Italic, {{tx[G], OriginY, -5, -24, "G''"}});
    Text1_7Page5();
}

void TraceGOnHorizontalView() {
    using namespace TracesScene;
    RolePen('l');
    DrawLine(tx[G], OriginY, tx[G], ty[G]);
    RolePen('m');
    DrawLine(tx[PlanEnd], ty[PlanEnd], tx[G], ty[G]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[G], OriginY}, {tx[G], ty[G]}});
    PointNames(20, Italic, {{tx[G], ty[G], -6, 4, "G'"}});
}

void VisibleAndHiddenPartsAtG() {
    using namespace TracesScene;
    tx[FrontPastG] = tx[G] + 0.4 * (tx[G] - tx[FrontEnd]);
    tz[FrontPastG] = OriginY + 0.4 * (OriginY - tz[FrontEnd]);
    tx[PlanPastG] = tx[G] + 0.2 * (tx[G] - tx[PlanStart]);
    ty[PlanPastG] = ty[G] + 0.2 * (ty[G] - ty[PlanStart]);
    RolePen('p');
    DrawLine(tx[PlanEnd], ty[PlanEnd], tx[G], ty[G]);
    DrawLine(tx[FrontEnd], tz[FrontEnd], tx[G], OriginY);
    RolePen('d');
    DrawLine(tx[G], ty[G], tx[PlanPastG], ty[PlanPastG]);
    DrawLine(tx[G], OriginY, tx[FrontPastG], tz[FrontPastG]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[G], OriginY}, {tx[G], ty[G]}});
    Text1_7Page6();
}

void TraceFOnHorizontalView() {
    using namespace TracesScene;
    tx[F] = XAt(tx[PlanStart], ty[PlanStart], PlanSlope, OriginY);
    tz[F] = LineYAt(tx[FrontStart], tz[FrontStart], FrontSlope, tx[F]);
    RolePen('w');
    DrawLine(tx[G], ty[G], tx[PlanPastG], ty[PlanPastG]);
    RolePen('d');
    DrawLine(tx[G], ty[G], tx[F], OriginY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[G], ty[G]}, {tx[F], OriginY}});
    PointNames(20, Italic, {{tx[F], OriginY, -10, -22, "F'"}});
}

void TraceFOnFrontalView() {
    using namespace TracesScene;
    RolePen('w');
    DrawLine(tx[G], OriginY, tx[FrontPastG], tz[FrontPastG]);
    RolePen('l');
    DrawLine(tx[F], OriginY, tx[F], tz[F]);
    RolePen('d');
    DrawLine(tx[G], OriginY, tx[F], tz[F]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[G], OriginY}, {tx[F], tz[F]}});
    PointNames(20, Italic, {{tx[F], tz[F], -15, 5, "F''"}});
}

// ----------------------------------------------------------- VI
void SecondLineB() {
    using namespace HiddenPartsScene;
    ClearArea();
    PlaceFromAxis(PlanStart, 10, 190, 0);
    PlaceFromAxis(PlanEnd, 250, 40, 0);
    PlaceFromAxis(FrontStart, 100, 0, -40);
    PlaceFromAxis(FrontEnd, 350, 0, -270);
    DrawLineOfViews();
    LineName(22, 200, -130, "b''");
    LineName(22, 160, 100, "b'");
}

void TraceGOfB() {
    using namespace HiddenPartsScene;
    const double s = Sx();
    tx[G] = XAt(tx[FrontStart], tz[FrontStart], FrontSlope, OriginY);
    ty[G] = LineYAt(tx[PlanStart], ty[PlanStart], PlanSlope, tx[G]);
    tx[PastG] = 5 * s;
    ty[PastG] = LineYAt(tx[PlanStart], ty[PlanStart], PlanSlope, tx[PastG]);
    tz[PastG] = LineYAt(tx[FrontStart], tz[FrontStart], FrontSlope, tx[PastG]);
    RolePen('m');
    DrawLine(tx[FrontStart], tz[FrontStart], tx[G], OriginY);
    RolePen('u');
    DrawLine(tx[G], OriginY, tx[PastG], tz[PastG]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[G], OriginY}});
    PointNames(20, Italic, {{tx[G], OriginY, -15, -23, "G''"}});
}

void TraceGOfBLinked() {
    using namespace HiddenPartsScene;
    RolePen('l');
    DrawLine(tx[G], OriginY, tx[G], ty[G]);
    RolePen('w');
    DrawLine(tx[PlanStart], ty[PlanStart], tx[PlanEnd], ty[PlanEnd]);
    RolePen('p');
    DrawLine(tx[G], ty[G], tx[PlanEnd], ty[PlanEnd]);
    RolePen('u');
    DrawLine(tx[G], ty[G], tx[PastG], ty[PastG]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[G], OriginY}, {tx[G], ty[G]}});
    PointNames(20, Italic, {{tx[G], ty[G], -6, 4, "G'"}});
}

void TraceFOfB() {
    using namespace HiddenPartsScene;
    const double s = Sx();
    tx[F] = XAt(tx[PlanStart], ty[PlanStart], PlanSlope, OriginY);
    tz[F] = LineYAt(tx[FrontStart], tz[FrontStart], FrontSlope, tx[F]);
    tx[PastF] = tx[F] + 50 * s;
    ty[PastF] = LineYAt(tx[PlanStart], ty[PlanStart], PlanSlope, tx[PastF]);
    tz[PastF] = LineYAt(tx[FrontStart], tz[FrontStart], FrontSlope, tx[PastF]);
    RolePen('m');
    DrawLine(tx[PlanEnd], ty[PlanEnd], tx[F], OriginY);
    RolePen('u');
    DrawLine(tx[F], OriginY, tx[PastF], ty[PastF]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[F], OriginY}});
    PointNames(20, Italic, {{tx[F], OriginY, -5, 4, "F'"}});
}

void TraceFOfBLinked() {
    using namespace HiddenPartsScene;
    RolePen('w');
    DrawLine(tx[FrontStart], tz[FrontStart], tx[FrontEnd], tz[FrontEnd]);
    RolePen('p');
    DrawLine(tx[FrontStart], tz[FrontStart], tx[F], tz[F]);
    RolePen('u');
    DrawLine(tx[F], tz[F], tx[PastF], tz[PastF]);
    RolePen('l');
    DrawLine(tx[F], OriginY, tx[F], tz[F]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[G], OriginY}, {tx[F], tz[F]}});
    PointNames(20, Italic, {{tx[F], tz[F], -15, -20, "F''"}});
}

void HiddenPartsOfB() {
    using namespace HiddenPartsScene;
    ClearArea();
    ProjectionAxis(Sx(390));
    RolePen('p');
    DrawLine(tx[G], OriginY, tx[F], tz[F]);
    DrawLine(tx[G], ty[G], tx[F], OriginY);
    RolePen('d');
    DrawLine(tx[G], OriginY, tx[PastG], tz[PastG]);
    DrawLine(tx[G], ty[G], tx[PastG], ty[PastG]);
    DrawLine(tx[F], OriginY, tx[PastF], ty[PastF]);
    DrawLine(tx[F], tz[F], tx[PastF], tz[PastF]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[G], OriginY}, {tx[G], ty[G]}, {tx[F], OriginY}, {tx[F], tz[F]}});
    PointNames(20, Italic,
               {{tx[G], OriginY, -15, -23, "G''"},
                {tx[G], ty[G], -6, 4, "G'"},
                {tx[F], OriginY, -5, 4, "F'"},
                {tx[F], tz[F], -15, -20, "F''"}});
}

// ---------------------------------------------------------- VII
void LineForThreeTraces() {
    using namespace ThreeTracesScene;
    const double s = Sx();
    const double t = Sy();
    ClearScreen();
    OriginX = 220 * s;
    PlaceFromAxis(LineStart, 10, -15, -270);
    PlaceFromAxis(LineEnd, 290, 130, 10);
    WeightedEntry(LineMiddle, LineStart, 0.5, LineEnd, 0.5);
    PlanSlope = (ty[LineEnd] - ty[LineStart]) / (tx[LineEnd] - tx[LineStart]);
    FrontSlope = (tz[LineEnd] - tz[LineStart]) / (tx[LineEnd] - tx[LineStart]);
    ProjectionAxis(Sx(390));
    DrawLine(OriginX, OriginY - 280 * t, OriginX, OriginY + 250 * t);
    RolePen('p');
    DrawLine(tx[LineStart], ty[LineStart], tx[LineEnd], ty[LineEnd]);
    DrawLine(tx[LineStart], tz[LineStart], tx[LineEnd], tz[LineEnd]);
    PointNames(20, Italic,
               {{tx[LineMiddle], tz[LineMiddle], 0, -23, "a''"}, {tx[LineMiddle], ty[LineMiddle], -15, 4, "a'"}});
    Text1_7Page7();
}

void TraceF() {
    using namespace ThreeTracesScene;
    tx[F] = XAt(tx[LineStart], ty[LineStart], PlanSlope, OriginY);
    tz[F] = LineYAt(tx[LineStart], tz[LineStart], FrontSlope, tx[F]);
    RolePen('l');
    DrawLine(tx[F], OriginY, tx[F], tz[F]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[F], tz[F]}, {tx[F], OriginY}});
    PointNames(20, Italic, {{tx[F], tz[F], -3, -26, "F'' = F"}}, 255);
    PointNames(20, Italic, {{tx[F], OriginY, -8, 5, "F'"}});
}

void PointP() {
    using namespace ThreeTracesScene;
    tx[P] = OriginX;
    ty[P] = LineYAt(tx[LineStart], ty[LineStart], PlanSlope, OriginX);
    tz[P] = LineYAt(tx[LineStart], tz[LineStart], FrontSlope, OriginX);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{OriginX, tz[P]}, {OriginX, ty[P]}});
    PointNames(20, Italic, {{OriginX, tz[P], -26, 0, "P''"}, {OriginX, ty[P], -21, 0, "P'"}});
}

void TraceG() {
    using namespace ThreeTracesScene;
    tx[G] = XAt(tx[LineStart], tz[LineStart], FrontSlope, OriginY);
    ty[G] = LineYAt(tx[LineStart], ty[LineStart], PlanSlope, tx[G]);
    RolePen('l');
    DrawLine(tx[G], OriginY, tx[G], ty[G]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[G], OriginY}, {tx[G], ty[G]}});
    PointNames(20, Italic, {{tx[G], ty[G], -8, 7, "G' = G"}}, 255);
    PointNames(20, Italic, {{tx[G], OriginY, -27, 2, "G''"}});
}

void ProfileTraceP() {
    using namespace ThreeTracesScene;
    const double s = Sx();
    const double t = Sy();
    tx[MongeEnd] = 370 * s;
    ty[MongeEnd] = OriginY + 150 * t;
    MongeLineSlope = (ty[MongeEnd] - OriginY) / (tx[MongeEnd] - OriginX);
    const Pt pProfile = IntersectLines({OriginX, OriginY}, MongeLineSlope, {OriginX, ty[P]}, 0);
    tx[PProfile] = pProfile.x;
    RolePen(0);
    DrawLine(OriginX, OriginY, tx[MongeEnd], ty[MongeEnd]);
    RolePen('k');
    MongeLink(P, tx[PProfile]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{OriginX, tz[P]}, {OriginX, ty[P]}, {tx[PProfile], tz[P]}});
    PointNames(20, Italic, {{tx[PProfile], tz[P], -2, -25, "P''' = P"}}, 255);
}

void ProfileProjectionOfG() {
    using namespace ThreeTracesScene;
    const Pt gProfile = IntersectLines({OriginX, OriginY}, MongeLineSlope, {tx[G], ty[G]}, 0);
    tx[GProfile] = gProfile.x;
    RolePen('l');
    const double path[6] = {tx[G], ty[G], tx[GProfile], ty[G], tx[GProfile], OriginY};
    DrawPath(path, 3);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[G], ty[G]}, {tx[GProfile], OriginY}});
    PointNames(20, Italic, {{tx[GProfile], OriginY, 2, -22, "G'''"}});
}

void ProfileProjectionOfLine() {
    using namespace ThreeTracesScene;
    const double s = Sx();
    const double t = Sy();
    tx[ProfileLabel] = 0.5 * (tx[PProfile] + OriginX);
    tz[ProfileLabel] = 0.5 * (tz[P] + tz[F]);
    RolePen('l');
    DrawLine(tx[F], tz[F], OriginX, tz[F]);
    RolePen('p');
    DrawLine(tx[GProfile], OriginY, OriginX, tz[F]);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {{tx[G], ty[G]}, {tx[GProfile], OriginY}, {tx[PProfile], tz[P]}, {OriginX, tz[F]}});
    PointNames(20, Italic,
               {{tx[ProfileLabel] + 5 * s, tz[ProfileLabel] - 16 * t, 0, 0, "a'''"}, {OriginX, tz[F], 5, -24, "F'''"}});
}

void ThreeTracesOnThreeViews() {
    using namespace ThreeTracesScene;
    const double t = Sy();
    ClearArea();
    const double profileSlope = (tz[P] - tz[F]) / (tx[PProfile] - OriginX);
    tx[ProfileStart] = XAt(tx[PProfile], tz[P], profileSlope, tz[LineStart]);
    tx[ProfileEnd] = XAt(tx[PProfile], tz[P], profileSlope, tz[LineEnd]);
    ProjectionAxis(Sx(390));
    DrawLine(OriginX, OriginY - 280 * t, OriginX, OriginY + 250 * t);
    DrawLine(OriginX, OriginY, tx[MongeEnd], ty[MongeEnd]);
    RolePen('p');
    DrawLine(tx[F], OriginY, OriginX, ty[P]);
    DrawLine(tx[F], tz[F], OriginX, tz[P]);
    DrawLine(tx[PProfile], tz[P], OriginX, tz[F]);
    RolePen('d');
    DrawLine(tx[LineStart], ty[LineStart], tx[F], OriginY);
    DrawLine(OriginX, ty[P], tx[LineEnd], ty[LineEnd]);
    DrawLine(tx[LineStart], tz[LineStart], tx[F], tz[F]);
    DrawLine(OriginX, tz[P], tx[LineEnd], tz[LineEnd]);
    DrawLine(tx[PProfile], tz[P], tx[ProfileEnd], tz[LineEnd]);
    DrawLine(OriginX, tz[F], tx[ProfileStart], tz[LineStart]);
    RolePen('k');
    DrawLine(tx[F], tz[F], OriginX, tz[F]);
    const double g[6] = {tx[G], ty[G], tx[GProfile], ty[G], tx[GProfile], OriginY};
    DrawPath(g, 3);
    MongeLink(P, tx[PProfile]);
    DrawLine(tx[G], OriginY, tx[G], ty[G]);
    DrawLine(tx[F], OriginY, tx[F], tz[F]);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {{tx[G], OriginY},
          {tx[GProfile], OriginY},
          {OriginX, tz[F]},
          {tx[F], OriginY},
          {OriginX, tz[P]},
          {OriginX, ty[P]}});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[G], ty[G]}, {tx[F], tz[F]}, {tx[PProfile], tz[P]}});
    PointNames(20, Italic,
               {{tx[F], tz[F], -3, -26, "F'' = F"},
                {tx[G], ty[G], -8, 7, "G' = G"},
                {tx[PProfile], tz[P], -2, -25, "P''' = P"}},
               255);
    SectionVII_Labels();
}

void ProfileLineForTraces() {
    using namespace ConstantLineScene;
    ClearScreen();
    PlaceFromAxis(LineStart, 100, 170, -30);
    PlaceFromAxis(LineEnd, 100, 40, -200);
    PointsAB();
    ProjectionAxis(Sx(390));
    ProfileLineAB();
    Text1_7Page8();
}

void MongeLineOfProfileLine() {
    using namespace ConstantLineScene;
    const double s = Sx();
    const double t = Sy();
    tx[ConstantStart] = 160 * s;
    ty[ConstantStart] = OriginY;
    tx[ConstantEnd] = 370 * s;
    ty[ConstantEnd] = OriginY + 210 * t;
    ConstantLineSlope = (ty[ConstantEnd] - ty[ConstantStart]) / (tx[ConstantEnd] - tx[ConstantStart]);
    RolePen(0);
    DrawLine(tx[ConstantStart], ty[ConstantStart], tx[ConstantEnd], ty[ConstantEnd]);
}

void ProfileProjectionOfProfileLine() {
    using namespace ConstantLineScene;
    tx[AProfile] = XAt(tx[ConstantStart], ty[ConstantStart], ConstantLineSlope, ty[A]);
    tx[BProfile] = XAt(tx[ConstantStart], ty[ConstantStart], ConstantLineSlope, ty[B]);
    ProfileProjectionsAB();
    RolePen('p');
    DrawLine(tx[AProfile], tz[A], tx[BProfile], tz[B]);
    Dots(
        ThinPen(DarkBlue), ColorBrush(White),
        {{tx[AProfile], tz[A]}, {tx[BProfile], tz[B]}, {tx[A], ty[A]}, {tx[A], tz[A]}, {tx[B], ty[B]}, {tx[B], tz[B]}});
    PointNames(20, Italic, {{tx[AProfile], tz[A], 10, -12, "A'''"}, {tx[BProfile], tz[B], 10, -12, "B'''"}});
}

void ProfileAxis() {
    using namespace ConstantLineScene;
    const double t = Sy();
    RolePen(0);
    DrawLine(tx[ConstantStart], OriginY - 270 * t, tx[ConstantStart], OriginY + 250 * t);
}

void ProfileTracesFG() {
    using namespace ConstantLineScene;
    const double profileSlope = (tz[B] - tz[A]) / (tx[BProfile] - tx[AProfile]);
    tx[GProfile] = XAt(tx[AProfile], tz[A], profileSlope, OriginY);
    tz[FProfile] = LineYAt(tx[AProfile], tz[A], profileSlope, tx[ConstantStart]);
    RolePen('p');
    DrawLine(tx[GProfile], OriginY, tx[ConstantStart], tz[FProfile]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[AProfile], tz[A]}, {tx[BProfile], tz[B]}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[ConstantStart], tz[FProfile]}, {tx[GProfile], OriginY}});
    PointNames(20, Italic,
               {{tx[ConstantStart], tz[FProfile], 10, -12, "F'''"}, {tx[GProfile], OriginY, -2, -22, "G'''"}});
}

void TraceFCarriedBack() {
    using namespace ConstantLineScene;
    const double t = Sy();
    RolePen('l');
    DrawLine(tx[ConstantStart], tz[FProfile], tx[LineStart], tz[FProfile]);
    RolePen('p');
    DrawLine(tx[LineEnd], tz[LineEnd], tx[LineStart], tz[FProfile]);
    DrawLine(tx[LineEnd], ty[LineEnd], tx[LineStart], OriginY);
    RolePen('d');
    DrawLine(tx[LineStart], tz[FProfile], tx[LineStart], tz[FProfile] - 35 * t);
    Dots(ThinPen(Red), ColorBrush(White), {{tx[ConstantStart], tz[FProfile]}, {tx[LineStart], OriginY}});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[LineStart], tz[FProfile]}});
    PointNames(20, Italic, {{tx[LineStart], tz[FProfile], -60, -12, "F = F''"}}, 255);
    PointNames(20, Italic, {{tx[LineStart], OriginY, -24, 4, "F'"}});
}

void TraceGCarriedBack() {
    using namespace ConstantLineScene;
    const double t = Sy();
    ty[GProfile] = OriginY + (tx[GProfile] - tx[ConstantStart]) * ConstantLineSlope;
    RolePen('l');
    const double path[6] = {tx[GProfile], OriginY, tx[GProfile], ty[GProfile], tx[LineStart], ty[GProfile]};
    DrawPath(path, 3);
    RolePen('p');
    DrawLine(tx[LineStart], ty[LineStart], tx[LineStart], ty[GProfile]);
    DrawLine(tx[LineStart], tz[LineStart], tx[LineStart], OriginY);
    RolePen('d');
    DrawLine(tx[LineStart], ty[GProfile], tx[LineStart], ty[GProfile] + 35 * t);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[LineStart], ty[GProfile]}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[GProfile], OriginY}, {tx[LineStart], OriginY}});
    PointNames(20, Italic, {{tx[LineStart], ty[GProfile], -60, -12, "G = G'"}}, 255);
    PointNames(20, Italic, {{tx[LineStart], OriginY, -66, 4, "G'' ="}});
}

// clang-format off
const StepRoutine Steps[] = {
    LineByTwoPoints, ProfileSegmentAB, MongeLineOfAB, ProfileProjectionOfAB, LineByItsProjections,
    FrontalProjectionsOfAB, HorizontalProjectionsOfAB, UndeterminedProfileLine, PointAOfProfileLine, LineForTraces,
    TraceGOnFrontalView, TraceGOnHorizontalView, VisibleAndHiddenPartsAtG, TraceFOnHorizontalView,
    TraceFOnFrontalView, SecondLineB, TraceGOfB, TraceGOfBLinked, TraceFOfB, TraceFOfBLinked, HiddenPartsOfB,
    LineForThreeTraces, TraceF, PointP, TraceG, ProfileTraceP, ProfileProjectionOfG, ProfileProjectionOfLine,
    ThreeTracesOnThreeViews, ProfileLineForTraces, MongeLineOfProfileLine, ProfileProjectionOfProfileLine,
    ProfileAxis, ProfileTracesFG, TraceFCarriedBack, TraceGCarriedBack,
};
// clang-format on

}  // namespace

void Illustration1_7() { RunStep(Steps); }

// ------------------------------------------------------------- text pages

namespace {

const TextLine Page1Lines[] = {
    {430, 10, "Если прямая задана двумя своими точками, то"},
    {405, 30, "две проекции прямой полностью определяют её в"},
    {405, 50, "пространстве  (в отличие от отрезка у прямой ко-"},
    {405, 70, "нечных  точек  нет)."},
};
const PageDescription Page1 = {.height = FixedHeight(20.5),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .shift = TallShift(-10)};
MORLIN_PAGE("1.7", Page1);

const TextLine Page2Lines[] = {
    {430, 100, "Если прямая задана  как две проекции  некото-"},
    {405, 120, "рого направления,  то обычно это  также  опреде-"},
    {405, 140, "ляет прямую в пространстве,  так как на ней мож-"},
    {405, 160, "но  произвольно  взять  две  точки."},
};
const PageDescription Page2 = {.height = FixedHeight(20.5),
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .shift = TallShift(-10)};
MORLIN_PAGE("1.7", Page2);

const TextLine Page3Lines[] = {
    {430, 190, "В случае,  изображённом на рис. две проекции"},
    {405, 210, "прямой её не определяют.  Можно только сказать,"},
    {405, 230, "что  прямая  параллельна  профильной  плоскости"},
    {405, 250, "проекций  (профильная  прямая)."},
    {430, 270, "Неопределённость  возникает  оттого,  что  не-"},
    {405, 290, "возможно воспользоваться  линиями связи,  а  без"},
    {405, 310, "этого произвол в выборе проекций точек  прямой"},
    {405, 330, "приводит к произволу  в  положении профильной"},
    {405, 350, "прямой  в  пространстве."},
    {430, 370, "Неопределённость  в  пространственном поло-"},
    {405, 390, "жении профильной прямой остаётся и,  если одна"},
    {405, 410, "точка  прямой  задана.  Нужны  две  точки."},
};
const PageDescription Page3 = {.height = FixedHeight(20.5),
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .shift = TallShift(-10)};
MORLIN_PAGE("1.7", Page3);

// The page on the horizontal trace.  The subscript 1 of each П touches its
// letter, and the words after it stand a word space after its ink.
constexpr SetFont Subscript = {FixedHeight(15), Times, Regular};
const TextLine Page5Lines[] = {
    {430, 240, "Чтобы найти горизонтальный след, достаточно"},
    {405, 260, "продолжить  фронтальную  проекцию  прямой  до"},
    {405, 280, "пересечения с осью  X.  Именно в этой точке  уда-"},
    {405, 320, "проекцию горизонтального следа прямой находим"},
    {405, 340, "с  помощью  линии  связи."},
    {405, 380, "на  плоскостью  проекций  и  поэтому  невидима."},
};
// clang-format off
const SetLine Page5Subscripted[] = {
    {405, 405, 300, BlackText, {{RunFont::Body, 0, "ление  прямой  от  П"},
                                {Subscript, 1, "1", 8},
                                {RunFont::Body, 5, "равно  0.   Горизонтальную"}}},
    {430, 430, 360, BlackText, {{RunFont::Body, 0, "После прохождения через  П"},
                                {Subscript, 1, "1", 8},
                                {RunFont::Body, 5, "прямая заслоне-"}}},
};
// clang-format on
const PageDescription Page5 = {.height = TwoLevelHeight(20.5, 19.5),
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page5Subscripted};
MORLIN_PAGE("1.7", Page5);

const TextLine Page6Lines[] = {
    {429, 405, "Аналогично находится фронтальный след с той"},
    {405, 425, "лишь разницей,  что  его  определяет пересечение"},
    {405, 445, "горизонтальной проекции прямой с осью  X."},
    {430, 470, "Чтобы найти профильный след, требуется кон-"},
    {405, 490, "кретизировать положение  профильной плоскости"},
    {405, 510, "проекций."},
};
const PageDescription Page6 = {.height = FixedHeight(20.5),
                               .colour = BlackText,
                               .lines = Page6Lines,
                               .shift = TallShift(-15)};
MORLIN_PAGE("1.7", Page6);

const TextLine Page7Lines[] = {
    {430, 10, "Точка,  в которой прямая пересекает плоскость"},
    {405, 30, "проекций,  называется  следом  прямой."},
    {430, 50, "Прямая,  перпендикулярная к плоскости проек-"},
    {405, 70, "ций,  имеет  только  один  след."},
    {430, 90, "Прямая,  параллельная одной плоскости проек-"},
    {405, 110, "ций  имеет  два  следа."},
    {430, 130, "Прямая  общего  положения  пересекает  фрон-"},
    {405, 150, "тальную, горизонтальную и профильную плоскос-"},
    {405, 170, "ти  проекций."},
};
const PageDescription Page7 = {.height = FixedHeight(20.5),
                               .colour = BlackText,
                               .lines = Page7Lines,
                               .shift = TallShift(-15)};
MORLIN_PAGE("1.7", Page7);

const TextLine Page8Lines[] = {
    {430, 10, "Чтобы найти фронтальный  и  горизонтальный"},
    {405, 30, "следы  профильной прямой  AB,  строим  её  про-"},
    {405, 50, "фильную проекцию, произвольно выбрав прямую"},
    {405, 70, "Монжа."},
};
const PageDescription Page8 = {.height = FixedHeight(20.5),
                               .colour = BlackText,
                               .lines = Page8Lines,
                               .shift = TallShift(-15)};
MORLIN_PAGE("1.7", Page8);

const TextLine Page4Coloured[] = {
    {430, 10, "Точка,  в которой прямая пересекает плоскость"},
    {405, 30, "проекций,  называется  следом  прямой."},
};
const TextLine Page4Lines[] = {
    {430, 50, "Прямая  общего  положения  пересекает  фрон-"},
    {405, 70, "тальную, горизонтальную и профильную  плоскос-"},
    {405, 90, "ти  проекций."},
    {430, 110, "Прямая,  параллельная одной плоскости проек-"},
    {405, 130, "ций  имеет  только  два  следа."},
    {425, 150, "Понятно, что о следах прямой можно говорить"},
    {400, 170, "только, если плоскости проекций фиксированы, то"},
    {400, 190, "есть на чертеже присутствует по крайней мере од-"},
    {400, 210, "на  ось  проекций."},
};
const PageBlock Page4Runs[] = {
    {.height = FixedHeight(20.5), .colour = BlackText, .lines = Page4Lines, .shift = TallShift(-15)},
};
const PageDescription Page4 = {.height = FixedHeight(20.5),
                               .colour = OrchidText,
                               .lines = Page4Coloured,
                               .shift = TallShift(-15),
                               .runs = Page4Runs};
MORLIN_PAGE("1.7", Page4);


}  // namespace

void Text1_7Page1() { PrintPage(Page1); }
void Text1_7Page2() { PrintPage(Page2); }
void Text1_7Page3() { PrintPage(Page3); }
void Text1_7Page4() { PrintPage(Page4); }

void Text1_7Page5() { PrintPage(Page5); }
void Text1_7Page6() { PrintPage(Page6); }
void Text1_7Page7() { PrintPage(Page7); }
void Text1_7Page8() { PrintPage(Page8); }
