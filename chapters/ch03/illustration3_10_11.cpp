// Illustrations 3.10 and 3.11: a pyramid standing on the horizontal plane
// cut by a frontally projecting plane.  3.10 cuts a pentagonal pyramid by the
// plane (Σ) given by its traces and shows the pyramid with its top cut off;
// 3.11 finds where a line m meets a triangular pyramid by enclosing m in a
// frontally projecting plane and crossing m with that plane's section.
#include "chapters/ch03/ch03_part2.h"
#include "kit/drawing.h"

namespace {

constexpr COLORREF LightFace = 16119288;
constexpr COLORREF MiddleFaceColour = 15132393;
constexpr COLORREF MiddleFace3_11 = 15461358;
constexpr COLORREF DarkFace = 14342877;

// A mark centred one design unit to the right of the point.
void MarkRight(double x, double y) { Dot(x + ScaleX, y, 3); }

// The corners of the faces in whole pixels, three to a face, filled by
// FillFacesTemp from the first corner of each.
POINT FaceCorners[24];

// Corners of a face: the apex and two base points of one projection.
void StoreFace(int first, int s, int a, int b, bool frontal) {
    const CheckedArray<double, 200>& ys = frontal ? tz : ty;  // the y column of the view drawn
    FaceCorners[first] = {Trunc(tx[s]), Trunc(ys[s])};
    FaceCorners[first + 1] = {Trunc(tx[a]), Trunc(ys[a])};
    FaceCorners[first + 2] = {Trunc(tx[b]), Trunc(ys[b])};
}

// ================================================================ 3.10

// The point table: the base corners A to E, the apex S10, the traces' ends
// (H0End keeps at its x where the traces meet the axis, F0End ends f0'')
// and Section1 to Section5 where the plane cuts the edges SA to SE.
namespace PentagonScene {
enum : int { H0End, A, B, C, D, E, S10, F0End, Section1 = 11, Section2, Section3, Section4, Section5 };
}

// clang-format off
const TextLine Page3_10[] = {
    {480, 280, "Найдем сечение пирамиды проециру-"},
    {455, 302, "ющей плоскостью."},
    {485, 324, "Фронтальную проекцию сечения  по-"},
    {455, 346, "лучаем  сразу,  так как она  принадлежит"},
    {455, 368, "фронтальному следу секущей плоскости."},
    {485, 390, "Горизонтальную  проекцию  сечения"},
    {455, 412, "находим с помощью линий связи."},
};
// clang-format on
const PageDescription Page3_10Page1 = {.height = PageBody3,
                                       .colour = BlackText,
                                       .lines = Page3_10,
                                       .setsTextFontHeight = true};
MORLIN_PAGE("3.10", Page3_10Page1);

// The lower end of h0 is kept in H0End, below the point where the traces
// meet the axis.
void FillPentagonalFaces() {
    Select(ContourPen);
    FillFacesTemp(LightFace, FaceCorners, {0, 9, 12}, 3);
    FillFacesTemp(MiddleFaceColour, FaceCorners, {3, 15, 18}, 3);
    FillFacesTemp(DarkFace, FaceCorners, {6, 21}, 3);
}

const TracePieces TraceF3_10 = {"f", 5, 5, "(S)", 20, 2, 11, 14};
const TracePieces TraceH3_10 = {"h", 12, -17, "(S)", 31, -21, 23, -9};

// The base labels, the trace names and, at the start, the apex labels.
void PentagonalPyramidLabels(bool apex) {
    using namespace PentagonScene;
    if (apex) Labels(19, Times, Italic, {{tx[S10], tz[S10], 7, -17, "S''"}, {tx[S10], ty[S10], -17, -20, "S'"}});
    Labels(19, Times, Italic,
           {{tx[A], ty[A], -15, -10, "A'"},
            {tx[B], ty[B], -3, 3, "B'"},
            {tx[C], ty[C], -11, -18, "C'"},
            {tx[D], ty[D], 6, -7, "D'"},
            {tx[E], ty[E], 5, -10, "E'"},
            {tx[A], OriginY, -5, 3, "A''"},
            {tx[B], OriginY, -6, 3, "B''"},
            {tx[C], OriginY, -12, 3, "C''"},
            {tx[D], OriginY, -7, 3, "D''"},
            {tx[E], OriginY, -7, 3, "E''"}});
    DrawTracePieces(tx[F0End], tz[F0End], TraceF3_10, 19, 24, 14);
    DrawTracePieces(tx[H0End], ty[H0End], TraceH3_10, 19, 24, 14);
}

// Labels of the horizontal projections of the section points.
const PointLabel SectionOffsets3_10[] = {{-6, 3, "1'"}, {5, 1, "2'"}, {-13, -15, "3'"}, {-5, 4, "4'"}, {5, 0, "5'"}};

// Labels of the horizontal projections of section points first..last.
void PentagonSectionLabels(int first, int last) {
    using namespace PentagonScene;
    LabelFont(16, Times, Regular);
    for (int k = first; k <= last; ++k) {
        const PointLabel& l = SectionOffsets3_10[k - 1];
        Label(tx[Section1 + k - 1], ty[Section1 + k - 1], l.dx, l.dy, l.text);
    }
    ReleaseFont();
}

void StartPentagonalPyramid() {
    using namespace PentagonScene;
    SetCaption("    3.10  Сечение  многогранника  проецирующей  плоскостью");
    OriginY = 245 * ScaleY;
    StoreAxisPoint(A, 90, 0, 170);
    StoreAxisPoint(B, 175, 0, 290);
    StoreAxisPoint(C, 250, 0, 50);
    StoreAxisPoint(D, 325, 0, 240);
    StoreAxisPoint(E, 375, 0, 130);
    StoreAxisPoint(S10, 225, 220, 195);
    StoreAxisPoint(H0End, 60, 0, 300);
    tx[F0End] = tx[E];
    tz[F0End] = OriginY - 230 * ScaleY;
    const double frontalTrace = (tz[F0End] - OriginY) / (tx[F0End] - tx[H0End]);
    for (int i = 0; i < 5; ++i) {
        const double edgePlan = (ty[S10] - ty[A + i]) / (tx[S10] - tx[A + i]);
        const double edgeFront = (tz[S10] - OriginY) / (tx[S10] - tx[A + i]);
        const Pt sectionFront = IntersectLines({tx[S10], tz[S10]}, edgeFront, {tx[H0End], OriginY}, frontalTrace);
        tx[Section1 + i] = sectionFront.x;
        tz[Section1 + i] = sectionFront.y;
        ty[Section1 + i] = ty[S10] + (tx[Section1 + i] - tx[S10]) * edgePlan;
    }
    StoreFace(0, S10, A, B, true);
    StoreFace(3, S10, B, D, true);
    StoreFace(6, S10, D, E, true);
    StoreFace(9, S10, A, B, false);
    StoreFace(12, S10, A, C, false);
    StoreFace(15, S10, B, D, false);
    StoreFace(18, S10, C, E, false);
    StoreFace(21, S10, D, E, false);
}

void DrawF0Whole() {
    using namespace PentagonScene;
    Select(ContourPen);
    DrawLine(tx[F0End], tz[F0End], tx[H0End], OriginY);
}

}  // namespace

void Text3_10Page1() { PrintPage(Page3_10Page1); }

namespace ill3_10 {
namespace {

void Given() {
    using namespace PentagonScene;
    StartPentagonalPyramid();
    FillPentagonalFaces();
    ProjectionAxis(410 * ScaleX, AxisPen);
    Path(ContourPen, {{tx[Section1], tz[Section1]}, {tx[H0End], OriginY}, {tx[H0End], ty[H0End]}});
    DrawLine(tx[F0End], tz[F0End], tx[Section5], tz[Section5]);
    Select(HiddenPen);
    DrawLine(tx[S10], tz[S10], tx[C], OriginY);
    DrawLine(tx[Section1], tz[Section1], tx[Section5], tz[Section5]);
    SelectTextColour(BlackText);
    PentagonalPyramidLabels(true);
    Text3_10Page1();
}

void SectionPointsInFront() {
    using namespace PentagonScene;
    DrawF0Whole();
    Select(PointPen);
    Select(ColorBrush(Red));
    for (int k = Section1; k <= Section5; ++k) MarkRight(tx[k], tz[k]);
    Labels(16, Times, Regular,
           {{tx[Section1], tz[Section1], 6, 1, "1''"},
            {tx[Section2], tz[Section2], 6, 1, "2''"},
            {tx[Section3], tz[Section3], 6, 1, "3''"},
            {tx[Section4], tz[Section4], -20, -10, "4''"},
            {tx[Section5], tz[Section5], 11, -5, "5''"}});
}

void SectionPointInPlan() {
    using namespace PentagonScene;
    const int k = Section1 + StepIndex - 2;
    Line(LinkPen, tx[k] + 1, tz[k], tx[k] + 1, ty[k]);
    Select(PointPen);
    MarkRight(tx[k], ty[k]);
    MarkRight(tx[k], tz[k]);
    PentagonSectionLabels(StepIndex - 1, StepIndex - 1);
}

void SectionInPlan() {
    using namespace PentagonScene;
    Select(ContourPen);
    HorizontalSegment(Section1, Section2);
    HorizontalSegment(Section1, Section3);
    HorizontalSegment(Section2, Section4);
    HorizontalSegment(Section5, Section4);
    HorizontalSegment(Section5, Section3);
    Select(PointPen);
    for (int k = Section1; k <= Section5; ++k) MarkRight(tx[k], ty[k]);
}

void CutPyramid() {
    using namespace PentagonScene;
    ClearScreen();
    FillPentagonalFaces();
    const POINT above[4] = {{0, 0},
                            {Trunc(tx[Section1]), Trunc(tz[Section1])},
                            {Trunc(tx[Section5]), Trunc(tz[Section5])},
                            {Trunc(tx[Section5]), 0}};
    Select(ThinErasePen);
    Select(ColorBrush(White));
    DrawPolygon(above, 4);
    static const int order[] = {Section1, Section2, Section4, Section5, Section3};
    POINT section[5];
    for (int i = 0; i < 5; ++i) section[i] = {Trunc(tx[order[i]]), Trunc(ty[order[i]])};
    Select(ContourPen);
    Select(SectionBrush);
    DrawPolygon(section, 5);
    DrawF0Whole();
    PathTo({tx[H0End], ty[H0End]});
    ProjectionAxis(410 * ScaleX, AxisPen);
    Line(HiddenPen, tx[Section3], tz[Section3], tx[C], OriginY);
    Select(SoughtPen);
    Select(ColorBrush(White));
    for (int k = Section1; k <= Section5; ++k) MarkRight(tx[k], tz[k]);
    for (int k = Section1; k <= Section5; ++k) MarkRight(tx[k], ty[k]);
    PentagonalPyramidLabels(false);
    Labels(16, Times, Regular,
           {{tx[Section1], tz[Section1], 6, 0, "1''"},
            {tx[Section2], tz[Section2], 6, 1, "2''"},
            {tx[Section3], tz[Section3], 6, 1, "3''"},
            {tx[Section4], tz[Section4], -11, -16, "4''"},
            {tx[Section5], tz[Section5], 11, -5, "5''"}});
    PentagonSectionLabels(1, 5);
    Text3_10Page1();
}

// clang-format off
const StepRoutine Steps[] = {Given, SectionPointsInFront, SectionPointInPlan, SectionPointInPlan, SectionPointInPlan, SectionPointInPlan, SectionPointInPlan, SectionInPlan, CutPyramid, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
// clang-format on

}  // namespace
}  // namespace ill3_10

void Illustration3_10() { RunStep(ill3_10::Steps); }

// ================================================================ 3.11

namespace {

// The views of the line m (set with the figure), on which its meeting
// points with the pyramid's faces lie.
double SlopeMFront, SlopeMPlan;

// The point table: the apex S11, the base corners A to C, the ends M1 and
// M2 of the line m, TraceX (its x alone) where the frontal trace of the
// plane through m meets the axis, Section1 to Section3 where that plane
// cuts the edges SA to SC, and PM, PN the points M and N where m meets the
// faces.
namespace TriangleScene {
enum : int { S11, A, B, C, M1, M2, TraceX, Section1 = 11, Section2, Section3, PM, PN };
}

// clang-format off
const TextLine Page3_11[] = {
    {485, 280, "Чтобы найти точки встречи прямой с"},
    {455, 302, "поверхностью  многогранника,  заключа-"},
    {455, 324, "ем  прямую в проецирующую плоскость."},
    {485, 346, "Получив контур  сечения многогран-"},
    {455, 368, "ника этой плоскостью (что несложно вы-"},
    {455, 390, "полнить, используя  линии  связи), опре-"},
    {455, 412, "деляем искомые точки встречи как пере-"},
    {455, 434, "сечение прямой с контуром сечения."},
};
// clang-format on
const PageDescription Page3_11Page1 = {.height = PageBody3,
                                       .colour = BlackText,
                                       .lines = Page3_11,
                                       .setsTextFontHeight = true};
MORLIN_PAGE("3.11", Page3_11Page1);

void FillTriangularFaces() {
    Select(ContourPen);
    FillFacesTemp(LightFace, FaceCorners, {0, 6}, 3);
    FillFacesTemp(MiddleFace3_11, FaceCorners, {12}, 3);
    FillFacesTemp(DarkFace, FaceCorners, {9, 3}, 3);
}

void TriangularPyramidLabels() {
    using namespace TriangleScene;
    Labels(19, Times, Italic,
           {{tx[M1], ty[M1], 5, -3, "m'"},
            {tx[A], ty[A], -15, -10, "A'"},
            {tx[B], ty[B], -3, 3, "B'"},
            {tx[C], ty[C], -11, -18, "C'"},
            {tx[S11], ty[S11], 7, -7, "S'"},
            {tx[M1], tz[M1], 5, -17, "m''"},
            {tx[A], OriginY, -5, 3, "A''"},
            {tx[B], OriginY, -6, 3, "B''"},
            {tx[C], OriginY, -12, 3, "C''"},
            {tx[S11], tz[S11], -7, -18, "S''"}});
}

void HorizontalMeetLabels() {
    using namespace TriangleScene;
    Labels(18, Times, Italic, {{tx[PM], ty[PM], -17, 8, "M '"}, {tx[PN], ty[PN], 0, 3, "N '"}});
}
void FrontalMeetLabels() {
    using namespace TriangleScene;
    Labels(18, Times, Italic, {{tx[PM], tz[PM], -30, 0, "M ''"}, {tx[PN], tz[PN], -27, 0, "N ''"}});
}
void TriangleSectionLabels() {
    using namespace TriangleScene;
    Labels(16, Times, Regular,
           {{tx[Section1], ty[Section1], -8, 3, "1'"},
            {tx[Section2], ty[Section2], 7, -6, "2'"},
            {tx[Section3], ty[Section3], 5, 1, "3'"}});
}

// The four marks of M and N, dark blue on white.
void MeetMarks() {
    using namespace TriangleScene;
    Select(SoughtPen);
    Select(ColorBrush(White));
    Dot(tx[PM], tz[PM], 3);
    Dot(tx[PN], tz[PN], 3);
    Dot(tx[PM], ty[PM], 3);
    Dot(tx[PN], ty[PN], 3);
}

void StartTriangularPyramid() {
    using namespace TriangleScene;
    SetCaption("    3.11  Многогранник  и  прямая");
    OriginY = 250 * ScaleY;
    StoreAxisPoint(A, 70, 0, 100);
    StoreAxisPoint(B, 260, 0, 270);
    StoreAxisPoint(C, 360, 0, 50);
    StoreAxisPoint(S11, 210, 210, 150);
    StoreAxisPoint(M1, 80, 180, 240);
    StoreAxisPoint(M2, 360, 30, 110);
    SlopeMPlan = (ty[M1] - ty[M2]) / (tx[M1] - tx[M2]);
    SlopeMFront = (tz[M1] - tz[M2]) / (tx[M1] - tx[M2]);
    for (int i = 0; i < 3; ++i) {
        const double edgeFront = (tz[S11] - OriginY) / (tx[S11] - tx[A + i]);
        const double edgePlan = (ty[S11] - ty[A + i]) / (tx[S11] - tx[A + i]);
        const Pt sectionFront = IntersectLines({tx[S11], tz[S11]}, edgeFront, {tx[M1], tz[M1]}, SlopeMFront);
        tx[Section1 + i] = sectionFront.x;
        tz[Section1 + i] = sectionFront.y;
        ty[Section1 + i] = ty[S11] + (tx[Section1 + i] - tx[S11]) * edgePlan;
    }
    StoreFace(0, S11, A, B, true);
    StoreFace(3, S11, B, C, true);
    StoreFace(6, S11, A, B, false);
    StoreFace(9, S11, B, C, false);
    StoreFace(12, S11, C, A, false);
}

void SectionTriangle() {
    using namespace TriangleScene;
    Select(AuxPen);
    HorizontalSegment(Section1, Section2);
    PathTo({tx[Section3], ty[Section3]});
    PathTo({tx[Section1], ty[Section1]});
}

// The pieces of m outside the pyramid, frontal first when frontalFirst.
void OuterPieces(bool frontalFirst) {
    using namespace TriangleScene;
    Select(ContourPen);
    auto frontal = [] {
        FrontalSegment(M1, PM);
        FrontalSegment(M2, PN);
    };
    auto horizontal = [] {
        HorizontalSegment(M1, PM);
        HorizontalSegment(M2, PN);
    };
    if (frontalFirst) {
        frontal();
        horizontal();
    } else {
        horizontal();
        frontal();
    }
}

}  // namespace

void Text3_11Page1() { PrintPage(Page3_11Page1); }

namespace ill3_11 {
namespace {

void Given() {
    using namespace TriangleScene;
    StartTriangularPyramid();
    FillTriangularFaces();
    ProjectionAxis(450 * ScaleX, AxisPen);
    Select(ContourPen);
    HorizontalSegment(M1, M2);
    FrontalSegment(M1, M2);
    SelectTextColour(BlackText);
    TriangularPyramidLabels();
    Text3_11Page1();
}

void ProjectingPlaneThroughM() {
    using namespace TriangleScene;
    tx[TraceX] = tx[M1] + (OriginY - tz[M1]) / SlopeMFront;
    Path(AuxPen, {{tx[M2], tz[M2]}, {tx[TraceX], OriginY}, {tx[TraceX], 550 * ScaleY}});
}

void SectionPointsInFront() {
    using namespace TriangleScene;
    Select(PointPen);
    Select(ColorBrush(Red));
    for (int k = Section1; k <= Section3; ++k) Dot(tx[k], tz[k], 3);
    Labels(16, Times, Regular,
           {{tx[Section1], tz[Section1], -6, -20, "1''"},
            {tx[Section2], tz[Section2], 5, -16, "2''"},
            {tx[Section3], tz[Section3], -1, -20, "3''"}});
}

void SectionPointsInPlan() {
    using namespace TriangleScene;
    for (int k = Section1; k <= Section3; ++k) {
        Select(LinkPen);
        TwoViewLink(k);
        Select(PointPen);
        TwoViewMarks(k, 3);
    }
    TriangleSectionLabels();
}

void MeetingPointsInPlan() {
    using namespace TriangleScene;
    const double side12Plan = Slope(tx[Section1], ty[Section1], tx[Section2], ty[Section2]);
    const double side23Plan = Slope(tx[Section2], ty[Section2], tx[Section3], ty[Section3]);
    const Pt pmPlan = IntersectLines({tx[M1], ty[M1]}, SlopeMPlan, {tx[Section2], ty[Section2]}, side12Plan);
    tx[PM] = pmPlan.x;
    ty[PM] = pmPlan.y;
    const Pt pnPlan = IntersectLines({tx[M1], ty[M1]}, SlopeMPlan, {tx[Section2], ty[Section2]}, side23Plan);
    tx[PN] = pnPlan.x;
    ty[PN] = pnPlan.y;
    tz[PM] = tz[M1] + (tx[PM] - tx[M1]) * SlopeMFront;
    tz[PN] = tz[M1] + (tx[PN] - tx[M1]) * SlopeMFront;
    Select(SoughtPen);
    Select(ColorBrush(White));
    Dot(tx[PM], ty[PM], 3);
    Dot(tx[PN], ty[PN], 3);
    HorizontalMeetLabels();
}

void MeetingPointsInFront() {
    using namespace TriangleScene;
    Select(LinkPen);
    DrawLine(tx[PM], ty[PM], tx[PM], tz[PM]);
    DrawLine(tx[PN], ty[PN], tx[PN], tz[PN]);
    MeetMarks();
    FrontalMeetLabels();
}

void VisibilityOfM() {
    using namespace TriangleScene;
    FillTriangularFaces();
    OuterPieces(false);
    Select(LinkPen);
    for (int k = Section1; k <= Section3; ++k) TwoViewLink(k);
    DrawLine(tx[PM], ty[PM], tx[PM], tz[PM]);
    DrawLine(tx[PN], ty[PN], tx[PN], tz[PN]);
    Select(HiddenPen);
    FrontalSegment(PM, PN);
    HorizontalSegment(PM, PN);
    SectionTriangle();
    Select(PointPen);
    Select(ColorBrush(Red));
    for (int k = Section1; k <= Section3; ++k) TwoViewMarks(k, 3);
    MeetMarks();
    FrontalMeetLabels();
    HorizontalMeetLabels();
    TriangleSectionLabels();
    Labels(16, Times, Regular, {{tx[Section2], tz[Section2], 5, -16, "2''"}});
    Labels(19, Times, Italic, {{tx[S11], ty[S11], 7, -7, "S'"}});
}

void Answer() {
    using namespace TriangleScene;
    ClearScreen();
    FillTriangularFaces();
    OuterPieces(true);
    MeetMarks();
    ProjectionAxis(450 * ScaleX, AxisPen);
    TriangularPyramidLabels();
    HorizontalMeetLabels();
    FrontalMeetLabels();
    Text3_11Page1();
}

const StepRoutine Steps[] = {Given,           ProjectingPlaneThroughM, SectionPointsInFront, SectionPointsInPlan,
                             SectionTriangle, MeetingPointsInPlan,     MeetingPointsInFront, VisibilityOfM,
                             Answer};

}  // namespace
}  // namespace ill3_11

void Illustration3_11() { RunStep(ill3_11::Steps); }
