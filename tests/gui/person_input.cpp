#include "person_input.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <memory>

namespace person {
namespace {

// Closes a window as its close box would; a dialog is rejected.
void CloseWindowLeftOpen(QWidget* window) {
  if (auto* dialog = qobject_cast<QDialog*>(window))
    dialog->reject();
  else
    window->close();
}

class ModalWatch {
 public:
  ModalWatch(std::function<void(QWidget*)> answer, int deadlineMs)
      : answer_(std::move(answer)),
        before_(QApplication::activeModalWidget()),
        deadlineMs_(deadlineMs) {
    clock_.start();
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    timer_.start();
  }

  // The test ends: whatever this watch still waits for is a failure.
  void End() {
    if (state_ == State::Waiting) {
      ADD_FAILURE() << "a modal window that the test waited for never showed";
      CloseNewModal();
    } else if (state_ != State::Done && box_ && box_->isVisible()) {
      ADD_FAILURE() << "the modal window " << NameOf(box_) << " was left open";
      CloseWindowLeftOpen(box_);
    }
    Finish();
  }

 private:
  enum class State { Waiting, Answering, Answered, Done };

  void Tick() {
    const bool late = clock_.elapsed() > deadlineMs_;
    switch (state_) {
      case State::Waiting:
        if (QWidget* modal = NewModal(); modal && modal->isVisible()) {
          if (QApplication::activeWindow() == modal) return Answer(modal);
          // As a person clicks into a window that shows without the keyboard.
          if (!activated_) modal->activateWindow();
          activated_ = true;
        }
        if (late) {
          ADD_FAILURE() << "no modal window showed within " << deadlineMs_ << " ms";
          CloseNewModal();
          Finish();
        }
        return;
      case State::Answering:
        // The answer runs a window of its own that nobody answers: close it.
        if (late && QApplication::activeModalWidget()) {
          ADD_FAILURE() << "answering " << NameOf(box_) << " hung on "
                        << NameOf(QApplication::activeModalWidget());
          CloseWindowLeftOpen(QApplication::activeModalWidget());
        }
        return;
      case State::Answered:
        if (!box_ || !box_->isVisible()) return Finish();
        if (late) {
          ADD_FAILURE() << "the modal window " << NameOf(box_) << " did not close when answered";
          CloseWindowLeftOpen(box_);
          Finish();
        }
        return;
      case State::Done:
        return;
    }
  }

  void Answer(QWidget* modal) {
    state_ = State::Answering;
    box_ = modal;
    clock_.restart();
    answer_(modal);
    if (state_ == State::Answering) {
      state_ = State::Answered;
      clock_.restart();
    }
  }

  QWidget* NewModal() const {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != before_ ? modal : nullptr;
  }

  void CloseNewModal() {
    if (QWidget* modal = NewModal()) CloseWindowLeftOpen(modal);
  }

  void Finish() {
    state_ = State::Done;
    timer_.stop();
  }

  std::function<void(QWidget*)> answer_;
  QPointer<QWidget> before_;  // the modal window that showed when the watch began
  QPointer<QWidget> box_;     // the window answered
  int deadlineMs_;
  bool activated_ = false;
  State state_ = State::Waiting;
  QElapsedTimer clock_;
  QTimer timer_;
};

std::vector<std::unique_ptr<ModalWatch>>& Watches() {
  static std::vector<std::unique_ptr<ModalWatch>> watches;
  return watches;
}

}  // namespace

void WhenModalShows(std::function<void(QWidget*)> answer, int deadlineMs) {
  Watches().push_back(std::make_unique<ModalWatch>(std::move(answer), deadlineMs));
}

void AnswerNextBox(QMessageBox::StandardButton button) {
  WhenModalShows([button](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr) << NameOf(modal) << " is not a message box";
    ASSERT_NE(box->button(button), nullptr) << "the message box has no such button";
    QTest::mouseClick(static_cast<QWidget*>(box->button(button)), Qt::LeftButton);
  });
}

void EndModalWatches() {
  // Moved out first: ending one may close a window whose loop then runs other watches.
  auto watches = std::move(Watches());
  Watches().clear();
  for (auto& watch : watches) watch->End();
}

}  // namespace person
