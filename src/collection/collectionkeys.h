#pragma once
// The names a collection file gives its own sections and keys, spelt once for every program of
// the suite. Stored files and the other programs rely on these exact texts: they never change.

#include <QString>

namespace ckey {

// Sections of the collection's own data.
inline const QString kHeader = QStringLiteral("Header");
inline const QString kSections = QStringLiteral("Sections");  // the section names, in tree order
inline const QString kTagCloud = QStringLiteral("TagCloud");
inline const QString kTagsSection = QStringLiteral("Tags");  // a copy of the tag cloud
inline const QString kProperties = QStringLiteral("Properties");
inline const QString kPropertiesOptions = QStringLiteral("Properties_Options");
inline const QString kPropertiesNotes = QStringLiteral("Properties_Notes");
inline const QString kPropertiesLicense = QStringLiteral("Properties_License");
inline const QString kSettings = QStringLiteral("Settings");
inline const QString kBrowser = QStringLiteral("Browser");
inline const QString kBookmarks = QStringLiteral("Bookmarks");

// A section S keeps its properties in S + kPropertiesEnding, its notes in
// S + kPropertiesNotesEnding and each entry in S + "_" + the entry's GUID.
inline const QString kPropertiesEnding = QStringLiteral("_Properties");
inline const QString kPropertiesNotesEnding = QStringLiteral("_Properties_Notes");

// "Header"
inline const QString kCreatedDate = QStringLiteral("CreatedDate");
inline const QString kCreatedBy = QStringLiteral("CreatedBy");
inline const QString kCreatedOn = QStringLiteral("CreatedOn");
inline const QString kUniqueCollectionID = QStringLiteral("UniqueCollectionID");

// "Properties" (kTags and kSubject serve sections and entries too)
inline const QString kTitle = QStringLiteral("Title");
inline const QString kAuthor = QStringLiteral("Author");
inline const QString kSubject = QStringLiteral("Subject");
inline const QString kCopyright = QStringLiteral("Copyright");
inline const QString kTags = QStringLiteral("Tags");
inline const QString kCategory = QStringLiteral("Category");
inline const QString kSubCategory = QStringLiteral("SubCategory");
inline const QString kEMail = QStringLiteral("EMail");
inline const QString kWebsite = QStringLiteral("Website");
inline const QString kNSFW = QStringLiteral("NSFW");

// "Properties_Options"
inline const QString kAutoCaption = QStringLiteral("AutoCaption");
inline const QString kAutoTag = QStringLiteral("AutoTag");
inline const QString kAutoFeatured = QStringLiteral("AutoFeatured");
inline const QString kScanProperties = QStringLiteral("ScanProperties");
inline const QString kAutoPublisher = QStringLiteral("AutoPublisher");
inline const QString kDirScanFrom = QStringLiteral("DirScanFrom");

// "Settings"
inline const QString kSectionWidth = QStringLiteral("SectionWidth");
inline const QString kLastFind = QStringLiteral("LastFind");
inline const QString kLastSection = QStringLiteral("LastSection");

// A section's properties, S + kPropertiesEnding (besides kCategory, kSubject, kTags).
inline const QString kImageIndex = QStringLiteral("ImageIndex");
inline const QString kStateIndex = QStringLiteral("StateIndex");  // an entry's too
inline const QString kUniqueID = QStringLiteral("UniqueID");
inline const QString kColumnWidth = QStringLiteral("Col");  // followed by the column's number
inline const QString kAssociatedDir = QStringLiteral("AssociatedDir");
inline const QString kSectionSubCategory = QStringLiteral("Sub-Category");
inline const QString kSummary = QStringLiteral("Summary");
inline const QString kSubjectURL = QStringLiteral("SubjectURL");
inline const QString kRating = QStringLiteral("Rating");  // an entry's too
inline const QString kSubjectNotes = QStringLiteral("SubjectNotes");
inline const QString kSubjectBio = QStringLiteral("SubjectBio");

// An entry's row, S + "_" + GUID.
inline const QString kFilename = QStringLiteral("Filename");
inline const QString kPath = QStringLiteral("Path");
inline const QString kSize = QStringLiteral("Size");
inline const QString kWidth = QStringLiteral("Width");
inline const QString kHeight = QStringLiteral("Height");
inline const QString kMD5 = QStringLiteral("MD5");
inline const QString kCaption = QStringLiteral("Caption");
inline const QString kDescription = QStringLiteral("Description");
inline const QString kPublisher = QStringLiteral("Publisher");
inline const QString kSection = QStringLiteral("Section");
inline const QString kForeColor = QStringLiteral("ForeColor");
inline const QString kBackColor = QStringLiteral("BackColor");
inline const QString kGUID = QStringLiteral("GUID");
inline const QString kIndex = QStringLiteral("Index");

// An entry's extras beyond its row (collection/entryextras.h reads and writes them).
inline const QString kFeatured = QStringLiteral("Featured");
inline const QString kColorKey = QStringLiteral("ColorKey");
inline const QString kKeywords = QStringLiteral("Keywords");
inline const QString kComment = QStringLiteral("Comment");
inline const QString kOrientation = QStringLiteral("Orientation");
inline const QString kMuravoOveride = QStringLiteral("Muravo_Overide");  // spelt as files have it
inline const QString kMuravoStyle = QStringLiteral("Muravo_Style");

}  // namespace ckey
