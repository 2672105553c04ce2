#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/services.h"
#include "support/hooks.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::Application app(argc, argv);
  Q_INIT_RESOURCE(calvora);
  // Tests see a fixed desktop, not the machine's, and no modal boxes or
  // shell programs: message boxes answer with their first button and
  // addresses "open".
  useTestScreen();
  platform::setMessageHook([](const platform::MessageRequest& request) {
    for (int button : {platform::Ok, platform::Yes, platform::No, platform::Cancel})
      if (request.buttons & button) return button;
    return static_cast<int>(platform::Ok);
  });
  platform::setShellHook([](const QString&) { return true; });
  platform::setCursorPosHook([](QPoint) {});
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
