#pragma once
// The draft of an upload with changes not yet saved: written about a second after the
// last change, so that a program ended without warning loses nothing typed, and offered
// back at the next start. Each running copy keeps its own draft beside a lock, which
// keeps other copies from offering or removing it.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/upload_info.h"

class QLockFile;
class TFormZIQMain;

// The folder of the drafts: $XDG_STATE_HOME/quillbox/, else ~/.local/state/quillbox/
// (named for the program), with its trailing separator.
std::string DraftFolder();

// The drafts in that folder, oldest first.
std::vector<std::string> FindDrafts();

// The section of a draft that the upload file does not have: where the upload came
// from, the page, and the texts as typed.
inline constexpr const char* kDraftSection = "Quillbox draft";

class TUploadDraft : public QObject {
 public:
  explicit TUploadDraft(TFormZIQMain& form);
  ~TUploadDraft() override;  // the lock goes, the draft stays for the next start

  // A change of the upload: the draft is written once the changes pause. A key costs
  // a clock reading; the timer is not restarted per key, but looks at the last change
  // when it ends.
  void Touch() {
    lastChange_.start();
    if (!timer_.isActive()) timer_.start(pause_);
  }
  // The upload became unchanged: no draft is due, and the one written is removed.
  void Discard();
  // Takes over a draft offered back at start, with its lock, as this copy's own.
  void Adopt(const std::string& path, std::unique_ptr<QLockFile> lock);

  // The pause after the last change; tests make it short.
  void SetPause(int milliseconds) { pause_ = milliseconds; }
  // The draft's path once one was written or adopted; empty before.
  const std::string& Path() const { return path_; }
  bool Pending() const { return timer_.isActive(); }
  // Why the last write failed; empty once one succeeds.
  const std::string& Problem() const { return problem_; }
  // Called when Problem() changes.
  std::function<void()> OnProblemChanged;

  // Writes the draft now, or removes it when the upload is unchanged (the timer's work).
  void WriteNow();

 private:
  // A field's control restarts the pause on each change of its value.
  void WatchControl(QWidget* control, UploadKeyKind kind);
  bool TakeName();
  void SetProblem(const std::string& problem);

  TFormZIQMain& form_;
  void PauseEnded();

  QTimer timer_;
  QElapsedTimer lastChange_;
  int pause_;
  std::string path_;
  std::unique_ptr<QLockFile> lock_;
  std::string problem_;
};
