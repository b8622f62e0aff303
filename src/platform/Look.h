#pragma once

#include "common/Color.h"

#include <QIcon>
#include <QPalette>

class QLabel;
class QWidget;

// One of the pictures in resources/icons, by its base name.
QIcon programIcon(const QString &name);
// One of the pictures in a folder of resources, by its file name.
QPixmap programPicture(const QString &fileName, const QString &folder = "pic");

void setColor(QWidget *widget, QPalette::ColorRole role, const QColor &color);

// Fills a panel, a frame, a label or a button.
void setBackColor(QWidget *widget, Color color);

// Dark text on light grounds whatever the desktop's scheme, since every theme is a light one.
QPalette lightPalette();

QLabel *panelTitle(const QString &text);

// A small square of a colour, for a button that picks one.
QIcon swatchIcon(Color color);
