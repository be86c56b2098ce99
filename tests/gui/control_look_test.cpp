// How controls look on screen: a speed button's glyph and caption sit in its middle,
// a panel draws its bevels in order and keeps aligned controls inside them, text
// lines are spaced as the window's font needs, and the pictures are all there.
#include <QGuiApplication>
#include <QImage>
#include <QLayout>
#include <algorithm>
#include <map>
#include <memory>

#include "button_glyphs.h"
#include "harness.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "window/form_builder.h"
#include "window/glyphs.h"

namespace {

// The columns between which a button shows anything other than its face, leaving out
// its frame. The face may shade from top to bottom, so each row is compared with its
// own most common colour.
std::pair<int, int> InkColumns(QWidget* button) {
  const QImage image = button->grab().toImage();
  const int frame = 3;
  int first = -1, last = -1;
  for (int y = frame; y < image.height() - frame; ++y) {
    std::map<QRgb, int> counts;
    for (int x = frame; x < image.width() - frame; ++x) ++counts[image.pixel(x, y)];
    const QRgb face = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                        return a.second < b.second;
                      })->first;
    for (int x = frame; x < image.width() - frame; ++x) {
      if (image.pixel(x, y) == face) continue;
      if (first < 0 || x < first) first = x;
      if (x > last) last = x;
    }
  }
  return {first, last};
}

class ControlLook : public WindowTest {};

}  // namespace

TEST_F(ControlLook, a_speed_buttons_glyph_and_caption_sit_in_its_middle) {
  OpenWindow();
  GoToPage(10);
  for (QWidget* button :
       {static_cast<QWidget*>(w->IniSaveBtn), static_cast<QWidget*>(w->ClearBtn)}) {
    const auto [first, last] = InkColumns(button);
    ASSERT_GE(first, 0) << button->objectName().toStdString() << " shows nothing";
    const int leftMargin = first, rightMargin = button->width() - 1 - last;
    EXPECT_LE(std::abs(leftMargin - rightMargin), 4)
        << button->objectName().toStdString() << ": " << leftMargin << " left, " << rightMargin
        << " right";
  }
}

TEST_F(ControlLook, a_panel_draws_its_outer_bevel_outside_its_inner_one) {
  OpenWindow();
  GoToPage(2);
  Click(w->StoreOnlyLinkBtn);
  // LinkPanel: a lowered outer bevel (dark at the top and left, light at the bottom and
  // right) around a raised inner one (the other way round).
  const QImage image = w->LinkPanel->grab().toImage();
  const QPalette& palette = w->LinkPanel->palette();
  const QRgb light = palette.color(QPalette::Light).rgb(),
             dark = palette.color(QPalette::Dark).rgb();
  const int h = image.height(), x = 100;
  EXPECT_EQ(image.pixel(x, 0), dark);
  EXPECT_EQ(image.pixel(x, 1), light);
  EXPECT_EQ(image.pixel(0, 50), dark);
  EXPECT_EQ(image.pixel(1, 50), light);
  EXPECT_EQ(image.pixel(x, h - 1), light);
  EXPECT_EQ(image.pixel(x, h - 2), dark);
}

TEST_F(ControlLook, aligned_controls_on_a_bevelled_panel_stay_inside_the_bevels) {
  struct Case {
    TPanelBevel outer, inner;
    int inset;
  };
  const Case cases[] = {
      {TPanelBevel::bvNone, TPanelBevel::bvNone, 0},
      {TPanelBevel::bvRaised, TPanelBevel::bvNone, 1},
      {TPanelBevel::bvLowered, TPanelBevel::bvRaised, 2},
  };
  for (const Case& c : cases) {
    std::unique_ptr<TPanel> panel(
        formdef::Panel(nullptr, "Panel", {0, 0, 200, 100}, c.inner, c.outer));
    TLabel* title = formdef::Title(panel.get(), "Title", 20, "Title");
    TLabel* rest = formdef::Title(panel.get(), "Rest", 20, "Rest", formdef::Height::Rest);
    panel->layout()->activate();
    const int i = c.inset;
    EXPECT_EQ(title->geometry(), QRect(i, i, 200 - 2 * i, 20)) << "inset " << i;
    EXPECT_EQ(rest->geometry(), QRect(i, i + 20, 200 - 2 * i, 100 - 20 - 2 * i)) << "inset " << i;
  }
}

TEST_F(ControlLook, label_lines_are_spaced_17_pixels_apart_in_the_windows_font) {
  OpenWindow();
  GoToPage(2);
  // "8+3\r\nin ZIQ small caps": two lines of a hint that sizes itself.
  EXPECT_EQ(w->Label23->height(), 34);
  EXPECT_EQ(w->Label1->height(), 17);
}

// The pictures are compiled in: each is there at its size, the window icon at each of
// its sizes. (At twice the scale: high_density_test.)
TEST_F(ControlLook, every_picture_is_there_at_its_size) {
  if (qGuiApp->devicePixelRatio() != 1.0) GTEST_SKIP() << "needs a scale of 1";
  for (Glyph glyph : kButtonGlyphs) {
    const QPixmap picture = glyph();
    EXPECT_EQ(picture.size(), QSize(16, 16));
    EXPECT_EQ(picture.devicePixelRatio(), 1.0);
  }
  EXPECT_EQ(glyphs::ThanksPicture().size(), QSize(100, 30));
  const QIcon icon = glyphs::WindowIcon();
  for (int size : {16, 32})
    EXPECT_EQ(icon.pixmap(QSize(size, size)).size(), QSize(size, size)) << size;
}
