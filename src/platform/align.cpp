/*
 * Lays out a container's shown child widgets by their align property: each docked child takes a
 * strip off a shrinking rectangle, in child order, and the client child fills what is left.
 */
#include <QRect>

#include "platform/control.h"
#include "platform/panel.h"

void ApplyAlign(QWidget* container) {
  auto* panel = qobject_cast<TPanel*>(container);
  // A panel lays its children out only inside its ClientArea.
  QRect rest = panel ? panel->ClientArea() : container->rect();
  QWidget* client = nullptr;
  for (QObject* child : container->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget || widget->isWindow() || widget->isHidden()) continue;
    switch (static_cast<TAlign>(widget->property(kAlignProperty).toInt())) {
      case TAlign::alTop:
        widget->setGeometry(rest.left(), rest.top(), rest.width(), widget->height());
        rest.setTop(rest.top() + widget->height());
        break;
      case TAlign::alBottom:
        // QRect::bottom() is top+height-1, hence the +1: a 20-high widget in rest 0..99 goes to
        // y=80, and rest becomes 0..79.
        widget->setGeometry(rest.left(), rest.bottom() + 1 - widget->height(), rest.width(),
                            widget->height());
        rest.setBottom(rest.bottom() - widget->height());
        break;
      case TAlign::alLeft:
        widget->setGeometry(rest.left(), rest.top(), widget->width(), rest.height());
        rest.setLeft(rest.left() + widget->width());
        break;
      case TAlign::alRight:
        widget->setGeometry(rest.right() + 1 - widget->width(), rest.top(), widget->width(),
                            rest.height());
        rest.setRight(rest.right() - widget->width());
        break;
      // Only the last alClient child is sized, and only after every side has been taken, whatever
      // its place in the order.
      case TAlign::alClient:
        client = widget;
        break;
      case TAlign::alNone:
        break;
    }
  }
  if (client) client->setGeometry(rest);
}
