#pragma once
// What an upload information file holds that Open cannot put into the window as it
// is, so that a save would not write it back: each as a finding of the upload check
// that says what Save will write instead. Open itself reads as it always has; these
// findings only say what it leaves behind.
#include <vector>

#include "core/upload_check.h"
#include "core/upload_info.h"

class TIniFile;

// The upload keys and the NetSales sections, as Open reads them:
// - a choice that is none of its list's items: the list shows none, Save writes the
//   key empty;
// - a flag that is neither "Y" nor "N": the box shows no tick, Save writes "N";
// - a value that the read cuts (beyond 255 characters, or at a NUL byte), or a
//   NetSales ID beyond the 40 characters an entry keeps: Save writes the part kept;
// - a value longer than its field lets the user type: kept and written whole, but
//   named, as the archive may not expect it;
// - a NetSales entry without an "Info" key: its description reads as "Nothing more",
//   which Save writes;
// - NetSales sections the list does not reach (after a section without an ID, after
//   the ID "Nothing more", after a missing number): Save leaves them out.
// - a second occurrence of a key or section that the program writes: the archive reads
//   the first, Save leaves the second out.
// `read` is what ReadUploadInfo gave for the same file.
std::vector<UploadFinding> FindUnkeptValues(TIniFile& ini, const UploadInfo& read);

// Where the note about kept lines shows: the last page, about the file as a whole.
inline constexpr int kKeptLinesPage = 10;
inline constexpr const char* kKeptLinesKey = "File";

// A note naming what the upload keeps of an opened file that no field shows (see
// KeptLines), as it stands now: "The file holds 3 lines that no field shows (a comment,
// the key Price, the section Build); Save keeps them as they stand." None when nothing
// is kept (blank lines are kept but not counted).
std::vector<UploadFinding> FindKeptLines(const UploadInfo& info);
// The same for the kept lines and the entries held apart.
std::vector<UploadFinding> FindKeptLines(const KeptLines& kept,
                                         const std::vector<NetSaleEntry>& entries);

// A note when the file's own "Uploader" section holds other values than the profile,
// whose values Save writes in their place. None when the file has no such section.
std::vector<UploadFinding> FindReplacedUploader(TIniFile& ini, const UploaderInfo& profile);

// The same for the "Uploader" section, as the profile reads it (values cut by the read
// or longer than typed).
std::vector<UploadFinding> FindUnkeptUploaderValues(TIniFile& ini);

// Of the findings made at Open, those that still apply to the upload as it stands now:
// one about a field while the field holds what Open put into it (`opened`, the upload
// as the window held it right after Open), one about a NetSales entry while the entry
// at its place is unchanged, and one about a section that Open did not read, or about
// the file as a whole (kFileFindingPage), until the next Open.
std::vector<UploadFinding> StillApplying(const std::vector<UploadFinding>& atOpen,
                                         const UploadInfo& opened, const UploadInfo& now);

// The check's findings with the file's findings merged in by page: on each page the
// check's first, then the file's, each in their own order. A choice field named by the
// file loses the check's finding that no item is picked.
std::vector<UploadFinding> WithFileFindings(std::vector<UploadFinding> check,
                                            const std::vector<UploadFinding>& file);
