#include "window/upload_check_list.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <algorithm>

#include "core/cp1252.h"
#include "platform/application.h"

const char* const TUploadCheckList::kNothingFound =
    "The check finds nothing missing: the upload looks complete.";

namespace {
QString Html(const std::string& text) {
  return QString::fromStdString(text).toHtmlEscaped();
}

// The word that marks a finding's kind on its line, read out with it too.
QString KindWord(FindingSeverity severity) {
  switch (severity) {
    case FindingSeverity::Problem:
      return "Problem";
    case FindingSeverity::Warning:
      return "Warning";
    case FindingSeverity::Note:
      return "Note";
  }
  return "Problem";
}

// A line of plain text.
QLabel* TextLine(const QString& html) {
  auto* line = new QLabel(html);
  line->setTextInteractionFlags(Qt::NoTextInteraction);
  line->setFocusPolicy(Qt::NoFocus);
  return line;
}

// A finding's line: its link follows a click, and Return or Space while the line has
// the focus, which Tab gives it (a click does not). The focused line shows a focus
// frame and scrolls into view.
class TFindingLine : public QLabel {
 public:
  TFindingLine(const QString& html, QString link, QScrollArea* area)
      : QLabel(html), link_(std::move(link)), area_(area) {
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    setFocusPolicy(Qt::TabFocus);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const int key = event->key();
    const bool follows = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (follows && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      emit linkActivated(link_);
      return;
    }
    QLabel::keyPressEvent(event);
  }
  void focusInEvent(QFocusEvent* event) override {
    QLabel::focusInEvent(event);
    area_->ensureWidgetVisible(this, 0, 0);
    update();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QLabel::focusOutEvent(event);
    update();
  }
  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
  }

 private:
  QString link_;
  QScrollArea* area_;
};
}  // namespace

TUploadCheckList::TUploadCheckList(QWidget* parent) : QScrollArea(parent) {
  setFocusPolicy(Qt::NoFocus);
  verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setAutoFillBackground(false);
  FContent = new QWidget;
  FContent->setAutoFillBackground(false);
  setWidget(FContent);
  // A plain, smaller face of the window's font, so that a few findings fit.
  QFont font = parent->font();
  font.setBold(false);
  font.setPixelSize(13);
  setFont(font);
  setAccessibleName("Upload check");
}

QLabel* TUploadCheckList::AddLine(QLabel* line) {
  line->setParent(FContent);
  line->setWordWrap(true);
  line->setTextFormat(Qt::RichText);
  line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  FLines.push_back(line);
  line->show();
  return line;
}

void TUploadCheckList::ShowFindings(const std::vector<UploadFinding>& findings) {
  // Problems first, then warnings, then notes; in page order within each kind.
  FFindings = findings;
  std::stable_sort(FFindings.begin(), FFindings.end(),
                   [](const UploadFinding& a, const UploadFinding& b) {
                     return static_cast<int>(a.Severity) < static_cast<int>(b.Severity);
                   });
  // The old lines are deleted later, not now: one may hold the link being handled.
  std::vector<QLabel*> oldLines;
  oldLines.swap(FLines);
  AddChangeLines();
  // Notes only tell what was kept or converted: with nothing else, nothing is missing.
  const bool onlyNotes =
      std::all_of(FFindings.begin(), FFindings.end(),
                  [](const UploadFinding& f) { return f.Severity == FindingSeverity::Note; });
  if (onlyNotes) {
    AddLine(TextLine(kNothingFound))->setObjectName("UploadCheckComplete");
  } else {
    const QString count =
        FFindings.size() == 1 ? "one thing" : QString::number(FFindings.size()) + " things";
    AddLine(TextLine("<b>Before you upload, the check asks you to look at " + count + ":</b>"))
        ->setObjectName("UploadCheckHeading");
  }
  for (std::size_t i = 0; i < FFindings.size(); ++i) {
    const UploadFinding& f = FFindings[i];
    const QString kind = KindWord(f.Severity);
    const QString where = "page " + QString::number(f.Page) + ", " + Html(cp1252::ToUtf8(f.Key));
    const QString link = QString::number(i);
    // The kind leads the link, so that the start of the line still follows it.
    QLabel* line = AddLine(new TFindingLine(
        "<a href=\"" + link + "\"><b>" + kind + ":</b> " + where + "</a>: " + Html(f.Sentence),
        link, this));
    line->setObjectName("UploadFinding" + QString::number(i + 1));
    line->setAccessibleName(kind + ": " + where + ": " + QString::fromStdString(f.Sentence));
    connect(line, &QLabel::linkActivated, this, [this](const QString& link) {
      const std::size_t index = link.toULongLong();
      if (index >= FFindings.size() || !OnFindingClick) return;
      const UploadFinding finding = FFindings[index];
      Application->Run([&] { OnFindingClick(finding); });
    });
  }
  PlaceLines();
  verticalScrollBar()->setValue(0);
  for (QLabel* line : oldLines) {
    line->setObjectName(QString());
    line->hide();
    line->deleteLater();
  }
}

void TUploadCheckList::SetChanges(const std::vector<UploadChange>& changes,
                                  const std::string& draftProblem) {
  FChanges = changes;
  FDraftProblem = draftProblem;
}

void TUploadCheckList::AddChangeLines() {
  if (!FDraftProblem.empty())
    AddLine(TextLine("Your changes could not be kept in a draft: " + Html(FDraftProblem) +
                     ". The draft is tried again at the next change."))
        ->setObjectName("DraftProblem");
  if (FChanges.empty()) return;
  AddLine(TextLine("<b>Changed since the file was opened or saved:</b>"))
      ->setObjectName("UploadChangesHeading");
  // A list that changed wholesale is not shown whole: its first changes are enough.
  const std::size_t shown = std::min<std::size_t>(FChanges.size(), 50);
  for (std::size_t i = 0; i < shown; ++i) {
    const QString sentence = QString::fromStdString(FChanges[i].Sentence);
    const QString link = "change" + QString::number(i);
    QLabel* line = AddLine(new TFindingLine(
        "<a href=\"" + link + "\">" + sentence.toHtmlEscaped() + "</a>", link, this));
    line->setObjectName("UploadChange" + QString::number(i + 1));
    line->setAccessibleName(sentence);
    connect(line, &QLabel::linkActivated, this, [this](const QString& link) {
      const std::size_t index = link.mid(6).toULongLong();
      if (index >= FChanges.size() || !OnChangeClick) return;
      const UploadChange change = FChanges[index];
      Application->Run([&] { OnChangeClick(change); });
    });
  }
  if (shown < FChanges.size())
    AddLine(TextLine("and " + QString::number(FChanges.size() - shown) + " more changes"))
        ->setObjectName("UploadChangesMore");
}

// Each line as high as its wrapped text at the width there is, one below the other; the
// width leaves room for the scroll bar when the lines need it.
void TUploadCheckList::PlaceLines() {
  const int gap = 3;
  auto place = [&](int width) {
    int top = 0;
    for (QLabel* line : FLines) {
      const int height = line->heightForWidth(width);
      line->setGeometry(0, top, width, height);
      top += height + gap;
    }
    FContent->resize(width, std::max(0, top - gap));
    return top - gap;
  };
  const int width = viewport()->width();
  if (place(width) > viewport()->height()) place(width - verticalScrollBar()->sizeHint().width());
}

// Once its page is left, the findings are out of date: none may take the focus when
// the page shows again (turning to the page gives the focus to the first control that
// takes it), before they are brought up to date. (A window that is only
// minimized keeps them.)
void TUploadCheckList::hideEvent(QHideEvent* event) {
  QScrollArea::hideEvent(event);
  if (event->spontaneous()) return;
  for (QLabel* line : FLines) line->setFocusPolicy(Qt::NoFocus);
}

void TUploadCheckList::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  PlaceLines();
}
