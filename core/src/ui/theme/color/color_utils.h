#pragma once

#include <array>
#include <cstdint>

namespace orvane {

// An opaque or translucent colour as 0xAARRGGBB.
using Argb = std::uint32_t;

using Vec3 = std::array<double, 3>;
using Matrix3 = std::array<Vec3, 3>;

// sRGB, linear RGB, CIE XYZ (D65) and CIE L* conversions. Linear components and Y are on a
// 0..100 scale; L* ("tone") runs from 0 (black) to 100 (white).
namespace color {

constexpr int alphaOf(Argb argb) {
  return static_cast<int>((argb >> 24) & 0xFF);
}
constexpr int redOf(Argb argb) {
  return static_cast<int>((argb >> 16) & 0xFF);
}
constexpr int greenOf(Argb argb) {
  return static_cast<int>((argb >> 8) & 0xFF);
}
constexpr int blueOf(Argb argb) {
  return static_cast<int>(argb & 0xFF);
}
constexpr Argb argbFromRgb(int red, int green, int blue) {
  return 0xFF000000u | (static_cast<Argb>(red & 0xFF) << 16) |
         (static_cast<Argb>(green & 0xFF) << 8) | static_cast<Argb>(blue & 0xFF);
}

// `argb` with its alpha replaced by `opacity` (0..1) on the 0..255 scale, rounded.
Argb withOpacity(Argb argb, double opacity);

// An 8-bit sRGB component as a linear component (0..100).
double linearized(int component);
// A linear component (0..100) as an 8-bit sRGB component, rounded and clamped.
int delinearized(double linear);
Argb argbFromLinrgb(const Vec3& linrgb);

Vec3 xyzFromArgb(Argb argb);
double yFromLstar(double lstar);
double lstarFromY(double y);
double lstarFromArgb(Argb argb);
Argb argbFromLstar(double lstar);

// The white point of the standard illuminant D65.
constexpr Vec3 kWhitePointD65{95.047, 100.0, 108.883};

}  // namespace color

namespace math {

constexpr double signum(double value) {
  return value < 0 ? -1.0 : value == 0 ? 0.0 : 1.0;
}
constexpr double lerp(double start, double stop, double amount) {
  return (1.0 - amount) * start + amount * stop;
}
constexpr double clampDouble(double low, double high, double value) {
  return value < low ? low : value > high ? high : value;
}
// Rounds halves up, as the published colour algorithms do (also for negative values).
double roundHalfUp(double value);
// An angle in degrees brought into [0, 360).
double sanitizeDegrees(double degrees);
Vec3 multiply(const Vec3& row, const Matrix3& matrix);

}  // namespace math

}  // namespace orvane
