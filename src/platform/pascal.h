// Pascal-style numerics shared by every tool: rounding, truncation and the
// Str formats. Conversions of a non-finite value, or of one outside the
// integer range, raise RuntimeError instead of producing garbage.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). A Single
// or a double is rounded in double, with the same result as in long double.
std::int64_t Round(long double value);
std::int64_t Round(double value);
inline std::int64_t Round(float value) {
  return Round(static_cast<double>(value));
}
template <std::integral T>
std::int64_t Round(T value) {
  return Round(static_cast<long double>(value));
}
// Toward zero.
std::int64_t Trunc(long double value);
// Round/Trunc into a 32-bit Integer (a pixel coordinate, a position); a value
// outside its range raises RuntimeError.
int RoundInt(long double value);
int RoundInt(double value);
inline int RoundInt(float value) {
  return RoundInt(static_cast<double>(value));
}
template <std::integral T>
int RoundInt(T value) {
  return RoundInt(static_cast<long double>(value));
}
int TruncInt(long double value);
// The integer part and the fractional part, as reals (Int(-2.7) = -2,
// Frac(-2.7) = -0.7).
long double Int(long double value);
long double Frac(long double value);
// Integer division and remainder truncating toward zero (-7 div 2 = -3,
// -7 mod 2 = -1); division by zero raises RuntimeError.
std::int64_t Div(std::int64_t a, std::int64_t b);
std::int64_t Mod(std::int64_t a, std::int64_t b);
// A value stored in an Integer: outside the 32-bit range raises
// RuntimeError (integer overflow).
int checkedInt(std::int64_t value);
// A value stored in a Single: non-finite or beyond the Single range raises
// RuntimeError (floating-point overflow or invalid operation).
float toSingle(long double value);
// Raises RuntimeError when the value is not finite.
long double checkFinite(long double value);

// Str(v:w:d): fixed notation with d decimals, right-aligned with leading
// blanks in a field of w characters (a longer text is not cut). Halves of
// the last digit round away from zero, on the value's 18 significant digits.
std::string Str(long double value, int width, int decimals);
// Str(v:w): scientific notation in a field of w characters: a blank or "-",
// one digit, ".", w - 9 digits (at least 1, at most 17), "E", the exponent's
// sign and 4 digits; leading blanks when w is larger than that.
std::string Str(long double value, int width);
// Str(v) of a real: Str(v:23), e.g. ' 1.00000000000000E+0006'.
std::string Str(long double value);
// Str(n:w) and Str(n) of an integer: decimal digits, a leading minus sign.
std::string StrInt(std::int64_t value, int width = 0);
template <std::integral T>
std::string Str(T value) {
  return StrInt(static_cast<std::int64_t>(value));
}
template <std::integral T>
std::string Str(T value, int width) {
  return StrInt(static_cast<std::int64_t>(value), width);
}
// Val(s, v, code) of a real: reads a decimal number with a point as the
// separator (leading blanks, an optional sign, digits with an optional
// fraction, an optional exponent "E" or "e" with an optional sign). Returns
// 0 when the whole text is read, otherwise the position (from 1) of the
// first character that cannot be read, or the length + 1 when the text
// ends too early (an empty text gives 1) or its value is beyond the range
// of an Extended; value is then 0.
int Val(std::string_view text, long double& value);
// The first n characters of a text (the whole text when shorter).
std::string cut(std::string_view text, int n);
// Str(v:1:d) cut to n characters: the usual way a value is shown.
std::string fixedCut(long double value, int decimals, int n);
// The same, but a cut never goes through the whole part: when n is shorter
// than the sign and the digits before the point, the text keeps them all
// and loses only the point and the decimals (1080 stays "1080" in 3).
std::string fixedCutDecimals(long double value, int decimals, int n);

}  // namespace platform
