// The draft of an upload with unsaved changes: written after a pause in the changes,
// removed when the upload becomes unchanged, and offered back by the next start when
// the program ended without either.
#include "window/upload_draft.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLockFile>
#include <QPlainTextEdit>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "core/file_text.h"
#include "core/ini_file.h"
#include "core/join_lines.h"
#include "core/net_sales.h"
#include "core/profile_location.h"
#include "core/readable_file.h"
#include "core/whole_file_save.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/services.h"
#include "window/form_ziq_main.h"
#include "window/program_dir.h"

namespace {

const char* const kDraftPrefix = "draft-";
const char* const kDraftSuffix = ".inf";
constexpr int kDraftPause = 1000;  // milliseconds

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// A memo's text as typed keeps its line breaks, which no value of the file may hold.
std::string EscapeTyped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\0':
        out += "\\0";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string UnescapeTyped(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char c = text[++i];
    out += c == 'r' ? '\r' : c == 'n' ? '\n' : c == '0' ? '\0' : c;
  }
  return out;
}

// A path is UTF-8 and may hold any character: as %XX its bytes stay ASCII, so the draft
// stays Windows-1252 text whatever folder the upload came from.
std::string EscapePath(const std::string& path) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : path) {
    if (c < 0x20 || c >= 0x7F || c == '%') {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string UnescapePath(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() &&
        std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

int ToInt(const std::string& text, int otherwise) {
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    return otherwise;
  }
}

// What a draft holds beside the upload itself.
struct DraftContent {
  UploadInfo Info;
  std::string File;  // the file the upload was opened from (or saved to); empty for new
  int Page = 0;
  bool Link = false;
  std::string Description;  // the memos' texts as typed
  std::string Note;
  int Entry = -1;  // the current NetSales entry, and its description as typed
  std::string EntryInfo;
};

// The draft's text without its own section, which the upload file does not have.
std::string WithoutDraftSection(const std::string& text) {
  const std::string header = std::string("[") + kDraftSection + "]";
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    if (text.compare(start, header.size(), header) == 0) {
      std::size_t next = end;
      while (next < text.size() && text[next] != '[') {
        const std::size_t lineEnd = text.find('\n', next);
        next = lineEnd == std::string::npos ? text.size() : lineEnd + 1;
      }
      return text.substr(0, start) + text.substr(next);
    }
    start = end;
  }
  return text;
}

// Reads a draft; gives why it cannot be read, or empty.
std::string ReadDraft(const std::string& path, DraftContent& draft) {
  const FileText text = ReadFileText(path);
  std::string problem = WhyNotUploadText(text);
  if (!problem.empty()) return problem;
  TIniFile whole(path, text.Text);
  const std::string page = whole.ReadWholeString(kDraftSection, "Page", "");
  if (page.empty()) return "it holds no draft of an upload";
  draft.Page = ToInt(page, 0);
  draft.File = UnescapePath(whole.ReadWholeString(kDraftSection, "File", ""));
  draft.Link = whole.ReadWholeString(kDraftSection, "Link", "N") == "Y";
  draft.Description = UnescapeTyped(whole.ReadWholeString(kDraftSection, "Description", ""));
  draft.Note = UnescapeTyped(whole.ReadWholeString(kDraftSection, "Note", ""));
  draft.Entry = ToInt(whole.ReadWholeString(kDraftSection, "Entry", "-1"), -1);
  draft.EntryInfo = UnescapeTyped(whole.ReadWholeString(kDraftSection, "EntryInfo", ""));
  // The upload as Open reads it.
  TIniFile upload(path, WithoutDraftSection(text.Text));
  draft.Info = ReadUploadInfo(upload);
  return {};
}

// A draft that cannot be read is kept for the user under a name no start offers.
void SetAside(const std::string& path, const std::string& problem) {
  std::string aside = path + ".unreadable";
  for (int n = 2; SomethingAt(aside); ++n) aside = path + ".unreadable-" + std::to_string(n);
  const std::string message = "The draft " + path + " cannot be read: " + problem + ".";
  if (std::rename(path.c_str(), aside.c_str()) == 0)
    ShowMessage(message + " It was set aside as " + aside + ".");
  else
    ShowMessage(message + " It could not be set aside either, and stays where it is.");
}

// Whether the NetSales editor holds text that its entry has not taken yet.
bool NetSalesEdited(const TFormZIQMain& form) {
  const TNetSales& list = *form.NetSales;
  if (list.ItemIndex() < 0) return false;
  return form.NetSalesID->Text() != list.GetCurrentID() ||
         JoinLines(form.NetSalesInfo->Lines()) != list.GetCurrentInfoText();
}

}  // namespace

std::string DraftFolder() {
  return StateFolder(Services::Module().ModuleFileName(), UserFolders::OfProcess());
}

std::vector<std::string> FindDrafts() {
  QDir folder(Q(DraftFolder()));
  const QFileInfoList found = folder.entryInfoList({QString(kDraftPrefix) + "*" + kDraftSuffix},
                                                   QDir::Files, QDir::Time | QDir::Reversed);
  std::vector<std::string> drafts;
  for (const QFileInfo& file : found) drafts.push_back(file.filePath().toStdString());
  return drafts;
}

void TUploadDraft::WatchControl(QWidget* control, UploadKeyKind kind) {
  const auto touch = [this] { Touch(); };
  switch (kind) {
    case UploadKeyKind::Text:
      connect(static_cast<QLineEdit*>(control), &QLineEdit::textChanged, this, touch);
      break;
    case UploadKeyKind::Joined:
      connect(static_cast<QPlainTextEdit*>(control), &QPlainTextEdit::textChanged, this, touch);
      break;
    case UploadKeyKind::Choice:
      connect(static_cast<QComboBox*>(control), &QComboBox::currentIndexChanged, this, touch);
      break;
    case UploadKeyKind::Flag:
      connect(static_cast<QCheckBox*>(control), &QCheckBox::stateChanged, this, touch);
      break;
  }
}

TUploadDraft::TUploadDraft(TFormZIQMain& form) : QObject(&form), form_(form) {
  pause_ = kDraftPause;
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { Application->Run([this] { PauseEnded(); }); });
  // Each change only notes its time: what changed is looked at once, when the pause ends.
  for (std::size_t i = 0; i < kUploadKeyCount; ++i)
    WatchControl(form.ControlOfField(kUploadKeys[i].Field), kUploadKeys[i].Kind);
  // The NetSales entry being typed, before its entry takes it.
  WatchControl(form.NetSalesID, UploadKeyKind::Text);
  WatchControl(form.NetSalesInfo, UploadKeyKind::Joined);
  // The page goes into the draft too: the one on screen when the program ended.
  auto pageChanged = std::move(form.Notebook->OnPageChanged);
  form.Notebook->OnPageChanged = [this, pageChanged](QObject* sender) {
    if (pageChanged) pageChanged(sender);
    Touch();
  };
  if (form.NetSales) {
    auto watch = std::move(form.NetSales->OnChange);
    form.NetSales->OnChange = [this, watch](TNetSales* sender) {
      if (watch) watch(sender);
      Touch();
    };
  }
}

TUploadDraft::~TUploadDraft() = default;

bool TUploadDraft::TakeName() {
  if (!path_.empty()) return true;
  const std::string folder = DraftFolder();
  CreateFolderFor(folder + "x");
  const std::string stem =
      folder + kDraftPrefix + std::to_string(QCoreApplication::applicationPid());
  for (int n = 1; n <= 100; ++n) {
    const std::string path = (n == 1 ? stem : stem + "-" + std::to_string(n)) + kDraftSuffix;
    auto lock = std::make_unique<QLockFile>(Q(path + ".lock"));
    if (!lock->tryLock(0)) {
      if (lock->error() == QLockFile::LockFailedError) continue;
      throw FileWriteError(path);
    }
    // A draft that an earlier run left under this name waits for the next start.
    if (QFileInfo::exists(Q(path))) continue;
    path_ = path;
    lock_ = std::move(lock);
    return true;
  }
  throw FileWriteError(stem + kDraftSuffix);
}

void TUploadDraft::PauseEnded() {
  const qint64 since = lastChange_.elapsed();
  if (since < pause_)
    timer_.start(static_cast<int>(pause_ - since));
  else
    WriteNow();
}

void TUploadDraft::WriteNow() {
  timer_.stop();
  if (!form_.NetSales) return;
  if (!form_.UploadChanged() && !NetSalesEdited(form_)) {
    Discard();
    return;
  }
  try {
    TakeName();
    form_.WriteDraft(path_);
    SetProblem({});
  } catch (const std::exception& error) {
    // Typing goes on; the next change tries again.
    SetProblem(error.what());
  }
}

void TUploadDraft::Discard() {
  timer_.stop();
  if (!path_.empty() && QFileInfo::exists(Q(path_))) form_.Files->Unlink(path_.c_str());
  SetProblem({});
}

void TUploadDraft::Adopt(const std::string& path, std::unique_ptr<QLockFile> lock) {
  if (!path_.empty() && path_ != path && QFileInfo::exists(Q(path_)))
    form_.Files->Unlink(path_.c_str());
  path_ = path;
  lock_ = std::move(lock);
}

void TUploadDraft::SetProblem(const std::string& problem) {
  if (problem == problem_) return;
  problem_ = problem;
  if (OnProblemChanged) OnProblemChanged();
}

// The upload as Save would write it, the NetSales entry being typed included, and then
// what the file has no key for.
void TFormZIQMain::WriteDraft(const std::string& path) {
  UploadInfo info = UploadInfoFromControls();
  const int entry = NetSales->ItemIndex();
  if (entry >= 0 && entry < static_cast<int>(info.NetSales.size())) {
    NetSaleEntry& current = info.NetSales[static_cast<std::size_t>(entry)];
    current.ID = NetSalesID->Text().substr(0, kMaxNetSalesIDLength);
    current.Info = JoinLines(NetSalesInfo->Lines());
  }
  WholeFileSave save(path, *Files);
  TIniFile& ini = save.Ini();
  WriteUploadInfo(ini, info);
  ini.WriteString(kDraftSection, "File", EscapePath(FChangeBasePath));
  ini.WriteString(kDraftSection, "Page", std::to_string(Notebook->PageIndex()));
  ini.WriteString(kDraftSection, "Link", LinkPanel->Visible() ? "Y" : "N");
  ini.WriteString(kDraftSection, "Description", EscapeTyped(Description->Text()));
  ini.WriteString(kDraftSection, "Note", EscapeTyped(AdditionalNote->Text()));
  ini.WriteString(kDraftSection, "Entry", std::to_string(entry));
  ini.WriteString(kDraftSection, "EntryInfo", EscapeTyped(NetSalesInfo->Text()));
  save.Commit();
}

void TFormZIQMain::OfferDraftBack() {
  // The first-run lock comes first: the wizard waits for the profile.
  if (UploaderProfileLocation().LoadPath.empty()) return;
  for (const std::string& path : FindDrafts()) {
    if (path == Draft->Path()) continue;
    auto lock = std::make_unique<QLockFile>(Q(path + ".lock"));
    if (!lock->tryLock(0)) continue;            // a running copy's own
    if (!QFileInfo::exists(Q(path))) continue;  // removed by a copy that just ended
    DraftContent draft;
    const std::string problem = ReadDraft(path, draft);
    if (!problem.empty()) {
      SetAside(path, problem);
      continue;
    }
    const std::string when =
        QFileInfo(Q(path)).lastModified().toString("yyyy-MM-dd hh:mm").toStdString();
    const std::string what = draft.File.empty() ? "a new upload" : draft.File;
    if (MessageDlg("Restore the upload you were working on when the program ended (" + what +
                       ", changed " + when + ")?",
                   TMsgDlgType::mtConfirmation, mbYesNo) != mrYes) {
      Files->Unlink(path.c_str());
      continue;
    }
    RestoreDraft(draft.Info, draft.File);
    LinkPanel->SetVisible(draft.Link);
    Description->SetText(draft.Description);
    AdditionalNote->SetText(draft.Note);
    if (draft.Entry >= 0 && draft.Entry < NetSales->Count()) {
      NetSales->SetItemIndex(static_cast<int16_t>(draft.Entry));
      NetSalesInfo->SetText(draft.EntryInfo);
    }
    Notebook->SetPageIndex(draft.Page);
    Draft->Adopt(path, std::move(lock));
    return;
  }
}

// The file the upload came from, as Open reads it, is what the changes are told
// against; the draft's values then go into the fields, so the upload counts as changed.
void TFormZIQMain::RestoreDraft(const UploadInfo& info, const std::string& file) {
  FileText text;
  if (!file.empty()) text = ReadFileText(file, *Files);
  if (!file.empty() && WhyNotUploadText(text).empty()) {
    OpenUploadInfoFile(file, std::move(text));
  } else {
    ClearAllFields();
    ForgetChangeBase();
    FChangeBasePath = file;
    if (!file.empty()) SaveDialog1->FileName = file;
    MarkUploadUnchanged();
  }
  NetSales->Clear();
  PutUploadInfoIntoControls(info);
  FKeptLines = info.Kept;  // the draft's own, as they stood when it was written
}
