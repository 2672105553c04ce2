// The tool windows that the main menu opens. Each line makes the window of
// tool k with the main window as owner and keeps it in the window variable
// of the tool's unit; a tool without a line keeps its menu item disabled.
#include "core/cvr.h"

// Tool units:
#include "combinatorics/combinatorio.h"
#include "combinatorics/triangolo.h"
#include "graphs/funzxpoli.h"
#include "trigonometry/associati.h"
#include "trigonometry/funztrig.h"
#include "trigonometry/riduzione.h"

const std::vector<ToolFactoryEntry>& toolFactories() {
  static const std::vector<ToolFactoryEntry> factories = {
      // Tool windows built so far:
      {3,
       [](QWidget* owner) -> Tstrumento* {
         return trigonometry::archi = new trigonometry::Tarchi(owner);
       }},
      {13,
       [](QWidget* owner) -> Tstrumento* {
         return trigonometry::ftrigon = new trigonometry::Tftrigon(owner);
       }},
      {14, [](QWidget* owner) -> Tstrumento* { return graphs::fpoli = new graphs::Tfpoli(owner); }},
      {21,
       [](QWidget* owner) -> Tstrumento* {
         return trigonometry::riduci = new trigonometry::Triduci(owner);
       }},
      {27,
       [](QWidget* owner) -> Tstrumento* {
         return combinatorics::combina = new combinatorics::Tcombina(owner);
       }},
      {36,
       [](QWidget* owner) -> Tstrumento* {
         return combinatorics::binomio = new combinatorics::Tbinomio(owner);
       }},
  };
  return factories;
}
