#include "chapters/ch14/frame.h"

#include <cmath>
#include <cstring>

void SetCh14TextHeight() { TextFontHeight = static_cast<short>(Ch14Body.Pixels()); }

void DegreeSign(double x, double y, double r, int pen) {
    SelectSlot(pen);
    SelectSlot(85);
    DrawCircle(Sx(x), Sy(y), Sy(r));
}

void ModelPoint(int i, double x, double y, double z) {
    tx[i] = OriginX + Slope25 * x;
    ty[i] = OriginY + Slope25 * y;
    tz[i] = OriginY - Slope25 * z;
}

Pt AlongLine(Pt c, double k, double r, Root root) {
    if (!std::isfinite(k) || std::fabs(k) > 1e12) return {c.x, root == Root::First ? c.y - r : c.y + r};
    IntersectLineCircle(c.x, c.y, r, c.x, c.y, k);
    return root == Root::First ? IsectA() : IsectB();
}

void RightAngleSign(Pt v, double k1, double k2, double side, Root r1, Root r2, Root r3) {
    const double s = Sy(side);
    const Pt p1 = AlongLine(v, k1, s, r1);
    const Pt p2 = AlongLine(v, k2, s, r2);
    const Pt p3 = AlongLine(p1, k2, s, r3);
    SelectSlot(181);
    DrawLine(p1.x, p1.y, p3.x, p3.y);
    LineTo(ScreenDC, Trunc(p2.x), Trunc(p2.y));
    SelectSlot(71);
    Dot((p3.x + v.x) / 2, (p3.y + v.y) / 2, 2);
}

// ------------------------------------------ 14.38-14.58: pages as runs
namespace {

PageFont RunFontOf(RunFont font) {
    switch (font) {
    case RunFont::Italic: return {TextFontHeight, 0, 3};
    case RunFont::Symbol:
    case RunFont::SymbolOn: return {ScaledFontHeight(22), 1, 0};
    case RunFont::Index: return {ScaledFontHeight(14), 0, 0};
    case RunFont::Index15: return {ScaledFontHeight(15), 0, 0};
    case RunFont::Number18: return {ScaledFontHeight(18), 0, 0};
    default: return {TextFontHeight, 0, 0};
    }
}

double RunDesignDy(RunFont font) {
    switch (font) {
    case RunFont::Symbol: return -2;
    case RunFont::Index:
    case RunFont::Index15: return 10;
    case RunFont::Number18: return 2;
    default: return 0;
    }
}

bool RunEndsWithBlank(const char* s) { return s && *s && s[std::strlen(s) - 1] == ' '; }

}  // namespace

bool PrintRuns(const PageRun* runs, int count) {
    if (TextHidden == 1) return false;
    TextFontHeight = static_cast<short>(Ch14Body.Pixels());
    const PageFont body = {TextFontHeight, 0, 0};
    InkSpan before = {0, 0}, earlier = {0, 0};
    const char* beforeText = nullptr;
    for (int i = 0; i < count; ++i) {
        const PageRun& r = runs[i];
        if (r.font == RunFont::Rule) {
            SelectSlot(185);
            DrawLine(Sx(r.x), Sy(r.y), ScreenWidth, Sy(r.y));
            continue;
        }
        if (r.font == RunFont::Bar || r.font == RunFont::Bar2) {
            SelectSlot(181);
            DrawLine(r.font == RunFont::Bar2 ? earlier.left : before.left, Sy(r.y), before.right, Sy(r.y));
            continue;
        }
        if (r.font == RunFont::Degree) {
            SelectSlot(r.colour == RunBlue ? 185 : 181);
            SelectSlot(85);
            const double radius = 3 * Sy();
            const double cx = before.right + Sx(1) + radius;
            DrawCircle(cx, Sy(r.y + 4), radius);
            before = {cx - radius, cx + radius};
            beforeText = "";
            continue;
        }
        const PageFont font = RunFontOf(r.font);
        const double y = Sy(r.y + RunDesignDy(r.font));
        SetTextColor(ScreenDC, r.colour);
        double x;
        if (r.x > 0) {
            x = PageX(r.x, r.x);
            PrintPiece(font, x, y, r.text);
        } else if (r.text[0] == ' ' || RunEndsWithBlank(beforeText)) {
            // Two blanks, as between the words of the running text.
            x = PieceWithinBlanks(before.right, body, font, r.text, before.right + 4 * font.height, y);
        } else {
            const double lead = TextInk(font, 0, r.text).left;
            x = before.right + Sx(1) - lead;
            PrintPiece(font, x, y, r.text);
        }
        earlier = before;
        before = TextInk(font, x, r.text);
        beforeText = r.text;
    }
    SetTextColor(ScreenDC, 0);
    return true;
}

// ---------------------------------- 14.38-14.58: the point table, arcs
void LerpEntry(const Drawing& d, int into, int a, int b, double t) {
    const Pt pa = d.Stored(a), pb = d.Stored(b);
    d.Set(into, pa.x + t * (pb.x - pa.x), pa.y + t * (pb.y - pa.y));
}

void LerpPoint(int into, int a, int b, double t) {
    for (auto* v : {&tx, &ty, &tz}) (*v)[into] = (*v)[a] + t * ((*v)[b] - (*v)[a]);
}

void AlongEntry(const Drawing& d, int into, int c, double r, double k, Root root) {
    d.Set(into, AlongLine(d.Stored(c), k, r, root));
}

double EntryDistance(const Drawing& d, int a, int b) {
    const Pt pa = d.Stored(a), pb = d.Stored(b);
    return std::hypot(pa.x - pb.x, pa.y - pb.y);
}

void ArcBox(Pt c, double r, Pt from, Pt to) {
    DrawEllipseArc(Sx(c.x), Sy(c.y), Sx(r), Sy(r), Sx(from.x), Sy(from.y), Sx(to.x), Sy(to.y));
}
