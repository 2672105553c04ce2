// Pictures of what the user sees: when the test run names a folder in
// CALVORA_GALLERY, windows and images are saved there as PNG files so that
// they can be opened and looked at. Without it nothing is written.
#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace testsupport {

// The folder, or an empty text when pictures are not kept.
QString galleryFolder();
// Saves name.png (the name may hold letters, digits, '-' and '_'; other
// characters become '_'). Returns whether a file was written.
bool saveToGallery(const QImage& image, const QString& name);
// A picture of the widget as it would be shown (rendered off-screen).
bool saveToGallery(QWidget* widget, const QString& name);

}  // namespace testsupport

using testsupport::saveToGallery;
