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

void verificaCampo(const std::string& typed, Byte mode, int slot, std::string& stored,
                   bool& fieldOk) {
  checkText(typed, mode);
  stored = typed;
  fieldOk = parseOk;
  if (parseOk) {
    expressionSlots[slot] = expressionText;
    parseOk = false;
  }
}

bool verificaCampi(std::vector<EntryField>& fields, const std::string& prefix,
                   std::string& message) {
  std::string scratch;
  for (EntryField& f : fields) {
    bool ok = false;
    verificaCampo(f.typed, f.mode, f.slot, f.stored ? *f.stored : scratch, f.ok ? *f.ok : ok);
  }
  graphReady = false;
  bool all = true;
  message = prefix;
  for (const EntryField& f : fields) {
    if (f.ok && *f.ok) continue;
    all = false;
    message += f.fragment;
  }
  parseOk = all;
  if (all) message.clear();
  return all;
}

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
