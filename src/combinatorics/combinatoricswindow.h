// What the combinatorics windows share: a control bar across the top that
// holds the tool bar, a bottom bar, and a backing picture that keeps what is
// drawn in it when the window changes size.
#pragma once

#include <QColor>
#include <QString>
#include <memory>

#include "core/strumento.h"
#include "platform/canvas.h"

class QToolBar;

class CombinatoricsWindow : public Tstrumento {
  Q_OBJECT
 public:
  platform::Canvas& canvas() { return *canvas_; }

 protected:
  // The picture's colour where nothing has been drawn yet.
  CombinatoricsWindow(int k, QWidget* owner, QColor background);

  // The strip across the top, silver, holding a tool bar; a right click
  // on it opens PopupMenu1.
  QWidget* makeControlBar(const QString& name, QToolBar*& toolBar);
  // The bottom bar, silver; the tool sizes it and its panels with
  // sizeBottomBar.
  QWidget* makeBottomBar();

  // Makes the picture the window's size: what it held stays, new parts take
  // the background and then paintNewPicture. The canvas draws into it; the
  // bars are laid out again.
  void fitPicture();
  virtual void paintNewPicture(platform::Canvas& /*picture*/) {}
  // The control bar across the top, the bottom bar across the bottom.
  virtual void placeBars();

  void resizeEvent(QResizeEvent* event) override;

  std::unique_ptr<platform::Canvas> canvas_;

 private:
  QColor background_;
  QWidget* controlBar_ = nullptr;
  QWidget* bottomBar_ = nullptr;
};
