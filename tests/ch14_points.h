// The points the problems of chapter 14 from 14.59 on keep, each in a table
// of its own, looked up by the problem's item ("14.59").
#pragma once

#include <map>
#include <string>

#include "chapters/ch14/ch14_59.h"
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/ch14_97.h"

inline ProblemPoints PointsOf(const std::string& item) {
    static const std::map<std::string, ProblemPoints (*)()> tables = {
        {"14.59", Points14_59},   {"14.60", Points14_60},   {"14.61", Points14_61},   {"14.62", Points14_62},
        {"14.63", Points14_63},   {"14.64", Points14_64},   {"14.65", Points14_65},   {"14.66", Points14_66},
        {"14.67", Points14_67},   {"14.68", Points14_68},   {"14.69", Points14_69},   {"14.70", Points14_70},
        {"14.71", Points14_71},   {"14.72", Points14_72},   {"14.73", Points14_73},   {"14.74", Points14_74},
        {"14.75", Points14_75},   {"14.76", Points14_76},   {"14.77", Points14_77},   {"14.78", Points14_78},
        {"14.79", Points14_79},   {"14.80", Points14_80},   {"14.81", Points14_81},   {"14.82", Points14_82},
        {"14.83", Points14_83},   {"14.84", Points14_84},   {"14.85", Points14_85},   {"14.86", Points14_86},
        {"14.87", Points14_87},   {"14.88", Points14_88},   {"14.89", Points14_89},   {"14.90", Points14_90},
        {"14.91", Points14_91},   {"14.92", Points14_92},   {"14.93", Points14_93},   {"14.94", Points14_94},
        {"14.95", Points14_95},   {"14.96", Points14_96},   {"14.97", Points14_97},   {"14.98", Points14_98},
        {"14.99", Points14_99},   {"14.100", Points14_100}, {"14.101", Points14_101}, {"14.102", Points14_102},
        {"14.103", Points14_103}, {"14.104", Points14_104}, {"14.106", Points14_106}, {"14.107", Points14_107},
        {"14.108", Points14_108}, {"14.109", Points14_109}, {"14.110", Points14_110}, {"14.111", Points14_111},
        {"14.112", Points14_112},
    };
    return tables.at(item)();
}
