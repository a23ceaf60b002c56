#pragma once
// WebP pictures through the system libwebp, loaded once at start.

#include <QImage>
#include <QString>

void CheckLibWebP();  // raises EHoardexError "LibWebP is not available"
// Raises "LibWebP is not available", "Invalid WebP header", "Error decoding WebP", or
// EInOutError when the file cannot be read.
void LoadWebPFile(QImage& bitmap, const QString& fileName);
