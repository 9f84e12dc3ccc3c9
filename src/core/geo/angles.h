#pragma once
// Angle, course, distance and projection arithmetic on positions in degrees.
// pi is 3.1415926 throughout; the course and distance routines hold their
// radians and angle differences as 32-bit floats, as the map program did.
#include <utility>

namespace kvt::geo {

inline constexpr double kPi = 3.1415926;
inline constexpr double kTwoPi = 6.2831852;
inline constexpr double kThreePi = 9.4247778;

double Deg2Rad(double value);
double ModPositive(double y, double x);
double GetCourseAngle(double y, double x);
double Normalize360(double a);
// 0 on an arithmetic fault (a latitude beyond a pole, values too large).
float GetRhumbCourse(double lat1, double lon1, double lat2, double lon2);
// NaN on an arithmetic fault: it compares false against any limit.
double GetRhumbDistance(double lat1, double lon1, double lat2, double lon2);
// NaN for a position that is not a finite 32-bit value.
double GetGreatCircleDistance(double lat1, double lon1, double lat2, double lon2);
double ArcCos(double x);
double MinValue(double a, double b);
// (latitude, longitude), each rounded to a 32-bit float.
std::pair<float, float> ProjectPosition(double lat, double lon, double course, double distance);

}  // namespace kvt::geo
