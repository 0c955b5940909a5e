// The points the problems of chapter 14 from 14.59 on keep, each in a table
// of its own, looked up by the problem's item ("14.59").
#pragma once

#include <map>
#include <string>

#include "chapters/ch14/ch14_59.h"
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/ch14_97.h"

// Maps a problem's item, such as "14.59", to the function that hands out that problem's points,
// and calls it. The functions of the other problems stay uncalled, because the table holds their
// addresses and not their results. The function runs again on each call, so nothing it returned
// earlier is kept here.
inline ProblemPoints PointsOf(const std::string& item) {
    // Built on the first call and kept for the rest of the program. Each entry must be a function
    // without parameters that returns ProblemPoints, or the initializer does not compile. A key
    // given twice would compile, but std::map keeps one entry per key, so the second would be
    // dropped silently. The numbering goes from 14.104 to 14.106, so "14.105" is an unknown item
    // here.
    static const std::map<std::string, ProblemPoints (*)()> tables = {
        {"14.59", dihedral_angle_plan::Points},
        {"14.60", points_under_conditions::Points},
        {"14.61", frontal_equidistant::Points},
        {"14.62", equidistant_parallel_line::Points},
        {"14.63", parallel_images_plane::Points},
        {"14.64", parabola_point::Points},
        {"14.65", equidistant_line_in_plane::Points},
        {"14.66", tangent_line_point::Points},
        {"14.67", horizontal_of_plane::Points},
        {"14.68", hypotenuse_parallel_to_plane::Points},
        {"14.69", isosceles_right_triangle::Points},
        {"14.70", vertex_on_perpendicular::Points},
        {"14.71", triangle_parallel_to_plane::Points},
        {"14.72", leg_on_line::Points},
        {"14.73", rhombus_section::Points},
        {"14.74", isosceles_prism_section::Points},
        {"14.75", right_angled_prism_section::Points},
        {"14.76", parallelogram_pyramid_section::Points},
        {"14.77", cube_from_edge::Points},
        {"14.78", cube_on_edge::Points},
        {"14.79", regular_pyramid_on_line::Points},
        {"14.80", isosceles_pyramid_section::Points},
        {"14.81", isosceles_section_on_edges::Points},
        {"14.82", pyramid_of_equal_edges::Points},
        {"14.83", apex_from_edges::Points},
        {"14.84", cylinder_through_ellipse::Points},
        {"14.85", two_surfaces_sphere::Points},
        {"14.86", cone_section_points::Points},
        {"14.87", cone_line_distance::Points},
        {"14.88", cone_horizontal_point::Points},
        {"14.89", pyramid_on_cone::Points},
        {"14.90", points_at_distances::Points},
        {"14.91", sphere_axis_turn::Points},
        {"14.92", sphere_on_line::Points},
        {"14.93", sphere_plane_contact::Points},
        {"14.94", tangent_to_cone::Points},
        {"14.95", sphere_and_line::Points},
        {"14.96", frontal_contact::Points},
        {"14.97", plane_tangent_along_bisector::Points},
        {"14.98", sphere_touching_angle::Points},
        {"14.99", sphere_point_nearest_line::Points},
        {"14.100", tangent_square_to_frontal::Points},
        {"14.101", pyramid_isosceles_section::Points},
        {"14.102", cone_section_ratio::Points},
        {"14.103", plane_tangent_at_two_angles::Points},
        {"14.104", sphere_centre_from_top_point::Points},
        {"14.106", horizontal_segment_of_length::Points},
        {"14.107", point_turned_into_frontal_plane::Points},
        {"14.108", angle_projecting_true::Points},
        {"14.109", cone_contour_one_common_point::Points},
        {"14.110", sphere_turned_to_cone::Points},
        {"14.111", plane_equidistant_from_skew_lines::Points},
        {"14.112", rhombus_in_cylinder::Points},
    };
    // at() throws std::out_of_range for an item that is not in the table, so a mistyped item stops
    // the caller instead of calling a null pointer. The key must match exactly: "14.6" does not
    // find "14.60". The last pair of parentheses calls the function found.
    return tables.at(item)();
}
