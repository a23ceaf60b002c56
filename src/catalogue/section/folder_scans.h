#pragma once
// Sections made from folders.

#include <QString>

class TCommandContext;

// Fills the section named after `folder` with the files the folder itself holds; true when it
// found files or the section existed already.
bool AddDirectoryAsSection(TCommandContext& context, const QString& folder);
