#include "app/cli/help_text.h"

#ifndef ZUX_VERSION
#error "ZUX_VERSION comes from the project version in CMake"
#endif

std::string_view HelpText() {
    return "Aufruf: zux [DATEI | VERZEICHNIS]\n"
           "       zux BEFEHL [OPTIONEN] [ARGUMENTE]\n"
           "\n"
           "Bearbeitet ZENTROVA.INI, die Konfigurationsdatei von Zentrovaxis. Ohne Befehl\n"
           "startet der Vollbild-Editor mit der Datei des aktuellen Verzeichnisses, mit\n"
           "DATEI, oder wie im VERZEICHNIS gestartet.\n"
           "\n"
           "Befehle (ohne Terminal, für Skripte):\n"
           "  show  [-f DATEI] [--json]              alle Schlüssel mit ihren Werten\n"
           "  get   [-f DATEI] [--json] SCHLÜSSEL... die Werte, einer je Zeile\n"
           "  set   [-f DATEI] [-n] [--json] [--from QUELLE]... [SCHLÜSSEL=WERT...]\n"
           "                                         Werte setzen, alle oder keinen\n"
           "  check [-f DATEI]                       lesen wie der Editor, Probleme melden\n"
           "  diff  [-f DATEI] [--json] (--defaults | ANDERE_DATEI)\n"
           "                                         abweichende Werte zeigen\n"
           "  new   [-f DATEI] [--force]             Datei mit Standardwerten schreiben\n"
           "\n"
           "Optionen:\n"
           "  -f, --file DATEI   diese INI-Datei statt ZENTROVA.INI aus dem Verzeichnis\n"
           "  -n, --dry-run      set: Änderungen nur zeigen, nichts schreiben\n"
           "      --json         show, get, set, diff: als JSON ausgeben\n"
           "      --from QUELLE  set: Werte aus einer Datei (- für die Standardeingabe):\n"
           "                     Zeilen SCHLÜSSEL=WERT wie von show, das JSON-Objekt von\n"
           "                     show --json oder eine andere ZENTROVA.INI\n"
           "      --defaults     diff: mit den Standardwerten vergleichen\n"
           "      --force        new: eine vorhandene Datei ersetzen\n"
           "  -h, --help         diese Hilfe zeigen\n"
           "  -V, --version      die Version zeigen\n"
           "\n"
           "SCHLÜSSEL steht wie in der Datei vor \"=\"; Groß- und Kleinschreibung und die\n"
           "Füllpunkte zählen nicht (Mainboard, MAINBOARD......).\n"
           "WERT: Ja oder Nein, 1 bis 3 für den Bildschirmmodus, Port-Adresse (03F8, XXXX),\n"
           "Dump-Bereich (C000,0000-1000), Dateiname (höchstens 242 Zeichen).\n"
           "\n"
           "Rückgabewert: 0 Erfolg, 1 Fehler, 2 falscher Aufruf; diff: 0 gleich,\n"
           "1 verschieden, 2 Fehler.\n"
           "\n"
           "Mehr in zux(1).\n";
}

std::string_view VersionLine() {
    return "zux " ZUX_VERSION "\n";
}
