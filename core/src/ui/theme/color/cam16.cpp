#include "core/src/ui/theme/color/cam16.h"

#include <cmath>
#include <numbers>

namespace orvane {

namespace {

constexpr Matrix3 kXyzToCam16Rgb{{
    {0.401288, 0.650173, -0.051461},
    {-0.250268, 1.204414, 0.045854},
    {-0.002079, 0.048952, 0.953127},
}};

double degreesOf(double radians) {
  return radians * 180.0 / std::numbers::pi;
}
double radiansOf(double degrees) {
  return degrees * std::numbers::pi / 180.0;
}

}  // namespace

ViewingConditions ViewingConditions::make(const Vec3& whitePoint, double adaptingLuminance,
                                          double backgroundLstar, double surround,
                                          bool discountingIlluminant) {
  const Vec3 rgbW = math::multiply(whitePoint, kXyzToCam16Rgb);
  const double f = 0.8 + surround / 10.0;
  const double c = f >= 0.9 ? math::lerp(0.59, 0.69, (f - 0.9) * 10.0)
                            : math::lerp(0.525, 0.59, (f - 0.8) * 10.0);
  double d = discountingIlluminant
                 ? 1.0
                 : f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0));
  d = math::clampDouble(0.0, 1.0, d);
  const double nc = f;
  const Vec3 rgbD{d * (100.0 / rgbW[0]) + 1.0 - d, d * (100.0 / rgbW[1]) + 1.0 - d,
                  d * (100.0 / rgbW[2]) + 1.0 - d};
  const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
  const double k4 = k * k * k * k;
  const double k4F = 1.0 - k4;
  const double fl = k4 * adaptingLuminance + 0.1 * k4F * k4F * std::cbrt(5.0 * adaptingLuminance);
  const double n = color::yFromLstar(backgroundLstar) / whitePoint[1];
  const double z = 1.48 + std::sqrt(n);
  const double nbb = 0.725 / std::pow(n, 0.2);
  const double ncb = nbb;
  Vec3 rgbA{};
  for (std::size_t i = 0; i < 3; ++i) {
    const double factor = std::pow(fl * rgbD[i] * rgbW[i] / 100.0, 0.42);
    rgbA[i] = 400.0 * factor / (factor + 27.13);
  }
  const double aw = (2.0 * rgbA[0] + rgbA[1] + 0.05 * rgbA[2]) * nbb;
  return ViewingConditions{n, aw, nbb, ncb, c, nc, rgbD, fl, std::pow(fl, 0.25), z};
}

const ViewingConditions& ViewingConditions::standard() {
  static const ViewingConditions kConditions =
      make(color::kWhitePointD65, 200.0 / std::numbers::pi * color::yFromLstar(50.0) / 100.0, 50.0,
           2.0, false);
  return kConditions;
}

Cam16 Cam16::fromArgb(Argb argb) {
  const ViewingConditions& vc = ViewingConditions::standard();
  const Vec3 rgbC = math::multiply(color::xyzFromArgb(argb), kXyzToCam16Rgb);
  Vec3 rgbA{};
  for (std::size_t i = 0; i < 3; ++i) {
    const double discounted = vc.rgbD[i] * rgbC[i];
    const double factor = std::pow(vc.fl * std::abs(discounted) / 100.0, 0.42);
    rgbA[i] = math::signum(discounted) * 400.0 * factor / (factor + 27.13);
  }
  const double a = (11.0 * rgbA[0] - 12.0 * rgbA[1] + rgbA[2]) / 11.0;
  const double b = (rgbA[0] + rgbA[1] - 2.0 * rgbA[2]) / 9.0;
  const double u = (20.0 * rgbA[0] + 20.0 * rgbA[1] + 21.0 * rgbA[2]) / 20.0;
  const double p2 = (40.0 * rgbA[0] + 20.0 * rgbA[1] + rgbA[2]) / 20.0;

  const double atanDegrees = degreesOf(std::atan2(b, a));
  const double hue = atanDegrees < 0      ? atanDegrees + 360.0
                     : atanDegrees >= 360 ? atanDegrees - 360.0
                                          : atanDegrees;
  const double ac = p2 * vc.nbb;
  const double j = 100.0 * std::pow(ac / vc.aw, vc.c * vc.z);
  const double huePrime = hue < 20.14 ? hue + 360.0 : hue;
  const double eHue = 0.25 * (std::cos(radiansOf(huePrime) + 2.0) + 3.8);
  const double p1 = 50000.0 / 13.0 * eHue * vc.nc * vc.ncb;
  const double t = p1 * std::sqrt(a * a + b * b) / (u + 0.305);
  const double alpha = std::pow(1.64 - std::pow(0.29, vc.n), 0.73) * std::pow(t, 0.9);
  const double chroma = alpha * std::sqrt(j / 100.0);
  return Cam16{hue, chroma, j};
}

}  // namespace orvane
