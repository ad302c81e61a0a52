// SPDX-License-Identifier: MIT
#include "config/ini_messages.h"

#include "config/settings.h"
#include "text/cp437.h"

std::string OpenErrorMessage(std::string_view iniPathUtf8) {
    return std::string(kOpenErrorPrefix) + std::string(iniPathUtf8);
}

std::string ReadErrorMessage(std::string_view iniPathUtf8) {
    return std::string(kReadErrorPrefix) + std::string(iniPathUtf8);
}

std::string VersionQuestion(std::string_view fileVersionCp437) {
    std::string text = "Die INI-Datei basiert auf der Zentrovaxis-Version ";
    text += Cp437ToUtf8(fileVersionCp437);
    text += ". Das vorliegende ZUX ";
    text += IniVersion;
    text += " ist nicht mit dieser INI-Version kompatibel. ";
    text += "Soll eine zur ZUX-Version kompatible INI-Datei erstellt werden ?";
    return text;
}
