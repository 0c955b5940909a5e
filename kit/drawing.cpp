#include "kit/drawing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "kit/curves.h"
#include "kit/device.h"
#include "kit/signs.h"
#include "kit/solvers.h"
#include "kit/surface.h"

// ------------------------------------------------------------------- lines
void Line(Pt a, Pt b) { DrawLine(a.x, a.y, b.x, b.y); }

void Line(Pen pen, Pt a, Pt b) {
    Select(pen);
    Line(a, b);
}

void Path(std::initializer_list<Pt> points) {
    if (points.size() < 2) return;
    const Pt* p = points.begin();
    DrawLine(p[0].x, p[0].y, p[1].x, p[1].y);
    for (p += 2; p != points.end(); ++p) LineTo(ScreenDC, Trunc(p->x), Trunc(p->y));
}

void Path(Pen pen, std::initializer_list<Pt> points) {
    Select(pen);
    Path(points);
}

void ClosedPath(Pen pen, std::initializer_list<Pt> points) {
    Path(pen, points);
    if (points.size() > 1) LineTo(ScreenDC, Trunc(points.begin()->x), Trunc(points.begin()->y));
}

void PathFrom(Pt p) { MoveToEx(ScreenDC, Trunc(p.x), Trunc(p.y), nullptr); }
void PathTo(Pt p) { LineTo(ScreenDC, Trunc(p.x), Trunc(p.y)); }

// ------------------------------------------ polygons, polylines, rectangles
void DrawPolygon(const POINT* corners, int n) { Polygon(ScreenDC, corners, n); }

void DrawPolygon(Pen pen, Brush brush, const POINT* corners, int n) {
    Select(pen);
    if (brush != NoBrush) Select(brush);
    DrawPolygon(corners, n);
}

void DrawPolyline(const POINT* corners, int n) { Polyline(ScreenDC, corners, n); }

void DrawRectangle(int left, int top, int right, int bottom) { Rectangle(ScreenDC, left, top, right, bottom); }

void DrawRoundRectangle(int left, int top, int right, int bottom, int w, int h) {
    RoundRect(ScreenDC, left, top, right, bottom, w, h);
}

void DrawPolygonInColour(COLORREF colour, const POINT* corners, int n) {
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HBRUSH brush = CreateSolidBrush(colour);
    HGDIOBJ oldPen = SelectObject(ScreenDC, pen);
    HGDIOBJ oldBrush = SelectObject(ScreenDC, brush);
    DrawPolygon(corners, n);
    SelectObject(ScreenDC, oldPen);
    SelectObject(ScreenDC, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
}

void SelectHollowBrush() { SelectObject(ScreenDC, GetStockObject(NULL_BRUSH)); }

COLORREF PixelColour(int x, int y) { return GetPixel(ScreenDC, x, y); }
void PaintPixel(int x, int y, COLORREF colour) { SetPixel(ScreenDC, x, y, colour); }

void DrawRectangle(Pen pen, Brush brush, int left, int top, int right, int bottom) {
    Select(pen);
    if (brush != NoBrush) Select(brush);
    DrawRectangle(left, top, right, bottom);
}

// -------------------------------------------------------------------- dots
void Dot(Pt p, double r) { Dot(p.x, p.y, r); }

void Dots(std::initializer_list<Pt> points, double r) {
    for (const Pt& p : points) Dot(p.x, p.y, r);
}

void Dots(Pen pen, Brush brush, std::initializer_list<Pt> points, double r) {
    Select(pen);
    if (brush != NoBrush) Select(brush);
    Dots(points, r);
}

void RedDot(Pt p, double r) { Dots(ThinPen(Red), ColorBrush(Red), {{p.x, p.y}}, r); }

// ------------------------------------------------------------------ labels
void Labels(double h, FontStyle style, std::initializer_list<OffsetLabel> labels) { Labels(h, Times, style, labels); }

// ------------------------------------------------------ slopes, crossings
namespace {
// IntersectLines, where an upright line (an infinite slope, as Slope gives
// it) meets a line of finite slope at its own x.
Pt MeetLines(double x1, double y1, double k1, double x2, double y2, double k2) {
    if (std::isinf(k1) && std::isfinite(k2)) return {x1, (x1 - x2) * k2 + y2};
    if (std::isinf(k2) && std::isfinite(k1)) return {x2, (x2 - x1) * k1 + y1};
    return IntersectLines({x1, y1}, k1, {x2, y2}, k2);
}
}  // namespace

Pt Meet(Pt a, double ka, Pt b, double kb) { return MeetLines(a.x, a.y, ka, b.x, b.y, kb); }

Pt PerpendicularFoot(Pt p, Pt through, double k) { return Meet(through, k, p, -1 / k); }

// ------------------------------------------------------- circles, ellipses
Crossings EllipseOutline(Pt centre, double rx, double ry) {
    return DrawEllipseArcBetweenSlopes(centre.x, centre.y, rx, ry, 0, 0, FirstToFirst);
}

Pt EllipseOutline(Pt centre, double r) { return DrawCircleArcBetweenSlopes(centre.x, centre.y, r, 0, 0, FirstToFirst); }

// ------------------------------------------------------------------- ticks
void Tick(Pt p, double dx1, double dy1, double dx2, double dy2) {
    DrawLine(p.x + Sx(dx1), p.y + Sy(dy1), p.x + Sx(dx2), p.y + Sy(dy2));
}

// ------------------------------------------------------- the point table
double Drawing::X(int i) const { return units_ == DesignUnits ? Sx(xs_[i]) : DevX(xs_[i]); }

double Drawing::Y(int i) const { return units_ == DesignUnits ? Sy(ys_[i]) : DevY(ys_[i]); }

Pt Drawing::At(int i) const { return {X(i), Y(i)}; }

Pt Drawing::XOfYOf(int i, int j) const { return {X(i), Y(j)}; }

Pt Drawing::Stored(int i) const { return {xs_[i], ys_[i]}; }

void Drawing::Set(int i, double x, double y) const {
    xs_[i] = x;
    ys_[i] = y;
}

void Drawing::Set(int i, Pt p) const { Set(i, p.x, p.y); }

Pt Drawing::At(Pt p) const {
    return units_ == DesignUnits ? Dev(p) : Pt{static_cast<double>(DevX(p.x)), static_cast<double>(DevY(p.y))};
}

double Drawing::Slope(int i, int j) const { return ::Slope(xs_[i], ys_[i], xs_[j], ys_[j]); }

void Drawing::Line(int i, int j) const { DrawLine(X(i), Y(i), X(j), Y(j)); }

void Drawing::Line(Pen pen, int i, int j) const {
    Select(pen);
    Line(i, j);
}

void Drawing::Path(std::initializer_list<int> points) const {
    if (points.size() < 2) return;
    const int* p = points.begin();
    Line(p[0], p[1]);
    for (p += 2; p != points.end(); ++p) LineTo(ScreenDC, Trunc(X(*p)), Trunc(Y(*p)));
}

void Drawing::Path(Pen pen, std::initializer_list<int> points) const {
    Select(pen);
    Path(points);
}

void Drawing::Dot(int i, double r) const { ::Dot(X(i), Y(i), r); }

void Drawing::Dots(std::initializer_list<int> points, double r) const {
    for (int i : points) Dot(i, r);
}

void Drawing::Dots(Pen pen, Brush brush, std::initializer_list<int> points, double r) const {
    Select(pen);
    if (brush != NoBrush) Select(brush);
    Dots(points, r);
}

void Drawing::Labels(double h, FontFace face, FontStyle style, std::initializer_list<TableLabel> labels) const {
    LabelFont(h, face, style);
    for (const TableLabel& l : labels) ::Label(X(l.point), Y(l.point), l.dx, l.dy, l.text);
    ReleaseFont();
}

void Drawing::Labels(double h, FontFace face, FontStyle style, std::initializer_list<FreeLabel> labels) const {
    LabelFont(h, face, style);
    for (const FreeLabel& l : labels) {
        const Pt p = At(l.at);
        ::Label(p.x, p.y, l.dx, l.dy, l.text);
    }
    ReleaseFont();
}

void Drawing::Label(Pt p, double dx, double dy, const char* text) const {
    const Pt at = At(p);
    ::Label(at.x, at.y, dx, dy, text);
}

Crossings Drawing::EllipseOutline(Pt centre, double rx, double ry) const {
    const double dx = Sx(rx);
    const double dy = Sy(ry);
    return ::EllipseOutline(At(centre), dx, dy);
}

Crossings Drawing::Ellipse(int i, double rx, double ry) const {
    const double dx = Sx(rx);
    const double dy = Sy(ry);
    return ::EllipseOutline(At(i), dx, dy);
}

CurveBox Drawing::BoxAbout(int i, double rx, double ry) const {
    const double dx = Sx(rx);
    const double dy = Sy(ry);
    return CurveBox::AboutDevice(At(i), dx, dy);
}

void Drawing::Polygon(std::initializer_list<int> points) const {
    std::vector<POINT> corners;
    for (int i : points) corners.push_back(::PixelPoint(At(i)));
    DrawPolygon(corners);
}

void Drawing::Polygon(std::initializer_list<Pt> corners) const {
    std::vector<POINT> pixels;
    for (const Pt& p : corners) pixels.push_back(PixelPoint(p));
    DrawPolygon(pixels);
}

POINT Drawing::PixelPoint(Pt p) const { return ::PixelPoint(At(p)); }

void Drawing::RectangleAbout(Pt p, double left, double top, double right, double bottom) const {
    const Pt c = At(p);
    DrawRectangle(Trunc(c.x + left * Sx()), Trunc(c.y + top * Sy()), Trunc(c.x + right * Sx()),
                  Trunc(c.y + bottom * Sy()));
}

void Drawing::Rectangle(Pt a, Pt b) const {
    const POINT from = PixelPoint(a), to = PixelPoint(b);
    DrawRectangle(from.x, from.y, to.x, to.y);
}

void Drawing::RoundRectangle(Pt a, Pt b, double corner) const {
    const POINT from = PixelPoint(a), to = PixelPoint(b);
    const Pt size = Radii(corner, corner);
    DrawRoundRectangle(from.x, from.y, to.x, to.y, Trunc(size.x), Trunc(size.y));
}

void Drawing::Line(Pt a, Pt b) const { ::Line(At(a), At(b)); }

void Drawing::Line(Pen pen, Pt a, Pt b) const {
    Select(pen);
    Line(a, b);
}

void Drawing::ProjectionAxis(double y, double right, Pen pen) const { Line(pen, Pt{0, y}, Pt{right, y}); }

void Drawing::LineAcross(double y) const { ::LineAcross(At(Pt{0, y}).y); }

void Drawing::LineAcross(Pen pen, double y) const { ::LineAcross(pen, At(Pt{0, y}).y); }

void Drawing::Path(std::initializer_list<Pt> points) const {
    if (points.size() < 2) return;
    const Pt* p = points.begin();
    Line(p[0], p[1]);
    for (p += 2; p != points.end(); ++p) PathTo(At(*p));
}

void Drawing::Path(Pen pen, std::initializer_list<Pt> points) const {
    Select(pen);
    Path(points);
}

void Drawing::Dots(std::initializer_list<Pt> points, double r) const {
    for (const Pt& p : points) ::Dot(At(p), r);
}

void Drawing::Dots(Pen pen, Brush brush, std::initializer_list<Pt> points, double r) const {
    Select(pen);
    if (brush != NoBrush) Select(brush);
    Dots(points, r);
}

Pt Drawing::EllipseOutline(Pt centre, double r) const { return ::EllipseOutline(At(centre), Length(r)); }

void Drawing::ArrowHead(Pt tip, double k, double length, int side, int form) const {
    const Pt t = At(tip);
    DrawArrowHead(t.x, t.y, k, Length(length), side, form);
}

Pt Drawing::CircleArc(Pt centre, double r, double k1, double k2, int which) const {
    const Pt c = At(centre);
    return DrawCircleArcBetweenSlopes(c.x, c.y, Length(r), k1, k2, which);
}

Crossings Drawing::EllipseArc(Pt centre, double rx, double ry, double k1, double k2, int which) const {
    const Pt c = At(centre);
    return DrawEllipseArcBetweenSlopes(c.x, c.y, Length(rx), Length(ry), k1, k2, which);
}

void Drawing::Arc(Pt centre, double rx, double ry, Pt from, Pt to) const {
    DrawArc(CurveBox::AboutDevice(At(centre), Length(rx), Length(ry)), At(from), At(to));
}

Pt Drawing::CircleArcFromTo(Pt centre, double r, Pt from, Pt to) const {
    const Pt c = At(centre), p = At(from), q = At(to);
    return ::CircleArcFromTo(c.x, c.y, Length(r), p.x, p.y, q.x, q.y);
}

void Drawing::Chord(Pt centre, double rx, double ry, Pt from, Pt to) const {
    DrawChord(CurveBox::AboutDevice(At(centre), Length(rx), Length(ry)), At(from), At(to));
}

void Drawing::Pie(Pt centre, double rx, double ry, Pt from, Pt to) const {
    DrawPie(CurveBox::AboutDevice(At(centre), Length(rx), Length(ry)), At(from), At(to));
}

void Drawing::FilledEllipse(Pt centre, double rx, double ry) const {
    const Pt radii = Radii(rx, ry);
    DrawEllipse(CurveBox::AboutDevice(At(centre), radii.x, radii.y));
}

void Drawing::Meet(int into, int i, double ki, int j, double kj) const {
    const Pt p = MeetLines(xs_[i], ys_[i], ki, xs_[j], ys_[j], kj);
    Set(into, p.x, p.y);
}

// ----------------------------------------------------------------- caption
void SetCaption(const char* caption) { SetWindowTextA((HWND)(HANDLE)MainWindow, caption); }

// ------------------------------------------------------------------- steps
namespace {
bool StepHeld = false;   // set by HoldStep during the step RunStep runs
int RunStepDepth = 0;    // how many RunStep calls are running a step
bool StepGoing = false;  // set by GoToStep during the step RunStep runs
int StepGoal = 0;        // the step GoToStep named
// The table of the step RunStep runs and that step's entry in it (none
// outside RunStep), for the steps named by routine.
const StepRoutine* RunningSteps = nullptr;
int RunningCount = 0;
int RunningEntry = 0;
}  // namespace

void HoldStep() { StepHeld = true; }

void GoToStep(int step) {
    if (RunStepDepth > 0) {
        StepGoing = true;
        StepGoal = step;
    } else {
        StepIndex = static_cast<short>(step);
    }
}

void GoToStep(StepRoutine step) {
    if (!RunningSteps) return;
    int goal = RunningCount;
    for (int i = std::min(RunningEntry, RunningCount - 1); i >= 0; --i)
        if (RunningSteps[i] == step) {
            goal = i;
            break;
        }
    if (goal == RunningCount)
        for (int i = RunningEntry + 1; i < RunningCount; ++i)
            if (RunningSteps[i] == step) {
                goal = i;
                break;
            }
    GoToStep(goal);
}

int StepRepeat() {
    if (!RunningSteps) return 0;
    int repeats = 0;
    for (int i = 0; i < RunningEntry; ++i)
        if (RunningSteps[i] == RunningSteps[RunningEntry]) ++repeats;
    return repeats;
}

bool StepReached(StepRoutine step) {
    if (!RunningSteps) return false;
    for (int i = 0; i <= RunningEntry; ++i)
        if (RunningSteps[i] == step) return true;
    return false;
}

void AdvanceStep() { ++StepIndex; }

void RunStep(const StepRoutine* steps, int count) {
    if (StepIndex == count) return;
    const bool outerHeld = StepHeld;
    const bool outerGoing = StepGoing;
    const int outerGoal = StepGoal;
    const StepRoutine* const outerSteps = RunningSteps;
    const int outerCount = RunningCount, outerEntry = RunningEntry;
    StepHeld = false;
    StepGoing = false;
    ++RunStepDepth;
    if (StepIndex >= 0 && StepIndex < count && steps[StepIndex]) {
        RunningSteps = steps;
        RunningCount = count;
        RunningEntry = StepIndex;
        steps[StepIndex]();
    }
    RunningSteps = outerSteps;
    RunningCount = outerCount;
    RunningEntry = outerEntry;
    --RunStepDepth;
    if (StepGoing) StepIndex = static_cast<short>(StepGoal);
    else if (!StepHeld) ++StepIndex;
    StepHeld = outerHeld;
    StepGoing = outerGoing;
    StepGoal = outerGoal;
}

// ------------------------------------------------ labels in a text colour
void LabelsIn(COLORREF colour, double h, FontFace face, FontStyle style, std::initializer_list<OffsetLabel> labels) {
    SelectTextColour(colour);
    ::Labels(h, face, style, labels);
}

// ------------------------------------------------------- bars over labels
void LabelBar(Pt p, double dx1, double dx2, double dy) {
    Line(ThinPen(Black), p.x + Sx(dx1), p.y + Sy(dy), p.x + Sx(dx2), p.y + Sy(dy));
}

// ------------------------------------------------ blends of table entries
void Lerp(const Drawing& view, int into, int p, int q, double t) {
    const Pt a = view.Stored(p), b = view.Stored(q);
    view.Set(into, a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
}

void SetMidpoint(const Drawing& view, int into, int p, int q) {
    view.Set(into, Midpoint(view.Stored(p), view.Stored(q)));
}

void SetAxisPoint(const Drawing& plan, const Drawing& front, double axisY, int k, double x, double above,
                  double below) {
    front.Set(k, x, axisY - above);
    plan.Set(k, x, axisY + below);
}

void FillFacesTemp(COLORREF colour, std::initializer_list<ViewFace> faces) {
    GdiSlots[10] = CreateSolidBrush(colour);
    Select(TemporaryBrush);
    for (const ViewFace& face : faces) face.view.Polygon(face.corners);
    Select(ColorBrush(White));
    DeleteSlot(TemporaryBrush);
}

void TwoViewLink(const Drawing& from, const Drawing& to, int i) { ::Line(from.At(i), to.At(i)); }

void TwoViewLink(Pen pen, const Drawing& from, const Drawing& to, int i) { ::Line(pen, from.At(i), to.At(i)); }

void MongeLink(const Drawing& plan, const Drawing& front, int i, double x3) {
    const Pt p = plan.Stored(i), f = front.Stored(i);
    ::Path({plan.At(i), plan.At(Pt{x3, p.y}), front.At(Pt{x3, f.y}), front.At(i)});
}

void DrawTracePieces(const Drawing& view, int i, const TracePieces& name, double textH, double signH, double subH) {
    const Pt at = view.At(i);
    DrawTracePieces(at.x, at.y, name, textH, signH, subH);
}

void DrawTracePieces(const Drawing& view, Pt at, const TracePieces& name, double textH, double signH, double subH) {
    const Pt device = view.At(at);
    DrawTracePieces(device.x, device.y, name, textH, signH, subH);
}

// ---------------------------------- points along a slope, lengths in a view
void PointAlong(const Drawing& view, int into, int from, double k, double r, bool largerX) {
    const Pt q = PointAlong(view.Stored(from), k, r, largerX);
    view.Set(into, q.x, q.y);
}

double Distance(const Drawing& view, int i, int j) {
    const Pt a = view.Stored(i), b = view.Stored(j);
    return std::hypot(b.x - a.x, b.y - a.y);
}

// ------------------------------------------ painting a line over, its end kept
void LineSparingEnd(Pt a, Pt b) {
    const int x = Trunc(b.x), y = Trunc(b.y);
    const COLORREF kept = GetPixel(ScreenDC, x, y);
    Line(a, b);
    SetPixel(ScreenDC, x, y, kept);
}

// ------------------------------------ device points moved and combined
Pt ShiftedBy(Pt p, double dx, double dy) {
    return {static_cast<double>(Trunc(p.x + Sx(dx))), static_cast<double>(Trunc(p.y + Sy(dy)))};
}

void WhiteRectPx(Pen edge, Pt a, Pt b) {
    Select(edge);
    Select(ColorBrush(White));
    Rectangle(ScreenDC, Trunc(a.x), Trunc(a.y), Trunc(b.x), Trunc(b.y));
}

void ClipToPolygon(std::initializer_list<Pt> corners) {
    if (corners.size() < 2) return;
    BeginPath(ScreenDC);
    const Pt* p = corners.begin();
    DrawLine(p[0].x, p[0].y, p[1].x, p[1].y);
    for (p += 2; p != corners.end(); ++p) LineTo(ScreenDC, Trunc(p->x), Trunc(p->y));
    LineTo(ScreenDC, Trunc(corners.begin()->x), Trunc(corners.begin()->y));
    EndPath(ScreenDC);
    SelectClipPath(ScreenDC, RGN_AND);
}

void ClipBesidePage(double pageLeft, double pageBottom) {
    const double left = Sx(pageLeft), bottom = Sy(pageBottom), right = ScreenWidth, foot = ScreenHeight;
    ClipToPolygon({{0, 0}, {left, 0}, {left, bottom}, {right, bottom}, {right, foot}, {0, foot}});
}

void RemoveClip() { SelectClipRgn(ScreenDC, nullptr); }

void BeginClipPath() { BeginPath(ScreenDC); }

void CloseClipFigure() { CloseFigure(ScreenDC); }

void ClipToPath() {
    EndPath(ScreenDC);
    SelectClipPath(ScreenDC, RGN_AND);
}

// ------------------------------------------------------ measuring text
SIZE TextExtent(const char* text) { return TextExtent(text, static_cast<int>(std::strlen(text))); }

SIZE TextExtent(const char* text, int length) {
    // A length that ends inside a UTF-8 letter takes in its continuation
    // bytes, so that no letter is measured in part.
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) ++length;
    SIZE size{};
    GetTextExtentPoint32A(ScreenDC, text, length, &size);
    return size;
}

// ------------------------------------------------------ turned labels
void TurnedLabel(double h, FontFace face, FontStyle style, int escapement, Pt p, double dx, double dy,
                 const char* text) {
    SelectFont(escapement, Trunc(h * Sy()), face, style);
    TextAt(Trunc(p.x + Sx(dx)), Trunc(p.y + Sy(dy)), text);
    ReleaseFont();
}

// ------------------------------------------------------ names of shadows
void ShadowNames(double nameH, double indexH, std::initializer_list<ShadowName> names) {
    LabelFont(nameH, Times, Italic);
    for (const ShadowName& n : names) Label(n.p.x, n.p.y, n.dx, n.dy, n.name);
    ReleaseFont();
    LabelFont(indexH, Times, Regular);
    for (const ShadowName& n : names)
        if (n.index && *n.index) Label(n.p.x, n.p.y, n.ix, n.iy, n.index);
    ReleaseFont();
}

// ------------------------------------------ polygons through device points
void PolygonOf(std::initializer_list<Pt> corners) {
    POINT pts[32];
    int n = 0;
    for (const Pt& p : corners) {
        if (n == 32) break;
        pts[n++] = {Trunc(p.x), Trunc(p.y)};
    }
    Polygon(ScreenDC, pts, n);
}

void PolygonOf(Pen pen, Brush brush, std::initializer_list<Pt> corners) {
    Select(pen);
    if (brush != NoBrush) Select(brush);
    PolygonOf(corners);
}

// ---------------------------------------------- a point of a line at an x
void PointAtX(const Drawing& view, int into, int through, double k, double x) {
    const Pt p = view.Stored(through);
    view.Set(into, x, p.y + k * (x - p.x));
}

void MeetInBothViews(const Drawing& crossIn, const Drawing& other, int into, LineThrough first, LineThrough second,
                     LineThrough onLine) {
    const Pt a = crossIn.Stored(first.point), b = crossIn.Stored(second.point);
    crossIn.Set(into, IntersectLines(a, first.slope, b, second.slope));
    PointAtX(other, into, onLine.point, onLine.slope, other.Stored(into).x);
}

// ------------------------------------------- arcs, chords, pies, ellipses
CurveBox CurveBox::AboutDevice(Pt centre, double rx, double ry) {
    return {Trunc(centre.x - rx), Trunc(centre.y - ry), Trunc(centre.x + rx), Trunc(centre.y + ry)};
}

CurveBox CurveBox::AboutDesign(Pt centre, double rx, double ry) {
    return {DevX(centre.x - rx), DevY(centre.y - ry), DevX(centre.x + rx), DevY(centre.y + ry)};
}

void DrawArc(const CurveBox& b, Pt from, Pt to) {
    Arc(ScreenDC, b.left, b.top, b.right, b.bottom, Trunc(from.x), Trunc(from.y), Trunc(to.x), Trunc(to.y));
}

void DrawChord(const CurveBox& b, Pt from, Pt to) {
    Chord(ScreenDC, b.left, b.top, b.right, b.bottom, Trunc(from.x), Trunc(from.y), Trunc(to.x), Trunc(to.y));
}

void DrawPie(const CurveBox& b, Pt from, Pt to) {
    Pie(ScreenDC, b.left, b.top, b.right, b.bottom, Trunc(from.x), Trunc(from.y), Trunc(to.x), Trunc(to.y));
}

void DrawEllipse(const CurveBox& b) { Ellipse(ScreenDC, b.left, b.top, b.right, b.bottom); }

// ---- Bezier curves through stored corners
void DrawBezier(const POINT* corners, int n) { PolyBezier(ScreenDC, corners, n); }

// ---- lines to the window's edges
void LineAcross(double y) { Line({0, y}, {static_cast<double>(ScreenWidth), y}); }
void LineAcross(Pen pen, double y) { Line(pen, {0, y}, {static_cast<double>(ScreenWidth), y}); }
void LineToRightEdge(Pt from) { Line(from, {static_cast<double>(ScreenWidth), from.y}); }
void LineToRightEdge(Pen pen, Pt from) { Line(pen, from, {static_cast<double>(ScreenWidth), from.y}); }
void LineDown(double x) { Line({x, 0}, {x, static_cast<double>(ScreenHeight)}); }

// ---- right-angle signs
void RightAngleSign(const RightAngleCorners& sign, double dotR, Pen pen, Brush brush) {
    Select(pen);
    Path({sign.from, sign.corner, sign.to});
    if (dotR <= 0) return;
    Select(brush);
    DrawCircle(sign.dot.x, sign.dot.y, dotR);
}

RightAngleCorners CornersOnAxes(Pt foot, int sx, int sy, double size, double dotDx, double dotDy) {
    const double cx = foot.x + sx * size * Sx();
    const double cy = foot.y + sy * size * Sy();
    return {{cx, foot.y}, {cx, cy}, {foot.x, cy}, {foot.x + dotDx * Sx(), foot.y + dotDy * Sy()}};
}

RightAngleCorners CornersOfVectors(Pt v, Pt u, Pt w, double dotDx, double dotDy) {
    return {{v.x + u.x, v.y + u.y},
            {v.x + u.x + w.x, v.y + u.y + w.y},
            {v.x + w.x, v.y + w.y},
            {v.x + 0.5 * (u.x + w.x) + dotDx * Sx(), v.y + 0.5 * (u.y + w.y) + dotDy * Sy()}};
}

RightAngleCorners CornersAlongSlopes(Pt v, double kn, double kw, int su, int sw, double side, double lift, double dotDx,
                                     double dotDy) {
    const Pt alongN = SlopeVector(kn, side);
    const Pt u = Dev(alongN.x, alongN.y);
    const Pt alongW = SlopeVector(kw, side);
    const Pt w = Dev(alongW.x, alongW.y);
    const Pt p1 = {v.x + su * u.x, v.y + su * u.y};
    const Pt p3 = {v.x + sw * w.x, v.y + sw * w.y};
    return {p1,
            {p1.x + sw * w.x, p1.y + sw * w.y - lift * Sy()},
            p3,
            {0.5 * (p1.x + p3.x) + dotDx * Sx(), 0.5 * (p1.y + p3.y) + dotDy * Sy()}};
}

RightAngleCorners CornersOfSlopeVectors(Pt v, SideOnSlope uSide, SideOnSlope wSide, double side, double dotDx,
                                        double dotDy) {
    const Pt u = uSide.sense * SlopeVector(uSide.slope, Sy(side));
    const Pt w = wSide.sense * SlopeVector(wSide.slope, Sy(side));
    return CornersOfVectors(v, u, w, dotDx, dotDy);
}
