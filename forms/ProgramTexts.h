#pragma once

// What the window program says on the command line, in Italian like brimsel-index's, the same
// for every window built on these forms. What both programs say about options is in
// index/CommandLineTexts.h.
#include "BrimselVersion.h"

#include <string_view>

namespace brimsel::forms::texts {

constexpr std::string_view ProgramName = "brimsel";
constexpr std::string_view Version = "brimsel " BRIMSEL_VERSION;

// The help, in two parts: a window takes the options of its toolkit too, and says so between
// them (ToolkitOptions).
constexpr std::string_view HelpOptions =
    "Uso: brimsel [--] [DIRECTORY]\n"
    "     brimsel --help | --version\n"
    "\n"
    "Apre la finestra che crea nella cartella di destinazione il file ALBUMS.INF per\n"
    "Orvatune 2.x. Con DIRECTORY la finestra si apre con quella cartella (o con la\n"
    "cartella del file dato) nel campo \"Directory di destinazione\"; nulla viene scritto\n"
    "prima di Esegui. Dopo \"--\" anche un nome che comincia con \"-\" è la DIRECTORY.\n"
    "\n"
    "Opzioni:\n"
    "  --help         mostra questo aiuto ed esce\n"
    "  --version      mostra la versione ed esce\n";
constexpr std::string_view HelpRest = "\n"
                                      "Per creare l'indice senza finestra: brimsel-index (brimsel-index --help).\n"
                                      "\n"
                                      "Stato di uscita:\n"
                                      "  0  la finestra è stata chiusa\n"
                                      "  1  impossibile avviare il programma\n"
                                      "  2  uso errato del comando\n";

} // namespace brimsel::forms::texts
