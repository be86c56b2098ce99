// quillbox --check, run as a user runs it: the built program, without a display.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/run_quillbox.h"
#include "support/example_files.h"

namespace {

// The example with four faults the check finds.
std::string FlawedFile() {
  // FlawedFile edits a copy of the example text, so kExampleFile itself stays the clean baseline
  // that the first test expects to pass without a finding.
  std::string file = kExampleFile;
  // Each piece must occur in the text. Otherwise find gives npos, and std::string::replace throws
  // std::out_of_range for a position past the end, so a changed example makes the test fail loudly
  // instead of quietly dropping a fault.
  auto replace = [&file](const std::string& from, const std::string& to) {
    file.replace(file.find(from), from.size(), to);
  };
  replace("Filename=mygrid.zip", "Filename=MyGrid.zip");
  replace("Author E-mail=\r\n", "Author E-mail=a.sample at mail\r\n");
  // The section header is part of the piece, so the Delphi 1.0 key of Versions available is
  // changed and not the Delphi 1.0 flag earlier in the upload section. Naming the upload's own
  // file there gives the page 7 finding.
  replace("[Versions available]\r\nDelphi 1.0=", "[Versions available]\r\nDelphi 1.0=mygrid.zip");
  // An entry appended after the last section repeats entry 1's ID, GRID-PRO, which gives the page
  // 9 finding about a duplicate product ID.
  file += "[NetSales_2]\r\nID=GRID-PRO\r\nInfo=Again.\r\n";
  return file;
}

// gtest builds the fixture anew for each test, so every test writes its files into its own empty
// TempFolder.
class app_check_command : public ::testing::Test {
 protected:
  TempFolder folder;
};

// A clean file prints nothing on either stream and exits 0, so any output here is a finding the
// example should not have.
TEST_F(app_check_command, the_example_upload_gives_no_finding_and_status_0) {
  const std::string path = folder.File("mygrid.inf");
  WriteBytes(path, kExampleFile);
  const TRun run = RunQuillbox({"--check", path}, folder);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
}

// Findings come in page order: 1, 2, 7, 9. This is not the order of the file, where the file name
// stands before the e-mail address. Each line is the path, the page, the field and the sentence.
TEST_F(app_check_command, a_flawed_upload_gives_one_line_a_finding_and_status_1) {
  const std::string path = folder.File("flawed.inf");
  WriteBytes(path, FlawedFile());
  const TRun run = RunQuillbox({"--check", path}, folder);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, path +
                         ": page 1, Author E-mail: This is not an e-mail address: type it as "
                         "name@host.domain, or leave it empty.\n" +
                         path +
                         ": page 2, Filename: The file name has capital letters: ZIQ names its "
                         "files in small letters only.\n" +
                         path +
                         ": page 7, Delphi 1.0: This names the file being uploaded: give the file "
                         "made for this other target.\n" +
                         path +
                         ": page 9, NetSales_2 ID: Entry 2 has the same product ID as entry 1: "
                         "give each product its own, or delete the one too many.\n");
  EXPECT_EQ(run.err, "");
}

// Values the window cannot show as they stand are reported together with what Save would do with
// them. These count as findings, so the status is 1.
TEST_F(app_check_command, names_what_the_window_cannot_keep_of_a_file_and_what_save_does) {
  std::string file = kExampleFile;
  auto replace = [&file](const std::string& from, const std::string& to) {
    file.replace(file.find(from), from.size(), to);
  };
  replace("File Status=Freeware", "File Status=Gratis");
  replace("Additional info=Text file ( extension txt )", "Additional info=PDF file");
  // 81 characters, one past the 80 the field takes, so the finding names both counts.
  replace("Author name=A. Sample", "Author name=" + std::string(81, 'a'));
  // Only the Info line goes. The entry stays, and its description then reads as "Nothing more".
  replace("ID=GRID-PRO\r\nInfo=Professional edition with printing.\r\n", "ID=GRID-PRO\r\n");
  // NetSales_3 with no NetSales_2 lies past the list's end, which is the first missing number.
  file += "[NetSales_3]\r\nID=GRID-ENT\r\nInfo=Enterprise edition.\r\n";
  const std::string path = folder.File("unkept.inf");
  WriteBytes(path, file);
  const TRun run = RunQuillbox({"--check", path}, folder);
  EXPECT_EQ(run.status, 1);
  const std::string at = path + ": page ";
  EXPECT_EQ(run.out,
            at +
                "1, Author name: The file's value has 81 characters, more than the 80 this "
                "field lets you type: the wizard keeps it, and Save will write it, whole.\n" +
                at +
                "3, File Status: The file's value \"Gratis\" is none of the list's items, so "
                "the list shows none, and Save will write the key empty unless you pick one.\n" +
                at +
                "4, Additional info: The file's value \"PDF file\" is none of the list's "
                "items, so the list shows none, and Save will write the key empty unless you "
                "pick one.\n" +
                at +
                "9, NetSales_1 Info: Entry 1 has no Info key, so its description reads as "
                "\"Nothing more\", which Save will write.\n" +
                at +
                "9, NetSales_3: This section comes after the end of the NetSales list, which "
                "ends where NetSales_2 is missing: the wizard does not show it, and Save will "
                "leave it out.\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(app_check_command, a_file_that_cannot_be_read_is_named_with_the_reason_and_status_2) {
  const std::string good = folder.File("mygrid.inf"), flawed = folder.File("flawed.inf");
  const std::string missing = folder.File("missing.inf");
  WriteBytes(good, kExampleFile);
  WriteBytes(flawed, FlawedFile());

  TRun run = RunQuillbox({"--check", missing}, folder);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, missing + ": cannot be read: No such file or directory\n");

  // The other files are still checked; the unreadable one decides the status.
  run = RunQuillbox({"--check", good, missing, flawed, folder.Path().string()}, folder);
  EXPECT_EQ(run.status, 2);
  // The four lines are the flawed file's four findings. The good file adds none, and the missing
  // file and the folder appear on standard error only.
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 4) << run.out;
  // rfind with position 0 asks whether the output starts with the text. The flawed file's page 1
  // finding comes first, so the good file printed nothing before it.
  EXPECT_EQ(run.out.rfind(flawed + ": page 1, ", 0), 0u) << run.out;
  // Error lines follow the order of the arguments: the missing file, then the folder.
  EXPECT_EQ(run.err, missing + ": cannot be read: No such file or directory\n" +
                         folder.Path().string() + ": cannot be read: it is a folder\n");

  // A named pipe is refused at once instead of waiting for a writer.
  const std::string pipe = folder.File("pipe.inf");
  // ASSERT, because without the pipe the rest of this test would check nothing.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  run = RunQuillbox({"--check", pipe}, folder);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, pipe + ": cannot be read: Not a regular file\n");

  // With no FILE at all, only the status and a nonempty error are pinned, not the words.
  run = RunQuillbox({"--check"}, folder);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err, "");
}

TEST_F(app_check_command, json_gives_the_same_findings_as_one_array_with_the_same_status) {
  const std::string good = folder.File("mygrid.inf");
  // A name that JSON must escape: a quote, a backslash, a tab and a byte that is not UTF-8.
  const std::string flawed = folder.File("fl\"aw\\ed\t\xff.inf");
  WriteBytes(good, kExampleFile);
  WriteBytes(flawed, FlawedFile());
  const std::string flawedJson = folder.File("fl\\\"aw\\\\ed\\u0009\\ufffd.inf");

  // A clean file under --json prints an empty array and a newline, not nothing.
  TRun run = RunQuillbox({"--check", "--json", good}, folder);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "[]\n");
  EXPECT_EQ(run.err, "");

  // --json may also follow the files; the unreadable file still decides the status.
  const std::string missing = folder.File("missing.inf");
  run = RunQuillbox({"--check", good, flawed, missing, "--json"}, folder);
  EXPECT_EQ(run.status, 2);
  // Every object starts with the file member, so the expected text repeats this prefix for each
  // finding.
  const std::string file = "{\"file\": \"" + flawedJson + "\", ";
  // Two-space indent and one object per line, with a comma after each object but the last. The
  // members are file, page, field and sentence, in that order.
  EXPECT_EQ(run.out,
            "[\n"
            "  " +
                file +
                "\"page\": 1, \"field\": \"Author E-mail\", \"sentence\": \"This is not "
                "an e-mail address: type it as name@host.domain, or leave it empty.\"},\n"
                "  " +
                file +
                "\"page\": 2, \"field\": \"Filename\", \"sentence\": \"The file name "
                "has capital letters: ZIQ names its files in small letters only.\"},\n"
                "  " +
                file +
                "\"page\": 7, \"field\": \"Delphi 1.0\", \"sentence\": \"This names "
                "the file being uploaded: give the file made for this other target.\"},\n"
                "  " +
                file +
                "\"page\": 9, \"field\": \"NetSales_2 ID\", \"sentence\": \"Entry 2 "
                "has the same product ID as entry 1: give each product its own, or delete the one "
                "too many.\"}\n"
                "]\n");
  EXPECT_EQ(run.err, missing + ": cannot be read: No such file or directory\n");

  // After "--", "--json" is a file's name.
  run = RunQuillbox({"--check", "--", "--json"}, folder);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "--json: cannot be read: No such file or directory\n");
}

}  // namespace
