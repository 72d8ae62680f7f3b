// SPDX-License-Identifier: MIT
#include "platform/checkedmath.h"

#include <cfenv>
#include <cmath>
#include <string>

#include "platform/messagebox.h"

namespace checked {
namespace {

// Runs fn with the floating-point flags cleared and reports the error kind the way the program has
// always reported math errors: a box naming the function, then 1.0 as the result.
template <typename Fn>
double Guarded(const char* name, Fn fn) {
  std::feclearexcept(FE_ALL_EXCEPT);
  double result = fn();
  const char* kind = nullptr;
  if (std::fetestexcept(FE_INVALID) || std::isnan(result))
    kind = "[DOMAIN ERR]";
  else if (std::fetestexcept(FE_DIVBYZERO))
    kind = "[SIGN ERR]";
  else if (std::fetestexcept(FE_OVERFLOW) || std::isinf(result))
    kind = "[OVERFLOW ERR]";
  else if (std::fetestexcept(FE_UNDERFLOW) && result == 0.0)
    kind = "[UNDERFLOW ERR]";
  std::feclearexcept(FE_ALL_EXCEPT);
  if (!kind) return result;
  ShowMessageBox(nullptr, std::string("数値演算エラーが発生しました\n") + kind + "\n[" + name + "]関数",
                 "数値演算エラー", mb::kOk | mb::kIconStop);
  return 1.0;
}

}  // namespace

double log(double x) { return Guarded("log", [x] { return std::log(x); }); }
double log10(double x) { return Guarded("log10", [x] { return std::log10(x); }); }
double sqrt(double x) { return Guarded("sqrt", [x] { return std::sqrt(x); }); }
double exp(double x) { return Guarded("exp", [x] { return std::exp(x); }); }
double pow(double x, double y) { return Guarded("pow", [x, y] { return std::pow(x, y); }); }
double asin(double x) { return Guarded("asin", [x] { return std::asin(x); }); }
double acos(double x) { return Guarded("acos", [x] { return std::acos(x); }); }
double atan2(double y, double x) { return Guarded("atan2", [x, y] { return std::atan2(y, x); }); }

}  // namespace checked
