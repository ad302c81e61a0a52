# The Debian package, built by `cpack -G DEB` from the install rules
# (scripts/package runs it): zux_<version>_<arch>.deb installing into /usr.
# The version is the project's; nothing else names it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zux)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "ZUX developers <dev@zux.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the binary links, with the versions dpkg-shlibdeps reads off
# it; the C++ runtime is linked in and needs no package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Debian's descriptions are English; the users of the program read German,
# so the long description says it in both.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "text-mode editor for the Zentrovaxis settings file ZENTROVA.INI")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "ZUX is a full-screen configuration editor for ZENTROVA.INI, the settings
file of the Zentrovaxis analysis program, in the style of a classic DOS
text-mode program (German user interface): menu bar, status line, clock,
dialogs with check boxes, radio buttons and input lines, and a file dialog.
It reads the file in code page 437 with CR LF line ends and writes it back
in the same fixed layout.

ZUX ist ein Vollbild-Konfigurationseditor für ZENTROVA.INI, die
Einstellungsdatei des Analyseprogramms Zentrovaxis, im Stil eines
klassischen DOS-Textmodus-Programms: Menüzeile, Statuszeile, Uhr, Dialoge
mit Kontrollkästchen, Optionsfeldern und Eingabezeilen sowie ein
Dateidialog. Die Datei wird in Codepage 437 mit CR LF gelesen und im selben
festen Aufbau zurückgeschrieben.")

include(CPack)
