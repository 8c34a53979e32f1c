#pragma once
// Where the export settings are kept in the profile. The quality is read
// anew by every export; only the Export Quality command writes it.
inline constexpr const char* kExportSettingsSection = "qrv";
inline constexpr const char* kExportQualityEntry = "exprt_q";
// Moves the export folder (a path; empty for DefaultExportFolder).
inline constexpr const char* kExportFolderEntry = "export_folder";
