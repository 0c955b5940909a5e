// Chapter 14, problems 14.18-14.26: every text page keeps its lines left of
// design x 795 at every 4:3 window size, and prints nothing while the text
// is hidden.
#include "chapters/ch14/ch14_18.h"
#include "tests/page_widths.h"

namespace {

// The statements draw their separator to the window's edge.
const pw::Ignored Rules = {{pw::RuleBlue}, true};

const pw::Chapter Pages14_18 = {"14.18",
                                {{"14.18 page 1", Page14_18_1, 795, 0, "14.18"},
                                 {"14.18 page 2", Page14_18_2, 795, 0, "14.18"},
                                 {"14.19 page 1", Page14_19_1, 795, 0, "14.19"},
                                 {"14.19 page 2", Page14_19_2, 795, 0, "14.19"},
                                 {"14.20 page 1", Page14_20_1, 795, 0, "14.20"},
                                 {"14.20 page 2", Page14_20_2, 795, 0, "14.20"},
                                 {"14.20 page 3", Page14_20_3, 795, 0, "14.20"},
                                 {"14.20 page 4", Page14_20_4, 795, 0, "14.20"},
                                 {"14.21 page 1", Page14_21_1, 795, 0, "14.21"},
                                 {"14.21 page 2", Page14_21_2, 795, 0, "14.21"},
                                 {"14.21 page 3", Page14_21_3, 795, 0, "14.21"},
                                 {"14.21 page 4", Page14_21_4, 795, 0, "14.21"},
                                 {"14.21 page 5", Page14_21_5, 795, 0, "14.21"},
                                 {"14.22 page 1", Page14_22_1, 795, 0, "14.22"},
                                 {"14.22 page 2", Page14_22_2, 795, 0, "14.22"},
                                 {"14.22 page 3", Page14_22_3, 795, 0, "14.22"},
                                 {"14.22 page 4", Page14_22_4, 795, 0, "14.22"},
                                 {"14.23 page 1", Page14_23_1, 795, 0, "14.23"},
                                 {"14.23 page 2", Page14_23_2, 795, 0, "14.23"},
                                 {"14.23 page 3", Page14_23_3, 795, 0, "14.23"},
                                 {"14.23 page 4", Page14_23_4, 795, 0, "14.23"},
                                 {"14.23 page 5", Page14_23_5, 795, 0, "14.23"},
                                 {"14.24 page 1", Page14_24_1, 795, 0, "14.24"},
                                 {"14.24 page 2", Page14_24_2, 795, 0, "14.24"},
                                 {"14.24 page 3", Page14_24_3, 795, 0, "14.24"},
                                 {"14.24 page 4", Page14_24_4, 795, 0, "14.24"},
                                 {"14.25 page 1", Page14_25_1, 795, 0, "14.25"},
                                 {"14.25 page 2", Page14_25_2, 795, 0, "14.25"},
                                 {"14.25 page 3", Page14_25_3, 795, 0, "14.25"},
                                 {"14.25 page 4", Page14_25_4, 795, 0, "14.25"},
                                 {"14.25 page 5", Page14_25_5, 795, 0, "14.25"},
                                 {"14.26 page 1", Page14_26_1, 795, 0, "14.26"},
                                 {"14.26 page 2", Page14_26_2, 795, 0, "14.26"},
                                 {"14.26 page 3", Page14_26_3, 795, 0, "14.26"},
                                 {"14.26 page 4", Page14_26_4, 795, 0, "14.26"}},
                                Rules,
                                true};

INSTANTIATE_TEST_SUITE_P(Pages14_18, PageWidths, pw::AtSizes(Pages14_18), pw::ParamName);

}  // namespace
