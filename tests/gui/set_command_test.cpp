// quillbox --set writes the bytes that the window's Save writes for the same values: each
// edit is made once by a person in the window (the example file opened, the field
// changed, Save) and once by --set on the example file, with the same uploader profile,
// and the two files are compared.
#include <QKeySequence>
#include <functional>
#include <sstream>

#include "app/command_line.h"
#include "upload_info_steps.h"

namespace {

struct EditBothWays {
  std::vector<std::string> settings;  // for --set
  std::function<void()> inWindow;     // what a person does, from the welcome page
};

class SetCommandAsWindow : public UploadInfoTest {
 protected:
  // Empties a memo with the keyboard and types a new text.
  void RetypeMemo(TMemo* memo, const QString& text) {
    Focus(memo);
    PressKey(memo, Qt::Key_A, Qt::ControlModifier);
    PressKey(memo, Qt::Key_Backspace);
    ASSERT_EQ(memo->Text(), "");
    TypeText(memo, text);
  }

  // Runs quillbox --set ... --output out example, as main() runs an option.
  int RunSet(const std::vector<std::string>& settings, const std::string& out,
             const std::string& file, std::string& err) {
    std::vector<std::string> args = {"quillbox"};
    for (const std::string& setting : settings) {
      args.push_back("--set");
      args.push_back(setting);
    }
    for (const std::string& arg : {std::string("--output"), out, file}) args.push_back(arg);
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    std::ostringstream outStream, errStream;
    CommandLine command = ParseCommandLine(int(argv.size()), argv.data());
    command.ProgramFile = Services::Module().ModuleFileName();  // the window's profile
    const int status = RunCommandLine(command, outStream, errStream);
    err = errStream.str() + outStream.str();
    return status;
  }

  std::vector<EditBothWays> Edits() {
    return {
        {{"Version=1.2", "Replacements=mygrid11.zip"},
         [this] {
           GoToPage(2);
           Retype(w->Replaces, "mygrid11.zip");
           GoToPage(3);
           Retype(w->FileVersion, "1.2");
         }},
        {{"filename=grid\u00e92.zip"},
         [this] {
           GoToPage(2);
           Retype(w->FName, "grid\u00e92.zip");
         }},
        {{"FileURL=ftp://files.example/pub/"},
         [this] {
           GoToPage(2);
           Click(w->StoreOnlyLinkBtn);
           Type(w->FileURL, "ftp://files.example/pub/");
         }},
        {{"Description=A string grid that sorts, filters and prints its columns, with a "
          "description long enough that the memo wraps it onto lines of its own \u2013 "
          "\u20ac 20."},
         [this] {
           GoToPage(4);
           RetypeMemo(w->Description,
                      "A string grid that sorts, filters and prints its columns, with a "
                      "description long enough that the memo wraps it onto lines of its own "
                      "\u2013 \u20ac 20.");
         }},
        {{"Note="},
         [this] {
           GoToPage(6);
           RetypeMemo(w->AdditionalNote, "");
         }},
        {{"Delphi 1.0=N", "C++Builder 1.0=Y", "Delphi 2.0=Y"},
         [this] {
           GoToPage(5);
           Click(w->d10cb);
           Click(w->c10cb);
         }},
        {{"file status=shareware", "Full Source=not included",
          "Category=WINSOCK AND COMMUNICATIONS"},
         [this] {
           GoToPage(3);
           Choose(w->FileStatus, "Shareware");
           Choose(w->FullSource, "NOT included");
           Choose(w->FileCategory, "Winsock and Communications");
         }},
        {{"Additional info=HTML file ( extension htm )"},
         [this] {
           GoToPage(4);
           Focus(w->DescrFile);
           PressKey(w->DescrFile, Qt::Key_Up);  // one above the example's item
           ASSERT_EQ(w->DescrFile->Text(), "HTML file ( extension htm )");
         }},
        {{"ZIQ Support=N"},
         [this] {
           GoToPage(8);
           Click(w->Support);
         }},
        {{"Versions available/Delphi 1.0=d10/mygrid1.zip", "Versions available/delphi 3.0="},
         [this] {
           GoToPage(7);
           Type(w->d10a, "d10/mygrid1.zip");
           Retype(w->d30a, "");
         }},
        {{"NetSales_1/ID=GRID-STD", "NetSales_2/ID=GRID-ENT",
          "NetSales_2/Info=Enterprise "
          "edition with support."},
         [this] {
           GoToPage(9);
           Retype(w->NetSalesID, "GRID-STD");
           Click(w->NSAddBtn);
           Type(w->NetSalesID, "GRID-ENT");
           Type(w->NetSalesInfo, "Enterprise edition with support.");
         }},
    };
  }
};

}  // namespace

TEST_F(SetCommandAsWindow, each_edit_writes_the_bytes_that_the_windows_save_writes) {
  // A profile that is not the example file's "Uploader" section, so that a file whose
  // uploader came from the wrong place differs.
  OpenWithProfile(
      "[Uploader]\r\nAuthor name=B. Other\r\nAuthor E-mail=b.other@mail.example\r\n"
      "Author URL=http://other.example/\r\n");
  const std::string example = TempPath("example.inf");
  WriteBytes(example, kExampleFile);

  std::vector<EditBothWays> edits = Edits();
  // And all of them at once, in one window and one command.
  EditBothWays all;
  for (const EditBothWays& edit : edits) {
    all.settings.insert(all.settings.end(), edit.settings.begin(), edit.settings.end());
    all.inWindow = [previous = all.inWindow, next = edit.inWindow] {
      if (previous) previous();
      next();
    };
  }
  edits.push_back(all);

  for (std::size_t i = 0; i < edits.size(); ++i) {
    std::string trace;
    for (const std::string& setting : edits[i].settings) trace += " --set " + setting;
    SCOPED_TRACE(trace);
    OpenFile(example);
    edits[i].inWindow();
    if (HasFatalFailure()) return;
    const std::string saved = TempPath("window" + std::to_string(i) + ".inf");
    SaveAs(saved);

    const std::string written = TempPath("set" + std::to_string(i) + ".inf");
    std::string messages;
    const int status = RunSet(edits[i].settings, written, example, messages);
    EXPECT_LE(status, 1) << messages;
    ASSERT_EQ(ReadBytes(written), ReadBytes(saved));
    EXPECT_NE(ReadBytes(written), kExampleFile);
  }
}

TEST_F(SetCommandAsWindow, files_with_lines_no_field_shows_or_values_no_field_can_show_agree) {
  OpenWithProfile(
      "[Uploader]\r\nAuthor name=B. Other\r\nAuthor E-mail=b.other@mail.example\r\n"
      "Author URL=http://other.example/\r\n");
  const std::string example = kExampleFile;
  auto replaced = [&](std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const std::vector<std::string> files = {
      // A choice that is no item and a flag neither Y nor N.
      replaced(replaced(example, "File Status=Freeware", "File Status=Free"), "Delphi 2.0=Y",
               "Delphi 2.0=yes"),
      // Lines no field shows, in every place they can stand.
      "; hand-edited\r\n" +
          replaced(replaced(replaced(example, "Version=1.1\r\n", "Version=1.1\r\nPrice=25 EUR\r\n"),
                            "[Versions available]\r\n",
                            "[Build]\r\nCompiler=dcc32\r\n[Versions available]\r\nDelphi 4.0=d40/"
                            "mygrid4.zip\r\n"),
                   "Author URL=\r\n", "Author URL=\r\nPhone=555-0100\r\n") +
          "Price=99\r\n[NetSales_2]\r\nID=GRID-STD\r\n; cheap\r\nInfo=Standard.\r\n",
  };
  for (std::size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(i);
    const std::string opened = TempPath("opened" + std::to_string(i) + ".inf");
    WriteBytes(opened, files[i]);
    OpenFile(opened);
    GoToPage(3);
    Retype(w->FileVersion, "9");
    const std::string saved = TempPath("window" + std::to_string(i) + ".inf");
    SaveAs(saved);

    const std::string written = TempPath("set" + std::to_string(i) + ".inf");
    std::string messages;
    RunSet({"Version=9"}, written, opened, messages);
    ASSERT_EQ(ReadBytes(written), ReadBytes(saved)) << messages;
  }
  // The choice no item matches and the flag are written as the window shows them; the
  // kept lines stay where they stood.
  EXPECT_NE(ReadBytes(TempPath("set0.inf")).find("Delphi 2.0=N\r\n"), std::string::npos);
  EXPECT_NE(ReadBytes(TempPath("set0.inf")).find("File Status=\r\n"), std::string::npos);
  const std::string kept = ReadBytes(TempPath("set1.inf"));
  EXPECT_EQ(kept.rfind("; hand-edited\r\n[ZIQ upload]\r\n", 0), 0u);
  EXPECT_NE(kept.find("Additional info=Text file ( extension txt )\r\nPrice=25 EUR\r\n"),
            std::string::npos);
  EXPECT_NE(kept.find("Info=Standard.\r\n; cheap\r\n[Build]\r\nCompiler=dcc32\r\n"),
            std::string::npos);
}
