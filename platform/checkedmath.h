// SPDX-License-Identifier: MIT
// Math functions whose domain, pole, overflow and underflow errors are reported to the user as the
// program's "数値演算エラー" box and then yield 1.0, so a calculation carries on with a marked value
// instead of NaN or infinity. Results without an error are those of <cmath>.
#pragma once

namespace checked {

double log(double x);
double log10(double x);
double sqrt(double x);
double exp(double x);
double pow(double x, double y);
double asin(double x);
double acos(double x);
double atan2(double y, double x);

}  // namespace checked
