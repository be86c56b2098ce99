/*
 * Implements the formdef makers. Each builds its control on the given parent, names and places it
 * through Placed, then applies its own settings. Titles also go into a QVBoxLayout that TitleStack
 * keeps on the container. That layout, not the first place given, decides where they end up,
 * stacked from the top. Fields take their label as buddy. Buttons get a disabled glyph only when
 * asked for two images.
 */
#include "window/form_builder.h"

#include <QVBoxLayout>

#include "window/glyphs.h"

namespace formdef {
namespace {
template <typename Control>
Control* Placed(Control* control, const char* name, Place place) {
  control->setObjectName(name);
  control->setGeometry(place.left, place.top, place.width, place.height);
  return control;
}

// The item height of every drop-down list.
constexpr int kItemHeight = 17;

// A screen reader names the control by its label.
template <typename Control>
Control* Labelled(Control* control, TLabel* label) {
  // A null label leaves the control without a buddy.
  if (label) label->setBuddy(control);
  return control;
}

// The layout that stacks a container's titles from its top down, the rest left free.
QVBoxLayout* TitleStack(QWidget* container) {
  // The first title of a container creates the stack; later titles reuse it.
  if (auto* stack = qobject_cast<QVBoxLayout*>(container->layout())) return stack;
  auto* stack = new QVBoxLayout(container);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(0);
  // Titles are inserted before this trailing stretch, which takes the space left under them.
  stack->addStretch();
  return stack;
}

QPixmap DisabledOf(const QPixmap& glyph, Images images) {
  // With one image the disabled pixmap is null.
  return images == Images::Two ? glyphs::DisabledLook(glyph) : QPixmap();
}
}  // namespace

QFont WindowFont() {
  QFont font("Times New Roman");
  font.setPixelSize(15);
  font.setBold(true);
  return font;
}

TLabel* Title(QWidget* container, const char* name, int height, const QString& caption,
              Height fill) {
  // This geometry uses the container's width at the time of the call; the stack replaces it once
  // it lays the container out.
  auto* label = Placed(new TLabel(container), name, {0, 0, container->width(), height});
  label->SetAutoSize(false);
  label->Alignment = TAlignment::taCenter;
  label->SetCaption(caption);
  QVBoxLayout* stack = TitleStack(container);
  if (fill == Height::Fixed) label->setFixedHeight(height);
  // Inserting at count() - 1 keeps the stretch last and the titles in creation order: the first
  // goes in at 0, the second at 1. A Rest title has stretch 1, so it takes the extra height
  // instead of the stretch, whose factor is 0.
  stack->insertWidget(stack->count() - 1, label, fill == Height::Rest ? 1 : 0);
  return label;
}

TLabel* FieldLabel(QWidget* parent, const char* name, Place place, const QString& caption,
                   TAlignment alignment) {
  auto* label = Placed(new TLabel(parent), name, place);
  label->Alignment = alignment;
  label->SetCaption(caption);
  return label;
}

TLabel* Hint(QWidget* parent, const char* name, Place place, const QString& caption, Size size,
             TAlignment alignment) {
  auto* label = Placed(new TLabel(parent), name, place);
  label->SetAutoSize(size == Size::Auto);
  label->Alignment = alignment;
  label->SetFontColor(Qt::red);
  // The background is the button colour of the parent's palette.
  label->SetColor(parent->palette().color(QPalette::Button));
  label->SetCaption(caption);
  return label;
}

TEdit* Edit(QWidget* parent, const char* name, Place place, int maxLength, TLabel* label) {
  auto* edit = Placed(new TEdit(parent), name, place);
  edit->MaxLength = maxLength;
  return Labelled(edit, label);
}

TMemo* Memo(QWidget* parent, const char* name, Place place, int maxLength, TLabel* label) {
  auto* memo = Placed(new TMemo(parent), name, place);
  memo->MaxLength = maxLength;
  return Labelled(memo, label);
}

TComboBox* DropDown(QWidget* parent, const char* name, Place place, TLabel* label,
                    const std::vector<std::string>& items, bool sorted) {
  auto* list = Placed(new TComboBox(parent), name, place);
  list->Sorted = sorted;
  list->SetItemHeight(kItemHeight);
  for (const std::string& item : items) list->AddItem(item);
  return Labelled(list, label);
}

TCheckBox* CheckBox(QWidget* parent, const char* name, Place place, const QString& caption) {
  auto* box = Placed(new TCheckBox(parent), name, place);
  box->setText(caption);
  return box;
}

TBitBtn* Button(QWidget* parent, const char* name, Place place, const QString& caption,
                const QPixmap& glyph, Images images) {
  auto* button = Placed(new TBitBtn(parent), name, place);
  button->setText(caption);
  button->SetGlyph(glyph, DisabledOf(glyph, images));
  return button;
}

TSpeedButton* SpeedButton(QWidget* parent, const char* name, Place place, const QString& caption,
                          const QPixmap& glyph, Images images) {
  auto* button = Placed(new TSpeedButton(parent), name, place);
  button->setText(caption);
  // A null glyph, as a caption-only button passes, leaves the glyph unset.
  if (!glyph.isNull()) button->SetGlyph(glyph, DisabledOf(glyph, images));
  return button;
}

TPanel* Panel(QWidget* parent, const char* name, Place place, TPanelBevel inner,
              TPanelBevel outer) {
  auto* panel = Placed(new TPanel(parent), name, place);
  panel->SetBevels(inner, outer);
  return panel;
}

TImage* Image(QWidget* parent, const char* name, Place place, QPixmap (*picture)()) {
  auto* image = Placed(new TImage(parent), name, place);
  // The function pointer selects the std::function overload of SetPicture, so the picture is
  // painted only when first needed.
  image->SetPicture(picture);
  return image;
}

}  // namespace formdef
