// The expression engine: the checking chain that normalises a typed
// formula, the compiler to postfix tokens and the angle texts.
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

#include "core/engineprogram.h"
#include "core/vgenerale.h"
#include "platform/runtimeerror.h"

namespace {

bool isIn(char c, const char* set) {
  return c != '\0' && std::strchr(set, c) != nullptr;
}

bool isAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

constexpr char kIgrave = static_cast<char>(0xEC);  // the constant 10^20

// Operators and function codes: nothing binary may follow them.
constexpr const char* kOperatorsAndFunctions = "#*+-/^abcdfghilors";
constexpr const char* kFunctionCodes = "abcdfghilors";

bool isOperandChar(char c) {
  return c == '.' || isDigit(c) || c == 'e' || c == 'p' || c == 'x' || c == 'y' || c == kIgrave;
}

// Every node the compiler and the value stack make is owned here and
// released at the next compilation.
struct NodePool {
  // The bottom of every operator stack: "@", pointing to itself. Nothing
  // changes it, so one serves every compilation.
  TOpNode bottom{'@', &bottom};
  std::vector<std::unique_ptr<TOpNode>> opNodes;
  std::vector<std::unique_ptr<s>> outNodes;
  std::vector<std::unique_ptr<TValueNode>> valueNodes;
  std::vector<TValueNode*> freeValueNodes;

  void releaseCompilation() {
    if (!opNodes.empty()) opNodes.clear();
    if (!outNodes.empty()) outNodes.clear();
  }
  void releaseValues() {
    freeValueNodes.clear();
    valueNodes.clear();
  }
};

// Constant-initialized, so that it exists before any initialization runs.
constinit NodePool nodePool;

inline NodePool& pool() {
  return nodePool;
}

TOpNode* newBottomNode() {
  TOpNode& bottom = pool().bottom;
  bottom.op = '@';
  bottom.next = &bottom;
  return &bottom;
}

}  // namespace

void setParseError(Byte code) {
  static const char* const messages[] = {"",
                                         "arcsinus or arcosinus out of range",
                                         "Sintax error",
                                         "Immaginary values",
                                         "Immaginary numer",
                                         "Log of a numer <= 0",
                                         "Division by 0",
                                         "Overflow"};
  errorText = code >= 1 && code <= 7 ? messages[code] : "";
  parseOk = false;
}

// ---- The checking chain ----

void checkLastChar() {
  errorText.clear();
  if (expressionText.empty()) {
    parseOk = false;
    return;
  }
  // Runs before the upper-casing, so T and Y may not end a text, t and y may.
  const char last = expressionText.back();
  if (isIn(last, "(*+,-./") || (isAsciiLetter(last) && !isIn(last, "EIXeitxy"))) {
    setParseError(2);
  }
}

// Every occurrence of name, from the left, becomes code. No name holds a
// code, so a replacement never makes a new occurrence: one pass over the
// text replaces them all.
void replaceName(const std::string& name, char code) {
  if (name.empty()) return;
  std::size_t pos = expressionText.find(name);
  if (pos == std::string::npos) return;
  std::string text;
  text.reserve(expressionText.size());
  std::size_t from = 0;
  for (; pos != std::string::npos; pos = expressionText.find(name, from)) {
    text.append(expressionText, from, pos - from);
    text.push_back(code);
    from = pos + name.size();
  }
  text.append(expressionText, from, std::string::npos);
  expressionText = std::move(text);
}

void normaliseExpression() {
  std::string text;
  text.reserve(expressionText.size());
  for (char c : expressionText) {
    if (c == ' ') continue;
    text.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  }
  expressionText = std::move(text);
  if (expressionText.empty()) {
    setParseError(2);
    return;
  }
  replaceName(",", '.');
  replaceName("ABS", 'h');
  if (variableMode == 0) {
    replaceName("ARCCOS", 'd');
    replaceName("ARCSIN", 'b');
    replaceName("ARCTAN", 'a');
  }
  replaceName("COS", 'o');
  replaceName("EXP-", 'f');
  replaceName("EXP", 'c');
  replaceName("E", 'e');
  replaceName("^-", '#');
  replaceName("LN", 'l');
  replaceName("LOG", 'g');
  replaceName("PI", 'p');
  replaceName("SIN", 's');
  replaceName("SQRT", 'r');
  replaceName("RAD", 'r');
  if (variableMode == 1 || variableMode == 3) replaceName("X", 'x');
  if (variableMode == 2) replaceName("T", 'x');
  if (variableMode == 3) replaceName("Y", 'y');
  for (char c : expressionText) {
    if (c >= 'A' && c <= 'Z') {
      setParseError(2);
      return;
    }
  }
  // A "+" after an operator or a function is dropped, once per position:
  // the character after a dropped "+" is looked at as the next position.
  std::string kept;
  kept.reserve(expressionText.size());
  const std::size_t n = expressionText.size();
  for (std::size_t i = 0; i < n; ++i) {
    kept.push_back(expressionText[i]);
    if (isIn(expressionText[i], kOperatorsAndFunctions) && i + 1 < n &&
        expressionText[i + 1] == '+') {
      ++i;
    }
  }
  expressionText = std::move(kept);
}

void validateChars() {
  parseOk = false;
  if (expressionText.empty()) return;
  static const std::string allowed = std::string("#()*+,-./0123456789^abcdefghiloprsxy") + kIgrave;
  const std::size_t n = expressionText.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char c = expressionText[i];
    if (allowed.find(c) == std::string::npos) {
      setParseError(2);
      return;
    }
    parseOk = true;
    if (isIn(c, kOperatorsAndFunctions) && i + 1 < n && isIn(expressionText[i + 1], "*+-/^")) {
      setParseError(2);
      return;
    }
  }
}

void insertImplicitOps() {
  std::string& t = expressionText;
  if (t.empty()) return;
  // Each step copies the text once, with its insertions.
  std::string out;
  out.reserve(t.size() + t.size() / 2 + 1);
  if (t[0] == '+' || t[0] == '-') out.push_back('0');
  for (std::size_t i = 0; i < t.size(); ++i) {
    out.push_back(t[i]);
    if (t[i] == '(' && i + 1 < t.size() && (t[i + 1] == '+' || t[i + 1] == '-')) {
      out.push_back('0');
    }
  }
  t.swap(out);
  // Each pass inserts "*" before position i when the character there starts
  // a factor and the one before it cannot precede a factor directly (an
  // inserted "*" precedes a factor, so it is never followed by another).
  auto pass = [&](auto startsFactor, const char* mayPrecede) {
    out.clear();
    out.push_back(t[0]);
    for (std::size_t i = 1; i < t.size(); ++i) {
      if (startsFactor(t[i]) && !isIn(t[i - 1], mayPrecede)) out.push_back('*');
      out.push_back(t[i]);
    }
    t.swap(out);
  };
  pass([](char c) { return isIn(c, "abcdefghiloprsxy"); }, "(*+-./^#abcdefghilors");
  pass([](char c) { return isDigit(c); }, "(*+-./^#0123456789abcdefghilors");
  pass([](char c) { return c == '('; }, "(*+-/^#abcdefghilors");
}

// ---- The compiler's lists ----

void pushOperator(TOpNode*& stack, char op) {
  auto node = std::make_unique<TOpNode>();
  node->op = op;
  node->next = stack;
  stack = node.get();
  pool().opNodes.push_back(std::move(node));
}

void popOperatorToOutput(TOpNode*& stack, s*& list) {
  if (stack == nullptr || stack->op == '@') return;  // the bottom stays
  auto node = std::make_unique<s>();
  node->text = std::string(1, stack->op);
  node->next = list;
  list = node.get();
  pool().outNodes.push_back(std::move(node));
  stack = stack->next;
}

void dropOperator(TOpNode*& stack) {
  if (stack == nullptr || stack->op == '@') return;
  stack = stack->next;
}

void pushValue(TValueNode*& stack, Extended v) {
  NodePool& p = pool();
  TValueNode* node;
  if (!p.freeValueNodes.empty()) {
    node = p.freeValueNodes.back();
    p.freeValueNodes.pop_back();
  } else {
    p.valueNodes.push_back(std::make_unique<TValueNode>());
    node = p.valueNodes.back().get();
  }
  node->value = v;
  node->next = stack;
  stack = node;
}

Extended popValue(TValueNode*& stack) {
  if (stack == nullptr) {
    setParseError(2);
    return 0;
  }
  TValueNode* node = stack;
  stack = node->next;
  pool().freeValueNodes.push_back(node);
  return node->value;
}

void beginExpression(Byte slot) {
  pool().releaseCompilation();
  if (slot < expressionSlots.size()) expressionSlots[slot] += '@';
  opStack = newBottomNode();
  outList = nullptr;
  while (valStack != nullptr) popValue(valStack);
}

void endExpression() {
  pool().releaseCompilation();
  opStack = nullptr;
  outList = nullptr;
}

void toPostfix(TOpNode*& stack, s*& list, const std::string& text) {
  parseOk = true;
  if (stack == nullptr) stack = newBottomNode();
  std::size_t i = 0;
  for (;;) {
    // The end of the text counts as the end mark.
    const char c = i < text.size() ? text[i] : '@';
    const char top = stack->op;
    if (isOperandChar(c)) {
      std::size_t j = i;
      while (j < text.size() && isOperandChar(text[j])) ++j;
      auto node = std::make_unique<s>();
      node->text = text.substr(i, std::min<std::size_t>(j - i, 20));
      node->next = list;
      list = node.get();
      pool().outNodes.push_back(std::move(node));
      i = j;
    } else if (isIn(c, kFunctionCodes) || c == '^' || c == '#' || c == '(') {
      pushOperator(stack, c);
      ++i;
    } else if (c == ')') {
      if (top == '(') {
        dropOperator(stack);
        ++i;
      } else if (top == '@') {
        setParseError(2);
        return;
      } else {
        popOperatorToOutput(stack, list);
      }
    } else if (c == '*' || c == '/') {
      if (isIn(top, "(+-@")) {
        pushOperator(stack, c);
        ++i;
      } else {
        popOperatorToOutput(stack, list);
      }
    } else if (c == '+' || c == '-') {
      if (top == '(' || top == '@') {
        pushOperator(stack, c);
        ++i;
      } else {
        popOperatorToOutput(stack, list);
      }
    } else if (c == '@') {
      if (top == '@') return;
      if (top == '(') {
        setParseError(2);
        return;
      }
      popOperatorToOutput(stack, list);
    } else {
      setParseError(2);
      return;
    }
  }
}

// ---- The compiled texts ----

namespace {

// The tokens of a list, in the order of tokenArray (entry 0 unused).
void listTokens(s* list, std::vector<std::string>& tokens) {
  tokens.assign(1, std::string());
  for (s* node = list; node != nullptr; node = node->next) {
    tokens.push_back(node->text.substr(0, 50));
  }
}

// The rule of checkPostfix: at least one token, and one operand more than
// binary operators.
bool tokensBalance(const std::vector<std::string>& tokens, int countPlusOne) {
  const int n = countPlusOne - 1;
  int operands = 0;
  int binaries = 0;
  for (int k = 1; k <= n && k < static_cast<int>(tokens.size()); ++k) {
    const std::string& token = tokens[k];
    Extended value;
    if (engine::convertNumber(token, value) || token == "e" || token == "p" ||
        token == std::string(1, kIgrave) || token == "x" || token == "y") {
      ++operands;
    } else if (!token.empty() && isIn(token[0], "#*+-/^")) {
      ++binaries;
    }
  }
  return n >= 1 && operands - binaries == 1;
}

// What compiling a text gives, whatever state the caller left: compiling
// reads nothing but the text (up to its first "@").
struct Compilation {
  enum class Outcome { postfixFailed, unbalanced, ok };
  std::string text;  // the text before the first "@"
  Byte mode = 0;
  Outcome outcome = Outcome::postfixFailed;
  std::vector<std::string> tokens;  // as tokenArray
  int countPlusOne = 0;
  engine::ProgramPtr program;  // null when the postfix failed
};

// The last compilations, most tools alternating between two or three
// formulas; the oldest gives way.
class CompileCache {
 public:
  static constexpr std::size_t kSize = 16;

  // The compilation of the text that `slotText` holds before its first
  // "@", in `mode`. The two entries found last come first: a tool
  // alternates between two formulas at each sample.
  Compilation* find(const std::string& slotText, Byte mode) {
    if (last_ < count_ && matches(entries_[last_], slotText, mode)) return &entries_[last_];
    if (previous_ < count_ && matches(entries_[previous_], slotText, mode)) {
      std::swap(last_, previous_);
      return &entries_[last_];
    }
    for (std::size_t k = 0; k < count_; ++k) {
      if (matches(entries_[k], slotText, mode)) {
        previous_ = last_;
        last_ = k;
        return &entries_[k];
      }
    }
    return nullptr;
  }

  // The program of a token list, compiled before.
  engine::Program* findTokens(const std::vector<std::string>& tokens, int countPlusOne) {
    for (std::size_t k = 0; k < count_; ++k) {
      const Compilation& c = entries_[k];
      if (c.program && c.countPlusOne == countPlusOne && c.tokens == tokens) {
        return c.program.get();
      }
    }
    return nullptr;
  }

  Compilation& add(Compilation c) {
    std::size_t k;
    if (count_ < kSize) {
      k = count_++;
    } else {
      k = next_;
      next_ = (next_ + 1) % kSize;
      release(entries_[k]);
    }
    entries_[k] = std::move(c);
    previous_ = last_;
    last_ = k;
    return entries_[k];
  }

  void clear() {
    for (std::size_t k = 0; k < count_; ++k) release(entries_[k]);
    count_ = next_ = last_ = previous_ = 0;
  }

 private:
  static bool matches(const Compilation& c, const std::string& slotText, Byte mode) {
    const std::size_t n = c.text.size();
    return c.mode == mode &&
           (slotText.size() == n || (slotText.size() > n && slotText[n] == '@')) &&
           sameCharacters(slotText.data(), c.text.data(), n);
  }

  // Formulas are short: compared without a call.
  static bool sameCharacters(const char* a, const char* b, std::size_t n) {
    if (n > 32) return std::memcmp(a, b, n) == 0;
    for (std::size_t k = 0; k < n; ++k) {
      if (a[k] != b[k]) return false;
    }
    return true;
  }

  // The current program stays alive when its entry goes.
  static void release(Compilation& c) {
    if (c.program && c.program.get() == &engine::program()) {
      engine::setCurrentProgram(std::move(c.program));
    }
    c = Compilation();
  }

  std::array<Compilation, kSize> entries_;
  std::size_t count_ = 0, next_ = 0, last_ = 0, previous_ = 0;
};

// Made at its first use, which may come before main() (resetSharedState).
inline CompileCache& cache() {
  static CompileCache c;
  return c;
}

// tokenArray := tokens, each string written in place (a tool alternating
// between formulas rewrites it at every sample).
void copyTokens(const std::vector<std::string>& tokens) {
  const std::size_t n = tokens.size();
  if (tokenArray.size() != n) tokenArray.resize(n);
  std::string* const to = tokenArray.data();
  const std::string* const from = tokens.data();
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t size = from[k].size();
    // Most tokens are one character: compared and written without a call.
    if (size == 1 && to[k].size() == 1) {
      const char c = from[k][0];
      if (to[k][0] != c) to[k][0] = c;
    } else if (size == 1 && to[k].empty()) {
      to[k].push_back(from[k][0]);
    } else if (size != 0 || !to[k].empty()) {
      to[k].assign(from[k].data(), size);
    }
  }
}

std::string beforeEndMark(const std::string& text) {
  return text.substr(0, text.find('@'));
}

// Compiles text away from the engine's lists and variables.
Compilation compileApart(const std::string& text, Byte mode) {
  Compilation c;
  c.text = beforeEndMark(text);
  c.mode = mode;
  const bool savedOk = parseOk;
  const std::string savedError = errorText;
  NodePool& p = pool();
  NodePool apart;
  std::swap(p.opNodes, apart.opNodes);
  std::swap(p.outNodes, apart.outNodes);
  TOpNode* stack = newBottomNode();
  s* list = nullptr;
  toPostfix(stack, list, c.text);
  if (parseOk) {
    listTokens(list, c.tokens);
    c.countPlusOne = static_cast<int>(c.tokens.size());
    c.outcome = tokensBalance(c.tokens, c.countPlusOne) ? Compilation::Outcome::ok
                                                        : Compilation::Outcome::unbalanced;
    engine::Program* known = cache().findTokens(c.tokens, c.countPlusOne);
    c.program = known != nullptr ? known->shared_from_this()
                                 : engine::buildProgram(c.tokens, c.countPlusOne);
  }
  std::swap(p.opNodes, apart.opNodes);
  std::swap(p.outNodes, apart.outNodes);
  parseOk = savedOk;
  errorText = savedError;
  return c;
}

}  // namespace

void storeTokens(s* list) {
  listTokens(list, tokenArray);
  tokenCountPlusOne = static_cast<int>(tokenArray.size());
  if (engine::Program* known = cache().findTokens(tokenArray, tokenCountPlusOne)) {
    engine::setCurrentProgram(known);
  } else {
    engine::compileTokens();
  }
}

bool checkPostfix() {
  if (tokensBalance(tokenArray, tokenCountPlusOne)) return false;
  setParseError(2);
  return true;
}

namespace engine {

CompiledText compileText(const std::string& text, Byte mode) {
  const Compilation* c = cache().find(text, mode);
  if (c == nullptr) c = &cache().add(compileApart(text, mode));
  CompiledText out;
  out.ok = c->outcome == Compilation::Outcome::ok;
  if (out.ok) out.program = c->program;
  return out;
}

void clearCompileCache() {
  cache().clear();
}

}  // namespace engine

// ---- Angle texts ----

namespace {

constexpr Extended kPi = 3.14159265358979323846264338327950288L;

// Trunc of the run-time library: a value that no Int64 holds is an
// invalid operation.
long long truncChecked(Extended v) {
  if (!std::isfinite(v) || std::fabs(v) >= 9.2e18L) {
    platform::raiseRuntimeError("Invalid floating point operation");
  }
  return static_cast<long long>(v);
}

std::string cut(long long v, std::size_t width) {
  return std::to_string(v).substr(0, width);
}

}  // namespace

std::string degreesText(Extended x) {
  const Extended d = x * 180 / kPi;
  return cut(truncChecked(d), 3);
}

std::string minutesText(Extended x) {
  const Extended d = x * 180 / kPi;
  const Extended fraction = d - static_cast<Extended>(truncChecked(d));
  return cut(truncChecked(fraction * 60), 2);
}

std::string secondsText(Extended x) {
  const Extended d = x * 180 / kPi;
  const Extended fraction = d - static_cast<Extended>(truncChecked(d));
  const Extended minutes = static_cast<Extended>(truncChecked(fraction * 60));
  // Halves go to the even neighbour (the default rounding mode).
  const Extended seconds = std::nearbyint(fraction * 3600 - 60 * minutes);
  return cut(truncChecked(seconds), 2);
}

void resetEngineState() {
  pool().releaseCompilation();
  pool().releaseValues();
  opStack = nullptr;
  outList = nullptr;
  valStack = nullptr;
  tokenArray.clear();
  tokenCountPlusOne = 0;
  cache().clear();
  engine::setCurrentProgram(engine::ProgramPtr());
}

bool runCheckingChain() {
  if (parseOk) checkLastChar();
  if (parseOk) normaliseExpression();
  if (parseOk) validateChars();
  if (parseOk) insertImplicitOps();
  return parseOk;
}

// The steps of a compilation, or what they gave the last time the same text
// was compiled in the same mode: the same tokens, compiled program and
// outcome.
bool compileExpressionSlot(Byte slot) {
  beginExpression(slot);
  if (!parseOk) return false;
  static const std::string none;
  const std::string& text = slot < expressionSlots.size() ? expressionSlots[slot] : none;
  if (const Compilation* c = cache().find(text, variableMode)) {
    if (c->outcome == Compilation::Outcome::postfixFailed) {
      setParseError(2);
      return false;
    }
    copyTokens(c->tokens);
    tokenCountPlusOne = c->countPlusOne;
    engine::setCurrentProgram(c->program.get());
    parseOk = true;
    if (c->outcome == Compilation::Outcome::unbalanced) setParseError(2);
    return parseOk;
  }
  Compilation c;
  c.text = beforeEndMark(text);
  c.mode = variableMode;
  toPostfix(opStack, outList, text);
  if (parseOk) {
    storeTokens(outList);
    c.tokens = tokenArray;
    c.countPlusOne = tokenCountPlusOne;
    c.program = engine::currentProgram();
    parseOk = !checkPostfix();
    c.outcome = parseOk ? Compilation::Outcome::ok : Compilation::Outcome::unbalanced;
  }
  cache().add(std::move(c));
  return parseOk;
}
