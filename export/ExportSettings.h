#pragma once
// The export entries of the editor's settings section (frame/SettingsSection.h).
// The quality is read anew by every export; only the Export Quality command
// writes it.
inline constexpr const char* kExportQualityEntry = "exprt_q";
// Moves the export folder (a path; empty for DefaultExportFolder).
inline constexpr const char* kExportFolderEntry = "export_folder";
