#include "chapters/ch01/frame.h"

#include "chapters/ch01/ch01.h"

#include "kit/drawing.h"
#include "kit/kit.h"

void SetSketchOrigin() {
    SketchOriginX = 310 * Sx();
    SketchOriginY = 100 * Sy();
    tx[SketchO] = SketchOriginX;
    ty[SketchO] = SketchOriginY;
    tx[SketchX] = tx[SketchO] + -80 * Sx();
    ty[SketchX] = ty[SketchO] + 0 * Sy();
}

void PicturePlaneLetter() {
    SelectTextColour(BlackText);
    SelectFont(0, DevY(32), Times, Regular);
    TextAt(DevX(555), DevY(430), "П");
    ReleaseFont();
}

void DrawingAxes() {
    Select(ThinPen(Black));
    DrawLine(OriginX - 170 * Sx(), OriginY, OriginX + 180 * Sx(), OriginY);
    DrawLine(OriginX, OriginY - 180 * Sy(), OriginX, OriginY + 180 * Sy());
}

void DrawingAxisNames(bool all) {
    LabelFont(18, Times, Regular);
    Label(OriginX, OriginY, -165, -20, "X");
    if (all) {
        Label(OriginX, OriginY, 7, -180, "Z");
        Label(OriginX, OriginY, 170, -20, "Y");
        Label(OriginX, OriginY, 7, 175, "Y");
    }
    ReleaseFont();
}

void OffsetEntry(int i, int from, double dx, double dy) {
    tx[i] = tx[from] + dx * Sx();
    ty[i] = ty[from] + dy * Sy();
}

void LabelAtEntry(int e, double dx, double dy, const char* text) { Label(tx[e], ty[e], dx, dy, text); }

void WeightedEntry(int to, int a, double wa, int b, double wb) {
    tx[to] = wa * tx[a] + wb * tx[b];
    ty[to] = wa * ty[a] + wb * ty[b];
    tz[to] = wa * tz[a] + wb * tz[b];
}
