#include "platform/memo_layout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>

namespace {
// Where a line of a paragraph ends: after the last run of blanks at which the text
// still fits the width; a word wider than the memo is broken after the last character
// that fits.
int WrapEnd(const QString& paragraph, int start, qreal width, const QFontMetricsF& metrics) {
  const int size = int(paragraph.size());
  int end = -1;
  for (int word = start; word < size;) {
    int wordEnd = word;
    while (wordEnd < size && paragraph[wordEnd] != ' ') ++wordEnd;
    if (metrics.horizontalAdvance(paragraph.mid(start, wordEnd - start)) > width) break;
    int blanksEnd = wordEnd;
    while (blanksEnd < size && paragraph[blanksEnd] == ' ') ++blanksEnd;
    end = word = blanksEnd;
  }
  if (end > start) return end;
  int fits = start + 1;
  while (fits < size && paragraph[fits] != ' ' &&
         metrics.horizontalAdvance(paragraph.mid(start, fits + 1 - start)) <= width)
    ++fits;
  return fits;
}
constexpr qsizetype kRememberedParagraphs = 64;
}  // namespace

QList<int> WrappedLineLengths(const QString& paragraph, qreal width, const QFontMetricsF& metrics) {
  QList<int> lengths;
  for (int start = 0; start < paragraph.size();) {
    const int end = WrapEnd(paragraph, start, width, metrics);
    lengths.append(end - start);
    start = end;
  }
  return lengths;
}

TMemoLayout::TMemoLayout(QTextDocument* document, std::function<qreal()> lineWidth)
    : QPlainTextDocumentLayout(document), LineWidth(std::move(lineWidth)) {}

const QList<int>& TMemoLayout::LengthsOf(const QString& paragraph) const {
  const QFont font = document()->defaultFont();
  if (FLengthsWidth != LineWidth() || FLengthsFont != font) {
    FLengths.clear();
    FLengthsWidth = LineWidth();
    FLengthsFont = font;
  }
  // Typing makes a new paragraph text at each key: keep only the recent ones.
  if (FLengths.size() > kRememberedParagraphs) FLengths.clear();
  auto found = FLengths.find(paragraph);
  if (found == FLengths.end())
    found = FLengths.insert(paragraph,
                            WrappedLineLengths(paragraph, FLengthsWidth, QFontMetricsF(font)));
  return *found;
}

bool TMemoLayout::WrappedByRule(const QTextBlock& block) const {
  const QTextLayout* layout = block.layout();
  if (layout->lineCount() == 0) return false;
  // While an input method composes, its text is part of the layout: Qt's wrapping then.
  if (!layout->preeditAreaText().isEmpty()) return true;
  // Qt's greedy wrapping takes the last break that fits, as the rule does: where each of
  // its breaks follows a blank, it broke nowhere else, and the lines are the rule's.
  const QString text = block.text();
  bool onlyAfterBlanks = true;
  for (int i = 0; i + 1 < layout->lineCount() && onlyAfterBlanks; ++i) {
    const QTextLine line = layout->lineAt(i);
    const int last = line.textStart() + line.textLength() - 1;
    onlyAfterBlanks = last >= 0 && last < text.size() && text[last] == ' ';
  }
  if (onlyAfterBlanks) return true;
  const QList<int>& lengths = LengthsOf(text);
  if (lengths.isEmpty()) return layout->lineCount() == 1;
  if (layout->lineCount() != lengths.size()) return false;
  for (int i = 0; i < lengths.size(); ++i)
    if (layout->lineAt(i).textLength() != lengths[i]) return false;
  return true;
}

// As Qt's plain-text layout lays out a block, with each line as long as the rule says.
void TMemoLayout::LayOut(const QTextBlock& block) const {
  QTextDocument* doc = document();
  const qreal margin = doc->documentMargin();
  const qreal width = LineWidth();
  const QList<int> lengths = LengthsOf(block.text());
  QTextLayout* layout = block.layout();
  layout->setTextOption(doc->defaultTextOption());
  layout->beginLayout();
  qreal height = 0;
  for (int i = 0;; ++i) {
    QTextLine line = layout->createLine();
    if (!line.isValid()) break;
    line.setLeadingIncluded(true);
    if (i < lengths.size())
      line.setNumColumns(lengths[i], width);
    else
      line.setLineWidth(width);
    line.setPosition(QPointF(margin, height));
    height += line.height();
    if (line.leading() < 0) height += std::ceil(line.leading());
  }
  layout->endLayout();
  const int linesBefore = doc->lineCount();
  QTextBlock(block).setLineCount(block.isVisible() ? layout->lineCount() : 0);
  if (doc->lineCount() != linesBefore)
    emit const_cast<TMemoLayout*>(this)->documentSizeChanged(documentSize());
}

QRectF TMemoLayout::blockBoundingRect(const QTextBlock& block) const {
  if (block.isValid() && !WrappedByRule(block)) LayOut(block);
  return QPlainTextDocumentLayout::blockBoundingRect(block);
}
