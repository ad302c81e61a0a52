#pragma once

#include "dialogs/option_dialog.h"

// The five analysis option dialogs (toggle flags 10 to 14).
const TOptionDialogSpec& GraphicsOptionsSpec();
const TOptionDialogSpec& ProcessorOptionsSpec();
const TOptionDialogSpec& InterruptOptionsSpec();
const TOptionDialogSpec& PortOptionsSpec();
const TOptionDialogSpec& OtherOptionsSpec();
