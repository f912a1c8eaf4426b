/*
 * Turns stored property values into Qt colours and fonts. ColorValue tries a fixed table first and
 * then the application's palette, while ReadFontProperty changes one aspect of a font and tells
 * its caller whether the name was one it handles.
 */
#include "platform/classlib/forms/PropertyValues.h"

#include "platform/classlib/forms/Text.h"

#include <QApplication>
#include <QPalette>
#include <map>

QColor ColorValue(const TFormProperty& property)
{
    static const std::map<std::string, QColor> fixed{
        {"clBlack", QColor(0, 0, 0)},     {"clRed", QColor(255, 0, 0)},    {"clNavy", QColor(0, 0, 128)},
        {"clOlive", QColor(128, 128, 0)}, {"clMaroon", QColor(128, 0, 0)}, {"clWhite", QColor(255, 255, 255)},
    };
    const std::string& name = property.AsIdentifier();
    if (const auto found = fixed.find(name); found != fixed.end()) {
        return found->second;
    }
    // Fetched at each call, so a system colour follows the palette in force at that moment.
    const QPalette system = QApplication::palette();
    if (name == "clDlgWindow") {
        return system.color(QPalette::Window);
    }
    if (name == "clBtnFace") {
        return system.color(QPalette::Button);
    }
    if (name == "clWindow") {
        return system.color(QPalette::Base);
    }
    property.Fail("unknown colour " + name);
}

bool ReadFontProperty(QFont& font, const std::string& prefix, const TFormProperty& property)
{
    if (property.Name == prefix + ".Name") {
        font.setFamily(ToQString(property.AsString()));
    } else if (property.Name == prefix + ".Size") {
        font.setPointSize(property.AsInteger());
    } else if (property.Name == prefix + ".Style") {
        // The set is the whole style: clearing first makes [fsBold] turn italic off and an empty
        // set give a plain font.
        font.setBold(false);
        font.setItalic(false);
        for (const std::string& style : property.AsSet()) {
            if (style == "fsBold") {
                font.setBold(true);
            } else if (style == "fsItalic") {
                font.setItalic(true);
            } else {
                property.Fail("unknown font style " + style);
            }
        }
    } else {
        // The font is untouched here, so a caller can try the property elsewhere.
        return false;
    }
    return true;
}
