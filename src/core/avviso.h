// The notice dialog Tversione: a language file was refused. It names the
// file (without its folders) under "The program cannot open file".
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QPushButton;

class Tversione : public QDialog {
  Q_OBJECT
 public:
  // The refused file's name as the user chose it (the file system's name,
  // UTF-8).
  Tversione(QWidget* owner, const std::string& refusedFileName);

  QLabel* Image1;
  QLabel* Label1;
  QLabel* Label2;
  QPushButton* BitBtn1;

  void BitBtn1Click();

 protected:
  // FormMouseDown: a press on the background beeps.
  void mousePressEvent(QMouseEvent* event) override;
};
