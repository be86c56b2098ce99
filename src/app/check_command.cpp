/*
 * Loads each named file, reports one that cannot be read on err and as a printer refusal, and
 * prints the placed findings of every other file; Finish closes the printer once, after all files.
 */
#include "app/check_command.h"

#include <algorithm>
#include <ostream>

#include "app/command_line.h"
#include "app/findings_printer.h"
#include "app/output_text.h"
#include "app/upload_file.h"

int RunCheckCommand(const std::vector<std::string>& files, bool json, std::ostream& out,
                    std::ostream& err) {
  FindingsPrinter printer(out, json ? FindingsFormat::Json : FindingsFormat::Lines);
  int status = kStatusDone;
  for (const std::string& name : files) {
    const LoadedFile file = LoadUploadFile(name);
    if (!file.Why.empty()) {
      const std::string sentence = "cannot read " + name + ": " + file.Why;
      err << "quillbox: " << ShownText(sentence) << "\n";
      printer.PrintRefusal(name, "unreadable", sentence);
      status = kStatusNotDone;
      continue;
    }
    for (const PlacedFinding& placed :
         Placed(name, file.Text.Text, CheckFileText(name, file.Text))) {
      printer.Print(placed);
      // Max keeps the worst status, so a later finding never lowers the status of an earlier
      // unreadable file.
      if (Counts(placed.Finding)) status = std::max(status, kStatusFound);
    }
  }
  printer.Finish();
  return status;
}
