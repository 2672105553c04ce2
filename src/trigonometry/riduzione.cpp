/*
 * Sets up the angle reduction window by giving the shared disc window the model's angle limits and
 * two hint texts, then sizing the model and finishing the layout.
 */
#include "trigonometry/riduzione.h"

#include "core/tabletext.h"
#include "platform/services.h"

namespace trigonometry {

QPointer<Triduci> riduci;

namespace {

constexpr int quadrantRow = 19;
constexpr int octantRow = 20;

DiscWindowSpec reductionSpec() {
  return {riduciTool,
          ReductionModel::minAngle,
          ReductionModel::maxAngle,
          ReductionModel::startAngle,
          true,
          {tableText(hintTexts, quadrantRow), tableText(hintTexts, octantRow)},
          false,
          false,
          false};
}

}  // namespace

Triduci::Triduci(QWidget* owner) : DiscWindow(reductionSpec(), owner) {
  riduci = this;
  // The overrides and model_ are usable only from here on, not in the base constructor.
  model_.create(width(), height(), platform::screenWidth());
  finishCreation(reductionLayout(width(), height()));
}

Triduci::~Triduci() = default;

}  // namespace trigonometry
