#include "platform/pascal.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/runtimeerror.h"

namespace platform {

namespace {

// Beyond this an Int64 cannot hold the value.
constexpr long double kInt64Limit = 9223372036854775808.0L;  // 2^63

void requireInt64(long double v) {
  if (!std::isfinite(v)) raiseRuntimeError(kInvalidFloatOperation);
  if (v >= kInt64Limit || v < -kInt64Limit) raiseRuntimeError(kInvalidFloatOperation);
}

std::string padLeft(std::string s, int width) {
  if (width > 0 && static_cast<int>(s.size()) < width)
    s.insert(0, static_cast<size_t>(width) - s.size(), ' ');
  return s;
}

std::string nonFinite(long double v, int width) {
  std::string s = std::isnan(v) ? "Nan" : (v < 0 ? "-Inf" : "+Inf");
  return padLeft(s, width);
}

// The value's decimal digits (18 significant ones, as an 80-bit real holds)
// and its decimal exponent: v = 0.d1d2d3... * 10^exp10.
struct Decimal {
  bool negative = false;
  std::string digits;  // 18 digits, first non-zero unless the value is zero
  int exp10 = 0;       // position of the decimal point after digits[exp10-1]
};

Decimal toDecimal(long double v) {
  Decimal d;
  d.negative = std::signbit(v) && v != 0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17Le", std::fabs(v));
  // buf: d.ddddddddddddddddde[+-]xx
  std::string s(buf);
  size_t e = s.find('e');
  d.digits = s.substr(0, 1) + s.substr(2, e - 2);
  d.exp10 = std::atoi(s.c_str() + e + 1) + 1;
  if (v == 0) d.exp10 = 1;
  return d;
}

// Rounds the digit string to keep `keep` digits (halves away from zero);
// returns true when the rounding carried into a new leading digit.
bool roundDigits(std::string& digits, int keep) {
  if (keep < 0) {
    digits.clear();
    return false;
  }
  if (keep >= static_cast<int>(digits.size())) return false;
  bool up = digits[static_cast<size_t>(keep)] >= '5';
  digits.resize(static_cast<size_t>(keep));
  if (!up) return false;
  for (int i = keep - 1; i >= 0; --i) {
    if (digits[static_cast<size_t>(i)] == '9') {
      digits[static_cast<size_t>(i)] = '0';
    } else {
      ++digits[static_cast<size_t>(i)];
      return false;
    }
  }
  digits.insert(digits.begin(), '1');
  return true;
}

}  // namespace

std::int64_t Round(long double value) {
  requireInt64(value);
  // The default rounding mode rounds halves to even.
  long double r = std::nearbyint(value);
  requireInt64(r);
  return static_cast<std::int64_t>(r);
}

std::int64_t Round(double value) {
  // Outside [-2^63, 2^63), NaN and the infinities included.
  if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0))
    raiseRuntimeError(kInvalidFloatOperation);
  // Below 2^52 adding and taking away 2^52 leaves the nearest integer, in
  // the rounding mode in force as nearbyint does (halves to even by
  // default); from 2^52 on every double is whole. Doubles are evaluated in
  // double on every target the program builds for.
  static_assert(FLT_EVAL_METHOD == 0);
  constexpr double kTwo52 = 4503599627370496.0;
  double r = value;
  if (value >= 0 && value < kTwo52)
    r = (value + kTwo52) - kTwo52;
  else if (value < 0 && value > -kTwo52)
    r = (value - kTwo52) + kTwo52;
  return static_cast<std::int64_t>(r);
}

int RoundInt(double value) {
  return checkedInt(Round(value));
}

std::int64_t Trunc(long double value) {
  requireInt64(value);
  return static_cast<std::int64_t>(std::trunc(value));
}

int RoundInt(long double value) {
  return checkedInt(Round(value));
}
int TruncInt(long double value) {
  return checkedInt(Trunc(value));
}

long double Int(long double value) {
  return std::trunc(value);
}

long double Frac(long double value) {
  return value - std::trunc(value);
}

std::int64_t Div(std::int64_t a, std::int64_t b) {
  if (b == 0) raiseRuntimeError(kDivisionByZero);
  if (a == std::numeric_limits<std::int64_t>::min() && b == -1) raiseRuntimeError(kIntegerOverflow);
  return a / b;
}

std::int64_t Mod(std::int64_t a, std::int64_t b) {
  if (b == 0) raiseRuntimeError(kDivisionByZero);
  if (b == -1) return 0;
  return a % b;
}

int checkedInt(std::int64_t value) {
  if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
    raiseRuntimeError(kIntegerOverflow);
  return static_cast<int>(value);
}

float toSingle(long double value) {
  if (std::isnan(value)) raiseRuntimeError(kInvalidFloatOperation);
  if (!std::isfinite(value)) raiseRuntimeError(kFloatOverflow);
  float f = static_cast<float>(value);
  if (!std::isfinite(f)) raiseRuntimeError(kFloatOverflow);
  return f;
}

long double checkFinite(long double value) {
  if (std::isnan(value)) raiseRuntimeError(kInvalidFloatOperation);
  if (!std::isfinite(value)) raiseRuntimeError(kFloatOverflow);
  return value;
}

std::string Str(long double value, int width, int decimals) {
  if (!std::isfinite(value)) return nonFinite(value, width);
  if (decimals < 0) return Str(value, width);
  if (decimals > 64) decimals = 64;
  Decimal d = toDecimal(value);
  // Digits before the point: exp10 (at least one "0").
  int keep = d.exp10 + decimals;
  std::string digits = d.digits;
  if (keep < 0) {
    digits.clear();
  } else {
    if (roundDigits(digits, keep)) ++d.exp10;
  }
  int intDigits = d.exp10;
  // The digits as a fixed text: pad with zeros where the 18 digits end.
  auto digitAt = [&](int i) -> char {
    // i counts from the first significant digit (index 0 is 10^(exp10-1)).
    if (i < 0 || i >= static_cast<int>(digits.size())) return '0';
    return digits[static_cast<size_t>(i)];
  };
  std::string text;
  if (intDigits <= 0) {
    text = "0";
  } else {
    for (int i = 0; i < intDigits; ++i) text.push_back(digitAt(i));
  }
  if (decimals > 0) {
    text.push_back('.');
    for (int k = 0; k < decimals; ++k) text.push_back(digitAt(intDigits + k));
  }
  bool allZero = text.find_first_not_of("0.") == std::string::npos;
  if (d.negative && !allZero) text.insert(0, "-");
  return padLeft(text, width);
}

std::string Str(long double value, int width) {
  if (!std::isfinite(value)) return nonFinite(value, width);
  int decimals = width - 9;
  if (decimals < 1) decimals = 1;
  if (decimals > 17) decimals = 17;
  Decimal d = toDecimal(value);
  std::string digits = d.digits;
  if (roundDigits(digits, decimals + 1)) {
    ++d.exp10;
    digits.resize(static_cast<size_t>(decimals + 1));
  }
  while (static_cast<int>(digits.size()) < decimals + 1) digits.push_back('0');
  int exponent = value == 0 ? 0 : d.exp10 - 1;
  std::string text = d.negative ? "-" : " ";
  text.push_back(digits[0]);
  text.push_back('.');
  text.append(digits, 1, std::string::npos);
  char buf[16];
  std::snprintf(buf, sizeof buf, "E%c%04d", exponent < 0 ? '-' : '+', std::abs(exponent));
  text += buf;
  return padLeft(text, width);
}

std::string Str(long double value) {
  return Str(value, 23);
}

std::string StrInt(std::int64_t value, int width) {
  return padLeft(std::to_string(value), width);
}

int Val(std::string_view text, long double& value) {
  value = 0;
  const size_t n = text.size();
  auto isDigit = [&](size_t i) { return i < n && text[i] >= '0' && text[i] <= '9'; };
  auto failAt = [&](size_t i) { return static_cast<int>(i) + 1; };
  size_t i = 0;
  while (i < n && text[i] == ' ') ++i;
  const size_t start = i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false;
  while (isDigit(i)) {
    ++i;
    digits = true;
  }
  if (i < n && text[i] == '.') {
    ++i;
    while (isDigit(i)) {
      ++i;
      digits = true;
    }
  }
  if (!digits) return failAt(i);
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    if (!isDigit(i)) return failAt(i);
    while (isDigit(i)) ++i;
  }
  if (i < n) return failAt(i);
  // The text is a number; the C library reads it exactly as written.
  const std::string number(text.substr(start));
  errno = 0;
  const long double v = std::strtold(number.c_str(), nullptr);
  if (!std::isfinite(v) || (errno == ERANGE && std::fabs(v) > 1)) return failAt(n);
  value = v;
  return 0;
}

std::string cut(std::string_view text, int n) {
  if (n <= 0) return std::string();
  return std::string(text.substr(0, static_cast<size_t>(n)));
}

std::string fixedCut(long double value, int decimals, int n) {
  return cut(Str(value, 1, decimals), n);
}

std::string fixedCutDecimals(long double value, int decimals, int n) {
  const std::string text = Str(value, 1, decimals);
  const std::size_t point = text.find('.');
  const int whole = static_cast<int>(point == std::string::npos ? text.size() : point);
  return cut(text, n < whole ? whole : n);
}

}  // namespace platform
