// F1 anywhere in the window, with any of Shift, Ctrl and Alt, asks for the help topic of
// the page on screen, and no control sees the key.
#include <QKeyEvent>
#include <QShortcut>

#include "platform/application.h"
#include "window/form_ziq_main.h"
#include "window/wizard_pages.h"

namespace {
// F1 with each combination of Shift, Ctrl, Alt and Meta.
QList<QKeySequence> HelpKeys() {
  const Qt::KeyboardModifier held[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
                                       Qt::MetaModifier};
  QList<QKeySequence> keys;
  for (unsigned combination = 0; combination < 16; ++combination) {
    Qt::KeyboardModifiers modifiers;
    for (unsigned i = 0; i < 4; ++i)
      if (combination & (1u << i)) modifiers |= held[i];
    keys << QKeySequence(QKeyCombination(modifiers, Qt::Key_F1));
  }
  return keys;
}
}  // namespace

// A shortcut of the window and all in it, the open list of a drop-down included: it
// takes the key before the focused control would see it.
void TFormZIQMain::DefineContextHelp() {
  auto* help = new QShortcut(this);
  help->setKeys(HelpKeys());
  help->setContext(Qt::WidgetWithChildrenShortcut);
  connect(help, &QShortcut::activated, this,
          [this] { Application->Fire([this](QObject* sender) { FormKeyDown(sender); }, this); });
}

// With no control focused, the key comes to the window itself.
void TFormZIQMain::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_F1) return TForm::keyPressEvent(event);
  Application->Fire([this](QObject* sender) { FormKeyDown(sender); }, this);
}

void TFormZIQMain::FormKeyDown(QObject*) {
  Application->HelpCommand(HELP_CONTEXT,
                           HelpContext(static_cast<TWizardPage>(Notebook->PageIndex())));
}
