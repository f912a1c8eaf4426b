#pragma once

#include "platform/classlib/forms/FormDescription.h"

#include <QColor>
#include <QFont>
#include <string>

// How stored values read as Qt values; each raises EReadError for a value it does not know.

// clRed, clNavy, clOlive, clMaroon, clWhite, clBlack, and the system's colours
// clDlgWindow (dialog background), clBtnFace (button face) and clWindow (entry field).
QColor ColorValue(const TFormProperty& property);

// Applies Name, Size (points), Style ([fsBold, fsItalic]) of a "<prefix>.X" font property;
// false when the property is not one of these.
bool ReadFontProperty(QFont& font, const std::string& prefix, const TFormProperty& property);
