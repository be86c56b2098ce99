#pragma once
// Keyboard and dialog actions of a person that QTest's helpers do not cover: typing
// any character (QTest::keyClicks sends Latin-1 only), Alt with a letter, following
// the focus with Tab, and answering a real modal box.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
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

// Once a modal box shows, hands it to `answer` (which should close it); polls, since
// the box opens in its own event loop after the call that shows it. Gives up after a
// while, so that a box that never came cannot take a later test's answer.
inline void WhenModalShows(std::function<void(QWidget*)> answer, int triesLeft = 500) {
  QTimer::singleShot(10, [answer, triesLeft] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) return answer(modal);
    if (triesLeft > 0) WhenModalShows(answer, triesLeft - 1);
  });
}

// Presses a button of the next message box.
inline void AnswerNextBox(QMessageBox::StandardButton button) {
  WhenModalShows([button](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal))
      QTest::mouseClick(box->button(button), Qt::LeftButton);
    else
      modal->close();
  });
}

}  // namespace person
