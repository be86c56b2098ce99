// Texts that carry a name the user chose show as plain text: a path is never read as
// markup.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>

#include "person_input.h"
#include "platform/qt_dialog_service.h"
#include "upload_info_steps.h"

namespace {

// The real message boxes; the file dialog answered from the test.
class RealBoxes : public TQtDialogService {
 public:
  std::string saveAs;
  bool FileDialog(TFileDialogRequest& request) override {
    request.FileName = saveAs;
    return true;
  }
};

class PlainText : public UploadInfoTest {};

}  // namespace

TEST_F(PlainText, a_path_with_tags_in_an_error_message_shows_as_it_is) {
  auto real = std::make_unique<RealBoxes>();
  real->saveAs = TempPath("a<b>c</b>/x.inf");  // the folder does not exist: the save fails
  auto scripted = Services::SetDialogs(std::move(real));
  OpenWindow();
  QString shown;
  Qt::TextFormat format = Qt::AutoText;
  person::WhenModalShows([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(label, nullptr);
    shown = label->text();
    format = label->textFormat();
    QTest::mouseClick(static_cast<QWidget*>(box->button(QMessageBox::Ok)), Qt::LeftButton);
  });
  GoToPage(10);
  Click(w->IniSaveBtn);
  Services::SetDialogs(std::move(scripted));
  EXPECT_TRUE(shown.contains(QString::fromStdString(TempPath("a<b>c</b>/x.inf"))))
      << shown.toStdString();
  EXPECT_EQ(format, Qt::PlainText);
}
