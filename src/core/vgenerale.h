// Program-wide state shared by the windows: settings of the run, layout
// metrics of the tool windows, the expression engine's interface and the
// state that the plotting tools share with their dialogs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/texttables.h"

using Byte = std::uint8_t;
using Single = float;
using Extended = long double;

inline constexpr int toolCount = 45;

// Settings and bookkeeping of the run.
extern Byte language;  // 0 Italian, 1 English, 2 French, 3 loaded file
extern bool showHints;
extern std::array<bool, toolCount + 1> toolClosed;  // entries 1..45
extern int toolWidth;
extern int toolHeight;
extern int barHeight;
extern int labelHeight;
extern int labelTop;
extern bool largeFonts;
extern std::string languageFileName;  // the file system's name (UTF-8), at most 250 characters
extern Byte splashTicks;

// The calculator's last result.
extern Extended calcResult;

// The expression engine's interface. Texts are Windows-1252 bytes.
// A caller checks a typed formula with the chain checkLastChar,
// normaliseExpression, validateChars, insertImplicitOps (each only while
// parseOk holds) and stores the normalised text in a slot; it compiles a
// slot with beginExpression, toPostfix, storeTokens and
// `parseOk = !checkPostfix()`, then calls evaluatePostfix once per sample
// with xValue (and yValue) set. Compiling a slot again costs a look-up: the
// same text in the same mode gives the same tokens and program. A tool
// that keeps several formulas compiles each into a program of its own
// (core/compiledformula.h).
extern std::string expressionText;  // the text being checked, in place
extern bool parseOk;
extern Byte variableMode;      // 0 constants, 1 x, 2 t read as x, 3 x and y
extern std::string errorText;  // at most 60 characters
extern std::array<std::string, 21> expressionSlots;
extern Single xValue;
extern Single yValue;
extern Single angleFactor;  // pi/180 for degrees, 1 for radians
extern bool pointDefined;   // false after a failed evaluation

// Nodes of the compiler's and the evaluator's lists, owned by the engine.
struct TOpNode {
  char op;
  TOpNode* next;
};
struct s {
  std::string text;
  s* next;
};
struct TValueNode {
  Extended value;
  TValueNode* next;
};
extern TOpNode* opStack;
extern s* outList;
extern TValueNode* valStack;

// The compiled expression: tokenArray[1] holds the last postfix token,
// tokenArray[tokenCountPlusOne - 1] the first; entry 0 is unused. The list
// grows with the formula.
extern std::vector<std::string> tokenArray;
extern int tokenCountPlusOne;

// Error codes: 1 "arcsinus or arcosinus out of range", 2 "Sintax error",
// 3 "Immaginary values", 4 "Immaginary numer", 5 "Log of a numer <= 0",
// 6 "Division by 0", 7 "Overflow".
void setParseError(Byte code);

// The checking chain; each step works on expressionText.
void checkLastChar();
void normaliseExpression();
void replaceName(const std::string& name, char code);
void validateChars();
void insertImplicitOps();

// The whole checking chain on expressionText, each step while parseOk
// holds (callers set parseOk and variableMode first); returns parseOk.
bool runCheckingChain();

// Compiling a slot and evaluating it.
// beginExpression, toPostfix, storeTokens and checkPostfix on one slot,
// each while parseOk holds; returns parseOk.
bool compileExpressionSlot(Byte slot);
void beginExpression(Byte slot);
void toPostfix(TOpNode*& opStack, s*& outList, const std::string& text);
void storeTokens(s* list);
bool checkPostfix();  // true (after error 2) when the tokens do not balance
// The value of the expression compiled by the last storeTokens, as a Single.
// A result beyond the range of Single or of Extended raises
// platform::RuntimeError. (It runs the compiled program, not tokenArray:
// after changing tokenArray by hand, call engine::compileTokens() from
// core/engineprogram.h.)
Single evaluatePostfix(TValueNode*& valStack);
Extended applyOperator(char op, Extended left, Extended right);
void endExpression();

// The list operations.
void pushOperator(TOpNode*& opStack, char op);
void popOperatorToOutput(TOpNode*& opStack, s*& outList);
void dropOperator(TOpNode*& opStack);
void pushValue(TValueNode*& valStack, Extended v);
Extended popValue(TValueNode*& valStack);  // error 2 on an empty stack

// An angle in radians as its whole degrees (at most 3 characters), whole
// minutes and rounded seconds (at most 2 characters each).
std::string degreesText(Extended x);
std::string minutesText(Extended x);
std::string secondsText(Extended x);

// Shared state of the plotting tools and their dialogs.
extern const std::array<Single, 7> scaleSteps;
extern bool showGrid;
extern bool graphReady;
extern bool graphChanged;
extern bool showSymmetryCentre;
extern Byte symmetryKind;
extern std::array<bool, 4> dialogFirstActivation;  // entries 1..3
extern std::array<std::string, 6> affineCoefTexts;
extern std::array<std::string, 3> coefTexts;

// Arrow geometry of the vector tools.
extern std::array<Single, 4> arrowX;
extern std::array<Single, 4> arrowY;

// Every unit's shared variables back to their start values: this unit's
// (which also get them once before main()), the engine's and those of each
// unit that registers its reset (core/sharedstate.h). Tests call it to
// start afresh.
void resetSharedState();
