/*
 * Builds the two silver bars and keeps a backing picture as large as the window. fitPicture
 * creates the canvas on its first call, and only from then on do resize events refit the picture.
 * A derived window therefore has to call fitPicture before it uses canvas().
 */
#include "combinatorics/combinatoricswindow.h"

#include <QHBoxLayout>
#include <QToolBar>
#include <algorithm>

CombinatoricsWindow::CombinatoricsWindow(int k, QWidget* owner, QColor background)
    : Tstrumento(k, owner), background_(background) {}

QWidget* CombinatoricsWindow::makeControlBar(const QString& name, QToolBar*& toolBar) {
  controlBar_ = new QWidget(this);
  controlBar_->setObjectName(name);
  controlBar_->setAutoFillBackground(true);
  auto p = controlBar_->palette();
  p.setColor(QPalette::Window, QColor(192, 192, 192));
  p.setColor(QPalette::WindowText, Qt::black);
  controlBar_->setPalette(p);
  controlBar_->setFont(platform::toQFont(platform::Font{}));
  auto* layout = new QHBoxLayout(controlBar_);
  layout->setContentsMargins(2, 2, 2, 2);
  toolBar = new QToolBar(controlBar_);
  toolBar->setIconSize(QSize(16, 16));  // the images of ImageList1
  layout->addWidget(toolBar);
  layout->addStretch(1);
  attachPopup(controlBar_);
  return controlBar_;
}

QWidget* CombinatoricsWindow::makeBottomBar() {
  bottomBar_ = new QWidget(this);
  bottomBar_->setObjectName(QStringLiteral("sotto"));
  bottomBar_->setAutoFillBackground(true);
  auto p = bottomBar_->palette();
  p.setColor(QPalette::Window, QColor(192, 192, 192));
  bottomBar_->setPalette(p);
  return bottomBar_;
}

void CombinatoricsWindow::fitPicture() {
  QImage& picture = backingImage();
  if (picture.size() != size()) {
    // A side of zero becomes one pixel, so a collapsed window still gets a picture that can be
    // drawn on.
    QImage bigger = platform::makeBitmap(std::max(1, width()), std::max(1, height()), background_);
    {
      // New ground is painted first and the old picture laid over it at the top left, so earlier
      // drawing survives. The block ends the temporary canvas before the image is assigned below.
      platform::Canvas fresh(&bigger);
      paintNewPicture(fresh);
      if (!picture.isNull()) fresh.draw(0, 0, picture);
    }
    picture = bigger;
  }
  if (!canvas_)
    canvas_ = std::make_unique<platform::Canvas>(&picture);
  else
    canvas_->setImage(&picture);
  placeBars();
}

void CombinatoricsWindow::placeBars() {
  if (controlBar_) controlBar_->setGeometry(0, 0, width(), controlBar_->sizeHint().height());
  if (bottomBar_)
    bottomBar_->setGeometry(0, height() - bottomBar_->height(), width(), bottomBar_->height());
}

void CombinatoricsWindow::resizeEvent(QResizeEvent* event) {
  Tstrumento::resizeEvent(event);
  // Before the first fitPicture call there is no canvas, and an early resize event goes to the
  // base class alone.
  if (canvas_) fitPicture();
}
