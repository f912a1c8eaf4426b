#pragma once

#include "platform/classlib/forms/FormDescription.h"

class TForm;

// Builds form from its parsed description: every component from its registered class, owned
// by the form, placed on its parent, with its properties and handlers; then binds the form's
// fields by name and runs OnCreate. Raises EReadError naming what does not fit.
void BuildForm(TForm& form, const TFormObject& description);
