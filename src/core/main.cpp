// The program: the application with its title and help file, the main
// window `calvorum`, the message loop.
#include "core/cvr.h"
#include "core/guida.h"
#include "platform/application.h"
#include "platform/help.h"
#include "platform/services.h"

int main(int argc, char** argv) {
  platform::Application application(argc, argv);
  platform::setHelpFile(QStringLiteral("Calvora.HLP"));
  platform::setApplicationTitle(QStringLiteral("Calvora"));
  QApplication::setApplicationName(QStringLiteral("Calvora"));
  installHelpViewer();
  calvorum = new Tcalvorum;
  calvorum->show();
  const int result = QApplication::exec();
  delete calvorum;
  return result;
}
