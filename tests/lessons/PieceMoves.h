#pragma once

// Script lines that move pieces by name or to free points, for ScriptPlay rows.

#include <sstream>
#include <string>
#include <vector>

#include "runtime/geometry.h"

namespace lessontest {

// Piece <piece>i onto area <area>order[i] for every i (a negative entry leaves piece i home).
inline std::string Placed(const std::string& piece, const std::string& area,
                          const std::vector<int>& order) {
    std::string script;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] >= 0) {
            script += "drag screen/" + piece + std::to_string(i) + " screen/" + area +
                      std::to_string(order[i]) + "\n";
        }
    }
    return script;
}

// Press at `from`, move and release at (x, y): a drag to a free point.
inline std::string DragPoint(rt::Point from, double x, double y) {
    std::ostringstream out;
    out << "press " << from.x << " " << from.y << "\nmove " << x << " " << y << "\nrelease " << x
        << " " << y << "\n";
    return out.str();
}

}  // namespace lessontest
