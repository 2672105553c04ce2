// Hooks of the platform's services installed for one scope: whatever way
// the test leaves the scope (an ASSERT that fails, an exception), the hook
// it replaced is back. Tests install hooks only through these.
//
//   ScopedMessageHook boxes([](const platform::MessageRequest&) { return platform::Ok; });
//   ModalAnswer<Timmissione> answer([](Timmissione* d) {
//     d->nome->setText("x^2");
//     d->BitBtn1Click();          // closes with OK, or stays open
//   });
//   w->aggiornaClick();           // the dialog is answered synchronously
//   EXPECT_EQ(answer.count(), 1);
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <functional>
#include <utility>

#include "platform/services.h"

namespace testsupport {

class ScopedMessageHook {
 public:
  explicit ScopedMessageHook(platform::MessageHook hook)
      : saved_(platform::setMessageHook(std::move(hook))) {}
  ~ScopedMessageHook() { platform::setMessageHook(std::move(saved_)); }
  ScopedMessageHook(const ScopedMessageHook&) = delete;
  ScopedMessageHook& operator=(const ScopedMessageHook&) = delete;

 private:
  platform::MessageHook saved_;
};

class ScopedModalHook {
 public:
  explicit ScopedModalHook(platform::ModalHook hook)
      : saved_(platform::setModalHook(std::move(hook))) {}
  ~ScopedModalHook() { platform::setModalHook(std::move(saved_)); }
  ScopedModalHook(const ScopedModalHook&) = delete;
  ScopedModalHook& operator=(const ScopedModalHook&) = delete;

 private:
  platform::ModalHook saved_;
};

// Answers every modal dialog of type D with fn while it exists; a dialog of
// another type is a failure and is closed with Rejected. A dialog that fn
// leaves open is closed with Rejected too.
template <class D>
class ModalAnswer {
 public:
  explicit ModalAnswer(std::function<void(D*)> fn)
      : hook_([this, fn = std::move(fn)](QDialog* dialog) {
          auto* d = qobject_cast<D*>(dialog);
          if (!d) {
            ADD_FAILURE() << "unexpected dialog " << dialog->objectName().toStdString();
            dialog->reject();
            return;
          }
          ++count_;
          fn(d);
        }) {}
  // The dialogs answered.
  int count() const { return count_; }

 private:
  int count_ = 0;
  ScopedModalHook hook_;
};

}  // namespace testsupport

using testsupport::ModalAnswer;
using testsupport::ScopedMessageHook;
using testsupport::ScopedModalHook;
