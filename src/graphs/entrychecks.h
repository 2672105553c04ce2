// The checks of the function-entry dialogs, shared by every dialog that
// takes a formula: one field checked on OK, fields checked silently while
// typing, a multi-field OK, a coefficient evaluated at once, and the
// dialogs' hint memory. Plain C++ over the expression engine.
#pragma once

#include <string>
#include <vector>

#include "core/vgenerale.h"

namespace graphs {

// Runs the checking chain on a typed text in a variable mode: parseOk,
// errorText and expressionText as the engine leaves them ("Stringa vuota"
// for an empty text).
bool checkText(const std::string& typed, Byte mode);

// The check of a one-function dialog's field: `stored` takes the field as
// typed (valid or not); when it passes, the slot takes the normalised text
// and parseOk stays true for the tool. A dialog passes its own copy of the
// text and writes the tool's text only when its OK closes it (EntryDialog).
bool verificaFunzione(const std::string& typed, Byte mode, int slot, std::string& stored);

// One field of a multi-field dialog checked while typing: silent, always
// leaves parseOk false; fieldOk tells whether it passed. It only checks: no
// slot and no stored text changes while the user types (Cancel commits
// nothing).
void verificaCampo(const std::string& typed, Byte mode, bool& fieldOk);

struct EntryField {
  std::string typed;
  Byte mode = 1;
  int slot = 0;
  std::string* stored = nullptr;
  bool* ok = nullptr;
  std::string fragment;  // shown after the prefix when the field fails
};

// The OK of a multi-field dialog: every field checked again in order (each
// ok flag set); graphReady cleared; parseOk the conjunction. When every
// field passes, each slot takes its normalised text and each stored text
// the field as typed; otherwise nothing is written and `message` holds the
// prefix and the fragments of the failing fields.
bool verificaCampi(std::vector<EntryField>& fields, const std::string& prefix,
                   std::string& message);

// A coefficient field: checked in mode 0, then compiled into a program of
// its own (no slot changes) and evaluated at once. Leaves parseOk false
// when it passed.
void valutaCoefficiente(const std::string& typed, std::string& stored, bool& fieldOk, Single& value,
                        const std::string& emptyMessage = "Stringa vuota");

}  // namespace graphs
