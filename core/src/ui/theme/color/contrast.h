#pragma once

namespace orvane::contrast {

// Contrast ratios between tones (1 to 21), and the tones that reach a ratio against another.

double ratioOfTones(double toneA, double toneB);
// The tone lighter than `tone` with at least `ratio` against it; -1 when there is none.
double lighter(double tone, double ratio);
// The tone darker than `tone` with at least `ratio` against it; -1 when there is none.
double darker(double tone, double ratio);
// As lighter(), 100 when there is none.
double lighterUnsafe(double tone, double ratio);
// As darker(), 0 when there is none.
double darkerUnsafe(double tone, double ratio);

}  // namespace orvane::contrast
