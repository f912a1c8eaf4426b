#pragma once

// The stored form descriptions of both dialogs, registered so that forms can be built.
void RegisterFormResources();

// The program's unit initialisations in link order: the link's units, then the dialogs'.
// ModemConnection exists afterwards, before any form.
void InitialiseUnits();

// The program's start-up short of its main form, for programs that drive the dialogs
// themselves (the dialog tests, the benches): the window system, on the offscreen platform
// unless another one is named, the form resources, the units and the application object.
void StartWithoutMainForm(int& argc, char** argv);
