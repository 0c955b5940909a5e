// Chapter 14, problems 14.59 to 14.78: every text page keeps its lines, and
// the names set into them by measure, left of design x 795 at every 4:3
// window size, and prints nothing while the text is hidden.
#include "chapters/ch14/ch14_59.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages14_59To14_78 = {
    "14.59",
    {
        {"14.59 page 1", Text14_59_1},
        {"14.59 page 2", Text14_59_2},
        {"14.59 page 3", Text14_59_3},
        {"14.60 page 1", Text14_60_1, 795, 0, "14.60"},
        {"14.60 page 2", Text14_60_2, 795, 0, "14.60"},
        {"14.60 page 3", Text14_60_3, 795, 0, "14.60"},
        {"14.61 page 1", Text14_61_1, 795, 0, "14.61"},
        {"14.61 page 2", Text14_61_2, 795, 0, "14.61"},
        {"14.62 page 1", Text14_62_1, 795, 0, "14.62"},
        {"14.62 page 2", Text14_62_2, 795, 0, "14.62"},
        {"14.62 page 3", Text14_62_3, 795, 0, "14.62"},
        {"14.63 page 1", Text14_63_1, 795, 0, "14.63"},
        {"14.63 page 2", Text14_63_2, 795, 0, "14.63"},
        {"14.64 page 1", Text14_64_1, 795, 0, "14.64"},
        {"14.64 page 2", Text14_64_2, 795, 0, "14.64"},
        {"14.64 page 3", Text14_64_3, 795, 0, "14.64"},
        {"14.65 page 1", [] { Text14_65_1(0); }, 795, 0, "14.65"},
        {"14.65 page 1 lowered", [] { Text14_65_1(1); }, 795, 0, "14.65"},
        {"14.65 page 2", Text14_65_2, 795, 0, "14.65"},
        {"14.65 page 3", Text14_65_3, 795, 0, "14.65"},
        {"14.66 page 1", Text14_66_1, 795, 0, "14.66"},
        {"14.66 page 2", Text14_66_2, 795, 0, "14.66"},
        {"14.67 page 1", Text14_67_1, 795, 0, "14.67"},
        {"14.67 page 2", Text14_67_2, 795, 0, "14.67"},
        {"14.68 page 1", Text14_68_1, 795, 0, "14.68"},
        {"14.68 page 2", Text14_68_2, 795, 0, "14.68"},
        {"14.69 page 1", Text14_69_1, 795, 0, "14.69"},
        {"14.69 page 2", Text14_69_2, 795, 0, "14.69"},
        {"14.70 page 1", Text14_70_1, 795, 0, "14.70"},
        {"14.70 page 2", Text14_70_2, 795, 0, "14.70"},
        {"14.71 page 1", Text14_71_1, 795, 0, "14.71"},
        {"14.71 page 2", Text14_71_2, 795, 0, "14.71"},
        {"14.71 page 3", Text14_71_3, 795, 0, "14.71"},
        {"14.72 page 1", Text14_72_1, 795, 0, "14.72"},
        {"14.72 page 2", Text14_72_2, 795, 0, "14.72"},
        {"14.73 page 1", Text14_73_1, 795, 0, "14.73"},
        {"14.73 page 2", Text14_73_2, 795, 0, "14.73"},
        {"14.74 page 1", Text14_74_1, 795, 0, "14.74"},
        {"14.74 page 2", Text14_74_2, 795, 0, "14.74"},
        {"14.75 page 1", Text14_75_1, 795, 0, "14.75"},
        {"14.75 page 2", Text14_75_2, 795, 0, "14.75"},
        {"14.76 page 1", Text14_76_1, 795, 0, "14.76"},
        {"14.76 page 2", Text14_76_2, 795, 0, "14.76"},
    },
    {{pw::RuleBlue}, true},
    true,
};
INSTANTIATE_TEST_SUITE_P(Pages14_59To14_78, PageWidths, pw::AtSizes(Pages14_59To14_78), pw::ParamName);

}  // namespace
