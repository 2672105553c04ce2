// Hooks of the platform's services installed for one scope: whatever way
// the test leaves the scope (an ASSERT that fails, an exception), the hook
// it replaced is back. Tests install hooks only through these.
//
//   ScopedMessageHook boxes([](const platform::MessageRequest&) { return platform::Ok; });
//   ModalAnswers modals;          // a fixture member, usually
//   answerModal<Timmissione>([](Timmissione* d) {
//     d->nome->setText("x^2");
//     d->BitBtn1Click();          // closes with OK, or stays open
//   });
//   w->aggiornaClick();           // the dialog is answered synchronously
//   EXPECT_EQ(modals.answered(), 1);
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QSize>
#include <functional>
#include <utility>

#include "platform/help.h"
#include "platform/services.h"

namespace testsupport {

// The fixed desktop of the tests, whatever the machine's: a 1024 x 768
// screen at 96 pixels an inch. main() sets it; a fixture that changes the
// screen puts this one back, and every tool desktop starts on it.
inline void useTestScreen() {
  platform::setScreenSize(QSize(1024, 768));
  platform::setPixelsPerInch(96);
}

// A hook of one service for the scope: set(hook) installs it and returns
// the one it replaced, which the destructor puts back.
template <class Hook>
class ScopedHook {
 public:
  ScopedHook(Hook (*set)(Hook), Hook hook) : set_(set), saved_(set(std::move(hook))) {}
  ~ScopedHook() { set_(std::move(saved_)); }
  ScopedHook(const ScopedHook&) = delete;
  ScopedHook& operator=(const ScopedHook&) = delete;

 private:
  Hook (*set_)(Hook);
  Hook saved_;
};

struct ScopedMessageHook : ScopedHook<platform::MessageHook> {
  explicit ScopedMessageHook(platform::MessageHook hook)
      : ScopedHook(&platform::setMessageHook, std::move(hook)) {}
};
struct ScopedModalHook : ScopedHook<platform::ModalHook> {
  explicit ScopedModalHook(platform::ModalHook hook)
      : ScopedHook(&platform::setModalHook, std::move(hook)) {}
};
struct ScopedShellHook : ScopedHook<platform::ShellHook> {
  explicit ScopedShellHook(platform::ShellHook hook)
      : ScopedHook(&platform::setShellHook, std::move(hook)) {}
};
struct ScopedHelpHandler : ScopedHook<platform::HelpHandler> {
  explicit ScopedHelpHandler(platform::HelpHandler handler)
      : ScopedHook(&platform::setHelpHandler, std::move(handler)) {}
};

// The answers to the modal dialogs of a test, given before the action that
// opens them: while a ModalAnswers exists (a fixture member, say) every
// modal dialog is answered synchronously by the answer given last through
// answerModal<D>(fn), which is used up by the dialog it answers; a later
// call replaces an answer no dialog has used. A dialog without an answer,
// or of another type, is a failure and is closed with Rejected; so is a
// dialog that fn leaves open.
class ModalAnswers {
 public:
  ModalAnswers() : previous_(current_), hook_([this](QDialog* dialog) { answer(dialog); }) {
    current_ = this;
  }
  ~ModalAnswers() { current_ = previous_; }
  ModalAnswers(const ModalAnswers&) = delete;
  ModalAnswers& operator=(const ModalAnswers&) = delete;

  template <class D>
  void next(std::function<void(D*)> fn) {
    pending_ = [fn = std::move(fn)](QDialog* dialog) {
      auto* d = dynamic_cast<D*>(dialog);
      if (!d) return false;
      fn(d);
      return true;
    };
  }
  // The dialogs answered so far.
  int answered() const { return answered_; }
  bool pending() const { return static_cast<bool>(pending_); }
  static ModalAnswers* current() { return current_; }

 private:
  void answer(QDialog* dialog) {
    auto fn = std::move(pending_);
    pending_ = nullptr;
    if (!fn || !fn(dialog)) {
      ADD_FAILURE() << "unexpected dialog " << dialog->objectName().toStdString();
      dialog->reject();
      return;
    }
    ++answered_;
  }

  static inline ModalAnswers* current_ = nullptr;
  ModalAnswers* previous_;
  ScopedModalHook hook_;
  std::function<bool(QDialog*)> pending_;
  int answered_ = 0;
};

// The next modal dialog, of type D, is answered by fn (see ModalAnswers).
template <class D>
void answerModal(std::function<void(D*)> fn) {
  if (ModalAnswers* answers = ModalAnswers::current())
    answers->next<D>(std::move(fn));
  else
    ADD_FAILURE() << "answerModal without a ModalAnswers in scope";
}

}  // namespace testsupport

using testsupport::answerModal;
using testsupport::ModalAnswers;
using testsupport::ScopedHelpHandler;
using testsupport::ScopedMessageHook;
using testsupport::ScopedModalHook;
using testsupport::ScopedShellHook;
using testsupport::useTestScreen;
