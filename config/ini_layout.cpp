// SPDX-License-Identifier: MIT
#include "config/ini_layout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <iterator>

namespace {

// A line as the table below spells it. The program keeps the table packed
// (kLayout at the end): texts in one block, lines naming places in it.
struct TSourceLine {
    // A value-initialised entry is an empty line, and the unbound fields below are just what that
    // kind needs.
    TLineKind Kind = TLineKind::Empty;
    // For a comment or a key, the bytes AppendLine puts into the file; a key stands here without
    // the "=", which AppendLine adds.
    std::string_view AsWritten;
    // The form the matcher compares with an upper-cased line of a file. Only key lines have one of
    // their own; a header or comment repeats AsWritten here, and the packing below leaves that
    // copy out.
    std::string_view UpperCase;
    // The 16-bit word of the record behind a YesNo or ScreenMode line; unbound for the other
    // kinds.
    TWordField Word;
    // The number of a bit in Word, not a mask: 7 stands for the bit with the value 128. Lines
    // other than YesNo leave it at 0.
    unsigned Bit = 0;
    // The text of the record behind a file name, address or dump line; unbound for the other
    // kinds.
    TTextField Field;
    // A second text of the record, bound together with Field, and only for the two address lines
    // and the dump line.
    TTextField Kept;
};

// The version is not part of the table: AppendLine writes IniVersion behind the prefix, so a new
// version needs no change here.
constexpr TSourceLine Header() {
    return {TLineKind::Header, kHeaderPrefix, kHeaderPrefix, {}, 0, {}, {}};
}
// Takes no room in the block of texts; its length of 0 makes AppendLine's line end the whole line.
constexpr TSourceLine Empty() {
    return {TLineKind::Empty, {}, {}, {}, 0, {}, {}};
}
// The text has to bring its own ";" at the start, because AppendLine adds none and the reader
// tells a comment by its first character. Without it the line would be matched against the keys
// when the file is read back.
constexpr TSourceLine Comment(std::string_view text) {
    return {TLineKind::Comment, text, text, {}, 0, {}, {}};
}
// The builders for key lines below all end here, so both spellings of a key come from one TKeyText
// and cannot drift apart. Fields that a kind does not use are passed as {} and stay unbound, which
// the check on bindings after the table relies on.
constexpr TSourceLine Key(TLineKind kind, TKeyText key, TWordField word, unsigned bit,
                          TTextField field, TTextField kept) {
    return {kind, key.AsWritten(), key.UpperCase(), word, bit, field, kept};
}
// Several lines share one word and differ in the bit: "UART-Erkennung" is bit 7 of OtherOpts,
// "Speichermanager" bit 8. The pair of word and bit decides where the answer is stored, so two
// lines with the same pair would overwrite each other's setting.
constexpr TSourceLine YesNo(TKeyText key, TWordField word, unsigned bit) {
    return Key(TLineKind::YesNo, key, word, bit, {}, {});
}
// Binds the word as a whole, since the value is a number and not a yes or no; the bit stays 0 and
// has no meaning here.
constexpr TSourceLine ScreenMode(TKeyText key) {
    return Key(TLineKind::ScreenMode, key, TWordField(&TSettings::ScreenModeLimit), 0, {}, {});
}
// A free text: key "=" the text, as long as the line leaves (ValueMax).
constexpr TSourceLine Text(TKeyText key, TTextField field) {
    // Only Field is bound. Binding Kept as well would turn the line into the shape of an address
    // line and fail the check on bindings below.
    return Key(TLineKind::FileName, key, {}, 0, field, {});
}
// Entry n (1 to kFileNameCount) of ExtraFileNames.
constexpr TSourceLine FileName(TKeyText key, size_t n) {
    // Counts from 1, unlike the bits of ExtraFilesReport: "DATEINAME1.." passes 1 here, while the
    // line "Datei1........." uses bit 0, and "DATEINAME10." passes 10 against bit 9.
    return Text(key, TTextField::FileName(n));
}
// Serves the COM address, the LPT address and the dump range, which is why the kind is a
// parameter. These lines bind two texts of the record, for example ComXAddr with ComXAddrKept, and
// their keys are searched anywhere in a line instead of through the name index below.
constexpr TSourceLine Address(TLineKind kind, TKeyText key, std::string TSettings::*field,
                              std::string TSettings::*kept) {
    return Key(kind, key, {}, 0, TTextField(field), TTextField(kept));
}
// Keeps the rows of the table short; the bit goes separately to YesNo.
constexpr TWordField Word(uint16_t TSettings::*word) {
    return TWordField(word);
}
// The counterpart of Word for the words that are members of THardwareReport, such as Mainboard or
// Ports.
constexpr TWordField Hw(uint16_t THardwareReport::*word) {
    return TWordField(word);
}

// clang-format off
constexpr TSourceLine kSource[] = {
    Header(),
    Empty(),
    Comment(";WICHTIG: Zeilen, die mit einem Semikolon beginnen, sind Kommentare !"_cp437),
    Comment(";Mögliche Variationen sind:"_cp437),
    Comment(";- Ja, Yes, J, Y zum Aktivieren des jeweiligen Punktes"_cp437),
    Comment(";- Nein, No, N zum Sperren des jeweiligen Punktes"_cp437),
    Empty(),
    Comment(";Die Erkennung der Grafikkarte und des Grafikchipsatzes kann auf manchen"_cp437),
    Comment(";Rechnern abstürzen, da hier Portzugriffe und Registermanipulationen"_cp437),
    Comment(";stattfinden."_cp437),
    YesNo("Grafikkartenerkennung"_key, Word(&TSettings::GraphicsOpts), 0),
    YesNo("Grafikchipsatzerkennung"_key, Word(&TSettings::GraphicsOpts), 1),
    Empty(),
    Comment(";Stellt der Monitor und die Grafikkarte VESA-DDC bereit, so kann der Monitor"_cp437),
    Comment(";evtl. genau im Grafikkartenfenster ermittelt werden. Sollte es dabei zum"_cp437),
    Comment(";Rechnerabsturz kommen, so kann die Option hier deaktiviert werden, um das"_cp437),
    Comment(";Grafikkarten-Fenster letztendlich noch absturzfrei betrachten zu können."_cp437),
    YesNo("Monitor über VESA-DDC ermitteln"_key, Word(&TSettings::GraphicsOpts), 2),
    Empty(),
    Comment(";Hier wird angegeben, welche Bildschirmmodi bei den Frequenzmessungen der"_cp437),
    Comment(";Grafikkarte gemessen werden sollen."_cp437),
    Comment(";Standardmäßig werden 8 verschiedene VGA-Modi gemessen, welche ein"_cp437),
    Comment(";normaler 14 Zoll-Monitor unterstützt. Zusätzlich können hier bei einer"_cp437),
    Comment(";Grafikkarte mit VESA-BIOS alle VESA-Modi gemessen werden."_cp437),
    Comment(";!!! WARNUNG: Lassen Sie Zentrovaxis nur dann alle VESA-Modi testen, wenn"_cp437),
    Comment(";Sie wissen, daß der Monitor auch alle Modi unterstützt."_cp437),
    Comment(";Verwenden Sie folgende Werte für die Wahl der Bildschirmmodi:"_cp437),
    Comment(";1 = VGA-Modi"_cp437),
    Comment(";2 = VGA-Modi und die ersten 4 VESA-Modi"_cp437),
    Comment(";3 = VGA-Modi und alle VESA-Modi"_cp437),
    ScreenMode("Höchster Bildschirmmodus"_key),
    Empty(),
    Comment(";Hier kann das Warnungsfenster bei den Frequenzmessungen ausgeschaltet"_cp437),
    Comment(";werden, um auch im Report keine Eingriffe mehr tätigen zu müssen."_cp437),
    YesNo("Warnungsfenster anzeigen"_key, Word(&TSettings::GraphicsOpts), 3),
    Empty(),
    Comment(";Bei der Diagnose von CPU-Fehlern sind bisher noch keine Probleme"_cp437),
    Comment(";aufgetaucht. Aus Sicherheitsgründen kann die Option hier dennoch"_cp437),
    Comment(";deaktiviert werden."_cp437),
    YesNo("CPU-Fehleranalyse"_key, Word(&TSettings::ProcessorOpts), 0),
    Empty(),
    Comment(";Unterstützt der Prozessor den CPUID-Befehl und den sog. Time Stamp Counter"_cp437),
    Comment(";(TSC), so kann Zentrovaxis die Taktfrequenz direkt aus dem TSC auslesen."_cp437),
    Comment(";Eventuell aktive Betriebssysteme wie Windows 3.x, Windows 95/98 sowie OS/2"_cp437),
    Comment(";haben dann auf das Ergebnis keinen Einfluß."_cp437),
    Comment(";Leider kann die Erkennung unter bestimmten Umständen bei einigen Prozessoren"_cp437),
    Comment(";zum Absturz führen - in einem solchen Fall muß die Option hier ausgeschaltet"_cp437),
    Comment(";werden."_cp437),
    YesNo("CPU-Takt per TSC ermitteln"_key, Word(&TSettings::ProcessorOpts), 1),
    Empty(),
    Comment(";Bevor der CPU-Takt aus dem TSC ausgelesen wird, prüft Zentrovaxis, ob beim"_cp437),
    Comment(";Auslesen ein evtl. Konflikt auftreten könnte. Ein solcher liegt z.B. beim"_cp437),
    Comment(";AMD K6 unter PC DOS und Windows 95/98 vor. Mit dieser Option kann die"_cp437),
    Comment(";Prüfung ausgeschaltet werden - jedoch sind dann Systemabstürze häufiger"_cp437),
    Comment(";als sonst anzutreffen."_cp437),
    YesNo("TSC-Sicherheitsprüfung durchführen"_key, Word(&TSettings::ProcessorOpts), 2),
    Empty(),
    Comment(";Bei Cyrix 6x86 Prozessoren ist die CPUID-Funktionalität standardmäßig"_cp437),
    Comment(";ausgeschaltet, wodurch eine genaue Prozessorerkennung durch Zentrovaxis"_cp437),
    Comment(";ausgeschlossen ist. Hier kann man einstellen, ob die CPUID-Funktionalität"_cp437),
    Comment(";zuvor eingeschaltet werden soll."_cp437),
    YesNo("Cyrix-Bit für CPUID setzen"_key, Word(&TSettings::ProcessorOpts), 3),
    Empty(),
    Comment(";Bei der Ermittlung der Hardware-Interrupts nutzt Zentrovaxis zusätzlich"_cp437),
    Comment(";die Interrupt-Belegung der PCI- und Plug & Play-Geräte sowie des"_cp437),
    Comment(";Maustreibers, um eine möglichst vollständige Interrupt-Belegung anzeigen"_cp437),
    Comment(";zu können. Hier können Sie einstellen, ob Zentrovaxis auf die o.g."_cp437),
    Comment(";zusätzlichen Informationsquellen zugreifen soll. Im Falle eines Problems"_cp437),
    Comment(";(z.B. Programmabsturz bei der Ermittlung) schalten Sie die Informations-"_cp437),
    Comment(";quellen aus."_cp437),
    YesNo("IRQ-Infos über PCI"_key, Word(&TSettings::InterruptOpts), 0),
    YesNo("IRQ-Infos über Plug&Play"_key, Word(&TSettings::InterruptOpts), 1),
    YesNo("IRQ-Infos über Maustreiber"_key, Word(&TSettings::InterruptOpts), 2),
    Empty(),
    Comment(";Bei Rechnern mit bestimmter Hardwarekonfiguration verursacht das Auslesen"_cp437),
    Comment(";der Standard-Portadressen (100h bis 3FFh) einen Absturz. Damit dennoch"_cp437),
    Comment(";die restlichen Port-Adressen angezeigt werden können, sollte diese"_cp437),
    Comment(";Option deaktiviert werden."_cp437),
    YesNo("Port-Standardbereich scannen"_key, Word(&TSettings::PortOpts), 0),
    Empty(),
    Comment(";Bei der Ermittlung der I/O-Ports wird der Systembereich, der sich unter"_cp437),
    Comment(";dem Port 100h befindet, übersprungen. Das hängt damit zusammen, weil der"_cp437),
    Comment(";Rechner bei einem solchen Portzugriff evtl. abstürzen könnte."_cp437),
    Comment(";Möchten Sie dennoch, daß der Systembereich gescannt wird, so müssen Sie"_cp437),
    Comment(";diese Option aktivieren."_cp437),
    YesNo("Port-Systembereich scannen"_key, Word(&TSettings::PortOpts), 1),
    Empty(),
    Comment(";Bei der Ermittlung der I/O-Ports nutzt Zentrovaxis zusätzlich die I/O-Port-"_cp437),
    Comment(";belegung der Plug & Play- sowie PCI-Geräte, um eine möglichst vollständige"_cp437),
    Comment(";Belegung anzeigen zu können. Hier können Sie einstellen, ob Zentrovaxis auf"_cp437),
    Comment(";Plug & Play- und PCI-Geräte zugreifen soll. Im Falle eines Problems (z.B."_cp437),
    Comment(";Programmabsturz bei der Ermittlung) schalten Sie die Option aus."_cp437),
    YesNo("I/O-Ports über PCI"_key, Word(&TSettings::PortOpts), 2),
    YesNo("I/O-Ports über Plug&Play"_key, Word(&TSettings::PortOpts), 3),
    Empty(),
    Comment(";Die Hardwarecache-Erkennung führt eigentlich nicht zu Problemen. Sollte"_cp437),
    Comment(";das System dadurch dennoch hängen, so kann die Option hier deaktiviert"_cp437),
    Comment(";werden."_cp437),
    YesNo("Hardwarecache"_key, Word(&TSettings::OtherOpts), 0),
    Empty(),
    Comment(";Die Analyse des PCI-Busses kann bei einigen Mainboards zum Absturz oder"_cp437),
    Comment(";zu einer allgemeinen Schutzverletzung führen. Bitte beachten Sie, daß"_cp437),
    Comment(";Zentrovaxis die PC-Komponenten nur sehr langsam ermitteln kann, wenn der"_cp437),
    Comment(";PCI-Zugriff abgeschaltet wurde."_cp437),
    Comment(";Zudem kann die Registeraufstellung vom Report ausgeschlossen werden,"_cp437),
    Comment(";um eine unnötig große Reportdatei zu vermeiden."_cp437),
    YesNo("PCI-Analyse"_key, Word(&TSettings::OtherOpts), 1),
    YesNo("PCI-Register im Report"_key, Word(&TSettings::OtherOpts), 2),
    Empty(),
    Comment(";Beim Starten testet Zentrovaxis, ob auf Plug&Play DMI-Informationen"_cp437),
    Comment(";zugegriffen werden kann. Da dieser Zugriff bei einigen Rechnern zu"_cp437),
    Comment(";Problemen führt, kann dieser hier abgeschaltet werden."_cp437),
    YesNo("DMI-Zugriff erlauben"_key, Word(&TSettings::OtherOpts), 3),
    Empty(),
    Comment(";Über PnP-DMI gewinnt Zentrovaxis viele analyserelevante Systeminterna,"_cp437),
    Comment(";die bei nachfolgend aktiver Option im ganzen Programm verwendet werden."_cp437),
    Comment(";Als Beispiel würde bei aktiver Option der BIOS-Typ nicht über das Auslesen"_cp437),
    Comment(";von Speicher-Copyrights sondern über PnP-DMI geschehen, was in der Regel"_cp437),
    Comment(";sicherer ist als die ursprüngliche Methode. Voraussetzung ist jedoch, daß"_cp437),
    Comment(";PnP-DMI überhaupt unterstützt wird."_cp437),
    YesNo("DMI-Angaben im Programm verwenden"_key, Word(&TSettings::OtherOpts), 4),
    Empty(),
    Comment(";Mit der nachfolgenden Option kann ein Dump bzw. Speicherauszug für alle"_cp437),
    Comment(";DMI-Strukturen mit in den Report aufgenommen werden. Standardmäßig ist"_cp437),
    Comment(";diese Option deaktiviert, um eine unnötig große Reportdatei zu vermeiden."_cp437),
    YesNo("DMI-Dump im Report"_key, Word(&TSettings::OtherOpts), 5),
    Empty(),
    Comment(";Die Erkennung des Maustreibers könnte unter seltenen Umständen das System"_cp437),
    Comment(";zum Hängen bringen. Speziell unter grafischen Multitaskingoberflächen kann"_cp437),
    Comment(";es zu Konflikten mit der jeweiligen Maus-Software kommen."_cp437),
    YesNo("Maustreiber-Analyse"_key, Word(&TSettings::OtherOpts), 6),
    Empty(),
    Comment(";Bei der Fehleranalyse für Prozessoren sind uns bisher noch keine Probleme"_cp437),
    Comment(";aufgefallen. Da hier aber sehr hardwarenah gearbeitet wird, haben wir uns"_cp437),
    Comment(";entschieden, diese Option abschaltfähig zu machen."_cp437),
    YesNo("UART-Erkennung"_key, Word(&TSettings::OtherOpts), 7),
    Empty(),
    Comment(";Sicherhaltshalber kann hier die Erkennung des Speichermanagers abgeschaltet"_cp437),
    Comment(";werden. Bisher sind jedoch noch keine Probleme aufgetreten."_cp437),
    YesNo("Speichermanager"_key, Word(&TSettings::OtherOpts), 8),
    Empty(),
    Comment(";Die Erkennung der Gravis Ultrasound führt bei einigen Rechnern zum Absturz,"_cp437),
    Comment(";da für die Erkennung auf kritische Ports zugegriffen wird."_cp437),
    Comment(";Zur Sicherheit ist die Option standardmäßig deaktiviert."_cp437),
    YesNo("GravisUltrasound"_key, Word(&TSettings::OtherOpts), 9),
    Empty(),
    Comment(";Die Erkennung einer Festplattencachesoftware kann zu Problemen führen, wenn"_cp437),
    Comment(";zu alte Cacheprogramme verwendet werden. Diese unterstützen nicht den"_cp437),
    Comment(";Funktionsumfang der Neueren und geben deshalb bei den Analysen komplett"_cp437),
    Comment(";falsche Werte zurück bzw. hängen das System auf."_cp437),
    YesNo("Test auf Festplattencache"_key, Word(&TSettings::OtherOpts), 10),
    Empty(),
    Comment(";Vor dem CDROM- und Festplattenbenchmark kann ein evtl. SmartDrive-Cache"_cp437),
    Comment(";abgeschaltet werden, um reellere Meßergebnisse des jeweiligen Laufwerkes"_cp437),
    Comment(";zu erhalten."_cp437),
    YesNo("SmartDrive während Benchmark abschalten"_key, Word(&TSettings::OtherOpts), 11),
    Empty(),
    Comment(";Bei der Ermittlung der Seriennummern, mittels der Seriennummernverwaltung,"_cp437),
    Comment(";werden bei einigen Systembausteinen Seriennummern wie z.B. MB-1234567890"_cp437),
    Comment(";oder 12345678 ausgelesen. Zentrovaxis prüft bei eingeschalteter Option, ob"_cp437),
    Comment(";eine solche Nummer ausgelesen wurde und zeigt diese nicht an."_cp437),
    YesNo("Prüfung auf Standard-Seriennummern"_key, Word(&TSettings::OtherOpts), 12),
    Empty(),
    Comment(";Vor der Diagnose serieller bzw. paralleler Ports weist Zentrovaxis den"_cp437),
    Comment(";Anwender auf den korrekten Sitz der Teststecker hin, damit die Diagnose"_cp437),
    Comment(";möglichst fehlerfrei arbeiten kann. Diese Meldung kann hier abgeschaltet"_cp437),
    Comment(";werden."_cp437),
    YesNo("Auf Teststecker hinweisen"_key, Word(&TSettings::OtherOpts), 13),
    Empty(),
    Comment(";Hier können weitere Dateien zum Anzeigen hinzugefügt werden, wobei der"_cp437),
    Comment(";Pfad der Datei mit angegeben werden muß."_cp437),
    FileName("DATEINAME1.."_key, 1),
    FileName("DATEINAME2.."_key, 2),
    FileName("DATEINAME3.."_key, 3),
    FileName("DATEINAME4.."_key, 4),
    FileName("DATEINAME5.."_key, 5),
    FileName("DATEINAME6.."_key, 6),
    FileName("DATEINAME7.."_key, 7),
    FileName("DATEINAME8.."_key, 8),
    FileName("DATEINAME9.."_key, 9),
    FileName("DATEINAME10."_key, 10),
    Empty(),
    Comment(";Hier wird für jedes Analysefenster einzeln entschieden, ob es mit in den"_cp437),
    Comment(";Report aufgenommen werden soll oder nicht."_cp437),
    YesNo("Systemüberblick"_key, Word(&TSettings::ReportOverview), 0),
    Comment(";Menü Hardware"_cp437),
    Comment(";-------------"_cp437),
    YesNo("Mainboard......"_key, Hw(&THardwareReport::Mainboard), 0),
    YesNo("Multiprozessor."_key, Hw(&THardwareReport::Mainboard), 1),
    YesNo("CPUID.........."_key, Hw(&THardwareReport::Mainboard), 2),
    YesNo("BIOS..........."_key, Hw(&THardwareReport::Bios), 0),
    YesNo("BIOS-Modellbyte"_key, Hw(&THardwareReport::Bios), 1),
    YesNo("BIOS-Variablen."_key, Hw(&THardwareReport::Bios), 2),
    YesNo("BIOS-ID........"_key, Hw(&THardwareReport::Bios), 3),
    YesNo("BIOS 2000-Test."_key, Hw(&THardwareReport::Bios), 4),
    YesNo("CMOS-Setup....."_key, Hw(&THardwareReport::Cmos), 0),
    YesNo("CMOS-Statusreg."_key, Hw(&THardwareReport::Cmos), 1),
    YesNo("CMOS-Register.."_key, Hw(&THardwareReport::Cmos), 2),
    YesNo("PCI............"_key, Hw(&THardwareReport::BusSystems), 0),
    YesNo("PCI-Diagnose..."_key, Hw(&THardwareReport::BusSystems), 1),
    YesNo("EISA..........."_key, Hw(&THardwareReport::BusSystems), 2),
    YesNo("MCA............"_key, Hw(&THardwareReport::BusSystems), 3),
    YesNo("SMBUS.........."_key, Hw(&THardwareReport::BusSystems), 4),
    YesNo("Plug&Play......"_key, Hw(&THardwareReport::BusSystems), 5),
    Empty(),
    Comment(";Nachfolgender Abschnitt beinhaltet alle Analysen im Fenster Plug&Play"_cp437),
    Comment(";und hat keine Bedeutung, wenn obige Plug&Play-Zeile deaktiviert ist."_cp437),
    YesNo("PnP-OnBoard...."_key, Word(&TSettings::PnpReport), 0),
    YesNo("PnP-Karten....."_key, Word(&TSettings::PnpReport), 1),
    YesNo("PnP-Docking...."_key, Word(&TSettings::PnpReport), 2),
    YesNo("PnP-DMI........"_key, Word(&TSettings::PnpReport), 3),
    YesNo("PnP-ESCD......."_key, Word(&TSettings::PnpReport), 4),
    YesNo("PnP-Parallel..."_key, Word(&TSettings::PnpReport), 5),
    YesNo("PnP-Seriell...."_key, Word(&TSettings::PnpReport), 6),
    Comment(";---------------------------------------------------------------------"_cp437),
    Empty(),
    YesNo("Grafikkarten..."_key, Hw(&THardwareReport::Graphics), 0),
    YesNo("VESA..........."_key, Hw(&THardwareReport::Graphics), 1),
    YesNo("VESA-DDC......."_key, Hw(&THardwareReport::Graphics), 2),
    YesNo("Frequenzmessung"_key, Hw(&THardwareReport::Graphics), 3),
    YesNo("Schnittstellen."_key, Hw(&THardwareReport::Ports), 0),
    YesNo("EPP/ECP........"_key, Hw(&THardwareReport::Ports), 1),
    YesNo("ISDN-CAPI......"_key, Hw(&THardwareReport::Ports), 2),
    YesNo("Modem.........."_key, Hw(&THardwareReport::Ports), 3),
    YesNo("Fossil........."_key, Hw(&THardwareReport::Ports), 4),
    YesNo("Diagnose COM1.."_key, Word(&TSettings::ComDiag), 0),
    YesNo("Diagnose COM2.."_key, Word(&TSettings::ComDiag), 1),
    YesNo("Diagnose COM3.."_key, Word(&TSettings::ComDiag), 2),
    YesNo("Diagnose COM4.."_key, Word(&TSettings::ComDiag), 3),
    Address(TLineKind::ComAddress, "Diagnose COMX.."_key, &TSettings::ComXAddr,
            &TSettings::ComXAddrKept),
    YesNo("Diagnose LPT1.."_key, Word(&TSettings::LptDiag), 0),
    YesNo("Diagnose LPT2.."_key, Word(&TSettings::LptDiag), 1),
    YesNo("Diagnose LPT3.."_key, Word(&TSettings::LptDiag), 2),
    Address(TLineKind::LptAddress, "Diagnose LPTX.."_key, &TSettings::LptXAddr,
            &TSettings::LptXAddrKept),
    YesNo("Tastatur......."_key, Hw(&THardwareReport::InputDevices), 0),
    YesNo("Maus..........."_key, Hw(&THardwareReport::InputDevices), 1),
    YesNo("Joystick......."_key, Hw(&THardwareReport::InputDevices), 2),
    YesNo("Netzwerk-Überbl"_key, Hw(&THardwareReport::Network), 0),
    YesNo("IPX/SPX........"_key, Hw(&THardwareReport::Network), 1),
    YesNo("Novell Netware."_key, Hw(&THardwareReport::Network), 2),
    YesNo("Netzwerk-Softw."_key, Hw(&THardwareReport::Network), 3),
    YesNo("Netzwerk-Laufw."_key, Hw(&THardwareReport::Network), 4),
    YesNo("Hardware-IRQ..."_key, Hw(&THardwareReport::Miscellaneous), 0),
    YesNo("Software-IRQ..."_key, Hw(&THardwareReport::Miscellaneous), 1),
    YesNo("I/O-Ports......"_key, Hw(&THardwareReport::Miscellaneous), 2),
    YesNo("Soundkarte....."_key, Hw(&THardwareReport::Miscellaneous), 3),
    Comment(";Menü Speicher"_cp437),
    Comment(";-------------"_cp437),
    YesNo("Speicher-Überbl"_key, Word(&TSettings::MemoryReport), 0),
    YesNo("XMS............"_key, Word(&TSettings::MemoryReport), 1),
    YesNo("EMS............"_key, Word(&TSettings::MemoryReport), 2),
    YesNo("DPMI..........."_key, Word(&TSettings::MemoryReport), 3),
    YesNo("VDS............"_key, Word(&TSettings::MemoryReport), 4),
    YesNo("Speicher-Beleg."_key, Word(&TSettings::MemoryReport), 5),
    YesNo("Gerätetreiber.."_key, Word(&TSettings::MemoryReport), 6),
    YesNo("Copyright-Scan."_key, Word(&TSettings::MemoryReport), 7),
    Comment(";Menü Laufwerke"_cp437),
    Comment(";--------------"_cp437),
    YesNo("Laufwerk-Überbl"_key, Word(&TSettings::DriveReport), 0),
    YesNo("Log.  Laufwerke"_key, Word(&TSettings::DriveReport), 1),
    YesNo("Phys. Laufwerke"_key, Word(&TSettings::DriveReport), 2),
    YesNo("(E)IDE........."_key, Word(&TSettings::DriveReport), 3),
    YesNo("SCSI..........."_key, Word(&TSettings::DriveReport), 4),
    YesNo("SmartDrive....."_key, Word(&TSettings::DriveReport), 5),
    YesNo("DoubleSpace...."_key, Word(&TSettings::DriveReport), 6),
    Comment(";Menü Software"_cp437),
    Comment(";-------------"_cp437),
    YesNo("Umgebungsvariab"_key, Word(&TSettings::SoftwareReport), 0),
    YesNo("APM............"_key, Word(&TSettings::SoftwareReport), 1),
    YesNo("ACPI..........."_key, Word(&TSettings::SoftwareReport), 2),
    YesNo("Betriebssystem."_key, Word(&TSettings::SoftwareReport), 3),
    YesNo("Landessp.-Einst"_key, Word(&TSettings::SoftwareReport), 4),
    YesNo("Dateitabellen.."_key, Word(&TSettings::SoftwareReport), 5),
    YesNo("Windows Konfig."_key, Word(&TSettings::SoftwareReport), 6),
    YesNo("Win9X/ME Boot.."_key, Word(&TSettings::SoftwareReport), 7),
    YesNo("Windows GDI...."_key, Word(&TSettings::SoftwareReport), 8),
    YesNo("Windows VxD...."_key, Word(&TSettings::SoftwareReport), 9),
    YesNo("Software......."_key, Word(&TSettings::SoftwareReport), 10),
    YesNo("Desqview......."_key, Word(&TSettings::SoftwareReport), 11),
    YesNo("QEMM..........."_key, Word(&TSettings::SoftwareReport), 12),
    Comment("; Menü Benchmark"_cp437),
    Comment(";---------------"_cp437),
    YesNo("CPU-/Mainboard."_key, Word(&TSettings::BenchmarkReport), 0),
    YesNo("Grafikkarte...."_key, Word(&TSettings::BenchmarkReport), 1),
    YesNo("Festplatte....."_key, Word(&TSettings::BenchmarkReport), 2),
    YesNo("CD-ROM........."_key, Word(&TSettings::BenchmarkReport), 3),
    YesNo("Netzwerk......."_key, Word(&TSettings::BenchmarkReport), 4),
    Comment(";Menü Konfigurationsdateien"_cp437),
    Comment(";--------------------------"_cp437),
    YesNo("AUTOEXEC.BAT..."_key, Word(&TSettings::SystemFilesReport), 0),
    YesNo("AUTOEXEC.DOS..."_key, Word(&TSettings::SystemFilesReport), 1),
    YesNo("AUTOEXEC.W40..."_key, Word(&TSettings::SystemFilesReport), 2),
    YesNo("AUTOEXEC.NT...."_key, Word(&TSettings::SystemFilesReport), 3),
    YesNo("CONFIG.SYS....."_key, Word(&TSettings::SystemFilesReport), 4),
    YesNo("CONFIG.DOS....."_key, Word(&TSettings::SystemFilesReport), 5),
    YesNo("CONFIG.W40....."_key, Word(&TSettings::SystemFilesReport), 6),
    YesNo("CONFIG.PTS....."_key, Word(&TSettings::SystemFilesReport), 7),
    YesNo("CONFIG.NT......"_key, Word(&TSettings::SystemFilesReport), 8),
    YesNo("DCONFIG.SYS...."_key, Word(&TSettings::SystemFilesReport), 9),
    YesNo("DBLSPACE.INI..."_key, Word(&TSettings::SystemFilesReport), 10),
    YesNo("DRVSPACE.INI..."_key, Word(&TSettings::SystemFilesReport), 11),
    YesNo("WIN.INI........"_key, Word(&TSettings::SystemFilesReport), 12),
    YesNo("SYSTEM.INI....."_key, Word(&TSettings::SystemFilesReport), 13),
    YesNo("Datei1........."_key, Word(&TSettings::ExtraFilesReport), 0),
    YesNo("Datei2........."_key, Word(&TSettings::ExtraFilesReport), 1),
    YesNo("Datei3........."_key, Word(&TSettings::ExtraFilesReport), 2),
    YesNo("Datei4........."_key, Word(&TSettings::ExtraFilesReport), 3),
    YesNo("Datei5........."_key, Word(&TSettings::ExtraFilesReport), 4),
    YesNo("Datei6........."_key, Word(&TSettings::ExtraFilesReport), 5),
    YesNo("Datei7........."_key, Word(&TSettings::ExtraFilesReport), 6),
    YesNo("Datei8........."_key, Word(&TSettings::ExtraFilesReport), 7),
    YesNo("Datei9........."_key, Word(&TSettings::ExtraFilesReport), 8),
    YesNo("Datei10........"_key, Word(&TSettings::ExtraFilesReport), 9),
    Comment(";Menü Sonstiges"_cp437),
    Comment(";--------------"_cp437),
    YesNo("Seriennummern.."_key, Word(&TSettings::OtherReport), 0),
    YesNo("Datenbank-Infos"_key, Word(&TSettings::OtherReport), 1),
    YesNo("Dump C-Bereich."_key, Word(&TSettings::DumpReport), 0),
    YesNo("Dump F-Bereich."_key, Word(&TSettings::DumpReport), 1),
    Address(TLineKind::DumpRange, "Dump angepasst."_key, &TSettings::CustomDump,
            &TSettings::CustomDumpKept),
};
// clang-format on

constexpr auto CountOf(TLineKind kind) {
    // Runs while compiling, over the table as spelled above, so the checks below cost nothing at
    // run time.
    return std::count_if(std::begin(kSource), std::end(kSource),
                         [kind](const TSourceLine& line) { return line.Kind == kind; });
}

// The file's shape is fixed; a slip while editing the table must not build.
static_assert(std::size(kSource) == 320);
// One header and 132 comments. Adding a line to the table means raising the total above and the
// count of its kind: 133 + 30 + 143 + 10 + 4 gives 320.
static_assert(CountOf(TLineKind::Header) + CountOf(TLineKind::Comment) == 133);
// Blank lines are counted too, because they are part of the layout the writer reproduces.
static_assert(CountOf(TLineKind::Empty) == 30);
// Each of these lines stands for one bit of the record, so a row lost or doubled while editing
// shows up here.
static_assert(CountOf(TLineKind::YesNo) == 143);
// Ties the rows "DATEINAME1.." to "DATEINAME10." to the number of entries in ExtraFileNames;
// changing one without the other stops the build.
static_assert(CountOf(TLineKind::FileName) == kFileNameCount);
// The kinds that stand in the file exactly once, four lines together.
static_assert(CountOf(TLineKind::ScreenMode) == 1 && CountOf(TLineKind::ComAddress) == 1 &&
              CountOf(TLineKind::LptAddress) == 1 && CountOf(TLineKind::DumpRange) == 1);
// Looks at each row of the table, not only at those of one kind; the conditions hold for blank
// lines and comments as well.
static_assert(std::all_of(std::begin(kSource), std::end(kSource), [](const TSourceLine& line) {
    // A Bit of 16 or more would lie outside the 16-bit words that Word() and Hw() bind.
    return line.AsWritten.size() < kTextMax && line.Bit < 16;
}));
// Each line binds the fields its kind needs, and no others.
static_assert(std::all_of(std::begin(kSource), std::end(kSource), [](const TSourceLine& line) {
    // The three kinds built by Address(), which need both Field and Kept.
    const bool address = line.Kind == TLineKind::ComAddress || line.Kind == TLineKind::LptAddress ||
                         line.Kind == TLineKind::DumpRange;
    // The two kinds whose value lives in a number of the record instead of a text.
    const bool word = line.Kind == TLineKind::YesNo || line.Kind == TLineKind::ScreenMode;
    // Compares in both directions, so a missing binding fails as well as a surplus one. A
    // DumpRange line has address true and word false: Word must be unbound, Field and Kept bound.
    // A FileName line must bind Field alone, and a comment none of the three.
    return static_cast<bool>(line.Word) == word &&
           static_cast<bool>(line.Field) == (address || line.Kind == TLineKind::FileName) &&
           static_cast<bool>(line.Kept) == address;
}));
// The reader finds a key's end at the first "=" of a line.
static_assert(std::none_of(std::begin(kSource), std::end(kSource), [](const TSourceLine& line) {
    // A key such as "A=B" would be written as "A=B=Ja" and looked up as "A", so it would not be
    // found again. Comments may contain the sign, as in ";1 = VGA-Modi", because they are not
    // looked up.
    return line.Kind != TLineKind::Comment && line.Kind != TLineKind::Header &&
           line.AsWritten.find('=') != std::string_view::npos;
}));

// Decides by exclusion: a kind added to TLineKind counts as a key line until it is named here.
// That gives it an upper-cased text in the block and a place in kKeyLines, and so shifts the
// positions of the key lines after it.
constexpr bool IsKeyLine(TLineKind kind) {
    return kind != TLineKind::Header && kind != TLineKind::Comment && kind != TLineKind::Empty;
}

// The block of texts: each line's text as written, a key's upper-cased form
// after it.
constexpr size_t kTextBytes = [] {
    // A first pass only for the size, since the array that holds the texts needs its length as a
    // constant.
    size_t n = 0;
    for (const TSourceLine& line : kSource) {
        // A key counts twice because its two forms have the same length: "UART-Erkennung" has 14
        // bytes and takes 28, while a comment takes its own length once. The rule has to agree
        // with what kTexts copies and how kLayout advances.
        n += line.AsWritten.size() * (IsKeyLine(line.Kind) ? 2 : 1);
    }
    return n;
}();
// Keeps every place in the block expressible as a 16-bit number.
static_assert(kTextBytes <= UINT16_MAX);

// Fills the block in the order of the table. Nothing marks where one text ends and the next
// begins; only the places worked out in kLayout tell them apart, so both have to walk the table in
// the same way.
constexpr auto kTexts = [] {
    std::array<char, kTextBytes> texts{};
    size_t at = 0;
    for (const TSourceLine& line : kSource) {
        for (char c : line.AsWritten) texts[at++] = c;
        // For a header or comment the second form would be the same bytes again, so it is left
        // out, as in the count above.
        if (IsKeyLine(line.Kind)) {
            for (char c : line.UpperCase) texts[at++] = c;
        }
    }
    return texts;
}();

// Turns each row into the packed line the program uses. It repeats the walk of kTexts with offsets
// instead of bytes, so that a line's place and length lead back to its own text.
constexpr auto kLayout = [] {
    std::array<TIniLine, std::size(kSource)> lines{};
    size_t at = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const TSourceLine& line = kSource[i];
        const size_t length = line.AsWritten.size();
        // For a key the upper-cased form starts right behind the written one; for other lines both
        // places are the same and point to the single copy.
        const size_t upper = IsKeyLine(line.Kind) ? at + length : at;
        // One length serves both places, which works because upper-casing keeps the number of
        // bytes.
        lines[i] = {line.Kind,  TKeyText::InLayout(at, upper, length),
                    line.Word,  line.Bit,
                    line.Field, line.Kept};
        // Steps past everything the line owns. A key of 14 bytes at 100 has its upper-cased form
        // at 114, and the next line starts at 128; a comment of 14 bytes at 100 has upper equal to
        // 100, and the next line starts at 114.
        at = upper + length;
    }
    return lines;
}();

// The key lines alone, copied in file order, 157 of them. An index into this array is the position
// that the name index stores and that a match reports, so leaving out or reordering lines here
// would make those positions name other keys.
constexpr auto kKeyLines = [] {
    std::array<TIniLine, std::count_if(std::begin(kLayout), std::end(kLayout),
                                       [](const TIniLine& line) { return IsKeyLine(line.Kind); })>
        keys{};
    // Ends at the size of the array, as the size was counted with the same test.
    size_t n = 0;
    for (const TIniLine& line : kLayout) {
        if (IsKeyLine(line.Kind)) {
            keys[n++] = line;
        }
    }
    return keys;
}();

// Decides by listing, the opposite of IsKeyLine: a new kind is missing from the name index until
// it is added here. The address kinds and the dump range are left out because TKeyIndex looks for
// them wherever they stand in a line.
constexpr bool EndsAtEquals(TLineKind kind) {
    return kind == TLineKind::YesNo || kind == TLineKind::ScreenMode || kind == TLineKind::FileName;
}

// The lines whose key ends at the "=", ordered by the upper-cased key (lines
// of one key as in the file), and a table that finds a key's first line in
// that order by its hash: open addressing, at most half of the slots used.
constexpr size_t kNamedCount =
    std::count_if(std::begin(kSource), std::end(kSource),
                  [](const TSourceLine& line) { return EndsAtEquals(line.Kind); });
// With 154 named keys, twice that is 308 and the next power of two 512. The power of two lets "&
// (count - 1)" take the place of a remainder, and the free slots make sure that a search for an
// unknown key comes to an end.
constexpr size_t kKeySlotCount = std::bit_ceil(2 * kNamedCount);

// Two steps lead from a key to its line: Slots gives a place in ByName, and ByName gives the
// position in kKeyLines.
struct TKeyIndexTables {
    // Positions in kKeyLines, sorted by the key they belong to, so lines with the same key are
    // neighbours.
    std::array<uint16_t, kNamedCount> ByName{};
    // A place in ByName plus 1. The 0 from the initialiser means a free slot, which is also where
    // a search stops.
    std::array<uint16_t, kKeySlotCount> Slots{};
};

// Built while compiling, in three steps: collect the named keys with their positions, sort them,
// then enter the first line of each key into the hash table. The order matters, because a slot
// refers to a place in the sorted list.
constexpr TKeyIndexTables kKeyIndex = [] {
    // Carries the key text along for sorting and hashing; the finished tables keep the numbers
    // only.
    struct TNamed {
        std::string_view Upper;
        uint16_t Position = 0;
    };
    std::array<TNamed, kNamedCount> named{};
    size_t n = 0;
    // Counts key lines of every kind, while n counts only the named ones, so the two run apart
    // after the first address line.
    uint16_t position = 0;
    for (const TSourceLine& line : kSource) {
        if (EndsAtEquals(line.Kind)) {
            // Uses the position before it is raised below, which makes the first key line number
            // 0.
            named[n++] = {line.UpperCase, position};
        }
        // "Diagnose COMX.." is not entered in the list but still raises the position, since it has
        // a place in kKeyLines. If it were skipped, "Diagnose LPT1.." and the keys after it would
        // point one line too early.
        position += IsKeyLine(line.Kind) ? 1 : 0;
    }
    // The sort does not promise to keep equal elements in order, so the position decides between
    // lines of one key. That puts the earliest line first, the one the slot will point to.
    std::ranges::sort(named, [](const TNamed& a, const TNamed& b) {
        return a.Upper < b.Upper || (a.Upper == b.Upper && a.Position < b.Position);
    });
    TKeyIndexTables tables;
    for (size_t i = 0; i < named.size(); ++i) {
        tables.ByName[i] = named[i].Position;
        // A repeated key gets no slot of its own. TKeyIndex::Matches finds the first line through
        // the slot and then walks on in ByName for as long as the key stays the same.
        if (i > 0 && named[i - 1].Upper == named[i].Upper) {
            continue;
        }
        // The matcher starts its search with the same function on the upper-cased key and the same
        // mask. Hashing the written form here, or changing only one side, would leave keys
        // unfound.
        size_t slot = IniKeyHash(named[i].Upper) & (kKeySlotCount - 1);
        // A taken slot moves the key on to the next, going from 511 back to 0. At most 154 of the
        // 512 slots are filled, so a free one turns up and the loop ends.
        while (tables.Slots[slot] != 0) {
            slot = (slot + 1) & (kKeySlotCount - 1);
        }
        // The added 1 keeps the first entry apart from a free slot: place 0 in ByName is stored as
        // 1, and the matcher subtracts it again.
        tables.Slots[slot] = static_cast<uint16_t>(i + 1);
    }
    return tables;
}();

}  // namespace

// Expects a place and length as kLayout stores them and does not check the range. The view stays
// valid for the whole run, but no zero byte ends it: the next text follows at once, so its data
// must not be passed on as a C string.
std::string_view IniLayoutText(size_t at, size_t length) {
    return {kTexts.data() + at, length};
}

// The whole file in writing order, comments and blank lines included; FormatIniFile goes through
// it once per save.
std::span<const TIniLine> IniLayout() {
    return kLayout;
}

// The lines that the positions in IniKeysByName() and in TKeyLineMatch::Hits() refer to. An index
// into IniLayout() is a different number, because that also counts the lines without a key.
std::span<const TIniLine> IniKeyLines() {
    return kKeyLines;
}

// Shorter than IniKeyLines() by the three keys that may stand anywhere, so an entry has to be read
// as a position and not as a key's own index.
std::span<const uint16_t> IniKeysByName() {
    return kKeyIndex.ByName;
}

// The size is a power of two, and callers depend on it when they mask a hash with size() - 1. An
// entry is 0 for free, otherwise a place in IniKeysByName() plus 1.
std::span<const uint16_t> IniKeySlots() {
    return kKeyIndex.Slots;
}

// Finds the key line whose value is stored in the given text of the record, by going through the
// key lines in file order. The pointer leads into the fixed table, so it stays valid and the
// caller does not own it. The argument has to be a bound field: the first key line is a YesNo line
// with an unbound one, which an unbound argument would match.
const TIniLine* KeyLineOf(TTextField field) {
    for (const TIniLine& line : kKeyLines) {
        // Compares Field alone, so a text that is bound only as Kept, such as ComXAddrKept, does
        // not lead to its line.
        if (line.Field == field) {
            return &line;
        }
    }
    // The caller has to expect null for a text that no key line binds as its Field.
    return nullptr;
}
