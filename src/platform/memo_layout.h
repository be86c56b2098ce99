#pragma once
// Where a memo's lines wrap: only after a run of blanks, as the system's edit control
// wraps, and inside a word only when the word alone is wider than the memo. Breaking
// only at blanks keeps words such as addresses whole, so the lines join back to the
// text as typed. The memo's display follows the same rule, so what the user sees are
// the lines the memo gives; only the pieces of a word wider than the memo show on
// lines of their own and are one line of the memo.
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QPlainTextDocumentLayout>
#include <QString>
#include <functional>

// The lengths of the display lines of one paragraph at the given width; none for an
// empty paragraph.
QList<int> WrappedLineLengths(const QString& paragraph, qreal width, const QFontMetricsF& metrics);

// A memo's document layout: Qt's plain-text layout with the lines broken by the rule
// above (Qt's own would also break after "/" and "-").
class TMemoLayout : public QPlainTextDocumentLayout {
  Q_OBJECT
 public:
  // lineWidth gives the width that lines fill, inside the document's margins.
  TMemoLayout(QTextDocument* document, std::function<qreal()> lineWidth);

  QRectF blockBoundingRect(const QTextBlock& block) const override;

 private:
  const QList<int>& LengthsOf(const QString& paragraph) const;
  bool WrappedByRule(const QTextBlock& block) const;
  void LayOut(const QTextBlock& block) const;

  std::function<qreal()> LineWidth;
  // Line lengths by paragraph, for the width and font they were measured at.
  mutable QHash<QString, QList<int>> FLengths;
  mutable qreal FLengthsWidth = -1;
  mutable QFont FLengthsFont;
};
