/*
 * Small drawing helpers shared by illustrations: most work through the caller's view, either
 * writing entries of its point table or drawing about an origin passed in.
 */
#include "chapters/ch01/frame.h"

#include "chapters/ch01/ch01.h"

#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/kit.h"

void PicturePlaneLetter() {
    SelectTextColour(BlackText);
    // At its design place from the client's top-left corner.
    const View client(DesignUnits);
    client.Labels(32, Times, Regular, {FreeLabel{{0, 0}, 555, 430, "П"}});
}

void SetSketchOrigin(const View& sketch) {
    const Pt origin{310, 100};
    sketch.Set(SketchO, origin);
    sketch.Set(SketchX, origin - Pt{80, 0});
}

void DrawingAxes(const View& view, Pt origin) {
    Select(ThinPen(Black));
    view.Line(origin - Pt{170, 0}, origin + Pt{180, 0});
    view.Line(origin - Pt{0, 180}, origin + Pt{0, 180});
}

void DrawingAxisNames(const View& view, Pt origin, bool all) {
    LabelFont(18, Times, Regular);
    view.Label(origin, -165, -20, "X");
    // Without `all` only X is named; the font is released on both paths.
    if (all) {
        view.Label(origin, 7, -180, "Z");
        view.Label(origin, 170, -20, "Y");
        view.Label(origin, 7, 175, "Y");
    }
    ReleaseFont();
}

// Works from the value stored now, so `from` must be set first, and moving it later does not move
// entry i.
void OffsetEntry(const View& view, int i, int from, double dx, double dy) {
    view.Set(i, view.Stored(from) + Pt{dx, dy});
}

void LabelAtEntry(const View& view, int e, double dx, double dy, const char* text) {
    view.Label(view.Stored(e), dx, dy, text);
}
