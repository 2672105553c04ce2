/*
 * Writes test pictures as PNG files; the widget version only prepares and grabs the widget, then
 * leaves the folder check and the saving to the image version.
 */
#include "support/gallery.h"

#include <QDir>
#include <QWidget>

namespace testsupport {

QString galleryFolder() {
  return qEnvironmentVariable("CALVORA_GALLERY");
}

bool saveToGallery(const QImage& image, const QString& name) {
  const QString folder = galleryFolder();
  if (folder.isEmpty() || image.isNull()) return false;
  if (!QDir().mkpath(folder)) return false;
  // Dots and slashes are replaced too, so "a/b.c" is saved as a_b_c.png directly in the folder.
  QString file = name;
  for (QChar& c : file)
    if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_'))
      c = QLatin1Char('_');
  return image.save(QDir(folder).filePath(file + QStringLiteral(".png")), "PNG");
}

bool saveToGallery(QWidget* widget, const QString& name) {
  if (widget == nullptr) return false;
  if (!widget->testAttribute(Qt::WA_WState_Polished)) widget->ensurePolished();
  if (widget->size().isEmpty()) widget->adjustSize();
  return saveToGallery(widget->grab().toImage(), name);
}

}  // namespace testsupport
