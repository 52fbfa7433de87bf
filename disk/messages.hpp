#pragma once

// The messages of SEKTORIX, as its users know them (UTF-8 here; turned into code page 437
// where they are written).
namespace yal::sektorix::message {

inline constexpr const char* kWorkFileNotFound = "Bearbeitungsdatei nicht gefunden";
inline constexpr const char* kWrongStartPosition = "Falsche Startposition in der Datei";
inline constexpr const char* kWrongOffset = "Falscher Offset in der Datei";
inline constexpr const char* kExpectColon = "Erwarte Doppelpunkt";
inline constexpr const char* kExpectNumber = "Erwarte Zahlenwert";
inline constexpr const char* kNoFileGiven = "Keine Datei angegeben";
inline constexpr const char* kWrongFileFormat = "Falsches Dateiformat oder Datei nicht gefunden";
inline constexpr const char* kGiveRange = "Bitte Bereich angeben";
inline constexpr const char* kWrongDrive = "Falsches Laufwerk";
inline constexpr const char* kStartSectorExpected = "Startsektor erwartet";
inline constexpr const char* kWrongSectorValues = "Falsche Sektorangabe";
inline constexpr const char* kInvalidDrive = "Ungültiges Laufwerk oder Laufwerk nicht bereit";
inline constexpr const char* kDriveError = "Laufwerksfehler oder nicht bereit";
inline constexpr const char* kGiveFileName = "Dateinamen angeben";
inline constexpr const char* kWrongSectorRange = "Falscher Sektorenbereich";
inline constexpr const char* kInfoAboutWhat = "Sorry, Info worüber ?";
inline constexpr const char* kWrongFormatOrError = "Falsches Format/Fehler";
// Followed by the drive, first sector and count of the work file's header.
inline constexpr const char* kBiosDriveToBeNamed = "Datei über BIOS gelesen: Laufwerksnummer angeben, z.B. /w:";
// After the name of an existing file that does not start with a work file's header.
inline constexpr const char* kNotAWorkFile = " ist keine Arbeitsdatei von SEKTORIX und wird nicht überschrieben";
// After "Zeile n: ": a byte whose digits and text column were both changed, to different values.
inline constexpr const char* kHexAndTextDisagree = "Hex und Text widersprechen sich";
inline constexpr const char* kOneOperationOnly = "Nur eine der Angaben /r, /w und /i ist zulässig";

}  // namespace yal::sektorix::message
