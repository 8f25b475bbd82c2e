#pragma once

#include <QIcon>
#include <QPixmap>

// The program's pictures, drawn in code so that the source stays in the repository.
QIcon MakeProgramIcon();          // icon 128: 16, 24, 32, 48, 64, 128 and 256 pixels
QPixmap MakeCloseBitmap();        // bitmap 131: 32 x 32, the picture on "Chiudi"
void RegisterProgramResources();  // registers icon 128 and bitmap 131 with the dialog layer
