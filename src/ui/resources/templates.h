#pragma once

#include "dialogkit/dialog_template.h"

// The window templates of the program, as declarative tables like a resource script.
const dk::DialogTemplate& MainDialogTemplate();   // template 102, controls in tab order
const dk::DialogTemplate& AboutDialogTemplate();  // template 100
