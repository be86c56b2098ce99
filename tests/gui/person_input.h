#pragma once
// Keyboard and dialog actions of a person that QTest's helpers do not cover: typing
// any character (QTest::keyClicks sends Latin-1 only), Alt with a letter, a key where
// the keyboard focus is, following the focus with Tab, and answering a real modal
// window within a deadline.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace person {

// Types each character (a surrogate pair counts as one) into the focused widget.
inline void TypeAny(QWidget* widget, const QString& text) {
  for (int i = 0; i < text.size(); ++i) {
    const int n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString ch = text.mid(i, n);
    i += n - 1;
    QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, ch, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, ch, Qt::NoModifier);
  }
}

// Alt with a letter, pressed where the keyboard focus is (or on the window).
inline void PressAlt(QWidget* window, Qt::Key letter) {
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus && focus->window() == window ? focus : window, letter, Qt::AltModifier);
}

// A key pressed where the keyboard focus is: the focused control, or the window when
// no control has it.
inline void PressHere(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus && focus->window() == window ? focus : window, key, modifiers);
}

inline std::string NameOf(const QWidget* widget) {
  return widget ? widget->objectName().toStdString() : std::string("(none)");
}

// The names of the controls that the focus visits from `start` on, pressing Tab
// `presses` times.
inline std::vector<std::string> FollowTab(QWidget* start, int presses) {
  start->setFocus(Qt::TabFocusReason);
  std::vector<std::string> visited{NameOf(QApplication::focusWidget())};
  for (int i = 0; i < presses; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(NameOf(QApplication::focusWidget()));
  }
  return visited;
}

// How long a modal window may take to show, and to close once answered.
constexpr int kModalDeadlineMs = 10000;

// Once a modal window shows that was not there when this was called, and is the active
// window, hands it to `answer`, which should close it. Watches from the event loops that
// the program's modal windows run, so call it before the action that shows the window.
// Fails the test, and closes what is left open, when no window comes within the
// deadline or the answered one does not close; a test never hangs on a modal window.
void WhenModalShows(std::function<void(QWidget*)> answer, int deadlineMs = kModalDeadlineMs);

// Presses a button of the next message box.
void AnswerNextBox(QMessageBox::StandardButton button);

// Ends the watches still running: fails for each window that never came and closes
// what is left open. The window tests call it as each test ends, so that a watch
// cannot answer a later test's window.
void EndModalWatches();

}  // namespace person
