#pragma once
// Number texts the widgets show: whole numbers with group separators and plain float values.
#include <string>

namespace ramparion {

class WidgetText {
  public:
    // Rounded half away from zero, "," between thousands: 1234.5 -> "1,235", -0.4 -> "0".
    static std::string WholeGrouped(double value);
    // Shortest text that reads back as the same float: 3 -> "3", 2.5 -> "2.5".
    static std::string Float(float value);
};

}  // namespace ramparion
