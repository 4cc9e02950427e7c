/*
 * Evaluates both kinds of curve as a weighted sum of the control points; the basis function passed
 * to Blend decides the weights.
 */
#include "board/dev/Bezier.h"

namespace simmer {
namespace {

double Factorial(int n) { return std::tgamma(n + 1); }
double Choose(int n, int k) { return Factorial(n) / (Factorial(k) * Factorial(n - k)); }

// With n = 3 and t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125.
double Bernstein(int n, int i, double t) { return Choose(n, i) * std::pow(t, i) * std::pow(1 - t, n - i); }

// With n = 3 and t = 0 the weights are 1/6, 4/6, 1/6 and 0, so the curve need not start at its
// first point.
double BSplineBasis(int n, int l, double t) {
  double sum = 0;
  for (int p = 0; p <= n - l; ++p) sum += (p % 2 ? -1 : 1) * Choose(n + 1, p) * std::pow(t + n - l - p, n);
  return sum / Factorial(n);
}

Vec2 Blend(std::span<const Vec2> points, float t, double (*basis)(int, int, double)) {
  const int degree = static_cast<int>(points.size()) - 1;
  Vec2 sum;
  for (int i = 0; i <= degree; ++i) sum += points[i] * static_cast<float>(basis(degree, i, t));
  return sum;
}

}  // namespace

// The samples stop short of t = 1: with N = 10 the last lies at 0.9.
std::vector<Vec2> Bezier::AllPoint(int N, std::span<const Vec2> points) {
  std::vector<Vec2> samples;
  for (int i = 0; i < N; ++i) samples.push_back(CaculateBezier(points, static_cast<float>(i) / N));
  return samples;
}

Vec2 Bezier::CaculateBezier(std::span<const Vec2> points, float t) { return Blend(points, t, Bernstein); }

Vec2 Bezier::CaculateBSpline(std::span<const Vec2> points, float t) { return Blend(points, t, BSplineBasis); }

}  // namespace simmer
