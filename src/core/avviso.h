// The notice dialog Tversione: a language file was refused. It names the
// file (without its folders) under "The program cannot open file".
#pragma once

#include <string>

#include "core/programdialog.h"

class QLabel;

class Tversione : public ProgramDialog {
  Q_OBJECT
 public:
  // The refused file's name as the user chose it (the file system's name,
  // UTF-8).
  Tversione(QWidget* owner, const std::string& refusedFileName);

  QLabel* Image1;
  QLabel* Label1;
  QLabel* Label2;

  void BitBtn1Click() override;

 protected:
  // FormMouseDown: a press on the background beeps.
  void mousePressEvent(QMouseEvent* event) override;
};
