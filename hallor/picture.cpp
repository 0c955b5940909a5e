// Drawing helpers of the picture places.
#include "hallor/picture.h"
#include "kit/page_pieces.h"

#include <cmath>
#include <vector>

namespace {

// Offers line, arc, curve, label and hatch drawing in design units relative to the corner of one
// picture place. The corner is shared state: DrawPlaceBox or one of the SetPictureOrigin functions
// must set it first, and PX and PY then turn each coordinate into device pixels. Shapes use
// whatever pen and brush are selected. The figure functions can also be called between HatchBegin
// and HatchEnd, where they outline an area to be hatched instead of drawing.
double PlaceOriginX = 0, PlaceOriginY = 0;

void LineToDesign(double x, double y) { LineTo(ScreenDC, Trunc(PX(x)), Trunc(PY(y))); }

}  // namespace

void SetPictureOrigin(double left, double top) {
    PlaceOriginX = left;
    PlaceOriginY = top;
}
void SetPictureOriginToPlace(int place) { SetPictureOrigin(PictureLeft[place], PictureTop[place]); }
double PX(double x) { return PlaceOriginX + x * ScaleX; }
double PY(double y) { return PlaceOriginY + y * ScaleY; }

// Takes x, y pairs and joins them with an open line. Fewer than two points draw nothing, and an
// odd last number is ignored.
void Run(std::initializer_list<double> xy) {
    const double* p = xy.begin();
    std::size_t n = xy.size() / 2;
    if (n < 2) return;
    DrawLine(PX(p[0]), PY(p[1]), PX(p[2]), PY(p[3]));
    for (std::size_t i = 2; i < n; ++i) LineToDesign(p[2 * i], p[2 * i + 1]);
}

// Draws the line back to the first point itself and then closes the figure. CloseFigure works only
// while a path is being recorded, so outside a path it is the drawn line that completes the
// outline.
void Loop(std::initializer_list<double> xy) {
    const double* p = xy.begin();
    std::size_t n = xy.size() / 2;
    if (n < 2) return;
    MoveToEx(ScreenDC, Trunc(PX(p[0])), Trunc(PY(p[1])), nullptr);
    for (std::size_t i = 1; i < n; ++i) LineToDesign(p[2 * i], p[2 * i + 1]);
    LineToDesign(p[0], p[1]);
    CloseFigure(ScreenDC);
}

void Seg(double x1, double y1, double x2, double y2) { DrawLine(PX(x1), PY(y1), PX(x2), PY(y2)); }

void Box(double x1, double y1, double x2, double y2) {
    Rectangle(ScreenDC, Trunc(PX(x1)), Trunc(PY(y1)), Trunc(PX(x2)), Trunc(PY(y2)));
}
// Unlike Box, it leaves the inside unfilled when drawn directly.
void BoxFigure(double x1, double y1, double x2, double y2) { Loop({x1, y1, x2, y1, x2, y2, x1, y2}); }

namespace {
// A whole circle of radius rr about a device point, as an arc whose ends meet.
void RingAtDevice(double x, double y, double rr) {
    // Start and end are the same point at the far right, which Arc takes as a full turn. The
    // inside is not filled, so what lies beneath stays visible.
    int right = Trunc(x + rr);
    Arc(ScreenDC, Trunc(x - rr), Trunc(y - rr), right, Trunc(y + rr), right, Trunc(y), right, Trunc(y));
}
}  // namespace

// The radius uses ScaleY alone, so the ring stays round when the two scales differ.
void Ring(double cx, double cy, double r) { RingAtDevice(PX(cx), PY(cy), r * ScaleY); }

void Disc(double cx, double cy, double r) { DrawCircle(PX(cx), PY(cy), r * ScaleY); }

// Angles are in degrees with 90 pointing up, since the sine is subtracted from y. With the default
// arc direction it runs counter-clockwise from a to b: 0 to 90 is the upper right quarter.
void ArcDeg(double cx, double cy, double r, double a, double b) {
    double x = PX(cx), y = PY(cy), rr = r * ScaleY;
    double ra = a * Pi / 180, rb = b * Pi / 180;
    // The start and end points are placed well outside the circle on their
    // rays, so that rounding never moves them onto the wrong side.
    Arc(ScreenDC, Trunc(x - rr), Trunc(y - rr), Trunc(x + rr), Trunc(y + rr), Trunc(x + 4 * rr * std::cos(ra)),
        Trunc(y - 4 * rr * std::sin(ra)), Trunc(x + 4 * rr * std::cos(rb)), Trunc(y - 4 * rr * std::sin(rb)));
}

// Seven points make two cubic curves that share the fourth point.
void Bezier7(std::initializer_list<double> xy) {
    POINT pts[7];
    const double* p = xy.begin();
    for (int i = 0; i < 7 && 2 * i + 1 < static_cast<int>(xy.size()); ++i)
        pts[i] = {Trunc(PX(p[2 * i])), Trunc(PY(p[2 * i + 1]))};
    PolyBezier(ScreenDC, pts, 7);
}

void Arrow(double x, double y, double k, double length, int side) {
    DrawArrowHead(PX(x), PY(y), k, length * ScaleY, side, 2);
}

void PlaceLabel(double x, double y, const char* text) { TextAt(Trunc(PX(x)), Trunc(PY(y)), text); }

// The font must still be selected when this is called, as the ring's column is measured from the
// number's width in that font.
void DegreeLabel(double x, double y, const char* number, double ringDy) {
    PlaceLabel(x, y, number);
    const double r = 2.5;
    RingAtDevice(DegreeRingCentreColumn(SelectedFont, Trunc(PX(x)), number, number, r, 1), PY(y + ringDy), r * ScaleY);
}

void HatchBegin() { BeginPath(ScreenDC); }

// Turns the figures recorded since HatchBegin into a clip region and rules lines over the whole
// screen, of which only the parts inside remain. The thin pen stays selected afterwards.
void HatchEnd(HatchDirection direction, double step) {
    EndPath(ScreenDC);
    SelectClipPath(ScreenDC, RGN_AND);
    UseThin();
    double w = ScreenWidth, h = ScreenHeight;
    double d = step * ScaleX;
    // A step near 0 would draw an enormous number of lines, and one of 0 would not end the loop.
    if (d > 0.5) {
        // Starts one screen width to the left so that slanting lines also reach the left side.
        for (double x = -w; x < w; x += d) {
            switch (direction) {
            case HatchFalling: DrawLine(x, 0, x + w, h); break;
            case HatchRising: DrawLine(x, h, x + w, 0); break;
            case HatchSteep: DrawLine(x, h, x + w - 450 * ScaleX, 0); break;
            }
        }
    }
    SelectClipRgn(ScreenDC, nullptr);
}

// Also moves the drawing origin to this place, so it goes before the picture's own lines. A
// highlight other than 0 or 1 fills with the brush already selected.
void DrawPlaceBox(short highlight, short place) {
    Select(ThinPen(DarkRed));
    if (highlight == 0) Select(ColorBrush(White));
    else if (highlight == 1) Select(AnswerHighlightBrush);
    SetPictureOriginToPlace(place);
    Rectangle(ScreenDC, Trunc(PictureLeft[place]), Trunc(PictureTop[place]), Trunc(PictureLeft[place] + 320 * ScaleX),
              Trunc(PictureTop[place] + 165 * ScaleY));
    SelectTextColour(BlackText);
}

void UseThick() { Select(ThickPen(Black)); }
void UseThin() { Select(ThinPen(Black)); }
void UseCentre() { Select(CentrePen); }
void UseDashed() { Select(DashPen); }
void UseDotted() { Select(DotPen); }
void UseCutting() { Select(CutPen); }
void UseWide() { Select(WideBlackPen); }
void UseRed() { Select(ThinPen(Red)); }

// Draws two cubic curves as 12 short chords each, the second starting at the fourth point. The
// first point is not drawn to, so the current position must already be there. Fewer than 14
// numbers draw nothing.
void BezierTo(std::initializer_list<double> xy) {
    const double* p = xy.begin();
    if (xy.size() < 14) return;
    for (int s = 0; s < 2; ++s) {
        const double* q = p + 6 * s;
        for (int i = 1; i <= 12; ++i) {
            double t = i / 12.0, u = 1 - t;
            double x = u * u * u * q[0] + 3 * u * u * t * q[2] + 3 * u * t * t * q[4] + t * t * t * q[6];
            double y = u * u * u * q[1] + 3 * u * u * t * q[3] + 3 * u * t * t * q[5] + t * t * t * q[7];
            LineToDesign(x, y);
        }
    }
}

void MoveTo(double x, double y) { MoveToEx(ScreenDC, Trunc(PX(x)), Trunc(PY(y)), nullptr); }
void LineToPt(double x, double y) { LineToDesign(x, y); }
void CloseRegion() { CloseFigure(ScreenDC); }

// The two points only give directions from the centre, so they need not lie on the circle.
void ArcDir(double cx, double cy, double r, double x1, double y1, double x2, double y2) {
    double x = PX(cx), y = PY(cy), rr = r * ScaleY;
    Arc(ScreenDC, Trunc(x - rr), Trunc(y - rr), Trunc(x + rr), Trunc(y + rr), Trunc(PX(x1)), Trunc(PY(y1)),
        Trunc(PX(x2)), Trunc(PY(y2)));
}

void ArcTo(double cx, double cy, double r, double a, double b) {
    int steps = static_cast<int>(std::fabs(b - a) / 6) + 2;
    for (int i = 0; i <= steps; ++i) {
        double t = (a + (b - a) * i / steps) * Pi / 180;
        LineTo(ScreenDC, Trunc(PX(cx) + r * ScaleY * std::cos(t)), Trunc(PY(cy) - r * ScaleY * std::sin(t)));
    }
}

// The half circle bulges in the direction given: 90 runs from 0 to 180 degrees, the upper half. In
// a path, closing the figure adds the diameter.
void HalfDiscFigure(double cx, double cy, double r, double towards) {
    double a = towards - 90, t = a * Pi / 180;
    MoveToEx(ScreenDC, Trunc(PX(cx) + r * ScaleY * std::cos(t)), Trunc(PY(cy) - r * ScaleY * std::sin(t)), nullptr);
    ArcTo(cx, cy, r, a, a + 180);
    CloseFigure(ScreenDC);
}

// Gives the horizontal design length that covers as many pixels as b does vertically. With ScaleX
// 2 and ScaleY 1.5, 10 becomes 7.5, and both are 15 pixels. XY is the reverse.
double YX(double b) { return b * ScaleY / ScaleX; }
double XY(double b) { return b * ScaleX / ScaleY; }
