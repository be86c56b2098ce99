#include "window/upload_check_list.h"

#include <QLabel>
#include <QScrollBar>

#include "core/cp1252.h"
#include "platform/application.h"

const char* const TUploadCheckList::kNothingFound =
    "The check finds nothing missing: the upload looks complete.";

namespace {
QString Html(const std::string& text) {
  return QString::fromStdString(text).toHtmlEscaped();
}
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

QLabel* TUploadCheckList::AddLine(const QString& html) {
  auto* line = new QLabel(html, FContent);
  line->setWordWrap(true);
  line->setTextFormat(Qt::RichText);
  line->setFocusPolicy(Qt::NoFocus);
  line->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  FLines.push_back(line);
  line->show();
  return line;
}

void TUploadCheckList::ShowFindings(const std::vector<UploadFinding>& findings) {
  FFindings = findings;
  // Later, not now: the old lines may hold the link being handled.
  for (QLabel* line : FLines) {
    line->setObjectName(QString());
    line->hide();
    line->deleteLater();
  }
  FLines.clear();
  if (findings.empty()) {
    AddLine(kNothingFound)->setObjectName("UploadCheckComplete");
  } else {
    const QString count =
        findings.size() == 1 ? "one thing" : QString::number(findings.size()) + " things";
    AddLine("<b>Before you upload, the check asks you to look at " + count + ":</b>")
        ->setObjectName("UploadCheckHeading");
    for (std::size_t i = 0; i < findings.size(); ++i) {
      const UploadFinding& f = findings[i];
      const QString where =
          "page " + QString::number(f.Page) + ", " + Html(cp1252::ToUtf8(f.Field));
      QLabel* line =
          AddLine("<a href=\"" + QString::number(i) + "\">" + where + "</a>: " + Html(f.Sentence));
      line->setObjectName("UploadFinding" + QString::number(i + 1));
      line->setAccessibleName(where + ": " + QString::fromStdString(f.Sentence));
      connect(line, &QLabel::linkActivated, this, [this](const QString& link) {
        const std::size_t index = link.toULongLong();
        if (index >= FFindings.size() || !OnFindingClick) return;
        const UploadFinding finding = FFindings[index];
        Application->Run([&] { OnFindingClick(finding); });
      });
    }
  }
  PlaceLines();
  verticalScrollBar()->setValue(0);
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

void TUploadCheckList::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  PlaceLines();
}
