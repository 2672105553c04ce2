// The expression engine's evaluator: the operations in Extended precision,
// the compiled program and its evaluation.
#include <locale.h>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "core/engineprogram.h"
#include "core/vgenerale.h"
#include "platform/runtimeerror.h"

namespace {

// Turns postfix tokens into a list of instructions and runs that list in Extended arithmetic.
// buildProgram follows the stack depth as it reads, works out constant parts with applyOperator,
// the same function evaluateExtended uses at run time, and ends by letting prepareFast choose the
// double form. Errors leave applyOperator in two ways: setParseError with a returned 0, which
// callers detect through parseOk, and a raised runtime error for overflow. An expression that
// cannot be computed still compiles, and its error appears when it is evaluated.
constexpr Extended kPi = 3.14159265358979323846264338327950288L;
constexpr Extended kE = 2.71828182845904523536028747135266250L;
constexpr Extended kTen20 = 1e20L;
constexpr Extended kUpperLimit = 2500.1L;  // power and exponential thresholds
constexpr Extended kLowerLimit = -2800.1L;
// The cast gives the constant the same value that token[0] has for this byte, whether char is
// signed or not.
constexpr char kIgrave = static_cast<char>(0xEC);

Extended checked(Extended v) {
  if (!std::isfinite(v)) platform::raiseRuntimeError(platform::kFloatOverflow);
  return v;
}

// left to the power p, after the overflow tests.
Extended power(Extended left, Extended p) {
  if (left > 0) return checked(std::exp(p * std::log(left)));
  // A zero base returns before any logarithm is taken, and gives 0 for every exponent, zero and
  // negative ones included.
  if (left == 0) return 0;
  if (p == std::trunc(p)) {
    // The logarithm takes the size of the base and the parity restores the sign: (-2)^3 is exp(3
    // ln 2) = 8, then -8 because 3 is odd.
    const Extended v = checked(std::exp(p * std::log(-left)));
    return std::fmod(std::trunc(p), 2.0L) != 0 ? -v : v;
  }
  // A fractional exponent of a negative base: only odd roots are real.
  const Extended q = 1 / p;
  // For (-8)^(1/3), q rounds to 3, which is odd, and the result is -2. An exponent of 0.5 gives q
  // = 2 and 2/3 gives q = 1.5, so both end in error 3.
  if (std::isfinite(q) && q == std::trunc(q) && std::fmod(q, 2.0L) != 0) {
    return -checked(std::exp(p * std::log(-left)));
  }
  setParseError(3);
  return 0;
}

// right is the operand before '#' negates it, and the limits themselves already count as overflow:
// 20 fails, 19.9 passes. The Pow step of runBounded applies the same rule, so a change here must
// be made there too.
bool powerOverflows(Extended left, Extended right) {
  return left >= kUpperLimit || left <= kLowerLimit || right >= 20;
}

locale_t cLocale() {
  // Created on the first call and kept for the life of the process. With it the decimal separator
  // is a point, whatever locale the program has set.
  static locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
  return locale;
}

}  // namespace

// One-operand functions read left and ignore right. After a call, parseOk must be tested before
// the value is used, since a returned 0 may be an error or a true result. angleFactor turns the
// user's angle unit into radians: sine and cosine multiply by it, the inverse functions divide.
Extended applyOperator(char op, Extended left, Extended right) {
  const Extended factor = angleFactor;
  switch (op) {
    case '+':
      return checked(left + right);
    case '-':
      return checked(left - right);
    case '*':
      return checked(left * right);
    case '/':
      if (right == 0) {
        setParseError(6);
        return 0;
      }
      return checked(left / right);
    case '^':
      if (powerOverflows(left, right)) {
        setParseError(7);
        return 0;
      }
      return power(left, right);
    case '#':
      if (powerOverflows(left, right)) {
        setParseError(7);
        return 0;
      }
      return power(left, -right);
    case 'a':
      return std::atan(left) / factor;
    case 'b':
      if (left > 1 || left < -1) {
        setParseError(1);
        return 0;
      }
      // At 1 and -1 the root below is zero and the quotient would divide by it.
      if (left == 1) return kPi / (2 * factor);
      if (left == -1) return -kPi / (2 * factor);
      return std::atan(left / std::sqrt(1 - left * left)) / factor;
    case 'd': {
      if (left > 1 || left < -1) {
        setParseError(1);
        return 0;
      }
      if (left == 0) return kPi / (2 * factor);
      // Without this case the arctangent at -1 would be a negative zero, which the test v < 0 does
      // not catch, and the result would be zero instead of a half turn.
      if (left == -1) return kPi / factor;
      const Extended v = std::atan(std::sqrt(1 - left * left) / left) / factor;
      // The arctangent is negative for a negative left, while an arccosine lies between zero and a
      // half turn. In degrees, left = -0.5 gives -60, and adding 180 gives 120.
      return v < 0 ? v + kPi / factor : v;
    }
    case 'c':
      if (left >= kUpperLimit || left <= kLowerLimit) {
        setParseError(7);
        return 0;
      }
      return std::exp(left);
    case 'f':
      // These are the limits of 'c' applied to -left: 2800.1 fails here just as -2800.1 fails
      // there. buildFast relies on this match when it merges a negation into an exponential.
      if (left <= -kUpperLimit || left >= -kLowerLimit) {
        setParseError(7);
        return 0;
      }
      return std::exp(-left);
    case 'g':
      if (left <= 0) {
        setParseError(5);
        return 0;
      }
      return std::log(left) / std::log(10.0L);
    case 'l':
      if (left <= 0) {
        setParseError(5);
        return 0;
      }
      return std::log(left);
    case 'h':
      return std::fabs(left);
    case 'i':
      return std::trunc(left);
    case 'o':
      return std::cos(left * factor);
    case 's':
      return std::sin(left * factor);
    case 'r':
      if (left < 0) {
        setParseError(4);
        return 0;
      }
      return std::sqrt(left);
    default:
      setParseError(2);
      return 0;
  }
}

namespace engine {

// Accepts a token only if the whole of it is an unsigned number. A lone "e" is refused for want of
// exponent digits, which lets buildProgram read it as the constant.
bool convertNumber(const std::string& token, Extended& value) {
  // digits, optionally a point and digits, optionally an exponent part.
  std::size_t i = 0;
  const std::size_t n = token.size();
  bool mantissaDigits = false;
  auto digits = [&] {
    bool any = false;
    while (i < n && token[i] >= '0' && token[i] <= '9') {
      ++i;
      any = true;
    }
    return any;
  };
  mantissaDigits = digits();
  if (i < n && token[i] == '.') {
    ++i;
    // digits() must stand first, because it moves i. The other way round, "1.5" would skip the
    // call and stop at the 5.
    mantissaDigits = digits() || mantissaDigits;
  }
  if (i < n && (token[i] == 'e' || token[i] == 'E')) {
    ++i;
    if (i < n && (token[i] == '+' || token[i] == '-')) ++i;
    if (!digits()) return false;
  }
  if (i != n || n == 0) return false;
  if (!mantissaDigits) {  // '.', 'e2': missing digits count as zero
    value = 0;
    return true;
  }
  // A number too large for Extended comes back infinite and still returns true; buildProgram tests
  // for that.
  value = strtold_l(token.c_str(), nullptr, cLocale());
  return true;
}

namespace {

bool isFunctionCode(char c) {
  // strchr also finds the terminating zero of its string, so '\0' has to be ruled out first.
  return c != '\0' && std::strchr("abcdfghilors", c) != nullptr;
}

bool isBinaryOperator(char c) {
  return c != '\0' && std::strchr("#*+-/^", c) != nullptr;
}

// Functions whose value does not depend on angleFactor may be computed once.
bool foldable(char op) {
  return op != 'a' && op != 'b' && op != 'd' && op != 'o' && op != 's';
}

// One operation on constants, computed as the evaluation would compute it;
// false when it fails (the failure is left to the evaluation).
bool foldConstant(char op, Extended left, Extended right, Extended& result) {
  if (!foldable(op)) return false;
  // applyOperator reports errors through shared state. That state is saved and put back so that
  // trying a fold leaves no trace, and parseOk is set first so that an earlier error is not taken
  // for one of this operation.
  const bool savedOk = parseOk;
  const std::string savedText = errorText;
  parseOk = true;
  bool ok = true;
  try {
    result = applyOperator(op, left, right);
    ok = parseOk && std::isfinite(result);
  } catch (const platform::RuntimeError&) {
    ok = false;
  }
  parseOk = savedOk;
  errorText = savedText;
  return ok;
}

Instr constant(Extended v) {
  Instr in{};
  in.code = Code::Const;
  in.value = v;
  in.dvalue = static_cast<double>(v);
  const Extended diff = std::fabs(v - static_cast<Extended>(in.dvalue));
  in.derr = static_cast<double>(diff);
  // The conversion to double may have rounded the difference down. Moving up to the next double
  // keeps v within derr of dvalue; a value such as 0.5, exact in double, has a bound of 0.
  if (static_cast<Extended>(in.derr) < diff) {
    in.derr = std::nextafter(in.derr, std::numeric_limits<double>::infinity());
  }
  return in;
}

Instr powerOf(char op, Extended right) {
  Instr in{};
  in.code = Code::Power;
  in.op = op;
  // value keeps the operand as written, because applyOperator negates it itself for '#'. exponent
  // and the flags below, except exponentOverflow, describe the power after the sign change.
  in.value = right;
  const Extended p = op == '^' ? right : -right;
  in.exponent = static_cast<double>(p);
  const Extended diff = std::fabs(p - static_cast<Extended>(in.exponent));
  in.exponentError = static_cast<double>(diff);
  if (static_cast<Extended>(in.exponentError) < diff) {
    in.exponentError = std::nextafter(in.exponentError, std::numeric_limits<double>::infinity());
  }
  in.exponentOverflow = right >= 20;
  in.integral = p == std::trunc(p);
  in.odd = in.integral && std::fmod(std::trunc(p), 2.0L) != 0;
  const Extended q = 1 / p;
  in.oddRoot = !in.integral && std::isfinite(q) && q == std::trunc(q) && std::fmod(q, 2.0L) != 0;
  // Whole powers from 1 to 4 get a nonzero small, which buildFast turns into PowSmall: 3 gives 3,
  // while 5 and 0.5 give 0.
  in.small = in.integral && p >= 1 && p <= 4 ? static_cast<int>(p) : 0;
  return in;
}

}  // namespace

ProgramPtr buildProgram(const std::vector<std::string>& tokens, int countPlusOne) {
  ProgramPtr built = std::make_shared<Program>();
  Program& p = *built;
  std::size_t depth = 0;
  p.maxDepth = 1;
  // Where the instructions of each value on the stack begin.
  std::vector<std::size_t> starts;
  // The zeros of the unary minus, taken out in one pass at the end (a value
  // that begins with one is never a single instruction, so none of the
  // tests below reads one).
  std::vector<char> dropped;
  auto push = [&](const Instr& in) {
    starts.push_back(p.instrs.size());
    p.instrs.push_back(in);
    ++depth;
    if (depth > p.maxDepth) p.maxDepth = depth;
  };
  auto fail = [&] {
    Instr in{};
    in.code = Code::Fail;
    p.instrs.push_back(in);
  };
  bool failed = false;
  // Postfix order: from the last entry down to entry 1.
  for (int k = countPlusOne - 1; k >= 1 && !failed; --k) {
    // countPlusOne may exceed the size of the vector; entries beyond its end are skipped.
    if (k >= static_cast<int>(tokens.size())) continue;
    const std::string& token = tokens[k];
    if (token.empty()) continue;
    Extended value;
    if (convertNumber(token, value)) {
      if (std::isfinite(value)) {
        push(constant(value));
      } else {
        // The number still takes its place on the stack, so the operators after it find their
        // operands, and the overflow is raised at evaluation.
        Instr in{};
        in.code = Code::Huge;
        push(in);
      }
    } else if (token.size() == 1 && isBinaryOperator(token[0])) {
      if (depth < 2) {
        fail();
        failed = true;
        break;
      }
      const std::size_t n = p.instrs.size();
      const std::size_t rightStart = starts.back();
      // The result takes over the left operand's start, so only the right one's is removed.
      starts.pop_back();
      const std::size_t leftStart = starts.back();
      // This reference is good only until p.instrs changes size, so the conditions below read it
      // before any branch adds an instruction.
      const Instr& left = p.instrs[leftStart];
      Extended folded;
      const bool power = token[0] == '^' || token[0] == '#';
      // A value whose last instruction is a Const consists of that Const alone, so these two are
      // the complete operands. For 2 3 + they are replaced by a single 5. A fold that fails, such
      // as 1/0, stays as an operation and reports its error when run.
      if (p.instrs[n - 1].code == Code::Const && p.instrs[n - 2].code == Code::Const &&
          foldConstant(token[0], p.instrs[n - 2].value, p.instrs[n - 1].value, folded)) {
        p.instrs.resize(n - 2);
        p.instrs.push_back(constant(folded));
      } else if (power && p.instrs[n - 1].code == Code::Const) {
        p.instrs[n - 1] = powerOf(token[0], p.instrs[n - 1].value);
      } else if (token[0] == '-' && rightStart == leftStart + 1 && left.code == Code::Const &&
                 left.value == 0 && !std::signbit(left.value)) {
        // 0 - v, the unary minus of the checking chain: one operation on v.
        if (dropped.size() < p.instrs.size()) dropped.resize(p.instrs.size());
        // Marked and not erased, since erasing now would shift the positions held in starts.
        dropped[leftStart] = 1;
        Instr in{};
        in.code = Code::Negate;
        p.instrs.push_back(in);
      } else {
        Instr in{};
        in.code = Code::Binary;
        in.op = token[0];
        p.instrs.push_back(in);
      }
      --depth;
    } else if (token.size() == 1 && isFunctionCode(token[0])) {
      if (depth < 1) {
        fail();
        failed = true;
        break;
      }
      Extended folded;
      if (p.instrs.back().code == Code::Const &&
          foldConstant(token[0], p.instrs.back().value, 0, folded)) {
        p.instrs.back() = constant(folded);
      } else {
        Instr in{};
        in.code = Code::Unary;
        in.op = token[0];
        p.instrs.push_back(in);
      }
    } else {
      // Only the first character counts here, so a longer token that begins with x is read as x.
      switch (token[0]) {
        case 'e':
          push(constant(kE));
          break;
        case 'p':
          push(constant(kPi));
          break;
        case kIgrave:
          push(constant(kTen20));
          break;
        case 'x': {
          Instr in{};
          in.code = Code::X;
          push(in);
          break;
        }
        case 'y': {
          Instr in{};
          in.code = Code::Y;
          push(in);
          break;
        }
        default:  // a digit or a point glued to a letter pushes nothing
          break;
      }
    }
  }
  if (!dropped.empty()) {
    std::size_t kept = 0;
    for (std::size_t k = 0; k < p.instrs.size(); ++k) {
      // dropped may be shorter than the list, as it was sized at the last negation. For 0 x - the
      // three instructions shrink to X and Negate.
      if (k < dropped.size() && dropped[k]) continue;
      p.instrs[kept++] = p.instrs[k];
    }
    p.instrs.resize(kept);
  }
  // An expression without any value gets a Fail instruction, so evaluating it gives error 2.
  if (!failed && depth == 0) fail();
  p.stack.assign(p.maxDepth + 1, 0);
  p.dstack.assign(p.maxDepth + 1, 0);
  p.estack.assign(p.maxDepth + 1, 0);
  // This has to come last: the fast instructions may keep pointers into p.instrs, and preparing a
  // whole polynomial already evaluates the program on p.stack.
  prepareFast(p);
  return built;
}

// parseOk must be true on entry, because a false value left from before would end the run at the
// first operator. The values go on p.stack, so one Program cannot be evaluated twice at the same
// time.
Extended evaluateExtended(Program& p) {
  Extended* st = p.stack.data();
  std::size_t sp = 0;
  for (const Instr& in : p.instrs) {
    switch (in.code) {
      case Code::Const:
        st[sp++] = in.value;
        break;
      case Code::X:
        st[sp++] = xValue;
        break;
      case Code::Y:
        st[sp++] = yValue;
        break;
      case Code::Binary: {
        // The right operand is on top. For 7 - 2, sp drops from 2 to 1 and st[0] becomes 5.
        const Extended right = st[--sp];
        st[sp - 1] = applyOperator(in.op, st[sp - 1], right);
        if (!parseOk) return 0;
        break;
      }
      case Code::Unary:
        st[sp - 1] = applyOperator(in.op, st[sp - 1], 0);
        if (!parseOk) return 0;
        break;
      case Code::Power:
        st[sp - 1] = applyOperator(in.op, st[sp - 1], in.value);
        if (!parseOk) return 0;
        break;
      case Code::Negate:
        // Subtracting from 0, as the original tokens ask, gives +0 for a zero operand, where a
        // plain sign change would give -0. Subtraction sets no parse error, so parseOk needs no
        // test.
        st[sp - 1] = applyOperator('-', 0, st[sp - 1]);
        break;
      case Code::Fail:
        setParseError(2);
        return 0;
      case Code::Huge:
        platform::raiseRuntimeError(platform::kFloatOverflow);
    }
  }
  if (sp == 0) {
    setParseError(2);
    return 0;
  }
  // Where several values remain, the last one is the result, as in runBounded.
  return st[sp - 1];
}

}  // namespace engine
