#pragma once
// Turns the guide's Markdown into a PDF: the pictures (relative to the
// guide's folder) fitted to the page, A4 pages numbered at the foot.
#include <QString>
#include <QStringList>

// Replaces each picture whose file is missing under folder by a line that
// says a picture is to come; their file names are added to missing.
QString PrepareGuideMarkdown(const QString& markdown, const QString& folder, QStringList& missing);

// Writes the prepared Markdown to pdfPath; false when the file cannot be
// written. Needs a QGuiApplication.
bool WriteGuidePdf(const QString& markdown, const QString& folder, const QString& pdfPath);
