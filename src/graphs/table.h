// Ttabellina: the table of the zeros, maxima, minima and inflection points
// that the last drawings of the function graph tool found.
#pragma once

#include <QDialog>

#include "graphs/funzxpolimath.h"

class QPushButton;
class QTableWidget;

namespace graphs {

class Ttabellina : public QDialog {
  Q_OBJECT
 public:
  Ttabellina(QWidget* owner, const PointList& zeros, const PointList& maxima,
             const PointList& minima, const PointList& inflections);

  QTableWidget* griglia = nullptr;
  QPushButton* BitBtn1 = nullptr;
};

}  // namespace graphs
