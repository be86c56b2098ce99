#pragma once
// The main window: the whole user interface of the program, a wizard of eleven pages.
// Declared here; its behaviours are defined beside it in files named for what they do:
// form_definition (every control), navigation, upload_info_commands (Save, Open, Clear),
// upload_info_mapping (the fields as the upload model), upload_check_page,
// uploader_profile with program_dir, net_sales_page, open_named_file, close_question
// with upload_snapshot, context_help and about_box.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/file_system.h"
#include "core/file_text.h"
#include "core/upload_changes.h"
#include "core/upload_check.h"
#include "core/upload_info.h"
#include "platform/buttons.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/dialogs.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/memo.h"
#include "platform/notebook.h"
#include "platform/panel.h"
#include "window/upload_snapshot.h"

class TIniFile;
class TNetSales;
class TUploadCheckList;
class TUploadDraft;

class TFormZIQMain : public TForm {
  Q_OBJECT
 public:
  // The uploader profile is read at start through `files`, which the window keeps in
  // Files for every read and save after.
  explicit TFormZIQMain(FileSystem& files = RealFileSystem());
  ~TFormZIQMain() override;

  // The bottom bar and the page container.
  TPanel* Panel2;
  TBitBtn* NextBtn;
  TBitBtn* BackBtn;
  TNotebook* Notebook;
  // Page 0, "Welcome".
  TLabel* Label18;
  TLabel* Label19;
  TBitBtn* AboutBtn;
  TSpeedButton* IniReadBtn;
  // Page 1, "Uploader Info".
  TLabel* Label20;
  TLabel* Label21;
  TEdit* AuthorName;
  TLabel* Label7;
  TEdit* AuthorEMail;
  TLabel* Label8;
  TEdit* AuthorURL;
  TLabel* PrevNameLabel;
  TEdit* AuthorPrevName;
  TBitBtn* SaveUploaderInfoBtn;
  // Page 2, "FileInfo1".
  TLabel* Label6;
  TLabel* Label1;
  TEdit* FName;
  TLabel* Label23;
  TSpeedButton* StoreOnlyLinkBtn;
  TPanel* LinkPanel;
  TLabel* Label14;
  TEdit* FileURL;
  TLabel* Label24;
  TSpeedButton* KeepCopyOnZIQBtn;
  TLabel* Label2;
  TEdit* Replaces;
  TLabel* Label25;
  // Page 3, "FileInfo2".
  TLabel* Label22;
  TLabel* Label3;
  TEdit* FileVersion;
  TLabel* Label9;
  TComboBox* FileStatus;
  TLabel* Label10;
  TComboBox* FullSource;
  TLabel* Label11;
  TComboBox* FileCategory;
  // Page 4, "FileInfo3".
  TLabel* Label26;
  TLabel* Label4;
  TMemo* Description;
  TLabel* Label28;
  TLabel* Label17;
  TComboBox* DescrFile;
  TLabel* Label27;
  // Page 5, "Compatibility".
  TLabel* Label29;
  TCheckBox* d10cb;
  TCheckBox* d20cb;
  TLabel* Label30;
  TCheckBox* d30cb;
  TLabel* Label31;
  TCheckBox* c10cb;
  TLabel* Label5;
  // Page 6, "Additional information".
  TLabel* Label12;
  TMemo* AdditionalNote;
  TLabel* Label32;
  // Page 7, "Other files".
  TLabel* Label13;
  TLabel* Label33;
  TEdit* d10a;
  TLabel* Label34;
  TEdit* d20a;
  TLabel* Label35;
  TEdit* d30a;
  TLabel* Label36;
  TEdit* c10a;
  TLabel* Label37;
  TLabel* Label38;
  // Page 8, "ZIQ support".
  TLabel* Label39;
  TCheckBox* Support;
  TImage* SupportImage;
  TLabel* Label40;
  // Page 9, "NetSales".
  TLabel* Label41;
  TLabel* Label42;
  TPanel* NSPanel;
  TLabel* Label15;
  TEdit* NetSalesID;
  TLabel* Label16;
  TMemo* NetSalesInfo;
  TLabel* NetSalesLabel;
  TBitBtn* NSFirstBtn;
  TBitBtn* NSPriorBtn;
  TBitBtn* NSNextBtn;
  TBitBtn* NSLastBtn;
  TBitBtn* NSDeleteBtn;
  TBitBtn* NSAddBtn;
  // Page 10, "Create!".
  TLabel* Label44;
  TSpeedButton* IniSaveBtn;
  TLabel* AfterSaveLabel;
  TSpeedButton* ClearBtn;
  TUploadCheckList* UploadCheckList;  // what the upload check finds (upload_check_page)
  // The draft of unsaved changes, written after a pause in them (upload_draft).
  TUploadDraft* Draft = nullptr;
  // The file dialogs.
  TSaveDialog* SaveDialog1;
  TOpenDialog* OpenDialog1;

  // Behaviours, each an event handler or a step one calls.
  void FormCreate(QObject* Sender);
  void FormDestroy(QObject* Sender);
  void AboutBtnClick(QObject* Sender);
  void ClearAllFields();
  void ClearBtnClick(QObject* Sender);
  void IniReadBtnClick(QObject* Sender);
  void IniSaveBtnClick(QObject* Sender);
  void NextBtnClick(QObject* Sender);
  void BackBtnClick(QObject* Sender);
  void NotebookPageChanged(QObject* Sender);
  void SaveUploaderInfoBtnClick(QObject* Sender);
  void StoreOnlyLinkBtnClick(QObject* Sender);
  void KeepCopyOnZIQBtnClick(QObject* Sender);
  // F1, with any of Shift, Ctrl and Alt, anywhere in the window (context_help).
  void FormKeyDown(QObject* Sender);
  void WatchNetSales(TNetSales* Sender);
  void NetSalesExit(QObject* Sender);
  // Moves the current NetSales entry; each move button gives its own move.
  void NSNavigateBtnClick(void (TNetSales::*Move)());
  void NSAddBtnClick(QObject* Sender);
  void NSDeleteBtnClick(QObject* Sender);
  void SupportClick(QObject* Sender);
  void AuthorPrevNameExit(QObject* Sender);
  void AuthorNameExit(QObject* Sender);
  void AuthorInfoChanged(QObject* Sender);
  void WriteUploaderInfo(TIniFile& Ini);
  void FormCloseQuery(QObject* Sender, bool& CanClose);

  // The upload information as it stands becomes the unchanged one: at start and after
  // each completed save, open and clear (close_question).
  void MarkUploadUnchanged();
  // Whether it changed since.
  bool UploadChanged() const;
  // Before the upload information is replaced (closing, Open, a dropped file): asks
  // whether to save changes that were not taken up. Gives whether to go on: Yes when
  // the save completes, No, or nothing to ask; not on Cancel (close_question).
  bool SaveChangesFirst();

  // What Open does with a file's text, read beforehand (nothing for a new file of that
  // name): clear, put the text into the fields, and make the path the save dialog's
  // name (upload_info_commands).
  void OpenUploadInfoFile(const std::string& path, FileText text);
  // Opens a file named on the command line or dropped on the window as Open does; a
  // file that cannot be read, or is no upload file, is named in a message and the
  // fields stay as they are (open_named_file).
  void OpenNamedFile(const std::string& path);
  // Reads a file whole for Open into `text`; a file that cannot be read, or is no upload
  // information file, is named in a message, and gives true (open_named_file).
  bool RefusedToOpen(const std::string& path, FileText& text);
  // The upload fields as the upload model, and back (upload_info_mapping). A memo gives
  // its lines joined as a save writes them, or, cheaper, its text as it stands, which
  // serves to tell whether anything changed.
  // The lines of the opened file that no field shows come along for what writes the
  // file; what only compares fields leaves them out, as they may be large.
  enum class TMemoValues { Joined, AsTyped };
  enum class TKeptLines { With, Without };
  UploadInfo UploadInfoFromControls(TMemoValues memos = TMemoValues::Joined,
                                    TKeptLines kept = TKeptLines::With) const;
  UploaderInfo UploaderInfoFromControls() const;
  void PutUploadInfoIntoControls(const UploadInfo& info);
  // Empties the upload's fields (not the uploader's, nor the NetSales list).
  void ClearUploadControls();
  // The control that shows a field of the upload model (for a NetSales field, the one
  // of the current entry).
  QWidget* ControlOfField(UploadField field) const;
  // The upload check on the last page: brought up to date when the page shows; a
  // finding's link turns to its page and puts the focus into its control.
  void RefreshUploadCheck();
  // The same, while the page shows: after a command that changes the upload there.
  void RefreshUploadCheckIfShown();
  void UploadFindingClick(const UploadFinding& finding);
  // What the opened file held that the fields could not keep (Read: what Open read of
  // it), found once its keys are in the fields; the check shows each while it still
  // applies, until the next Open or Clear (upload_check_page).
  void KeepUnkeptValues(TIniFile& Ini, const UploadInfo& Read);
  // What the change list on the last page tells the upload against: the opened file,
  // or the last save while no file was opened since the start or the last Clear; none
  // for a new upload never saved (upload_check_page).
  void KeepChangeBase(std::optional<UploadInfo> Base, const std::string& Path, bool Opened);
  void ForgetChangeBase();
  std::vector<UploadChange> UploadChanges() const;

  // A draft left by a copy that ended without saving or discarding its changes is
  // offered back, once a profile exists (upload_draft).
  void OfferDraftBack();
  // The draft of the upload as it stands, through a whole-file save.
  void WriteDraft(const std::string& path);

  // The NetSales list: FormCreate creates it and FormDestroy destroys it, so it lives
  // exactly as long as the window.
  std::unique_ptr<TNetSales> NetSales;
  // The INI accessor of the command in progress; nothing between commands.
  TIniFile* IniFile = nullptr;
  // What the saves and reads go through: the real file system, or a test's.
  FileSystem* Files;

 protected:
  // An upload information file dragged anywhere over the window opens on its drop.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // F1 where no control has the keyboard focus (context_help).
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void DefineForm();                      // builds every control of every page (form_definition)
  void DefineUploadCheck(QWidget* page);  // the check's list on the last page
  void DefineContextHelp();               // the F1 key (context_help)
  void FindFieldControls();               // each field's control, by its name (upload_info_mapping)
  void WatchDrops();                      // files dropped on the window (open_named_file)
  void LoadUploaderInfo();  // the profile load, the last step of FormCreate (uploader_profile)

  std::vector<QWidget*> FFieldControls;  // by field, as FindFieldControls found them
  TUploadSnapshot FUnchangedUpload;
  std::vector<UploadFinding> FUnkeptValues;  // found at Open
  UploadInfo FOpenedUpload;                  // the fields right after that Open
  KeptLines FKeptLines;  // what the opened file holds that no field reads, saved as it stood
  std::optional<UploadInfo> FChangeBase;  // see KeepChangeBase
  std::string FChangeBasePath;
  bool FChangeBaseOpened = false;
  void RestoreDraft(const UploadInfo& info, const std::string& file);
};

// The one main window.
extern TFormZIQMain* FormZIQMain;
