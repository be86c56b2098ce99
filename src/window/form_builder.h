#pragma once
// Small makers for the controls of a form definition: each creates one control with
// its name, place, text and settings, so the definition reads like a table.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/buttons.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/edit.h"
#include "platform/label.h"
#include "platform/memo.h"
#include "platform/notebook.h"
#include "platform/panel.h"

namespace formdef {

struct Place {
  int left, top, width, height;
};

// The window's font: Times New Roman, bold, 15 pixels high.
QFont WindowFont();

// A title: at full width and centred, at the top of its page or panel, below the
// titles made before it. The last title of a panel may instead fill the rest of it.
enum class Height { Fixed, Rest };
TLabel* Title(QWidget* container, const char* name, int height, const QString& caption,
              Height fill = Height::Fixed);
// A field label in the window's font; sizes itself to its text.
TLabel* FieldLabel(QWidget* parent, const char* name, Place place, const QString& caption,
                   TAlignment alignment = TAlignment::taLeftJustify);
// A hint: red bold text on the button face, centred unless told otherwise. A fixed
// hint keeps its box; another sizes itself to its text.
enum class Size { Auto, Fixed };
TLabel* Hint(QWidget* parent, const char* name, Place place, const QString& caption, Size size,
             TAlignment alignment = TAlignment::taCenter);

// A field, with the label that stands for it: a screen reader names the field by it.
TEdit* Edit(QWidget* parent, const char* name, Place place, int maxLength, TLabel* label);
TMemo* Memo(QWidget* parent, const char* name, Place place, int maxLength, TLabel* label);
// A drop-down list; every one has items 17 pixels high. Its items (Windows-1252) are
// those the upload model knows for its key.
TComboBox* DropDown(QWidget* parent, const char* name, Place place, TLabel* label,
                    const std::vector<std::string>& items, bool sorted = false);
TCheckBox* CheckBox(QWidget* parent, const char* name, Place place, const QString& caption);

// A glyph of one image, or of two where the button shows its disabled look.
enum class Images { One, Two };
TBitBtn* Button(QWidget* parent, const char* name, Place place, const QString& caption,
                const QPixmap& glyph, Images images = Images::One);
TSpeedButton* SpeedButton(QWidget* parent, const char* name, Place place, const QString& caption,
                          const QPixmap& glyph, Images images = Images::One);
TPanel* Panel(QWidget* parent, const char* name, Place place, TPanelBevel inner, TPanelBevel outer);
TImage* Image(QWidget* parent, const char* name, Place place, QPixmap (*picture)());

}  // namespace formdef
