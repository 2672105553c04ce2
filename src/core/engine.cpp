// The expression engine: the checking chain that normalises a typed
// formula, the compiler to postfix tokens and the angle texts.
#include <cmath>
#include <cstring>
#include <memory>

#include "core/engineprogram.h"
#include "core/vgenerale.h"
#include "platform/runtimeerror.h"

namespace {

// Turns a typed formula into one-character codes, then into postfix tokens, and formats angles as
// degrees, minutes and seconds. runCheckingChain rewrites expressionText in place;
// compileExpressionSlot reads its text from expressionSlots instead, so the normalised text must
// be in the slot beforehand. The steps pass results through shared globals, above all parseOk,
// which must be true on entry to either function because a false value skips the steps. List nodes
// belong to one pool, and the stack and list heads are plain pointers into it that must be reset
// whenever their nodes are released.
bool isIn(char c, const char* set) {
  // strchr also finds the terminating zero of a set, so without the first test a zero character
  // would belong to every set.
  return c != '\0' && std::strchr(set, c) != nullptr;
}

bool isAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The cast gives the constant the same sign as a byte read from a text; where char is signed, a
// plain 0xEC would never compare equal.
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
  std::vector<std::unique_ptr<TOpNode>> opNodes;
  std::vector<std::unique_ptr<s>> outNodes;
  std::vector<std::unique_ptr<TValueNode>> valueNodes;
  // Borrowed pointers to popped nodes that valueNodes still owns, kept for reuse by pushValue.
  std::vector<TValueNode*> freeValueNodes;

  void releaseCompilation() {
    opNodes.clear();
    outNodes.clear();
  }
  void releaseValues() {
    // The borrowed pointers go first, so none is left pointing at a freed node.
    freeValueNodes.clear();
    valueNodes.clear();
  }
};

NodePool& pool() {
  static NodePool p;
  return p;
}

TOpNode* newBottomNode() {
  auto node = std::make_unique<TOpNode>();
  node->op = '@';
  // The bottom links to itself, so following next never yields a null pointer, and its '@' tells
  // the pop functions to stop.
  node->next = node.get();
  pool().opNodes.push_back(std::move(node));
  return pool().opNodes.back().get();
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
  // A code outside 1 to 7 leaves the text empty but still marks the formula as failed.
  errorText = code >= 1 && code <= 7 ? messages[code] : "";
  parseOk = false;
}

// ---- The checking chain ----

void checkLastChar() {
  errorText.clear();
  if (expressionText.empty()) {
    // An empty formula fails without a message, unlike a bad last character.
    parseOk = false;
    return;
  }
  // Runs before the upper-casing, so T and Y may not end a text, t and y may.
  const char last = expressionText.back();
  if (isIn(last, "(*+,-./") || (isAsciiLetter(last) && !isIn(last, "EIXeitxy"))) {
    setParseError(2);
  }
}

// The code must not occur in the name, or the search would find its own replacement for ever.
// Callers pass capital names and codes that are small letters or signs, so each replacement
// removes a match and creates none.
void replaceName(const std::string& name, char code) {
  if (name.empty()) return;
  for (auto pos = expressionText.find(name); pos != std::string::npos;
       pos = expressionText.find(name)) {
    expressionText.replace(pos, name.size(), 1, code);
  }
}

void normaliseExpression() {
  std::string text;
  text.reserve(expressionText.size());
  for (char c : expressionText) {
    if (c == ' ') continue;
    // With all typed letters in capitals, a small letter can only be a code put in by replaceName.
    text.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  }
  expressionText = std::move(text);
  if (expressionText.empty()) {
    setParseError(2);
    return;
  }
  replaceName(",", '.');
  // Longer names must go before the names they contain: ARCCOS before COS, EXP- before EXP, EXP
  // before E and X, SQRT before T. Replacing E first would turn EXP into "eXP", which the later
  // test for leftover capitals rejects.
  replaceName("ABS", 'h');
  // In the other modes the arc names stay partly in capitals and are rejected below as a syntax
  // error.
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
  // A "+" after an operator or a function is dropped, once per position.
  for (std::size_t i = 0; i < expressionText.size(); ++i) {
    // "2*+3" becomes "2*3". In "2+++3" one sign is dropped and "2++3" remains, which validateChars
    // then rejects.
    if (isIn(expressionText[i], kOperatorsAndFunctions) && i + 1 < expressionText.size() &&
        expressionText[i + 1] == '+') {
      expressionText.erase(i + 1, 1);
    }
  }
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
    // "2*-3" fails here, while "2^-3" passes because it has already become "2#3". An opening
    // parenthesis is not in the first set, so "(-3)" passes too.
    if (isIn(c, kOperatorsAndFunctions) && i + 1 < n && isIn(expressionText[i + 1], "*+-/^")) {
      setParseError(2);
      return;
    }
  }
}

void insertImplicitOps() {
  std::string& t = expressionText;
  if (t.empty()) return;
  // A leading sign becomes a subtraction or addition with 0, since the compiler knows only binary
  // signs: "-x" turns into "0-x" and "(-x)" into "(0-x)".
  if (t[0] == '+' || t[0] == '-') t.insert(0, 1, '0');
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '(' && i + 1 < t.size() && (t[i + 1] == '+' || t[i + 1] == '-')) {
      t.insert(i + 1, 1, '0');
    }
  }
  // Each pass inserts "*" before position i when the character there starts
  // a factor and the one before it cannot precede a factor directly.
  auto pass = [&](auto startsFactor, const char* mayPrecede) {
    for (std::size_t i = 1; i < t.size(); ++i) {
      // After an insertion the factor moves one place right and is met again, but now follows "*",
      // which all three sets allow, so it gets no second one. "2x(3)" becomes "2*x*(3)".
      if (startsFactor(t[i]) && !isIn(t[i - 1], mayPrecede)) t.insert(i, 1, '*');
    }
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
  // The newest output goes to the head, so the list runs from the end of the postfix form to its
  // start.
  list = node.get();
  pool().outNodes.push_back(std::move(node));
  // Only the link moves; the pool keeps the operator node until the compilation is released.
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
  // Reading the node after recycling it is valid, because valueNodes still owns it and nothing has
  // reused it yet.
  return node->value;
}

void beginExpression(Byte slot) {
  pool().releaseCompilation();
  // Repeated compilations add further marks, but toPostfix never reads past the first.
  if (slot < expressionSlots.size()) expressionSlots[slot] += '@';
  opStack = newBottomNode();
  outList = nullptr;
  while (valStack != nullptr) popValue(valStack);
}

void endExpression() {
  // The tokens survive this, since storeTokens copies the texts out of the nodes.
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
      // A token keeps at most 20 characters, yet the position moves past the whole run.
      node->text = text.substr(i, std::min<std::size_t>(j - i, 20));
      node->next = list;
      list = node.get();
      pool().outNodes.push_back(std::move(node));
      i = j;
    } else if (isIn(c, kFunctionCodes) || c == '^' || c == '#' || c == '(') {
      // Pushed without popping anything, so powers group from the right: "2^3^2" gives 2 3 2 ^ ^.
      // A function also waits for a following power: "sx^2" gives x 2 ^ s.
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
      // Functions, powers and equal-ranking operators leave the stack first. A pop does not
      // advance i, so the same character is tested against the new top.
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

void storeTokens(s* list) {
  // Index 0 is a filler, so tokens count from 1, last postfix token first: "1+2*3" is stored as +
  // * 3 2 1 and tokenCountPlusOne becomes 6.
  tokenArray.assign(1, std::string());
  for (s* node = list; node != nullptr; node = node->next) {
    tokenArray.push_back(node->text.substr(0, 50));
  }
  tokenCountPlusOne = static_cast<int>(tokenArray.size());
  engine::compileTokens();
}

// Returns true on failure, so compileExpressionSlot negates it. Each operand adds a value and each
// binary operator uses up one; functions change nothing. One value must remain: "1+2*3" has 3
// operands and 2 operators.
bool checkPostfix() {
  const int n = tokenCountPlusOne - 1;
  int operands = 0;
  int binaries = 0;
  for (int k = 1; k <= n && k < static_cast<int>(tokenArray.size()); ++k) {
    const std::string& token = tokenArray[k];
    Extended value;
    if (engine::convertNumber(token, value) || token == "e" || token == "p" ||
        token == std::string(1, kIgrave) || token == "x" || token == "y") {
      ++operands;
    } else if (!token.empty() && isIn(token[0], "#*+-/^")) {
      ++binaries;
    }
  }
  if (n >= 1 && operands - binaries == 1) return false;
  setParseError(2);
  return true;
}

// ---- Angle texts ----

namespace {

constexpr Extended kPi = 3.14159265358979323846264338327950288L;

// Trunc of the run-time library: a value that no Int64 holds is an
// invalid operation.
long long truncChecked(Extended v) {
  // The limit lies just below 2^63, about 9.223e18, so a value that passes fits the cast.
  if (!std::isfinite(v) || std::fabs(v) >= 9.2e18L) {
    platform::raiseRuntimeError("Invalid floating point operation");
  }
  return static_cast<long long>(v);
}

std::string cut(long long v, std::size_t width) {
  // Keeps the leading characters, and a minus sign counts as one of them.
  return std::to_string(v).substr(0, width);
}

}  // namespace

std::string degreesText(Extended x) {
  const Extended d = x * 180 / kPi;
  return cut(truncChecked(d), 3);
}

std::string minutesText(Extended x) {
  const Extended d = x * 180 / kPi;
  // For 1 radian d is about 57.2958: the degrees are 57, the fraction 0.2958 gives 17 whole
  // minutes, and secondsText rounds the remaining 44.8 to 45.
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
  // The value nodes are gone after releaseValues, so the stack head must not outlive them.
  valStack = nullptr;
  tokenArray.clear();
  tokenCountPlusOne = 0;
  engine::program() = engine::Program();
}

bool runCheckingChain() {
  // No step runs after a failure, so the first error text stays. In mode 1 "2 sin(-x)" becomes
  // "2s(-x)" and finally "2*s(0-x)".
  if (parseOk) checkLastChar();
  if (parseOk) normaliseExpression();
  if (parseOk) validateChars();
  if (parseOk) insertImplicitOps();
  return parseOk;
}

bool compileExpressionSlot(Byte slot) {
  beginExpression(slot);
  if (parseOk) toPostfix(opStack, outList, expressionSlots[slot]);
  if (parseOk) storeTokens(outList);
  // Counting comes last because it needs the array and count that storeTokens fills.
  if (parseOk) parseOk = !checkPostfix();
  return parseOk;
}
