#pragma once

// The stored form descriptions of both dialogs, registered so that forms can be built.
void RegisterFormResources();

// The program's unit initialisations in link order: the link's units, then the dialogs'.
// ModemConnection exists afterwards, before any form.
void InitialiseUnits();
