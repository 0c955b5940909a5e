#include "chapters/ch16/frame.h"

#include <vector>

// ===================================== shadows of points, figures, 16.1-16.5
void PageSeparator(double x, double y0, double y1, double nudge) {
    SelectSlot(ThinSlot(4));
    DrawLine(Sx(x) + nudge, Sy(y0), Sx(x) + nudge, Sy(y1));
}

bool PrintRunsMoved(const PageDescription& page, double dx, double dy, const ShiftRule& shift) {
    std::vector<PageRun> runs(page.flow.items, page.flow.items + page.flow.count);
    for (PageRun& run : runs) {
        if (run.x > 0) run.x += dx;
        run.y += dy;
    }
    TextFontHeight = static_cast<short>(page.height.Pixels());
    return PrintPageRunsShifted(runs.data(), static_cast<int>(runs.size()), PageBodyFont(page), page.flowFonts,
                                shift.Pixels());
}

void OpenMarks(std::initializer_list<Pt> points, double r) {
    SelectSlot(ThinSlot(4));
    SelectSlot(BrushSlot(14));
    for (const Pt& p : points) Dot(p, r);
}

void RedMarks(std::initializer_list<Pt> points, double r) {
    SelectSlot(ThinSlot(9));
    SelectSlot(BrushSlot(9));
    for (const Pt& p : points) Dot(p, r);
}

void ItalicLabels(double h, std::initializer_list<OffsetLabel> labels) { DrawLabelGroup(h, 0, 3, labels); }
void UprightLabels(double h, std::initializer_list<OffsetLabel> labels) { DrawLabelGroup(h, 0, 0, labels); }
