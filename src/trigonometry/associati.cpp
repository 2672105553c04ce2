/*
 * Sets up the associated-arcs window by giving DiscWindow a specification and filling the model
 * that its overrides read.
 */
#include "trigonometry/associati.h"

#include "platform/fonts.h"
#include "platform/services.h"
#include "platform/win1252.h"

namespace trigonometry {

// QPointer turns null by itself when the window is destroyed.
QPointer<Tarchi> archi;

namespace {

DiscWindowSpec associatedSpec() {
  std::vector<QString> items;
  for (int i = 0; i < associatedArcCount; ++i)
    items.push_back(platform::displayText(QStringLiteral("Symbol"),
                                          platform::fromWin1252(associatedArcName(i))));
  return {archiTool,
          AssociatedModel::minAngle,
          AssociatedModel::maxAngle,
          AssociatedModel::startAngle,
          false,
          items,
          true,
          true,
          true};
}

}  // namespace

Tarchi::Tarchi(QWidget* owner) : DiscWindow(associatedSpec(), owner) {
  archi = this;
  // Fills the frame and labels that the overrides hand to DiscWindow, so it comes before
  // finishCreation().
  model_.create(width(), height(), platform::screenWidth());
  finishCreation(associatedLayout(width(), height()));
}

Tarchi::~Tarchi() = default;

}  // namespace trigonometry
