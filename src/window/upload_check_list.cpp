#include "window/upload_check_list.h"

#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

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
  setWidgetResizable(true);
  viewport()->setAutoFillBackground(false);
  FContent = new QWidget;
  FContent->setAutoFillBackground(false);
  FLines = new QVBoxLayout(FContent);
  FLines->setContentsMargins(0, 0, 0, 0);
  FLines->setSpacing(2);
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
  FLines->addWidget(line);
  return line;
}

void TUploadCheckList::ShowFindings(const std::vector<UploadFinding>& findings) {
  FFindings = findings;
  // Later, not now: the old lines may be the one whose link is being handled.
  while (QLayoutItem* item = FLines->takeAt(0)) {
    if (QWidget* line = item->widget()) {
      line->hide();
      line->deleteLater();
    }
    delete item;
  }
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
  FLines->addStretch(1);
  verticalScrollBar()->setValue(0);
}
