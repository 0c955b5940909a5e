// Figures shared by problems 14.38-14.58 (figures_38.h).
#include "chapters/ch14/figures_38.h"

#include "kit/kit.h"

void ArcBox(Pt c, double r, Pt from, Pt to) {
    DrawEllipseArc(Sx(c.x), Sy(c.y), Sx(r), Sy(r), Sx(from.x), Sy(from.y), Sx(to.x), Sy(to.y));
}
