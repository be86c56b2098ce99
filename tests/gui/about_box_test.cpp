// The About box: a fresh modal box for every press of "&About", gone when it closes.
#include "window/about_box.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <stdexcept>

#include "harness.h"
#include "person_input.h"

namespace {

// What a test saw of a box while it showed.
struct Shown {
  QPointer<QWidget> box;
  bool isFormAbout = false;
  bool blocksTheWindow = false;
  bool carriedOver = false;  // a mark left on an earlier box
  QString caption;
  QSize clientSize;
  bool fixedSize = false;
  Qt::WindowFlags flags;
  QPoint centre;
  std::string focus;  // the control that had the keyboard focus when the box showed
};

// Once the box shows as the active modal window, notes what it looks like, marks it,
// and closes it the way `close` does.
void WhenTheBoxShows(Shown& seen, std::function<void(QWidget*)> close) {
  person::WhenModalShows([&seen, close](QWidget* box) {
    seen.box = box;
    seen.isFormAbout = box == FormAbout;
    seen.blocksTheWindow = box->isModal() && box->windowModality() == Qt::ApplicationModal;
    seen.carriedOver = box->property("seenByTest").toBool();
    box->setProperty("seenByTest", true);
    seen.caption = box->windowTitle();
    seen.clientSize = box->size();
    seen.fixedSize = box->minimumSize() == box->maximumSize();
    seen.flags = box->windowFlags();
    seen.centre = box->frameGeometry().center();
    seen.focus = person::NameOf(QApplication::focusWidget());
    close(box);
  });
}

void PressClose(QWidget* box) {
  auto* button = box->findChild<QPushButton*>("BitBtn1");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "&Close");
  QTest::mouseClick(button, Qt::LeftButton);
}

void PressAltC(QWidget* box) {
  QTest::keyClick(box, Qt::Key_C, Qt::AltModifier);
}

// Return where the keyboard focus is: on the Close button, which has it when the box
// opens.
void PressReturn(QWidget* box) {
  person::PressHere(box, Qt::Key_Return);
}

class AboutBox : public WindowTest {};

}  // namespace

TEST_F(AboutBox, each_press_of_about_shows_a_fresh_modal_box_that_is_gone_once_closed) {
  OpenWindow();
  for (auto close : {&PressClose, &PressAltC, &PressReturn}) {
    Shown seen;
    WhenTheBoxShows(seen, close);
    Click(w->AboutBtn);
    ASSERT_TRUE(seen.isFormAbout) << "the box did not show as the modal window";
    EXPECT_TRUE(seen.blocksTheWindow);
    EXPECT_FALSE(seen.carriedOver) << "the box was not made afresh";
    EXPECT_EQ(seen.caption, "Information");
    EXPECT_EQ(seen.clientSize, QSize(378, 339));
    EXPECT_TRUE(seen.fixedSize);
    EXPECT_FALSE(seen.flags & (Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(seen.centre, w->screen()->availableGeometry().center());
    EXPECT_EQ(seen.focus, "BitBtn1");
    EXPECT_TRUE(seen.box.isNull()) << "the box was not destroyed";
    EXPECT_EQ(FormAbout, nullptr);
    EXPECT_EQ(w->findChild<TFormAbout*>(), nullptr);
  }
  EXPECT_TRUE(dialogs->messages.empty());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(AboutBox, the_main_window_takes_no_input_while_the_box_shows) {
  OpenWindow();
  int pageWhileShown = -1;
  Shown seen;
  WhenTheBoxShows(seen, [&](QWidget* box) {
    // Through the window system, as a person's key presses and clicks come.
    QTest::keyClick(w->windowHandle(), Qt::Key_N, Qt::AltModifier);  // Alt+N of the window
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      w->NextBtn->mapTo(w, w->NextBtn->rect().center()));
    QTest::qWait(200);  // long enough for a button that Alt+N would have pressed
    pageWhileShown = w->Notebook->PageIndex();
    PressClose(box);
  });
  Click(w->AboutBtn);
  EXPECT_EQ(pageWhileShown, 0);
  EXPECT_TRUE(seen.box.isNull());
}

// An error raised in a handler while the box shows is shown by the application, and
// the box is still destroyed once its display ends. Here the box's Close button closes
// the box and then fails.
TEST_F(AboutBox, an_error_while_the_box_shows_still_destroys_it) {
  OpenWindow();
  Shown seen;
  WhenTheBoxShows(seen, [](QWidget* box) {
    auto* about = dynamic_cast<TFormAbout*>(box);
    ASSERT_NE(about, nullptr);
    about->BitBtn1->OnClick = [about](QObject* sender) {
      about->BitBtn1Click(sender);
      throw std::runtime_error("The box cannot be closed");
    };
    PressClose(box);
  });
  Click(w->AboutBtn);

  ASSERT_TRUE(seen.isFormAbout) << "the box never showed";
  EXPECT_TRUE(seen.box.isNull()) << "the box was not destroyed";
  EXPECT_EQ(FormAbout, nullptr);
  ASSERT_EQ(dialogs->messages.size(), 1u);
  EXPECT_EQ(dialogs->messages[0].Text, "The box cannot be closed.");
  EXPECT_EQ(dialogs->messages[0].Icon, TMsgDlgType::mtError);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  // The program goes on: the next press shows a fresh box again.
  Shown next;
  WhenTheBoxShows(next, &PressClose);
  Click(w->AboutBtn);
  EXPECT_TRUE(next.isFormAbout);
  EXPECT_FALSE(next.carriedOver);
  EXPECT_TRUE(next.box.isNull());
}
