/*
 * Builds the About dialog as a fixed-size window with one panel holding three stacked titles and a
 * Close button. TFormZIQMain::AboutBtnClick creates a new dialog each time, publishes it through
 * FormAbout while exec runs, and deletes it afterwards.
 */
#include "window/about_box.h"

#include <memory>

#include "window/form_builder.h"
#include "window/form_ziq_main.h"
#include "window/glyphs.h"

TFormAbout* FormAbout = nullptr;

TFormAbout::TFormAbout(QWidget* owner) : TDialogForm(owner) {
  using namespace formdef;
  setObjectName("FormAbout");
  // A dialog frame: not resizable, no system menu, no minimise or maximise box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle("Information");
  // The panel below covers exactly this 378 by 339 area.
  setFixedSize(378, 339);
  QFont font("Times New Roman");
  font.setPixelSize(16);
  setFont(font);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);

  Panel1 = Panel(this, "Panel1", {0, 0, 378, 339}, TPanelBevel::bvNone, TPanelBevel::bvRaised);
  Label1 = Title(Panel1, "Label1", 171,
                 "\r\nFirst version of this program wrote\r\n\r\nThe ZIQ tools team\r\n"
                 "( tools@ziqora.example )\r\n\r\nand I added some stuff. Unfortunatelly, I got "
                 "\r\nsome messages that it is unclear and \r\nmoreover it didn't work as "
                 "expected ( sorry, that was me )");
  Label2 = Title(Panel1, "Label2", 76, "\r\nSo, here it is!\r\nZiqora Inf builder 2.0\r\n");
  QFont bold = font;
  bold.setBold(true);
  Label2->setFont(bold);
  Label2->SetFontColor(Qt::red);
  // Height::Rest lets this last title take whatever height the 171 and 76 above leave inside the
  // panel.
  Label3 = Title(Panel1, "Label3", 90,
                 "\r\nThe Ziqora site keepers\r\nhttps://www.ziqora.example/\r\nThe Ziqora home",
                 Height::Rest);
  BitBtn1 = Button(Panel1, "BitBtn1", {294, 308, 81, 29}, "&Close", glyphs::OpenDoor());
  BitBtn1->OnClick = [this](QObject* sender) { BitBtn1Click(sender); };
}

void TFormAbout::BitBtn1Click(QObject*) {
  close();
}

// A fresh box every time, destroyed when its modal display ends, however it ends.
void TFormZIQMain::AboutBtnClick(QObject*) {
  std::unique_ptr<TFormAbout> box(new TFormAbout(this));
  FormAbout = box.get();
  // Forget is declared after box, so it is destroyed first: FormAbout is already null when the box
  // is deleted, even if exec throws.
  struct Forget {
    ~Forget() { FormAbout = nullptr; }
  } forget;
  box->exec();
}
