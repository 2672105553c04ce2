// Help: the current help file and the help commands. The viewer registers
// a handler; every request is also recorded so tests can observe it.
#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace platform {

struct HelpRequest {
  enum class Kind { Topic, Contents };
  Kind kind = Kind::Contents;
  int topic = 0;
  QString file;
};

void setHelpFile(const QString& fileName);
QString helpFile();

using HelpHandler = std::function<void(const HelpRequest&)>;
// Returns the handler it replaced; nullptr removes it.
HelpHandler setHelpHandler(HelpHandler handler);

// Opens the help file at a topic (a help-context number) / at its contents.
void openHelpTopic(int topic);
void openHelpContents();

const std::vector<HelpRequest>& helpRequests();
void clearHelpRequests();

}  // namespace platform
