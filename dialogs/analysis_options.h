#pragma once

#include "dialogs/option_dialog.h"

// The five analysis option dialogs (toggle flags 10 to 14).
const TOptionDialogDef& GraphicsOptionsDef();
const TOptionDialogDef& ProcessorOptionsDef();
const TOptionDialogDef& InterruptOptionsDef();
const TOptionDialogDef& PortOptionsDef();
const TOptionDialogDef& OtherOptionsDef();
