// A memo displays its text broken into the same lines that it gives: only after
// blanks, never after "/" or "-" inside a word, so what the user sees is what is saved.
// A word wider than the memo shows broken where it must, and is one line.
#include <QTextBlock>
#include <QTextLayout>

#include "core/join_lines.h"
#include "platform/text.h"
#include "upload_info_steps.h"

namespace {

class MemoDisplay : public UploadInfoTest {
 protected:
  // The lines as the memo shows them on screen; with wordsWhole, a word shown broken
  // (no blank on either side of the break) counts as one line.
  static TStrings DisplayLines(TMemo* memo, bool wordsWhole = false) {
    memo->grab();  // paints, laying out what shows
    TStrings lines;
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
      const QTextLayout* layout = block.layout();
      const QString text = block.text();
      for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const int start = line.textStart();
        const std::string shown = ToAnsi(text.mid(start, line.textLength()));
        if (wordsWhole && i > 0 && start < text.size() && text[start - 1] != ' ' &&
            text[start] != ' ')
          lines.back() += shown;
        else
          lines.push_back(shown);
      }
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
  }
};

}  // namespace

TEST_F(MemoDisplay, the_lines_shown_are_the_lines_saved) {
  const QString texts[] = {
      // An address that would fit at the end of the first line only in part.
      "Details and screenshots of the grid: https://www.example.com/grid/sorting-and-filters",
      // A word wider than the memo, with joints that Qt's wrapping would break at.
      "https://www.example.com/components/grid-control/with-sorting-and-column-filters/"
      "download-page.html",
      "first-rate multi-column string grid with drag-and-drop and print-preview support",
  };
  OpenWindow();
  GoToPage(4);
  for (const QString& text : texts) {
    const bool wordWiderThanMemo = text.startsWith("https://www.example.com/components");
    SCOPED_TRACE(text.toStdString());
    w->Description->Clear();
    Type(w->Description, text.left(250));
    const TStrings lines = w->Description->Lines();
    ASSERT_GT(DisplayLines(w->Description).size(), 1u) << "the text does not wrap";
    EXPECT_EQ(DisplayLines(w->Description, true), lines);
    // Only a word wider than the memo shows on more lines than it is.
    EXPECT_EQ(DisplayLines(w->Description).size() > lines.size(), wordWiderThanMemo);
    // Resizing the memo wraps it again, the same way.
    w->Description->resize(300, 125);
    EXPECT_EQ(DisplayLines(w->Description, true), w->Description->Lines());
    w->Description->resize(409, 125);
  }
}
