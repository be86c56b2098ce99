#pragma once
// The findings of the upload check on the last page: one link a finding, marked with its
// kind (problems first, then warnings, then notes), in a box that scrolls when they do
// not all fit; the line that nothing was found shows when there are no findings or only
// notes. A link is
// followed with a click, or reached with Tab, in its place between the controls above
// and below the list, and followed with Return or Space.
#include <QScrollArea>
#include <functional>
#include <vector>

#include "core/upload_check.h"

class QLabel;

class TUploadCheckList : public QScrollArea {
  Q_OBJECT
 public:
  explicit TUploadCheckList(QWidget* parent);

  void ShowFindings(const std::vector<UploadFinding>& findings);
  // The findings as shown: by kind, in page order within a kind.
  const std::vector<UploadFinding>& Findings() const { return FFindings; }

  // Called through the application's error display when a finding's link is clicked.
  std::function<void(const UploadFinding&)> OnFindingClick;

  // The line shown when nothing was found.
  static const char* const kNothingFound;

 private:
  QLabel* AddLine(QLabel* line);
  void PlaceLines();
  void resizeEvent(QResizeEvent* event) override;
  void hideEvent(QHideEvent* event) override;

  std::vector<UploadFinding> FFindings;
  QWidget* FContent;
  std::vector<QLabel*> FLines;
};
