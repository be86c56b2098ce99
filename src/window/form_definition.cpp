// The main window's form definition: every control of every page with its name, place,
// text, settings and handlers. Controls are created in tab order within their
// container, which is also the order in which later ones lie over earlier ones.
#include <QVBoxLayout>

#include "core/net_sales.h"
#include "core/upload_info.h"
#include "window/form_builder.h"
#include "window/form_ziq_main.h"
#include "window/glyphs.h"

using namespace formdef;

namespace {
// Short names that keep the definition lines below table-like.
const TPanelBevel None = TPanelBevel::bvNone;
const TPanelBevel Lowered = TPanelBevel::bvLowered;
const TPanelBevel Raised = TPanelBevel::bvRaised;
const TAlignment Right = TAlignment::taRightJustify;
const TAlignment Left = TAlignment::taLeftJustify;

// The most the user may type into a field: its key's typing limit.
int Limit(UploadField field) {
  // This only limits typing and pasting. Text the program sets into the field may be longer.
  return static_cast<int>(UploadKey(field).TypingLimit);
}
}  // namespace

void TFormZIQMain::DefineForm() {
  // Wraps a member handler as a TNotifyEvent: on(&TFormZIQMain::NextBtnClick) calls
  // this->NextBtnClick(sender) when the event fires.
  auto on = [this](void (TFormZIQMain::*handler)(QObject*)) {
    return TNotifyEvent([this, handler](QObject* sender) { (this->*handler)(sender); });
  };

  setObjectName("FormZIQMain");
  setWindowTitle("ZIQ *.inf builder ;)");
  resize(426, 451);
  setFont(WindowFont());
  setWindowIcon(glyphs::WindowIcon());
  // Installs the F1 shortcut that opens the help topic of the current page.
  DefineContextHelp();
  // Closing asks first whether to save changed upload information, and stays open on Cancel.
  OnCloseQuery = [this](QObject* sender, bool& canClose) { FormCloseQuery(sender, canClose); };

  // The bottom bar.
  Panel2 = Panel(this, "Panel2", {0, 416, 426, 35}, None, Lowered);
  // The bottom bar's 35 pixels hold the 23-pixel-high buttons at top 6, leaving 6 below them.
  NextBtn = Button(Panel2, "NextBtn", {312, 6, 75, 23}, "&Next", glyphs::ArrowRight());
  // The arrow glyph sits after the caption.
  NextBtn->SetLayout(TButtonLayout::blGlyphRight);
  NextBtn->OnClick = on(&TFormZIQMain::NextBtnClick);
  BackBtn = Button(Panel2, "BackBtn", {234, 6, 75, 23}, "&Back", glyphs::ArrowLeft());
  // Disabled at start, since the notebook opens on its first page.
  BackBtn->SetEnabled(false);
  BackBtn->OnClick = on(&TFormZIQMain::BackBtnClick);

  // The page container.
  Notebook = new TNotebook(this);
  Notebook->setObjectName("Notebook");
  Notebook->setGeometry(0, 0, 426, 416);
  // Fires on every page change, by Next, Back or any other means.
  Notebook->OnPageChanged = on(&TFormZIQMain::NotebookPageChanged);
  // The pages fill the window above the bottom bar, both at its full width.
  auto* frame = new QVBoxLayout(this);
  // With no margins and no spacing, the notebook and the bar meet edge to edge.
  frame->setContentsMargins(0, 0, 0, 0);
  frame->setSpacing(0);
  // No constraint, so the layout imposes no minimum or maximum on the window, and resize(426, 451)
  // stands.
  frame->setSizeConstraint(QLayout::SetNoConstraint);
  // With stretch 1 the notebook takes all height beyond the bar: 451 - 35 = 416, as its geometry
  // above.
  frame->addWidget(Notebook, 1);
  Panel2->setFixedHeight(35);
  // The bar is laid out below the notebook although it was created first, so Next and Back still
  // come first in tab order.
  frame->addWidget(Panel2);

  // Page 0, "Welcome".
  QWidget* page = Notebook->AddPage("Welcome");
  // Each page's title stacks at its top: Label18 is 119 high, so Label19 starts at 119.
  Label18 = Title(page, "Label18", 119, "\r\nWelcome\r\nin\r\nZiqora\r\n\r\ninf builder !\r\n");
  Label19 = Title(page, "Label19", 68,
                  "\r\nThis program creates *.inf file with ZIQ uploading\r\ninformation which "
                  "is demanded for every \r\nZIQ upload.");
  // Created after Label18 at 2,2, the button lies over the title's top left corner.
  AboutBtn = Button(page, "AboutBtn", {2, 2, 75, 23}, "&About", glyphs::FaceInCap());
  AboutBtn->OnClick = on(&TFormZIQMain::AboutBtnClick);
  // Two images: the button shows its own disabled look.
  IniReadBtn = SpeedButton(page, "IniReadBtn", {79, 268, 267, 23},
                           "Read stored *.inf file from disk", glyphs::CheckMark(), Images::Two);
  IniReadBtn->OnClick = on(&TFormZIQMain::IniReadBtnClick);

  // Page 1, "Uploader Info".
  page = Notebook->AddPage("Uploader Info");
  // Each page's first title stacks at the top, so the fields below are placed under its 51 pixels.
  Label20 = Title(page, "Label20", 51, "\r\nUploader Information\r\n ");
  Label21 = FieldLabel(page, "Label21", {28, 72, 224, 17}, "Author Name ( copyright owner ) :");
  // The label made just before is the edit's buddy; the limit comes from the upload model's key
  // for the field.
  AuthorName = Edit(page, "AuthorName", {81, 96, 260, 25}, Limit(UploadField::AuthorName), Label21);
  // AuthorName, AuthorEMail, AuthorURL and AuthorPrevName all share this change handler.
  AuthorName->OnChange = on(&TFormZIQMain::AuthorInfoChanged);
  // Only AuthorName and AuthorPrevName have an exit handler on this page.
  AuthorName->OnExit = on(&TFormZIQMain::AuthorNameExit);
  Label7 = FieldLabel(page, "Label7", {28, 133, 97, 17}, "Author E-mail:");
  AuthorEMail =
      Edit(page, "AuthorEMail", {83, 157, 260, 25}, Limit(UploadField::AuthorEMail), Label7);
  AuthorEMail->OnChange = on(&TFormZIQMain::AuthorInfoChanged);
  Label8 = FieldLabel(page, "Label8", {28, 198, 87, 17}, "Author URL:");
  AuthorURL = Edit(page, "AuthorURL", {85, 222, 260, 25}, Limit(UploadField::AuthorURL), Label8);
  AuthorURL->OnChange = on(&TFormZIQMain::AuthorInfoChanged);
  PrevNameLabel =
      FieldLabel(page, "PrevNameLabel", {29, 269, 260, 17}, "Previous AuthorName in ZIQ database:");
  // The label and its edit both start hidden.
  PrevNameLabel->Hide();
  AuthorPrevName = Edit(page, "AuthorPrevName", {86, 293, 260, 25},
                        Limit(UploadField::AuthorPrevName), PrevNameLabel);
  AuthorPrevName->Hide();
  AuthorPrevName->OnChange = on(&TFormZIQMain::AuthorInfoChanged);
  AuthorPrevName->OnExit = on(&TFormZIQMain::AuthorPrevNameExit);
  SaveUploaderInfoBtn = Button(page, "SaveUploaderInfoBtn", {192, 351, 215, 25},
                               "Save uploader information", glyphs::HandWithPen(), Images::Two);
  // Disabled at start.
  SaveUploaderInfoBtn->SetEnabled(false);
  SaveUploaderInfoBtn->OnClick = on(&TFormZIQMain::SaveUploaderInfoBtnClick);

  // Page 2, "FileInfo1".
  page = Notebook->AddPage("FileInfo1");
  Label6 = Title(page, "Label6", 51, "\r\nFile information\r\n( 1/3 )");
  Label1 = FieldLabel(page, "Label1", {9, 78, 69, 17}, "File name:", Right);
  FName = Edit(page, "FName", {40, 100, 153, 25}, Limit(UploadField::FileName), Label1);
  // Auto size: the hint's box follows its two lines of text.
  Label23 = Hint(page, "Label23", {253, 94, 115, 34}, "8+3\r\nin ZIQ small caps", Size::Auto);
  // The button lies at top 162 to 187, inside the 138 to 263 band of LinkPanel. LinkPanel is
  // created later, so once shown it covers the button.
  StoreOnlyLinkBtn = SpeedButton(page, "StoreOnlyLinkBtn", {18, 162, 237, 25},
                                 "Store only link to my file", glyphs::RedArrowLeft());
  StoreOnlyLinkBtn->OnClick = on(&TFormZIQMain::StoreOnlyLinkBtnClick);
  LinkPanel = Panel(page, "LinkPanel", {0, 138, 427, 125}, Raised, Lowered);
  // Hidden at start; hiding the panel also hides FileURL and its hints and button.
  LinkPanel->Hide();
  Label14 =
      FieldLabel(LinkPanel, "Label14", {6, 8, 255, 17}, "File directory URL ( host + directory ):");
  FileURL = Edit(LinkPanel, "FileURL", {40, 32, 365, 25}, Limit(UploadField::FileURL), Label14);
  Label24 = Hint(LinkPanel, "Label24", {196, 64, 218, 51},
                 "From simple string concatenation\r\nFileURL + FileName\r\nshould give valid URL ",
                 Size::Auto);
  // The empty pixmap makes SpeedButton skip the glyph, leaving a caption-only button.
  KeepCopyOnZIQBtn =
      SpeedButton(LinkPanel, "KeepCopyOnZIQBtn", {8, 92, 169, 27}, "No, Keep copy on ZIQ", {});
  KeepCopyOnZIQBtn->OnClick = on(&TFormZIQMain::KeepCopyOnZIQBtnClick);
  // Right-aligned in its 65-pixel box, the label ends at 78, near the edit's left edge.
  Label2 = FieldLabel(page, "Label2", {13, 270, 65, 17}, "Replaces:", Right);
  Replaces = Edit(page, "Replaces", {38, 293, 365, 25}, Limit(UploadField::Replacements), Label2);
  Label25 = Hint(page, "Label25", {238, 328, 158, 34},
                 "Name of the previous \r\nversion in ZIQ database", Size::Auto);

  // Page 3, "FileInfo2".
  page = Notebook->AddPage("FileInfo2");
  Label22 = Title(page, "Label22", 51, "\r\nFile information\r\n( 2/3 )");
  Label3 = FieldLabel(page, "Label3", {13, 70, 83, 17}, "File version:");
  FileVersion = Edit(page, "FileVersion", {68, 92, 167, 25}, Limit(UploadField::Version), Label3);
  Label9 = FieldLabel(page, "Label9", {13, 137, 73, 17}, "File status:");
  // The items come from the upload model in its own order; only FileCategory below is sorted.
  FileStatus = DropDown(page, "FileStatus", {66, 157, 290, 25}, Label9,
                        ChoiceItems(UploadField::FileStatus));
  Label10 = FieldLabel(page, "Label10", {13, 205, 206, 17}, "Full Source included in archive:");
  FullSource = DropDown(page, "FullSource", {68, 227, 290, 25}, Label10,
                        ChoiceItems(UploadField::FullSource));
  Label11 = FieldLabel(page, "Label11", {11, 271, 65, 17}, "Category:");
  // Sorted, unlike the other drop-downs.
  FileCategory = DropDown(page, "FileCategory", {68, 295, 290, 25}, Label11,
                          ChoiceItems(UploadField::Category), true);

  // Page 4, "FileInfo3".
  page = Notebook->AddPage("FileInfo3");
  Label26 = Title(page, "Label26", 51, "\r\nFile information\r\n( 3/3 )");
  Label4 = FieldLabel(page, "Label4", {9, 56, 107, 17}, "File description:", Right);
  // A memo, so typed line breaks are kept, within the description's typing limit.
  Description =
      Memo(page, "Description", {8, 78, 409, 125}, Limit(UploadField::Description), Label4);
  // A fixed hint keeps its 399 by 57 box for three lines.
  Label28 = Hint(page, "Label28", {20, 210, 399, 57},
                 "Do not include in description information about version, \r\ntargets. Please "
                 "do not advertise your uploads \r\n\"best component\" or \"easiest to use\"",
                 Size::Fixed);
  Label17 = FieldLabel(page, "Label17", {8, 278, 105, 17}, "Description file:");
  // The drop-down items are those the upload model knows for the additional-info key.
  DescrFile = DropDown(page, "DescrFile", {10, 300, 267, 25}, Label17,
                       ChoiceItems(UploadField::AdditionalInfo));
  Label27 = Hint(page, "Label27", {46, 332, 291, 17},
                 "External file with detailed upload description", Size::Auto);

  // Page 5, "Compatibility".
  page = Notebook->AddPage("Compatibility");
  // The 85-pixel title with blank lines ends just above the first check box at 98.
  Label29 =
      Title(page, "Label29", 85, "\r\nCompatibility\r\n\r\n( What is included in archive )\r\n");
  // The check boxes have no handlers; their state is read from the form when needed.
  d10cb = CheckBox(page, "d10cb", {32, 98, 110, 17}, "Delphi 1.0x");
  d20cb = CheckBox(page, "d20cb", {32, 123, 110, 17}, "Delphi 2.0x ");
  // Each hint stands right of the check boxes it describes, from left 174.
  Label30 = Hint(page, "Label30", {174, 100, 230, 41},
                 "source files ( *.pas ) \r\nor precompiled units (*.dcu )", Size::Fixed);
  d30cb = CheckBox(page, "d30cb", {32, 221, 110, 17}, "Delphi 3.0");
  Label31 = Hint(page, "Label31", {174, 208, 230, 39},
                 "source files ( *.pas ) \r\nor package files", Size::Fixed);
  c10cb = CheckBox(page, "c10cb", {32, 313, 139, 17}, "C++ Builder 1.0");
  Label5 = Hint(page, "Label5", {174, 302, 230, 57},
                "source files (*.cpp) \r\nor precompiled units (*.obj)", Size::Fixed);

  // Page 6, "Additional information".
  page = Notebook->AddPage("Additional information");
  Label12 = Title(page, "Label12", 51, "\r\nAdditional note\r\n");
  // The page title is what names the note.
  AdditionalNote =
      Memo(page, "AdditionalNote", {8, 120, 411, 101}, Limit(UploadField::Note), Label12);
  // Fixed: keeps the 292 by 49 box under the note.
  Label32 =
      Hint(page, "Label32", {128, 228, 292, 49},
           "Information about price, source\r\navailability, condition of usage ... ", Size::Fixed);

  // Page 7, "Other files". The field labels end at the same right edge, next to
  // their edits.
  page = Notebook->AddPage("Other files");
  Label13 = Title(page, "Label13", 102,
                  "\r\nOther files in ZIQ\r\n\r\nthe same component, but prepared for the "
                  "OTHER target\r\n\r\n");
  // Each right-aligned label ends at 148 (73 + 75, 81 + 67, 46 + 102), and the edits start at 182.
  Label33 = FieldLabel(page, "Label33", {73, 109, 75, 17}, "Delphi 1.0x", Right);
  d10a = Edit(page, "d10a", {182, 105, 200, 25}, Limit(UploadField::OtherDelphi10), Label33);
  Label34 = FieldLabel(page, "Label34", {73, 150, 75, 17}, "Delphi 2.0x", Right);
  d20a = Edit(page, "d20a", {182, 146, 200, 25}, Limit(UploadField::OtherDelphi20), Label34);
  Label35 = FieldLabel(page, "Label35", {81, 191, 67, 17}, "Delphi 3.0", Right);
  d30a = Edit(page, "d30a", {182, 187, 200, 25}, Limit(UploadField::OtherDelphi30), Label35);
  Label36 = FieldLabel(page, "Label36", {46, 232, 102, 17}, "C++Builder 1.0", Right);
  c10a = Edit(page, "c10a", {182, 228, 200, 25}, Limit(UploadField::OtherCppBuilder10), Label36);
  Label37 = Hint(page, "Label37", {12, 262, 390, 57},
                 "If your other files differ by status from uploading\r\narchive ( free v.s. "
                 "share ) please do add appropriate\r\ndirectory name infront of file name:",
                 Size::Fixed);
  // Left-aligned so the tabs between file and comment line up.
  Label38 = Hint(page, "Label38", {64, 324, 319, 57},
                 "d10free/my_file.zip\t( upload is shareware )\r\nd20share/my_file.zip\t( upload "
                 "is freeware )",
                 Size::Fixed, Left);

  // Page 8, "ZIQ support".
  page = Notebook->AddPage("ZIQ support");
  Label39 = Title(page, "Label39", 85, "\r\nZIQ support\r\n\r\n\r\n");
  Support = CheckBox(page, "Support", {112, 106, 215, 17}, "Yes, I'll send you sources");
  // Fires when the box is clicked.
  Support->OnClick = on(&TFormZIQMain::SupportClick);
  // Given the function, not a picture: the thanks picture is painted the first time the image
  // needs it.
  SupportImage = Image(page, "SupportImage", {146, 136, 107, 35}, glyphs::ThanksPicture);
  // Hidden at start.
  SupportImage->Hide();
  Label40 = Hint(page, "Label40", {10, 204, 390, 165},
                 "I manage ZIQ myself, and belive me it is\r\ntime consuming task, thus I simply "
                 "need \r\nsome kind of motivation for running this site.\r\n\r\nSending sources "
                 "of your uploads \r\nhelps keeping my interest in it. ",
                 Size::Fixed);

  // Page 9, "NetSales".
  page = Notebook->AddPage("NetSales");
  // The 68-pixel title ends where NSPanel starts, at 68.
  Label41 = Title(page, "Label41", 68, "\r\nNetSales\r\n\r\n");
  Label42 = Hint(page, "Label42", {14, 112, 390, 109},
                 "If your product is available in NetSales on-line \r\nsoftware store\r\n\r\n"
                 "https://www.netsales.example/\r\n\r\nyou are welcome to add product "
                 "information here.",
                 Size::Fixed);
  // The panel spans 68 to 305 and is created after Label42 (112 to 221), so when shown it covers
  // that hint.
  NSPanel = Panel(page, "NSPanel", {0, 68, 425, 237}, Lowered, Raised);
  // Hidden at start; its fields and move buttons go with it.
  NSPanel->Hide();
  Label15 = FieldLabel(NSPanel, "Label15", {12, 8, 77, 17}, "Product ID:");
  NetSalesID =
      Edit(NSPanel, "NetSalesID", {51, 32, 342, 25}, Limit(UploadField::NetSaleID), Label15);
  // Both NetSales fields leave through NetSalesExit, which SaveChangesFirst also calls while one
  // of them has focus.
  NetSalesID->OnExit = on(&TFormZIQMain::NetSalesExit);
  Label16 = FieldLabel(NSPanel, "Label16", {12, 64, 81, 17}, "Description:");
  NetSalesInfo =
      Memo(NSPanel, "NetSalesInfo", {7, 88, 413, 99}, Limit(UploadField::NetSaleInfo), Label16);
  NetSalesInfo->OnExit = on(&TFormZIQMain::NetSalesExit);
  // Four pixels wide with an empty caption; only its yellow background shows.
  NetSalesLabel = FieldLabel(NSPanel, "NetSalesLabel", {10, 206, 4, 17}, "");
  // SetColor paints the label's background.
  NetSalesLabel->SetColor(Qt::yellow);
  // The buttons without a caption have a name that a screen reader reads. Each move
  // button makes its own move.
  struct Move {
    // A reference, so the loop stores each new button in the form's own field.
    TBitBtn*& button;
    const char* name;
    int left;
    QPixmap glyph;
    const char* spoken;
    // The TNetSales method each button calls to move to its entry.
    void (TNetSales::*go)();
  };
  // move is const, but constness does not reach through the reference member, so the assignment to
  // move.button below still reaches the field.
  for (const Move& move :
       {Move{NSFirstBtn, "NSFirstBtn", 247, glyphs::FirstRecord(), "First entry",
             &TNetSales::GoFirst},
        Move{NSPriorBtn, "NSPriorBtn", 274, glyphs::PriorRecord(), "Previous entry",
             &TNetSales::GoPrior},
        Move{NSNextBtn, "NSNextBtn", 301, glyphs::NextRecord(), "Next entry", &TNetSales::GoNext},
        Move{NSLastBtn, "NSLastBtn", 328, glyphs::LastRecord(), "Last entry",
             &TNetSales::GoLast}}) {
    // Lefts 27 apart with 28-pixel widths: each button overlaps the one before by a pixel and lies
    // over it.
    move.button = Button(NSPanel, move.name, {move.left, 203, 28, 26}, "", move.glyph, Images::Two);
    move.button->setAccessibleName(move.spoken);
    // Disabled at start.
    move.button->SetEnabled(false);
    // go is captured by value, so each button keeps its own move after the loop ends.
    move.button->OnClick = [this, go = move.go](QObject*) { NSNavigateBtnClick(go); };
  }
  // On the page, not NSPanel: at top 318 it lies below the panel's bottom at 305 and stays visible
  // while the panel is hidden.
  NSDeleteBtn =
      Button(page, "NSDeleteBtn", {180, 318, 28, 26}, "", glyphs::FolderMinus(), Images::Two);
  NSDeleteBtn->setAccessibleName("Delete entry");
  // Delete starts disabled; Add, next to it, starts enabled.
  NSDeleteBtn->SetEnabled(false);
  NSDeleteBtn->OnClick = on(&TFormZIQMain::NSDeleteBtnClick);
  // Left 207 overlaps NSDeleteBtn (180 + 28 = 208) by a pixel.
  NSAddBtn = Button(page, "NSAddBtn", {207, 318, 28, 26}, "", glyphs::FolderPlus(), Images::Two);
  NSAddBtn->setAccessibleName("Add entry");
  NSAddBtn->OnClick = on(&TFormZIQMain::NSAddBtnClick);

  // Page 10, "Create!".
  page = Notebook->AddPage("Create!");
  Label44 = Title(page, "Label44", 68, "\r\nCreate ZIQ upload information file\r\n\r\n");
  // Two images: the button shows its own disabled look.
  IniSaveBtn = SpeedButton(page, "IniSaveBtn", {150, 88, 111, 23}, "Save", glyphs::HandWithPen(),
                           Images::Two);
  IniSaveBtn->OnClick = on(&TFormZIQMain::IniSaveBtnClick);
  AfterSaveLabel = Hint(page, "AfterSaveLabel", {16, 138, 390, 123},
                        "Now you have created *.inf file thus you can upload file\r\nto the "
                        "Ziqora. ZIQ uploading area:\r\n\r\nhttps://upload.ziqora.example/\r\nor"
                        "\r\nftp://ftp.ziqora.example/upload/",
                        Size::Fixed);
  // Hidden at start.
  AfterSaveLabel->Hide();
  ClearBtn = SpeedButton(page, "ClearBtn", {150, 326, 129, 25}, "Clear fields", glyphs::RedCross(),
                         Images::Two);
  // Clears the fields.
  ClearBtn->OnClick = on(&TFormZIQMain::ClearBtnClick);
  DefineUploadCheck(page);  // in the free space between the page's own controls

  // The file dialogs.
  SaveDialog1 = new TSaveDialog(this);
  SaveDialog1->setObjectName("SaveDialog1");
  // Without the dot, as TFileDialogRequest expects.
  SaveDialog1->DefaultExt = "inf";
  // The dialog opens with the pattern as its file name.
  SaveDialog1->FileName = "*.inf";
  // One description and pattern pair, separated by "|".
  SaveDialog1->Filter = "Information (*.inf)|*.inf";
  // Saving asks before overwriting an existing file.
  SaveDialog1->Options = ofOverwritePrompt;
  OpenDialog1 = new TOpenDialog(this);
  OpenDialog1->setObjectName("OpenDialog1");
  OpenDialog1->DefaultExt = "inf";
  OpenDialog1->FileName = "*.inf";
  OpenDialog1->Filter = "Information (*.inf)|*.inf";
  // "." is the working directory.
  OpenDialog1->InitialDir = ".";
  // The bits add up to 2 + 4 + 8 + 16 = 30.
  OpenDialog1->Options = ofHideReadOnly | ofPathMustExist | ofFileMustExist | ofCreatePrompt;

  WatchDrops();  // an upload information file dropped on the window opens (open_named_file)
}
