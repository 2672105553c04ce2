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

// The OK of a one-function dialog: the stored text takes the field as typed
// (valid or not); when it passes, the slot takes the normalised text and
// parseOk stays true for the tool.
bool verificaFunzione(const std::string& typed, Byte mode, int slot, std::string& stored);

// One field of a multi-field dialog checked while typing: silent, always
// leaves parseOk false; the field's ok flag tells whether it passed.
void verificaCampo(const std::string& typed, Byte mode, int slot, std::string& stored,
                   bool& fieldOk);

struct EntryField {
  std::string typed;
  Byte mode = 1;
  int slot = 0;
  std::string* stored = nullptr;
  bool* ok = nullptr;
  std::string fragment;  // shown after the prefix when the field fails
};

// The OK of a multi-field dialog: every field again in order; graphReady
// cleared; parseOk the conjunction. On failure `message` holds the prefix
// and the fragments of the failing fields.
bool verificaCampi(std::vector<EntryField>& fields, const std::string& prefix,
                   std::string& message);

// A coefficient field: checked in mode 0, then compiled into a program of
// its own (no slot changes) and evaluated at once. Leaves parseOk false
// when it passed.
void valutaCoefficiente(const std::string& typed, std::string& stored, bool& fieldOk, Single& value,
                        const std::string& emptyMessage = "Stringa vuota");

}  // namespace graphs
