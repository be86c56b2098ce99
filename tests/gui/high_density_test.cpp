// At twice the scale, as on a high-density screen, the pictures are painted at the
// screen's pixel ratio, not scaled up. Runs when started with QT_SCALE_FACTOR=2; the
// test command starts it so.
#include <QGuiApplication>

#include "button_glyphs.h"
#include "harness.h"
#include "window/glyphs.h"

namespace {
class HighDensity : public WindowTest {
 protected:
  void SetUp() override {
    if (qGuiApp->devicePixelRatio() != 2.0) GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
    WindowTest::SetUp();
  }
  void TearDown() override {
    if (qGuiApp->devicePixelRatio() == 2.0) WindowTest::TearDown();
  }
};
}  // namespace

TEST_F(HighDensity, pictures_are_painted_at_twice_the_pixels) {
  OpenWindow();
  GoToPage(8);
  Click(w->Support);
  const QPixmap& thanks = w->SupportImage->Picture();
  EXPECT_EQ(thanks.devicePixelRatio(), 2.0);
  EXPECT_EQ(thanks.size(), QSize(200, 60));
  for (Glyph glyph : kButtonGlyphs) {
    const QPixmap picture = glyph();
    EXPECT_EQ(picture.devicePixelRatio(), 2.0);
    EXPECT_EQ(picture.size(), QSize(32, 32));
    const QPixmap disabled = glyphs::DisabledLook(picture);
    EXPECT_EQ(disabled.devicePixelRatio(), 2.0);
    EXPECT_EQ(disabled.size(), QSize(32, 32));
  }
  // The buttons keep their glyphs' size on screen.
  EXPECT_EQ(w->NextBtn->iconSize(), QSize(16, 16));
  EXPECT_EQ(w->IniSaveBtn->iconSize(), QSize(16, 16));
  // The window icon holds pictures of twice the pixels for its 32 and 16 pixel sizes.
  const QList<QSize> sizes = w->windowIcon().availableSizes();
  EXPECT_TRUE(sizes.contains(QSize(64, 64))) << sizes.size();
  EXPECT_TRUE(sizes.contains(QSize(32, 32))) << sizes.size();
}
