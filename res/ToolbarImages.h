#pragma once
// The pictures of the main toolbar's buttons, drawn in code.
#include <QPixmap>

// The picture of a main toolbar command at size; empty for other commands.
QPixmap DrawToolBarImage(unsigned command, QSize size);

// Gives every command of the main toolbar resource its picture in the
// toolbars' command-image table. Needs the toolbar resources set.
void SetMainToolBarImages();
