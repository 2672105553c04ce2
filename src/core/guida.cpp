/*
 * Shows help pages in one viewer window that successive requests share. The request's file name is
 * reduced to a lower-case book folder, its topic becomes a page name, and the first help folder
 * that holds the page supplies it; otherwise a notice takes the browser's place. page_ carries the
 * outcome to the other methods: empty means there is no page to show. The viewer changes parent as
 * modal dialogs come and go, so that it stays usable and outlives them.
 */
#include "core/guida.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "core/vgenerale.h"

QString plainHelpFileName(const QString& helpFile) {
  QString name = helpFile.trimmed();
  // The later separator of either kind wins: "C:\docs\Curve.HLP" gives "Curve.HLP". With neither
  // present both searches give -1 and nothing is cut.
  const int cut = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
  if (cut >= 0) name = name.mid(cut + 1);
  if (name.startsWith(QLatin1Char('.'))) name.clear();   // "..", ".hidden"
  const int colon = name.lastIndexOf(QLatin1Char(':'));  // "C:name.hlp"
  if (colon >= 0) name = name.mid(colon + 1);
  return name;
}

QString helpBookName(const QString& helpFile) {
  QString name = plainHelpFileName(helpFile);
  const int dot = name.lastIndexOf(QLatin1Char('.'));
  // Only the last extension goes: "Curve.2.HLP" ends as "curve.2". The book folders need
  // lower-case names, since resource paths are case-sensitive.
  if (dot > 0) name = name.left(dot);
  return name.toLower();
}

// The order is the priority: a page beside the executable wins over the same page in the
// resources. applicationDirPath needs an application object, so without one only the resources are
// searched.
QStringList helpFolders() {
  QStringList folders;
  if (QCoreApplication::instance())
    folders << QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("help"));
  folders << QStringLiteral(":/help");
  return folders;
}

// Topic 12 of "Curve.HLP" is looked for as curve/12.html in each folder in turn; the result is
// empty when the book name is empty or no folder has the page.
QString helpPagePath(const QString& helpFile, int topic) {
  const QString book = helpBookName(helpFile);
  if (book.isEmpty()) return QString();
  const QString page =
      topic == 0 ? QStringLiteral("index.html") : QStringLiteral("%1.html").arg(topic);
  for (const QString& folder : helpFolders()) {
    const QString path = folder + QLatin1Char('/') + book + QLatin1Char('/') + page;
    if (QFileInfo(path).isFile()) return path;
  }
  return QString();
}

QString missingTopicNotice(const QString& helpFile, int topic) {
  const QString file = plainHelpFileName(helpFile);
  switch (language) {
    case 0:
      return topic == 0 ? QStringLiteral("La guida %1 non ha un indice.").arg(file)
                        : QStringLiteral("La guida %1 non ha una pagina per l'argomento %2.")
                              .arg(file)
                              .arg(topic);
    case 2:
      return topic == 0 ? QStringLiteral("L'aide %1 n'a pas de sommaire.").arg(file)
                        : QStringLiteral("L'aide %1 n'a pas de page pour le sujet %2.")
                              .arg(file)
                              .arg(topic);
    default:
      return topic == 0 ? QStringLiteral("The help file %1 has no contents page.").arg(file)
                        : QStringLiteral("The help file %1 has no page for topic %2.")
                              .arg(file)
                              .arg(topic);
  }
}

TGuida::TGuida(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("guida"));
  resize(560, 460);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  notice_ = new QLabel(this);
  // The notice quotes the requested file name, whose characters must not be read as markup.
  notice_->setTextFormat(Qt::PlainText);
  notice_->setWordWrap(true);
  notice_->setAlignment(Qt::AlignCenter);
  notice_->hide();
  browser_ = new QTextBrowser(this);
  browser_->setOpenExternalLinks(false);
  layout->addWidget(notice_, 1);
  layout->addWidget(browser_, 1);
}

void TGuida::showRequest(const platform::HelpRequest& request) {
  // A contents request ignores its topic number; 0 selects index.html.
  const int topic = request.kind == platform::HelpRequest::Kind::Contents ? 0 : request.topic;
  setWindowTitle(plainHelpFileName(request.file));
  page_ = helpPagePath(request.file, topic);
  if (page_.isEmpty()) {
    notice_->setText(missingTopicNotice(request.file, topic));
    notice_->show();
    browser_->hide();
  } else {
    notice_->hide();
    browser_->show();
    // ":/help/curve/12.html" becomes "qrc:/help/curve/12.html", since a resource needs its URL
    // form here.
    const QUrl url = page_.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + page_)
                                                        : QUrl::fromLocalFile(page_);
    browser_->setSource(url);
  }
  // Must come before show(), because setParent hides the window.
  followModalDialog();
  show();
  raise();
  activateWindow();
}

void TGuida::followModalDialog() {
  // A modal dialog blocks every window but its own: while one is open the
  // viewer becomes a window of that dialog, in front of it and usable, and
  // turns back into a window of its own when the dialog goes.
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == this) modal = nullptr;
  QWidget* owner = parentWidget();
  if (modal == owner) return;
  if (owner) owner->removeEventFilter(this);
  // Read before setParent, which can lose the position; a viewer that was never placed is left to
  // the window system.
  const QRect place = geometry();
  const bool placed = testAttribute(Qt::WA_Moved);
  // In front of a dialog that stays on top, it stays on top too.
  setParent(modal,
            modal ? Qt::Window | (modal->windowFlags() & Qt::WindowStaysOnTopHint) : Qt::Window);
  if (placed) setGeometry(place);
  if (modal) modal->installEventFilter(this);
}

bool TGuida::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Hide) {
    // Read before setParent hides the viewer, so that one already closed stays closed. Leaving the
    // dialog here matters because a destroyed parent deletes its children.
    const bool shown = !isHidden();
    watched->removeEventFilter(this);
    const QRect place = geometry();
    setParent(nullptr, Qt::Window);
    setGeometry(place);
    // Shown again once the dialog has finished hiding (it may be freed
    // right after).
    if (shown) QTimer::singleShot(0, this, [this] { show(); });
  }
  return QWidget::eventFilter(watched, event);
}

QString TGuida::noticeText() const {
  return page_.isEmpty() ? notice_->text() : QString();
}

TGuida* helpViewer() {
  static QPointer<TGuida> viewer;
  // The QPointer turns null if the viewer is destroyed, and the next request then builds a new
  // one.
  if (!viewer) {
    viewer = new TGuida;
    // An open viewer must not keep the application running after its other windows have closed.
    viewer->setAttribute(Qt::WA_QuitOnClose, false);
  }
  return viewer;
}

void installHelpViewer() {
  // The window is built at the first request, not here.
  platform::setHelpHandler([](const platform::HelpRequest& r) { helpViewer()->showRequest(r); });
}
