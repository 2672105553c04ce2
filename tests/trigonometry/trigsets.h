// Readers of the result texts of the elementary solvers, for checking the
// written sets against the function itself: degree rows ("25° + k 360° <=
// x < 90° + k 180° ", " x = k 360°", " R", " <> 90° + k 360°") and
// multiples of pi ("5p/36 + 2Kp", "-p/2  + K p", " 2Kp").
#pragma once

#include <cmath>
#include <optional>
#include <regex>
#include <string>

namespace trigsets {

inline std::string withoutBlanks(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ') out.push_back(c);
  return out;
}

struct Angle {
  int degrees = 0;
  int period = 0;
};

// "25°+k360°", "-90°+k180°", "k360°" or (the cosine's " x = k 360 ") "k360".
inline std::optional<Angle> readAngle(const std::string& s) {
  static const std::regex withAngle("(-?\\d+)\xB0\\+k(\\d+)\xB0");
  static const std::regex periodOnly("k(\\d+)\xB0?");
  std::smatch m;
  if (std::regex_match(s, m, withAngle)) return Angle{std::stoi(m[1]), std::stoi(m[2])};
  if (std::regex_match(s, m, periodOnly)) return Angle{0, std::stoi(m[1])};
  return std::nullopt;
}

// A multiple of pi with its period: "5p/36+2Kp" is 25 degrees and 360.
inline std::optional<Angle> readPi(const std::string& text) {
  const std::string s = withoutBlanks(text);
  static const std::regex fraction("(-?)(\\d*)p(?:/(\\d+))?\\+(2?)Kp");
  static const std::regex periodOnly("(2?)Kp");
  std::smatch m;
  if (std::regex_match(s, m, periodOnly)) return Angle{0, m[1].length() ? 360 : 180};
  if (!std::regex_match(s, m, fraction)) return std::nullopt;
  const int n = m[2].length() ? std::stoi(m[2]) : 1;
  const int d = m[3].length() ? std::stoi(m[3]) : 1;
  if ((180 * n) % d != 0) return std::nullopt;
  const int degrees = (m[1].length() ? -1 : 1) * 180 * n / d;
  return Angle{degrees, m[4].length() ? 360 : 180};
}

// A set of angles repeated with a period.
struct PeriodicSet {
  enum Kind { everything, nothing, point, allBut, interval } kind = nothing;
  double lo = 0, hi = 0;
  bool loOpen = false, hiOpen = false;
  int period = 360;

  bool contains(double x) const {
    if (kind == everything) return true;
    if (kind == nothing) return false;
    for (int k = -4; k <= 4; ++k) {
      const double y = x - k * period;
      if (kind == point && y == lo) return true;
      if (kind == allBut && y == lo) return false;
      if (kind == interval && (loOpen ? y > lo : y >= lo) && (hiOpen ? y < hi : y <= hi))
        return true;
    }
    return kind == allBut;
  }
};

// The relation between two ends: "<=x<=", "<x<=", ...
inline bool readRelation(const std::string& text, bool& loOpen, bool& hiOpen) {
  const std::string s = withoutBlanks(text);
  static const std::regex relation("(<=?)x(<=?)");
  std::smatch m;
  if (!std::regex_match(s, m, relation)) return false;
  loOpen = m[1] == "<";
  hiOpen = m[2] == "<";
  return true;
}

// An inequality row in degrees.
inline std::optional<PeriodicSet> readRow(const std::string& text) {
  const std::string s = withoutBlanks(text);
  PeriodicSet set;
  if (s == "R") return PeriodicSet{PeriodicSet::everything};
  if (s == "\xD8") return PeriodicSet{PeriodicSet::nothing};
  static const std::regex row("(.+?)(<=?)x(<=?)(.+)");
  std::smatch m;
  if (std::regex_match(s, m, row)) {
    const auto lo = readAngle(m[1]);
    const auto hi = readAngle(m[4]);
    if (!lo || !hi || lo->period != hi->period) return std::nullopt;
    set.kind = PeriodicSet::interval;
    set.lo = lo->degrees;
    set.hi = hi->degrees;
    set.loOpen = m[2] == "<";
    set.hiOpen = m[3] == "<";
    set.period = lo->period;
    return set;
  }
  const bool allBut = s.rfind("<>", 0) == 0;
  const auto a = readAngle(allBut ? s.substr(2) : s);
  if (!a) return std::nullopt;
  set.kind = allBut ? PeriodicSet::allBut : PeriodicSet::point;
  set.lo = set.hi = a->degrees;
  set.period = a->period;
  return set;
}

// f in degrees, in double (independent of the solver's Extended values).
inline double f(int functionIndex, double degrees) {
  const double t = degrees * M_PI / 180;
  if (functionIndex == 0) return std::sin(t);
  if (functionIndex == 1) return std::cos(t);
  return std::tan(t);
}

inline bool asymptote(int functionIndex, double degrees) {
  return functionIndex == 2 && std::fmod(std::fabs(degrees), 180.0) == 90.0;
}

}  // namespace trigsets
