// Pages beside a drawing: the shift across that the views following a page
// take, and the rules and bars a drawing sets by a page's lines, which
// follow the page by its shift.  A shift is taken to whole device pixels
// here, once, as the page's own lines take it.
#pragma once

#include <cstddef>
#include <string_view>

#include "kit/drawing.h"

struct Banded;
struct PageDescription;
struct TextLine;

// The views that follow the text pages (View::ShiftedWithTextPages,
// kit/space.h) stand `shift` to the right (TextShiftX), the banded shift in
// whole device pixels, truncated, until it is set again (Banded() puts
// them back).  A page itself stands by its own shift
// (PageDescription::shift) and never reads this one.
void ShiftTextPagesAcross(const Banded& shift);

// The rule under a page shifted by shiftY design units, at the page's
// design y as its lines take it (the y and the shift each in whole device
// pixels), from design x to the window's right edge, in pen.
void RuleUnderShiftedPage(Pen pen, double x, double y, double shiftY);

// Where a rule beside a shifted page stands across: at the page's place
// for design x as its lines take it (scaled, plus the page's shift), or
// where a line of the page written at that place starts, as the page
// writes its lines.
enum class RuleFrom { PagePlace, WrittenLine };
// The vertical rule beside a page whose lines are shifted across by the
// page's shift: at design x `x` taken as `from` says, then moved across by
// `offset` (its band's value), from the window's top down to design y
// `bottom`, in pen: a divider that follows the page's lines by their shift.
void RuleBesideShiftedPage(Pen pen, const PageDescription& page, double x, RuleFrom from, const Banded& offset,
                           double bottom);

// A bar in ThinPen(Black) along the top of the first occurrence of `letters`
// in a page's line (which holds them), written in Times of height fontH
// design units: from the line's x as the page writes it (PageTextX) and its
// top, each truncated to its whole device pixel, across the extent of the
// letters before and of those barred: a name of a formula the page sets,
// barred by what it reads.
void BarOverPageLetters(const PageDescription& page, const TextLine& line, double fontH, std::string_view letters);
