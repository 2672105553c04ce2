// Reading and checking the identities the reduction and associated-arc
// windows write: "sen (150)  =  - cos (30)" holds when both sides agree.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "core/vgenerale.h"

namespace identities {

// "sen (150)" or "- cos (30)" or "  cotan (50": sign, function and angle.
struct Term {
  int sign = 1;
  std::string name;
  int angle = 0;
};

inline std::optional<Term> readTerm(std::string s) {
  Term t;
  while (!s.empty() && s.front() == ' ') s.erase(0, 1);
  if (s.rfind("- ", 0) == 0) {
    t.sign = -1;
    s.erase(0, 2);
  }
  const std::size_t open = s.find(" (");
  const std::size_t close = s.find(')');
  if (open == std::string::npos || close == std::string::npos) return std::nullopt;
  t.name = s.substr(0, open);
  t.angle = std::stoi(s.substr(open + 2, close - open - 2));
  return t;
}

// The value of sin, cos, tan or cotan at a whole degree, or nothing where it
// is undefined.
inline std::optional<long double> valueOf(const Term& t, const std::string& sineName) {
  const long double x = t.angle * 3.14159265358979323846264338327950288L / 180;
  const long double s = std::sin(x), c = std::cos(x);
  long double v;
  if (t.name == sineName) {
    v = s;
  } else if (t.name == "cos") {
    v = c;
  } else if (t.name == "tan") {
    if (std::fabs(c) < 1e-12L) return std::nullopt;
    v = s / c;
  } else if (t.name == "cotan") {
    if (std::fabs(s) < 1e-12L) return std::nullopt;
    v = c / s;
  } else {
    ADD_FAILURE() << "unknown function " << t.name;
    return std::nullopt;
  }
  return t.sign * v;
}

// Both sides of "f (a)  =  g (b)" agree (true when one side is undefined,
// which only the tangents may be).
inline void expectIdentity(const std::string& label, const std::string& sineName) {
  SCOPED_TRACE(label);
  const std::size_t eq = label.find("  =  ");
  ASSERT_NE(eq, std::string::npos);
  const auto left = readTerm(label.substr(0, eq));
  const auto right = readTerm(label.substr(eq + 5));
  ASSERT_TRUE(left && right);
  const auto l = valueOf(*left, sineName), r = valueOf(*right, sineName);
  if (!l || !r) {
    EXPECT_TRUE(left->name == "tan" || left->name == "cotan");
    EXPECT_EQ(!l, !r);  // undefined on both sides
    return;
  }
  EXPECT_NEAR(static_cast<double>(*l), static_cast<double>(*r), 1e-12);
}

// The tests that read "sen" run in Italian.
class ItalianAngles : public testing::Test {
 protected:
  void SetUp() override { language = 0; }  // Italian: "sen"
  void TearDown() override { resetSharedState(); }
};

}  // namespace identities
