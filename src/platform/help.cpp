/*
 * Keeps the current help file, the handler and the recorded requests in one shared state; both
 * open functions go through send().
 */
#include "platform/help.h"

#include <utility>

namespace platform {

namespace {
struct State {
  QString file = QStringLiteral("Calvora.HLP");
  HelpHandler handler;
  std::vector<HelpRequest> requests;
};
State& state() {
  static State s;
  return s;
}
void send(HelpRequest request) {
  State& s = state();
  // Filled in at sending time, so a later setHelpFile() leaves recorded requests as they were.
  request.file = s.file;
  // Recorded before the call, so the handler already finds the request in the list.
  s.requests.push_back(request);
  if (s.handler) s.handler(request);
}
}  // namespace

void setHelpFile(const QString& fileName) {
  state().file = fileName;
}
QString helpFile() {
  return state().file;
}

HelpHandler setHelpHandler(HelpHandler handler) {
  return std::exchange(state().handler, std::move(handler));
}

void openHelpTopic(int topic) {
  send({HelpRequest::Kind::Topic, topic, {}});
}
void openHelpContents() {
  send({HelpRequest::Kind::Contents, 0, {}});
}

const std::vector<HelpRequest>& helpRequests() {
  return state().requests;
}
void clearHelpRequests() {
  state().requests.clear();
}

}  // namespace platform
