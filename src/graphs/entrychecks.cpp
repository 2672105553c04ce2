/*
 * Checks typed formulas through the engine's globals and hands the outcome to the dialogs. Every
 * check goes through checkText, which overwrites parseOk, errorText and expressionText, so callers
 * copy what they need before the next check. parseOk also tells the tool whether to go ahead,
 * which is why the checks made while typing clear it.
 */
#include "graphs/entrychecks.h"

#include "core/compiledformula.h"
#include "graphs/enginefunction.h"

namespace graphs {

bool checkText(const std::string& typed, Byte mode) {
  variableMode = mode;
  parseOk = true;
  expressionText = typed;
  if (typed.empty()) {
    parseOk = false;
    errorText = "Stringa vuota";
  }
  return runCheckingChain();
}

bool verificaFunzione(const std::string& typed, Byte mode, int slot, std::string& stored) {
  const bool ok = checkText(typed, mode);
  stored = typed;
  if (ok) expressionSlots[slot] = expressionText;
  return ok;
}

void verificaCampo(const std::string& typed, Byte mode, bool& fieldOk) {
  checkText(typed, mode);
  fieldOk = parseOk;
  parseOk = false;
}

bool verificaCampi(std::vector<EntryField>& fields, const std::string& prefix,
                   std::string& message) {
  // Normalised texts wait here because a later field may still fail: with a valid first field and
  // a bad second one, neither slot changes.
  std::vector<std::string> normalised(fields.size());
  bool all = true;
  message = prefix;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    EntryField& f = fields[i];
    bool ok = false;
    verificaCampo(f.typed, f.mode, ok);
    if (f.ok) *f.ok = ok;
    if (ok) {
      normalised[i] = expressionText;
    } else {
      all = false;
      message += f.fragment;
    }
  }
  graphReady = false;
  if (all) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      expressionSlots[fields[i].slot] = normalised[i];
      if (fields[i].stored) *fields[i].stored = fields[i].typed;
    }
    message.clear();
  }
  // verificaCampo left parseOk false even for valid fields, so the joint result is set here.
  parseOk = all;
  return all;
}

// value keeps its old number unless the text both passes the check and compiles.
void valutaCoefficiente(const std::string& typed, std::string& stored, bool& fieldOk, Single& value,
                        const std::string& emptyMessage) {
  checkText(typed, 0);
  if (typed.empty()) errorText = emptyMessage;
  stored = typed;
  fieldOk = parseOk;
  if (!parseOk) return;
  // A program of its own: no slot, and not the expression another tool
  // compiled, changes.
  const CompiledFormula coefficient = compileFormula(expressionText, 0);
  if (coefficient.ok()) {
    value = coefficient.evaluate();
  } else {
    setParseError(2);
  }
  fieldOk = parseOk;
  if (parseOk) parseOk = false;
}

}  // namespace graphs
