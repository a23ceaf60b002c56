#pragma once
// Colour names of entry rows ("clRed", "clWindow", "$00FF0000") resolved once per distinct name,
// so that drawing many rows parses nothing.

#include <QColor>
#include <QString>

// The colour a name stands for, or nullptr when the name is empty or not a colour.
// The pointer stays valid for the life of the program.
const QColor* EntryColor(const QString& name);
