#pragma once
// The one-line input box the section commands ask for a name with.

#include <QString>

class QWidget;

// Shows `prompt` under `title` with `text` filled in; the answer trimmed, "" when cancelled.
QString InputSectionName(QWidget* parent, const QString& title, const QString& prompt,
                         const QString& text);
