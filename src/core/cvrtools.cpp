// The tool windows that the main menu opens. Each line makes the window of
// tool k with the main window as owner and keeps it in the window variable
// of the tool's unit; a tool without a line keeps its menu item disabled.
#include "core/cvr.h"

// Tool units:
#include "calculus/areapoli.h"
#include "calculus/derivata.h"
#include "calculus/differenz.h"
#include "calculus/lagrang.h"
#include "calculus/lpoligoni.h"
#include "calculus/lunglinea.h"
#include "calculus/poligoni.h"
#include "calculus/solrotazione.h"
#include "calculus/superficie.h"
#include "calculus/sviluppo.h"
#include "calculus/trapezoidi.h"
#include "calculus/valormedio.h"
#include "combinatorics/combinatorio.h"
#include "combinatorics/triangolo.h"
#include "geometry/cartesiane.h"
#include "geometry/cubo.h"
#include "geometry/geotrasf.h"
#include "geometry/vettori.h"
#include "graphs/funzcurvetred.h"
#include "graphs/funzeri.h"
#include "graphs/funzpara.h"
#include "graphs/funzpola.h"
#include "graphs/funzsuper.h"
#include "graphs/funztrasf.h"
#include "graphs/funzxpoli.h"
#include "graphs/fuzinversa.h"
#include "optimisation/anvismax.h"
#include "optimisation/camrifl.h"
#include "optimisation/camrifr.h"
#include "optimisation/inscribed.h"
#include "optimisation/prisma.h"
#include "trigonometry/associati.h"
#include "trigonometry/disequa.h"
#include "trigonometry/disequalineari.h"
#include "trigonometry/disequasecgrado.h"
#include "trigonometry/disequatrig.h"
#include "trigonometry/equalineari.h"
#include "trigonometry/equasecgrado.h"
#include "trigonometry/equatrig.h"
#include "trigonometry/funztrig.h"
#include "trigonometry/riduzione.h"

// Asking for the list creates no window: one is made only when an entry's make is called, and
// every such call makes a new one. The entries run from 1 to 45 without gaps or duplicates, which
// puts tool k at index k - 1, so k = 36 is at index 35. Nothing here checks this: k is a plain
// int, and a repeated or missing number still compiles. A new line needs the header of its unit
// among the includes above, since both new and the conversion to Tstrumento* require the complete
// class.
const std::vector<ToolFactoryEntry>& toolFactories() {
  // The static vector is built on the first call and kept for the rest of the run; the language
  // guarantees a single construction even when first calls overlap. The lambdas capture nothing,
  // so an entry holds neither a window nor an owner. In each, the constructor runs first, then the
  // unit's window variable is assigned, and the result goes back as a Tstrumento*. A constructor
  // therefore still sees the variable's former value, and if it throws, the variable keeps that
  // value. For k = 36, binomio is a QPointer, so a second call points it to the newer Tbinomio
  // without deleting the earlier one.
  static const std::vector<ToolFactoryEntry> factories = {
      // Tool windows built so far, one line each:
      // clang-format off
      {1, [](QWidget* owner) -> Tstrumento* { return optimisation::visione = new optimisation::Tvisione(owner); }},
      {2, [](QWidget* owner) -> Tstrumento* { return calculus::Superpoli = new calculus::TSuperpoli(owner); }},
      {3, [](QWidget* owner) -> Tstrumento* { return trigonometry::archi = new trigonometry::Tarchi(owner); }},
      {4, [](QWidget* owner) -> Tstrumento* { return optimisation::crifle = new optimisation::Tcrifle(owner); }},
      {5, [](QWidget* owner) -> Tstrumento* { return optimisation::crifra = new optimisation::Tcrifra(owner); }},
      {6, [](QWidget* owner) -> Tstrumento* { return trigonometry::equa = new trigonometry::Tequa(owner); }},
      {7, [](QWidget* owner) -> Tstrumento* { return calculus::deriv = new calculus::Tderiv(owner); }},
      {8, [](QWidget* owner) -> Tstrumento* { return calculus::differen = new calculus::Tdifferen(owner); }},
      {9, [](QWidget* owner) -> Tstrumento* { return trigonometry::disequatr = new trigonometry::Tdisequatr(owner); }},
      {10, [](QWidget* owner) -> Tstrumento* { return graphs::fpara = new graphs::Tfpara(owner); }},
      {11, [](QWidget* owner) -> Tstrumento* { return graphs::fpola = new graphs::Tfpola(owner); }},
      {12, [](QWidget* owner) -> Tstrumento* { return graphs::fsuper = new graphs::Tfsuper(owner); }},
      {13, [](QWidget* owner) -> Tstrumento* { return trigonometry::ftrigon = new trigonometry::Tftrigon(owner); }},
      {14, [](QWidget* owner) -> Tstrumento* { return graphs::fpoli = new graphs::Tfpoli(owner); }},
      {15, [](QWidget* owner) -> Tstrumento* { return calculus::latipoli = new calculus::Tlatipoli(owner); }},
      {16, [](QWidget* owner) -> Tstrumento* { return calculus::poli = new calculus::Tpoli(owner); }},
      {17, [](QWidget* owner) -> Tstrumento* { return optimisation::prism = new optimisation::Tprism(owner); }},
      {18, [](QWidget* owner) -> Tstrumento* { return optimisation::quinqu = new optimisation::Tquinqu(owner); }},
      {19, [](QWidget* owner) -> Tstrumento* { return optimisation::retinsc = new optimisation::Tretinsc(owner); }},
      {20, [](QWidget* owner) -> Tstrumento* { return optimisation::rettang = new optimisation::Trettang(owner); }},
      {21, [](QWidget* owner) -> Tstrumento* { return trigonometry::riduci = new trigonometry::Triduci(owner); }},
      {22, [](QWidget* owner) -> Tstrumento* { return optimisation::trainsc = new optimisation::Ttrainsc(owner); }},
      {23, [](QWidget* owner) -> Tstrumento* { return calculus::trap = new calculus::Ttrap(owner); }},
      {24, [](QWidget* owner) -> Tstrumento* { return optimisation::trinsc = new optimisation::Ttrinsc(owner); }},
      {25, [](QWidget* owner) -> Tstrumento* { return graphs::fzeri = new graphs::Tfzeri(owner); }},
      {26, [](QWidget* owner) -> Tstrumento* { return graphs::finversa = new graphs::Tfinversa(owner); }},
      {27, [](QWidget* owner) -> Tstrumento* { return combinatorics::combina = new combinatorics::Tcombina(owner); }},
      {28, [](QWidget* owner) -> Tstrumento* { return trigonometry::equasecondogrado = new trigonometry::Tequasecondogrado(owner); }},
      {29, [](QWidget* owner) -> Tstrumento* { return trigonometry::disequasecondogrado = new trigonometry::Tdisequasecondogrado(owner); }},
      {30, [](QWidget* owner) -> Tstrumento* { return trigonometry::equazionilineari = new trigonometry::Tequazionilineari(owner); }},
      {31, [](QWidget* owner) -> Tstrumento* { return trigonometry::disequazionilineari = new trigonometry::Tdisequazionilineari(owner); }},
      {32, [](QWidget* owner) -> Tstrumento* { return graphs::fcurvetred = new graphs::Tfcurvetred(owner); }},
      {33, [](QWidget* owner) -> Tstrumento* { return trigonometry::disequazioni = new trigonometry::Tdisequazioni(owner); }},
      {34, [](QWidget* owner) -> Tstrumento* { return geometry::geo = new geometry::Tgeo(owner); }},
      {35, [](QWidget* owner) -> Tstrumento* { return geometry::uncubo = new geometry::Tuncubo(owner); }},
      {36, [](QWidget* owner) -> Tstrumento* { return combinatorics::binomio = new combinatorics::Tbinomio(owner); }},
      {37, [](QWidget* owner) -> Tstrumento* { return geometry::vector = new geometry::Tvector(owner); }},
      {38, [](QWidget* owner) -> Tstrumento* { return geometry::cartes = new geometry::Tcartes(owner); }},
      {39, [](QWidget* owner) -> Tstrumento* { return calculus::lagrange = new calculus::Tlagrange(owner); }},
      {40, [](QWidget* owner) -> Tstrumento* { return calculus::aree = new calculus::Taree(owner); }},
      {41, [](QWidget* owner) -> Tstrumento* { return calculus::vmedio = new calculus::Tvmedio(owner); }},
      {42, [](QWidget* owner) -> Tstrumento* { return calculus::solidirot = new calculus::Tsolidirot(owner); }},
      {43, [](QWidget* owner) -> Tstrumento* { return graphs::ftrasf = new graphs::Tftrasf(owner); }},
      {44, [](QWidget* owner) -> Tstrumento* { return calculus::serie = new calculus::Tserie(owner); }},
      {45, [](QWidget* owner) -> Tstrumento* { return calculus::intelinea = new calculus::Tintelinea(owner); }},
      // clang-format on
  };
  // The reference leads to the one shared vector, so no call copies the 45 entries for its caller,
  // and a reference or iterator kept by a caller stays valid until static objects are destroyed at
  // exit. The list is const, so a replacement set through overrideToolFactory has to be kept
  // outside it, and code that reads this list directly gets the program's own factories. An entry
  // can be used again after its window is gone: when a Tbinomio is destroyed, binomio becomes
  // null, and the next call of make for k = 36 creates another window and sets the variable again.
  return factories;
}
